#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"

// A fresh embedded database in a temporary folder, created from the schema.
class BaseTemporaria : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        // Creating from the schema costs a second of synced DDL: copy one made per run.
        ASSERT_TRUE(QFile::copy(Modelo(), Conexao().Alias));
        QFile::setPermissions(Conexao().Alias, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        FBase = std::make_unique<TAbsDataBase>();
        ASSERT_TRUE(FBase->Conectar(Conexao()));
    }
    void TearDown() override
    {
        FBase.reset();
    }
    static QString Modelo()
    {
        static QTemporaryDir lPasta;
        static const QString lArquivo = [] {
            const QString a = lPasta.filePath(QStringLiteral("modelo.fdb"));
            TConexao c;
            c.Alias = a;
            c.User = QStringLiteral("SYSDBA");
            TAbsDataBase b;
            b.Conectar(c);
            b.Desconectar(false);
            return a;
        }();
        return lArquivo;
    }
    TConexao Conexao(const QString &pCharSet = QString()) const
    {
        TConexao c;
        c.Alias = FPasta.filePath(QStringLiteral("teste.fdb"));
        c.User = QStringLiteral("SYSDBA");
        c.Senha = QStringLiteral("qualquer");
        c.CharSet = pCharSet;
        return c;
    }
    // Runs DDL or DML in a transaction of its own.
    void Executar(const QString &pSQL, TAbsDataBase *pBase = nullptr)
    {
        (pBase ? pBase : FBase.get())->ExecuteSQL(nullptr, pSQL);
    }
    // The first column of the first row, read in a transaction of its own.
    Variant Valor(const QString &pSQL, TAbsDataBase *pBase = nullptr)
    {
        TAbsTransactionReadOnly t(pBase ? pBase : FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        q.Open();
        const Variant v = q.Eof() ? Variant::Unassigned() : q.Field(0).AsVariant();
        q.Close();
        t.Commit();
        return v;
    }

    QTemporaryDir FPasta;
    std::unique_ptr<TAbsDataBase> FBase;
};
