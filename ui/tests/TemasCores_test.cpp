/*
 * Compares stored theme colours, hex conversion, the colour dialog and the per-user colour cache
 * with fixed expected values. The theme and hex checks run from tables of cases, one test per row.
 * The dialog tests drive a real modal window from a timer and collect its warnings through a
 * replaced handler. The cache tests write rows to a temporary database and read them back through
 * a short read-only transaction. The cache loads a user's rows on the first read, so rows have to
 * be written before it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "BaseTemporaria.h"
#include "Exception.h"
#include "TPortaMensagem.h"
#include "TabelaTemas.h"
#include "ui/layout/themes/uTFormCorPadrao.h"
#include "ui/layout/themes/uTOtr_Cores.h"
#include "ui/layout/themes/uT_CacheCorPadrao.h"
#include "enums/TSysTheme.h"

// The built-in themes, the colour value class and picker, and the cache of the
// operators' own colours.

namespace {

// One expected theme; indice is its position in TabelaTemas(), so the order of that table is under
// test too.
struct CasoTema {
    int indice;
    const char *descricao;
    TSysTheme tipo;
    // Título, fundo, botões principal/secundário/outros/padrão, fonte, fonte do
    // título, fonte secundária, notificação, destaque: as stored (0x00BBGGRR).
    quint32 cores[11];
};
// The value 0xFF00000F has its high byte set, so it is not a plain 0x00BBGGRR colour; it must come
// through the table unchanged.
const CasoTema kTemas[] = {
    {0, "Clássico Zelnar", TSysTheme_Padrao,
     {0xDF9C74, 0xFADECE, 0xFFE7D2, 0xBBD1FF, 0xB9B9FF, 0xFF00000F, 0x000000, 0xFFFFFF, 0x000000, 0x795324, 0x8C4300}},
    {12, "Clássico Farmacia", TSysTheme_Padrao,
     {0xAA8045, 0xDBC5A6, 0xCFB189, 0xD2E9FF, 0xCCCCFF, 0xFF00000F, 0x000000, 0xFFFFFF, 0xECE6D5, 0x2F0000, 0x97713E}},
    {13, "Ocean Blue", TSysTheme_Dashboard2,
     {0x9D692E, 0xFDF9F4, 0xE0BF96, 0xF5EADD, 0x9D692E, 0xF5EADD, 0x363636, 0x9D693E, 0xFFFFFF, 0x9D692E, 0x149BF0}},
    {17, "Sherbet Racer", TSysTheme_Dashboard2,
     {0xC7C5F8, 0xEFEEFF, 0xB5D1FB, 0xC8F7FD, 0xC3E9DB, 0xFF00000F, 0x363636, 0x76934C, 0xFFFFFF, 0x6D9FE8, 0x8079D8}},
    {25, "Volcano", TSysTheme_Dashboard2,
     {0x0471EC, 0xEBF2FC, 0x0B73FF, 0x438FFF, 0x0471EC, 0x73AFFF, 0x363636, 0x0471EC, 0xFFFFFF, 0x0471EC, 0xFFFFFF}},
};

class Temas : public testing::TestWithParam<CasoTema> {};

TEST_P(Temas, CoresGuardadasDoTema)
{
    const CasoTema &c = GetParam();
    const TCoresSistema &t = TabelaTemas()[size_t(c.indice)];
    EXPECT_EQ(t.Descricao, QString::fromUtf8(c.descricao));
    EXPECT_EQ(t.Tipo, c.tipo);
    EXPECT_EQ(t.FontName, QStringLiteral("Tahoma"));
    // The order here must follow the order of CasoTema::cores, because the two arrays are compared
    // by position.
    const qint32 lCores[11] = {t.CorTitulo, t.CorFundo, t.CorBotaoPrincipal, t.CorBotaoSecundario, t.CorBotaoOutros,
                               t.CorBotaoPadrao, t.CorFont, t.CorFontTitulo, t.CorFontSecundaria, t.CorNotificacao,
                               t.CorDestaque};
    // The cast to quint32 compares bit patterns: 0xFF00000F is negative as a qint32 and would not
    // read like the value in the table.
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(quint32(lCores[i]), c.cores[i]) << "cor " << i;
}

// The index makes the test name, for example tema_13, so two rows with the same indice would
// clash.
INSTANTIATE_TEST_SUITE_P(TabelaTemas, Temas, testing::ValuesIn(kTemas),
                         [](const auto &info) { return "tema_" + std::to_string(info.param.indice); });

TEST(TabelaTemas, TrezeClassicosETrezeDashboard)
{
    // Index 12 is the last TSysTheme_Padrao entry and 13 the first TSysTheme_Dashboard2 one.
    for (int i = 0; i < QuantidadeTemas; ++i)
        EXPECT_EQ(TabelaTemas()[size_t(i)].Tipo, i < 13 ? TSysTheme_Padrao : TSysTheme_Dashboard2) << i;
}

// cor is what Cor() must return after the text is set; a refused text expects -1.
struct CasoHexa {
    const char *nome, *texto;
    bool valido;
    TColor cor;
};
// Text is in RRGGBB order and the value in BBGGRR: "#1A2B3C" has red 1A, green 2B and blue 3C,
// which gives 0x003C2B1A. The '#' is optional but may only lead, letter case is free, and blanks
// around the text are ignored.
const CasoHexa kHexas[] = {
    {"com_cerquilha", "#1A2B3C", true, 0x003C2B1A},
    {"sem_cerquilha_minusculas", "1a2b3c", true, 0x003C2B1A},
    {"tres_digitos", "fff", false, -1},
    {"digito_invalido", "#12345G", false, -1},
    {"cerquilha_no_meio", "12#456", false, -1},
    {"vazio", "", false, -1},
    {"brancos_em_volta", "  #00FF00 ", true, 0x0000FF00},
};

class HexaCor : public testing::TestWithParam<CasoHexa> {};

// What passes the check is converted; what fails is no colour, never a -1 stored as valid.
TEST_P(HexaCor, ValidaComAMesmaRegraQueConverte)
{
    const CasoHexa &c = GetParam();
    EXPECT_EQ(TManipulaCor::Validate(QString::fromLatin1(c.texto)), c.valido);
    TManipulaCor m;
    m.SetHexaCor(QString::fromLatin1(c.texto));
    EXPECT_EQ(m.Cor(), c.cor);
    EXPECT_EQ(m.HexaCor().isEmpty(), !c.valido);
    if (c.valido)
        EXPECT_GE(m.Cor(), 0);
}

INSTANTIATE_TEST_SUITE_P(TManipulaCor, HexaCor, testing::ValuesIn(kHexas),
                         [](const auto &info) { return std::string(info.param.nome); });

// A value with the high byte set is turned into -1 and has no hex text. The same object then takes
// a plain colour, so the refusal does not stick.
TEST(TManipulaCor, CorDeSistemaNaoECor)
{
    TManipulaCor m;
    m.SetCor(TColor(0xFF00000F));
    EXPECT_EQ(m.Cor(), -1);
    EXPECT_TRUE(m.HexaCor().isEmpty());
    m.SetCor(0x003C2B1A);
    EXPECT_EQ(m.HexaCor(), QStringLiteral("#1A2B3C"));
}

// Repaint acts by object name: an edit not called BtnEd_Cor leaves both the edit and the sample
// untouched. For the right one, 0x00FF0000 has FF in the blue byte, so the text becomes "#0000FF",
// while the sample's BrushColor property keeps the raw value.
TEST(TManipulaCor, RepintaSoAEdicaoDaCor)
{
    QLineEdit lOutra, lCor;
    lCor.setObjectName(QStringLiteral("BtnEd_Cor"));
    QWidget lAmostra;
    TManipulaCor m;
    m.Repaint(&lOutra, &lAmostra, 0x00FF0000);
    EXPECT_TRUE(lOutra.text().isEmpty());
    EXPECT_FALSE(lAmostra.property("BrushColor").isValid());
    m.Repaint(&lCor, &lAmostra, 0x00FF0000);
    EXPECT_EQ(lCor.text(), QStringLiteral("#0000FF"));
    EXPECT_EQ(lAmostra.property("BrushColor").toInt(), 0x00FF0000);
}

class SeletorCor : public testing::Test {
protected:
    void SetUp() override
    {
        // Collects warnings in FAvisos instead of showing them, so that no message box waits for
        // an answer.
        TPortaMensagem::SetAvisar([this](const QString &t) { FAvisos << t; });
    }
    // The handler captures this fixture, so it must be removed before the fixture is destroyed.
    void TearDown() override { TPortaMensagem::SetAvisar({}); }
    // Types pTexto and presses Enter; then Esc if the dialog is still open.
    TColor Escolher(TColor pInicial, const QString &pTexto)
    {
        // Has to be scheduled before the dialog opens, because SelecionarCorPadrao returns only
        // once it closes; the timer fires inside the dialog's own event loop. The text is captured
        // by value.
        QTimer::singleShot(0, [pTexto] {
            auto *f = qobject_cast<TFormCorPadrao *>(QApplication::activeModalWidget());
            if (!f)
                return;
            // Selecting everything makes the typed text replace the initial colour instead of
            // adding to it.
            f->Edt_CorHex()->selectAll();
            QTest::keyClicks(f->Edt_CorHex(), pTexto);
            QTest::keyClick(f->Edt_CorHex(), Qt::Key_Return);
            // Still visible after Enter means the text was refused. Esc then closes the dialog,
            // without which the call under test would never return.
            if (f->isVisible()) {
                FAberto = true;
                QTest::keyClick(f, Qt::Key_Escape);
            }
        });
        return SelecionarCorPadrao(pInicial);
    }
    QStringList FAvisos;
    // Static because the timer's lambda does not capture the fixture. It therefore keeps its value
    // between calls and tests and has to be reset before it is checked.
    static inline bool FAberto = false;
};

TEST_F(SeletorCor, AceitaSeisDigitosERecusaTres)
{
    EXPECT_EQ(Escolher(0x00FFFFFF, QStringLiteral("1a2b3c")), 0x003C2B1A);
    EXPECT_TRUE(FAvisos.isEmpty());
    FAberto = false;
    // "fff" becomes "#FFF" and is refused; Esc then gives the colour back.
    EXPECT_EQ(Escolher(0x00123456, QStringLiteral("fff")), 0x00123456);
    EXPECT_TRUE(FAberto);
    EXPECT_EQ(FAvisos, QStringList{TFormCorPadrao::Mensagem()});
}

class CacheCores : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // The cache is reached through free functions, not through the fixture, so it is
        // initialised again for each test.
        InicializarCacheCorPadrao();
    }
    void Guardar(int pUsuario, const char *pUuid, const char *pValor, const char *pParametro = "[XSHP]FORM")
    {
        // The values go into the SQL text as they are, so they must not contain a quote. The user
        // fills %1 first; the three-argument arg() then fills %2 to %4 in one pass, in the order
        // parameter, UUID, value.
        Executar(QStringLiteral("insert into SYS_ATUALIZACAO (ID, FK_SYS_USUARIO, PARAMETRO, UUID, VALOR) values "
                                "(gen_id(GEN_SYS_ATUALIZACAO, 1), %1, '%2', '%3', '%4')")
                     .arg(pUsuario)
                     .arg(QLatin1String(pParametro), QLatin1String(pUuid), QLatin1String(pValor)));
    }
    TColor Obter(int pUsuario, const char *pChave, bool *pAchou = nullptr)
    {
        TAbsTransactionReadOnly t(FBase.get());
        // No test stores -7, so getting it back would mean that ObterCorPadrao left the output
        // untouched.
        TColor c = -7;
        const bool lAchou = ObterCorPadrao(pUsuario, QLatin1String(pChave), &t, c);
        if (pAchou)
            *pAchou = lAchou;
        return c;
    }
};

TEST_F(CacheCores, CarregaUmaVezEOUltimoLidoVence)
{
    // Two rows share key A, and the one written last must win. "abc" is not a number and C belongs
    // to another parameter, so neither may be found.
    Guardar(501, "A", "255");
    Guardar(501, "A", "65280");
    Guardar(501, "B", "abc");
    Guardar(501, "C", "7", "OUTRO");
    bool lAchou = false;
    // This first read loads user 501; the blanks around the key must not matter.
    EXPECT_EQ(Obter(501, " A ", &lAchou), 65280);
    EXPECT_TRUE(lAchou);
    Obter(501, "B", &lAchou);
    EXPECT_FALSE(lAchou);
    Obter(501, "C", &lAchou);
    EXPECT_FALSE(lAchou);
    // Loaded once: a row written later is not read again; a change made in memory is.
    Guardar(501, "D", "9");
    Obter(501, "D", &lAchou);
    EXPECT_FALSE(lAchou);
    // The table already holds 9 for D, but the loaded cache sees it only after this call.
    DefinirCorPadrao(501, QStringLiteral("D"), 9);
    EXPECT_EQ(Obter(501, "D"), 9);
}

}  // namespace
