#pragma once
#include <QString>

#include "TEnumTraits.h"

// The small enumerations of the boleto model and the fixed texts that bank web services
// exchange for some of them. Ordinals are stored by the INI exchange and compared by the
// bank classes: append only.

ZELNAR_ENUM(TDOZuResponEmissao, tbCliEmite, tbBancoEmite, tbBancoReemite, tbBancoNaoReemite, tbBancoPreEmite);
ZELNAR_ENUM(TDOZuCaracTitulo, tcSimples, tcVinculada, tcCaucionada, tcDescontada, tcVendor, tcDireta,
            tcSimplesRapComReg, tcCaucionadaRapComReg, tcDiretaEspecial);
ZELNAR_ENUM(TDOZuPessoa, pFisica, pJuridica, pOutras, pNenhum);
// The assignor is a company or an individual: the first two members of TDOZuPessoa.
using TDOZuPessoaCedente = TDOZuPessoa;
ZELNAR_ENUM(TDOZuBolLayOut, lPadrao, lCarne, lFatura, lPadraoEntrega, lReciboTopo, lPadraoEntrega2, lFaturaDetal,
            lTermica80mm, lPadraoPIX, lPrestaServicos, lCarneA5);
ZELNAR_ENUM(TDOZuAceiteTitulo, atSim, atNao);
ZELNAR_ENUM(TDOZuTipoDiasIntrucao, diCorridos, diUteis);
ZELNAR_ENUM(TDOZuTipoImpressao, tipCarne, tipNormal);
ZELNAR_ENUM(TDOZuTipoCarteira, tctSimples, tctRegistrada, tctEletronica);
ZELNAR_ENUM(TDOZuCarteiraEnvio, tceCedente, tceBanco, tceBancoEmail);
ZELNAR_ENUM(TDOZuCodigoDesconto, cdSemDesconto, cdValorFixo, cdPercentual);
ZELNAR_ENUM(TDOZuCodigoJuros, cjValorDia, cjTaxaMensal, cjIsento, cjValorMensal, cjTaxaDiaria);
ZELNAR_ENUM(TDOZuCodigoMulta, cmValorFixo, cmPercentual, cmIsento);
ZELNAR_ENUM(TDOZuCodigoNegativacao, cnNenhum, cnProtestarCorrido, cnProtestarUteis, cnNaoProtestar, cnNegativar,
            cnNaoNegativar, cnCancelamento, cnNegativarUteis);
ZELNAR_ENUM(TOperacao, tpInclui, tpAltera, tpBaixa, tpConsulta, tpConsultaDetalhe, tpPIXCriar, tpPIXCancelar,
            tpPIXConsultar, tpCancelar, tpTicket);
ZELNAR_ENUM(TTipo_Pagamento, tpAceita_Qualquer_Valor, tpAceita_Valores_entre_Minimo_Maximo,
            tpNao_Aceita_Valor_Divergente, tpSomente_Valor_Minimo);
ZELNAR_ENUM(TDOZuIndicadorSituacaoBoleto, isbNenhum, isbAberto, isbBaixado, isbCancelado);
ZELNAR_ENUM(TDOZuIndicadorBoletoVencido, ibvNenhum, ibvNao, ibvSim);
ZELNAR_ENUM(TMetodoHTTP, htPOST, htGET, htPATCH, htPUT, htDELETE);
ZELNAR_ENUM(TTipoAmbienteWS, tawsProducao, tawsHomologacao, tawsSandBox);
ZELNAR_ENUM(TDOZuTipoDesconto, tdNaoConcederDesconto, tdValorFixoAteDataInformada, tdPercentualAteDataInformada,
            tdValorAntecipacaoDiaCorrido, tdValorAntecipacaoDiaUtil, tdPercentualSobreValorNominalDiaCorrido,
            tdPercentualSobreValorNominalDiaUtil, tdCancelamentoDesconto);
ZELNAR_ENUM(TDOZuIdentDistribuicao, tbBancoDistribui, tbClienteDistribui);
ZELNAR_ENUM(TDOZuIntegradoraBoleto, tibNenhum, tibKobana);
ZELNAR_ENUM(TDOZuPIXTipoChave, tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria);
// The remittance layout the component writes and the return layout it last read.
ZELNAR_ENUM(TDOZuLayoutRemessa, c400, c240);
// How much the web-service layers write to their log.
ZELNAR_ENUM(TDOZuNivelLog, logNenhum, logSimples, logNormal, logCompleto, logParanoico);

// Text to member: the last row matching the text, letter case ignored, with AOk true; no
// match gives the table's first member and AOk false. Member to text: "" for a member
// without a row.
TOperacao StrToOperacao(bool &AOk, const QString &AValue);
QString OperacaoToStr(TOperacao AValue);
TDOZuCodigoJuros StrToCodigoJuros(bool &AOk, const QString &AValue);
QString CodigoJurosToStr(TDOZuCodigoJuros AValue);
TDOZuCodigoNegativacao StrToCodigoNegativacao(bool &AOk, const QString &AValue);
TTipo_Pagamento StrToTipoPagamento(bool &AOk, const QString &AValue);
QString TipoPagamentoToStr(TTipo_Pagamento AValue);
TDOZuAceiteTitulo StrToIndicadorSN(bool &AOk, const QString &AValue);
QString IndicadorSNToStr(TDOZuAceiteTitulo AValue);
QString MetodoHTTPToStr(TMetodoHTTP AValue);
QString TipoAmbienteWSToStr(TTipoAmbienteWS AValue);

// The digits of an interleaved 2 of 5 barcode written as text: one character per bar and
// the space after it, "n"/"w" for a narrow or wide bar, lower or upper case for a narrow
// or wide space; five characters carry two digits. "<" and ">" are dropped and a trailing
// part shorter than five characters is ignored. An unknown block raises EDOZuBoleto.
QString DecodificarBarrasITF25(const QString &ABarras);
