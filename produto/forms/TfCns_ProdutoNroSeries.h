#pragma once
#include "produto/TCns_ProdutoNroSeries.h"
#include "uT_Modal.h"
#include "ui/cadastro/TDescricaoTela.h"

class TDBGrid;

// "Consulta de Número de Série [ESC Para Sair]": the serial numbers of a product
// still in stock; Esc or a double click closes it on the row the operator stands on.
class TfCns_ProdutoNroSeries : public TModal {
    Q_OBJECT
public:
    explicit TfCns_ProdutoNroSeries(TComponent *AOwner);
    ~TfCns_ProdutoNroSeries() override;

    TCns_ProdutoNroSeries *const FCns_NroSeries;
    TDBGrid *DBGrid_NroSeries = nullptr;
    qint32 FProdutoID = 0;
    qint32 FGradeID = 0;

    // The serial number chosen for pProdutoID, empty for an empty list.
    static QString Execute(qint32 pProdutoID);

private:
    TConstrutorTela *FConstrutor;
};
