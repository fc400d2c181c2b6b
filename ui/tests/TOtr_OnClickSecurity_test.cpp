/*
 * Exercises the guard object that takes over a control's click and double-click handlers. A test
 * assigns the handlers first and then creates the guard on the control, which owns it from then
 * on. While a handler runs, Flag is set and further clicks are dropped; it must be cleared again
 * even when the handler raises. The list of blocked forms is static and shared by the whole
 * process, so the fixture resets it around every test.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "DBCtrls.h"
#include "TDadosGerais.h"
#include "TOtr_OnClickSecurity.h"
#include "TPZ_Interface.h"
#include "TabelaTemas.h"

// The click guard: a handler that pumps messages runs once per click, a failed
// one leaves the control usable, and a blocked form freezes its guarded controls.

namespace {

// Gives each test a fresh form named fCad_Produto, the name the blocking cases refer to. Controls
// are created with the form as owner, so deleting it in TearDown disposes of them and their
// guards.
class ClickGuard : public testing::Test {
protected:
    void SetUp() override
    {
        TOtr_OnClickSecurity::INICIALIZAR();
        FForm = TComponent::Create<TForm>(nullptr);
        FForm->SetName(QStringLiteral("fCad_Produto"));
    }
    void TearDown() override
    {
        delete FForm;
        TOtr_OnClickSecurity::INICIALIZAR();
        // The handler a test installs captures its locals by reference, and those are gone by now.
        Application().OnException = nullptr;
    }
    TForm *FForm = nullptr;
};

}  // namespace

TEST_F(ClickGuard, AHandlerThatPumpsEventsRunsOncePerClick)
{
    auto *b = new TButton(FForm);
    int lExecucoes = 0;
    b->OnClick = [&](QObject *Sender) {
        EXPECT_EQ(Sender, b);
        ++lExecucoes;
        // A second tap arrives while the handler waits in a message pump.
        QTimer::singleShot(0, b, [b]() { b->click(); });
        // Keeps the handler running for 20 ms while events are delivered, so the zero-delay tap
        // arrives before the handler returns. Without the guard that tap would enter the handler
        // again.
        QEventLoop lEspera;
        QTimer::singleShot(20, &lEspera, &QEventLoop::quit);
        lEspera.exec();
    };
    // Created after OnClick is assigned, because the guard takes over the handler it finds at that
    // moment.
    new TOtr_OnClickSecurity(b);
    b->click();
    EXPECT_EQ(lExecucoes, 1);
    // The lookup depends on the exact spelling of the component name, "ClickSecurty".
    auto *g = dynamic_cast<TOtr_OnClickSecurity *>(b->FindComponent(QStringLiteral("ClickSecurty")));
    ASSERT_NE(g, nullptr);
    EXPECT_FALSE(g->Flag);
    // Once the handler has returned, the next click runs it again (and drops its own nested tap).
    b->click();
    EXPECT_EQ(lExecucoes, 2);
}

TEST_F(ClickGuard, AHandlerThatRaisesLeavesTheControlUsable)
{
    auto *b = new TButton(FForm);
    QStringList lErros;
    // The error raised in a click ends up here and does not come out of click(), so both clicks
    // can be made without a try block.
    Application().OnException = [&](const std::exception &E) { lErros << QString::fromUtf8(E.what()); };
    int lExecucoes = 0;
    b->OnClick = [&](QObject *) {
        ++lExecucoes;
        throw Exception(QStringLiteral("falhou"));
    };
    auto *g = new TOtr_OnClickSecurity(b);
    b->click();
    // A flag left set by the exception would make the second click be ignored and the count stop
    // at 1.
    EXPECT_FALSE(g->Flag);
    b->click();
    EXPECT_EQ(lExecucoes, 2);
    EXPECT_EQ(lErros, (QStringList{QStringLiteral("falhou"), QStringLiteral("falhou")}));
}

TEST_F(ClickGuard, ALabelWithOnlyADoubleClickHandlerRunsItOnce)
{
    auto *l = new TLabel(FForm);
    l->resize(80, 20);
    int lDuplos = 0;
    l->OnDblClick = [&](QObject *) { ++lDuplos; };
    auto *g = new TOtr_OnClickSecurity(l);
    // The guard's own OnClick and OnDblClick hold the handlers it took over, so an empty one means
    // there was nothing to take.
    EXPECT_FALSE(g->OnClick);
    EXPECT_TRUE(g->OnDblClick);
    QTest::mouseDClick(l, Qt::LeftButton);
    EXPECT_EQ(lDuplos, 1);
}

TEST_F(ClickGuard, ClickAndDoubleClickShareOneFlag)
{
    auto *p = new TPanel(FForm);
    int lCliques = 0, lDuplos = 0;
    // Declared ahead of the handler that captures it by reference; it is filled in before that
    // handler first runs.
    TOtr_OnClickSecurity *g = nullptr;
    p->OnClick = [&](QObject *s) {
        ++lCliques;
        g->OnDblClickSecurity(s);  // a double-click delivered while the click runs
    };
    p->OnDblClick = [&](QObject *) { ++lDuplos; };
    g = new TOtr_OnClickSecurity(p);
    // Calls the guard's replacement, which sets the flag and runs the saved handler. The nested
    // double-click finds the flag set and is dropped, leaving lDuplos at 0.
    p->OnClick(p);
    EXPECT_EQ(lCliques, 1);
    EXPECT_EQ(lDuplos, 0);
}

TEST_F(ClickGuard, APlainButtonKeepsOnlyItsClickTakenOverAndOtherClassesNothing)
{
    auto *b = new TButton(FForm);
    b->OnClick = [](QObject *) {};
    auto *g = new TOtr_OnClickSecurity(b);
    EXPECT_TRUE(g->OnClick);
    EXPECT_FALSE(g->OnDblClick);
    auto *e = new TEdit(FForm);
    auto *ge = new TOtr_OnClickSecurity(e);
    EXPECT_EQ(ge->Name(), QStringLiteral("ClickSecurty"));
    EXPECT_FALSE(ge->OnClick);
    // A handler assigned after the guard replaces it for that event.
    int n = 0;
    b->OnClick = [&](QObject *) { ++n; };
    // With the flag set the guard would drop the click, so n reaching 1 proves the new handler is
    // called directly.
    g->Flag = true;
    b->click();
    EXPECT_EQ(n, 1);
}

namespace {

struct CasoBloqueio {
    const char *nome;
    QStringList adicionar;  // names of forms added to the list
    QStringList remover;
    bool bloqueado;         // the guarded controls of fCad_Produto ignore clicks
};

// Names match regardless of case. The list does not count repeats: a form added twice is free
// after one removal, and removing a name that is absent leaves the others blocked.
const CasoBloqueio kBloqueios[] = {
    {"lista_vazia", {}, {}, false},
    {"form_na_lista", {"fCad_Produto"}, {}, true},
    {"nome_em_outra_caixa", {"FCAD_PRODUTO"}, {}, true},
    {"outro_form", {"fCad_Cliente"}, {}, false},
    {"duas_vezes_removido_uma", {"fCad_Produto", "fCad_Produto"}, {"fCad_Produto"}, false},
    {"remover_ausente_nao_muda", {"fCad_Produto"}, {"fCad_Cliente"}, true},
};

// Joins the fixture with the table, so every row gets its own form and a freshly reset list.
class Bloqueio : public ClickGuard, public testing::WithParamInterface<CasoBloqueio> {};

}  // namespace

TEST_P(Bloqueio, GuardedControlsOfABlockedFormIgnoreClicks)
{
    const CasoBloqueio &c = GetParam();
    for (const QString &n : c.adicionar) {
        // A different form that merely shares the name, destroyed at the end of each pass. The
        // block has to outlive it and apply to FForm, so it goes by name and not by instance.
        TForm lOutro(nullptr);
        lOutro.SetName(n);
        TOtr_OnClickSecurity::AddFormBloqueado(&lOutro);
    }
    for (const QString &n : c.remover) {
        TForm lOutro(nullptr);
        lOutro.SetName(n);
        TOtr_OnClickSecurity::RmvFormBloqueado(&lOutro);
    }
    int lDireto = 0, lNoQuadro = 0, lSemGuarda = 0;
    auto *b = new TButton(FForm);
    b->OnClick = [&](QObject *) { ++lDireto; };
    new TOtr_OnClickSecurity(b);
    // Owned through a frame the form owns.
    auto *lQuadro = new TFrame(FForm);
    auto *l = new TLabel(lQuadro);
    l->OnClick = [&](QObject *) { ++lNoQuadro; };
    new TOtr_OnClickSecurity(l);
    auto *lLivre = new TButton(FForm);
    lLivre->OnClick = [&](QObject *) { ++lSemGuarda; };
    b->click();
    // Invokes the installed handler without a mouse event. The label's direct owner is the frame,
    // so the guard has to look further up to find the blocked form.
    l->OnClick(l);
    lLivre->click();
    EXPECT_EQ(lDireto, c.bloqueado ? 0 : 1);
    EXPECT_EQ(lNoQuadro, c.bloqueado ? 0 : 1);
    // Blocking works through the guards alone; a control without one on the same form still
    // responds.
    EXPECT_EQ(lSemGuarda, 1);
}

// The row's name becomes part of the test's name, so it must be unique and limited to letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Formularios, Bloqueio, testing::ValuesIn(kBloqueios),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ClickGuard, TheTouchSetUpGuardsOnceAndNeverStacks)
{
    auto *b = new TButton(FForm);
    b->OnClick = [](QObject *) {};
    auto *p = new TPanel(FForm);
    p->OnDblClick = [](QObject *) {};
    auto *lSemEvento = new TLabel(FForm);
    // Other tests of this process may have replaced the step.
    TPZ_Interface::EtapasSetup().CriarClickSecurity = [](TComponent *c) { new TOtr_OnClickSecurity(c); };
    DadosGerais->SetSistemaTouch(true);
    TPZ_Interface::SetupInterface(FForm, TabelaTemas()[0]);
    // The repeated set-up is the point of the test: a second guard would wrap the first one's
    // handler.
    TPZ_Interface::SetupInterface(FForm, TabelaTemas()[0]);
    // The touch setting is global, so it is switched off again for the tests that follow.
    DadosGerais->SetSistemaTouch(false);
    // Counts the guards a control owns: one each for the button and the panel, none for the label
    // without handlers.
    auto Guardas = [](TComponent *c) {
        int n = 0;
        for (TComponent *x : c->ComponentList())
            n += dynamic_cast<TOtr_OnClickSecurity *>(x) != nullptr;
        return n;
    };
    EXPECT_EQ(Guardas(b), 1);
    EXPECT_EQ(Guardas(p), 1);
    EXPECT_EQ(Guardas(lSemEvento), 0);
}
