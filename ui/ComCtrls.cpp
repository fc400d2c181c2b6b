/*
 * Connects sheets to their page controls and turns the tab colour settings into what Qt draws. A
 * sheet keeps its own caption and page control pointer, and moving it goes through SetPageControl
 * so that the pointer and the tabs agree. The standard control colours its tabs through the
 * palette, the Raize ones through a generated style sheet, and both pass captions through the same
 * legibility test.
 */
#include "ComCtrls.h"

#include <cmath>

namespace {

// A caption the colour of its own tab is unreadable: it then takes black or white, whichever shows.
QColor Legivel(const QColor &pTexto, const QColor &pFundo)
{
    const auto lLuz = [](const QColor &c) { return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF(); };
    // Brightness runs from 0 to 1. Grey 128 on grey 192 is about 0.50 against 0.75, too close at
    // 0.25, and the light background then gets black text.
    if (std::abs(lLuz(pTexto) - lLuz(pFundo)) >= 0.3)
        return pTexto;
    return lLuz(pFundo) > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

} // namespace

QString TRzCustomTabControl::CssAbas(TColor pFlatColor, const QFont &pFonte) const
{
    const QString lRaio = TabStyle == tsRoundCorners ? QStringLiteral("border-top-left-radius:5px;border-top-right-radius:5px;")
                                                     : QString();
    const QString lBarra = ShowBottomBar ? QStringLiteral("border-bottom:3px solid %1;").arg(ColorToQColor(BottomBarColor).name())
                                         : QString();
    // The first arg call fills %1 to %8, the next %9 and the last %10 to %12. QString::arg
    // replaces the lowest markers left, so the order of the calls must follow the numbering.
    // Options that are off go in as empty strings and add no declaration.
    return QStringLiteral("QTabBar{background:%1;font-family:'%8';font-size:%9pt;}"
                          "QTabBar::tab{background:%2;color:%3;padding:4px 12px;margin-right:2px;%4%10}"
                          "QTabBar::tab:selected{background:%5;color:%6;%7%11}"
                          "QTabBar::tab:disabled{color:%12;}")
        .arg(ColorToQColor(BackgroundColor).name(), ColorToQColor(TabColors.Unselected).name(),
             Legivel(ColorToQColor(TextColors.Unselected), ColorToQColor(TabColors.Unselected)).name(), lRaio,
             ColorToQColor(pFlatColor).name(),
             Legivel(ColorToQColor(TextColors.Selected), ColorToQColor(pFlatColor)).name(), lBarra, pFonte.family())
        .arg(pFonte.pointSize())
        .arg(TabWidth > 0 ? QStringLiteral("width:%1px;").arg(TabWidth) : QString(),
             BoldCurrentTab ? QStringLiteral("font-weight:bold;") : QString(),
             ColorToQColor(TextColors.Disabled).name());
}

TPageControlBase::TPageControlBase(TComponent *AOwner, QWidget *AParent) : TControlBase<QTabWidget>(AOwner, AParent)
{
    setDocumentMode(true);
}

TTabSheetBase *TPageControlBase::Pages(int AIndex) const
{
    // Null when the index is out of range or the page is not one of our sheets.
    return dynamic_cast<TTabSheetBase *>(widget(AIndex));
}

TTabSheetBase *TPageControlBase::ActivePage() const
{
    return dynamic_cast<TTabSheetBase *>(currentWidget());
}

void TPageControlBase::SetActivePage(TTabSheetBase *APage)
{
    setCurrentWidget(APage);
}

void TTabSheetBase::SetCaption(const QString &AValue)
{
    // Kept even without a page control, because SetPageControl passes it to addTab later.
    FCaption = AValue;
    if (FPageControl)
        FPageControl->setTabText(FPageControl->indexOf(this), AValue);
}

void TTabSheetBase::SetPageControl(TPageControlBase *AValue)
{
    if (FPageControl == AValue)
        return;
    // Leaves the old control before joining the new one. removeTab does not delete the sheet, and
    // a null AValue simply leaves it on no page control.
    if (FPageControl)
        FPageControl->removeTab(FPageControl->indexOf(this));
    FPageControl = AValue;
    if (AValue)
        AValue->addTab(this, FCaption);
}

void TPageControl::AplicarAparenciaExtra()
{
    QPalette lPaleta = tabBar()->palette();
    const QColor lFundo = ColorToQColor(FBrushColor);
    lPaleta.setColor(QPalette::Window, lFundo);
    // Tabs are drawn on that colour and the chosen one on the button colour (the style's own):
    // a caption must show on the lighter of the two.
    for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive}) {
        QColor lClaro = lFundo;
        if (lPaleta.color(g, QPalette::Button).lightnessF() > lClaro.lightnessF())
            lClaro = lPaleta.color(g, QPalette::Button);
        lPaleta.setColor(g, QPalette::WindowText, Legivel(lPaleta.color(g, QPalette::WindowText), lClaro));
        lPaleta.setColor(g, QPalette::ButtonText, Legivel(lPaleta.color(g, QPalette::ButtonText), lClaro));
    }
    tabBar()->setPalette(lPaleta);
    // Without this the tab bar would not fill its background with the Window colour set above.
    tabBar()->setAutoFillBackground(true);
}

void TRzPageControl::AplicarAparenciaExtra()
{
    tabBar()->setStyleSheet(CssAbas(FlatColor(), font()));
}

TRzTabControl::TRzTabControl(TComponent *AOwner, QWidget *AParent) : TControlBase<QTabBar>(AOwner, AParent)
{
    // A strip without pages needs no base line joining it to a page below.
    setDrawBase(false);
}

void TRzTabControl::AplicarAparenciaExtra()
{
    setStyleSheet(CssAbas(FlatColor(), font()));
}
