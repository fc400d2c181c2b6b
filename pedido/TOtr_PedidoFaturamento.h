#pragma once
#include <QList>
#include <QString>
#include <QVector>
#include <functional>

class TBase;
class TAbsTransaction;

// Bills a settled order into invoices for the order screens, which sit below the
// invoice folder: the program's start path hands in the invoice folder's
// converter, so the screens never include it. The rules that every billing road
// shares between workstations live here too, below both: the order is taken
// before anything is counted, and the question about a fiscal receipt is asked
// with no row held.
class TOtr_PedidoFaturamento {
public:
    // pDono: the order entity whose transaction the billing joins; the ids of the invoices made.
    using TFaturar = std::function<QList<qint32>(TBase *pDono, qint32 pPedidoID, bool pIncluiServico)>;

    // What a billing road hands the converter: its owner (whose transaction it
    // joins), the order, and the answers it already has from the operator.
    struct TPedido {
        TBase *Dono = nullptr;
        qint32 PedidoID = 0;
        bool IncluiServico = false;
        // The operator agreed to bill an order that carries a fiscal receipt.
        bool CupomConfirmado = false;
    };
    using TFaturarPedido = std::function<QList<qint32>(const TPedido &pPedido)>;

    static void SetFaturar(TFaturar pFaturar);
    static void SetFaturarPedido(TFaturarPedido pFaturar);
    static bool Disponivel();
    // Raises TExceptionRecursoNaoDisponivel when nothing was handed in.
    static QList<qint32> Faturar(TBase *pDono, qint32 pPedidoID, bool pIncluiServico);
    static QList<qint32> Faturar(const TPedido &pPedido);

    // The invoices of model 01 or NF-e of the order, neither cancelled nor denied.
    static int ContarNotas(TAbsTransaction *pTransaction, qint32 pPedidoID);
    // Its fiscal-receipt documents, neither cancelled nor denied.
    static int ContarCupons(TAbsTransaction *pTransaction, qint32 pPedidoID);
    // "Esse pedido já possui cupom fiscal, deseja realmente gerar a nota?" through
    // the message port; No raises "Operação cancelada pelo usuario !".
    static void ConfirmarCupom();

    // Takes the orders' rows for pTransaction (started), lowest id first so two
    // batches never wait on each other. A row another workstation holds is
    // tried again until pEsperaMs passed; then the billing is refused in
    // Portuguese. A row that is gone raises "Pedido não encontrado!".
    static void TravarPedidos(TAbsTransaction *pTransaction, QVector<qint32> pPedidos, int pEsperaMs = 5000);
    // The refusal when another workstation billed the order first.
    static QString TextoFaturadoEmOutraEstacao();
    // The refusal when another workstation changed the order since it was read.
    static QString TextoAlteradoEmOutraEstacao();
};
