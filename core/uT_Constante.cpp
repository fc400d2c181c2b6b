/*
 * Builds the program's paths from one base folder and clears them at shutdown; the strings are
 * empty before INICIALIZAR and after FINALIZAR.
 */
#include "uT_Constante.h"

#include <QDir>
#include <QStandardPaths>

QString PastaSistema;
QString ArquivoPesquisaIni;
QString ArquivoLog;
QString MascaraValor;

QString TConstanteInitialization::PastaBase()
{
    QString lPasta = qEnvironmentVariable("ZELNAR_BASE_DIR").trimmed();
    if (lPasta.isEmpty()) {
        const QString lDados = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        lPasta = (lDados.isEmpty() ? QDir::homePath() : lDados) + QStringLiteral("/ZELNAR");
    }
    lPasta = QDir::cleanPath(QDir::fromNativeSeparators(lPasta));
    // cleanPath drops a trailing slash except on the root, so "/srv/z/" comes back as "/srv/z" and
    // gets it again, while "/" is left alone.
    if (!lPasta.endsWith(QLatin1Char('/')))
        lPasta += QLatin1Char('/');
    return lPasta;
}

void TConstanteInitialization::INICIALIZAR()
{
    // Must come first: the two file paths below are built from it.
    PastaSistema = PastaBase();
    ArquivoPesquisaIni = PastaSistema + QStringLiteral("PESQUISA.INI");
    ArquivoLog = PastaSistema + QStringLiteral("zelnar.log");
    MascaraValor = QStringLiteral(",0.00");
}

void TConstanteInitialization::FINALIZAR()
{
    PastaSistema.clear();
    ArquivoPesquisaIni.clear();
    ArquivoLog.clear();
    MascaraValor.clear();
}
