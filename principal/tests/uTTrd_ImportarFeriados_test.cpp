/*
 * Runs the yearly holiday import against a real database and a local HTTP server that plays the
 * calendar service. Rodar fixes the order of the steps: import, removal of duplicates, then
 * precedence of national holidays. The server's answer is taken from FStatus and FCalendario at
 * the moment of each request, so a test can change them between runs. The requests it recorded
 * show which cities were asked for, and the FERIADO table shows what was kept.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrlQuery>

#include "BaseLogin.h"
#include "FakeHttpServer.h"
#include "TPZ_Criptografia.h"
#include "principal/uTTrd_ImportarFeriados.h"
#include "uTOtr_ApiUtilZelnar.h"
#include "uT_TipoComumChaveOculta.h"

// The holiday import against the vendor's calendar served on loopback.

namespace {

class Feriados : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // Both variables are set before Rodar creates the API object, so the import talks to the
        // local server with these credentials.
        qputenv("ZELNAR_CHAVE_API_UTIL_URL", (FServidor.Url() + QStringLiteral("/api")).toUtf8());
        // The setting is the user name, a colon and the password encrypted with the credentials
        // key; a plain password would not fit this form.
        qputenv("ZELNAR_CHAVE_API_UTIL_CALENDARIO",
                ("agenda:" + TPZ_Criptografia::CriptografarAES256(QStringLiteral("s3nha"), GetChaveOcultaCredenciais()))
                    .toUtf8());
        FServidor.Responder(QStringLiteral("/api/v2/sys/login"), 200, R"({"access_token":"tok-1"})");
        // The trailing asterisk lets one handler answer whatever query string follows. It reads
        // the fixture's fields when called, not when registered.
        FServidor.Responder(QStringLiteral("/api/v1/calendario/feriados*"), [this](const TFakeHttpServer::TRequisicao &) {
            TFakeHttpServer::TResposta r;
            r.Status = FStatus;
            r.Corpo = FCalendario;
            r.Headers << qMakePair(QStringLiteral("Content-Type"), QStringLiteral("application/json; charset=utf-8"));
            return r;
        });
        // Taken once, so that the import and the checks use the same year.
        FAno = QDate::currentDate().year();
    }
    void TearDown() override
    {
        qunsetenv("ZELNAR_CHAVE_API_UTIL_URL");
        qunsetenv("ZELNAR_CHAVE_API_UTIL_CALENDARIO");
        BaseLogin::TearDown();
    }
    // A company is a CADASTRO row marked 'S' with an address row of type 0; state and city come
    // from that address.
    void Empresa(int pId, const char *pUF, const QString &pCidade)
    {
        FBase->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA) values (:ID, 'E', 'S')"),
                          {Variant(pId)});
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF, CIDADE) "
                                         "values (gen_id(GEN_CADASTRO_ENDERECO, 1), :ID, 0, :UF, :CIDADE)"),
                          {Variant(pId), Variant(QString::fromLatin1(pUF)), Variant(pCidade)});
    }
    // The two clean-up steps run even when the import asks for nothing, and each run has its own
    // API object.
    void Rodar()
    {
        TOtr_ApiUtilZelnar lApi;
        TTrd_ImportarFeriados::Importar(FBase.get(), &lApi, FAno);
        TTrd_ImportarFeriados::RemoverDuplicados(FBase.get());
        TTrd_ImportarFeriados::PrecedenciaNacional(FBase.get());
    }
    // pOnde is pasted into the statement as its condition, so "1 = 1" counts the whole table.
    int Contar(const QString &pOnde)
    {
        return Valor(QStringLiteral("select count(*) from FERIADO where ") + pOnde).AsInteger();
    }
    // Gives one city per calendar request, in the order received. Login requests are skipped
    // because their path lacks "feriados".
    QStringList Cidades()
    {
        QStringList l;
        for (const auto &r : FServidor.Recebidas())
            if (r.Caminho.contains(QLatin1String("feriados")))
                l << QUrlQuery(r.Caminho.section(QLatin1Char('?'), 1)).queryItemValue(QStringLiteral("cidade"));
        return l;
    }
    TFakeHttpServer FServidor;
    // Four holidays, two of them on 25/12: the national one must win over the municipal "Festa
    // local", which leaves three rows.
    QByteArray FCalendario = R"({"NACIONAIS":[{"DESCRICAO":"Natal","DIA":25,"MES":12}],
        "FACULTATIVOS":[], "ESTADUAIS":[{"DESCRICAO":"Revolução","DIA":9,"MES":7}],
        "MUNICIPAIS":[{"DESCRICAO":"Festa local","DIA":25,"MES":12},{"DESCRICAO":"Aniversário","DIA":25,"MES":1}],
        "MULTIPLOS":[]})";
    int FAno = 0;
    int FStatus = 200;
};

} // namespace

// Accented letters are dropped, not replaced by their plain form: "São Paulo" becomes "So_Paulo".
// Outer blanks are trimmed, inner ones become "_", and the hyphen in "Mogi-Mirim" disappears.
TEST(NormalizarCidade, SoLetrasEDigitosASCII)
{
    EXPECT_EQ(TTrd_ImportarFeriados::NormalizarCidade(QStringLiteral("São Paulo")), QStringLiteral("So_Paulo"));
    EXPECT_EQ(TTrd_ImportarFeriados::NormalizarCidade(QStringLiteral("  Rio de Janeiro ")), QStringLiteral("Rio_de_Janeiro"));
    // An accented first letter followed by a blank leaves a leading "_".
    EXPECT_EQ(TTrd_ImportarFeriados::NormalizarCidade(QStringLiteral("É Cidade")), QStringLiteral("_Cidade"));
    EXPECT_EQ(TTrd_ImportarFeriados::NormalizarCidade(QStringLiteral("Mogi-Mirim 2")), QStringLiteral("MogiMirim_2"));
}

TEST_F(Feriados, NacionalVenceMunicipalESegundaImportacaoDeixaUmaLinha)
{
    Empresa(10, "SP", QStringLiteral("São Paulo"));
    Empresa(11, "EX", QStringLiteral("Lisboa"));       // abroad: never asked
    Empresa(12, "MG", QString());                     // no city: never asked
    Rodar();
    EXPECT_EQ(Cidades(), QStringList{QStringLiteral("So_Paulo")});
    // The token returned by the fake login is the one sent with the calendar request.
    EXPECT_EQ(FServidor.Ultima().Header(QStringLiteral("Authorization")), QStringLiteral("bearer tok-1"));
    // Christmas: only the national row stays, with no company.
    EXPECT_EQ(Contar(QStringLiteral("DIA = 25 and MES = 12")), 1);
    EXPECT_EQ(Contar(QStringLiteral("DIA = 25 and MES = 12 and TIPO = 1 and FK_EMPRESA is null")), 1);
    // Descriptions are stored in capitals, accented letters included.
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from FERIADO where DIA = 9 and MES = 7")).AsString(),
              QStringLiteral("REVOLUÇÃO"));
    // These are the state holiday and the municipal one of 25/1; the national row has no company
    // and "Festa local" is gone.
    EXPECT_EQ(Contar(QStringLiteral("FK_EMPRESA = 10 and ANO = %1").arg(FAno)), 2);
    EXPECT_EQ(Valor(QStringLiteral("select FERIADO_ULTIMO_ANO_IMPORTADO from PARAMETROS_IMPRESSO where FK_EMPRESA = 10"))
                  .AsInteger(),
              FAno);
    EXPECT_EQ(Valor(QStringLiteral("select ACESSO_TRAVADO from PARAMETROS_IMPRESSO where FK_EMPRESA = 10")).AsInteger(), -1);

    // A second workstation imports the same year: one row per holiday remains.
    Executar(QStringLiteral("update PARAMETROS_IMPRESSO set FERIADO_ULTIMO_ANO_IMPORTADO = null"));
    // With the year mark cleared the city is asked for again, which brings the total to 2
    // requests, but the repeated rows are removed and 3 remain.
    Rodar();
    EXPECT_EQ(Contar(QStringLiteral("1 = 1")), 3);
    EXPECT_EQ(Cidades().size(), 2);
    // This year imported: no call, yet the clean-up still runs.
    Executar(QStringLiteral("insert into FERIADO (ID, DIA, MES, ANO, TIPO, FK_EMPRESA, DATA_HORA_IMPORTADO) "
                            "values (gen_id(GEN_FERIADO, 1), 25, 1, %1, 4, 10, current_timestamp)").arg(FAno));
    // The mark is now set, so the request count stays at 2. The row inserted by hand repeats the
    // holiday of 25/1 and still has to go.
    Rodar();
    EXPECT_EQ(Cidades().size(), 2);
    EXPECT_EQ(Contar(QStringLiteral("DIA = 25 and MES = 1")), 1);
}

TEST_F(Feriados, FalhaDaAPIDeixaOAnoParaDepois)
{
    Empresa(10, "SP", QStringLiteral("Campinas"));
    FStatus = 500;
    FCalendario = R"({"erro":"fora do ar"})";
    // The service's error must not leave Importar as an exception, or the test would end here.
    Rodar();
    EXPECT_EQ(Contar(QStringLiteral("1 = 1")), 0);
    // Counts rows that carry this year, so the result is 0 whether the company has no row or one
    // without the year. The next run can then try again.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PARAMETROS_IMPRESSO where FK_EMPRESA = 10 and "
                                   "FERIADO_ULTIMO_ANO_IMPORTADO = %1").arg(FAno))
                  .AsInteger(),
              0);
}
