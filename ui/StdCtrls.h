#pragma once
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QFocusEvent>

#include "TAplicacaoGuardada.h"
#include "TForm.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

// Focus moving between controls of a window: a window losing activation or a
// popup opening is not leaving the control, as the VCL sees it.
inline bool MudancaDeControle(QFocusEvent *AEvent)
{
    return AEvent->reason() != Qt::ActiveWindowFocusReason && AEvent->reason() != Qt::PopupFocusReason;
}
enum TBorderStyle { bsNoneBorder, bsSingleBorder };

// The plain controls the screens are built from. Each is its Qt widget plus
// the component pattern; captions and events keep their Delphi names.

class TPanel : public TControlBase<QFrame>, public TWinControl, public TCustomPanel {
    Q_OBJECT
public:
    explicit TPanel(TComponent *AOwner, QWidget *AParent = nullptr);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &AValue);

    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut AValue);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut AValue) { FBevelInner = AValue; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle AValue) { FBorderStyle = AValue; }
    TAlignment CaptionAlignment() const { return FCaptionAlignment; }
    void SetCaptionAlignment(TAlignment AValue);
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    std::function<void(QObject *Sender, QMouseEvent *Event)> OnMouseDown;

protected:
    void resizeEvent(QResizeEvent *AEvent) override;
    void mousePressEvent(QMouseEvent *AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *AEvent) override;

private:
    QString FCaption;
    TBevelCut FBevelOuter = bvRaised;
    TBevelCut FBevelInner = bvNone;
    TBorderStyle FBorderStyle = bsNoneBorder;
    TAlignment FCaptionAlignment = taCenter;
    QLabel *FTexto = nullptr;
};

class TLabel : public TControlBase<QLabel>, public TCustomLabel {
    Q_OBJECT
public:
    explicit TLabel(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<QLabel>(AOwner, AParent) {}
    QString Caption() const { return text(); }
    void SetCaption(const QString &AValue) { setText(AValue); }
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    void AplicarAparenciaExtra() override;
    void mousePressEvent(QMouseEvent *AEvent) override;
    void mouseDoubleClickEvent(QMouseEvent *AEvent) override;
};

class TButton : public TControlBase<QPushButton>, public TWinControl {
    Q_OBJECT
public:
    explicit TButton(TComponent *AOwner, QWidget *AParent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString &AValue) { setText(AValue); }
    // A non-zero result given to the button's form when clicked (closing it when modal).
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult AValue) { FModalResult = AValue; }
    void Click();

    TNotifyEvent OnClick;

protected:
    // Enter on a focused button presses it, as Space does (operators of such systems expect it).
    void keyPressEvent(QKeyEvent *AEvent) override;

private:
    TModalResult FModalResult = mrNone;
};

// The standard edit: Text, ReadOnly, CharCase as the screens use them.
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };

template <class TWidget>
class TEditBase : public TControlBase<TWidget>, public TWinControl, public TCustomEdit {
public:
    using TControlBase<TWidget>::TControlBase;
    TEditCharCase CharCase() const { return FCharCase; }
    void SetCharCase(TEditCharCase AValue) { FCharCase = AValue; }
    TKeyEvent OnKeyDown;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;

protected:
    void focusInEvent(QFocusEvent *AEvent) override
    {
        TControlBase<TWidget>::focusInEvent(AEvent);
        if (!FDentro) {
            FDentro = true;
            DispararEvento(OnEnter, this);
        }
    }
    void focusOutEvent(QFocusEvent *AEvent) override
    {
        TControlBase<TWidget>::focusOutEvent(AEvent);
        if (FDentro && MudancaDeControle(AEvent)) {
            FDentro = false;
            DispararEvento(OnExit, this);
        }
    }

private:
    TEditCharCase FCharCase = ecNormal;
    bool FDentro = false;  // entered and not yet left: re-activating the window is no enter
};

// Single-line and memo edits share these; the Raize edits derive from the same two.
class TCustomLineEdit : public TEditBase<QLineEdit> {
    Q_OBJECT
public:
    explicit TCustomLineEdit(TComponent *AOwner, QWidget *AParent = nullptr);
    QString Text() const { return text(); }
    void SetText(const QString &AValue) { setText(AValue); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool AValue) { setReadOnly(AValue); }

protected:
    void AplicarAparenciaExtra() override;
};

class TEdit : public TCustomLineEdit {
    Q_OBJECT
public:
    using TCustomLineEdit::TCustomLineEdit;
};

class TCustomMemo : public TEditBase<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit TCustomMemo(TComponent *AOwner, QWidget *AParent = nullptr);
    QString Text() const { return toPlainText(); }
    void SetText(const QString &AValue) { setPlainText(AValue); }
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool AValue) { setReadOnly(AValue); }

protected:
    // A paste or a drop brings its lines, never its control characters.
    void insertFromMimeData(const QMimeData *ASource) override;
};

class TMemo : public TCustomMemo {
    Q_OBJECT
public:
    using TCustomMemo::TCustomMemo;
};

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };

class TComboBox : public TControlBase<QComboBox>, public TWinControl, public TCustomComboBox {
    Q_OBJECT
public:
    explicit TComboBox(TComponent *AOwner, QWidget *AParent = nullptr);
    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle AValue);
    // Item height in pixels; the control's own height follows it, as in Windows.
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int AValue);
    // An owner-drawn combo box is as high as its items allow (item height + 6): a height set is ignored.
    void SetHeight(int AValue) override;
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int AValue) { setCurrentIndex(AValue); }
    std::function<void(QObject *Sender, int Index, const QRect &Rect)> OnDrawItem;
    // Also when a parent (or a data-source batch) enables or disables the box.
    TNotifyEvent OnEnabledChange;
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    // The drop-down list's least width. Qt makes the list when it is first asked for:
    // widening it up front would make the list of every box a screen opens.
    void SetLarguraDaLista(int AValue) { FLarguraDaLista = AValue; }
    // The first time the list opens it takes the width of its widest text (long legal texts).
    void MedirListaAoAbrir() { FMedirLista = true; }
    void showPopup() override;

protected:
    void changeEvent(QEvent *AEvent) override;
    void focusInEvent(QFocusEvent *AEvent) override
    {
        TControlBase<QComboBox>::focusInEvent(AEvent);
        if (!FDentro) {
            FDentro = true;
            DispararEvento(OnEnter, this);
        }
    }
    void focusOutEvent(QFocusEvent *AEvent) override
    {
        TControlBase<QComboBox>::focusOutEvent(AEvent);
        if (FDentro && MudancaDeControle(AEvent)) {
            FDentro = false;
            DispararEvento(OnExit, this);
        }
    }

private:
    TComboBoxStyle FStyle = csDropDown;
    int FItemHeight = 13;
    bool FDentro = false;
    int FLarguraDaLista = 0;
    bool FMedirLista = false;
};

class TCheckBox : public TControlBase<QCheckBox>, public TWinControl {
    Q_OBJECT
public:
    explicit TCheckBox(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<QCheckBox>(AOwner, AParent) {}
    QString Caption() const { return text(); }
    void SetCaption(const QString &AValue) { setText(AValue); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool AValue) { setChecked(AValue); }
};

class TGroupBox : public TControlBase<QGroupBox>, public TWinControl {
    Q_OBJECT
public:
    explicit TGroupBox(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<QGroupBox>(AOwner, AParent) {}
    QString Caption() const { return title(); }
    void SetCaption(const QString &AValue) { setTitle(AValue); }
};

class TScrollBox : public TControlBase<QScrollArea>, public TWinControl {
    Q_OBJECT
public:
    explicit TScrollBox(TComponent *AOwner, QWidget *AParent = nullptr);
    // Smooth scrolling of each bar; Qt scrolls per pixel already, so only kept.
    bool HorzSmooth() const { return FHorzSmooth; }
    void SetHorzSmooth(bool AValue) { FHorzSmooth = AValue; }
    bool VertSmooth() const { return FVertSmooth; }
    void SetVertSmooth(bool AValue) { FVertSmooth = AValue; }
    TBevelCut BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TBevelCut AValue);
    TBevelCut BevelInner() const { return FBevelInner; }
    void SetBevelInner(TBevelCut AValue) { FBevelInner = AValue; }

private:
    bool FHorzSmooth = false;
    bool FVertSmooth = false;
    TBevelCut FBevelOuter = bvLowered;
    TBevelCut FBevelInner = bvNone;
};

// A graphic control (no window of its own in Delphi): a flat tool button.
class TSpeedButton : public TControlBase<QToolButton> {
    Q_OBJECT
public:
    explicit TSpeedButton(TComponent *AOwner, QWidget *AParent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString &AValue) { setText(AValue); }
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

protected:
    void AplicarAparenciaExtra() override;
    void mouseDoubleClickEvent(QMouseEvent *AEvent) override;
};

// A frame: a reusable group of controls placed on forms; the set-up walks it
// as a sub-tree of the form that holds it.
class TFrame : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TFrame(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<QWidget>(AOwner, AParent) {}
};

// The form a control sits on: the nearest form among its parents.
TForm *GetParentForm(QWidget *AControl);
