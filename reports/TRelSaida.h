#pragma once
#include <QString>
#include <QStringList>

#include "enums/TExportarRel.h"

class TRelDocumento;

// One row of the export-format table: what the viewer lists and how a file is named.
struct TRelFormatoArquivo {
    const char *Titulo;
    const char *Extensao;
    const char *Dispositivo;  // the output below that writes it
    const char *Filtro;       // save dialog filter
    const char *Mime;
};

// Writes a generated document to files. Each output reads only the display
// lists (and the field export's rows), never the report or its data.
//
// Devices: "PDF"; "JPEG" (one picture per page); "TextFile" (the pages as
// plain text); "HTMLFile"; "RTFFile" and "DOC" (the same RTF content; Word
// opens it under the .doc name); "XLSReport" (the pages' texts in cells) and
// "XLSData" (the layout's field export as a sheet), both XLSX, as the old
// binary spreadsheet has no maintained writer; "ReportTextFile" (the layout's
// field export as a delimited or fixed-length text file).
class TRelSaida {
public:
    static const TRelFormatoArquivo &Formato(TExportarRel pFormato);
    // The files written: one, or one per page for JPEG of several pages.
    static QStringList Gravar(const TRelDocumento &pDocumento, TExportarRel pFormato, const QString &pArquivo);
    // Raises for an unknown device name.
    static QStringList Gravar(const TRelDocumento &pDocumento, const QString &pDispositivo, const QString &pArquivo);
};
