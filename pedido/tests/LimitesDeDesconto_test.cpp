/*
 * Checks how discounts are limited by operator, product, customer and flex rules, and how flex
 * debits are held to a seller's balance. The base fixture prepares the logged user and an open
 * order; a test then sets the limits, opens an item and calls the validator, which answers by
 * exception, by warning or by changing the item's fields. Warnings arrive through one callback
 * that appends to a shared list, so a test expecting several outcomes clears that list between
 * them. Settings and limits must be in place before the validator runs.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgListas.h"
#include "login/bPZ_ControleUsuario.h"
#include "pedido/uTMov_ContaFlex.h"
#include "pedido/uTMov_ValidaDesconto.h"
#include "pedido/uTOtr_PedidoItemRepetido.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"
#include "ImpressaoListas.h"
#include "enums/TDescFlexTipo.h"
#include "enums/TLimiteDescontoFlex.h"
#include "enums/TPedDescontoTipo.h"
#include "enums/TSysPermicao.h"
#include "enums/TUsuarioTipo.h"

namespace {

// The logged user 1, an ordinary user without the permission to go above the
// limits, is employee 60; sellers 61 and 62; product 101 at 100.00.
class LimitesDeDesconto : public BasePedido {
protected:
    void SetUp() override
    {
        BasePedido::SetUp();
        // A fatal failure in the base setup only leaves that function, so without this check the
        // inserts would run on a half-prepared database.
        if (HasFatalFailure())
            return;
        for (const char *c : {
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (60, 'OPERADOR', 'S', 0)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, CHK_VENDEDOR, STATUS) values (61, 'VENDEDOR A', 'S', 'S', 0)",
                 "insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, CHK_VENDEDOR, STATUS) values (62, 'VENDEDOR B', 'S', 'S', 0)",
                 "update or insert into SYS_USUARIO (ID, NOME, FK_FUNCIONARIO) values (1, 'OPERADOR', 60) matching (ID)",
             })
            Executar(QString::fromUtf8(c));
        // Copied before the changes, because UsuarioAtual hands out a pointer to shared data and
        // TearDown puts this copy back.
        FUsuario = *DadosGerais->UsuarioAtual();
        DadosGerais->UsuarioAtual()->ID = 1;
        DadosGerais->UsuarioAtual()->Tipo = UsTp_Usuario;
        TSysCfgUsuarios *u = GSysCfg()->Usuario(1);
        u->Loaded = true;
        u->UsuarioTipo = UsTp_Usuario;
        // The module is entered with a default record, which does not lift the limits. Tests that
        // change Acesso must build the key with the same upper-casing, or operator[] would add a
        // second entry instead of changing this one.
        u->PermissaoLista.insert(TPZ_ControleUsuario::Maiusculo(Modulo_FuncDescontoAcima.Modulo()), TRecPermissoes{});
        TPortaMensagem::SetAvisar([this](const QString &t) { Avisos << t; });
        Incluir();
    }
    void TearDown() override
    {
        // The callback captures this fixture, so it is removed while the fixture still exists;
        // left in place, a later warning would be appended to a destroyed list.
        TPortaMensagem::SetAvisar({});
        *DadosGerais->UsuarioAtual() = FUsuario;
        BasePedido::TearDown();
    }
    // An item of 101 with pQuantidade at pUnitario and pPercentual off, open.
    void Abrir(double pPercentual, double pQuantidade = 1, double pUnitario = 100, int pProduto = 101)
    {
        // The item stays in insert mode, so the validator works on unsaved fields and can change
        // them. Finish it with Gravar or Cancelar before opening another.
        i->Incluir();
        I("FK_PRODUTO")->SetAsInteger(pProduto);
        I("QUANTIDADE")->SetAsFloat(pQuantidade);
        I("VALOR_UNITARIO")->SetAsFloat(pUnitario);
        I("PERCENTUAL_DESCONTO")->SetAsFloat(pPercentual);
    }
    // The refusal of the item's discount, or empty.
    QString Conceder()
    {
        // Exceptions derived from std::exception become text, so an unexpected database error
        // shows up as a wrong message in the comparison instead of ending the test.
        try {
            TMov_ValidaDesconto::ConcedeDescontoItem(i);
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
    // A limit of 0 does not cap at zero: in the combined mode an operator at 0 yields to the
    // product, and a product at 0 lifts the cap.
    void Limites(double pOperador, double pProduto, double pCliente = 0)
    {
        Executar(QStringLiteral("update CADASTRO set LIMITE_DESCONTO_PERCENTUAL = %1 where ID = 60").arg(pOperador));
        Executar(QStringLiteral("update PRODUTO set DESCONTO_MAXIMO = %1 where ID = 101").arg(pProduto));
        Executar(QStringLiteral("update CADASTRO set PEDIDO_DESCONTO = %1 where ID = 31").arg(pCliente));
        // The updates above bypass the entities, so both cached tables are dropped; otherwise a
        // limit read earlier could still be used.
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("CADASTRO"));
        TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("PRODUTO"));
    }
    TSysCfgGeralVenda *V() { return GSysCfg()->Geral()->Venda(); }
    TSysCfgSistemaFlex *Flex() { return GSysCfg()->Geral()->SistemaFlex(); }
    // Warnings in the order they were given since SetUp, or since the test last cleared the list.
    QStringList Avisos;
    TUsuarioVO FUsuario;
};

// Refusal when the operator's limit works alone. Once the product takes part, the refusal is the
// item text below, even where the operator's lower value decides.
const QString kAcima = QStringLiteral("Desconto Acima do Permitido");
const QString kItemAcima = QStringLiteral("Desconto do item acima do Permitido");
const QString kCliente =
    QStringLiteral("O Cliente possui um desconto em Vendas, maior do que o desconto máximo do item!\rVerifique as configurações!");

// One row sets the limits, the discount tried and the expected answer. An empty recusa means no
// exception, which is not the same as keeping the discount: with avisaCliente the item still loses
// it.
struct CasoLimite {
    // Becomes part of the generated test name, so it must be unique and hold only letters, digits
    // and underscores.
    const char *nome;
    // Value for ControlaDescontoMaximo: 0 applies the operator's limit, 1 the product's, 2 both
    // together.
    int controla;
    double operador, produto, cliente, percentual;
    QString recusa;
    bool avisaCliente;
};

// The discount is compared at two decimals: 10.004 counts as 10.00 and fits a limit of 10, while
// 10.006 counts as 10.01 and does not. With both limits the lower one decides: 6 fails against
// operator 5 and product 10, and 11 fails against operator 12 and product 10. A customer discount
// of 25 above the product's 15 turns the refusal of 20 into a warning.
const CasoLimite kLimites[] = {
    {"operador_arredondado_para_baixo_passa", 0, 10, 0, 0, 10.004, QString(), false},
    {"operador_arredondado_para_cima_recusa", 0, 10, 0, 0, 10.006, kAcima, false},
    {"produto_acima_recusa", 1, 0, 15, 10, 20, kItemAcima, false},
    {"produto_acima_com_cliente_maior_so_avisa", 1, 0, 15, 25, 20, QString(), true},
    {"ambos_operador_menor_limita", 2, 5, 10, 0, 6, kItemAcima, false},
    {"ambos_operador_zero_usa_o_produto", 2, 0, 10, 0, 10, QString(), false},
    {"ambos_operador_maior_usa_o_produto", 2, 12, 10, 0, 11, kItemAcima, false},
    {"ambos_sem_maximo_sem_limite", 2, 5, 0, 0, 50, QString(), false},
};

class LimiteDoItem : public LimitesDeDesconto, public testing::WithParamInterface<CasoLimite> {};

TEST_P(LimiteDoItem, PeloOperadorPeloProdutoOuAmbos)
{
    const CasoLimite &c = GetParam();
    V()->ControlaDescontoMaximo = c.controla;
    Limites(c.operador, c.produto, c.cliente);
    Abrir(c.percentual);
    EXPECT_EQ(Conceder(), c.recusa);
    // The discount is taken off the item both when it is refused and when only the customer
    // warning is given; otherwise it must stay exactly as typed.
    const bool lZerado = !c.recusa.isEmpty() || c.avisaCliente;
    EXPECT_NEAR(I("PERCENTUAL_DESCONTO")->AsFloat(), lZerado ? 0 : c.percentual, 1e-9);
    EXPECT_EQ(Avisos, c.avisaCliente ? QStringList{kCliente} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Casos, LimiteDoItem, testing::ValuesIn(kLimites),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(LimitesDeDesconto, PermissaoLiberaECompraNuncaELimitada)
{
    V()->ControlaDescontoMaximo = 1;
    Limites(0, 15);
    // 20 is above the product's 15, so it is this permission alone that lets the discount through.
    GSysCfg()->Usuario(1)->PermissaoLista[TPZ_ControleUsuario::Maiusculo(Modulo_FuncDescontoAcima.Modulo())].Acesso =
        SysPerc_Sim;
    Abrir(20);
    EXPECT_EQ(Conceder(), QString());
    EXPECT_DOUBLE_EQ(I("PERCENTUAL_DESCONTO")->AsFloat(), 20);
    i->Cancelar();
    // Withdrawn again, so that the second acceptance can come only from the order being a
    // purchase.
    GSysCfg()->Usuario(1)->PermissaoLista[TPZ_ControleUsuario::Maiusculo(Modulo_FuncDescontoAcima.Modulo())].Acesso =
        SysPerc_Nao;
    P("LKP_TIPO_PEDIDO_TIPO")->SetAsInteger(TpPedTp_Compra);
    Abrir(20);
    EXPECT_EQ(Conceder(), QString());
}

// The items carry 25, 20 and 25 against product maxima of 15, 30 and 15. The header check lowers
// the items that are over to their maximum and gathers one line for each in a single warning,
// instead of refusing the order.
TEST_F(LimitesDeDesconto, CabecalhoCorrigeCadaItemAcimaComUmAvisoSo)
{
    V()->ControlaDescontoMaximo = 1;
    Limites(0, 15);
    Executar(QStringLiteral("update PRODUTO set DESCONTO_MAXIMO = 30 where ID = 102"));
    TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("PRODUTO"));
    for (int lProduto : {101, 102, 101}) {
        Abrir(lProduto == 102 ? 20 : 25, 1, 100, lProduto);
        // Saving the item does not enforce the maximum here: the 25 stays on the line until the
        // header check corrects it.
        i->Gravar();
    }
    TMov_ValidaDesconto::ConcedeDesconto(p.get());
    // Fatal on a mismatch, because first() on an empty list would be invalid.
    ASSERT_EQ(Avisos.size(), 1);
    EXPECT_TRUE(Avisos.first().startsWith(QStringLiteral("Ocorreram os seguintes erros: \r")));
    EXPECT_EQ(Avisos.first().count(QStringLiteral("O Máximo de Desconto do item de Referência")), 2);
    EXPECT_TRUE(Avisos.first().contains(QStringLiteral("é: 15%, o valor foi atualizado automaticamente!")));
    i->DtSet()->First();
    EXPECT_DOUBLE_EQ(I("PERCENTUAL_DESCONTO")->AsFloat(), 15);
    i->DtSet()->Next();
    EXPECT_DOUBLE_EQ(I("PERCENTUAL_DESCONTO")->AsFloat(), 20) << "within its product's maximum";
}

// Flex: reference table 1 (101 at 100.00), internal seller 61 with flex maximum 5.
class DescontoFlex : public LimitesDeDesconto {
protected:
    void SetUp() override
    {
        LimitesDeDesconto::SetUp();
        if (HasFatalFailure())
            return;
        // These switches make the seller's own maximum the limit and the internal seller the one
        // who answers for it. Tests override them after this setup.
        Flex()->UtilizaSistemaFlex = true;
        Flex()->TabelaPrecoReferencia = 1;
        Flex()->LimiteDesconto = TLmtDscFlx_Vendedor;
        Flex()->TipoDescontoFlex = TDscFlxTp_VendInterno;
        Executar(QStringLiteral("update CADASTRO set DESCONTO_FLEX_MAXIMO = 5 where ID = 61"));
        P("FK_VENDEDOR")->SetAsInteger(61);
    }
    void AbrirFlex(double pUnitario)
    {
        i->Incluir();
        I("FK_PRODUTO")->SetAsInteger(101);
        I("QUANTIDADE")->SetAsFloat(2);
        // Marks the item as a flex discount, so it is measured against the reference table's price
        // and not against the limits used by the percentage tests.
        I("TIPO_DESCONTO")->SetAsInteger(TPdDscTp_Flex);
        I("VALOR_UNITARIO")->SetAsFloat(pUnitario);
        I("PERCENTUAL_DESCONTO")->SetAsFloat(0.5);
    }
    void Credito(int pVendedor, double pValor)
    {
        // Operation 1 with status 0 is an active credit. It is inserted directly, so the checks of
        // the account entity do not run.
        Executar(QStringLiteral("insert into CONTA_FLEX (ID, FK_CADASTRO, DATA_HORA, VALOR, OPERACAO, TIPO, STATUS) "
                                "values (gen_id(GEN_CONTA_FLEX, 1), %1, current_timestamp, %2, 1, 1, 0)")
                     .arg(pVendedor)
                     .arg(pValor));
    }
};

const QString kSaldo = QStringLiteral(
    "O vendedor atual não tem saldo suficiente para inserir este desconto, possivelmente o pedido\rnão será baixado!");

// The discount is the gap between the reference total and the net total, so a lower price and a
// typed percentage add up. The fraction is dropped before the comparison, which is why 5.475 %
// still fits a maximum of 5. A missing balance only warns; passing the maximum refuses.
TEST_F(DescontoFlex, PercentualContraATabelaDeReferenciaLimitadoPeloVendedor)
{
    // 2 at 95.00 less 0.5 %: 189.05 against 200.00 is 5.475 %, a whole 5 %.
    AbrirFlex(95);
    EXPECT_EQ(Conceder(), QString());
    EXPECT_EQ(Avisos, QStringList{kSaldo}) << "no balance for the flex value";
    i->Cancelar();
    // Without this the first warning would still be in the list and hide whether the credit of 100
    // silenced it.
    Avisos.clear();
    Credito(61, 100);
    AbrirFlex(95);
    EXPECT_EQ(Conceder(), QString());
    EXPECT_TRUE(Avisos.isEmpty());
    i->Cancelar();
    // 2 at 94.00: 6 % refused, and the item keeps no discount.
    AbrirFlex(94);
    EXPECT_EQ(Conceder(), QStringLiteral("Desconto maior do que o permitido!"));
    EXPECT_DOUBLE_EQ(I("PERCENTUAL_DESCONTO")->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(I("VALOR_DESCONTO")->AsFloat(), 0);
}

// When internal and external sellers may both answer, the external one is used if the internal is
// empty. With neither on the order the discount is refused and removed.
TEST_F(DescontoFlex, QualVendedorResponde)
{
    Flex()->TipoDescontoFlex = TDscFlxTp_VendInternoExterno;
    P("FK_VENDEDOR")->Clear();
    P("FK_VENDEDOR_EXTERNO")->SetAsInteger(61);
    Credito(61, 100);
    AbrirFlex(95);
    EXPECT_EQ(Conceder(), QString()) << "the external seller answers";
    i->Cancelar();
    P("FK_VENDEDOR_EXTERNO")->Clear();
    AbrirFlex(95);
    EXPECT_EQ(Conceder(), QStringLiteral("Insira um vendedor para inserir desconto flex"));
    EXPECT_DOUBLE_EQ(I("PERCENTUAL_DESCONTO")->AsFloat(), 0);
}

TEST_F(DescontoFlex, PrecoRecusadoZeraOPrecoECabecalhoNomeiaOProduto)
{
    AbrirFlex(90);
    try {
        // The field name tells the validator what to reset on refusal: here the price goes to
        // zero, while ConcedeDescontoItem clears the discount fields.
        TMov_ValidaDesconto::ValidaDescontoFlex(i, QStringLiteral("VALOR_UNITARIO"));
        // Records a failure without throwing, so the handler below is not entered by mistake.
        ADD_FAILURE() << "10 % over a maximum of 5 was accepted";
    } catch (const TExceptionValidacao &e) {
        EXPECT_STREQ(e.what(), "Desconto maior do que o permitido!");
    }
    EXPECT_DOUBLE_EQ(I("VALOR_UNITARIO")->AsFloat(), 0);
    i->Cancelar();

    // From here the maximum comes from the product, and the refusal has to name the product that
    // set it.
    Flex()->LimiteDesconto = TLmtDscFlx_Produto;
    Executar(QStringLiteral("update PRODUTO set DESCONTO_FLEX_MAXIMO = 5 where ID = 101"));
    TBaseDadosPadrao::BD()->CacheInvalidate(QStringLiteral("PRODUTO"));
    // At the reference price the item itself is only 0.5 % below the table, so the refusal that
    // follows comes from the header discount of 6 %.
    AbrirFlex(100);
    i->Gravar();
    P("TOTAL_DESCONTO")->SetAsFloat(12);
    P("PERCENTUAL_DESCONTO_TOTAL")->SetAsFloat(6);
    try {
        TMov_ValidaDesconto::ConcedeDesconto(p.get());
        ADD_FAILURE() << "6 % over a product maximum of 5 was accepted";
    } catch (const TExceptionValidacao &e) {
        EXPECT_STREQ(e.what(), "Desconto maior do que o permitido para o produto id :101");
    }
    EXPECT_DOUBLE_EQ(P("PERCENTUAL_DESCONTO_TOTAL")->AsFloat(), 0);
}

class ContaFlex : public LimitesDeDesconto {
protected:
    // Posts one movement for seller 61 and returns the refusal, or empty once it is stored.
    // Operation 1 credits and 0 debits; a nonzero status marks the movement inactive. Each call
    // uses a new entity, so a refused movement leaves nothing behind for the next.
    QString Lancar(int pOperacao, double pValor, int pStatus = 0)
    {
        std::unique_ptr<TMov_ContaFlex> c(TBase::Create<TMov_ContaFlex>(nullptr, FBase.get()));
        c->LoadFromDB({Variant(0)});
        c->Incluir();
        c->Campo(QStringLiteral("FK_CADASTRO"))->SetAsInteger(61);
        c->Campo(QStringLiteral("OPERACAO"))->SetAsInteger(pOperacao);
        c->Campo(QStringLiteral("VALOR"))->SetAsFloat(pValor);
        c->Campo(QStringLiteral("STATUS"))->SetAsInteger(pStatus);
        try {
            c->Gravar();
            c->SendToDB();
            return QString();
        } catch (const std::exception &e) {
            // Leaves edit mode before the entity is destroyed at the end of the call.
            c->Cancelar();
            return QString::fromUtf8(e.what());
        }
    }
};

TEST_F(ContaFlex, DebitoPrecisaDeSaldoSalvoInativoECreditoSempre)
{
    const QString kSemSaldo = QStringLiteral("Funcionário com saldo insuficiente para realizar a transação!");
    // The steps build on one balance: 50 is credited, 50.01 is refused, the inactive 50.01 is
    // stored without counting, and a debit of exactly 50 brings the balance to 0. After that even
    // 0.01 is refused.
    EXPECT_EQ(Lancar(1, 50), QString());
    EXPECT_EQ(Lancar(0, 0), QStringLiteral("O Pagamento não pode ser menor ou igual a zero !"));
    EXPECT_EQ(Lancar(0, 50.01), kSemSaldo);
    EXPECT_EQ(Lancar(0, 50.01, 1), QString()) << "an inactive debit is not charged";
    EXPECT_EQ(Lancar(0, 50), QString()) << "equal is enough";
    EXPECT_DOUBLE_EQ(SaldoFlex(61), 0);
    EXPECT_EQ(Lancar(0, 0.01), kSemSaldo);

    TOtr_ContaFlex t(nullptr, FBase.get());
    // Source and destination must differ; a transfer to oneself is refused before the balance
    // matters, since it stands at 0 here.
    EXPECT_THROW(t.Transferir(61, 61, 1), TExceptionValidacao);
    EXPECT_EQ(Lancar(1, 30), QString());
    // A transfer moves the value on both accounts: 30 less 20 leaves 10 with seller 61, and 62
    // goes from nothing to 20.
    t.Transferir(61, 62, 20);
    EXPECT_DOUBLE_EQ(SaldoFlex(61), 10);
    EXPECT_DOUBLE_EQ(SaldoFlex(62), 20);
}

// One unit sold at 69.25 against a reference price of 100.00 costs the seller 30.75. A balance of
// 12.50 blocks the settlement with both values in the message; after a further credit of 20.00 the
// balance of 32.50 covers it and 1.75 is left.
TEST_F(ContaFlex, BaixaSemSaldoDizOsDoisValoresENaoGravaNada)
{
    // This fixture does not inherit the flex setup, so the switch and the reference table are set
    // here.
    GSysCfg()->Geral()->SistemaFlex()->UtilizaSistemaFlex = true;
    Executar(QStringLiteral("update PARAMETROS set FK_TABELA_PRECO_FLEX = 1"));
    EXPECT_EQ(Lancar(1, 12.5), QString());
    P("FK_VENDEDOR")->SetAsInteger(61);
    i->Incluir();
    I("FK_PRODUTO")->SetAsInteger(101);
    I("QUANTIDADE")->SetAsFloat(1);
    I("VALOR_UNITARIO")->SetAsFloat(69.25);
    I("TIPO_DESCONTO")->SetAsInteger(TPdDscTp_Flex);
    i->Gravar();
    ASSERT_EQ(Salvar(), QString());
    const qint32 lPedido = P("ID")->AsInteger();
    TAbsTransaction t(TBaseDadosPadrao::BD());
    t.StartTransaction();
    try {
        TOtr_ContaFlex::InserirFlex(lPedido, &t);
        ADD_FAILURE() << "a debit of 30.75 passed a balance of 12.50";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("Erro ao baixar o pedido!\rVendedor com saldo insuficiente!\rSaldo Vendedor: R$12,50\r"
                                 "Valor Vizo: R$30,75"));
    }
    // Ends the refused attempt before the new credit is posted, so the retry starts in a fresh
    // transaction.
    t.Rollback();
    EXPECT_EQ(Lancar(1, 20), QString());
    t.StartTransaction();
    TOtr_ContaFlex::InserirFlex(lPedido, &t);
    // Repeated on purpose inside the same transaction: the second call must recognise the order's
    // debit although it is not yet committed.
    TOtr_ContaFlex::InserirFlex(lPedido, &t);
    t.Commit();
    EXPECT_NEAR(SaldoFlex(61), 32.5 - 30.75, 1e-9) << "settling twice charges once";
}

// The repeated-product check looks at the lines already on the order. With grouping on, saving an
// equal item adds its quantity to the existing line instead of creating a new one.
TEST_F(LimitesDeDesconto, ProdutoRepetidoEAgrupamentoDeItensIguais)
{
    EXPECT_FALSE(TOtr_PedidoItemRepetido::Verificar(101, i));
    Abrir(0, 2);
    I("OBSERVACAO")->SetAsString(QStringLiteral(" azul "));
    i->Gravar();
    EXPECT_TRUE(TOtr_PedidoItemRepetido::Verificar(101, i));
    EXPECT_FALSE(TOtr_PedidoItemRepetido::Verificar(102, i));

    V()->AgrupamentoItens = true;
    Abrir(0, 3);
    // Differs from the first note in case and surrounding spaces, which the grouping ignores; 2
    // and 3 therefore merge into 5.
    I("OBSERVACAO")->SetAsString(QStringLiteral("AZUL"));
    i->Gravar();
    ASSERT_EQ(i->DtSet()->RecordCount(), 1) << "same product, note and price: one line";
    i->DtSet()->First();
    EXPECT_DOUBLE_EQ(I("QUANTIDADE")->AsFloat(), 5);
    Abrir(0, 1);
    I("OBSERVACAO")->SetAsString(QStringLiteral("verde"));
    i->Gravar();
    EXPECT_EQ(i->DtSet()->RecordCount(), 2) << "another note stays apart";
    EXPECT_EQ(Salvar(), QString());
    // The merged line of 5 and the separate line of 1 must reach the table without counting the
    // merged quantity twice.
    EXPECT_EQ(Valor(QStringLiteral("select sum(QUANTIDADE) from PEDIDO_ITEM")).AsDouble(), 6);
}

}  // namespace
