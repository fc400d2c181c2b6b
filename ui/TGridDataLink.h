#pragma once
#include <QIdentityProxyModel>
#include <QObject>
#include <QPointer>
#include <functional>

#include "TDataSetTableModel.h"

class QAbstractItemView;

// A grid's binding to its data source: the rows follow the data set, the
// current row follows the cursor both ways, and a burst of changes made under
// DisableControls reaches the view as one reset when the controls come back.
// Column titles come from the grid (TituloColuna) when it has its own.
class TGridDataLink : public QObject, public TDataLink {
    Q_OBJECT
public:
    explicit TGridDataLink(QAbstractItemView *pView);
    ~TGridDataLink() override;

    // Binds (or unbinds, with nullptr) and puts the model under the view.
    void Vincular(TDataSource *pDataSource);
    TDataSetTableModel *Modelo() const { return FModelo; }
    QAbstractItemModel *ModeloVisivel() const;
    void SetFieldNames(const QStringList &pNames) { FModelo->SetFieldNames(pNames); }
    // Header data of a column of the grid's own, or an invalid QVariant for the field's.
    std::function<QVariant(TField *pField, int pRole)> TituloColuna;
    // Resets of the rows seen by the view since the binding (one per batch).
    int Recargas() const { return FRecargas; }

protected:
    void DataEvent(TDataEvent pEvent, TField *pField) override;

private:
    class TProxy;
    void SeguirDataSet();
    void SincronizarLinha();
    void LinhaDaGradeMudou(const QModelIndex &pAtual);

    QPointer<QAbstractItemView> FView;
    TDataSetTableModel *FModelo = nullptr;
    TProxy *FProxy = nullptr;
    bool FSincronizando = false;
    int FRecargas = 0;
};
