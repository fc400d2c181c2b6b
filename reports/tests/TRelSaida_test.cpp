/*
 * Generates one two-page report from a table in memory and sends it through the output formats and
 * printing paths, then reads the results back to see that texts, symbols and page counts survived.
 * The generated document is built once per suite and shared through static pointers, so the tests
 * only read it. Symbols are checked by a second fixture on top of the first, which scans the first
 * page once and lets each case look up its own code. Text search and the table of formats are
 * checked at the end.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QRegularExpression>

#include "RelatorioTeste.h"
#include "CupsServer.h"
#include "Windows1252.h"
#include "ZipTeste.h"
#include "reports/TRelGerador.h"
#include "reports/TRelPintor.h"
#include "reports/TRelSaida.h"
#include "reports/TRelSaidaHTML.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelSaidaRTF.h"
#include "reports/TRelSaidaTexto.h"
#include "reports/TRelatorio.h"
#include "reports/forms/TRelSaidaImpressora.h"
#include "uT_TipoComumException.h"
#include "enums/TExportarRel.h"

using RelatorioTeste::Tabela;

namespace {

// A file that cannot be opened gives an empty array, so a missing output shows up as a failed
// content check in the test that asked for it.
QByteArray Ler(const QString &pArquivo)
{
    QFile f(pArquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Two pages: a title with every kind of symbol, 60 rows, a page footer with the count.
const char *kLayout = R"zrl(zelnar-relatorio 1
relatorio nome="Saídas" titulo="Relatório de saídas" pipeline="P" {
  pipeline nome="P"
  banda tipo=titulo altura=50 {
    forma largura=190 altura=48 forma=retangulo-arredondado espessura=0.3 preenchimento=#f4f4ff
    codigo-barras x=4 y=4 largura=80 altura=15 texto="ZELNAR-REL-0001" barra-fina=0.33 mostrar-texto=sim tamanho=7
    codigo-barras x=100 y=4 largura=80 altura=15 texto="VENDAS39" simbologia=code39 barra-fina=0.33
    codigo-barras x=4 y=26 largura=50 altura=15 texto="7891234567895" simbologia=ean13 barra-fina=0.33
    codigo-barras x=60 y=26 largura=80 altura=15 texto="0123456789012345" simbologia=i2of5 barra-fina=0.33
    qrcode x=150 y=22 largura=24 altura=24 texto="https://zelnar.com.br/?a=1&b=2"
  }
  banda tipo=detalhe altura=5 {
    texto x=2 largura=20 altura=5 campo="N"
    texto x=30 largura=80 altura=5 campo="NOME"
    texto x=120 largura=40 altura=5 campo="VALOR" formato=",0.00" alinhamento=direita
    forma x=0 y=4.9 largura=190 forma=linha-horizontal espessura=0.1 estilo-linha=pontilhada cor-linha=#999999
  }
  banda tipo=rodape-pagina altura=6 {
    texto x=100 largura=90 altura=5 expressao="'Página ' + PAGINA + ' de ' + PAGINAS" alinhamento=direita
  }
}
)zrl";

// Keeps table, layout and document alive for the whole suite, since generating them again for each
// test would only repeat the same work. SimbolosLidos uses the same static pointers; that works
// because gtest finishes one suite before it sets up the next.
class Saidas : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Row i holds i * 1000.5, so row 60 is exactly 60030 and prints as "60.030,00" with the
        // layout's format. The PDF and spreadsheet tests look for that amount.
        std::vector<std::vector<Variant>> lLinhas;
        for (int i = 1; i <= 60; ++i)
            lLinhas.push_back({Variant(i), Variant(QStringLiteral("Cliente nº %1 — ação").arg(i)), Variant(Currency(i * 1000.5))});
        // release() hands the table over to the static pointer, and TearDownTestSuite becomes
        // responsible for deleting it.
        FTabela = Tabela({{"N", ftInteger}, {"NOME", ftString, 40}, {"VALOR", ftBCD, 2}}, lLinhas).release();
        FRelatorio = new TRelatorio;
        FRelatorio->LoadFromBytes(kLayout);
        // The layout declares pipeline P without SQL; its rows come from this table, which must be
        // attached before the generator runs.
        FRelatorio->PipelinePorNome(QStringLiteral("P"))->SetDataSet(FTabela);
        TRelGerador g(*FRelatorio);
        // The shared pointer itself is on the heap, so the document goes away in TearDownTestSuite
        // and not during static destruction at program exit.
        FDocumento = new std::shared_ptr<TRelDocumento>(g.Gerar());
    }
    static void TearDownTestSuite()
    {
        // Reverse order of creation: the report's pipeline was given the table, so the table goes
        // last.
        delete FDocumento;
        delete FRelatorio;
        delete FTabela;
    }
    const TRelDocumento &Doc() { return **FDocumento; }
    // The folder is shared by tests that may run at the same time in separate processes, so each
    // test must write file names that no other test uses.
    QString Arquivo(const QString &pNome) { return RelatorioTeste::PastaSaida(QStringLiteral("saidas")) + QLatin1Char('/') + pNome; }

    static TAbsMemDataSet *FTabela;
    static TRelatorio *FRelatorio;
    static std::shared_ptr<TRelDocumento> *FDocumento;
};

TAbsMemDataSet *Saidas::FTabela = nullptr;
TRelatorio *Saidas::FRelatorio = nullptr;
std::shared_ptr<TRelDocumento> *Saidas::FDocumento = nullptr;

TEST_F(Saidas, ODocumentoTemDuasPaginas)
{
    // The 60 rows of 5 mm take 300 mm, more than the 297 mm of an A4 page even without the title.
    // Other tests rely on there being exactly two pages, hence ASSERT.
    ASSERT_EQ(Doc().QuantidadePaginas(), 2);
    EXPECT_TRUE(Doc().Avisos().isEmpty()) << Doc().Avisos().join(QLatin1Char('\n')).toStdString();
}

TEST_F(Saidas, PdfComOsTextosEATabelaDeFormatos)
{
    const QString lPdf = Arquivo(QStringLiteral("saidas.pdf"));
    EXPECT_EQ(TRelSaida::Gravar(Doc(), ExpRel_Pdf, lPdf), QStringList{lPdf});
    const QString lTexto = RelatorioTeste::PdfParaTexto(lPdf);
    // The extracted text has a form feed after each page, the last one included, so two pages give
    // two.
    EXPECT_EQ(lTexto.count(QLatin1Char('\f')), 2);
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Cliente nº 7 — ação")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("60.030,00")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Página 1 de 2")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Página 2 de 2")));
    const QString lInfo = RelatorioTeste::Executar(QStringLiteral("pdfinfo"), {lPdf});
    // The PDF title comes from the layout's titulo, not from its nome, which is just "Saídas".
    EXPECT_TRUE(lInfo.contains(QStringLiteral("Title:           Relatório de saídas"))) << lInfo.toStdString();
    // 210 x 297 mm at 72 points per inch is 595.3 x 841.9, shown rounded.
    EXPECT_TRUE(lInfo.contains(QStringLiteral("Page size:       595 x 842 pts (A4)"))) << lInfo.toStdString();
}

// Esperado is a whole line of the scanner's answer, symbology first, so a symbol read with the
// right digits but as another kind still fails.
struct TCasoSimbolo {
    const char *Nome;
    const char *Esperado;
};

// The data must agree with kLayout and be valid for its symbology. For EAN-13 the last digit is
// the check digit: 36 for the odd places plus 3 * 33 for the even ones is 135, and 5 more reach
// 140. Interleaved 2 of 5 codes digits in pairs, hence 16 of them.
const TCasoSimbolo kSimbolos[] = {
    {"code128", "CODE-128:ZELNAR-REL-0001"},
    {"code39", "CODE-39:VENDAS39"},
    {"ean13", "EAN-13:7891234567895"},
    {"i2of5", "I2/5:0123456789012345"},
    {"qrcode", "QR-Code:https://zelnar.com.br/?a=1&b=2"},
};

// Every symbol read back by a scanner, from the PDF (as paper would show it)
// and from the pictures the engine draws itself.
class SimbolosLidos : public Saidas, public testing::WithParamInterface<TCasoSimbolo> {
protected:
    // This hides the function of the same name in Saidas, so the base must be called by hand, and
    // first: the document used below is built there.
    static void SetUpTestSuite()
    {
        Saidas::SetUpTestSuite();
        // CTest runs each case in a process of its own, at the same time: one set of files per process.
        const QString lBase = RelatorioTeste::PastaSaida(QStringLiteral("saidas"))
                              + QStringLiteral("/simbolos-%1").arg(QCoreApplication::applicationPid());
        TRelSaidaPDF::Gravar(**FDocumento, lBase + QStringLiteral(".pdf"));
        const QStringList lPngs = RelatorioTeste::PdfParaPng(lBase + QStringLiteral(".pdf"), lBase, 300, 1);
        // If the PDF could not be turned into a picture the list stays empty, and the cases fail
        // on their lookup instead of reading a file that is not there.
        FLidosPdf = new QStringList(lPngs.isEmpty() ? QStringList() : RelatorioTeste::Decodificar(lPngs.first()));
        // All five symbols are in the title band, so the first page, index 0, is enough. Drawing
        // it directly as well shows whether a misread comes from the PDF or from the painter.
        TRelPintor::Imagem(**FDocumento, 0, 300).save(lBase + QStringLiteral("-direto.png"));
        FLidosDireto = new QStringList(RelatorioTeste::Decodificar(lBase + QStringLiteral("-direto.png")));
    }
    static void TearDownTestSuite()
    {
        // The lists belong to this class; the document and its table are freed by the base call
        // afterwards.
        delete FLidosPdf;
        delete FLidosDireto;
        Saidas::TearDownTestSuite();
    }
    static QStringList *FLidosPdf;
    static QStringList *FLidosDireto;
};
QStringList *SimbolosLidos::FLidosPdf = nullptr;
QStringList *SimbolosLidos::FLidosDireto = nullptr;

TEST_P(SimbolosLidos, ScannerLeOQueFoiImpresso)
{
    const QString lEsperado = QString::fromUtf8(GetParam().Esperado);
    // The whole list of decoded lines goes into the failure message, which shows whether the
    // symbol was missed or read differently.
    EXPECT_TRUE(FLidosPdf->contains(lEsperado)) << FLidosPdf->join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(FLidosDireto->contains(lEsperado)) << FLidosDireto->join(QLatin1Char('|')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tabela, SimbolosLidos, testing::ValuesIn(kSimbolos),
                         [](const auto &info) { return std::string(info.param.Nome); });

TEST_F(Saidas, JpegUmArquivoPorPaginaComNomesDerivados)
{
    const QString lJpg = Arquivo(QStringLiteral("paginas.jpg"));
    // A file left by an earlier run would break the check below that the plain name is not written
    // when there are several pages.
    QFile::remove(lJpg);
    // ExpRel_BMP writes JPEG despite its name, as the table of formats confirms.
    const QStringList lArquivos = TRelSaida::Gravar(Doc(), ExpRel_BMP, lJpg);
    EXPECT_EQ(lArquivos, QStringList({Arquivo(QStringLiteral("paginas_1.jpg")), Arquivo(QStringLiteral("paginas_2.jpg"))}));
    EXPECT_FALSE(QFile::exists(lJpg));
    const QImage lPagina(lArquivos.value(0));
    // A4 at 150 dpi: 210 / 25.4 * 150 = 1240 and 297 / 25.4 * 150 = 1754 pixels.
    EXPECT_EQ(lPagina.size(), QSize(1240, 1754));
    // One page: the name itself.
    TRelDocumento lUma;
    // A copy of the second page goes into a document of its own, leaving the shared one untouched.
    lUma.Publicar(std::make_shared<TRelPaginaGerada>(*Doc().Pagina(1)));
    lUma.Concluir(false);
    const QString lUnica = Arquivo(QStringLiteral("unica.jpg"));
    EXPECT_EQ(TRelSaida::Gravar(lUma, ExpRel_BMP, lUnica), QStringList{lUnica});
    EXPECT_TRUE(QImage(lUnica).size() == QSize(1240, 1754));
}

TEST_F(Saidas, TextoPosicionaCadaTextoNaGrade)
{
    const QString lTxt = Arquivo(QStringLiteral("saidas.txt"));
    TRelSaida::Gravar(Doc(), ExpRel_Text, lTxt);
    // The text file is written in Windows-1252, so reading it as UTF-8 would spoil "nº" and
    // "ação".
    const QString lTexto = FromWindows1252(Ler(lTxt));
    const QStringList lPaginas = lTexto.split(QLatin1Char('\f'));
    // Here the form feed only separates pages, unlike the text taken from a PDF: one feed, two
    // parts.
    ASSERT_EQ(lPaginas.size(), 2);
    // The search for row 1 ends in a space after the digit, otherwise rows 10 to 19 would match
    // too.
    const QStringList lLinhas = lPaginas[0].split(QStringLiteral("\r\n"));
    // Row 1: N at 12 mm (column 5), the name at 40 mm (column 16).
    const auto it = std::find_if(lLinhas.begin(), lLinhas.end(), [](const QString &l) { return l.contains(QStringLiteral("nº 1 ")); });
    // The iterator is dereferenced and subtracted below, so the test cannot go on without a hit.
    // Row 5 must be 5 - 1 = 4 lines further down.
    ASSERT_NE(it, lLinhas.end());
    // The positions in mm are the layout's x plus a 10 mm margin: 2 + 10 = 12 and 30 + 10 = 40.
    // Both columns fit a grid of about 2.5 mm, where 12 / 2.5 = 4.8 rounds to 5.
    EXPECT_EQ(it->indexOf(QLatin1Char('1')), 5) << it->toStdString();
    EXPECT_EQ(it->indexOf(QStringLiteral("Cliente")), 16) << it->toStdString();
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Cliente nº 1 — ação")));
    // Rows 5 mm apart stay on consecutive lines.
    EXPECT_EQ(lLinhas.indexOf(QRegularExpression(QStringLiteral("^ +5 +Cliente.*"))) - (it - lLinhas.begin()), 4);
    EXPECT_TRUE(lPaginas[1].contains(QStringLiteral("Página 2 de 2")));
}

TEST_F(Saidas, HtmlComPaginasTextosESimbolos)
{
    const QString lHtml = Arquivo(QStringLiteral("saidas.html"));
    TRelSaida::Gravar(Doc(), ExpRel_Html, lHtml);
    const QString h = QString::fromUtf8(Ler(lHtml));
    EXPECT_TRUE(h.contains(QStringLiteral("<title>Relatório de saídas</title>")));
    EXPECT_EQ(h.count(QStringLiteral("<div class=\"pagina\"")), 2);
    EXPECT_TRUE(h.contains(QStringLiteral(">Cliente nº 60 — ação</span>")));
    EXPECT_TRUE(h.contains(QStringLiteral(">Página 2 de 2</span>")));
    // One for each symbol: four barcodes and the QR code.
    EXPECT_EQ(h.count(QStringLiteral("shape-rendering=\"crispEdges\"")), 5);
    EXPECT_TRUE(h.contains(QStringLiteral("<rect ")));
    // The dash pattern belongs to the dotted line under each detail row.
    EXPECT_TRUE(h.contains(QStringLiteral("stroke-dasharray")));
}

TEST_F(Saidas, RtfEDocComFrasesPosicionadasEFiguras)
{
    const QString lRtf = Arquivo(QStringLiteral("saidas.RTF"));
    const QString lDoc = Arquivo(QStringLiteral("saidas.doc"));
    TRelSaida::Gravar(Doc(), ExpRel_RTF, lRtf);
    TRelSaida::Gravar(Doc(), ExpRel_Word, lDoc);
    const QByteArray r = Ler(lRtf);
    // Word output is the same RTF under another extension. Two missing files would compare equal
    // as well, which the next check rules out.
    EXPECT_EQ(r, Ler(lDoc));
    EXPECT_TRUE(r.startsWith("{\\rtf1\\ansi"));
    int lNivel = 0;
    bool lEquilibrado = true;
    // Walks the braces as an RTF reader does. A backslash takes the next character with it, so an
    // escaped brace is not counted: in "{a\}b}" the level goes 1, then 0.
    for (qsizetype i = 0; i < r.size(); ++i) {
        if (r[i] == '\\') {
            ++i;
            continue;
        }
        lNivel += r[i] == '{' ? 1 : (r[i] == '}' ? -1 : 0);
        // Remembers any dip below zero, because "}{" also ends at level 0.
        lEquilibrado = lEquilibrado && lNivel >= 0;
    }
    EXPECT_TRUE(lEquilibrado && lNivel == 0);
    // Each page becomes a section of its own.
    EXPECT_EQ(r.count("\\sectd"), 2);
    // Characters outside ASCII are written as a decimal code and a "?" for readers without
    // Unicode: 186 is º, 8212 the dash, 231 ç and 227 ã. The first form allows a no-break space,
    // 160, after "nº".
    EXPECT_TRUE(r.contains("Cliente n\\u186?\\u160?") || r.contains("Cliente n\\u186? 7 \\u8212? a\\u231?\\u227?o"));
    EXPECT_TRUE(r.contains("P\\u225?gina 2 de 2"));
    // Only the five symbols are embedded as pictures; the title's frame has to arrive as a drawn
    // shape, which the last check covers.
    EXPECT_EQ(r.count("\\pngblip"), 5);
    EXPECT_TRUE(r.contains("\\dprect"));
}

TEST_F(Saidas, PlanilhaComTextosENumerosNasCelulas)
{
    const QString lXlsx = Arquivo(QStringLiteral("saidas.xlsx"));
    EXPECT_EQ(TRelSaida::Formato(ExpRel_Excel).Extensao, QByteArray("xlsx"));
    TRelSaida::Gravar(Doc(), ExpRel_Excel, lXlsx);
    const QByteArray lZip = Ler(lXlsx);
    // An XLSX file is a zip archive, and Membro below expects one.
    ASSERT_TRUE(lZip.startsWith("PK"));
    const QString lTextos = QString::fromUtf8(ZipTeste::Membro(lZip, QStringLiteral("xl/sharedStrings.xml")));
    // Cells hold numbers directly, while a text cell holds an index into the shared strings. With
    // so few texts no index comes near 60030, so that value can only be the amount.
    const QString lFolha = QString::fromUtf8(ZipTeste::Membro(lZip, QStringLiteral("xl/worksheets/sheet1.xml")));
    EXPECT_TRUE(lTextos.contains(QStringLiteral("Cliente nº 3 — ação")));
    EXPECT_TRUE(lTextos.contains(QStringLiteral("Página 2 de 2")));
    // Printed amounts become numbers; long digit strings (codes) stay texts.
    EXPECT_TRUE(lFolha.contains(QStringLiteral("<v>60030</v>")) || lFolha.contains(QStringLiteral("<v>60030.0</v>")))
        << lFolha.left(2000).toStdString();
    EXPECT_TRUE(lTextos.contains(QStringLiteral("ZELNAR-REL-0001")));
}

TEST_F(Saidas, ImpressoraDesconhecidaERecusadaAntesDeImprimir)
{
    try {
        TRelSaidaPDF::Imprimir(Doc(), QStringLiteral("Impressora-Que-Nao-Existe"));
        // Reached only if no exception came, which would mean that the unknown name was accepted.
        FAIL();
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Impressora \"Impressora-Que-Nao-Existe\" não encontrada."));
    }
}

// The printer path is the one a CUPS queue gets; a file printer shows what it sent.
TEST_F(Saidas, ImpressaoPeloQPrinter)
{
    const QString lPdf = Arquivo(QStringLiteral("impressora.pdf"));
    QPrinter lPrinter(QPrinter::HighResolution);
    // With PDF as the output format nothing goes to a real device; format and file name must be
    // set before printing starts.
    lPrinter.setOutputFormat(QPrinter::PdfFormat);
    lPrinter.setOutputFileName(lPdf);
    TRelSaidaImpressora::Imprimir(Doc(), lPrinter);
    const QString lTexto = RelatorioTeste::PdfParaTexto(lPdf);
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Cliente nº 42 — ação")));
    EXPECT_EQ(lTexto.count(QLatin1Char('\f')), 2);
}

// Printing by queue name through a CUPS scheduler of the test's own: the
// job that reaches the queue is the report, every page of it.
TEST_F(Saidas, ImpressaoPeloNomeDaFilaDoCups)
{
    TCupsServer lCups;
    QString lErro;
    // The second queue receives nothing and exists for the last check, that the job did not land
    // elsewhere.
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Laser-Expedicao"), QStringLiteral("Balcao")}, &lErro)) << lErro.toStdString();
    TRelSaidaPDF::Imprimir(Doc(), QStringLiteral("Laser-Expedicao"));
    // The scheduler handles the job on its own time, so the test waits for it instead of looking
    // at the queue at once.
    const QByteArray lTrabalho = lCups.AguardarTrabalho(QStringLiteral("Laser-Expedicao"));
    ASSERT_TRUE(lTrabalho.startsWith("%PDF")) << lTrabalho.left(64).toStdString() << lCups.Registro().toStdString();
    const QString lPdf = Arquivo(QStringLiteral("fila-cups.pdf"));
    QFile lArquivo(lPdf);
    ASSERT_TRUE(lArquivo.open(QIODevice::WriteOnly));
    lArquivo.write(lTrabalho);
    // Closing flushes the bytes to disk before another program reads the file.
    lArquivo.close();
    const QString lTexto = RelatorioTeste::PdfParaTexto(lPdf);
    EXPECT_EQ(lTexto.count(QLatin1Char('\f')), 2);
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Cliente nº 42 — ação")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Página 2 de 2")));
    // Only the queue named got the job.
    EXPECT_FALSE(QFile::exists(lCups.ArquivoDaFila(QStringLiteral("Balcao"))));
}

TEST_F(Saidas, BuscaAchaOsTextosEOndeEstao)
{
    const auto lAchados = Doc().Localizar(QStringLiteral("nº 5"));
    // nº 5 and nº 50..59.
    ASSERT_EQ(lAchados.size(), 11u);
    const auto &a = lAchados.front();
    EXPECT_EQ(a.Pagina, 0);
    const auto lPagina = Doc().Pagina(0);
    // A match gives its place as page and command indexes, valid for the Comandos list of that
    // page.
    const TRelComando &c = lPagina->Comandos[size_t(a.Comando)];
    EXPECT_EQ(Doc().TextoFinal(*lPagina, c), QStringLiteral("Cliente nº 5 — ação"));
    // "Cliente " takes 8 characters, so the match starts at index 8 and its rectangle begins to
    // the right of the text's origin.
    EXPECT_EQ(a.Inicio, 8);
    EXPECT_GT(a.Ret.left(), c.Origem.x());
    // Origem.y is the baseline and y grows downwards: the line's top is the baseline minus the
    // ascent, and its bottom one line height further. With baseline 10, ascent 3 and height 4 the
    // bottom is 11.
    EXPECT_NEAR(a.Ret.bottom(), c.Origem.y() - TRelMedidas::Ascendente(lPagina->Fontes[size_t(c.Fonte)]) +
                                    TRelMedidas::AlturaLinha(lPagina->Fontes[size_t(c.Fonte)]), 0.001);
    // Case is ignored unless asked for, accented letters included: "PÁGINA" finds "Página" by
    // default and nothing when case matters.
    EXPECT_EQ(Doc().Localizar(QStringLiteral("PÁGINA 2 DE 2")).size(), 1u);
    EXPECT_TRUE(Doc().Localizar(QStringLiteral("PÁGINA 2 DE 2"), Qt::CaseSensitive).empty());
}

TEST(TRelSaida, FormatoDesconhecidoERecusado)
{
    // The empty document is enough, since the format name alone must cause the refusal.
    TRelDocumento d;
    EXPECT_THROW(TRelSaida::Gravar(d, QStringLiteral("Plotter"), QStringLiteral("/tmp/x")), TExceptionValidacao);
}

TEST(TRelSaida, TabelaDeFormatosNaOrdemDoEnum)
{
    // Each check ties one enum value to a field of its own row, so a row inserted or moved without
    // the same change in the enum gives another format's data here.
    EXPECT_STREQ(TRelSaida::Formato(ExpRel_Pdf).Dispositivo, "PDF");
    EXPECT_STREQ(TRelSaida::Formato(ExpRel_Word).Extensao, "doc");
    EXPECT_STREQ(TRelSaida::Formato(ExpRel_ExcelData).Dispositivo, "XLSData");
    EXPECT_STREQ(TRelSaida::Formato(ExpRel_RTF).Extensao, "RTF");
    EXPECT_STREQ(TRelSaida::Formato(ExpRel_Html).Mime, "text/html");
    EXPECT_STREQ(TRelSaida::Formato(ExpRel_BMP).Titulo, "JPEG");
    EXPECT_STREQ(TRelSaida::Formato(ExpRel_Text).Dispositivo, "TextFile");
    EXPECT_STREQ(TRelSaida::Formato(ExpRel_Excel).Dispositivo, "XLSReport");
}

}  // namespace
