/*
 * Checks Delphi-style string routines on QString, along with file name splitting and a byte search
 * that ignores ASCII case. Positions in the Delphi-style routines start at 1 and 0 means not
 * found, whereas list indexes and the byte search start at 0 and use -1. Routines with Ansi in
 * their name, and the Text searches, also match accented letters across case; plain UpperCase,
 * LowerCase, SameText and CompareText fold A to Z alone. Most tables feed a parameterised test,
 * and the last search is also compared with a simpler method on random data.
 */
#include <gtest/gtest.h>

#include "StrUtils.h"

#include <QRandomGenerator>

namespace {

struct CasoCopy {
    const char *nome;
    const char *s;
    // The index starts at 1; the count may run past the end.
    int index, count;
    const char *esperado;
};

// An index below 1 is raised to 1 without shortening the count, so -5 with 3 gives "abc", not an
// empty text. The last row would overflow an int if the end were computed as 3 + 2147483647.
const CasoCopy kCopy[] = {
    {"meio", "abcdef", 2, 3, "bcd"},
    {"primeiro", "abcdef", 1, 1, "a"},
    {"indice_zero_conta_como_um", "abcdef", 0, 2, "ab"},
    {"indice_negativo_conta_como_um", "abcdef", -5, 3, "abc"},
    {"conta_alem_do_fim_corta", "abcdef", 5, 100, "ef"},
    {"indice_no_ultimo", "abcdef", 6, 1, "f"},
    {"indice_apos_o_fim", "abcdef", 7, 1, ""},
    {"conta_zero", "abcdef", 2, 0, ""},
    {"conta_negativa", "abcdef", 2, -1, ""},
    {"texto_vazio", "", 1, 5, ""},
    {"conta_maxima_nao_estoura", "abcdef", 3, 2147483647, "cdef"},
};

class CopyDelphi : public testing::TestWithParam<CasoCopy> {};

TEST_P(CopyDelphi, RecortaSemLancar)
{
    const auto &C = GetParam();
    const QString S = QString::fromUtf8(C.s);
    EXPECT_EQ(Copy(S, C.index, C.count), QString::fromUtf8(C.esperado));
    // MidStr has to agree with Copy on each row, edge cases included.
    EXPECT_EQ(MidStr(S, C.index, C.count), QString::fromUtf8(C.esperado));
}

INSTANTIATE_TEST_SUITE_P(StrUtils, CopyDelphi, testing::ValuesIn(kCopy),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoPos {
    const char *nome;
    const char *sub, *s;
    // Both start at 1, and an expected 0 means not found.
    int offset, esperado;
};

// The result is counted from the start of the text, not from the offset: searching "abcab" for
// "ab" from 2 gives 4. An empty pattern, or an offset outside the text, finds nothing and does not
// raise.
const CasoPos kPos[] = {
    {"achado_no_inicio", "ab", "abcab", 1, 1},
    {"achado_no_meio", "ca", "abcab", 1, 3},
    {"offset_pula_o_primeiro", "ab", "abcab", 2, 4},
    {"ausente", "x", "abc", 1, 0},
    {"sub_vazio", "", "abc", 1, 0},
    {"offset_zero", "a", "abc", 0, 0},
    {"offset_apos_o_fim", "a", "abc", 4, 0},
    {"maiusculas_importam", "A", "abc", 1, 0},
    {"acentos", "ção", "ação", 1, 2},
};

class PosDelphi : public testing::TestWithParam<CasoPos> {};

TEST_P(PosDelphi, DevolvePosicaoBaseUm)
{
    const auto &C = GetParam();
    EXPECT_EQ(Pos(QString::fromUtf8(C.sub), QString::fromUtf8(C.s), C.offset), C.esperado);
    EXPECT_EQ(PosEx(QString::fromUtf8(C.sub), QString::fromUtf8(C.s), C.offset), C.esperado);
}

INSTANTIATE_TEST_SUITE_P(StrUtils, PosDelphi, testing::ValuesIn(kPos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(StrUtils, DeleteEInsertAceitamIndicesForaDoTexto)
{
    QString S = QStringLiteral("abcdef");
    Delete(S, 2, 2);
    EXPECT_EQ(S, "adef");
    // The count is cut at the end of the text, so "adef" loses its last two characters.
    Delete(S, 3, 100);
    EXPECT_EQ(S, "ad");
    Delete(S, 0, 1);  // index 0 is outside the string in Delphi: nothing happens
    Delete(S, 3, 1);
    Delete(S, 1, -1);
    EXPECT_EQ(S, "ad");

    Insert(QStringLiteral("X"), S, 2);
    EXPECT_EQ(S, "aXd");
    // Insert moves an outside index to the nearest end, unlike Delete, which does nothing for one.
    Insert(QStringLiteral("<"), S, -3);
    Insert(QStringLiteral(">"), S, 99);
    EXPECT_EQ(S, "<aXd>");
}

TEST(StrUtils, TrimTiraControlesMasNaoEspacoDuro)
{
    // The length is given because the text ends in a NUL, which would otherwise end the literal
    // early. All characters up to #32 are trimmed, not just blanks.
    const QString S = QString::fromLatin1("\t\r\n \x01 abc \x1F\x00", 12);
    EXPECT_EQ(Trim(S), "abc");
    EXPECT_EQ(TrimLeft(S), QString::fromLatin1("abc \x1F\x00", 6));
    EXPECT_EQ(TrimRight(S), QStringLiteral("\t\r\n \x01 abc"));
    // U+00A0 is above #32, so Delphi keeps it.
    EXPECT_EQ(Trim(QStringLiteral("\u00A0x\u00A0")), QStringLiteral("\u00A0x\u00A0"));
    EXPECT_EQ(Trim(QStringLiteral("   ")), QString());
}

TEST(StrUtils, CaixaAsciiSoMexeEmAZ)
{
    // Accented letters keep their case in the plain forms and change in the Ansi ones.
    EXPECT_EQ(UpperCase(QStringLiteral("ação çé az")), QStringLiteral("AçãO çé AZ"));
    EXPECT_EQ(LowerCase(QStringLiteral("AÇÃO AZ")), QStringLiteral("aÇÃo az"));
    EXPECT_EQ(AnsiUpperCase(QStringLiteral("ação é")), QStringLiteral("AÇÃO É"));
    EXPECT_EQ(AnsiLowerCase(QStringLiteral("AÇÃO É")), QStringLiteral("ação é"));
}

struct CasoComparacao {
    const char *nome;
    const char *a, *b;
    bool sameText, ansiSameText;
    // Signs only, since the size of a comparison result is not part of the contract.
    int sinalCompareText, sinalCompareStr;
};

// In the accented row CompareText folds A and O but leaves Ç (U+00C7) below ç (U+00E7), hence -1,
// while the Ansi comparison calls the texts equal. CompareStr puts "ABC" first because A is 65 and
// a is 97.
const CasoComparacao kComparacoes[] = {
    {"iguais", "abc", "abc", true, true, 0, 0},
    {"so_caixa_ascii", "ABC", "abc", true, true, 0, -1},
    {"caixa_acentuada", "AÇÃO", "ação", false, true, -1, -1},
    {"prefixo_menor", "ab", "abc", false, false, -1, -1},
    {"diferentes", "b", "A", false, false, 1, 1},
    {"vazios", "", "", true, true, 0, 0},
};

// Reduces a result to -1, 0 or 1: for 7 it is 1 - 0, for -3 it is 0 - 1.
int Sinal(int V) { return (V > 0) - (V < 0); }

class ComparacaoTexto : public testing::TestWithParam<CasoComparacao> {};

TEST_P(ComparacaoTexto, SegueAsRegrasDeCaixa)
{
    const auto &C = GetParam();
    const QString A = QString::fromUtf8(C.a), B = QString::fromUtf8(C.b);
    EXPECT_EQ(SameText(A, B), C.sameText);
    EXPECT_EQ(AnsiSameText(A, B), C.ansiSameText);
    EXPECT_EQ(Sinal(CompareText(A, B)), C.sinalCompareText);
    // Swapping the arguments must flip the sign, as sorting needs a consistent order.
    EXPECT_EQ(Sinal(CompareText(B, A)), -C.sinalCompareText);
    EXPECT_EQ(Sinal(CompareStr(A, B)), C.sinalCompareStr);
    // Only equality is checked, because this order follows language rules and not the code points
    // behind the table's signs.
    EXPECT_EQ(AnsiCompareText(A, B) == 0, C.ansiSameText);
}

INSTANTIATE_TEST_SUITE_P(StrUtils, ComparacaoTexto, testing::ValuesIn(kComparacoes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(StrUtils, AnsiCompareTextOrdenaAcentosJuntoDaLetra)
{
    // Ordinal order would put "água" after "zebra"; operators expect it with the a's.
    EXPECT_LT(AnsiCompareText(QStringLiteral("água"), QStringLiteral("banana")), 0);
    EXPECT_LT(AnsiCompareText(QStringLiteral("Abacaxi"), QStringLiteral("banana")), 0);
    // The accent affects the order but does not vanish: the two words are still different.
    EXPECT_NE(AnsiCompareText(QStringLiteral("agua"), QStringLiteral("água")), 0);
}

struct CasoReplace {
    const char *nome;
    const char *s, *de, *para;
    // Without rfReplaceAll only the first match is replaced; rfIgnoreCase also covers accented
    // letters.
    TReplaceFlags flags;
    const char *esperado;
};

// Matches are taken left to right without overlap, so "aaa" with "aa" to "b" gives "ba". Replaced
// text is not searched again; otherwise "a" to "aa" would not end.
const CasoReplace kReplace[] = {
    {"so_o_primeiro", "a-b-c", "-", "+", {}, "a+b-c"},
    {"todos", "a-b-c", "-", "+", rfReplaceAll, "a+b+c"},
    {"caixa_importa", "aXbxc", "x", "_", rfReplaceAll, "aXb_c"},
    {"ignorando_caixa", "aXbxc", "x", "_", rfReplaceAll | rfIgnoreCase, "a_b_c"},
    {"ignorando_caixa_acentos", "AÇÃO ação", "ação", "x", {rfReplaceAll, rfIgnoreCase}, "x x"},
    {"substituto_nao_e_revarrido", "aa", "a", "aa", rfReplaceAll, "aaaa"},
    {"padrao_vazio_nada_muda", "abc", "", "x", rfReplaceAll, "abc"},
    {"remover", "1.234.567", ".", "", rfReplaceAll, "1234567"},
    {"sobreposto", "aaa", "aa", "b", rfReplaceAll, "ba"},
};

class StringReplaceDelphi : public testing::TestWithParam<CasoReplace> {};

TEST_P(StringReplaceDelphi, Substitui)
{
    const auto &C = GetParam();
    EXPECT_EQ(StringReplace(QString::fromUtf8(C.s), QString::fromUtf8(C.de), QString::fromUtf8(C.para), C.flags),
              QString::fromUtf8(C.esperado));
}

INSTANTIATE_TEST_SUITE_P(StrUtils, StringReplaceDelphi, testing::ValuesIn(kReplace),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoAspas {
    const char *nome;
    const char *texto, *citado;
};

// Inner quotes are doubled and a pair is put around them: two quotes become four, plus two
// outside, six in all.
const CasoAspas kAspas[] = {
    {"simples", "abc", "'abc'"},
    {"vazio", "", "''"},
    {"aspas_dobradas", "d'Ávila", "'d''Ávila'"},
    {"so_aspas", "''", "''''''"},
};

class AspasSimples : public testing::TestWithParam<CasoAspas> {};

TEST_P(AspasSimples, IdaEVolta)
{
    const auto &C = GetParam();
    const QString T = QString::fromUtf8(C.texto);
    EXPECT_EQ(QuotedStr(T), QString::fromUtf8(C.citado));
    EXPECT_EQ(AnsiQuotedStr(T, u'\''), QString::fromUtf8(C.citado));
    EXPECT_EQ(AnsiDequotedStr(QuotedStr(T), u'\''), T);
}

INSTANTIATE_TEST_SUITE_P(StrUtils, AspasSimples, testing::ValuesIn(kAspas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(StrUtils, AnsiDequotedStrDeixaTextoNaoCitado)
{
    EXPECT_EQ(AnsiDequotedStr(QStringLiteral("abc"), u'"'), "abc");
    // Without a closing quote the text comes back whole, opening quote included.
    EXPECT_EQ(AnsiDequotedStr(QStringLiteral("\"abc"), u'"'), "\"abc");  // unclosed
    EXPECT_EQ(AnsiDequotedStr(QStringLiteral("\""), u'"'), "\"");
    // Reading stops at the closing quote and drops what follows, but a doubled quote stands for
    // one and does not close.
    EXPECT_EQ(AnsiDequotedStr(QStringLiteral("\"ab\"cd"), u'"'), "ab");
    EXPECT_EQ(AnsiDequotedStr(QStringLiteral("\"a\"\"b\""), u'"'), "a\"b");
    EXPECT_EQ(AnsiDequotedStr(QString(), u'"'), QString());
}

TEST(StrUtils, RepeticaoEPontas)
{
    EXPECT_EQ(StringOfChar(u'0', 3), "000");
    // Negative counts give an empty text here and in LeftStr and RightStr; counts past the end
    // give the whole text.
    EXPECT_EQ(StringOfChar(u'0', -1), "");
    EXPECT_EQ(DupeString(QStringLiteral("ab"), 3), "ababab");
    EXPECT_EQ(DupeString(QStringLiteral("ab"), 0), "");
    EXPECT_EQ(LeftStr(QStringLiteral("abc"), 2), "ab");
    EXPECT_EQ(LeftStr(QStringLiteral("abc"), 9), "abc");
    EXPECT_EQ(LeftStr(QStringLiteral("abc"), -1), "");
    EXPECT_EQ(RightStr(QStringLiteral("abc"), 2), "bc");
    EXPECT_EQ(RightStr(QStringLiteral("abc"), 9), "abc");
    EXPECT_EQ(RightStr(QStringLiteral("abc"), -1), "");
    EXPECT_EQ(ReverseString(QStringLiteral("ação")), QStringLiteral("oãça"));
}

TEST(StrUtils, ContemComecaTermina)
{
    EXPECT_TRUE(ContainsText(QStringLiteral("Nota FISCAL"), QStringLiteral("fiscal")));
    EXPECT_FALSE(ContainsStr(QStringLiteral("Nota FISCAL"), QStringLiteral("fiscal")));
    // The argument order changes: StartsText and EndsText take the fragment first, while
    // ContainsText takes the text first. Swapped arguments still compile.
    EXPECT_TRUE(StartsText(QStringLiteral("NOTA"), QStringLiteral("nota fiscal")));
    EXPECT_FALSE(StartsStr(QStringLiteral("NOTA"), QStringLiteral("nota fiscal")));
    EXPECT_TRUE(EndsText(QStringLiteral(".XML"), QStringLiteral("nfe.xml")));
    EXPECT_FALSE(EndsStr(QStringLiteral(".XML"), QStringLiteral("nfe.xml")));
    EXPECT_TRUE(EndsText(QStringLiteral("ÇÃO"), QStringLiteral("emissão de ação")));
}

TEST(StrUtils, Delimitadores)
{
    // The position starts at 1, so 2 is the semicolon; 0 and 4 lie outside the text and give
    // false.
    EXPECT_TRUE(IsDelimiter(QStringLiteral(",;"), QStringLiteral("a;b"), 2));
    EXPECT_FALSE(IsDelimiter(QStringLiteral(",;"), QStringLiteral("a;b"), 1));
    EXPECT_FALSE(IsDelimiter(QStringLiteral(",;"), QStringLiteral("a;b"), 0));
    EXPECT_FALSE(IsDelimiter(QStringLiteral(",;"), QStringLiteral("a;b"), 4));
    // Any character of the first argument counts as a delimiter. The last one in the path is the
    // dot before txt, at position 9.
    EXPECT_EQ(LastDelimiter(QStringLiteral(".\\"), QStringLiteral("c:\\a.b\\c.txt")), 9);
    EXPECT_EQ(LastDelimiter(QStringLiteral("."), QStringLiteral("abc")), 0);
}

TEST(StrUtils, IndicesEmListas)
{
    const QStringList Valores{QStringLiteral("NFe"), QStringLiteral("NFCe"), QStringLiteral("Ação")};
    // These indexes start at 0 and give -1 when absent, so a result must not be tested like that
    // of Pos.
    EXPECT_EQ(IndexText(QStringLiteral("nfce"), Valores), 1);
    EXPECT_EQ(AnsiIndexText(QStringLiteral("AÇÃO"), Valores), 2);
    EXPECT_EQ(IndexText(QStringLiteral("sat"), Valores), -1);
    EXPECT_EQ(IndexStr(QStringLiteral("nfce"), Valores), -1);
    EXPECT_EQ(IndexStr(QStringLiteral("NFCe"), Valores), 1);
    EXPECT_TRUE(MatchText(QStringLiteral("nfe"), Valores));
    EXPECT_FALSE(MatchStr(QStringLiteral("nfe"), Valores));
    EXPECT_TRUE(MatchStr(QStringLiteral("NFe"), {QStringLiteral("x"), QStringLiteral("NFe")}));
}

TEST(StrUtils, SplitStringGuardaPedacosVazios)
{
    // Each character of the second argument separates on its own. Two in a row, or one at the end,
    // leave an empty piece, yet an empty text gives no pieces at all.
    EXPECT_EQ(SplitString(QStringLiteral("a,,b;c"), QStringLiteral(",;")),
              (QStringList{"a", "", "b", "c"}));
    EXPECT_EQ(SplitString(QStringLiteral("a,"), QStringLiteral(",")), (QStringList{"a", ""}));
    EXPECT_EQ(SplitString(QStringLiteral("abc"), QStringLiteral(",")), (QStringList{"abc"}));
    EXPECT_TRUE(SplitString(QString(), QStringLiteral(",")).isEmpty());
}

struct CasoArquivo {
    const char *nome;
    const char *caminho, *nomeArquivo, *pasta, *extensao, *trocaExtensao;
};

const CasoArquivo kArquivos[] = {
    {"unix", "/var/xml/nfe.xml", "nfe.xml", "/var/xml/", ".xml", "/var/xml/nfe.pdf"},
    {"windows", "C:\\Zelnar\\Zelnar.ini", "Zelnar.ini", "C:\\Zelnar\\", ".ini", "C:\\Zelnar\\Zelnar.pdf"},
    {"dois_pontos", "a/b.tar.gz", "b.tar.gz", "a/", ".gz", "a/b.tar.pdf"},
    {"sem_extensao", "a.d/arquivo", "arquivo", "a.d/", "", "a.d/arquivo.pdf"},
    {"so_nome", "nota", "nota", "", "", "nota.pdf"},
    {"pasta", "/tmp/", "", "/tmp/", "", "/tmp/.pdf"},
};

class NomesDeArquivo : public testing::TestWithParam<CasoArquivo> {};

TEST_P(NomesDeArquivo, SeparaAsPartes)
{
    const auto &C = GetParam();
    const QString Caminho = QString::fromUtf8(C.caminho);
    EXPECT_EQ(ExtractFileName(Caminho), QString::fromUtf8(C.nomeArquivo));
    EXPECT_EQ(ExtractFilePath(Caminho), QString::fromUtf8(C.pasta));
    EXPECT_EQ(ExtractFileExt(Caminho), QString::fromUtf8(C.extensao));
    EXPECT_EQ(ChangeFileExt(Caminho, QStringLiteral(".pdf")), QString::fromUtf8(C.trocaExtensao));
}

INSTANTIATE_TEST_SUITE_P(StrUtils, NomesDeArquivo, testing::ValuesIn(kArquivos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(StrUtils, BarraFinalDePasta)
{
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/tmp")), "/tmp/");
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("/tmp/")), "/tmp/");
    // A backslash already at the end counts as the delimiter, so no slash is added after it.
    EXPECT_EQ(IncludeTrailingPathDelimiter(QStringLiteral("C:\\x\\")), "C:\\x\\");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("/tmp/")), "/tmp");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QStringLiteral("/tmp")), "/tmp");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(QString()), "");
}

// The byte search ignoring ASCII case finds what lower-casing both sides and searching finds.
struct CasoBuscaSemCaixa {
    const char *texto;
    const char *alvo;
    // Start position from 0; a negative one counts back from the end, so -1 in "abc" starts at the
    // "c".
    qsizetype de;
    qsizetype esperado;
};
// An empty target is found at the start position itself while that is within the text, and gives
// -1 beyond it.
const CasoBuscaSemCaixa kBuscasSemCaixa[] = {
    {"<NFe><Signature xmlns", "<signature", 0, 5},
    {"<nfe><SIGNATURE>", "<SignaturE", 0, 5},
    {"<signatur", "<signature", 0, -1},          // the text ends inside the match
    {"<sig<sig<signature>", "<signature", 0, 8},  // false starts before the real one
    {"aAaAab", "AAB", 0, 3},                      // both cases of the first letter interleaved
    {"xxAB", "ab", 0, 2},
    {"abAB", "ab", 1, 2},
    {"abc", "", 1, 1},
    {"abc", "", 4, -1},
    {"abc", "c", -1, 2},
    {"caf\xC3\x89", "\xC3\xA9", 0, -1},           // non-ASCII bytes are compared as they are
    {"", "a", 0, -1},
    {"a", "a", 0, 0},
};
TEST(StrUtils, BuscaSemCaixaAscii)
{
    for (const auto &c : kBuscasSemCaixa)
        EXPECT_EQ(IndexOfAsciiText(c.texto, c.alvo, c.de), c.esperado) << c.texto << " / " << c.alvo << " / " << c.de;
}

TEST(StrUtils, BuscaSemCaixaAsciiConcordaComMinusculas)
{
    // The fixed seed repeats the same cases on each run, so a failure can be reproduced.
    QRandomGenerator gerador(20261218);
    // A small set of letters makes matches and near matches frequent. The two bytes of é are drawn
    // separately, so incomplete sequences occur too.
    const char kLetras[] = "aAbB<>/ \xC3\xA9";
    const auto sortear = [&](int ATamanho) {
        QByteArray r;
        // The size less one keeps the literal's terminating NUL out of the draw.
        for (int i = 0; i < ATamanho; ++i)
            r += kLetras[gerador.bounded(int(sizeof kLetras - 1))];
        return r;
    };
    for (int caso = 0; caso < 5000; ++caso) {
        const QByteArray texto = sortear(gerador.bounded(40));
        // Targets have 1 to 4 bytes, texts 0 to 39, and starts go from 0 to 41, so some searches
        // begin past the end.
        const QByteArray alvo = sortear(1 + gerador.bounded(4));
        const qsizetype de = gerador.bounded(42);
        EXPECT_EQ(IndexOfAsciiText(texto, alvo, de), texto.toLower().indexOf(alvo.toLower(), de))
            << texto.constData() << " / " << alvo.constData() << " / " << de;
    }
}

} // namespace
