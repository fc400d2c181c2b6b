/*
 * Checks the working-day arithmetic and the protest and negativação dates of a title that depend
 * on it. The two date functions are compared with a slow day-by-day model. A table then sets days
 * or a date on a title and reads both back, and a last test chains writes on one title, where each
 * expected value depends on the writes before it.
 */
#include <gtest/gtest.h>

#include "boleto/TDOZuBoleto.h"

namespace {

// 7 March 2025 is a Friday.
const TDateTime kSexta = EncodeDate(2025, 3, 7);

// DayOfWeek counts from Sunday as 1, so 7 is Saturday. Holidays play no part.
bool FimDeSemana(TDateTime AData) { return DayOfWeek(AData) == 1 || DayOfWeek(AData) == 7; }

TEST(DiasUteis, SomaEContagemConferemComUmPassoPorDia)
{
    // Day by day, as the rule is worded, against the week arithmetic of the model.
    for (int lInicio = 0; lInicio < 14; ++lInicio) {
        // Fourteen consecutive starts put each weekday, weekend included, in first place twice.
        const TDateTime lData = kSexta + lInicio;
        for (int n = 0; n < 40; ++n) {
            TDateTime lEsperado = lData;
            for (int i = 0; i < n; ++i) {
                lEsperado += 1;
                while (FimDeSemana(lEsperado))
                    lEsperado += 1;
            }
            // With a count of zero the loop above never runs, so a weekend start must still roll
            // on: Saturday plus 0 is Monday.
            while (n == 0 && FimDeSemana(lEsperado))
                lEsperado += 1;
            EXPECT_EQ(DOZuIncDiasUteis(lData, n), lEsperado) << lInicio << " + " << n;

            const TDateTime lFim = lData + n;
            int lUteis = 0;
            // The start day is left out and the end day counted: Friday to the next Monday is 1.
            for (TDateTime d = lData + 1; d <= lFim; d += 1)
                lUteis += FimDeSemana(d) ? 0 : 1;
            EXPECT_EQ(DOZuDiasUteisEntre(lData, lFim), lUteis) << lInicio << " .. " << n;
        }
    }
    EXPECT_EQ(DOZuDiasUteisEntre(0, kSexta), 0);
    // An end before the start counts as 0, not as a negative number.
    EXPECT_EQ(DOZuDiasUteisEntre(kSexta, kSexta - 3), 0);
    EXPECT_EQ(DOZuIncDiasUteis(kSexta + 0.5, 1), kSexta + 3.5) << "the time of day is kept";
    // A huge count is arithmetic, not a loop over the days.
    EXPECT_EQ(DOZuIncDiasUteis(kSexta, 2000000000), kSexta + 2800000000.0) << "five working days are a week";
}

struct CasoProtesto {
    const char *nome;
    TDOZuTipoDiasIntrucao tipo;
    int dias;              // written after the due date, when > 0
    TDateTime data;        // written after the due date, when not 0
    TDateTime dataEsperada;
    int diasEsperados;
};

// From a Friday, three working days are Monday, Tuesday and Wednesday, hence +5. The Sunday at +9
// rolls to Monday +10 in working days, which is the 6th one. A date two days before the due date
// gives 2, without a sign.
const CasoProtesto kProtestos[] = {
    {"tres_uteis_quarta", diUteis, 3, 0, kSexta + 5, 3},
    {"tres_corridos_segunda", diCorridos, 3, 0, kSexta + 3, 3},
    {"data_domingo_uteis_segunda", diUteis, 0, kSexta + 9, kSexta + 10, 6},
    {"data_domingo_corridos", diCorridos, 0, kSexta + 9, kSexta + 9, 9},
    {"data_antes_do_vencimento", diCorridos, 0, kSexta - 2, kSexta - 2, 2},
};

class DatasDeProtesto : public testing::TestWithParam<CasoProtesto> {};

TEST_P(DatasDeProtesto, DataEDiasSeguemUmAoOutro)
{
    const CasoProtesto &c = GetParam();
    TDOZuBoleto lBoleto;
    for (const bool lNegativacao : {false, true}) {
        TDOZuTitulo *t = lBoleto.CriarTituloNaLista();
        t->SetVencimento(kSexta);
        if (lNegativacao) {
            // The kind goes first because it decides whether a weekend date rolls; changing it
            // afterwards would recompute the date from the days.
            t->SetTipoDiasNegativacao(c.tipo);
            if (c.dias)
                t->SetDiasDeNegativacao(c.dias);
            if (c.data)
                t->SetDataNegativacao(c.data);
            EXPECT_EQ(t->DataNegativacao(), c.dataEsperada);
            EXPECT_EQ(t->DiasDeNegativacao(), c.diasEsperados);
            EXPECT_EQ(t->DataProtesto(), 0) << "the other instruction is untouched";
        } else {
            t->SetTipoDiasProtesto(c.tipo);
            if (c.dias)
                t->SetDiasDeProtesto(c.dias);
            if (c.data)
                t->SetDataProtesto(c.data);
            EXPECT_EQ(t->DataProtesto(), c.dataEsperada);
            EXPECT_EQ(t->DiasDeProtesto(), c.diasEsperados);
            EXPECT_EQ(t->DataNegativacao(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sexta, DatasDeProtesto, testing::ValuesIn(kProtestos),
                         [](const auto &AInfo) { return std::string(AInfo.param.nome); });

TEST(DatasDeProtesto, CadaEscritaRefazAOutraParte)
{
    TDOZuBoleto lBoleto;
    TDOZuTitulo *t = lBoleto.CriarTituloNaLista();
    t->SetDiasDeProtesto(5);
    EXPECT_EQ(t->DataProtesto(), 0) << "no due date: nothing to count from";
    t->SetVencimento(kSexta);
    EXPECT_EQ(t->DataProtesto(), kSexta + 5);

    // A new due date keeps the date and counts again.
    t->SetVencimento(kSexta + 3);
    EXPECT_EQ(t->DataProtesto(), kSexta + 5);
    EXPECT_EQ(t->DiasDeProtesto(), 2);

    // Changing the kind with days set recomputes the date from the days.
    t->SetTipoDiasProtesto(diUteis);
    // The 2 days left now count as working days from Monday +3, which is again Wednesday +5.
    EXPECT_EQ(t->DataProtesto(), kSexta + 5);
    t->SetDiasDeProtesto(5);
    EXPECT_EQ(t->DataProtesto(), kSexta + 10);
    t->SetTipoDiasProtesto(diCorridos);
    // The 5 days are kept and counted as calendar days: 3 + 5 = 8.
    EXPECT_EQ(t->DataProtesto(), kSexta + 8);

    // Clearing the date in working days leaves no date at all.
    t->SetTipoDiasProtesto(diUteis);
    // Date 0 is itself a Saturday (30 December 1899), so rolling it to a working day would turn
    // "no date" into a real one.
    t->SetDataProtesto(0);
    EXPECT_EQ(t->DataProtesto(), 0);
    EXPECT_EQ(t->DiasDeProtesto(), 0);
}

}  // namespace
