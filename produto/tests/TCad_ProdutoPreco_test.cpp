/*
 * Checks the prices of a product, one row for each active price table, where VALOR and LUCRO are
 * worked out from each other and from the product's CUSTO. A test sets the parameters first,
 * creates a product with a cost and its default rows, moves to the row of a table, edits it and
 * compares both fields. Parameters live partly in the database and partly in settings objects
 * shared by the process, so the fixture sets or clears the shared ones around each test.
 */
#include <gtest/gtest.h>

#include "BaseCadastroProduto.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgListas.h"
#include "produto/TCad_ProdutoPreco.h"

namespace {

class Preco : public BaseCadastroProduto {
public:
    void SetUp() override
    {
        BaseCadastroProduto::SetUp();
        if (HasFatalFailure())
            return;
        // Leaves exactly four tables, three active and one with STATUS 1, so the default rows
        // number three.
        Executar(QStringLiteral("delete from TABELA_PRECO"));
        for (const char *t : {"(1, 'VAREJO', 0)", "(2, 'ATACADO', 0)", "(3, 'SITE', 0)", "(4, 'ANTIGA', 1)"})
            Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values ") + QLatin1String(t));
        // The margin cases change this shared setting, so each test starts again from two
        // decimals.
        Geral()->Compra()->QtdeCasasDecimaisNoCalculoAutomatico = 2;
        pr = TBase::Create<TCad_ProdutoPreco>(p.get());
    }
    void TearDown() override
    {
        // Rules pushed by one test would otherwise go on deriving prices in the tests after it.
        GSysCfg()->ValorVendaList().clear();
        BaseCadastroProduto::TearDown();
    }
    TField *R(const char *c) { return pr->Campo(QLatin1String(c)); }
    // By the cases below, 0 reckons the margin over the cost and 1 over the sale price.
    void Formula(int pTipo) { Executar(QStringLiteral("update PARAMETROS set FORMULA_PERCENTUAL = %1").arg(pTipo)); }
    // A new product of cost 10 with its three price rows.
    void NovoComCusto(double pCusto = 10)
    {
        Novo();
        P("CUSTO")->SetAsFloat(pCusto);
        pr->LoadDefault();
    }
    // Leaves the dataset's cursor on the row found, which is the row R then reads and edits. FAIL
    // returns from this helper only, so the test goes on after it.
    void NaTabela(int pTabela)
    {
        for (pr->DtSet()->First(); !pr->DtSet()->Eof(); pr->DtSet()->Next())
            if (R("FK_TABELA_PRECO")->AsInteger() == pTabela)
                return;
        FAIL() << "no row for table " << pTabela;
    }
    TCad_ProdutoPreco *pr = nullptr;
};

struct CasoMargem {
    const char *nome;
    int formula;
    int casas;
    double custo;
    const char *campo;  // the field typed
    double digitado;
    double valor, lucro;
};
class Margem : public Preco, public testing::WithParamInterface<CasoMargem> {};

TEST_P(Margem, PrecoEMargemSeguemUmAOutro)
{
    const CasoMargem &c = GetParam();
    Formula(c.formula);
    Geral()->Compra()->QtdeCasasDecimaisNoCalculoAutomatico = c.casas;
    NovoComCusto(c.custo);
    pr->Editar();
    // A known margin typed first shows whether the next entry changes it: a price of 0 must leave
    // this 7 alone.
    R("LUCRO")->SetAsFloat(7);
    R(c.campo)->SetAsFloat(c.digitado);
    EXPECT_DOUBLE_EQ(R("VALOR")->AsFloat(), c.valor);
    EXPECT_NEAR(R("LUCRO")->AsFloat(), c.lucro, 1e-9);
}

// With cost 10 and margin 50, over the cost gives 10 x 1.5 = 15, over the sale 10 / (1 - 0.5) =
// 20. A margin of 100 over the sale would divide by zero, and the price becomes 0. With two
// decimals 12.345 becomes 12.35 and the margin follows the rounded price, 23.5; with 0 or 6
// decimals nothing is rounded and it is 23.45.
const CasoMargem kMargens[] = {
    {"margem_sobre_o_custo", 0, 2, 10, "LUCRO", 50, 15.00, 50},
    {"margem_sobre_a_venda", 1, 2, 10, "LUCRO", 50, 20.00, 50},
    {"margem_de_100_sobre_a_venda", 1, 2, 10, "LUCRO", 100, 0, 100},
    {"preco_arredondado_e_margem_dele", 0, 2, 10, "VALOR", 12.345, 12.35, 23.5},
    {"sem_arredondar_com_0_casas", 0, 0, 10, "VALOR", 12.345, 12.345, 23.45},
    {"sem_arredondar_com_6_casas", 0, 6, 10, "VALOR", 12.345, 12.345, 23.45},
    {"sem_custo_margem_100", 0, 2, 0, "VALOR", 8, 8, 100},
    {"preco_zero_margem_fica", 0, 2, 10, "VALOR", 0, 0, 7},
};
INSTANTIATE_TEST_SUITE_P(Preco, Margem, testing::ValuesIn(kMargens),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Preco, UmaLinhaPorTabelaAtivaENadaMaisPelaGrade)
{
    Novo();
    // Lifts the block on new lines long enough to add table 2 by hand. LoadDefault must then add
    // only tables 1 and 3, for a total of three rows.
    pr->SetBloqueiaInsert(false);
    pr->Incluir();
    R("FK_TABELA_PRECO")->SetAsInteger(2);
    R("LUCRO")->SetAsInteger(0);
    pr->Gravar();
    pr->SetBloqueiaInsert(true);
    pr->LoadDefault();
    EXPECT_EQ(pr->DtSet()->RecordCount(), 3);
    NaTabela(3);
    EXPECT_EQ(R("TOTAL_IMPOSTO")->DisplayText(), QStringLiteral("N/A"));
    // A grid's new line adds nothing.
    EXPECT_EQ(Mensagem([this] { pr->Incluir(); }), QStringLiteral("Operation aborted"));
    EXPECT_EQ(pr->DtSet()->RecordCount(), 3);
    ASSERT_EQ(Salvar(), "<sem erro>");
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_PRECO where FK_PRODUTO = 57")).AsInteger(), 3);
    // Read back with the tax preview; the row of an inactive table stays out.
    Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR, LUCRO) values (900, 57, 4, 1, 0)"));
    p->LoadFromDB({Variant(57)});
    EXPECT_EQ(pr->DtSet()->RecordCount(), 3);
    NaTabela(1);
    EXPECT_EQ(R("LKP_TABELA")->AsString(), QStringLiteral("VAREJO"));
}

struct CasoCusto {
    const char *nome;
    const char *atualiza;  // ATUALIZA_CUSTO
    double valor, lucro;   // after the cost goes from 10 to 20
};
class NovoCusto : public Preco, public testing::WithParamInterface<CasoCusto> {};

TEST_P(NovoCusto, Recalcula)
{
    Executar(QStringLiteral("update PARAMETROS set ATUALIZA_CUSTO = %1").arg(QLatin1String(GetParam().atualiza)));
    NovoComCusto(10);
    NaTabela(1);
    pr->Editar();
    R("LUCRO")->SetAsFloat(50);
    pr->Gravar();
    P("CUSTO")->SetAsFloat(20);
    // Positioned again, because the recalculation goes through the rows and the test must not rely
    // on where the cursor ends.
    NaTabela(1);
    EXPECT_DOUBLE_EQ(R("VALOR")->AsFloat(), GetParam().valor);
    EXPECT_DOUBLE_EQ(R("LUCRO")->AsFloat(), GetParam().lucro);
}

// Margin 50 on cost 10 gives 15. At cost 20, keeping the price makes the margin (15 - 20) / 20 =
// -25%, and keeping the margin makes the price 20 x 1.5 = 30.
const CasoCusto kCustos[] = {
    {"mantem_o_preco", "0", 15, -25},
    {"nulo_mantem_o_preco", "null", 15, -25},
    {"mantem_a_margem", "1", 30, 50},
    {"nao_muda_nada", "2", 15, 50},
};
INSTANTIATE_TEST_SUITE_P(Preco, NovoCusto, testing::ValuesIn(kCustos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Preco, PrecoDerivadoDeOutraTabela)
{
    // Two chained rules of 10%, from table 1 to 2 and from 2 to 3; the shared list owns them once
    // moved in.
    for (auto [o, d] : {std::pair{1, 2}, std::pair{2, 3}}) {
        auto r = std::make_unique<TSysCfgValorVenda>();
        r->TabelaOrigemID = o;
        r->TabelaDestinoID = d;
        r->Percentual = 10;
        GSysCfg()->ValorVendaList().push_back(std::move(r));
    }
    NovoComCusto(50);
    NaTabela(1);
    pr->Editar();
    R("VALOR")->SetAsFloat(100);
    pr->Gravar();
    NaTabela(2);
    // 100 plus 10% is 110, and over the cost of 50 that is a margin of 120%. Table 3 stays at 0
    // instead of 121, since a derived price sets off no further rule.
    EXPECT_DOUBLE_EQ(R("VALOR")->AsFloat(), 110);
    EXPECT_DOUBLE_EQ(R("LUCRO")->AsFloat(), 120);
    // Only the posted row's own table feeds the rules.
    NaTabela(3);
    EXPECT_DOUBLE_EQ(R("VALOR")->AsFloat(), 0);
}

TEST_F(Preco, LucroNuloEhRecusado)
{
    NovoComCusto();
    pr->Editar();
    R("LUCRO")->Clear();
    EXPECT_EQ(Mensagem([this] { pr->Gravar(); }), QStringLiteral("Campo Lucro não pode ser nulo !"));
}

}  // namespace
