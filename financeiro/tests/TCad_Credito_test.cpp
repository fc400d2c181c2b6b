/*
 * Checks how a purchase return becomes a supplier credit and how a credit entered by hand is
 * validated, against a test database. The fixture adds one order, the static credit call turns it
 * into a CONTA_CREDITO row, and SQL counts show what reached the table. The parameterised test
 * drives one credit object through refused saves, corrected fields and a final write, so its steps
 * depend on their order.
 */
#include <gtest/gtest.h>

#include "BaseFinanceiro.h"
#include "TAbsTransaction.h"
#include "financeiro/TCad_Credito.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

// Turns a validation exception into its message so that it can be compared; no exception gives an
// empty string. Other exception types pass through and fail the test.
QString Erro(const std::function<void()> &f)
{
    try {
        f();
    } catch (const TExceptionValidacao &e) {
        return e.Message();
    }
    return QString();
}

// Purchase return 5 of 250.00 from party 31.
class Credito : public BaseFinanceiro {
protected:
    void SetUp() override
    {
        BaseFinanceiro::SetUp();
        if (HasFatalFailure())
            return;
        Executar(S("insert into PEDIDO (ID, FK_EMPRESA, FK_CADASTRO, TOTAL_PEDIDO) values (5, 21, 31, 250)"));
    }
};

TEST_F(Credito, DevolucaoViraCreditoDoFornecedorUmaVezSo)
{
    TOtr_CreditoUtils::CreditoPorDevolucao_Fornecedor(5);
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_CREDITO where FK_PEDIDO = 5 and FK_CADASTRO = 31 and VALOR = 250 "
                        "and TIPO = 0 and ORIGEM = 1 and DATA_HORA_CREDITO is not null")),
              1);
    EXPECT_EQ(Erro([] { TOtr_CreditoUtils::CreditoPorDevolucao_Fornecedor(5); }),
              S("Já foi gerado crédito para essa devolução!"));
    // Order 6 does not exist. The count below stays at 1, so neither this refusal nor the repeated
    // call left a row behind.
    EXPECT_EQ(Erro([] { TOtr_CreditoUtils::CreditoPorDevolucao_Fornecedor(6); }), S("Pedido não encontrado!"));
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_CREDITO")), 1);
}

// Inside the caller's transaction a rollback of the caller leaves no credit.
TEST_F(Credito, NaTransacaoDoChamadorSegueOChamador)
{
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    t->StartTransaction();
    TOtr_CreditoUtils::CreditoPorDevolucao_Fornecedor(5, t.get());
    t->Rollback();
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_CREDITO")), 0);
}

struct CasoNovo {
    // Becomes the suffix of the test name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *nome;
    bool fornecedor;
    int origem;
};

class CreditoNovo : public Credito, public testing::WithParamInterface<CasoNovo> {};

TEST_P(CreditoNovo, OrigemDataEValidacao)
{
    std::unique_ptr<TCad_Credito> c(GetParam().fornecedor ? TBase::Create<TCad_CreditoFornecedor>(nullptr)
                                                          : TBase::Create<TCad_Credito>(nullptr));
    c->Incluir();
    EXPECT_EQ(c->Campo(S("ORIGEM"))->AsInteger(), GetParam().origem);
    // Dates count in days, so 1.0 / 24 tolerates one hour between the default and the check.
    EXPECT_NEAR(c->Campo(S("DATA_HORA_CREDITO"))->AsDateTime(), Now(), 1.0 / 24);
    c->Campo(S("VALOR"))->SetAsFloat(10);
    // The party is checked before the amount is at fault: here the amount is 10 and only
    // FK_CADASTRO is missing.
    EXPECT_EQ(Erro([&] { c->Gravar(); }), S("Não foi informado o cliente ou fornecedor que vai receber os credito!!"));
    c->Campo(S("FK_CADASTRO"))->SetAsInteger(31);
    c->Campo(S("VALOR"))->SetAsFloat(0);
    EXPECT_EQ(Erro([&] { c->Gravar(); }), S("Insira um valor maior que zero!"));
    c->Campo(S("VALOR"))->SetAsFloat(10);
    c->Campo(S("TIPO"))->SetAsInteger(0);
    // Display text is translated back to the stored code: "Saída" changes TIPO from 0 to 1.
    c->Campo(S("TIPO"))->SetText(S("Saída"));
    EXPECT_EQ(c->Campo(S("TIPO"))->AsInteger(), 1);
    EXPECT_EQ(c->Campo(S("TIPO"))->DisplayText(), S("Saída"));
    // Text that matches no known option is ignored, leaving the earlier 1 in place.
    c->Campo(S("TIPO"))->SetText(S("outro"));
    EXPECT_EQ(c->Campo(S("TIPO"))->AsInteger(), 1);
    EXPECT_EQ(Erro([&] { c->Gravar(); }), QString());
    c->SendToDB();
    EXPECT_EQ(Inteiro(S("select count(*) from CONTA_CREDITO where TIPO = 1 and ORIGEM = %1").arg(GetParam().origem)), 1);
}

const CasoNovo kNovos[] = {{"cliente", false, 0}, {"fornecedor", true, 1}};
INSTANTIATE_TEST_SUITE_P(Credito, CreditoNovo, testing::ValuesIn(kNovos),
                         [](const auto &info) { return std::string(info.param.nome); });

}  // namespace
