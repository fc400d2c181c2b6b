/*
 * Searches, cuts, compares, quotes and splits strings, and takes file names apart, by translating
 * 1-based positions into QString's 0-based ones. The functions share no mutable state except a
 * collator kept per thread, and the small helpers at the top decide what counts as an ASCII letter
 * or a path delimiter. Many routines are thin forms of a few others: the Match and Index forms end
 * in AnsiIndexText or AnsiIndexStr, MidStr in Copy, and ChangeFileExt in ExtractFileExt. Delete
 * and Insert change their argument in place, while the other string routines return a new value.
 */
#include "StrUtils.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>
#include <cstring>

namespace {

// Only a to z are shifted by 32, so "ç" or "á" passes through unchanged. SameText therefore treats
// "Á" and "á" as different, where AnsiSameText finds them equal.
QChar AsciiUpper(QChar C)
{
    const char16_t U = C.unicode();
    return (U >= u'a' && U <= u'z') ? QChar(char16_t(U - 32)) : C;
}

QChar AsciiLower(QChar C)
{
    const char16_t U = C.unicode();
    return (U >= u'A' && U <= u'Z') ? QChar(char16_t(U + 32)) : C;
}

bool IsPathDelimiter(QChar C)
{
    return C == u'/' || C == u'\\';
}

} // namespace

QString Copy(const QString &S, int AIndex, int ACount)
{
    if (AIndex < 1)
        AIndex = 1;
    if (ACount <= 0 || AIndex > S.size())
        return QString();
    const qsizetype Start = AIndex - 1;
    // Clipping to what is left lets callers pass a huge count to mean "the rest". Copy("abcdef",
    // 5, 100) has Start 4 and Count min(100, 2), which gives "ef".
    const qsizetype Count = std::min<qsizetype>(ACount, S.size() - Start);
    return S.mid(Start, Count);
}

int Pos(const QString &ASubStr, const QString &S, int AOffset)
{
    if (ASubStr.isEmpty() || AOffset < 1 || AOffset > S.size())
        return 0;
    // indexOf counts from 0 and returns -1 when nothing is found, so adding 1 yields both the
    // 1-based position and the 0 for absent.
    return int(S.indexOf(ASubStr, AOffset - 1, Qt::CaseSensitive)) + 1;
}

int PosEx(const QString &ASubStr, const QString &S, int AOffset)
{
    return Pos(ASubStr, S, AOffset);
}

void Delete(QString &S, int AIndex, int ACount)
{
    if (AIndex < 1 || AIndex > S.size() || ACount <= 0)
        return;
    const qsizetype Start = AIndex - 1;
    S.remove(Start, std::min<qsizetype>(ACount, S.size() - Start));
}

void Insert(const QString &ASource, QString &S, int AIndex)
{
    // The index is widened before 1 is subtracted, so even the smallest int cannot overflow. On
    // "abc", index 0 becomes -1 and is clamped to 0, the start; index 10 becomes 9 and is clamped
    // to 3, the end.
    const qsizetype At = std::clamp<qsizetype>(qsizetype(AIndex) - 1, 0, S.size());
    S.insert(At, ASource);
}

QString Trim(const QString &S)
{
    qsizetype I = 0, J = S.size();
    while (I < J && S.at(I).unicode() <= 32)
        ++I;
    while (J > I && S.at(J - 1).unicode() <= 32)
        --J;
    return S.mid(I, J - I);
}

QString TrimLeft(const QString &S)
{
    qsizetype I = 0;
    while (I < S.size() && S.at(I).unicode() <= 32)
        ++I;
    return S.mid(I);
}

QString TrimRight(const QString &S)
{
    qsizetype J = S.size();
    while (J > 0 && S.at(J - 1).unicode() <= 32)
        --J;
    return S.left(J);
}

QString UpperCase(const QString &S)
{
    QString R = S;
    for (QChar &C : R)
        C = AsciiUpper(C);
    return R;
}

QString LowerCase(const QString &S)
{
    QString R = S;
    for (QChar &C : R)
        C = AsciiLower(C);
    return R;
}

QString AnsiUpperCase(const QString &S)
{
    return S.toUpper();
}

QString AnsiLowerCase(const QString &S)
{
    return S.toLower();
}

bool SameText(const QString &S1, const QString &S2)
{
    return CompareText(S1, S2) == 0;
}

// Letters are folded to upper case, which also fixes where punctuation sorts: "_" (95) comes after
// "a", since that is compared as "A" (65).
int CompareText(const QString &S1, const QString &S2)
{
    const qsizetype N = std::min(S1.size(), S2.size());
    for (qsizetype I = 0; I < N; ++I) {
        const int D = int(AsciiUpper(S1.at(I)).unicode()) - int(AsciiUpper(S2.at(I)).unicode());
        if (D != 0)
            return D;
    }
    // With the common part equal, the shorter text sorts first. Callers may rely on the sign of
    // the result, not on its size.
    return int(S1.size() - S2.size());
}

int CompareStr(const QString &S1, const QString &S2)
{
    const qsizetype N = std::min(S1.size(), S2.size());
    for (qsizetype I = 0; I < N; ++I) {
        const int D = int(S1.at(I).unicode()) - int(S2.at(I).unicode());
        if (D != 0)
            return D;
    }
    return int(S1.size() - S2.size());
}

bool AnsiSameText(const QString &S1, const QString &S2)
{
    return S1.compare(S2, Qt::CaseInsensitive) == 0;
}

int AnsiCompareText(const QString &S1, const QString &S2)
{
    // Collation so that "água" sorts with "agua", as operators expect in lists.
    thread_local QCollator Collator = [] {
        QCollator C{QLocale(QLocale::Portuguese, QLocale::Brazil)};
        C.setCaseSensitivity(Qt::CaseInsensitive);
        return C;
    }();
    const int R = Collator.compare(S1, S2);
    if (R != 0)
        return R;
    // The collator may call different texts equal; fall back so sorting stays total.
    return S1.compare(S2, Qt::CaseInsensitive);
}

QString StringReplace(const QString &S, const QString &AOldPattern, const QString &ANewPattern,
                      TReplaceFlags AFlags)
{
    // An empty pattern would match at From each time without moving it forward, so the loop below
    // would not end with rfReplaceAll.
    if (AOldPattern.isEmpty())
        return S;
    const Qt::CaseSensitivity Cs = AFlags.testFlag(rfIgnoreCase) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    QString Result;
    qsizetype From = 0;
    while (true) {
        // The search runs over S, not Result, and resumes after the matched text. Replacing "a" by
        // "aa" in "aba" thus gives "aabaa" and stops.
        const qsizetype At = S.indexOf(AOldPattern, From, Cs);
        if (At < 0)
            break;
        Result += QStringView(S).mid(From, At - From);
        Result += ANewPattern;
        From = At + AOldPattern.size();
        if (!AFlags.testFlag(rfReplaceAll))
            break;
    }
    Result += QStringView(S).mid(From);
    return Result;
}

QString QuotedStr(const QString &S)
{
    return AnsiQuotedStr(S, u'\'');
}

// Doubling the inner quotes lets a reader tell them from the closing one: with an apostrophe as
// the quote, it's becomes 'it''s'.
QString AnsiQuotedStr(const QString &S, QChar AQuote)
{
    QString R;
    R.reserve(S.size() + 2);
    R += AQuote;
    for (const QChar C : S) {
        R += C;
        if (C == AQuote)
            R += AQuote;
    }
    R += AQuote;
    return R;
}

QString AnsiDequotedStr(const QString &S, QChar AQuote)
{
    if (S.isEmpty() || S.front() != AQuote)
        return S;
    QString R;
    qsizetype I = 1;
    bool Fechou = false;
    while (I < S.size()) {
        const QChar C = S.at(I);
        if (C == AQuote) {
            // Two quotes in a row stand for one quote inside the text, so both are consumed. A
            // single one closes the text.
            if (I + 1 < S.size() && S.at(I + 1) == AQuote) {
                R += AQuote;
                I += 2;
                continue;
            }
            Fechou = true;
            ++I;
            break;  // text after the closing quote is dropped, as Delphi does
        }
        R += C;
        ++I;
    }
    // An unclosed quote means the text was never quoted: keep it whole.
    const bool NoFim = !Fechou || I >= S.size();
    if ((R.isEmpty() || NoFim) && S.back() != AQuote)
        return S;
    // A lone quote character is its own last character, so the test above lets it through; it was
    // opened but not closed, and is returned as it came.
    if (!Fechou && S.size() == 1)
        return S;
    return R;
}

QString StringOfChar(QChar C, int ACount)
{
    return ACount > 0 ? QString(ACount, C) : QString();
}

QString DupeString(const QString &S, int ACount)
{
    return ACount > 0 ? S.repeated(ACount) : QString();
}

QString LeftStr(const QString &S, int ACount)
{
    // QString::left gives the whole string for a negative count, hence the guard that makes zero
    // and negative counts give an empty one.
    return ACount > 0 ? S.left(ACount) : QString();
}

QString RightStr(const QString &S, int ACount)
{
    return ACount > 0 ? S.right(ACount) : QString();
}

QString MidStr(const QString &S, int AStart, int ACount)
{
    return Copy(S, AStart, ACount);
}

QString ReverseString(const QString &S)
{
    QString R = S;
    std::reverse(R.begin(), R.end());
    return R;
}

bool ContainsText(const QString &AText, const QString &ASubText)
{
    return AText.contains(ASubText, Qt::CaseInsensitive);
}

qsizetype IndexOfAsciiText(QByteArrayView AText, QByteArrayView ASub, qsizetype AFrom)
{
    const auto minuscula = [](char C) { return (C >= 'A' && C <= 'Z') ? char(C + 32) : C; };
    const qsizetype n = AText.size();
    const qsizetype m = ASub.size();
    // A negative start counts back from the end, as in QByteArray: -2 on 5 bytes starts at 3, and
    // a start before the beginning becomes 0.
    if (AFrom < 0)
        AFrom = qMax<qsizetype>(0, AFrom + n);
    if (m == 0)
        return AFrom <= n ? AFrom : -1;
    if (AFrom > n - m)
        return -1;
    const char *texto = AText.data();
    const char baixa = minuscula(ASub[0]);
    const char alta = (baixa >= 'a' && baixa <= 'z') ? char(baixa - 32) : baixa;
    // Searching no further than this keeps texto[i + j] inside the text for each j below m, so the
    // comparison loop needs no bounds check.
    const qsizetype ultimo = n - m;  // the last place a match can start
    // Candidates are found by memchr on the first character, in each case; the next of each
    // is kept, so a case that never appears is scanned for once.
    const auto proxima = [&](char C, qsizetype De) -> qsizetype {
        const void *p = std::memchr(texto + De, C, size_t(ultimo - De + 1));
        return p ? static_cast<const char *>(p) - texto : -1;
    };
    qsizetype proxBaixa = proxima(baixa, AFrom);
    qsizetype proxAlta = alta == baixa ? -1 : proxima(alta, AFrom);
    while (proxBaixa >= 0 || proxAlta >= 0) {
        // Takes the earlier of the two pending candidates, so the first match found is the
        // leftmost. For "ab" in "xAbab" the lower-case candidate is 3 and the upper-case one 1; 1
        // is tried first and matches.
        const qsizetype i = proxAlta < 0 || (proxBaixa >= 0 && proxBaixa < proxAlta) ? proxBaixa : proxAlta;
        qsizetype j = 1;
        while (j < m && minuscula(texto[i + j]) == minuscula(ASub[j]))
            ++j;
        if (j == m)
            return i;
        // The other pending candidate, if there is one, lies after i, and no match can start after
        // ultimo.
        if (i == ultimo)
            return -1;
        if (i == proxBaixa)
            proxBaixa = proxima(baixa, i + 1);
        else
            proxAlta = proxima(alta, i + 1);
    }
    return -1;
}

bool ContainsStr(const QString &AText, const QString &ASubText)
{
    return AText.contains(ASubText, Qt::CaseSensitive);
}

bool StartsText(const QString &ASubText, const QString &AText)
{
    return AText.startsWith(ASubText, Qt::CaseInsensitive);
}

bool EndsText(const QString &ASubText, const QString &AText)
{
    return AText.endsWith(ASubText, Qt::CaseInsensitive);
}

bool StartsStr(const QString &ASubText, const QString &AText)
{
    return AText.startsWith(ASubText, Qt::CaseSensitive);
}

bool EndsStr(const QString &ASubText, const QString &AText)
{
    return AText.endsWith(ASubText, Qt::CaseSensitive);
}

bool IsDelimiter(const QString &ADelimiters, const QString &S, int AIndex)
{
    if (AIndex < 1 || AIndex > S.size())
        return false;
    return ADelimiters.contains(S.at(AIndex - 1));
}

int LastDelimiter(const QString &ADelimiters, const QString &S)
{
    for (qsizetype I = S.size() - 1; I >= 0; --I)
        if (ADelimiters.contains(S.at(I)))
            return int(I) + 1;
    return 0;
}

int AnsiIndexText(const QString &AText, const QStringList &AValues)
{
    for (qsizetype I = 0; I < AValues.size(); ++I)
        if (AnsiSameText(AValues.at(I), AText))
            return int(I);
    return -1;
}

int IndexText(const QString &AText, const QStringList &AValues)
{
    // Despite the name without "Ansi", this folds Unicode case too, so "ÁGUA" finds "água".
    return AnsiIndexText(AText, AValues);
}

int AnsiIndexStr(const QString &AText, const QStringList &AValues)
{
    return int(AValues.indexOf(AText));
}

int IndexStr(const QString &AText, const QStringList &AValues)
{
    return AnsiIndexStr(AText, AValues);
}

bool MatchText(const QString &AText, const QStringList &AValues)
{
    return AnsiIndexText(AText, AValues) >= 0;
}

bool MatchStr(const QString &AText, const QStringList &AValues)
{
    return AnsiIndexStr(AText, AValues) >= 0;
}

QStringList SplitString(const QString &S, const QString &ADelimiters)
{
    QStringList R;
    // Empty text gives an empty list, not a list with one empty piece.
    if (S.isEmpty())
        return R;
    qsizetype Start = 0;
    for (qsizetype I = 0; I < S.size(); ++I) {
        if (ADelimiters.contains(S.at(I))) {
            R << S.mid(Start, I - Start);
            Start = I + 1;
        }
    }
    // The tail is added even when empty, so "a,b," gives "a", "b" and "". The number of pieces is
    // one more than the number of delimiters.
    R << S.mid(Start);
    return R;
}

// Walks back to the last delimiter and keeps what follows it. ExtractFilePath stops at the same
// place and keeps what precedes it, so path plus name gives back the input.
QString ExtractFileName(const QString &AFileName)
{
    qsizetype I = AFileName.size();
    while (I > 0 && !IsPathDelimiter(AFileName.at(I - 1)))
        --I;
    return AFileName.mid(I);
}

QString ExtractFilePath(const QString &AFileName)
{
    qsizetype I = AFileName.size();
    while (I > 0 && !IsPathDelimiter(AFileName.at(I - 1)))
        --I;
    return AFileName.left(I);
}

QString ExtractFileExt(const QString &AFileName)
{
    for (qsizetype I = AFileName.size() - 1; I >= 0; --I) {
        const QChar C = AFileName.at(I);
        if (C == u'.')
            return AFileName.mid(I);
        // A dot in a folder name is not an extension: "v1.2/leia" meets the slash before the dot
        // and gives "".
        if (IsPathDelimiter(C))
            break;
    }
    return QString();
}

// AExtension must bring its own dot. For "nota.txt" and ".bak", four characters are cut and ".bak"
// is appended; with no extension present nothing is cut, and an empty AExtension just strips the
// old one.
QString ChangeFileExt(const QString &AFileName, const QString &AExtension)
{
    const QString Ext = ExtractFileExt(AFileName);
    return AFileName.left(AFileName.size() - Ext.size()) + AExtension;
}

QString IncludeTrailingPathDelimiter(const QString &S)
{
    if (!S.isEmpty() && IsPathDelimiter(S.back()))
        return S;
    // A slash is added even when the rest of the path uses backslashes, and empty text becomes
    // "/".
    return S + u'/';
}

QString ExcludeTrailingPathDelimiter(const QString &S)
{
    if (!S.isEmpty() && IsPathDelimiter(S.back()))
        return S.left(S.size() - 1);
    return S;
}
