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

// While it lives, a database the program creates or opens receives the reference tables and the
// initial rows of a new installation (the test programs start with them off), as the program does.
class CargaInicial {
public:
    explicit CargaInicial(bool pLigada = true) : FAntes(qgetenv("ZELNAR_CARGA_INICIAL"))
    {
        qputenv("ZELNAR_CARGA_INICIAL", pLigada ? "1" : "0");
    }
    ~CargaInicial() { qputenv("ZELNAR_CARGA_INICIAL", FAntes); }
    CargaInicial(const CargaInicial &) = delete;
    CargaInicial &operator=(const CargaInicial &) = delete;

private:
    QByteArray FAntes;
};

// The model database every test copies. Creating one from the schema costs about a second of DDL,
// so it is made once per build folder and schema: its name carries a hash of the schema scripts
// (and, for a model with the reference tables, of their data and the initial rows), so a changed
// script never meets a stale model. The first process makes it under a lock; the others wait and
// copy.
inline QString CaminhoModelo(bool pComReferencia = false)
{
    QCryptographicHash lHash(QCryptographicHash::Sha1);
    for (const auto &lScript : TAbsSchema::Scripts()) {
        lHash.addData(QByteArray::number(lScript.Versao));
        lHash.addData(lScript.Nome.toUtf8());
        lHash.addData(lScript.Texto.toUtf8());
    }
    lHash.addData(QByteArray::number(TAbsSchema::BuildBD()));
    if (pComReferencia) {
        for (const auto &t : TAbsReferencia::Tabelas())
            lHash.addData(TAbsReferencia::Versao(TAbsReferencia::Dados(t)).toLatin1());
        lHash.addData(TAbsReferencia::ComandosIniciais().join(QLatin1Char('\n')).toUtf8());
    }
    const QString lPrefixo = pComReferencia ? QStringLiteral("modeloref-") : QStringLiteral("modelo-");
    const QString lNome = lPrefixo + QString::fromLatin1(lHash.result().toHex().left(16)) + QStringLiteral(".fdb");

    QString lPasta = qEnvironmentVariable("ZELNAR_MODELOS_BD");
#ifdef ZELNAR_MODELOS_BD
    if (lPasta.isEmpty())
        lPasta = QStringLiteral(ZELNAR_MODELOS_BD);
#endif
    static QTemporaryDir lPastaDoProcesso;
    if (lPasta.isEmpty() || !QDir().mkpath(lPasta))
        lPasta = lPastaDoProcesso.path();
    const QString lArquivo = QDir(lPasta).filePath(lNome);

    QLockFile lTrava(QDir(lPasta).filePath(QStringLiteral("modelo.lock")));
    // Never stale by age (a slow sanitizer build may take a while); a dead owner still frees it.
    lTrava.setStaleLockTime(0);
    lTrava.lock();
    if (!QFileInfo::exists(lArquivo)) {
        const QString lNovo = lArquivo + QStringLiteral(".%1").arg(getpid());
        QFile::remove(lNovo);
        {
            CargaInicial lCarga(pComReferencia);
            TConexao c;
            c.Alias = lNovo;
            c.User = QStringLiteral("SYSDBA");
            TAbsDataBase b;
            b.Conectar(c);
            b.Desconectar(false);
        }
        // Whole or not at all: a process killed while creating leaves no half model behind.
        std::rename(QFile::encodeName(lNovo).constData(), QFile::encodeName(lArquivo).constData());
        for (const QString &lVelho : QDir(lPasta).entryList({lPrefixo + QStringLiteral("*.fdb*")}, QDir::Files)) {
            if (lVelho != lNome)
                QFile::remove(QDir(lPasta).filePath(lVelho));
        }
    }
    lTrava.unlock();
    return lArquivo;
}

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

    QTemporaryDir FPasta;
    std::unique_ptr<TAbsDataBase> FBase;
};

// A new installation's database: the schema, the reference tables and the initial rows, as the
// program creates it. Opened with them on, as the program opens a database.
class BaseComReferencia : public BaseTemporaria {
protected:
    bool ComReferencia() const override { return true; }
    CargaInicial FCarga;
};
