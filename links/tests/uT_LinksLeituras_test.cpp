/*
 * Checks the two label reads against rows inserted by the test itself. Companies 40, 41 and 42
 * differ only in what phone data they have, so each takes a different path through DDDDaEmpresa.
 */
#include <gtest/gtest.h>

#include "TAbsDataBase.h"
#include "testkit/tela/BaseTela.h"
#include "links/uT_LinksLeituras.h"

// The reads of the link labels: a column of a row by its ID, and a company's area code.

namespace {

class LeiturasDosLinks : public BaseTela {};

}  // namespace

TEST_F(LeiturasDosLinks, ColunaDaLinhaEDDD)
{
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FORNECEDOR, STATUS) values (40, ' LOJA ', 'S', 1)"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (41, 'SEM FONE', 1)"));
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS) values (42, 'SO CELULAR', 1)"));
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE) values (1, 40, 0, "
                            "'(41) 3333-4444')"));
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, FONE, CELULAR) values (2, 42, "
                            "0, '', '(11) 98888-7777')"));
    // The name was stored as ' LOJA ', so this also pins the trimming.
    EXPECT_EQ(ColunaDaLinha(FBase.get(), nullptr, "CADASTRO", "RAZAO_SOCIAL", 40), QStringLiteral("LOJA"));
    EXPECT_EQ(ColunaDaLinha(FBase.get(), nullptr, "CADASTRO", "CHK_FORNECEDOR", 40), QStringLiteral("S"));
    // A missing row and a null database both give an empty string, not an error.
    EXPECT_EQ(ColunaDaLinha(FBase.get(), nullptr, "CADASTRO", "RAZAO_SOCIAL", 99), QString());
    EXPECT_EQ(ColunaDaLinha(nullptr, nullptr, "CADASTRO", "RAZAO_SOCIAL", 40), QString());
    EXPECT_EQ(DDDDaEmpresa(40), QStringLiteral("41"));
    // Company 41 has no address row at all.
    EXPECT_EQ(DDDDaEmpresa(41), QString());
    // FONE is empty here, so the code comes from CELULAR.
    EXPECT_EQ(DDDDaEmpresa(42), QStringLiteral("11"));
}
