// The NF-e component prints through our DANFE: an authorised document sent to the fake SEFAZ
// with printing on reaches the CUPS queue of the test's own scheduler.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "CupsServer.h"
#include "DanfeTeste.h"
#include "NFeWS_Ambiente.h"
#include "danfe/TDOZuNFeDANFERelatorio.h"
#include "danfe/TDanfeEvento.h"

namespace {

QString TextoDoTrabalho(const QByteArray &ATrabalho, const QTemporaryDir &APasta)
{
    const QString lPdf = APasta.filePath(QStringLiteral("job.pdf"));
    QFile f(lPdf);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(ATrabalho);
    f.close();
    return RelatorioTeste::PdfParaTexto(lPdf);
}

TEST(DanfeDoComponente, EnviarComImpressaoImprimeOAutorizadoNaFila)
{
    TCupsServer lCups;
    QString lErro;
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Danfe-Balcao")}, &lErro)) << lErro.toStdString();
    NFeWS::TAmbiente a;
    TDOZuNFeDANFERelatorio lDanfe(a.NFe.get());
    lDanfe.Impressora = QStringLiteral("Danfe-Balcao");
    a.NFe->SetDANFE(&lDanfe);
    NotaFiscal &n = a.Nova();
    ASSERT_TRUE(a.NFe->Enviar(QStringLiteral("1"), true, true));
    ASSERT_TRUE(n.Confirmada());
    const QByteArray lTrabalho = lCups.AguardarTrabalho(QStringLiteral("Danfe-Balcao"));
    ASSERT_TRUE(lTrabalho.startsWith("%PDF")) << lCups.Registro().toStdString();
    QTemporaryDir lPasta;
    const QString lTexto = TextoDoTrabalho(lTrabalho, lPasta);
    const QString lChave = n.NFe().infNFe.ID.mid(3);
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(lChave))) << lTexto.left(1500).toStdString();
    EXPECT_TRUE(lTexto.contains(QStringLiteral("SEM VALOR FISCAL"))) << "the fake SEFAZ is a test environment";
    EXPECT_TRUE(lTexto.contains(n.NFe().procNFe.nProt));
    a.NFe->SetDANFE(nullptr);
}

TEST(DanfeDoComponente, PDFEmArquivoEEmMemoria)
{
    NFeWS::TAmbiente a;
    QTemporaryDir lPasta;
    TDOZuNFeDANFERelatorio lDanfe(a.NFe.get());
    lDanfe.SetPathPDF(lPasta.path());
    a.NFe->SetDANFE(&lDanfe);
    NotaFiscal &n = a.Nova();
    n.ImprimirPDF();
    EXPECT_TRUE(QFile::exists(lDanfe.ArquivoPDF));
    EXPECT_TRUE(lDanfe.ArquivoPDF.endsWith(QStringLiteral("-nfe.pdf")));
    QByteArray lBytes;
    ASSERT_TRUE(n.ImprimirPDF(lBytes));
    EXPECT_TRUE(lBytes.startsWith("%PDF"));
    lDanfe.TipoDANFE = tiSimplificado;
    lDanfe.ImprimirDANFEResumidoPDF(&n.NFe());
    EXPECT_TRUE(RelatorioTeste::PdfParaTexto(lDanfe.ArquivoPDF).contains(QStringLiteral("DANFE SIMPLIFICADO")));
    a.NFe->SetDANFE(nullptr);
    // Without a document and without a component there is nothing to print: said, not ignored.
    TDOZuNFeDANFERelatorio lSozinho;
    EXPECT_ANY_THROW(lSozinho.ImprimirDANFE(nullptr));
}

// The report's options reach the pages: the GTIN where the code was, the trade name where
// the legal name was, the item's additional information under its description, and a
// quantity with more places than the settings ask printed whole.
TEST(DanfeDoComponente, OpcoesDoRelatorioChegamAsFolhas)
{
    NFeWS::TAmbiente a;
    QTemporaryDir lPasta;
    TDOZuNFeDANFERelatorio lDanfe(a.NFe.get());
    lDanfe.SetPathPDF(lPasta.path());
    NotaFiscal &n = a.Nova();
    TProd &p = n.NFe().Det[0].Prod;
    p.cEAN = QStringLiteral("7891234567895");
    p.qCom = Currency(2.125);
    n.NFe().Det[0].infAdProd = QStringLiteral("LOTE A7");
    n.NFe().Emit.xFant = QStringLiteral("LOJA DAS FLORES");

    lDanfe.ImprimirDANFEPDF(&n.NFe());
    const QString lPadrao = RelatorioTeste::PdfParaTexto(lDanfe.ArquivoPDF);
    EXPECT_TRUE(lPadrao.contains(QStringLiteral("P1"))) << lPadrao.left(3000).toStdString();
    EXPECT_FALSE(lPadrao.contains(QStringLiteral("7891234567895")));
    EXPECT_TRUE(lPadrao.contains(QStringLiteral("EMPRESA EXEMPLO LTDA")));
    EXPECT_TRUE(lPadrao.contains(QStringLiteral("LOTE A7")));
    EXPECT_TRUE(lPadrao.contains(QStringLiteral("2,1250")));
    EXPECT_FALSE(lPadrao.contains(QStringLiteral("7,77")));

    n.NFe().Det[0].Imposto.ICMS.vICMSDeson = Currency(7.77);
    n.NFe().Total.ICMSTot.vICMSDeson = Currency(7.77);
    lDanfe.ExibeICMSDesoneradoComoDesconto = true;
    lDanfe.ImprimeCodigoEan = true;
    lDanfe.ImprimeNomeFantasia = true;
    lDanfe.ExibeInforAdicProduto = infNenhum;
    lDanfe.ImprimirDANFEPDF(&n.NFe());
    const QString lOpcoes = RelatorioTeste::PdfParaTexto(lDanfe.ArquivoPDF);
    EXPECT_TRUE(lOpcoes.contains(QStringLiteral("7891234567895"))) << lOpcoes.left(3000).toStdString();
    EXPECT_TRUE(lOpcoes.contains(QStringLiteral("LOJA DAS FLORES")));
    EXPECT_FALSE(lOpcoes.contains(QStringLiteral("LOTE A7")));
    EXPECT_TRUE(lOpcoes.contains(QStringLiteral("7,77"))) << "the relieved ICMS printed as the discount";
}

// The component's event prints go through its DANFE: each event of the batch as a PDF named by
// key, code and sequence; no event, or no DANFE, is said.
TEST(DanfeDoComponente, EventosDoLoteEmPDF)
{
    NFeWS::TAmbiente a;
    QTemporaryDir lPasta;
    EXPECT_THROW(a.NFe->ImprimirEventoPDF(), EDOZuNFeException) << "no DANFE linked";
    TDOZuNFeDANFERelatorio lDanfe(a.NFe.get());
    lDanfe.SetPathPDF(lPasta.path());
    EXPECT_THROW(a.NFe->ImprimirEventoPDF(), EDOZuNFeException) << "no event";
    QFile f(QStringLiteral(ZELNAR_TEST_DATA "/eventos/110110-carta-correcao-procEventoNFe.xml"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TInfEventoCollectionItem &e = a.NFe->EventoNFe().Evento.New();
    TDanfeEvento::Ler(f.readAll(), e, QStringLiteral("1001"));
    a.NFe->ImprimirEventoPDF();
    EXPECT_TRUE(lDanfe.ArquivoPDF.endsWith(QStringLiteral("-110110-2-procEventoNFe.pdf"))) << lDanfe.ArquivoPDF.toStdString();
    const QString lTexto = RelatorioTeste::PdfParaTexto(lDanfe.ArquivoPDF);
    EXPECT_TRUE(lTexto.contains(TDanfeEvento::TituloCartaCorrecao())) << lTexto.left(2000).toStdString();
    QByteArray lBytes;
    lDanfe.ImprimirEVENTOPDF(lBytes, nullptr);
    EXPECT_TRUE(lBytes.startsWith("%PDF"));
    EXPECT_THROW(a.NFe->ImprimirInutilizacao(), EDOZuNFeException) << "no voiding print in this renderer";
}

}  // namespace
