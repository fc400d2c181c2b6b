/*
 * Turns shared enumeration members into document codes and back, through tables that pair a code
 * with a member. Writing indexes a table with the member's ordinal, so row order is part of the
 * contract and is asserted at compile time. Reading searches the codes instead, in two forms over
 * one search: one reports failure through its bool, the other raises. The public functions only
 * bind an enumeration to its table, and some of those tables come from the included headers.
 */
#include "DOZuDFeConversao.h"
#include "DOZuCodigoLista.h"
#include "DOZuTabelasFiscais.h"
#include "EDOZuDFeException.h"

namespace {

// The ordinal is not the code: tiSim sits at position 0 and writes "1", tiNao at position 1 and
// writes "0". Casting between number and member would invert the answer.
constexpr TCodigoEnum<TIndicador> kIndicador[] = {{"1", tiSim}, {"0", tiNao}};
constexpr TCodigoEnum<TtpEnteGov> kTpEnteGov[] = {
    {"", tcgNenhum}, {"1", tcgUniao}, {"2", tcgEstados}, {"3", tcgDistritoFederal},
    {"4", tcgMunicipios}, {"5", tcgConsorcioPublico}, {"6", tcgComiteGestorIBS},
};
constexpr TCodigoEnum<TtpOperGov> kTpOperGov[] = {
    {"", togNenhum}, {"1", togFornecimento}, {"2", togRecebimentoPag},
    {"3", togFornecimentoPagRealizado}, {"4", togRecebimentoPagFornecPosterior},
};
// Codes are compared as text, so leading zeros count: "010" gives cst010 while "10" matches no
// row. Ordinals follow the rows, which makes cst200 number 4.
constexpr TCodigoEnum<TCSTIBSCBS> kCSTIBSCBS[] = {
    {"", cstNenhum}, {"000", cst000}, {"010", cst010}, {"011", cst011}, {"200", cst200},
    {"220", cst220}, {"221", cst221}, {"222", cst222}, {"400", cst400}, {"410", cst410},
    {"510", cst510}, {"515", cst515}, {"550", cst550}, {"620", cst620}, {"800", cst800},
    {"810", cst810}, {"811", cst811}, {"820", cst820}, {"830", cst830},
};
constexpr TCodigoEnum<TcCredPres> kCCredPres[] = {
    {"", cpNenhum}, {"01", cp01}, {"02", cp02}, {"03", cp03}, {"04", cp04}, {"05", cp05},
    {"06", cp06}, {"07", cp07}, {"08", cp08}, {"09", cp09}, {"10", cp10}, {"11", cp11},
    {"12", cp12}, {"13", cp13},
};
constexpr TCodigoEnum<TIndAceitacao> kIndAceitacao[] = {{"0", iaNaoAceite}, {"1", iaAceite}};
// There is no row for an absent value: ordinal 0 is already tpALCZFMCBSnOpInd and writes "1", so a
// zero-initialised variable states a real choice.
constexpr TCodigoEnum<TtpALCZFMCBS> kTpALCZFMCBS[] = {
    {"1", tpALCZFMCBSnOpInd}, {"2", tpALCZFMCBSOpInd},
};

// Members are read by ordinal, so every table must list each member once, in order.
static_assert(TabelaEmOrdemDeMembro(kTipoImpressao) && TabelaEmOrdemDeMembro(kTipoAmbiente)
              && TabelaEmOrdemDeMembro(kProcessoEmissao) && TabelaEmOrdemDeMembro(kIndicador)
              && TabelaEmOrdemDeMembro(kIndicadorEx) && TabelaEmOrdemDeMembro(kTipoNFe)
              && TabelaEmOrdemDeMembro(kOrigemMercadoria) && TabelaEmOrdemDeMembro(kCSTIcms)
              && TabelaEmOrdemDeMembro(kCSOSNIcms) && TabelaEmOrdemDeMembro(kCSTPis)
              && TabelaEmOrdemDeMembro(kCSTCofins) && TabelaEmOrdemDeMembro(kTpIntegra)
              && TabelaEmOrdemDeMembro(kIndIEDest) && TabelaEmOrdemDeMembro(kRegTribISSQN)
              && TabelaEmOrdemDeMembro(kIndIncentivo) && TabelaEmOrdemDeMembro(kTpEnteGov)
              && TabelaEmOrdemDeMembro(kTpOperGov) && TabelaEmOrdemDeMembro(kCSTIBSCBS)
              && TabelaEmOrdemDeMembro(kCCredPres) && TabelaEmOrdemDeMembro(kIndAceitacao)
              && TabelaEmOrdemDeMembro(kTpALCZFMCBS));
// Pins the length of three tables on top of their order. A row lost from the end would leave the
// others in order, yet its member would then be written as ""; here it stops the build. Adding a
// row means updating the number too.
static_assert(std::size(kCSTIcms) == 34 && std::size(kCSTPis) == 33 && std::size(kCSTCofins) == 33);

// An ordinal outside the table (a bad cast from stored data) gives "" rather than a wild read.
template <typename E, std::size_t N>
QString CodigoPorOrdinal(const TCodigoEnum<E> (&ATabela)[N], E AValor)
{
    // Going to an unsigned type turns a negative ordinal into a huge one, so the single comparison
    // with N rejects both ends.
    const auto i = static_cast<std::size_t>(AValor);
    return i < N ? QString::fromLatin1(ATabela[i].Codigo) : QString();
}

// Both reading families search through here, so they accept exactly the same codes.
template <typename E, std::size_t N>
bool Tentar(const TCodigoEnum<E> (&ATabela)[N], const QString &AValor, E &AResult)
{
    return MembroDoCodigo(ATabela, AValor, TBuscaCodigo::PrimeiroExato, AResult);
}

// ANomeTipo plays no part in the search; it only names the enumeration in the message. The initial
// value of Result is not returned on failure, since the throw comes first.
template <typename E, std::size_t N>
E TextoPara(const TCodigoEnum<E> (&ATabela)[N], const QString &AValor, const char *ANomeTipo)
{
    E Result{};
    // One arg call fills both markers, so a rejected value that contains "%1" is copied as it
    // stands.
    if (!Tentar(ATabela, AValor, Result))
        throw EDOZuException(QStringLiteral("Valor string inválido para %1: %2")
                                 .arg(QLatin1StringView(ANomeTipo), AValor));
    return Result;
}

} // namespace

// Table and argument must agree on E, so pairing one of these functions with another enumeration's
// table does not compile.
QString DOZuTipoImpressaoParaTexto(TDOZuTipoImpressao AValor) { return CodigoPorOrdinal(kTipoImpressao, AValor); }
QString DOZuTipoAmbienteParaTexto(TDOZuTipoAmbiente AValor) { return CodigoPorOrdinal(kTipoAmbiente, AValor); }
QString DOZuProcessoEmissaoParaTexto(TDOZuProcessoEmissao AValor) { return CodigoPorOrdinal(kProcessoEmissao, AValor); }
QString IndicadorParaTexto(TIndicador AValor) { return CodigoPorOrdinal(kIndicador, AValor); }
QString IndicadorExParaTexto(TIndicadorEx AValor) { return CodigoPorOrdinal(kIndicadorEx, AValor); }
QString TipoNFeParaTexto(TTipoNFe AValor) { return CodigoPorOrdinal(kTipoNFe, AValor); }
QString OrigemMercadoriaParaTexto(TOrigemMercadoria AValor) { return CodigoPorOrdinal(kOrigemMercadoria, AValor); }
QString CSTIcmsParaTexto(TCSTIcms AValor) { return CodigoPorOrdinal(kCSTIcms, AValor); }
QString CSOSNIcmsParaTexto(TCSOSNIcms AValor) { return CodigoPorOrdinal(kCSOSNIcms, AValor); }
QString CSTPisParaTexto(TCSTPis AValor) { return CodigoPorOrdinal(kCSTPis, AValor); }
QString CSTCofinsParaTexto(TCSTCofins AValor) { return CodigoPorOrdinal(kCSTCofins, AValor); }
QString TpIntegraParaTexto(TtpIntegra AValor) { return CodigoPorOrdinal(kTpIntegra, AValor); }
QString IndIEDestParaTexto(TindIEDest AValor) { return CodigoPorOrdinal(kIndIEDest, AValor); }
QString RegTribISSQNParaTexto(TRegTribISSQN AValor) { return CodigoPorOrdinal(kRegTribISSQN, AValor); }
QString IndIncentivoParaTexto(TindIncentivo AValor) { return CodigoPorOrdinal(kIndIncentivo, AValor); }
QString TpEnteGovParaTexto(TtpEnteGov AValor) { return CodigoPorOrdinal(kTpEnteGov, AValor); }
QString TpOperGovParaTexto(TtpOperGov AValor) { return CodigoPorOrdinal(kTpOperGov, AValor); }
QString CSTIBSCBSParaTexto(TCSTIBSCBS AValor) { return CodigoPorOrdinal(kCSTIBSCBS, AValor); }
QString CCredPresParaTexto(TcCredPres AValor) { return CodigoPorOrdinal(kCCredPres, AValor); }
QString IndAceitacaoParaTexto(TIndAceitacao AValor) { return CodigoPorOrdinal(kIndAceitacao, AValor); }
QString TpALCZFMCBSParaTexto(TtpALCZFMCBS AValor) { return CodigoPorOrdinal(kTpALCZFMCBS, AValor); }

bool TentarTextoParaDOZuTipoAmbiente(const QString &AValor, TDOZuTipoAmbiente &AResult) { return Tentar(kTipoAmbiente, AValor, AResult); }
// With "0" this returns true and sets tiNao; with "S" it returns false.
bool TentarTextoParaIndicador(const QString &AValor, TIndicador &AResult) { return Tentar(kIndicador, AValor, AResult); }
bool TentarTextoParaTpEnteGov(const QString &AValor, TtpEnteGov &AResult) { return Tentar(kTpEnteGov, AValor, AResult); }
bool TentarTextoParaTpOperGov(const QString &AValor, TtpOperGov &AResult) { return Tentar(kTpOperGov, AValor, AResult); }
bool TentarTextoParaCSTIBSCBS(const QString &AValor, TCSTIBSCBS &AResult) { return Tentar(kCSTIBSCBS, AValor, AResult); }
bool TentarTextoParaCCredPres(const QString &AValor, TcCredPres &AResult) { return Tentar(kCCredPres, AValor, AResult); }
bool TentarTextoParaIndAceitacao(const QString &AValor, TIndAceitacao &AResult) { return Tentar(kIndAceitacao, AValor, AResult); }
bool TentarTextoParaTpALCZFMCBS(const QString &AValor, TtpALCZFMCBS &AResult) { return Tentar(kTpALCZFMCBS, AValor, AResult); }

// The type name is a literal the compiler does not compare with the return type, so keep the two
// in step by hand. TextoParaIndicador("S") raises "Valor string inválido para TIndicador: S".
TDOZuTipoAmbiente TextoParaDOZuTipoAmbiente(const QString &AValor) { return TextoPara(kTipoAmbiente, AValor, "TDOZuTipoAmbiente"); }
TIndicador TextoParaIndicador(const QString &AValor) { return TextoPara(kIndicador, AValor, "TIndicador"); }
TtpEnteGov TextoParaTpEnteGov(const QString &AValor) { return TextoPara(kTpEnteGov, AValor, "TtpEnteGov"); }
TtpOperGov TextoParaTpOperGov(const QString &AValor) { return TextoPara(kTpOperGov, AValor, "TtpOperGov"); }
TCSTIBSCBS TextoParaCSTIBSCBS(const QString &AValor) { return TextoPara(kCSTIBSCBS, AValor, "TCSTIBSCBS"); }
TcCredPres TextoParaCCredPres(const QString &AValor) { return TextoPara(kCCredPres, AValor, "TcCredPres"); }
TIndAceitacao TextoParaIndAceitacao(const QString &AValor) { return TextoPara(kIndAceitacao, AValor, "TIndAceitacao"); }
TtpALCZFMCBS TextoParaTpALCZFMCBS(const QString &AValor) { return TextoPara(kTpALCZFMCBS, AValor, "TtpALCZFMCBS"); }

// Works one way only: csosn102, csosn103, csosn300 and csosn400 all give "102", so the member
// cannot be recovered from the group. The item's own code comes from CSOSNIcmsParaTexto.
QString CSOSNIcmsParaGrupoICMSSN(TCSOSNIcms AValor)
{
    // The NF-e groups one element per family of situations, named after its first member.
    static constexpr TCodigoEnum<TCSOSNIcms> kGrupo[] = {
        {"", csosnVazio}, {"101", csosn101}, {"102", csosn102}, {"102", csosn103}, {"201", csosn201},
        {"202", csosn202}, {"202", csosn203}, {"102", csosn300}, {"102", csosn400}, {"500", csosn500},
        {"900", csosn900},
    };
    // The lookup goes by position, so a misplaced row would silently give a neighbour's group:
    // csosn400 is ordinal 8 and must find its "102" in the ninth row.
    static_assert(TabelaEmOrdemDeMembro(kGrupo));
    return CodigoPorOrdinal(kGrupo, AValor);
}
