/*
 * Drives the caller-supplied SOAP call against a local fake SEFAZ. The fixture registers a canned
 * answer at one path, turns the save settings on and loads message, URL and action into the
 * service object; each test changes one of those inputs or the answer and calls Executar().
 * Results are read from three places: the request the fake recorded, the service's own fields, and
 * the exception text caught by MensagemDe. The fixture's setup has to come first, because
 * Executar() refuses to run without a URL and an action.
 */
#include <gtest/gtest.h>

#include "NFeWS_Ambiente.h"
#include "TNFeEnvioWebService.h"

// The generic call: a message prepared by the caller goes unchanged to the URL and action
// given, the answer's body comes back, and nothing is saved.

namespace {

const QString kAcao = QStringLiteral("http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4");
const char *kCaminho = "/generico/NFeStatusServico4.asmx";
const QString kPedido = QStringLiteral("<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\">"
                                       "<tpAmb>2</tpAmb><cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");

// The answer's handler ignores the request, so what was sent is judged in the tests from the
// recorded call rather than by the fake's reply.
class NFeWSEnvioWebService : public testing::Test {
protected:
    NFeWSEnvioWebService()
    {
        a.Sefaz.Servico(QString::fromLatin1(kCaminho), kAcao, [](const TFakeSefaz::TChamada &) {
            TFakeSefaz::TRespostaSefaz r;
            r.Corpo = "<nfeResultMsg xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/NFeStatusServico4\">"
                      "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                      "<cStat>107</cStat><xMotivo>Servico em Operacao</xMotivo></retConsStatServ></nfeResultMsg>";
            return r;
        });
        TConfiguracoesNFe &c = a.NFe->Configuracoes();
        // Both save settings are on, so an empty "salvos" folder after the call shows that this
        // service skips saving, not that saving was off.
        c.Geral().SetSalvar(true);
        c.WebServices().SetSalvar(true);
        s.SetXMLEnvio(kPedido);
        s.SetURLEnvio(a.Sefaz.Url(QString::fromLatin1(kCaminho)));
        s.SetSoapActionEnvio(kAcao);
    }

    NFeWS::TAmbiente a;
    // A reference into a.NFe, so it must stay declared after a: members are initialised in
    // declaration order.
    TNFeEnvioWebService &s = a.NFe->WebServices().EnvioWebService();
};

} // namespace

TEST_F(NFeWSEnvioWebService, MensagemInalteradaRespostaLidaENadaGravado)
{
    ASSERT_TRUE(s.Executar());
    const TFakeSefaz::TChamada c = a.Sefaz.Ultima();
    EXPECT_EQ(c.Problemas, QStringList());
    EXPECT_EQ(c.Acao, kAcao);
    EXPECT_EQ(c.ElementoCorpo, QStringLiteral("nfeDadosMsg"));
    // The body element's namespace is the action itself here, because this action has no operation
    // name after the service.
    EXPECT_EQ(c.NamespaceCorpo, kAcao);
    EXPECT_EQ(c.Mensagem, kPedido.toUtf8());
    EXPECT_FALSE(c.Envelope.contains("Header"));

    EXPECT_EQ(s.Versao(), QStringLiteral("4.00"));
    EXPECT_TRUE(s.RetWS().startsWith("<nfeResultMsg")) << s.RetWS().constData();
    EXPECT_TRUE(s.RetWS().contains("<cStat>107</cStat>"));
    // The complete list of states seen: the service's own state, then back to idle, with nothing
    // in between.
    EXPECT_EQ(a.Estados, (QList<TStatusDOZuNFe>{stEnvioWebService, stIdle}));
    EXPECT_EQ(a.Arquivos(QStringLiteral("salvos")), QStringList());

    // The same settings do save an ordinary call's texts.
    a.NFe->WebServices().StatusServico().Executar();
    EXPECT_FALSE(a.Arquivos(QStringLiteral("salvos")).isEmpty());
}

// Below layout 4.00 the header carries the version found in the message.
TEST_F(NFeWSEnvioWebService, CabecalhoComAVersaoDaMensagem)
{
    a.NFe->Configuracoes().Geral().SetVersaoDF(ve310);
    // The text 4.00 occurs only in the versao attribute, so the replacement leaves the rest of the
    // request as it was.
    s.SetXMLEnvio(QString(kPedido).replace(QStringLiteral("4.00"), QStringLiteral("3.10")));
    ASSERT_TRUE(s.Executar());
    EXPECT_TRUE(a.Sefaz.Ultima().Envelope.contains("<versaoDados>3.10</versaoDados>"))
        << a.Sefaz.Ultima().Envelope.constData();
    EXPECT_EQ(s.Versao(), QStringLiteral("3.10"));
}

TEST_F(NFeWSEnvioWebService, SemURLOuAcaoNadaEnvia)
{
    // Each field is emptied alone while the other stays valid, so each message belongs to one
    // missing value.
    s.SetSoapActionEnvio(QString());
    EXPECT_EQ(NFeWS::MensagemDe([&] { s.Executar(); }),
              QStringLiteral("Servico não definido para: TNFeEnvioWebService"));
    s.SetSoapActionEnvio(kAcao);
    s.SetURLEnvio(QString());
    EXPECT_EQ(NFeWS::MensagemDe([&] { s.Executar(); }), QStringLiteral("URL não definida para: TNFeEnvioWebService"));
    // Both refusals come before the connection: the fake has counted no request at all.
    EXPECT_EQ(a.Sefaz.Quantidade(), 0);
    EXPECT_EQ(a.NFe->Status(), stIdle);
}

TEST_F(NFeWSEnvioWebService, RespostaSemCorpoEFalhaAlheia)
{
    a.Sefaz.Servico(QString::fromLatin1(kCaminho), kAcao, [](const TFakeSefaz::TChamada &) {
        TFakeSefaz::TRespostaSefaz r;
        r.Corpo = "<html>manutencao</html>";
        // Bruto sends the text as it stands, without a SOAP envelope, so there is no body to
        // extract.
        r.Bruto = true;
        return r;
    });
    EXPECT_TRUE(NFeWS::MensagemDe([&] { s.Executar(); })
                    .startsWith(QStringLiteral("Erro ao obter resposta do webservice.")));
    EXPECT_EQ(a.NFe->Status(), stIdle);

    // A failure that is no fiscal-document exception names the service.
    a.NFe->OnTransmitted = [](const QByteArray &, int) { throw Exception(QStringLiteral("falha local")); };
    // The answer is well formed again, which leaves the exception thrown by OnTransmitted as the
    // only failure. Its text ends the message, after the action that stands for the service's
    // name.
    a.Sefaz.Servico(QString::fromLatin1(kCaminho), kAcao, [](const TFakeSefaz::TChamada &) {
        TFakeSefaz::TRespostaSefaz r;
        r.Corpo = "<retConsStatServ/>";
        return r;
    });
    EXPECT_EQ(NFeWS::MensagemDe([&] { s.Executar(); }),
              QStringLiteral("WebService: ") + kAcao
                  + QStringLiteral("\r\n- Inativo ou Inoperante tente novamente.\r\nfalha local"));
}
