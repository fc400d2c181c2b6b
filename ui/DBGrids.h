#pragma once
#include <QTableView>

#include "Menus.h"
#include "StdCtrls.h"

class QPainter;
class QStandardItemModel;
class QStyleOptionViewItem;
class TDataSource;
class TField;
class TGridDataLink;

// The data grid: columns with their titles, options, title font, popup menu and
// key handler, over the rows of its data source. Without a data source it shows
// its titles only.

enum TDBGridOption {
    dgEditing = 1 << 0, dgAlwaysShowEditor = 1 << 1, dgTitles = 1 << 2, dgIndicator = 1 << 3,
    dgColumnResize = 1 << 4, dgColLines = 1 << 5, dgRowLines = 1 << 6, dgTabs = 1 << 7,
    dgRowSelect = 1 << 8, dgAlwaysShowSelection = 1 << 9, dgConfirmDelete = 1 << 10,
    dgCancelOnExit = 1 << 11, dgMultiSelect = 1 << 12, dgTitleClick = 1 << 13, dgTitleHotTrack = 1 << 14,
};
using TDBGridOptions = int;
enum TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };

struct TColumnTitle {
    QString Caption;
    TFont Font;
    TAlignment Alignment = taLeftJustify;
};

struct TColumn {
    QString FieldName;
    int Width = 64;
    bool Visible = true;
    bool ReadOnly = false;
    TColumnTitle Title;
};

// What a cell being drawn is: selected, holding the focus, a fixed (title) cell.
enum TGridDrawStateItem { gdSelected = 1, gdFocused = 2, gdFixed = 4 };
using TGridDrawState = int;

struct TBrush {
    TColor Color = clWindow;
};

// The grid's canvas while one cell is drawn: a drawing handler sets the brush and
// font colours and then asks for the default drawing, as on the Delphi grid.
struct TGridCanvas {
    TBrush Brush;
    TFont Font;
};

using TDrawColumnCellEvent =
    std::function<void(QObject *Sender, const QRect &Rect, int DataCol, TColumn &Column, TGridDrawState State)>;

class TDBGrid : public TControlBase<QTableView>, public TWinControl, public TCustomGrid {
    Q_OBJECT
public:
    explicit TDBGrid(TComponent *AOwner, QWidget *AParent = nullptr);

    TDBGridOptions Options() const { return FOptions; }
    void SetOptions(TDBGridOptions AValue);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool AValue);
    TFont &TitleFont() { FAparenciaPendente = true; return FTitleFont; }
    const TFont &TitleFont() const { return FTitleFont; }
    TGridDrawingStyle DrawingStyle() const { return FDrawingStyle; }
    void SetDrawingStyle(TGridDrawingStyle AValue) { FDrawingStyle = AValue; FAparenciaPendente = true; }
    TColor GradientStartColor() const { return FGradientStartColor; }
    void SetGradientStartColor(TColor AValue) { FGradientStartColor = AValue; FAparenciaPendente = true; }
    TColor GradientEndColor() const { return FGradientEndColor; }
    void SetGradientEndColor(TColor AValue) { FGradientEndColor = AValue; FAparenciaPendente = true; }
    bool DefaultDrawing() const { return FDefaultDrawing; }
    void SetDefaultDrawing(bool AValue) { FDefaultDrawing = AValue; }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle AValue);

    int ColumnCount() const { return FColumns.size(); }
    TColumn &Columns(int AIndex) { FAparenciaPendente = true; return FColumns[AIndex]; }
    TColumn &AddColumn(const QString &AFieldName, const QString &ATitle, int AWidth = 64);
    void DeleteColumn(int AIndex);
    // After columns' fields or visibility were changed in place: the rows follow them.
    void ColunasAlteradas();
    // The grid column shown in a section of the view (-1: none).
    int ColunaDaSecao(int ASecao) const;
    // The field of a grid column in the bound data set (nullptr: none).
    TField *CampoDaColuna(int AIndex) const;
    // A column the operator cannot edit: its own flag, the grid's, or its field's.
    bool ColunaSomenteLeitura(int AIndex) const;
    using QAbstractItemView::edit;

    // The columns' fields are shown, in the columns' order; without columns, every visible field.
    TDataSource *DataSource() const;
    void SetDataSource(TDataSource *AValue);
    TGridDataLink *DataLink() const { return FDataLink; }

    TPopupMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu *AValue) { FPopupMenu = AValue; }

    TKeyEvent OnKeyDown;
    // Called for every data cell painted: before it the canvas holds the grid's
    // colours (the highlight for a selected cell); with DefaultDrawing the cell is
    // drawn first and the handler paints over it, otherwise the handler draws it.
    TDrawColumnCellEvent OnDrawColumnCell;
    TGridCanvas &Canvas() { return FCanvas; }
    // The record number of the row being drawn, as the data set numbers it (0 for a
    // row being inserted): Delphi makes that row the active record while drawing it.
    int RecNoDesenho() const { return FRecNoDesenho; }
    // Draws the cell's text on the canvas's brush in the canvas's font colour; only
    // while a cell is being painted.
    void DefaultDrawColumnCell(const QRect &Rect, int DataCol, TColumn &Column, TGridDrawState State);
    // A click on a column's title (the grid column's index).
    std::function<void(TDBGrid *Sender, int AColuna)> OnTitleClick;

protected:
    void AplicarAparenciaExtra() override;
    void contextMenuEvent(QContextMenuEvent *AEvent) override;
    void keyPressEvent(QKeyEvent *AEvent) override;
    void focusOutEvent(QFocusEvent *AEvent) override;
    bool edit(const QModelIndex &AIndex, EditTrigger ATrigger, QEvent *AEvent) override;

private:
    // The delegate's paint of one data cell; false leaves it to the delegate.
    bool PintarCelula(QPainter *pPainter, const QStyleOptionViewItem &pOpcao, const QModelIndex &pIndice);
    void AplicarOpcoes();
    void AplicarLarguras();
    QStringList CamposDasColunas() const;
    int ColunaDoCampo(const QString &AFieldName) const;
    QVariant TituloColuna(const QString &AFieldName, int ARole) const;

    TDBGridOptions FOptions = dgEditing | dgTitles | dgIndicator | dgColumnResize | dgColLines | dgRowLines | dgTabs
                              | dgConfirmDelete | dgCancelOnExit | dgTitleClick | dgTitleHotTrack;
    bool FReadOnly = false;
    TFont FTitleFont;
    TGridDrawingStyle FDrawingStyle = gdsThemed;
    TColor FGradientStartColor = clWhite;
    TColor FGradientEndColor = clBtnFace;
    bool FDefaultDrawing = true;
    TBorderStyle FBorderStyle = bsSingleBorder;
    QList<TColumn> FColumns;
    QStandardItemModel *FModelo = nullptr;
    TGridDataLink *FDataLink = nullptr;
    QPointer<TPopupMenu> FPopupMenu;
    TGridCanvas FCanvas;
    int FRecNoDesenho = 0;
    // Set only while a cell is being painted.
    QPainter *FPainter = nullptr;
    const QStyleOptionViewItem *FOpcao = nullptr;
};
