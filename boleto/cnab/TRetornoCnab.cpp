/*
 * Turns the bytes of a bank's return file into lines, and the characters of a line into numbers,
 * amounts and dates. LinhasRetornoCnab or CarregarLinhasRetornoCnab splits the file; LerCampoCnab
 * then cuts one field out of a line and picks its reader by TLeituraCnab. The lenient readers
 * answer bad input with a default or 0, while the strict ones raise EConvertError, which
 * LerCampoRetornoCnab rewrites as a message naming the field and the line. Both families rest on
 * the digit and calendar helpers at the top, which report failure by returning false.
 */
#include "boleto/cnab/TRetornoCnab.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <limits>

#include "Exception.h"
#include "Windows1252.h"

namespace {

// Every title of a return reads a dozen numbers and dates: the characters are walked as
// they lie, without the view's checked accessors.
bool Digitos(const char16_t *p, const char16_t *lFim, qint64 &AValor, int AMaximoDigitos)
{
    // No digits at all is a failure, not zero. The digit limit also keeps the sum below from
    // overflowing 64 bits, so callers must not pass more than 18.
    if (p >= lFim || lFim - p > AMaximoDigitos)
        return false;
    qint64 lValor = 0;
    for (; p < lFim; ++p) {
        // Unsigned, so a character below "0" wraps to a huge value and the one comparison with 9
        // refuses both sides of the range.
        const unsigned lDigito = unsigned(*p) - u'0';
        if (lDigito > 9)
            return false;
        lValor = lValor * 10 + lDigito;
    }
    AValor = lValor;
    return true;
}

// An absent field (past the end of its line) is a view without data: no pointer to offset.
bool Digitos(QStringView ATexto, qint64 &AValor, int AMaximoDigitos)
{
    if (ATexto.isEmpty())
        return false;
    return Digitos(ATexto.utf16(), ATexto.utf16() + ATexto.size(), AValor, AMaximoDigitos);
}

// Past the blanks and the sign that may come before a number's digits.
const char16_t *InicioNumero(const char16_t *p, const char16_t *lFim, bool &ANegativo)
{
    // Only the space counts as a blank here; a tab stays and makes the digit loops fail.
    while (p < lFim && *p == u' ')
        ++p;
    ANegativo = false;
    if (p < lFim && (*p == u'-' || *p == u'+'))
        ANegativo = *p++ == u'-';
    return p;
}

// Blanks first, then an optional sign and digits.
bool Numero(QStringView ATexto, qint64 &AValor, int AMaximoDigitos)
{
    if (ATexto.isEmpty())
        return false;
    // A blank after the digits is refused by Digitos, so "12 " is no number; a caller that allows
    // trailing blanks cuts them first. The zero-skipping loop stops one character short of the
    // end, so "000" still leaves a "0" to read.
    const char16_t *const lFim = ATexto.utf16() + ATexto.size();
    bool lNegativo = false;
    const char16_t *p = InicioNumero(ATexto.utf16(), lFim, lNegativo);
    // Leading zeros do not count against the digit limit.
    while (p + 1 < lFim && *p == u'0')
        ++p;
    qint64 lValor = 0;
    if (!Digitos(p, lFim, lValor, AMaximoDigitos))
        return false;
    AValor = lNegativo ? -lValor : lValor;
    return true;
}

// Days from 1899-12-30 of a valid Gregorian date, as EncodeDate gives them, without going
// through QDate for every date of a return; false for no such date (years 1 to 9999).
bool SerialDaData(qint64 AAno, qint64 AMes, qint64 ADia, TDateTime &AData)
{
    static constexpr int kDiasDoMes[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (AAno < 1 || AAno > 9999 || AMes < 1 || AMes > 12 || ADia < 1)
        return false;
    const bool lBissexto = AAno % 4 == 0 && (AAno % 100 != 0 || AAno % 400 == 0);
    if (ADia > kDiasDoMes[AMes - 1] + (AMes == 2 && lBissexto ? 1 : 0))
        return false;
    // Days from civil: the year taken from March, so the leap day ends it.
    const qint64 lAno = AMes <= 2 ? AAno - 1 : AAno;
    // Eras are 400-year blocks of 146097 days. For 2024-03-01: era 5, year 24 of it, day 0 of the
    // March-based year, so day 24 * 365 + 6 = 8766 of the era; 5 * 146097 + 8766 - 719468 + 25569
    // = 45352.
    const qint64 lEra = lAno / 400;
    const qint64 lAnoDaEra = lAno - lEra * 400;
    // (153 * m + 2) / 5 gives the days before month m counted from March = 0: 0 for March, 31 for
    // April, 61 for May. January and February become months 10 and 11 of the year before.
    const qint64 lDiaDoAno = (153 * (AMes > 2 ? AMes - 3 : AMes + 9) + 2) / 5 + ADia - 1;
    const qint64 lDiaDaEra = lAnoDaEra * 365 + lAnoDaEra / 4 - lAnoDaEra / 100 + lDiaDoAno;
    // 1899-12-30 is day -25569 from 1970-01-01, which is day 719468 from 0000-03-01.
    AData = double(lEra * 146097 + lDiaDaEra - 719468 + 25569);
    return true;
}

// StrToInt's reading: blanks before, a sign, digits; anything else is no number. Leading
// zeros do not count against the digit limit.
bool NumeroEstrito(QStringView ATexto, qint64 &AValor, int AMaximoDigitos)
{
    if (ATexto.isEmpty())
        return false;
    const char16_t *const lFim = ATexto.utf16() + ATexto.size();
    bool lNegativo = false;
    const char16_t *p = InicioNumero(ATexto.utf16(), lFim, lNegativo);
    if (p >= lFim)
        return false;
    qint64 lValor = 0;
    // Counts from the first digit that is not zero, since lValor stays 0 until then: "0000000012"
    // has two digits. The check comes after the multiplication, so one digit over the limit is
    // already in lValor; with the limits of 16 or less used here that still fits.
    int lDigitos = 0;
    for (; p < lFim; ++p) {
        const char16_t u = *p;
        if (u < u'0' || u > u'9')
            return false;
        lValor = lValor * 10 + (u - u'0');
        if (lValor != 0 && ++lDigitos > AMaximoDigitos)
            return false;
    }
    AValor = lNegativo ? -lValor : lValor;
    return true;
}

[[noreturn]] void NaoInteiro(QStringView ATexto)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(ATexto));
}

// Text of a return file: a byte-order mark chooses the encoding, otherwise the ANSI code page.
QString TextoDoArquivo(const QByteArray &ABytes)
{
    // The mark itself is cut off, three bytes here and two for UTF-16, so that it does not end up
    // as the first character of the first line.
    if (ABytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(ABytes.mid(3));
    if (ABytes.startsWith("\xFF\xFE"))
        return QStringDecoder(QStringDecoder::Utf16LE)(ABytes.mid(2));
    if (ABytes.startsWith("\xFE\xFF"))
        return QStringDecoder(QStringDecoder::Utf16BE)(ABytes.mid(2));
    return FromWindows1252(ABytes);
}

}  // namespace

qint32 LerInteiroEstritoCnab(QStringView ATexto)
{
    qint64 lValor = 0;
    // Ten digits can exceed 32 bits, so the range is checked too: 2147483647 passes and 2147483648
    // raises.
    if (!NumeroEstrito(ATexto, lValor, 10) || lValor > std::numeric_limits<qint32>::max() ||
        lValor < std::numeric_limits<qint32>::min())
        NaoInteiro(ATexto);
    return qint32(lValor);
}

Currency LerValorEstritoCnab(QStringView ATexto)
{
    qint64 lCentavos = 0;
    if (!NumeroEstrito(ATexto, lCentavos, 16))
        NaoInteiro(ATexto);
    // Currency's raw unit is a ten-thousandth, so cents are multiplied by 100: "12345" becomes
    // 1234500, or 123.45. Sixteen digits times 100 stay below 10^18 and fit.
    return Currency::FromRaw(lCentavos * 100);
}

TDateTime LerDataEstritaCnab(QStringView ALinha, int ADe, int AAnoDigitos, bool AEstrita)
{
    qint64 lDia = 0, lMes = 0, lAno = 0;
    TDateTime lData = 0;
    // Day, month and year lie side by side: with ADe 1 and a four-digit year they are characters
    // 1-2, 3-4 and 5-8. Each part is read by NumeroEstrito, so " 5" is a valid day here, unlike in
    // LerDataCnab. The && chain stops at the first part that fails, and SerialDaData sees only
    // parts that were read. For two-digit years, 70 gives 1970 and 69 gives 2069.
    const bool lLida = NumeroEstrito(TrechoCnab(ALinha, ADe, ADe + 1), lDia, 2) &&
                       NumeroEstrito(TrechoCnab(ALinha, ADe + 2, ADe + 3), lMes, 2) &&
                       NumeroEstrito(TrechoCnab(ALinha, ADe + 4, ADe + 3 + AAnoDigitos), lAno, AAnoDigitos) &&
                       SerialDaData(AAnoDigitos == 2 ? (lAno > 69 ? 1900 + lAno : 2000 + lAno) : lAno, lMes,
                                    lDia, lData);
    if (!lLida && AEstrita)
        throw EConvertError(
            QStringLiteral("'%1' is not a valid date").arg(TrechoCnab(ALinha, ADe, ADe + 3 + AAnoDigitos)));
    return lLida ? lData : 0;
}

void CampoRetornoCnabIlegivel(const char *ANome, int ADe, int AAte, TLeituraCnab ALeitura, QStringView ALinha,
                              int ANumeroLinha)
{
    // Stays in use for the text kinds. They never fail in LerCampoCnab, but
    // AplicarCamposRetornoCnab also catches an EConvertError raised by a row's Gravar.
    const char *lEsperado = "um valor válido";
    switch (ALeitura) {
    case TLeituraCnab::Inteiro:
    case TLeituraCnab::Valor:
    case TLeituraCnab::InteiroEstrito:
    case TLeituraCnab::InteiroAparadoEstrito:
    case TLeituraCnab::ValorEstrito:
    case TLeituraCnab::ValorAparadoEstrito: lEsperado = "um número"; break;
    case TLeituraCnab::DataDDMMYY:
    case TLeituraCnab::DataDDMMYYYY:
    case TLeituraCnab::DataDDMMYYYYEstrita:
    case TLeituraCnab::DataDDMMYYEstrita:
    case TLeituraCnab::DataDDMMYYYYOuVazia:
    case TLeituraCnab::DataDDMMYYOuVazia:
    case TLeituraCnab::DataDDMMYYYYOuZeros: lEsperado = "uma data"; break;
    case TLeituraCnab::ComoLido:
    case TLeituraCnab::Aparado: break;
    }
    throw EConvertError(QStringLiteral("Retorno, linha %1: o campo %2 (posições %3 a %4) não pôde ser lido: \"%5\" não é %6.")
                            .arg(ANumeroLinha)
                            .arg(QString::fromUtf8(ANome))
                            .arg(ADe)
                            .arg(AAte)
                            .arg(TrechoCnab(ALinha, ADe, AAte))
                            .arg(QString::fromUtf8(lEsperado)));
}

TLidoCnab LerCampoRetornoCnab(QStringView ALinha, int ANumeroLinha, const char *ANome, int ADe, int AAte,
                              TLeituraCnab ALeitura)
{
    try {
        // The default and the year window go in as 0; the strict kinds use neither, and an
        // unreadable Inteiro comes back as 0. The handler does not return, so no path leaves this
        // function without a value.
        return LerCampoCnab(ALinha, ADe, AAte, ALeitura, 0, 0);
    } catch (const EConvertError &) {
        CampoRetornoCnabIlegivel(ANome, ADe, AAte, ALeitura, ALinha, ANumeroLinha);
    }
}

QString MensagemRetornoCnabGrandeDemais(qint64 ATamanho)
{
    // The size is rounded up, so a file one byte over the limit is reported as 65 MB and not as
    // the 64 MB that are allowed.
    return QStringLiteral("Arquivo de retorno com %1 MB: o limite é %2 MB. Peça ao banco arquivos menores.")
        .arg((ATamanho + 1024 * 1024 - 1) / (1024 * 1024))
        .arg(kMaiorArquivoRetornoCnab / (1024 * 1024));
}

QStringList LinhasRetornoCnab(QIODevice &AArquivo)
{
    QStringList lLinhas;
    // Only a hint that saves reallocations, capped at 1048576 entries; the list still grows when
    // the lines are shorter than assumed.
    if (AArquivo.size() > 0 && !AArquivo.isSequential())
        lLinhas.reserve(qMin<qint64>(AArquivo.size() / 242 + 1, 1 << 20));
    QByteArray lPendente;  // the start of a line the block ended in
    QByteArray lBloco(256 * 1024, Qt::Uninitialized);
    bool lFim = false;
    while (!lFim) {
        const qint64 lLidos = AArquivo.read(lBloco.data(), lBloco.size());
        // Zero bytes and a read error both end the loop, after one last pass that takes what is
        // still pending.
        lFim = lLidos <= 0;
        if (!lFim)
            lPendente.append(lBloco.constData(), qsizetype(lLidos));
        // Taken again in each pass, because the append above may have moved the buffer.
        const char *p = lPendente.constData();
        const qsizetype n = lPendente.size();
        qsizetype i = 0;
        for (;;) {
            const void *lf = std::memchr(p + i, '\n', std::size_t(n - i));
            // The CR is looked for only up to the LF found, so whichever break comes first ends
            // the line.
            const void *cr = std::memchr(p + i, '\r', std::size_t((lf ? static_cast<const char *>(lf) - p : n) - i));
            const char *q = static_cast<const char *>(cr ? cr : lf);
            // A CR closing the block may be the first half of CR LF: wait for the next block.
            if (q == nullptr || (cr && q + 1 == p + n && !lFim))
                break;
            // fromRawData borrows the bytes without copying them, so the line must be decoded
            // before lPendente changes.
            lLinhas.append(FromWindows1252(QByteArray::fromRawData(p + i, q - p - i)));
            // CR LF counts as one break. In "A\r\nB" the CR is at 1 and the next line starts at 3;
            // without the two-character step an empty line would appear in between.
            i = q - p + (cr && q + 1 < p + n && q[1] == '\n' ? 2 : 1);
        }
        if (lFim && i < n)
            lLinhas.append(FromWindows1252(QByteArray::fromRawData(p + i, n - i)));
        // Keeps the unfinished line for the next block. A block ending in "ab\r" leaves all three
        // bytes here, and an LF opening the next block then joins its CR.
        lPendente.remove(0, i);
    }
    return lLinhas;
}

qint64 LerInteiroCnab(QStringView ATexto, qint64 APadrao)
{
    qint64 lValor = 0;
    // A trailing blank, an empty field and a value outside 32 bits all give APadrao, never a
    // partly read number.
    if (!Numero(ATexto, lValor, 10) || lValor > std::numeric_limits<qint32>::max() ||
        lValor < std::numeric_limits<qint32>::min())
        return APadrao;
    return lValor;
}

Currency LerValorCnab(QStringView ATexto)
{
    // Numero refuses blanks after the digits, so they are cut here: "150  " reads as 1.50. A field
    // of blanks becomes empty and gives 0.
    qsizetype lFim = ATexto.size();
    const char16_t *p = ATexto.utf16();
    while (lFim > 0 && p[lFim - 1] == u' ')
        --lFim;
    qint64 lCentavos = 0;
    // Cents kept as ten-thousandths must fit 64 bits.
    if (!Numero(QStringView(p, lFim), lCentavos, 16))
        return Currency();
    return Currency::FromRaw(lCentavos * 100);
}

int JanelaAnoCnab(TDateTime AAgora)
{
    int lAno = 0, lMes = 0, lDia = 0;
    DecodeDate(AAgora, lAno, lMes, lDia);
    return lAno - TwoDigitYearCenturyWindow;
}

TDateTime LerDataCnab(QStringView ADia, QStringView AMes, QStringView AAno, int AJanela)
{
    qint64 lDia = 0, lMes = 0, lAno = 0;
    // The sizes must match exactly, and Digitos takes neither blanks nor a sign, so " 5" is no day
    // in this reader.
    if (ADia.size() != 2 || AMes.size() != 2 || (AAno.size() != 2 && AAno.size() != 4) || !Digitos(ADia, lDia, 2) ||
        !Digitos(AMes, lMes, 2) || !Digitos(AAno, lAno, 4))
        return 0;
    if (AAno.size() == 2) {
        // Puts the year in the window's first century, then moves it on when it falls before the
        // window. With AJanela 1975, "80" gives 1980, while "24" gives 1924 and then 2024.
        lAno += AJanela / 100 * 100;
        if (lAno < AJanela)
            lAno += 100;
    }
    TDateTime lData = 0;
    return SerialDaData(lAno, lMes, lDia, lData) ? lData : 0;
}

TLidoCnab LerCampoCnab(QStringView ALinha, int ADe, int AAte, TLeituraCnab ALeitura, qint64 APadrao, int AJanela)
{
    TLidoCnab lLido;
    // A view into ALinha, not a copy: the result must not outlive the line's characters.
    lLido.Texto = TrechoCnab(ALinha, ADe, AAte);
    switch (ALeitura) {
    case TLeituraCnab::Inteiro:
        lLido.Inteiro = LerInteiroCnab(lLido.Texto, APadrao);
        break;
    case TLeituraCnab::Valor:
        lLido.Valor = LerValorCnab(lLido.Texto);
        break;
    case TLeituraCnab::DataDDMMYY:
    case TLeituraCnab::DataDDMMYYYY: {
        const int lAno = ALeitura == TLeituraCnab::DataDDMMYY ? 2 : 4;
        const QStringView t = lLido.Texto;
        // A line that ends inside the field gives a shorter text, and the date stays 0.
        if (t.size() == 4 + lAno)
            lLido.Data = LerDataCnab(t.mid(0, 2), t.mid(2, 2), t.mid(4, lAno), AJanela);
        break;
    }
    case TLeituraCnab::Aparado:
        lLido.Texto = lLido.Texto.trimmed();
        break;
    case TLeituraCnab::InteiroEstrito:
        lLido.Inteiro = LerInteiroEstritoCnab(lLido.Texto);
        break;
    case TLeituraCnab::InteiroAparadoEstrito:
        // Only the number is read from the trimmed characters; Texto keeps the field as it stands
        // in the line.
        lLido.Inteiro = LerInteiroEstritoCnab(lLido.Texto.trimmed());
        break;
    case TLeituraCnab::ValorEstrito:
        lLido.Valor = LerValorEstritoCnab(lLido.Texto);
        break;
    case TLeituraCnab::ValorAparadoEstrito:
        lLido.Valor = LerValorEstritoCnab(lLido.Texto.trimmed());
        break;
    case TLeituraCnab::DataDDMMYYYYEstrita:
    case TLeituraCnab::DataDDMMYYEstrita:
    case TLeituraCnab::DataDDMMYYYYOuVazia:
    case TLeituraCnab::DataDDMMYYOuVazia: {
        const bool lQuatro = ALeitura == TLeituraCnab::DataDDMMYYYYEstrita || ALeitura == TLeituraCnab::DataDDMMYYYYOuVazia;
        const bool lEstrita = ALeitura == TLeituraCnab::DataDDMMYYYYEstrita || ALeitura == TLeituraCnab::DataDDMMYYEstrita;
        // Reads from the line by ADe and the year's length, so AAte has no effect on the date for
        // these kinds, only on Texto.
        lLido.Data = LerDataEstritaCnab(ALinha, ADe, lQuatro ? 4 : 2, lEstrita);
        break;
    }
    case TLeituraCnab::DataDDMMYYYYOuZeros: {
        // Also true for an empty text, so a field past the end of the line is no date instead of
        // an error.
        const bool lVazia = std::all_of(lLido.Texto.begin(), lLido.Texto.end(), [](QChar c) { return c == u'0' || c == u' '; });
        lLido.Data = lVazia ? 0 : LerDataEstritaCnab(ALinha, ADe, 4, true);
        break;
    }
    case TLeituraCnab::ComoLido:
        break;
    }
    return lLido;
}

void CarregarLinhasRetornoCnab(const QByteArray &ABytes, TStringList &ALinhas)
{
    // Marked files are decoded whole before they are split, because in UTF-16 a line-break byte
    // can be half of another character.
    if (ABytes.startsWith("\xEF\xBB\xBF") || ABytes.startsWith("\xFF\xFE") || ABytes.startsWith("\xFE\xFF")) {
        ALinhas.SetText(TextoDoArquivo(ABytes));
        return;
    }
    const char *p = ABytes.constData();
    const qsizetype n = ABytes.size();
    // Line ends are found with memchr; the next LF is remembered so that a file split by lone
    // CRs is still scanned once.
    qsizetype lProximoLF = -1;
    // Room for as many lines as the first one's length says the file holds.
    if (const void *lf = std::memchr(p, '\n', std::size_t(n)))
        ALinhas.SetCapacity(int(qMin<qsizetype>(n / (static_cast<const char *>(lf) - p + 1) + 1, 1 << 24)));
    for (qsizetype i = 0; i < n;) {
        // Searches again only once the last LF found has been passed. When there is none left, n
        // is remembered and the rest is not searched again.
        if (lProximoLF < i) {
            const void *lf = std::memchr(p + i, '\n', std::size_t(n - i));
            lProximoLF = lf ? static_cast<const char *>(lf) - p : n;
        }
        qsizetype lFim = lProximoLF;
        if (const void *cr = std::memchr(p + i, '\r', std::size_t(lFim - i)))
            lFim = static_cast<const char *>(cr) - p;
        ALinhas.Add(FromWindows1252(QByteArray::fromRawData(p + i, lFim - i)));
        // A final line break does not start another (empty) line.
        if (lFim >= n)
            break;
        // For "A\r\n\r\nB" the starts are 0, 3 and 5, giving "A", an empty line and "B".
        i = p[lFim] == '\r' && lFim + 1 < n && p[lFim + 1] == '\n' ? lFim + 2 : lFim + 1;
    }
}

bool RelerLinhasRetornoCnab(TStringList &ALinhas)
{
    // The new lines are collected apart, so a bad line halfway through leaves ALinhas as it was.
    QStringList lRelidas;
    lRelidas.reserve(ALinhas.Count());
    for (int i = 0; i < ALinhas.Count(); ++i) {
        // A new stateless decoder for each line: a sequence cut off at the line's end counts as an
        // error and is not carried into the next line.
        QStringDecoder lDecodificador(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        // Going back to ANSI bytes recovers what the file held: "Ã§" becomes the bytes C3 A7,
        // which are "ç" in UTF-8.
        const QString lLinha = lDecodificador(ToWindows1252(ALinhas.Strings(i)));
        if (lDecodificador.hasError())
            return false;
        lRelidas.append(FromWindows1252(ToWindows1252(lLinha)));
    }
    ALinhas.Clear();
    ALinhas.AddStrings(lRelidas);
    return true;
}
