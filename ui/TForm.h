#pragma once
#include <QDialog>
#include <QPointer>
#include <functional>

#include "TControlBase.h"
#include "TModalResult.h"
#include "TPZ_Sistema.h"

class TAreaTelas;

// The form base of every screen and dialog, with the Delphi form's life cycle:
// OnCreate after construction, OnShow before the window appears, OnClose with a
// close action, ShowModal returning the modal result.

enum TCloseAction { caNone, caHide, caFree, caMinimize };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition {
    poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly,
    poScreenCenter, poDesktopCenter, poMainFormCenter, poOwnerFormCenter
};


class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

class EIntfCastError : public Exception {
public:
    using Exception::Exception;
};

using TNotifyEvent = std::function<void(QObject *Sender)>;
using TCloseEvent = std::function<void(QObject *Sender, TCloseAction &Action)>;
// Key is the Qt key code; a handler that sets it to 0 consumes the key.
using TKeyEvent = std::function<void(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)>;

class TForm : public QDialog, public TComponent {
    Q_OBJECT
public:
    explicit TForm(TComponent *AOwner, QWidget *AParent = nullptr);
    ~TForm() override;

    QObject *ComponentObject() override { return this; }
    void AfterConstruction() override;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString &AValue) { setWindowTitle(AValue); }
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition AValue) { FPosition = AValue; }
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle AValue);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle AValue);
    TWindowState WindowState() const;
    void SetWindowState(TWindowState AValue);
    bool KeyPreview() const { return FKeyPreview; }
    void SetKeyPreview(bool AValue);
    TModalResult ModalResult() const { return FModalResult; }
    // A non-zero result closes a modal form (through OnClose, which may refuse it).
    void SetModalResult(TModalResult AValue);
    bool IsModal() const { return FModal; }
    // The MDI client of an fsMDIForm; null for other styles.
    TAreaTelas *ClientWindow() const { return FClientWindow; }
    // Open: shown, or an MDI child kept open behind the active one. A closed MDI
    // child keeps its instance but is not open.
    bool Visible() const;

    void Show();
    TModalResult ShowModal();
    void Close();
    // Frees the form once the current event has been handled.
    void Release();
    // Places the form inside another control (no border, normal style) or, with null, back as a window.
    void SetParentControl(QWidget *AParent);

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TCloseEvent OnClose;
    TKeyEvent OnKeyDown;
    // Asked before a close the form may refuse (Esc on a screen still editing).
    std::function<void(QObject *Sender, bool &CanClose)> OnCloseQuery;
    bool CloseQuery();

protected:
    // Virtual slots for the events: descendants override these, not the Qt handlers.
    virtual void DoCreate();
    virtual void DoShow();
    virtual void DoClose(TCloseAction &Action);

    void showEvent(QShowEvent *AEvent) override;
    void closeEvent(QCloseEvent *AEvent) override;
    void keyPressEvent(QKeyEvent *AEvent) override;
    void reject() override;
    void hideEvent(QHideEvent *AEvent) override;

private:
    void AplicarPosicao();
    void AplicarBorda();
    bool ExecutarFechamento(TCloseAction AAcaoPadrao);
    void Ocultar();
    friend class TKeyPreviewFilter;
    friend class TApplication;

    TPosition FPosition = poDesigned;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TFormStyle FFormStyle = fsNormal;
    TWindowState FWindowState = wsNormal;
    bool FKeyPreview = false;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    bool FShowDisparado = false;  // OnShow already ran for this showing
    bool FPosicionado = false;
    TAreaTelas *FClientWindow = nullptr;
    TAreaTelas *AreaMdi() const;
    bool FAberta = false;  // an MDI child that is open (in front or behind)
    class QEventLoop *FModalLoop = nullptr;
};

// The application object: owner of the forms it creates and holder of the main form.
class TApplication : public TObjectComponent {
    Q_OBJECT
public:
    // Becomes the handler of what event handlers throw (TratarExcecaoDeEvento).
    TApplication();
    TForm *MainForm() const { return FMainForm; }
    void SetMainForm(TForm *AForm);
    // Errors that reach the event loop end here (handlers must not throw through Qt).
    void HandleException(const std::exception &E);
    std::function<void(const std::exception &E)> OnException;
    // Ends the program's loops: every modal form and dialog returns cancelled at once
    // (without asking its OnClose), one shown later too, and Terminado() is signalled.
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // A new run of the program in this process (the login after a log-off).
    void ResetTerminated() { FTerminated = false; }

signals:
    void Terminado();

private:
    QPointer<TForm> FMainForm;
    bool FTerminated = false;
};

TApplication &Application();
