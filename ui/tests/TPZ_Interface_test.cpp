/*
 * Checks how TPZ_Interface creates, shows and routes screens, and how it passes events to its
 * message listeners. The CreateForm tests install a real main form and replace the outside steps
 * with lambdas that write to a log, so the order of setup, display and reporting can be compared
 * as a list. The ShowForm tests use small main windows that offer different interfaces and note
 * which call reached them. The application's main form, the CreateForm steps and the listener list
 * are shared by the whole process, so tests that change them put them back before they end.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include "TAreaTelas.h"
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "StdCtrls.h"
#include "TPZ_Interface.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumInterface.h"

namespace {

// Counts constructor runs, so a test can tell a form that was reused from one that was created
// again. SetUp sets it back to zero.
int GCriados = 0;

// The screen the tests open. Its button carries a modal result, so clicking it ends a modal
// showing, and its caption is what the SendTela step should receive.
class TfTelaTeste : public TForm {
    Q_OBJECT
public:
    explicit TfTelaTeste(TComponent *AOwner) : TForm(AOwner)
    {
        ++GCriados;
        SetCaption(QStringLiteral("Tela de Teste"));
        auto *lBotao = new TButton(this);
        lBotao->SetName(QStringLiteral("Btn_Fechar"));
        lBotao->SetModalResult(mrOk);
    }
};

// Fails after the TForm base has been built, so the test covers the cleanup of a form that is
// already partly constructed.
class TfFalhaNoConstrutor : public TForm {
    Q_OBJECT
public:
    explicit TfFalhaNoConstrutor(TComponent *AOwner) : TForm(AOwner)
    {
        throw TExceptionValidacao(QStringLiteral("sem permissão"));
    }
};

// A main window with an MDI client, as the application shell has, and a log of
// what CreateForm's outside steps saw.
class CreateFormTeste : public testing::Test {
protected:
    void SetUp() override
    {
        GCriados = 0;
        FMain = new TForm(nullptr);
        // The form must be an MDI form for ClientWindow() to be there; the log lambdas and the
        // checks use it without testing for null.
        FMain->SetFormStyle(fsMDIForm);
        FMain->resize(1024, 768);
        FMain->Show();
        Application().SetMainForm(FMain);
        auto &lEtapas = TPZ_Interface::EtapasCreateForm();
        // Runs in the middle of CreateForm. It samples the frozen state at that moment, because by
        // the time CreateForm returns the updates are on again and FormEmCriacao() is false.
        lEtapas.SetupInterface = [this](TForm *F, bool pCriadoAqui) {
            FLog << QStringLiteral("setup %1 %2").arg(F->ClassName()).arg(pCriadoAqui);
            FCongelado = !FMain->ClientWindow()->updatesEnabled() && TPZ_Interface::FormEmCriacao();
        };
        lEtapas.SendTela = [this](const QString &pClasse, const QString &pCaption) {
            FLog << QStringLiteral("tela %1 %2").arg(pClasse, pCaption);
        };
    }
    void TearDown() override
    {
        // The lambdas capture this fixture, so they must be dropped before it is destroyed.
        TPZ_Interface::EtapasCreateForm() = {};
        // Cleared before the deletes, so the application does not keep a pointer to a destroyed
        // form.
        Application().SetMainForm(nullptr);
        // FForm is a QPointer and becomes null if the form has already gone, which makes this
        // delete harmless in that case. The form goes before the main form that may hold it.
        delete FForm;
        delete FMain;
    }

    TForm *FMain = nullptr;
    QPointer<TfTelaTeste> FForm;
    QStringList FLog;
    bool FCongelado = false;
};

// One way of showing a form and the state expected after CreateForm returns: whether it is still
// visible and whether it sits inside the MDI client.
struct CasoModo {
    const char *nome;
    TFormShow modo;
    bool visivelDepois;
    bool dentroDoMdi;
};

// Joins the prepared main form with the parameter, so each mode starts from a fresh window and an
// empty log.
class CreateFormModos : public CreateFormTeste, public testing::WithParamInterface<CasoModo> {};

}  // namespace

TEST_P(CreateFormModos, CreatesDressesAndShows)
{
    const CasoModo &lCaso = GetParam();
    TfTelaTeste *lRef = nullptr;
    // A modal CreateForm does not return until the form closes, so the closing click has to be
    // queued beforehand. The zero timer fires inside the modal loop, when the form is already the
    // active modal widget.
    if (lCaso.modo == FSw_Modal)
        QTimer::singleShot(0, FMain, [&]() {
            FLog << QStringLiteral("modal aberto");
            qApp->activeModalWidget()->findChild<QPushButton *>(QStringLiteral("Btn_Fechar"))->click();
        });

    TPZ_Interface::CreateForm(lRef, wsNormal, lCaso.modo);
    // Handed to the fixture before the checks, so TearDown frees the form even if an ASSERT leaves
    // the test early.
    FForm = lRef;

    ASSERT_NE(lRef, nullptr);
    EXPECT_EQ(GCriados, 1);
    // No owner was passed; CreateForm makes the application the owner.
    EXPECT_EQ(lRef->Owner(), &Application());
    EXPECT_TRUE(lRef->KeyPreview());
    EXPECT_TRUE(FCongelado) << "the MDI client is frozen while the form is set up";
    EXPECT_TRUE(FMain->ClientWindow()->updatesEnabled());
    EXPECT_TRUE(lRef->updatesEnabled());
    EXPECT_FALSE(TPZ_Interface::FormEmCriacao());
    EXPECT_EQ(lRef->isVisible(), lCaso.visivelDepois);
    EXPECT_EQ(lRef->parentWidget() == FMain->ClientWindow(), lCaso.dentroDoMdi);
    // The client's own list of screens must agree with the widget parent: one entry for an MDI
    // child and none otherwise.
    EXPECT_EQ(FMain->ClientWindow()->Telas().size(), lCaso.dentroDoMdi ? 1 : 0);
    QStringList lEsperado{QStringLiteral("setup TfTelaTeste 1")};
    if (lCaso.modo == FSw_Modal)
        lEsperado << QStringLiteral("modal aberto");  // the screen is reported once closed
    lEsperado << QStringLiteral("tela TfTelaTeste Tela de Teste");
    EXPECT_EQ(FLog, lEsperado);
}

// The modal case expects an invisible form, since it has been closed by the time CreateForm
// returns. The name becomes part of the test name, which must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(TPZ_Interface, CreateFormModos,
                         testing::Values(CasoModo{"normal", FSw_Normal, true, false},
                                         CasoModo{"modal", FSw_Modal, false, false},
                                         CasoModo{"mdi_child", FSw_MdiChild, true, true}),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(CreateFormTeste, ExistingReferenceIsShownNotCreatedAgain)
{
    TfTelaTeste *lRef = TComponent::Create<TfTelaTeste>(&Application());
    FForm = lRef;
    TfTelaTeste *const lOriginal = lRef;
    // The reference is not null, so CreateForm skips the creation but still runs the setup step.
    // The 0 in the log line is pCriadoAqui being false.
    TPZ_Interface::CreateForm(lRef, wsMaximized);

    EXPECT_EQ(lRef, lOriginal);
    EXPECT_EQ(GCriados, 1);
    EXPECT_EQ(FLog.value(0), QStringLiteral("setup TfTelaTeste 0"));
    EXPECT_TRUE(lRef->isVisible());
    EXPECT_EQ(lRef->WindowState(), wsMaximized);
}

TEST_F(CreateFormTeste, FormWithParentIsEmbeddedWithoutBorder)
{
    TPanel lHospedeiro(nullptr);
    TForm *lRef = nullptr;
    // An MDI child is requested on purpose: with a parent given, the parent wins, so the form ends
    // up borderless with style fsNormal and the MDI client lists nothing.
    TPZ_Interface::CreateForm(TFormClass::Of<TfTelaTeste>(), lRef, &lHospedeiro, FSw_MdiChild);
    FForm = static_cast<TfTelaTeste *>(lRef);

    EXPECT_EQ(lRef->parentWidget(), &lHospedeiro);
    EXPECT_FALSE(lRef->isWindow());
    EXPECT_EQ(lRef->BorderStyle(), bsNone);
    EXPECT_EQ(lRef->FormStyle(), fsNormal);
    EXPECT_TRUE(FMain->ClientWindow()->Telas().isEmpty());
    // Deleted while the local host panel still exists. The QPointer then turns null, so TearDown
    // has nothing left to delete.
    delete FForm;
}

TEST_F(CreateFormTeste, ConstructorFailureLeavesReferenceNilAndUndoesTheFreeze)
{
    TfFalhaNoConstrutor *lRef = nullptr;
    // The constructor's own exception type must come through. The checks after it show that the
    // freeze and the creation flag are undone on this path too.
    EXPECT_THROW(TPZ_Interface::CreateForm(lRef, wsNormal, FSw_Normal), TExceptionValidacao);
    EXPECT_EQ(lRef, nullptr);
    EXPECT_FALSE(TPZ_Interface::FormEmCriacao());
    EXPECT_TRUE(FMain->ClientWindow()->updatesEnabled());
    // The form had the application as owner, so a half-built form left in its list would show up
    // here.
    EXPECT_EQ(Application().ComponentCount(), 0);
}

TEST_F(CreateFormTeste, MdiChildWithoutMdiMainFormFailsButKeepsTheReference)
{
    Application().SetMainForm(nullptr);
    TfTelaTeste *lRef = nullptr;
    // The form is created first and the failure comes when it should become an MDI child, which is
    // why the reference is set although the call throws.
    EXPECT_THROW(TPZ_Interface::CreateForm(lRef, wsNormal, FSw_MdiChild), EInvalidOperation);
    // Keeps hold of the surviving form so that TearDown frees it.
    FForm = lRef;
    EXPECT_NE(lRef, nullptr);
    EXPECT_FALSE(TPZ_Interface::FormEmCriacao());
}

TEST(TPZ_Interface, ShowFormNeedsTheMainFormInterface)
{
    // A plain TForm offers none of the interfaces ShowForm looks for.
    TForm lMain(nullptr);
    Application().SetMainForm(&lMain);
    TForm *lVariavel = nullptr;
    try {
        TPZ_Interface::ShowForm(&lVariavel, &TForm::staticMetaObject);
        FAIL();
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainForm/IMainCrateForm)"));
    }
    Application().SetMainForm(nullptr);
}

TEST(TPZ_Interface, AjustarTamanhoCentresAShareOfTheScreen)
{
    QWidget lForm;
    TPZ_Interface::AjustarTamanho(80, &lForm, QSize(1920, 1080));
    // 80 percent of 1920 x 1080 is 1536 x 864. The rest is split evenly: (1920 - 1536) / 2 = 192
    // and (1080 - 864) / 2 = 108.
    EXPECT_EQ(lForm.size(), QSize(1536, 864));
    EXPECT_EQ(lForm.pos(), QPoint(192, 108));
    TPZ_Interface::AjustarTamanho(80, nullptr, QSize(1920, 1080));  // ignored
}

namespace {

// A listener that logs its name, with a plus sign when the event had already been handled, and
// then either throws or marks the event handled.
struct TOuvinte {
    QStringList *FLog;
    QString FNome;
    bool FFalha = false;
    void Ouvir(QObject *, QEvent *AEvento, bool &Handled)
    {
        // Other event types are ignored, so unrelated traffic that reaches the listeners does not
        // disturb the log.
        if (AEvento->type() != QEvent::User)
            return;
        *FLog << FNome + (Handled ? "+" : "");
        // Throws before Handled is set, so a failing listener leaves the event unhandled for the
        // next one.
        if (FFalha)
            throw Exception(QStringLiteral("falha do ouvinte"));
        Handled = true;
    }
};

}  // namespace

TEST(TPZ_Interface, ListenersAreUniqueRunInOrderAndSurviveAFailingOne)
{
    TPZ_Interface::InicializarListenersMensagem();
    QStringList lLog;
    TOuvinte lA{&lLog, "a", true}, lB{&lLog, "b"};
    TPZ_Interface::AddOnMessageListening(TMessageEvent::Metodo(&lA, &TOuvinte::Ouvir));
    // Adding the same object and method again must change nothing, which is why the count below is
    // 3 and not 4.
    TPZ_Interface::AddOnMessageListening(TMessageEvent::Metodo(&lA, &TOuvinte::Ouvir));
    TPZ_Interface::AddOnMessageListening(TMessageEvent::Metodo(&lB, &TOuvinte::Ouvir));
    EXPECT_EQ(TPZ_Interface::ListenersMensagem().size(), 3) << "the default handler plus a and b";

    QEvent lEvento(QEvent::User);
    bool lHandled = false;
    TPZ_Interface::DefaultOnMessageListening(nullptr, &lEvento, lHandled);
    // The entry is b without a plus sign: a threw before setting Handled, so b still saw false. It
    // ran all the same and then set the flag checked below.
    EXPECT_EQ(lLog, (QStringList{"a", "b"}));
    EXPECT_TRUE(lHandled);

    // An equal but newly built TMessageEvent is enough to remove a; matching goes by object and
    // method.
    TPZ_Interface::rmvOnMessageListening(TMessageEvent::Metodo(&lA, &TOuvinte::Ouvir));
    EXPECT_EQ(TPZ_Interface::ListenersMensagem().size(), 2);
    // Drops b, whose object lives on this test's stack, and leaves the list as other tests expect
    // it.
    TPZ_Interface::InicializarListenersMensagem();
}

namespace {

// A key with its modifiers and whether the focused widget should receive it.
struct CasoTecla {
    const char *nome;
    int tecla;
    Qt::KeyboardModifiers modificadores;
    bool chega;
};

class TeclaParaMdi : public testing::TestWithParam<CasoTecla> {};

// Stands in for a child window and records the key presses that get past the listeners.
class TContaTeclas : public QWidget {
public:
    QList<int> FTeclas;
protected:
    void keyPressEvent(QKeyEvent *AEvento) override { FTeclas << AEvento->key(); }
};

}  // namespace

TEST_P(TeclaParaMdi, CtrlSwitchKeysAreDropped)
{
    // The default handler is what drops the keys, so it has to be installed before the click is
    // sent.
    TPZ_Interface::InicializarListenersMensagem();
    TContaTeclas lFilha;
    lFilha.show();
    QTest::keyClick(&lFilha, Qt::Key(GetParam().tecla), GetParam().modificadores);
    // Only the key under test is counted, so a separate press of Ctrl in the list makes no
    // difference.
    EXPECT_EQ(lFilha.FTeclas.count(GetParam().tecla), GetParam().chega ? 1 : 0);
}

// Ctrl with F4, Tab or F6 is dropped. Ctrl+F5 and F4 alone show that neither the modifier nor the
// key is enough by itself.
INSTANTIATE_TEST_SUITE_P(TPZ_Interface, TeclaParaMdi,
                         testing::Values(CasoTecla{"ctrl_f4", Qt::Key_F4, Qt::ControlModifier, false},
                                         CasoTecla{"ctrl_tab", Qt::Key_Tab, Qt::ControlModifier, false},
                                         CasoTecla{"ctrl_f6", Qt::Key_F6, Qt::ControlModifier, false},
                                         CasoTecla{"ctrl_f5", Qt::Key_F5, Qt::ControlModifier, true},
                                         CasoTecla{"f4_alone", Qt::Key_F4, Qt::NoModifier, true}),
                         [](const auto &info) { return std::string(info.param.nome); });

namespace {

// Main windows offering the screen-opening interfaces; each notes the call it got.
class TfMainSoMainForm : public TForm, public IMainForm {
    Q_OBJECT
    Q_INTERFACES(IMainForm)
public:
    using TForm::TForm;
    QStringList Log;
    void ShowForm(void *, const QMetaObject *pFormClass) override
    {
        Log << QStringLiteral("ShowForm %1").arg(QLatin1String(pFormClass->className()));
    }
    void ShowModuloChines(QObject *) override {}
    void AddFormLista(void *) override {}
    void SetActiveClose(void *) override {}
    void FecharTelaAtiva(QObject *) override {}
    void ShowTelaCaption(const QString &) override {}
    void CriarMenuRelatorioDinamico() override {}
};

// Adds both creation interfaces to the plain main window, so ShowForm has a choice between them
// and the inherited ShowForm.
class TfMainCriaTelas : public TfMainSoMainForm, public IMainCrateForm, public IMainCrateFormParent {
    Q_OBJECT
    Q_INTERFACES(IMainCrateForm IMainCrateFormParent)
public:
    using TfMainSoMainForm::TfMainSoMainForm;
    void CreateForm(void *pFormVariavel, const QMetaObject *pFormClass) override
    {
        // The variable arrives as an untyped pointer to the caller's form pointer; the cast is
        // valid only because the tests pass the address of a TForm *.
        auto *v = static_cast<TForm **>(pFormVariavel);
        // Creates only when the variable is empty, so a second call with the same variable keeps
        // the first form. The call is logged either way.
        if (!*v)
            *v = TComponent::Create<TfTelaTeste>(this);
        Log << QStringLiteral("CreateForm %1").arg(QLatin1String(pFormClass->className()));
    }
    void CreateForm(void *, const QMetaObject *pFormClass, QWidget *pParent, TFormShow pFormShow) override
    {
        Log << QStringLiteral("CreateForm %1 em %2 modo %3")
                   .arg(QLatin1String(pFormClass->className()), pParent->objectName())
                   .arg(int(pFormShow));
    }
};

}  // namespace

TEST(TPZ_Interface, ShowFormPrefereACriacaoDoMainFormAoShowForm)
{
    TfMainCriaTelas lMain(nullptr);
    Application().SetMainForm(&lMain);
    TForm *lVariavel = nullptr;
    TPZ_Interface::ShowForm(&lVariavel, &TfTelaTeste::staticMetaObject);
    // The variable is already filled, yet the call still goes to CreateForm: the choice of
    // interface does not depend on it.
    TPZ_Interface::ShowForm(&lVariavel, &TfTelaTeste::staticMetaObject);
    EXPECT_NE(lVariavel, nullptr);
    QWidget lPai;
    lPai.setObjectName(QStringLiteral("Pnl_Conteudo"));
    TPZ_Interface::ShowForm(&lVariavel, &TfTelaTeste::staticMetaObject, &lPai, FSw_Modal);
    // Not one ShowForm entry appears, although this window offers that interface too. The final 1
    // is the numeric value of FSw_Modal.
    EXPECT_EQ(lMain.Log, (QStringList{"CreateForm TfTelaTeste", "CreateForm TfTelaTeste",
                                      "CreateForm TfTelaTeste em Pnl_Conteudo modo 1"}));
    Application().SetMainForm(nullptr);
}

TEST(TPZ_Interface, ShowFormSemCriacaoUsaOShowFormEComPaiRecusa)
{
    TfMainSoMainForm lMain(nullptr);
    Application().SetMainForm(&lMain);
    TForm *lVariavel = nullptr;
    TPZ_Interface::ShowForm(&lVariavel, &TfTelaTeste::staticMetaObject);
    EXPECT_EQ(lMain.Log, QStringList{"ShowForm TfTelaTeste"});
    QWidget lPai;
    try {
        // With a parent there is no fallback: IMainForm::ShowForm has no argument to carry one, so
        // the call is refused.
        TPZ_Interface::ShowForm(&lVariavel, &TfTelaTeste::staticMetaObject, &lPai, FSw_Normal);
        FAIL();
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainForm/IMainCrateForm)"));
    }
    // The log still holds just the first call, so the refused one did not reach the main form.
    EXPECT_EQ(lMain.Log.size(), 1);
    Application().SetMainForm(nullptr);
}

#include "TPZ_Interface_test.moc"
#include "enums/TFormShow.h"
