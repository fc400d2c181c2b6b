#pragma once
#include <QString>
#include <QStringList>

// Appends files to a zip archive, creating it when missing: entries already in the archive
// stay, a file of the same name replaces its entry. Each entry is stored under the file's own
// name, without folders, so an archive never carries the sender's paths.
class TArquivoZip {
public:
    TArquivoZip() = delete;

    // Raises Exception naming the archive or the file when one cannot be read or written;
    // the archive is then left as it was.
    static void Adicionar(const QString &pArquivoZip, const QStringList &pArquivos);
    // The entry names, in archive order (tests and checks).
    static QStringList Entradas(const QString &pArquivoZip);
};
