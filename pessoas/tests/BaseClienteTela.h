/*
 * Seeds one customer and its address on top of the base fixture, so that tests derived from it
 * start with a party already stored.
 */
#pragma once
#include "BasePessoas.h"

// One customer already registered (ID 16), whose CNPJ a new one repeats.
class BaseClienteTela : public BasePessoas {
protected:
    void SetUp() override
    {
        BasePessoas::SetUp();
        // A fatal failure in the base SetUp only returns from that call, so it must be checked
        // before using the database.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CNPJ_CPF, STATUS, CHK_CLIENTE, "
                                "FISICA_JURIDICA, CONTRIBUINTE_ICMS, REGIME_APURACAO_ICMS) values (16, 'MARIA SOUZA', "
                                "'MARIA', '11.222.333/0001-81', 1, 'S', 'J', 9, 0)"));
        Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, CIDADE, UF) "
                                "values (16, 16, 0, 'SAO PAULO', 'SP')"));
        // The rows above fix their ID at 16 by hand; moving both sequences to 100 keeps generated
        // IDs clear of it.
        Executar(QStringLiteral("alter sequence GEN_CADASTRO_ID restart with 100"));
        Executar(QStringLiteral("alter sequence GEN_CADASTRO_ENDERECO restart with 100"));
    }
};

