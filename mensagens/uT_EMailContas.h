#pragma once
#include <QString>
#include <initializer_list>

#include "uT_EMail.h"

class QObject;
class TDOZuMailEMail;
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
    // An installation default account is set (GetConfigPadrao would find one).
    static bool ContaPadraoConfigurada();
    // The account of pEmailID with its format overridden by pFormato; on a
    // thread of its own (no events) or here, with progress.
    static void Enviar(qint32 pEmailID, const TMensagens &pEmails, bool pSegundoPlano, TEmailFormato pFormato);
    // The time-clock messages: the account of pEmailID, or with 0 the installation's
    // time-clock sender account (over TLS); its format pFormato, its display name pNomeConfig.
    static void EnviarPonto(qint32 pEmailID, const TMensagens &pEmails, bool pSegundoPlano, TEmailFormato pFormato,
                            const QString &pNomeConfig);
    // The installation's time-clock sender account (EMAIL_PONTO); raises when it has none.
    static TEMailConfig ContaPonto();
    // A mail component for a fiscal or boleto component, sending through the account of
    // pEmailID (0: the installation's default account); owned by pOwner.
    static TDOZuMailEMail *NovoMail(qint32 pEmailID, QObject *pOwner);
    // Sends here; with pExibeMsg the progress goes to EmailOnProgress when the
    // send operation set one, else to the progress window.
    static void Enviar(const TEMailConfig &pConfig, const TMensagens &pEmails, bool pExibeMsg);

    // The progress handler the send operation stored last (may be empty).
    static TAbsProgressEvent &EmailOnProgress();
    static void AddTAnexos(TAnexos &pAnexos, const QString &pValor) { pAnexos << pValor; }
    static void AddTDestinatario(TDestinatario &pDestinatario, const QString &pValor) { pDestinatario << pValor; }
    static TAnexos ArrayToTAnexos(std::initializer_list<QString> pArray) { return TAnexos(pArray); }
    static TDestinatario ArrayToTDestinatario(std::initializer_list<QString> pArray) { return TDestinatario(pArray); }
};
