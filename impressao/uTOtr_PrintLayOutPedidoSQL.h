#pragma once
#include <QString>

// The nine statements of the order layouts: their columns are the names a
// layout's field items may use.
namespace PrintLayOutPedidoSQL {
QString Pedido();
QString Itens();  // without its order: the run appends the layout's
QString Pagamentos();
QString Fatura();
QString Cheques();
QString Convenio();
QString PreBaixa();
QString Devolucao();
QString DevolucaoItens();
}  // namespace PrintLayOutPedidoSQL
