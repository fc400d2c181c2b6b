#pragma once
#include "TNFeWebServices.h"

// Asks once for the outcome of a lot's receipt (true when SEFAZ answers 104, lot processed)
// and leaves the documents of the set alone: the answer stays in NFeRetorno.
class TNFeRecibo : public TNFeConsultaRecibo {
public:
    TNFeRecibo(TDOZuNFe *AOwner, TNotasFiscais &ANotasFiscais);
    ~TNFeRecibo() override;
    void Clear() override;

    TdznVersaoDF VersaoDF() const { return FVersaoDF; }

protected:
    bool TratarResposta() override;
};
