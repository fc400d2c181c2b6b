#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// The files a text printer model writes instead of printing: the pages as
// Windows-1252 text (a form feed between pages), or as a PDF of one page per
// page in a fixed-pitch font through the report engine's PDF output.
class TGerarArquivoPagina {
public:
    TGerarArquivoPagina() = delete;
    static void GravarTXT(const QList<QStringList> &pPaginas, const QString &pArquivo);
    static void GravarPDF(const QList<QStringList> &pPaginas, const QString &pTitulo, const QString &pArquivo);
};
