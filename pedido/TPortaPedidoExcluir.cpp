/*
 * Keeps one callback that does the order work and forwards each request to it; with none handed
 * in, Executar throws.
 */
#include "pedido/TPortaPedidoExcluir.h"

#include "uT_TipoComumException.h"

namespace {

TPortaPedidoExcluir::TExecutar &Executor()
{
    static TPortaPedidoExcluir::TExecutar e;
    return e;
}

}  // namespace

void TPortaPedidoExcluir::SetExecutar(TExecutar pExecutar)
{
    Executor() = std::move(pExecutar);
}

bool TPortaPedidoExcluir::Disponivel()
{
    return bool(Executor());
}

bool TPortaPedidoExcluir::Executar(qint32 pPedidoID, TOperacao pOperacao)
{
    if (!Executor())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("A exclusão de pedidos não está disponível!"));
    // False comes from the worker itself; a missing worker is reported by the exception above.
    return Executor()(pPedidoID, pOperacao);
}
