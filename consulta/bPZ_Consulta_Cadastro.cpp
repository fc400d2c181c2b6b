/*
 * Lets the operator choose a record from the general registers, the users, the accounts or the
 * suppliers, and returns a field of the chosen row, in general its ID. Simple registers go through
 * Registro or Configuracao, and others describe their columns and search options to Executar.
 * Helpers local to the file build what several lookups share: Usuarios the user grid, FiltroContas
 * and ContasItem the account searches, GruposEmpresa the company groups. Conditions are gathered
 * before the search runs, often beginning with ComCondicao, which wraps the caller's text. Invoice
 * searches and the price-table history are handed on to TPZ_ConsultaComum.
 */
#include "consulta/bPZ_Consulta.h"

#include "TPZ_DataBase.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "enums/TNumericoFiltro.h"

// Price tables and their history, schools and school lists, departments,
// freight, terminals and message templates; system users and profiles,
// invoices, the chart of cost centres and accounts and the standard notes;
// company groups, states and cities, lines of business, suppliers, FTP links
// and systems.

using namespace ConsultaCatalogo;

qint32 TPZ_Consulta::TabelaPreco(const QString &pWhere, TAbsTransaction *pTransaction)
{
    // SeNaoBranco filters the caller's condition before it is used, and the caller's transaction
    // is passed along so that the search can run inside it.
    return Inteiro(Registro({"Consulta de Tabela de Preço", "select TblPr.* from TABELA_PRECO TblPr", SeNaoBranco(pWhere),
                             "TblPr.DESCRICAO", "ID"},
                            "TblPr.DESCRICAO", "TblPr.ID", false, pTransaction));
}

qint32 TPZ_Consulta::TabelaPrecoSemFiltro(const QString &pWhere, const QString &pTitulo)
{
    // No order is given, so the rows come in whatever order the database returns them. The empty
    // braces leave the list without search options, and the final true asks for the automatic
    // query.
    return Inteiro(Executar({TituloOu(pTitulo, QStringLiteral("Tabelas de Preço")),
                             Linhas({"SELECT A.*", "FROM TABELA_PRECO A"}), pWhere, QString(), "ID"},
                            {{"ID", "ID", 80}, {"DESCRICAO", "DESCRICAO", 200}}, {}, true));
}

qint32 TPZ_Consulta::HistoricoLotePreco(const QString &pWhere, const QString &pTitulo)
{
    // Reads the same history as TPZ_ConsultaComum::HistoricoLotePreco but sets no order, so the
    // newest entry is not necessarily first.
    return Inteiro(Executar({TituloOu(pTitulo, QStringLiteral("Histórico de Atualização em Lote")),
                             Linhas({"SELECT A.*, (SELECT NOME FROM SYS_USUARIO WHERE ID=A.FK_USUARIO) NOME",
                                     "FROM PRODUTO_PRECO_LOTE_ATU A"}),
                             pWhere, QString(), "ID"},
                            {{"ID", "ID", 80}, {"DATA/HORA", "DATA_HORA", 200}, {"USUARIO", "NOME", 100}}, {}, true));
}

// One row per price table of the history; the result is the price table.
qint32 TPZ_Consulta::HistoricoLotePrecoTabelas(const QString &pWhere, const QString &pTitulo)
{
    // The class name is required: without it the call would find this method again and recurse
    // without end.
    return TPZ_ConsultaComum::HistoricoLotePrecoTabelas(pWhere, pTitulo);
}

qint32 TPZ_Consulta::Escola(const QString &pWhere, const QString &pTitulo)
{
    // The ESC hint is added to the title after the default has been chosen, so it also appears on
    // a title given by the caller.
    return Inteiro(Registro({TConsultaGenerica::PadronizaCaptionComESCPraSair(
                                 TituloOu(pTitulo, QStringLiteral("Consulta de Escolas"))),
                             "select * from CADASTRO_ESCOLA", pWhere, "ID", "ID"},
                            "DESCRICAO", "ID", true));
}

// Each school list with its value in its own price table, after each item's
// discount; only school lists (kind 6) with status 0. pShowTotal changes nothing:
// the value is always shown.
qint32 TPZ_Consulta::EscolaLista(const QString &pWhere, bool, const QString &pTitulo)
{
    // The caller's condition is wrapped so that an "or" inside it cannot escape the fixed tests.
    // "l.ANO = 2020" becomes (l.ANO = 2020) and (l.TIPO = 6) and  (l.STATUS  =0); an empty one
    // leaves the fixed tests alone.
    QString f = pWhere.isEmpty() ? QString() : QLatin1Char('(') + pWhere + QStringLiteral(") and ");
    f += QStringLiteral("(l.TIPO = %1) and  (l.STATUS  =%2)").arg(6).arg(0);
    // The subselect multiplies each item by its product's price in every price table and sums per
    // list and table; the outer join then keeps the list's own table. Quantity 3 at price 10 with
    // 10 percent discount gives 30 - (30*10)/100 = 27, and TOTAL_LIQUIDO, the one shown, is the
    // sum of such values. An item with no price in that table adds nothing, and the left join
    // keeps a list with no priced items, with a null value.
    return Inteiro(Executar(
        {TituloOu(pTitulo, QStringLiteral("Consulta de Lista Escolar")),
         Linhas({"select distinct l.ID, l.DESCRICAO, l.ANO, (i1.TOTAL_PRODUTO) VALOR, (i1.TOTAL_PRODUTO_LIQUIDO) TOTAL_LIQUIDO",
                 "from PRODUTO_LISTA l", "left join (select i.FK_PRODUTO_LISTA, pp.fk_tabela_preco,",
                 "    sum(i.Quantidade)TOTAL_QUANTIDADE,", "    sum(i.Quantidade * pp.valor)TOTAL_PRODUTO,",
                 "    cast(sum((i.Quantidade * pp.valor) - ((((i.Quantidade * pp.valor)*i.PERCENTUAL_DESCONTO))/100)) as "
                 "double precision)TOTAL_PRODUTO_LIQUIDO",
                 "  from PRODUTO_LISTA_ITEM i", "  inner join produto_preco pp on (pp.fk_produto = i.fk_produto)",
                 "  group by 1,2) i1 on i1.fk_tabela_preco = l.FK_TABELA_PRECO and i1.FK_PRODUTO_LISTA = l.ID"}),
         f, "ANO DESC", "ID"},
        {{"Código", "ID", 50}, {"Descrição", "DESCRICAO", 400}, {"Ano", "ANO", 100}, {"Valor", "TOTAL_LIQUIDO", 100}},
        {{"Código", "ID", "ID", TpFltr_Inteiro},
         {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto},
         {"Ano", "ANO", "ANO", TpFltr_Inteiro}},
        true));
}

qint32 TPZ_Consulta::Departamento(const QString &pWhere)
{
    // Reads the same table as TPZ_ConsultaComum::Departamento, but lets the caller narrow it with
    // a condition.
    return Inteiro(Registro({"Consulta de Departamento", "SELECT * FROM CADASTRO_DEPARTAMENTO", pWhere, "DESCRICAO", "ID"},
                            "DESCRICAO", "ID"));
}

// The list shows the service while its description option searches DESCRICAO:
// the table holds both.
qint32 TPZ_Consulta::ParametrosFreteServico(const QString &pWhere)
{
    // The returned ID is the row's own key; COD_SERVICO is a separate code that is shown and can
    // be searched.
    return Inteiro(Executar({"Tipos de Envio (Frete)", Linhas({"select PFS.*", "from PARAMETROS_FRETE_SERVICO PFS"}),
                             SeNaoBranco(pWhere), "PFS.ID", "ID"},
                            {{"ID", "ID", 100}, {"Descrição", "SERVICO", 300}, {"Cód. Serviço", "COD_SERVICO", 100}},
                            {{"ID", "ID", "PFS.ID", TpFltr_Inteiro},
                             {"Descrição", "SERVICO", "PFS.DESCRICAO", TpFltr_Texto},
                             {"Cód. Serviço", "COD_SERVICO", "PFS.COD_SERVICO", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::ParametrosFreteTransp(const QString &pWhere)
{
    // The left join keeps a freight setting that has no carrier, with a blank name. The carrier is
    // displayed but has no search option; the caller's condition can still test it through the
    // alias TRP.
    return Inteiro(Executar({"Configurações de Frete",
                             Linhas({"select PFT.*", "  ,TRP.FANTASIA AS LKP_TRANSPORTADORA", "from PARAMETROS_FRETE_TRANSP PFT",
                                     "left join CADASTRO TRP on (TRP.ID = PFT.FK_TRANSPORTADORA)"}),
                             SeNaoBranco(pWhere), "PFT.DESCRICAO", "ID"},
                            {{"ID", "ID", 100}, {"Descrição", "DESCRICAO", 300}, {"Transportadora", "LKP_TRANSPORTADORA", 300}},
                            {{"ID", "ID", "PFT.ID", TpFltr_Inteiro}, {"Descrição", "DESCRICAO", "PFT.DESCRICAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::Terminal()
{
    // The "Código" column and the result are the row's ID, although the list is ordered by
    // COD_TERMINAL. TerminalNumero is the variant that returns the number.
    return Inteiro(Executar({"Consulta de Terminal", "select Ter.* from TERMINAL Ter", QString(), "Ter.COD_TERMINAL", "ID"},
                            {{"Código", "ID", 100}, {"Nro Terminal", "COD_TERMINAL", 100}}));
}

// The terminal's number itself, not its row.
qint32 TPZ_Consulta::TerminalNumero(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Terminal", "select Ter.* from TERMINAL as Ter", pWhere, "Ter.COD_TERMINAL",
                             "COD_TERMINAL"},
                            {{"Nro Terminal", "COD_TERMINAL", 120}}));
}

qint32 TPZ_Consulta::TemplateEmail(const QString &pWhere, TAbsTransaction *pTransaction)
{
    // The transaction goes to Configuracao, so a template search can take part in the caller's
    // transaction.
    return Inteiro(Configuracao(
        {"Consulta de Template E-Mail", "SELECT * FROM EMAIL_TEMPLATE", SeNaoBranco(pWhere), "DESCRICAO", "ID"}, pTransaction));
}

qint32 TPZ_Consulta::TemplateWhatsApp(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return Inteiro(Configuracao({"Consulta de Template WhatsApp", "SELECT * FROM INTEGRACAO_WP_TEMPLATE", SeNaoBranco(pWhere),
                                 "DESCRICAO", "ID"},
                                pTransaction));
}

namespace {

// The user lookups: name and code, ordered by name.
qint32 Usuarios(const QString &pTitulo, const QString &pSelect, const QString &pFiltro, const QString &pAlias)
{
    // pAlias is put in front of the searched columns and must include the dot: "Usu." gives
    // Usu.NOME, and an empty alias gives NOME. A select that joins tables sharing these column
    // names needs the alias.
    return Inteiro(Executar({pTitulo, pSelect, pFiltro, "NOME", "ID"}, {{"Código", "ID", 53}, {"Nome", "NOME", 300}},
                            {{"Nome", "NOME", pAlias + QStringLiteral("NOME"), TpFltr_Texto},
                             {"Código", "ID", pAlias + QStringLiteral("ID"), TpFltr_Inteiro}}));
}

// The users whose employee record holds a function.
const QString kSelectUsuarioFuncao =
    Linhas({"Select distinct USU.ID, USU.NOME ", "From   SYS_USUARIO USU",
            "INNER JOIN CADASTRO_FUNCIONARIO FUNC ON (FUNC.FK_CADASTRO = USU.FK_FUNCIONARIO)",
            "INNER JOIN CADASTRO_FUNCAO      CF   ON (FUNC.FK_FUNCAO   = CF.ID)"});

// Each part of a built condition in its own parentheses: (X) and (...).
QString ComCondicao(const QString &pWhere)
{
    // An empty condition returns an empty string, to which the Filtra helpers then add the first
    // real test. Callers rely on this to avoid handling the empty case themselves.
    QString f;
    if (!pWhere.isEmpty())
        TPZ_DataBase::Filtro(f, pWhere, true);
    return f;
}

}  // namespace

qint32 TPZ_Consulta::Usuario(const QString &pWhere)
{
    // A single table is read, so no alias is needed for the search options.
    return Usuarios(QStringLiteral("Consulta de Usuários"), QStringLiteral("select Usu.* from SYS_USUARIO Usu"), pWhere,
                    QString());
}

// The user's employee party and record, for the caller's condition to test. The
// options name the user's columns: the joined tables have an ID too.
qint32 TPZ_Consulta::UsuarioFuncao(const QString &pWhere)
{
    // Both joins are left joins, so users with no employee party or record are listed unless the
    // caller's condition tests those tables. The aliases available to it are Usu, Cad and Fnc.
    return Usuarios(QStringLiteral("Consulta de Usuários"),
                    Linhas({"select Usu.* from SYS_USUARIO Usu", "left join CADASTRO Cad on (Cad.ID = Usu.FK_FUNCIONARIO)",
                            "left join CADASTRO_FUNCIONARIO Fnc on (Cad.ID = Fnc.FK_CADASTRO)"}),
                    pWhere, QStringLiteral("Usu."));
}

// Active users whose party is flagged as an employee.
qint32 TPZ_Consulta::UsuarioFuncionario(const QString &pWhere)
{
    // The caller's part is wrapped first, and the flag and status tests are added after it. An
    // active user has STATUS 0, whereas an active company group in GruposEmpresa has STATUS 1, so
    // the values cannot be copied from one to the other.
    QString f = ComCondicao(pWhere);
    TPZ_DataBase::FiltraStr(f, QStringLiteral("CHK_FUNCIONARIO"), QStringLiteral("S"), true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("USU.STATUS"), 0.0, Igual, true);
    return Usuarios(QStringLiteral("Consulta de Usuários"),
                    SelectUsuarioFuncionario(), f, QStringLiteral("USU."));
}

// Active users whose employee record has a function of kind 2, each once.
qint32 TPZ_Consulta::UsuarioProgramador(const QString &pWhere)
{
    // The kind belongs to the function (CF.TIPO), reached through the user's employee record. The
    // inner joins of kSelectUsuarioFuncao therefore drop users without an employee record or a
    // function before this test applies.
    QString f = ComCondicao(pWhere);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("CF.TIPO"), QString::number(2), Igual, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("USU.STATUS"), 0.0, Igual, true);
    return Usuarios(QStringLiteral("Consulta de Programador"), kSelectUsuarioFuncao, f, QStringLiteral("USU."));
}

// Active users whose employee record has a function of kind 5, each once.
qint32 TPZ_Consulta::UsuarioTester(const QString &pWhere)
{
    // Differs from UsuarioProgramador in the function kind and the title; the select and the
    // status rule are shared.
    QString f = ComCondicao(pWhere);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("CF.TIPO"), QString::number(5), Igual, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("USU.STATUS"), 0.0, Igual, true);
    return Usuarios(QStringLiteral("Consulta de Tester"), kSelectUsuarioFuncao, f, QStringLiteral("USU."));
}

// The parties of active support staff (function kinds 1, 7, 8 and 6) who are users.
qint32 TPZ_Consulta::UsuarioSuporte(const QString &pWhere)
{
    QString f = ComCondicao(pWhere);
    // FiltraNros takes the whole list of kinds, so a function of any one of them is enough;
    // separate equality tests joined with "and" could not all hold.
    TPZ_DataBase::FiltraNros(f, QStringLiteral("CF.TIPO"), TArrayOfInteger{1, 7, 8, 6}, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("USU.STATUS"), 0.0, Igual, true);
    TConsultaGenerica c;
    // Only Cad.* is selected, so the result is the ID of the party and not of the user, unlike the
    // other user lookups here. Distinct folds together the rows of a party reached through more
    // than one user. The column list is empty because the shared party columns are added next.
    Preencher(c,
              {"Consulta de Funcionários - Suporte",
               Linhas({"Select distinct Cad.* ", "from SYS_USUARIO USU",
                       "INNER JOIN CADASTRO_FUNCIONARIO FUNC ON (FUNC.FK_CADASTRO = USU.FK_FUNCIONARIO)",
                       "INNER JOIN CADASTRO_FUNCAO      CF   ON (FUNC.FK_FUNCAO   = CF.ID)",
                       "INNER JOIN CADASTRO             CAD  ON (FUNC.FK_CADASTRO = CAD.ID)"}),
               f, "Cad.RAZAO_SOCIAL", "ID"},
              {});
    TPZ_ConsultaComum::AddColunasCadastro(c);
    TPZ_ConsultaComum::AddFiltrosCadastro(c);
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::PerfilUsuario(const QString &pWhere)
{
    // The alias Usu names the profile table here, not the users, so a caller's condition must use
    // profile columns.
    return Inteiro(Executar({"Consulta de Perfil de Usuário", "select Usu.* from SYS_USUARIO_PERFIL Usu", pWhere, "DESCRICAO",
                             "ID"},
                            {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 300}},
                            {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}, {"Código", "ID", "ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::NotaFiscalID(const QString &pWhere, bool pConsultaAutomatica)
{
    // The final false leaves out the order-type column; pConsultaAutomatica is passed through
    // unchanged.
    return TPZ_ConsultaComum::NotaFiscal(pWhere, QStringLiteral("ID"), pConsultaAutomatica, false);
}

// The chosen invoice's number.
qint32 TPZ_Consulta::NotaFiscal(const QString &pWhere)
{
    // The result is NRO_NOTA and not a row key, so a caller that must find the same invoice again
    // should use NotaFiscalID.
    return TPZ_ConsultaComum::NotaFiscal(pWhere, QStringLiteral("NRO_NOTA"), false, false);
}

qint32 TPZ_Consulta::NotaFiscalItem(qint32 pNotaID)
{
    // The condition fixes the invoice through the alias NF, which the shared select has to supply
    // together with NFI and Pro. The result is the ID of the item, not of the invoice.
    return Inteiro(Executar({"Consulta de Itens da Nota",
                             SelectItensDaNota(),
                             QStringLiteral("NF.ID = ") + QString::number(pNotaID), "SEQUENCIA", "ID"},
                            {{"Código", "ID", 100}, {"Sequência", "SEQUENCIA", 70}, {"Produto", "DESCRICAO", 300}},
                            {{"Sequência", "SEQUENCIA", "NFI.SEQUENCIA", TpFltr_Inteiro},
                             {"Produto", "DESCRICAO", "Pro.DESCRICAO", TpFltr_Texto}}));
}

namespace {

// pItens tells whether the select includes the item alias CadCtaIt. CadContas passes false, so a
// cost-centre group is not judged by the status of its items.
QString FiltroContas(TCad_CadContasTipo pTipo, const QString &pWhere, bool pItens)
{
    QString f = ComCondicao(pWhere);
    // The account type is required in every case, which keeps accounting items and cost centres
    // out of each other's lists.
    TPZ_DataBase::FiltraNro(f, QStringLiteral("CadCta.TIPO"), double(pTipo), Igual, true);
    // Accounting items are offered whatever their status; cost centres only when active.
    if (pItens && pTipo == CadCta_CentroCusto)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("CadCtaIt.STATUS"), 0.0, Igual, true);
    return f;
}

Variant ContasItem(TCad_CadContasTipo pTipo, const QString &pWhere, const QString &pChave)
{
    // pChave names the returned column, so one grid serves both the item's ID and its composed
    // code. The code's search option uses the CodigoItemContas expression because the alias
    // LKP_CODIGO_ITEM is not usable in a where clause, and it compares as text since the code
    // contains a dot.
    return Executar({"Consulta de Contas item",
                     SelectContasItem(),
                     FiltroContas(pTipo, pWhere, true), "CadCta.ID, CadCtaIt.ID", pChave},
                    {{"Id", "CadCtaId", 50},
                     {"Nome", "CadCtaNome", 200},
                     {"Item Id.", "LKP_CODIGO_ITEM", 50},
                     {"Item Nome", "CadCtaItNome", 200}},
                    {{"Nome", "CadCtaNome", "CadCta.Nome", TpFltr_Texto},
                     {"Id", "CadCtaId", "CadCta.Id", TpFltr_Inteiro},
                     {"Item Nome", "CadCtaItNome", "CadCtaIt.Nome", TpFltr_Texto},
                     {"Item Id.", "LKP_CODIGO_ITEM", CodigoItemContas(), TpFltr_Texto}});
}

}  // namespace

// Only groups that have items, each once.
qint32 TPZ_Consulta::CadContas(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    // The result is the group's ID. A group is not accepted where an item is expected;
    // CadContasItem returns that one.
    return Inteiro(Executar({"Consulta de Contas",
                             SelectContas(),
                             FiltroContas(pTipo, pWhere, false), "CadCta.NOME, CadCta.ID", "CadCtaId"},
                            {{"Id", "CadCtaId", 100}, {"Nome", "CadCtaNome", 300}},
                            {{"Nome", "CadCtaNome", "CadCta.Nome", TpFltr_Texto},
                             {"Id", "CadCtaId", "CadCta.Id", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::CadContasItem(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    // Returns the item's own key; the composed code comes from CadContasItemCtsApagar.
    return Inteiro(ContasItem(pTipo, pWhere, QStringLiteral("CadCtaItId")));
}

// The item code as the instalment and invoice screens fill their cost-centre field: "3.05".
QString TPZ_Consulta::CadContasItemCtsApagar(TCad_CadContasTipo pTipo, const QString &pWhere)
{
    // Kept as text because a conversion to integer would lose the item part after the dot.
    return Texto(ContasItem(pTipo, pWhere, QStringLiteral("LKP_CODIGO_ITEM")));
}

qint32 TPZ_Consulta::CentroCusto()
{
    // The empty condition still yields a filter: FiltroContas adds the cost-centre type and the
    // active status of the item.
    return CadContasItem(CadCta_CentroCusto, QString());
}

// The chosen note's whole text, for the screen to insert into a memo.
QString TPZ_Consulta::Observacao(const QString &pWhere, bool pConsultaAutomatico)
{
    // DESCRICAO is the return field, so the ID of the note is lost; ObservacaoID offers the same
    // list when the row itself is needed.
    return Texto(Executar({"Consulta de Observações", "select * from OBSERVACAO Obs", pWhere, "OBS.ID", "DESCRICAO"},
                          {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 400}},
                          {{"Descrição", "DESCRICAO", "OBS.DESCRICAO", TpFltr_Texto}, {"Código", "ID", "OBS.ID", TpFltr_Inteiro}},
                          pConsultaAutomatico));
}

qint32 TPZ_Consulta::ObservacaoID(const QString &pWhere)
{
    // Same notes and search options as Observacao, with the ID returned instead of the text.
    return Inteiro(Executar({"Consulta de Observações", "Select * from OBSERVACAO Obs", pWhere, "OBS.ID", "ID"},
                            {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 350}},
                            {{"Descrição", "DESCRICAO", "OBS.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "OBS.ID", TpFltr_Inteiro}}));
}

namespace {

// Active company groups; pWhere, when it holds more than blanks, comes first.
TConsultaGenerica *GruposEmpresa(TConsultaGenerica &c, const QString &pWhere, bool pAddFiltro)
{
    // The status test is built on its own and then joined behind pWhere, because pWhere may
    // consist of blanks, which must not produce a dangling "and". A caller's condition with an
    // "or" needs its own parentheses, since the text is joined as it stands.
    QString lAtivos;
    TPZ_DataBase::FiltraNro(lAtivos, QStringLiteral("CadG.STATUS"), QString::number(1), Igual, true);
    Preencher(c,
              {"Consulta Grupo de Empresas", "select * from CADASTRO_GRUPO CadG",
               pWhere.trimmed().isEmpty() ? lAtivos : pWhere + QStringLiteral(" and ") + lAtivos, "DESCRICAO", "ID"},
              {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}});
    // Without pAddFiltro the list is shown with its columns but with no search options added.
    if (pAddFiltro)
        AddFiltros(c, {{"Descrição", "DESCRICAO", "CadG.DESCRICAO", TpFltr_Texto}, {"Código", "ID", "CadG.ID", TpFltr_Inteiro}});
    // Points to the caller's own object, which lets Execute be chained. Nothing is allocated, so
    // the pointer must not be deleted or kept beyond the life of c.
    return &c;
}

}  // namespace

qint32 TPZ_Consulta::EmpresaGrupo(const QString &pWhere, bool pAddFiltro)
{
    // Runs with no transaction; EmpresaGrupoZelnar runs the same list inside the caller's.
    TConsultaGenerica c;
    return Inteiro(GruposEmpresa(c, pWhere, pAddFiltro)->Execute(nullptr));
}

qint32 TPZ_Consulta::EmpresaGrupoZelnar(const QString &pWhere, TAbsTransaction *pTransaction)
{
    TConsultaGenerica c;
    // The search options are added unconditionally here, where EmpresaGrupo leaves the choice to
    // its caller.
    return Inteiro(GruposEmpresa(c, pWhere, true)->Execute(pTransaction));
}

// The states present in the municipality table; pWhere takes no part.
QString TPZ_Consulta::Estado(const QString &)
{
    // Distinct reduces the municipality rows to one per state, and the states are listed in
    // descending order. The result is the UF text itself, not a key.
    return Texto(Executar({"Consulta de Estados", "select distinct uf from uf_municipio_ibge", QString(), "UF desc", "UF"},
                          {{"UF", "UF", 300}}, {{"Estado", "UF", "UF", TpFltr_Texto}}));
}

// pWhere takes no part; the title has no default.
qint32 TPZ_Consulta::Cidade(const QString &, const QString &pCation)
{
    // The result is CODIGO_MUNICIPIO. Cities are grouped by state and then sorted by name, so
    // equal names in different states stay apart and the UF column tells them from one another.
    return Inteiro(Executar({pCation, "select * from UF_MUNICIPIO_IBGE", QString(), "UF, MUNICIPIO ASC", "CODIGO_MUNICIPIO"},
                            {{"Código", "CODIGO_MUNICIPIO", 53}, {"Cidade", "MUNICIPIO", 260}, {"UF", "UF", 50}},
                            {{"Cidade", "MUNICIPIO", "MUNICIPIO", TpFltr_Texto},
                             {"Código Municipio", "CODIGO_MUNICIPIO", "CODIGO_MUNICIPIO", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::RamoAtividade()
{
    // Ordered by ID, although the description is the first column shown.
    return Inteiro(Executar({"Consulta de Ramos de Atividades", "select * from Cadastro_Ramo_Atividade", QString(), "ID",
                             "ID"},
                            {{"Descrição", "DESCRICAO", 300}, {"Código", "ID", 70}},
                            {{"Código", "ID", "ID", TpFltr_Inteiro}, {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

// Every supplier, active or not; parties that are not suppliers never appear.
qint32 TPZ_Consulta::FornecedorTodos(const QString &pWhere)
{
    // The supplier test comes first, so the filter is valid even with an empty pWhere. The
    // caller's text follows a plain "and"; one with an "or" must bring parentheses, or parties
    // that are not suppliers could match.
    QString f = QStringLiteral("Cad.CHK_FORNECEDOR = 'S'");
    if (!pWhere.isEmpty())
        f += CR + QStringLiteral("and ") + pWhere;
    TConsultaGenerica c;
    // The columns are left empty because the two shared calls below supply the party's columns and
    // search options, the same ones the support staff search uses.
    Preencher(c, {"Consulta de Fornecedor", "select Cad.* from CADASTRO Cad", f, "Cad.RAZAO_SOCIAL", "ID"}, {});
    TPZ_ConsultaComum::AddColunasCadastro(c);
    TPZ_ConsultaComum::AddFiltrosCadastro(c);
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::FornecedorPorProduto(qint32 pIDProduto)
{
    // The product is the one condition. The shared select must supply the aliases PF and Cad,
    // which the filter, the order and the search options name.
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PF.FK_PRODUTO"), QString::number(pIDProduto), Igual, true);
    return Inteiro(Executar({"Consulta de Fornecedores",
                             SelectFornecedorPorProduto(),
                             f, "Cad.RAZAO_SOCIAL", "ID"},
                            {{"Código", "ID", 53}, {"Fornecedor", "RAZAO_SOCIAL", 400}},
                            {{"Fornecedor", "RAZAO_SOCIAL", "Cad.RAZAO_SOCIAL", TpFltr_Texto},
                             {"Código", "ID", "Cad.id", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::FTP()
{
    // The grid shows the destination link and the port, while the ID of the link's row is returned
    // for the caller to load the rest.
    return Inteiro(Executar({"Selecione um link FTP", "select * from CADASTRO_FTP", QString(), "ID", "ID"},
                            {{"FTP", "LINK_DESTINO", 350}, {"Porta", "Porta", 100}}));
}

qint32 TPZ_Consulta::Sistema()
{
    // Lists the whole table by description; there is no parameter to narrow it.
    return Inteiro(Registro({"Consulta de Sistemas", "select * from SISTEMA", QString(), "DESCRICAO", "ID"}, "DESCRICAO", "ID"));
}
