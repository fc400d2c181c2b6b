/*
 * Implements the smaller Raize-style controls: auto-repeating buttons, a numeric edit with steps,
 * check and radio groups, a check list and a border. Button clicks are passed to the Delphi-style
 * events through DispararEvento. The spin edit stores no number: its text is the value, read by
 * Value and rewritten by SetValue, which the keys and the wheel go through as well. The groups
 * create their items as child widgets in a shared kind of vertical layout and address them by the
 * order of adding.
 */
#include "RzDiversos.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "SysUtils.h"

TRzGlyphStatus::TRzGlyphStatus(TComponent *AOwner, QWidget *AParent) : TControlBase<QLabel>(AOwner, AParent)
{
    SetFrameStyle(fsFlat);
    resize(100, 20);
}

TRzRapidFireButton::TRzRapidFireButton(TComponent *AOwner, QWidget *AParent) : TControlBase<QToolButton>(AOwner, AParent)
{
    // While the button is held, clicked comes again after 400 ms and then every 100 ms, so one
    // long press runs OnClick many times.
    setAutoRepeat(true);
    setAutoRepeatDelay(400);
    setAutoRepeatInterval(100);
    QObject::connect(this, &QToolButton::clicked, this, [this] {
        DispararEvento(OnClick, this);
    });
}

TRzSpinButtons::TRzSpinButtons(TComponent *AOwner, QWidget *AParent)
    : TControlBase<QWidget>(AOwner, AParent), FCima(new QToolButton(this)), FBaixo(new QToolButton(this))
{
    FCima->setArrowType(Qt::UpArrow);
    FBaixo->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {FCima, FBaixo}) {
        b->setAutoRepeat(true);
        b->setAutoRaise(true);
    }
    QObject::connect(FCima, &QToolButton::clicked, this, [this] {
        DispararEvento(OnUpLeftClick, this);
    });
    QObject::connect(FBaixo, &QToolButton::clicked, this, [this] {
        DispararEvento(OnDownRightClick, this);
    });
    resize(17, 25);
}

void TRzSpinButtons::resizeEvent(QResizeEvent *AEvent)
{
    TControlBase<QWidget>::resizeEvent(AEvent);
    // The lower button takes the odd pixel: at a height of 25 the upper one gets 12 and the lower
    // one 13, with no gap between them.
    FCima->setGeometry(0, 0, width(), height() / 2);
    FBaixo->setGeometry(0, height() / 2, width(), height() - height() / 2);
}

void TRzSpinButtons::AplicarAparenciaExtra()
{
    for (QToolButton *b : {FCima, FBaixo}) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, ColorToQColor(Color()));
        b->setPalette(p);
        // An auto-raised button draws no face at rest, so the colour shows through the background
        // fill.
        b->setAutoFillBackground(true);
    }
}

TRzSpinEdit::TRzSpinEdit(TComponent *AOwner, QWidget *AParent) : TRzCustomEdit(AOwner, AParent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    resize(65, 21);
    SetValue(0);
}

double TRzSpinEdit::Value() const
{
    // Empty or unreadable text counts as 0. A number typed by hand is returned as it stands,
    // without the limits.
    return StrToFloatDef(text().trimmed(), 0);
}

void TRzSpinEdit::SetValue(double AValue)
{
    // Min and Max both at 0 mean no limits. With 0 and 10, a value of 12 becomes 10. qBound needs
    // Min to be no greater than Max.
    if (Min != 0 || Max != 0)
        AValue = qBound(Min, AValue, Max);
    setText(FloatToStr(AValue));
}

void TRzSpinEdit::keyPressEvent(QKeyEvent *AEvent)
{
    if (AEvent->key() == Qt::Key_Up || AEvent->key() == Qt::Key_Down) {
        SetValue(Value() + (AEvent->key() == Qt::Key_Up ? Increment : -Increment));
        // The key ends here; the base class does not see the arrows that were used for a step.
        return;
    }
    TRzCustomEdit::keyPressEvent(AEvent);
}

void TRzSpinEdit::wheelEvent(QWheelEvent *AEvent)
{
    SetValue(Value() + (AEvent->angleDelta().y() > 0 ? Increment : -Increment));
    // Keeps the wheel from also scrolling a parent of the edit.
    AEvent->accept();
}

namespace {

QVBoxLayout *Disposicao(QWidget *w)
{
    // The layout is made when the first item is added and reused after that; constructing it with
    // w installs it in w.
    if (auto *l = qobject_cast<QVBoxLayout *>(w->layout()))
        return l;
    auto *l = new QVBoxLayout(w);
    l->setContentsMargins(8, 4, 8, 4);
    l->setSpacing(2);
    return l;
}

}  // namespace

void TRzCheckGroup::AddItem(const QString &ACaption)
{
    auto *c = new QCheckBox(ACaption, this);
    Disposicao(this)->addWidget(c);
    FItens << c;
}

bool TRzCheckGroup::ItemChecked(int AIndex) const
{
    // The index must be that of an added item; at() does not handle others.
    return FItens.at(AIndex)->isChecked();
}

void TRzCheckGroup::SetItemChecked(int AIndex, bool AValue)
{
    FItens.at(AIndex)->setChecked(AValue);
}

void TRzRadioGroup::AddItem(const QString &ACaption)
{
    // Radio buttons with the same parent exclude each other in Qt, so the group needs no
    // QButtonGroup.
    auto *r = new QRadioButton(ACaption, this);
    Disposicao(this)->addWidget(r);
    FItens << r;
}

int TRzRadioGroup::ItemIndex() const
{
    for (int i = 0; i < FItens.size(); ++i)
        if (FItens.at(i)->isChecked())
            return i;
    return -1;
}

void TRzRadioGroup::SetItemIndex(int AValue)
{
    for (int i = 0; i < FItens.size(); ++i)
        FItens.at(i)->setChecked(i == AValue);
}

TRzCheckList::TRzCheckList(TComponent *AOwner, QWidget *AParent) : TControlBase<QListWidget>(AOwner, AParent)
{
    SetColor(clWindow);
}

void TRzCheckList::AddItem(const QString &ACaption, bool AChecked)
{
    // Passing the list to the constructor appends the item and makes the list its owner.
    auto *i = new QListWidgetItem(ACaption, this);
    i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
    // Needed for unchecked items too: Qt draws no check box until a check state has been set.
    i->setCheckState(AChecked ? Qt::Checked : Qt::Unchecked);
}

bool TRzCheckList::ItemChecked(int AIndex) const
{
    // item() gives null for a row that does not exist, so the caller must pass a valid one.
    return item(AIndex)->checkState() == Qt::Checked;
}

void TRzCheckList::SetItemChecked(int AIndex, bool AValue)
{
    item(AIndex)->setCheckState(AValue ? Qt::Checked : Qt::Unchecked);
}

TRzBorder::TRzBorder(TComponent *AOwner, QWidget *AParent) : TControlBase<QFrame>(AOwner, AParent)
{
    SetBorderOuter(fsFlat);
    resize(185, 41);
}
