#include "BoletoWSTeste.h"

namespace {

// Every road that writes to the web-service log, at its most detailed level: a send that
// registers, one refused by the bank, a renewed token, a refused token request, a SOAP
// registration and a transport failure. The fixture then scans the log folder for the
// credentials and every token the fake bank issued.
class LogsSemSegredos : public TBoletoWSTeste {};

TEST_F(LogsSemSegredos, TodosOsCaminhosDoLog)
{
    Fake->Operacao(QStringLiteral("/cobrancas/v2/boletos"), [](const TFakeBanco::TRequisicao &r) {
        TFakeBanco::TResposta lResposta;
        // The bank echoes what it got, credentials included, as some error pages do.
        lResposta.Status = r.Corpo.contains("PED-90") ? 400 : 201;
        lResposta.Corpo = R"({"numero":"00012345670000000089","eco":")" + r.Header(QStringLiteral("Authorization")).toUtf8() +
                          R"("})";
        return lResposta;
    });
    Fake->Operacao(QStringLiteral("/registrarBoleto"), 200,
                   "<SOAP-ENV:Envelope><SOAP-ENV:Body><resposta><codigoRetornoPrograma>0</codigoRetornoPrograma>"
                   "</resposta></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    Boleto->SetKeySoftwareHouse(QStringLiteral("11222333000181"));
    NovoTitulo(89);
    NovoTitulo(90);
    EXPECT_FALSE(Boleto->Enviar());

    QString lToken;
    TDateTime lValidade = 0;
    EXPECT_TRUE(Boleto->GerarTokenAutenticacao(lToken, lValidade));

    auto lSoap = NovoBoleto(cobBancoDoBrasilWS);
    lSoap->CriarTituloNaLista();
    std::swap(Boleto, lSoap);
    NovoTitulo(91);
    Boleto->ListadeBoletos().Delete(0);
    EXPECT_TRUE(Boleto->Enviar());
    std::swap(Boleto, lSoap);

    Boleto->Cedente().CedenteWS().SetClientSecret(kClientSecret + QStringLiteral("x"));
    EXPECT_THROW(Boleto->Enviar(), Exception);
    Boleto->Cedente().CedenteWS().SetClientSecret(kClientSecret);

    EnderecosBoletoWS::Definir(EnderecosBoletoWS::kBBApi, tawsHomologacao,
                               QStringLiteral("https://127.0.0.1:%1").arg(TFakeHttpServer::PortaFechada()));
    EXPECT_THROW(Boleto->Enviar(), Exception);

    const QString lLog = TextoDosLogs();
    for (const char *s : {"Comando Enviar: ", "Header:", "Body Resposta (payload):", "Falha Envio: TBoletoWS",
                          "Envelope Enviar: ", "Validade: "})
        EXPECT_TRUE(lLog.contains(QLatin1String(s))) << s;
    EXPECT_GE(Fake->TokensEmitidos(), 3);
}

}  // namespace
