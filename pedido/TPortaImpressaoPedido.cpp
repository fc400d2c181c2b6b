/*
 * Keeps three replaceable callbacks, for order models, quote models and text layouts, and forwards
 * print calls to them. Each callback sits in its own slot, which the matching setter, availability
 * test and call all share. A call on an empty slot throws TExceptionRecursoNaoDisponivel, so
 * callers that want to avoid the exception ask the matching Tem function first.
 */
#include "pedido/TPortaImpressaoPedido.h"

#include "uT_TipoComumException.h"

namespace {

TPortaImpressaoPedido::TImprimirModelo &Modelo()
{
    // Built on first use, so a setter that runs early in start-up still finds a constructed slot.
    static TPortaImpressaoPedido::TImprimirModelo f;
    return f;
}

TPortaImpressaoPedido::TImprimirModelo &Orcamento()
{
    static TPortaImpressaoPedido::TImprimirModelo f;
    return f;
}

TPortaImpressaoPedido::TLayoutPDF &Layout()
{
    static TPortaImpressaoPedido::TLayoutPDF f;
    return f;
}

}  // namespace

void TPortaImpressaoPedido::SetImprimirModelo(TImprimirModelo p)
{
    // Replaces what was there; passing an empty function empties the slot again, and
    // TemImprimirModelo then answers false.
    Modelo() = std::move(p);
}

bool TPortaImpressaoPedido::TemImprimirModelo()
{
    return bool(Modelo());
}

void TPortaImpressaoPedido::ImprimirModelo(const QList<qint32> &pPedidos, qint32 pModelo, qint32 pEmpresa)
{
    if (!Modelo())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Os modelos de impressão de pedido não estão disponíveis."));
    Modelo()(pPedidos, pModelo, pEmpresa);
}

void TPortaImpressaoPedido::SetImprimirOrcamento(TImprimirModelo p)
{
    Orcamento() = std::move(p);
}

bool TPortaImpressaoPedido::TemImprimirOrcamento()
{
    return bool(Orcamento());
}

void TPortaImpressaoPedido::ImprimirOrcamento(const QList<qint32> &pPedidos, qint32 pModelo, qint32 pEmpresa)
{
    if (!Orcamento())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Os modelos de impressão de orçamento não estão disponíveis."));
    Orcamento()(pPedidos, pModelo, pEmpresa);
}

void TPortaImpressaoPedido::SetLayoutPDF(TLayoutPDF p)
{
    Layout() = std::move(p);
}

bool TPortaImpressaoPedido::TemLayoutPDF()
{
    return bool(Layout());
}

void TPortaImpressaoPedido::LayoutPDF(bool pMini, qint32 pLayout, qint32 pPedido, const QString &pArquivo)
{
    if (!Layout())
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("A impressão de layouts de texto não está disponível."));
    Layout()(pMini, pLayout, pPedido, pArquivo);
}
