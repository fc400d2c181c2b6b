#pragma once
#include <QString>
#include <QtGlobal>

#include "enums/TTipoModuloSistemaTipo.h"

// Version information of the running program and of other family members.
// ELF files carry no Windows version resource, so every program linked with this
// unit embeds a text block of its own (file version and the string table, set at
// build time) that GetEXEVersion finds by scanning the file. The running program's
// data are read once and cached for the whole process.

struct TVersaoSistema {
    qint32 MajorVersion = 0;
    qint32 MinorVersion = 0;
    qint32 Release = 0;
    qint32 Build = 0;
    bool Cached = false;  // true only for the cached record of the running program
};

struct TVersaoExtendido {
    QString CompanyName;
    QString FileDescription;
    QString FileVersion;
    QString InternalName;
    QString LegalCopyright;
    QString LegalTradeMarks;
    QString OriginalFilename;
    QString ProductName;
    QString ProductVersion;
    QString Comments;
    QString Author;
    bool Cached = false;
};

class TPZ_Versao {
public:
    TPZ_Versao() = delete;

    // Raises TExceptionValidacao "Arquivo não existe" for a missing file; a file
    // without a version block gives 0.0.0.0. Never stores into the cache.
    static TVersaoSistema GetEXEVersion(const QString &pFileName);
    static TVersaoSistema GetCurrentVersion();
    static QString GetVersion(const TVersaoSistema &pVersion);

    // A missing file or one without a version block gives empty texts.
    static TVersaoExtendido GetEXEVersionInformation(const QString &pFileName);
    static TVersaoExtendido GetCurrentVersionInformation();

    // Raises EConvertError when the internal name holds no digits.
    static bool IsCurrentInternalName(TTipoModuloSistemaTipo pSistema);
    // The number each program of the family carries as its internal name.
    static qint32 CodigoSistema(TTipoModuloSistemaTipo pSistema);

    // There is no Android packaging on this platform: both answer the empty text.
    static QString GetAPKVersionCode(const QString &pAaptPath, const QString &pApkPath);
    static QString GetAPKVersionName(const QString &pAaptPath, const QString &pApkPath);

    // Marks both caches invalid.
    static void INICIALIZAR();
    // Names the file whose version counts as the running program's (empty: this
    // executable, from its built-in block). Clears the caches. For tools and tests
    // that stand in for another member of the family.
    static void DefinirProgramaCorrente(const QString &pFileName);
};
