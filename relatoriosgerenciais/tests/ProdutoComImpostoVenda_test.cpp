/*
 * Tests the list of products with their sales taxes for a customer and price table. The first test
 * compares the report's tax columns with a direct call to the database procedure
 * GET_IMPOSTOS_NOTA_FISCAL for the same product and price. The others cover the stock options, the
 * subtitle and company label, and the choice of products or supplier. Unlike the price table
 * statement, the text from MontarSQL is run here as returned, with no placeholders to fill.
 */
#include <gtest/gtest.h>

#include "BaseProdutos.h"
#include "relatoriosgerenciais/mDMRel_ProdutoComImpostoVenda.h"

namespace {

class ProdutoComImpostoVenda : public BaseProdutos {
protected:
    // Status 2 also admits inactive products: 106 is expected among the rows. The customer is a
    // parameter because the taxes are checked for three of them.
    TDMRel_ProdutoComImpostoVenda *Novo(qint32 pCliente = 31)
    {
        auto *m = new TDMRel_ProdutoComImpostoVenda(nullptr, FBase.get());
        m->SetEmpresaID(21);
        m->SetClienteID(pCliente);
        m->SetTabelaPrecoID(61);
        m->SetProdutoGrupoFiscal(1);
        m->SetStatus(2);
        return m;
    }
};

// Paired by position with kRetornos: nine report columns against nine columns of the procedure.
// Adding, removing or moving a name in one list requires the same change in the other.
const QStringList kImpostos{"ICMS_INTERNO_VALOR", "ST_VALOR", "PIS_VALOR", "COFINS_VALOR", "IPI_VALOR", "CBS_VALOR",
                            "IBS_UF_VALOR", "IBS_MUN_VALOR", "VALOR_COM_IMPOSTO"};
const QStringList kRetornos{"R_ICMS_VALOR", "R_SUBS_TRIB_VALOR", "R_PIS_VALOR",    "R_COFINS_VALOR", "R_IPI_VALOR",
                            "R_CBS_VALOR",  "R_IBS_UF_VALOR",    "R_IBS_MUN_VALOR", "R_TOTAL_ITEM_RTC"};

// Each row's taxes are the procedure's for that product alone, one unit at the table's price.
TEST_F(ProdutoComImpostoVenda, CadaLinhaIgualAoProcedimentoChamadoSozinho)
{
    for (const qint32 lCliente : {31, 32, 33}) {
        auto *m = Novo(lCliente);
        // PRODUTO_ID and VALOR come first because they feed the procedure call below; the nine tax
        // columns start at index 2, hence mid(2).
        const QStringList lLinhas = Linhas(m->MontarSQL(), QStringList{QStringLiteral("PRODUTO_ID"), QStringLiteral("VALOR")} + kImpostos);
        // Group 1 rows priced in table 61: 101, 102, 103, 106 (104 and 105 are of group 3, 107 has no fiscal row).
        ASSERT_EQ(lLinhas.size(), 4) << lLinhas.join(QLatin1Char('\n')).toStdString();
        for (const QString &l : lLinhas) {
            const QStringList c = l.split(QLatin1Char('|'));
            // The first arg() fills %1 with the customer. The two-string arg() then fills %2, in
            // both places, with the product and %3 with the price, in one pass. If the procedure
            // returns no row, value(0) gives an empty string and the comparison fails instead of
            // reading past the list.
            const QString lSozinho =
                Linhas(QStringLiteral("select * from GET_IMPOSTOS_NOTA_FISCAL(21, %1, 1, 0, %2, %3, 1, 0, 0, 0, 0, "
                                      "(select coalesce(IPI_PERCENTUAL, 0) from PRODUTO_FISCAL where FK_PRODUTO = %2 "
                                      "and FK_PRODUTO_FISCAL_GRUPO = 1), 0)")
                           .arg(lCliente)
                           .arg(c[0], c[1]),
                       kRetornos)
                    .value(0);
            EXPECT_EQ(c.mid(2).join(QLatin1Char('|')), lSozinho) << "cliente " << lCliente << " produto " << c[0].toStdString();
        }
        const QString t = TextoPdf(m->GerarArquivo(FSaida.path(), ExpRel_Pdf));
        EXPECT_TRUE(t.contains(QStringLiteral("PRODUTOS COM IMPOSTO PARA VENDA")));
        for (const char *x : {"CÓD. BARRAS", "DESCRIÇÃO", "TOTAL A PAGAR:", "V ICMS", "CST / CCLASSTRIB", "V IBS UF",
                              "E1 COMERCIO NORMAL", "NOTEBOOK DIFERIDO", "NOTEBOOK 60"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x;
        EXPECT_FALSE(t.contains(QStringLiteral("SEM FISCAL")));
        EXPECT_FALSE(t.contains(QStringLiteral("NOTEBOOK PAUTA")));
    }
}

struct CasoEstoque {
    const char *nome;
    // Options 0 to 2 are no restriction, positive and negative; 3 to 5 repeat them and also print
    // the balance, so 4 selects the same products as 1.
    int estoque;
    const char *produtos;  // listed, in order
    bool rotulo;           // "ESTOQUE: " printed
};

void PrintTo(const CasoEstoque &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoEstoque kEstoques[] = {
    {"todos", 0, "NOTEBOOK,NOTEBOOK 60,NOTEBOOK DIFERIDO,NOTEBOOK REDUZIDO", false},
    {"somente_positivos", 1, "NOTEBOOK,NOTEBOOK DIFERIDO", false},
    {"somente_negativos", 2, "NOTEBOOK REDUZIDO", false},
    {"todos_calculando", 3, "NOTEBOOK,NOTEBOOK 60,NOTEBOOK DIFERIDO,NOTEBOOK REDUZIDO", true},
    {"somente_positivos_calculando", 4, "NOTEBOOK,NOTEBOOK DIFERIDO", true},
    {"somente_negativos_calculando", 5, "NOTEBOOK REDUZIDO", true},
};

class EstoqueImposto : public ProdutoComImpostoVenda, public testing::WithParamInterface<CasoEstoque> {};

// The balances come from the procedure the viewer runs before the select, in its transaction.
TEST_P(EstoqueImposto, ListaPeloSaldoEImprimeEstoqueAoCalcular)
{
    const CasoEstoque &c = GetParam();
    auto *m = Novo();
    m->SetEstoque(c.estoque);
    const QString t = TextoPdf(m->GerarArquivo(FSaida.path(), ExpRel_Pdf));
    const QStringList lEsperados = QString::fromLatin1(c.produtos).split(QLatin1Char(','));
    // NOTEBOOK itself is not tested, since it is a prefix of the other names. NOTEBOOK 60 belongs
    // to neither the positive nor the negative list.
    for (const char *p : {"NOTEBOOK 60", "NOTEBOOK DIFERIDO", "NOTEBOOK REDUZIDO"})
        EXPECT_EQ(t.contains(QLatin1String(p)), lEsperados.contains(QLatin1String(p))) << p << "\n" << t.toStdString();
    EXPECT_EQ(t.contains(QStringLiteral("ESTOQUE: ")), c.rotulo);
    // With the balance printed, the figure must stand on the product's own line, not just
    // somewhere on the page.
    if (c.estoque == 4)
        EXPECT_TRUE(LinhaCom(t, QStringLiteral("NOTEBOOK DIFERIDO")).contains(QStringLiteral("7,50")))
            << t.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Opcoes, EstoqueImposto, testing::ValuesIn(kEstoques),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(ProdutoComImpostoVenda, SubTituloDosFiltros)
{
    auto *m = Novo();
    m->SetGrupoID(1);
    m->SetFinalidade(1);
    m->SetStatus(0);
    m->SetEstoque(4);
    // Titles are built after the statement here. Further down, MontarTitulos runs again without a
    // new MontarSQL and still picks up the changed purpose and company.
    m->MontarSQL();
    m->MontarTitulos();
    const QString l = QStringLiteral("ppRep_ProdutoComImpostoVenda");
    // Parts appear for the filters in use, joined by " | ". Stock option 4 and status 0 share the
    // last part, as "positivo" and "ativos".
    EXPECT_EQ(m->Rotulo(l, QStringLiteral("ppLkp_SubTitulo")),
              QStringLiteral("Cliente: C1 LOJA SP | Grupo: INFORMATICA | Finalidade: Uso/Consumo | "
                             "Produtos com estoque (cálculado) positivo ativos"));
    EXPECT_EQ(m->Rotulo(l, QStringLiteral("ppLkp_Empresa")), QStringLiteral("E1 COMERCIO NORMAL"));
    // Purpose 3 adds no part to the subtitle, and company 0 stands for all companies.
    m->SetFinalidade(3);
    m->SetEmpresaID(0);
    m->MontarTitulos();
    EXPECT_FALSE(m->Rotulo(l, QStringLiteral("ppLkp_SubTitulo")).contains(QStringLiteral("Finalidade")));
    EXPECT_EQ(m->Rotulo(l, QStringLiteral("ppLkp_Empresa")), QStringLiteral("Todas as Empresas"));
    delete m;
}

TEST_F(ProdutoComImpostoVenda, ProdutosEscolhidosEFornecedor)
{
    auto *m = Novo();
    // Added as 102, 103 but expected as 103, 102: the rows follow the report's order, not the
    // order of the chosen ids.
    m->ProdutoIDs() << 102 << 103;
    EXPECT_EQ(Linhas(m->MontarSQL(), {QStringLiteral("PRODUTO_ID")}), (QStringList{"103", "102"}));
    // The module is reused, so the chosen ids are cleared first; otherwise they could still
    // restrict the supplier query.
    m->ProdutoIDs().clear();
    m->SetFornecedorID(203);
    EXPECT_EQ(Linhas(m->MontarSQL(), {QStringLiteral("PRODUTO_ID")}), (QStringList{"103"}));
    delete m;
}

}  // namespace
