#pragma once
#include <QListView>
#include <QTableView>
#include <QTreeView>
#include <deque>

#include "Menus.h"
#include "StdCtrls.h"
#include "TDataSource.h"

class TGridDataLink;
class QStandardItemModel;

// The DevExpress grid: a container whose level shows one view, and the
// data-bound table views over a data source (the rows come through the same
// record-set model and binding as the data grid's). The tree list shows a
// data set's rows as a tree by key and parent fields.

struct TcxDataBinding {
    QString FieldName;
};
struct TcxColumnPosition {
    int BandIndex = 0;
    int ColIndex = 0;
};

struct TcxGridDBColumn {
    QString Name;
    QString Caption;
    int Width = 64;
    bool Visible = true;
    TcxDataBinding DataBinding;
    TcxColumnPosition Position;  // banded views
};

struct TcxGridBand {
    QString Caption;
    int Width = 0;
};

class TcxCustomGridView;

// The view's link to its rows, as the screens set it.
class TcxGridDataController {
public:
    explicit TcxGridDataController(TcxCustomGridView *pView) : FView(pView) {}
    TDataSource *DataSource() const;
    void SetDataSource(TDataSource *AValue);
    QString KeyFieldNames;
    QString DetailKeyFieldNames;
    QString MasterKeyFieldNames;
    struct {
        bool SyncInsert = true;
        bool SmartRefresh = false;
        bool GridMode = false;
    } DataModeController;
    struct {
        bool AutoDataSetFilter = false;
    } Filter;
    struct {
        bool Filtering = true;
        bool Sorting = true;
    } MultiThreadedOptions;

private:
    TcxCustomGridView *FView;
};

// What a level of the grid shows: a table of columns or a set of cards. Both
// show the data set's rows through the same binding.
class TcxCustomGridView {
public:
    virtual ~TcxCustomGridView() = default;
    TcxGridDataController &DataController() { return FDataController; }
    TGridDataLink *DataLink() const { return FDataLink; }
    virtual QWidget *WidgetDaView() = 0;
    // What the grid's export writes: the fields shown, in order, and their captions.
    QStringList CamposExportados() const { return CamposVisiveis(); }
    QString TituloExportado(const QString &AFieldName) const { return TituloDoCampo(AFieldName); }

protected:
    TcxCustomGridView() : FDataController(this) {}
    friend class TcxGridDataController;
    // The fields shown, in order.
    virtual QStringList CamposVisiveis() const = 0;
    // The caption a field has in this view, or an empty text for the field's own.
    virtual QString TituloDoCampo(const QString &AFieldName) const = 0;
    virtual void LarguraAlterada() {}
    // Binds the view's widget to the data source (null unbinds).
    void Vincular(TDataSource *AValue);
    // After columns or rows were added or changed.
    void CamposAlterados();

private:
    TcxGridDataController FDataController;
    TGridDataLink *FDataLink = nullptr;
};

// What the operator may do to a table view's rows. The view shows lists until a
// screen turns editing on, so everything starts off.
struct TcxGridOptionsData {
    bool Editing = false;
    bool Inserting = false;
    bool Deleting = false;
    bool Appending = false;
    bool DeletingConfirmation = true;
};

class TcxGridDBTableView : public TControlBase<QTableView>, public TcxCustomGridView {
    Q_OBJECT
public:
    explicit TcxGridDBTableView(TComponent *AOwner, QWidget *AParent = nullptr);
    ~TcxGridDBTableView() override;

    const TcxGridOptionsData &OptionsData() const { return FOptionsData; }
    void SetOptionsData(const TcxGridOptionsData &AValue);

    int ColumnCount() const { return int(FColumns.size()); }
    TcxGridDBColumn &Columns(int AIndex);
    TcxGridDBColumn &CreateColumn();
    // After columns were added or changed: shows them in their order.
    void ColunasAlteradas() { CamposAlterados(); }
    QWidget *WidgetDaView() override { return this; }

protected:
    // The columns shown, in order; the banded view orders them by band first.
    virtual QList<const TcxGridDBColumn *> ColunasVisiveis() const;
    QStringList CamposVisiveis() const override;
    QString TituloDoCampo(const QString &AFieldName) const override;
    void LarguraAlterada() override;
    void AplicarAparenciaExtra() override;

    const TcxGridDBColumn *ColunaDoCampo(const QString &AFieldName) const;
    void keyPressEvent(QKeyEvent *AEvent) override;

private:
    std::deque<TcxGridDBColumn> FColumns;  // references stay valid as columns are added
    TcxGridOptionsData FOptionsData;
};

// A table view whose columns sit under bands: a header row of band captions,
// each spanning its columns, above the column titles.
class TcxGridDBBandedTableView : public TcxGridDBTableView {
    Q_OBJECT
public:
    explicit TcxGridDBBandedTableView(TComponent *AOwner, QWidget *AParent = nullptr);
    QList<TcxGridBand> Bands;
    // The band the column of a section of the header sits under (-1: none).
    int BandaDaSecao(int ASecao) const;

protected:
    QList<const TcxGridDBColumn *> ColunasVisiveis() const override;
};

// One line of every card: a field with its caption.
struct TcxGridDBCardViewRow {
    QString Name;
    QString Caption;
    bool Visible = true;
    TcxDataBinding DataBinding;
};

// A record per card, cards side by side and wrapping; each card lists its rows
// as caption and value.
class TcxGridDBCardView : public TControlBase<QListView>, public TcxCustomGridView {
    Q_OBJECT
public:
    explicit TcxGridDBCardView(TComponent *AOwner, QWidget *AParent = nullptr);
    ~TcxGridDBCardView() override;

    int RowCount() const { return int(FRows.size()); }
    TcxGridDBCardViewRow &Rows(int AIndex);
    TcxGridDBCardViewRow &CreateRow();
    void LinhasAlteradas() { CamposAlterados(); }
    int CardWidth() const { return FCardWidth; }
    void SetCardWidth(int AValue);
    QWidget *WidgetDaView() override { return this; }

protected:
    QStringList CamposVisiveis() const override;
    QString TituloDoCampo(const QString &AFieldName) const override;

private:
    std::deque<TcxGridDBCardViewRow> FRows;
    int FCardWidth = 200;
};

struct TcxGridLevel {
    QString Name;
    TcxCustomGridView *GridView = nullptr;
};

class TcxGrid : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TcxGrid(TComponent *AOwner, QWidget *AParent = nullptr);
    // A level showing the view; the view is placed inside the grid.
    TcxGridLevel &AddLevel(TcxCustomGridView *AView);
    int LevelCount() const { return FLevels.size(); }
    TcxGridLevel &Levels(int AIndex) { return FLevels[AIndex]; }
    TcxCustomGridView *ActiveView() const { return FLevels.isEmpty() ? nullptr : FLevels.first().GridView; }
    TPopupMenu *PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu *AValue) { FPopupMenu = AValue; }

protected:
    void resizeEvent(QResizeEvent *AEvent) override;
    void contextMenuEvent(QContextMenuEvent *AEvent) override;

private:
    QList<TcxGridLevel> FLevels;
    QPointer<TPopupMenu> FPopupMenu;
};

struct TcxDBTreeListColumn {
    QString Caption;
    int Width = 100;
    TcxDataBinding DataBinding;
};

class TcxDBTreeList : public TControlBase<QTreeView>, public TWinControl {
    Q_OBJECT
public:
    explicit TcxDBTreeList(TComponent *AOwner, QWidget *AParent = nullptr);
    ~TcxDBTreeList() override;
    TDataSource *DataSource() const { return FLink.DataSource(); }
    void SetDataSource(TDataSource *AValue);
    QString KeyField;
    QString ParentField;
    TcxDBTreeListColumn &CreateColumn();
    int ColumnCount() const { return int(FColumns.size()); }
    // Builds the tree again from the data set's rows.
    void Recarregar();
    // The row of a node: the key value of the data set's row.
    QStandardItemModel *Modelo() const { return FModelo; }

private:
    class TLink : public TDataLink {
    public:
        TcxDBTreeList *FLista = nullptr;

    protected:
        void DataEvent(TDataEvent pEvent, TField *) override;
    };
    TLink FLink;
    std::deque<TcxDBTreeListColumn> FColumns;
    QStandardItemModel *FModelo = nullptr;
};
