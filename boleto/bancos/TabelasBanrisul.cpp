/*
 * Translates Banrisul's return codes, movements, document kinds and motives between the bank's
 * numbers and the program's kinds and texts. Each return lookup first asks the table of the CNAB
 * layout and then a common one, whose defaults answer when neither has a row. Descriptions follow
 * the same path with separate common texts per layout, because the wording differs while the kind
 * is the same. Motive texts depend on the occurrence kind, so a return's code has to be turned
 * into its kind before its motive can be described. All tables are constants, so the functions
 * share no changing state.
 */
#include "boleto/bancos/TabelasBanrisul.h"

#include <span>

#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using TLinha = TCodigoTexto<TDOZuTipoOcorrencia>;
using TTabela = TTabelaCodigosCnab<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TLinha kRetorno240[] = {
    {"04", toRetornoTransferenciaCarteira, "04–Reembolso e Transf. ou Transf. de Carteira"},
    {"05", toRetornoReembolsoDevolucaoDescontoVendor, "05–Reembolso e Devolucao Desconto e Vendor"},
    {"07", toRetornoLiquidadoParcialmente},
    {"09", toRetornoBaixado, "09–Baixa"},
    {"11", toRetornoTituloEmSer, "11–Títulos em Carteira (em ser)"},
    {"15", toRetornoProtestoImediatoFalencia, "15–Confirmação de Protesto Imediato por Falencia"},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro, "17–Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {"24", toRetornoReservado, "24–Reservado"},
    {"25", toRetornoBaixaPorProtesto, "25–Protestado e Baixado"},
    {"26", toRetornoInstrucaoRejeitada, "26–Instrução Rejeitada"},
    {"27", toRetornoDadosAlterados, "27–Confirmação do Pedido de Alteração de Outros Dados"},
    {"28", toRetornoDebitoTarifas, "28–Débito de Tarifas/Custo"},
    {"30", toRetornoAlteracaoDadosRejeitados, "30–Alteração de Dados Rejeitada"},
};
// Several numbers clash with CNAB 240: 04 is a portfolio transfer there and a write-off of a title
// settled by public notice here, and 25, 26 and 30 differ as well. Kinds move too:
// toRetornoDebitoTarifas is 28 there and 46 here, toRetornoBaixaPorProtesto 25 there and 40 here.
constexpr TLinha kRetorno400[] = {
    {"04", toRetornoBaixaLiquidadoEdital, "04-Baixa de Título Liquidado por Edital"},
    {"07", toRetornoLiquidadoParcialmente, "07-Liquidação Parcial"},
    {"08", toRetornoLiquidadoSaldoRestante, "08-Baixa por Pagamento, Liquidação pelo Saldo"},
    {"10", toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções"},
    {"15", toRetornoLiquidadoEmCartorio, "15-Pagamento em Cartório"},
    {"16", toRetornoDadosAlterados, "16-Alteração de Dados"},
    {"18", toRetornoAlteracaoInstrucao, "18-Alteração de Instruções"},
    {"21", toRetornoAguardandoAutorizacaoProtestoEdital, "21-Aguardando Autorização para Protesto por Edital"},
    {"22", toRetornoProtestoSustado, "22-Protesto Sustado por Alteração de Vencimento e Prazo de Cartório"},
    {"25", toRetornoBaixadoPorDevolucao, "25-Devolução, Liquidado Anteriormente"},
    {"26", toRetornoDevolvidoPeloCartorio, "26-Devolvido pelo Cartório - Erro de Informação"},
    {"30", toRetornoCobrancaCreditar, "30-Cobrança a Creditar"},
    {"31", toRetornoTransitoPagoCartorio, "31-Título em Trânsito pago em Cartório"},
    {"32", toRetornoReembolsoTransferenciaDescontoVendor, "32-Reembolso e Transferência Desconto e Vendor ou Carteira em Garantia"},
    {"33", toRetornoReembolsoDevolucaoDescontoVendor, "33-Reembolso e Devolução Desconto e Vendor"},
    {"34", toRetornoReembolsoNaoEfetuado, "34-Reembolso não Efetuado por Falta de Saldo"},
    {"40", toRetornoBaixaPorProtesto, "40-Baixa de Títulos Protestados"},
    {"41", toRetornoDespesasProtesto, "41-Despesas de Aponte"},
    {"42", toRetornoRecebimentoInstrucaoAlterarDados, "42-Alteração de Título"},
    {"43", toRetornoRelacaoDeTitulos, "43-Relação de Títulos"},
    {"44", toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, "44-Manutenção Mensal"},
    {"45", toRetornoSustacaoEnvioCartorio, "45-Sustação de Cartório e Envio de Título a Cartório"},
    {"46", toRetornoDebitoTarifas, "46-Fornecimento de Formulário Pré-Impresso"},
    {"47", toRetornoPagadorDDA, "47-Confirmação de Entrada-Pagador DDA"},
    {"68", toRetornoAcertoDadosRateioCredito, "68-Acerto dos Dados do Rateio de Crédito"},
    {"69", toRetornoCancelamentoDadosRateio, "69-Cancelamento dos Dados do Rateio"},
};
// Behind both layouts; "999" is the CNAB 240 code "AB" (in transit).
constexpr TLinha kRetornoComum[] = {
    {"02", toRetornoRegistroConfirmado},
    {"03", toRetornoRegistroRecusado},
    {"06", toRetornoLiquidado},
    {"12", toRetornoAbatimentoConcedido},
    {"13", toRetornoAbatimentoCancelado},
    {"14", toRetornoVencimentoAlterado},
    {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"20", toRetornoInstrucaoCancelada},
    {"23", toRetornoEntradaEmCartorio},
    {"999", toRetornoEmTransito},
};
// Texts of the common codes, by layout; the CNAB 400 text of 07 is its own row's.
constexpr TLinha kTextosComuns240[] = {
    {"02", toTipoOcorrenciaNenhum, "02–Entrada Confirmada"},
    {"03", toTipoOcorrenciaNenhum, "03–Entrada Rejeitada"},
    {"06", toTipoOcorrenciaNenhum, "06–Liquidação"},
    {"12", toTipoOcorrenciaNenhum, "12–Confirmação Recebimento Instrução de Abatimento"},
    {"13", toTipoOcorrenciaNenhum, "13–Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {"14", toTipoOcorrenciaNenhum, "14–Confirmação Recebimento Instrução Alteração de Vencimento"},
    {"19", toTipoOcorrenciaNenhum, "19–Confirmação Recebimento Instrução de Protesto"},
    {"20", toTipoOcorrenciaNenhum, "20–Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {"23", toTipoOcorrenciaNenhum, "23–Remessa a Cartório"},
    {"999", toTipoOcorrenciaNenhum, "AB – Cobrança a Creditar (em trânsito)*"},
};
// The kind in these rows is a filler, as only the text is read. Codes 09 and 11 have a text here
// but no CNAB 400 kind row, so they are described by name while their kind stays the general one.
// Code 999 is the reverse: it has a common kind but no text in this layout.
constexpr TLinha kTextosComuns400[] = {
    {"02", toTipoOcorrenciaNenhum, "02–Confirmação de entrada"},
    {"03", toTipoOcorrenciaNenhum, "03–Entrada Rejeitada"},
    {"06", toTipoOcorrenciaNenhum, "06-Liquidação Normal"},
    {"09", toTipoOcorrenciaNenhum, "09-Devolução Automática"},
    {"11", toTipoOcorrenciaNenhum, "11-Arquivo Levantamento"},
    {"12", toTipoOcorrenciaNenhum, "12-Concessão de Abatimento"},
    {"13", toTipoOcorrenciaNenhum, "13-Cancelamento de Abatimento"},
    {"14", toTipoOcorrenciaNenhum, "14-Vencimento Alterado"},
    {"19", toTipoOcorrenciaNenhum, "19-Confirmação de Instrução Protesto"},
    {"20", toTipoOcorrenciaNenhum, "20-Confirmação de Instrução para Sustar Protesto"},
    {"23", toTipoOcorrenciaNenhum, "23-Confirmação da Entrada em Cartório"},
};
// This one list serves both OcorrenciasRemessa and Movimentos400, so a row added here shows up in
// both.
constexpr TLinha kRemessa[] = {
    {"02", toRemessaBaixar},
    {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento},
    {"09", toRemessaProtestar},
    {"10", toRemessaSustarProtesto},
    {"16", toRemessaAlterarNumeroDiasProtesto},
};
// Stopping a protest is coded 10 in kRemessa, while this layout has the two cancellations 18 and
// 19 instead; the lists cannot stand in for each other.
constexpr TLinha kMovimentos240[] = {
    {"02", toRemessaBaixar},
    {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento},
    {"09", toRemessaProtestar},
    {"12", toRemessaAlterarJurosMora},
    {"14", toRemessaAlterarMulta},
    {"18", toRemessaCancelarInstrucaoProtestoBaixa},
    {"19", toRemessaCancelarInstrucaoProtesto},
    {"31", toRemessaOutrasOcorrencias},
};
// The member is the kind's abbreviation itself, held as a C string, where the other tables hold an
// enum value.
constexpr TCodigoTexto<const char *> kEspecies240[] = {
    {"02", "DM"}, {"03", "DMI"}, {"04", "DS"}, {"05", "DSI"}, {"07", "LC"}, {"12", "NP"},
    {"22", "PC"}, {"31", "CC"}, {"32", "BDP"}, {"99", "OUTROS"},
};

// Motive rows: the code (compared as the motive's number, or as its exact text, "AA" and
// "A4") and its text.
using TMotivo = TCodigoTexto<const char *>;
// In all motive rows the text sits in the second field, Membro, and not in Texto; DescricaoMotivo
// reads it from there. This group is shared by rejected entries, rejected instructions and
// rejected changes of data.
constexpr TMotivo kRejeicoes[] = {
    {"01", "01-Código do Banco inválido"},
    {"02", "02-Agencia/Conta/Numero de controle - Invalido cobranca partilhada"},
    {"15", "15-Características da cobrança incompatíveis - Analisar motivos(*)"},
    {"37", "37-Código para protesto inválido - rejeita o título se o campo for diferente de branco,0,1 ou 3"},
    {"39", "39-Pedido de protesto não permitido para o título - não permite protesto para as carteiras R,S,N e X"},
    {"42", "42-Código para baixa/devolução ou instrução inválido - verifica se o código é branco,0,1 ou 2"},
    {"62", "62-Tipo de impressão inválido - Segmento 3S - Analisar motivos(*)"},
    {"86", "86-Seu número inválido (para retorno de alteração)"},
};
// Serves toRetornoBaixado, which among the return codes only CNAB 240's 09 reads as. The "00" row
// has the same wording that DescricaoMotivo would compose for number 0.
constexpr TMotivo kBaixas[] = {
    {"AA", "Baixa por pagamento"}, {"00", "00 - Outros Motivos"}, {"09", "Comandado Banco"},
    {"10", "Comandado cliente Arquivo"}, {"11", "Comandado cliente On-Line"}, {"12", "Decurso prazo - cliente"},
};
// The same motive means something else in each group: "AA" is a form fee here and a write-off by
// payment in kBaixas, and "09" is a protest cost here and a bank command there.
constexpr TMotivo kTarifas[] = {
    {"AA", "Tarifa de formulário Pré-Impresso"},
    {"00", "00 - Outros Motivos"},
    {"01", "Tarifa de extrato de posição"},
    {"02", "Tarifa de manutenção de título vencido"},
    {"03", "Tarifa de sustação e envio para cartório"},
    {"04", "Tarifa de protesto"},
    {"05", "Tarifa de outras instruções"},
    {"06", "Tarifa de outras ocorrências(Registro/Liquidação)"},
    {"07", "Tarifa de envio de duplicata ao sacado"},
    {"08", "Custas de protesto"},
    {"09", "Custas de Sustação de Protesto"},
    {"10", "Custas do cartório distribuidor"},
    {"11", "Reservado"},
};
// Used for an ordinary settlement and for one after write-off; partial and registry-office
// settlements have no motive group.
constexpr TMotivo kLiquidacoes[] = {
    {"01", "Por saldo - Reservado"}, {"02", "Por conta (parcial)"}, {"03", "No próprio banco"},
    {"04", "Compensação Eletrônica"}, {"05", "Compensação Convencional"}, {"06", "Por meio Eletrônico"},
    {"07", "Reservado"}, {"08", "Em Cartório"},
};
// A code with a letter can only be found by the exact-text search; other motives of a confirmed
// entry get the composed text.
constexpr TMotivo kEntradas[] = {
    {"A4", "Sacado DDA"},
};
// The numbers have gaps: motive 94 has no row and comes out as "94 - Outros Motivos".
constexpr TMotivo kEmSer[] = {
    {"70", "Título não selecionado por erro no CNPJ/CPF ou endereço"},
    {"76", "Banco aguarda cópia autenticada do documento"},
    {"77", "Título selecionado falta seu número"},
    {"78", "Título rejeitado pelo cartório por estar irregular"},
    {"79", "Título não selecionado - praça não atendida"},
    {"80", "Cartório aguarda autorização para protestar por edital"},
    {"90", "Protesto sustado por solicitação do cedente"},
    {"91", "Protesto sustado por alteração no vencimento"},
    {"92", "Aponte cobrado de título sustado"},
    {"93", "Protesto sustado por alteração no prazo do protesto"},
    {"95", "Entidade Pública"},
    {"97", "Título em cartório"},
};
// clang-format on

constexpr TTabela kTabela240{kRetorno240, nullptr, toRetornoOutrasOcorrencias, ""};
// The two layout tables are only asked for rows, which may be null, so their default kind and text
// do not reach a caller; a miss passes on to the common tables.
constexpr TTabela kTabela400{kRetorno400, nullptr, toRetornoOutrasOcorrencias, "Outras ocorrências"};
// This table is asked for values and not rows, so its defaults close the search: the general kind
// for an unknown code and "02" for an unlisted kind.
constexpr TTabela kTabelaComum{kRetornoComum, "02", toRetornoOutrasOcorrencias, ""};

// Two digits at least: 999 stands for the CNAB 240 code "AB".
QString Codigo(int ACodigo) { return QString::number(ACodigo).rightJustified(2, u'0'); }

}  // namespace

namespace TabelasBanrisul {

TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodigo, bool A240)
{
    // Padding turns 4 into "04" to match the rows, and leaves 999 at three digits because
    // rightJustified does not cut longer text.
    const QString lCodigo = Codigo(ACodigo);
    // Code 4 is answered here, differently for each layout. Code 2 has no row in either and goes
    // on to the common table. The layout must come first, so that its own row would win over a
    // common one with the same number.
    if (const TLinha *l = (A240 ? kTabela240 : kTabela400).LinhaDoCodigo(lCodigo))
        return l->Membro;
    return kTabelaComum.Membro(lCodigo);
}

QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipo, bool A240)
{
    // CNAB 240 does not give back the partial settlement its table reads.
    if (!(A240 && ATipo == toRetornoLiquidadoParcialmente))
        if (const TLinha *l = (A240 ? kTabela240 : kTabela400).LinhaDoMembro(ATipo))
            return QString::fromLatin1(l->Codigo);
    // Code 7 in CNAB 240 reads as a partial settlement, yet that kind skips its row and is written
    // as the default "02"; in CNAB 400 it gives "07". toRetornoEmTransito is written as "999", the
    // internal number, and not as "AB".
    return kTabelaComum.Codigo(ATipo);
}

QString DescricaoOcorrencia(int ACodigo, bool A240)
{
    // These tables are built for their texts alone, so no kind is looked up in them. Their last
    // argument makes the layouts differ on an unknown code: empty text in CNAB 240, "Outras
    // ocorrências" in CNAB 400.
    static constexpr TTabela kComuns240{kTextosComuns240, nullptr, toTipoOcorrenciaNenhum, ""};
    static constexpr TTabela kComuns400{kTextosComuns400, nullptr, toTipoOcorrenciaNenhum, "Outras ocorrências"};
    const QString lCodigo = Codigo(ACodigo);
    const TLinha *l = (A240 ? kTabela240 : kTabela400).LinhaDoCodigo(lCodigo);
    // Both tests are needed, since a row may exist without text. Code 7 in CNAB 240 is such a row:
    // it passes on to the common texts, finds none and ends as an empty description.
    if (l && l->Texto)
        return QString::fromUtf8(l->Texto);
    return (A240 ? kComuns240 : kComuns400).Texto(lCodigo);
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa()
{
    // Static storage keeps the returned reference valid. Registration, "01", is given beside the
    // rows and has no row of its own.
    static constexpr TTabela lTabela{kRemessa, "01", toRemessaRegistrar};
    return lTabela;
}

// Returns the very same object, not a copy, so the two cannot drift apart.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos400() { return OcorrenciasRemessa(); }

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos240()
{
    static constexpr TTabela lTabela{kMovimentos240, "01", toRemessaRegistrar};
    return lTabela;
}

const TEspeciesDocCnab &Especies240()
{
    // "02", the code of the "DM" row, is passed as the default.
    static constexpr TEspeciesDocCnab lTabela{kEspecies240, "02"};
    return lTabela;
}

QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, const QString &AMotivo)
{
    // Blanks around the motive would defeat the exact comparison with codes such as "AA".
    const QString lMotivo = AMotivo.trimmed();
    // Read before the search because it is used twice: for the second lookup and for the text
    // composed when both fail.
    const int lNumero = UtilBancos::Inteiro(lMotivo);
    // The groups have different lengths, so a span holds whichever is chosen. It stays empty for a
    // kind without a group; both searches then find nothing and the composed text is returned.
    std::span<const TMotivo> lGrupo;
    // The choice rests on the kind alone, with no layout flag, so one group serves the return of
    // either layout that yields the kind.
    switch (ATipo) {
    case toRetornoRegistroRecusado:
    case toRetornoInstrucaoRejeitada:
    case toRetornoAlteracaoDadosRejeitados: lGrupo = kRejeicoes; break;
    case toRetornoBaixado: lGrupo = kBaixas; break;
    case toRetornoDebitoTarifas: lGrupo = kTarifas; break;
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro: lGrupo = kLiquidacoes; break;
    case toRetornoRegistroConfirmado: lGrupo = kEntradas; break;
    case toRetornoTituloEmSer: lGrupo = kEmSer; break;
    default: break;
    }
    // The exact texts first ("AA" is no number), then the number the motive reads as.
    const TTabelaCodigosCnab<const char *> lTabela{lGrupo};
    const TMotivo *l = lTabela.LinhaDoCodigo(lMotivo);
    // Padding the number lets a motive given as "9" reach the row "09": for toRetornoBaixado it
    // gives "Comandado Banco".
    if (!l)
        l = lTabela.LinhaDoCodigo(Codigo(lNumero));
    // Motive "5" of a kind without a group gives "05 - Outros Motivos". A lettered motive outside
    // its group shows the number it was read as, not its letters.
    return l ? QString::fromUtf8(l->Membro) : Codigo(lNumero) + QStringLiteral(" - Outros Motivos");
}

}  // namespace TabelasBanrisul
