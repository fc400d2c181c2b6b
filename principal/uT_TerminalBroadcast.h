#pragma once
#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>

#include "login/uT_SysController.h"

class QUdpSocket;

// Answers the terminal installer's discovery broadcast ("TerminalInstaladorBroadcast"
// on UDP 3024) with the workstation's name, the file server and the installation
// folder, encrypted under the installation's credentials key with a fresh IV per
// answer. Only a copy run from a network share answers, only when the setting
// TERMINAL_BROADCAST enables it, and only to peers on the workstation's own
// subnets; a datagram that is anything else gets no answer and is never logged.
class T_TerminalBroadcast : public QObject {
    Q_OBJECT
public:
    static constexpr quint16 kPorta = 3024;
    static constexpr int kTamanhoMaximo = 64;

    // The installation folder: the executable's, or its parent when that is "64".
    static QString PastaInstalacao(const QString &pPastaExecutavel);
    // The server and the folder in share form ("\\SERVER\share\App") of a folder
    // on a network share: a UNC path, or a CIFS/NFS mount of pMontagens (the text
    // of /proc/mounts). False for a local folder.
    static bool PastaDeRede(const QString &pPasta, const QString &pMontagens, QString &pServidor, QString &pPastaRede);
    // The reply before encryption: maquina, tipo 1, ip, pastas, backslashes doubled.
    static QString MensagemPlana(const QString &pMaquina, const QString &pServidor, const QString &pPasta);
    static bool PedidoValido(const QByteArray &pDatagrama);
    // The peer sits on a subnet of one of this workstation's interfaces (or is this workstation).
    static bool PeerLocal(const QHostAddress &pPeer);
    // Whether the installation asks for answers (off unless TERMINAL_BROADCAST is "S").
    static bool Habilitado();

    // Listens at pPorta (0: any free port, for tests) when the folder is on a share.
    T_TerminalBroadcast(const QString &pPastaExecutavel, const QString &pMontagens, quint16 pPorta = kPorta,
                        QObject *pPai = nullptr);
    ~T_TerminalBroadcast() override;
    bool Ativo() const;
    quint16 Porta() const;
    QString Mensagem() const { return FMsg; }
    // The key of the answers: the credentials key of the installation.
    static QString Chave();

private:
    void Ler();
    QUdpSocket *FUDPServer = nullptr;
    QString FMsg;
};

// The responder as a controlled service: started after the login when enabled,
// stopped with the other services.
class T_SysControlledTerminalBroadcast : public T_SysControlled {
public:
    T_SysControlledTerminalBroadcast();
    ~T_SysControlledTerminalBroadcast() override;
    void Execute() override;
    T_TerminalBroadcast *Responder() const { return FResponder; }

private:
    T_TerminalBroadcast *FResponder = nullptr;
};
