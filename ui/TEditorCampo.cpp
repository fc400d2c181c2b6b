/*
 * Turns a TField's type, size, format and limits into rules on a QLineEdit. PrepararEditorDoCampo
 * is the main path: it caps the length first, then either sets a date mask and stops, or gives a
 * number its alignment, validator and decimal key. CasasDecimaisDoCampo supplies the places the
 * validator allows. Selecting on entry and stripping control characters are separate hooks that
 * the caller installs; what they attach belongs to the edit and dies with it.
 */
#include "TEditorCampo.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QRegularExpression>
#include <QValidator>

#include "FormatSettings.h"
#include "TField.h"
#include "TPZ_Interface.h"
#include "TTextoDigitado.h"

namespace {

// The places after the decimal point of a FormatFloat mask's first section.
int CasasDoFormato(const QString &pFormato)
{
    // "#,##0.00;(#,##0.00)" keeps "#,##0.00": the point is at index 5 and two placeholders follow,
    // so the result is 2. "0" gives 0, and a mask without a point or digit placeholder gives -1,
    // no limit.
    const QString lSecao = pFormato.section(QLatin1Char(';'), 0, 0);
    const int lPonto = lSecao.indexOf(QLatin1Char('.'));
    if (lPonto < 0)
        return lSecao.contains(QLatin1Char('0')) || lSecao.contains(QLatin1Char('#')) ? 0 : -1;
    int n = 0;
    for (int i = lPonto + 1; i < lSecao.size() && (lSecao.at(i) == u'0' || lSecao.at(i) == u'#'); ++i)
        ++n;
    return n;
}

bool Texto(const TField *f)
{
    return f->TipoArmazenamento() == TArmazenamento::Texto;
}

bool Data(const TField *f)
{
    switch (f->DataType()) {
    case ftDate: case ftDateTime: case ftTimeStamp: case ftOraTimeStamp:
        return true;
    default:
        return false;
    }
}

// A number as the field takes it while typed: an optional sign where negatives are
// allowed, digits, the decimal comma and no more places than the field keeps.
class TValidadorNumero : public QValidator {
public:
    // With two places, negatives and a decimal comma the pattern is ^-?[0-9]*(,[0-9]{0,2})?$.
    // Thousands separators do not match.
    TValidadorNumero(QObject *pPai, int pCasas, bool pNegativos)
        : QValidator(pPai),
          FPadrao(QStringLiteral("^%1[0-9]*(%2[0-9]%3)?$")
                      .arg(pNegativos ? QStringLiteral("-?") : QString(),
                           QRegularExpression::escape(FormatSettings().DecimalSeparator),
                           pCasas < 0 ? QStringLiteral("*") : QStringLiteral("{0,%1}").arg(pCasas)))
    {
    }
    State validate(QString &pTexto, int &) const override
    {
        // Invalid, not Intermediate, makes the edit refuse the keystroke. Empty text, a lone "-"
        // and "12," are Acceptable, so whoever converts the text must cope with them.
        return FPadrao.match(pTexto.trimmed()).hasMatch() ? Acceptable : Invalid;
    }

private:
    QRegularExpression FPadrao;
};

class TSelecionarAoEntrar : public QObject {
public:
    explicit TSelecionarAoEntrar(QLineEdit *pEdit) : QObject(pEdit) { pEdit->installEventFilter(this); }
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (AEvento->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason r = static_cast<QFocusEvent *>(AEvento)->reason();
        // Coming back from another window or a popup is not a new entry, so the cursor and
        // selection stay as they were.
        if (r == Qt::MouseFocusReason || r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason)
            return false;
        // After the edit's own focus handling and the field's display, which set the text again.
        QPointer<QLineEdit> e = static_cast<QLineEdit *>(AObjeto);
        // Focus may have moved on by the time this runs, hence the second look. Masked edits are
        // left unselected.
        QTimer::singleShot(0, e, [e] {
            if (e && e->hasFocus() && e->inputMask().isEmpty())
                e->selectAll();
        });
        return false;
    }
};

}  // namespace

void SelecionarTudoAoEntrar(QLineEdit *pEdit)
{
    if (pEdit)
        new TSelecionarAoEntrar(pEdit);
}

int CasasDecimaisDoCampo(const TField *pCampo)
{
    if (!pCampo || !pCampo->IsNumeric())
        return -1;
    // Fields not stored as Real take no decimals, whatever their format says.
    if (pCampo->TipoArmazenamento() != TArmazenamento::Real)
        return 0;
    // The first format that is not empty decides, even when its answer is -1; the scale and
    // currency rules below are then not consulted.
    for (const QString &f : {pCampo->EditFormat(), pCampo->DisplayFormat()})
        if (!f.isEmpty())
            return CasasDoFormato(f);
    if (pCampo->DataType() == ftBCD || pCampo->DataType() == ftFMTBcd)
        return pCampo->Scale();
    if (pCampo->Currency() || pCampo->DataType() == ftCurrency)
        return FormatSettings().CurrencyDecimals;
    return -1;
}

void LimitarAoCampo(QLineEdit *pEdit, const TField *pCampo)
{
    // Only ever tightens the limit: size 40 lowers a maximum of 100 to 40 but leaves one of 20
    // alone.
    if (pEdit && pCampo && Texto(pCampo) && !pCampo->IsBlob() && pCampo->Size() > 0
        && pCampo->Size() < pEdit->maxLength())
        pEdit->setMaxLength(pCampo->Size());
}

void LimparControlesAoDigitar(QLineEdit *pEdit)
{
    // textEdited is not emitted by setText, so the correction below does not call this handler
    // again.
    QObject::connect(pEdit, &QLineEdit::textEdited, pEdit, [pEdit](const QString &pTexto) {
        if (!TTextoDigitado::TemControles(pTexto, false))
            return;
        // Read before setText, which moves the cursor to the end; the clamp covers a cleaned text
        // that became shorter.
        const int lCursor = pEdit->cursorPosition();
        const QString lLimpo = TTextoDigitado::Limpo(pTexto, false);
        pEdit->setText(lLimpo);
        pEdit->setCursorPosition(qMin(lCursor, int(lLimpo.size())));
    });
}

void PrepararEditorDoCampo(QLineEdit *pEdit, const TField *pCampo)
{
    if (!pEdit || !pCampo)
        return;
    LimitarAoCampo(pEdit, pCampo);
    if (Data(pCampo)) {
        pEdit->setInputMask(pCampo->DataType() == ftDate ? QStringLiteral("00/00/0000; ")
                                                         : QStringLiteral("00/00/0000 00:00:00; "));
        return;
    }
    if (!pCampo->IsNumeric())
        return;
    pEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // No minimum means negatives are allowed; a minimum of 0 removes the sign, one of -5 keeps it.
    const bool lNegativos = !pCampo->MinValue() || *pCampo->MinValue() < 0;
    const int lCasas = CasasDecimaisDoCampo(pCampo);
    pEdit->setValidator(new TValidadorNumero(pEdit, lCasas, lNegativos));
    // The point of the numeric keypad types the decimal comma.
    if (lCasas != 0)
        TPZ_Interface::SetKeyPress(pEdit, &TPZ_Interface::KeyPressDecimal);
}
