/*
 * Pins the mapping from CT-e event codes to event types, both through the direct conversion and
 * through the lookup by document family. A table ties each code to its type and to the type's
 * stored number, and the remaining tests cover unknown codes and registration of the family.
 */
#include <gtest/gtest.h>

#include "DOZuConversaoCTe.h"
#include "dznConversao.h"

namespace {

struct CasoEventoCTe {
    const char *codigo;
    TDOZuTipoEvento tipo;
    int ordinal;  // stored data: the ordinal must not drift
};

// The code -99999 is a known entry that maps to teNaoMapeado with ok true, unlike an unknown code,
// which gives the same type with ok false.
const CasoEventoCTe kEventosCTe[] = {
    {"-99999", teNaoMapeado, 0}, {"110110", teCCe, 1}, {"110111", teCancelamento, 2},
    {"110113", teEPEC, 8}, {"110160", teMultiModal, 10}, {"110170", teGTV, 33},
    {"110180", teComprEntrega, 55}, {"110181", teCancComprEntrega, 56}, {"610110", tePrestDesacordo, 32},
    {"310610", teMDFeAutorizado2, 34}, {"310611", teMDFeCancelado2, 36}, {"610111", teCancPrestDesacordo, 71},
    {"110190", teInsucessoEntregaCTe, 72}, {"110191", teCancInsucessoEntregaCTe, 73},
    {"510630", teRegistroPassagemMDFe, 78}, {"110300", teVinculoPgto, 94}, {"110301", teCancVinculoPgto, 95},
};

class EventoCTe : public testing::TestWithParam<CasoEventoCTe> {};

TEST_P(EventoCTe, CodigoParaTipo)
{
    const CasoEventoCTe &c = GetParam();
    // Starts at the opposite of the expected result, so a conversion that never writes ok is
    // caught.
    bool ok = false;
    EXPECT_EQ(StrToTpEventoCTe(ok, QString::fromLatin1(c.codigo)), c.tipo);
    EXPECT_TRUE(ok);
    EXPECT_EQ(int(c.tipo), c.ordinal);
}

// Cases are named by position because a code such as -99999 contains a character that test names
// do not accept.
INSTANTIATE_TEST_SUITE_P(Tabela, EventoCTe, testing::ValuesIn(kEventosCTe),
                         [](const auto &i) { return "codigo_" + std::to_string(i.index); });

TEST(EventoCTe, CodigoForaDaTabelaNaoMapeado)
{
    bool ok = true;
    EXPECT_EQ(StrToTpEventoCTe(ok, QStringLiteral("999999")), teNaoMapeado);
    EXPECT_FALSE(ok);
    ok = true;
    EXPECT_EQ(StrToTpEventoCTe(ok, QString()), teNaoMapeado);
    EXPECT_FALSE(ok);
}

TEST(EventoCTe, RegistradoComoFamiliaCTe)
{
    // Registration comes before the lookup by family name, which is given here in two spellings of
    // upper and lower case.
    InicializarConversaoCTe();
    InicializarConversaoCTe();  // a second registration changes nothing
    bool ok = false;
    EXPECT_EQ(PcnTextoParaTipoEventoDFe(ok, QStringLiteral("110111"), QStringLiteral("cte")), teCancelamento);
    EXPECT_TRUE(ok);
    EXPECT_EQ(PcnTextoParaTipoEventoDFe(ok, QStringLiteral("999999"), QStringLiteral("CTe")), teNaoMapeado);
    EXPECT_FALSE(ok);
}

}  // namespace
