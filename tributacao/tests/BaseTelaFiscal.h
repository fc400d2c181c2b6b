/*
 * Prepares the database for the fiscal screen tests by running a fixed list of SQL statements
 * after the base screen fixture is up. The list mixes complete records with bare ones, such as
 * ICMS table 2 without state rows and product 102 without a fiscal row, so a screen can be tried
 * on both filled and empty details.
 */
#pragma once
#include "testkit/tela/BaseTela.h"

// The screen fixture: an ICMS table saved with two of its rows (SP 18, RJ 12)
// and one without rows, an FCP and an ST-reduction table, two CFOPs, a fiscal
// group with one product's fiscal row, two currencies and a price table. The
// generators start above the fixture's keys.
class BaseTelaFiscal : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        // Stops here if the base fixture failed, since the inserts below need its database.
        if (HasFatalFailure())
            return;
        // Order matters: a row comes before the rows that carry its key, as with ICMS before
        // ICMS_UF, and MOEDA before TABELA_PRECO. The restarts leave a gap above the fixed keys,
        // for example 19 for CFOP, whose highest key is 12, so a record made by a screen does not
        // collide. OBSERVACAO, PRODUTO and MOEDA receive rows but no restart here; a test that
        // adds records there has to mind their keys.
        for (const char *lComando : {
                 "insert into ICMS (ID, DESCRICAO) values (1, 'GERAL')",
                 "insert into ICMS_UF (ID, FK_ICMS, UF, ICMS_PERCENTUAL, ICMS_REDUCAO) values (1, 1, 'SP', 18, 0)",
                 "insert into ICMS_UF (ID, FK_ICMS, UF, ICMS_PERCENTUAL, ICMS_REDUCAO, APLICAR_REDUCAO) "
                 "values (2, 1, 'RJ', 12, 10, 'S')",
                 "insert into ICMS (ID, DESCRICAO) values (2, 'INTERESTADUAL')",
                 "alter sequence GEN_ICMS_ID restart with 9",
                 "insert into OBSERVACAO (ID, DESCRICAO, TIPO) values (5, 'ISENTO CONFORME RICMS', 0)",
                 "alter sequence GEN_ICMS_UF_ID restart with 99",
                 "insert into FCP (ID, DESCRICAO) values (1, 'FCP GERAL')",
                 "insert into FCP_UF (ID, FK_FCP, UF, FCP_PERCENTUAL) values (1, 1, 'MG', 2)",
                 "alter sequence GEN_FCP restart with 9",
                 "alter sequence GEN_FCP_UF restart with 99",
                 "insert into ICMS_RED_ST (ID, NOME) values (1, 'REDUCAO GERAL')",
                 "alter sequence GEN_ICMS_RED_ST restart with 9",
                 "alter sequence GEN_ICMS_RED_ST_UF restart with 99",
                 "insert into CFOP (ID, CFOP, NATUREZA_OPERACAO, OBSERVACAO) values (1, '5102', 'VENDA DE MERCADORIA', 'DENTRO')",
                 "insert into CFOP (ID, CFOP, NATUREZA_OPERACAO, OBSERVACAO) values (12, '6102', 'VENDA INTERESTADUAL', 'FORA')",
                 "alter sequence GEN_CFOP restart with 19",
                 "insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (1, 'COMERCIO', 0)",
                 "alter sequence GEN_PRODUTO_FISCAL_GRUPO restart with 9",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO) values (101, 'PARAFUSO', 0)",
                 "insert into PRODUTO (ID, DESCRICAO, TIPO) values (102, 'PORCA', 0)",
                 "insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, ORIGEM_MERCADORIA, FK_ICMS, "
                 "ICMS_CST_INTERNO, ICMS_CST_INTERESTADUAL) values (1, 101, 1, 2, 1, '00', '00')",
                 "alter sequence GEN_PRODUTO_FISCAL restart with 9",
                 "insert into MOEDA (ID, DESCRICAO, TIPO_MOEDA) values (1, 'REAL', 0)",
                 "insert into MOEDA (ID, DESCRICAO, TIPO_MOEDA) values (2, 'DOLAR', 1)",
                 "insert into TABELA_PRECO (ID, DESCRICAO, STATUS, FK_MOEDA, SITE_UTILIZA) values (1, 'VAREJO', 0, 1, 'N')",
                 "alter sequence GEN_TABELA_PRECO restart with 9",
             })
            Executar(QString::fromUtf8(lComando));
    }
};
