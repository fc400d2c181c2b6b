#pragma once
#include "TBaseSistema.h"

// The anti-dumping duty of an import invoice, one row per addition of the import
// declaration (NOTA_FISCAL_ANTI_DUMPING). A detail of the invoice entity, with
// which it loads and saves.
class TMov_NotaFiscalAntiDumping : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};
