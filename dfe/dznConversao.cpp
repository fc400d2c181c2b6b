/*
 * Turns members of the shared enumerations into the codes used in text files and back again. The
 * work is driven by tables of code and member rows: writers search them with CodigoDoMembro,
 * readers go through TextoPara, which sets ok and falls back to a default member. Event types go
 * another way: their code is taken by ordinal, while reading one is handed to a converter
 * registered for the document family, so registration has to come before the first lookup. State
 * codes and schema names are found by position in fixed arrays. An unknown schema name raises; the
 * other readers report failure through ok, -1 or an empty text.
 */
#include "dznConversao.h"
#include "DOZuCodigoLista.h"
#include "DOZuTabelasFiscais.h"
#include "Exception.h"

namespace {

// Row order matters beyond looks: TextoPara falls back to the first row, so an unknown code such
// as "0" gives teNormal with ok false. Callers that skip ok would take it for a normal emission.
constexpr TCodigoEnum<TDOZuTipoEmissao> kTipoEmissao[] = {
    {"1", teNormal}, {"2", teContingencia}, {"3", teSCAN}, {"4", teDPEC}, {"5", teFSDA},
    {"6", teSVCAN}, {"7", teSVCRS}, {"8", teSVCSP}, {"9", teOffLine},
};
// The text layer reads the ICMS variants by suffixed codes ("10part", "41rep", "91"),
// writes them with the base code of the shared table, and writes no new CST.
constexpr TCodigoEnum<TCSTIcms> kTextoParaCSTIcms[] = {
    {"", cstVazio}, {"00", cst00}, {"10", cst10}, {"20", cst20}, {"30", cst30}, {"40", cst40},
    {"41", cst41}, {"45", cst45}, {"50", cst50}, {"51", cst51}, {"60", cst60}, {"70", cst70},
    {"80", cst80}, {"81", cst81}, {"90", cst90}, {"91", cstICMSOutraUF}, {"SN", cstICMSSN},
    {"10part", cstPart10}, {"90part", cstPart90}, {"41rep", cstRep41}, {"60rep", cstRep60},
    {"02", cst02}, {"15", cst15}, {"53", cst53}, {"61", cst61}, {"20part", cstPart20},
};
// Guards the reading table against a row lost or added unnoticed. The first row has to remain
// cstVazio, since that is what an unknown CST reads as.
static_assert(std::size(kTextoParaCSTIcms) == 26);
// PcnCSTIcmsParaTexto checks this list before it consults the shared table. The reading table has
// no row for these either, so "12" reads as cstVazio with ok false.
constexpr TCSTIcms kCSTIcmsNovos[] = {cst01, cst12, cst13, cst14, cst21, cst72, cst73, cst74};
// "3" (regime normal of the CF-e layout 0.08) is read and written; "0" is only read.
constexpr TCodigoEnum<TRegTrib> kRegTrib[] = {
    {"0", RTRegimeNormal}, {"1", RTSimplesNacional}, {"3", RTRegimeNormal},
};
// An unrecognised text yields irSim, the first row, with ok false, so the member alone doesn't
// tell a real "S" from a failed read.
constexpr TCodigoEnum<TindRatISSQN> kIndRatISSQN[] = {{"S", irSim}, {"N", irNao}};
// The fallback for an unknown text is irArredondamento; swapping the rows would change it to
// irTruncamento.
constexpr TCodigoEnum<TindRegra> kIndRegra[] = {{"A", irArredondamento}, {"T", irTruncamento}};
// The codes have gaps (05 to 10, 13 to 15, 19 to 90), so a code is not the member's ordinal and
// has to be searched for. "14" has no row and reads as mpDinheiro with ok false.
constexpr TCodigoEnum<TCodigoMP> kCodigoMP[] = {
    {"01", mpDinheiro}, {"02", mpCheque}, {"03", mpCartaodeCredito}, {"04", mpCartaodeDebito},
    {"05", mpCreditoLoja}, {"10", mpValeAlimentacao}, {"11", mpValeRefeicao},
    {"12", mpValePresente}, {"13", mpValeCombustivel}, {"15", mpBoletoBancario},
    {"16", mpDepositoBancario}, {"17", mpPagamentoInstantaneo}, {"18", mpTransfBancario},
    {"19", mpProgramaFidelidade}, {"90", mpSemPagamento}, {"99", mpOutros},
};
// Used for reading only; no writer here produces these codes.
constexpr TCodigoEnum<TSituacaoDFe> kSituacaoDFe[] = {
    {"1", snAutorizado}, {"2", snDenegado}, {"3", snCancelado}, {"4", snEncerrado},
};
// Also a read-only table, with mdRodoviario as the fallback because its row comes first.
constexpr TCodigoEnum<TModal> kModal[] = {
    {"01", mdRodoviario}, {"02", mdAereo}, {"03", mdAquaviario}, {"04", mdFerroviario},
    {"05", mdDutoviario}, {"06", mdMultimodal},
};

// Every event type has a code, read by ordinal; several codes belong to two members.
constexpr TCodigoEnum<TDOZuTipoEvento> kCodigoEvento[] = {
    {"-99999", teNaoMapeado}, {"110110", teCCe}, {"110111", teCancelamento},
    {"210200", teManifDestConfirmacao}, {"210210", teManifDestCiencia},
    {"210220", teManifDestDesconhecimento}, {"210240", teManifDestOperNaoRealizada},
    {"110112", teEncerramento}, {"110113", teEPEC}, {"110114", teInclusaoCondutor},
    {"110160", teMultiModal}, {"310620", teRegistroPassagem}, {"510620", teRegistroPassagemBRId},
    {"110140", teEPECNFe}, {"610600", teRegistroCTe}, {"610501", teRegistroPassagemNFeCancelado},
    {"610550", teRegistroPassagemNFeRFID}, {"610601", teCTeCancelado}, {"610611", teMDFeCancelado},
    {"990900", teVistoriaSuframa}, {"111500", tePedProrrog1}, {"111501", tePedProrrog2},
    {"111502", teCanPedProrrog1}, {"111503", teCanPedProrrog2}, {"411500", teEventoFiscoPP1},
    {"411501", teEventoFiscoPP2}, {"411502", teEventoFiscoCPP1}, {"411503", teEventoFiscoCPP2},
    {"610500", teRegistroPassagemNFe}, {"990910", teConfInternalizacao},
    {"000000", teCTeAutorizado}, {"610610", teMDFeAutorizado}, {"610110", tePrestDesacordo},
    {"110170", teGTV}, {"310610", teMDFeAutorizado2}, {"110115", teNaoEmbarque},
    {"310611", teMDFeCancelado2}, {"610614", teMDFeAutorizadoComCTe},
    {"610510", teRegPasNfeProMDFe}, {"610514", teRegPasNfeProMDFeCte},
    {"610554", teRegPasAutMDFeComCte}, {"610615", teCancelamentoMDFeAutComCTe},
    {"790700", teAverbacaoExportacao}, {"240130", teAutCteComplementar},
    {"240131", teCancCteComplementar}, {"240140", teCTeSubstituicao}, {"240150", teCTeAnulacao},
    {"240160", teLiberacaoEPEC}, {"240170", teLiberacaoPrazoCanc},
    {"440130", teAutorizadoRedespacho}, {"440140", teautorizadoRedespIntermed},
    {"440150", teAutorizadoSubcontratacao}, {"440160", teautorizadoServMultimodal},
    {"110112", teCancSubst}, {"110116", teAlteracaoPoltrona}, {"110180", teComprEntrega},
    {"110181", teCancComprEntrega}, {"110115", teInclusaoDFe}, {"240140", teAutorizadoSubstituicao},
    {"240150", teAutorizadoAjuste}, {"240170", teLiberacaoPrazoCancelado},
    {"110116", tePagamentoOperacao}, {"110117", teExcessoBagagem}, {"310112", teEncerramentoFisco},
    {"110130", teComprEntregaNFe}, {"110131", teCancComprEntregaNFe},
    {"110150", teAtorInteressadoNFe}, {"610130", teComprEntregaCTe},
    {"610131", teCancComprEntregaCTe}, {"110117", teConfirmaServMDFe},
    {"110118", teAlteracaoPagtoServMDFe}, {"610111", teCancPrestDesacordo},
    {"110190", teInsucessoEntregaCTe}, {"110191", teCancInsucessoEntregaCTe},
    {"110192", teInsucessoEntregaNFe}, {"110193", teCancInsucessoEntregaNFe},
    {"110750", teConcFinanceira}, {"110751", teCancConcFinanceira},
    {"510630", teRegistroPassagemMDFe}, {"110001", teCancGenerico},
    {"112110", tePagIntegLibCredPresAdq}, {"112120", teImporALCZFM},
    {"112130", tePerecPerdaRouboFurtoTranspContratFornec}, {"112140", teFornecNaoRealizPagAntec},
    {"211110", teSolicApropCredPres}, {"211120", teDestItemConsPessoal},
    {"211124", tePerecPerdaRouboFurtoTranspContratAqu},
    {"211128", teAceiteDebitoApuracaoNotaCredito}, {"211130", teImobilizacaoItem},
    {"211140", teSolicApropCredCombustivel}, {"211150", teSolicApropCredBensServicos},
    {"212110", teManifPedTransfCredIBSSucessao}, {"212120", teManifPedTransfCredCBSSucessao},
    {"112150", teAtualizacaoDataPrevisaoEntrega}, {"110300", teVinculoPgto},
    {"110301", teCancVinculoPgto},
};
// PcnTipoEventoParaCodigo indexes the table by ordinal, so a row out of place would return another
// event's code; the check stops the build instead. A new member needs its row at its own ordinal
// position and a higher count. Codes repeat, for example "110112" for teEncerramento and
// teCancSubst, so this table can't be used to get from a code back to one member.
static_assert(std::size(kCodigoEvento) == 96 && TabelaEmOrdemDeMembro(kCodigoEvento));

// Names of the download folders of events; members without a row get no folder of their own.
constexpr TCodigoEnum<TDOZuTipoEvento> kNomeEvento[] = {
    {"NaoMapeado", teNaoMapeado}, {"CCe", teCCe}, {"Cancelamento", teCancelamento},
    {"ManifDestConfirmacao", teManifDestConfirmacao}, {"ManifDestCiencia", teManifDestCiencia},
    {"ManifDestDesconhecimento", teManifDestDesconhecimento},
    {"ManifDestOperNaoRealizada", teManifDestOperNaoRealizada}, {"Encerramento", teEncerramento},
    {"EPEC", teEPEC}, {"InclusaoCondutor", teInclusaoCondutor}, {"MultiModal", teMultiModal},
    {"RegistroPassagem", teRegistroPassagem}, {"RegistroPassagemBRId", teRegistroPassagemBRId},
    {"EPECNFe", teEPECNFe}, {"RegistroCTe", teRegistroCTe},
    {"RegistroPassagemNFeCancelado", teRegistroPassagemNFeCancelado},
    {"RegistroPassagemNFeRFID", teRegistroPassagemNFeRFID}, {"CTeCancelado", teCTeCancelado},
    {"MDFeCancelado", teMDFeCancelado}, {"VistoriaSuframa", teVistoriaSuframa},
    {"PedProrrog1", tePedProrrog1}, {"PedProrrog2", tePedProrrog2},
    {"CanPedProrrog1", teCanPedProrrog1}, {"CanPedProrrog2", teCanPedProrrog2},
    {"EventoFiscoPP1", teEventoFiscoPP1}, {"EventoFiscoPP2", teEventoFiscoPP2},
    {"EventoFiscoCPP1", teEventoFiscoCPP1}, {"EventoFiscoCPP2", teEventoFiscoCPP2},
    {"RegistroPassagemNFe", teRegistroPassagemNFe}, {"ConfInternalizacao", teConfInternalizacao},
    {"CTeAutorizado", teCTeAutorizado}, {"MDFeAutorizado", teMDFeAutorizado},
    {"PrestDesacordo", tePrestDesacordo}, {"GTV", teGTV}, {"MDFeAutorizado2", teMDFeAutorizado2},
    {"NaoEmbarque", teNaoEmbarque}, {"MDFeCancelado2", teMDFeCancelado2},
    {"MDFeAutorizadoComCTe", teMDFeAutorizadoComCTe}, {"RegPasNfeProMDFe", teRegPasNfeProMDFe},
    {"RegPasNfeProMDFeCte", teRegPasNfeProMDFeCte}, {"RegPasAutMDFeComCte", teRegPasAutMDFeComCte},
    {"CancelamentoMDFeAutComCTe", teCancelamentoMDFeAutComCTe},
    {"AverbacaoExportacao", teAverbacaoExportacao}, {"AutCteComplementar", teAutCteComplementar},
    {"CancCteComplementar", teCancCteComplementar}, {"CTeSubstituicao", teCTeSubstituicao},
    {"CTeAnulacao", teCTeAnulacao}, {"LiberacaoEPEC", teLiberacaoEPEC},
    {"LiberacaoPrazoCanc", teLiberacaoPrazoCanc}, {"AutorizadoRedespacho", teAutorizadoRedespacho},
    {"AutorizadoRedespIntermed", teautorizadoRedespIntermed},
    {"AutorizadoSubcontratacao", teAutorizadoSubcontratacao},
    {"AutorizadoServMultimodal", teautorizadoServMultimodal},
    {"CancelamentoPorSubstituicao", teCancSubst}, {"AlteracaoPoltrona", teAlteracaoPoltrona},
    {"ExcessoBagagem", teExcessoBagagem}, {"EncerramentoFisco", teEncerramentoFisco},
    {"ComprEntregaNFe", teComprEntregaNFe}, {"CancComprEntregaNFe", teCancComprEntregaNFe},
    {"AtorInteressadoNFe", teAtorInteressadoNFe}, {"ComprEntregaCTe", teComprEntregaCTe},
    {"CancComprEntregaCTe", teCancComprEntregaCTe}, {"CancPrestDesacordo", teCancPrestDesacordo},
    {"InsucessoEntregaCTe", teInsucessoEntregaCTe},
    {"CancInsucessoEntregaCTe", teCancInsucessoEntregaCTe}, {"ConcFinanceira", teConcFinanceira},
    {"CancConcFinanceira", teCancConcFinanceira}, {"RegistroPassagemMDFe", teRegistroPassagemMDFe},
    {"CancGenerico", teCancGenerico}, {"PagIntegLibCredPresAdq", tePagIntegLibCredPresAdq},
    {"ImporALCZFM", teImporALCZFM},
    {"PerecPerdaRouboFurtoTranspContratFornec", tePerecPerdaRouboFurtoTranspContratFornec},
    {"FornecNaoRealizPagAntec", teFornecNaoRealizPagAntec},
    {"SolicApropCredPres", teSolicApropCredPres}, {"DestItemConsPessoal", teDestItemConsPessoal},
    {"PerecPerdaRouboFurtoTranspContratAqu", tePerecPerdaRouboFurtoTranspContratAqu},
    {"AceiteDebitoApuracaoNotaCredito", teAceiteDebitoApuracaoNotaCredito},
    {"ImobilizacaoItem", teImobilizacaoItem},
    {"SolicApropCredCombustivel", teSolicApropCredCombustivel},
    {"SolicApropCredBensServicos", teSolicApropCredBensServicos},
    {"ManifPedTransfCredIBSSucessao", teManifPedTransfCredIBSSucessao},
    {"ManifPedTransfCredCBSSucessao", teManifPedTransfCredCBSSucessao},
    {"AtualizacaoDataPrevisaoEntrega", teAtualizacaoDataPrevisaoEntrega},
    {"VinculoPagamento", teVinculoPgto}, {"CancVinculoPgto", teCancVinculoPgto},
};
// Eleven rows fewer than the code table, so this one can't be indexed by ordinal and is searched
// by member. teInclusaoDFe, for one, has a code but no name. Some names differ from the member's
// identifier, such as "CancelamentoPorSubstituicao" for teCancSubst, so they can't be derived from
// it.
static_assert(std::size(kNomeEvento) == 85);

// Position is meaning here: PcnTextoParaSchemaDFe casts the index of the matching name to
// TSchemaDFe, so the rows must follow the order of that enumeration.
constexpr const char *kNomesSchemaDFe[] = {
    "schresNFe", "schresEvento", "schprocNFe", "schprocEventoNFe", "schresCTe", "schprocCTe",
    "schprocCTeOS", "schprocEventoCTe", "schresMDFe", "schprocMDFe", "schprocEventoMDFe",
    "schresBPe", "schprocBPe", "schprocEventoBPe", "schprocGTVe", "schprocCTeSimp",
};
// Compares the number of names with the ordinal of the last member. It catches a missing or extra
// name, but not two names that changed places; that order has to be kept by hand.
static_assert(std::size(kNomesSchemaDFe) == schprocCTeSimp + 1);

// Common path of the readers. The search ignores case, and when a code is repeated in the table
// the last row wins. APadrao is what the caller receives when nothing matches, so ok is the only
// sign of a failed read.
template <typename E, std::size_t N>
E TextoPara(const TCodigoEnum<E> (&ATabela)[N], bool &ok, const QString &s, E APadrao)
{
    // Set before the search so that a text without a match still leaves a defined member to
    // return.
    E Result = APadrao;
    ok = MembroDoCodigo(ATabela, s, TBuscaCodigo::UltimoSemCaixa, Result);
    return Result;
}
// Nothing matched: the table's first row.
template <typename E, std::size_t N>
E TextoPara(const TCodigoEnum<E> (&ATabela)[N], bool &ok, const QString &s)
{
    // Taking row 0 needs no check for an empty table, because a C++ array has at least one
    // element. It also makes the choice of first row part of each table's contract.
    return TextoPara(ATabela, ok, s, ATabela[0].Membro);
}

// The single list shared by registration and lookup, returned by reference so that both work on
// the same object. It has no lock: registrations should be finished before several threads start
// converting events.
QList<TStrToTpEventoDFe> &ConversoresTipoEvento()
{
    // Filled while the family modules start, so it must exist before any of them.
    static QList<TStrToTpEventoDFe> Lista;
    // As a local static, the list is built on the first call, whichever module makes it, so the
    // initialisation order between source files doesn't matter.
    return Lista;
}

} // namespace

// In the pairs below the writer and the reader share one table, with ICMS as the exception. Tables
// not defined above come from the included headers. A change to a row therefore affects both
// directions at once.
QString PcnTipoImpressaoParaTexto(TDOZuTipoImpressao AValor) { return CodigoDoMembro(kTipoImpressao, AValor); }
TDOZuTipoImpressao PcnTextoParaTipoImpressao(bool &ok, const QString &s) { return TextoPara(kTipoImpressao, ok, s); }
QString PcnTipoEmissaoParaTexto(TDOZuTipoEmissao AValor) { return CodigoDoMembro(kTipoEmissao, AValor); }
TDOZuTipoEmissao PcnTextoParaTipoEmissao(bool &ok, const QString &s) { return TextoPara(kTipoEmissao, ok, s); }
QString PcnTipoAmbienteParaTexto(TDOZuTipoAmbiente AValor) { return CodigoDoMembro(kTipoAmbiente, AValor); }
TDOZuTipoAmbiente PcnTextoParaTipoAmbiente(bool &ok, const QString &s) { return TextoPara(kTipoAmbiente, ok, s); }
QString PcnProcessoEmissaoParaTexto(TDOZuProcessoEmissao AValor) { return CodigoDoMembro(kProcessoEmissao, AValor); }
TDOZuProcessoEmissao PcnTextoParaProcessoEmissao(bool &ok, const QString &s) { return TextoPara(kProcessoEmissao, ok, s); }
QString PcnOrigemMercadoriaParaTexto(TOrigemMercadoria AValor) { return CodigoDoMembro(kOrigemMercadoria, AValor); }
TOrigemMercadoria PcnTextoParaOrigemMercadoria(bool &ok, const QString &s) { return TextoPara(kOrigemMercadoria, ok, s); }
QString PcnCSOSNParaTexto(TCSOSNIcms AValor) { return CodigoDoMembro(kCSOSNIcms, AValor); }
TCSOSNIcms PcnTextoParaCSOSN(bool &ok, const QString &s) { return TextoPara(kCSOSNIcms, ok, s); }
// Gives the empty text for the members in kCSTIcmsNovos, even if the shared table has a code for
// them. cst02, cst15, cst53 and cst61 are not in that list and go on to the shared table.
QString PcnCSTIcmsParaTexto(TCSTIcms AValor)
{
    // Has to run before the shared lookup; otherwise a member such as cst12 could be written with
    // its code.
    for (const TCSTIcms lNovo : kCSTIcmsNovos)
        if (AValor == lNovo)
            return QString();
    return CodigoDoMembro(kCSTIcms, AValor);
}
// Reads through its own table, not the one used for writing. "10" gives cst10 and only "10part"
// gives cstPart10, so a variant written with its base code does not come back as the same member.
TCSTIcms PcnTextoParaCSTIcms(bool &ok, const QString &s) { return TextoPara(kTextoParaCSTIcms, ok, s); }
QString PcnCSTPisParaTexto(TCSTPis AValor) { return CodigoDoMembro(kCSTPis, AValor); }
TCSTPis PcnTextoParaCSTPis(bool &ok, const QString &s) { return TextoPara(kCSTPis, ok, s); }
QString PcnCSTCofinsParaTexto(TCSTCofins AValor) { return CodigoDoMembro(kCSTCofins, AValor); }
TCSTCofins PcnTextoParaCSTCofins(bool &ok, const QString &s) { return TextoPara(kCSTCofins, ok, s); }
QString PcnRegTribParaTexto(TRegTrib AValor) { return CodigoDoMembro(kRegTrib, AValor); }
// Reading does not preserve the original text: "0" gives RTRegimeNormal, which is then written as
// "3". "2" has no row and also gives RTRegimeNormal, but with ok false.
TRegTrib PcnTextoParaRegTrib(bool &ok, const QString &s) { return TextoPara(kRegTrib, ok, s); }
QString PcnRegTribISSQNParaTexto(TRegTribISSQN AValor) { return CodigoDoMembro(kRegTribISSQN, AValor); }
// The one reader here that names its default: an unknown code gives RTISSNenhum, whatever row the
// table starts with.
TRegTribISSQN PcnTextoParaRegTribISSQN(bool &ok, const QString &s) { return TextoPara(kRegTribISSQN, ok, s, RTISSNenhum); }
QString PcnIndRatISSQNParaTexto(TindRatISSQN AValor) { return CodigoDoMembro(kIndRatISSQN, AValor); }
TindRatISSQN PcnTextoParaIndRatISSQN(bool &ok, const QString &s) { return TextoPara(kIndRatISSQN, ok, s); }
QString PcnIndRegraParaTexto(TindRegra AValor) { return CodigoDoMembro(kIndRegra, AValor); }
TindRegra PcnTextoParaIndRegra(bool &ok, const QString &s) { return TextoPara(kIndRegra, ok, s); }
QString PcnCodigoMPParaTexto(TCodigoMP AValor) { return CodigoDoMembro(kCodigoMP, AValor); }
TCodigoMP PcnTextoParaCodigoMP(bool &ok, const QString &s) { return TextoPara(kCodigoMP, ok, s); }
QString PcnIndIEDestParaTexto(TindIEDest AValor) { return CodigoDoMembro(kIndIEDest, AValor); }
TindIEDest PcnTextoParaIndIEDest(bool &ok, const QString &s) { return TextoPara(kIndIEDest, ok, s); }
QString PcnIndIncentivoParaTexto(TindIncentivo AValor) { return CodigoDoMembro(kIndIncentivo, AValor); }
TindIncentivo PcnTextoParaIndIncentivo(bool &ok, const QString &s) { return TextoPara(kIndIncentivo, ok, s); }
QString PcnTpIntegraParaTexto(TtpIntegra AValor) { return CodigoDoMembro(kTpIntegra, AValor); }
TtpIntegra PcnTextoParaTpIntegra(bool &ok, const QString &s) { return TextoPara(kTpIntegra, ok, s); }
QString PcnIndicadorExParaTexto(TIndicadorEx AValor) { return CodigoDoMembro(kIndicadorEx, AValor); }
TIndicadorEx PcnTextoParaIndicadorEx(bool &ok, const QString &s) { return TextoPara(kIndicadorEx, ok, s); }
QString PcnTipoNFeParaTexto(TTipoNFe AValor) { return CodigoDoMembro(kTipoNFe, AValor); }
TTipoNFe PcnTextoParaTipoNFe(bool &ok, const QString &s) { return TextoPara(kTipoNFe, ok, s); }
// An unknown code comes back as snAutorizado with ok false, so ok must be checked before a
// document is treated as authorised.
TSituacaoDFe PcnTextoParaSituacaoDFe(bool &ok, const QString &s) { return TextoPara(kSituacaoDFe, ok, s); }
TModal PcnTextoParaModal(bool &ok, const QString &s) { return TextoPara(kModal, ok, s); }

// Indexed by the member's ordinal, not by its code: the text at index 9 is "Boleto Bancário",
// whose code is "15".
QString PcnCodigoMPParaDescricao(TCodigoMP AValor)
{
    // Must stay in the order of TCodigoMP; a new payment member needs its text at the same
    // position.
    static const char *const kDescricoes[] = {
        "Dinheiro", "Cheque", "Cartão de Crédito", "Cartão de Débito", "Crédito Loja",
        "Vale Alimentação", "Vale Refeição", "Vale Presente", "Vale Combustível",
        "Boleto Bancário", "Depósito Bancário", "Pagamento Instantâneo (PIX)",
        "Transferência Bancária", "Programa de Fidelidade", "Sem Pagamento", "Outros",
    };
    // Ties the number of texts to mpOutros, which has to remain the last member for this check to
    // cover the whole enumeration.
    static_assert(std::size(kDescricoes) == mpOutros + 1);
    // The unsigned cast turns a negative value into a very large one, so the single upper-bound
    // test below rejects values on both sides of the range.
    const auto i = static_cast<std::size_t>(AValor);
    // The accented texts are decoded as UTF-8, so the source file has to be kept in that encoding.
    return i < std::size(kDescricoes) ? QString::fromUtf8(kDescricoes[i]) : QString();
}

// Finds the abbreviation and takes the code at the same index of the parallel array: "SP" is at
// 24, and CodigosUF[24] is 35. The two arrays must therefore be changed together.
int SiglaUFParaCodigoIBGE(const QString &ASiglaUF)
{
    for (std::size_t i = 0; i < std::size(SiglasUF); ++i)
        if (ASiglaUF == QLatin1StringView(SiglasUF[i]))
            return CodigosUF[i];
    // Reached by an empty text and by lower case such as "sp", since the comparison is exact.
    return -1;
}

// The reverse search over the same arrays: 43 is at index 20, which gives "RS". Unlike
// CodigoUFParaSiglaAux, it knows no special codes, so 90 and 91 give the empty text.
QString CodigoIBGEParaSiglaUF(int ACodigo)
{
    for (std::size_t i = 0; i < std::size(CodigosUF); ++i)
        if (CodigosUF[i] == ACodigo)
            return QString::fromLatin1(SiglasUF[i]);
    return QString();
}

// Direct indexing works because the build checks that kCodigoEvento is in member order. The result
// is not unique to a member: teNaoEmbarque and teInclusaoDFe both give "110115".
QString PcnTipoEventoParaCodigo(TDOZuTipoEvento AValor)
{
    const auto i = static_cast<std::size_t>(AValor);
    // A value outside the table, for instance from a cast integer, gives an empty text instead of
    // reading past the end.
    return i < std::size(kCodigoEvento) ? QString::fromLatin1(kCodigoEvento[i].Codigo) : QString();
}

// Searches by member because the name table skips some. An empty result, as for
// teAutorizadoAjuste, means the event gets no folder of its own.
QString PcnTipoEventoParaNome(TDOZuTipoEvento AValor) { return CodigoDoMembro(kNomeEvento, AValor); }

// Adds a family's converter to the shared list. A second registration under the same name is
// dropped silently, so repeating the call does no harm but can't replace a converter either.
void RegistrarConversorTipoEvento(const TStrToTpEvento &AConversor, const QString &ANomeDFe)
{
    // Stored in capitals, so the lookup needs to convert only the name it is given: "NFe" and
    // "nfe" are the same family.
    const QString Nome = ANomeDFe.toUpper();
    auto &Lista = ConversoresTipoEvento();
    for (const auto &Item : Lista)
        if (Item.NomeDFe == Nome)
            return;
    // Reached only when no entry has this name, which keeps the names in the list unique.
    Lista.append({AConversor, Nome});
}

// The family name is needed because one code can stand for different events: "110112" belongs to
// both teEncerramento and teCancSubst. The converter of that family decides which member is meant.
TDOZuTipoEvento PcnTextoParaTipoEventoDFe(bool &ok, const QString &s, const QString &ANomeDFe)
{
    // Set up front because the loop may call no converter at all, and then nothing else would
    // write to ok.
    ok = false;
    TDOZuTipoEvento Result = teNaoMapeado;
    const QString Nome = ANomeDFe.toUpper();
    // Runs without a break, yet calls at most one converter because the registered names are
    // unique. An entry holding an empty converter is passed over, which leaves teNaoMapeado and ok
    // false.
    for (const auto &Item : ConversoresTipoEvento())
        if (Item.NomeDFe == Nome && Item.StrToTpEventoMethod)
            Result = Item.StrToTpEventoMethod(ok, s);
    return Result;
}

// Reduces a schema attribute to an enumeration name and looks it up without regard to case.
// "procEventoNFe_v1.01.xsd" becomes "procEventoNFe", then "schprocEventoNFe", which is at index 3
// and gives the member with that ordinal.
TSchemaDFe PcnTextoParaSchemaDFe(const QString &s)
{
    // Keeps the part before the first underscore, dropping version and extension. A text without
    // an underscore is kept whole, so "resNFe.xsd" would retain its extension and match nothing.
    QString Nome = s.section(QLatin1Char('_'), 0, 0);
    // The names in the table carry the "sch" prefix and the attribute usually doesn't; a name that
    // already has it is left alone, so both forms are accepted.
    if (!Nome.startsWith(QLatin1StringView("sch")))
        Nome.prepend(QLatin1StringView("sch"));
    for (std::size_t i = 0; i < std::size(kNomesSchemaDFe); ++i)
        if (Nome.compare(QLatin1StringView(kNomesSchemaDFe[i]), Qt::CaseInsensitive) == 0)
            return static_cast<TSchemaDFe>(i);
    // The message shows the name after trimming and prefixing, not the text received: "foo_v1.xsd"
    // is reported as "schfoo", and an empty attribute as "sch". There is no ok flag here, so
    // callers reading unknown schemas have to catch this.
    throw Exception(QStringLiteral("\"%1\" não é um valor TSchemaDFe válido.").arg(Nome));
}
