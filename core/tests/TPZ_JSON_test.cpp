/*
 * Checks the JSON routines in both directions against a data set held in memory, so no database is
 * needed. Rows added with AddRow are turned into JSON and compared by column type; in the other
 * direction, parsed JSON goes in through Insert, the SetField calls and Post, and the stored rows
 * are then read back. Reading and insertion share one cursor, FAtual, and a write or a Post is
 * refused unless Insert has run first. The public fields let the tests see the rows, the number of
 * posts and the order of the cursor calls.
 */
#include "TPZ_JSON.h"

#include "uT_TipoComumException.h"

#include <gtest/gtest.h>

namespace {

// A small in-memory data set: typed columns, rows of variants, a cursor and
// an insert state, enough to show what the JSON routines read and write.
class TDataSetTeste : public IDataSetAcesso {
public:
    struct TColuna {
        QString nome;
        TFieldType tipo;
    };

    explicit TDataSetTeste(QList<TColuna> pColunas) : FColunas(std::move(pColunas)) {}

    void AddRow(const QList<Variant> &pValores) { FLinhas.append(pValores); }

    // First and Last each leave a letter in FChamadas, so a test can check that the rows were
    // fetched to the end before the walk began. Next is not logged.
    void First() override { FAtual = 0; FChamadas += "F"; }
    // For an empty set size - 1 is -1; qMax keeps the cursor at 0, where Eof is already true.
    void Last() override { FAtual = qMax<qsizetype>(FLinhas.size() - 1, 0); FChamadas += "L"; }
    void Next() override { ++FAtual; }
    // The field getters index FLinhas with FAtual unchecked, so they must not be called once this
    // is true.
    bool Eof() const override { return FAtual >= FLinhas.size(); }

    int FieldCount() const override { return int(FColunas.size()); }
    QString FieldName(int i) const override { return FColunas[i].nome; }
    TFieldType FieldDataType(int i) const override { return FColunas[i].tipo; }
    bool FieldIsNull(int i) const override { return Valor(i).IsNull(); }
    QString FieldAsString(int i) const override
    {
        const Variant v = Valor(i);
        if (v.IsNull())
            return {};
        // QString::number writes a point whatever the locale, and the replacement makes it a
        // comma: 1.5 becomes "1,5".
        if (FColunas[i].tipo == ftFloat)
            return QString::number(v.AsDouble()).replace('.', ',');
        if (FColunas[i].tipo == ftBoolean)
            return v.AsBoolean() ? "True" : "False";
        return v.AsString();
    }
    int FieldAsInteger(int i) const override { return v(i).AsInteger(); }
    TDateTime FieldAsDateTime(int i) const override { return v(i).AsDouble(); }

    void Insert() override
    {
        // The new row starts null in every column, so a column the JSON does not name stays null.
        // The cursor moves to this row because Campo writes at FAtual.
        FLinhas.append(QList<Variant>(FColunas.size(), Variant::Null()));
        FAtual = FLinhas.size() - 1;
        FInserindo = true;
    }
    void Post() override
    {
        if (!FInserindo)
            throw Exception("Dataset not in edit or insert mode");
        // Leaving the insert state makes a second Post, or a write after it, throw until the next
        // Insert.
        FInserindo = false;
        ++FGravadas;
    }
    void SetFieldAsFloat(const QString &n, double x) override { Campo(n) = Variant(x); }
    void SetFieldAsBoolean(const QString &n, bool x) override { Campo(n) = Variant(x); }
    void SetFieldAsString(const QString &n, const QString &x) override
    {
        // Campo runs before the conversion, so an unknown name or a missing Insert is reported
        // ahead of a bad number. Only integer columns check the text: "42" is stored as the number
        // 42, while "abc" throws EConvertError and leaves the field as it was.
        Variant &campo = Campo(n);
        if (FColunas[Indice(n)].tipo == ftInteger) {
            bool ok = false;
            const int inteiro = x.toInt(&ok);
            if (!ok)
                throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(x));
            campo = Variant(inteiro);
        } else {
            campo = Variant(x);
        }
    }
    void SetFieldValue(const QString &n, const Variant &x) override { Campo(n) = x; }
    void SetFieldNull(const QString &n) override { Campo(n) = Variant::Null(); }

    Variant Atual(const QString &n) { return FLinhas[FAtual][Indice(n)]; }

    QList<TColuna> FColunas;
    QList<QList<Variant>> FLinhas;
    qsizetype FAtual = 0;
    bool FInserindo = false;
    // Counts posts, not rows: a row inserted but never posted is in FLinhas and is missing here.
    int FGravadas = 0;
    QString FChamadas;

private:
    Variant Valor(int i) const { return FLinhas[FAtual][i]; }
    Variant v(int i) const { return Valor(i); }
    // Finds a column by name without regard to case. The message for an unknown name is compared
    // word for word in kErros.
    int Indice(const QString &n) const
    {
        for (int i = 0; i < FColunas.size(); ++i)
            if (FColunas[i].nome.compare(n, Qt::CaseInsensitive) == 0)
                return i;
        throw Exception(QStringLiteral("Field '%1' not found").arg(n));
    }
    Variant &Campo(const QString &n)
    {
        // The name is looked up before the state is checked, so an unknown column is reported as
        // such even outside an insertion. The reference returned points into FLinhas and must not
        // be kept across another Insert.
        const int i = Indice(n);
        if (!FInserindo)
            throw Exception("Dataset not in edit or insert mode");
        return FLinhas[FAtual][i];
    }
};

TDataSetTeste DataSetDeTodosOsTipos()
{
    // Values in AddRow are matched to these columns by position, so both lists must keep the same
    // order and length.
    TDataSetTeste ds({{"ID", ftInteger}, {"NOME", ftString}, {"QTD", ftSmallint}, {"VALOR", ftFloat},
                      {"ATIVO", ftBoolean}, {"DATA", ftDate}, {"HORA", ftTime}, {"ALTERADO", ftTimeStamp},
                      {"Senha", ftString}, {"GRANDE", ftLargeint}});
    const TDateTime data = EncodeDate(2024, 5, 17);
    const TDateTime hora = EncodeTime(13, 45, 30, 123);
    // A TDateTime counts days, with the time as the fraction, so adding the date and the time
    // gives the timestamp. 9000000000 does not fit in 32 bits.
    ds.AddRow({Variant(7), Variant("Ana"), Variant(3), Variant(1.5), Variant(true), Variant(data), Variant(hora),
               Variant(data + hora), Variant("x"), Variant(qint64(9000000000))});
    ds.AddRow({Variant::Null(), Variant::Null(), Variant::Null(), Variant::Null(), Variant::Null(), Variant::Null(),
               Variant::Null(), Variant::Null(), Variant::Null(), Variant::Null()});
    return ds;
}

TEST(DataSetToJSON, UmObjetoPorLinhaComOsValoresDeCadaTipo)
{
    TDataSetTeste ds = DataSetDeTodosOsTipos();
    const TJSONPair par = TPZ_JSON::DataSetToJSON(ds, {"SENHA"}, "");

    EXPECT_EQ(par.JsonString, "json");
    const QJsonArray linhas = par.JsonValue.toArray();
    ASSERT_EQ(linhas.size(), 2);

    const QJsonObject cheia = linhas[0].toObject();
    // Ten columns less the excluded one.
    EXPECT_EQ(cheia.keys().size(), 9);
    EXPECT_FALSE(cheia.contains("Senha"));  // left out by its upper-case name
    EXPECT_EQ(cheia["ID"], QJsonValue(7));
    EXPECT_EQ(cheia["NOME"], QJsonValue("Ana"));
    EXPECT_EQ(cheia["QTD"], QJsonValue(3));
    // Floats, booleans and large integers go out as text; only ID and QTD above are JSON numbers.
    EXPECT_EQ(cheia["VALOR"], QJsonValue("1,5"));
    EXPECT_EQ(cheia["ATIVO"], QJsonValue("True"));
    // The doubled backslash is C++ escaping: the value holds one backslash between the parts.
    EXPECT_EQ(cheia["DATA"], QJsonValue("2024\\05\\17"));
    EXPECT_EQ(cheia["HORA"], QJsonValue("13:45:30.123"));
    EXPECT_EQ(cheia["ALTERADO"], QJsonValue("2024\\05\\17 13:45:30.123"));
    EXPECT_EQ(cheia["GRANDE"], QJsonValue("9000000000"));

    const QJsonObject nula = linhas[1].toObject();
    // A null loses its nullness here: integers become 0, text becomes empty, and dates become day
    // zero of TDateTime, 30 December 1899.
    EXPECT_EQ(nula["ID"], QJsonValue(0));
    EXPECT_EQ(nula["QTD"], QJsonValue(0));
    EXPECT_EQ(nula["NOME"], QJsonValue(""));
    EXPECT_EQ(nula["VALOR"], QJsonValue(""));
    EXPECT_EQ(nula["DATA"], QJsonValue("1899\\12\\30"));
    EXPECT_EQ(nula["HORA"], QJsonValue("00:00:00.000"));
    EXPECT_EQ(nula["ALTERADO"], QJsonValue("1899\\12\\30 00:00:00.000"));

    // Fetched to the last row first, then walked and left at its end.
    EXPECT_TRUE(ds.FChamadas.startsWith("LF"));
    EXPECT_TRUE(ds.Eof());
}

TEST(DataSetToJSON, NaoCopiaComparaEmMaiusculas)
{
    TDataSetTeste ds({{"Senha", ftString}, {"NOME", ftString}});
    ds.AddRow({Variant("x"), Variant("y")});
    // A lower-case entry matches nothing: the list holds upper-case names.
    EXPECT_TRUE(TPZ_JSON::DataSetToJSON(ds, {"senha"}, "lista").JsonValue.toArray()[0].toObject().contains("Senha"));
}

TEST(DataSetToJSON, DataSetVazioDaArrayVazia)
{
    TDataSetTeste ds({{"ID", ftInteger}});
    const TJSONPair par = TPZ_JSON::DataSetToJSON(ds, {}, "itens");
    EXPECT_EQ(par.JsonString, "itens");
    EXPECT_TRUE(par.JsonValue.isArray());
    EXPECT_TRUE(par.JsonValue.toArray().isEmpty());
}

TEST(DataSetToNeslibJSON, RaizArrayOuObjetoNomeado)
{
    TDataSetTeste ds = DataSetDeTodosOsTipos();
    // With the last argument true the array itself is the root and the name "itens" appears
    // nowhere.
    const QJsonDocument semNome = TPZ_JSON::DataSetToNeslibJSON(ds, {}, "itens", true);
    ASSERT_TRUE(semNome.isArray());
    EXPECT_EQ(semNome.array().size(), 2);
    EXPECT_EQ(semNome.array()[0].toObject()["Senha"], QJsonValue("x"));

    const QJsonDocument comNome = TPZ_JSON::DataSetToNeslibJSON(ds, {"SENHA"}, "", false);
    ASSERT_TRUE(comNome.isObject());
    EXPECT_EQ(comNome.object().keys(), QStringList{"json"});
    // The earlier calls left ds at its end, so equal rows here also show that a call starts again
    // from the first row.
    EXPECT_EQ(comNome.object()["json"].toArray(), TPZ_JSON::DataSetToJSON(ds, {"SENHA"}, "").JsonValue.toArray());
}

TDataSetTeste DataSetDeEntrada()
{
    return TDataSetTeste({{"NUM", ftFloat}, {"OK", ftBoolean}, {"NADA", ftString}, {"TXT_NULL", ftString},
                          {"TXT", ftString}, {"OBJ", ftMemo}, {"ARR", ftMemo}, {"CODIGO", ftInteger}});
}

TEST(JsonToDataSet, PreencheUmaLinhaEmInsercao)
{
    TDataSetTeste ds = DataSetDeEntrada();
    // One member for each kind of JSON value. The text "null" counts as a null, "|" is stored as a
    // backslash, and objects and arrays are kept as compact JSON text.
    const QJsonObject json = QJsonDocument::fromJson(R"({"NUM": 2.5, "OK": true, "NADA": null,
        "TXT_NULL": "null", "TXT": "a|b", "OBJ": {"x": 1}, "ARR": [1, "b"], "CODIGO": "42"})").object();
    TPZ_JSON::JsonToDataSet(json, ds);

    EXPECT_TRUE(ds.FInserindo);  // the caller posts
    EXPECT_EQ(ds.FGravadas, 0);
    EXPECT_EQ(ds.Atual("NUM").AsDouble(), 2.5);
    EXPECT_TRUE(ds.Atual("OK").AsBoolean());
    EXPECT_TRUE(ds.Atual("NADA").IsNull());
    EXPECT_TRUE(ds.Atual("TXT_NULL").IsNull());
    EXPECT_EQ(ds.Atual("TXT").AsString(), "a\\b");
    EXPECT_EQ(ds.Atual("OBJ").AsString(), R"({"x":1})");
    EXPECT_EQ(ds.Atual("ARR").AsString(), R"([1,"b"])");
    EXPECT_EQ(ds.Atual("CODIGO").AsInteger(), 42);
}

struct CasoErro {
    const char *nome;
    const char *json;
    const char *mensagem;
};

// The messages come from Indice and from SetFieldAsString, which throw other exception types. The
// routine must turn both into TExceptionValidacao and keep the text.
const CasoErro kErros[] = {
    {"campo_desconhecido", R"({"NUM": 1, "XPTO": 2})", "Field 'XPTO' not found"},
    {"valor_rejeitado", R"({"CODIGO": "abc"})", "'abc' is not a valid integer value"},
};

class JsonToDataSetErro : public testing::TestWithParam<CasoErro> {};

TEST_P(JsonToDataSetErro, VoltaComoValidacaoComAMesmaMensagem)
{
    TDataSetTeste ds = DataSetDeEntrada();
    try {
        TPZ_JSON::JsonToDataSet(QJsonDocument::fromJson(GetParam().json).object(), ds);
        FAIL() << "no exception";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QString::fromUtf8(GetParam().mensagem));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, JsonToDataSetErro, testing::ValuesIn(kErros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(NeslibJsonToDataSet, GravaUmaLinhaPorObjetoEParaNoPrimeiroErro)
{
    TDataSetTeste ds = DataSetDeEntrada();
    const QJsonArray linhas = QJsonDocument::fromJson(
        R"([{"NUM": 1, "TXT": "x|y"}, {"NUM": 2, "TXT": "NULL"}])").array();
    TPZ_JSON::NeslibJsonToDataSet(linhas, ds);
    EXPECT_EQ(ds.FGravadas, 2);
    EXPECT_FALSE(ds.FInserindo);
    ASSERT_EQ(ds.FLinhas.size(), 2);
    EXPECT_EQ(ds.FLinhas[0][4].AsString(), "x\\y");
    // Column 4 is TXT. "NULL" in capitals is taken as a null too.
    EXPECT_TRUE(ds.FLinhas[1][4].IsNull());

    TDataSetTeste comErro = DataSetDeEntrada();
    const QJsonArray ruins = QJsonDocument::fromJson(R"([{"NUM": 1}, {"XPTO": 2}, {"NUM": 3}])").array();
    EXPECT_THROW(TPZ_JSON::NeslibJsonToDataSet(ruins, comErro), TExceptionValidacao);
    // Rows posted before the failure stay. The second row was inserted and then rejected, so there
    // are two rows but one post.
    EXPECT_EQ(comErro.FGravadas, 1);
    EXPECT_EQ(comErro.FLinhas.size(), 2);  // the third row was never inserted

    TDataSetTeste vazio = DataSetDeEntrada();
    TPZ_JSON::NeslibJsonToDataSet(QJsonArray(), vazio);
    EXPECT_TRUE(vazio.FLinhas.isEmpty());
}

} // namespace
