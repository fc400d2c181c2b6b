#include "TPZ_String.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>

#include "Exception.h"
#include "StrUtils.h"
#include "SysUtils.h"
#include "Windows1252.h"
#include "enums/TAlinhamento.h"

namespace {

// The accented letters fiscal layouts refuse, each with its plain letter. Other
// letters ('ñ', 'ý'...) are left alone: files already sent carry them that way.
constexpr char16_t kComAcento[] = u"áàãâäÁÀÃÂÄéèêëÉÈÊËíìîïÍÌÎÏóòõôöÓÒÕÔÖúùûüÚÙÛÜçÇ";
constexpr char16_t kSemAcento[] = u"aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcC";
static_assert(sizeof(kComAcento) == sizeof(kSemAcento));

// Every accented letter above lies in U+00C0..U+00FF: one table lookup per character.
struct TTabelaAcentos {
    std::array<char16_t, 64> Troca{};
    constexpr TTabelaAcentos()
    {
        for (int i = 0; i < 64; ++i)
            Troca[i] = char16_t(0xC0 + i);
        for (std::size_t i = 0; kComAcento[i] != 0; ++i)
            Troca[kComAcento[i] - 0xC0] = kSemAcento[i];
    }
};
constexpr TTabelaAcentos kTabelaAcentos;

inline char16_t TirarAcento(char16_t c)
{
    return (c >= 0xC0 && c <= 0xFF) ? kTabelaAcentos.Troca[c - 0xC0] : c;
}

inline bool IsDigito(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

inline bool IsLetraAscii(char16_t c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

// Letters, digits, space and backspace: what survives the special-character filters.
inline bool IsPermitido(char16_t c)
{
    return IsLetraAscii(c) || IsDigito(c) || c == u' ' || c == 8;
}

// The characters of pTexto that pManter accepts, in order. Called for every document
// number and address line, so it writes into one buffer instead of appending.
template <typename TManter>
QString Filtrar(const QString &pTexto, TManter pManter)
{
    QString lResultado(pTexto.size(), Qt::Uninitialized);
    QChar *lDestino = lResultado.data();
    const QChar *const lInicio = lDestino;
    for (const QChar c : pTexto) {
        if (pManter(c.unicode()))
            *lDestino++ = c;
    }
    lResultado.truncate(lDestino - lInicio);
    return lResultado;
}

// Appends with the lists' rule: the separator goes in only after a non-empty result.
void Juntar(QString &pResultado, const QString &pItem, QChar pSeparador)
{
    if (!pResultado.isEmpty())
        pResultado += pSeparador;
    pResultado += pItem;
}

QString EntreParenteses(const QString &pLista)
{
    return pLista.isEmpty() ? pLista : QLatin1Char('(') + pLista + QLatin1Char(')');
}

// The text's lines by the string list's rules: CR LF, LF or a lone CR ends a line, and
// a break at the very end adds no empty line.
QStringList Linhas(const QString &pTexto)
{
    TStringList lLista;
    lLista.SetText(pTexto);
    return lLista.ToStringList();
}

enum class TCodificacao { Ansi, Utf8, Utf16LE, Utf16BE };

TCodificacao DetectarCodificacao(const QByteArray &pBytes, qsizetype &pTamanhoBOM)
{
    if (pBytes.startsWith("\xEF\xBB\xBF")) {
        pTamanhoBOM = 3;
        return TCodificacao::Utf8;
    }
    if (pBytes.startsWith("\xFF\xFE")) {
        pTamanhoBOM = 2;
        return TCodificacao::Utf16LE;
    }
    if (pBytes.startsWith("\xFE\xFF")) {
        pTamanhoBOM = 2;
        return TCodificacao::Utf16BE;
    }
    pTamanhoBOM = 0;
    return TCodificacao::Ansi;
}

QString Decodificar(const QByteArray &pBytes, TCodificacao pCodificacao)
{
    switch (pCodificacao) {
    case TCodificacao::Utf8:
        return QString::fromUtf8(pBytes);
    case TCodificacao::Utf16LE: {
        QStringDecoder lDecoder(QStringDecoder::Utf16LE);
        return lDecoder.decode(pBytes);
    }
    case TCodificacao::Utf16BE: {
        QStringDecoder lDecoder(QStringDecoder::Utf16BE);
        return lDecoder.decode(pBytes);
    }
    case TCodificacao::Ansi:
        break;
    }
    return FromWindows1252(pBytes);
}

// The file's bytes in the encoding it was read in, with the same byte-order mark.
QByteArray Codificar(const QString &pTexto, TCodificacao pCodificacao)
{
    switch (pCodificacao) {
    case TCodificacao::Utf8:
        return QByteArray("\xEF\xBB\xBF") + pTexto.toUtf8();
    case TCodificacao::Utf16LE: {
        QStringEncoder lEncoder(QStringEncoder::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(lEncoder.encode(pTexto));
    }
    case TCodificacao::Utf16BE: {
        QStringEncoder lEncoder(QStringEncoder::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(lEncoder.encode(pTexto));
    }
    case TCodificacao::Ansi:
        break;
    }
    return ToWindows1252(pTexto);
}

}  // namespace

QString TPZ_String::GetNumber(const QString &pStr)
{
    return Filtrar(pStr, [](char16_t c) { return IsDigito(c); });
}

QString TPZ_String::GetNumbersAndLetters(const QString &pStr)
{
    return Filtrar(pStr, [](char16_t c) { return IsDigito(c) || IsLetraAscii(c); });
}

QString TPZ_String::SemAcento(const QString &str)
{
    QString lResultado(str);
    // Only the accented letters change; a text without them is shared, not copied.
    for (qsizetype i = 0; i < lResultado.size(); ++i) {
        const char16_t c = lResultado.at(i).unicode();
        const char16_t lTroca = TirarAcento(c);
        if (lTroca != c)
            lResultado[i] = QChar(lTroca);
    }
    return lResultado;
}

QString TPZ_String::SemCaracteresEspeciais(const QString &pStr)
{
    QString lResultado(pStr.size(), Qt::Uninitialized);
    QChar *lDestino = lResultado.data();
    for (const QChar c : pStr) {
        const char16_t lSemAcento = TirarAcento(c.unicode());
        *lDestino++ = IsPermitido(lSemAcento) ? QChar(lSemAcento) : QChar(u' ');
    }
    return Trim(lResultado);
}

QString TPZ_String::SubstituiCaracteresEspeciais(const QString &pStr, QChar pNewChar)
{
    QString lResultado(pStr.size(), Qt::Uninitialized);
    QChar *lDestino = lResultado.data();
    for (const QChar c : pStr)
        *lDestino++ = IsPermitido(c.unicode()) ? c : pNewChar;
    return Trim(lResultado);
}

QString TPZ_String::DropCharacter(const QList<QChar> &pCharacter, const QString &pString)
{
    QString lResultado(pString);
    for (const QChar c : pCharacter)
        lResultado.remove(c, Qt::CaseSensitive);
    return lResultado;
}

QString TPZ_String::ChangeCharacter(QChar pOldChar, QChar pNewChar, const QString &pString)
{
    QString lResultado(pString);
    return lResultado.replace(pOldChar, pNewChar, Qt::CaseSensitive);
}

QString TPZ_String::ChangeCharStr(QChar pOldChar, const QString &pNewStr, const QString &pString)
{
    QString lResultado;
    lResultado.reserve(pString.size());
    for (const QChar c : pString) {
        if (c == pOldChar)
            lResultado += pNewStr;
        else
            lResultado += c;
    }
    return lResultado;
}

QString TPZ_String::DecimalCharacterToDot(const QString &pNro)
{
    QString lResultado(pNro);
    return lResultado.replace(QLatin1Char(','), QLatin1Char('.'));
}

QString TPZ_String::DecimalCharacterToDot(double pNro)
{
    return DecimalCharacterToDot(FloatToStr(pNro));
}

QByteArray TPZ_String::TrataStringToJason(const QByteArray &pString)
{
    QByteArray lResultado(pString);
    for (char &c : lResultado) {
        if (c == '\n' || c == '\r' || c == '"' || c == '[' || c == ']' || c == '>' || c == '<')
            c = ' ';
    }
    return lResultado;
}

QString TPZ_String::AddCharacter(QChar pCharacter, const QString &pString, int pSize,
                                 TLeftRight pPosition)
{
    if (pString.size() > pSize)
        return Copy(pString, 1, pSize);
    const QString lEnchimento(pSize - pString.size(), pCharacter);
    return pPosition == taLeftJustify ? lEnchimento + pString : pString + lEnchimento;
}

QString TPZ_String::Alinhar(int pTam, QChar pCharacter, const QString &pStr, TAlinhamento pAlign)
{
    switch (pAlign) {
    case alnDireita:
    case alnEsquerda: {
        const QString lTexto = Copy(pStr, 1, pTam);
        const QString lEnchimento(qMax<qsizetype>(0, pTam - lTexto.size()), pCharacter);
        return pAlign == alnDireita ? lEnchimento + lTexto : lTexto + lEnchimento;
    }
    case alnCentralizado: {
        // Never cut: a title wider than its field is printed whole.
        const qsizetype lMetade = (pTam - pStr.size()) / 2;
        QString lResultado;
        if (lMetade > 0)
            lResultado = QString(lMetade, pCharacter);
        lResultado += pStr;
        if (lResultado.size() < pTam)
            lResultado += QString(pTam - lResultado.size(), pCharacter);
        return lResultado;
    }
    }
    return pStr;
}

QString TPZ_String::Alinhar(const QString &pStr, int pMax, TAlinhamento pAlign)
{
    if (int(pAlign) == 255)
        return pStr;
    return Alinhar(pMax, QLatin1Char(' '), pStr, pAlign);
}

bool TPZ_String::StrIn(const QString &pString, const TArrayOfString &pStrings, bool pTodos)
{
    if (pStrings.isEmpty())
        return false;
    for (const QString &lCandidato : pStrings) {
        const bool lIgual = lCandidato == pString;
        if (pTodos && !lIgual)
            return false;
        if (!pTodos && lIgual)
            return true;
    }
    return pTodos;
}

bool TPZ_String::StrIn(const QString &pString, const TStringList &pStrings, bool pTodos)
{
    if (pStrings.Count() == 0)
        return false;
    const QString lProcurado = UpperCase(pString);
    for (int i = 0; i < pStrings.Count(); ++i) {
        const bool lIgual = UpperCase(pStrings.Strings(i)) == lProcurado;
        if (pTodos && !lIgual)
            return false;
        if (!pTodos && lIgual)
            return true;
    }
    return pTodos;
}

int TPZ_String::StrLin(const QString &pString, const TArrayOfString &pStrings)
{
    return int(pStrings.indexOf(pString));
}

bool TPZ_String::StrInStr(const QString &pStringIn, const QString &pString)
{
    if (Trim(pStringIn).isEmpty() || Trim(pString).isEmpty())
        return false;
    return pString.contains(pStringIn, Qt::CaseSensitive);
}

int TPZ_String::LastPos(const QString &ASubstr, const QString &AStr)
{
    if (ASubstr.isEmpty())
        return 0;
    // Overlapping matches count, so the answer is simply where the last one starts.
    return int(UpperCase(AStr).lastIndexOf(UpperCase(ASubstr))) + 1;
}

QString TPZ_String::RetornaSeq(const TArrayOfString &pArray)
{
    QString lResultado;
    for (const QString &lItem : pArray)
        Juntar(lResultado, lItem, QLatin1Char(','));
    return EntreParenteses(lResultado);
}

QString TPZ_String::RetornaSeqNumero(const TArrayOfInteger &pArray)
{
    return RetornaSeqNumero(pArray, 0, int(pArray.size()) - 1);
}

QString TPZ_String::RetornaSeqNumero(const TArrayOfInteger &pArray, int pInicio, int pFim)
{
    // Chunked IN lists pass computed bounds: keep them inside the list rather than
    // read past its end.
    const int lInicio = qMax(pInicio, 0);
    const int lFim = qMin(pFim, int(pArray.size()) - 1);
    QString lResultado;
    for (int i = lInicio; i <= lFim; ++i)
        Juntar(lResultado, QString::number(pArray.at(i)), QLatin1Char(','));
    return EntreParenteses(lResultado);
}

QString TPZ_String::RetornaSeqNumero(const TStringList &pList)
{
    QString lResultado;
    for (int i = 0; i < pList.Count(); ++i)
        Juntar(lResultado, pList.Strings(i), QLatin1Char(','));
    return EntreParenteses(lResultado);
}

QString TPZ_String::GetArrayOfIntegerToString(const TArrayOfInteger &pArray, bool pComParentesis)
{
    if (pComParentesis)
        return RetornaSeqNumero(pArray);
    QStringList lNumeros;
    lNumeros.reserve(pArray.size());
    for (const qint32 lNumero : pArray)
        lNumeros << QString::number(lNumero);
    return lNumeros.join(QStringLiteral(", "));
}

QString TPZ_String::ArrayOfStrToStr(const TArrayOfString &pStr, QChar pQuebraLinha)
{
    QString lResultado;
    for (const QString &lItem : pStr)
        Juntar(lResultado, lItem, pQuebraLinha);
    return lResultado;
}

std::unique_ptr<TStringList> TPZ_String::StrToStrlist(const QString &pStr, QChar pQuebraLinha)
{
    auto lLista = std::make_unique<TStringList>();
    QString lItem;
    for (const QChar c : pStr) {
        if (c == pQuebraLinha) {
            lLista->Add(lItem);
            lItem.clear();
        } else {
            lItem += c;
        }
    }
    if (!lItem.isEmpty())
        lLista->Add(lItem);
    return lLista;
}

TArrayOfString TPZ_String::GetArrayOfStr(const QString &pStr, QChar pSeparatorChar)
{
    TArrayOfString lResultado;
    if (pStr.isEmpty())
        return lResultado;
    lResultado.append(QString());
    for (const QChar c : pStr) {
        if (c == pSeparatorChar)
            lResultado.append(QString());
        else if (c != QLatin1Char(' ') && c.unicode() != 0)
            lResultado.last() += c;
    }
    return lResultado;
}

TArrayOfInteger TPZ_String::StrToArray(const QString &pString, QChar pDelimiter)
{
    TStringList lLista;
    lLista.SetDelimiter(pDelimiter);
    lLista.SetQuoteChar(QLatin1Char('"'));
    lLista.SetStrictDelimiter(false);
    lLista.SetDelimitedText(Trim(pString));
    TArrayOfInteger lResultado;
    lResultado.reserve(lLista.Count());
    for (int i = 0; i < lLista.Count(); ++i)
        lResultado.append(StrToInt(lLista.Strings(i)));
    return lResultado;
}

TArrayOfString TPZ_String::StrToArrayStr(const QString &pString, QChar pDelimiter)
{
    TStringList lLista;
    lLista.SetDelimiter(pDelimiter);
    lLista.SetQuoteChar(QLatin1Char('"'));
    lLista.SetStrictDelimiter(true);
    lLista.SetDelimitedText(Trim(pString));
    return lLista.ToStringList();
}

QString TPZ_String::PathComDelimitador(const QString &pValue)
{
    QString lResultado = Trim(pValue);
    if (!lResultado.isEmpty() && !lResultado.endsWith(QLatin1Char('\\')))
        lResultado += QLatin1Char('\\');
    return lResultado;
}

QString TPZ_String::VariantToStr(const Variant &pVariant, const QString &pPadrao)
{
    if (pVariant.IsNull())
        return pPadrao;
    try {
        return VarToStr(pVariant);
    } catch (const Exception &) {
        return pPadrao;
    }
}

bool TPZ_String::SaveToFile(const QString &pFileName, const QString &pConteudo)
{
    if (pFileName.isEmpty())
        return false;
    // A bare file name goes to the current folder, which exists: nothing to create.
    const QFileInfo lInfo(pFileName);
    if (!QDir().mkpath(lInfo.absolutePath()))
        return false;

    QStringList lLinhas;
    TCodificacao lCodificacao = TCodificacao::Ansi;
    QFile lExistente(pFileName);
    if (lExistente.exists()) {
        if (!lExistente.open(QIODevice::ReadOnly))
            return false;
        const QByteArray lBytes = lExistente.readAll();
        if (lExistente.error() != QFileDevice::NoError)
            return false;
        lExistente.close();
        qsizetype lTamanhoBOM = 0;
        lCodificacao = DetectarCodificacao(lBytes, lTamanhoBOM);
        lLinhas = Linhas(Decodificar(lBytes.mid(lTamanhoBOM), lCodificacao));
        lLinhas << pConteudo;
    } else {
        lLinhas = Linhas(pConteudo);
    }

    QString lTexto;
    for (const QString &lLinha : std::as_const(lLinhas))
        lTexto += lLinha + QStringLiteral("\r\n");
    // Written beside and swapped in, so a failed write leaves the old log whole.
    QSaveFile lArquivo(pFileName);
    lArquivo.setDirectWriteFallback(true);
    if (!lArquivo.open(QIODevice::WriteOnly))
        return false;
    const QByteArray lBytes = Codificar(lTexto, lCodificacao);
    if (lArquivo.write(lBytes) != lBytes.size()) {
        lArquivo.cancelWriting();
        return false;
    }
    return lArquivo.commit();
}

QString TPZ_String::GetWebBrowserHTML(const TNavegadorHTML *pWebBrower)
{
    if (pWebBrower == nullptr)
        return QString();
    const TElementoHTML *lElemento = pWebBrower->body();
    if (lElemento == nullptr)
        return QString();
    while (const TElementoHTML *lPai = lElemento->parentElement())
        lElemento = lPai;
    return lElemento->outerHTML();
}

QChar TPZ_String::RandomLetter()
{
    // The shared generator is seeded once; re-seeding from the clock on each call
    // would repeat the letter for calls within the same tick.
    return QChar(u'A' + QRandomGenerator::global()->bounded(26));
}
