#pragma once
#include <QString>
#include <memory>

#include "TComponent.h"
#include "uT_TipoComumRecord.h"

class TAbsQuery;
class TAbsTransaction;

// The data of a sales-order printout: six queries on one transaction (orders,
// items, instalments, till payments, returns, summary), their texts written
// for exactly the queued orders and left closed for the report to open. A
// class that does not fill a query leaves its text empty.
class TCns_PedidoVendaImpSQL : public TComponent {
public:
    // Owned by a data module whose owner is a transaction: that transaction;
    // otherwise one of its own on the default database.
    explicit TCns_PedidoVendaImpSQL(TComponent *AOwner);
    // Commits every level of the transaction still open.
    ~TCns_PedidoVendaImpSQL() override;

    TAbsQuery *Qr_Pedido() const { return FQr_Pedido.get(); }
    TAbsQuery *Qr_Pedidoitem() const { return FQr_Pedidoitem.get(); }
    TAbsQuery *Qr_Pagamento() const { return FQr_Pagamento.get(); }
    TAbsQuery *Qr_TpPagamento() const { return FQr_TpPagamento.get(); }
    TAbsQuery *Qr_TrocaDevolucoes() const { return FQr_TrocaDevolucoes.get(); }
    TAbsQuery *Qr_ResumoPedido() const { return FQr_ResumoPedido.get(); }
    // The reports read the queries themselves: a data source here is the query it stands for.
    TAbsQuery *Dts_Pedido() const { return Qr_Pedido(); }
    TAbsQuery *Dts_PedidoItem() const { return Qr_Pedidoitem(); }
    TAbsQuery *Dts_Pagamento() const { return Qr_Pagamento(); }
    TAbsQuery *Dts_TpPagamento() const { return Qr_TpPagamento(); }
    TAbsQuery *Dts_TrocaDevolucoes() const { return Qr_TrocaDevolucoes(); }
    TAbsQuery *Dts_ResumoPedido() const { return Qr_ResumoPedido(); }
    TAbsTransaction *Trans() const { return FTrans; }

    // Not owned: the print job's list.
    const TArrayOfInteger *PedidoIds() const { return FPedidoIds; }
    void SetPedidoIds(const TArrayOfInteger *p) { FPedidoIds = p; }
    int Modelo() const { return FModelo; }
    void SetModelo(int p) { FModelo = p; }

    // Writes the texts for PedidoIds and Modelo and starts the transaction; opens nothing.
    virtual void GerarSQL() = 0;

protected:
    // Closes the query and sets its text: the base, a CR, then each clause on a line of its own.
    static void Escrever(TAbsQuery *pQuery, const QString &pBase, const QStringList &pClausulas);
    // "(campo in (1,2))", more than 1,500 ids refused.
    QString Filtro(const QString &pCampo) const;
    void Iniciar();

private:
    std::unique_ptr<TAbsTransaction> FTransPropria;
    TAbsTransaction *FTrans = nullptr;
    std::unique_ptr<TAbsQuery> FQr_Pedido, FQr_Pedidoitem, FQr_Pagamento, FQr_TpPagamento, FQr_TrocaDevolucoes,
        FQr_ResumoPedido;
    const TArrayOfInteger *FPedidoIds = nullptr;
    int FModelo = 0;
};

// The most used data: every column the order layouts read.
class TCns_PedidoVendaImpSQLMod001 : public TCns_PedidoVendaImpSQL {
public:
    using TCns_PedidoVendaImpSQL::TCns_PedidoVendaImpSQL;
    void GerarSQL() override;
    // The ORDER BY of the items for a model number.
    static QString OrdemItens(int pModelo);
};

// Grouped items: identical lines of an order print once, summed.
class TCns_PedidoVendaImpSQLMod002 : public TCns_PedidoVendaImpSQL {
public:
    using TCns_PedidoVendaImpSQL::TCns_PedidoVendaImpSQL;
    void GerarSQL() override;
};

// The represented supplier and the first due date of the order's receivable.
class TCns_PedidoVendaImpSQLMod003 : public TCns_PedidoVendaImpSQL {
public:
    using TCns_PedidoVendaImpSQL::TCns_PedidoVendaImpSQL;
    void GerarSQL() override;
    static QString OrdemItens(int pModelo);
};

// Distinct orders and items, with serial numbers and warranties.
class TCns_PedidoVendaImpSQLMod004 : public TCns_PedidoVendaImpSQL {
public:
    using TCns_PedidoVendaImpSQL::TCns_PedidoVendaImpSQL;
    void GerarSQL() override;
    static QString OrdemItens(int pModelo);
};

// The till payment types of each order on its row.
class TCns_PedidoVendaImpSQLMod005 : public TCns_PedidoVendaImpSQL {
public:
    using TCns_PedidoVendaImpSQL::TCns_PedidoVendaImpSQL;
    void GerarSQL() override;
    static QString OrdemItens(int pModelo);
};
