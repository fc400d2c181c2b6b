/*
 * Runs the two customer selections, orders and order lines, against a database seeded with three
 * sales and compares the rows they return. Each test sets filter members, calls Abrir and reads
 * DtSet through Coluna, which joins one column into a text such as 1002,1001,1003. The same object
 * is opened several times, so what an Abrir clears or keeps decides the next result and the order
 * of the steps matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseCompras.h"
#include "TDtSetTemp.h"
#include "pessoas/uTSel_CompraPedidoCliente.h"

// A customer's orders and their lines as the customer screen lists them.

namespace {

class VendasDoCliente : public BaseCompras {
protected:
    void SetUp() override
    {
        BaseCompras::SetUp();
        // A fatal failure in the base SetUp only returns from that function; without this check
        // the inserts would still run on a half-prepared database.
        if (HasFatalFailure())
            return;
        // Two sales of C1 (one with two cash payments, one without lines), one of C2.
        for (const char *s : {
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, "
                 "TOTAL_PEDIDO) values (1001, '1001', 21, 31, 1, 2, current_date - 3, 25)",
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, "
                 "TOTAL_PEDIDO) values (1002, '1002', 21, 31, 1, 1, current_date - 40, 0)",
                 "insert into PEDIDO (ID, NRO_PEDIDO, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, "
                 "TOTAL_PEDIDO) values (1003, '1003', 21, 32, 1, 2, current_date, 10)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (1001, 1001, 101, "
                 "2.5, 10)",
                 "insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE, VALOR_UNITARIO) values (1003, 1003, 102, "
                 "1, 10)",
                 "insert into TIPO_PAGAMENTO (ID, DESCRICAO) values (1, 'Dinheiro')",
                 "insert into TIPO_PAGAMENTO (ID, DESCRICAO) values (2, 'Cartão')",
                 "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO) values (1, 1001, 1)",
                 "insert into CAIXA_ITEM (ID, FK_PEDIDO, FK_TIPO_PAGAMENTO) values (2, 1001, 2)"})
            Executar(QString::fromUtf8(s));
    }
    // Rewinds first, so it can be called again for another column. It leaves the cursor at the
    // end, and an empty set gives an empty text.
    static QString Coluna(TDtSetTemp *d, const char *pCampo)
    {
        QStringList l;
        for (d->First(); !d->Eof(); d->Next())
            l << d->FieldByName(QLatin1String(pCampo))->AsString();
        return l.join(QLatin1Char(','));
    }
};

TEST_F(VendasDoCliente, PedidosComPagamentosEFiltroEsquecido)
{
    std::unique_ptr<TSel_CompraPedidoCliente> s(TBase::Create<TSel_CompraPedidoCliente>(nullptr, FBase.get()));
    s->Abrir();
    // No filter: every order, those without lines too, by issue date.
    EXPECT_EQ(Coluna(s->DtSet(), "ID"), QStringLiteral("1002,1001,1003"));
    // Order 1002 belongs to customer 31 as well, yet with this filter only 1001 is expected.
    s->CadastroId = 31;
    s->Abrir();
    EXPECT_EQ(Coluna(s->DtSet(), "ID"), QStringLiteral("1001"));
    EXPECT_EQ(Coluna(s->DtSet(), "PAGAMENTO"), QStringLiteral("/Dinheiro/Cartão"));
    // Abrir drops the party after using it, which is why it is assigned again before each filtered
    // open below.
    EXPECT_EQ(s->CadastroId, 0);
    // The period of the history page.
    s->CadastroId = 31;
    s->DataIni = Date() - 10;
    s->DataFim = Date();
    s->Abrir();
    EXPECT_EQ(Coluna(s->DtSet(), "ID"), QStringLiteral("1001"));
    s->CadastroId = 31;
    // The quotes must arrive as part of the value; read as SQL, the "or" could let rows through
    // and the count would not be 0.
    s->Num_pedido = QStringLiteral("1' or '1' = '1");
    s->Abrir();
    EXPECT_EQ(s->DtSet()->RecordCount(), 0);
}

TEST_F(VendasDoCliente, ItensComQuantidadeInteiraEFiltroDoProdutoGuardado)
{
    std::unique_ptr<TSel_ItemCompraPedido> s(TBase::Create<TSel_ItemCompraPedido>(nullptr, FBase.get()));
    s->CadastroId = 31;
    s->ProdutoID = 101;
    // Sale 1001 is stored with status 2, so its line must not show up here.
    s->Status = 1;
    s->Abrir();
    EXPECT_EQ(s->DtSet()->RecordCount(), 0);
    // The status went, the party and the product stay.
    s->Abrir();
    EXPECT_EQ(Coluna(s->DtSet(), "ID"), QStringLiteral("1001"));
    // The line is stored with 2.5 and listed as 2.
    EXPECT_EQ(Coluna(s->DtSet(), "QUANTIDADE"), QStringLiteral("2"));
    EXPECT_EQ(s->ProdutoID, 101);
}

} // namespace
