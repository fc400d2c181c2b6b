/*
 * Maps codes of the program to fiscal codes, texts and flags through tables fixed in the code. The
 * functions read no database, and the two membership tests build their set once, on first use,
 * through Conjunto. A code without an entry is no error: it yields false, an empty text or the
 * "others" value, so a caller that must refuse unknown codes has to check for itself. Desoneracao
 * gives numeric reasons in the coding that MotivoDesoneracao turns into enumerators.
 */
#include "emission/EmissaoTabelas.h"

#include <QSet>
#include <QStringList>

namespace {

// Splits a space-separated list into a set. The callers write the list as adjacent literals, so
// each line but the last must end in a space: without it 1919 and 2201 would fuse into 19192201
// and both codes would be lost.
QSet<QString> Conjunto(const char *pLista)
{
    QSet<QString> r;
    for (const QString &c : QString::fromLatin1(pLista).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        r.insert(c);
    return r;
}

}  // namespace

namespace EmissaoTabelas {

bool CfopDevolucao(const QString &pCfop)
{
    static const QSet<QString> kDevolucao = Conjunto(
        "1201 1202 1203 1204 1208 1209 1410 1411 1503 1504 1505 1506 1553 1660 1661 1662 1918 1919 "
        "2201 2202 2203 2204 2208 2209 2410 2411 2503 2504 2505 2506 2553 2660 2661 2662 2918 2919 "
        "3201 3202 3211 3503 3553 5201 5202 5208 5209 5210 5410 5411 5412 5413 5503 5553 5555 5556 "
        "5660 5661 5662 5918 5919 5921 6201 6202 6208 6209 6210 6410 6411 6412 6413 6503 6553 6555 "
        "6556 6660 6661 6662 6918 6919 6921 7201 7202 7210 7211 7553 7556");
    // Only outer blanks are removed, so a CFOP written with a dot, such as 1.201, is not found.
    return kDevolucao.contains(pCfop.trimmed());
}

QString DescricaoCredito(int pTipo)
{
    static const char *const kTextos[] = {
        "Não se aplica",
        "Multa e juros",
        "Apropriação de crédito presumido de IBS sobre o saldo devedor",
        "Retorno por recusa total na entrega ou por não localização",
        "Redução de valores (Quantidade / Valor Unit.)",
        "Transferência de crédito na sucessão",
        "Retorno por recusa parcial na entrega.",
    };
    // The upper bound comes from the array itself, so a text added at the end widens the range;
    // one put in the middle would shift the codes after it.
    if (pTipo < 0 || pTipo >= int(std::size(kTextos)))
        return QString();
    return QString::fromUtf8(kTextos[pTipo]);
}

TDesoneracao Desoneracao(int pTipo)
{
    // type: reason (CST 30, 40, 41, 50, 70), reason under CST 20, deducted from the item
    struct TLinha { int Tipo, Motivo, MotivoCst20; bool Deduz; };
    // Types 14 to 22 repeat the reasons of 5 to 13 with the deduction on: type 5 gives 1, or 7
    // under CST 20, not deducted, and type 14 gives the same pair deducted.
    static constexpr TLinha kTabela[] = {
        {-2, 9, 9, true},   {-1, 9, 9, false},  {0, 9, 9, false},   {1, 9, 9, false},   {2, 9, 9, false},
        {3, 7, 7, true},    {4, 8, 8, true},    {5, 1, 7, false},   {6, 3, 8, false},   {7, 4, 9, false},
        {8, 5, 9, false},   {9, 6, 9, false},   {10, 9, 9, false},  {11, 10, 9, false}, {12, 11, 9, false},
        {13, 90, 9, false}, {14, 1, 7, true},   {15, 3, 8, true},   {16, 4, 9, true},   {17, 5, 9, true},
        {18, 6, 9, true},   {19, 9, 9, true},   {20, 10, 9, true},  {21, 11, 9, true},  {22, 90, 9, true},
        {23, 7, 7, false},  {24, 8, 8, false},  {25, 9, 9, true},   {26, 9, 9, true},   {27, 9, 9, false},
    };
    for (const TLinha &l : kTabela)
        if (l.Tipo == pTipo)
            return {l.Motivo, l.MotivoCst20, l.Deduz};
    // An unlisted type gets the member defaults of TDesoneracao: 9, 9 and false.
    return {};
}

TdznMotivoDesoneracaoICMS MotivoDesoneracao(int pCodigo)
{
    switch (pCodigo) {
    case 1: return mdiTaxi;
    case 3: return mdiProdutorAgropecuario;
    case 4: return mdiFrotistaLocadora;
    case 5: return mdiDiplomaticoConsular;
    case 6: return mdiAmazoniaLivreComercio;
    case 7: return mdiSuframa;
    case 8: return mdiVendaOrgaosPublicos;
    case 10: return mdiDeficienteCondutor;
    case 11: return mdiDeficienteNaoCondutor;
    case 90: return mdiSolicitadoFisco;
    // Reason 9, frequent in Desoneracao's table, has no case of its own and lands here.
    default: return mdiOutros;
    }
}

TdznBandeiraCartao Bandeira(int pBandeira)
{
    // The positions of the payment's brand list (VISA 0 ... HIPERCARD 43); the plain ELO
    // entry (60) and every other brand are "others".
    switch (pBandeira) {
    // Several list positions fold into one brand, so the mapping cannot be reversed.
    case 0: case 7: case 8: case 37: case 38: return bcVisa;
    case 1: return bcMasterCard;
    case 2: return bcAmericanExpress;
    case 3: return bcSorocred;
    case 23: return bcDinersClub;
    case 25: case 26: return bcElo;
    case 43: return bcHipercard;
    case 17: return bcAura;
    case 19: return bcCabal;
    default: return bcOutros;
    }
}

bool CombustivelRepasse(const QString &pCodigoAnp)
{
    static const QSet<QString> kCodigos = Conjunto(
        "210203001 320101001 320101002 320102002 320102001 320102003 320102005 320201001 320103001 220102001 "
        "320301001 320103002 820101032 820101026 820101027 820101004 820101005 820101022 820101031 820101030 "
        "820101014 820101006 820101016 820101015 820101025 820101017 820101018 820101019 820101020 820101021 "
        "420105001 420101005 420101004 420102005 420102004 420104001 820101033 820101034 420106001 820101011 "
        "820101003 820101013 820101012 420106002 830101001 420301004 420202001 420301001 420301002 410103001 "
        "410101001 410102001 430101004 510101001 510101002 510102001 510102002 510201001 510201003 510301003 "
        "510103001 510301001");
    // rightJustified pads on the left, so 1234567 is looked up as 001234567; a text longer than
    // nine is not cut and matches nothing.
    return kCodigos.contains(pCodigoAnp.trimmed().rightJustified(9, QLatin1Char('0')));
}

QString CnpjIntermediador(int pTipoIntegracao)
{
    switch (pTipoIntegracao) {
    case 1: return QStringLiteral("03361252000134");  // Mercado Livre
    case 2: return QStringLiteral("00776574000660");  // SkyHub
    case 3: return QStringLiteral("33270391000113");  // Galeria.page
    case 5: return QStringLiteral("14380200000121");  // iFood
    case 6: return QStringLiteral("35635824000112");  // Shopee
    // Types 0 and 4 have no entry and end here too, with an empty text.
    default: return QString();
    }
}

}  // namespace EmissaoTabelas
