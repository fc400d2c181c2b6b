#pragma once
#include <QList>

#include "TComponent.h"

class TMov_NotaFiscal;
class TMov_NotaFiscalItem;

// Copies one order of a kind other than a plain sale into the invoice the
// screen is editing: header, items with their taxes for the calculated kinds,
// ST values from the order when it has them. An order of more than 400 items
// is spread over several invoices, each saved at once; one that fits stays in
// the screen's invoice, unsaved, for the operator to finish.
class TOtr_NotaFiscalImportaPedido : public TComponent {
public:
    explicit TOtr_NotaFiscalImportaPedido(TComponent *AOwner = nullptr);

    static constexpr int kItensPorNota = 400;
    // Invoices an order of pItens items makes: at least one.
    static int QuantidadeNotas(int pItens);

    qint32 Pedido = 0;
    TMov_NotaFiscal *Mov_NotaFiscal = nullptr;
    TMov_NotaFiscalItem *Mov_NotaFiscalItem = nullptr;

    void Execute();
    // Whether the order went into several invoices, all of them saved.
    bool MultiplasNotasGeradas() const { return FMultiplasNotasGeradas; }
    const QList<qint32> &NotasGeradas() const { return FNotasGeradas; }

private:
    bool FMultiplasNotasGeradas = false;
    QList<qint32> FNotasGeradas;
};
