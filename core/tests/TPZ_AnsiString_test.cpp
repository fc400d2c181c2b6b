/*
 * Checks byte-string helpers that align, pad, join, search and clean text held as one byte per
 * character. Tables of named cases feed the parameterized tests for alignment, padding and
 * substring search, while the other helpers are checked by direct calls. Accented literals that
 * need the code page go through Ansi first, so the helpers see Windows-1252 bytes. The tests share
 * no mutable state and can run in any order. Much of what they pin is edge behaviour: empty input,
 * ranges out of bounds, blanks and empty items.
 */
#include "TPZ_AnsiString.h"

#include "Exception.h"
#include "TStringList.h"
#include "Windows1252.h"

#include <gtest/gtest.h>
#include "enums/TAlinhamento.h"

namespace {

using A = TPZ_AnsiString;

// Decodes the literal as UTF-8 and encodes it again as Windows-1252, so "ã" shrinks from two bytes
// to one. Without this a helper working byte by byte would see two unrelated characters.
QByteArray Ansi(const char *pUtf8)
{
    return ToWindows1252(QString::fromUtf8(pUtf8));
}

struct CasoAlinhar {
    // Becomes part of the gtest name, so it may hold only letters, digits and underscores and must
    // be unique within its table.
    const char *nome;
    int tam;
    const char *texto;
    TAlinhamento alinhamento;
    const char *esperado;
};

// Right and left alignment give exactly the asked width, cutting from the end when the text is too
// long. Centring only pads: "abcde" in 10 leaves 5 fill characters, 2 in front and 3 behind, and
// in 3 it comes back whole. A negative width gives empty text, not an error.
const CasoAlinhar kAlinhar[] = {
    {"direita_enche_na_frente", 6, "abcd", alnDireita, "**abcd"},
    {"esquerda_enche_atras", 6, "abcd", alnEsquerda, "abcd**"},
    {"direita_corta_do_fim", 3, "abcd", alnDireita, "abc"},
    {"esquerda_corta_do_fim", 3, "abcd", alnEsquerda, "abc"},
    {"centro_par", 10, "abcd", alnCentralizado, "***abcd***"},
    {"centro_impar_sobra_atras", 10, "abcde", alnCentralizado, "**abcde***"},
    {"centro_nunca_corta", 3, "abcde", alnCentralizado, "abcde"},
    {"mesma_largura_direita", 4, "abcd", alnDireita, "abcd"},
    {"mesma_largura_esquerda", 4, "abcd", alnEsquerda, "abcd"},
    {"mesma_largura_centro", 4, "abcd", alnCentralizado, "abcd"},
    {"largura_negativa", -2, "abcd", alnDireita, ""},
};

class Alinhar : public testing::TestWithParam<CasoAlinhar> {};

TEST_P(Alinhar, AlinhaNoCampo)
{
    const auto &c = GetParam();
    EXPECT_EQ(A::Alinhar(c.tam, '*', c.texto, c.alinhamento), QByteArray(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, Alinhar, testing::ValuesIn(kAlinhar),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoAddCharacter {
    const char *nome;
    const char *texto;
    int tamanho;
    TLeftRight posicao;
    const char *esperado;
};

// The position names the side that is filled, not the side the text sticks to: taLeftJustify turns
// "12" into "00012". It has no effect on cutting, which keeps the first characters either way.
const CasoAddCharacter kAddCharacter[] = {
    {"left_enche_na_frente", "12", 5, taLeftJustify, "00012"},
    {"right_enche_atras", "12", 5, taRightJustify, "12000"},
    {"mais_longo_corta_left", "123456", 4, taLeftJustify, "1234"},
    {"mais_longo_corta_right", "123456", 4, taRightJustify, "1234"},
    {"tamanho_zero", "12", 0, taLeftJustify, ""},
};

class AddCharacter : public testing::TestWithParam<CasoAddCharacter> {};

TEST_P(AddCharacter, CortaOuEnche)
{
    const auto &c = GetParam();
    EXPECT_EQ(A::AddCharacter('0', c.texto, c.tamanho, c.posicao), QByteArray(c.esperado));
}

INSTANTIATE_TEST_SUITE_P(Casos, AddCharacter, testing::ValuesIn(kAddCharacter),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(RetornaSeqNumero, ListasParaFiltroIn)
{
    EXPECT_EQ(A::RetornaSeqNumero(QList<int>{}), "");
    // The optional arguments are a zero-based start and a count: start 1 and count 2 pick 20 and
    // 30 out of four values. A count of zero gives empty text without parentheses, but a range
    // past the end (1 + 2 > 2) or a negative start raises ERangeError, even when the count is
    // zero.
    EXPECT_EQ(A::RetornaSeqNumero({1, 2, 3}), "(1,2,3)");
    EXPECT_EQ(A::RetornaSeqNumero({-7}), "(-7)");
    EXPECT_EQ(A::RetornaSeqNumero({10, 20, 30, 40}, 1, 2), "(20,30)");
    EXPECT_EQ(A::RetornaSeqNumero({10, 20}, 1, 0), "");
    EXPECT_THROW(A::RetornaSeqNumero({10, 20}, 1, 2), ERangeError);
    EXPECT_THROW(A::RetornaSeqNumero({10, 20}, -1, 0), ERangeError);

    TStringList lista;
    lista.Add("");
    lista.Add("5");
    lista.Add("");
    // The quotes belong to the item; the helper joins the lines as they are and adds none of its
    // own.
    lista.Add("'São'");
    // A leading empty line vanishes, a later one leaves two commas.
    EXPECT_EQ(A::RetornaSeqNumero(lista), Ansi("(5,,'São')"));
    EXPECT_EQ(A::RetornaSeqNumero(TStringList()), "");
}

TEST(ArrayOfStrToStr, VaziosNoInicioSomemOsDoMeioFicam)
{
    // A separator appears only once some text has been gathered. The two leading empties add
    // nothing, "a" starts the text, the next empty makes "a;" and "b" completes "a;;b". By the
    // same rule an empty last item leaves a trailing separator.
    EXPECT_EQ(A::ArrayOfStrToStr({"", "", "a", "", "b"}, ';'), "a;;b");
    EXPECT_EQ(A::ArrayOfStrToStr({}, ';'), "");
    EXPECT_EQ(A::ArrayOfStrToStr({"a", "b", ""}, '\n'), "a\nb\n");
}

TEST(StrIn, AlgumOuTodos)
{
    EXPECT_TRUE(A::StrIn("b", {"a", "b"}));
    EXPECT_FALSE(A::StrIn("B", {"a", "b"}));
    EXPECT_FALSE(A::StrIn("a", {}));
    // In the mode that demands a match on all items an empty list still gives false, so callers
    // must not count on the usual "true for nothing".
    EXPECT_FALSE(A::StrIn("a", {}, true));
    EXPECT_TRUE(A::StrIn("a", {"a", "a"}, true));
    EXPECT_FALSE(A::StrIn("a", {"a", "b"}, true));
    // The result is the zero-based index of the first match, and -1 when there is none.
    EXPECT_EQ(A::StrLin("b", {"a", "b", "b"}), 1);
    EXPECT_EQ(A::StrLin("c", {"a", "b"}), -1);
    EXPECT_EQ(A::StrLin("c", {}), -1);
}

struct CasoStrInStr {
    const char *nome;
    const char *procurado;
    const char *texto;
    bool esperado;
};

// A search text that is empty or made only of blanks is never found, even where the same blanks
// stand in the text. Blanks do count once the search text has another character, so "c " is found
// in "abc  ".
const CasoStrInStr kStrInStr[] = {
    {"no_meio", "cd", "abcdef", true},
    {"no_inicio", "ab", "abcdef", true},
    {"no_fim", "ef", "abcdef", true},
    {"ausente", "xy", "abcdef", false},
    {"procurado_em_branco", "  ", "a  b", false},
    {"procurado_vazio", "", "abc", false},
    {"texto_vazio", "a", "", false},
    {"texto_so_brancos", " ", "   ", false},
    {"procurado_com_branco_no_fim", "c ", "abc  ", true},
    {"procurado_so_brancos_nos_brancos_finais", "  ", "abc  ", false},
    {"maior_que_o_texto", "abcdefg", "abc", false},
};

class StrInStr : public testing::TestWithParam<CasoStrInStr> {};

TEST_P(StrInStr, Procura)
{
    const auto &c = GetParam();
    EXPECT_EQ(A::StrInStr(c.procurado, c.texto), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Casos, StrInStr, testing::ValuesIn(kStrInStr),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(SemAcento, TrocaAsLetrasDaTabelaEmWindows1252)
{
    // Only letters in the replacement table change; "ñ" and "ÿ" are outside it and must come
    // through untouched.
    EXPECT_EQ(A::SemAcento(Ansi("Ação Über Índio ç Ç ñ ÿ")), Ansi("Acao Uber Indio c C ñ ÿ"));
    EXPECT_EQ(A::SemAcento(Ansi("áàãâäÁÀÃÂÄéèêëÉÈÊËíìîïÍÌÎÏóòõôöÓÒÕÔÖúùûüÚÙÛÜçÇ")),
              "aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcC");
    EXPECT_EQ(A::SemAcento(""), "");
}

TEST(CaracteresAvulsos, DropChangeGetNumber)
{
    EXPECT_EQ(A::DropCharacter({'.', '-', '/'}, "12.345.678/0001-90"), "12345678000190");
    EXPECT_EQ(A::DropCharacter({}, "abc"), "abc");
    EXPECT_EQ(A::ChangeCharacter(',', ';', "a,b,,c"), "a;b;;c");
    // Only the digits survive, so the decimal comma is lost as well and 1.234,5 becomes 12345. The
    // "ª" is a byte above 127 and must not pass for a digit.
    EXPECT_EQ(A::GetNumber(Ansi("R$ 1.234,5ª")), "12345");
    EXPECT_EQ(A::GetNumber(""), "");
}

TEST(DecimalCharacterToDot, VirgulaViraPonto)
{
    // The text form swaps commas for dots and leaves existing dots alone, so a number with a
    // thousands separator ends up with two dots.
    EXPECT_EQ(A::DecimalCharacterToDot(QByteArray("1.234,56")), "1.234.56");
    // The process runs with a decimal comma whatever the machine says.
    EXPECT_EQ(A::DecimalCharacterToDot(1.5), "1.5");
    EXPECT_EQ(A::DecimalCharacterToDot(-0.25), "-0.25");
    EXPECT_EQ(A::DecimalCharacterToDot(3.0), "3");
}

TEST(PathComDelimitador, AparaEAcrescentaBarra)
{
    EXPECT_EQ(A::PathComDelimitador("  C:\\ZELNAR  "), "C:\\ZELNAR\\");
    EXPECT_EQ(A::PathComDelimitador("C:\\ZELNAR\\"), "C:\\ZELNAR\\");
    // Blank input stays empty; adding the bar there would turn "no path" into the root of the
    // current drive.
    EXPECT_EQ(A::PathComDelimitador("   "), "");
    EXPECT_EQ(A::PathComDelimitador(""), "");
}

} // namespace
