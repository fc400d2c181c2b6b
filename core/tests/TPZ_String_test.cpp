/*
 * Pins down the exact results of TPZ_String's text helpers: filtering, padding, searching,
 * splitting, joining and appending lines to files. Where one rule has many inputs, a table feeds a
 * parameterised test: GetParam() hands over a row, U() decodes its literals to QString, and the
 * result is compared with the expected column. Irregular cases are plain tests with the values
 * inline. The file tests share a fixture that gives each of them a temporary folder, and the HTML
 * test puts small in-memory fakes in the browser's place.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "Exception.h"
#include "TPZ_String.h"
#include "enums/TAlinhamento.h"

namespace {

// Decodes the literal as UTF-8, so an accented letter becomes one QChar instead of two. It stops
// at the first NUL, so text with an embedded NUL has to be built another way.
QString U(const char *pTexto)
{
    return QString::fromUtf8(pTexto);
}

// --- character filters -----------------------------------------------------

enum TFiltro { GetNumber, GetNumbersAndLetters, SemAcento, SemCaracteresEspeciais, Substitui };

// One table row. nome becomes the suffix of the gtest name, so within a table it must be unique
// and hold just ASCII letters, digits and underscores.
struct CasoFiltro {
    const char *nome;
    TFiltro filtro;
    const char *entrada;
    const char *esperado;
};

// The filters treat accents differently: GetNumbersAndLetters drops accented letters, SemAcento
// swaps those in its table and leaves others such as ñ, and Substitui puts the fill character in
// their place. SemCaracteresEspeciais unaccents first, then turns symbols into spaces, then trims:
// " Olá, mundo! " has á become a, the comma add a second space before "mundo", and the "!" end as
// a space that the trim removes. Replacement works per UTF-16 unit, which is why one emoji gives
// two spaces.
const CasoFiltro kFiltros[] = {
    {"numero_de_documento", GetNumber, "12.345-6/7", "1234567"},
    {"numero_vazio", GetNumber, "", ""},
    {"numero_sem_digitos_de_outras_escritas", GetNumber, "١٢٣4５", "4"},
    {"numero_sem_sinal_nem_virgula", GetNumber, "-1.234,50", "123450"},
    {"letras_acentuadas_caem", GetNumbersAndLetters, "Ação 1!", "Ao1"},
    {"letras_mantem_caixa", GetNumbersAndLetters, "aZ09_-ç", "aZ09"},
    {"acento_troca_so_os_da_tabela", SemAcento, "Ñandú Çãé", "Ñandu Cae"},
    {"acento_tabela_inteira", SemAcento,
     "áàãâäÁÀÃÂÄéèêëÉÈÊËíìîïÍÌÎÏóòõôöÓÒÕÔÖúùûüÚÙÛÜçÇ",
     "aaaaaAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcC"},
    {"acento_fora_da_tabela_fica", SemAcento, "ñýÿÅåÆ€", "ñýÿÅåÆ€"},
    {"especiais_viram_espaco_e_apara", SemCaracteresEspeciais, " Olá, mundo! ", "Ola  mundo"},
    {"especiais_hifen_vira_espaco", SemCaracteresEspeciais, "A-B", "A B"},
    {"especiais_backspace_fica_dentro", SemCaracteresEspeciais, "a\bb", "a\bb"},
    {"especiais_par_substituto_vira_dois_espacos", SemCaracteresEspeciais, "a😀b", "a  b"},
    {"especiais_so_simbolos", SemCaracteresEspeciais, "#$%&*", ""},
    {"substitui_acento_tambem", Substitui, "pé-de", "p__de"},
    {"substitui_apara_espacos", Substitui, "  ok  ", "ok"},
    // The fill character is not trimmed: only what is <= #32 is.
    {"substitui_nas_pontas_fica", Substitui, "-ok-", "_ok_"},
};

// Lets one table drive four different functions. A new TFiltro value needs a case here, or its
// rows would compare against an empty string.
QString AplicarFiltro(TFiltro pFiltro, const QString &pTexto)
{
    switch (pFiltro) {
    case GetNumber: return TPZ_String::GetNumber(pTexto);
    case GetNumbersAndLetters: return TPZ_String::GetNumbersAndLetters(pTexto);
    case SemAcento: return TPZ_String::SemAcento(pTexto);
    case SemCaracteresEspeciais: return TPZ_String::SemCaracteresEspeciais(pTexto);
    case Substitui: return TPZ_String::SubstituiCaracteresEspeciais(pTexto, u'_');
    }
    return {};
}

class TPZ_StringFiltros : public testing::TestWithParam<CasoFiltro> {};

TEST_P(TPZ_StringFiltros, MantemSoOConjuntoDaRegra)
{
    const auto &C = GetParam();
    EXPECT_EQ(AplicarFiltro(C.filtro, U(C.entrada)), U(C.esperado));
}

// The lambda names each generated test after its row, so a failure report shows the case and not
// just an index.
INSTANTIATE_TEST_SUITE_P(TPZ_String, TPZ_StringFiltros, testing::ValuesIn(kFiltros),
                         [](const auto &info) { return std::string(info.param.nome); });

// Checks properties that must hold for awkward input, instead of exact results, so each entry in
// the list goes through all the filters.
TEST(TPZ_String, FiltrosAguentamEntradaRuim)
{
    QString lGrande;
    for (int i = 0; i < 200000; ++i)
        lGrande += QStringLiteral("Ação-1/");
    // Covers null text, an embedded NUL, a broken surrogate pair, a right-to-left override, pure
    // whitespace and a very long string. The override literal is split in two because a hex escape
    // takes as many hex digits as follow it, and "abc" would be read as part of it.
    const QString lEntradas[] = {
        QString(), QString(QChar(0)), QString(1, QChar(0xD800)) + U("x"),  // lone surrogate
        U("\xE2\x80\xAE" "abc"), U("   \t\r\n"), lGrande};
    for (const QString &lEntrada : lEntradas) {
        for (const QChar c : TPZ_String::GetNumber(lEntrada))
            EXPECT_TRUE(c >= u'0' && c <= u'9');
        for (const QChar c : TPZ_String::GetNumbersAndLetters(lEntrada))
            EXPECT_TRUE(c.isDigit() || (c.unicode() < 128 && c.isLetter()));
        // Accents are replaced one for one, so the length must not change even for unpaired
        // surrogates or NUL.
        EXPECT_EQ(TPZ_String::SemAcento(lEntrada).size(), lEntrada.size());
        const QString lSem = TPZ_String::SemCaracteresEspeciais(lEntrada);
        // Backspace is in the accepted set because this filter keeps it, as the table row with
        // "a\bb" also shows.
        for (const QChar c : lSem)
            EXPECT_TRUE(c.unicode() < 128 && (c.isLetterOrNumber() || c == u' ' || c == u'\b'));
        // Trimming has to come after the replacement; otherwise a symbol at either end would leave
        // a space there.
        EXPECT_FALSE(lSem.startsWith(u' ') || lSem.endsWith(u' '));
        // The result is ignored on purpose: the call just has to return without throwing.
        TPZ_String::SubstituiCaracteresEspeciais(lEntrada, u'?');
    }
    // Each repeat of "Ação-1/" has 7 characters and one digit, so 1,400,000 characters give
    // 200,000 digits. In the next check one character is lost, because the last "/" becomes a
    // trailing space and is trimmed: 1,399,999 remain.
    EXPECT_EQ(TPZ_String::GetNumber(lGrande).size(), 200000);
    EXPECT_EQ(TPZ_String::SemCaracteresEspeciais(lGrande).size(), lGrande.size() - 1);
}

TEST(TPZ_String, TrocaERetiradaDeCaracteres)
{
    EXPECT_EQ(TPZ_String::DropCharacter({u'.', u'-', u'/'}, U("12.345-6/7")), U("1234567"));
    // Matching is by exact character, so the upper-case letters stay.
    EXPECT_EQ(TPZ_String::DropCharacter({u'a'}, U("aAaA")), U("AA"));
    EXPECT_EQ(TPZ_String::DropCharacter({}, U("abc")), U("abc"));
    EXPECT_EQ(TPZ_String::ChangeCharacter(u',', u'.', U("1,5,0")), U("1.5.0"));
    EXPECT_EQ(TPZ_String::ChangeCharacter(u'a', u'b', U("A")), U("A"));
    EXPECT_EQ(TPZ_String::ChangeCharStr(u'a', U("xy"), U("aaa")), U("xyxyxy"));
    // The inserted text is not searched again.
    EXPECT_EQ(TPZ_String::ChangeCharStr(u'a', U("aa"), U("aba")), U("aabaa"));
    EXPECT_EQ(TPZ_String::ChangeCharStr(u'\n', U(""), U("a\nb\n")), U("ab"));
}

TEST(TPZ_String, DecimalCharacterToDot)
{
    // The text overload changes the comma and leaves dots that are already there, so a grouping
    // dot survives beside the new decimal dot.
    EXPECT_EQ(TPZ_String::DecimalCharacterToDot(U("1.234,56")), U("1.234.56"));
    EXPECT_EQ(TPZ_String::DecimalCharacterToDot(0.5), U("0.5"));
    EXPECT_EQ(TPZ_String::DecimalCharacterToDot(1234.5), U("1234.5"));
    EXPECT_EQ(TPZ_String::DecimalCharacterToDot(-0.25), U("-0.25"));
    // The double sum is really 0.30000000000000004, so the conversion must round to fewer than 17
    // significant digits to give 0.3.
    EXPECT_EQ(TPZ_String::DecimalCharacterToDot(0.1 + 0.2), U("0.3"));
}

TEST(TPZ_String, TrataStringToJasonTrocaSoOsSeteBytes)
{
    // Works on raw bytes, not decoded text: the lone 0xE9 is not valid UTF-8 and must pass
    // through, as must the tab and braces. Each of CR, LF, double quote, square brackets and angle
    // brackets becomes one space, so the length is kept: the four bytes between a and x give four
    // spaces.
    const QByteArray lEntrada("a\r\n\"[x]<y>\xE9\t{}");
    EXPECT_EQ(TPZ_String::TrataStringToJason(lEntrada), QByteArray("a    x  y \xE9\t{}"));
    EXPECT_EQ(TPZ_String::TrataStringToJason(QByteArray()), QByteArray());
}

// --- padding and alignment -------------------------------------------------

enum TPreenchimento { Add, Alinha, AlinhaEspaco };

struct CasoPreenchimento {
    const char *nome;
    TPreenchimento forma;
    int tamanho;
    // Not passed on for AlinhaEspaco rows, since that overload takes no fill character and pads
    // with spaces.
    char16_t caractere;
    const char *texto;
    int lado;  // TLeftRight or TAlinhamento
    const char *esperado;
};

// The side names work in opposite ways. In Add, taLeftJustify puts the fill on the left, while in
// Alinha it is alnDireita that does so. Text that is too long loses its end on either side
// setting, so "1234567" at width 5 gives "12345". Centring is the exception and returns long text
// whole. Its odd leftover goes to the right: "abcde" at width 10 needs 5 fills, 2 before and 3
// after.
const CasoPreenchimento kPreenchimentos[] = {
    {"add_zeros_a_esquerda", Add, 5, u'0', "123", taLeftJustify, "00123"},
    {"add_longo_corta_qualquer_lado", Add, 5, u'0', "1234567", taRightJustify, "12345"},
    {"add_longo_corta_pela_esquerda_tambem", Add, 5, u'0', "1234567", taLeftJustify, "12345"},
    {"add_a_direita", Add, 4, u'*', "ab", taRightJustify, "ab**"},
    {"add_tamanho_exato", Add, 3, u'0', "abc", taLeftJustify, "abc"},
    {"add_tamanho_negativo", Add, -1, u'0', "abc", taLeftJustify, ""},
    {"alinha_direita_preenche_a_esquerda", Alinha, 5, u'0', "12", alnDireita, "00012"},
    {"alinha_direita_corta", Alinha, 3, u'0', "12345", alnDireita, "123"},
    {"alinha_esquerda_preenche_a_direita", Alinha, 5, u' ', "ab", alnEsquerda, "ab   "},
    {"alinha_esquerda_corta", Alinha, 2, u' ', "abc", alnEsquerda, "ab"},
    {"centro_par", Alinha, 10, u'*', "abcd", alnCentralizado, "***abcd***"},
    {"centro_sobra_vai_para_direita", Alinha, 10, u'*', "abcde", alnCentralizado, "**abcde***"},
    {"centro_exato", Alinha, 10, u'*', "abcdefghij", alnCentralizado, "abcdefghij"},
    {"centro_nunca_corta", Alinha, 3, u'*', "abcdefghij", alnCentralizado, "abcdefghij"},
    {"centro_um_a_mais", Alinha, 4, u'*', "abc", alnCentralizado, "abc*"},
    {"centro_espacos", AlinhaEspaco, 6, u' ', "abc", alnCentralizado, " abc  "},
    {"espaco_largura_igual", AlinhaEspaco, 3, u' ', "abc", alnCentralizado, "abc"},
    {"espaco_esquerda", AlinhaEspaco, 6, u' ', "abc", alnEsquerda, "abc   "},
    {"espaco_sem_alinhamento_fica", AlinhaEspaco, 6, u' ', "abc", 255, "abc"},
};

class TPZ_StringPreenchimento : public testing::TestWithParam<CasoPreenchimento> {};

TEST_P(TPZ_StringPreenchimento, CortaOuCompleta)
{
    const auto &C = GetParam();
    QString lObtido;
    // forma picks both the function and the enum that lado is cast to, so a row must pair its
    // forma with a constant from the matching enum.
    switch (C.forma) {
    case Add:
        lObtido = TPZ_String::AddCharacter(QChar(C.caractere), U(C.texto), C.tamanho,
                                           TLeftRight(C.lado));
        break;
    case Alinha:
        // The two Alinhar overloads order their arguments differently: with a fill character the
        // width comes first, without one the text does.
        lObtido = TPZ_String::Alinhar(C.tamanho, QChar(C.caractere), U(C.texto),
                                      TAlinhamento(C.lado));
        break;
    case AlinhaEspaco:
        lObtido = TPZ_String::Alinhar(U(C.texto), C.tamanho, TAlinhamento(C.lado));
        break;
    }
    EXPECT_EQ(lObtido, U(C.esperado));
}

INSTANTIATE_TEST_SUITE_P(TPZ_String, TPZ_StringPreenchimento, testing::ValuesIn(kPreenchimentos),
                         [](const auto &info) { return std::string(info.param.nome); });

// --- membership and search -------------------------------------------------

TEST(TPZ_String, StrInListaAbertaComparaExatoEListaDeTextosIgnoraCaixaAscii)
{
    // The last argument chooses the mode: false asks for at least one equal item, true asks that
    // all items be equal. The array overload is case-sensitive, so "A" is found in {a, A} but does
    // not match both.
    const TArrayOfString lAbertas{U("a"), U("A")};
    EXPECT_TRUE(TPZ_String::StrIn(U("A"), lAbertas, false));
    EXPECT_FALSE(TPZ_String::StrIn(U("A"), lAbertas, true));
    EXPECT_FALSE(TPZ_String::StrIn(U("b"), lAbertas, false));
    EXPECT_TRUE(TPZ_String::StrIn(U("A"), {U("A"), U("A")}, true));
    // An empty list gives false in both modes; "all items match" is not taken as true when there
    // are none.
    EXPECT_FALSE(TPZ_String::StrIn(U("A"), TArrayOfString(), false));
    EXPECT_FALSE(TPZ_String::StrIn(U("A"), TArrayOfString(), true));

    // The TStringList overload ignores case, so here "A" does match both items, until "b" is added
    // and breaks the all-items mode.
    TStringList lLista;
    lLista.Add(U("a"));
    lLista.Add(U("A"));
    EXPECT_TRUE(TPZ_String::StrIn(U("A"), lLista, true));
    EXPECT_TRUE(TPZ_String::StrIn(U("a"), lLista, false));
    lLista.Add(U("b"));
    EXPECT_FALSE(TPZ_String::StrIn(U("a"), lLista, true));
    // Case is folded for ASCII letters alone, so Á and á count as different.
    TStringList lAcentos;
    lAcentos.Add(U("Á"));
    EXPECT_FALSE(TPZ_String::StrIn(U("á"), lAcentos, false));
    EXPECT_FALSE(TPZ_String::StrIn(U("a"), TStringList(), false));
    EXPECT_FALSE(TPZ_String::StrIn(U("a"), TStringList(), true));
}

TEST(TPZ_String, StrLinDaOIndiceDoPrimeiroIgual)
{
    // The index is zero-based, and -1 means no exact match.
    EXPECT_EQ(TPZ_String::StrLin(U("b"), {U("a"), U("b"), U("b")}), 1);
    EXPECT_EQ(TPZ_String::StrLin(U("B"), {U("a"), U("b")}), -1);
    EXPECT_EQ(TPZ_String::StrLin(U("a"), TArrayOfString()), -1);
}

// Each row checks two functions with different rules: StrInStr is case-sensitive, while LastPos
// ignores ASCII case. Expected values in one row can therefore disagree.
struct CasoBusca {
    const char *nome;
    const char *procurado, *texto;
    bool strInStr;
    // One-based position of the last match, with 0 for none.
    int lastPos;
};

// "BC" in "abcd" shows the split: StrInStr says no, LastPos says 2. Blanks differ too, since
// StrInStr rejects a search made of spaces that LastPos finds. Overlapping matches count: "aa"
// fits "aaa" at 1 and at 2, so the last is 2.
const CasoBusca kBuscas[] = {
    {"no_meio", "bc", "abcd", true, 2},
    {"procurado_vazio", "", "abc", false, 0},
    {"procurado_so_espacos", "  ", "a  b", false, 2},
    {"texto_vazio", "a", "", false, 0},
    {"caixa_diferente", "BC", "abcd", false, 2},
    {"ultima_ocorrencia", "C", "abcabc", false, 6},
    {"ausente", "x", "abc", false, 0},
    {"sobrepostas_contam", "aa", "aaa", true, 2},
    {"maior_que_o_texto", "abcd", "abc", false, 0},
    {"acento_nao_ignora_caixa", "ã", "Ã", false, 0},
};

class TPZ_StringBusca : public testing::TestWithParam<CasoBusca> {};

TEST_P(TPZ_StringBusca, StrInStrELastPos)
{
    const auto &C = GetParam();
    EXPECT_EQ(TPZ_String::StrInStr(U(C.procurado), U(C.texto)), C.strInStr);
    EXPECT_EQ(TPZ_String::LastPos(U(C.procurado), U(C.texto)), C.lastPos);
}

INSTANTIATE_TEST_SUITE_P(TPZ_String, TPZ_StringBusca, testing::ValuesIn(kBuscas),
                         [](const auto &info) { return std::string(info.param.nome); });

// --- lists for SQL filters -------------------------------------------------

TEST(TPZ_String, ListasDeFiltro)
{
    // No numbers gives empty text and not "()", so a caller building a filter has to handle that
    // case itself.
    EXPECT_EQ(TPZ_String::RetornaSeqNumero(TArrayOfInteger()), QString());
    EXPECT_EQ(TPZ_String::RetornaSeqNumero({7}), U("(7)"));
    EXPECT_EQ(TPZ_String::RetornaSeqNumero({1, -2, 2147483647}), U("(1,-2,2147483647)"));
    const TArrayOfInteger lNumeros{10, 20, 30, 40};
    // Both bounds are zero-based and inclusive, so 1 to 2 picks 20 and 30. A start after the end
    // picks nothing.
    EXPECT_EQ(TPZ_String::RetornaSeqNumero(lNumeros, 1, 2), U("(20,30)"));
    EXPECT_EQ(TPZ_String::RetornaSeqNumero(lNumeros, 3, 3), U("(40)"));
    EXPECT_EQ(TPZ_String::RetornaSeqNumero(lNumeros, 2, 1), QString());
    // Bounds past the list stay inside it instead of reading beyond.
    EXPECT_EQ(TPZ_String::RetornaSeqNumero(lNumeros, -5, 99), U("(10,20,30,40)"));

    // Items are joined as they are; the caller supplies any quotes.
    EXPECT_EQ(TPZ_String::RetornaSeq({U("'a'"), U("'b'")}), U("('a','b')"));
    EXPECT_EQ(TPZ_String::RetornaSeq({U(""), U("a")}), U("(a)"));
    EXPECT_EQ(TPZ_String::RetornaSeq({U("a"), U(""), U("b")}), U("(a,,b)"));
    EXPECT_EQ(TPZ_String::RetornaSeq({U(""), U("")}), QString());

    TStringList lLista;
    EXPECT_EQ(TPZ_String::RetornaSeqNumero(lLista), QString());
    lLista.Add(U("5"));
    lLista.Add(U("6"));
    EXPECT_EQ(TPZ_String::RetornaSeqNumero(lLista), U("(5,6)"));

    // The flag changes the separator as well as the parentheses: true gives a compact list, false
    // puts a space after each comma.
    EXPECT_EQ(TPZ_String::GetArrayOfIntegerToString({1, 2, 3}, true), U("(1,2,3)"));
    EXPECT_EQ(TPZ_String::GetArrayOfIntegerToString({1, 2, 3}, false), U("1, 2, 3"));
    EXPECT_EQ(TPZ_String::GetArrayOfIntegerToString(TArrayOfInteger(), false), QString());
    EXPECT_EQ(TPZ_String::GetArrayOfIntegerToString(TArrayOfInteger(), true), QString());
}

// --- joining and splitting -------------------------------------------------

TEST(TPZ_String, JuntarESeparar)
{
    EXPECT_EQ(TPZ_String::ArrayOfStrToStr({U(""), U("a"), U(""), U("b")}, u';'), U("a;;b"));
    EXPECT_EQ(TPZ_String::ArrayOfStrToStr(TArrayOfString(), u';'), QString());

    // Here a final delimiter closes the last item and does not open another, so "a;;b;" gives
    // three items and the empty one in the middle is kept.
    const auto lLista = TPZ_String::StrToStrlist(U("a;;b;"), u';');
    EXPECT_EQ(lLista->ToStringList(), QStringList({U("a"), U(""), U("b")}));
    EXPECT_EQ(TPZ_String::StrToStrlist(QString(), u';')->Count(), 0);
    EXPECT_EQ(TPZ_String::StrToStrlist(U(";"), u';')->ToStringList(), QStringList({U("")}));
    EXPECT_EQ(TPZ_String::StrToStrlist(U("a b"), u';')->ToStringList(), QStringList({U("a b")}));

    // Unlike StrToStrlist, this one counts an empty item after a final delimiter, so ";" gives two
    // items. It also removes spaces inside items, turning "a b" into "ab".
    EXPECT_EQ(TPZ_String::GetArrayOfStr(U("a b;c;"), u';'),
              TArrayOfString({U("ab"), U("c"), U("")}));
    EXPECT_TRUE(TPZ_String::GetArrayOfStr(QString(), u';').isEmpty());
    EXPECT_EQ(TPZ_String::GetArrayOfStr(U(";"), u';'), TArrayOfString({U(""), U("")}));
    // The NUL is joined in as a QChar because U() would stop reading at it. It is dropped from the
    // item just like a space.
    EXPECT_EQ(TPZ_String::GetArrayOfStr(U("x") + QChar(0) + U("y ;z"), u';'),
              TArrayOfString({U("xy"), U("z")}));
}

struct CasoStrToArray {
    const char *nome;
    const char *texto;
    char16_t delimitador;
    TArrayOfInteger esperado;
};

// Spaces separate items in addition to the chosen delimiter, and double quotes around a number are
// removed. The lowest int is written as -2147483647 - 1 because 2147483648 by itself does not fit
// in an int.
const CasoStrToArray kStrToArray[] = {
    {"espacos_em_volta", " 1, 2 ,3 ", u',', {1, 2, 3}},
    {"espaco_tambem_separa", "1 2;3", u';', {1, 2, 3}},
    {"entre_aspas", "\"4\",5", u',', {4, 5}},
    {"negativos", "-1,-2147483648", u',', {-1, -2147483647 - 1}},
    {"vazio", "", u',', {}},
};

class TPZ_StringStrToArray : public testing::TestWithParam<CasoStrToArray> {};

TEST_P(TPZ_StringStrToArray, SeparaEConverte)
{
    const auto &C = GetParam();
    EXPECT_EQ(TPZ_String::StrToArray(U(C.texto), QChar(C.delimitador)), C.esperado);
}

INSTANTIATE_TEST_SUITE_P(TPZ_String, TPZ_StringStrToArray, testing::ValuesIn(kStrToArray),
                         [](const auto &info) { return std::string(info.param.nome); });

// One bad item makes the whole call throw, with no partial array. A trailing delimiter counts as
// an empty item, which is not a number, and 2147483648 is one past the int maximum.
TEST(TPZ_String, StrToArrayPassaOErroDeConversao)
{
    EXPECT_THROW(TPZ_String::StrToArray(U("1,x"), u','), EConvertError);
    EXPECT_THROW(TPZ_String::StrToArray(U("1,2,"), u','), EConvertError);  // final empty item
    EXPECT_THROW(TPZ_String::StrToArray(U("2147483648"), u','), EConvertError);
}

TEST(TPZ_String, StrToArrayStrSoODelimitadorSepara)
{
    // In contrast to StrToArray, a space does not split here. A delimiter inside double quotes is
    // part of the item, and the quotes themselves are removed.
    EXPECT_EQ(TPZ_String::StrToArrayStr(U("a b;c"), u';'), TArrayOfString({U("a b"), U("c")}));
    EXPECT_EQ(TPZ_String::StrToArrayStr(U("\"x;y\";z"), u';'), TArrayOfString({U("x;y"), U("z")}));
    EXPECT_EQ(TPZ_String::StrToArrayStr(U("a;;b"), u';'), TArrayOfString({U("a"), U(""), U("b")}));
    EXPECT_TRUE(TPZ_String::StrToArrayStr(QString(), u';').isEmpty());
}

// --- others ----------------------------------------------------------------

TEST(TPZ_String, PathComDelimitador)
{
    // Outer blanks are trimmed before the end is checked, and the backslash is added just when it
    // is absent, so applying the function twice changes nothing more.
    EXPECT_EQ(TPZ_String::PathComDelimitador(U("  C:\\dados  ")), U("C:\\dados\\"));
    EXPECT_EQ(TPZ_String::PathComDelimitador(U("C:\\dados\\")), U("C:\\dados\\"));
    EXPECT_EQ(TPZ_String::PathComDelimitador(U("")), U(""));
    // A blank path must stay empty: adding the delimiter would turn it into "\\", the root of the
    // current drive.
    EXPECT_EQ(TPZ_String::PathComDelimitador(U(" \t ")), U(""));
}

TEST(TPZ_String, VariantToStrCaiNoPadraoSemLancar)
{
    // The default is used for Null but not for an unassigned Variant, which gives empty text.
    EXPECT_EQ(TPZ_String::VariantToStr(Variant::Null(), U("padrão")), U("padrão"));
    EXPECT_EQ(TPZ_String::VariantToStr(Variant(), U("padrão")), U(""));
    EXPECT_EQ(TPZ_String::VariantToStr(Variant(12), U("x")), U("12"));
    // Fractions come out with a decimal comma, unlike DecimalCharacterToDot, which gives a dot for
    // a double.
    EXPECT_EQ(TPZ_String::VariantToStr(Variant(1.5), U("x")), U("1,5"));
    EXPECT_EQ(TPZ_String::VariantToStr(Variant(U("ação")), U("x")), U("ação"));
}

// gtest builds a new fixture object for each test, so every test starts with an empty folder,
// which QTemporaryDir deletes when the object is destroyed.
class TPZ_StringSaveToFile : public testing::Test {
protected:
    QTemporaryDir FPasta;
    QString Caminho(const char *pNome) const { return FPasta.filePath(U(pNome)); }
    static QByteArray Ler(const QString &pArquivo)
    {
        QFile lArquivo(pArquivo);
        // Reads without text mode, so line endings and byte order marks reach the comparison
        // unchanged. The marker text tells a file that could not be opened from an empty one.
        return lArquivo.open(QIODevice::ReadOnly) ? lArquivo.readAll() : QByteArray("<ausente>");
    }
    // Must return void because ASSERT_TRUE uses a plain return. A failure leaves this helper but
    // not the calling test. The file is closed, and so flushed, when lArquivo goes out of scope,
    // before SaveToFile opens it.
    static void Escrever(const QString &pArquivo, const QByteArray &pBytes)
    {
        QFile lArquivo(pArquivo);
        ASSERT_TRUE(lArquivo.open(QIODevice::WriteOnly));
        lArquivo.write(pBytes);
    }
};

TEST_F(TPZ_StringSaveToFile, ArquivoNovoEmPastasQueFaltamSaiEmAnsiComCrLf)
{
    const QString lArquivo = Caminho("a/b/log.txt");
    // Neither a nor a/b exists yet, so SaveToFile has to create both. The new file has no byte
    // order mark, and ç and ã take one byte each.
    ASSERT_TRUE(TPZ_String::SaveToFile(lArquivo, U("ação")));
    EXPECT_EQ(Ler(lArquivo), QByteArray("a\xE7\xE3o\r\n"));
    // Breaks inside the text of a new file become CR LF lines.
    ASSERT_TRUE(TPZ_String::SaveToFile(Caminho("novo.txt"), U("x\ny")));
    EXPECT_EQ(Ler(Caminho("novo.txt")), QByteArray("x\r\ny\r\n"));
}

TEST_F(TPZ_StringSaveToFile, AcrescentaUmaLinhaNoFim)
{
    const QString lArquivo = Caminho("log.txt");
    Escrever(lArquivo, QByteArray("um\ndois"));
    ASSERT_TRUE(TPZ_String::SaveToFile(lArquivo, U("três")));
    // The old content is normalised too: the bare LF becomes CR LF and the unfinished last line is
    // closed before the new one is added.
    EXPECT_EQ(Ler(lArquivo), QByteArray("um\r\ndois\r\ntr\xEAs\r\n"));
    // Null text still adds a line, an empty one.
    ASSERT_TRUE(TPZ_String::SaveToFile(lArquivo, QString()));
    EXPECT_EQ(Ler(lArquivo), QByteArray("um\r\ndois\r\ntr\xEAs\r\n\r\n"));
}

TEST_F(TPZ_StringSaveToFile, MantemACodificacaoLidaDoArquivo)
{
    const QString lArquivo = Caminho("utf8.txt");
    // The byte order mark decides the encoding, so the appended text is written in UTF-8 and the
    // mark is neither lost nor repeated.
    Escrever(lArquivo, QByteArray("\xEF\xBB\xBF" "ol\xC3\xA1\r\n"));
    ASSERT_TRUE(TPZ_String::SaveToFile(lArquivo, U("€ ação")));
    EXPECT_EQ(Ler(lArquivo), QByteArray("\xEF\xBB\xBF" "ol\xC3\xA1\r\n\xE2\x82\xAC a\xC3\xA7\xC3\xA3o\r\n"));

    const QString lUtf16 = Caminho("utf16.txt");
    // The size is given because the bytes contain NULs, where a plain literal would end. The mark,
    // "a", CR and LF take 2 bytes each, 8 in all; é, CR and LF add 6 more, giving 14.
    Escrever(lUtf16, QByteArray("\xFF\xFE" "a\0\r\0\n\0", 8));
    ASSERT_TRUE(TPZ_String::SaveToFile(lUtf16, U("é")));
    EXPECT_EQ(Ler(lUtf16), QByteArray("\xFF\xFE" "a\0\r\0\n\0\xE9\0\r\0\n\0", 14));
}

TEST_F(TPZ_StringSaveToFile, NomeSemPastaGravaNaPastaAtual)
{
    const QString lAnterior = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(FPasta.path()));
    // The current folder belongs to the whole process, so the result is stored and the old folder
    // restored before anything is checked. Asserting first could leave later tests running inside
    // a folder that is about to be deleted.
    const bool lGravou = TPZ_String::SaveToFile(U("solto.txt"), U("x"));
    QDir::setCurrent(lAnterior);
    EXPECT_TRUE(lGravou);
    EXPECT_EQ(Ler(Caminho("solto.txt")), QByteArray("x\r\n"));
}

TEST_F(TPZ_StringSaveToFile, FalhaDevolveFalsoSemLancar)
{
    ASSERT_TRUE(QDir(FPasta.path()).mkdir(U("pasta")));
    EXPECT_FALSE(TPZ_String::SaveToFile(Caminho("pasta"), U("x")));  // a folder, not a file
    Escrever(Caminho("arquivo"), "x");
    // "arquivo" is a regular file, so it cannot serve as the parent folder and the path cannot be
    // created.
    EXPECT_FALSE(TPZ_String::SaveToFile(Caminho("arquivo/dentro.txt"), U("x")));
    EXPECT_FALSE(TPZ_String::SaveToFile(QString(), U("x")));
}

// Keeps a plain pointer to its parent without owning it, so the parent must outlive the child. A
// null parent marks the top of the tree.
class ElementoFalso : public TElementoHTML {
public:
    ElementoFalso(const ElementoFalso *pPai, const char *pHtml) : FPai(pPai), FHtml(U(pHtml)) {}
    const TElementoHTML *parentElement() const override { return FPai; }
    QString outerHTML() const override { return FHtml; }

private:
    const ElementoFalso *FPai;
    QString FHtml;
};

// Does not own the body it returns; a null body stands for a browser with no page loaded.
class NavegadorFalso : public TNavegadorHTML {
public:
    explicit NavegadorFalso(const TElementoHTML *pBody) : FBody(pBody) {}
    const TElementoHTML *body() const override { return FBody; }

private:
    const TElementoHTML *FBody;
};

TEST(TPZ_String, GetWebBrowserHTMLSobeAteOElementoDoTopo)
{
    const ElementoFalso lHtml(nullptr, "<html><body>x</body></html>");
    const ElementoFalso lBody(&lHtml, "<body>x</body>");
    const NavegadorFalso lComPagina(&lBody);
    // The climb starts at the body and follows parentElement() until it is null, so the result is
    // the html element's text and not the body's.
    EXPECT_EQ(TPZ_String::GetWebBrowserHTML(&lComPagina), U("<html><body>x</body></html>"));
    const NavegadorFalso lSemPagina(nullptr);
    EXPECT_EQ(TPZ_String::GetWebBrowserHTML(&lSemPagina), QString());
    EXPECT_EQ(TPZ_String::GetWebBrowserHTML(nullptr), QString());
}

TEST(TPZ_String, RandomLetterDaLetraMaiuscula)
{
    QSet<QChar> lVistas;
    // With 2000 draws from 26 equally likely letters, the chance of missing one is below 1 in
    // 10^30, so the final count of 26 does not fail by bad luck.
    for (int i = 0; i < 2000; ++i) {
        const QChar c = TPZ_String::RandomLetter();
        // Prints the character code, since a value outside A to Z might not be readable as text.
        ASSERT_TRUE(c >= u'A' && c <= u'Z') << int(c.unicode());
        lVistas.insert(c);
    }
    EXPECT_EQ(lVistas.size(), 26);
}

}  // namespace
