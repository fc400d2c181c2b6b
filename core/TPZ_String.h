#pragma once
#include <QByteArray>
#include <QChar>
#include <QString>
#include <memory>

#include "TPZ_AnsiString.h"  // TLeftRight, shared with the 8-bit routines
#include "TStringList.h"
#include "Variant.h"
#include "enums/TAlinhamento.h"
#include "uT_TipoComumRecord.h"

// One element of a loaded page, as much of it as GetWebBrowserHTML reads.
class TElementoHTML {
public:
    virtual ~TElementoHTML() = default;
    virtual const TElementoHTML *parentElement() const = 0;  // nullptr at the top
    virtual QString outerHTML() const = 0;
};

// What GetWebBrowserHTML needs of an embedded browser; the browser widget implements it.
class TNavegadorHTML {
public:
    virtual ~TNavegadorHTML() = default;
    // The body of the loaded document; nullptr when no document is loaded.
    virtual const TElementoHTML *body() const = 0;
};

// Text routines used everywhere: what they keep or drop ends up in fiscal files,
// SQL filters and fixed-width layouts, so their character sets are business rules.
// Open lists are TArrayOfString / TArrayOfInteger (a braced list works too); the
// integer forms also serve the callers' integer lists, which are the same type here.
class TPZ_String {
public:
    TPZ_String() = delete;

    // Character filters.
    static QString GetNumber(const QString &pStr);
    static QString GetNumbersAndLetters(const QString &pStr);
    static QString SemAcento(const QString &str);
    static QString SemCaracteresEspeciais(const QString &pStr);
    static QString SubstituiCaracteresEspeciais(const QString &pStr, QChar pNewChar);
    static QString DropCharacter(const QList<QChar> &pCharacter, const QString &pString);
    static QString ChangeCharacter(QChar pOldChar, QChar pNewChar, const QString &pString);
    static QString ChangeCharStr(QChar pOldChar, const QString &pNewStr, const QString &pString);
    static QString DecimalCharacterToDot(const QString &pNro);
    static QString DecimalCharacterToDot(double pNro);
    static QByteArray TrataStringToJason(const QByteArray &pString);

    // Padding and alignment.
    static QString AddCharacter(QChar pCharacter, const QString &pString, int pSize,
                                TLeftRight pPosition);
    static QString Alinhar(int pTam, QChar pCharacter, const QString &pStr, TAlinhamento pAlign);
    // pAlign 255 (no alignment chosen) leaves the text as it is.
    static QString Alinhar(const QString &pStr, int pMax, TAlinhamento pAlign);

    // Membership and search. The list forms differ on purpose: the open list compares
    // exactly, the string list ignores ASCII case.
    static bool StrIn(const QString &pString, const TArrayOfString &pStrings, bool pTodos);
    static bool StrIn(const QString &pString, const TStringList &pStrings, bool pTodos);
    static int StrLin(const QString &pString, const TArrayOfString &pStrings);
    static bool StrInStr(const QString &pStringIn, const QString &pString);
    static int LastPos(const QString &ASubstr, const QString &AStr);

    // Value lists of SQL IN filters: written as given, no quoting.
    static QString RetornaSeq(const TArrayOfString &pArray);
    static QString RetornaSeqNumero(const TArrayOfInteger &pArray);
    static QString RetornaSeqNumero(const TArrayOfInteger &pArray, int pInicio, int pFim);
    static QString RetornaSeqNumero(const TStringList &pList);
    static QString GetArrayOfIntegerToString(const TArrayOfInteger &pArray, bool pComParentesis);

    // Joining and splitting.
    static QString ArrayOfStrToStr(const TArrayOfString &pStr, QChar pQuebraLinha);
    static std::unique_ptr<TStringList> StrToStrlist(const QString &pStr, QChar pQuebraLinha);
    static TArrayOfString GetArrayOfStr(const QString &pStr, QChar pSeparatorChar);
    // Raises EConvertError for an item that is not an integer.
    static TArrayOfInteger StrToArray(const QString &pString, QChar pDelimiter);
    static TArrayOfString StrToArrayStr(const QString &pString, QChar pDelimiter);

    // Others.
    static QString PathComDelimitador(const QString &pValue);
    static QString VariantToStr(const Variant &pVariant, const QString &pPadrao);
    // Appends pConteudo as a new last line (CR LF), creating folders and file as needed.
    static bool SaveToFile(const QString &pFileName, const QString &pConteudo);
    static QString GetWebBrowserHTML(const TNavegadorHTML *pWebBrower);
    static QChar RandomLetter();
};
