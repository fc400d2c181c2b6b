/*
 * Runs the component against the fake services, from the batch to the saved results, with the
 * refusals on the way. Enviar checks the batch limits, sends the guides, waits, repeats the result
 * query while the code is 401 and then stores the results guide by guide. The tests compare the
 * messages raised, the recorded waits and states, the calls the fake received and the files on
 * disk. Further tests cover the state configuration query, the link between component and printer,
 * and a guide sent by mail through a recording mail component.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "GNREAmbiente.h"
#include "dfe/gnre/TGuiasRetorno.h"

using namespace GNRETeste;

namespace {

TEST(GNREEnvio, DuasGuiasUmEnvelopeSoap12ComCabecalhoEEsperasInjetadas)
{
    TAmbiente a;
    a.Nova(ICMSST, 1);
    a.Nova(DIFAL, 2);
    // These are the codes of the successive result queries: 401 makes the component ask again and
    // 402 ends the polling.
    a.Fake.SetResultados({401, 401, 402});
    ASSERT_TRUE(a.GNRE->Enviar());
    EXPECT_EQ(a.Fake.Problemas(), QStringList());
    ASSERT_EQ(a.Fake.Lotes().size(), 1);
    const QList<TFakeSefaz::TChamada> chamadas = a.Sefaz.Chamadas();
    ASSERT_EQ(chamadas.size(), 4);  // the batch, then three result queries
    const TFakeSefaz::TChamada &lote = chamadas[0];
    EXPECT_EQ(lote.Acao, QStringLiteral("http://www.gnre.pe.gov.br/webservice/GnreLoteRecepcao"));
    // The fake saw a client certificate, so the PFX and password given in TAmbiente were really
    // used for the connection.
    EXPECT_FALSE(lote.CertificadoCliente.isEmpty());
    // 35 is the IBGE code of SP, the state set in TAmbiente, and 1.00 follows from ve100.
    EXPECT_TRUE(lote.Envelope.contains("<gnreCabecMsg xmlns=\"http://www.gnre.pe.gov.br/webservice/GnreLoteRecepcao\">"
                                       "<cUF>35</cUF><versaoDados>1.00</versaoDados></gnreCabecMsg>"));
    EXPECT_EQ(lote.Mensagem.count("<TDadosGNRE>"), 2);
    // The batch travels inside the SOAP body, and an XML declaration is allowed at the very start
    // of a document and nowhere else.
    EXPECT_FALSE(lote.Mensagem.contains("<?xml"));
    // The first wait is the settings' (the call was given no estimate); then one pause per repeated query.
    EXPECT_EQ(a.Esperas, (QList<quint32>{0, 1000, 1000}));
    // The outcome of the polling done by Enviar is kept in Retorno(); a query made through
    // ConsultarResultadoLote leaves its own in Recibo().
    EXPECT_EQ(a.GNRE->WebServices().Retorno().codigo, 402);
    // Each guide's positional line is saved under the settings' text folder.
    a.GNRE->Configuracoes().Arquivos().SetSalvarTXT(true);
    EXPECT_EQ(a.GNRE->Status(), stGNREIdle);
    EXPECT_TRUE(a.Estados.contains(stGNRERecepcao));
    EXPECT_TRUE(a.Estados.contains(stGNRERetRecepcao));
}

TEST(GNREEnvio, Versao1SalvaALinhaDeCadaGuia)
{
    TAmbiente a;
    a.GNRE->Configuracoes().Arquivos().SetSalvarTXT(true);
    a.Nova(ICMSST, 1);
    a.Nova(FCP, 2);
    ASSERT_TRUE(a.GNRE->Enviar());
    // Arquivos sorts by name, so this shows which files exist but not the order in which they were
    // saved.
    EXPECT_EQ(a.Arquivos(QStringLiteral("txt")),
              (QStringList{TFakeGnre::LinhaDigitavel(1) + QStringLiteral("-guia.txt"),
                           TFakeGnre::LinhaDigitavel(2) + QStringLiteral("-guia.txt")}));
    QFile f(a.Pasta.filePath(QStringLiteral("txt/") + TFakeGnre::LinhaDigitavel(1) + QStringLiteral("-guia.txt")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray linha = f.readAll();
    // The 1224 positions of the guide are followed by CR and LF.
    EXPECT_EQ(linha.size(), 1224 + 2);
    EXPECT_TRUE(linha.endsWith("\r\n"));
    // What was saved reads back as a returned guide with the amount of the guide sent.
    TGuiasRetorno &r = a.GNRE->GuiasRetorno();
    ASSERT_TRUE(r.LoadFromFile(f.fileName()));
    EXPECT_EQ(r.Items(0).GNRE().ValorPrincipal, Currency(150.25));
    EXPECT_EQ(r.Items(0).GNRE().RepresentacaoNumerica, TFakeGnre::LinhaDigitavel(1));
    EXPECT_EQ(r.Items(0).GNRE().DocEmitente, TTestCertificates::Padrao().ClienteRsaCNPJ());
}

TEST(GNREEnvio, Versao2SalvaXMLePDFPeloNumeroDeControle)
{
    TAmbiente a(ve200);
    a.Nova(ICMSST, 1);
    a.Nova(FCP, 2);
    a.Fake.SetResultados({401, 402});
    ASSERT_TRUE(a.GNRE->Enviar());
    EXPECT_EQ(a.Fake.Problemas(), QStringList());
    // In version 2 each guide element repeats the version, while the version 1 batch has a bare
    // TDadosGNRE.
    EXPECT_TRUE(a.Fake.Lotes().at(0).startsWith("<TLote_GNRE versao=\"2.00\" xmlns=\"http://www.gnre.pe.gov.br\"><guias>"
                                                "<TDadosGNRE versao=\"2.00\">"));
    const QStringList arquivos = a.Arquivos(QStringLiteral("gnre"));
    // The guide XML of the batch preparation, then each result's XML and the one PDF.
    EXPECT_TRUE(arquivos.contains(TFakeGnre::NossoNumero(1) + QStringLiteral("-guia.xml"))) << arquivos.join(' ').toStdString();
    EXPECT_TRUE(arquivos.contains(TFakeGnre::NossoNumero(2) + QStringLiteral("-guia.xml")));
    // One PDF covers the whole batch and takes its name from the first guide, so none exists under
    // the second number.
    EXPECT_TRUE(arquivos.contains(TFakeGnre::NossoNumero(1) + QStringLiteral("-guias.pdf")));
    EXPECT_FALSE(arquivos.contains(TFakeGnre::NossoNumero(2) + QStringLiteral("-guias.pdf")));
    QFile pdf(a.Pasta.filePath(QStringLiteral("gnre/") + TFakeGnre::NossoNumero(1) + QStringLiteral("-guias.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF-"));

    TGuiasRetorno &r = a.GNRE->GuiasRetorno();
    ASSERT_TRUE(r.LoadFromFile(a.Pasta.filePath(QStringLiteral("gnre/") + TFakeGnre::NossoNumero(2) + QStringLiteral("-guia.xml"))));
    ASSERT_EQ(r.Count(), 1);
    EXPECT_EQ(r.Items(0).GNRE().NumeroControle, TFakeGnre::NossoNumero(2));
    EXPECT_EQ(r.Items(0).GNRE().RepresentacaoNumerica, TFakeGnre::LinhaDigitavel(2));
    // The FCP guide was filled with 150.25 plus 20 of FECP, which gives 170.25.
    EXPECT_EQ(r.Items(0).GNRE().valorGNRE, Currency(170.25));
}

TEST(GNREEnvio, ReciboDiferenteDe100ELevantadoComADescricao)
{
    TAmbiente a;
    a.Nova(ICMSST);
    // Any code but 100 would do for this test; 103 comes with a description that has to reach the
    // caller unchanged.
    a.Fake.SetRecepcao(103, QStringLiteral("Lote recusado pela SEFAZ"));
    EXPECT_EQ(MensagemDe([&] { a.GNRE->Enviar(); }), QStringLiteral("Lote recusado pela SEFAZ"));
    // A refused batch has no result to ask for, so no query follows.
    EXPECT_EQ(a.Fake.Consultas(), 0);
    EXPECT_TRUE(a.Log.contains(QStringLiteral("ERRO: Lote recusado pela SEFAZ")));
}

TEST(GNREEnvio, LoteVazioE51GuiasRecusadosAntesDeEnviar)
{
    TAmbiente a;
    EXPECT_EQ(MensagemDe([&] { a.GNRE->Enviar(); }), QStringLiteral("ERRO: Nenhuma GNRE adicionada ao Lote"));
    // The limit is 50 guides, and 51 is the smallest batch that breaks it.
    for (int i = 1; i <= 51; ++i)
        a.Nova(ICMSST, i);
    const QString m = MensagemDe([&] { a.GNRE->Enviar(); });
    EXPECT_TRUE(m.endsWith(QLatin1String("excedido. Quantidade atual: 51"))) << m.toStdString();
    // Both refusals came before any contact with the server.
    EXPECT_EQ(a.Sefaz.Quantidade(), 0);
    // The index counts from 0, so this removes guide 51; the remaining 50 are accepted, which
    // shows that the limit itself is allowed.
    a.GNRE->Guias().Delete(50);
    EXPECT_TRUE(a.GNRE->Enviar());
}

TEST(GNREEnvio, MenosResultadosQueGuiasNomeiaAPrimeiraSemResultadoDepoisDeSalvarAsAnteriores)
{
    TAmbiente a;
    a.GNRE->Configuracoes().Arquivos().SetSalvarTXT(true);
    a.Nova(ICMSST, 1);
    a.Nova(DIFAL, 2);
    a.Nova(FCP, 3);
    // Three guides go out and two results come back. Results are matched to guides in order, so
    // the first one missing is guide 3.
    a.Fake.SetGuiasNoResultado(2);
    const QString m = MensagemDe([&] { a.GNRE->Enviar(); });
    EXPECT_TRUE(m.contains(QStringLiteral("não traz a guia 3: 3 guias enviadas, 2 resultados"))) << m.toStdString();
    // The lines of guides 1 and 2 are already on disk when the exception is raised, so a failed
    // call may leave files behind.
    EXPECT_EQ(a.Arquivos(QStringLiteral("txt")).size(), 2);
}

TEST(GNREEnvio, LinhaCurtaDaVersao1NomeiaLinhaEPosicao)
{
    TAmbiente a;
    a.Nova(ICMSST, 1);
    a.Fake.SetLinhaCurta(1000);
    const QString m = MensagemDe([&] { a.GNRE->Enviar(); });
    // The typed line (979) is text; the first number past the cut is the copies, at 1071.
    EXPECT_EQ(m, QStringLiteral("Linha 2 do resultado do lote com 1000 posições: falta a posição 1071."));
}

TEST(GNREEnvio, ConsultarResultadoLote)
{
    TAmbiente a;
    a.Nova(ICMSST, 1);
    a.Fake.SetResultados({401});
    // The batch goes; its first query is still processing, the second gives the result.
    ASSERT_TRUE(a.GNRE->Enviar());
    const QString recibo = a.GNRE->WebServices().Enviar().numero;
    EXPECT_TRUE(a.GNRE->ConsultarResultadoLote(recibo));
    EXPECT_EQ(a.GNRE->WebServices().Recibo().codigo, 402);
    // Enviar went on asking after a 401, but ConsultarResultadoLote asks once and raises. If it
    // asked again, it would meet the 402 that followed the same script above.
    a.Fake.SetResultados({401});
    EXPECT_EQ(MensagemDe([&] { a.GNRE->ConsultarResultadoLote(recibo); }), QStringLiteral("Lote em processamento"));
    EXPECT_EQ(a.Fake.Problemas(), QStringList());
}

TEST(GNREEnvio, RejeicoesNaMensagemDaConsulta)
{
    TAmbiente a;
    a.Nova(ICMSST, 1);
    a.Fake.SetResultados({403});
    // The message joins the result's description and the rejection reason with a carriage return,
    // so code that shows or splits it must not look for a line feed.
    EXPECT_EQ(MensagemDe([&] { a.GNRE->Enviar(); }), QStringLiteral("Processado com pendência\rReceita não permitida para a UF"));
}

TEST(GNREConsultaUF, Codigo450PreencheExigenciasEReceitas)
{
    TAmbiente a;
    TGNREConsultaUF &c = a.GNRE->WebServices().ConsultaUF();
    c.Uf = QStringLiteral("BA");
    // The query names one revenue, yet the fake answers with two, so the list is checked by its
    // content and not by what was asked.
    c.receita = 100099;
    ASSERT_TRUE(c.Executar());
    EXPECT_EQ(a.Fake.Problemas(), QStringList());
    EXPECT_EQ(c.codigo, 450);
    EXPECT_EQ(c.Uf, QStringLiteral("BA"));
    EXPECT_EQ(c.receita, 100099);
    EXPECT_EQ(c.exigeReceita, QStringLiteral("S"));
    EXPECT_EQ(c.exigeProduto, QStringLiteral("S"));
    EXPECT_EQ(c.descricao, QStringLiteral("Consulta da configuração da UF realizada com sucesso."));
    const TRetInfReceitaCollection &r = c.GNRERetorno().InfReceita.retReceita;
    ASSERT_EQ(r.Count(), 2);
    EXPECT_EQ(r[0].RetInfReceita.codigo, 100099);
    EXPECT_EQ(r[0].retProduto.Count(), 2);
    EXPECT_EQ(r[0].retProduto[1].Entrada.codigo, 89);
    EXPECT_EQ(r[0].retCampoAdicional.Count(), 1);
    EXPECT_EQ(r[0].retCampoAdicional[0].Entrada.tamanho, 44);
    EXPECT_EQ(r[1].retProduto.Count(), 0);
    a.Fake.SetConfigUF(451);
    // A code other than 450 gives false without an exception; the reason is left in codigo.
    EXPECT_FALSE(c.Executar());
    EXPECT_EQ(c.codigo, 451);
}

TEST(GNREEnvioWebService, EnderecoOuAcaoVaziosRecusados)
{
    TAmbiente a;
    TGNREEnvioWebService e(a.GNRE.get());
    e.XMLEnvio = QStringLiteral("<x versao=\"2.00\"/>");
    // The address is checked before the action: with both empty the message names the URL, and
    // once that is set it names the service.
    EXPECT_EQ(MensagemDe([&] { e.Executar(); }), QStringLiteral("URL não definida para: TGNREEnvioWebService"));
    e.URLEnvio = a.Sefaz.Url(QString::fromLatin1(TFakeGnre::kCaminhoConfigUF));
    EXPECT_EQ(MensagemDe([&] { e.Executar(); }), QStringLiteral("Servico não definido para: TGNREEnvioWebService"));
}

TEST(GNREComponente, StatusSoMudaQuandoDifere)
{
    TAmbiente a;
    // The component starts idle, so setting idle again raises no event.
    a.GNRE->SetStatus(stGNREIdle);
    EXPECT_TRUE(a.Estados.isEmpty());
    a.GNRE->SetStatus(stGNREEmail);
    EXPECT_EQ(a.Estados, QList<TStatusDOZuGNRE>{stGNREEmail});
    // An unknown root element gives schErro and no exception.
    EXPECT_EQ(TDOZuGNRE::IdentificaSchema(QStringLiteral("<GNRE/>")), schErro);
    EXPECT_EQ(a.GNRE->NomeSchemaDoServico(QStringLiteral("gnreRETrecepcao")), QStringLiteral("retGNRE"));
    EXPECT_EQ(a.GNRE->GerarNomeArqSchema(LayGNRERecepcao, 1.0), PastaSchemas() + QStringLiteral("lote_gnre_v1.00.xsd"));
    // Version 2.0 gets an empty name here, so a caller has to test for that before it opens the
    // file.
    EXPECT_EQ(a.GNRE->GerarNomeArqSchema(LayGNRERecepcao, 2.0), QString());
}

TEST(GNREComponente, ImpressoraLigadaNosDoisSentidos)
{
    TAmbiente a;
    auto outro = TDOZuDFe::Create<TDOZuGNRE>();
    // Declared after both components, the printers are destroyed first, while the components they
    // may be linked to still exist.
    TDOZuGNREGuiaClass p1, p2;
    EXPECT_EQ(MensagemDe([&] { a.GNRE->Guias().Imprimir(); }), QStringLiteral("Componente FGNREGuia não associado."));
    EXPECT_EQ(MensagemDe([&] { a.GNRE->GuiasRetorno().Add().ImprimirPDF(); }), QStringLiteral("Componente GNREGuia não associado."));
    p1.SetDOZuGNRE(a.GNRE.get());
    EXPECT_EQ(a.GNRE->GNREGuia(), &p1);
    // Linking p2 from the component's side has to release p1 as well, or p1 would go on pointing
    // at a component that no longer uses it.
    a.GNRE->SetGNREGuia(&p2);
    EXPECT_EQ(p1.DOZuGNRE(), nullptr);
    EXPECT_EQ(p2.DOZuGNRE(), a.GNRE.get());
    // Moving p2 to another component clears the link held by the first one, so a printer belongs
    // to one component at a time.
    p2.SetDOZuGNRE(outro.get());
    EXPECT_EQ(a.GNRE->GNREGuia(), nullptr);
    EXPECT_EQ(outro->GNREGuia(), &p2);
    // With a printer linked the call gets past the association check, and the plain base class
    // answers with an exception that says just Imprimir.
    EXPECT_EQ(MensagemDe([&] { outro->Guias().Imprimir(); }), QStringLiteral("Imprimir"));
    EXPECT_EQ(p1.NumCopias, 1);
    EXPECT_DOUBLE_EQ(p1.MargemDireita, 5.1);
    p1.SetPathPDF(a.Pasta.filePath(QStringLiteral("pdf")));
    // The path comes back with a final slash, and the folder exists by now although the test did
    // not create it.
    EXPECT_EQ(p1.PathPDF(), a.Pasta.filePath(QStringLiteral("pdf")) + QLatin1Char('/'));
    EXPECT_TRUE(QFileInfo(a.Pasta.filePath(QStringLiteral("pdf"))).isDir());
}

} // namespace

namespace {

// Records what the component hands the mail component.
class TMailTeste : public TDOZuMail {
public:
    void Clear() override { Anexos.clear(); }
    // A later address replaces the earlier one, so Para shows the last recipient.
    void AddAddress(const QString &AEmail, const QString &) override { Para = AEmail; }
    void AddCC(const QString &, const QString &) override {}
    void AddBCC(const QString &) override {}
    void AddReplyTo(const QString &, const QString &) override {}
    void SetSubject(const QString &AValue) override { Assunto = AValue; }
    void SetBody(const QString &) override {}
    void SetAltBody(const QString &) override {}
    void ClearAttachments() override {}
    void AddAttachment(const QByteArray &AConteudo, const QString &ANome) override { Anexos.insert(ANome, AConteudo); }
    // The file is recorded by its path with empty content; it is not read.
    void AddAttachmentFile(const QString &AArquivo, const QString &) override { Anexos.insert(AArquivo, {}); }
    void Send() override { ++Enviados; }
    QString Para, Assunto;
    QMap<QString, QByteArray> Anexos;
    int Enviados = 0;
};

TEST(GNREEnvio, DadosAcimaDe300KbRecusadosAntesDeEnviar)
{
    TAmbiente a;
    // The count stays at the allowed 50, so the size is what gets refused: 50 addresses of 6200
    // letters are 310,000 bytes, about 302 Kbytes before the other fields are added.
    for (int i = 1; i <= 50; ++i)
        a.Nova(ICMSST, i).GNRE().c18_enderecoEmitente = QString(6200, QLatin1Char('R'));
    const QString m = MensagemDe([&] { a.GNRE->Enviar(); });
    // The size is matched by its first digit, as the exact number depends on the length of all the
    // other fields.
    EXPECT_TRUE(m.startsWith(QLatin1String("Tamanho do XML de Dados superior a 300 Kbytes. Tamanho atual: 3"))) << m.toStdString();
    EXPECT_TRUE(m.endsWith(QLatin1String(" Kbytes")));
    EXPECT_EQ(a.Sefaz.Quantidade(), 0);
}

TEST(GNREEnvio, RespostaQueNaoEOXmlEsperadoDaFalsoComCodigoEDescricao)
{
    TAmbiente a;
    // Replaces the reception answer with one that is well formed but holds an erro element in
    // place of the receipt.
    a.Sefaz.ServicoFixo(QString::fromLatin1(TFakeGnre::kCaminhoRecepcao), QString(),
                        "<processarResponse xmlns=\"http://www.gnre.pe.gov.br/webservice/GnreLoteRecepcao\">"
                        "<erro>servico indisponivel</erro></processarResponse>");
    a.Nova(ICMSST);
    TGNRERecepcao &e = a.GNRE->WebServices().Enviar();
    // The web service is run directly here. It reports an answer it cannot read with false, code 0
    // and an empty message, without an exception, and the status still goes back to idle.
    EXPECT_FALSE(e.Executar());
    EXPECT_EQ(e.codigo, 0);
    EXPECT_EQ(e.Msg(), QString());
    EXPECT_EQ(a.GNRE->Status(), stGNREIdle);
}

TEST(GNREGuias, EmailComOXmlDaGuia)
{
    TAmbiente a;
    Guia &g = a.Nova(DIFAL, 77);
    EXPECT_EQ(MensagemDe([&] { g.EnviarEmail(QStringLiteral("cliente@exemplo.com.br"), QStringLiteral("GNRE")); }),
              QStringLiteral("Componente DOZuMail não associado"));
    TMailTeste mail;
    a.GNRE->SetMAIL(&mail);
    g.EnviarEmail(QStringLiteral("cliente@exemplo.com.br"), QStringLiteral("GNRE"), {QStringLiteral("Segue a guia")});
    EXPECT_EQ(mail.Enviados, 1);
    EXPECT_EQ(mail.Para, QStringLiteral("cliente@exemplo.com.br"));
    // The attachment takes its name from the guide's identifier, 77, and its content is the
    // guide's own XML without a declaration.
    ASSERT_TRUE(mail.Anexos.contains(QStringLiteral("77-guia.xml")));
    EXPECT_TRUE(mail.Anexos.value(QStringLiteral("77-guia.xml")).startsWith("<TDadosGNRE>"));
    EXPECT_TRUE(a.Estados.contains(stGNREEmail));
    EXPECT_EQ(a.GNRE->Status(), stGNREIdle);
    // The mail object is declared after the component's holder and is destroyed before it, so the
    // link is cut here to keep the component from holding a dead pointer.
    a.GNRE->SetMAIL(nullptr);
}

} // namespace
