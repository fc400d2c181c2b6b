/*
 * Checks which look SetupInterface gives to a control, depending on its class, its Tag and the
 * style in use. Each row of kCasos has a function that builds the control on a form and another
 * that compares its properties with the theme just applied; the parameterised test creates,
 * applies and compares in that order. Separate tests cover what a row cannot express, such as a
 * second walk over the same form, which must not repeat its work. The last fixture binds a combo
 * box to a one-row data set and follows the eraser label from its creation to the click that
 * clears the field.
 */
#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include "AdvCtrls.h"
#include "Chart.h"
#include "DBCtrls.h"
#include "FormAmostra.h"
#include "Grids.h"
#include "JvCtrls.h"
#include "RzDiversos.h"
#include "RzGroupBar.h"
#include "TCoresSistema.h"
#include "TGroupBoxDinamico.h"
#include "TMultiSelect.h"
#include "TPZ_Fontes.h"
#include "TPZ_Geral.h"
#include "T_EmptyComboboxLabel.h"
#include "ComCtrls.h"
#include "cxControles.h"
#include "cxGrid.h"

// The theme of the DevExpress, TMS, JVCL, TeeChart, data-aware and smaller
// Raize controls, by class and Tag, in the classic and the dashboard-2 style.

namespace {

// Works on a copy of the first theme in the table, so forcing Flat here does not alter the table
// itself.
TCoresSistema Classico()
{
    TCoresSistema c = TabelaTemas()[0];
    c.Flat = true;
    return c;
}

// conferir receives the same theme that was applied, so a row can compare with the theme's fields
// and not with fixed colours. dashboard2 selects TemaInicial; otherwise the theme comes from
// Classico.
struct Caso {
    const char *nome;
    bool dashboard2;
    std::function<TComponent *(TForm *)> criar;
    std::function<void(TComponent *, const TCoresSistema &)> conferir;
};

// The form becomes the owner, so deleting it in TearDown removes the control. The Tag is set here,
// before the theme is applied, because the Tag takes part in choosing the settings.
template <class T>
std::function<TComponent *(TForm *)> Criar(qintptr pTag = 0)
{
    return [pTag](TForm *f) -> TComponent * {
        auto *c = new T(f);
        c->SetTag(pTag);
        return c;
    };
}

// The cast is dereferenced without a check, so T has to be the class that Criar built in the same
// row, or one of its bases.
template <class T, class F>
std::function<void(TComponent *, const TCoresSistema &)> Conferir(F f)
{
    return [f](TComponent *c, const TCoresSistema &t) { f(*dynamic_cast<T *>(c), t); };
}

// The row name becomes the test name, so it must be unique and hold only letters, digits and
// underscores.
const Caso kCasos[] = {
    {"cx_label_tag0", false, Criar<TcxLabel>(), Conferir<TcxLabel>([](TcxLabel &l, const TCoresSistema &t) {
         EXPECT_TRUE(l.Transparent());
         EXPECT_EQ(l.Font().Name(), t.FontName);
         // Only the border follows the title colour here; the labels with the negative Tags below
         // expect clNone for it.
         EXPECT_EQ(l.Style.BorderColor, t.CorTitulo);
         EXPECT_EQ(l.Font().Quality(), fqClearType);
     })},
    {"cx_label_menos704_dashboard2", true, Criar<TcxLabel>(-704), Conferir<TcxLabel>([](TcxLabel &l, const TCoresSistema &t) {
         // In this style the label takes the highlight colour of the theme, while the classic row
         // that follows expects its text colour to stay clWindowText.
         EXPECT_EQ(l.Font().Color(), t.CorFontLabelDestaque);
         EXPECT_EQ(l.Style.BorderColor, clNone);
         EXPECT_TRUE(l.Transparent());
     })},
    {"cx_label_menos703_classico_mantem_cor", false, Criar<TcxLabel>(-703), Conferir<TcxLabel>([](TcxLabel &l, const TCoresSistema &) {
         EXPECT_EQ(l.Font().Color(), clWindowText);
         EXPECT_EQ(l.Style.BorderColor, clNone);
         // Transparency is left off as well, unlike in the two label rows before this one.
         EXPECT_FALSE(l.Transparent());
     })},
    {"cx_dblabel_tag0", false, Criar<TcxDBLabel>(), Conferir<TcxDBLabel>([](TcxDBLabel &l, const TCoresSistema &t) {
         EXPECT_TRUE(l.Transparent());
         EXPECT_EQ(l.Style.BorderColor, t.CorTitulo);
     })},
    {"cx_textedit_tag99", false, Criar<TcxTextEdit>(99), Conferir<TcxTextEdit>([](TcxTextEdit &e, const TCoresSistema &t) {
         // With Tag 99 the disabled state shows the title colour both as fill and as border, so
         // the two cannot be told apart; the focused state stays white.
         EXPECT_EQ(e.StyleDisabled.Color, t.CorTitulo);
         EXPECT_EQ(e.StyleDisabled.BorderStyle, ebsThick);
         EXPECT_EQ(e.StyleDisabled.BorderColor, t.CorTitulo);
         EXPECT_EQ(e.StyleFocused.Color, clWhite);
         EXPECT_EQ(e.Font().Name(), t.FontName);
     })},
    {"cx_dateedit_dashboard2_sublinhado", true, Criar<TcxDateEdit>(), Conferir<TcxDateEdit>([](TcxDateEdit &e, const TCoresSistema &t) {
         // The edit is drawn as a single line at the bottom. Native drawing has to be off for
         // that, and the line turns thick and takes the title colour on focus.
         EXPECT_EQ(e.Style.Edges, sdBottom);
         EXPECT_FALSE(e.Style.NativeStyle);
         EXPECT_EQ(e.Style.BorderColor, t.CorFont);
         EXPECT_EQ(e.Style.Color, t.CorFundoEdit);
         EXPECT_EQ(e.StyleFocused.BorderStyle, ebsThick);
         EXPECT_EQ(e.StyleFocused.BorderColor, t.CorTitulo);
     })},
    {"cx_currency_dashboard2_sem_linha", true, Criar<TcxCurrencyEdit>(), Conferir<TcxCurrencyEdit>([](TcxCurrencyEdit &e, const TCoresSistema &) {
         // The same style does not underline this class: native drawing and all four edges remain,
         // in contrast to the date edit above.
         EXPECT_TRUE(e.Style.NativeStyle);
         EXPECT_EQ(e.Style.Edges, sdAll);
     })},
    {"cx_grid_segoe_e_exportar", false, Criar<TcxGrid>(), Conferir<TcxGrid>([](TcxGrid &g, const TCoresSistema &) {
         EXPECT_EQ(g.Font().Name(), QStringLiteral("Segoe UI"));
         // A fatal check, because the next line goes through the pointer.
         ASSERT_NE(g.PopupMenu(), nullptr);
         EXPECT_EQ(g.PopupMenu()->Captions(), QStringList{QStringLiteral("Exportar Dados")});
     })},
    {"string_grid_tag0_opcoes_1055", false, Criar<TStringGrid>(), Conferir<TStringGrid>([](TStringGrid &g, const TCoresSistema &t) {
         EXPECT_EQ(g.FixedColor(), t.CorFundo);
         // 1055 is 31 + 1024, so a grid with Tag 0 gains one option bit over the 31 that the Tag 1
         // grid in the next row still has.
         EXPECT_EQ(g.Options(), 1055);
         EXPECT_FALSE(g.Ctl3D());
     })},
    {"string_grid_tag1_mantem_opcoes", false, Criar<TStringGrid>(1), Conferir<TStringGrid>([](TStringGrid &g, const TCoresSistema &t) {
         // The fixed cells are coloured for Tag 1 too; only the options are left alone.
         EXPECT_EQ(g.FixedColor(), t.CorFundo);
         EXPECT_EQ(g.Options(), 31);
     })},
    {"rz_grid_panel_menos99", false, Criar<TRzGridPanel>(-99), Conferir<TRzGridPanel>([](TRzGridPanel &p, const TCoresSistema &t) {
         EXPECT_TRUE(p.Transparent());
         EXPECT_EQ(p.BorderOuter(), fsFlatBold);
         // The panel itself is transparent, so the title colour appears in its flat border only.
         EXPECT_EQ(p.FlatColor(), t.CorTitulo);
     })},
    {"rz_flow_panel_tag5_cor_titulo", false, Criar<TRzFlowPanel>(5), Conferir<TRzFlowPanel>([](TRzFlowPanel &p, const TCoresSistema &t) {
         // Tag 5 fills the panel with the title colour, which needs transparency off to be
         // visible.
         EXPECT_EQ(p.Color(), t.CorTitulo);
         EXPECT_FALSE(p.Transparent());
     })},
    {"grid_panel_cor_fundo", false, Criar<TGridPanel>(7), Conferir<TGridPanel>([](TGridPanel &p, const TCoresSistema &t) {
         EXPECT_EQ(p.Color(), t.CorFundo);
     })},
    {"rz_check_group", false, Criar<TRzCheckGroup>(), Conferir<TRzCheckGroup>([](TRzCheckGroup &g, const TCoresSistema &t) {
         EXPECT_EQ(g.Color(), t.CorFundo);
         EXPECT_EQ(g.Font().Color(), t.CorFont);
     })},
    {"rz_radio_group", false, Criar<TRzRadioGroup>(), Conferir<TRzRadioGroup>([](TRzRadioGroup &g, const TCoresSistema &t) {
         EXPECT_EQ(g.Color(), t.CorFundo);
         EXPECT_EQ(g.Font().Name(), t.FontName);
     })},
    {"rz_group_fechado_315", false, Criar<TRzGroup>(), Conferir<TRzGroup>([](TRzGroup &g, const TCoresSistema &t) {
         // A closed group is only as tall as its caption, so Height below is 30 too, while 315 is
         // kept as the height to use once it opens.
         EXPECT_EQ(g.CaptionHeight(), 30);
         EXPECT_FALSE(g.Opened());
         EXPECT_EQ(g.OpenedHeight(), 315);
         // A fixed colour and not one from the theme, so the caption looks the same in each theme.
         // The default flag must be off for it to count.
         EXPECT_EQ(g.CaptionColor, TColor(0xC97A4A));
         EXPECT_FALSE(g.CaptionColorDefault);
         EXPECT_EQ(g.CaptionFont().Color(), clWhite);
         EXPECT_TRUE(g.CaptionFont().Bold());
         EXPECT_EQ(g.Color(), t.CorFundo);
         EXPECT_EQ(g.Height(), 30);
     })},
    {"rz_group_bar_exclusiva", false, Criar<TRzGroupBar>(), Conferir<TRzGroupBar>([](TRzGroupBar &b, const TCoresSistema &t) {
         EXPECT_EQ(b.GroupBorderSize, 3);
         // Exclusive mode goes together with the groups that start closed.
         EXPECT_TRUE(b.ExclusiveMode);
         EXPECT_EQ(b.Color(), t.CorTitulo);
     })},
    {"rz_spin_buttons", false, Criar<TRzSpinButtons>(), Conferir<TRzSpinButtons>([](TRzSpinButtons &b, const TCoresSistema &t) {
         EXPECT_EQ(b.Color(), t.CorBotaoSecundario);
     })},
    {"rz_check_list", false, Criar<TRzCheckList>(), Conferir<TRzCheckList>([](TRzCheckList &l, const TCoresSistema &t) {
         EXPECT_EQ(l.Color(), t.CorFundo);
     })},
    {"db_ctrl_grid_666", false, Criar<TDBCtrlGrid>(666), Conferir<TDBCtrlGrid>([](TDBCtrlGrid &g, const TCoresSistema &t) {
         EXPECT_EQ(g.Color(), t.CorFundo);
         // The selection colour is fixed, whereas the background follows the theme.
         EXPECT_EQ(g.SelectedColor(), TColor(0xC0DCC0));
     })},
    {"jv_toolbar_botoes_cor_do_tema", false, Criar<TJvToolBar>(), Conferir<TJvToolBar>([](TJvToolBar &b, const TCoresSistema &) {
         EXPECT_TRUE(b.Flat());
         EXPECT_EQ(b.EdgeInner, esNone);
         EXPECT_EQ(b.EdgeOuter, esNone);
         EXPECT_EQ(b.Font().Name(), QStringLiteral("Segoe UI"));
         // Calling an empty function object would throw, so the test stops here if the handler was
         // not installed.
         ASSERT_TRUE(b.OnAdvancedCustomDrawButton);
         TFont f;
         // The handler is run by hand with a null button, so it must not need one. It writes its
         // colour into the font passed in, and the expected value comes from CoresSistemaAtual and
         // not from the theme parameter.
         b.OnAdvancedCustomDrawButton(&b, nullptr, f);
         EXPECT_EQ(f.Color(), CoresSistemaAtual().CorFont);
     })},
    {"adv_smooth_panel_menos706", false, Criar<TAdvSmoothPanel>(-706), Conferir<TAdvSmoothPanel>([](TAdvSmoothPanel &p, const TCoresSistema &) {
         // Both ends of the gradient have the same grey; the fade comes from the opacity alone,
         // which runs from 130 down to 0.
         EXPECT_EQ(p.Fill.Color, TColor(0x808080));
         EXPECT_EQ(p.Fill.ColorTo, TColor(0x808080));
         EXPECT_EQ(p.Fill.GradientType, gtHorizontal);
         EXPECT_EQ(p.Fill.Opacity, 130);
         EXPECT_EQ(p.Fill.OpacityTo, 0);
         EXPECT_EQ(p.Fill.ShadowColor, clBlack);
     })},
    {"adv_smooth_panel_menos701_card", false, Criar<TAdvSmoothPanel>(-701), Conferir<TAdvSmoothPanel>([](TAdvSmoothPanel &p, const TCoresSistema &t) {
         // Panel fill and caption text change together, so that the caption stays readable on the
         // card colour.
         EXPECT_EQ(p.Fill.Color, t.CorCard);
         EXPECT_EQ(p.Caption.Font.Color(), t.CorFontLabelDestaque);
     })},
    {"adv_smooth_panel_menos666_so_sombra", false, Criar<TAdvSmoothPanel>(-666), Conferir<TAdvSmoothPanel>([](TAdvSmoothPanel &p, const TCoresSistema &) {
         // The fill stays white and only the shadow colour is set.
         EXPECT_EQ(p.Fill.Color, clWhite);
         EXPECT_EQ(p.Fill.ShadowColor, clBlack);
     })},
    {"adv_gauge_menos701_dashboard2", true, Criar<TAdvGaugeCircle>(-701), Conferir<TAdvGaugeCircle>([](TAdvGaugeCircle &g, const TCoresSistema &t) {
         EXPECT_EQ(g.Fill.Color, t.CorCard);
         // A solid gradient type lets the card colour fill the whole gauge.
         EXPECT_EQ(g.Fill.GradientType, gtSolid);
     })},
    {"chart_sem_zoom", false, Criar<TChart>(), Conferir<TChart>([](TChart &g, const TCoresSistema &) {
         EXPECT_EQ(g.AllowPanning, pmNone);
         EXPECT_FALSE(g.AllowZoom);
     })},
    {"chart_menos700_dashboard2_card", true, Criar<TChart>(-700), Conferir<TChart>([](TChart &g, const TCoresSistema &t) {
         EXPECT_EQ(g.Color(), t.CorCard);
         // Chart, back wall and legend are separate colours and all three must match the card, or
         // a patch would show.
         EXPECT_EQ(g.BackColor, t.CorCard);
         EXPECT_EQ(g.Legend.Color, t.CorCard);
     })},
    {"rz_glyph_status_tag0", false, Criar<TRzGlyphStatus>(), Conferir<TRzGlyphStatus>([](TRzGlyphStatus &g, const TCoresSistema &t) {
         EXPECT_EQ(g.FrameStyle(), fsNone);
         EXPECT_EQ(g.Font().Color(), t.CorFont);
         EXPECT_EQ(g.Font().Name(), t.FontName);
     })},
    {"rz_rapid_fire_tag2", false, Criar<TRzRapidFireButton>(2), Conferir<TRzRapidFireButton>([](TRzRapidFireButton &b, const TCoresSistema &t) {
         EXPECT_EQ(b.Font().Color(), t.CorFont);
     })},
    {"multiselect_padrao_e_painel_raize", false, Criar<TMultiSelect>(), Conferir<TMultiSelect>([](TMultiSelect &m, const TCoresSistema &) {
         // The Raize panel row comes first in the table and decides.
         EXPECT_TRUE(m.Transparent());
         // The plain background colour would mean that another row had decided, so the check is
         // that it is absent.
         EXPECT_NE(m.BackGroundColor(), Classico().CorFundo);
     })},
    {"multiselect_dashboard2_internos", true, Criar<TMultiSelect>(), Conferir<TMultiSelect>([](TMultiSelect &m, const TCoresSistema &t) {
         EXPECT_EQ(m.Font().Color(), t.CorFont);
         EXPECT_FALSE(m.ButtonGlyph().isNull());
         EXPECT_EQ(m.EdPesquisa()->FrameSides(), sdBottom);
         // The same colour with and without the pointer over it means that the button does not
         // light up.
         EXPECT_EQ(m.Button()->Color(), m.Button()->HotTrackColor());
     })},
    {"rz_db_button_edit_dashboard2", true, Criar<TRzDBButtonEdit>(), Conferir<TRzDBButtonEdit>([](TRzDBButtonEdit &e, const TCoresSistema &t) {
         EXPECT_FALSE(e.ButtonGlyph().isNull());
         EXPECT_EQ(e.ButtonNumGlyphs(), 1);
         EXPECT_TRUE(e.FlatButtons());
         // The button takes the colour of the edit's background, so that only the glyph stands
         // out.
         EXPECT_EQ(e.FlatButtonColor(), t.CorFundoEdit);
         EXPECT_EQ(e.FrameSides(), sdBottom);
         EXPECT_EQ(e.ReadOnlyColor(), t.CorReadOnly);
         EXPECT_EQ(e.Width(), 120);
     })},
    {"rz_db_button_edit_sem_atalho", false, Criar<TRzDBButtonEdit>(), Conferir<TRzDBButtonEdit>([](TRzDBButtonEdit &e, const TCoresSistema &) {
         // Zero means that no key opens the button.
         EXPECT_EQ(e.ButtonShortCut(), 0);
     })},
    {"rz_db_label_dashboard2_linha_inferior", true, Criar<TRzDBLabel>(), Conferir<TRzDBLabel>([](TRzDBLabel &l, const TCoresSistema &) {
         EXPECT_EQ(l.BorderSides(), sdBottom);
     })},
    {"rz_spin_edit_dashboard2", true, Criar<TRzSpinEdit>(), Conferir<TRzSpinEdit>([](TRzSpinEdit &e, const TCoresSistema &t) {
         EXPECT_EQ(e.FrameSides(), sdBottom);
         EXPECT_EQ(e.Font().Color(), t.CorFont);
         EXPECT_EQ(e.Width(), 120);  // one pixel narrower
     })},
    {"db_edit_dashboard2", true, Criar<TDBEdit>(), Conferir<TDBEdit>([](TDBEdit &e, const TCoresSistema &t) {
         EXPECT_EQ(e.Font().Name(), t.FontName);
         EXPECT_EQ(e.Font().Color(), t.CorFont);
     })},
    {"rz_border_dashboard2", true, Criar<TRzBorder>(), Conferir<TRzBorder>([](TRzBorder &b, const TCoresSistema &) {
         EXPECT_EQ(b.BorderOuter(), fsNone);
         // No side is drawn at all, so the border control vanishes in this style.
         EXPECT_EQ(b.BorderSides(), 0);
     })},
    {"grupo_dinamico_titulo_10_negrito", false, Criar<TGroupBoxDinamico>(), Conferir<TGroupBoxDinamico>([](TGroupBoxDinamico &g, const TCoresSistema &t) {
         // The caption is set apart by size and weight, while the body keeps its own text colour,
         // as the last check of the row shows.
         EXPECT_EQ(g.CaptionFont().Size(), 10);
         EXPECT_TRUE(g.CaptionFont().Bold());
         EXPECT_EQ(g.Color(), t.CorFundo);
         EXPECT_EQ(g.Font().Quality(), fqClearType);
         // Its own row decides: the Raize group box row (text colour, font) does not run.
         EXPECT_EQ(g.Font().Color(), clWindowText);
     })},
    {"grupo_dinamico_dashboard2", true, Criar<TGroupBoxDinamico>(), Conferir<TGroupBoxDinamico>([](TGroupBoxDinamico &g, const TCoresSistema &t) {
         EXPECT_EQ(g.CaptionFont().Color(), t.CorFontTitulo);
         // The border is derived from the background, darkened by 5, so it follows when the theme
         // changes its background.
         EXPECT_EQ(g.FlatColor(), TPZ_Geral::EscureceCor(t.CorFundo, 5));
         EXPECT_EQ(g.VisualStyle(), vsGradient);
         EXPECT_EQ(g.GroupStyle(), gsFlat);
         EXPECT_EQ(g.FlatColorAdjustment(), 0);
         EXPECT_EQ(g.CaptionFont().Size(), 10);
         // The title colour belongs to the caption only and must not spread to the text inside the
         // group.
         EXPECT_NE(g.Font().Color(), t.CorFontTitulo);
     })},
    {"tab_control_cleartype", false, Criar<TTabControl>(), Conferir<TTabControl>([](TTabControl &c, const TCoresSistema &) {
         EXPECT_EQ(c.Font().Quality(), fqClearType);
     })},
    {"touch_keyboard", false, Criar<TTouchKeyboard>(), Conferir<TTouchKeyboard>([](TTouchKeyboard &k, const TCoresSistema &t) {
         EXPECT_EQ(k.Color(), t.CorFundo);
     })},
};

// Runs one row on a form of its own. The version is chosen in SetUp before the form exists, so
// everything done to the form happens under that version.
class TemaComponentes : public testing::TestWithParam<Caso> {
protected:
    void SetUp() override
    {
        UsarVersao(QStringLiteral("9001"), QStringLiteral("ZelnarGenerico"));
        FForm = TComponent::Create<TForm>(nullptr);
    }
    void TearDown() override { delete FForm; }
    // As a member it is built before SetUp and destroyed after TearDown, so it is still alive
    // while the form is being deleted.
    TemaGuardado FGuarda;
    TForm *FForm = nullptr;
};

TEST_P(TemaComponentes, ClassAndTagGiveTheRowsSettings)
{
    const TCoresSistema lTema = GetParam().dashboard2 ? TemaInicial() : Classico();
    TComponent *c = GetParam().criar(FForm);
    // Edits whose width is not 120 are set to 121 x 21, so a row that expects 120 sees the one
    // pixel that the theme takes off. The component need not be a widget itself, hence the cast on
    // ComponentObject, which skips those that are not.
    if (auto *w = dynamic_cast<QWidget *>(c->ComponentObject()); w && w->width() != 120 && dynamic_cast<TCustomEdit *>(c))
        w->resize(121, 21);
    TPZ_Interface::SetupInterface(FForm, lTema);
    // The theme goes in again so that the row compares with exactly what was applied.
    GetParam().conferir(c, lTema);
}

INSTANTIATE_TEST_SUITE_P(Casos, TemaComponentes, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TemaMenuJv, MainMenuGetsTheXpStyle)
{
    TemaGuardado lGuarda;
    auto *f = TComponent::Create<TForm>(nullptr);
    auto *m = new TJvMainMenu(f);
    TPZ_Interface::SetupInterface(f, Classico());
    EXPECT_EQ(m->Style, msXP);
    delete f;
}

TEST(TemaFormMdi, StartImageFillsTheMainFormStretched)
{
    TemaGuardado lGuarda;
    auto *f = TComponent::Create<TForm>(nullptr);
    // The form style has to be set before the theme is applied, because the start image is meant
    // for the main form of an MDI application.
    f->SetFormStyle(fsMDIForm);
    f->resize(600, 400);
    // Created without owner or parent. Once it has been placed on the form, Qt deletes it together
    // with the form.
    auto *lImagem = new TImage(nullptr);
    TCoresSistema lTema = Classico();
    lTema.ImagemInicial = lImagem;
    TPZ_Interface::SetupInterface(f, lTema);
    EXPECT_EQ(lImagem->parentWidget(), f);
    EXPECT_EQ(lImagem->Align(), alClient);
    EXPECT_TRUE(lImagem->Stretch());
    // The image must cover the whole client area, here 600 x 400.
    EXPECT_EQ(lImagem->geometry(), f->rect());
    delete f;
}

TEST(TemaGradeCx, SecondWalkKeepsItsOwnPopupMenu)
{
    TemaGuardado lGuarda;
    auto *f = TComponent::Create<TForm>(nullptr);
    auto *g = new TcxGrid(f);
    TPZ_Interface::SetupInterface(f, Classico());
    TPopupMenu *lMenu = g->PopupMenu();
    // A second walk with another theme must find the menu already there: the same object, still
    // with one entry and not two.
    TPZ_Interface::SetupInterface(f, TemaInicial());
    EXPECT_EQ(g->PopupMenu(), lMenu);
    EXPECT_EQ(lMenu->Count(), 1);
    delete f;
}

TEST(TemaMemoDados, DataBoundMemoGetsTheMemoLinksOnceWithoutAMainForm)
{
    TemaGuardado lGuarda;
    int lChamadas = 0;
    // Replaces the step that creates the links with a counter, so the test sees how often it is
    // called without creating any links.
    TPZ_Interface::EtapasSetup().CriarMemoLinks = [&](TComponent *) { ++lChamadas; };
    auto *f = TComponent::Create<TForm>(nullptr);
    new TDBMemo(f);
    auto *lSemLinks = new TDBMemo(f);
    // Tag -1 opts this memo out.
    lSemLinks->SetTag(-1);
    TPZ_Interface::SetupInterface(f, Classico());
    TPZ_Interface::SetupInterface(f, TemaInicial());
    // Two memos and two walks give four chances, but one memo is excluded and the second walk must
    // not repeat the step, which leaves one call.
    EXPECT_EQ(lChamadas, 1);
    delete f;
}

// ---- the eraser of data-bound combo boxes ----

class EmptyCombo : public testing::Test {
protected:
    // Builds a panel with a bound combo box whose Tag asks for the eraser, and a data set with the
    // single value "PR". The row is posted, so each test starts in browse state.
    void SetUp() override
    {
        UsarVersao(QStringLiteral("9001"), QStringLiteral("ZelnarGenerico"));
        FForm = TComponent::Create<TForm>(nullptr);
        FPainel = new TPanel(FForm);
        FPainel->SetBounds(10, 10, 400, 100);
        // The form is the owner and the panel the parent. The eraser is expected to follow the
        // same split.
        FCombo = new TRzDBComboBox(FForm, FPainel);
        FCombo->SetBounds(100, 10, 150, 21);
        FCombo->SetTag(2);
        FDados.FieldDefs().Add(QStringLiteral("UF"), ftString, 2);
        FDados.CreateDataSet();
        FDados.Append();
        FDados.Fields()[0]->SetAsString(QStringLiteral("PR"));
        FDados.Post();
        FFonte.SetDataSet(&FDados);
        FCombo->SetDataField(QStringLiteral("UF"));
        FCombo->SetDataSource(&FFonte);
    }
    void TearDown() override { delete FForm; }
    // The search goes through all levels below the form, so it also finds labels that sit inside
    // the panel.
    QList<T_EmptyComboboxLabel *> Borrachas() const { return FForm->findChildren<T_EmptyComboboxLabel *>(); }

    // The data set and the source are members, so they are destroyed only after TearDown has
    // deleted the form with the controls bound to them. The source is declared after the data set
    // and therefore goes first.
    TemaGuardado FGuarda;
    TDataSet FDados;
    TDataSource FFonte;
    TForm *FForm = nullptr;
    TPanel *FPainel = nullptr;
    TRzDBComboBox *FCombo = nullptr;
};

TEST_F(EmptyCombo, Tag2GetsOneEraserInsideTheBoxWhateverTheTheme)
{
    TPZ_Interface::SetupInterface(FForm, Classico());
    ASSERT_EQ(Borrachas().size(), 1);
    T_EmptyComboboxLabel *l = Borrachas().first();
    const int h = FCombo->Height();
    EXPECT_EQ(l->Owner(), FForm);
    EXPECT_EQ(l->parentWidget(), FPainel);
    EXPECT_EQ(l->ComboBox(), FCombo);
    // Placed near the right end of the box, one pixel below its top and two pixels shorter. With a
    // height of 21 the left edge is 100 + 150 - 42 + 4 = 212, and the size is 21 x 19.
    EXPECT_EQ(l->geometry(), QRect(100 + 150 - 2 * h + 4, 11, h, h - 2));
    EXPECT_EQ(l->Tag(), -704);
    EXPECT_EQ(l->Caption(), TPZ_Fontes::TextoGlifo(0xF12D));
    EXPECT_EQ(l->Font().Name(), QStringLiteral("Font Awesome 5 Pro Solid"));
    EXPECT_EQ(l->Font().Size(), 10);
    // The label takes the colour of the combo's button, so it blends into the box it lies on.
    EXPECT_EQ(l->Style.Color, FCombo->FlatButtonColor());
    EXPECT_TRUE(l->Transparent());
    EXPECT_FALSE(l->isHidden());
    EXPECT_EQ(l->cursor().shape(), Qt::PointingHandCursor);
    // Applying a second theme must reuse the eraser and not stack another one on top.
    TPZ_Interface::SetupInterface(FForm, TemaInicial());
    EXPECT_EQ(Borrachas().size(), 1);
}

TEST_F(EmptyCombo, OtherTagsAndPlainRaizeBoxesGetNone)
{
    // Each box meets only one of the two conditions: the bound one has the wrong Tag, and the one
    // with Tag 2 is not data-bound.
    FCombo->SetTag(0);
    auto *lSimples = new TRzComboBox(FForm);
    lSimples->SetTag(2);
    TPZ_Interface::SetupInterface(FForm, Classico());
    EXPECT_TRUE(Borrachas().isEmpty());
}

TEST_F(EmptyCombo, EraserFollowsTheBoxEnabledState)
{
    TPZ_Interface::SetupInterface(FForm, Classico());
    // value(0) gives a null pointer for an empty list where first() would be invalid, so the check
    // below can fail cleanly.
    T_EmptyComboboxLabel *l = Borrachas().value(0);
    ASSERT_NE(l, nullptr);
    // The walk is not repeated here, so the label has to react to the change of the box by itself.
    FCombo->SetEnabled(false);
    EXPECT_FALSE(l->isEnabled());
    FCombo->SetEnabled(true);
    EXPECT_TRUE(l->isEnabled());
}

TEST_F(EmptyCombo, ClickClearsTheBoundFieldPuttingTheRowInEdit)
{
    TPZ_Interface::SetupInterface(FForm, Classico());
    T_EmptyComboboxLabel *l = Borrachas().value(0);
    ASSERT_NE(l, nullptr);
    // The click has to switch the set to edit by itself, so the test first makes sure that it is
    // not there already.
    ASSERT_EQ(FDados.State(), dsBrowse);
    QTest::mouseClick(l, Qt::LeftButton);
    // The row stays in edit: the value is cleared but not posted, and the user can still cancel.
    EXPECT_EQ(FDados.State(), dsEdit);
    EXPECT_TRUE(FDados.Fields()[0]->IsNull());
}

TEST_F(EmptyCombo, ClickOnAReadOnlySetOrADisabledBoxInBrowseChangesNothing)
{
    TPZ_Interface::SetupInterface(FForm, Classico());
    T_EmptyComboboxLabel *l = Borrachas().value(0);
    ASSERT_NE(l, nullptr);
    FDados.SetReadOnly(true);
    // Called directly and not by a click, because in the second half the label is disabled along
    // with its box and would receive no mouse event.
    l->LimparCampo();
    EXPECT_EQ(FDados.State(), dsBrowse);
    EXPECT_EQ(FDados.Fields()[0]->AsString(), QStringLiteral("PR"));
    // Writable again, so that the second half depends on the disabled box alone.
    FDados.SetReadOnly(false);
    FCombo->SetEnabled(false);
    l->LimparCampo();  // the set is not put into edit, so the write is refused quietly
    EXPECT_EQ(FDados.State(), dsBrowse);
    EXPECT_EQ(FDados.Fields()[0]->AsString(), QStringLiteral("PR"));
}

}  // namespace
