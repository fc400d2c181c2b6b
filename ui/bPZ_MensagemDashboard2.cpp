/*
 * Hands each kind of message to the dialog that GetInstance gives. Errors and notices share
 * Tf_ExceptionDashboard2, questions have dialogs of their own, and the plain message box borrows
 * the touch one. Standard and formatted questions first build their text, then end in the
 * Confirmacao that takes plain text.
 */
#include "bPZ_MensagemDashboard2.h"

#include "TPZ_Interface.h"
#include "Tf_ConfirmacaoDashboard2.h"
#include "Tf_ExceptionDashboard2.h"
#include "Tf_MessageBoxTouch.h"
#include "Tf_TriConfirmacaoDashboard2.h"
#include "uT_TipoComumException.h"
#include "enums/TConfirmacaoMsg.h"

void TPZ_MensagemDashboard2::ExceptionShow(QObject *Sender, const std::exception &E)
{
    Tf_ExceptionDashboard2::GetInstance()->SetException(E);
    // The test looks at the real type of E, so classes derived from TExceptionValidacao stay out
    // of the log as well.
    if (!dynamic_cast<const TExceptionValidacao *>(&E))
        TPZ_Interface::ExceptionSave(Sender, E);
}

int TPZ_MensagemDashboard2::MessageBox(const QString &Text, const QString &pCaption)
{
    return Tf_MessageBoxTouch::GetInstance()->SetMessageBox(Text, pCaption);
}

void TPZ_MensagemDashboard2::Aviso(const QString &Text, TComponent *, const QString &pTitulo)
{
    Tf_ExceptionDashboard2::GetInstance()->SetAviso(Text, pTitulo);
}

bool TPZ_MensagemDashboard2::Confirmacao(const QString &Text, bool pDefaultYes)
{
    return Tf_ConfirmacaoDashboard2::GetInstance()->Confirmacao(Text, QStringLiteral("Confirmação"), pDefaultYes);
}

bool TPZ_MensagemDashboard2::Confirmacao(TConfirmacaoMsg pConfirmacao, TArgumentos pArgumento, bool pDefaultYes)
{
    return Confirmacao(Format(TPZ_Mensagem::Template(pConfirmacao), pArgumento), pDefaultYes);
}

bool TPZ_MensagemDashboard2::ConfirmacaoFmt(const QString &Text, TArgumentos pArgumento)
{
    // Yes goes in as the default answer, since this signature leaves the caller no choice.
    return Confirmacao(Format(Text, pArgumento), true);
}

int TPZ_MensagemDashboard2::MessageError(const QString &Text, bool)
{
    Tf_ExceptionDashboard2::GetInstance()->SetError(Text, QStringLiteral("Erro Interno"));
    return IDOK;
}

int TPZ_MensagemDashboard2::TriConfirmacao(const QString &Text, bool pDefaultYes)
{
    return Tf_TriConfirmacaoDashboard2::GetInstance()->Confirmacao(Text, QStringLiteral("Confirmação"), pDefaultYes);
}
