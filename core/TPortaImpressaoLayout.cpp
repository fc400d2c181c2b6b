/*
 * Keeps the print routes in process-wide slots and forwards each print call to the function
 * installed in its slot. The setters fill the slots, the Tem... queries tell a screen whether a
 * route exists, and the print calls throw when their slot is empty. The slots have no lock, so
 * install the routes before other threads use the port.
 */
#include "TPortaImpressaoLayout.h"

#include "uT_TipoComumException.h"

namespace {
TPortaImpressaoLayout::TImprimirLinhas GLinhas;
TPortaImpressaoLayout::TImprimirPedido GPedido;
// Same type as GPedido, so the compiler accepts one in place of the other; keep each setter, query
// and call on its own slot.
TPortaImpressaoLayout::TImprimirPedido GPedidoMini;
TPortaImpressaoLayout::TVisualizarLayoutPedido GLayout;
TPortaImpressaoLayout::TImprimirDinamico GDinamico;
TPortaImpressaoLayout::TImprimirModelo GModelo;

// Always throws, so the call after each guard runs only with a filled slot. Without the guard an
// empty std::function would throw std::bad_function_call, which carries no message for the
// operator.
[[noreturn]] void SemRota()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("A impressão em layout texto não está disponível."));
}
}  // namespace

// A setter replaces the earlier route, and an empty function takes the route away again.
void TPortaImpressaoLayout::SetImprimirLinhas(TImprimirLinhas p) { GLinhas = std::move(p); }
void TPortaImpressaoLayout::SetImprimirPedido(TImprimirPedido p) { GPedido = std::move(p); }
void TPortaImpressaoLayout::SetImprimirPedidoMini(TImprimirPedido p) { GPedidoMini = std::move(p); }
void TPortaImpressaoLayout::SetVisualizarLayoutPedido(TVisualizarLayoutPedido p) { GLayout = std::move(p); }
void TPortaImpressaoLayout::SetImprimirDinamico(TImprimirDinamico p) { GDinamico = std::move(p); }
void TPortaImpressaoLayout::SetImprimirModelo(TImprimirModelo p) { GModelo = std::move(p); }

bool TPortaImpressaoLayout::TemImprimirLinhas() { return bool(GLinhas); }
bool TPortaImpressaoLayout::TemImprimirPedido() { return bool(GPedido); }
bool TPortaImpressaoLayout::TemImprimirPedidoMini() { return bool(GPedidoMini); }
bool TPortaImpressaoLayout::TemVisualizarLayoutPedido() { return bool(GLayout); }
bool TPortaImpressaoLayout::TemImprimirDinamico() { return bool(GDinamico); }
bool TPortaImpressaoLayout::TemImprimirModelo() { return bool(GModelo); }

void TPortaImpressaoLayout::ImprimirLinhas(const QString &pTitulo, const QStringList &pLinhas)
{
    if (!GLinhas)
        SemRota();
    GLinhas(pTitulo, pLinhas);
}

void TPortaImpressaoLayout::ImprimirPedido(qint32 pLayout, qint32 pPedido)
{
    if (!GPedido)
        SemRota();
    GPedido(pLayout, pPedido);
}

void TPortaImpressaoLayout::VisualizarLayoutPedido(qint32 pLayout)
{
    if (!GLayout)
        SemRota();
    GLayout(pLayout);
}

void TPortaImpressaoLayout::ImprimirDinamico(qint32 pDinamico, bool pOrcamento)
{
    if (!GDinamico)
        SemRota();
    GDinamico(pDinamico, pOrcamento);
}

void TPortaImpressaoLayout::ImprimirModelo(qint32 pModelo, bool pOrcamento)
{
    if (!GModelo)
        SemRota();
    GModelo(pModelo, pOrcamento);
}

void TPortaImpressaoLayout::ImprimirPedidoMini(qint32 pLayout, qint32 pPedido)
{
    if (!GPedidoMini)
        SemRota();
    GPedidoMini(pLayout, pPedido);
}
