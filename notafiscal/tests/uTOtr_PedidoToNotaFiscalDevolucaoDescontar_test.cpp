/*
 * Checks the text that VerificarDevolucoes builds from the order links: the linked orders,
 * comma-separated in parentheses. Each case makes one or more calls on the same instance, taken
 * from a converter inside an open transaction, and compares the result of the last one. That shows
 * what the instance remembers between calls.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseNotaFiscal.h"
#include "TAbsTransaction.h"
#include "notafiscal/TOtr_PedidoToNotaFiscal.h"
#include "notafiscal/uTOtr_PedidoToNotaFiscalDevolucaoDescontar.h"

// The orders returns are deducted from, read from the order links: return 5
// links to order 7 twice, return 6 to order 9, order 8 has no link.

namespace {

struct CasoDescontar {
    const char *nome;
    std::vector<QList<qint32>> chamadas;
    const char *esperado;  // the text of the last call
};

// GoogleTest finds this by argument type and prints the case name instead of the raw bytes of the
// struct.
void PrintTo(const CasoDescontar &c, std::ostream *os)
{
    *os << c.nome;
}

// Without a link the result is an empty string, not "()". In the last case 6 gives 9, 8 adds
// nothing and 5 adds 7 twice, hence "(9,7,7)": destinations pile up and repeats are kept.
const CasoDescontar kCasos[] = {
    {"sem_vinculo", {{8}}, ""},
    {"destino_repetido_aparece_duas_vezes", {{5}}, "(7,7)"},
    {"varios_pedidos_numa_chamada", {{5, 6, 8}}, "(7,7,9)"},
    {"segunda_chamada_acumula", {{6}, {8}, {5}}, "(9,7,7)"},
};

class DevolucaoDescontar : public BaseNotaFiscal, public testing::WithParamInterface<CasoDescontar> {
protected:
    void SetUp() override
    {
        BaseNotaFiscal::SetUp();
        if (HasFatalFailure())
            return;
        for (int p : {5, 6, 7, 8, 9})
            Pedido(p, 100);
        int lId = 0;
        // The first pair is typed so that the compiler can deduce the list; the others may then be
        // plain braces. The first row inserted is (1, 5, 7, 0).
        for (const auto &[o, d] : {std::pair{5, 7}, {5, 7}, {6, 9}})
            Executar(QStringLiteral("insert into PEDIDO_LOTE (ID, FK_PEDIDO_ORIGEM, FK_PEDIDO_DESTINO, TIPO) values "
                                    "(%1, %2, %3, 0)")
                         .arg(++lId)
                         .arg(o)
                         .arg(d));
    }
};

TEST_P(DevolucaoDescontar, Destinos)
{
    // The converter's own instance, in its transaction.
    std::unique_ptr<TOtr_PedidoToNotaFiscal> c(TBase::Create<TOtr_PedidoToNotaFiscal>(nullptr));
    // Fatal, because the loop below dereferences the pointer.
    ASSERT_NE(c->DevolucaoDescontar(), nullptr);
    c->Transaction()->StartTransaction();
    QString r;
    for (const QList<qint32> &p : GetParam().chamadas)
        r = c->DevolucaoDescontar()->VerificarDevolucoes(p);
    c->Transaction()->Commit();
    EXPECT_EQ(r.toStdString(), std::string(GetParam().esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, DevolucaoDescontar, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
