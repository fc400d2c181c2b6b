/*
 * Tests lookups over constant tables that tie text codes to enum members, with an optional
 * description per row. Searches run from code to member under two matching rules, from member back
 * to code or description, and over the whole table as a list of pairs. Two static_asserts check
 * member order while compiling.
 */
#include <gtest/gtest.h>

#include "DOZuCodigoLista.h"

namespace {

enum TForma { fDinheiro, fCheque, fPix, fOutros };

// A member with two codes ("99" and "OUT") and a code ("d") that differs from another only by case.
constexpr TCodigoTexto<TForma> kFormas[] = {
    {"01", fDinheiro, "Dinheiro"},
    {"D", fCheque, "Cheque"},
    {"d", fPix},
    {"99", fOutros, "Outros"},
    {"OUT", fOutros, "Outros (texto)"},
};
constexpr TCodigoEnum<TForma> kEmOrdem[] = {{"0", fDinheiro}, {"1", fCheque}, {"2", fPix}, {"3", fOutros}};
static_assert(TabelaEmOrdemDeMembro(kEmOrdem));
// The first four rows sit at the index of their member; the fifth repeats fOutros, value 3, at
// index 4 and breaks the order.
static_assert(!TabelaEmOrdemDeMembro(kFormas));

// For a miss, membro repeats the value the test starts with. Searching "D" without case matches
// both "D" and "d", and the later row wins, giving fPix.
struct CasoBusca {
    const char *nome;
    const char *codigo;
    TBuscaCodigo busca;
    bool achou;
    TForma membro;
};

const CasoBusca kCasosBusca[] = {
    {"exato", "D", TBuscaCodigo::PrimeiroExato, true, fCheque},
    {"exato_respeita_caixa", "d", TBuscaCodigo::PrimeiroExato, true, fPix},
    {"sem_caixa_fica_com_o_ultimo", "D", TBuscaCodigo::UltimoSemCaixa, true, fPix},
    {"sem_caixa_minusculas", "out", TBuscaCodigo::UltimoSemCaixa, true, fOutros},
    {"exato_nao_ignora_caixa", "out", TBuscaCodigo::PrimeiroExato, false, fCheque},
    {"codigo_vazio", "", TBuscaCodigo::UltimoSemCaixa, false, fCheque},
};

class CodigoLista : public testing::TestWithParam<CasoBusca> {};

} // namespace

TEST_P(CodigoLista, MembroDoCodigo)
{
    const CasoBusca &c = GetParam();
    TForma lMembro = fCheque;  // left untouched on a miss
    EXPECT_EQ(MembroDoCodigo(kFormas, QString::fromLatin1(c.codigo), c.busca, lMembro), c.achou);
    EXPECT_EQ(lMembro, c.membro);
}

INSTANTIATE_TEST_SUITE_P(Buscas, CodigoLista, testing::ValuesIn(kCasosBusca),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(CodigoListaTexto, CodigoTextoEItensParaUmaEscolha)
{
    EXPECT_EQ(CodigoDoMembro(kFormas, fOutros), QStringLiteral("OUT")) << "the last row of the member";
    EXPECT_EQ(CodigoDoMembro(kEmOrdem, fPix), QStringLiteral("2"));
    // The description comes from the first row of the member, unlike the code, which comes from
    // the last.
    EXPECT_EQ(TextoDoMembro(kFormas, fOutros), QStringLiteral("Outros"));
    EXPECT_EQ(TextoDoMembro(kFormas, fPix), QString()) << "a row without text";
    const auto lItens = ItensDaLista(kFormas);
    // Stops here on a wrong size, before the indexing below could run past the end.
    ASSERT_EQ(lItens.size(), 5);
    EXPECT_EQ(lItens[0], (QPair<QString, QString>{QStringLiteral("01"), QStringLiteral("Dinheiro")}));
    EXPECT_EQ(lItens[2], (QPair<QString, QString>{QStringLiteral("d"), QString()}));
}
