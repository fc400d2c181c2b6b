/*
 * Keeps the fiscal code lists as compile-time tables and answers lookups over them by code, by
 * position or by the "code - name" text shown to the user. The tax situations are expanded once,
 * on first use, into one shared read-only list that the TPZ_Fiscal lookups search from the top, so
 * row order decides both the indexes and which of two equal texts is found. Unknown input gives an
 * empty text, 0, -1, false or a default record. GetCFOPInverso is the one function here that reads
 * a database, and only for codes its table lacks.
 */
#include "TPZ_Fiscal.h"

#include <iterator>
#include <vector>

#include "DOZuCodigoLista.h"
#include "DOZuDFeTipos.h"
#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"

namespace {

// Both codes are four digits without the dot, the form GetCFOPInverso normalises its input to
// before comparing.
struct TCodigoPar {
    const char *Codigo;
    const char *Inverso;
};

// The tax is part of the row because codes repeat between taxes: "00" is a row of ICMS and another
// of IPI. The texts stay as UTF-8 literals so the table can be constexpr; Situacoes() turns them
// into QString.
struct TSituacaoLinha {
    TTributo Tributo;
    TSituacaoTributariaOperacao Operacao;
    const char *Codigo;
    const char *Nome;
};

// Has no tax field because Situacoes() reads these rows twice and supplies the tax itself, once as
// PIS and once as COFINS.
struct TSituacaoContribuicao {
    TSituacaoTributariaOperacao Operacao;
    const char *Codigo;
    const char *Nome;
};

// The code is a number here, unlike the CST codes, which need their leading zero. Callers address
// a row by its position, 0 to 9, not by this code.
struct TSimplesLinha {
    int Codigo;
    const char *Nome;
    const char *Explicacao;
};

// Both periods are in minutes: 30 is half an hour, 480 is 8 hours, 1440 is one day and 10080 is
// seven days.
struct TPrazoUF {
    const char *UF;
    int NFCe;
    int NFe;
};

// Returns and counter-operations whose code is not a plain entry/exit swap.
constexpr TCodigoPar kCFOPInverso[] = {
        {"1101", "5201"}, {"1102", "5202"}, {"1111", "5918"}, {"1113", "5919"}, {"1122", "5201"}, {"1126", "5210"}, {"1128", "5210"},
        {"1131", "5213"}, {"1132", "5214"}, {"1135", "5215"}, {"1151", "5208"}, {"1152", "5209"}, {"1159", "5216"}, {"1401", "5410"},
        {"1403", "5411"}, {"1406", "5412"}, {"1407", "5413"}, {"1501", "5503"}, {"1551", "5553"}, {"1555", "5555"}, {"1556", "5556"},
        {"1651", "5660"}, {"1652", "5661"}, {"1653", "5662"}, {"1920", "5921"}, {"2101", "6201"}, {"2102", "6202"}, {"2111", "6918"},
        {"2113", "6919"}, {"2122", "6201"}, {"2126", "6210"}, {"2128", "6210"}, {"2131", "6213"}, {"2132", "6214"}, {"2135", "6215"},
        {"2151", "6208"}, {"2152", "6209"}, {"2159", "6216"}, {"2401", "6410"}, {"2403", "6411"}, {"2406", "6412"}, {"2407", "6413"},
        {"2501", "6503"}, {"2551", "6553"}, {"2555", "6555"}, {"2556", "6556"}, {"2651", "6660"}, {"2652", "6661"}, {"2653", "6662"},
        {"2920", "6921"}, {"3101", "7201"}, {"3102", "7201"}, {"3126", "7210"}, {"3127", "7211"}, {"3128", "7210"}, {"3129", "7212"},
        {"3551", "7553"}, {"3556", "7556"}, {"5101", "1201"}, {"5102", "1202"}, {"5103", "1201"}, {"5105", "1201"}, {"5106", "1202"},
        {"5109", "1203"}, {"5110", "1204"}, {"5111", "1918"}, {"5112", "1918"}, {"5113", "1919"}, {"5114", "1919"}, {"5115", "1919"},
        {"5129", "1212"}, {"5131", "1213"}, {"5132", "1214"}, {"5151", "1208"}, {"5152", "1209"}, {"5159", "1215"}, {"5160", "1216"},
        {"5401", "1410"}, {"5402", "1410"}, {"5403", "1411"}, {"5405", "1411"}, {"5501", "1503"}, {"5502", "1504"}, {"5504", "1505"},
        {"5505", "1506"}, {"5551", "1553"}, {"5651", "1660"}, {"5652", "1661"}, {"5653", "1662"}, {"6101", "2201"}, {"6102", "2202"},
        {"6103", "2201"}, {"6105", "2201"}, {"6106", "2202"}, {"6107", "2201"}, {"6108", "2202"}, {"6109", "2203"}, {"6110", "2204"},
        {"6129", "2212"}, {"6131", "2213"}, {"6132", "2214"}, {"6151", "2208"}, {"6152", "2209"}, {"6159", "2215"}, {"6160", "2216"},
        {"6401", "2410"}, {"6403", "2411"}, {"6501", "2503"}, {"6502", "2504"}, {"6504", "2505"}, {"6505", "2506"}, {"6551", "2553"},
        {"6651", "2660"}, {"6652", "2661"}, {"6653", "2662"}, {"6918", "2918"}, {"6919", "2919"}, {"7101", "3201"}, {"7102", "3202"},
        {"7105", "3201"}, {"7106", "3202"}, {"7127", "3211"}, {"7129", "3212"}, {"7501", "3503"}, {"7551", "3553"},
};

// The position of a row is the index the public methods exchange: ICMS takes 0 to 11 and IPI 12 to
// 25. A row inserted in the middle shifts the index of each row after it, PIS and COFINS included.
// ICMS rows are all SitTp_Outros, so a filter for output operations keeps them, while IPI is split
// into entries (00 to 49) and exits (50 to 99).
constexpr TSituacaoLinha kICMSeIPI[] = {
    {Trbt_ICMS, SitTp_Outros, "00", "Tributada integralmente"},
    {Trbt_ICMS, SitTp_Outros, "10", "Tributada e com cobrança do ICMS por substituição tributária"},
    {Trbt_ICMS, SitTp_Outros, "20", "Com redução de base de cálculo"},
    {Trbt_ICMS, SitTp_Outros, "30", "Isenta ou não tributada e com cobrança do ICMS por substituição tributária"},
    {Trbt_ICMS, SitTp_Outros, "40", "Isenta"},
    {Trbt_ICMS, SitTp_Outros, "41", "Não tributada"},
    {Trbt_ICMS, SitTp_Outros, "50", "Suspensão"},
    {Trbt_ICMS, SitTp_Outros, "51", "Diferimento"},
    {Trbt_ICMS, SitTp_Outros, "60", "ICMS cobrado anteriormente por substituição tributária"},
    {Trbt_ICMS, SitTp_Outros, "61", "Tributação monofásica sobre combustíveis cobrada anteriormente"},
    {Trbt_ICMS, SitTp_Outros, "70", "Com redução de base de cálculo e cobrança do ICMS por substituição tributária"},
    {Trbt_ICMS, SitTp_Outros, "90", "Outras"},
    {Trbt_IPI, SitTp_Entrada, "00", "Entrada com recuperação de crédito"},
    {Trbt_IPI, SitTp_Entrada, "01", "Entrada tributada com alíquota zero"},
    {Trbt_IPI, SitTp_Entrada, "02", "Entrada isenta"},
    {Trbt_IPI, SitTp_Entrada, "03", "Entrada não-tributada"},
    {Trbt_IPI, SitTp_Entrada, "04", "Entrada imune"},
    {Trbt_IPI, SitTp_Entrada, "05", "Entrada com suspensão"},
    {Trbt_IPI, SitTp_Entrada, "49", "Outras entradas"},
    {Trbt_IPI, SitTp_Saida, "50", "Saída tributada"},
    {Trbt_IPI, SitTp_Saida, "51", "Saída tributada com alíquota zero"},
    {Trbt_IPI, SitTp_Saida, "52", "Saída isenta"},
    {Trbt_IPI, SitTp_Saida, "53", "Saída não-tributada"},
    {Trbt_IPI, SitTp_Saida, "54", "Saída imune"},
    {Trbt_IPI, SitTp_Saida, "55", "Saída com suspensão"},
    {Trbt_IPI, SitTp_Saida, "99", "Outras saídas"},
};

// PIS and COFINS share codes and texts.
constexpr TSituacaoContribuicao kPISeCOFINS[] = {
    {SitTp_Saida, "01", "Operação Tributável - Base de Cálculo = Valor da Operação Alíquota Normal (Cumulativo/Não Cumulativo)"},
    {SitTp_Saida, "02", "Operação Tributável - Base de Cálculo = Valor da Operação (Alíquota Diferenciada)"},
    {SitTp_Saida, "03", "Operação Tributável - Base de Cálculo = Quantidade Vendida x Alíquota por Unidade de Produto"},
    {SitTp_Saida, "04", "Operação Tributável - Tributação Monofásica - (Alíquota Zero)"},
    {SitTp_Saida, "05", "Operação Tributável (substituição tributária)"},
    {SitTp_Saida, "06", "Operação Tributável – Alíquota zero"},
    {SitTp_Saida, "07", "Operação Isenta da contribuição"},
    {SitTp_Saida, "08", "Operação Sem Incidência da contribuição"},
    {SitTp_Saida, "09", "Operação com suspensão da contribuição"},
    {SitTp_Saida, "49", "Outras Operações de Saída"},
    {SitTp_Entrada, "50", "Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno"},
    {SitTp_Entrada, "51", "Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Não Tributada no Mercado Interno"},
    {SitTp_Entrada, "52", "Operação com Direito a Crédito - Vinculada Exclusivamente a Receita de Exportação"},
    {SitTp_Entrada, "53", "Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno"},
    {SitTp_Entrada, "54", "Operação com Direito a Crédito - Vinculada a Receitas Tributadas no Mercado Interno e de Exportação"},
    {SitTp_Entrada, "55", "Operação com Direito a Crédito - Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação"},
    {SitTp_Entrada, "56", "Operação com Direito a Crédito - Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação"},
    {SitTp_Entrada, "60", "Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno"},
    {SitTp_Entrada, "61", "Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Não-Tributada no Mercado Interno"},
    {SitTp_Entrada, "62", "Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita de Exportação"},
    {SitTp_Entrada, "63", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno"},
    {SitTp_Entrada, "64", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas no Mercado Interno e de Exportação"},
    {SitTp_Entrada, "65", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Não-Tributadas no Mercado Interno e de Exportação"},
    {SitTp_Entrada, "66", "Crédito Presumido - Operação de Aquisição Vinculada a Receitas Tributadas e Não-Tributadas no Mercado Interno, e de Exportação"},
    {SitTp_Entrada, "67", "Crédito Presumido - Outras Operações"},
    {SitTp_Entrada, "70", "Operação de Aquisição sem Direito a Crédito"},
    {SitTp_Entrada, "71", "Operação de Aquisição com Isenção"},
    {SitTp_Entrada, "72", "Operação de Aquisição com Suspensão"},
    {SitTp_Entrada, "73", "Operação de Aquisição a Alíquota Zero"},
    {SitTp_Entrada, "74", "Operação de Aquisição sem Incidência da Contribuição"},
    {SitTp_Entrada, "75", "Operação de Aquisição por Substituição Tributária"},
    {SitTp_Entrada, "98", "Outras Operações de Entrada"},
    {SitTp_Outros, "99", "Outras Operações"},
};

// The position is the pID of the SitSOSNT methods: 101 is at 0, 203 at 5 and 900 at 9. Reordering
// the rows changes what a pID held by a caller means.
constexpr TSimplesLinha kSimples[] = {
    {101, "Tributada pelo Simples Nacional com permissão de crédito",
     "Classificam-se neste código as operações que permitem a indicação da alíquota do ICMS devido no Simples "
     "Nacional e o valor do crédito correspondente."},
    {102, "Tributada pelo Simples Nacional sem permissão de crédito",
     "Classificam-se neste código as operações que não permitem a indicação da alíquota do ICMS devido pelo "
     "Simples Nacional e do valor do crédito, e não estejam abrangidas nas hipóteses dos códigos 103, 203, 300, "
     "400, 500 e 900."},
    {103, "Isenção do ICMS no Simples Nacional para faixa de receita bruta",
     "Classificam-se neste código as operações praticadas por optantes pelo Simples Nacional contemplados com "
     "isenção concedida para faixa de receita bruta nos termos da Lei Complementar nº 123, de 2006."},
    {201, "Tributada pelo Simples Nacional com permissão de crédito e com cobrança do ICMS por substituição "
          "tributária",
     "Classificam-se neste código as operações que permitem a indicação da alíquota do ICMS devido pelo Simples "
     "Nacional e do valor do crédito, e com cobrança do ICMS por substituição tributária."},
    {202, "Tributada pelo Simples Nacional sem permissão de crédito e com cobrança do ICMS por substituição "
          "tributária",
     "Classificam-se neste código as operações que não permitem a indicação da alíquota do ICMS devido pelo "
     "Simples Nacional e do valor do crédito, e não estejam abrangidas nas hipóteses dos códigos 103, 203, 300, "
     "400, 500 e 900, e com cobrança do ICMS por substituição tributária."},
    {203, "Isenção do ICMS no Simples Nacional para faixa de receita bruta e com cobrança do ICMS por "
          "substituição tributária",
     "Classificam-se neste código as operações praticadas por optantes pelo Simples Nacional contemplados com "
     "isenção para faixa de receita bruta nos termos da Lei Complementar nº 123, de 2006, e com cobrança do ICMS "
     "por substituição tributária."},
    {300, "Imune",
     "Classificam-se neste código as operações praticadas por optantes pelo Simples Nacional contempladas com "
     "imunidade do ICMS."},
    {400, "Não tributada pelo Simples Nacional",
     "Classificam-se neste código as operações praticadas por optantes pelo Simples Nacional não sujeitas à "
     "tributação pelo ICMS dentro do Simples Nacional."},
    {500, "ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação",
     "Classificam-se neste código as operações sujeitas exclusivamente ao regime de substituição tributária na "
     "condição de substituído tributário ou no caso de antecipações."},
    {900, "Outros",
     "Classificam-se neste código as demais operações que não se enquadrem nos códigos 101, 102, 103, 201, 202, "
     "203, 300, 400 e 500."},
};

// Minutes to cancel after authorisation: the 27 states in alphabetical order, then abroad.
constexpr TPrazoUF kPrazosCancelamento[] = {
    {"AC", 1440, 1440}, {"AL", 30, 1440}, {"AM", 1440, 1440}, {"AP", 30, 1440}, {"BA", 30, 1440},
    {"CE", 30, 1440}, {"DF", 30, 1440}, {"ES", 30, 1440}, {"GO", 1440, 1440}, {"MA", 1440, 1440},
    {"MG", 30, 1440}, {"MS", 30, 1440}, {"MT", 1440, 480}, {"PA", 30, 1440}, {"PB", 1440, 1440},
    {"PE", 30, 1440}, {"PI", 30, 1440}, {"PR", 30, 10080}, {"RJ", 30, 1440}, {"RN", 1440, 1440},
    {"RO", 1440, 1440}, {"RR", 1440, 1440}, {"RS", 30, 10080}, {"SC", 30, 1440}, {"SE", 30, 1440},
    {"SP", 30, 1440}, {"TO", 30, 1440}, {"EX", 0, 0},
};

// Catches a pair lost or added by accident while the table is edited; a deliberate change must
// update the number too.
static_assert(std::size(kCFOPInverso) == 125);
// The contributions count twice because they are expanded for two taxes: 26 rows of ICMS and IPI
// plus 2 x 33 give 92. A new contribution row therefore raises the constant by two.
static_assert(std::size(kICMSeIPI) + 2 * std::size(kPISeCOFINS) == TPZ_Fiscal::kSituacoesTributarias);
// The SitSOSNT methods check pID against this constant and then index the raw array, so a constant
// larger than the table would let them read past its end.
static_assert(std::size(kSimples) == TPZ_Fiscal::kSituacoesSimples);
// 27 states plus the "EX" row.
static_assert(std::size(kPrazosCancelamento) == 28);

// The 92 rows in their fixed order: ICMS, IPI, PIS, COFINS.
const std::vector<TSituacaoTributariaRec> &Situacoes()
{
    // Built by the first caller; the language lets one thread run the initialiser while others
    // wait, and the list is not changed afterwards. References to it stay valid until the
    // program's static objects are destroyed.
    static const std::vector<TSituacaoTributariaRec> lLinhas = [] {
        std::vector<TSituacaoTributariaRec> v;
        v.reserve(TPZ_Fiscal::kSituacoesTributarias);
        // The names hold accented letters, so they must be decoded as UTF-8; as Latin-1 the texts
        // would be garbled and would no longer match those passed in for a search.
        for (const TSituacaoLinha &l : kICMSeIPI)
            v.push_back({l.Tributo, l.Operacao, QString::fromUtf8(l.Codigo), QString::fromUtf8(l.Nome)});
        // The tax is the outer loop, so all PIS rows (26 to 58) come before the COFINS rows (59 to
        // 91). This order is what makes a search by a shared text stop at the PIS row.
        for (const TTributo lTributo : {Trbt_PIS, Trbt_COFINS})
            for (const TSituacaoContribuicao &l : kPISeCOFINS)
                v.push_back({lTributo, l.Operacao, QString::fromUtf8(l.Codigo), QString::fromUtf8(l.Nome)});
        return v;
    }();
    return lLinhas;
}

// The single place where the "code - name" text is formed. SituacaoTributariaRecGet finds a row by
// rebuilding this text, so a change of separator also stops texts kept in the old form from being
// found.
QString Descricao(const TSituacaoTributariaRec &pLinha)
{
    return pLinha.Codigo + QStringLiteral(" - ") + pLinha.Nome;
}

// The contingency environments: abbreviation and name, the states each serves, and those
// states in words.
constexpr TCodigoTexto<TNFEFormaEmissao> kContingencias[] = {
    {"SVAN", NFEFrmEms_SVC_AN, "Sefaz Virtual Ambiente Nacional"},
    {"SVRS", NFEFrmEms_SVC_RS, "Sefaz Virtual do Rio Grande do Sul"},
};
// Each of the 27 states is listed once, 14 under NFEFrmEms_SVC_AN and 13 under NFEFrmEms_SVC_RS.
// ContingenciaAtende decides by this table, while the refusal message prints the lists in words
// below; a state that changes environment has to be moved in both.
constexpr TCodigoEnum<TNFEFormaEmissao> kEstadosContingencia[] = {
    {"AC", NFEFrmEms_SVC_AN}, {"AL", NFEFrmEms_SVC_AN}, {"AP", NFEFrmEms_SVC_AN}, {"MG", NFEFrmEms_SVC_AN},
    {"PB", NFEFrmEms_SVC_AN}, {"RJ", NFEFrmEms_SVC_AN}, {"RS", NFEFrmEms_SVC_AN}, {"RO", NFEFrmEms_SVC_AN},
    {"RR", NFEFrmEms_SVC_AN}, {"SC", NFEFrmEms_SVC_AN}, {"SE", NFEFrmEms_SVC_AN}, {"SP", NFEFrmEms_SVC_AN},
    {"TO", NFEFrmEms_SVC_AN}, {"DF", NFEFrmEms_SVC_AN},
    {"AM", NFEFrmEms_SVC_RS}, {"BA", NFEFrmEms_SVC_RS}, {"CE", NFEFrmEms_SVC_RS}, {"ES", NFEFrmEms_SVC_RS},
    {"GO", NFEFrmEms_SVC_RS}, {"MA", NFEFrmEms_SVC_RS}, {"MT", NFEFrmEms_SVC_RS}, {"MS", NFEFrmEms_SVC_RS},
    {"PA", NFEFrmEms_SVC_RS}, {"PE", NFEFrmEms_SVC_RS}, {"PI", NFEFrmEms_SVC_RS}, {"PR", NFEFrmEms_SVC_RS},
    {"RN", NFEFrmEms_SVC_RS},
};
// Text for messages only. Each entry is written to end a sentence, which is why its wording and
// punctuation are part of the value.
constexpr TCodigoTexto<TNFEFormaEmissao> kEstadosContingenciaPorExtenso[] = {
    {"SVAN", NFEFrmEms_SVC_AN,
     "Acre, Alagoas, Amapá, Minas Gerais, Paraíba, Rio de Janeiro, Rio Grande do Sul, Rondônia, Roraima, Santa "
     "Catarina, Sergipe, São Paulo e Tocantins e para o Distrito Federal"},
    {"SVRS", NFEFrmEms_SVC_RS,
     "Amazonas, Bahia, Ceará, Espírito Santo, Goiás, Maranhão, Mato Grosso, Mato Grosso do Sul, Pará, "
     "Pernambuco, Piauí, Paraná e Rio Grande do Norte."},
};

// The comparison is exact, so "sp" finds nothing. The pointer leads into the constant table and
// needs no release; null means that the state is not listed.
const TPrazoUF *PrazoDaUF(const QString &pUF)
{
    for (const TPrazoUF &p : kPrazosCancelamento)
        if (pUF == QLatin1String(p.UF))
            return &p;
    return nullptr;
}

// 1 <-> 5, 2 <-> 6, 3 <-> 7; 0 for a first digit that is neither entry nor exit.
QChar DigitoInverso(QChar pDigito)
{
    switch (pDigito.unicode()) {
    case '1': return QLatin1Char('5');
    case '2': return QLatin1Char('6');
    case '3': return QLatin1Char('7');
    case '5': return QLatin1Char('1');
    case '6': return QLatin1Char('2');
    case '7': return QLatin1Char('3');
    // A null QChar stands for "no counterpart", as with 0, 4, 8 or 9; GetCFOPInverso turns it into
    // an empty result.
    default: return QChar();
    }
}

}  // namespace

// Tries the fixed table first, then the swapped first digit confirmed by the database, then the
// group's 949. The relation is not symmetric: 1101 gives 5201 from the table, but 5201 is not
// listed there and becomes 1201 if the database has it, otherwise 1949.
QString GetCFOPInverso(const QString &pCFOP, TAbsTransaction *pTrans)
{
    // Dots go before the length is checked, so "5.102" is accepted as "5102". The spaces trimmed
    // are those at the ends.
    const QString lCFOP = QString(pCFOP).remove(QLatin1Char('.')).trimmed();
    bool lNumero = false;
    // Four characters alone are not enough: "51A2" fails the conversion and "-102" is negative. A
    // text such as "+102" does convert, but is turned away below because its first character has
    // no counterpart.
    if (lCFOP.size() != 4 || lCFOP.toInt(&lNumero) < 0 || !lNumero)
        return {};
    // A listed pair is returned without asking whether the database has that CFOP, so these codes
    // need no connection. The first match wins, so a second row for the same code would never be
    // reached.
    for (const TCodigoPar &p : kCFOPInverso)
        if (lCFOP == QLatin1String(p.Codigo))
            return QString::fromLatin1(p.Inverso);

    // Checked before the database is touched, so a code such as "4102" costs no query.
    const QChar lDigito = DigitoInverso(lCFOP.at(0));
    if (lDigito.isNull())
        return {};
    // Only the first digit changes; the other three keep the operation. For example "5201" becomes
    // "1201".
    const QString lCandidato = lDigito + lCFOP.mid(1);
    // A transaction that has no database is treated like no transaction: both fall back to the
    // default database.
    TAbsDataBase *lBase = pTrans && pTrans->AbsDataBase() ? pTrans->AbsDataBase() : TBaseDadosPadrao::BD();
    // Asks for the ID of the CFOP row whose code is the candidate; only the existence of a row
    // matters here, the ID itself is not used.
    const Variant lId = lBase->GetLookup(Variant(lCandidato), QStringLiteral("CFOP"), QStringLiteral("CFOP"),
                                         QStringLiteral("ID"), QString(), nullptr, true);
    if (!lId.IsNull() && !lId.IsEmpty())
        return lCandidato;
    // The catch-all for other operations of the same group.
    return lDigito + QStringLiteral("949");
}

// Goes through the index, so the text is the one the overload by position gives, and code and tax
// must both match.
QString TPZ_Fiscal::SituacaoTributariaStrGet(TTributo pTributo, const QString &pCodigo)
{
    const int lIndice = SituacaoTributariaIndGet(pTributo, pCodigo);
    return lIndice < 0 ? QString() : SituacaoTributariaStrGet(lIndice);
}

// Takes the position in the whole list, not within one tax: 19 is IPI "50". The -1 of a failed
// SituacaoTributariaIndGet may be passed on and gives an empty text.
QString TPZ_Fiscal::SituacaoTributariaStrGet(int pIndex)
{
    const auto &lLinhas = Situacoes();
    if (pIndex < 0 || pIndex >= int(lLinhas.size()))
        return {};
    return Descricao(lLinhas[size_t(pIndex)]);
}

// Compares the code as text, so "0" does not find "00". The same code has one index per tax: "01"
// is 13 for IPI, 26 for PIS and 59 for COFINS.
int TPZ_Fiscal::SituacaoTributariaIndGet(TTributo pTributo, const QString &pCodigo)
{
    const auto &lLinhas = Situacoes();
    for (size_t i = 0; i < lLinhas.size(); ++i)
        if (lLinhas[i].Tributo == pTributo && lLinhas[i].Codigo == pCodigo)
            return int(i);
    return -1;
}

// The whole text must match, accents and dashes included. Without a match the record holds its
// defaults, which read as an ICMS entry; an empty Codigo is the sign that nothing was found.
TSituacaoTributariaRec TPZ_Fiscal::SituacaoTributariaRecGet(const QString &pDescricao)
{
    for (const TSituacaoTributariaRec &l : Situacoes())
        if (Descricao(l) == pDescricao)
            return l;
    return {};
}

// Maps member by member instead of casting the ordinal, so either enumeration can be reordered
// without changing the pairing here.
quint16 TPZ_Fiscal::NFEFormaEmissaoToPCNFormaEmissao(TNFEFormaEmissao pFormaEmissao)
{
    // Also the answer for a value outside the enumeration, such as an unexpected ordinal read from
    // storage, since no case would then match. The switch has no default label, which lets a
    // compiler that checks switches warn about a member added without a case.
    TDOZuTipoEmissao lTipo = teNormal;
    switch (pFormaEmissao) {
    case NFEFrmEms_Normal: lTipo = teNormal; break;
    case NFEFrmEms_FS: lTipo = teContingencia; break;
    case NFEFrmEms_SCAN: lTipo = teSCAN; break;
    case NFEFrmEms_DPEC: lTipo = teDPEC; break;
    case NFEFrmEms_FSDA: lTipo = teFSDA; break;
    case NFEFrmEms_SVC_AN: lTipo = teSVCAN; break;
    case NFEFrmEms_SVC_RS: lTipo = teSVCRS; break;
    case NFEFrmEms_NFCEOffLine: lTipo = teOffLine; break;
    }
    return quint16(lTipo);
}

// pID is the row position, so 0 gives the text of code 101; passing 101 itself is out of range and
// gives an empty text.
QString TPZ_Fiscal::SitSOSNTStrGet(int pID)
{
    if (pID < 0 || pID >= kSituacoesSimples)
        return {};
    const TSimplesLinha &l = kSimples[pID];
    return QString::number(l.Codigo) + QStringLiteral(" - ") + QString::fromUtf8(l.Nome);
}

// The inverse of SitSOSNTStrGet: it rebuilds each text and compares it whole, so it follows any
// change of format made there. The -1 of a failed search, given to the other SitSOSNT methods,
// yields 0 or an empty text.
int TPZ_Fiscal::SitSOSNTStrGetDesc(const QString &pDescricao)
{
    for (int i = 0; i < kSituacoesSimples; ++i)
        if (SitSOSNTStrGet(i) == pDescricao)
            return i;
    return -1;
}

// 0 is free to mean "no such row" because the lowest code in the table is 101.
int TPZ_Fiscal::SitSOSNTCodigo(int pID)
{
    return pID < 0 || pID >= kSituacoesSimples ? 0 : kSimples[pID].Codigo;
}

QString TPZ_Fiscal::SitSOSNTDescricaoLonga(int pID)
{
    return pID < 0 || pID >= kSituacoesSimples ? QString() : QString::fromUtf8(kSimples[pID].Explicacao);
}

// A result of 0 does not tell an unknown state from "EX", whose row holds 0 as well. For "PR" this
// gives 30 minutes, while the NF-e method gives 10080.
int TPZ_Fiscal::GetTempoCancelamentoNFCe(const QString &pUF)
{
    const TPrazoUF *p = PrazoDaUF(pUF);
    return p ? p->NFCe : 0;
}

// Reads the other column of the same row; for "MT" it is the shorter of the two, 480 against 1440.
int TPZ_Fiscal::GetTempoCancelamentoNFe(const QString &pUF)
{
    const TPrazoUF *p = PrazoDaUF(pUF);
    return p ? p->NFe : 0;
}

QString TPZ_Fiscal::ContingenciaSigla(TNFEFormaEmissao pForma)
{
    return CodigoDoMembro(kContingencias, pForma);
}

QString TPZ_Fiscal::ContingenciaNome(TNFEFormaEmissao pForma)
{
    return TextoDoMembro(kContingencias, pForma);
}

// The form and the state must match in the same row: "SP" is true for NFEFrmEms_SVC_AN and false
// for NFEFrmEms_SVC_RS. "EX" is in no row, so it is false for both.
bool TPZ_Fiscal::ContingenciaAtende(TNFEFormaEmissao pForma, const QString &pUF)
{
    for (const auto &l : kEstadosContingencia)
        if (l.Membro == pForma && pUF == QLatin1String(l.Codigo))
            return true;
    return false;
}

QString TPZ_Fiscal::ContingenciaEstados(TNFEFormaEmissao pForma)
{
    return TextoDoMembro(kEstadosContingenciaPorExtenso, pForma);
}

// Builds the text without checking the state; the caller asks ContingenciaAtende first. pForma
// must be one of the two SVC forms, since any other takes the SVCRS wording with an empty name and
// list.
QString TPZ_Fiscal::ContingenciaRecusa(TNFEFormaEmissao pForma, const QString &pQuebra)
{
    // The messages have always called SVRS "SVCRS" and begun the SVAN list after a space.
    const bool lAN = pForma == NFEFrmEms_SVC_AN;
    // With "\r" the SVAN message reads "Sefaz Virtual Ambiente Nacional (SVAN), só pode ser usado
    // pelos seguintes estados:", then the break, a space and "Acre, Alagoas" and so on. The
    // abbreviation is written out here, so ContingenciaSigla has no influence on it.
    return ContingenciaNome(pForma) + QStringLiteral(" (") + (lAN ? QStringLiteral("SVAN") : QStringLiteral("SVCRS")) +
           QStringLiteral("), só pode ser usado pelos seguintes estados:") + pQuebra +
           (lAN ? QStringLiteral(" ") : QString()) + ContingenciaEstados(pForma);
}

const std::vector<TSituacaoTributariaRec> &TPZ_Fiscal::SituacoesTributarias()
{
    return Situacoes();
}

// With pSomenteSaida, IPI shrinks from 14 texts to 7 and PIS or COFINS from 33 to 11, while ICMS
// keeps its 12. Positions in this list are not table indexes: the first output text of IPI is at 0
// here and at 19 in the table. To get back to a row, search by the text or by tax and code.
QStringList TPZ_Fiscal::SituacoesTributariasStr(TTributo pTributo, bool pSomenteSaida)
{
    QStringList r;
    // Excludes entries instead of selecting exits, because the SitTp_Outros rows, such as "99" of
    // PIS and all of ICMS, apply to output as well.
    for (const TSituacaoTributariaRec &l : Situacoes())
        if (l.Tributo == pTributo && (!pSomenteSaida || l.Operacao != SitTp_Entrada))
            r << Descricao(l);
    return r;
}

const QStringList &TPZ_Fiscal::MercadoriaOrigemStr()
{
    // The position must equal the digit that opens the text, so a new origin can only go at the
    // end. The list is shared by reference; a caller that wants to alter it needs its own copy.
    static const QStringList l{
        QStringLiteral("0 - Nacional, exceto as indicadas nos códigos 3,4,5 e 8"),
        QStringLiteral("1 - Estrangeira - Importação direta, exceto a indicada no código 6"),
        QStringLiteral("2 - Estrangeira - Adquirida no mercado interno, exceto a indicada no código 7"),
        QStringLiteral("3 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 40% e inferior ou igual a 70%"),
        QStringLiteral("4 - Nacional, cuja produção tenha sido feita em conformidade com os processos produtivos básicos"),
        QStringLiteral("5 - Nacional, mercadoria ou bem com Conteúdo de Importação inferior ou igual a 40%"),
        QStringLiteral("6 - Estrangeira - Importação direta, sem similar nacional, constante em lista da CAMEX e gás natural"),
        QStringLiteral("7 - Estrangeira - Adquirida no mercado interno, sem similar nacional, constante em lista da CAMEX e gás natural"),
        QStringLiteral("8 - Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70%"),
    };
    return l;
}

const QStringList &TPZ_Fiscal::TipoSTRestituicaoStr()
{
    // The position is what gets stored, so inserting or removing a phase in the middle would give
    // stored records another meaning; new phases go at the end.
    static const QStringList l{QStringLiteral("0- Nenhum"), QStringLiteral("1- 12/2025"),
                               QStringLiteral("2- 03/2026 - Cosmeticos/Perfumaria"),
                               QStringLiteral("3- 06/2026 - Sorvete/Papelaria/Aguas/Mat. Const."),
                               QStringLiteral("4- 07/2026 - Construcao/Eletronicos/Limpeza/Racao")};
    return l;
}
