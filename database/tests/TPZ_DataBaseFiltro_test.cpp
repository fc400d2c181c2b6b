/*
 * Checks the functions that build SQL conditions as text. A builder receives the filter by
 * reference and appends a parenthesised term, glued with "and" or "or" when the filter already
 * holds something. Case tables compare the exact text, limit cases check that a refused input
 * leaves the filter as it was, and two tests alter the regional settings to show that numbers and
 * dates do not follow them. The last fixture runs the built conditions on Firebird and counts the
 * rows they select, which proves that the literals are readable there.
 */
#include <gtest/gtest.h>
#include <functional>

#include "BaseTemporaria.h"
#include "DateUtils.h"
#include "FormatSettings.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"

namespace {

const TDateTime kNatal = EncodeDate(2024, 12, 25);
// A TDateTime counts days and holds the time as a fraction of a day, so adding EncodeTime to a
// date gives 18:30:05 on that day.
const TDateTime kNatalNoite = EncodeDate(2024, 12, 25) + EncodeTime(18, 30, 5, 0);

// Both ends are included: 1 to 1501 gives 1501 values.
TArrayOfInteger Sequencia(int pDe, int pAte)
{
    TArrayOfInteger lValores;
    for (int i = pDe; i <= pAte; ++i)
        lValores << i;
    return lValores;
}

// Writes the expected list independently of the code under test, without the outer parentheses:
// ("ID", 1501, 1501) gives ID in (1501).
QString InLista(const QString &pCampo, int pDe, int pAte)
{
    QStringList lNumeros;
    for (int i = pDe; i <= pAte; ++i)
        lNumeros << QString::number(i);
    return pCampo + QStringLiteral(" in (") + lNumeros.join(QLatin1Char(',')) + QLatin1Char(')');
}

// One builder call on a condition text that already holds (A = 1).
struct CasoFiltro {
    const char *nome;
    // std::function gives calls with different argument lists one common shape, so that they fit
    // in a single table.
    std::function<void(QString &)> montar;
    // The term includes its glue, and spacing counts: " and " has one blank on either side, " or
    // " has two after the word. An empty term means that the call adds nothing.
    const char *termo;  // what is appended after "(A = 1)"
};

// Some rules the cases fix: dates are written month/day/year, FiltraData drops the hour, and
// Diferente on a date adds no term. A number given as text is kept as typed (-1.50), while a
// double is formatted (10.0 becomes 10). Equality and IgualA differ too: the first compares with
// =, the second with LIKE, leaving % and _ of the text active as wildcards.
const CasoFiltro kCasos[] = {
    {"data_igual", [](QString &f) { TPZ_DataBase::FiltraData(f, "DT", kNatal, Igual); },
     " and (DT = '12/25/2024')"},
    {"data_sem_hora", [](QString &f) { TPZ_DataBase::FiltraData(f, "DT", kNatalNoite, Maior); },
     " and (DT > '12/25/2024')"},
    {"data_periodo",
     [](QString &f) { TPZ_DataBase::FiltraData(f, "DT_EMISSAO", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)); },
     " and (DT_EMISSAO between '03/01/2024' and '03/31/2024')"},
    {"datahora_menor_ou_igual", [](QString &f) { TPZ_DataBase::FiltraDataHora(f, "DH", kNatalNoite, MenorOuIgual); },
     " and (DH <= '12/25/2024 18:30:05')"},
    {"datahora_periodo",
     [](QString &f) { TPZ_DataBase::FiltraDataHora(f, "DH", EncodeDate(2024, 1, 2), kNatalNoite); },
     " and (DH between '01/02/2024 00:00:00' and '12/25/2024 18:30:05')"},
    {"nro_real_maior_ou_igual", [](QString &f) { TPZ_DataBase::FiltraNro(f, "VALOR", 1500.75, MaiorOuIgual, true); },
     " and (VALOR >= 1500.75)"},
    {"nro_real_diferente_or", [](QString &f) { TPZ_DataBase::FiltraNro(f, "V.VALOR", -0.25, Diferente, false); },
     " or  (V.VALOR <> -0.25)"},
    {"nro_real_menor", [](QString &f) { TPZ_DataBase::FiltraNro(f, "VALOR", 10.0, Menor, true); },
     " and (VALOR < 10)"},
    {"nro_texto_diferente", [](QString &f) { TPZ_DataBase::FiltraNro(f, "QTDE", QStringLiteral("10"), Diferente, true); },
     " and (QTDE <> 10)"},
    {"nro_texto_como_veio", [](QString &f) { TPZ_DataBase::FiltraNro(f, "QTDE", QStringLiteral("-1.50"), Igual, true); },
     " and (QTDE = -1.50)"},
    {"nro_periodo", [](QString &f) { TPZ_DataBase::FiltraNro(f, "VALOR", 10.0, 20.5); },
     " and (VALOR between 10 and 20.5)"},
    {"nros_tres", [](QString &f) { TPZ_DataBase::FiltraNros(f, "ID", TArrayOfInteger{1, 2, 3}, true); },
     " and (ID in (1,2,3))"},
    {"nros_lista_or",
     [](QString &f) {
         // Passing an address selects the overload that takes a pointer to the list; the local
         // list outlives the call.
         const TArrayOfInteger lLista{7, -2};
         TPZ_DataBase::FiltraNros(f, "ID", &lLista, false);
     },
     " or  (ID in (7,-2))"},
    {"str_igual_com_aspas", [](QString &f) { TPZ_DataBase::FiltraStr(f, "NOME", QStringLiteral("O'BRIEN"), true); },
     " and (NOME = 'O''BRIEN')"},
    {"str_contem", [](QString &f) { TPZ_DataBase::FiltraStr(f, "NOME", QStringLiteral(" ana "), Contem, true); },
     " and (NOME LIKE '% ana %')"},
    {"str_igual_a_mantem_curingas",
     [](QString &f) { TPZ_DataBase::FiltraStr(f, "NOME", QStringLiteral("50%_x"), IgualA, true); },
     " and (NOME LIKE '50%_x')"},
    {"str_inicia_com", [](QString &f) { TPZ_DataBase::FiltraStr(f, "NOME", QStringLiteral("O'BRIEN"), IniciaCom, true); },
     " and (NOME LIKE 'O''BRIEN%')"},
    {"str_termina_com", [](QString &f) { TPZ_DataBase::FiltraStr(f, "NOME", QStringLiteral("SA"), TerminaCom, false); },
     " or  (NOME LIKE '%SA')"},
    {"strparam_dois_pedacos",
     [](QString &f) { TPZ_DataBase::FiltraStrParam(f, "NOME", QStringLiteral("ana;maria"), QStringLiteral(";"), true); },
     " and (NOME LIKE '%ana%') and (NOME LIKE '%maria%')"},
    {"strparam_virgulas_brancos_e_separador_final",
     [](QString &f) {
         // The text is split at the separator, commas are removed, outer blanks trimmed and empty
         // pieces dropped: " a,na " becomes ana, " o'b" becomes o'b with its quote doubled in the
         // literal, and the piece after the last semicolon vanishes.
         TPZ_DataBase::FiltraStrParam(f, "NOME", QStringLiteral(" a,na ; o'b;"), QStringLiteral(";"), false);
     },
     " or  (NOME LIKE '%ana%') or  (NOME LIKE '%o''b%')"},
    {"strparam_pedacos_vazios",
     [](QString &f) { TPZ_DataBase::FiltraStrParam(f, "NOME", QStringLiteral(";a;;"), QStringLiteral(";"), true); },
     " and (NOME LIKE '%a%')"},
    {"strparam_pedacos_so_de_virgulas_e_brancos",
     [](QString &f) { TPZ_DataBase::FiltraStrParam(f, "NOME", QStringLiteral(" , ;b; ,,"), QStringLiteral(";"), true); },
     " and (NOME LIKE '%b%')"},
    {"strparam_so_separadores",
     [](QString &f) { TPZ_DataBase::FiltraStrParam(f, "NOME", QString(24000, QLatin1Char(';')), QStringLiteral(";"), true); },
     ""},
    {"strparam_separador_de_dois_caracteres",
     [](QString &f) { TPZ_DataBase::FiltraStrParam(f, "NOME", QStringLiteral("a;b"), QStringLiteral(";;"), true); },
     " and (NOME LIKE '%a;b%')"},
    {"strparam_texto_vazio",
     [](QString &f) { TPZ_DataBase::FiltraStrParam(f, "NOME", QString(), QStringLiteral(";"), true); }, ""},
    {"data_diferente_nada", [](QString &f) { TPZ_DataBase::FiltraData(f, "DT", kNatal, Diferente); }, ""},
    {"datahora_diferente_nada", [](QString &f) { TPZ_DataBase::FiltraDataHora(f, "DT", kNatal, Diferente); }, ""},
};

class FiltroTermo : public testing::TestWithParam<CasoFiltro> {};

}  // namespace

TEST_P(FiltroTermo, AcrescentaOTermoEsperado)
{
    QString lFiltro = QStringLiteral("(A = 1)");
    GetParam().montar(lFiltro);
    EXPECT_EQ(lFiltro, QStringLiteral("(A = 1)") + QString::fromUtf8(GetParam().termo));

    // On an empty text the first term stands alone, without its glue.
    QString lVazio;
    // The same call runs again on an empty filter, where the pAnd choice has no effect on the
    // first term.
    GetParam().montar(lVazio);
    QString lEsperado = QString::fromUtf8(GetParam().termo);
    // Cuts the expected text up to its first parenthesis, which removes the leading glue but keeps
    // the one between two terms of the same call. An empty term has no parenthesis to look for.
    if (!lEsperado.isEmpty())
        lEsperado.remove(0, lEsperado.indexOf(QLatin1Char('(')));
    EXPECT_EQ(lVazio, lEsperado);
}

INSTANTIATE_TEST_SUITE_P(Construtores, FiltroTermo, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

namespace {

QString Repetir(const QString &pPedaco, int pVezes)
{
    QString lTexto;
    for (int i = 0; i < pVezes; ++i)
        lTexto += pPedaco;
    return lTexto;
}

// Search texts past the limits: refused before any statement exists, the filter untouched.
struct CasoLimite {
    const char *nome;
    std::function<void(QString &)> montar;
    bool recusa;
};

// The limits are tested from both sides: 100 pieces pass and 101 are refused; a general search of
// 50000 characters passes and one of 200000 is refused. With its default columns FiltroGenerico
// writes the text twice, so the accepted case already produces more than 100000 characters.
const CasoLimite kLimites[] = {
    {"cem_pedacos", [](QString &f) { TPZ_DataBase::FiltraStrParam(f, "NOME", Repetir("ab;", 100), ";"); }, false},
    {"cento_e_um_pedacos", [](QString &f) { TPZ_DataBase::FiltraStrParam(f, "NOME", Repetir("ab;", 101), ";"); },
     true},
    {"vinte_e_quatro_mil_pedacos",
     [](QString &f) { TPZ_DataBase::FiltraStrParam(f, "NOME", Repetir("a;", 24000), ";"); }, true},
    {"pedaco_enorme",
     [](QString &f) { TPZ_DataBase::FiltraStrParam(f, "NOME", QString(200000, QLatin1Char('x')), ";"); }, true},
    {"texto_enorme", [](QString &f) { TPZ_DataBase::FiltraStr(f, "NOME", QString(200000, QLatin1Char('x')), Contem); },
     true},
    {"generico_enorme", [](QString &f) { TPZ_DataBase::FiltroGenerico(f, QString(200000, QLatin1Char('x'))); }, true},
    {"generico_no_limite",
     [](QString &f) { TPZ_DataBase::FiltroGenerico(f, QString(50000, QLatin1Char('x'))); }, false},
};

class LimiteDoFiltro : public testing::TestWithParam<CasoLimite> {};

}  // namespace

TEST_P(LimiteDoFiltro, RecusaSemTocarNoFiltro)
{
    QString lFiltro = QStringLiteral("(A = 1)");
    if (!GetParam().recusa) {
        GetParam().montar(lFiltro);
        // The starting text "(A = 1)" is 7 characters long, so a greater size shows that a term
        // was really added.
        EXPECT_GT(lFiltro.size(), 7);
        EXPECT_LE(lFiltro.size(), TPZ_DataBase::kMaxTamanhoFiltro);
        return;
    }
    // A builder has to check its input before it appends anything; a caller that catches the
    // exception still holds its former filter.
    EXPECT_THROW(GetParam().montar(lFiltro), TExceptionValidacao);
    EXPECT_EQ(lFiltro, QStringLiteral("(A = 1)"));
}

INSTANTIATE_TEST_SUITE_P(Textos, LimiteDoFiltro, testing::ValuesIn(kLimites),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(TPZ_DataBaseFiltro, FiltroColaNaOrdemDasChamadasSemReagrupar)
{
    // Terms are joined in call order without extra parentheses, and SQL binds "and" tighter than
    // "or": after the third call the text reads as (A and B) or C. A caller that needs another
    // grouping has to supply the parentheses in its condition.
    QString lFiltro;
    TPZ_DataBase::Filtro(lFiltro, QStringLiteral("A = 1"), false);
    EXPECT_EQ(lFiltro, QStringLiteral("(A = 1)"));
    TPZ_DataBase::Filtro(lFiltro, QStringLiteral("B = 2"), true);
    EXPECT_EQ(lFiltro, QStringLiteral("(A = 1) and (B = 2)"));
    TPZ_DataBase::Filtro(lFiltro, QStringLiteral("C = 3"), false);
    EXPECT_EQ(lFiltro, QStringLiteral("(A = 1) and (B = 2) or  (C = 3)"));
    // The condition goes in untouched, blanks included.
    TPZ_DataBase::Filtro(lFiltro, QStringLiteral(" D "), true);
    EXPECT_EQ(lFiltro, QStringLiteral("(A = 1) and (B = 2) or  (C = 3) and ( D )"));
}

TEST(TPZ_DataBaseFiltro, FiltroGenericoPadraoComoOsExemplos)
{
    QString lFiltro;
    // Without column arguments ID is compared with the plain text and DESCRICAO with the text
    // anywhere inside; the casts let LIKE work on a numeric ID as well.
    TPZ_DataBase::FiltroGenerico(lFiltro, QStringLiteral("abc"));
    EXPECT_EQ(lFiltro, QStringLiteral("(((CAST(ID AS VARCHAR(2000)) LIKE 'abc') or  "
                                      "(CAST(DESCRICAO AS VARCHAR(2000)) LIKE '%abc%')))"));

    // An existing filter is wrapped in parentheses before the search is added with "and", so an
    // "or" inside it cannot detach from the new condition.
    lFiltro = QStringLiteral("(X = 1)");
    TPZ_DataBase::FiltroGenerico(lFiltro, QStringLiteral("abc"));
    EXPECT_EQ(lFiltro, QStringLiteral("((X = 1)) and (((CAST(ID AS VARCHAR(2000)) LIKE 'abc') or  "
                                      "(CAST(DESCRICAO AS VARCHAR(2000)) LIKE '%abc%')))"));
}

TEST(TPZ_DataBaseFiltro, FiltroGenericoTrocaAcentosEPontuacaoPorCuringa)
{
    QString lFiltro;
    // Outer blanks go first, then the accented letters and the apostrophe become _, which matches
    // any one character. In "d'água" two such characters are adjacent, hence "d__gua".
    TPZ_DataBase::FiltroGenerico(lFiltro, QStringLiteral("  São d'água "), {QStringLiteral("C.NOME")}, {IniciaCom});
    // No quote of the operator's text reaches the statement.
    EXPECT_EQ(lFiltro, QStringLiteral("(((CAST(C.NOME AS VARCHAR(2000)) LIKE 'S_o d__gua%')))"));

    // Columns and comparison kinds are paired by position, so two columns with one kind are
    // refused.
    EXPECT_THROW(TPZ_DataBase::FiltroGenerico(lFiltro, QStringLiteral("x"), {QStringLiteral("A"), QStringLiteral("B")},
                                              {Contem}),
                 TExceptionErroInterno);
}

TEST(TPZ_DataBaseFiltro, NrosAbertosDivididosEmBlocosDe1500)
{
    struct Caso { int total; QString esperado; };
    const QString lA = InLista(QStringLiteral("ID"), 1, 1500);
    // One in list holds at most 1500 values. Exactly 1500 stay in a single term, 1501 leave a
    // second list with one value, and 3001 give lists of 1500, 1500 and 1, joined by "or" inside
    // one outer pair of parentheses.
    const Caso lCasos[] = {
        {1500, QLatin1Char('(') + lA + QLatin1Char(')')},
        {1501, QStringLiteral("((") + lA + QStringLiteral(") or  (") + InLista("ID", 1501, 1501) + QStringLiteral("))")},
        {3000, QStringLiteral("((") + lA + QStringLiteral(") or  (") + InLista("ID", 1501, 3000) + QStringLiteral("))")},
        {3001, QStringLiteral("((") + lA + QStringLiteral(") or  (") + InLista("ID", 1501, 3000) +
                   QStringLiteral(") or  (") + InLista("ID", 3001, 3001) + QStringLiteral("))")},
    };
    for (const Caso &lCaso : lCasos) {
        SCOPED_TRACE(lCaso.total);
        QString lFiltro;
        TPZ_DataBase::FiltraNros(lFiltro, QStringLiteral("ID"), Sequencia(1, lCaso.total), true);
        EXPECT_EQ(lFiltro, lCaso.esperado);
    }
    // The whole group takes the caller's glue.
    QString lFiltro = QStringLiteral("(A = 1)");
    // The outer pair matters once something precedes the group: the given glue then applies to all
    // blocks together and not just to the first.
    TPZ_DataBase::FiltraNros(lFiltro, QStringLiteral("ID"), Sequencia(1, 1501), false);
    EXPECT_TRUE(lFiltro.startsWith(QStringLiteral("(A = 1) or  ((ID in (1,2,")));
    EXPECT_TRUE(lFiltro.endsWith(QStringLiteral(") or  (ID in (1501)))")));
}

TEST(TPZ_DataBaseFiltro, NrosEmListaRecusaMaisDe1500ENaoTocaOFiltro)
{
    // The pointer overload does not split a long list as the value overload does; it refuses 1501
    // values with a message meant for the user.
    const TArrayOfInteger lLonga = Sequencia(1, 1501);
    QString lFiltro = QStringLiteral("(A = 1)");
    try {
        TPZ_DataBase::FiltraNros(lFiltro, QStringLiteral("ID"), &lLonga, true);
        FAIL() << "1501 itens aceitos";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Não pode ser selecionado mais de 1500 itens!"));
    }
    EXPECT_EQ(lFiltro, QStringLiteral("(A = 1)"));

    // Exactly 1500 values are still accepted, and they produce one plain list.
    const TArrayOfInteger lCheia = Sequencia(1, 1500);
    TPZ_DataBase::FiltraNros(lFiltro, QStringLiteral("ID"), &lCheia, true);
    EXPECT_EQ(lFiltro, QStringLiteral("(A = 1) and (") + InLista(QStringLiteral("ID"), 1, 1500) + QLatin1Char(')'));
}

TEST(TPZ_DataBaseFiltro, ListaVaziaRecusadaEmVezDeSQLInvalido)
{
    QString lFiltro = QStringLiteral("(A = 1)");
    // An empty list would produce "ID in ()", which is not valid SQL. It is refused in both
    // overloads, as is a null pointer, and the filter stays unchanged.
    EXPECT_THROW(TPZ_DataBase::FiltraNros(lFiltro, QStringLiteral("ID"), TArrayOfInteger{}, true),
                 TExceptionErroInterno);
    const TArrayOfInteger lVazia;
    EXPECT_THROW(TPZ_DataBase::FiltraNros(lFiltro, QStringLiteral("ID"), &lVazia, true), TExceptionErroInterno);
    EXPECT_THROW(TPZ_DataBase::FiltraNros(lFiltro, QStringLiteral("ID"), nullptr, true), TExceptionErroInterno);
    EXPECT_EQ(lFiltro, QStringLiteral("(A = 1)"));
}

TEST(TPZ_DataBaseFiltro, NroEmTextoSoAceitaNumero)
{
    // The text enters the condition without quotes, so it must be a complete number: an optional
    // sign, digits with a point, an optional exponent, and blanks around it.
    for (const char *lValido : {"15", "-1.5", "+.5", "2E10", "3.e-2", " 7 "}) {
        QString lFiltro;
        EXPECT_NO_THROW(TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("N"), QString::fromUtf8(lValido), Igual, true))
            << lValido;
    }
    // Refused are an empty text, a decimal comma, a second point, an exponent without digits
    // before it, and anything following the number.
    for (const char *lInvalido : {"", "1,5", "1; delete from CLIENTE", "1) or (1=1", "ID", "1.2.3", "E5"}) {
        QString lFiltro = QStringLiteral("(A = 1)");
        EXPECT_THROW(TPZ_DataBase::FiltraNro(lFiltro, QStringLiteral("N"), QString::fromUtf8(lInvalido), Igual, true),
                     TExceptionValidacao)
            << lInvalido;
        EXPECT_EQ(lFiltro, QStringLiteral("(A = 1)"));
    }
}

TEST(TPZ_DataBaseFiltro, FloatToDBStrComPontoQualquerQueSejaARegiao)
{
    struct Caso { double valor; const char *texto; };
    // The sum 0.1 + 0.2 is slightly above 0.3 as a double, and the expected 0.3 shows that the
    // digits are rounded before output. Very large values switch to an exponent: 1e20 becomes
    // 1E20.
    const Caso lCasos[] = {
        {1234.5, "1234.5"}, {0.25, "0.25"}, {10, "10"}, {-3.75, "-3.75"}, {0.1 + 0.2, "0.3"},
        {1234567.891, "1234567.891"}, {1e20, "1E20"}, {0.0, "0"},
    };
    // FormatSettings() gives access to shared settings, so a copy is taken here and written back
    // at the end; otherwise later tests would run with changed separators.
    const TFormatSettings lAntes = FormatSettings();
    // The first pass uses the settings as they are, the second sets a point for decimals and a
    // comma for thousands. The expected texts are the same in both.
    for (const bool lRegiaoComPonto : {false, true}) {
        if (lRegiaoComPonto) {
            // A machine whose decimal is a point must not lose it (1234.5 once became 12345).
            FormatSettings().DecimalSeparator = QLatin1Char('.');
            FormatSettings().ThousandSeparator = QLatin1Char(',');
        }
        for (const Caso &lCaso : lCasos)
            EXPECT_EQ(TPZ_DataBase::FloatToDBStr(lCaso.valor), QString::fromUtf8(lCaso.texto))
                << lCaso.texto << (lRegiaoComPonto ? " (ponto)" : " (vírgula)");
    }
    FormatSettings() = lAntes;
}

TEST(TPZ_DataBaseFiltro, DatasNoFormatoDoServidorQualquerQueSejaARegiao)
{
    const TFormatSettings lAntes = FormatSettings();
    // These separators would turn up in a text formatted by region; the expected literal keeps its
    // slashes and colons.
    FormatSettings().DateSeparator = QLatin1Char('-');
    FormatSettings().TimeSeparator = QLatin1Char('.');
    QString lFiltro;
    TPZ_DataBase::FiltraDataHora(lFiltro, QStringLiteral("DH"), kNatalNoite, Igual);
    // The settings are restored before the comparison, so a failed expectation does not leave them
    // altered.
    FormatSettings() = lAntes;
    EXPECT_EQ(lFiltro, QStringLiteral("(DH = '12/25/2024 18:30:05')"));
}

// The texts are handed to the server by callers: each literal form must be one it reads.
class TPZ_DataBaseFiltroNoServidor : public BaseTemporaria {};

TEST_F(TPZ_DataBaseFiltroNoServidor, LiteraisSaoLidosPeloFirebird)
{
    // The rows sit on the edges of the conditions below: DT on the first and last day of March and
    // on 1 April, DH one second apart, and the same city with and without its accent.
    Executar(QStringLiteral("create table T_FILTRO (ID integer, NOME varchar(40), DT date, DH timestamp, "
                            "VALOR numeric(15,2), DESCRICAO varchar(40))"));
    Executar(QStringLiteral("insert into T_FILTRO values (1, 'O''BRIEN', '2024-03-01', '2024-12-25 18:30:05', "
                            "1500.75, 'Sao Paulo')"));
    Executar(QStringLiteral("insert into T_FILTRO values (2, 'ANA', '2024-04-01', '2024-12-25 18:30:06', "
                            "10, 'São Paulo')"));
    Executar(QStringLiteral("insert into T_FILTRO values (3, 'MARIA', '2024-03-31', '2024-12-26 00:00:00', "
                            "-0.25, 'Santos')"));

    struct Caso { const char *nome; std::function<void(QString &)> montar; int linhas; };
    // The row counts follow from those edges. The period includes both ends, so March gives 2; the
    // DH limit of 18:30:05 leaves out the row at 18:30:06. The ids 2 to 3001 fill two blocks and
    // match rows 2 and 3. "São" is searched as S_o and finds both spellings, and "A;I" joined by
    // "and" needs both letters, which MARIA alone has.
    const Caso lCasos[] = {
        {"aspas", [](QString &f) { TPZ_DataBase::FiltraStr(f, "NOME", QStringLiteral("O'BRIEN"), IniciaCom, true); }, 1},
        {"periodo", [](QString &f) { TPZ_DataBase::FiltraData(f, "DT", EncodeDate(2024, 3, 1), EncodeDate(2024, 3, 31)); }, 2},
        {"datahora", [](QString &f) { TPZ_DataBase::FiltraDataHora(f, "DH", kNatalNoite, MenorOuIgual); }, 1},
        {"real", [](QString &f) { TPZ_DataBase::FiltraNro(f, "VALOR", 1500.75, Igual, true); }, 1},
        {"negativo", [](QString &f) { TPZ_DataBase::FiltraNro(f, "VALOR", -0.25, 10.0); }, 2},
        {"lista", [](QString &f) { TPZ_DataBase::FiltraNros(f, "ID", Sequencia(2, 3001), true); }, 2},
        {"generico", [](QString &f) { TPZ_DataBase::FiltroGenerico(f, QStringLiteral("São")); }, 2},
        {"strparam", [](QString &f) { TPZ_DataBase::FiltraStrParam(f, "NOME", QStringLiteral("A;I"), ";", true); }, 1},
    };
    for (const Caso &lCaso : lCasos) {
        SCOPED_TRACE(lCaso.nome);
        QString lFiltro;
        lCaso.montar(lFiltro);
        // The server parses the condition here, so a malformed literal raises instead of giving a
        // wrong count. The printed filter is cut to 200 characters because the list case is
        // thousands of characters long.
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from T_FILTRO where ") + lFiltro).AsInteger(), lCaso.linhas)
            << lFiltro.left(200).toStdString();
    }
}
