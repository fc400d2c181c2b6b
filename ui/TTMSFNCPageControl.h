#pragma once
#include <QList>
#include <QTabBar>

#include "StdCtrls.h"

class TTMSFNCPageControl;

// A page of the TMS FNC page control: a plain container the page's controls sit
// on. Aligned to the client area it fills the page area; otherwise it keeps the
// position and size it is given (the sliding control moves pages by hand).
class TTMSFNCPageControlContainer : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TTMSFNCPageControlContainer(TTMSFNCPageControl *AOwner, QWidget *AParent);
    TTMSFNCPageControl *PageControl() const { return FPageControl; }
    bool AlignClient() const { return FAlignClient; }
    void SetAlignClient(bool AValue);
    qreal PositionX() const { return FPositionX; }
    void SetPositionX(qreal AValue);
    // Bounds used while not aligned to the client area.
    void SetBoundsF(qreal X, qreal Y, qreal W, qreal H);

private:
    TTMSFNCPageControl *FPageControl;
    bool FAlignClient = true;
    qreal FPositionX = 0;
};

// The TMS FNC page control: a tab strip over a page area holding one container
// per page; only the active page's container shows.
class TTMSFNCPageControl : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TTMSFNCPageControl(TComponent *AOwner, QWidget *AParent = nullptr);
    ~TTMSFNCPageControl() override;

    TTMSFNCPageControlContainer *AddPage(const QString &ACaption);
    int PageCount() const { return FPages.size(); }
    TTMSFNCPageControlContainer *Pages(int AIndex) const;
    int PageIndex(const TTMSFNCPageControlContainer *AContainer) const { return FPages.indexOf(AContainer); }
    int ActivePageIndex() const { return FActivePageIndex; }
    virtual void SetActivePageIndex(int AValue);
    TTMSFNCPageControlContainer *ActivePageContainer() const { return Pages(FActivePageIndex); }
    bool TabVisible(int AIndex) const;
    void SetTabVisible(int AIndex, bool AValue);
    bool TabEnabled(int AIndex) const;
    void SetTabEnabled(int AIndex, bool AValue);

    QTabBar *TabBar() const { return FTabBar; }
    QWidget *PageArea() const { return FPageArea; }
    int TabHeight() const { return FTabHeight; }
    void SetTabHeight(int AValue);
    TNotifyEvent OnChangePage;

    // Every container aligned to the client area at position 0; only the
    // active one visible, in front.
    void LayoutPages();
    // Drawn after the standard drawing of the tabs (the active tab's rectangle given).
    virtual void PaintActiveTab(QPainter &, const QRect &) {}

protected:
    virtual TTMSFNCPageControlContainer *CreatePageContainer();
    void resizeEvent(QResizeEvent *AEvent) override;
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override;
    void PlaceAlignedPages();

private:
    QTabBar *FTabBar;
    QWidget *FPageArea;
    QList<TTMSFNCPageControlContainer *> FPages;
    int FActivePageIndex = -1;
    int FTabHeight = 28;
    bool FMudandoAba = false;
};
