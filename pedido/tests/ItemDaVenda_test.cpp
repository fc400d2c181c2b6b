/*
 * Checks how a sale item reacts while it is typed and posted: box barcodes, references,
 * promotions, quantity and repetition locks, kits and automatic discounts. A test sets the
 * configuration first, then fills the item's fields through I, posts the item, and compares its
 * fields, the order total read through P, or the saved rows. The sales rules are played by lambdas
 * placed in RegrasVenda(), which count calls or give a fixed answer. Those hooks outlive a single
 * test, so the fixtures empty them in TearDown. Parameterized suites take their cases from the
 * tables of structs next to them.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "Exception.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgGeral.h"
#include "uT_TipoComumException.h"
#include "enums/TProdutoGradeTipo.h"
#include "enums/TTravaQtdeMaxVenda.h"
#include "enums/TTravaVendaEstoque.h"
#include "enums/TVendaDescontoTipo.h"

namespace {

// Product 101 has its unit barcode (501) and a box barcode (502) tied to it by
// a box code; its reference is REF101, and a grade answers CAMISA-G.
class ItemDaVenda : public BasePedido {
protected:
    void SetUp() override
    {
        BasePedido::SetUp();
        // An ASSERT that fails in the base SetUp returns only from that function. Without this
        // check the inserts below would run on a half-built fixture.
        if (HasFatalFailure())
            return;
        for (const char *sql :
             {"insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (501, 101, "
              "'7891000000017', 'N')",
              "insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (502, 101, "
              "'17891000000014', 'S')",
              "update PRODUTO set REFERENCIA = 'REF101' where ID = 101",
              "insert into PRODUTO_GRADE (ID, DESCRICAO, REFERENCIA) values (7, 'CAMISA', 'CAMISA-G')"})
            Executar(QString::fromUtf8(sql));
        // The order is opened last, so the barcodes, reference and grade are already stored when
        // the first item looks them up.
        Incluir();
    }
    void TearDown() override
    {
        // The hooks capture locals of the test body by reference, and those are gone by now. They
        // are emptied before the base TearDown so that nothing it does can call one of them.
        RegrasVenda().GetDescontos = {};
        RegrasVenda().TravaMaximoVenda = {};
        RegrasVenda().ProdutoRepetido = {};
        RegrasVenda().TravaVendaSemEstoque = {};
        TPortaMensagem::SetPerguntar({});
        BasePedido::TearDown();
    }
};

// One quantity conversion: operacao 0 multiplies the typed quantity by fator and 1 divides it.
// quantidadeGravada and codigoGravado are what the item must hold once posted.
struct CasoPacote {
    const char *nome;
    bool utiliza;
    int operacao;
    double fator;
    const char *codigo;  // typed into the item's barcode
    double quantidade;
    double quantidadeGravada;
    int codigoGravado;
};

class CodigoPacote : public ItemDaVenda, public testing::WithParamInterface<CasoPacote> {};

TEST_P(CodigoPacote, CaixaViraUnidades)
{
    const CasoPacote &c = GetParam();
    GSysCfg()->Geral()->Venda()->UtilizaCodigoPacote = c.utiliza;
    // Ties box barcode 502 to unit barcode 501. The row is inserted even in the case with the
    // setting off, which shows that the setting alone decides whether it is used.
    Executar(QStringLiteral("insert into PRODUTO_CODIGO_CAIXA (ID, FK_COD_BAR_CAIXA, FK_COD_BAR_PRODUTO, OPERACAO, "
                            "FATOR_CONVERSAO) values (1, 502, 501, %1, %2)")
                 .arg(c.operacao)
                 .arg(c.fator));
    i->Incluir();
    I("LKP_CODIGO_BARRA")->SetAsString(QString::fromUtf8(c.codigo));
    // The barcode alone must find the product. This is an ASSERT because the quantities and totals
    // below mean nothing on another product.
    ASSERT_EQ(I("FK_PRODUTO")->AsInteger(), 101);
    I("QUANTIDADE")->SetAsFloat(c.quantidade);
    // The converted quantity and the unit barcode are checked only after posting. In the first
    // case 2 boxes of 12 become 24 units, and at 100 each both the item and the order total 2400.
    i->Gravar();
    EXPECT_DOUBLE_EQ(I("QUANTIDADE")->AsFloat(), c.quantidadeGravada);
    EXPECT_EQ(I("FK_CODIGO_BARRA")->AsInteger(), c.codigoGravado);
    EXPECT_DOUBLE_EQ(I("VALOR_TOTAL")->AsFloat(), c.quantidadeGravada * 100);
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), c.quantidadeGravada * 100);
    ASSERT_EQ(Salvar(), QString());
    // The query needs no filter because this order has a single item. It proves that the converted
    // quantity reached the table and not just the dataset.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select QUANTIDADE from PEDIDO_ITEM")).AsDouble(), c.quantidadeGravada);
}

// The third row types the unit barcode, so 3 stays 3 although a box code exists. In the last the
// setting is off: the box barcode 502 and the quantity 2 are both kept.
const CasoPacote kCasosPacote[] = {
    {"caixa_de_12_multiplica", true, 0, 12, "17891000000014", 2, 24, 501},
    {"caixa_que_divide_por_4", true, 1, 4, "17891000000014", 8, 2, 501},
    {"codigo_da_unidade_fica_como_esta", true, 0, 12, "7891000000017", 3, 3, 501},
    {"sem_codigo_de_pacote_nada_muda", false, 0, 12, "17891000000014", 2, 2, 502},
};
// The generator turns nome into the test's name, so each nome must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Casos, CodigoPacote, testing::ValuesIn(kCasosPacote),
                         [](const auto &info) { return std::string(info.param.nome); });

// Another product takes its own unit barcode; a barcode of the product itself stays.
TEST_F(ItemDaVenda, OutroProdutoTrocaOCodigoDeBarras)
{
    Executar(QStringLiteral("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, COD_BAR_CAIXA) values (503, 102, "
                            "'7891000000024', 'N')"));
    // Gives product 102 a price in table 1, so that it can be chosen for the item as 101 is.
    Executar(QStringLiteral("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (3, 102, 1, 50)"));
    i->Incluir();
    I("LKP_CODIGO_BARRA")->SetAsString(QStringLiteral("17891000000014"));
    EXPECT_EQ(I("FK_CODIGO_BARRA")->AsInteger(), 502);
    // Barcode 502 belongs to 101, so changing the product must replace it with 503, and the
    // barcode text must follow the key.
    I("FK_PRODUTO")->SetAsInteger(102);
    EXPECT_EQ(I("FK_CODIGO_BARRA")->AsInteger(), 503);
    EXPECT_EQ(I("LKP_CODIGO_BARRA")->AsString(), QStringLiteral("7891000000024"));
    // Going back to 101 gives the unit barcode 501, not the box barcode 502 that was typed at
    // first.
    I("FK_PRODUTO")->SetAsInteger(101);
    EXPECT_EQ(I("FK_CODIGO_BARRA")->AsInteger(), 501);
    EXPECT_EQ(I("FK_PRODUTO")->AsInteger(), 101);
    try {
        // An unknown barcode is refused as soon as it is set, before any posting. ADD_FAILURE is
        // reached only if no exception leaves the setter.
        I("LKP_CODIGO_BARRA")->SetAsString(QStringLiteral("999"));
        ADD_FAILURE() << "an unknown barcode was taken";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Código de barras 999 não cadastrado!"));
    }
}

// One typed reference and the outcome: either a product is found, or a grade is announced, or
// neither happens.
struct CasoReferencia {
    const char *nome;
    const char *referencia;
    TProdutoGradeTipo grade;
    int produto;  // 0: none
    int evento;   // the grade raised, 0: none
};

class ReferenciaGrade : public ItemDaVenda, public testing::WithParamInterface<CasoReferencia> {};

TEST_P(ReferenciaGrade, ReferenciaDeGradeAvisaATela)
{
    const CasoReferencia &c = GetParam();
    GSysCfg()->Geral()->ProdutoGradeTipo = c.grade;
    QList<int> lEventos;
    // The event carries the grade's ID and a null sender. Collecting the IDs in a list lets the
    // test notice a second call as well as a missing one.
    i->OnReferenciaGrade = [&](TComponent *pSender, qint32 pGrade) {
        EXPECT_EQ(pSender, nullptr);
        lEventos << pGrade;
    };
    i->Incluir();
    I("LKP_REFERENCIA")->SetAsString(QString::fromUtf8(c.referencia));
    EXPECT_EQ(I("FK_PRODUTO")->AsInteger(), c.produto);
    // Exactly one event is expected for a grade and none otherwise. After a grade the reference
    // field must be null again, since the text named no product.
    EXPECT_EQ(lEventos, c.evento ? QList<int>({c.evento}) : QList<int>());
    if (c.evento)
        EXPECT_TRUE(I("LKP_REFERENCIA")->IsNull());
}

// CAMISA-G appears twice: with TPrgTp_Completo it raises grade 7, with TPrgTp_Dinamico it raises
// nothing. An unknown reference leaves the product at 0 and throws no exception.
const CasoReferencia kCasosReferencia[] = {
    {"referencia_de_produto", "REF101", TPrgTp_Completo, 101, 0},
    {"referencia_de_grade", "CAMISA-G", TPrgTp_Completo, 0, 7},
    {"grade_dinamica_nao_avisa", "CAMISA-G", TPrgTp_Dinamico, 0, 0},
    {"referencia_de_ninguem", "NADA", TPrgTp_Completo, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Casos, ReferenciaGrade, testing::ValuesIn(kCasosReferencia),
                         [](const auto &info) { return std::string(info.param.nome); });

// The product's promotions come from the sales rules and are joined for the item.
TEST_F(ItemDaVenda, PromocoesDoProdutoNoItem)
{
    i->Incluir();
    I("FK_PRODUTO")->SetAsInteger(101);
    EXPECT_EQ(I("PROMOCOES_DISPONIVEIS")->AsString(), QString());  // no rules yet: no text

    QList<std::pair<int, int>> lPedidos;
    int lTextos = 2;
    // Fills the list with lTextos entries, the first one different from the rest, and records
    // which product and company were asked for.
    RegrasVenda().GetDescontos = [&](qint32 pProduto, qint32 pEmpresa, QList<TDescontoProduto> &pLista) {
        lPedidos << std::make_pair(int(pProduto), int(pEmpresa));
        for (int n = 0; n < lTextos; ++n)
            pLista << TDescontoProduto{pProduto, pEmpresa, n == 0 ? QStringLiteral("Leve 3 pague 2")
                                                                  : QStringLiteral("Percentual de Desconto: 5%")};
    };
    // Setting the same product again is enough to rebuild the text, so the hook installed after
    // the first assignment is used.
    I("FK_PRODUTO")->SetAsInteger(101);
    EXPECT_EQ(I("PROMOCOES_DISPONIVEIS")->AsString(), QStringLiteral("Leve 3 pague 2 | Percentual de Desconto: 5%"));
    // One assignment asks the rules once, for product 101 and company 21. The item's own list must
    // be empty again after the texts are joined.
    EXPECT_EQ(lPedidos, (QList<std::pair<int, int>>{{101, 21}}));
    EXPECT_TRUE(i->FListaDesconto.isEmpty());

    // More than the field holds: cut at its 1000 characters.
    lTextos = 60;
    // Sixty texts joined by " | " make 14 + 59 * (3 + 26) = 1725 characters, well over the limit.
    I("FK_PRODUTO")->SetAsInteger(101);
    EXPECT_EQ(I("PROMOCOES_DISPONIVEIS")->AsString().size(), 1000);
    EXPECT_TRUE(I("PROMOCOES_DISPONIVEIS")->AsString().startsWith(QStringLiteral("Leve 3 pague 2 | Percentual")));
}

// The maximum-quantity lock of later work runs only where the setting asks for it.
TEST_F(ItemDaVenda, TravaDeQuantidadeMaximaSoComAConfiguracao)
{
    int lChamadas = 0;
    // The comma operator counts the call and then returns false, the answer that refuses the item.
    RegrasVenda().TravaMaximoVenda = [&](TMov_VendaPedidoItem *) { return ++lChamadas, false; };
    GSysCfg()->Geral()->Venda()->TravaQtdeMaxVenda = TTrvQtdMxVnd_Nao;
    Item(1);
    EXPECT_EQ(lChamadas, 0);
    GSysCfg()->Geral()->Venda()->TravaQtdeMaxVenda = TTrvQtdMxVnd_Sim;
    // The refusal comes as EAbort and leaves the record in dsInsert: the item is not posted, but
    // what was typed is still there.
    EXPECT_THROW(Item(2), EAbort);
    EXPECT_EQ(lChamadas, 1);
    EXPECT_EQ(i->DtSet()->State(), dsInsert);
}

// A product already on the order: the operator is asked; no gives up the item.
TEST_F(ItemDaVenda, ProdutoRepetidoPerguntaAntesDeLancar)
{
    i->SetTravaVendaItemRepetido(true);
    // Reports a repetition only when the item dataset already has a row, so the first item raises
    // no question.
    RegrasVenda().ProdutoRepetido = [](TMov_VendaPedidoItem *pItem, qint32 pProduto) {
        return pProduto == 101 && pItem->DtSet()->RecordCount() > 0;
    };
    QStringList lPerguntas;
    bool lResposta = true;
    // Records the question, then returns whatever lResposta holds at that moment, so the test can
    // change the operator's answer between items.
    TPortaMensagem::SetPerguntar([&](const QString &t, bool) { return lPerguntas << t, lResposta; });
    int lDesistencias = 0;
    i->FOnItemRepetido = [&](TComponent *pSender) {
        EXPECT_EQ(pSender, i);
        ++lDesistencias;
    };
    Item(1);
    Item(2);
    EXPECT_EQ(lPerguntas, QStringList({QStringLiteral("Este produto já foi lançado!\rTem certeza que deseja continuar?")}));
    lResposta = false;
    try {
        Item(3);
        ADD_FAILURE() << "the repeated item was posted";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Inclusão Cancelada!"));
    }
    EXPECT_EQ(lDesistencias, 1);
    // The refused item is still being edited and has to be cancelled before another can be
    // started.
    i->Cancelar();
    i->SetTipoCopia(true);  // an order copy repeats what the original had, unasked
    Item(4);
    // The two questions came from items 2 and 3. The answer is still no here, so item 4 could only
    // be posted because nothing was asked.
    EXPECT_EQ(lPerguntas.size(), 2);
    // Quantities 1, 2 and 4 were posted at 100 each, and the refused 3 adds nothing.
    EXPECT_DOUBLE_EQ(P("TOTAL_PRODUTO")->AsFloat(), 700);
}

// Combines being a kit with the setting that launches the kit's items. Only when both are true is
// the stock check of the kit's own line left out.
struct CasoKit {
    const char *nome;
    bool kit, lancaItens;
    int verificacoes;  // stock checks of quantity 2 typed on product 101
};

class EstoqueDoKit : public ItemDaVenda, public testing::WithParamInterface<CasoKit> {};

TEST_P(EstoqueDoKit, LinhaDoKitSemVerificacaoQuandoOsItensVao)
{
    const CasoKit &c = GetParam();
    if (c.kit)
        Executar(QStringLiteral("insert into PRODUTO_KIT (ID, FK_PRODUTO) values (1, 101)"));
    GSysCfg()->Geral()->Venda()->LancarItensKitVenda = c.lancaItens;
    int lVerificacoes = 0;
    // Only counts, and never refuses, so the number of checks is the whole result.
    RegrasVenda().TravaVendaSemEstoque = [&](TMov_VendaPedidoItem *) { ++lVerificacoes; };
    i->SetTravaVendaEstoque(TravaVendaEst_Sim);
    i->Incluir();
    I("FK_PRODUTO")->SetAsInteger(101);
    I("QUANTIDADE")->SetAsFloat(2);
    // Nothing is posted here: the check has to run while the quantity is being typed, and just
    // once although two fields were set.
    EXPECT_EQ(lVerificacoes, c.verificacoes);
}

const CasoKit kCasosKit[] = {
    {"produto_comum", false, true, 1},
    {"kit_com_itens_lancados", true, true, 0},
    {"kit_sem_lancar_itens", true, false, 1},
};
INSTANTIATE_TEST_SUITE_P(Casos, EstoqueDoKit, testing::ValuesIn(kCasosKit),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace

namespace {

// Stand-ins for the screens an order may belong to: only the sales screens
// apply automatic discounts.
class TfMov_VendaPedido : public TComponent {
public:
    using TComponent::TComponent;
};
// Adds nothing to TComponent, so its type is all that sets it apart from the sales screen above.
class TfCad_Produto : public TComponent {
public:
    using TComponent::TComponent;
};

struct CasoDescontoAutomatico {
    const char *nome;
    int tela;  // 0: none, 1: the sales order screen, 2: another screen
    TVendaDescontoTipo desconto;
    bool globalAtivo;
    bool aplicaNoItem, aplicaNoPedido;
};

class DescontoAutomatico : public BasePedido, public testing::WithParamInterface<CasoDescontoAutomatico> {
protected:
    // This fixture derives straight from BasePedido, so it must empty the two hooks it uses
    // itself.
    void TearDown() override
    {
        RegrasVenda().DescontoAutomatico = {};
        RegrasVenda().SetDescontoVariedades = {};
        BasePedido::TearDown();
    }
};

TEST_P(DescontoAutomatico, SoNaTelaDeVendaComODescontoAutomatico)
{
    const CasoDescontoAutomatico &c = GetParam();
    GSysCfg()->Geral()->Venda()->VendaDesconto = c.desconto;
    GSysCfg()->Geral()->Venda()->DescontoGlobalQuantidadeAtivo = c.globalAtivo;
    std::unique_ptr<TComponent> lTela;
    if (c.tela == 1)
        lTela = std::make_unique<TfMov_VendaPedido>(nullptr);
    else if (c.tela == 2)
        lTela = std::make_unique<TfCad_Produto>(nullptr);
    // The fixture's order was made without one of these screens, so it is dropped and another is
    // created with the screen as its owner.
    p.reset();
    TMov_VendaPedido *lPedido = TBase::Create<TMov_VendaPedido>(lTela.get(), FBase.get());
    // With no screen to own the order, p takes it over. With a screen p stays empty, or the order
    // would be deleted twice.
    if (!lTela)
        p.reset(lPedido);
    TMov_VendaPedidoItem *lItem = TBase::Create<TMov_VendaPedidoItem>(lPedido);
    int lNoItem = 0, lNoPedido = 0;
    RegrasVenda().DescontoAutomatico = [&](TMov_PedidoItem *pItem) {
        EXPECT_EQ(pItem, lItem);
        ++lNoItem;
    };
    // Must find the flag off and leaves it on, to show that the caller is the one who turns it off
    // again.
    RegrasVenda().SetDescontoVariedades = [&](TMov_PedidoItem *) {
        ++lNoPedido;
        EXPECT_FALSE(ConcedendoDesconto().Concedendo);
        ConcedendoDesconto().Concedendo = true;
    };
    lPedido->Incluir();
    lPedido->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(31);
    lItem->Incluir();
    lItem->Campo(QStringLiteral("FK_PRODUTO"))->SetAsInteger(101);
    lItem->Campo(QStringLiteral("QUANTIDADE"))->SetAsFloat(2);
    lItem->Gravar();
    // The item rule may run more than once while fields are set and posted, so only whether it ran
    // is compared. The order rule must run exactly once.
    EXPECT_EQ(lNoItem > 0, c.aplicaNoItem);
    EXPECT_EQ(lNoPedido, c.aplicaNoPedido ? 1 : 0);
    EXPECT_FALSE(ConcedendoDesconto().Concedendo);
    if (lTela) {
        // The edit is cancelled while the order still exists, then the screen is destroyed along
        // with the order it owns.
        lPedido->Cancelar();
        lTela.reset();
    }
}

// The second row turns off only the order rule through globalAtivo. The last keeps the sales
// screen but uses another discount type, which stops both rules.
const CasoDescontoAutomatico kCasosDesconto[] = {
    {"tela_de_venda", 1, TVendaDescTP_DescontoAutomatico, true, true, true},
    {"tela_de_venda_sem_regras_do_pedido", 1, TVendaDescTP_DescontoAutomatico, false, true, false},
    {"pedido_sem_tela", 0, TVendaDescTP_DescontoAutomatico, true, false, false},
    {"outra_tela", 2, TVendaDescTP_DescontoAutomatico, true, false, false},
    {"desconto_do_cliente", 1, TVendaDescTp_ClienteSempre, true, false, false},
};
INSTANTIATE_TEST_SUITE_P(Casos, DescontoAutomatico, testing::ValuesIn(kCasosDesconto),
                         [](const auto &info) { return std::string(info.param.nome); });

} // namespace
