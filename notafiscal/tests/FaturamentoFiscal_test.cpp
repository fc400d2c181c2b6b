#include <gtest/gtest.h>

#include "BaseNotaFiscal.h"
#include "TAbsDtSet.h"
#include "TPortaMensagem.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TOtr_FaturamentoFiscal.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "Auxiliares.h"

// What billing and the invoice save require of the fiscal registration: a
// company without its fiscal group, a product without its fiscal row in that
// group or an order type without the CFOP of the operation's direction is
// refused before anything is written, and a billed invoice always has a CFOP.

namespace {

struct CasoFiscal {
    const char *nome;
    const char *ajuste;  // SQL that takes something away from the fixture; empty: nothing
    int cliente;
    int produto;
    const char *erro;    // empty: billed
    int cfop;            // the header's CFOP when billed
};

const CasoFiscal kCasos[] = {
    {"tudo_cadastrado_no_estado", "", 31, 101, "", 1},
    {"tudo_cadastrado_outro_estado", "", 32, 101, "", 2},
    {"empresa_sem_grupo_fiscal", "update CADASTRO_FISCAL set FK_PRODUTO_FISCAL_GRUPO = null where FK_CADASTRO = 21", 31,
     101, "Empresa sem Grupo Fiscal cadastrado!\r\nPor favor, informe no cadastro da empresa o grupo fiscal a qual "
          "pertence.", 0},
    {"produto_sem_fiscal_do_grupo", "", 31, 107,
     "Produto sem tributação cadastrada para o grupo fiscal da empresa: 107 - SEM FISCAL.\r\nInforme-a na aba "
     "\"Fiscal\" do cadastro do produto.", 0},
    {"tipo_sem_cfop_estadual", "update TIPO_PEDIDO set FK_CFOP_ESTADUAL = null where ID = 1", 31, 101,
     "O tipo de pedido 1 - VENDA não tem o CFOP estadual cadastrado.\r\nInforme-o no cadastro do tipo de pedido.", 0},
    {"tipo_sem_cfop_interestadual", "update TIPO_PEDIDO set FK_CFOP_INTERESTADUAL = null where ID = 1", 32, 101,
     "O tipo de pedido 1 - VENDA não tem o CFOP interestadual cadastrado.\r\nInforme-o no cadastro do tipo de pedido.", 0},
    // The state's CFOP missing does not matter to a sale to another state.
    {"outro_estado_sem_cfop_estadual", "update TIPO_PEDIDO set FK_CFOP_ESTADUAL = null where ID = 1", 32, 101, "", 2},
};

class FaturamentoFiscal : public BaseNotaFiscal, public testing::WithParamInterface<CasoFiscal> {};

TEST_P(FaturamentoFiscal, RecusaAntesDeGravarOuNotaComCfop)
{
    const CasoFiscal &c = GetParam();
    if (*c.ajuste)
        Executar(S(c.ajuste));
    Pedido(10, 100, 0, 0, c.cliente);
    Item(10, 1, 1, 100, 0, c.produto);
    std::unique_ptr<TOtr_PedidoToNotaFiscal> f(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
    f->SetPedidoID(10);
    QString lErro;
    try {
        f->Execute();
    } catch (const std::exception &e) {
        lErro = QString::fromUtf8(e.what());
    }
    EXPECT_EQ(lErro, S(c.erro));
    if (*c.erro) {
        // Nothing of the billing stays.
        EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL")), 0);
        EXPECT_EQ(Inteiro(S("select STATUS from PEDIDO where ID = 10")), 2);
        return;
    }
    EXPECT_EQ(Inteiro(S("select FK_CFOP from NOTA_FISCAL")), c.cfop);
    EXPECT_EQ(Inteiro(S("select count(*) from NOTA_FISCAL_ITEM where FK_CFOP is null")), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, FaturamentoFiscal, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(FaturamentoFiscalColunas, DirecaoDaOperacao)
{
    const struct {
        const char *parte, *empresa;
        bool fisica;
        QStringList colunas;
    } kCasosColunas[] = {
        {"SP", "SP", false, {S("FK_CFOP_ESTADUAL")}},
        {"SP", "SP", true, {S("FK_CFOP_ESTADUAL")}},
        {"RJ", "SP", false, {S("FK_CFOP_INTERESTADUAL")}},
        {"RJ", "SP", true, {S("FK_CFOP_INTERESTADUAL_NC")}},
        {"EX", "SP", false, {S("FK_CFOP_EXTERIOR"), S("FK_CFOP_INTERESTADUAL")}},
        {"EX", "SP", true, {S("FK_CFOP_EXTERIOR"), S("FK_CFOP_INTERESTADUAL_NC")}},
    };
    for (const auto &c : kCasosColunas)
        EXPECT_EQ(TOtr_FaturamentoFiscal::ColunasCfop(S(c.parte), S(c.empresa), c.fisica), c.colunas)
            << c.parte << " " << c.fisica;
}

// The invoice save refuses a sale item whose product lacks its fiscal row in the company's group.
TEST_F(BaseNotaFiscal, ItemDeVendaSemFiscalDoGrupoRecusado)
{
    std::unique_ptr<TMov_NotaFiscal> n(TBase::Create<TMov_NotaFiscal>(nullptr));
    auto *i = TBase::Create<TMov_NotaFiscalItem>(n.get());
    n->LoadFromDBChildrens({Variant(0)});
    n->Incluir();
    n->Campo(S("FK_EMPRESA"))->SetAsInteger(21);
    n->Campo(S("FK_TIPO_PEDIDO"))->SetAsInteger(1);
    n->Campo(S("FK_CADASTRO"))->SetAsInteger(31);
    n->Campo(S("FK_TABELA_PRECO"))->SetAsInteger(1);
    for (const auto &[lProduto, lErro] :
         {std::pair{107, "Produto sem tributação cadastrada para o grupo fiscal da empresa: 107 - SEM FISCAL.\r\n"
                         "Informe-a na aba \"Fiscal\" do cadastro do produto."},
          std::pair{101, ""}}) {
        i->Incluir();
        i->Campo(S("FK_PRODUTO"))->SetAsInteger(lProduto);
        i->Campo(S("QUANTIDADE"))->SetAsFloat(1);
        i->Campo(S("VALOR_UNITARIO"))->SetAsFloat(100);
        if (i->Campo(S("FK_CFOP"))->IsNull())
            i->Campo(S("FK_CFOP"))->SetAsInteger(1);
        if (i->Campo(S("FK_SITUACAO_TRIB"))->IsNull())
            i->Campo(S("FK_SITUACAO_TRIB"))->SetAsInteger(1);
        if (i->Campo(S("FK_PRODUTO_UNIDADE"))->IsNull())
            i->Campo(S("FK_PRODUTO_UNIDADE"))->SetAsInteger(1);
        QString e;
        try {
            i->Gravar();
        } catch (const std::exception &x) {
            e = QString::fromUtf8(x.what());
            i->Cancelar();
        }
        EXPECT_EQ(e, S(lErro)) << lProduto;
    }
}

}  // namespace
