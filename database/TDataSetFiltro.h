#pragma once
#include <QString>
#include <memory>

class TDataSet;
struct TFiltroNo;

// A data set's Filter text compiled once and evaluated per row. The language is
// the one filters of the system use: comparisons, AND/OR/NOT, parentheses,
// LIKE with % and _, IN (...), IS [NOT] NULL, UPPER/LOWER/TRIM, + - * /, and
// Delphi's partial compare ('AB*') unless foNoPartialCompare.
class TDataSetFiltro {
public:
    // Raises EDatabaseError for a text that does not parse or names no field.
    TDataSetFiltro(const TDataSet &pDataSet, const QString &pExpressao);
    ~TDataSetFiltro();
    // Evaluated against the data set's current reading row.
    bool Avaliar(const TDataSet &pDataSet, int pOptions) const;

private:
    std::unique_ptr<TFiltroNo> FRaiz;
};
