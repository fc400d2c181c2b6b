#pragma once
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// The Delphi string list: lines with an optional object pointer each, the Text and
// delimited-text rules that stored data and INI values rely on, name=value pairs and
// sorted lists with duplicate control. Index errors raise EStringListError.

enum TDuplicates { dupIgnore, dupAccept, dupError };

// How SaveToFile writes (and LoadFromFile reads when no byte-order mark says otherwise).
// ANSI is Windows-1252, what the Windows program wrote.
enum class TEncoding { ANSI, UTF8, UTF8NoBOM };

class TStringList {
public:
    using TNotifyEvent = std::function<void(TStringList *ASender)>;
    // Negative when the item at AIndex1 comes first, as Delphi's TStringListSortCompare.
    using TStringListSortCompare = std::function<int(TStringList *AList, int AIndex1, int AIndex2)>;

    TStringList() = default;
    explicit TStringList(const QStringList &AStrings);

    int Add(const QString &S);
    int Add(QString &&S);
    int AddObject(const QString &S, void *AObject);
    int AddPair(const QString &AName, const QString &AValue);
    void AddStrings(const TStringList &AStrings);
    void AddStrings(const QStringList &AStrings);
    void Insert(int AIndex, const QString &S);
    void InsertObject(int AIndex, const QString &S, void *AObject);
    void Delete(int AIndex);
    void Clear();
    void Exchange(int AIndex1, int AIndex2);
    void Move(int ACurIndex, int ANewIndex);
    void Assign(const TStringList &ASource);
    void Assign(const QStringList &ASource);

    int Count() const { return int(FItems.size()); }
    // Room for lines to come, as Delphi's Capacity; never below Count.
    int Capacity() const { return int(FItems.capacity()); }
    void SetCapacity(int AValue) { FItems.reserve(qMax(AValue, Count())); }
    QString Strings(int AIndex) const;
    void SetStrings(int AIndex, const QString &S);
    QString operator[](int AIndex) const { return Strings(AIndex); }
    void *Objects(int AIndex) const;
    void SetObjects(int AIndex, void *AObject);
    QStringList ToStringList() const;

    // Every line followed by CR LF. SetText splits on CR LF, LF or a lone CR.
    QString Text() const;
    void SetText(const QString &AValue);

    // Items joined by Delimiter; an item holding the quote, the delimiter or (unless
    // StrictDelimiter) a character <= #32 is quoted with QuoteChar, inner quotes doubled.
    // Reading, spaces split unquoted items unless StrictDelimiter is set.
    QString DelimitedText() const;
    void SetDelimitedText(const QString &AValue);
    // DelimitedText with ',' and '"', whatever Delimiter and QuoteChar are.
    QString CommaText() const;
    void SetCommaText(const QString &AValue);
    QChar Delimiter() const { return FDelimiter; }
    void SetDelimiter(QChar AValue) { FDelimiter = AValue; }
    QChar QuoteChar() const { return FQuoteChar; }
    void SetQuoteChar(QChar AValue) { FQuoteChar = AValue; }
    bool StrictDelimiter() const { return FStrictDelimiter; }
    void SetStrictDelimiter(bool AValue) { FStrictDelimiter = AValue; }

    // name=value lines; a line without the separator has an empty name and value.
    QChar NameValueSeparator() const { return FNameValueSeparator; }
    void SetNameValueSeparator(QChar AValue) { FNameValueSeparator = AValue; }
    QString Names(int AIndex) const;
    QString Values(const QString &AName) const;
    // An empty value removes the line, as in Delphi.
    void SetValues(const QString &AName, const QString &AValue);
    QString ValueFromIndex(int AIndex) const;
    void SetValueFromIndex(int AIndex, const QString &AValue);

    int IndexOf(const QString &S) const;
    int IndexOfName(const QString &AName) const;
    int IndexOfObject(const void *AObject) const;
    // Binary search: true when found; AIndex gets the match or where S would go.
    bool Find(const QString &S, int &AIndex) const;

    bool CaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool AValue);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool AValue);
    // Checked only on sorted lists, as in Delphi.
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates AValue) { FDuplicates = AValue; }
    void Sort();
    void CustomSort(const TStringListSortCompare &ACompare);

    void LoadFromFile(const QString &AFileName);
    void LoadFromFile(const QString &AFileName, TEncoding AEncoding);
    void SaveToFile(const QString &AFileName, TEncoding AEncoding = TEncoding::ANSI) const;

    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }
    TNotifyEvent OnChange;
    TNotifyEvent OnChanging;

private:
    struct TItem {
        QString S;
        void *Object = nullptr;
    };

    int CompareStrings(const QString &S1, const QString &S2) const;
    bool SameString(const QString &S1, const QString &S2) const;
    void CheckIndex(int AIndex) const;
    void InsertItem(int AIndex, const QString &S, void *AObject);
    void InsertItem(int AIndex, QString &&S, void *AObject);
    void Changing();
    void Changed();
    void LoadFromBytes(const QByteArray &ABytes, const TEncoding *AEncoding);
    QString JuntarDelimitado(QChar ADelimiter, QChar AQuote) const;
    void DividirDelimitado(const QString &AValue, QChar ADelimiter, QChar AQuote);

    QList<TItem> FItems;
    QChar FDelimiter = u',';
    QChar FQuoteChar = u'"';
    QChar FNameValueSeparator = u'=';
    bool FStrictDelimiter = false;
    bool FCaseSensitive = false;
    bool FSorted = false;
    TDuplicates FDuplicates = dupIgnore;
    int FUpdateCount = 0;
};
