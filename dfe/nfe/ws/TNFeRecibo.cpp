#include "TNFeRecibo.h"

#include "NFeWS_Comum.h"
#include "TDOZuNFe.h"
#include "dznAuxiliar.h"
#include "dznConversao.h"

using namespace NFeWS;

TNFeRecibo::TNFeRecibo(TDOZuNFe *AOwner, TNotasFiscais &ANotasFiscais) : TNFeConsultaRecibo(AOwner, ANotasFiscais)
{
    TNFeRecibo::Clear();
}

TNFeRecibo::~TNFeRecibo() = default;

void TNFeRecibo::Clear()
{
    TNFeConsultaRecibo::Clear();
    FPStatus = stNFeRecibo;
}

bool TNFeRecibo::TratarResposta()
{
    // An answer that could not be read is no processed lot, whatever status it showed.
    return LerRetorno() && FcStat == 104;
}

namespace DOZuNFe {

TNFeRecibo &TWebServices::Recibo()
{
    if (!FRecibo)
        FRecibo = std::make_unique<TNFeRecibo>(FDOZuNFe, FDOZuNFe->NotasFiscais());
    return *FRecibo;
}

} // namespace DOZuNFe
