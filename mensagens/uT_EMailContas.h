#pragma once
#include <QString>

#include "uT_EMail.h"
#include "uT_TipoComumEvento.h"

// The accounts the senders use, over the one reading of EMAIL rows (sealed
// password and tokens) that the password recovery uses too.
class T_EMailContas {
public:
    T_EMailContas() = delete;

    // Account 0 is the installation's default sender account; an ID without a
    // row gives an empty record.
    static TEMailConfig GetConfig(qint32 pEmailID);
    // The installation's default sender account under the display name pEmpresaNome.
    static TEMailConfig GetConfigPadrao(const QString &pEmpresaNome);
    // The account of pEmailID with its format overridden by pFormato; on a
    // thread of its own (no events) or here, with progress.
    static void Enviar(qint32 pEmailID, const TMensagens &pEmails, bool pSegundoPlano, TEmailFormato pFormato);
    // Sends here; with pExibeMsg the progress goes to EmailOnProgress when the
    // send operation set one, else to the progress window.
    static void Enviar(const TEMailConfig &pConfig, const TMensagens &pEmails, bool pExibeMsg);

    // The progress handler the send operation stored last (may be empty).
    static TAbsProgressEvent &EmailOnProgress();
    static void AddTAnexos(TAnexos &pAnexos, const QString &pValor) { pAnexos << pValor; }
    static void AddTDestinatario(TDestinatario &pDestinatario, const QString &pValor) { pDestinatario << pValor; }
};
