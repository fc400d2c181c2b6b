#pragma once
#include <QFile>
#include <QTemporaryDir>

// A program folder of its own: a Zelnar.ini naming one embedded database, not created yet, so the
// start path makes it as on a first start; the base folder beside it. Returns the folder.
inline QString NovaPasta(QTemporaryDir &pPasta)
{
    qputenv("ZELNAR_BASE_DIR", pPasta.filePath(QStringLiteral("base")).toUtf8());
    QFile f(pPasta.filePath(QStringLiteral("Zelnar.ini")));
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("[GERAL]\r\nQTDE_BASE=1\r\nBASE_DEFAULT=1\r\nEMPRESA_DEFAULT=1\r\n\r\n"
                           "[BASE_01]\r\nDADOS_ALIAS=Local\r\nDADOS_IP=\r\nDADOS_PATH=%1\r\n")
                .arg(pPasta.filePath(QStringLiteral("dados/ZELNAR.FDB")))
                .toUtf8());
    return pPasta.path();
}
