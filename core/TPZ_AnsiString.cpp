/*
 * Builds and reshapes 8-bit texts, one byte per character. The list builders turn their elements
 * into bytes, join them through Juntar and wrap the result with EntreParenteses. The other methods
 * work on a copy or build a new text, so the caller's argument stays as it was. Only SemAcento
 * decodes to Unicode and back; comparisons elsewhere are byte for byte and so distinguish case.
 */
#include "TPZ_AnsiString.h"

#include "Exception.h"
#include "SysUtils.h"
#include "TStringList.h"
#include "Windows1252.h"
#include "enums/TAlinhamento.h"

namespace {

QByteArray Juntar(const QList<QByteArray> &pPartes, char pSeparador)
{
    // An element joins with the separator only once the result is not empty:
    // leading empty elements vanish, later ones leave doubled separators.
    QByteArray saida;
    // For example "", "a", "", "b" with a comma gives "a,,b": the first empty element is
    // overwritten by "a", the second adds only its separator.
    for (const QByteArray &parte : pPartes) {
        if (saida.isEmpty())
            saida = parte;
        else
            saida += pSeparador + parte;
    }
    return saida;
}

QByteArray EntreParenteses(const QByteArray &pLista)
{
    // An empty list stays empty rather than becoming "()", so callers can test the result for
    // emptiness.
    return pLista.isEmpty() ? pLista : '(' + pLista + ')';
}

QByteArray Aparar(const QByteArray &pTexto)
{
    qsizetype ini = 0;
    qsizetype fim = pTexto.size();
    // The cast matters where char is signed: accented Windows-1252 bytes would be negative,
    // compare as below 32 and be trimmed away.
    while (ini < fim && quint8(pTexto[ini]) <= 32)
        ++ini;
    while (fim > ini && quint8(pTexto[fim - 1]) <= 32)
        --fim;
    return pTexto.mid(ini, fim - ini);
}

} // namespace

QByteArray TPZ_AnsiString::DecimalCharacterToDot(const QByteArray &pNro)
{
    QByteArray saida = pNro;
    return saida.replace(',', '.');
}

QByteArray TPZ_AnsiString::DecimalCharacterToDot(double pNro)
{
    // Goes through the text overload, so a comma written by FloatToStr also becomes a dot.
    return DecimalCharacterToDot(ToWindows1252(FloatToStr(pNro)));
}

QByteArray TPZ_AnsiString::RetornaSeqNumero(const QList<int> &pArray)
{
    return pArray.isEmpty() ? QByteArray() : RetornaSeqNumero(pArray, 0, int(pArray.size()) - 1);
}

QByteArray TPZ_AnsiString::RetornaSeqNumero(const QList<int> &pArray, int pInicio, int pFim)
{
    // An index outside the array read past its end; refuse it instead.
    if (pInicio <= pFim && (pInicio < 0 || pFim >= pArray.size()))
        throw ERangeError(QStringLiteral("Range check error"));
    QList<QByteArray> partes;
    // Both ends are included: 4, 7, 9 from 1 to 2 gives "(7,9)". When pInicio is past pFim the
    // loop does not run and the result is empty.
    for (int i = pInicio; i <= pFim; ++i)
        partes.append(QByteArray::number(pArray[i]));
    return EntreParenteses(Juntar(partes, ','));
}

QByteArray TPZ_AnsiString::RetornaSeqNumero(const TStringList &pList)
{
    QList<QByteArray> partes;
    for (int i = 0; i < pList.Count(); ++i)
        partes.append(ToWindows1252(pList.Strings(i)));
    return EntreParenteses(Juntar(partes, ','));
}

QByteArray TPZ_AnsiString::DropCharacter(const QList<char> &pCharacter, const QByteArray &pAnsiString)
{
    QByteArray saida;
    saida.reserve(pAnsiString.size());
    for (const char c : pAnsiString)
        if (!pCharacter.contains(c))
            saida.append(c);
    return saida;
}

QByteArray TPZ_AnsiString::ChangeCharacter(char pOldChar, char pNewChar, const QByteArray &pAnsiString)
{
    QByteArray saida = pAnsiString;
    return saida.replace(pOldChar, pNewChar);
}

QByteArray TPZ_AnsiString::AddCharacter(char pCharacter, const QByteArray &pAnsiString, int pSize,
                                        TLeftRight pPosition)
{
    if (pSize <= 0)
        return {};
    // The result has exactly pSize bytes: a longer text loses its right end, whichever side would
    // be filled.
    if (pAnsiString.size() >= pSize)
        return pAnsiString.left(pSize);
    const QByteArray enchimento(pSize - pAnsiString.size(), pCharacter);
    // As the legacy layouts expect: taLeftJustify fills in front.
    return pPosition == taLeftJustify ? enchimento + pAnsiString : pAnsiString + enchimento;
}

QByteArray TPZ_AnsiString::GetNumber(const QByteArray &pStr)
{
    QByteArray saida;
    // Signs and separators go too: "-12,50" gives "1250".
    for (const char c : pStr)
        if (c >= '0' && c <= '9')
            saida.append(c);
    return saida;
}

bool TPZ_AnsiString::StrIn(const QByteArray &pAnsiString, const QList<QByteArray> &pAnsiStrings, bool pTodos)
{
    // Without this test an empty list would fall through to the last line and return true when
    // pTodos is set.
    if (pAnsiStrings.isEmpty())
        return false;
    for (const QByteArray &item : pAnsiStrings) {
        const bool igual = item == pAnsiString;
        if (igual && !pTodos)
            return true;
        if (!igual && pTodos)
            return false;
    }
    // Getting here means no item decided the answer: all were equal when pTodos is set, none was
    // when it is not.
    return pTodos;
}

int TPZ_AnsiString::StrLin(const QByteArray &pAnsiString, const QList<QByteArray> &pAnsiStrings)
{
    return int(pAnsiStrings.indexOf(pAnsiString));
}

QByteArray TPZ_AnsiString::SemAcento(const QByteArray &str)
{
    // The two texts run in parallel: the letter at a position in kCom is replaced by the one at
    // the same position in kSem, so both must be changed together and keep equal lengths.
    // Characters not listed pass unchanged.
    static const QString kCom = QStringLiteral("áàãâäÁÀÃÂÄéèêëÉÈÊËíìîïÍÌÎÏóòõôöÓÒÕÔÖúùûüÚÙÛÜçÇ");
    static const QString kSem = QStringLiteral("aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcC");
    QString texto = FromWindows1252(str);
    for (QChar &c : texto) {
        const qsizetype i = kCom.indexOf(c);
        if (i >= 0)
            c = kSem[i];
    }
    return ToWindows1252(texto);
}

QByteArray TPZ_AnsiString::Alinhar(int pTam, char pCharacter, const QByteArray &pStr, TAlinhamento pAlign)
{
    if (pAlign == alnCentralizado) {
        // The half is rounded down, so an odd filler goes to the right: "abc" in 6 gets one in
        // front and two behind. A text longer than pTam is returned whole here, while the other
        // alignments cut it.
        const qsizetype metade = (pTam - pStr.size()) / 2;
        QByteArray saida = metade > 0 ? QByteArray(metade, pCharacter) + pStr : pStr;
        if (saida.size() < pTam)
            saida.append(QByteArray(pTam - saida.size(), pCharacter));
        return saida;
    }
    const QByteArray cortado = pStr.left(qMax(pTam, 0));
    // Both qMax calls keep a negative pTam from reaching left, which would return the whole text,
    // and from giving a negative fill length.
    const QByteArray enchimento(qMax<qsizetype>(pTam - cortado.size(), 0), pCharacter);
    return pAlign == alnDireita ? enchimento + cortado : cortado + enchimento;
}

QByteArray TPZ_AnsiString::ArrayOfStrToStr(const QList<QByteArray> &pStr, char pQuebraLinha)
{
    return Juntar(pStr, pQuebraLinha);
}

bool TPZ_AnsiString::StrInStr(const QByteArray &pAnsiStringIn, const QByteArray &pAnsiString)
{
    // Walks the text one character at a time while what is left, trimmed, is
    // not empty: an occurrence only among trailing blanks is not found.
    if (Aparar(pAnsiStringIn).isEmpty())
        return false;
    QByteArray resto = pAnsiString;
    while (!Aparar(resto).isEmpty()) {
        if (resto.startsWith(pAnsiStringIn))
            return true;
        resto.remove(0, 1);
        // A remainder shorter than the sought text cannot start with it, so the search ends early.
        if (resto.size() < pAnsiStringIn.size())
            break;
    }
    return false;
}

QByteArray TPZ_AnsiString::PathComDelimitador(const QByteArray &pValue)
{
    const QByteArray caminho = Aparar(pValue);
    // An empty path stays empty; adding the delimiter would turn it into the root folder.
    if (caminho.isEmpty() || caminho.endsWith('\\'))
        return caminho;
    return caminho + '\\';
}
