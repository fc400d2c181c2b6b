#pragma once
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <functional>
#include <memory>

#include "TForm.h"

// The taskbar tabs of the open screens. Linux taskbars have no per-window
// thumbnails of one application, so nothing is registered with the desktop: the
// manager keeps the list, the order, the captions and the active tab that the
// main window and its controller rely on, and the snapshot routines draw a
// screen into an image as the thumbnails would.

class EkvwTbrInvalidOwner : public Exception {
public:
    using Exception::Exception;
};
class EkvwTbrHelperTabError : public Exception {
public:
    using Exception::Exception;
};

class TkvwTaskbarTabMgr;

class TkvwTaskbarTab {
public:
    TkvwTaskbarTab(TkvwTaskbarTabMgr *ATabMgr, void *ATabData, const QString &ACaption);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &AValue) { FCaption = AValue.left(255); }
    QString ThumbTooltip() const { return FThumbTooltip; }
    void SetThumbTooltip(const QString &AValue) { FThumbTooltip = AValue; }
    void *TabData() const { return FTabData; }
    void SetTabData(void *AValue) { FTabData = AValue; }
    int Index() const;
    void SetIndex(int AValue);
    // Makes this the active tab of the main window.
    void Activate();
    // Drops the cached previews.
    void InvalidatePreview();

private:
    TkvwTaskbarTabMgr *FManager;
    void *FTabData;
    QString FCaption;
    QString FThumbTooltip;
};

using TTabNotifyEvent = std::function<void(QObject *Sender, TkvwTaskbarTab *Tab)>;
using TTabNeedIconicBitmapEvent =
    std::function<void(QObject *Sender, TkvwTaskbarTab *Tab, int Width, int Height, QImage &Bitmap)>;
using TTabNeedIconicLivePreviewEvent =
    std::function<void(QObject *Sender, TkvwTaskbarTab *Tab, QImage &Bitmap, QPoint &Origin)>;

class TkvwTaskbarTabMgr : public TObjectComponent {
    Q_OBJECT
public:
    // The owner must be a form: EkvwTbrInvalidOwner otherwise.
    explicit TkvwTaskbarTabMgr(TComponent *AOwner);
    ~TkvwTaskbarTabMgr() override;

    bool Active() const { return FActive; }
    void SetActive(bool AValue) { FActive = AValue; }
    int PreviewCacheSeconds() const { return FPreviewCacheSeconds; }
    void SetPreviewCacheSeconds(int AValue) { FPreviewCacheSeconds = AValue; }

    TkvwTaskbarTab *AddTab(void *ATabData, const QString &ACaption);
    void RemoveTab(TkvwTaskbarTab *ATab);
    TkvwTaskbarTab *GetTaskbarTabIndex(int I) const { return FTaskbarTabs.at(I).get(); }
    int TabCount() const { return int(FTaskbarTabs.size()); }
    int IndexOf(const TkvwTaskbarTab *ATab) const;
    void MoveTab(int ACurrentIndex, int ANewIndex);
    void ActivateTab(int ATabIndex);
    // The tab the taskbar shows as active; null when none.
    TkvwTaskbarTab *ActiveTab() const { return FAtiva; }
    void InvalidateAllPreviews() {}

    TTabNeedIconicBitmapEvent OnNeedIconicBitmap;
    TTabNeedIconicLivePreviewEvent OnNeedIconicLivePreview;
    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;
    TTabNotifyEvent OnActivateTab;
    TTabNotifyEvent OnCloseTab;

private:
    friend class TkvwTaskbarTab;
    std::vector<std::unique_ptr<TkvwTaskbarTab>> FTaskbarTabs;
    TkvwTaskbarTab *FAtiva = nullptr;
    bool FActive = false;
    int FPreviewCacheSeconds = 120;
};

// The control's client area as a 32-bit image (alpha cleared); null when it cannot be drawn.
QImage CriarImagemControle(QWidget *AControl, bool APrint = false);
// The source rectangle scaled into Width x Height, narrowed to keep its proportions when AAspect.
QImage CriarMiniaturaControle(QWidget *AControl, const QRect &ASource, int AWidth, int AHeight, bool AAspect,
                              bool APrint = false);
