/*
 * Plays key presses on shown windows and compares what the dialogs report and display. Each
 * toolbar case is a row of kBarra: its steps go through Executar, callbacks set on the toolbar
 * append their names to one list, and the list is compared with the row once notices caused by
 * mere focus changes are filtered out. The removed-items tests share a fixture whose callback
 * shortens the dialog's own list, so they read the grid before and after. The fixtures hold a
 * theme guard built ahead of the dialog, so the windows are drawn in the default theme and the
 * previous one comes back afterwards.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "DBGrids.h"
#include "StdCtrls.h"
#include "TPZ_Interface.h"
#include "TabelaTemas.h"
#include "layoutcampos/forms/ifOtr_ManipulaLayoutBotoes.h"
#include "layoutcampos/forms/ifOtr_ManipulaLayoutRemovidos.h"

// The editing toolbar and the removed-items dialog driven by keys: which
// notification each key gives the layout object, and what the dialogs show.

namespace {

// One step of a script, carried out in field order: focus, then text, then key. A part left at its
// default is skipped.
struct PassoDialogo {
    const char *foco = nullptr;  // the control focused first (null: the one focused)
    const char *texto = nullptr;
    Qt::Key tecla = Qt::Key_unknown;
};

// Plays the script on the dialog. The widget pControle returns is used directly, so each foco must
// be a name that the dialog knows.
void Executar(TForm *pDialogo, const std::vector<PassoDialogo> &pRoteiro, const std::function<QWidget *(const QString &)> &pControle)
{
    QApplication::setActiveWindow(pDialogo);
    for (const PassoDialogo &p : pRoteiro) {
        if (p.foco)
            pControle(QLatin1String(p.foco))->setFocus();
        // With nothing focused the keys go to the dialog itself, so a step without foco still has
        // a target.
        QWidget *f = QApplication::focusWidget() ? QApplication::focusWidget() : pDialogo;
        if (p.texto)
            QTest::keyClicks(f, QLatin1String(p.texto));
        // The focus is read again here because the typed text may have moved it.
        if (p.tecla != Qt::Key_unknown)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : pDialogo, p.tecla);
        // Posted events run now, so the next step finds the focus where this one left it.
        QApplication::processEvents();
    }
}

// A null ordem skips the check of the tab-order box, but ajuda and habilitado are compared in
// every case: their defaults require the help hidden and the box unchecked.
struct CasoBarra {
    const char *nome;
    std::vector<PassoDialogo> roteiro;
    QStringList avisos;     // notifications given, in order
    bool ajuda = false;     // the initial-value help is shown
    const char *ordem = nullptr;  // the tab-order box's text
    bool habilitado = false;
};

// gtest calls this to print the parameter of a failing case; without it the struct would be shown
// as raw bytes.
void PrintTo(const CasoBarra &c, std::ostream *os)
{
    *os << c.nome;
}

// The classic default theme, as a user without a theme of his own sees the dialogs.
struct ComTema {
    // Initialised before the constructor body runs, so it holds the theme in force before the
    // swap.
    TCoresSistema Antes = CoresSistemaAtual();
    ComTema() { CoresSistemaAtual() = TabelaTemas()[0]; }
    ~ComTema() { CoresSistemaAtual() = Antes; }
};

// gtest builds a new fixture for each case, so the member sets the theme before the test body
// makes the toolbar and restores it after the toolbar is gone.
class BarraEdicao : public testing::TestWithParam<CasoBarra> {
    ComTema FTema;
};

}  // namespace

TEST_P(BarraEdicao, PeloTeclado)
{
    TfOtr_ManipulaLayoutBotoes b(nullptr, true);
    QStringList lAvisos;
    // Makes a callback that records its own name. n is copied because the parameter is gone by the
    // time the callback runs; lAvisos is shared by reference so that the order between different
    // callbacks is kept.
    const auto Anotar = [&](const char *n) { return [&lAvisos, n](QObject *) { lAvisos << QLatin1String(n); }; };
    b.onRemover = Anotar("onRemover");
    b.onListaRemove = Anotar("onListaRemove");
    b.onRestaura = Anotar("onRestaura");
    b.onGravar = Anotar("onGravar");
    b.onCancelar = Anotar("onCancelar");
    b.onExitTabOrder = Anotar("onExitTabOrder");
    b.onExitValorInicial = Anotar("onExitValorInicial");
    b.onEnabled = Anotar("onEnabled");
    b.SetComponentName(QStringLiteral("Ed_Nome"));
    // The 3 is the start of the text expected in ordem_so_digitos: typing 1a2 after it drops the
    // letter and leaves 312.
    b.setTabOrder(3);
    b.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Edição - Ed_Nome"));
    Executar(&b, GetParam().roteiro, [&b](const QString &n) { return b.Controle(n); });
    // Leaving the toolbar window is not one of the steps.
    lAvisos.removeAll(QStringLiteral("onExitValorInicial"));
    // Moving the focus off the tab-order box also gives this notice, so it is dropped unless the
    // case expects it. A case that expects it keeps every occurrence, and one too many fails.
    if (!GetParam().avisos.contains(QStringLiteral("onExitTabOrder")))
        lAvisos.removeAll(QStringLiteral("onExitTabOrder"));
    EXPECT_EQ(lAvisos, GetParam().avisos);
    EXPECT_EQ(b.AjudaVisivel(), GetParam().ajuda);
    EXPECT_EQ(b.Checked(), GetParam().habilitado);
    if (GetParam().ordem)
        EXPECT_EQ(qobject_cast<QLineEdit *>(b.Controle(QStringLiteral("Ed_TabOrder")))->text(),
                  QLatin1String(GetParam().ordem));
    // The cases that end with the help open write the same image file, the last one run replacing
    // the others.
    if (GetParam().ajuda)
        EXPECT_TRUE(b.grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_TfOtr_ManipulaLayoutBotoes.png")));
}

// The help cases go in pairs: cxLabel1 opens it and cxLabel2 closes it, while F1 toggles it. The
// second F1 step names no foco, so it goes to whatever has the focus by then.
const CasoBarra kBarra[] = {
    {"esc_cancela", {{.tecla = Qt::Key_Escape}}, {"onCancelar"}},
    {"gravar", {{.foco = "RzButton3", .tecla = Qt::Key_Return}}, {"onGravar"}},
    {"remover", {{.foco = "RzButton1", .tecla = Qt::Key_Space}}, {"onRemover"}},
    {"lista_de_removidos", {{.foco = "RzButton5", .tecla = Qt::Key_Return}}, {"onListaRemove"}},
    {"restaurar_padrao", {{.foco = "RzButton4", .tecla = Qt::Key_Return}}, {"onRestaura"}},
    {"cancelar_pelo_botao", {{.foco = "Btn_Cancelar", .tecla = Qt::Key_Return}}, {"onCancelar"}},
    {"habilitado", {{.foco = "Chk_Enabled", .tecla = Qt::Key_Space}}, {"onEnabled"}, false, nullptr, true},
    {"ordem_so_digitos", {{.foco = "Ed_TabOrder", .texto = "1a2", .tecla = Qt::Key_Tab}}, {"onExitTabOrder"}, false,
     "312"},
    {"ajuda_abre", {{.foco = "cxLabel1", .tecla = Qt::Key_Space}}, {}, true},
    {"ajuda_abre_e_fecha", {{.foco = "cxLabel1", .tecla = Qt::Key_Space}, {.foco = "cxLabel2", .tecla = Qt::Key_Space}},
     {}, false},
    {"ajuda_pela_f1", {{.foco = "Ed_TabOrder", .tecla = Qt::Key_F1}}, {}, true},
    {"ajuda_f1_duas_vezes", {{.foco = "Ed_TabOrder", .tecla = Qt::Key_F1}, {.tecla = Qt::Key_F1}}, {}, false},
};
// The row's nome becomes part of the test name, so it must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, BarraEdicao, testing::ValuesIn(kBarra),
                         [](const auto &info) { return std::string(info.param.nome); });

// The second constructor argument is false here, which must hide the initial-value box and the
// enabled box but keep the tab order and the buttons.
TEST(BarraEdicao, SemValorInicialSoOrdemEBotoes)
{
    TfOtr_ManipulaLayoutBotoes b(nullptr, false);
    b.Show();
    EXPECT_TRUE(b.Controle(QStringLiteral("Ed_TabOrder"))->isVisible());
    EXPECT_FALSE(b.Controle(QStringLiteral("Ed_ValorInicial"))->isVisible());
    EXPECT_FALSE(b.Controle(QStringLiteral("Chk_Enabled"))->isVisible());
    EXPECT_TRUE(b.Controle(QStringLiteral("RzButton3"))->isVisible());
    int n = 0;
    // getTabOrder returns whether there is an order to give and hands it back through n. No order
    // was set here, so the box is still empty.
    EXPECT_FALSE(b.getTabOrder(n)) << "an empty box is no order";
}

namespace {

// Members are destroyed in reverse order, so the dialog goes before the form that owns the widgets
// in its list.
struct Removidos : testing::Test {
    ComTema FTema;
    TForm Tela{nullptr};
    TLabel *Cliente = new TLabel(&Tela);
    TLabel *Vazio = new TLabel(&Tela);
    TEdit *Codigo = new TEdit(&Tela);
    TfOtr_ManipulaLayoutRemovidos D{nullptr};
    QList<QWidget *> Exibidos;
    Removidos()
    {
        Cliente->SetName(QStringLiteral("Lbl_Cliente"));
        Cliente->SetCaption(QStringLiteral("Cliente:"));
        Vazio->SetName(QStringLiteral("Lbl_Vazio"));
        // A caption of blanks alone, for which the grid shows the control's name instead.
        Vazio->SetCaption(QStringLiteral("  "));
        Codigo->SetName(QStringLiteral("Ed_Codigo"));
        D.Exibir = [this](QWidget *w) {
            Exibidos << w;
            // As the layout object does: the field leaves the list.
            QList<QPointer<QWidget>> l = D.ListaComponentes();
            l.removeOne(w);
            D.SetListaComponentes(l);
        };
        D.SetListaComponentes({Cliente, Vazio, Codigo});
        D.Show();
        QApplication::processEvents();
    }
    // Flattens the first two columns to "a|b;" per row, so that one comparison covers the texts,
    // their order and the number of rows. An empty grid gives an empty string.
    QString Linhas()
    {
        QString s;
        const QAbstractItemModel *m = D.Grade()->model();
        for (int i = 0; i < m->rowCount(); ++i)
            s += m->index(i, 0).data().toString() + QLatin1Char('|') + m->index(i, 1).data().toString() + QLatin1Char(';');
        return s;
    }
};

}  // namespace

TEST_F(Removidos, ListaCaptionOuNomeETipo)
{
    EXPECT_EQ(D.windowTitle(), QStringLiteral("Itens Removidos - [Esc] Para Sair"));
    EXPECT_EQ(Linhas(), QStringLiteral("Cliente:|Texto;Lbl_Vazio|Texto;Ed_Codigo|Campo;"));
    EXPECT_TRUE(D.grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/tela_TfOtr_ManipulaLayoutRemovidos.png")));
}

// Down goes from the first row to the second, Vazio, and Return shows that one. The dialog stays
// open, so further fields can be brought back.
TEST_F(Removidos, EnterNaSegundaLinhaExibeEssaETiraDaLista)
{
    Executar(&D, {{.foco = "Grd_Removidos", .tecla = Qt::Key_Down}, {.tecla = Qt::Key_Return}},
             [this](const QString &n) { return D.Controle(n); });
    EXPECT_EQ(Exibidos, QList<QWidget *>{Vazio});
    EXPECT_EQ(Linhas(), QStringLiteral("Cliente:|Texto;Ed_Codigo|Campo;"));
    EXPECT_TRUE(D.isVisible());
}

// No arrow key is pressed, so the first row is still the current one and the button shows Cliente.
TEST_F(Removidos, BotaoExibirEEscFecha)
{
    Executar(&D, {{.foco = "Grd_Removidos"}, {.foco = "Btn_Exibir", .tecla = Qt::Key_Return}},
             [this](const QString &n) { return D.Controle(n); });
    EXPECT_EQ(Exibidos, QList<QWidget *>{Cliente});
    Executar(&D, {{.tecla = Qt::Key_Escape}}, [this](const QString &n) { return D.Controle(n); });
    EXPECT_FALSE(D.isVisible());
}

// With no row to act on, the button must not call Exibir; the callback is still set, so a call
// would leave an entry in Exibidos.
TEST_F(Removidos, ListaVaziaNaoTemLinhas)
{
    D.SetListaComponentes({});
    EXPECT_EQ(Linhas(), QString());
    Executar(&D, {{.foco = "Btn_Exibir", .tecla = Qt::Key_Return}}, [this](const QString &n) { return D.Controle(n); });
    EXPECT_TRUE(Exibidos.isEmpty());
}
