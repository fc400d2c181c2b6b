/*
 * Moves the focus between fields on a live form and checks the colours and handlers that result,
 * then the place of the loading notice, the state of a company field and a focus request that is
 * carried out later. In the focus tests the fields, colours and handlers are set up before
 * TMudaCor is made, because it registers the fields it finds at construction. Theme and settings
 * reader are shared by the whole process, so the fixture saves and restores the one and the
 * company test resets the other.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "RzCtrls.h"
#include "TPZ_Interface.h"
#include "config/settings/TSysCfgGeral.h"
#include "uTOtr_ControleEmpresa.h"
#include "uT_MudaCor.h"
#include "uT_SysCfgPadrao.h"
#include "enums/TSysTheme.h"

// The focus colour of edit fields, the paged search's loading notice and the
// company filter of search panels.

namespace {

class MudaCor : public testing::Test {
protected:
    void SetUp() override
    {
        // A copy of the whole record, so that TearDown undoes every theme value a test changes,
        // such as Tipo and CorFocoEdit.
        FTema = CoresSistemaAtual();
        CoresSistemaAtual().Tipo = TSysTheme_Padrao;
        FForm = TComponent::Create<TForm>(nullptr);
        FForm->resize(400, 300);
    }
    void TearDown() override
    {
        delete FForm;
        CoresSistemaAtual() = FTema;
    }
    void Mostrar()
    {
        FForm->Show();
        // Qt gives a widget the keyboard focus only in an active window, so the activation is not
        // left to the window system.
        QApplication::setActiveWindow(FForm);
    }
    TCoresSistema FTema;
    TForm *FForm = nullptr;
};

TEST_F(MudaCor, FocusedFieldIsHighlightedAndGetsItsColourBackWithItsOwnHandlers)
{
    auto *a = new TRzEdit(FForm);
    a->SetName(QStringLiteral("Ed_A"));
    a->SetColor(0x123456);
    auto *b = new TRzEdit(FForm);
    b->SetName(QStringLiteral("Ed_B"));
    b->move(0, 40);
    QStringList lOrdem;
    // Each handler logs the colour at the moment it runs, which lets the final list prove the
    // order of colour change and handler.
    a->OnEnter = [&](QObject *) { lOrdem << QStringLiteral("enter:%1").arg(a->Color(), 0, 16); };
    a->OnExit = [&](QObject *) { lOrdem << QStringLiteral("exit:%1").arg(a->Color(), 0, 16); };
    // Made after SetColor, so 0x123456 is the colour it must give back on exit.
    auto *m = new TMudaCor(FForm, true);
    EXPECT_EQ(m->Name(), QStringLiteral("TMudarCor"));
    Mostrar();
    a->setFocus();
    EXPECT_EQ(a->Color(), TColor(0xC0DCC0));
    b->setFocus();
    EXPECT_EQ(a->Color(), TColor(0x123456));
    // The field's own handlers run after the colour change, in both directions.
    EXPECT_EQ(lOrdem, (QStringList{QStringLiteral("enter:c0dcc0"), QStringLiteral("exit:123456")}));
}

TEST_F(MudaCor, OnlyTheServedClassesAreHookedAndADisabledFieldStaysDisabled)
{
    auto *lCombo = new TComboBox(FForm);
    auto *lCheck = new TRzCheckBox(FForm);
    auto *lDesligado = new TRzEdit(FForm);
    lDesligado->SetName(QStringLiteral("Ed_Desligado"));
    lDesligado->setEnabled(false);
    auto *m = new TMudaCor(FForm, true);
    EXPECT_FALSE(lCombo->OnEnter);
    (void)lCheck;
    // Only the TRzEdit counts; being disabled does not keep it from being registered, and
    // registering does not enable it.
    EXPECT_EQ(m->Registrados(), 1);
    EXPECT_FALSE(lDesligado->isEnabled());
}

TEST_F(MudaCor, TwoFieldsOfOneNameShareTheFirstEntry)
{
    auto *a = new TRzEdit(FForm);
    a->SetName(QStringLiteral("Ed_Nome"));
    a->SetColor(0x111111);
    int lSaidasA = 0;
    a->OnExit = [&](QObject *) { ++lSaidasA; };
    auto *lFrame = new TFrame(FForm);
    // The frame owns this field, not the form, so the hooking has to reach into frames as well.
    // Its entry is looked up by name, which is why it ends with the colour 0x111111 of the other
    // field instead of its own 0x222222.
    auto *b = new TRzEdit(lFrame, lFrame);
    b->SetName(QStringLiteral("Ed_Nome"));
    b->SetColor(0x222222);
    new TMudaCor(FForm, true);
    Mostrar();
    b->setFocus();
    a->setFocus();
    EXPECT_EQ(b->Color(), TColor(0x111111));
    // a left once itself (it had the focus at showing), and b left with a's handler.
    EXPECT_EQ(lSaidasA, 2);
}

TEST_F(MudaCor, DashboardThemeUsesItsEditFocusColour)
{
    CoresSistemaAtual().Tipo = TSysTheme_Dashboard2;
    // Must be set before TMudaCor is made; in the fixture's standard theme the focus colour is
    // 0xC0DCC0 instead.
    CoresSistemaAtual().CorFocoEdit = 0x00ABCD;
    EXPECT_EQ((new TMudaCor(FForm, false))->CorEntra(), TColor(0x00ABCD));
}

TEST_F(MudaCor, CreateFormGivesEveryScreenTheColourAndTheKeys)
{
    // Installs the steps that CreateForm runs on a new form; the colour component and the key
    // handler checked below come from them.
    TPZ_Interface::InstalarTecladoECores();
    struct TfTeste : TForm {
        explicit TfTeste(TComponent *o) : TForm(o)
        {
            auto *e = new TRzEdit(this);
            e->SetName(QStringLiteral("Ed_Um"));
            auto *g = new TButton(this);
            g->SetName(QStringLiteral("Btn_Gravar"));
            g->setObjectName(QStringLiteral("Btn_Gravar"));
            g->OnClick = [this](QObject *) { ++Gravou; };
        }
        int Gravou = 0;
    };
    TForm *f = nullptr;
    TPZ_Interface::CreateForm(TFormClass{QStringLiteral("TfTeste"), [](TComponent *o) -> TForm * { return new TfTeste(o); }},
                              f, wsNormal);
    ASSERT_NE(f, nullptr);
    EXPECT_NE(f->FindComponent(QStringLiteral("TMudarCor")), nullptr);
    ASSERT_TRUE(f->OnKeyDown);
    // The key is passed by reference: F10 clicks Btn_Gravar once and comes back as 0, which marks
    // it as used.
    int k = Qt::Key_F10;
    f->OnKeyDown(f, k, Qt::NoModifier);
    EXPECT_EQ(static_cast<TfTeste *>(f)->Gravou, 1);
    EXPECT_EQ(k, 0);
    delete f;
}

TEST_F(MudaCor, LoadingNoticeSitsCentred48PixelsAboveTheBottomAndAtTheCornerOfASmallForm)
{
    Mostrar();
    TBasePesquisaPaginadaToast t(FForm, nullptr);
    t.Show();
    ASSERT_NE(t.Panel(), nullptr);
    EXPECT_TRUE(t.Panel()->isVisible());
    // On the 400 by 300 form this is x = 110 and y = 208.
    EXPECT_EQ(t.Panel()->geometry(), QRect((400 - 180) / 2, 300 - 44 - 48, 180, 44));
    EXPECT_EQ(t.Panel()->findChild<QLabel *>()->text(), QStringLiteral("Carregando..."));
    t.Hide();
    EXPECT_FALSE(t.Panel()->isVisible());
    // The same sums would give x = -40 and y = -32 here, so the position is held at the corner.
    FForm->resize(100, 60);
    t.Show();
    EXPECT_EQ(t.Panel()->pos(), QPoint(0, 0));
}

struct CasoEmpresa {
    const char *nome;
    qint32 empresa;
    bool multi;
    bool habilitada;
    // Text expected after SetClear on a field that holds "x"; "x" here means that the clearing
    // left the field alone.
    const char *aposLimpar;
    bool focoNoProximo;
};

// With one company the field is locked and the focus passes to the next control. With several it
// is editable, and clearing goes back to the default company if there is one, as with 5 in the
// last row.
const CasoEmpresa kEmpresas[] = {
    {"PadraoUnica", 5, false, false, "x", true},
    {"SemPadraoVarias", 0, true, true, "", false},
    {"PadraoVarias", 5, true, true, "5", false},
};

class ControleEmpresa : public testing::TestWithParam<CasoEmpresa> {};

TEST_P(ControleEmpresa, EditStateClearAndFocusFollowTheSettings)
{
    // Installed before the control is built. The lambda captures nothing, because GetParam() is
    // static and answers for the case now running.
    SetLeitorSysCfgGeralPadrao([] {
        TSysCfgGeralPadrao c;
        c.EmpresaId = GetParam().empresa;
        c.MultiEmpresa = GetParam().multi;
        return c;
    });
    TForm *f = TComponent::Create<TForm>(nullptr);
    auto *e = new TRzButtonEdit(f);
    auto *lProximo = new TRzEdit(f);
    lProximo->move(0, 40);
    auto *l = new TRzLabel(f);
    auto *c = new TOtr_ControleEmpresa(e, lProximo, l);
    EXPECT_EQ(c->Owner(), e);
    EXPECT_EQ(c->GetEnabled(), GetParam().habilitada);
    EXPECT_EQ(e->isEnabled(), GetParam().habilitada);
    e->SetText(QStringLiteral("x"));
    c->SetClear();
    EXPECT_EQ(e->Text(), QString::fromLatin1(GetParam().aposLimpar));
    f->Show();
    QApplication::setActiveWindow(f);
    c->SetFocus();
    EXPECT_EQ(lProximo->hasFocus(), GetParam().focoNoProximo);
    delete f;
    // Left in place, the reader would call GetParam() from tests that have no parameter.
    SetLeitorSysCfgGeralPadrao({});
}
INSTANTIATE_TEST_SUITE_P(Configuracoes, ControleEmpresa, testing::ValuesIn(kEmpresas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(FocoForcado, TheHookIsInstalledOnceAndFocusesTheControlLater)
{
    TForm *f = TComponent::Create<TForm>(nullptr);
    auto *a = new TEdit(f);
    auto *b = new TEdit(f);
    f->Show();
    QApplication::setActiveWindow(f);
    a->setFocus();
    TFocusForcado::setFocusForcado(f);
    TFocusForcado::setFocusForcado(f);
    int lHooks = 0;
    for (TComponent *c : f->ComponentList())
        lHooks += c->Name() == QLatin1String("FocusForcado1");
    EXPECT_EQ(lHooks, 1);
    TPZ_Interface::SetForcarFocus(b);
    EXPECT_TRUE(a->hasFocus());  // posted: nothing happens before the loop runs
    QTest::qWait(10);
    EXPECT_TRUE(b->hasFocus());
    // With no form to post to, the request must raise an error and not be dropped silently.
    TEdit lSemForm(nullptr);
    EXPECT_THROW(TPZ_Interface::SetForcarFocus(&lSemForm), Exception);
    delete f;
}

}  // namespace
