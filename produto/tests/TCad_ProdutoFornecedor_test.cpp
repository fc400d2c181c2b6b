/*
 * Checks the supplier links of a product: the purchase price worked out as the fields are set,
 * which supplier becomes the main one, and the refusal of a repeated supplier. The tests share the
 * dataset of forn, whose current row F reads. Exemplo leaves its row unposted, and Salvar stores
 * it with the product.
 */
#include <gtest/gtest.h>

#include "BaseCadastroProduto.h"

namespace {

const std::string kSemErro = "<sem erro>";

class Fornecedor : public BaseCadastroProduto {
public:
    TField *F(const char *c) { return forn->Campo(QLatin1String(c)); }
    // The purchase example: gross 100, discounts 10 % and 10 %, surcharge 5 %,
    // IPI 10 %, freight 2, insurance 1, ST 3, FCP-ST 0.50.
    void Exemplo()
    {
        Novo();
        forn->Incluir();
        F("FK_FORNECEDOR")->SetAsInteger(50);
        F("VALOR_BRUTO")->SetAsFloat(100);
        F("DESCONTO_PERCENTUAL_1")->SetAsFloat(10);
        F("DESCONTO_PERCENTUAL_2")->SetAsFloat(10);
        F("ACRESCIMO_PERCENTUAL")->SetAsFloat(5);
        F("IPI_PERCENTUAL")->SetAsFloat(10);
        F("FRETE")->SetAsFloat(2);
        F("SEGURO")->SetAsFloat(1);
        F("ICMS_ST_UNITARIO")->SetAsFloat(3);
        F("FCP_ST_VALOR")->SetAsFloat(0.5);
        F("CBS")->SetAsFloat(0.9);
        F("IBS_UF")->SetAsFloat(0.1);
    }
};

TEST_F(Fornecedor, PrecoDeCompraSemReforma)
{
    Exemplo();
    // The expected 9.80 is 10 % of 98, that is 100 - 10 + 5 + 2 + 1; the second discount is not in
    // this base.
    EXPECT_DOUBLE_EQ(F("IPI_VALOR")->AsFloat(), 9.80);
    // 100 - 10 - 9 + 5 = 86; plus 3 of freight and insurance, 9.80 of IPI and 3.50 of ST and
    // FCP-ST gives 102.30. CBS and IBS stay out.
    EXPECT_DOUBLE_EQ(F("PRECO_COMPRA")->AsFloat(), 102.30);
    ASSERT_EQ(Salvar(), kSemErro);
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select PRECO_COMPRA from PRODUTO_FORNECEDOR where FK_PRODUTO = 57")).AsDouble(),
                     102.30);
}

TEST_F(Fornecedor, PrecoDeCompraNaFase2027SomaCbsEIbs)
{
    // Set before Exemplo, because the price is worked out while the fields are filled; 0.90 + 0.10
    // raise it to 103.30.
    FFase2027 = true;
    Exemplo();
    EXPECT_DOUBLE_EQ(F("PRECO_COMPRA")->AsFloat(), 103.30);
}

TEST_F(Fornecedor, IpiDigitadoComoValorAcertaAAliquotaENaoOPreco)
{
    Exemplo();
    F("IPI_PERCENTUAL")->SetAsFloat(0);
    const double lPreco = F("PRECO_COMPRA")->AsFloat();
    // The rate is worked back as 9.80 / 98 = 10 %, while the price keeps the value read just
    // before.
    F("IPI_VALOR")->SetAsFloat(9.80);
    EXPECT_DOUBLE_EQ(F("IPI_PERCENTUAL")->AsFloat(), 10);
    EXPECT_DOUBLE_EQ(F("PRECO_COMPRA")->AsFloat(), lPreco);
}

TEST_F(Fornecedor, PrimeiroEhOPrincipal)
{
    Novo();
    forn->Incluir();
    F("FK_FORNECEDOR")->SetAsInteger(50);
    EXPECT_EQ(F("PRINCIPAL")->AsString(), QStringLiteral("S"));
    forn->Gravar();
    forn->Incluir();
    EXPECT_EQ(F("PRINCIPAL")->AsString(), QStringLiteral("N"));
}

struct CasoPrincipal {
    const char *nome;
    int fornecedor;
    const char *mensagem;
};
class PrincipalInativo : public Fornecedor, public testing::WithParamInterface<CasoPrincipal> {};

TEST_P(PrincipalInativo, RecusadoEDeixadoComoNaoPrincipal)
{
    // Supplier 53 is inserted without a STATUS, for the last case.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_FORNECEDOR) values (53, 'S', 'S', 'S')"));
    Novo();
    forn->Incluir();
    F("FK_FORNECEDOR")->SetAsInteger(GetParam().fornecedor);
    EXPECT_EQ(Salvar(), std::string(GetParam().mensagem));
    if (std::string(GetParam().mensagem) != kSemErro) {
        // The refusal also changes the row, so the same data passes on the next save.
        EXPECT_EQ(F("PRINCIPAL")->AsString(), QStringLiteral("N"));
        EXPECT_EQ(Produtos(), 0);
        // Saved again, it goes as an ordinary link.
        EXPECT_EQ(Salvar(), kSemErro);
    }
}

const CasoPrincipal kPrincipais[] = {
    {"ativo", 50, "<sem erro>"},
    {"inativo", 51, "O Fornecedor Principal deve estar ativo"},
    {"indefinido", 52, "O Fornecedor Principal deve estar ativo"},
    {"sem_situacao", 53, "<sem erro>"},
};
INSTANTIATE_TEST_SUITE_P(Fornecedor, PrincipalInativo, testing::ValuesIn(kPrincipais),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Fornecedor, MesmoFornecedorDuasVezes)
{
    // The validator has no parent and is freed here; it reads the rows of forn as they stand at
    // each call.
    std::unique_ptr<TOtr_ProdutoValidar> v(TBase::Create<TOtr_ProdutoValidar>(nullptr));
    v->SetProdutoFornecedor(forn);
    Novo();
    EXPECT_TRUE(v->Validar());
    // Posting accepts the second 50; the repetition is found by Validar, which leaves the cursor
    // on the first of the pair.
    for (int lFornecedor : {50, 52, 50}) {
        forn->Incluir();
        F("FK_FORNECEDOR")->SetAsInteger(lFornecedor);
        forn->Gravar();
    }
    EXPECT_FALSE(v->Validar());
    EXPECT_EQ(forn->DtSet()->RecNo(), 1);
    forn->DtSet()->Last();
    forn->Excluir();
    EXPECT_TRUE(v->Validar());
}

}  // namespace
