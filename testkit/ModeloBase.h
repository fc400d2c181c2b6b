#pragma once
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <cstdio>
#include <unistd.h>
#include "TAbsDataBase.h"
#include "TAbsReferencia.h"
#include "TAbsSchema.h"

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
