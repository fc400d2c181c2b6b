// The DANFE of a stored XML on a real database: the PDF named after the invoice, the viewer's
// title and warning, printing on a CUPS queue of the test's own, and the refusals that leave
// nothing behind.
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "TPZ_Sistema.h"
#include "CupsServer.h"
#include "DanfeTeste.h"
#include "TOtr_NotaFiscalNFEXML.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "reports/TRelGerador.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

namespace {

using namespace DanfeTeste;

// Gives each test a database with invoice 50 and a signed sample XML that is held only in memory.
// A test calls Guardar to put the XML in the store, so leaving that call out is how the case
// without a row is made.
class DanfeXML : public BaseTemporaria {
protected:
    void SetUp() override
    {
        // Comes first, since Executar and Guardar need the base fixture's database.
        BaseTemporaria::SetUp();
        // The PDF goes to the program's temporary folder under the invoice's number: a folder of
        // this process alone, so parallel tests never share the file.
        FXml = NFeAssinadaTeste::Amostra(3, [](TNFe &N) { N.Total.ICMSTot.vNF = Currency(1234.56); });
        FChave = NFeAssinadaTeste::Chave(FXml);
        // ID 50 is the default of Guardar and Modulo and is named in the refusals; number 1001 is
        // what the PDF's name and the viewer's title are expected to show.
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA, NRO_NOTA) values (50, 1, 1001)"));
        // A PDF left by an earlier run would break the refusal tests, which check that no file
        // exists.
        QFile::remove(Pdf());
    }
    void TearDown() override
    {
        // The viewer hook is static, and a test's lambda holds references to its local variables.
        // Left set, a later test could call it after those variables are gone.
        TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador() = {};
        BaseTemporaria::TearDown();
    }
    // Stores one row under the key of FXml whatever AXml holds, so a cancellation is filed under
    // the sale's key. When the save fails, ASSERT_TRUE leaves only this helper and the calling
    // test goes on.
    void Guardar(const QByteArray &AXml, TNFEXmlTipo ATipo, qint32 ANota = 50)
    {
        std::unique_ptr<TOtr_NotaFiscalNFEXML> x(TBase::Create<TOtr_NotaFiscalNFEXML>(nullptr, FBase.get()));
        x->NotaFiscalId = ANota;
        x->XMLTipo = ATipo;
        x->XMLText = QString::fromUtf8(AXml);
        x->ChaveDeAcesso = FChave;
        ASSERT_TRUE(x->FileToDB());
    }
    std::unique_ptr<TDMRel_NotaFiscalEletronicaDanfeXML> Modulo(qint32 ANota = 50)
    {
        auto m = std::make_unique<TDMRel_NotaFiscalEletronicaDanfeXML>(nullptr, FBase.get());
        m->SetNotaFiscalID(ANota);
        return m;
    }
    // Joined without a separator, so GetTempDir has to end in one. The 1001 must stay equal to
    // NRO_NOTA in SetUp.
    static QString Pdf() { return TPZ_Sistema::GetTempDir() + QStringLiteral("NotaNro_1001.pdf"); }
    QByteArray FXml;
    QString FChave;
};

TEST_F(DanfeXML, GerarPDFNoTemporarioComONumeroDaNota)
{
    Guardar(FXml, NfeXmlTp_EmissaoPropriaNormal);
    // The module is destroyed at the end of this statement, so the file has to outlive it.
    const QString lPdf = Modulo()->GerarPDF();
    EXPECT_EQ(lPdf, Pdf());
    EXPECT_TRUE(lPdf.startsWith(QDir::tempPath() + QStringLiteral("/zelnar-"))) << lPdf.toStdString();
    const QString lTexto = RelatorioTeste::PdfParaTexto(lPdf);
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(FChave)));
    // The 1234.56 set in SetUp, with a point for thousands and a comma for decimals.
    EXPECT_TRUE(lTexto.contains(QStringLiteral("1.234,56")));
    EXPECT_TRUE(Barras(lPdf).contains(QStringLiteral("CODE-128:") + FChave));
    QFile::remove(lPdf);
}

TEST_F(DanfeXML, NotaComCancelamentoGuardadoSaiComAMarca)
{
    Guardar(FXml, NfeXmlTp_EmissaoPropriaNormal);
    // A bare element with no event data, so the mark has to appear without any detail of the
    // cancellation to read.
    Guardar("<procEventoNFe/>", NfeXmlTp_EmissaoPropriaCancelada);
    const QString lPdf = Modulo()->GerarPDF();
    EXPECT_TRUE(RelatorioTeste::PdfParaTexto(lPdf).contains(QStringLiteral("NF-e CANCELADA")));
    QFile::remove(lPdf);
}

// The company's logo file of its print parameters goes on the issuer's block.
TEST_F(DanfeXML, LogoDaEmpresaNoQuadroDoEmitente)
{
    Guardar(FXml, NfeXmlTp_EmissaoPropriaNormal);
    QTemporaryDir lPasta;
    const QString lLogo = lPasta.filePath(QStringLiteral("logo.png"));
    QImage lImagem(120, 60, QImage::Format_RGB32);
    lImagem.fill(Qt::darkBlue);
    ASSERT_TRUE(lImagem.save(lLogo));
    // Counts lines of output, and pdfimages prints header lines above its list, so the number only
    // serves to compare two PDFs.
    const auto lImagens = [](const QString &APdf) {
        return RelatorioTeste::Executar(QStringLiteral("pdfimages"), {QStringLiteral("-list"), APdf})
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
            .size();
    };
    const QString lSem = Modulo()->GerarPDF();
    const int lSemLogo = lImagens(lSem);
    // Both PDFs get the same name, so the first is counted and removed before the second is made.
    QFile::remove(lSem);
    Executar(QStringLiteral("update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NFE_DIRETORIO_LOGO_EMPRESA) "
                            "values (1, '%1') matching (FK_EMPRESA)").arg(lLogo));
    const QString lCom = Modulo()->GerarPDF();
    EXPECT_EQ(lImagens(lCom), lSemLogo + 1);
    QFile::remove(lCom);
}

struct CasoRecusa {
    const char *nome;
    const char *xml;  // nullptr: no row
    const char *trecho;
};

// Text that is not XML and well-formed XML without an NFe are expected to give the same message.
const CasoRecusa kRecusas[] = {
    {"sem_linha", nullptr, "Nenhum XML"},
    {"xml_ilegivel", "isto nao e xml", "não pôde ser lido"},
    {"xml_sem_nfe", "<outra><coisa/></outra>", "não pôde ser lido"},
};

class DanfeXMLRecusa : public DanfeXML, public testing::WithParamInterface<CasoRecusa> {};

TEST_P(DanfeXMLRecusa, MensagemNomeiaANotaESemPDF)
{
    if (GetParam().xml)
        Guardar(GetParam().xml, NfeXmlTp_EmissaoPropriaNormal);
    try {
        Modulo()->GerarPDF();
        // FAIL returns from the test without throwing, so the catch below sees only the module's
        // own refusal.
        FAIL() << "no refusal";
    } catch (const TExceptionValidacao &e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8(GetParam().trecho))) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains(QStringLiteral("nota fiscal ID 50"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(QFile::exists(Pdf()));
}

INSTANTIATE_TEST_SUITE_P(Casos, DanfeXMLRecusa, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

// The preview goes to the viewer with the invoice's number in its title; a supplier's XML
// carries the warning line on the viewer and on the page.
TEST_F(DanfeXML, VisualizarTituloEAvisoDeTerceiros)
{
    Guardar(FXml, NfeXmlTp_EmissaoTerceiros);
    QString lTitulo, lAviso, lTexto;
    // The hook takes the place of the viewer window: it renders the report to text and, as the
    // last step, deletes pModulo, which is handed over to it.
    TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador() = [&](TRelatorio &r, TComponent *pModulo, const QString &pTitulo,
                                                              const QString &, const QString &pAviso) {
        lTitulo = pTitulo;
        lAviso = pAviso;
        lTexto = RelatorioTeste::Texto(*TRelGerador(r).Gerar());
        delete pModulo;
    };
    Modulo()->Gerar(QStringLiteral("."), true, NfeXmlTp_EmissaoTerceiros);
    EXPECT_EQ(lTitulo, QStringLiteral("Danfe: Nro 1001"));
    EXPECT_EQ(lAviso, TDMRel_NotaFiscalEletronicaDanfeXML::AvisoTerceiros());
    EXPECT_TRUE(lTexto.contains(QStringLiteral("fornecedor"))) << lTexto.left(500).toStdString();
    // The own document's kind has no row: a clear refusal.
    EXPECT_THROW(Modulo()->Gerar(QStringLiteral("."), true, NfeXmlTp_EmissaoPropriaNormal), TExceptionValidacao);
}

TEST_F(DanfeXML, ImprimeNaFilaDoCupsPeloNome)
{
    Guardar(FXml, NfeXmlTp_EmissaoPropriaNormal);
    TCupsServer lCups;
    QString lErro;
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Danfe-Expedicao")}, &lErro)) << lErro.toStdString();
    // With false the report goes straight to the named queue. The job arrives on its own time,
    // hence the wait on the next line.
    Modulo()->Gerar(QStringLiteral("Danfe-Expedicao"), false);
    const QByteArray lTrabalho = lCups.AguardarTrabalho(QStringLiteral("Danfe-Expedicao"));
    ASSERT_TRUE(lTrabalho.startsWith("%PDF")) << lCups.Registro().toStdString();
    QTemporaryDir lPasta;
    const QString lPdf = lPasta.filePath(QStringLiteral("job.pdf"));
    QFile f(lPdf);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(lTrabalho);
    // Closing flushes the bytes to disk before the text is extracted from the file by its path.
    f.close();
    EXPECT_TRUE(RelatorioTeste::PdfParaTexto(lPdf).contains(TDanfeNFe::ChaveFormatada(FChave)));
}

}  // namespace
