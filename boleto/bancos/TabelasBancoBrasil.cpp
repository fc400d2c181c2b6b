/*
 * Holds one bank's CNAB code tables as compile-time constants and hands them out by reference; the
 * searching is left to the callers. Return occurrences are split over three tables for each
 * layout: kOcorrencias turns a received code into a kind, kCodigos turns a kind into the code to
 * write, and kDescricoes gives the text of a code. Reading and writing are apart because neither
 * direction is one to one: several codes read as toRetornoOutrasOcorrencias, and many kinds are
 * written as "02". Remittance codes and document kinds follow the same pattern, with the fallbacks
 * set in the accessors. A change to an occurrence usually touches all three of its tables.
 */
#include "boleto/bancos/TabelasBancoBrasil.h"

#include <span>

namespace {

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
// Lists the same codes as kOcorrencias240, in the same order, but often with another kind: 03 is a
// refused command here and a refused registration there, 05 a settlement without registration
// against a portfolio transfer, 20 a debit in account against a protest cancellation. The rows
// giving toRetornoOutrasOcorrencias name the same kind as the fallback in Ocorrencias, so they
// change no result and record that the code is known.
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
// The writing direction, one row for each kind and ordered roughly by kind name. "02" repeats on
// purpose, for kinds this layout has no code of their own for, so the table is of no use for
// reading: a search for "02" would meet toRetornoAcertoControleParticipante first. The specific
// kinds kOcorrencias240 reads are written back with the code they came from, for example 17 to
// toRetornoLiquidadoSemRegistro and back to "17". toRetornoRegistroConfirmado has no row and gets
// its "02" from the fallback in CodigosOcorrencia.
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
// Covers the same kinds as kCodigos240 with the codes of CNAB 400, so a kind added to one table
// normally needs a row in the other. The code for a kind can move or vanish:
// toRetornoLiquidadoSemRegistro is "05" here and "17" there, and toRetornoDebitoTarifas is "28"
// there but only "02" here. Two kinds may share a real code too: toRetornoEncaminhadoACartorio and
// toRetornoEntradaEmCartorio are both written as "23", which kOcorrencias400 reads as the first of
// them.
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
// Texts found by code only: each row carries toTipoOcorrenciaNenhum, so a search by kind cannot
// tell them apart. To describe a kind, its code has to be taken from CodigosOcorrencia first.
// There is a row for exactly those codes that kOcorrencias240 reads as something other than
// toRetornoOutrasOcorrencias. The texts separate code and wording with a long dash, which is not
// ASCII, so they have to be decoded as UTF-8.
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
// Keyed like kDescricoes240, but the wording belongs to this layout, so the two cannot be swapped:
// 20 is "20-Débito em Conta" here and a protest cancellation there. Most rows join code and text
// with a plain hyphen, while 85 and 86 keep the long dash with spaces; code that splits these
// texts must allow for both forms.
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
// Used by OcorrenciasRemessa for either layout, as that accessor takes no flag. It differs from
// kMovimentos400 in a few places: 31 is toRemessaOutrasOcorrencias here and grants a discount
// there, 10 has a single kind here, and 36, 38 and 39 have no row. A change in one table therefore
// does not carry over to the other.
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
// Several numbers mean something else than in kMovimentos400: 07 and 08 grant and cancel a
// discount here but alter control numbers there, and 31 waives interest here, which is 11 there. A
// row copied from one table to the other has to have its code checked against the layout.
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
// Code 10 stands in two rows, since cancelling a protest with or without the write-off is written
// the same way in this layout. Writing is unaffected, as each kind has one row. Reading 10 back
// cannot tell the two kinds apart, and a search that takes the first row gives
// toRemessaCancelarInstrucaoProtestoBaixa, so the order of these two rows matters.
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
// Here the member of a row is the abbreviation of the document kind, as text, in place of an
// enumerator. Codes run from 01 to 22 without a gap, and each abbreviation appears once, so the
// table reads equally well in both directions.
constexpr TCodigoTexto<const char *> kEspecies240[] = {
    {"01", "CH"},  {"02", "DM"},  {"03", "DMI"}, {"04", "DS"},  {"05", "DSI"}, {"06", "DR"},  {"07", "LC"},
    {"08", "NCC"}, {"09", "NCE"}, {"10", "NCI"}, {"11", "NCR"}, {"12", "NP"},  {"13", "NPR"}, {"14", "TM"},
    {"15", "TS"},  {"16", "NS"},  {"17", "RC"},  {"18", "FAT"}, {"19", "ND"},  {"20", "AP"},  {"21", "ME"},
    {"22", "PC"},
};
// A much shorter list with its own numbering: DM is 01 here and 02 in kEspecies240, DS is 12
// against 04, and LC is 08 against 07. Abbreviations known only to the other layout, such as CH or
// DMI, have no row and depend on the fallback of Especies400.
constexpr TCodigoTexto<const char *> kEspecies400[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"05", "RC"}, {"08", "LC"}, {"12", "DS"}, {"13", "ND"},
};
// clang-format on

}  // namespace

namespace TabelasBancoBrasil {

// The table for reading a return file: received code to kind. A240 must be the layout of that
// file, as the same code often gives another kind in the other table.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias(bool A240)
{
    // A code without a row, such as 18, is left to the fallback kind toRetornoOutrasOcorrencias.
    // The row arrays are constexpr too, which lets the table be built at compile time with no
    // start-up order to care about.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l240{kOcorrencias240, "02", toRetornoOutrasOcorrencias};
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l400{kOcorrencias400, "02", toRetornoOutrasOcorrencias};
    // Both operands are objects of the same type, so the conditional yields one of them and not a
    // copy; the returned reference points to static storage and stays valid.
    return A240 ? l240 : l400;
}

// The table for the opposite direction, kind to code. Use it for writing a code or for finding the
// key of a description, and Ocorrencias for reading: code 23 under CNAB 400 stands in two rows
// here but in one there.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &CodigosOcorrencia(bool A240)
{
    // The fallback "02" equals the code spelled out in many rows, so removing such a row would not
    // change what its kind is written as. The rows show that the kind was considered for this
    // layout.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l240{kCodigos240, "02", toRetornoOutrasOcorrencias};
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l400{kCodigos400, "02", toRetornoOutrasOcorrencias};
    return A240 ? l240 : l400;
}

// The table of texts, to be searched by code. The code must come from the same layout, so A240 has
// to be the same value that was given to CodigosOcorrencia.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &DescricoesOcorrencia(bool A240)
{
    // No fallback kind is given, in contrast to the tables above, because the rows hold no kinds
    // to look for.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l240{kDescricoes240, "02"};
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l400{kDescricoes400, "02"};
    return A240 ? l240 : l400;
}

// Unlike the occurrence tables, one table serves without regard to the layout.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa()
{
    // toRemessaRegistrar has no row in kRemessa; it and "01" are the fallback pair. A kind left
    // out of the rows is thus left to the code of a registration, so a new remittance kind needs
    // its row before it is used.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kRemessa, "01", toRemessaRegistrar};
    return l;
}

// The codes for writing CNAB 240 movements. The layouts have an accessor each here, so the caller
// makes the choice by the function it calls and not by a flag.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa240()
{
    // Kinds only kMovimentos400 lists, such as toRemessaAlterarModalidade or
    // toRemessaDispensarMulta, have no row in this layout and come under the "01" fallback.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kMovimentos240, "01", toRemessaRegistrar};
    return l;
}

// The CNAB 400 counterpart, with more kinds than the 240 table, among them the changes of control
// numbers and of the time limit for payment.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa400()
{
    // The same fallback pair as in the 240 table, so a registration is "01" in both layouts
    // without a row in either.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kMovimentos400, "01", toRemessaRegistrar};
    return l;
}

// Maps the abbreviation of a document kind to its CNAB 240 code and back. A null fallback code
// marks that there is no substitute code, which differs from Especies400.
const TEspeciesDocCnab &Especies240()
{
    // An unlisted kind goes as the title holds it.
    static constexpr TEspeciesDocCnab l{kEspecies240, nullptr};
    return l;
}

// The CNAB 400 counterpart of Especies240. The two treat an unlisted abbreviation differently, so
// they are not interchangeable even for kinds that neither lists.
const TEspeciesDocCnab &Especies400()
{
    // A kind without a row gets "00", a code no row uses, so it cannot be mistaken for a listed
    // kind: CH gives "00" here, while kEspecies240 has "01" for it.
    static constexpr TEspeciesDocCnab l{kEspecies400, "00"};
    return l;
}

}  // namespace TabelasBancoBrasil
