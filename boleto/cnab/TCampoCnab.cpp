/*
 * Formats one value into one fixed-width field of a CNAB line, by the field's kind, width and rule
 * for text that does not fit. FormatarCampoCnab first lets EscreverCampoCnab write straight into
 * room made at the end of the line; a refusal there is not an error, it only sends the field to
 * the general path, which either formats it or says why it cannot. Both paths test the kinds in
 * the same order and must give the same characters, so a rule changed in one has to change in the
 * other. A field that fails is still filled to its width, which keeps the columns after it in
 * place.
 */
#include "boleto/cnab/TCampoCnab.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "SysUtils.h"
#include "boleto/cnab/TTextoCnab.h"

namespace {

QString Citar(const QString &AValor) { return u'"' + AValor + u'"'; }

// Zeros before the first other character say nothing of a number's value.
QString SemZerosAEsquerda(const QString &ATexto)
{
    // A text of zeros alone comes back empty, so it counts as no digits and fits any width.
    qsizetype i = 0;
    while (i < ATexto.size() && ATexto.at(i) == u'0')
        ++i;
    return ATexto.mid(i);
}

// AValor times 10^ACasas as whole units, halves to even; false when it does not fit 64 bits.
bool Escalar(const TValorCnab &AValor, int ACasas, qint64 &AResultado)
{
    // In 128 bits the product cannot overflow for the places a layout may have: a 64-bit number
    // times 10^8 stays far below the limit, so the range is tested after multiplying.
    __int128 lPotencia = 1;
    for (int i = 0; i < ACasas; ++i)
        lPotencia *= 10;
    constexpr __int128 kMaximo = std::numeric_limits<qint64>::max();
    switch (AValor.Tipo()) {
    case TValorCnab::TTipo::Inteiro: {
        const __int128 lValor = __int128(AValor.Inteiro()) * lPotencia;
        // The test is the same on both sides, so the lowest 64-bit number, which has no positive
        // counterpart, is refused too.
        if (lValor > kMaximo || -lValor > kMaximo)
            return false;
        AResultado = qint64(lValor);
        return true;
    }
    case TValorCnab::TTipo::Moeda: {
        // Currency counts ten-thousandths: scale to ACasas, rounding the cut part half to even.
        // Dropping places divides in 64 bits (every amount field of every title goes through
        // here; a 128-bit division is a library call).
        __int128 lValor = AValor.Moeda().Raw();
        // The raw amount already has four places, so only those beyond four multiply: ACasas 6
        // takes 12.34 from 123400 to 12340000.
        if (ACasas >= 4) {
            for (int i = 4; i < ACasas; ++i)
                lValor *= 10;
        } else {
            // With ACasas 2 the divisor is 100, and 12.34, held as 123400, gives 1234.
            quint64 lDivisor = 1;
            for (int i = ACasas; i < 4; ++i)
                lDivisor *= 10;
            const qint64 lBruto = AValor.Moeda().Raw();
            const bool lNegativo = lBruto < 0;
            // Negating as unsigned is defined even for the lowest 64-bit number, where a signed
            // negation would overflow.
            const quint64 lAbsoluto = lNegativo ? 0 - quint64(lBruto) : quint64(lBruto);
            quint64 lQuociente = lAbsoluto / lDivisor;
            const quint64 lResto = lAbsoluto % lDivisor;
            // Twice the remainder is set against the divisor to find the half without fractions.
            // For two places, 1.2350 is 12350: 123 and remainder 50, a tie, and 123 is odd, so
            // 124. 1.2450 gives 124 and remainder 50, and the even 124 stays.
            if (lResto * 2 > lDivisor || (lResto * 2 == lDivisor && (lQuociente & 1)))
                ++lQuociente;
            lValor = lNegativo ? -__int128(lQuociente) : __int128(lQuociente);
        }
        if (lValor > kMaximo || -lValor > kMaximo)
            return false;
        AResultado = qint64(lValor);
        return true;
    }
    case TValorCnab::TTipo::Real: {
        const double lValor = AValor.Numero() * double(lPotencia);
        // Written as a negated "less than" so that NaN, which fails every comparison, is refused
        // along with the infinities. The bound lies just under 2^63, about 9.22e18, so what passes
        // can be held in the result.
        if (!(std::fabs(lValor) < 9.2e18))
            return false;
        AResultado = Round(lValor);
        return true;
    }
    // Texts, dates and empty values have no number to scale; callers treat an empty value before
    // or after this as they need.
    default:
        return false;
    }
}

// Gives the text the general path fits into a field. A whole number keeps its minus sign; kinds
// other than text and whole number give an empty string, and FormatarCampoCnab refuses those
// before it calls.
QString TextoDoValor(const TValorCnab &AValor)
{
    switch (AValor.Tipo()) {
    case TValorCnab::TTipo::Texto:
        return TextoParaLinhaCnab(AValor.Texto());
    case TValorCnab::TTipo::Inteiro:
        return QString::number(AValor.Inteiro());
    default:
        return QString();
    }
}

// A right-aligned number of a formatted field fits when its digits after leading zeros do;
// what does not fit takes the long road, which reports it.
bool CabeSemCorte(const TDefinicaoCampoCnab &ACampo, const QString &ATexto, int ATamanho)
{
    // Passing without counting is right where a cut is allowed or impossible: text aligned left, a
    // fill that is not a number's, a field that keeps its last characters, or a text no wider than
    // the field.
    if (ACampo.Tipo.AcrescentarADireita || !ACampo.Numerico() || ACampo.Ajuste == TAjusteCampoCnab::ManterDireita ||
        ATexto.size() <= ATamanho)
        return true;
    // "000123" in a field of 3 passes, since only 123 counts; "1234" does not.
    return SemZerosAEsquerda(ATexto.trimmed()).size() <= ATamanho;
}

// The line is resized first and the pointer taken after it, because resizing may move the
// characters.
void AcrescentarRepetido(QString &ALinha, int ATamanho, char16_t ACaracter)
{
    const qsizetype lPosicao = ALinha.size();
    ALinha.resize(lPosicao + ATamanho);
    PreencherCnab(reinterpret_cast<char16_t *>(ALinha.data()) + lPosicao, ATamanho, ACaracter);
}

// AValor's digits zero-filled to ATamanho; false, nothing appended, when they do not fit.
bool AcrescentarDigitos(QString &ALinha, qint64 AValor, int ATamanho)
{
    // Needs AValor of zero or more, which the caller tests: a negative one would give remainders
    // below zero. A 64-bit number has at most 19 digits, so 20 places are enough.
    char16_t lDigitos[20];
    int n = 0;
    // The test comes after the body so that 0 still gives one digit.
    do {
        lDigitos[n++] = char16_t(u'0' + AValor % 10);
        AValor /= 10;
    } while (AValor > 0 && n < 20);
    // Tested before the line grows, so a refusal leaves it as it was.
    if (AValor > 0 || n > ATamanho)
        return false;
    const qsizetype lPosicao = ALinha.size();
    ALinha.resize(lPosicao + ATamanho);
    char16_t *p = reinterpret_cast<char16_t *>(ALinha.data()) + lPosicao;
    // Digits were taken from the last to the first and are read back in reverse: 1234 in a width
    // of 6 gets two zeros, then 1, 2, 3, 4.
    for (int i = 0; i < ATamanho - n; ++i)
        *p++ = u'0';
    while (n > 0)
        *p++ = lDigitos[--n];
    return true;
}

// Digits of a date pattern the files use, without the general formatter; false for others.
bool AcrescentarData(QString &ALinha, const char *APadrao, TDateTime AData)
{
    // Writes as many digits as the pattern has and does not look at the field's width;
    // ConferirLayoutCnab is what demands that the two be equal.
    int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    const auto lDois = [&ALinha](int v) {
        ALinha += QChar(char16_t(u'0' + v / 10 % 10));
        ALinha += QChar(char16_t(u'0' + v % 10));
    };
    if (qstrcmp(APadrao, "ddmmyyyy") == 0 || qstrcmp(APadrao, "ddmmyy") == 0) {
        DecodeDate(AData, a, m, d);
        if (a < 1 || a > 9999)
            return false;
        lDois(d);
        lDois(m);
        // Index 6 is the third y of ddmmyyyy and the closing zero of ddmmyy, so the century is
        // written for the long form alone: 2025 gives 20 and then 25, or just 25.
        if (APadrao[6] == 'y')
            lDois(a / 100);
        lDois(a % 100);
        return true;
    }
    // In these patterns nn is the minutes, since mm is the month.
    if (qstrcmp(APadrao, "hhnnss") == 0) {
        DecodeTime(AData, h, n, s, ms);
        lDois(h);
        lDois(n);
        lDois(s);
        return true;
    }
    return false;
}

// A text the code page holds as it is (Latin-1 without C1 controls) fitted into a text or
// number field straight on the line, line breaks as blanks; false, nothing appended, for what
// the general path decides: another character, a number too long, a kept width not met.
bool AcrescentarTexto(QString &ALinha, const TDefinicaoCampoCnab &ACampo, QStringView ATexto, int ATamanho)
{
    const TEspecieCampoCnab lEspecie = ACampo.Tipo.Especie;
    const bool lNumero = lEspecie == TEspecieCampoCnab::Num;
    if (!lNumero && lEspecie != TEspecieCampoCnab::Alfa && lEspecie != TEspecieCampoCnab::AlfaDireita &&
        lEspecie != TEspecieCampoCnab::AlfaZeros)
        return false;
    const qsizetype lAtual = ATexto.size();
    // A field that takes its text as kept accepts the exact width and no other. Elsewhere a text
    // too long is cut below, but a number too long is left to the general path, which can tell
    // zeros from digits that matter.
    if (ACampo.Ajuste == TAjusteCampoCnab::ComoGuardado ? lAtual != ATamanho : (lNumero && lAtual > ATamanho))
        return false;
    const char16_t *lTexto = reinterpret_cast<const char16_t *>(ATexto.data());
    // The whole text is looked at, the part to be cut included, before the line grows; a refusal
    // therefore appends nothing.
    for (qsizetype i = 0; i < lAtual; ++i)
        if (lTexto[i] >= 0x80 && (lTexto[i] <= 0x9F || lTexto[i] > 0xFF))
            return false;
    const qsizetype lCopiar = qMin<qsizetype>(lAtual, ATamanho);
    // Moving the start keeps the end of the text: "ABCDE" in 3 columns gives "CDE" here and "ABC"
    // without it.
    if (lAtual > ATamanho && ACampo.Ajuste == TAjusteCampoCnab::ManterDireita)
        lTexto += lAtual - ATamanho;
    const qsizetype lFalta = ATamanho - lCopiar;
    // Side and fill are separate choices: numbers get zeros before them, AlfaDireita blanks
    // before, AlfaZeros zeros after and Alfa blanks after.
    const bool lAEsquerda = lNumero || lEspecie == TEspecieCampoCnab::AlfaDireita;
    const char16_t lPreenchimento = lNumero || lEspecie == TEspecieCampoCnab::AlfaZeros ? u'0' : u' ';

    const qsizetype lPosicao = ALinha.size();
    ALinha.resize(lPosicao + ATamanho);
    char16_t *p = reinterpret_cast<char16_t *>(ALinha.data()) + lPosicao;
    if (lAEsquerda)
        p = PreencherCnab(p, lFalta, lPreenchimento);
    const bool lMaiusculas = ACampo.Maiusculas;
    for (qsizetype i = 0; i < lCopiar; ++i) {
        const char16_t c = lTexto[i];
        // CR and LF become one blank each, so a CR LF pair gives two and the width worked out
        // above still holds.
        if (c == u'\r' || c == u'\n')
            *p++ = u' ';
        else
            *p++ = lMaiusculas && c >= u'a' && c <= u'z' ? char16_t(c - 32) : c;
    }
    if (!lAEsquerda)
        PreencherCnab(p, lFalta, lPreenchimento);
    return true;
}

// What a field holds when its condition is false.
QString CampoVazio(const TDefinicaoCampoCnab &ACampo)
{
    // Must agree with the fill EscreverCampoCnab writes for a null value. A formatted field filled
    // with '0' on the left is numeric and is taken by the first test; the other formatted ones
    // leave the fill to the formatter.
    QChar lPreenchimento = u' ';
    if (ACampo.Numerico() || ACampo.Tipo.Especie == TEspecieCampoCnab::AlfaZeros)
        lPreenchimento = u'0';
    else if (ACampo.Tipo.Especie == TEspecieCampoCnab::Formatado)
        return FormatarCnab(QString(), ACampo.Tamanho(), true, QLatin1Char(ACampo.Tipo.Preenchimento));
    return QString(ACampo.Tamanho(), lPreenchimento);
}

}  // namespace

// Decides two things for its callers: that a field without a value is filled with zeros, and that
// a formatted field may not lose digits. A formatted field counts only when it is aligned right
// and filled with '0'.
bool TDefinicaoCampoCnab::Numerico() const
{
    switch (Tipo.Especie) {
    case TEspecieCampoCnab::Num:
    case TEspecieCampoCnab::Valor:
    case TEspecieCampoCnab::Zeros:
    case TEspecieCampoCnab::Data:
        return true;
    case TEspecieCampoCnab::Formatado:
        return !Tipo.AcrescentarADireita && Tipo.Preenchimento == '0';
    default:
        return false;
    }
}

QString NotacaoCampoCnab(const TTipoCampoCnab &ATipo)
{
    switch (ATipo.Especie) {
    case TEspecieCampoCnab::Num: return QStringLiteral("9");
    case TEspecieCampoCnab::Alfa: return QStringLiteral("X");
    case TEspecieCampoCnab::AlfaDireita: return QStringLiteral("XL");
    case TEspecieCampoCnab::AlfaZeros: return QStringLiteral("X0");
    case TEspecieCampoCnab::Fixo: return QStringLiteral("constante");
    case TEspecieCampoCnab::Brancos: return QStringLiteral("brancos");
    case TEspecieCampoCnab::Zeros: return QStringLiteral("zeros");
    case TEspecieCampoCnab::Data: return QStringLiteral("data %1").arg(QLatin1StringView(ATipo.Padrao));
    case TEspecieCampoCnab::Valor: return QStringLiteral("valor %1").arg(ATipo.Casas);
    case TEspecieCampoCnab::Formatado:
        // The flag says where the fill goes, the notation where the text goes: fill added on the
        // right means text on the left.
        return QStringLiteral("formatado %1 '%2'")
            .arg(ATipo.AcrescentarADireita ? QStringLiteral("à esquerda") : QStringLiteral("à direita"))
            .arg(QLatin1Char(ATipo.Preenchimento));
    }
    return QString();
}

namespace {

// Upper-cases, when the field asks it, what the field appended; the paths that write no small
// letters (fills, digits, texts upper-cased as copied) switch it off.
struct TMaiusculasDoCampo {
    QString &Linha;
    const qsizetype Inicio;
    bool Ativo;
    // Working in the destructor covers each return of FormatarCampoCnab after the point where the
    // object is made, without a call at every one. The object refers to the line, so the line must
    // outlive it.
    ~TMaiusculasDoCampo()
    {
        if (!Ativo)
            return;
        // The pointer is taken only now, since earlier appends may have moved the characters.
        char16_t *p = reinterpret_cast<char16_t *>(Linha.data());
        for (qsizetype i = Inicio; i < Linha.size(); ++i)
            if (p[i] >= u'a' && p[i] <= u'z')
                p[i] = char16_t(p[i] - 32);
    }
};

}  // namespace

namespace {

// The fast forms below write at a pointer with room for the field's width, in the order and
// under the conditions of FormatarCampoCnab's own, so both give the same characters.

void MaiusculasEm(char16_t *p, qsizetype n)
{
    // Small and capital letters lie 32 apart in ASCII; accented letters are left as they are.
    for (qsizetype i = 0; i < n; ++i)
        if (p[i] >= u'a' && p[i] <= u'z')
            p[i] = char16_t(p[i] - 32);
}

// The twin of AcrescentarDigitos for a pointer, with the same need for a value of zero or more.
// Nothing is written when it gives false.
bool EscreverDigitos(char16_t *p, qint64 AValor, int ATamanho)
{
    char16_t lDigitos[20];
    int n = 0;
    do {
        lDigitos[n++] = char16_t(u'0' + AValor % 10);
        AValor /= 10;
    } while (AValor > 0 && n < 20);
    if (AValor > 0 || n > ATamanho)
        return false;
    p = PreencherCnab(p, ATamanho - n, u'0');
    while (n > 0)
        *p++ = lDigitos[--n];
    return true;
}

// A date pattern of the files whose width is the field's; false for the general path.
bool EscreverData(char16_t *p, const char *APadrao, int ATamanho, TDateTime AData)
{
    int a = 0, m = 0, d = 0, h = 0, n = 0, s = 0, ms = 0;
    const auto lDois = [&p](int v) {
        *p++ = char16_t(u'0' + v / 10 % 10);
        *p++ = char16_t(u'0' + v % 10);
    };
    const bool lAnoLongo = qstrcmp(APadrao, "ddmmyyyy") == 0;
    if (lAnoLongo || qstrcmp(APadrao, "ddmmyy") == 0) {
        // There is no line to grow here, only room for the field's width, so a pattern of another
        // length must be refused before the first digit is written.
        if (ATamanho != (lAnoLongo ? 8 : 6))
            return false;
        DecodeDate(AData, a, m, d);
        if (a < 1 || a > 9999)
            return false;
        lDois(d);
        lDois(m);
        if (lAnoLongo)
            lDois(a / 100);
        lDois(a % 100);
        return true;
    }
    if (qstrcmp(APadrao, "hhnnss") == 0 && ATamanho == 6) {
        DecodeTime(AData, h, n, s, ms);
        lDois(h);
        lDois(n);
        lDois(s);
        return true;
    }
    return false;
}

// AN characters from AOrigem to ADestino, line breaks as blanks and, with AMaiusculas, the
// letters a to z as capitals; gives every character OR-ed together, so that one test tells
// whether any lies above ASCII. Eight at a time where SSE2 is there: this is the copy of
// nearly every text of a remittance.
char16_t CopiarTexto(const char16_t *AOrigem, qsizetype AN, char16_t *ADestino, bool AMaiusculas)
{
    qsizetype i = 0;
    char16_t lAlto = 0;
#if defined(__SSE2__)
    // Collects the characters as they were read, before breaks and letters are changed, so the
    // caller's test is on the source text.
    __m128i lAcumulado = _mm_setzero_si128();
    const __m128i lCR = _mm_set1_epi16(u'\r'), lLF = _mm_set1_epi16(u'\n'), lBranco = _mm_set1_epi16(u' ');
    const __m128i lAntesDoA = _mm_set1_epi16(u'a' - 1), lDepoisDoZ = _mm_set1_epi16(u'z' + 1);
    // A difference of 0 lets the same steps run when capitals are not asked for: the subtraction
    // then changes nothing.
    const __m128i lDiferenca = _mm_set1_epi16(AMaiusculas ? 32 : 0);
    for (; i + 8 <= AN; i += 8) {
        __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(AOrigem + i));
        lAcumulado = _mm_or_si128(lAcumulado, v);
        const __m128i lQuebra = _mm_or_si128(_mm_cmpeq_epi16(v, lCR), _mm_cmpeq_epi16(v, lLF));
        // The mask is all ones where there is a break: the first half keeps the other characters,
        // the second puts blanks in the gaps.
        v = _mm_or_si128(_mm_andnot_si128(lQuebra, v), _mm_and_si128(lQuebra, lBranco));
        // Signed comparisons: a character from 0x8000 up reads as negative, outside a to z.
        const __m128i lMinuscula = _mm_and_si128(_mm_cmpgt_epi16(v, lAntesDoA), _mm_cmplt_epi16(v, lDepoisDoZ));
        v = _mm_sub_epi16(v, _mm_and_si128(lMinuscula, lDiferenca));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(ADestino + i), v);
    }
    // Folds eight characters into one: shifts of 8, 4 and 2 bytes bring the OR of eight to four,
    // two and then the lowest one.
    lAcumulado = _mm_or_si128(lAcumulado, _mm_srli_si128(lAcumulado, 8));
    lAcumulado = _mm_or_si128(lAcumulado, _mm_srli_si128(lAcumulado, 4));
    lAcumulado = _mm_or_si128(lAcumulado, _mm_srli_si128(lAcumulado, 2));
    lAlto = char16_t(_mm_cvtsi128_si32(lAcumulado) & 0xFFFF);
#endif
    // Takes what is left after the blocks of eight, or the whole text where SSE2 is absent: 19
    // characters are two blocks and 3 here.
    const char16_t lMaiuscula = AMaiusculas ? 32 : 0;
    for (; i < AN; ++i) {
        const char16_t c = AOrigem[i];
        lAlto |= c;
        const char16_t lSemQuebra = c == u'\r' || c == u'\n' ? u' ' : c;
        // One unsigned comparison tests both ends of a to z: 'c' gives 2, within 25, while 'A'
        // wraps round to 65504 and fails.
        ADestino[i] = char16_t(lSemQuebra - (char16_t(lSemQuebra - u'a') <= u'z' - u'a' ? lMaiuscula : 0));
    }
    return lAlto;
}

// Follows AcrescentarTexto's rules for side, fill and cut, but also settles a number that is too
// long only because of its leading zeros. It may write part of the field before it refuses.
bool EscreverTexto(char16_t *p, const TDefinicaoCampoCnab &ACampo, QStringView ATexto, int ATamanho)
{
    const TEspecieCampoCnab lEspecie = ACampo.Tipo.Especie;
    const bool lNumero = lEspecie == TEspecieCampoCnab::Num;
    if (!lNumero && lEspecie != TEspecieCampoCnab::Alfa && lEspecie != TEspecieCampoCnab::AlfaDireita &&
        lEspecie != TEspecieCampoCnab::AlfaZeros)
        return false;
    const qsizetype lAtual = ATexto.size();
    const char16_t *lTexto = reinterpret_cast<const char16_t *>(ATexto.data());
    bool lDireita = lAtual > ATamanho && ACampo.Ajuste == TAjusteCampoCnab::ManterDireita;
    if (ACampo.Ajuste == TAjusteCampoCnab::ComoGuardado) {
        if (lAtual != ATamanho)
            return false;
    } else if (lNumero && lAtual > ATamanho) {
        // A number keeps its last digits when only zeros are dropped; one that does not fit
        // takes the general path, which reports it.
        if (!lDireita) {
            // "000123" in 4 columns has three zeros and three digits that count, so the last four,
            // "0123", are kept. "12345" in 4 is refused.
            qsizetype lZeros = 0;
            while (lZeros < lAtual && lTexto[lZeros] == u'0')
                ++lZeros;
            if (lAtual - lZeros > ATamanho)
                return false;
        }
        lDireita = true;
    }
    const qsizetype lCopiar = qMin<qsizetype>(lAtual, ATamanho);
    // At most one side is cut: lPular characters at the start when the end is kept, otherwise
    // those after lCopiar.
    const qsizetype lPular = lDireita ? lAtual - ATamanho : 0;
    const qsizetype lFalta = ATamanho - lCopiar;
    const bool lAEsquerda = lNumero || lEspecie == TEspecieCampoCnab::AlfaDireita;
    const char16_t lPreenchimento = lNumero || lEspecie == TEspecieCampoCnab::AlfaZeros ? u'0' : u' ';
    // Only characters the code page holds as they are (Latin-1 without the C1 controls); the
    // part that is copied is checked as it is copied. What is written before a refusal is
    // overwritten by the general path.
    const auto lFora = [](char16_t c) { return c >= 0x80 && (c <= 0x9F || c > 0xFF); };
    // The cut part is checked too, here and after the copy, so that a character outside the code
    // page sends the text to the general path wherever it stands.
    for (qsizetype i = 0; i < lPular; ++i)
        if (lFora(lTexto[i]))
            return false;
    if (lAEsquerda)
        p = PreencherCnab(p, lFalta, lPreenchimento);
    const char16_t *o = lTexto + lPular;
    const char16_t lAlto = CopiarTexto(o, lCopiar, p, ACampo.Maiusculas);
    // The joined value only tells that some character is above ASCII, not which. An é, 0xE9, gets
    // this far and passes the exact test, so plain ASCII pays nothing for it.
    if (lAlto >= 0x80)
        for (qsizetype i = 0; i < lCopiar; ++i)
            if (lFora(o[i]))
                return false;
    for (qsizetype i = lPular + lCopiar; i < lAtual; ++i)
        if (lFora(lTexto[i]))
            return false;
    if (!lAEsquerda)
        PreencherCnab(p + lCopiar, lFalta, lPreenchimento);
    return true;
}

}  // namespace

// Writes exactly the field's width at ADestino, which must have room for it, and gives true. On
// false the contents there are not to be used, and the caller must take the general path; no
// reason is given.
bool EscreverCampoCnab(const TDefinicaoCampoCnab &ACampo, const TValorCnab *AValor, char16_t *ADestino)
{
    const int lTamanho = ACampo.Tamanho();
    if (lTamanho <= 0)
        return false;
    const TEspecieCampoCnab lEspecie = ACampo.Tipo.Especie;
    if (lEspecie == TEspecieCampoCnab::Brancos) {
        PreencherCnab(ADestino, lTamanho, u' ');
        return true;
    }
    if (lEspecie == TEspecieCampoCnab::Zeros) {
        PreencherCnab(ADestino, lTamanho, u'0');
        return true;
    }
    if (lEspecie == TEspecieCampoCnab::Fixo) {
        if (!ACampo.Nome || int(qstrlen(ACampo.Nome)) != lTamanho)
            return false;
        // The step through uchar keeps bytes from 0x80 up as Latin-1 characters; a signed char
        // would turn them into values near 0xFFFF.
        for (int i = 0; i < lTamanho; ++i)
            ADestino[i] = char16_t(uchar(ACampo.Nome[i]));
        if (ACampo.Maiusculas)
            MaiusculasEm(ADestino, lTamanho);
        return true;
    }
    // Null means the field's condition was false, which is not the same as a value that is present
    // and empty; that one goes on to the rules of its kind.
    if (AValor == nullptr) {
        char16_t lPreenchimento = u' ';
        if (ACampo.Numerico() || lEspecie == TEspecieCampoCnab::AlfaZeros) {
            lPreenchimento = u'0';
        } else if (lEspecie == TEspecieCampoCnab::Formatado) {
            // The formatter's fill of an empty text: a letter or digit in capitals, else a blank.
            const char16_t f = char16_t(uchar(ACampo.Tipo.Preenchimento));
            if ((f >= u'0' && f <= u'9') || (f >= u'A' && f <= u'Z'))
                lPreenchimento = f;
            else if (f >= u'a' && f <= u'z')
                lPreenchimento = char16_t(f - 32);
        }
        PreencherCnab(ADestino, lTamanho, lPreenchimento);
        return true;
    }
    const TValorCnab &lValor = *AValor;
    const bool lVazio = lValor.Vazio();

    if (lEspecie == TEspecieCampoCnab::Data) {
        // An empty date and the date value 0 both count as no date and give zeros.
        if (lVazio || (lValor.Tipo() == TValorCnab::TTipo::Data && lValor.DataHora() == 0)) {
            PreencherCnab(ADestino, lTamanho, u'0');
            return true;
        }
        return lValor.Tipo() == TValorCnab::TTipo::Data &&
               EscreverData(ADestino, ACampo.Tipo.Padrao, lTamanho, lValor.DataHora());
    }

    // Digits are written directly for amounts, and for whole numbers in a number field or a
    // formatted one filled with zeros on the left. A field that takes its value as kept is left
    // out, because zero filling would hide a wrong width.
    if (!lVazio && ACampo.Ajuste != TAjusteCampoCnab::ComoGuardado && (lEspecie == TEspecieCampoCnab::Valor ||
                    (lValor.Tipo() == TValorCnab::TTipo::Inteiro &&
                     (lEspecie == TEspecieCampoCnab::Num ||
                      (lEspecie == TEspecieCampoCnab::Formatado && !ACampo.Tipo.AcrescentarADireita &&
                       ACampo.Tipo.Preenchimento == '0'))))) {
        qint64 lUnidades = 0;
        // The comma assigns the whole number and yields true, since there is nothing to scale.
        const bool lEscalado = lEspecie == TEspecieCampoCnab::Valor ? Escalar(lValor, ACampo.Tipo.Casas, lUnidades)
                                                                     : (lUnidades = lValor.Inteiro(), true);
        if (lEscalado && lUnidades >= 0 && EscreverDigitos(ADestino, lUnidades, lTamanho))
            return true;
    }

    if (lEspecie == TEspecieCampoCnab::Formatado && lValor.Tipo() == TValorCnab::TTipo::Texto &&
        CabeSemCorte(ACampo, lValor.Texto(), lTamanho) &&
        EscreverFormatadoCnab(ADestino, lValor.Texto(), lTamanho, ACampo.Tipo.AcrescentarADireita,
                              QLatin1Char(ACampo.Tipo.Preenchimento)))
        return true;

    // Kinds that EscreverTexto does not take, an empty amount among them, come out false here and
    // are finished by the general path.
    return (lVazio || lValor.Tipo() == TValorCnab::TTipo::Texto) &&
           EscreverTexto(ADestino, ACampo, lValor.Texto(), lTamanho);
}

// Appends one field to ALinha. On false AProblema holds the reason and the line has still grown by
// the field's width, in question marks; on true AProblema is left untouched.
bool FormatarCampoCnab(const TDefinicaoCampoCnab &ACampo, const TValorCnab *AValor, QString &ALinha,
                       QString &AProblema)
{
    // The fast forms straight on the line; what they leave goes the general way below.
    if (ACampo.Tamanho() > 0) {
        const qsizetype lPosicao = ALinha.size();
        ALinha.resize(lPosicao + ACampo.Tamanho());
        if (EscreverCampoCnab(ACampo, AValor, reinterpret_cast<char16_t *>(ALinha.data()) + lPosicao))
            return true;
        // Takes back the room and whatever a refused attempt wrote in it, so that the general path
        // appends from the same column.
        ALinha.resize(lPosicao);
    }

    // Made after the line is back to its old size: its start must be the field's first column, or
    // letters of this field would be missed.
    TMaiusculasDoCampo lMaiusculas{ALinha, ALinha.size(), ACampo.Maiusculas};
    const int lTamanho = ACampo.Tamanho();
    const auto lFalhar = [&](const QString &AMotivo) {
        AProblema = AMotivo;
        ALinha += QString(lTamanho, u'?');
        return false;
    };
    const TEspecieCampoCnab lEspecie = ACampo.Tipo.Especie;

    if (lEspecie == TEspecieCampoCnab::Brancos) {
        lMaiusculas.Ativo = false;
        AcrescentarRepetido(ALinha, lTamanho, u' ');
        return true;
    }
    if (lEspecie == TEspecieCampoCnab::Zeros) {
        lMaiusculas.Ativo = false;
        AcrescentarRepetido(ALinha, lTamanho, u'0');
        return true;
    }
    if (lEspecie == TEspecieCampoCnab::Fixo) {
        if (ACampo.Nome && int(qstrlen(ACampo.Nome)) == lTamanho) {
            ALinha += QLatin1StringView(ACampo.Nome, lTamanho);
            return true;
        }
        const QString lLiteral = QString::fromLatin1(ACampo.Nome);
        // Reached when the literal's length differs from the width, so that the message can quote
        // it.
        if (lLiteral.size() != lTamanho)
            return lFalhar(QStringLiteral("a constante %1 não tem %2 caracteres").arg(Citar(lLiteral)).arg(lTamanho));
        ALinha += lLiteral;
        return true;
    }

    if (AValor == nullptr) {
        ALinha += CampoVazio(ACampo);
        return true;
    }
    const TValorCnab &lValor = *AValor;
    const bool lVazio = lValor.Vazio();

    if (lEspecie == TEspecieCampoCnab::Data) {
        if (lVazio || (lValor.Tipo() == TValorCnab::TTipo::Data && lValor.DataHora() == 0)) {
            AcrescentarRepetido(ALinha, lTamanho, u'0');
            return true;
        }
        // A text is refused here even when it looks like a date; only a date value can be
        // formatted.
        if (lValor.Tipo() != TValorCnab::TTipo::Data)
            return lFalhar(QStringLiteral("o valor não é uma data"));
        if (AcrescentarData(ALinha, ACampo.Tipo.Padrao, lValor.DataHora()))
            return true;
        // Patterns AcrescentarData does not know, and years it refuses, go through the general
        // formatter. Its result may have any length, so it is measured before it is appended.
        const QString lData = FormatDateTime(QString::fromLatin1(ACampo.Tipo.Padrao), lValor.DataHora());
        if (lData.size() != lTamanho)
            return lFalhar(QStringLiteral("a data %1 não tem %2 caracteres").arg(Citar(lData)).arg(lTamanho));
        ALinha += lData;
        return true;
    }

    // Whole numbers and amounts as digits straight into the line, when they fit.
    if (!lVazio && ACampo.Ajuste != TAjusteCampoCnab::ComoGuardado && (lEspecie == TEspecieCampoCnab::Valor ||
                    (lValor.Tipo() == TValorCnab::TTipo::Inteiro &&
                     (lEspecie == TEspecieCampoCnab::Num ||
                      (lEspecie == TEspecieCampoCnab::Formatado && !ACampo.Tipo.AcrescentarADireita &&
                       ACampo.Tipo.Preenchimento == '0'))))) {
        qint64 lUnidades = 0;
        const bool lEscalado = lEspecie == TEspecieCampoCnab::Valor ? Escalar(lValor, ACampo.Tipo.Casas, lUnidades)
                                                                     : (lUnidades = lValor.Inteiro(), true);
        if (lEscalado && lUnidades >= 0 && AcrescentarDigitos(ALinha, lUnidades, lTamanho)) {
            lMaiusculas.Ativo = false;
            return true;
        }
    }

    if (lEspecie == TEspecieCampoCnab::Formatado && lValor.Tipo() == TValorCnab::TTipo::Texto &&
        CabeSemCorte(ACampo, lValor.Texto(), lTamanho) &&
        AcrescentarFormatadoCnab(ALinha, lValor.Texto(), lTamanho, ACampo.Tipo.AcrescentarADireita,
                                 QLatin1Char(ACampo.Tipo.Preenchimento)))
        return true;

    if ((lVazio || lValor.Tipo() == TValorCnab::TTipo::Texto) &&
        AcrescentarTexto(ALinha, ACampo, lValor.Texto(), lTamanho)) {
        lMaiusculas.Ativo = false;
        return true;
    }

    // What comes this far is turned into text and then fitted by width: values the quick forms
    // refused, empty amounts, and whole numbers in fields that are not numeric.
    QString lTexto;
    bool lNumero = false;
    if (lEspecie == TEspecieCampoCnab::Valor) {
        lNumero = true;
        if (!lVazio) {
            qint64 lUnidades = 0;
            // Fails for a text or a date in an amount field and for an amount beyond 64 bits. An
            // empty amount skips this and ends as zeros.
            if (!Escalar(lValor, ACampo.Tipo.Casas, lUnidades))
                return lFalhar(QStringLiteral("o valor não é um número que caiba no arquivo"));
            lTexto = QString::number(lUnidades);
        }
    } else {
        if (!lVazio) {
            if (lValor.Tipo() != TValorCnab::TTipo::Texto && lValor.Tipo() != TValorCnab::TTipo::Inteiro)
                return lFalhar(QStringLiteral("o valor não é um texto nem um número inteiro"));
            lTexto = TextoDoValor(lValor);
        }
        lNumero = lEspecie == TEspecieCampoCnab::Num;
    }

    if (lEspecie == TEspecieCampoCnab::Formatado) {
        const bool lDireita = !ACampo.Tipo.AcrescentarADireita;
        const QString lFormatado = FormatarCnab(lTexto, lTamanho, ACampo.Tipo.AcrescentarADireita,
                                                QLatin1Char(ACampo.Tipo.Preenchimento));
        // The formatter keeps a right-aligned number's last digits; a number here is not cut
        // (leading zeros it drops change nothing).
        if (lDireita && ACampo.Numerico() && ACampo.Ajuste != TAjusteCampoCnab::ManterDireita &&
            SemZerosAEsquerda(lTexto.trimmed()).size() > lTamanho)
            return lFalhar(QStringLiteral("%1 tem mais de %2 dígitos").arg(Citar(lTexto.trimmed())).arg(lTamanho));
        ALinha += lFormatado;
        return true;
    }

    const qsizetype lAtual = lTexto.size();
    // Comes before any cut or fill, so a text of 7 in a field of 8 is reported instead of padded.
    if (ACampo.Ajuste == TAjusteCampoCnab::ComoGuardado && lAtual != lTamanho)
        return lFalhar(QStringLiteral("%1 tem %2 caracteres e o campo exige exatamente %3")
                           .arg(Citar(lTexto))
                           .arg(lAtual)
                           .arg(lTamanho));
    if (lAtual > lTamanho) {
        // A number's leading zeros say nothing of its value: only its other digits must fit.
        qsizetype lZeros = 0;
        // The test of lNumero keeps lZeros at 0 for texts, whose zeros are part of what they say.
        while (lNumero && lZeros < lAtual && lTexto.at(lZeros) == u'0')
            ++lZeros;
        // The order matters: a field told to keep its last characters cuts without a report, even
        // a number. After it, a number loses only zeros or fails ("0012345" fits 5 columns and
        // fails in 4), and a text keeps its start.
        if (ACampo.Ajuste == TAjusteCampoCnab::ManterDireita)
            lTexto = lTexto.right(lTamanho);
        else if (lNumero && lAtual - lZeros > lTamanho)
            return lFalhar(QStringLiteral("%1 tem %2 dígitos e o campo comporta %3")
                               .arg(Citar(lTexto))
                               .arg(lAtual)
                               .arg(lTamanho));
        else if (lNumero)
            lTexto = lTexto.right(lTamanho);
        else
            lTexto.truncate(lTamanho);
    }

    // Only the fill remains, as the text is now no wider than the field. An empty text becomes a
    // field of fill alone.
    switch (lEspecie) {
    case TEspecieCampoCnab::Num:
    case TEspecieCampoCnab::Valor:
        ALinha += lTexto.rightJustified(lTamanho, u'0');
        break;
    case TEspecieCampoCnab::AlfaDireita:
        ALinha += lTexto.rightJustified(lTamanho, u' ');
        break;
    case TEspecieCampoCnab::AlfaZeros:
        ALinha += lTexto.leftJustified(lTamanho, u'0');
        break;
    default:
        ALinha += lTexto.leftJustified(lTamanho, u' ');
        break;
    }
    return true;
}
