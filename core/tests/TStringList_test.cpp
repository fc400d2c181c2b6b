/*
 * Pins down the behaviour of TStringList, a list of lines modelled on the Delphi class. Tables
 * drive the rules for splitting and joining text, for delimited text with quotes, for index errors
 * and for file encodings; single tests cover name=value lines, sorting, duplicates, attached
 * objects and change events. Contents are compared through Juntar, which joins the items with a
 * bar, and error texts through ExceptionMessage. The file tests share a fixture with a temporary
 * folder and compare raw bytes, so that encodings and byte order marks are checked exactly.
 */
#include <gtest/gtest.h>

#include "Exception.h"
#include "TStringList.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Items joined by '|' keep the tables short; a list is written "a|b|".
QString Juntar(const TStringList &L)
{
    return L.ToStringList().join(u'|');
}

// Runs the action and returns the message of the EStringListError it throws. The marker text at
// the end makes a comparison fail when nothing was thrown; an exception of another type passes
// through to the test framework.
QString ExceptionMessage(const std::function<void()> &AAcao)
{
    try {
        AAcao();
    } catch (const EStringListError &E) {
        return E.Message();
    }
    return QStringLiteral("<no EStringListError>");
}

struct CasoTexto {
    const char *nome;
    const char *entrada;
    // Needed beside the joined items, because an empty list and a list with one empty item both
    // join to an empty string.
    int quantidade;
    const char *itens;
    const char *texto;
};

// On reading, CR LF is one break, while a lone CR or LF is a break of its own, and a final break
// adds no item. So "a\n\rb" splits into "a", an empty line and "b". Writing ends each item with CR
// LF whatever the input used.
const CasoTexto kTextos[] = {
    {"crlf", "a\r\nb\r\n", 2, "a|b", "a\r\nb\r\n"},
    {"sem_quebra_final", "a\r\nb", 2, "a|b", "a\r\nb\r\n"},
    {"so_lf", "a\nb\n", 2, "a|b", "a\r\nb\r\n"},
    {"so_cr", "a\rb", 2, "a|b", "a\r\nb\r\n"},
    {"linha_vazia_no_meio", "a\r\n\r\nb", 3, "a||b", "a\r\n\r\nb\r\n"},
    {"lf_cr_sao_duas_quebras", "a\n\rb", 3, "a||b", "a\r\n\r\nb\r\n"},
    {"so_uma_quebra", "\r\n", 1, "", "\r\n"},
    {"vazio", "", 0, "", ""},
    {"espacos_mantidos", " a \r\n", 1, " a ", " a \r\n"},
};

class TextoDoStringList : public testing::TestWithParam<CasoTexto> {};

TEST_P(TextoDoStringList, DivideEJunta)
{
    const auto &C = GetParam();
    TStringList L;
    L.SetText(QString::fromUtf8(C.entrada));
    EXPECT_EQ(L.Count(), C.quantidade);
    EXPECT_EQ(Juntar(L), QString::fromUtf8(C.itens));
    EXPECT_EQ(L.Text(), QString::fromUtf8(C.texto));
}

INSTANTIATE_TEST_SUITE_P(TStringList, TextoDoStringList, testing::ValuesIn(kTextos),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoLeituraDelimitada {
    const char *nome;
    const char *entrada;
    char delimitador;
    bool estrito;
    int quantidade;
    const char *itens;
};

// Without the strict flag, blanks and tabs separate items as the delimiter does and blanks around
// items vanish; with it they belong to the item. A closing quote ends its item even when text
// follows: "ab"cd,e gives ab, cd and e. A delimiter at the end adds one more empty item.
const CasoLeituraDelimitada kLeituras[] = {
    {"virgulas", "a,b,c", ',', false, 3, "a|b|c"},
    {"espaco_separa", "a b,c", ',', false, 3, "a|b|c"},
    {"espaco_estrito_nao_separa", "a b,c", ',', true, 2, "a b|c"},
    {"espacos_em_volta_somem", "  a ,  b  ", ',', false, 2, "a|b"},
    {"espacos_em_volta_ficam_estrito", " a , b ", ',', true, 2, " a | b "},
    {"aspas_protegem_espaco", "\"a b\",c", ',', false, 2, "a b|c"},
    {"aspas_protegem_delimitador", "\"a,b\",c", ',', true, 2, "a,b|c"},
    {"aspas_dobradas", "\"di\"\"z\"", ',', false, 1, "di\"z"},
    {"aspas_sem_fechar_vai_ao_fim", "\"abc,d", ',', false, 1, "abc,d"},
    {"texto_apos_aspas_vira_item", "\"ab\"cd,e", ',', true, 3, "ab|cd|e"},
    {"vazio_no_meio", "a,,b", ',', false, 3, "a||b"},
    {"vazio_no_fim", "a,", ',', false, 2, "a|"},
    {"so_delimitador", ",", ',', false, 2, "|"},
    {"aspas_vazias", "\"\"", ',', false, 1, ""},
    {"vazio", "", ',', false, 0, ""},
    {"so_espacos", "   ", ',', false, 0, ""},
    {"so_espacos_estrito", "   ", ',', true, 1, "   "},
    {"ponto_e_virgula", "01;SP;\"São Paulo\"", ';', true, 3, "01|SP|São Paulo"},
    {"tab_separa_nao_estrito", "a\tb", ';', false, 2, "a|b"},
    {"pipe", "1|2||3", '|', true, 4, "1|2||3"},
};

class LeituraDelimitada : public testing::TestWithParam<CasoLeituraDelimitada> {};

TEST_P(LeituraDelimitada, SeparaItens)
{
    const auto &C = GetParam();
    TStringList L;
    L.SetDelimiter(QChar::fromLatin1(C.delimitador));
    L.SetStrictDelimiter(C.estrito);
    // Leftover content that has to disappear, since setting the text replaces the list instead of
    // appending to it.
    L.Add(QStringLiteral("lixo anterior"));
    L.SetDelimitedText(QString::fromUtf8(C.entrada));
    EXPECT_EQ(L.Count(), C.quantidade);
    EXPECT_EQ(Juntar(L), QString::fromUtf8(C.itens));
}

INSTANTIATE_TEST_SUITE_P(TStringList, LeituraDelimitada, testing::ValuesIn(kLeituras),
                         [](const auto &info) { return std::string(info.param.nome); });

struct CasoEscritaDelimitada {
    const char *nome;
    QStringList itens;
    bool estrito;
    const char *esperado;
};

// An item is quoted only when it could not be read back otherwise, and inner quotes are doubled. A
// single empty item is written as a pair of quotes, because an empty text would read back as an
// empty list. Between other items an empty one needs no quotes.
const CasoEscritaDelimitada kEscritas[] = {
    {"simples", {"a", "b"}, false, "a,b"},
    {"espaco_cita", {"a b", "c"}, false, "\"a b\",c"},
    {"espaco_estrito_nao_cita", {"a b", "c"}, true, "a b,c"},
    {"delimitador_cita", {"1,5"}, true, "\"1,5\""},
    {"aspas_dobram", {"di\"z"}, true, "\"di\"\"z\""},
    {"controle_cita", {"a\tb"}, false, "\"a\tb\""},
    {"um_item_vazio", {""}, false, "\"\""},
    {"vazios_entre_itens", {"a", "", "b"}, false, "a,,b"},
    {"lista_vazia", {}, false, ""},
};

class EscritaDelimitada : public testing::TestWithParam<CasoEscritaDelimitada> {};

TEST_P(EscritaDelimitada, CitaQuandoPreciso)
{
    const auto &C = GetParam();
    TStringList L(C.itens);
    L.SetStrictDelimiter(C.estrito);
    EXPECT_EQ(L.DelimitedText(), QString::fromUtf8(C.esperado));
    // Equal here because the delimiter and quote are still the defaults. The strict flag applies
    // to CommaText as well: "a b" stays unquoted in the strict row.
    EXPECT_EQ(L.CommaText(), QString::fromUtf8(C.esperado));
}

INSTANTIATE_TEST_SUITE_P(TStringList, EscritaDelimitada, testing::ValuesIn(kEscritas),
                         [](const auto &info) { return std::string(info.param.nome); });

// Random lists over the characters that matter to the rules must read back unchanged.
TEST(TStringList, TextoDelimitadoSobreviveIdaEVoltaAleatoria)
{
    const QString Alfabeto = QStringLiteral("ab ,;\"'\t=ç|");
    // The fixed seed repeats the same lists on each run, so a failure can be reproduced.
    QRandomGenerator Gerador(1252);
    for (int Rodada = 0; Rodada < 2000; ++Rodada) {
        QStringList Itens;
        // Gives 0 to 4 items, each 0 to 5 characters long, so empty lists and empty items are
        // covered too.
        const int Quantos = int(Gerador.bounded(5));
        for (int I = 0; I < Quantos; ++I) {
            QString S;
            const int Tamanho = int(Gerador.bounded(6));
            for (int K = 0; K < Tamanho; ++K)
                S += Alfabeto.at(Gerador.bounded(Alfabeto.size()));
            Itens << S;
        }
        const bool Estrito = Rodada % 2 == 1;
        // Together with the strict flag this cycles through four settings: rounds 0 and 1 use the
        // comma, 2 and 3 the semicolon, and the odd rounds are strict.
        const QChar Delimitador = (Rodada % 4 < 2) ? u',' : u';';
        TStringList Origem(Itens), Destino;
        // Both lists need the same settings, or the reader would split by other rules than the
        // writer used.
        for (TStringList *L : {&Origem, &Destino}) {
            L->SetStrictDelimiter(Estrito);
            L->SetDelimiter(Delimitador);
        }
        Destino.SetDelimitedText(Origem.DelimitedText());
        ASSERT_EQ(Destino.ToStringList(), Itens)
            << "text: " << Origem.DelimitedText().toStdString() << " strict: " << Estrito;
    }
}

TEST(TStringList, CommaTextIgnoraDelimitadorConfigurado)
{
    TStringList L;
    L.SetDelimiter(u';');
    L.SetQuoteChar(u'\'');
    // Comma text is read with comma and double quote although the list is set to semicolon and
    // apostrophe. Written back, a;b needs no quotes as comma text, but does as delimited text. The
    // configured characters must be unchanged afterwards.
    L.SetCommaText(QStringLiteral("\"a;b\",c"));
    EXPECT_EQ(Juntar(L), "a;b|c");
    EXPECT_EQ(L.CommaText(), "a;b,c");
    EXPECT_EQ(L.DelimitedText(), "'a;b';c");
    EXPECT_EQ(L.Delimiter(), u';');
    EXPECT_EQ(L.QuoteChar(), u'\'');
}

TEST(TStringList, NomesEValores)
{
    TStringList L;
    L.SetText(QStringLiteral("Host=localhost\r\nPORTA=3050\r\nsem separador\r\nSenha=a=b\r\nVazio=\r\n"));
    EXPECT_EQ(L.Names(0), "Host");
    // A line without a separator has neither name nor value, so it yields empty text instead of an
    // error.
    EXPECT_EQ(L.Names(2), "");
    EXPECT_EQ(L.ValueFromIndex(2), "");
    EXPECT_EQ(L.Values(QStringLiteral("porta")), "3050");  // names ignore case
    EXPECT_EQ(L.Values(QStringLiteral("Senha")), "a=b");   // only the first '=' separates
    EXPECT_EQ(L.Values(QStringLiteral("Vazio")), "");
    EXPECT_EQ(L.Values(QStringLiteral("ausente")), "");
    EXPECT_EQ(L.IndexOfName(QStringLiteral("VAZIO")), 4);
    EXPECT_EQ(L.IndexOfName(QStringLiteral("sem separador")), -1);

    // The line is found whatever its case, but rewritten with the name as given here: PORTA=3050
    // becomes porta=3051.
    L.SetValues(QStringLiteral("porta"), QStringLiteral("3051"));
    EXPECT_EQ(L[1], "porta=3051");
    L.SetValues(QStringLiteral("Novo"), QStringLiteral("1"));
    EXPECT_EQ(L[L.Count() - 1], "Novo=1");
    L.SetValues(QStringLiteral("HOST"), QString());  // an empty value removes the line
    EXPECT_EQ(L.IndexOfName(QStringLiteral("Host")), -1);
    // Five lines at the start, plus Novo, minus Host.
    EXPECT_EQ(L.Count(), 5);

    L.SetNameValueSeparator(u':');
    // Written as Chave:x, and found below because lookups use the same new separator.
    L.AddPair(QStringLiteral("Chave"), QStringLiteral("x"));
    EXPECT_EQ(L.Values(QStringLiteral("chave")), "x");
}

TEST(TStringList, IndexOfIgnoraCaixaSalvoCaseSensitive)
{
    TStringList L(QStringList{"Ação", "b"});
    // Ignoring case has to cover accented letters, not only A to Z.
    EXPECT_EQ(L.IndexOf(QStringLiteral("AÇÃO")), 0);
    EXPECT_EQ(L.IndexOf(QStringLiteral("c")), -1);
    L.SetCaseSensitive(true);
    EXPECT_EQ(L.IndexOf(QStringLiteral("AÇÃO")), -1);
    EXPECT_EQ(L.IndexOf(QStringLiteral("Ação")), 0);
}

TEST(TStringList, OrdenadaMantemOrdemEAchaPorBuscaBinaria)
{
    TStringList L;
    L.SetSorted(true);
    // Expects language order, not code order: by character code "água" would come after "caju".
    for (const char *S : {"banana", "Abacaxi", "água", "caju", "Banana"})
        L.Add(QString::fromUtf8(S));
    // "Banana" is a duplicate of "banana" ignoring case: dupIgnore drops it.
    EXPECT_EQ(Juntar(L), QStringLiteral("Abacaxi|água|banana|caju"));
    int Indice = -1;
    EXPECT_TRUE(L.Find(QStringLiteral("CAJU"), Indice));
    EXPECT_EQ(Indice, 3);
    EXPECT_FALSE(L.Find(QStringLiteral("berinjela"), Indice));
    EXPECT_EQ(Indice, 3);  // where it would go
    EXPECT_EQ(L.Add(QStringLiteral("BANANA")), 2);  // dupIgnore answers the existing index
    EXPECT_EQ(L.IndexOf(QStringLiteral("ÁGUA")), 1);
    // The slot that Find reported above: after banana at 2, moving caju from 3 to 4.
    EXPECT_EQ(L.Add(QStringLiteral("berinjela")), 3);
}

TEST(TStringList, DuplicatasSegundoARegra)
{
    TStringList Erro;
    Erro.SetSorted(true);
    Erro.SetDuplicates(dupError);
    Erro.Add(QStringLiteral("x"));
    // "X" equals "x" when case is ignored, so it is refused and the list keeps its one item.
    EXPECT_EQ(ExceptionMessage([&] { Erro.Add(QStringLiteral("X")); }),
              "String list does not allow duplicates");
    EXPECT_EQ(Erro.Count(), 1);

    TStringList Aceita;
    Aceita.SetSorted(true);
    Aceita.SetDuplicates(dupAccept);
    Aceita.Add(QStringLiteral("b"));
    Aceita.Add(QStringLiteral("a"));
    Aceita.Add(QStringLiteral("b"));
    EXPECT_EQ(Juntar(Aceita), "a|b|b");
    int Indice = -1;
    EXPECT_TRUE(Aceita.Find(QStringLiteral("b"), Indice));
    EXPECT_EQ(Indice, 1);  // the first of the equal ones

    // Unsorted lists ignore Duplicates, as in Delphi.
    TStringList Livre;
    Livre.SetDuplicates(dupError);
    Livre.Add(QStringLiteral("x"));
    Livre.Add(QStringLiteral("x"));
    EXPECT_EQ(Livre.Count(), 2);
}

TEST(TStringList, ListaOrdenadaRecusaPosicaoManual)
{
    TStringList L(QStringList{"b", "a"});
    // Turning the flag on sorts the lines already there.
    L.SetSorted(true);
    EXPECT_EQ(Juntar(L), "a|b");
    EXPECT_EQ(ExceptionMessage([&] { L.Insert(0, QStringLiteral("z")); }), "Operation not allowed on sorted list");
    EXPECT_EQ(ExceptionMessage([&] { L.SetStrings(0, QStringLiteral("z")); }), "Operation not allowed on sorted list");
    // No line has the name 0, so 0=x is added, and the digit sorts before the letters.
    L.SetValues(QStringLiteral("0"), QStringLiteral("x"));  // SetValues still works: re-inserted in order
    EXPECT_EQ(Juntar(L), "0=x|a|b");
}

struct CasoIndice {
    const char *nome;
    std::function<void(TStringList &)> acao;
    const char *mensagem;
};

// The tests use a list of two items, so reading accepts 0 and 1. Insert also accepts 2, which
// appends, and fails from 3 on. The message carries the offending index: Exchange(0, 2) reports 2.
const CasoIndice kIndices[] = {
    {"strings_no_fim", [](TStringList &L) { L.Strings(2); }, "List index out of bounds (2)"},
    {"strings_negativo", [](TStringList &L) { L[-1]; }, "List index out of bounds (-1)"},
    {"delete", [](TStringList &L) { L.Delete(5); }, "List index out of bounds (5)"},
    {"objects", [](TStringList &L) { L.Objects(2); }, "List index out of bounds (2)"},
    {"insert_apos_o_fim", [](TStringList &L) { L.Insert(3, "x"); }, "List index out of bounds (3)"},
    {"names", [](TStringList &L) { L.Names(7); }, "List index out of bounds (7)"},
    {"exchange", [](TStringList &L) { L.Exchange(0, 2); }, "List index out of bounds (2)"},
    {"set_strings", [](TStringList &L) { L.SetStrings(-2, "x"); }, "List index out of bounds (-2)"},
};

class IndiceForaDaLista : public testing::TestWithParam<CasoIndice> {};

TEST_P(IndiceForaDaLista, LancaComOTextoDoDelphi)
{
    TStringList L(QStringList{"a", "b"});
    EXPECT_EQ(ExceptionMessage([&] { GetParam().acao(L); }), QString::fromUtf8(GetParam().mensagem));
    // A refused call must leave the list as it was.
    EXPECT_EQ(Juntar(L), "a|b");
}

INSTANTIATE_TEST_SUITE_P(TStringList, IndiceForaDaLista, testing::ValuesIn(kIndices),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TStringList, ObjetosAcompanhamAsLinhas)
{
    int A = 1, B = 2;
    TStringList L;
    // The objects are addresses of local variables, so the list may carry them but must not free
    // them.
    L.AddObject(QStringLiteral("b"), &B);
    L.AddObject(QStringLiteral("a"), &A);
    // Sorting moves each object with its line: &A follows "a" to index 0 and &B follows "b" to
    // index 1.
    L.Sort();
    EXPECT_EQ(L.Objects(0), &A);
    EXPECT_EQ(L.IndexOfObject(&B), 1);
    // A line inserted without an object gets a null one, and the objects after it shift along.
    L.Insert(0, QStringLiteral("c"));
    EXPECT_EQ(L.Objects(0), nullptr);
    L.Move(0, 2);
    EXPECT_EQ(Juntar(L), "a|b|c");
    L.Exchange(0, 1);
    EXPECT_EQ(L.Objects(0), &B);
}

TEST(TStringList, CustomSortRecebeIndicesDaLista)
{
    TStringList L(QStringList{"10", "9", "100"});
    // The callback gets positions, not texts, and reads the lines through the list. Comparing
    // numbers gives 9, 10, 100, where text order would put 9 last.
    L.CustomSort([](TStringList *AList, int I1, int I2) {
        return AList->Strings(I1).toInt() - AList->Strings(I2).toInt();
    });
    EXPECT_EQ(Juntar(L), "9|10|100");
}

TEST(TStringList, AddStringsDeSiMesmaDuplicaUmaVez)
{
    TStringList L(QStringList{"a", "b"});
    // The list grows while it is its own source, so only the two original lines may be copied;
    // otherwise it would not end.
    L.AddStrings(L);
    EXPECT_EQ(Juntar(L), "a|b|a|b");
}

TEST(TStringList, OnChangeUmaVezPorBloco)
{
    TStringList L;
    int Mudancas = 0, Mudando = 0;
    L.OnChange = [&](TStringList *ASender) {
        EXPECT_EQ(ASender, &L);
        ++Mudancas;
    };
    L.OnChanging = [&](TStringList *) { ++Mudando; };
    L.Add(QStringLiteral("a"));
    EXPECT_EQ(Mudancas, 1);
    // Blocks nest: the inner EndUpdate reports nothing and only the outermost one raises OnChange,
    // once for both the Add and the Delete.
    L.BeginUpdate();
    L.Add(QStringLiteral("b"));
    L.BeginUpdate();
    L.Delete(0);
    L.EndUpdate();
    EXPECT_EQ(Mudancas, 1);
    L.EndUpdate();
    EXPECT_EQ(Mudancas, 2);
    // One for the first Add and one for the whole outer block.
    EXPECT_EQ(Mudando, 2);
    L.SetCommaText(QStringLiteral("x,y,z"));  // one change for the whole text
    EXPECT_EQ(Mudancas, 3);
    L.EndUpdate();  // unbalanced: ignored
    EXPECT_EQ(Mudancas, 3);
}

TEST(TStringList, AssignCopiaLinhasERegras)
{
    TStringList Origem(QStringList{"b", "a"});
    Origem.SetDelimiter(u';');
    Origem.SetSorted(true);
    TStringList Destino(QStringList{"lixo"});
    // Replaces the old line and brings the delimiter and sorted flag along with the lines.
    Destino.Assign(Origem);
    EXPECT_EQ(Juntar(Destino), "a|b");
    EXPECT_TRUE(Destino.Sorted());
    EXPECT_EQ(Destino.DelimitedText(), "a;b");
}

class TStringListArquivo : public testing::Test {
protected:
    QString Caminho(const char *ANome) const { return FPasta.filePath(QString::fromUtf8(ANome)); }
    QByteArray Ler(const QString &ACaminho) const
    {
        QFile F(ACaminho);
        // EXPECT here because the ASSERT macros return without a value, which a function returning
        // bytes cannot do.
        EXPECT_TRUE(F.open(QIODevice::ReadOnly));
        return F.readAll();
    }
    void Gravar(const QString &ACaminho, const QByteArray &ABytes) const
    {
        QFile F(ACaminho);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        // The file is closed when F leaves scope, so the bytes are on disk before the test loads
        // them.
        F.write(ABytes);
    }
    QTemporaryDir FPasta;
};

TEST_F(TStringListArquivo, GravaEmWindows1252PorPadrao)
{
    TStringList L(QStringList{QStringLiteral("Ação €"), QStringLiteral("日本")});
    L.SaveToFile(Caminho("a.txt"));
    // In Windows-1252 ç is E7, ã is E3 and € is 80. The two Japanese characters have no code
    // there, and each becomes a question mark.
    EXPECT_EQ(Ler(Caminho("a.txt")), QByteArray("A\xE7\xE3o \x80\r\n??\r\n"));
    L.SaveToFile(Caminho("b.txt"), TEncoding::UTF8);
    // UTF8 puts the three-byte mark EF BB BF in front; UTF8NoBOM writes the same text without it.
    EXPECT_EQ(Ler(Caminho("b.txt")), QByteArray("\xEF\xBB\xBF") + QStringLiteral("Ação €\r\n日本\r\n").toUtf8());
    L.SaveToFile(Caminho("c.txt"), TEncoding::UTF8NoBOM);
    EXPECT_EQ(Ler(Caminho("c.txt")), QStringLiteral("Ação €\r\n日本\r\n").toUtf8());
}

struct CasoCarga {
    const char *nome;
    QByteArray bytes;
    const char *itens;  // UTF-8
};

// A mark at the start selects the encoding and is not part of the first item. The UTF-16 row
// passes its length of 6 because the data holds zero bytes, at which a plain literal would be cut.
const CasoCarga kCargas[] = {
    {"ansi_sem_bom", QByteArray("A\xE7\xE3o\r\n\x80"), "Ação|€"},
    // Without a BOM the bytes are ANSI even when they happen to be valid UTF-8.
    {"utf8_sem_bom_lido_como_ansi", QByteArray("\xC3\xA7"), "Ã§"},
    {"utf8_com_bom", QByteArray("\xEF\xBB\xBF\xC3\xA7\nx"), "ç|x"},
    {"utf16le_com_bom", QByteArray("\xFF\xFE\xE7\x00\n\x00", 6), "ç"},
    {"vazio", QByteArray(), ""},
};

class CargaDeArquivo : public TStringListArquivo, public testing::WithParamInterface<CasoCarga> {};

TEST_P(CargaDeArquivo, DecideCodificacaoPeloBom)
{
    Gravar(Caminho("x.txt"), GetParam().bytes);
    TStringList L;
    L.LoadFromFile(Caminho("x.txt"));
    EXPECT_EQ(Juntar(L), QString::fromUtf8(GetParam().itens));
}

INSTANTIATE_TEST_SUITE_P(TStringList, CargaDeArquivo, testing::ValuesIn(kCargas),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TStringListArquivo, CodificacaoPedidaValeSemBom)
{
    // The same two bytes that the table above reads as two ANSI characters; with no mark present,
    // the argument makes them one ç.
    Gravar(Caminho("u.txt"), QByteArray("\xC3\xA7"));
    TStringList L;
    L.LoadFromFile(Caminho("u.txt"), TEncoding::UTF8);
    EXPECT_EQ(Juntar(L), QStringLiteral("ç"));
    Gravar(Caminho("u.txt"), QByteArray("\xEF\xBB\xBFok"));
    L.LoadFromFile(Caminho("u.txt"), TEncoding::ANSI);  // a BOM wins over the argument
    EXPECT_EQ(Juntar(L), "ok");
}

TEST_F(TStringListArquivo, ArquivoAusenteLancaEFOpenError)
{
    TStringList L(QStringList{"mantido"});
    EXPECT_THROW(L.LoadFromFile(Caminho("nao-existe.txt")), EFOpenError);
    // The failed load must not clear the list first.
    EXPECT_EQ(Juntar(L), "mantido");
    // Saving does not create missing folders; it fails with an exception type of its own.
    EXPECT_THROW(L.SaveToFile(Caminho("sem/pasta/x.txt")), EFCreateError);
}

} // namespace
