/*
 * Settles one instalment through TOtr_ContaBaixar and reads the outcome back from CONTA and
 * CONTA_PARCELA. The parameterised cases follow the instalment's status and the account's totals,
 * two more tests cover a Pix charge without payment and a missing account ID, and the last one
 * lets two threads compete on a server. ContaDeCem writes the rows through a callback, so the same
 * data serves the fixture's database and a separate connection. The inputs must be set again
 * before each Execute, because a successful run clears them.
 */
#include <gtest/gtest.h>

#include <thread>

#include "BaseNoServidor.h"
#include "BaseFinanceiro.h"
#include "FirebirdServer.h"
#include "TAbsSchema.h"
#include "TAbsTransaction.h"
#include "financeiro/TOtr_ContaBaixar.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

// Account 1 of 100.00 with instalment 10 of 100.00 (and, for the totals, instalment 11 of 50.00).
void ContaDeCem(const std::function<void(const QString &)> &pExecutar, const char *pExtra = "")
{
    // The account starts at 150, the sum of its instalments of 100 and 50, so settling instalment
    // 10 in full still leaves a SALDO of 50.
    pExecutar(S("insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, FK_FATURA_PRAZO, ORIGEM, DOCUMENTO, TOTAL_NOMINAL, SALDO) "
                "values (1, 21, 31, 1, 0, 'NF: 1', 150, 150)"));
    // pExtra holds extra columns before the '|' and their values after it, each part with its own
    // leading comma. With ", STATUS_PIX, TAXA_FINANCEIRA| , 2, 4" the row gets those two columns
    // with 2 and 4; an empty pExtra adds nothing to either list.
    pExecutar(S("insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA%1) "
                "values (10, 1, 1, 'NF: 1 1/2', '2024-03-01', 100%2)")
                  .arg(QString::fromUtf8(pExtra).section('|', 0, 0), QString::fromUtf8(pExtra).section('|', 1, 1)));
    pExecutar(S("insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA) "
                "values (11, 1, 1, 'NF: 1 2/2', '2024-04-01', 50)"));
}

struct CasoBaixa {
    const char *nome;
    double pago, desconto, juros, taxa;
    int status;
};

class Baixa : public BaseFinanceiro, public testing::WithParamInterface<CasoBaixa> {};

TEST_P(Baixa, StatusEDiferencasNaConta)
{
    const CasoBaixa &c = GetParam();
    ContaDeCem([this](const QString &s) { Executar(s); });
    std::unique_ptr<TOtr_ContaBaixar> b(TBase::Create<TOtr_ContaBaixar>(nullptr));
    // The second pass shows that the totals move by the difference from what the instalment
    // already holds: with 60 paid, TOTAL_PAGO is 60 after both passes, not 120.
    for (int lVez = 0; lVez < 2; ++lVez) {
        b->SetContaID(1);
        b->SetContaParcelaID(10);
        b->SetValorParcela(100);
        b->SetValorPago(c.pago);
        b->SetDesconto(c.desconto);
        b->SetJuros(c.juros);
        b->SetTaxaFinanceira(c.taxa);
        b->Execute();
        // A second identical run adds nothing more.
        EXPECT_EQ(Inteiro(S("select STATUS from CONTA_PARCELA where ID = 10")), c.status);
        EXPECT_DOUBLE_EQ(Real(S("select TOTAL_PAGO from CONTA where ID = 1")), c.pago) << lVez;
        EXPECT_DOUBLE_EQ(Real(S("select TOTAL_DESCONTO from CONTA where ID = 1")), c.desconto);
        EXPECT_DOUBLE_EQ(Real(S("select TOTAL_JUROS from CONTA where ID = 1")), c.juros);
        // Interest raises the balance; discount, fee and payment lower it. For juros_pagos that
        // gives 150 + 2 - 5 - 0 - 97 = 50, the instalment that was not touched.
        EXPECT_DOUBLE_EQ(Real(S("select SALDO from CONTA where ID = 1")),
                         150 + c.juros - c.desconto - c.taxa - c.pago);
    }
    // The inputs are cleared after a run.
    EXPECT_EQ(b->ValorParcela(), 0);
    EXPECT_EQ(b->TaxaFinanceira(), 0);
}

// The numbers are paid, discount, interest, fee and expected status. Status 2 needs paid +
// discount + fee to reach 100 + interest: 95 + 5 misses 102 and gives 1, 97 + 5 reaches it. With
// nothing paid the status is 0.
const CasoBaixa kCasosBaixa[] = {
    {"parcial_60_de_100", 60, 0, 0, 0, 1},
    {"total_100", 100, 0, 0, 0, 2},
    {"nada_pago_fica_aberta", 0, 0, 0, 0, 0},
    {"noventa_e_cinco_com_desconto_5", 95, 5, 0, 0, 2},
    {"juros_pedem_mais", 95, 5, 2, 0, 1},
    {"juros_pagos", 97, 5, 2, 0, 2},
    {"taxa_do_cartao_completa", 97, 0, 0, 3, 2},
};
INSTANTIATE_TEST_SUITE_P(Parcelas, Baixa, testing::ValuesIn(kCasosBaixa),
                         [](const auto &info) { return std::string(info.param.nome); });

class BaixaRegras : public BaseFinanceiro {};

TEST_F(BaixaRegras, PixLiquidadoSemPagamentoVoltaAGeradoSemTaxa)
{
    ContaDeCem([this](const QString &s) { Executar(s); }, ", STATUS_PIX, TAXA_FINANCEIRA| , 2, 4");
    // The account's total must already contain the instalment's fee of 4, so that taking the fee
    // back brings it to 0.
    Executar(S("update CONTA set TOTAL_TAXA_FINANCEIRA = 4 where ID = 1"));
    std::unique_ptr<TOtr_ContaBaixar> b(TBase::Create<TOtr_ContaBaixar>(nullptr));
    b->SetContaID(1);
    b->SetContaParcelaID(10);
    b->SetValorParcela(100);
    // The fee is passed in, but no paid amount is, and the expected fee is therefore 0 rather than
    // 4.
    b->SetTaxaFinanceira(4);
    b->Execute();
    EXPECT_EQ(Inteiro(S("select STATUS_PIX from CONTA_PARCELA where ID = 10")), 1);
    EXPECT_DOUBLE_EQ(Real(S("select TAXA_FINANCEIRA from CONTA_PARCELA where ID = 10")), 0);
    EXPECT_DOUBLE_EQ(Real(S("select TOTAL_TAXA_FINANCEIRA from CONTA where ID = 1")), 0);
}

TEST_F(BaixaRegras, IdentificadorZeroNadaToca)
{
    std::unique_ptr<TOtr_ContaBaixar> b(TBase::Create<TOtr_ContaBaixar>(nullptr));
    // The account ID is left unset on purpose; an instalment ID alone is not enough to run.
    b->SetContaParcelaID(10);
    b->SetValorParcela(5);
    try {
        b->Execute();
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), S("Código da Conta ou da Conta Parcela igual a zero."));
    }
    // The refusal comes before the inputs are cleared, so the value set above is still there.
    EXPECT_EQ(b->ValorParcela(), 5);
    EXPECT_THROW(b->Campo(S("X")), TExceptionRecursoNaoDisponivel);
}

// Two workstations settle the same instalment at the same moment on the kit's
// server: whatever order the engine gives them, the account's paid total is the
// instalment's paid amount, never both deltas of one old row.
TEST(BaixaServidor, DuasEstacoesMesmaParcelaTotalIgualAParcela)
{
    TBaseNoServidor lServidor(QStringLiteral("baixa"));
    if (!lServidor.Servidor)
        GTEST_SKIP() << lServidor.Motivo.toStdString();
    ASSERT_TRUE(lServidor.Pronta()) << lServidor.Erro.toStdString();
    const auto lConectar = [&](TAbsDataBase &b) { return lServidor.Conectar(b); };
    {
        TAbsDataBase lBase;
        ASSERT_TRUE(lConectar(lBase));
        CarregarFixtureImpostos(&lBase);
        ContaDeCem([&](const QString &s) { lBase.ExecuteSQL(nullptr, s); });
        lBase.Desconectar(false);
    }
    constexpr int kRodadas = 20;
    // Both threads increment this counter, hence the atomic; the error lists need no lock because
    // each thread writes only to its own index.
    std::atomic<int> lConcluidas{0};
    QStringList lErros[2];
    // Each station opens its own connection. The outer catch matters because an exception leaving
    // a std::thread function would terminate the whole test program.
    const auto lEstacao = [&](int i) {
        try {
            TAbsDataBase lBase;
            if (!lConectar(lBase))
                return;
            // Station 0 pays 1 to 20 and station 1 pays 41 to 60, so no two rounds carry the same
            // amount and each successful one has a difference to post.
            for (int r = 1; r <= kRodadas; ++r) {
                TAbsTransaction t(&lBase);
                std::unique_ptr<TOtr_ContaBaixar> b(TBase::Create<TOtr_ContaBaixar>(&t));
                t.StartTransaction();
                try {
                    b->SetContaID(1);
                    b->SetContaParcelaID(10);
                    b->SetValorParcela(100);
                    // Each station pays a different amount each time.
                    b->SetValorPago(i * 40 + r);
                    b->Execute();
                    t.Commit();
                    ++lConcluidas;
                } catch (const std::exception &e) {
                    // The loser of a race is refused and writes nothing.
                    t.Rollback();
                    lErros[i] << QString::fromUtf8(e.what());
                }
            }
            lBase.Desconectar(false);
        } catch (const std::exception &e) {
            lErros[i] << QString::fromUtf8(e.what());
        }
    };
    std::thread a(lEstacao, 0), b(lEstacao, 1);
    a.join();
    b.join();
    // Without at least one committed round the comparison below would prove nothing.
    EXPECT_GT(lConcluidas.load(), 0);
    TAbsDataBase lBase;
    ASSERT_TRUE(lConectar(lBase));
    TAbsTransactionReadOnly t(&lBase);
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(S("select C.TOTAL_PAGO, P.VALOR_PAGO from CONTA C join CONTA_PARCELA P on (P.FK_CONTA = C.ID) "
                      "where P.ID = 10"));
    q.Open();
    // If 5 and then 45 are committed, both columns must read 45; a total of 50 would mean that the
    // second run worked from the old row.
    EXPECT_DOUBLE_EQ(q.Field(0).AsFloat(), q.Field(1).AsFloat());
    EXPECT_GT(q.Field(1).AsFloat(), 0);
    q.Close();
    t.Commit();
    lBase.Desconectar(false);
}

}  // namespace
