/*
 * Applies the current colour theme to one component at a time, choosing the treatment by class and
 * then by Tag. SetarInterfaceIndividual sets colours and fonts and adds helper controls such as
 * calendar and icon links; SetarIndividualDadosAdicionais then adds grid menus, grid options and
 * touch behaviour. SetarInterfaceIndividualDashboard2 works on top of the standard result and
 * reads values left by it, such as label borders, so it has to come last. Screen-specific work
 * goes through the hooks returned by Etapas(), which may be unset. Helpers are made once per
 * component, guarded by FaseExecutada and RegistrarFase or by a named marker component.
 */
#include <QApplication>
#include <QWindow>
#include <utility>

#include "ComCtrls.h"
#include "DBGrids.h"
#include "ExtCtrls.h"
#include "Menus.h"
#include "RzCtrls.h"
#include "SysUtils.h"
#include "TPZ_Fontes.h"
#include "TPZ_Geral.h"
#include "TPZ_Interface.h"
#include "bPZ_InterfaceTemaRegras.h"
#include "uT_Modal.h"
#include "Chart.h"
#include "DBCtrls.h"
#include "JvCtrls.h"
#include "RzDiversos.h"
#include "TGlifos.h"
#include "T_EmptyComboboxLabel.h"
#include "cxGrid.h"
#include "enums/TSysTheme.h"
#include "enums/TTipoModuloSistemaTipo.h"

// The theme by class and Tag: the standard phase, the behaviour phase and the
// dashboard-2 phase. The first matching class decides, as in the tables the
// screens were designed against; a Tag not listed leaves the variant alone.

namespace {

using namespace TemaRegras;

// Returned by reference, so a hook is read at the moment of use. Hooks that are called from here
// are tested first; those merely assigned to an event are copied as they stand, and an unset one
// then leaves the event empty.
TPZ_Interface::TEtapasSetup &Etapas()
{
    return TPZ_Interface::EtapasSetup();
}

// ---- Table 2: Raize labels ----

struct TLinhaRzLabel {
    int Tag;
    int AutoSize;  // -1 unchanged
    int Alinhamento;
    // X keeps the border set before the table is searched, which is none for both sides.
    int Inner, Outer;
    int Tamanho;  // 0 unchanged
    // Three states: 0 plain, 1 bold, X keeps the weight the label already has.
    int Negrito;
    int Altura;
};

// Marks a column as "leave alone" where 0 is a real value, such as AutoSize off. Sizes and heights
// use 0 for that instead, since neither can sensibly be 0.
constexpr int X = -1;
// Tag 13, for example, gives a label with fixed size, right-justified, flat outer border, 8 point
// bold and 21 high. Tags 27 and -700 to -703 have no row and are dealt with in the switch of
// SetarRzLabel. Keep Tags unique: the search does not stop at the first hit, so a later duplicate
// would overwrite the earlier row.
constexpr TLinhaRzLabel kRzLabel[] = {
    {10, 1, taCenter, fsNone, fsNone, 8, 0, 21},
    {11, 0, taRightJustify, fsNone, fsFlat, 8, 0, 21},
    {12, 0, taLeftJustify, fsNone, fsFlat, 8, 0, 21},
    {13, 0, taRightJustify, fsNone, fsFlat, 8, 1, 21},
    {14, 0, taLeftJustify, fsNone, fsFlat, 8, 1, 21},
    {15, 0, taRightJustify, fsNone, fsFlat, 12, 0, 21},
    {16, 0, taLeftJustify, fsNone, fsFlat, 12, 0, 21},
    {17, 0, taRightJustify, fsNone, fsFlat, 12, 1, 21},
    {18, 0, taLeftJustify, fsNone, fsFlat, 12, 1, 21},
    {19, 0, taRightJustify, fsNone, fsFlat, 14, 0, 21},
    {20, 0, taLeftJustify, fsNone, fsFlat, 14, 0, 21},
    {21, 0, taRightJustify, fsNone, fsFlat, 14, 1, 21},
    {22, 0, taLeftJustify, fsNone, fsFlat, 14, 1, 21},
    {25, 0, X, fsNone, fsFlat, 0, X, 0},
    {26, 0, taLeftJustify, fsNone, fsNone, 8, 0, 21},
    {28, 0, taLeftJustify, fsNone, fsFlat, 12, 0, 27},
    {29, 0, taCenter, X, X, 8, 1, 0},
    {30, 0, taLeftJustify, fsNone, fsFlat, 8, 0, 110},
    {31, 0, taRightJustify, fsNone, fsNone, 8, 0, 21},
    {-99, 0, X, fsNone, fsFlatBold, 0, X, 0},
    {-667, 0, X, X, X, 0, X, 0},
};

// Works in layers, each able to override the one before: a common reset, the settings for Tags
// from 0 up, the table row, then the switch for what the table cannot express.
void SetarRzLabel(TRzLabel *l, const TCoresSistema &pCores)
{
    l->SetStyleElementsVazio(true);
    RegraCorPadrao(l, pCores.CorFont);
    const qintptr lTag = l->Tag();
    // Tag -666 opts out of the theme, but the default colour rule above has already been applied
    // to it.
    if (lTag == -666)
        return;
    ClearType(l);
    l->SetShowAccelChar(false);
    // Borders from the designer are dropped for every Tag that gets this far. A row such as 29,
    // with X in both border columns, therefore ends up with no border.
    l->SetBorderInner(fsNone);
    l->SetBorderOuter(fsNone);
    // Negative Tags skip this block and have to ask for transparency, layout or font name
    // themselves, as -99 does in the switch.
    if (lTag >= 0) {
        l->SetTransparent(true);
        l->SetLayout(tlCenter);
        l->SetBorderColor(clBlack);
        l->Font().SetName(pCores.FontName);
        l->SetFlatColor(clBtnShadow);
    }
    for (const TLinhaRzLabel &r : kRzLabel) {
        if (r.Tag != lTag)
            continue;
        if (r.AutoSize != X)
            l->SetAutoSize(r.AutoSize);
        if (r.Alinhamento != X)
            l->SetAlignment(TAlignment(r.Alinhamento));
        if (r.Inner != X)
            l->SetBorderInner(TFrameStyle(r.Inner));
        if (r.Outer != X)
            l->SetBorderOuter(TFrameStyle(r.Outer));
        if (r.Tamanho)
            l->Font().SetSize(r.Tamanho);
        if (r.Negrito != X)
            l->Font().SetBold(r.Negrito);
        if (r.Altura)
            l->SetHeight(r.Altura);
    }
    const bool lDashboard2 = pCores.Tipo == TSysTheme_Dashboard2;
    // Has to follow the table and the common block. Tag 30 shows why: its row gives a height of
    // 110, then the switch adds a width of 300 and word wrap and replaces the centred layout with
    // a top one.
    switch (lTag) {
    case 27: l->SetLayout(tlTop); break;
    case 30:
        l->SetWordWrap(true);
        l->SetWidth(300);
        l->SetLayout(tlTop);
        break;
    case 31:
        // Undoes the transparency given to all Tags from 0 up, because a transparent label would
        // not show the background colour set next.
        l->SetTransparent(false);
        l->SetColor(pCores.CorFundo);
        break;
    case -99:
        l->SetTransparent(true);
        l->Font().SetName(pCores.FontName);
        l->SetBorderColor(pCores.CorTitulo);
        l->SetFlatColor(pCores.CorTitulo);
        break;
    case -667:
        l->Font().SetName(pCores.FontName);
        l->Font().SetColor(pCores.CorFontSecundaria);
        l->SetColor(pCores.CorTitulo);
        l->SetParentFont(false);
        break;
    case -700:
        l->SetTransparent(true);
        l->SetLayout(tlCenter);
        break;
    case -701:
        l->SetTransparent(true);
        l->SetLayout(tlCenter);
        l->Font().SetColor(pCores.CorFontInvertida);
        break;
    case -702:
        l->SetTransparent(true);
        l->SetLayout(tlCenter);
        l->Font().SetColor(lDashboard2 ? pCores.CorFontLabelDestaque : pCores.CorFont);
        break;
    case -703:
        l->SetFlatColor(lDashboard2 ? pCores.CorFontLabelDestaque : pCores.CorFont);
        l->SetColor(lDashboard2 ? pCores.CorReadOnly : pCores.CorFundo);
        l->Font().SetColor(lDashboard2 ? pCores.CorFontLabelDestaque : pCores.CorFont);
        l->SetTransparent(false);
        l->SetLayout(tlCenter);
        break;
    default: break;
    }
}

// ---- Tables 6 and 7: panels and Raize buttons ----

void SetarRzPanel(TRzPanel *p, const TCoresSistema &pCores)
{
    ClearType(p);
    // Cleared before the switch, so a Tag that asks for a border, such as 1 or -3, still gets it
    // in a flat theme.
    if (pCores.Flat) {
        p->SetBorderInner(fsNone);
        p->SetBorderOuter(fsNone);
    }
    switch (p->Tag()) {
    case 0: p->SetTransparent(true); break;
    case 1:
        p->SetColor(pCores.CorCard);
        p->SetBorderOuter(fsFlat);
        p->SetBorderInner(fsFlat);
        break;
    case 666:
    case -99:
        p->SetTransparent(true);
        p->SetBorderOuter(fsFlatBold);
        p->SetFlatColor(pCores.CorTitulo);
        break;
    // Leaves colour and borders as they are, but still receives the font name and default font
    // colour after the switch.
    case -2: break;
    case -3:
        p->SetColor(pCores.CorBotaoSecundario);
        p->SetBorderOuter(fsButtonUp);
        break;
    case -700: p->SetColor(pCores.CorCard); break;
    case -701:
        p->SetColor(pCores.CorCard);
        p->SetBorderOuter(fsFlat);
        p->SetFlatColor(pCores.CorFundo);
        break;
    case -705:
        p->SetColor(0xF9F4F1);
        p->SetBorderOuter(fsFlatRounded);
        break;
    default: p->SetColor(pCores.CorTitulo); break;  // -1, -702 and any other Tag
    }
    p->Font().SetName(pCores.FontName);
    RegraCorPadrao(p, pCores.CorFont);
}

// Handles plain and bitmap Raize buttons in one pass: the common part and the Tag colours first,
// then the adjustments for TRzBitBtn on the same object.
void SetarRzButton(TRzButton *b, const TCoresSistema &pCores)
{
    b->SetFlat(pCores.Flat);
    ClearType(b);
    b->SetHotTrack(true);
    b->SetHotTrackColorType(htctActual);
    b->Font().SetName(pCores.FontName);
    b->SetThemeAware(false);
    b->SetFrameColor(clWhite);
    // A button without a caption gets a raised look even in a flat theme. The test has to follow
    // SetFlat, which would otherwise overwrite it.
    if (b->Caption().isEmpty())
        b->SetFlat(false);
    // Face, hot-track and highlight share one colour, so hovering does not bring in a colour from
    // outside the theme.
    const auto Cor = [b](TColor c) {
        b->SetColor(c);
        b->SetHotTrackColor(c);
        b->SetHighlightColor(c);
    };
    switch (b->Tag()) {
    case 0: Cor(pCores.CorBotaoSecundario); RegraCorPadrao(b, pCores.CorFont); FonteNormal(b, 8); break;
    case 1: Cor(pCores.CorBotaoOutros); RegraCorPadrao(b, pCores.CorFont); FonteNormal(b, 8); break;
    case 2: Cor(pCores.CorBotaoPrincipal); RegraCorPadrao(b, pCores.CorFont); FonteNormal(b, 8); break;
    // Tags 3 and 4 force the font colour, while the other listed Tags go through RegraCorPadrao.
    case 3: Cor(pCores.CorBotaoPadrao); b->Font().SetColor(pCores.CorFont); break;
    case 4: Cor(pCores.CorTitulo); b->Font().SetColor(pCores.CorFont); break;
    case 5: Cor(pCores.CorBotaoSecundario); RegraCorPadrao(b, pCores.CorFont); break;
    case 999:
        Cor(pCores.CorBotaoSecundario);
        RegraCorPadrao(b, pCores.CorFont);
        FonteNormal(b, 8);
        b->Font().SetName(kSegoeUI);
        break;
    default: break;
    }
    // SetFlat runs again here, so the empty-caption test has to be repeated after it. Tag 998 has
    // no case in the switch above and takes both its colour and the icon font from this block.
    if (auto *bb = Como<TRzBitBtn>(b)) {
        bb->SetFlat(pCores.Flat);
        ClearType(bb);
        bb->SetNumGlyphs(1);
        bb->SetHotTrack(true);
        bb->SetHotTrackColorType(htctActual);
        bb->SetThemeAware(false);
        RegraCorPadrao(bb, pCores.CorFont);
        if (bb->Caption().isEmpty())
            bb->SetFlat(false);
        if (bb->Tag() == 998) {
            bb->SetColor(pCores.CorBotaoSecundario);
            bb->Font().SetColor(pCores.CorFont);
            bb->Font().SetName(kFonteIcones);
        } else if (bb->Tag() == 999) {
            bb->SetColor(pCores.CorBotaoSecundario);
        }
    }
}

// ---- Table 8: grids ----

void SetarDBGrid(TDBGrid *g, const TCoresSistema &pCores)
{
    // Tag -1 keeps a grid out of the theme. The grid parts of the behaviour and dashboard-2 phases
    // test for the same value.
    if (g->Tag() == -1)
        return;
    ClearType(g);
    g->SetDrawingStyle(gdsGradient);
    g->SetGradientStartColor(clWhite);
    g->SetGradientEndColor(pCores.CorFundo);
    g->SetBorderStyle(bsNoneBorder);
    g->SetCtl3D(false);
    // An empty hint is the condition, so a later pass over a grid that was resized in the meantime
    // keeps the first width. A hint with text of its own is kept too.
    if (g->Hint().trimmed().isEmpty())
        g->SetHint(QString::number(g->Width()));  // the grid resizing reads the designed width here
    g->TitleFont().SetColor(pCores.CorFont);
    g->Font().SetName(kSegoeUI);
    g->TitleFont().SetName(kSegoeUI);
    g->TitleFont().SetSize(8);
    g->TitleFont().SetBold(false);
    if (TPZ_Interface::LayoutPDVTouchVigente() && TPZ_Interface::SistemaTouchVigente()) {
        // The title restarts from 8 above, so it comes out as 11 on each pass (11.2 cut to a whole
        // number). The body font and the column widths are scaled from their current values, so
        // those steps count on one pass per grid.
        g->TitleFont().SetSize(int(g->TitleFont().Size() * 1.4));
        g->Font().SetSize(int(FonteDe(g).Size() * 1.4));
        // Widths are cut, not rounded: a column of 64 becomes 76, from 76.8.
        for (int i = 0; i < g->ColumnCount(); ++i)
            g->Columns(i).Width = int(g->Columns(i).Width * 1.2);
    }
    // Columns of a Tag -700 grid keep their own title font and alignment; other grids get centred
    // titles in the theme's colour.
    if (g->Tag() != -700)
        for (int i = 0; i < g->ColumnCount(); ++i) {
            TColumn &c = g->Columns(i);
            c.Title.Font.SetColor(pCores.CorFont);
            c.Title.Font.SetName(kSegoeUI);
            c.Title.Alignment = taCenter;
        }
}

// ---- Table 12: combo boxes ----

// Windows recomputes an owner-drawn combo's height from its item height: grow the
// item height until the control reaches the height wanted.
void AjustarAlturaCombo(TComboBox *c, int pAltura, int pAlturaItem)
{
    // With a wanted height of 21 and an item height of 15, the item height climbs 16, 17 and so on
    // until the control reports 21. If the control does not react, the second condition ends the
    // loop after six steps, when the item height itself is 21.
    c->SetHeight(pAltura);
    c->SetItemHeight(pAlturaItem);
    // Bounded: a control whose height does not follow its items would loop for ever.
    while (c->Height() < pAltura && c->ItemHeight() < pAltura)
        c->SetItemHeight(c->ItemHeight() + 1);
}

// The eraser of a data-bound combo box, once per box whatever the theme.
void CriarEmptyComboboxLabel(TRzDBComboBox *c)
{
    TSetupContext *lContexto = TPZ_Interface::ContextoAtual();
    // Both the test and the record at the end use the same context and resource key; changing one
    // without the other would add a second eraser on the next pass.
    if (TPZ_Interface::FaseExecutada(c, lContexto, RecursoEmptyCombo))
        return;
    auto *l = new T_EmptyComboboxLabel(c->Owner());
    l->SetComboBox(c);
    // Places the eraser just left of the drop-down button. For a box at 100, 200 wide and 21 high
    // this gives 100 + 200 - 42 + 4 = 262; with a width of 21 the label ends at 283, leaving 17
    // pixels for the button.
    l->SetLeft(c->Left() + c->Width() - 2 * c->Height() + 4);
    l->SetCaption(TPZ_Fontes::TextoGlifo(0xF12D));
    l->Font().SetName(kFonteIcones);
    l->Font().SetBold(false);
    l->Font().SetHeight(-15);
    l->Font().SetSize(10);
    l->Style.Color = c->FlatButtonColor();
    l->SetAutoSize(false);
    l->SetTag(-704);
    l->SetLayout(tlCenter);
    l->SetTop(c->Top() + 1);
    l->SetWidth(c->Height());
    l->SetHeight(c->Height() - 2);
    l->SetTransparent(true);
    // QWidget::setParent leaves a widget hidden, so show() has to come after it.
    l->setParent(c->parentWidget());
    l->show();
    l->SetParentColor(false);
    l->setCursor(Qt::PointingHandCursor);
    // The handler lives in the combo box, which may outlast the label. The guarded pointer turns
    // null when the label is destroyed, and the handler then does nothing.
    QPointer<T_EmptyComboboxLabel> lAlvo(l);
    c->OnEnabledChange = [lAlvo](QObject *Sender) {
        if (lAlvo)
            lAlvo->ComboBoxEnabled(Sender);
    };
    // Combo and label are siblings that overlap, so the label must be on top of the stacking order
    // to be seen and clicked.
    l->raise();
    // Recorded last, so an exception while building the label does not mark the box as done.
    TPZ_Interface::RegistrarFase(c, lContexto, RecursoEmptyCombo);
}

// Has one path for Raize boxes, which also get frame and button colours, and one for the remaining
// combo boxes. Both end in an owner-drawn box whose height is restored by AjustarAlturaCombo.
void SetarComboBox(TComboBox *c, const TCoresSistema &pCores)
{
    const qintptr lTag = c->Tag();
    const bool lFonteTouch = TPZ_Interface::SistemaTouchVigente() && TPZ_Interface::SistemaTouchFontePadraoVigente()
                             && lTag >= 0;
    // Both heights are read before font and style change, since these can make the control
    // recompute them. The minimums lift a box of 18 to 21, while one of 25 stays at 25.
    const int lAltura = qMax(c->Height(), 21);
    const int lAlturaItem = qMax(c->ItemHeight(), 15);
    // A drawing handler set by the screen is kept. This comes before the Tag -666 exit, so boxes
    // that opt out of the theme get the default handler as well.
    if (!c->OnDrawItem && Etapas().DrawComboBoxItemDefault)
        c->OnDrawItem = Etapas().DrawComboBoxItemDefault;
    if (Como<TRzComboBox>(c)) {
        if (lTag == -666)
            return;
        // Order of preference: the touch font, then the fixed face for Tag 999, then the font of
        // the theme. Tag 999 thus has no effect while the touch font applies.
        c->Font().SetName(lFonteTouch ? kSegoeUILight : lTag == 999 ? kSegoeUI : pCores.FontName);
        ClearType(c);
        c->SetCtl3D(false);
        c->SetFlatButtonColor(pCores.CorFundo);
        c->SetFlatButtons(true);
        c->Font().SetCharset(0);
        c->Font().SetColor(clWindowText);
        c->Font().SetHeight(-11);
        c->Font().SetBold(false);
        c->SetFrameColor(pCores.CorFundo);
        c->SetFrameHotTrack(true);
        c->SetFrameHotStyle(fsFlat);
        c->SetFrameVisible(true);
        c->SetParentFont(false);
        c->SetStyle(csOwnerDrawFixed);
        AjustarAlturaCombo(c, lAltura, lAlturaItem);
        // The eraser is offered for data-bound boxes with Tag 2. It is made after the height is
        // settled, because its position and size are computed from the box.
        if (auto *db = Como<TRzDBComboBox>(c); db && lTag == 2)
            CriarEmptyComboboxLabel(db);
        return;
    }
    c->Font().SetName(lFonteTouch ? kSegoeUILight : pCores.FontName);
    // Remembered because the next line overwrites it, and the font limit below depends on the
    // style the box was designed with.
    const TComboBoxStyle lEstiloAnterior = c->Style();
    c->SetStyle(csOwnerDrawFixed);
    ClearType(c);
    AjustarAlturaCombo(c, lAltura, lAlturaItem);
    if ((lEstiloAnterior == csDropDown || lEstiloAnterior == csDropDownList) && lFonteTouch) {
        // Keeps the text inside its row: with an item height of 20 the limit is 14, so a font
        // height of -18 becomes -14 while -12 stays. Font heights are negative when they give the
        // character height in pixels, hence the sign changes.
        const double lLimite = c->ItemHeight() * 0.7;
        if (-FonteDe(c).Height() > lLimite)
            c->Font().SetHeight(-int(Round(lLimite)));
    }
}

void SetarForm(TForm *f, const TCoresSistema &pCores)
{
    // The start image belongs to the theme data and is moved into the MDI main form, which becomes
    // its Qt parent. It is held as a plain QWidget, so stretching and alignment are applied where
    // the casts show that it supports them.
    if (f->FormStyle() == fsMDIForm && pCores.ImagemInicial) {
        try {
            QWidget *lImagem = pCores.ImagemInicial;
            lImagem->setParent(f);
            if (auto *i = dynamic_cast<TImage *>(lImagem))
                i->SetStretch(true);
            if (auto *c = dynamic_cast<TControl *>(lImagem))
                c->SetAlign(alClient);
            lImagem->lower();  // behind the child windows
            lImagem->show();
        } catch (...) {
            // the start image is decoration only
        }
    }
    // Tag 99 keeps the form's own background. For the others the palette and autoFillBackground go
    // together, since Qt does not paint the palette colour of an embedded widget without that
    // flag.
    if (f->Tag() != 99) {
        QPalette lPaleta = f->palette();
        lPaleta.setColor(QPalette::Window, ColorToQColor(pCores.CorFundo));
        f->setPalette(lPaleta);
        f->setAutoFillBackground(true);
    }
}

// Looks for a component by name among those owned by c. The names serve as "already done" marks:
// the grid menu marker, the click protection and the dialog title bar are all recognised this way.
bool TemComponenteNomeado(TComponent *c, const QString &pNome)
{
    return c->FindComponent(pNome) != nullptr;
}

}  // namespace

// ---- Phase 0 ----

void TPZ_Interface::SetarTControl(TComponent *pComp, const TCoresSistema &pCores)
{
    // Windowed controls and forms take the long chain in SetarTWinControl; what remains here are
    // graphic controls such as speed buttons and labels.
    if (Como<TWinControl>(pComp) || Como<TForm>(pComp)) {
        SetarTWinControl(pComp, pCores);
        return;
    }
    if (auto *b = Como<TSpeedButton>(pComp)) {
        switch (b->Tag()) {
        case 0:
            ClearType(b);
            b->SetFlat(true);
            // With the touch standard font on, face and size are left to the behaviour phase,
            // which applies a minimum size and its own face.
            if (!SistemaTouchFontePadraoVigente()) {
                b->Font().SetName(pCores.FontName);
                b->Font().SetSize(8);
            }
            break;
        case -700: b->SetFlat(true); ClearType(b); b->Font().SetColor(pCores.CorFontTitulo); break;
        case -701: b->SetFlat(true); ClearType(b); b->Font().SetColor(pCores.CorFont); break;
        case -702: b->SetFlat(true); ClearType(b); b->Font().SetColor(pCores.CorFontInvertida); break;
        case -703:
            b->SetFlat(true);
            b->Font().SetQuality(fqClearTypeNatural);
            b->Font().SetColor(pCores.Tipo == TSysTheme_Padrao ? pCores.CorFont : pCores.CorFontTitulo);
            break;
        default: break;
        }
        return;
    }
    // Has to precede the TLabel test: a Raize label is a TLabel too and would otherwise never
    // reach its table.
    if (auto *l = Como<TRzLabel>(pComp)) {
        SetarRzLabel(l, pCores);
        return;
    }
    if (auto *l = Como<TLabel>(pComp)) {
        ClearType(l);
        l->SetShowAccelChar(false);
        // Labels with a negative Tag keep their own background colour; the font settings below
        // apply to both kinds.
        if (l->Tag() >= 0)
            l->SetColor(pCores.CorFundo);
        RegraCorPadrao(l, pCores.CorFont);
        l->Font().SetName(pCores.FontName);
        return;
    }
    TemaGraficoExtra(pComp, pCores);
}

// One long chain in which the first match wins, so a derived class has to be tested before its
// base. The Tema... helpers return true once they have handled the component, which is why some
// branches have an empty body: the work was done inside the condition. Moving a branch can
// therefore change which rule a component gets.
void TPZ_Interface::SetarTWinControl(TComponent *pComp, const TCoresSistema &pCores)
{
    if (TemaPrimeirosTestes(pComp, pCores))
        return;
    if (auto *p = Como<TRzPanel>(pComp)) {
        SetarRzPanel(p, pCores);
    } else if (auto *p = Como<TPanel>(pComp)) {
        // Just Tag 0 takes the page colour; panels with another Tag keep theirs but lose bevel and
        // border like the rest.
        if (p->Tag() == 0)
            p->SetColor(pCores.CorFundo);
        ClearType(p);
        p->SetBevelOuter(bvNone);
        p->SetBorderStyle(bsNoneBorder);
    } else if (TemaPaineisExtra(pComp, pCores)) {
    } else if (auto *b = Como<TRzButton>(pComp)) {
        SetarRzButton(b, pCores);
    } else if (auto *cb = Como<TRzCheckBox>(pComp)) {
        ClearType(cb);
        cb->Font().SetColor(pCores.CorFont);
    } else if (auto *e = Como<TRzCustomEdit>(pComp)) {
        // Zero means no shortcut, so no key combination triggers the button inside the edit.
        if (Como<TRzButtonEdit>(e) || Como<TRzDBButtonEdit>(e))
            e->SetButtonShortCut(0);
    } else if (auto *g = Como<TDBGrid>(pComp)) {
        SetarDBGrid(g, pCores);
    } else if (TemaGradesExtra(pComp, pCores)) {
    } else if (auto *i = Como<TDBImage>(pComp)) {
        i->SetColor(clWhite);
    } else if (auto *tc = Como<TTabControl>(pComp)) {
        ClearType(tc);
    } else if (auto *pc = Como<TPageControl>(pComp)) {
        ClearType(pc);
        pc->SetBrushColor(pCores.CorFundo);
        pc->Font().SetName(pCores.FontName);
    } else if (auto *ts = Como<TTabSheet>(pComp)) {
        ClearType(ts);
    } else if (auto *rpc = Como<TRzPageControl>(pComp)) {
        ClearType(rpc);
        rpc->SetColor(pCores.CorFundo);
        rpc->BackgroundColor = pCores.CorFundo;
        rpc->Font().SetName(kSegoeUI);
        rpc->TextColors = {pCores.CorFont, pCores.CorFont, pCores.CorFont};
        // Tag -700 keeps its designed tab width and card frame; the colours above apply to it all
        // the same.
        if (rpc->Tag() != -700) {
            rpc->TabWidth = 0;
            rpc->ShowCardFrame = false;
        }
    } else if (auto *rtc = Como<TRzTabControl>(pComp)) {
        // Tag 1 leaves the tab control entirely as designed in this phase.
        if (rtc->Tag() != 1) {
            ClearType(rtc);
            rtc->TextColors = {pCores.CorFont, pCores.CorFont, pCores.CorFont};
            if (rtc->Tag() == 999)
                rtc->Font().SetName(kSegoeUI);
        }
    } else if (auto *rts = Como<TRzTabSheet>(pComp)) {
        ClearType(rts);
        rts->Font().SetName(kSegoeUI);
    } else if (TemaGruposECx(pComp, pCores)) {
    } else if (auto *b = Como<TButton>(pComp)) {
        ClearType(b);
        b->Font().SetName(pCores.FontName);
        const qintptr t = b->Tag();
        // Other Tags keep their colours and receive nothing beyond the font name and text quality
        // set above.
        if (t == 0 || t == 1 || t == 2) {
            b->SetColor(t == 0 ? pCores.CorBotaoSecundario : t == 1 ? pCores.CorBotaoOutros : pCores.CorBotaoPrincipal);
            RegraCorPadrao(b, pCores.CorFont);
            FonteNormal(b, 8);
        }
    } else if (auto *c = Como<TComboBox>(pComp)) {
        SetarComboBox(c, pCores);
    } else if (TemaListasExtra(pComp, pCores) || TemaAntesDoForm(pComp, pCores)) {
    } else if (auto *f = Como<TForm>(pComp)) {
        SetarForm(f, pCores);
    } else {
        // Reached when no test above claimed the component, including the helpers called as
        // conditions.
        TemaDepoisDoForm(pComp, pCores);
    }
}

// A TJvMainMenu gets its XP style and returns, so its captions are not assigned again.
void TPZ_Interface::SetarTMenu(TComponent *pComp, const TCoresSistema &)
{
    if (auto *j = Como<TJvMainMenu>(pComp)) {
        j->Style = msXP;
        return;
    }
    // The menu bar re-measures its items when a caption is assigned again.
    if (auto *m = Como<TMainMenu>(pComp))
        for (int i = 0; i < m->Count(); ++i)
            if (TMenuItem *lItem = m->Items(i))
                lItem->SetCaption(lItem->Caption());
}

// Assigning a caption to itself changes no text; it is done for the same re-measuring that
// SetarTMenu wants for a whole menu bar.
void TPZ_Interface::SetarTMenuItem(TMenuItem *pComp, const TCoresSistema &)
{
    pComp->SetCaption(pComp->Caption());
}

// Entry of the standard phase. A control is first coloured through SetarTControl and then given
// its helper controls; menus and menu items follow separate, shorter paths. Components of other
// kinds pass through unchanged.
void TPZ_Interface::SetarInterfaceIndividual(TComponent *pComp, const TCoresSistema &pCores)
{
    // Tested ahead of the general control branch, so the keyboard receives its background colour
    // and nothing else.
    if (auto *k = Como<TTouchKeyboard>(pComp)) {
        k->SetColor(pCores.CorFundo);
        return;
    }
    if (Como<TControl>(pComp) || Como<TForm>(pComp)) {
        SetarTControl(pComp, pCores);
        TSetupContext *lContexto = ContextoAtual();

        // Calendar link of a date edit.
        auto *lMask = Como<TRzMaskEdit>(pComp);
        // The mask text is compared literally: a date mask written in another way gets no calendar
        // link. Tag -999 lets an edit refuse the link, and the link itself is given that Tag
        // below.
        if (lMask && lMask->Tag() != -999 && Etapas().CriarLinkCalendario
            && (lMask->EditMask() == QLatin1String("99/99/9999;1; ") || lMask->EditMask() == QLatin1String("!99/99/9999;1; "))
            && !FaseExecutada(lMask, lContexto, RecursoLinkCalendario)) {
            // The hook may return something that is not a control. The layout is then skipped, but
            // the step is still recorded after this block, so the hook is not asked again for this
            // edit.
            if (auto *lLink = Como<TControl>(Etapas().CriarLinkCalendario(lMask))) {
                lLink->SetVisible(lMask->Visible());
                dynamic_cast<TComponent *>(lLink)->SetTag(-999);
                const int s = FonteDe(lMask).Size();
                lLink->Font().SetSize(s);
                ClearType(lLink);
                lLink->SetAutoSize(false);
                // Both branches end two pixels inside the edit. For an edit at 100 and 120 wide,
                // font size 12 gives a link 22 wide at 196, and size 8 gives one 14 wide at 204;
                // each ends at 218.
                if (s > 8) {
                    lLink->SetTop(lMask->Top() + 4);
                    lLink->SetHeight(lMask->Height() - 4);
                    lLink->SetWidth(s + 10);
                    lLink->SetLeft(lMask->Left() + lMask->Width() - lLink->Width() - 2);
                } else {
                    lLink->SetTop(lMask->Top() + 2);
                    lLink->SetHeight(lMask->Height() - 4);
                    lLink->SetWidth(14);
                    lLink->SetLeft(lMask->Left() + lMask->Width() - 16);
                }
                lLink->SetEnabled(true);
                lLink->SetTransparent(true);
                lLink->SetLayout(tlCenter);
                if (pCores.Tipo == TSysTheme_Dashboard2)
                    lLink->Font().SetColor(pCores.CorFontLabelDestaque);
                // The link follows the edit.
                QPointer<QWidget> lAlvo(lLink->Widget());
                // The edit can be captured as a plain pointer because the handler is stored in the
                // edit itself. The link may be destroyed earlier, so it is held by a guarded
                // pointer and tested.
                lMask->OnVisible = [lAlvo, lMask](QObject *) {
                    if (lAlvo)
                        lAlvo->setVisible(lMask->Visible());
                };
                lMask->OnEnable = [lAlvo, lMask](QObject *) {
                    if (lAlvo)
                        lAlvo->setEnabled(lMask->Enabled());
                };
            }
            RegistrarFase(lMask, lContexto, RecursoLinkCalendario);
        }

        // Memo links of the form: data-bound memos always, plain ones once there is a main form.
        if (auto *lMemo = Como<TDBMemo>(pComp); lMemo && lMemo->Tag() != -1 && Etapas().CriarMemoLinks
            && !FaseExecutada(lMemo, lContexto, RecursoMemoLink)) {
            // The hook receives the owner, while the step is recorded against the memo. The
            // dashboard-2 phase checks the same record before calling the hook itself.
            Etapas().CriarMemoLinks(lMemo->Owner());
            RegistrarFase(lMemo, lContexto, RecursoMemoLink);
        }
        // Shares its resource key with the block above, so a memo that satisfies both conditions
        // does not trigger the hook twice.
        if (auto *lMemo = Como<TMemo>(pComp); lMemo && lMemo->Tag() != -1 && Application().MainForm()
            && Etapas().CriarMemoLinks && !FaseExecutada(lMemo, lContexto, RecursoMemoLink)) {
            Etapas().CriarMemoLinks(lMemo->Owner());
            RegistrarFase(lMemo, lContexto, RecursoMemoLink);
        }

        if (auto *lGrafico = Como<TChart>(pComp)) {
            // Dragging in a chart neither scrolls nor zooms it, whatever the theme.
            lGrafico->AllowPanning = pmNone;
            lGrafico->AllowZoom = false;
        } else if (auto *lEdit = Como<TRzEdit>(pComp)) {
            ClearType(lEdit);
            lEdit->Font().SetName(pCores.FontName);
            if (lEdit->Tag() == 13)
                CriarLinkIconList(lEdit);
        }
        return;
    }
    if (Como<TMainMenu>(pComp) || Como<TPopupMenu>(pComp)) {
        SetarTMenu(pComp, pCores);
        return;
    }
    if (auto *lItem = Como<TMenuItem>(pComp))
        SetarTMenuItem(lItem, pCores);
}

// Called from the standard and the dashboard-2 phase for edits with Tag 13; the record makes the
// second call return at once. Without a hook nothing is recorded, so a later call can still create
// the link once a hook is set.
void TPZ_Interface::CriarLinkIconList(TRzEdit *lEdit)
{
    TSetupContext *lContexto = ContextoAtual();
    if (!Etapas().CriarIconListEdit || FaseExecutada(lEdit, lContexto, RecursoIconList))
        return;
    TComponent *lLink = Etapas().CriarIconListEdit(lEdit);
    if (auto *c = Como<TControl>(lLink)) {
        // For an edit at 50, 200 wide and 21 high, the link starts at 229 and is 19 wide, so it
        // ends at 248, two pixels inside the edit.
        c->SetLeft(lEdit->Left() + lEdit->Width() - lEdit->Height());
        if (auto *l = Como<QLabel>(lLink))
            l->setText(TPZ_Fontes::TextoGlifo(0xF4B2));
        c->Font().SetName(kFonteIcones);
        c->Font().SetBold(false);
        c->Font().SetHeight(-15);
        c->Font().SetSize(10);
        c->SetColor(lEdit->Color());
        c->SetAutoSize(false);
        // Must be set before the link is configured at the end of this method, where the Tag
        // selects its variant.
        lLink->SetTag(-703);
        c->SetLayout(tlCenter);
        c->SetTop(lEdit->Top() + 1);
        c->SetWidth(lEdit->Height() - 2);
        c->SetHeight(lEdit->Height() - 2);
        c->SetVisible(true);
        c->SetTransparent(true);
        // The link becomes a sibling of the edit, so its coordinates are in the same system as the
        // edit's. show() has to follow, because setParent hides the widget.
        c->Widget()->setParent(lEdit->parentWidget());
        c->Widget()->setCursor(Qt::PointingHandCursor);
        c->Widget()->show();
    }
    // Recorded even when the hook returned null, and before the link is configured, so that nested
    // run already finds the edit marked as done.
    RegistrarFase(lEdit, lContexto, RecursoIconList);
    if (lLink) {
        // The new link needs the theme as well. Inside a running setup it joins the current
        // context; otherwise SetupInterface is called for it.
        if (lContexto)
            ConfigurarComponente(lLink, lContexto, true);
        else
            SetupInterface(lLink);
    }
}

// ---- Phase 1 ----

namespace {

// Grid behaviour by Tag, on top of the base options.
struct TLinhaGrade {
    int Tag;
    int ReadOnly;  // -1 unchanged
    // Added to the base options first; Menos is taken away afterwards and so wins over both.
    TDBGridOptions Mais;
    TDBGridOptions Menos;
};

// Whole-row selection without dgEditing: the set shared by grids meant for choosing a record.
constexpr TDBGridOptions kSelecao = dgColumnResize | dgRowSelect | dgAlwaysShowSelection;
// Tag 7, for example, becomes read-only with row selection and loses dgCancelOnExit from the base
// set, while Tag 11 keeps the ReadOnly state it was designed with. A Tag without a row, such as
// -700, is left with the base options in this phase.
constexpr TLinhaGrade kGrade[] = {
    {0, 1, kSelecao, 0},
    {2, 1, kSelecao, 0},
    {5, 1, kSelecao, 0},
    {8, 1, kSelecao, 0},
    {1, 0, dgEditing | dgColumnResize, 0},
    {4, 0, dgEditing | dgColumnResize, 0},
    {3, 1, kSelecao | dgRowLines | dgMultiSelect, 0},
    {6, 0, dgEditing | dgColumnResize, 0},
    {7, 1, kSelecao, dgCancelOnExit},
    {9, 1, dgRowSelect | dgAlwaysShowSelection, 0},
    {10, 1, dgEditing | dgColumnResize, 0},
    {11, -1, dgEditing | dgColumnResize, 0},
};

// These replace the options set in the designer, because SetOptions receives the complete set and
// not a difference.
constexpr TDBGridOptions kOpcoesBase = dgTitles | dgIndicator | dgColLines | dgTabs | dgCancelOnExit | dgTitleClick;

// The grid owns the item, even when the menu that shows it belongs to the grid's owner.
TMenuItem *NovoItem(TDBGrid *g, const QString &pCaption, const TNotifyEvent &pClick)
{
    auto *lItem = new TMenuItem(g);
    lItem->SetCaption(pCaption);
    lItem->OnClick = pClick;
    return lItem;
}

// The options are applied again on each call, while the menu items are added once, guarded by a
// marker component owned by the grid.
void DadosAdicionaisGrade(TDBGrid *g)
{
    const bool lJaTemMenu = TemComponenteNomeado(g, QStringLiteral("PZInterfaceGridAdicional"));
    if (Etapas().GridConfigCarregada)
        Etapas().GridConfigCarregada(g);
    // A key handler set by the screen is kept; the default fills an empty one. The exception for
    // Tag 6 has to come after this line, or the default would be put back.
    if (!g->OnKeyDown)
        g->OnKeyDown = Etapas().OnDBGridKeyDown;
    TDBGridOptions lOpcoes = kOpcoesBase;
    for (const TLinhaGrade &r : kGrade)
        if (r.Tag == g->Tag()) {
            if (r.ReadOnly != -1)
                g->SetReadOnly(r.ReadOnly);
            // For Tag 7: base options plus column resize, row select and always-show selection,
            // then without dgCancelOnExit.
            lOpcoes = (lOpcoes | r.Mais) & ~r.Menos;
        }
    g->SetOptions(lOpcoes);
    if (g->Tag() == 6)
        g->OnKeyDown = nullptr;  // this grid handles no keys at all, not even its own
    // From the second call on, the method stops here, so the menu does not collect duplicate
    // entries.
    if (lJaTemMenu)
        return;

    TPopupMenu *lMenu = g->PopupMenu();
    // A menu made by the screen is extended after a separator line. Otherwise a new one is
    // created, owned by the grid's owner.
    if (lMenu) {
        lMenu->Add(NovoItem(g, QStringLiteral("-"), nullptr));
    } else {
        lMenu = new TPopupMenu(g->Owner());
        g->SetPopupMenu(lMenu);
    }
    lMenu->Add(NovoItem(g, QStringLiteral("Localizar"), Etapas().LocalizarDBGridClick));
    const qintptr t = g->Tag();
    // Configuration is offered for the listed Tags when the system permits it. Editing grids such
    // as 1, 4 and 6, and also 5 and 7, do not get the entry.
    if ((t == 0 || t == 2 || t == 3 || t == 8 || t == 9 || t == -700) && TPZ_Interface::PermiteConfigurarGridVigente())
        lMenu->Add(NovoItem(g, QStringLiteral("Configurar"), Etapas().MenuItemConfiguraDBGridClick));
    lMenu->Add(NovoItem(g, QStringLiteral("Exportar Dados"), Etapas().MenuItemExportaDBGridClick));
    lMenu->Add(NovoItem(g, QStringLiteral("Copiar para área de transferência"), Etapas().GridCopy));
    // An empty component whose name is the mark looked up at the top of this function. Naming it
    // can throw; it is then deleted and the exception passed on, so no unnamed marker stays behind
    // in the grid.
    auto *lMarca = new TObjectComponent(g);
    try {
        lMarca->SetName(QStringLiteral("PZInterfaceGridAdicional"));
    } catch (...) {
        delete lMarca;
        throw;
    }
}

// Compares the exact class name, not the inheritance. A TButton gets 10, but a class derived from
// it falls to the general minimum of 12 unless it is listed.
int TamanhoMinimoTouch(const QString &pClasse)
{
    static const QStringList kCombos = {"TDBComboBox", "TComboBox", "TRzDBComboBox", "TRzComboBox"};
    if (kCombos.contains(pClasse))
        return 11;
    if (pClasse == QLatin1String("TButton") || pClasse == QLatin1String("TSpeedButton"))
        return 10;
    return 12;
}

}  // namespace

// Entry of the behaviour phase. Menus, grid options, scrolling and the combo style are set on
// every system; everything after the touch test is for touch systems. An Exception is reported
// with the component's name and class and goes no further, so one failing component does not stop
// the caller.
void TPZ_Interface::SetarIndividualDadosAdicionais(TComponent *pCompItem)
{
    try {
        if (auto *g = Como<TcxGrid>(pCompItem)) {
            // The menu itself is the mark here: once there is one, whether from the screen or from
            // an earlier pass, nothing is added.
            if (!g->PopupMenu()) {
                auto *lMenu = new TPopupMenu(g->Owner());
                g->SetPopupMenu(lMenu);
                auto *lItem = new TMenuItem(g);
                lItem->SetCaption(QStringLiteral("Exportar Dados"));
                lItem->OnClick = Etapas().MenuItemExportaCxGridClick;
                lMenu->Add(lItem);
            }
            return;
        }
        // Returns before the touch part, so a data grid reaches that part only with Tag -1.
        if (auto *g = Como<TDBGrid>(pCompItem); g && g->Tag() != -1) {
            DadosAdicionaisGrade(g);
            return;
        }
        if (auto *s = Como<TScrollBox>(pCompItem)) {
            s->SetHorzSmooth(true);
            s->SetVertSmooth(true);
        }
        // Replaces the owner-drawn fixed style given by the standard phase with one that allows
        // typing, and so must run after it.
        if (auto *c = Como<TComboBox>(pCompItem); c && c->Tag() == 1)
            c->SetStyle(csDropDown);
        if (!SistemaTouchVigente())
            return;

        if (Como<TDBGrid>(pCompItem) || Como<TDBCtrlGrid>(pCompItem) || Como<TScrollBox>(pCompItem))
            Como<TControl>(pCompItem)->SetTabletOptions(toPressAndHold | toTouchUIForceOn | toSmoothScrolling);

        if (!TemComponenteNomeado(pCompItem, QStringLiteral("ClickSecurty")) && Etapas().CriarClickSecurity) {
            bool lProtege = false;
            // The first matching class decides, even if it has no handler. For a TButton the click
            // alone counts, while the other classes are protected for a double click too.
            if (auto *b = Como<TButton>(pCompItem))
                lProtege = bool(b->OnClick);
            else if (auto *sb = Como<TSpeedButton>(pCompItem))
                lProtege = sb->OnClick || sb->OnDblClick;
            else if (auto *cg = Como<TDBCtrlGrid>(pCompItem))
                lProtege = cg->OnClick || cg->OnDblClick;
            else if (auto *p = Como<TPanel>(pCompItem))
                lProtege = p->OnClick || p->OnDblClick;
            else if (auto *l = Como<TLabel>(pCompItem))
                lProtege = l->OnClick || l->OnDblClick;
            // A component given click protection leaves here and so gets neither the capitals nor
            // the touch font below.
            if (lProtege) {
                Etapas().CriarClickSecurity(pCompItem);
                return;
            }
        }

        const QString lClasse = pCompItem->ClassName();
        // Combo boxes are excluded by exact class name. Tag 457 exempts a single edit from
        // capitals.
        static const QStringList kSemCaixaAlta = {"TDBComboBox", "TComboBox", "TRzDBComboBox", "TRzComboBox"};
        if (pCompItem->Tag() != 457 && !kSemCaixaAlta.contains(lClasse)) {
            if (auto *e = Como<TEditBase<QLineEdit>>(pCompItem))
                e->SetCharCase(ecUpperCase);
            else if (auto *m = Como<TEditBase<QPlainTextEdit>>(pCompItem))
                m->SetCharCase(ecUpperCase);
        }

        auto *c = Como<TControl>(pCompItem);
        // Negative Tags keep their font. For the rest the minimum can raise a size but not lower
        // it: a speed button of 8 goes to 10, while one of 14 stays and just changes its face.
        if (c && pCompItem->Tag() >= 0 && SistemaTouchFontePadraoVigente()) {
            const int lMinimo = TamanhoMinimoTouch(lClasse);
            if (FonteDe(c).Size() < lMinimo)
                c->Font().SetSize(lMinimo);
            ClearType(c);
            c->Font().SetName(kSegoeUILight);
        }
    } catch (const Exception &E) {
        const QString lTexto = pCompItem->Name() + QStringLiteral(" : ") + pCompItem->ClassName()
                               + QStringLiteral(" Erro:") + E.Message();
        // Without a message hook the text goes to the Qt log, so the failure still leaves a trace.
        if (Etapas().ShowMessage)
            Etapas().ShowMessage(lTexto);
        else
            qWarning("%s", qPrintable(lTexto));
    }
}

// ---- Phase 2 ----

void TPZ_Interface::TituloDialogoDashboard2(TForm *pForm, const TCoresSistema &pCores)
{
    // Builds a title bar inside the form to replace the system's. The existing controls move to a
    // client panel, the title goes on top, and the form grows by the height of the title so that
    // the controls keep their room.
    auto *lCliente = new TRzPanel(pForm, pForm);
    lCliente->SetName(QStringLiteral("Pnl_Father_Client_Form"));
    lCliente->SetBorderOuter(fsNone);

    // Moving the controls onto the client panel must not change the tab sequence.
    QList<QWidget *> lOrdemTab;
    // The focus chain is a ring, so the walk ends when it returns to the form. Just the direct
    // children that accept the Tab key are noted, and this must happen before they change parent.
    for (QWidget *w = pForm->nextInFocusChain(); w && w != pForm; w = w->nextInFocusChain())
        if (w->parentWidget() == pForm && w != lCliente && w->focusPolicy() & Qt::TabFocus)
            lOrdemTab << w;
    // A copy is needed because each setParent below removes an entry from the form's own list
    // while the loop is running.
    const QList<QObject *> lFilhos = pForm->children();
    for (QObject *o : lFilhos) {
        auto *w = qobject_cast<QWidget *>(o);
        // Skips the client panel itself, separate windows parented to the form, and objects that
        // are not controls of this library.
        if (!w || w == lCliente || w->isWindow() || !dynamic_cast<TControl *>(w))
            continue;
        const QRect lGeometria = w->geometry();
        // Asks isHidden, not isVisible: on a form not yet shown, isVisible is false for every
        // child, and they would all stay hidden after the move.
        const bool lVisivel = !w->isHidden();
        w->setParent(lCliente);
        w->setGeometry(lGeometria);
        w->setVisible(lVisivel);
    }
    // Links each control to its predecessor, starting from the second; a list with no or one entry
    // needs no call.
    for (int i = 1; i < lOrdemTab.size(); ++i)
        QWidget::setTabOrder(lOrdemTab.at(i - 1), lOrdemTab.at(i));

    // Taken before the border and title change. A form of 400 by 300 ends as 400 by 327 with the
    // title height of 27.
    const QSize lCliente0 = pForm->size();
    auto *lTitulo = new TRzPanel(pForm, pForm);
    lTitulo->SetCaption(QStringLiteral(" ") + pForm->Caption());
    lTitulo->Font().SetSize(8);
    ClearType(lTitulo);
    lTitulo->SetCaptionAlignment(taLeftJustify);
    lTitulo->SetName(QStringLiteral("Pnl_Titulo_Topo_Form"));
    // The screen's own handler for dragging is preferred. The fallback asks the window system to
    // move the window, and tests windowHandle because it is null until the native window exists.
    lTitulo->OnMouseDown = Etapas().MovimentarFormMouseDown
                               ? Etapas().MovimentarFormMouseDown
                               : [pForm](QObject *, QMouseEvent *) {
                                     if (pForm->windowHandle())
                                         pForm->windowHandle()->startSystemMove();
                                 };
    lTitulo->SetHeight(27);
    lTitulo->Font().SetBold(true);
    lTitulo->Font().SetColor(pCores.CorFontInvertida);
    // SetarRzPanel has no case for -702, so the panel takes the title colour from its default
    // branch when it is themed.
    lTitulo->SetTag(-702);
    lTitulo->SetAlign(alTop);

    auto *lFechar = new TSpeedButton(pForm, lTitulo);
    lFechar->SetCaption(QStringLiteral("X"));
    lFechar->SetWidth(25);
    lFechar->Font().SetBold(true);
    lFechar->Font().SetSize(10);
    lFechar->Font().SetColor(pCores.CorFontInvertida);
    ClearType(lFechar);
    lFechar->SetAlign(alRight);
    QPointer<TForm> lAlvo(pForm);
    lFechar->OnClick = [lAlvo](QObject *) {
        if (lAlvo)
            lAlvo->Close();
    };

    // The title panel now stands in for the system frame. The missing border also makes the
    // caller's test fail on a later pass.
    pForm->SetBorderStyle(bsNone);
    pForm->resize(lCliente0.width(), lCliente0.height() + lTitulo->Height());
    // The client panel takes what the title leaves free, so it is aligned after the title and the
    // new form size are in place; Realinhar then lays out both.
    lCliente->SetAlign(alClient);
    TControl::Realinhar(pForm);
}

// Entry of the dashboard-2 phase. Each class block returns once it matches, so order decides here
// too. Many blocks change just part of the look and rely on the standard phase for the rest, such
// as page colours and label borders.
void TPZ_Interface::SetarInterfaceIndividualDashboard2(TComponent *pComp, const TCoresSistema &pCores)
{
    if (auto *m = Como<TModal>(pComp)) {
        // Limited to one system code and to dialogs that still have a border, are not MDI children
        // and have no title panel yet.
        if (SistemaAtualVigente() == TPZ_Versao::CodigoSistema(TTipoModuloSistemaTipo(1)) && m->BorderStyle() != bsNone
            && m->FormStyle() != fsMDIChild && !TemComponenteNomeado(m, QStringLiteral("Pnl_Titulo_Topo_Form")))
            TituloDialogoDashboard2(m, pCores);
        return;
    }

    // C3: Raize buttons.
    if (auto *b = Como<TRzButton>(pComp)) {
        b->SetFlat(pCores.Flat);
        ClearType(b);
        b->SetHotTrack(true);
        b->SetHotTrackColorType(htctActual);
        b->Font().SetName(pCores.FontName);
        b->SetThemeAware(false);
        // The parent's colour: a transparent Raize panel shows the page behind it.
        TColor lCorPai = pCores.CorFundo;
        auto *lPai = dynamic_cast<TControl *>(b->parentWidget());
        auto *lPainelPai = dynamic_cast<TRzPanel *>(b->parentWidget());
        // A parent that is not a control of this library, or is a transparent Raize panel, leaves
        // the page colour in place.
        if (lPai && !(lPainelPai && lPainelPai->Transparent()))
            lCorPai = lPai->Color();
        b->SetColor(lCorPai);
        // Computed from the face colour set on the line before. The Tag cases below change the
        // face but not the frame, so the frame stays close to the parent's colour.
        b->SetFrameColor(TPZ_Geral::ClareiaCor(lPainelPai && lPainelPai->Transparent() ? pCores.CorFundo : b->Color(), 1));
        b->SetParentColor(false);
        // The font is detached from the parent before its colour is set, so that a later change in
        // the parent does not replace it.
        if (b->ParentFont()) {
            b->SetParentFont(false);
            b->Font().SetColor(clBlack);
        }
        const auto Cor = [b](TColor c) {
            b->SetColor(c);
            b->SetHotTrackColor(c);
            b->SetHighlightColor(c);
        };
        // Follows the same Tags as SetarRzButton, but with separate font colours per button kind
        // and, except for Tag 4, a matching colour for disabled text.
        switch (b->Tag()) {
        case 0:
            Cor(pCores.CorBotaoSecundario);
            RegraFonteBotao(b, pCores.CorFonteBotaoSecundario, pCores);
            FonteNormal(b, 8);
            b->SetDisabledTextColor(pCores.CorFonteBotaoSecundarioDesabilitado);
            break;
        case 1:
            Cor(pCores.CorBotaoOutros);
            RegraFonteBotao(b, pCores.CorFonteBotaoOutros, pCores);
            FonteNormal(b, 8);
            b->SetDisabledTextColor(pCores.CorFonteBotaoOutrosDesabilitado);
            break;
        case 2:
            Cor(pCores.CorBotaoPrincipal);
            RegraFonteBotao(b, pCores.CorFonteBotaoPrincipal, pCores);
            FonteNormal(b, 8);
            b->SetDisabledTextColor(pCores.CorFonteBotaoPrincipalDesabilitado);
            break;
        case 3:
            Cor(pCores.CorBotaoPadrao);
            b->Font().SetColor(pCores.CorFonteBotaoPadrao);
            b->SetDisabledTextColor(pCores.CorFonteBotaoPadraoDesabilitado);
            break;
        case 4: Cor(pCores.CorTitulo); b->Font().SetColor(pCores.CorFontInvertida); break;
        case 5:
            Cor(pCores.CorBotaoSecundario);
            RegraFonteBotao(b, pCores.CorFonteBotaoSecundario, pCores);
            b->SetDisabledTextColor(pCores.CorFonteBotaoSecundarioDesabilitado);
            break;
        case 999:
            Cor(pCores.CorBotaoSecundario);
            RegraFonteBotao(b, pCores.CorFonteBotaoSecundario, pCores);
            FonteNormal(b, 8);
            b->Font().SetName(kSegoeUI);
            b->SetDisabledTextColor(pCores.CorFonteBotaoSecundarioDesabilitado);
            break;
        default: break;  // keeps its parent's colour
        }
        if (auto *bb = Como<TRzBitBtn>(b)) {
            bb->SetFlat(pCores.Flat);
            ClearType(bb);
            bb->SetHotTrack(true);
            bb->SetHotTrackColorType(htctActual);
            bb->SetThemeAware(false);
            // Comes after the Tag cases, so it catches a font that is still in the theme's text
            // colour or black and gives it the secondary button's pair. Another colour is taken as
            // intended and kept.
            if (FonteDe(bb).Color() == pCores.CorFont || FonteDe(bb).Color() == clBlack) {
                bb->Font().SetColor(pCores.CorFonteBotaoSecundario);
                bb->SetDisabledTextColor(pCores.CorFonteBotaoSecundarioDesabilitado);
            }
            // Tag 998 has no case in the switch above and gets its colour and icon font here.
            if (bb->Tag() == 998) {
                bb->SetColor(pCores.CorBotaoSecundario);
                RegraFonteBotao(bb, pCores.CorFonteBotaoSecundario, pCores);
                bb->Font().SetName(kFonteIcones);
            } else if (bb->Tag() == 999) {
                bb->SetColor(pCores.CorBotaoSecundario);
            }
        }
        return;
    }

    // C4: tabs.
    if (auto *pc = Como<TRzPageControl>(pComp)) {
        const bool lCard = pc->Tag() == -700;
        // Tag -700 marks tabs lying on a card. Everything derived from the background, such as the
        // unselected tabs and the darkened text colour, starts from this value.
        const TColor lBase = lCard ? pCores.CorCard : pCores.CorFundo;
        pc->TabStyle = tsRoundCorners;
        pc->UseGradients = false;
        pc->TextColors = {pCores.CorFontTitulo, pCores.CorFont, TPZ_Geral::EscureceCor(lBase, 60)};
        pc->SetFlatColor(lBase);
        pc->TabColors.Unselected = lBase;
        pc->BoldCurrentTab = true;
        pc->ShowBottomBar = true;
        pc->BottomBarColor = pCores.CorFontTitulo;
        pc->Font().SetSize(10);
        ClearType(pc);
        // Without the card Tag, the page colour set by the standard phase stays in force.
        if (lCard) {
            pc->SetColor(pCores.CorCard);
            pc->BackgroundColor = pCores.CorCard;
        }
        return;
    }
    if (auto *tc = Como<TRzTabControl>(pComp)) {
        tc->UseGradients = false;
        tc->BoldCurrentTab = true;
        tc->ShowBottomBar = true;
        tc->BottomBarColor = pCores.CorFontTitulo;
        ClearType(tc);
        // Tag -799 is for tabs that lie on the title colour: square corners, and each background
        // part set to that colour so that no edge shows.
        if (tc->Tag() == -799) {
            tc->BackgroundColor = pCores.CorTitulo;
            tc->TabStyle = tsSquareCorners;
            tc->TextColors = {pCores.CorDestaque, pCores.CorFonteTituloDesabilitado,
                              TPZ_Geral::ClareiaCor(pCores.CorTitulo, 60)};
            tc->SetFlatColor(pCores.CorTitulo);
            tc->TabColors.HighlightBar = tc->TabColors.Shadow = tc->TabColors.Unselected = pCores.CorTitulo;
            tc->SetColor(pCores.CorTitulo);
        } else {
            tc->TabStyle = tsRoundCorners;
            tc->TextColors = {pCores.CorFontTitulo, pCores.CorFont, pCores.CorFont};
            tc->SetFlatColor(tc->Tag() == -700 ? pCores.CorCard : pCores.CorFundo);
            if (tc->Tag() == -700) {
                tc->SetColor(pCores.CorCard);
                tc->BackgroundColor = pCores.CorCard;
            }
        }
        return;
    }
    if (auto *ts = Como<TRzTabSheet>(pComp)) {
        // Brings the sheet to 8 points, as the page control above was given 10 for its tabs.
        ts->Font().SetSize(8);
        ClearType(ts);
        return;
    }
    if (Dashboard2Cx(pComp, pCores))
        return;

    // C5: edits and memos; every matching row applies, then the one-pixel shrink.
    if (Como<TCustomEdit>(pComp)) {
        // The tests below are separate ifs and not a chain, because an edit may match several of
        // them; later ones then override earlier ones.
        auto *c = Como<TControl>(pComp);
        if (auto *e = Como<TRzEdit>(pComp)) {
            ClearType(e);
            e->Font().SetName(pCores.FontName);
            e->Font().SetColor(pCores.CorFont);
            // Tag -700 is drawn as a single line below the text in the title colour, without the
            // shared Sublinhado style or the read-only colour.
            if (e->Tag() == -700) {
                e->SetFrameColor(pCores.CorTitulo);
                e->SetFrameHotColor(pCores.CorTitulo);
                e->SetFrameStyle(fsFlat);
                e->SetFramingPreference(fpCustomFraming);
                e->SetColor(pCores.CorFundo);
                e->SetFrameVisible(true);
                e->SetFrameSides(sdBottom);
            } else {
                Sublinhado(e, pCores);
                e->SetReadOnlyColor(pCores.CorReadOnly);
                if (e->Tag() == 13)
                    CriarLinkIconList(e);  // the standard phase normally made it already
            }
        }
        if (Como<TRzMaskEdit>(pComp) || Como<TRzSpinEdit>(pComp) || Como<TRzDBEdit>(pComp)) {
            ClearType(c);
            c->Font().SetName(pCores.FontName);
            c->Font().SetColor(pCores.CorFont);
            c->SetReadOnlyColor(pCores.CorReadOnly);
            Sublinhado(c, pCores);
        }
        // The parameter is generic because the glyph setters are called on the concrete edit type,
        // while fonts, colours and frame are reached through the common control pointer.
        const auto BotaoDashboard2 = [c, &pCores](auto *be) {
            c->Font().SetName(pCores.FontName);
            ClearType(c);
            c->Font().SetColor(pCores.CorFont);
            be->SetButtonGlyph(TGlifos::LupaDashboard2());
            be->SetButtonNumGlyphs(1);
            c->SetFlatButtons(true);
            Sublinhado(c, pCores);
            c->SetFlatButtonColor(pCores.CorFundoEdit);
        };
        if (auto *be = Como<TRzDBButtonEdit>(pComp))
            BotaoDashboard2(be);
        if (auto *be = Como<TRzButtonEdit>(pComp))
            BotaoDashboard2(be);
        if (Como<TRzMemo>(pComp) || Como<TRzDBMemo>(pComp)) {
            auto *rm = c;
            rm->Font().SetName(pCores.FontName);
            ClearType(rm);
            rm->Font().SetColor(pCores.CorFont);
            Sublinhado(rm, pCores);
            rm->SetReadOnlyColor(pCores.CorReadOnly);
            // Follows Sublinhado, so that the empty set of frame sides is what remains for a plain
            // memo with Tag -1.
            if (Como<TRzMemo>(pComp) && pComp->Tag() == -1)
                rm->SetFrameSides(0);
        }
        if (auto *lMemo = Como<TDBMemo>(pComp); lMemo && lMemo->Tag() != -1 && Etapas().CriarMemoLinks
            && !FaseExecutada(lMemo, ContextoAtual(), RecursoMemoLink)) {
            Etapas().CriarMemoLinks(lMemo->Owner());
            RegistrarFase(lMemo, ContextoAtual(), RecursoMemoLink);
        }
        if (Como<TEdit>(pComp) || Como<TDBEdit>(pComp)) {
            c->Font().SetName(pCores.FontName);
            ClearType(c);
            c->Font().SetColor(pCores.CorFont);
        }
        // Relative to the current size: 100 by 21 becomes 99 by 20. A further pass would take off
        // another pixel, so this phase counts on one run per edit.
        c->SetWidth(c->Width() - 1);
        c->SetHeight(c->Height() - 1);
        return;
    }

    // C6: labels, boxes, panels and the rest.
    if (auto *l = Como<TLabel>(pComp)) {
        // Raize labels are handled inside the TLabel block, as they are TLabels too; the
        // parent-font rule further down then applies to both.
        if (Como<TRzLabel>(l)) {
            ClearType(l);
            // Depends on the border left by the standard phase. Tag 13 arrives with a flat outer
            // border and turns into a highlighted box, while Tag 26 has none and is left alone.
            // Clearing the border first also keeps a second pass from shrinking the label again.
            if (l->BorderOuter() != fsNone) {
                l->SetBorderOuter(fsNone);
                l->Font().SetColor(pCores.CorFontLabelDestaque);
                l->SetFlatColor(pCores.CorFontLabelDestaque);
                l->SetTransparent(false);
                l->SetColor(pCores.CorReadOnly);
                l->SetWidth(l->Width() - 1);
                l->SetHeight(l->Height() - 1);
            }
        }
        if (Como<TRzDBLabel>(l))
            l->SetBorderSides(sdBottom);
        // Labels that still inherit their font take the theme's text colour and are then detached.
        // One with its own font keeps its colour, and Tag -666 opts out here too.
        if (l->Tag() != -666 && l->ParentFont()) {
            l->Font().SetColor(pCores.CorFont);
            l->SetParentFont(false);
            ClearType(l);
        }
        return;
    }
    if (Dashboard2GrupoDinamico(pComp, pCores))
        return;
    if (auto *gb = Como<TRzGroupBox>(pComp)) {
        gb->Font().SetColor(pCores.CorFontTitulo);
        gb->SetFlatColor(TPZ_Geral::EscureceCor(pCores.CorFundo, 5));
        gb->SetVisualStyle(vsGradient);
        gb->SetGroupStyle(gsFlat);
        gb->SetFlatColorAdjustment(0);
        ClearType(gb);
        return;
    }
    if (auto *gb = Como<TGroupBox>(pComp)) {
        gb->Font().SetColor(pCores.CorFontTitulo);
        ClearType(gb);
        return;
    }
    if (Dashboard2AntesDosPaineis(pComp, pCores))
        return;
    if (auto *p = Como<TRzPanel>(pComp)) {
        ClearType(p);
        // The default branch removes both borders but leaves the colour alone, so a Tag -700 panel
        // keeps the card colour from the standard phase.
        switch (p->Tag()) {
        case -703: p->SetColor(pCores.CorCard); p->SetBorderOuter(fsFlat); break;
        case -704: p->SetColor(pCores.CorCard); p->SetBorderOuter(fsFlatRounded); break;
        case -705: p->SetColor(0xF9F4F1); p->SetBorderOuter(fsFlatRounded); break;
        case 1:
            p->SetColor(pCores.CorCard);
            p->SetBorderOuter(fsFlat);
            p->SetBorderInner(fsFlat);
            break;
        default:
            p->SetBorderInner(fsNone);
            p->SetBorderOuter(fsNone);
            break;
        }
        return;
    }
    if (auto *p = Como<TPanel>(pComp)) {
        p->SetBevelOuter(bvNone);
        p->SetBevelInner(bvNone);
        return;
    }
    if (auto *b = Como<TBevel>(pComp)) {
        // A spacer keeps its place in the layout but draws nothing.
        b->SetShape(bsSpacer);
        return;
    }
    if (auto *s = Como<TScrollBox>(pComp)) {
        s->SetBevelInner(bvNone);
        s->SetBevelOuter(bvNone);
        return;
    }
    if (auto *c = Como<TRzComboBox>(pComp)) {
        c->Font().SetColor(pCores.CorFont);
        ClearType(c);
        Sublinhado(c, pCores);
        c->SetFlatButtons(true);
        c->SetFlatButtonColor(pCores.CorFundoEdit);
        return;
    }
    if (auto *g = Como<TDBGrid>(pComp); g && g->Tag() != -1) {
        // Equal start and end colours make the gradient a plain surface, replacing the white start
        // from the standard phase.
        g->SetGradientStartColor(pCores.CorFundo);
        g->SetGradientEndColor(pCores.CorFundo);
        g->SetDrawingStyle(gdsGradient);
        g->SetColor(pCores.CorFundo);
        g->Font().SetColor(pCores.CorFont);
        ClearType(g);
        // The option table of the behaviour phase has no row for -700, so read-only and row
        // selection are added here on top of the options already set.
        if (g->Tag() == -700) {
            g->SetReadOnly(true);
            g->SetOptions(g->Options() | dgRowSelect | dgAlwaysShowSelection);
        }
        // Takes over cell drawing when the grid still draws itself and the screen has no handler.
        // Default drawing is switched off at the same time, so the cells are not painted twice.
        if (g->DefaultDrawing() && !g->OnDrawColumnCell && Etapas().DrawColumnCellDefault) {
            g->SetDefaultDrawing(false);
            g->OnDrawColumnCell = Etapas().DrawColumnCellDefault;
        }
        return;
    }
    // Last resort for components that no block or helper above has claimed.
    Dashboard2Final(pComp, pCores);
}
