#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Text printing (printer models and text layouts) lives in impressao/, above
// the folders whose screens offer it: the log window, the sales-order screen,
// the order-type and per-company parameter screens. Those reach it through
// this port, which impressao fills at start. Without it (a test of a lower
// folder, a tool) the routes are absent and the screens keep their controls off.
class TPortaImpressaoLayout {
public:
    using TImprimirLinhas = std::function<void(const QString &pTitulo, const QStringList &pLinhas)>;
    using TImprimirPedido = std::function<void(qint32 pLayout, qint32 pPedido)>;
    using TVisualizarLayoutPedido = std::function<void(qint32 pLayout)>;
    using TImprimirDinamico = std::function<void(qint32 pDinamico, bool pOrcamento)>;
    using TImprimirModelo = std::function<void(qint32 pModelo, bool pOrcamento)>;

    TPortaImpressaoLayout() = delete;

    static void SetImprimirLinhas(TImprimirLinhas p);
    static void SetImprimirPedido(TImprimirPedido p);
    static void SetImprimirPedidoMini(TImprimirPedido p);
    static void SetVisualizarLayoutPedido(TVisualizarLayoutPedido p);
    static void SetImprimirDinamico(TImprimirDinamico p);
    static void SetImprimirModelo(TImprimirModelo p);

    static bool TemImprimirLinhas();
    static bool TemImprimirPedido();
    static bool TemImprimirPedidoMini();
    static bool TemVisualizarLayoutPedido();
    static bool TemImprimirDinamico();
    static bool TemImprimirModelo();

    // Lines of a text (a log) on the dot-matrix printer model, with its preview.
    static void ImprimirLinhas(const QString &pTitulo, const QStringList &pLinhas);
    // An order on a text layout of kind order, to the order printer of PESQUISA.INI.
    static void ImprimirPedido(qint32 pLayout, qint32 pPedido);
    // An order as a receipt on a layout of kind mini printer, to the workstation's receipt printer.
    static void ImprimirPedidoMini(qint32 pLayout, qint32 pPedido);
    // A layout tried out on a sample sales order, in the preview.
    static void VisualizarLayoutPedido(qint32 pLayout);
    // A dynamic report tried out on a sample sales order, in the report viewer.
    static void ImprimirDinamico(qint32 pDinamico, bool pOrcamento);
    // A numbered sales or quote print model tried out on a sample sales order.
    static void ImprimirModelo(qint32 pModelo, bool pOrcamento);
};
