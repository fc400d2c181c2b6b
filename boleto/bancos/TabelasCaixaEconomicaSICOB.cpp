/*
 * Holds the code tables for both CNAB layouts as compile-time arrays and hands them out through
 * small accessor functions. On the way in, a caller picks the return table by layout, turns the
 * file's occurrence code into a kind, and passes that kind with a motive number to
 * DescricaoMotivo, which chooses a group of texts by kind. On the way out, the movement and
 * document-kind tables are used from kind to code. The table accessors return references to static
 * constexpr objects, so there is no mutable state and no order of calls to respect.
 */
#include "boleto/bancos/TabelasCaixaEconomicaSICOB.h"

#include <span>

namespace {

using TLinha = TCodigoTexto<TDOZuTipoOcorrencia>;
using TTabela = TTabelaCodigosCnab<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TLinha kRetorno240[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"04", toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {"05", toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {"06", toRetornoLiquidado, "06-Liquidação"},
    {"09", toRetornoBaixado, "09-Baixa"},
    {"12", toRetornoRecebimentoInstrucaoConcederAbatimento, "12-Confirmação Recebimento Instrução de Abatimento"},
    {"13", toRetornoRecebimentoInstrucaoCancelarAbatimento, "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {"14", toRetornoRecebimentoInstrucaoAlterarVencimento, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {"23", toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {"24", toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {"25", toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {"26", toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {"27", toRetornoAlteracaoUsoCedente, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {"28", toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {"30", toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Dados Rejeitada"},
    {"36", toRetornoConfirmacaoEmailSMS, "36-Confirmação de envio de e-mail/SMS"},
    {"37", toRetornoEmailSMSRejeitado, "37-Envio de e-mail/SMS rejeitado"},
    {"43", toRetornoEstornoProtesto, "43-Estorno de Protesto/Sustação"},
    {"44", toRetornoEstornoBaixaLiquidacao, "44-Estorno de Baixa/Liquidação"},
    {"45", toRetornoRecebimentoInstrucaoAlterarDados, "45-Alteração de Dados"},
    {"51", toRetornoTituloDDAReconhecidoPagador, "51-Título DDA reconhecido pelo sacado"},
    {"52", toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não reconhecido pelo sacado"},
    {"53", toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
};
// The two layouts reuse the same numbers for different events: 02 is a confirmed entry in CNAB 240
// but a write-off here, and 06 is a payment there but a changed company field here. A kind present
// in both can also change number, as toRetornoLiquidado does from 06 to 21. Rows therefore can't
// be shared or copied between the arrays without checking the code. Each kind appears once per
// array, which keeps the way back from kind to code unambiguous.
constexpr TLinha kRetorno400[] = {
    {"01", toRetornoRegistroConfirmado, "01-Entrada Confirmada"},
    {"02", toRetornoBaixado, "02-Baixa Confirmada"},
    {"03", toRetornoAbatimentoConcedido, "03-Abatimento Concedido"},
    {"04", toRetornoAbatimentoCancelado, "04-Abatimento Cancelado"},
    {"05", toRetornoVencimentoAlterado, "05-Vencimento Alterado"},
    {"06", toRetornoAlteracaoUsoCedente, "06-Uso da Empresa Alterado"},
    {"07", toRetornoPrazoProtestoAlterado, "07-Prazo de Protesto Alterado"},
    {"08", toRetornoPrazoDevolucaoAlterado, "08-Prazo de Devolução Alterado"},
    {"09", toRetornoDadosAlterados, "09-Alteração Confirmada"},
    {"10", toRetornoAlteracaoReemissaoBloquetoConfirmada, "10-Alteração com Reemissão de Bloqueto Confirmada"},
    {"11", toRetornoAlteracaoOpcaoProtestoParaDevolucaoConfirmada, "11-Alteração da Opção de Protesto para Devolução"},
    {"12", toRetornoAlteracaoOpcaoDevolucaoParaProtestoConfirmada, "12-Alteração da Opção de Devolução para Protesto"},
    {"20", toRetornoTituloEmSer, "20-Em Ser"},
    {"21", toRetornoLiquidado, "21-Liquidação"},
    {"22", toRetornoLiquidadoEmCartorio, "22-Liquidação em Cartório"},
    {"23", toRetornoBaixadoPorDevolucao, "23-Baixa por Devolução"},
    {"24", toRetornoBaixadoFrancoPagamento, "24-Baixa por Franco Pagamento"},
    {"25", toRetornoBaixaPorProtesto, "25-Baixa por Protesto"},
    {"26", toRetornoEncaminhadoACartorio, "26-Título Enviado para Cartório"},
    {"27", toRetornoProtestoSustado, "27-Sustação de Protesto"},
    {"28", toRetornoEstornoProtesto, "28-Estorno de Protesto"},
    {"29", toRetornoProtestoOuSustacaoEstornado, "29-Estorno de Sustação de Protesto"},
    {"30", toRetornoRecebimentoInstrucaoAlterarDados, "30-Alteração de Título"},
    {"31", toRetornoTarifaDeManutencaoDeTitulosVencidos, "31-Tarifa sobre Título Vencido"},
    {"32", toRetornoOutrasTarifasAlteracao, "32-Outras Tarifas de Alteração"},
    {"33", toRetornoEstornoBaixaLiquidacao, "33-Estorno de Baixa / Liquidação"},
    {"34", toRetornoTransferenciaCarteiraEntrada, "34-Transferência de Carteira/Entrada"},
    {"35", toRetornoTransferenciaCarteiraBaixa, "35-Transferência de Carteira/Baixa"},
    {"99", toRetornoRegistroRecusado, "99-Rejeição do Título"},
};
// The CNAB 400 remittance writes 10 for two kinds: it reads back as the first.
constexpr TLinha kRemessa[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarControleParticipante},
    {"08", toRemessaAlterarNumeroControle}, {"09", toRemessaProtestar},
    {"10", toRemessaCancelarInstrucaoProtestoBaixa}, {"10", toRemessaCancelarInstrucaoProtesto},
    {"11", toRemessaDispensarJuros}, {"12", toRemessaAlterarNomeEnderecoSacado}, {"31", toRemessaOutrasOcorrencias},
    {"32", toRemessaCancelarDesconto},
};
// Not a subset of the CNAB 400 list: 07 grants a discount here but changes the participant control
// there, cancelling a discount is 08 here and 32 there, and waiving interest is 31 here and 11
// there. Code 10 has a single kind here, so it reads back as toRemessaCancelarInstrucaoProtesto,
// unlike in kRemessa.
constexpr TLinha kMovimentos240[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaConcederDesconto}, {"08", toRemessaCancelarDesconto},
    {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtesto}, {"31", toRemessaDispensarJuros},
};
// The numbering is unrelated to the CNAB 240 one, although all seven abbreviations occur in both:
// DM is 01 here and 02 there, DS is 12 here and 04 there.
constexpr TCodigoTexto<const char *> kEspecies400[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"05", "RC"}, {"08", "LC"}, {"12", "DS"}, {"13", "ND"},
};
constexpr TCodigoTexto<const char *> kEspecies240[] = {
    {"01", "CH"},  {"02", "DM"},  {"03", "DMI"}, {"04", "DS"},  {"05", "DSI"}, {"06", "DR"},  {"07", "LC"},
    {"08", "NCC"}, {"09", "NCE"}, {"10", "NCI"}, {"11", "NCR"}, {"12", "NP"},  {"13", "NPR"}, {"14", "TM"},
    {"15", "TS"},  {"16", "NS"},  {"17", "RC"},  {"18", "FAT"}, {"19", "ND"},  {"20", "AP"},  {"21", "ME"},
    {"22", "PC"},
};

// Motive rows: the code and its text.
using TMotivo = TCodigoTexto<const char *>;
// The bank's texts quoted in its manual; the other motives of the group answer empty text.
constexpr TMotivo kRejeicoes[] = {
    {"01", "01-Código do banco inválido"},
    {"04", "04-Transferência de Carteira/Entrada."},
    {"08", "08-Nosso número inválido."},
    {"09", "09-Nosso número duplicado."},
    {"29", "29-Valor do desconto maior ou igual ao valor do título."},
    {"49", "49-CEP sem praça de cobrança (não localizado)."},
    {"60", "60-Movimento para título não cadastrado. Erro genérico para as situações:\r\n"
         "“Cedente não cadastrado” ou\r\n“Agência Cedente não cadastrada ou desativada”."},
    {"63", "63-Entrada para título já cadastrado."},
    {"77", "77-Código da remessa inválido"},
    {"81", "81-Literal ‘REMESSA-TESTE’ válida somente para fase de testes."},
    {"82", "82-Literal ‘REMESSA-TESTE’ obrigatório para fase de testes."},
    {"98", "98-Quantidade de registros no arquivo divergente."},
};
// Numbering starts at 02, so motive 1 has no text in this group. Write-offs use these rows as well
// as payments.
constexpr TMotivo kLiquidacoes[] = {
    {"02", "02-Casas Lotéricas."}, {"03", "03-Liquidação no próprio Banco."}, {"04", "04-Compensação Eletrônica."},
    {"05", "05-Compensação Convencional."}, {"06", "06-Outros Canais."}, {"07", "07-Correspondente Não Bancário."},
    {"08", "08-Em Cartório."}, {"09", "09-Comandada Banco."}, {"10", "10-Comandada Cliente Arquivo."},
};
// These numbers overlap the other two groups, so a motive means nothing without its kind: 08 is
// protest costs here, a payment at the notary in kLiquidacoes and an invalid bank number in
// kRejeicoes.
constexpr TMotivo kTarifas[] = {
    {"01", "01-Tarifa de Extrato de Posição"}, {"02", "02-Tarifa de Manutenção de Título Vencido"},
    {"03", "03-Tarifa de Sustação"}, {"04", "04-Tarifa de Protesto"}, {"05", "05-Tarifa de Outras Instruções"},
    {"06", "06-Tarifa de Outras Ocorrências"}, {"07", "07-Tarifa de Envio de Duplicata ao Sacado"},
    {"08", "08-Custas de Protesto"}, {"09", "09-Custas de Sustação de Protesto"}, {"10", "10-Custas de Cartório Distribuidor"},
    {"11", "11-Custas de Edital"},
};
// clang-format on

}  // namespace

namespace TabelasCaixaEconomicaSICOB {

// A240 must match the layout of the file being read. With the wrong flag most codes still find a
// row, but one that names another event.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias(bool A240)
{
    // Static because the function returns a reference, which must outlive the call.
    // toTipoOcorrenciaNenhum is passed beside the rows and is no row's kind, so it can't be
    // confused with a listed occurrence.
    static constexpr TTabela l240{kRetorno240, "", toTipoOcorrenciaNenhum, ""};
    static constexpr TTabela l400{kRetorno400, "", toTipoOcorrenciaNenhum, ""};
    return A240 ? l240 : l400;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa()
{
    // Code 01 and toRemessaRegistrar are given as a pair outside the rows; kRemessa itself has no
    // 01.
    static constexpr TTabela lTabela{kRemessa, "01", toRemessaRegistrar};
    return lTabela;
}

// The same object as OcorrenciasRemessa, so editing a row of kRemessa changes both what is written
// and what is read back.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos400() { return OcorrenciasRemessa(); }

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos240()
{
    // The same 01 pair as in CNAB 400. Some kinds with a CNAB 400 row, such as
    // toRemessaAlterarNomeEnderecoSacado, have none in kMovimentos240.
    static constexpr TTabela lTabela{kMovimentos240, "01", toRemessaRegistrar};
    return lTabela;
}

const TEspeciesDocCnab &Especies400()
{
    // 00 is passed beside the rows and belongs to no listed document kind.
    static constexpr TEspeciesDocCnab lTabela{kEspecies400, "00"};
    return lTabela;
}

const TEspeciesDocCnab &Especies240()
{
    // The value beside the rows differs by layout: 99 here, 00 in CNAB 400. The listed codes run
    // from 01 to 22, so neither collides with a row.
    static constexpr TEspeciesDocCnab lTabela{kEspecies240, "99"};
    return lTabela;
}

// Selects the group by kind rather than by occurrence code, so one function serves both layouts: a
// payment arrives as toRetornoLiquidado whether the file said 06 or 21.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int AMotivo)
{
    std::span<const TMotivo> lGrupo;
    switch (ATipo) {
    // Confirmed entries share the rejection texts with the three refusal kinds.
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado:
    case toRetornoInstrucaoRejeitada:
    case toRetornoAlteracaoOutrosDadosRejeitada: lGrupo = kRejeicoes; break;
    case toRetornoBaixado:
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro: lGrupo = kLiquidacoes; break;
    case toRetornoDebitoTarifas: lGrupo = kTarifas; break;
    // Leaves the span empty, so the lookup below finds no row. Kinds close to a listed one also
    // land here, for example toRetornoLiquidadoEmCartorio.
    default: break;
    }
    // The rows store two-character codes, so the number is padded first: 4 becomes 04 and matches,
    // while 100 stays 100 and matches nothing. The table is a temporary that ends with this
    // statement; the row pointer is used afterwards, so it has to point into the static arrays and
    // not into the table.
    const TMotivo *l = TTabelaCodigosCnab<const char *>{lGrupo}.LinhaDoCodigo(QString::number(AMotivo).rightJustified(2, u'0'));
    // The texts hold accents and curly quotes, so they need decoding as UTF-8; Latin-1 would
    // garble them.
    return l ? QString::fromUtf8(l->Membro) : QString();
}

}  // namespace TabelasCaixaEconomicaSICOB
