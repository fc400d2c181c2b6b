#pragma once
#include <QtGlobal>
#include <memory>

#include "TBase.h"

class TAbsSQL;

// Stores a product's per-unit ST base and value in its fiscal row of one
// product fiscal group, in the owner's transaction; a product without that row
// is left as it is.
class TOtr_ProdutoSubstituicaoTributariaSet : public TBase {
public:
    explicit TOtr_ProdutoSubstituicaoTributariaSet(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_ProdutoSubstituicaoTributariaSet() override;

    void Execute(qint32 pProdutoId, qint32 pGrupoFiscalID, double pBase, double pValor);

private:
    std::unique_ptr<TAbsSQL> FSQLProdutoUpd;
};
