/*
 * Binds a progress dialog to this object's lifetime: the constructor shows it, each message
 * replaces its text with both counts at zero, and the destructor closes it.
 */
#include "cobranca/forms/TJanelaProgressoWs.h"

#include "enums/TProgressOperacao.h"
#include "if_Progress.h"

TJanelaProgressoWs::TJanelaProgressoWs() : FJanela(std::make_unique<Tf_Progress>(nullptr))
{
    FJanela->SetTitulo(QStringLiteral("Por favor, aguarde..."));
    FJanela->SetProgressBarVisivel(false);
    FJanela->Show();
}

TJanelaProgressoWs::~TJanelaProgressoWs()
{
    FJanela->Close();
}

void TJanelaProgressoWs::Mensagem(const QString &pMensagem)
{
    FJanela->Progress(nullptr, pMensagem, 0, 0, ProgressOp_Atualizar);
}
