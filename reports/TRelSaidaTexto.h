#pragma once
#include <QString>

class TRelDocumento;

// Plain text files.
class TRelSaidaTexto {
public:
    // The pages on a grid of 10 characters per inch and 6 lines per inch, each
    // text where it stands on the page; pages apart by a form feed.
    static void GravarPaginas(const TRelDocumento &pDocumento, const QString &pArquivo);
    // The layout's field export: one line per band print, delimited or fixed-length.
    static void GravarCampos(const TRelDocumento &pDocumento, const QString &pArquivo);
    // The same content in memory, before the file's encoding.
    static QString TextoPaginas(const TRelDocumento &pDocumento);
    static QString TextoCampos(const TRelDocumento &pDocumento);
};
