#pragma once
#include <QString>

class TRelDocumento;

// Spreadsheets (XLSX through libxlsxwriter).
class TRelSaidaXLSX {
public:
    // The pages' texts in a grid: texts that share a baseline share a row, texts
    // that start at the same place share a column; numbers written as numbers.
    static void GravarPaginas(const TRelDocumento &pDocumento, const QString &pArquivo);
    // The layout's field export as a sheet: a header row and one row per band
    // print, numbers and dates typed. Without export fields, the pages' grid.
    static void GravarDados(const TRelDocumento &pDocumento, const QString &pArquivo);
};
