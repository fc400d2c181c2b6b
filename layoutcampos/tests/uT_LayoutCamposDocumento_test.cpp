/*
 * Exercises finding, reading, saving, deleting and parsing of stored layouts, kept as one row of
 * JSON text per screen identifier. Rows are either planted with plain SQL, which fixes their exact
 * text, or written by TLayoutCamposDocumento itself. Results are read back as parsed JSON where
 * the content matters and as raw text where key order and indentation matter.
 */
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "uT_TipoComumException.h"
#include "layoutcampos/uT_LayoutCamposDocumento.h"

// The stored layouts of SYS_MANIPULA_CAMPOS on a real database.

namespace {

class LayoutCamposDocumento : public BaseTemporaria {
protected:
    // Reads the column without going through Ler, so the text is seen exactly as stored. pId is
    // pasted into the SQL and must hold no quote.
    QString Texto(const QString &pId)
    {
        return Valor(QStringLiteral("select SCHEMAS from SYS_MANIPULA_CAMPOS where IDENTIFICADOR_FORM = '%1'").arg(pId))
            .AsString();
    }
    // The text travels as a parameter, so the quotes inside the JSON need no escaping. The caller
    // picks the ID.
    void Inserir(int pId, const QString &pForm, const QString &pTexto)
    {
        FBase->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_MANIPULA_CAMPOS (ID, IDENTIFICADOR_FORM, SCHEMAS) "
                                                  "values (?, ?, ?)"),
                          {Variant(pId), Variant(pForm), Variant(pTexto)});
    }
};

}  // namespace

// The refused names are a stored one cut short, one without its prefix and one with a letter
// added, so a match on part of the text in either direction would fail.
TEST_F(LayoutCamposDocumento, SoIdentificadoresInteirosEstaoArmazenados)
{
    Inserir(1, QStringLiteral("FS_TfCad_Cliente"), QStringLiteral("[]"));
    Inserir(2, QStringLiteral("FS_TfCad_Produto"), QStringLiteral("[]"));
    EXPECT_TRUE(TLayoutCamposDocumento::Armazenado(FBase.get(), QStringLiteral("FS_TfCad_Cliente")));
    EXPECT_TRUE(TLayoutCamposDocumento::Armazenado(FBase.get(), QStringLiteral("FS_TfCad_Produto")));
    EXPECT_FALSE(TLayoutCamposDocumento::Armazenado(FBase.get(), QStringLiteral("FS_TfCad_Client")));
    EXPECT_FALSE(TLayoutCamposDocumento::Armazenado(FBase.get(), QStringLiteral("TfCad_Cliente")));
    EXPECT_FALSE(TLayoutCamposDocumento::Armazenado(FBase.get(), QStringLiteral("FS_TfCad_ClienteX")));
}

TEST_F(LayoutCamposDocumento, GravadoNestaExecucaoEhLidoPelaProximaTela)
{
    const QString lId = QStringLiteral("FS_TfCfg_Parametro");
    // Asked before the save on purpose: a negative answer remembered from here would make the same
    // question fail after Gravar.
    EXPECT_FALSE(TLayoutCamposDocumento::Armazenado(FBase.get(), lId));
    EXPECT_EQ(TLayoutCamposDocumento::Ler(FBase.get(), lId), TLayoutJson::array());
    TLayoutJson d = TLayoutJson::array();
    d.push_back({{"NOME", "Ed_A"}, {"LEFT", 10}});
    TLayoutCamposDocumento::Gravar(FBase.get(), lId, d);
    EXPECT_TRUE(TLayoutCamposDocumento::Armazenado(FBase.get(), lId));
    EXPECT_EQ(TLayoutCamposDocumento::Ler(FBase.get(), lId), d);
    // A second save updates the one row.
    d[0]["LEFT"] = 20;
    TLayoutCamposDocumento::Gravar(FBase.get(), lId, d);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_MANIPULA_CAMPOS")).AsInteger(), 1);
    EXPECT_EQ(TLayoutCamposDocumento::Ler(FBase.get(), lId)[0]["LEFT"], 20);
    TLayoutCamposDocumento::Excluir(FBase.get(), lId);
    EXPECT_FALSE(TLayoutCamposDocumento::Armazenado(FBase.get(), lId));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_MANIPULA_CAMPOS")).AsInteger(), 0);
}

TEST_F(LayoutCamposDocumento, ReescritaMantemOrdemEChavesDesconhecidas)
{
    const QString lId = QStringLiteral("FS_TfTela");
    Inserir(1, lId, QStringLiteral(R"([{"LEFT": 5, "COR": "azul", "NOME": "Ed_A", "TOP": 7}])"));
    TLayoutJson d = TLayoutCamposDocumento::Ler(FBase.get(), lId);
    // Elemento points into d itself, so the changes made through it are part of what Gravar writes
    // next.
    TLayoutJson *e = TLayoutCamposDocumento::Elemento(d, QStringLiteral("Ed_A"));
    ASSERT_NE(e, nullptr);
    (*e)["LEFT"] = 50;
    (*e)["VISIBLE"] = false;
    TLayoutCamposDocumento::Gravar(FBase.get(), lId, d);
    const QString t = Texto(lId);
    // The changed LEFT keeps its place at the front, the unknown COR stays between its neighbours,
    // and the added VISIBLE comes after the old TOP.
    EXPECT_LT(t.indexOf(QLatin1String("\"LEFT\": 50")), t.indexOf(QLatin1String("\"COR\": \"azul\""))) << t.toStdString();
    EXPECT_LT(t.indexOf(QLatin1String("\"COR\"")), t.indexOf(QLatin1String("\"NOME\"")));
    EXPECT_LT(t.indexOf(QLatin1String("\"TOP\": 7")), t.indexOf(QLatin1String("\"VISIBLE\": false")));
    EXPECT_TRUE(t.contains(QLatin1Char('\n'))) << "indented";
}

TEST_F(LayoutCamposDocumento, TextoQueNaoEhJsonEhRecusadoSemApagar)
{
    const QString lId = QStringLiteral("FS_TfQuebrado");
    Inserir(1, lId, QStringLiteral("{nao é json"));
    // Text that does not parse raises an exception, and the row read next shows that the refusal
    // wrote nothing. Well-formed JSON with the wrong kind of root, as further down, raises none.
    EXPECT_THROW(TLayoutCamposDocumento::Ler(FBase.get(), lId), TExceptionValidacao);
    EXPECT_EQ(Texto(lId), QStringLiteral("{nao é json"));
    // A root that is no array, or an empty one, reads as an empty layout.
    EXPECT_EQ(TLayoutCamposDocumento::Analisar(QStringLiteral(R"({"NOME": "x"})")), TLayoutJson::array());
    EXPECT_EQ(TLayoutCamposDocumento::Analisar(QStringLiteral("[]")), TLayoutJson::array());
    EXPECT_EQ(TLayoutCamposDocumento::Analisar(QStringLiteral("3")), TLayoutJson::array());
}
