/*
 * Wraps a Tf_Progress window for the length of an e-mail send: construction shows it, Exibir
 * passes on the text and position, and destruction closes it.
 */
#include "mensagens/forms/uT_EmailProgressJanela.h"

#include "enums/TProgressOperacao.h"
#include "if_Progress.h"

T_EmailProgress::T_EmailProgress() : FProgress(std::make_unique<Tf_Progress>(nullptr))
{
    FProgress->SetButtonCancelar(false);
    FProgress->SetProgressBarVisivel(false);
    FProgress->Show();
}

T_EmailProgress::~T_EmailProgress()
{
    FProgress->Close();
}

void T_EmailProgress::Exibir(const QString &pTexto, int pPos, int pMax)
{
    FProgress->Progress(nullptr, pTexto, pPos, pMax, ProgressOp_Atualizar);
}
