#pragma once
#include "BaseCadastroProduto.h"
#include "FixtureImpostos.h"

// The product screen's world: the tax fixture's companies, customers and
// products (101 "NOTEBOOK" with a unit, a barcode and prices), two price
// tables, the default company E1 (21, normal regime) and customer C1 (31, SP),
// and invoices of model 55; their references are their codes, as saving gives, so the "Fiscal" tab and the NCM count.
class BaseTelaProduto : public BaseCadastroProduto {
public:
    void SetUp() override
    {
        BaseCadastroProduto::SetUp();
        if (HasFatalFailure())
            return;
        CarregarFixtureImpostos(FBase.get());
        Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)"));
        Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'ATACADO', 0)"));
        Executar(QStringLiteral("update PRODUTO set FK_PRODUTO_UNIDADE = 1, STATUS = 0, REFERENCIA = ID, "
                                "ESTOQUE_MAXIMO = 0, VALOR_MINIMO_VENDA = 0, QTDE_MINIMA_VENDA = 0, QTDE_MAXIMA_VENDA = 0, "
                                "DESCONTO_MAXIMO = 0 where ID between 101 and 107"));
        Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, LUCRO, VALOR) "
                                "values (1, 101, 1, 0, 100)"));
        Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, LUCRO, VALOR) "
                                "values (2, 101, 2, 0, 90)"));
        Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, STATUS) "
                                "values (1, 101, '7891234567895', 1)"));
        Executar(QStringLiteral("insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, PRINCIPAL) "
                                "values (1, 101, 50, 'S')"));
        Executar(QStringLiteral("alter sequence GEN_PRODUTO_PRECO restart with 10"));
        Executar(QStringLiteral("alter sequence GEN_PRODUTO_FORNECEDOR restart with 10"));
        Executar(QStringLiteral("update PRODUTO_FISCAL set ICMS_DIF_PERCENTUAL = coalesce(ICMS_DIF_PERCENTUAL, 0), "
                                "IPI_PERCENTUAL = coalesce(IPI_PERCENTUAL, 0)"));
        // Clear of the tax fixture's own rows.
        Executar(QStringLiteral("alter sequence GEN_PRODUTO_FISCAL restart with 100"));
        Executar(QStringLiteral("alter sequence GEN_PRODUTO_RTC restart with 100"));
        Geral()->CfgDefault()->EmpresaId = 21;
        Geral()->CfgDefault()->ClienteId = 31;
        Geral()->Fiscal()->NotaFiscalModelo55 = true;
    }
};
