/*
 * Ties controls to dataset fields in both directions. When the link reports a data change, the
 * control shows the field's value; when the operator changes the control, its Qt signal leads to
 * GravarEscolha, which writes through the link. Qt's change signals fire for changes made by code
 * too, so the check box, combo, list, spinner and date picker raise FMostrando while showing, and
 * their handlers return early when it is set. The radio group listens to clicked instead and needs
 * no such flag. The numeric and date-time edits are bound by VincularEditAoCampo.
 */
#include "RzDBCtrls.h"

#include "TTextoDigitado.h"

#include <QAbstractButton>

#include "TEditorCampo.h"
#include "TField.h"

namespace {

// A change of the operator: the row goes into edit and the value is written at once.
template <class F>
void GravarEscolha(TFieldDataLink &pLink, F pEscrever)
{
    // This runs inside Qt signal handlers, and an exception must not travel through Qt's signal
    // code. A failed write therefore ends here: the link is reset first, then the error is
    // reported.
    try {
        if (pLink.Edit()) {
            // The writer has to be in place before UpdateRecord, which asks for the data through
            // this event.
            pLink.OnUpdateData = pEscrever;
            pLink.Modified();
            pLink.UpdateRecord();
        } else {
            pLink.Reset();
        }
    } catch (const std::exception &E) {
        pLink.Reset();
        Application().HandleException(E);
    }
}

}  // namespace

template <class TBase>
TDBCheckBoxBase<TBase>::TDBCheckBoxBase(TComponent *AOwner, QWidget *AParent) : TBase(AOwner, AParent)
{
    FDataLink.OnDataChange = [this] {
        TField *f = Field();
        FMostrando = true;
        bool lMarcado = false;
        // A missing or null field shows as unchecked. In a field that is not Boolean the case is
        // ignored: with ValueChecked "S", both "S" and "s" check the box.
        if (f && !f->IsNull())
            lMarcado = f->DataType() == ftBoolean ? f->AsBoolean()
                                                  : f->AsString().compare(FValueChecked, Qt::CaseInsensitive) == 0;
        this->setChecked(lMarcado);
        FMostrando = false;
    };
    QObject::connect(this, &QAbstractButton::toggled, this, [this](bool pMarcado) {
        if (FMostrando)
            return;
        // The new state is captured by value, but the field is looked up again when the write
        // happens, hence the null test inside.
        GravarEscolha(FDataLink, [this, pMarcado] {
            TField *f = Field();
            if (!f)
                return;
            if (f->DataType() == ftBoolean)
                f->SetAsBoolean(pMarcado);
            else
                f->SetAsString(pMarcado ? FValueChecked : FValueUnchecked);
        });
    });
}

// The template's constructor is defined in this source file, so each base class in use needs its
// instantiation here; a further base without one fails at link time.
template class TDBCheckBoxBase<TCheckBox>;
template class TDBCheckBoxBase<TRzCheckBox>;

TRzDBNumericEdit::TRzDBNumericEdit(TComponent *AOwner, QWidget *AParent) : TRzCustomEdit(AOwner, AParent)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    VincularEditAoCampo(this, FDataLink);
    SelecionarTudoAoEntrar(this);
}

TRzDBDateTimeEdit::TRzDBDateTimeEdit(TComponent *AOwner, QWidget *AParent) : TRzCustomEdit(AOwner, AParent)
{
    VincularEditAoCampo(this, FDataLink);
}

TDBComboBox::TDBComboBox(TComponent *AOwner, QWidget *AParent) : TComboBox(AOwner, AParent)
{
    FDataLink.OnDataChange = [this] {
        TField *f = Field();
        // Stays up until the index is set as well, because both the text and the index can emit
        // currentTextChanged.
        FMostrando = true;
        const QString lTexto = f ? f->Text() : QString();
        if (isEditable())
            setEditText(lTexto);
        setCurrentIndex(findText(lTexto));
        FMostrando = false;
    };
    // In an editable combo this signal follows the typing, so a write is tried at each change of
    // the text and not on leaving the control.
    QObject::connect(this, &QComboBox::currentTextChanged, this, [this](const QString &pTexto) {
        if (FMostrando)
            return;
        GravarEscolha(FDataLink, [this, pTexto] {
            if (TField *f = Field())
                f->SetText(TTextoDigitado::Limpo(pTexto, false));
        });
    });
}

TRzDBRadioGroup::TRzDBRadioGroup(TComponent *AOwner, QWidget *AParent) : TRzRadioGroup(AOwner, AParent)
{
    FDataLink.OnDataChange = [this] { Mostrar(); };
}

void TRzDBRadioGroup::Mostrar()
{
    TField *f = Field();
    const QString lTexto = f ? f->Text() : QString();
    int lIndice = -1;
    const QList<QAbstractButton *> lBotoes = findChildren<QAbstractButton *>();
    // Items added since the last showing answer the operator's click too.
    for (int i = 0; i < lBotoes.size(); ++i)
        if (!lBotoes.at(i)->property("zelnarDBRadio").toBool()) {
            lBotoes.at(i)->setProperty("zelnarDBRadio", true);
            QObject::connect(lBotoes.at(i), &QAbstractButton::clicked, this, [this, i] { ItemEscolhido(i); });
        }
    // Buttons beyond the end of Values fall back on their captions. With Values "A", "B" and a
    // third button "Other", the text "B" gives index 1 and "Other" gives 2. The first match wins.
    for (int i = 0; i < lBotoes.size(); ++i) {
        const QString lValor = i < Values.size() ? Values.at(i) : lBotoes.at(i)->text();
        if (f && lValor == lTexto) {
            lIndice = i;
            break;
        }
    }
    // Silences the group's own signals, not those of its buttons. The buttons cause no write
    // either, since clicked, unlike toggled, is not emitted by setChecked.
    const QSignalBlocker lBloqueio(this);
    SetItemIndex(lIndice);
}

void TRzDBRadioGroup::ItemEscolhido(int AIndex)
{
    const QList<QAbstractButton *> lBotoes = findChildren<QAbstractButton *>();
    // The index was fixed when the button was connected, so it is checked against the buttons that
    // exist now.
    if (AIndex < 0 || AIndex >= lBotoes.size())
        return;
    // Must follow the same rule as Mostrar, or the value written would not select this button when
    // shown again.
    const QString lValor = AIndex < Values.size() ? Values.at(AIndex) : lBotoes.at(AIndex)->text();
    GravarEscolha(FDataLink, [this, lValor] {
        if (TField *f = Field())
            f->SetText(lValor);
    });
}

TRzDBListBox::TRzDBListBox(TComponent *AOwner, QWidget *AParent) : TControlBase<QListWidget>(AOwner, AParent)
{
    FDataLink.OnDataChange = [this] {
        TField *f = Field();
        FMostrando = true;
        // The whole text must match; when several items are equal, the first is selected.
        const QList<QListWidgetItem *> lItens = f ? findItems(f->Text(), Qt::MatchExactly) : QList<QListWidgetItem *>();
        setCurrentItem(lItens.isEmpty() ? nullptr : lItens.first());
        if (lItens.isEmpty())
            setCurrentRow(-1);
        FMostrando = false;
    };
    QObject::connect(this, &QListWidget::currentTextChanged, this, [this](const QString &pTexto) {
        if (FMostrando)
            return;
        GravarEscolha(FDataLink, [this, pTexto] {
            if (TField *f = Field())
                f->SetText(pTexto);
        });
    });
}

TRzDBSpinner::TRzDBSpinner(TComponent *AOwner, QWidget *AParent) : TControlBase<QSpinBox>(AOwner, AParent)
{
    // QSpinBox clamps to this range: a field holding 150 shows as 100, and FMostrando keeps the
    // clamped number from being written back.
    setRange(0, 100);
    FDataLink.OnDataChange = [this] {
        TField *f = Field();
        FMostrando = true;
        setValue(f ? f->AsInteger() : minimum());
        FMostrando = false;
    };
    // With QSpinBox's default keyboard tracking the signal comes while digits are typed: entering
    // 25 in an empty box reports 2 and then 25.
    QObject::connect(this, &QSpinBox::valueChanged, this, [this](int pValor) {
        if (FMostrando)
            return;
        GravarEscolha(FDataLink, [this, pValor] {
            if (TField *f = Field())
                f->SetAsInteger(pValor);
        });
    });
}

TRzDBDateTimePicker::TRzDBDateTimePicker(TComponent *AOwner, QWidget *AParent)
    : TControlBase<QDateTimeEdit>(AOwner, AParent)
{
    setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    setCalendarPopup(true);
    FDataLink.OnDataChange = [this] {
        TField *f = Field();
        FMostrando = true;
        // A null or missing field shows today at midnight, since Qt turns an invalid time beside a
        // valid date into 00:00. This is display alone; the guard keeps it out of the field.
        if (f && !f->IsNull())
            setDateTime(DateTimeToQDateTime(f->AsDateTime()));
        else
            setDateTime(QDateTime(QDate::currentDate(), QTime()));
        FMostrando = false;
    };
    QObject::connect(this, &QDateTimeEdit::dateTimeChanged, this, [this](const QDateTime &pValor) {
        if (FMostrando)
            return;
        GravarEscolha(FDataLink, [this, pValor] {
            if (TField *f = Field())
                f->SetAsDateTime(QDateTimeToDateTime(pValor));
        });
    });
}
