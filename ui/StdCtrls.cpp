#include "StdCtrls.h"

#include <QAbstractItemView>
#include <QKeyEvent>

#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>
#include <QVBoxLayout>

#include "TEditorCampo.h"
#include "TTextoDigitado.h"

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
    SetCaptionAlignment(FCaptionAlignment);
}

void TPanel::SetCaptionAlignment(TAlignment AValue)
{
    FCaptionAlignment = AValue;
    if (FTexto)
        FTexto->setAlignment(Qt::AlignVCenter
                             | (AValue == taLeftJustify    ? Qt::AlignLeft
                                : AValue == taRightJustify ? Qt::AlignRight
                                                           : Qt::AlignHCenter));
}

void TPanel::SetBevelOuter(TBevelCut AValue)
{
    FBevelOuter = AValue;
    setFrameShape(AValue == bvNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TPanel::mousePressEvent(QMouseEvent *AEvent)
{
    DispararEvento(OnMouseDown, this, AEvent);
    TControlBase<QFrame>::mousePressEvent(AEvent);
    if (AEvent->button() == Qt::LeftButton)
        DispararEvento(OnClick, this);
}

void TPanel::mouseDoubleClickEvent(QMouseEvent *AEvent)
{
    TControlBase<QFrame>::mouseDoubleClickEvent(AEvent);
    if (AEvent->button() == Qt::LeftButton)
        DispararEvento(OnDblClick, this);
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
        DispararEvento([this] { Click(); });
    });
}

void TButton::keyPressEvent(QKeyEvent *AEvent)
{
    if ((AEvent->key() == Qt::Key_Return || AEvent->key() == Qt::Key_Enter)
        && (AEvent->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && isEnabled()) {
        AEvent->accept();
        click();
        return;
    }
    TControlBase<QPushButton>::keyPressEvent(AEvent);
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

namespace {

Qt::Alignment AlinhamentoQt(TAlignment pAlinhamento, TTextLayout pLayout)
{
    const Qt::Alignment lHorizontal = pAlinhamento == taLeftJustify    ? Qt::AlignLeft
                                      : pAlinhamento == taRightJustify ? Qt::AlignRight
                                                                       : Qt::AlignHCenter;
    const Qt::Alignment lVertical = pLayout == tlTop ? Qt::AlignTop : pLayout == tlBottom ? Qt::AlignBottom : Qt::AlignVCenter;
    return lHorizontal | lVertical;
}

}  // namespace

void TLabel::AplicarAparenciaExtra()
{
    setAlignment(AlinhamentoQt(Alignment(), Layout()));
    setWordWrap(WordWrap());
}

void TLabel::mousePressEvent(QMouseEvent *AEvent)
{
    TControlBase<QLabel>::mousePressEvent(AEvent);
    if (AEvent->button() == Qt::LeftButton)
        DispararEvento(OnClick, this);
}

void TLabel::mouseDoubleClickEvent(QMouseEvent *AEvent)
{
    TControlBase<QLabel>::mouseDoubleClickEvent(AEvent);
    if (AEvent->button() == Qt::LeftButton)
        DispararEvento(OnDblClick, this);
}

TCustomLineEdit::TCustomLineEdit(TComponent *AOwner, QWidget *AParent) : TEditBase<QLineEdit>(AOwner, AParent)
{
    SetColor(clWindow);
    resize(121, 21);
    LimparControlesAoDigitar(this);
}

void TCustomLineEdit::AplicarAparenciaExtra()
{
    setAlignment(AlinhamentoQt(Alignment(), tlCenter));
}

TCustomMemo::TCustomMemo(TComponent *AOwner, QWidget *AParent) : TEditBase<QPlainTextEdit>(AOwner, AParent)
{
    SetColor(clWindow);
    resize(185, 89);
}

void TCustomMemo::insertFromMimeData(const QMimeData *ASource)
{
    if (ASource && ASource->hasText())
        textCursor().insertText(TTextoDigitado::Limpo(ASource->text(), true));
    else
        TEditBase<QPlainTextEdit>::insertFromMimeData(ASource);
}

TComboBox::TComboBox(TComponent *AOwner, QWidget *AParent) : TControlBase<QComboBox>(AOwner, AParent)
{
    SetColor(clWindow);
    resize(145, 21);
}

void TComboBox::SetStyle(TComboBoxStyle AValue)
{
    FStyle = AValue;
    setEditable(AValue == csDropDown || AValue == csSimple);
    if (AValue == csOwnerDrawFixed)
        TControlBase<QComboBox>::resize(width(), FItemHeight + 6);
}

void TComboBox::changeEvent(QEvent *AEvent)
{
    TControlBase<QComboBox>::changeEvent(AEvent);
    if (AEvent->type() == QEvent::EnabledChange)
        DispararEvento(OnEnabledChange, this);
}

void TComboBox::showPopup()
{
    QAbstractItemView *lLista = view();
    if (FMedirLista) {
        FMedirLista = false;
        FLarguraDaLista = lLista->sizeHintForColumn(0) + 24;
    }
    if (FLarguraDaLista > 0)
        lLista->setMinimumWidth(FLarguraDaLista);
    TControlBase<QComboBox>::showPopup();
}

void TComboBox::SetItemHeight(int AValue)
{
    FItemHeight = AValue;
    if (FStyle == csOwnerDrawFixed)
        TControlBase<QComboBox>::resize(width(), FItemHeight + 6);
}

void TComboBox::SetHeight(int AValue)
{
    if (FStyle != csOwnerDrawFixed)
        TControl::SetHeight(AValue);
}

TScrollBox::TScrollBox(TComponent *AOwner, QWidget *AParent) : TControlBase<QScrollArea>(AOwner, AParent)
{
    setWidgetResizable(true);
}

void TScrollBox::SetBevelOuter(TBevelCut AValue)
{
    FBevelOuter = AValue;
    setFrameShape(AValue == bvNone && FBevelInner == bvNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

TSpeedButton::TSpeedButton(TComponent *AOwner, QWidget *AParent) : TControlBase<QToolButton>(AOwner, AParent)
{
    QObject::connect(this, &QToolButton::clicked, this, [this]() {
        DispararEvento(OnClick, this);
    });
}

void TSpeedButton::AplicarAparenciaExtra()
{
    setAutoRaise(Flat());
}

void TSpeedButton::mouseDoubleClickEvent(QMouseEvent *AEvent)
{
    TControlBase<QToolButton>::mouseDoubleClickEvent(AEvent);
    if (AEvent->button() == Qt::LeftButton)
        DispararEvento(OnDblClick, this);
}

TForm *GetParentForm(QWidget *AControl)
{
    for (QWidget *w = AControl; w; w = w->parentWidget())
        if (auto *lForm = qobject_cast<TForm *>(w))
            return lForm;
    return nullptr;
}
