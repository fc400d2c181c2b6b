#include "TPZ_Numeric.h"

#include <QRandomGenerator>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "Exception.h"
#include "FormatSettings.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "TDadosGerais.h"
#include "enums/TPercentualTipo.h"

namespace {

// Every power of ten a double holds exactly.
constexpr double kPotencia10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxPotencia = 22;

// The double nearest to pValue written with 15 significant digits (halves away from
// zero): what writing the number as text and reading it back gives, without the text.
// 1.005 × 100 is held as 100.49999999999999 and comes back as 100.5.
double Limpar15Digitos(double pValue)
{
    const double lAbs = std::fabs(pValue);
    // Below 1e-7 the value cannot reach one half at any scale the callers split it
    // at, so cleaning it would change nothing they look at.
    if (!(lAbs >= 1e-7) || !std::isfinite(lAbs))
        return pValue;
    if (lAbs >= 1e36) {
        // Far beyond any amount: the text route is fine here.
        char lTexto[40];
        std::snprintf(lTexto, sizeof lTexto, "%.14e", pValue);
        return std::strtod(lTexto, nullptr);
    }

    // k brings the value to 15 integer digits; the estimate from the binary exponent
    // is the decimal exponent or one below it, which the >= 1e15 test corrects.
    int k = 14 - int(std::floor(std::ilogb(lAbs) * 0.30102999566398120));
    double lResultado;
    for (;;) {
        if (k >= 0) {
            const double lPot = kPotencia10[k];
            const double lEscalado = lAbs * lPot;
            if (lEscalado >= 1e15) {
                --k;
                continue;
            }
            // The exact product is lEscalado + lErro; decide the half on it, not on
            // the rounded product.
            const double lErro = std::fma(lAbs, lPot, -lEscalado);
            const double lPiso = std::floor(lEscalado);
            const double lMeio = (lEscalado - lPiso) - 0.5;
            const double lInteiro = lMeio >= -lErro ? lPiso + 1 : lPiso;
            lResultado = lInteiro / lPot;
        } else {
            const double lPot = kPotencia10[-k];
            const double lEscalado = lAbs / lPot;
            if (lEscalado >= 1e15) {
                --k;
                continue;
            }
            // The exact quotient is lEscalado + lResto / lPot.
            const double lResto = std::fma(-lEscalado, lPot, lAbs);
            const double lPiso = std::floor(lEscalado);
            const double lMeio = (lEscalado - lPiso) - 0.5;
            const double lInteiro = std::fma(lMeio, lPot, lResto) >= 0 ? lPiso + 1 : lPiso;
            lResultado = lInteiro * lPot;
        }
        break;
    }
    return std::copysign(lResultado, pValue);
}

// Scales by 10^pDecimals. A negative count divides by the exact power instead of
// multiplying by an inexact reciprocal, which would leave 1234 to -2 places as
// 1200.0000268.
double Escalar(double pValue, int pDecimals)
{
    if (pDecimals >= 0)
        return pDecimals <= kMaxPotencia ? pValue * kPotencia10[pDecimals]
                                         : pValue * std::pow(10.0, pDecimals);
    return -pDecimals <= kMaxPotencia ? pValue / kPotencia10[-pDecimals]
                                      : pValue / std::pow(10.0, -pDecimals);
}

double Desescalar(double pInteiro, int pDecimals)
{
    double lResultado;
    if (pDecimals >= 0)
        lResultado = pDecimals <= kMaxPotencia ? pInteiro / kPotencia10[pDecimals]
                                               : pInteiro / std::pow(10.0, pDecimals);
    else
        lResultado = -pDecimals <= kMaxPotencia ? pInteiro * kPotencia10[-pDecimals]
                                                : pInteiro * std::pow(10.0, -pDecimals);
    return lResultado + 0.0;  // no "-0" out of a small negative value
}

// The scaled, cleaned value; false when it is not a finite number, and then the caller
// gives the value back as it came (there is nothing to round at that size).
bool EscalarLimpo(double pValue, int pDecimals, double &pLimpo)
{
    if (!std::isfinite(pValue))
        return false;
    const double lEscalado = Escalar(pValue, pDecimals);
    if (!std::isfinite(lEscalado))
        return false;
    pLimpo = Limpar15Digitos(lEscalado);
    return true;
}

// Words of the amount. Index 0 of kCentenas is the "Cem" of an exact hundred.
const char16_t *const kCentenas[] = {u"Cem",        u"Cento",      u"Duzentos", u"Trezentos",
                                     u"Quatrocentos", u"Quinhentos", u"Seiscentos",
                                     u"Setecentos", u"Oitocentos", u"Novecentos"};
const char16_t *const kDezenas[] = {u"",         u"",        u"Vinte",    u"Trinta",
                                    u"Quarenta", u"Cinquenta", u"Sessenta", u"Setenta",
                                    u"Oitenta",  u"Noventa"};
const char16_t *const kDezADezenove[] = {u"Dez",      u"Onze",      u"Doze",      u"Treze",
                                         u"Quatorze", u"Quinze",    u"Dezesseis", u"Dezessete",
                                         u"Dezoito",  u"Dezenove"};
const char16_t *const kUnidades[] = {u"",      u"Um",    u"Dois", u"Tres", u"Quatro",
                                     u"Cinco", u"Seis", u"Sete", u"Oito", u"Nove"};

// Appends the words of one group of three digits. The connector in front of each word
// is what gives the printed spacing ("Cento Cinco", " Um mil  e Cem"), which receipts
// already carry; keep it as it is.
void EscreverGrupo(const QString &pGrupo, QString &pTexto)
{
    const int h = pGrupo.at(0).digitValue();
    const int t = pGrupo.at(1).digitValue();
    const int u = pGrupo.at(2).digitValue();
    QString lConector;
    if (h == 0)
        lConector = QStringLiteral(" ");
    if (h == 1 && t == 0 && u == 0) {
        if (!pTexto.isEmpty())
            lConector = QStringLiteral(" e ");
        pTexto += lConector + QString::fromUtf16(kCentenas[0]);
        lConector = QStringLiteral(" e ");
    } else if (h >= 1 && h <= 9) {
        pTexto += lConector + QString::fromUtf16(kCentenas[h]);
        lConector = QStringLiteral(" e ");
    }
    if (t >= 2 && t <= 9) {
        pTexto += lConector + QString::fromUtf16(kDezenas[t]);
        lConector = QStringLiteral(" e ");
    } else {
        lConector = QStringLiteral(" ");
    }
    if (t == 1)
        pTexto += lConector + QString::fromUtf16(kDezADezenove[u]);
    else if (u >= 1 && u <= 9)
        pTexto += lConector + QString::fromUtf16(kUnidades[u]);
}

}  // namespace

double TPZ_Numeric::GetValor(double pValorTotal, double pPerc)
{
    if (pValorTotal != 0 && pPerc != 0)
        return pValorTotal * pPerc / 100;
    return 0;
}

double TPZ_Numeric::GetPerc(double pValorTotal, double pValorPerc)
{
    if (pValorTotal != 0 && pValorPerc != 0)
        return pValorPerc * 100 / pValorTotal;
    return 0;
}

double TPZ_Numeric::GetLucro(double pValorVenda, double pValorCusto, TPercentualTipo Tipo)
{
    if (pValorVenda == 0 || pValorCusto == 0)
        return 0;
    if (Tipo == PerTp_BaseadoPrecoVenda)
        return 100 - pValorCusto * 100 / pValorVenda;
    return pValorVenda * 100 / pValorCusto - 100;
}

double TPZ_Numeric::GetValorVenda(double pValorCusto, double pPerc, TPercentualTipo Tipo)
{
    if (pValorCusto == 0 || pPerc == 0)
        return 0;
    if (Tipo == PerTp_BaseadoPrecoVenda) {
        // A margin of 100% of the price has no price; 0 tells the caller so.
        if (pPerc == 100)
            return 0;
        return pValorCusto * 100 / (100 - pPerc);
    }
    return (pPerc / 100 + 1) * pValorCusto;
}

bool TPZ_Numeric::IsInteger(const QString &pValue)
{
    int lValor = 0;
    return TryStrToInt(pValue, lValor);
}

double TPZ_Numeric::VariantToFloat(const Variant &pVariant, double pPadrao)
{
    if (pVariant.IsNull())
        return pPadrao;
    if (pVariant.IsEmpty())
        return 0;
    try {
        return pVariant.AsDouble();
    } catch (const Exception &) {
        return pPadrao;
    }
}

int TPZ_Numeric::VariantToInt(const Variant &pVariant, int pPadrao)
{
    if (pVariant.IsNull())
        return pPadrao;
    if (pVariant.IsEmpty())
        return 0;
    try {
        return pVariant.AsInteger();
    } catch (const Exception &) {
        return pPadrao;
    }
}

bool TPZ_Numeric::VerificarParidade(double pNro)
{
    const QString lTexto = FloatToStr(pNro);
    if (lTexto.isEmpty())
        return true;
    const QChar lUltimo = lTexto.back();
    return !(lUltimo == u'1' || lUltimo == u'3' || lUltimo == u'5' || lUltimo == u'7'
             || lUltimo == u'9');
}

QString TPZ_Numeric::NroExtenso(double pValor)
{
    // A negative value that rounds to no cent is no amount at all, not "-0".
    if (pValor < 0 && pValor > -0.005)
        pValor = 0;
    const QString lNumero = FormatFloat(QStringLiteral("000000000000.00"), pValor);
    // Out of range the groups would shift and the words name another amount: on a
    // promissory note that is worse than no text.
    bool lDigitos = lNumero.size() == 15;
    for (int i = 0; lDigitos && i < lNumero.size(); ++i)
        lDigitos = i == 12 || (lNumero.at(i) >= u'0' && lNumero.at(i) <= u'9');
    if (!lDigitos)
        throw EArgumentException(
            QStringLiteral("Valor fora da faixa para escrita por extenso: %1").arg(lNumero));

    const QString lBilhoes = Copy(lNumero, 1, 3);
    const QString lMilhoes = Copy(lNumero, 4, 3);
    const QString lMilhares = Copy(lNumero, 7, 3);
    const QString lUnidades = Copy(lNumero, 10, 3);
    const QString lCentavos = QStringLiteral("0") + Copy(lNumero, 14, 2);

    QString lTexto;
    QString lConectorCentavos = QStringLiteral(" ");
    if (lBilhoes.toInt() > 0) {
        EscreverGrupo(lBilhoes, lTexto);
        lTexto += lBilhoes.toInt() == 1 ? QStringLiteral(" bilhão ") : QStringLiteral(" bilhões ");
    }
    if (lMilhoes.toInt() > 0) {
        EscreverGrupo(lMilhoes, lTexto);
        lTexto += lMilhoes.toInt() == 1 ? QStringLiteral(" milhão ") : QStringLiteral(" milhões ");
    }
    if (lMilhares.toInt() > 0) {
        EscreverGrupo(lMilhares, lTexto);
        lTexto += QStringLiteral(" mil ");
    }
    if (lUnidades.toInt() > 0)
        EscreverGrupo(lUnidades, lTexto);

    const qint64 lInteiro = Copy(lNumero, 1, 12).toLongLong();
    if (lInteiro == 1)
        lTexto += QStringLiteral(" Real");
    else if (lInteiro > 1)
        lTexto += QStringLiteral(" Reais");
    if (lInteiro > 0)
        lConectorCentavos = QStringLiteral(" e ");

    const int lCentavosValor = lCentavos.toInt();
    if (lCentavosValor >= 1) {
        lTexto += lConectorCentavos;
        EscreverGrupo(lCentavos, lTexto);
    }
    if (lCentavosValor == 1)
        lTexto += QStringLiteral(" Centavo");
    else if (lCentavosValor > 1)
        lTexto += QStringLiteral(" Centavos");
    return lTexto;
}

double TPZ_Numeric::Arredondar(double pValue, int pDecimals, bool pParaMais)
{
    double lLimpo;
    if (!EscalarLimpo(pValue, pDecimals, lLimpo))
        return pValue;
    double lInteiro = std::trunc(lLimpo);
    const double lFracao = lLimpo - lInteiro;
    if (pParaMais) {
        if (lFracao >= 0.5)
            lInteiro += 1;
        else if (lFracao <= -0.5)
            lInteiro -= 1;
    } else {
        if (lFracao > 0.5)
            lInteiro += 1;
        else if (lFracao < -0.5)
            lInteiro -= 1;
    }
    return Desescalar(lInteiro, pDecimals);
}

Currency TPZ_Numeric::ArredondarCurrency(const Currency &pValue, int pDecimals)
{
    if (pDecimals >= 4)
        return pValue;
    int64_t lPasso = 1;
    for (int i = std::max(pDecimals, 0); i < 4; ++i)
        lPasso *= 10;
    const int64_t lRaw = pValue.Raw();
    const int64_t lResto = lRaw % lPasso;
    int64_t lBase = lRaw - lResto;
    if (2 * lResto >= lPasso)
        lBase += lPasso;
    else if (2 * lResto <= -lPasso)
        lBase -= lPasso;
    return Currency::FromRaw(lBase);
}

double TPZ_Numeric::ArredondarValor(double pValue)
{
    return Arredondar(pValue, CasasDecimaisGerais(), true);
}

double TPZ_Numeric::ValorBruto(double pQuantidade, double pValorUnitario, int pCasas)
{
    return Arredondar(Arredondar(pValorUnitario, 10) * Arredondar(pQuantidade, 4), pCasas);
}

double TPZ_Numeric::ArredondarPrecoCalculado(double pValue, int pCasas)
{
    return pCasas >= 1 && pCasas <= 5 ? Arredondar(pValue, pCasas, true) : pValue;
}

qint64 TPZ_Numeric::Centavos(double pValue)
{
    return qRound64(Arredondar(pValue, 2, true) * 100);
}

double TPZ_Numeric::ArredondarABNT(double pValue, int pDecimals)
{
    const double lPotencia = std::pow(10.0, pDecimals);
    const double lAbsoluto = std::fabs(pValue) * lPotencia;
    double lInteiro = std::floor(lAbsoluto);
    const double lResto = lAbsoluto - lInteiro;
    // The binary form of an exact half such as 1.015 * 100 lies a hair below it: a gap
    // of that size still counts as the half.
    constexpr double kRuidoBinario = 1e-9;
    constexpr double kAlemDaMetade = 0.00001;
    if (lResto > 0.5 + kAlemDaMetade)
        lInteiro += 1;
    else if (lResto >= 0.5 - kRuidoBinario && std::fmod(lInteiro, 2.0) != 0)
        lInteiro += 1;
    const double lResultado = lInteiro / lPotencia;
    return pValue < 0 ? -lResultado : lResultado;
}

double TPZ_Numeric::Truncar(double pValue, int pDecimals)
{
    double lLimpo;
    if (!EscalarLimpo(pValue, pDecimals, lLimpo))
        return pValue;
    return Desescalar(std::trunc(lLimpo), pDecimals);
}

double TPZ_Numeric::GetRandom(int pMaxInteger, int pCasasDecimais)
{
    QRandomGenerator *lGerador = QRandomGenerator::global();
    const int lInteiro = pMaxInteger > 0 ? lGerador->bounded(pMaxInteger) : 0;
    // The fraction digits run to 10 × pCasasDecimais − 2, so 2 places give .0 to .18:
    // a long-standing quirk the callers' ranges were written for.
    const qint64 lLimiteFracao = pCasasDecimais > 0 ? 10 * qint64(pCasasDecimais) - 1 : 0;
    const qint64 lFracao = lLimiteFracao > 0 ? lGerador->bounded(lLimiteFracao) : 0;
    return StrToFloat(IntToStr(lInteiro) + FormatSettings().DecimalSeparator + QString::number(lFracao));
}
