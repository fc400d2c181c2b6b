#include "boleto/bancos/TabelasBancoBrasil.h"

#include <span>

namespace {

struct TMotivo {
    const char *Codigo;
    const char *Texto;
};

// clang-format off
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kOcorrencias240[] = {
    {"02", toRetornoRegistroConfirmado},
    {"03", toRetornoRegistroRecusado},
    {"04", toRetornoTransferenciaCarteiraEntrada},
    {"05", toRetornoTransferenciaCarteiraBaixa},
    {"06", toRetornoLiquidado},
    {"07", toRetornoOutrasOcorrencias},
    {"08", toRetornoOutrasOcorrencias},
    {"09", toRetornoBaixaAutomatica},
    {"10", toRetornoOutrasOcorrencias},
    {"11", toRetornoTituloEmSer},
    {"12", toRetornoAbatimentoConcedido},
    {"13", toRetornoAbatimentoCancelado},
    {"14", toRetornoVencimentoAlterado},
    {"15", toRetornoBaixadoFrancoPagamento},
    {"16", toRetornoOutrasOcorrencias},
    {"17", toRetornoLiquidadoSemRegistro},
    {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto},
    {"21", toRetornoOutrasOcorrencias},
    {"22", toRetornoOutrasOcorrencias},
    {"23", toRetornoEntradaEmCartorio},
    {"24", toRetornoRetiradoDeCartorio},
    {"25", toRetornoBaixaPorProtesto},
    {"26", toRetornoInstrucaoRejeitada},
    {"27", toRetornoAlteracaoUsoCedente},
    {"28", toRetornoDebitoTarifas},
    {"29", toRetornoOcorrenciasDoSacado},
    {"30", toRetornoAlteracaoDadosRejeitados},
    {"31", toRetornoOutrasOcorrencias},
    {"32", toRetornoOutrasOcorrencias},
    {"33", toRetornoOutrasOcorrencias},
    {"34", toRetornoOutrasOcorrencias},
    {"35", toRetornoOutrasOcorrencias},
    {"36", toRetornoOutrasOcorrencias},
    {"37", toRetornoOutrasOcorrencias},
    {"38", toRetornoOutrasOcorrencias},
    {"39", toRetornoOutrasOcorrencias},
    {"41", toRetornoOutrasOcorrencias},
    {"44", toRetornoChequeDevolvido},
    {"46", toRetornoOutrasOcorrencias},
    {"50", toRetornoChequePendenteCompensacao},
    {"72", toRetornoOutrasOcorrencias},
    {"85", toRetornoInclusaoNegativacao},
    {"86", toRetornoExclusaoNegativacao},
    {"96", toRetornoOutrasOcorrencias},
    {"97", toRetornoOutrasOcorrencias},
    {"98", toRetornoOutrasOcorrencias},
};
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kOcorrencias400[] = {
    {"02", toRetornoRegistroConfirmado},
    {"03", toRetornoComandoRecusado},
    {"04", toRetornoOutrasOcorrencias},
    {"05", toRetornoLiquidadoSemRegistro},
    {"06", toRetornoLiquidado},
    {"07", toRetornoLiquidadoPorConta},
    {"08", toRetornoLiquidadoSaldoRestante},
    {"09", toRetornoBaixaAutomatica},
    {"10", toRetornoBaixaSolicitada},
    {"11", toRetornoTituloEmSer},
    {"12", toRetornoAbatimentoConcedido},
    {"13", toRetornoAbatimentoCancelado},
    {"14", toRetornoVencimentoAlterado},
    {"15", toRetornoLiquidadoEmCartorio},
    {"16", toRetornoConfirmacaoAlteracaoJurosMora},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"20", toRetornoDebitoEmConta},
    {"21", toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {"22", toRetornoRecebimentoInstrucaoAlterarEnderecoSacado},
    {"23", toRetornoEncaminhadoACartorio},
    {"24", toRetornoProtestoSustado},
    {"25", toRetornoJurosDispensados},
    {"26", toRetornoOutrasOcorrencias},
    {"27", toRetornoOutrasOcorrencias},
    {"28", toRetornoManutencaoTituloVencido},
    {"29", toRetornoOutrasOcorrencias},
    {"30", toRetornoOutrasOcorrencias},
    {"31", toRetornoDescontoConcedido},
    {"32", toRetornoDescontoCancelado},
    {"33", toRetornoDescontoRetificado},
    {"34", toRetornoAlterarDataDesconto},
    {"35", toRetornoRecebimentoInstrucaoAlterarJuros},
    {"36", toRetornoRecebimentoInstrucaoDispensarJuros},
    {"37", toRetornoDispensarIndexador},
    {"38", toRetornoDispensarPrazoLimiteRecebimento},
    {"39", toRetornoAlterarPrazoLimiteRecebimento},
    {"41", toRetornoAcertoControleParticipante},
    {"44", toRetornoChequeDevolvido},
    {"46", toRetornoChequePendenteCompensacao},
    {"50", toRetornoOutrasOcorrencias},
    {"72", toRetornoTipoCobrancaAlterado},
    {"85", toRetornoInclusaoNegativacao},
    {"86", toRetornoExclusaoNegativacao},
    {"96", toRetornoDespesasProtesto},
    {"97", toRetornoDespesasSustacaoProtesto},
    {"98", toRetornoDebitoCustasAntecipadas},
};
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kCodigos240[] = {
    {"13", toRetornoAbatimentoCancelado},
    {"12", toRetornoAbatimentoConcedido},
    {"02", toRetornoAcertoControleParticipante},
    {"30", toRetornoAlteracaoDadosRejeitados},
    {"27", toRetornoAlteracaoUsoCedente},
    {"02", toRetornoAlterarDataDesconto},
    {"02", toRetornoAlterarPrazoLimiteRecebimento},
    {"09", toRetornoBaixaAutomatica},
    {"15", toRetornoBaixadoFrancoPagamento},
    {"25", toRetornoBaixaPorProtesto},
    {"02", toRetornoBaixaSolicitada},
    {"44", toRetornoChequeDevolvido},
    {"50", toRetornoChequePendenteCompensacao},
    {"02", toRetornoComandoRecusado},
    {"02", toRetornoConfirmacaoAlteracaoJurosMora},
    {"02", toRetornoDebitoCustasAntecipadas},
    {"02", toRetornoDebitoEmConta},
    {"28", toRetornoDebitoTarifas},
    {"02", toRetornoDescontoCancelado},
    {"02", toRetornoDescontoConcedido},
    {"02", toRetornoDescontoRetificado},
    {"02", toRetornoDespesasProtesto},
    {"02", toRetornoDespesasSustacaoProtesto},
    {"02", toRetornoDispensarIndexador},
    {"02", toRetornoDispensarPrazoLimiteRecebimento},
    {"02", toRetornoEncaminhadoACartorio},
    {"02", toRetornoEnderecoSacadoAlterado},
    {"23", toRetornoEntradaEmCartorio},
    {"26", toRetornoInstrucaoRejeitada},
    {"02", toRetornoJurosDispensados},
    {"06", toRetornoLiquidado},
    {"02", toRetornoLiquidadoEmCartorio},
    {"02", toRetornoLiquidadoPorConta},
    {"02", toRetornoLiquidadoSaldoRestante},
    {"17", toRetornoLiquidadoSemRegistro},
    {"02", toRetornoManutencaoTituloVencido},
    {"02", toRetornoNomeSacadoAlterado},
    {"29", toRetornoOcorrenciasDoSacado},
    {"02", toRetornoProtestoSustado},
    {"02", toRetornoRecebimentoInstrucaoAlterarJuros},
    {"02", toRetornoRecebimentoInstrucaoDispensarJuros},
    {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto},
    {"03", toRetornoRegistroRecusado},
    {"24", toRetornoRetiradoDeCartorio},
    {"02", toRetornoTipoCobrancaAlterado},
    {"11", toRetornoTituloEmSer},
    {"02", toRetornoTituloPagoEmCheque},
    {"05", toRetornoTransferenciaCarteiraBaixa},
    {"04", toRetornoTransferenciaCarteiraEntrada},
    {"14", toRetornoVencimentoAlterado},
    {"85", toRetornoInclusaoNegativacao},
    {"86", toRetornoExclusaoNegativacao},
};
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kCodigos400[] = {
    {"13", toRetornoAbatimentoCancelado},
    {"12", toRetornoAbatimentoConcedido},
    {"41", toRetornoAcertoControleParticipante},
    {"02", toRetornoAlteracaoDadosRejeitados},
    {"02", toRetornoAlteracaoUsoCedente},
    {"34", toRetornoAlterarDataDesconto},
    {"39", toRetornoAlterarPrazoLimiteRecebimento},
    {"09", toRetornoBaixaAutomatica},
    {"02", toRetornoBaixadoFrancoPagamento},
    {"02", toRetornoBaixaPorProtesto},
    {"10", toRetornoBaixaSolicitada},
    {"44", toRetornoChequeDevolvido},
    {"02", toRetornoChequePendenteCompensacao},
    {"03", toRetornoComandoRecusado},
    {"16", toRetornoConfirmacaoAlteracaoJurosMora},
    {"98", toRetornoDebitoCustasAntecipadas},
    {"20", toRetornoDebitoEmConta},
    {"02", toRetornoDebitoTarifas},
    {"32", toRetornoDescontoCancelado},
    {"31", toRetornoDescontoConcedido},
    {"33", toRetornoDescontoRetificado},
    {"96", toRetornoDespesasProtesto},
    {"97", toRetornoDespesasSustacaoProtesto},
    {"37", toRetornoDispensarIndexador},
    {"38", toRetornoDispensarPrazoLimiteRecebimento},
    {"23", toRetornoEncaminhadoACartorio},
    {"22", toRetornoEnderecoSacadoAlterado},
    {"23", toRetornoEntradaEmCartorio},
    {"02", toRetornoInstrucaoRejeitada},
    {"25", toRetornoJurosDispensados},
    {"06", toRetornoLiquidado},
    {"15", toRetornoLiquidadoEmCartorio},
    {"07", toRetornoLiquidadoPorConta},
    {"08", toRetornoLiquidadoSaldoRestante},
    {"05", toRetornoLiquidadoSemRegistro},
    {"28", toRetornoManutencaoTituloVencido},
    {"21", toRetornoNomeSacadoAlterado},
    {"02", toRetornoOcorrenciasDoSacado},
    {"24", toRetornoProtestoSustado},
    {"35", toRetornoRecebimentoInstrucaoAlterarJuros},
    {"36", toRetornoRecebimentoInstrucaoDispensarJuros},
    {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"02", toRetornoRecebimentoInstrucaoSustarProtesto},
    {"02", toRetornoRegistroRecusado},
    {"02", toRetornoRetiradoDeCartorio},
    {"72", toRetornoTipoCobrancaAlterado},
    {"11", toRetornoTituloEmSer},
    {"46", toRetornoTituloPagoEmCheque},
    {"02", toRetornoTransferenciaCarteiraBaixa},
    {"02", toRetornoTransferenciaCarteiraEntrada},
    {"14", toRetornoVencimentoAlterado},
    {"85", toRetornoInclusaoNegativacao},
    {"86", toRetornoExclusaoNegativacao},
};
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kDescricoes240[] = {
    {"02", toTipoOcorrenciaNenhum, "02 – Entrada confirmada"},
    {"03", toTipoOcorrenciaNenhum, "03 – Entrada Rejeitada"},
    {"04", toTipoOcorrenciaNenhum, "04 – Transferência de Carteira/Entrada"},
    {"05", toTipoOcorrenciaNenhum, "05 – Transferência de Carteira/Baixa"},
    {"06", toTipoOcorrenciaNenhum, "06 – Liquidação"},
    {"09", toTipoOcorrenciaNenhum, "09 – Baixa"},
    {"11", toTipoOcorrenciaNenhum, "11 – Títulos em Carteira (em ser)"},
    {"12", toTipoOcorrenciaNenhum, "12 – Confirmação Recebimento Instrução de Abatimento"},
    {"13", toTipoOcorrenciaNenhum, "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {"14", toTipoOcorrenciaNenhum, "14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {"15", toTipoOcorrenciaNenhum, "15 – Franco de Pagamento"},
    {"17", toTipoOcorrenciaNenhum, "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {"19", toTipoOcorrenciaNenhum, "19 – Confirmação Recebimento Instrução de Protesto"},
    {"20", toTipoOcorrenciaNenhum, "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {"23", toTipoOcorrenciaNenhum, "23 – Remessa a Cartório"},
    {"24", toTipoOcorrenciaNenhum, "24 – Retirada de Cartório e Manutenção em Carteira"},
    {"25", toTipoOcorrenciaNenhum, "25 – Protestado e Baixado"},
    {"26", toTipoOcorrenciaNenhum, "26 – Instrução Rejeitada"},
    {"27", toTipoOcorrenciaNenhum, "27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {"28", toTipoOcorrenciaNenhum, "28 – Débito de Tarifas/Custas"},
    {"29", toTipoOcorrenciaNenhum, "29 – Ocorrências do Sacado"},
    {"30", toTipoOcorrenciaNenhum, "30 – Alteração de Dados Rejeitada"},
    {"44", toTipoOcorrenciaNenhum, "44 – Título pago com cheque devolvido"},
    {"50", toTipoOcorrenciaNenhum, "50 – Título pago com cheque pendente de compensação"},
    {"85", toTipoOcorrenciaNenhum, "85 – Inclusão de Negativação"},
    {"86", toTipoOcorrenciaNenhum, "86 – Exclusão de Negativação"},
};
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kDescricoes400[] = {
    {"02", toTipoOcorrenciaNenhum, "02-Confirmação de Entrada de Título"},
    {"03", toTipoOcorrenciaNenhum, "03-Comando recusado"},
    {"05", toTipoOcorrenciaNenhum, "05-Liquidado sem registro"},
    {"06", toTipoOcorrenciaNenhum, "06-Liquidação Normal"},
    {"07", toTipoOcorrenciaNenhum, "07-Liquidação por Conta"},
    {"08", toTipoOcorrenciaNenhum, "08-Liquidação por Saldo"},
    {"09", toTipoOcorrenciaNenhum, "09-Baixa de Título"},
    {"10", toTipoOcorrenciaNenhum, "10-Baixa Solicitada"},
    {"11", toTipoOcorrenciaNenhum, "11-Titulos em Ser"},
    {"12", toTipoOcorrenciaNenhum, "12-Abatimento Concedido"},
    {"13", toTipoOcorrenciaNenhum, "13-Abatimento Cancelado"},
    {"14", toTipoOcorrenciaNenhum, "14-Alteração de Vencimento do Titulo"},
    {"15", toTipoOcorrenciaNenhum, "15-Liquidação em Cartório"},
    {"16", toTipoOcorrenciaNenhum, "16-Confirmação de alteração de juros de mora"},
    {"19", toTipoOcorrenciaNenhum, "19-Confirmação de recebimento de instruções para protesto"},
    {"20", toTipoOcorrenciaNenhum, "20-Débito em Conta"},
    {"21", toTipoOcorrenciaNenhum, "21-Alteração do Nome do Sacado"},
    {"22", toTipoOcorrenciaNenhum, "22-Alteração do Endereço do Sacado"},
    {"23", toTipoOcorrenciaNenhum, "23-Indicação de encaminhamento a cartório"},
    {"24", toTipoOcorrenciaNenhum, "24-Sustar Protesto"},
    {"25", toTipoOcorrenciaNenhum, "25-Dispensar Juros"},
    {"28", toTipoOcorrenciaNenhum, "28-Manutenção de titulo vencido"},
    {"31", toTipoOcorrenciaNenhum, "31-Conceder desconto"},
    {"32", toTipoOcorrenciaNenhum, "32-Não conceder desconto"},
    {"33", toTipoOcorrenciaNenhum, "33-Retificar desconto"},
    {"34", toTipoOcorrenciaNenhum, "34-Alterar data para desconto"},
    {"35", toTipoOcorrenciaNenhum, "35-Cobrar multa"},
    {"36", toTipoOcorrenciaNenhum, "36-Dispensar multa"},
    {"37", toTipoOcorrenciaNenhum, "37-Dispensar indexador"},
    {"38", toTipoOcorrenciaNenhum, "38-Dispensar prazo limite para recebimento"},
    {"39", toTipoOcorrenciaNenhum, "39-Alterar prazo limite para recebimento"},
    {"41", toTipoOcorrenciaNenhum, "41-Alteração do número do controle do participante (25 posições)"},
    {"44", toTipoOcorrenciaNenhum, "44-Título pago com cheque devolvido"},
    {"46", toTipoOcorrenciaNenhum, "46-Título pago com cheque, aguardando compensação"},
    {"72", toTipoOcorrenciaNenhum, "72-Alteração de tipo de cobrança"},
    {"85", toTipoOcorrenciaNenhum, "85 – Inclusão de Negativação"},
    {"86", toTipoOcorrenciaNenhum, "86 – Exclusão de Negativação"},
    {"96", toTipoOcorrenciaNenhum, "96-Despesas de Protesto"},
    {"97", toTipoOcorrenciaNenhum, "97-Despesas de Sustação de Protesto"},
    {"98", toTipoOcorrenciaNenhum, "98-Débito de Custas Antecipadas"},
};
constexpr TMotivo kLiquidacao240[] = {
    {"01", "01-Por saldo"},
    {"02", "02-Parcial"},
    {"03", "03-No proprio banco"},
    {"04", "04-Compensacao eletronica"},
    {"05", "05-Compensacao convencional"},
    {"06", "06-Por meio eletronico"},
    {"07", "07-Apos feriado local"},
    {"08", "08-Em cartorio"},
    {"09", "09-Comandada banco"},
    {"10", "10-Comandada cliente arquivo"},
    {"11", "11-Comandada cliente on-line"},
    {"12", "12-Decurso prazo - cliente"},
    {"13", "13-Decurso prazo - banco"},
    {"30", "30-Liquidação no Guichê de Caixa em cheque"},
    {"99", "99-Liquidado por agendamento"},
};
constexpr TMotivo kBaixa[] = {
    {"00", "00-Solicitada pelo cliente"},
    {"14", "14-Protestado"},
    {"15", "15-Título Excluído"},
    {"18", "18-Por alteração de carteira"},
    {"19", "19-Débito automático"},
    {"31", "31-Liquidado anteriormente"},
    {"32", "32-Habilitado em processo"},
    {"33", "33-Incobrável por nosso intermédio"},
    {"34", "34-Transferido para créditos em liquidação"},
    {"46", "46-Por alteração da variação"},
    {"47", "47-Por alteração da variação"},
    {"51", "51-Acerto"},
    {"90", "90-Baixa automática"},
};
constexpr TMotivo kEntrada[] = {
    {"00", "00-Por meio magnético"},
    {"11", "11-Por via convencional"},
    {"16", "16-Por alteração do código do cedente"},
    {"17", "17-Por alteração da variação"},
    {"18", "18-Por alteração de carteira"},
};
constexpr TMotivo kExclusaoNegativacao[] = {
    {"01", "01-Exclusão cancelada"},
    {"02", "02-Negativação excluída no agente negativador"},
    {"03", "03-Negativação excluída - devolução pelos correios"},
    {"04", "04-Negativação excluída - data de ocorrência decursada"},
    {"05", "05-Negativação excluída - determinação judicial"},
    {"06", "06-Negativação excluída - contestação do interessado"},
    {"07", "07-Negativação excluída - carta não retornou do correio"},
    {"08", "08-Exclusão negativação recusada - registro inexistente"},
    {"15", "09-Exclusão negativação recusada - motivos diversos"},
};
constexpr TMotivo kInclusaoNegativacao[] = {
    {"01", "01-Negativação aceita no BB"},
    {"02", "02-Negativação aceita no agente negativador"},
    {"03", "03-Inclusão cancelada"},
    {"04", "04-Negativação recusada - pagador menor de idade"},
    {"05", "05-Negativação recusada - espécie do boleto não permitida"},
    {"06", "06-Negativação recusada - beneficiário não é PJ"},
    {"07", "07-Negativação recusada - moeda do boleto não é Real"},
    {"08", "08-Negativação recusada - endereço do pagador inválido"},
    {"09", "09-Negativação recusada pelo agente negativado"},
    {"10", "10-Negativação recusada - situação do boleto não permite NGTV"},
    {"11", "11-Negativação recusada - cadastro do benef. desatualizado"},
    {"12", "12-Negativação recusada - boleto inexistente"},
    {"13", "13-Negativação recusada - pagador não identificado"},
    {"14", "14-Recusa de tarifação de negativação"},
    {"15", "15-Negativação recusada - motivos diversos"},
};
constexpr TMotivo kTarifas[] = {
    {"01", "01-Tarifa de Extrato de Posição"},
    {"02", "02-Tarifa de Manutenção de Título Vencido"},
    {"03", "03-Tarifa de Sustação"},
    {"04", "04-Tarifa de Protesto"},
    {"05", "05-Tarifa de Outras Instruções"},
    {"06", "06-Tarifa de Outras Ocorrências"},
    {"07", "07-Tarifa de Envio de Duplicata ao Sacado"},
    {"08", "08-Custas de Protesto"},
    {"09", "09-Custas de Sustação de Protesto"},
    {"10", "10-Custas de Cartório Distribuidor"},
    {"11", "11-Custas de Edital"},
    {"12", "12-Tarifa Sobre Devolução de Título Vencido"},
    {"13", "13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {"14", "14-Tarifa Sobre Reapresentação Automática"},
    {"15", "15-Tarifa Sobre Rateio de Crédito"},
    {"16", "16-Tarifa Sobre Informações Via Fax"},
    {"17", "17-Tarifa Sobre Prorrogação de Vencimento"},
    {"18", "18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {"19", "19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {"20", "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
};
constexpr TMotivo kLiquidacao400[] = {
    {"01", "01-Liquidação normal"},
    {"02", "02-Liquidação parcial"},
    {"03", "03-Liquidação por saldo"},
    {"04", "04-Liquidação com cheque a compensar"},
    {"05", "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {"07", "07-Liquidação na apresentação"},
    {"09", "09-Liquidação em cartório"},
};
constexpr TMotivo kTransferencia[] = {
    {"00", "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {"52", "52-Reembolso de título vendor ou descontado"},
};
constexpr TMotivo kRejeicao240[] = {
    {"01", "01-Codigo do banco invalido"},
    {"02", "02-Codigo do registro detalhe invalido"},
    {"03", "03-Codigo do segmento invalido"},
    {"04", "04-Codigo de movimento nao permitido para carteira"},
    {"05", "05-Codigo de movimento invalido"},
    {"06", "06-Tipo/numero de inscricao do cedente invalidos"},
    {"07", "07-Agencia/conta/DV invalido"},
    {"08", "08-Nosso numero invalido"},
    {"09", "09-Nosso numero duplicado"},
    {"10", "10-Carteira invalida"},
    {"11", "11-Forma de cadastramento do titulo invalido"},
    {"12", "12-Tipo de documento invalido"},
    {"13", "13-Identificacao da emissao do bloqueto invalida"},
    {"14", "14-Identificacao da distribuicao do bloqueto invalida"},
    {"15", "15-Caracteristicas da cobranca incompativeis"},
    {"16", "16-Data de vencimento invalida"},
    {"17", "17-Data de vencimento anterior a data de emissao"},
    {"18", "18-Vencimento fora do prazo de operacao"},
    {"19", "19-Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {"20", "20-Valor do titulo invalido"},
    {"21", "21-Especie do titulo invalida"},
    {"22", "22-Especie nao permitida para a carteira"},
    {"23", "23-Aceite invalido"},
    {"24", "24-Data da emissao invalida"},
    {"25", "25-Data da emissao posterior a data"},
    {"26", "26-Codigo de juros de mora invalido"},
    {"27", "27-Valor/taxa de juros de mora invalido"},
    {"28", "28-Codigo do desconto invalido"},
    {"29", "29-Valor do desconto maior ou igual ao valor do titulo "},
    {"30", "30-Desconto a conceder nao confere"},
    {"31", "31-Concessao de desconto - ja existe desconto anterior"},
    {"32", "32-Valor do IOF invalido"},
    {"33", "33-Valor do abatimento invalido"},
    {"34", "34-Valor do abatimento maior ou igual ao valor do titulo"},
    {"35", "35-Abatimento a conceder nao confere"},
    {"36", "36-Concessao de abatimento - ja existe abatimento anterior"},
    {"37", "37-Codigo para protesto invalido"},
    {"38", "38-Prazo para protesto invalido"},
    {"39", "39-Pedido de protesto nao permitido para o titulo"},
    {"40", "40-Titulo com ordem de protesto emitida"},
    {"41", "41-Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {"42", "42-Codigo para baixa/devolucao invalido"},
    {"43", "43-Prazo para baixa/devolucao invalido"},
    {"44", "44-Codigo da moeda invalido"},
    {"45", "45-Nome do sacado nao informado"},
    {"46", "46-Tipo/numero de inscricao do sacado invalidos"},
    {"47", "47-Endereco do sacado nao informado"},
    {"48", "48-CEP invalido"},
    {"49", "49-CEP sem praca de cobranca (nao localizado)"},
    {"50", "50-CEP referente a um Banco Correspondente"},
    {"51", "51-CEP incompativel com a unidade da federacao"},
    {"52", "52-Unidade da federacao invalida"},
    {"53", "53-Tipo/numero de inscricao do sacador/avalista invalidos"},
    {"54", "54-Sacador/Avalista nao informado"},
    {"55", "55-Nosso numero no Banco Correspondente nao informado"},
    {"56", "56-Codigo do Banco Correspondente nao informado"},
    {"57", "57-Codigo da multa invalido"},
    {"58", "58-Data da multa invalida"},
    {"59", "59-Valor/percentual da multa invalido"},
    {"60", "60-Movimento para titulo nao cadastrado"},
    {"61", "61-Alteracao da agencia cobradora/dv invalida"},
    {"62", "62-Tipo de impressao invalido"},
    {"63", "63-Entrada para titulo ja cadastrado"},
    {"64", "64-Numero da linha invalido"},
    {"65", "65-Codigo do banco para debito invalido"},
    {"66", "66-Agencia/conta/DV para debito invalido"},
    {"67", "67-Dados para debito incompativel com a identificacao da emissao do bloqueto"},
    {"88", "88-Arquivo em duplicidade"},
    {"99", "99-Contrato inexistente"},
    {"101", "Rejeição da alteração do número controle do participante"},
    {"102", "Rejeição da alteração dos dados do Pagador"},
    {"103", "Rejeição da alteração dos dados do Sacador/avalista"},
    {"104", "Pagador DDA"},
    {"105", "Registro Rejeitado – Título já Liquidado"},
    {"106", "Código do Convenente Inválido ou Encerrado"},
    {"107", "Título já se encontra na situação Pretendida"},
    {"108", "Valor do Abatimento inválido para cancelamento"},
    {"109", "Não autoriza pagamento parcial"},
};
constexpr TMotivo kRejeicao400[] = {
    {"01", "01-Identificação inválida"},
    {"19", "19-Código do cedente inválido"},
    {"33", "33-Nosso número já existente"},
    {"45", "45-Carteira"},
    {"63", "63-DV do nosso número inválido"},
    {"73", "73–Numero do controle do participante inválido"},
    {"77", "77–Titulo vencido transferido para a conta 1 – Carteira vinculada"},
    {"80", "80-Nosso número inválido"},
    {"84", "84-Título não localizado na existencia"},
    {"99", "99-Outros motivos"},
};
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kRemessa[] = {
    {"02", toRemessaBaixar},
    {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento},
    {"07", toRemessaAlterarControleParticipante},
    {"08", toRemessaAlterarNumeroControle},
    {"09", toRemessaProtestar},
    {"10", toRemessaCancelarInstrucaoProtestoBaixa},
    {"11", toRemessaDispensarJuros},
    {"12", toRemessaAlterarNomeEnderecoSacado},
    {"31", toRemessaOutrasOcorrencias},
    {"32", toRemessaCancelarDesconto},
    {"40", toRemessaAlterarModalidade},
};
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kMovimentos240[] = {
    {"02", toRemessaBaixar},
    {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento},
    {"07", toRemessaConcederDesconto},
    {"08", toRemessaCancelarDesconto},
    {"09", toRemessaProtestar},
    {"10", toRemessaCancelarInstrucaoProtesto},
    {"12", toRemessaAlterarNomeEnderecoSacado},
    {"31", toRemessaDispensarJuros},
};
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kMovimentos400[] = {
    {"02", toRemessaBaixar},
    {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento},
    {"07", toRemessaAlterarControleParticipante},
    {"08", toRemessaAlterarNumeroControle},
    {"09", toRemessaProtestar},
    {"10", toRemessaCancelarInstrucaoProtestoBaixa},
    {"10", toRemessaCancelarInstrucaoProtesto},
    {"11", toRemessaDispensarJuros},
    {"12", toRemessaAlterarNomeEnderecoSacado},
    {"31", toRemessaConcederDesconto},
    {"32", toRemessaCancelarDesconto},
    {"36", toRemessaDispensarMulta},
    {"38", toRemessaDispensarPrazoLimiteRecebimento},
    {"39", toRemessaAlterarPrazoLimiteRecebimento},
    {"40", toRemessaAlterarModalidade},
};
constexpr TCodigoTexto<const char *> kEspecies240[] = {
    {"01", "CH"},  {"02", "DM"},  {"03", "DMI"}, {"04", "DS"},  {"05", "DSI"}, {"06", "DR"},  {"07", "LC"},
    {"08", "NCC"}, {"09", "NCE"}, {"10", "NCI"}, {"11", "NCR"}, {"12", "NP"},  {"13", "NPR"}, {"14", "TM"},
    {"15", "TS"},  {"16", "NS"},  {"17", "RC"},  {"18", "FAT"}, {"19", "ND"},  {"20", "AP"},  {"21", "ME"},
    {"22", "PC"},
};
constexpr TCodigoTexto<const char *> kEspecies400[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"05", "RC"}, {"08", "LC"}, {"12", "DS"}, {"13", "ND"},
};
// clang-format on

const char *Procurar(std::span<const TMotivo> ATabela, int ACodigo)
{
    const QString lCodigo = QString::number(ACodigo).rightJustified(2, u'0');
    for (const TMotivo &m : ATabela)
        if (lCodigo == QLatin1StringView(m.Codigo))
            return m.Texto;
    return nullptr;
}

QString Generico(int ACodigo)
{
    const QString lCodigo = QString::number(ACodigo);
    return (lCodigo.size() >= 2 ? lCodigo.left(2) : lCodigo.rightJustified(2, u'0')) +
           QStringLiteral(" - Outros Motivos");
}

QString Texto(const char *ATexto) { return ATexto ? QString::fromUtf8(ATexto) : QString(); }

}  // namespace

namespace TabelasBancoBrasil {

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias(bool A240)
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l240{kOcorrencias240, "02", toRetornoOutrasOcorrencias};
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l400{kOcorrencias400, "02", toRetornoOutrasOcorrencias};
    return A240 ? l240 : l400;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &CodigosOcorrencia(bool A240)
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l240{kCodigos240, "02", toRetornoOutrasOcorrencias};
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l400{kCodigos400, "02", toRetornoOutrasOcorrencias};
    return A240 ? l240 : l400;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &DescricoesOcorrencia(bool A240)
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l240{kDescricoes240, "02"};
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l400{kDescricoes400, "02"};
    return A240 ? l240 : l400;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa()
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kRemessa, "01", toRemessaRegistrar};
    return l;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa240()
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kMovimentos240, "01", toRemessaRegistrar};
    return l;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa400()
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kMovimentos400, "01", toRemessaRegistrar};
    return l;
}

const TEspeciesDocCnab &Especies240()
{
    // An unlisted kind goes as the title holds it.
    static constexpr TEspeciesDocCnab l{kEspecies240, nullptr};
    return l;
}

const TEspeciesDocCnab &Especies400()
{
    static constexpr TEspeciesDocCnab l{kEspecies400, "00"};
    return l;
}

QString DescricaoMotivo(bool A240, TDOZuTipoOcorrencia ATipo, int ACodMotivo)
{
    if (A240) {
        switch (ATipo) {
        case toRetornoLiquidado:
        case toRetornoLiquidadoSemRegistro: return Texto(Procurar(kLiquidacao240, ACodMotivo));
        case toRetornoBaixaAutomatica: {
            const char *t = Procurar(kLiquidacao240, ACodMotivo);
            return Texto(t ? t : Procurar(kBaixa, ACodMotivo));
        }
        case toRetornoBaixaSolicitada:
        case toRetornoDebitoEmConta: {
            const char *t = Procurar(kBaixa, ACodMotivo);
            return t ? Texto(t) : Generico(ACodMotivo);
        }
        case toRetornoRegistroConfirmado: {
            const char *t = Procurar(kEntrada, ACodMotivo);
            return t ? Texto(t) : Generico(ACodMotivo);
        }
        case toRetornoConfirmacaoPedidoExclNegativacao:
        case toRetornoExclusaoNegativacao: return Texto(Procurar(kExclusaoNegativacao, ACodMotivo));
        case toRetornoConfirmacaoRecebPedidoNegativacao:
        case toRetornoInclusaoNegativacao: return Texto(Procurar(kInclusaoNegativacao, ACodMotivo));
        case toRetornoDebitoTarifas: return Texto(Procurar(kTarifas, ACodMotivo));
        case toRetornoRegistroRecusado: {
            // Codes above 99 (A1 to A9) are matched whole.
            for (const TMotivo &m : kRejeicao240)
                if (QString::number(ACodMotivo).rightJustified(2, u'0') == QLatin1StringView(m.Codigo))
                    return Texto(m.Texto);
            return QString();
        }
        default: return Generico(ACodMotivo);
        }
    }
    switch (ATipo) {
    case toRetornoChequePendenteCompensacao:
    case toRetornoLiquidado:
    case toRetornoLiquidadoEmCartorio:
    case toRetornoLiquidadoPorConta:
    case toRetornoLiquidadoSaldoRestante:
    case toRetornoLiquidadoSemRegistro: return Texto(Procurar(kLiquidacao400, ACodMotivo));
    case toRetornoComandoRecusado: return Texto(Procurar(kRejeicao400, ACodMotivo));
    case toRetornoConfirmacaoPedidoExclNegativacao:
    case toRetornoExclusaoNegativacao: return Texto(Procurar(kExclusaoNegativacao, ACodMotivo));
    case toRetornoConfirmacaoRecebPedidoNegativacao:
    case toRetornoInclusaoNegativacao: return Texto(Procurar(kInclusaoNegativacao, ACodMotivo));
    case toRetornoTipoCobrancaAlterado:
    case toRetornoTituloPagoEmCheque: return Texto(Procurar(kTransferencia, ACodMotivo));
    default: return Generico(ACodMotivo);
    }
}

}  // namespace TabelasBancoBrasil
