/*
 * Drives the NF-e component through status queries and lot submissions against an in-process fake
 * of the SEFAZ service, then checks the answers, the model, the produced XML and the saved files.
 * A typical test builds a TAmbiente, adds documents with Nova, changes how the fake answers and
 * calls Enviar. Setting up the fake must come before the call, since it decides the answer while
 * the call runs. The fake's list of problems shows what it objected to in a request, and its call
 * count shows whether anything was sent at all.
 */
#include <gtest/gtest.h>

#include <limits>

#include "NFeWS_Ambiente.h"
#include "TPZ_Compressao.h"

// From a filled model to an authorised nfeProc against the fake SEFAZ, which checks every
// request as SEFAZ would (SOAP 1.2 without header, schema, signature).

using namespace NFeWS;

namespace {

// Comparing with an empty list, rather than testing for emptiness, makes a failure print the
// fake's objections.
void EsperarSemProblemas(const TAmbiente &A) { EXPECT_EQ(A.Fake.Problemas(), QStringList()); }

} // namespace

TEST(NFeStatusServico, EmOperacaoSemCabecalhoSoap)
{
    TAmbiente a;
    TNFeStatusServico &s = a.NFe->WebServices().StatusServico();
    ASSERT_TRUE(s.Executar());
    EXPECT_EQ(s.cStat(), 107);
    EXPECT_EQ(s.cUF(), 35);
    EXPECT_EQ(s.tpAmb(), taHomologacao);
    EXPECT_EQ(s.Msg(), QStringLiteral("Servico em Operacao\r\n"));
    EXPECT_TRUE(s.Servico().endsWith(QLatin1String("/wsdl/NFeStatusServico4")));
    EXPECT_EQ(a.Sefaz.Ultima().Acao, s.Servico() + QStringLiteral("/nfeStatusServicoNF"));
    EXPECT_FALSE(a.Sefaz.Ultima().Envelope.contains("Header"));
    EsperarSemProblemas(a);
    // The status must be left as it was found: the handler sees the service's own state during the
    // call and stIdle after it.
    EXPECT_EQ(a.Estados, (QList<TStatusDOZuNFe>{stNFeStatusServico, stIdle}));
}

TEST(NFeStatusServico, TempoMedioAjustaAEsperaDaConsulta)
{
    TAmbiente a;
    a.NFe->Configuracoes().WebServices().SetAjustaAguardaConsultaRet(true);
    ASSERT_TRUE(a.NFe->WebServices().StatusServico().Executar());
    EXPECT_EQ(a.NFe->WebServices().StatusServico().TMed(), 1);
    // The service reports its mean time in seconds and the setting is in milliseconds, so 1
    // becomes 1000.
    EXPECT_EQ(a.NFe->Configuracoes().WebServices().AguardarConsultaRet(), 1000u);
}

TEST(NFeStatusServico, TempoMedioEnormeNaoDaAVoltaNaEspera)
{
    TAmbiente a;
    a.NFe->Configuracoes().WebServices().SetAjustaAguardaConsultaRet(true);
    a.Fake.SetTempoMedio(5000000);  // 5e9 ms does not fit 32 bits
    ASSERT_TRUE(a.NFe->WebServices().StatusServico().Executar());
    // The product 5,000,000 x 1000 is held at the 32-bit maximum of 4,294,967,295. Wrapping round
    // would leave 705,032,704, a much shorter wait than the one reported.
    EXPECT_EQ(a.NFe->Configuracoes().WebServices().AguardarConsultaRet(), std::numeric_limits<quint32>::max());
}

TEST(NFeStatusServico, ParalisadoNaoEExcecao)
{
    TAmbiente a;
    a.Fake.SetStatusServico(108);
    TNFeStatusServico &s = a.NFe->WebServices().StatusServico();
    // A paused service is an ordinary answer: Executar returns false, cStat stays readable, and
    // the component is idle again.
    EXPECT_FALSE(s.Executar());
    EXPECT_EQ(s.cStat(), 108);
    EXPECT_EQ(a.NFe->Status(), stIdle);
}

TEST(NFeAutorizacao, SincronaLevaAoNfeProcAutorizado)
{
    TAmbiente a;
    NotaFiscal &n = a.Nova();
    // The arguments are the lot number, whether to print and whether to send synchronously; a
    // fourth one, used further down, compresses the lot.
    ASSERT_TRUE(a.NFe->Enviar(QStringLiteral("1"), false, true));
    EsperarSemProblemas(a);

    EXPECT_TRUE(n.Confirmada());
    EXPECT_EQ(n.cStat(), 100);
    EXPECT_EQ(a.Fake.ChavesAutorizadas(), QStringList{n.NumID()});
    TNFeRecepcao &env = a.NFe->WebServices().Enviar();
    // The protocol number must reach both the service object and the document's model, since
    // Confirmada and the printed form concern the document.
    EXPECT_EQ(env.Protocolo(), n.NFe().procNFe.nProt);
    EXPECT_EQ(env.Protocolo().size(), 15);
    EXPECT_EQ(a.Sefaz.Quantidade(), 1);   // no result query

    // The processed document: the signed NFe and its protocol, valid against the schema.
    const QByteArray proc = n.XMLOriginal();
    EXPECT_TRUE(proc.contains("<nfeProc"));
    EXPECT_TRUE(proc.contains("<protNFe"));
    EXPECT_EQ(ErrosDeSchema(proc, QStringLiteral("procNFe_v4.00.xsd")), QString());
    // The signature must still verify inside the nfeProc wrapper, so joining the protocol may not
    // alter the signed content.
    EXPECT_TRUE(n.VerificarAssinatura()) << n.ErroValidacao().toStdString();

    // Saved under its key in the documents folder.
    EXPECT_EQ(QFileInfo(n.NomeArq()).fileName(), n.NumID() + QStringLiteral("-nfe.xml"));
    // Read back from disk to show that the file holds the processed document too, and not only the
    // text in memory.
    QFile f(n.NomeArq());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("<nfeProc"));
}

TEST(NFeAutorizacao, AssincronaConsultaAteProcessar)
{
    TAmbiente a;
    // The first result query is answered "still processing" and the second with the result. With
    // the submission itself that makes the three requests counted below.
    a.Fake.SetConsultasEmProcessamento(1);
    NotaFiscal &n1 = a.Nova(1001);
    NotaFiscal &n2 = a.Nova(1002, 3);
    ASSERT_TRUE(a.NFe->Enviar(QStringLiteral("42")));
    EsperarSemProblemas(a);
    EXPECT_TRUE(n1.Confirmada());
    EXPECT_TRUE(n2.Confirmada());
    EXPECT_TRUE(n2.XMLOriginal().contains("<nfeProc"));
    TNFeRetRecepcao &ret = a.NFe->WebServices().Retorno();
    EXPECT_EQ(ret.Consultas(), 2);   // 105, then 104
    EXPECT_EQ(ret.ChaveNFe(), n1.NumID());
    // The submission's own status remains 103, lot received; the outcome of the documents comes
    // from the result query.
    EXPECT_EQ(a.NFe->WebServices().Enviar().cStat(), 103);
    EXPECT_EQ(a.Sefaz.Quantidade(), 3);
    EXPECT_EQ(a.NFe->Status(), stIdle);
    // Request and answer of the lot under its number, of the query under the receipt.
    const QString recibo = a.NFe->WebServices().Enviar().Recibo();
    EXPECT_EQ(recibo.size(), 15);
    // The whole folder is compared, so a missing file and an unexpected extra one both fail the
    // test.
    EXPECT_EQ(a.Arquivos(QStringLiteral("salvos")),
              QStringList({recibo + QStringLiteral("-ped-rec.xml"), recibo + QStringLiteral("-pro-rec.xml"),
                           QStringLiteral("42-env-lot.xml"), QStringLiteral("42-rec.xml")}));
}

TEST(NFeAutorizacao, SincronaRecebidaSo103ConsultaComoAssincrona)
{
    TAmbiente a;
    // The fake now answers a synchronous request with a receipt only. The component has to go on
    // to the result query by itself, which gives one submission and one query.
    a.Fake.SetSempreAssincrono(true);
    NotaFiscal &n = a.Nova();
    ASSERT_TRUE(a.NFe->Enviar(QStringLiteral("7"), false, true));
    EXPECT_TRUE(n.Confirmada());
    EXPECT_EQ(a.NFe->WebServices().Retorno().Consultas(), 1);
    EXPECT_EQ(a.Sefaz.Quantidade(), 2);
}

TEST(NFeAutorizacao, LoteCompactado)
{
    TAmbiente a;
    NotaFiscal &n = a.Nova();
    ASSERT_TRUE(a.NFe->Enviar(QStringLiteral("8"), false, true, true));
    EsperarSemProblemas(a);
    EXPECT_TRUE(n.Confirmada());
    const TFakeSefaz::TChamada c = a.Sefaz.Chamadas().first();
    // Compression changes the body element and the SOAP action together; one without the other
    // would not match the service's operation.
    EXPECT_EQ(c.ElementoCorpo, QStringLiteral("nfeDadosMsgZip"));
    EXPECT_TRUE(c.Acao.endsWith(QLatin1String("/nfeAutorizacaoLoteZIP")));
}

TEST(NFeAutorizacao, CompactacaoGzipBase64)
{
    const QByteArray msg = "<enviNFe versao=\"4.00\"><idLote>1</idLote></enviNFe>";
    const QByteArray gz = QByteArray::fromBase64(CompactarLoteNFe(msg));
    // A gzip header takes 10 bytes and its trailer 8, so a longer result has compressed data in
    // between.
    ASSERT_GT(gz.size(), 18);
    EXPECT_EQ(uchar(gz[0]), 0x1F);
    EXPECT_EQ(uchar(gz[1]), 0x8B);
    // With a fixed time field the output does not vary with the moment of compression.
    EXPECT_EQ(gz.mid(4, 4), QByteArray(4, '\0'));   // time zero
    EXPECT_EQ(uchar(gz[9]), 255);                   // operating system unknown
    const auto i = TPZ_Compressao::Inflar(gz.constData(), gz.size(), 31, 1 << 20);
    ASSERT_EQ(i.Resultado, TPZ_Compressao::Inflado);
    // The message goes in without an XML declaration, and CompactarLoteNFe puts one in front
    // before compressing.
    EXPECT_EQ(i.Dados, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" + msg);
}

// Rejections reach the caller as the exception's message; the document stays unconfirmed.
TEST(NFeAutorizacao, RejeicoesChegamComoExcecao)
{
    struct Caso {
        const char *nome;
        bool sincrono;
        std::function<void(TAmbiente &)> preparar;
        QString mensagem;
    };
    // A synchronous rejection raises the service's reason alone. The asynchronous road gathers the
    // refused documents, one a line, as number->status-reason: document 1001 with status 302 gives
    // "1001->302-Uso Denegado".
    const QList<Caso> casos = {
        {"sincrona rejeitada", true,
         [](TAmbiente &a) { a.Fake.SetRejeicao(539, QStringLiteral("Rejeicao: Duplicidade com diferenca na chave")); },
         QStringLiteral("Rejeicao: Duplicidade com diferenca na chave")},
        {"assincrona rejeitada", false,
         [](TAmbiente &a) { a.Fake.SetRejeicao(302, QStringLiteral("Uso Denegado")); },
         QStringLiteral("Nota(s) não confirmadas:\r\n1001->302-Uso Denegado\r\n")},
    };
    for (const Caso &c : casos) {
        // Each case gets its own environment, so the rejection, the log and the documents of one
        // do not carry over to the next.
        TAmbiente a;
        c.preparar(a);
        NotaFiscal &n = a.Nova();
        EXPECT_EQ(MensagemDe([&] { a.NFe->Enviar(QStringLiteral("9"), false, c.sincrono); }), c.mensagem) << c.nome;
        EXPECT_FALSE(n.Confirmada()) << c.nome;
        EXPECT_FALSE(n.XMLOriginal().contains("<nfeProc")) << c.nome;
        EXPECT_TRUE(a.Log.contains(QStringLiteral("ERRO: ") + c.mensagem)) << c.nome;
        // The status must return to idle on the exception path as well, or the component would
        // look busy after a rejection.
        EXPECT_EQ(a.NFe->Status(), stIdle) << c.nome;
    }
}

TEST(NFeAutorizacao, SegundoEnvioDaMesmaChaveEDuplicidade)
{
    TAmbiente a;
    NotaFiscal &n = a.Nova();
    ASSERT_TRUE(a.NFe->Enviar(QStringLiteral("1"), false, true));
    ASSERT_TRUE(n.Confirmada());

    // The same document again, as a second entry of the same component.
    a.NFe->NotasFiscais().Delete(0);
    // Filled with the same defaults as the first document, the new entry gets the same access key,
    // which the fake remembers as authorised.
    Preencher(a.NFe->NotasFiscais().Add().NFe());
    EXPECT_EQ(MensagemDe([&] { a.NFe->Enviar(QStringLiteral("2"), false, true); }),
              QStringLiteral("Rejeicao: Duplicidade de NF-e"));
}

TEST(NFeAutorizacao, DigestDiferenteNoProtocoloERecusado)
{
    TAmbiente a;
    a.Fake.SetDigestTrocado(true);
    NotaFiscal &n = a.Nova();
    // The fake authorises the document but puts another DigestValue in the protocol. The component
    // compares it with the signed document's and raises, so an authorised status alone does not
    // confirm a document.
    const QString msg = MensagemDe([&] { a.NFe->Enviar(QStringLiteral("3"), false, true); });
    EXPECT_TRUE(msg.startsWith(QStringLiteral("DigestValue do documento ") + n.NumID())) << msg.toStdString();
    EXPECT_FALSE(n.Confirmada());
}

TEST(NFeAutorizacao, LimitesDoLote)
{
    TAmbiente a;
    EXPECT_EQ(MensagemDe([&] { a.NFe->Enviar(QStringLiteral("1")); }),
              QStringLiteral("ERRO: Nenhuma NF-e adicionada ao Lote"));
    // One more than the limit of 50, with numbers 2000 to 2050.
    for (int i = 0; i < 51; ++i)
        Preencher(a.NFe->NotasFiscais().Add().NFe(), 2000 + i);
    EXPECT_EQ(MensagemDe([&] { a.NFe->Enviar(QStringLiteral("1")); }),
              QStringLiteral("ERRO: Conjunto de NF-e transmitidas (máximo de 50 NF-e) excedido. Quantidade atual: 51"));
    // Both limits are checked before anything goes out: neither the empty lot nor the oversized
    // one reached the service.
    EXPECT_EQ(a.Sefaz.Quantidade(), 0);
}

TEST(NFeAutorizacao, AmbienteDoDocumentoDiferenteDoConfigurado)
{
    TAmbiente a;
    NotaFiscal &n = a.Nova();
    // The environment is configured for homologation, as the status test shows, so marking this
    // document as production creates the mismatch.
    n.NFe().Ide.tpAmb = taProducao;
    EXPECT_EQ(MensagemDe([&] { a.NFe->WebServices().Envia(QStringLiteral("1"), true); }),
              QStringLiteral("Ambiente do XML (tpAmb) é diferente do configurado no Componente "
                             "(Configuracoes.WebServices.Ambiente)"));
    EXPECT_EQ(a.Sefaz.Quantidade(), 0);
}

TEST(NFeAutorizacao, LoteSoComDigitos)
{
    TAmbiente a;
    a.Nova();
    // The lot number becomes part of file names such as "42-env-lot.xml", so anything but 1 to 15
    // digits is refused before a file or a request is made.
    EXPECT_EQ(MensagemDe([&] { a.NFe->Enviar(QStringLiteral("../../x")); }),
              QStringLiteral("Número de lote inválido: \"../../x\" (de 1 a 15 dígitos)"));
    EXPECT_EQ(a.Sefaz.Quantidade(), 0);
}

TEST(NFeAutorizacao, NFCeSincronaComQRCode)
{
    TAmbiente a(moNFCe);
    NotaFiscal &n = a.Nova();
    // Asked asynchronously: an NFC-e always goes synchronously.
    ASSERT_TRUE(a.NFe->Enviar(QStringLiteral("5")));
    EsperarSemProblemas(a);
    // Enviar was called without asking for synchronous mode, so this shows the component switching
    // it on for the NFC-e model.
    EXPECT_TRUE(a.NFe->WebServices().Enviar().Sincrono());
    EXPECT_TRUE(n.Confirmada());
    EXPECT_TRUE(n.NFe().infNFeSupl.qrCode.startsWith(
        QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/qrcode?p=") + n.NumID() + QStringLiteral("|2|2|1|")));
    EXPECT_EQ(n.NFe().infNFeSupl.urlChave,
              QStringLiteral("https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica"));
    // The QR code and the query address must be in the XML that was sent and kept, not just in the
    // model.
    EXPECT_TRUE(n.XMLOriginal().contains("<infNFeSupl>"));
    EXPECT_EQ(a.Sefaz.Quantidade(), 1);
}

TEST(NFeAutorizacao, DuasNFCeNoLoteSaoRecusadas)
{
    TAmbiente a(moNFCe);
    a.Nova(1);
    a.Nova(2);
    // The limit depends on the model: one document for an NFC-e lot against 50 for NF-e, and the
    // message names the model too.
    EXPECT_EQ(MensagemDe([&] { a.NFe->Enviar(QStringLiteral("5")); }),
              QStringLiteral("ERRO: Conjunto de NFC-e transmitidas (máximo de 1 NFC-e) excedido. Quantidade atual: 2"));
    EXPECT_EQ(a.Sefaz.Quantidade(), 0);
}

// The fake refuses what SEFAZ refuses: a document changed after signing.
TEST(NFeAutorizacao, FakeRecusaAssinaturaAdulterada)
{
    TAmbiente a;
    NotaFiscal &n = a.Nova();
    n.Assinar();
    QByteArray adulterado = n.XMLAssinado();
    // The new name is just as acceptable to the schema, so only the digest of the signed content
    // no longer matches.
    adulterado.replace("<xProd>PRODUTO DE TESTE 1</xProd>", "<xProd>PRODUTO DE TESTE X</xProd>");
    n.SetXMLAssinado(adulterado);
    // Envia sends the stored signed text without signing it again, so the altered document reaches
    // the fake.
    EXPECT_EQ(MensagemDe([&] { a.NFe->WebServices().Envia(QStringLiteral("1"), true); }),
              QStringLiteral("Rejeicao: Falha no Schema XML do lote de NFe"));
    ASSERT_EQ(a.Fake.Problemas().size(), 1);
    // The rejection speaks of the schema, but the problem the fake recorded names the signature,
    // which is the cause this test is after.
    EXPECT_TRUE(a.Fake.Problemas().first().startsWith(QStringLiteral("assinatura de "))) << a.Fake.Problemas().first().toStdString();
}

namespace {

// A renderer that overrides just the DANFE print and records the document numbers, so a test can
// tell what was printed and in what order.
class TDANFETeste : public TDOZuNFeDANFE {
public:
    void ImprimirDANFE(TNFe *ANFe) override { Impressas << ANFe->Ide.nNF; }
    QList<int> Impressas;
};

} // namespace

// Only documents SEFAZ confirmed are printed.
TEST(NFeAutorizacao, ImprimeSoAsConfirmadas)
{
    TAmbiente a;
    // Declared after the environment and so destroyed before it; the report's destructor then
    // clears the component's link to it.
    TDANFETeste danfe;
    a.NFe->SetDANFE(&danfe);
    a.Nova(1001);
    ASSERT_TRUE(a.NFe->Enviar(QStringLiteral("11"), true, true));
    EXPECT_EQ(danfe.Impressas, QList<int>{1001});

    a.NFe->NotasFiscais().Clear();
    a.Nova(1002);
    a.Fake.SetRejeicao(302, QStringLiteral("Uso Denegado"));
    // Setting ATratado marks the error as handled, so the rejection is logged but not raised and
    // Enviar returns true.
    a.NFe->OnGerarLog = [](const QString &, bool &ATratado) { ATratado = true; };   // the caller goes on
    EXPECT_TRUE(a.NFe->Enviar(QStringLiteral("12"), true, true));
    // Document 1002 was refused, so the list still holds only 1001. Printing goes by each
    // document's confirmation, not by Enviar's result.
    EXPECT_EQ(danfe.Impressas, QList<int>{1001});
}
