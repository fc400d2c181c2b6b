/*
 * Fills one report label with the company's city and the date. The handler calls Now() when the
 * text is asked for, so it shows the day of printing.
 */
#include "impressaopedido/mDMRel_OrcamentoPedidoMod013.h"

#include "DateUtils.h"
#include "reports/TRelItem.h"
#include "reports/TRelatorio.h"

QString TDMRel_OrcamentoPedidoMod013::LocalEData(const Variant &pCidade, TDateTime pData)
{
    // Without a city the text starts with the comma.
    const QString lCidade = pCidade.IsNull() || pCidade.IsEmpty() ? QString() : pCidade.AsString();
    return lCidade + QLatin1Char(',') + FormatDateTime(QStringLiteral("dd mmmm yyyy"), pData);
}

void TDMRel_OrcamentoPedidoMod013::DataModuleCreate()
{
    TDMRel_OrcamentoPedidoModelo::DataModuleCreate();
    if (auto *t = dynamic_cast<TRelTexto *>(Relatorio().ItemPorNome(QStringLiteral("ppLabel1"))))
        t->OnGetText = [this](TRelTexto *, QString &pTexto) {
            pTexto = LocalEData(ValorPedido(QStringLiteral("Lkp_EmpresaCidade")), Now());
        };
}
