/*
 * Builds the SQL of the order lookups, runs them and returns one field of the picked row, such as
 * its id, number, total or date. ListaPedidos supplies the common select with the aliases Ped,
 * Cad, TpPed and Ter, which conditions passed in may use; Pedido, Ficha, PedidoCupom and
 * PedidoPgto add columns, order and options to it. Lists of the latest movements go through
 * UltimosDoProduto or UltimasVendas, and returns go through Devolucoes. Options and status text
 * are attached before Execute. The constants at the top are shared, and DadosGerais supplies the
 * current company where none is given.
 */
#include "relatorio/consultas/bPZ_ConsultaRelatorioDinamico.h"

#include "TDadosGerais.h"
#include "TPZ_DataBase.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "enums/TNumericoFiltro.h"

// The report catalogue's orders: by number, ticket, coupon and payments, the
// recent purchases and sales, the returns of the point of sale, the order
// situations, types, promotions and the orders' satellites.

using namespace ConsultaCatalogo;

namespace RelatorioDinamico {

namespace {

// The order number is passed through a stored procedure, and its output is what the number option
// of FiltroNumero compares as an integer. The column on screen still shows the stored NRO_PEDIDO.
const QString kNumero = QStringLiteral("(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))");
// Newest first; within a day the procedure's output decides, and the stored number settles ties.
// The subselect is a second copy of kNumero, so a change to one has to be made in the other.
const QString kOrdemPadrao = QStringLiteral(
    "Ped.DATA_EMISSAO desc, (select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido)) desc, Ped.NRO_Pedido desc");
const QString kOrdemCurta = QStringLiteral("Ped.DATA_EMISSAO desc, Ped.NRO_PEDIDO desc");
// Gathers the descriptions of an order's payment types into one text, each description once. List
// is an aggregate, so a statement using this must group by its other columns, as Ficha and
// PedidoPgto do.
const QString kPagamentos = QStringLiteral("Substring(Cast(List(distinct TP.DESCRICAO) as varchar(200)) from 1 for 200)");

// pFicha is the seventh of ten selected columns and is either the slip number or the coupon
// number. Orders need a party and a type to appear, because those joins are inner; the terminal is
// joined with left, so orders without one stay in the list. The grouping "1,2,3,4,5,6,7,8,9,10" in
// Ficha and PedidoPgto counts these columns, so adding or removing one here means changing it
// there.
QString ListaPedidos(const QString &pFicha)
{
    return Linhas({QStringLiteral("select Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO, "
                                  "Ped.STATUS, ") +
                       pFicha + QStringLiteral(", Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, Ter.COD_TERMINAL"),
                   "from PEDIDO Ped", "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)",
                   "inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)",
                   "left join TERMINAL Ter on (Ter.ID = Ped.FK_TERMINAL)"});
}

const Filtro kRazao{"Razão social", "RAZAO_SOCIAL", "Cad.RAZAO_SOCIAL", TpFltr_Texto, {}};
const Filtro kData{"Data", "DATA_SAIDA_ENTRADA", "Ped.DATA_SAIDA_ENTRADA", TpFltr_DataPeriodo, {}};

// The fields are the caption, the result field, the SQL expression to compare and the kind of
// value. The expression is kNumero, not the plain column, so that the number is searched as an
// integer.
Filtro FiltroNumero()
{
    return {QStringLiteral("Nro. Pedido"), QStringLiteral("NRO_PEDIDO"), kNumero, TpFltr_Inteiro, {}};
}

// Has the STATUS column display the text given by GetTextStatusPedido. It must be called before
// Execute; the condition and the options still work on the stored number.
void Status(TConsultaGenerica &c)
{
    c.AddGetText(QStringLiteral("STATUS"), &TPZ_Consulta::GetTextStatusPedido);
}

// Gives 0 when DadosGerais has not been set, so the lists that fall back on it then compare the
// company with 0.
qint32 EmpresaAtual()
{
    return DadosGerais ? DadosGerais->EmpresaID() : 0;
}

// A key read as text that is not a whole number gives 0.
qint32 Numero(const Variant &v)
{
    // Null and empty values are sorted out first, then the text is trimmed and parsed: " 15 "
    // gives 15, while "12A" or a number too large for qint32 gives 0. A caller cannot tell these
    // cases from a real 0.
    if (v.IsNull() || v.IsEmpty())
        return 0;
    bool lOk = false;
    const qint32 n = v.AsString().trimmed().toInt(&lOk);
    return lOk ? n : 0;
}

}  // namespace

// The general order list behind the purchase, sale and shipment lookups. pWhere is the whole
// condition and may use Ped, Cad, TpPed and Ter. pCampoRetorno names the field to return and has
// to be one that Inteiro can turn into a number.
qint32 TPZ_Consulta::Pedido(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, const QString &pCampoRetorno)
{
    TConsultaGenerica c;
    Preencher(c, {pTitulo, ListaPedidos(QStringLiteral("Ped.NRO_FICHA")), pWhere, kOrdemPadrao, pCampoRetorno},
              {{"Nro. Ped.", "NRO_PEDIDO", 50},
               {"Razão social", "RAZAO_SOCIAL", 250},
               {"Nr. Ficha", "NRO_FICHA", 50},
               {"Dt. Emissão", "DATA_EMISSAO", 75},
               {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75},
               {"Total", "TOTAL_PEDIDO", 60},
               {"Nro. Caixa", "COD_TERMINAL", 60},
               {"Status", "STATUS", 70}});
    if (pAddFiltro)
        AddFiltros(c, {kRazao, FiltroNumero(), {"Ficha", "NRO_FICHA", "Ped.NRO_FICHA", TpFltr_Texto, {}}});
    Status(c);
    return Inteiro(c.Execute(nullptr));
}

// pWhere is glued straight onto the type test, so it must be empty or begin with a blank and its
// own connective: " and Ped.STATUS = 2" gives "TpPed.TIPO = 1 and Ped.STATUS = 2".
qint32 TPZ_Consulta::PedidoCompra(const QString &pWhere)
{
    return Pedido(QStringLiteral("Pedido de Compra"), QStringLiteral("TpPed.TIPO = ") + QString::number(1) + pWhere, true,
                  QStringLiteral("ID"));
}

// Here pWhere has to begin with the party's id, since it completes the comparison: "15" gives
// "Ped.FK_CADASTRO =15". Further tests may follow the id, and an empty text would leave the
// statement incomplete. The order type is tested only if the caller adds it.
qint32 TPZ_Consulta::PedidoCompraFornecedor(const QString &pWhere)
{
    return Pedido(QStringLiteral("Pedido de Compra"), QStringLiteral("Ped.FK_CADASTRO =") + pWhere, true, QStringLiteral("ID"));
}

// Works like PedidoCompra but with type 0, and pWhere has to bring its own connective in the same
// way.
qint32 TPZ_Consulta::PedidoVenda(const QString &pWhere)
{
    return Pedido(QStringLiteral("Pedido de Venda"), QStringLiteral("TpPed.TIPO = ") + QString::number(0) + pWhere, true,
                  QStringLiteral("ID"));
}

namespace {

// Serves PedidoAbertoPgto and PedidoNroFicha. pNroFicha puts the slip number first among both the
// columns and the options; pPagamentos adds the payment joins, the grouping and a last column.
// pAddFiltro decides whether there are options at all.
qint32 Ficha(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha, bool pPagamentos)
{
    QString S = ListaPedidos(QStringLiteral("Ped.NRO_FICHA"));
    // The payments column is slipped in behind Ter.COD_TERMINAL by text replacement, which works
    // because that name occurs once in ListaPedidos; a second occurrence would be replaced too.
    // The joins are left joins, so an order without payments stays in the list.
    if (pPagamentos)
        S = S.replace(QStringLiteral("Ter.COD_TERMINAL"), QStringLiteral("Ter.COD_TERMINAL, ") + kPagamentos +
                                                              QStringLiteral(" PAGAMENTOS")) +
            CR + QStringLiteral("left join PRE_CAIXA_ITEM PCI on (Ped.ID = PCI.FK_PEDIDO)") + CR +
            QStringLiteral("left join TIPO_PAGAMENTO TP on (TP.ID = PCI.FK_TIPO_PAGAMENTO)");
    TConsultaGenerica c;
    // An order with three payment rows would show up three times; grouping by the ten plain
    // columns folds them into one line. Without the payments there is no aggregate and the
    // grouping stays empty. The column list is empty as well, because the columns depend on the
    // flags and are added below in display order.
    Preencher(c, {pTitulo, S, pWhere, kOrdemCurta, "ID", pPagamentos ? QStringLiteral("1,2,3,4,5,6,7,8,9,10") : QString()},
              {});
    if (pNroFicha)
        c.AddColuna(QStringLiteral("Nro. Ficha."), QStringLiteral("NRO_FICHA"), 60);
    for (const Coluna &k : {Coluna{"Nro. Ped.", "NRO_PEDIDO", 50}, Coluna{"Razão social", "RAZAO_SOCIAL", 300},
                            Coluna{"Dt. Emissão", "DATA_EMISSAO", 75}, Coluna{"Total", "TOTAL_PEDIDO", 60},
                            Coluna{"Nro. Caixa", "COD_TERMINAL", 60}, Coluna{"Status", "STATUS", 70}})
        c.AddColuna(k.Caption, k.Field, k.Width);
    if (pPagamentos)
        c.AddColuna(QStringLiteral("Pagamentos"), QStringLiteral("PAGAMENTOS"), 200);
    if (pAddFiltro) {
        // Added in a call of its own so that the slip number comes before the number and name
        // options.
        if (pNroFicha)
            AddFiltros(c, {{"Nro. Ficha.", "NRO_FICHA", "PED.NRO_FICHA", TpFltr_Texto, {}}});
        AddFiltros(c, {FiltroNumero(), kRazao});
    }
    Status(c);
    return Inteiro(c.Execute(nullptr));
}

}  // namespace

// Takes the payments from PRE_CAIXA_ITEM, whereas PedidoPgto reads them from CAIXA_ITEM. Open
// orders are not selected here; pWhere has to do that.
qint32 TPZ_Consulta::PedidoAbertoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return Ficha(pTitulo, pWhere, pAddFiltro, pNroFicha, true);
}

qint32 TPZ_Consulta::PedidoNroFicha(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return Ficha(pTitulo, pWhere, pAddFiltro, pNroFicha, false);
}

// The coupon number Ped.ECF_CCF takes the place of the slip number in the select, so NRO_FICHA is
// not available as a field in this list.
qint32 TPZ_Consulta::PedidoCupom(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica c;
    Preencher(c, {pTitulo, ListaPedidos(QStringLiteral("Ped.ECF_CCF")), pWhere, kOrdemCurta, "ID"},
              {{"Nro. Ped.", "NRO_PEDIDO", 50},
               {"Nro. Cupom", "ECF_CCF", 70},
               {"Razão social", "RAZAO_SOCIAL", 200},
               {"Dt. Emissão", "DATA_EMISSAO", 75},
               {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75},
               {"Total", "TOTAL_PEDIDO", 60},
               {"Nro. Caixa", "COD_TERMINAL", 60},
               {"Status", "STATUS", 70}});
    if (pAddFiltro)
        AddFiltros(c, {{"Nro. Cupom", "ECF_CCF", "Ped.ECF_CCF", TpFltr_Inteiro, {}}, FiltroNumero()});
    Status(c);
    return Inteiro(c.Execute(nullptr));
}

namespace {

// The limit counts order items, not orders: an order holding the product on two lines uses up two
// of the pQtde rows. In Firebird "first" is applied after sorting, so the order set by
// UltimosDoProduto makes these the latest rows. The line break keeps the number apart from the
// column names.
QString UltimosItens(qint32 pQtde)
{
    return QStringLiteral("select first ") + QString::number(pQtde) + CR +
           Linhas({"  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA,", "  Cad.RAZAO_SOCIAL,",
                   "  PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO", "from PEDIDO_ITEM PedIt",
                   "inner join PEDIDO Ped on (Ped.ID = PedIt.FK_PEDIDO)",
                   "inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)",
                   "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"});
}

// The ID returned is that of the order, not of the item, as UltimosItens selects Ped.ID. The
// newest entry or exit date comes first, then the highest order number.
Variant UltimosDoProduto(const QString &pTitulo, qint32 pQtde, const QString &pFiltro)
{
    return Executar({pTitulo, UltimosItens(pQtde), pFiltro, "Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc", "ID"},
                    {{"Pedido", "NRO_PEDIDO", 50},
                     {"Razão social", "RAZAO_SOCIAL", 300},
                     {"Dt. Emissão", "DATA_EMISSAO", 75},
                     {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75},
                     {"Qtde.", "QUANTIDADE", 60},
                     {"Vl. Unitario", "VALOR_UNITARIO", 60}});
}

// The product is always compared in the purchase lists, only when given in the sales list.
QString FiltroProduto(qint32 pEmpresa, qint32 pProdutoId, const TArrayOfInteger &pStatus, int pTipo, bool pSempre = true)
{
    // For example, (0, 7, {2, 4}, 1) asks for product 7 on orders of type 1 with status 2 or 4 in
    // the current company, because company 0 is replaced by EmpresaAtual. With pSempre true,
    // product 0 is compared as it stands; with false it drops the product test.
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Ped.FK_EMPRESA"), double(pEmpresa != 0 ? pEmpresa : EmpresaAtual()), Igual,
                            true);
    if (pSempre || pProdutoId != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("PedIt.FK_PRODUTO"), double(pProdutoId), Igual, true);
    TPZ_DataBase::FiltraNros(f, QStringLiteral("Ped.STATUS"), pStatus, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("TpPed.TIPO"), double(pTipo), Igual, true);
    return f;
}

// Lists orders instead of items, so an order appears once. It is limited to the current company,
// type 0 and status 2 or 4. pChave picks what comes back: the number for
// PedidoVendaUltimoNroPedido, the id for PedidoVendaUltimoIDPedido.
Variant UltimasVendas(qint32 pQtdePedido, const QString &pWhere, const QString &pChave)
{
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Ped.FK_EMPRESA"), double(EmpresaAtual()), Igual, true);
    TPZ_DataBase::FiltraNros(f, QStringLiteral("Ped.STATUS"), {2, 4}, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("TpPed.TIPO"), 0.0, Igual, true);
    // A condition of blanks is skipped; otherwise it joins the fixed tests as a further one and
    // cannot replace them.
    if (!pWhere.trimmed().isEmpty())
        TPZ_DataBase::Filtro(f, pWhere, true);
    return Executar({"Ultimas Vendas",
                     QStringLiteral("select first ") + QString::number(pQtdePedido) + CR +
                         Linhas({"  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA,",
                                 "  Cad.RAZAO_SOCIAL, Ped.TOTAL_PEDIDO", "from PEDIDO Ped",
                                 "inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)",
                                 "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"}),
                     f, "Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc", pChave},
                    {{"Pedido", "NRO_PEDIDO", 50},
                     {"Razão social", "RAZAO_SOCIAL", 300},
                     {"Dt. Emissão", "DATA_EMISSAO", 75},
                     {"Dt. Saida", "DATA_SAIDA_ENTRADA", 75},
                     {"Total", "TOTAL_PEDIDO", 75}},
                    {FiltroNumero(),
                     kRazao,
                     {"Dt. Emissão", "DATA_EMISSAO", "Ped.DATA_EMISSAO", TpFltr_DataPeriodo, {}},
                     {"Dt. Saida", "DATA_SAIDA_ENTRADA", "Ped.DATA_SAIDA_ENTRADA", TpFltr_DataPeriodo, {}}});
}

}  // namespace

qint32 TPZ_Consulta::PedidoCompraUltimoPorProduto(qint32 pProdutoId, qint32 pQtdePedido, qint32 pEmpresa)
{
    return Inteiro(UltimosDoProduto(QStringLiteral("Ultimas entradas do produto"), pQtdePedido,
                                    FiltroProduto(pEmpresa, pProdutoId, {2, 4}, 1)));
}

// Uses the current company, as 0 is passed for it. Product 0 lists the sales of all products,
// which the purchase lookups do not allow. Statuses 2 and 4 are fixed, and pWhere can only narrow
// the list further.
qint32 TPZ_Consulta::PedidoVendaUltimoPorProduto(qint32 pProdutoId, qint32 pQtdePedido, const QString &pWhere)
{
    QString f = FiltroProduto(0, pProdutoId, {2, 4}, 0, false);
    if (!pWhere.trimmed().isEmpty())
        TPZ_DataBase::Filtro(f, pWhere, true);
    return Inteiro(UltimosDoProduto(QStringLiteral("Ultimas saidas do produto"), pQtdePedido, f));
}

QString TPZ_Consulta::PedidoVendaUltimoNroPedido(qint32 pQtdePedido, const QString &pWhere)
{
    // An empty number is turned into "0" as well, so the caller does not receive an empty text.
    // The number stays text because it need not be made of digits alone.
    const QString r = TextoOuZero(UltimasVendas(pQtdePedido, pWhere, QStringLiteral("NRO_PEDIDO")));
    return r.isEmpty() ? QStringLiteral("0") : r;
}

qint32 TPZ_Consulta::PedidoVendaUltimoIDPedido(qint32 pQtdePedido, const QString &pWhere)
{
    return Inteiro(UltimasVendas(pQtdePedido, pWhere, QStringLiteral("ID")));
}

// Looks at the customer's six latest orders with status 2 or 4, so a payment term used twice among
// them appears twice. The result is the ID of the term, not of the order. The condition sits
// inside the statement, and no search options are offered.
qint32 TPZ_Consulta::UltimasFormasDePagamento(qint32 pIDCliente)
{
    return Inteiro(Executar({"Ultimas Formas de Pagamento do Cliente",
                             Linhas({"select first 6 FP.ID, FP.DESCRICAO, Ped.DATA_EMISSAO", "from PEDIDO Ped",
                                     "inner join FATURA_PRAZO FP on (Ped.FK_FATURA_PRAZO = FP.ID)",
                                     QStringLiteral("where Ped.STATUS in (2,4) and Ped.FK_CADASTRO = ") +
                                         QString::number(pIDCliente)}),
                             QString(), "Ped.DATA_EMISSAO Desc", "ID"},
                            {{"Cód.Pagto.", "ID", 60}, {"Descrição", "DESCRICAO", 300}, {"Dt.do Ped.", "DATA_EMISSAO", 75}}));
}

// Ped is the alias of PEDIDO_ITEM here, not of PEDIDO as in the other lists. Items are summed per
// product, so lines of 3 and 5 of one product show as 8. The grouping "1,2" stands for the
// product's ID and description, and the value returned is the product's ID.
qint32 TPZ_Consulta::ItensDoPedido(qint32 pPedidoId)
{
    return Inteiro(Executar({"Itens do Pedido",
                             Linhas({"select Pr.ID, Pr.DESCRICAO, SUM(Ped.QUANTIDADE) QUANTIDADE", "from PEDIDO_ITEM Ped",
                                     "inner join PRODUTO pr on (ped.FK_PRODUTO = pr.ID)"}),
                             QStringLiteral("(Ped.FK_PEDIDO =") + QString::number(pPedidoId) + QLatin1Char(')'),
                             "Pr.DESCRICAO", "ID", "1,2"},
                            {{"Produto", "DESCRICAO", 300}, {"Cód.", "ID", 60}, {"Quantidade", "QUANTIDADE", 110}}));
}

namespace {

// Lists orders of type 2. pCaixaInterno chooses between returns that have a matching row in
// CAIXA_ITEM and all returns. pChave must be among the selected columns, so "ID" requires pComId.
Variant Devolucoes(const QString &pTitulo, const QString &pWhere, bool pFiltro, bool pCaixaInterno, bool pComId,
                   const QString &pChave)
{
    // The payment type and direction are tested inside the join. With a left join this keeps
    // returns that have no such row, which the same tests in the where clause would drop; with an
    // inner join those returns fall out.
    const QString S = Linhas(
        {pComId ? QStringLiteral("select Ped.ID, Ped.NRO_PEDIDO, Cad.RAZAO_SOCIAL, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO")
                : QStringLiteral("select Ped.NRO_PEDIDO, Cad.RAZAO_SOCIAL, Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO"),
         "from PEDIDO Ped", "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)",
         (pCaixaInterno ? QStringLiteral("inner") : QStringLiteral("left")) +
             QStringLiteral(" join CAIXA_ITEM Cx on (Cx.FK_PEDIDO = Ped.ID and Cx.TIPO_PAGAMENTO = 4 and "
                            "Cx.ENTRADA_SAIDA = 1)"),
         "inner join TIPO_PEDIDO Tp on (Tp.ID = Ped.FK_TIPO_PEDIDO and Tp.TIPO = 2)"});
    // The ID column depends on pComId, so the column list starts empty and is filled by hand, with
    // ID in front.
    TConsultaGenerica c;
    Preencher(c, {pTitulo, S, pWhere, "Ped.DATA_SAIDA_ENTRADA desc,Ped.NRO_PEDIDO desc", pChave}, {});
    if (pComId)
        c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 50);
    for (const Coluna &k : {Coluna{"Nro.", "NRO_PEDIDO", 80}, Coluna{"Cliente", "RAZAO_SOCIAL", 300},
                            Coluna{"Data", "DATA_SAIDA_ENTRADA", 80}, Coluna{"Valor", "TOTAL_PEDIDO", 130}})
        c.AddColuna(k.Caption, k.Field, k.Width);
    if (pFiltro)
        AddFiltros(c, {kRazao, FiltroNumero(), kData});
    return c.Execute(nullptr);
}

}  // namespace

// Returns the total of the chosen return, not a key. Choosing nothing gives 0.0, the same as a
// return whose total is 0. The ID is not selected because it is not needed.
double TPZ_Consulta::PedidoDevolucaoVendaPdv(const QString &pWhere, bool pFiltro)
{
    const Variant v =
        Devolucoes(QStringLiteral("Trocas e Devoluções"), pWhere, pFiltro, true, false, QStringLiteral("TOTAL_PEDIDO"));
    return v.IsNull() || v.IsEmpty() ? 0.0 : v.AsDouble();
}

qint32 TPZ_Consulta::PedidoDevolucaoVendaPdvID(const QString &pWhere, bool pFiltro)
{
    return Numero(Devolucoes(QStringLiteral("Trocas e Devoluções"), pWhere, pFiltro, true, true, QStringLiteral("ID")));
}

// Differs from PedidoDevolucaoVendaPdvID in the title and in passing false for pCaixaInterno, so
// returns without a matching CAIXA_ITEM row are listed too.
qint32 TPZ_Consulta::PedidoDevolucaoSimplesVendaPdvID(const QString &pWhere, bool pFiltro)
{
    return Numero(
        Devolucoes(QStringLiteral("Trocas e Devoluções Simples"), pWhere, pFiltro, false, true, QStringLiteral("ID")));
}

// Returns the order number where PedidoDevolucaoVendaPdvID returns the ID. Numero turns a number
// containing letters into 0, so such a return looks as if nothing had been chosen.
qint32 TPZ_Consulta::PedidoNumeroPedido(const QString &pWhere, bool pFiltro)
{
    return Numero(Devolucoes(QStringLiteral("Trocas e Devoluções"), pWhere, pFiltro, true, true, QStringLiteral("NRO_PEDIDO")));
}

// ---- Situations, types, shipments, promotions and the order's satellites ----

qint32 TPZ_Consulta::PedidoSituacao(const QString &pWhere)
{
    return ::TPZ_Consulta::PedidoSituacao(pWhere);
}

qint32 TPZ_Consulta::TipoPedidoSelecao(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    // The same lookup as the program's.
    return ::TPZ_Consulta::TipoPedidoSelecao(pWhere, pAddFiltro, pConsultaAutomatica);
}

// Turns the list of types into a condition and passes it to the overload above, without search
// options. Types 0 and 2 give "TpPed.TIPO in (0, 2)", and a pWhere follows after " AND ".
qint32 TPZ_Consulta::TipoPedidoSelecao(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere,
                                       bool pConsultaAutomatica)
{
    QStringList l;
    for (TTipoPedidoTipo t : pTipo)
        l << QString::number(int(t));
    // An empty list adds no type test, since "in ()" is not valid SQL; pWhere then stands alone,
    // or the condition stays empty.
    QString f = l.isEmpty() ? QString() : QStringLiteral("TpPed.TIPO in (") + l.join(QStringLiteral(", ")) + QLatin1Char(')');
    if (!pWhere.isEmpty())
        f = f.isEmpty() ? pWhere : f + QStringLiteral(" AND ") + pWhere;
    return TipoPedidoSelecao(f, false, pConsultaAutomatica);
}

// pWhere completes the party comparison, so it must begin with an id: "15" gives "TpPed.TIPO = 11
// and Ped.FK_CADASTRO = 15". More tests may follow the id.
qint32 TPZ_Consulta::PedidoRemessa(const QString &pWhere)
{
    return Pedido(QStringLiteral("Pedido de Remessa"),
                  QStringLiteral("TpPed.TIPO = ") + QString::number(11) + QStringLiteral(" and Ped.FK_CADASTRO = ") + pWhere,
                  true, QStringLiteral("ID"));
}

qint32 TPZ_Consulta::PedidoPromocao(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Promoções", "select * from PEDIDO_PROMOCAO", pWhere, "ID", "ID"},
                            {{"ID", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
                            {{"ID", "ID", "ID", TpFltr_Inteiro}, {"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}}));
}

// Same list as PedidoCompraUltimoPorProduto, but for statuses 1 and 0 in place of 2 and 4.
qint32 TPZ_Consulta::PedidoCompraUltimoPorProdutoAberto(qint32 pProdutoId, qint32 pQtdePedido, qint32 pEmpresa)
{
    return Inteiro(UltimosDoProduto(QStringLiteral("Ultimas entradas do produto em aberto"), pQtdePedido,
                                    FiltroProduto(pEmpresa, pProdutoId, {1, 0}, 1)));
}

// One whole day: the chosen date, or 0 when nothing was chosen. Ordered by the
// day shown, which a distinct list can order by.
TDate TPZ_Consulta::PedidoEntregaDatas(qint32 pPedidoID)
{
    // Deliveries hang on order items, so the order is reached through PEDIDO_ITEM. Casting to date
    // with distinct makes several deliveries on one day a single row.
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PedItem.FK_PEDIDO"), double(pPedidoID), Igual, true);
    const Variant v = Executar({"Selecione Data da Entrega",
                                Linhas({"select distinct cast(PedEnt.DATA_HORA as date) DATA", "from PEDIDO_ENTREGA PedEnt",
                                        "inner join PEDIDO_ITEM PedItem on (PedEnt.FK_PEDIDO_ITEM = PedItem.ID)"}),
                                f, "1", "DATA"},
                               {{"Abertura", "DATA", 200}});
    if (v.IsNull() || v.IsEmpty())
        return 0;
    // The whole part of the value is the day and the fraction is the time, so the integer cast
    // cuts the time off.
    return TDate(qint64(v.AsDateTime()));
}

qint32 TPZ_Consulta::PedidoProduto(const QString &pWhere)
{
    // An item is offered while something is left to deliver and its product has status 0. With 10
    // ordered and deliveries of 4 and 3, 3 remain available; once 10 are delivered the item
    // disappears. Without coalesce an item with no delivery would compare null with 0 and be lost.
    const QString lFixo = QStringLiteral("Pr.STATUS = 0 and ((PI.QUANTIDADE - coalesce(Ent.TOTAL_ENTREGUE,0)) > 0)");
    // Deliveries are summed per item in the subselect before the join, so an item stays one row
    // however many deliveries it has. The product's id is renamed prid to keep it apart from the
    // item's ID, which is the value returned. The order itself is not tested here, so pWhere has
    // to name it through PI.
    return Inteiro(Executar(
        {"Consulta de Itens do Pedido",
         Linhas({"select PI.ID, PI.SEQUENCIA, Pr.ID prid, Pr.DESCRICAO, (PI.QUANTIDADE - coalesce(Ent.TOTAL_ENTREGUE,0)) "
                 "DISPONIVEL",
                 "from PRODUTO Pr", "inner join PEDIDO_ITEM PI on (PI.FK_PRODUTO = Pr.ID)",
                 "left join (select E.FK_PEDIDO_ITEM, sum(coalesce(E.QUANTIDADE,0)) TOTAL_ENTREGUE from PEDIDO_ENTREGA E "
                 "group by 1) Ent on (Ent.FK_PEDIDO_ITEM = PI.ID)"}),
         pWhere.trimmed().isEmpty() ? lFixo : pWhere + QStringLiteral(" and ") + lFixo, "Pr.DESCRICAO", "ID"},
        {{"ID", "ID", 70},
         {"Sequência", "SEQUENCIA", 70},
         {"Cód. Produto", "PRID", 70},
         {"Descrição", "DESCRICAO", 410},
         {"Quantidade Disponível", "DISPONIVEL", 70}},
        {{"Descrição", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto},
         {"Cód. Produto", "PRID", "PR.ID", TpFltr_Inteiro},
         {"ID", "ID", "PI.ID", TpFltr_Inteiro}}));
}

// Pedido's list plus the payments taken from CAIXA_ITEM. The payments column is inserted and
// grouped as in Ficha, so it too depends on Ter.COD_TERMINAL occurring once and on the ten columns
// of ListaPedidos. SEU_NRO_PEDIDO can be searched although it is not selected.
qint32 TPZ_Consulta::PedidoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica c;
    Preencher(c,
              {pTitulo,
               ListaPedidos(QStringLiteral("Ped.NRO_FICHA"))
                       .replace(QStringLiteral("Ter.COD_TERMINAL"),
                                QStringLiteral("Ter.COD_TERMINAL, ") + kPagamentos + QStringLiteral(" PAGAMENTOS")) +
                   CR + QStringLiteral("left join CAIXA_ITEM CI on (Ped.ID = CI.FK_PEDIDO)") + CR +
                   QStringLiteral("left join TIPO_PAGAMENTO TP on (TP.ID = CI.FK_TIPO_PAGAMENTO)"),
               pWhere, kOrdemPadrao, "ID", "1,2,3,4,5,6,7,8,9,10"},
              {{"Nro. Ped.", "NRO_PEDIDO", 50},
               {"Razão social", "RAZAO_SOCIAL", 250},
               {"Nr. Ficha", "NRO_FICHA", 50},
               {"Dt. Emissão", "DATA_EMISSAO", 75},
               {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75},
               {"Total", "TOTAL_PEDIDO", 60},
               {"Nro. Caixa", "COD_TERMINAL", 60},
               {"Status", "STATUS", 70},
               {"Pagamentos", "PAGAMENTOS", 200}});
    if (pAddFiltro)
        AddFiltros(c, {kRazao, FiltroNumero(), {"Ficha", "NRO_FICHA", "Ped.NRO_FICHA", TpFltr_Texto, {}},
                       {"Seu Nro. Pedido", "SEU_NRO_PEDIDO", "Ped.SEU_NRO_PEDIDO", TpFltr_Texto, {}}});
    Status(c);
    return Inteiro(c.Execute(nullptr));
}

// The last text is the grouping and has to cover the plain columns of
// SelectPedidoCompraPrecoEmLote, so the two change together. The key comes back under the name
// LKP_PEDIDOID, not ID.
qint32 TPZ_Consulta::PedidoCompraPrecoEmLote(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Pedido de Compra", SelectPedidoCompraPrecoEmLote(), pWhere, "FANTASIA",
                             "LKP_PEDIDOID", "ped.NRO_PEDIDO,ped.ID,ped.SEU_NRO_PEDIDO,ped.DATA_SAIDA_ENTRADA,cad.FANTASIA"},
                            {{"Data  Entrada", "DATA_SAIDA_ENTRADA", 80},
                             {"Nro. Pedido", "NRO_PEDIDO", 70},
                             {"Seu Nro. Ped.", "SEU_NRO_PEDIDO", 70},
                             {"Fornecedor", "LKP_FANTASIA", 300}},
                            {{"Nro Pedido", "NRO_PEDIDO", "Ped.NRO_PEDIDO", TpFltr_Texto, {}},
                             {"Seu Nro Pedido", "SEU_NRO_PEDIDO", "Ped.SEU_NRO_PEDIDO", TpFltr_Texto, {}}}));
}

qint32 TPZ_Consulta::PedidoConvenio(const QString &pWhere)
{
    // Orders with status 4 are left out. The caller's condition goes first, without parentheses,
    // so one containing "or" has to bring its own.
    const QString lFixo = QStringLiteral("Ped.STATUS <> ") + QString::number(4);
    // Cliente is searched in Emp.RAZAO_SOCIAL and Conveniado in Cad.RAZAO_SOCIAL, so Cad is the
    // member here and not the customer. SelectPedidoConvenio has to keep both aliases.
    return Inteiro(Executar({"Consulta de Pedidos de Convenio", SelectPedidoConvenio(),
                             pWhere.trimmed().isEmpty() ? lFixo : pWhere + QStringLiteral(" and ") + lFixo, "Ped.NRO_PEDIDO",
                             "ID"},
                            {{"Cod. Pedido", "ID", 80},
                             {"Nro. Pedido", "NRO_PEDIDO", 80},
                             {"Data Emissao", "DATA_EMISSAO", 100},
                             {"Cliente", "CLIENTE", 250},
                             {"Conveniado", "CONVENIADO", 250},
                             {"Total Ped.", "TOTAL_PEDIDO", 100}},
                            {{"Cod. Pedido", "ID", "Ped.ID", TpFltr_Inteiro, {}},
                             {"Nro. Pedido", "NRO_PEDIDO", "Ped.NRO_PEDIDO", TpFltr_Inteiro, {}},
                             {"Data Emissao", "DATA_EMISSAO", "Ped.DATA_EMISSAO", TpFltr_DataPeriodo, {}},
                             {"Cliente", "Cliente", "Emp.RAZAO_SOCIAL", TpFltr_Texto, {}},
                             {"Conveniado", "Conveniado", "Cad.RAZAO_SOCIAL", TpFltr_Texto, {}}}));
}

qint32 TPZ_Consulta::ItensGarantiaVenda(qint32 pPedidoId)
{
    return ::TPZ_Consulta::ItensGarantiaVenda(pPedidoId);
}

// The condition comes entirely from FiltroChequeEstornado; the caller cannot add to it. The order
// and the options use bare names, which works because CHEQUE is the single table.
qint32 TPZ_Consulta::ChequeEstornado()
{
    return Inteiro(Executar({"Consulta de cheques estornados", "select C.* from CHEQUE C", FiltroChequeEstornado(), "ID", "ID"},
                            {{"ID", "ID", 200}, {"Nro. Cheque", "NRO_CHEQUE", 200}, {"CMC7", "CMC7", 200}},
                            {{"Nro. cheque", "NRO_CHEQUE", "NRO_CHEQUE", TpFltr_Inteiro, {}},
                             {"ID", "ID", "ID", TpFltr_Inteiro, {}}}));
}

// The two issuer options look in different places: the code is compared with the party's CAD.ID,
// the name with the EMITENTE text of the cheque itself. The list is sorted by the party's name,
// which need not match the issuer shown.
qint32 TPZ_Consulta::Cheques(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de Cheques", SelectCheques(), SeNaoBranco(pWhere), "Cad.RAZAO_SOCIAL", "ID"},
                            {{"Nro. Cheque", "NRO_CHEQUE", 150},
                             {"Banco      ", "LKP_BANCO", 200},
                             {"Emitente", "EMITENTE", 300},
                             {"Data Emissão", "DATA_EMISSAO", 120},
                             {"Data Venc.", "DATA_VENCTO", 120},
                             {"Valor", "VALOR", 120}},
                            {{"Nro. cheque", "NRO_CHEQUE", "CQ.NRO_CHEQUE", TpFltr_Inteiro, {}},
                             {"Cod. Emitente", "ID", "CAD.ID", TpFltr_Inteiro, {}},
                             {"Desc. Emitente", "EMITENTE", "CQ.EMITENTE", TpFltr_Texto, {}},
                             {"Valor", "VALOR", "CQ.VALOR", TpFltr_Numero, {}},
                             {"Data Venc.", "DATA_VENCTO", "CQ.DATA_VENCTO", TpFltr_DataPeriodo, {}}}));
}

// A pre-sale without a customer still appears because CADASTRO is joined with left, but one
// without a terminal does not. The value returned is the ID, while the PV column shows
// NRO_PREVENDA.
qint32 TPZ_Consulta::preVenda(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de PRE-VENDA",
                             Linhas({"select vp.*, cad.RAZAO_SOCIAL, Ter.COD_TERMINAL from VENDA_PRE vp",
                                     "left join CADASTRO Cad on (Cad.ID = vp.FK_CADASTRO)",
                                     "inner join TERMINAL Ter on (Ter.ID = vp.FK_TERMINAL)"}),
                             pWhere, "ID", "ID"},
                            {{"PV", "NRO_PREVENDA", 150},
                             {"Razão social", "RAZAO_SOCIAL", 300},
                             {"Dt. Emissão", "DATA_EMISSAO", 75},
                             {"Nro. Caixa", "COD_TERMINAL", 60}}));
}

}  // namespace RelatorioDinamico
