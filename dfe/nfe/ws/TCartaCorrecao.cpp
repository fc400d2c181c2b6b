/*
 * Copies the correction letters the caller has filled, field by field, into the component's event
 * batch and sends that batch through the ordinary event call.
 */
#include "TCartaCorrecao.h"

#include "TDOZuNFe.h"

namespace {

// What a correction letter carries; the type is always teCCe, whatever the holder says.
void CopiarCartaCorrecao(const TInfEvento &ADe, TInfEvento &APara)
{
    APara.id = ADe.id;
    APara.SetcOrgao(ADe.cOrgaoGravado());
    APara.tpAmb = ADe.tpAmb;
    APara.CNPJ = ADe.CNPJ;
    APara.chNFe = ADe.chNFe;
    APara.dhEvento = ADe.dhEvento;
    APara.tpEvento = teCCe;
    APara.nSeqEvento = ADe.nSeqEvento;
    APara.versaoEvento = ADe.versaoEvento;
    APara.detEvento.versao = ADe.detEvento.versao;
    APara.detEvento.descEvento = ADe.detEvento.descEvento;
    APara.detEvento.SetxCondUso(ADe.detEvento.xCondUso());
    APara.detEvento.xCorrecao = ADe.detEvento.xCorrecao;
}

} // namespace

bool TDOZuNFe::EnviarCartaCorrecao(qint64 idLote)
{
    TEventoNFe &lote = EventoNFe();
    // The batch belongs to the component and outlives this call, so events left from an earlier
    // one would be sent again with the letters.
    lote.Evento.Clear();
    for (const TInfEventoCollectionItem &carta : CartaCorrecao().CCe().Evento)
        CopiarCartaCorrecao(carta.InfEvento, lote.Evento.New().InfEvento);
    return EnviarEvento(idLote);
}
