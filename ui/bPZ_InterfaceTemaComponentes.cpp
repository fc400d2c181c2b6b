/*
 * Dresses the less common control families in the colours and fonts of pCores, once for the
 * general theme and once more for Dashboard 2. A function casts the component to one class after
 * another, writes theme values straight into the first match and returns true; false tells the
 * caller that none of its classes matched. The order of the casts therefore decides which rule
 * wins. A control's Tag picks a variant or opts out of part of the dressing, and the same number
 * can mean different things on different classes. Nothing is stored here except in the controls
 * themselves.
 */
#include "AdvCtrls.h"
#include "Chart.h"
#include "DBCtrls.h"
#include "Grids.h"
#include "JvCtrls.h"
#include "RzDiversos.h"
#include "RzGroupBar.h"
#include "TGlifos.h"
#include "TGroupBoxDinamico.h"
#include "TMultiSelect.h"
#include "TPZ_Geral.h"
#include "TPZ_Interface.h"
#include "bPZ_InterfaceTemaRegras.h"
#include "cxControles.h"
#include "cxGrid.h"
#include "enums/TSysTheme.h"

// The theming rows of the families outside the standard and the main Raize
// controls. Same rules as the main tables: first matching class decides.

namespace TemaRegras {

namespace {

// Links of the grid links unit derive from this label class; they keep their own look.
bool EhLinkDeGrade(TComponent *c)
{
    // Compared by class name, not by cast, so a label of any other class name still gets the
    // normal label dressing.
    return c->ClassName() == QLatin1String("T_ButtonGridLink");
}

void SetarCxLabel(TcxCustomLabel *l, const TCoresSistema &pCores, bool pDashboard2)
{
    ClearType(l);
    // A negative Tag keeps the label's own font name, transparency and border; only the font
    // quality above still applies.
    if (l->Tag() >= 0) {
        l->SetTransparent(true);
        l->Font().SetName(pCores.FontName);
        l->Style.BorderColor = pCores.CorTitulo;
    }
    if (!Como<TcxLabel>(l))
        return;
    // These two tags differ in one point: -704 also makes the label transparent, while -703 leaves
    // its background alone. Both drop the border, and the highlight text colour is used under
    // Dashboard 2 only.
    if (l->Tag() == -704) {
        if (pDashboard2)
            l->Font().SetColor(pCores.CorFontLabelDestaque);
        l->Style.BorderColor = clNone;
        l->SetTransparent(true);
    } else if (l->Tag() == -703) {
        if (pDashboard2)
            l->Font().SetColor(pCores.CorFontLabelDestaque);
        l->Style.BorderColor = clNone;
    }
}

// The Tag selects one row of a fill table. A Tag without a row, such as -703, gets the caption
// quality and the black shadow colour but keeps its fill.
void SetarFillPainelTMS(TAdvSmoothPanel *p, const TCoresSistema &pCores)
{
    p->Caption.Font.SetQuality(fqClearType);
    p->Fill.ShadowColor = clBlack;
    if (p->Tag() == -666)
        return;
    struct TLinha {
        int Tag;
        TGDIPGradient Espelho, Tipo;
        int Cor;  // 0 fundo, 1 título, 2 card, 3 unchanged, 4 grey
    };
    // Tags must stay unique, because the loop does not stop at a match and a later duplicate would
    // overwrite the earlier row. For example, -704 gives no mirror, a vertical gradient and the
    // title colour, while -702 sets a solid fill but leaves the colour as it was.
    static constexpr TLinha kLinhas[] = {
        {0, gtSolid, gtSolid, 0},          {-700, gtSolid, gtSolid, 1},     {-701, gtSolid, gtSolid, 2},
        {-702, gtSolid, gtSolid, 3},       {-704, gtNone, gtVertical, 1},   {-705, gtNone, gtHorizontal, 1},
        {-706, gtNone, gtHorizontal, 4},
    };
    for (const TLinha &r : kLinhas) {
        if (r.Tag != p->Tag())
            continue;
        p->Fill.GradientMirrorType = r.Espelho;
        p->Fill.GradientType = r.Tipo;
        p->Fill.Glow = false;
        switch (r.Cor) {
        case 0: p->Fill.Color = pCores.CorFundo; break;
        case 1: p->Fill.Color = pCores.CorTitulo; break;
        case 2: p->Fill.Color = pCores.CorCard; break;
        case 4: p->Fill.Color = 0x808080; break;
        default: break;
        }
        if (r.Tag == -701)
            p->Caption.Font.SetColor(pCores.CorFontLabelDestaque);
        // Both ends of this gradient have the same grey, so only the opacity changes along it,
        // from 130 to 0: the panel fades out horizontally.
        if (r.Tag == -706) {
            p->Fill.ColorTo = 0x808080;
            p->Fill.Opacity = 130;
            p->Fill.OpacityTo = 0;
        }
        p->update();
    }
}

}  // namespace

bool TemaGraficoExtra(TComponent *c, const TCoresSistema &pCores)
{
    if (auto *g = Como<TRzGlyphStatus>(c)) {
        ClearType(g);
        // A Tag other than 0 keeps the designed font, frame and fill.
        if (g->Tag() == 0) {
            g->Font().SetName(pCores.FontName);
            g->Font().SetColor(pCores.CorFont);
            g->SetFrameStyle(fsNone);
            g->SetFillColor(g->Color());  // the brush of its own canvas
        }
        return true;
    }
    if (auto *b = Como<TRzRapidFireButton>(c)) {
        ClearType(b);
        // Tags 0 and 1 recolour the text only when it is still at a default colour, Tag 2
        // recolours it always, and other tags keep their text colour. The font name is replaced
        // for all of them.
        b->Font().SetName(pCores.FontName);
        if (b->Tag() == 0 || b->Tag() == 1)
            RegraCorPadrao(b, pCores.CorFont);
        else if (b->Tag() == 2)
            b->Font().SetColor(pCores.CorFont);
        return true;
    }
    return false;
}

bool TemaPrimeirosTestes(TComponent *c, const TCoresSistema &pCores)
{
    if (auto *g = Como<TGroupBoxDinamico>(c)) {
        g->CaptionFont().SetSize(10);
        g->CaptionFont().SetBold(true);
        g->SetColor(pCores.CorFundo);
        ClearType(g);
        return true;
    }
    if (auto *s = Como<TRzSpinButtons>(c)) {
        s->SetColor(pCores.CorBotaoSecundario);
        return true;
    }
    return false;
}

bool TemaPaineisExtra(TComponent *c, const TCoresSistema &pCores)
{
    if (Como<TRzGridPanel>(c) || Como<TRzFlowPanel>(c)) {
        auto *p = Como<TControl>(c);
        ClearType(p);
        // Only -99 and 0 are see-through, -99 with a bold border in the title colour. Any other
        // Tag, positive or negative, fills the panel with the title colour.
        if (c->Tag() == -99) {
            p->SetTransparent(true);
            p->SetBorderOuter(fsFlatBold);
            p->SetFlatColor(pCores.CorTitulo);
        } else if (c->Tag() == 0) {
            p->SetTransparent(true);
        } else {
            p->SetColor(pCores.CorTitulo);
        }
        p->Font().SetName(pCores.FontName);
        RegraCorPadrao(p, pCores.CorFont);
        return true;
    }
    // A TMultiSelect is a Raize panel and is dressed by that row before this one.
    if (auto *m = Como<TMultiSelect>(c)) {
        m->SetEditColor(clWhite);
        m->SetlkpColor(clWhite);
        m->SetBackGroundColor(pCores.CorFundo);
        m->SetColor(pCores.CorFundo);
        ClearType(m);
        return true;
    }
    if (Como<TGridPanel>(c) || Como<TFlowPanel>(c)) {
        auto *p = Como<TControl>(c);
        ClearType(p);
        p->SetColor(pCores.CorFundo);
        return true;
    }
    if (auto *g = Como<TRzCheckGroup>(c)) {
        ClearType(g);
        g->SetColor(pCores.CorFundo);
        RegraCorPadrao(g, pCores.CorFont);
        return true;
    }
    // Check groups never get here, as the test above takes them first. The difference matters:
    // they keep a custom text colour, while here the colour is always replaced.
    if (auto *g = Como<TRzCustomGroupBox>(c)) {  // radio groups and group boxes
        ClearType(g);
        g->SetColor(pCores.CorFundo);
        g->Font().SetColor(pCores.CorFont);
        g->Font().SetName(pCores.FontName);
        return true;
    }
    return false;
}

bool TemaGradesExtra(TComponent *c, const TCoresSistema &pCores)
{
    if (auto *g = Como<TStringGrid>(c)) {
        ClearType(g);
        g->SetFixedColor(pCores.CorFundo);
        g->SetCtl3D(false);
        // Assigns the whole option set, so a Tag 0 grid loses any other option chosen at design
        // time. Use another Tag to keep row selection, column sizing and the like.
        if (g->Tag() == 0)
            g->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goEditing);
        return true;
    }
    return false;
}

bool TemaGruposECx(TComponent *c, const TCoresSistema &pCores)
{
    if (auto *g = Como<TRzGroup>(c)) {
        ClearType(g);
        g->SetBorderColor(0xC97A4A);
        g->CaptionColor = 0xC97A4A;
        // The default flags are switched off so that the colours set here are used instead of the
        // group's defaults.
        g->CaptionColorDefault = false;
        g->CaptionFont().SetColor(clWhite);
        // A negative height measures the characters in pixels: 11 * 72 / 96 is about 8 points at
        // 96 dpi.
        g->CaptionFont().SetHeight(-11);
        g->CaptionFont().SetBold(true);
        g->SetCaptionHeight(30);
        g->CaptionHotColor = 0xFF0000;
        g->CaptionImageIndex = 0;
        g->SetColor(pCores.CorFundo);
        g->ColorDefault = false;
        // Theming a group also collapses it, so a group the user has opened closes again if the
        // theme is reapplied. The height below is the one for its open state.
        g->SetOpened(false);
        g->SetOpenedHeight(315);
        g->SelectionColor = clWhite;
        g->Font().SetCharset(0);
        g->Font().SetColor(pCores.CorFont);
        g->Font().SetHeight(-11);
        g->Font().SetName(pCores.FontName);
        g->Font().SetBold(false);
        g->SetParentColor(false);
        g->SetParentFont(false);
        return true;
    }
    if (auto *b = Como<TRzGroupBar>(c)) {
        ClearType(b);
        b->GroupBorderSize = 3;
        // Opening one group closes the others.
        b->ExclusiveMode = true;
        b->SetColor(pCores.CorTitulo);
        b->Font().SetName(pCores.FontName);
        b->Reposicionar();
        return true;
    }
    if (auto *g = Como<TcxGrid>(c)) {
        ClearType(g);
        g->Font().SetName(kSegoeUI);
        return true;
    }
    if (Como<TcxCustomEdit>(c)) {
        // Answering true without changing anything keeps later rows from dressing the link.
        if (EhLinkDeGrade(c))
            return true;
        // Edits that are neither labels nor text edits get no new style here, yet they are redrawn
        // and still count as matched.
        if (auto *l = Como<TcxCustomLabel>(c)) {
            SetarCxLabel(l, pCores, pCores.Tipo == TSysTheme_Dashboard2);
        } else if (auto *e = Como<TcxTextEdit>(c)) {
            ClearType(e);
            if (e->Tag() >= 0)
                e->Font().SetName(pCores.FontName);
            // This Tag already got the theme's font name above, since 99 is not negative.
            // Disabled, the edit becomes a block in the title colour; focused, it turns white.
            if (e->Tag() == 99) {
                e->StyleDisabled.Color = pCores.CorTitulo;
                e->StyleDisabled.BorderStyle = ebsThick;
                e->StyleDisabled.BorderColor = pCores.CorTitulo;
                e->StyleFocused.Color = clWhite;
            }
        }
        if (auto *ctl = Como<TControl>(c))
            ctl->Atualizar();  // the styles are read when the control is drawn
        return true;
    }
    return false;
}

bool TemaListasExtra(TComponent *c, const TCoresSistema &pCores)
{
    if (auto *l = Como<TRzCheckList>(c)) {
        l->SetColor(pCores.CorFundo);
        ClearType(l);
        return true;
    }
    return false;
}

bool TemaAntesDoForm(TComponent *c, const TCoresSistema &pCores)
{
    if (auto *g = Como<TDBCtrlGrid>(c)) {
        ClearType(g);
        if (g->Tag() == 0 || g->Tag() == 666) {
            g->SetColor(pCores.CorFundo);
            // With Tag 0 the selected record has the same colour as the rest, so the selection
            // does not show; 666 gives it a fixed colour of its own.
            g->SetSelectedColor(g->Tag() == 0 ? pCores.CorFundo : TColor(0xC0DCC0));
            g->Font().SetName(pCores.FontName);
        }
        return true;
    }
    return false;
}

bool TemaDepoisDoForm(TComponent *c, const TCoresSistema &pCores)
{
    if (auto *t = Como<TJvToolBar>(c)) {
        ClearType(t);
        // Buttons take the current system theme's text colour when drawn.
        t->OnAdvancedCustomDrawButton = [](QObject *, QToolButton *, TFont &f) {
            // The handler outlives this call, so it captures nothing and asks for the colours at
            // each draw. Capturing pCores by reference could leave it dangling, and a theme change
            // would go unnoticed.
            f.SetColor(CoresSistemaAtual().CorFont);
        };
        t->SetCtl3D(false);
        t->SetFlat(true);
        t->EdgeInner = esNone;
        t->EdgeOuter = esNone;
        t->SetColor(pCores.CorFundo);
        RegraCorPadrao(t, pCores.CorFont);
        t->Font().SetName(kSegoeUI);
        t->Font().SetColor(pCores.CorFont);
        return true;
    }
    if (auto *p = Como<TAdvSmoothPanel>(c)) {
        SetarFillPainelTMS(p, pCores);
        return true;
    }
    return false;
}

bool Dashboard2Cx(TComponent *c, const TCoresSistema &pCores)
{
    auto *e = Como<TcxCustomEdit>(c);
    // Other DevExpress edits answer false and stay open to later rows.
    if (!e || !(Como<TcxTextEdit>(c) || Como<TcxDateEdit>(c) || Como<TcxTimeEdit>(c)))
        return false;
    auto *ctl = Como<TControl>(c);
    ClearType(ctl);
    if (c->Tag() >= 0)
        ctl->Font().SetName(pCores.FontName);
    // Leaves only the bottom edge, giving an underlined field. Native style must be off, or the
    // platform's own drawing would take the place of these border settings.
    const auto Estilo = [&pCores](TcxEditStyle &s, TColor pBorda, TcxEditBorderStyle pTipo) {
        s.BorderColor = pBorda;
        s.BorderStyle = pTipo;
        s.Edges = sdBottom;
        s.NativeStyle = false;
        s.Color = pCores.CorFundoEdit;
    };
    Estilo(e->Style, pCores.CorFont, ebsSingle);
    // Focus is shown by the line alone: it goes from single in the text colour to thick in the
    // title colour.
    Estilo(e->StyleFocused, pCores.CorTitulo, ebsThick);
    ctl->Atualizar();
    return true;
}

bool Dashboard2GrupoDinamico(TComponent *c, const TCoresSistema &pCores)
{
    auto *g = Como<TGroupBoxDinamico>(c);
    if (!g)
        return false;
    // Sets only what the general row for this class leaves out, apart from the font quality, so
    // the caption size, bold and background given there survive.
    g->CaptionFont().SetColor(pCores.CorFontTitulo);
    g->SetFlatColor(TPZ_Geral::EscureceCor(pCores.CorFundo, 5));
    g->SetVisualStyle(vsGradient);
    g->SetGroupStyle(gsFlat);
    g->SetFlatColorAdjustment(0);
    ClearType(g);
    return true;
}

bool Dashboard2AntesDosPaineis(TComponent *c, const TCoresSistema &pCores)
{
    if (auto *m = Como<TMultiSelect>(c)) {
        m->Font().SetColor(pCores.CorFont);
        // The inner button, arrows and search edit are separate components, so each goes through
        // the Dashboard 2 theming by itself. The glyph is assigned after that pass.
        for (TComponent *i : std::initializer_list<TComponent *>{m->Button(), m->ScrollLeft(), m->ScrollRight(), m->EdPesquisa()})
            TPZ_Interface::SetarInterfaceIndividualDashboard2(i, pCores);
        m->SetButtonGlyph(TGlifos::LupaGrandeDashboard2());
        return true;
    }
    return false;
}

bool Dashboard2Final(TComponent *c, const TCoresSistema &pCores)
{
    if (auto *b = Como<TRzBorder>(c)) {
        b->SetBorderInner(fsNone);
        b->SetBorderOuter(fsNone);
        b->SetBorderWidth(0);
        b->SetBorderSides(0);
        return true;
    }
    if (auto *g = Como<TChart>(c)) {
        // On a chart -700 means the card colour, whereas on a TMS panel the same Tag means the
        // title colour.
        if (g->Tag() == -700) {
            g->SetColor(pCores.CorCard);
            g->BackColor = pCores.CorCard;
            g->Legend.Color = pCores.CorCard;
        }
        // Applies to charts of any Tag: the user can neither drag nor zoom the plot.
        g->AllowPanning = pmNone;
        g->AllowZoom = false;
        return true;
    }
    if (auto *g = Como<TAdvGaugeCircle>(c)) {
        if (g->Tag() == -701) {
            g->Fill.Color = pCores.CorCard;
            g->Fill.GradientType = gtSolid;
            g->update();
        }
        // A gauge with another Tag is left as designed but still counts as matched.
        return true;
    }
    return false;
}

}  // namespace TemaRegras
