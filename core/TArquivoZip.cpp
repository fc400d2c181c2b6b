#include "TArquivoZip.h"

#include <QFile>
#include <QFileInfo>
#include <zip.h>

#include "Exception.h"

namespace {

QString ErroZip(zip_t *z)
{
    return QString::fromUtf8(zip_strerror(z));
}

}  // namespace

void TArquivoZip::Adicionar(const QString &pArquivoZip, const QStringList &pArquivos)
{
    int lErro = 0;
    zip_t *z = zip_open(QFile::encodeName(pArquivoZip).constData(), ZIP_CREATE, &lErro);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, lErro);
        const QString lTexto = QString::fromUtf8(zip_error_strerror(&e));
        zip_error_fini(&e);
        throw Exception(QStringLiteral("Não foi possível abrir o arquivo compactado %1: %2").arg(pArquivoZip, lTexto));
    }
    for (const QString &a : pArquivos) {
        if (!QFileInfo(a).isFile()) {
            zip_discard(z);
            throw Exception(QStringLiteral("Arquivo não encontrado para compactar: %1").arg(a));
        }
        // libzip reads the file when the archive is closed, so it must stay until then.
        zip_source_t *s = zip_source_file(z, QFile::encodeName(a).constData(), 0, -1);
        if (!s || zip_file_add(z, QFileInfo(a).fileName().toUtf8().constData(), s,
                               ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
            const QString lTexto = ErroZip(z);
            if (s)
                zip_source_free(s);
            zip_discard(z);
            throw Exception(QStringLiteral("Não foi possível compactar %1: %2").arg(a, lTexto));
        }
    }
    if (zip_close(z) < 0) {
        const QString lTexto = ErroZip(z);
        zip_discard(z);
        throw Exception(QStringLiteral("Não foi possível gravar o arquivo compactado %1: %2").arg(pArquivoZip, lTexto));
    }
}

QStringList TArquivoZip::Entradas(const QString &pArquivoZip)
{
    QStringList r;
    int lErro = 0;
    zip_t *z = zip_open(QFile::encodeName(pArquivoZip).constData(), ZIP_RDONLY, &lErro);
    if (!z)
        return r;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        r << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
    zip_discard(z);
    return r;
}
