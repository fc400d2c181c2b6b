#include "cxGrid.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QStandardItemModel>
#include <algorithm>

#include "TField.h"
#include "TGridDataLink.h"

// ---- table views ----

TDataSource *TcxGridDataController::DataSource() const
{
    return FView->FDataLink ? FView->FDataLink->DataSource() : nullptr;
}

void TcxGridDataController::SetDataSource(TDataSource *AValue)
{
    FView->Vincular(AValue);
}

TcxGridDBTableView::TcxGridDBTableView(TComponent *AOwner, QWidget *AParent)
    : TControlBase<QTableView>(AOwner, AParent), FDataController(this)
{
    SetColor(clWindow);
    verticalHeader()->setVisible(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    horizontalHeader()->setHighlightSections(false);
}

TcxGridDBTableView::~TcxGridDBTableView() = default;

TcxGridDBColumn &TcxGridDBTableView::Columns(int AIndex)
{
    return FColumns.at(size_t(AIndex));
}

TcxGridDBColumn &TcxGridDBTableView::CreateColumn()
{
    FColumns.emplace_back();
    FColumns.back().Position.ColIndex = int(FColumns.size()) - 1;
    return FColumns.back();
}

QList<const TcxGridDBColumn *> TcxGridDBTableView::ColunasVisiveis() const
{
    QList<const TcxGridDBColumn *> r;
    for (const TcxGridDBColumn &c : FColumns)
        if (c.Visible)
            r << &c;
    return r;
}

QList<const TcxGridDBColumn *> TcxGridDBBandedTableView::ColunasVisiveis() const
{
    QList<const TcxGridDBColumn *> r = TcxGridDBTableView::ColunasVisiveis();
    std::stable_sort(r.begin(), r.end(), [](const TcxGridDBColumn *a, const TcxGridDBColumn *b) {
        return a->Position.BandIndex != b->Position.BandIndex ? a->Position.BandIndex < b->Position.BandIndex
                                                              : a->Position.ColIndex < b->Position.ColIndex;
    });
    return r;
}

const TcxGridDBColumn *TcxGridDBTableView::ColunaDoCampo(const QString &AFieldName) const
{
    for (const TcxGridDBColumn *c : ColunasVisiveis())
        if (c->DataBinding.FieldName.compare(AFieldName, Qt::CaseInsensitive) == 0)
            return c;
    return nullptr;
}

void TcxGridDBTableView::ColunasAlteradas()
{
    if (!FDataLink)
        return;
    QStringList lCampos;
    for (const TcxGridDBColumn *c : ColunasVisiveis())
        lCampos << c->DataBinding.FieldName;
    FDataLink->SetFieldNames(lCampos);
    AplicarLarguras();
}

void TcxGridDBTableView::Vincular(TDataSource *AValue)
{
    if (!FDataLink) {
        FDataLink = new TGridDataLink(this);
        FDataLink->TituloColuna = [this](TField *f, int pRole) -> QVariant {
            const TcxGridDBColumn *c = f ? ColunaDoCampo(f->FieldName()) : nullptr;
            if (!c || pRole != Qt::DisplayRole || c->Caption.isEmpty())
                return QVariant();
            return c->Caption;
        };
        QObject::connect(FDataLink->Modelo(), &QAbstractItemModel::modelReset, this, [this] { AplicarLarguras(); });
    }
    QStringList lCampos;
    for (const TcxGridDBColumn *c : ColunasVisiveis())
        lCampos << c->DataBinding.FieldName;
    FDataLink->SetFieldNames(lCampos);
    FDataLink->Vincular(AValue);
    AplicarLarguras();
}

void TcxGridDBTableView::AplicarLarguras()
{
    if (!FDataLink)
        return;
    for (int i = 0; i < FDataLink->Modelo()->columnCount(); ++i)
        if (TField *f = FDataLink->Modelo()->FieldOfColumn(i))
            if (const TcxGridDBColumn *c = ColunaDoCampo(f->FieldName()))
                setColumnWidth(i, c->Width);
}

void TcxGridDBTableView::AplicarAparenciaExtra()
{
    AplicarLarguras();
}

// ---- the grid ----

TcxGrid::TcxGrid(TComponent *AOwner, QWidget *AParent) : TControlBase<QWidget>(AOwner, AParent)
{
    resize(250, 200);
}

TcxGridLevel &TcxGrid::AddLevel(TcxGridDBTableView *AView)
{
    FLevels.append({QString(), AView});
    if (AView) {
        AView->setParent(this);
        AView->setGeometry(rect());
        AView->setVisible(FLevels.size() == 1);
    }
    return FLevels.last();
}

void TcxGrid::resizeEvent(QResizeEvent *AEvent)
{
    TControlBase<QWidget>::resizeEvent(AEvent);
    for (const TcxGridLevel &l : FLevels)
        if (l.GridView)
            l.GridView->setGeometry(rect());
}

void TcxGrid::contextMenuEvent(QContextMenuEvent *AEvent)
{
    if (FPopupMenu && FPopupMenu->Count() > 0)
        FPopupMenu->Menu()->popup(AEvent->globalPos());
    else
        TControlBase<QWidget>::contextMenuEvent(AEvent);
}

// ---- tree list ----

TcxDBTreeList::TcxDBTreeList(TComponent *AOwner, QWidget *AParent)
    : TControlBase<QTreeView>(AOwner, AParent), FModelo(new QStandardItemModel(this))
{
    FLink.FLista = this;
    setModel(FModelo);
    SetColor(clWindow);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    resize(250, 150);
}

TcxDBTreeList::~TcxDBTreeList()
{
    FLink.SetDataSource(nullptr);
}

void TcxDBTreeList::SetDataSource(TDataSource *AValue)
{
    FLink.SetDataSource(AValue);
    Recarregar();
}

TcxDBTreeListColumn &TcxDBTreeList::CreateColumn()
{
    FColumns.emplace_back();
    return FColumns.back();
}

void TcxDBTreeList::Recarregar()
{
    FModelo->clear();
    QStringList lTitulos;
    for (const TcxDBTreeListColumn &c : FColumns)
        lTitulos << c.Caption;
    FModelo->setHorizontalHeaderLabels(lTitulos);
    TDataSet *ds = FLink.DataSet();
    TField *lChave = ds && ds->Active() ? ds->FindField(KeyField) : nullptr;
    TField *lPai = ds && ds->Active() ? ds->FindField(ParentField) : nullptr;
    if (!lChave)
        return;
    QList<int> lCampos;
    for (const TcxDBTreeListColumn &c : FColumns) {
        TField *f = ds->FindField(c.DataBinding.FieldName);
        lCampos << (f ? f->Index() : -1);
    }
    // Nodes first, then each under its parent; a missing parent (or a parent
    // loop) leaves the node at the top, so no row is ever lost.
    QHash<QString, QList<QStandardItem *>> lNos;
    QList<QPair<QString, QString>> lOrdem;
    for (int r = 0; r < ds->RecordCount(); ++r) {
        QList<QStandardItem *> lLinha;
        for (int i : lCampos)
            lLinha << new QStandardItem(i >= 0 ? ds->DisplayTextAt(r, i) : QString());
        if (lLinha.isEmpty())
            lLinha << new QStandardItem();
        const QString k = VarToStr(ds->ValueAt(r, lChave->Index()));
        const QString p = lPai ? VarToStr(ds->ValueAt(r, lPai->Index())) : QString();
        lLinha.first()->setData(k, Qt::UserRole);
        lNos.insert(k, lLinha);
        lOrdem.append({k, p});
    }
    QHash<QString, QString> lPais;
    for (const auto &[k, p] : lOrdem)
        lPais.insert(k, p);
    for (const auto &[k, p] : lOrdem) {
        const QList<QStandardItem *> lLinha = lNos.value(k);
        // Up the chain of parents: a chain that comes back (to this node or to
        // any other) is a loop, cut here.
        bool lNoTopo = p == k || !lNos.contains(p);
        QString a = p;
        for (int lPassos = 0; !lNoTopo && lNos.contains(a); ++lPassos) {
            a = lPais.value(a);
            lNoTopo = a == k || lPassos > lOrdem.size();
        }
        if (lNoTopo)
            FModelo->appendRow(lLinha);
        else
            lNos.value(p).first()->appendRow(lLinha);
    }
    for (int i = 0; i < int(FColumns.size()); ++i)
        setColumnWidth(i, FColumns.at(size_t(i)).Width);
    expandAll();
}

void TcxDBTreeList::TLink::DataEvent(TDataEvent pEvent, TField *)
{
    if (pEvent == deDataSetChange || pEvent == deLayoutChange || pEvent == deUpdateState
        || pEvent == deRecordChange)
        FLista->Recarregar();
}
