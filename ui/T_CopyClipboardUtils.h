#pragma once
#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>

class QEvent;
class QWidget;

// Double-clicking a read-only or disabled field copies its text to the
// clipboard; labels and combo boxes copy always. A password field is never
// copied. The double-click itself goes on as usual.
class T_CopyClipboardUtils : public QObject {
public:
    enum TResultado { Nada, Copiado, Recusado };

    // Where the short notices go; the message framework plugs its toast in here.
    using TMostrarToast = std::function<void(const QString &pTexto)>;
    static void SetToast(TMostrarToast pToast);

    // Hooks every double-click of the application (once).
    static void Instalar();
    static void Remover();

    // One message of the application: Handled always stays false.
    static void AppMessage(QObject *pAlvo, QEvent *pEvento, bool &Handled);

    // The deepest visible control under a screen point, disabled ones included.
    static QWidget *ControleSobPonto(const QPoint &pGlobal);
    // The class table applied to one control.
    static TResultado CopiarTexto(QWidget *pControle);

    static const QString kTextoCopiado;
    static const QString kCopiaRecusada;

protected:
    bool eventFilter(QObject *pAlvo, QEvent *pEvento) override;

private:
    using QObject::QObject;
};
