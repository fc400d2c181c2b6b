/*
 * Writes the SQL of a sales-order printout into the query objects and leaves them closed for the
 * report to open. Each variant's GerarSQL starts the transaction through Iniciar, then calls
 * Escrever once per query it fills, passing a base text from PedidoVendaImpSQL and the clauses
 * that end it. Filtro turns the shared order list into the id condition of each where, and
 * OrdemItens, in the variants that have one, picks the item sort from the model number. The order
 * list and the model must therefore be set before GerarSQL runs.
 */
#include "impressaopedido/uTCns_PedidoVendaImpSQL.h"

#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_DataBase.h"
#include "impressaopedido/uTCns_PedidoVendaImpSQLTextos.h"

// The transaction is created here whatever AOwner is; the owner is only handed on to the base
// class.
TCns_PedidoVendaImpSQL::TCns_PedidoVendaImpSQL(TComponent *AOwner)
    : TComponent(AOwner),
      FTransPropria(std::make_unique<TAbsTransaction>(TBaseDadosPadrao::BD(), QStringLiteral("TCns_PedidoVendaImpSQL")))
{
    FTrans = FTransPropria.get();
    // The list holds addresses because a unique_ptr cannot be copied; reset makes each member the
    // owner of its new query.
    for (auto *q : {&FQr_Pedido, &FQr_Pedidoitem, &FQr_Pagamento, &FQr_TpPagamento, &FQr_TrocaDevolucoes,
                    &FQr_ResumoPedido})
        q->reset(FTrans->GetNewAbsQuery());
}

TCns_PedidoVendaImpSQL::~TCns_PedidoVendaImpSQL()
{
    // The queries go before the commits below; left to the member destructors, they would still
    // exist while the transaction closes.
    for (auto *q : {&FQr_Pedido, &FQr_Pedidoitem, &FQr_Pagamento, &FQr_TpPagamento, &FQr_TrocaDevolucoes,
                    &FQr_ResumoPedido})
        q->reset();
    try {
        while (FTrans->InTransaction())
            FTrans->Commit();
    } catch (...) {
        // The printout only read; a failed commit leaves nothing to keep.
    }
}

// The clauses go out in list order, so callers must pass joins first, then where, group by and
// order by.
void TCns_PedidoVendaImpSQL::Escrever(TAbsQuery *pQuery, const QString &pBase, const QStringList &pClausulas)
{
    pQuery->Close();
    pQuery->SQL().SetText(pBase + QLatin1Char('\r') + pClausulas.join(QLatin1Char('\r')));
}

QString TCns_PedidoVendaImpSQL::Filtro(const QString &pCampo) const
{
    // Stands in for a null order list, so null and an empty list give the same condition; static
    // keeps its address valid.
    static const TArrayOfInteger kVazia;
    QString f;
    TPZ_DataBase::FiltraNros(f, pCampo, FPedidoIds ? FPedidoIds : &kVazia);
    return f;
}

void TCns_PedidoVendaImpSQL::Iniciar()
{
    FTrans->StartTransaction();
}

// Each choice sorts by order first, so the items of one order stay together when several are
// printed. Model 7, for example, then sorts by the item's own description, or the product's if
// that is null.
QString TCns_PedidoVendaImpSQLMod001::OrdemItens(int pModelo)
{
    switch (pModelo) {
    case 1: case 12: case 35: case 73: case 85: case 96: case 105: case 119:
        return QStringLiteral(" Order by PedIt.FK_PEDIDO, PedIt.SEQUENCIA");
    case 7:
        return QStringLiteral(" Order by PedIt.FK_PEDIDO, COALESCE(ItDesc.DESCRICAO,Pro.DESCRICAO), PedIt.SEQUENCIA");
    case 14: case 18: case 107: case 108:
        return QStringLiteral(" Order by PedIt.FK_PEDIDO, CodBr.CODIGO_BARRA");
    case 70:
        return QStringLiteral(" Order by PedIt.FK_PEDIDO, PedIt.VALOR_UNITARIO, CodBr.CODIGO_BARRA");
    // LOCAL_ESTOQUE, like especificacao below, is a column alias of ItensMod001, so renaming it
    // there breaks this sort.
    case 94:
        return QStringLiteral(" Order by PedIt.FK_PEDIDO, LOCAL_ESTOQUE");
    case 97:
        return QStringLiteral(" Order by PedIt.FK_PEDIDO, especificacao desc, PRO.REFERENCIA");
    case 98: case 121:
        return QStringLiteral(" Order by PedIt.FK_PEDIDO, Pro.REFERENCIA");
    default:
        return QStringLiteral(" Order by PedIt.FK_PEDIDO, PRO.DESCRICAO");
    }
}

void TCns_PedidoVendaImpSQLMod001::GerarSQL()
{
    using namespace PedidoVendaImpSQL;
    const QString lItens = ItensMod001();
    Iniciar();
    // PedidosMod001 selects CadEnt columns without joining CadEnt; EntregaCadEnt supplies that
    // join and has to stand before the where.
    Escrever(Qr_Pedido(), PedidosMod001(),
             {EntregaCadEnt(), QStringLiteral("where ") + Filtro(QStringLiteral("Ped.ID")), QStringLiteral("Order by Ped.ID")});
    Escrever(Qr_Pagamento(), Parcelas(true),
             {QStringLiteral("where ") + Filtro(QStringLiteral("cont.FK_PEDIDO")), QStringLiteral("Order by CP.DATA_VENCIMENTO")});
    Escrever(Qr_ResumoPedido(), Resumo(QStringLiteral("Subst. Tributária")),
             {QStringLiteral("where ") + Filtro(QStringLiteral("FK_PEDIDO")), QStringLiteral(" order by  FK_PEDIDO, INDICE")});
    // This filter names Ped.ID, not PedIt.FK_PEDIDO, because the items text reads from PEDIDO and
    // joins the items to it.
    Escrever(Qr_Pedidoitem(), lItens,
             {QStringLiteral("where ") + Filtro(QStringLiteral("Ped.ID")), OrdemItens(Modelo())});
    // The printed order is the destination of the link; the rows come from the orders linked to it
    // as origin.
    Escrever(Qr_TrocaDevolucoes(), Trocas(),
             {QStringLiteral("where (PedLt.Tipo = 1) and ") + Filtro(QStringLiteral("PedLt.FK_PEDIDO_DESTINO")),
              QStringLiteral("Order by  PedLt.fk_pedido_destino, LKP_PRODUTO")});
    Escrever(Qr_TpPagamento(), PagamentosCaixa(),
             {QStringLiteral("where ") + Filtro(QStringLiteral("Cx.FK_PEDIDO")), QStringLiteral("Order by  Cx.Data_hora")});
}

void TCns_PedidoVendaImpSQLMod002::GerarSQL()
{
    using namespace PedidoVendaImpSQL;
    Iniciar();
    Escrever(Qr_Pedido(), PedidosMod002(),
             {QStringLiteral("where ") + Filtro(QStringLiteral("Ped.ID")), QStringLiteral("Order by Ped.ID")});
    // The numbers are column positions: the first 17 columns of ItensMod002 are plain and the last
    // three are sums. Adding or moving a plain column there means changing this list.
    Escrever(Qr_Pedidoitem(), ItensMod002(),
             {QStringLiteral("where ") + Filtro(QStringLiteral("PedIt.FK_PEDIDO")),
              QStringLiteral("Group by 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17"),
              Modelo() == 6 ? QStringLiteral(" Order by PedIt.FK_PEDIDO, PRO.DESCRICAO")
                            : QStringLiteral("Order by  PedIt.FK_PEDIDO, PRO.DESCRICAO")});
    Escrever(Qr_ResumoPedido(), Resumo(QStringLiteral("Total Subs. Trib.")),
             {QStringLiteral("where ") + Filtro(QStringLiteral("FK_PEDIDO")), QStringLiteral(" order by  FK_PEDIDO, INDICE")});
}

// Models 3 and 109 put the order id last, so lines of different orders interleave by sequence or
// reference.
QString TCns_PedidoVendaImpSQLMod003::OrdemItens(int pModelo)
{
    switch (pModelo) {
    case 3:
        return QStringLiteral(" Order by PedIt.SEQUENCIA, Pro.REFERENCIA, PedIt.FK_PEDIDO");
    case 109:
        return QStringLiteral(" Order by Pro.REFERENCIA, PedIt.FK_PEDIDO");
    case 113:
        return QStringLiteral(" Order by PedIt.FK_PEDIDO, Pro.REFERENCIA");
    default:
        return QStringLiteral("Order by  PedIt.FK_PEDIDO, PedIt.SEQUENCIA");
    }
}

void TCns_PedidoVendaImpSQLMod003::GerarSQL()
{
    using namespace PedidoVendaImpSQL;
    Iniciar();
    Escrever(Qr_Pedido(), PedidosMod003(),
             {QStringLiteral("where ") + Filtro(QStringLiteral("Ped.ID")), QStringLiteral("Order by Ped.ID")});
    Escrever(Qr_Pedidoitem(), ItensMod003(),
             {QStringLiteral("where ") + Filtro(QStringLiteral("PedIt.FK_PEDIDO")), OrdemItens(Modelo())});
    Escrever(Qr_Pagamento(), ParcelasMod003(false),
             {QStringLiteral("where ") + Filtro(QStringLiteral("cont.FK_PEDIDO")),
              QStringLiteral("Order by cont.FK_PEDIDO,CP.DATA_VENCIMENTO, CP.DOCUMENTO")});
}

// Models 0, 1 and 7 sort by item ID within the order, so the later keys matter only between rows
// of equal ID.
QString TCns_PedidoVendaImpSQLMod004::OrdemItens(int pModelo)
{
    switch (pModelo) {
    case 0: case 1: case 7:
        return QStringLiteral(
            " Order by PedIt.FK_PEDIDO, Pedit.ID, COALESCE(ItDesc.DESCRICAO,Pro.DESCRICAO), PedIt.SEQUENCIA");
    case 14:
        return QStringLiteral(" Order by Pedit.ID, CodBr.CODIGO_BARRA");
    case 26:
        return QStringLiteral(" Order by PedIt.SEQUENCIA, PedIt.FK_PEDIDO");
    default:
        return QStringLiteral("Order by PedIt.FK_PEDIDO, PedIt.SEQUENCIA");
    }
}

void TCns_PedidoVendaImpSQLMod004::GerarSQL()
{
    using namespace PedidoVendaImpSQL;
    Iniciar();
    Escrever(Qr_Pedido(), PedidosMod004(),
             {EntregaCadEnt(), QStringLiteral("where ") + Filtro(QStringLiteral("Ped.ID")), QStringLiteral("Order by Ped.ID")});
    Escrever(Qr_Pedidoitem(), ItensMod004(),
             {QStringLiteral("where ") + Filtro(QStringLiteral("PedIt.FK_PEDIDO")), OrdemItens(Modelo())});
    Escrever(Qr_Pagamento(), Parcelas(true),
             {QStringLiteral("where ") + Filtro(QStringLiteral("cont.FK_PEDIDO")), QStringLiteral("Order by CP.DATA_VENCIMENTO")});
    Escrever(Qr_ResumoPedido(), Resumo(QStringLiteral("Total Subs. Trib.")),
             {QStringLiteral("where ") + Filtro(QStringLiteral("FK_PEDIDO")), QStringLiteral(" order by  FK_PEDIDO, INDICE")});
}

// The test pModelo <= 1 also takes 0, the value a new object starts with.
QString TCns_PedidoVendaImpSQLMod005::OrdemItens(int pModelo)
{
    if (pModelo == 14)
        return QStringLiteral(" Order by CodBr.CODIGO_BARRA");
    if (pModelo <= 1 || pModelo == 7)
        return QStringLiteral("Order by PedIt.FK_PEDIDO, COALESCE(ItDesc.DESCRICAO,Pro.DESCRICAO), PedIt.SEQUENCIA");
    return QStringLiteral("Order by PedIt.FK_PEDIDO, PedIt.SEQUENCIA");
}

void TCns_PedidoVendaImpSQLMod005::GerarSQL()
{
    using namespace PedidoVendaImpSQL;
    Iniciar();
    Escrever(Qr_Pedido(), PedidosMod005(),
             {EntregaCadEnt(), QStringLiteral("where ") + Filtro(QStringLiteral("Ped.ID")), QStringLiteral("Order by Ped.ID")});
    Escrever(Qr_Pedidoitem(), ItensMod005(),
             {QStringLiteral("where ") + Filtro(QStringLiteral("PedIt.FK_PEDIDO")), OrdemItens(Modelo())});
    // Passing true adds the amount paid, which the other user of ParcelasMod003 leaves out.
    Escrever(Qr_Pagamento(), ParcelasMod003(true),
             {QStringLiteral("where ") + Filtro(QStringLiteral("cont.FK_PEDIDO")), QStringLiteral("Order by CP.DATA_VENCIMENTO")});
    Escrever(Qr_TrocaDevolucoes(), Trocas(),
             {QStringLiteral("where (PedLt.Tipo = 1) and ") + Filtro(QStringLiteral("PedLt.FK_PEDIDO_DESTINO")),
              QStringLiteral("Order by  PedLt.fk_pedido_destino, LKP_PRODUTO")});
}
