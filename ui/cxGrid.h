#pragma once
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

class TcxGridDBTableView;

// The view's link to its rows, as the screens set it.
class TcxGridDataController {
public:
    explicit TcxGridDataController(TcxGridDBTableView *pView) : FView(pView) {}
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
    TcxGridDBTableView *FView;
};

class TcxGridDBTableView : public TControlBase<QTableView> {
    Q_OBJECT
public:
    explicit TcxGridDBTableView(TComponent *AOwner, QWidget *AParent = nullptr);
    ~TcxGridDBTableView() override;

    TcxGridDataController &DataController() { return FDataController; }
    int ColumnCount() const { return int(FColumns.size()); }
    TcxGridDBColumn &Columns(int AIndex);
    TcxGridDBColumn &CreateColumn();
    // After columns were added or changed: shows them in their order.
    void ColunasAlteradas();
    TGridDataLink *DataLink() const { return FDataLink; }

protected:
    friend class TcxGridDataController;
    void Vincular(TDataSource *AValue);
    // The fields shown, in order; the banded view orders them by band first.
    virtual QList<const TcxGridDBColumn *> ColunasVisiveis() const;
    void AplicarAparenciaExtra() override;

private:
    const TcxGridDBColumn *ColunaDoCampo(const QString &AFieldName) const;
    void AplicarLarguras();
    TcxGridDataController FDataController;
    std::deque<TcxGridDBColumn> FColumns;  // references stay valid as columns are added
    TGridDataLink *FDataLink = nullptr;
};

class TcxGridDBBandedTableView : public TcxGridDBTableView {
    Q_OBJECT
public:
    using TcxGridDBTableView::TcxGridDBTableView;
    QList<TcxGridBand> Bands;

protected:
    QList<const TcxGridDBColumn *> ColunasVisiveis() const override;
};

struct TcxGridLevel {
    QString Name;
    TcxGridDBTableView *GridView = nullptr;
};

class TcxGrid : public TControlBase<QWidget>, public TWinControl {
    Q_OBJECT
public:
    explicit TcxGrid(TComponent *AOwner, QWidget *AParent = nullptr);
    // A level showing the view; the view is placed inside the grid.
    TcxGridLevel &AddLevel(TcxGridDBTableView *AView);
    int LevelCount() const { return FLevels.size(); }
    TcxGridLevel &Levels(int AIndex) { return FLevels[AIndex]; }
    TcxGridDBTableView *ActiveView() const { return FLevels.isEmpty() ? nullptr : FLevels.first().GridView; }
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
