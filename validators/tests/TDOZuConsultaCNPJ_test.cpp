/*
 * Runs the CNPJ lookup against a local fake HTTPS server that serves stored provider answers. A
 * test registers a response for a path, picks a provider and calls Consulta, then inspects the
 * request the server received and the fields the component filled. The cases cover URL and header
 * building, mapping of each provider's layout, error messages, transport failures and which data
 * survives a failure or a Clear. The last two tests use the provider classes directly, without the
 * server.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "DateUtils.h"
#include "FakeHttpServer.h"
#include "TDOZuConsultaCNPJ.h"
#include "TestCertificates.h"

namespace {

// A valid number, since Consulta rejects wrong check digits before sending anything: the first
// twelve digits sum 102, giving 8, and with that 8 appended they sum 120, giving 1.
const QString kCNPJ = QStringLiteral("11.222.333/0001-81");
// The same number without punctuation, the form the request paths must carry.
const QString kCNPJNaURL = QStringLiteral("11222333000181");

// Uses EXPECT because ASSERT cannot appear in a function that returns a value. If the file does
// not open, the failure is recorded and an empty body comes back, so the caller goes on and
// usually fails too.
QByteArray Amostra(const QString &pNome)
{
    QFile f(QStringLiteral(ZELNAR_TEST_DATA "/cnpj/") + pNome);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pNome.toStdString();
    return f.readAll();
}

// Every provider pointed at one fake HTTPS server; CNPJ.ws's two hosts told apart by a prefix.
class ConsultaCNPJ : public testing::Test {
protected:
    // The server member is declared first and is therefore already constructed when the body asks
    // for its address.
    ConsultaCNPJ() : FServidor(TTestCertificates::Padrao())
    {
        TDOZuConsultaCNPJURLs urls;
        // These three can share one address because their paths differ: /v1/cnpj/, /api/cnpj/v1/
        // and the bare root.
        urls.ReceitaWS = urls.BrasilAPI = urls.MinhaReceita = FServidor.Url();
        urls.CNPJWSComercial = FServidor.Url() + "/comercial";
        urls.CNPJWSPublica = FServidor.Url() + "/publica";
        FConsulta.SetURLs(urls);
        // The client gets the CA file of the same test certificates the server was built with, so
        // the HTTPS connection can be verified.
        FConsulta.SetCAArquivo(TTestCertificates::Padrao().CAArquivo());
        FConsulta.Config().SetConnectionTimeout(3000);
        FConsulta.Config().SetResponseTimeout(5000);
    }

    // Returns the text of the provider exception raised by a lookup. Any other exception type
    // escapes and fails the test; no exception at all records a failure and returns an empty
    // string, so comparisons in the caller fail as well.
    QString MensagemDe(TDOZuCNPJProvedorWS pProvedor, const QString &pCNPJ = kCNPJ)
    {
        FConsulta.SetProvedor(pProvedor);
        try {
            FConsulta.Consulta(pCNPJ);
        } catch (const EDOZuConsultaCNPJWSException &e) {
            return e.Message();
        }
        ADD_FAILURE() << "no EDOZuConsultaCNPJWSException";
        return {};
    }

    // Declared before FConsulta, so it is destroyed after it and outlives the client that talks to
    // it.
    TFakeHttpServer FServidor;
    TDOZuConsultaCNPJ FConsulta;
};

} // namespace

TEST_F(ConsultaCNPJ, ReceitaWSSemTokenMapeiaTudo)
{
    FServidor.Responder("/v1/cnpj/" + kCNPJNaURL, 200, Amostra("receitaws-ativa.json"));
    FConsulta.SetProvedor(cwsReceitaWS);
    // ASSERT rather than EXPECT, because the fields checked below mean nothing if the lookup
    // failed.
    ASSERT_TRUE(FConsulta.Consulta(kCNPJ));

    const auto req = FServidor.Ultima();
    EXPECT_EQ(req.Caminho, "/v1/cnpj/" + kCNPJNaURL);  // no /days/ without a token
    EXPECT_FALSE(req.TemHeader("Authorization"));
    EXPECT_EQ(req.Header("Accept"), "application/json");

    EXPECT_EQ(FConsulta.RazaoSocial(), "EMPRESA DE TESTE LTDA");
    EXPECT_EQ(FConsulta.Fantasia(), "TESTE & CIA");
    // The component gives the number back punctuated although the request carried digits only.
    EXPECT_EQ(FConsulta.CNPJ(), kCNPJ);
    EXPECT_EQ(FConsulta.Abertura(), EncodeDate(2005, 9, 8));  // dd/mm/yyyy under pt-BR
    EXPECT_EQ(FConsulta.CNAE1(), "62.01-5-01 Desenvolvimento de programas de computador sob encomenda");
    ASSERT_EQ(FConsulta.CNAE2().Count(), 2);
    EXPECT_EQ(FConsulta.CNAE2()[1], "85.99-6-03 Treinamento em informática");
    EXPECT_EQ(FConsulta.CEP(), "01001000");
    EXPECT_EQ(FConsulta.Bairro(), "SÉ");
    EXPECT_EQ(FConsulta.Cidade(), "SÃO PAULO");
    EXPECT_EQ(FConsulta.IBGE_Municipio(), "");  // ReceitaWS has no IBGE code
    EXPECT_DOUBLE_EQ(FConsulta.CapitalSocial(), 50000.0);
    EXPECT_TRUE(FConsulta.Simples());
    EXPECT_EQ(FConsulta.DataOpcaoSimples(), EncodeDate(2007, 1, 1));
    // A date the provider leaves out reads as 0.
    EXPECT_EQ(FConsulta.DataExclusaoSimples(), 0);
    EXPECT_FALSE(FConsulta.Mei());
    // The size is asserted before indexing, so a short list stops the test instead of reading past
    // its end.
    ASSERT_EQ(FConsulta.QSA().size(), 2);
    EXPECT_EQ(FConsulta.QSA()[1].Nome, "JOÃO PEREIRA");
    EXPECT_EQ(FConsulta.QSA()[1].Qualificacao, "22-Sócio");
    EXPECT_EQ(FConsulta.QSA()[1].Codigo, "");
    EXPECT_EQ(FConsulta.HTTPResultCode(), 200);
    EXPECT_EQ(FConsulta.HTTPResponse(), QString::fromUtf8(Amostra("receitaws-ativa.json")));
}

// With a token the path gains /days/ and the maximum age of the data, 999 until SetDefasagemMaximo
// changes it, and the token travels as a Bearer header.
TEST_F(ConsultaCNPJ, ReceitaWSComTokenPedeDefasagemEAutoriza)
{
    FServidor.Responder("/v1/cnpj/" + kCNPJNaURL + "/days/999", 200, Amostra("receitaws-ativa.json"));
    FConsulta.SetProvedor(cwsReceitaWS);
    FConsulta.SetUsuario("tok-receita");
    EXPECT_TRUE(FConsulta.Consulta(kCNPJ));
    EXPECT_EQ(FServidor.Ultima().Header("Authorization"), "Bearer tok-receita");
    // Changes the limit on the same object; the lookup succeeds only if the new path ends in
    // /days/30, the one registered next.
    FConsulta.SetDefasagemMaximo(30);
    FServidor.Responder("/v1/cnpj/" + kCNPJNaURL + "/days/30", 200, Amostra("receitaws-ativa.json"));
    EXPECT_TRUE(FConsulta.Consulta(kCNPJ));
}

TEST_F(ConsultaCNPJ, BrasilAPIMapeiaCodigosEDatas)
{
    FServidor.Responder("/api/cnpj/v1/" + kCNPJNaURL, 200, Amostra("brasilapi-ativa.json"));
    FConsulta.SetProvedor(cwsBrasilAPI);
    // This provider takes no token, so a configured user must not leak into the request headers.
    FConsulta.SetUsuario("nao-enviado");
    ASSERT_TRUE(FConsulta.Consulta(kCNPJ));
    EXPECT_FALSE(FServidor.Ultima().TemHeader("Authorization"));
    EXPECT_EQ(FConsulta.CEP(), "01001000");  // the number 1001000 with eight digits
    EXPECT_EQ(FConsulta.IBGE_Municipio(), "3550308");
    // The state code equals the first two digits of the municipality code 3550308.
    EXPECT_EQ(FConsulta.IBGE_UF(), "35");
    EXPECT_EQ(FConsulta.NaturezaJuridica(), "2062");
    EXPECT_EQ(FConsulta.CNAE1(), "6201501 Desenvolvimento de programas de computador sob encomenda");
    EXPECT_EQ(FConsulta.CNAE2()[0], "6202300 Desenvolvimento e licenciamento de programas customizáveis");
    EXPECT_EQ(FConsulta.Endereco(), "RUA DAS FLORES");
    EXPECT_EQ(FConsulta.Abertura(), EncodeDate(2005, 9, 8));
    EXPECT_EQ(FConsulta.DataOpcaoSimples(), EncodeDate(2007, 7, 1));
    EXPECT_EQ(FConsulta.DataSituacaoEspecial(), 0);
    EXPECT_DOUBLE_EQ(FConsulta.CapitalSocial(), 1000.5);
    EXPECT_EQ(FConsulta.Telefone(), "1133334444");
    EXPECT_EQ(FConsulta.EndEletronico(), "");
    ASSERT_EQ(FConsulta.QSA().size(), 1);
    EXPECT_EQ(FConsulta.QSA()[0].Codigo, "2");
    EXPECT_EQ(FConsulta.QSA()[0].QualificacaoRepresentante, "Não informada");
}

// Numbers out of any integer's range read as 0, never through an undefined conversion.
TEST_F(ConsultaCNPJ, NumerosForaDeFaixaLidosComoZero)
{
    // Starts from the good sample and overwrites only the numeric members, so the intact company
    // name at the end shows that one bad number does not spoil the rest of the mapping.
    QJsonObject e = QJsonDocument::fromJson(Amostra("brasilapi-ativa.json")).object();
    e["cep"] = 1e300;
    e["codigo_municipio_ibge"] = -1e300;
    // A signed 64-bit integer ends near 9.22e18, so 1e19 is out of range and the 9.3e18 below only
    // just exceeds it, which tests the limit closely.
    e["cnae_fiscal"] = 1e19;
    e["codigo_natureza_juridica"] = 9.3e18;
    e["numero"] = 1e300;
    e["capital_social"] = 1e300;
    FServidor.Responder("/api/cnpj/v1/" + kCNPJNaURL, 200, QJsonDocument(e).toJson());
    FConsulta.SetProvedor(cwsBrasilAPI);
    ASSERT_TRUE(FConsulta.Consulta(kCNPJ));
    // The zero still goes through the padding to eight digits that a postal code gets.
    EXPECT_EQ(FConsulta.CEP(), "00000000");
    EXPECT_EQ(FConsulta.IBGE_Municipio(), "0");
    EXPECT_EQ(FConsulta.CNAE1(), "0 Desenvolvimento de programas de computador sob encomenda");
    EXPECT_EQ(FConsulta.NaturezaJuridica(), "0");
    // The house number is kept as text rather than forced into an integer, so the huge value
    // survives in exponent notation.
    EXPECT_EQ(FConsulta.Numero(), "1e+300");
    EXPECT_DOUBLE_EQ(FConsulta.CapitalSocial(), 1e300);
    EXPECT_EQ(FConsulta.RazaoSocial(), "EMPRESA DE TESTE LTDA");
}

// Reuses the BrasilAPI sample, because both providers must go through the same mapping; only the
// path differs, with the number directly after the host.
TEST_F(ConsultaCNPJ, MinhaReceitaUsaOMesmoLayoutNaRaiz)
{
    FServidor.Responder("/" + kCNPJNaURL, 200, Amostra("brasilapi-ativa.json"));
    FConsulta.SetProvedor(cwsMinhaReceita);
    ASSERT_TRUE(FConsulta.Consulta(kCNPJ));
    EXPECT_EQ(FConsulta.RazaoSocial(), "EMPRESA DE TESTE LTDA");
    EXPECT_EQ(FServidor.Ultima().Caminho, "/" + kCNPJNaURL);
}

// Without a token the lookup goes to the public host and sends no token header; once a user is
// set, it goes to the commercial host with x_api_token. The two prefixes set in the constructor
// make that choice visible in the path.
TEST_F(ConsultaCNPJ, CNPJwsMapeiaEstabelecimento)
{
    FServidor.Responder("/publica/cnpj/" + kCNPJNaURL, 200, Amostra("cnpjws-ativa.json"));
    FConsulta.SetProvedor(cwsCNPJWS);
    ASSERT_TRUE(FConsulta.Consulta(kCNPJ));
    EXPECT_FALSE(FServidor.Ultima().TemHeader("x_api_token"));
    EXPECT_DOUBLE_EQ(FConsulta.CapitalSocial(), 1000.5);  // "1000.50" under a comma locale
    // Joined from the street type "Rua" and the street name "DAS FLORES", which arrive as separate
    // members.
    EXPECT_EQ(FConsulta.Endereco(), "Rua DAS FLORES");
    EXPECT_EQ(FConsulta.InscricaoEstadual(), "444444444444");  // last active one of the company's state
    EXPECT_EQ(FConsulta.Porte(), "Micro Empresa");
    EXPECT_EQ(FConsulta.Cidade(), "São Paulo");
    EXPECT_EQ(FConsulta.UF(), "SP");
    EXPECT_EQ(FConsulta.IBGE_UF(), "35");
    EXPECT_EQ(FConsulta.Telefone(), "1133334444");
    EXPECT_EQ(FConsulta.MotivoSituacaoCad(), "63 Omissão de declarações");
    EXPECT_EQ(FConsulta.CNAE1(), "6201501 Desenvolvimento de programas de computador sob encomenda");
    EXPECT_TRUE(FConsulta.Simples());
    EXPECT_FALSE(FConsulta.Mei());
    EXPECT_EQ(FConsulta.DataOpcaoSimples(), EncodeDate(2007, 7, 1));
    ASSERT_EQ(FConsulta.QSA().size(), 1);
    EXPECT_EQ(FConsulta.QSA()[0].Codigo, "49");
    EXPECT_EQ(FConsulta.QSA()[0].CodigoRepresentante, "0");

    FServidor.Responder("/comercial/cnpj/" + kCNPJNaURL, 200, Amostra("cnpjws-ativa.json"));
    FConsulta.SetUsuario("tok-cnpjws");
    ASSERT_TRUE(FConsulta.Consulta(kCNPJ));
    EXPECT_EQ(FServidor.Ultima().Caminho, "/comercial/cnpj/" + kCNPJNaURL);
    EXPECT_EQ(FServidor.Ultima().Header("x_api_token"), "tok-cnpjws");
}

TEST_F(ConsultaCNPJ, EnderecoJaComOTipoNaoRepete)
{
    QByteArray corpo = Amostra("cnpjws-ativa.json");
    // The replacement must match the sample byte for byte, spaces included. If it stopped
    // matching, the address would stay "Rua DAS FLORES" and the last check would fail. The type is
    // recognised whatever its case, since "Rua" is not put before "RUA DAS FLORES".
    corpo.replace("\"logradouro\": \"DAS FLORES\"", "\"logradouro\": \"RUA DAS FLORES\"");
    FServidor.Responder("/publica/cnpj/" + kCNPJNaURL, 200, corpo);
    FConsulta.SetProvedor(cwsCNPJWS);
    ASSERT_TRUE(FConsulta.Consulta(kCNPJ));
    EXPECT_EQ(FConsulta.Endereco(), "RUA DAS FLORES");
}

// One failing answer: the provider asked, the path and status the server replies with, the body,
// and the message the exception must carry.
struct CasoErro {
    const char *nome;
    TDOZuCNPJProvedorWS provedor;
    const char *caminho;
    int status;
    const char *corpo;
    const char *mensagem;  // exact, or a prefix when it ends in '*'
};

// Messages are compared exactly, so the trailing space after a reason phrase such as "Too Many
// Requests " belongs to the expected text. ReceitaWS errors can arrive with status 200 and their
// message is trimmed. For CNPJ.ws the status and details of the body come first and the HTTP
// status follows with no separator, which is why "429 - aguarde" runs straight into "Código:200 -
// OK".
const CasoErro kCasosErro[] = {
    {"receitaws_status_sem_mensagem", cwsReceitaWS, "/v1/cnpj/11222333000181", 200, R"({"status":"ERROR"})",
     "Erro:200 - Status [ERROR]"},
    {"receitaws_com_mensagem", cwsReceitaWS, "/v1/cnpj/11222333000181", 200,
     R"({"status":"ERROR","message":"  CNPJ rejeitado pela Receita  "})", "Erro:200 - CNPJ rejeitado pela Receita"},
    {"receitaws_429_sem_corpo", cwsReceitaWS, "/v1/cnpj/11222333000181", 429, "", "Erro:429 - Too Many Requests "},
    {"brasilapi_404_com_mensagem", cwsBrasilAPI, "/api/cnpj/v1/11222333000181", 404,
     R"({"message":"CNPJ 11222333000181 não encontrado.","type":"service_error"})",
     "Erro:404 - CNPJ 11222333000181 não encontrado."},
    {"brasilapi_500_sem_mensagem", cwsBrasilAPI, "/api/cnpj/v1/11222333000181", 500, R"({"erro":1})",
     "Erro:500 - Internal Server Error "},
    {"minhareceita_404", cwsMinhaReceita, "/11222333000181", 404, R"({"message":"CNPJ não encontrado"})",
     "Erro:404 - CNPJ não encontrado"},
    {"cnpjws_404", cwsCNPJWS, "/publica/cnpj/11222333000181", 404,
     R"({"status":404,"titulo":"Não Encontrado","detalhes":"CNPJ não encontrado na base"})",
     "Erro: 404 - CNPJ não encontrado na baseCódigo:404 - Not Found "},
    {"cnpjws_200_com_titulo", cwsCNPJWS, "/publica/cnpj/11222333000181", 200,
     R"({"status":"429","titulo":"Muitas requisições","detalhes":"aguarde"})", "Erro: 429 - aguardeCódigo:200 - OK"},
    {"brasilapi_corpo_html", cwsBrasilAPI, "/api/cnpj/v1/11222333000181", 200, "<html>manutenção</html>",
     "Resposta do serviço não é um JSON válido*"},
    {"cnpjws_corpo_vazio", cwsCNPJWS, "/publica/cnpj/11222333000181", 200, "",
     "Resposta do serviço não é um JSON válido*"},
};

// Combines the server and client set up by ConsultaCNPJ with a table parameter; WithParamInterface
// adds only the parameter, since the base already is a test class.
class ConsultaCNPJErros : public ConsultaCNPJ, public testing::WithParamInterface<CasoErro> {};

TEST_P(ConsultaCNPJErros, LevantaAMensagemDoProvedor)
{
    const CasoErro &c = GetParam();
    FServidor.Responder(c.caminho, c.status, c.corpo);
    const QString mensagem = MensagemDe(c.provedor);
    const QString esperada = QString::fromUtf8(c.mensagem);
    // A final asterisk marks a prefix comparison, and chopped(1) removes it first. Only the
    // invalid JSON cases use it, where further text may follow.
    if (esperada.endsWith(u'*'))
        EXPECT_TRUE(mensagem.startsWith(esperada.chopped(1))) << mensagem.toStdString();
    else
        EXPECT_EQ(mensagem, esperada);
    // An error answer must not trigger a second request.
    EXPECT_EQ(FServidor.Quantidade(), 1);
}

INSTANTIATE_TEST_SUITE_P(Provedores, ConsultaCNPJErros, testing::ValuesIn(kCasosErro),
                         [](const auto &info) { return std::string(info.param.nome); });

// "No data" is a false return and not an exception. Status 204 has no body to parse, yet its code
// is still recorded.
TEST_F(ConsultaCNPJ, SemConteudoDevolveFalsoSemErro)
{
    FServidor.Responder("/api/cnpj/v1/" + kCNPJNaURL, 204, "");
    FConsulta.SetProvedor(cwsBrasilAPI);
    EXPECT_FALSE(FConsulta.Consulta(kCNPJ));
    EXPECT_EQ(FConsulta.HTTPResultCode(), 204);

    // CNPJ.ws with a status member but no title: no data, no error.
    FServidor.Responder("/publica/cnpj/" + kCNPJNaURL, 200, R"({"status":"processando"})");
    FConsulta.SetProvedor(cwsCNPJWS);
    EXPECT_FALSE(FConsulta.Consulta(kCNPJ));
}

// A failed lookup must not mix old and new data: after the 500 the company name and even the
// result code 200 still belong to the earlier success.
TEST_F(ConsultaCNPJ, FalhaMantemOsDadosDaConsultaAnterior)
{
    FServidor.Responder("/api/cnpj/v1/" + kCNPJNaURL, 200, Amostra("brasilapi-ativa.json"));
    FConsulta.SetProvedor(cwsBrasilAPI);
    ASSERT_TRUE(FConsulta.Consulta(kCNPJ));
    FServidor.Responder("/api/cnpj/v1/" + kCNPJNaURL, 500, "{}");
    EXPECT_THROW(FConsulta.Consulta(kCNPJ), EDOZuConsultaCNPJWSException);
    EXPECT_EQ(FConsulta.RazaoSocial(), "EMPRESA DE TESTE LTDA");
    EXPECT_EQ(FConsulta.HTTPResultCode(), 200);
}

// Three transport situations share one client, in order. The compressed answer has to come before
// the timeout is lowered, because that setting stays on the client afterwards.
TEST_F(ConsultaCNPJ, RespostaComprimidaETempoEsgotadoEPortaFechada)
{
    TFakeHttpServer::TResposta gzip;
    gzip.Corpo = Amostra("brasilapi-ativa.json");
    // The server compresses the body, so a correctly mapped city shows that it was decompressed
    // before parsing.
    gzip.Gzip = true;
    FServidor.Responder("/api/cnpj/v1/" + kCNPJNaURL, gzip);
    FConsulta.SetProvedor(cwsBrasilAPI);
    ASSERT_TRUE(FConsulta.Consulta(kCNPJ));
    EXPECT_EQ(FConsulta.Cidade(), "SAO PAULO");

    TFakeHttpServer::TResposta lenta;
    // Ten times the 300 response timeout set below, which leaves no doubt about which limit is
    // reached first.
    lenta.AtrasoMs = 3000;
    FServidor.Responder("/api/cnpj/v1/" + kCNPJNaURL, lenta);
    FConsulta.Config().SetResponseTimeout(300);
    EXPECT_TRUE(MensagemDe(cwsBrasilAPI).startsWith("Tempo de espera esgotado"));

    // Works on the current addresses and changes only BrasilAPI, pointing it at a port with no
    // listener so that the connection itself fails rather than the answer.
    TDOZuConsultaCNPJURLs urls = FConsulta.URLs();
    urls.BrasilAPI = QStringLiteral("https://127.0.0.1:%1").arg(TFakeHttpServer::PortaFechada());
    FConsulta.SetURLs(urls);
    EXPECT_TRUE(MensagemDe(cwsBrasilAPI).startsWith("Não foi possível conectar ao servidor 127.0.0.1"));
}

// Neither case may reach the network, which the request count of 0 confirms at the end: a wrong
// number raises an exception, while having no provider selected simply returns false.
TEST_F(ConsultaCNPJ, CNPJInvalidoOuSemProvedorNaoConsulta)
{
    FConsulta.SetProvedor(cwsBrasilAPI);
    try {
        // The valid number ends in 81, so only the last check digit is wrong here.
        FConsulta.Consulta("11.222.333/0001-82");
        FAIL() << "invalid CNPJ accepted";
    } catch (const EDOZuConsultaCNPJException &e) {
        EXPECT_FALSE(e.Message().isEmpty());
    }
    FConsulta.SetProvedor(cwsNenhum);
    EXPECT_FALSE(FConsulta.Consulta(kCNPJ));
    EXPECT_EQ(FServidor.Quantidade(), 0);
}

// Letters must survive the removal of punctuation. The number is valid: 12ABC34501DE sums 459,
// remainder 8, digit 3, and with that 3 appended it sums 424, remainder 6, digit 5. An empty 204
// is enough because only the path is examined.
TEST_F(ConsultaCNPJ, CNPJAlfanumericoMantemAsLetrasNaURL)
{
    FServidor.Responder("/api/cnpj/v1/12ABC34501DE35", 204, "");
    FConsulta.SetProvedor(cwsBrasilAPI);
    EXPECT_FALSE(FConsulta.Consulta("12.ABC.345/01DE-35"));
    EXPECT_EQ(FServidor.Ultima().Caminho, "/api/cnpj/v1/12ABC34501DE35");
}

// Clear empties the company, address and activity fields and resets the opening date, but leaves
// the Simples flag, the share capital, the partner list and the last HTTP result. A caller that
// reuses the object must not expect those to be blank.
TEST_F(ConsultaCNPJ, ClearMantemRegimeQuadroEResposta)
{
    FServidor.Responder("/api/cnpj/v1/" + kCNPJNaURL, 200, Amostra("brasilapi-ativa.json"));
    FConsulta.SetProvedor(cwsBrasilAPI);
    ASSERT_TRUE(FConsulta.Consulta(kCNPJ));
    FConsulta.Clear();
    EXPECT_EQ(FConsulta.RazaoSocial(), "");
    EXPECT_EQ(FConsulta.CNAE2().Count(), 0);
    EXPECT_EQ(FConsulta.IBGE_Municipio(), "");
    EXPECT_EQ(FConsulta.Abertura(), 0);
    EXPECT_TRUE(FConsulta.Simples());
    EXPECT_DOUBLE_EQ(FConsulta.CapitalSocial(), 1000.5);
    EXPECT_EQ(FConsulta.QSA().size(), 1);
    EXPECT_EQ(FConsulta.HTTPResultCode(), 200);
}

// Asking for a captcha without a provider raises an exception that points to the web services.
// With a provider selected the call is accepted, even with a null argument.
TEST_F(ConsultaCNPJ, CaptchaSoFazSentidoSemProvedor)
{
    FConsulta.SetProvedor(cwsNenhum);
    try {
        FConsulta.Captcha(nullptr);
        FAIL();
    } catch (const EDOZuConsultaCNPJException &e) {
        EXPECT_EQ(e.Message(), "Utilize comunicação via WebServices.");
    }
    FConsulta.SetProvedor(cwsReceitaWS);
    EXPECT_NO_THROW(FConsulta.Captcha(nullptr));
}

// Each call returns the object itself, which allows chaining, and the pairs keep the order in
// which they were added. No request is made, so the empty address does no harm.
TEST(TDOZuConsultaCNPJWS, AddHeaderParamEncadeiaNaOrdem)
{
    TDOZuConsultaCNPJWSBrasilAPI provedor(kCNPJ, {}, {}, 0);
    provedor.AddHeaderParam("A", "1").AddHeaderParam("B", "2");
    ASSERT_EQ(provedor.HeaderParams().size(), 2);
    EXPECT_EQ(provedor.HeaderParams()[1].first, "B");
    provedor.ClearHeaderParams();
    EXPECT_TRUE(provedor.HeaderParams().isEmpty());
}

// The base class checks the number and nothing more: "123" raises the exception, while a valid one
// returns false because no data was obtained.
TEST(TDOZuConsultaCNPJWS, ExecutarDaBaseValidaOCNPJ)
{
    TDOZuConsultaCNPJWS base("123", {}, {}, 0);
    EXPECT_THROW(base.Executar(), EDOZuConsultaCNPJWSException);
    TDOZuConsultaCNPJWS valida(kCNPJ, {}, {}, 0);
    EXPECT_FALSE(valida.Executar());
}
