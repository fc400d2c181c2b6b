// The invoice screen's batch of referenced invoices: a new return, complement or
// shipment picks the invoices it refers to when its party is set.
#include <memory>

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TDtSetTemp.h"
#include "TPZ_Interface.h"
#include "notafiscal/TSel_NotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "notafiscal/forms/TfSel_NotaFiscalLote.h"
#include "notafiscal/uTMov_NotaFiscalDocReferenciado.h"
#include "uT_ConfiguracaoTipos.h"

// Works in three steps: set the same filters on the query and the selection screen, open the query
// once to see whether there is anything to offer, then show the screen and copy the ticked
// invoices into the reference rows. With nothing to offer it returns without showing a window.
void TfMov_NotaFiscal::SetLote()
{
    TAbsDtSet *d = FMov_NtFiscal->DtSet();
    const int lTipo = d->IsEmpty() ? -1 : FMov_NtFiscal->Campo(S("LKP_TP_TIPO"))->AsInteger();
    // Applies to an invoice being inserted whose kind is one of these five. Otherwise the query is
    // closed, so no rows of an earlier selection stay behind.
    if (d->State() != dsInsert || (lTipo != TpPedTp_DevVenda && lTipo != TpPedTp_DevCompra &&
                                   lTipo != TpPedTp_Complementar && lTipo != TpPedTp_Remessa &&
                                   lTipo != TpPedTp_ComplementarImportacao)) {
        FSel_NtFiscal->Fechar();
        return;
    }
    std::unique_ptr<TfSel_NotaFiscalLote> lTela(new TfSel_NotaFiscalLote(nullptr, FSel_NtFiscal));
    const auto lPreparar = [&] {
        lTela->EmpresaID = FMov_NtFiscal->Campo(S("FK_EMPRESA"))->AsInteger();
        lTela->CadastroID = FMov_NtFiscal->Campo(S("FK_CADASTRO"))->AsInteger();
        FSel_NtFiscal->EmpresaID = lTela->EmpresaID;
        FSel_NtFiscal->CadastroID = lTela->CadastroID;
        // Both receive each kind, so the trial query and the screen look for the same invoices.
        const auto lTipos = [&](std::initializer_list<int> pTipos) {
            for (const int t : pTipos) {
                FSel_NtFiscal->SetTipoPedidoTipo(t);
                lTela->SetTipoPedidoTipo(t);
            }
        };
        switch (lTipo) {
        case TpPedTp_DevVenda:
            lTipos({TpPedTp_Venda});
            break;
        case TpPedTp_DevCompra:
            lTipos({TpPedTp_Compra});
            break;
        case TpPedTp_Complementar:
            lTipos({TpPedTp_Venda, TpPedTp_Compra, TpPedTp_Importacao, TpPedTp_DevCompra});
            break;
        case TpPedTp_Remessa: {
            lTipos({TpPedTp_Remessa});
            // A shipment refers to the ones that went the other way.
            const QString lSentido = FMov_NtFiscal->Campo(S("LKP_TP_ENTRADA_SAIDA"))->AsString();
            lTela->EntradaSaida = lSentido == QLatin1String("S") ? S("E") : lSentido == QLatin1String("E") ? S("S") : QString();
            FSel_NtFiscal->EntradaSaida = lTela->EntradaSaida;
            break;
        }
        // An import complement ends here: it is filtered by company and party, with no kind set.
        default:
            break;
        }
    };
    lPreparar();
    FSel_NtFiscal->FirstOne = true;
    FSel_NtFiscal->Abrir();
    if (FSel_NtFiscal->DtSet()->IsEmpty())
        return;
    // The trial result is dropped before the screen takes over the same query object.
    FSel_NtFiscal->Fechar();
    lTela->ShowModal();
    // Events run while the window is open, so the invoice may have left insertion; references are
    // added to a new one alone.
    if (FMov_NtFiscal->DtSet()->State() != dsInsert)
        return;
    TDtSetTemp *s = FSel_NtFiscal->DtSet();
    TAbsDtSet *r = FMov_NtFiscalDocReferenc->DtSet();
    for (s->First(); !s->Eof(); s->Next()) {
        if (!s->FieldByName(S("Selecionado"))->AsBoolean())
            continue;
        const qint32 lId = s->FieldByName(S("ID"))->AsInteger();
        // Looks for the invoice among the existing references, so setting the party again does not
        // add it twice.
        bool lTem = false;
        for (int i = 0; i < r->RecordCount() && !lTem; ++i)
            lTem = r->ValueAt(i, r->FieldByName(S("FK_NOTA_FISCAL_DESTINO"))->Index()).AsInteger() == lId;
        if (lTem)
            continue;
        FMov_NtFiscalDocReferenc->Incluir();
        FMov_NtFiscalDocReferenc->Campo(S("FK_NOTA_FISCAL_DESTINO"))->SetAsInteger(lId);
        try {
            FMov_NtFiscalDocReferenc->Gravar();
        } catch (...) {
            // A refused invoice (one without its stored document) leaves no row half typed.
            FMov_NtFiscalDocReferenc->Cancelar();
            // Passing the error on ends the loop: references posted before it stay, later ones are
            // not tried.
            throw;
        }
    }
}
