/*
 * Converts an invoice item's quantity and unit value into the product's tributary unit and checks
 * the EAN that goes with it. A caller runs the text of Select(), packs the columns it read with
 * Linha() and hands the result to Converter(), which works on those values alone. The class keeps
 * no state.
 */
#include "tributacao/TUnidadeTributaria.h"

#include "Auxiliares.h"
#include "TPZ_Numeric.h"
#include "TPZ_Validacao.h"
#include "uT_TipoComumException.h"

QString TUnidadeTributaria::Select()
{
    return S("select first 1 T.ID, T.UTILIZA, T.EAN, T.FATOR_CONVERSAO_TIPO, T.FATOR_CONVERSAO, U.ID UNIDADE "
             "from PRODUTO_UN_TRIB T inner join PRODUTO_UNIDADE U on (U.ID = T.FK_UNIDADE) where T.FK_PRODUTO = :P");
}

TUnidadeTributaria::TLinha TUnidadeTributaria::Linha(const Variant &pId, const Variant &pUtiliza, const Variant &pEan,
                                                     const Variant &pTipoFator, const Variant &pFator,
                                                     const Variant &pUnidade)
{
    // A null row ID marks a product without a row; the other columns are passed on unchecked.
    return TLinha{.Existe = !Vazio(pId), .Utiliza = pUtiliza, .Ean = pEan, .TipoFator = pTipoFator, .Fator = pFator,
                  .Unidade = pUnidade};
}

TUnidadeTributaria::TValores TUnidadeTributaria::Converter(const TLinha &pLinha, double pQuantidade,
                                                           double pValorUnitario,
                                                           const std::function<QString()> &pIdentificacao)
{
    TValores v;
    // This exit comes before the factor check, so a unit that is not in use may have factor 0
    // without raising.
    if (!pLinha.Existe || Texto(pLinha.Utiliza) == QLatin1String("N")) {
        v.Quantidade = 0;
        v.ValorUnitario = 0;
        return v;
    }
    v.Utiliza = true;
    v.Unidade = pLinha.Unidade;
    const double lFator = Vazio(pLinha.Fator) ? 0 : pLinha.Fator.AsDouble();
    if (lFator == 0)
        throw TExceptionValidacao((pIdentificacao ? pIdentificacao() : QString()) +
                                  S("Fator de conversão, da unidade tributaria igual a 0!"));
    // With factor 12, 10 units at 24.00 become 120 at 2.00 for kind 0, and 0.8333 at 288.00 for
    // kind 1. The value is always converted the opposite way to the quantity, which keeps the
    // total the same apart from rounding.
    switch (Inteiro(pLinha.TipoFator)) {
    case 0:
        v.Quantidade = TPZ_Numeric::Arredondar(pQuantidade * lFator, 4);
        v.ValorUnitario = TPZ_Numeric::Arredondar(pValorUnitario / lFator, 10);
        break;
    case 1:
        v.Quantidade = TPZ_Numeric::Arredondar(pQuantidade / lFator, 4);
        v.ValorUnitario = TPZ_Numeric::Arredondar(pValorUnitario * lFator, 10);
        break;
    default:
        break;
    }
    // A bad EAN does not stop the conversion: Ean just stays empty.
    const QString lEan = Texto(pLinha.Ean).trimmed();
    v.EanValido = EanValido(lEan);
    if (v.EanValido)
        v.Ean = lEan;
    return v;
}

bool TUnidadeTributaria::EanValido(const QString &pCodigo)
{
    const QString c = pCodigo.trimmed();
    switch (c.size()) {
    case 8: return TPZ_Validacao::Ean8(c);
    case 12: return TPZ_Validacao::Ean12(c);
    case 13: return TPZ_Validacao::Ean13(c) && !c.startsWith(QLatin1Char('2'));
    case 14: return TPZ_Validacao::Ean14(c);
    default: return false;
    }
}
