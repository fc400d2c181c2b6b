#pragma once
#include "FixtureImpostos.h"
#include "TAbsDataBase.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"

// The shop an operator keys an order in on a new database: the tax fixture's company E1
// and customers, order type 1 moving stock and billed, products 101 (100,00, barcode
// "789101") and 102 (50,00, "789102") in price table 1, which company E1's sales use
// (the settings were read at login, before these rows existed).
inline void PrepararLojaDoPedido(TAbsDataBase *b)
{
    CarregarFixtureImpostos(b);
    for (const char *c : {
             "update TIPO_PEDIDO set GERA_ESTOQUE = 'S', ESTOQUE_ENTRADA_SAIDA = 'S', STATUS_TP_PEDIDO = 0, "
             "NOTA_FISCAL_IMPRIME = 'S', FISCAL_CALCULO = 0 where ID = 1",
             "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
             "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 101, 1, 100)",
             "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 102, 1, 50)",
             "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (1, 101, '789101')",
             "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA) values (2, 102, '789102')",
             "update PARAMETROS set FK_PDV_TIPO_PEDIDO = 1, FK_TABELA_PRECO = 1, PDV_DIGITA_QUANTIDADE = 'S', "
             "PDV_DIGITA_VALOR = 'S', DOC_FISCAL_NFE_MODELO55 = 'S'",
             "update or insert into PARAMETROS_IMPRESSO (FK_EMPRESA, NOTA_FISCAL_SERIE, NFCE_SERIE) "
             "values (21, '1', '2') matching (FK_EMPRESA)",
         })
        b->ExecuteSQL(nullptr, QString::fromUtf8(c));
    DadosGerais->SetEmpresaID(21);
    GSysCfg()->Geral()->Venda()->TabelaPrecoId = 1;
}
