/*
 * Checks the fiscal lookups: the reverse CFOP, tax situation texts, emission types, cancellation
 * limits and contingency environments. Most tests are tables of inputs and expected answers, run
 * one case at a time. Only the reverse CFOP touches a database, so its fixture adds rows to a
 * temporary one, while the other lookups are called straight on TPZ_Fiscal. Unknown input is part
 * of every lookup table's cases where it has a defined answer: an empty text, -1, 0 or false, not
 * an exception. Several tests also go from index to text and back, so the order of the underlying
 * tables matters.
 */
#include <gtest/gtest.h>

#include "BaseTemporaria.h"
#include "DOZuDFeTipos.h"
#include "TPZ_Fiscal.h"

namespace {

// --- Reverse CFOP -----------------------------------------------------------

// A CFOP table with one operation code beyond the fixed list.
class CFOPInverso : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        // Each row is the target of one swap case below: 5999 turns into 1999, and 1904 into 5904.
        Executar("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (1, '1999', 'Outra entrada de teste')");
        Executar("insert into CFOP (ID, CFOP, NATUREZA_OPERACAO) values (2, '5904', 'Remessa para venda fora')");
    }
};

struct CasoCFOP {
    const char *nome;
    const char *cfop;
    const char *inverso;
};

// The fixed list comes first, after dots and blanks are removed: 5.102 gives 1202, which no digit
// swap would produce. Otherwise the first digit changes side, 5 with 1 and 6 with 2, and the
// result must exist in the CFOP table. 5998 becomes 1998, which has no row, so the answer is 1949;
// 2777 becomes 6777 and ends as 6949. Anything but four digits starting with 1, 2, 3, 5, 6 or 7
// gives an empty text.
const CasoCFOP kCFOP[] = {
    {"tabela_com_ponto", "5.102", "1202"},
    {"tabela_entrada", "1.556", "5556"},
    {"tabela_importacao", "3127", "7211"},
    {"tabela_exportacao", "7105", "3201"},
    {"tabela_com_espacos", " 6108 ", "2202"},
    {"troca_encontrada_no_banco", "5999", "1999"},
    {"troca_de_saida_para_entrada", "1904", "5904"},
    {"troca_sem_linha_vai_para_949", "5998", "1949"},
    {"troca_interestadual_sem_linha", "2777", "6949"},
    {"primeiro_digito_4", "4102", ""},
    {"primeiro_digito_0", "0102", ""},
    {"primeiro_digito_9", "9102", ""},
    {"tres_digitos", "510", ""},
    {"cinco_digitos", "51020", ""},
    {"letras", "51A2", ""},
    {"negativo", "-102", ""},
    {"vazio", "", ""},
};

class CFOPInversoPorCaso : public CFOPInverso, public testing::WithParamInterface<CasoCFOP> {};

TEST_P(CFOPInversoPorCaso, ConfereComATabela)
{
    const CasoCFOP &c = GetParam();
    // The fixture's transaction is handed over without being started, and the lookup has to work
    // that way.
    EXPECT_EQ(GetCFOPInverso(QString::fromUtf8(c.cfop), FBase->Transaction()), QString::fromLatin1(c.inverso));
    // The transaction only chose the database: nothing is left open on it.
    EXPECT_FALSE(FBase->Transaction()->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Casos, CFOPInversoPorCaso, testing::ValuesIn(kCFOP),
                         [](const auto &i) { return std::string(i.param.nome); });

TEST(CFOPInversoSemBanco, CodigoDaTabelaNaoConsultaOBanco)
{
    // Not connected: any query would raise.
    TAbsDataBase lSemConexao;
    TAbsTransaction t(&lSemConexao);
    EXPECT_EQ(GetCFOPInverso(QStringLiteral("6108"), &t), "2202");
    EXPECT_EQ(GetCFOPInverso(QStringLiteral("4102"), &t), "");
    // 5999 is not in the fixed list, so the swapped code 1999 has to be looked up, and that is
    // where the missing connection shows.
    EXPECT_ANY_THROW(GetCFOPInverso(QStringLiteral("5999"), &t));
}

// --- Tax situation texts ----------------------------------------------------

TEST(SituacaoTributaria, TextosPorTributoECodigo)
{
    // The code is searched within one tax: 60 exists for ICMS, but the same code for IPI gives an
    // empty text.
    EXPECT_EQ(TPZ_Fiscal::SituacaoTributariaStrGet(Trbt_ICMS, "60"),
              "60 - ICMS cobrado anteriormente por substituição tributária");
    EXPECT_EQ(TPZ_Fiscal::SituacaoTributariaStrGet(Trbt_IPI, "60"), "");
    EXPECT_EQ(TPZ_Fiscal::SituacaoTributariaStrGet(Trbt_IPI, "99"), "99 - Outras saídas");
    EXPECT_EQ(TPZ_Fiscal::SituacaoTributariaStrGet(Trbt_COFINS, "06"), "06 - Operação Tributável – Alíquota zero");
    // Codes are compared as text with both digits; 6 is not padded to 06.
    EXPECT_EQ(TPZ_Fiscal::SituacaoTributariaStrGet(Trbt_ICMS, "6"), "");
}

struct CasoIndice {
    TTributo tributo;
    const char *codigo;
    int indice;
};

// Rows sit in blocks by tax: ICMS 0 to 11, IPI 12 to 25, PIS 26 to 58 and COFINS 59 to 91. The
// first and last code of each block pin its borders, so a row inserted anywhere shifts the later
// ones and fails here. A code the tax does not have gives -1.
const CasoIndice kIndices[] = {
    {Trbt_ICMS, "00", 0},  {Trbt_ICMS, "90", 11},   {Trbt_IPI, "00", 12},  {Trbt_IPI, "99", 25},
    {Trbt_PIS, "01", 26},  {Trbt_PIS, "99", 58},    {Trbt_COFINS, "01", 59}, {Trbt_COFINS, "99", 91},
    {Trbt_PIS, "50", 36},  {Trbt_ICMS, "01", -1},   {Trbt_IPI, "10", -1},
};

class IndiceSituacao : public testing::TestWithParam<CasoIndice> {};

TEST_P(IndiceSituacao, LinhaFixaDaTabela)
{
    const CasoIndice &c = GetParam();
    const int i = TPZ_Fiscal::SituacaoTributariaIndGet(c.tributo, QString::fromLatin1(c.codigo));
    EXPECT_EQ(i, c.indice);
    // For -1 there is no row to compare; otherwise the text at that index must start with the code
    // that was asked for.
    if (i >= 0)
        EXPECT_TRUE(TPZ_Fiscal::SituacaoTributariaStrGet(i).startsWith(QString::fromLatin1(c.codigo) + " - "));
}

INSTANTIATE_TEST_SUITE_P(Indices, IndiceSituacao, testing::ValuesIn(kIndices));

TEST(SituacaoTributaria, TabelaCompletaEDescricoesVoltamAoRegistro)
{
    // Indexed directly by the tax enum, so its four values have to lie between 0 and 3.
    int lPorTributo[4] = {};
    for (int i = 0; i < TPZ_Fiscal::kSituacoesTributarias; ++i) {
        const QString lTexto = TPZ_Fiscal::SituacaoTributariaStrGet(i);
        // The record is found again from the full text alone, with no tax given, which is why
        // identical texts cannot be told apart.
        const TSituacaoTributariaRec r = TPZ_Fiscal::SituacaoTributariaRecGet(lTexto);
        ++lPorTributo[r.Tributo];
        EXPECT_EQ(r.Codigo + " - " + r.Nome, lTexto);
        // PIS and COFINS share their texts: the COFINS rows come back as PIS.
        EXPECT_EQ(r.Tributo, i < 12 ? Trbt_ICMS : i < 26 ? Trbt_IPI : Trbt_PIS) << i;
    }
    EXPECT_EQ(lPorTributo[Trbt_ICMS], 12);
    EXPECT_EQ(lPorTributo[Trbt_IPI], 14);
    // 33 PIS rows plus the 33 COFINS rows that resolve to PIS; with 12 and 14 that accounts for
    // all 92.
    EXPECT_EQ(lPorTributo[Trbt_PIS], 66);
    EXPECT_EQ(lPorTributo[Trbt_COFINS], 0);

    const TSituacaoTributariaRec r = TPZ_Fiscal::SituacaoTributariaRecGet("49 - Outras entradas");
    EXPECT_EQ(r.Tributo, Trbt_IPI);
    EXPECT_EQ(r.Operacao, SitTp_Entrada);
    const TSituacaoTributariaRec lOutros = TPZ_Fiscal::SituacaoTributariaRecGet("99 - Outras Operações");
    EXPECT_EQ(lOutros.Operacao, SitTp_Outros);
    // A beginning of a text is not enough to match. The record that comes back still reads as ICMS
    // and Entrada, its default values, so only the empty Codigo tells a caller that nothing was
    // found.
    const TSituacaoTributariaRec lVazio = TPZ_Fiscal::SituacaoTributariaRecGet("60 - ICMS");
    EXPECT_TRUE(lVazio.Codigo.isEmpty());
    EXPECT_EQ(lVazio.Tributo, Trbt_ICMS);
    EXPECT_EQ(lVazio.Operacao, SitTp_Entrada);
    // Out of range reads nothing rather than memory beyond the table.
    EXPECT_EQ(TPZ_Fiscal::SituacaoTributariaStrGet(92), "");
    EXPECT_EQ(TPZ_Fiscal::SituacaoTributariaStrGet(-1), "");
}

TEST(SituacaoSimples, CodigosETextos)
{
    // The argument is a position from 0 to 9, not the code itself: 6 stands for code 300.
    EXPECT_EQ(TPZ_Fiscal::SitSOSNTStrGet(0), "101 - Tributada pelo Simples Nacional com permissão de crédito");
    EXPECT_EQ(TPZ_Fiscal::SitSOSNTStrGet(6), "300 - Imune");
    EXPECT_EQ(TPZ_Fiscal::SitSOSNTStrGet(9), "900 - Outros");
    EXPECT_EQ(TPZ_Fiscal::SitSOSNTStrGet(10), "");
    EXPECT_EQ(TPZ_Fiscal::SitSOSNTStrGetDesc("400 - Não tributada pelo Simples Nacional"), 7);
    // The text must match exactly, accents included; without the tilde it is not found and gives
    // -1.
    EXPECT_EQ(TPZ_Fiscal::SitSOSNTStrGetDesc("400 - Nao tributada pelo Simples Nacional"), -1);
    EXPECT_EQ(TPZ_Fiscal::SitSOSNTDescricaoLonga(6),
              "Classificam-se neste código as operações praticadas por optantes pelo Simples Nacional "
              "contempladas com imunidade do ICMS.");
    // Listed in table order, so kCodigos[i] is the code expected at position i; the loop also
    // takes each text back to its index.
    const int kCodigos[] = {101, 102, 103, 201, 202, 203, 300, 400, 500, 900};
    for (int i = 0; i < TPZ_Fiscal::kSituacoesSimples; ++i) {
        EXPECT_EQ(TPZ_Fiscal::SitSOSNTCodigo(i), kCodigos[i]);
        EXPECT_EQ(TPZ_Fiscal::SitSOSNTStrGetDesc(TPZ_Fiscal::SitSOSNTStrGet(i)), i);
    }
}

// --- Emission types -----------------------------------------------------------

TEST(FormaEmissao, OrdinalDoTipoDoDocumento)
{
    // The expected number is the ordinal of the document's own type, not that of the form. The
    // last pair is the eighth, position 7 from 0, yet must give 8, so casting the form would not
    // do.
    const std::pair<TNFEFormaEmissao, TDOZuTipoEmissao> kPares[] = {
        {NFEFrmEms_Normal, teNormal}, {NFEFrmEms_FS, teContingencia}, {NFEFrmEms_SCAN, teSCAN},
        {NFEFrmEms_DPEC, teDPEC},     {NFEFrmEms_FSDA, teFSDA},       {NFEFrmEms_SVC_AN, teSVCAN},
        {NFEFrmEms_SVC_RS, teSVCRS},  {NFEFrmEms_NFCEOffLine, teOffLine},
    };
    for (const auto &[lForma, lTipo] : kPares)
        EXPECT_EQ(TPZ_Fiscal::NFEFormaEmissaoToPCNFormaEmissao(lForma), quint16(lTipo)) << int(lForma);
    // Off-line skips the SVC-SP type.
    EXPECT_EQ(TPZ_Fiscal::NFEFormaEmissaoToPCNFormaEmissao(NFEFrmEms_NFCEOffLine), 8);
}

// --- Cancellation limits ------------------------------------------------------

struct CasoPrazo {
    const char *uf;
    // Both limits are in minutes, with the consumer invoice first.
    int nfce;
    int nfe;
};

// 30 is half an hour, 480 eight hours, 1440 one day and 10080 seven days. The two limits are
// independent: MT allows a day for the NFC-e but only eight hours for the NF-e. Unknown codes, EX
// and lower case give 0, so callers must pass the code in capitals.
const CasoPrazo kPrazos[] = {
    {"SP", 30, 1440}, {"AM", 1440, 1440}, {"PR", 30, 10080}, {"RS", 30, 10080}, {"MT", 1440, 480},
    {"DF", 30, 1440}, {"TO", 30, 1440},   {"AC", 1440, 1440}, {"EX", 0, 0},     {"sp", 0, 0},
    {"XX", 0, 0},     {"", 0, 0},
};

class PrazoCancelamento : public testing::TestWithParam<CasoPrazo> {};

TEST_P(PrazoCancelamento, MinutosPorUF)
{
    const CasoPrazo &c = GetParam();
    EXPECT_EQ(TPZ_Fiscal::GetTempoCancelamentoNFCe(QString::fromLatin1(c.uf)), c.nfce);
    EXPECT_EQ(TPZ_Fiscal::GetTempoCancelamentoNFe(QString::fromLatin1(c.uf)), c.nfe);
}

// Named by position, because one of the codes is empty and would not tell its case apart by name.
INSTANTIATE_TEST_SUITE_P(UFs, PrazoCancelamento, testing::ValuesIn(kPrazos),
                         [](const auto &i) { return "uf_" + std::to_string(i.index); });

// The contingency environments: every state is served by exactly one of the two, the
// others (and a code in lower case) by none.
struct CasoContingencia {
    const char *uf;
    // Two flags rather than one choice, so that a code served by neither can be expressed as well.
    bool svan, svrs;
};

// 14 codes go to the first environment and 13 to the second, together the 26 states and the
// Federal District. RS itself is served by SVC_AN, not by the environment named after it.
const CasoContingencia kContingencias[] = {
    {"AC", true, false},  {"AL", true, false},  {"AP", true, false},  {"MG", true, false},  {"PB", true, false},
    {"RJ", true, false},  {"RS", true, false},  {"RO", true, false},  {"RR", true, false},  {"SC", true, false},
    {"SE", true, false},  {"SP", true, false},  {"TO", true, false},  {"DF", true, false},  {"AM", false, true},
    {"BA", false, true},  {"CE", false, true},  {"ES", false, true},  {"GO", false, true},  {"MA", false, true},
    {"MT", false, true},  {"MS", false, true},  {"PA", false, true},  {"PE", false, true},  {"PI", false, true},
    {"PR", false, true},  {"RN", false, true},  {"EX", false, false}, {"sp", false, false}, {"", false, false},
};

class ContingenciaPorUF : public testing::TestWithParam<CasoContingencia> {};

TEST_P(ContingenciaPorUF, UmAmbientePorEstado)
{
    const CasoContingencia &c = GetParam();
    const QString lUF = QString::fromLatin1(c.uf);
    EXPECT_EQ(TPZ_Fiscal::ContingenciaAtende(NFEFrmEms_SVC_AN, lUF), c.svan);
    EXPECT_EQ(TPZ_Fiscal::ContingenciaAtende(NFEFrmEms_SVC_RS, lUF), c.svrs);
    // Normal emission is no contingency, so it answers false for every code, even those both
    // columns mark as served.
    EXPECT_FALSE(TPZ_Fiscal::ContingenciaAtende(NFEFrmEms_Normal, lUF));
}

INSTANTIATE_TEST_SUITE_P(UFs, ContingenciaPorUF, testing::ValuesIn(kContingencias),
                         [](const auto &i) { return "uf_" + std::to_string(i.index); });

TEST(Contingencia, SiglasNomesEEstadosPorExtenso)
{
    EXPECT_EQ(TPZ_Fiscal::ContingenciaSigla(NFEFrmEms_SVC_AN), QStringLiteral("SVAN"));
    // This short name is SVRS, while the refusal text tested further down writes SVCRS; the two
    // are separate strings.
    EXPECT_EQ(TPZ_Fiscal::ContingenciaSigla(NFEFrmEms_SVC_RS), QStringLiteral("SVRS"));
    EXPECT_EQ(TPZ_Fiscal::ContingenciaNome(NFEFrmEms_SVC_AN), QStringLiteral("Sefaz Virtual Ambiente Nacional"));
    EXPECT_EQ(TPZ_Fiscal::ContingenciaNome(NFEFrmEms_SVC_RS), QStringLiteral("Sefaz Virtual do Rio Grande do Sul"));
    // Only the end of one list and the start of the other are checked here; the full lists are
    // compared in the refusal test.
    EXPECT_TRUE(TPZ_Fiscal::ContingenciaEstados(NFEFrmEms_SVC_AN).endsWith(QStringLiteral("e para o Distrito Federal")));
    EXPECT_TRUE(TPZ_Fiscal::ContingenciaEstados(NFEFrmEms_SVC_RS).startsWith(QStringLiteral("Amazonas, Bahia, Ceará")));
    // Forms without a virtual environment give an empty text, so the result can be shown without a
    // check for the form.
    EXPECT_TRUE(TPZ_Fiscal::ContingenciaSigla(NFEFrmEms_FS).isEmpty());
    EXPECT_TRUE(TPZ_Fiscal::ContingenciaNome(NFEFrmEms_NFCEOffLine).isEmpty());
}

// One text for the parameters, the invoice and the emission; only the line break is the caller's.
TEST(Contingencia, RecusaPorEstadoNaoAtendido)
{
    const struct {
        TNFEFormaEmissao forma;
        // quebra is inserted right after the colon, and esperado is the complete text with that
        // break already in it.
        const char *quebra, *esperado;
    } kCasos[] = {
        {NFEFrmEms_SVC_AN, "\r",
         "Sefaz Virtual Ambiente Nacional (SVAN), só pode ser usado pelos seguintes estados:\r Acre, Alagoas, Amapá, "
         "Minas Gerais, Paraíba, Rio de Janeiro, Rio Grande do Sul, Rondônia, Roraima, Santa Catarina, Sergipe, São "
         "Paulo e Tocantins e para o Distrito Federal"},
        {NFEFrmEms_SVC_RS, "\r\n",
         "Sefaz Virtual do Rio Grande do Sul (SVCRS), só pode ser usado pelos seguintes estados:\r\nAmazonas, Bahia, "
         "Ceará, Espírito Santo, Goiás, Maranhão, Mato Grosso, Mato Grosso do Sul, Pará, Pernambuco, Piauí, Paraná e "
         "Rio Grande do Norte."},
    };
    // Compared whole, so the differences between the two texts count: the first has a blank after
    // the break and no final period, the second has the period and no blank.
    for (const auto &c : kCasos)
        EXPECT_EQ(TPZ_Fiscal::ContingenciaRecusa(c.forma, QString::fromLatin1(c.quebra)), QString::fromUtf8(c.esperado));
}

}  // namespace
