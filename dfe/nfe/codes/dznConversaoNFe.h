/*
 * Maps the coded fields of the electronic invoice between one-byte enumerations, their layout text
 * and printable captions. Reading turns a text into an enumerator, the program works with that
 * value, and writing or printing calls the matching converter for the code or the caption. Most
 * readers report failure through the ok reference, which the caller must test, because the value
 * returned with a failure still looks like a normal one. The enumerations are unscoped, so their
 * members share one namespace and convert silently to integers. The event reader also serves
 * shared event code, which needs InicializarConversaoNFe to have registered it first.
 */
#pragma once
#include "DOZuDFeEventos.h"
#include <QString>
#include <cstdint>

// The NF-e and NFC-e enumerations and their layout codes (XML, INI and JSON forms).
// Ordinals are stored data: never reorder or insert in the middle.
// ...ToStr gives the code of a value (empty when the value has none); StrTo... reads a code
// ignoring case, the last matching row winning, and an unknown code gives ok false and the
// table's first value. The five indexed forms (TdznIndicadorPagamento, TtpGuia, TtpNFDebito,
// TtpNFCredito, TTpCredPresIBSZFM) compare exactly and raise EDOZuException instead.

enum TdznIndicadorPagamento : std::uint8_t { ipVista, ipPrazo, ipOutras, ipNenhum };
enum TdznPercentualTributos : std::uint8_t { ptValorProdutos, ptValorNF, ptPersonalizado };
// Absence has its own member here, dbiNenhum (4). The ST enumeration below has none and relies on
// 255, so a test for "not given" cannot be copied from one to the other.
enum TdznDeterminacaoBaseIcms : std::uint8_t {
    dbiMargemValorAgregado, dbiPauta, dbiPrecoTabelado, dbiValorOperacao, dbiNenhum
};
// 255 (ValorNaoInformado) means "not given" and writes as the empty code.
enum TdznDeterminacaoBaseIcmsST : std::uint8_t {
    // Zero is a real choice, dbisPrecoTabelado, so a zero-initialised field does not mean "not
    // given". Assign ValorNaoInformado explicitly when the field may be absent.
    dbisPrecoTabelado, dbisListaNegativa, dbisListaPositiva, dbisListaNeutra,
    dbisMargemValorAgregado, dbisPauta, dbisValordaOperacao
};
// 255 (ValorNaoInformado) means "not given".
enum TdznMotivoDesoneracaoICMS : std::uint8_t {
    // mdiOutros (8) is not the last member, since later reasons were placed after it. Do not use
    // it as an upper bound when looping or checking a range; the last one is mdiSolicitadoFisco
    // (13).
    mdiTaxi, mdiDeficienteFisico, mdiProdutorAgropecuario, mdiFrotistaLocadora,
    mdiDiplomaticoConsular, mdiAmazoniaLivreComercio, mdiSuframa, mdiVendaOrgaosPublicos,
    mdiOutros, mdiDeficienteCondutor, mdiDeficienteNaoCondutor, mdiOrgaoFomento,
    mdiOlimpiadaRio2016, mdiSolicitadoFisco
};
// The ordinal is not the CST number. ipi00, ipi49, ipi50 and ipi99 hold 0 to 3, then ipi01 is 4
// and ipi51 is 9. Casting the number 1 to this type would therefore give ipi49, so go through
// StrToCstIpi and CstIpiToStr.
enum TdznCstIpi : std::uint8_t {
    ipi00, ipi49, ipi50, ipi99, ipi01, ipi02, ipi03, ipi04, ipi05, ipi51, ipi52, ipi53, ipi54, ipi55
};
// ipOutros (5) differs by one letter from ipOutras (2) of TdznIndicadorPagamento. A typed
// parameter rejects the wrong one, but an integer context accepts either.
enum TdznIndicadorProcesso : std::uint8_t {
    ipSEFAZ, ipJusticaFederal, ipJusticaEstadual, ipSecexRFB, ipCONFAZ, ipOutros
};
enum TdznCRT : std::uint8_t { crtSimplesNacional, crtSimplesExcessoReceita, crtRegimeNormal, crtMEI };
enum TdznIndicadorTotal : std::uint8_t { itSomaTotalNFe, itNaoSomaTotalNFe };
// The empty state is member 0, so a zero-initialised field starts as "no model" without further
// work. TdznISSQNcSitTrib follows the same pattern.
enum TdznECFModRef : std::uint8_t { ECFModRefVazio, ECFModRef2B, ECFModRef2C, ECFModRef2D };
enum TdznISSQNcSitTrib : std::uint8_t {
    ISSQNcSitTribVazio, ISSQNcSitTribNORMAL, ISSQNcSitTribRETIDA, ISSQNcSitTribSUBSTITUTA,
    ISSQNcSitTribISENTA
};
enum TdznImprimeDescAcrescItem : std::uint8_t { idaiSempre, idaiNunca, idaiComValor };
enum TImprimirUnidQtdeValor : std::uint8_t { iuComercial, iuTributavel, iuComercialETributavel };
enum TdznDestinoOperacao : std::uint8_t { doInterna, doInterestadual, doExterior };
enum TdznConsumidorFinal : std::uint8_t { cfNao, cfConsumidorFinal };
enum TdznPresencaComprador : std::uint8_t {
    pcNao, pcPresencial, pcInternet, pcTeleatendimento, pcEntregaDomicilio,
    pcPresencialForaEstabelecimento, pcOutros
};
// New forms are appended after fpOutro, which stays at 17 while the last member,
// fpTEFBookTransfer, is 23. A zero-initialised value is fpDinheiro, so a payment whose form was
// never set looks like a cash payment.
enum TdznFormaPagamento : std::uint8_t {
    fpDinheiro, fpCheque, fpCartaoCredito, fpCartaoDebito, fpCreditoLoja, fpValeAlimentacao,
    fpValeRefeicao, fpValePresente, fpValeCombustivel, fpDuplicataMercantil, fpBoletoBancario,
    fpDepositoBancario, fpPagamentoInstantaneo, fpTransfBancario, fpProgramaFidelidade,
    fpSemPagamento, fpRegimeEspecial, fpOutro, fpPagamentoInstantaneoEstatico,
    fpCreditoEmLojaPorDevolucao, fpFalhaHardware, fpPagamentoPosterior,
    fpPagInstantaneoPIXAutomatico, fpTEFBookTransfer
};
// 255 (ValorNaoInformado) means "not given".
enum TdznBandeiraCartao : std::uint8_t {
    // bcOutros (27) is a stated choice and differs from 255, which says that no brand was given.
    // Keep the two cases apart, and set 255 explicitly because zero is bcVisa.
    bcVisa, bcMasterCard, bcAmericanExpress, bcSorocred, bcDinersClub, bcElo, bcHipercard,
    bcAura, bcCabal, bcAlelo, bcBanesCard, bcCalCard, bcCredz, bcDiscover, bcGoodCard,
    bcGreenCard, bcHiper, bcJcB, bcMais, bcMaxVan, bcPolicard, bcRedeCompras, bcSodexo,
    bcValeCard, bcVerocheque, bcVR, bcTicket, bcOutros
};
enum TdznTipoViaTransp : std::uint8_t {
    tvMaritima, tvFluvial, tvLacustre, tvAerea, tvPostal, tvFerroviaria, tvRodoviaria, tvConduto,
    tvMeiosProprios, tvEntradaSaidaFicta, tvCourier, tvEmMaos, tvPorReboque
};
enum TdznTipoIntermedio : std::uint8_t { tiContaPropria, tiContaOrdem, tiEncomenda };
// Yes is 0 and no is 1, the reverse of a boolean. Used directly as a condition, iirNao counts as
// true and iirSim as false, so compare with the member by name.
enum TdznindISSRet : std::uint8_t { iirSim, iirNao };
enum TdznindISS : std::uint8_t {
    iiExigivel, iiNaoIncidencia, iiIsencao, iiExportacao, iiImunidade, iiExigSuspDecisaoJudicial,
    iiExigSuspProcessoAdm
};
enum TdznTipoAutor : std::uint8_t {
    taEmpresaEmitente, taEmpresaDestinataria, taEmpresa, taFisco, taRFB, taOutros,
    taEmpresaSucessora
};
enum TdznIndOperacao : std::uint8_t { ioConsultaCSC, ioNovoCSC, ioRevogaCSC };
enum TForcarGeracaoTag : std::uint8_t { fgtNunca, fgtSomenteProducao, fgtSomenteHomologacao, fgtSempre };
// Three states, not two: ispNenhum (0) is neither answer, ispPISSTNaoCompoe is 1 and
// ispPISSTCompoe is 2. A plain truth test would treat "does not compose" as if it did.
// TIndSomaCOFINSST has the same shape.
enum TIndSomaPISST : std::uint8_t { ispNenhum, ispPISSTNaoCompoe, ispPISSTCompoe };
enum TIndSomaCOFINSST : std::uint8_t { iscNenhum, iscCOFINSSTNaoCompoe, iscCOFINSSTCompoe };
enum TStatusDOZuNFe : std::uint8_t {
    stIdle, stNFeStatusServico, stNFeRecepcao, stNFeRetRecepcao, stNFeConsulta, stNFeCancelamento,
    stNFeInutilizacao, stNFeRecibo, stNFeCadastro, stNFeEmail, stNFeCCe, stNFeEvento,
    stConsNFeDest, stDownloadNFe, stAdmCSCNFCe, stDistDFeInt, stEnvioWebService
};
enum TdznInformacoesDePagamento : std::uint8_t { eipNunca, eipAdicionais, eipQuadro };
// Members rise with the version, from ve200 (0) to ve400 (3), so a comparison such as AVersao >=
// ve310 selects ve310 and ve400.
enum TdznVersaoDF : std::uint8_t { ve200, ve300, ve310, ve400 };
// schErro is 0, so a zero-initialised schema is the error value and not a usable schema.
enum TSchemaNFe : std::uint8_t {
    schErro, schNfe, schcancNFe, schInutNFe, schEnvCCe, schEnvEventoCancNFe, schEnvConfRecebto,
    schEnvEPEC, schconsReciNFe, schconsSitNFe, schconsStatServ, schconsCad, schenvEvento,
    schconsNFeDest, schdownloadNFe, schretEnviNFe, schadmCscNFCe, schdistDFeInt, scheventoEPEC,
    schCancSubst, schPedProrrog1, schPedProrrog2, schCanPedProrrog1, schCanPedProrrog2,
    schManifDestConfirmacao, schManifDestCiencia, schManifDestDesconhecimento,
    schManifDestOperNaoRealizada, schCompEntrega, schCancCompEntrega, schAtorInteressadoNFe,
    schInsucessoEntregaNFe, schCancInsucessoEntregaNFe, schConcFinanceira, schCancConcFinanceira,
    schCancGenerico, schPagIntegLibCredPresAdq, schImporALCZFM,
    schPerecPerdaRouboFurtoTranspContratFornec, schFornecNaoRealizPagAntec, schSolicApropCredPres,
    schDestItemConsPessoal, schPerecPerdaRouboFurtoTranspContratAqu,
    schAceiteDebitoApuracaoNotaCredito, schImobilizacaoItem, schSolicApropCredCombustivel,
    schSolicApropCredBensServicos, schManifPedTransfCredIBSSucessao,
    schManifPedTransfCredCBSSucessao, schAtualizacaoDataPrevisaoEntrega
};
// Layout and schema ordinals do not line up: LayNfeConsulta is 4 while schconsSitNFe is 9. Use
// LayOutToSchema to cross from one to the other, never a cast.
enum TLayOut : std::uint8_t {
    LayNfeRecepcao, LayNfeRetRecepcao, LayNfeCancelamento, LayNfeInutilizacao, LayNfeConsulta,
    LayNfeStatusServico, LayNfeCadastro, LayNFeCCe, LayNFeEvento, LayNFeEventoAN,
    LayNFeConsNFeDest, LayNFeDownloadNFe, LayNfeAutorizacao, LayNfeRetAutorizacao,
    LayAdministrarCSCNFCe, LayDistDFeInt, LayNFCeEPEC, LayNFeURLQRCode, LayURLConsultaNFe,
    LayURLConsultaNFCe
};
enum TdznFinalidadeNFe : std::uint8_t {
    fnNormal, fnComplementar, fnAjuste, fnDevolucao, fnCredito, fnDebito
};
enum TdznModeloDF : std::uint8_t { moNFe, moNFCe };
enum TdznVersaoQrCode : std::uint8_t { veqr000, veqr100, veqr200, veqr300 };
enum TdznTipoOperacao : std::uint8_t { toVendaConcessionaria, toFaturamentoDireto, toVendaDireta, toOutros };
enum TdznCondicaoVeiculo : std::uint8_t { cvAcabado, cvInacabado, cvSemiAcabado };
// The prefix "ta" is shared with TdznTipoAutor, TAutorizacao and TtpAto, all in the same scope. A
// new member must be unique across the four; adding taOutros here, for example, would not compile
// because TdznTipoAutor already declares it.
enum TdznTipoArma : std::uint8_t { taUsoPermitido, taUsoRestrito };
enum TdznIndEscala : std::uint8_t { ieRelevante, ieNaoRelevante, ieNenhum };
// Zero is mfContaEmitente, so a document without freight must be given mfSemFrete (5) explicitly.
enum TdznModalidadeFrete : std::uint8_t {
    mfContaEmitente, mfContaDestinatario, mfContaTerceiros, mfProprioRemetente,
    mfProprioDestinatario, mfSemFrete
};
// taNaoInformar is 2 and so counts as true in a condition. Test for taPermite by name, or "do not
// inform" is taken as permission.
enum TAutorizacao : std::uint8_t { taNaoPermite, taPermite, taNaoInformar };
enum TindIntermed : std::uint8_t { iiSemOperacao, iiOperacaoSemIntermediador, iiOperacaoComIntermediador };
enum TtpAto : std::uint8_t {
    taNenhum, taTermoAcordo, taRegimeEspecial, taAutorizacaoEspecifica, taAjusteSNIEF, taConvenioICMS
};
enum TindImport : std::uint8_t { iiNacional, iiImportado };
enum TmotRedAdRem : std::uint8_t { motTranspColetivo, motOutros };
enum TtpMotivo : std::uint8_t { tmNaoEncontrado, tmRecusa, tmInexistente, tmOutro };
// tpgNenhum (0) is the absent state, so this type does not need 255. The same holds for the first
// member of the three enumerations that follow.
enum TtpGuia : std::uint8_t {
    tpgNenhum, tpgGTA, tpgTTA, tpgDTA, tpgATV, tpgPTV, tpgGTV, tpgGuiaFlorestal
};
enum TtpNFDebito : std::uint8_t {
    tdNenhum, tdTransferenciaCreditoCooperativa, tdAnulacao, tdDebitosNaoProcessadas, tdMultaJuros,
    tdTransferenciaCreditoSucessao, tdPagamentoAntecipado, tdPerdaEmEstoque, tdDesenquadramentodoSN
};
enum TtpNFCredito : std::uint8_t {
    tcNenhum, tcMultaJuros, tcApropriacaoCreditoPresumido, tcRetorno, tcReducaoValores,
    tcTransferenciaCreditoSucessao, tcRetornoRecusaParcial
};
enum TTpCredPresIBSZFM : std::uint8_t {
    tcpNenhum, tcpSemCredito, tcpBensConsumoFinal, tcpBensCapital, tcpBensIntermediarios,
    tcpBensInformaticaOutros
};

// The "not given" value of TdznDeterminacaoBaseIcmsST, TdznMotivoDesoneracaoICMS and
// TdznBandeiraCartao: 255, outside the declared members.
template <typename E>
constexpr E ValorNaoInformado() { return static_cast<E>(255); }

// --- Document level ---
QString ModeloDFToStr(TdznModeloDF AValor);
TdznModeloDF StrToModeloDF(bool &ok, const QString &s);
// "NFCe" for moNFCe, "NFe" for anything else.
QString ModeloDFToPrefixo(TdznModeloDF AValor);
QString FinalidadeNFeToStr(TdznFinalidadeNFe AValor);
TdznFinalidadeNFe StrToFinalidadeNFe(bool &ok, const QString &s);
QString DestinoOperacaoToStr(TdznDestinoOperacao AValor);
TdznDestinoOperacao StrToDestinoOperacao(bool &ok, const QString &s);
QString ConsumidorFinalToStr(TdznConsumidorFinal AValor);
TdznConsumidorFinal StrToConsumidorFinal(bool &ok, const QString &s);
QString PresencaCompradorToStr(TdznPresencaComprador AValor);
TdznPresencaComprador StrToPresencaComprador(bool &ok, const QString &s);
QString IndIntermedToStr(TindIntermed AValor);
TindIntermed StrToIndIntermed(bool &ok, const QString &s);
QString ECFModRefToStr(TdznECFModRef AValor);
TdznECFModRef StrToECFModRef(bool &ok, const QString &s);
QString CRTToStr(TdznCRT AValor);
TdznCRT StrToCRT(bool &ok, const QString &s);
QString IndicadorTotalToStr(TdznIndicadorTotal AValor);
TdznIndicadorTotal StrToIndicadorTotal(bool &ok, const QString &s);
QString IndEscalaToStr(TdznIndEscala AValor);
TdznIndEscala StrToIndEscala(bool &ok, const QString &s);
QString TipoViaTranspToStr(TdznTipoViaTransp AValor);
TdznTipoViaTransp StrToTipoViaTransp(bool &ok, const QString &s);
QString TipoIntermedioToStr(TdznTipoIntermedio AValor);
TdznTipoIntermedio StrToTipoIntermedio(bool &ok, const QString &s);
QString TipoOperacaoVeiculoToStr(TdznTipoOperacao AValor);
TdznTipoOperacao StrToTipoOperacaoVeiculo(bool &ok, const QString &s);
QString CondicaoVeiculoToStr(TdznCondicaoVeiculo AValor);
TdznCondicaoVeiculo StrToCondicaoVeiculo(bool &ok, const QString &s);
QString TipoArmaToStr(TdznTipoArma AValor);
TdznTipoArma StrToTipoArma(bool &ok, const QString &s);
QString IndImportToStr(TindImport AValor);
TindImport StrToIndImport(bool &ok, const QString &s);
QString ModalidadeFreteToStr(TdznModalidadeFrete AValor);
TdznModalidadeFrete StrToModalidadeFrete(bool &ok, const QString &s);
QString IndicadorProcessoToStr(TdznIndicadorProcesso AValor);
TdznIndicadorProcesso StrToIndicadorProcesso(bool &ok, const QString &s);
QString TpAtoToStr(TtpAto AValor);
TtpAto StrToTpAto(bool &ok, const QString &s);
QString TpNFDebitoToStr(TtpNFDebito AValor);
// There is no ok parameter: failure leaves by exception. A caller reading several fields must be
// ready for the read to stop here, with the later fields not yet filled.
TtpNFDebito StrToTpNFDebito(const QString &s);
QString TpNFCreditoToStr(TtpNFCredito AValor);
TtpNFCredito StrToTpNFCredito(const QString &s);
QString TpCredPresIBSZFMToStr(TTpCredPresIBSZFM AValor);
TTpCredPresIBSZFM StrToTpCredPresIBSZFM(const QString &s);
QString TpGuiaToStr(TtpGuia AValor);
TtpGuia StrToTpGuia(const QString &s);

// --- Taxes ---
QString DeterminacaoBaseIcmsToStr(TdznDeterminacaoBaseIcms AValor);
TdznDeterminacaoBaseIcms StrToDeterminacaoBaseIcms(bool &ok, const QString &s);
QString DeterminacaoBaseIcmsSTToStr(TdznDeterminacaoBaseIcmsST AValor);
// Test ok before storing the result. After a failed read the value is just the table's first row
// and says nothing about the text that was read.
TdznDeterminacaoBaseIcmsST StrToDeterminacaoBaseIcmsST(bool &ok, const QString &s);
QString MotivoDesoneracaoICMSToStr(TdznMotivoDesoneracaoICMS AValor);
TdznMotivoDesoneracaoICMS StrToMotivoDesoneracaoICMS(bool &ok, const QString &s);
QString MotRedAdRemToStr(TmotRedAdRem AValor);
TmotRedAdRem StrToMotRedAdRem(bool &ok, const QString &s);
QString CstIpiToStr(TdznCstIpi AValor);
TdznCstIpi StrToCstIpi(bool &ok, const QString &s);
QString IndSomaPISSTToStr(TIndSomaPISST AValor);
TIndSomaPISST StrToIndSomaPISST(bool &ok, const QString &s);
QString IndSomaCOFINSSTToStr(TIndSomaCOFINSST AValor);
TIndSomaCOFINSST StrToIndSomaCOFINSST(bool &ok, const QString &s);
QString ISSQNcSitTribToStr(TdznISSQNcSitTrib AValor);
TdznISSQNcSitTrib StrToISSQNcSitTrib(bool &ok, const QString &s);
QString IndISSToStr(TdznindISS AValor);
TdznindISS StrToIndISS(bool &ok, const QString &s);

// --- Payment ---
// Indexed form for the NF-e "indPag": exact, raises on an unknown text.
QString IndicadorPagamentoToStr(TdznIndicadorPagamento AValor);
TdznIndicadorPagamento StrToIndicadorPagamento(const QString &s);
// Table form of the same texts for events and INI files: ignores case, never raises.
QString IndPagToStr(TdznIndicadorPagamento AValor);
// Replacing StrToIndicadorPagamento with this changes how errors surface: the other one interrupts
// the caller, while a false ok here goes unnoticed unless it is tested.
TdznIndicadorPagamento StrToIndPag(bool &ok, const QString &s);
QString FormaPagamentoToStr(TdznFormaPagamento AValor);
TdznFormaPagamento StrToFormaPagamento(bool &ok, const QString &s);
// fpOutro with a description ("xPag") gives the description itself.
QString FormaPagamentoToDescricao(TdznFormaPagamento AValor, const QString &AxPag = QString());
QString BandeiraCartaoToStr(TdznBandeiraCartao AValor);
TdznBandeiraCartao StrToBandeiraCartao(bool &ok, const QString &s);
QString BandeiraCartaoToDescricao(TdznBandeiraCartao AValor);

// --- Events ---
TDOZuTipoEvento StrToTpEventoNFe(bool &ok, const QString &s);
// The argument is a schema value, not a TDOZuTipoEvento, despite the name. An event type read by
// StrToTpEventoNFe cannot be passed here directly.
QString TpEventoToNomeSchema(TSchemaNFe AValor);
QString TipoAutorToStr(TdznTipoAutor AValor);
TdznTipoAutor StrToTipoAutor(bool &ok, const QString &s);
QString AutorizacaoToStr(TAutorizacao AValor);
TAutorizacao StrToAutorizacao(bool &ok, const QString &s);
QString TpMotivoToStr(TtpMotivo AValor);
TtpMotivo StrToTpMotivo(bool &ok, const QString &s);
// Registers StrToTpEventoNFe for the family "NFe"; done once when the program starts and
// harmless to repeat (the first registration stays).
void InicializarConversaoNFe();

// --- Services, schemas and versions ---
QString LayOutToServico(TLayOut AValor);
// After an unknown service name the returned layout still names a real service, so using it
// without testing ok would select a service the text never asked for.
TLayOut ServicoToLayOut(bool &ok, const QString &s);
TSchemaNFe LayOutToSchema(TLayOut AValor);
QString SchemaNFeToStr(TSchemaNFe AValor);
QString VersaoDFToStr(TdznVersaoDF AValor);
double VersaoDFToDbl(TdznVersaoDF AValor);
// Many decimal versions, such as 3.1, have no exact binary double. Pass a value written or parsed
// directly rather than one reached by arithmetic, and compare versions as enumerators, not as
// doubles.
TdznVersaoDF DblToVersaoDF(bool &ok, double AValor);
QString VersaoQrCodeToStr(TdznVersaoQrCode AValor);
double VersaoQrCodeToDbl(TdznVersaoQrCode AValor);
QString IndOperacaoToStr(TdznIndOperacao AValor);
TdznIndOperacao StrToIndOperacao(bool &ok, const QString &s);

// --- Captions of the printed document ---
QString IndicadorProcessoToDescricao(TdznIndicadorProcesso AValor);
QString CondicaoVeiculoToDescricao(TdznCondicaoVeiculo AValor);
QString TipoOperacaoVeiculoToDescricao(TdznTipoOperacao AValor);
QString TipoArmaToDescricao(TdznTipoArma AValor);
QString VeiculoVINToDescricao(const QString &AVIN);
// Takes the raw number, so leading zeros are already gone: "01" and "1" both arrive as 1. An int
// parameter also accepts a member of any enumeration above without complaint, so check that the
// right field is passed. This applies to the two functions below as well.
QString VeiculoRestricaoToDescricao(int AtpRest);
QString VeiculoEspecieToDescricao(int AespVeic);
QString VeiculoTipoToDescricao(int AtpVeic);
// The code stays text, so "01" and "1" remain different values. Pass it as it stands in the
// document, without a trip through an integer.
QString VeiculoCorDenatranToDescricao(const QString &AcCorDENATRAN);
QString VeiculoCombustivelToDescricao(const QString &AtpComb);
// Needs the layout version as well as the value, so the caller must pass the version of the
// document being printed, not simply the newest one.
QString ModalidadeFreteToDescricao(TdznModalidadeFrete AValor, TdznVersaoDF AVersao);
