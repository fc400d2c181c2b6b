/*
 * Generates receivable accounts from an invoice with TOtr_NotaFiscalToContaReceber, replacing the
 * dialogs it would open by callbacks. The fixture installs these in the shared TPortaFinanceiro,
 * keeps an invoice in memory and restores the port afterwards. Executar asks for term, charge type
 * and current account, then fills an account and its instalments that stay in memory until
 * SendToDB. The tests cover the ST and freight settings, cancelled choices, the passing on of the
 * account's key, and conflicts with rows changed by another workstation.
 */
#include <gtest/gtest.h>

#include "BaseFinanceiro.h"
#include "TPortaMensagem.h"
#include "config/settings/TSysCfgGeral.h"
#include "financeiro/TOtr_NotaFiscalToContaReceber.h"
#include "financeiro/TPortaFinanceiro.h"
#include "financeiro/uT_Financeiro.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

class NotaParaReceber : public BaseFinanceiro {
protected:
    void SetUp() override
    {
        BaseFinanceiro::SetUp();
        if (HasFatalFailure())
            return;
        TPortaFinanceiro &p = TPortaFinanceiro::Instancia();
        // The port is a shared instance, so a copy is kept for TearDown. The callbacks below
        // capture this fixture and must not stay installed once it is gone.
        FPortaAnterior = p;
        p.EscolherPrazo = [this](const QString &) { return FPrazoEscolhido; };
        p.EscolherTipoCobranca = [] { return int(CobTp_EmCarteira); };
        // Records the account types asked for, so a test can check the question as well as the
        // answer.
        p.EscolherContaCorrente = [this](qint32, const QList<int> &pTipos, bool) {
            FTiposPedidos = pTipos;
            return FContaEscolhida;
        };
        // With no callback set, the generated account is not shown to anyone; the test that needs
        // it installs its own.
        p.MostrarFatura = nullptr;
    }
    void TearDown() override
    {
        TPortaFinanceiro::Instancia() = FPortaAnterior;
        // A test may have set a question callback that refers to its own local variables, which no
        // longer exist at this point.
        TPortaMensagem::SetPerguntar(nullptr);
        FNota.reset();
        BaseFinanceiro::TearDown();
    }
    // An invoice of C1 held in memory with its totals, as the invoice screen has it after saving.
    TMov_NotaFiscal *Nota(double pTotal, double pST, double pFCP, double pFrete = 0)
    {
        // The fixture owns the invoice: the returned pointer is valid only until the next call of
        // Nota or TearDown.
        FNota.reset(TBase::Create<TMov_NotaFiscal>(nullptr));
        FNota->Incluir();
        // The header's totals as a saved invoice holds them: set as they are, without the
        // rules that would sum them again from items this invoice does not have.
        FNota->DtSet()->SetStatus(DtSetSt_Handling);
        FNota->Campo(S("ID"))->SetAsInteger(501);
        FNota->Campo(S("FK_EMPRESA"))->SetAsInteger(21);
        FNota->Campo(S("FK_CADASTRO"))->SetAsInteger(31);
        FNota->Campo(S("TOTAL_NOTA"))->SetAsFloat(pTotal);
        FNota->Campo(S("TOTAL_SUBS_TRIB_VALOR"))->SetAsFloat(pST);
        FNota->Campo(S("TOTAL_FCP_ST_VALOR"))->SetAsFloat(pFCP);
        FNota->Campo(S("TOTAL_FRETE"))->SetAsFloat(pFrete);
        // Back to browsing, so that the generator meets the invoice in its normal state and not in
        // the one used for filling it.
        FNota->DtSet()->SetStatus(DtSetSt_Browsing);
        return FNota.get();
    }
    QStringList Valores(TMov_ContaParcela *p)
    {
        QStringList r;
        // Walks the data set itself, so the cursor ends after the last row; callers must position
        // it again before reading fields.
        for (p->DtSet()->First(); !p->DtSet()->Eof(); p->DtSet()->Next())
            r << QStringLiteral("%1 %2")
                     .arg(p->Campo(S("VALOR_PARCELA"))->AsFloat(), 0, 'f', 2)
                     .arg(p->Campo(S("DOCUMENTO"))->AsString());
        return r;
    }
    TSysCfgGeralFinanceiroCtaReceber *Cfg() { return GSysCfg()->Geral()->Financeiro()->CtaReceber(); }

    std::unique_ptr<TMov_NotaFiscal> FNota;
    TPortaFinanceiro FPortaAnterior;
    // The answers given by the term and current account callbacks. They are read when the callback
    // runs, so a test can change them after SetUp; 0 as account stands for no choice.
    qint32 FPrazoEscolhido = 1;
    qint32 FContaEscolhida = 1;
    QList<int> FTiposPedidos;
};

struct CasoNota {
    const char *nome;
    int st, frete;
    double freteValor, nominal;
    std::vector<const char *> parcelas;
};

class NotaParaReceberST : public NotaParaReceber, public testing::WithParamInterface<CasoNota> {};

TEST_P(NotaParaReceberST, NominalEParcelasPelaConfiguracao)
{
    const CasoNota &c = GetParam();
    // Both settings live in the shared configuration and have to be in place before Executar reads
    // them.
    Cfg()->SubstituicaoTributaria = TCtaReceberSubstituicaoTributaria(c.st);
    Cfg()->CtaReceberInclusoFrete = TCtaReceberInclusoFrete(c.frete);
    // The ST part is 80 + 20 = 100, since the FCP amount counts along with it.
    TOtr_NotaFiscalToContaReceber o(nullptr, Nota(1000, 80, 20, c.freteValor));
    o.Executar();
    TMov_ContaReceber *lConta = o.Mov_Conta();
    ASSERT_FALSE(lConta->DtSet()->IsEmpty());
    EXPECT_DOUBLE_EQ(lConta->Campo(S("TOTAL_NOMINAL"))->AsFloat(), c.nominal);
    EXPECT_EQ(lConta->Campo(S("FK_NOTA_FISCAL"))->AsInteger(), 501);
    EXPECT_EQ(lConta->Campo(S("FK_FATURA_PRAZO"))->AsInteger(), 1);
    // The in-memory invoice is given no number, and its ID 501 appears as the document.
    EXPECT_EQ(lConta->Campo(S("DOCUMENTO"))->AsString(), S("501"));
    QStringList lEsperado;
    for (const char *p : c.parcelas)
        lEsperado << S(p);
    EXPECT_EQ(Valores(o.Mov_Parcela()), lEsperado);
    // A wallet charge asks for a cash account.
    EXPECT_EQ(FTiposPedidos, QList<int>{1});
}

// The numbers are ST mode, freight mode, freight and expected nominal. Mode 3 leaves the 100 of ST
// out: 1000 - 100 = 900, or 300 each. Mode 1 keeps 1000 and puts the 100 in a fourth row. In mode
// 2, with a freight of 30 also going to the first, 1000 - 100 - 30 = 870 gives 290 each and 290 +
// 100 + 30 = 420 for the first. Mode 0 splits the full 1000, the last taking the odd cent.
const CasoNota kCasosNota[] = {
    {"st_fora_da_conta", 3, 1, 0, 900, {"300.00 501 1/3", "300.00 501 2/3", "300.00 501 3/3"}},
    {"st_em_parcela_separada", 1, 1, 0, 1000,
     {"300.00 501 1/3", "300.00 501 2/3", "300.00 501 3/3", "100.00 501 / ST"}},
    {"st_e_frete_na_primeira", 2, 0, 30, 1000, {"420.00 501 1/3", "290.00 501 2/3", "290.00 501 3/3"}},
    {"st_dividida", 0, 1, 0, 1000, {"333.33 501 1/3", "333.33 501 2/3", "333.34 501 3/3"}},
};
INSTANTIATE_TEST_SUITE_P(Configuracoes, NotaParaReceberST, testing::ValuesIn(kCasosNota),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(NotaParaReceber, SemContaCorrenteERecusaDeTentarDeNovoNadaGera)
{
    FContaEscolhida = 0;
    int lPerguntas = 0;
    // Answers no to the question that follows the missing account. The count of 1 shows that this
    // answer ends the run and is not asked for again.
    TPortaMensagem::SetPerguntar([&](const QString &, bool) {
        ++lPerguntas;
        return false;
    });
    TOtr_NotaFiscalToContaReceber o(nullptr, Nota(1000, 0, 0));
    o.Executar();
    EXPECT_EQ(lPerguntas, 1);
    // Giving up here is no error: Executar returns normally and leaves both data sets empty,
    // unlike a cancelled charge type, which raises an exception.
    EXPECT_TRUE(o.Mov_Conta()->DtSet()->IsEmpty());
    EXPECT_TRUE(o.Mov_Parcela()->DtSet()->IsEmpty());
}

TEST_F(NotaParaReceber, ContaQueTomaAChaveLevaSuasParcelas)
{
    TMov_Conta *lMostrada = nullptr;
    // Stands in for the invoice window. It checks that the chosen account and charge type arrive
    // there, and its true result is what GerarBoleto reflects afterwards.
    TPortaFinanceiro::Instancia().MostrarFatura = [&](TMov_Conta *c, TMov_ContaParcela *, qint32 pConta, int pCobranca) {
        lMostrada = c;
        EXPECT_EQ(pConta, 1);
        EXPECT_EQ(pCobranca, int(CobTp_EmCarteira));
        return true;
    };
    TOtr_NotaFiscalToContaReceber o(nullptr, Nota(1000, 0, 0));
    o.Executar();
    // The window must receive the very object that Mov_Conta returns, not a copy, or changes made
    // there would be lost.
    ASSERT_EQ(lMostrada, o.Mov_Conta());
    EXPECT_TRUE(o.GerarBoleto);
    ASSERT_GT(o.ContaID, 0);
    EXPECT_EQ(o.Mov_Conta()->Campo(S("ID"))->AsInteger(), o.ContaID);
    TMov_ContaParcela *p = o.Mov_Parcela();
    ASSERT_EQ(p->DtSet()->RecordCount(), 3);
    // The instalments are tied to the account only by this key. If the account took its ID without
    // passing it on, they would belong to no account when saved.
    for (p->DtSet()->First(); !p->DtSet()->Eof(); p->DtSet()->Next())
        EXPECT_EQ(p->Campo(S("FK_CONTA"))->AsInteger(), o.ContaID);
}

TEST_F(NotaParaReceber, TipoDeCobrancaCanceladoRecusaAGeracao)
{
    // -1 is the answer for a cancelled choice of charge type.
    TPortaFinanceiro::Instancia().EscolherTipoCobranca = [] { return -1; };
    TOtr_NotaFiscalToContaReceber o(nullptr, Nota(1000, 0, 0));
    try {
        o.Executar();
        FAIL();
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), S("Geração Cancelada!"));
    }
}

}  // namespace

namespace {

// "Regerar Duplicatas": the replaced account goes with its instalments, unless one
// of them was received meanwhile (by another workstation): then nothing is deleted.
TEST_F(NotaParaReceber, ContaSubstituidaSoSaiSemParcelaRecebida)
{
    // The parcela text is pasted into the insert as two values. The third case has status 0 but 5
    // paid, which shows that a paid amount blocks the deletion even when the status says open.
    const struct {
        const char *nome;
        const char *parcela;  // STATUS, VALOR_PAGO of the instalment
        bool exclui;
    } kCasos[] = {
        {"aberta_sai", "0, 0", true},
        {"parcial_fica", "1, 10", false},
        {"paga_sem_status_fica", "0, 5", false},
    };
    for (const auto &c : kCasos) {
        SCOPED_TRACE(c.nome);
        Executar(S("insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, FK_FATURA_PRAZO, ORIGEM, DOCUMENTO, TOTAL_NOMINAL, SALDO, "
                   "FK_NOTA_FISCAL) values (7, 21, 31, 1, 0, 'NF: 501', 100, 100, null)"));
        Executar(S("insert into CONTA_PARCELA (ID, FK_CONTA, FK_CONTA_CORRENTE, DOCUMENTO, DATA_VENCIMENTO, VALOR_PARCELA, "
                   "STATUS, VALOR_PAGO) values (70, 7, 1, 'NF: 501 1/1', '2099-01-01', 100, %1)")
                     .arg(S(c.parcela)));
        // Invoice 501 exists only in memory here, so the account above is inserted without a link
        // to it.
        TMov_NotaFiscal *n = Nota(100, 0, 0);
        QString lErro;
        try {
            TOtr_NotaFiscalToContaReceber::ExcluirContaSubstituida(n, 7);
        } catch (const std::exception &e) {
            lErro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(Valor(S("select count(*) from CONTA where ID = 7")).AsInteger(), c.exclui ? 0 : 1);
        // Success is recognised by an empty message, so any unexpected exception also fails the
        // first case.
        EXPECT_EQ(lErro, c.exclui ? QString()
                                  : S("Uma parcela da conta anterior foi baixada em outra estação, por isso ela não foi "
                                      "excluída. Confira as duplicatas da nota."));
        // The next case inserts IDs 7 and 70 again. Only the account is deleted here, so this
        // relies on its instalment going with it.
        Executar(S("delete from CONTA where ID = 7"));
    }
}

}  // namespace

namespace {

// "Gerar Duplicatas" at two workstations: the account made here is written only
// when the invoice's accounts are still those seen when it was made.
TEST_F(NotaParaReceber, ContaGeradaEmOutraEstacaoRecusaASegunda)
{
    // A refusal needs a difference between the accounts seen at generation and those found on
    // saving. In outra_gerou_antes none was seen and account 8 is found, so only 8 remains. In
    // outra_regerou_antes account 7 was seen and is no longer linked, so the count is 0. An
    // earlier account that is still there is no obstacle: 7 and the new one make 2.
    const struct {
        const char *nome;
        const char *antes;   // the invoice's accounts before the generation
        const char *outra;   // what another workstation saved meanwhile
        const char *erro;    // empty: written
        int contas;          // the invoice's accounts afterwards
    } kCasos[] = {
        {"ninguem_mais_grava", nullptr, nullptr, "", 1},
        {"regerar_com_a_anterior", "insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, FK_FATURA_PRAZO, ORIGEM, DOCUMENTO, "
                                   "TOTAL_NOMINAL, SALDO, FK_NOTA_FISCAL) values (7, 21, 31, 1, 0, '501', 100, 100, 501)",
         nullptr, "", 2},
        {"outra_gerou_antes", nullptr,
         "insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, FK_FATURA_PRAZO, ORIGEM, DOCUMENTO, TOTAL_NOMINAL, SALDO, "
         "FK_NOTA_FISCAL) values (8, 21, 31, 1, 0, '501', 100, 100, 501)",
         "As duplicatas desta nota foram geradas ou alteradas em outra estação desde que foram abertas. Nada foi "
         "gravado.",
         1},
        {"outra_regerou_antes",
         "insert into CONTA (ID, FK_EMPRESA, FK_CADASTRO, FK_FATURA_PRAZO, ORIGEM, DOCUMENTO, TOTAL_NOMINAL, SALDO, "
         "FK_NOTA_FISCAL) values (7, 21, 31, 1, 0, '501', 100, 100, 501)",
         "update CONTA set FK_NOTA_FISCAL = null where ID = 7",
         "As duplicatas desta nota foram geradas ou alteradas em outra estação desde que foram abertas. Nada foi "
         "gravado.",
         0},
    };
    // The accounts of these cases are really written with FK_NOTA_FISCAL 501, so this time the
    // invoice must exist as a row too.
    Executar(S("insert into NOTA_FISCAL (ID, FK_EMPRESA, FK_CADASTRO, FK_TIPO_PEDIDO, STATUS, MODELO_DOC_FISCAL, "
               "CALCULO_TIPO) values (501, 21, 31, 1, 1, 24, 1)"));
    for (const auto &c : kCasos) {
        SCOPED_TRACE(c.nome);
        // Has to run before Executar, so that the account is among those seen at generation.
        if (c.antes)
            Executar(S(c.antes));
        TOtr_NotaFiscalToContaReceber o(nullptr, Nota(100, 0, 0));
        o.Executar();
        ASSERT_FALSE(o.Mov_Conta()->DtSet()->IsEmpty());
        // This is the window in which the other workstation acts: after the account was made in
        // memory and before it is written.
        if (c.outra)
            Executar(S(c.outra));
        QString lErro;
        try {
            // The comparison with the database happens on this write, not in Executar, which has
            // already succeeded in each case.
            o.Mov_Conta()->SendToDB();
        } catch (const std::exception &e) {
            lErro = QString::fromUtf8(e.what());
        }
        EXPECT_EQ(lErro, S(c.erro));
        EXPECT_EQ(Valor(S("select count(*) from CONTA where FK_NOTA_FISCAL = 501")).AsInteger(), c.contas);
        // Clears the accounts for the next case, which uses the same IDs and expects to start
        // without any; the invoice row stays.
        Executar(S("delete from CONTA"));
    }
}

}  // namespace
