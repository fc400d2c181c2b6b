#pragma once
#include <QtGlobal>
#include <functional>

#include "TBase.h"
#include "uT_TipoComumEvento.h"

class TMov_NotaFiscal;
class TMov_NotaFiscalItem;
class TMov_NotaFiscalItemVeiculosNovos;
class TMov_NotaFiscalItemArmamentos;
class TMov_NotaFiscalItemMedicamento;
class TMov_Pedido;
class TMov_PedidoItem;
class TMov_PedidoItemGarantia;
class TMov_PedidoItemLote;

// Called with the ID of a purchase order just generated from an invoice.
using TAbsPedidoItemLoteEvent = std::function<void(qint32 pPedidoItem)>;

// The base of the XML importers: it owns the order entities an invoice is turned
// into. Created with an owner and no database it works in a transaction of its
// own, which every entity it owns shares.
class TOtr_XmlToNotaFiscal : public TBase {
public:
    explicit TOtr_XmlToNotaFiscal(TBaseOwner aOwner, TAbsDataBase *pBase = nullptr);

    TAbsProgressEvent OnProgress;
    TAbsPedidoItemLoteEvent OnPedidoItemComplete;

    TMov_Pedido *FMov_Pedido = nullptr;
    TMov_PedidoItem *FMov_PedidoItem = nullptr;
    TMov_PedidoItemGarantia *FMov_PedidoItemGarantia = nullptr;
    TMov_PedidoItemLote *FMov_PedidoItemLote = nullptr;

    // An order (PEDIDO pPedidoID, status invoiced) that mirrors the invoice: its
    // header, one item per invoice item, a warranty row per vehicle or weapon and a
    // batch row per medicine batch. Written when pSendToDb, else left in the
    // entities for the caller to send. An inactive customer or product refuses it
    // and leaves nothing pending.
    virtual void ExecuteGerarPedido(qint32 pPedidoID, bool pSendToDb, TMov_NotaFiscal *pMov_NotaFiscal,
                                    TMov_NotaFiscalItem *pMov_NotaFiscalItem,
                                    TMov_NotaFiscalItemVeiculosNovos *pMov_NotaFiscalItemVeiculosNovos,
                                    TMov_NotaFiscalItemArmamentos *pMov_NotaFiscalItemArmamento,
                                    TMov_NotaFiscalItemMedicamento *pMov_NotaFiscalItemMedicamento);

protected:
    void AfterConstruction() override;

private:
    void IncluirGarantia(TMov_NotaFiscal *pMov_NotaFiscal, const QString &pSerie);
    void Progresso(const QString &pMensagem, int pPos, int pMax);
};
