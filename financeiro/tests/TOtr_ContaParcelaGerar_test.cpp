/*
 * Generates instalments from an account and a payment term with TOtr_ContaParcelaGerar and
 * compares their dates, values and documents. The generator works on the fixture's in-memory
 * account and instalments, and needs a current account, a term, a document and a value before it
 * creates rows. The static helpers for splitting a value and correcting a date are tested on their
 * own. The remaining tests cover refusals and the card fee that is carried into the account's
 * total.
 */
#include <gtest/gtest.h>

#include "BaseFinanceiro.h"
#include "financeiro/TOtr_ContaParcelaGerar.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

struct CasoGerar {
    const char *nome;
    int prazo;
    int ano, mes, dia;
    double total;
    bool inteiro;
    int st;  // receivables ST setting
    double valorST;
    // Each expected row reads as date, value and document, in the order in which the instalments
    // are created.
    std::vector<const char *> linhas;
};

class ParcelasGeradas : public BaseFinanceiro, public testing::WithParamInterface<CasoGerar> {};

TEST_P(ParcelasGeradas, DatasValoresEDocumentos)
{
    const CasoGerar &c = GetParam();
    // The third argument selects how the numbers are read: 0 counts days from the account's date,
    // 1 takes them as days of the month.
    Prazo(3, "30/60", 0, {30, 60});
    Prazo(4, "20 E 5", 1, {20, 5});
    Executar(S("update PARAMETROS set PARECELA_ARREDONDAR = '%1'").arg(c.inteiro ? "S" : "N"));
    NovaConta(c.prazo, EncodeDate(c.ano, c.mes, c.dia), c.total);
    TOtr_ContaParcelaGerar g;
    g.SetMov_ContaParcela(FParcelas);
    g.SetContaCorrente(1);
    g.FSubstituicaoTributaria = TCtaReceberSubstituicaoTributaria(c.st);
    g.SetValorST(c.valorST);
    g.GeraParcelas();
    QStringList lEsperado;
    for (const char *l : c.linhas)
        lEsperado << S(l);
    EXPECT_EQ(Linhas(), lEsperado);
    // The account's running totals came along with the rows.
    EXPECT_EQ(FConta->Campo(S("TOTAL_ACRESCIMO"))->AsFloat(), 0);
}

const CasoGerar kCasosGerar[] = {
    {"corridos_30_60_90_de_31_janeiro", 1, 2024, 1, 31, 100.00, false, 0, 0,
     {"01/03/2024 33.33 NF: 77 1/3", "31/03/2024 33.33 NF: 77 2/3", "30/04/2024 33.34 NF: 77 3/3"}},
    {"fixo_dia_31_de_20_janeiro", 2, 2024, 1, 20, 100.00, false, 0, 0,
     {"29/02/2024 33.33 NF: 77 1/3", "31/03/2024 33.33 NF: 77 2/3", "30/04/2024 33.34 NF: 77 3/3"}},
    {"inteiros_primeira_leva_o_resto", 1, 2024, 1, 31, 100.00, true, 0, 0,
     {"01/03/2024 34.00 NF: 77 1/3", "31/03/2024 33.00 NF: 77 2/3", "30/04/2024 33.00 NF: 77 3/3"}},
    {"inteiros_com_centavos", 1, 2024, 1, 31, 100.50, true, 0, 0,
     {"01/03/2024 34.50 NF: 77 1/3", "31/03/2024 33.00 NF: 77 2/3", "30/04/2024 33.00 NF: 77 3/3"}},
    {"st_em_parcela_separada", 3, 2024, 1, 10, 1000.00, false, 1, 50.00,
     {"09/02/2024 475.00 NF: 77 1/2", "10/03/2024 475.00 NF: 77 2/2", "09/02/2024 50.00 NF: 77 / ST"}},
    {"st_na_primeira_parcela", 3, 2024, 1, 10, 1000.00, false, 2, 50.00,
     {"09/02/2024 525.00 NF: 77 1/2", "10/03/2024 475.00 NF: 77 2/2"}},
    {"st_sem_gerar_fica_dividido", 3, 2024, 1, 10, 1000.00, false, 3, 50.00,
     {"09/02/2024 500.00 NF: 77 1/2", "10/03/2024 500.00 NF: 77 2/2"}},
    {"fixo_dia_menor_avanca_o_mes", 4, 2024, 1, 15, 200.00, false, 0, 0,
     {"20/02/2024 100.00 NF: 77 1/2", "05/03/2024 100.00 NF: 77 2/2"}},
};
INSTANTIATE_TEST_SUITE_P(Prazos, ParcelasGeradas, testing::ValuesIn(kCasosGerar),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(CalculaValorParcela, UltimaAbsorveADiferenca)
{
    // 100 / 6 rounds to 16.67, and five of those make 83.35, so the last is 16.65. For 2.00 in
    // three whole parts the expected result is the unrounded 2/3 each time.
    const struct {
        double valor;
        int n;
        bool inteiro;
        std::vector<double> esperado;
    } kCasos[] = {{100.00, 6, false, {16.67, 16.67, 16.67, 16.67, 16.67, 16.65}},
                  {2.00, 3, true, {2.0 / 3, 2.0 / 3, 2.0 / 3}},
                  {0.05, 2, false, {0.03, 0.02}}};
    for (const auto &c : kCasos)
        for (int k = 1; k <= c.n; ++k)
            EXPECT_NEAR(TOtr_ContaParcelaGerar::CalculaValorParcela(k, c.n, c.valor, c.inteiro), c.esperado[k - 1], 1e-9)
                << c.valor << " " << k << "/" << c.n;
}

TEST(DataValida, DiaBaixaAteExistir)
{
    // A day past the end of the month falls back to its last day, so 31 April becomes the 30th;
    // day 0 is raised to 1.
    EXPECT_EQ(TOtr_ContaParcelaGerar::DataValida(2024, 4, 31), EncodeDate(2024, 4, 30));
    EXPECT_EQ(TOtr_ContaParcelaGerar::DataValida(2023, 2, 30), EncodeDate(2023, 2, 28));
    EXPECT_EQ(TOtr_ContaParcelaGerar::DataValida(2024, 5, 0), EncodeDate(2024, 5, 1));
}

class GerarRecusa : public BaseFinanceiro {};

TEST_F(GerarRecusa, SemContaCorrentePrazoOuDocumento)
{
    NovaConta(1, EncodeDate(2024, 1, 31), 100);
    TOtr_ContaParcelaGerar g;
    g.SetMov_ContaParcela(FParcelas);
    // Returns the refusal's message, or an empty string when the call goes through, so an
    // unexpected success fails the comparison.
    const auto lErro = [&](const std::function<void()> &f) {
        try {
            f();
        } catch (const TExceptionValidacao &e) {
            return e.Message();
        }
        return QString();
    };
    EXPECT_EQ(lErro([&] { g.GeraParcelas(); }), S("Preencha a Conta Corrente !"));
    g.SetContaCorrente(1);
    // A document of blanks counts as missing.
    EXPECT_EQ(lErro([&] { g.GeraParcelas(S(" "), 100, 0, 0); }), S("Não foi informado o Documento"));
    // 0.004 is above zero but amounts to 0.00 in cents, and is refused as no value.
    EXPECT_EQ(lErro([&] { g.GeraParcelas(S("X"), 0.004, 0, 0); }), S("Não foi informado o Valor"));
    FConta->Campo(S("FK_FATURA_PRAZO"))->Clear();
    EXPECT_EQ(lErro([&] { g.GeraParcelas(); }), S("Preencha o prazo de pagamento !"));
    // None of the four refused calls may leave an instalment behind.
    EXPECT_TRUE(FParcelas->DtSet()->IsEmpty());
}

TEST_F(GerarRecusa, CartaoLevaATaxaEPrazoSemDiasNaoGera)
{
    NovaConta(1, EncodeDate(2024, 1, 31), 600);
    TOtr_ContaParcelaGerar g;
    g.SetMov_ContaParcela(FParcelas);
    g.SetContaCorrente(1);
    g.SetTipoCobranca(CobTp_Cartao);
    g.SetTaxaCartao(2.5);
    g.GeraParcelas();
    FParcelas->DtSet()->First();
    // 600 in three instalments is 200 each, and 2.5 % of 200 is 5.00.
    EXPECT_DOUBLE_EQ(FParcelas->Campo(S("TAXA_FINANCEIRA"))->AsFloat(), 5.00);
    EXPECT_EQ(FParcelas->Campo(S("COBRANCA_TIPO"))->AsInteger(), int(CobTp_Cartao));
    // The fee of every instalment reached the account's total.
    EXPECT_DOUBLE_EQ(FConta->Campo(S("TOTAL_TAXA_FINANCEIRA"))->AsFloat(), 15.00);

    // A term without days yields no ordinary instalment. The ST of 10 asks for a separate one, but
    // that does not save the run: it is refused.
    Prazo(9, "SEM DIAS", 0, {});
    FConta->Campo(S("FK_FATURA_PRAZO"))->SetAsInteger(9);
    g.SetValorST(10);
    g.FSubstituicaoTributaria = CtaRecST_GerarInclusoNaContaMasParcelaSeparada;
    try {
        g.GeraParcelas();
        FAIL() << "sem parcela";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message(), S("Não existe parcela!"));
    }
}

}  // namespace
