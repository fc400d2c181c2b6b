/*
 * Builds the SQL, grid columns and filter options of the lookups a dynamic report opens, runs
 * them, and hands back the chosen row's key as a number or text. A lookup either describes its
 * search in one braced call (title, select, condition, order, result column, optional grouping) or
 * fills a TConsultaGenerica step by step when columns, filters or the automatic flag depend on
 * arguments; those steps come before Execute. The kind, company, client and seller searches funnel
 * through the text form of Cadastro, which appends the status term. Several methods just forward
 * to the class of the same name outside this namespace.
 */
#include "relatorio/consultas/bPZ_ConsultaComumRelatorioDinamico.h"

#include "TAbsTransaction.h"
#include "TPZ_DataBase.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

using namespace ConsultaCatalogo;

namespace RelatorioDinamico {

namespace {

// CadastroEMail offers both masks as separate options over the one CNPJ_CPF column, so the mask,
// not the column, tells the two searches apart.
const QString kMascaraCPF = QStringLiteral("999.999.999-99;1; ");
const QString kMascaraCNPJ = QStringLiteral("!AA.AAA.AAA/AAAA-AA;1; ");
// The alias Cad is part of the contract: the status term, the order and conditions such as
// Cad.CHK_CONTABILIDADE name their columns through it, so renaming it here breaks them. Cad.* also
// brings the flag columns that FuncionarioContabilidade shows.
const QString kSelectCadastro = QStringLiteral("select Cad.* from CADASTRO Cad");
// Services (TIPO 1) never enter the goods searches.
const QString kServico = QString::number(1);

// The bar-code searches: one row per product with its greatest code and supplier number.
QString SelectCodigoBarra(const QString &pColunas)
{
    // pColunas must end in a comma, because the two max columns follow it directly, and must list
    // four plain columns, because the callers group by positions 1,2,3,4. The inner join drops
    // products without a bar code, while the left joins keep those without a brand or supplier. A
    // product with 2 codes and 3 supplier rows makes 6 joined rows, which the grouping folds into
    // one. The two max values are taken independently over that group.
    return Linhas({"select", pColunas, "  max(CB.CODIGO_BARRA) CODIGO_BARRA, max(PF.NRO_FABRICANTE) NRO_FABRICANTE",
                   "from PRODUTO Pr", "left join PRODUTO_MARCA        PM on    (Pr.FK_PRODUTO_MARCA = Pm.ID)",
                   "inner join PRODUTO_CODIGO_BARRA CB on    (CB.FK_PRODUTO = Pr.ID)",
                   "left join PRODUTO_FORNECEDOR   PF on    (PF.FK_PRODUTO = Pr.ID)"});
}

// Active goods, after the caller's condition when it holds more than blanks.
QString MercadoriasAtivas(const QString &pWhere)
{
    // Traced with Pr.ID > 10, the result is Pr.ID > 10 and (Pr.STATUS = 0) and (PR.TIPO <>1). The
    // caller's text is not enclosed, and SQL binds and before or, so a condition of the form A or
    // B has to arrive in its own parentheses; otherwise the status and kind terms would bind to B
    // alone.
    const QString lAtivas = QStringLiteral("(Pr.STATUS = 0) and (PR.TIPO <>") + kServico + QStringLiteral(") ");
    return pWhere.trimmed().isEmpty() ? lAtivas : pWhere + QStringLiteral(" and  ") + lAtivas;
}

// The cast gives the grid a short text under its own name, Descricao_String, beside the full
// DESCRICAO that ClsFsc.* still brings: a description of 200 characters shows its first 80. The
// grids of both lookups built on this select read the short one.
const QString kSelectClassificacao =
    QStringLiteral("select ClsFsc.*, CAST(SUBSTRING(ClsFsc.DESCRICAO FROM 1 FOR 80) AS VARCHAR(80)) Descricao_String "
                   "from CLASSIFICACAO_FISCAL ClsFsc");

// "Código" ID 60 and "Descricao" DESCRICAO 300, without filter options: the time-clock tables.
Variant TabelaPonto(const QString &pTitulo, const QString &pSelect, const QString &pWhere = QString())
{
    // pSelect has to expose fields called ID and DESCRICAO, since these names are fixed here for
    // display, order and result.
    return Executar({pTitulo, pSelect, pWhere, "ID", "ID"}, {{"ID", "ID", 60}, {"Descricao", "DESCRICAO", 300}});
}

}  // namespace

// The leading :: picks the class of the same name outside this namespace. Without it the name
// would resolve to this very method, and the call would recurse without end. The other forwarding
// methods depend on it in the same way.
void TPZ_ConsultaComum::AddColunasCadastro(TConsultaGenerica &c)
{
    ::TPZ_ConsultaComum::AddColunasCadastro(c);
}

// Kept apart from the columns so that a lookup called with pAddFiltro false can drop the filter
// options and still show the same grid.
void TPZ_ConsultaComum::AddFiltrosCadastro(TConsultaGenerica &c)
{
    ::TPZ_ConsultaComum::AddFiltrosCadastro(c);
}

// pAtivo picks one side of the status, 1 or 2, so a party with another status appears in neither
// list. Columns, filter options and the automatic flag are put on c first, and Execute then runs
// with pTransaction as it came, null included. The answer is the ID of the chosen party as an
// integer.
qint32 TPZ_ConsultaComum::Cadastro(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                   bool pConsultaAutomatica, bool pAtivo, TAbsTransaction *pTransaction)
{
    // FiltraNro writes into the string it receives, hence the copy: pWhere stays as the caller
    // gave it.
    QString lWhere = pWhere;
    TPZ_DataBase::FiltraNro(lWhere, QStringLiteral("Cad.STATUS"), pAtivo ? 1.0 : 2.0, Igual, true);
    TConsultaGenerica c;
    // The column list is left empty because AddColunasCadastro supplies it on the next line; the
    // result field ID comes from Cad.*.
    Preencher(c, {pTitulo, kSelectCadastro, lWhere, "Cad.RAZAO_SOCIAL", "ID"}, {});
    AddColunasCadastro(c);
    if (pAddFiltro)
        AddFiltrosCadastro(c);
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return Inteiro(c.Execute(pTransaction));
}

// Turns the kind set into a condition with CondicaoPapeis, joins pWhere to it and ends in the text
// form of Cadastro, with filter options on, automatic search off and active parties. The five
// arguments select that overload, so the call does not loop back through the two-argument form,
// which itself calls this method.
qint32 TPZ_ConsultaComum::CadastroPorTipos(const QString &pTitulo, const TCadastroTipos &pCadastroTipos,
                                           const QString &pWhere)
{
    QString f = ::TPZ_ConsultaComum::CondicaoPapeis(pCadastroTipos,
                                                    {CadTp_Empresa, CadTp_Cliente, CadTp_Representante, CadTp_Fornecedor,
                                                     CadTp_Funcionario, CadTp_Transportadora, CadTp_Contabilidade});
    // Vendedor(255, 0) sends an empty text here, and then the kinds alone make up the condition.
    if (!pWhere.isEmpty())
        TPZ_DataBase::Filtro(f, pWhere, true);
    return Cadastro(pTitulo, f, true, false, true);
}

qint32 TPZ_ConsultaComum::Cadastro(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    return CadastroPorTipos(pTitulo, pCadastroTipos, QString());
}

// Works like the text form of Cadastro but fixes STATUS to 1, takes no transaction and shows two
// more columns, so the user can see in which of the two roles a party is marked. CHK_CONTABILIDADE
// and CHK_FUNCIONARIO come with Cad.*; a narrower select would leave those two columns without a
// field.
qint32 TPZ_ConsultaComum::FuncionarioContabilidade(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                                   bool pConsultaAutomatica)
{
    QString lWhere = pWhere;
    TPZ_DataBase::FiltraNro(lWhere, QStringLiteral("Cad.STATUS"), 1.0, Igual, true);
    TConsultaGenerica c;
    Preencher(c, {pTitulo, kSelectCadastro, lWhere, "Cad.RAZAO_SOCIAL", "ID"}, {});
    AddColunasCadastro(c);
    c.AddColuna(QStringLiteral("Contabilidade"), QStringLiteral("CHK_CONTABILIDADE"), 70);
    c.AddColuna(QStringLiteral("Funcionário"), QStringLiteral("CHK_FUNCIONARIO"), 70);
    if (pAddFiltro)
        AddFiltrosCadastro(c);
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return Inteiro(c.Execute(nullptr));
}

// The kind terms are enclosed, so the status term the lookup appends binds to all of them.
qint32 TPZ_ConsultaComum::FuncionarioContabilidade(const QString &pTitulo, const TCadastroTipos &pCadastroTipos)
{
    const QString f = ::TPZ_ConsultaComum::CondicaoPapeis(pCadastroTipos,
                                                          {CadTp_Empresa, CadTp_Cliente, CadTp_Representante,
                                                           CadTp_Fornecedor, CadTp_Funcionario, CadTp_Transportadora,
                                                           CadTp_Contabilidade});
    return FuncionarioContabilidade(pTitulo, f, true, false);
}

qint32 TPZ_ConsultaComum::Empresa()
{
    return Cadastro(QStringLiteral("Consulta de Empresa"), {CadTp_Empresa});
}

qint32 TPZ_ConsultaComum::Cliente()
{
    return Cadastro(QStringLiteral("Consulta de Cliente"), {CadTp_Cliente});
}

// Writes the flag condition as text and so goes straight to the text form, without a kind set. The
// three flags ask for filter options, no automatic search, and active parties.
qint32 TPZ_ConsultaComum::Contabilista()
{
    return Cadastro(QStringLiteral("Consulta de Contabilista"), QStringLiteral("Cad.CHK_CONTABILIDADE = 'S'"), true,
                    false, true);
}

// Vendedor(1, 3) looks for TIPO_VENDEDOR = 1 together with (FK_EMPRESA is null or FK_Empresa = 3).
// With 255 or 0 the matching term is left out rather than searched for, and the representative
// kind is added afterwards by CadastroPorTipos.
qint32 TPZ_ConsultaComum::Vendedor(quint8 pTipoVendedor, qint32 pEmpresa)
{
    QString f;
    if (pTipoVendedor != 255)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("TIPO_VENDEDOR"), double(pTipoVendedor), Igual, true);
    // A seller without a company is offered to whichever company asks, hence the null alternative.
    // The parentheses hold the or together, so the kind and status terms apply to both halves.
    if (pEmpresa != 0)
        TPZ_DataBase::Filtro(f, QStringLiteral("(FK_EMPRESA is null or FK_Empresa = ") + QString::number(pEmpresa) +
                                    QLatin1Char(')'),
                             true);
    return CadastroPorTipos(QStringLiteral("Consulta de Vendedores/Representantes"), {CadTp_Representante}, f);
}

// The kind value comes from the caller and just the title says internal: nothing here checks it,
// and 255 has no special meaning as it has in Vendedor; it would search for sellers whose
// TIPO_VENDEDOR is 255. No company term is added, so the list spans companies.
qint32 TPZ_ConsultaComum::VendedorInterno(qint32 pTipoVendedor)
{
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("TIPO_VENDEDOR"), double(pTipoVendedor), Igual, true);
    return CadastroPorTipos(QStringLiteral("Consulta de Vendedores/Representantes Internos"), {CadTp_Representante}, f);
}

// Same search as VendedorInterno under another title. The two share no helper for the kind term,
// so a change to it has to be made in both.
qint32 TPZ_ConsultaComum::VendedorExterno(qint32 pTipoVendedor)
{
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("TIPO_VENDEDOR"), double(pTipoVendedor), Igual, true);
    return CadastroPorTipos(QStringLiteral("Consulta de Vendedores/Representantes Externos"), {CadTp_Representante}, f);
}

// pImprimeBoleto takes no part: the reports never pass True.
qint32 TPZ_ConsultaComum::ContaCorrente(qint32 pEmpresaID, const TCtaCorrenteTipos &pTipos, bool)
{
    QString f;
    // The kinds are alternatives on TIPO_CONTA: a set with bank and cash accepts an account of
    // either. A kind outside these three is ignored, and an empty set puts no limit on the kind.
    for (TCtaCorrenteTipo t : {CCTp_Banco, CCTp_Caixa, CCTp_Cheque})
        if (pTipos.Contem(t))
            TPZ_DataBase::FiltraNro(f, QStringLiteral("TIPO_CONTA"), double(t), Igual, false);
    // Without the parentheses a later term would bind to the last alternative alone. An empty f is
    // left as it is, since () is not a valid condition.
    if (!f.isEmpty())
        f = QLatin1Char('(') + f + QLatin1Char(')');
    if (pEmpresaID != 0)
        TPZ_DataBase::Filtro(f,
                             QStringLiteral("(FK_EMPRESA = ") + QString::number(pEmpresaID) + QStringLiteral(")") +
                                 QStringLiteral(" or ") + QStringLiteral("(FK_EMPRESA Is Null)"),
                             true);
    // Active means STATUS 0 for accounts, unlike parties, where it is 1. This term is present in
    // both cases, so the condition is not empty; when no other limit was built it stands alone,
    // without a dangling and.
    const QString lAtivas = QStringLiteral("CC.STATUS =") + QString::number(0);
    f = f.isEmpty() ? lAtivas : lAtivas + QStringLiteral(" and ") + f;
    // NUMERO_CONTA is put together in the select for display: number 1234 with digit 5 shows as
    // 1234-5. The key answered is still the account's ID.
    return Inteiro(Executar({"Consulta da Conta Corrente",
                             "select CC.*,CC.NUMERO||'-'||CC.DIGITO_NUMERO NUMERO_CONTA from CONTA_CORRENTE CC", f,
                             "CC.DESCRICAO", "ID"},
                            {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Número", "NUMERO_CONTA", 100}},
                            {{"Descrição", "DESCRICAO", "CC.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "CC.ID", TpFltr_Inteiro}}));
}

// Company groups follow the status convention of the parties, 1 for active, not the 0 used for
// accounts and products.
qint32 TPZ_ConsultaComum::EmpresasGrupo()
{
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("CadGr.STATUS"), 1.0, Igual, true);
    return Inteiro(Registro({"Consulta de Grupo de Empresas", "select CadGr.* from CADASTRO_GRUPO CadGr", f,
                             "DESCRICAO", "ID"},
                            "DESCRICAO", "ID"));
}

qint32 TPZ_ConsultaComum::BaseOrigem()
{
    return Inteiro(Registro({"Consulta de Tipos de Base", "select * from REQUISICAO_BASEORIGEM", QString(), "DESCRICAO",
                             "ID"},
                            "DESCRICAO", "ID"));
}

qint32 TPZ_ConsultaComum::EMail()
{
    return ::TPZ_ConsultaComum::EMail();
}

qint32 TPZ_ConsultaComum::Departamento()
{
    return Inteiro(Registro({"Consulta de Departamentos", "select * from CADASTRO_DEPARTAMENTO", QString(), "DESCRICAO",
                             "ID"},
                            "DESCRICAO", "ID"));
}

qint32 TPZ_ConsultaComum::Funcao()
{
    return Inteiro(
        Registro({"Consulta de Funções", "select * from CADASTRO_FUNCAO", QString(), "DESCRICAO", "ID"}, "DESCRICAO", "ID"));
}

// The result field is CODIGO, not ID, so a caller gets the list's own code as a number and must
// find the item by that code.
qint32 TPZ_ConsultaComum::ListaServico()
{
    return Inteiro(Executar({"Consulta da Lista de Serviços", "select L.* from LISTA_SERVICO_ITEM L", QString(),
                             "L.CODIGO", "CODIGO", QString(), "LISTA_SERVICO_ITEM"},
                            {{"Código", "CODIGO", 53}, {"Descrição", "DESCRICAO", 400}},
                            {{"Descrição", "DESCRICAO", "L.DESCRICAO", TpFltr_Texto},
                             {"Código", "CODIGO ", "L.CODIGO", TpFltr_Inteiro}}));
}

qint32 TPZ_ConsultaComum::ProdutoFiscalGrupo()
{
    return Inteiro(Executar({"Consulta de Grupo Fiscal", "select * from PRODUTO_FISCAL_GRUPO", QString(), "ID", "ID"},
                            {{"Cód.", "ID", 70}, {"Descricao", "DESCRICAO", 300}}));
}

// The statement comes from SelectClienteCredito, and this lookup leans on what it yields: a CAD
// alias for the order, and the fields ID, RAZAO_SOCIAL and LKP_VALOR for the result and the grid.
// The object is filled by hand so that the automatic flag can be set before Execute; no filter
// options are offered.
qint32 TPZ_ConsultaComum::ClienteCredito()
{
    TConsultaGenerica c;
    Preencher(c, {"CREDITO DE CLIENTES", SelectClienteCredito(), QString(), "CAD.RAZAO_SOCIAL", "ID"},
              {{"Cod.", "ID", 60}, {"Nome", "RAZAO_SOCIAL", 300}, {"Saldo Credito", "LKP_VALOR", 150}});
    c.SetConsultaAutomatico(true);
    return Inteiro(c.Execute(nullptr));
}

qint32 TPZ_ConsultaComum::HorarioREP()
{
    return Inteiro(TabelaPonto(QStringLiteral("Consulta de Horário - REP"), QStringLiteral("SELECT * FROM REPN_HORARIO")));
}

qint32 TPZ_ConsultaComum::RelogioREP()
{
    return Inteiro(TabelaPonto(QStringLiteral("Consulta de REP"), QStringLiteral("SELECT * FROM REPN")));
}

// Selects just the two columns TabelaPonto needs, where the other two time-clock lookups read the
// whole row.
qint32 TPZ_ConsultaComum::HExtraREP()
{
    return Inteiro(TabelaPonto(QStringLiteral("Consulta de TABELA DE HORAS EXTRAS"),
                               QStringLiteral("SELECT ID,DESCRICAO FROM REPN_TABELA_HEXTRA ")));
}

// Answers the ID of the REPN_USUARIO row, not that of the employee, whose name is joined in for
// display. The inner join leaves out users whose FK_FUNCIONARIO matches no party. pWhere can name
// columns through the aliases REP and CAD.
qint32 TPZ_ConsultaComum::UsuarioREP(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de USUARIOS REP",
                             "SELECT REP.ID,CAD.RAZAO_SOCIAL FROM REPN_USUARIO REP INNER JOIN CADASTRO CAD ON CAD.ID = "
                             "REP.FK_FUNCIONARIO ",
                             pWhere, "ID", "ID"},
                            {{"ID", "ID", 60}, {"Descricao", "RAZAO_SOCIAL", 300}}));
}

// Answers the E_MAIL text itself rather than a key, so the result does not lead back to one party:
// two parties sharing an address give the same answer. Parties without an e-mail are still listed,
// as just the status is tested, and choosing one yields no address.
QString TPZ_ConsultaComum::CadastroEMail(const QString &pWhere)
{
    QString f = pWhere;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Cad.STATUS"), 1.0, Igual, true);
    return Texto(Executar({"Consulta", kSelectCadastro, f, "Cad.RAZAO_SOCIAL", "E_MAIL"},
                          {{"Código", "ID", 60},
                           {"CNPJ/CPF", "CNPJ_CPF", 110},
                           {"Razão Social", "RAZAO_SOCIAL", 260},
                           {"E-Mail", "E_MAIL", 260}},
                          {{"Razão Social", "RAZAO_SOCIAL", "Cad.RAZAO_SOCIAL", TpFltr_Texto},
                           {"E-Mail", "E_MAIL", "Cad.E_MAIL", TpFltr_Texto},
                           {"Código", "ID", "Cad.ID", TpFltr_Inteiro},
                           {"CPF", "CNPJ_CPF", "Cad.CNPJ_CPF", TpFltr_ComMascara, kMascaraCPF},
                           {"CNPJ", "CNPJ_CPF", "Cad.CNPJ_CPF", TpFltr_ComMascara, kMascaraCNPJ}}));
}

qint32 TPZ_ConsultaComum::Municipios(const QString &pWhere, bool pConsultaAutomatica)
{
    return ::TPZ_ConsultaComum::Municipios(pWhere, pConsultaAutomatica, QString());
}

qint32 TPZ_ConsultaComum::Paises(const QString &pWhere)
{
    return ::TPZ_ConsultaComum::Paises(pWhere);
}

// The code is both stored key and answer, and it is returned as text: as an integer, a code such
// as 0111301 would lose its leading zero.
QString TPZ_ConsultaComum::CNAE(const QString &pWhere)
{
    return Texto(Executar({"Consulta de CNAE", "select * from CNAE", pWhere, "DESCRICAO", "CODIGO"},
                          {{"Código", "CODIGO", 80}, {"Descrição", "DESCRICAO", 300}},
                          {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}, {"Código", "CODIGO", "CODIGO", TpFltr_Texto}}));
}

// The directory is a database of its own: the search runs there, in a transaction of its own.
QString TPZ_ConsultaComum::CEP(const QString &pWhere)
{
    return ::TPZ_ConsultaComum::CEP(pWhere);
}

qint32 TPZ_ConsultaComum::Documento(const QString &pWhere)
{
    return Inteiro(Registro({"Consulta de Documentos", "select * from DOCUMENTO", pWhere, "ID", "ID"}, "DESCRICAO", "ID"));
}

qint32 TPZ_ConsultaComum::ProdutoServicoGrupo(const QString &pWhere)
{
    return ::TPZ_ConsultaComum::ProdutoServicoGrupo(pWhere);
}

// A cheque reaches its account through the cheque book: TALAO_CHEQUE, TALAO, CONTA_CORRENTE,
// BANCO. The first two joins are inner, so a cheque without book or account is not listed, while
// the left join keeps one whose account names no bank. pWhere can use the aliases C, T, CC and B.
qint32 TPZ_ConsultaComum::TalaoCheque(const QString &pWhere, bool pFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica c;
    Preencher(c,
              {"Consulta de Cheque Emitido",
               Linhas({"select C.*, B.DESCRICAO BANCO, CC.NUMERO||'-'||CC.DIGITO_NUMERO CONTA", "from TALAO_CHEQUE C",
                       "inner join TALAO T on (T.ID = C.FK_TALAO)",
                       "inner join CONTA_CORRENTE CC on (CC.ID = T.FK_CONTA_CORRENTE)",
                       "left join BANCO B on (B.ID = CC.FK_BANCO)"}),
               pWhere, "NUMERO", "ID"},
              {{"Banco", "BANCO", 120},
               {"C/C", "CONTA", 80},
               {"Nro.", "NUMERO", 70},
               {"Nominal", "NOMINAL", 250},
               {"Dt. Venc.", "DATA_VENCTO", 100},
               {"VALOR", "VALOR", 100}});
    if (pFiltro)
        AddFiltros(c, {{"Nominal", "NOMINAL", "C.NOMINAL", TpFltr_Texto}, {"Numero", "NUMERO", "C.NUMERO", TpFltr_Inteiro}});
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return Inteiro(c.Execute(nullptr));
}

// Order 2 is a position in the column text, here REFERENCIA, since this caller lists ID,
// REFERENCIA, DESCRICAO, MARCA. Swapping those columns changes the sort order without any error,
// though the grouping by 1,2,3,4 still holds. The answer is the greatest bar code of the chosen
// product.
QString TPZ_ConsultaComum::ProdutoCodigoBarraSemPreco(const QString &pWhere)
{
    return TextoOuZero(Executar({"Consulta de Produtos",
                                 SelectCodigoBarra(QStringLiteral("  Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, PM.DESCRICAO MARCA,")),
                                 MercadoriasAtivas(pWhere), "2", "CODIGO_BARRA", "1,2,3,4"},
                                {kColunaProdutoId, kColunaCodigoBarra, {"Ref.", "REFERENCIA", 100}, kColunaFabricante,
                                 kColunaProdutoDescricao, kColunaMarca},
                                {kFiltroProdutoDescricao, kFiltroCodigoInterno, kFiltroCodigoBarra, kFiltroFabricante,
                                 kFiltroReferencia, kFiltroMarca}));
}

QString TPZ_ConsultaComum::ProdutoReferenciaSemPreco(const QString &pWhere)
{
    // REFERENCIA is what this search answers, so products where it is null or empty are kept out.
    // The text starts with a blank and ends in AND because it is glued between the caller's
    // condition and the active-goods terms: Pr.ID > 10 becomes Pr.ID > 10 and referencia IS NOT
    // NULL AND referencia <> '' AND (Pr.STATUS = 0) and (PR.TIPO <>1).
    const QString lComReferencia = QStringLiteral(" referencia IS NOT NULL AND referencia <> '' AND ");
    const QString lAtivas = QStringLiteral("(Pr.STATUS = 0) and (PR.TIPO <>") + kServico + QStringLiteral(") ");
    const QString f = pWhere.trimmed().isEmpty() ? lComReferencia + lAtivas
                                                 : pWhere + QStringLiteral(" and") + lComReferencia + lAtivas;
    // Neither bar codes nor suppliers are joined, so nothing multiplies the product rows and no
    // grouping is passed. Order 3 is DESCRICAO.
    return TextoOuZero(Executar({"Consulta de Produtos",
                                 Linhas({"select Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, PM.DESCRICAO MARCA", "from PRODUTO Pr",
                                         "left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = Pm.ID)"}),
                                 f, "3", "REFERENCIA"},
                                {{"Cód. Int.", "ID", 70},
                                 {"Referencia", "REFERENCIA", 100},
                                 {"Descrição", "DESCRICAO", 410},
                                 kColunaMarca},
                                {{"Cód. Int.", "ID", "Pr.ID", TpFltr_Inteiro},
                                 kFiltroProdutoDescricao,
                                 {"Referencia", "REFERENCIA", "Pr.REFERENCIA", TpFltr_Texto},
                                 kFiltroMarca}));
}

// Reads PRODUTO alone, so goods without a bar code, reference or brand can be found here too. The
// ID comes back as text, through Texto rather than the TextoOuZero of the two searches above.
QString TPZ_ConsultaComum::ProdutoIDSemPreco(const QString &pWhere)
{
    return Texto(Executar({"Consulta de Produtos", "select Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO from PRODUTO Pr",
                           MercadoriasAtivas(pWhere), "1", "ID"},
                          {{"Cód. Int.", "ID", 70}, {"Referencia", "REFERENCIA", 100}, {"Descrição", "DESCRICAO", 410}},
                          {{"Cód. Int.", "ID", "Pr.ID", TpFltr_Inteiro},
                           kFiltroProdutoDescricao,
                           {"Referencia", "REFERENCIA", "Pr.REFERENCIA", TpFltr_Texto}}));
}

// The shortest of the product's codes is shown; the reference the screen lists is selected too.
QString TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere)
{
    const QString f = pWhere.trimmed().isEmpty() ? QStringLiteral("Pr.STATUS = 0") : pWhere + QStringLiteral(" and  Pr.STATUS = 0");
    // The inner select orders by length: of 7891234567895 and 1234 it shows 1234. It orders by
    // nothing else, so among codes of equal length the pick is not fixed. The outer join to
    // PRODUTO_CODIGO_BARRA still matters: it drops products without a code, and the rows it
    // multiplies are folded again by grouping on ID, DESCRICAO, REFERENCIA and MARCA. Order 2 is
    // DESCRICAO.
    return Texto(Executar(
        {"Consulta de Produtos",
         Linhas({"select", "  Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA, Pm.DESCRICAO MARCA,", "  max(PF.NRO_FABRICANTE) NRO_FABRICANTE,",
                 "  (select first 1 B.CODIGO_BARRA from PRODUTO_CODIGO_BARRA B where B.FK_PRODUTO = Pr.ID",
                 "   order by char_length(B.CODIGO_BARRA)) CODIGO_BARRA",
                 "from PRODUTO PR", "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = PR.ID)",
                 "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = PR.ID)",
                 "left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = Pm.ID)"}),
         f, "2", "CODIGO_BARRA", "1,2,3,4"},
        {kColunaProdutoId, {"Referencia", "REFERENCIA", 100}, kColunaCodigoBarra, kColunaFabricante, kColunaProdutoDescricao,
         kColunaMarca},
        {kFiltroProdutoDescricao, kFiltroCodigoInterno, kFiltroCodigoBarra, kFiltroFabricante, kFiltroMarca,
         {"Referencia", "REFERENCIA", "Pr.REFERENCIA", TpFltr_Texto}}));
}

// The supplier's key is written into the statement, so only a whole number is taken.
QString TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pWhere)
{
    QString f;
    if (!pWhere.trimmed().isEmpty()) {
        bool lOk = false;
        // toLongLong has to read the entire text: 42 with blanks around it is trimmed and
        // accepted, while 42a or 4 2 sets lOk to false and ends in the exception before a
        // statement is built.
        const qint64 lFornecedor = pWhere.trimmed().toLongLong(&lOk);
        if (!lOk)
            throw TExceptionValidacao(QStringLiteral("Fornecedor inválido: ") + pWhere.trimmed());
        // Written from the parsed number, not from the caller's text: 42 gives (PF.FK_FORNECEDOR =
        // 42) and Pr.STATUS = 0. As this tests a column of the left-joined PF, products without a
        // row for that supplier fall out, and max(PF.NRO_FABRICANTE) covers that supplier's
        // numbers alone.
        f = QStringLiteral("(PF.FK_FORNECEDOR = ") + QString::number(lFornecedor) + QStringLiteral(") and  ");
    }
    f += QStringLiteral("Pr.STATUS = 0");
    // The columns run ID, DESCRICAO, REFERENCIA here, so order 2 sorts by description, not by
    // reference as in ProdutoCodigoBarraSemPreco.
    return Texto(Executar({"Consulta de Produtos",
                           SelectCodigoBarra(QStringLiteral("  Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA, PM.DESCRICAO MARCA,")), f,
                           "2", "CODIGO_BARRA", "1,2,3,4"},
                          {kColunaProdutoId, kColunaCodigoBarra, kColunaFabricante, {"Referência", "REFERENCIA", 100},
                           kColunaProdutoDescricao, kColunaMarca},
                          {kFiltroReferencia, kFiltroProdutoDescricao, kFiltroCodigoInterno, kFiltroCodigoBarra,
                           kFiltroFabricante, kFiltroMarca}));
}

qint32 TPZ_ConsultaComum::ClassificacaoFiscal(const QString &pWhere)
{
    QString lWhere = pWhere;
    // Lets eight-character classifications through, so 12345678 is offered and 1234 is not. The
    // term goes in before f is built: it keeps lWhere from being empty, which would leave the
    // condition ending in a bare and.
    TPZ_DataBase::Filtro(lWhere, QStringLiteral("char_length(classificacao) = 8"), true);
    const QString f = QStringLiteral(" (ClsFsc.status = ") + QString::number(0) + QStringLiteral(") ") +
                      QStringLiteral(" and ") + lWhere;
    return Inteiro(Executar({"Consulta de Classificação Fiscal", kSelectClassificacao, f, "CODIGO", "ID"},
                            {{"Cód Int.", "ID", 100},
                             {"Cód C.F.", "CODIGO", 100},
                             {"Descrição", "Descricao_String", 400},
                             {"Clas. Fiscal", "CLASSIFICACAO", 200}},
                            {{"Clas. Fiscal", "CLASSIFICACAO", "CLASSIFICACAO", TpFltr_Texto},
                             {"Cód Int.", "ID", "ID", TpFltr_Inteiro},
                             {"Cód C.F.", "CODIGO", "CODIGO", TpFltr_Texto}}));
}

// Answers the CLASSIFICACAO text, where ClassificacaoFiscal answers the row's ID, and takes no
// condition from the caller. Length 8 and STATUS 0 are the same limits, written out again here, so
// a change to one lookup has to be repeated in the other.
QString TPZ_ConsultaComum::ClassificacaoFiscalResultClass()
{
    const QString t = Texto(Executar({"Consulta de Classificação Fiscal", kSelectClassificacao,
                                      QStringLiteral("(char_length(classificacao) = 8) and (ClsFsc.status = ") +
                                          QString::number(0) + QStringLiteral(") "),
                                      "ClsFsc.CLASSIFICACAO ", "CLASSIFICACAO", QString(), "CLASSIFICACAO_FISCAL"},
                                     {{"Código", "CODIGO", 53},
                                      {"Classificação", "CLASSIFICACAO", 260},
                                      {"Descrição", "Descricao_String", 400}},
                                     {{"Classificação", "CLASSIFICACAO", "ClsFsc.CLASSIFICACAO", TpFltr_Texto},
                                      {"Código", "CODIGO ", "ClsFsc.CODIGO", TpFltr_Inteiro},
                                      {"Descrição", "DESCRICAO", "ClsFsc.DESCRICAO", TpFltr_Texto}}));
    return t.isEmpty() ? QStringLiteral("0") : t;
}

// Lists the exceptions of one classification. The title tells the user to leave with ESC when none
// fits, so ending without a choice is a normal outcome for the caller to handle. pClassFiscalID is
// not checked: 0 searches for rows whose FK_CLASSIFICACAO is 0.
qint32 TPZ_ConsultaComum::ClassificacaoFiscalSemSimilarNasc(qint32 pClassFiscalID, const QString &pWhere)
{
    QString f = QStringLiteral("(FK_CLASSIFICACAO =") + QString::number(pClassFiscalID) + QLatin1Char(')');
    if (!pWhere.trimmed().isEmpty())
        f += QStringLiteral(" and ") + pWhere;
    return Inteiro(Executar({"Exceções - Precisione ESC caso não se enquadre",
                             "select ID, Cast(SUBSTRING(DESCRICAO FROM 1 FOR 500)as varchar(500))Descricao from "
                             "CLASSIFICACAO_SEM_SIMILAR",
                             f, "DESCRICAO", "ID", QString(), "CLASSIFICACAO_SEM_SIMILAR"},
                            {{"Descrição", "Descricao", 500}}));
}

// Answers the row's ID, but as text, unlike the numeric keys of most lookups here.
QString TPZ_ConsultaComum::ObservacaoFiscal()
{
    return Texto(Executar({"Consulta de Observação Fiscal", "select ObsFsc.* from OBSERVACAO_FISCAL ObsFsc", QString(),
                           "ObsFsc.DESCRICAO ", "ID", QString(), "OBSERVACAO_FISCAL"},
                          {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 400}},
                          {{"Descrição", "DESCRICAO", "ObsFsc.DESCRICAO", TpFltr_Texto},
                           {"Código", "ID", "ObsFsc.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_ConsultaComum::NotaFiscalItem(const QString &pWhere)
{
    return ::TPZ_ConsultaComum::NotaFiscalItem(pWhere);
}

// pCampoRetorno names the selected field to answer, and it must hold a whole number because of
// Inteiro: ID or LKP_EMPRESA_ID, for instance. The inner joins require order type, CFOP, company
// and party, so a note lacking one of them is not listed; the left join keeps notes without an
// order, whose NRO_PEDIDO is null. The greatest note number comes first.
qint32 TPZ_ConsultaComum::NotaFiscal(const QString &pWhere, const QString &pCampoRetorno)
{
    return Inteiro(Executar(
        {"Consulta de Nota Fiscal",
         Linhas({"select", "  NT.ID, NT.NRO_NOTA, NT.DATA_EMISSAO, NT.TOTAL_NOTA,",
                 "  (Emp.ID) LKP_EMPRESA_ID, (Emp.FANTASIA) LKP_EMPRESA,",
                 "  (Cad.ID) LKP_CADASTRO_ID, (Cad.RAZAO_SOCIAL) LKP_CADASTRO_NOME,",
                 "  (Cfop.CFOP) LKP_CFOP, (TP.ID) LKP_TP_ID, (TP.DESCRICAO) LKP_TP_DESCRICAO,", "  (Ped.NRO_PEDIDO) NRO_PEDIDO",
                 "from NOTA_FISCAL NT", "inner join TIPO_PEDIDO Tp   on (NT.FK_TIPO_PEDIDO = TP.ID)",
                 "inner join CFOP Cfop        on (NT.FK_CFOP = Cfop.ID)", "inner join CADASTRO Emp     on (NT.FK_EMPRESA = Emp.ID)",
                 "inner join CADASTRO Cad     on (NT.FK_CADASTRO = Cad.ID)", "left join Pedido Ped        on (NT.FK_PEDIDO = Ped.ID)"}),
         pWhere, "NRO_NOTA DESC", pCampoRetorno},
        {{"Nro Nota", "NRO_NOTA", 53},
         {"Pedido", "NRO_PEDIDO", 53},
         {"Empresa", "LKP_EMPRESA", 100},
         {"Forn./Cliente", "LKP_CADASTRO_NOME", 180},
         {"Emissão", "DATA_EMISSAO", 80},
         {"Total", "TOTAL_NOTA", 53}},
        {{"Forn./Cliente", "LKP_CADASTRO_NOME", "CAD.RAZAO_SOCIAL", TpFltr_Texto},
         {"Nro Nota", "NRO_NOTA", "NT.NRO_NOTA", TpFltr_Inteiro}}));
}

}  // namespace RelatorioDinamico
