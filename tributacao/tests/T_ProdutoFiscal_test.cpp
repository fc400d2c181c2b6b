/*
 * Reads a product's fiscal data through T_ProdutoFiscal and checks which row is chosen and what is
 * returned when there is none. The path is company to fiscal group to the product's row in that
 * group, and an invoice leads to its company first. The fixture extends the shared tax data with
 * values that make the fields recognisable, and the tests compare the returned record field by
 * field.
 */
#include <gtest/gtest.h>

#include "BaseImpostos.h"
#include "tributacao/T_ProdutoFiscal.h"
#include "enums/TMercadoriaOrigem.h"
#include "enums/TNotaItemIndicadorEscala.h"

// A product's fiscal data as the company of a document sees them.

namespace {

class ProdutoFiscal : public BaseImpostos {
protected:
    // Adds to the base data a CEST and scale data for product 101, distinctive values for its row
    // in group 3, and two invoices.
    void SetUp() override
    {
        BaseImpostos::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into CEST (ID, CODIGO, DESCRICAO) values (7, '2803800', 'AUTOPECAS')"));
        Executar(QStringLiteral("update PRODUTO set FK_CEST = 7, IND_ESCALA_TIPO = 1, IND_ESCALA_CNPJ = '11222333000181' "
                                "where ID = 101"));
        // Row 3 is the one product 101 has in group 3. Its origin of 6 and the non-zero amounts
        // let the test tell a field that was read from one left at its default.
        Executar(QStringLiteral("update PRODUTO_FISCAL set ORIGEM_MERCADORIA = 6, BENEFICIO_CODIGO = 'SP000001', "
                                "BC_SUBS_TRIBUTARIA = 12.5, VALOR_SUBS_TRIBUTARIA = 2.25, ISS_PERCENTUAL = 5 "
                                "where ID = 3"));
        // Invoice 500 belongs to company 23, while 501 has no company, so no group can be reached
        // from it.
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID, FK_EMPRESA) values (500, 23)"));
        Executar(QStringLiteral("insert into NOTA_FISCAL (ID) values (501)"));
    }
};

// The row of the company's group, not of the other groups the product has.
TEST_F(ProdutoFiscal, LinhaDoGrupoDaEmpresa)
{
    // Company 23 leads to group 3, and so to the row changed in SetUp.
    const TProdutoFiscalDetalhe d = T_ProdutoFiscal::GetDadosProdutoFiscal(101, 23);
    EXPECT_EQ(d.ID, 101);
    EXPECT_EQ(d.Descricao, QStringLiteral("NOTEBOOK"));
    EXPECT_EQ(d.FK_ProdutoFiscalGrupo, 3);
    EXPECT_DOUBLE_EQ(d.IPIPercentual, 10);
    EXPECT_EQ(d.IPICST, QStringLiteral("50"));
    EXPECT_DOUBLE_EQ(d.PISPercentual, 1.65);
    EXPECT_EQ(d.PISCST, QStringLiteral("01"));
    EXPECT_DOUBLE_EQ(d.ConfisPercentual, 7.6);
    EXPECT_EQ(d.ConfisCST, QStringLiteral("01"));
    EXPECT_EQ(d.OrigemMercadoria, MercOr_ImportacaoDiretaCAMEX);
    EXPECT_EQ(d.FK_ICMS, 1);
    EXPECT_EQ(d.ICMSCSTInterno, QStringLiteral("10"));
    EXPECT_EQ(d.FK_BaseLegalDescInterno, 2);
    EXPECT_EQ(d.ICMSCSTInterEstadual, QStringLiteral("10"));
    EXPECT_EQ(d.FK_BaseLegalDescInterEstadual, 1);
    EXPECT_DOUBLE_EQ(d.ISSPercentual, 5);
    EXPECT_DOUBLE_EQ(d.BcSubsTributaria, 12.5);
    EXPECT_DOUBLE_EQ(d.ValorSubsTriburia, 2.25);
    EXPECT_EQ(d.FK_ClassificacaoFiscal, 1);
    EXPECT_EQ(d.ClassificacaoFiscal, QStringLiteral("84713012"));
    EXPECT_EQ(d.FK_CEST, 7);
    EXPECT_EQ(d.CEST, QStringLiteral("2803800"));
    EXPECT_EQ(d.CodigoBeneficio, QStringLiteral("SP000001"));
    EXPECT_EQ(d.IndEscalaTipo, NtIndEsc_ProduzidoEscalaNAORelevante);
    EXPECT_EQ(d.IndEscalaCNPJ, QStringLiteral("11222333000181"));

    // Same product, other company: 21 leads to group 1, whose row has its own IPI CST and a
    // national origin.
    const TProdutoFiscalDetalhe e1 = T_ProdutoFiscal::GetDadosProdutoFiscal(101, 21);
    EXPECT_EQ(e1.FK_ProdutoFiscalGrupo, 1);
    EXPECT_EQ(e1.IPICST, QStringLiteral("53"));
    EXPECT_EQ(e1.OrigemMercadoria, MercOr_Nacional);
}

// Nothing found is no error: the empty record with the product asked for, with
// nothing left of an earlier answer.
TEST_F(ProdutoFiscal, SemDadosORegistroVazio)
{
    // Filled on purpose before the loop assigns to it, so a value surviving from this answer would
    // be noticed.
    TProdutoFiscalDetalhe d = T_ProdutoFiscal::GetDadosProdutoFiscal(101, 23);
    ASSERT_EQ(d.FK_ProdutoFiscalGrupo, 3);
    // Three pairs that find nothing. In the second the product is the one just found, but company
    // 1 has no group, so the company alone is enough to empty the answer.
    for (const auto &[lProduto, lEmpresa] : {std::pair{107, 21}, std::pair{101, 1}, std::pair{999, 21}}) {
        d = T_ProdutoFiscal::GetDadosProdutoFiscal(lProduto, lEmpresa);
        // The ID is the product asked for even though no row was found, so it can't be used to
        // tell whether there was data; the group of 0 can.
        EXPECT_EQ(d.ID, lProduto);
        EXPECT_EQ(d.FK_ProdutoFiscalGrupo, 0);
        EXPECT_EQ(d.Descricao, QString());
        EXPECT_EQ(d.ICMSCSTInterno, QString());
        EXPECT_EQ(d.CEST, QString());
        EXPECT_DOUBLE_EQ(d.IPIPercentual, 0);
        EXPECT_EQ(d.FK_CEST, 0);
        // The empty record's enums are ordinary values, national origin and relevant scale, and
        // look no different from data that was really read.
        EXPECT_EQ(d.OrigemMercadoria, MercOr_Nacional);
        EXPECT_EQ(d.IndEscalaTipo, NtIndEsc_ProduzidoEscalaRelevante);
    }
}

// Without NCM or CEST: keys 0 and empty codes; a null origin is national.
TEST_F(ProdutoFiscal, SemNcmNemCest)
{
    // Clears both optional references of product 102, so there is no classification or CEST row to
    // join.
    Executar(QStringLiteral("update PRODUTO set FK_CLASSIFICACAO_FISCAL = null, FK_CEST = null where ID = 102"));
    Executar(QStringLiteral("update PRODUTO_FISCAL set ORIGEM_MERCADORIA = null where ID = 4"));
    const TProdutoFiscalDetalhe d = T_ProdutoFiscal::GetDadosProdutoFiscal(102, 21);
    EXPECT_EQ(d.FK_ProdutoFiscalGrupo, 1);
    EXPECT_EQ(d.FK_ClassificacaoFiscal, 0);
    EXPECT_EQ(d.ClassificacaoFiscal, QString());
    EXPECT_EQ(d.FK_CEST, 0);
    EXPECT_EQ(d.CEST, QString());
    // The missing references do not drop the product: the rest of its fiscal row is still
    // returned.
    EXPECT_EQ(d.ICMSCSTInterno, QStringLiteral("20"));
    EXPECT_EQ(d.OrigemMercadoria, MercOr_Nacional);
}

// Both lookups answer 0 when no group can be reached, whether the company or invoice does not
// exist or the link to the next step is empty. Callers can't tell these situations apart from the
// result.
TEST_F(ProdutoFiscal, GrupoDaEmpresaEDaNota)
{
    EXPECT_EQ(T_ProdutoFiscal::EmpresaIDtoProdutoFiscalGrupo(22), 2);
    // The default company of a new database has a fiscal row without a group.
    EXPECT_EQ(T_ProdutoFiscal::EmpresaIDtoProdutoFiscalGrupo(1), 0);
    EXPECT_EQ(T_ProdutoFiscal::EmpresaIDtoProdutoFiscalGrupo(99), 0);
    // Resolved in two steps: invoice 500 gives company 23, and company 23 gives group 3.
    EXPECT_EQ(T_ProdutoFiscal::NFIDtoProdutoFiscalGrupo(500), 3);
    EXPECT_EQ(T_ProdutoFiscal::NFIDtoProdutoFiscalGrupo(501), 0);
    EXPECT_EQ(T_ProdutoFiscal::NFIDtoProdutoFiscalGrupo(12345), 0);
}

}  // namespace
