/*
 * Sends messages to the touch dialogs, in two families: the classic forms and the FMX ones of the
 * new touch system. MessageBox picks the family itself, while exceptions have one method for each.
 * The confirmations build their text, go through MessageBox and compare its answer with IDYES.
 */
#include "bPZ_MensagemTouch.h"

#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "Tf_ExceptionDashboard2FMX.h"
#include "Tf_ExceptionFormTouch.h"
#include "Tf_MessageBoxFMX.h"
#include "Tf_MessageBoxTouch.h"
#include "bPZ_MensagemDashboard2.h"
#include "uT_TipoComumException.h"
#include "enums/TConfirmacaoMsg.h"
#include "enums/TSysTheme.h"

void TPZ_MensagemTouch::ExceptionShow(QObject *Sender, const std::exception &E)
{
    Tf_ExceptionFormTouch::GetInstance()->SetException(E);
    if (!dynamic_cast<const TExceptionValidacao *>(&E))
        TPZ_Interface::ExceptionSave(Sender, E);
}

void TPZ_MensagemTouch::ExceptionShowNew(QObject *Sender, const std::exception &E)
{
    Tf_ExceptionDashboard2FMX::GetInstance()->SetException(E);
    if (!dynamic_cast<const TExceptionValidacao *>(&E))
        TPZ_Interface::ExceptionSave(Sender, E);
}

int TPZ_MensagemTouch::MessageBox(const QString &Text, const QString &pCaption)
{
    // While DadosGerais is null the system counts as classic touch.
    if (DadosGerais && DadosGerais->SistemaTouchNew())
        return Tf_MessageBoxFMX::GetInstance()->SetMessageBox(Text, pCaption);
    return Tf_MessageBoxTouch::GetInstance()->SetMessageBox(Text, pCaption);
}

void TPZ_MensagemTouch::Aviso(const QString &Text, TComponent *pForm, const QString &pTitulo)
{
    // The classic form needs both a theme other than dashboard 2 and a system that is not the new
    // touch one; with DadosGerais null, the theme alone decides.
    if (CoresSistemaAtual().Tipo != TSysTheme_Dashboard2 && !(DadosGerais && DadosGerais->SistemaTouchNew()))
        Tf_ExceptionFormTouch::GetInstance()->SetAviso(Text, pTitulo);
    else
        TPZ_MensagemDashboard2::Aviso(Text, pForm, QStringLiteral("Aviso"));
}

void TPZ_MensagemTouch::AvisoNew(const QString &Text, TComponent *, const QString &pTitulo)
{
    Tf_ExceptionDashboard2FMX::GetInstance()->SetAviso(Text, pTitulo);
}

bool TPZ_MensagemTouch::Confirmacao(const QString &Text)
{
    // An answer other than IDYES counts as no.
    return MessageBox(Text, QStringLiteral("Confirmação")) == IDYES;
}

bool TPZ_MensagemTouch::Confirmacao(TConfirmacaoMsg pConfirmacao, TArgumentos pArgumento)
{
    return Confirmacao(Format(TPZ_Mensagem::Template(pConfirmacao), pArgumento));
}

bool TPZ_MensagemTouch::ConfirmacaoFmt(const QString &Text, TArgumentos pArgumento)
{
    return Confirmacao(Format(Text, pArgumento));
}
