// The shared keyboard of the screens (Enter, Esc, function keys), the key-press
// filters of edits, the exit validators of date and time edits, and the focus
// routines.
#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

#include "ComCtrls.h"
#include "DBGrids.h"
#include "DateUtils.h"
#include "FormatSettings.h"
#include "TBaseSistema.h"
#include "TDataSource.h"
#include <cmath>
#include "TMultiSelect.h"
#include <QPushButton>

#include "TPZ_Interface.h"
#include "uTOtr_ControleEmpresa.h"
#include "uT_MudaCor.h"
#include "uT_TipoComum.h"
#include "uT_TipoComumException.h"

namespace {

// The next control of the form after pAtual in tab order that can take the focus.
void FocarProximoDe(QWidget *pForm, QWidget *pAtual)
{
    if (!pForm)
        return;
    QWidget *lAtual = pAtual;
    QWidget *w = lAtual ? lAtual : pForm;
    // The walk ends when it comes back to the starting control. With no starting control that test
    // cannot succeed, so the step limit is what ends it.
    for (int lVoltas = 0; lVoltas < 10000; ++lVoltas) {
        w = w->nextInFocusChain();
        if (!w || w == lAtual)
            return;
        // A widget with a focus proxy is passed over, because Qt would hand its focus to another
        // widget. Visibility is measured relative to the form, so it does not depend on the form
        // itself being on screen.
        if (w != pForm && pForm->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled()
            && w->isVisibleTo(pForm) && !w->focusProxy()) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Prefers the form's own focus widget, which Qt remembers even while the window is inactive, and
// falls back to the application's.
void FocarProximo(QWidget *pForm)
{
    if (pForm)
        FocarProximoDe(pForm, pForm->focusWidget() ? pForm->focusWidget() : QApplication::focusWidget());
}

// Reads the button's own hidden and disabled flags, not the effective state, so a button inside a
// hidden or disabled parent still counts. A null button does not.
bool Atribuido(QObject *pBotao)
{
    auto *w = qobject_cast<QWidget *>(pBotao);
    return w && !w->isHidden() && !w->testAttribute(Qt::WA_ForceDisabled);
}

// A TButton goes through its own Click; other Qt buttons use click, which does nothing on a
// disabled button. Null or another kind of object is ignored.
void Clicar(QObject *pBotao)
{
    if (auto *b = dynamic_cast<TButton *>(pBotao))
        b->Click();
    else if (auto *a = qobject_cast<QAbstractButton *>(pBotao))
        a->click();
}

// Any other kind of control reads as an empty string, which callers cannot tell from an empty
// edit.
QString TextoDe(QObject *Sender)
{
    if (auto *l = qobject_cast<QLineEdit *>(Sender))
        return l->text();
    if (auto *p = qobject_cast<QPlainTextEdit *>(Sender))
        return p->toPlainText();
    return QString();
}

void SetTextoDe(QObject *Sender, const QString &pTexto)
{
    if (auto *l = qobject_cast<QLineEdit *>(Sender))
        l->setText(pTexto);
    else if (auto *p = qobject_cast<QPlainTextEdit *>(Sender))
        p->setPlainText(pTexto);
}

bool EhEditTexto(QObject *Sender)
{
    return qobject_cast<QLineEdit *>(Sender) || qobject_cast<QPlainTextEdit *>(Sender);
}

// A masked date edit left empty ("  /  /    " in the mask; Qt gives "//").
bool DataVazia(const QString &pTexto)
{
    // Both spellings of a blank mask are tested: trimming "  /  /    " leaves "/  /", and removing
    // the blanks leaves "//". Text with no slashes at all is not counted as blank and goes on to
    // be parsed.
    const QString t = pTexto.trimmed();
    return t == QLatin1String("/  /") || QString(pTexto).remove(QLatin1Char(' ')) == QLatin1String("//");
}

bool HoraVazia(const QString &pTexto)
{
    return QString(pTexto).remove(QLatin1Char(' ')) == QLatin1String(":");
}

bool PodeFocar(QWidget *w)
{
    return w && w->isEnabled() && w->isVisible() && w->focusPolicy() != Qt::NoFocus;
}

// Never returns normally, so the validators need no else after calling it. The focus goes back to
// the control before the throw; a control that cannot take the focus also keeps its text.
void FalharValidacao(QObject *Sender, bool pLimpar, const QString &pMensagem)
{
    auto *w = qobject_cast<QWidget *>(Sender);
    if (w && PodeFocar(w)) {
        if (pLimpar)
            SetTextoDe(Sender, QString());
        w->setFocus(Qt::OtherFocusReason);
    }
    throw TExceptionValidacao(pMensagem);
}

// A blank date is accepted. Otherwise the text must parse and its year lie from 1900 to 2100, both
// included: 1899 and 2101 fail. Valid text is written back in the form DateToStr gives.
void ValidarData(QObject *Sender, bool pLimpar)
{
    const QString lTexto = TextoDe(Sender);
    if (DataVazia(lTexto))
        return;
    TDateTime d = 0;
    const bool lOk = TryStrToDate(lTexto.trimmed(), d);
    const int lAno = lOk ? DateTimeToQDate(d).year() : 0;
    if (!lOk || lAno < 1900 || lAno > 2100)
        FalharValidacao(Sender, pLimpar, QStringLiteral("Data invalida!"));
    SetTextoDe(Sender, DateToStr(d));
}

// Runs a key-press filter ahead of the edit. The filter changes the character by reference: a null
// character drops the key, a different one replaces it, and an unchanged one goes on to the edit.
class TFiltroTecla : public QObject {
public:
    TFiltroTecla(QObject *pPai, std::function<void(QObject *, QChar &)> pFiltro)
        : QObject(pPai), FFiltro(std::move(pFiltro))
    {
    }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        const QString t = k->text();
        // Navigation and function keys never reach a key-press handler; Tab moves
        // the focus before any (a digits-only edit would otherwise hold the focus).
        // Shortcuts (Ctrl+A selects all, Ctrl+C, Ctrl+V, Ctrl+Z) and the control
        // characters other than Backspace (Enter, Esc) are the edit's and the form's.
        if (t.size() != 1 || k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab
            || (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            || (t.at(0).category() == QChar::Other_Control && t.at(0) != QChar(8)))
            return false;
        QChar c = t.at(0);
        try {
            FFiltro(o, c);
        } catch (const std::exception &E) {
            // Qt does not support exceptions passing through its event handling, so the error is
            // shown here and the key is dropped.
            Application().HandleException(E);
            return true;
        }
        if (c.isNull())
            return true;
        if (c != t.at(0)) {
            // The replacement is sent to the same edit and passes through this filter again, so a
            // filter must leave its own output unchanged. KeyPressDecimal does: the separator it
            // produces maps to itself, and the second pass lets it through.
            QKeyEvent lTrocada(QEvent::KeyPress, k->key(), k->modifiers(), QString(c));
            QCoreApplication::sendEvent(o, &lTrocada);
            return true;
        }
        return false;
    }

private:
    std::function<void(QObject *, QChar &)> FFiltro;
};

bool Permitido(QChar Key, const QString &pExtras)
{
    // Backspace is accepted whatever the extras, so the text can be corrected. Only the digits 0
    // to 9 pass, not other Unicode digits.
    return Key == QChar(8) || (Key >= QLatin1Char('0') && Key <= QLatin1Char('9')) || pExtras.contains(Key);
}

}  // namespace

// Turns a configured virtual key code into a Qt key. Codes 112 to 135 map onto F1 to F24 in step,
// so 116 gives F5. An unmapped code gives 0, which is why the shortcut tests also require Key to
// be nonzero.
int TPZ_Interface::TeclaQt(quint16 pVirtualKey)
{
    if (pVirtualKey >= 112 && pVirtualKey <= 135)
        return Qt::Key_F1 + (pVirtualKey - 112);
    switch (pVirtualKey) {
    case 27: return Qt::Key_Escape;
    case 13: return Qt::Key_Return;
    case 46: return Qt::Key_Delete;
    default: return 0;
    }
}

// The search starts at the parent, so a form passed in is never its own result; a form with no
// form above it gives nullptr.
TForm *TPZ_Interface::RetornaFormParent(QWidget *pFilho)
{
    for (QWidget *w = pFilho ? pFilho->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *f = qobject_cast<TForm *>(w))
            return f;
    return nullptr;
}

// The common key handling, run first by the overloads with buttons. Setting Key to 0 marks the key
// as used, and those overloads then skip their shortcuts.
void TPZ_Interface::KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn)
{
    if (Key == Qt::Key_Tab && (Shift & Qt::ControlModifier)) {
        Key = 0;
        return;
    }
    auto *lForm = qobject_cast<TForm *>(Sender);
    if (!lForm)
        return;
    // With no exit key configured (0), Esc closes the form. Alt+F4 is turned into the same key so
    // that it takes the same closing path below.
    const int lFechar = TeclaQt(TeclasAtalho.Sair ? TeclasAtalho.Sair : 27);
    if (Key == Qt::Key_F4 && (Shift & Qt::AltModifier))
        Key = lFechar;

    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        QWidget *lAtivo = lForm->focusWidget();
        // Enter on a focused button presses it instead of moving on.
        if (auto *lBotao = qobject_cast<QPushButton *>(lAtivo); lBotao && lBotao->isEnabled() && lBotao->isVisible()) {
            // Cleared before the click, so the shortcut loop of the calling overload finds no key
            // left to act on.
            Key = 0;
            lBotao->click();
            return;
        }
        auto *lComp = dynamic_cast<TComponent *>(lAtivo);
        const bool lMemo = qobject_cast<QPlainTextEdit *>(lAtivo) || qobject_cast<QTextEdit *>(lAtivo);
        auto *lGrade = dynamic_cast<TDBGrid *>(lAtivo);
        bool lDoMultiSelect = false;
        // The walk begins at the focused widget itself and goes up, so an inner part of a
        // TMultiSelect also counts.
        for (QWidget *w = lAtivo; w && !lDoMultiSelect; w = w->parentWidget())
            lDoMultiSelect = dynamic_cast<TMultiSelect *>(w) != nullptr;
        (void)lComp;
        // A grid's cell editor takes its Enter: the value goes into the cell.
        bool lEditorDaGrade = false;
        // This walk begins at the parent, so a focused grid is not mistaken for its own cell
        // editor.
        for (QWidget *w = lAtivo ? lAtivo->parentWidget() : nullptr; w && !lEditorDaGrade; w = w->parentWidget())
            lEditorDaGrade = dynamic_cast<TCustomGrid *>(w) != nullptr;
        // Deliberately empty branch: Key stays as it is and the focus does not move.
        if (lEditorDaGrade) {
        } else if (!lAtivo || (!lMemo && !dynamic_cast<TCustomGrid *>(lAtivo) && !lDoMultiSelect)) {
            if (pInactiveReturn)
                Key = 0;
            // A form hosted inside another moves the focus along the outer form's tab order, so
            // Enter can leave the hosted part.
            TForm *lHospede = RetornaFormParent(lForm);
            FocarProximo(lHospede ? lHospede : lForm);
        } else if (lGrade && lGrade->DataSource() && lGrade->DataSource()->DataSet()
                   && lGrade->DataSource()->DataSet()->Active()) {
            TDataSet *d = lGrade->DataSource()->DataSet();
            // Enter in a grid goes down one record, and on the last one leaves the grid. At record
            // 3 of 5 it moves to 4; at 5 of 5, or with no records, it moves to the next control.
            if (d->IsEmpty() || d->RecNo() >= d->RecordCount()) {
                Key = 0;
                FocarProximo(lForm);
            } else {
                d->Next();
                Key = 0;
            }
        }
    }

    // Nothing is reset unless CloseQuery agrees, so a refused close leaves the pages and entities
    // as they were.
    if (Key == lFechar && lForm->CloseQuery()) {
        try {
            const QList<TComponent *> &lComps = lForm->ComponentList();
            for (int i = lComps.size() - 1; i >= 0; --i)
                if (auto *p = dynamic_cast<TRzPageControl *>(lComps.at(i)); p && p->count() > 0)
                    p->setCurrentIndex(0);
            if (lForm->Name() != QLatin1String("fCfg_Parametro")) {
                // A copy, unlike the reference above, so components added or removed during
                // LoadFromDB do not shift the list being walked.
                const QList<TComponent *> lEntidades = lForm->ComponentList();
                for (int i = lEntidades.size() - 1; i >= 0; --i) {
                    auto *e = dynamic_cast<TBaseSistema *>(lEntidades.at(i));
                    if (!e)
                        continue;
                    e->LoadFromDB({Variant(0)});
                    // Reaches only the entities directly owned by this one; the walk goes no
                    // deeper.
                    for (auto *c : e->ComponentList())
                        if (auto *d = dynamic_cast<TBaseSistema *>(c))
                            d->LoadFromDB({Variant(0)});
                }
            }
            const QString lNome = lForm->Name().toUpper();
            if (!lNome.contains(QLatin1String("FMOV_VENDAFINALIZA")) && !lNome.contains(QLatin1String("FCAD_NOVOSUPORTE"))
                && lForm->OnKeyDown) {
                // The form's handler is called again with F4 in a local variable, so the caller's
                // Key is untouched. Alt is not passed, so the Alt+F4 conversion above does not
                // apply to this call.
                int lF4 = Qt::Key_F4;
                lForm->OnKeyDown(lForm, lF4, Qt::NoModifier);
            }
            lForm->Close();
        } catch (const std::exception &E) {
            // Only the failure with this message is swallowed, compared in lower case; any other
            // exception goes on to the caller.
            if (!QString::fromUtf8(E.what()).toLower().contains(QLatin1String("cannot hide an mdi child form")))
                throw;
        }
    }
}

// Adds the button shortcuts to the common handling. pBtn_Excluir has no shortcut here; it is only
// handed to the permission step.
void TPZ_Interface::KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                            QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar)
{
    // Passing true makes an Enter that moves the focus clear Key, so it cannot also fire a
    // shortcut configured as Enter.
    KeyDown(Sender, Key, Shift, true);
    // The component looked up by name keeps the permission step from being repeated at every key
    // press once it is there.
    if (auto *c = dynamic_cast<TComponent *>(Sender); c && EtapasSetup().AnexarPermissaoPadrao
                                                       && !c->FindComponent(QStringLiteral("PermissaoPadrao")))
        EtapasSetup().AnexarPermissaoPadrao(Sender, pBtn_Novo, pBtn_Editar, pBtn_Excluir);
    const std::pair<quint16, QObject *> lBotoes[] = {{TeclasAtalho.Novo, pBtn_Novo},
                                                    {TeclasAtalho.Editar, pBtn_Editar},
                                                    {TeclasAtalho.Gravar, pBtn_Gravar},
                                                    {TeclasAtalho.Cancelar, pBtn_Cancelar}};
    for (const auto &[lTecla, lBotao] : lBotoes)
        if (Key != 0 && Key == TeclaQt(lTecla) && Atribuido(lBotao)) {
            Clicar(lBotao);
            Key = 0;
        }
}

void TPZ_Interface::KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                            QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar,
                            QObject *pBtn_LimparPesquisa)
{
    KeyDown(Sender, Key, Shift, pBtn_Novo, pBtn_Editar, pBtn_Excluir, pBtn_Gravar, pBtn_Cancelar);
    // Tested last, so the search is cleared only if neither the common handling nor another button
    // has used the key.
    if (Key != 0 && Key == TeclaQt(TeclasAtalho.LimparPesquisa) && Atribuido(pBtn_LimparPesquisa)) {
        Clicar(pBtn_LimparPesquisa);
        Key = 0;
    }
}

void TPZ_Interface::KeyPressNumeric(QObject *, QChar &Key)
{
    if (!Permitido(Key, QString()))
        Key = QChar();
}

void TPZ_Interface::KeyPressNumericAndLetters(QObject *, QChar &Key)
{
    // Only the unaccented letters A to Z in either case pass; a letter such as ç is dropped.
    const bool lLetra = (Key >= QLatin1Char('A') && Key <= QLatin1Char('Z')) || (Key >= QLatin1Char('a') && Key <= QLatin1Char('z'));
    if (!lLetra && !Permitido(Key, QString()))
        Key = QChar();
}

void TPZ_Interface::KeyPressNumericWithDots(QObject *, QChar &Key)
{
    // Each key is judged alone, so the number and place of the dots are not checked.
    if (!Permitido(Key, QStringLiteral(".")))
        Key = QChar();
}

void TPZ_Interface::KeyPressNumericWithPlus(QObject *, QChar &Key)
{
    if (!Permitido(Key, QStringLiteral("+")))
        Key = QChar();
}

void TPZ_Interface::KeyPressFloat(QObject *Sender, QChar &Key)
{
    // A comma passes only while the text has none: after "12,5" a second comma is dropped. The
    // test reads the whole text, so a comma inside a selection about to be overwritten still
    // counts.
    const bool lVirgula = Key == QLatin1Char(',') && !TextoDe(Sender).contains(QLatin1Char(','));
    if (!lVirgula && !Permitido(Key, QString()))
        Key = QChar();
}

void TPZ_Interface::KeyPressDecimal(QObject *, QChar &Key)
{
    // This one refuses nothing; both characters become the configured separator and every other
    // key passes unchanged.
    if (Key == QLatin1Char(',') || Key == QLatin1Char('.'))
        Key = FormatSettings().DecimalSeparator;
}

void TPZ_Interface::SetKeyPress(QWidget *pEdit, const std::function<void(QObject *, QChar &)> &pFiltro)
{
    // The edit is the filter's parent and destroys it. Each call adds another filter, and Qt runs
    // the latest one first.
    if (pEdit && pFiltro)
        pEdit->installEventFilter(new TFiltroTecla(pEdit, pFiltro));
}

void TPZ_Interface::FocarProximoControle(QWidget *pControle)
{
    // Without a form above the control, the walk is limited to its top-level window.
    if (pControle)
        FocarProximoDe(RetornaFormParent(pControle) ? RetornaFormParent(pControle) : pControle->window(), pControle);
}

void TPZ_Interface::ExitDateValid(QObject *Sender)
{
    ValidarData(Sender, false);
}

// Runs the same check as ExitDateValid but empties the edit on failure, and still throws. A masked
// edit emptied this way reads as blank, so the next exit is accepted.
void TPZ_Interface::ExitDateValidSemBloquear(QObject *Sender)
{
    ValidarData(Sender, true);
}

void TPZ_Interface::ExitTimeValid(QObject *Sender)
{
    const QString lTexto = TextoDe(Sender);
    if (HoraVazia(lTexto))
        return;
    TDateTime t = 0;
    if (!TryStrToTime(lTexto.trimmed(), t))
        FalharValidacao(Sender, false, QStringLiteral("Hora invalida!"));
    // Writing the time back as hours and minutes drops any seconds that were typed.
    SetTextoDe(Sender, FormatDateTime(QStringLiteral("hh:nn"), t));
}

void TPZ_Interface::ExitDateTimeValid(QObject *Sender)
{
    const QString lTexto = TextoDe(Sender);
    // Only text made of blanks is accepted without parsing.
    if (lTexto.trimmed().isEmpty())
        return;
    TDateTime t = 0;
    if (!TryStrToDateTime(lTexto.trimmed(), t))
        FalharValidacao(Sender, false, QStringLiteral("Data/Hora invalida!"));
    SetTextoDe(Sender, DateTimeToStr(t));
}

void TPZ_Interface::ExitValidarPeriodo(QObject *pEditDataIni, QObject *Sender)
{
    // A wrong start control is a programming error, so it raises the internal error type and not a
    // validation message.
    if (!EhEditTexto(pEditDataIni))
        throw TExceptionErroInterno(QStringLiteral("pEditDataIni precisa ser um TCustomEdit do periodo inicial!"));
    // The end date is checked before the start date, and either check may throw. Both run before
    // the comparison so that it reads texts already normalised.
    ExitDateValidSemBloquear(Sender);
    ExitDateValidSemBloquear(pEditDataIni);
    const QString lFim = TextoDe(Sender);
    // A period with no end date is accepted as open, once the start date has passed its own check.
    if (lFim.isEmpty() || DataVazia(lFim))
        return;
    // An empty start date does not parse: the operator sees the date message on it.
    TDateTime lDataIni = 0, lDataFim = 0;
    if (!TryStrToDateTime(TextoDe(pEditDataIni).trimmed(), lDataIni))
        FalharValidacao(pEditDataIni, false, QStringLiteral("Data invalida!"));
    lDataFim = StrToDateTime(lFim.trimmed());
    // Compares whole days, since the fraction of a TDateTime is the time of day: 45000.75 against
    // 45000.25 is the same day and passes.
    if (qint64(std::floor(double(lDataIni))) > qint64(std::floor(double(lDataFim)))) {
        auto *w = qobject_cast<QWidget *>(Sender);
        if (w && PodeFocar(w)) {
            SetTextoDe(Sender, QString());
            w->setFocus(Qt::OtherFocusReason);
        }
        throw TExceptionValidacao(QStringLiteral("Data de início deve ser menor ou igual a data final!"));
    }
}

void TPZ_Interface::SetFocus(QWidget *pWinControl)
{
    if (!pWinControl || pWinControl->hasFocus())
        return;
    // Pending events may still show or enable the control, so they are processed once before it is
    // tested again. If it still cannot take the focus, the call ends silently.
    if (!PodeFocar(pWinControl))
        QCoreApplication::processEvents();
    if (!PodeFocar(pWinControl))
        return;
    // Set again once pending work (the showing of the form) is done.
    QPointer<QWidget> lGuarda(pWinControl);
    // The control is the timer's context, so the call is dropped if it is destroyed first. Its
    // state is tested again because it may have been hidden or disabled meanwhile.
    QTimer::singleShot(0, pWinControl, [lGuarda] {
        if (lGuarda && PodeFocar(lGuarda))
            lGuarda->setFocus(Qt::OtherFocusReason);
    });
    pWinControl->setFocus(Qt::OtherFocusReason);
}

void TPZ_Interface::SetFocusAlternativo(QWidget *pWinControl)
{
    if (!PodeFocar(pWinControl))
        QCoreApplication::processEvents();
    // Unlike SetFocus, a control that cannot take the focus is reported to the caller, and a null
    // one ends here too.
    if (!PodeFocar(pWinControl))
        throw EInvalidOperation(QStringLiteral("Cannot focus a disabled or invisible window"));
    pWinControl->setFocus(Qt::OtherFocusReason);
}

void TPZ_Interface::SetFocusIfThen(bool pCondition, QWidget *pControlTrue, QWidget *pControlFalse)
{
    SetFocus(pCondition ? pControlTrue : pControlFalse);
}

void TPZ_Interface::SetFocusOnFirstTabOrder(QWidget *pPainelFiltro)
{
    if (!pPainelFiltro)
        return;
    // Tab order is the focus chain of the panel's direct children.
    QWidget *lEscolhido = nullptr;
    for (QWidget *w = pPainelFiltro->nextInFocusChain(); w && w != pPainelFiltro; w = w->nextInFocusChain()) {
        // The focus chain also runs through nested controls and the rest of the window, so
        // anything not directly on the panel is passed over.
        if (w->parentWidget() != pPainelFiltro)
            continue;
        auto *c = dynamic_cast<TComponent *>(w);
        const bool lClasse = dynamic_cast<TCustomLineEdit *>(c) || dynamic_cast<TComboBox *>(c)
                             || dynamic_cast<TCheckBox *>(c) || dynamic_cast<TCustomMemo *>(c);
        if (lClasse && (w->focusPolicy() & Qt::TabFocus) && PodeFocar(w)) {
            lEscolhido = w;
            break;
        }
        // A second way out, for when the next widget is the one the walk began with.
        if (w->nextInFocusChain() == pPainelFiltro->nextInFocusChain())
            break;
    }
    if (lEscolhido)
        SetFocus(lEscolhido);
}

void TPZ_Interface::SetForcarFocus(QWidget *pWinControl)
{
    TForm *lForm = nullptr;
    // Follows the owners of the components, not the parent widgets, so the control must be a
    // TComponent owned, directly or through others, by a form.
    for (TComponent *c = dynamic_cast<TComponent *>(pWinControl); c && !lForm; c = c->Owner())
        lForm = dynamic_cast<TForm *>(c);
    if (!lForm)
        throw Exception(QStringLiteral("Erro Interno: Não foi possivel encontrar o Form Principal"));
    // Posted to the form's hook, so it runs once the caller is back in the loop.
    TFocusForcado::setFocusForcado(lForm);
    auto *lHook = dynamic_cast<TOtr_FocusForcado *>(lForm->FindComponent(QStringLiteral("FocusForcado1")));
    QPointer<QWidget> lAlvo(pWinControl);
    QPointer<TOtr_FocusForcado> lGuarda(lHook);
    // Both the control and the hook may be destroyed before the loop runs this, so both are
    // tested.
    QTimer::singleShot(0, lHook, [lAlvo, lGuarda] {
        if (lAlvo && lGuarda)
            lGuarda->Focar(lAlvo);
    });
}

void TPZ_Interface::AnexarTecladoECor(TForm *pForm)
{
    if (!pForm)
        return;
    // A form that already has the colour component keeps it, so a repeated call adds no second
    // one.
    if (!pForm->FindComponent(QStringLiteral("TMudarCor"))) {
        TSetupContext *lContexto = LocalizarContexto(pForm);
        // When the form's context lists its components, each is registered and FinalizarRegistro
        // follows the last one; without such a list the other constructor mode is used.
        if (lContexto && !lContexto->ComponentesPercorridos().isEmpty()) {
            auto *lCor = new TMudaCor(pForm, false);
            for (TComponent *c : lContexto->ComponentesPercorridos())
                lCor->RegistrarControle(c);
            lCor->FinalizarRegistro();
        } else {
            new TMudaCor(pForm, true);
        }
    }
    // A form that set its own key handler keeps it, and gets none of the shared keyboard from
    // here.
    if (!pForm->OnKeyDown) {
        QPointer<TForm> lForm(pForm);
        pForm->OnKeyDown = [lForm](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
            // Buttons are looked up by name at each key press, so one created after this call is
            // still found. A missing button gives nullptr, which Atribuido refuses.
            const auto Botao = [&lForm](const char *pNome) -> QObject * {
                return lForm ? lForm->findChild<QObject *>(QLatin1String(pNome)) : nullptr;
            };
            KeyDown(Sender, Key, Shift, Botao("Btn_Novo"), Botao("Btn_Editar"), Botao("Btn_Excluir"), Botao("Btn_Gravar"),
                    Botao("Btn_Cancelar"), Botao("Btn_LimparPesquisa"));
        };
    }
}

void TPZ_Interface::InstalarTecladoECores()
{
    // Installs once per process; a second run would chain the step again and call
    // AnexarTecladoECor twice for each form.
    static bool lInstalado = false;
    if (lInstalado)
        return;
    lInstalado = true;
    auto &lEtapas = EtapasCreateForm();
    // The step already registered is kept and runs first, so a key handler it gives the form takes
    // precedence over the shared one.
    auto lAnterior = lEtapas.AnexarComponentes;
    lEtapas.AnexarComponentes = [lAnterior](TForm *pForm) {
        if (lAnterior)
            lAnterior(pForm);
        AnexarTecladoECor(pForm);
    };
    TBasePesquisaPaginadaToast::Instalar();
}
