/*
 * Turns data set rows into JSON and JSON objects into data set rows. On the way out, each row
 * becomes an object keyed by field name, with dates as text and NULL replaced by a zero or empty
 * value. On the way in, the JSON type of each member picks the setter to call, and the data set is
 * put into insert mode first. Errors raised while filling a data set reach the caller as
 * TExceptionValidacao.
 */
#include "TPZ_JSON.h"

#include "uT_TipoComumException.h"

namespace {

// Pads with zeros and never cuts: 5 gives "05", 7 at width 3 gives "007", and 123 at width 2 stays
// "123".
QString Digitos(int pValor, int pLargura = 2)
{
    return QStringLiteral("%1").arg(pValor, pLargura, 10, QLatin1Char('0'));
}

// "yyyy\mm\dd": the backslash is what the stored layouts carry.
QString FormatarData(TDateTime pValor)
{
    int ano = 0, mes = 0, dia = 0;
    DecodeDate(pValor, ano, mes, dia);
    return Digitos(ano, 4) + QLatin1Char('\\') + Digitos(mes) + QLatin1Char('\\') + Digitos(dia);
}

QString FormatarHora(TDateTime pValor)
{
    int h = 0, m = 0, s = 0, ms = 0;
    DecodeTime(pValor, h, m, s, ms);
    return Digitos(h) + QLatin1Char(':') + Digitos(m) + QLatin1Char(':') + Digitos(s)
           + QLatin1Char('.') + Digitos(ms, 3);
}

// NULL never becomes a JSON null: integers give 0, dates and times the zero TDateTime, everything
// else an empty string. A reader of the JSON cannot tell NULL from those values.
QJsonValue ValorDoCampo(const IDataSetAcesso &pDataSet, int pIndice)
{
    const bool nulo = pDataSet.FieldIsNull(pIndice);
    switch (pDataSet.FieldDataType(pIndice)) {
    case ftSmallint:
    case ftInteger:
        return nulo ? 0 : pDataSet.FieldAsInteger(pIndice);
    case ftDate:
        return FormatarData(nulo ? 0.0 : pDataSet.FieldAsDateTime(pIndice));
    case ftTime:
        return FormatarHora(nulo ? 0.0 : pDataSet.FieldAsDateTime(pIndice));
    case ftDateTime:
    case ftTimeStamp: {
        const TDateTime valor = nulo ? 0.0 : pDataSet.FieldAsDateTime(pIndice);
        return FormatarData(valor) + QLatin1Char(' ') + FormatarHora(valor);
    }
    // Types without a case of their own, such as floating-point numbers, travel as text and not as
    // JSON numbers.
    default:
        return nulo ? QString() : pDataSet.FieldAsString(pIndice);
    }
}

// Moves the caller's cursor and leaves it at the end. An empty data set gives an empty array.
QJsonArray LinhasComoArray(IDataSetAcesso &pDataSet, const QStringList &pNaoCopia)
{
    QJsonArray linhas;
    // Last then First makes a lazily fetched data set bring every row.
    pDataSet.Last();
    pDataSet.First();
    while (!pDataSet.Eof()) {
        QJsonObject linha;
        for (int i = 0; i < pDataSet.FieldCount(); ++i) {
            const QString nome = pDataSet.FieldName(i);
            // Only the field name is raised to upper case, so the entries of pNaoCopia must
            // already be upper case: "SENHA" leaves the field out, "Senha" does not.
            if (!pNaoCopia.contains(nome.toUpper()))
                linha.insert(nome, ValorDoCampo(pDataSet, i));
        }
        linhas.append(linha);
        pDataSet.Next();
    }
    return linhas;
}

QString NomeOuPadrao(const QString &pNome)
{
    return pNome.isEmpty() ? QStringLiteral("json") : pNome;
}

// Expects a data set already in insert mode and does not post. Fields without a member in pJson
// are not touched.
void PreencherLinha(const QJsonObject &pJson, IDataSetAcesso &pDataSet)
{
    for (auto it = pJson.begin(); it != pJson.end(); ++it) {
        const QString campo = it.key();
        const QJsonValue valor = it.value();
        switch (valor.type()) {
        // Integers pass through double as well, which is exact up to 2^53.
        case QJsonValue::Double:
            pDataSet.SetFieldAsFloat(campo, valor.toDouble());
            break;
        case QJsonValue::Bool:
            pDataSet.SetFieldAsBoolean(campo, valor.toBool());
            break;
        case QJsonValue::Null:
            pDataSet.SetFieldNull(campo);
            break;
        case QJsonValue::String: {
            const QString texto = valor.toString();
            // The word in any case, "null" or "Null", clears the field, so it cannot be stored as
            // text.
            if (texto.toUpper() == QLatin1String("NULL"))
                pDataSet.SetFieldNull(campo);
            else  // "|" stands for "\" in the exchanged texts
                pDataSet.SetFieldAsString(campo, QString(texto).replace(QLatin1Char('|'), QLatin1Char('\\')));
            break;
        }
        // Nested objects and arrays are stored as compact JSON text in a single field.
        case QJsonValue::Object:
            pDataSet.SetFieldValue(campo, Variant(QString::fromUtf8(
                                              QJsonDocument(valor.toObject()).toJson(QJsonDocument::Compact))));
            break;
        case QJsonValue::Array:
            pDataSet.SetFieldValue(campo, Variant(QString::fromUtf8(
                                              QJsonDocument(valor.toArray()).toJson(QJsonDocument::Compact))));
            break;
        case QJsonValue::Undefined:
            break;
        }
    }
}

// Runs pPasso and gives its errors one type. The validation catch comes first so that such an
// exception passes on as it is; the others keep just their message.
template <typename F>
void ComoValidacao(F &&pPasso)
{
    try {
        pPasso();
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const Exception &e) {
        throw TExceptionValidacao(e.Message());
    } catch (const std::exception &e) {
        throw TExceptionValidacao(QString::fromUtf8(e.what()));
    }
}

} // namespace

TJSONPair TPZ_JSON::DataSetToJSON(IDataSetAcesso &pDataSet, const QStringList &pNaoCopia, const QString &pNome)
{
    return {NomeOuPadrao(pNome), LinhasComoArray(pDataSet, pNaoCopia)};
}

// With pArraySemNome the document is the bare array and pNome is ignored; otherwise it is an
// object such as {"json": [...]}.
QJsonDocument TPZ_JSON::DataSetToNeslibJSON(IDataSetAcesso &pDataSet, const QStringList &pNaoCopia,
                                            const QString &pNome, bool pArraySemNome)
{
    const QJsonArray linhas = LinhasComoArray(pDataSet, pNaoCopia);
    if (pArraySemNome)
        return QJsonDocument(linhas);
    return QJsonDocument(QJsonObject{{NomeOuPadrao(pNome), linhas}});
}

// Leaves the new row unposted, so the caller can still change it and must post it, unlike
// NeslibJsonToDataSet.
void TPZ_JSON::JsonToDataSet(const QJsonObject &pJson, IDataSetAcesso &pDataSet)
{
    ComoValidacao([&] {
        pDataSet.Insert();
        PreencherLinha(pJson, pDataSet);
    });
}

void TPZ_JSON::NeslibJsonToDataSet(const QJsonValue &pJson, IDataSetAcesso &pDataSet)
{
    // Anything but an array gives an empty list here, so nothing is inserted and no error is
    // raised.
    const QJsonArray linhas = pJson.toArray();
    ComoValidacao([&] {
        for (const QJsonValue &linha : linhas) {
            pDataSet.Insert();
            PreencherLinha(linha.toObject(), pDataSet);
            // Rows are posted one at a time, so those before a failing row have already been
            // posted when the exception leaves.
            pDataSet.Post();
        }
    });
}
