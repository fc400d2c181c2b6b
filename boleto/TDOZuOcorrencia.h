/*
 * Gives a title its current remittance instruction or return occurrence as one value of a
 * bank-neutral list, and offers its text and bank code on request. The setters only record the
 * kind and its complement; no text or code is stored beside them. Two texts exist side by side:
 * DescricaoTipoOcorrencia depends on the kind alone, while the record's own Descricao involves the
 * bank. Since the ordinals are fixed, a new kind goes at the end of the list, even a remittance
 * one, which then falls outside 0 to 90 and outside a test on that range.
 */
#pragma once
#include <QString>

#include "TEnumTraits.h"

// A forward declaration is enough because this header only holds a pointer to the title and never
// looks inside it. Code that calls the title through that pointer needs the full class. It also
// spares code that wants just the enum or DescricaoTipoOcorrencia from pulling in the title's
// header.
class TDOZuTitulo;

// Every remittance instruction (toRemessa..., ordinals 0 to 90) and every return occurrence
// (toRetorno...) that some bank reports. The ordinals are stored and compared: append only.
ZELNAR_ENUM_WORD(TDOZuTipoOcorrencia,
    toRemessaRegistrar, toRemessaBaixar, toRemessaDebitarEmConta, toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento, toRemessaConcederDesconto, toRemessaCancelarDesconto, toRemessaAlterarVencimento,
    toRemessaAlterarVencimentoSustarProtesto, toRemessaProtestar, toRemessaSustarProtesto,
    toRemessaCancelarInstrucaoProtestoBaixa, toRemessaCancelarInstrucaoProtesto, toRemessaDispensarJuros,
    toRemessaAlterarNomeEnderecoSacado, toRemessaAlterarNumeroControle, toRemessaOutrasOcorrencias,
    toRemessaAlterarControleParticipante, toRemessaAlterarSeuNumero, toRemessaTransfCessaoCreditoIDProd10,
    toRemessaTransferenciaCarteira, toRemessaDevTransferenciaCarteira, toRemessaDesagendarDebitoAutomatico,
    toRemessaAcertarRateioCredito, toRemessaCancelarRateioCredito, toRemessaAlterarUsoEmpresa, toRemessaNaoProtestar,
    toRemessaProtestoFinsFalimentares, toRemessaBaixaporPagtoDiretoCedente, toRemessaCancelarInstrucao,
    toRemessaAlterarVencSustarProtesto, toRemessaCedenteDiscordaSacado, toRemessaCedenteSolicitaDispensaJuros,
    toRemessaOutrasAlteracoes, toRemessaAlterarModalidade, toRemessaAlterarExclusivoCliente,
    toRemessaNaoCobrarJurosMora, toRemessaCobrarJurosMora, toRemessaAlterarValorTitulo,
    toRemessaExcluirSacadorAvalista, toRemessaAlterarNumeroDiasProtesto, toRemessaAlterarPrazoProtesto,
    toRemessaAlterarPrazoDevolucao, toRemessaAlterarOutrosDados, toRemessaAlterarDadosEmissaoBloqueto,
    toRemessaAlterarProtestoDevolucao, toRemessaAlterarDevolucaoProtesto, toRemessaNegativacaoSerasa,
    toRemessaExcluirNegativacaoSerasa, toRemessaAlterarJurosMora, toRemessaAlterarMulta, toRemessaDispensarMulta,
    toRemessaAlterarDesconto, toRemessaNaoConcederDesconto, toRemessaAlterarValorAbatimento,
    toRemessaAlterarPrazoLimiteRecebimento, toRemessaDispensarPrazoLimiteRecebimento,
    toRemessaAlterarNumeroTituloBeneficiario, toRemessaAlterarDadosPagador, toRemessaAlterarDadosSacadorAvalista,
    toRemessaRecusaAlegacaoPagador, toRemessaAlterarDadosRateioCredito,
    toRemessaPedidoCancelamentoDadosRateioCredito, toRemessaPedidoDesagendamentoDebietoAutom,
    toRemessaAlterarEspecieTitulo, toRemessaAlterarContratoCobran, toRemessaNegativacaoSemProtesto,
    toRemessaBaixaTituloNegativadoSemProtesto, toRemessaAlterarValorMinimo, toRemessaAlterarValorMaximo,
    toRemessaExcluirNegativacaoSerasaBaixar, toRemessaPedidoNegativacao, toRemessaExcluirNegativacaoBaixar,
    toRemessaExcluirNegativacaoManterEmCarteira, toRemessaSustarProtestoBaixarTitulo,
    toRemessaSustarProtestoManterCarteira, toRemessaRecusaAlegacaoSacado, toRemessaProtestoAutomatico,
    toRemessaAlterarStatusDesconto, toRemessaProtestarUrgente, toRemessaRegistrarDireta,
    toRemessaAlterarNumeroDiasBaixa, toRemessaAlterarValorMinimoMaximo, toRemessaAlteracaoQuantidadeParcela,
    toRemessaAlteracaoValorNominal, toRemessaNaoBaixarAutomaticamente, toRemessaAlteracaoPercentualParaMinimo,
    toRemessaAlteracaoPercentualParaMaximo, toRemessaAlteracaoPercentualParaMinimoMaximo,
    toRemessaProrrogarVencimento, toRemessaHibrido, toRetornoAbatimentoCancelado, toRetornoAbatimentoConcedido,
    toRetornoAcertoControleParticipante, toRetornoAcertoDadosRateioCredito, toRetornoAcertoDepositaria,
    toRetornoAguardandoAutorizacaoProtestoEdital, toRetornoAlegacaoDoSacado, toRetornoAlteracaoDadosBaixa,
    toRetornoAlteracaoDadosNovaEntrada, toRetornoAlteracaoDadosRejeitados, toRetornoAlteracaoDataEmissao,
    toRetornoAlteracaoEspecie, toRetornoAlteracaoInstrucao, toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada,
    toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, toRetornoAlteracaoOutrosDadosRejeitada,
    toRetornoAlteracaoReemissaoBloquetoConfirmada, toRetornoAlteracaoSeuNumero, toRetornoAlteracaoUsoCedente,
    toRetornoAlterarDataDesconto, toRetornoAlterarPrazoLimiteRecebimento, toRetornoAlterarSacadorAvalista,
    toRetornoBaixaAutomatica, toRetornoBaixaCreditoCCAtravesSispag,
    toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, toRetornoBaixado, toRetornoBaixadoFrancoPagamento,
    toRetornoBaixadoInstAgencia, toRetornoBaixadoPorDevolucao, toRetornoBaixadoViaArquivo,
    toRetornoBaixaLiquidadoEdital, toRetornoBaixaManualConfirmada, toRetornoBaixaOuLiquidacaoEstornada,
    toRetornoBaixaPorProtesto, toRetornoBaixaPorTerSidoLiquidado, toRetornoBaixaRejeitada, toRetornoBaixaSimples,
    toRetornoBaixaSolicitada, toRetornoBaixaTituloNegativadoSemProtesto, toRetornoBaixaTransferenciaParaDesconto,
    toRetornoCancelamentoDadosRateio, toRetornoChequeCompensado, toRetornoChequeDevolvido,
    toRetornoChequePendenteCompensacao, toRetornoCobrancaContratual, toRetornoCobrancaCreditar,
    toRetornoComandoRecusado, toRetornoConfCancelamentoNegativacaoExpressaTarifa,
    toRetornoConfEntradaNegativacaoExpressaTarifa,
    toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa,
    toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca, toRetornoConfirmacaoAlteracaoBancoSacado,
    toRetornoConfirmacaoAlteracaoJurosMora, toRetornoConfirmacaoEmailSMS, toRetornoConfirmacaoEntradaCobrancaSimples,
    toRetornoConfirmacaoExclusaoBancoSacado, toRetornoConfirmacaoInclusaoBancoSacado,
    toRetornoConfirmacaoPedidoExclNegativacao, toRetornoConfirmacaoRecebPedidoNegativacao,
    toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa,
    toRetornoConfRecebimentoInstEntradaNegativacaoExpressa,
    toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, toRetornoCustasCartorio,
    toRetornoCustasCartorioDistribuidor, toRetornoCustasEdital, toRetornoCustasIrregularidade,
    toRetornoCustasProtesto, toRetornoCustasSustacao, toRetornoCustasSustacaoJudicial, toRetornoDadosAlterados,
    toRetornoDebitoCustasAntecipadas, toRetornoDebitoDiretoAutorizado, toRetornoDebitoDiretoNaoAutorizado,
    toRetornoDebitoEmConta, toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos,
    toRetornoDebitoMensalTarifasExtradoPosicao, toRetornoDebitoMensalTarifasManutencaoTitulosVencidos,
    toRetornoDebitoMensalTarifasOutrasInstrucoes, toRetornoDebitoMensalTarifasOutrasOcorrencias,
    toRetornoDebitoMensalTarifasProtestos, toRetornoDebitoMensalTarifasSustacaoProtestos, toRetornoDebitoTarifas,
    toRetornoDesagendamentoDebitoAutomatico, toRetornoDescontoCancelado, toRetornoDescontoConcedido,
    toRetornoDescontoRetificado, toRetornoDespesaCartorio, toRetornoDespesasProtesto,
    toRetornoDespesasSustacaoProtesto, toRetornoDevolvidoPeloCartorio, toRetornoDispensarIndexador,
    toRetornoDispensarPrazoLimiteRecebimento, toRetornoEmailSMSRejeitado, toRetornoEmissaoBloquetoBancoSacado,
    toRetornoEncaminhadoACartorio, toRetornoEnderecoSacadoAlterado, toRetornoEntradaBorderoManual,
    toRetornoEntradaConfirmadaRateioCredito, toRetornoEntradaEmCartorio,
    toRetornoEntradaRegistradaAguardandoAvaliacao, toRetornoEntradaRejeitaCEPIrregular,
    toRetornoEntradaRejeitadaCarne, toRetornoEntradaTituloBancoSacadoRejeitada, toRetornoEqualizacaoVendor,
    toRetornoEstornoBaixaLiquidacao, toRetornoEstornoPagamento, toRetornoEstornoProtesto,
    toRetornoInstrucaoCancelada, toRetornoInstrucaoNegativacaoExpressaRejeitada,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, toRetornoInstrucaoRejeitada, toRetornoIOFInvalido,
    toRetornoJurosDispensados, toRetornoLiquidado, toRetornoLiquidadoAposBaixaOuNaoRegistro,
    toRetornoLiquidadoEmCartorio, toRetornoLiquidadoParcialmente, toRetornoLiquidadoPorConta,
    toRetornoLiquidadoSaldoRestante, toRetornoLiquidadoSemRegistro, toRetornoManutencaoBancoSacadoRejeitada,
    toRetornoManutencaoSacadoRejeitada, toRetornoManutencaoTituloVencido, toRetornoNegativacaoExpressaInformacional,
    toRetornoNomeSacadoAlterado, toRetornoOcorrenciasDoSacado, toRetornoOutrasOcorrencias,
    toRetornoOutrasTarifasAlteracao, toRetornoPagadorDDA, toRetornoPrazoDevolucaoAlterado,
    toRetornoPrazoProtestoAlterado, toRetornoProtestado, toRetornoProtestoImediatoFalencia,
    toRetornoProtestoOuSustacaoEstornado, toRetornoProtestoSustado, toRetornoRecebimentoInstrucaoAlterarDados,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, toRetornoRecebimentoInstrucaoAlterarJuros,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado, toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoRecebimentoInstrucaoAlterarValorTitulo, toRetornoRecebimentoInstrucaoAlterarVencimento,
    toRetornoRecebimentoInstrucaoBaixar, toRetornoRecebimentoInstrucaoCancelarAbatimento,
    toRetornoRecebimentoInstrucaoCancelarDesconto, toRetornoRecebimentoInstrucaoConcederAbatimento,
    toRetornoRecebimentoInstrucaoConcederDesconto, toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoRecebimentoInstrucaoNaoProtestar, toRetornoRecebimentoInstrucaoProtestar,
    toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoReembolsoDevolucaoDescontoVendor,
    toRetornoReembolsoNaoEfetuado, toRetornoReembolsoTransferenciaDescontoVendor, toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado, toRetornoRelacaoDeTitulos, toRetornoRemessaRejeitada, toRetornoReservado,
    toRetornoRetiradoDeCartorio, toRetornoSegundaViaInstrumentoProtesto,
    toRetornoSegundaViaInstrumentoProtestoCartorio, toRetornoSolicitacaoImpressaoTituloConfirmada,
    toRetornoSustacaoEnvioCartorio, toRetornoSustadoJudicial, toRetornoTarifaAvisoCobranca,
    toRetornoTarifaDeManutencaoDeTitulosVencidos, toRetornoTarifaDeRelacaoDasLiquidacoes,
    toRetornoTarifaEmailCobrancaAtivaEletronica, toRetornoTarifaEmissaoAvisoMovimentacaoTitulos,
    toRetornoTarifaEmissaoBoletoEnvioDuplicata, toRetornoTarifaExtratoPosicao, toRetornoTarifaInstrucao,
    toRetornoTarifaMensalBaixasBancosCorrespCarteira, toRetornoTarifaMensalBaixasCarteira,
    toRetornoTarifaMensalCancelamentoNegativacaoExpressa, toRetornoTarifaMensalEmailCobrancaAtivaEletronica,
    toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa,
    toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao,
    toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, toRetornoTarifaMensalLiquidacoesCarteira,
    toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica,
    toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, toRetornoTarifaMensalSMSCobrancaAtivaEletronica,
    toRetornoTarifaOcorrencias, toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica,
    toRetornoTarifaSMSCobrancaAtivaEletronica, toRetornoTipoCobrancaAlterado,
    toRetornoTituloDDANaoReconhecidoPagador, toRetornoTituloDDAReconhecidoPagador, toRetornoTituloDDARecusadoCIP,
    toRetornoTituloEmSer, toRetornoTituloJaBaixado, toRetornoTituloNaoExiste, toRetornoTituloPagamentoCancelado,
    toRetornoTituloPagoEmCheque, toRetornoTituloSustadoJudicialmente, toRetornoTransferenciaCarteira,
    toRetornoTransferenciaCarteiraBaixa, toRetornoTransferenciaCarteiraEntrada, toRetornoTransferenciaCedente,
    toRetornoTransitoPagoCartorio, toRetornoVencimentoAlterado, toRetornoRejeicaoSacado, toRetornoAceiteSacado,
    toRetornoLiquidadoOnLine, toRetornoEstornoLiquidacaoOnLine, toRetornoConfirmacaoAlteracaoValorNominal,
    toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo, toTipoOcorrenciaNenhum,
    toRetornoConfRecPedidoNegativacao, toRetornoConfRecPedidoExclusaoNegativacao, toRetornoConfEntradaNegativacao,
    toRetornoEntradaNegativacaoRejeitada, toRetornoConfExclusaoNegativacao, toRetornoExclusaoNegativacaoRejeitada,
    toRetornoExcusaoNegativacaoOutrosMotivos, toRetornoOcorrenciaInfOutrosMotivos, toRetornoInclusaoNegativacao,
    toRetornoExclusaoNegativacao, toRetornoEmTransito, toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor,
    toRetornoProtestoSustadoDefinitivo, toRetornoLiquidadoTituloDescontado, toRetornoProtestadoEmCartorio,
    toRetornoSustacaoSolicitada, toRetornoTituloDescontado, toRetornoTituloDescontavel, toRetornoIntensaoPagamento,
    toRetornoEntradaConfirmadaNaCip, toRetornoConfirmacaoAlteracaoValorMinimoOuPercentual,
    toRetornoConfirmacaoAlteracaoValorMaximoOuPercentual, toRetornoConfirmacaoPedidoDispensaMulta,
    toRetornoConfirmacaoPedidoCobrancaMulta, toRetornoConfirmacaoPedidoAlteracaoBeneficiarioTitulo,
    toRetornoExcluirProtestoCartaAnuencia, toRetornoConfirmacaoCancelamentoBaixaAutomatica,
    toRetornoConfAlteracaoDiasBaixaAutomatica, toRetornoConfInstrucaoProtesto,
    toRetornoConfInstrucaoSustacaoProtesto, toRetornoConfInstrucaoNaoProtestar,
    toRetornoConfInstrucaoNaoBaixarAutomaticamente, toRetornoAlteracaoPercentualMinimo,
    toRetornoAlteracaoPercentualMaximo, toRetornoAlteracaoPercentualMinimoMaximo,
    toRetornoRecebimentoInstrucaoNaoBaixar, toRetornoConfirmacaoProtesto, toRetornoConfirmacaoSustacao,
    toRetornoProtestoSustadoJudicialmente, toRetornoConfInstrucaoSustarProtesto,
    toRetornoConfInstrucaoAlteracaoDiasBaixaAutomatica, toRetornoAlteracaoQuantidadeParcela,
    toRetornoConfirmacaoInstrucaoAnuencia);

// Which data an occurrence that alters "other data" of a title changes.
ZELNAR_ENUM(TDOZuComplementoOcorrenciaOutrosDados, TCompDesconto, TCompJurosDia, TCompDescontoDiasAntecipacao,
            TCompDataLimiteDesconto, TCompCancelaProtestoAutomatico, TCompCarteiraCobranca,
            TCompCancelaNegativacaoAutomatica);

// The component's own text for each kind, the same whatever the bank: the name without
// "to", split into words (a run of capitals, a capital with the small letters after it, a
// run of digits), or the text its own row gives.
QString DescricaoTipoOcorrencia(TDOZuTipoOcorrencia ATipo);

// The remittance instruction or return occurrence of one title. Its description and bank
// code are asked of the bank live at the moment of reading.
class TDOZuOcorrencia {
public:
    // Ties the occurrence to its title for life: there is no default constructor and no way to set
    // another owner later. The pointer is stored without a null test and is not owned, so the
    // title must outlive the occurrence. The kind and complement start from the defaults given at
    // their fields. Being explicit, the constructor does not let a title pointer turn silently
    // into an occurrence where one is expected.
    explicit TDOZuOcorrencia(TDOZuTitulo *AOwner) : fpAOwner(AOwner) {}
    // A copy would carry the pointer of the first title along and could end up held by another
    // one, asking the wrong owner. Declaring this deleted also means no move constructor is
    // generated, so the object must be built in place or held through a pointer, and a container
    // that relocates its elements cannot store it by value.
    TDOZuOcorrencia(const TDOZuOcorrencia &) = delete;
    // To give one occurrence the state of another, call SetTipo and SetComplementoOutrosDados with
    // the values read from it; the owner then stays the same.
    TDOZuOcorrencia &operator=(const TDOZuOcorrencia &) = delete;

    // The value is independent of the bank. Code that compares or stores it should use this one
    // rather than the text or the bank's code, which can change with the bank while the kind stays
    // the same.
    TDOZuTipoOcorrencia Tipo() const { return fTipo; }
    // Takes the value as given: there is no range test, no check that the bank supports the kind,
    // and no test that a remittance rather than a return kind is meant. A number cast from storage
    // should be validated by the caller. The complement is left as it was, so a value set for an
    // earlier kind survives the change.
    void SetTipo(TDOZuTipoOcorrencia AValue) { fTipo = AValue; }
    // Has a meaning only beside a kind that alters other data. It cannot show that nothing was
    // chosen: the enum has no empty member, and TCompDesconto is read both when it was set and
    // when the setter was never called.
    TDOZuComplementoOcorrenciaOutrosDados ComplementoOutrosDados() const { return fComplementoOutrosDados; }
    // Independent of SetTipo, so the two may be called in either order. When the same occurrence
    // is reused for a second alteration of other data, set this again, or the earlier choice is
    // still in place.
    void SetComplementoOutrosDados(TDOZuComplementoOcorrenciaOutrosDados AValue) { fComplementoOutrosDados = AValue; }
    // Unlike DescricaoTipoOcorrencia, this text depends on more than the kind, so two titles with
    // the same Tipo at different banks may show different words. Use the free function where one
    // stable wording is needed. Nothing is cached in this object: after SetTipo or a change of
    // bank, a string read earlier is out of date and has to be asked for again.
    QString Descricao() const;
    // A code belongs to the bank in force when it is read. Keep the kind, not this string, when
    // the value must survive a change of bank, because the same code can stand for different
    // occurrences at different banks.
    QString CodigoBanco() const;

private:
    // A new occurrence is already a registration instruction, ordinal 0, and not
    // toTipoOcorrenciaNenhum. A title whose kind is never set thus counts as one to be registered.
    // The "none" member sits among the return kinds, far from 0, so zeroed storage or a test
    // against 0 means registration, not absence.
    TDOZuTipoOcorrencia fTipo = toRemessaRegistrar;
    // The link back to the title, not owned: there is no destructor here that frees it. It is
    // written only by the constructor, so it stays valid exactly as long as the title stays at the
    // same address.
    TDOZuTitulo *fpAOwner;
    // Starts at the first member, also ordinal 0, so the field never holds an indeterminate value.
    // It is a real choice and not a marker for "unset"; code that needs to know whether a
    // complement applies must look at the kind first.
    TDOZuComplementoOcorrenciaOutrosDados fComplementoOutrosDados = TCompDesconto;
};
