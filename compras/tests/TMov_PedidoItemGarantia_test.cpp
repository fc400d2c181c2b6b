#include <gtest/gtest.h>

#include <memory>

#include "BaseCompras.h"
#include "compras/TMov_CompraPedido.h"
#include "compras/TMov_PedidoItemGarantia.h"

namespace {

class GarantiaDaCompra : public BaseCompras {
protected:
    void SetUp() override
    {
        BaseCompras::SetUp();
        if (HasFatalFailure())
            return;
        // A settled purchase of 2 units of product 101.
        Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO) "
                                "values (1001, 21, 41, 3, 2, current_date)"));
        Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (1001, 1001, "
                                "101, 2)"));
        p.reset(TBase::Create<TMov_CompraPedido>(nullptr, FBase.get()));
        g = TBase::Create<TMov_PedidoItemGarantia>(p.get());
        p->LoadFromDB({Variant(1001)});
        g->LoadFromDB({Variant(1001)});
    }
    void TearDown() override
    {
        p.reset();
        BaseCompras::TearDown();
    }
    QString Linha(const char *pSerie)
    {
        return Erro([&] {
            g->Incluir();
            g->Campo(QStringLiteral("FK_PEDIDO_ITEM"))->SetAsInteger(1001);
            g->Campo(QStringLiteral("PR_NRO_SERIE"))->SetAsString(QLatin1String(pSerie));
            g->Gravar();
        });
    }
    std::unique_ptr<TMov_CompraPedido> p;
    TMov_PedidoItemGarantia *g = nullptr;
};

TEST_F(GarantiaDaCompra, SerieRepetidaRecusadaEASalvaEntraNoRegistro)
{
    EXPECT_EQ(Linha("S-1"), QString());
    EXPECT_EQ(Linha("S-1"), QStringLiteral("Esse Nro de Serie ja foi cadastrado: S-1"));
    g->Cancelar();
    EXPECT_EQ(Linha("S-2"), QString());
    p->Editar();
    p->Gravar();
    p->SendToDB();
    EXPECT_EQ(Valor(QStringLiteral("select list(NRO_SERIE) from (select NRO_SERIE from PRODUTO_NRO_SERIE order by "
                                   "NRO_SERIE)")).AsString(),
              QStringLiteral("S-1,S-2"));
    const int lSerie = Valor(QStringLiteral("select ID from PRODUTO_NRO_SERIE where NRO_SERIE = 'S-1'")).AsInteger();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from PEDIDO_ITEM_GARANTIA where FK_PRODUTO_NRO_SERIE = %1").arg(lSerie))
                  .AsInteger(),
              1);
    // Bought and settled: the serial counts one in stock.
    EXPECT_DOUBLE_EQ(Numero(QStringLiteral("select SALDO from SP_GET_NRO_SERIE_SALDO(%1)").arg(lSerie)), 1);
    // A new row of the same purchase with a serial already linked is refused by the registry check.
    g->LoadFromDB({Variant(1001)});
    EXPECT_EQ(Linha("S-1"), QStringLiteral("Já Existe Pedido Com Esse Mesmo Número de Série e Produto: S-1"));
}

} // namespace
