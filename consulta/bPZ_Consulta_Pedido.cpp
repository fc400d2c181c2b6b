/*
 * Builds the SQL, grid columns and filters of the order lists in a TConsultaGenerica, runs the
 * list and returns the chosen row's result field, usually the ID. The searches share the aliases
 * Ped, Cad, TpPed and Ter, and the constants and helpers here assume them, so a select must
 * declare the aliases its filters and order clause use. Near-identical lists go through one
 * internal function whose flags switch joins, columns and grouping together. Caller conditions are
 * raw SQL text, and whether they must bring their own "and" differs from method to method.
 */
#include "consulta/bPZ_Consulta.h"

#include "TDadosGerais.h"
#include "TPZ_DataBase.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "consulta/uT_ConsultaCatalogo.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TPermiteDevolucaoEmpresa.h"

// The order searches: by number, ticket, coupon and seller, with the payments
// entered, the orders still to invoice, the returns of the point of sale, the
// recent history of a product or customer, and the order's satellites.

using namespace ConsultaCatalogo;

namespace {

// Written as a scalar subselect so that the same text serves in the order clause and as the
// expression of an integer filter. It reads Ped.NRO_Pedido, so it works where PEDIDO is aliased
// Ped.
const QString kNumero = QStringLiteral("(select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido))");
// Newest issue date first, then the number given by SP_GET_NUMBER. The raw number comes last to
// settle rows for which the procedure gives the same value.
const QString kOrdemPadrao = QStringLiteral(
    "Ped.DATA_EMISSAO desc, (select SAIDA from SP_GET_NUMBER(Ped.NRO_Pedido)) desc, Ped.NRO_Pedido desc");
const QString kOrdemCurta = QStringLiteral("Ped.DATA_EMISSAO desc, Ped.NRO_PEDIDO desc");
// LIST is an aggregate, so a select that includes this must group by its remaining columns. With
// distinct, an order with two entries of the same payment type shows that description once. Needs
// TIPO_PAGAMENTO joined as TP.
const QString kPagamentos = QStringLiteral("Substring(Cast(List(distinct TP.DESCRICAO) as varchar(200)) from 1 for 200)");

// Inner joins to the party and the order type: an order whose key finds no match in either table
// drops out of the list.
const QString kJuncaoCad = QStringLiteral("inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)");
const QString kJuncaoTipo = QStringLiteral("inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)");
// A left join, so an order without a terminal stays in the list with an empty till number.
const QString kJuncaoTer = QStringLiteral("left join Terminal Ter on (Ter.ID = Ped.FK_TERMINAL)");
// CADASTRO holds the party as well as both sellers, so each seller needs a join under its own
// alias. Left joins keep orders that have neither seller.
const QString kJuncaoVendedores = QStringLiteral("left join CADASTRO CadVend on (CadVend.ID = Ped.FK_VENDEDOR)") +
                                  CR +
                                  QStringLiteral("left join CADASTRO CadVendExt on (CadVendExt.ID = Ped.FK_VENDEDOR_EXTERNO)");
// The column aliases are needed because Cad.RAZAO_SOCIAL is in the same selects; without them
// three columns would compete for one field name. ColunasVendedor looks them up by these aliases.
const QString kVendedores = QStringLiteral("(CadVend.RAZAO_SOCIAL) VENDEDOR, (CadVendExt.RAZAO_SOCIAL) VENDEDOR_EXTERNO");

// Read from the configuration on each call. Here the setting decides whether lists show the
// company column, and in the sales history also whether rows are limited to the current company.
bool OutraEmpresa()
{
    return GSysCfg()->Geral()->Venda()->PDV()->PermiteDevolucaoOutraEmpresa == TPDE_Sim;
}

// The select must return FK_EMPRESA whatever the setting, since the column is added on a condition
// the SQL text doesn't follow.
void ColunaEmpresa(TConsultaGenerica &c)
{
    if (OutraEmpresa())
        c.AddColuna(QStringLiteral("Empresa"), QStringLiteral("FK_EMPRESA"), 50);
}

// The select must have kVendedores, or the same aliases, and its joins. With neither setting on,
// no seller column is added although the SQL still fetches the names.
void ColunasVendedor(TConsultaGenerica &c)
{
    const auto *v = GSysCfg()->Geral()->Venda();
    // The external seller setting is tested first because it brings both columns. With both
    // settings on, the list gets two seller columns, not three.
    if (v->VendedorExterno) {
        c.AddColuna(QStringLiteral("Vendedor"), QStringLiteral("VENDEDOR"), 300);
        c.AddColuna(QStringLiteral("Vendedor Externo"), QStringLiteral("VENDEDOR_EXTERNO"), 300);
    } else if (v->VendedorObrigatorio) {
        c.AddColuna(QStringLiteral("Vendedor"), QStringLiteral("VENDEDOR"), 300);
    }
}

// Adds to the columns already in the query, in the order given, so callers place optional columns
// by calling AddColuna before or after it.
void Colunas(TConsultaGenerica &c, std::initializer_list<Coluna> pColunas)
{
    for (const Coluna &k : pColunas)
        c.AddColuna(k.Caption, k.Field, k.Width);
}

// Attaches the handler that supplies the status text to one column. Filters and conditions still
// work on the stored number. A list with a second order status column passes that column's name.
void TextoStatus(TConsultaGenerica &c, const QString &pCampo = QStringLiteral("STATUS"))
{
    c.AddGetText(pCampo, &TPZ_Consulta::GetTextStatusPedido);
}

// The third value is the SQL expression the filter compares, the second the field name. These
// three need the aliases Cad and Ped, with Ped standing for PEDIDO and not for its items.
const Filtro kFiltroRazao{"Razão social", "RAZAO_SOCIAL", "Cad.RAZAO_SOCIAL", TpFltr_Texto, {}};
const Filtro kFiltroFicha{"Ficha", "NRO_FICHA", "Ped.NRO_FICHA", TpFltr_Texto, {}};
const Filtro kFiltroEntradaSaida{"Data Entrada/Saida", "DATA_SAIDA_ENTRADA", "Ped.DATA_SAIDA_ENTRADA", TpFltr_DataPeriodo, {}};

// Filters on the SP_GET_NUMBER result instead of the raw column, which lets the number be compared
// as an integer.
Filtro FiltroNumero()
{
    return {QStringLiteral("Nro. Pedido"), QStringLiteral("NRO_PEDIDO"), kNumero, TpFltr_Inteiro, {}};
}

// The order lists' party, ticket, dates, total, till and status columns; lists that
// also show sellers widen the total and the status.
void ColunasLista(TConsultaGenerica &c, qint32 pTotal = 60, qint32 pStatus = 70)
{
    // The select must return all seven fields under these names. The order number is not among
    // them, so each caller adds it first and can put other columns between.
    Colunas(c, {{"Razão social", "RAZAO_SOCIAL", 250},
                {"Nr. Ficha", "NRO_FICHA", 50},
                {"Dt. Emissão", "DATA_EMISSAO", 75},
                {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75},
                {"Total", "TOTAL_PEDIDO", pTotal},
                {"Nro. Caixa", "COD_TERMINAL", 60},
                {"Status", "STATUS", pStatus}});
}

// Suits selects that join CADASTRO as Cad and read PEDIDO as Ped.
void FiltrosLista(TConsultaGenerica &c)
{
    AddFiltros(c, {kFiltroRazao, FiltroNumero(), kFiltroFicha, kFiltroEntradaSaida});
}

// A key of an order number that is not a whole number gives 0.
qint32 NumeroInteiro(const Variant &v)
{
    // A null or empty result, as when nothing was chosen, also gives 0, so callers can't tell that
    // apart from a key that failed to convert.
    if (v.IsNull() || v.IsEmpty())
        return 0;
    bool lOk = false;
    // Outer blanks are dropped before the conversion: " 15 " gives 15, while "15A" fails and gives
    // 0. A number beyond the range of qint32 fails in the same way.
    const qint32 n = v.AsString().trimmed().toInt(&lOk);
    return lOk ? n : 0;
}

// Only null becomes 0; an empty text passes through unchanged. This keeps the Variant type, since
// the field returned may not be a number.
Variant NuloZero(const Variant &v)
{
    return v.IsNull() ? Variant(0) : v;
}

}  // namespace

// ---- Order searches -----------------------------------------------------------

Variant TPZ_Consulta::Pedido(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, const QString &pCampoRetorno,
                             bool pConsultaAutomatica, bool pExibeTipo)
{
    // The general order list behind the sale, purchase, own-issue and shipment searches, which
    // differ in title, condition and result field. It returns a Variant because the caller chooses
    // the result field, which must be one of the selected columns.
    TConsultaGenerica c;
    // Columns are left empty here and added below, because the company and type columns depend on
    // conditions and have to come in a set order. The join to the delivery control type adds no
    // column, but lets pWhere refer to the alias Sys.
    Preencher(c,
              {pTitulo,
               Linhas({"select Ped.ID, Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
                       "Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA, Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, Ter.COD_TERMINAL",
                       "from PEDIDO Ped", kJuncaoCad, kJuncaoTipo, kJuncaoTer,
                       "left join SYS_CONTROLE_ENTREGA_TIPO Sys on (Sys.ID = Ped.FK_SYS_CONTROLE_ENTREGA_TIPO)"}),
               pWhere, kOrdemPadrao, pCampoRetorno},
              {});
    c.SetConsultaAutomatico(pConsultaAutomatica);
    ColunaEmpresa(c);
    c.AddColuna(QStringLiteral("Nro. Ped."), QStringLiteral("NRO_PEDIDO"), 50);
    // The description is selected in either case; the flag affects just the grid.
    if (pExibeTipo)
        c.AddColuna(QStringLiteral("Tipo Pedido"), QStringLiteral("DESCRICAO"), 70);
    ColunasLista(c);
    if (pAddFiltro)
        FiltrosLista(c);
    TextoStatus(c);
    return NuloZero(c.Execute(nullptr));
}

// Type 0 is the sale. pWhere is glued on right after the number, so it must be empty or start with
// a space and its own connector: " and Ped.STATUS = 2" gives "TpPed.TIPO = 0 and Ped.STATUS = 2".
qint32 TPZ_Consulta::PedidoVenda(const QString &pWhere, bool pConsultaAutomatica)
{
    return Inteiro(Pedido(QStringLiteral("Pedido de Venda"), QStringLiteral("TpPed.TIPO = ") + QString::number(0) + pWhere,
                          true, QStringLiteral("ID"), pConsultaAutomatica, false));
}

// Type 1 is the purchase. pWhere follows the same rule as in PedidoVenda. The result goes through
// Inteiro, so pCampoRetorno should name a field that holds a whole number.
qint32 TPZ_Consulta::PedidoCompra(const QString &pWhere, const QString &pCampoRetorno)
{
    return Inteiro(Pedido(QStringLiteral("Pedido de Compra"), QStringLiteral("TpPed.TIPO = ") + QString::number(1) + pWhere,
                          true, pCampoRetorno, false, false));
}

// pWhere completes the comparison, so it must start with the party's key and can't be empty: "15"
// gives "Ped.FK_CADASTRO =15". Further conditions may follow the key.
qint32 TPZ_Consulta::PedidoCompraFornecedor(const QString &pWhere)
{
    return Inteiro(Pedido(QStringLiteral("Pedido de Compra"), QStringLiteral("Ped.FK_CADASTRO =") + pWhere, true,
                          QStringLiteral("ID"), false, false));
}

// Picks orders by their type's NOTA_FISCAL_IMPRIME flag and not by TIPO, so several kinds of order
// can appear. pWhere has to bring its own connector.
qint32 TPZ_Consulta::PedidoEmissaoPropria(const QString &pWhere, bool pConsultaAutomatica)
{
    return Inteiro(Pedido(QStringLiteral("Pedido Emissão Própria"),
                          QStringLiteral("(TpPed.NOTA_FISCAL_IMPRIME = 'S')") + pWhere, true, QStringLiteral("ID"),
                          pConsultaAutomatica, false));
}

// Unlike Pedido, the select has no company column, so ColunaEmpresa can't be used on it as it
// stands. pWhere is passed on whole, as the complete condition, and needs no leading connector.
qint32 TPZ_Consulta::PedidoVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                    const QString &pCampoRetorno)
{
    TConsultaGenerica c;
    Preencher(c,
              {pTitulo,
               Linhas({QStringLiteral("select Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
                                      "Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA, Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, ") +
                           kVendedores + QStringLiteral(", Ter.COD_TERMINAL"),
                       "from PEDIDO Ped", kJuncaoCad, kJuncaoTipo, kJuncaoVendedores, kJuncaoTer}),
               pWhere, kOrdemPadrao, pCampoRetorno},
              {{"Nro. Ped.", "NRO_PEDIDO", 50},
               {"Razão social", "RAZAO_SOCIAL", 250},
               {"Nr. Ficha", "NRO_FICHA", 50},
               {"Dt. Emissão", "DATA_EMISSAO", 75},
               {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75},
               {"Total", "TOTAL_PEDIDO", 80},
               {"Nro. Caixa", "COD_TERMINAL", 60},
               {"Status", "STATUS", 95}});
    // Comes after the fixed columns, so the sellers stand at the right end of the grid when the
    // configuration shows them.
    ColunasVendedor(c);
    if (pAddFiltro)
        AddFiltros(c, {kFiltroRazao, FiltroNumero(), kFiltroFicha});
    TextoStatus(c);
    return Inteiro(c.Execute(nullptr));
}

namespace {

// The searches centred on the ticket number, with sellers and payments as asked.
qint32 PedidoFicha(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha, bool pVendedor,
                   bool pPagamento)
{
    // The order situation appears only when sellers and payments are both asked for. This one flag
    // drives its select item, its join, the grouping, two column widths and the column itself,
    // which must stay in step.
    const bool lSituacao = pVendedor && pPagamento;
    // The order in which items are added matters, because the grouping below refers to them by
    // position. The payments aggregate has to remain last.
    QString lItens = QStringLiteral("select Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
                                    "Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA, Cad.RAZAO_SOCIAL, TpPed.DESCRICAO");
    if (pVendedor)
        lItens += QStringLiteral(", ") + kVendedores;
    lItens += QStringLiteral(", Ter.COD_TERMINAL");
    if (lSituacao)
        lItens += QStringLiteral(", PedSt.DESCRICAO LKP_PEDIDO_SITUACAO");
    if (pPagamento)
        lItens += QStringLiteral(", ") + kPagamentos + QStringLiteral(" PAGAMENTOS");
    QStringList lJuncoes{lItens, QStringLiteral("from PEDIDO Ped"), kJuncaoCad, kJuncaoTipo};
    if (pVendedor)
        lJuncoes << kJuncaoVendedores;
    lJuncoes << kJuncaoTer;
    // Payments come from PRE_CAIXA_ITEM here, whereas Pagamentos reads CAIXA_ITEM. The left joins
    // keep orders with no entry, and several entries for one order are merged again by the
    // grouping.
    if (pPagamento)
        lJuncoes << QStringLiteral("left join PRE_CAIXA_ITEM PCI on (Ped.ID = PCI.FK_PEDIDO)")
                 << QStringLiteral("left join TIPO_PAGAMENTO TP on (TP.ID = PCI.FK_TIPO_PAGAMENTO)");
    if (lSituacao)
        lJuncoes << QStringLiteral("left join PEDIDO_SITUACAO PedSt on (PedSt.ID = Ped.FK_PEDIDO_SITUACAO)");
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = pTitulo;
    c.vDefinicao.SQLSelect = lJuncoes.join(CR);
    c.vDefinicao.SQLFiltro = pWhere;
    c.vDefinicao.SQLOrdem = kOrdemCurta;
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    // Positions cover everything except the payments. The base has 9 items and the terminal makes
    // 10; two sellers and the situation bring it to 13, so the payments are item 11 or 14. A new
    // select item means changing these lists. Without payments there is no aggregate and no
    // grouping.
    if (pPagamento)
        c.vDefinicao.SQLAgrupamento =
            lSituacao ? QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13") : QStringLiteral("1,2,3,4,5,6,7,8,9,10");
    // Puts the ticket number ahead of the order number; below, its filter likewise goes in first.
    // The field is selected even when the flag is off.
    if (pNroFicha)
        c.AddColuna(QStringLiteral("Nro. Ficha."), QStringLiteral("NRO_FICHA"), 60);
    Colunas(c, {{"Nro. Ped.", "NRO_PEDIDO", 50},
                {"Razão social", "RAZAO_SOCIAL", 300},
                {"Dt. Emissão", "DATA_EMISSAO", 75},
                {"Total", "TOTAL_PEDIDO", lSituacao ? 80 : 60},
                {"Nro. Caixa", "COD_TERMINAL", 60},
                {"Status", "STATUS", lSituacao ? 95 : 70}});
    if (pPagamento)
        c.AddColuna(QStringLiteral("Pagamentos"), QStringLiteral("PAGAMENTOS"), 200);
    if (pVendedor)
        ColunasVendedor(c);
    if (pAddFiltro) {
        if (pNroFicha)
            AddFiltros(c, {{"Nro. Ficha.", "NRO_FICHA", "PED.NRO_FICHA", TpFltr_Texto, {}}});
        AddFiltros(c, {FiltroNumero(), kFiltroRazao});
    }
    if (lSituacao)
        c.AddColuna(QStringLiteral("Situação"), QStringLiteral("LKP_PEDIDO_SITUACAO"), 150);
    TextoStatus(c);
    return Inteiro(c.Execute(nullptr));
}

}  // namespace

// No sellers and no payments, so this runs ungrouped.
qint32 TPZ_Consulta::PedidoNroFicha(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return PedidoFicha(pTitulo, pWhere, pAddFiltro, pNroFicha, false, false);
}

// With sellers but without payments, the situation column stays out as well.
qint32 TPZ_Consulta::PedidoNroFichaVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return PedidoFicha(pTitulo, pWhere, pAddFiltro, pNroFicha, true, false);
}

qint32 TPZ_Consulta::PedidoAbertoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, bool pNroFicha)
{
    return PedidoFicha(pTitulo, pWhere, pAddFiltro, pNroFicha, false, true);
}

// Asking for both sellers and payments also brings the situation column and the wider total and
// status.
qint32 TPZ_Consulta::PedidoAbertoPgtoVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                              bool pNroFicha)
{
    return PedidoFicha(pTitulo, pWhere, pAddFiltro, pNroFicha, true, true);
}

// Shows ECF_CCF beside the order number and filters on both as integers. ECF_CCF is compared
// directly, without the SP_GET_NUMBER step the order number needs.
qint32 TPZ_Consulta::PedidoCupom(const QString &pTitulo, const QString &pWhere, bool pAddFiltro)
{
    TConsultaGenerica c;
    Preencher(c,
              {pTitulo,
               Linhas({"select Ped.ID, Ped.NRO_PEDIDO, Ped.ECF_CCF, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
                       "Ped.TOTAL_PEDIDO, Ped.STATUS, Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, Ter.COD_TERMINAL",
                       "from PEDIDO Ped", kJuncaoCad, kJuncaoTipo, kJuncaoTer}),
               pWhere, kOrdemCurta, "ID"},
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
    TextoStatus(c);
    return Inteiro(c.Execute(nullptr));
}

// Lists sales holding at least one item whose product is found in PRODUTO_COMODATO and that no
// COMODATO_MOVIMENTO row points to. It returns the order number, not the ID, unlike most searches
// here.
qint32 TPZ_Consulta::PedidoComodato(const QString &pWhere)
{
    // The null test works with the left join on the same field: orders with a movement find a
    // value and are dropped, those without get null and stay. An inner join would leave the list
    // empty.
    const QString C = QStringLiteral("(Mov.FK_MOV_VENDA IS NULL)") + CR + QStringLiteral(" and (TpPed.TIPO = ") +
                      QString::number(0) + QLatin1Char(')');
    TConsultaGenerica c;
    // DISTINCT is needed because the item joins repeat an order: one with three matching items
    // would otherwise appear three times. pWhere is added after "and" without brackets, so a
    // condition containing "or" must bring its own.
    Preencher(c,
              {"Pedidos com Comodato",
               Linhas({"select DISTINCT Ped.ID, Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
                       "Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA, Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, Ter.COD_TERMINAL",
                       "from PEDIDO Ped", kJuncaoCad, kJuncaoTipo, kJuncaoTer,
                       "left join COMODATO_MOVIMENTO Mov on (Ped.ID = Mov.FK_MOV_VENDA)",
                       "inner join PEDIDO_ITEM Itm on (Ped.ID = Itm.FK_PEDIDO)",
                       "inner join PRODUTO Pro on (Pro.ID = Itm.FK_PRODUTO)",
                       "inner join PRODUTO_COMODATO Com on (Pro.ID = Com.FK_PRODUTO_COMODATO)"}),
               pWhere.isEmpty() ? C : C + QStringLiteral(" and ") + pWhere, kOrdemPadrao, "NRO_PEDIDO"},
              {});
    ColunaEmpresa(c);
    c.AddColuna(QStringLiteral("Nro. Ped."), QStringLiteral("NRO_PEDIDO"), 50);
    ColunasLista(c);
    FiltrosLista(c);
    TextoStatus(c);
    // The order number may hold something other than digits, so it goes through NumeroInteiro and
    // gives 0 when it can't be read as a whole number.
    return NumeroInteiro(c.Execute(nullptr));
}

// Orders that can still be invoiced, returned by ID. pWhere takes no leading connector, because
// one is added when it isn't empty.
qint32 TPZ_Consulta::PedidoNotaFiscal(const QString &pWhere)
{
    // The order must have status 2 and either no invoice at all or a joined invoice with status 2.
    // The outer brackets around the two invoice tests keep the "or" from swallowing the conditions
    // that follow.
    const QString C = QStringLiteral("((not exists (select id from nota_fiscal nf where nf.fk_pedido = Ped.ID)) or "
                                     "(nt.STATUS in (") +
                      QString::number(2) + QStringLiteral(")))") + QStringLiteral(" and (Ped.Status in (") +
                      QString::number(2) + QStringLiteral("))");
    TConsultaGenerica c;
    Preencher(c,
              {"Consulta de Pedidos",
               Linhas({"select Ped.ID, Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.SEU_NRO_PEDIDO, Ped.DATA_EMISSAO, "
                       "Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO, Ped.STATUS, Cad.RAZAO_SOCIAL, Cad.FANTASIA, "
                       "TpPed.DESCRICAO",
                       "from PEDIDO Ped", kJuncaoCad, kJuncaoTipo, "left join NOTA_FISCAL Nt on (Nt.FK_PEDIDO = Ped.ID)"}),
               pWhere.isEmpty() ? C : C + QStringLiteral(" and ") + pWhere, kOrdemPadrao, "ID"},
              {{"Nro. Ped.", "NRO_PEDIDO", 50},
               {"Seu Nro. Ped.", "SEU_NRO_PEDIDO", 50},
               {"Razão social", "RAZAO_SOCIAL", 250},
               {"Dt. Emissão", "DATA_EMISSAO", 75},
               {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75},
               {"Total", "TOTAL_PEDIDO", 60},
               {"Status", "STATUS", 70}},
              {FiltroNumero(),
               {"Seu Nro. Pedido", "SEU_NRO_PEDIDO", "(select SAIDA from SP_GET_NUMBER(Ped.SEU_NRO_PEDIDO))",
                TpFltr_Inteiro, {}},
               {"Fantasia", "FANTASIA", "Cad.FANTASIA", TpFltr_Texto, {}},
               kFiltroRazao});
    c.SetConsultaAutomatico(true);
    TextoStatus(c);
    return Inteiro(c.Execute(nullptr));
}

namespace {

// Sale returns with a till entry of payment kind 4 leaving the till; pInterna
// false lists those without such an entry too.
QString SelectDevolucao(const QString &pItens, bool pInterna)
{
    // The till conditions sit in the join and not in the filter. With the left join, a return
    // lacking such an entry still appears; as filter conditions they would remove it and make both
    // variants alike. Order type 2 restricts the list to returns.
    return Linhas({pItens, "from PEDIDO Ped", "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)",
                   (pInterna ? QStringLiteral("inner") : QStringLiteral("left")) +
                       QStringLiteral(" join CAIXA_ITEM Cx on ((Cx.FK_PEDIDO = Ped.ID) and (Cx.TIPO_PAGAMENTO =") +
                       QString::number(4) + QStringLiteral(") and (Cx.ENTRADA_SAIDA  =") + QString::number(1) +
                       QStringLiteral("))"),
                   QStringLiteral("inner join TIPO_PEDIDO Tp on ((Tp.ID = Ped.FK_TIPO_PEDIDO) and (Tp.TIPO = ") +
                       QString::number(2) + QStringLiteral(") )")});
}

// pChave must be a selected field, so asking for "ID" requires pComId. The Variant is handed back
// raw because callers want a value, an ID or an order number.
Variant Devolucao(const QString &pTitulo, const QString &pWhere, bool pFiltro, bool pInterna, const QString &pChave,
                  bool pComId)
{
    TConsultaGenerica c;
    Preencher(c,
              {pTitulo,
               SelectDevolucao(pComId ? QStringLiteral(" Select Ped.ID, Ped.NRO_PEDIDO, Cad.RAZAO_SOCIAL, "
                                                       "Ped.DATA_SAIDA_ENTRADA, Ped.TOTAL_PEDIDO")
                                      : QStringLiteral("Select Ped.NRO_PEDIDO, Cad.RAZAO_SOCIAL, Ped.DATA_SAIDA_ENTRADA, "
                                                       "Ped.TOTAL_PEDIDO"),
                               pInterna),
               pWhere, "Ped.DATA_SAIDA_ENTRADA desc,Ped.NRO_PEDIDO desc", pChave},
              {});
    // Goes before the other columns so that the ID opens the grid. It has to match the select
    // variant above, which includes Ped.ID under the same flag.
    if (pComId)
        c.AddColuna(QStringLiteral("ID"), QStringLiteral("ID"), 50);
    Colunas(c, {{"Nro.", "NRO_PEDIDO", 80},
                {"Cliente", "RAZAO_SOCIAL", 300},
                {"Data", "DATA_SAIDA_ENTRADA", 80},
                {"Valor", "TOTAL_PEDIDO", 130}});
    if (pFiltro)
        AddFiltros(c, {kFiltroRazao, FiltroNumero(), {"Data", "DATA_SAIDA_ENTRADA", "Ped.DATA_SAIDA_ENTRADA", TpFltr_DataPeriodo, {}}});
    return c.Execute(nullptr);
}

}  // namespace

// Returns the total of the chosen return, not its key, so the select leaves the ID out. Null or
// empty gives 0.0, which looks the same as a return whose total is zero.
double TPZ_Consulta::PedidoDevolucaoVendaPdv(const QString &pWhere, bool pFiltro)
{
    const Variant v = Devolucao(QStringLiteral("Trocas e Devoluções"), pWhere, pFiltro, true,
                                QStringLiteral("TOTAL_PEDIDO"), false);
    return v.IsNull() || v.IsEmpty() ? 0.0 : v.AsDouble();
}

// The same list as PedidoDevolucaoVendaPdv with the ID column added, giving the key of the chosen
// return in place of its total.
qint32 TPZ_Consulta::PedidoDevolucaoVendaPdvID(const QString &pWhere, bool pFiltro)
{
    return NumeroInteiro(Devolucao(QStringLiteral("Trocas e Devoluções"), pWhere, pFiltro, true, QStringLiteral("ID"), true));
}

// Uses the left join, so returns without the till entry are listed too. pTrocaSimples changes just
// the title; any difference between simple and complete returns in the rows must come from pWhere.
qint32 TPZ_Consulta::PedidoDevolucaoSimplesVendaPdvID(const QString &pWhere, bool pFiltro, bool pTrocaSimples)
{
    return NumeroInteiro(Devolucao(pTrocaSimples ? QStringLiteral("Trocas e Devoluções Simples")
                                                 : QStringLiteral("Trocas e Devoluções Completa"),
                                   pWhere, pFiltro, false, QStringLiteral("ID"), true));
}

// Selects like PedidoDevolucaoVendaPdvID but returns the order number, which becomes 0 if it isn't
// a whole number.
qint32 TPZ_Consulta::PedidoNumeroPedido(const QString &pWhere, bool pFiltro)
{
    return NumeroInteiro(
        Devolucao(QStringLiteral("Trocas e Devoluções"), pWhere, pFiltro, true, QStringLiteral("NRO_PEDIDO"), true));
}

// ---- History ----------------------------------------------------------------

namespace {

// Gives 0 while DadosGerais is null, and the company filters then compare with 0 instead of being
// left out.
qint32 EmpresaAtual()
{
    return DadosGerais ? DadosGerais->EmpresaID() : 0;
}

// Supplies the "select" itself, so the lines passed start with the column list. The row limit
// applies after sorting, which is why the history searches order by descending date: a quantity of
// 5 keeps the five latest rows.
QString Primeiros(qint32 pQtde, std::initializer_list<QString> pLinhas)
{
    return QStringLiteral("select first ") + QString::number(pQtde) + CR + Linhas(pLinhas);
}

// The list is static because an initializer_list is just a view of an array. That array lives as
// long as the list itself, so returning a reference to it stays valid after the call.
const std::initializer_list<Coluna> &ColunasUltimos()
{
    static const std::initializer_list<Coluna> l = {{"Pedido", "NRO_PEDIDO", 50},
                                                     {"Razão social", "RAZAO_SOCIAL", 300},
                                                     {"Dt. Emissão", "DATA_EMISSAO", 75},
                                                     {"Dt. Ent./Sai.", "DATA_SAIDA_ENTRADA", 75},
                                                     {"Qtde.", "QUANTIDADE", 60},
                                                     {"Vl. Unitario", "VALOR_UNITARIO", 60}};
    return l;
}

// Starts from the items, so an order gives a row for each matching item, and an order with the
// same product on two lines shows twice and uses two places of the row limit.
QString JuncoesItens()
{
    return Linhas({"from PEDIDO_ITEM PedIt", "inner join PEDIDO Ped on (Ped.ID = PedIt.FK_PEDIDO)",
                   "inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)",
                   "inner join CADASTRO Cad on (Cad.ID = Ped.FK_CADASTRO)"});
}

// The company rule of the sales history: the current company only, unless returns
// of another company are allowed; then every company, with its column.
void RegraEmpresa(QString &f, TConsultaGenerica &c)
{
    // Runs before Preencher, so the company column comes ahead of the others. The filter text and
    // the column are alternatives: when one company is fixed in the filter, showing it would add
    // nothing.
    if (OutraEmpresa())
        c.AddColuna(QStringLiteral("Empresa"), QStringLiteral("FK_EMPRESA"), 50);
    else
        TPZ_DataBase::FiltraNro(f, QStringLiteral("Ped.FK_EMPRESA"), double(EmpresaAtual()), Igual, true);
}

// Status 2 or 4, shown elsewhere in this code as "Baixado" and "Faturado", together with the order
// type: 0 for sales, 1 for purchases. The conditions are added to whatever f already holds.
void Concluidos(QString &f, int pTipo)
{
    TPZ_DataBase::FiltraNros(f, QStringLiteral("Ped.STATUS"), {2, 4}, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("TpPed.TIPO"), double(pTipo), Igual, true);
}

}  // namespace

// Returns the ID of the order, not of the item, although the rows are items.
qint32 TPZ_Consulta::PedidoCompraUltimoPorProduto(qint32 pProdutoId, qint32 pQtdePedido, qint32 pEmpresa)
{
    QString f;
    // A company of 0 means the current one. Purchases stay within a single company whatever the
    // setting for returns of other companies, which is why RegraEmpresa isn't used here.
    TPZ_DataBase::FiltraNro(f, QStringLiteral("Ped.FK_EMPRESA"), double(pEmpresa != 0 ? pEmpresa : EmpresaAtual()), Igual,
                            true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PedIt.FK_PRODUTO"), double(pProdutoId), Igual, true);
    Concluidos(f, 1);
    return Inteiro(Executar({"Ultimas entradas do produto",
                             Primeiros(pQtdePedido, {"  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA,",
                                                     "  Cad.RAZAO_SOCIAL,", "  PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO",
                                                     JuncoesItens()}),
                             f, "Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc", "ID"},
                            ColunasUltimos()));
}

// Mirrors the purchase history for type 0, with an optional extra condition and the company rule
// for sales.
qint32 TPZ_Consulta::PedidoVendaUltimoPorProduto(qint32 pProdutoId, qint32 pQtdePedido, const QString &pWhere)
{
    TConsultaGenerica c;
    QString f;
    RegraEmpresa(f, c);
    // A product of 0 leaves the product condition out, so the list covers items of every product.
    // The purchase search instead compares with 0.
    if (pProdutoId != 0)
        TPZ_DataBase::FiltraNro(f, QStringLiteral("PedIt.FK_PRODUTO"), double(pProdutoId), Igual, true);
    Concluidos(f, 0);
    // A condition of blanks counts as none, which avoids adding an empty term to the filter.
    if (!pWhere.trimmed().isEmpty())
        TPZ_DataBase::Filtro(f, pWhere, true);
    // Copies the view, not the columns; the elements remain those of the static list.
    const auto lColunas = ColunasUltimos();
    Preencher(c,
              {"Ultimas saidas do produto",
               Primeiros(pQtdePedido, {"  Ped.ID,Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA,",
                                       "  Cad.RAZAO_SOCIAL,", "  PedIt.QUANTIDADE, PedIt.VALOR_UNITARIO", JuncoesItens()}),
               f, "Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc", "ID"},
              lColunas);
    return Inteiro(c.Execute(nullptr));
}

namespace {

// The latest sales, a row per order because the items aren't joined. pNumero chooses between the
// order number and the ID as the result.
Variant UltimasVendas(qint32 pQtdePedido, const QString &pWhere, bool pNumero)
{
    TConsultaGenerica c;
    QString f;
    RegraEmpresa(f, c);
    Concluidos(f, 0);
    if (!pWhere.trimmed().isEmpty())
        TPZ_DataBase::Filtro(f, pWhere, true);
    Preencher(c,
              {"Ultimas Vendas",
               Primeiros(pQtdePedido,
                         {pNumero ? QStringLiteral("  Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA,")
                                  : QStringLiteral("  Ped.ID, Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, "
                                                   "Ped.DATA_SAIDA_ENTRADA,"),
                          pNumero ? QStringLiteral("  Cad.RAZAO_SOCIAL, Ped.TOTAL_PEDIDO, Ped.FK_EMPRESA")
                                  : QStringLiteral("  Cad.RAZAO_SOCIAL, Ped.TOTAL_PEDIDO"),
                          "from PEDIDO     Ped ", "inner join TIPO_PEDIDO TpPed on (TpPed.ID = Ped.FK_TIPO_PEDIDO)",
                          "inner join CADASTRO    Cad   on (Cad.ID   = Ped.FK_CADASTRO)"}),
               f, "Ped.DATA_SAIDA_ENTRADA desc, Ped.NRO_PEDIDO desc", pNumero ? "NRO_PEDIDO" : "ID"},
              {{"Pedido", "NRO_PEDIDO", 50},
               {"Razão social", "RAZAO_SOCIAL", 300},
               {"Dt. Emissão", "DATA_EMISSAO", 75},
               {"Dt. Saida", "DATA_SAIDA_ENTRADA", 75},
               {"Total", "TOTAL_PEDIDO", 75}},
              {FiltroNumero(),
               kFiltroRazao,
               {"Dt. Emissão", "DATA_EMISSAO", "Ped.DATA_EMISSAO", TpFltr_DataPeriodo, {}},
               {"Dt. Saida", "DATA_SAIDA_ENTRADA", "Ped.DATA_SAIDA_ENTRADA", TpFltr_DataPeriodo, {}}});
    return c.Execute(nullptr);
}

}  // namespace

// Returned as text, so an order number that isn't purely digits survives, unlike the searches that
// pass it through NumeroInteiro.
QString TPZ_Consulta::PedidoVendaUltimoNroPedido(qint32 pQtdePedido, const QString &pWhere)
{
    return TextoOuZero(UltimasVendas(pQtdePedido, pWhere, true));
}

// The same list as the search by number, with the ID of the chosen sale as its result.
qint32 TPZ_Consulta::PedidoVendaUltimoIDPedido(qint32 pQtdePedido, const QString &pWhere)
{
    return Inteiro(UltimasVendas(pQtdePedido, pWhere, false));
}

// The conditions are part of the select text, with their own "Where", and the filter is left
// empty. Rows are the customer's six latest orders of status 2 or 4, so a payment term used in two
// of them appears twice. Orders without a term are dropped by the inner join. Returns the term's
// ID.
qint32 TPZ_Consulta::UltimasFormasDePagamento(qint32 pIDCliente)
{
    return Inteiro(Executar({"Últimas Formas de Pagamento do Cliente",
                             Linhas({" Select first 6 FP.ID, FP.DESCRICAO, Ped.DATA_EMISSAO", "from PEDIDO Ped",
                                     "inner Join FATURA_PRAZO FP on (Ped.FK_FATURA_PRAZO = FP.ID)",
                                     QStringLiteral("Where Ped.STATUS in (") + QString::number(2) + QLatin1Char(',') +
                                         QString::number(4) + QLatin1Char(')'),
                                     QStringLiteral("and Ped.FK_CADASTRO = ") + QString::number(pIDCliente)}),
                             QString(), "Ped.DATA_EMISSAO Desc", "ID"},
                            {{"Cód.Pagto.", "ID", 60}, {"Descrição", "DESCRICAO", 300}, {"Dt.do Ped.", "DATA_EMISSAO", 75}}));
}

// Ped is the item table here, so the shared filters on order fields don't fit. Grouping by product
// adds up its lines: two lines of 3 and 2 show as one row with 5. The result is therefore the
// product's ID; PedidoItem returns the item's.
qint32 TPZ_Consulta::ItensDoPedido(qint32 pPedidoId)
{
    return Inteiro(Executar({"Itens do Pedido",
                             Linhas({"select Pr.ID, Pr.DESCRICAO, SUM(Ped.QUANTIDADE) QUANTIDADE", "from Pedido_Item Ped",
                                     "inner join produto pr on (ped.FK_PRODUTO = pr.ID)"}),
                             QStringLiteral("(Ped.FK_PEDIDO =") + QString::number(pPedidoId) + QLatin1Char(')'),
                             "Pr.DESCRICAO", "ID", "1,2"},
                            {{"Produto", "DESCRICAO", 300}, {"Cód.", "ID", 60}, {"Quantidade", "QUANTIDADE", 110}}));
}

// ---- Payments, joining, items and the order's satellites ---------------------

namespace {

qint32 Pagamentos(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, TFiltroPadrao *pFiltroPadrao,
                  bool pVendedor)
{
    // As in PedidoFicha, the order of the items fixes the positions used for grouping, and the
    // payments have to stay last. pVendedor adds the sellers before the terminal and the situation
    // after it.
    QString lItens = QStringLiteral("select Ped.ID, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
                                    "Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA, Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, ");
    if (pVendedor)
        lItens += QStringLiteral("CadVend.RAZAO_SOCIAL VENDEDOR, CadVendExt.RAZAO_SOCIAL VENDEDOR_EXTERNO, ");
    lItens += QStringLiteral("Ter.COD_TERMINAL, ");
    if (pVendedor)
        lItens += QStringLiteral("PedSt.DESCRICAO LKP_PEDIDO_SITUACAO, ");
    lItens += kPagamentos + QStringLiteral(" PAGAMENTOS");
    QStringList l{lItens, QStringLiteral("from PEDIDO Ped"), kJuncaoCad, kJuncaoTipo};
    if (pVendedor)
        l << kJuncaoVendedores;
    // Reads the till entries in CAIXA_ITEM. Left joins keep an order with no entry, and an order
    // with several comes back as one row through the grouping.
    l << kJuncaoTer << QStringLiteral("left join CAIXA_ITEM CI on (Ped.ID = CI.FK_PEDIDO)")
      << QStringLiteral("left join TIPO_PAGAMENTO TP on (TP.ID = CI.FK_TIPO_PAGAMENTO)");
    if (pVendedor)
        l << QStringLiteral("left join PEDIDO_SITUACAO PedSt on (PedSt.ID = Ped.FK_PEDIDO_SITUACAO)");
    TConsultaGenerica c;
    c.vDefinicao.FormCaption = pTitulo;
    c.vDefinicao.SQLSelect = l.join(CR);
    c.vDefinicao.SQLFiltro = pWhere;
    c.vDefinicao.FieldResult = QStringLiteral("ID");
    // Nine order items plus the terminal give 10 positions; two sellers and the situation give 13.
    // The payments, at 11 or 14, are the aggregate and must not be listed.
    c.vDefinicao.SQLAgrupamento =
        pVendedor ? QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12,13") : QStringLiteral("1,2,3,4,5,6,7,8,9,10");
    c.vDefinicao.SQLOrdem = kOrdemPadrao;
    c.AddColuna(QStringLiteral("Nro. Ped."), QStringLiteral("NRO_PEDIDO"), 50);
    ColunasLista(c, pVendedor ? 80 : 60, pVendedor ? 95 : 70);
    c.AddColuna(QStringLiteral("Pagamentos"), QStringLiteral("PAGAMENTOS"), 200);
    if (pVendedor) {
        ColunasVendedor(c);
        c.AddColuna(QStringLiteral("Situação"), QStringLiteral("LKP_PEDIDO_SITUACAO"), 150);
    }
    // Everything in this block, the caller's default filter included, applies just when filters
    // are asked for; otherwise pFiltroPadrao is ignored.
    if (pAddFiltro) {
        AddFiltros(c, {kFiltroRazao, FiltroNumero(), kFiltroFicha,
                       {"Seu Nro. Pedido", "SEU_NRO_PEDIDO", "Ped.SEU_NRO_PEDIDO", TpFltr_Texto, {}},
                       {"Data Emissão", "DATA_EMISSAO", "Ped.DATA_EMISSAO", TpFltr_DataPeriodo, {}},
                       kFiltroEntradaSaida});
        // The status choices share the label before the bar and differ in the text after it, each
        // with its own condition. They show the meaning of the stored numbers: 4 "Faturado", 2
        // "Baixado", 3 "Cancelado".
        if (pVendedor) {
            c.PopulaCmbBox(QStringLiteral("Status|Faturado"), QStringLiteral("Ped.STATUS = ") + QString::number(4), false,
                           true);
            c.PopulaCmbBox(QStringLiteral("Status|Baixado"), QStringLiteral("Ped.STATUS = ") + QString::number(2), false,
                           false);
            c.PopulaCmbBox(QStringLiteral("Status|Cancelado"), QStringLiteral("Ped.STATUS = ") + QString::number(3), false,
                           false);
            // "1 = 1" holds for every row, so this choice puts no limit on the status while still
            // supplying a valid condition.
            c.PopulaCmbBox(QStringLiteral("Status|Todos"), QStringLiteral("1 = 1"), true, false);
            // The invoice number comes from a subselect, not a join, so that several invoices
            // can't multiply the order's rows before grouping. "first 1" keeps it to the single
            // value a comparison needs. Invoices of status 2 are passed over, and an order with no
            // other invoice yields null and doesn't match.
            AddFiltros(c, {{"Nro. Nota", "NRO_NOTA",
                            QStringLiteral("(Select first 1 NT.NRO_NOTA from NOTA_FISCAL NT  Where (NT.FK_PEDIDO = Ped.ID) "
                                           "and (Nt.STATUS <>") +
                                QString::number(2) + QStringLiteral(") )"),
                            TpFltr_Inteiro,
                            {}}});
        }
        c.SetFiltroPadrao(pFiltroPadrao);
    }
    TextoStatus(c);
    return Inteiro(c.Execute(nullptr));
}

}  // namespace

qint32 TPZ_Consulta::PedidoPgto(const QString &pTitulo, const QString &pWhere, bool pAddFiltro, TFiltroPadrao *pFiltroPadrao)
{
    return Pagamentos(pTitulo, pWhere, pAddFiltro, pFiltroPadrao, false);
}

qint32 TPZ_Consulta::PedidoPgtoVendedor(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                        TFiltroPadrao *pFiltroPadrao)
{
    return Pagamentos(pTitulo, pWhere, pAddFiltro, pFiltroPadrao, true);
}

// Close to Pedido, but the type column is always shown and wider, and the delivery control table
// isn't joined, so pWhere can't use the alias Sys here.
Variant TPZ_Consulta::PedidoJuncao(const QString &pTitulo, const QString &pWhere, bool pAddFiltro,
                                   const QString &pCampoRetorno, bool pConsultaAutomatica)
{
    TConsultaGenerica c;
    Preencher(c,
              {pTitulo,
               Linhas({"select Ped.ID, Ped.FK_EMPRESA, Ped.NRO_PEDIDO, Ped.DATA_EMISSAO, Ped.DATA_SAIDA_ENTRADA, "
                       "Ped.TOTAL_PEDIDO, Ped.STATUS, Ped.NRO_FICHA, Cad.RAZAO_SOCIAL, TpPed.DESCRICAO, Ter.COD_TERMINAL",
                       "from PEDIDO Ped", kJuncaoCad, kJuncaoTipo, kJuncaoTer}),
               pWhere, kOrdemPadrao, pCampoRetorno},
              {});
    c.SetConsultaAutomatico(pConsultaAutomatica);
    ColunaEmpresa(c);
    Colunas(c, {{"Nro. Ped.", "NRO_PEDIDO", 50}, {"Tipo de Pedido", "DESCRICAO", 150}});
    ColunasLista(c);
    if (pAddFiltro)
        FiltrosLista(c);
    TextoStatus(c);
    return NuloZero(c.Execute(nullptr));
}

// Lists the lines of one order separately and returns the ID of the line. Ped stands for the item
// table, so extra conditions must use it in that sense.
qint32 TPZ_Consulta::PedidoItem(qint32 pPedidoId, const QString &pWhere, bool pConsultaAutomatica)
{
    // A COD_BAR_CAIXA of 'S' is excluded, and so is null, since SQL comparisons with null don't
    // hold. pWhere is added with no connector, so unless empty it must start with "and".
    QString f = QStringLiteral("(CB.COD_BAR_CAIXA <> 'S') and (Ped.FK_PEDIDO =") + QString::number(pPedidoId) +
                QLatin1Char(')');
    if (!pWhere.isEmpty())
        f += QString(CR) + pWhere;
    TConsultaGenerica c;
    // A product with several barcodes would repeat its line, so the lines are grouped and the
    // highest code is taken. Position 6 is that maximum and is missing from the grouping on
    // purpose; 7 is the reference. The product's ID is aliased because the line's own ID is the
    // result.
    Preencher(c,
              {"Itens do Pedido",
               Linhas({"select Ped.ID, Ped.SEQUENCIA, Pr.ID LKP_PRODUTO_ID, Pr.DESCRICAO, Ped.QUANTIDADE, "
                       "Max(CB.CODIGO_BARRA) CODIGO_BARRAS, Pr.Referencia REFERENCIA",
                       "from Pedido_Item Ped", "inner join produto pr on (ped.FK_PRODUTO = pr.ID)",
                       "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = pr.ID)"}),
               f, "Ped.SEQUENCIA", "ID", "1,2,3,4,5,7"},
              {{"Sequência", "SEQUENCIA", 60},
               {"Cód. Prod.", "LKP_PRODUTO_ID", 60},
               {"Cód Barras", "CODIGO_BARRAS", 100},
               {"Referência", "REFERENCIA", 90},
               {"Produto", "DESCRICAO", 300},
               {"Quantidade", "QUANTIDADE", 110}});
    // Filters are offered only when the query isn't automatic.
    if (!pConsultaAutomatica)
        AddFiltros(c, {{"Sequência", "SEQUENCIA", "Ped.SEQUENCIA", TpFltr_Inteiro, {}},
                       {"Cód. Prod.", "LKP_PRODUTO_ID", "Pr.ID", TpFltr_Inteiro, {}},
                       {"Descricao", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto, {}}});
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return Inteiro(c.Execute(nullptr));
}

// Lists items with a quantity still to deliver and returns the item's ID. For 10 ordered and
// deliveries of 4 and 3, it shows 3 available; once 10 are delivered the item disappears.
qint32 TPZ_Consulta::PedidoProduto(const QString &pWhere)
{
    // coalesce makes an item with no deliveries count as 0 delivered; without it the subtraction
    // would give null and the item would be lost. pWhere stands first without brackets, so a
    // condition containing "or" needs its own.
    const QString lFixo = pWhere.trimmed().isEmpty()
                              ? QStringLiteral("Pr.STATUS = 0 and ((PI.QUANTIDADE - coalesce(Ent.TOTAL_ENTREGUE,0)) > 0)")
                              : pWhere + QStringLiteral(" and  Pr.STATUS = 0 and ((PI.QUANTIDADE -coalesce(Ent.TOTAL_ENTREGUE,0)) > 0)");
    // Deliveries are summed per item in the subselect before joining. Joined directly, an item
    // with two deliveries would give two rows, each weighed against just one of them.
    return Inteiro(Executar(
        {"Consulta de Itens do Pedido",
         Linhas({"select PI.ID, PI.SEQUENCIA, Pr.ID prid, Pr.DESCRICAO, (PI.QUANTIDADE - coalesce(Ent.TOTAL_ENTREGUE,0)) "
                 "DISPONIVEL",
                 "from PRODUTO Pr", "inner join PEDIDO_ITEM PI on (PI.FK_PRODUTO = Pr.ID)",
                 "left join (SELECT E.FK_PEDIDO_ITEM, SUM(coalesce(E.QUANTIDADE,0))TOTAL_ENTREGUE from  PEDIDO_ENTREGA E "
                 "group by 1) Ent on (Ent.FK_PEDIDO_ITEM = PI.ID)"}),
         lFixo, "Pr.DESCRICAO", "ID"},
        {{"ID", "ID", 70},
         {"Sequência", "SEQUENCIA", 70},
         {"Cód. Produto", "PRID", 70},
         {"Descrição", "DESCRICAO", 410},
         {"Quantidade Disponível", "DISPONIVEL", 70}},
        {{"Descrição", "DESCRICAO", "Pr.DESCRICAO", TpFltr_Texto},
         {"Cód. Produto", "PRID", "PR.ID", TpFltr_Inteiro},
         {"ID", "ID", "PI.ID", TpFltr_Inteiro}}));
}

// Lets the user choose among the delivery days of one order. Casting to date before DISTINCT
// merges deliveries of the same day at different hours into one row.
TDate TPZ_Consulta::PedidoEntregaDatas(qint32 pPedidoID)
{
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PedItem.FK_PEDIDO"), double(pPedidoID), Igual, true);
    const Variant v = Executar({"Selecione Data da Entrega",
                                Linhas({"select DISTINCT Cast(PedEnt.DATA_HORA as date) DATA", "from PEDIDO_ENTREGA PedEnt",
                                        "inner join PEDIDO_ITEM PedItem on (PedEnt.FK_PEDIDO_ITEM = PedItem.ID)"}),
                                f, "1", "DATA"},
                               {{"Abertura", "DATA", 200}});
    // 0 stands for no date, either because nothing was chosen or because the order has no
    // deliveries.
    if (v.IsNull() || v.IsEmpty())
        return 0;
    // The conversion to a whole number drops any time fraction and leaves the day.
    return TDate(qint64(v.AsDateTime()));
}

// Two orders are joined to each record: PDE is the reserved order and PDV the sale made from it.
// The sale uses a left join because it may not exist yet. PDE.* supplies the ID, so the result is
// the reserved order's key.
qint32 TPZ_Consulta::PedidoEncomenda(const QString &pWhere, const QString &pTitulo)
{
    TConsultaGenerica c;
    Preencher(c,
              {TituloOu(pTitulo, QStringLiteral("Selecione uma Encomenda")),
               Linhas({"select PE.VALOR_ADIANTAMENTO, PE.STATUS LKP_STATUS_ENCOMENDA, CAD.RAZAO_SOCIAL, PDE.*, "
                       "PDV.STATUS LKP_STATUS_VENDA, PE.FK_PEDIDO_VENDA",
                       "from PEDIDO_ENCOMENDA PE", "inner join PEDIDO PDE on (PDE.ID = PE.FK_PEDIDO_ENCOMENDA)",
                       "left join CADASTRO CAD on (CAD.ID = PDE.FK_CADASTRO)",
                       "left join PEDIDO PDV on (PDV.ID = PE.FK_PEDIDO_VENDA)"}),
               pWhere, "PDE.DATA_EMISSAO desc, PDE.NRO_Pedido Desc", "ID"},
              {{"Nro Pedido", "NRO_PEDIDO", 60},
               {"Razão Social", "RAZAO_SOCIAL", 180},
               {"Data Emissão", "DATA_EMISSAO", 77},
               {"Data Previsão", "DATA_PREVISAO", 77},
               {"Vl. Total", "TOTAL_PEDIDO", 100},
               {"Status", "LKP_STATUS_ENCOMENDA", 100},
               {"Status Ped. Enc.", "STATUS", 100},
               {"Status Ped. Vend.", "LKP_STATUS_VENDA", 100},
               {"Observacao", "OBSERVACAO", 250}},
              {{"Código", "ID", "PDE.ID", TpFltr_Inteiro},
               {"Nro Pedido", "NRO_PEDIDO", "PDE.NRO_PEDIDO", TpFltr_Texto},
               {"Cliente", "RAZAO_SOCIAL", "CAD.RAZAO_SOCIAL", TpFltr_Texto},
               {"Data Emissão", "DATA_EMISSAO", "PDE.DATA_EMISSAO", TpFltr_DataPeriodo},
               {"Data Previsão", "DATA_PREVISAO", "PDE.DATA_PREVISAO", TpFltr_DataPeriodo},
               {"Data Entrada/Saida", "DATA_SAIDA_ENTRADA", "PDE.DATA_SAIDA_ENTRADA", TpFltr_DataPeriodo}});
    // Three statuses share the grid. The two that belong to orders use the order text, while the
    // record's own status has a separate handler; the aliases keep them apart from the STATUS that
    // comes with PDE.*.
    TextoStatus(c, QStringLiteral("LKP_STATUS_VENDA"));
    TextoStatus(c);
    c.AddGetText(QStringLiteral("LKP_STATUS_ENCOMENDA"), &TPZ_Consulta::GetTextStatusEncomenda);
    return Inteiro(c.Execute(nullptr));
}

// pWhere must start with the party's key, which completes the comparison, and can't be empty.
// Further conditions may follow it.
qint32 TPZ_Consulta::PedidoRemessa(const QString &pWhere)
{
    return Inteiro(Pedido(QStringLiteral("Pedido de Remessa"),
                          QStringLiteral("TpPed.TIPO = ") + QString::number(int(TpPedTp_Remessa)) +
                              QStringLiteral(" and Ped.FK_CADASTRO = ") + pWhere,
                          true, QStringLiteral("ID"), false, false));
}

// pWhere is the whole condition, so it takes no leading connector. The last two arguments are the
// SQL expressions for the description and the code.
qint32 TPZ_Consulta::PedidoSituacao(const QString &pWhere)
{
    return Inteiro(Registro({"Selecione a Situação do Pedido", "select * from PEDIDO_SITUACAO PedSt", pWhere, "PedSt.ID",
                             "ID"},
                            QStringLiteral("PedSt.DESCRICAO"), QStringLiteral("PedSt.ID")));
}

// The general form, which takes its condition as text. It returns the ID of the order type, not
// the TIPO value that the other searches compare.
qint32 TPZ_Consulta::TipoPedidoSelecao(const QString &pWhere, bool pAddFiltro, bool pConsultaAutomatica)
{
    TConsultaGenerica c;
    Preencher(c, {"Selecione o Tipo de Pedido", "select * from TIPO_PEDIDO TpPed", pWhere, "TpPed.ID", "ID"},
              {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}});
    if (pAddFiltro)
        AddFiltros(c, {{"Descrição", "DESCRICAO", "TpPed.DESCRICAO", TpFltr_Texto, {}},
                       {"Código", "ID", "TpPed.ID", TpFltr_Inteiro, {}}});
    c.SetConsultaAutomatico(pConsultaAutomatica);
    return Inteiro(c.Execute(nullptr));
}

// Turns a list of kinds into a condition and hands over to the text form above. Kinds with the
// values 0 and 2 give "TpPed.TIPO in (0, 2)".
qint32 TPZ_Consulta::TipoPedidoSelecao(const QList<TTipoPedidoTipo> &pTipo, const QString &pWhere,
                                       bool pConsultaAutomatica)
{
    QStringList lTipos;
    for (TTipoPedidoTipo t : pTipo)
        lTipos << QString::number(int(t));
    // An empty list leaves out the type condition, so every kind is offered; "in ()" would be
    // invalid SQL.
    QString f;
    if (!lTipos.isEmpty())
        f = QStringLiteral("TpPed.TIPO in (") + lTipos.join(QStringLiteral(", ")) + QLatin1Char(')');
    // The connector is added only when a type condition comes before it, so pWhere must not start
    // with "AND".
    if (!pWhere.isEmpty())
        f = f.isEmpty() ? pWhere : f + QStringLiteral(" AND ") + pWhere;
    // The first argument is a QString, which selects the other overload and so doesn't call this
    // one again. No filters are offered in this form.
    return TipoPedidoSelecao(f, false, pConsultaAutomatica);
}

// The terminal uses an inner join here, so a pre-sale without one isn't listed, unlike in the
// order lists. The party uses a left join and may be absent.
qint32 TPZ_Consulta::preVenda(const QString &pWhere)
{
    return Inteiro(Executar({"Consulta de PRE-VENDA",
                             Linhas({"select vp.*, cad.RAZAO_SOCIAL, Ter.COD_TERMINAL from VENDA_PRE vp",
                                     "left join CADASTRO Cad on (Cad.ID = vp.FK_CADASTRO)",
                                     "inner join TERMINAL Ter on (Ter.ID = vp.FK_TERMINAL)"}),
                             pWhere, "DATA_EMISSAO DESC", "ID"},
                            {{"PV", "NRO_PREVENDA", 150},
                             {"Razão social", "RAZAO_SOCIAL", 300},
                             {"Dt. Emissão", "DATA_EMISSAO", 75},
                             {"Nro. Caixa", "COD_TERMINAL", 60},
                             {"Total Pedido", "TOTAL_PEDIDO", 75}}));
}

// Takes no condition and lists the whole table by description, returning the ID of the chosen row.
qint32 TPZ_Consulta::PedidoFilaTipo()
{
    return Inteiro(Registro({"Carrinho - Consulta de Localização", "select PFT.* from PEDIDO_FILA_TIPO PFT", QString(),
                             "PFT.DESCRICAO", "ID"},
                            QStringLiteral("PFT.DESCRICAO"), QStringLiteral("PFT.ID")));
}
