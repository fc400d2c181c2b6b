/*
 * Puts finished files in place. ReservarNome takes a free name by creating it empty; GravarInteiro
 * can then replace that placeholder by a rename, so a caller that wants a new file uses them in
 * that order.
 */
#include "boletoimpressao/uTOtr_BoletoArquivo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <cstdio>

#include "uT_TipoComumException.h"

void TOtr_BoletoArquivo::GravarInteiro(const QString &pDestino,
                                       const std::function<void(const QString &pTemporario)> &pGravar)
{
    const QFileInfo lDestino(pDestino);
    QDir().mkpath(lDestino.absolutePath());
    // In the target's own folder, because a rename across file systems would fail.
    QTemporaryFile lTemporario(lDestino.absolutePath() + QStringLiteral("/.") + lDestino.fileName() +
                               QStringLiteral(".XXXXXX.parcial"));
    if (!lTemporario.open())
        throw EFCreateError(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(pDestino, lTemporario.errorString()));
    // Closed so that pGravar can open it by name; the file itself stays.
    lTemporario.close();
    pGravar(lTemporario.fileName());
    // rename() replaces the target in one step, so the old file or the new one is seen, never a part.
    if (std::rename(QFile::encodeName(lTemporario.fileName()).constData(), QFile::encodeName(pDestino).constData()) != 0)
        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(pDestino));
    // Until here a throw lets the destructor delete the temporary file.
    lTemporario.setAutoRemove(false);
}

QString TOtr_BoletoArquivo::ReservarNome(const QString &pPasta, const QString &pNome, const QString &pExtensao)
{
    QDir().mkpath(pPasta);
    for (int n = 1;; ++n) {
        const QString lCandidato =
            QDir(pPasta).filePath(n == 1 ? pNome + pExtensao : QStringLiteral("%1 (%2)%3").arg(pNome).arg(n).arg(pExtensao));
        QFile f(lCandidato);
        if (f.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return lCandidato;
        // An existing file means the name is taken and the next n is tried; for any other error
        // retrying would loop for good.
        if (!f.exists())
            throw EFCreateError(QStringLiteral("Não foi possível criar o arquivo %1: %2").arg(lCandidato, f.errorString()));
    }
}
