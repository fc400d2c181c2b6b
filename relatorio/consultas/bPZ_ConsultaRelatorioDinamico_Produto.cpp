/*
 * Builds the SQL of the product lookups and returns one column of the row the operator picks. A
 * lookup puts title, select, condition, order, result column and, for grouped selects, the group
 * positions in one definition, pairs it with columns and filters, and passes it to Executar;
 * Inteiro or Texto converts the value that comes back. Lookups whose columns or filters are
 * settled at run time fill a TConsultaGenerica through Preencher and call Execute themselves. The
 * stock setting read by SaldoConsultar drives both the positive-balance test and the balance
 * columns. Conditions passed in must use the table aliases of the select they join.
 */
#include "relatorio/consultas/bPZ_ConsultaRelatorioDinamico.h"

#include <memory>

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_DataBase.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "relatorio/consultas/bPZ_ConsultaComumRelatorioDinamico.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"

// The report catalogue's products: by bar code, reference, brand, supplier,
// price table and the stock of each company, with the registers around them.
// Stock is tested row by row with SP_GET_PRODUTO_SALDO.

using namespace ConsultaCatalogo;

namespace RelatorioDinamico {

namespace {

// The setting is asked for again on each call and not kept here, so within one lookup
// ApenasComEstoque and Empresas each read it for themselves.
TConsultaSaldoEstoque SaldoConsultar()
{
    return GSysCfg()->Geral()->CfgDefault()->EstoqueSaldoConsultar;
}

// True for the two modes that hide products without stock, whether or not the balance is shown.
// The modes that list all products, TCSE_TodosExibeSaldoTodas among them, give false and add no
// stock test.
bool ApenasComEstoque()
{
    const TConsultaSaldoEstoque s = SaldoConsultar();
    return s == TCSE_ApenasComEstoqueExibeSaldo || s == TCSE_ApenasComEstoqueNaoExibeSaldo;
}

// The balance test of company pEmpresa, after the member's other conditions.
QString SaldoPositivo(qint32 pEmpresa)
{
    // The text opens with "and", so it can only follow a condition that is already there; that is
    // why callers put the status test first. Company 3 gives "and ((select SALDO from
    // SP_GET_PRODUTO_SALDO(3, Pr.ID)) > 0)". A null balance is not greater than 0, so such a
    // product is left out. The select must name PRODUTO as Pr.
    return QString(CR) + QStringLiteral("and ((select SALDO from SP_GET_PRODUTO_SALDO(") + QString::number(pEmpresa) +
           QStringLiteral(", Pr.ID)) > 0)");
}

// Filtro extends the string it is given, so the work is done on a copy and the caller's pWhere
// stays as it was.
QString Juntar(const QString &pWhere, const QString &pFixo)
{
    QString f = pWhere;
    TPZ_DataBase::Filtro(f, pFixo, true);
    return f;
}

// pWhere, then pFixo after a double-spaced "and"; pFixo alone when pWhere holds only blanks.
QString AposCondicao(const QString &pWhere, const QString &pFixo)
{
    // Nothing is bracketed here: a pWhere with an "or" at its top level must bring its own
    // parentheses, or the "and" would bind only to its last term and let rows past pFixo.
    return pWhere.trimmed().isEmpty() ? pFixo : pWhere + QStringLiteral(" and  ") + pFixo;
}

// The products priced in one table, with their bar codes, supplier numbers and brand.
QString JuncoesTabelaPreco(qint32 pTabelaPrecoId)
{
    // The inner joins drop products with no bar code or no price in this table, while the left
    // joins keep those without supplier or brand. Two bar codes and three suppliers make six rows
    // of one product, so a select built on these joins has to fold them with Max and a group list.
    // Conditions and filters rely on the aliases Pr, CB, PP, PF and PM.
    return Linhas({"from PRODUTO Pr", "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = Pr.ID)",
                   QStringLiteral("inner join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID and PP.FK_TABELA_PRECO = ") +
                       QString::number(pTabelaPrecoId) + QLatin1Char(')'),
                   "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = Pr.ID)",
                   "left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = Pm.ID)"});
}

const std::initializer_list<Filtro> &FiltrosTabelaPreco()
{
    // Static, because an initializer_list only points at its elements: a local one returned from
    // here would leave the caller with a dead array. It is built at the first call, so it does not
    // depend on the order in which constants of different source files are initialised.
    static const std::initializer_list<Filtro> l = {kFiltroReferencia, kFiltroProdutoDescricao, kFiltroCodigoInterno,
                                                     kFiltroCodigoBarra, kFiltroFabricante, kFiltroMarca};
    return l;
}

// Caption, field and width, with the width repeated at the end of the constant's name. The field
// must equal a column name of the select. These are shared by several lookups, so a changed width
// shows in each of them.
const Coluna kCodigo50{"Código", "ID", 50};
const Coluna kReferencia100{"Referência", "REFERENCIA", 100};
const Coluna kDescricao410{"Descrição", "DESCRICAO", 410};
const Coluna kPreco80{"Preço", "VALOR", 80};
const Coluna kCodigoBarra100{"Código de Barra", "CODIGO_BARRA", 100};

// The lookups in this file pass only the definition, so their tables must have the columns ID and
// DESCRICAO. Registro takes the description name before the code name; both are plain strings, and
// swapping them would still compile.
Variant CodigoDescricao(const Definicao &d, const QString &pDescricao = QStringLiteral("DESCRICAO"),
                        const QString &pCodigo = QStringLiteral("ID"))
{
    return Registro(d, pDescricao, pCodigo);
}

// Max leaves one bar code per product once the caller groups by columns 1 to 4. The inner join on
// CB drops products without a bar code. The supplier join feeds no column; it is there for
// conditions on PF, such as the manufacturer number filter in Busca.
QString SelectBusca()
{
    return Linhas({"select distinct OP.ID, OP.DESCRICAO, PM.DESCRICAO MARCA, OP.REFERENCIA, Max(CB.CODIGO_BARRA) "
                   "CODIGO_BARRA",
                   "from PRODUTO OP", "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)",
                   "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = OP.ID)",
                   "left join PRODUTO_MARCA PM on (OP.FK_PRODUTO_MARCA = PM.ID)"});
}

// Shared by Busca and ProdutoRefeicao, so both selects must deliver ID, CODIGO_BARRA, REFERENCIA,
// DESCRICAO and MARCA under exactly these names.
const std::initializer_list<Coluna> &ColunasBusca()
{
    static const std::initializer_list<Coluna> l = {
        kCodigo50, {"Código de Barra", "CODIGO_BARRA", 100}, kReferencia100, {"Descrição", "DESCRICAO", 450}, {"Marca", "MARCA", 200}};
    return l;
}

// Common end of Produto, ProdutoSemStatus and, through Produto, Servico. The "2" orders by the
// second column, the description, and "1,2,3,4" groups by the columns that are not aggregated.
// pFiltro is used as it comes, so the callers settle the status test and blank conditions
// beforehand.
qint32 Busca(const QString &pFiltro, bool pFabricante)
{
    TConsultaGenerica c;
    Preencher(c, {"Consulta de Produtos", SelectBusca(), pFiltro, "2", "ID", "1,2,3,4"}, ColunasBusca(),
              {{"Referência", "REFERENCIA", "OP.REFERENCIA", TpFltr_Texto},
               {"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto},
               {"Código", "ID", "OP.ID", TpFltr_Inteiro},
               {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto}});
    // The filters are added in steps to keep their order: the manufacturer code, when asked for,
    // goes in before the brand. The list has six filters with pFabricante and five without it.
    if (pFabricante)
        AddFiltros(c, {{"Código do Fabricante", "NRO_FABRICANTE", "PF.NRO_FABRICANTE", TpFltr_Texto}});
    AddFiltros(c, {{"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto}});
    return Inteiro(c.Execute(nullptr));
}

// The bar code is left joined here, so a supplier's product without any code is still listed, with
// an empty code column. Its bar code alias is PrCb, not CB, and FiltrosFornecedor is written to
// match.
QString SelectFornecedor()
{
    return Linhas({"select Pr.ID, Pr.DESCRICAO, PM.DESCRICAO MARCA, Pr.REFERENCIA, Max(PrCb.CODIGO_BARRA) CODIGO_BARRA",
                   "from PRODUTO Pr", "left join PRODUTO_CODIGO_BARRA PrCb on (PrCb.FK_PRODUTO = Pr.ID)",
                   "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = Pr.ID)",
                   "left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = PM.ID)"});
}

// ProdutoFornecedorFiscal uses these columns with a select of its own, so a field added here must
// be added to that select as well as to SelectFornecedor.
const std::initializer_list<Coluna> &ColunasFornecedor()
{
    static const std::initializer_list<Coluna> l = {{"Código", "ID", 53},
                                                     {"Ref.", "REFERENCIA", 80},
                                                     {"Cód. Barras", "CODIGO_BARRA", 100},
                                                     {"Descrição", "DESCRICAO", 400},
                                                     {"Marca", "MARCA", 200}};
    return l;
}

// The third member of each entry is SQL over the aliases Pr, PrCb and PM, which ties this list to
// SelectFornecedor. ProdutoFornecedorFiscal joins the bar code as CB and therefore carries its own
// list.
const std::initializer_list<Filtro> &FiltrosFornecedor()
{
    static const std::initializer_list<Filtro> l = {{"Descrição", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto},
                                                     {"Cód. Barras", "CODIGO_BARRA", "PrCb.CODIGO_BARRA", TpFltr_Texto},
                                                     {"Código", "ID", "Pr.ID", TpFltr_Inteiro},
                                                     {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto},
                                                     {"Referencia", "REFERENCIA", "pr.REFERENCIA", TpFltr_Texto}};
    return l;
}

// Keeps the products of one supplier and leaves out TIPO 1, the value Servico searches for. The
// test on PF.FK_FORNECEDOR makes the left join on PF act as an inner one. Callers append further
// text starting with "and" to the result, so it must stay non-empty.
QString CondicaoFornecedor(qint32 pIDFornecedor)
{
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PF.FK_FORNECEDOR"), double(pIDFornecedor), Igual, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Pr.TIPO"), 1.0, Diferente, true);
    return f;
}

// The group list of the callers counts these columns: 1 ID, 2 DESCRICAO, 4 MARCA, 5 VALOR and 7
// REFERENCIA are plain, while 3 and 6 are Max, hence "1,2,4,5,7". A column inserted or moved here
// means changing that list in ProdutoCodigoBarra and ProdutoPreco too.
QString SelectPrecoTabela(qint32 pTabelaPrecoId)
{
    return Linhas({"select Pr.ID, Pr.DESCRICAO, Max(CB.CODIGO_BARRA) CODIGO_BARRA, PM.DESCRICAO MARCA, PP.VALOR, "
                   "Max(PF.NRO_FABRICANTE) NRO_FABRICANTE, Pr.REFERENCIA",
                   "from PRODUTO Pr", "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = Pr.ID)",
                   QStringLiteral("inner join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID and PP.FK_TABELA_PRECO = ") +
                       QString::number(pTabelaPrecoId) + QLatin1Char(')'),
                   "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = Pr.ID)",
                   "left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = PM.ID)"});
}

// The same six filters as FiltrosTabelaPreco, with the reference last instead of first.
const std::initializer_list<Filtro> &FiltrosPrecoTabela()
{
    static const std::initializer_list<Filtro> l = {kFiltroProdutoDescricao, kFiltroCodigoInterno, kFiltroCodigoBarra,
                                                     kFiltroFabricante, kFiltroMarca, kFiltroReferencia};
    return l;
}

}  // namespace

// Lists products with STATUS 0 only and offers the manufacturer code filter. Columns named in
// pWhere must fit the aliases OP, CB, PF and PM of SelectBusca.
qint32 TPZ_Consulta::Produto(const QString &pWhere)
{
    // A pWhere of blanks is turned into an empty string first, so that the status test is added to
    // a truly empty condition and not to stray spaces.
    QString f = pWhere.trimmed().isEmpty() ? QString() : pWhere;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("OP.STATUS"), 0.0, Igual, true);
    return Busca(f, true);
}

// Adds no status test, so products of any status are listed unless pWhere limits them. The
// manufacturer code filter is not offered here.
qint32 TPZ_Consulta::ProdutoSemStatus(const QString &pWhere)
{
    return Busca(pWhere.trimmed().isEmpty() ? QString() : pWhere, false);
}

// Puts TIPO = 1 ahead of pWhere and goes through Produto, which adds the STATUS 0 test and runs
// the search. For pWhere "OP.ID > 10" the condition handed on is "TIPO = 1 and OP.ID > 10".
qint32 TPZ_Consulta::Servico(const QString &pWhere)
{
    const QString lTipo = QStringLiteral("TIPO = ") + QString::number(1);
    return Produto(pWhere.isEmpty() ? lTipo : lTipo + QStringLiteral(" and ") + pWhere);
}

// Active products flagged for weighing. The bar code is left joined, so an item without a code is
// still offered, and no price is needed, unlike in ProdutoBalancaTodos. Suppliers are not joined,
// so pWhere cannot refer to PF.
qint32 TPZ_Consulta::ProdutoBalanca(const QString &pWhere)
{
    return Inteiro(Executar(
        {"Consulta de Produtos",
         Linhas({"select OP.ID, OP.DESCRICAO, PM.DESCRICAO MARCA, OP.REFERENCIA, Max(CB.CODIGO_BARRA) CODIGO_BARRA",
                 "from PRODUTO OP", "left join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)",
                 "left join PRODUTO_MARCA PM on (OP.FK_PRODUTO_MARCA = PM.ID)"}),
         Juntar(pWhere, QStringLiteral("UTILIZA_BALANCA_PESO='S' and OP.STATUS = 0")), "2", "ID", "1,2,3,4"},
        {kCodigo50, {"Ref.", "REFERENCIA", 80}, kCodigoBarra100, {"Descrição", "DESCRICAO", 450}, {"Marca", "MARCA", 200}},
        {{"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto},
         {"Código", "ID", "OP.ID", TpFltr_Inteiro},
         {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto},
         {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto},
         {"Referencia", "REFERENCIA", "Op.REFERENCIA", TpFltr_Texto}}));
}

// Shows one manufacturer number per product: with numbers A1 and B7 from two suppliers, Max shows
// B7. Both aggregates stand last, at positions 5 and 6, so the group list is simply 1 to 4. The
// supplier alias is PrF here, so a condition written for PF does not fit this select.
qint32 TPZ_Consulta::ProdutoNroFabricante(const QString &pWhere)
{
    QString f = pWhere;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("OP.STATUS"), 0.0, Igual, true);
    return Inteiro(Executar(
        {"Consulta de Produtos",
         Linhas({"select OP.ID, OP.DESCRICAO, OP.REFERENCIA, PM.DESCRICAO MARCA, Max(CB.CODIGO_BARRA) CODIGO_BARRA, "
                 "Max(PrF.NRO_FABRICANTE) NRO_FABRICANTE",
                 "from PRODUTO OP", "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)",
                 "left join PRODUTO_FORNECEDOR PrF on (OP.ID = PrF.FK_PRODUTO)",
                 "left join PRODUTO_MARCA PM on (OP.FK_PRODUTO_MARCA = PM.ID)"}),
         f, "2", "ID", "1,2,3,4"},
        {kCodigo50, kCodigoBarra100, {"Ref.", "REFERENCIA", 80}, {"Descrição", "DESCRICAO", 450},
         {"Nro. Fabricante", "NRO_FABRICANTE", 100}, {"Marca", "MARCA", 200}},
        {{"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto},
         {"Código", "ID", "OP.ID", TpFltr_Inteiro},
         {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto},
         {"Nro. Fabricante", "NRO_FABRICANTE", "PrF.NRO_FABRICANTE", TpFltr_Texto},
         {"Referencia", "REFERENCIA", "Op.REFERENCIA", TpFltr_Texto},
         {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto}}));
}

// The status test can be appended with a bare "and" because CondicaoFornecedor already supplies
// the supplier and type tests. Grouping by columns 1 to 4 brings a product with several bar codes
// down to one row.
qint32 TPZ_Consulta::ProdutoFornecedor(qint32 pIDFornecedor)
{
    return Inteiro(Executar({"Consulta de Produtos", SelectFornecedor(),
                             CondicaoFornecedor(pIDFornecedor) + QStringLiteral(" and  (Pr.STATUS = 0)"), "Pr.DESCRICAO",
                             "ID", "1,2,3,4"},
                            ColunasFornecedor(), FiltrosFornecedor()));
}

// The balance is named SALDO, the name the "Estoque" column reads.
QString TPZ_Consulta::ProdutoFornecedorEstoqueMinimo(qint32 pIDFornecedor, qint32 pIDEmpresa)
{
    // Only type and status go into the condition; the supplier, the company and the minimum stock
    // are tested in the inner joins below, so a product without a PRODUTO_ESTOQUE row for the
    // company is not listed.
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PR.TIPO"), 1.0, Diferente, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PR.STATUS"), 0.0, Igual, true);
    const QString e = QString::number(pIDEmpresa);
    // The same subquery serves twice, as the displayed balance and in the join test against the
    // minimum, so the two cannot drift apart. The test is "<=": with a minimum of 10, a balance of
    // 10 is listed and one of 11 is not.
    const QString lSaldo = QStringLiteral("(select SALDO from SP_GET_PRODUTO_SALDO(") + e + QStringLiteral(", PR.ID))");
    return Texto(Executar(
        {"Consulta de Produtos (Somente Produtos que Possuem Codigo de Barras)",
         Linhas({QStringLiteral("select PR.ID, PR.DESCRICAO, PE.ESTOQUE_MINIMO, ") + lSaldo +
                     QStringLiteral(" SALDO, MAX(PRCB.CODIGO_BARRA) CODIGO_BARRA"),
                 "from PRODUTO PR", "inner join PRODUTO_CODIGO_BARRA PRCB on (PR.ID = PRCB.FK_PRODUTO)",
                 QStringLiteral("inner join PRODUTO_FORNECEDOR PF on (PR.ID = PF.FK_PRODUTO) and (PF.FK_FORNECEDOR = ") +
                     QString::number(pIDFornecedor) + QLatin1Char(')'),
                 QStringLiteral("inner join PRODUTO_ESTOQUE PE on (PR.ID = PE.FK_PRODUTO) and (PE.FK_EMPRESA = ") + e +
                     QStringLiteral(") and (") + lSaldo + QStringLiteral(" <= PE.ESTOQUE_MINIMO)")}),
         f, "PR.ID", "CODIGO_BARRA", "1, 2, 3"},
        {{"Código", "ID", 80}, {"Cód. Barras", "CODIGO_BARRA", 90}, {"Descrição", "DESCRICAO", 600},
         {"Estoque", "SALDO", 80}, {"Estoque Mínimo", "ESTOQUE_MINIMO", 80}},
        {{"Descrição", "DESCRICAO", "PR.DESCRICAO", TpFltr_Texto},
         {"Cód. Barras", "CODIGO_BARRA", "PRCB.CODIGO_BARRA", TpFltr_Texto},
         {"Código", "ID", "PR.ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::ProdutoFornecedorFiscal(qint32 pIDFornecedor, qint32 pIDEmpresa)
{
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PF.FK_FORNECEDOR"), double(pIDFornecedor), Igual, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PR.TIPO"), 1.0, Diferente, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("CF.FK_CADASTRO"), double(pIDEmpresa), Igual, true);
    // Appended as plain text with a leading "AND", which is valid only because the three tests
    // above are already in f. Keep it after them.
    f += QStringLiteral(" AND (PR.STATUS = ") + QString::number(0) + QLatin1Char(')');
    return Inteiro(Executar(
        {"Consulta de Produtos",
         Linhas({"select PR.ID, PR.REFERENCIA, PR.DESCRICAO, PM.DESCRICAO MARCA, MAX(CB.CODIGO_BARRA) CODIGO_BARRA",
                 "from PRODUTO PR", "left join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = PR.ID)",
                 "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = PR.ID)",
                 "left join PRODUTO_MARCA PM on (PR.FK_PRODUTO_MARCA = PM.ID)",
                 "left join PRODUTO_FISCAL FI on (FI.FK_PRODUTO = PR.ID)",
                 "left join PRODUTO_FISCAL_GRUPO PG on (FI.FK_PRODUTO_FISCAL_GRUPO = PG.ID)",
                 "left join CADASTRO_FISCAL CF on (CF.FK_PRODUTO_FISCAL_GRUPO = PG.ID)"}),
         f, "PR.DESCRICAO", "ID", "1, 2, 3, 4"},
        ColunasFornecedor(),
        {{"Descrição", "DESCRICAO", "PR.DESCRICAO", TpFltr_Texto},
         {"Cód. Barras", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto},
         {"Código", "ID", "PR.ID", TpFltr_Inteiro},
         {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto},
         {"Referencia", "REFERENCIA", "PR.REFERENCIA", TpFltr_Texto}}));
}

// Returns the bar code of the chosen row, which is the highest one among the rows the condition
// lets through. A product with several codes thus appears once; ProdutoCodigoBarraTodos lists each
// code. pEmpresaSaldo matters only when the setting hides products without stock.
QString TPZ_Consulta::ProdutoCodigoBarra(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo)
{
    // The status test has to come first, because the text of SaldoPositivo starts with "and".
    QString lFixo = QStringLiteral("(PR.STATUS = 0)");
    if (ApenasComEstoque())
        lFixo += SaldoPositivo(pEmpresaSaldo);
    return Texto(Executar({"Consulta de produtos", SelectPrecoTabela(pTabelaPrecoId), Juntar(pWhere, lFixo),
                           "Pr.DESCRICAO,PP.VALOR", "CODIGO_BARRA", "1,2,4,5,7"},
                          {kColunaProdutoId, kReferencia100, kCodigoBarra100, kColunaFabricante, kDescricao410, kPreco80,
                           kColunaMarca},
                          FiltrosPrecoTabela()));
}

// Same select and filters as ProdutoCodigoBarra, but the result is the product ID as text. The
// stock setting is not consulted, so products without balance are offered in every mode.
QString TPZ_Consulta::ProdutoPreco(qint32 pTabelaPrecoId, const QString &pWhere)
{
    return Texto(Executar({"Consulta de produtos", SelectPrecoTabela(pTabelaPrecoId),
                           Juntar(pWhere, QStringLiteral("Pr.STATUS = 0")), "Pr.DESCRICAO,PP.VALOR", "ID", "1,2,4,5,7"},
                          {kColunaProdutoId, kReferencia100, kCodigoBarra100, kColunaFabricante, kDescricao410,
                           kColunaMarca, kPreco80},
                          FiltrosPrecoTabela()));
}

// Unlike in the other lookups here, pWhere follows the supplier condition after just a space, so
// it must begin with its own "and", for example "and Pr.REFERENCIA = 'X'". The status test is
// added after it.
QString TPZ_Consulta::ProdutoCodigoBarraporFornecedor(qint32 pIDFornecedor, const QString &pWhere)
{
    QString f = CondicaoFornecedor(pIDFornecedor);
    if (!pWhere.isEmpty())
        f += QLatin1Char(' ') + pWhere;
    return Texto(Executar({"Consulta de Produtos", SelectFornecedor(), f + QStringLiteral(" and  (Pr.STATUS = 0)"),
                           "Pr.DESCRICAO", "CODIGO_BARRA", "1,2,3,4"},
                          ColunasFornecedor(), FiltrosFornecedor()));
}

QString TPZ_Consulta::ProdutoCodigoBarraSemPreco(const QString &pWhere)
{
    // The same lookup as the program's.
    return ::TPZ_Consulta::ProdutoCodigoBarraSemPreco(pWhere);
}

// Returns the unit's ID, whereas ProdutoUnidadeSigla runs the same select and returns SIGLA as
// text. The columns and filters are written out in both, so a change to one usually belongs in the
// other.
qint32 TPZ_Consulta::ProdutoUnidade()
{
    return Inteiro(Executar({"Consulta de Unidades", "select PrUn.* from PRODUTO_UNIDADE PrUn", QString(), "PrUn.DESCRICAO",
                             "ID"},
                            {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Sigla", "SIGLA", 90}},
                            {{"Descrição", "DESCRICAO", "PrUn.DESCRICAO", TpFltr_Texto},
                             {"Código", "ID", "PrUn.ID", TpFltr_Inteiro},
                             {"Sigla", "SIGLA", "PrUn.SIGLA", TpFltr_Texto}}));
}

QString TPZ_Consulta::ProdutoUnidadeSigla()
{
    return Texto(Executar({"Consulta de Unidades", "select PrUn.* from PRODUTO_UNIDADE PrUn", QString(), "PrUn.DESCRICAO",
                           "SIGLA"},
                          {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Sigla", "SIGLA", 90}},
                          {{"Descrição", "DESCRICAO", "PrUn.DESCRICAO", TpFltr_Texto},
                           {"Código", "ID", "PrUn.ID", TpFltr_Inteiro},
                           {"Sigla", "SIGLA", "PrUn.SIGLA", TpFltr_Texto}}));
}

// Runs no query and always throws, so a caller gets an exception and never an ID.
qint32 TPZ_Consulta::PrincipioAtivo()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Consulta descontinuada!"));
}

qint32 TPZ_Consulta::ProdutoMarca(const QString &pTitulo)
{
    return Inteiro(CodigoDescricao({TituloOu(pTitulo, QStringLiteral("Consulta de Marcas")), "select * from PRODUTO_MARCA",
                                    QString(), "ID", "ID"}));
}

qint32 TPZ_Consulta::ProdutoCor(const QString &pTitulo, const QString &pWhere)
{
    // The leading :: picks the program-wide class. Without it the name would mean the class in
    // this namespace and the method would call itself without end. The same holds for the other
    // methods that forward to ::TPZ_Consulta.
    return ::TPZ_Consulta::ProdutoCor(pTitulo, pWhere);
}

qint32 TPZ_Consulta::Especificacoes(const QString &pTitulo, const QString &pWhere)
{
    return ::TPZ_Consulta::Especificacoes(pTitulo, pWhere);
}

// The text column of this table is TAMANHO, not DESCRICAO, so the default column names of
// CodigoDescricao would not fit and the columns and filters are given here.
qint32 TPZ_Consulta::ProdutoTamanho(const QString &pTitulo)
{
    return Inteiro(Executar({TituloOu(pTitulo, QStringLiteral("Consulta de Tamanhos")), "select * from PRODUTO_TAMANHO",
                             QString(), "ID", "ID"},
                            {{"ID", "ID", 53}, {"DESCRICAO", "TAMANHO", 260}},
                            {{"Descrição", "TAMANHO", "TAMANHO", TpFltr_Texto}, {"Código", "ID", "ID", TpFltr_Inteiro}}));
}

qint32 TPZ_Consulta::Setor()
{
    return ::TPZ_Consulta::Setor();
}

namespace {

// pChave names the column returned from the chosen row, ID or SIGLA; the select and the ordering
// by SIGLA are the same for both.
QString Setores(const QString &pChave)
{
    return TextoOuZero(Executar({"Consulta de Setor", "select PrSt.* from PRODUTO_SETOR PrSt", QString(), "PrSt.SIGLA", pChave},
                                {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Sigla", "SIGLA", 90}},
                                {{"Descrição", "DESCRICAO", "PrSt.DESCRICAO", TpFltr_Texto},
                                 {"Código", "ID", "PrSt.ID", TpFltr_Inteiro},
                                 {"Sigla", "SIGLA", "PrSt.SIGLA", TpFltr_Texto}}));
}

}  // namespace

// "0" also when the operator leaves without a choice.
QString TPZ_Consulta::ProdutoSetor()
{
    const QString r = Setores(QStringLiteral("ID"));
    return r.isEmpty() ? QStringLiteral("0") : r;
}

QString TPZ_Consulta::ProdutoSetorSigla()
{
    // "0" stands for no choice here too, although the result is a text code, so callers must
    // compare with "0" and not test for an empty string.
    const QString r = Setores(QStringLiteral("SIGLA"));
    return r.isEmpty() ? QStringLiteral("0") : r;
}

// Group and subgroup both have an ID, so the select renames them to GrupoID and SubGrupoID, and
// the latter is returned. The inner join leaves out a subgroup without a group. pWhere is passed
// on unchanged and must use the aliases Gr and SbGr.
qint32 TPZ_Consulta::ProdutoSubgrupo(const QString &pWhere)
{
    return Inteiro(Executar(
        {"Consulta de SubGrupo",
         Linhas({"select (Gr.ID) GrupoID, (Gr.DESCRICAO) GrupoDescricao, (SbGr.ID) SubGrupoID, SbGr.DESCRICAO",
                 "from PRODUTO_SUBGRUPO SbGr", "inner join PRODUTO_GRUPO Gr on (Gr.ID = SbGr.FK_PRODUTO_GRUPO)"}),
         pWhere, "Gr.DESCRICAO, SBGr.DESCRICAO", "SubGrupoID"},
        {{"Código Grupo", "GrupoID", 100}, {"Grupo", "GrupoDescricao", 200}, {"Código SubGrupo", "SubGrupoID", 100},
         {"SubGrupo", "DESCRICAO", 200}},
        {{"Código  Grupo", "GrupoID", "Gr.ID", TpFltr_Inteiro},
         {"Grupo", "DESCRICAO", "Gr.DESCRICAO", TpFltr_Texto},
         {"Código  SubGrupo", "SubGrupoID", "SbGr.ID", TpFltr_Inteiro},
         {"SubGrupo", "GrupoDescricao", "SBGr.DESCRICAO", TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoGrade(const QString &pWhere)
{
    return Inteiro(CodigoDescricao({"Consulta Grade de Produtos", "select * from produto_grade", pWhere, "ID", "ID"}));
}

qint32 TPZ_Consulta::ProdutoGrupo()
{
    return Inteiro(CodigoDescricao({"Consulta de Grupo", "select * from PRODUTO_GRUPO", QString(), "ID", "ID"}));
}

// Active products of TIPO 15. Nothing is aggregated, so grouping by all three columns works only
// as a distinct.
qint32 TPZ_Consulta::ProdutoIngrediente(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Ingredientes", "select OP.ID, OP.DESCRICAO, OP.REFERENCIA from PRODUTO OP",
                             Juntar(pWhere, QStringLiteral("OP.STATUS = 0 and OP.TIPO = ") + QString::number(15)), "2",
                             "ID", "1,2,3"},
                            {kCodigo50, kReferencia100, {"Descrição", "DESCRICAO", 450}},
                            {{"Código", "ID", "OP.ID", TpFltr_Inteiro},
                             {"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto},
                             {"Referência", "REFERENCIA", "OP.REFERENCIA", TpFltr_Texto}}));
}

// ---- Price tables, grade, stock per company and the product registers --------

QString TPZ_Consulta::ProdutoReferenciaSemPreco(const QString &pWhere)
{
    // This method, the two bar code lookups after it and ProdutoFiscalGrupo only forward to
    // TPZ_ConsultaComum, so their SQL has to be changed there.
    return TPZ_ConsultaComum::ProdutoReferenciaSemPreco(pWhere);
}

QString TPZ_Consulta::ProdutoCodigoBarraSemPrecoPorFornecedor(const QString &pWhere)
{
    return TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoPorFornecedor(pWhere);
}

QString TPZ_Consulta::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(const QString &pWhere)
{
    return TPZ_ConsultaComum::ProdutoCodigoBarraSemPrecoMenorCodigoBarra(pWhere);
}

qint32 TPZ_Consulta::ProdutoFiscalGrupo()
{
    return TPZ_ConsultaComum::ProdutoFiscalGrupo();
}

namespace {

// The lookups using this condition return REFERENCIA, so a row without one would give the caller
// nothing to work with. The column has no alias, so joining another table that also has a column
// of this name would make it ambiguous.
const QString kReferencia = QStringLiteral("referencia IS NOT NULL AND referencia <> ''");

// Returns the condition without the word "where", because ProdutoReferencia passes it in a
// definition while ProdutoReferenciaComGrade writes "where" before it in its inner select. It
// always holds at least the reference and status tests, so that "where" is never left bare.
QString CondicaoReferencia(const QString &pWhere, qint32 pEmpresaSaldo)
{
    QString lFixo = kReferencia + QStringLiteral(" AND Pr.STATUS = 0");
    if (ApenasComEstoque())
        lFixo += SaldoPositivo(pEmpresaSaldo);
    return pWhere.trimmed().isEmpty() ? lFixo : pWhere + QStringLiteral(" and ") + lFixo;
}

// The five plain columns come first and the two Max columns last, so "1,2,3,4,5" is the group list
// both in ProdutoReferencia and inside the union of ProdutoReferenciaComGrade.
QString SelectReferencia(qint32 pTabelaPrecoId)
{
    return Linhas({"select Pr.ID, Pr.REFERENCIA, Pr.DESCRICAO, PP.VALOR, PM.DESCRICAO MARCA, Max(PF.NRO_FABRICANTE) "
                   "NRO_FABRICANTE, Max(CB.CODIGO_BARRA) CODIGO_BARRA",
                   JuncoesTabelaPreco(pTabelaPrecoId)});
}

// ID is selected but not displayed, since these lookups return the reference.
const std::initializer_list<Coluna> &ColunasReferencia()
{
    static const std::initializer_list<Coluna> l = {kReferencia100, kCodigoBarra100, kColunaFabricante, kDescricao410,
                                                     kPreco80, kColunaMarca};
    return l;
}

}  // namespace

QString TPZ_Consulta::ProdutoReferencia(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo)
{
    return Texto(Executar({"Consulta de produtos", SelectReferencia(pTabelaPrecoId), CondicaoReferencia(pWhere, pEmpresaSaldo),
                           "Pr.DESCRICAO,PP.VALOR", "REFERENCIA", "1,2,3,4,5"},
                          ColunasReferencia(),
                          {{"Descrição", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto},
                           {"Referencia", "REFERENCIA", "PR.REFERENCIA", TpFltr_Texto},
                           {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto},
                           kFiltroFabricante,
                           kFiltroMarca}));
}

// Puts products and product grades in one list. pWhere and the stock test act on the product half
// only; the grade half has its own tests for status, reference and price table, so grades appear
// whatever their balance.
QString TPZ_Consulta::ProdutoReferenciaComGrade(qint32 pTabelaPrecoId, const QString &pWhere, qint32 pEmpresaSaldo)
{
    // The halves of a union must agree in number, order and type of columns, so both give the same
    // seven. Grades have no bar code here: a null is cast to varchar(60) to give the column a type
    // and wrapped in Max so that it can stay out of the group list. Each half does its own
    // grouping, and the outer select needs none.
    const QString S = Linhas({"select id, referencia, descricao, valor, marca, NRO_FABRICANTE, CODIGO_BARRA from (",
                              SelectReferencia(pTabelaPrecoId),
                              QStringLiteral("where ") + CondicaoReferencia(pWhere, pEmpresaSaldo), "Group by 1,2,3,4,5",
                              "union",
                              "select distinct PG.id, PG.REFERENCIA, PG.DESCRICAO, PP.VALOR, PM.DESCRICAO MARCA, "
                              "Max(PF.NRO_FABRICANTE) NRO_FABRICANTE, max(cast(Null as varchar(60))) CODIGO_BARRA",
                              "from produto_grade pg", "inner join PRODUTO_GRADE_VALOR pp on (PP.FK_PRODUTO_GRADE = Pg.ID)",
                              "left join PRODUTO_GRADE_FORNECEDOR PF on (PF.FK_PRODUTO_GRADE = Pg.ID)",
                              "left join PRODUTO_MARCA PM on (Pg.FK_PRODUTO_MARCA = Pm.ID)",
                              QStringLiteral("where (Pg.STATUS =0) and referencia IS NOT NULL AND referencia <> '' and "
                                             "(PP.FK_TABELA_PRECO = ") +
                                  QString::number(pTabelaPrecoId) + QLatin1Char(')'),
                              "Group by 1,2,3,4,5)"});
    // Order "3,4" counts the outer columns, that is descricao and valor. The filters use bare
    // column names because the aliases Pr, PM and PF do not exist outside the derived table.
    return Texto(Executar({"Consulta de produtos e Grade de produtos", S, QString(), "3,4", "REFERENCIA"},
                          ColunasReferencia(),
                          {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto},
                           {"Referencia", "REFERENCIA", "REFERENCIA", TpFltr_Texto},
                           {"Código de Barra", "CODIGO_BARRA", "CODIGO_BARRA", TpFltr_Texto},
                           {"Nro. Fabricante", "NRO_FABRICANTE", "NRO_FABRICANTE", TpFltr_Texto},
                           {"Marca", "MARCA", "MARCA", TpFltr_Texto}}));
}

// The bar code is taken as it is, without Max, and its position 3 is in the group list, so a
// product with three codes gives three rows and the exact code chosen is returned. Only column 7,
// the manufacturer number, is aggregated.
QString TPZ_Consulta::ProdutoCodigoBarraTodos(qint32 pTabelaPrecoId, const QString &pWhere)
{
    return Texto(Executar(
        {"Consulta de produtos (retorna todos os codigos de barra)",
         Linhas({"select Pr.ID, Pr.DESCRICAO, CB.CODIGO_BARRA, PM.DESCRICAO MARCA, PP.VALOR, Pr.REFERENCIA, "
                 "Max(PF.NRO_FABRICANTE) NRO_FABRICANTE",
                 JuncoesTabelaPreco(pTabelaPrecoId)}),
         AposCondicao(pWhere, QStringLiteral("Pr.STATUS = 0")), "Pr.DESCRICAO,PP.VALOR", "CODIGO_BARRA", "1,2,4,3,5,6"},
        {kColunaProdutoId, kCodigoBarra100, kReferencia100, kColunaFabricante, kDescricao410, kPreco80, kColunaMarca},
        FiltrosTabelaPreco()));
}

// Returns the description text and not a key, so two products with the same description give the
// caller the same result. Positions 4 and 7 are Max columns and are missing from the group list
// for that reason.
QString TPZ_Consulta::ProdutoDescricao(qint32 pTabelaPrecoId, const QString &pWhere)
{
    return Texto(Executar(
        {"Consulta de produtos",
         Linhas({"select Pr.ID, Pr.DESCRICAO, Pr.REFERENCIA, Max(CB.CODIGO_BARRA) CODIGO_BARRA, PM.DESCRICAO MARCA, "
                 "PP.VALOR, Max(PF.NRO_FABRICANTE) NRO_FABRICANTE",
                 JuncoesTabelaPreco(pTabelaPrecoId)}),
         AposCondicao(pWhere, QStringLiteral("Pr.STATUS = 0")), "Pr.DESCRICAO,PP.VALOR", "DESCRICAO", "1,2,3,5,6"},
        {kColunaProdutoId, kCodigoBarra100, kColunaFabricante, kReferencia100, kDescricao410, kPreco80, kColunaMarca},
        FiltrosTabelaPreco()));
}

// Writes its joins out instead of using JuncoesTabelaPreco, whose inner join would drop products
// without a bar code. Only products priced in the given table appear. With no CB alias in the
// select, pWhere cannot test bar codes. The ID is returned as text.
QString TPZ_Consulta::ProdutoBalancaTodos(qint32 pTabelaPrecoId, const QString &pWhere)
{
    const QString lFixo = QStringLiteral("Pr.STATUS = 0 and Pr.UTILIZA_BALANCA_PESO = 'S' ");
    return Texto(Executar(
        {"Consulta de Produtos (Apenas produtos que utilizam a Balança)",
         Linhas({"select Pr.ID, Pr.DESCRICAO, PU.DESCRICAO UNIDADE, PM.DESCRICAO MARCA, PP.VALOR, Pr.REFERENCIA, "
                 "Max(PF.NRO_FABRICANTE) NRO_FABRICANTE",
                 "from PRODUTO Pr",
                 QStringLiteral("inner join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID and PP.FK_TABELA_PRECO = ") +
                     QString::number(pTabelaPrecoId) + QLatin1Char(')'),
                 "left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = Pr.ID)",
                 "left join PRODUTO_MARCA PM on (Pr.FK_PRODUTO_MARCA = Pm.ID)",
                 "left join PRODUTO_UNIDADE PU on (Pr.FK_PRODUTO_UNIDADE = PU.ID)"}),
         AposCondicao(pWhere, lFixo), "Pr.DESCRICAO,PP.VALOR", "ID",
         "1,2,3,4,5,6"},
        {{"ID", "ID", 30}, {"Unidade", "UNIDADE", 70}, kColunaFabricante, kReferencia100, kDescricao410, kPreco80,
         kColunaMarca},
        {kFiltroReferencia, kFiltroProdutoDescricao, kFiltroCodigoInterno,
         {"Unidade", "UNIDADE", "PU.DESCRICAO", TpFltr_Texto}, kFiltroFabricante, kFiltroMarca}));
}

namespace {

// Id forms the column name SaldoEmpresa followed by the number, and Fantasia becomes that column's
// caption.
struct TEmpresaSaldo {
    qint32 Id;
    QString Fantasia;
};

// The companies whose balances get a column: none in modes 1 and 3; the one
// given in modes 0 and 2 when it is not 0; every active company otherwise.
QList<TEmpresaSaldo> Empresas(qint32 pEmpresaSaldo)
{
    const TConsultaSaldoEstoque s = SaldoConsultar();
    QList<TEmpresaSaldo> r;
    if (s == TCSE_TodosNaoExibeSaldo || s == TCSE_ApenasComEstoqueNaoExibeSaldo)
        return r;
    // The transaction is declared before the query, so the query, which holds a bare pointer to
    // it, is destroyed first. Keep that order. The modes without balances have already returned,
    // so they open no transaction.
    std::unique_ptr<TAbsTransaction> t(new TAbsTransaction(TBaseDadosPadrao::BD()));
    TAbsQuery q(t.get());
    t->StartTransaction();
    try {
        QString lSQL = QStringLiteral("select ID, Fantasia from cadastro") + CR +
                       QStringLiteral(" where (chk_empresa = 'S') ") + CR + QStringLiteral("   and (status =") +
                       QString::number(1) + QLatin1Char(')');
        // The company filter is skipped in TCSE_TodosExibeSaldoTodas even when a company is given,
        // which yields a column for each active company. In the other modes that get here, an
        // inactive company gives an empty list and so no balance column.
        if (pEmpresaSaldo != 0 && s != TCSE_TodosExibeSaldoTodas)
            lSQL += QString(CR) + QStringLiteral("  and (id = ") + QString::number(pEmpresaSaldo) + QLatin1Char(')');
        q.SQL().SetText(lSQL);
        q.Open();
        for (; !q.Eof(); q.Next())
            r.append({q.FieldByName(QStringLiteral("ID")).AsInteger(), q.FieldByName(QStringLiteral("FANTASIA")).AsString()});
        q.Close();
        t->Commit();
    } catch (...) {
        // Undoes the transaction and passes the original exception on, so a failed read reaches
        // the caller as an error and not as an empty list of companies.
        t->Rollback();
        throw;
    }
    return r;
}

// The three texts are the balance columns for three places: the product select, the grade half of
// a union and the outer select around it. They are filled in one loop so that they hold the same
// companies in the same order, as the union needs.
struct Saldos {
    QList<TEmpresaSaldo> Empresas;
    QString Itens, ItensGrade, Externos;
};

Saldos SaldosEmpresas(qint32 pEmpresaSaldo)
{
    Saldos r;
    r.Empresas = Empresas(pEmpresaSaldo);
    for (const TEmpresaSaldo &e : r.Empresas) {
        const QString n = QString::number(e.Id);
        // Each piece starts with its own comma, so with no companies the texts are empty and the
        // select stays valid. For companies 1 and 4, ItensGrade is ",(0) SaldoEmpresa1,(0)
        // SaldoEmpresa4" and Externos is ",SaldoEmpresa1,SaldoEmpresa4"; grades therefore show a
        // balance of 0.
        r.Itens += QString(CR) + QStringLiteral(",(select SALDO from SP_GET_PRODUTO_SALDO(") + n +
                   QStringLiteral(" , Pr.ID)) SaldoEmpresa") + n;
        r.ItensGrade += QStringLiteral(",(0) SaldoEmpresa") + n;
        r.Externos += QStringLiteral(",SaldoEmpresa") + n;
    }
    return r;
}

// Adds the columns straight to the lookup, as their number and captions depend on the companies
// found; the callers then give Preencher an empty column list. The same Saldos must go to
// SelectEstoque, otherwise a column would name a field the select lacks.
void ColunasEstoque(TConsultaGenerica &c, const Saldos &s)
{
    for (const Coluna &k : {Coluna{"ID", "ID", 30}, kReferencia100, kCodigoBarra100, kDescricao410,
                            Coluna{"Valor Venda", "VALOR_VENDA", 100}})
        c.AddColuna(k.Caption, k.Field, k.Width);
    for (const TEmpresaSaldo &e : s.Empresas)
        c.AddColuna(e.Fantasia, QStringLiteral("SaldoEmpresa") + QString::number(e.Id), 100);
}

// Same shape as CondicaoReferencia, with the fixed part supplied by the caller. pFixo must not be
// empty, because the stock test is appended to it with a leading "and".
QString CondicaoEstoque(const QString &pWhere, const QString &pFixo, qint32 pEmpresaSaldo)
{
    QString lFixo = pFixo;
    if (ApenasComEstoque())
        lFixo += SaldoPositivo(pEmpresaSaldo);
    return pWhere.trimmed().isEmpty() ? lFixo : pWhere + QStringLiteral(" and ") + lFixo;
}

// Reduces the bar codes to one row per product before joining; "group by 2" is fk_produto. The
// stock selects thus need no grouping of their own. Being an inner join, it drops products without
// a code. Conditions on the code must use ProdCB, since CB is not visible outside.
const QString kProdCB = QStringLiteral("  inner join (Select Max(CB.codigo_barra) codigo_barra, CB.fk_produto from "
                                       "PRODUTO_CODIGO_BARRA CB group by 2) ProdCB on (ProdCB.fk_produto = pr.ID)");

// pPreco must be a join that defines the alias PP, because VALOR_VENDA reads pp.valor. The five
// fixed columns come first and the balances after them, the order that the grade union repeats. A
// supplier join brings one row per supplier, which pDistinto folds when the rows are otherwise
// equal.
QString SelectEstoque(const Saldos &s, bool pDistinto, const QString &pPreco, bool pFornecedor)
{
    return Linhas({pDistinto ? QStringLiteral(" select distinct pr.id ID") : QStringLiteral(" select pr.id ID"),
                   ",Pr.referencia REFERENCIA", ",ProdCb.codigo_barra CODIGO_BARRA", ",pr.descricao DESCRICAO",
                   QStringLiteral(",pp.valor VALOR_VENDA") + s.Itens, "  from produto pr", kProdCB,
                   pFornecedor ? QStringLiteral("  left join PRODUTO_FORNECEDOR PF on (PF.FK_PRODUTO = Pr.ID)") : QString(),
                   pPreco});
}

// With pDerivada the filters use bare names, because a select wrapped in a derived table hides the
// aliases Pr and ProdCb from the outer condition.
void FiltrosEstoque(TConsultaGenerica &c, bool pDerivada)
{
    AddFiltros(c, {{"ID", "ID", pDerivada ? "ID" : "Pr.ID", TpFltr_Texto},
                   {"Referência", "REFERENCIA", pDerivada ? "REFERENCIA" : "Pr.REFERENCIA", TpFltr_Texto},
                   {"Descrição", "DESCRICAO", pDerivada ? "DESCRICAO" : "Pr.DESCRICAO", TpFltr_Texto},
                   {"Código de Barra", "CODIGO_BARRA", pDerivada ? "CODIGO_BARRA" : "ProdCb.CODIGO_BARRA", TpFltr_Texto}});
}

}  // namespace

QString TPZ_Consulta::ProdutoEmpresaEstoque(const QString &pWhere, qint32 pEmpresaSaldo, qint32 pTabelaPrecoID)
{
    const Saldos s = SaldosEmpresas(pEmpresaSaldo);
    TConsultaGenerica c;
    ColunasEstoque(c, s);
    // The price table is tested in the join and not in the condition, so a product without a price
    // there stays in the list with an empty sale value. With pTabelaPrecoID 0 the prices of all
    // tables are joined: a product with three different prices gives three rows, as distinct folds
    // only equal ones.
    const QString lPreco = QStringLiteral("  left join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID") +
                           (pTabelaPrecoID != 0 ? QStringLiteral(" and PP.FK_TABELA_PRECO = ") + QString::number(pTabelaPrecoID)
                                                : QString()) +
                           QLatin1Char(')');
    Preencher(c, {"Consulta de Produtos com Saldo de Estoque", SelectEstoque(s, true, lPreco, true),
                  CondicaoEstoque(pWhere, QStringLiteral("(PR.STATUS = 0)"), pEmpresaSaldo), "Pr.DESCRICAO", "CODIGO_BARRA"},
              {});
    FiltrosEstoque(c, false);
    return Texto(c.Execute(nullptr));
}

// The supplier join is added only when pWhere contains "PF.FK_FORNECEDOR" in exactly that spelling
// and case. This select has no distinct, so joining suppliers regardless would repeat a product
// for each one. Prices of all tables are joined unless pWhere limits PP.FK_TABELA_PRECO.
QString TPZ_Consulta::ProdutoEmpresaEstoquePorReferencia(const QString &pWhere, qint32 pEmpresaSaldo)
{
    const Saldos s = SaldosEmpresas(pEmpresaSaldo);
    TConsultaGenerica c;
    ColunasEstoque(c, s);
    Preencher(c,
              {"Consulta de Produtos com Saldo de Estoque",
               SelectEstoque(s, false, QStringLiteral("  left join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID)"),
                             pWhere.contains(QStringLiteral("PF.FK_FORNECEDOR"))),
               CondicaoEstoque(pWhere, kReferencia + QStringLiteral(" AND PR.STATUS =0"), pEmpresaSaldo), "Pr.DESCRICAO",
               "REFERENCIA"},
              {});
    FiltrosEstoque(c, false);
    return Texto(c.Execute(nullptr));
}

// Extends the reference lookup with the product grades. pWhere as a whole applies to the product
// half; only its price table test is carried over to the grade half.
QString TPZ_Consulta::ProdutoEmpresaEstoquePorReferenciaComGrade(const QString &pWhere, qint32 pEmpresaSaldo)
{
    const Saldos s = SaldosEmpresas(pEmpresaSaldo);
    const bool lFornecedor = pWhere.contains(QStringLiteral("PF.FK_FORNECEDOR"));
    QString lTabela;
    if (pWhere.contains(QStringLiteral("(PP.FK_TABELA_PRECO ="))) {
        // The matched text is 21 characters long, so 35 leave 14 for the number and its bracket;
        // even a ten-digit id ends at 33. From "(PP.FK_TABELA_PRECO = 3) and ..." the cut up to
        // the first ")" gives " and (PP.FK_TABELA_PRECO = 3)". It fits the grade half because PP
        // is the alias of PRODUTO_GRADE_VALOR there. With no bracket within the 35 characters,
        // grades are listed with the prices of all tables.
        QString lCopia = pWhere.mid(pWhere.toUpper().indexOf(QStringLiteral("(PP.FK_TABELA_PRECO =")), 35);
        const int f = lCopia.indexOf(QLatin1Char(')'));
        if (f >= 0)
            lTabela = QStringLiteral(" and ") + lCopia.left(f + 1);
    }
    // Both halves give ID, REFERENCIA, CODIGO_BARRA, DESCRICAO, VALOR_VENDA and then the balances,
    // in that order. The plain union also removes equal rows inside each half, so the product
    // select goes without distinct. The order "4" set below counts these columns and means
    // DESCRICAO.
    const QString S = Linhas(
        {QStringLiteral("select ID, REFERENCIA, CODIGO_BARRA, DESCRICAO, VALOR_VENDA") + s.Externos + QStringLiteral(" FROM ("),
         SelectEstoque(s, false, QStringLiteral("  left join PRODUTO_PRECO PP on (PP.FK_PRODUTO = Pr.ID)"), lFornecedor),
         QStringLiteral("where ") + CondicaoEstoque(pWhere, kReferencia + QStringLiteral(" AND PR.STATUS =0"), pEmpresaSaldo),
         "union",
         QStringLiteral("select distinct PG.id, PG.REFERENCIA, (Null) CODIGO_BARRA, PG.DESCRICAO, PP.VALOR VALOR_VENDA") +
             s.ItensGrade,
         "from produto_grade pg", "inner join PRODUTO_GRADE_VALOR pp on (PP.FK_PRODUTO_GRADE = Pg.ID)",
         lFornecedor ? QStringLiteral("left join PRODUTO_GRADE_FORNECEDOR PF on (PF.FK_PRODUTO_GRADE = Pg.ID)") : QString(),
         QStringLiteral("where referencia IS NOT NULL AND referencia <> '' AND Pg.STATUS =0") + lTabela, ")"});
    TConsultaGenerica c;
    ColunasEstoque(c, s);
    Preencher(c, {"Consulta de Produtos com Saldo de Estoque e Grade de Produtos", S, QString(), "4", "REFERENCIA"}, {});
    FiltrosEstoque(c, true);
    return Texto(c.Execute(nullptr));
}

qint32 TPZ_Consulta::ProdutoColecao()
{
    return Inteiro(CodigoDescricao({"Consulta de Coleções", "select * from PRODUTO_COLECAO", QString(), "ID", "ID"}));
}

qint32 TPZ_Consulta::ProdutoDepartamento()
{
    return Inteiro(CodigoDescricao({"Consulta de Departamento", "select * from PRODUTO_DEPARTAMENTO", QString(), "ID", "ID"}));
}

// Shows the description from INF and falls back to the product's own when there is none; the left
// join keeps products without an INF row. The coalesce is repeated for ordering and filtering so
// that both follow the text on screen. No status is tested unless pWhere does so.
qint32 TPZ_Consulta::ProdutoEZelnar(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Produtos e-Zelnar",
                             Linhas({"select PRO.*, coalesce(INF.DESCRICAO_EZELNAR, PRO.DESCRICAO) DESCRICAO_EZELNAR",
                                     "from PRODUTO PRO", "left join PRODUTO_INFO_ADICIONAIS INF on (INF.FK_PRODUTO = PRO.ID)"}),
                             pWhere, "coalesce(INF.DESCRICAO_EZELNAR, PRO.DESCRICAO)", "ID"},
                            {{"Código", "ID", 50}, {"Descrição", "DESCRICAO_EZELNAR", 400}},
                            {{"Código", "ID", "PRO.ID", TpFltr_Inteiro},
                             {"Descrição", "DESCRICAO_EZELNAR", "coalesce(INF.DESCRICAO_EZELNAR, PRO.DESCRICAO)",
                              TpFltr_Texto}}));
}

qint32 TPZ_Consulta::ProdutoLaboratorio(const QString &pTitulo)
{
    // The same lookup as the program's.
    return ::TPZ_Consulta::ProdutoLaboratorio(pTitulo);
}

qint32 TPZ_Consulta::ProdutoListaImpressao(const QString &pWhere)
{
    // The same lookup as the program's.
    return ::TPZ_Consulta::ProdutoListaImpressao(pWhere);
}

// The PCB join adds no column, and distinct folds the rows it repeats for a product with several
// bar codes. The condition, columns and filters come from shared functions, so the aliases
// ProdKit, Prod and PCB must not be renamed here alone.
qint32 TPZ_Consulta::ProdutoKit(const QString &pTitulo)
{
    return Inteiro(Executar({TituloOu(pTitulo, QStringLiteral("Consulta - Produto Kit")),
                             Linhas({"select distinct ProdKit.*, (Prod.DESCRICAO) LKP_PRODUTO", "from PRODUTO_KIT ProdKit",
                                     "inner join PRODUTO Prod on (Prod.ID = ProdKit.FK_PRODUTO)",
                                     "left join PRODUTO_CODIGO_BARRA PCB on (Prod.ID = PCB.FK_PRODUTO)"}),
                             FiltroProdutoKit(), "ID", "ID"},
                            ColunasProdutoKit(), FiltrosProdutoKit()));
}

// Returns ID and type joined by a comma, 0 for a kit and 1 for a sales list: kit 12 gives "12,0"
// and list 12 gives "12,1". The type is needed because the IDs come from two tables and may
// coincide, so the caller must split the text.
QString TPZ_Consulta::ProdutoKitListaVenda(const QString &pTitulo)
{
    // A list's value is the sum of quantity times price in the list's own price table: 2 at 5.00
    // and 1 at 3.00 make 13.00. Items without a price in that table do not count, and a list with
    // no priced item has an empty value. Kits whose product is of TIPO 6 or 16 are left out, and
    // lists must have TIPO 3 and STATUS 0.
    return Texto(Executar(
        {TituloOu(pTitulo, QStringLiteral("Consulta - Produto Kit/ Lista de Vendas")),
         Linhas({"select ID, DESCRICAO, TIPO, (ID||','||TIPO)RESULT, VALOR from (",
                 "Select Distinct ProdKit.ID, ProdKit.DESCRICAO, 0 Tipo, ProdKit.VALOR_UNITARIO VALOR",
                 "From PRODUTO_KIT ProdKit",
                 "INNER JOIN PRODUTO PROD ON ((PROD.ID = ProdKit.FK_PRODUTO) AND (Not(PROD.TIPO in (6,16))))", "union",
                 "Select Distinct ProdLista.ID, ProdLista.DESCRICAO, 1 Tipo, lsi.TOTAL_PRODUTO VALOR",
                 "From PRODUTO_LISTA ProdLista",
                 "left join (select FK_PRODUTO_LISTA, pp.fk_tabela_preco, sum(li.Quantidade)TOTAL_QUANTIDADE, "
                 "sum(li.Quantidade * pp.valor)TOTAL_PRODUTO from PRODUTO_LISTA_ITEM li",
                 "inner join produto_preco pp on (pp.fk_produto = li.fk_produto)",
                 "group by 1,2 ) lsi on (lsi.fk_tabela_preco = ProdLista.FK_TABELA_PRECO and lsi.FK_PRODUTO_LISTA = "
                 "ProdLista.ID)",
                 "WHERE ProdLista.TIPO = 3 and ProdLista.STATUS = 0", ")"}),
         QString(), "ID", "RESULT"},
        {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}, {"Valor", "VALOR", 100}},
        {{"Código", "ID", "ID", TpFltr_Inteiro}, {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

// Active products of TIPO 13 that have a bar code. It shares the columns of Busca but joins no
// suppliers, so there is no manufacturer code filter and pWhere cannot refer to PF.
qint32 TPZ_Consulta::ProdutoRefeicao(const QString &pWhere)
{
    const QString lFixo = QStringLiteral("OP.STATUS = 0 and OP.TIPO = ") + QString::number(13);
    return Inteiro(Executar(
        {"Consulta de Produtos",
         Linhas({"select OP.ID, OP.DESCRICAO, PM.DESCRICAO MARCA, OP.REFERENCIA, Max(CB.CODIGO_BARRA) CODIGO_BARRA",
                 "from PRODUTO OP", "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = OP.ID)",
                 "left join PRODUTO_MARCA PM on (OP.FK_PRODUTO_MARCA = Pm.ID)"}),
         pWhere.trimmed().isEmpty() ? lFixo : pWhere + QStringLiteral(" and ") + lFixo, "2", "ID", "1,2,3,4"},
        ColunasBusca(),
        {{"Referência", "REFERENCIA", "OP.REFERENCIA", TpFltr_Texto},
         {"Descrição", "DESCRICAO", "OP.DESCRICAO", TpFltr_Texto},
         {"Código", "ID", "OP.ID", TpFltr_Inteiro},
         {"Código de Barra", "CODIGO_BARRA", "CB.CODIGO_BARRA", TpFltr_Texto},
         {"Marca", "MARCA", "PM.DESCRICAO", TpFltr_Texto}}));
}

}  // namespace RelatorioDinamico
