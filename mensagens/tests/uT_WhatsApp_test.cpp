// The WhatsApp gateway client and the file uploader against fake services on loopback: the
// configuration checks, the message encoding, the requests' form and headers, the reply
// evaluation, and the sealed credentials of INTEGRACAO_WP.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "BaseTemporaria.h"
#include "FakeHttpServer.h"
#include "TAbsTransaction.h"
#include "mensagens/uT_WhatsApp.h"
#include "uT_TipoComumException.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

template <class F>
std::string Erro(F pAcao)
{
    try {
        pAcao();
    } catch (const Exception &e) {
        return e.Message().toStdString();
    }
    return "<sem erro>";
}

TWhatsAppConfig Completa()
{
    TWhatsAppConfig c;
    c.Ambiente = TWPConfigAmb_Homologacao;
    c.NomeAPI = S("lojateste");
    c.APIKey = S("chave-api-123");
    c.TelefoneEnvio = S("5511900001111");
    c.UsuarioServico = S("usuario");
    c.SenhaServico = S("senha-servico");
    return c;
}

struct CasoConfig {
    const char *nome;
    void (*ajustar)(TWhatsAppConfig &);
    const char *erro;
};
const CasoConfig kConfigs[] = {
    {"sem_telefone_antes_de_tudo", [](TWhatsAppConfig &c) { c = TWhatsAppConfig(); }, "Por favor, necessário inserir o Telefone de Envio!"},
    {"homologacao_sem_nome_da_api", [](TWhatsAppConfig &c) { c.NomeAPI.clear(); c.APIKey.clear(); }, "Por favor, necessário inserir o Nome da API!"},
    {"producao_aceita_sem_nome_da_api", [](TWhatsAppConfig &c) { c.Ambiente = TWPConfigAmb_Producao; c.NomeAPI.clear(); }, "<sem erro>"},
    {"sem_api_key", [](TWhatsAppConfig &c) { c.APIKey.clear(); c.UsuarioServico.clear(); }, "Por favor, necessário inserir a API Key!"},
    {"sem_usuario", [](TWhatsAppConfig &c) { c.UsuarioServico.clear(); c.SenhaServico.clear(); }, "Por favor, necessário inserir o Usuário do Serviço!"},
    {"sem_senha", [](TWhatsAppConfig &c) { c.SenhaServico.clear(); }, "Por favor, necessário inserir o Senha do Serviço!"},
};

class ConfigWhatsApp : public testing::TestWithParam<CasoConfig> {};

TEST_P(ConfigWhatsApp, VerificadaNaOrdem)
{
    TWhatsAppConfig c = Completa();
    GetParam().ajustar(c);
    EXPECT_EQ(Erro([&] { T_WhatsApp w(nullptr, c); }), GetParam().erro);
}

INSTANTIATE_TEST_SUITE_P(WhatsApp, ConfigWhatsApp, testing::ValuesIn(kConfigs),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(CodificacaoWhatsApp, QuebrasEReservadosPorByte)
{
    const struct {
        const char *entrada, *saida;
    } kCasos[] = {
        {"Olá mundo", "Ol%C3%A1%20mundo"},
        {"linha 1\r\nlinha 2\rlinha 3", "linha%201%5Cnlinha%202%5Cnlinha%203"},
        {"so LF\n", "so%20LF%0A"},
        {"\"aspas\" e \\barra", "%22aspas%22%20e%20%5Cbarra"},
        {"a&b=c+d", "a%26b%3Dc%2Bd"},
        {"*<>#%{}|^[]`", "%2A%3C%3E%23%25%7B%7D%7C%5E%5B%5D%60"},
        {"R$ 10,00 (ok)!", "R$%2010,00%20(ok)!"},
    };
    for (const auto &c : kCasos)
        EXPECT_EQ(T_WhatsApp::CodificarMensagem(S(c.entrada)).toStdString(), c.saida) << c.entrada;
}

class GatewayWhatsApp : public testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ZELNAR_CHAVE_WHATSAPP_URL_HOMOLOGACAO", FGateway.Url().toUtf8());
        qputenv("ZELNAR_CHAVE_WHATSAPP_URL_PRODUCAO", (FGateway.Url() + S("/prod")).toUtf8());
        FGateway.Responder(S("/whatsapp/public/api/zelnar/gupshop/user/lojateste"), 200, "{}");
    }
    void TearDown() override
    {
        qunsetenv("ZELNAR_CHAVE_WHATSAPP_URL_HOMOLOGACAO");
        qunsetenv("ZELNAR_CHAVE_WHATSAPP_URL_PRODUCAO");
    }
    // The form fields of a request body, in order.
    static QList<QPair<QString, QString>> Campos(const QByteArray &pCorpo)
    {
        QList<QPair<QString, QString>> r;
        for (const QByteArray &p : pCorpo.split('&')) {
            const qsizetype i = p.indexOf('=');
            r << qMakePair(QString::fromUtf8(p.left(i)), QString::fromUtf8(p.mid(i + 1)));
        }
        return r;
    }
    void ResponderEnvio(int pStatus, const QByteArray &pCorpo)
    {
        FGateway.Responder(S("/whatsapp/public/api/zelnar/gupshop/hsm"), pStatus, pCorpo);
    }

    TFakeHttpServer FGateway;
};

TEST_F(GatewayWhatsApp, AutorizaEEnviaOFormulario)
{
    ResponderEnvio(202, "{\"status\":\"submitted\"}");
    T_WhatsApp w(nullptr, Completa());
    ASSERT_TRUE(w.SendMensageText(S("(11) 98765-4321"), true, S("Olá\r\nR$ 5 & mais")));
    EXPECT_EQ(w.GetNoticeMessage(), S("Mensagem salva em lista para envio posterior"));
    EXPECT_EQ(w.GetErrorMessage(), QString());
    ASSERT_EQ(FGateway.Quantidade(), 2);
    const TFakeHttpServer::TRequisicao a = FGateway.Recebidas().at(0), e = FGateway.Recebidas().at(1);
    EXPECT_EQ(a.Metodo, S("POST"));
    EXPECT_EQ(a.Corpo, QByteArray("telefone=11987654321"));
    for (const auto &r : {a, e}) {
        EXPECT_EQ(r.Header(S("apikey")), S("chave-api-123"));
        EXPECT_EQ(r.Header(S("x-auth-token")), S("usuario:senha-servico"));
        EXPECT_EQ(r.Header(S("ContentType")), S("application/x-www-form-urlencoded"));
        EXPECT_TRUE(r.Header(S("Content-Type")).startsWith(S("application/x-www-form-urlencoded")));
    }
    EXPECT_EQ(e.Caminho, S("/whatsapp/public/api/zelnar/gupshop/hsm"));
    const auto c = Campos(e.Corpo);
    ASSERT_EQ(c.size(), 5);
    EXPECT_EQ(c.at(0), qMakePair(S("channel"), S("whatsapp")));
    EXPECT_EQ(c.at(1), qMakePair(S("source"), S("5511900001111")));
    EXPECT_EQ(c.at(2), qMakePair(S("destination"), S("11987654321")));
    EXPECT_EQ(c.at(3).first, S("message.payload"));
    EXPECT_EQ(c.at(3).second.toStdString(), "{\"isHSM\":true,\"type\":\"text\",\"text\":\"Ol%C3%A1%5CnR$%205%20%26%20mais\"}");
    EXPECT_EQ(c.at(4), qMakePair(S("src.name"), S("lojateste")));
}

TEST_F(GatewayWhatsApp, ProducaoSemNomeDaApi)
{
    FGateway.Responder(S("/prod/api/zelnar/gupshop/user/"), 200, "{}");
    FGateway.Responder(S("/prod/api/zelnar/gupshop/hsm"), 200, "{}");
    TWhatsAppConfig c = Completa();
    c.Ambiente = TWPConfigAmb_Producao;
    c.NomeAPI.clear();
    T_WhatsApp w(nullptr, c);
    ASSERT_TRUE(w.SendMensageText(S("11987654321"), false, S("oi")));
    EXPECT_EQ(w.GetNoticeMessage(), QString());
    ASSERT_EQ(FGateway.Quantidade(), 2);
    EXPECT_EQ(FGateway.Recebidas().at(0).Caminho, S("/prod/api/zelnar/gupshop/user/"));
    EXPECT_EQ(Campos(FGateway.Ultima().Corpo).last(), qMakePair(S("src.name"), QString()));
    EXPECT_TRUE(FGateway.Ultima().Corpo.contains("\"isHSM\":false"));
}

// The gateway's answers to the message request: accepted or not, and the lines recorded.
TEST_F(GatewayWhatsApp, RespostasDoEnvio)
{
    const struct {
        const char *nome;
        int status;
        const char *corpo;
        bool aceita;
        const char *erros;
    } kCasos[] = {
        {"200_sucesso_sem_aviso", 200, "{}", true, ""},
        {"500_conta_como_sucesso", 500, "falhou", true, ""},
        {"400_telefone_remetente", 400, "xx Invalid src.phone passed xx", false, "Telefone do Remetente inválido!"},
        {"400_api_key", 400, "Portal User Not Found With APIKey", false, "API Key inválida!"},
        {"400_tamanho", 400, "Message Length is greater than 4096", false, "Mensagem maior que 4096 bytes!"},
        {"400_json_com_campos", 400,
         "{\"type\":\"error\",\"message\":\"Dados inválidos\",\"fields\":[{\"message\":\"Source é obrigatório.\"},"
         "{\"message\":\"outro\"}]}",
         false, "Dados inválidos\r\nO Telefone Remetente é obrigatório!\r\noutro"},
        {"400_tipo_que_nao_e_erro", 400, "{\"type\":\"info\",\"message\":\"x\"}", false, ""},
        {"400_sem_json", 400, "<html>erro</html>", false, "Resposta inesperada do serviço de WhatsApp."},
        {"401_sem_credenciais", 401, "{\"message\":\"Authentication Required\"}", false, "Por favor informe o Usuário e Senha!"},
        {"401_senha", 401, "{\"message\":\"Invalid credentials.\"}", false, "Senha inválida!"},
    };
    for (const auto &k : kCasos) {
        SCOPED_TRACE(k.nome);
        ResponderEnvio(k.status, k.corpo);
        T_WhatsApp w(nullptr, Completa());
        EXPECT_EQ(w.SendMensageText(S("11987654321"), true, S("oi")), k.aceita);
        EXPECT_EQ(w.GetErrorMessage().toStdString(), k.erros);
        EXPECT_EQ(w.GetNoticeMessage(), QString());
    }
}

TEST_F(GatewayWhatsApp, RecusasAntesDeQualquerRequisicao)
{
    T_WhatsApp w(nullptr, Completa());
    EXPECT_EQ(Erro([&] { w.SendMensageText(QString(), true, S("oi")); }), "Por favor, necessário inserir o Telefone de Destinatário!");
    EXPECT_EQ(Erro([&] { w.SendMensageText(S("11987654321"), true, QString()); }), "Por favor, necessário inserir a Mensagem!");
    EXPECT_EQ(FGateway.Quantidade(), 0);
}

TEST_F(GatewayWhatsApp, AutorizacaoRecusada)
{
    FGateway.Responder(S("/whatsapp/public/api/zelnar/gupshop/user/lojateste"), 401, "{\"message\":\"Invalid credentials.\"}");
    T_WhatsApp w(nullptr, Completa());
    EXPECT_EQ(Erro([&] { w.SendMensageText(S("11987654321"), true, S("oi")); }), "Falha ao autorizar cliente!");
    EXPECT_EQ(w.GetErrorMessage(), S("Senha inválida!"));
    EXPECT_EQ(FGateway.Quantidade(), 1);
}

// The gateway's addresses carry the key and password: never plain HTTP off this machine.
TEST_F(GatewayWhatsApp, EnderecoSemHttpsRecusado)
{
    qputenv("ZELNAR_CHAVE_WHATSAPP_URL_HOMOLOGACAO", "http://whatsapp.exemplo.com.br");
    EXPECT_EQ(Erro([] { T_WhatsApp w(nullptr, Completa()); }), "O endereço WHATSAPP_URL_HOMOLOGACAO precisa usar HTTPS.");
}

class UploaderWhatsApp : public testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ZELNAR_CHAVE_WHATSAPP_URL_UPLOADER", FUploader.Url().toUtf8());
        ASSERT_TRUE(FPasta.isValid());
        FArquivo = FPasta.filePath(S("nota.pdf"));
        QFile f(FArquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF-1.4 conteudo");
    }
    void TearDown() override { qunsetenv("ZELNAR_CHAVE_WHATSAPP_URL_UPLOADER"); }
    void Responder(const QByteArray &pCorpo)
    {
        FUploader.Responder(S("/uploader/WEBService/rest.php?class=UploadService&method=ExecuteUpload"), 200, pCorpo);
    }
    TFakeHttpServer FUploader;
    QTemporaryDir FPasta;
    QString FArquivo;
};

TEST_F(UploaderWhatsApp, RespostasDoEnvioDeArquivo)
{
    const struct {
        const char *corpo;
        bool result;
        const char *retorno;
    } kCasos[] = {
        {"{\"result\":\"true\",\"link\":\"https://arq.exemplo/x.pdf\"}", true, "https://arq.exemplo/x.pdf"},
        {"{\"result\":true,\"link\":\"https://arq.exemplo/y.pdf\"}", true, "https://arq.exemplo/y.pdf"},
        {"{\"result\":\"FALSE\",\"error\":\"cota excedida\"}", false, "cota excedida"},
        {"{\"result\":0,\"error\":\"zero\"}", false, "zero"},
        {"{\"result\":\"1\",\"link\":\"um\"}", true, "um"},
        {"   ", false, "Retorno vazio"},
    };
    for (const auto &k : kCasos) {
        SCOPED_TRACE(k.corpo);
        Responder(k.corpo);
        const TWSResult r = T_WhatsAppUploader::EnviarArquivo(FArquivo);
        EXPECT_EQ(r.Result, k.result);
        EXPECT_EQ(r.Retorno.toStdString(), k.retorno);
    }
    const TFakeHttpServer::TRequisicao u = FUploader.Ultima();
    EXPECT_EQ(u.Caminho, S("/uploader/WEBService/rest.php?class=UploadService&method=ExecuteUpload"));
    EXPECT_TRUE(u.Header(S("Content-Type")).startsWith(S("multipart/form-data; boundary=")));
    EXPECT_TRUE(u.Corpo.contains("Content-Disposition: form-data; name=\"file\"; filename=\"nota.pdf\""));
    EXPECT_TRUE(u.Corpo.contains("Content-Type: application/octet-stream\r\n\r\n%PDF-1.4 conteudo\r\n"));
    for (const char *lMalformada : {"nao e json", "{\"result\":\"talvez\"}"}) {
        Responder(lMalformada);
        EXPECT_NE(Erro([&] { T_WhatsAppUploader::EnviarArquivo(FArquivo); }), "<sem erro>") << lMalformada;
    }
    EXPECT_EQ(T_WhatsAppUploader::MensagemFalha(S("cota")), S("Não foi possivel enviar arquivo!\rErro: cota"));
}

class ConfiguracaoWhatsApp : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-das-credenciais-0123");
    }
    void TearDown() override
    {
        qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
        BaseTemporaria::TearDown();
    }
};

// The key and the service password are stored sealed and come back clear; the number as digits.
TEST_F(ConfiguracaoWhatsApp, GravadaSeladaELidaAberta)
{
    TAbsTransaction t(FBase.get());
    TWhatsAppConfig c = Completa();
    c.TelefoneEnvio = S("(11) 90000-1111");
    c.Descricao = S("Loja");
    c.IDEmpresa = 1;
    const qint32 lId = T_WhatsAppConfig::Gravar(0, c, &t);
    ASSERT_NE(lId, 0);
    const QString lChave = Valor(S("select API_KEY from INTEGRACAO_WP where ID = %1").arg(lId)).AsString();
    const QString lSenha = Valor(S("select SENHA_SERVICO from INTEGRACAO_WP where ID = %1").arg(lId)).AsString();
    EXPECT_FALSE(lChave.contains(S("chave-api-123")));
    EXPECT_FALSE(lSenha.contains(S("senha-servico")));
    const TWhatsAppConfig l = T_WhatsAppConfig::GetConfig(lId, &t);
    EXPECT_EQ(l.APIKey, S("chave-api-123"));
    EXPECT_EQ(l.SenhaServico, S("senha-servico"));
    EXPECT_EQ(l.TelefoneEnvio, S("11900001111"));
    EXPECT_EQ(l.NomeAPI, S("lojateste"));
    EXPECT_EQ(l.Descricao, S("Loja"));
    EXPECT_EQ(l.IDEmpresa, 1);
    EXPECT_EQ(l.Ambiente, TWPConfigAmb_Homologacao);
    EXPECT_EQ(Erro([&] { T_WhatsAppConfig::GetConfig(0, &t); }), "Por favor, informe uma Configuraçãp!");
    const TWhatsAppConfig lVazia = T_WhatsAppConfig::GetConfig(lId + 100, &t);
    EXPECT_EQ(Erro([&] { T_WhatsApp w(nullptr, lVazia); }), "Por favor, necessário inserir o Telefone de Envio!");
}

}  // namespace
