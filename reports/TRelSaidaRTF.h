#pragma once
#include <QByteArray>
#include <QString>

class TRelDocumento;

// Rich text: each page a section of its paper size, each text in a frame at
// its place, shapes as drawing objects, pictures and symbols as PNG. Word,
// LibreOffice and WordPad open it as RTF or under a .doc name.
class TRelSaidaRTF {
public:
    static void Gravar(const TRelDocumento &pDocumento, const QString &pArquivo);
    static QByteArray Rtf(const TRelDocumento &pDocumento);
};
