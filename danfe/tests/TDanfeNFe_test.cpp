// The DANFE checked by rendering: the PDF's text, its barcodes read back by zbar and its page
// geometry; never by pixel comparison.
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "DanfeTeste.h"
#include "TDOZuNFe.h"

namespace {

using namespace DanfeTeste;

// The writer's sample with a total the DANFE must print as "1.234,56".
void TotalDeExemplo(TNFe &N)
{
    N.Total.ICMSTot.vNF = Currency(1234.56);
}

class Danfe : public testing::Test {
protected:
    // Signs, reads back and renders; the PDF path.
    QString Renderizar(int AItens, const std::function<void(TNFe &)> &AAjustar, TDOZuTipoImpressao ATipo = tiRetrato,
                       const TDanfeOpcoes &AOpcoes = {}, const QString &ANome = QString())
    {
        // The changes are made inside the sample's callback and reach the report only through the
        // XML read back below. The example total goes first, so a case may still replace it.
        FXml = NFeAssinadaTeste::Amostra(AItens, [&](TNFe &N) {
            TotalDeExemplo(N);
            if (AAjustar)
                AAjustar(N);
        });
        // FXml, FNFe and FChave hold the latest rendering only. A test that renders twice must
        // read them before the next call.
        Ler(FNFe, FXml);
        FChave = NFeAssinadaTeste::Chave(FXml);
        // Without a name the PDF goes to FPasta, which is deleted with the fixture; a named one
        // goes to the output folder, where it can be opened afterwards.
        const QString lPdf = (ANome.isEmpty() ? FPasta.filePath(QStringLiteral("danfe.pdf"))
                                              : PastaSaida() + QLatin1Char('/') + ANome);
        TDanfeNFe::GravarPDF(*TDanfeNFe::Gerar(FNFe, ATipo, AOpcoes), lPdf);
        return lPdf;
    }
    QString Texto(const QString &APdf) { return RelatorioTeste::PdfParaTexto(APdf); }
    // Gives -1 when pdfinfo prints no page count, for instance on a broken file, so the comparison
    // fails with a value no real PDF has.
    int Paginas(const QString &APdf)
    {
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(PdfInfo(APdf));
        return m.hasMatch() ? m.captured(1).toInt() : -1;
    }

    QTemporaryDir FPasta;
    QByteArray FXml;
    QString FChave;
    TNFe FNFe;
};

struct CasoItens {
    const char *nome;
    int itens;
    int folhas;
};

// The sheet counts depend on the layout: 3 items fit on one sheet and 100 need three. A change of
// row height or of the fixed blocks may move them.
const CasoItens kItens[] = {{"tres_itens", 3, 1}, {"cem_itens", 100, 3}};

class DanfeItens : public Danfe, public testing::WithParamInterface<CasoItens> {};

TEST_P(DanfeItens, TextoChaveBarrasEFolhas)
{
    const QString lPdf = Renderizar(GetParam().itens, {}, tiRetrato, {}, QString::fromUtf8(GetParam().nome) + ".pdf");
    const QString lTexto = Texto(lPdf);
    // The key is searched in the text and in the barcodes below, so a wrong length stops the test
    // here instead of causing a row of misleading failures.
    ASSERT_EQ(FChave.size(), 44);
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(FChave))) << lTexto.left(3000).toStdString();
    // Invoice number 1001 padded to nine digits and grouped by dots; the series is padded to
    // three.
    EXPECT_TRUE(lTexto.contains(QStringLiteral("Nº 000.001.001")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("SÉRIE 001")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("CLIENTE EXEMPLO")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("EMPRESA EXEMPLO LTDA")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("1.234,56")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("135240000012345")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("VENDA DE MERCADORIA")));
    for (int i = 1; i <= GetParam().itens; ++i) {
        // The word boundaries keep P1 from being satisfied by P10 or P100, so a dropped item is
        // noticed. The description needs one only at its end, where the number stands.
        EXPECT_TRUE(lTexto.contains(QRegularExpression(QStringLiteral("\\bP%1\\b").arg(i)))) << "item code " << i;
        EXPECT_TRUE(lTexto.contains(QRegularExpression(QStringLiteral("PRODUTO DE TESTE %1\\b").arg(i)))) << "item " << i;
    }
    EXPECT_EQ(Paginas(lPdf), GetParam().folhas);
    for (int f = 1; f <= GetParam().folhas; ++f)
        EXPECT_TRUE(lTexto.contains(QStringLiteral("FOLHA %1/%2").arg(f).arg(GetParam().folhas))) << f;
    EXPECT_TRUE(Barras(lPdf).contains(QStringLiteral("CODE-128:") + FChave));
    // Of the further sheets, just the last one has its barcode read.
    if (GetParam().folhas > 1)
        EXPECT_TRUE(Barras(lPdf, GetParam().folhas).contains(QStringLiteral("CODE-128:") + FChave))
            << "every sheet carries the key";
    // The receipt stub belongs to the first sheet only.
    EXPECT_EQ(lTexto.count(QStringLiteral("RECEBEMOS DE")), 1);
    if (GetParam().itens == 3)
        RelatorioTeste::PdfParaPng(lPdf, PastaSaida() + QStringLiteral("/danfe-retrato"), 110, 1);
}

INSTANTIATE_TEST_SUITE_P(Amostras, DanfeItens, testing::ValuesIn(kItens),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Danfe, PaisagemEhMaisLargaQueAlta)
{
    const QString lPdf = Renderizar(3, {}, tiPaisagem, {}, QStringLiteral("paisagem.pdf"));
    // pdfinfo writes the width first, in points, so an A4 sheet on its side reads about 842 x 595.
    // Only the order of the two numbers is compared.
    const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(PdfInfo(lPdf));
    ASSERT_TRUE(m.hasMatch());
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
    EXPECT_TRUE(Texto(lPdf).contains(TDanfeNFe::ChaveFormatada(FChave)));
    EXPECT_TRUE(Barras(lPdf).contains(QStringLiteral("CODE-128:") + FChave));
    RelatorioTeste::PdfParaPng(lPdf, PastaSaida() + QStringLiteral("/danfe-paisagem"), 80, 1);
}

// An empty ausente means nothing is required to be missing; it must not be nullptr, because the
// test dereferences it. An empty ajustar is allowed, as Renderizar checks it before the call.
struct CasoVariante {
    const char *nome;
    std::function<void(TNFe &)> ajustar;
    TDanfeOpcoes opcoes;
    const char *texto;
    const char *ausente;
};

// The options are filled by position, the second field marking a cancelled invoice and the third a
// denied one. Both are bool, so swapping them in TDanfeOpcoes would still compile and print the
// wrong mark. Cancelled and denied come from these options, while homologation comes from the
// invoice itself.
const CasoVariante kVariantes[] = {
    {"homologacao_sem_valor_fiscal", [](TNFe &N) { N.Ide.tpAmb = taHomologacao; }, {}, "SEM VALOR FISCAL", ""},
    {"producao_sem_marca", {}, {}, "PROTOCOLO DE AUTORIZAÇÃO DE USO", "SEM VALOR FISCAL"},
    {"cancelada", {}, {QByteArray(), true, false, QString()}, "NF-e CANCELADA", ""},
    {"denegada", {}, {QByteArray(), false, true, QString()}, "NF-e DENEGADA", ""},
    {"aviso_de_terceiros", {}, {QByteArray(), false, false, QStringLiteral("XML EMITIDO PELO FORNECEDOR")},
     "XML EMITIDO PELO FORNECEDOR", ""},
};

class DanfeVariante : public Danfe, public testing::WithParamInterface<CasoVariante> {};

TEST_P(DanfeVariante, CarregaSuaMarca)
{
    const QString lTexto = Texto(Renderizar(3, GetParam().ajustar, tiRetrato, GetParam().opcoes));
    EXPECT_TRUE(lTexto.contains(QString::fromUtf8(GetParam().texto))) << lTexto.left(2000).toStdString();
    if (*GetParam().ausente)
        EXPECT_FALSE(lTexto.contains(QString::fromUtf8(GetParam().ausente)));
}

INSTANTIATE_TEST_SUITE_P(Variantes, DanfeVariante, testing::ValuesIn(kVariantes),
                         [](const auto &info) { return std::string(info.param.nome); });

// FS-DA and FS: no protocol; a second barcode carries the 36-digit contingency data.
TEST_F(Danfe, ContingenciaFSDAMostraOSegundoCodigoDeBarras)
{
    // Both forms must give the same layout. The form's number goes into the file name, so the
    // second PDF does not overwrite the first.
    for (TDOZuTipoEmissao lForma : {teFSDA, teContingencia}) {
        const QString lPdf = Renderizar(3, [lForma](TNFe &N) {
            N.Ide.tpEmis = lForma;
            // The NF-e layout asks for the time and the reason of the contingency whenever the
            // emission is not normal.
            N.Ide.dhCont = EncodeDateTime(2024, 3, 5, 14, 0, 0, 0);
            N.Ide.xJust = QStringLiteral("FALHA DE COMUNICACAO COM A SEFAZ AUTORIZADORA");
        }, tiRetrato, {}, QStringLiteral("fsda-%1.pdf").arg(int(lForma)));
        // Computed after Renderizar, from the invoice read back, so the expected digits belong to
        // the document just printed and not to the one of the previous turn.
        const QString lDados = TDOZuNFe::GerarChaveContingencia(FNFe);
        ASSERT_EQ(lDados.size(), 36);
        const QStringList lBarras = Barras(lPdf);
        EXPECT_TRUE(lBarras.contains(QStringLiteral("CODE-128:") + lDados)) << lBarras.join(' ').toStdString();
        EXPECT_TRUE(lBarras.contains(QStringLiteral("CODE-128:") + FChave));
        const QString lTexto = Texto(lPdf);
        EXPECT_TRUE(lTexto.contains(QStringLiteral("DADOS DA NF-e")));
        EXPECT_TRUE(lTexto.contains(QStringLiteral("CONTINGÊNCIA")));
    }
}

TEST_F(Danfe, SimplificadoTemChaveEmBarrasETotal)
{
    const QString lPdf = Renderizar(3, {}, tiSimplificado, {}, QStringLiteral("simplificado.pdf"));
    const QString lTexto = Texto(lPdf);
    EXPECT_TRUE(lTexto.contains(QStringLiteral("DANFE SIMPLIFICADO")));
    EXPECT_TRUE(lTexto.contains(QStringLiteral("1.234,56")));
    EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(FChave)));
    EXPECT_TRUE(Barras(lPdf).contains(QStringLiteral("CODE-128:") + FChave));
    RelatorioTeste::PdfParaPng(lPdf, PastaSaida() + QStringLiteral("/danfe-simplificado"), 110, 1);
}

// The reading samples of the NF-e folder (model 55 only) pass the same checks.
TEST_F(Danfe, AmostrasDeLeituraRenderizam)
{
    const QDir lPasta(QDir::cleanPath(QStringLiteral(ZELNAR_TEST_DATA "/../../../dfe/nfe/tests/data/leitura")));
    int lLidas = 0;
    for (const QString &lArquivo : lPasta.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        // The file name starts with the access key, whose model stands at offset 20, after state,
        // year and month and CNPJ: 35 2403 11222333000181 55. Other models are skipped.
        if (lArquivo.mid(20, 2) != QLatin1String("55"))
            continue;
        QFile f(lPasta.filePath(lArquivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        TNFe N;
        Ler(N, f.readAll());
        const QString lPdf = FPasta.filePath(lArquivo + QStringLiteral(".pdf"));
        TDanfeNFe::GravarPDF(*TDanfeNFe::Gerar(N, tiRetrato), lPdf);
        // The expected key comes from the file name and not from the parsed invoice, so a misread
        // key cannot confirm itself.
        const QString lChave = lArquivo.left(44);
        const QString lTexto = Texto(lPdf);
        EXPECT_TRUE(lTexto.contains(TDanfeNFe::ChaveFormatada(lChave))) << lArquivo.toStdString();
        EXPECT_TRUE(lTexto.contains(N.Dest.xNome)) << lArquivo.toStdString();
        // Only the first 30 characters of a description are compared, so one that wraps further on
        // still passes.
        for (int i = 0; i < N.Det.Count(); ++i)
            EXPECT_TRUE(lTexto.contains(N.Det[i].Prod.xProd.left(30))) << lArquivo.toStdString();
        // The expected total goes through the DANFE's own formatter, so this checks the amount;
        // the format itself is checked in ChaveEmGruposEValores.
        EXPECT_TRUE(lTexto.contains(TDanfeNFe::Valor(N.Total.ICMSTot.vNF.ToDouble()))) << lArquivo.toStdString();
        EXPECT_TRUE(Barras(lPdf).contains(QStringLiteral("CODE-128:") + lChave)) << lArquivo.toStdString();
        ++lLidas;
    }
    // A missing or empty folder would let the loop pass without checking anything, so the count is
    // fixed. Adding or removing a model 55 sample means changing it.
    EXPECT_EQ(lLidas, 3);
}

TEST(DanfeFormatos, ChaveEmGruposEValores)
{
    // 44 digits make eleven groups of four, with no space at the end.
    EXPECT_EQ(TDanfeNFe::ChaveFormatada(QStringLiteral("35240311222333000181550010000010011123456780")),
              QStringLiteral("3524 0311 2223 3300 0181 5500 1000 0010 0111 2345 6780"));
    EXPECT_EQ(TDanfeNFe::Valor(1234.56), QStringLiteral("1.234,56"));
    EXPECT_EQ(TDanfeNFe::Valor(0), QStringLiteral("0,00"));
    // Covers what 1234.56 does not: a second thousands separator and a single decimal filled up to
    // two.
    EXPECT_EQ(TDanfeNFe::Valor(1234567.5), QStringLiteral("1.234.567,50"));
}

}  // namespace

namespace {

// The viewer may run a prepared DANFE again (print after preview): each run starts on a
// first sheet with its receipt stub.
TEST_F(Danfe, SegundaExecucaoComecaDeNovoNaPrimeiraFolha)
{
    // Called only to fill FNFe with a three-sheet invoice; the PDF it writes is not used.
    Renderizar(100, {});
    TDanfeRelatorio r(FNFe, tiRetrato);
    // The same report object runs twice, so anything it remembers about the current sheet must be
    // reset at the start of each run. If it were not, the second run would lack the stub on its
    // first page.
    for (int lVez = 0; lVez < 2; ++lVez) {
        const auto lDoc = r.Gerar();
        // Stops here on another count, because pages 1 and 2 are read by index below.
        ASSERT_EQ(lDoc->QuantidadePaginas(), 3) << lVez;
        EXPECT_TRUE(lDoc->TextoDaPagina(0).contains(QStringLiteral("RECEBEMOS DE"))) << lVez;
        EXPECT_FALSE(lDoc->TextoDaPagina(1).contains(QStringLiteral("RECEBEMOS DE"))) << lVez;
        EXPECT_FALSE(lDoc->TextoDaPagina(2).contains(QStringLiteral("INFORMAÇÕES COMPLEMENTARES"))) << lVez;
        EXPECT_TRUE(lDoc->TextoDaPagina(0).contains(QStringLiteral("INFORMAÇÕES COMPLEMENTARES"))) << lVez;
    }
}

}  // namespace
