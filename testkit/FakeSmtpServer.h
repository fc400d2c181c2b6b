#pragma once
#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <atomic>
#include <thread>

class TTestCertificates;

// A fake SMTP server on 127.0.0.1 (a free port, its own thread), one session at
// a time: EHLO, STARTTLS with the test authority's server certificate (when
// built with certificates), AUTH PLAIN and LOGIN against one account, MAIL,
// RCPT, DATA, RSET, NOOP, QUIT. Every accepted message is recorded.
class TFakeSmtpServer {
public:
    struct TMensagem {
        QString De;             // MAIL FROM
        QStringList Para;       // every RCPT TO
        QByteArray Dados;       // the DATA, dot-unstuffed, without the final dot line
        QString Usuario;        // the authenticated user, empty when none
        bool Tls = false;       // the session had switched to TLS
    };

    // Without STARTTLS.
    explicit TFakeSmtpServer(const QString &pUsuario = QStringLiteral("remetente@teste.com.br"),
                             const QString &pSenha = QStringLiteral("segredo"));
    // Offers STARTTLS with these certificates; pExigirTls refuses AUTH and MAIL before it.
    TFakeSmtpServer(const TTestCertificates &pCertificados, bool pExigirTls,
                    const QString &pUsuario = QStringLiteral("remetente@teste.com.br"),
                    const QString &pSenha = QStringLiteral("segredo"));
    ~TFakeSmtpServer();
    TFakeSmtpServer(const TFakeSmtpServer &) = delete;
    TFakeSmtpServer &operator=(const TFakeSmtpServer &) = delete;

    int Porta() const { return FPorta; }
    QList<TMensagem> Recebidas() const;
    int Quantidade() const;
    // Waits until pQuantidade messages arrived (or the time runs out).
    bool AguardarMensagens(int pQuantidade, int pMs = 5000) const;
    // Refuses every DATA with 554 (sending failure tests).
    void SetRecusarDados(bool pValor) { FRecusarDados = pValor; }
    // AUTH commands that arrived on a connection not (yet) in TLS: credentials a
    // listener on the wire could read.
    int AutenticacoesEmClaro() const { return FAutenticacoesEmClaro; }

private:
    void Iniciar();
    void Executar();
    void Sessao(int pSocket);

    int FSocket = -1;
    int FPorta = 0;
    void *FContexto = nullptr;  // SSL_CTX
    bool FExigirTls = false;
    QString FUsuario;
    QString FSenha;
    std::atomic<bool> FParar{false};
    std::atomic<bool> FRecusarDados{false};
    std::atomic<int> FAutenticacoesEmClaro{0};
    std::thread FThread;
    mutable QMutex FMutex;
    QList<TMensagem> FRecebidas;
};
