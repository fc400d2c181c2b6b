/*
 * Prepares text for the fixed-width lines of a CNAB file: it limits text to the ANSI code page,
 * strips accents, pads or cuts fields to their size, and narrows finished text to bytes. The field
 * formatter has two forms that must give the same result: a table-driven one for Latin-1 text,
 * which writes straight into the line, and the general one in FormatarCnab for everything else.
 * The functions that return bool answer false when the text is outside what they can handle, and
 * the caller must then take another way.
 */
#include "boleto/cnab/TTextoCnab.h"

#include "Windows1252.h"

#include <algorithm>
#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

bool SoLatin1(const QString &ATexto)
{
    for (const QChar c : ATexto)
        if (c.unicode() > 0xFF)
            return false;
    return true;
}

// The ANSI code page and back: what the file can hold, one "?" per missing character.
QString PelaPaginaAnsi(const QString &ATexto)
{
    // Latin-1 letters all have a Windows-1252 byte; only controls 0x80-0x9F do not, and
    // they go through the same round trip below.
    if (SoLatin1(ATexto)) {
        // Looks at the whole text first, so that the usual value is returned as a shared string
        // without being converted.
        bool lControle = false;
        for (const QChar c : ATexto)
            lControle |= (c.unicode() >= 0x80 && c.unicode() <= 0x9F);
        if (!lControle)
            return ATexto;
    }
    return FromWindows1252(ToWindows1252(ATexto));
}

// One character in, one out, so a text keeps its length and its columns.
QChar SemAcento(char16_t c)
{
    if (c >= 0xC0 && c <= 0xC6) return u'A';
    if (c == 0xC7) return u'C';
    if (c >= 0xC8 && c <= 0xCB) return u'E';
    if (c >= 0xCC && c <= 0xCF) return u'I';
    if (c == 0xD0) return u'D';
    if (c == 0xD1) return u'N';
    if (c >= 0xD2 && c <= 0xD6) return u'O';
    if (c == 0xD7) return u'x';
    if (c == 0xD8) return u'0';
    if (c >= 0xD9 && c <= 0xDC) return u'U';
    if (c == 0xDD) return u'Y';
    if (c == 0xDE) return u'b';
    if (c == 0xDF) return u'B';
    if (c >= 0xE0 && c <= 0xE6) return u'a';
    if (c == 0xE7) return u'c';
    if (c >= 0xE8 && c <= 0xEB) return u'e';
    if (c >= 0xEC && c <= 0xEF) return u'i';
    if (c == 0xF0) return u'o';
    if (c == 0xF1) return u'n';
    if (c >= 0xF2 && c <= 0xF6) return u'o';
    if (c == 0xF7) return u'/';
    if (c == 0xF8) return u'0';
    if (c >= 0xF9 && c <= 0xFC) return u'u';
    if (c == 0xFD || c == 0xFF) return u'y';
    if (c == 0xFE) return u'b';
    // Backspace, LF and CR pass through; the other controls, such as tab, and whatever has no
    // entry above become a blank.
    if (c == 0x08 || c == 0x0A || c == 0x0D || (c >= 0x20 && c <= 0x7E)) return QChar(c);
    return u' ';
}

constexpr char16_t kSinaisMantidos[] = u"`~'\"!@#$%^&*()_-+=|/\\{}[]:;,.<>";

bool Mantido(char16_t c)
{
    if (c == u' ' || (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
        return true;
    // The array includes its closing null, which is skipped so that a null character is not taken
    // as kept.
    for (const char16_t s : kSinaisMantidos)
        if (s != 0 && s == c)
            return true;
    return false;
}

// Knows capitals only, so the text must be in upper case before it gets here. What has no entry
// becomes one blank, including "Å" and "Ø", which SemAcento turns into "A" and "0".
QChar Dobrado(char16_t c)
{
    if (c >= 0xC0 && c <= 0xC4) return u'A';
    if (c == 0xC7) return u'C';
    if (c >= 0xC8 && c <= 0xCB) return u'E';
    if (c >= 0xCC && c <= 0xCF) return u'I';
    if (c == 0xD1) return u'N';
    if (c >= 0xD2 && c <= 0xD6) return u'O';
    if (c >= 0xD9 && c <= 0xDC) return u'U';
    return u' ';
}

}  // namespace

QString TextoParaLinhaCnab(const QString &AValor)
{
    QString lTexto = PelaPaginaAnsi(AValor);
    // Most values hold no line break: keep them shared.
    if (!lTexto.contains(u'\r') && !lTexto.contains(u'\n'))
        return lTexto;
    // Each break character becomes its own blank, so "a\r\nb" gives two blanks and the length is
    // unchanged. Writing through the reference detaches the string and leaves AValor alone.
    for (QChar &c : lTexto)
        if (c == u'\r' || c == u'\n')
            c = u' ';
    return lTexto;
}

QString RemoverAcentosCnab(const QString &ATexto)
{
    // The code page comes first: a character it lacks arrives as "?", which SemAcento keeps, where
    // the character itself would have become a blank.
    QString lTexto = PelaPaginaAnsi(ATexto);
    for (QChar &c : lTexto)
        c = SemAcento(c.unicode());
    return lTexto;
}

void MaiusculasAsciiCnab(QString &ATexto)
{
    // Over the raw characters, branch-free, so whole lines go fast.
    char16_t *p = reinterpret_cast<char16_t *>(ATexto.data());
    const qsizetype n = ATexto.size();
    // The subtraction wraps at 16 bits, so one comparison tests the whole range: "b" gives 1 and
    // loses 32, while "A" wraps to 0xFFE0 and stays. Accented letters are left as they are.
    for (qsizetype i = 0; i < n; ++i)
        p[i] = char16_t(p[i] - (char16_t(p[i] - u'a') <= u'z' - u'a' ? 32 : 0));
}

QString FormatarCnab(const QString &ATexto, int ATamanho, bool AAcrescentarADireita, QChar ACaracter)
{
    if (ATamanho <= 0)
        return QString();
    QString lRapido;
    // Fails only for text with a sharp s or a character above 0xFF; the rest of this function
    // handles those.
    if (AcrescentarFormatadoCnab(lRapido, ATexto, ATamanho, AAcrescentarADireita, ACaracter))
        return lRapido;
    const char16_t f = ACaracter.unicode();
    // Only an ASCII letter or digit can fill a field; with "*" the field is filled with blanks.
    const bool lPreenchimentoValido = (f >= u'0' && f <= u'9') || (f >= u'A' && f <= u'Z') || (f >= u'a' && f <= u'z');
    const QChar lPreenchimento = lPreenchimentoValido ? ACaracter : QChar(u' ');

    // Done before folding, which knows capitals only, and before measuring, because it can
    // lengthen the text: a sharp s becomes "SS".
    QString lTexto = ATexto.toUpper();
    qsizetype lInicio = 0;
    qsizetype lFim = lTexto.size();
    // Controls are cut along with blanks, since they all lie at or below the space.
    while (lInicio < lFim && lTexto.at(lInicio).unicode() <= u' ')
        ++lInicio;
    while (lFim > lInicio && lTexto.at(lFim - 1).unicode() <= u' ')
        --lFim;
    lTexto = lTexto.mid(lInicio, lFim - lInicio);
    for (QChar &c : lTexto)
        if (!Mantido(c.unicode()))
            c = Dobrado(c.unicode());

    const qsizetype lTamanho = lTexto.size();
    const qsizetype lFalta = ATamanho > lTamanho ? ATamanho - lTamanho : 0;
    QString lCampo;
    // Filling on the right keeps the start of a long text, filling on the left keeps its end. In
    // five places "1234567" becomes "12345" or "34567", and "123" with "0" on the left becomes
    // "00123".
    if (AAcrescentarADireita)
        lCampo = lTexto.left(ATamanho) + QString(lFalta, lPreenchimento);
    else
        lCampo = QString(lFalta, lPreenchimento) + (lTamanho >= ATamanho ? lTexto.right(ATamanho) : lTexto);
    // Reaches the fill too, so "x" fills as "X"; EscreverFormatado does the same to its own fill.
    return lCampo.toUpper();
}

namespace {

// What the formatter makes of each Latin-1 character: upper case, then kept, folded or blank.
const std::array<char16_t, 256> &TabelaFormatado()
{
    // Built once, on the first call. It must agree with Mantido and Dobrado, which it is made
    // from: 0xE7 goes to 0xC7 and then to "C".
    static const std::array<char16_t, 256> lTabela = [] {
        std::array<char16_t, 256> t{};
        for (char16_t c = 0; c < 256; ++c) {
            char16_t u = c;
            // Latin-1's small letters map to the capitals 32 below, but for the division sign;
            // the micro sign and y with diaeresis have capitals outside Latin-1.
            if ((u >= u'a' && u <= u'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7))
                u = char16_t(u - 32);
            else if (u == 0xB5 || u == 0xFF)
                u = 0x100;
            t[c] = Mantido(u) ? u : Dobrado(u).unicode();
        }
        return t;
    }();
    return lTabela;
}

}  // namespace

namespace {

// The formatter's fast form can take the text: Latin-1 but for the sharp s, which full
// upper-casing doubles.
bool FormatavelRapido(QStringView ATexto)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(ATexto.data());
    const qsizetype n = ATexto.size();
    char16_t lTodos = 0;
    bool lSharpS = false;
    // All characters are ORed together, so a single one above 0xFF shows in the high bits at the
    // end. This check also keeps the table index below 256 in EscreverFormatado.
    for (qsizetype i = 0; i < n; ++i) {
        lTodos |= p[i];
        lSharpS |= p[i] == 0xDF;
    }
    return lTodos <= 0xFF && !lSharpS;
}

void EscreverFormatado(char16_t *p, QStringView ATexto, int ATamanho, bool AAcrescentarADireita, QChar ACaracter)
{
    // Writes exactly ATamanho characters at p. The callers make sure that ATamanho is positive and
    // that FormatavelRapido accepted the text.
    char16_t f = ACaracter.unicode();
    if (!((f >= u'0' && f <= u'9') || (f >= u'A' && f <= u'Z') || (f >= u'a' && f <= u'z')))
        f = u' ';
    else if (f >= u'a')
        f = char16_t(f - 32);
    qsizetype lInicio = 0;
    qsizetype lFim = ATexto.size();
    while (lInicio < lFim && ATexto.at(lInicio).unicode() <= u' ')
        ++lInicio;
    while (lFim > lInicio && ATexto.at(lFim - 1).unicode() <= u' ')
        --lFim;
    const qsizetype lTamanho = lFim - lInicio;
    const qsizetype lCopiar = qMin<qsizetype>(lTamanho, ATamanho);
    const qsizetype lFalta = ATamanho - lCopiar;
    // When the text is too long, filling on the left skips its start: seven characters in a field
    // of five are copied from the third one on.
    const qsizetype lDe = AAcrescentarADireita ? lInicio : lFim - lCopiar;
    if (!AAcrescentarADireita)
        p = PreencherCnab(p, lFalta, f);
    const std::array<char16_t, 256> &lTabela = TabelaFormatado();
    const char16_t *o = reinterpret_cast<const char16_t *>(ATexto.data()) + lDe;
    for (qsizetype i = 0; i < lCopiar; ++i)
        *p++ = lTabela[o[i]];
    if (AAcrescentarADireita)
        PreencherCnab(p, lFalta, f);
}

}  // namespace

bool EscreverFormatadoCnab(char16_t *ADestino, QStringView ATexto, int ATamanho, bool AAcrescentarADireita, QChar ACaracter)
{
    // On false nothing has been written. On true ADestino holds ATamanho characters, for which the
    // caller must have made room.
    if (!FormatavelRapido(ATexto))
        return false;
    if (ATamanho > 0)
        EscreverFormatado(ADestino, ATexto, ATamanho, AAcrescentarADireita, ACaracter);
    return true;
}

bool AcrescentarFormatadoCnab(QString &ALinha, QStringView ATexto, int ATamanho, bool AAcrescentarADireita,
                              QChar ACaracter)
{
    if (!FormatavelRapido(ATexto))
        return false;
    if (ATamanho <= 0)
        return true;
    const qsizetype lPosicao = ALinha.size();
    // The line grows before its data pointer is taken, since growing may move it. For the same
    // reason ATexto must not be a view into ALinha.
    ALinha.resize(lPosicao + ATamanho);
    EscreverFormatado(reinterpret_cast<char16_t *>(ALinha.data()) + lPosicao, ATexto, ATamanho, AAcrescentarADireita,
                      ACaracter);
    return true;
}

bool EstreitarAsciiCnab(QStringView ATexto, char *ADestino)
{
    // ADestino needs one byte for each character. The test comes after the copying, so on false
    // its contents are not to be used.
    const char16_t *o = reinterpret_cast<const char16_t *>(ATexto.data());
    const qsizetype n = ATexto.size();
    qsizetype i = 0;
    char16_t lTodos = 0;
#if defined(__SSE2__)
    // Sixteen characters a step: files are megabytes of plain ASCII.
    __m128i lAcumulado = _mm_setzero_si128();
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(o + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(o + i + 8));
        lAcumulado = _mm_or_si128(lAcumulado, _mm_or_si128(a, b));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(ADestino + i), _mm_packus_epi16(a, b));
    }
    // Any bit from 0x80 up means a character outside ASCII. The comparison turns each clean lane
    // into ones, so the mask is 0xFFFF only when all eight are.
    const __m128i lForaDoAscii = _mm_and_si128(lAcumulado, _mm_set1_epi16(short(0xFF80)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(lForaDoAscii, _mm_setzero_si128())) != 0xFFFF)
        return false;
#endif
    // Takes the last characters, fewer than sixteen, or the whole text in a build without SSE2:
    // with 35 characters the blocks above cover 32 and this loop 3.
    for (; i < n; ++i) {
        lTodos |= o[i];
        ADestino[i] = char(o[i]);
    }
    return lTodos < 0x80;
}

bool EstreitarLatin1Cnab(QStringView ATexto, char *ADestino)
{
    // For the characters accepted here the Windows-1252 byte equals the Latin-1 code, so dropping
    // the high byte is the whole conversion. The range 0x80-0x9F is where the two differ.
    const char16_t *o = reinterpret_cast<const char16_t *>(ATexto.data());
    const qsizetype n = ATexto.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    // Sixteen characters a step; a character above 0xFF or in 0x80-0x9F fails the whole text.
    __m128i lAcima = _mm_setzero_si128();
    __m128i lControles = _mm_setzero_si128();
    // SSE2 compares 16-bit lanes only as signed. With the sign flipped, 0x85 gives 0x8005, below
    // the limit 0x8020, and is caught; 0xA0 gives 0x8020 and "A" gives 0x7FC1, and both pass.
    const __m128i lSinal = _mm_set1_epi16(short(0x8000));
    const __m128i lLimite = _mm_set1_epi16(short(0x20 ^ 0x8000));
    const __m128i lBase = _mm_set1_epi16(0x80);
    for (; i + 16 <= n; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(o + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(o + i + 8));
        lAcima = _mm_or_si128(lAcima, _mm_or_si128(a, b));
        // c - 0x80 below 0x20, unsigned, as a signed comparison with the sign bits flipped.
        const __m128i ca = _mm_cmplt_epi16(_mm_xor_si128(_mm_sub_epi16(a, lBase), lSinal), lLimite);
        const __m128i cb = _mm_cmplt_epi16(_mm_xor_si128(_mm_sub_epi16(b, lBase), lSinal), lLimite);
        lControles = _mm_or_si128(lControles, _mm_or_si128(ca, cb));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(ADestino + i), _mm_packus_epi16(a, b));
    }
    const __m128i lAlto = _mm_and_si128(lAcima, _mm_set1_epi16(short(0xFF00)));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(lAlto, _mm_setzero_si128())) != 0xFFFF ||
        _mm_movemask_epi8(lControles) != 0)
        return false;
#endif
    char16_t lTodos = 0;
    bool lControle = false;
    for (; i < n; ++i) {
        lTodos |= o[i];
        // The cast wraps characters below 0x80 to large values, so one comparison covers both ends
        // of the range.
        lControle |= char16_t(o[i] - 0x80) < 0x20;
        ADestino[i] = char(o[i]);
    }
    return lTodos <= 0xFF && !lControle;
}
