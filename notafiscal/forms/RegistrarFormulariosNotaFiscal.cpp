/*
 * Makes the invoice folder's forms available through TRegistroFormularios and connects the order
 * port to this folder's worker. The forms are registered by type, the main invoice screen and its
 * item detail forms alike, and the last step hands the port its callback. Until that step has run,
 * TPortaPedidoExcluir has no executor from here, so it must come before an order is deleted or
 * cancelled.
 */
#include "notafiscal/forms/RegistrarFormulariosNotaFiscal.h"

#include <memory>

#include "TRegistroFormularios.h"
#include "notafiscal/forms/TFOtr_CopiaNotaFiscal.h"
#include "notafiscal/forms/TfMov_DevolucaoVendaPropria.h"
#include "notafiscal/forms/TfCad_PDVJustificativaCancelamento.h"
#include "notafiscal/uTOtr_PedidoExcluir.h"
#include "pedido/TPortaPedidoExcluir.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemArmamentos.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemCombustiveis.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemPapelImune.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemVeiculosNovos.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemMedicamento.h"
#include "notafiscal/forms/TfMov_NotaFiscalItemExportacao.h"

void RegistrarFormulariosNotaFiscal()
{
    TRegistroFormularios::Registrar<TfMov_NotaFiscal>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalItemArmamentos>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalItemVeiculosNovos>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalItemCombustiveis>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalItemPapelImune>();
    TRegistroFormularios::Registrar<TfCad_PDVJustificativaCancelamento>();
    TRegistroFormularios::Registrar<TFOtr_CopiaNotaFiscal>();
    TRegistroFormularios::Registrar<TfMov_DevolucaoVendaPropria>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalItemMedicamento>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalItemRastreio>();
    TRegistroFormularios::Registrar<TfMov_NotaFiscalItemExportacao>();
    InstalarExclusaoPedido();
}

void InstalarExclusaoPedido()
{
    // The order screens delete and cancel orders through this folder's worker,
    // which cancels the order's invoices with it.
    TOtr_PedidoExcluir::SetPedirJustificativa(&T_PDVCancelamento::Execute);
    // Each call builds its own worker, held by the unique_ptr and so freed even when an operation
    // throws. Excluir and Cancelar count as done once they return; a failure there can only show
    // as an exception.
    TPortaPedidoExcluir::SetExecutar([](qint32 pPedido, TPortaPedidoExcluir::TOperacao pOperacao) {
        std::unique_ptr<TOtr_PedidoExcluir> e(TBase::Create<TOtr_PedidoExcluir>(nullptr));
        switch (pOperacao) {
        case TPortaPedidoExcluir::Excluir:
            e->Excluir(pPedido);
            return true;
        case TPortaPedidoExcluir::Cancelar:
            e->Cancelar(pPedido);
            return true;
        // Leaves the switch instead of returning true, because this operation's own result is the
        // answer the caller gets.
        case TPortaPedidoExcluir::CancelaBaixa:
            break;
        }
        return e->CancelaBaixa(pPedido);
    });
}
