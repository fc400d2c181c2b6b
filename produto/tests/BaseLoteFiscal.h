/*
 * Fills a test database with a small, fixed set of fiscal rows and lets a test read the outcome
 * back as one number or one line of text. SetUp runs the base fixture and then the inserts in
 * order, so each test starts from the same companies, products, variants and rates. A test then
 * runs the code it is about and compares what Contar or Ipis returns with a literal. PrintTo is at
 * global scope, where GoogleTest can find it for QString.
 */
#pragma once
#include <ostream>

#include "testkit/tela/BaseTela.h"

// Failing comparisons of texts print the texts.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}

// Two fiscal groups, three NCMs (the first with a CEST), four products and two
// variants. Group 1 is a retailer's: products 101 and 102 (NCM 84713012, 101 with
// CEST 2100100) and 103 (NCM 85171231) hold IPI 12, 12 and 5; product 104 (NCM
// 84713012) has no row of it. Variant 201 (NCM 84713012) holds IPI 12; variant
// 202 (NCM 85171231) has none. Group 2 is an importer's, with product 101 only.
class BaseLoteFiscal : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so this check keeps the
        // inserts from running on a database that was not set up.
        if (HasFatalFailure())
            return;
        // Parents go in before the rows that point to them. Some gaps are part of the data: NCM
        // 22030000 has no product and no CEST link, and product 103 has no CEST although its NCM
        // is linked to 2100200. In group 2, product 101 holds IPI 7 with CST 99, against 12 and 50
        // in group 1. The sequences restart at 100, clear of the fixed keys 1 to 4.
        for (const char *c : {
                 "insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)",
                 "insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (2, 'IMPORTACAO', 0)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (21, 'LOJA', 'S', 1)",
                 "insert into CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO, CRT, CHK_VAREJO, CHK_IMPORTADOR) "
                 "values (21, 21, 1, 3, 'S', 'N')",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_EMPRESA, STATUS) values (22, 'IMPORTADORA', 'S', 1)",
                 "insert into CADASTRO_FISCAL (ID, FK_CADASTRO, FK_PRODUTO_FISCAL_GRUPO, CRT, CHK_VAREJO, CHK_IMPORTADOR) "
                 "values (22, 22, 2, 3, 'N', 'S')",
                 "insert into CLASSIFICACAO_FISCAL (ID, CLASSIFICACAO, DESCRICAO, STATUS) values (1, '84713012', 'NOTEBOOK', 0)",
                 "insert into CLASSIFICACAO_FISCAL (ID, CLASSIFICACAO, DESCRICAO, STATUS) values (2, '85171231', 'TELEFONE', 0)",
                 "insert into CLASSIFICACAO_FISCAL (ID, CLASSIFICACAO, DESCRICAO, STATUS) values (3, '22030000', 'CERVEJA', 0)",
                 "insert into CEST (ID, CODIGO, DESCRICAO) values (1, '2100100', 'COMPUTADORES')",
                 "insert into CEST (ID, CODIGO, DESCRICAO) values (2, '2100200', 'TELEFONES')",
                 "insert into CLASSIFICACAO_FISCAL_CEST (ID, FK_CLASSIFICACAO, FK_CEST) values (1, 1, 1)",
                 "insert into CLASSIFICACAO_FISCAL_CEST (ID, FK_CLASSIFICACAO, FK_CEST) values (2, 2, 2)",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO, FK_CLASSIFICACAO_FISCAL, FK_CEST) values (101, 'NOTEBOOK A', 0, 1, 1)",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO, FK_CLASSIFICACAO_FISCAL) values (102, 'NOTEBOOK B', 0, 1)",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO, FK_CLASSIFICACAO_FISCAL) values (103, 'TELEFONE', 0, 2)",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO, FK_CLASSIFICACAO_FISCAL) values (104, 'NOTEBOOK C', 0, 1)",
                 "insert into PRODUTO_GRADE (ID, DESCRICAO, FK_CLASSIFICACAO_FISCAL) values (201, 'GRADE NOTEBOOK', 1)",
                 "insert into PRODUTO_GRADE (ID, DESCRICAO, FK_CLASSIFICACAO_FISCAL) values (202, 'GRADE TELEFONE', 2)",
                 "insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, IPI_PERCENTUAL, IPI_CST, ORIGEM_MERCADORIA) "
                 "values (1, 101, 1, 12, '50', 0)",
                 "insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, IPI_PERCENTUAL, IPI_CST, ORIGEM_MERCADORIA) "
                 "values (2, 102, 1, 12, '50', 0)",
                 "insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, IPI_PERCENTUAL, IPI_CST, ORIGEM_MERCADORIA) "
                 "values (3, 103, 1, 5, '50', 0)",
                 "insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, IPI_PERCENTUAL, IPI_CST, ORIGEM_MERCADORIA) "
                 "values (4, 101, 2, 7, '99', 1)",
                 "insert into PRODUTO_GRADE_FISCAL (ID, FK_PRODUTO_GRADE, FK_PRODUTO_FISCAL_GRUPO, IPI_PERCENTUAL) "
                 "values (1, 201, 1, 12)",
                 "alter sequence GEN_PRODUTO_FISCAL restart with 100",
                 "alter sequence GEN_PRODUTO_GRADE_FISCAL restart with 100",
                 "insert into RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CCLASSTRIB, CCLASSTRIB_DESCRICAO) "
                 "values (1, '000', 'TRIBUTACAO INTEGRAL', '000001', 'SITUACOES TRIBUTADAS INTEGRALMENTE')",
             })
            Executar(QString::fromUtf8(c));
    }
    // A number of rows: "select count(*) from " + pResto.
    int Contar(const char *pResto)
    {
        // The text is pasted in as it stands, so it may carry a where clause: "PRODUTO_FISCAL
        // where FK_PRODUTO_FISCAL_GRUPO = 1" gives 3 on the starting data.
        return Valor(QStringLiteral("select count(*) from ") + QString::fromUtf8(pResto)).AsInteger();
    }
    // The IPI rates of a table's rows of group 1, by owner: "101=10.00;102=10.00".
    QString Ipis(const char *pTabela = "PRODUTO_FISCAL", const char *pDono = "FK_PRODUTO", int pGrupo = 1)
    {
        // The inner select sorts because LIST joins rows in the order they reach it, and the cast
        // fixes two decimals so that texts compare exactly. The starting data give
        // "101=12.00;102=12.00;103=5.00": product 104 has no row and so no entry, while a null
        // rate would show as "-". The two-argument arg fills %1 and %2 together and leaves %3 for
        // the group.
        return Valor(QStringLiteral("select list(D || '=' || coalesce(cast(IPI_PERCENTUAL as numeric(18,2)), '-'), ';') "
                                    "from (select %2 D, IPI_PERCENTUAL from %1 where FK_PRODUTO_FISCAL_GRUPO = %3 "
                                    "order by %2)")
                         .arg(QLatin1String(pTabela), QLatin1String(pDono))
                         .arg(pGrupo))
            .AsString();
    }
};
