#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

class TAbsTransaction;

class TMov_NotaFiscal;
class TMov_NotaFiscalItem;

// What the invoice screen asks of the receivables, which sit above the invoices:
// the finance folder installs both at start. Unset (tests of the invoices alone),
// the screen refuses those actions with a message.
class TPortaNotaFiscal {
public:
    // Receivables for the saved invoice, written with it: true when an account was made.
    std::function<bool(TMov_NotaFiscal *pNota)> GerarFinanceiro;
    // Once the invoice and the receivables GerarFinanceiro made are written: what the
    // operator asked of them meanwhile (the boletos of "Sair / Gerar Boletos").
    std::function<void(TMov_NotaFiscal *pNota)> FinanceiroGravado;
    // Deletes an invoice issued by others with, on request, its order and the accounts
    // of both, in the invoice entity's transaction.
    std::function<void(TMov_NotaFiscal *pNota, bool pDeletaPedido, bool pDeletaConta)> ExcluirNota;
    // "Gerar/Regerar Duplicatas": the invoice's replaced account goes, in the invoice
    // entity's transaction, unless an instalment of it was paid meanwhile (refused then).
    std::function<void(TMov_NotaFiscal *pNota, qint32 pConta)> ExcluirContaSubstituida;
    // Whether the order was paid at the cash register (no receivables to offer then).
    std::function<bool(int pPedido)> PedidoPagoNoCaixa;
    // Removes what an order left in the finance tables (cheques, cash items, its
    // accounts) inside pTrans, for the order deletion and cancellation.
    std::function<void(qint32 pPedido, TAbsTransaction *pTrans)> ExcluirCaixaPedido;

    // "Novo Pedido": the invoice's accounts follow its new order, their document numbers
    // (as the receivables setting says) and their order link, each in a transaction of its own.
    std::function<void(qint32 pNotaID, const QString &pPedidoNro, qint32 pPedidoID)> VincularContasPedido;

    // "Inventário Online" of the purchasing folder: the invoice's products with their counted balances.
    std::function<void(TMov_NotaFiscal *pNota, TMov_NotaFiscalItem *pItens)> InventarioOnline;

    // "Importar do XML" of "Novo [F2]": a supplier's NF-e file chosen on the import folder's
    // entry screen becomes a purchase invoice; its ID, 0 when the operator left the screen.
    std::function<qint32(qint32 pPedidoID, qint32 pTipoPedidoID, const QString &pFileNameXML, const QString &pAddTitulo,
                         bool pExibeManifestacao)>
        ImportarXml;

    static TPortaNotaFiscal &Instancia();
};
