/*
 * Forwards every progress call to one of two windows through a common interface. Show, Hide and
 * Close also process pending events, so that the change reaches the screen while the caller still
 * holds the GUI thread.
 */
#include "if_Progress.h"

#include <QCoreApplication>

#include "TDadosGerais.h"
#include "if_ProgressFMX.h"
#include "if_ProgressVCL.h"
#include "enums/TProgressOperacao.h"

double IJanelaProgresso::Percentual(int pPos, int pMax)
{
    // Computed in double, so 3 of 8 gives 37.5 and the product cannot overflow an int. A position
    // past the end, such as 12 of 8, is cut from 150 to 100.
    const double p = pMax >= 1 ? double(pPos) * 100.0 / double(pMax) : 0.0;
    return qBound(0.0, p, 100.0);
}

Tf_Progress::Tf_Progress(TComponent *AOwner) : TObjectComponent(AOwner)
{
    // Without DadosGerais the desktop window is used.
    FUsaFMX = DadosGerais && DadosGerais->SistemaTouchNew();
    if (FUsaFMX)
        FProgress.reset(TComponent::Create<Tf_ProgressFMX>(nullptr));
    else
        FProgress.reset(TComponent::Create<Tf_ProgressVCL>(nullptr));
    // OnCancel is read when the cancel happens, so it can be assigned after construction.
    FProgress->OnCancel = [this](QObject *) {
        DispararEvento(OnCancel, this);
    };
}

Tf_Progress::~Tf_Progress() = default;

void Tf_Progress::Show()
{
    FProgress->Mostrar();
    QCoreApplication::processEvents();
}

void Tf_Progress::Hide()
{
    FProgress->Esconder();
    QCoreApplication::processEvents();
}

void Tf_Progress::Close()
{
    FProgress->Fechar();
    QCoreApplication::processEvents();
}

void Tf_Progress::Progress(QObject *pSender, const QString &pMensagem, int pPos, int pMax,
                           TProgressOperacao pOperacao)
{
    FProgress->Progress(pSender, pMensagem, pPos, pMax, pOperacao);
}

TAbsProgressEvent Tf_Progress::EventoProgresso()
{
    // The event holds a bare pointer to this object and must not be called after it is freed.
    return [this](QObject *s, const QString &m, int p, int x, TProgressOperacao o) { Progress(s, m, p, x, o); };
}
