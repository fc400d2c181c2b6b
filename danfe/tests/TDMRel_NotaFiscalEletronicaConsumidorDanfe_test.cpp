// The NFC-e receipt by rendering: the roll's width, the texts pdftotext finds, the QR code zbar
// reads back as the document's own, the variants' texts, the text receipt beside the PDF, the
// refusals that leave nothing behind, and printing on a CUPS queue of the test's own.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "Auxiliares.h"
#include "CupsServer.h"
#include "DanfeTeste.h"
#include "NFCeTeste.h"
#include "danfe/TDMRel_NotaFiscalEletronicaConsumidorDanfe.h"
#include "danfe/TDMRel_NotaFiscalEletronicaDanfeXML.h"
#include "danfe/TOtr_NFCeGeracaoEmTexto.h"
#include "danfe/TReciboNFCe.h"
#include "reports/TRelGerador.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

namespace {

using namespace DanfeTeste;

// Gives each test its own temporary folder for the XML it feeds in and the PDFs it gets back, so
// tests cannot see one another's files.
class ReciboNFCe : public testing::Test {
protected:
    // Writing to a name already used replaces that file. A failed write marks the test as failed
    // inside Gravar, but the path is still returned and the test runs on.
    QString Arquivo(const QByteArray &AXml, const QString &ANome = QStringLiteral("nfce.xml"))
    {
        const QString lArquivo = FPasta.filePath(ANome);
        NFCeTeste::Gravar(lArquivo, AXml);
        return lArquivo;
    }
    std::unique_ptr<TDMRel_NotaFiscalEletronicaConsumidorDanfe> Layout()
    {
        auto m = std::make_unique<TDMRel_NotaFiscalEletronicaConsumidorDanfe>();
        m->SetPathPDF(FPasta.path());
        return m;
    }
    // Deleted with its contents when the fixture goes, so the paths handed out hold only for the
    // running test.
    QTemporaryDir FPasta;
};

struct CasoVariante {
    const char *nome;
    // Empty: the sample document is used unchanged.
    std::function<void(TNFe &)> ajustar;
    bool autorizada;
    int status;
    bool segundaVia;
    QStringList textos;     // found on the page
    QStringList ausentes;   // never on the page
};

// This table must stand above the INSTANTIATE line that copies it: both are set up before main,
// and within one source file that happens in order of definition.
const CasoVariante kVariantes[] = {
    {"autorizada_consumidor_anonimo", {}, true, 1, false,
     {TReciboNFCe::TextoConsumidorNaoIdentificado(), QStringLiteral("Protocolo de Autorização: 135240000012345")},
     {TReciboNFCe::TextoHomologacao(), TReciboNFCe::TextoCancelada(), TReciboNFCe::TextoContingencia()}},
    {"consumidor_identificado",
     [](TNFe &N) {
         // Eleven digits make the receipt choose the CPF label, and having a document at all rules
         // out the unidentified consumer text.
         N.Dest.CNPJCPF = NFeW::kCPFDestinatario;
         N.Dest.xNome = QStringLiteral("MARIA CONSUMIDORA");
     },
     true, 1, false, {QStringLiteral("CPF 123.456.789-09"), QStringLiteral("MARIA CONSUMIDORA")},
     {TReciboNFCe::TextoConsumidorNaoIdentificado()}},
    {"homologacao", [](TNFe &N) { N.Ide.tpAmb = taHomologacao; }, true, 1, false, {TReciboNFCe::TextoHomologacao()}, {}},
    {"contingencia_offline",
     [](TNFe &N) {
         // The emission type alone selects the contingency texts on the receipt; the date and
         // reason belong to a contingency document. Gerar applies these changes before it works
         // out the key, so the key carries the offline emission type too.
         N.Ide.tpEmis = teOffLine;
         N.Ide.dhCont = N.Ide.dEmi;
         N.Ide.xJust = QStringLiteral("SEM CONEXAO COM A SEFAZ AUTORIZADORA");
     },
     false, 1, false, {TReciboNFCe::TextoContingencia(), QStringLiteral("Pendente de autorização")},
     {QStringLiteral("Protocolo de Autorização")}},
    {"cancelada", {}, true, TDMRel_NotaFiscalEletronicaConsumidorDanfe::kStatusCancelada, false,
     {TReciboNFCe::TextoCancelada()}, {}},
    {"segunda_via", {}, true, 1, true, {TReciboNFCe::TextoSegundaVia()}, {TReciboNFCe::TextoCancelada()}},
    {"dois_pagamentos_com_troco",
     [](TNFe &N) {
         N.pag[0].vPag = Currency(10);
         TpagCollectionItem &p = N.pag.New();
         p.tPag = fpCartaoCredito;
         // The card pays the rest plus the change: with a total of 30, cash 10 and card 25 make
         // 35, less 5 of change.
         p.vPag = N.Total.ICMSTot.vNF - Currency(10) + Currency(5);
         N.pag.vTroco = Currency(5);
     },
     true, 1, false, {QStringLiteral("Troco R$ 5,00"), QStringLiteral("10,00")}, {}},
};

// GoogleTest finds this overload through the parameter's type and prints the case name in its
// messages; without it a failure would show the struct as raw bytes.
void PrintTo(const CasoVariante &c, std::ostream *os)
{
    *os << c.nome;
}

class ReciboNFCeVariante : public ReciboNFCe, public testing::WithParamInterface<CasoVariante> {};

// Every variant: the roll is 80 mm wide, the key is in groups, the total to pay, each item and
// the consultation address are on it, zbar reads the QR code back as the document's, and the
// variant prints its own texts.
TEST_P(ReciboNFCeVariante, PdfComChaveTotalItensEQRCode)
{
    const CasoVariante &c = GetParam();
    const NFCeTeste::TNFCe lNFCe = NFCeTeste::Gerar(3, c.ajustar, c.autorizada);
    TNFe N;
    Ler(N, lNFCe.Xml);
    auto m = Layout();
    m->setXMLFile(1, 70, Arquivo(lNFCe.Xml), c.status, c.segundaVia);
    const QString lPdf = m->GerarPDF();
    // The file is named after the invoice number padded to nine digits, here 1001, so two
    // documents with the same number share one path.
    EXPECT_EQ(lPdf, FPasta.filePath(QStringLiteral("NFCeNro_000001001.pdf")));
    // 80 mm is about 226.8 points; the tolerance of 0.5 mm, some 1.4 points, absorbs rounding of
    // the page size.
    EXPECT_NEAR(TamanhoMm(lPdf).width(), 80.0, 0.5);
    // Caption and amount stand at opposite ends of a line and long texts wrap, so blanks and line
    // breaks are folded before the searches below.
    const QString lTexto = Simples(RelatorioTeste::PdfParaTexto(lPdf));
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(lNFCe.Chave))) << lTexto.toStdString();
    EXPECT_TRUE(lTexto.contains(S("Valor a Pagar R$ ") + TDanfeNFe::Valor(N.Total.ICMSTot.vNF.ToDouble())))
        << lTexto.toStdString();
    EXPECT_TRUE(lTexto.contains(S("Qtde. total de itens 3"))) << lTexto.toStdString();
    for (int i = 0; i < N.Det.Count(); ++i)
        EXPECT_TRUE(lTexto.contains(N.Det[i].Prod.xProd)) << N.Det[i].Prod.xProd.toStdString();
    EXPECT_TRUE(lTexto.contains(lNFCe.URLConsulta)) << lNFCe.URLConsulta.toStdString();
    for (const QString &t : c.textos)
        EXPECT_TRUE(lTexto.contains(t)) << t.toStdString() << "\n" << lTexto.toStdString();
    for (const QString &t : c.ausentes)
        EXPECT_FALSE(lTexto.contains(t)) << t.toStdString();
    // Comparing whole lists also demands that the QR code is the only symbol zbar finds on the
    // page. The prefix is zbar's name for the symbol type.
    EXPECT_EQ(Barras(lPdf), QStringList{S("QR-Code:") + lNFCe.QRCode});
    RelatorioTeste::PdfParaPng(lPdf, PastaSaida() + QStringLiteral("/nfce-") + QString::fromUtf8(c.nome), 150);
}

// The case names become part of the test names, so they must be unique and hold only ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, ReciboNFCeVariante, testing::ValuesIn(kVariantes),
                         [](const auto &info) { return std::string(info.param.nome); });

// A long sale stays one roll, as long as its items.
TEST_F(ReciboNFCe, TrintaItensNumaSoPagina)
{
    auto m = Layout();
    m->setXMLFile(1, 70, Arquivo(NFCeTeste::Gerar(2).Xml, QStringLiteral("curta.xml")), 1);
    const QString lCurta = m->GerarPDF();
    const double lAlturaCurta = TamanhoMm(lCurta).height();
    // Both sales carry the sample's number and so the same PDF name. The height is taken first and
    // the file removed, so the second measurement cannot read the short receipt again.
    QFile::remove(lCurta);
    m->setXMLFile(1, 70, Arquivo(NFCeTeste::Gerar(30).Xml, QStringLiteral("longa.xml")), 1);
    const QString lLonga = m->GerarPDF();
    // The line break in the pattern makes the 1 the whole number, so a count such as 12 does not
    // match.
    EXPECT_TRUE(PdfInfo(lLonga).contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))));
    // Two lines of at least 3 mm for each of the 28 more items.
    EXPECT_GT(TamanhoMm(lLonga).height(), lAlturaCurta + 28 * 2 * 3);
    EXPECT_NEAR(TamanhoMm(lLonga).width(), 80.0, 0.5);
}

// The NFC-e of the reader's samples, authorised by SEFAZ with its own QR code.
TEST_F(ReciboNFCe, ProcNFeDasAmostrasDoLeitor)
{
    const QString lAmostra = QDir::cleanPath(QStringLiteral(
        ZELNAR_TEST_DATA "/../../../dfe/nfe/tests/data/leitura/35240311222333000181650010000007891876543219-procNFe.xml"));
    QFile f(lAmostra);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    TNFe N;
    // The expected values come from this separate reading of the file; the layout gets only the
    // path and reads it for itself.
    Ler(N, f.readAll());
    auto m = Layout();
    m->setXMLFile(1, 70, lAmostra, 1);
    const QString lPdf = m->GerarPDF();
    EXPECT_NEAR(TamanhoMm(lPdf).width(), 80.0, 0.5);
    const QString lTexto = Simples(RelatorioTeste::PdfParaTexto(lPdf));
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(S("35240311222333000181650010000007891876543219"))));
    EXPECT_TRUE(lTexto.contains(S("Valor a Pagar R$ ") + TDanfeNFe::Valor(N.Total.ICMSTot.vNF.ToDouble()))) << lTexto.toStdString();
    for (int i = 0; i < N.Det.Count(); ++i)
        EXPECT_TRUE(lTexto.contains(N.Det[i].Prod.xProd)) << N.Det[i].Prod.xProd.toStdString();
    EXPECT_EQ(Barras(lPdf), QStringList{S("QR-Code:") + N.infNFeSupl.qrCode});
}

// The text receipt: no line wider than the printer's columns; key, total and items as on the roll.
TEST_F(ReciboNFCe, TextoNaLarguraDaImpressoraIgualAoPdf)
{
    const NFCeTeste::TNFCe lNFCe = NFCeTeste::Gerar(5, [](TNFe &N) {
        N.Det[0].Prod.xProd = QStringLiteral("PRODUTO COM UMA DESCRICAO BEM LONGA QUE NAO CABE NUMA LINHA DA IMPRESSORA");
    });
    TNFe N;
    Ler(N, lNFCe.Xml);
    const QString lArquivo = Arquivo(lNFCe.Xml);
    for (const int lColunas : {48, 40, 32}) {
        const QString lTexto = TOtr_NFCeGeracaoEmTexto::GeraNFCeEmTexto(1, 70, lArquivo, 1, lColunas);
        // Lengths are counted in characters, not bytes, so an accented letter takes one column.
        for (const QString &l : lTexto.split(QLatin1Char('\n')))
            EXPECT_LE(l.size(), lColunas) << l.toStdString();
        // The key in groups of four takes 44 digits and 10 blanks, 54 columns, and wraps even at
        // 48. Joining the lines with blanks restores it only if breaks fall between groups, and
        // likewise between the words of a description.
        const QString lJunto = Simples(QString(lTexto).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        EXPECT_TRUE(lJunto.contains(TDanfeNFe::ChaveFormatada(lNFCe.Chave))) << lTexto.toStdString();
        EXPECT_TRUE(lJunto.contains(S("Valor a Pagar R$ ") + TDanfeNFe::Valor(N.Total.ICMSTot.vNF.ToDouble())));
        for (int i = 0; i < N.Det.Count(); ++i)
            EXPECT_TRUE(lJunto.contains(N.Det[i].Prod.xProd)) << lColunas << " " << N.Det[i].Prod.xProd.toStdString();
    }
    EXPECT_EQ(TOtr_NFCeGeracaoEmTexto::GeraNFCeEmTexto(1, 70, lArquivo, 1),
              TOtr_NFCeGeracaoEmTexto::GeraNFCeEmTexto(1, 70, lArquivo, 1, TOtr_NFCeGeracaoEmTexto::kColunas));
    // The roll shows the same key and total.
    auto m = Layout();
    m->setXMLFile(1, 70, lArquivo, 1);
    const QString lPdf = Simples(RelatorioTeste::PdfParaTexto(m->GerarPDF()));
    EXPECT_TRUE(lPdf.contains(TDanfeNFe::ChaveFormatada(lNFCe.Chave)));
    EXPECT_TRUE(lPdf.contains(S("Valor a Pagar R$ ") + TDanfeNFe::Valor(N.Total.ICMSTot.vNF.ToDouble())));
}

struct CasoRecusa {
    const char *nome;
    const char *xml;  // nullptr: no file
    const char *trecho;
};

const CasoRecusa kRecusas[] = {
    {"sem_arquivo", nullptr, "não encontrado"},
    {"xml_ilegivel", "isto nao e xml", "não é uma NFC-e"},
    {"evento_em_vez_de_nfce", "<procEventoNFe versao=\"1.00\"><evento/></procEventoNFe>", "não é uma NFC-e"},
    {"nfe_modelo_55", "", "modelo 55"},
};

void PrintTo(const CasoRecusa &c, std::ostream *os)
{
    *os << c.nome;
}

class ReciboNFCeRecusa : public ReciboNFCe, public testing::WithParamInterface<CasoRecusa> {};

TEST_P(ReciboNFCeRecusa, MensagemNomeiaANotaENadaGerado)
{
    QString lArquivo = FPasta.filePath(QStringLiteral("ausente.xml"));
    // With a null xml the path stays on a file that was never written. An empty string selects the
    // signed NF-e sample; other text is written as it stands.
    if (GetParam().xml)
        lArquivo = Arquivo(*GetParam().xml ? QByteArray(GetParam().xml) : NFeAssinadaTeste::Amostra(1));
    auto m = Layout();
    // The layout and the text generator must both refuse the same input, with the same fragment
    // and the invoice ID in the message.
    for (const auto &lChamar : std::vector<std::function<void()>>{
             [&] { m->setXMLFile(1, 70, lArquivo, 1); },
             [&] { TOtr_NFCeGeracaoEmTexto::GeraNFCeEmTexto(1, 70, lArquivo, 1); }}) {
        try {
            lChamar();
            // Records the failure without leaving the loop, so the second entry point is still
            // tried. An exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "no refusal";
        } catch (const TExceptionValidacao &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(GetParam().trecho))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("nota fiscal ID 70"))) << e.Message().toStdString();
        }
    }
    // Nothing loaded: nothing to print or write.
    EXPECT_THROW(m->GerarPDF(), TExceptionErroInterno);
    EXPECT_TRUE(QDir(FPasta.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Casos, ReciboNFCeRecusa, testing::ValuesIn(kRecusas),
                         [](const auto &info) { return std::string(info.param.nome); });

// The preview goes to the viewer with the invoice's number; with OnCloseDestroy the layout
// lets the document go once the viewer has its own.
TEST_F(ReciboNFCe, PrintToScreenAbreOVisualizador)
{
    const NFCeTeste::TNFCe lNFCe = NFCeTeste::Gerar(2);
    QString lTitulo, lTexto;
    // The viewer hook outlives this test, while the function put into it refers to local
    // variables. It must be cleared at the end, or a later preview would write to variables that
    // no longer exist.
    TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador() = [&](TRelatorio &r, TComponent *pModulo, const QString &pTitulo,
                                                              const QString &, const QString &) {
        lTitulo = pTitulo;
        // The text is copied out during the call, so nothing here depends on the report
        // afterwards.
        lTexto = RelatorioTeste::Texto(*TRelGerador(r).Gerar());
        // The viewer disposes of the module it receives. That cannot be the layout held by m,
        // which is used again after the first preview.
        delete pModulo;
    };
    auto m = Layout();
    m->setXMLFile(1, 70, Arquivo(lNFCe.Xml), 1);
    m->PrintToScreen();
    EXPECT_EQ(lTitulo, QStringLiteral("NFC-e: Nro 000.001.001"));
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(lNFCe.Chave)));
    m->SetOnCloseDestroy(true);
    m->PrintToScreen();
    // The preview just before still had the document and then released it, so this one finds
    // nothing loaded.
    EXPECT_THROW(m->PrintToScreen(), TExceptionErroInterno);
    TDMRel_NotaFiscalEletronicaDanfeXML::Visualizador() = {};
}

// Two receipts through one layout, on a queue by name: both arrive, each with its own key.
TEST_F(ReciboNFCe, DuasNFCeNaFilaDoCupsPeloMesmoLayout)
{
    TCupsServer lCups;
    QString lErro;
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Caixa-01")}, &lErro)) << lErro.toStdString();
    auto m = Layout();
    // The number is part of the key, so a layout still holding the first receipt would show the
    // wrong key in the second job.
    for (const int lNumero : {1001, 1002}) {
        const NFCeTeste::TNFCe lNFCe = NFCeTeste::Gerar(2, [lNumero](TNFe &N) { N.Ide.nNF = lNumero; });
        m->setXMLFile(1, 70, Arquivo(lNFCe.Xml, QStringLiteral("nfce-%1.xml").arg(lNumero)), 1);
        m->PrintToPrinter(QStringLiteral("Caixa-01"));
        const QByteArray lTrabalho = lCups.AguardarTrabalho(QStringLiteral("Caixa-01"));
        ASSERT_TRUE(lTrabalho.startsWith("%PDF")) << lCups.Registro().toStdString();
        // The first job's output is removed so that the next wait cannot pick it up as the second
        // one.
        QFile::remove(lCups.ArquivoDaFila(QStringLiteral("Caixa-01")));
        const QString lPdf = FPasta.filePath(QStringLiteral("job-%1.pdf").arg(lNumero));
        NFCeTeste::Gravar(lPdf, lTrabalho);
        EXPECT_TRUE(Simples(RelatorioTeste::PdfParaTexto(lPdf)).contains(TDanfeNFe::ChaveFormatada(lNFCe.Chave)))
            << lNumero;
    }
}

}  // namespace
