/*
 * Runs the automatic discount rules on an open order and checks the percentage, the money value
 * and the rule id written to the items. A test stores rules in PEDIDO_DESCONTO or puts a promotion
 * straight into the settings, opens or posts items and then calls one of the discount engines.
 * Rules are cached between calls, so a stored rule may need ReloadDesconto, or EsquecerRegras for
 * grades, before it is seen. Warnings, the choice of gifts and repricing leave the engine through
 * static hooks, which the fixture clears after each test. The later fixtures add multi-product
 * promotions and grades on the same base.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BasePedido.h"
#include "DateUtils.h"
#include "TAbsMemDataSet.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgListas.h"
#include "login/bPZ_ControleUsuario.h"
#include "pedido/uTOtr_PedidoDesconto.h"
#include "pedido/uTOtr_ProdutoDesconto.h"
#include "pedido/uTOtr_PedidoDescontoGrade.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"
#include "ImpressaoListas.h"
#include "enums/TPedidoDesconto.h"
#include "enums/TSysPermicao.h"
#include "enums/TUsuarioTipo.h"
#include "enums/TVendaDescontoTipo.h"

// Texts readable in a failure.

namespace {

// A rule of company 21 with its kind-specific columns; every rule is active
// and without a period unless the columns say otherwise.
QString Regra(int pId, int pTipo, const QString &pColunas, const QString &pValores)
{
    return QStringLiteral("insert into PEDIDO_DESCONTO (ID, FK_EMPRESA, TIPO, STATUS, %1) values (%2, 21, %3, 0, %4)")
        .arg(pColunas)
        .arg(pId)
        .arg(pTipo)
        .arg(pValores);
}

class RegrasDeDesconto : public BasePedido {
protected:
    void SetUp() override
    {
        BasePedido::SetUp();
        if (HasFatalFailure())
            return;
        // The hook is static and captures this fixture, so it must be removed in TearDown before
        // the object is destroyed.
        TPortaMensagem::SetAvisar([this](const QString &t) { Avisos << t; });
        Incluir();
    }
    void TearDown() override
    {
        TPortaMensagem::SetAvisar({});
        // Tests install lambdas here that hold references to their own local variables, which are
        // gone once the test body ends.
        TOtr_PedidoDesconto::SetEscolherBrindes({});
        TOtr_PedidoDesconto::SetRecalcular({});
        BasePedido::TearDown();
    }
    // An item of pProduto at pUnitario, left open for the engine.
    void Abrir(double pQuantidade, int pProduto = 101, double pUnitario = 100)
    {
        i->Incluir();
        I("FK_PRODUTO")->SetAsInteger(pProduto);
        I("QUANTIDADE")->SetAsFloat(pQuantidade);
        I("VALOR_UNITARIO")->SetAsFloat(pUnitario);
    }
    // Posts the item, as needed by the engines that look at the order as a whole.
    void Linha(double pQuantidade, int pProduto, double pUnitario)
    {
        Abrir(pQuantidade, pProduto, pUnitario);
        i->Gravar();
    }
    // The item of pProduto (the first) as "discount value|rule".
    QString Desconto(int pProduto)
    {
        EXPECT_TRUE(i->DtSet()->Locate(QStringLiteral("FK_PRODUTO"), Variant(pProduto)));
        return QStringLiteral("%1|%2")
            .arg(I("VALOR_DESCONTO")->AsFloat(), 0, 'f', 2)
            .arg(I("FK_DESC_AUTO")->IsNull() ? 0 : I("FK_DESC_AUTO")->AsInteger());
    }
    TSysCfgGeralVenda *V() { return GSysCfg()->Geral()->Venda(); }
    // Puts an entry into the cached permissions of the current user. A refusal is an entry with no
    // access given, so a later call with true can replace it. The user is made an ordinary one, so
    // that the result depends on this entry.
    void Permissao(bool pTem)
    {
        TSysCfgUsuarios *u = GSysCfg()->Usuario(DadosGerais->UsuarioAtual()->ID);
        u->Loaded = true;
        u->UsuarioTipo = UsTp_Usuario;
        TRecPermissoes p;
        if (pTem)
            p.Acesso = SysPerc_Sim;
        u->PermissaoLista.insert(TPZ_ControleUsuario::Maiusculo(Modulo_FuncDescontoAcima.Modulo()), p);
    }
    QStringList Avisos;
};

TEST_F(RegrasDeDesconto, AcimaDeXPegaOMaiorLimiarQueAQuantidadeAlcanca)
{
    Executar(Regra(1, TPdDs_AcimaXdescontoY, QStringLiteral("ACIMAX_QUANTIDADE, ACIMAX_DESCONTO"), QStringLiteral("5, 3")));
    Executar(Regra(2, TPdDs_AcimaXdescontoY, QStringLiteral("ACIMAX_QUANTIDADE, ACIMAX_DESCONTO"), QStringLiteral("10, 8")));
    // The rules were stored after the order was opened, so the cached list is read again; the size
    // check makes sure both arrived.
    TOtr_PedidoDesconto::ReloadDesconto();
    ASSERT_EQ(V()->DescontoAcumulativoAcimaX.size(), 2);
    const struct {
        double quantidade, percentual;
        int regra;
    } kCasos[] = {{12, 8, 2}, {7, 3, 1}, {4, 0, 0}};
    for (const auto &c : kCasos) {
        Abrir(c.quantidade);
        // A discount already on the item, to show that the engine replaces it, even by zero when
        // no threshold is reached.
        I("PERCENTUAL_DESCONTO")->SetAsFloat(1);
        TOtr_PedidoDesconto::SetDesconto(i);
        EXPECT_DOUBLE_EQ(I("PERCENTUAL_DESCONTO")->AsFloat(), c.percentual) << c.quantidade;
        EXPECT_EQ(I("FK_DESC_AUTO")->IsNull() ? 0 : I("FK_DESC_AUTO")->AsInteger(), c.regra) << c.quantidade;
        i->Cancelar();
    }
}

TEST_F(RegrasDeDesconto, LeveTresPagueDoisComSeteUnidades)
{
    Executar(Regra(3, TPdDs_LeveXpagueY, QStringLiteral("FK_PRODUTO, LEVEX_QUANT_LEVE, LEVEX_QUANT_PAGUE"),
                   QStringLiteral("101, 3, 2")));
    // Seven units hold two full groups of three, paid as two each, plus one unit over: 4 + 1 = 5
    // units paid, or 500 of 700.
    Abrir(7);
    TOtr_PedidoDesconto::SetDesconto(i);
    EXPECT_NEAR(I("PERCENTUAL_DESCONTO")->AsFloat(), 100 - 500.0 / 7, 1e-4);
    EXPECT_EQ(I("FK_DESC_AUTO")->AsInteger(), 3);
    EXPECT_EQ(I("DESC_AUTO_TIPO")->AsInteger(), int(TPdDs_LeveXpagueY));
    i->Gravar();
    EXPECT_EQ(Salvar(), QString());
    // VALOR_DESCONTO holds the discount of the whole line, not of one unit.
    EXPECT_NEAR(Valor(QStringLiteral("select VALOR_DESCONTO from PEDIDO_ITEM")).AsDouble(), 700 - 500, 0.01)
        << "the order saves with the discount";

    // The limit of the product refuses it, with the warning, unless the permission is held.
    V()->ControlaDescontoMaximo = 1;
    Executar(QStringLiteral("update PRODUTO set DESCONTO_MAXIMO = 20 where ID = 101"));
    for (bool lTem : {false, true}) {
        Permissao(lTem);
        Avisos.clear();
        // Three units paid as two give 33.33%, above the limit of 20%. The discount is then
        // dropped entirely and not cut down to 20%.
        Abrir(3);
        TOtr_PedidoDesconto::SetDesconto(i);
        EXPECT_NEAR(I("PERCENTUAL_DESCONTO")->AsFloat(), lTem ? 100 - 200.0 / 3 : 0, 1e-4) << lTem;
        EXPECT_EQ(Avisos, lTem ? QStringList{}
                               : QStringList{QStringLiteral("Desconto automático não efetuado devido ao limite de desconto!")});
        i->Cancelar();
    }
}

TEST_F(RegrasDeDesconto, RegraDoProdutoPorTipoEPorDiaDaSemana)
{
    // Runs from 1 for Sunday to 7 for Saturday and comes from the database clock, so the test and
    // the stored rules are compared on the same date.
    const int lHoje = DayOfWeek(TBaseDadosPadrao::BD()->GetDateTime());
    // Starts on Sunday, so lHoje - 1 is today's column and lHoje % 7 is tomorrow's. On a Saturday
    // 7 % 7 gives 0, which wraps round to Sunday.
    const QString lDias[] = {"CHK_DOMINGO", "CHK_SEGUNDA", "CHK_TERCA", "CHK_QUARTA", "CHK_QUINTA", "CHK_SEXTA", "CHK_SABADO"};
    const struct {
        const char *nome;
        QString regra;
        double percentual, valor;
    } kCasos[] = {
        {"percentual", Regra(10, TPdDs_PercentualDesconto, QStringLiteral("FK_PRODUTO, PRODUTO_DESCONTO"),
                             QStringLiteral("101, 12.5")),
         12.5, 25},
        {"valor_por_unidade", Regra(11, TPdDs_ValorDesconto, QStringLiteral("FK_PRODUTO, PRODUTO_DESCONTO"),
                                    QStringLiteral("101, 2.5")),
         2.5, 5},
        {"por_tabela", Regra(12, TPdDs_PercentualDescontoPorTabela,
                             QStringLiteral("FK_PRODUTO, PRODUTO_DESCONTO, FK_TABELA_PRECO_DESCONTO"),
                             QStringLiteral("101, 7, 1")),
         7, 14},
        {"semanal_fora_de_hoje", Regra(13, TPdDs_PercentualDesconto,
                                       QStringLiteral("FK_PRODUTO, PRODUTO_DESCONTO, UTILIZA_SEMANAL, ") +
                                           lDias[lHoje % 7],
                                       QStringLiteral("101, 9, 'S', 'S'")),
         1, 2},
        {"semanal_de_hoje", Regra(14, TPdDs_PercentualDesconto,
                                  QStringLiteral("FK_PRODUTO, PRODUTO_DESCONTO, UTILIZA_SEMANAL, ") + lDias[lHoje - 1],
                                  QStringLiteral("101, 9, 'S', 'S'")),
         9, 18},
    };
    for (const auto &c : kCasos) {
        SCOPED_TRACE(c.nome);
        // One rule at a time: the former case is deleted and the caches are read again, or its
        // discount would be found for the same product.
        Executar(QStringLiteral("delete from PEDIDO_DESCONTO"));
        Executar(c.regra);
        TOtr_PedidoDesconto::ReloadDesconto();
        Abrir(2);
        I("PERCENTUAL_DESCONTO")->SetAsFloat(1);
        TOtr_PedidoDesconto::SetDesconto(i);
        // A rule given in money is judged by the line value, 2 x 2.50, and the others by their
        // percentage.
        if (QLatin1String(c.nome) == QLatin1String("valor_por_unidade"))
            EXPECT_NEAR(I("VALOR_DESCONTO")->AsFloat(), c.valor, 1e-6);
        else
            EXPECT_NEAR(I("PERCENTUAL_DESCONTO")->AsFloat(), c.percentual, 1e-6);
        i->Cancelar();
    }
}

TEST_F(RegrasDeDesconto, ProdutoSemRegraFicaLembradoEGradeNaoESuportada)
{
    Abrir(2, 102, 50);
    TOtr_PedidoDesconto::SetDesconto(i);
    // The key is company and product. It spares a search for a product known to have no rule.
    EXPECT_TRUE(V()->ListaSemDesconto.contains(QStringLiteral("21|102")));
    // A rule stored afterwards is not seen until the caches are read again.
    Executar(Regra(20, TPdDs_LeveXpagueYPorGrade, QStringLiteral("FK_PRODUTO, LEVEX_QUANT_LEVE, LEVEX_QUANT_PAGUE"),
                   QStringLiteral("102, 2, 1")));
    // That this call does not throw is the check: the product is still remembered as having no
    // rule, so the grade rule is not reached.
    TOtr_PedidoDesconto::SetDesconto(i);
    TOtr_PedidoDesconto::ReloadDesconto();
    try {
        TOtr_PedidoDesconto::SetDesconto(i);
        FAIL() << "a grade rule was applied item by item";
    } catch (const TExceptionValidacao &e) {
        EXPECT_STREQ(e.what(), "Tipo de Desconto não suportado! Unit: uTOtr_PedidoDesconto");
    }
    i->Cancelar();
    // A missing item is reported as a validation error and not dereferenced.
    EXPECT_THROW(TOtr_PedidoDesconto::SetDesconto(nullptr), TExceptionValidacao);
}

TEST_F(RegrasDeDesconto, TrocaDeTabelaAcimaDeXLevaOPrecoDaTabelaNova)
{
    Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'ATACADO', 0)"));
    Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (5, 101, 2, 90)"));
    Executar(Regra(30, TPdDs_AcimaXtrocaTabela,
                   QStringLiteral("FK_PRODUTO, TRTB_QUANTIDADE, TRTB_FK_TABELA_ORIGEM, TRTB_FK_TABELA_DESTINO"),
                   QStringLiteral("101, 10, 1, 2")));
    TOtr_PedidoDesconto::ReloadDesconto();
    // Exactly the quantity of the rule, which shows that the threshold itself already counts.
    Abrir(10);
    I("FK_TABELA_PRECO")->SetAsInteger(1);
    TOtr_PedidoDesconto::SetDesconto(i);
    // The rule gives no discount here: the item moves to table 2 and takes its price of 90, and
    // the rule id records why.
    EXPECT_EQ(I("FK_TABELA_PRECO")->AsInteger(), 2);
    EXPECT_DOUBLE_EQ(I("VALOR_UNITARIO")->AsFloat(), 90);
    EXPECT_EQ(I("FK_DESC_AUTO")->AsInteger(), 30);
    i->Cancelar();

    V()->VendaDesconto = TVendaDescTP_DescontoAutomatico;
    // An active rule for this pair of tables is not enough; the answer is true only when items are
    // grouped as well.
    for (bool lAgrupa : {false, true}) {
        V()->AgrupamentoItens = lAgrupa;
        EXPECT_EQ(TOtr_PedidoDesconto::CheckDescontoTabela(101, 21, 1, 2), lAgrupa);
    }
    // Grouping is still on from the last pass, so these two are false because of the target table
    // and the company.
    EXPECT_FALSE(TOtr_PedidoDesconto::CheckDescontoTabela(101, 21, 1, 3));
    EXPECT_FALSE(TOtr_PedidoDesconto::CheckDescontoTabela(101, 22, 1, 2));
}

TEST_F(RegrasDeDesconto, VariedadesTrocamATabelaDoPedidoPelaMaiorRegraAlcancada)
{
    Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'B', 0)"));
    Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (3, 'C', 0)"));
    // The larger threshold is stored first, so picking the first or the last rule without
    // comparing quantities would be noticed.
    Executar(Regra(40, TPdDs_VariedadeProdutosXTrocaTabela, QStringLiteral("QUANTIDADE_VARIEDADE, FK_TABELA_PRECO_VARIEDADE"),
                   QStringLiteral("3, 3")));
    Executar(Regra(41, TPdDs_VariedadeProdutosXTrocaTabela, QStringLiteral("QUANTIDADE_VARIEDADE, FK_TABELA_PRECO_VARIEDADE"),
                   QStringLiteral("2, 2")));
    TOtr_PedidoDesconto::ReloadDesconto();
    V()->DescontoGlobalQuantidadeAtivo = true;
    qint32 lRepreco = 0;
    // Stands in for the real repricing and keeps the table it is asked for; it stays 0 if the
    // engine never asks.
    TOtr_PedidoDesconto::SetRecalcular([&lRepreco](TMov_Pedido *, TMov_PedidoItem *, qint32 t) { lRepreco = t; });
    Linha(1, 101, 100);
    TOtr_PedidoDesconto::SetDescontoVariedades(i);
    EXPECT_EQ(P("FK_TABELA_PRECO")->AsInteger(), 1) << "one item reaches no rule";
    Linha(1, 102, 50);
    // Two different products reach the rule for two, not the one for three, so the order goes to
    // table 2.
    TOtr_PedidoDesconto::SetDescontoVariedades(i);
    EXPECT_EQ(P("FK_TABELA_PRECO")->AsInteger(), 2);
    EXPECT_EQ(I("FK_DESC_AUTO")->AsInteger(), 41);
    EXPECT_EQ(lRepreco, 2) << "the order is repriced to its new table";
}

TEST_F(RegrasDeDesconto, TextosDasPromocoesDoProdutoEDoPedido)
{
    Executar(QStringLiteral("insert into TABELA_PRECO (ID, DESCRICAO, STATUS) values (2, 'ATACADO', 0)"));
    Executar(Regra(50, TPdDs_LeveXpagueY, QStringLiteral("FK_PRODUTO, LEVEX_QUANT_LEVE, LEVEX_QUANT_PAGUE"),
                   QStringLiteral("101, 3, 2")));
    Executar(Regra(51, TPdDs_ValorDesconto, QStringLiteral("FK_PRODUTO, PRODUTO_DESCONTO"), QStringLiteral("102, 2.5")));
    Executar(Regra(52, TPdDs_AcimaXdescontoY, QStringLiteral("FK_PRODUTO, ACIMAX_QUANTIDADE, ACIMAX_DESCONTO"),
                   QStringLiteral("101, 10, 4.5")));
    Executar(Regra(53, TPdDs_XValorTrocaTabela,
                   QStringLiteral("VALOR_XVALOR, FK_TABELA_ORGM_XVALOR, FK_TABELA_DSTN_XVALOR"),
                   QStringLiteral("1000, 1, 2")));
    TOtr_PedidoDesconto::ReloadDesconto();
    const auto Textos = [](int pProduto) {
        QList<TDescontoProduto> l;
        TOtr_ProdutoDesconto::GetDescontos(pProduto, 21, l);
        QStringList r;
        for (const TDescontoProduto &d : l)
            r << d.DescricaoDesconto;
        return r;
    };
    V()->DescontoGlobalQuantidadeAtivo = false;
    // The quantity rule comes before the take-and-pay rule although its id is higher, and decimals
    // are written with a comma.
    EXPECT_EQ(Textos(101), (QStringList{QStringLiteral("Acima de 10 produtos, desconto de 4,5%"),
                                        QStringLiteral("Leve 3 pague 2")}));
    EXPECT_EQ(Textos(102), QStringList{QStringLiteral("Valor de Desconto: 2,50")});
    EXPECT_TRUE(Textos(103).isEmpty());
    EXPECT_TRUE(V()->ListaSemDesconto.contains(QStringLiteral("21|103")));
    V()->DescontoGlobalQuantidadeAtivo = true;
    // Product 103 is remembered as having no rule of its own, yet the rule on the order's value
    // still has to be shown for it once global discounts are on.
    EXPECT_EQ(Textos(103), QStringList{QStringLiteral("Pedidos acima de 1000 trocam a tabela VAREJO para ATACADO")});
}

// Multi-product promotions of company 21, set in memory as the configuration keeps them.
class PromocaoMultiProduto : public RegrasDeDesconto {
protected:
    // Stores a row with id 90 and replaces the promotions in memory by a single one. The result
    // refers to that element in the list, so callers must bind it with auto & for their later
    // changes to reach the engine, and must not keep it after another call.
    TPedidoDesconto_MultiProd_Main &Promocao(TPedidoDesconto lTipo, std::initializer_list<int> pProdutos,
                                             std::initializer_list<int> pBrindes = {})
    {
        Executar(Regra(90, int(lTipo), QStringLiteral("DESCRICAO"), QStringLiteral("'P'")));
        TPedidoDesconto_MultiProd_Main m;
        m.ID = 90;
        m.TIPO = lTipo;
        for (int p : pProdutos)
            m.PRODUTOS.append({p, QStringLiteral("P%1").arg(p)});
        for (int b : pBrindes)
            m.BRINDES.append({b, QStringLiteral("B%1").arg(b)});
        auto &l = GSysCfg()->Empresa(21)->Venda()->Descontos;
        l = {m};
        return l.first();
    }
};

TEST_F(PromocaoMultiProduto, LeveTresPagueDoisDaODeMenorPrecoMenosUmCentavo)
{
    auto &m = Promocao(TPdDs_MultiProduto_LeveXPagueY, {101, 102});
    m.QUANTIDADE = 3;
    m.QUANTIDADE_PAGAR = 2;
    Linha(2, 101, 10);
    Linha(1, 102, 8);
    TOtr_PedidoDesconto::SetDescontoMultiProd(21, i);
    // Three units are taken and two paid, so one is free, and it is the cheapest: 8.00 less one
    // cent. The cent keeps the line from becoming zero.
    EXPECT_EQ(Desconto(102), QStringLiteral("7.99|90"));
    EXPECT_EQ(Desconto(101), QStringLiteral("0.00|0"));
}

TEST_F(PromocaoMultiProduto, DescontoFixoRepartidoFechaNoUltimo)
{
    auto &m = Promocao(TPdDs_MultiProduto_DescontoFixo, {101, 102, 103});
    m.QUANTIDADE = 3;
    m.DESCONTO_FIXO = 10;
    Linha(1, 101, 50);
    Linha(1, 102, 50);
    Linha(1, 103, 50);
    TOtr_PedidoDesconto::SetDescontoMultiProd(21, i);
    // 10 / 3 rounds to 3.33, and the last item takes what is left, 10 - 6.66 = 3.34, so that the
    // parts add up to the promotion's value.
    EXPECT_EQ(Desconto(101), QStringLiteral("3.33|90"));
    EXPECT_EQ(Desconto(102), QStringLiteral("3.33|90"));
    EXPECT_EQ(Desconto(103), QStringLiteral("3.34|90"));

    // Clearing must remove the rule id along with the value, otherwise the item would still count
    // as discounted by rule 90.
    TOtr_PedidoDesconto::ClearDescultoMulti(p.get(), i);
    for (int lProduto : {101, 102, 103})
        EXPECT_EQ(Desconto(lProduto), QStringLiteral("0.00|0")) << lProduto;
}

TEST_F(PromocaoMultiProduto, PrecoFixoDivideOItemQueExcedeEDaOCentavoDaDivisaoUmaVez)
{
    auto &m = Promocao(TPdDs_MultiProduto_PrecoFixo, {101});
    m.QUANTIDADE = 3;
    m.VALOR_FIXO = 10;
    // Three units cost 10 together and the fourth keeps its price of 5, so the line has to be
    // split. The first line then comes to 15 - 5 = 10 exactly.
    Linha(4, 101, 5);
    TOtr_PedidoDesconto::SetDescontoMultiProd(21, i);
    ASSERT_EQ(i->DtSet()->RecordCount(), 2) << "the fourth unit goes on a line of its own";
    i->DtSet()->First();
    EXPECT_DOUBLE_EQ(I("QUANTIDADE")->AsFloat(), 3);
    // 3.33 each: 1.67 off per unit, less the cent the division lost.
    EXPECT_NEAR(I("VALOR_DESCONTO")->AsFloat(), 1.67 * 3 - 0.01, 1e-6);
    i->DtSet()->Last();
    EXPECT_DOUBLE_EQ(I("QUANTIDADE")->AsFloat(), 1);
    EXPECT_DOUBLE_EQ(I("VALOR_UNITARIO")->AsFloat(), 5);
}

TEST_F(PromocaoMultiProduto, BrindeEscolhidoAcimaDoLimiteVoltaAPerguntar)
{
    auto &m = Promocao(TPdDs_MultiProduto_PresenteAdicional, {101}, {102, 103});
    m.QUANTIDADE = 3;
    m.QUANTIDADE_BRINDE = 1;
    int lVezes = 0;
    // Answers the gift question twice. The first time it gives 2 of each gift, 4 in all against a
    // limit of 2, which is refused with a warning; the second time it gives 1 of each, which fits.
    TOtr_PedidoDesconto::SetEscolherBrindes([&lVezes](TAbsMemDataSet *l, double pLimite) {
        EXPECT_DOUBLE_EQ(pLimite, 2) << "one gift per three units, twice";
        ++lVezes;
        for (l->First(); !l->Eof(); l->Next()) {
            l->Edit();
            l->FieldByName(QStringLiteral("QUANTIDADE"))->SetAsFloat(lVezes == 1 ? 2 : 1);
            l->Post();
        }
    });
    Linha(6, 101, 10);
    TOtr_PedidoDesconto::SetDescontoMultiProd(21, i);
    EXPECT_EQ(lVezes, 2);
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("A quantidade informada excede o limite de brindes da promoção!")});
    // The product line plus one line for each gift.
    ASSERT_EQ(i->DtSet()->RecordCount(), 3);
    for (int lBrinde : {102, 103}) {
        ASSERT_TRUE(i->DtSet()->Locate(QStringLiteral("FK_PRODUTO"), Variant(lBrinde)));
        // A gift is sold for one cent and not for zero, and is marked as a gift. Two gifts cost
        // 0.02, which returns as a discount on product 101 so that the customer's total stays at
        // 60.
        EXPECT_DOUBLE_EQ(I("VALOR_UNITARIO")->AsFloat(), 0.01);
        EXPECT_EQ(I("BRINDE")->AsString(), QStringLiteral("1"));
    }
    EXPECT_EQ(Desconto(101), QStringLiteral("0.02|90")) << "the gifts' cents come off the product";
}

// Grade 1 holds 101, 102 and 103; its rule is take 3 pay 2 unless a case says otherwise.
class DescontoPorGrade : public RegrasDeDesconto {
protected:
    void SetUp() override
    {
        RegrasDeDesconto::SetUp();
        if (HasFatalFailure())
            return;
        // The grade rules are cached outside the fixture, so they are forgotten before and after
        // each test; the cases store different rules under the same id.
        TOtr_PedidoDescontoGrade::EsquecerRegras();
        Executar(QStringLiteral("insert into PRODUTO_GRADE (ID, DESCRICAO) values (1, 'CAMISA')"));
        for (int p : {101, 102, 103})
            Executar(QStringLiteral("insert into PRODUTO_GRADE_ITEM (ID, FK_PRODUTO_GRADE, FK_PRODUTO) values (%1, 1, %1)")
                         .arg(p));
    }
    void TearDown() override
    {
        TOtr_PedidoDescontoGrade::EsquecerRegras();
        RegrasDeDesconto::TearDown();
    }
    // Must run before the grade engine is first called in a test, because the rules are kept once
    // read.
    void RegraDaGrade(int pLeve, int pPague)
    {
        Executar(Regra(70, TPdDs_LeveXpagueYPorGrade, QStringLiteral("FK_PRODUTO_GRADE, LEVEX_QUANT_LEVE, LEVEX_QUANT_PAGUE"),
                       QStringLiteral("1, %1, %2").arg(pLeve).arg(pPague)));
    }
    // Values in item order, with two decimals. The walk leaves the dataset past the end, so First
    // is needed before editing an item.
    QStringList Descontos()
    {
        QStringList r;
        for (i->DtSet()->First(); !i->DtSet()->Eof(); i->DtSet()->Next())
            r << QString::number(I("VALOR_DESCONTO")->AsFloat(), 'f', 2);
        return r;
    }
};

// Products are numbered from 101 in the order of itens, so a case may have at most three items if
// they are to stay within the grade.
struct CasoGrade {
    const char *nome;
    int leve, pague;
    std::vector<std::pair<double, double>> itens;  // quantity, price; products 101, 102, ...
    QStringList descontos;
};

// Free units are counted over the whole grade and given to the dearest variant, less a cent each.
// 2 + 2 units at take 3 pay 2 give one free unit, 50 - 0.01; 4 + 3 units give two, both on the
// line at 50, hence 99.98. Two units in all stay below the three needed.
const CasoGrade kGrades[] = {
    {"tres_pague_dois_o_mais_caro_ganha", 3, 2, {{2, 50}, {2, 40}}, {"49.99", "0.00"}},
    {"duas_vezes_na_mesma_linha", 3, 2, {{4, 50}, {3, 40}}, {"99.98", "0.00"}},
    {"leve_dois_pague_um_linhas_inteiras", 2, 1, {{1, 30}, {1, 30}, {1, 20}}, {"29.99", "0.00", "0.00"}},
    {"abaixo_do_leve_nada", 3, 2, {{1, 50}, {1, 40}}, {"0.00", "0.00"}},
};

// WithParamInterface adds the parameter alone. TestWithParam would bring in a second testing::Test
// base beside the one from the fixture.
class GradeDoPedido : public DescontoPorGrade, public testing::WithParamInterface<CasoGrade> {};

TEST_P(GradeDoPedido, UnidadesLivresVaoParaAsVariantesMaisCaras)
{
    const CasoGrade &c = GetParam();
    RegraDaGrade(c.leve, c.pague);
    int lProduto = 101;
    for (const auto &[q, u] : c.itens)
        Linha(q, lProduto++, u);
    TOtr_PedidoDescontoGrade::SetDescontoGrade(p.get(), i);
    EXPECT_EQ(Descontos(), c.descontos);
}

INSTANTIATE_TEST_SUITE_P(Casos, GradeDoPedido, testing::ValuesIn(kGrades),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(DescontoPorGrade, LimiteRecusadoAvisaENaoPassaAdianteEUmaGradeJaDescontadaFica)
{
    RegraDaGrade(2, 1);
    V()->ControlaDescontoMaximo = 1;
    Executar(QStringLiteral("update PRODUTO set DESCONTO_MAXIMO = 30 where ID in (101, 102)"));
    Permissao(false);
    // One of the two units is free, and 49.99 off a line of 50 is far above the limit of 30%. The
    // free unit is lost and not offered to product 102.
    Linha(1, 101, 50);
    Linha(1, 102, 50);
    TOtr_PedidoDescontoGrade::SetDescontoGrade(p.get(), i);
    EXPECT_EQ(Descontos(), (QStringList{"0.00", "0.00"}));
    EXPECT_EQ(Avisos, QStringList{QStringLiteral("Desconto automático não efetuado devido ao limite de desconto!")});

    // A grade with a discounted variant gets no free units at all; saved by id the order takes them.
    V()->ControlaDescontoMaximo = 0;
    i->DtSet()->First();
    i->Editar();
    // With the limit off, the 1.00 already on the first item is now the one thing that can hold
    // the rule back.
    I("VALOR_DESCONTO")->SetAsFloat(1);
    i->Gravar();
    TOtr_PedidoDescontoGrade::SetDescontoGrade(p.get(), i);
    EXPECT_EQ(Descontos(), (QStringList{"1.00", "0.00"}));
    // The discount is taken off again before saving, or the call by id would skip the grade for
    // the same reason.
    i->DtSet()->First();
    i->Editar();
    I("VALOR_DESCONTO")->SetAsFloat(0);
    i->Gravar();
    ASSERT_EQ(Salvar(), QString());
    TAbsTransaction t(TBaseDadosPadrao::BD());
    t.StartTransaction();
    // This form reads and writes the stored items within the given transaction, so the result is
    // committed before it is summed below.
    TOtr_PedidoDescontoGrade::SetDescontoGrade(P("ID")->AsInteger(), &t);
    t.Commit();
    EXPECT_NEAR(Valor(QStringLiteral("select sum(VALOR_DESCONTO) from PEDIDO_ITEM")).AsDouble(), 49.99, 1e-9);
}

}  // namespace
