/*
 * Checks that a grade's fiscal rows, prices and additional information follow the grade's own
 * fields and are stored in the grade's tables, with nothing landing in the matching product
 * tables. The fixture hangs three child entities on one grade. A test opens the grade with
 * NovaGrade, works on the children in memory, and GravarGrade then writes the grade and its
 * children together. Results are read back by SQL or by reloading the grade. The child field
 * helpers act on the current row, so a test has to position it first.
 */
#include <gtest/gtest.h>

#include "BaseProdutoFiscal.h"
#include "produto/TCad_ProdutoGrade.h"
#include "produto/TCad_ProdutoInfoAdicionais.h"
#include "produto/TCad_ProdutoPreco.h"

namespace {

// The text Mensagem hands back when the action raised nothing; comparing against it shows the
// actual error text when a save fails.
const std::string kSemErro = "<sem erro>";

// A grade with its own fiscal rows, prices and additional information, over the
// fiscal groups of the product fixture and three active price tables.
class GradeFilhos : public BaseProdutoFiscal {
public:
    void SetUp() override
    {
        BaseProdutoFiscal::SetUp();
        // A fatal assertion in the base SetUp only leaves that function, so without this check the
        // code below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        // The price tables are replaced so that the row counts below depend on these four rows
        // alone. The fourth has STATUS 1 and LoadDefault leaves it out, which is why the tests
        // expect three prices.
        Executar(QStringLiteral("delete from TABELA_PRECO"));
        for (const char *t : {"(1, 'VAREJO', 0)", "(2, 'ATACADO', 0)", "(3, 'SITE', 0)", "(4, 'ANTIGA', 1)"})
            Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values ") + QLatin1String(t));
        // Two decimals are configured on purpose: the price test shows that a grade's price keeps
        // its third decimal in spite of this setting.
        Geral()->Compra()->QtdeCasasDecimaisNoCalculoAutomatico = 2;
        g.reset(TBase::Create<TCad_ProdutoGrade>(nullptr, FBase.get()));
        // The children are created on the grade and kept here as plain pointers that the fixture
        // never deletes; they must not be used once g is reset.
        gf = TBase::Create<TCad_ProdutoGradeFiscal>(g.get());
        gv = TBase::Create<TCad_ProdutoGradeValor>(g.get());
        gi = TBase::Create<TCad_ProdutoGradeInfoAdicionais>(g.get());
    }
    void TearDown() override
    {
        // The grade works on FBase, so it has to go before the base fixture is taken down.
        g.reset();
        BaseProdutoFiscal::TearDown();
    }
    TField *G(const char *c) { return g->Campo(QLatin1String(c)); }
    TField *V(const char *c) { return gv->Campo(QLatin1String(c)); }
    // Opens a new grade with a description and a unit, the fields a save insists on, so that a
    // later refusal comes from what the test itself changed.
    void NovaGrade(double pCusto = 0)
    {
        g->Incluir();
        G("DESCRICAO")->SetAsString(QStringLiteral("CAMISETA"));
        G("FK_PRODUTO_UNIDADE")->SetAsInteger(1);
        G("CUSTO")->SetAsFloat(pCusto);
    }
    // Posts the grade in memory and then sends it to the database. An error in Gravar skips
    // SendToDB, and either step's error comes back as text.
    std::string GravarGrade()
    {
        return Mensagem([this] {
                   g->Gravar();
                   g->SendToDB();
               })
            .toStdString();
    }
    // Moves the price rows to the one of the given table. V() reads and writes the current row, so
    // this comes before each use of another table's price.
    void NaTabela(int pTabela)
    {
        ASSERT_TRUE(gv->DtSet()->Locate(QStringLiteral("FK_TABELA_PRECO"), Variant(pTabela)));
    }
    // Counts the stored rows that point at the current grade, going to the database and not to the
    // rows in memory.
    int Linhas(const char *pTabela)
    {
        return Valor(QStringLiteral("select count(*) from %1 where FK_PRODUTO_GRADE = %2")
                         .arg(QLatin1String(pTabela))
                         .arg(G("ID")->AsInteger()))
            .AsInteger();
    }
    std::unique_ptr<TCad_ProdutoGrade> g;
    TCad_ProdutoGradeFiscal *gf = nullptr;
    TCad_ProdutoGradeValor *gv = nullptr;
    TCad_ProdutoGradeInfoAdicionais *gi = nullptr;
};

// A new NCM re-derives PIS and COFINS of every fiscal row of the grade, which
// are stored under the grade and read back with it.
TEST_F(GradeFilhos, LinhasFiscaisSeguemONcmDaGrade)
{
    Executar(QStringLiteral("insert into CLASSIFICACAO_PIS_COFINS (ID, FK_CLASSIFICACAO_FISCAL, TIPO, INICIO_ESCRITURACAO, "
                            "CST_PIS, CST_PIS_PERCENTUAL, CST_COFINS, CST_COFINS_PERCENTUAL) "
                            "values (1, 1, 1, '2020-01-01', '02', 2.1, '02', 9.65)"));
    NovaGrade();
    // The rows have to exist before the NCM is set, since the test is about the change reaching
    // rows already there.
    gf->LoadsDefault();
    EXPECT_EQ(gf->DtSet()->RecordCount(), 2);  // the two active fiscal groups
    G("FK_CLASSIFICACAO_FISCAL")->SetAsInteger(1);
    ASSERT_TRUE(gf->DtSet()->Locate(QStringLiteral("FK_PRODUTO_FISCAL_GRUPO"), Variant(1)));
    EXPECT_EQ(gf->Campo(QStringLiteral("PIS_CST"))->AsString(), QStringLiteral("02"));
    EXPECT_DOUBLE_EQ(gf->Campo(QStringLiteral("COFINS_PERCENTUAL"))->AsFloat(), 9.65);
    // The same NCM gives the second group another result: its CST stays 49 and does not take the
    // 02 of the classification row.
    ASSERT_TRUE(gf->DtSet()->Locate(QStringLiteral("FK_PRODUTO_FISCAL_GRUPO"), Variant(2)));
    EXPECT_EQ(gf->Campo(QStringLiteral("PIS_CST"))->AsString(), QStringLiteral("49"));  // the Simples company
    ASSERT_EQ(GravarGrade(), kSemErro);
    EXPECT_EQ(Linhas("PRODUTO_GRADE_FISCAL"), 2);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_FISCAL")).AsInteger(), 0);
    // Loading the grade by its key is enough to bring the fiscal rows back; the test never loads
    // the child itself.
    g->LoadFromDB({G("ID")->AsVariant()});
    ASSERT_EQ(gf->DtSet()->RecordCount(), 2);
    EXPECT_EQ(gf->Campo(QStringLiteral("FK_PRODUTO_GRADE"))->AsInteger(), G("ID")->AsInteger());
    EXPECT_GT(gf->Campo(QStringLiteral("LKP_EMPRESA_ID"))->AsInteger(), 0);
}

// Grade prices follow the grade's cost unrounded, a cost change recomputes them
// and a row cannot be deleted on its own.
TEST_F(GradeFilhos, PrecosDaGradeSeguemOCustoSemArredondar)
{
    // With this formula the profit is a percentage added to the cost: a cost of 10.01 and a profit
    // of 50 give 10.01 * 1.5 = 15.015.
    Executar(QStringLiteral("update PARAMETROS set ATUALIZA_CUSTO = 1, FORMULA_PERCENTUAL = 0"));
    NovaGrade(10.01);
    gv->LoadDefault();
    EXPECT_EQ(gv->DtSet()->RecordCount(), 3);
    NaTabela(1);
    gv->Editar();
    V("LUCRO")->SetAsFloat(50);
    EXPECT_NEAR(V("VALOR")->AsFloat(), 15.015, 1e-9);  // a product's price would be 15.02
    gv->Gravar();
    NaTabela(2);
    gv->Editar();
    // The calculation also runs backwards. A typed price of 20.02 over the cost of 10.01 is twice
    // the cost, so the profit becomes 100.
    V("VALOR")->SetAsFloat(20.02);
    EXPECT_NEAR(V("LUCRO")->AsFloat(), 100, 1e-9);
    gv->Gravar();
    // The profits stay and the prices move: table 1 goes to 20 * 1.5 = 30 and table 2 to 20 * 2 =
    // 40, although table 2 was filled in by price.
    G("CUSTO")->SetAsFloat(20);
    NaTabela(1);
    EXPECT_NEAR(V("VALOR")->AsFloat(), 30, 1e-9);
    // The refusal is an EAbort, and the row must still be there afterwards.
    EXPECT_THROW(gv->Excluir(), EAbort);
    EXPECT_EQ(gv->DtSet()->RecordCount(), 3);
    ASSERT_EQ(GravarGrade(), kSemErro);
    EXPECT_EQ(Linhas("PRODUTO_GRADE_VALOR"), 3);
    EXPECT_NEAR(Valor(QStringLiteral("select VALOR from PRODUTO_GRADE_VALOR where FK_TABELA_PRECO = 2")).AsDouble(), 40,
                1e-4);  // its margin of 100 % kept
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_PRECO")).AsInteger(), 0);
}

// The grade's dimensions give its cubage; its own table takes the row and its
// checks still refuse.
TEST_F(GradeFilhos, InformacoesAdicionaisDaGrade)
{
    NovaGrade();
    gi->Incluir();
    gi->Campo(QStringLiteral("COMPRIMENTO"))->SetAsFloat(2);
    gi->Campo(QStringLiteral("LARGURA"))->SetAsFloat(3);
    gi->Campo(QStringLiteral("ALTURA"))->SetAsFloat(4);
    // 2 * 3 * 4 = 24, written to the grade's own CUBAGEM field as the measures of the child row
    // are set.
    EXPECT_DOUBLE_EQ(G("CUBAGEM")->AsFloat(), 24);
    // One character over the limit. The child's check surfaces through the grade's save, and the
    // grade row is not stored either.
    gi->Campo(QStringLiteral("META_DESCRICAO"))->SetAsString(QString(256, QLatin1Char('m')));
    EXPECT_EQ(GravarGrade(), "Não é permitido mais que 255 caracteres neste campo!");
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_GRADE")).AsInteger(), 0);
    // 255 is the longest text accepted. The refused grade is still open, so correcting the field
    // and saving again is enough.
    gi->Campo(QStringLiteral("META_DESCRICAO"))->SetAsString(QString(255, QLatin1Char('m')));
    ASSERT_EQ(GravarGrade(), kSemErro);
    EXPECT_EQ(Linhas("PRODUTO_GRADE_INFO_ADICIONAIS"), 1);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select CUBAGEM from PRODUTO_GRADE")).AsDouble(), 24);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_INFO_ADICIONAIS")).AsInteger(), 0);
}

// The cost centre is typed by its code; an inactive item is not found.
TEST_F(GradeFilhos, CentroDeCustoPeloCodigo)
{
    // The typed code joins the account and the item, padded to two digits: account 3 with CODIGO 5
    // is 3.05. Item 8, which would be 3.06, has STATUS 1.
    for (const char *s : {"insert into CAD_CONTAS (ID, NOME) values (3, 'DESPESAS')",
                          "insert into CAD_CONTAS_ITEM (ID, FK_CAD_CONTAS, CODIGO, NOME, STATUS) values (7, 3, 5, 'FRETE', 0)",
                          "insert into CAD_CONTAS_ITEM (ID, FK_CAD_CONTAS, CODIGO, NOME, STATUS) values (8, 3, 6, 'VELHO', 1)"})
        Executar(QString::fromUtf8(s));
    NovaGrade();
    G("LKP_CAD_CONTAS_ITEM_CODIGO")->SetAsString(QStringLiteral("3.06"));
    EXPECT_TRUE(G("FK_CENTRO_CUSTO")->IsNull());
    G("LKP_CAD_CONTAS_ITEM_CODIGO")->SetAsString(QStringLiteral("3.05"));
    EXPECT_EQ(G("FK_CENTRO_CUSTO")->AsInteger(), 7);
    EXPECT_EQ(G("LKP_CAD_CONTAS_ITEM_NOME")->AsString(), QStringLiteral("FRETE"));
    ASSERT_EQ(GravarGrade(), kSemErro);
    // After reloading, the code and the name have to be found again from the stored key.
    g->LoadFromDB({G("ID")->AsVariant()});
    EXPECT_EQ(G("LKP_CAD_CONTAS_ITEM_CODIGO")->AsString(), QStringLiteral("3.05"));
    EXPECT_EQ(G("LKP_CAD_CONTAS_ITEM_NOME")->AsString(), QStringLiteral("FRETE"));
}

}  // namespace
