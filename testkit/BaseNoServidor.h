#pragma once
#include <QFile>
#include <QString>
#include <atomic>
#include <unistd.h>

#include "FirebirdServer.h"
#include "ModeloBase.h"
#include "TAbsDataBase.h"
#include "TAbsSchema.h"

// A database of the program's schema on the kit's private server, for tests of
// several workstations at once. In a test:
//
//   TBaseNoServidor s(QStringLiteral("numeros"));
//   if (!s.Servidor)
//       GTEST_SKIP() << s.Motivo.toStdString();
//   ASSERT_TRUE(s.Pronta()) << s.Erro.toStdString();
//   TAbsDataBase b;
//   ASSERT_TRUE(s.Conectar(b));
struct TBaseNoServidor {
    explicit TBaseNoServidor(const QString &pNome)
    {
        Servidor = TFirebirdServer::Compartilhado(&Motivo);
        if (!Servidor)
            return;
        if (!Servidor->Iniciar()) {
            Erro = QStringLiteral("o servidor não iniciou");
            return;
        }
        // A new file each time: a test repeated in one process never meets the last run's. A
        // copy of the kit's model, as the embedded tests take: building the schema through the
        // server costs half a minute of synced DDL.
        static std::atomic<int> lSequencia{0};
        Caminho = Servidor->CopiarBase(CaminhoModelo(),
                                       QStringLiteral("%1-%2-%3.fdb").arg(pNome).arg(getpid()).arg(++lSequencia), &Erro);
        if (Caminho.isEmpty())
            return;
        TAbsDataBase b;
        if (!Conectar(b)) {
            Erro = QStringLiteral("sem conexão com a base criada");
            Caminho.clear();
            return;
        }
        TAbsSchema::Atualizar(&b);
        b.Desconectar(false);
    }
    // The database goes with the fixture; the test has detached from it by now.
    ~TBaseNoServidor()
    {
        if (!Caminho.isEmpty())
            QFile::remove(Caminho);
    }
    TBaseNoServidor(const TBaseNoServidor &) = delete;
    TBaseNoServidor &operator=(const TBaseNoServidor &) = delete;
    bool Pronta() const { return Servidor && !Caminho.isEmpty(); }
    bool Conectar(TAbsDataBase &b) const
    {
        return b.Conectar(Servidor->Porta(), Servidor->Host(), Caminho, Servidor->Usuario(), Servidor->Senha(),
                          QStringLiteral("WIN1252"), QStringLiteral("N"));
    }

    TFirebirdServer *Servidor = nullptr;
    QString Caminho;
    QString Motivo;  // why no server can run here
    QString Erro;    // why the database is not ready
};
