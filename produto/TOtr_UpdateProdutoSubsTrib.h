#pragma once
#include <QtGlobal>

#include "TBase.h"
#include "enums/TMercadoriaOrigem.h"

// Writes back what a purchase invoice says of a product's ST into its fiscal
// row of one product fiscal group (PRODUTO_FISCAL), per unit, in the owner's
// transaction. A value or base that rounds to 0.00 writes nothing.
class TOtr_UpdateProdutoSubsTrib : public TBase {
public:
    using TBase::TBase;

    qint32 FProdutoID = 0;
    qint32 FFiscalGrupoID = 0;
    double FValorSubTrib = 0;
    double FBaseCalcSubTrib = 0;
    double FValorFCPSubTrib = 0;
    double FBaseCalcFCPSubTrib = 0;
    double FALIQ_ICMS_FCP = 0;
    double FVALOR_ICMS = 0;
    double FPERC_RED_ICMS_ST = 0;

    void Atualizar();
    // These operations have no fields to offer.
    TField *Campo(const QString &pFieldName) override;
};

// Writes back a product's goods origin; a direct import also turns an internal
// CST "60" with an internal legal basis into "10".
class TOtr_UpdateProdutoOrigem : public TBase {
public:
    using TBase::TBase;

    qint32 FProdutoID = 0;
    qint32 FFiscalGrupoID = 0;
    TMercadoriaOrigem FOrigem = MercOr_Nacional;

    void Atualizar();
    TField *Campo(const QString &pFieldName) override;
};
