#include "config/files/TCfgArquivosIni.h"

#include <QCoreApplication>
#include <QDir>
#include <mutex>

#include "uT_Constante.h"

namespace {

std::mutex gLock;
QString gPastaExecutavel;
QString gPastaInstalacao;

QString SemBarraFinal(QString pPasta)
{
    pPasta = QDir::fromNativeSeparators(pPasta);
    while (pPasta.size() > 1 && pPasta.endsWith(QLatin1Char('/')))
        pPasta.chop(1);
    return pPasta;
}

}  // namespace

QString TCfgArquivosIni::PastaExecutavel()
{
    const std::lock_guard<std::mutex> lTrava(gLock);
    return gPastaExecutavel.isEmpty() ? QCoreApplication::applicationDirPath() : gPastaExecutavel;
}

QString TCfgArquivosIni::PastaInstalacao()
{
    const std::lock_guard<std::mutex> lTrava(gLock);
    if (!gPastaInstalacao.isEmpty())
        return gPastaInstalacao;
    return SemBarraFinal(PastaSistema.isEmpty() ? TConstanteInitialization::PastaBase() : PastaSistema);
}

void TCfgArquivosIni::SetPastaExecutavel(const QString &pPasta)
{
    const std::lock_guard<std::mutex> lTrava(gLock);
    gPastaExecutavel = pPasta.isEmpty() ? QString() : SemBarraFinal(pPasta);
}

void TCfgArquivosIni::SetPastaInstalacao(const QString &pPasta)
{
    const std::lock_guard<std::mutex> lTrava(gLock);
    gPastaInstalacao = pPasta.isEmpty() ? QString() : SemBarraFinal(pPasta);
}
