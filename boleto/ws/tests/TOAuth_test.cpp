/*
 * Tests how an access token is obtained, reused and refused, along with the choice of address by
 * environment and the masking of secrets in log text. The fixture gives a TOAuth its own HTTP
 * client and the shared boleto, and points the homologation address at the fake bank. Tests adjust
 * the settings, call GerarToken, directly or through Falha, and then compare the token, the
 * message or the number of tokens the bank issued. That count is what shows whether a token was
 * reused or requested again.
 */
#include "BoletoWSTeste.h"

#include "TDOZuHTTP.h"
#include "boleto/ws/TOAuth.h"
#include "boleto/ws/UtilBoletoWS.h"

namespace {

// Fixture around a single TOAuth, with the base class supplying the fake bank and the boleto.
class TOAuthTeste : public TBoletoWSTeste {
protected:
    void SetUp() override
    {
        TBoletoWSTeste::SetUp();
        OAuth = std::make_unique<TOAuth>(&HTTP, Boleto.get());
        // Only the homologation address is set, so the token tests depend on the boleto staying in
        // that environment.
        OAuth->URL().SetURLHomologacao(Fake->Url() + QStringLiteral("/oauth/token"));
        OAuth->SetParamsOAuth(QStringLiteral("grant_type=client_credentials&scope=cobrancas"));
    }
    void TearDown() override
    {
        // TOAuth was given a plain pointer to the boleto, so it is destroyed before the base class
        // clears its own state.
        OAuth.reset();
        TBoletoWSTeste::TearDown();
    }
    // Returns the message of a failed GerarToken. The marker "sem exceção" means only that nothing
    // was thrown; the boolean result is dropped, so a false return gives the marker too.
    QString Falha()
    {
        try {
            OAuth->GerarToken();
        } catch (const EDOZuBoletoWSException &E) {
            return E.Message();
        }
        return QStringLiteral("sem exceção");
    }

    // Declared before OAuth, which holds its address: members are destroyed in reverse order, so
    // the client outlives its user.
    TDOZuHTTP HTTP;
    std::unique_ptr<TOAuth> OAuth;
};

// The address is picked by the current environment each time GetURL is called, and a missing one
// is an error instead of a fallback.
TEST_F(TOAuthTeste, EnderecoPorAmbiente)
{
    TDOZuWebService &ws = Boleto->Configuracoes().WebService();
    TDOZuBoletoWebServiceURL u(&ws);
    u.SetURLProducao(QStringLiteral("https://prod"));
    u.SetURLHomologacao(QStringLiteral(" https://hm "));
    u.SetPathURI(QStringLiteral("/boletos?x=1"));
    ws.SetAmbiente(tawsSandBox);
    try {
        u.GetURL();
        FAIL() << "sandbox sem endereço";
    } catch (const EDOZuBoletoWSException &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("A URL SandBox não foi definida para o metodo"));
    }
    // The same object follows the change of environment without being set up again.
    ws.SetAmbiente(tawsHomologacao);
    EXPECT_EQ(u.GetURL(), QStringLiteral(" https://hm /boletos?x=1"));  // blanks kept, no separator added
    ws.SetAmbiente(tawsProducao);
    EXPECT_EQ(u.GetURL(), QStringLiteral("https://prod/boletos?x=1"));
}

// The scope is encoded for a query string but left as written when it goes in the payload.
TEST_F(TOAuthTeste, ScopeCodificadoForaDoPayload)
{
    struct Caso {
        const char *Scope;
        bool Payload;
        const char *Esperado;
    };
    // A text already encoded stays "a%20b"; encoding it twice would give "a%2520b".
    const Caso kCasos[] = {
        {"a b", false, "a%20b"},
        {"a%20b", false, "a%20b"},
        {"a b", true, "a b"},
        {"cob:ler", false, "cob%3Aler"},
    };
    for (const Caso &c : kCasos) {
        OAuth->SetScope(QString::fromUtf8(c.Scope));
        // The mode is set after the scope and still decides the result, so the encoding takes
        // place when Scope is read, not when it is set.
        OAuth->SetPayload(c.Payload);
        EXPECT_EQ(OAuth->Scope(), QString::fromUtf8(c.Esperado)) << c.Scope;
    }
    // An empty scope can be set; the error comes on reading it.
    OAuth->SetScope(QString());
    EXPECT_THROW(OAuth->Scope(), EDOZuBoletoWSOAuthException);
}

TEST_F(TOAuthTeste, TokenReusadoEnquantoValido)
{
    EXPECT_TRUE(OAuth->GerarToken());
    const QString lPrimeiro = OAuth->Token();
    EXPECT_FALSE(lPrimeiro.isEmpty());
    // Dates count in days, so an hour is 1/24, and the tolerance of 1/24/60 is one minute.
    EXPECT_NEAR(OAuth->Expire() - Now(), 1.0 / 24, 1.0 / 24 / 60);
    EXPECT_TRUE(OAuth->GerarToken());
    EXPECT_EQ(OAuth->Token(), lPrimeiro);
    // Two calls but one token issued: the second was answered from the stored one.
    EXPECT_EQ(Fake->TokensEmitidos(), 1);
    // This call only asks for a renewal; the request itself is made by the next GerarToken.
    OAuth->ForceNewToken();
    EXPECT_TRUE(OAuth->GerarToken());
    EXPECT_EQ(Fake->TokensEmitidos(), 2);
    EXPECT_NE(OAuth->Token(), lPrimeiro);
}

TEST_F(TOAuthTeste, CredenciaisBasicSemSegredoQuandoNaoExigido)
{
    // The fake gets a second route that expects an empty secret.
    Fake->Token(QStringLiteral("/oauth/publico"), kClientID, QString());
    OAuth->URL().SetURLHomologacao(Fake->Url() + QStringLiteral("/oauth/publico"));
    OAuth->SetExigirClientSecret(false);
    EXPECT_TRUE(OAuth->GerarToken());
    // The colon after the client ID stays even with no secret, because Basic credentials are the
    // pair "id:secret" in Base64.
    EXPECT_EQ(Fake->Recebidas().last().Header(QStringLiteral("Authorization")),
              QStringLiteral("Basic ") + QString::fromLatin1((kClientID + u':').toLatin1().toBase64()));
}

// None of these replies may leave a token behind, even where the body carries one that looks
// usable.
TEST_F(TOAuthTeste, RespostasQueNaoAutenticam)
{
    struct Caso {
        const char *Nome;
        int Status;
        QByteArray Corpo;
        const char *Mensagem;
    };
    // Status 206 fails despite a complete token. A body that is not JSON is quoted whole in the
    // message. The validity must be in range whether it comes as a number or as text: 9999999999
    // seconds is about 317 years, which fits in 64 bits but is still refused.
    const Caso kCasos[] = {
        {"status_206", 206, R"({"access_token":"abc123456","expires_in":3600})",
         "Falha na Autenticação: HTTP_Code=206 Erro="},
        {"sucesso_sem_token", 200, R"({"token_type":"Bearer"})",
         "Falha na Autenticação: HTTP_Code=200 Erro=Resposta sem access_token"},
        {"nao_json", 200, "<html>erro</html>", "Falha na Autenticação: HTTP_Code=200 Erro=<html>erro</html>"},
        {"erro_title", 400, R"({"error_title":"Escopo inválido"})",
         "Falha na Autenticação: HTTP_Code=400 Erro=Escopo inválido"},
        {"validade_negativa", 200, R"({"access_token":"abc123456","expires_in":-5})",
         "Falha na Autenticação: HTTP_Code=200 Erro=Resposta do banco com valor fora da faixa em \"expires_in\": -5"},
        {"validade_alem_dos_64_bits", 200, R"({"access_token":"abc123456","expires_in":1e300})",
         "Falha na Autenticação: HTTP_Code=200 Erro=Resposta do banco com valor fora da faixa em \"expires_in\": 1e+300"},
        {"validade_de_seculos_em_texto", 200, R"({"access_token":"abc123456","expires_in":"9999999999"})",
         "Falha na Autenticação: HTTP_Code=200 Erro=Resposta do banco com valor fora da faixa em \"expires_in\": "
         "9999999999"},
    };
    for (const Caso &c : kCasos) {
        TFakeBanco::TResposta r;
        r.Status = c.Status;
        r.Corpo = c.Corpo;
        Fake->RespostaTokenFixa(r);
        EXPECT_EQ(Falha(), QString::fromUtf8(c.Mensagem)) << c.Nome;
        // An empty token is also what makes the next case ask the bank again instead of reusing
        // something.
        EXPECT_TRUE(OAuth->Token().isEmpty()) << c.Nome;
    }
}

// A wrong secret is answered by the bank with 401, while a missing credential has a message of its
// own.
TEST_F(TOAuthTeste, CredenciaisRecusadasEAusentes)
{
    OAuth->SetClientSecret(QStringLiteral("outro-segredo"));
    EXPECT_EQ(Falha(), QStringLiteral("Falha na Autenticação: HTTP_Code=401 Erro=Credenciais inválidas"));
    OAuth->SetClientSecret(QString());
    EXPECT_EQ(Falha(), QStringLiteral("Client_Secret não Informado"));
    // The secret is still empty at this point, yet the message names the client ID, so the ID is
    // checked first.
    OAuth->SetClientID(QString());
    EXPECT_EQ(Falha(), QStringLiteral("Client_ID não Informado"));
}

// The host application can supply the token itself through events. The handlers refer to local
// variables, so they are valid only while this test runs.
TEST_F(TOAuthTeste, EventosDoHospedeiro)
{
    int lPedidos = 0;
    // The handler counts the call and leaves both arguments untouched, which stands for a host
    // with no token to give.
    Boleto->OnPrecisaAutenticar = [&](QString &, TDateTime &) { ++lPedidos; };
    EXPECT_FALSE(OAuth->GerarToken());  // the handler gave nothing: nothing is sent
    EXPECT_EQ(lPedidos, 1);
    EXPECT_EQ(Fake->TokensEmitidos(), 0);
    OAuth->ForceNewToken();
    EXPECT_TRUE(OAuth->GerarToken());  // a forced renewal passes the handler by
    EXPECT_EQ(lPedidos, 1);
    EXPECT_EQ(Fake->TokensEmitidos(), 1);

    QString lDepois;
    // The host's token replaces the one still held from the forced renewal, even though that one
    // has not expired.
    Boleto->OnAntesAutenticar = [](QString &AToken, TDateTime &AValidade) {
        AToken = QStringLiteral("guardado-do-host");
        AValidade = Now() + 1;
    };
    Boleto->OnDepoisAutenticar = [&](const QString &AToken, TDateTime) { lDepois = AToken; };
    EXPECT_TRUE(OAuth->GerarToken());
    EXPECT_EQ(OAuth->Token(), QStringLiteral("guardado-do-host"));
    // The closing event is raised with the host's token as well, although no request was made.
    EXPECT_EQ(lDepois, QStringLiteral("guardado-do-host"));
    EXPECT_EQ(Fake->TokensEmitidos(), 1);
}

// A secret among the parameters moves them to the request body, because an address may end up in
// logs.
TEST_F(TOAuthTeste, ParametrosSecretosNuncaNoEndereco)
{
    Fake->Token(QStringLiteral("/oauth/form"), kClientID, kClientSecret);
    OAuth->URL().SetURLHomologacao(Fake->Url() + QStringLiteral("/oauth/form"));
    // With no authorization header the credentials travel as form fields instead.
    OAuth->SetAuthorizationType(atNoAuth);
    OAuth->SetParamsOAuth(QStringLiteral("grant_type=client_credentials&client_id=") + kClientID +
                          QStringLiteral("&client_secret=") + kClientSecret);
    EXPECT_TRUE(OAuth->GerarToken());
    const TFakeBanco::TRequisicao r = Fake->Recebidas().last();
    EXPECT_FALSE(r.Caminho.contains(kClientSecret));
    EXPECT_TRUE(QString::fromUtf8(r.Corpo).contains(QStringLiteral("client_secret=") + kClientSecret));
    EXPECT_FALSE(r.TemHeader(QStringLiteral("Authorization")));

    // Parameters without a secret keep to the query string.
    OAuth->SetAuthorizationType(atBearer);
    OAuth->SetScope(QStringLiteral("a b"));
    OAuth->SetParamsOAuth(QStringLiteral("grant_type=client_credentials&scope=") + OAuth->Scope());
    // Without it the token from the first half would be reused, and the last request received
    // would still be the old one.
    OAuth->ForceNewToken();
    EXPECT_TRUE(OAuth->GerarToken());
    EXPECT_TRUE(Fake->Recebidas().last().Caminho.endsWith(QStringLiteral("?grant_type=client_credentials&scope=a%20b")));
}

// LT_all is refused by name before any connection is opened, as the zero request count shows.
TEST_F(TOAuthTeste, TLSSemVerificacaoRecusado)
{
    Boleto->Configuracoes().WebService().SetSSLType(LT_all);
    EXPECT_TRUE(Falha().contains(QStringLiteral("LT_all")));
    EXPECT_EQ(Fake->Http().Quantidade(), 0);
}

TEST_F(TOAuthTeste, ServidorNaoConfiavelRecusado)
{
    // The client now trusts an unrelated authority, so the fake bank's certificate cannot be
    // verified.
    TTestCertificates lOutra(QStringLiteral("Outra CA"));
    Boleto->Configuracoes().WebService().SetArquivoCAs(lOutra.CAArquivo());
    // Only the prefix is compared, as the rest describes the connection error.
    EXPECT_TRUE(Falha().startsWith(QStringLiteral("Falha na Autenticação: ")));
    EXPECT_EQ(Fake->TokensEmitidos(), 0);
}

// Masking works in two ways: some values are found by the name before them, others because the
// caller lists them.
TEST(MascaraBoletoWS, SegredosConhecidosEPadroes)
{
    // "valor-secreto-1" follows no telling name, so only the list passed in can catch it.
    const QString t = UtilBoletoWS::Mascarar(
        QStringLiteral("URL: [POST] https://h/boletos?gw-dev-app-key=abc987654\r\nAuthorization: Bearer tok123456\r\n"
                       "grant_type=x&assertion=eyJhbGciOi.e30.sig&scope=s valor-secreto-1"),
        {QStringLiteral("valor-secreto-1")});
    for (const char *s : {"abc987654", "tok123456", "eyJhbGciOi", "valor-secreto-1"})
        EXPECT_FALSE(t.contains(QLatin1String(s))) << s;
    // Ordinary text must survive, or the log would be of no use.
    EXPECT_TRUE(t.contains(QStringLiteral("scope=s")));
}

}  // namespace
