/*
 * Runs the recalculation of IPI and ST over the items of an order loaded from the database. The
 * fixture stores an order with two items, loads it into entities and hands the order to
 * TOtr_RecalculaST, which finds the item entities through their owner. The tests then read the
 * item dataset to see the new values, the restored cursor and the state left after a failure.
 * System settings are global here, so they are set up and released around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseImpostos.h"
#include "EntidadesRecalculo.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "tributacao/TOtr_RecalculaST.h"
#include "uT_TipoComumException.h"

namespace {

// An order of E3 (industry: product 101 carries 10 % IPI there) with two items,
// the second without a product, both with ST values to clear.
class RecalculaST : public BaseImpostos {
protected:
    void SetUp() override
    {
        BaseImpostos::SetUp();
        if (HasFatalFailure())
            return;
        // The tests reach the settings through GSysCfg(), so they are initialised before a test
        // body runs and released in TearDown.
        TSysCfgGlobals::INICIALIZAR();
        // The two things that can switch IPI off: an order type that does not calculate it, and a
        // client who is a natural person (34).
        Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO, CALCULA_IPI) values (3, 0, 'SEM IPI', 'N')"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_CLIENTE, STATUS, FISICA_JURIDICA, "
                                "CONTRIBUINTE_ICMS) values (34, 'C4 PESSOA FISICA', 'S', 1, 'F', 9)"));
    }
    void TearDown() override
    {
        // The entities go first, while the settings and the database they were created under still
        // exist.
        FPedido.reset();
        TSysCfgGlobals::FINALIZAR();
        BaseImpostos::TearDown();
    }

    // Stores an order of company 23 for the given client and order type, then loads it with its
    // items. The stored IPI of 7 is neither of the results expected later (10 or 0), so a row the
    // recalculation skipped would show up.
    void CriarPedidoGravado(int pCliente, int pTipoPedido)
    {
        Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS) "
                                "values (1, 23, %1, %2, 0)").arg(pCliente).arg(pTipoPedido));
        for (int i = 1; i <= 2; ++i)
            Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, SEQUENCIA, FK_PRODUTO, QUANTIDADE, "
                                    "VALOR_UNITARIO, PERCENTUAL_IPI, SUBS_TRIB_BASE, SUBS_TRIB_VALOR, FCP_ST_BASE, "
                                    "FCP_ST_VALOR) values (%1, 1, %1, %2, 1, 100, 7, 140, 7.2, 140, 2.8)")
                         .arg(i)
                         .arg(i == 1 ? QStringLiteral("101") : QStringLiteral("null")));
        FPedido.reset(CriarPedido());
        // Owned by the order, which is why a plain pointer is enough. It has to exist before
        // LoadFromDBChildrens, which fills the children the order already has.
        FItens = CriarPedidoItem(FPedido.get());
        FPedido->LoadFromDBChildrens({Variant(1)});
        ASSERT_EQ(FItens->DtSet()->RecordCount(), 2);
    }

    std::unique_ptr<TEntidadeTabela> FPedido;
    TEntidadeTabela *FItens = nullptr;
};

// One combination of client, order type and settings, with the IPI percentage expected for product
// 101.
struct CasoIPI {
    const char *nome;
    int cliente;
    int tipoPedido;
    // Client ID configured as the default one; 0 matches none of the clients used here.
    int clientePadrao;
    bool ipiPessoaFisica;
    double ipi;  // of the item with a product; the one without always gets 0
};

// IPI becomes the product's 10 when the order type calculates it and the client qualifies. A
// natural person qualifies only with the adjustment on, as the two cases for client 34 without a
// default client show. Being the default client overrides both: 34 gets 0 even with the
// adjustment, and 31 gets 0 although it is a legal entity.
const CasoIPI kCasosIPI[] = {
    {"pessoa_juridica_tipo_calcula", 31, 1, 0, false, 10},
    {"tipo_pedido_sem_ipi", 31, 3, 0, false, 0},
    {"pessoa_fisica_sem_o_ajuste", 34, 1, 0, false, 0},
    {"pessoa_fisica_com_o_ajuste", 34, 1, 0, true, 10},
    {"cliente_padrao_pessoa_fisica", 34, 1, 34, true, 0},
    {"cliente_padrao_pessoa_juridica", 31, 1, 31, false, 0},
};

class RecalculaIPI : public RecalculaST, public testing::WithParamInterface<CasoIPI> {};

TEST_P(RecalculaIPI, PercentualDoProdutoSoQuandoOPedidoEOClientePedem)
{
    const CasoIPI &c = GetParam();
    // Set before the order is created and recalculated, so the whole run sees the case's
    // configuration.
    GSysCfg()->Geral()->CfgDefault()->ClienteId = c.clientePadrao;
    GSysCfg()->Geral()->Fiscal()->CalculaIPIPessoaFisica = c.ipiPessoaFisica;
    CriarPedidoGravado(c.cliente, c.tipoPedido);

    TOtr_RecalculaST r(FPedido.get());
    // One entity, not one per row: both items are rows of the same dataset.
    ASSERT_EQ(r.Itens().size(), 1);
    r.RecalculaIPI();
    r.RecalculaST();

    TAbsDtSet *d = FItens->DtSet();
    // The walk moves through the rows with controls disabled; afterwards the cursor is on the
    // first row and the controls are on again.
    EXPECT_EQ(d->RecNo(), 1);
    EXPECT_FALSE(d->ControlsDisabled());
    d->First();
    EXPECT_DOUBLE_EQ(FItens->Campo(QStringLiteral("PERCENTUAL_IPI"))->AsFloat(), c.ipi);
    d->Next();
    // The item without a product has nothing to take a percentage from, so its 7 turns into 0 in
    // every case.
    EXPECT_DOUBLE_EQ(FItens->Campo(QStringLiteral("PERCENTUAL_IPI"))->AsFloat(), 0);
    for (d->First(); !d->Eof(); d->Next())
        for (const char *campo : {"SUBS_TRIB_BASE", "SUBS_TRIB_VALOR", "FCP_ST_BASE", "FCP_ST_VALOR"})
            EXPECT_DOUBLE_EQ(FItens->Campo(QLatin1String(campo))->AsFloat(), 0) << campo;
    // Nothing is written: the order entity saves when the operator does.
    EXPECT_DOUBLE_EQ(Valor(QStringLiteral("select SUBS_TRIB_VALOR from PEDIDO_ITEM where ID = 1")).AsDouble(), 7.2);
}

INSTANTIATE_TEST_SUITE_P(Casos, RecalculaIPI, testing::ValuesIn(kCasosIPI),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(RecalculaST, ItensSaoAsEntidadesDoDonoSobrePedidoItem)
{
    CriarPedidoGravado(31, 1);
    // A second entity of another table beside the items is not touched.
    std::unique_ptr<TEntidadeTabela> lSolta(CriarNotaFiscal());
    // It has the same owner as the items, so ownership alone is not enough to be selected; the
    // table counts too.
    auto *lOutra = CriarNotaFiscalItem(FPedido.get());
    TOtr_RecalculaST r(FPedido.get());
    ASSERT_EQ(r.Itens().size(), 1);
    EXPECT_EQ(r.Itens().first(), FItens);
    EXPECT_NE(r.Itens().first(), lOutra);
    // Without an order for owner there is nothing to walk.
    TOtr_RecalculaST lSemDono(nullptr);
    // A null owner gives an empty list, and both recalculations then return without doing
    // anything.
    EXPECT_TRUE(lSemDono.Itens().isEmpty());
    lSemDono.RecalculaIPI();
    lSemDono.RecalculaST();
}

TEST_F(RecalculaST, FalhaNoMeioParaOPercursoNaPrimeiraLinhaComControlesLigados)
{
    CriarPedidoGravado(31, 1);
    // Refuses the second row when it is posted, so the failure comes after the first row has
    // already gone through.
    FItens->DtSet()->BeforePost = [](TDataSet *d) {
        if (d->FieldByName(QStringLiteral("SEQUENCIA"))->AsInteger() == 2)
            throw TExceptionValidacao(QStringLiteral("recusado"));
    };
    TOtr_RecalculaST r(FPedido.get());
    EXPECT_THROW(r.RecalculaST(), TExceptionValidacao);
    TAbsDtSet *d = FItens->DtSet();
    EXPECT_FALSE(d->ControlsDisabled());
    // Browse state means the refused edit was not left pending on the second row.
    EXPECT_EQ(d->State(), dsBrowse);
    EXPECT_EQ(d->RecNo(), 1);
    // The row posted before the failure keeps its new values.
    EXPECT_DOUBLE_EQ(FItens->Campo(QStringLiteral("SUBS_TRIB_VALOR"))->AsFloat(), 0);
}

}  // namespace
