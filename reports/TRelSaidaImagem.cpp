#include "reports/TRelSaidaImagem.h"

#include <QFileInfo>
#include <QImage>

#include "reports/TRelDocumento.h"
#include "reports/TRelPintor.h"
#include "uT_TipoComumException.h"

QStringList TRelSaidaImagem::GravarJPEG(const TRelDocumento &pDocumento, const QString &pArquivo, double pDpi,
                                        int pQualidade)
{
    const int n = pDocumento.QuantidadePaginas();
    if (n == 0)
        throw TExceptionValidacao(QStringLiteral("O relatório não tem páginas."));
    const QFileInfo lInfo(pArquivo);
    const QString lBase = lInfo.path() + QLatin1Char('/') + lInfo.completeBaseName();
    const QString lExtensao = lInfo.suffix().isEmpty() ? QStringLiteral("jpg") : lInfo.suffix();
    const int lDigitos = int(QString::number(n).size());
    QStringList lArquivos;
    for (int i = 0; i < n; ++i) {
        const QString lNome = n == 1 ? pArquivo
                                     : QStringLiteral("%1_%2.%3").arg(lBase).arg(i + 1, lDigitos, 10, QLatin1Char('0')).arg(lExtensao);
        if (!TRelPintor::Imagem(pDocumento, i, pDpi).save(lNome, "JPG", pQualidade))
            throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(lNome));
        lArquivos << lNome;
    }
    return lArquivos;
}
