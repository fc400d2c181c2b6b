/*
 * Reads and writes single values of an INI file, and counts menu accesses on top of that. Every
 * access resolves the path through Arquivo; when it is empty, reads give the default and writes do
 * nothing. Writers call CriaPesquisaIni first, so the folder exists before the value is stored.
 */
#include "login/uT_PesquisaIni.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "TIniFile.h"
#include "uT_Constante.h"

namespace {
QString &ArquivoDefinido()
{
    static QString l;
    return l;
}

// The file name keeps its extension, so renaming the executable starts a new section with fresh
// counts.
QString SecaoExecutavel()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}
} // namespace

QString TOtr_Consulta::Arquivo()
{
    return ArquivoDefinido().isEmpty() ? ArquivoPesquisaIni : ArquivoDefinido();
}

void TOtr_Consulta::SetArquivo(const QString &pArquivo)
{
    ArquivoDefinido() = pArquivo;
}

void TOtr_Consulta::CriaPesquisaIni()
{
    const QString a = Arquivo();
    // An existing file is left untouched, which lets every write call this method.
    if (a.isEmpty() || QFile::exists(a))
        return;
    QDir().mkpath(QFileInfo(a).absolutePath());
    TIniFile(a).WriteString(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QStringLiteral("0"));
}

QString TOtr_Consulta::GetIniStr(const QString &pSecao, const QString &pChave, const QString &pPadrao)
{
    if (Arquivo().isEmpty())
        return pPadrao;
    return TIniFile(Arquivo()).ReadString(pSecao, pChave, pPadrao);
}

void TOtr_Consulta::SetIniStr(const QString &pSecao, const QString &pChave, const QString &pValor)
{
    if (Arquivo().isEmpty())
        return;
    CriaPesquisaIni();
    TIniFile(Arquivo()).WriteString(pSecao, pChave, pValor);
}

bool TOtr_Consulta::GetIniBool(const QString &pSecao, const QString &pChave, bool pPadrao)
{
    if (Arquivo().isEmpty())
        return pPadrao;
    return TIniFile(Arquivo()).ReadBool(pSecao, pChave, pPadrao);
}

void TOtr_Consulta::SetIniBool(const QString &pSecao, const QString &pChave, bool pValor)
{
    if (Arquivo().isEmpty())
        return;
    CriaPesquisaIni();
    TIniFile(Arquivo()).WriteBool(pSecao, pChave, pValor);
}

void TOtr_Consulta::IncrementarAcesso(const QString &pEntrada)
{
    // A missing entry reads as 0 and is written as "1"; the next call writes "2".
    SetIniStr(SecaoExecutavel(), pEntrada, QString::number(Acessos(pEntrada) + 1));
}

int TOtr_Consulta::Acessos(const QString &pEntrada)
{
    // Text that is not a number also gives 0, so counting restarts from there.
    return GetIniStr(SecaoExecutavel(), pEntrada, QStringLiteral("0")).toInt();
}
