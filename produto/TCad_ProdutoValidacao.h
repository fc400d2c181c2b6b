#pragma once
#include <QtGlobal>

#include "produto/TCad_Produto.h"

// The goods of an invoice that lack an NCM, one row per invoice item (a
// product on two items is listed twice), loaded with the invoice id as key;
// services are left out. It keeps the product entity's fields and checks; rows
// come only from the database, any other insertion is refused silently.
class TCad_ProdutoValidacao : public TCad_Produto {
public:
    using TCad_Produto::TCad_Produto;

    // Gives the invoice item of the current row the classification, in the
    // entity's transaction.
    void SetNCMNotaFiscalItem(qint32 pClassificacaoFiscalID);

protected:
    void CreateBefore() override;
    void CreateAfter() override;
};
