#include "TDataSetTableModel.h"

class TDataSetTableModel::TLink : public TDataLink {
public:
    explicit TLink(TDataSetTableModel *pModelo) : FModelo(pModelo) {}

protected:
    void DataEvent(TDataEvent pEvent, TField *) override
    {
        switch (pEvent) {
        case deFieldChange:
        case deRecordChange:
            FModelo->LinhaAtualMudou();
            break;
        case deDataSetChange:
        case deLayoutChange:
        case deUpdateState:
            FModelo->Recarregar();
            break;
        default:
            break;
        }
    }

private:
    TDataSetTableModel *FModelo;
};

TDataSetTableModel::TDataSetTableModel(QObject *pParent)
    : QAbstractTableModel(pParent), FDataSource(std::make_unique<TDataSource>()), FLink(std::make_unique<TLink>(this))
{
    FLink->SetDataSource(FDataSource.get());
}

TDataSetTableModel::~TDataSetTableModel()
{
    FLink->SetDataSource(nullptr);
}

TDataSet *TDataSetTableModel::DataSet() const
{
    return FDataSource->DataSet();
}

void TDataSetTableModel::SetDataSet(TDataSet *pDataSet)
{
    FDataSource->SetDataSet(pDataSet);
    Recarregar();
}

TField *TDataSetTableModel::FieldOfColumn(int pColumn) const
{
    TDataSet *ds = DataSet();
    if (!ds || pColumn < 0 || pColumn >= int(FColunas.size()) || FColunas[pColumn] >= ds->Fields().Count())
        return nullptr;
    return ds->Fields()[FColunas[pColumn]];
}

void TDataSetTableModel::SetFieldNames(const QStringList &pNames)
{
    if (pNames == FFieldNames)
        return;
    FFieldNames = pNames;
    Recarregar();
}

// The model reports only what it last announced: while the data set's controls
// are disabled rows may come and go, and a view must not see them until the reset.
void TDataSetTableModel::Recarregar()
{
    beginResetModel();
    FColunas.clear();
    FLinhas = 0;
    TDataSet *ds = DataSet();
    if (ds && ds->Active()) {
        if (FFieldNames.isEmpty()) {
            for (int i = 0; i < ds->Fields().Count(); ++i)
                if (ds->Fields()[i]->Visible())
                    FColunas.push_back(i);
        } else {
            for (const QString &nome : FFieldNames)
                if (TField *f = ds->FindField(nome))
                    FColunas.push_back(f->Index());
        }
        FLinhas = ds->RecordCount();
    }
    endResetModel();
}

void TDataSetTableModel::LinhaAtualMudou()
{
    TDataSet *ds = DataSet();
    if (!ds || FColunas.empty())
        return;
    const int linha = ds->RecNo() - 1;
    if (linha < 0 || linha >= FLinhas)
        return;
    emit dataChanged(index(linha, 0), index(linha, int(FColunas.size()) - 1));
}

int TDataSetTableModel::rowCount(const QModelIndex &pParent) const
{
    return pParent.isValid() ? 0 : FLinhas;
}

int TDataSetTableModel::columnCount(const QModelIndex &pParent) const
{
    return pParent.isValid() ? 0 : int(FColunas.size());
}

QVariant TDataSetTableModel::data(const QModelIndex &pIndex, int pRole) const
{
    TDataSet *ds = DataSet();
    if (!ds || !pIndex.isValid() || pIndex.row() >= FLinhas || pIndex.column() >= int(FColunas.size()))
        return QVariant();
    if (pIndex.row() >= ds->RecordCount())
        return QVariant();
    TField *f = FieldOfColumn(pIndex.column());
    if (!f)
        return QVariant();
    switch (pRole) {
    case Qt::DisplayRole:
        return ds->DisplayTextAt(pIndex.row(), f->Index());
    case Qt::EditRole:
        return ds->ValueAt(pIndex.row(), f->Index()).ToQVariant();
    case Qt::TextAlignmentRole:
        switch (f->Alignment()) {
        case taRightJustify: return QVariant(int(Qt::AlignRight | Qt::AlignVCenter));
        case taCenter: return QVariant(int(Qt::AlignCenter));
        default: return QVariant(int(Qt::AlignLeft | Qt::AlignVCenter));
        }
    default:
        return QVariant();
    }
}

QVariant TDataSetTableModel::headerData(int pSection, Qt::Orientation pOrientation, int pRole) const
{
    if (pRole != Qt::DisplayRole)
        return QVariant();
    if (pOrientation == Qt::Vertical)
        return pSection + 1;
    TField *f = FieldOfColumn(pSection);
    return f ? QVariant(f->DisplayLabel()) : QVariant();
}

Qt::ItemFlags TDataSetTableModel::flags(const QModelIndex &pIndex) const
{
    if (!pIndex.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags r = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    TField *f = FieldOfColumn(pIndex.column());
    if (f && f->CanModify())
        r |= Qt::ItemIsEditable;
    return r;
}

bool TDataSetTableModel::setData(const QModelIndex &pIndex, const QVariant &pValue, int pRole)
{
    TDataSet *ds = DataSet();
    TField *f = FieldOfColumn(pIndex.column());
    if (pRole != Qt::EditRole || !ds || !f || !f->CanModify() || pIndex.row() >= FLinhas)
        return false;
    try {
        ds->GotoRow(pIndex.row());
        ds->Edit();
        f->SetText(pValue.toString());
        ds->Post();
        return true;
    } catch (const Exception &) {
        ds->Cancel();
        return false;
    }
}
