/*
 * Binds edits, memos, labels and combo boxes to dataset fields through a TFieldDataLink.
 * OnDataChange loads the field into the control, OnUpdateData stores the control's text or code in
 * the field, and the operator's changes first ask the link for edit mode and then mark it
 * modified. Edits and memos write back on leaving, the combo at each change. Exceptions are caught
 * inside the handlers and passed to the application, since they must not escape into Qt's event
 * loop.
 */
#include "DBCtrls.h"

#include <QMouseEvent>

#include "TEditorCampo.h"
#include "TField.h"
#include "TTextoDigitado.h"

namespace {

// A mark of its own is needed because each data change recomputes the edit's read-only state,
// which would undo a plain setReadOnly.
const char *const kSomenteLeitura = "zelnarSomenteLeitura";

// As the VCL's data-aware controls do: a value the field refuses keeps the operator in its
// control, text selected, whatever the message names ("Campo Inteiro com valor inválido!"
// names none). The focus had already gone on to the next control.
void VoltarAoControle(QWidget *pControle)
{
    if (!pControle->isVisible() || !pControle->isEnabled())
        return;
    pControle->setFocus(Qt::OtherFocusReason);
    if (auto *e = qobject_cast<QLineEdit *>(pControle))
        e->selectAll();
}

// A line edit bound to its link: shows the field's edit text, turns typing into
// an edit of the row, writes back on exit.
void LigarEdit(QLineEdit *e, TFieldDataLink &l)
{
    // The handlers hold the link by reference, so it must live as long as they can be called.
    // Signals are blocked during loading so that nobody listening to the edit takes it for a
    // change.
    l.OnDataChange = [e, &l] {
        TField *f = l.Field();
        const QSignalBlocker b(e);
        LimitarAoCampo(e, f);
        e->setText(f ? f->Text() : QString());
        // Typing is barred by any one of these: the permanent mark, no field, a field that cannot
        // be modified, or a source without AutoEdit whose row is not yet being edited.
        e->setReadOnly(e->property(kSomenteLeitura).toBool() || !f || !f->CanModify() ||
                       (l.DataSource() && !l.DataSource()->AutoEdit() && !l.Editing()));
    };
    l.OnUpdateData = [e, &l] {
        if (TField *f = l.Field())
            f->SetText(TTextoDigitado::Limpo(e->text(), false));
    };
    // textEdited reports only the operator's typing, never setText. If the row cannot enter edit
    // mode the link is reset instead of marked modified.
    QObject::connect(e, &QLineEdit::textEdited, e, [e, &l] {
        try {
            if (l.Edit())
                l.Modified();
            else
                l.Reset();
        } catch (const std::exception &E) {
            l.Reset();
            Application().HandleException(E);
        }
        (void)e;
    });
    // Emitted on Enter as well as on losing focus, so either one writes the value back.
    QObject::connect(e, &QLineEdit::editingFinished, e, [e, &l] {
        try {
            l.UpdateRecord();
        } catch (const std::exception &E) {
            VoltarAoControle(e);
            Application().HandleException(E);
        }
    });
}

// Sets no OnUpdateData, as a label only shows the field. It uses the display text, where the edits
// use the edit text.
void LigarRotulo(QLabel *r, TFieldDataLink &l)
{
    l.OnDataChange = [r, &l] {
        TField *f = l.Field();
        r->setText(f ? f->DisplayText() : QString());
    };
}

}  // namespace

TDBEdit::TDBEdit(TComponent *AOwner, QWidget *AParent) : TCustomLineEdit(AOwner, AParent)
{
    LigarEdit(this, FDataLink);
}

TRzDBEdit::TRzDBEdit(TComponent *AOwner, QWidget *AParent) : TRzCustomEdit(AOwner, AParent)
{
    LigarEdit(this, FDataLink);
}

TRzDBButtonEdit::TRzDBButtonEdit(TComponent *AOwner, QWidget *AParent) : TRzDBEdit(AOwner, AParent)
{
    FBotao.Criar(this, [this] {
        DispararEvento(OnButtonClick, this);
    });
}

void TRzDBButtonEdit::AplicarAparenciaExtra()
{
    // The base goes first, so the button is painted with the text colour the palette has
    // afterwards.
    TRzDBEdit::AplicarAparenciaExtra();
    FBotao.Pintar(palette().color(QPalette::Text));
}

TDBMemo::TDBMemo(TComponent *AOwner, QWidget *AParent) : TCustomMemo(AOwner, AParent)
{
    FDataLink.OnDataChange = [this] {
        TField *f = Field();
        // Unlike textEdited, textChanged also fires for setPlainText; the flag keeps loading a row
        // from putting it into edit mode.
        FMostrando = true;
        setPlainText(f ? f->Text() : QString());
        FMostrando = false;
        setReadOnly(!f || !f->CanModify());
    };
    FDataLink.OnUpdateData = [this] {
        if (TField *f = Field())
            f->SetText(TTextoDigitado::Limpo(toPlainText(), true));
    };
    QObject::connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (FMostrando)
            return;
        // Cuts the text before the link is marked modified, so the field never gets more than
        // fits.
        LimitarAoTamanho();
        try {
            if (FDataLink.Edit())
                FDataLink.Modified();
            else
                FDataLink.Reset();
        } catch (const std::exception &E) {
            FDataLink.Reset();
            Application().HandleException(E);
        }
    });
}

// A memo over a text column takes no more than the column holds: what goes past
// it (typed or pasted) is not kept, instead of a save that fails or cuts.
void TDBMemo::LimitarAoTamanho()
{
    const TField *f = Field();
    // Blobs, columns that are not text and those without a positive size have no limit to apply.
    if (!f || f->IsBlob() || f->TipoArmazenamento() != TArmazenamento::Texto || f->Size() <= 0)
        return;
    const QString t = toPlainText();
    if (t.size() <= f->Size())
        return;
    const QSignalBlocker b(this);
    QTextCursor c = textCursor();
    // setPlainText sends the cursor to the start, so its place is saved, held within the new
    // length. In a column of 5, typing X after the b of "abcde" gives "abXcd", with the cursor
    // still at 3.
    const int lPosicao = qMin(c.position(), f->Size());
    setPlainText(t.left(f->Size()));
    c = textCursor();
    c.setPosition(lPosicao);
    setTextCursor(c);
}

void TDBMemo::focusOutEvent(QFocusEvent *AEvent)
{
    bool lRecusado = false;
    try {
        FDataLink.UpdateRecord();
    } catch (const std::exception &E) {
        lRecusado = true;
        Application().HandleException(E);
    }
    // Qt's own focus handling has to finish before the focus is taken back, so a refusal is only
    // remembered until then.
    TCustomMemo::focusOutEvent(AEvent);
    if (lRecusado)
        VoltarAoControle(this);
}

TDBText::TDBText(TComponent *AOwner, QWidget *AParent) : TLabel(AOwner, AParent)
{
    LigarRotulo(this, FDataLink);
}

TRzDBLabel::TRzDBLabel(TComponent *AOwner, QWidget *AParent) : TRzLabel(AOwner, AParent)
{
    LigarRotulo(this, FDataLink);
}

TRzDBComboBox::TRzDBComboBox(TComponent *AOwner, QWidget *AParent) : TRzComboBox(AOwner, AParent)
{
    FDataLink.OnDataChange = [this] {
        TField *f = Field();
        FMostrando = true;
        if (FCodificado) {
            // A null field, or a code the list lacks, leaves no item chosen.
            setCurrentIndex(f && !f->IsNull() ? findData(f->AsString()) : -1);
            FMostrando = false;
            return;
        }
        const QString lTexto = f ? f->Text() : QString();
        const int i = findText(lTexto);
        // An editable box shows a value its list lacks: choosing no item would clear the text.
        setCurrentIndex(i);
        if (isEditable() && i < 0)
            setEditText(lTexto);
        FMostrando = false;
    };
    FDataLink.OnUpdateData = [this] {
        TField *f = Field();
        if (!f)
            return;
        // Without codes the visible text is stored. With codes the item's code is stored, and no
        // choice makes the field null.
        if (!FCodificado)
            f->SetText(TTextoDigitado::Limpo(currentText(), false));
        else if (currentIndex() < 0)
            f->Clear();
        else
            f->SetAsString(currentData().toString());
    };
    // Writes at once instead of waiting for the exit; in an editable box that means at each
    // keystroke. Changes made while FMostrando is set come from loading and are ignored.
    QObject::connect(this, &QComboBox::currentTextChanged, this, [this] {
        if (FMostrando)
            return;
        try {
            if (FDataLink.Edit()) {
                FDataLink.Modified();
                FDataLink.UpdateRecord();
            } else {
                FDataLink.Reset();
            }
        } catch (const std::exception &E) {
            FDataLink.Reset();
            Application().HandleException(E);
        }
    });
}

void TRzDBComboBox::SetCodigos(const QList<QPair<QString, QString>> &AItens)
{
    // Filling the list is no choice of the operator's: the field must not hear of it.
    FMostrando = true;
    clear();
    // An item without text shows its code. If a code is repeated, findData settles on the first.
    for (const auto &[lCodigo, lTexto] : AItens)
        addItem(lTexto.isEmpty() ? lCodigo : lTexto, lCodigo);
    // From here on the field's value is matched by code and no longer by text, so it is set before
    // the link is reset.
    FCodificado = true;
    FMostrando = false;
    FDataLink.Reset();
}

void TDBCtrlGrid::mousePressEvent(QMouseEvent *AEvent)
{
    TControlBase<QFrame>::mousePressEvent(AEvent);
    if (AEvent->button() == Qt::LeftButton)
        DispararEvento(OnClick, this);
}

void TDBCtrlGrid::mouseDoubleClickEvent(QMouseEvent *AEvent)
{
    TControlBase<QFrame>::mouseDoubleClickEvent(AEvent);
    // Qt delivers the first press of a double click as an ordinary press, so OnClick has already
    // run once by now.
    if (AEvent->button() == Qt::LeftButton)
        DispararEvento(OnDblClick, this);
}

// The caller keeps ownership of the link and must keep it alive as long as the edit. Any handlers
// already on the link are replaced, and binding the same edit twice would connect its signals
// twice.
void VincularEditAoCampo(QLineEdit *pEdit, TFieldDataLink &pLink)
{
    LigarEdit(pEdit, pLink);
}

void ManterSomenteLeitura(QLineEdit *pEdit)
{
    // The mark makes later data changes keep the edit read-only, and setReadOnly applies it now,
    // so this works before or after binding.
    pEdit->setProperty(kSomenteLeitura, true);
    pEdit->setReadOnly(true);
    QPalette p = pEdit->palette();
    p.setColor(QPalette::Base, ColorToQColor(clBtnFace));
    pEdit->setPalette(p);
}
