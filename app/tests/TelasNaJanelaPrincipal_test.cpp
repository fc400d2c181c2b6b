#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "AbrirPeloMenu.h"
#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "TAreaTelas.h"
#include "TRegistroFormularios.h"
#include "ZelnarPrograma.h"
#include "principal/forms/if_Main.h"
#include "NovaPasta.h"

// The operator's road through the main window on a database made by zelnar's
// start path: screens opened from the menus, switched by tab click, Ctrl+Tab and
// Ctrl+F6, one closed, the password change opened. After every step each open
// screen fills the work area and exactly one is visible; a picture of each step
// is left in the build folder.

namespace {

// A plain screen registered beside the program's own, as a screen of another
// folder would be; the customer register opens its real screen.
class TfCad_TelaDeTeste : public TForm {
    Q_OBJECT
public:
    explicit TfCad_TelaDeTeste(TComponent *AOwner) : TForm(AOwner)
    {
        SetName(QStringLiteral("fCad_TelaDeTeste"));
        SetCaption(QStringLiteral("Tela de Teste"));
    }
};

TMenuItem *Entrada(TfMain *pJanela, const char *pNome)
{
    return dynamic_cast<TMenuItem *>(pJanela->FindComponent(QLatin1String(pNome)));
}

// What the operator sees of the screens: their geometry against the work area and which are shown.
struct TEstado {
    QStringList Abertas;    // screens with a tab
    QStringList Visiveis;   // screens shown
    QStringList ForaDaArea; // open screens whose geometry is not the work area
    QStringList Janelas;    // visible top-level windows
    QString AbaAtual;
    int TextosDoRodape = 0;  // visible copies of the status line's text
};

TEstado Estado(TfMain *pJanela)
{
    TEstado e;
    TAreaTelas *lArea = pJanela->ClientWindow();
    for (TForm *f : lArea->Telas()) {
        if (f->isVisible())
            e.Visiveis << f->Caption();
        if (f->Visible() && f->geometry() != lArea->rect())
            e.ForaDaArea << QStringLiteral("%1 em %2,%3 %4x%5 (área %6x%7)")
                                .arg(f->Caption())
                                .arg(f->x())
                                .arg(f->y())
                                .arg(f->width())
                                .arg(f->height())
                                .arg(lArea->width())
                                .arg(lArea->height());
    }
    QTabBar *lAbas = pJanela->getTbCtrl();
    for (int i = 0; i < lAbas->count(); ++i)
        e.Abertas << lAbas->tabText(i);
    e.AbaAtual = lAbas->currentIndex() >= 0 ? lAbas->tabText(lAbas->currentIndex()) : QString();
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && !w->inherits("QMenu"))
            e.Janelas << w->objectName();
    for (QLabel *l : pJanela->findChildren<QLabel *>())
        if (l->isVisible() && l->text().startsWith(QStringLiteral(".:: Usuário")))
            ++e.TextosDoRodape;
    return e;
}

// The key as the operator presses it, to whatever has the focus in the window.
void Tecla(TfMain *pJanela, Qt::Key pTecla, Qt::KeyboardModifiers pMod = Qt::NoModifier)
{
    QWidget *lFoco = pJanela->focusWidget();
    QTest::keyClick(lFoco ? lFoco : pJanela, pTecla, pMod);
    QApplication::processEvents();
}

} // namespace

TEST(TelasNaJanelaPrincipal, TresTelasPelosMenusAbasTeclasFecharEAlterarSenha)
{
    TPeloOperador lOperador;
    lOperador.GuardarErros = false;
    TRegistroFormularios::Registrar<TfCad_TelaDeTeste>();
    struct TPasso {
        QString Nome;
        TEstado Estado;
        QRect Area;
        bool Imagem = false;
    };
    QList<TPasso> lPassos;
    QString lFocoAlterarSenha, lFocoUnidadeFiscal, lFocoClientes;
    // The captions of the four screens, as they open: units, fiscal unit, customers, password.
    QStringList c;
    bool lAlterarSenhaEditando = false, lAlterarSenhaFechou = false;
    const int lSaida = lOperador.Executar({}, {1280, 800}, [&](TfMain *lMain) {
        int n = 0;
        auto lPasso = [&](const QString &pNome) {
            QApplication::processEvents();
            TPasso p{pNome, Estado(lMain), lMain->ClientWindow()->geometry()};
            p.Imagem = lMain->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_%1_%2.png")
                                              .arg(++n)
                                              .arg(pNome));
            lPassos << p;
        };
        auto lAbrir = [&](const char *pMenu, const QString &pPasso) {
            TMenuItem *m = Entrada(lMain, pMenu);
            ASSERT_NE(m, nullptr) << pMenu;
            ASSERT_TRUE(m->Enabled()) << pMenu;
            m->Action()->trigger();
            c << (lMain->TelaAtiva() ? lMain->TelaAtiva()->Caption() : QString());
            lPasso(pPasso);
        };
        lAbrir("Mn_CadUnidade", QStringLiteral("unidades"));
        lAbrir("Mn_CadUnidadeFiscal", QStringLiteral("unidade_fiscal"));
        // Opened, a screen takes the keys in its first field: the search box of its front page.
        lFocoUnidadeFiscal = lMain->focusWidget() ? lMain->focusWidget()->objectName() : QString();
        lAbrir("Mn_CadCliente", QStringLiteral("clientes"));
        // A field before the command buttons: the customers' open search box.
        lFocoClientes = lMain->focusWidget() ? lMain->focusWidget()->objectName() : QString();
        // A click on the first tab.
        QTabBar *lAbas = lMain->getTbCtrl();
        QTest::mouseClick(lAbas, Qt::LeftButton, Qt::NoModifier, lAbas->tabRect(0).center());
        lPasso(QStringLiteral("clique_na_primeira_aba"));
        // Through the window system, as a keyboard sends them: the window gets them before any control.
        QTest::keyClick(lMain->windowHandle(), Qt::Key_Tab, Qt::ControlModifier);
        lPasso(QStringLiteral("ctrl_tab"));
        QTest::keyClick(lMain->windowHandle(), Qt::Key_F6, Qt::ControlModifier);
        lPasso(QStringLiteral("ctrl_f6"));
        // And to the focused control.
        Tecla(lMain, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        lPasso(QStringLiteral("ctrl_shift_tab"));
        // The middle one closes by its tab's close button.
        const int lMeio = 1;
        lAbas->tabCloseRequested(lMeio);
        lPasso(QStringLiteral("fechar_a_do_meio"));
        lAbrir("Mn_UsuarioSenha", QStringLiteral("alterar_senha"));
        // Its keys work at once, without a click: F3 edits.
        QWidget *lFoco = lMain->focusWidget();
        TForm *lSenha = lMain->TelaAtiva();
        ASSERT_NE(lSenha, nullptr);
        lFocoAlterarSenha = lSenha->isAncestorOf(lFoco) ? QStringLiteral("na tela") : QStringLiteral("fora");
        Tecla(lMain, Qt::Key_F3);
        auto *lGravar = lSenha->findChild<QWidget *>(QStringLiteral("Btn_Gravar"));
        lAlterarSenhaEditando = lGravar && lGravar->isEnabled();
        lPasso(QStringLiteral("alterar_senha_f3"));
        lAlterarSenhaFechou = !lSenha->Visible();
        if (auto *b = lSenha->findChild<QAbstractButton *>(QStringLiteral("Btn_Cancelar")))
            b->click();
    });
    EXPECT_EQ(lSaida, 0);
    ASSERT_EQ(c.size(), 4);
    EXPECT_EQ(lFocoUnidadeFiscal, QStringLiteral("Ed_Consulta"));
    EXPECT_EQ(lFocoClientes, QStringLiteral("ED_Consulta"));
    EXPECT_EQ(c.removeDuplicates(), 0);
    const QString U = c[0], F = c[1], C = c[2], S = c[3];
    struct TEsperado {
        const char *Passo;
        QString Visivel;
        QStringList Abas;
    };
    const TEsperado kEsperado[] = {
        {"unidades", U, {U}},
        {"unidade_fiscal", F, {U, F}},
        {"clientes", C, {U, F, C}},
        {"clique_na_primeira_aba", U, {U, F, C}},
        {"ctrl_tab", F, {U, F, C}},
        {"ctrl_f6", C, {U, F, C}},
        {"ctrl_shift_tab", F, {U, F, C}},
        // The next tab's screen comes forward.
        {"fechar_a_do_meio", C, {U, C}},
        {"alterar_senha", S, {U, C, S}},
        {"alterar_senha_f3", S, {U, C, S}},
    };
    ASSERT_EQ(lPassos.size(), int(std::size(kEsperado)));
    for (int i = 0; i < int(std::size(kEsperado)); ++i) {
        const TPasso &p = lPassos.at(i);
        SCOPED_TRACE(p.Nome.toStdString());
        EXPECT_EQ(p.Nome, QLatin1String(kEsperado[i].Passo));
        // Exactly one screen shown, the one of the chosen tab, filling the work area.
        EXPECT_EQ(p.Estado.Visiveis, QStringList{kEsperado[i].Visivel});
        EXPECT_EQ(p.Estado.AbaAtual.trimmed(), kEsperado[i].Visivel.trimmed());
        QStringList lAbas;
        for (const QString &a : kEsperado[i].Abas)
            lAbas << a.trimmed();
        EXPECT_EQ(p.Estado.Abertas, lAbas);
        EXPECT_TRUE(p.Estado.ForaDaArea.isEmpty()) << p.Estado.ForaDaArea.join(QLatin1Char('\n')).toStdString();
        // No floating window: only the main window is on the screen.
        EXPECT_EQ(p.Estado.Janelas, QStringList{QStringLiteral("fMain")});
        // The status line is drawn once.
        EXPECT_EQ(p.Estado.TextosDoRodape, 1);
        // The work area lies under the bars, across the window's width.
        EXPECT_GT(p.Area.top(), 40);
        EXPECT_EQ(p.Area.width(), 1280);
        EXPECT_TRUE(p.Imagem);
    }
    EXPECT_EQ(lFocoAlterarSenha, QStringLiteral("na tela"));
    EXPECT_TRUE(lAlterarSenhaEditando);
    EXPECT_FALSE(lAlterarSenhaFechou);
}
#include "TelasNaJanelaPrincipal_test.moc"
