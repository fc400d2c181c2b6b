/*
 * Runs one web-service call through Executar and checks the bytes sent, the files written and the
 * errors raised. ServicoTeste supplies address, action and payload and appends its hook calls to
 * the same list that receives the log lines, so one comparison shows both in order. The simpler
 * tests answer through OnTransmit; later suites put an integrator object or a fake server in its
 * place. Where an error's text matters it comes back from MensagemDe, which yields <nada
 * levantado> when nothing was raised.
 */
#include <gtest/gtest.h>

#include "DOZuDFe.h"
#include "DOZuDFeWebService.h"
#include "EDOZuDFeException.h"
#include "FakeSefaz.h"
#include "TestCertificates.h"
#include "MensagemDe.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <openssl/ec.h>
#include <openssl/evp.h>
#include <openssl/pkcs12.h>
#include <openssl/x509.h>

// One web-service call: the envelope's bytes, the order of the steps, saved files,
// the bounded retries, the three send routes and their failures.

namespace {

// Serves as the namespace of the header and body elements and as the prefix of the action, so a
// change here moves the expected envelope and the fake server's checks together.
const char *const kServico = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4";

// A status call as a document family would write it, with its steps recorded.
class ServicoTeste : public TDFeWebService {
public:
    // APassos is borrowed, not owned, and must outlive the service; the fixture passes its own
    // list.
    explicit ServicoTeste(TDOZuDFe *AOwner, QStringList *APassos) : TDFeWebService(AOwner), Passos(APassos) {}

    // The Definir hooks below read Url, Acao and Dados during Executar, so a test changes them
    // before the call.
    QString Url = QStringLiteral("https://sefaz.teste/ws/NFeStatusServico4.asmx");
    QString Acao = QString::fromLatin1(kServico) + QStringLiteral("/nfeStatusServicoNF");
    QByteArray Dados = "<consStatServ versao=\"4.00\"><tpAmb>2</tpAmb></consStatServ>";
    // The default handler copies the raw answer into FPRetWS, which is what lets a test compare
    // RetWS() with the bytes it transmitted. Tests replace it to make the reading step throw.
    std::function<bool(ServicoTeste &)> Tratar = [](ServicoTeste &s) {
        s.FPRetWS = s.FPRetornoWS;
        return true;
    };
    // With the header element empty the envelope goes out without a Header. No hook here fills it
    // again, so the effect lasts for the following Executar.
    void SemCabecalho() { FPHeaderElement.clear(); }
    void Arquivos(const QString &AEnv, const QString &AResp)
    {
        // These become the middle part of the saved names: ped-sta ends up as fourteen digits,
        // then -ped-sta.xml. An empty name leaves that side without a file.
        FPArqEnv = AEnv;
        FPArqResp = AResp;
    }
    QStringList *Passos;

protected:
    void DefinirURL() override { FPURL = Url; }
    void DefinirServicoEAction() override
    {
        FPServico = QString::fromLatin1(kServico);
        FPSoapAction = Acao;
    }
    void DefinirDadosMsg() override { FPDadosMsg = Dados; }
    QString GerarVersaoDadosSoap() override { return QStringLiteral("<versaoDados>4.00</versaoDados>"); }
    bool TratarResposta() override
    {
        // Recorded before the handler runs, so the step shows in the list even when the handler
        // throws.
        Passos->append(QStringLiteral("Tratar"));
        return Tratar(*this);
    }
    // This text reaches Passos through OnGerarLog, not directly, so its position shows when the
    // call logs the answer.
    QString GerarMsgLog() override { return QStringLiteral("Status lido"); }
    void SalvarResposta() override
    {
        Passos->append(QStringLiteral("SalvarResposta"));
        // The base method still has to run, otherwise the file tests would find no response on
        // disk.
        TDFeWebService::SalvarResposta();
    }
    void FinalizarServico() override { Passos->append(QStringLiteral("Finalizar")); }
};

class WebService : public testing::Test {
protected:
    void SetUp() override
    {
        Dfe->Configuracoes().Arquivos().SetPathSalvar(Pasta.path());
        // Receives the component's log lines. Tratado becomes true just for error lines while
        // TratarErros is on, and a handled error makes Executar return false instead of raising.
        Dfe->OnGerarLog = [this](const QString &ALinha, bool &Tratado) {
            Passos << ALinha;
            Tratado = TratarErros && ALinha.startsWith(QLatin1String("ERRO: "));
        };
    }
    // The application's own transport: answers and records.
    void Transmitir(const QByteArray &AResposta, int AInterno = 0)
    {
        // The answer and the code are captured by copy because the callback runs after Transmitir
        // has returned and its parameters are gone. The lists are reached through this.
        Dfe->OnTransmit = [=, this](const QByteArray &Dados, const QString &, const QString &SoapAction,
                                    const QString &, QByteArray &Resposta, int &Http, int &Interno) {
            Enviados << Dados;
            Acoes << SoapAction;
            Resposta = AResposta;
            // HTTP 200 with internal code 0 counts as success. A nonzero AInterno fails the call
            // in spite of the 200.
            Http = 200;
            Interno = AInterno;
        };
    }
    // Sorted by name, and names begin with digits of fixed width, so the lowest prefix comes
    // first.
    QStringList Arquivos() const { return QDir(Pasta.path()).entryList(QDir::Files, QDir::Name); }

    QTemporaryDir Pasta;
    // Dfe and Passos are declared before Servico because its initializer takes pointers to both.
    // Members are built in this order and destroyed in reverse, so the service goes before what it
    // points to.
    std::unique_ptr<TDOZuDFe> Dfe = TDOZuDFe::Create();
    QStringList Passos;
    bool TratarErros = false;
    ServicoTeste Servico{Dfe.get(), &Passos};
    QList<QByteArray> Enviados;
    QStringList Acoes;
};

// The attribute order matters here, since the envelope is compared byte by byte and not as parsed
// XML.
const QByteArray kEnvelopeInicio =
    "<soap12:Envelope xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
    "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:soap12=\"http://www.w3.org/2003/05/soap-envelope\">";

} // namespace

TEST_F(WebService, EnvelopeComCabecalhoByteAByte)
{
    Transmitir("<ret/>");
    ASSERT_TRUE(Servico.Executar());
    // The test sets no state code, so 35 is what a newly created component supplies. The
    // versaoDados element comes from GerarVersaoDadosSoap.
    const QByteArray esperado = QByteArray(kEnvelopeInicio
        + "<soap12:Header><nfeCabecMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\">"
          "<cUF>35</cUF><versaoDados>4.00</versaoDados></nfeCabecMsg></soap12:Header>"
          "<soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\">"
          "<consStatServ versao=\"4.00\"><tpAmb>2</tpAmb></consStatServ></nfeDadosMsg></soap12:Body>"
          "</soap12:Envelope>");
    // Sent as UTF-8, which the declaration in front says.
    ASSERT_EQ(Enviados.size(), 1);
    EXPECT_EQ(Enviados[0], QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + esperado));
}

TEST_F(WebService, EnvelopeSemCabecalhoNaoTemHeader)
{
    Transmitir("<ret/>");
    // Must come before Executar, which builds the envelope.
    Servico.SemCabecalho();
    ASSERT_TRUE(Servico.Executar());
    EXPECT_EQ(Enviados.value(0), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + kEnvelopeInicio
                                     + "<soap12:Body><nfeDadosMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/"
                                       "NFeStatusServico4\"><consStatServ versao=\"4.00\"><tpAmb>2</tpAmb>"
                                       "</consStatServ></nfeDadosMsg></soap12:Body></soap12:Envelope>"));
}

TEST_F(WebService, PassosNaOrdem)
{
    Transmitir("<retConsStatServ/>");
    QByteArray transmitido;
    // The event's bytes are copied out, to be compared with EnvelopeSoap() once the call is over.
    Dfe->OnTransmitted = [&](const QByteArray &XML, int) {
        Passos << QStringLiteral("Transmitido");
        transmitido = XML;
    };
    EXPECT_TRUE(Servico.Executar());
    // The answer is read before OnTransmitted fires, and the response is saved after the log line.
    // Finalizar closes the list. The first line carries the class name of the service.
    EXPECT_EQ(Passos, (QStringList{QStringLiteral("Inicio ServicoTeste"), QStringLiteral("Tratar"),
                                   QStringLiteral("Transmitido"), QStringLiteral("Status lido"),
                                   QStringLiteral("SalvarResposta"), QStringLiteral("Finalizar")}));
    EXPECT_EQ(Servico.RetWS(), "<retConsStatServ/>");
    EXPECT_EQ(transmitido, Servico.EnvelopeSoap());
}

TEST_F(WebService, SoapActionAsteriscoSaiVazia)
{
    Transmitir("<ret/>");
    // An asterisk counts as a defined action but is sent as an empty one. Leaving the action
    // itself empty is an error, as the next test shows.
    Servico.Acao = QStringLiteral("*");
    EXPECT_TRUE(Servico.Executar());
    // The expected list holds one empty string, which differs from an empty list: one call was
    // made, without an action.
    EXPECT_EQ(Acoes, QStringList{QString()});
}

TEST_F(WebService, DefinicoesQueFaltamSaoErros)
{
    Servico.Url.clear();
    EXPECT_EQ(MensagemDe([&] { Servico.Executar(); }), QStringLiteral("URL não definida para: ServicoTeste"));
    // The address is filled in again so that the action is the one definition missing in the
    // second call.
    Servico.Url = QStringLiteral("https://x");
    Servico.Acao.clear();
    EXPECT_EQ(MensagemDe([&] { Servico.Executar(); }), QStringLiteral("SoapAction não definido para: ServicoTeste"));
    // Preparation fails before anything that needs finishing.
    EXPECT_FALSE(Passos.contains(QStringLiteral("Finalizar")));
}

TEST_F(WebService, ArquivosDoPedidoEDaResposta)
{
    Transmitir("<ret>ação</ret>");
    // This setting adds the -soap files. With both names given that makes four: request and
    // response, plain and -soap.
    Dfe->Configuracoes().WebServices().SetSalvar(true);
    Servico.Arquivos(QStringLiteral("ped-sta"), QStringLiteral("sta"));
    ASSERT_TRUE(Servico.Executar());
    const QStringList arquivos = Arquivos();
    ASSERT_EQ(arquivos.size(), 4) << arquivos.join(u' ').toStdString();
    // Fourteen digits, one of the two names and an optional -soap; nothing else may appear in the
    // name.
    static const QRegularExpression nome(QStringLiteral("^\\d{14}-(ped-sta|sta)(-soap)?\\.xml$"));
    for (const QString &a : arquivos)
        EXPECT_TRUE(nome.match(a).hasMatch()) << a.toStdString();
    // The request is stored before the answer, so the lowest prefix in the sorted list belongs to
    // it. The response is found by pattern instead, because its digits need not be the same.
    const QString prefixo = arquivos[0].left(14);
    QFile pedido(Pasta.filePath(prefixo + QStringLiteral("-ped-sta.xml")));
    ASSERT_TRUE(pedido.open(QIODevice::ReadOnly));
    // The plain request file holds the payload with a declaration in front, not the envelope
    // around it.
    EXPECT_EQ(pedido.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + Servico.DadosMsg()));
    // The pattern is anchored at both ends, which keeps the ped-sta and sta-soap files from
    // matching.
    QFile resposta(Pasta.filePath(arquivos.filter(QRegularExpression(QStringLiteral("^\\d{14}-sta\\.xml$"))).value(0)));
    ASSERT_TRUE(resposta.open(QIODevice::ReadOnly));
    EXPECT_EQ(resposta.readAll(), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ret>ação</ret>"));
}

TEST_F(WebService, SemSalvarNaoHaArquivos)
{
    Transmitir("<ret/>");
    // Both names are given, so the absence of files comes from this setting and not from a missing
    // name.
    Dfe->Configuracoes().Geral().SetSalvar(false);
    Servico.Arquivos(QStringLiteral("ped"), QStringLiteral("ret"));
    ASSERT_TRUE(Servico.Executar());
    EXPECT_TRUE(Arquivos().isEmpty());
}

// The answer is logged and saved before a failure to read it is reported.
TEST_F(WebService, FalhaAoTratarAindaSalvaARespostaELoga)
{
    Transmitir("<ret/>");
    // The request gets no name and -soap saving is not turned on, so exactly one file is expected
    // below.
    Servico.Arquivos(QString(), QStringLiteral("ret"));
    Servico.Tratar = [](ServicoTeste &) -> bool { throw EDOZuDFeException(QStringLiteral("Rejeição lida")); };
    EXPECT_EQ(MensagemDe([&] { Servico.Executar(); }), QStringLiteral("Rejeição lida"));
    // The error line comes after SalvarResposta, and Finalizar still runs last although the
    // handler threw.
    EXPECT_EQ(Passos, (QStringList{QStringLiteral("Inicio ServicoTeste"), QStringLiteral("Tratar"),
                                   QStringLiteral("Status lido"), QStringLiteral("SalvarResposta"),
                                   QStringLiteral("ERRO: Rejeição lida"), QStringLiteral("Finalizar")}));
    EXPECT_EQ(Arquivos().size(), 1);

    // The same failure again, now with its log line marked as handled: the call returns false and
    // nothing is raised.
    TratarErros = true;
    EXPECT_FALSE(Servico.Executar());
}

TEST_F(WebService, ErroComumViraErroDoDFe)
{
    Transmitir("<ret/>");
    // A plain Exception has to come out as EDOZuDFeException with its text unchanged. If the
    // conversion were lost, the catch below would not match and the test would fail.
    Servico.Tratar = [](ServicoTeste &) -> bool { throw Exception(QStringLiteral("falha comum")); };
    try {
        Servico.Executar();
        FAIL() << "nada levantado";
    } catch (const EDOZuDFeException &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("falha comum"));
    }
}

TEST_F(WebService, TransmissorComErroInterno)
{
    // The callback reports HTTP 200, so the internal code 5 alone makes this a failure. No error
    // handler is installed, hence no second attempt.
    Transmitir("", 5);
    EXPECT_EQ(MensagemDe([&] { Servico.Executar(); }), QStringLiteral("Erro ao Transmitir"));
}

// ---------------------------------------------------------------- retries

namespace {

// One row of the retry table: the configured limit, how the error handler behaves, and the calls
// and error text that must result.
struct CasoTentativa {
    const char *nome;
    int tentativas;          // the setting
    // With 2, the handler sees one call made and asks again, then sees two and stops, giving two
    // calls. With 0 it does not ask at all.
    int retentarAte;         // the handler asks again for attempts below this
    bool tratar;
    // Zero does not mean success here: the test replaces it with 12029, so every row fails in
    // transmission.
    int erroInterno;
    int esperadas;
    const char *erro;        // empty: Executar ends without raising
};

// The value 1000 lies above both limits used with it, so the configured limit ends the loop: 5
// gives five calls, 3 gives three. The last two rows show that code 10060 changes the message but
// not the counting.
const CasoTentativa kTentativas[] = {
    {"sem_manipulador_pedir_de_novo_falha_na_primeira", 5, 0, false, 0, 1, "Erro ao Transmitir"},
    {"retenta_uma_vez_e_propaga_o_segundo_erro", 5, 2, false, 0, 2, "Erro ao Transmitir"},
    {"manipulador_que_sempre_retenta_para_no_limite", 5, 1000, false, 0, 5, "Erro ao Transmitir"},
    {"limite_das_configuracoes", 3, 1000, false, 0, 3, "Erro ao Transmitir"},
    {"tratado_termina_quieto", 5, 0, true, 0, 1, ""},
    {"tempo_esgotado", 5, 0, false, 10060, 1, "Connection Time Out"},
    {"tempo_esgotado_apos_retentativas", 2, 1000, false, 10060, 2, "Connection Time Out"},
};

class WebServiceTentativas : public WebService, public testing::WithParamInterface<CasoTentativa> {};

} // namespace

TEST_P(WebServiceTentativas, LimitadasPelasConfiguracoes)
{
    const CasoTentativa &c = GetParam();
    Dfe->Configuracoes().WebServices().SetTentativas(c.tentativas);
    int chamadas = 0;
    Dfe->OnTransmit = [&](const QByteArray &, const QString &, const QString &, const QString &, QByteArray &,
                          int &Http, int &Interno) {
        // Counted before the failure is reported, so the error handler compares a number that
        // includes the current attempt.
        ++chamadas;
        Http = 0;
        Interno = c.erroInterno ? c.erroInterno : 12029;
    };
    // Runs after each failed attempt, including the last one allowed. Asking again there has no
    // effect, because the limit wins.
    Dfe->OnTransmitError = [&](int, int Interno, const QString &, const QByteArray &, const QString &,
                               bool &Retentar, bool &Tratado) {
        EXPECT_EQ(Interno, c.erroInterno ? c.erroInterno : 12029);
        Retentar = chamadas < c.retentarAte;
        Tratado = c.tratar;
    };
    bool resultado = true;
    const QString erro = MensagemDe([&] { resultado = Servico.Executar(); });
    EXPECT_EQ(chamadas, c.esperadas);
    // The service's own counter must agree with the calls seen by the transport.
    EXPECT_EQ(Servico.TentativasFeitas(), c.esperadas);
    if (*c.erro) {
        EXPECT_EQ(erro, QString::fromUtf8(c.erro));
    } else {
        EXPECT_EQ(erro, QStringLiteral("<nada levantado>"));
        // A handled failure ends quietly, and the empty answer is how a caller can tell that
        // nothing arrived.
        EXPECT_TRUE(Servico.RetornoWS().isEmpty());
    }
}

// GoogleTest builds the test names from this string, so nome must be unique in the table and hold
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tentativas, WebServiceTentativas, testing::ValuesIn(kTentativas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(WebService, TempoEsgotadoTemClassePropria)
{
    Transmitir("", 10060);
    // A caller can catch the time-out apart from other transmission errors, so the type is checked
    // here and not the text.
    EXPECT_THROW(Servico.Executar(), EDOZuDFeExceptionTimeOut);
}

// ---------------------------------------------------------------- integrator

namespace {

// Stands in for the transport: it keeps the data it was handed and answers with a fixed text.
class IntegradorTeste : public TDOZuIntegrador {
public:
    QString Resposta;
    QString Dados;
    QString Enviar(bool) override
    {
        Dados = Parametros().Values(QStringLiteral("dados"));
        // Splits the answer into the fields that the table counts: 1|2 gives two, while a text
        // without a bar gives one.
        FRespostas = Resposta.split(QLatin1Char('|'));
        return Resposta;
    }
};

struct CasoIntegrador {
    const char *nome;
    const char *resposta;
    const char *retorno;
    const char *erro;
};

// Fewer than three fields are invalid. From three to six, the third is the error text. With seven,
// the last is the answer, accepted as base64 or as plain text; both rows must give <ret/>.
const CasoIntegrador kIntegrador[] = {
    {"um_campo", "x", "", "Resposta do Integrador inválida"},
    {"dois_campos", "1|2", "", "Resposta do Integrador inválida"},
    {"tres_campos_trazem_o_erro", "1|2|Erro do integrador", "", "Erro do integrador"},
    {"seis_campos_trazem_o_erro", "1|2|Sem retorno|4|5|6", "", "Sem retorno"},
    {"setimo_campo_em_base64", "1|2|3|4|5|6|PHJldC8+", "<ret/>", ""},
    {"setimo_campo_em_texto", "1|2|3|4|5|6|<ret/>", "<ret/>", ""},
};

class WebServiceIntegrador : public WebService, public testing::WithParamInterface<CasoIntegrador> {};

} // namespace

TEST_P(WebServiceIntegrador, LeOsCampos)
{
    IntegradorTeste integrador;
    integrador.Resposta = QString::fromUtf8(GetParam().resposta);
    // No OnTransmit is set in this suite, so the answer can come from the integrator alone and the
    // service's address is not contacted.
    Dfe->SetIntegrador(&integrador);
    const QString erro = MensagemDe([&] { Servico.Executar(); });
    // The retorno column of an error row is not compared.
    if (*GetParam().erro) {
        EXPECT_EQ(erro, QString::fromUtf8(GetParam().erro));
        return;
    }
    EXPECT_EQ(erro, QStringLiteral("<nada levantado>"));
    EXPECT_EQ(Servico.RetornoWS(), QByteArray(GetParam().retorno));
    // The integrator receives the envelope as base64 in its dados parameter; decoding it must give
    // back the same bytes.
    EXPECT_EQ(QByteArray::fromBase64(integrador.Dados.toLatin1()), Servico.EnvelopeSoap());
}

INSTANTIATE_TEST_SUITE_P(Integrador, WebServiceIntegrador, testing::ValuesIn(kIntegrador),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---------------------------------------------------------------- the facade

namespace {

// A self-signed A1 certificate that expired yesterday.
QByteArray PfxVencido(const QByteArray &ASenha)
{
    EVP_PKEY *chave = EVP_EC_gen("P-256");
    X509 *x = X509_new();
    // X.509 versions are stored counting from zero, so 2 means version 3.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 7);
    // Offsets are in seconds from now: valid from ten days ago (-864000) until one day ago
    // (-86400). Being relative, they keep the certificate expired whenever the test runs.
    X509_gmtime_adj(X509_getm_notBefore(x), -10L * 24 * 3600);
    X509_gmtime_adj(X509_getm_notAfter(x), -24L * 3600);
    X509_set_pubkey(x, chave);
    X509_NAME *nome = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(nome, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char *>("VENCIDA:12345678000195"),
                               -1, -1, 0);
    // Issuer equal to subject makes it self-signed. Names, dates and key must be in place before
    // X509_sign, since the signature covers them.
    X509_set_issuer_name(x, nome);
    X509_sign(x, chave, EVP_sha256());
    // There is no extra chain, and the zeros leave algorithms and iteration counts to the
    // library's defaults.
    PKCS12 *p = PKCS12_create(ASenha.constData(), "Vencida", chave, x, nullptr, 0, 0, 0, 0, 0);
    // A null pointer makes i2d_PKCS12 allocate the buffer, which then has to be released with
    // OPENSSL_free. QByteArray copies the bytes before that happens.
    unsigned char *der = nullptr;
    const int n = i2d_PKCS12(p, &der);
    QByteArray r(reinterpret_cast<const char *>(der), n);
    OPENSSL_free(der);
    PKCS12_free(p);
    X509_free(x);
    EVP_PKEY_free(chave);
    return r;
}

class WebServiceSefaz : public WebService {
protected:
    void SetUp() override
    {
        // The base setup comes first, so the temporary folder and the log recording apply here
        // too.
        WebService::SetUp();
        TConfiguracoes &c = Dfe->Configuracoes();
        c.Geral().SetSSLLib(libOpenSSL);
        c.Certificados().SetDadosPFX(TTestCertificates::Padrao().ClientePfx());
        c.Certificados().SetSenha(TTestCertificates::Padrao().ClienteSenha().toUtf8());
        c.Certificados().SetVerificarValidade(false);   // the test authority's dates are not the point here
        // The server's certificate comes from the test authority, which the component has to be
        // told to accept.
        Dfe->SSL()->SetArquivoCAs(TTestCertificates::Padrao().CAArquivo());
        Servico.Url = Sefaz.Url(QStringLiteral("/ws/NFeStatusServico4.asmx"));
    }
    // Built before SetUp runs, which needs its address, and destroyed before the inherited
    // component and service.
    TFakeSefaz Sefaz{TTestCertificates::Padrao()};
};

} // namespace

TEST_F(WebServiceSefaz, ChamadaSoap12ComCertificadoDoCliente)
{
    Sefaz.ServicoFixo(QStringLiteral("/ws/NFeStatusServico4.asmx"), Servico.Acao,
                      "<nfeResultMsg><retConsStatServ/></nfeResultMsg>");
    ASSERT_TRUE(Servico.Executar());
    const TFakeSefaz::TChamada c = Sefaz.Ultima();
    EXPECT_TRUE(c.Problemas.isEmpty()) << c.Problemas.join(u';').toStdString();
    // The server reports the certificate it was shown, which proves that the configured PFX was
    // used on the connection.
    EXPECT_EQ(c.CertificadoCliente, TTestCertificates::Padrao().ClienteNome());
    EXPECT_EQ(c.Acao, Servico.Acao);
    EXPECT_EQ(c.ElementoCorpo, QStringLiteral("nfeDadosMsg"));
    EXPECT_EQ(c.NamespaceCorpo, QString::fromLatin1(kServico));
    // The server hands back the content of nfeDadosMsg without the wrapper, and it must equal the
    // payload unchanged.
    EXPECT_EQ(c.Mensagem, Servico.DadosMsg());
    EXPECT_TRUE(Servico.RetornoWS().contains("<nfeResultMsg><retConsStatServ/></nfeResultMsg>"));
}

TEST_F(WebServiceSefaz, TempoEsgotadoNoFio)
{
    // The server waits 3000 before answering against a limit of 300 here, so the client gives up
    // well before an answer comes.
    Dfe->Configuracoes().WebServices().SetTimeOut(300);
    Sefaz.Servico(QStringLiteral("/ws/NFeStatusServico4.asmx"), QString(), [](const TFakeSefaz::TChamada &) {
        TFakeSefaz::TRespostaSefaz r;
        r.AtrasoMs = 3000;
        return r;
    });
    Dfe->Configuracoes().WebServices().SetTentativas(2);
    int avisos = 0;
    Dfe->OnTransmitError = [&](int, int Interno, const QString &, const QByteArray &, const QString &, bool &Retentar,
                               bool &) {
        EXPECT_EQ(Interno, 10060);
        ++avisos;
        Retentar = true;
    };
    EXPECT_THROW(Servico.Executar(), EDOZuDFeExceptionTimeOut);
    // The handler asks again both times, and the limit of 2 ends the call after the second notice.
    EXPECT_EQ(avisos, 2);
    EXPECT_EQ(Servico.TentativasFeitas(), 2);
}

TEST_F(WebServiceSefaz, AcaoDesconhecidaEhFalhaDoServidor)
{
    // The path exists but under another action, so the request reaches the server and is refused
    // there.
    Sefaz.ServicoFixo(QStringLiteral("/ws/NFeStatusServico4.asmx"), QStringLiteral("outra"), "<x/>");
    const QString erro = MensagemDe([&] { Servico.Executar(); });
    // The wording is left open; what counts is that an error is raised, that the same text was
    // logged and that Finalizar came last.
    EXPECT_NE(erro, QStringLiteral("<nada levantado>"));
    EXPECT_TRUE(Passos.last() == QStringLiteral("Finalizar"));
    EXPECT_TRUE(Passos.contains(QStringLiteral("ERRO: ") + erro));
}

TEST_F(WebServiceSefaz, CertificadoVencidoNaoEnvia)
{
    const QByteArray senha = "1234";
    Dfe->Configuracoes().Certificados().SetDadosPFX(PfxVencido(senha));
    Dfe->Configuracoes().Certificados().SetSenha(senha);
    // SetUp turned the date check off, so it must go on again for the expired certificate to be
    // refused.
    Dfe->Configuracoes().Certificados().SetVerificarValidade(true);
    // The service is registered so that a request would find an answer. The count of zero below
    // then shows that the refusal came before sending.
    Sefaz.ServicoFixo(QStringLiteral("/ws/NFeStatusServico4.asmx"), QString(), "<ret/>");
    const QString erro = MensagemDe([&] { Servico.Executar(); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Data de Validade do Certificado já expirou: "))) << erro.toStdString();
    EXPECT_EQ(Sefaz.Quantidade(), 0);
}

// Checks the examiner itself, because the call test above relies on an empty Problemas meaning a
// well-formed request.
TEST(FakeSefaz, ApontaOQueQuebraOSoap12)
{
    TFakeSefaz::TChamada c;
    c.ContentType = QStringLiteral("text/xml");
    c.Envelope = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><a/><b/>"
                 "</soap:Body></soap:Envelope>";
    // This call differs from the good one below in method, content type and envelope namespace,
    // and has two elements in the Body. Four problems are expected.
    TFakeSefaz::Examinar(c, QStringLiteral("GET"));
    EXPECT_EQ(c.Problemas.size(), 4) << c.Problemas.join(u';').toStdString();

    TFakeSefaz::TChamada boa;
    boa.ContentType = QStringLiteral("application/soap+xml; charset=utf-8");
    // Another prefix and an empty Header are accepted: elements are recognised by namespace, not
    // by the prefix soap12.
    boa.Envelope = "<?xml version=\"1.0\"?><s:Envelope xmlns:s=\"http://www.w3.org/2003/05/soap-envelope\">"
                   "<s:Header/><s:Body><m xmlns=\"urn:x\"><a>1 &amp; 2</a></m></s:Body></s:Envelope>";
    TFakeSefaz::Examinar(boa, QStringLiteral("POST"));
    EXPECT_TRUE(boa.Problemas.isEmpty()) << boa.Problemas.join(u';').toStdString();
    EXPECT_EQ(boa.ElementoCorpo, QStringLiteral("m"));
    EXPECT_EQ(boa.NamespaceCorpo, QStringLiteral("urn:x"));
    // The message is the raw text of the body, so the escaped ampersand stays escaped.
    EXPECT_EQ(boa.Mensagem, "<a>1 &amp; 2</a>");
}
