#pragma once
#include <QString>

#include "TControlBase.h"
#include "TCoresSistema.h"

// The rules the theming tables share (font quality, the default-colour and
// button-font rules, the dashboard-2 underline frame), for the units that
// theme a family of controls each.
namespace TemaRegras {

inline const QString kSegoeUI = QStringLiteral("Segoe UI");
inline const QString kSegoeUILight = QStringLiteral("Segoe UI Light");
inline const QString kFonteIcones = QStringLiteral("Font Awesome 5 Pro Solid");

template <class T>
inline T *Como(TComponent *c)
{
    return dynamic_cast<T *>(c);
}

// Reads without touching: Font() on a non-const control clears ParentFont, as Delphi's does.
inline const TFont &FonteDe(const TControl *c)
{
    return c->Font();
}

inline void ClearType(TControl *c)
{
    c->Font().SetQuality(fqClearType);
}

// Only a font left at the system colour (or black) takes the theme's.
inline void RegraCorPadrao(TControl *c, TColor pCor)
{
    const TColor lAtual = FonteDe(c).Color();
    if (lAtual == clWindowText || lAtual == clBlack)
        c->Font().SetColor(pCor);
}

// Dashboard 2: a font at the theme's text colour or black takes the button's.
inline void RegraFonteBotao(TControl *c, TColor pCor, const TCoresSistema &pCores)
{
    const TColor lAtual = FonteDe(c).Color();
    if (lAtual == pCores.CorFont || lAtual == clBlack)
        c->Font().SetColor(pCor);
}

inline void Sublinhado(TControl *c, const TCoresSistema &pCores)
{
    c->SetFrameColor(pCores.CorFont);
    c->SetFrameHotColor(pCores.CorTitulo);
    c->SetFrameStyle(fsFlat);
    c->SetFrameHotStyle(fsFlatBold);
    c->SetFramingPreference(fpCustomFraming);
    c->SetColor(pCores.CorFundoEdit);
    c->SetFrameHotTrack(true);
    c->SetFrameVisible(true);
    c->SetFrameSides(sdBottom);
}

inline void FonteNormal(TControl *c, int pTamanho)
{
    c->Font().SetSize(pTamanho);
    c->Font().SetBold(false);
}

// Rows of the component families kept in their own units (DevExpress, TMS,
// JVCL, TeeChart, the smaller Raize and data-aware controls), in the order of
// the class tests; each answers whether its class matched (the test stops there).
bool TemaGraficoExtra(TComponent *c, const TCoresSistema &pCores);      // graphic controls
bool TemaPrimeirosTestes(TComponent *c, const TCoresSistema &pCores);   // before the panels
bool TemaPaineisExtra(TComponent *c, const TCoresSistema &pCores);      // after TPanel
bool TemaGradesExtra(TComponent *c, const TCoresSistema &pCores);       // after TDBGrid
bool TemaGruposECx(TComponent *c, const TCoresSistema &pCores);         // group bars, cx grid and edits
bool TemaListasExtra(TComponent *c, const TCoresSistema &pCores);       // after the combo boxes
bool TemaAntesDoForm(TComponent *c, const TCoresSistema &pCores);
bool TemaDepoisDoForm(TComponent *c, const TCoresSistema &pCores);
// Dashboard 2: the DevExpress edits (after the tab sheets) and the rows after
// the labels, panels and grids.
bool Dashboard2Cx(TComponent *c, const TCoresSistema &pCores);
bool Dashboard2GrupoDinamico(TComponent *c, const TCoresSistema &pCores);  // before the Raize group box
bool Dashboard2AntesDosPaineis(TComponent *c, const TCoresSistema &pCores);
bool Dashboard2Final(TComponent *c, const TCoresSistema &pCores);

}  // namespace TemaRegras
