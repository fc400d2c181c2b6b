/*
 * Posts discount rules through the entity and compares the outcome as text, so a refusal and a
 * success are judged the same way. Each test starts with the maker installed and the settings in
 * place, then opens product 101 and loads its discounts. The conflict cases form a table run by
 * one parameterized test: the earlier rules go in first, in order, and the new rule gives the
 * message to compare. Those cases never send the product to the database, so the earlier rules
 * exist only in the open entity.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseCompras.h"
#include "DateUtils.h"
#include "TAbsDtSet.h"
#include "compras/TCad_ProdutoDescontoAutomatico.h"
#include "config/settings/TSysCfgGeral.h"
#include "produto/TCad_Produto.h"
#include "enums/TVendaDescontoTipo.h"
#include "Auxiliares.h"

// A product's automatic discounts, reached from the product entity through the
// maker purchasing installs: a new rule, the rules a product loads, and the
// conflicts looked for among the product's own rules in memory.

namespace {

class DescontoAutomatico : public BaseCompras {
public:
    // The defaults make {} a complete rule: type 4, company 21, status 0 and no dates. The cases
    // name only the fields that differ, and designated initializers must follow the order of
    // declaration, so the position of a new field matters.
    struct TRegra {
        int tipo = 4;
        int empresa = 21;
        const char *inicio = nullptr, *fim = nullptr;  // dd/mm/yyyy
        int status = 0;
        int tabela = 0;  // type 9's price table
    };

protected:
    void SetUp() override
    {
        BaseCompras::SetUp();
        // A fatal assertion only leaves the function it is in, so the base's failure has to be
        // asked for here; otherwise the inserts below would run on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        // Must come before Abrir, whose cast to this class relies on the installed maker.
        TCad_ProdutoDescontoAutomatico::Instalar();
        Executar(S("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'ATACADO', 0)"));
        Executar(S("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR, LUCRO) values (2, 101, 2, 14, 40)"));
        GSysCfg()->Geral()->Venda()->VendaDesconto = TVendaDescTP_DescontoAutomatico;
    }
    void TearDown() override
    {
        // d points to an object reached through p, so it is cleared before p goes. Both go before
        // the base is torn down, as p was created on FBase.
        d = nullptr;
        p.reset();
        // The maker is reached through the class and not through one product, so if left set it
        // would carry over to later tests in the same process.
        TCad_Produto::CriarDescontosAutomaticos() = nullptr;
        BaseCompras::TearDown();
    }
    // Builds a new product entity in place of the former one and loads the product and its
    // discounts separately, both by the product's key. After a second call, a copy of the earlier
    // d is no longer valid.
    void Abrir()
    {
        p.reset(TBase::Create<TCad_Produto>(nullptr, FBase.get()));
        d = dynamic_cast<TCad_ProdutoDescontoAutomatico *>(p->DescontosAutomaticos());
        ASSERT_NE(d, nullptr);
        p->LoadFromDB({Variant(101)});
        d->LoadFromDB({Variant(101)});
    }
    // The message of the post, or "<sem erro>"; a refused row is dropped.
    std::string Incluir(const TRegra &r)
    {
        try {
            d->Incluir();
            const auto F = [this](const char *c) { return d->Campo(S(c)); };
            F("TIPO")->SetAsInteger(r.tipo);
            F("FK_EMPRESA")->SetAsInteger(r.empresa);
            F("STATUS")->SetAsInteger(r.status);
            // Dates are written only when given, so a rule without them keeps the null of a new
            // row.
            if (r.inicio)
                F("DATA_INICIO")->SetAsString(S(r.inicio));
            if (r.fim)
                F("DATA_FINAL")->SetAsString(S(r.fim));
            // Type 3 keeps its percentage in a field of its own. The amount is 5 either way, so
            // the cases differ only in type, company, dates, status and table.
            if (r.tipo == 3)
                F("ECOMMERCE_DESCONTO")->SetAsFloat(5);
            else
                F("PRODUTO_DESCONTO")->SetAsFloat(5);
            if (r.tabela)
                F("FK_TABELA_PRECO_DESCONTO")->SetAsInteger(r.tabela);
            d->Gravar();
        } catch (const Exception &e) {
            d->Cancelar();
            return e.Message().toStdString();
        }
        return "<sem erro>";
    }
    std::unique_ptr<TCad_Produto> p;
    TCad_ProdutoDescontoAutomatico *d = nullptr;
};

// The defaults are read from a row that is then cancelled. The second half posts a rule but sends
// only the product, so the count of 1 shows that the discount is written along with it.
TEST_F(DescontoAutomatico, NovaRegraEPercentualSemDatasComAEmpresaAtual)
{
    Abrir();
    d->Incluir();
    EXPECT_EQ(d->Campo(S("TIPO"))->AsInteger(), 4);
    EXPECT_EQ(d->Campo(S("STATUS"))->AsInteger(), 0);
    EXPECT_EQ(d->Campo(S("FK_EMPRESA"))->AsInteger(), 21);
    EXPECT_TRUE(d->Campo(S("DATA_INICIO"))->IsNull());
    EXPECT_EQ(d->Campo(S("CHK_SEGUNDA"))->AsString(), S("N"));
    d->Cancelar();
    // Written with the product, under its key.
    Executar(S("insert into PRODUTO_UNIDADE (ID, SIGLA, DESCRICAO) values (1, 'UN', 'UNIDADE')"));
    Executar(S("update PRODUTO set FK_PRODUTO_UNIDADE = 1, STATUS = 0, VALIDADE_TIPO = 2, VALIDADE_DIAS = 0, "
               "EMBALAGEM_QUANT_ITENS = 1, VALOR_MINIMO_VENDA = 0, QTDE_MINIMA_VENDA = 0, QTDE_MAXIMA_VENDA = 0, "
               "ESTOQUE_MAXIMO = 0 where ID = 101"));
    // Opened again after the SQL, so that the product is loaded with the values just written.
    Abrir();
    ASSERT_EQ(Incluir({}), "<sem erro>");
    p->Editar();
    p->Gravar();
    p->SendToDB();
    EXPECT_EQ(Valor(S("select count(*) from PEDIDO_DESCONTO where FK_PRODUTO = 101 and TIPO = 4")).AsInteger(), 1);
}

// Type 13 is in neither list and stays out both times. Type 3 joins once SiteUtiliza is on, which
// takes the count from 2 to 3.
TEST_F(DescontoAutomatico, CarregaSoOsTiposAutomaticosDoProduto)
{
    for (const char *c : {"insert into PEDIDO_DESCONTO (ID, FK_PRODUTO, TIPO, STATUS, FK_EMPRESA) values (1, 101, 4, 0, 21)",
                          "insert into PEDIDO_DESCONTO (ID, FK_PRODUTO, TIPO, STATUS, FK_EMPRESA) values (2, 101, 3, 0, 21)",
                          "insert into PEDIDO_DESCONTO (ID, FK_PRODUTO, TIPO, STATUS, FK_EMPRESA) values (3, 101, 13, 0, 21)",
                          "insert into PEDIDO_DESCONTO (ID, FK_PRODUTO, TIPO, STATUS, FK_EMPRESA) values (4, 101, 7, 0, 22)"})
        Executar(S(c));
    // The list is compared as text, so the order of the types and the carriage return after each
    // comma count too.
    EXPECT_EQ(TCad_ProdutoDescontoAutomatico::GetTiposDescontoAutomatico(), S("0,\r7,\r9,\r1,\r2,\r4"));
    Abrir();
    EXPECT_EQ(d->DtSet()->RecordCount(), 2);  // 4 and 7, of both companies
    GSysCfg()->Geral()->EZelnar()->SiteUtiliza = true;
    EXPECT_EQ(TCad_ProdutoDescontoAutomatico::GetTiposDescontoAutomatico(), S("0,\r7,\r9,\r1,\r2,\r4,\r3,\r11"));
    // The rows counted above were read under the old setting, so a new load is needed to see the
    // change.
    Abrir();
    EXPECT_EQ(d->DtSet()->RecordCount(), 3);
}

struct CasoConflito {
    const char *nome;
    std::vector<DescontoAutomatico::TRegra> antes;  // accepted first
    DescontoAutomatico::TRegra nova;
    const char *mensagem;
    bool loja = false;
};
// GoogleTest finds this by argument-dependent lookup and shows the case's name on failure, where
// it would otherwise print the raw bytes of the struct.
inline void PrintTo(const CasoConflito &c, std::ostream *os)
{
    *os << c.nome;
}

const char *const kGlobal = "Já existe um desconto global configurado ou um desconto de outro tipo para este produto";

class ConflitoDeDescontos : public DescontoAutomatico, public testing::WithParamInterface<CasoConflito> {};

TEST_P(ConflitoDeDescontos, SoEntreAsRegrasDoProduto)
{
    const CasoConflito &c = GetParam();
    // Set before Abrir, because the types that are loaded depend on it.
    GSysCfg()->Geral()->EZelnar()->SiteUtiliza = c.loja;
    Abrir();
    for (const auto &r : c.antes)
        ASSERT_EQ(Incluir(r), "<sem erro>");
    EXPECT_EQ(Incluir(c.nova), c.mensagem);
}

// In antes, {{}} is a list with one default rule, not an empty list. Periods include both ends:
// after one that ends on 10/03, a start on 10/03 is refused and a start on 11/03 passes. Undated
// type 4 rules of companies 21 and 22 live side by side, while type 3 rules with overlapping dates
// clash even across those companies.
const CasoConflito kConflitos[] = {
    {"percentual_sem_datas_mesma_empresa", {{}}, {}, kGlobal},
    {"percentual_de_outra_empresa", {{}}, {.empresa = 22}, "<sem erro>"},
    {"valor_depois_do_periodo", {{.inicio = "01/03/2026", .fim = "10/03/2026"}},
     {.tipo = 7, .inicio = "11/03/2026", .fim = "20/03/2026"}, "<sem erro>"},
    {"valor_tocando_o_periodo", {{.inicio = "01/03/2026", .fim = "10/03/2026"}},
     {.tipo = 7, .inicio = "10/03/2026", .fim = "20/03/2026"}, kGlobal},
    {"tabela_diferente_passa", {{.tipo = 9, .inicio = "01/03/2026", .fim = "10/03/2026", .tabela = 1}},
     {.tipo = 9, .inicio = "01/03/2026", .fim = "10/03/2026", .tabela = 2}, "<sem erro>"},
    {"mesma_tabela_recusada", {{.tipo = 9, .inicio = "01/03/2026", .fim = "10/03/2026", .tabela = 1}},
     {.tipo = 9, .inicio = "05/03/2026", .fim = "12/03/2026", .tabela = 1},
     "Já existe uma promoção válida deste tipo com a mesma tabela de preço cadastrada para este produto!"},
    {"loja_de_outra_empresa_no_periodo", {{.tipo = 3, .inicio = "01/03/2026", .fim = "10/03/2026"}},
     {.tipo = 3, .empresa = 22, .inicio = "05/03/2026", .fim = "20/03/2026"},
     "Percentual de desconto ou Periodo já cadastrado para este produto!", true},
    // An inactive other rule never conflicts; an inactive rule posted is still checked.
    {"outra_inativa_nao_conta", {{.status = 1}}, {}, "<sem erro>"},
    {"inativa_postada_confere", {{}}, {.status = 1}, kGlobal},
};
// The case name becomes part of the test name, so each must be unique and use only ASCII letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, ConflitoDeDescontos, testing::ValuesIn(kConflitos),
                         [](const auto &info) { return std::string(info.param.nome); });

// The second rule is for company 22 so that it does not conflict with the first. Both are accepted
// despite the setting, yet the notice is given once.
TEST_F(DescontoAutomatico, AvisoDaConfiguracaoUmaVezPorEntidade)
{
    GSysCfg()->Geral()->Venda()->VendaDesconto = TVendaDescTp_Nenhum;
    Abrir();
    ASSERT_EQ(Incluir({}), "<sem erro>");
    ASSERT_EQ(Incluir({.empresa = 22}), "<sem erro>");
    EXPECT_EQ(FAvisos, (QStringList{S("Para que os descontos sejam efetuados, é necessário configurar nos parametros a "
                                      "opção:\rDesconto na Venda (Por Desconto Automático)!")}));
    EXPECT_TRUE(d->Aviso());
}

}  // namespace
