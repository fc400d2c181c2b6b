/*
 * Declares the static calls that show exceptions, message boxes, notices and confirmations on
 * touch screens; the deleted constructor keeps the class from being instantiated.
 */
#pragma once
#include <exception>

#include "bPZ_Mensagem.h"
#include "enums/TConfirmacaoMsg.h"

// The dialogs of the touch screens, classic and new.
class TPZ_MensagemTouch {
public:
    TPZ_MensagemTouch() = delete;

    static void ExceptionShow(QObject *Sender, const std::exception &E);
    static void ExceptionShowNew(QObject *Sender, const std::exception &E);
    // 6 or 7 whatever was asked.
    static int MessageBox(const QString &Text, const QString &pCaption);
    static void Aviso(const QString &Text, TComponent *pForm, const QString &pTitulo);
    static void AvisoNew(const QString &Text, TComponent *pForm, const QString &pTitulo);
    // Takes no default answer, unlike the dashboard-2 confirmation with the same text parameter.
    static bool Confirmacao(const QString &Text);
    static bool Confirmacao(TConfirmacaoMsg pConfirmacao, TArgumentos pArgumento);
    static bool ConfirmacaoFmt(const QString &Text, TArgumentos pArgumento);
};
