/*
 * Checks what interface start-up leaves behind: the theme picked from Tema.ini and the
 * executable's identity, the icon font copied into the base folder, and the step hooked into form
 * creation. The fixture points ZELNAR_BASE_DIR at a temporary folder, so a test writes its theme
 * file first, then calls Iniciar, then reads the outcome through static accessors. That outcome
 * belongs to the process, not to the fixture, so a test that needs a particular starting state has
 * to set it. The font-name and glyph mappings at the end are called directly, without start-up.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QTemporaryDir>

#include "FormAmostra.h"
#include "TCoresSistema.h"
#include "TPZ_Fontes.h"
#include "enums/TSysTheme.h"
#include "enums/TTipoModuloSistemaTipo.h"

namespace {

// Runs start-up against a private base folder and a given executable identity.
class InicializarInterface : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        FBaseAnterior = qgetenv("ZELNAR_BASE_DIR");
        qputenv("ZELNAR_BASE_DIR", FPasta.path().toUtf8());
    }
    void TearDown() override
    {
        // qgetenv returns an empty array both for an unset variable and for one set to nothing, so
        // either case ends as unset.
        if (FBaseAnterior.isEmpty())
            qunsetenv("ZELNAR_BASE_DIR");
        else
            qputenv("ZELNAR_BASE_DIR", FBaseAnterior);
    }
    void EscreverTema(const QString &pConteudo)
    {
        // Closed when the function returns, which flushes the text to disk before start-up reads
        // it.
        QFile f(FPasta.path() + QStringLiteral("/Tema.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pConteudo.toUtf8());
    }
    // The identity must be in place before INICIALIZAR, because the theme choice depends on both
    // of its parts.
    void Iniciar(const QString &pNomeInterno, const QString &pCopyright)
    {
        UsarVersao(pNomeInterno, pCopyright);
        TPZ_Interface::INICIALIZAR();
    }

    // As the first member it is built before SetUp runs and destroyed after TearDown has put the
    // environment back.
    TemaGuardado FGuarda;
    // Each test gets a new fixture object and so a new folder, removed with it: no Tema.ini or
    // font copy carries over to the next test.
    QTemporaryDir FPasta;
    QByteArray FBaseAnterior;
};

// The internal name carries the system code as decimal text.
const QString kPdv = QString::number(TPZ_Versao::CodigoSistema(TpMdlSistTipo_ZelnarPDV));  // dashboard-2 compatible

struct CasoTema {
    const char *nome;
    const char *ini;  // null: no Tema.ini
    const char *copyright;
    TSysTheme tipo;
    int numero;
    // Index into TabelaTemas() of the entry whose colours are expected; kept apart from numero,
    // which is what NumeroTema() must report.
    int entradaCores;
};

const CasoTema kTemas[] = {
    {"sem_arquivo_dashboard2_tema13", nullptr, "ZelnarGenerico", TSysTheme_Dashboard2, 13, 13},
    {"dashboard2_com_tema_classico_volta_a_13", "[TEMA]\nUTILIZA_DASHBOARD_2=S\nTIPO=5\n", "ZelnarGenerico",
     TSysTheme_Dashboard2, 13, 13},
    {"dashboard2_tema_20", "[TEMA]\nUTILIZA_DASHBOARD_2=S\nTIPO=20\n", "ZelnarGenerico", TSysTheme_Dashboard2, 20, 20},
    {"classico_com_entrada_20", "[TEMA]\nUTILIZA_DASHBOARD_2=N\nTIPO=20\n", "ZelnarGenerico", TSysTheme_Padrao, 20, 20},
    {"s_minusculo_e_classico", "[TEMA]\nUTILIZA_DASHBOARD_2=s\n", "ZelnarGenerico", TSysTheme_Padrao, 0, 0},
    {"outro_copyright_nao_le_arquivo", "[TEMA]\nUTILIZA_DASHBOARD_2=S\nTIPO=20\n", "Outra Empresa", TSysTheme_Padrao,
     13, 13},
};

class EscolhaDoTema : public InicializarInterface, public testing::WithParamInterface<CasoTema> {};

}  // namespace

TEST_P(EscolhaDoTema, TemaIniETabela)
{
    const CasoTema &c = GetParam();
    if (c.ini)
        EscreverTema(QString::fromLatin1(c.ini));
    Iniciar(kPdv, QString::fromLatin1(c.copyright));
    const TCoresSistema &lCores = CoresSistemaAtual();
    const TCoresSistema &lEntrada = TabelaTemas()[c.entradaCores];
    EXPECT_EQ(lCores.Tipo, c.tipo);
    EXPECT_EQ(TPZ_Interface::NumeroTema(), c.numero);
    EXPECT_EQ(lCores.CorTitulo, lEntrada.CorTitulo);
    EXPECT_EQ(lCores.CorFundo, lEntrada.CorFundo);
    EXPECT_EQ(lCores.FontName, lEntrada.FontName);
    EXPECT_TRUE(lCores.Flat);
    EXPECT_EQ(lCores.KeyboardSize, 100);
    // Title, background and font come from the table entry for both types, but the classic one has
    // a fixed card colour and highlight font colour. So classico_com_entrada_20 expects the title
    // of entry 20 with a card of 0xFFFFFF.
    if (c.tipo == TSysTheme_Padrao) {
        EXPECT_EQ(lCores.CorCard, 0xFFFFFF);
        EXPECT_EQ(lCores.CorFontLabelDestaque, 0);
    } else {
        EXPECT_EQ(lCores.CorCard, lEntrada.CorCard);
        EXPECT_EQ(lCores.CorFocoEdit, lEntrada.CorFocoEdit);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, EscolhaDoTema, testing::ValuesIn(kTemas),
                         [](const auto &info) { return std::string(info.param.nome); });

// The same file gives dashboard theme 20 under kPdv; here the system code alone turns it into
// classic with 13.
TEST_F(InicializarInterface, EditionNotCompatibleIsClassicWithEntry13Colours)
{
    EscreverTema(QStringLiteral("[TEMA]\nUTILIZA_DASHBOARD_2=S\nTIPO=20\n"));
    Iniciar(QString::number(TPZ_Versao::CodigoSistema(TpMdlSistTipo_Servidor14)), QStringLiteral("ZelnarGenerico"));
    EXPECT_EQ(CoresSistemaAtual().Tipo, TSysTheme_Padrao);
    EXPECT_EQ(TPZ_Interface::NumeroTema(), 13);
    EXPECT_EQ(CoresSistemaAtual().CorTitulo, TabelaTemas()[13].CorTitulo);
}

TEST_F(InicializarInterface, UnreadableVersionFallsBackToDashboard2)
{
    // An empty internal name is expected to give the largest signed 32-bit integer as system code,
    // and start-up still completes with a usable theme.
    Iniciar(QString(), QString());
    EXPECT_EQ(TPZ_Interface::ObterSistemaAtual(), 2147483647);
    EXPECT_EQ(TPZ_Interface::ObterTextoLegalAtual(), QString());
    EXPECT_EQ(CoresSistemaAtual().Tipo, TSysTheme_Dashboard2);
    EXPECT_EQ(TPZ_Interface::NumeroTema(), 13);
}

TEST_F(InicializarInterface, IconFontIsCopiedOnceAndRegistered)
{
    // Without the font on the machine there is nothing to copy, so the test is skipped rather than
    // failed.
    if (TPZ_Fontes::ArquivoFonteIcones({}).isEmpty())
        GTEST_SKIP() << "fonts-fork-awesome is not installed";
    Iniciar(kPdv, QStringLiteral("ZelnarGenerico"));
    const QString lCopia = FPasta.path() + QLatin1Char('/') + TPZ_Fontes::NomeArquivoFonteIcones();
    ASSERT_TRUE(QFile::exists(lCopia));
    EXPECT_TRUE(TPZ_Fontes::FonteIconesRegistrada());
    EXPECT_TRUE(QFontDatabase::families().contains(TPZ_Fontes::FamiliaIcones()));
    {
        // Cuts the copy down to one byte so that its size shows whether the second start-up
        // replaced it. The inner block closes the file before that start-up runs.
        QFile f(lCopia);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("x");
    }
    Iniciar(kPdv, QStringLiteral("ZelnarGenerico"));
    EXPECT_EQ(QFileInfo(lCopia).size(), 1) << "a font already in the folder is not copied again";
    EXPECT_TRUE(TPZ_Fontes::FonteIconesRegistrada()) << "start-up goes on with the installed font";
    EXPECT_EQ(TPZ_Interface::PastaFontes(), FPasta.path());
}

TEST_F(InicializarInterface, WiresTheSetUpIntoFormCreation)
{
    // An earlier start-up in the same process may have filled this slot, so it is emptied first;
    // otherwise the check below could pass on the old value. It is emptied again at the end so
    // that forms created by later tests do not run the step.
    TPZ_Interface::EtapasCreateForm().SetupInterface = nullptr;
    Iniciar(kPdv, QStringLiteral("ZelnarGenerico"));
    EXPECT_TRUE(bool(TPZ_Interface::EtapasCreateForm().SetupInterface));
    TPZ_Interface::EtapasCreateForm().SetupInterface = nullptr;
}

// ---- Fonts the screens name ----

namespace {

struct CasoFonte {
    const char *nome;
    const char *pedida;
    const char *familia;  // null: the icon family
};

// Several requested names may share one free family, and a name without a mapping comes back
// unchanged.
const CasoFonte kFontes[] = {
    {"tahoma", "Tahoma", "DejaVu Sans"},
    {"segoe_ui", "Segoe UI", "DejaVu Sans"},
    {"segoe_ui_light", "Segoe UI Light", "DejaVu Sans"},
    {"icones_solid", "Font Awesome 5 Pro Solid", nullptr},
    {"desconhecida_passa_como_esta", "Liberation Serif", "Liberation Serif"},
};

class MapaFontes : public testing::TestWithParam<CasoFonte> {};

}  // namespace

TEST_P(MapaFontes, FamiliaLivre)
{
    const CasoFonte &c = GetParam();
    EXPECT_EQ(TPZ_Fontes::Familia(QString::fromLatin1(c.pedida)),
              c.familia ? QString::fromLatin1(c.familia) : TPZ_Fontes::FamiliaIcones());
}

INSTANTIATE_TEST_SUITE_P(Casos, MapaFontes, testing::ValuesIn(kFontes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Glifos, CodePointsMapToFreeIcons)
{
    EXPECT_EQ(TPZ_Fontes::Glifo(0xF12D), char32_t(0xF12D)) << "eraser exists in both fonts";
    EXPECT_EQ(TPZ_Fontes::Glifo(0xF4B2), char32_t(0xF03A)) << "a newer icon maps to the nearest free one";
    EXPECT_EQ(TPZ_Fontes::Glifo(0xF8FF), char32_t(0xF29C)) << "an unknown one shows a question mark";
    // Registration depends on an earlier start-up in this process. Without it Qt would substitute
    // another font, and the glyph checks would be answered by that one.
    if (TPZ_Fontes::FonteIconesRegistrada()) {
        const QFont lFonte(TPZ_Fontes::FamiliaIcones());
        const QFontMetrics lMetricas(lFonte);
        EXPECT_TRUE(lMetricas.inFontUcs4(TPZ_Fontes::Glifo(0xF4B2)));
        EXPECT_TRUE(lMetricas.inFontUcs4(TPZ_Fontes::Glifo(0xF12D)));
    }
}
