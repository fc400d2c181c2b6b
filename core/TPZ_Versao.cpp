#include "TPZ_Versao.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include "StrUtils.h"
#include "SysUtils.h"
#include "TPZ_String.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoModuloSistemaTipo.h"

#ifndef ZELNAR_VERSION
#define ZELNAR_VERSION "0.0.0"
#endif
#ifndef ZELNAR_NOME_INTERNO
#define ZELNAR_NOME_INTERNO "3901"
#endif

namespace {

// The marker is split here so that only the block itself holds it whole.
#define ZELNAR_MARCA_VERSAO "ZELNAR-VERSAO" "-INFO\n"

// This program's version block, found by GetEXEVersion in the executable file.
// "used" keeps it in the binary even where no code reads it.
[[gnu::used]] const char kBlocoVersao[] =
    ZELNAR_MARCA_VERSAO
    "FIXEDFILEVERSION=" ZELNAR_VERSION "\n"
    "CompanyName=Zelnar\n"
    "FileDescription=Zelnar ERP\n"
    "FileVersion=" ZELNAR_VERSION "\n"
    "InternalName=" ZELNAR_NOME_INTERNO "\n"
    "LegalCopyright=Zelnar\n"
    "OriginalFilename=zelnar\n"
    "ProductName=Zelnar\n"
    "ProductVersion=" ZELNAR_VERSION "\n";

constexpr qsizetype kTamanhoMaximoBloco = 8192;

QByteArray Marca()
{
    // Built at run time: a literal of the whole marker would be a second match.
    return QByteArray("ZELNAR-VERSAO") + QByteArray("-INFO\n");
}

// The block text of a file, empty when it has none.
QByteArray BlocoDoArquivo(const QString &pFileName)
{
    QFile lArquivo(pFileName);
    if (!lArquivo.open(QIODevice::ReadOnly))
        return {};
    const QByteArray lMarca = Marca();
    const qint64 lTamanho = lArquivo.size();
    if (uchar *lMapa = lArquivo.map(0, lTamanho)) {
        const QByteArray lDados = QByteArray::fromRawData(reinterpret_cast<const char *>(lMapa), lTamanho);
        const qsizetype lInicio = lDados.indexOf(lMarca);
        QByteArray lBloco;
        if (lInicio >= 0) {
            qsizetype lFim = lDados.indexOf('\0', lInicio);
            if (lFim < 0 || lFim - lInicio > kTamanhoMaximoBloco)
                lFim = qMin<qsizetype>(lDados.size(), lInicio + kTamanhoMaximoBloco);
            lBloco = QByteArray(lDados.constData() + lInicio, lFim - lInicio);
        }
        lArquivo.unmap(lMapa);
        return lBloco;
    }
    // Files that cannot be mapped (pipes, special files) are read whole.
    const QByteArray lDados = lArquivo.readAll();
    const qsizetype lInicio = lDados.indexOf(lMarca);
    if (lInicio < 0)
        return {};
    qsizetype lFim = lDados.indexOf('\0', lInicio);
    if (lFim < 0 || lFim - lInicio > kTamanhoMaximoBloco)
        lFim = qMin<qsizetype>(lDados.size(), lInicio + kTamanhoMaximoBloco);
    return lDados.mid(lInicio, lFim - lInicio);
}

// The value of a key of the block, or a null text when absent.
QString ValorDoBloco(const QByteArray &pBloco, const char *pChave)
{
    const QList<QByteArray> lLinhas = pBloco.split('\n');
    const QByteArray lPrefixo = QByteArray(pChave) + '=';
    for (const QByteArray &lLinha : lLinhas) {
        if (lLinha.startsWith(lPrefixo))
            return QString::fromUtf8(lLinha.mid(lPrefixo.size()));
    }
    return {};
}

// The four words of the fixed file version, 16 bits each as in a version resource.
TVersaoSistema VersaoDoBloco(const QByteArray &pBloco)
{
    TVersaoSistema lVersao;
    const QStringList lPartes = ValorDoBloco(pBloco, "FIXEDFILEVERSION").trimmed().split(QLatin1Char('.'));
    qint32 lNumeros[4] = {0, 0, 0, 0};
    for (int i = 0; i < 4 && i < lPartes.size(); ++i) {
        bool lOk = false;
        const uint lNumero = lPartes[i].trimmed().toUInt(&lOk);
        lNumeros[i] = lOk ? qint32(lNumero & 0xFFFF) : 0;
    }
    lVersao.MajorVersion = lNumeros[0];
    lVersao.MinorVersion = lNumeros[1];
    lVersao.Release = lNumeros[2];
    lVersao.Build = lNumeros[3];
    return lVersao;
}

TVersaoExtendido InformacaoDoBloco(const QByteArray &pBloco)
{
    TVersaoExtendido lInfo;
    struct TCampo {
        const char *Nome;
        QString TVersaoExtendido::*Campo;
    };
    static const TCampo kCampos[] = {
        {"CompanyName", &TVersaoExtendido::CompanyName},
        {"FileDescription", &TVersaoExtendido::FileDescription},
        {"FileVersion", &TVersaoExtendido::FileVersion},
        {"InternalName", &TVersaoExtendido::InternalName},
        {"LegalCopyright", &TVersaoExtendido::LegalCopyright},
        {"LegalTradeMarks", &TVersaoExtendido::LegalTradeMarks},
        {"OriginalFilename", &TVersaoExtendido::OriginalFilename},
        {"ProductName", &TVersaoExtendido::ProductName},
        {"ProductVersion", &TVersaoExtendido::ProductVersion},
        {"Comments", &TVersaoExtendido::Comments},
        {"Author", &TVersaoExtendido::Author},
    };
    for (const TCampo &lCampo : kCampos) {
        // A value of blanks only leaves the field empty.
        const QString lValor = Trim(ValorDoBloco(pBloco, lCampo.Nome));
        if (!lValor.isEmpty())
            lInfo.*lCampo.Campo = lValor;
    }
    return lInfo;
}

struct TEstadoVersao {
    QRecursiveMutex Trava;  // the section is re-entrant, as the callers expect
    TVersaoSistema Versao;
    TVersaoExtendido Informacao;
    QString ProgramaCorrente;  // empty: this executable
};

TEstadoVersao &Estado()
{
    static TEstadoVersao lEstado;
    return lEstado;
}

QString CaminhoDoExecutavel()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// Caller holds the lock.
QString CaminhoProgramaCorrente()
{
    const QString &lDefinido = Estado().ProgramaCorrente;
    return lDefinido.isEmpty() ? CaminhoDoExecutavel() : lDefinido;
}

bool EhProgramaCorrente(const QString &pFileName)
{
    return UpperCase(Trim(pFileName)) == UpperCase(Trim(CaminhoProgramaCorrente()));
}

// Caller holds the lock. This executable's block is the one built into it.
QByteArray BlocoProgramaCorrente()
{
    if (Estado().ProgramaCorrente.isEmpty())
        return QByteArray(kBlocoVersao);
    return BlocoDoArquivo(Estado().ProgramaCorrente);
}

bool ArquivoExiste(const QString &pFileName)
{
    const QFileInfo lInfo(pFileName);
    return !pFileName.isEmpty() && lInfo.exists() && !lInfo.isDir();
}

}  // namespace

TVersaoSistema TPZ_Versao::GetEXEVersion(const QString &pFileName)
{
    {
        QMutexLocker lTrava(&Estado().Trava);
        if (Estado().Versao.Cached && EhProgramaCorrente(pFileName))
            return Estado().Versao;
    }
    if (!ArquivoExiste(pFileName))
        throw TExceptionValidacao(QStringLiteral("Arquivo não existe"));
    return VersaoDoBloco(BlocoDoArquivo(pFileName));
}

TVersaoSistema TPZ_Versao::GetCurrentVersion()
{
    QMutexLocker lTrava(&Estado().Trava);
    if (!Estado().Versao.Cached) {
        if (!Estado().ProgramaCorrente.isEmpty() && !ArquivoExiste(Estado().ProgramaCorrente))
            throw TExceptionValidacao(QStringLiteral("Arquivo não existe"));
        Estado().Versao = VersaoDoBloco(BlocoProgramaCorrente());
        Estado().Versao.Cached = true;
    }
    return Estado().Versao;
}

QString TPZ_Versao::GetVersion(const TVersaoSistema &pVersion)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(pVersion.MajorVersion)
        .arg(pVersion.MinorVersion)
        .arg(pVersion.Release)
        .arg(pVersion.Build);
}

TVersaoExtendido TPZ_Versao::GetEXEVersionInformation(const QString &pFileName)
{
    {
        QMutexLocker lTrava(&Estado().Trava);
        if (Estado().Informacao.Cached && EhProgramaCorrente(pFileName))
            return Estado().Informacao;
    }
    if (!ArquivoExiste(pFileName))
        return {};
    return InformacaoDoBloco(BlocoDoArquivo(pFileName));
}

TVersaoExtendido TPZ_Versao::GetCurrentVersionInformation()
{
    QMutexLocker lTrava(&Estado().Trava);
    if (!Estado().Informacao.Cached) {
        Estado().Informacao = InformacaoDoBloco(BlocoProgramaCorrente());
        Estado().Informacao.Cached = true;
    }
    return Estado().Informacao;
}

bool TPZ_Versao::IsCurrentInternalName(TTipoModuloSistemaTipo pSistema)
{
    const QString lNumero = TPZ_String::GetNumber(GetCurrentVersionInformation().InternalName);
    return StrToInt(lNumero) == CodigoSistema(pSistema);
}

qint32 TPZ_Versao::CodigoSistema(TTipoModuloSistemaTipo pSistema)
{
    // Point of sale and this program carry the numbers their installed bases know;
    // the rest of the family gets 9000 + ordinal, clear of both.
    switch (pSistema) {
    case TpMdlSistTipo_ZelnarPDV: return 201;
    case TpMdlSistTipo_Zelnar: return 3901;
    default: return 9000 + qint32(pSistema);
    }
}

QString TPZ_Versao::GetAPKVersionCode(const QString &, const QString &)
{
    return {};
}

QString TPZ_Versao::GetAPKVersionName(const QString &, const QString &)
{
    return {};
}

void TPZ_Versao::INICIALIZAR()
{
    QMutexLocker lTrava(&Estado().Trava);
    Estado().Versao = TVersaoSistema();
    Estado().Informacao = TVersaoExtendido();
}

void TPZ_Versao::DefinirProgramaCorrente(const QString &pFileName)
{
    QMutexLocker lTrava(&Estado().Trava);
    Estado().ProgramaCorrente = pFileName;
    Estado().Versao = TVersaoSistema();
    Estado().Informacao = TVersaoExtendido();
}
