/*
 * Runs SetupInterface on sample and hand-made forms and checks what it leaves on them. The first
 * call adds one marker component to the form; the marker keeps the record of the phases done on
 * each control and owns the context, which holds the theme's key and the list of walked
 * components. FaseExecutada and RegistrarFase read and write those records, so a second call under
 * the same key changes nothing, while another key runs its phases again. Theme, version and touch
 * setting are shared by the whole process, so the tests set them before the set-up runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include "FormAmostra.h"
#include "RzGroupBar.h"
#include "TCoresSistema.h"
#include "TPZInterfaceGridListener.h"
#include "TDadosGerais.h"
#include "TPZ_Fontes.h"
#include "uT_TipoComumException.h"
#include "enums/TSysTheme.h"

namespace {

// Counts the standard-phase work through a hook it triggers on every TRzEdit with Tag 13.
class SetupInterface : public testing::Test {
protected:
    void SetUp() override
    {
        UsarVersao(QStringLiteral("9001"), QStringLiteral("ZelnarGenerico"));
        // The starting theme acts as a dashboard 2 theme; the checks on the underline frame and on
        // the edits that shrink by one pixel rely on that.
        CoresSistemaAtual() = TemaInicial();
    }
    // Being a member, it is built before SetUp replaces the theme and destroyed after the test has
    // ended.
    TemaGuardado FGuarda;
};

// Returns the first marker among the components pDono itself owns, or null. A null result is what
// tells a form that was never set up, or whose set-up failed.
TPZInterfaceSetupMarker *Marcador(TComponent *pDono)
{
    for (TComponent *c : pDono->ComponentList())
        if (auto *m = dynamic_cast<TPZInterfaceSetupMarker *>(c))
            return m;
    return nullptr;
}

// Goes through the whole list instead of stopping at the first hit, so that a second marker added
// by mistake would show.
int Marcadores(TComponent *pDono)
{
    int n = 0;
    for (TComponent *c : pDono->ComponentList())
        n += dynamic_cast<TPZInterfaceSetupMarker *>(c) != nullptr;
    return n;
}

}  // namespace

TEST_F(SetupInterface, SecondCallOnAFormDoesNothingAndControlsAreFoundByName)
{
    auto *lForm = TComponent::Create<TfAmostra>(nullptr);
    // Taken before the set-up, which adds components of its own to the form.
    const int lAntes = lForm->ComponentCount();
    TPZ_Interface::SetupInterface(lForm);

    TPZInterfaceSetupMarker *m = Marcador(lForm);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->Contexto(), nullptr) << "the marker owns the walk's context";
    EXPECT_EQ(m->Contexto()->Marcador(), m);
    EXPECT_EQ(m->Contexto()->ComponentesPercorridos().size(), lAntes + 1) << "the form and each owned control";

    auto *lNome = lForm->findChild<TRzEdit *>(QStringLiteral("Edt_Nome"));
    ASSERT_NE(lNome, nullptr);
    EXPECT_EQ(lNome->Font().Color(), CoresSistemaAtual().CorFont);
    EXPECT_EQ(lNome->FrameSides(), sdBottom) << "dashboard 2 underline frame";
    // The sample edit starts at 300. Shrinking is not repeatable like setting a colour, so this
    // width counts how often the phase has run.
    EXPECT_EQ(lNome->Width(), 299) << "dashboard 2 shrinks edits once";
    EXPECT_TRUE(TPZ_Interface::FaseExecutada(lNome, m->Contexto(), FasePadrao));
    EXPECT_TRUE(TPZ_Interface::FaseExecutada(lForm, m->Contexto(), FaseSetupCompleto));

    // Counted after the first call, so that any component the second call creates would show as a
    // difference.
    const int lDepois = lForm->ComponentCount();
    const QString lChave = m->Contexto()->Chave();
    TPZ_Interface::SetupInterface(lForm);
    EXPECT_EQ(lForm->ComponentCount(), lDepois) << "nothing created by the second call";
    EXPECT_EQ(Marcador(lForm)->Contexto()->Chave(), lChave);
    EXPECT_EQ(lNome->Width(), 299) << "the dashboard-2 phase did not run again";
    // Entries added twice would make the menu longer than four.
    EXPECT_EQ(lForm->findChild<TDBGrid *>(QStringLiteral("Grd_Contatos"))->PopupMenu()->Count(), 4);
    delete lForm;
}

TEST_F(SetupInterface, ChangedThemeRedoesOnlyThePhasesOfTheNewKey)
{
    auto *lForm = TComponent::Create<TfAmostra>(nullptr);
    auto *lNome = lForm->findChild<TRzEdit *>(QStringLiteral("Edt_Nome"));
    TPZ_Interface::SetupInterface(lForm, CoresSistemaAtual());
    EXPECT_EQ(lNome->Width(), 299);
    TPZ_Interface::SetupInterface(lForm, CoresSistemaAtual());
    EXPECT_EQ(lNome->Width(), 299) << "same key: nothing again";

    // Another theme gives another key, so the phases run again on controls already dressed.
    // Colours are simply overwritten, but the width goes from 299 to 298.
    TCoresSistema lOutro = TabelaTemas()[20];
    TPZ_Interface::SetupInterface(lForm, lOutro);
    EXPECT_EQ(lNome->Font().Color(), lOutro.CorFont);
    EXPECT_EQ(lNome->Color(), lOutro.CorFundoEdit);
    EXPECT_EQ(lNome->Width(), 298) << "the new key ran the dashboard-2 phase once more";
    EXPECT_EQ(Marcadores(lForm), 1) << "phase records of both keys share one marker";

    // Also a new key, yet the width stays at 298, which shows that a key runs only the phases its
    // theme has.
    TCoresSistema lClassico = TabelaTemas()[3];
    TPZ_Interface::SetupInterface(lForm, lClassico);
    EXPECT_EQ(lNome->Width(), 298) << "a classic theme has no dashboard-2 phase";
    auto *lTitulo = lForm->findChild<TRzPanel *>(QStringLiteral("Pnl_Titulo"));
    EXPECT_EQ(lTitulo->Color(), lClassico.CorTitulo);
    delete lForm;
}

TEST_F(SetupInterface, ScreenshotOfTheSampleForm)
{
    // Registered before the form is built, so that its icons can be drawn when the picture is
    // taken.
    TPZ_Fontes::RegistrarFonteIcones(TPZ_Fontes::ArquivoFonteIcones({}));
    auto *lForm = TComponent::Create<TfAmostra>(nullptr);
    TPZ_Interface::SetupInterface(lForm);
    lForm->Show();
    // Layout and paint events queued by Show have to be handled before grab() takes the picture.
    QApplication::processEvents();
    const QImage lImagem = lForm->grab().toImage();
    EXPECT_EQ(lImagem.size(), QSize(640, 420));
    // The page is the theme's background, not the platform's grey.
    EXPECT_EQ(lImagem.pixelColor(630, 360), ColorToQColor(CoresSistemaAtual().CorFundo));
    // The contacts grid shows its small record set under the columns' titles.
    auto *lGrade = lForm->findChild<TDBGrid *>(QStringLiteral("Grd_Contatos"));
    ASSERT_EQ(lGrade->model()->rowCount(), 3);
    EXPECT_EQ(lGrade->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Telefone"));
    EXPECT_TRUE(lImagem.save(QStringLiteral(ZELNAR_BUILD_DIR "/ui_sample_form.png")));
    delete lForm;
}

TEST_F(SetupInterface, PhaseOneIsNeverRecorded)
{
    auto *lForm = TComponent::Create<TForm>(nullptr);
    auto *lEdit = new TEdit(lForm);
    TSetupContext lContexto(CoresSistemaAtual());
    // Accepted without an error, but no record is kept, so this phase counts as not done at the
    // next call. The same control and context do keep FasePadrao below, which rules out the
    // arguments as the cause.
    TPZ_Interface::RegistrarFase(lEdit, &lContexto, FaseAdicionais);
    EXPECT_FALSE(TPZ_Interface::FaseExecutada(lEdit, &lContexto, FaseAdicionais));
    TPZ_Interface::RegistrarFase(lEdit, &lContexto, FasePadrao);
    EXPECT_TRUE(TPZ_Interface::FaseExecutada(lEdit, &lContexto, FasePadrao));
    delete lForm;
}

TEST_F(SetupInterface, KeyCoversTheFiftyValuesInOrder)
{
    TCoresSistema c = CoresSistemaAtual();
    const QString lChave = TSetupContext::MontarChave(c, 201, QStringLiteral("ZelnarGenerico"), false, false, true, 7,
                                                      false, true);
    // The split gives 50 parts only as long as no value contains a bar itself; a font name with
    // one would shift everything behind it.
    const QStringList lPartes = lChave.split(QLatin1Char('|'));
    ASSERT_EQ(lPartes.size(), 50);
    EXPECT_EQ(lPartes.at(0), QStringLiteral("3"));
    EXPECT_EQ(lPartes.at(14), c.FontName);
    EXPECT_EQ(lPartes.at(42), QStringLiteral("201"));
    // The last six arguments, false, false, true, 7, false and true, come out as 0, 0, 1, 7, 0 and
    // 1. Their order is part of the key.
    EXPECT_EQ(lPartes.mid(44), (QStringList{"0", "0", "1", "7", "0", "1"}));
    EXPECT_NE(lChave, TSetupContext::MontarChave(c, 201, QStringLiteral("ZelnarGenerico"), false, false, true, 8,
                                                 false, true))
        << "another company is another key";
}

TEST_F(SetupInterface, PhaseUnderOneKeyIsNotDoneUnderAnother)
{
    auto *lForm = TComponent::Create<TForm>(nullptr);
    auto *lEdit = new TEdit(lForm);
    TSetupContext lA(CoresSistemaAtual());
    TCoresSistema lOutra = CoresSistemaAtual();
    // One step in a single colour is enough for another key.
    lOutra.CorFocoEdit += 1;
    TSetupContext lB(lOutra);
    // A separate object with the same values: records are matched by the key's text, not by the
    // context's address.
    TSetupContext lIgual(CoresSistemaAtual());
    TPZ_Interface::RegistrarFase(lEdit, &lA, FasePadrao);
    EXPECT_FALSE(TPZ_Interface::FaseExecutada(lEdit, &lB, FasePadrao));
    EXPECT_TRUE(TPZ_Interface::FaseExecutada(lEdit, &lIgual, FasePadrao)) << "equal keys are interchangeable";
    delete lForm;
}

TEST_F(SetupInterface, ResourcesIgnoreTheKeyAndWorkWithoutContext)
{
    auto *lForm = TComponent::Create<TForm>(nullptr);
    auto *lEdit = new TEdit(lForm);
    // Resources, unlike phases, can be recorded without a context. The form has no marker yet, so
    // this call creates one.
    TPZ_Interface::RegistrarFase(lEdit, nullptr, RecursoLinkCalendarioDB);
    EXPECT_EQ(Marcadores(lForm), 1) << "a marker without context, owned by the topmost owner";
    EXPECT_EQ(Marcador(lForm)->Contexto(), nullptr);
    // A context of an unrelated theme still finds the resource, because the key plays no part in
    // the lookup. Another resource on the same control stays unrecorded.
    TSetupContext lQualquer(TabelaTemas()[5]);
    EXPECT_TRUE(TPZ_Interface::FaseExecutada(lEdit, &lQualquer, RecursoLinkCalendarioDB));
    EXPECT_FALSE(TPZ_Interface::FaseExecutada(lEdit, &lQualquer, RecursoLinkTelefoneDB));
    EXPECT_FALSE(TPZ_Interface::FaseExecutada(lEdit, &lQualquer, 5)) << "phases 4 to 9 are never recorded";
    delete lForm;
}

TEST_F(SetupInterface, FormWithAContextlessMarkerIsSetUpWithThatMarker)
{
    auto *lForm = TComponent::Create<TfAmostra>(nullptr);
    // Leaves a marker without a context on the form before any set-up has run; SetupInterface must
    // fill that one in and not add another.
    TPZ_Interface::RegistrarFase(lForm->findChild<TRzEdit *>(QStringLiteral("Edt_Nome")), nullptr, RecursoIconList);
    TPZInterfaceSetupMarker *lAntes = Marcador(lForm);
    TPZ_Interface::SetupInterface(lForm);
    EXPECT_EQ(Marcadores(lForm), 1);
    EXPECT_EQ(Marcador(lForm), lAntes);
    EXPECT_NE(lAntes->Contexto(), nullptr);
    delete lForm;
}

TEST_F(SetupInterface, DestroyedComponentLeavesNoStateBehind)
{
    auto *lForm = TComponent::Create<TfAmostra>(nullptr);
    TPZ_Interface::SetupInterface(lForm);
    TPZInterfaceSetupMarker *m = Marcador(lForm);
    auto *lEdit = lForm->findChild<TEdit *>(QStringLiteral("Edt_Apelido"));
    // Both counts are read before the delete, since the marker has to drop the control's record
    // and the context its place in the walk.
    const int lEstados = m->QuantidadeEstados();
    const int lPercorridos = m->Contexto()->ComponentesPercorridos().size();
    delete lEdit;
    EXPECT_EQ(m->QuantidadeEstados(), lEstados - 1);
    EXPECT_EQ(m->Contexto()->ComponentesPercorridos().size(), lPercorridos - 1);
    // The new control may be given the address just freed. A leftover record kept by pointer would
    // make it look dressed already.
    auto *lNovo = new TEdit(lForm);
    EXPECT_FALSE(TPZ_Interface::FaseExecutada(lNovo, m->Contexto(), FasePadrao));
    // Called on a control and not on the form: the marker is found through the owner, and the
    // phases are recorded there.
    TPZ_Interface::SetupInterface(lNovo);
    EXPECT_TRUE(TPZ_Interface::FaseExecutada(lNovo, m->Contexto(), FasePadrao))
        << "a control added later is dressed under the form's own context";
    delete lForm;
}

TEST_F(SetupInterface, UnavailableThemeFailsAndLeavesNoMarker)
{
    // A theme type that the set-up refuses with an exception.
    CoresSistemaAtual().Tipo = TSysTheme_AlphaControls;
    auto *lForm = TComponent::Create<TfAmostra>(nullptr);
    try {
        TPZ_Interface::SetupInterface(lForm);
        FAIL() << "expected TExceptionRecursoNaoDisponivel";
    } catch (const TExceptionRecursoNaoDisponivel &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Tema não disponivel!"));
    }
    // A marker left by the failed call would make the form look set up.
    EXPECT_EQ(Marcadores(lForm), 0);
    EXPECT_TRUE(lForm->updatesEnabled()) << "the redraw lock is released on failure";
    delete lForm;
}

TEST_F(SetupInterface, FrameIsWalkedWithTheFormButGetsNoPhaseOne)
{
    auto *lForm = TComponent::Create<TForm>(nullptr);
    auto *lFrame = new TFrame(lForm);
    // Owned by the frame, so the walk reaches it only by going down from the form into the frame.
    auto *lCombo = new TComboBox(lFrame);
    lCombo->SetTag(1);  // phase 1 turns a Tag 1 combo into a typing one
    // Despite its name this combo belongs to the form. It has no Tag set here, so it ends as
    // csOwnerDrawFixed, where the Tag 1 combo in the frame becomes csDropDown.
    auto *lComboFrame = new TComboBox(lForm);
    lFrame->SetTag(1);
    TPZ_Interface::SetupInterface(lForm);
    EXPECT_EQ(lCombo->Style(), csDropDown);
    EXPECT_TRUE(TPZ_Interface::FaseExecutada(lFrame, Marcador(lForm)->Contexto(), FasePadrao));
    EXPECT_EQ(lComboFrame->Style(), csOwnerDrawFixed);
    delete lForm;
}

TEST_F(SetupInterface, GroupBarIsWalkedWithTheGroupsItOwns)
{
    auto *lForm = TComponent::Create<TForm>(nullptr);
    auto *lBarra = new TRzGroupBar(lForm);
    // Owned by the bar and not by the form, so it is found only if the walk goes into the bar.
    auto *lGrupo = new TRzGroup(lBarra);
    lBarra->AddGroup(lGrupo);
    TPZ_Interface::SetupInterface(lForm);
    EXPECT_EQ(lGrupo->CaptionHeight(), 30);
    EXPECT_EQ(lGrupo->OpenedHeight(), 315);
    EXPECT_TRUE(lBarra->ExclusiveMode);
    EXPECT_TRUE(Marcador(lForm)->Contexto()->ComponentesPercorridos().contains(lGrupo));
    delete lForm;
}

TEST_F(SetupInterface, GridListenerIsLeftOutOfTheWalk)
{
    auto *lForm = TComponent::Create<TForm>(nullptr);
    auto *lGrade = new TDBGrid(lForm);
    // Owned by the form just as the grid is, so it does stand in the component list and has to be
    // left out on purpose.
    auto *lOuvinte = new TPZInterfaceGridListener(lForm, lGrade);
    TPZ_Interface::SetupInterface(lForm);
    // A reference into the context, valid only until the form is deleted below.
    const QList<TComponent *> &lPercorridos = Marcador(lForm)->Contexto()->ComponentesPercorridos();
    EXPECT_TRUE(lPercorridos.contains(lGrade));
    EXPECT_FALSE(lPercorridos.contains(lOuvinte));
    delete lForm;
}

namespace {

struct CasoFechar {
    const char *nome;
    const char *botao;  // null: no close button
    int tag;
    // True when the window flags are customised and the minimise button is gone.
    bool soMenuDoSistema;
};

// Tag 1 without a close button is the one combination that changes the window. A button in lower
// case and one named BtnFecharSistema both count as close buttons, and with Tag 0 the missing
// button makes no difference.
const CasoFechar kCasosFechar[] = {
    {"tag1_sem_botao", nullptr, 1, true},
    {"tag1_btn_fechar_minusculo", "btn_fechar", 1, false},
    {"tag1_btnfecharsistema", "BtnFecharSistema", 1, false},
    {"tag0_sem_botao", nullptr, 0, false},
};

class FormTouch : public testing::TestWithParam<CasoFechar> {
protected:
    TemaGuardado FGuarda;
};

}  // namespace

TEST_P(FormTouch, CloseBoxIsTheWayOutOnlyWithoutACloseButton)
{
    const CasoFechar &c = GetParam();
    // This fixture does not derive from SetupInterface, so the starting theme has to be set here.
    CoresSistemaAtual() = TemaInicial();
    DadosGerais->SetSistemaTouch(true);
    auto *lForm = TComponent::Create<TForm>(nullptr);
    lForm->SetTag(c.tag);
    if (c.botao)
        (new TButton(lForm))->SetName(QString::fromLatin1(c.botao));
    TPZ_Interface::SetupInterface(lForm);
    // Put back as soon as the set-up has read it, since DadosGerais is shared with the other
    // tests.
    DadosGerais->SetSistemaTouch(false);
    // Both conditions are needed: Qt drops its default title bar hints once CustomizeWindowHint is
    // set, and the missing minimise hint shows that it was not added back.
    EXPECT_EQ(!(lForm->windowFlags() & Qt::WindowMinimizeButtonHint)
                  && (lForm->windowFlags() & Qt::CustomizeWindowHint),
              c.soMenuDoSistema);
    delete lForm;
}

INSTANTIATE_TEST_SUITE_P(Casos, FormTouch, testing::ValuesIn(kCasosFechar),
                         [](const auto &info) { return std::string(info.param.nome); });

namespace {

// Adds nothing to TForm; it exists for its class name, which begins with the excluded text when
// case is ignored.
class TfOtr_DashboardTeste : public TForm {
public:
    using TForm::TForm;
};

}  // namespace

TEST_F(SetupInterface, OptionsLinkOnlyForMdiChildrenNotExcluded)
{
    int lLinks = 0;
    // Stands in for the real step and counts the calls, one for each form that would get a link.
    TPZ_Interface::EtapasSetup().CriarOpcoesLink = [&](TForm *, bool) { ++lLinks; };
    auto *lFilho = TComponent::Create<TForm>(nullptr);
    // The style has to be set before the set-up, which decides by it.
    lFilho->SetFormStyle(fsMDIChild);
    TPZ_Interface::SetupInterface(lFilho);
    EXPECT_EQ(lLinks, 1);
    auto *lDashboard = TComponent::Create<TfOtr_DashboardTeste>(nullptr);
    lDashboard->SetFormStyle(fsMDIChild);
    TPZ_Interface::SetupInterface(lDashboard);
    EXPECT_EQ(lLinks, 1) << "TFOTR_DASHBOARD forms get no options link";
    auto *lNormal = TComponent::Create<TForm>(nullptr);
    TPZ_Interface::SetupInterface(lNormal);
    EXPECT_EQ(lLinks, 1);
    delete lFilho;
    delete lDashboard;
    delete lNormal;
}

TEST_F(SetupInterface, CreateFormRunsTheSetUpThroughItsHook)
{
    // CreateForm does not set a form up by itself here; it calls this hook, which passes the form
    // on and ignores the flag.
    TPZ_Interface::EtapasCreateForm().SetupInterface = [](TForm *f, bool) { TPZ_Interface::SetupInterface(f); };
    TfAmostra *lForm = nullptr;
    TPZ_Interface::CreateForm(lForm, wsNormal);
    ASSERT_NE(lForm, nullptr);
    EXPECT_NE(Marcador(lForm), nullptr);
    EXPECT_NE(Marcador(lForm)->Contexto(), nullptr);
    // The hook would otherwise act on each form that later tests create.
    TPZ_Interface::EtapasCreateForm().SetupInterface = nullptr;
    delete lForm;
}

namespace {

// A link label of the kind the link units create beside a control.
class TRotuloLink : public TLabel, public TComponenteAuxiliar {
public:
    using TLabel::TLabel;
};

}  // namespace

TEST_F(SetupInterface, LinkLabelAddedLaterIsDressedAndListedAsAuxiliary)
{
    auto *lForm = TComponent::Create<TfAmostra>(nullptr);
    TPZ_Interface::SetupInterface(lForm);
    auto *lLink = new TRotuloLink(lForm);
    // The label came after the walk, so it is handed over explicitly and dressed under the context
    // the form already has.
    TPZ_Interface::ConfigurarComponenteAuxiliar(lLink);
    TPZInterfaceSetupMarker *m = Marcador(lForm);
    EXPECT_TRUE(m->ComponentesAuxiliares().contains(lLink));
    EXPECT_TRUE(TPZ_Interface::FaseExecutada(lLink, m->Contexto(), FaseSetupCompleto));
    EXPECT_EQ(lLink->Font().Color(), CoresSistemaAtual().CorFont);
    delete lLink;
    EXPECT_FALSE(m->ComponentesAuxiliares().contains(lLink)) << "a destroyed link leaves the list";
    delete lForm;
}

TEST_F(SetupInterface, AdvancedThemeOnlyReappliesGridBehaviour)
{
    // This theme leaves the controls' look alone, so width 300 and the full frame are the sample
    // form's own values. The grid still gets its popup menu and row selection.
    CoresSistemaAtual().Tipo = TSysTheme_Avancado;
    auto *lForm = TComponent::Create<TfAmostra>(nullptr);
    auto *lNome = lForm->findChild<TRzEdit *>(QStringLiteral("Edt_Nome"));
    TPZ_Interface::SetupInterface(lForm);
    EXPECT_EQ(lNome->Width(), 300) << "no walk and no colours in this theme";
    EXPECT_EQ(lNome->FrameSides(), sdAll);
    auto *lGrade = lForm->findChild<TDBGrid *>(QStringLiteral("Grd_Contatos"));
    ASSERT_NE(lGrade->PopupMenu(), nullptr);
    EXPECT_TRUE(lGrade->Options() & dgRowSelect);
    delete lForm;
}

// A form owns its entities and searches too; the set-up walks past them and dresses the controls.
TEST_F(SetupInterface, NonVisualComponentsOfTheFormAreLeftAlone)
{
    auto *lForm = TComponent::Create<TfAmostra>(nullptr);
    auto *lEntidade = new TComponent(lForm);
    lEntidade->SetName(QStringLiteral("FCadastro"));
    // Called twice, so that the entity is met by the first walk and by the repeated call; the
    // width of 299 below shows that the second one changed nothing.
    TPZ_Interface::SetupInterface(lForm);
    TPZ_Interface::SetupInterface(lForm);

    TPZInterfaceSetupMarker *m = Marcador(lForm);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->Contexto()->ComponentesPercorridos().contains(lEntidade));
    auto *lNome = lForm->findChild<TRzEdit *>(QStringLiteral("Edt_Nome"));
    ASSERT_NE(lNome, nullptr);
    EXPECT_EQ(lNome->Width(), 299);
    EXPECT_EQ(lForm->FindComponent(QStringLiteral("FCadastro")), lEntidade);
    delete lForm;  // frees the entity with the controls
}
