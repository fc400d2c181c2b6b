/*
 * Checks how an order reacts when a stock rule refuses a change of company or of order type, or
 * when a quote turns into a sale. A test puts its own lambdas into the hooks of RegrasVenda(),
 * changes a field through P(...) and then looks at what the order kept, what it raised and how
 * often the hooks ran.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "Exception.h"
#include "uT_TipoComumException.h"

namespace {

// The stock locks are rules of later work; here they are stand-ins that record
// their calls, so the order's own part of a company or type change shows.
class TravasDaVenda : public BasePedido {
protected:
    void SetUp() override
    {
        BasePedido::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("update TIPO_PEDIDO set CALCULA_IPI = 'N' where ID = 2"));
    }
    void TearDown() override
    {
        // The lambdas capture locals of the test body by reference, and those are gone by now, so
        // the hooks are emptied before the base teardown runs.
        RegrasVenda().TravaOrcamentoToVenda = {};
        RegrasVenda().CheckTipoPedido = {};
        RegrasVenda().EstoqueTrava = {};
        BasePedido::TearDown();
    }
    QString Erro(const std::function<void()> &pAcao)
    {
        try {
            pAcao();
            return QString();
        } catch (const std::exception &e) {
            return QString::fromUtf8(e.what());
        }
    }
};

TEST_F(TravasDaVenda, EmpresaSemEstoqueVoltaAAnterior)
{
    QList<int> lChecadas;
    RegrasVenda().TravaOrcamentoToVenda = [&](TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem) {
        EXPECT_EQ(pItem, i);
        lChecadas << pPedido->Campo(QStringLiteral("FK_EMPRESA"))->AsInteger();
        if (lChecadas.last() == 22)
            throw TExceptionValidacao(QStringLiteral("Produto 101 sem estoque na empresa."));
    };
    Incluir();
    Item(2);
    // Creating the order and adding the item may already have run the hook; only the calls made by
    // the company change are to be compared.
    lChecadas.clear();
    EXPECT_EQ(Erro([&] { P("FK_EMPRESA")->SetAsInteger(22); }),
              QStringLiteral("Não foi possível alterar a Empresa.\rProduto 101 sem estoque na empresa."));
    EXPECT_EQ(P("FK_EMPRESA")->AsInteger(), 21);
    EXPECT_EQ(lChecadas, QList<int>({22, 21}));  // the old company's rules ran again

    // Without the stock check the company simply changes.
    p->FValidaEstoque = false;
    EXPECT_EQ(Erro([&] { P("FK_EMPRESA")->SetAsInteger(22); }), QString());
    EXPECT_EQ(P("FK_EMPRESA")->AsInteger(), 22);
}

TEST_F(TravasDaVenda, OrcamentoQueViraVendaVaiParaAConversao)
{
    int lConversoes = 0, lTravas = 0;
    RegrasVenda().CheckTipoPedido = [](TMov_VendaPedido *, qint32) { return true; };
    RegrasVenda().EstoqueTrava = [&](TMov_VendaPedido *, TMov_VendaPedidoItem *) { return ++lTravas, true; };
    p->FOnOrcamentoToVenda = [&] { ++lConversoes; };
    Incluir();
    P("FK_TIPO_PEDIDO")->SetAsInteger(2);
    Item(1);
    ASSERT_EQ(Salvar(), QString());
    // The quote's own item may have been counted already, so the later check compares with this
    // figure and not with zero.
    const int lTravasDoOrcamento = lTravas;
    p->Editar();
    P("FK_TIPO_PEDIDO")->SetAsInteger(1);
    // Still 2: the change to type 1 is handed to FOnOrcamentoToVenda, and the order keeps its
    // quote type without running the stock hook again.
    EXPECT_EQ(P("FK_TIPO_PEDIDO")->AsInteger(), 2);
    EXPECT_EQ(lConversoes, 1);
    EXPECT_EQ(lTravas, lTravasDoOrcamento);
}

TEST_F(TravasDaVenda, TravaDoTipoRecusadaTerminaEmSilencio)
{
    bool lAplica = false;
    // Only a change to type 2 with lAplica on meets the refusing stock hook, so the first change
    // to 2 and the return to 1 both go through.
    RegrasVenda().CheckTipoPedido = [&](TMov_VendaPedido *, qint32 pTipo) { return lAplica && pTipo == 2; };
    RegrasVenda().EstoqueTrava = [](TMov_VendaPedido *, TMov_VendaPedidoItem *) { return false; };
    Incluir();
    Item(1);
    EXPECT_NO_THROW(P("FK_TIPO_PEDIDO")->SetAsInteger(2));
    lAplica = true;
    P("FK_TIPO_PEDIDO")->SetAsInteger(1);
    EXPECT_THROW(P("FK_TIPO_PEDIDO")->SetAsInteger(2), EAbort);
}

} // namespace
