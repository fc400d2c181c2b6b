// The fiscal report base: decimal places held to their ranges, the three number formats and
// the PDF folder and name rules.
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DOZuDFeReport.h"

namespace {

TEST(DFeReport, CasasDecimaisFicamNosLimites)
{
    TDOZuDFeReport r;
    // Dado is the input and the other columns are the stored results. Quantity and rate are held
    // to 0..4 and unit value to 0..10, so 12 becomes 4, 10 and 4, while -1 becomes 0 in all three.
    const struct {
        int Dado, qCom, vUnCom, Aliquota;
    } kCasos[] = {{7, 4, 7, 4}, {12, 4, 10, 4}, {-1, 0, 0, 0}, {3, 3, 3, 3}};
    for (const auto &c : kCasos) {
        r.CasasDecimais().SetqCom(c.Dado);
        r.CasasDecimais().SetvUnCom(c.Dado);
        r.CasasDecimais().SetAliquota(c.Dado);
        EXPECT_EQ(r.CasasDecimais().qCom(), c.qCom) << c.Dado;
        EXPECT_EQ(r.CasasDecimais().vUnCom(), c.vUnCom) << c.Dado;
        EXPECT_EQ(r.CasasDecimais().Aliquota(), c.Aliquota) << c.Dado;
    }
}

TEST(DFeReport, FormatosBrasileiros)
{
    TDOZuDFeReport r;
    // With false, a whole quantity drops its decimals; a fractional one shows them, with a dot for
    // thousands and a comma for decimals.
    EXPECT_EQ(r.FormatarQuantidade(5, false), QStringLiteral("5"));
    EXPECT_EQ(r.FormatarQuantidade(1234.5, false), QStringLiteral("1.234,50"));
    r.CasasDecimais().SetqCom(3);
    // With true, even a whole quantity keeps the configured three places.
    EXPECT_EQ(r.FormatarQuantidade(5, true), QStringLiteral("5,000"));
    EXPECT_EQ(r.FormatarValorUnitario(12.5), QStringLiteral("12,50"));
    r.CasasDecimais().SetAliquota(0);
    EXPECT_EQ(r.FormatarAliquota(18), QStringLiteral("18"));
    // From here the unit value follows its mask. Inside the mask the comma asks for grouping and
    // the dot marks the decimals, while the output uses Brazilian separators.
    r.CasasDecimais().Formato = tdetMascara;
    r.CasasDecimais().MaskvUnCom = QStringLiteral(",0.0000");
    EXPECT_EQ(r.FormatarValorUnitario(1234.5), QStringLiteral("1.234,5000"));
    EXPECT_EQ(TDOZuDFeReport::MascaraDeCasas(0), QStringLiteral("0"));
    EXPECT_EQ(TDOZuDFeReport::MascaraDeCasas(2), QStringLiteral(",0.00"));
}

TEST(DFeReport, PastaENomeDoPDF)
{
    QTemporaryDir lPasta;
    const QString lRaiz = lPasta.path();
    TDOZuDFeReport r;
    // A path ending in a PDF name is split: the folder keeps its final slash and the name is
    // stored apart. Later steps build on this state.
    r.SetPathPDF(lRaiz + QStringLiteral("/saida/nota.pdf"));
    EXPECT_EQ(r.PathPDF(), lRaiz + QStringLiteral("/saida/"));
    EXPECT_EQ(r.NomeDocumento(), QStringLiteral("nota.pdf"));

    r.SetPathPDF(QStringLiteral("so-o-nome.pdf"));  // a bare name keeps the folder
    EXPECT_EQ(r.PathPDF(), lRaiz + QStringLiteral("/saida/"));
    EXPECT_EQ(r.NomeDocumento(), QStringLiteral("so-o-nome.pdf"));

    r.SetNomeDocumento(QStringLiteral("danfe"));
    EXPECT_EQ(r.NomeDocumento(), QStringLiteral("danfe.pdf"));
    // An empty name is ignored, so the previous one stays.
    r.SetNomeDocumento(QString());
    EXPECT_EQ(r.NomeDocumento(), QStringLiteral("danfe.pdf"));

    // A name that carries a folder replaces both parts.
    r.SetNomeDocumento(lRaiz + QStringLiteral("/outra/carta.pdf"));
    EXPECT_EQ(r.PathPDF(), lRaiz + QStringLiteral("/outra/"));
    EXPECT_EQ(r.NomeDocumento(), QStringLiteral("carta.pdf"));

    // Without a .pdf ending, the last segment counts as a folder and gains the slash.
    r.SetPathPDF(lRaiz + QStringLiteral("/sem-barra"));
    EXPECT_EQ(r.PathPDF(), lRaiz + QStringLiteral("/sem-barra/"));
}

TEST(DFeReport, PastaNaoDefinidaEPdfNaBaseDoPrograma)
{
    QTemporaryDir lBase;
    // The variable belongs to the whole process, so its value is saved here and put back at the
    // end; the EXPECT checks do not stop the test before that.
    const QByteArray lAnterior = qgetenv("ZELNAR_BASE_DIR");
    qputenv("ZELNAR_BASE_DIR", lBase.path().toUtf8());
    TDOZuDFeReport r;
    EXPECT_EQ(r.PathPDF(), lBase.path() + QStringLiteral("/pdf/"));
    EXPECT_TRUE(QDir(lBase.path() + QStringLiteral("/pdf")).exists());
    // qgetenv gives an empty array for an unset variable, hence the unset branch.
    if (lAnterior.isEmpty())
        qunsetenv("ZELNAR_BASE_DIR");
    else
        qputenv("ZELNAR_BASE_DIR", lAnterior);
}

TEST(DFeReport, PadroesECopias)
{
    TDOZuDFeReport r;
    EXPECT_EQ(r.NumCopias(), 1);
    r.SetNumCopias(2);
    // A negative count is ignored, not clamped: 2 remains.
    r.SetNumCopias(-3);
    EXPECT_EQ(r.NumCopias(), 2);
    EXPECT_DOUBLE_EQ(r.MargemInferior, 8);
    EXPECT_DOUBLE_EQ(r.MargemSuperior, 8);
    EXPECT_DOUBLE_EQ(r.MargemEsquerda, 6);
    EXPECT_DOUBLE_EQ(r.MargemDireita, 5.1);
    EXPECT_EQ(r.NovaEscala, 96);
    EXPECT_TRUE(r.MostraPreview);
    EXPECT_FALSE(r.MostraSetup);
    EXPECT_TRUE(r.ExpandeLogoMarcaConfig().Esticar);
    EXPECT_TRUE(r.Sistema.contains(QStringLiteral("Zelnar")));
}

}  // namespace
