#pragma once
#include <QString>

namespace PrintLayOutSQL {
// The address columns of one CADASTRO_ENDERECO row, named with a party's prefix (ENDERECO, BAIRRO,
// MUNICIPIO, UF, CEP, FONE, FAX, FONE_OUTRO, CELULAR, CONTATO and FONE_FAX), each followed by ",\r".
QString Endereco(const char *pAlias, const char *pPrefixo, bool pComContato = true);
// The FROM of an order's header (PED, TP, CAD, EMP and their addresses, carrier, sellers, terminal,
// user, print parameters, payment term, table, service orders, company's fiscal row), ending in "\r".
QString JuncoesPedido();
// The company (EMP_), carrier (TRANS_) and seller columns of an order's header, its invoice number,
// dates, totals and copy counter, each line ending in ",\r".
QString ColunasEmpresaETotais();
// The columns of an order's service-order extension (POS, ORDEM_*) and service order (OS, OSE, OSMT,
// OSMD, NOVA_OS_*) and its table (MESA), each line ending in ",\r".
QString ColunasOrdemServico();
// An item's net value (PIt): quantity times unit value with its additions, the reform's taxes from 2027.
QString ItemLiquido();
// The FROM of an order's items (PIt, PR, PRCB, UN, IDS, MRC, TBP, TAM, COR, ESP, PE), ending in "\r".
QString JuncoesItens();
// The agreement instalments of an order, with pColunas (each line ending in ",\r") after the account's total.
QString Convenio(const QString &pColunas);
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
