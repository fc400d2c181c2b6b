#pragma once
#include <QtGlobal>
#include <functional>

// Deletes, cancels or un-settles an order for the order screens, which sit below
// the invoice folder that does the work (the invoices of the order are cancelled
// with it): the invoice folder's registration hands its worker in.
class TPortaPedidoExcluir {
public:
    enum TOperacao { Excluir = 0, Cancelar = 1, CancelaBaixa = 2 };
    // False when the operator declined to go on (a settlement with deliveries kept).
    using TExecutar = std::function<bool(qint32 pPedidoID, TOperacao pOperacao)>;

    static void SetExecutar(TExecutar pExecutar);
    static bool Disponivel();
    // Raises TExceptionRecursoNaoDisponivel when nothing was handed in.
    static bool Executar(qint32 pPedidoID, TOperacao pOperacao);
};
