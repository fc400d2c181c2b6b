#pragma once
#include <QtGlobal>
#include <functional>

#include "TBase.h"

class TMov_VendaPedido;

// "Gerar Nt. Fiscal" of a sales order: the permission, the order's kind,
// customer and status, its product and service totals, the questions to the
// operator (through the message port, before any row is held), and then, in
// the order entity's transaction, the order taken from other workstations and
// read again, its status 4 and the invoice by the invoice folder's converter.
// Created with the order entity's transaction as owner, it is freed by its
// creator after one billing.
class TOtr_PedidoFaturar : public TBase {
public:
    explicit TOtr_PedidoFaturar(TMov_VendaPedido *pPedido);

    // Without "FUNÇÕES - PERMITIR GERAR NOTA FISCAL": "Permissão de acesso negado!".
    static void ExigirPermissao();

    // Each step of the billing, 1 to 3, for a progress window.
    std::function<void(int pPasso)> OnPasso;

    // Bills the loaded order. The invoice made, or the valid one it already had;
    // 0 when no invoice was made (services left out of a service-only order).
    // A refusal leaves the database as it was and the entity out of edit.
    qint32 Execute();

private:
    void Passo(int pPasso);
    TMov_VendaPedido *FPedido;
};
