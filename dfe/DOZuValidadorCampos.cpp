/*
 * Tests the coded fields of fiscal documents by length, range, fixed lists and check digits. The
 * functions keep no state: the lists are constants, and the checks that depend on the year take it
 * as a parameter, with a short form that passes the current one. The municipality functions share
 * the exempt list and DigitoMunicipio, one to test a whole code and the other to complete its
 * first six digits. Taxpayer documents, state registrations and GTINs go to validators declared
 * elsewhere, whose answer is turned into a yes or no.
 */
#include "DOZuValidadorCampos.h"
#include "TPZ_String.h"
#include "DateUtils.h"
#include "Exception.h"
#include "StrUtils.h"
#include "TDOZuValidador.h"
#include "ListasComuns.h"
#include "dznConversao.h"
#include <algorithm>
#include <iterator>

namespace {

// Only ASCII digits count, unlike QChar::isDigit, which also accepts digits of other scripts; the
// subtraction in ValorDigito depends on this.
bool EhDigito(QChar C) { return C.unicode() >= u'0' && C.unicode() <= u'9'; }

int ValorDigito(QChar C) { return C.unicode() - u'0'; }

// The number of ATexto, which the caller has checked holds only 0-9 and fits an int.
int NumeroDe(QStringView ATexto)
{
    int Result = 0;
    for (const QChar C : ATexto)
        Result = Result * 10 + ValorDigito(C);
    return Result;
}

// As StrToInt would fail on a field that is not a plain number.
int NumeroOuErro(QStringView ATexto)
{
    // The empty text needs its own test, since all_of is true for an empty range.
    if (ATexto.isEmpty() || !std::all_of(ATexto.begin(), ATexto.end(), EhDigito))
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(ATexto.toString()));
    return NumeroDe(ATexto);
}

// The last two digits only, so 2025 gives 25, to compare with the two-digit years inside the
// numbers.
int AnoAtualDoisDigitos() { return YearOf(Date()) % 100; }

// Besides the states' codes, the documents accept 90 and 91 (the national environment).
constexpr int kCodigosUFNacionais[] = {90, 91};

// Municipalities created after the check-digit rule, whose codes do not follow it.
constexpr int kMunicipiosSemDigito[] = {2201919, 2202251, 2201988, 2611533, 3117836,
                                        3152131, 4305871, 5203939, 5203962};
constexpr int kMunicipioExterior = 9999999;

// Both ends belong to the run, and a single item has De equal to Ate. The last two digits are the
// sub-item, so 713 is item 7.13.
struct TFaixaItem {
    int De, Ate;
};
// The items of the municipal service list (LC 116/2003), by runs.
constexpr TFaixaItem kItensListaServico[] = {
    {101, 108},   {201, 201},   {302, 305},   {401, 423},   {501, 509},   {601, 605},   {701, 713},
    {716, 722},   {801, 802},   {901, 903},   {1001, 1010}, {1101, 1104}, {1201, 1217}, {1302, 1305},
    {1401, 1413}, {1501, 1518}, {1601, 1601}, {1701, 1706}, {1708, 1724}, {1801, 1801}, {1901, 1901},
    {2001, 2003}, {2101, 2101}, {2201, 2201}, {2301, 2301}, {2401, 2401}, {2501, 2504}, {2601, 2601},
    {2701, 2701}, {2801, 2801}, {2901, 2901}, {3001, 3001}, {3101, 3101}, {3201, 3201}, {3301, 3301},
    {3401, 3401}, {3501, 3501}, {3601, 3601}, {3701, 3701}, {3801, 3801}, {3901, 3901}, {4001, 4001},
};

// Country codes of the central bank table that predate its check digit.
constexpr int kPaisesListados[] = {
    132, 175, 230, 310, 370, 400, 418, 434, 477, 531, 590, 639, 647, 655,
    698, 699, 728, 736, 779, 809, 817, 833, 850, 876, 884, 906, 930, 973,
    981, 990, 1015, 1058, 1082, 1112, 1155, 1198, 1279, 1376, 1414, 1457, 1490, 1504,
    1508, 1511, 1538, 1546, 1589, 1600, 1619, 1635, 1651, 1694, 1732, 1775, 1830, 1872,
    1902, 1937, 1953, 1961, 1988, 1996, 2003, 2291, 2321, 2356, 2399, 2402, 2437, 2445,
    2453, 2461, 2470, 2496, 2518, 2534, 2550, 2593, 2674, 2712, 2755, 2810, 2852, 2895,
    2917, 2933, 2976, 3018, 3050, 3093, 3131, 3174, 3255, 3298, 3310, 3344, 3379, 3417,
    3450, 3514, 3557, 3573, 3595, 3611, 3654, 3697, 3727, 3751, 3794, 3832, 3867, 3913,
    3964, 3999, 4030, 4111, 4200, 4235, 4260, 4278, 4316, 4340, 4383, 4405, 4421, 4456,
    4472, 4499, 4502, 4525, 4553, 4588, 4618, 4642, 4677, 4723, 4740, 4766, 4774, 4855,
    4880, 4885, 4901, 4936, 4944, 4952, 4979, 4985, 4995, 5010, 5053, 5070, 5088, 5118,
    5177, 5215, 5258, 5282, 5312, 5355, 5380, 5428, 5452, 5487, 5517, 5568, 5665, 5738,
    5754, 5762, 5780, 5800, 5860, 5894, 5932, 5991, 6033, 6076, 6114, 6238, 6254, 6289,
    6408, 6475, 6602, 6653, 6700, 6750, 6769, 6777, 6781, 6858, 6874, 6904, 6912, 6955,
    6971, 6980, 6998, 7005, 7056, 7102, 7153, 7200, 7285, 7315, 7358, 7370, 7412, 7447,
    7480, 7501, 7544, 7560, 7595, 7600, 7641, 7676, 7706, 7722, 7765, 7803, 7820, 7838,
    7889, 7919, 7951, 8001, 8052, 8109, 8150, 8206, 8230, 8249, 8273, 8281, 8311, 8338,
    8451, 8478, 8486, 8508, 8583, 8630, 8664, 8702, 8737, 8885, 8907, 8958, 9903, 9946,
    9950, 9970,
};
// ValidarCodigoPais searches this list by halves, which needs ascending order; a code put in the
// wrong place stops the build.
static_assert(std::is_sorted(std::begin(kPaisesListados), std::end(kPaisesListados)));

// Weights 1,2,1,2,1,2 on the first six digits, products above 9 summed by their digits.
int DigitoMunicipio(QStringView ASeisDigitos)
{
    int Total = 0;
    for (int i = 0; i < 6; ++i) {
        const int Produto = ValorDigito(ASeisDigitos.at(i)) * (i % 2 == 0 ? 1 : 2);
        // The largest product is 18, so adding the tens and the units is enough.
        Total += Produto >= 10 ? Produto / 10 + Produto % 10 : Produto;
    }
    // For 355030 the terms are 3, 1, 5, 0, 3 and 0, a total of 12; the remainder 2 gives digit 8,
    // hence 3550308. A total that is a multiple of ten gives 0, since 10 would not fit one digit.
    const int Resto = Total % 10;
    return Resto == 0 ? 0 : 10 - Resto;
}

// The exempt code sharing these six digits, or 0.
int MunicipioSemDigito(QStringView APrefixo)
{
    // No two listed codes share their first six digits, so the first match is the only one.
    for (const int Codigo : kMunicipiosSemDigito)
        if (QString::number(Codigo).left(6) == APrefixo)
            return Codigo;
    return 0;
}

} // namespace

bool ValidarNumeroRE(const QString &ANumero) { return ValidarNumeroRE(ANumero, AnoAtualDoisDigitos()); }

bool ValidarNumeroRE(const QString &ANumero, int AAnoAtual)
{
    if (ANumero.isEmpty() || ANumero == QLatin1StringView("000000000000"))
        return true;
    // Must come before the conversions, because NumeroDe does not check its characters. Twelve
    // digits would overflow an int, so only short slices are converted.
    if (ANumero.size() != 12 || !TextoEhNumerico(ANumero))
        return false;
    const int Ano = NumeroDe(QStringView(ANumero).left(2));
    const int Sequencia = NumeroDe(QStringView(ANumero).mid(9, 3));
    // With current year 25, years 24 to 26 pass. The seven digits between the year and the
    // sequence may be anything.
    return Ano >= AAnoAtual - 1 && Ano <= AAnoAtual + 1 && Sequencia >= 1 && Sequencia <= 999;
}

bool ValidarNumeroDrawback(const QString &ANumero)
{
    return ValidarNumeroDrawback(ANumero, AnoAtualDoisDigitos());
}

bool ValidarNumeroDrawback(const QString &ANumero, int AAnoAtual)
{
    QString Numero = TPZ_String::GetNumber(ANumero);
    // Eleven digits carry a four-digit year: "20241234567" becomes "241234567", with year 24.
    if (Numero.size() == 11)
        Numero = Numero.mid(2);
    if (Numero.size() != 9)
        return false;
    const int Ano = NumeroDe(QStringView(Numero).left(2));
    if (Ano < AAnoAtual - 2 || Ano > AAnoAtual + 2)
        return false;
    // The ninth digit is compared with the one worked out from the first eight.
    return Numero.right(1) == DigitoModulo11(Numero.left(8), 2, 9);
}

bool ValidarNumeroRECOPI(const QString &ANumero)
{
    // The 19th digit checks the 18 before it and the 20th checks the 19 before it, so the second
    // check also covers the first check digit.
    const QString Numero = TPZ_String::GetNumber(ANumero);
    if (Numero.size() != 20)
        return false;
    // The weights start at 1 on the rightmost digit of each base.
    return Numero.mid(18, 1) == DigitoModulo11(Numero.left(18), 1, 18)
           && Numero.mid(19, 1) == DigitoModulo11(Numero.left(19), 1, 19);
}

bool ValidarCodigoNVE(const QString &ACodigo)
{
    if (ACodigo.size() != 6)
        return false;
    // QChar::isLetter would let accented letters through; only the plain alphabet is allowed.
    const auto Letra = [](QChar C) {
        return (C.unicode() >= u'A' && C.unicode() <= u'Z') || (C.unicode() >= u'a' && C.unicode() <= u'z');
    };
    return Letra(ACodigo.at(0)) && Letra(ACodigo.at(1))
           && std::all_of(ACodigo.begin() + 2, ACodigo.end(), EhDigito);
}

bool ValidarPeriodoAAMM(const QString &APeriodo)
{
    if (APeriodo.size() != 4 || !TextoEhNumerico(APeriodo))
        return false;
    // Only the month is limited: "2412" passes, "2413" does not, and any two digits serve as the
    // year.
    const int Mes = NumeroDe(QStringView(APeriodo).mid(2, 2));
    return Mes >= 1 && Mes <= 12;
}

bool ValidarItemListaServico(int AItem)
{
    // The gaps between runs are refused: 713 and 716 pass, while 714 and 715 do not.
    return std::any_of(std::begin(kItensListaServico), std::end(kItensListaServico),
                       [AItem](const TFaixaItem &F) { return AItem >= F.De && AItem <= F.Ate; });
}

int16_t ValidarCodigoPais(int ACodigo)
{
    // A negative number would keep its sign through the remainder below and give negative digits.
    if (ACodigo < 0)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(ACodigo));
    // Four digits: zeros in front, or only the last four of a longer number.
    const int Codigo = ACodigo % 10000;
    // The list goes first because a listed code may fail the rule below: 4885 leaves remainder 1
    // and would need a final 0, yet it is valid and returns 1.
    if (std::binary_search(std::begin(kPaisesListados), std::end(kPaisesListados), Codigo))
        return 1;
    const int D1 = Codigo / 1000, D2 = Codigo / 100 % 10, D3 = Codigo / 10 % 10, D4 = Codigo % 10;
    const int Resto = (4 * D1 + 3 * D2 + 2 * D3) % 11;
    // Remainders 0 and 1 would give 11 and 10, which are not single digits, so the code must end
    // in 0. For any other ending the last line cannot match and gives -1. In the usual case, 1007
    // has sum 4, and 11 - 4 = 7 equals its last digit, so it returns 0.
    if (Resto < 2 && D4 == 0)
        return 0;
    return 11 - Resto == D4 ? 0 : -1;
}

bool ValidarCodigoUFIBGE(int ACodigo)
{
    return std::find(std::begin(CodigosUF), std::end(CodigosUF), ACodigo) != std::end(CodigosUF) ||
           std::find(std::begin(kCodigosUFNacionais), std::end(kCodigosUFNacionais), ACodigo) !=
               std::end(kCodigosUFNacionais);
}

bool ValidarSiglaUF(const QString &ASigla)
{
    return UFDasListas(ASigla);
}

bool ValidarCodigoMunicipio(int ACodigo)
{
    // It has to leave early, because 99 is not a state code and the test below would refuse it.
    if (ACodigo == kMunicipioExterior)
        return true;
    const QString Texto = QString::number(ACodigo);
    // For an exempt prefix only the listed code itself passes: 2201919 is valid, while 2201911,
    // which follows the check-digit rule, is refused.
    if (MunicipioSemDigito(QStringView(Texto).left(6)) != 0)
        return std::find(std::begin(kMunicipiosSemDigito), std::end(kMunicipiosSemDigito), ACodigo)
               != std::end(kMunicipiosSemDigito);
    // Guarantees exactly seven digits and no sign, which the state division and the read of the
    // seventh character rely on.
    if (ACodigo < 1000000 || ACodigo > 9999999)
        return false;
    // Dropping the last five digits leaves the state: 3550308 gives 35.
    if (!ValidarCodigoUFIBGE(ACodigo / 100000))
        return false;
    // Four zeros after the state stand for no municipality.
    if (Texto.mid(2, 4) == QLatin1StringView("0000"))
        return false;
    return DigitoMunicipio(Texto) == ValorDigito(Texto.at(6));
}

QString CodigoMunicipioComDigito(const QString &ACodigo)
{
    static const QString kInvalido = QStringLiteral("Codigo Invalido");
    if (ACodigo == QLatin1StringView("9999999"))
        return ACodigo;
    if (ACodigo.size() >= 6) {
        // Looked up before any digit is computed, since the rule would give these a different
        // ending: "220191" becomes "2201919".
        if (const int Isento = MunicipioSemDigito(QStringView(ACodigo).left(6)); Isento != 0)
            return QString::number(Isento);
    }
    if (ACodigo.size() < 6)
        return kInvalido;
    if (!ValidarCodigoUFIBGE(NumeroOuErro(QStringView(ACodigo).left(2))))
        return kInvalido;
    if (ACodigo.mid(2, 4) == QLatin1StringView("0000"))
        return kInvalido;
    // Called only for the exception; DigitoMunicipio subtracts character codes without checking
    // them.
    for (int i = 2; i < 6; ++i)
        NumeroOuErro(QStringView(ACodigo).mid(i, 1));
    const QString Base = ACodigo.left(6);
    // Whatever follows the sixth digit is replaced, so "3550300" also gives "3550308".
    return Base + QString::number(DigitoMunicipio(Base));
}

bool ValidarModeloNFReferenciada(int AModelo, double AVersao)
{
    return (AVersao < 4 && AModelo == 1) || (AVersao >= 4 && (AModelo == 1 || AModelo == 2));
}

bool ValidarISUF(const QString &AISUF)
{
    const QString Numero = TPZ_String::GetNumber(AISUF);
    if (Numero.size() < 9)
        return false;
    int Soma = 0;
    // The weights run from 9 down to 2 over the first eight digits, and digits after the ninth are
    // ignored. For "100000002" the sum is 9, and 11 - 9 = 2 matches the ninth digit.
    for (int i = 0; i < 8; ++i)
        Soma += ValorDigito(Numero.at(i)) * (9 - i);
    int Digito = 11 - Soma % 11;
    // Remainders 0 and 1 give 11 and 10, both written as 0.
    if (Digito > 9)
        Digito = 0;
    return ValorDigito(Numero.at(8)) == Digito;
}

bool TextoEhNumerico(const QString &ATexto)
{
    return !ATexto.isEmpty() && std::all_of(ATexto.begin(), ATexto.end(), EhDigito);
}

// Here and in the next five functions, the validator called answers with text, and an empty answer
// means the value passed.
bool CNPJValido(const QString &ACNPJ) { return ValidarCNPJ(ACNPJ).isEmpty(); }

bool CPFValido(const QString &ACPF) { return ValidarCPF(ACPF).isEmpty(); }

bool CNPJouCPFValido(const QString &ADocumento) { return ValidarCNPJouCPF(ADocumento).isEmpty(); }

bool InscricaoEstadualValida(const QString &AIE, const QString &AUF) { return ValidarIE(AIE, AUF).isEmpty(); }

bool GTINValido(const QString &AGTIN) { return ValidarGTIN(AGTIN).isEmpty(); }

bool PrefixoGTINValido(const QString &AGTIN) { return ValidarPrefixoGTIN(AGTIN).isEmpty(); }

QString AjustarNumeroEndereco(bool AZeros, const QString &ANumero)
{
    const QString Numero = Trim(ANumero);
    // Text such as "12A" or an empty number is only trimmed, and numbers of three or more digits
    // stay as they are.
    if (AZeros && TextoEhNumerico(Numero)) {
        if (Numero.size() == 1)
            return QStringLiteral("00") + Numero;
        if (Numero.size() == 2)
            return QStringLiteral("0") + Numero;
    }
    return Numero;
}
