#pragma once
#include <QList>
#include <QPointer>
#include <functional>

#include "TForm.h"

class TScrollBox;
class QWheelEvent;

// The mouse wheel scrolls the scroll box under the pointer, wherever the focus
// is (the form's own wheel handler still runs). Named "FScrollMouse".
class TOtr_ScrollBar : public TObjectComponent {
    Q_OBJECT
public:
    explicit TOtr_ScrollBar(TForm *AOwner);
    ~TOtr_ScrollBar() override;
    // The form's own handler, kept when the component was made.
    std::function<void(QObject *Sender, QWheelEvent *Event)> FEvent;
    const QList<QPointer<TScrollBox>> &Scrools() const { return FScrools; }
    // True when a box scrolled.
    bool OnMouseWheel(QObject *Sender, Qt::KeyboardModifiers Shift, int WheelDelta, const QPoint &MousePos);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    QPointer<TForm> FForm;
    QList<QPointer<TScrollBox>> FScrools;
};

// The memo links' search: the stored observations of the memo's kind.
class TSearchHandler {
public:
    TSearchHandler() = delete;
    static void OnSearchIconClick(QObject *Sender, TComponent *pComponent);
    static void Instalar();
    static void Desinstalar();
};
