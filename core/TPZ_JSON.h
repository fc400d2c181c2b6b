#pragma once
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

#include "IDataSetAcesso.h"

// A named JSON member, as the export hands it to the caller.
struct TJSONPair {
    QString JsonString;
    QJsonValue JsonValue;
};

// Rows of a data set to JSON and JSON back into rows, for the settings
// exchanged with the vendor's services.
class TPZ_JSON {
public:
    TPZ_JSON() = delete;

    // pNome (or "json") paired with an array of one object per row. Every row
    // is walked and the data set is left at its end. pNaoCopia lists the
    // upper-case names of fields to leave out.
    static TJSONPair DataSetToJSON(IDataSetAcesso &pDataSet, const QStringList &pNaoCopia, const QString &pNome);
    // The same array as the document's root (pArraySemNome) or as member
    // pNome (or "json") of a root object.
    static QJsonDocument DataSetToNeslibJSON(IDataSetAcesso &pDataSet, const QStringList &pNaoCopia,
                                             const QString &pNome, bool pArraySemNome);

    // Inserts one row filled from the object's members and leaves it for the
    // caller to post. Errors come back as TExceptionValidacao.
    static void JsonToDataSet(const QJsonObject &pJson, IDataSetAcesso &pDataSet);
    // Inserts and posts one row per object of the array; the first error
    // stops the loop and comes back as TExceptionValidacao.
    static void NeslibJsonToDataSet(const QJsonValue &pJson, IDataSetAcesso &pDataSet);
};
