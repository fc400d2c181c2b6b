/*
 * Shows the state of a running operation as a status label above a percentage-style bar. Each call
 * to Progress first applies the current theme colours, then announces a show or hide through
 * OnProgressStartEvent, then carries out the operation and finally lets Qt process pending events.
 */
#include "iFrm_ProgressBar.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QVBoxLayout>

#include "TPZ_Interface.h"
#include "enums/TProgressOperacao.h"
#include "enums/TSysTheme.h"

TFrm_ProgressBar::TFrm_ProgressBar(TComponent *AOwner, QWidget *AParent) : TFrame(AOwner, AParent)
{
    setObjectName(QStringLiteral("Frm_ProgressBar"));
    setFixedHeight(40);
    auto *lLayout = new QVBoxLayout(this);
    lLayout->setContentsMargins(0, 0, 0, 0);
    lLayout->setSpacing(0);
    Lbl_Status = new TLabel(this, this);
    Lbl_Status->SetName(QStringLiteral("Lbl_Status"));
    Lbl_Status->Font().SetHeight(-15);
    Lbl_Status->Font().SetBold(true);
    Lbl_Status->Font().SetColor(clWhite);
    Lbl_Status->SetColor(0xFF0000);
    Lbl_Status->SetLayout(tlCenter);
    Lbl_Status->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lLayout->addWidget(Lbl_Status, 1);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setRange(0, 100);
    ProgressBar->setTextVisible(false);
    lLayout->addWidget(ProgressBar);
    setVisible(false);
}

void TFrm_ProgressBar::SetTitulo(const QString &pTitulo)
{
    Lbl_Status->SetCaption(pTitulo);
}

void TFrm_ProgressBar::Progress(QObject *, const QString &pMensagem, int pPos, int pMax, TProgressOperacao pOperacao)
{
    // Colours are read again on each call, so a theme changed after construction is picked up at
    // the next progress step.
    const TCoresSistema &c = CoresSistemaAtual();
    if (c.Tipo == TSysTheme_Dashboard2) {
        Lbl_Status->SetColor(c.CorReadOnly);
        Lbl_Status->Font().SetColor(c.CorFontLabelDestaque);
        ProgressBar->setStyleSheet(
            QStringLiteral("QProgressBar::chunk { background: %1; }").arg(ColorToQColor(c.CorTitulo).name()));
    } else {
        Lbl_Status->SetColor(c.CorNotificacao);
        Lbl_Status->Font().SetColor(c.CorFontTitulo);
    }
    Lbl_Status->SetParentColor(false);
    Lbl_Status->Atualizar();
    // Fires before the frame is shown or hidden, so a listener still sees the earlier visibility.
    // Plain updates do not fire it.
    if (pOperacao != ProgressOp_Atualizar && OnProgressStartEvent)
        OnProgressStartEvent(nullptr, pOperacao);
    switch (pOperacao) {
    case ProgressOp_Atualizar:
        // The maximum goes first because QProgressBar ignores a value outside its range. Position
        // 120 of 80 is held at 80, and a negative maximum becomes 0, a 0 to 0 range that Qt draws
        // as a busy indicator.
        ProgressBar->setMaximum(qMax(pMax, 0));
        ProgressBar->setValue(qBound(0, pPos, qMax(pMax, 0)));
        Lbl_Status->SetCaption(pMensagem);
        break;
    case ProgressOp_Show:
        // An empty message keeps the caption already there, for instance one given through
        // SetTitulo; an update, by contrast, writes even an empty one.
        if (!pMensagem.isEmpty())
            Lbl_Status->SetCaption(pMensagem);
        setVisible(true);
        break;
    case ProgressOp_Hide:
        setVisible(false);
        break;
    }
    // Lets the bar repaint while the operation occupies the thread. Other pending events are
    // delivered too, so their handlers can run before this call returns.
    QCoreApplication::processEvents();
}
