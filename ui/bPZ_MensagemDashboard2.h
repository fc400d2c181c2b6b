#pragma once
#include <exception>

#include "bPZ_Mensagem.h"
#include "enums/TConfirmacaoMsg.h"

// The dialogs of the dashboard-2 theme.
class TPZ_MensagemDashboard2 {
public:
    TPZ_MensagemDashboard2() = delete;

    // Shows E, then logs it unless it is a validation message.
    static void ExceptionShow(QObject *Sender, const std::exception &E);
    static int MessageBox(const QString &Text, const QString &pCaption);
    static void Aviso(const QString &Text, TComponent *pForm, const QString &pTitulo);
    static bool Confirmacao(const QString &Text, bool pDefaultYes);
    static bool Confirmacao(TConfirmacaoMsg pConfirmacao, TArgumentos pArgumento, bool pDefaultYes);
    static bool ConfirmacaoFmt(const QString &Text, TArgumentos pArgumento);
    // Single close button: the answer is always IDOK.
    static int MessageError(const QString &Text, bool pDefaultYes = false);
    // 4 (Repetir), 5 (Ignorar), 2 (Cancelar) or 0.
    static int TriConfirmacao(const QString &Text, bool pDefaultYes);
};
