/*
 * Runs the sales order search against six orders inserted by SQL and compares the ids it returns,
 * in their order, with an expected list. The fixture inserts the rows after the base set-up,
 * creates the query on the same database and offers Ids, which opens the query, walks it and
 * closes it. A test sets filter fields and then calls Ids. A filter such as the order number holds
 * for one search, so the next search has to be given it again.
 */
#include <gtest/gtest.h>

#include "BasePedido.h"
#include "TAbsDataSetPaginado.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/TCns_VendaPedido.h"
#include "uT_TipoComumException.h"

namespace {

// Orders written straight into the table: the numbers, totals, statuses and
// dates a search tells apart.
class ConsultaVendaPedido : public BasePedido {
protected:
    void SetUp() override
    {
        BasePedido::SetUp();
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("insert into TIPO_PEDIDO (ID, TIPO, DESCRICAO) values (8, 8, 'ORCAMENTO')"));
        const struct {
            int id;
            const char *nro, *emissao;
            int status, tipo;
            const char *total;
        } kPedidos[] = {
            {1, "12", "2026-01-10", 1, 1, "150.5"},  {2, "12B", "2026-01-11", 2, 1, "10"},
            {3, "120", "2026-01-12", 1, 1, "10"},    {4, "12BC", "2026-01-13", 4, 1, "10"},
            {5, "7", "2026-02-01", 3, 1, "10"},      {6, "12", "2026-02-02", 1, 8, "10"},
        };
        // The first arg call replaces both places marked %1, so order 4 also gets the customer
        // number 'X4Y', the text a later partial search looks for.
        for (const auto &p : kPedidos)
            Executar(QStringLiteral("insert into PEDIDO (ID, NRO_PEDIDO, DATA_EMISSAO, STATUS, FK_TIPO_PEDIDO, "
                                    "FK_EMPRESA, FK_CADASTRO, TOTAL_PEDIDO, SEU_NRO_PEDIDO) values "
                                    "(%1, '%2', '%3', %4, %5, 21, 31, %6, 'X%1Y')")
                         .arg(p.id).arg(QLatin1String(p.nro), QLatin1String(p.emissao)).arg(p.status).arg(p.tipo)
                         .arg(QLatin1String(p.total)));
        c.reset(TBase::Create<TCns_VendaPedido>(nullptr, FBase.get()));
    }
    void TearDown() override
    {
        // The query holds a raw pointer to the database, so it goes before the base tear-down.
        c.reset();
        BasePedido::TearDown();
    }
    // Returns the ids joined by commas in the order the query delivers them, so a wrong sort fails
    // as well as a wrong filter; no rows give an empty string.
    QString Ids()
    {
        c->Abrir();
        QStringList r;
        for (c->DtSet()->First(); !c->DtSet()->Eof(); c->DtSet()->Next())
            r << c->DtSet()->FieldByName(QStringLiteral("ID"))->AsString();
        c->Fechar();
        return r.join(QLatin1Char(','));
    }
    std::unique_ptr<TCns_VendaPedido> c;
};

TEST_F(ConsultaVendaPedido, CadaFiltroSoNaPesquisaEmQueFoiDado)
{
    // Sales only, newest emission first.
    EXPECT_EQ(Ids(), QStringLiteral("5,4,3,2,1"));
    // Order 6 also has the number 12, but it is of type 8 and stays out of a sales search.
    c->FNroPedido = QStringLiteral("12");
    EXPECT_EQ(Ids(), QStringLiteral("2,1")) << "12 finds 12 and 12B, neither 120 nor 12BC";
    EXPECT_EQ(Ids(), QStringLiteral("5,4,3,2,1")) << "nothing of the last search survives";
    // The amount is typed with a decimal comma and must find the stored 150.5.
    c->FTotalPedido = QStringLiteral("150,5");
    EXPECT_EQ(Ids(), QStringLiteral("1"));
    c->FStatusFiltrar = true;
    c->FStatus = 1;
    EXPECT_EQ(Ids(), QStringLiteral("3,1"));
    c->FStatusFiltrar = false;
    c->FPeriodoInicial = QDateToDateTime(QDate(2026, 1, 11));
    EXPECT_EQ(Ids(), QStringLiteral("5,4,3,2,1")) << "one date alone is ignored";
    // Both ends of the period count: 11 and 12 January bring orders 2 and 3.
    c->FPeriodoInicial = QDateToDateTime(QDate(2026, 1, 11));
    c->FPeriodoFinal = QDateToDateTime(QDate(2026, 1, 12));
    EXPECT_EQ(Ids(), QStringLiteral("3,2"));
    c->FSeuNroPedido = QStringLiteral("X4");
    EXPECT_EQ(Ids(), QStringLiteral("4"));
    // Asking for a type replaces the usual restriction to sales, so the one order of type 8
    // appears alone.
    c->FTipoPedTipo = 8;
    EXPECT_EQ(Ids(), QStringLiteral("6"));
    c->FOrdem = FiltroPesq_ID;
    // An id of 0 does not restrict the search, even when the id is the chosen order.
    c->FId = 0;
    EXPECT_EQ(Ids(), QStringLiteral("5,4,3,2,1"));
}

// Quotes and SQL words in text fields are compared as plain text and find nothing. A total that is
// not a number and an order number of 21 characters are refused with a validation exception when
// the query opens.
TEST_F(ConsultaVendaPedido, TextoDigitadoNuncaEntraNoSQL)
{
    c->FNroPedido = QStringLiteral("1' or '1'='1");
    EXPECT_EQ(Ids(), QString());
    c->FCadastroNome = QStringLiteral("%' or 1=1 --");
    EXPECT_EQ(Ids(), QString());
    c->FTotalPedido = QStringLiteral("10 or 1=1");
    EXPECT_THROW(c->Abrir(), TExceptionValidacao);
    c->Fechar();
    c->FNroPedido = QString(21, QLatin1Char('1'));
    EXPECT_THROW(c->Abrir(), TExceptionValidacao);
}

TEST_F(ConsultaVendaPedido, VendedorDeTipoDesconhecidoNaoVePedidos)
{
    GSysCfg()->Geral()->Venda()->VisualizacaoVendVenda = TVisuVen_ClientesVendedor;
    Executar(QStringLiteral("update CADASTRO set TIPO_VENDEDOR = 7 where ID = 21"));
    // The current user is shared by the tests, so the employee is put back at the end.
    const int lAntes = DadosGerais->UsuarioAtual()->FuncionarioInt;
    DadosGerais->UsuarioAtual()->FuncionarioInt = 21;
    c->FFiltraClienteVenda = true;
    EXPECT_EQ(Ids(), QString());
    Executar(QStringLiteral("update CADASTRO set TIPO_VENDEDOR = 0 where ID = 21"));
    // Customer 31 is on every order of the fixture, so tying it to seller 21 brings back all five
    // sales.
    Executar(QStringLiteral("update CADASTRO set FK_VENDEDOR = 21 where ID = 31"));
    c->FFiltraClienteVenda = true;
    EXPECT_EQ(Ids(), QStringLiteral("5,4,3,2,1"));
    DadosGerais->UsuarioAtual()->FuncionarioInt = lAntes;
}

}  // namespace
