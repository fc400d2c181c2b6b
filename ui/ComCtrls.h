#pragma once
#include <QTabBar>
#include <QTabWidget>

#include "StdCtrls.h"

// Page controls and their sheets, the standard ones and the Raize ones, and the
// Raize tab strip. The Raize classes carry the tab colours the theming sets.

enum TRzTabStyle { tsSingleSlant, tsDoubleSlant, tsCutCorner, tsRoundCorners, tsSquareCorners, tsBackSlant };

struct TRzTabColors {
    TColor Selected = clBtnFace;
    TColor Unselected = clBtnFace;
    TColor HighlightBar = clBtnFace;
    TColor Shadow = clBtnShadow;
};
struct TRzTextColors {
    TColor Selected = clWindowText;
    TColor Unselected = clWindowText;
    TColor Disabled = clBtnShadow;
};

class TRzCustomTabControl {
public:
    virtual ~TRzCustomTabControl() = default;
    TRzTabStyle TabStyle = tsSingleSlant;
    bool UseGradients = true;
    TRzTextColors TextColors;
    TRzTabColors TabColors;
    bool BoldCurrentTab = false;
    bool ShowBottomBar = false;
    TColor BottomBarColor = clBtnShadow;
    TColor BackgroundColor = clBtnFace;
    int TabWidth = 0;
    bool ShowCardFrame = true;

protected:
    // A style sheet for the tab bar from the values above.
    QString CssAbas(TColor pFlatColor, const QFont &pFonte) const;
};

class TTabSheetBase;

class TPageControlBase : public TControlBase<QTabWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TPageControlBase(TComponent *AOwner, QWidget *AParent = nullptr);
    int PageCount() const { return count(); }
    TTabSheetBase *Pages(int AIndex) const;
    TTabSheetBase *ActivePage() const;
    void SetActivePage(TTabSheetBase *APage);
};

class TTabSheetBase : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TTabSheetBase(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<QWidget>(AOwner, AParent) {}
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &AValue);
    TPageControlBase *PageControl() const { return FPageControl; }
    // Moves the sheet onto a page control, as its last page.
    void SetPageControl(TPageControlBase *AValue);

private:
    QString FCaption;
    TPageControlBase *FPageControl = nullptr;
};

class TPageControl : public TPageControlBase, public TCustomTabControl {
    Q_OBJECT
public:
    using TPageControlBase::TPageControlBase;
    // The canvas brush colour: the background behind the tabs.
    TColor BrushColor() const { return FBrushColor; }
    void SetBrushColor(TColor AValue) { FBrushColor = AValue; FAparenciaPendente = true; }

protected:
    void AplicarAparenciaExtra() override;

private:
    TColor FBrushColor = clBtnFace;
};

// The standard tab strip: tabs without pages, the screen reacts to the tab chosen.
class TTabControl : public TControlBase<QTabBar>, public TWinControl, public TCustomTabControl {
    Q_OBJECT
public:
    explicit TTabControl(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<QTabBar>(AOwner, AParent) {}
};

class TTabSheet : public TTabSheetBase {
    Q_OBJECT
public:
    using TTabSheetBase::TTabSheetBase;
};

class TRzPageControl : public TPageControlBase, public TRzCustomTabControl {
    Q_OBJECT
public:
    using TPageControlBase::TPageControlBase;

protected:
    void AplicarAparenciaExtra() override;
};

class TRzTabSheet : public TTabSheetBase {
    Q_OBJECT
public:
    using TTabSheetBase::TTabSheetBase;
};

class TRzTabControl : public TControlBase<QTabBar>, public TWinControl, public TRzCustomTabControl {
    Q_OBJECT
public:
    explicit TRzTabControl(TComponent *AOwner, QWidget *AParent = nullptr);

protected:
    void AplicarAparenciaExtra() override;
};
