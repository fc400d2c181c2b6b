#pragma once
#include <QString>
#include <sys/types.h>

// Test fixtures for real Firebird: a temporary embedded database, and a private
// server on 127.0.0.1 for what only a server shows (several attachments from
// several processes, lock conflicts, events, a server that goes away).
//
// The server runs from a root folder of its own (FIREBIRD points there) with a
// private firebird.conf and a copy of the security database whose SYSDBA
// password is set for this run, so it touches nothing the machine runs.

// A database file in a temporary folder, removed with the object.
class TBaseEmbarcadaTemporaria {
public:
    explicit TBaseEmbarcadaTemporaria(const QString &pNome = QStringLiteral("teste.fdb"));
    ~TBaseEmbarcadaTemporaria();
    TBaseEmbarcadaTemporaria(const TBaseEmbarcadaTemporaria &) = delete;
    TBaseEmbarcadaTemporaria &operator=(const TBaseEmbarcadaTemporaria &) = delete;

    QString Pasta() const { return FPasta; }
    // Not created yet: the layer under test may create it.
    QString Caminho() const { return FCaminho; }
    // Creates an empty database (dialect 3) through the embedded engine.
    bool Criar(const QString &pCharSet = QStringLiteral("WIN1252"), QString *pErro = nullptr);

private:
    QString FPasta;
    QString FCaminho;
};

class TFirebirdServer {
public:
    TFirebirdServer();
    ~TFirebirdServer();
    TFirebirdServer(const TFirebirdServer &) = delete;
    TFirebirdServer &operator=(const TFirebirdServer &) = delete;

    // Empty when this machine can run a private server, else why not (for GTEST_SKIP).
    static QString MotivoIndisponivel();
    // One server shared by the tests of a process, started on first use and
    // stopped at exit; nullptr (with the reason in pMotivo) when it cannot run.
    static TFirebirdServer *Compartilhado(QString *pMotivo = nullptr);

    bool Iniciar(QString *pErro = nullptr);
    // TERM, then KILL when it does not leave within a few seconds.
    void Parar();
    bool Reiniciar(QString *pErro = nullptr);
    bool Ativo() const { return FPid > 0; }

    QString Host() const { return QStringLiteral("127.0.0.1"); }
    int Porta() const { return FPorta; }
    QString Usuario() const { return QStringLiteral("SYSDBA"); }
    // Made up for this run; never a built-in value.
    QString Senha() const { return FSenha; }
    // A folder the server may create databases in.
    QString PastaBases() const;
    QString CaminhoBase(const QString &pNome) const;
    // "127.0.0.1/<port>:<path>", as a client names a database on this server.
    QString Endereco(const QString &pNome) const;
    // Creates an empty database through the server (so the server owns the file);
    // returns its path on the server, empty on failure.
    QString CriarBase(const QString &pNome, const QString &pCharSet = QStringLiteral("WIN1252"),
                      QString *pErro = nullptr);
    // A copy of the database file pOrigem (made by the embedded engine, not open) handed to
    // the server as pNome: seconds of schema DDL over the network saved. Its path on the
    // server, empty on failure.
    QString CopiarBase(const QString &pOrigem, const QString &pNome, QString *pErro = nullptr);

private:
    bool Preparar(QString *pErro);
    bool IniciarNaPorta(QString *pErro);
    bool AguardarPorta(int pMilissegundos);

    QString FPasta;
    QString FSenha;
    int FPorta = 0;
    pid_t FPid = -1;
    bool FPreparado = false;
    bool FSaiuAoIniciar = false;  // the last start ended with the server gone, not waiting
};
