/*
 * Opens screens in the main window and works the options and duplicate icons found on them,
 * comparing the outcome with the window's tabs, the active screen or a recording callback. The
 * fixture registers a screen under a class name the menu knows, and each test then calls Abrir
 * before AbrirTela. Choosing an entry goes through real clicks and keys on the dropped menu.
 * Callbacks and the environment variable are shared by the process, so the tests that set them put
 * them back.
 */
#include <gtest/gtest.h>

#include <QMenu>
#include <QTest>

#include "JanelaComLinks.h"
#include "Menus.h"
#include "links/forms/uT_ControlOptionsFormLink.h"

// The options and duplicate icons of a screen of the main window run the tab
// menu's own routines for that screen.

namespace {

// The caption is the base of the tab texts: a duplicate of "Clientes" becomes "Clientes #c1".
class TfTelaOpcoes : public TForm {
    Q_OBJECT
public:
    explicit TfTelaOpcoes(TComponent *AOwner) : TForm(AOwner)
    {
        SetCaption(QStringLiteral("Clientes"));
        auto *p = new TPageControl(this, this);
        p->SetName(QStringLiteral("PgCtrl_Principal"));
    }
};
// Under a name the main menu carries, so the window opens it from its entry.
class TfCad_Cliente : public TfTelaOpcoes {
    Q_OBJECT
public:
    using TfTelaOpcoes::TfTelaOpcoes;
};

struct CasoFechar {
    const char *nome;
    const char *entrada;
    const char *restam;
};
// Each case starts with A, B and C open and B current. Closing to the right takes C and leaves
// "A,B", closing to the left takes A and leaves "B,C", and closing all still spares B.
const CasoFechar kCasosFechar[] = {
    {"todas", "Fechar todas", "B"},
    {"a_direita", "Fechar todas à direita", "A,B"},
    {"a_esquerda", "Fechar todas à esquerda", "B,C"},
};

class OpcoesLink : public JanelaComLinks {
protected:
    void SetUp() override
    {
        JanelaComLinks::SetUp();
        // Registration comes after the base set-up and before a test calls Abrir, so the window
        // can already find the class.
        TRegistroFormularios::Registrar<TfCad_Cliente>();
    }
    TOptionsFormLink *Opcoes(TForm *f) { return f->findChild<TOptionsFormLink *>(); }
    // The icon clicked, then the entry reached by the keyboard in the menu it drops.
    void Escolher(TForm *f, const QString &pEntrada)
    {
        TOptionsFormLink *l = Opcoes(f);
        // A fatal assertion here leaves this helper, not the test that called it; the caller goes
        // on to its own checks.
        ASSERT_NE(l, nullptr);
        QTest::mouseClick(l, Qt::LeftButton);
        QMenu *m = l->PopupMenu()->Menu();
        ASSERT_TRUE(m->isVisible());
        // No entry is active when the menu drops, hence the null check before the text. The limit
        // of 20 presses ends the loop when the entry is missing or cannot be reached, and the
        // assertions below then report it.
        for (int i = 0; i < 20 && (!m->activeAction() || m->activeAction()->text() != pEntrada); ++i)
            QTest::keyClick(m, Qt::Key_Down);
        ASSERT_NE(m->activeAction(), nullptr);
        ASSERT_EQ(m->activeAction()->text(), pEntrada);
        QTest::keyClick(m, Qt::Key_Return);
        // Lets work queued by the entry finish before the caller looks at tabs and screens.
        QApplication::processEvents();
    }
};

class FecharPeloLink : public OpcoesLink, public testing::WithParamInterface<CasoFechar> {};

}  // namespace

TEST_P(FecharPeloLink, FechaComoOMenuDasAbas)
{
    Abrir();
    TForm *a = nullptr, *b = nullptr, *c = nullptr;
    AbrirTela(&a, &TfCad_Cliente::staticMetaObject, QStringLiteral("A"));
    AbrirTela(&b, &TfCad_Cliente::staticMetaObject, QStringLiteral("B"));
    AbrirTela(&c, &TfCad_Cliente::staticMetaObject, QStringLiteral("C"));
    // B current: its tab clicked.
    FMain->getTbCtrl()->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(FMain->TelaAtiva(), b);
    // The entries hold accented letters, so the bytes are read as UTF-8; a Latin-1 reading would
    // not match the menu text.
    Escolher(b, QString::fromUtf8(GetParam().entrada));
    EXPECT_EQ(TextosAbas().join(QLatin1Char(',')), QLatin1String(GetParam().restam));
    EXPECT_EQ(FMain->TelaAtiva(), b);
}
INSTANTIATE_TEST_SUITE_P(Entradas, FecharPeloLink, testing::ValuesIn(kCasosFechar),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(OpcoesLink, MenuDaTelaSemMensageriaEComEditarSoComOEditor)
{
    Abrir();
    TForm *a = nullptr;
    AbrirTela(&a, &TfCad_Cliente::staticMetaObject);
    TOptionsFormLink *l = Opcoes(a);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->toolTip(), QStringLiteral("Mais Opções"));
    EXPECT_EQ(l->Tag(), -703);
    // Hidden entries are left out and separators written as "-", so one comparison covers order,
    // grouping and visibility.
    QStringList lVisiveis;
    for (QAction *x : l->PopupMenu()->Menu()->actions())
        if (x->isVisible())
            lVisiveis << (x->isSeparator() ? QStringLiteral("-") : x->text());
    EXPECT_EQ(lVisiveis, (QStringList{"Fechar todas", "Fechar todas à direita", "Fechar todas à esquerda", "-",
                                      "Editar", "-", "Salvar", "-", "Informações sobre a tela"}));
    // Without the field-layout editor "Editar" is there but greyed out.
    EXPECT_FALSE(l->Item(QStringLiteral("Editar"))->Enabled());
    // Both icons sit in the top right corner and follow the width.
    a->resize(800, 500);
    QApplication::processEvents();
    // The right edge of the icon lies 5 pixels inside the form: at a width of 800 it is 800 - 4 -
    // 20 + 19 = 795.
    EXPECT_EQ(l->x() + l->width(), a->width() - 4 - 20 + 19);
    EXPECT_LT(a->findChild<T_CloneFormLink *>()->x(), l->x());
}

TEST_F(OpcoesLink, EditarChamaOEditorDeLayoutDaTela)
{
    QList<TForm *> lEditadas;
    // Set before the screen opens; with this step filled in, "Editar" comes enabled, while the
    // menu of the previous test has it disabled.
    TPZ_Interface::EtapasSetup().EditarLayoutCampos = [&lEditadas](TForm *f) { lEditadas << f; };
    Abrir();
    TForm *a = nullptr;
    AbrirTela(&a, &TfCad_Cliente::staticMetaObject);
    ASSERT_TRUE(Opcoes(a)->Item(QStringLiteral("Editar"))->Enabled());
    Escolher(a, QStringLiteral("Editar"));
    // The lambda refers to a local list, so the step is emptied before that list goes out of
    // scope.
    TPZ_Interface::EtapasSetup().EditarLayoutCampos = nullptr;
    EXPECT_EQ(lEditadas, QList<TForm *>{a});
}

TEST_F(OpcoesLink, DuplicarAoLadoDeC1AbreC2)
{
    Abrir();
    TForm *a = nullptr, *lCopia1 = nullptr;
    AbrirTela(&a, &TfCad_Cliente::staticMetaObject);
    FControlador->DuplicarTela();
    lCopia1 = FMain->TelaAtiva();
    ASSERT_EQ(lCopia1->Caption(), QStringLiteral("Clientes #c1"));
    // The copy became the active screen. The original is brought back so that the click falls on
    // its own icon.
    a->Show();
    QApplication::processEvents();
    auto *lDuplicar = a->findChild<T_CloneFormLink *>();
    ASSERT_NE(lDuplicar, nullptr);
    EXPECT_EQ(lDuplicar->toolTip(), QStringLiteral("Duplicar Tela"));
    QTest::mouseClick(lDuplicar, Qt::LeftButton);
    QApplication::processEvents();
    // Duplicating the original again does not reuse a number: with "#c1" open the new tab is
    // "#c2".
    EXPECT_EQ(TextosAbas(), (QStringList{"Clientes", "Clientes #c1", "Clientes #c2"}));
    // The copy has its own icons.
    EXPECT_NE(FMain->TelaAtiva()->findChild<TOptionsFormLink *>(), nullptr);
}

TEST_F(OpcoesLink, InformacoesAbreAPaginaDoManualDaTela)
{
    QStringList lPaginas;
    // Records title and address joined by "|" in place of opening a browser.
    TOtr_MainControllerGenerica::SetNavegador([&lPaginas](const QString &t, const QString &u) { lPaginas << t + QLatin1Char('|') + u; });
    qputenv("ZELNAR_CHAVE_URL_MANUAL", "https://manual.example");
    Abrir();
    TForm *a = nullptr;
    AbrirTela(&a, &TfCad_Cliente::staticMetaObject);
    Escolher(a, QStringLiteral("Informações sobre a tela"));
    // Navigator and variable are put back before the assertions, so a failure below cannot carry
    // them into later tests.
    TOtr_MainControllerGenerica::SetNavegador({});
    qunsetenv("ZELNAR_CHAVE_URL_MANUAL");
    ASSERT_EQ(lPaginas.size(), 1);
    EXPECT_TRUE(lPaginas.first().startsWith(QStringLiteral("Manuais de Ajuda Suporte Online|https://manual.example")))
        << lPaginas.first().toStdString();
}

#include "uT_ControlOptionsFormLink_test.moc"
