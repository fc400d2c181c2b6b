#pragma once
#include <QList>

#include "Variant.h"
#include "pedido/bPZ_PedidoProcesso.h"
#include "enums/TStatusControleProcessoVenda.h"
#include "enums/TTipoControleProcessoVenda.h"

class TAbsTransaction;

// Writes an order's sales-process step and its state, walks an order back to an
// earlier step by the step rows the database logs, and reads the rows that waive
// the step checks. One instance for the program: a second is refused.
class TOtr_PedidoProcessoControle {
public:
    TOtr_PedidoProcessoControle();
    ~TOtr_PedidoProcessoControle();
    TOtr_PedidoProcessoControle(const TOtr_PedidoProcessoControle &) = delete;
    TOtr_PedidoProcessoControle &operator=(const TOtr_PedidoProcessoControle &) = delete;

    // The program's instance, made on first use.
    static TOtr_PedidoProcessoControle &Instancia();

    void IniciarPedidoProcesso(const Variant &FPedidoID, TTipoControleProcessoVenda FProcesso);
    void FinalizarPedidoProcesso(const Variant &FPedidoID, TTipoControleProcessoVenda FProcesso);
    void UpdatePedidoProcesso(const Variant &FPedidoID, TTipoControleProcessoVenda FProcesso,
                              TStatusControleProcessoVenda FProcessoStatus);
    void UpdatePedidoProcessoStatus(const Variant &FPedidoID, TTipoControleProcessoVenda FProcesso,
                                    TStatusControleProcessoVenda FProcessoStatus);
    void VoltarProcessoAnterior(const Variant &FPedidoID);
    void VoltarProcessoAnterior(const Variant &FPedidoID, TTipoControleProcessoVenda FProcesso);
    // With pTrans the walk-back runs inside it (nested), so an operation that has
    // already changed the order row walks it back without waiting on its own lock.
    void VoltarProcessoAnterior(const Variant &FPedidoID, TTipoControleProcessoVenda FProcesso,
                                TStatusControleProcessoVenda FProcessoStatus, bool pVoltarProcesso,
                                TAbsTransaction *pTrans = nullptr);
    // Puts the order back at the start of its process (open, step log and
    // separation and conference work cleared) inside the caller's transaction,
    // which commits it.
    void ReiniciarProcesso(const Variant &FPedidoID, TAbsTransaction *FTrans);
    // The order's invoice-cancellation rows, newest first.
    QList<TPedidoLog> GetPedidoLogListaTiposIgnorados(qint32 pPedidoID);

private:
    void Escrever(const Variant &pPedidoID, int pProcesso, int pStatus, bool pSomenteStatus);
    struct TLinha {
        int Status = 0;
        int ProcessoStatus = 0;
    };
    // Returns the order to the row chosen by pEscolher over the step rows, newest first.
    template <class F>
    void Voltar(const Variant &pPedidoID, F pEscolher, TAbsTransaction *pTrans = nullptr);

    static TOtr_PedidoProcessoControle *FInstancia;
};
