/*
 * Translates Itaú's codes for return occurrences, remittance movements, document kinds, rejection
 * reasons and settlement channels to and from the program's kinds and texts. Return occurrences
 * are kept in groups of rows, and each lookup joins the common group with the ones its layout,
 * CNAB 240 or CNAB 400, needs. Reading a code and writing a kind may use different groups, so the
 * two directions are not always inverse. A description goes from kind to code and from there to
 * the row's text, which ties it to the code that would be written. Reasons are found by occurrence
 * kind first and by number second. The tables are constant and shared by all callers.
 */
#include "boleto/bancos/TabelasBancoItau.h"

#include <span>

#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;
using TTabela = TTabelaCodigosCnab<TDOZuTipoOcorrencia>;

// clang-format off
// Codes that read and write alike in both layouts.
constexpr TOcorrencia kComuns[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"04", toRetornoAlteracaoDadosNovaEntrada, "04-Alteração de Dados - Nova Entrada ou Alteração/Exclusão de Dados Acatada"},
    {"05", toRetornoAlteracaoDadosBaixa, "05-Alteração de Dados - Baixa"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"},
    {"08", toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {"09", toRetornoBaixaSimples, "09-Baixa Simples"},
    {"10", toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido Liquidado"},
    {"11", toRetornoTituloEmSer, "11-Em Ser"},
    {"12", toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {"15", toRetornoBaixaRejeitada, "15-Baixas Rejeitadas"},
    {"16", toRetornoInstrucaoRejeitada, "16-Instruções Rejeitadas"},
    {"17", toRetornoAlteracaoDadosRejeitados, "17-Alteração/Exclusão de Dados Rejeitados"},
    {"18", toRetornoCobrancaContratual, "18-Cobrança Contratual - Instruções/Alterações Rejeitadas/Pendentes"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirma Recebimento de Instrução de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma Recebimento de Instrução de Sustação de Protesto/Tarifa"},
    {"21", toRetornoRecebimentoInstrucaoNaoProtestar, "21-Confirma Recebimento de Instrução de não Protestar"},
    {"23", toRetornoEncaminhadoACartorio, "23-Título Enviado A Cartório/Tarifa"},
    {"24", toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-Instrução de Protesto Rejeitada / Sustada / Pendente"},
    {"25", toRetornoAlegacaoDoSacado, "25-Alegações do Pagador"},
    {"26", toRetornoTarifaAvisoCobranca, "26-Tarifa de Aviso de Cobrança"},
    {"27", toRetornoTarifaExtratoPosicao, "27-Tarifa de Extrato Posição"},
    {"28", toRetornoTarifaDeRelacaoDasLiquidacoes, "28-Tarifa de Relação das Liquidações"},
    {"29", toRetornoTarifaDeManutencaoDeTitulosVencidos, "29-Tarifa de Manutenção de Títulos Vencidos"},
    {"30", toRetornoDebitoTarifas, "30-Débito Mensal de Tarifas"},
    {"32", toRetornoBaixaPorProtesto, "32-Baixa por ter sido Protestado"},
    {"33", toRetornoCustasProtesto, "33-Custas de Protesto"},
    {"34", toRetornoCustasSustacao, "34-Custas de Sustação"},
    {"35", toRetornoCustasCartorioDistribuidor, "35-Custas de Cartório Distribuidor"},
    {"36", toRetornoCustasEdital, "36-Custas de Edital"},
    {"37", toRetornoTarifaEmissaoBoletoEnvioDuplicata, "37-Tarifa de Emissão de Boleto/Tarifa de Envio de Duplicata"},
    {"38", toRetornoTarifaInstrucao, "38-Tarifa de Instrução"},
    {"39", toRetornoTarifaOcorrencias, "39-Tarifa de Ocorrências"},
    {"40", toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, "40-Tarifa Mensal de Emissão de Boleto/Tarifa Mensal de Envio De Duplicata"},
    {"41", toRetornoDebitoMensalTarifasExtradoPosicao, "41-Débito Mensal de Tarifas - Extrato de Posição"},
    {"42", toRetornoDebitoMensalTarifasOutrasInstrucoes, "42-Débito Mensal de Tarifas - Outras Instruções"},
    {"43", toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, "43-Débito Mensal de Tarifas - Manutenção de Títulos Vencidos"},
    {"44", toRetornoDebitoMensalTarifasOutrasOcorrencias, "44-Débito Mensal de Tarifas - Outras Ocorrências"},
    {"45", toRetornoDebitoMensalTarifasProtestos, "45-Débito Mensal de Tarifas - Protesto"},
    {"46", toRetornoDebitoMensalTarifasSustacaoProtestos, "46-Débito Mensal de Tarifas - Sustação de Protesto"},
    {"47", toRetornoBaixaTransferenciaParaDesconto, "47-Baixa com Transferência para Desconto"},
    {"48", toRetornoCustasSustacaoJudicial, "48-Custas de Sustação Judicial"},
    {"51", toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, "51-Tarifa Mensal Referente a Entradas Bancos Correspondentes na Carteira"},
    {"52", toRetornoTarifaMensalBaixasCarteira, "52-Tarifa Mensal Baixas na Carteira"},
    {"53", toRetornoTarifaMensalBaixasBancosCorrespCarteira, "53-Tarifa Mensal Baixas em Bancos Correspondentes na Carteira"},
    {"54", toRetornoTarifaMensalLiquidacoesCarteira, "54-Tarifa Mensal de Liquidações na Carteira"},
    {"55", toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, "55-Tarifa Mensal de Liquidações em Bancos Correspondentes na Carteira"},
    {"56", toRetornoCustasIrregularidade, "56-Custas de Irregularidade"},
    {"57", toRetornoInstrucaoCancelada, "57-Instrução Cancelada"},
    {"60", toRetornoEntradaRejeitadaCarne, "60-Entrada Rejeitada Carnê"},
    {"61", toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, "61-Tarifa Emissão Aviso de Movimentação de Títulos"},
    {"62", toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, "62-Débito Mensal de Tarifa - Aviso de Movimentação de Títulos"},
    {"63", toRetornoTituloSustadoJudicialmente, "63-Título Sustado Judicialmente"},
    {"77", toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, "77-Confirmação de Recebimento de Instrução de Exclusão de Entrada em Negativação Expressa"},
    {"78", toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, "78-Confirmação de Recebimento de Instrução de Cancelamento de Negativação Expressa"},
    {"79", toRetornoNegativacaoExpressaInformacional, "79-Negativação Expressa Informacional"},
    {"80", toRetornoConfEntradaNegativacaoExpressaTarifa, "80-Confirmação de Entrada em Negativação Expressa – Tarifa"},
    {"82", toRetornoConfCancelamentoNegativacaoExpressaTarifa, "82-Confirmação do Cancelamento de Negativação Expressa – Tarifa"},
    {"83", toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, "83-Confirmação de Exclusão de Entrada em Negativação Expressa Por Liquidação – Tarifa"},
    {"85", toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, "85-Tarifa Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {"86", toRetornoTarifaEmailCobrancaAtivaEletronica, "86-Tarifa Email Cobrança Ativa Eletrônica"},
    {"87", toRetornoTarifaSMSCobrancaAtivaEletronica, "87-Tarifa SMS Cobrança Ativa Eletrônica"},
    {"88", toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, "88-Tarifa Mensal Por Boleto (Até 03 Envios) Cobrança Ativa Eletrônica"},
    {"89", toRetornoTarifaMensalEmailCobrancaAtivaEletronica, "89-Tarifa Mensal Email Cobrança Ativa Eletrônica"},
    {"90", toRetornoTarifaMensalSMSCobrancaAtivaEletronica, "90-Tarifa Mensal SMS Cobrança Ativa Eletrônica"},
    {"91", toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, "91-Tarifa Mensal de Exclusão de Entrada de Negativação Expressa"},
    {"92", toRetornoTarifaMensalCancelamentoNegativacaoExpressa, "92-Tarifa Mensal de Cancelamento de Negativação Expressa"},
    {"93", toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, "93-Tarifa Mensal de Exclusão de Negativação Expressa Por Liquidação"},
};
// Codes only CNAB 400 tells apart (CNAB 240 reads them as other occurrences).
constexpr TOcorrencia kSo400[] = {
    {"07", toRetornoLiquidadoParcialmente, "07-Liquidação Parcial – Cobrança Inteligente"},
    {"59", toRetornoBaixaCreditoCCAtravesSispag, "59-Baixa Por Crédito em C/C Através do Sispag"},
    {"64", toRetornoEntradaConfirmadaRateioCredito, "64-Entrada Confirmada com Rateio de Crédito"},
    {"65", toRetornoChequePendenteCompensacao, "65-Pagamento com Cheque – Aguardando Compensação"},
    {"69", toRetornoChequeDevolvido, "69-Cheque Devolvido"},
    {"71", toRetornoEntradaRegistradaAguardandoAvaliacao, "71-Entrada Registrada Aguardando Avaliação"},
    {"72", toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, "72-Baixa Por Crédito em C/C Através do Sispag Sem Título Correspondente"},
    {"73", toRetornoConfirmacaoEntradaCobrancaSimples, "73-Confirmação de Entrada na Cobrança Simples – Entrada não Aceita na Cobrança Contratual"},
    {"76", toRetornoChequeCompensado, "76-Cheque Compensado"},
};
// Express negativation: CNAB 240 reads 74 and 75 as these kinds; CNAB 400 writes them alike
// but reads the two codes as the requests below, whose own code is the default "02".
constexpr TOcorrencia kNegativacaoExpressa[] = {
    {"74", toRetornoInstrucaoNegativacaoExpressaRejeitada, "74-Instrução de Negativação Expressa Rejeitada"},
    {"75", toRetornoConfRecebimentoInstEntradaNegativacaoExpressa, "75-Confirmação de Recebimento de Instrução de Entrada em Negativação Expressa"},
};
// These kinds are in none of the groups used for writing. A CNAB 400 "74" read as
// toRetornoConfRecPedidoNegativacao is thus described by DescricaoOcorrencia as "02-Entrada
// Confirmada". The rows need no text, because only CodOcorrenciaToTipo searches them.
constexpr TOcorrencia kPedidosNegativacao400[] = {
    {"74", toRetornoConfRecPedidoNegativacao},
    {"75", toRetornoConfEntradaNegativacao},
};
// Searched for CNAB 240 alone: 94 read as CNAB 400 matches no group and becomes
// toRetornoOutrasOcorrencias.
constexpr TOcorrencia kSo240[] = {
    {"94", toRetornoConfirmaRecebimentoInstrucaoNaoNegativar, "94-Confirma Recebimento de Instrução de não Negativar"},
};

// Movement codes written in CNAB 400. The same number can belong to another kind in the other
// layout: "10" is toRemessaNaoProtestar here and toRemessaCancelarInstrucaoProtesto in
// kMovimentos240.
constexpr TOcorrencia kMovimentos400[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarUsoEmpresa}, {"08", toRemessaAlterarSeuNumero},
    {"09", toRemessaProtestar}, {"10", toRemessaNaoProtestar}, {"01", toRemessaCancelarInstrucaoProtesto},
    {"11", toRemessaProtestoFinsFalimentares}, {"18", toRemessaSustarProtesto}, {"31", toRemessaOutrasAlteracoes},
    {"34", toRemessaBaixaporPagtoDiretoCedente}, {"35", toRemessaCancelarInstrucao},
    {"37", toRemessaAlterarVencSustarProtesto}, {"38", toRemessaCedenteDiscordaSacado},
    {"47", toRemessaCedenteSolicitaDispensaJuros}, {"71", toRemessaHibrido},
};
// CNAB 240 has rows for six kinds only, so a kind added to kMovimentos400 does not become
// available here by itself.
constexpr TOcorrencia kMovimentos240[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"10", toRemessaCancelarInstrucaoProtesto}, {"18", toRemessaSustarProtesto},
};
// Used to read remittance codes, in one table for both layouts. It is not the reverse of
// kMovimentos400: "10", "18" and "37" give other enumerators than the ones written with those
// codes, and "30" and "49" appear only here. Code that compares a kind it wrote with the one read
// back must allow for this.
constexpr TOcorrencia kOcorrenciasRemessa[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarUsoEmpresa}, {"08", toRemessaAlterarSeuNumero},
    {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtesto}, {"11", toRemessaProtestoFinsFalimentares},
    {"18", toRemessaCancelarInstrucaoProtestoBaixa}, {"30", toRemessaExcluirSacadorAvalista},
    {"31", toRemessaOutrasAlteracoes}, {"34", toRemessaBaixaporPagtoDiretoCedente}, {"35", toRemessaCancelarInstrucao},
    {"37", toRemessaAlterarVencimentoSustarProtesto}, {"38", toRemessaCedenteDiscordaSacado},
    {"47", toRemessaCedenteSolicitaDispensaJuros}, {"49", toRemessaAlterarOutrosDados}, {"71", toRemessaHibrido},
};

// Abbreviations depend on the layout: "06", "07" and "17" are "CTR", "CSG" and "CPS" here but
// "CT", "CS" and "PS" in CNAB 400, and "18" exists only here.
constexpr TCodigoTexto<const char *> kEspecies240[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"04", "ME"}, {"05", "RC"}, {"06", "CTR"}, {"07", "CSG"},
    {"08", "DS"}, {"09", "LC"}, {"13", "ND"}, {"15", "DD"}, {"16", "EC"}, {"17", "CPS"}, {"18", "BDP"},
};
// A document kind set up with a CNAB 240 abbreviation such as "CTR" has no row here, so the
// abbreviation must suit the layout in use.
constexpr TCodigoTexto<const char *> kEspecies400[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"04", "ME"}, {"05", "RC"}, {"06", "CT"}, {"07", "CS"},
    {"08", "DS"}, {"09", "LC"}, {"13", "ND"}, {"15", "DD"}, {"16", "EC"}, {"17", "PS"},
};
// Holds the same pairs as kEspecies400, plus "00", which answers the text "99". Changes to the
// CNAB 400 abbreviations must be repeated here if returns are to show the same ones.
constexpr TCodigoTexto<const char *> kEspeciesRetorno[] = {
    {"00", "99"}, {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"04", "ME"}, {"05", "RC"}, {"06", "CT"},
    {"07", "CS"}, {"08", "DS"}, {"09", "LC"}, {"13", "ND"}, {"15", "DD"}, {"16", "EC"}, {"17", "PS"},
};

// A reason row keyed by number, so leading zeros in the source field play no part: "03" and "3"
// both arrive as 3.
struct TMotivo {
    // Unique only within its own list, as the same number has other meanings elsewhere: 7 is a
    // title value above the limit in kMotivosRecusa and a write-off request for an unregistered
    // title in kMotivosBaixa.
    int Codigo;
    // Holds the text without its code, unlike the occurrence rows, and has to be decoded as UTF-8.
    const char *Texto;
};
// The texts the bank's manual gives here; the other motives of its lists answer the default.
constexpr TMotivo kMotivosRecusa[] = {
    {3, "AG. COBRADORA -NÃO FOI POSSÍVEL ATRIBUIR A AGÊNCIA PELO CEP OU CEP INVÁLIDO"},
    {7, "VALOR DO TÍTULO -VALOR DO TÍTULO MAIOR QUE 10.000.000,00"},
    {14, "NOSSO NÚMERO -NOSSO NÚMERO JÁ REGISTRADO NO CADASTRO DO BANCO OU FORA DA FAIXA"},
    {92, "DAC -DAC AGÊNCIA/CONTA/CARTEIRA/NOSSO NÚMERO INVÁLIDO"},
};
// Payer allegations use four-digit numbers. The whole number is compared, so the caller must pass
// 1313 and not a two-digit part of it.
constexpr TMotivo kMotivosAlegacao[] = {
    {1313, "SOLICITA A PRORROGAÇÃO DO VENCIMENTO PARA"},
    {1842, "BOLETO DDA, DIVIDA NÃO RECONHECIDA PELO PAGADOR"},
};
constexpr TMotivo kMotivosAlteracao[] = {
    {2, "AGÊNCIA COBRADORA INVÁLIDA OU COM O MESMO CONTEÚDO"},
    {87, "ALTERAÇÃO BLOQUEADA – TÍTULO COM RATEIO DE CRÉDITO"},
};
// Numbers missing from the sequence, such as 2, 3 and 9, get the default text of DescricaoMotivo.
constexpr TMotivo kMotivosBaixa[] = {
    {1, "CARTEIRA/Nº NÚMERO NÃO NUMÉRICO"},
    {4, "NOSSO NÚMERO EM DUPLICIDADE NUM MESMO MOVIMENTO"},
    {5, "SOLICITAÇÃO DE BAIXA PARA TÍTULO JÁ BAIXADO OU LIQUIDADO"},
    {6, "SOLICITAÇÃO DE BAIXA PARA TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {7, "COBRANÇA PRAZO CURTO - SOLICITAÇÃO DE BAIXA P/ TÍTULO NÃO REGISTRADO NO SISTEMA"},
    {8, "SOLICITAÇÃO DE BAIXA PARA TÍTULO EM FLOATING"},
    {10, "VALOR DO TITULO FAZ PARTE DE GARANTIA DE EMPRESTIMO"},
    {11, "PAGO ATRAVÉS DO SISPAG POR CRÉDITO EM C/C E NÃO BAIXADO"},
};
// 11 means a cheque without funds here but a Sispag payment in kMotivosBaixa. CodOcorrenciaToTipo
// gives toRetornoChequeDevolvido only for CNAB 400, from code 69.
constexpr TMotivo kMotivosCheque[] = {
    {11, "CHEQUE SEM FUNDOS - PRIMEIRA APRESENTAÇÃO - PASSÍVEL DE REAPRESENTAÇÃO: SIM"},
    {13, "CONTA ENCERRADA - PASSÍVEL DE REAPRESENTAÇÃO: NÃO"},
};
constexpr TMotivo kMotivosContratual[] = {
    {16, "ABATIMENTO/ALTERAÇÃO DO VALOR DO TÍTULO OU SOLICITAÇÃO DE BAIXA BLOQUEADOS"},
    {40, "NÃO APROVADA DEVIDO AO IMPACTO NA ELEGIBILIDADE DE GARANTIAS"},
    {41, "AUTOMATICAMENTE REJEITADA"},
    {42, "CONFIRMA RECEBIMENTO DE INSTRUÇÃO – PENDENTE DE ANÁLISE"},
};
constexpr TMotivo kMotivosCancelada[] = {
    {1156, "NÃO PROTESTAR"},
    {2261, "DISPENSAR JUROS/COMISSÃO DE PERMANÊNCIA"},
};
// Belongs to toRetornoInstrucaoNegativacaoExpressaRejeitada, which CodOcorrenciaToTipo yields for
// code 74 in CNAB 240 only. In CNAB 400 the same code gives a kind that has no list in kMotivos.
constexpr TMotivo kMotivosNegativacaoRejeitada[] = {
    {6007, "INCLUSÃO BLOQUEADA FACE A DETERMINAÇÃO JUDICIAL"},
    {6015, "INCONSISTÊNCIAS NAS INFORMAÇÕES DE ENDEREÇO"},
    {6023, "TÍTULO JÁ DECURSADO"},
    {6031, "INCLUSÃO CONDICIONADA A APRESENTAÇÃO DE DOCUMENTO DE DÍVIDA"},
    {6163, "EXCLUSÃO NÃO PERMITIDA, REGISTRO SUSPENSO"},
    {6171, "EXCLUSÃO PARA REGISTRO INEXISTENTE"},
    {6379, "REJEIÇÃO POR DADO(S) INCONSISTENTE(S)"},
};
constexpr TMotivo kMotivosProtesto[] = {
    {1610, "DOCUMENTAÇÃO SOLICITADA AO CEDENTE"},
    {3988, "VEDADA INTIMACAO POR EDITAL PARA PROTESTO FALIMENTAR"},
};
// 1 is an unknown instruction here, while for a confirmed entry in kMotivosConfirmacao it is a
// postal code without protest service.
constexpr TMotivo kMotivosInstrucao[] = {
    {1, "INSTRUÇÃO/OCORRÊNCIA NÃO EXISTENTE"},
    {51, "INSTRUÇÃO NÃO PERMITIDA – TÍTULO COM NEGATIVAÇÃO EXPRESSA AGENDADA"},
};
constexpr TMotivo kMotivosNegativacaoInformacional[] = {
    {6049, "INFORMAÇÃO DOS CORREIOS – MUDOU-SE"},
    {6478, "AR - ENTREGUE COM SUCESSO"},
};
// Reasons can also come with a confirmed entry, not just with a refusal. The text of 2 is two
// adjacent literals that the compiler joins; a comma between them would give the row a third value
// and stop the build.
constexpr TMotivo kMotivosConfirmacao[] = {
    {1, "CEP SEM ATENDIMENTO DE PROTESTO NO MOMENTO"},
    {2, "ESTADO COM DETERMINAÇÃO LEGAL QU EIMPEDE A INSCRIÇÃO DE INADIMPLENTES NOS CADASTROS DE PROTEÇÃO AO "
        "CRÉDITO NO PRAZO SOLICITADO – PRAZO SUPERIOR AO SOLICITADO"},
    {3, "BOLETO NÃO LIQUIDADO NO DESCONTO DE DUPLICATAS E TRANSFERIDO PARA COBRANÇA SIMPLES"},
};

// Ties an occurrence kind to its reason list, so that lists of different lengths can sit in one
// table.
struct TMotivosDoTipo {
    TDOZuTipoOcorrencia Tipo;
    // Only a view of the rows: the list must live as long as the table, which holds for the
    // constant arrays above.
    std::span<const TMotivo> Motivos;
};
// Each kind may appear once, because DescricaoMotivo stops at the first entry that matches and
// would never see a second. The reverse is allowed: toRetornoEntradaRejeitadaCarne and
// toRetornoRegistroRecusado share kMotivosRecusa.
constexpr TMotivosDoTipo kMotivos[] = {
    {toRetornoAlegacaoDoSacado, kMotivosAlegacao},
    {toRetornoAlteracaoDadosRejeitados, kMotivosAlteracao},
    {toRetornoBaixaRejeitada, kMotivosBaixa},
    {toRetornoChequeDevolvido, kMotivosCheque},
    {toRetornoCobrancaContratual, kMotivosContratual},
    {toRetornoEntradaRejeitadaCarne, kMotivosRecusa},
    {toRetornoRegistroRecusado, kMotivosRecusa},
    {toRetornoInstrucaoCancelada, kMotivosCancelada},
    {toRetornoInstrucaoNegativacaoExpressaRejeitada, kMotivosNegativacaoRejeitada},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, kMotivosProtesto},
    {toRetornoInstrucaoRejeitada, kMotivosInstrucao},
    {toRetornoNegativacaoExpressaInformacional, kMotivosNegativacaoInformacional},
    {toRetornoRegistroConfirmado, kMotivosConfirmacao},
};

// Codes are in upper case because DescricaoLiquidacao raises its input before the search, and a
// lower-case row would never match. "B0" and "Q0" end in the digit zero, whereas "AO" ends in a
// letter. The 0 in the middle is a filler that is not read.
constexpr TCodigoTexto<int> kLiquidacoes[] = {
    {"AA", 0, "CAIXA ELETRÔNICO BANCO ITAÚ"},
    {"AC", 0, "PAGAMENTO EM CARTÓRIO AUTOMATIZADO"},
    {"AO", 0, "ACERTO ONLINE"},
    {"BC", 0, "BANCOS CORRESPONDENTES"},
    {"BF", 0, "ITAÚ BANKFONE"},
    {"BL", 0, "ITAÚ BANKLINE"},
    {"B0", 0, "OUTROS BANCOS – RECEBIMENTO OFF-LINE"},
    {"B1", 0, "OUTROS BANCOS – PELO CÓDIGO DE BARRAS"},
    {"B2", 0, "OUTROS BANCOS – PELA LINHA DIGITÁVEL"},
    {"B3", 0, "OUTROS BANCOS – PELO AUTO ATENDIMENTO"},
    {"B4", 0, "OUTROS BANCOS – RECEBIMENTO EM CASA LOTÉRICA"},
    {"B5", 0, "OUTROS BANCOS – CORRESPONDENTE"},
    {"B6", 0, "OUTROS BANCOS – TELEFONE"},
    {"B7", 0, "OUTROS BANCOS – ARQUIVO ELETRÔNICO"},
    {"CC", 0, "AGÊNCIA ITAÚ – COM CHEQUE DE OUTRO BANCO ou (CHEQUE ITAÚ)"},
    {"CI", 0, "CORRESPONDENTE ITAÚ"},
    {"CK", 0, "SISPAG – SISTEMA DE CONTAS A PAGAR ITAÚ"},
    {"CP", 0, "AGÊNCIA ITAÚ – POR DÉBITO EM CONTA CORRENTE, CHEQUE ITAÚ OU DINHEIRO"},
    {"DG", 0, "AGÊNCIA ITAÚ – CAPTURADO EM OFF-LINE"},
    {"LC", 0, "PAGAMENTO EM CARTÓRIO DE PROTESTO COM CHEQUE"},
    {"EA", 0, "TERMINAL DE CAIXA"},
    {"Q0", 0, "AGENDAMENTO – PAGAMENTO AGENDADO VIA BANKLINE OU OUTRO CANAL ELETRÔNICO E LIQUIDADO NA DATA INDICADA"},
    {"RA", 0, "DIGITAÇÃO – REALIMENTAÇÃO AUTOMÁTICA"},
    {"ST", 0, "PAGAMENTO VIA SELTEC"},
};
// clang-format on

// The rows a layout reads codes with, and those it writes kinds with, first match first.
using TConjunto = TConjuntoCodigosCnab<TDOZuTipoOcorrencia>;

// Returns null when none of the groups holds the code, so callers must test the result before
// using it. The order of the groups matters as soon as two of them share a code.
const TOcorrencia *PorCodigo(TConjunto AConjunto, QStringView ACodigo) { return LinhaDoCodigoCnab(AConjunto, ACodigo); }
// The counterpart for writing: it searches the same kind of groups by occurrence kind and also
// returns null when there is no match.
const TOcorrencia *PorTipo(TConjunto AConjunto, TDOZuTipoOcorrencia ATipo) { return LinhaDoMembroCnab(AConjunto, ATipo); }

}  // namespace

namespace TabelasBancoItau {

// Turns the number of a return occurrence into a kind, by way of the two-character codes in the
// rows. It accepts any number, since one without a row still gives a kind.
TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodigo, bool A240)
{
    // The rows hold text, so 6 has to be searched as "06" to reach toRetornoLiquidado. The view is
    // used only inside the callback and is not kept.
    return UtilBancos::ComDoisDigitos(ACodigo, [&](QStringView c) {
        // The first group decides what 74 and 75 mean: for CNAB 240, 75 is
        // toRetornoConfRecebimentoInstEntradaNegativacaoExpressa, and for CNAB 400 it is
        // toRetornoConfEntradaNegativacao.
        const TOcorrencia *o = A240 ? PorCodigo({kNegativacaoExpressa, kSo240, kComuns}, c)
                                    : PorCodigo({kPedidosNegativacao400, kSo400, kComuns}, c);
        return o ? o->Membro : toRetornoOutrasOcorrencias;
    });
}

// Finds the code by kind and always returns a code that has a row, so the caller can write it or
// look it up without testing for an empty value.
QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipo, bool A240)
{
    // Both layouts start with kNegativacaoExpressa here, unlike in CodOcorrenciaToTipo, because
    // its kinds are written as "74" and "75" in either one.
    const TOcorrencia *o = A240 ? PorTipo({kNegativacaoExpressa, kSo240, kComuns}, ATipo)
                                : PorTipo({kNegativacaoExpressa, kSo400, kComuns}, ATipo);
    // A caller cannot tell this fallback from a real confirmation. toRetornoLiquidadoParcialmente
    // gives "07" in CNAB 400 but "02" in CNAB 240, where no group searched has that kind.
    return o ? QString::fromLatin1(o->Codigo) : QStringLiteral("02");
}

// Describes a kind through the code it is written with, not through the kind directly. A kind the
// layout lacks therefore gets the text of "02": toRetornoChequeDevolvido gives "69-Cheque
// Devolvido" in CNAB 400 and "02-Entrada Confirmada" in CNAB 240.
QString DescricaoOcorrencia(TDOZuTipoOcorrencia ATipo, bool A240)
{
    const QString lCodigo = TipoOcorrenciaToCod(ATipo, A240);
    // These must be the groups TipoOcorrenciaToCod searches. With kPedidosNegativacao400 in place
    // of the first one, "74" would find a row without text and the description would be empty.
    const TOcorrencia *o = A240 ? PorCodigo({kNegativacaoExpressa, kSo240, kComuns}, lCodigo)
                                : PorCodigo({kNegativacaoExpressa, kSo400, kComuns}, lCodigo);
    // The code comes from these same groups or is "02", which kComuns holds, so a row is found as
    // the tables stand. The empty result covers a row added later without a text.
    return o && o->Texto ? QString::fromUtf8(o->Texto) : QString();
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa()
{
    // No code is given beside the rows, only toRemessaRegistrar, as this table serves to read
    // codes into kinds. "01" has no row of its own.
    static constexpr TTabela lTabela{kOcorrenciasRemessa, nullptr, toRemessaRegistrar};
    return lTabela;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa(bool A240)
{
    // toRemessaRegistrar has no row in either layout; its code "01" is given here, next to the
    // rows.
    static constexpr TTabela l240{kMovimentos240, "01", toRemessaRegistrar};
    static constexpr TTabela l400{kMovimentos400, "01", toRemessaRegistrar};
    return A240 ? l240 : l400;
}

const TEspeciesDocCnab &Especies(bool A240)
{
    // "99" is not the code of any row, so it cannot be confused with a listed document kind.
    static constexpr TEspeciesDocCnab l240{kEspecies240, "99"};
    static constexpr TEspeciesDocCnab l400{kEspecies400, "99"};
    return A240 ? l240 : l400;
}

// Gives the abbreviation for a document kind read from a return, in the same form for both
// layouts: 6 gives "CT", never "CTR". 0 gives "99", and 18, which has no row, gives "DV".
QString EspecieDoCodigo(int ACodigo)
{
    static constexpr TEspeciesDocCnab lTabela{kEspeciesRetorno, nullptr, "DV"};
    // The callback can use lTabela without capturing it because the table is static.
    return UtilBancos::ComDoisDigitos(ACodigo, [](QStringView c) {
        const TCodigoTexto<const char *> *l = lTabela.LinhaDoCodigo(c);
        // "DV" is written both here and in the table's own values, so the two have to be changed
        // together.
        return QString::fromLatin1(l ? l->Membro : "DV");
    });
}

// Looks for the reason's text in the list of the occurrence kind. Without a match it answers with
// the number and a general text, also for a kind that has no list: reason 2 of a rejected
// write-off gives "02 - Outros Motivos", and so does reason 2 of a normal settlement.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int ACodMotivo)
{
    for (const TMotivosDoTipo &t : kMotivos) {
        if (t.Tipo != ATipo)
            continue;
        // A text found here is returned without its number, so a caller that wants to show the
        // number must add it.
        for (const TMotivo &m : t.Motivos)
            if (m.Codigo == ACodMotivo)
                return QString::fromUtf8(m.Texto);
        // The kind's list has been searched in full and no later entry repeats the kind, so the
        // loop ends and the default below answers.
        break;
    }
    // The fixed-width rule of a two-digit field: a longer number keeps its first digits.
    return UtilBancos::PadLeft(QString::number(ACodMotivo), 2, u'0') + QStringLiteral(" - Outros Motivos");
}

// Returns the settlement channel's text, or an empty string for a code that is blank or not
// listed. Unlike DescricaoMotivo, it does not give the code back, so the caller still has to show
// an unknown one itself.
QString DescricaoLiquidacao(const QString &ACodigo)
{
    static constexpr TTabelaCodigosCnab<int> lTabela{kLiquidacoes};
    // Spaces around the code and lower-case letters are accepted: " b1 " becomes "B1" and finds
    // its row. Without this step a padded field would match nothing.
    const QString lCodigo = ACodigo.trimmed().toUpper();
    const TCodigoTexto<int> *l = lTabela.LinhaDoCodigo(lCodigo);
    return l ? QString::fromUtf8(l->Texto) : QString();
}

}  // namespace TabelasBancoItau
