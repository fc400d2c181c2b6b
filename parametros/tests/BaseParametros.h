/*
 * Seeds the database of a screen test with seven CFOP rows and two RTC_CLASSTRIB rows on top of
 * what the base fixture sets up. Derived tests refer to these rows by code and by ID, so the
 * literals here are part of their expected results.
 */
#pragma once
#include "testkit/tela/BaseTela.h"

// The screen fixture with the CFOPs, tax-reform codes and price tables the
// parameter and order-type tests choose from.
class BaseParametros : public BaseTela {
protected:
    void SetUp() override
    {
        BaseTela::SetUp();
        // A fatal failure inside the base SetUp only returns from that function, so without this
        // check the inserts would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The IDs are fixed because tests compare foreign keys with them: typing code 5102 must
        // give key 2, and gift code 1910 must give key 7.
        for (const char *c : {
                 "insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (1, '1102', 'COMPRA PARA COMERCIALIZACAO')",
                 "insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (2, '5102', 'VENDA DE MERCADORIA')",
                 "insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (3, '6102', 'VENDA INTERESTADUAL')",
                 "insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (4, '6108', 'VENDA A NAO CONTRIBUINTE')",
                 "insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (5, '5405', 'VENDA COM ST')",
                 "insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (6, '6404', 'VENDA INTERESTADUAL COM ST')",
                 "insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (7, '1910', 'ENTRADA DE BRINDE')",
                 "insert into RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CST_DESCRICAO_SIMPLES, CCLASSTRIB, "
                 "CCLASSTRIB_DESCRICAO, IBS_RED_N_ALIQUOTA, CBS_RED_N_ALIQUOTA, DATA_INI) values (1, '000', "
                 "'TRIBUTACAO INTEGRAL', 'INTEGRAL', '000001', 'SITUACOES TRIBUTADAS INTEGRALMENTE', 0, 0, '2020-01-01')",
                 "insert into RTC_CLASSTRIB (ID, CST, CST_DESCRICAO, CST_DESCRICAO_SIMPLES, CCLASSTRIB, "
                 "CCLASSTRIB_DESCRICAO, IBS_RED_N_ALIQUOTA, CBS_RED_N_ALIQUOTA, DATA_INI) values (2, '200', "
                 "'ALIQUOTA REDUZIDA', 'REDUZIDA', '200001', 'REDUCAO DE 60%', 60, 60, '2020-01-01')",
             })
            Executar(QString::fromUtf8(c));
    }
};
