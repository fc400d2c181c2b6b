/*
 * Builds small forms by hand, dresses them with `TPZ_Interface::SetupInterface` and an explicit
 * colour set, then checks the properties that the walk left on the controls. What a control gets
 * depends on its class, Tag and starting values, so these are set before the walk, as are the
 * callbacks in `EtapasSetup()` and the touch flags. Table-driven suites cover the variants that
 * differ by one input, and the `Tema` fixture serves the single cases. Several cases walk the same
 * form twice with different themes, to prove that links, menu items and title bars are not added
 * again.
 */
#include <QScroller>
#include <gtest/gtest.h>

#include "DBCtrls.h"
#include "FormAmostra.h"
#include "TCoresSistema.h"
#include "TDadosGerais.h"
#include "TPZ_Fontes.h"
#include "uT_Modal.h"
#include "enums/TTipoModuloSistemaTipo.h"

namespace {

// Copies the first theme and forces `Flat` on, so that the flat-button expectations do not depend
// on the table. Each call returns a fresh, equal copy, which lets a test dress with one call and
// compare against another.
TCoresSistema Classico()
{
    TCoresSistema c = TabelaTemas()[0];
    c.Flat = true;
    return c;
}

// A form to hold the controls of one case; set up with an explicit theme.
class Tema : public testing::Test {
protected:
    // The version is chosen before the form exists, so form creation and the walk both run under
    // it. The form has no owner, so `TearDown` must delete it.
    void SetUp() override
    {
        UsarVersao(QStringLiteral("9001"), QStringLiteral("ZelnarGenerico"));
        FForm = TComponent::Create<TForm>(nullptr);
    }
    void TearDown() override { delete FForm; }
    void Vestir(const TCoresSistema &c) { TPZ_Interface::SetupInterface(FForm, c); }

    // As a fixture member it is built before `SetUp` and destroyed after `TearDown`, so it
    // outlives the form of the case.
    TemaGuardado FGuarda;
    TForm *FForm = nullptr;
};

}  // namespace

// ---- Raize labels by Tag ----

namespace {

// The tag and `corInicial` are inputs; the other values are what the label must show after the
// walk. Heights are measured against a starting height of 17.
struct CasoRotulo {
    const char *nome;
    int tag;
    TColor corInicial;
    int tamanho;
    bool negrito;
    TAlignment alinhamento;
    TFrameStyle bordaExterna;
    int altura;
};

// The height shows whether the variant was applied: tags 11, 12 and 18 grow from 17 to 21 and tag
// 28 to 27, while the unlisted tag 50 and tag -666 stay at 17 with no outer border.
const CasoRotulo kRotulos[] = {
    {"tag11_direita_borda_plana", 11, clWindowText, 8, false, taRightJustify, fsFlat, 21},
    {"tag18_12_negrito", 18, clWindowText, 12, true, taLeftJustify, fsFlat, 21},
    {"tag28_alto", 28, clWindowText, 12, false, taLeftJustify, fsFlat, 27},
    {"tag_nao_listada_sem_mudanca", 50, clWindowText, 8, false, taLeftJustify, fsNone, 17},
    {"vermelho_mantem_cor", 12, 0x0000FF, 8, false, taLeftJustify, fsFlat, 21},
    {"tag_menos666_so_cor", -666, clBlack, 8, false, taLeftJustify, fsNone, 17},
};

class RotuloRaize : public testing::TestWithParam<CasoRotulo> {
protected:
    TemaGuardado FGuarda;
};

}  // namespace

// Runs one row on a lone label. The label is given its tag, colour and bounds first, because the
// walk decides from them.
TEST_P(RotuloRaize, VarianteDoTag)
{
    const CasoRotulo &c = GetParam();
    const TCoresSistema lCores = Classico();
    auto *lForm = TComponent::Create<TForm>(nullptr);
    auto *l = new TRzLabel(lForm);
    l->SetBounds(0, 0, 90, 17);
    l->SetTag(c.tag);
    l->Font().SetColor(c.corInicial);
    TPZ_Interface::SetupInterface(lForm, lCores);
    EXPECT_EQ(l->Font().Size(), c.tamanho);
    EXPECT_EQ(l->Font().Bold(), c.negrito);
    EXPECT_EQ(l->Alignment(), c.alinhamento);
    EXPECT_EQ(l->BorderOuter(), c.bordaExterna);
    EXPECT_EQ(l->Height(), c.altura);
    // Only the two default text colours give way to the theme. A label starting at `clBlack` ends
    // with `CorFont`, while one starting at 0x0000FF keeps that value.
    const bool lCorPadrao = c.corInicial == clWindowText || c.corInicial == clBlack;
    EXPECT_EQ(l->Font().Color(), lCorPadrao ? lCores.CorFont : c.corInicial);
    EXPECT_EQ(l->Font().Quality() == fqClearType, c.tag != -666) << "Tag -666 keeps the designed look";
    delete lForm;
}

// The row's `nome` becomes part of the test name, so it must be unique within the table and use
// only letters, digits and underscores. That is why negative tags are spelled `menos`.
INSTANTIATE_TEST_SUITE_P(Tags, RotuloRaize, testing::ValuesIn(kRotulos),
                         [](const auto &info) { return std::string(info.param.nome); });

// ---- Panels, buttons, combos, grids in the standard phase ----

TEST_F(Tema, RaizePanelWithAnUnlistedTagTakesTheTitleColour)
{
    // Tag 5 stands for a tag without a panel variant of its own; tag 1 is the contrast, taking the
    // card colour and a flat border.
    auto *p = new TRzPanel(FForm);
    p->SetTag(5);
    auto *lCartao = new TRzPanel(FForm);
    lCartao->SetTag(1);
    Vestir(Classico());
    EXPECT_EQ(p->Color(), Classico().CorTitulo);
    EXPECT_EQ(lCartao->Color(), Classico().CorCard);
    EXPECT_EQ(lCartao->BorderOuter(), fsFlat);
}

TEST_F(Tema, RaizeButtonWithoutCaptionIsNeverFlat)
{
    // The theme asks for flat buttons, so the missing caption alone keeps this one raised. The
    // second button has a caption and tag 2, and shows the same main colour at rest and under the
    // mouse.
    auto *lSemTexto = new TRzButton(FForm);
    auto *lGravar = new TRzButton(FForm);
    lGravar->SetCaption(QStringLiteral("Gravar"));
    lGravar->SetTag(2);
    Vestir(Classico());
    EXPECT_FALSE(lSemTexto->Flat());
    EXPECT_TRUE(lGravar->Flat());
    EXPECT_EQ(lGravar->Color(), Classico().CorBotaoPrincipal);
    EXPECT_EQ(lGravar->HotTrackColor(), Classico().CorBotaoPrincipal);
}

// Both resulting heights are the item height plus 6: 30 gives 24, and 21 gives 15. The combo of 16
// is raised to 21, while the one of 30 is already tall enough and keeps its height.
TEST_F(Tema, ComboHeightGrowsThroughItsItemHeight)
{
    auto *lAlto = new TRzComboBox(FForm);
    lAlto->SetHeight(30);
    auto *lBaixo = new TRzComboBox(FForm);
    lBaixo->SetHeight(16);
    auto *lDesenhado = new TRzComboBox(FForm);
    lDesenhado->SetTag(-666);
    lDesenhado->SetHeight(16);
    Vestir(Classico());
    EXPECT_EQ(lAlto->Height(), 30);
    EXPECT_EQ(lAlto->ItemHeight(), 24);
    EXPECT_EQ(lBaixo->Height(), 21);
    EXPECT_EQ(lBaixo->ItemHeight(), 15);
    EXPECT_EQ(lBaixo->Style(), csOwnerDrawFixed);
    EXPECT_EQ(lDesenhado->Height(), 16) << "Tag -666 combo boxes are left alone";
}

// Raising the item height has no effect on this combo's height, so a loop that waited only for the
// height to reach its target would never end. The item height must stop at 21 while the control
// stays at 16.
TEST_F(Tema, ComboThatCannotGrowDoesNotHangTheSetUp)
{
    auto *lPreso = new TComboBox(FForm);
    lPreso->setFixedHeight(16);  // its height no longer follows the item height
    Vestir(Classico());
    EXPECT_EQ(lPreso->Height(), 16);
    EXPECT_EQ(lPreso->ItemHeight(), 21);
}

TEST_F(Tema, GridGetsItsWidthAsHintUnlessItHasOne)
{
    auto *lSemDica = new TDBGrid(FForm);
    // A fixed width makes the expected hint exact: the width is written as plain text, "320". The
    // second grid already has a hint, which must survive.
    lSemDica->setFixedWidth(320);
    lSemDica->AddColumn(QStringLiteral("NOME"), QStringLiteral("Nome"));
    auto *lComDica = new TDBGrid(FForm);
    lComDica->SetHint(QStringLiteral("X"));
    auto *lIntocada = new TDBGrid(FForm);
    lIntocada->SetTag(-1);
    Vestir(Classico());
    EXPECT_EQ(lSemDica->Hint(), QStringLiteral("320"));
    EXPECT_EQ(lSemDica->DrawingStyle(), gdsGradient);
    EXPECT_EQ(lSemDica->Columns(0).Title.Alignment, taCenter);
    EXPECT_EQ(lSemDica->TitleFont().Color(), Classico().CorFont);
    EXPECT_EQ(lComDica->Hint(), QStringLiteral("X"));
    EXPECT_EQ(lIntocada->Hint(), QString());
    EXPECT_EQ(lIntocada->DrawingStyle(), gdsThemed) << "Tag -1 grids are not themed";
    EXPECT_EQ(lIntocada->PopupMenu(), nullptr);
}

// ---- Grid behaviour by Tag (phase 1) ----

namespace {

// `configurarPermitido` is the answer the permission callback gives. `opcoesEsperadas` is the
// complete option set, compared for equality, so an extra flag fails the case just as a missing
// one does.
struct CasoGrade {
    const char *nome;
    int tag;
    bool configurarPermitido;
    bool somenteLeitura;
    TDBGridOptions opcoesEsperadas;
    QStringList itens;
    bool temTratadorTeclas;
};

// The order matters, because the menu captions are compared as whole lists. The two lists differ
// only in "Configurar", which sits second.
const QStringList kSemConfigurar = {"Localizar", "Exportar Dados", "Copiar para área de transferência"};
const QStringList kComConfigurar = {"Localizar", "Configurar", "Exportar Dados", "Copiar para área de transferência"};
// Options shared by the rows below; the tag 7 row starts from them too, but then masks out
// `dgCancelOnExit`.
constexpr TDBGridOptions kBase = dgTitles | dgIndicator | dgColLines | dgTabs | dgCancelOnExit | dgTitleClick;

// Read-only rows select whole rows, and editable ones carry `dgEditing` instead. Permission is
// needed for "Configurar" but is not enough: tag 3 gains or loses the item with it, while tags 1,
// 4, 6 and 7 lack the item even when it is granted.
const CasoGrade kGrades[] = {
    {"tag0", 0, true, true, kBase | dgColumnResize | dgRowSelect | dgAlwaysShowSelection, kComConfigurar, true},
    {"tag1_edita", 1, true, false, kBase | dgEditing | dgColumnResize, kSemConfigurar, true},
    {"tag3_multisselecao", 3, true,
     true, kBase | dgColumnResize | dgRowLines | dgRowSelect | dgAlwaysShowSelection | dgMultiSelect, kComConfigurar,
     true},
    {"tag3_configuracao_proibida", 3, false, true,
     kBase | dgColumnResize | dgRowLines | dgRowSelect | dgAlwaysShowSelection | dgMultiSelect, kSemConfigurar, true},
    {"tag4_nunca_configura", 4, true, false, kBase | dgEditing | dgColumnResize, kSemConfigurar, true},
    {"tag6_sem_teclas", 6, true, false, kBase | dgEditing | dgColumnResize, kSemConfigurar, false},
    {"tag7_sem_cancel_on_exit", 7, true, true,
     (kBase | dgColumnResize | dgRowSelect | dgAlwaysShowSelection) & ~dgCancelOnExit, kSemConfigurar, true},
};

class GradePorTag : public testing::TestWithParam<CasoGrade> {
protected:
    TemaGuardado FGuarda;
};

}  // namespace

TEST_P(GradePorTag, OpcoesMenuETeclas)
{
    const CasoGrade &c = GetParam();
    // Both callbacks are in place before the walk, which consults the first for the menu and can
    // hand the second to grids as their key handler.
    TPZ_Interface::EtapasSetup().PermiteConfigurarGrid = [&] { return c.configurarPermitido; };
    TPZ_Interface::EtapasSetup().OnDBGridKeyDown = [](QObject *, int &, Qt::KeyboardModifiers) {};
    auto *lForm = TComponent::Create<TForm>(nullptr);
    auto *g = new TDBGrid(lForm);
    g->SetTag(c.tag);
    g->OnKeyDown = [](QObject *, int &, Qt::KeyboardModifiers) {};  // even its own handler goes for Tag 6
    TPZ_Interface::SetupInterface(lForm, Classico());
    EXPECT_EQ(g->Options(), c.opcoesEsperadas);
    EXPECT_EQ(g->ReadOnly(), c.somenteLeitura);
    // Stops the case here when no menu was attached, since the next check dereferences it.
    ASSERT_NE(g->PopupMenu(), nullptr);
    EXPECT_EQ(g->PopupMenu()->Captions(), c.itens);
    EXPECT_EQ(bool(g->OnKeyDown), c.temTratadorTeclas);
    delete lForm;
}

INSTANTIATE_TEST_SUITE_P(Tags, GradePorTag, testing::ValuesIn(kGrades),
                         [](const auto &info) { return std::string(info.param.nome); });

// The grid's own item stays first, followed by one separator and four standard items, six entries
// in all. If the second walk added its five again, there would be eleven.
TEST_F(Tema, GridWithItsOwnPopupGetsASeparatorAndItemsOnce)
{
    auto *g = new TDBGrid(FForm);
    auto *lMenu = new TPopupMenu(FForm);
    auto *lProprio = new TMenuItem(FForm);
    lProprio->SetCaption(QStringLiteral("Detalhes"));
    lMenu->Add(lProprio);
    g->SetPopupMenu(lMenu);
    Vestir(Classico());
    Vestir(TabelaTemas()[4]);  // another walk, another key: phase 1 runs again
    EXPECT_EQ(lMenu->Captions(), (QStringList{"Detalhes", "-", "Localizar", "Configurar", "Exportar Dados",
                                              "Copiar para área de transferência"}));
}

TEST_F(Tema, GridWithoutHandlerGetsTheFrameworkKeyHandler)
{
    // Counts calls that reach the framework callback. The grid starts without a handler, so
    // whatever it holds after the walk was put there by it, and invoking that once must raise the
    // count to 1.
    int lChamadas = 0;
    TPZ_Interface::EtapasSetup().OnDBGridKeyDown = [&](QObject *, int &, Qt::KeyboardModifiers) { ++lChamadas; };
    auto *g = new TDBGrid(FForm);
    g->SetTag(1);
    Vestir(Classico());
    ASSERT_TRUE(bool(g->OnKeyDown));
    // The handler takes the key by reference, so it needs a variable and not a constant.
    int lTecla = Qt::Key_F2;
    g->OnKeyDown(g, lTecla, Qt::NoModifier);
    EXPECT_EQ(lChamadas, 1);
}

// ---- Links created by the standard phase ----

namespace {

// The label is owned by the edit's owner, the form, and not by the edit. This is what lets the
// test find it in the form's component list.
TComponent *CriarRotulo(TComponent *pEdit)
{
    return new TLabel(pEdit->Owner());
}

// Mask, tag and font size are inputs; the last two fields are the expected link position and
// width. A negative left also means that the creation callback must never run.
struct CasoCalendario {
    const char *nome;
    const char *mascara;
    int tag;
    int tamanhoFonte;
    int esquerdaEsperada;  // -1: no link
    int larguraEsperada;
};

// The edit spans x 100 to 220, and both links end at 218: 204 + 14 with font size 8, 198 + 20 with
// size 10. A leading "!" in the mask makes no difference, but a time mask or tag -999 on the edit
// prevents the link.
const CasoCalendario kCalendarios[] = {
    {"fonte8", "99/99/9999;1; ", 0, 8, 204, 14},
    {"fonte10", "!99/99/9999;1; ", 0, 10, 198, 20},
    {"ja_tem_link", "99/99/9999;1; ", -999, 8, -1, 0},
    {"outra_mascara", "99:99;1;_", 0, 8, -1, 0},
};

class LinkCalendario : public testing::TestWithParam<CasoCalendario> {
protected:
    TemaGuardado FGuarda;
};

}  // namespace

TEST_P(LinkCalendario, UmLinkAoLadoDaData)
{
    const CasoCalendario &c = GetParam();
    int lCriados = 0;
    // Counts creations as well as supplying the label, so a second link would be noticed even if
    // the search below found a correct one.
    TPZ_Interface::EtapasSetup().CriarLinkCalendario = [&](TComponent *e) {
        ++lCriados;
        return CriarRotulo(e);
    };
    auto *lForm = TComponent::Create<TForm>(nullptr);
    auto *e = new TRzMaskEdit(lForm);
    e->SetEditMask(QString::fromLatin1(c.mascara));
    e->SetTag(c.tag);
    e->Font().SetSize(c.tamanhoFonte);
    e->SetBounds(100, 10, 120, 21);
    TPZ_Interface::SetupInterface(lForm, Classico());
    TPZ_Interface::SetupInterface(lForm, TabelaTemas()[2]);  // a second walk adds no second link
    EXPECT_EQ(lCriados, c.esquerdaEsperada < 0 ? 0 : 1);
    if (c.esquerdaEsperada >= 0) {
        TLabel *lLink = nullptr;
        // Keeps the last label found. The form was given only the edit, so a label here can only
        // be the link.
        for (TComponent *comp : lForm->ComponentList())
            if (auto *l = dynamic_cast<TLabel *>(comp))
                lLink = l;
        ASSERT_NE(lLink, nullptr);
        EXPECT_EQ(lLink->Left(), c.esquerdaEsperada);
        EXPECT_EQ(lLink->Width(), c.larguraEsperada);
        EXPECT_EQ(lLink->Tag(), -999);
        // The form is never shown, so `isVisible()` would be false for the link in either case.
        // `isHidden()` is used to check the link's own hidden state.
        e->SetVisible(false);
        EXPECT_TRUE(lLink->isHidden()) << "the link follows the edit";
    }
    delete lForm;
}

INSTANTIATE_TEST_SUITE_P(Casos, LinkCalendario, testing::ValuesIn(kCalendarios),
                         [](const auto &info) { return std::string(info.param.nome); });

// The edit occupies (100, 10) with size 120 by 21. The link is inset by 1 at top and bottom,
// giving y 11 and height 19, and ends 2 before the right edge: 199 + 19 = 218.
TEST_F(Tema, IconListLinkSitsInsideTheRightEndOfTheEdit)
{
    TLabel *lLink = nullptr;
    TPZ_Interface::EtapasSetup().CriarIconListEdit = [&](TComponent *e) {
        lLink = new TLabel(e->Owner());
        return lLink;
    };
    auto *e = new TRzEdit(FForm);
    e->SetTag(13);
    e->SetBounds(100, 10, 120, 21);
    Vestir(Classico());
    ASSERT_NE(lLink, nullptr);
    EXPECT_EQ(lLink->geometry(), QRect(199, 11, 19, 19));
    EXPECT_EQ(lLink->Tag(), -703);
    EXPECT_EQ(lLink->Caption(), TPZ_Fontes::TextoGlifo(0xF4B2));
    Vestir(TabelaTemas()[15]);
    EXPECT_EQ(FForm->ComponentCount(), 3) << "edit, link and marker: no second link";
}

// ---- Touch systems ----

namespace {

// `tamanho` is the font size before the walk. `caixaAlta` is checked only for controls built on
// the `QLineEdit` edit base, so it has no effect in the other rows.
struct CasoTouch {
    const char *nome;
    const char *classe;
    int tag;
    int tamanho;
    int tamanhoEsperado;
    bool caixaAlta;
};

// A size of 9 is raised to 12, 11 or 10 depending on the class, but 14 is not reduced. The two
// special tags are independent: -1 keeps the font yet still gets upper case, and 457 keeps the
// case yet still gets the larger font.
const CasoTouch kTouch[] = {
    {"edit_9_vira_12", "TEdit", 0, 9, 12, true},
    {"combo_vira_11", "TComboBox", 0, 9, 11, false},
    {"botao_vira_10", "TButton", 0, 9, 10, false},
    {"edit_14_fica", "TEdit", 0, 14, 14, true},
    {"tag_menos1_mantem_fonte", "TEdit", -1, 9, 9, true},
    {"tag457_mantem_caixa", "TEdit", 457, 9, 12, false},
    {"edit_raize_caixa_alta", "TRzEdit", 0, 9, 12, true},
};

class Touch : public testing::TestWithParam<CasoTouch> {
protected:
    TemaGuardado FGuarda;
};

// Maps the class name in a row to a control owned by `pDono`. Any name not tested for gives a
// plain `TEdit`.
TComponent *CriarPorClasse(const QString &pClasse, TComponent *pDono)
{
    if (pClasse == QLatin1String("TComboBox"))
        return new TComboBox(pDono);
    if (pClasse == QLatin1String("TButton"))
        return new TButton(pDono);
    if (pClasse == QLatin1String("TRzEdit"))
        return new TRzEdit(pDono);
    return new TEdit(pDono);
}

}  // namespace

TEST_P(Touch, FontesECaixaAlta)
{
    const CasoTouch &c = GetParam();
    // These flags live in the shared `DadosGerais`, so they are on only around the walk and are
    // cleared before the checks. Later cases then start without touch.
    DadosGerais->SetSistemaTouch(true);
    DadosGerais->SetSistemaTouchFontePadrao(true);
    auto *lForm = TComponent::Create<TForm>(nullptr);
    TComponent *lComp = CriarPorClasse(QString::fromLatin1(c.classe), lForm);
    lComp->SetTag(c.tag);
    auto *lControle = dynamic_cast<TControl *>(lComp);
    lControle->Font().SetSize(c.tamanho);
    TPZ_Interface::SetupInterface(lForm, Classico());
    DadosGerais->SetSistemaTouch(false);
    DadosGerais->SetSistemaTouchFontePadrao(false);
    EXPECT_EQ(std::as_const(*lControle).Font().Size(), c.tamanhoEsperado);
    if (auto *e = dynamic_cast<TEditBase<QLineEdit> *>(lComp))
        EXPECT_EQ(e->CharCase() == ecUpperCase, c.caixaAlta);
    delete lForm;
}

INSTANTIATE_TEST_SUITE_P(Casos, Touch, testing::ValuesIn(kTouch),
                         [](const auto &info) { return std::string(info.param.nome); });

// The counterpart of the touch cases. The button has a click handler, so a guard count of zero
// cannot be put down to there being no event to guard.
TEST_F(Tema, NotTouchSystemGetsNoGuardNoUpperCaseNoLargerFont)
{
    int lGuardas = 0;
    TPZ_Interface::EtapasSetup().CriarClickSecurity = [&](TComponent *) { ++lGuardas; };
    auto *b = new TButton(FForm);
    b->OnClick = [](QObject *) {};
    auto *e = new TEdit(FForm);
    e->Font().SetSize(9);
    Vestir(Classico());
    EXPECT_EQ(lGuardas, 0);
    EXPECT_EQ(e->CharCase(), ecNormal);
    EXPECT_EQ(std::as_const(*e).Font().Size(), 9);
}

TEST_F(Tema, TouchScrollingControlsScrollByFingerAndPanelGridsGetTheClickGuard)
{
    // Records which controls were handed to the guard callback, not just how many. Of the two
    // panel grids only the one with a double-click handler may appear.
    QList<TComponent *> lGuardados;
    TPZ_Interface::EtapasSetup().CriarClickSecurity = [&](TComponent *c) { lGuardados << c; };
    auto *lPaineis = new TDBCtrlGrid(FForm);
    lPaineis->OnDblClick = [](QObject *) {};
    auto *lPaineisSemEvento = new TDBCtrlGrid(FForm);
    auto *lRolagem = new TScrollBox(FForm);
    auto *lGradeSozinha = new TDBGrid(FForm);
    // Tag -1 keeps this grid out of the theming branch, so it still reaches the touch step and
    // gets the tablet options. The untagged grid below does not.
    lGradeSozinha->SetTag(-1);
    auto *lGrade = new TDBGrid(FForm);  // dressed by the grid branch, which stops before touch
    auto *lPainel = new TPanel(FForm);
    DadosGerais->SetSistemaTouch(true);
    Vestir(Classico());
    DadosGerais->SetSistemaTouch(false);
    const TTabletOptions lEsperado = toPressAndHold | toTouchUIForceOn | toSmoothScrolling;
    for (TControl *c : std::initializer_list<TControl *>{lPaineis, lPaineisSemEvento, lRolagem, lGradeSozinha})
        EXPECT_EQ(c->TabletOptions(), lEsperado) << dynamic_cast<QObject *>(c)->metaObject()->className();
    // The scroller is attached to the viewport, the widget that moves the content, so the check
    // has to ask for it there and not on the scroll box.
    EXPECT_TRUE(QScroller::hasScroller(lRolagem->viewport()));
    EXPECT_TRUE(lPaineis->testAttribute(Qt::WA_AcceptTouchEvents));
    EXPECT_EQ(lGrade->TabletOptions(), 0);
    EXPECT_EQ(lPainel->TabletOptions(), 0);
    EXPECT_EQ(lGuardados, QList<TComponent *>{lPaineis});
}

TEST_F(Tema, NotTouchSystemLeavesTabletOptionsAlone)
{
    auto *lPaineis = new TDBCtrlGrid(FForm);
    auto *lRolagem = new TScrollBox(FForm);
    Vestir(Classico());
    EXPECT_EQ(lPaineis->TabletOptions(), 0);
    EXPECT_FALSE(QScroller::hasScroller(lRolagem->viewport()));
}

// ---- Dashboard 2 ----

TEST_F(Tema, Dashboard2ButtonsEditsAndMemos)
{
    // Uses the initial theme instead of `Classico()`, because the card-coloured buttons and
    // underlined edits belong to that look.
    const TCoresSistema lCores = TemaInicial();
    auto *lPainel = new TRzPanel(FForm);
    lPainel->SetTag(-700);
    // The form owns the button but the panel is its parent. The colour of an unlisted tag comes
    // from the parent, so this button must end up with the panel's card colour.
    auto *lBotao = new TRzButton(FForm, lPainel);
    lBotao->SetCaption(QStringLiteral("Outro"));
    lBotao->SetTag(7);
    auto *lPrincipal = new TRzButton(FForm, lPainel);
    lPrincipal->SetCaption(QStringLiteral("Gravar"));
    lPrincipal->SetTag(2);
    auto *lEdit = new TRzEdit(FForm);
    lEdit->SetBounds(0, 0, 120, 21);
    auto *lMemo = new TRzMemo(FForm);
    lMemo->SetTag(-1);
    Vestir(lCores);
    EXPECT_EQ(lBotao->Color(), lCores.CorCard) << "an unlisted Tag shows its parent's colour";
    EXPECT_EQ(lPrincipal->Color(), lCores.CorBotaoPrincipal);
    EXPECT_EQ(lPrincipal->DisabledTextColor(), lCores.CorFonteBotaoPrincipalDesabilitado);
    // The edit loses one pixel each way, from 120 by 21 to 119 by 20, and keeps only its bottom
    // line.
    EXPECT_EQ(lEdit->size(), QSize(119, 20));
    EXPECT_EQ(lEdit->FrameSides(), sdBottom);
    EXPECT_EQ(lMemo->FrameSides(), 0) << "a Tag -1 memo shows no frame line at all";
}

namespace {

// `posicaoEdicao` is the numeric value of a `TTipoModuloSistemaTipo`, which the test turns into
// the system code to run under.
struct CasoTitulo {
    const char *nome;
    int posicaoEdicao;
    TFormStyle estilo;
    bool ganhaTitulo;
};

// Each negative row changes a single input of the first one, the form style or the edition, so
// both conditions are shown to be necessary.
const CasoTitulo kTitulos[] = {
    {"edicao_certa", 1, fsNormal, true},
    {"filho_mdi", 1, fsMDIChild, false},
    {"outra_edicao", 4, fsNormal, false},
};

class TituloDashboard2 : public testing::TestWithParam<CasoTitulo> {
protected:
    TemaGuardado FGuarda;
};

}  // namespace

TEST_P(TituloDashboard2, DialogoComBordaGanhaBarraPropria)
{
    const CasoTitulo &c = GetParam();
    // The code is derived from the edition through `CodigoSistema`, so the table does not depend
    // on the actual code values. It must be in force before the dialog is created and dressed.
    UsarVersao(QString::number(TPZ_Versao::CodigoSistema(TTipoModuloSistemaTipo(c.posicaoEdicao))),
               QStringLiteral("ZelnarGenerico"));
    auto *lDialogo = TComponent::Create<TModal>(nullptr);
    lDialogo->SetCaption(QStringLiteral("Confirmação"));
    lDialogo->SetBorderStyle(bsDialog);
    lDialogo->resize(400, 300);
    auto *lOk = new TButton(lDialogo);
    lOk->SetBounds(10, 250, 80, 25);
    auto *lCancelar = new TButton(lDialogo);
    lCancelar->SetBounds(100, 250, 80, 25);
    if (c.estilo == fsMDIChild)
        lDialogo->SetFormStyle(fsMDIChild);
    TPZ_Interface::SetupInterface(lDialogo, TemaInicial());
    // The bar and the client panel are found by component name, so renaming either in the set-up
    // code breaks these lookups.
    auto *lTitulo = dynamic_cast<TRzPanel *>(lDialogo->FindComponent(QStringLiteral("Pnl_Titulo_Topo_Form")));
    ASSERT_EQ(lTitulo != nullptr, c.ganhaTitulo);
    if (!c.ganhaTitulo) {
        EXPECT_NE(lDialogo->BorderStyle(), bsNone);
        delete lDialogo;
        return;
    }
    EXPECT_EQ(lDialogo->BorderStyle(), bsNone);
    // The title bar takes 27 pixels and the form grows by as much, 300 to 327, so the client panel
    // below it keeps the full original 400 by 300.
    EXPECT_EQ(lDialogo->size(), QSize(400, 327));
    EXPECT_EQ(lTitulo->Caption(), QStringLiteral(" Confirmação"));
    EXPECT_EQ(lTitulo->Tag(), -702);
    auto *lCliente = dynamic_cast<TRzPanel *>(lDialogo->FindComponent(QStringLiteral("Pnl_Father_Client_Form")));
    ASSERT_NE(lCliente, nullptr);
    EXPECT_EQ(lOk->parentWidget(), lCliente);
    // The coordinates are now relative to the client panel. Unchanged at y 250, the button really
    // sits at 277 on the form, moved down with the rest of the content.
    EXPECT_EQ(lOk->geometry(), QRect(10, 250, 80, 25)) << "controls keep their place on the client panel";
    EXPECT_EQ(lCliente->geometry(), QRect(0, 27, 400, 300));
    TSpeedButton *lX = nullptr;
    for (TComponent *comp : lDialogo->ComponentList())
        if (auto *sb = dynamic_cast<TSpeedButton *>(comp))
            lX = sb;
    ASSERT_NE(lX, nullptr);
    EXPECT_EQ(lX->Caption(), QStringLiteral("X"));
    // The dialog must be visible before the click; otherwise the check after it would pass without
    // the button doing anything.
    lDialogo->Show();
    lX->click();
    EXPECT_FALSE(lDialogo->isVisible()) << "X closes the dialog";
    TPZ_Interface::SetupInterface(lDialogo, TabelaTemas()[16]);
    int lTitulos = 0;
    for (TComponent *comp : lDialogo->ComponentList())
        lTitulos += comp->Name() == QLatin1String("Pnl_Titulo_Topo_Form");
    EXPECT_EQ(lTitulos, 1) << "the title bar is built once per form";
    delete lDialogo;
}

INSTANTIATE_TEST_SUITE_P(Casos, TituloDashboard2, testing::ValuesIn(kTitulos),
                         [](const auto &info) { return std::string(info.param.nome); });
