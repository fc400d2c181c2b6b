#pragma once
#include <QtGlobal>

#include "TComponent.h"

class TAbsTransaction;

// Undoes what the sale of an order left in the finance tables (cheques still in
// the company's hands, finance movements, accounts, cash items, batch links) and
// removes an invoice's receivable accounts. With a transaction both run inside it
// (nested start and commit), so the caller's rollback undoes the whole run;
// without one they use a transaction of their own on the default database.
class TOtr_ExcluiCaixaItem : public TComponent {
public:
    using TComponent::TComponent;

    void Execute(qint32 pPedidoID, TAbsTransaction *pTrans = nullptr);
    void ExecuteNF(qint32 pNotaID, TAbsTransaction *pTrans = nullptr);
};
