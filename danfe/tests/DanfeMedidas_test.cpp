// The DANFE against the taxpayer manual's measures, read back from the PDF through poppler and
// from the pages the engine laid out: captions of at least 6 pt, number, series and sheet of at
// least 10 pt bold, descriptions wrapped whole in their cell, a quantity of four places, the CSOSN
// of a Simples Nacional issuer, the interstate (DIFAL) amounts, the test environment's mark off
// the captions, and the product table closed where its rows end on every sheet.
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "DanfeTeste.h"
#include "reports/TRelDocumento.h"

namespace {

using namespace DanfeTeste;

const QString kDescricaoLonga = QStringLiteral(
    "PARAFUSO SEXTAVADO ACO INOX 304 M8 X 40 MM ROSCA PARCIAL COM PORCA E ARRUELA LISA EMBALAGEM COM CEM UNIDADES "
    "CAIXA");

struct CasoFolha {
    const char *nome;
    TDOZuTipoImpressao tipo;
    double larguraCelulaImposto;  // mm: the tax block's eight cells a row
};

const CasoFolha kFolhas[] = {{"retrato", tiRetrato, 200.0 / 8}, {"paisagem", tiPaisagem, 287.0 / 8}};

double Pontos(double AMilimetros) { return AMilimetros * 72 / 25.4; }

class DanfeMedidas : public testing::TestWithParam<CasoFolha> {
protected:
    std::shared_ptr<TRelDocumento> Gerar(int AItens, const std::function<void(TNFe &)> &AAjustar)
    {
        TNFe N;
        Ler(N, NFeAssinadaTeste::Amostra(AItens, AAjustar));
        auto d = TDanfeNFe::Gerar(N, GetParam().tipo);
        FPdf = FPasta.filePath(QStringLiteral("danfe.pdf"));
        TDanfeNFe::GravarPDF(*d, FPdf);
        return d;
    }
    QTemporaryDir FPasta;
    QString FPdf;
};

TEST_P(DanfeMedidas, CamposDoManual)
{
    const auto d = Gerar(3, [](TNFe &N) {
        N.Ide.tpAmb = taHomologacao;
        N.Emit.CRT = crtSimplesNacional;
        N.Det[0].Prod.xProd = kDescricaoLonga;
        N.Det[0].Prod.qCom = Currency(1234.5678);
        N.Total.ICMSTot.vICMSUFDest = Currency(123.45);
        N.Total.ICMSTot.vICMSUFRemet = Currency(67.89);
        N.Total.ICMSTot.vFCPUFDest = Currency(10.11);
    });

    RelatorioTeste::PdfParaPng(FPdf, PastaSaida() + QStringLiteral("/danfe-medidas-") + QString::fromLatin1(GetParam().nome),
                               110, 1);

    // Nothing the engine laid out is cut by its box: captions, quantities, the CSOSN heading.
    QStringList lCortados;
    for (int p = 0; p < d->QuantidadePaginas(); ++p)
        for (const TRelComando &c : d->Pagina(p)->Comandos)
            if (c.Tipo == TRelComando::Texto && c.Recortar)
                lCortados << c.Conteudo;
    EXPECT_EQ(lCortados.join(QStringLiteral(" | ")).toStdString(), "");

    const std::vector<TTextoPdf> t = TextosPdf(FPdf, 1);
    ASSERT_GT(t.size(), 50u);
    const auto Achar = [&t](const QString &ATexto) {
        std::vector<const TTextoPdf *> r;
        for (const TTextoPdf &x : t)
            if (x.Texto.trimmed() == ATexto)
                r.push_back(&x);
        return r;
    };

    // Captions at 6 pt or more: no text of the sheet is smaller.
    for (const TTextoPdf &x : t)
        EXPECT_GE(x.Tamanho, 6) << x.Texto.toStdString();
    // Number, series and sheet at 10 pt bold, in the receipt stub and in the DANFE's box.
    for (const auto &[lTexto, lVezes] : {std::pair{QStringLiteral("Nº 000.001.001"), size_t(2)},
                                          std::pair{QStringLiteral("SÉRIE 001"), size_t(2)},
                                          std::pair{QStringLiteral("FOLHA 1/1"), size_t(1)}}) {
        const auto lAchados = Achar(lTexto);
        EXPECT_EQ(lAchados.size(), lVezes) << lTexto.toStdString();
        for (const TTextoPdf *x : lAchados) {
            EXPECT_GE(x->Tamanho, 10) << lTexto.toStdString();
            EXPECT_TRUE(x->Negrito) << lTexto.toStdString();
        }
    }

    // The long description whole, line under line in its cell, and the next item below it.
    const TTextoPdf *lInicio = nullptr;
    for (const TTextoPdf &x : t)
        if (x.Texto.startsWith(kDescricaoLonga.left(20)))
            lInicio = &x;
    ASSERT_TRUE(lInicio);
    std::vector<const TTextoPdf *> lLinhas;
    for (const TTextoPdf &x : t)
        if (std::abs(x.Caixa.left() - lInicio->Caixa.left()) < 1 && x.Caixa.top() >= lInicio->Caixa.top() &&
            x.Caixa.top() < lInicio->Caixa.top() + 40)
            lLinhas.push_back(&x);
    std::sort(lLinhas.begin(), lLinhas.end(), [](auto *a, auto *b) { return a->Caixa.top() < b->Caixa.top(); });
    QStringList lDescricao;
    for (const TTextoPdf *x : lLinhas)
        if (lDescricao.join(u' ').size() < kDescricaoLonga.size())
            lDescricao << x->Texto.trimmed();
    EXPECT_GT(lDescricao.size(), 1) << "wrapped";
    EXPECT_EQ(lDescricao.join(u' '), kDescricaoLonga);
    const auto lSegundo = Achar(QStringLiteral("P2"));
    ASSERT_EQ(lSegundo.size(), 1u);
    EXPECT_GT(lSegundo[0]->Caixa.top(), lLinhas[size_t(lDescricao.size() - 1)]->Caixa.bottom() - 1);

    // Four places in the quantity, whole.
    EXPECT_EQ(Achar(QStringLiteral("1.234,5678")).size(), 1u);

    // The issuer is on Simples Nacional: the item column reads O/CSOSN.
    const QString lTexto = RelatorioTeste::PdfParaTexto(FPdf);
    EXPECT_TRUE(lTexto.contains(QStringLiteral("O/CSOSN")));
    EXPECT_FALSE(lTexto.contains(QStringLiteral("O/CST")));

    // The DIFAL amounts, each under its caption in the tax block.
    for (const auto &[lRotulo, lValor] : {std::pair{QStringLiteral("V. ICMS UF DEST."), QStringLiteral("123,45")},
                                           std::pair{QStringLiteral("V. ICMS UF REMET."), QStringLiteral("67,89")},
                                           std::pair{QStringLiteral("V. FCP UF DEST."), QStringLiteral("10,11")}}) {
        const auto r = Achar(lRotulo);
        const auto v = Achar(lValor);
        ASSERT_EQ(r.size(), 1u) << lRotulo.toStdString();
        ASSERT_EQ(v.size(), 1u) << lValor.toStdString();
        EXPECT_GT(v[0]->Caixa.top(), r[0]->Caixa.top()) << lRotulo.toStdString();
        EXPECT_LT(v[0]->Caixa.top(), r[0]->Caixa.top() + 15) << lRotulo.toStdString();
        EXPECT_GT(v[0]->Caixa.left(), r[0]->Caixa.left()) << lRotulo.toStdString();
        EXPECT_LT(v[0]->Caixa.right(), r[0]->Caixa.left() + Pontos(GetParam().larguraCelulaImposto)) << lRotulo.toStdString();
    }

    // The test environment's mark covers no caption or data: it touches no other text, and it is
    // drawn before the footer's captions, so what is written there would stand over it.
    const TTextoPdf *lMarca = nullptr;
    for (const TTextoPdf &x : t)
        if (x.Texto.trimmed() == QLatin1String("SEM VALOR FISCAL") && x.Tamanho >= 12)
            lMarca = &x;
    ASSERT_TRUE(lMarca);
    for (const TTextoPdf &x : t)
        if (&x != lMarca)
            EXPECT_FALSE(x.Caixa.intersects(lMarca->Caixa)) << x.Texto.toStdString();
    qsizetype lOrdemMarca = -1, lOrdemFisco = -1;
    const auto &lComandos = d->Pagina(0)->Comandos;
    for (size_t i = 0; i < lComandos.size(); ++i) {
        if (lComandos[i].Conteudo == QLatin1String("SEM VALOR FISCAL"))
            lOrdemMarca = qsizetype(i);
        if (lComandos[i].Conteudo == QLatin1String("RESERVADO AO FISCO"))
            lOrdemFisco = qsizetype(i);
    }
    EXPECT_GE(lOrdemMarca, 0);
    EXPECT_LT(lOrdemMarca, lOrdemFisco);
}

// Every sheet closes its product table right under its last row: the rule of the full sheets and
// of the last one, never a rule left alone at the foot of a sheet whose items ended higher.
TEST_P(DanfeMedidas, TabelaDeProdutosFechadaOndeTerminaEmCadaFolha)
{
    const auto d = Gerar(100, {});
    ASSERT_GE(d->QuantidadePaginas(), 3);
    static const QRegularExpression kCodigo(QStringLiteral("^P\\d+$"));
    for (int p = 0; p < d->QuantidadePaginas(); ++p) {
        SCOPED_TRACE(p + 1);
        const auto &c = d->Pagina(p)->Comandos;
        double lUltimaLinha = 0;
        double lLargura = 0;
        for (const TRelComando &k : c) {
            if (k.Tipo == TRelComando::Texto && kCodigo.match(k.Conteudo).hasMatch())
                lUltimaLinha = std::max(lUltimaLinha, k.Ret.bottom());
            lLargura = std::max(lLargura, k.Ret.right());
        }
        ASSERT_GT(lUltimaLinha, 0);
        QList<double> lRegras;
        for (const TRelComando &k : c)
            if (k.Tipo == TRelComando::Linha && std::abs(k.Ret.top() - k.Ret.bottom()) < 0.01 &&
                std::abs(k.Ret.width()) > 0.9 * (lLargura - 10) && k.Ret.top() > lUltimaLinha)
                lRegras << k.Ret.top();
        std::sort(lRegras.begin(), lRegras.end());
        ASSERT_FALSE(lRegras.isEmpty());
        EXPECT_LT(lRegras.first() - lUltimaLinha, 1.0) << "the rule closes the table under its last row";
        // Below it only the first sheet's footer, which holds no rule of its own.
        EXPECT_EQ(lRegras.size(), 1) << lRegras.last();
    }
}

INSTANTIATE_TEST_SUITE_P(Folhas, DanfeMedidas, testing::ValuesIn(kFolhas),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoRegime {
    const char *nome;
    TdznCRT crt;
    const char *coluna;
};

const CasoRegime kRegimes[] = {
    {"simples_nacional", crtSimplesNacional, "O/CSOSN"},
    {"mei", crtMEI, "O/CSOSN"},
    {"simples_excesso_de_receita", crtSimplesExcessoReceita, "O/CST"},
    {"regime_normal", crtRegimeNormal, "O/CST"},
};

class DanfeRegime : public testing::TestWithParam<CasoRegime> {};

TEST_P(DanfeRegime, ColunaDoCodigoDeTributacao)
{
    TNFe N;
    Ler(N, NFeAssinadaTeste::Amostra(2, [](TNFe &A) { A.Emit.CRT = GetParam().crt; }));
    for (const TDOZuTipoImpressao lTipo : {tiRetrato, tiPaisagem}) {
        const QString lTexto = TDanfeNFe::Gerar(N, lTipo)->TextoDaPagina(0);
        const QString lOutra = QLatin1String(GetParam().coluna) == QLatin1String("O/CST") ? QStringLiteral("O/CSOSN")
                                                                                           : QStringLiteral("O/CST");
        EXPECT_TRUE(lTexto.contains(QLatin1String(GetParam().coluna))) << lTexto.left(1500).toStdString();
        EXPECT_FALSE(lTexto.contains(lOutra));
    }
}

INSTANTIATE_TEST_SUITE_P(Regimes, DanfeRegime, testing::ValuesIn(kRegimes),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
