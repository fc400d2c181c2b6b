#pragma once
#include <QString>
#include <QStringList>

class QObject;
class TDBGrid;

// A grid's records as a CSV or HTML file, saved where the operator chooses.
enum TTipoArquivo { TTpArq_CSV, TTpArq_HTML };

// The writers of data grids: visible columns in grid order, a record a line.
class TJvDBGridExport {
public:
    TJvDBGridExport() = delete;
    // Titles joined by the separator; then per record each visible column's
    // value (quoted, inner quotes doubled) followed by the separator; CR LF lines.
    static QString TextoCSV(TDBGrid *pGrid, const QString &pSeparador = QStringLiteral(";"));
    static QString TextoHTML(TDBGrid *pGrid);
};

class TOtr_ExportarDadosClass {
public:
    TOtr_ExportarDadosClass() = delete;
    // "Não há dados para exportar." for a grid without rows; else the export dialog.
    static void ExportarDados(TDBGrid *pGrid);
    // Writes the file (Windows-1252, as spreadsheets on the operator's side expect).
    static bool Salvar(TDBGrid *pGrid, TTipoArquivo pTipo, const QString &pFilename);
    // A file in the temporary folder, removed when the program ends.
    static QString ArquivoTemporario(TTipoArquivo pTipo);
    static void MenuItemExportaDBGridClick(QObject *Sender);
};
