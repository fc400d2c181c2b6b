/*
 * Holds an ordered list of strings, each with an untyped pointer that this code stores and copies
 * but does not free, and reads it as lines, delimited text or name-value pairs. The text parsers
 * split their input first and then pass each piece to Add, so sorting and the duplicate rule apply
 * to them too. Changes run between Changing and Changed, and BeginUpdate and EndUpdate nest to
 * fold many changes into one pair of events. A sorted list must stay in the order CompareStrings
 * gives, because Find searches it by halves.
 */
#include "TStringList.h"

#include "Exception.h"
#include "StrUtils.h"
#include "Windows1252.h"

#include <QCollator>
#include <QFile>
#include <QLocale>
#include <QStringDecoder>
#include <algorithm>

namespace {

// Case-sensitive counterpart of AnsiCompareText: collation first, ordinal to break ties.
int AnsiCompareStrCs(const QString &S1, const QString &S2)
{
    // Built once per thread on the first call, so a sort does not pay for it at each comparison
    // and threads share no collator.
    thread_local QCollator Collator = [] {
        QCollator C{QLocale(QLocale::Portuguese, QLocale::Brazil)};
        C.setCaseSensitivity(Qt::CaseSensitive);
        return C;
    }();
    const int R = Collator.compare(S1, S2);
    // Collation can rate two different strings as equal; the second comparison tells them apart
    // for sorting and for Find.
    return R != 0 ? R : CompareStr(S1, S2);
}

QString DecodeUtf16(const QByteArray &ABytes, QStringDecoder::Encoding AEncoding)
{
    // The caller has already cut off the byte-order mark, and the whole text arrives in one block,
    // so no state has to carry over between calls.
    QStringDecoder Decoder(AEncoding, QStringDecoder::Flag::Stateless);
    return Decoder.decode(ABytes);
}

} // namespace

TStringList::TStringList(const QStringList &AStrings)
{
    AddStrings(AStrings);
}

int TStringList::CompareStrings(const QString &S1, const QString &S2) const
{
    return FCaseSensitive ? AnsiCompareStrCs(S1, S2) : AnsiCompareText(S1, S2);
}

bool TStringList::SameString(const QString &S1, const QString &S2) const
{
    // Plain comparison without collation, used by the linear searches. Sorted lookups go through
    // CompareStrings instead.
    return S1.compare(S2, FCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

void TStringList::CheckIndex(int AIndex) const
{
    // Valid indexes run from 0 to Count() - 1. InsertObject has its own test because it also
    // accepts Count().
    if (AIndex < 0 || AIndex >= Count())
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
}

void TStringList::Changing()
{
    if (FUpdateCount == 0 && OnChanging)
        OnChanging(this);
}

void TStringList::Changed()
{
    if (FUpdateCount == 0 && OnChange)
        OnChange(this);
}

void TStringList::BeginUpdate()
{
    // Changing fires only while the counter is 0, so it must run before the increment; EndUpdate
    // decrements first for the same reason. Two nested pairs take the counter through 0, 1, 2, 1,
    // 0, and each event fires once.
    if (FUpdateCount == 0)
        Changing();
    ++FUpdateCount;
}

void TStringList::EndUpdate()
{
    // A surplus call is ignored, so it cannot take the counter below 0 and upset later updates.
    if (FUpdateCount == 0)
        return;
    if (--FUpdateCount == 0)
        Changed();
}

void TStringList::InsertItem(int AIndex, const QString &S, void *AObject)
{
    // Checks neither the index nor the order nor duplicates: callers settle those first.
    Changing();
    FItems.insert(AIndex, TItem{S, AObject});
    Changed();
}

void TStringList::InsertItem(int AIndex, QString &&S, void *AObject)
{
    Changing();
    FItems.insert(AIndex, TItem{std::move(S), AObject});
    Changed();
}

int TStringList::Add(const QString &S)
{
    return AddObject(S, nullptr);
}

int TStringList::Add(QString &&S)
{
    // A sorted list needs the lookup and duplicate check in AddObject, which takes the string by
    // const reference. Only the plain append can move it.
    if (FSorted)
        return AddObject(S, nullptr);
    const int Index = Count();
    InsertItem(Index, std::move(S), nullptr);
    return Index;
}

int TStringList::AddObject(const QString &S, void *AObject)
{
    int Index = Count();
    // Find sets Index even when it returns false, so a new string lands in order: adding "b" to
    // "a", "c" gives Index 1. An unsorted list skips the lookup, appends at Count() and does not
    // apply FDuplicates.
    if (FSorted && Find(S, Index)) {
        // The item already there stays with its own object, and AObject is not stored.
        if (FDuplicates == dupIgnore)
            return Index;
        if (FDuplicates == dupError)
            throw EStringListError(QStringLiteral("String list does not allow duplicates"));
    }
    InsertItem(Index, S, AObject);
    return Index;
}

int TStringList::AddPair(const QString &AName, const QString &AValue)
{
    // An empty AValue still adds a line ending in the separator, whereas SetValues takes an empty
    // value as a request to delete.
    return Add(AName + FNameValueSeparator + AValue);
}

void TStringList::AddStrings(const TStringList &AStrings)
{
    // Copy first: adding a list to itself must not read what it is writing.
    const QList<TItem> Items = AStrings.FItems;
    BeginUpdate();
    // AddObject can raise on a duplicate. The counter must come down before the exception goes on,
    // or the list would stop firing events. Items added up to then stay.
    try {
        for (const TItem &I : Items)
            AddObject(I.S, I.Object);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStringList::AddStrings(const QStringList &AStrings)
{
    BeginUpdate();
    try {
        for (const QString &S : AStrings)
            Add(S);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TStringList::Insert(int AIndex, const QString &S)
{
    InsertObject(AIndex, S, nullptr);
}

void TStringList::InsertObject(int AIndex, const QString &S, void *AObject)
{
    // A position chosen by the caller could break the sort order that Find relies on.
    if (FSorted)
        throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
    // AIndex may equal Count(), which appends.
    if (AIndex < 0 || AIndex > Count())
        throw EStringListError(QStringLiteral("List index out of bounds (%1)").arg(AIndex));
    InsertItem(AIndex, S, AObject);
}

void TStringList::Delete(int AIndex)
{
    CheckIndex(AIndex);
    Changing();
    FItems.removeAt(AIndex);
    Changed();
}

void TStringList::Clear()
{
    // An already empty list fires no events.
    if (FItems.isEmpty())
        return;
    Changing();
    FItems.clear();
    Changed();
}

void TStringList::Exchange(int AIndex1, int AIndex2)
{
    // Both indexes are checked before the first event, so a bad one changes nothing.
    CheckIndex(AIndex1);
    CheckIndex(AIndex2);
    Changing();
    FItems.swapItemsAt(AIndex1, AIndex2);
    Changed();
}

void TStringList::Move(int ACurIndex, int ANewIndex)
{
    if (ACurIndex == ANewIndex)
        return;
    CheckIndex(ACurIndex);
    CheckIndex(ANewIndex);
    Changing();
    // ANewIndex is the item's final position: Move(0, 2) on "a", "b", "c" gives "b", "c", "a".
    FItems.move(ACurIndex, ANewIndex);
    Changed();
}

void TStringList::Assign(const TStringList &ASource)
{
    // Items are copied as they stand, without sorting or duplicate checks, which fits because the
    // ordering settings come from the same source. Event handlers and the update counter remain
    // this list's own.
    if (&ASource == this)
        return;
    BeginUpdate();
    FItems = ASource.FItems;
    FDelimiter = ASource.FDelimiter;
    FQuoteChar = ASource.FQuoteChar;
    FNameValueSeparator = ASource.FNameValueSeparator;
    FStrictDelimiter = ASource.FStrictDelimiter;
    FCaseSensitive = ASource.FCaseSensitive;
    FSorted = ASource.FSorted;
    FDuplicates = ASource.FDuplicates;
    EndUpdate();
}

void TStringList::Assign(const QStringList &ASource)
{
    // Unlike the overload above, this replaces only the items and keeps the settings, so a sorted
    // list orders what it receives. If a duplicate raises, the old items are already gone and the
    // ones added so far remain.
    BeginUpdate();
    FItems.clear();
    try {
        AddStrings(ASource);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

QString TStringList::Strings(int AIndex) const
{
    CheckIndex(AIndex);
    return FItems.at(AIndex).S;
}

void TStringList::SetStrings(int AIndex, const QString &S)
{
    // New text could belong elsewhere in the order. SetValues handles that case by removing the
    // line and adding it again.
    if (FSorted)
        throw EStringListError(QStringLiteral("Operation not allowed on sorted list"));
    CheckIndex(AIndex);
    Changing();
    FItems[AIndex].S = S;
    Changed();
}

void *TStringList::Objects(int AIndex) const
{
    CheckIndex(AIndex);
    return FItems.at(AIndex).Object;
}

void TStringList::SetObjects(int AIndex, void *AObject)
{
    // Objects play no part in the order, so a sorted list allows this.
    CheckIndex(AIndex);
    Changing();
    FItems[AIndex].Object = AObject;
    Changed();
}

QStringList TStringList::ToStringList() const
{
    QStringList R;
    R.reserve(FItems.size());
    for (const TItem &I : FItems)
        R << I.S;
    return R;
}

QString TStringList::Text() const
{
    // The last line ends with CR LF too. SetText ignores a final break, so items that hold no line
    // breaks come back in the same number from an unsorted list.
    QString R;
    for (const TItem &I : FItems) {
        R += I.S;
        R += QStringLiteral("\r\n");
    }
    return R;
}

void TStringList::SetText(const QString &AValue)
{
    BeginUpdate();
    FItems.clear();
    const qsizetype N = AValue.size();
    qsizetype Start = 0;
    QStringList Lines;
    // CR, LF and CR LF each end one line: "a\r\rb" gives "a", an empty line and "b".
    for (qsizetype I = 0; I < N; ++I) {
        const QChar C = AValue.at(I);
        if (C != u'\r' && C != u'\n')
            continue;
        Lines << AValue.mid(Start, I - Start);
        if (C == u'\r' && I + 1 < N && AValue.at(I + 1) == u'\n')
            ++I;
        Start = I + 1;
    }
    // A final line break does not start another (empty) line.
    if (Start < N)
        Lines << AValue.mid(Start);
    // Add, rather than a direct append, lets a sorted list order the lines and apply FDuplicates.
    try {
        for (const QString &S : Lines)
            Add(S);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

QString TStringList::DelimitedText() const
{
    return JuntarDelimitado(FDelimiter, FQuoteChar);
}

QString TStringList::JuntarDelimitado(QChar ADelimiter, QChar AQuote) const
{
    if (FItems.size() == 1 && FItems.front().S.isEmpty())
        return QString(2, AQuote);  // a lone empty item must not read back as no item
    QString R;
    for (qsizetype K = 0; K < FItems.size(); ++K) {
        const QString &S = FItems.at(K).S;
        bool Quote = false;
        for (const QChar C : S) {
            // These characters would end or alter an item when it is split again, so they call for
            // quotes. With ',' and '"', the items "a b" and "c" become "a b",c. Under
            // FStrictDelimiter blanks do not separate items and stay bare.
            if (C == AQuote || C == ADelimiter || (!FStrictDelimiter && C.unicode() <= 32)) {
                Quote = true;
                break;
            }
        }
        if (K > 0)
            R += ADelimiter;
        R += Quote ? AnsiQuotedStr(S, AQuote) : S;
    }
    return R;
}

void TStringList::SetDelimitedText(const QString &AValue)
{
    DividirDelimitado(AValue, FDelimiter, FQuoteChar);
}

void TStringList::DividirDelimitado(const QString &AValue, QChar ADelimiter, QChar AQuote)
{
    const qsizetype N = AValue.size();
    // Tests I < N itself, so the loops below may call it with P at the end of the text.
    const auto Blank = [&](qsizetype I) {
        return !FStrictDelimiter && I < N && AValue.at(I).unicode() <= 32;
    };
    QStringList Items;
    qsizetype P = 0;
    while (Blank(P))
        ++P;
    // Each round reads one item and then its separator. Unless FStrictDelimiter is set, a run of
    // blanks separates items as a delimiter does: a b,"c,d" gives "a", "b" and "c,d".
    while (P < N) {
        QString S;
        if (AValue.at(P) == AQuote) {
            // Quoted: doubled quotes are one quote; an unclosed quote runs to the end.
            ++P;
            while (P < N) {
                const QChar C = AValue.at(P);
                if (C == AQuote) {
                    if (P + 1 < N && AValue.at(P + 1) == AQuote) {
                        S += C;
                        P += 2;
                        continue;
                    }
                    ++P;
                    break;
                }
                S += C;
                ++P;
            }
        } else {
            const qsizetype P1 = P;
            while (P < N && AValue.at(P) != ADelimiter && !(Blank(P)))
                ++P;
            S = AValue.mid(P1, P - P1);
        }
        Items << S;
        while (Blank(P))
            ++P;
        if (P < N && AValue.at(P) == ADelimiter) {
            if (P + 1 == N)
                Items << QString();  // "a," holds two items
            // Steps over one delimiter and the blanks after it, not over a second delimiter. In
            // "a,,b" that one starts an item of length zero, so the empty item is kept.
            do
                ++P;
            while (Blank(P));
        }
    }
    BeginUpdate();
    FItems.clear();
    try {
        for (const QString &S : Items)
            Add(S);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

QString TStringList::CommaText() const
{
    // Delimiter and quote are fixed here, whatever FDelimiter and FQuoteChar hold, but
    // FStrictDelimiter still decides how blanks are treated.
    return JuntarDelimitado(u',', u'"');
}

void TStringList::SetCommaText(const QString &AValue)
{
    DividirDelimitado(AValue, u',', u'"');
}

QString TStringList::Names(int AIndex) const
{
    const QString S = Strings(AIndex);
    // The first separator splits the line: with '=', "a=b=c" has the name "a" and the value "b=c".
    // A line without one has neither name nor value.
    const qsizetype P = S.indexOf(FNameValueSeparator);
    return P >= 0 ? S.left(P) : QString();
}

QString TStringList::ValueFromIndex(int AIndex) const
{
    const QString S = Strings(AIndex);
    const qsizetype P = S.indexOf(FNameValueSeparator);
    return P >= 0 ? S.mid(P + 1) : QString();
}

void TStringList::SetValueFromIndex(int AIndex, const QString &AValue)
{
    // An empty value removes the whole line, so the indexes of the lines after it drop by one.
    if (AValue.isEmpty()) {
        Delete(AIndex);
        return;
    }
    // A line without a separator has an empty name, so it becomes the separator followed by
    // AValue. On a sorted list SetStrings raises.
    SetStrings(AIndex, Names(AIndex) + FNameValueSeparator + AValue);
}

QString TStringList::Values(const QString &AName) const
{
    // A missing name and an empty value both give an empty string; IndexOfName tells them apart.
    const int I = IndexOfName(AName);
    return I >= 0 ? ValueFromIndex(I) : QString();
}

void TStringList::SetValues(const QString &AName, const QString &AValue)
{
    const int I = IndexOfName(AName);
    if (AValue.isEmpty()) {
        if (I >= 0)
            Delete(I);
        return;
    }
    if (I < 0) {
        Add(AName + FNameValueSeparator + AValue);
    } else if (FSorted) {
        // A sorted list keeps its order: take the line out and add it back.
        void *Object = FItems.at(I).Object;
        // Removal and adding share one update, so handlers do not see the list with the line
        // missing.
        BeginUpdate();
        FItems.removeAt(I);
        AddObject(AName + FNameValueSeparator + AValue, Object);
        EndUpdate();
    } else {
        SetStrings(I, AName + FNameValueSeparator + AValue);
    }
}

int TStringList::IndexOf(const QString &S) const
{
    // A sorted list is searched by halves in collation order; otherwise a scan returns the first
    // match.
    if (FSorted) {
        int Index = 0;
        return Find(S, Index) ? Index : -1;
    }
    for (qsizetype I = 0; I < FItems.size(); ++I)
        if (SameString(FItems.at(I).S, S))
            return int(I);
    return -1;
}

int TStringList::IndexOfName(const QString &AName) const
{
    // Scans sorted lists as well, since their order covers the whole line and not the name alone.
    for (qsizetype I = 0; I < FItems.size(); ++I) {
        const QString &S = FItems.at(I).S;
        const qsizetype P = S.indexOf(FNameValueSeparator);
        if (P >= 0 && SameString(S.left(P), AName))
            return int(I);
    }
    return -1;
}

int TStringList::IndexOfObject(const void *AObject) const
{
    for (qsizetype I = 0; I < FItems.size(); ++I)
        if (FItems.at(I).Object == AObject)
            return int(I);
    return -1;
}

bool TStringList::Find(const QString &S, int &AIndex) const
{
    // L ends at the first item not less than S, which is either the match or the place to insert.
    // For "a", "c", "e" and S = "d": I = 1 finds "c" and sets L to 2, then I = 2 finds "e" and
    // sets H to 1, so AIndex is 2. The list must already be in CompareStrings order.
    int L = 0, H = Count() - 1;
    bool Found = false;
    while (L <= H) {
        const int I = (L + H) / 2;
        const int C = CompareStrings(FItems.at(I).S, S);
        if (C < 0) {
            L = I + 1;
        } else {
            H = I - 1;
            if (C == 0) {
                Found = true;
                // dupAccept lists can hold equal strings: report the first.
                if (FDuplicates != dupAccept)
                    L = I;
            }
        }
    }
    AIndex = L;
    return Found;
}

void TStringList::SetCaseSensitive(bool AValue)
{
    if (FCaseSensitive == AValue)
        return;
    FCaseSensitive = AValue;
    // The order depends on the case rule, so a sorted list must be sorted again before Find can
    // use it.
    if (FSorted)
        Sort();
}

void TStringList::SetSorted(bool AValue)
{
    if (FSorted == AValue)
        return;
    // Sorts before the flag is set, so the order holds once Find depends on it. Duplicates already
    // present stay, and clearing the flag leaves the items where they are.
    if (AValue)
        Sort();
    FSorted = AValue;
}

void TStringList::Sort()
{
    CustomSort([](TStringList *AList, int AIndex1, int AIndex2) {
        return AList->CompareStrings(AList->FItems.at(AIndex1).S, AList->FItems.at(AIndex2).S);
    });
}

void TStringList::CustomSort(const TStringListSortCompare &ACompare)
{
    if (FItems.size() < 2)
        return;
    Changing();
    // Sort a permutation so the comparer sees indexes into the list as it stands.
    QList<int> Order(FItems.size());
    for (int I = 0; I < Order.size(); ++I)
        Order[I] = I;
    // Stable, so items that compare equal keep their order. FItems stays untouched until the end,
    // which keeps the indexes given to ACompare valid. For "c", "a", "b" in ascending order, Order
    // becomes 1, 2, 0.
    std::stable_sort(Order.begin(), Order.end(),
                     [&](int A, int B) { return ACompare(this, A, B) < 0; });
    QList<TItem> Sorted;
    Sorted.reserve(FItems.size());
    for (int I : Order)
        Sorted << FItems.at(I);
    FItems = std::move(Sorted);
    Changed();
}

void TStringList::LoadFromBytes(const QByteArray &ABytes, const TEncoding *AEncoding)
{
    QString Text;
    // A byte-order mark wins over AEncoding. Without one, a null pointer or ANSI means
    // Windows-1252, and the other encodings read as UTF-8.
    if (ABytes.startsWith("\xEF\xBB\xBF"))
        Text = QString::fromUtf8(ABytes.mid(3));
    else if (ABytes.startsWith("\xFF\xFE"))
        Text = DecodeUtf16(ABytes.mid(2), QStringDecoder::Utf16LE);
    else if (ABytes.startsWith("\xFE\xFF"))
        Text = DecodeUtf16(ABytes.mid(2), QStringDecoder::Utf16BE);
    else if (AEncoding && *AEncoding != TEncoding::ANSI)
        Text = QString::fromUtf8(ABytes);
    else
        Text = FromWindows1252(ABytes);
    SetText(Text);
}

void TStringList::LoadFromFile(const QString &AFileName)
{
    QFile F(AFileName);
    // Raised before the list is touched, so a failed open leaves the items as they were.
    if (!F.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(AFileName, F.errorString()));
    LoadFromBytes(F.readAll(), nullptr);
}

void TStringList::LoadFromFile(const QString &AFileName, TEncoding AEncoding)
{
    QFile F(AFileName);
    if (!F.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(AFileName, F.errorString()));
    LoadFromBytes(F.readAll(), &AEncoding);
}

void TStringList::SaveToFile(const QString &AFileName, TEncoding AEncoding) const
{
    // Encoded in full before the file is opened, because opening truncates it.
    QByteArray Bytes;
    switch (AEncoding) {
    case TEncoding::ANSI:
        Bytes = ToWindows1252(Text());
        break;
    case TEncoding::UTF8:
        Bytes = QByteArray("\xEF\xBB\xBF") + Text().toUtf8();
        break;
    case TEncoding::UTF8NoBOM:
        Bytes = Text().toUtf8();
        break;
    }
    QFile F(AFileName);
    if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFCreateError(QStringLiteral("Cannot create file \"%1\". %2").arg(AFileName, F.errorString()));
    // write may only fill the buffer, so flush is tested too, to catch errors that appear when the
    // bytes are handed to the system.
    if (F.write(Bytes) != Bytes.size() || !F.flush())
        throw EInOutError(QStringLiteral("Cannot write file \"%1\". %2").arg(AFileName, F.errorString()));
}
