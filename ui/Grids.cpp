/*
 * Keeps a grid of text cells in a QTableWidget, with leading rows and columns that are fixed like
 * titles. Changes of size, fixed counts, fixed colour or options end in MarcarFixas, which creates
 * missing items and sets the flags and background of every cell again. Editing depends on two
 * places that must agree: the view's triggers from AplicarOpcoes and the item flags from
 * MarcarFixas.
 */
#include "Grids.h"

#include <QHeaderView>

TStringGrid::TStringGrid(TComponent *AOwner, QWidget *AParent) : TControlBase<QTableWidget>(AOwner, AParent)
{
    SetColor(clWindow);
    horizontalHeader()->setVisible(false);
    verticalHeader()->setVisible(false);
    verticalHeader()->setDefaultSectionSize(24);
    setColumnCount(5);
    setRowCount(5);
    SetDefaultColWidth(64);
    MarcarFixas();
    AplicarOpcoes();
    resize(320, 120);
}

void TStringGrid::SetColCount(int AValue)
{
    setColumnCount(qMax(0, AValue));
    // Qt gives a new default size to existing columns too, so changing the count also resets
    // widths the operator dragged.
    SetDefaultColWidth(FDefaultColWidth);
    MarcarFixas();
}

void TStringGrid::SetRowCount(int AValue)
{
    setRowCount(qMax(0, AValue));
    MarcarFixas();
}

// Negative counts become 0. A count larger than the grid is accepted and makes every cell fixed.
void TStringGrid::SetFixedCols(int AValue)
{
    FFixedCols = qMax(0, AValue);
    MarcarFixas();
}

void TStringGrid::SetFixedRows(int AValue)
{
    FFixedRows = qMax(0, AValue);
    MarcarFixas();
}

// Takes column then row, the reverse of Qt's item(). Reading outside the grid gives an empty
// string, while writing there raises.
QString TStringGrid::Cells(int ACol, int ARow) const
{
    const QTableWidgetItem *i = item(ARow, ACol);
    return i ? i->text() : QString();
}

// Delphi grows nothing on a write outside the grid: it raises.
void TStringGrid::SetCells(int ACol, int ARow, const QString &AValue)
{
    if (ACol < 0 || ARow < 0 || ACol >= columnCount() || ARow >= rowCount())
        throw Exception(QStringLiteral("Grid index out of range"));
    QTableWidgetItem *i = item(ARow, ACol);
    // An item can be missing after the table's clear(), for instance. MarcarFixas fills every gap,
    // so the second lookup finds one.
    if (!i) {
        MarcarFixas();
        i = item(ARow, ACol);
    }
    i->setText(AValue);
}

void TStringGrid::SetFixedColor(TColor AValue)
{
    FFixedColor = AValue;
    MarcarFixas();
}

void TStringGrid::SetOptions(TGridOptions AValue)
{
    FOptions = AValue;
    AplicarOpcoes();
    // Needed after an options change because goEditing is also kept in each item's flags.
    MarcarFixas();
}

void TStringGrid::SetDefaultColWidth(int AValue)
{
    FDefaultColWidth = AValue;
    horizontalHeader()->setDefaultSectionSize(AValue);
}

// Every cell has an item; the fixed ones are painted in FixedColor and never edited.
void TStringGrid::MarcarFixas()
{
    const QColor lFixa = ColorToQColor(FFixedColor);
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c) {
            QTableWidgetItem *i = item(r, c);
            if (!i) {
                i = new QTableWidgetItem();
                setItem(r, c, i);
            }
            // Either condition is enough: with one fixed row and one fixed column, row 0 column 3
            // and row 2 column 0 are both fixed, and the first free cell is row 1 column 1.
            const bool lFixa2 = r < FFixedRows || c < FFixedCols;
            // Fixed cells stay merely enabled, so they look normal but can be neither selected nor
            // edited.
            Qt::ItemFlags f = Qt::ItemIsEnabled;
            if (!lFixa2) {
                f |= Qt::ItemIsSelectable;
                if (FOptions & goEditing)
                    f |= Qt::ItemIsEditable;
            }
            i->setFlags(f);
            // The empty brush takes the fixed colour off cells that became free when a fixed count
            // went down.
            i->setBackground(lFixa2 ? QBrush(lFixa) : QBrush());
        }
}

void TStringGrid::AplicarOpcoes()
{
    // One switch serves both directions, so either line option shows the whole grid.
    setShowGrid(FOptions & (goVertLine | goHorzLine));
    setSelectionMode((FOptions & goRangeSelect) ? QAbstractItemView::ContiguousSelection
                                                : QAbstractItemView::SingleSelection);
    setSelectionBehavior((FOptions & goRowSelect) ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    setEditTriggers((FOptions & goEditing) ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                                 | QAbstractItemView::AnyKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(FOptions & goTabs);
    horizontalHeader()->setSectionResizeMode((FOptions & goColSizing) ? QHeaderView::Interactive : QHeaderView::Fixed);
}
