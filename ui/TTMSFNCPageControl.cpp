#include "TTMSFNCPageControl.h"

#include <QPainter>
#include <QResizeEvent>
#include <cmath>

namespace {

// The strip lets the page control draw over the active tab.
class TAbasFNC : public QTabBar {
public:
    TAbasFNC(TTMSFNCPageControl *AControle) : QTabBar(AControle), FControle(AControle) { setDrawBase(false); }

protected:
    void paintEvent(QPaintEvent *AEvento) override
    {
        QTabBar::paintEvent(AEvento);
        if (currentIndex() < 0)
            return;
        QPainter p(this);
        FControle->PaintActiveTab(p, tabRect(currentIndex()));
    }

private:
    TTMSFNCPageControl *FControle;
};

}  // namespace

TTMSFNCPageControlContainer::TTMSFNCPageControlContainer(TTMSFNCPageControl *AOwner, QWidget *AParent)
    : TControlBase<QWidget>(AOwner, AParent), FPageControl(AOwner)
{
    setAutoFillBackground(true);
}

void TTMSFNCPageControlContainer::SetAlignClient(bool AValue)
{
    FAlignClient = AValue;
    if (AValue && parentWidget())
        setGeometry(QRect(QPoint(int(std::lround(FPositionX)), 0), parentWidget()->size()));
}

void TTMSFNCPageControlContainer::SetPositionX(qreal AValue)
{
    FPositionX = AValue;
    move(int(std::lround(AValue)), y());
}

void TTMSFNCPageControlContainer::SetBoundsF(qreal X, qreal Y, qreal W, qreal H)
{
    FPositionX = X;
    setGeometry(int(std::lround(X)), int(std::lround(Y)), int(std::lround(W)), int(std::lround(H)));
}

TTMSFNCPageControl::TTMSFNCPageControl(TComponent *AOwner, QWidget *AParent)
    : TControlBase<QWidget>(AOwner, AParent), FTabBar(new TAbasFNC(this)), FPageArea(new QWidget(this))
{
    FTabBar->setObjectName(QStringLiteral("TabBar"));
    FPageArea->setObjectName(QStringLiteral("PageArea"));
    FPageArea->installEventFilter(this);
    QObject::connect(FTabBar, &QTabBar::currentChanged, this, [this](int i) {
        if (!FMudandoAba && i != FActivePageIndex)
            SetActivePageIndex(i);
    });
    resize(400, 300);
}

TTMSFNCPageControl::~TTMSFNCPageControl()
{
    // The pages are freed after this object's members: they must not call back.
    for (TTMSFNCPageControlContainer *c : std::as_const(FPages))
        QObject::disconnect(c, nullptr, this, nullptr);
    FTabBar->disconnect(this);
}

TTMSFNCPageControlContainer *TTMSFNCPageControl::CreatePageContainer()
{
    return new TTMSFNCPageControlContainer(this, FPageArea);
}

TTMSFNCPageControlContainer *TTMSFNCPageControl::AddPage(const QString &ACaption)
{
    TTMSFNCPageControlContainer *c = CreatePageContainer();
    FPages << c;
    QObject::connect(c, &QObject::destroyed, this, [this, c]() { FPages.removeOne(c); });
    FMudandoAba = true;
    FTabBar->addTab(ACaption);
    FMudandoAba = false;
    if (FActivePageIndex < 0)
        SetActivePageIndex(0);
    else
        LayoutPages();
    return c;
}

TTMSFNCPageControlContainer *TTMSFNCPageControl::Pages(int AIndex) const
{
    return AIndex >= 0 && AIndex < FPages.size() ? FPages.at(AIndex) : nullptr;
}

void TTMSFNCPageControl::SetActivePageIndex(int AValue)
{
    if (AValue < -1 || AValue >= FPages.size())
        throw Exception(QStringLiteral("Índice de página inválido: %1").arg(AValue));
    const bool lMudou = AValue != FActivePageIndex;
    FActivePageIndex = AValue;
    FMudandoAba = true;
    FTabBar->setCurrentIndex(AValue);
    FMudandoAba = false;
    LayoutPages();
    if (lMudou)
        DispararEvento(OnChangePage, this);
}

bool TTMSFNCPageControl::TabVisible(int AIndex) const
{
    return FTabBar->isTabVisible(AIndex);
}

void TTMSFNCPageControl::SetTabVisible(int AIndex, bool AValue)
{
    FTabBar->setTabVisible(AIndex, AValue);
}

bool TTMSFNCPageControl::TabEnabled(int AIndex) const
{
    return FTabBar->isTabEnabled(AIndex);
}

void TTMSFNCPageControl::SetTabEnabled(int AIndex, bool AValue)
{
    FTabBar->setTabEnabled(AIndex, AValue);
}

void TTMSFNCPageControl::SetTabHeight(int AValue)
{
    FTabHeight = AValue;
    resizeEvent(nullptr);
}

void TTMSFNCPageControl::LayoutPages()
{
    for (int i = 0; i < FPages.size(); ++i) {
        TTMSFNCPageControlContainer *c = FPages.at(i);
        c->SetPositionX(0);
        c->SetAlignClient(true);
        c->setVisible(i == FActivePageIndex);
    }
    if (TTMSFNCPageControlContainer *a = ActivePageContainer())
        a->raise();
}

void TTMSFNCPageControl::PlaceAlignedPages()
{
    for (TTMSFNCPageControlContainer *c : FPages)
        if (c->AlignClient())
            c->SetAlignClient(true);
}

void TTMSFNCPageControl::resizeEvent(QResizeEvent *AEvent)
{
    if (AEvent)
        TControlBase<QWidget>::resizeEvent(AEvent);
    FTabBar->setGeometry(0, 0, width(), FTabHeight);
    FPageArea->setGeometry(0, FTabHeight, width(), qMax(0, height() - FTabHeight));
}

bool TTMSFNCPageControl::eventFilter(QObject *AObjeto, QEvent *AEvento)
{
    if (AObjeto == FPageArea && AEvento->type() == QEvent::Resize)
        PlaceAlignedPages();
    return TControlBase<QWidget>::eventFilter(AObjeto, AEvento);
}
