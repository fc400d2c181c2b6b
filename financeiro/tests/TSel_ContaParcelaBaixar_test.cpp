/*
 * Checks the selection of receivable instalments to be settled: days late, fine and interest, the
 * spreading of one payment and the writing of the result. Tests open the dataset with Abrir, move
 * to a row by ID, mark or edit it and read the computed fields back. Execute shares a payment
 * among the marked rows in memory, and ExecuteRecalculoDasContas then writes it to CONTA and
 * CONTA_PARCELA. The sum of the marked rows arrives through OnSomaChange and is kept in the
 * fixture.
 */
#include <gtest/gtest.h>

#include "BaseFinanceiro.h"
#include "financeiro/TSel_ContaParcelaBaixar.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

// Account 1 with instalments 10 (1000.00, due 2024-03-01) and 11 (30.00, due 2024-03-04).
class Selecao : public BaseFinanceiro {
protected:
    void SetUp() override
    {
        BaseFinanceiro::SetUp();
        if (HasFatalFailure())
            return;
        Executar(S("insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, FK_FATURA_PRAZO, ORIGEM, DOCUMENTO, TOTAL_NOMINAL, SALDO) "
                   "values (1, 21, 31, 1, 0, 'NF: 1', 1030, 1030)"));
        Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA) "
                   "values (10, 1, 1, 'NF: 1 1/2', '2024-03-01', 1000)"));
        Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA) "
                   "values (11, 1, 1, 'NF: 1 2/2', '2024-03-04', 30)"));
        FSel.reset(TBase::Create<TSel_CtaReceberBaixa>(nullptr));
        FSel->OnSomaChange = [this](TSel_ContaParcelaBaixar *, double v) { FSoma = v; };
    }
    void TearDown() override
    {
        FSel.reset();
        BaseFinanceiro::TearDown();
    }
    TField *F(const char *c) { return FSel->DtSet()->FieldByName(S(c)); }
    // ASSERT_TRUE leaves only this helper: if the row is missing the failure is recorded, but the
    // calling test goes on with whatever row is current.
    void Linha(int pId) { ASSERT_TRUE(FSel->DtSet()->Locate(S("ID"), Variant(pId))); }

    std::unique_ptr<TSel_CtaReceberBaixa> FSel;
    double FSoma = -1;
};

TEST_F(Selecao, DiasDeAtrasoCorridosEUteis)
{
    // Calendar days against weekdays: on Monday the 4th, instalment 10, due Friday the 1st, is 3
    // days late but only 1 weekday late, since Saturday and Sunday drop out. Before the due date
    // both counts are 0, not negative.
    const struct {
        const char *nome;
        TDateTime agora;
        int dias10, uteis10, dias11, uteis11;
    } kCasos[] = {
        // 2024-03-01 is a Friday, 2024-03-04 a Monday.
        {"segunda_depois_de_sexta", EncodeDateTime(2024, 3, 4, 10, 0, 0, 0), 3, 1, 0, 0},
        {"terca", EncodeDateTime(2024, 3, 5, 10, 0, 0, 0), 4, 2, 1, 1},
        {"antes_do_vencimento", EncodeDateTime(2024, 2, 28, 10, 0, 0, 0), 0, 0, 0, 0},
    };
    for (const auto &c : kCasos) {
        FSel->Agora = c.agora;
        FSel->Abrir();
        Linha(10);
        EXPECT_EQ(F("DIAS_ATRASO")->AsInteger(), c.dias10) << c.nome;
        EXPECT_EQ(F("DIAS_ATRASO_UTIL")->AsInteger(), c.uteis10) << c.nome;
        Linha(11);
        EXPECT_EQ(F("DIAS_ATRASO")->AsInteger(), c.dias11) << c.nome;
        EXPECT_EQ(F("DIAS_ATRASO_UTIL")->AsInteger(), c.uteis11) << c.nome;
    }
}

TEST_F(Selecao, MultaEJurosPadraoDezDiasDeAtraso)
{
    FSel->Agora = EncodeDateTime(2024, 3, 11, 9, 0, 0, 0);
    FSel->Abrir();
    FSel->CalculaJurosMultaPadrao();
    Linha(10);
    // From 1 to 11 March is 10 days: the fine is 2% of 1000 = 20.00, interest is 0.33 a day =
    // 3.30, and the balance is 1000 + 20 + 3.30 = 1023.30.
    EXPECT_DOUBLE_EQ(F("VALOR_MULTA")->AsFloat(), 20.00);
    EXPECT_DOUBLE_EQ(F("VALOR_JUROS")->AsFloat(), 3.30);
    EXPECT_DOUBLE_EQ(F("SALDO")->AsFloat(), 1023.30);
    // Not charged when asked so.
    FSel->NCalcularJurosMulta = true;
    FSel->Agora = EncodeDateTime(2024, 3, 11, 9, 0, 0, 0);
    FSel->Abrir();
    FSel->CalculaJurosMultaPadrao();
    Linha(10);
    EXPECT_DOUBLE_EQ(F("VALOR_MULTA")->AsFloat(), 0);
}

TEST_F(Selecao, PagamentoEspalhadoPelasMarcadas)
{
    Executar(S("update CONTA_PARCELA set VALOR_PARCELA = 50 where ID = 10"));
    const struct {
        double pago, primeira, segunda;
        bool segundaMarcada;
    } kCasos[] = {{60, 50, 10, true}, {40, 40, 0, false}};
    for (const auto &c : kCasos) {
        FSel->Abrir();
        Linha(10);
        FSel->MarcaDesmarca();
        Linha(11);
        FSel->MarcaDesmarca();
        // 50 + 30 = 80. On the second pass this also shows that Abrir starts with nothing marked,
        // because MarcaDesmarca is a toggle and would otherwise unmark rows kept from the first
        // pass.
        EXPECT_DOUBLE_EQ(FSoma, 80);
        // The payment fills the instalments in turn: 60 gives 50 to the first and 10 to the
        // second, while 40 is used up by the first, so the second gets 0 and loses its mark.
        FSel->Execute(c.pago, 0, 0);
        Linha(10);
        EXPECT_DOUBLE_EQ(F("VALOR_PAGAMENTO_FINANCEIRO")->AsFloat(), c.primeira);
        Linha(11);
        EXPECT_DOUBLE_EQ(F("VALOR_PAGAMENTO_FINANCEIRO")->AsFloat(), c.segunda);
        EXPECT_EQ(FSel->RegistroSelecionado(), c.segundaMarcada);
    }
}

TEST_F(Selecao, EdicaoMudaASomaEGravacaoEhUmaSo)
{
    FSel->Abrir();
    Linha(10);
    FSel->MarcaDesmarca();
    Linha(11);
    FSel->MarcaDesmarca();
    EXPECT_DOUBLE_EQ(FSoma, 1030);
    FSel->DtSet()->Edit();
    F("VALOR_DESCONTO")->SetAsFloat(10);
    FSel->DtSet()->Post();
    EXPECT_DOUBLE_EQ(FSoma, 1020);
    FSel->Execute(1020, 0, 0);
    // The second instalment vanished meanwhile: nothing of the run stays written.
    Executar(S("delete from CONTA_PARCELA where ID = 11"));
    EXPECT_THROW(FSel->ExecuteRecalculoDasContas(), TExceptionValidacao);
    EXPECT_EQ(Inteiro(S("select STATUS from CONTA_PARCELA where ID = 10")), 0);
    EXPECT_DOUBLE_EQ(Real(S("select coalesce(TOTAL_PAGO, 0) from CONTA where ID = 1")), 0);
    // The row comes back under the same ID, so the selection still in memory, with its payment of
    // 1020, can be written without a new Abrir or Execute.
    Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA) "
               "values (11, 1, 1, 'NF: 1 2/2', '2024-03-04', 30)"));
    FSel->ExecuteRecalculoDasContas();
    EXPECT_EQ(Inteiro(S("select STATUS from CONTA_PARCELA where ID = 10")), 2);
    EXPECT_EQ(Inteiro(S("select STATUS from CONTA_PARCELA where ID = 11")), 2);
    EXPECT_DOUBLE_EQ(Real(S("select TOTAL_PAGO from CONTA where ID = 1")), 1020);
    EXPECT_DOUBLE_EQ(Real(S("select TOTAL_DESCONTO from CONTA where ID = 1")), 10);
    EXPECT_DOUBLE_EQ(Real(S("select SALDO from CONTA where ID = 1")), 0);
}

TEST_F(Selecao, FiltroSeConsomeEDescontoNegativoRecusado)
{
    FSel->IDParcela = 11;
    FSel->Abrir();
    EXPECT_EQ(FSel->DtSet()->RecordCount(), 1);
    // The IDParcela filter holds for one Abrir; the next, with no filter set, brings both
    // instalments.
    FSel->Abrir();
    EXPECT_EQ(FSel->DtSet()->RecordCount(), 2);
    FSel->DtSet()->Edit();
    F("VALOR_DESCONTO")->SetAsFloat(-1);
    try {
        FSel->DtSet()->Post();
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), S("Não é possível inserir valores negativos para Desconto !"));
    }
    FSel->DtSet()->Cancel();
}

}  // namespace
