#pragma once
#include <QList>
#include <functional>

class TBase;

// Bills a settled order into invoices for the order screens, which sit below the
// invoice folder: the program's start path hands in the invoice folder's
// converter, so the screens never include it.
class TOtr_PedidoFaturamento {
public:
    // pDono: the order entity whose transaction the billing joins; the ids of the invoices made.
    using TFaturar = std::function<QList<qint32>(TBase *pDono, qint32 pPedidoID, bool pIncluiServico)>;

    static void SetFaturar(TFaturar pFaturar);
    static bool Disponivel();
    // Raises TExceptionRecursoNaoDisponivel when nothing was handed in.
    static QList<qint32> Faturar(TBase *pDono, qint32 pPedidoID, bool pIncluiServico);
};
