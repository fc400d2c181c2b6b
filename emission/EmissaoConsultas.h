#pragma once
// The statements of the emission driver's data sets. Every value is a parameter.
#include <QString>

namespace EmissaoConsultas {

QString Empresa();             // :EmpresaId
QString NotaFiscal();          // :NotaId
QString NotaFiscalItem();      // :NotaId, by SEQUENCIA
QString Cadastro();            // :CadastroId
QString Transportadora();      // :TransportadoraId
QString CtaReceber();          // :NotaId, :ID_CLIENTE, by due date
QString Pagamentos400();       // :NotaId, the till's payments of the invoice's order
QString NotaFiscalPagamento(); // :NotaId
QString Referenciadas();       // :NotaId
QString Endereco();            // :NotaId, :Tipo (0 pick-up, 1 delivery)
QString ObsCont();             // :NotaId
QString Armamento();           // :FK_NOTA_FISCAL_ITEM
QString Veiculo();             // :FK_NOTA_FISCAL_ITEM
QString Combustivel();         // :FK_NOTA_FISCAL_ITEM
QString Medicamento();         // :FK_NOTA_FISCAL_ITEM
QString MedicamentoMaximos();  // :FK_NOTA_FISCAL_ITEM
QString PapelImune();          // :FK_NOTA_FISCAL_ITEM
QString Exportacao();          // :FK_NOTA_FISCAL_ITEM
QString DadosTef();            // :NotaId, :VALOR; the NSUs already used are left out by the caller
QString ItensComDetalhe();     // :NotaId
QString CodigoBarras();        // :ID_PRODUTO
QString ClassificacaoPrimeiroItem();  // :NotaId
QString Adquirente();          // :ID
QString SubstitutoUF();        // :EmpresaId, :UF
QString QuantidadeDevolvida(); // :NotaId, :ProdutoId
QString AutorizacaoTef();      // :NotaId, :VALOR

}  // namespace EmissaoConsultas
