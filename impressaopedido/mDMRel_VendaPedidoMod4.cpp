/*
 * Stacks the order's total rows at print time, closing the gaps left by hidden ones, and hides the
 * customer order number's caption when there is no number. DataModuleCreate binds the handlers;
 * they run later, as each region prints, and share one running position. That position is right
 * only if the quantity region prints before the others.
 */
#include "impressaopedido/mDMRel_VendaPedidoMod4.h"

#include "reports/TRelItem.h"
#include "reports/TRelatorio.h"

namespace {

constexpr double kPasso = 7.937;    // one total row
constexpr double kIntervalo = 11.0;  // from the order total to the footer region

}  // namespace

// pLinha is held by reference in the handlers, so it must live as long as the report prints; the
// callers pass a member of the module. pValor is copied.
void LigarTotaisMoveis(TRelatorio &pRelatorio, const QString &pSufixo, const QString &pRodape, double &pLinha,
                       const std::function<Variant(const QString &)> &pValor)
{
    struct TTotal { const char *Regiao; const char *Campo; };
    static const TTotal kTotais[] = {
        {"ppReg_TotalQuantidade", nullptr},        {"ppReg_TotalProdutos", "TOTAL_PRODUTO"},
        {"ppReg_IPI", "TOTAL_IPI"},                {"ppReg_TotalST", "TOTAL_SUBS_TRIB_VALOR"},
        {"ppReg_Desconto", "TOTAL_DESCONTO"},      {"ppReg_Acrescimo", "TOTAL_ACRESCIMO"},
        {"ppReg_Total", "TOTAL_PEDIDO"},
    };
    TRelItem *lRodape = pRelatorio.ItemPorNome(pRodape);
    for (const TTotal &t : kTotais) {
        TRelItem *r = pRelatorio.ItemPorNome(QLatin1String(t.Regiao) + pSufixo);
        // A layout may lack some of the regions; those are skipped and the rest still stack.
        if (!r)
            continue;
        const bool lTotal = qstrcmp(t.Campo, "TOTAL_PEDIDO") == 0;
        // OnPrint
        r->BeforePrint = [&pLinha, t, lTotal, lRodape, pValor](TRelItem *s) {
            if (!t.Campo) {
                // The quantity row restarts the stack from its own place for each order.
                pLinha = s->Y();
                s->SetVisivel(true);
                return;
            }
            const Variant v = pValor(QLatin1String(t.Campo));
            const bool lMostra = !v.IsNull() && !v.IsEmpty() && v.AsDouble() > 0;
            s->SetVisivel(lMostra);
            if (!lMostra)
                return;
            // With the quantity at 20, the first total shown goes to 27.937 and the next to
            // 35.874. If that second one is the order total, the footer moves to 46.874.
            pLinha += kPasso;
            s->SetY(pLinha);
            if (lTotal && lRodape)
                lRodape->SetY(pLinha + kIntervalo);
        };
    }
}

void TDMRel_VendaPedidoMod4::DataModuleCreate()
{
    // The base loads the layout first; before that there are no regions or labels to find by name.
    TDMRel_VendaPedidoModelo::DataModuleCreate();
    LigarTotaisMoveis(Relatorio(), QString(), QStringLiteral("ppReg_Rodape"), Flinha,
                      [this](const QString &c) { return ValorPedido(c); });
    // printSeuNumPedido: the caption only; the number prints in every case.
    if (TRelItem *l = Relatorio().ItemPorNome(QStringLiteral("lblSeuNumPedido")))
        l->BeforePrint = [this](TRelItem *s) {
            // A number made only of spaces counts as unset.
            const Variant v = ValorPedido(QStringLiteral("SEU_NRO_PEDIDO"));
            s->SetVisivel(!v.IsNull() && !v.IsEmpty() && !v.AsString().trimmed().isEmpty());
        };
}
