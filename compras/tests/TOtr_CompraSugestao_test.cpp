/*
 * Checks the purchase suggestion on two levels. Calcular is run on plain numbers from a table,
 * without a database; then Abrir and AbrirTodos are run over seeded orders, to check which ones
 * count as sales, as stock and as purchases on the way. Both readings must agree for the same
 * product and company.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseCompras.h"
#include "TAbsMemDataSet.h"
#include "compras/TOtr_CompraSugestao.h"

namespace {

// The inputs of Calcular, then the 30-day turnover and the suggested quantity it must return.
struct CasoConta {
    const char *nome;
    double vendas, dias, estoque, compras;
    double minimo;  // negative: no minimum for the company
    // True keeps the fraction of the suggestion; false takes it up to the next whole unit.
    bool fracionada;
    double giro, sugestao;
};

// 600 sold in 182 days is 98.901099 in 30; plus the minimum of 10, less 50 in stock and 20 on
// order, leaves 38.901099, or 39 whole. A negative result becomes 0, and so does a product without
// a minimum. Negative stock adds to the need: 10 + 2.005 = 12.005 keeps its fraction of under a
// hundredth, while 12.01 goes up to 13.
const CasoConta kContas[] = {
    {"seiscentos_em_182_dias_inteiro", 600, 182, 50, 20, 10, false, 98.901099, 39},
    {"seiscentos_em_182_dias_fracionado", 600, 182, 50, 20, 10, true, 98.901099, 38.901099},
    {"estoque_alto_nunca_negativo", 30, 30, 500, 0, 10, false, 30, 0},
    {"sem_minimo_sem_sugestao", 600, 182, 50, 20, -1, false, 98.901099, 0},
    {"centesimo_de_ruido_fica", 0, 30, -2.005, 0, 10, false, 0, 12.005},
    {"um_centesimo_vira_unidade", 0, 30, -2.01, 0, 10, false, 0, 13},
};

TEST(ContaDaSugestao, Tabela)
{
    for (const CasoConta &c : kContas) {
        const auto f = TOtr_CompraSugestao::Calcular(c.vendas, c.dias, c.estoque, c.compras,
                                                     c.minimo < 0 ? Variant::Null() : Variant(c.minimo), c.fracionada);
        // One test runs all the cases, so the name is added to the message to tell which one
        // failed.
        EXPECT_NEAR(f.Giro, c.giro, 1e-5) << c.nome;
        EXPECT_NEAR(f.Sugestao, c.sugestao, 1e-5) << c.nome;
        EXPECT_DOUBLE_EQ(f.EstoqueMinimo, c.minimo < 0 ? 0 : c.minimo) << c.nome;
    }
}

class SugestaoDeCompra : public BaseCompras {
protected:
    // An order of pTipo in company 21 with one line of product 101.
    void Pedido(int pId, int pTipo, int pStatus, const QString &pEmissao, const QString &pPrevisao, double pQtde)
    {
        // The two dates are SQL expressions placed in the statement as they are, so "null" and
        // "current_date - 10" both work. The order's ID serves for its item too.
        Executar(QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, DATA_EMISSAO, "
                                "DATA_PREVISAO) values (%1, 21, 41, %2, %3, %4, %5)")
                     .arg(pId).arg(pTipo).arg(pStatus).arg(pEmissao, pPrevisao));
        Executar(QStringLiteral("insert into PEDIDO_ITEM (ID, FK_PEDIDO, FK_PRODUTO, QUANTIDADE) values (%1, %1, 101, %2)")
                     .arg(pId).arg(pQtde));
    }
};

TEST_F(SugestaoDeCompra, SomaOQueOPeriodoEOStatusDeixam)
{
    const QString hoje = QStringLiteral("current_date");
    Pedido(1, 1, 2, QStringLiteral("current_date - 10"), QStringLiteral("null"), 60);    // settled sale: counted
    Pedido(2, 1, 4, QStringLiteral("current_date - 20"), QStringLiteral("null"), 40);    // invoiced sale: counted
    Pedido(3, 1, 1, QStringLiteral("current_date - 5"), QStringLiteral("null"), 500);    // open sale: not a sale
    Pedido(4, 1, 2, QStringLiteral("current_date - 400"), QStringLiteral("null"), 900);  // before the period
    Pedido(5, 3, 1, hoje, QStringLiteral("null"), 7);                                    // open purchase, no date
    Pedido(6, 3, 1, hoje, QStringLiteral("current_date + 3"), 100);                      // expected later
    Pedido(7, 3, 1, hoje, QStringLiteral("current_date - 1"), 3);                        // expected in the period
    Pedido(8, 4, 1, hoje, QStringLiteral("null"), 50);                                   // import: not kind 1
    Executar(QStringLiteral("insert into PRODUTO_ESTOQUE (ID, FK_PRODUTO, FK_EMPRESA, ESTOQUE_MINIMO) values (1, 101, 21, 10)"));
    TOtr_CompraSugestao s(nullptr, FBase.get());
    TAbsMemDataSet *r = s.Abrir(101, 21);
    // Six months vary in length with the day the test runs, so the server is asked for the number
    // of days.
    const double lDias = Numero(QStringLiteral("select current_date - dateadd(-6 month to current_date) from rdb$database"));
    const double lGiro = 100 / lDias * 30;
    EXPECT_NEAR(r->FieldByName(QStringLiteral("GIRO_SUG"))->AsFloat(), lGiro, 1e-6);
    // Stock ignores the period: the settled and invoiced sales of 60, 40 and 900 all leave it, and
    // the open orders do not move it.
    EXPECT_DOUBLE_EQ(r->FieldByName(QStringLiteral("ESTOQUE_ATUAL"))->AsFloat(), -1000);
    // The open purchase without a date and the one already due: 7 + 3.
    EXPECT_DOUBLE_EQ(r->FieldByName(QStringLiteral("COMPRAS_SUG"))->AsFloat(), 10);
    EXPECT_DOUBLE_EQ(r->FieldByName(QStringLiteral("ESTOQUE_MINIMO_SUG"))->AsFloat(), 10);
    // Turnover plus the minimum of 10 plus the missing 1000, less the 10 on order. Over six months
    // the turnover, about 16.3 to 16.6, always has a clear fraction, so rounding up is the floor
    // plus 1.
    EXPECT_DOUBLE_EQ(r->FieldByName(QStringLiteral("SUGESTAO_SUG"))->AsFloat(), std::floor(lGiro + 10 + 1000 - 10) + 1);
    EXPECT_EQ(r->RecordCount(), 1);
    // The whole registry at once gives the same figures.
    EXPECT_NEAR(s.AbrirTodos(21).value(101).Sugestao, r->FieldByName(QStringLiteral("SUGESTAO_SUG"))->AsFloat(), 1e-9);
    // A product that does not exist: every figure 0.
    r = s.Abrir(9999, 21);
    for (const char *c : {"GIRO_SUG", "SUGESTAO_SUG", "COMPRAS_SUG", "ESTOQUE_ATUAL", "ESTOQUE_MINIMO_SUG"})
        EXPECT_DOUBLE_EQ(r->FieldByName(QLatin1String(c))->AsFloat(), 0) << c;
}

} // namespace
