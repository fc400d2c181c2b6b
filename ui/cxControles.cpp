/*
 * Puts the interface of the cx controls on top of Qt widgets: text edits, combo boxes, labels and
 * tab pages. The currency, date, time and spin edits keep no value of their own; reading parses
 * the text and writing formats it, so text that cannot be read counts as zero. The lookup combo
 * box copies the rows of a data set into its items, keeps their keys in a parallel list and
 * refills both when the data link reports a change.
 */
#include "cxControles.h"

#include <QAction>
#include <QKeyEvent>
#include <QPainter>
#include <cmath>

#include "SysUtils.h"
#include "TEditorCampo.h"
#include "TField.h"
#include "TPZ_Fontes.h"

// Disabled is tested first, so it wins over focus.
const TcxEditStyle &TcxCustomEdit::StyleAtual(const QWidget *w) const
{
    if (!w->isEnabled())
        return StyleDisabled;
    if (w->hasFocus())
        return StyleFocused;
    return Style;
}

void TcxCustomEdit::PintarBordaCx(QWidget *w) const
{
    const TcxEditStyle &s = StyleAtual(w);
    // The native look draws its own frame; a custom one is drawn here, edge by edge.
    if (s.NativeStyle || s.BorderStyle == ebsNone || s.Edges == 0 || s.BorderColor == clNone)
        return;
    const int lEspessura = s.BorderStyle == ebsThick ? 2 : 1;
    QPainter p(w);
    const QColor c = ColorToQColor(s.BorderColor);
    const QRect r = w->rect();
    if (s.Edges & sdTop)
        p.fillRect(QRect(r.left(), r.top(), r.width(), lEspessura), c);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1. With a height of 21 and
    // a thickness of 2, bottom is 20 and the strip starts at 19, covering rows 19 and 20. The
    // right edge works the same way.
    if (s.Edges & sdBottom)
        p.fillRect(QRect(r.left(), r.bottom() - lEspessura + 1, r.width(), lEspessura), c);
    if (s.Edges & sdLeft)
        p.fillRect(QRect(r.left(), r.top(), lEspessura, r.height()), c);
    if (s.Edges & sdRight)
        p.fillRect(QRect(r.right() - lEspessura + 1, r.top(), lEspessura, r.height()), c);
}

TcxCustomTextEdit::TcxCustomTextEdit(TComponent *AOwner, QWidget *AParent) : TcxEditBase<QLineEdit>(AOwner, AParent)
{
    resize(121, 21);
    LimparControlesAoDigitar(this);
    // textChanged also fires when code sets the text, so OnChange runs for SetValue and SetDate as
    // well as for typing.
    QObject::connect(this, &QLineEdit::textChanged, this, [this] {
        DispararEvento(OnChange, this);
    });
}

// ---- currency ----

TcxCurrencyEdit::TcxCurrencyEdit(TComponent *AOwner, QWidget *AParent) : TcxCustomTextEdit(AOwner, AParent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetValue(Currency());
    // The operator types a number; it is shown in the display format again on exit.
    QObject::connect(this, &QLineEdit::editingFinished, this, [this] { SetValue(Value()); });
}

// Keeps digits, commas and minus signs, which drops currency symbols and thousands dots: "R$
// 1.234,50" goes to StrToCurr as "1234,50". An empty result, or one StrToCurr refuses, gives zero.
Currency TcxCurrencyEdit::Value() const
{
    QString t = text().trimmed();
    QString lNumero;
    for (QChar c : t)
        if (c.isDigit() || c == QLatin1Char(',') || c == QLatin1Char('-'))
            lNumero += c;
    if (lNumero.isEmpty())
        return Currency();
    try {
        return StrToCurr(lNumero);
    } catch (const Exception &) {
        return Currency();
    }
}

// The text is the only store of the value, so decimals that FDisplayFormat does not show are not
// kept.
void TcxCurrencyEdit::SetValue(Currency AValue)
{
    setText(FormatCurr(FDisplayFormat, AValue));
}

void TcxCurrencyEdit::SetDisplayFormat(const QString &AValue)
{
    // The value is read from the old text before the format changes, then written again in the new
    // one.
    const Currency v = Value();
    FDisplayFormat = AValue;
    SetValue(v);
}

// ---- date and time ----

TcxDateEdit::TcxDateEdit(TComponent *AOwner, QWidget *AParent) : TcxCustomTextEdit(AOwner, AParent)
{
    setInputMask(QStringLiteral("00/00/0000;_"));
    resize(100, 21);
}

// An incomplete or impossible date gives 0, which SetDate shows as an empty box. floor drops any
// time part.
TDateTime TcxDateEdit::Date() const
{
    TDateTime d = 0;
    return TryStrToDate(text(), d) ? std::floor(d) : 0;
}

void TcxDateEdit::SetDate(TDateTime AValue)
{
    setText(AValue == 0 ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), AValue));
}

TcxTimeEdit::TcxTimeEdit(TComponent *AOwner, QWidget *AParent) : TcxCustomTextEdit(AOwner, AParent)
{
    setInputMask(QStringLiteral("00:00:00;_"));
    resize(80, 21);
}

// Unreadable text gives 0, the same value as midnight. Unlike the date, a 0 passed to SetTime is
// shown, as 00:00:00.
TDateTime TcxTimeEdit::Time() const
{
    TDateTime t = 0;
    return TryStrToTime(text(), t) ? t : 0;
}

void TcxTimeEdit::SetTime(TDateTime AValue)
{
    // In these formats nn stands for minutes, since mm is the month.
    setText(FormatDateTime(QStringLiteral("hh:nn:ss"), AValue));
}

// ---- button and spin ----

TcxButtonEdit::TcxButtonEdit(TComponent *AOwner, QWidget *AParent) : TcxCustomTextEdit(AOwner, AParent)
{
    QAction *lBotao = addAction(QIcon(), QLineEdit::TrailingPosition);
    lBotao->setText(QStringLiteral("..."));
    QObject::connect(lBotao, &QAction::triggered, this, [this] {
        DispararEvento(OnButtonClick, this);
    });
}

TcxSpinEdit::TcxSpinEdit(TComponent *AOwner, QWidget *AParent) : TcxCustomTextEdit(AOwner, AParent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetValue(0);
}

// The limits are applied in SetValue, so a typed number is returned as typed.
double TcxSpinEdit::Value() const
{
    return StrToFloatDef(text().trimmed(), 0);
}

void TcxSpinEdit::SetValue(double AValue)
{
    // Both limits at 0 mean no limits. With 1 and 10, a value of 12 becomes 10; MinValue must not
    // be above MaxValue.
    if (MinValue != 0 || MaxValue != 0)
        AValue = qBound(MinValue, AValue, MaxValue);
    setText(FloatToStr(AValue));
}

void TcxSpinEdit::keyPressEvent(QKeyEvent *AEvent)
{
    // The arrows step the value and go no further; at a maximum of 10, Up with an increment of 1
    // gives 11 and SetValue brings it back to 10.
    if (AEvent->key() == Qt::Key_Up || AEvent->key() == Qt::Key_Down) {
        SetValue(Value() + (AEvent->key() == Qt::Key_Up ? Increment : -Increment));
        return;
    }
    TcxCustomTextEdit::keyPressEvent(AEvent);
}

// ---- combo boxes ----

TcxComboBox::TcxComboBox(TComponent *AOwner, QWidget *AParent) : TcxEditBase<QComboBox>(AOwner, AParent)
{
    setEditable(true);
    resize(145, 21);
}

TcxLookupComboBox::TcxLookupComboBox(TComponent *AOwner, QWidget *AParent) : TcxEditBase<QComboBox>(AOwner, AParent)
{
    // DataEvent reaches the box through this pointer, so it is set before a data source can be
    // attached.
    FLista.FCombo = this;
    resize(145, 21);
}

TcxLookupComboBox::~TcxLookupComboBox()
{
    // Detaches the link while the combo box is still whole, so no late data event calls Recarregar
    // on a box being destroyed.
    FLista.SetDataSource(nullptr);
}

void TcxLookupComboBox::SetListSource(TDataSource *AValue)
{
    FLista.SetDataSource(AValue);
    Recarregar();
}

void TcxLookupComboBox::SetKeyFieldNames(const QString &AValue)
{
    FKeyFieldNames = AValue;
    Recarregar();
}

void TcxLookupComboBox::SetListFieldNames(const QString &AValue)
{
    FListFieldNames = AValue;
    Recarregar();
}

// Item i and FChaves[i] belong to the same row, so both are cleared and filled together. Each
// property setter calls this, so they may be set in any order; the box stays empty until the data
// set is open and the key field is found.
void TcxLookupComboBox::Recarregar()
{
    // The selected key is taken before clear() loses it, to be selected again after the refill.
    const Variant lAtual = EditValue();
    clear();
    FChaves.clear();
    TDataSet *ds = FLista.DataSet();
    TField *lChave = ds && ds->Active() ? ds->FindField(FKeyFieldNames) : nullptr;
    if (!lChave)
        return;
    QList<TField *> lListados;
    for (const QString &n : FListFieldNames.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (TField *f = ds->FindField(n.trimmed()))
            lListados << f;
    // Reads the rows without moving the list's cursor (a screen may be on it).
    for (int r = 0; r < ds->RecordCount(); ++r) {
        QStringList lTextos;
        for (TField *f : lListados)
            lTextos << ds->DisplayTextAt(r, f->Index());
        // Several list fields are joined into one text: "7" and "Caixa" show as "7 - Caixa".
        addItem(lTextos.join(QStringLiteral(" - ")));
        FChaves << ds->ValueAt(r, lChave->Index());
    }
    // Needed even with no earlier selection: a combo box that is not editable selects its first
    // item when filled, and a null or vanished key sets it back to none.
    SetEditValue(lAtual);
}

Variant TcxLookupComboBox::EditValue() const
{
    const int i = currentIndex();
    // While refilling, an item is added just before its key, so a handler asking at that moment
    // may find an index without a key and gets null.
    return i >= 0 && i < FChaves.size() ? FChaves.at(i) : Variant::Null();
}

// The first matching key wins when keys repeat; a null or unknown one clears the selection.
void TcxLookupComboBox::SetEditValue(const Variant &AValue)
{
    int lIndice = -1;
    if (!AValue.IsNull())
        for (int i = 0; i < FChaves.size(); ++i)
            if (FChaves.at(i) == AValue) {
                lIndice = i;
                break;
            }
    setCurrentIndex(lIndice);
}

void TcxLookupComboBox::TLista::DataEvent(TDataEvent pEvent, TField *)
{
    // Opening, closing, layout and record changes all rebuild the whole list.
    if (pEvent == deDataSetChange || pEvent == deLayoutChange || pEvent == deUpdateState
        || pEvent == deRecordChange)
        FCombo->Recarregar();
}

// ---- memo, image, labels ----

TcxMemo::TcxMemo(TComponent *AOwner, QWidget *AParent) : TcxEditBase<QPlainTextEdit>(AOwner, AParent)
{
    resize(185, 89);
}

TcxImage::TcxImage(TComponent *AOwner, QWidget *AParent) : TcxEditBase<QLabel>(AOwner, AParent)
{
    setAlignment(Qt::AlignCenter);
    setScaledContents(false);
    resize(105, 105);
}

TcxCustomLabel::TcxCustomLabel(TComponent *AOwner, QWidget *AParent) : TcxEditBase<QLabel>(AOwner, AParent)
{
    SetColor(clBtnFace);
    SetParentColor(true);
    Style.Color = clBtnFace;
    Style.BorderStyle = ebsNone;
}

void TcxCustomLabel::AplicarAparenciaExtra()
{
    // Labels paint no base; their text colour and alignment are all that show.
    setAlignment(Qt::Alignment(Alignment() == taCenter         ? Qt::AlignHCenter
                               : Alignment() == taRightJustify ? Qt::AlignRight
                                                               : Qt::AlignLeft)
                 | (Layout() == tlCenter ? Qt::AlignVCenter : Layout() == tlBottom ? Qt::AlignBottom : Qt::AlignTop));
    setWordWrap(WordWrap());
}

void TcxCustomLabel::mousePressEvent(QMouseEvent *AEvent)
{
    TcxEditBase<QLabel>::mousePressEvent(AEvent);
    // Runs on the press, not the release, and for whichever mouse button was used.
    DispararEvento(OnClick, this);
}

TcxDBLabel::TcxDBLabel(TComponent *AOwner, QWidget *AParent) : TcxCustomLabel(AOwner, AParent)
{
    // The link calls this when its data changes; without a field the label goes blank.
    FDataLink.OnDataChange = [this] {
        TField *f = FDataLink.Field();
        setText(f ? f->DisplayText() : QString());
    };
}

// ---- page control and group box ----

TcxPageControl::TcxPageControl(TComponent *AOwner, QWidget *AParent) : TControlBase<QTabWidget>(AOwner, AParent)
{
    resize(289, 193);
}

TcxTabSheet *TcxPageControl::ActivePage() const
{
    // Gives null when there is no current page or it is not a TcxTabSheet.
    return dynamic_cast<TcxTabSheet *>(currentWidget());
}

void TcxPageControl::SetActivePage(TcxTabSheet *APage)
{
    setCurrentWidget(APage);
}

void TcxTabSheet::SetCaption(const QString &AValue)
{
    // The caption is kept so it can be set before the page has a control; SetPageControl then
    // passes it to addTab.
    FCaption = AValue;
    if (FPageControl)
        FPageControl->setTabText(FPageControl->indexOf(this), AValue);
}

void TcxTabSheet::SetPageControl(TcxPageControl *AValue)
{
    FPageControl = AValue;
    if (AValue)
        AValue->addTab(this, FCaption);
}
