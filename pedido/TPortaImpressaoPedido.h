#pragma once
#include <QList>
#include <QString>
#include <functional>

// The sales-order printouts (impressaopedido/) and the text layouts (impressao/)
// sit above the order folder and beside each other: the order screen, the
// customer history and the layout test reach the printouts, and the printout job
// reaches the text layouts, through this port, which both fill at start.
class TPortaImpressaoPedido {
public:
    // Queues the orders (taxes recomputed, the copy rule applied) and prints them in
    // model pModelo (0: the company's) of company pEmpresa (0: the default company).
    using TImprimirModelo = std::function<void(const QList<qint32> &pPedidos, qint32 pModelo, qint32 pEmpresa)>;
    // Writes order pPedido on the text layout pLayout as a PDF file at pArquivo; pMini: a
    // mini-printer layout, else an order layout.
    using TLayoutPDF = std::function<void(bool pMini, qint32 pLayout, qint32 pPedido, const QString &pArquivo)>;

    TPortaImpressaoPedido() = delete;

    static void SetImprimirModelo(TImprimirModelo p);
    static bool TemImprimirModelo();
    // Raises TExceptionRecursoNaoDisponivel when the printouts are not installed.
    static void ImprimirModelo(const QList<qint32> &pPedidos, qint32 pModelo, qint32 pEmpresa);

    // Queues the quotes and prints them in quote model pModelo (0: the company's) of
    // company pEmpresa (0: the default company).
    static void SetImprimirOrcamento(TImprimirModelo p);
    static bool TemImprimirOrcamento();
    // Raises TExceptionRecursoNaoDisponivel when the quote printouts are not installed.
    static void ImprimirOrcamento(const QList<qint32> &pPedidos, qint32 pModelo, qint32 pEmpresa);

    static void SetLayoutPDF(TLayoutPDF p);
    static bool TemLayoutPDF();
    static void LayoutPDF(bool pMini, qint32 pLayout, qint32 pPedido, const QString &pArquivo);
};
