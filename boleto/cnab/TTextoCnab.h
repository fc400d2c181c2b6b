#pragma once
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <QChar>
#include <QString>

// The text rules of CNAB files, shared by every layout.

// A value as a file line can carry it: a line break becomes a blank (a value must never
// start a new record), and a character the ANSI code page lacks becomes one "?", so that a
// field measured here keeps its width in the written file.
QString TextoParaLinhaCnab(const QString &AValor);

// Accent folding of remittance files: Latin accented letters become their plain letters
// (with the code page's few odd ones: "×" x, "Ø" 0, "Þ" b, "ß" B, "÷" /), and every
// character other than printable ASCII, carriage return, line feed and backspace becomes a
// blank. Texts are taken to the ANSI code page first.
QString RemoverAcentosCnab(const QString &ATexto);

// Upper case as the writers apply it: only the letters a to z.
void MaiusculasAsciiCnab(QString &ATexto);

// The fixed-width formatter of the program's own layer: the text upper-cased and trimmed,
// characters outside the kept set folded or blanked, then filled with ACaracter (a digit
// or an unaccented letter; anything else is a blank) to ATamanho. Filled on the right
// (AAcrescentarADireita, left-aligned) it keeps the first characters; filled on the left
// (right-aligned) it keeps the last ones.
QString FormatarCnab(const QString &ATexto, int ATamanho, bool AAcrescentarADireita, QChar ACaracter);

// FormatarCnab appended straight to ALinha, without temporaries, for the Latin-1 texts every
// file holds; false (nothing appended) for a text it leaves to FormatarCnab.
bool AcrescentarFormatadoCnab(QString &ALinha, QStringView ATexto, int ATamanho, bool AAcrescentarADireita,
                              QChar ACaracter);

// The same written at ADestino, which has room for ATamanho characters.
bool EscreverFormatadoCnab(char16_t *ADestino, QStringView ATexto, int ATamanho, bool AAcrescentarADireita,
                           QChar ACaracter);

// ATexto's characters as bytes into ADestino (room for ATexto.size()), in one pass that also
// tells whether all were ASCII; false, and ADestino not to be used, when one was not.
bool EstreitarAsciiCnab(QStringView ATexto, char *ADestino);

// The same for Latin-1 without the C1 controls, whose characters are their own bytes in the
// ANSI code page.
bool EstreitarLatin1Cnab(QStringView ATexto, char *ADestino);

// AN copies of AChar from ADestino on, eight at a time: a record is mostly fill, and a
// plain loop over 16-bit characters is not widened by the compiler at this optimisation.
inline char16_t *PreencherCnab(char16_t *ADestino, qsizetype AN, char16_t AChar)
{
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i lOito = _mm_set1_epi16(short(AChar));
    for (; i + 8 <= AN; i += 8)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(ADestino + i), lOito);
#endif
    for (; i < AN; ++i)
        ADestino[i] = AChar;
    return ADestino + (AN > 0 ? AN : 0);
}
