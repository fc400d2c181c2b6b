/*
 * Supplies the seller and observation texts of a quote printout through handlers on two report
 * items. The handlers are attached after the base class has set up, and read the order's values
 * when the text is asked for. The formatting sits in static functions that need no report.
 */
#include "impressaopedido/mDMRel_OrcamentoPedidoMod008.h"

#include <QStringList>

#include "reports/TRelItem.h"
#include "reports/TRelatorio.h"

namespace {

QString Texto(const Variant &pValor)
{
    return pValor.IsNull() || pValor.IsEmpty() ? QString() : pValor.AsString();
}

}  // namespace

QString TDMRel_OrcamentoPedidoMod008::TextoVendedor(const Variant &pId, const Variant &pNome)
{
    const QString lId = Texto(pId);
    // Only the id decides: id 7 without a name gives "7 - ".
    return lId.isEmpty() ? QString() : lId + QStringLiteral(" - ") + Texto(pNome);
}

QString TDMRel_OrcamentoPedidoMod008::LinhasObservacao(const Variant &pObservacao)
{
    // COALESCE(OBSERVACAO, ' '): a quote without observation still gets its blank line.
    QString lTexto = pObservacao.IsNull() || pObservacao.IsEmpty() ? QStringLiteral(" ") : pObservacao.AsString();
    // \r\n is replaced first, or it would become two line breaks.
    lTexto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList l = lTexto.isEmpty() ? QStringList() : lTexto.split(QLatin1Char('\n'));
    // "A" becomes "A" and a one-space line; three lines stay three.
    while (l.size() < 2)
        l << QStringLiteral(" ");
    return l.join(QLatin1Char('\n'));
}

void TDMRel_OrcamentoPedidoMod008::DataModuleCreate()
{
    TDMRel_OrcamentoPedidoModelo::DataModuleCreate();
    // The order row already carries OBSERVACAO (Lkp_PedidoObs): no second read per quote.
    if (auto *m = dynamic_cast<TRelTexto *>(Relatorio().ItemPorNome(QStringLiteral("DBMem_Observacao"))))
        m->OnGetText = [this](TRelTexto *, QString &pTexto) {
            pTexto = LinhasObservacao(ValorPedido(QStringLiteral("Lkp_PedidoObs")));
        };
    if (auto *t = dynamic_cast<TRelTexto *>(Relatorio().ItemPorNome(QStringLiteral("DBLbl_Vendedor"))))
        t->OnGetText = [this](TRelTexto *, QString &pTexto) {
            pTexto = TextoVendedor(ValorPedido(QStringLiteral("LKP_VENDEDOR_ID")), ValorPedido(QStringLiteral("LKP_VENDEDOR")));
        };
}
