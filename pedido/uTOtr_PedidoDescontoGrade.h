#pragma once
#include <QHash>
#include <map>

class TAbsTransaction;
class TMov_Pedido;
class TMov_PedidoItem;

// One grade's take-X-pay-Y rule with the counters of one run.
struct TClassDescontoGrade {
    double QTD_LEVE = 0;
    double QTD_PAGUE = 0;
    double QTD_Total = 0;  // units of the grade's items without a discount
    double Qtd_Desc = 0;   // units of the grade's items that already carry one
    double Qtd_Exec = 0;
};

// The grade rules of one company: each product of a ruled grade, and each rule.
struct TDescontoGrade {
    QHash<int, int> ListaItensGrade;               // product -> grade
    std::map<int, TClassDescontoGrade> DescontoGrade;  // grade -> rule
};

// Take X, pay Y counted over all variants of a grade: the free units go to the
// dearest variants as item discounts, each free unit still costing a cent.
// Runs on a saved order from the fiscal recalculation, in its transaction.
class TOtr_PedidoDescontoGrade {
public:
    TOtr_PedidoDescontoGrade() = delete;
    static void SetDescontoGrade(qint32 pPedidoId, TAbsTransaction *pTransacao);
    // On loaded entities; the caller edits the order before and saves it after.
    static void SetDescontoGrade(TMov_Pedido *pPedido, TMov_PedidoItem *pPedidoItem);
    static bool ExisteDescontoGrade(TMov_Pedido *pPedido, TMov_PedidoItem *pPedidoItem);
    // Forgets the rules read on the main thread (they are otherwise kept until the program ends).
    static void EsquecerRegras();
};
