/*
 * Declares byte-text helpers that share no state: each call depends on its arguments alone. Texts
 * go in and come out as QByteArray, so sizes and positions count bytes.
 */
#pragma once
#include <QByteArray>
#include <QList>

#include "Classes.h"
#include "enums/TAlinhamento.h"

// A forward declaration is enough, as the list is only taken by reference here.
class TStringList;


// Operations on 8-bit Windows-1252 texts, for what goes to devices, files and
// legacy layouts byte for byte.
class TPZ_AnsiString {
public:
    // All members are static, so no object can be made.
    TPZ_AnsiString() = delete;

    static QByteArray DecimalCharacterToDot(const QByteArray &pNro);
    static QByteArray DecimalCharacterToDot(double pNro);

    // "(1,2,3)" for SQL IN lists; empty for no numbers.
    static QByteArray RetornaSeqNumero(const QList<int> &pArray);
    // pInicio and pFim are zero-based and inclusive; a non-empty range outside the array raises
    // ERangeError.
    static QByteArray RetornaSeqNumero(const QList<int> &pArray, int pInicio, int pFim);
    static QByteArray RetornaSeqNumero(const TStringList &pList);

    static QByteArray DropCharacter(const QList<char> &pCharacter, const QByteArray &pAnsiString);
    static QByteArray ChangeCharacter(char pOldChar, char pNewChar, const QByteArray &pAnsiString);
    static QByteArray AddCharacter(char pCharacter, const QByteArray &pAnsiString, int pSize,
                                   TLeftRight pPosition);
    static QByteArray GetNumber(const QByteArray &pStr);
    // True when some item equals the text or, with pTodos, when all do; an empty list gives false.
    static bool StrIn(const QByteArray &pAnsiString, const QList<QByteArray> &pAnsiStrings, bool pTodos = false);
    // Zero-based position of the first equal item, or -1.
    static int StrLin(const QByteArray &pAnsiString, const QList<QByteArray> &pAnsiStrings);
    static QByteArray SemAcento(const QByteArray &str);
    static QByteArray Alinhar(int pTam, char pCharacter, const QByteArray &pStr, TAlinhamento pAlign);
    static QByteArray ArrayOfStrToStr(const QList<QByteArray> &pStr, char pQuebraLinha);
    // The sought text comes first and the text searched second; a sought text of blanks only is
    // never found.
    static bool StrInStr(const QByteArray &pAnsiStringIn, const QByteArray &pAnsiString);
    static QByteArray PathComDelimitador(const QByteArray &pValue);
};
