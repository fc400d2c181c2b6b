/*
 * Keeps the code rows for Banco do Brasil titles through Sicoob as compile-time arrays and hands
 * them out through small accessor functions. Return occurrences use two arrays, one for going from
 * kind to code and text and one for going from code to kind, so a change to an occurrence usually
 * has to be weighed in both. Reason texts take another path: DescricaoMotivo picks a group of rows
 * by occurrence kind and Motivo searches it by number. The tables are constants, so the accessors
 * can be called in any order.
 */
#include "boleto/bancos/TabelasBancoBrasilSICOOB.h"

#include <span>

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;
using TMotivo = TCodigoTexto<int>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    {"03", toRetornoComandoRecusado, "03-Comando recusado"},
    {"05", toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"},
    {"07", toRetornoLiquidadoPorConta, "07-Liquidação por Conta"},
    {"09", toRetornoBaixado, "09-Baixa de Título"},
    {"10", toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
    {"11", toRetornoTituloEmSer, "11-Titulos em Ser"},
    {"12", toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Alteração de Vencimento do Titulo"},
    {"15", toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de recebimento de instruções para protesto"},
    {"20", toRetornoDebitoEmConta, "20-Débito em Conta"},
    {"21", toRetornoRecebimentoInstrucaoAlterarNomeSacado, "21-Alteração do Nome do Sacado"},
    {"22", toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "22-Alteração do Endereço do Sacado"},
    {"23", toRetornoEncaminhadoACartorio, "23-Indicação de encaminhamento a cartório"},
    {"24", toRetornoProtestoSustado, "24-Sustar Protesto"},
    {"25", toRetornoJurosDispensados, "25-Dispensar Juros"},
    {"28", toRetornoManutencaoTituloVencido, "28-Manutenção de titulo vencido"},
    {"31", toRetornoDescontoConcedido, "31-Conceder desconto"},
    {"32", toRetornoDescontoCancelado, "32-Não conceder desconto"},
    {"41", toRetornoAcertoControleParticipante, "41-Alteração do número do controle do participante (25 posições)"},
    {"46", toRetornoTituloPagoEmCheque, "46-Título pago com cheque, aguardando compensação"},
    {"72", toRetornoTipoCobrancaAlterado, "72-Alteração de tipo de cobrança"},
    {"96", toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {"97", toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
    {"98", toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
};
// Codes 20, 32, 41, 46 and 72 are written by the kinds above but read back as other occurrences.
constexpr TOcorrencia kCodigos[] = {
    {"02", toRetornoRegistroConfirmado}, {"03", toRetornoComandoRecusado}, {"05", toRetornoLiquidadoSemRegistro},
    {"06", toRetornoLiquidado}, {"07", toRetornoLiquidadoPorConta}, {"09", toRetornoBaixado},
    {"10", toRetornoBaixaSolicitada}, {"11", toRetornoTituloEmSer}, {"12", toRetornoAbatimentoConcedido},
    {"13", toRetornoAbatimentoCancelado}, {"14", toRetornoVencimentoAlterado}, {"15", toRetornoLiquidadoEmCartorio},
    {"19", toRetornoRecebimentoInstrucaoProtestar}, {"21", toRetornoRecebimentoInstrucaoAlterarNomeSacado},
    {"22", toRetornoRecebimentoInstrucaoAlterarEnderecoSacado}, {"23", toRetornoEncaminhadoACartorio},
    {"24", toRetornoProtestoSustado}, {"25", toRetornoJurosDispensados}, {"28", toRetornoManutencaoTituloVencido},
    {"31", toRetornoDescontoConcedido}, {"96", toRetornoDespesasProtesto}, {"97", toRetornoDespesasSustacaoProtesto},
    {"98", toRetornoDebitoCustasAntecipadas},
};
// Code "01" has no row here; OcorrenciasRemessa passes it separately with toRemessaRegistrar. The
// same rows serve reading and writing, so a changed code changes both directions at once.
constexpr TOcorrencia kRemessa[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaConcederDesconto}, {"08", toRemessaCancelarDesconto},
    {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtestoBaixa}, {"31", toRemessaOutrasOcorrencias},
};
// The numbering is particular to this table: NS is "20" here, while the 240 table for Caixa has NS
// at "16" and gives "20" to AP. Rows cannot be copied between the two unchecked.
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"02", "DM"}, {"07", "LC"}, {"17", "RC"}, {"12", "NP"}, {"20", "NS"}, {"19", "ND"}, {"04", "DS"},
};
// In the reason groups the number in the middle is what Motivo compares, so it must stay equal to
// the quoted code beside it and to the code that opens the text.
constexpr TMotivo kConfirmacao[] = {
    {"00", 0, "00-Por meio magnético"}, {"11", 11, "11-Por via convencional"},
    {"16", 16, "16-Por alteração do código do cedente"}, {"17", 17, "17-Por alteração da variação"},
    {"18", 18, "18-Por alteração de carteira"},
};
// Shared by normal settlement and settlement at a notary's office, so the reason, not the
// occurrence, decides which of the two texts appears.
constexpr TMotivo kLiquidacao[] = {{"01", 1, "01-Liquidação normal"}, {"09", 9, "09-Liquidação em cartório"}};
// Zero is a real reason here and in kConfirmacao: 0 yields "00-Solicitada pelo cliente", so it
// must not be treated as meaning that there is no reason.
constexpr TMotivo kBaixa[] = {
    {"00", 0, "00-Solicitada pelo cliente"}, {"15", 15, "15-Protestado"}, {"90", 90, "90-Baixa automática"},
};
// The rows the bank's rejection list is known by; its other codes answer no text.
constexpr TMotivo kRecusa[] = {
    {"01", 1, "01 \u2013 Código do banco inválido"}, {"08", 8, "08 \u2013 Nosso número inválido"},
    {"09", 9, "09 \u2013 Nosso número duplicado"}, {"14", 14, "14 - Identificação da distribuição do bloqueto inválida"},
    {"45", 45, "45 \u2013 Nome do Pagador não informado"}, {"60", 60, "60 \u2013 Movimento para título não cadastrado"},
    {"63", 63, "63 \u2013 Entrada para o título já cadastrado"}, {"88", 88, "88 \u2013 Arquivo em duplicidade"},
    {"99", 99, "99 \u2013 Contrato inexistente"},
};
// clang-format on

QString Motivo(std::span<const TMotivo> AGrupo, int ACodigo)
{
    // The span lets one function take groups of different lengths. The first row with the number
    // wins, so numbers must stay unique within a group.
    for (const TMotivo &l : AGrupo)
        if (l.Membro == ACodigo)
            return QString::fromUtf8(l.Texto);
    // A code the group lacks ends here: 15 finds "15-Protestado" in kBaixa but gives an empty
    // string from kLiquidacao.
    return QString();
}

}  // namespace

namespace TabelasBancoBrasilSICOOB {

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias()
{
    // The three values after the rows repeat the "02" row of kOcorrencias, text included, so an
    // edit to that row has to be repeated here.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kOcorrencias, "02", toRetornoRegistroConfirmado,
                                                              "02-Confirmação de Entrada de Título"};
    return l;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &CodigosOcorrencia()
{
    // The kind passed after the rows, toRetornoOutrasOcorrencias, appears in no row of kCodigos.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kCodigos, "02", toRetornoOutrasOcorrencias};
    return l;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa()
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kRemessa, "01", toRemessaRegistrar};
    return l;
}

// Written and read movements are one and the same table object, which keeps the two directions
// from drifting apart.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos() { return OcorrenciasRemessa(); }

const TEspeciesDocCnab &Especies()
{
    static constexpr TEspeciesDocCnab l{kEspecies};
    return l;
}

QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int ACodigo)
{
    // The same number means different things by occurrence: 9 is "09-Liquidação em cartório" for
    // toRetornoLiquidado but a duplicated Nosso Número for toRetornoComandoRecusado. The kind must
    // therefore be resolved before the reason is looked up.
    switch (ATipo) {
    case toRetornoRegistroConfirmado: return Motivo(kConfirmacao, ACodigo);
    case toRetornoLiquidado:
    case toRetornoLiquidadoEmCartorio: return Motivo(kLiquidacao, ACodigo);
    case toRetornoBaixado:
    case toRetornoBaixaSolicitada: return Motivo(kBaixa, ACodigo);
    case toRetornoComandoRecusado: return Motivo(kRecusa, ACodigo);
    // Kinds without a group, such as toRetornoAbatimentoConcedido, give an empty string whatever
    // the code.
    default: return QString();
    }
}

}  // namespace TabelasBancoBrasilSICOOB
