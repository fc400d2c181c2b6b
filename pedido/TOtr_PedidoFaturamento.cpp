#include "pedido/TOtr_PedidoFaturamento.h"

#include "uT_TipoComumException.h"

namespace {

TOtr_PedidoFaturamento::TFaturar &Faturador()
{
    static TOtr_PedidoFaturamento::TFaturar f;
    return f;
}

}  // namespace

void TOtr_PedidoFaturamento::SetFaturar(TFaturar pFaturar)
{
    Faturador() = std::move(pFaturar);
}

bool TOtr_PedidoFaturamento::Disponivel()
{
    return bool(Faturador());
}

QList<qint32> TOtr_PedidoFaturamento::Faturar(TBase *pDono, qint32 pPedidoID, bool pIncluiServico)
{
    if (!Faturador())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("A geração de nota fiscal não está disponível."));
    return Faturador()(pDono, pPedidoID, pIncluiServico);
}
