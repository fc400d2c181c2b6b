#pragma once
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <cstdio>
#include <unistd.h>
#include "TAbsDataBase.h"
#include "TAbsReferencia.h"
#include "TAbsSchema.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "ModeloBase.h"

// A fresh embedded database in a temporary folder, created from the schema.
class BaseTemporaria : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        // Creating from the schema costs a second of synced DDL: copy one made per run.
        ASSERT_TRUE(QFile::copy(ComReferencia() ? ModeloComReferencia() : Modelo(), Conexao().Alias));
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
        static const QString lArquivo = CaminhoModelo();
        return lArquivo;
    }
    static QString ModeloComReferencia()
    {
        static const QString lArquivo = CaminhoModelo(true);
        return lArquivo;
    }
    // A fixture of a new installation's database (reference tables and initial rows) says so.
    virtual bool ComReferencia() const { return false; }
    TConexao Conexao(const QString &pCharSet = QString()) const
    {
        TConexao c;
        c.Alias = FPasta.filePath(QStringLiteral("teste.fdb"));
        c.User = QStringLiteral("SYSDBA");
        c.Senha = QStringLiteral("qualquer");
        c.CharSet = pCharSet;
        return c;
    }
    // A second database of the test: a copy of the model, named pArquivo in the test's folder.
    TConexao OutraBase(const QString &pArquivo) const
    {
        TConexao c = Conexao();
        c.Alias = FPasta.filePath(pArquivo);
        if (QFile::copy(Modelo(), c.Alias))
            QFile::setPermissions(c.Alias, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
    // The user connections the server holds now (the tests' own among them).
    int ConexoesAbertas()
    {
        return Valor(QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$SYSTEM_FLAG = 0")).AsInteger();
    }

    QTemporaryDir FPasta;
    std::unique_ptr<TAbsDataBase> FBase;
};

// A statement run on a connection a loader handed over (its transaction left as found): the one row's count.
inline int LerPelaConexao(TAbsTransaction *t, TAbsQuery *q)
{
    t->StartTransaction();
    q->SQL().SetText(QStringLiteral("select count(*) from rdb$database"));
    q->Open();
    const int n = q->Field(0).AsInteger();
    q->Close();
    t->Rollback();
    return n;
}

// A new installation's database: the schema, the reference tables and the initial rows, as the
// program creates it. Opened with them on, as the program opens a database.
class BaseComReferencia : public BaseTemporaria {
protected:
    bool ComReferencia() const override { return true; }
    CargaInicial FCarga;
};
