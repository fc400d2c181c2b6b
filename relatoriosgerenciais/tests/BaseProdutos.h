/*
 * Builds the database that product report tests start from and reads statement results back as
 * lines of text. The rows arrive in three layers: the registrations of BaseRelatorios, the tax
 * fixture, then the statements in this header, which update and refer to rows of the earlier
 * layers. Linhas runs a statement in its own transaction and turns the result into a list that a
 * test can compare whole.
 */
#pragma once
#include "BaseRelatorios.h"
#include "FixtureImpostos.h"

// The tax fixture's companies, customers and products, with two price tables, barcodes,
// groups, stock balances of company 21 and orders: 101 bought at 6.50 and sold at 9.90
// (the later sale at 10.50), the others never ordered.
inline const char *const kFixtureProdutos[] = {
    "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (61, 'ATACADO', 0)",
    "insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (62, 'VAREJO', 0)",
    "insert into PRODUTO_GRUPO (ID, DESCRICAO) values (1, 'INFORMATICA')",
    "insert into PRODUTO_SUBGRUPO (ID, DESCRICAO, FK_PRODUTO_GRUPO) values (1, 'PORTATEIS', 1)",
    "update PRODUTO set STATUS = 0, CUSTO = 5, REFERENCIA = 'REF-' || ID, FK_PRODUTO_SUBGRUPO = 1",
    "update PRODUTO set CUSTO = 0 where ID = 104",
    "update PRODUTO set STATUS = 1 where ID = 106",
    "insert into PRODUTO (ID, DESCRICAO, TIPO, STATUS) values (108, 'SERVICO DE MONTAGEM', 1, 0)",
    "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 101, 61, 100)",
    "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (2, 102, 61, 200)",
    "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (3, 103, 61, 300)",
    "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (4, 104, 61, 50)",
    "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (5, 106, 61, 80)",
    "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (6, 107, 61, 70)",
    "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (7, 108, 61, 30)",
    "insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (8, 101, 62, 120)",
    "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (1, 101, '7891000000011', 'N')",
    "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (2, 101, '7891000000028', 'N')",
    "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (3, 102, '17891000000035', 'S')",
    "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (4, 103, '7891000000042', 'N')",
    "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (1, 21, 101, 0, 5)",
    "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (2, 21, 102, 0, -2)",
    "insert into PRODUTO_ESTOQUE_CACHE (ID, FK_EMPRESA, FK_PRODUTO, CONEXAO, SALDO) values (3, 21, 103, 0, 7.5)",
    "insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, NRO_FABRICANTE) values (1, 101, 201, 'F-3')",
    "insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, NRO_FABRICANTE) values (2, 102, 201, 'F-1')",
    "insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, NRO_FABRICANTE) values (3, 103, 203, 'F-2')",
    "insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, NRO_FABRICANTE) values (4, 104, 201, 'F-5')",
    "insert into PRODUTO_FORNECEDOR (ID, FK_PRODUTO, FK_FORNECEDOR, NRO_FABRICANTE) values (5, 105, 201, 'F-4')",
    "insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (3, 1, 'COMPRA')",
    "insert into PEDIDO (ID, FK_TIPO_PEDIDO, FK_EMPRESA, FK_CADASTRO, STATUS) values (1, 3, 21, 31, 1)",
    "insert into PEDIDO (ID, FK_TIPO_PEDIDO, FK_EMPRESA, FK_CADASTRO, STATUS) values (2, 1, 21, 31, 1)",
    "insert into PEDIDO (ID, FK_TIPO_PEDIDO, FK_EMPRESA, FK_CADASTRO, STATUS) values (3, 1, 21, 31, 1)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (1, 1, 101, 1, 6.5)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (2, 2, 101, 1, 9.9)",
    "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (3, 3, 101, 1, 10.5)",
};

class BaseProdutos : public BaseRelatorios {
protected:
    void SetUp() override
    {
        BaseRelatorios::SetUp();
        // A fatal assertion in the base SetUp ends only that function, so the failure has to be
        // checked here; otherwise the inserts would run against a setup that did not finish.
        if (HasFatalFailure())
            return;
        // Has to come before the loop: the update of PRODUTO without a where clause reaches only
        // products already there, and the prices, barcodes and balances point at them by id.
        CarregarFixtureImpostos(FBase.get());
        // Array order counts. The blanket update sets STATUS 0 and CUSTO 5, then the next two give
        // 104 cost 0 and 106 STATUS 1; placed ahead of it, they would be overwritten. Product 108
        // is inserted later still, so it gets no cost, REF- text or subgroup from that update.
        for (const char *s : kFixtureProdutos)
            Executar(QString::fromUtf8(s));
    }
    // Every row of a statement, its columns joined by "|".
    QStringList Linhas(const QString &pSQL, const QStringList &pColunas)
    {
        TAbsTransaction t(FBase.get());
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        q.Open();
        QStringList r;
        // A statement without rows skips the loop and gives an empty list, not a list with one
        // empty text.
        for (; !q.Eof(); q.Next()) {
            QStringList c;
            // Columns are fetched by name in the caller's order, whatever their order in the
            // statement: ID and DESCRICAO of TABELA_PRECO 61 give "61|ATACADO".
            for (const QString &n : pColunas)
                c << q.FieldByName(n).AsString();
            // Values are not escaped, so a "|" inside one looks like a column break.
            r << c.join(QLatin1Char('|'));
        }
        q.Close();
        t.Commit();
        return r;
    }
};
