#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include "Currency.h"
#include "DateUtils.h"

// A JSON object written in the order its members were added, as the banks' manuals list
// them (QJsonObject sorts its keys). Setting a key again keeps its first place and replaces
// its value. AddPair follows the presence rule of the bank writers: a text only when not
// empty and a number only when not 0, unless AAddEmpty; Add always writes.
class TDOZuJSONObject {
public:
    TDOZuJSONObject &Add(const QString &AChave, const QString &AValor);
    TDOZuJSONObject &Add(const QString &AChave, const char *AValor) { return Add(AChave, QString::fromUtf8(AValor)); }
    TDOZuJSONObject &Add(const QString &AChave, qint64 AValor);
    TDOZuJSONObject &Add(const QString &AChave, int AValor) { return Add(AChave, qint64(AValor)); }
    TDOZuJSONObject &Add(const QString &AChave, double AValor);
    TDOZuJSONObject &Add(const QString &AChave, const Currency &AValor);
    TDOZuJSONObject &Add(const QString &AChave, bool AValor);
    TDOZuJSONObject &Add(const QString &AChave, const TDOZuJSONObject &AObjeto);
    // A member whose value is already JSON text (an array, for example).
    TDOZuJSONObject &AddBruto(const QString &AChave, const QString &AJSON);

    TDOZuJSONObject &AddPair(const QString &AChave, const QString &AValor, bool AAddEmpty = false);
    TDOZuJSONObject &AddPair(const QString &AChave, qint64 AValor, bool AAddEmpty = false);
    TDOZuJSONObject &AddPair(const QString &AChave, double AValor, bool AAddEmpty = false);
    TDOZuJSONObject &AddPair(const QString &AChave, const Currency &AValor, bool AAddEmpty = false);
    // "yyyy-MM-dd"; a zero date is left out unless AAddEmpty.
    TDOZuJSONObject &AddPairISODate(const QString &AChave, TDateTime AData, bool AAddEmpty = false);

    bool IsEmpty() const { return FMembros.isEmpty(); }
    int Count() const { return int(FMembros.size()); }
    // Compact text, no blanks between tokens; non-ASCII characters as they are.
    QString ToJSON() const;

    static QString Escapar(const QString &ATexto);
    static void EscaparEm(QString &ADestino, const QString &ATexto);
    // Shortest decimal text of a number, "." as separator, no exponent for money.
    static QString Numero(double AValor);
    static QString Numero(const Currency &AValor);

private:
    TDOZuJSONObject &Definir(const QString &AChave, const QString &AJSON);
    TDOZuJSONObject &Armazenar(const QString &AChave, QString &&ATexto);
    QList<QPair<QString, QString>> FMembros;  // key, and the member as JSON text ("key":value)
};

// A JSON array of values already written as JSON text.
class TDOZuJSONArray {
public:
    TDOZuJSONArray &Add(const TDOZuJSONObject &AObjeto)
    {
        FItens.append(AObjeto.ToJSON());
        return *this;
    }
    TDOZuJSONArray &Add(const QString &ATexto)
    {
        FItens.append(TDOZuJSONObject::Escapar(ATexto));
        return *this;
    }
    bool IsEmpty() const { return FItens.isEmpty(); }
    QString ToJSON() const;

private:
    QList<QString> FItens;
};
