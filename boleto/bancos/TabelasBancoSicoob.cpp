/*
 * Supplies Sicoob's code tables to the rest of the program and resolves two kinds of text, for
 * occurrences and for motives. Most functions return a reference to a constant table kept for the
 * whole run, which the caller then searches; DescricaoOcorrencia and DescricaoMotivo search for
 * themselves and return a finished string. Codes are text here, so a number is first brought to
 * two digits by Dois to match the rows. Return codes have one table for reading and another for
 * writing, and the two do not mirror each other. No state is shared beyond the constant rows, so
 * no order of calls is needed.
 */
#include "boleto/bancos/TabelasBancoSicoob.h"

#include <span>

namespace {

using TLinha = TCodigoTexto<TDOZuTipoOcorrencia>;
using TTabela = TTabelaCodigosCnab<TDOZuTipoOcorrencia>;

// Gives the form the table keys have: 2 becomes "02". Longer numbers are not cut, which lets
// motive 104 find its row "104".
QString Dois(int ACodigo) { return QString::number(ACodigo).rightJustified(2, u'0'); }

// clang-format off
constexpr TLinha kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado},
    {"04", toRetornoTransferenciaCarteiraEntrada}, {"05", toRetornoTransferenciaCarteiraBaixa},
    {"06", toRetornoLiquidado}, {"07", toRetornoRecebimentoInstrucaoConcederDesconto},
    {"08", toRetornoRecebimentoInstrucaoCancelarDesconto}, {"09", toRetornoBaixaSimples},
    {"10", toRetornoBaixaSolicitada}, {"11", toRetornoTituloEmSer}, {"12", toRetornoAbatimentoConcedido},
    {"13", toRetornoAbatimentoCancelado}, {"14", toRetornoVencimentoAlterado}, {"15", toRetornoLiquidadoEmCartorio},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro}, {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto}, {"21", toRetornoRecebimentoInstrucaoProtestar},
    {"23", toRetornoEncaminhadoACartorio}, {"24", toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {"25", toRetornoBaixaPorProtesto}, {"26", toRetornoInstrucaoRejeitada}, {"27", toRetornoDadosAlterados},
    {"28", toRetornoDebitoTarifas}, {"30", toRetornoAlteracaoDadosRejeitados},
    {"33", toRetornoAcertoDadosRateioCredito}, {"37", toRetornoEmailSMSRejeitado},
    {"38", toRetornoAlterarPrazoLimiteRecebimento}, {"39", toRetornoDispensarPrazoLimiteRecebimento},
    {"40", toRetornoRecebimentoInstrucaoAlterarTipoCobranca}, {"42", toRetornoRecebimentoInstrucaoAlterarTipoCobranca},
    {"43", toRetornoRecebimentoInstrucaoAlterarTipoCobranca}, {"44", toRetornoChequeDevolvido},
    {"45", toRetornoChequeCompensado}, {"48", toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {"50", toRetornoTituloPagoEmCheque}, {"51", toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {"52", toRetornoTarifaMensalBaixasCarteira}, {"53", toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {"54", toRetornoBaixaTituloNegativadoSemProtesto}, {"55", toRetornoConfirmacaoPedidoDispensaMulta},
    {"56", toRetornoConfirmacaoPedidoCobrancaMulta}, {"60", toRetornoJurosDispensados},
    {"80", toRetornoConfirmacaoRecebPedidoNegativacao}, {"98", toRetornoProtestado}, {"99", toRetornoRegistroRecusado},
};
// Kind-to-code rows, kept apart from kOcorrencias because that table is many-to-one: "03" and "99"
// are both read as toRetornoRegistroRecusado, which is written as "03" here. Each kind must appear
// once, or its code would be ambiguous. Some kinds, such as toRetornoDespesasProtesto with "96",
// are listed for writing only.
constexpr TLinha kCodigos[] = {
    {"13", toRetornoAbatimentoCancelado}, {"12", toRetornoAbatimentoConcedido},
    {"33", toRetornoAcertoDadosRateioCredito}, {"30", toRetornoAlteracaoDadosRejeitados},
    {"38", toRetornoAlterarPrazoLimiteRecebimento}, {"25", toRetornoBaixaPorProtesto}, {"09", toRetornoBaixaSimples},
    {"10", toRetornoBaixaSolicitada}, {"54", toRetornoBaixaTituloNegativadoSemProtesto},
    {"07", toRetornoBaixaTransferenciaParaDesconto},
    {"48", toRetornoConfInstrucaoTransferenciaCarteiraModalidadeCobranca},
    {"80", toRetornoConfirmacaoRecebPedidoNegativacao}, {"27", toRetornoDadosAlterados},
    {"98", toRetornoDebitoCustasAntecipadas}, {"20", toRetornoDebitoEmConta}, {"28", toRetornoDebitoTarifas},
    {"96", toRetornoDespesasProtesto}, {"97", toRetornoDespesasSustacaoProtesto},
    {"39", toRetornoDispensarPrazoLimiteRecebimento}, {"37", toRetornoEmailSMSRejeitado},
    {"23", toRetornoEncaminhadoACartorio}, {"22", toRetornoEnderecoSacadoAlterado},
    {"24", toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente}, {"26", toRetornoInstrucaoRejeitada},
    {"06", toRetornoLiquidado}, {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro}, {"15", toRetornoLiquidadoEmCartorio},
    {"21", toRetornoNomeSacadoAlterado}, {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"03", toRetornoRegistroRecusado}, {"53", toRetornoTarifaMensalBaixasBancosCorrespCarteira},
    {"52", toRetornoTarifaMensalBaixasCarteira}, {"51", toRetornoTarifaMensalRefEntradasBancosCorrespCarteira},
    {"11", toRetornoTituloEmSer}, {"50", toRetornoTituloPagoEmCheque}, {"05", toRetornoTransferenciaCarteiraBaixa},
    {"04", toRetornoTransferenciaCarteiraEntrada}, {"14", toRetornoVencimentoAlterado},
    {"55", toRetornoConfirmacaoPedidoDispensaMulta}, {"56", toRetornoConfirmacaoPedidoCobrancaMulta},
};
// Texts found by the bank's code alone. The kind column has no use in that search, so every row
// fills it with toTipoOcorrenciaNenhum; do not look up a kind in this table. Each text already
// starts with its code, so nothing needs to be put in front.
constexpr TLinha kDescricoes[] = {
    {"02", toTipoOcorrenciaNenhum, "02-CONFIRMAÇÃO ENTRADA TÍTULO"},
    {"03", toTipoOcorrenciaNenhum, "03-COMANDO RECUSADO"},
    {"04", toTipoOcorrenciaNenhum, "04-TRANSFERENCIA DE CARTEIRA - ENTRADA"},
    {"05", toTipoOcorrenciaNenhum, "05-LIQUIDAÇÃO SEM REGISTRO"},
    {"06", toTipoOcorrenciaNenhum, "06-LIQUIDAÇÃO NORMAL"},
    {"09", toTipoOcorrenciaNenhum, "09-BAIXA DE TÍTULO"},
    {"10", toTipoOcorrenciaNenhum, "10-BAIXA SOLICITADA"},
    {"11", toTipoOcorrenciaNenhum, "11-TÍTULOS EM SER"},
    {"12", toTipoOcorrenciaNenhum, "12-ABATIMENTO CONCEDIDO"},
    {"13", toTipoOcorrenciaNenhum, "13-ABATIMENTO CANCELADO"},
    {"14", toTipoOcorrenciaNenhum, "14-ALTERAÇÃO DE VENCIMENTO"},
    {"15", toTipoOcorrenciaNenhum, "15-LIQUIDAÇÃO EM CARTÓRIO"},
    {"17", toTipoOcorrenciaNenhum, "17-LIQUIDAÇÃO APÓS BAIXA OU LIQUIDAÇÃO TÍTULO NÃO REGISTRADO"},
    {"19", toTipoOcorrenciaNenhum, "19-CONFIRMAÇÃO INSTRUÇÃO PROTESTO"},
    {"20", toTipoOcorrenciaNenhum, "20-DÉBITO EM CONTA"},
    {"21", toTipoOcorrenciaNenhum, "21-ALTERAÇÃO DE NOME DO SACADO"},
    {"22", toTipoOcorrenciaNenhum, "22-ALTERAÇÃO DE ENDEREÇO SACADO"},
    {"23", toTipoOcorrenciaNenhum, "23-ENCAMINHADO A PROTESTO"},
    {"24", toTipoOcorrenciaNenhum, "24-SUSTAR PROTESTO"},
    {"25", toTipoOcorrenciaNenhum, "25-BAIXADO E PROTESTADO"},
    {"26", toTipoOcorrenciaNenhum, "26-INSTRUÇÃO REJEITADA"},
    {"27", toTipoOcorrenciaNenhum, "27-CONFIRMAÇÃO ALTERAÇÃO DADOS"},
    {"28", toTipoOcorrenciaNenhum, "28-DÉBITO DE TARIFAS/CUSTAS"},
    {"30", toTipoOcorrenciaNenhum, "30-ALTERAÇÃO DADOS REJEITADA"},
    {"33", toTipoOcorrenciaNenhum, "33-CONFIRMAÇÃO DA ALTERAÇÃO DOS DADOS DO RATEIO DE CRÉDITO"},
    {"37", toTipoOcorrenciaNenhum, "37-ENVIO DE E-MAIL/SMS REJEITADO"},
    {"38", toTipoOcorrenciaNenhum, "38-CONFIRMAÇÃO DE ALTERAÇÃO DO PRAZO LIMITE DE RECEBIMENTO"},
    {"39", toTipoOcorrenciaNenhum, "39-CONFIRMAÇÃO DE DISPENSA DE PRAZO LIMITE DE RECEBIMENTO"},
    {"48", toTipoOcorrenciaNenhum, "48-CONFIRMAÇÃO INSTR. TRANSFERENCIA DE CARTEIRA"},
    {"50", toTipoOcorrenciaNenhum, "50-TÍTULO PAGO COM CHEQUE PENDENTE DE LIQUIDAÇÃO"},
    {"51", toTipoOcorrenciaNenhum, "51-TÍTULO DDA RECONHECIDO PELO PAGADOR"},
    {"52", toTipoOcorrenciaNenhum, "52-TÍTULO DDA NÃO RECONHECIDO PELO PAGADOR"},
    {"53", toTipoOcorrenciaNenhum, "53-TÍTULO DDA RECUSADO PELO CIP"},
    {"54", toTipoOcorrenciaNenhum, "54-CONFIRMAÇÃO DA INSTRUÇÃO DE BAIXA/CANCELAMENTO DE TÍTULO NEGATIVADO SEM PROTESTO"},
    {"55", toTipoOcorrenciaNenhum, "55-CONFIRMAÇÃO DE PEDIDO DE DISPENSA DE MULTA"},
    {"56", toTipoOcorrenciaNenhum, "56-CONFIRMAÇÃO DO PEDIDO DE COBRANÇA DE MULTA"},
    {"80", toTipoOcorrenciaNenhum, "80-CONFIRMAÇÃO DA INSTRUÇÃO DE NEGATIVAÇÃO"},
    {"96", toTipoOcorrenciaNenhum, "96-DESPESAS DE PROTESTO"},
    {"97", toTipoOcorrenciaNenhum, "97-DESPESAS DE SUSTAÇÃO DE PROTESTO"},
    {"98", toTipoOcorrenciaNenhum, "98-DESPESAS DE CUSTAS ANTECIPADAS"},
};
// Remittance codes for CNAB 400, also served as the general remittance table. Two kinds share
// "31", so that code alone cannot tell toRemessaOutrasOcorrencias from
// toRemessaAlterarOutrosDados; mind this before reordering the two rows.
constexpr TLinha kRemessa[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"08", toRemessaAlterarNumeroControle}, {"09", toRemessaProtestar},
    {"10", toRemessaCancelarInstrucaoProtestoBaixa}, {"11", toRemessaDispensarJuros},
    {"12", toRemessaAlterarDadosPagador}, {"31", toRemessaOutrasOcorrencias}, {"31", toRemessaAlterarOutrosDados},
    {"34", toRemessaBaixaporPagtoDiretoCedente},
};
// CNAB 240 gives several numbers another meaning, so the two tables cannot be merged. Code "11" is
// toRemessaCancelarInstrucaoProtesto here and toRemessaDispensarJuros in kRemessa, while
// toRemessaDispensarJuros is "13" here. The code "31" is shared by two kinds here as well.
constexpr TLinha kMovimentos240[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaConcederDesconto}, {"08", toRemessaCancelarDesconto},
    {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtestoBaixa},
    {"11", toRemessaCancelarInstrucaoProtesto}, {"12", toRemessaAlterarJurosMora}, {"13", toRemessaDispensarJuros},
    {"14", toRemessaAlterarMulta}, {"15", toRemessaDispensarMulta}, {"19", toRemessaAlterarPrazoLimiteRecebimento},
    {"20", toRemessaDispensarPrazoLimiteRecebimento}, {"23", toRemessaAlterarDadosPagador},
    {"31", toRemessaOutrasOcorrencias}, {"31", toRemessaAlterarOutrosDados}, {"45", toRemessaNegativacaoSemProtesto},
};
// Document kinds in CNAB 400, a much shorter list than in CNAB 240 and numbered differently: "DS"
// is "12" here and "04" there.
constexpr TCodigoTexto<const char *> kEspecies400[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"04", "CS"}, {"11", "ND"}, {"12", "DS"},
};
// Here "12" is "NP", so a code must never be carried from one layout to the other without going
// back through the kind's name. "CS" is known only to the CNAB 400 list.
constexpr TCodigoTexto<const char *> kEspecies240[] = {
    {"01", "CH"},  {"02", "DM"},  {"03", "DMI"}, {"04", "DS"},  {"05", "DSI"}, {"06", "DR"},  {"07", "LC"},
    {"08", "NCC"}, {"09", "NCE"}, {"10", "NCI"}, {"11", "NCR"}, {"12", "NP"},  {"13", "NPR"}, {"14", "TM"},
    {"15", "TS"},  {"16", "NS"},  {"17", "RC"},  {"18", "FAT"}, {"19", "ND"},  {"20", "AP"},  {"21", "ME"},
    {"22", "PC"},  {"23", "NF"},  {"24", "DD"},  {"32", "BDP"},
};

// Motive rows: the code and its text.
using TMotivo = TCodigoTexto<const char *>;
// The bank's texts quoted in its return manual; the other motives answer "NN - Outros Motivos".
constexpr TMotivo kRejeicoes[] = {
    {"00", "Outros Motivos"}, {"01", "Código do Banco Inválido"}, {"02", "Código do Registro Detalhe Inválido"},
    {"03", "Código do Segmento Inválido"}, {"08", "Nosso Número Inválido"}, {"09", "Nosso Número Duplicado"},
    {"10", "Carteira Inválida"}, {"37", "ódigo para Protesto Inválido"}, {"44", "Código da Moeda Inválido"},
    {"48", "CEP Inválido"}, {"60", "Movimento para Título Não Cadastrado"}, {"63", "Entrada para Título já Cadastrado"},
    {"89", "e-mail/SMS devolvido - endereço de e-mail ou número do celular incorreto ‘90’= e-mail devolvido - caixa postal cheia"},
    {"97", "Rejeição da alteração do prazo limite de recebimento (a data deve ser informada no campo 28.3.p)"},
    {"104", "Pagador DDA"}, {"105", "Registro Rejeitado – Título já Liquidado"},
    {"106", "Código do Convenente Inválido ou Encerrado"}, {"109", "Não autoriza pagamento parcial"},
    {"201", "Autoriza recebimento parcial"}, {"202", "Valor Nominal do Título Conflitante"},
    {"203", "Tipo de Pagamento Inválido"}, {"204", "Valor Máximo/Percentual Inválido"},
    {"205", "Valor Mínimo/Percentual Inválido"},
};
// How or why a title was settled or written off. The numbers overlap those of kRejeicoes, so the
// occurrence must be known before a motive can be read: "08" is "Em Cartório" here and "Nosso
// Número Inválido" there.
constexpr TMotivo kLiquidacoes[] = {
    {"01", "Por Saldo"}, {"02", "Por Conta"}, {"03", "Liquidação no Guichê de Caixa em Dinheiro"},
    {"04", "Compensação Eletrônica"}, {"05", "Compensação Convencional"}, {"06", "Por Meio Eletrônico"},
    {"07", "Após Feriado Local"}, {"08", "Em Cartório"}, {"09", "Comandada Banco"}, {"10", "Comandada Cliente Arquivo"},
    {"11", "Comandada Cliente On-line"}, {"12", "Decurso Prazo - Cliente"}, {"13", "Decurso Prazo - Banco"},
    {"14", "Protestado"}, {"15", "Título Excluído"}, {"30", "Liquidação no Guichê de Caixa em Cheque"},
    {"31", "Liquidação em banco correspondente"}, {"32", "Liquidação Terminal de Auto-Atendimento"},
    {"33", "Liquidação na Internet (Home banking)"}, {"34", "Liquidado Office Banking"},
    {"35", "Liquidado Correspondente em Dinheiro"}, {"36", "Liquidado Correspondente em Cheque"},
    {"37", "Liquidado por meio de Central de Atendimento (Telefone)"},
};
// Motives of a fee debit, used for toRetornoDebitoTarifas only. The numbers run from "01" to "20"
// and overlap both lists above.
constexpr TMotivo kTarifas[] = {
    {"01", "Tarifa de Extrato de Posição"}, {"02", "Tarifa de Manutenção de Título Vencido"}, {"03", "Tarifa de Sustação"},
    {"04", "Tarifa de Protesto"}, {"05", "Tarifa de Outras Instruções"}, {"06", "Tarifa de Outras Ocorrências"},
    {"07", "Tarifa de Envio de Duplicata ao Pagador"}, {"08", "Custas de Protesto"}, {"09", "Custas de Sustação de Protesto"},
    {"10", "Custas de Cartório Distribuidor"}, {"11", "Custas de Edital"}, {"12", "Tarifa Sobre Devolução de Título Vencido"},
    {"13", "Tarifa Sobre Registro Cobrada na Baixa/Liquidação"}, {"14", "Tarifa Sobre Reapresentação Automática"},
    {"15", "Tarifa Sobre Rateio de Crédito"}, {"16", "Tarifa Sobre Informações Via Fax"},
    {"17", "Tarifa Sobre Prorrogação de Vencimento"}, {"18", "Tarifa Sobre Alteração de Abatimento/Desconto"},
    {"19", "Tarifa Sobre Arquivo mensal (Em Ser)"},
    {"20", "Tarifa Sobre Emissão de Boleto de Pagamento Pré-Emitido pelo Banco"},
};
// clang-format on

}  // namespace

namespace TabelasBancoSicoob {

// For reading a return file: from the bank's code to the kind. Use CodigosOcorrencia for the way
// back.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias()
{
    // Static storage keeps the returned reference valid after the call, and constexpr has the
    // table ready before any code runs, so it can also be used while other static objects are
    // being set up.
    static constexpr TTabela lTabela{kOcorrencias, nullptr, toRetornoOutrasOcorrencias};
    return lTabela;
}

// For writing: from the kind to the bank's code. A code read through Ocorrencias may come back
// changed, as "21" does: it is read as toRetornoRecebimentoInstrucaoProtestar, whose row here says
// "19".
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &CodigosOcorrencia()
{
    // The "02" covers toRetornoRegistroConfirmado, which has no row in kCodigos although
    // kOcorrencias reads "02" as that kind.
    static constexpr TTabela lTabela{kCodigos, "02", toRetornoOutrasOcorrencias};
    return lTabela;
}

// Works from the number in the file and not from a kind, since one kind can stand for several
// codes.
QString DescricaoOcorrencia(int ACodigo)
{
    static constexpr TTabela lTabela{kDescricoes, nullptr, toTipoOcorrenciaNenhum, ""};
    // The number must be padded first, as the rows are keyed by two-digit text: 6 is sought as
    // "06" and gives "06-LIQUIDAÇÃO NORMAL".
    return lTabela.Texto(Dois(ACodigo));
}

// Remittance codes without regard to a layout; the rows are those of CNAB 400.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa()
{
    // The entry of a title, "01" with toRemessaRegistrar, has no row in kRemessa and is given to
    // the table here instead.
    static constexpr TTabela lTabela{kRemessa, "01", toRemessaRegistrar};
    return lTabela;
}

// Returns the very same object as OcorrenciasRemessa, so a change made to kRemessa for one of them
// takes effect in both.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos400() { return OcorrenciasRemessa(); }

// To be used for CNAB 240 files only. With the CNAB 400 table, toRemessaAlterarDadosPagador would
// go out as "12", which in this layout means toRemessaAlterarJurosMora; its code here is "23".
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos240()
{
    // As in kRemessa, the entry of a title is not among the rows and is supplied as the pair "01"
    // and toRemessaRegistrar.
    static constexpr TTabela lTabela{kMovimentos240, "01", toRemessaRegistrar};
    return lTabela;
}

// Document kinds for CNAB 400. Kinds that only CNAB 240 numbers, such as "DMI", have no row in
// this table.
const TEspeciesDocCnab &Especies400()
{
    // Another kind goes as the title holds it.
    static constexpr TEspeciesDocCnab lTabela{kEspecies400, nullptr};
    return lTabela;
}

// Document kinds for CNAB 240, where the table is given a code of its own for other kinds, unlike
// Especies400.
const TEspeciesDocCnab &Especies240()
{
    // No row uses "99", so it cannot be confused with the code of a listed kind.
    static constexpr TEspeciesDocCnab lTabela{kEspecies240, "99"};
    return lTabela;
}

// The occurrence selects the list and the motive selects the row in it. Motive 1 is "Por Saldo"
// for toRetornoLiquidado, "Código do Banco Inválido" for toRetornoRegistroRecusado and "Tarifa de
// Extrato de Posição" for toRetornoDebitoTarifas. The listed texts come back without their code,
// while the generic text starts with it.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int AMotivo)
{
    // A span, because the three lists differ in length; it refers to the constant rows and copies
    // none of them.
    std::span<const TMotivo> lGrupo;
    switch (ATipo) {
    // A confirmed entry shares the list of the refusals, which also holds remarks that are not
    // errors, such as "104", "Pagador DDA".
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado:
    case toRetornoInstrucaoRejeitada:
    case toRetornoAlteracaoDadosRejeitados: lGrupo = kRejeicoes; break;
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case toRetornoBaixaSimples:
    case toRetornoBaixaPorProtesto:
    case toRetornoTransferenciaCarteira: lGrupo = kLiquidacoes; break;
    case toRetornoDebitoTarifas: lGrupo = kTarifas; break;
    // An occurrence without a motive list ends here with empty text. This differs from an unlisted
    // motive of a known occurrence, which gets the generic text below.
    default: return QString();
    }
    // The table built here is a temporary that is gone before the next line runs, so the row found
    // must belong to the constant lists and not to the table object. In motive rows the text sits
    // in Membro, the column that holds the kind in the occurrence tables. Motive 16 of
    // toRetornoLiquidado has no row and goes on to "16 - Outros Motivos".
    if (const TMotivo *l = TTabelaCodigosCnab<const char *>{lGrupo}.LinhaDoCodigo(Dois(AMotivo)))
        return QString::fromUtf8(l->Membro);
    // Two digits: a motive of three keeps its first two.
    return Dois(AMotivo).left(2) + QStringLiteral(" - Outros Motivos");
}

}  // namespace TabelasBancoSicoob
