#pragma once
#include <QString>

namespace PrintLayOutSQL {
// The address columns of one CADASTRO_ENDERECO row, named with a party's prefix (ENDERECO, BAIRRO,
// MUNICIPIO, UF, CEP, FONE, FAX, FONE_OUTRO, CELULAR, CONTATO and FONE_FAX), each followed by ",\r".
QString Endereco(const char *pAlias, const char *pPrefixo, bool pComContato = true);
}  // namespace PrintLayOutSQL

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
