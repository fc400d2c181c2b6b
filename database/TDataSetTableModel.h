#pragma once
#include <QAbstractTableModel>
#include <memory>
#include <vector>

#include "TDataSource.h"

// A Qt table model over a data set, for grids: one row per visible row, one
// column per visible field. While the data set's controls are disabled the model
// keeps what it last reported and catches up in one reset when they come back.
class TDataSetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TDataSetTableModel(QObject *pParent = nullptr);
    ~TDataSetTableModel() override;

    TDataSet *DataSet() const;
    void SetDataSet(TDataSet *pDataSet);
    // The field shown in a column.
    TField *FieldOfColumn(int pColumn) const;
    // The fields shown, by name and in this order (names not found are left out);
    // empty shows every visible field.
    void SetFieldNames(const QStringList &pNames);
    QStringList FieldNames() const { return FFieldNames; }

    int rowCount(const QModelIndex &pParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &pParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &pIndex, int pRole = Qt::DisplayRole) const override;
    QVariant headerData(int pSection, Qt::Orientation pOrientation, int pRole = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &pIndex) const override;
    // Goes to the row, edits, sets the field's text and posts; errors go back as false.
    bool setData(const QModelIndex &pIndex, const QVariant &pValue, int pRole = Qt::EditRole) override;

private:
    class TLink;
    void Recarregar();
    void LinhaAtualMudou();
    std::unique_ptr<TDataSource> FDataSource;
    std::unique_ptr<TLink> FLink;
    std::vector<int> FColunas;   // field index of each column
    QStringList FFieldNames;
    int FLinhas = 0;
};
