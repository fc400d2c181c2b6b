#include "TForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "Exception.h"
#include "TAplicacaoGuardada.h"
#include "TAreaTelas.h"

// Key preview: the nearest form sees a key before the focused control does.
// One filter on the application serves every form; it acts only for the
// focused widget, so a key propagating to the parents is not seen twice.
class TKeyPreviewFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (AEvento->type() != QEvent::KeyPress || !AObjeto->isWidgetType())
            return false;
        auto *lWidget = static_cast<QWidget *>(AObjeto);
        QWidget *lFoco = QApplication::focusWidget();
        if (lFoco ? lWidget != lFoco : !lWidget->isWindow())
            return false;
        TForm *lForm = nullptr;
        for (QWidget *w = lWidget; w && !lForm; w = w->parentWidget())
            lForm = qobject_cast<TForm *>(w);
        if (!lForm || !lForm->OnKeyDown || (!lForm->FKeyPreview && lForm != lWidget))
            return false;
        auto *lTecla = static_cast<QKeyEvent *>(AEvento);
        int lKey = lTecla->key();
        try {
            lForm->OnKeyDown(lForm, lKey, lTecla->modifiers());
        } catch (const std::exception &E) {
            // A key whose handler failed has been handled: going on to the
            // parents would run the handler again once the focus is gone (a
            // question closed on the way leaves no focus behind).
            Application().HandleException(E);
            return true;
        }
        return lKey == 0;
    }
};

namespace {

void InstalarKeyPreview()
{
    static TKeyPreviewFilter *lFiltro = nullptr;
    if (!lFiltro && qApp) {
        lFiltro = new TKeyPreviewFilter(qApp);
        qApp->installEventFilter(lFiltro);
    }
}

}  // namespace

TForm::TForm(TComponent *AOwner, QWidget *AParent) : QDialog(AParent), TComponent(AOwner)
{
    InstalarKeyPreview();
}

TForm::~TForm()
{
    if (FModalLoop)
        FModalLoop->exit();
}

void TForm::AfterConstruction()
{
    DoCreate();
}

void TForm::DoCreate()
{
    if (OnCreate)
        OnCreate(this);
}

void TForm::DoShow()
{
    if (OnShow)
        OnShow(this);
}

void TForm::DoClose(TCloseAction &Action)
{
    if (OnClose)
        OnClose(this, Action);
}

void TForm::SetBorderStyle(TFormBorderStyle AValue)
{
    FBorderStyle = AValue;
    if (isWindow() && isVisible()) {
        AplicarBorda();
        show();
    }
}

void TForm::AplicarBorda()
{
    if (!isWindow())
        return;
    Qt::WindowFlags lFlags = Qt::Dialog;
    switch (FBorderStyle) {
    case bsNone: lFlags = Qt::Window | Qt::FramelessWindowHint; break;
    case bsSingle: lFlags = Qt::Window | Qt::MSWindowsFixedSizeDialogHint; break;
    case bsSizeable: lFlags = Qt::Window; break;
    case bsDialog: lFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint; break;
    case bsToolWindow:
    case bsSizeToolWin: lFlags = Qt::Tool; break;
    }
    if (FFormStyle == fsStayOnTop)
        lFlags |= Qt::WindowStaysOnTopHint;
    if (windowFlags() != lFlags)
        setWindowFlags(lFlags);
}

void TForm::SetFormStyle(TFormStyle AValue)
{
    FFormStyle = AValue;
    if (AValue == fsMDIForm && !FClientWindow) {
        FClientWindow = new TAreaTelas(this);
        if (!layout()) {
            auto *lLayout = new QVBoxLayout(this);
            lLayout->setContentsMargins(0, 0, 0, 0);
        }
        if (auto *lCaixa = qobject_cast<QBoxLayout *>(layout()))
            lCaixa->addWidget(FClientWindow, 1);
        else
            layout()->addWidget(FClientWindow);
    }
}

TAreaTelas *TForm::AreaMdi() const
{
    return qobject_cast<TAreaTelas *>(parentWidget());
}

bool TForm::Visible() const
{
    return AreaMdi() ? FAberta : isVisible();
}

TWindowState TForm::WindowState() const
{
    // A screen inside the main window always fills its area; a closed one counts as minimised.
    if (AreaMdi())
        return FWindowState == wsMinimized || !FAberta ? FWindowState : wsMaximized;
    if (!isVisible())
        return FWindowState;
    if (isMaximized())
        return wsMaximized;
    if (isMinimized())
        return wsMinimized;
    return wsNormal;
}

void TForm::SetWindowState(TWindowState AValue)
{
    FWindowState = AValue;
    if (TAreaTelas *lArea = AreaMdi()) {
        // Minimising a screen of the main window takes it out of sight, as closing does.
        if (AValue == wsMinimized && FAberta) {
            FAberta = false;
            lArea->Retirar(this);
        }
        return;
    }
    if (!isWindow())
        return;
    Qt::WindowStates lEstado = windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    if (AValue == wsMaximized)
        lEstado |= Qt::WindowMaximized;
    else if (AValue == wsMinimized)
        lEstado |= Qt::WindowMinimized;
    setWindowState(lEstado);
}

void TForm::SetKeyPreview(bool AValue)
{
    FKeyPreview = AValue;
}

void TForm::SetParentControl(QWidget *AParent)
{
    if (AParent) {
        FFormStyle = fsNormal;
        FBorderStyle = bsNone;
        if (parentWidget() != AParent || isWindow())
            setParent(AParent, Qt::Widget);
    } else if (!isWindow()) {
        setParent(nullptr, Qt::Window);
        AplicarBorda();
    }
}

void TForm::AplicarPosicao()
{
    if (FPosicionado || !isWindow())
        return;
    FPosicionado = true;
    QRect lArea;
    switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter:
        if (QScreen *lTela = screen() ? screen() : QGuiApplication::primaryScreen())
            lArea = lTela->availableGeometry();
        break;
    case poMainFormCenter:
        if (TForm *lMain = Application().MainForm(); lMain && lMain != this)
            lArea = lMain->frameGeometry();
        break;
    case poOwnerFormCenter:
        if (Owner())
            if (auto *lDono = qobject_cast<QWidget *>(Owner()->ComponentObject()))
                lArea = lDono->window()->frameGeometry();
        break;
    default:
        break;
    }
    if (lArea.isValid())
        move(lArea.center() - QPoint(width() / 2, height() / 2));
}

void TForm::Show()
{
    if (FFormStyle == fsMDIChild) {
        TForm *lMain = Application().MainForm();
        TAreaTelas *lArea = lMain ? lMain->ClientWindow() : nullptr;
        if (!lArea)
            throw EInvalidOperation(QStringLiteral("Cannot create form. No MDI forms are currently active"));
        // Every screen of the main window is maximised in its area, with no frame of its own.
        lArea->Adicionar(this);
        if (!FAberta) {
            FWindowState = wsMaximized;
            DoShow();
            FShowDisparado = true;
            FAberta = true;
        }
        // The screen shown is the active one, as in the VCL.
        lArea->Ativar(this);
        return;
    }
    AplicarBorda();
    AplicarPosicao();
    if (!isVisible()) {
        DoShow();
        FShowDisparado = true;
    }
    SetWindowState(FWindowState);
    show();
    raise();
}

TModalResult TForm::ShowModal()
{
    if (isVisible() || FModal || FFormStyle == fsMDIChild || !isWindow())
        throw EInvalidOperation(QStringLiteral("Cannot make a visible window modal"));
    // A program that is ending opens nothing more: the form answers cancelled.
    if (Application().Terminated()) {
        FModalResult = mrCancel;
        return FModalResult;
    }
    FModalResult = mrNone;
    FModal = true;
    QPointer<TForm> lGuarda(this);
    auto lEncerrar = [&]() {
        if (!lGuarda)
            return;
        FModal = false;
        FModalLoop = nullptr;
        hide();
        setWindowModality(Qt::NonModal);
    };
    try {
        AplicarBorda();
        AplicarPosicao();
        DoShow();
        FShowDisparado = true;
        setWindowModality(Qt::ApplicationModal);
        SetWindowState(FWindowState);
        show();
        raise();
        activateWindow();
        QEventLoop lLoop;
        // The loop only waits: OnClose runs out here, so its errors reach the caller.
        for (;;) {
            if (FModalResult == mrNone) {
                FModalLoop = &lLoop;
                lLoop.exec(QEventLoop::DialogExec);
                if (!lGuarda)
                    return mrCancel;
                FModalLoop = nullptr;
            }
            if (FModalResult == mrNone)
                FModalResult = mrCancel;  // the loop was ended from outside
            // The program is ending: cancelled, without asking OnClose (which may refuse).
            if (Application().Terminated()) {
                FModalResult = mrCancel;
                lEncerrar();
                break;
            }
            TCloseAction lAcao = caHide;
            DoClose(lAcao);
            if (lAcao == caNone) {
                FModalResult = mrNone;
                continue;
            }
            lEncerrar();
            if (lAcao == caFree)
                Release();
            break;
        }
    } catch (...) {
        lEncerrar();
        throw;
    }
    return FModalResult;
}

void TForm::SetModalResult(TModalResult AValue)
{
    FModalResult = AValue;
    if (AValue != mrNone && FModalLoop)
        FModalLoop->quit();
}

void TForm::Close()
{
    if (FModal) {
        SetModalResult(mrCancel);
        return;
    }
    // An MDI child cannot hide: it minimises unless its OnClose says otherwise.
    ExecutarFechamento(FFormStyle == fsMDIChild ? caMinimize : caHide);
}

bool TForm::CloseQuery()
{
    bool lPode = true;
    if (OnCloseQuery)
        OnCloseQuery(this, lPode);
    return lPode;
}

bool TForm::ExecutarFechamento(TCloseAction AAcaoPadrao)
{
    TCloseAction lAcao = AAcaoPadrao;
    DoClose(lAcao);
    switch (lAcao) {
    case caNone:
        return false;
    case caHide:
        Ocultar();
        break;
    case caMinimize:
        SetWindowState(wsMinimized);
        break;
    case caFree:
        Ocultar();
        Release();
        break;
    }
    return true;
}

void TForm::Ocultar()
{
    if (TAreaTelas *lArea = AreaMdi()) {
        FAberta = false;
        lArea->Retirar(this);
    } else {
        hide();
    }
}

void TForm::Release()
{
    deleteLater();
}

void TForm::showEvent(QShowEvent *AEvent)
{
    // Shown by Qt rather than by Show/ShowModal: OnShow still runs once, but an
    // error cannot cross the event loop, so it goes to the application handler.
    if (!FShowDisparado) {
        FShowDisparado = true;
        try {
            DoShow();
        } catch (const std::exception &E) {
            Application().HandleException(E);
        }
    }
    QDialog::showEvent(AEvent);
}

void TForm::hideEvent(QHideEvent *AEvent)
{
    // A screen covered by another in the main window is still open: no OnShow when it comes back.
    if (!AEvent->spontaneous() && !property("zelnarCoberta").toBool())
        FShowDisparado = false;
    QDialog::hideEvent(AEvent);
}

void TForm::closeEvent(QCloseEvent *AEvent)
{
    AEvent->ignore();
    if (FModal) {
        SetModalResult(mrCancel);
        return;
    }
    try {
        ExecutarFechamento(FFormStyle == fsMDIChild ? caMinimize : caHide);
    } catch (const std::exception &E) {
        Application().HandleException(E);
    }
}

void TForm::keyPressEvent(QKeyEvent *AEvent)
{
    // Escape does not close a Delphi form by itself.
    if (AEvent->key() == Qt::Key_Escape && AEvent->modifiers() == Qt::NoModifier) {
        AEvent->ignore();
        return;
    }
    QDialog::keyPressEvent(AEvent);
}

void TForm::reject()
{
    Close();
}

TApplication::TApplication() : TObjectComponent(nullptr)
{
    SetTratadorExcecaoDeEvento([this](const std::exception &E) { HandleException(E); });
}

void TApplication::SetMainForm(TForm *AForm)
{
    FMainForm = AForm;
}

void TApplication::Terminate()
{
    FTerminated = true;
    // Modal loops end from the innermost out; each returns cancelled.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowModality() == Qt::NonModal)
            continue;
        if (auto *f = qobject_cast<TForm *>(w); f && f->IsModal()) {
            if (f->FModalLoop)
                f->FModalLoop->quit();
        } else if (auto *d = qobject_cast<QDialog *>(w)) {
            d->reject();
        } else {
            w->close();
        }
    }
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::Popup)
            w->close();
    emit Terminado();
}

void TApplication::HandleException(const std::exception &E)
{
    // The silent exception: an operation refused without a word (an insert
    // the record set does not take), as the VCL's application ignores it.
    if (dynamic_cast<const EAbort *>(&E))
        return;
    if (OnException) {
        OnException(E);
        return;
    }
    qWarning("%s", E.what());
}

TApplication &Application()
{
    // Never freed: forms left to it at exit would outlive QApplication otherwise.
    static TApplication *lApplication = new TApplication();
    return *lApplication;
}
