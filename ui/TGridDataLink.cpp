#include "TGridDataLink.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

#include "TForm.h"

class TGridDataLink::TProxy : public QIdentityProxyModel {
public:
    TProxy(TGridDataLink *pLink) : QIdentityProxyModel(pLink), FLink(pLink) {}
    QVariant headerData(int pSection, Qt::Orientation pOrientation, int pRole) const override
    {
        if (pOrientation == Qt::Horizontal && FLink->TituloColuna) {
            const QVariant v = FLink->TituloColuna(FLink->FModelo->FieldOfColumn(pSection), pRole);
            if (v.isValid())
                return v;
        }
        return QIdentityProxyModel::headerData(pSection, pOrientation, pRole);
    }

private:
    TGridDataLink *FLink;
};

TGridDataLink::TGridDataLink(QAbstractItemView *pView)
    : QObject(pView), FView(pView), FModelo(new TDataSetTableModel(this)), FProxy(new TProxy(this))
{
    FProxy->setSourceModel(FModelo);
    connect(FModelo, &QAbstractItemModel::modelReset, this, [this] {
        ++FRecargas;
        SincronizarLinha();
    });
}

QAbstractItemModel *TGridDataLink::ModeloVisivel() const
{
    return FProxy;
}

TGridDataLink::~TGridDataLink()
{
    SetDataSource(nullptr);
}

void TGridDataLink::Vincular(TDataSource *pDataSource)
{
    SetDataSource(pDataSource);
    if (FView && FView->model() != FProxy) {
        FView->setModel(FProxy);
        connect(FView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex &pAtual, const QModelIndex &) { LinhaDaGradeMudou(pAtual); });
    }
    SeguirDataSet();
    FRecargas = 0;
}

void TGridDataLink::SeguirDataSet()
{
    if (FModelo->DataSet() != DataSet())
        FModelo->SetDataSet(DataSet());
}

void TGridDataLink::SincronizarLinha()
{
    TDataSet *ds = DataSet();
    if (!FView || !ds || !ds->Active() || FSincronizando)
        return;
    const int lLinha = ds->RecNo() - 1;
    if (lLinha < 0 || lLinha >= FProxy->rowCount())
        return;
    const int lColuna = qMax(0, FView->currentIndex().column());
    if (FView->currentIndex().row() == lLinha)
        return;
    FSincronizando = true;
    FView->setCurrentIndex(FProxy->index(lLinha, qMin(lColuna, qMax(0, FProxy->columnCount() - 1))));
    FSincronizando = false;
}

// A row picked in the grid becomes the data set's current row.
void TGridDataLink::LinhaDaGradeMudou(const QModelIndex &pAtual)
{
    TDataSet *ds = DataSet();
    if (FSincronizando || !ds || !ds->Active() || !pAtual.isValid() || pAtual.row() == ds->RecNo() - 1)
        return;
    FSincronizando = true;
    try {
        ds->GotoRow(pAtual.row());
    } catch (const std::exception &E) {
        // A row that cannot be left (a failing post) keeps the cursor where it
        // was; the operator is told why. Nothing may throw through Qt here.
        Application().HandleException(E);
    } catch (...) {
    }
    FSincronizando = false;
    SincronizarLinha();
}

void TGridDataLink::DataEvent(TDataEvent pEvent, TField *)
{
    switch (pEvent) {
    case deLayoutChange:
    case deUpdateState:
        SeguirDataSet();
        SincronizarLinha();
        break;
    case deDataSetScroll:
    case deDataSetChange:
        SincronizarLinha();
        break;
    default:
        break;
    }
}
