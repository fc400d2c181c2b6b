/*
 * Takes two stored fiscal documents through preview and PDF in two runs of the program on the same
 * folder. The first run inserts invoices 91 and 92 with their XML. The second calls back into the
 * main window, where each receipt is opened, waited for, pictured and exported. The callback hands
 * out only titles, a flag and PDF paths through captured variables, and the checks follow once the
 * run has ended. The keys and QR strings expected in the PDFs come from the same samples that were
 * stored.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "NFeAssinadaTeste.h"
#include "NovaPasta.h"
#include "PaginaPdf.h"
#include "TBaseDadosPadrao.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "TPZ_Sistema.h"
#include "ZelnarPrograma.h"
#include "danfe/TDMRel_NotaFiscalEletronicaConsumidorDanfe.h"
#include "danfe/TDMRel_SatLayoutCupomFiscal.h"
#include "danfe/TDanfeNFe.h"
#include "principal/forms/if_Main.h"
#include "relatorio/forms/ifRel_Visualizador.h"
#include "sat/TCFe.h"

// The consumer receipts of documents kept in the store, on a database made by the program's
// own start and after login: the NFC-e receipt and the CF-e SAT receipt previewed in the main
// window's report viewer, pictured, and written as PDF that pdftotext and zbar read back.

namespace {

// The "-" argument sends the text to standard output. Simplified() turns each run of spaces and
// line breaks into one space, so a label and its value set far apart on a line still match "Valor
// a Pagar R$ 84,00". If the tool gives no output the result is empty, and the callers' contains
// checks fail.
QString PdfParaTexto(const QString &pPdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pPdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

// zbarimg reads images, so the PDF goes through PrimeiraPaginaPng first. It prints one "TYPE:data"
// line per symbol, which is why callers compare with a "QR-Code:" or "CODE-128:" prefix. The empty
// part after the last newline is dropped, or the exact list comparison of the NFC-e would fail.
QStringList Barras(const QString &pPdf, const QString &pPrefixo)
{
    QProcess z;
    z.start(QStringLiteral("zbarimg"), {QStringLiteral("--quiet"), PrimeiraPaginaPng(pPdf, pPrefixo, 300)});
    z.waitForFinished(60000);
    return QString::fromUtf8(z.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// An authorised NFC-e of the writer's sample, its QR code as SEFAZ's page would take it.
struct TNFCe {
    QByteArray Xml;
    QString Chave;
    QString QRCode;
};

// The QR code and the consultation address must be in N before Assinar, since Xml and Chave are
// both taken from the bytes it returns. Model 65 is the NFC-e.
TNFCe AmostraNFCe()
{
    TNFe N;
    NFeW::PreencherAmostra(N, 65, 4);
    N.infNFeSupl.qrCode = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/qrcode?p=35240311222333000181650010000010011123456780|2|1|1|"
                                         "3F2A0C1B7D9E8F6A5B4C3D2E1F0A9B8C7D6E5F4A");
    N.infNFeSupl.urlChave = QStringLiteral("https://www.nfce.fazenda.sp.gov.br/consulta");
    TNFCe r;
    r.QRCode = N.infNFeSupl.qrCode;
    const QByteArray lAssinada = NFeAssinadaTeste::Assinar(N);
    r.Chave = NFeAssinadaTeste::Chave(lAssinada);
    r.Xml = NFeAssinadaTeste::Processada(lAssinada);
    return r;
}

// An unreadable sample gives an empty array instead of a failure at this point.
QByteArray AmostraCFe()
{
    QFile f(QDir::cleanPath(QStringLiteral(ZELNAR_TEST_DATA "/../../../dfe/sat/tests/data/cfe-anonimo-dois-pagamentos.xml")));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The type and key stored here matter later: the reprint asks for invoice 91 with the same XML
// type, NfeXmlTp_CFEEmissaoPropria.
void Guardar(qint32 ANota, const QByteArray &AXml, TNFEXmlTipo ATipo, const QString &AChave)
{
    std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr));
    x->NotaFiscalId = ANota;
    x->XMLTipo = ATipo;
    x->XMLText = QString::fromUtf8(AXml);
    x->ChaveDeAcesso = AChave;
    x->FileToDB();
}

}  // namespace

TEST(RecibosNaJanelaPrincipal, NFCeECFeNoVisualizadorComTelasEPdf)
{
    QTemporaryDir lPasta;
    const QString lPrograma = NovaPasta(lPasta);
    const TNFCe lNFCe = AmostraNFCe();
    const QByteArray lCFeXml = AmostraCFe();
    // Parsed from the very bytes that are stored, so that its Chave() and QRCode() can serve as
    // the expected barcode contents.
    TCFe lCFe;
    lCFe.LoadFromXml(lCFeXml);
    {
        RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true)});
        // Captures what the first start prints; the text is fetched after the run and dropped.
        testing::internal::CaptureStdout();
        ASSERT_EQ(ZelnarPrograma::Executar(lPrograma, [&] {
                      // The invoice rows go in before the XML that names them by id. The expected
                      // titles carry the same numbers padded: 1001 as 000.001.001 and 102 as
                      // 000102.
                      TBaseDadosPadrao::BD()->ExecuteSQL(
                          nullptr, QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, NRO_NOTA) values (91, 1, 1001)"));
                      TBaseDadosPadrao::BD()->ExecuteSQL(
                          nullptr, QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, NRO_NOTA) values (92, 1, 102)"));
                      Guardar(91, lNFCe.Xml, NfeXmlTp_CFEEmissaoPropria, lNFCe.Chave);
                      Guardar(92, lCFeXml, NfeXmlTp_SATEmissaoPropria, lCFe.Chave());
                  }),
                  0);
        testing::internal::GetCapturedStdout();
    }
    QStringList lTitulos;
    QString lPdfNFCe, lPdfCFe;
    bool lPaginas = true;
    RespostasDialogos lLogin({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"))});
    // The callback runs during the second Executar below. A failed ASSERT in it leaves only the
    // lambda, so the test goes on with empty paths, and the QFile::exists assertions then stop it.
    FecharJanelaPrincipal lFechar([&](QWidget *w) {
        auto *lMain = qobject_cast<TfMain *>(w);
        ASSERT_NE(lMain, nullptr);
        lMain->resize(1280, 1000);
        QApplication::processEvents();

        // The reprint path: the store writes the NFC-e to a file the receipt reads.
        std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr));
        x->NotaFiscalId = 91;
        // Must succeed before the layout is set up, because XMLFile is handed to setXMLFile next.
        ASSERT_TRUE(x->DBToFile(TPZ_Sistema::GetTempDir(), NfeXmlTp_CFEEmissaoPropria));
        TDMRel_NotaFiscalEletronicaConsumidorDanfe lNFCeLayout(lMain);
        lNFCeLayout.setXMLFile(1, 91, x->XMLFile, 1, false);
        lNFCeLayout.PrintToScreen();
        QApplication::processEvents();
        auto *v = dynamic_cast<TfRel_Visualizador *>(lMain->TelaAtiva());
        ASSERT_NE(v, nullptr);
        lTitulos << v->windowTitle();
        // The picture and the PDF wait for FCanClose. After a failed wait lPaginas stays false,
        // and the && skips the wait for the second receipt.
        lPaginas = lPaginas && Esperar([&] { return v->FCanClose; });
        QApplication::processEvents();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_Recibo_NFCe_Visualizador.png"));
        lPdfNFCe = lNFCeLayout.GerarPDF();

        TDMRel_SatLayoutCupomFiscal lSAT(lMain);
        lSAT.FPathXML = TPZ_Sistema::GetTempDir();
        lSAT.GerarVisualizadorBob8(92, QStringLiteral("."));
        QApplication::processEvents();
        auto *s = dynamic_cast<TfRel_Visualizador *>(lMain->TelaAtiva());
        ASSERT_NE(s, nullptr);
        lTitulos << s->windowTitle();
        lPaginas = lPaginas && Esperar([&] { return s->FCanClose; });
        QApplication::processEvents();
        lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_Recibo_CFe_Visualizador.png"));
        lPdfCFe = lSAT.GerarArquivoBob8(92, QString());
    });
    EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
    EXPECT_EQ(lTitulos, (QStringList{QStringLiteral("Relatório: NFC-e: Nro 000.001.001 #1"),
                                     QStringLiteral("Relatório: Extrato CF-e SAT 000102 #1")}));
    EXPECT_TRUE(lPaginas);

    ASSERT_TRUE(QFile::exists(lPdfNFCe));
    const QString lTextoNFCe = PdfParaTexto(lPdfNFCe);
    EXPECT_TRUE(lTextoNFCe.contains(TDanfeNFe::ChaveFormatada(lNFCe.Chave)));
    EXPECT_TRUE(lTextoNFCe.contains(QStringLiteral("Valor a Pagar R$ 84,00"))) << lTextoNFCe.toStdString();
    // Compares the whole list, so the NFC-e page must hold this one symbol and nothing else
    // readable. The CF-e carries a CODE-128 as well as its QR code, so it is checked with
    // contains.
    EXPECT_EQ(Barras(lPdfNFCe, lPasta.filePath(QStringLiteral("nfce"))), QStringList{QStringLiteral("QR-Code:") + lNFCe.QRCode});
    QFile::remove(lPdfNFCe);

    ASSERT_TRUE(QFile::exists(lPdfCFe));
    const QString lTextoCFe = PdfParaTexto(lPdfCFe);
    EXPECT_TRUE(lTextoCFe.contains(QStringLiteral("Extrato No. 000102"))) << lTextoCFe.toStdString();
    EXPECT_TRUE(lTextoCFe.contains(QStringLiteral("SAT No. 900004019")));
    const QStringList lBarrasCFe = Barras(lPdfCFe, lPasta.filePath(QStringLiteral("cfe")));
    EXPECT_TRUE(lBarrasCFe.contains(QStringLiteral("CODE-128:") + lCFe.Chave()));
    EXPECT_TRUE(lBarrasCFe.contains(QStringLiteral("QR-Code:") + lCFe.QRCode()));
    QFile::remove(lPdfCFe);
}
