#pragma once
#include <QString>
#include <vector>

#include "TBase.h"

class TDtSetTemp;

// The purchase-return invoice: from the purchase invoices and the quantities the
// operator typed (the loader's two record sets), one NF-e to the supplier with
// each returned line's share of the taxes, the links from every purchase line to
// its return line, an optional return order that moves the stock and may credit
// the supplier, and the observation text. Everything but the text is written in
// one transaction, or nothing is.
class TOtr_GerarNotaFiscal : public TBase {
public:
    explicit TOtr_GerarNotaFiscal(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);

    TDtSetTemp *DtSetNota = nullptr;
    TDtSetTemp *DtSetItem = nullptr;
    bool GeraPedido = false;
    qint32 TipoPedido = 0;
    QString Motivo;

    // The new invoice's ID; every failure raises.
    qint32 Gerar(qint32 pNotaId, qint32 pTpPedido, const QString &pMotvDvol, bool pSetObs);

    // pValor / pQtdeCompra × pQtde, 2 decimals half away from zero; 0 when either is 0.
    static double ValorProporcional(double pValor, double pQtdeCompra, double pQtde);

    // The run totals the observation prints.
    double FIPIBase = 0, FOutrasIPI = 0, FBcST = 0, FOutrasST = 0, FVlrRetST = 0, FBcFCPST = 0, FOutrasFCPST = 0;
    qint32 FNotaID = 0;
    qint32 FPedidoID = 0;

    TField *Campo(const QString &) override { return nullptr; }

private:
    struct TLink {
        qint32 notaDestino, itemOrigem, itemDestino;
        double quantidade;
    };
    // The lines to give back still available once their invoices are taken.
    void ConferirDisponivel();
    void GerarNotaCabecalho();
    void GerarNotaItens();
    void GravarNotaFiscalLote();
    // A batch row's return: the batch of the new item, refused above what is left of the purchase batch.
    void GravarLoteItem(qint32 pItemCompra, qint32 pItem, double pQ, const QString &pNroLote);
    qint32 GerarPedidoDevolucao();
    void SetObservacaoDevolucao();
    void AtualizarICMSUsoConsumo();
    std::vector<TLink> FLinks;
};
