#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "DateUtils.h"
#include "TComponent.h"
#include "TPZ_Sistema.h"
#include "login/uT_PesquisaIni.h"
#include "relatorio/uTRel_Visualisador.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumInterface.h"
#include "enums/TExportarRel.h"

using V = TRel_Visualisador;

TEST(SetTitulo, TiraORelatorioDoComecoEPoeORelatorioDoViewer)
{
    struct {
        const char *Titulo, *Esperado;
    } const kCasos[] = {
        {"Relatório de Vendas", "Relatório: Vendas"},
        {"Relatorio - Vendas", "Relatório: Vendas"},
        {"Relatório: Vendas", "Relatório: Vendas"},
        {"RELATORIO DO ESTOQUE", "Relatório: ESTOQUE"},
        {"Pedidos de Vendas", "Relatório: Pedidos de Vendas"},
        {"Relatórios de Vendas", "Relatório: Relatórios de Vendas"},
        // The match is made on the title as given: leading blanks leave it whole.
        {"  Relatório de Vendas", "Relatório: Relatório de Vendas"},
    };
    for (const auto &c : kCasos)
        EXPECT_EQ(V::SetTitulo(QString::fromUtf8(c.Titulo)), QString::fromUtf8(c.Esperado)) << c.Titulo;
}

TEST(CaptionNumerada, MenorNumeroLivreEDepoisDeCemUmaMarcaAleatoria)
{
    const QString v = QStringLiteral("Relatório: Vendas");
    EXPECT_EQ(V::CaptionNumerada(v, {}), v + QStringLiteral(" #1"));
    EXPECT_EQ(V::CaptionNumerada(v, {v + QStringLiteral(" #1")}), v + QStringLiteral(" #2"));
    // #1 closed, #2 still open: the next takes #1 again.
    EXPECT_EQ(V::CaptionNumerada(v, {v + QStringLiteral(" #2"), QStringLiteral("Outra #1")}), v + QStringLiteral(" #1"));
    QStringList lCem;
    for (int n = 1; n <= 100; ++n)
        lCem << v + QStringLiteral(" #%1").arg(n);
    const QString c = V::CaptionNumerada(v, lCem);
    EXPECT_TRUE(c.startsWith(v + QStringLiteral("#E"))) << c.toStdString();
    EXPECT_TRUE(c.endsWith(QStringLiteral(" #101"))) << c.toStdString();
    const QChar lLetra = c.at(v.size() + 2);
    EXPECT_TRUE(lLetra >= QLatin1Char('A') && lLetra <= QLatin1Char('W'));
}

TEST(NomeArquivo, LegendaSemEspeciaisEMomentoESegundoArquivoNumerado)
{
    QTemporaryDir d;
    const TDateTime lMomento = EncodeDateTime(2026, 3, 5, 14, 7, 9, 0);
    const QString a = V::NomeArquivo(d.path(), QStringLiteral("Relatório: Vendas/Resumo"), ExpRel_Pdf, lMomento);
    EXPECT_EQ(QFileInfo(a).fileName(), QStringLiteral("Relatorio  Vendas Resumo050326140709.pdf"));
    EXPECT_EQ(QFileInfo(a).absolutePath(), QDir(d.path()).absolutePath());
    // A second file in the same second is another file, never the first one again.
    const QString b = V::NomeArquivo(d.path(), QStringLiteral("Relatório: Vendas/Resumo"), ExpRel_Pdf, lMomento);
    EXPECT_EQ(QFileInfo(b).fileName(), QStringLiteral("Relatorio  Vendas Resumo050326140709 (2).pdf"));
    // A blank folder is the temporary one; Excel keeps the engine's XLSX name.
    const QString x = V::NomeArquivo(QString(), QStringLiteral("Vendas"), ExpRel_Excel, lMomento);
    EXPECT_EQ(QFileInfo(x).absolutePath(), QDir(TPZ_Sistema::GetTempDir()).absolutePath());
    EXPECT_TRUE(x.endsWith(QStringLiteral("Vendas050326140709.xlsx"))) << x.toStdString();
    QFile::remove(x);
}

TEST(ArquivoLivre, UmNomeRecebidoNuncaEUmCaminho)
{
    QTemporaryDir d;
    const QString lPasta = d.filePath(QStringLiteral("saida"));
    for (const char *n : {"../../fora.pdf", "/etc/fora.pdf", "..\\fora.pdf", "sub/fora.pdf"}) {
        const QString a = V::ArquivoLivre(lPasta, QString::fromLatin1(n));
        EXPECT_EQ(QFileInfo(a).absolutePath(), QDir(lPasta).absolutePath()) << n;
        EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QStringLiteral("fora"))) << n;
    }
    EXPECT_FALSE(QFile::exists(d.filePath(QStringLiteral("fora.pdf"))));
    // A folder without its separator is a folder still.
    EXPECT_EQ(QFileInfo(V::ArquivoLivre(lPasta, QStringLiteral("x.txt"))).fileName(), QStringLiteral("x.txt"));
}

namespace {

int gLiberados = 0;

class TModulo : public TComponent {
public:
    using TComponent::TComponent;
    ~TModulo() override { ++gLiberados; }
};

class TModuloMantido : public TModulo, public IDataModuloRelatorio {
public:
    using TModulo::TModulo;
    bool GetonCloseDestroy() override { return FDestruir; }
    void SetOnCloseDestroy(bool pValue) override { FDestruir = pValue; }
    bool FDestruir = false;
};

}  // namespace

TEST(LiberarDataModule, LiberaSalvoOModuloQuePedeParaFicar)
{
    gLiberados = 0;
    V::LiberarDataModule(new TModulo(nullptr));
    EXPECT_EQ(gLiberados, 1);
    TModuloMantido lFica(nullptr);
    V::LiberarDataModule(&lFica);
    EXPECT_EQ(gLiberados, 1);
    auto *lVai = new TModuloMantido(nullptr);
    lVai->SetOnCloseDestroy(true);
    V::LiberarDataModule(lVai);
    EXPECT_EQ(gLiberados, 2);
    V::LiberarDataModule(nullptr);
}

TEST(ImpressoraEscolhida, ADoChamadorOuADaEstacao)
{
    QTemporaryDir d;
    const QString lAntes = TOtr_Consulta::Arquivo();
    TOtr_Consulta::SetArquivo(d.filePath(QStringLiteral("PESQUISA.INI")));
    EXPECT_EQ(V::ImpressoraEscolhida(QStringLiteral("Laser")), QStringLiteral("Laser"));
    EXPECT_EQ(V::ImpressoraEscolhida(QStringLiteral("  ")), QString());
    TOtr_Consulta::SetIniStr(QStringLiteral("GERAL"), QStringLiteral("IMPRESSORA"), QStringLiteral("Expedicao"));
    EXPECT_EQ(V::ImpressoraEscolhida(QString()), QStringLiteral("Expedicao"));
    EXPECT_EQ(V::ImpressoraEscolhida(QStringLiteral("Laser")), QStringLiteral("Laser"));
    TOtr_Consulta::SetArquivo(lAntes);
}
