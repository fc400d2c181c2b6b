#pragma once
#include <QToolBar>
#include <QToolButton>

#include "Menus.h"
#include "StdCtrls.h"

// The JVCL tool bar and main menu: a flat tool bar whose buttons take the font
// colour a drawing handler gives them, and a main menu with a menu style.

enum TEdgeStyle { esNone, esRaised, esLowered };

// Called for each button before it is drawn; the handler sets the drawing font.
using TJvToolBarAdvancedCustomDrawButtonEvent = std::function<void(QObject *Sender, QToolButton *Button, TFont &Font)>;

class TJvToolBar : public TControlBase<QToolBar>, public TWinControl {
    Q_OBJECT
public:
    explicit TJvToolBar(TComponent *AOwner, QWidget *AParent = nullptr);
    TEdgeStyle EdgeInner = esRaised;
    TEdgeStyle EdgeOuter = esLowered;
    TJvToolBarAdvancedCustomDrawButtonEvent OnAdvancedCustomDrawButton;
    QToolButton *AddButton(const QString &ACaption);

protected:
    void AplicarAparenciaExtra() override;
};

enum TJvMenuStyle { msStandard, msOwnerDraw, msBtnLowered, msBtnRaised, msOffice, msXP, msItemPainter };

class TJvMainMenu : public TMainMenu {
    Q_OBJECT
public:
    using TMainMenu::TMainMenu;
    TJvMenuStyle Style = msStandard;
};
