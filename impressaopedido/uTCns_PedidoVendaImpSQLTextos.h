#pragma once
#include <QString>

// The statement texts of the sales-order printout data, shared by its SQL
// classes: the composed address forms, the datasets of the most used class and
// the pieces the variants reuse. Texts only: the order filter and the closing
// clauses are appended by the classes.
namespace PedidoVendaImpSQL {

// An address row under alias pA, composed; a part shows only when set (NUMERO also not 0, CEP not '0').
QString EnderecoCurto(const QString &pA);
QString EnderecoCurtoBairro(const QString &pA);
QString EnderecoLongo(const QString &pA);
QString EnderecoLongoSemComplemento(const QString &pA);

// The customer's newest address when it is a delivery one, appended to the orders.
QString EntregaCadEnt();

QString PedidosMod001();
QString ItensMod001();
// pValorPago: the instalment's paid amount is a column.
QString Parcelas(bool pValorPago);
// pSubstTrib: the caption of the ST row.
QString Resumo(const QString &pSubstTrib);
QString Trocas();
QString PagamentosCaixa();

QString PedidosMod002();
QString ItensMod002();
QString PedidosMod003();
QString ItensMod003();
QString ParcelasMod003(bool pValorPago);
QString PedidosMod004();
QString ItensMod004();
QString PedidosMod005();
QString ItensMod005();

}  // namespace PedidoVendaImpSQL
