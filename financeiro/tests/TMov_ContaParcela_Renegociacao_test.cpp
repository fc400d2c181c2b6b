#include <gtest/gtest.h>

#include "BaseFinanceiro.h"
#include "uT_TipoComumException.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

QString Erro(const std::function<void()> &f)
{
    try {
        f();
    } catch (const TExceptionValidacao &e) {
        return e.Message();
    }
    return QString();
}

// Account 1 with instalments 10 (200.00, unpaid) and 11 (100.00, partly paid).
class Renegociacao : public BaseFinanceiro {
protected:
    void SetUp() override
    {
        BaseFinanceiro::SetUp();
        if (HasFatalFailure())
            return;
        Executar(S("insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, FK_FATURA_PRAZO, ORIGEM, DOCUMENTO, TOTAL_NOMINAL) "
                   "values (1, 21, 31, 1, 0, 'NF: 1', 300)"));
        Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA) "
                   "values (10, 1, 1, 'NF: 1 1/2', '2024-01-10', 200)"));
        Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA, "
                   "VALOR_PAGO) values (11, 1, 1, 'NF: 1 2/2', '2024-02-10', 100, 10)"));
        FConta.reset(TBase::Create<TMov_ContaReceber>(nullptr));
        FReneg = TBase::Create<TMov_ContaParcela_Renegociacao>(FConta.get());
        FConta->LoadFromDBChildrens({Variant(1)});
    }
    TField *F(const char *c) { return FReneg->Campo(S(c)); }
    TMov_ContaParcela_Renegociacao *FReneg = nullptr;
};

TEST_F(Renegociacao, SoParcelasSemPagamentoEPercentuaisSeguemOValor)
{
    ASSERT_EQ(FReneg->DtSet()->RecordCount(), 1);
    FReneg->Editar();
    F("PERCENTUAL_DESCONTO")->SetAsFloat(10);
    EXPECT_DOUBLE_EQ(F("VALOR_DESCONTO")->AsFloat(), 20);
    EXPECT_DOUBLE_EQ(F("VALOR_LIQUIDO")->AsFloat(), 180);
    F("VALOR_PARCELA")->SetAsFloat(300);
    EXPECT_DOUBLE_EQ(F("VALOR_DESCONTO")->AsFloat(), 30);
    FReneg->Gravar();
    // The nominal total follows the renegotiated value.
    EXPECT_DOUBLE_EQ(FConta->Campo(S("TOTAL_NOMINAL"))->AsFloat(), 400);
}

TEST_F(Renegociacao, DescontoAcimaDeCemPorCentoVoltaAZero)
{
    FReneg->Editar();
    EXPECT_EQ(Erro([&] { F("PERCENTUAL_DESCONTO")->SetAsFloat(150); }), S("Desconto não pode ser maior que 100%!"));
    EXPECT_DOUBLE_EQ(F("PERCENTUAL_DESCONTO")->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(F("VALOR_DESCONTO")->AsFloat(), 0);
    // An amount above the instalment meets the instalment's own rule first.
    EXPECT_EQ(Erro([&] { F("VALOR_DESCONTO")->SetAsFloat(250); }), S("Desconto excede o total da parcela!"));
    F("VALOR_DESCONTO")->Clear();
    EXPECT_EQ(Erro([&] { FReneg->Gravar(); }), S("Não é permitido valores nulos e negativos"));
    FReneg->Cancelar();
}

TEST_F(Renegociacao, NovaLinhaNaoEntraEContaPodeFicarSemNominal)
{
    try {
        FReneg->Incluir();
    } catch (const EAbort &) {
    }
    EXPECT_EQ(FReneg->DtSet()->RecordCount(), 1);
    FConta->Editar();
    FConta->Campo(S("TOTAL_NOMINAL"))->SetAsFloat(0);
    EXPECT_EQ(Erro([&] { FConta->Gravar(); }), QString());
}

}  // namespace
