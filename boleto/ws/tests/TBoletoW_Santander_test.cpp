/*
 * Exercises the Santander SOAP service, in which a ticket is obtained first and then sent inside
 * the registration of the title. The fixture sends both services to one fake bank, where their
 * paths keep them apart, and selects production. Tests give Fake a reply wrapped by Resposta,
 * send, and compare the envelope received and the fields read back. The ticket travels through the
 * title's message list, whose first line the registration uses as the ticket.
 */
#include "BoletoWSTeste.h"
#include "GoldenBoletoWS.h"

#include "boleto/ws/bancos/TBoletoW_Santander.h"

namespace {

// Fixture for both SOAP services. It keeps the Fake made by the base class, and only the boleto is
// replaced.
class SantanderSOAP : public TBoletoWSTeste {
protected:
    void SetUp() override
    {
        TBoletoWSTeste::SetUp();
        // Production is the only environment given an address, which the refusal test for
        // homologation relies on.
        for (const QString &s : {EnderecosBoletoWS::kSantanderSoap, EnderecosBoletoWS::kSantanderSoapTicket})
            EnderecosBoletoWS::Definir(s, tawsProducao, Fake->Url());
        Boleto = NovoBoleto(cobSantander);
        WS().SetAmbiente(tawsProducao);
    }
    TDOZuWebService &WS() { return Boleto->Configuracoes().WebService(); }
    // The values are chosen to be recognisable in the envelope: document 1234 and instalment 2
    // join into the NSU 12342, and 5 March 2024 becomes 05032024. The first message line stands in
    // the place of the ticket.
    TDOZuTitulo *Titulo()
    {
        TDOZuTitulo *t = NovoTitulo(123);
        t->SetNumeroDocumento(QStringLiteral("1234"));
        t->SetParcela(2);
        t->SetDataDocumento(EncodeDate(2024, 3, 5));
        t->Mensagem().Add(QStringLiteral("TICKET-LINHA-1"));
        t->Mensagem().Add(QStringLiteral("TICKET-LINHA-2"));
        return t;
    }
    // Wraps a reply in the SOAP envelope and body, so a test writes only the inner element.
    static QByteArray Resposta(const QByteArray &ACorpo)
    {
        return "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"><soapenv:Body>" + ACorpo +
               "</soapenv:Body></soapenv:Envelope>";
    }
};

// The full path of an accepted registration, from the envelope sent to the numbers stored in the
// title's return.
TEST_F(SantanderSOAP, RegistroComTicket)
{
    Fake->Operacao(QStringLiteral("/ymbsrv/CobrancaV3EndpointService"), 200,
                   Resposta("<ns2:registraTituloResponse xmlns:ns2=\"http://impl\"><return><NSU>12342</NSU>"
                            "<nossoNumero>0000000000123</nossoNumero><linDig>0339</linDig><cdBarra>0339X</cdBarra>"
                            "<descricaoErro></descricaoErro></return></ns2:registraTituloResponse>"),
                   false);
    TDOZuTitulo *t = Titulo();
    EXPECT_TRUE(Boleto->Enviar());
    const TFakeBanco::TRequisicao r = Fake->Recebidas().last();
    // The quotation marks are part of the header's value, so they are compared too.
    EXPECT_EQ(r.Header(QStringLiteral("SOAPAction")), QStringLiteral("\"INCLUI_BOLETO\""));
    const QString e = QString::fromUtf8(r.Corpo);
    // Only the first message line appears, as the ticket; the check is contiguous and so fixes the
    // order of these elements as well.
    EXPECT_TRUE(e.contains(QStringLiteral("<soapenv:Header/><soapenv:Body><impl:registraTitulo><dto><dtNsu>05032024</dtNsu>"
                                          "<estacao>cliente-teste-zelnar</estacao><nsu>12342</nsu><ticket>TICKET-LINHA-1")))
        << e.toStdString();
    EXPECT_TRUE(e.contains(QStringLiteral("<tpAmbiente>P</tpAmbiente></dto></impl:registraTitulo>")));
    const TDOZuBoletoRetornoWS &ret = t->RetornoWeb();
    EXPECT_EQ(ret.DadosRet.ControleNegocial.NSU, QStringLiteral("12342"));
    EXPECT_EQ(ret.DadosRet.IDBoleto.NossoNum, QStringLiteral("0000000000123"));
    // The reply does contain descricaoErro, but empty, and that must not count as a rejection.
    EXPECT_TRUE(ret.ListaRejeicao().IsEmpty());
}

// The HTTP status is 200 here, so the refusal is recognised by the text in descricaoErro alone.
TEST_F(SantanderSOAP, DescricaoDeErroRecusaOTitulo)
{
    Fake->Operacao(QStringLiteral("/ymbsrv/CobrancaV3EndpointService"), 200,
                   Resposta("<ns2:registraTituloResponse><return><descricaoErro>00001 - Ticket invalido</descricaoErro>"
                            "</return></ns2:registraTituloResponse>"),
                   false);
    TDOZuTitulo *t = Titulo();
    EXPECT_FALSE(Boleto->Enviar());
    const TDOZuBoletoRetornoWS &ret = t->RetornoWeb();
    EXPECT_EQ(ret.DadosRet.Excecao, QStringLiteral("00001 - Ticket invalido"));
    // Guards the access to index 0 below.
    ASSERT_EQ(ret.ListaRejeicao().Count(), 1);
    EXPECT_EQ(ret.ListaRejeicao().GetObject(0)->Mensagem, QStringLiteral("00001 - Ticket invalido"));
}

TEST_F(SantanderSOAP, TicketSemCorpo)
{
    Fake->Operacao(QStringLiteral("/dl-ticket-services/TicketEndpointService"), 200,
                   Resposta("<ns2:TicketResponse><retCode>0</retCode><ticket>TK-987</ticket></ns2:TicketResponse>"), false);
    WS().SetOperacao(tpTicket);
    TDOZuTitulo *t = Titulo();
    EXPECT_TRUE(Boleto->Enviar());
    const TFakeBanco::TRequisicao r = Fake->Recebidas().last();
    EXPECT_EQ(r.Header(QStringLiteral("SOAPAction")), QStringLiteral("\"GERA_TICKET\""));
    // The title is filled in, yet the ticket request must go out with an empty SOAP body.
    EXPECT_TRUE(QString::fromUtf8(r.Corpo).contains(QStringLiteral("<soapenv:Body></soapenv:Body>")));
    EXPECT_EQ(t->RetornoWeb().CodRetorno, QStringLiteral("0"));
    // The ticket is kept in ControleNegocial.Retorno, from where a caller can pass it on to the
    // registration.
    EXPECT_EQ(t->RetornoWeb().DadosRet.ControleNegocial.Retorno, QStringLiteral("TK-987"));
}

// With no address for homologation the send must fail with an exception, not fall back to
// production.
TEST_F(SantanderSOAP, SoProducao)
{
    Titulo();
    WS().SetAmbiente(tawsHomologacao);
    try {
        Boleto->Enviar();
        // Reached only if nothing was thrown, so a silent success fails the test.
        FAIL();
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Erro: A URL Homologação não foi definida para o metodo"));
    }
    // The refusal comes before any traffic: the server has not seen a single request.
    EXPECT_EQ(Fake->Http().Quantidade(), 0);
}

// What the bank received, against the envelopes written by hand from the bank's layout.
TEST_F(SantanderSOAP, EnvelopesRecebidosIguaisAosEsperados)
{
    Fake->Operacao(QStringLiteral("/dl-ticket-services/TicketEndpointService"), 200,
                   Resposta("<ns2:TicketResponse><retCode>0</retCode><ticket>TK-987-ABC</ticket></ns2:TicketResponse>"), false);
    Fake->Operacao(QStringLiteral("/ymbsrv/CobrancaV3EndpointService"), 200,
                   Resposta("<ns2:registraTituloResponse><return><NSU>12342</NSU></return></ns2:registraTituloResponse>"), false);
    TDOZuTitulo *t = Titulo();
    // The ticket must become the first message line, so the sample lines are removed before it is
    // added.
    t->Mensagem().Clear();
    WS().SetOperacao(tpTicket);
    EXPECT_TRUE(Boleto->Enviar());
    EsperarIgualAoArquivo(QStringLiteral("santander-soap-ticket.xml"), QString::fromUtf8(Fake->Recebidas().last().Corpo));

    // Has to run between the two sends: the ticket is known only after the first, and the second
    // needs it in the message list.
    t->Mensagem().Add(t->RetornoWeb().DadosRet.ControleNegocial.Retorno);
    WS().SetOperacao(tpInclui);
    EXPECT_TRUE(Boleto->Enviar());
    EsperarIgualAoArquivo(QStringLiteral("santander-soap-inclusao.xml"), QString::fromUtf8(Fake->Recebidas().last().Corpo));
}

}  // namespace
