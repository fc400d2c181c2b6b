#pragma once
#include <QString>

#include "TBasePesquisaCursor.h"

// The balance of one product in every active company; owned by the product
// screens it ends with the total of the inactive companies and the grand total
// (when no company shares its stock with another). Set the fields before every
// Abrir: it clears them.
class TCns_ProdutoSaldo : public TBasePesquisa {
public:
    using TBasePesquisa::TBasePesquisa;

    qint32 EmpresaId = 0;
    qint32 ProdutoId = 0;
    qint32 PedidoItemIgnorar = 0;
    qint32 OSItemIgnorar = 0;

    QString RetornaSQL() override;
    QString RetornaFiltro() override;
    void LimpaFiltro() override;
    void AfterOpenDtSet() override;
    void AtribuirParametros(TAbsStatement &pStatement) override;

private:
    // The values bound into the text just built.
    qint32 FEmpresa = 0, FProduto = 0, FPedidoItem = 0, FOSItem = 0;
};
