#pragma once
#include <QString>

class TRelDocumento;

// One HTML file: each page a box of its paper size; shapes, pictures and
// symbols drawn in SVG under the texts, which stay selectable and searchable.
class TRelSaidaHTML {
public:
    static void Gravar(const TRelDocumento &pDocumento, const QString &pArquivo);
    static QString Html(const TRelDocumento &pDocumento);
};
