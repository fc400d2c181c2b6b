/*
 * Puts a Delphi-style string grid on top of QTableWidget. The counts and the current cell come
 * straight from the table, so there is no second copy to keep in step, while the fixed rows and
 * columns, their colour, the option flags and the default width are fields of the grid itself.
 * Cells are addressed column first, then row, the reverse of QTableWidget's item(row, column).
 */
#pragma once
#include <QTableWidget>

#include "StdCtrls.h"

// The string grid: a table of texts whose first rows and columns are fixed
// (titles drawn in FixedColor, not editable), as in Delphi: Cells[col][row]
// counts the fixed ones too.

enum TGridOption {
    // One bit per option, so that a set is built with OR and tested with AND.
    goFixedVertLine = 1 << 0, goFixedHorzLine = 1 << 1, goVertLine = 1 << 2, goHorzLine = 1 << 3,
    goRangeSelect = 1 << 4, goDrawFocusSelected = 1 << 5, goRowSizing = 1 << 6, goColSizing = 1 << 7,
    goRowMoving = 1 << 8, goColMoving = 1 << 9, goEditing = 1 << 10, goTabs = 1 << 11,
    goRowSelect = 1 << 12, goAlwaysShowEditor = 1 << 13, goThumbTracking = 1 << 14,
};
using TGridOptions = int;

class TStringGrid : public TControlBase<QTableWidget>, public TWinControl, public TCustomGrid {
    Q_OBJECT
public:
    explicit TStringGrid(TComponent *AOwner, QWidget *AParent = nullptr);
    int ColCount() const { return columnCount(); }
    void SetColCount(int AValue);
    int RowCount() const { return rowCount(); }
    void SetRowCount(int AValue);
    int FixedCols() const { return FFixedCols; }
    void SetFixedCols(int AValue);
    int FixedRows() const { return FFixedRows; }
    void SetFixedRows(int AValue);
    QString Cells(int ACol, int ARow) const;
    void SetCells(int ACol, int ARow, const QString &AValue);
    TColor FixedColor() const { return FFixedColor; }
    void SetFixedColor(TColor AValue);
    TGridOptions Options() const { return FOptions; }
    void SetOptions(TGridOptions AValue);
    int DefaultColWidth() const { return FDefaultColWidth; }
    void SetDefaultColWidth(int AValue);
    // -1 when no cell is current, as QTableWidget reports it.
    int Col() const { return currentColumn(); }
    int Row() const { return currentRow(); }

private:
    void MarcarFixas();
    void AplicarOpcoes();
    int FFixedCols = 1;
    int FFixedRows = 1;
    TColor FFixedColor = clBtnFace;
    // The five lowest bits, 1 + 2 + 4 + 8 + 16 = 31; goEditing is not among them.
    TGridOptions FOptions = goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect;
    int FDefaultColWidth = 64;
};
