#pragma once
#include "TBaseSistema.h"

// The suppliers a sales order represents (PEDIDO_REPRESENTACAO), a detail of
// the order: a loaded row shows the supplier's company name, a changed one the
// trade name of an active supplier.
class TMov_Vendarepresentacao : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
    void FieldOnChange(TField *Sender) override;
};
