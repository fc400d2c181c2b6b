#pragma once
#include <QPointer>

#include "TForm.h"

// Every form made by CreateForm keeps its link icons beside their controls after
// a resize, once the form's own resize handling ran.
class TFormResizeHook : public TObjectComponent {
    Q_OBJECT
public:
    explicit TFormResizeHook(TForm *AForm);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    QPointer<TForm> FForm;
};

class TResizeHook {
public:
    TResizeHook() = delete;
    // At most one hook per form, however often it is created or shown.
    static void Inject(TForm *AForm);
};
