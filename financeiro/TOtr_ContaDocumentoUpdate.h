#pragma once
#include <QString>

class TAbsTransaction;

// Keeps the document texts of accounts and instalments in step with the invoice
// or order number they came from ("NT:1234 1/3", "PED:77 / ST"), links an
// invoice's accounts to an order and marks an order invoiced. Each call is one
// unit of work, in pTrans (nested) or in a transaction of its own.
class TOtr_ContaDocumentoUpdate {
public:
    static void UpdateDocumentoNroNota(qint32 pNotaID, qint32 pNotaNro, TAbsTransaction *pTrans = nullptr);
    static void UpdateDocumentoNroPedido(qint32 pNotaID, const QString &pPedidoNro, TAbsTransaction *pTrans = nullptr);
    static void UpdateDocumentoPedido(const QString &pPedidoNro, TAbsTransaction *pTrans = nullptr);
    static void UpdateContaPedidoByNota(qint32 pNotaID, qint32 pPedidoID, TAbsTransaction *pTrans = nullptr);
    static void UpdatePedidoParaFaturado(qint32 pPedidoID, TAbsTransaction *pTrans = nullptr);
};
