#pragma once
#include <QString>
#include <QStringList>

class TRelDocumento;

// Pictures of the pages.
class TRelSaidaImagem {
public:
    // One page: pArquivo itself. Several: pArquivo's name followed by "_" and the
    // page number (zero-padded to sort), so no file bears the plain name and a
    // sender knows to gather them.
    static QStringList GravarJPEG(const TRelDocumento &pDocumento, const QString &pArquivo, double pDpi = 150,
                                  int pQualidade = 90);
};
