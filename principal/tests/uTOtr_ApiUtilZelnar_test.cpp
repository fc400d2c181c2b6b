#include <gtest/gtest.h>

#include <QJsonObject>

#include "FakeHttpServer.h"
#include "TPZ_Criptografia.h"
#include "uTOtr_ApiUtilZelnar.h"
#include "uT_InternetStatus.h"
#include "uT_TipoComumChaveOculta.h"

// The vendor's REST client against a fake API on loopback.

namespace {

class ApiUtil : public testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-credenciais-teste-0123456789abcdef");
        qputenv("ZELNAR_CHAVE_API_UTIL_URL", (FServidor.Url() + QStringLiteral("/api/")).toUtf8());
        for (const char *c : {"CALENDARIO", "CONTINGENCIA"})
            qputenv((QByteArray("ZELNAR_CHAVE_API_UTIL_") + c),
                    (QByteArray(c).toLower() + ":"
                     + TPZ_Criptografia::CriptografarAES256(QStringLiteral("s3nha"), GetChaveOcultaCredenciais()).toUtf8()));
        FServidor.Responder(QStringLiteral("/api/v2/sys/login"), [this](const TFakeHttpServer::TRequisicao &r) {
            ++FLogins;
            const QJsonObject o = QJsonDocument::fromJson(r.Corpo).object();
            TFakeHttpServer::TResposta a;
            a.Corpo = QStringLiteral(R"({"access_token":"tok-%1-%2"})")
                          .arg(o.value(QStringLiteral("username")).toString())
                          .arg(FLogins)
                          .toUtf8();
            return a;
        });
        TOtr_ApiUtilZelnar::SetRelogio([this] { return FAgora; });
    }
    void TearDown() override
    {
        TOtr_ApiUtilZelnar::SetRelogio({});
        SetGInternetStatus(true);
        qunsetenv("ZELNAR_CHAVE_API_UTIL_URL");
        qunsetenv("ZELNAR_CHAVE_API_UTIL_CALENDARIO");
        qunsetenv("ZELNAR_CHAVE_API_UTIL_CONTINGENCIA");
    }
    TFakeHttpServer FServidor;
    QDateTime FAgora = QDateTime(QDate(2026, 3, 5), QTime(14, 0));
    int FLogins = 0;
};

} // namespace

TEST_F(ApiUtil, TokenPorControllerRenovadoDepoisDe55Minutos)
{
    FServidor.Responder(QStringLiteral("/api/v1/calendario/feriados*"), 200, R"({"NACIONAIS":[]})");
    FServidor.Responder(QStringLiteral("/api/v1/contingencia/contingenciafiscal*"), 200, R"({"motivo_contingencia":""})");
    TOtr_ApiUtilZelnar a;
    QJsonDocument d;
    ASSERT_TRUE(a.ConsultaFeriados(TApUtlUsr_Calendario, 2026, QStringLiteral("SP"), QStringLiteral("So_Paulo"), d)) << a.Erro().toStdString();
    EXPECT_EQ(FServidor.Ultima().Caminho, QStringLiteral("/api/v1/calendario/feriados?ano=2026&estado=SP&cidade=So_Paulo"));
    EXPECT_EQ(FServidor.Ultima().Header(QStringLiteral("Authorization")), QStringLiteral("bearer tok-calendario-1"));
    EXPECT_EQ(FServidor.Ultima().Header(QStringLiteral("Content-Type")), QStringLiteral("application/json"));
    // The login carried the deciphered password, never an old token.
    const auto lLogin = FServidor.Recebidas().first();
    EXPECT_EQ(QJsonDocument::fromJson(lLogin.Corpo).object().value(QStringLiteral("password")).toString(), QStringLiteral("s3nha"));
    EXPECT_FALSE(lLogin.TemHeader(QStringLiteral("Authorization")));
    FAgora = FAgora.addSecs(54 * 60);
    ASSERT_TRUE(a.ConsultaFeriados(TApUtlUsr_Calendario, 2026, QStringLiteral("SP"), QStringLiteral("X"), d));
    EXPECT_EQ(FLogins, 1);
    // Another controller logs in on its own.
    ASSERT_TRUE(a.ContingenciaFiscal(TApUtlUsr_Contingencia, QStringLiteral("SP"), d));
    EXPECT_EQ(FServidor.Ultima().Header(QStringLiteral("Authorization")), QStringLiteral("bearer tok-contingencia-2"));
    FAgora = FAgora.addSecs(2 * 60);
    ASSERT_TRUE(a.ConsultaFeriados(TApUtlUsr_Calendario, 2026, QStringLiteral("SP"), QStringLiteral("X"), d));
    EXPECT_EQ(FLogins, 3);
    EXPECT_EQ(FServidor.Ultima().Header(QStringLiteral("Authorization")), QStringLiteral("bearer tok-calendario-3"));
}

namespace {
struct CasoErro {
    const char *nome;
    int status;
    const char *corpo;
    const char *erro;
};
const CasoErro kErros[] = {
    {"chave_erro", 400, R"({"erro":"x"})", "x"},
    {"chave_error", 401, R"({"error":"y"})", "y"},
    {"sem_chave", 500, R"({"mensagem":"z"})", "Ocorreu um erro não identificado ao consultar API Util Zelnar!"},
    {"texto_puro", 502, "Bad gateway", "Bad gateway"},
};
class ErroApiUtil : public ApiUtil, public testing::WithParamInterface<CasoErro> {};
} // namespace

TEST_P(ErroApiUtil, ErroExtraidoDaResposta)
{
    FServidor.Responder(QStringLiteral("/api/v1/calendario/feriados*"), GetParam().status, GetParam().corpo,
                        QStringLiteral("text/plain"));
    TOtr_ApiUtilZelnar a;
    QJsonDocument d;
    EXPECT_FALSE(a.ConsultaFeriados(TApUtlUsr_Calendario, 2026, QStringLiteral("SP"), QStringLiteral("X"), d));
    EXPECT_EQ(a.ResponseCode(), GetParam().status);
    EXPECT_EQ(a.Erro(), QString::fromUtf8(GetParam().erro));
    EXPECT_TRUE(d.isNull());
}
INSTANTIATE_TEST_SUITE_P(Respostas, ErroApiUtil, testing::ValuesIn(kErros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ApiUtil, SemInternetNaThreadPrincipalNaoChama)
{
    SetGInternetStatus(false);
    TOtr_ApiUtilZelnar a;
    QJsonDocument d;
    EXPECT_FALSE(a.ConsultaFeriados(TApUtlUsr_Calendario, 2026, QStringLiteral("SP"), QStringLiteral("X"), d));
    EXPECT_EQ(a.ResponseCode(), 0);
    EXPECT_EQ(a.Erro(), QStringLiteral("Não foi possível se conectar com a API UTIL. Sem conexão com a internet!"));
    EXPECT_EQ(FServidor.Quantidade(), 0);
}

TEST_F(ApiUtil, ConsultaOperacaoSoComOsParametrosPresentes)
{
    FServidor.Responder(QStringLiteral("/api/v1/replicacao/consultaoperacao*"), 200, "{}");
    qputenv("ZELNAR_CHAVE_API_UTIL_REPLICACAO", "rep:x");
    TOtr_ApiUtilZelnar a;
    QJsonDocument d;
    ASSERT_TRUE(a.ConsultaOperacao(TApUtlUsr_Replicacao, QStringLiteral(" "), QString(), QStringLiteral("A"), d));
    EXPECT_EQ(FServidor.Ultima().Caminho, QStringLiteral("/api/v1/replicacao/consultaoperacao?tipo=A"));
    ASSERT_TRUE(a.ConsultaOperacao(TApUtlUsr_Replicacao, QString(), QString(), QString(), d));
    EXPECT_EQ(FServidor.Ultima().Caminho, QStringLiteral("/api/v1/replicacao/consultaoperacao"));
    // Values reach the query percent-encoded.
    ASSERT_TRUE(a.ConsultaOperacao(TApUtlUsr_Replicacao, QStringLiteral("a b&c"), QString(), QString(), d));
    EXPECT_EQ(FServidor.Ultima().Caminho, QStringLiteral("/api/v1/replicacao/consultaoperacao?protocolo=a%20b%26c"));
    qunsetenv("ZELNAR_CHAVE_API_UTIL_REPLICACAO");
}
