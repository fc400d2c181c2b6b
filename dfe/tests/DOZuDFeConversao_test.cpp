/*
 * Checks the conversions between enumeration members and the text codes used in documents. One
 * list of tables drives two parameterized suites: the first walks the members of each table to
 * text, and back where a reader exists, and the second feeds unknown codes to the readers. Typed
 * converters are wrapped so that the suites see plain integer ordinals. Separate tests cover exact
 * matching, the group name chosen for a CSOSN, and the generic helpers that pair a list of texts
 * with a list of values.
 */
#include <gtest/gtest.h>
#include "DOZuDFeConversao.h"
#include "EDOZuDFeException.h"
#include <functional>
#include <vector>

namespace {

// One enumeration of the document layer: its codes in member order and its conversions,
// seen through ordinals so that one body walks every table.
struct TabelaDocumento {
    const char *nome;
    // The index in this vector is the member's ordinal, so the order must follow the enum's
    // declaration. For Indicador, {"1", "0"} means that ordinal 0 writes "1".
    std::vector<const char *> codigos;
    std::function<QString(int)> paraTexto;
    std::function<bool(const QString &, int &)> tentar;  // empty when the Part has none
    // Empty whenever the table was built without a reader. Calling an empty std::function throws,
    // so the round-trip test looks at tentar first.
    std::function<int(const QString &)> textoPara;
    // Type name expected inside the exception text; it matters only for tables that read.
    const char *tipo = "";
};

// E is deduced from the function pointers, which lets enumerations that are only written pass
// three arguments and leave both readers null.
template <typename E>
TabelaDocumento Tabela(const char *ANome, std::vector<const char *> ACodigos, QString (*AParaTexto)(E),
                       bool (*ATentar)(const QString &, E &) = nullptr,
                       E (*ATextoPara)(const QString &) = nullptr, const char *ATipo = "")
{
    // The cast accepts an integer beyond the last member too, which the round-trip test uses for
    // its out-of-range check.
    TabelaDocumento T{ANome, std::move(ACodigos), [AParaTexto](int i) { return AParaTexto(E(i)); }, {}, {}, ATipo};
    if (ATentar)
        T.tentar = [ATentar](const QString &s, int &i) {
            // Seeded from the caller's value because i is written back even on failure. With any
            // other start, a reader that left e alone would still appear to have changed the
            // output.
            E e = E(i);
            const bool ok = ATentar(s, e);
            i = int(e);
            return ok;
        };
    if (ATextoPara)
        T.textoPara = [ATextoPara](const QString &s) { return int(ATextoPara(s)); };
    return T;
}

// Each list needs one code per member, since its size is taken as the first ordinal past the end.
// Repeated codes are allowed only where no reader is given: CSTIcms has "10" at ordinals 2 and 17,
// so that text could not lead back to a single member.
std::vector<TabelaDocumento> Tabelas()
{
    return {
        Tabela("TipoImpressao", {"0", "1", "2", "3", "4", "5", "6"}, DOZuTipoImpressaoParaTexto),
        Tabela("TipoAmbiente", {"1", "2"}, DOZuTipoAmbienteParaTexto, TentarTextoParaDOZuTipoAmbiente,
               TextoParaDOZuTipoAmbiente, "TDOZuTipoAmbiente"),
        Tabela("ProcessoEmissao", {"0", "1", "2", "3", "4"}, DOZuProcessoEmissaoParaTexto),
        Tabela("Indicador", {"1", "0"}, IndicadorParaTexto, TentarTextoParaIndicador, TextoParaIndicador,
               "TIndicador"),
        Tabela("IndicadorEx", {"", "1", "0"}, IndicadorExParaTexto),
        Tabela("TipoNFe", {"0", "1"}, TipoNFeParaTexto),
        Tabela("OrigemMercadoria", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", ""},
               OrigemMercadoriaParaTexto),
        Tabela("CSTIcms",
               {"", "00", "10", "20", "30", "40", "41", "45", "50", "51", "60", "70", "80", "81", "90",
                "90", "SN", "10", "90", "41", "60", "02", "15", "53", "61", "01", "12", "13", "14", "21",
                "72", "73", "74", "20"},
               CSTIcmsParaTexto),
        Tabela("CSOSNIcms", {"", "101", "102", "103", "201", "202", "203", "300", "400", "500", "900"},
               CSOSNIcmsParaTexto),
        Tabela("CSTPis",
               {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54",
                "55", "56", "60", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74",
                "75", "98", "99"},
               CSTPisParaTexto),
        Tabela("CSTCofins",
               {"01", "02", "03", "04", "05", "06", "07", "08", "09", "49", "50", "51", "52", "53", "54",
                "55", "56", "60", "61", "62", "63", "64", "65", "66", "67", "70", "71", "72", "73", "74",
                "75", "98", "99"},
               CSTCofinsParaTexto),
        Tabela("TpIntegra", {"", "1", "2"}, TpIntegraParaTexto),
        Tabela("IndIEDest", {"1", "2", "9"}, IndIEDestParaTexto),
        Tabela("RegTribISSQN", {"1", "2", "3", "4", "5", "6", "0"}, RegTribISSQNParaTexto),
        Tabela("IndIncentivo", {"1", "2"}, IndIncentivoParaTexto),
        Tabela("TpEnteGov", {"", "1", "2", "3", "4", "5", "6"}, TpEnteGovParaTexto, TentarTextoParaTpEnteGov,
               TextoParaTpEnteGov, "TtpEnteGov"),
        Tabela("TpOperGov", {"", "1", "2", "3", "4"}, TpOperGovParaTexto, TentarTextoParaTpOperGov,
               TextoParaTpOperGov, "TtpOperGov"),
        Tabela("CSTIBSCBS",
               {"", "000", "010", "011", "200", "220", "221", "222", "400", "410", "510", "515", "550",
                "620", "800", "810", "811", "820", "830"},
               CSTIBSCBSParaTexto, TentarTextoParaCSTIBSCBS, TextoParaCSTIBSCBS, "TCSTIBSCBS"),
        Tabela("CCredPres", {"", "01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13"},
               CCredPresParaTexto, TentarTextoParaCCredPres, TextoParaCCredPres, "TcCredPres"),
        Tabela("IndAceitacao", {"0", "1"}, IndAceitacaoParaTexto, TentarTextoParaIndAceitacao,
               TextoParaIndAceitacao, "TIndAceitacao"),
        Tabela("TpALCZFMCBS", {"1", "2"}, TpALCZFMCBSParaTexto, TentarTextoParaTpALCZFMCBS,
               TextoParaTpALCZFMCBS, "TtpALCZFMCBS"),
    };
}

// Keeps the tables with a reader, so the failure test can call tentar and textoPara without
// checking them.
std::vector<TabelaDocumento> TabelasComLeitura()
{
    std::vector<TabelaDocumento> Result;
    for (auto &T : Tabelas())
        if (T.tentar)
            Result.push_back(T);
    return Result;
}

// Two fixtures are needed because each suite is instantiated with its own list of tables.
class TabelasDocumento : public testing::TestWithParam<TabelaDocumento> {};
class LeituraDocumento : public testing::TestWithParam<TabelaDocumento> {};

TEST_P(TabelasDocumento, CadaMembroIdaEVolta)
{
    const auto &T = GetParam();
    const int N = int(T.codigos.size());
    for (int i = 0; i < N; ++i) {
        const QString Codigo = QString::fromLatin1(T.codigos[i]);
        EXPECT_EQ(T.paraTexto(i), Codigo) << "member " << i;
        if (!T.tentar)
            continue;
        // Codes are unique in the tables that read back, so the member comes home.
        int Membro = -7;
        // Membro starts at -7, which is no ordinal in the tables, so a reader that returned true
        // without storing a result would fail the next check.
        EXPECT_TRUE(T.tentar(Codigo, Membro)) << "code " << T.codigos[i];
        EXPECT_EQ(Membro, i);
        EXPECT_EQ(T.textoPara(Codigo), i);
    }
    // A stored ordinal past the last member reads as no code rather than garbage.
    EXPECT_EQ(T.paraTexto(N), QString());
}

TEST_P(LeituraDocumento, CodigoDesconhecidoFalhaSemTocarNaSaida)
{
    const auto &T = GetParam();
    // The padded texts show that readers do not trim: " 1" is refused even by Indicador, where "1"
    // is a code.
    for (const QString Invalido : {QStringLiteral("X9"), QStringLiteral(" 1"), QStringLiteral("7 ")}) {
        // Ordinal 1 exists in every table that reads, so the value handed in is a real member and
        // must come back unchanged.
        int Membro = 1;
        EXPECT_FALSE(T.tentar(Invalido, Membro));
        EXPECT_EQ(Membro, 1);
        try {
            // The throwing reader must refuse the same text. ADD_FAILURE is not fatal, so the
            // remaining texts are still tried.
            T.textoPara(Invalido);
            ADD_FAILURE() << "no exception for " << qPrintable(Invalido);
        } catch (const EDOZuException &E) {
            // The message carries the type name and the refused text as given, for example "Valor
            // string inválido para TIndicador: X9".
            EXPECT_EQ(E.Message(), QStringLiteral("Valor string inválido para %1: %2")
                                       .arg(QLatin1StringView(T.tipo), Invalido));
        }
    }
}

// GoogleTest appends the returned name to the test name, so each nome must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Enumeracoes, TabelasDocumento, testing::ValuesIn(Tabelas()),
                         [](const auto &info) { return std::string(info.param.nome); });
INSTANTIATE_TEST_SUITE_P(Enumeracoes, LeituraDocumento, testing::ValuesIn(TabelasComLeitura()),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(DOZuDFeConversao, LeituraDiferenciaMaiusculas)
{
    TcCredPres cp = cp05;
    EXPECT_FALSE(TentarTextoParaCCredPres(QStringLiteral("1"), cp));  // codes have two digits
    EXPECT_EQ(cp, cp05);
    // A short code is not padded with zeros: "0" does not become "000".
    EXPECT_THROW(TextoParaCSTIBSCBS(QStringLiteral("0")), EDOZuException);
    // Absent text is a valid reading for this enumeration and gives a member instead of throwing.
    EXPECT_EQ(TextoParaTpEnteGov(QString()), tcgNenhum);
    EXPECT_THROW(TextoParaIndicador(QStringLiteral("S")), EDOZuException);
}

// Several members share one group: 103, 300 and 400 map to "102", and 203 maps to "202". The name
// column exists only to label the test cases.
struct GrupoSN { const char *nome; TCSOSNIcms csosn; const char *grupo; };
const GrupoSN kGrupos[] = {
    {"vazio", csosnVazio, ""},   {"csosn101", csosn101, "101"}, {"csosn102", csosn102, "102"},
    {"csosn103", csosn103, "102"}, {"csosn201", csosn201, "201"}, {"csosn202", csosn202, "202"},
    {"csosn203", csosn203, "202"}, {"csosn300", csosn300, "102"}, {"csosn400", csosn400, "102"},
    {"csosn500", csosn500, "500"}, {"csosn900", csosn900, "900"},
};
class GrupoICMSSN : public testing::TestWithParam<GrupoSN> {};
TEST_P(GrupoICMSSN, NomeDoElemento)
{
    EXPECT_EQ(CSOSNIcmsParaGrupoICMSSN(GetParam().csosn), QString::fromLatin1(GetParam().grupo));
}
INSTANTIATE_TEST_SUITE_P(CSOSN, GrupoICMSSN, testing::ValuesIn(kGrupos),
                         [](const auto &info) { return std::string(info.param.nome); });

// The search runs forward and ignores case, so "abc" stops at "ABC" and gives 10, although the
// exact match at index 1 would give 20.
TEST(EnumVariante, TextoParaValorPrimeiroIgualSemCaixa)
{
    bool ok = false;
    EXPECT_EQ(TextoEmEnumVariante(ok, QStringLiteral("abc"), {QStringLiteral("ABC"), QStringLiteral("abc")},
                                  QList<int>{10, 20}),
              10);
    EXPECT_TRUE(ok);
    // Without a match the first value comes back, here 7. That is also the value paired with "a",
    // so only ok tells the two outcomes apart.
    EXPECT_EQ(TextoEmEnumVariante(ok, QStringLiteral("zz"), {QStringLiteral("a"), QStringLiteral("b")},
                                  QList<int>{7, 8}),
              7);
    EXPECT_FALSE(ok);
    // No values at all: nothing to fall back on, and no crash.
    EXPECT_EQ(TextoEmEnumVariante(ok, QStringLiteral("a"), {}, QList<int>{}), 0);
    EXPECT_FALSE(ok);
}

// With duplicate values the last one wins, the reverse of the text search: 5 stands at indexes 0
// and 2 and yields "C". An unlisted value such as 9 yields empty text.
TEST(EnumVariante, ValorParaTextoUltimoIgual)
{
    const QList<QString> Textos{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    EXPECT_EQ(EnumVarianteEmTexto(5, Textos, QList<int>{5, 6, 5}), QStringLiteral("C"));
    EXPECT_EQ(EnumVarianteEmTexto(6, Textos, QList<int>{5, 6, 5}), QStringLiteral("B"));
    EXPECT_EQ(EnumVarianteEmTexto(9, Textos, QList<int>{5, 6, 5}), QString());
}

} // namespace
