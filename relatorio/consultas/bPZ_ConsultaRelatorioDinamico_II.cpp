/*
 * Runs lookups in which the operator picks one row, and returns a field of that row, as a number
 * through Inteiro or as text through Texto. A lookup is described by a title, a select, a
 * condition, an order and the field to return, then the columns shown and the search options.
 * Executar does it all in one call. Where a parameter decides the options or a field needs its own
 * display text, a TConsultaGenerica is filled by Preencher, extended, and then run by Execute, in
 * that order. Several methods just forward to the global TPZ_Consulta or to TPZ_ConsultaComum. No
 * state is kept between calls.
 */
#include "relatorio/consultas/bPZ_ConsultaRelatorioDinamico.h"

#include "TPZ_DataBase.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "relatorio/consultas/bPZ_ConsultaComumRelatorioDinamico.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TTipoReplicacao.h"

// Payment types and terms, bank and cash accounts, receivables and payables, card
// acquirers and cards, financial operations, terminals and till shifts, price
// tables, departments, the fiscal registers, observations, SAT devices,
// replication servers and users of the report lookup catalogue.

using namespace ConsultaCatalogo;

namespace RelatorioDinamico {

namespace {

// A condition built from nothing starts with the caller's, in its own parentheses.
QString ComCondicao(const QString &pWhere)
{
    QString f;
    if (!pWhere.isEmpty())
        TPZ_DataBase::Filtro(f, pWhere, true);
    return f;
}

// Shared by CFOP and CFOP_Codigo: the list is the same, and pChave names the column whose value
// comes back. The Variant is left unconverted because one caller reads ID as a number and the
// other reads CFOP as text.
Variant Cfop(const QString &pChave)
{
    return Executar({"Consulta de CFOP", "select Cf.* from CFOP Cf", QString(), "Cf.NATUREZA_OPERACAO", pChave},
                    {{"Código", "ID", 60}, {"C.F.O.P", "CFOP", 60}, {"Descrição", "NATUREZA_OPERACAO", 605}},
                    {{"C.F.O.P", "CFOP", "Cf.CFOP", TpFltr_Texto},
                     {"Descrição", "NATUREZA_OPERACAO", "Cf.NATUREZA_OPERACAO", TpFltr_Texto},
                     {"Código", "ID", "Cf.ID", TpFltr_Inteiro}});
}

// pSelect must give the operation table the alias OP, since both search options are written
// against OP.DESCRICAO and OP.ID.
qint32 Operacao(const QString &pSelect, const QString &pFiltro)
{
    return Inteiro(Executar({"Consulta de Operação", pSelect, pFiltro, "DESCRICAO", "ID"},
                            {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 350}},
                            {{"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto}, {"Código", "ID", "OP.ID", TpFltr_Inteiro}}));
}

// The options use bare column names so that one list serves both a select with the alias CC and
// one without an alias. A join added to either select could make these names ambiguous.
Variant Credenciadoras(const QString &pSelect, const QString &pFiltro, const QString &pChave)
{
    return Executar({"Consulta de Credenciadoras", pSelect, pFiltro, "ID", pChave},
                    {{"Codigo", "CODIGO", 100}, {"Razão Social", "RAZAO_SOCIAL", 530}, {"CNPJ", "CNPJ", 100}},
                    {{"Codigo", "CODIGO", "CODIGO", TpFltr_Texto}, {"Razão Social", "RAZAO_SOCIAL", "RAZAO_SOCIAL", TpFltr_Texto}});
}

// pFiltro may use the aliases Cx and Term, on which Caixa and CaixaGourmet rely, so SelectCaixa
// has to keep both. The value returned is the ID field, although that column is not shown, and
// there are no search options.
Variant Caixas(const QString &pFiltro)
{
    return Executar({"Consulta de Caixa", SelectCaixa(), pFiltro, "Cx.ABERTURA_DATA_HORA", "ID"},
                    {{"Abertura", "ABERTURA_DATA_HORA", 200},
                     {"Fechamento", "FECHAMENTO_DATA_HORA", 200},
                     {"Usuario", "UsrAberNome", 100},
                     {"Terminal", "COD_TERMINAL", 70}});
}

// An id of 0 means no restriction, so its test is left out instead of comparing with 0. For
// example, (3, 0) yields just the company test on Cx.FK_EMPRESA, and (0, 0) yields an empty
// condition that the caller can still extend.
QString EmpresaETerminal(qint32 pEmpresaId, qint32 pTerminalId)
{
    QString f;
    if (pEmpresaId != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("Cx.FK_EMPRESA"), double(pEmpresaId), Igual, true);
    if (pTerminalId != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("Cx.FK_TERMINAL"), double(pTerminalId), Igual, true);
    return f;
}

// Observacao asks for DESCRICAO and ObservacaoID for ID over this one list. The options say OBS
// where the selects say Obs; unquoted SQL names ignore case, so both are the same alias.
Variant Observacoes(const QString &pSelect, const QString &pWhere, const QString &pChave)
{
    return Executar({"Consulta de Observações", pSelect, pWhere, "OBS.ID", pChave},
                    {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 350}},
                    {{"Descrição", "DESCRICAO", "OBS.DESCRICAO", TpFltr_Texto}, {"Código", "ID", "OBS.ID", TpFltr_Inteiro}});
}

// pAlias is put directly in front of the column name and so has to carry its own dot: "USU." gives
// USU.NOME, and an empty text gives plain NOME. The prefix matters when the select joins tables
// that share column names.
qint32 Usuarios(const QString &pSelect, const QString &pFiltro, const QString &pAlias)
{
    return Inteiro(Executar({"Consulta de Usuários", pSelect, pFiltro, "NOME", "ID"},
                            {{"Código", "ID", 53}, {"Nome", "NOME", 300}},
                            {{"Nome", "NOME", pAlias + QStringLiteral("NOME"), TpFltr_Texto},
                             {"Código", "ID", pAlias + QStringLiteral("ID"), TpFltr_Inteiro}}));
}

}  // namespace

qint32 TPZ_Consulta::TipoPagamento(const QString &pWhere, bool pAddFiltro)
{
    // The options depend on pAddFiltro, so the search is built step by step: Preencher, then the
    // optional AddFiltros, then Execute, which must come last because it runs the search. With
    // options the description column is 260 wide instead of 200.
    TConsultaGenerica c;
    Preencher(c, {"Consulta do Tipo Pagamento", "select * from TIPO_PAGAMENTO", pWhere, "ID", "ID"},
              {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", pAddFiltro ? 260 : 200}});
    if (pAddFiltro)
        AddFiltros(c, {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}, {"Código", "ID", "ID", TpFltr_Inteiro}});
    return Inteiro(c.Execute(nullptr));
}

// The caller's condition follows the fixed one as written, without parentheses.
qint32 TPZ_Consulta::ContaCorrente(const QString &pWhere)
{
    QString f = QStringLiteral("CC.STATUS =") + QString::number(0);
    // A condition of blanks counts as none; otherwise the text would end in a dangling "and". With
    // "CC.ID > 5" the result is "CC.STATUS =0 and CC.ID > 5". As "and" binds tighter than "or" in
    // SQL, a condition with alternatives has to bring its own parentheses.
    if (!pWhere.trimmed().isEmpty())
        f += QStringLiteral(" and ") + pWhere;
    return Inteiro(Executar({"Consulta da Conta Corrente", SelectContaCorrente(), f, "CC.DESCRICAO", "ID"},
                            {{"Código", "ID", 53},
                             {"Descrição", "DESCRICAO", 260},
                             {"Agencia", "LKP_AGENCIA", 100},
                             {"Número", "NUMERO_CONTA", 100}},
                            {{"Descrição", "DESCRICAO", "CC.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "CC.ID", TpFltr_Inteiro}}));
}

// Turns the account type into a condition and hands it to the text overload, so the CC.STATUS test
// made there applies here as well. TIPO_CONTA is written without an alias and must stay unique
// among the tables of SelectContaCorrente.
qint32 TPZ_Consulta::ContaCorrente(TCtaCorrenteTipo pTipo)
{
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("TIPO_CONTA"), double(pTipo), Igual, true);
    return ContaCorrente(f);
}

// The ID and the two unit columns can be searched although they are not shown. The result is the
// table's ID, not the CODIGO of the first column.
qint32 TPZ_Consulta::CodigoCombustivelANP()
{
    return Inteiro(Executar({"Consulta Tabela de Combustivel ANP", "Select * from COMBUSTIVEL_TABELA_ANP", QString(), "ID",
                             "ID"},
                            {{"Codigo", "CODIGO", 100},
                             {"PRODUTO", "PRODUTO", 530},
                             {"Familia", "FAMILIA", 100},
                             {"Grupo", "GRUPO", 100},
                             {"SubGrupo", "SUBGRUPO", 100},
                             {"SubSubGrupo", "SUB_SUBGRUPO", 150}},
                            {{"Id", "ID", "ID", TpFltr_Inteiro},
                             {"Codigo", "CODIGO", "CODIGO", TpFltr_Inteiro},
                             {"Produto", "PRODUTO", "PRODUTO", TpFltr_Texto},
                             {"Familia", "FAMILIA", "FAMILIA", TpFltr_Texto},
                             {"Grupo", "GRUPO", "GRUPO", TpFltr_Texto},
                             {"SubGrupo", "SUBGRUPO", "SUBGRUPO", TpFltr_Texto},
                             {"SubSubGrupo", "SUB_SUBGRUPO", "SUB_SUBGRUPO", TpFltr_Texto},
                             {"Unidade Grandeza", "UNIDADE_GRANDEZA", "UNIDADE_GRANDEZA", TpFltr_Texto},
                             {"Unidade Medida SIMP", "UNIDADE_MEDIDA_SIMP", "UNIDADE_MEDIDA_SIMP", TpFltr_Texto}}));
}

// Returns the acquirer's CODIGO as text, whereas Credenciadora returns the numeric ID from the
// same table.
QString TPZ_Consulta::CodigoCredenciadora()
{
    return Texto(Credenciadoras(QStringLiteral("Select * from CARTAO_CREDENCIADORA"), QString(), QStringLiteral("CODIGO")));
}

qint32 TPZ_Consulta::Conta(TContaOrigem pContaOrigem, const QString &pWhere)
{
    // The caller's condition comes first and the origin test is added to the copy, so an empty
    // pWhere leaves the origin test alone. The condition may use the alias CT.
    QString f = pWhere;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("CT.ORIGEM"), double(pContaOrigem), Igual, true);
    return Inteiro(Executar({"Consulta de Contas", "SELECT CT.* FROM CONTA CT", f, "CT.ID", "ID"},
                            {{"Código", "ID", 53}, {"Documento", "DOCUMENTO", 260}},
                            {{"Documento", "DOCUMENTO", "CT.DOCUMENTO", TpFltr_Texto},
                             {"Código", "ID", "CT.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::ContaCorrenteBoleto(qint32 pContaCorrente, const QString &pWhere)
{
    // The leading :: is essential: inside this namespace a plain TPZ_Consulta is the class being
    // defined here, so without it the method would call itself without end. The same holds for the
    // methods below that forward to ::TPZ_Consulta.
    return ::TPZ_Consulta::ContaCorrenteBoleto(pContaCorrente, pWhere);
}

// The table gets the alias CC so that the caller's condition may use it; CodigoCredenciadora takes
// no condition and needs no alias.
qint32 TPZ_Consulta::Credenciadora(const QString &pWhere)
{
    return Inteiro(Credenciadoras(QStringLiteral("Select * from CARTAO_CREDENCIADORA CC"), SeNaoBranco(pWhere),
                                  QStringLiteral("ID")));
}

qint32 TPZ_Consulta::OperacaoFinanceira(const QString &pWhere)
{
    TConsultaGenerica c;
    Preencher(c, {"Consulta da Operação Financeira", "select OP.* from OPERACAO OP", pWhere, "OP.DESCRICAO", "ID"},
              {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Tipo", "TIPO", 80}},
              {{"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto}, {"Código", "ID", "OP.ID", TpFltr_Inteiro}});
    // The callback supplies the text displayed for TIPO. It has to be attached before Execute,
    // which is why this lookup is not a single Executar call.
    c.AddGetText(QStringLiteral("TIPO"), &TPZ_Consulta::GetTextTipoOperacao);
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::StatusCliente()
{
    return ::TPZ_Consulta::StatusCliente();
}

// Returns the row's ID, not the terminal number COD_TERMINAL by which the list is ordered.
qint32 TPZ_Consulta::Terminal(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Terminal", "select Ter.* from TERMINAL Ter", pWhere, "Ter.COD_TERMINAL", "ID"},
                            {{"Código", "ID", 100}, {"Nro Terminal", "COD_TERMINAL", 100}}));
}

qint32 TPZ_Consulta::TerminalNumero(const QString &pWhere)
{
    return ::TPZ_Consulta::TerminalNumero(pWhere);
}

qint32 TPZ_Consulta::TabelaPreco(const QString &pWhere, TAbsTransaction *pTransaction)
{
    return ::TPZ_Consulta::TabelaPreco(pWhere, pTransaction);
}

// The empty option list is written out because the flag after it is positional. No order is asked
// for, so callers should not rely on the sequence of the rows.
qint32 TPZ_Consulta::TabelaPrecoSemFiltro(const QString &pWhere, const QString &pTitulo)
{
    return Inteiro(Executar({TituloOu(pTitulo, QStringLiteral("Tabelas de Preço")), "select A.* from TABELA_PRECO A", pWhere,
                             QString(), "ID"},
                            {{"ID", "ID", 80}, {"DESCRICAO", "DESCRICAO", 200}}, {}, true));
}

// Registro is given just the names of the description and key columns, in place of the column and
// option lists that Executar takes.
qint32 TPZ_Consulta::Departamento()
{
    return Inteiro(Registro({"Consulta de Departamento", "select * from CADASTRO_DEPARTAMENTO", QString(), "DESCRICAO", "ID"},
                            "DESCRICAO", "ID"));
}

qint32 TPZ_Consulta::DptoEstoqueCompra()
{
    return Inteiro(Executar({"Consulta de Dept Estoque", "select StqDpto.* from ESTOQUE_DEPARTAMENTO StqDpto", QString(),
                             "StqDpto.DESCRICAO", "ID"},
                            {{"Código", "ID", 100}, {"Descrição", "DESCRICAO", 200}},
                            {{"Descrição", "DESCRICAO", "StqDpto.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "StqDpto.ID", TpFltr_Inteiro}}));
}

// Shows the same list as CFOP_Codigo but returns the table's ID, which is a different column from
// the operation code shown under C.F.O.P.
qint32 TPZ_Consulta::CFOP()
{
    return Inteiro(Cfop(QStringLiteral("ID")));
}

QString TPZ_Consulta::CFOP_Codigo()
{
    return Texto(Cfop(QStringLiteral("CFOP")));
}

// The operation of id 0 is never offered. With the legal-basis joins the caller's
// condition may use Bl, BLD, BLDCF and CF.
qint32 TPZ_Consulta::Operacao_ST(const QString &pWhere, bool pInnerBaseLegal)
{
    // pWhere is copied so that the id test can be appended to it. The test is "greater than 0", so
    // negative ids would drop out too. Both selects need the alias OP, on which this test and the
    // options of Operacao depend.
    QString f = pWhere;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Op.ID"), 0.0, Maior, true);
    return Operacao(pInnerBaseLegal ? SelectOperacaoComBaseLegalCF() : QStringLiteral("Select * from OPERACAO_ST OP"), f);
}

// The condition may use the alias OST, which the search options also use. The options go in
// between Preencher and Execute, as in TipoPagamento.
qint32 TPZ_Consulta::OsSituacao(const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica c;
    Preencher(c, {"Consulta de OS Situação", "select * from OS_SITUACAO OST", SeNaoBranco(pWhere), "DESCRICAO", "ID"},
              {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}});
    if (pAddFiltro)
        AddFiltros(c, {{"Descrição", "DESCRICAO", "OST.DESCRICAO", TpFltr_Texto}, {"Código", "ID", "OST.ID", TpFltr_Inteiro}});
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::OperacaoBaseLegal(const QString &pWhere)
{
    return ::TPZ_Consulta::OperacaoBaseLegal(pWhere);
}

// Both options search the operation's description and key, not the legal basis's.
qint32 TPZ_Consulta::BaseLegal(const QString &pWhere)
{
    // The caller's condition is the whole condition, with no fixed test added. Destination and
    // operation are shown but have no search option.
    return Inteiro(Executar({"Consulta de Base Legal", SelectBaseLegal(), pWhere, "DESCRICAO", "ID"},
                            {{"Código", "ID", 53},
                             {"Descrição", "DESCRICAO", 300},
                             {"Destino", "DESTINO", 80},
                             {"Operação", "OPERACAO", 300}},
                            {{"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "OP.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::BaseLegalDescricao(const QString &pWhere)
{
    return ::TPZ_Consulta::BaseLegalDescricao(pWhere);
}

// The select names its two columns instead of using *, so a further column has to be added there
// as well as in the column list.
qint32 TPZ_Consulta::CadastroSiteEcommerce(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Site Ecommerce", "select CSE.ID, CSE.DESCRICAO from CADASTRO_SITE_ECOMMERCE CSE",
                             pWhere, "DESCRICAO", "ID"},
                            {{"Código", "ID", 80}, {"Descrição", "DESCRICAO", 300}},
                            {{"Descrição", "DESCRICAO", "CSE.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "CSE.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::SituacaoTributaria(const QString &pWhere)
{
    return ::TPZ_Consulta::SituacaoTributaria(pWhere);
}

// A zero id or a zero date leaves its test out, so four zeros give an empty condition.
qint32 TPZ_Consulta::Caixa(qint32 pEmpresaId, qint32 pTerminalId, TDate pDataAbertura, TDate pDataFechamento)
{
    QString f = EmpresaETerminal(pEmpresaId, pTerminalId);
    // The moment is cut down to its date before comparing, so an opening on the chosen day matches
    // at whatever hour; the raw timestamp would equal the date only at midnight.
    if (pDataAbertura != 0)
        TPZ_DataBase::FiltraData(f, QStringLiteral("cast(Cx.ABERTURA_DATA_HORA as date)"), pDataAbertura, Igual);
    // A shift whose closing moment is null is left out once a closing date is given, because an
    // SQL comparison with null is not true.
    if (pDataFechamento != 0)
        TPZ_DataBase::FiltraData(f, QStringLiteral("cast(Cx.FECHAMENTO_DATA_HORA as date)"), pDataFechamento, Igual);
    return Inteiro(Caixas(f));
}

// Terminal 0 leaves out the shifts of terminals numbered 0; the opening is tested
// only when both moments are given, and the closing never.
qint32 TPZ_Consulta::CaixaGourmet(qint32 pEmpresaId, qint32 pTerminalId, TDateTime pDataAbertura,
                                  TDateTime pDataFechamento)
{
    QString f = EmpresaETerminal(pEmpresaId, pTerminalId);
    // EmpresaETerminal adds no terminal test for 0, so this one takes its place; the two cannot
    // both apply.
    if (pTerminalId == 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("Term.Cod_Terminal"), 0.0, Maior, true);
    // Both moments bound the opening: 08:00 and 18:00 of one day ask for the shifts opened between
    // them. With just one of the two given, no time test is made.
    if (pDataAbertura != 0 && pDataFechamento != 0)
        TPZ_DataBase::FiltraDataHora(f, QStringLiteral("Cx.ABERTURA_DATA_HORA"), pDataAbertura, pDataFechamento);
    return Inteiro(Caixas(f));
}

qint32 TPZ_Consulta::SatEquipamento()
{
    // The inner join drops devices whose FK_EMPRESA has no row in CADASTRO. The blank that ends
    // the first literal matters: adjacent literals are glued together, and the table name would
    // otherwise run into its alias.
    return Inteiro(Executar({"Consulta de Sat Equipamento",
                             "select SAT.ID, SAT.NUMERO_SERIE, CAD.FANTASIA from SAT_EQUIPAMENTO SAT inner join CADASTRO "
                             "CAD on (CAD.ID = SAT.FK_EMPRESA)",
                             QString(), "SAT.ID", "ID"},
                            {{"Código", "ID", 53}, {"Número de Série", "NUMERO_SERIE", 260}, {"Empresa", "FANTASIA", 260}},
                            {{"Código", "ID", "SAT.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::ServidorReplicador(TTipoReplicacao pTpReplicacao)
{
    return ::TPZ_Consulta::ServidorReplicador(pTpReplicacao);
}

// The fixed condition is the search's condition rather than a where clause of the
// statement: the window adds the operator's option as a where clause of its own.
qint32 TPZ_Consulta::Cartao(bool pFiltro, const QString &pWhere)
{
    TConsultaGenerica c;
    // FiltroCartao and pWhere are joined with nothing in between, so the word that connects them
    // must already be in one of the two texts.
    Preencher(c, {"Consulta de Cartões", SelectCartao(), FiltroCartao() + pWhere, "DESCRICAO", "ID"},
              {{"Código", "ID", 50}, {"Descrição", "DESCRICAO", 200}});
    if (pFiltro)
        AddFiltros(c, {{"Descrição", "DESCRICAO", "c.DESCRICAO", TpFltr_Texto}, {"Código", "ID", "c.ID", TpFltr_Inteiro}});
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_Consulta::ICMS(const QString &pWhere)
{
    return ::TPZ_Consulta::ICMS(pWhere);
}

// The code shown and returned is CODIGO; the "Código" option searches the ID.
qint32 TPZ_Consulta::EnquadramentoIPI(const QString &pWhere)
{
    return ::TPZ_Consulta::EnquadramentoIPI(pWhere);
}

qint32 TPZ_Consulta::ClassificacaoFiscal(const QString &pWhere)
{
    return TPZ_ConsultaComum::ClassificacaoFiscal(pWhere);
}

// An id of 0 is compared like other values and does not mean "no restriction", unlike the ids of
// Caixa. The returned ID is not among the columns shown.
qint32 TPZ_Consulta::ClassificacaoFiscalIpi(qint32 pClassificacaoFiscalId)
{
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("FK_CLASSIFICACAO_FISCAL"), double(pClassificacaoFiscalId), Igual, true);
    return Inteiro(Executar({"Consulta de IPIs da Classificação Fiscal", SelectClassificacaoFiscalIpi(), f, QString(), "ID"},
                            {{"Descrição", "DESCRICAO", 260},
                             {"IPI Entrada", "CST_IPI_ENTRADA", 150},
                             {"IPI Saída", "CST_IPI_SAIDA", 150},
                             {"Percentual IPI", "PERCENTUAL_IPI", 200}}));
}

QString TPZ_Consulta::ClassificacaoFiscalResultClass()
{
    return TPZ_ConsultaComum::ClassificacaoFiscalResultClass();
}

// Returns the chosen observation's text itself, not a key; ObservacaoID gives the ID over the same
// list.
QString TPZ_Consulta::Observacao(const QString &pWhere)
{
    return Texto(Observacoes(QStringLiteral("select * from OBSERVACAO Obs"), pWhere, QStringLiteral("DESCRICAO")));
}

qint32 TPZ_Consulta::ObservacaoID(const QString &pWhere)
{
    return Inteiro(Observacoes(QStringLiteral("Select * from OBSERVACAO Obs"), pWhere, QStringLiteral("ID")));
}

// The select reads SYS_USUARIO alone, so the options need no alias and an empty prefix is passed.
qint32 TPZ_Consulta::Usuario(const QString &pWhere)
{
    return Usuarios(QStringLiteral("select Usu.* from SYS_USUARIO Usu"), pWhere, QString());
}

// Active users whose linked party is an employee; a user without one is never listed.
qint32 TPZ_Consulta::UsuarioFuncionario(const QString &pWhere)
{
    // With the caller's text in parentheses, "A or B" stays one unit, and the employee and status
    // tests added next apply to both alternatives.
    QString f = ComCondicao(pWhere);
    // CHK_FUNCIONARIO is written without an alias, so it has to exist in just one of the tables
    // joined by SelectUsuarioFuncionario.
    TPZ_DataBase::FiltraStr(f, QStringLiteral("CHK_FUNCIONARIO"), QStringLiteral("S"), true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("USU.STATUS"), 0.0, Igual, true);
    return Usuarios(SelectUsuarioFuncionario(), f, QStringLiteral("USU."));
}

// Usu is the alias of the profile table here, not of SYS_USUARIO as in Usuario, so a condition
// written for one lookup does not fit the other.
qint32 TPZ_Consulta::PerfilUsuario(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Perfil de Usuário", "select Usu.* from SYS_USUARIO_PERFIL Usu", pWhere,
                             "DESCRICAO", "ID"},
                            {{"Código", "ID", 53}, {"Descricao", "DESCRICAO", 300}},
                            {{"Descricao", "DESCRICAO", "DESCRICAO", TpFltr_Texto}, {"Código", "ID", "ID", TpFltr_Inteiro}}));
}

}  // namespace RelatorioDinamico
