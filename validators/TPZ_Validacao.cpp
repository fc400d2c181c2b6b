/*
 * Checks and formats the numbers that screens deal with: CNPJ, CPF, CEI, CEP, telephone, bar codes
 * and others. Most functions first reduce the text through TPZ_String, then test its length, and
 * only then compute check digits or cut it into pieces with Mascarar. Validators answer true or
 * false, while the mask functions differ on a wrong length: some throw TExceptionValidacao, others
 * return an empty text or the input. State registrations and PIS are handed to a fresh
 * TDOZuValidador on each call, so nothing is carried over between calls.
 */
#include "TPZ_Validacao.h"

#include <QRegularExpression>

#include "ListasComuns.h"
#include "StrUtils.h"
#include "TDadosGerais.h"
#include "SysUtils.h"
#include "TDOZuValidador.h"
#include "TPZ_String.h"
#include "uT_TipoComumException.h"

namespace {

// An empty text answers true, so callers test the length as well.
bool SoDigitos(const QString &S)
{
    for (const QChar c : S)
        if (c.unicode() < u'0' || c.unicode() > u'9')
            return false;
    return true;
}

// Also defined for capitals, which alphanumeric CNPJs need: A is 65 - 48 = 17.
int Valor(QChar c) { return int(c.unicode()) - 48; }

// GS1 prefixes of the bar codes screens accept; kept apart from the validator's own list.
struct TFaixa {
    // Both ends belong to the range.
    int De, Ate;
};
// Scanned from the first entry to the last, so the order does not affect the answer. A single
// prefix has equal ends.
constexpr TFaixa kPrefixosGS1[] = {
    {0, 139},   {201, 298}, {300, 380}, {383, 383}, {385, 385}, {387, 387}, {389, 389}, {400, 440},
    {450, 471}, {474, 482}, {484, 509}, {520, 521}, {528, 531}, {535, 535}, {539, 549}, {560, 560},
    {569, 579}, {590, 590}, {594, 594}, {599, 601}, {603, 604}, {608, 609}, {611, 611}, {613, 613},
    {615, 616}, {618, 619}, {621, 622}, {624, 629}, {640, 649}, {680, 681}, {690, 709}, {729, 746},
    {750, 750}, {754, 755}, {759, 771}, {773, 773}, {775, 775}, {777, 780}, {784, 784}, {786, 786},
    {789, 790}, {793, 793}, {800, 850}, {858, 860}, {865, 865}, {867, 880}, {884, 885}, {888, 888},
    {890, 890}, {893, 893}, {896, 896}, {899, 919}, {930, 951}, {955, 955}, {958, 958}, {960, 969},
    {977, 999},
};

// Reads one character per weight, so ABase needs at least as many characters as APesos. Remainders
// 0 and 1 give 0; a sum of 102 leaves 3 and gives 8.
int DigitoCNPJ(const QString &ABase, std::initializer_list<int> APesos)
{
    int lSoma = 0;
    int i = 0;
    for (const int lPeso : APesos)
        lSoma += Valor(ABase.at(i++)) * lPeso;
    const int lResto = lSoma % 11;
    return lResto < 2 ? 0 : 11 - lResto;
}

// Weights 3,1,3,... (or 1,3,... when AComecaCom3 is false) over all digits but the last.
bool DigitoEanConfere(const QString &ACodigo, bool AComecaCom3)
{
    // For 12345670 with the 3 first: (1+3+5+7) * 3 + (2+4+6) = 60, remainder 0, so the last digit
    // must be 0. ACodigo must not be empty, since its last character is read.
    int lSoma = 0;
    const qsizetype lDados = ACodigo.size() - 1;
    for (qsizetype i = 0; i < lDados; ++i)
        lSoma += Valor(ACodigo.at(i)) * (((i % 2 == 0) == AComecaCom3) ? 3 : 1);
    const int r = lSoma % 10;
    return (r == 0 ? 0 : 10 - r) == Valor(ACodigo.back());
}

QString Mascarar(const QString &S, std::initializer_list<std::pair<int, const char16_t *>> APecas)
{
    // Slices of S (a count of characters each), each followed by its separator.
    QString lResultado;
    // Copy counts from 1, as in Delphi. A piece of length 0 adds only its separator, which is how
    // FoneSetMask opens the parenthesis. Characters beyond the last piece are dropped, and
    // separators are written even if S is short, so the length has to be right beforehand.
    int lInicio = 1;
    for (const auto &[lQuantos, lSeparador] : APecas) {
        lResultado += Copy(S, lInicio, lQuantos);
        lResultado += QStringView(lSeparador);
        lInicio += lQuantos;
    }
    return lResultado;
}

}  // namespace

const QStringList &TPZ_Validacao::ListaUF()
{
    return UFsDasListas();
}

bool TPZ_Validacao::CNPJ_CPF_Valido(const QString &pCNPJ_CPF)
{
    QString lNumero = TPZ_String::GetNumbersAndLetters(pCNPJ_CPF);
    // Tried first with letters, for the alphanumeric CNPJ; any other length is counted again on
    // the digits alone.
    if (lNumero.size() != 14)
        lNumero = TPZ_String::GetNumber(pCNPJ_CPF);
    if (lNumero.size() == 11)
        return CPFValido(lNumero);
    if (lNumero.size() == 14)
        return CNPJValido(lNumero);
    return false;
}

bool TPZ_Validacao::CNPJValido(const QString &pCNPJ)
{
    // Compiled once and shared by later calls. Small letters do not match.
    static const QRegularExpression kPadrao(QStringLiteral("^[A-Z0-9]{14}$"));
    const QString lCNPJ = TPZ_String::GetNumbersAndLetters(pCNPJ);
    if (lCNPJ.size() != 14 || !kPadrao.match(lCNPJ).hasMatch())
        return false;
    // Needed because fourteen zeros would pass the arithmetic: both sums are 0 and both digits
    // come out as 0.
    if (lCNPJ.count(lCNPJ.at(0)) == 14)
        return false;
    // Character code minus 48: the same rule serves numeric and alphanumeric CNPJs.
    const int lDigito1 = DigitoCNPJ(lCNPJ, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    // The second digit is built on the computed first digit, not the typed one; both are then
    // compared together. Base 112223330001 sums to 102, digit 8, then to 120 with that 8 included,
    // digit 1, so the ending must be 81.
    const QString lBase2 = lCNPJ.left(12) + QString::number(lDigito1);
    const int lDigito2 = DigitoCNPJ(lBase2, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2});
    return QString::number(lDigito1) + QString::number(lDigito2) == lCNPJ.right(2);
}

bool TPZ_Validacao::CPFValido(const QString &pCPF)
{
    const QString lCPF = TPZ_String::GetNumber(pCPF);
    if (lCPF.size() != 11)
        return false;
    // Only the first nine are compared: 111.111.111-11 has right check digits.
    if (lCPF.left(9).count(lCPF.at(0)) == 9)
        return false;
    // Weights run from 10 down to 2, then from 11 down to 3 for the second digit, where the
    // computed first digit joins with weight 2. If the first sum is 162, remainder 8, the digit is
    // 3; a second sum of 198 + 3 * 2 = 204 leaves 6 and gives 5.
    int lSoma = 0;
    for (int i = 0; i < 9; ++i)
        lSoma += Valor(lCPF.at(i)) * (10 - i);
    // Remainders 0 and 1 would give 11 and 10, which do not fit one place and become 0.
    int lDigito1 = 11 - lSoma % 11;
    if (lDigito1 >= 10)
        lDigito1 = 0;
    lSoma = 0;
    for (int i = 0; i < 9; ++i)
        lSoma += Valor(lCPF.at(i)) * (11 - i);
    lSoma += lDigito1 * 2;
    int lDigito2 = 11 - lSoma % 11;
    if (lDigito2 >= 10)
        lDigito2 = 0;
    return Valor(lCPF.at(9)) == lDigito1 && Valor(lCPF.at(10)) == lDigito2;
}

QString TPZ_Validacao::CNPJSetMask(const QString &pCNPJ)
{
    const QString lCNPJ = TPZ_String::GetNumbersAndLetters(pCNPJ);
    if (lCNPJ.size() != 14)
        throw TExceptionValidacao(QStringLiteral("CNPJ Invalido!"));
    return Mascarar(lCNPJ, {{2, u"."}, {3, u"."}, {3, u"/"}, {4, u"-"}, {2, u""}});
}

QString TPZ_Validacao::CNPJSetMaskNoError(const QString &pCNPJ)
{
    // Every exception of CNPJSetMask ends as an empty text, so callers cannot tell its cause.
    try {
        return CNPJSetMask(pCNPJ);
    } catch (...) {
        return QString();
    }
}

QString TPZ_Validacao::CPFSetMask(const QString &pCPF)
{
    const QString lCPF = TPZ_String::GetNumber(pCPF);
    if (lCPF.size() != 11)
        throw TExceptionValidacao(QStringLiteral("CPF Invalido!"));
    return Mascarar(lCPF, {{3, u"."}, {3, u"."}, {3, u"-"}, {2, u""}});
}

QString TPZ_Validacao::CNPJ_CPFSetMask(const QString &pCNPJ_CPF)
{
    QString lNumero = TPZ_String::GetNumbersAndLetters(pCNPJ_CPF);
    if (lNumero.size() != 14)
        lNumero = TPZ_String::GetNumber(pCNPJ_CPF);
    // Tested after the reduction, so a text that leaves no digits gives an empty result, while a
    // wrong count of digits throws.
    if (lNumero.isEmpty())
        return QString();
    if (lNumero.size() == 11)
        return CPFSetMask(lNumero);
    if (lNumero.size() == 14)
        return CNPJSetMask(lNumero);
    throw TExceptionValidacao(QStringLiteral("CNPJ/CPF Invalido!"));
}

bool TPZ_Validacao::CEIValido(const QString &pCEI)
{
    // A letter among the twelve answers false: a validator must not throw.
    if (pCEI.size() != 12 || !SoDigitos(pCEI) || pCEI.count(pCEI.at(0)) == 12)
        return false;
    static constexpr int kPesos[11] = {7, 4, 1, 8, 5, 2, 1, 6, 3, 7, 4};
    int lSoma = 0;
    for (int i = 0; i < 11; ++i)
        lSoma += Valor(pCEI.at(i)) * kPesos[i];
    // Adds the tens and units of the sum and ignores the hundreds: 125 gives 2 + 5 = 7 and digit
    // 3; 137 gives 3 + 7 = 10, whose last place 0 leads to 10 and so to digit 0.
    const int lDezenaMaisUnidade = (lSoma / 10) % 10 + lSoma % 10;
    int lDigito = 10 - lDezenaMaisUnidade % 10;
    if (lDigito == 10)
        lDigito = 0;
    return lDigito == Valor(pCEI.at(11));
}

QString TPZ_Validacao::CEPSetMask(const QString &pCEP)
{
    const QString lCEP = TPZ_String::GetNumber(pCEP);
    if (lCEP.size() != 8)
        throw TExceptionValidacao(QStringLiteral("CEP Invalido!"));
    return Mascarar(lCEP, {{5, u"-"}, {3, u""}});
}

// There is no length check here: the caller must supply the eight digits.
QString TPZ_Validacao::InscrMunSPSetMask(const QString &pInscr)
{
    return Mascarar(TPZ_String::GetNumber(pInscr), {{1, u"."}, {3, u"."}, {3, u"-"}, {1, u""}});
}

bool TPZ_Validacao::IPValido(const QString &pIP)
{
    // Malformed parts answer false instead of letting the conversion error out.
    QString lResto = pIP;
    for (int lParte = 0; lParte < 4; ++lParte) {
        QString lTexto;
        // The first three parts end at a dot and the fourth takes all that remains, so "1.2.3.4.5"
        // leaves "4.5", which is no integer. Blanks before a dot are tolerated.
        if (lParte < 3) {
            const qsizetype lPonto = lResto.indexOf(u'.');
            if (lPonto < 0)
                return false;
            lTexto = TrimRight(lResto.left(lPonto));
            lResto = lResto.mid(lPonto + 1);
        } else
            lTexto = lResto;
        int lValor = 0;
        if (!TryStrToInt(lTexto, lValor) || lValor < 0 || lValor > 255)
            return false;
    }
    return true;
}

bool TPZ_Validacao::InscricaoValida(const QString &pInscricao, const QString &pUF)
{
    // The UF travels as Complemento, which the state registration check requires; type, UF and
    // number must all be set before Validar.
    TDOZuValidador lValidador;
    lValidador.SetTipoDocto(docInscEst);
    lValidador.SetComplemento(pUF);
    lValidador.SetDocumento(pInscricao);
    return lValidador.Validar();
}

bool TPZ_Validacao::UFValido(const QString &pUF)
{
    // The comparison respects case, so the caller must bring the UF as the list writes it.
    return pUF.size() == 2 && ListaUF().contains(pUF, Qt::CaseSensitive);
}

QString TPZ_Validacao::IESetMask(const QString &pIE)
{
    const QString lDigitos = TPZ_String::GetNumber(pIE);
    if (lDigitos.isEmpty())
        return UpperCase(pIE);  // "ISENTO" and the like
    if (lDigitos.size() == 12)
        return Mascarar(lDigitos, {{3, u"."}, {3, u"."}, {3, u"."}, {3, u""}});
    // Any other count of digits returns the text just as it was passed, punctuation included.
    return pIE;
}

qint8 TPZ_Validacao::GetModulo11(const QString &pNumero)
{
    // Boleto rule: a remainder of 0, 1 or 10 gives 1, never 0.
    const QString lDigitos = TPZ_String::GetNumber(pNumero);
    int lSoma = 0;
    // Weights run 2 to 9 from the right and start again at 2. "123" sums 3*2 + 2*3 + 1*4 = 16,
    // remainder 5, result 6. Without digits the sum is 0 and the result 1.
    int lPeso = 2;
    for (qsizetype i = lDigitos.size() - 1; i >= 0; --i) {
        lSoma += Valor(lDigitos.at(i)) * lPeso;
        lPeso = lPeso == 9 ? 2 : lPeso + 1;
    }
    const int lDigito = 11 - lSoma % 11;
    return qint8((lDigito == 10 || lDigito == 11 || lDigito == 1) ? 1 : lDigito);
}

QString TPZ_Validacao::Modulo11Dig2(const QString &pNumero)
{
    // Unlike GetModulo11, the weight keeps growing past 9, and results of 10 or 11 become 0. For
    // "123" the first digit is 6; "1236" then sums to 34, remainder 1, result 10, so the answer is
    // "60".
    auto lDigito = [](const QString &ATexto) {
        const QString lDigitos = TPZ_String::GetNumber(ATexto);
        qint64 lSoma = 0;
        qint64 lPeso = 2;
        for (qsizetype i = lDigitos.size() - 1; i >= 0; --i)
            lSoma += Valor(lDigitos.at(i)) * lPeso++;
        const qint64 lResultado = 11 - lSoma % 11;
        return lResultado >= 10 ? QStringLiteral("0") : QString::number(lResultado);
    };
    const QString lDigito1 = lDigito(pNumero);
    return lDigito1 + lDigito(pNumero + lDigito1);
}

bool TPZ_Validacao::HoraValida(const QString &pHora)
{
    const QString lHora = Trim(pHora);
    // A lone colon is refused before the conversion is asked.
    if (lHora == u":")
        return false;
    // A malformed time answers false: a validator must not throw at its caller.
    TDateTime lValor = 0;
    return TryStrToDateTime(lHora, lValor);
}

bool TPZ_Validacao::Ean(const QString &pCodigo)
{
    try {
        // The tests below reduce the text themselves, so without this comparison a code mixed with
        // other characters could pass.
        if (pCodigo.isEmpty() || TPZ_String::GetNumber(pCodigo).size() != pCodigo.size())
            return false;
        // Each test requires a different length, so at most one can succeed and their order does
        // not change the answer.
        return Ean8(pCodigo) || Ean12(pCodigo) || Ean13(pCodigo) || Ean14(pCodigo) || Ean18(pCodigo);
    } catch (...) {
        return false;
    }
}

bool TPZ_Validacao::Ean8(const QString &pCodigo)
{
    const QString lCodigo = TPZ_String::GetNumber(pCodigo);
    return lCodigo.size() == 8 && PrefixoGtinValido(lCodigo) && DigitoEanConfere(lCodigo, true);
}

bool TPZ_Validacao::Ean12(const QString &pCodigo)
{
    const QString lCodigo = TPZ_String::GetNumber(pCodigo);
    // The zero in front gives the thirteen-digit form, in which the prefix is read: a code
    // starting with 036 has prefix 003. The weights use the original twelve digits.
    return lCodigo.size() == 12 && PrefixoGtinValido(u'0' + lCodigo) && DigitoEanConfere(lCodigo, true);
}

bool TPZ_Validacao::Ean13(const QString &pCodigo)
{
    const QString lCodigo = TPZ_String::GetNumber(pCodigo);
    // Codes starting with 2 are in-store numbers (weighed goods), not products.
    return lCodigo.size() == 13 && lCodigo.at(0) != u'2' && PrefixoGtinValido(lCodigo)
           && DigitoEanConfere(lCodigo, false);
}

bool TPZ_Validacao::Ean14(const QString &pCodigo)
{
    const QString lCodigo = TPZ_String::GetNumber(pCodigo);
    // The first digit stands before the GS1 prefix and is skipped for that test, but it counts in
    // the check digit.
    return lCodigo.size() == 14 && PrefixoGtinValido(lCodigo.mid(1)) && DigitoEanConfere(lCodigo, true);
}

bool TPZ_Validacao::Ean18(const QString &pCodigo)
{
    const QString lCodigo = TPZ_String::GetNumber(pCodigo);
    // Only length and check digit are tested; no prefix is looked up for eighteen digits.
    return lCodigo.size() == 18 && DigitoEanConfere(lCodigo, true);
}

bool TPZ_Validacao::DigitoGtinConfere(const QString &pCodigo)
{
    const qsizetype n = pCodigo.size();
    // Expects bare digits and removes nothing. Neither the prefix nor Ean13's rule on codes
    // starting with 2 is applied here.
    if ((n != 8 && n != 12 && n != 13 && n != 14) || !SoDigitos(pCodigo))
        return false;
    // The weight 3 falls on the data digit next to the check digit, whatever the length.
    return DigitoEanConfere(pCodigo, n % 2 == 0);
}

bool TPZ_Validacao::PrefixoGtinValido(const QString &pCodigoBarra)
{
    if (pCodigoBarra.size() < 3 || !SoDigitos(pCodigoBarra.left(3)))
        return false;
    // Leading zeros vanish in the conversion: "012" becomes 12 and falls in the range 0 to 139.
    const int lPrefixo = pCodigoBarra.left(3).toInt();
    for (const TFaixa &lFaixa : kPrefixosGS1)
        if (lPrefixo >= lFaixa.De && lPrefixo <= lFaixa.Ate)
            return true;
    return false;
}

QString TPZ_Validacao::CNAESetMask(const QString &pCNAE)
{
    const QString lCNAE = TPZ_String::GetNumber(pCNAE);
    if (lCNAE.size() != 7)
        return QString();
    return Mascarar(lCNAE, {{4, u"-"}, {1, u"/"}, {2, u""}});
}

QString TPZ_Validacao::FoneSetMask(const QString &pFoneFax)
{
    QString lFone = TPZ_String::GetNumber(pFoneFax);
    // Up to eight digits count as a number without area code, which becomes 00: "12345678" gives
    // "(00) 1234-5678", and no digits at all give "(00) 0000-0000". Nine digits are filled to ten
    // by the next step.
    if (lFone.size() <= 8)
        lFone = QStringLiteral("00") + QString(8 - lFone.size(), u'0') + lFone;
    if (lFone.size() <= 10)
        lFone = QString(10 - lFone.size(), u'0') + lFone;
    if (lFone.size() == 10)
        return Mascarar(lFone, {{0, u"("}, {2, u") "}, {4, u"-"}, {4, u""}});
    if (lFone.size() == 11)
        return Mascarar(lFone, {{0, u"("}, {2, u") "}, {5, u"-"}, {4, u""}});
    return QString();
}

QString TPZ_Validacao::setFoneMask(const QString &pFone, bool pPreencheZero)
{
    if (pPreencheZero)
        return FoneSetMask(pFone);
    const QString lFone = Trim(TPZ_String::GetNumber(pFone));
    const QString lDDD = Copy(lFone, 1, 2);
    // This form has no space after the parenthesis, unlike the one below and those of FoneSetMask:
    // "(11)91234-5678". Code that compares formatted numbers must allow for it.
    if (lFone.size() == 11)
        return QStringLiteral("(%1)%2-%3").arg(lDDD, Copy(lFone, 3, 5), Copy(lFone, 8, 4));
    return QStringLiteral("(%1) %2-%3").arg(lDDD, Copy(lFone, 3, 4), Copy(lFone, 7, 4));
}

QString TPZ_Validacao::PISSetMask(const QString &pPIS)
{
    QString lPIS = TPZ_String::GetNumber(pPIS);
    // Stored in twelve places: an eleven-digit number gets a leading zero.
    if (lPIS.size() == 11)
        lPIS.prepend(u'0');
    // "12345678901" becomes "0123.45678.90/1".
    return Mascarar(lPIS, {{4, u"."}, {5, u"."}, {2, u"/"}, {1, u""}});
}

bool TPZ_Validacao::PISValido(const QString &pPIS)
{
    // Expects the twelve-place stored form of PISSetMask: the first digit is that padding.
    TDOZuValidador lValidador;
    lValidador.SetTipoDocto(docPIS);
    // Starts at the second place, so an eleven-digit number must receive its leading zero first or
    // it would lose a digit.
    lValidador.SetDocumento(Copy(TPZ_String::GetNumber(pPIS), 2, 11));
    return lValidador.Validar();
}

bool TPZ_Validacao::HomologacaoOnly()
{
    // Answers false while DadosGerais is null.
    return DadosGerais && DadosGerais->HomologacaoOnly();
}

QString TPZ_Validacao::ConverteValorInicial(const QString &pValue, const TValorInicialContexto &pContexto)
{
    // Every marker is looked for in pValue, not in the result, and replaces the whole text. With
    // several markers the last one tested wins, so [DATA] prevails over the others; without any
    // the value comes back unchanged.
    QString lResultado = pValue;
    if (pValue.contains(u"[EMPRESA]"))
        lResultado = QString::number(pContexto.EmpresaId);
    if (pValue.contains(u"[USUARIO]"))
        lResultado = QString::number(pContexto.UsuarioId);
    if (pValue.contains(u"[VENDEDOR]"))
        lResultado = VarToStr(pContexto.Funcionario);
    if (pValue.contains(u"[CLIENTE]"))
        lResultado = QString::number(pContexto.ClienteId);
    if (pValue.contains(u"[DATA]")) {
        TDateTime lData = pContexto.Hoje;
        // Everything after the sign must be one integer, the number of days: "[DATA]+7" gives the
        // day a week after Hoje. A plus is looked for first, so a minus counts only if there is
        // none.
        const qsizetype lMais = pValue.indexOf(u'+');
        const qsizetype lMenos = pValue.indexOf(u'-');
        if (lMais >= 0)
            lData += StrToInt(Trim(pValue.mid(lMais + 1)));
        else if (lMenos >= 0)
            lData -= StrToInt(Trim(pValue.mid(lMenos + 1)));
        lResultado = FormatDateTime(QStringLiteral("dd/mm/yyyy"), lData);
    }
    return lResultado;
}
