#pragma once
#include <QHash>
#include <QPointer>

#include "DBGrids.h"
#include "TField.h"

class TDataSet;

// Kept by a form for one of its grids: re-opening the grid's data set loses the
// fields' display handlers and formats, so they are captured before and put back
// after; and the titles of the columns the rows are ordered by are shown bold.
class TPZInterfaceGridListener : public TObjectComponent {
    Q_OBJECT
public:
    TPZInterfaceGridListener(TComponent *AOwner, TDBGrid *pGrid);
    bool EhDaGrid(TDBGrid *pGrid) const { return pGrid && FGrid == pGrid; }
    TDBGrid *Grid() const { return FGrid; }

    void CapturarFormatacao(TDataSet *pDataSet);
    // Raises when a captured field is gone from the re-opened data set.
    void RestaurarFormatacao(TDataSet *pDataSet);
    // After an open: a column is bold when the ordering left "/*INDEX_<n>_*/" in the
    // SQL, n being 1 + the index of its field (0 for a field not in the data set).
    void QueryAfterOpen(TDataSet *pDataSet, const QString &pSQL);
    // After an index change: the columns of the current index's fields are bold.
    void IndexChange(TDataSet *pDataSet);

private:
    void Negrito(int pColuna, bool pValor);
    QPointer<TDBGrid> FGrid;
    QHash<QString, TFieldGetTextEvent> FGetText;
    QHash<QString, QString> FDisplayFormat;
};
