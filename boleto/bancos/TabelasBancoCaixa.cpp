/*
 * Holds Caixa's code rows for the CNAB 240 and CNAB 400 layouts and answers lookups of
 * occurrences, remittance movements, document kinds, settlement channels and reason texts. The two
 * layouts number the same events differently, so the caller chooses the layout, either by the A240
 * flag or by the function it calls, and must keep to it for the whole file being read or written.
 * Reason texts need the occurrence kind first: DescricaoMotivo uses it to pick a sub-table, and
 * Motivo then looks up the two-digit code. The data is constant, so no call depends on an earlier
 * one.
 */
#include "boleto/bancos/TabelasBancoCaixa.h"

#include "boleto/cnab/AuxiliaresCnab.h"
#include "enums/TNumericoFiltro.h"

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias240[] = {
    {"01", toRetornoSolicitacaoImpressaoTituloConfirmada, "01-Solicitação de Impressão de Títulos Confirmada"},
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"04", toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {"05", toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {"06", toRetornoLiquidado, "06-Liquidação"},
    {"07", toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {"08", toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {"09", toRetornoBaixado, "09-Baixa"},
    {"12", toRetornoRecebimentoInstrucaoConcederAbatimento, "12-Confirmação Recebimento Instrução de Abatimento"},
    {"13", toRetornoRecebimentoInstrucaoCancelarAbatimento, "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {"14", toRetornoRecebimentoInstrucaoAlterarVencimento, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {"23", toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {"24", toRetornoRetiradoDeCartorio, "24-Retirada de Cartório"},
    {"25", toRetornoBaixaPorProtesto, "25-Protestado e Baixado (Baixa por ter sido protestado)"},
    {"26", toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {"27", toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {"28", toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {"30", toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Dados Rejeitada"},
    {"35", toRetornoConfirmacaoInclusaoBancoSacado, "35-Confirmação de Inclusão Banco de Sacado"},
    {"36", toRetornoConfirmacaoAlteracaoBancoSacado, "36-Confirmação de Alteração Banco de Sacado"},
    {"37", toRetornoConfirmacaoExclusaoBancoSacado, "37-Confirmação de Exclusão Banco de Sacado"},
    {"38", toRetornoEmissaoBloquetoBancoSacado, "38-Emissão de Bloquetos de Banco de Sacado"},
    {"39", toRetornoManutencaoSacadoRejeitada, "39-Manutenção de Sacado Rejeitada"},
    {"40", toRetornoEntradaTituloBancoSacadoRejeitada, "40-Entrada de Título via Banco de Sacado Rejeitada"},
    {"41", toRetornoManutencaoBancoSacadoRejeitada, "41-Manutenção de Banco de Sacado Rejeitada"},
    {"44", toRetornoBaixaOuLiquidacaoEstornada, "44-Estorno de Baixa / Liquidação"},
    {"45", toRetornoRecebimentoInstrucaoAlterarDados, "45-Alteração de Dados"},
    {"46", toRetornoLiquidadoOnLine, "46-Liquidação On-line"},
    {"47", toRetornoEstornoLiquidacaoOnLine, "47-Estorno de Liquidação On-line"},
    {"51", toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Sacado"},
    {"52", toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido pelo Sacado"},
    {"53", toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
    {"61", toRetornoConfirmacaoAlteracaoValorNominal, "61-Confirmação de Alteração do Valor Nominal do Título"},
    {"62", toRetornoConfirmacaoAlteracaoValorpercentualMinimoMaximo, "62-Confirmação de Alteração do Valor/Percentual Mínimo/Máximo"},
};
// The CNAB 400 numbering shares its kinds with the 240 rows but not its codes: toRetornoLiquidado
// is "21" here and "06" there, and "06" here is toRetornoAlteracaoUsoCedente. Reading a file with
// the wrong table would still find rows, just for other events. The rows for "51", "52" and "53"
// carry no text, and CodigoOcorrencia relies on that: it returns no code for these kinds in this
// layout, though it does in CNAB 240. Adding a text to one of them would change that result as
// well.
constexpr TOcorrencia kOcorrencias400[] = {
    {"01", toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
    {"02", toRetornoBaixaManualConfirmada, "02-Baixa Manual Confirmada"},
    {"03", toRetornoAbatimentoConcedido, "03-Abatimento Concedido"},
    {"04", toRetornoAbatimentoCancelado, "04-Abatimento Cancelado"},
    {"05", toRetornoVencimentoAlterado, "05-Vencimento Alterado"},
    {"06", toRetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
    {"07", toRetornoPrazoProtestoAlterado, "07-Prazo de Protesto Alterado"},
    {"08", toRetornoPrazoDevolucaoAlterado, "08-Prazo de Devolução Alterado"},
    {"09", toRetornoDadosAlterados, "09-Alteração Confirmada"},
    {"10", toRetornoAlteracaoReemissaoBloquetoConfirmada, "10-Alteração com Reemissão de Bloqueto Confirmada"},
    {"11", toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, "11-Alteração da Opção de Protesto para Devolução Confirmada"},
    {"12", toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, "12-Alteração da Opção de Devolução para Protesto Confirmada"},
    {"20", toRetornoTituloEmSer, "20-Em Ser"},
    {"21", toRetornoLiquidado, "21-Liquidação"},
    {"22", toRetornoLiquidadoEmCartorio, "22-Liquidação em Cartório"},
    {"23", toRetornoBaixadoPorDevolucao, "23-Baixa por Devolução"},
    {"25", toRetornoBaixaPorProtesto, "25-Baixa por Protesto"},
    {"26", toRetornoEncaminhadoACartorio, "26-Título Enviado para Cartório"},
    {"27", toRetornoProtestoSustado, "27-Sustação de Protesto"},
    {"28", toRetornoEstornoProtesto, "28-Estorno de Protesto"},
    {"29", toRetornoProtestoOuSustacaoEstornado, "29-Estorno de Sustação de Protesto"},
    {"30", toRetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
    {"31", toRetornoTarifaDeManutencaoDeTitulosVencidos, "31-Tarifa sobre Título Vencido"},
    {"32", toRetornoOutrasTarifasAlteracao, "32-Outras Tarifas de Alteração"},
    {"33", toRetornoEstornoBaixaLiquidacao, "33-Estorno de Baixa / Liquidação"},
    {"34", toRetornoDebitoTarifas, "34-Tarifas Diversas"},
    {"51", toRetornoTituloDDAReconhecidoPagador},
    {"52", toRetornoTituloDDANaoReconhecidoPagador},
    {"53", toRetornoTituloDDARecusadoCIP},
    {"99", toRetornoRegistroRecusado, "99-Rejeição do Título"},
};
// The CNAB 240 movements, for writing and for reading back. "31" stands on two rows, so both kinds
// can be turned into it, but the code alone cannot tell which of them was meant. "01" has no row;
// the accessors pass it separately with toRemessaRegistrar. The position of the last row matters,
// because MovimentosRemessa cuts it off by count: new rows go above it.
constexpr TOcorrencia kMovimentos[] = {
    {"02", toRemessaBaixar},
    {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento},
    {"07", toRemessaConcederDesconto},
    {"08", toRemessaCancelarDesconto},
    {"09", toRemessaProtestar},
    {"10", toRemessaCancelarInstrucaoProtestoBaixa},
    {"11", toRemessaCancelarInstrucaoProtesto},
    {"12", toRemessaAlterarJurosMora},
    {"13", toRemessaDispensarJuros},
    {"14", toRemessaAlterarMulta},
    {"15", toRemessaDispensarMulta},
    {"16", toRemessaAlterarDesconto},
    {"17", toRemessaNaoConcederDesconto},
    {"18", toRemessaAlterarValorAbatimento},
    {"31", toRemessaAlterarNomeEnderecoSacado},
    {"31", toRemessaAlterarPrazoDevolucao},
    {"33", toRemessaAlterarDadosRateioCredito},
    {"34", toRemessaPedidoCancelamentoDadosRateioCredito},
    {"37", toRemessaAlterarDadosPagador},
    {"47", toRemessaAlterarValorTitulo},
    // Read back only, and last: the writer's table leaves it out.
    {"48", toRemessaAlterarValorMinimo},
};
// These codes are not interchangeable with kMovimentos. toRemessaConcederAbatimento is "03" here
// and "04" there, while "04" here cancels the abatement, so a code taken from the wrong table
// would order the opposite operation. toRemessaAlterarValorTitulo likewise moves from "47" to
// "13". As in the 240 rows, "01" is left to the accessor.
constexpr TOcorrencia kMovimentos400[] = {
    {"02", toRemessaBaixar},
    {"03", toRemessaConcederAbatimento},
    {"04", toRemessaCancelarAbatimento},
    {"05", toRemessaAlterarVencimento},
    {"06", toRemessaAlterarUsoEmpresa},
    {"07", toRemessaAlterarPrazoProtesto},
    {"08", toRemessaAlterarPrazoDevolucao},
    {"09", toRemessaAlterarOutrosDados},
    {"10", toRemessaAlterarDadosEmissaoBloqueto},
    {"11", toRemessaAlterarProtestoDevolucao},
    {"12", toRemessaAlterarDevolucaoProtesto},
    {"13", toRemessaAlterarValorTitulo},
};
// The codes run without a gap from "01" to "25", and each abbreviation occurs once, so a lookup is
// unambiguous both ways. "99" is not a row; Especies240 passes it separately.
constexpr TCodigoTexto<const char *> kEspecies240[] = {
    {"01", "CH"}, {"02", "DM"}, {"03", "DMI"}, {"04", "DS"}, {"05", "DSI"}, {"06", "DR"}, {"07", "LC"},
    {"08", "NCC"}, {"09", "NCE"}, {"10", "NCI"}, {"11", "NCR"}, {"12", "NP"}, {"13", "NPR"}, {"14", "TM"},
    {"15", "TS"}, {"16", "NS"}, {"17", "RC"}, {"18", "FAT"}, {"19", "ND"}, {"20", "AP"}, {"21", "ME"},
    {"22", "PC"}, {"23", "NF"}, {"24", "DD"}, {"25", "CPR"},
};
// A much shorter list than the 240 one, with its own numbers: DM is "01" here and "02" there, NP
// is "02" here and "12" there. Especie400 searches it directly, from abbreviation to code, and a
// kind found only in the 240 list, such as DMI, has no code here.
constexpr TCodigoTexto<const char *> kEspecies400[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "DS"}, {"05", "NS"}, {"06", "LC"}, {"09", "OU"},
};
// The channel names without their codes, for callers of CanaisLiquidacao. kLiquidacao240 holds the
// same thirteen names with the code in front, so a change of wording belongs in both. There is no
// row for "01".
constexpr TCodigoTexto<int> kCanais[] = {
    {"02", 2, "Casa Lotérica"}, {"03", 3, "Agências CAIXA"}, {"04", 4, "Compensação Eletrônica"},
    {"05", 5, "Compensação Convencional"}, {"06", 6, "Internet Banking"}, {"07", 7, "Correspondente Bancário"},
    {"08", 8, "Em Cartório"}, {"09", 9, "Comandada Banco"}, {"10", 10, "Comandada Cliente via Arquivo"},
    {"11", 11, "Comandada Cliente On-line"}, {"12", 12, "Decurso Prazo - Cliente"},
    {"13", 13, "Decurso Prazo - Banco"}, {"14", 14, "Protestado"},
};
// Used for the reasons of settlements and write-offs in CNAB 240. The code is part of the text
// here, as in "06-Internet Banking", so a caller that puts the code in front itself would show it
// twice.
constexpr TCodigoTexto<int> kLiquidacao240[] = {
    {"02", 2, "02-Casa Lotérica"}, {"03", 3, "03-Agências CAIXA"}, {"04", 4, "04-Compensação Eletrônica"},
    {"05", 5, "05-Compensação Convencional"}, {"06", 6, "06-Internet Banking"}, {"07", 7, "07-Correspondente Bancário"},
    {"08", 8, "08-Em Cartório"}, {"09", 9, "09-Comandada Banco"}, {"10", 10, "10-Comandada Cliente via Arquivo"},
    {"11", 11, "11-Comandada Cliente On-line"}, {"12", 12, "12-Decurso Prazo - Cliente"},
    {"13", 13, "13-Decurso Prazo - Banco"}, {"14", 14, "14-Protestado"},
};
// Fee reasons, with gaps after 21: the remaining rows are 31, 42 and 45. A number in a gap still
// gets a text, because DescricaoMotivo asks for the default with this table: 30 gives "30 - Outros
// Motivos".
constexpr TCodigoTexto<int> kTarifas240[] = {
    {"01", 1, "01-Tarifa de Extrato de Posição"}, {"02", 2, "02-Tarifa de Manutenção de Título Vencido"},
    {"03", 3, "03-Tarifa de Sustação"}, {"04", 4, "04-Tarifa de Protesto"}, {"05", 5, "05-Tarifa de Outras Instruções"},
    {"06", 6, "06-Tarifa de Outras Ocorrências"}, {"07", 7, "07-Tarifa de Envio de Duplicata ao Sacado"},
    {"08", 8, "08-Custas de Protesto"}, {"09", 9, "09-Custas de Sustação de Protesto"},
    {"10", 10, "10-Custas de Cartório Distribuidor"}, {"11", 11, "11-Custas de Edital"},
    {"12", 12, "12-Redisponibilização de Arquivo Retorno Eletrônico"},
    {"13", 13, "13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {"14", 14, "14-Tarifa Sobre Reapresentação Automática"}, {"15", 15, "15-Banco de Sacados"},
    {"16", 16, "16-Tarifa Sobre Informações Via Fax"},
    {"17", 17, "17-Entrega Aviso Disp Bloqueto via e-amail ao sacado (s/ emissão Bloqueto)"},
    {"18", 18, "18-Emissão de Bloqueto Pré-impresso CAIXA matricial"},
    {"19", 19, "19-Emissão de Bloqueto Pré-impresso CAIXA A4"}, {"20", 20, "20-Emissão de Bloqueto Padrão CAIXA"},
    {"21", 21, "21-Emissão de Bloqueto/Carnê"}, {"31", 31, "31-Emissão de Aviso de Vencido"},
    {"42", 42, "42-Alteração cadastral de dados do título - sem emissão de aviso"},
    {"45", 45, "45-Emissão de 2ª via de Bloqueto Cobrança Registrada"},
};
// Not just a copy of the 240 list: it has no row for 05, stops at 11 and words 02 and 07
// differently. So 12 gives "12-Decurso Prazo - Cliente" in CNAB 240 but "12 - Outros Motivos" in
// CNAB 400.
constexpr TCodigoTexto<int> kLiquidacao400[] = {
    {"02", 2, "02-Unidade Lotérica"}, {"03", 3, "03-Agências CAIXA"}, {"04", 4, "04-Compensação Eletrônica"},
    {"06", 6, "06-Internet Banking"}, {"07", 7, "07-Correspondente CAIXAqui"}, {"08", 8, "08-Em Cartório"},
    {"09", 9, "09-Comandada Banco"}, {"10", 10, "10-Comandada Cliente via Arquivo"},
    {"11", 11, "11-Comandada Cliente On-line"},
};
// Names the instruction that a fee was charged for. From "02" to "12" the numbers follow the
// movement codes of kMovimentos400, so the two lists should be read side by side when one changes.
// "13", the change of a title's value, has a movement row but no text here.
constexpr TCodigoTexto<int> kInstrucoesTarifadas400[] = {
    {"01", 1, "01-Entrada de Título"}, {"02", 2, "02-Pedido de Baixa"}, {"03", 3, "03-Concessão de Abatimento"},
    {"04", 4, "04-Cancelamento de Abatimento"}, {"05", 5, "05-Alteração de Vencimento"},
    {"06", 6, "06-Alteração do uso da Empresa"}, {"07", 7, "07-Alteração do Prazo de Protesto"},
    {"08", 8, "08-Alteração do Prazo de Devolução"}, {"09", 9, "09-Alteração de outros dados"},
    {"10", 10, "10-Alt de dados c/ emissão / emissão de bloqueto"},
    {"11", 11, "11-Alteração da opção de Protesto para Devolução"},
    {"12", 12, "12-Alteração da opção de Devolução para Protesto"},
};
// Every code from 01 to 99 has a row, so among two-digit codes the default text is left for 00
// alone. The text of 60 holds two CRLF breaks and comes out as three lines, which matters to a
// caller that shows or stores reasons on a single line. DescricaoMotivo also uses this list for
// toRetornoRegistroConfirmado, not just for the rejections.
constexpr TCodigoTexto<int> kRejeicao240[] = {
    {"01", 1, "01-Código do Banco Inválido"},
    {"02", 2, "02-Código do Registro Detalhe Inválido"},
    {"03", 3, "03-Código do Segmento Inválido"},
    {"04", 4, "04-Código de Movimento Não Permitido para Carteira"},
    {"05", 5, "05-Código de Movimento Inválido"},
    {"06", 6, "06-Tipo/Número de Inscrição do Cedente Inválidos"},
    {"07", 7, "07-Agência/Conta/DV Inválido"},
    {"08", 8, "08-Nosso Número Inválido"},
    {"09", 9, "09-Nosso Número Duplicado"},
    {"10", 10, "10-Carteira Inválida"},
    {"11", 11, "11-Forma de Cadastramento do Título Inválido"},
    {"12", 12, "12-Tipo de Documento Inválido"},
    {"13", 13, "13-Identificação da Emissão do Bloqueto Inválida"},
    {"14", 14, "14-Identificação da Distribuição do Bloqueto Inválida"},
    {"15", 15, "15-Características da Cobrança Incompatíveis"},
    {"16", 16, "16-Data de Vencimento Inválida"},
    {"17", 17, "17-Data de Vencimento Anterior a Data de Emissão"},
    {"18", 18, "18-Vencimento Fora do Prazo de Operação"},
    {"19", 19, "19-Título a Cargo de Bco Correspondentes c/ Vencto Inferior a XX Dias"},
    {"20", 20, "20-Valor do Título Inválido"},
    {"21", 21, "21-Espécie do Título Inválida"},
    {"22", 22, "22-Espécie do Título Não Permitida para a Carteira"},
    {"23", 23, "23-Aceite Inválido"},
    {"24", 24, "24-Data da Emissão Inválida"},
    {"25", 25, "25-Data da Emissão Posterior a Data de Entrada"},
    {"26", 26, "26-Código de Juros de Mora Inválido"},
    {"27", 27, "27-Valor/Taxa de Juros de Mora Inválido"},
    {"28", 28, "28-Código do Desconto Inválido"},
    {"29", 29, "29-Valor do Desconto Maior ou Igual ao Valor do Título"},
    {"30", 30, "30-Desconto a Conceder Não Confere"},
    {"31", 31, "31-Concessão de Desconto - Já Existe Desconto Anterior"},
    {"32", 32, "32-Valor do IOF Inválido"},
    {"33", 33, "33-Valor do Abatimento Inválido"},
    {"34", 34, "34-Valor do Abatimento Maior ou Igual ao Valor do Título"},
    {"35", 35, "35-Valor a Conceder Não Confere"},
    {"36", 36, "36-Concessão de Abatimento - Já Existe Abatimento Anterior"},
    {"37", 37, "37-Código para Protesto Inválido"},
    {"38", 38, "38-Prazo para Protesto Inválido"},
    {"39", 39, "39-Pedido de Protesto Não Permitido para o Título"},
    {"40", 40, "40-Título com Ordem de Protesto Emitida"},
    {"41", 41, "41-Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto"},
    {"42", 42, "42-Código para Baixa/Devolução Inválido"},
    {"43", 43, "43-Prazo para Baixa/Devolução Inválido"},
    {"44", 44, "44-Código da Moeda Inválido"},
    {"45", 45, "45-Nome do Sacado Não Informado"},
    {"46", 46, "46-Tipo/Número de Inscrição do Sacado Inválidos"},
    {"47", 47, "47-Endereço do Sacado Não Informado"},
    {"48", 48, "48-CEP Inválido"},
    {"49", 49, "49-CEP Sem Praça de Cobrança (Não Localizado)"},
    {"50", 50, "50-CEP Referente a um Banco Correspondente"},
    {"51", 51, "51-CEP incompatível com a Unidade da Federação"},
    {"52", 52, "52-Unidade da Federação Inválida"},
    {"53", 53, "53-Tipo/Número de Inscrição do Sacador/Avalista Inválidos"},
    {"54", 54, "54-Sacador/Avalista Não Informado"},
    {"55", 55, "55-Nosso Número no Banco Correspondente Não Informado"},
    {"56", 56, "56-Código do Banco Correspondente Não Informado"},
    {"57", 57, "57-Código da Multa Inválido"},
    {"58", 58, "58-Data da Multa Inválida"},
    {"59", 59, "59-Valor/Percentual da Multa Inválido"},
    {"60", 60, "60-Movimento para Título Não Cadastrado. Erro genérico para as situações:\r\n\"Cedente não cadastrado\" ou\r\n\"Agência Cedente não cadastrada ou desativada\""},
    {"61", 61, "61-Alteração da Agência Cobradora/DV Inválida"},
    {"62", 62, "62-Tipo de Impressão Inválido"},
    {"63", 63, "63-Entrada para Título já Cadastrado"},
    {"64", 64, "64-Número da Linha Inválido"},
    {"65", 65, "65-Código do Banco para Débito Inválido"},
    {"66", 66, "66-Agência/Conta/DV para Débito Inválido"},
    {"67", 67, "67-Dados para Débito Incompatível com a Identificação da Emissão do Bloqueto"},
    {"68", 68, "68-Débito Automático Agendado"},
    {"69", 69, "69-Débito Não Agendado - Erro nos Dados da Remessa"},
    {"70", 70, "70-Débito Não Agendado - Sacado Não Consta do Cadastro de Autorizante"},
    {"71", 71, "71-Débito Não Agendado - Cedente Não Autorizado pelo Sacado"},
    {"72", 72, "72-Débito Não Agendado - Cedente Não Participa da Modalidade Débito Automático"},
    {"73", 73, "73-Débito Não Agendado - Código de Moeda Diferente de Real (R$)"},
    {"74", 74, "74-Débito Não Agendado - Data Vencimento Inválida"},
    {"75", 75, "75-Débito Não Agendado, Conforme seu Pedido, Título Não Registrado"},
    {"76", 76, "76-Débito Não Agendado, Tipo/Num. Inscrição do Debitado, Inválido"},
    {"77", 77, "77-Transferência para Desconto Não Permitida para a Carteira do Título"},
    {"78", 78, "78-Data Inferior ou Igual ao Vencimento para Débito Automático"},
    {"79", 79, "79-Data Juros de Mora Inválido"},
    {"80", 80, "80-Data do Desconto Inválida"},
    {"81", 81, "81-Literal REMESSA-TESTE - Válido só p/ fase testes"},
    {"82", 82, "82-Literal REMESSA-TESTE - Obrigatório p/ fase testes"},
    {"83", 83, "83-Tipo de Pagamento Inválido"},
    {"84", 84, "84-Quantidade de Pagamentos Inválida"},
    {"85", 85, "85-Valor Mínimo ou Percentual Mínimo Inválido"},
    {"86", 86, "86-Valor Máximo ou Percentual Máximo Inválido"},
    {"87", 87, "87-Data Limite de Pagamento Inválida"},
    {"88", 88, "88-Identificação do Título no Banco Inválida"},
    {"89", 89, "89-Código do Beneficiário Inválido"},
    {"90", 90, "90-Nome do Beneficiário Não Informado"},
    {"91", 91, "91-Endereço de E-mail do Pagador Inválido"},
    {"92", 92, "92-Número de Celular do Pagador Inválido"},
    {"93", 93, "93-Título Já Liquidado"},
    {"94", 94, "94-Título Já Baixado"},
    {"95", 95, "95-Alteração Não Permitida para o Título"},
    {"96", 96, "96-Instrução Não Permitida para a Situação do Título"},
    {"97", 97, "97-Registro Duplicado no Arquivo"},
    {"98", 98, "98-Código de Segmento Obrigatório Não Informado"},
    {"99", 99, "99-Código de DDD inválido"},
};
// Unlike the other reason lists, these texts do not start with their code: 8 gives "Literal
// REMESSA inválida", while the 240 list gives "08-Nosso Número Inválido". A caller that wants the
// number shown has to add it for this list. The rows end at 71 and there is no default, so 72
// gives an empty string. Rows 56 to 59 share one text, so the text does not identify the code. The
// curly quotes in row 53 lie outside Latin-1, so these texts have to be decoded as UTF-8.
constexpr TCodigoTexto<int> kRejeicao400[] = {
    {"01", 1, "Remessa sem registro tipo 0"},
    {"02", 2, "Identificação inválida da empresa na CAIXA"},
    {"03", 3, "Beneficiário não cadastrado"},
    {"04", 4, "Beneficiário não cadastrado na Cobrança"},
    {"05", 5, "Código do Beneficiário inválido"},
    {"06", 6, "Número do arquivo remessa inválido"},
    {"07", 7, "Data de geração do arquivo inválida"},
    {"08", 8, "Literal REMESSA inválida"},
    {"09", 9, "Literal COBRANCA inválida"},
    {"10", 10, "Número de inscrição do Beneficiário inválido"},
    {"11", 11, "Tipo de inscrição do Beneficiário inválido"},
    {"12", 12, "Código de serviço inválido"},
    {"13", 13, "Tipo de registro inválido"},
    {"14", 14, "Uso da empresa inválido"},
    {"15", 15, "Agência do Beneficiário inválida"},
    {"16", 16, "Código da operação inválido"},
    {"17", 17, "Identificação na CAIXA inválida (Nosso Número)"},
    {"18", 18, "Código da ocorrência inválido"},
    {"19", 19, "Número do documento inválido"},
    {"20", 20, "Data de vencimento inválida"},
    {"21", 21, "Valor do título inválido"},
    {"22", 22, "Espécie de título inválida"},
    {"23", 23, "Aceite inválido"},
    {"24", 24, "Nosso Número inválido para Cobrança Registrada emissão Beneficiário (14)"},
    {"25", 25, "Dígito do Nosso Número não confere"},
    {"26", 26, "Data de emissão inválida"},
    {"27", 27, "Data de emissão posterior ao vencimento"},
    {"28", 28, "Código de juros inválido"},
    {"29", 29, "Valor de juros inválido"},
    {"30", 30, "Data de juros inválida"},
    {"31", 31, "Código de desconto inválido"},
    {"32", 32, "Data de desconto inválida"},
    {"33", 33, "Valor de desconto inválido"},
    {"34", 34, "Valor do IOF inválido"},
    {"35", 35, "Valor do abatimento inválido"},
    {"36", 36, "Tipo de inscrição do Pagador inválido"},
    {"37", 37, "Número de inscrição do Pagador inválido"},
    {"38", 38, "Nome do Pagador não informado"},
    {"39", 39, "Endereço do Pagador não informado"},
    {"40", 40, "Bairro do Pagador não informado"},
    {"41", 41, "Cidade do Pagador não informada"},
    {"42", 42, "UF do Pagador inválida"},
    {"43", 43, "CEP do Pagador não informado"},
    {"44", 44, "CEP do Pagador Inválido"},
    {"45", 45, "Data da multa inválida"},
    {"46", 46, "Valor da multa inválido"},
    {"47", 47, "Nome do Sacador/Avalista inválido"},
    {"48", 48, "Instrução de protesto/devolução inválida"},
    {"49", 49, "Prazo de protesto/devolução inválido"},
    {"50", 50, "Código da moeda inválido"},
    {"51", 51, "Número sequencial do registro inválido"},
    {"52", 52, "Registro duplicado na remessa"},
    {"53", 53, "“USO DA EMPRESA” obrigatório"},
    {"54", 54, "Remessa sem registro tipo 9"},
    {"55", 55, "Quantidade de registros incompatível com o trailer"},
    {"56", 56, "Identificacao inválida da empresa na CAIXA"},
    {"57", 57, "Identificacao inválida da empresa na CAIXA"},
    {"58", 58, "Identificacao inválida da empresa na CAIXA"},
    {"59", 59, "Identificacao inválida da empresa na CAIXA"},
    {"60", 60, "Título não cadastrado"},
    {"61", 61, "Título já liquidado"},
    {"62", 62, "Título já baixado"},
    {"63", 63, "Título já cadastrado"},
    {"64", 64, "Alteração não permitida para o título"},
    {"65", 65, "Abatimento não permitido"},
    {"66", 66, "Desconto não permitido"},
    {"67", 67, "Prorrogação de vencimento não permitida"},
    {"68", 68, "Instrução não permitida para a carteira"},
    {"69", 69, "Mensagem inválida"},
    {"70", 70, "E-mail do Pagador inválido"},
    {"71", 71, "Reenvio de SMS diferente de SMS ou SMS e postagem inválido"},
};
// clang-format on

QString Dois(int ACodigo) { return UtilBancos::PadLeft(QString::number(ACodigo), 2, u'0'); }

// A reason's text, or its two digits and " - Outros Motivos" where the sub-table has a default.
template <std::size_t N>
QString Motivo(const TCodigoTexto<int> (&ATabela)[N], int ACodigo, bool APadrao)
{
    // Taking the array by reference keeps its length in the type, so the table covers exactly the
    // rows of the list passed in, with no separate count to maintain.
    const TTabelaCodigosCnab<int> lTabela{ATabela};
    // The lookup goes by the quoted code, not by the number in the row, so the integer is padded
    // first: 7 becomes "07". Without the zero, codes below 10 would match no row.
    const QString lCodigo = Dois(ACodigo);
    // The row is tested first so that a listed code can be told from an unlisted one; the choice
    // between default text and empty string below depends on it.
    if (lTabela.LinhaDoCodigo(lCodigo))
        return lTabela.Texto(lCodigo);
    // With the default, 30 against kTarifas240 gives "30 - Outros Motivos"; without it, 72 against
    // kRejeicao400 gives an empty string. The number stays visible in the first case, while in the
    // second the caller has to report it itself.
    return APadrao ? lCodigo + QStringLiteral(" - Outros Motivos") : QString();
}

}  // namespace

namespace TabelasBancoCaixa {

// Gives the occurrence rows of one layout. Both tables are constants with static storage, so the
// returned reference stays valid for the whole run and the caller may keep it.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias(bool A240)
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l240{kOcorrencias240, "", toTipoOcorrenciaNenhum};
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l400{kOcorrencias400, "", toTipoOcorrenciaNenhum};
    return A240 ? l240 : l400;
}

// Goes from a kind to its code in the chosen layout, and gives an empty string where the layout
// has no usable row. toRetornoRegistroConfirmado gives "02" in CNAB 240 and "01" in CNAB 400.
QString CodigoOcorrencia(TDOZuTipoOcorrencia ATipo, bool A240)
{
    // Asks for the row itself instead of a code, because the row also shows whether a text is
    // present. The pointer may be null when no row has the kind, so it is tested before use.
    const TCodigoTexto<TDOZuTipoOcorrencia> *l = Ocorrencias(A240).LinhaDoMembro(ATipo);
    // A row without a text counts as absent here. toRetornoTituloDDARecusadoCIP gives "53" in CNAB
    // 240, where its row has a text, and an empty string in CNAB 400, where it has none.
    return l && l->Texto ? QString::fromLatin1(l->Codigo) : QString();
}

// The movements that may be written in a CNAB 240 remittance. It differs from MovimentosLidos by a
// single row, so code that writes files should call this one and code that reads them the other.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa()
{
    // Drops the final row by position, not by its code: of the 23 rows the first 22 remain and
    // "48" is left out. A row appended after "48" would be dropped in its place, and "48" would
    // become writable.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{std::span(kMovimentos).first(std::size(kMovimentos) - 1),
                                                               "01", toRemessaRegistrar};
    return l;
}

// The full list, "48" included, so that a remittance holding that code can be read back as
// toRemessaAlterarValorMinimo.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosLidos()
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kMovimentos, "01", toRemessaRegistrar};
    return l;
}

// One table serves the CNAB 400 movements, with no separate list for reading, because none of its
// rows is limited to one direction.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa400()
{
    // As in the 240 tables, "01" is paired with toRemessaRegistrar outside the rows. Registration
    // thus has the same code in both layouts, although most of the codes after it differ.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kMovimentos400, "01", toRemessaRegistrar};
    return l;
}

const TEspeciesDocCnab &Especies240()
{
    // "99" is passed apart from the rows, where no abbreviation is tied to it.
    static constexpr TEspeciesDocCnab l{kEspecies240, "99"};
    return l;
}

// The bank's CNAB 400 manual compares the kind as written: "dm" is no duplicata.
QString Especie400(const QString &AEspecie)
{
    // A plain search of the rows, from abbreviation to code. The comparison is exact, so "NP"
    // gives "02", while "np" or "NP " with a trailing space matches nothing.
    for (const TCodigoTexto<const char *> &l : kEspecies400)
        if (AEspecie == QLatin1StringView(l.Membro))
            return QString::fromLatin1(l.Codigo);
    // Reached by an empty kind, a different spelling or a kind known only to CNAB 240, such as
    // "CH". No row uses "00", so a caller can recognise the miss.
    return QStringLiteral("00");
}

const TTabelaCodigosCnab<int> &CanaisLiquidacao()
{
    // Built from the rows alone, with no further code or member given, unlike the movement tables.
    static constexpr TTabelaCodigosCnab<int> l{kCanais};
    return l;
}

// Turns a reason number into its text in two steps: layout and occurrence choose the sub-table,
// then Motivo looks up the number. Both are needed because the numbers are reused. In CNAB 240, 2
// is "02-Casa Lotérica" for a settlement and "02-Tarifa de Manutenção de Título Vencido" for a
// fee. ATipo must come from the occurrence table of the same layout as A240.
QString DescricaoMotivo(bool A240, TDOZuTipoOcorrencia ATipo, int ACodMotivo)
{
    // Each path through this block returns, so a CNAB 240 reason never falls through to the CNAB
    // 400 choices below.
    if (A240) {
        switch (ATipo) {
        case toRetornoAlteracaoOutrosDadosRejeitada:
        case toRetornoInstrucaoRejeitada:
        case toRetornoRegistroConfirmado:
        // Four kinds share the rejection list, a confirmed entry among them, so a text from it
        // does not by itself mean that the title was refused. In CNAB 400 a confirmed entry has no
        // list and gives an empty string.
        case toRetornoRegistroRecusado: return Motivo(kRejeicao240, ACodMotivo, true);
        case toRetornoBaixado:
        // Write-off and settlement share one list because it covers the reasons of both: 06 is a
        // payment by Internet Banking, 12 a lapse of the term.
        case toRetornoLiquidado: return Motivo(kLiquidacao240, ACodMotivo, true);
        // Fee reasons belong to this kind in CNAB 240 alone. The same kind in CNAB 400 goes to the
        // default branch below and gives an empty string.
        case toRetornoDebitoTarifas: return Motivo(kTarifas240, ACodMotivo, true);
        // An empty string here means that the kind has no reason list, even for a number that
        // other lists know. That differs from an unlisted number under a kind that has one, which
        // in this layout gives the "Outros Motivos" text.
        default: return QString();
        }
    }
    switch (ATipo) {
    case toRetornoBaixado:
    // The one CNAB 400 list with a default text: 5, which it lacks, gives "05 - Outros Motivos".
    case toRetornoLiquidado: return Motivo(kLiquidacao400, ACodMotivo, true);
    // No default is asked for, so an empty result means that the code is unlisted, not that the
    // title was accepted.
    case toRetornoRegistroRecusado: return Motivo(kRejeicao400, ACodMotivo, false);
    // In CNAB 400 the reason of this fee is the instruction it was charged for: 5 gives
    // "05-Alteração de Vencimento". Numbers above 12 give an empty string.
    case toRetornoTarifaDeManutencaoDeTitulosVencidos: return Motivo(kInstrucoesTarifadas400, ACodMotivo, false);
    // In this layout an empty string can mean either a kind without a list or, for the two lists
    // above without a default, an unlisted number. A caller that needs to tell them apart has to
    // look at ATipo.
    default: return QString();
    }
}

}  // namespace TabelasBancoCaixa
