#include <gtest/gtest.h>

#include "BaseCadastroProduto.h"

// A product's conversions: one per unit (the product's second unit counts as one), a
// factor above 0, and the factor kept in both factor columns the readers use.

namespace {

struct CasoConversao {
    const char *nome;
    std::vector<std::pair<int, double>> linhas;  // unit and factor of each row, posted in order
    int segundaUnidade = 0;                      // the product's FK_PRODUTO_UNIDADE_2 (0: none)
    const char *erro;                            // of the last row's post
};

inline void PrintTo(const CasoConversao &c, std::ostream *os)
{
    *os << c.nome;
}

const CasoConversao kCasos[] = {
    {"uma_unidade", {{2, 12}}, 0, "<sem erro>"},
    {"fator_zero", {{2, 0}}, 0, "Fator deve ser maior do que 0!"},
    {"fator_negativo", {{2, -1}}, 0, "Fator deve ser maior do que 0!"},
    {"sem_unidade", {{0, 6}}, 0, "Unidade deve ser preenchida!"},
    {"duas_unidades", {{2, 12}, {1, 6}}, 0, "<sem erro>"},
    {"unidade_repetida", {{2, 12}, {2, 6}}, 0, "Já existe uma conversão para esta unidade!"},
    {"a_segunda_unidade_do_produto", {{2, 12}}, 2, "Já existe uma conversão para esta unidade!"},
};

class Conversoes : public BaseCadastroProduto, public testing::WithParamInterface<CasoConversao> {};

TEST_P(Conversoes, AoPostar)
{
    const CasoConversao &c = GetParam();
    Novo();
    if (c.segundaUnidade)
        P("FK_PRODUTO_UNIDADE_2")->SetAsInteger(c.segundaUnidade);
    std::string lErro = "<sem erro>";
    for (const auto &[lUnidade, lFator] : c.linhas) {
        conv->Incluir();
        EXPECT_EQ(conv->Campo(QStringLiteral("FATOR"))->AsFloat(), 1);
        if (lUnidade)
            conv->Campo(QStringLiteral("FK_PRODUTO_UNIDADE"))->SetAsInteger(lUnidade);
        conv->Campo(QStringLiteral("FATOR"))->SetAsFloat(lFator);
        lErro = Mensagem([this] { conv->Gravar(); }).toStdString();
    }
    EXPECT_EQ(lErro, c.erro);
    if (lErro == "<sem erro>") {
        ASSERT_EQ(Salvar(), "<sem erro>");
        const int lId = P("ID")->AsInteger();
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from PRODUTO_CONVERSAO where FK_PRODUTO = %1 "
                                       "and FATOR = FATOR_CONVERSAO and UUID starting with '{'")
                            .arg(lId))
                      .AsInteger(),
                  int(c.linhas.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(TCad_ProdutoConversao, Conversoes, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// A stored conversion edited keeps its own unit; changing it to another row's unit is refused.
TEST_F(BaseCadastroProduto, ConversaoEditadaSoRecusaAUnidadeDeOutraLinha)
{
    Novo();
    for (const int u : {1, 2}) {
        conv->Incluir();
        conv->Campo(QStringLiteral("FK_PRODUTO_UNIDADE"))->SetAsInteger(u);
        conv->Campo(QStringLiteral("FATOR"))->SetAsFloat(6);
        conv->Gravar();
    }
    TAbsDtSet *d = conv->DtSet();
    d->First();
    conv->Editar();
    conv->Campo(QStringLiteral("FATOR"))->SetAsFloat(10);
    EXPECT_EQ(Mensagem([this] { conv->Gravar(); }).toStdString(), "<sem erro>");
    conv->Editar();
    conv->Campo(QStringLiteral("FK_PRODUTO_UNIDADE"))->SetAsInteger(2);
    EXPECT_EQ(Mensagem([this] { conv->Gravar(); }).toStdString(), "Já existe uma conversão para esta unidade!");
    conv->Cancelar();
    p->Cancelar();
}

// An abbreviation finds its unit, or registers it with itself as the description.
TEST_F(BaseCadastroProduto, GetUnidadeAchaOuCadastra)
{
    EXPECT_EQ(conv->GetUnidade(QStringLiteral("KG")), 2);
    const qint32 lNova = conv->GetUnidade(QStringLiteral("FD"));
    EXPECT_GE(lNova, 9);
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO || '/' || SIGLA from PRODUTO_UNIDADE where ID = %1").arg(lNova))
                  .AsString(),
              QStringLiteral("FD/FD"));
    EXPECT_EQ(conv->GetUnidade(QStringLiteral("FD")), lNova);
}

}  // namespace
