/*
 * Answers which events an invoice allows with one yes-or-no question to the database per event.
 * Permitidos branches on the emission type its caller passes: type 1 looks only for a received
 * document, any other type tests the letter and the cancellations. The delivery question runs
 * after both branches, because its own condition checks the stored emission type.
 */
#include "notafiscal/TOtr_NotaFiscalEventos.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "notafiscal/TPortaEmissaoNotaFiscal.h"

namespace {

// The invoice's own row under a condition on it (alias NT); false when it does not hold.
bool Vale(qint32 pNotaID, const QString &pCondicao)
{
    try {
        return !Vazio(TBaseDadosPadrao::BD()->GetLookup(Variant(pNotaID), S("NT.ID"), S("NOTA_FISCAL NT"), S("NT.ID"),
                                                         pCondicao, nullptr, false));
    } catch (const std::exception &) {
        return false;
    }
}

}  // namespace

TOtr_NotaFiscalEventos TOtr_NotaFiscalEventos::Permitidos(qint32 pNotaID, int pEmissaoTipo)
{
    TOtr_NotaFiscalEventos r;
    if (pNotaID == 0)
        return r;
    if (pEmissaoTipo == 1) {
        r.Manifestacao = DocumentoRecebido(pNotaID) != 0;
    } else {
        r.CartaCorrecao = Vale(pNotaID, S("(NT.STATUS = 1) and (NT.MODELO_DOC_FISCAL = 24) and exists(select NFE.ID from "
                                          "NOTA_FISCAL_NFE NFE where NFE.FK_NOTA_FISCAL = NT.ID and NFE.XML_TIPO = 0)"));
        // The cancellation screens' own test, read where they live.
        try {
            // Substitution is asked only once plain cancellation is allowed. If that second test
            // throws, the first answer is withdrawn too.
            r.Cancelamento = TOtr_NotaFiscalEmissaoRegras::PodeCancelar(pNotaID);
            r.CancelamentoSubstituicao = r.Cancelamento && TOtr_NotaFiscalEmissaoRegras::PodeCancelarSubstituicao(pNotaID);
        } catch (const std::exception &) {
            r.Cancelamento = r.CancelamentoSubstituicao = false;
        }
    }
    // A delivery row with STATUS 2 does not count against the invoice: with only such rows it is
    // allowed again, while one row with STATUS 1 blocks it.
    r.Entrega = Vale(pNotaID, S("(NT.STATUS = 1) and (NT.EMISSAO_TIPO = 0) and (NT.MODELO_DOC_FISCAL = 24) and not "
                                "exists(select CE.ID from NOTA_FISCAL_COMP_ENT CE where CE.FK_NOTA_FISCAL = NT.ID and "
                                "CE.STATUS <> 2)"));
    return r;
}

qint32 TOtr_NotaFiscalEventos::DocumentoRecebido(qint32 pNotaID)
{
    try {
        const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(pNotaID), S("FK_NOTA_FISCAL"), S("NOTA_FISCAL_NSU"),
                                                            S("ID"), S("TIPO_DOCUMENTO = 0"), nullptr, false);
        return Vazio(v) ? 0 : v.AsInteger();
    } catch (const std::exception &) {
        return 0;
    }
}
