/*
 * Tests the read functions behind the product screens: descriptions of keys, fiscal classification
 * lookups, units, grades and prices. The functions are called directly and compared with rows that
 * come from the BaseLoteFiscal fixture or are inserted by the test. Much of the checking is about
 * what comes back when nothing matches: text reads give an empty string, the integer reads give 0,
 * and reads returning a Variant give null.
 */
#include <gtest/gtest.h>

#include "BaseLoteFiscal.h"
#include "TBaseDadosPadrao.h"
#include "produto/TCns_ProdutoLeituras.h"

// The reads of the product screens where they live, over the batch fiscal fixture.

namespace {

class LeiturasDoProduto : public BaseLoteFiscal {};

}  // namespace

TEST_F(LeiturasDoProduto, DescricoesDasChaves)
{
    // Status 1 marks the group as inactive. GrupoFiscal still describes it, while GrupoFiscalAtivo
    // returns nothing for the same code 3.
    Executar(QStringLiteral("insert into PRODUTO_FISCAL_GRUPO (ID, DESCRICAO, STATUS) values (3, 'ANTIGO', 1)"));
    const struct {
        const char *nome;
        const TChaveLote *chave;
        const char *codigo, *esperado;
    } kCasos[] = {
        {"ncm", &ChavesLote::Ncm, "84713012", "NOTEBOOK"},
        {"ncm_inexistente", &ChavesLote::Ncm, "99999999", ""},
        {"cest", &ChavesLote::Cest, "2100200", "TELEFONES"},
        {"grupo_fiscal", &ChavesLote::GrupoFiscal, "3", "ANTIGO"},
        {"grupo_fiscal_inativo", &ChavesLote::GrupoFiscalAtivo, "3", ""},
        {"grupo_fiscal_ativo", &ChavesLote::GrupoFiscalAtivo, "1", "VAREJO"},
        {"cst_da_reforma", &ChavesLote::CstReforma, "000", "TRIBUTACAO INTEGRAL"},
        {"codigo_vazio", &ChavesLote::Ncm, "", ""},
    };
    // The case name is added to the message because all the cases share this one expectation.
    for (const auto &c : kCasos)
        EXPECT_EQ(DescricaoDaChave(*c.chave, QString::fromLatin1(c.codigo)), QString::fromLatin1(c.esperado)) << c.nome;
}

TEST_F(LeiturasDoProduto, NcmIpisEBaseLegal)
{
    // Gives classification 1 its one IPI row, so the count is 1 and the lookup returns 5, while
    // classification 2 has none and returns 0.
    Executar(QStringLiteral("insert into CLASSIFICACAO_FISCAL_IPI (ID, FK_CLASSIFICACAO_FISCAL, DESCRICAO) values (5, 1, "
                            "'EX 01')"));
    // The state of a fiscal group is read through its company's address. This row gives group 1
    // the state PR; group 2 has no such row.
    Executar(QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) values (1, 21, 0, 'PR')"));
    EXPECT_EQ(NcmId(QStringLiteral("85171231")), 2);
    EXPECT_EQ(NcmId(QStringLiteral("00000000")), 0);
    EXPECT_EQ(CestsDaNcm(1), 1);
    EXPECT_EQ(CestsDaNcm(3), 0);
    EXPECT_EQ(IpisDaNcm(1), 1);
    EXPECT_EQ(IpiDaNcm(1), 5);
    EXPECT_EQ(IpiDaNcm(2), 0);
    EXPECT_EQ(DescricaoIpi(5), QStringLiteral("EX 01"));
    EXPECT_EQ(SemSimilaresAtivosDaNcm(1), 0);
    EXPECT_EQ(UFDoGrupoFiscal(1), QStringLiteral("PR"));
    EXPECT_EQ(UFDoGrupoFiscal(2), QString()) << "its company has no address";
    // The state is placed between quotes in the SQL text, where an apostrophe would end the
    // literal early. P'R must therefore appear as 'PR' in the filter.
    const QString lFiltro = FiltroOperacaoComBaseLegal(1, QStringLiteral("P'R"), 0, 7);
    EXPECT_TRUE(lFiltro.contains(QStringLiteral("B.DESTINO = 1 and B.UF_ORIGEM = 'PR' and D.TIPO = 0"))) << lFiltro.toStdString();
    EXPECT_TRUE(lFiltro.endsWith(QStringLiteral("F.FK_CLASSIFICACAO_FISCAL = 7)"))) << lFiltro.toStdString();
}

TEST_F(LeiturasDoProduto, UnidadesGradesESimulacao)
{
    // Stored in lower case on purpose: both unit reads must return UN.
    Executar(QStringLiteral("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'un', 'UNIDADE')"));
    Executar(QStringLiteral("update PRODUTO set FK_PRODUTO_UNIDADE = 1 where ID = 101"));
    // Only product 102 is put in a grade, so 101 serves as the case without one.
    Executar(QStringLiteral("insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO) values (1, 201, 102)"));
    Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (1, 'VAREJO', 0)"));
    Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (1, 101, 1, 250)"));
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    EXPECT_EQ(SiglaDaUnidade(b, 1), QStringLiteral("UN"));
    EXPECT_EQ(SiglaDaUnidadeDoProduto(b, 101), QStringLiteral("UN"));
    EXPECT_EQ(SiglaDaUnidadeDoProduto(b, 103), QString());
    EXPECT_EQ(GradeDoProduto(b, Variant(102)).AsInteger(), 201);
    EXPECT_TRUE(GradeDoProduto(b, Variant(101)).IsNull());
    EXPECT_EQ(GrupoFiscalDaEmpresa(b, 22).AsInteger(), 2);
    EXPECT_TRUE(GrupoFiscalDaEmpresa(b, 99).IsNull());
    // Compared with a query and not a fixed number, so it holds whichever companies the fixture
    // creates: the first is the one with the lowest ID.
    EXPECT_EQ(PrimeiraEmpresa().AsInteger(),
              Valor(QStringLiteral("select min(ID) from CADASTRO where CHK_EMPRESA = 'S'")).AsInteger());
    EXPECT_EQ(PrecoNaTabela(1, 101).AsDouble(), 250);
    // A product without a price in the table gives null, which the caller can tell apart from a
    // price of zero.
    EXPECT_TRUE(PrecoNaTabela(1, 102).IsNull());
    EXPECT_EQ(IpiNoGrupoFiscal(Variant(2), 101).AsDouble(), 7);
    // A null group key is accepted and gives a null rate.
    EXPECT_TRUE(IpiNoGrupoFiscal(Variant(), 101).IsNull());
    EXPECT_EQ(FisicaJuridica(0), QString());
}
