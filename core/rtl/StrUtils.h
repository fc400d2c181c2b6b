#pragma once
#include <QChar>
#include <QFlags>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// String routines with the Delphi run-time's rules: positions are 1-based, out-of-range
// indexes clip instead of throwing, and "Text" compares ignore case while "Str" ones do not.
// UpperCase/LowerCase/SameText/CompareText touch ASCII letters only; the Ansi* forms and
// the *Text helpers (ContainsText, StartsText, IndexText...) fold full Unicode case.

// Substring of ACount characters from 1-based AIndex; AIndex < 1 counts as 1.
QString Copy(const QString &S, int AIndex, int ACount);
// 1-based position of ASubStr in S from AOffset on; 0 when absent, empty or AOffset < 1.
int Pos(const QString &ASubStr, const QString &S, int AOffset = 1);
int PosEx(const QString &ASubStr, const QString &S, int AOffset = 1);
// Removes ACount characters from 1-based AIndex; an index outside S changes nothing.
void Delete(QString &S, int AIndex, int ACount);
// Inserts ASource before 1-based AIndex; clipped to the start or the end of S.
void Insert(const QString &ASource, QString &S, int AIndex);

// Remove every character <= #32 (spaces and control characters) at the ends.
QString Trim(const QString &S);
QString TrimLeft(const QString &S);
QString TrimRight(const QString &S);

QString UpperCase(const QString &S);       // a-z only
QString LowerCase(const QString &S);       // A-Z only
QString AnsiUpperCase(const QString &S);   // full Unicode
QString AnsiLowerCase(const QString &S);   // full Unicode

bool SameText(const QString &S1, const QString &S2);          // ASCII case folding
int CompareText(const QString &S1, const QString &S2);        // ASCII case folding, ordinal
int CompareStr(const QString &S1, const QString &S2);         // ordinal, case-sensitive
bool AnsiSameText(const QString &S1, const QString &S2);      // Unicode case folding
int AnsiCompareText(const QString &S1, const QString &S2);    // pt-BR collation, ignoring case

enum TReplaceFlag { rfReplaceAll = 0x1, rfIgnoreCase = 0x2 };
Q_DECLARE_FLAGS(TReplaceFlags, TReplaceFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TReplaceFlags)
// Replaces the first (or, with rfReplaceAll, every) AOldPattern; replaced text is never rescanned.
QString StringReplace(const QString &S, const QString &AOldPattern, const QString &ANewPattern,
                      TReplaceFlags AFlags = {});

QString QuotedStr(const QString &S);                      // 'S' with inner quotes doubled
QString AnsiQuotedStr(const QString &S, QChar AQuote);
// Undoes AnsiQuotedStr; text not starting with AQuote, or left unclosed, comes back unchanged.
QString AnsiDequotedStr(const QString &S, QChar AQuote);

QString StringOfChar(QChar C, int ACount);
QString DupeString(const QString &S, int ACount);
QString LeftStr(const QString &S, int ACount);
QString RightStr(const QString &S, int ACount);
QString MidStr(const QString &S, int AStart, int ACount);
QString ReverseString(const QString &S);

bool ContainsText(const QString &AText, const QString &ASubText);
// Where ASub first appears in AText from AFrom on, ASCII letters matched in either case (what
// AText.toLower().indexOf(ASub.toLower(), AFrom) finds, without copying either); -1 when absent.
qsizetype IndexOfAsciiText(QByteArrayView AText, QByteArrayView ASub, qsizetype AFrom = 0);
bool ContainsStr(const QString &AText, const QString &ASubText);
bool StartsText(const QString &ASubText, const QString &AText);
bool EndsText(const QString &ASubText, const QString &AText);
bool StartsStr(const QString &ASubText, const QString &AText);
bool EndsStr(const QString &ASubText, const QString &AText);

// True when the character at 1-based AIndex of S is one of ADelimiters.
bool IsDelimiter(const QString &ADelimiters, const QString &S, int AIndex);
// 1-based index of the last character of S found in ADelimiters; 0 when none.
int LastDelimiter(const QString &ADelimiters, const QString &S);

// 0-based index of the first value equal to AText, -1 when none.
int AnsiIndexText(const QString &AText, const QStringList &AValues);  // ignoring case
int IndexText(const QString &AText, const QStringList &AValues);      // ignoring case
int AnsiIndexStr(const QString &AText, const QStringList &AValues);   // case-sensitive
int IndexStr(const QString &AText, const QStringList &AValues);       // case-sensitive
bool MatchText(const QString &AText, const QStringList &AValues);
bool MatchStr(const QString &AText, const QStringList &AValues);

// Splits on any character of ADelimiters, keeping empty pieces ("a,,b" gives 3).
QStringList SplitString(const QString &S, const QString &ADelimiters);

// File names: both '/' and '\' separate folders, so Windows paths kept in data still split.
QString ExtractFileName(const QString &AFileName);
QString ExtractFilePath(const QString &AFileName);   // with the trailing delimiter
QString ExtractFileExt(const QString &AFileName);    // with the dot; "" when none
QString ChangeFileExt(const QString &AFileName, const QString &AExtension);
QString IncludeTrailingPathDelimiter(const QString &S);
QString ExcludeTrailingPathDelimiter(const QString &S);
