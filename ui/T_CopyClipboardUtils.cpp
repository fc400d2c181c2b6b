/*
 * Lets the operator copy a field's text by double-clicking it, anywhere in the application.
 * Instalar hangs one filter object on qApp; events then pass through eventFilter to AppMessage,
 * which picks out left double-clicks on a window and hands the widget under the pointer to
 * CopiarTexto. There the Qt class name chooses the rule, and the outcome is a clipboard copy, a
 * refusal for hidden text, or nothing. The toast callback and the filter pointer are kept in
 * function-level statics; with no callback set, copying works the same but shows no notice.
 */
#include "T_CopyClipboardUtils.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWidget>
#include <initializer_list>

#include "TControl.h"

const QString T_CopyClipboardUtils::kTextoCopiado = QStringLiteral("Texto copiado para área de transferência!");
const QString T_CopyClipboardUtils::kCopiaRecusada =
    QStringLiteral("Não é permitido copiar informações sigilosas!");

namespace {

T_CopyClipboardUtils::TMostrarToast &Toast()
{
    static T_CopyClipboardUtils::TMostrarToast lToast;
    return lToast;
}

// The QPointer turns null by itself when the filter dies, through Remover or with its parent qApp,
// so Instalar can test it and hook a new filter later.
QPointer<T_CopyClipboardUtils> &Filtro()
{
    static QPointer<T_CopyClipboardUtils> lFiltro;
    return lFiltro;
}

void MostrarToast(const QString &pTexto)
{
    if (Toast())
        Toast()(pTexto);
}

// inherits compares names along the Qt meta-object chain, so a class derived from a listed one
// matches too.
bool DaClasse(const QWidget *pControle, std::initializer_list<const char *> pClasses)
{
    for (const char *lClasse : pClasses)
        if (pControle->inherits(lClasse))
            return true;
    return false;
}

bool SomenteLeitura(const QWidget *pControle)
{
    if (!pControle->isEnabled())
        return true;
    if (auto *e = qobject_cast<const QLineEdit *>(pControle))
        return e->isReadOnly();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(pControle))
        return m->isReadOnly();
    return false;
}

// Any echo mode but Normal counts as hidden, so NoEcho and PasswordEchoOnEdit are refused like
// Password. A widget that is no QLineEdit never counts.
bool Senha(const QWidget *pControle)
{
    auto *e = qobject_cast<const QLineEdit *>(pControle);
    return e && e->echoMode() != QLineEdit::Normal;
}

// With pMascarado a line edit gives its text as displayed, input mask included; every other case
// goes to TextoDe.
QString Texto(const QWidget *pControle, bool pMascarado)
{
    auto *e = qobject_cast<const QLineEdit *>(pControle);
    return e && pMascarado ? e->displayText() : TextoDe(pControle);
}

}  // namespace

void T_CopyClipboardUtils::SetToast(TMostrarToast pToast)
{
    Toast() = std::move(pToast);
}

void T_CopyClipboardUtils::Instalar()
{
    if (Filtro() || !qApp)
        return;
    Filtro() = new T_CopyClipboardUtils(qApp);
    qApp->installEventFilter(Filtro());
}

void T_CopyClipboardUtils::Remover()
{
    // Destroying a QObject also takes it off qApp's filter list, and deleting null does nothing,
    // so a call without Instalar is harmless.
    delete Filtro().data();
}

bool T_CopyClipboardUtils::eventFilter(QObject *pAlvo, QEvent *pEvento)
{
    bool lHandled = false;
    AppMessage(pAlvo, pEvento, lHandled);
    return lHandled;
}

void T_CopyClipboardUtils::AppMessage(QObject *pAlvo, QEvent *pEvento, bool &Handled)
{
    Handled = false;
    // The window gets the message first, also over a disabled control, and
    // only once: the widgets it is then passed on to are left alone.
    if (pEvento->type() != QEvent::MouseButtonDblClick || !pAlvo->isWindowType())
        return;
    const auto *lMouse = static_cast<const QMouseEvent *>(pEvento);
    if (lMouse->button() != Qt::LeftButton)
        return;
    try {
        if (QWidget *lControle = ControleSobPonto(lMouse->globalPosition().toPoint()))
            CopiarTexto(lControle);
    } catch (...) {
        // Copying is a convenience: it never interrupts the double-click.
    }
}

QWidget *T_CopyClipboardUtils::ControleSobPonto(const QPoint &pGlobal)
{
    return QApplication::widgetAt(pGlobal);
}

T_CopyClipboardUtils::TResultado T_CopyClipboardUtils::CopiarTexto(QWidget *pControle)
{
    if (!pControle)
        return Nada;
    bool lCopiar = false;
    bool lMascarado = false;
    bool lProtegeSenha = false;
    if (DaClasse(pControle, {"TMemo", "TDBMemo", "TEdit"})) {
        lCopiar = SomenteLeitura(pControle);
        lProtegeSenha = true;  // a plain edit may hide a password too
    } else if (DaClasse(pControle, {"TDBEdit"})) {
        lCopiar = SomenteLeitura(pControle);
        lMascarado = true;
        lProtegeSenha = true;
    } else if (DaClasse(pControle, {"TRzEdit", "TRzDBEdit"})) {
        lCopiar = SomenteLeitura(pControle);
        lProtegeSenha = true;
    } else if (DaClasse(pControle, {"TRzLabel"})) {
        lCopiar = true;
    } else if (DaClasse(pControle, {"TRzMemo", "TRzDBMemo"})) {
        lCopiar = SomenteLeitura(pControle);
    } else if (DaClasse(pControle, {"TComboBox", "TDBComboBox", "TRzComboBox", "TRzDBComboBox"})) {
        lCopiar = true;
    }
    if (!lCopiar)
        return Nada;
    if (lProtegeSenha && Senha(pControle)) {
        MostrarToast(kCopiaRecusada);
        return Recusado;
    }
    QClipboard *lClipboard = QGuiApplication::clipboard();
    lClipboard->setText(Texto(pControle, lMascarado));
    // The clipboard is read back first: an empty field brings no notice, yet the result is still
    // Copiado.
    if (!lClipboard->text().isEmpty())
        MostrarToast(kTextoCopiado);
    return Copiado;
}
