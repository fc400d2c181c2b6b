#pragma once
#include <QAbstractTableModel>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "TDataSource.h"

// A Qt table model over a data set, for grids: one row per visible row, plus the
// row being inserted (its values from the edit buffer), one column per visible
// field. A post, a delete or an insert moves single rows, so selection and open
// editors survive it; only opening, filtering and sorting reset the model. While
// the data set's controls are disabled the model keeps what it last reported and
// catches up when they come back (in one reset after more than one change).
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

    // The data set's row shown in a model row: -1 for the row being inserted,
    // -2 for none.
    int LinhaDoDataSet(int pLinha) const;
    // The model row of the data set's current row (the row being inserted
    // included); -1 when there is none.
    int LinhaAtual() const;
    // Makes the row current, posting the row being left as the data set does;
    // raises what the post raises.
    void IrParaLinha(int pLinha);
    // Catches up with the data set now (a listener told before the model); true
    // when that took a reset.
    bool Acompanhar();

    // The role of a cell's text as its field edits it (its edit format, the pt-BR
    // separators), for editors that write text back through the field.
    static constexpr int PapelTextoEdicao = Qt::UserRole + 1;

    int rowCount(const QModelIndex &pParent = QModelIndex()) const override;
    int columnCount(const QModelIndex &pParent = QModelIndex()) const override;
    QVariant data(const QModelIndex &pIndex, int pRole = Qt::DisplayRole) const override;
    QVariant headerData(int pSection, Qt::Orientation pOrientation, int pRole = Qt::DisplayRole) const override;
    // The field a column shows: its name, also while the data set is closed.
    QString CampoDaColuna(int pColuna) const;
    Qt::ItemFlags flags(const QModelIndex &pIndex) const override;
    // Goes to the row (posting the one left), puts it into edit and sets the
    // field's text; the row stays in edit until it is left or posted. A text the
    // field refuses returns false and goes to OnErro.
    bool setData(const QModelIndex &pIndex, const QVariant &pValue, int pRole = Qt::EditRole) override;

    // Where refused values are reported (the grid hands them to the application).
    std::function<void(const std::exception &E)> OnErro;

private:
    class TLink;
    // A change the data set already made and the views are being told about:
    // until it is announced, model rows still mean what they meant before.
    enum TPendente { pNenhum, pRemovida, pInserida, pMovida, pInseridaPostada, pInseridaSaindo };
    void Recarregar();
    void AplicarMudanca(const TMudancaVisao &pMudanca);
    void LinhaAtualMudou();
    void CampoMudou(TField *pField);
    void LinhaMudou(int pLinha);
    std::unique_ptr<TDataSource> FDataSource;
    std::unique_ptr<TLink> FLink;
    std::vector<int> FColunas;   // field index of each column
    QStringList FFieldNames;
    int FLinhas = 0;             // rows announced, the row being inserted included
    int FInsercao = -1;          // model row of the row being inserted; -1 without one
    bool FAtivo = false;
    quint64 FVersao = 0;         // the data set's visible-row version last followed
    TPendente FPendente = pNenhum;
    int FDe = -1, FPara = -1;
    bool FRecarregado = false;   // reset since the data set's last event
};
