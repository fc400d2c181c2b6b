#pragma once
#include "TBaseSistema.h"

// The rows of a stand-alone invoice (NOTA_FISCAL_AVULSA): the tax office that
// issued it, its agent and the revenue document paid. A child of the invoice
// entity, loaded and saved with it.
class TMov_NotaFiscalAvulsa : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
};
