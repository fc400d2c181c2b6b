/*
 * Converts between enum members and the code texts of NF-e messages, and gives captions for
 * display. Constant tables pair codes with members, a few templates search them, and the one-line
 * functions further down mostly just choose a table. There are two ways of reading: the table form
 * reports an unknown code through ok and returns the first row's member, while the indexed form
 * raises EDOZuException. Captions and numeric versions sit in arrays addressed by ordinal or
 * number, so a change in an enum's order has to be repeated there. Loading the program also
 * registers the reader of event codes.
 */
#include "dznConversaoNFe.h"
#include "DOZuCodigoLista.h"
#include "EDOZuDFeException.h"
#include "SysUtils.h"
#include "dznConversao.h"
#include <iterator>

namespace {

// Code of a value: the last row carrying it wins; none gives "".
template <typename E, std::size_t N>
QString ParaCodigo(const TCodigoEnum<E> (&ATabela)[N], E AValor)
{
    return CodigoDoMembro(ATabela, AValor);
}

// Value of a code, ignoring case, the last matching row winning; an unknown code gives
// ok false and the first row's value, which is why several tables are not in ordinal order.
template <typename E, std::size_t N>
E DeCodigo(bool &ok, const TCodigoEnum<E> (&ATabela)[N], const QString &s)
{
    E Result = ATabela[0].Membro;
    ok = MembroDoCodigo(ATabela, s, TBuscaCodigo::UltimoSemCaixa, Result);
    // Restores the fallback whatever the search left in Result. For example, "99" looked up in
    // kModeloDF gives ok false and moNFe, so a caller that ignores ok cannot tell it from a real
    // "55".
    if (!ok)
        Result = ATabela[0].Membro;
    return Result;
}

// Indexed texts: one text per member at its ordinal.
template <typename E, std::size_t N>
QString TextoIndexado(const char *const (&ATextos)[N], E AValor)
{
    // The cast turns a negative ordinal into a very large number, so the single comparison below
    // guards both ends of the array.
    const auto i = static_cast<std::size_t>(AValor);
    return i < N ? QString::fromLatin1(ATextos[i]) : QString();
}

// Exact comparison, first equal text; unknown texts raise with the type's name.
template <typename E, std::size_t N>
E IndexadoDeTexto(const char *const (&ATextos)[N], const QString &s, const char *ANomeTipo)
{
    // The position found becomes the member, so the array must follow the enum's ordinals without
    // a gap. In kTpGuia the text "3" is at index 3 and gives ordinal 3. The empty text at index 0
    // is a valid entry there and does not raise.
    for (std::size_t i = 0; i < N; ++i)
        if (s == QLatin1StringView(ATextos[i]))
            return static_cast<E>(i);
    throw EDOZuException(QStringLiteral("Valor string inválido para ") + QLatin1StringView(ANomeTipo)
                         + QStringLiteral(": ") + s);
}

// Captions carry accents, so they are UTF-8 and looked up by ordinal.
template <std::size_t N>
QString LegendaPorOrdinal(const char *const (&ALegendas)[N], std::size_t i)
{
    // Callers pass the enum value itself, which works because these enums are unscoped and convert
    // to an index implicitly.
    return i < N ? QString::fromUtf8(ALegendas[i]) : QString();
}

// The value that three tables below pair with the empty code. With it, an empty text reads with ok
// true and is written back as empty, instead of being taken for an unknown code.
template <typename E>
constexpr E kNaoInformado = ValorNaoInformado<E>();

// ---- Document level ----
constexpr TCodigoEnum<TdznModeloDF> kModeloDF[] = {{"55", moNFe}, {"65", moNFCe}};
// The first row is also the answer for an unknown code, so moving fnNormal from the top would
// change what bad input reads as.
constexpr TCodigoEnum<TdznFinalidadeNFe> kFinalidadeNFe[] = {
    {"1", fnNormal}, {"2", fnComplementar}, {"3", fnAjuste}, {"4", fnDevolucao},
    {"5", fnCredito}, {"6", fnDebito},
};
constexpr TCodigoEnum<TdznDestinoOperacao> kDestinoOperacao[] = {
    {"1", doInterna}, {"2", doInterestadual}, {"3", doExterior},
};
constexpr TCodigoEnum<TdznConsumidorFinal> kConsumidorFinal[] = {{"0", cfNao}, {"1", cfConsumidorFinal}};
// The codes jump from 5 to 9, so a code cannot be used as a position in this list.
constexpr TCodigoEnum<TdznPresencaComprador> kPresencaComprador[] = {
    {"0", pcNao}, {"1", pcPresencial}, {"2", pcInternet}, {"3", pcTeleatendimento},
    {"4", pcEntregaDomicilio}, {"5", pcPresencialForaEstabelecimento}, {"9", pcOutros},
};
// With the empty row first, both an empty text and an unknown code give iiSemOperacao. Only ok
// tells them apart: true for the first, false for the second.
constexpr TCodigoEnum<TindIntermed> kIndIntermed[] = {
    {"", iiSemOperacao}, {"0", iiOperacaoSemIntermediador}, {"1", iiOperacaoComIntermediador},
};
// Reading ignores case, so "2b" gives ECFModRef2B, which is then written as "2B".
constexpr TCodigoEnum<TdznECFModRef> kECFModRef[] = {
    {"", ECFModRefVazio}, {"2B", ECFModRef2B}, {"2C", ECFModRef2C}, {"2D", ECFModRef2D},
};
// The empty CRT reads as regime normal, which still writes "3" (the later row wins).
constexpr TCodigoEnum<TdznCRT> kCRT[] = {
    {"", crtRegimeNormal}, {"1", crtSimplesNacional}, {"2", crtSimplesExcessoReceita},
    {"3", crtRegimeNormal}, {"4", crtMEI},
};
// "0" first: an unknown indTot reads as not summed.
constexpr TCodigoEnum<TdznIndicadorTotal> kIndicadorTotal[] = {
    {"0", itNaoSomaTotalNFe}, {"1", itSomaTotalNFe},
};
// The empty row is last here, so the fallback is not ieNenhum: "X" gives ieRelevante with ok
// false, while an empty text gives ieNenhum with ok true.
constexpr TCodigoEnum<TdznIndEscala> kIndEscala[] = {
    {"S", ieRelevante}, {"N", ieNaoRelevante}, {"", ieNenhum},
};
// The codes are texts without leading zeros: "1" has a row, "01" has none.
constexpr TCodigoEnum<TdznTipoViaTransp> kTipoViaTransp[] = {
    {"1", tvMaritima}, {"2", tvFluvial}, {"3", tvLacustre}, {"4", tvAerea}, {"5", tvPostal},
    {"6", tvFerroviaria}, {"7", tvRodoviaria}, {"8", tvConduto}, {"9", tvMeiosProprios},
    {"10", tvEntradaSaidaFicta}, {"11", tvCourier}, {"12", tvEmMaos}, {"13", tvPorReboque},
};
constexpr TCodigoEnum<TdznTipoIntermedio> kTipoIntermedio[] = {
    {"1", tiContaPropria}, {"2", tiContaOrdem}, {"3", tiEncomenda},
};
// The row for "0" stands last, so an unknown code reads as toVendaConcessionaria and not as
// toOutros. The caption array kTipoOperacaoLegenda keeps the same 1, 2, 3, 0 order.
constexpr TCodigoEnum<TdznTipoOperacao> kTipoOperacao[] = {
    {"1", toVendaConcessionaria}, {"2", toFaturamentoDireto}, {"3", toVendaDireta}, {"0", toOutros},
};
constexpr TCodigoEnum<TdznCondicaoVeiculo> kCondicaoVeiculo[] = {
    {"1", cvAcabado}, {"2", cvInacabado}, {"3", cvSemiAcabado},
};
constexpr TCodigoEnum<TdznTipoArma> kTipoArma[] = {{"0", taUsoPermitido}, {"1", taUsoRestrito}};
constexpr TCodigoEnum<TindImport> kIndImport[] = {{"0", iiNacional}, {"1", iiImportado}};
// An unknown code falls back to mfContaEmitente, not to mfSemFrete, so ok must be tested before
// the freight is charged to anyone.
constexpr TCodigoEnum<TdznModalidadeFrete> kModalidadeFrete[] = {
    {"0", mfContaEmitente}, {"1", mfContaDestinatario}, {"2", mfContaTerceiros},
    {"3", mfProprioRemetente}, {"4", mfProprioDestinatario}, {"9", mfSemFrete},
};
constexpr TCodigoEnum<TdznIndicadorProcesso> kIndicadorProcesso[] = {
    {"0", ipSEFAZ}, {"1", ipJusticaFederal}, {"2", ipJusticaEstadual}, {"3", ipSecexRFB},
    {"4", ipCONFAZ}, {"9", ipOutros},
};
// These codes keep both digits: "08" has a row, "8" does not. An empty text is accepted and means
// taNenhum.
constexpr TCodigoEnum<TtpAto> kTpAto[] = {
    {"", taNenhum}, {"08", taTermoAcordo}, {"10", taRegimeEspecial}, {"12", taAutorizacaoEspecifica},
    {"14", taAjusteSNIEF}, {"15", taConvenioICMS},
};
// Position equals ordinal in these arrays, and the empty text at index 0 belongs to the member of
// ordinal 0. Since the comparison is exact, "3" is not accepted in place of "03".
constexpr const char *kTpNFDebito[] = {"", "01", "02", "03", "04", "05", "06", "07", "08"};
constexpr const char *kTpNFCredito[] = {"", "01", "02", "03", "04", "05", "06"};
// Here the code trails the ordinal by one: "0" is at index 1 and "4" at index 5. Converting the
// digit straight to the enum would pick the wrong member.
constexpr const char *kTpCredPresIBSZFM[] = {"", "0", "1", "2", "3", "4"};
constexpr const char *kTpGuia[] = {"", "1", "2", "3", "4", "5", "6", "7"};
// Ties each array's length to the ordinal of the named member: nine texts here, so
// tdDesenquadramentodoSN must be 8. A member inserted before it breaks the build. One appended
// after it does not, so the name in the assertion has to be moved along with the new text.
static_assert(std::size(kTpNFDebito) == tdDesenquadramentodoSN + 1);
static_assert(std::size(kTpNFCredito) == tcRetornoRecusaParcial + 1);
static_assert(std::size(kTpCredPresIBSZFM) == tcpBensInformaticaOutros + 1);
static_assert(std::size(kTpGuia) == tpgGuiaFlorestal + 1);

// ---- Taxes ----
constexpr TCodigoEnum<TdznDeterminacaoBaseIcms> kDeterminacaoBaseIcms[] = {
    {"0", dbiMargemValorAgregado}, {"1", dbiPauta}, {"2", dbiPrecoTabelado},
    {"3", dbiValorOperacao}, {"", dbiNenhum},
};
// An empty text reads as not informed with ok true; an unknown one gives dbisPrecoTabelado with ok
// false.
constexpr TCodigoEnum<TdznDeterminacaoBaseIcmsST> kDeterminacaoBaseIcmsST[] = {
    {"0", dbisPrecoTabelado}, {"1", dbisListaNegativa}, {"2", dbisListaPositiva},
    {"3", dbisListaNeutra}, {"4", dbisMargemValorAgregado}, {"5", dbisPauta},
    {"6", dbisValordaOperacao}, {"", kNaoInformado<TdznDeterminacaoBaseIcmsST>},
};
// The codes have gaps, from 12 to 16 and from 16 to 90. A code inside a gap, such as "13", gives
// mdiTaxi with ok false, a plausible-looking reason that only the flag exposes.
constexpr TCodigoEnum<TdznMotivoDesoneracaoICMS> kMotivoDesoneracaoICMS[] = {
    {"1", mdiTaxi}, {"2", mdiDeficienteFisico}, {"3", mdiProdutorAgropecuario},
    {"4", mdiFrotistaLocadora}, {"5", mdiDiplomaticoConsular}, {"6", mdiAmazoniaLivreComercio},
    {"7", mdiSuframa}, {"8", mdiVendaOrgaosPublicos}, {"9", mdiOutros},
    {"10", mdiDeficienteCondutor}, {"11", mdiDeficienteNaoCondutor}, {"12", mdiOrgaoFomento},
    {"16", mdiOlimpiadaRio2016}, {"90", mdiSolicitadoFisco},
    {"", kNaoInformado<TdznMotivoDesoneracaoICMS>},
};
constexpr TCodigoEnum<TmotRedAdRem> kMotRedAdRem[] = {{"1", motTranspColetivo}, {"9", motOutros}};
// The rows are not in numeric order. As no code or member repeats, the order matters only for the
// first row, which makes ipi00 the answer to an unknown code.
constexpr TCodigoEnum<TdznCstIpi> kCstIpi[] = {
    {"00", ipi00}, {"49", ipi49}, {"50", ipi50}, {"99", ipi99}, {"01", ipi01}, {"02", ipi02},
    {"03", ipi03}, {"04", ipi04}, {"05", ipi05}, {"51", ipi51}, {"52", ipi52}, {"53", ipi53},
    {"54", ipi54}, {"55", ipi55},
};
// Three states, not two: the empty code says nothing about the sum, while "0" states that the
// value is not part of it. Folding ispNenhum into "0" would put a statement into the message that
// was not made.
constexpr TCodigoEnum<TIndSomaPISST> kIndSomaPISST[] = {
    {"", ispNenhum}, {"0", ispPISSTNaoCompoe}, {"1", ispPISSTCompoe},
};
constexpr TCodigoEnum<TIndSomaCOFINSST> kIndSomaCOFINSST[] = {
    {"", iscNenhum}, {"0", iscCOFINSSTNaoCompoe}, {"1", iscCOFINSSTCompoe},
};
// Letter codes, read in either case: "r" gives ISSQNcSitTribRETIDA, which is written as "R".
constexpr TCodigoEnum<TdznISSQNcSitTrib> kISSQNcSitTrib[] = {
    {"", ISSQNcSitTribVazio}, {"N", ISSQNcSitTribNORMAL}, {"R", ISSQNcSitTribRETIDA},
    {"S", ISSQNcSitTribSUBSTITUTA}, {"I", ISSQNcSitTribISENTA},
};
constexpr TCodigoEnum<TdznindISS> kIndISS[] = {
    {"1", iiExigivel}, {"2", iiNaoIncidencia}, {"3", iiIsencao}, {"4", iiExportacao},
    {"5", iiImunidade}, {"6", iiExigSuspDecisaoJudicial}, {"7", iiExigSuspProcessoAdm},
};

// ---- Payment ----
// One array of texts serves both the indexed and the table form of indPag.
constexpr const char *kIndicadorPagamento[] = {"0", "1", "2", ""};
static_assert(std::size(kIndicadorPagamento) == ipNenhum + 1);
// The rows take their texts from the array above, indexed by member, so both forms write the same
// code. They differ on bad input: for "7" this table leads to ipVista with ok false, whereas the
// indexed reader raises.
constexpr TCodigoEnum<TdznIndicadorPagamento> kIndPag[] = {
    {kIndicadorPagamento[ipVista], ipVista}, {kIndicadorPagamento[ipPrazo], ipPrazo},
    {kIndicadorPagamento[ipOutras], ipOutras}, {kIndicadorPagamento[ipNenhum], ipNenhum},
};
// The rows follow the enum, not the code: "20" comes after "99", and "91" comes before "23". A new
// form of payment goes where its member stands in the enum, with its caption at the same position
// in the next array.
constexpr TCodigoEnum<TdznFormaPagamento> kFormaPagamento[] = {
    {"01", fpDinheiro}, {"02", fpCheque}, {"03", fpCartaoCredito}, {"04", fpCartaoDebito},
    {"05", fpCreditoLoja}, {"10", fpValeAlimentacao}, {"11", fpValeRefeicao},
    {"12", fpValePresente}, {"13", fpValeCombustivel}, {"14", fpDuplicataMercantil},
    {"15", fpBoletoBancario}, {"16", fpDepositoBancario}, {"17", fpPagamentoInstantaneo},
    {"18", fpTransfBancario}, {"19", fpProgramaFidelidade}, {"90", fpSemPagamento},
    {"98", fpRegimeEspecial}, {"99", fpOutro}, {"20", fpPagamentoInstantaneoEstatico},
    {"21", fpCreditoEmLojaPorDevolucao}, {"22", fpFalhaHardware}, {"91", fpPagamentoPosterior},
    {"23", fpPagInstantaneoPIXAutomatico}, {"24", fpTEFBookTransfer},
};
// The captions are found by ordinal, so the rows they are lined up with must keep the enum's
// order.
static_assert(TabelaEmOrdemDeMembro(kFormaPagamento));
constexpr const char *kFormaPagamentoLegenda[] = {
    "Dinheiro", "Cheque", "Cartão de Crédito", "Cartão de Débito",
    "Cartão da Loja (Private Label)", "Vale Alimentação", "Vale Refeição", "Vale Presente",
    "Vale Combustível", "Duplicata Mercantil", "Boleto Bancário", "Deposito Bancário",
    "PIX - Dinâmico", "Transferência Bancária", "Programa Fidelidade", "Sem Pagamento",
    "Regime Especial NFF", "Outro", "PIX - Estático", "Crédito em Loja",
    "Falha de hardware do sistema emissor", "Pagamento Posterior", "PIX - Automatico",
    "TEF - Book Transfer",
};
// Compares the counts only; two captions swapped by mistake would still compile. As a check, code
// "20" is row 18 counting from 0, and caption 18 is "PIX - Estático".
static_assert(std::size(kFormaPagamentoLegenda) == std::size(kFormaPagamento));
// The empty row at the end makes a missing card brand valid when read. It has no caption in the
// array below, which stops at bcOutros.
constexpr TCodigoEnum<TdznBandeiraCartao> kBandeiraCartao[] = {
    {"01", bcVisa}, {"02", bcMasterCard}, {"03", bcAmericanExpress}, {"04", bcSorocred},
    {"05", bcDinersClub}, {"06", bcElo}, {"07", bcHipercard}, {"08", bcAura}, {"09", bcCabal},
    {"10", bcAlelo}, {"11", bcBanesCard}, {"12", bcCalCard}, {"13", bcCredz}, {"14", bcDiscover},
    {"15", bcGoodCard}, {"16", bcGreenCard}, {"17", bcHiper}, {"18", bcJcB}, {"19", bcMais},
    {"20", bcMaxVan}, {"21", bcPolicard}, {"22", bcRedeCompras}, {"23", bcSodexo},
    {"24", bcValeCard}, {"25", bcVerocheque}, {"26", bcVR}, {"27", bcTicket}, {"99", bcOutros},
    {"", kNaoInformado<TdznBandeiraCartao>},
};
constexpr const char *kBandeiraCartaoLegenda[] = {
    "Visa", "MasterCard", "AmericanExpress", "Sorocred", "Diners Club", "Elo", "Hipercard",
    "Aura", "Cabal", "Alelo", "BanesCard", "CalCard", "Credz", "Discover", "GoodCard",
    "GreenCard", "Hiper", "JcB", "Mais", "MaxVan", "Policard", "RedeCompras", "Sodexo",
    "ValeCard", "Verocheque", "VR", "Ticket", "Outros",
};
static_assert(std::size(kBandeiraCartaoLegenda) == bcOutros + 1);

// ---- Events ----
// Also holds CT-e and MDF-e events that can concern an NF-e.
constexpr TCodigoEnum<TDOZuTipoEvento> kTpEventoNFe[] = {
    {"-99999", teNaoMapeado}, {"110110", teCCe}, {"110111", teCancelamento},
    {"110112", teCancSubst}, {"110140", teEPECNFe}, {"111500", tePedProrrog1},
    {"111501", tePedProrrog2}, {"111502", teCanPedProrrog1}, {"111503", teCanPedProrrog2},
    {"210200", teManifDestConfirmacao}, {"210210", teManifDestCiencia},
    {"210220", teManifDestDesconhecimento}, {"210240", teManifDestOperNaoRealizada},
    {"610600", teRegistroCTe}, {"610614", teMDFeAutorizadoComCTe},
    {"790700", teAverbacaoExportacao}, {"990900", teVistoriaSuframa},
    {"990910", teConfInternalizacao}, {"110180", teComprEntrega},
    {"610554", teRegPasAutMDFeComCte}, {"610510", teRegPasNfeProMDFe},
    {"610615", teCancelamentoMDFeAutComCTe}, {"610610", teMDFeAutorizado},
    {"110130", teComprEntregaNFe}, {"110131", teCancComprEntregaNFe},
    {"110150", teAtorInteressadoNFe}, {"610130", teComprEntregaCTe},
    {"610131", teCancComprEntregaCTe}, {"610601", teCTeCancelado},
    {"110192", teInsucessoEntregaNFe}, {"110193", teCancInsucessoEntregaNFe},
    {"610514", teRegPasNfeProMDFeCte}, {"610500", teRegistroPassagemNFe},
    {"110750", teConcFinanceira}, {"110751", teCancConcFinanceira},
    {"510630", teRegistroPassagemMDFe}, {"110001", teCancGenerico},
    {"112110", tePagIntegLibCredPresAdq}, {"112120", teImporALCZFM},
    {"112130", tePerecPerdaRouboFurtoTranspContratFornec}, {"112140", teFornecNaoRealizPagAntec},
    {"211110", teSolicApropCredPres}, {"211120", teDestItemConsPessoal},
    {"211124", tePerecPerdaRouboFurtoTranspContratAqu},
    {"211128", teAceiteDebitoApuracaoNotaCredito}, {"211130", teImobilizacaoItem},
    {"211140", teSolicApropCredCombustivel}, {"211150", teSolicApropCredBensServicos},
    {"212110", teManifPedTransfCredIBSSucessao}, {"212120", teManifPedTransfCredCBSSucessao},
    {"112150", teAtualizacaoDataPrevisaoEntrega},
};
// Used in one direction only, from schema to name, so the first row has no fallback role here.
// Each name is "e" followed by the six digits of the event type, as in "e110110" for the event
// "110110".
constexpr TCodigoEnum<TSchemaNFe> kNomeSchemaEvento[] = {
    {"e110001", schCancGenerico}, {"e110110", schEnvCCe}, {"e110111", schcancNFe},
    {"e110112", schCancSubst}, {"e110140", schEnvEPEC}, {"e111500", schPedProrrog1},
    {"e111501", schPedProrrog2}, {"e111502", schCanPedProrrog1}, {"e111503", schCanPedProrrog2},
    {"e210200", schManifDestConfirmacao}, {"e210210", schManifDestCiencia},
    {"e210220", schManifDestDesconhecimento}, {"e210240", schManifDestOperNaoRealizada},
    {"e110130", schCompEntrega}, {"e110131", schCancCompEntrega},
    {"e110150", schAtorInteressadoNFe}, {"e110192", schInsucessoEntregaNFe},
    {"e110193", schCancInsucessoEntregaNFe}, {"e110750", schConcFinanceira},
    {"e110751", schCancConcFinanceira}, {"e112110", schPagIntegLibCredPresAdq},
    {"e112120", schImporALCZFM}, {"e112130", schPerecPerdaRouboFurtoTranspContratFornec},
    {"e112140", schFornecNaoRealizPagAntec}, {"e211110", schSolicApropCredPres},
    {"e211120", schDestItemConsPessoal}, {"e211124", schPerecPerdaRouboFurtoTranspContratAqu},
    {"e211128", schAceiteDebitoApuracaoNotaCredito}, {"e211130", schImobilizacaoItem},
    {"e211140", schSolicApropCredCombustivel}, {"e211150", schSolicApropCredBensServicos},
    {"e212110", schManifPedTransfCredIBSSucessao}, {"e212120", schManifPedTransfCredCBSSucessao},
    {"e112150", schAtualizacaoDataPrevisaoEntrega},
};
// The codes leave out 4 and 7, and "8" stands after "9", so neither the code nor its row number
// can replace the lookup.
constexpr TCodigoEnum<TdznTipoAutor> kTipoAutor[] = {
    {"1", taEmpresaEmitente}, {"2", taEmpresaDestinataria}, {"3", taEmpresa}, {"5", taFisco},
    {"6", taRFB}, {"9", taOutros}, {"8", taEmpresaSucessora},
};
// An unknown code falls back to the refusal, taNaoPermite, with ok false. An empty text is
// different: it gives taNaoInformar with ok true.
constexpr TCodigoEnum<TAutorizacao> kAutorizacao[] = {
    {"0", taNaoPermite}, {"1", taPermite}, {"", taNaoInformar},
};
constexpr TCodigoEnum<TtpMotivo> kTpMotivo[] = {
    {"1", tmNaoEncontrado}, {"2", tmRecusa}, {"3", tmInexistente}, {"4", tmOutro},
};

// ---- Services, schemas and versions ----
// The three event layouts share one service name; reading it gives the last, LayNFeEventoAN.
constexpr TCodigoEnum<TLayOut> kServico[] = {
    {"NfeRecepcao", LayNfeRecepcao}, {"NfeRetRecepcao", LayNfeRetRecepcao},
    {"NfeCancelamento", LayNfeCancelamento}, {"NfeInutilizacao", LayNfeInutilizacao},
    {"NfeConsultaProtocolo", LayNfeConsulta}, {"NfeStatusServico", LayNfeStatusServico},
    {"NfeConsultaCadastro", LayNfeCadastro}, {"RecepcaoEvento", LayNFeCCe},
    {"RecepcaoEvento", LayNFeEvento}, {"RecepcaoEvento", LayNFeEventoAN},
    {"NfeConsultaDest", LayNFeConsNFeDest}, {"NfeDownloadNF", LayNFeDownloadNFe},
    {"NfeAutorizacao", LayNfeAutorizacao}, {"NfeRetAutorizacao", LayNfeRetAutorizacao},
    {"AdministrarCSCNFCe", LayAdministrarCSCNFCe}, {"NFeDistribuicaoDFe", LayDistDFeInt},
    {"EventoEPEC", LayNFCeEPEC},
};
// Indexed by layout ordinal. Indexes 7 to 9 share the event envelope schema, 0 and 12 both give
// schNfe, and the last three hold schErro because those layouts have no schema of their own here.
constexpr TSchemaNFe kSchemaDoLayOut[] = {
    schNfe, schconsReciNFe, schcancNFe, schInutNFe, schconsSitNFe, schconsStatServ, schconsCad,
    schenvEvento, schenvEvento, schenvEvento, schconsNFeDest, schdownloadNFe, schNfe,
    schretEnviNFe, schadmCscNFCe, schdistDFeInt, scheventoEPEC, schErro, schErro, schErro,
};
// Twenty entries, so LayURLConsultaNFCe must have ordinal 19; a layout inserted before it stops
// the build until its schema is listed.
static_assert(std::size(kSchemaDoLayOut) == LayURLConsultaNFCe + 1);
// Member names without the "sch" prefix.
constexpr const char *kNomeSchemaNFe[] = {
    "Erro", "Nfe", "cancNFe", "InutNFe", "EnvCCe", "EnvEventoCancNFe", "EnvConfRecebto",
    "EnvEPEC", "consReciNFe", "consSitNFe", "consStatServ", "consCad", "envEvento",
    "consNFeDest", "downloadNFe", "retEnviNFe", "admCscNFCe", "distDFeInt", "eventoEPEC",
    "CancSubst", "PedProrrog1", "PedProrrog2", "CanPedProrrog1", "CanPedProrrog2",
    "ManifDestConfirmacao", "ManifDestCiencia", "ManifDestDesconhecimento",
    "ManifDestOperNaoRealizada", "CompEntrega", "CancCompEntrega", "AtorInteressadoNFe",
    "InsucessoEntregaNFe", "CancInsucessoEntregaNFe", "ConcFinanceira", "CancConcFinanceira",
    "CancGenerico", "PagIntegLibCredPresAdq", "ImporALCZFM",
    "PerecPerdaRouboFurtoTranspContratFornec", "FornecNaoRealizPagAntec", "SolicApropCredPres",
    "DestItemConsPessoal", "PerecPerdaRouboFurtoTranspContratAqu",
    "AceiteDebitoApuracaoNotaCredito", "ImobilizacaoItem", "SolicApropCredCombustivel",
    "SolicApropCredBensServicos", "ManifPedTransfCredIBSSucessao",
    "ManifPedTransfCredCBSSucessao", "AtualizacaoDataPrevisaoEntrega",
};
// Guards the length only. A name put in the wrong place compiles and shifts the texts after it, so
// a new schema name must go at its member's ordinal.
static_assert(std::size(kNomeSchemaNFe) == schAtualizacaoDataPrevisaoEntrega + 1);
constexpr TCodigoEnum<TdznVersaoDF> kVersaoDF[] = {
    {"2.00", ve200}, {"3.00", ve300}, {"3.10", ve310}, {"4.00", ve400},
};
// Runs parallel to the version rows above, by ordinal. Nothing checks that the two agree, so a new
// version needs an entry in both and a branch in DblToVersaoDF.
constexpr double kVersaoDFNumero[] = {2.0, 3.0, 3.1, 4.0};
constexpr const char *kVersaoQrCode[] = {"0", "1", "2", "3"};
constexpr double kVersaoQrCodeNumero[] = {0.0, 1.0, 2.0, 3.0};
constexpr TCodigoEnum<TdznIndOperacao> kIndOperacao[] = {
    {"1", ioConsultaCSC}, {"2", ioNovoCSC}, {"3", ioRevogaCSC},
};

// ---- Captions ----
constexpr const char *kIndicadorProcessoLegenda[] = {
    "SEFAZ", "JUSTIÇA FEDERAL", "JUSTIÇA ESTADUAL", "SECEX / RFB", "CONFAZ", "OUTROS",
};
// Addressed by ordinal, not by the printed digit: "1-ACABADO" is at index 0.
constexpr const char *kCondicaoVeiculoLegenda[] = {"1-ACABADO", "2-INACABADO", "3-SEMI-ACABADO"};
// Same order as the rows of kTipoOperacao, which puts the caption of code 0 last.
constexpr const char *kTipoOperacaoLegenda[] = {
    "1-VENDA CONCESSIONÁRIA", "2-FAT. DIRETO CONS. FINAL", "3-VENDA DIRETA", "0-OUTROS",
};
constexpr const char *kTipoArmaLegenda[] = {"0-USO PERMITIDO", "1-USO RESTRITO"};
// By number; index 0 is unused where the codes start at 1.
constexpr const char *kRestricaoLegenda[] = {
    "0-NÃO HÁ", "1-ALIENAÇÃO FIDUCIÁRIA", "2-RESERVA DE DOMICÍLIO", "3-RESERVA DE DOMÍNIO",
    "4-PENHOR DE VEÍCULOS", nullptr, nullptr, nullptr, nullptr, "9-OUTRAS",
};
// From here to the fuel captions the index is the number itself and 0 has no entry. Here 2 gives
// "02-CARGA", while 0 (a null entry) and 8 (past the end) give nothing.
constexpr const char *kEspecieLegenda[] = {
    nullptr, "01-PASSAGEIRO", "02-CARGA", "03-MISTO", "04-CORRIDA", "05-TRAÇÃO", "06-ESPECIAL",
    "07-COLEÇÃO",
};
constexpr const char *kTipoVeiculoLegenda[] = {
    nullptr, "01-BICICLETA", "02-CICLOMOTOR", "03-MOTONETA", "04-MOTOCICLETA", "05-TRICICLO",
    "06-AUTOMÓVEL", "07-MICROONIBUS", "08-ONIBUS", "09-BONDE", "10-REBOQUE", "11-SEMI-REBOQUE",
    "12-CHARRETE", "13-CAMIONETA", "14-CAMINHÃO", "15-CARROÇA", "16-CARRO DE MÃO",
    "17-CAMINHÃO TRATOR", "18-TRATOR DE RODAS", "19-TRATOR DE ESTEIRAS", "20-TRATOR MISTO",
    "21-QUADRICICLO", "22-CHASSI/PLATAFORMA", "23-CAMINHONETE", "24-SIDE-CAR", "25-UTILITÁRIO",
    "26-MOTOR-CASA",
};
constexpr const char *kCorLegenda[] = {
    nullptr, "01-AMARELO", "02-AZUL", "03-BEGE", "04-BRANCA", "05-CINZA", "06-DOURADA",
    "07-GRENÁ", "08-LARANJA", "09-MARROM", "10-PRATA", "11-PRETA", "12-ROSA", "13-ROXA",
    "14-VERDE", "15-VERMELHA", "16-FANTASIA",
};
// The digits in the text are not compared with the position anywhere. Leaving out an entry would
// shift every later caption by one, so an unused number needs a nullptr in its place.
constexpr const char *kCombustivelLegenda[] = {
    nullptr, "01-ÁLCOOL", "02-GASOLINA", "03-DIESEL", "04-GASOGÊNIO", "05-GÁS METANO",
    "06-ELETRICO/F INTERNA", "07-ELETRICO/F EXTERNA", "08-GASOLINA/GNC", "09-ÁLCOOL/GNC",
    "10-DIESEL / GNC", "11-VIDE CAMPO OBSERVAÇÃO", "12-ÁLCOOL/GNV", "13-GASOLINA/GNV",
    "14-DIESEL/GNV", "15-GÁS NATURAL VEICULAR", "16-ÁLCOOL/GASOLINA", "17-GASOLINA/ÁLCOOL/GNV",
    "18-GASOLINA/ELÉTRICO", "19-GASOLINA/ÁLCOOL/ELÉTRICO", "20-GÁS/NATURAL/LIQUEFEITO",
    "21-DIESEL/ELÉTRICO", "22-HÍBRIDO", "23-HÍBRIDO PLUG-IN", "24-ELÉTRICO",
    "25-CÉLULA COMBUSTÍVEL", "26-HÍBRIDO/GÁS NATURAL VEICULAR", "27-ETANOL/ELÉTRICO",
};

// Caption of a number, or "" when the number has none (out of range or a gap).
template <std::size_t N>
QString LegendaPorNumero(const char *const (&ALegendas)[N], int ANumero)
{
    // The null test reads the array, so it must come after both range tests. In kRestricaoLegenda,
    // 5 lands on a null entry and 10 is past the end; both give an empty text.
    if (ANumero < 0 || static_cast<std::size_t>(ANumero) >= N || !ALegendas[ANumero])
        return QString();
    return QString::fromUtf8(ALegendas[ANumero]);
}

// The value and the phrase are joined with nothing between them: 5 gives "5NÃO DEFINIDO". An empty
// value leaves the phrase alone.
QString LegendaOuNaoDefinido(const QString &ALegenda, const QString &AValor, const char *ANaoDefinido)
{
    return ALegenda.isEmpty() ? AValor + QString::fromUtf8(ANaoDefinido) : ALegenda;
}

// Masculine and feminine forms of the same phrase; each caller picks the one that agrees with the
// noun it describes.
constexpr const char *kNaoDefinido = "NÃO DEFINIDO";
constexpr const char *kNaoDefinida = "NÃO DEFINIDA";

// The family registers its event-code reader when the program loads, as the unit did.
const bool kConversorRegistrado = (InicializarConversaoNFe(), true);

} // namespace

// ---- Document level ----
QString ModeloDFToStr(TdznModeloDF AValor) { return ParaCodigo(kModeloDF, AValor); }
TdznModeloDF StrToModeloDF(bool &ok, const QString &s) { return DeCodigo(ok, kModeloDF, s); }
// Anything other than moNFCe gives "NFe", so the result is never empty, whereas ModeloDFToStr
// gives an empty text for a value without a row.
QString ModeloDFToPrefixo(TdznModeloDF AValor)
{
    return AValor == moNFCe ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}
// The writer and the reader of a pair share one table, so a row added there takes effect in both
// directions at once.
QString FinalidadeNFeToStr(TdznFinalidadeNFe AValor) { return ParaCodigo(kFinalidadeNFe, AValor); }
TdznFinalidadeNFe StrToFinalidadeNFe(bool &ok, const QString &s) { return DeCodigo(ok, kFinalidadeNFe, s); }
QString DestinoOperacaoToStr(TdznDestinoOperacao AValor) { return ParaCodigo(kDestinoOperacao, AValor); }
TdznDestinoOperacao StrToDestinoOperacao(bool &ok, const QString &s) { return DeCodigo(ok, kDestinoOperacao, s); }
QString ConsumidorFinalToStr(TdznConsumidorFinal AValor) { return ParaCodigo(kConsumidorFinal, AValor); }
TdznConsumidorFinal StrToConsumidorFinal(bool &ok, const QString &s) { return DeCodigo(ok, kConsumidorFinal, s); }
QString PresencaCompradorToStr(TdznPresencaComprador AValor) { return ParaCodigo(kPresencaComprador, AValor); }
TdznPresencaComprador StrToPresencaComprador(bool &ok, const QString &s) { return DeCodigo(ok, kPresencaComprador, s); }
QString IndIntermedToStr(TindIntermed AValor) { return ParaCodigo(kIndIntermed, AValor); }
TindIntermed StrToIndIntermed(bool &ok, const QString &s) { return DeCodigo(ok, kIndIntermed, s); }
QString ECFModRefToStr(TdznECFModRef AValor) { return ParaCodigo(kECFModRef, AValor); }
TdznECFModRef StrToECFModRef(bool &ok, const QString &s) { return DeCodigo(ok, kECFModRef, s); }
QString CRTToStr(TdznCRT AValor) { return ParaCodigo(kCRT, AValor); }
// An empty text and "3" both read as crtRegimeNormal with ok true. An empty CRT therefore does not
// survive a round trip: it comes back as "3".
TdznCRT StrToCRT(bool &ok, const QString &s) { return DeCodigo(ok, kCRT, s); }
QString IndicadorTotalToStr(TdznIndicadorTotal AValor) { return ParaCodigo(kIndicadorTotal, AValor); }
TdznIndicadorTotal StrToIndicadorTotal(bool &ok, const QString &s) { return DeCodigo(ok, kIndicadorTotal, s); }
QString IndEscalaToStr(TdznIndEscala AValor) { return ParaCodigo(kIndEscala, AValor); }
TdznIndEscala StrToIndEscala(bool &ok, const QString &s) { return DeCodigo(ok, kIndEscala, s); }
QString TipoViaTranspToStr(TdznTipoViaTransp AValor) { return ParaCodigo(kTipoViaTransp, AValor); }
TdznTipoViaTransp StrToTipoViaTransp(bool &ok, const QString &s) { return DeCodigo(ok, kTipoViaTransp, s); }
QString TipoIntermedioToStr(TdznTipoIntermedio AValor) { return ParaCodigo(kTipoIntermedio, AValor); }
TdznTipoIntermedio StrToTipoIntermedio(bool &ok, const QString &s) { return DeCodigo(ok, kTipoIntermedio, s); }
QString TipoOperacaoVeiculoToStr(TdznTipoOperacao AValor) { return ParaCodigo(kTipoOperacao, AValor); }
TdznTipoOperacao StrToTipoOperacaoVeiculo(bool &ok, const QString &s) { return DeCodigo(ok, kTipoOperacao, s); }
QString CondicaoVeiculoToStr(TdznCondicaoVeiculo AValor) { return ParaCodigo(kCondicaoVeiculo, AValor); }
TdznCondicaoVeiculo StrToCondicaoVeiculo(bool &ok, const QString &s) { return DeCodigo(ok, kCondicaoVeiculo, s); }
QString TipoArmaToStr(TdznTipoArma AValor) { return ParaCodigo(kTipoArma, AValor); }
TdznTipoArma StrToTipoArma(bool &ok, const QString &s) { return DeCodigo(ok, kTipoArma, s); }
QString IndImportToStr(TindImport AValor) { return ParaCodigo(kIndImport, AValor); }
TindImport StrToIndImport(bool &ok, const QString &s) { return DeCodigo(ok, kIndImport, s); }
QString ModalidadeFreteToStr(TdznModalidadeFrete AValor) { return ParaCodigo(kModalidadeFrete, AValor); }
TdznModalidadeFrete StrToModalidadeFrete(bool &ok, const QString &s) { return DeCodigo(ok, kModalidadeFrete, s); }
QString IndicadorProcessoToStr(TdznIndicadorProcesso AValor) { return ParaCodigo(kIndicadorProcesso, AValor); }
TdznIndicadorProcesso StrToIndicadorProcesso(bool &ok, const QString &s) { return DeCodigo(ok, kIndicadorProcesso, s); }
QString TpAtoToStr(TtpAto AValor) { return ParaCodigo(kTpAto, AValor); }
TtpAto StrToTpAto(bool &ok, const QString &s) { return DeCodigo(ok, kTpAto, s); }

QString TpNFDebitoToStr(TtpNFDebito AValor) { return TextoIndexado(kTpNFDebito, AValor); }
// There is no ok flag in this group: "09" raises with the type's name in the message, and an empty
// text is valid and gives ordinal 0. The enum has to be named in the call because it appears only
// in the template's return type.
TtpNFDebito StrToTpNFDebito(const QString &s) { return IndexadoDeTexto<TtpNFDebito>(kTpNFDebito, s, "TtpNFDebito"); }
QString TpNFCreditoToStr(TtpNFCredito AValor) { return TextoIndexado(kTpNFCredito, AValor); }
TtpNFCredito StrToTpNFCredito(const QString &s) { return IndexadoDeTexto<TtpNFCredito>(kTpNFCredito, s, "TtpNFCredito"); }
QString TpCredPresIBSZFMToStr(TTpCredPresIBSZFM AValor) { return TextoIndexado(kTpCredPresIBSZFM, AValor); }
TTpCredPresIBSZFM StrToTpCredPresIBSZFM(const QString &s)
{
    // The result is the index, not the digit: "0" is found at index 1 and gives ordinal 1, while
    // the empty text gives ordinal 0.
    return IndexadoDeTexto<TTpCredPresIBSZFM>(kTpCredPresIBSZFM, s, "TTpCredPresIBSZFM");
}
QString TpGuiaToStr(TtpGuia AValor) { return TextoIndexado(kTpGuia, AValor); }
TtpGuia StrToTpGuia(const QString &s) { return IndexadoDeTexto<TtpGuia>(kTpGuia, s, "TtpGuia"); }

// ---- Taxes ----
QString DeterminacaoBaseIcmsToStr(TdznDeterminacaoBaseIcms AValor) { return ParaCodigo(kDeterminacaoBaseIcms, AValor); }
TdznDeterminacaoBaseIcms StrToDeterminacaoBaseIcms(bool &ok, const QString &s) { return DeCodigo(ok, kDeterminacaoBaseIcms, s); }
QString DeterminacaoBaseIcmsSTToStr(TdznDeterminacaoBaseIcmsST AValor) { return ParaCodigo(kDeterminacaoBaseIcmsST, AValor); }
TdznDeterminacaoBaseIcmsST StrToDeterminacaoBaseIcmsST(bool &ok, const QString &s) { return DeCodigo(ok, kDeterminacaoBaseIcmsST, s); }
QString MotivoDesoneracaoICMSToStr(TdznMotivoDesoneracaoICMS AValor) { return ParaCodigo(kMotivoDesoneracaoICMS, AValor); }
// Codes compare as text, so "01" has no row even though "1" does; it comes back as mdiTaxi with ok
// false.
TdznMotivoDesoneracaoICMS StrToMotivoDesoneracaoICMS(bool &ok, const QString &s) { return DeCodigo(ok, kMotivoDesoneracaoICMS, s); }
QString MotRedAdRemToStr(TmotRedAdRem AValor) { return ParaCodigo(kMotRedAdRem, AValor); }
TmotRedAdRem StrToMotRedAdRem(bool &ok, const QString &s) { return DeCodigo(ok, kMotRedAdRem, s); }
QString CstIpiToStr(TdznCstIpi AValor) { return ParaCodigo(kCstIpi, AValor); }
TdznCstIpi StrToCstIpi(bool &ok, const QString &s) { return DeCodigo(ok, kCstIpi, s); }
QString IndSomaPISSTToStr(TIndSomaPISST AValor) { return ParaCodigo(kIndSomaPISST, AValor); }
TIndSomaPISST StrToIndSomaPISST(bool &ok, const QString &s) { return DeCodigo(ok, kIndSomaPISST, s); }
QString IndSomaCOFINSSTToStr(TIndSomaCOFINSST AValor) { return ParaCodigo(kIndSomaCOFINSST, AValor); }
TIndSomaCOFINSST StrToIndSomaCOFINSST(bool &ok, const QString &s) { return DeCodigo(ok, kIndSomaCOFINSST, s); }
QString ISSQNcSitTribToStr(TdznISSQNcSitTrib AValor) { return ParaCodigo(kISSQNcSitTrib, AValor); }
TdznISSQNcSitTrib StrToISSQNcSitTrib(bool &ok, const QString &s) { return DeCodigo(ok, kISSQNcSitTrib, s); }
QString IndISSToStr(TdznindISS AValor) { return ParaCodigo(kIndISS, AValor); }
TdznindISS StrToIndISS(bool &ok, const QString &s) { return DeCodigo(ok, kIndISS, s); }

// ---- Payment ----
QString IndicadorPagamentoToStr(TdznIndicadorPagamento AValor) { return TextoIndexado(kIndicadorPagamento, AValor); }
TdznIndicadorPagamento StrToIndicadorPagamento(const QString &s)
{
    // The match is exact, without trimming: " 0" raises, although "0" is accepted.
    return IndexadoDeTexto<TdznIndicadorPagamento>(kIndicadorPagamento, s, "TdznIndicadorPagamento");
}
QString IndPagToStr(TdznIndicadorPagamento AValor) { return ParaCodigo(kIndPag, AValor); }
// The choice for input that may be wrong, since it reports through ok where
// StrToIndicadorPagamento raises.
TdznIndicadorPagamento StrToIndPag(bool &ok, const QString &s) { return DeCodigo(ok, kIndPag, s); }
QString FormaPagamentoToStr(TdznFormaPagamento AValor) { return ParaCodigo(kFormaPagamento, AValor); }
TdznFormaPagamento StrToFormaPagamento(bool &ok, const QString &s) { return DeCodigo(ok, kFormaPagamento, s); }
// The free text AxPag replaces the caption only for fpOutro and is ignored for the other forms.
// With fpOutro and an empty AxPag the result is the plain caption "Outro".
QString FormaPagamentoToDescricao(TdznFormaPagamento AValor, const QString &AxPag)
{
    if (AValor == fpOutro && !AxPag.isEmpty())
        return AxPag;
    return LegendaPorOrdinal(kFormaPagamentoLegenda, AValor);
}
QString BandeiraCartaoToStr(TdznBandeiraCartao AValor) { return ParaCodigo(kBandeiraCartao, AValor); }
TdznBandeiraCartao StrToBandeiraCartao(bool &ok, const QString &s) { return DeCodigo(ok, kBandeiraCartao, s); }
// Works from the ordinal, not the code: bcOutros has code "99" but ordinal 27, the last caption.
QString BandeiraCartaoToDescricao(TdznBandeiraCartao AValor) { return LegendaPorOrdinal(kBandeiraCartaoLegenda, AValor); }

// ---- Events ----
TDOZuTipoEvento StrToTpEventoNFe(bool &ok, const QString &s) { return DeCodigo(ok, kTpEventoNFe, s); }
// Takes a schema member, not an event type. schEnvCCe gives "e110110"; a schema without a row,
// such as schenvEvento, gives an empty text, which callers have to expect.
QString TpEventoToNomeSchema(TSchemaNFe AValor) { return ParaCodigo(kNomeSchemaEvento, AValor); }
QString TipoAutorToStr(TdznTipoAutor AValor) { return ParaCodigo(kTipoAutor, AValor); }
TdznTipoAutor StrToTipoAutor(bool &ok, const QString &s) { return DeCodigo(ok, kTipoAutor, s); }
QString AutorizacaoToStr(TAutorizacao AValor) { return ParaCodigo(kAutorizacao, AValor); }
TAutorizacao StrToAutorizacao(bool &ok, const QString &s) { return DeCodigo(ok, kAutorizacao, s); }
QString TpMotivoToStr(TtpMotivo AValor) { return ParaCodigo(kTpMotivo, AValor); }
TtpMotivo StrToTpMotivo(bool &ok, const QString &s) { return DeCodigo(ok, kTpMotivo, s); }

void InicializarConversaoNFe()
{
    // Runs during static initialisation, before main, through kConversorRegistrado. The order of
    // initialisers across source files is not fixed by the language, so the registry behind this
    // call must be usable that early. The table the reader searches is constexpr and so already in
    // place. An unknown event code reaches the caller as teNaoMapeado with ok false.
    RegistrarConversorTipoEvento(StrToTpEventoNFe, QStringLiteral("NFe"));
}

// ---- Services, schemas and versions ----
QString LayOutToServico(TLayOut AValor) { return ParaCodigo(kServico, AValor); }
// Not the inverse of LayOutToServico for events: LayNFeCCe is written as "RecepcaoEvento", which
// reads back as LayNFeEventoAN. An unknown service gives LayNfeRecepcao with ok false.
TLayOut ServicoToLayOut(bool &ok, const QString &s) { return DeCodigo(ok, kServico, s); }
// schErro has two meanings here: the layout has no schema, or the value is outside the table.
// Callers cannot tell which from the result.
TSchemaNFe LayOutToSchema(TLayOut AValor)
{
    const auto i = static_cast<std::size_t>(AValor);
    return i < std::size(kSchemaDoLayOut) ? kSchemaDoLayOut[i] : schErro;
}
QString SchemaNFeToStr(TSchemaNFe AValor) { return TextoIndexado(kNomeSchemaNFe, AValor); }
QString VersaoDFToStr(TdznVersaoDF AValor) { return ParaCodigo(kVersaoDF, AValor); }
// A value outside the table gives 0.0, which DblToVersaoDF would then read as ve200 with ok true,
// so the two should not be chained on an unchecked value.
double VersaoDFToDbl(TdznVersaoDF AValor)
{
    const auto i = static_cast<std::size_t>(AValor);
    return i < std::size(kVersaoDFNumero) ? kVersaoDFNumero[i] : 0.0;
}
TdznVersaoDF DblToVersaoDF(bool &ok, double AValor)
{
    ok = true;
    if (AValor == 2.0 || AValor < 3.0)
        return ve200;
    if (AValor >= 3.0 && AValor < 3.1)
        return ve300;
    // The bound is the double 3.1. A 3.1 that has been through single precision is about
    // 3.0999999, falls below it and ends up as ve300, so versions should stay in double
    // throughout.
    if (AValor >= 3.1 && AValor < 4.0)
        return ve310;
    if (AValor >= 4.0)
        return ve400;
    // Only a NaN gets here.
    ok = false;
    return ve310;
}
QString VersaoQrCodeToStr(TdznVersaoQrCode AValor) { return TextoIndexado(kVersaoQrCode, AValor); }
// Out of range gives 0.0, the same number as the first version; VersaoQrCodeToStr gives an empty
// text in that case and so keeps the two apart.
double VersaoQrCodeToDbl(TdznVersaoQrCode AValor)
{
    const auto i = static_cast<std::size_t>(AValor);
    return i < std::size(kVersaoQrCodeNumero) ? kVersaoQrCodeNumero[i] : 0.0;
}
QString IndOperacaoToStr(TdznIndOperacao AValor) { return ParaCodigo(kIndOperacao, AValor); }
TdznIndOperacao StrToIndOperacao(bool &ok, const QString &s) { return DeCodigo(ok, kIndOperacao, s); }

// ---- Captions ----
QString IndicadorProcessoToDescricao(TdznIndicadorProcesso AValor) { return LegendaPorOrdinal(kIndicadorProcessoLegenda, AValor); }
// Goes by ordinal, so the caption order has to follow the enum; the digit inside the text plays no
// part in the choice.
QString CondicaoVeiculoToDescricao(TdznCondicaoVeiculo AValor) { return LegendaPorOrdinal(kCondicaoVeiculoLegenda, AValor); }
QString TipoOperacaoVeiculoToDescricao(TdznTipoOperacao AValor) { return LegendaPorOrdinal(kTipoOperacaoLegenda, AValor); }
QString TipoArmaToDescricao(TdznTipoArma AValor) { return LegendaPorOrdinal(kTipoArmaLegenda, AValor); }

// Only the exact capitals are recognised: "r" gives "NÃO DEFINIDA". Unlike the functions below,
// this one does not put the unknown value in front of the phrase.
QString VeiculoVINToDescricao(const QString &AVIN)
{
    if (AVIN == QLatin1StringView("R"))
        return QStringLiteral("R-REMARCADO");
    if (AVIN == QLatin1StringView("N"))
        return QStringLiteral("N-NORMAL");
    return QString::fromUtf8(kNaoDefinida);
}
// Zero is a real entry here, "0-NÃO HÁ", unlike in the next functions. The gap from 5 to 8 gives
// the number followed by the phrase, as in "5NÃO DEFINIDO".
QString VeiculoRestricaoToDescricao(int AtpRest)
{
    return LegendaOuNaoDefinido(LegendaPorNumero(kRestricaoLegenda, AtpRest), QString::number(AtpRest), kNaoDefinido);
}
// Zero has no caption, so a species that was never filled in shows as "0NÃO DEFINIDA".
QString VeiculoEspecieToDescricao(int AespVeic)
{
    return LegendaOuNaoDefinido(LegendaPorNumero(kEspecieLegenda, AespVeic), QString::number(AespVeic), kNaoDefinida);
}
QString VeiculoTipoToDescricao(int AtpVeic)
{
    return LegendaOuNaoDefinido(LegendaPorNumero(kTipoVeiculoLegenda, AtpVeic), QString::number(AtpVeic), kNaoDefinido);
}
// A text that is not a whole number reads as 0, which has no caption.
QString VeiculoCorDenatranToDescricao(const QString &AcCorDENATRAN)
{
    // Only the lookup uses the number; the fallback shows the text as received. "4" and "04" both
    // give "04-BRANCA", while "AB" becomes 0, finds no caption and gives "ABNÃO DEFINIDA".
    return LegendaOuNaoDefinido(LegendaPorNumero(kCorLegenda, StrToIntDef(AcCorDENATRAN, 0)), AcCorDENATRAN, kNaoDefinida);
}
// Same path as the colour: "16" gives "16-ÁLCOOL/GASOLINA", "99" gives "99NÃO DEFINIDO", and an
// empty text gives the phrase alone.
QString VeiculoCombustivelToDescricao(const QString &AtpComb)
{
    return LegendaOuNaoDefinido(LegendaPorNumero(kCombustivelLegenda, StrToIntDef(AtpComb, 0)), AtpComb, kNaoDefinido);
}

QString ModalidadeFreteToDescricao(TdznModalidadeFrete AValor, TdznVersaoDF AVersao)
{
    // An unlisted version gives an empty text for every mode, so a new layout must be added here
    // as well, or freight captions vanish under it.
    if (AVersao != ve200 && AVersao != ve300 && AVersao != ve310 && AVersao != ve400)
        return QString();
    // Layout 4.00 renamed the first two modes after the sender and the recipient.
    if (AVersao == ve400) {
        // These two tests have to come before the switch, which holds the older captions for the
        // same members. Under 4.00 the other modes fall through to it, so mfContaTerceiros is "2 -
        // TERCEIROS" in each layout.
        if (AValor == mfContaEmitente)
            return QStringLiteral("0 - REMETENTE");
        if (AValor == mfContaDestinatario)
            return QStringLiteral("1 - DESTINATARIO");
    }
    // There is no default case, which lets a compiler warn when a member is added to the enum
    // without a caption.
    switch (AValor) {
    case mfContaEmitente: return QStringLiteral("0 - EMITENTE");
    case mfContaDestinatario: return QStringLiteral("1 - DEST/REM");
    case mfContaTerceiros: return QStringLiteral("2 - TERCEIROS");
    case mfProprioRemetente: return QStringLiteral("3 - PROP/REMT");
    case mfProprioDestinatario: return QStringLiteral("4 - PROP/DEST");
    case mfSemFrete: return QStringLiteral("9 - SEM FRETE");
    }
    // Reached only by a value that matches no case, for instance a number cast to the enum.
    return QString();
}
