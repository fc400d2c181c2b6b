#pragma once
#include <QStringList>

#include "TControlBase.h"
#include "TForm.h"

class TForm;

// Keeps a control from running its click handler again while an earlier run
// has not returned: a double tap, or a tap delivered while the handler waits
// inside a dialog, a progress window or a message pump, is dropped without a
// word. A screen may also freeze every guarded control of a form by its name.
// The guard is owned by the control, named "ClickSecurty", and takes over the
// control's click (and, except for plain buttons, double-click) handler.
class TOtr_OnClickSecurity : public TObjectComponent {
    Q_OBJECT
public:
    explicit TOtr_OnClickSecurity(TComponent *AOwner);

    bool Flag = false;
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

    void OnClickSecurity(QObject *Sender);
    void OnDblClickSecurity(QObject *Sender);

    static void AddFormBloqueado(TForm *pForm);
    static void RmvFormBloqueado(TForm *pForm);
    static void INICIALIZAR();
    static const QStringList &FormsBloqueados();

    // The pause after a handler (ms); the clicks it holds back stay queued.
    static constexpr int kPausa = 5;

private:
    void Executar(QObject *Sender, const TNotifyEvent &pHandler);
};
