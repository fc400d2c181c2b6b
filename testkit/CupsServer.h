#pragma once
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A private CUPS scheduler on 127.0.0.1 for printing tests: its own folders
// and configuration, queues whose backend writes each job into a file, and the
// calling thread's CUPS client pointed at it, so printing by name goes the
// whole way through Qt and CUPS without touching the machine's printers.
class TCupsServer {
public:
    TCupsServer();
    ~TCupsServer();
    TCupsServer(const TCupsServer &) = delete;
    TCupsServer &operator=(const TCupsServer &) = delete;

    // Starts the scheduler with these queues and makes it the calling thread's CUPS server.
    bool Iniciar(const QStringList &pFilas, QString *pErro = nullptr);
    // Where a queue's job lands, as sent.
    QString ArquivoDaFila(const QString &pFila) const;
    // The bytes of the queue's file once the scheduler reports no job pending;
    // empty when nothing came within pMilissegundos.
    QByteArray AguardarTrabalho(const QString &pFila, int pMilissegundos = 30000) const;
    // The scheduler's error log, to explain a job that did not arrive.
    QString Registro() const;
    // "127.0.0.1:<port>".
    QString Endereco() const;

private:
    std::unique_ptr<QTemporaryDir> FPasta;
    QProcess FProcesso;
    int FPorta = 0;
};
