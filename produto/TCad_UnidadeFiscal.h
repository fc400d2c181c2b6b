#pragma once
#include "TBaseSistema.h"

// A fiscal unit (SYS_PRODUTO_UNIDADE): an abbreviation and its description. A
// row the operator creates takes its key at once, before it is saved.
class TCad_UnidadeFiscal : public TBaseSistema {
public:
    using TBaseSistema::TBaseSistema;

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
