#pragma once
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "TForm.h"

// The plain controls the screens are built from. Each is its Qt widget plus
// the component pattern; captions and events keep their Delphi names.

class TPanel : public TControlBase<QFrame> {
    Q_OBJECT
public:
    explicit TPanel(TComponent *AOwner, QWidget *AParent = nullptr);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &AValue);

protected:
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    QString FCaption;
    QLabel *FTexto = nullptr;
};

class TLabel : public TControlBase<QLabel> {
    Q_OBJECT
public:
    explicit TLabel(TComponent *AOwner, QWidget *AParent = nullptr) : TControlBase<QLabel>(AOwner, AParent) {}
    QString Caption() const { return text(); }
    void SetCaption(const QString &AValue) { setText(AValue); }
};

class TButton : public TControlBase<QPushButton> {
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

private:
    TModalResult FModalResult = mrNone;
};

// The form a control sits on: the nearest form among its parents.
TForm *GetParentForm(QWidget *AControl);
