#include "StdCtrls.h"

#include <QVBoxLayout>

TPanel::TPanel(TComponent *AOwner, QWidget *AParent) : TControlBase<QFrame>(AOwner, AParent)
{
    setFrameShape(QFrame::StyledPanel);
}

void TPanel::SetCaption(const QString &AValue)
{
    FCaption = AValue;
    if (!FTexto) {
        FTexto = new QLabel(this);
        FTexto->setAlignment(Qt::AlignCenter);
        FTexto->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    FTexto->setText(AValue);
    FTexto->setGeometry(rect());
}

void TPanel::resizeEvent(QResizeEvent *AEvent)
{
    TControlBase<QFrame>::resizeEvent(AEvent);
    if (FTexto)
        FTexto->setGeometry(rect());
}

TButton::TButton(TComponent *AOwner, QWidget *AParent) : TControlBase<QPushButton>(AOwner, AParent)
{
    setAutoDefault(false);
    QObject::connect(this, &QPushButton::clicked, this, [this]() {
        try {
            Click();
        } catch (const std::exception &E) {
            Application().HandleException(E);
        }
    });
}

void TButton::Click()
{
    // Delphi order: the form's result first, then the handler.
    if (FModalResult != mrNone)
        if (TForm *lForm = GetParentForm(this))
            lForm->SetModalResult(FModalResult);
    if (OnClick)
        OnClick(this);
}

TForm *GetParentForm(QWidget *AControl)
{
    for (QWidget *w = AControl; w; w = w->parentWidget())
        if (auto *lForm = qobject_cast<TForm *>(w))
            return lForm;
    return nullptr;
}
