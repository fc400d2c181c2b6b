/*
 * Tests of the Banco do Brasil SOAP pair, which registers titles through an XML envelope. As with
 * the REST tests, some build the request data alone through Dados, and others send through the
 * fake server and read back what was stored in the title. The fixture first runs the common setup
 * and then puts a Boleto for this bank in its place. The tests cover the envelope and its token,
 * the elements that depend on the title data, HTTP errors, refusals before sending, and an answer
 * without the expected group.
 */
#include "BoletoWSTeste.h"

#include "boleto/ws/bancos/TBoletoW_BancoBrasil.h"
#include "enums/TStringFiltro.h"

namespace {

// A successful registration. The message field is named as an error text, but it also carries the
// success message, and return code 0 goes with it.
const QByteArray kResposta =
    "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body>"
    "<ns0:resposta xmlns:ns0=\"http://www.tibco.com/schemas/bws_registro_cbr/Recursos/XSD/Schema.xsd\">"
    "<ns0:siglaSistemaMensagem/><ns0:codigoRetornoPrograma>0</ns0:codigoRetornoPrograma>"
    "<ns0:nomeProgramaErro/><ns0:textoMensagemErro>Registro efetuado</ns0:textoMensagemErro>"
    "<ns0:numeroPosicaoErroPrograma>0</ns0:numeroPosicaoErroPrograma>"
    "<ns0:codigoTipoRetornoPrograma>0</ns0:codigoTipoRetornoPrograma>"
    "<ns0:textoNumeroTituloCobrancaBb>00012345670000000089</ns0:textoNumeroTituloCobrancaBb>"
    "<ns0:numeroCarteiraCobranca>17</ns0:numeroCarteiraCobranca>"
    "<ns0:codigoCliente>704950</ns0:codigoCliente><ns0:numeroContratoCobranca>19581316</ns0:numeroContratoCobranca>"
    "<ns0:linhaDigitavel>00190000090123456700000000089178110000015075</ns0:linhaDigitavel>"
    "<ns0:codigoBarraNumerico>00191100000000150750000001234567000000008917</ns0:codigoBarraNumerico>"
    "</ns0:resposta></SOAP-ENV:Body></SOAP-ENV:Envelope>";

class BancoBrasilSOAP : public TBoletoWSTeste {
protected:
    void SetUp() override
    {
        // The base setup must run first: the Boleto for this bank replaces the one it leaves
        // behind, and the user key has to be set on the new one.
        TBoletoWSTeste::SetUp();
        Boleto = NovoBoleto(cobBancoDoBrasilWS);
        Boleto->Cedente().CedenteWS().SetKeyUser(QStringLiteral("J7654321"));
    }
    QString Mensagem(const std::function<void()> &AAcao)
    {
        try {
            AAcao();
        } catch (const Exception &E) {
            return E.Message();
        }
        // Returned when nothing was raised; it matches none of the expected messages, so the
        // comparison fails.
        return QStringLiteral("sem exceção");
    }
    // Builds the request data without sending it. The writer must receive the title before
    // GerarRemessa is called.
    QString Dados(TDOZuTitulo *ATitulo)
    {
        TBoletoWS ws(Boleto.get());
        ws.SetBanco(cobBancoDoBrasilWS);
        ws.Writer()->SetTitulo(ATitulo);
        return ws.Writer()->GerarRemessa();
    }
};

TEST_F(BancoBrasilSOAP, RegistraEmUmEnvelopeComToken)
{
    Fake->Operacao(QStringLiteral("/registrarBoleto"), 200, kResposta);
    NovoTitulo(89);
    EXPECT_TRUE(Boleto->Enviar());

    const QList<TFakeBanco::TRequisicao> lRecebidas = Fake->Recebidas();
    // One token request and one registration; the positions used below rely on this order.
    ASSERT_EQ(lRecebidas.size(), 2);
    // Without payload mode, the token parameters (no secret among them) are a query.
    EXPECT_EQ(lRecebidas[0].Caminho, QStringLiteral("/oauth/token?grant_type=client_credentials&scope=") + kScopeBB);
    const TFakeBanco::TRequisicao &r = lRecebidas[1];
    // The quotes are part of the header value, as SOAP 1.1 writes it.
    EXPECT_EQ(r.Header(QStringLiteral("SOAPAction")), QStringLiteral("\"registrarBoleto\""));
    EXPECT_TRUE(r.Header(QStringLiteral("Content-Type")).startsWith(QStringLiteral("text/xml")));
    EXPECT_TRUE(Fake->BearerValido(r));
    const QString lEnvelope = QString::fromUtf8(r.Corpo);
    // Checks the start and, further down, the end of the envelope, so the wrapping and the first
    // element are fixed while the elements in between can be checked one by one.
    EXPECT_TRUE(lEnvelope.startsWith(
        QStringLiteral("<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:sch=\"http://"
                       "www.tibco.com/schemas/bws_registro_cbr/Recursos/XSD/Schema.xsd\"><soapenv:Header/><soapenv:Body>"
                       "<sch:requisicao><sch:numeroConvenio>1234567</sch:numeroConvenio>")))
        << lEnvelope.toStdString();
    EXPECT_TRUE(lEnvelope.contains(QStringLiteral("<sch:textoNumeroTituloCliente>00012345670000000089</sch:textoNumeroTituloCliente>")));
    EXPECT_TRUE(lEnvelope.contains(QStringLiteral("<sch:dataVencimentoTitulo>10.04.2025</sch:dataVencimentoTitulo>")));
    EXPECT_TRUE(lEnvelope.contains(QStringLiteral("<sch:valorOriginalTitulo>150.75</sch:valorOriginalTitulo>")));
    EXPECT_TRUE(lEnvelope.endsWith(QStringLiteral("</sch:requisicao></soapenv:Body></soapenv:Envelope>")));

    const TDOZuBoletoRetornoWS &ret = Boleto->ListadeBoletos().GetObject(0)->RetornoWeb();
    // Two return codes are kept apart: this one is codigoRetornoPrograma, while the one in
    // ControleNegocial below holds the contract number 19581316.
    EXPECT_EQ(ret.CodRetorno, QStringLiteral("0"));
    EXPECT_EQ(ret.MsgRetorno, QStringLiteral("Registro efetuado"));
    EXPECT_EQ(ret.DadosRet.IDBoleto.NossoNum, QStringLiteral("00012345670000000089"));
    EXPECT_EQ(ret.DadosRet.IDBoleto.LinhaDig, QStringLiteral("00190000090123456700000000089178110000015075"));
    EXPECT_EQ(ret.DadosRet.ControleNegocial.CodRetorno, QStringLiteral("19581316"));
    EXPECT_EQ(ret.HTTPResultCode, 200);
}

// Optional elements are left out altogether instead of being sent empty, so each case lists
// fragments that must appear and fragments that must not.
TEST_F(BancoBrasilSOAP, CamposCondicionais)
{
    struct Caso {
        const char *Nome;
        std::function<void(TDOZuTitulo &)> Preparar;
        QStringList Contem;
        QStringList NaoContem;
    };
    // The fragments are searched for as plain text. A short one such as "MultaTitulo>" rules out
    // each element whose name ends that way, so a fine without a date sends type 0 and neither an
    // amount nor a percentage. A fragment that spans several elements also fixes their order.
    const Caso kCasos[] = {
        {"sem_desconto", [](TDOZuTitulo &) {}, {"<sch:codigoTipoDesconto>0</sch:codigoTipoDesconto>"},
         {"dataDescontoTitulo", "valorDescontoTitulo", "percentualDescontoTitulo", "textoMensagemBloquetoOcorrencia",
          "textoNumeroTelefonePagador", "quantidadeDiaProtesto", "InscricaoAvalista"}},
        {"desconto_fixo_vira_percentual",
         [](TDOZuTitulo &t) {
             t.SetTipoDesconto(tdValorFixoAteDataInformada);
             t.SetDataDesconto(EncodeDate(2025, 4, 5));
             t.SetValorDesconto(Currency(5));
         },
         {"<sch:codigoTipoDesconto>2</sch:codigoTipoDesconto><sch:dataDescontoTitulo>05.04.2025</sch:dataDescontoTitulo>"
          "<sch:percentualDescontoTitulo>5.0000</sch:percentualDescontoTitulo>"},
         {"valorDescontoTitulo"}},
        {"juros_taxa_mensal",
         [](TDOZuTitulo &t) {
             // The interest code decides which element carries the number: a monthly rate goes as
             // type 2 with a percentage, and exemption as type 3 with an amount of zero. The
             // fragment ends at "1.00", so further decimals do not matter.
             t.SetCodigoMoraJuros(cjTaxaMensal);
             t.SetValorMoraJuros(1);
         },
         {"<sch:codigoTipoJuroMora>2</sch:codigoTipoJuroMora><sch:percentualJuroMoraTitulo>1.00"},
         {"valorJuroMoraTitulo"}},
        {"juros_isento", [](TDOZuTitulo &t) { t.SetCodigoMoraJuros(cjIsento); },
         {"<sch:codigoTipoJuroMora>3</sch:codigoTipoJuroMora><sch:valorJuroMoraTitulo>0.00"},
         {"percentualJuroMoraTitulo"}},
        {"multa_sem_data", [](TDOZuTitulo &t) { t.SetPercentualMulta(2); },
         {"<sch:codigoTipoMulta>0</sch:codigoTipoMulta>"}, {"dataMultaTitulo", "MultaTitulo>"}},
        {"mensagem_fone_avalista",
         [](TDOZuTitulo &t) {
             t.Mensagem().Add(QStringLiteral("Pagar ate o vencimento"));
             t.Sacado().SetFone(QStringLiteral("4133334444"));
             // The punctuation is dropped on the way out: 11.222.333/0001-81 is sent as
             // 11222333000181, and the legal person set below becomes registration type 2.
             t.Sacado().SacadoAvalista().SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
             t.Sacado().SacadoAvalista().SetPessoa(pJuridica);
         },
         {"<sch:textoMensagemBloquetoOcorrencia>Pagar ate o vencimento</sch:textoMensagemBloquetoOcorrencia>",
          "<sch:textoNumeroTelefonePagador>4133334444</sch:textoNumeroTelefonePagador>",
          "<sch:codigoTipoInscricaoAvalista>2</sch:codigoTipoInscricaoAvalista><sch:numeroInscricaoAvalista>11222333000181"},
         {}},
    };
    for (const Caso &c : kCasos) {
        Boleto->ListadeBoletos().Clear();
        TDOZuTitulo *t = NovoTitulo();
        c.Preparar(*t);
        const QString d = Dados(t);
        // A missing fragment prints the whole request, since the text that took its place is what
        // explains the failure.
        for (const QString &s : c.Contem)
            EXPECT_TRUE(d.contains(s)) << c.Nome << ": " << s.toStdString() << "\n" << d.toStdString();
        for (const QString &s : c.NaoContem)
            EXPECT_FALSE(d.contains(s)) << c.Nome << ": " << s.toStdString();
        // The user key set in SetUp goes into the request in each case, whatever the title holds.
        EXPECT_TRUE(d.contains(QStringLiteral("<sch:codigoChaveUsuario>J7654321</sch:codigoChaveUsuario>"))) << c.Nome;
    }
}

TEST_F(BancoBrasilSOAP, ComAutorizacaoErroHTTPNaoLevanta)
{
    // 203 is in the success range of HTTP, but this service counts it as a failure just like 500.
    // In both cases Enviar returns false without raising, and the status and the raw body end up
    // in the reader's message.
    for (int lStatus : {500, 203}) {
        Fake->Operacao(QStringLiteral("/registrarBoleto"), lStatus, "<erro>falhou</erro>");
        Boleto->ListadeBoletos().Clear();
        NovoTitulo();
        // A dispatcher of its own is used so that the reader is still there to be inspected after
        // the send.
        TBoletoWS ws(Boleto.get());
        EXPECT_FALSE(ws.Enviar()) << lStatus;
        EXPECT_EQ(ws.Retorno()->Msg(), QStringLiteral("HTTP_Code=%1 <erro>falhou</erro>").arg(lStatus));
        EXPECT_EQ(ws.Retorno()->HTTPResultCode(), lStatus);
    }
}

TEST_F(BancoBrasilSOAP, RecusasAntesDeEnviar)
{
    NovoTitulo();
    // This service does not offer alteration, so the writer refuses the operation.
    Boleto->Configuracoes().WebService().SetOperacao(tpAltera);
    EXPECT_EQ(Mensagem([&] { Boleto->Enviar(); }),
              QStringLiteral("Erro: TBoletoW_BancoBrasilOperação ALTERA_BOLETO nao Implementado para este Banco"));
    // The operation goes back to inclusion first; otherwise the refusal above would come again and
    // hide the one about the address.
    Boleto->Configuracoes().WebService().SetOperacao(tpInclui);
    Boleto->Configuracoes().WebService().SetAmbiente(tawsSandBox);
    EXPECT_EQ(Mensagem([&] { Boleto->Enviar(); }), QStringLiteral("Erro: A URL SandBox não foi definida para o metodo"));
    EXPECT_EQ(Fake->Http().Quantidade(), 0);  // not even the token
}

TEST_F(BancoBrasilSOAP, RespostaSemGrupoNaoLeNada)
{
    Fake->Operacao(QStringLiteral("/registrarBoleto"), 200,
                   "<SOAP-ENV:Envelope><SOAP-ENV:Body><outra>x</outra></SOAP-ENV:Body></SOAP-ENV:Envelope>");
    NovoTitulo();
    // The HTTP exchange succeeded, so the send counts as successful although the body lacks the
    // expected group.
    EXPECT_TRUE(Boleto->Enviar());
    const TDOZuBoletoRetornoWS &ret = Boleto->ListadeBoletos().GetObject(0)->RetornoWeb();
    EXPECT_TRUE(ret.CodRetorno.isEmpty());
    // Without the group nothing is copied to the title, not even the status, which stays 0
    // although the server answered 200.
    EXPECT_EQ(ret.HTTPResultCode, 0);
}

}  // namespace
