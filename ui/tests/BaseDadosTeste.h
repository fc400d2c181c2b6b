#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"

// A fresh embedded database from the schema, copied from one made per run.
class BaseDadosTeste : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FPasta.isValid());
        ASSERT_TRUE(QFile::copy(Modelo(), Conexao().Alias));
        QFile::setPermissions(Conexao().Alias, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        FBase = std::make_unique<TAbsDataBase>();
        ASSERT_TRUE(FBase->Conectar(Conexao()));
    }
    void TearDown() override { FBase.reset(); }

    static QString Modelo()
    {
        static QTemporaryDir lPasta;
        static const QString lArquivo = [] {
            TConexao c;
            c.Alias = lPasta.filePath(QStringLiteral("modelo.fdb"));
            c.User = QStringLiteral("SYSDBA");
            TAbsDataBase b;
            b.Conectar(c);
            b.Desconectar(false);
            return c.Alias;
        }();
        return lArquivo;
    }
    TConexao Conexao() const
    {
        TConexao c;
        c.Alias = FPasta.filePath(QStringLiteral("teste.fdb"));
        c.User = QStringLiteral("SYSDBA");
        return c;
    }
    void Executar(const QString &pSQL) { FBase->ExecuteSQL(nullptr, pSQL); }
    Variant Valor(const QString &pSQL)
    {
        TAbsTransactionReadOnly t(FBase.get());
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
