/*
 * Keeps an ordered list of tabs for a form and draws widgets into images. The manager owns the
 * tabs, and each tab points back to it to find its index, move itself or become active. The two
 * image routines stand apart from the list and work on any widget.
 */
#include "kvwTaskbarTabMgr.h"

#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <cmath>

TkvwTaskbarTab::TkvwTaskbarTab(TkvwTaskbarTabMgr *ATabMgr, void *ATabData, const QString &ACaption)
    : FManager(ATabMgr), FTabData(ATabData), FCaption(ACaption.left(255))
{
}

// Searched on each call and not stored, so it stays right after moves and removals; -1 without a
// manager.
int TkvwTaskbarTab::Index() const
{
    return FManager ? FManager->IndexOf(this) : -1;
}

void TkvwTaskbarTab::SetIndex(int AValue)
{
    if (FManager && AValue != Index())
        FManager->MoveTab(Index(), AValue);
}

void TkvwTaskbarTab::Activate()
{
    // Ignored while the manager is inactive, as it is until SetActive(true).
    if (FManager && FManager->Active())
        FManager->FAtiva = this;
}

void TkvwTaskbarTab::InvalidatePreview()
{
}

TkvwTaskbarTabMgr::TkvwTaskbarTabMgr(TComponent *AOwner) : TObjectComponent(AOwner)
{
    if (!AOwner || !dynamic_cast<TForm *>(AOwner))
        throw EkvwTbrInvalidOwner(QStringLiteral("This component must be placed on TCustomForm or its descendant"));
}

TkvwTaskbarTabMgr::~TkvwTaskbarTabMgr()
{
    FActive = false;
}

// The pointer returned stays valid while other tabs come and go, because the list moves only the
// owning pointers; RemoveTab ends it.
TkvwTaskbarTab *TkvwTaskbarTabMgr::AddTab(void *ATabData, const QString &ACaption)
{
    FTaskbarTabs.push_back(std::make_unique<TkvwTaskbarTab>(this, ATabData, ACaption));
    return FTaskbarTabs.back().get();
}

void TkvwTaskbarTabMgr::RemoveTab(TkvwTaskbarTab *ATab)
{
    const int i = IndexOf(ATab);
    if (i < 0)
        return;
    // Cleared before the erase destroys the tab, or ActiveTab would dangle. No neighbour takes
    // over.
    if (FAtiva == ATab)
        FAtiva = nullptr;
    FTaskbarTabs.erase(FTaskbarTabs.begin() + i);
}

int TkvwTaskbarTabMgr::IndexOf(const TkvwTaskbarTab *ATab) const
{
    for (size_t i = 0; i < FTaskbarTabs.size(); ++i)
        if (FTaskbarTabs[i].get() == ATab)
            return int(i);
    return -1;
}

void TkvwTaskbarTabMgr::MoveTab(int ACurrentIndex, int ANewIndex)
{
    const int n = TabCount();
    if (ACurrentIndex == ANewIndex || ACurrentIndex < 0 || ANewIndex < 0 || ACurrentIndex >= n || ANewIndex >= n)
        return;
    // The new index is the final place: moving 0 to 2 in A B C D leaves B C D, then gives B C A D.
    auto lTab = std::move(FTaskbarTabs[ACurrentIndex]);
    FTaskbarTabs.erase(FTaskbarTabs.begin() + ACurrentIndex);
    FTaskbarTabs.insert(FTaskbarTabs.begin() + ANewIndex, std::move(lTab));
}

void TkvwTaskbarTabMgr::ActivateTab(int ATabIndex)
{
    if (ATabIndex >= 0 && ATabIndex < TabCount())
        FTaskbarTabs[ATabIndex]->Activate();
}

QImage CriarImagemControle(QWidget *AControl, bool)
{
    if (!AControl || AControl->width() <= 0 || AControl->height() <= 0)
        return {};
    // Passing through RGB32 drops transparency, so the result is opaque.
    QImage lImagem = AControl->grab().toImage().convertToFormat(QImage::Format_RGB32);
    return lImagem.convertToFormat(QImage::Format_ARGB32);
}

QImage CriarMiniaturaControle(QWidget *AControl, const QRect &ASource, int AWidth, int AHeight, bool AAspect,
                              bool APrint)
{
    if (ASource.width() == 0 || ASource.height() == 0 || AWidth == 0 || AHeight == 0)
        return {};
    if (AAspect) {
        const double r = double(ASource.width()) / ASource.height();
        const double t = double(AWidth) / AHeight;
        // A 400 x 200 source in 100 x 100 has r = 2 and t = 1, so the height becomes 50; a 200 x
        // 400 source narrows the width to 50.
        if (r > t)
            AHeight = int(std::nearbyint(AHeight * t / r));
        else
            AWidth = int(std::nearbyint(AWidth * r / t));
    }
    const QImage lTudo = CriarImagemControle(AControl, APrint);
    if (lTudo.isNull())
        return {};
    return lTudo.copy(ASource).scaled(AWidth, AHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
