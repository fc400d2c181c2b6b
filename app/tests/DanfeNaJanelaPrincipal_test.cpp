/*
 * The program is started twice on the same folder. The first run creates the database and stores
 * an invoice with its signed XML; the second finds them there and, from a handler given the main
 * window, opens the previews and writes the PDFs. The sample XML is built once, and its access key
 * and changed values are what the PDF's text and bar codes are later compared with. The PDFs are
 * read back by the external tools pdftotext and zbarimg, which must be installed.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "NFeAssinadaTeste.h"
#include "NovaPasta.h"
#include "PaginaPdf.h"
#include "TBaseDadosPadrao.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "ZelnarPrograma.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "danfe/TDOZuNFeDANFERelatorio.h"
#include "danfe/TDanfeNFe.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/ifRel_Visualizador.h"

// The DANFE of an authorised NF-e kept in the store, on a database made by the program's own
// start: previewed in the main window beside another screen, titled with the invoice's
// number, and written as PDF.

namespace {

// The final "-" makes pdftotext write to standard output, and "-layout" keeps the text placed as
// on the page. If the tool cannot start, the result is an empty string.
QString PdfParaTexto(const QString &pPdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pPdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Reads the bar codes from an image of the first page. zbarimg prints one line per symbol, its
// type before the data as in "CODE-128:" and the digits, so each list entry is one bar code.
QStringList Barras(const QString &pPdf, const QString &pPrefixo)
{
    QProcess z;
    z.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), PrimeiraPaginaPng(pPdf, pPrefixo, 300)});
    z.waitForFinished(60000);
    return QString::fromUtf8(z.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

}  // namespace

TEST(DanfeNaJanelaPrincipal, VisualizadorComONumeroAoLadoDeOutraTelaEPdf)
{
    QTemporaryDir lPasta;
    const QString lPrograma = NovaPasta(lPasta);
    // Both changed values are easy to find in the output: 1234.56 is printed as "1.234,56", and
    // the GTIN must appear only when its option is on.
    const QByteArray lXml = NFeAssinadaTeste::Amostra(3, [](TNFe &N) {
        N.Total.ICMSTot.vNF = Currency(1234.56);
        N.Det[0].Prod.cEAN = QStringLiteral("7891234567895");
    });
    const QString lChave = NFeAssinadaTeste::Chave(lXml);
    {
        // The block ends this set of answers before the second run creates its own.
        RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
        testing::internal::CaptureStdout();
        ASSERT_EQ(ZelnarPrograma::Executar(lPrograma, [&] {
                      // ID and number differ on purpose of the check: the invoice is asked for by
                      // 77 and the title must show 4242.
                      TBaseDadosPadrao::BD()->ExecuteSQL(
                          nullptr, QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, NRO_NOTA) values (77, 1, 4242)"));
                      // All fields are filled before FileToDB stores the record, which is tied to
                      // invoice 77.
                      std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr));
                      x->NotaFiscalId = 77;
                      x->XMLText = QString::fromUtf8(lXml);
                      x->ChaveDeAcesso = lChave;
                      x->Protocolo = QStringLiteral("135240000012345");
                      x->FileToDB();
                  }),
                  0);
        testing::internal::GetCapturedStdout();
    }
    QString lTitulo, lPdf, lPdfGtin, lTexto;
    QStringList lBarras;
    bool lAoLado = false, lPaginas = false;
    RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"))});
    // Set up before the second start, since its code runs inside that call and fills the variables
    // checked afterwards.
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        ASSERT_NE(lMain, nullptr);
        lMain->resize(1280, 1000);
        QApplication::processEvents();
        TMenuItem *g =
            CaminhoNoMenu(lMain->getMainMenu(), {QStringLiteral("Relatórios"), QStringLiteral("Gerador de Relatórios")});
        ASSERT_NE(g, nullptr);
        g->Action()->trigger();
        QApplication::processEvents();
        // Remembered so that it can be looked for among the open screens once the preview is
        // there.
        TForm *lOutra = lMain->TelaAtiva();
        ASSERT_NE(lOutra, nullptr);

        // One report object serves both previews and both PDFs, so an option set between them
        // affects only the second pair.
        TDMRel_NotaFiscalEletronicaDanfeXML m;
        m.SetNotaFiscalID(77);
        m.Gerar(QStringLiteral("."), true);
        QApplication::processEvents();
        auto *v = dynamic_cast<TfRel_Visualizador *>(lMain->TelaAtiva());
        ASSERT_NE(v, nullptr);
        lTitulo = v->windowTitle();
        lAoLado = lMain->TelasAbertas().contains(lOutra) && lMain->TelasAbertas().contains(v);
        // The preview is given time to finish before the picture is taken; the result is checked
        // later, so a timeout is reported as a failure.
        lPaginas = Esperar([&] { return v->FCanClose; });
        QApplication::processEvents();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_Danfe_Visualizador.png"));
        lPdf = m.GerarPDF();
        lTexto = PdfParaTexto(lPdf);
        lBarras = Barras(lPdf, lPasta.filePath(QStringLiteral("danfe")));
        // Removed only after its text and bar codes have been read.
        QFile::remove(lPdf);

        // The renderer's option reaches the preview: the GTIN in the code column.
        m.Danfe().ImprimeCodigoEan = true;
        // The report is generated again because the first preview was made before the option was
        // set.
        m.Gerar(QStringLiteral("."), true);
        QApplication::processEvents();
        auto *g2 = dynamic_cast<TfRel_Visualizador *>(lMain->TelaAtiva());
        ASSERT_NE(g2, nullptr);
        EXPECT_NE(g2, v) << "a second preview of its own";
        Esperar([&] { return g2->FCanClose; });
        QApplication::processEvents();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_Danfe_Visualizador_GTIN.png"));
        lPdfGtin = m.GerarPDF();
    });
    // This call runs the handler above, so the checks below must follow it.
    EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
    // The viewer puts its own "Relatório: " before every title and numbers its previews.
    EXPECT_EQ(lTitulo, QStringLiteral("Relatório: Danfe: Nro 4242 #1"));
    EXPECT_TRUE(lAoLado);
    EXPECT_TRUE(lPaginas);
    // The page shows the key in its formatted form, while the bar code carries the plain digits,
    // hence the two different comparisons.
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(lChave)));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("1.234,56")));
    EXPECT_TRUE(lBarras.contains(QStringLiteral("CODE-128:") + lChave));
    // An empty text would also pass here, but the two checks on the same text above exclude that.
    EXPECT_FALSE(lTexto.contains(QStringLiteral("7891234567895")));
    // Fatal, because without the second PDF the next check has nothing to read.
    ASSERT_TRUE(QFile::exists(lPdfGtin));
    EXPECT_TRUE(PdfParaTexto(lPdfGtin).contains(QStringLiteral("7891234567895")));
    QFile::remove(lPdfGtin);
}
