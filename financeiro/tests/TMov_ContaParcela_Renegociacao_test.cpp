/*
 * Exercises the renegotiation of unpaid instalments: discounts, totals, and due dates that a bank
 * must approve first. The renegotiation object is created under a receivable account and filled
 * when the account loads its children, so edits flow from the instalment to the account and then
 * to the database. A date change on a registered boleto is held back by ValidarRegistroBoletoWs,
 * left out by SendToDB and passed to the bank by EnviarRegistrosBoletoWs, in that order. The bank
 * and the log are callbacks on the shared TPortaFinanceiro instance, which the tests replace and
 * put back.
 */
#include <gtest/gtest.h>

#include "BaseFinanceiro.h"
#include "financeiro/TPortaFinanceiro.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

// An empty result means that no validation exception was raised; callers compare with QString() to
// assert success.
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
        // The child has to be attached before LoadFromDBChildrens, which fills it along with the
        // account. FReneg is a plain pointer that is never deleted here, and it must be created
        // again whenever FConta is reset.
        FReneg = TBase::Create<TMov_ContaParcela_Renegociacao>(FConta.get());
        FConta->LoadFromDBChildrens({Variant(1)});
    }
    TField *F(const char *c) { return FReneg->Campo(S(c)); }
    TMov_ContaParcela_Renegociacao *FReneg = nullptr;
};

TEST_F(Renegociacao, SoParcelasSemPagamentoEPercentuaisSeguemOValor)
{
    // Instalment 11 already has 10.00 paid, so only instalment 10 is offered.
    ASSERT_EQ(FReneg->DtSet()->RecordCount(), 1);
    FReneg->Editar();
    // 10% of 200 gives a discount of 20 and a net value of 180.
    F("PERCENTUAL_DESCONTO")->SetAsFloat(10);
    EXPECT_DOUBLE_EQ(F("VALOR_DESCONTO")->AsFloat(), 20);
    EXPECT_DOUBLE_EQ(F("VALOR_LIQUIDO")->AsFloat(), 180);
    // The percentage is kept and the amount recalculated: 10% of 300 is 30.
    F("VALOR_PARCELA")->SetAsFloat(300);
    EXPECT_DOUBLE_EQ(F("VALOR_DESCONTO")->AsFloat(), 30);
    // Raising instalment 10 from 200 to 300 takes the account from 300 to 400, so the 100 of
    // instalment 11 still counts although it is not listed.
    FReneg->Gravar();
    // The nominal total follows the renegotiated value.
    EXPECT_DOUBLE_EQ(FConta->Campo(S("TOTAL_NOMINAL"))->AsFloat(), 400);
}

TEST_F(Renegociacao, DescontoAcimaDeCemPorCentoVoltaAZero)
{
    FReneg->Editar();
    // The refusal also resets the field: after the exception both the percentage and the amount
    // read 0, not 150 or the earlier value.
    EXPECT_EQ(Erro([&] { F("PERCENTUAL_DESCONTO")->SetAsFloat(150); }), S("Desconto não pode ser maior que 100%!"));
    EXPECT_DOUBLE_EQ(F("PERCENTUAL_DESCONTO")->AsFloat(), 0);
    EXPECT_DOUBLE_EQ(F("VALOR_DESCONTO")->AsFloat(), 0);
    // An amount above the instalment meets the instalment's own rule first.
    EXPECT_EQ(Erro([&] { F("VALOR_DESCONTO")->SetAsFloat(250); }), S("Desconto excede o total da parcela!"));
    // Clearing the field raises nothing by itself; the null is caught when the row is posted.
    F("VALOR_DESCONTO")->Clear();
    EXPECT_EQ(Erro([&] { FReneg->Gravar(); }), S("Não é permitido valores nulos e negativos"));
    FReneg->Cancelar();
}

TEST_F(Renegociacao, NovaLinhaNaoEntraEContaPodeFicarSemNominal)
{
    // Incluir may end in EAbort, which is swallowed because the row count below is what matters:
    // still the one loaded instalment.
    try {
        FReneg->Incluir();
    } catch (const EAbort &) {
    }
    EXPECT_EQ(FReneg->DtSet()->RecordCount(), 1);
    FConta->Editar();
    // With the renegotiation attached, a nominal total of 0 passes, while a new account with that
    // field cleared is refused in the account tests.
    FConta->Campo(S("TOTAL_NOMINAL"))->SetAsFloat(0);
    EXPECT_EQ(Erro([&] { FConta->Gravar(); }), QString());
}

// Instalments 10 (its boleto registered through the bank's web service) and 12
// (a plain one) both moved from the 10th to the 20th; the bank confirms 10 or refuses it.
struct CasoBancoWs {
    const char *nome;
    QString resposta;  // the bank's reason, empty: confirmed
    // Due date expected in the database for instalment 10 once the bank has answered.
    const char *vencimento10;
    QStringList log;
};

class RenegociacaoBoletoWs : public Renegociacao, public testing::WithParamInterface<CasoBancoWs> {
protected:
    void SetUp() override
    {
        Renegociacao::SetUp();
        if (HasFatalFailure())
            return;
        // These rows arrive after the base fixture has loaded the account, so the account and its
        // child are built and loaded again below. The CNAB_WS row is what marks instalment 10 as
        // registered.
        Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, DOCUMENTO, DATA_VENCIMENTO, "
                   "VALOR_PARCELA) values (12, 1, 1, 'NF: 1 3/3', '2024-03-10', 50)"));
        Executar(S("insert into CNAB_WS (ID, FK_CONTA_PARCELA) values (5, 10)"));
        FConta.reset(TBase::Create<TMov_ContaReceber>(nullptr));
        FReneg = TBase::Create<TMov_ContaParcela_Renegociacao>(FConta.get());
        FConta->LoadFromDBChildrens({Variant(1)});
        // Copied by value before any callback changes, because Instancia() returns state shared
        // with other tests.
        FPortaAnterior = TPortaFinanceiro::Instancia();
        TPortaFinanceiro::Instancia().MostrarLog = [this](const QString &t) { FLog << t; };
    }
    void TearDown() override
    {
        // The callbacks capture this fixture and locals of the test, so the old ones must be back
        // before those objects are gone.
        TPortaFinanceiro::Instancia() = FPortaAnterior;
        Renegociacao::TearDown();
    }
    // Edits one instalment by id, keeping its month: January for 10, March for 12, so (12, 20)
    // gives 2024-03-20. The ASSERT leaves only this helper, not the calling test.
    void MudarVencimento(int pParcela, int pDia)
    {
        ASSERT_TRUE(FReneg->DtSet()->Locate(S("ID"), Variant(pParcela)));
        FReneg->Editar();
        F("DATA_VENCIMENTO")->SetAsDateTime(EncodeDate(2024, pParcela == 10 ? 1 : 3, pDia));
        FReneg->Gravar();
    }
    // Reads the stored date as days since 1899-12-30 and formats it as ISO text; 45311, for
    // example, becomes 2024-01-20.
    QString Vencimento(int pParcela)
    {
        return QDate(1899, 12, 30)
            .addDays(qint64(Valor(S("select DATA_VENCIMENTO from CONTA_PARCELA where ID = %1").arg(pParcela)).AsDouble()))
            .toString(Qt::ISODate);
    }
    TPortaFinanceiro FPortaAnterior;
    QStringList FLog;
};

TEST_P(RenegociacaoBoletoWs, SoOBancoMudaOVencimentoDoBoletoRegistrado)
{
    const CasoBancoWs &c = GetParam();
    QList<qint32> lEnviadas;
    // Plays the bank's part. On confirmation it writes the new date to the table itself, because
    // saving the account has left the old one there; on refusal it returns the reason and changes
    // nothing.
    TPortaFinanceiro::Instancia().AlterarVencimentoBoletoWs = [&](qint32 pParcela, double pData) {
        lEnviadas << pParcela;
        if (c.resposta.isEmpty())
            Executar(S("update CONTA_PARCELA set DATA_VENCIMENTO = '%1' where ID = %2")
                         .arg(QDate(1899, 12, 30).addDays(qint64(pData)).toString(Qt::ISODate))
                         .arg(pParcela));
        return c.resposta;
    };
    MudarVencimento(10, 20);
    MudarVencimento(12, 20);
    // Must run before the save: of the two changed dates it sets aside the one whose instalment is
    // registered, leaving a single entry in the list.
    FReneg->ValidarRegistroBoletoWs();
    ASSERT_EQ(FReneg->ListaAlteracoes().size(), 1);
    FConta->SendToDB();
    // Saved: the plain instalment moved, the registered one waits for its bank.
    EXPECT_EQ(Vencimento(12), S("2024-03-20"));
    EXPECT_EQ(Vencimento(10), S("2024-01-10"));
    FReneg->EnviarRegistrosBoletoWs();
    // Instalment 12 never goes to the bank, as its date was already saved with the account.
    EXPECT_EQ(lEnviadas, QList<qint32>{10});
    EXPECT_EQ(Vencimento(10), QString::fromUtf8(c.vencimento10));
    EXPECT_EQ(FLog, c.log);
}

// Confirmation logs nothing and moves the date to the 20th; refusal keeps the 10th and logs one
// text naming the instalment and the reason.
const CasoBancoWs kCasosWs[] = {
    {"banco_confirma", QString(), "2024-01-20", {}},
    {"banco_recusa", S("Titulo nao encontrado"), "2024-01-10",
     {S("Ocorreu um erro ao enviar a instrução das parcelas abaixo:\rParcela: 10 | Titulo nao encontrado")}},
};
INSTANTIATE_TEST_SUITE_P(Renegociacao, RenegociacaoBoletoWs, testing::ValuesIn(kCasosWs),
                         [](const auto &info) { return std::string(info.param.nome); });

// Without the boleto subsystem the held date stays where the bank has it, and the operator is told.
TEST_F(Renegociacao, SemInstrucoesDeBoletoOVencimentoRegistradoFicaEOOperadorSabe)
{
    // The base fixture loaded the account before this row existed, hence the reload below.
    Executar(S("insert into CNAB_WS (ID, FK_CONTA_PARCELA) values (5, 10)"));
    FConta.reset(TBase::Create<TMov_ContaReceber>(nullptr));
    FReneg = TBase::Create<TMov_ContaParcela_Renegociacao>(FConta.get());
    FConta->LoadFromDBChildrens({Variant(1)});
    const TPortaFinanceiro lAnterior = TPortaFinanceiro::Instancia();
    QStringList lLog;
    TPortaFinanceiro::Instancia().AlterarVencimentoBoletoWs = {};
    TPortaFinanceiro::Instancia().MostrarLog = [&](const QString &t) { lLog << t; };
    FReneg->Editar();
    F("DATA_VENCIMENTO")->SetAsDateTime(EncodeDate(2024, 1, 25));
    FReneg->Gravar();
    FReneg->ValidarRegistroBoletoWs();
    FConta->SendToDB();
    FReneg->EnviarRegistrosBoletoWs();
    // Put back before lLog goes out of scope, since MostrarLog holds a reference to it.
    TPortaFinanceiro::Instancia() = lAnterior;
    EXPECT_EQ(Valor(S("select DATA_VENCIMENTO from CONTA_PARCELA where ID = 10")).AsDateTime(), EncodeDate(2024, 1, 10));
    EXPECT_EQ(lLog, QStringList{S("Ocorreu um erro ao enviar a instrução das parcelas abaixo:\rParcela: 10 | "
                                  "Instruções de boleto não disponíveis nesta instalação.")});
}

}  // namespace
