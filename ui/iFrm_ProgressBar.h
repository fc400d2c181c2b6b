#pragma once
#include "StdCtrls.h"
#include "uT_TipoComumEvento.h"
#include "enums/TProgressOperacao.h"

class QProgressBar;

// A bar with a caption that a screen embeds and plugs into an operation's
// progress event; hidden until the operation shows it.
class TFrm_ProgressBar : public TFrame {
    Q_OBJECT
public:
    explicit TFrm_ProgressBar(TComponent *AOwner, QWidget *AParent = nullptr);

    void SetTitulo(const QString &pTitulo);
    void Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao);

    QProgressBar *ProgressBar = nullptr;
    TLabel *Lbl_Status = nullptr;
    TAbsStartProgressEvent OnProgressStartEvent;
};
