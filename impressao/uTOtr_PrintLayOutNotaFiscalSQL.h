#pragma once
#include <QString>

// The four statements of the invoice form layouts: their columns are the names a
// layout's field items may use.
namespace PrintLayOutNotaFiscalSQL {
// One row: parameters ID, CFOP, CLASSIFICACAO_FISCAL, OBSERVACAO_SUBS_TRIB.
QString Nota();
// Parameters by position: the invoice and the item kind (0 products, 1 services).
QString Itens();
QString Servicos();
// Parameters ID and FK_CADASTRO; by due date.
QString Fatura();
}  // namespace PrintLayOutNotaFiscalSQL
