/*
 * Translates the two-digit codes of Ailos files, CNAB 240 and 400, into occurrence kinds and
 * readable texts. Constant tables hold the rows, and the functions at the end pick among them by
 * layout and by direction, return or remittance. A returned code is first turned into a kind
 * through Ocorrencias; that kind and the motive number then go to DescricaoMotivo, which chooses a
 * group of motives and searches it. The two steps must use the same layout flag, because the
 * layouts give some codes different kinds. Nothing here changes at run time.
 */
#include "boleto/bancos/TabelasBancoAilos.h"

#include <span>

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;
using TMotivo = TCodigoTexto<int>;

// clang-format off
constexpr TOcorrencia kOcorrencias240[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"06", toRetornoLiquidado, "06-Liquidação"},
    {"07", toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {"08", toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {"09", toRetornoBaixado, "09-Baixa"},
    {"12", toRetornoAbatimentoConcedido, "12-Confirmação Recebimento Instrução de Abatimento"},
    {"13", toRetornoAbatimentoCancelado, "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {"14", toRetornoVencimentoAlterado, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {"22", toRetornoEntradaEmCartorio, "22-Título Enviado ao Cartório"},
    {"23", toRetornoEncaminhadoACartorio, "23-Remessa a Cartório (Aponte em Cartório)"},
    {"24", toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {"25", toRetornoBaixaPorProtesto, "25-Protestado e Baixado (Baixa por Ter Sido Protestado)"},
    {"26", toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {"27", toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {"28", toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {"36", toRetornoConfirmacaoEmailSMS, "36-Confirmação de envio de e-mail e SMS"},
    {"37", toRetornoEmailSMSRejeitado, "37-Envio de e-mail/SMS rejeitado"},
    {"42", toRetornoRecebimentoInstrucaoAlterarNomeSacado, "42-Confirmação da alteração dos dados do Sacado"},
    {"46", toRetornoProtestoOuSustacaoEstornado, "46-Instrução para cancelar protesto confirmada"},
    {"51", toRetornoTituloDDAReconhecidoPagador, "51-Título DDA reconhecido pelo Pagador"},
    {"52", toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não reconhecido pelo Pagador"},
    {"89", toRetornoDevolvidoPeloCartorio, "89-Rejeição cartorária"},
    {"91", toRetornoPagadorDDA, "91-Título em aberto não enviado ao pagador"},
    {"92", toRetornoEntradaNegativacaoRejeitada, "92-Inconsistência Negativação Serasa"},
    {"93", toRetornoInclusaoNegativacao, "93-Inclusão Negativação via Serasa"},
    {"94", toRetornoExclusaoNegativacao, "94-Exclusão Negativação Serasa"},
    {"97", toRetornoConfirmacaoInstrucaoAnuencia, "97-Confirmação de instrução automática de anuência"},
    // Codes read back to a kind whose own code is another.
    {"76", toRetornoLiquidado, nullptr},
    {"77", toRetornoLiquidadoAposBaixaOuNaoRegistro, nullptr},
    {"95", toRetornoConfirmacaoEmailSMS, nullptr},
    {"96", toRetornoEmailSMSRejeitado, nullptr},
};
// The same code may mean another kind than in the 240 table: "03" is toRetornoComandoRecusado here
// and toRetornoRegistroRecusado there, and 14, 19, 24 and 25 differ too. DescricaoMotivo switches
// on these kinds, so changing one here also changes which motive group it reaches.
constexpr TOcorrencia kOcorrencias400[] = {
    {"02", toRetornoRegistroConfirmado, "02-Confirmação de entrada de título"},
    {"03", toRetornoComandoRecusado, "03-Comando recusado (Motivo indicado na posição 087/088)"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"},
    {"07", toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação de recebimento da instrução de desconto"},
    {"09", toRetornoBaixado, "09-Baixa de Título"},
    {"12", toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoRecebimentoInstrucaoAlterarVencimento, "14-Alteração de Vencimento do título"},
    {"15", toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {"16", toRetornoConfirmacaoAlteracaoJurosMora, "16-Confirmação de alteração de juros de mora"},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após Baixa ou Liquidação de título não registrado"},
    {"19", toRetornoConfInstrucaoProtesto, "19-Confirmação de recebimento de instruções para protesto"},
    {"23", toRetornoEncaminhadoACartorio, "23-Indicação de encaminhamento a cartório"},
    {"24", toRetornoConfInstrucaoSustarProtesto, "24-Sustar Protesto"},
    {"25", toRetornoProtestado, "25-Protestado e baixado"},
    {"26", toRetornoInstrucaoRejeitada, "26-Instrução rejeitada"},
    {"28", toRetornoDebitoTarifas, "28\u2013Débito de tarifas/custas"},
};
// No row carries a text, as these codes are only written or matched, not described by this table.
// "01" is missing on purpose: OcorrenciasRemessa gives it as the default, with toRemessaRegistrar.
constexpr TOcorrencia kRemessa[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarControleParticipante},
    {"08", toRemessaAlterarNumeroControle}, {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtestoBaixa},
    {"11", toRemessaDispensarJuros}, {"12", toRemessaAlterarNomeEnderecoSacado}, {"31", toRemessaOutrasOcorrencias},
    {"32", toRemessaCancelarDesconto},
};
// Not interchangeable with the 400 lists: here 07 grants a discount and 08 cancels it, while there
// they alter the participant's control and the control number. A change of the payer's name and
// address is 31 here and 12 there.
constexpr TOcorrencia kMovimentos240[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaConcederDesconto}, {"08", toRemessaCancelarDesconto},
    {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtestoBaixa},
    {"11", toRemessaCancelarInstrucaoProtesto}, {"31", toRemessaAlterarNomeEnderecoSacado},
    {"93", toRemessaNegativacaoSerasa}, {"94", toRemessaExcluirNegativacaoSerasa},
};
// The rows of kRemessa plus one more: code 10 appears twice, so that cancelling a protest
// instruction has the same code whether or not the title is also written off.
constexpr TOcorrencia kMovimentos400[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarControleParticipante},
    {"08", toRemessaAlterarNumeroControle}, {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtestoBaixa},
    {"10", toRemessaCancelarInstrucaoProtesto}, {"11", toRemessaDispensarJuros},
    {"12", toRemessaAlterarNomeEnderecoSacado}, {"31", toRemessaOutrasOcorrencias}, {"32", toRemessaCancelarDesconto},
};

// CNAB 400 reasons.
constexpr TMotivo kBaixa400[] = {
    {"00", 0, "00-Solicitada pelo cliente"}, {"15", 15, "15-Protestado"}, {"90", 90, "90-Baixa automática"},
};
// Serves both settlement kinds of the 400 layout, the ordinary one and the one at the notary's.
constexpr TMotivo kLiquidacao400[] = {{"01", 1, "01-Liquidação normal"}, {"09", 9, "09-Liquidação em cartório"}};
// Number 0 is a real motive here, as in kBaixa400, so 0 cannot be passed to mean that there is
// none.
constexpr TMotivo kConfirmacao400[] = {{"00", 0, "00-Por meio magnético"}, {"50", 50, "50-Sacado DDA"}};
// Reached through return code 03 of the 400 layout. Number 99 is a listed motive with its own
// text, distinct from the default text given for a number that is not in the list.
constexpr TMotivo kRecusa400[] = {
    {"01", 1, "01-Identificação inválida"}, {"04", 4, "04-Valor do desconto inválido"},
    {"05", 5, "05-Espécie de título inválida para carteira"}, {"08", 8, "08-Valor do título/apólice inválido"},
    {"09", 9, "09-Data de vencimento inválida"}, {"18", 18, "18-Endereço do sacado não localizado ou incompleto"},
    {"24", 24, "24-Valor do abatimento inválido"}, {"27", 27, "27-Nome do sacado/cedente inválido ou não informado"},
    {"28", 28, "28-Data do novo vencimento inválida"}, {"30", 30, "30-Registro de título já liquidado"},
    {"36", 36, "36-Dias para fichamento de protesto inválido"}, {"37", 37, "37-Data de emissão do título inválida"},
    {"38", 38, "38-Data do vencimento anterior a data da emissão do título"},
    {"39", 39, "39-Comando de alteração indevido para a carteira"}, {"41", 41, "41-Abatimento não permitido"},
    {"42", 42, "42-CEP/UF inválido/não compatíveis (ECT)"},
    {"52", 52, "52-Abatimento igual ou maior que o valor do título"},
    {"68", 68, "68-Código/Data/Percentual de multa inválido"}, {"69", 69, "69-Valor/Percentual de juros inválido"},
    {"80", 80, "80-Nosso número inválido"}, {"81", 81, "81-Data para concessão do desconto inválida"},
    {"82", 82, "82-CEP do sacado inválido"}, {"84", 84, "84-Título não localizado na existencia"},
    {"99", 99, "99-Outros motivos"},
};

// CNAB 240 reasons. The rejection and notary groups hold the rows the bank's list is known by;
// the others answer the group's default text.
constexpr TMotivo kRejeicao240[] = {
    {"01", 1, "01-Código do Banco Inválido"}, {"02", 2, "02-Código do Registro Detalhe Inválido"},
    {"03", 3, "03-Código do Segmento Inválido"}, {"08", 8, "08-Nosso Número Inválido"},
    {"09", 9, "09-Nosso Número Duplicado"},
    {"19", 19, "19-Título a Cargo de Bancos Correspondentes com Vencimento Inferior a XX Dias"},
    {"45", 45, "45-Nome do Sacado Não Informado"}, {"60", 60, "60-Movimento para Título Não Cadastrado"},
    {"63", 63, "63-Entrada para Título já Cadastrado"},
    {"67", 67, "67-Dados para Débito incompatível com a Identificação da Emissão do Bloqueto"},
    {"86", 86, "86-Seu Número Inválido"}, {"87", 87, "87-e-mail/SMS enviado"}, {"88", 88, "88-e-mail Lido"},
    {"89", 89, "89-e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto"},
    {"90", 90, "90-e-mail devolvido - caixa postal cheia"},
    {"91", 91, "91-e-mail/número do celular do sacado não informado"},
    {"92", 92, "92-Sacado optante por Bloqueto Eletrônico - e-mail não enviado"},
    {"93", 93, "93-Código para emissão de bloqueto não permite envio de e-mail"},
    {"94", 94, "94-Código da Carteira inválido para envio e-mail."},
    {"95", 95, "95-Contrato não permite o envio de e-mail"},
};
// Runs from 1 to 20 without a gap, so 0 or 21 gets the group's default text.
constexpr TMotivo kTarifas240[] = {
    {"01", 1, "01-Tarifa de Extrato de Posição"}, {"02", 2, "02-Tarifa de Manutenção de Título Vencido"},
    {"03", 3, "03-Tarifa de Sustação"}, {"04", 4, "04-Tarifa de Protesto"}, {"05", 5, "05-Tarifa de Outras Instruções"},
    {"06", 6, "06-Tarifa de Outras Ocorrências"}, {"07", 7, "07-Tarifa de Envio de Duplicata ao Sacado"},
    {"08", 8, "08-Custas de Protesto"}, {"09", 9, "09-Custas de Sustação de Protesto"},
    {"10", 10, "10-Custas de Cartório Distribuidor"}, {"11", 11, "11-Custas de Edital"},
    {"12", 12, "12-Tarifa Sobre Devolução de Título Vencido"},
    {"13", 13, "13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {"14", 14, "14-Tarifa Sobre Reapresentação Automática"}, {"15", 15, "15-Tarifa Sobre Rateio de Crédito"},
    {"16", 16, "16-Tarifa Sobre Informações Via Fax"}, {"17", 17, "17-Tarifa Sobre Prorrogação de Vencimento"},
    {"18", 18, "18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {"19", 19, "19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {"20", 20, "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
};
// Holds 1 to 15 and 30 to 37; a number between them, such as 20, gets the default text. Write-offs
// use this group as well, which is why it lists lapse of term, protest and exclusion beside the
// ways of paying.
constexpr TMotivo kLiquidacao240[] = {
    {"01", 1, "01-Por Saldo"}, {"02", 2, "02-Por Conta"}, {"03", 3, "03-Liquidação no Guichê de Caixa em Dinheiro"},
    {"04", 4, "04-Compensação Eletrônica"}, {"05", 5, "05-Compensação Convencional"},
    {"06", 6, "06-Por Meio Eletrônico"}, {"07", 7, "07-Após Feriado Local"}, {"08", 8, "08-Em Cartório"},
    {"09", 9, "09-Comandada Banco"}, {"10", 10, "10-Comandada Cliente Arquivo"},
    {"11", 11, "11-Comandada Cliente On-line"}, {"12", 12, "12-Decurso Prazo - Cliente"},
    {"13", 13, "13-Decurso Prazo - Banco"}, {"14", 14, "14-Protestado"}, {"15", 15, "15-Título Excluído"},
    {"30", 30, "30-Liquidação no Guichê de Caixa em Cheque"}, {"31", 31, "31-Liquidação em banco correspondente"},
    {"32", 32, "32-Liquidação Terminal de Auto-Atendimento"}, {"33", 33, "33-Liquidação na Internet (Home banking)"},
    {"34", 34, "34-Liquidado Office Banking"}, {"35", 35, "35-Liquidado Correspondente em Dinheiro"},
    {"36", 36, "36-Liquidado Correspondente em Cheque"},
    {"37", 37, "37-Liquidado por meio de Central de Atendimento (Telefone)"},
};
// Numbers overlap those of the other groups with another sense: 89 is a blocked district here and
// a returned e-mail or SMS in kRejeicao240. The kind must therefore pick the group before the
// number is looked up.
constexpr TMotivo kCartorio240[] = {
    {"01", 1, "01-Data da apresentação inferior à data de vencimento"},
    {"02", 2, "02-Falta de comprovante da prestação de serviço"},
    {"30", 30, "30-Aguardar um dia útil após o vencimento para protestar"},
    {"44", 44, "44-Protesto de cheque proibido - motivo 20/25/28/30 ou 35"},
    {"68", 68, "68-Condomínio não pode ser protestado para fins falimentares"},
    {"70", 70, "70-Dados do cedente em branco ou inválido"}, {"89", 89, "89-Comarca bloqueada"},
    {"90", 90, "90-Rejeição cartorária"}, {"99", 99, "99-Estorno por rejeição cartorária"},
};
// clang-format on

QString Motivo(std::span<const TMotivo> AGrupo, int ACodigo, const char *APadrao)
{
    // The comparison is on the number, not on the two-character code, so a motive read as "03" has
    // to arrive as 3. No number repeats within a group, so the order of the rows does not affect
    // the answer.
    for (const TMotivo &l : AGrupo)
        if (l.Membro == ACodigo)
            return QString::fromUtf8(l.Texto);
    // An unlisted number is not an error: the caller gets the group's default text, which does not
    // include the number itself.
    return QString::fromUtf8(APadrao);
}

}  // namespace

namespace TabelasBancoAilos {

// The flag picks the layout: true for CNAB 240, false for 400. The reference is to a static
// constant, so callers may keep it.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias(bool A240)
{
    // The null in the middle is where the remittance tables give "01": returns have no default
    // code, only a default kind, toRetornoOutrasOcorrencias.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l240{kOcorrencias240, nullptr, toRetornoOutrasOcorrencias};
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l400{kOcorrencias400, nullptr, toRetornoOutrasOcorrencias};
    return A240 ? l240 : l400;
}

// Takes no layout flag, unlike Movimentos: one list serves whoever asks.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa()
{
    // "01" and toRemessaRegistrar form the default pair, which is why no row of kRemessa mentions
    // either.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kRemessa, "01", toRemessaRegistrar};
    return l;
}

// Both layouts share the default, registration under "01", and differ only in the rows, so passing
// the wrong flag still yields valid-looking codes with another meaning.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos(bool A240)
{
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l240{kMovimentos240, "01", toRemessaRegistrar};
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l400{kMovimentos400, "01", toRemessaRegistrar};
    return A240 ? l240 : l400;
}

// The motive number has no meaning without the kind. In the 240 layout, 3 is "03-Tarifa de
// Sustação" for toRetornoDebitoTarifas but a cash settlement at the counter for
// toRetornoLiquidado. There are two sorts of miss: a default text says that the kind has motives
// but not this number, while an empty string says that the kind has no group at all.
QString DescricaoMotivo(bool A240, TDOZuTipoOcorrencia ATipo, int ACodigo)
{
    // Every path of the inner switch returns, default included, so a 240 call never falls through
    // to the 400 groups below.
    if (A240) {
        switch (ATipo) {
        // These three kinds come from return codes 26, 02 and 03, the ones the default text names.
        // A confirmed entry shares the rejection group in this layout, whereas the 400 layout
        // gives it a group of its own.
        case toRetornoInstrucaoRejeitada:
        case toRetornoRegistroConfirmado:
        case toRetornoRegistroRecusado:
            return Motivo(kRejeicao240, ACodigo, "Ocorrencia(02,03,26)- retorno não mapeado");
        case toRetornoDebitoTarifas: return Motivo(kTarifas240, ACodigo, "Tarifas, retorno não mapeado");
        // A write-off is explained from the settlement list here; in the 400 layout it has its own
        // group, where 15 also means protest but under another text.
        case toRetornoBaixado:
        case toRetornoLiquidado:
        case toRetornoLiquidadoAposBaixaOuNaoRegistro:
            return Motivo(kLiquidacao240, ACodigo, "Liquidado, retorno não mapeado");
        // This kind comes from return code 89 of the 240 table; the motive number is a separate
        // value, which may be 89 too.
        case toRetornoDevolvidoPeloCartorio:
            return Motivo(kCartorio240, ACodigo, "Devolvido Cartorio, retorno não mapeado");
        default: return QString();
        }
    }
    // Reached for the 400 layout only. The kinds listed are those that kOcorrencias400 produces
    // with a motive group, so refusals appear as toRetornoComandoRecusado;
    // toRetornoRegistroRecusado, which that table never gives, would answer empty.
    switch (ATipo) {
    case toRetornoBaixado: return Motivo(kBaixa400, ACodigo, "Baixado, Motivo não mapeado");
    case toRetornoLiquidado:
    case toRetornoLiquidadoEmCartorio: return Motivo(kLiquidacao400, ACodigo, "Liquidado, retorno não mapeado");
    case toRetornoRegistroConfirmado: return Motivo(kConfirmacao400, ACodigo, "Confirmado, retorno não mapeado");
    case toRetornoComandoRecusado: return Motivo(kRecusa400, ACodigo, "Recusado, Motivo não mapeado");
    // Takes in kinds that do have a group in the 240 layout, such as fees, rejected instructions
    // and settlement after write-off: for a 400 file their description is empty.
    default: return QString();
    }
}

}  // namespace TabelasBancoAilos
