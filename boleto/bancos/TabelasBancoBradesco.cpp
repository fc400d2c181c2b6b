/*
 * Translates between the occurrence codes of the CNAB files and the program's kinds, and finds the
 * texts for occurrences and motives. An occurrence lookup takes the layout's own rows followed by
 * kComuns, and that order decides which row answers when both hold a match. Motives take another
 * path: Motivo sorts a text code into a number or a PIX code, Linha picks the row, and Texto gives
 * its converted string. The bank is chosen by naming the other one, whose rows are skipped. The
 * tables are compile-time constants; only the list of converted motive texts is built at run time,
 * on first use.
 */
#include "boleto/bancos/TabelasBancoBradesco.h"

#include <cstdlib>
#include <span>
#include <vector>

#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;
using TTabela = TTabelaCodigosCnab<TDOZuTipoOcorrencia>;

// clang-format off
// Rows both layouts read after their own: under CNAB 240 code 20 reads as the protest
// cancellation, which its own row 46 writes and describes.
constexpr TOcorrencia kComuns[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"},
    {"09", toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {"11", toRetornoTituloEmSer, "11-Em Ser - Arquivo de Títulos Pendentes"},
    {"12", toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após baixa ou Título não registrado"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {"23", toRetornoEncaminhadoACartorio, "23-Entrada do Título em Cartório"},
    {"28", toRetornoDebitoTarifas, "28-Débito de tarifas/custas"},
    {"29", toRetornoOcorrenciasDoSacado, "29-Ocorrências do Pagador"},
    {"30", toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {"35", toRetornoDesagendamentoDebitoAutomatico, "35-Desagendamento do débito automático"},
    {"66", toRetornoLiquidado},
    {"73", toRetornoConfirmacaoRecebPedidoNegativacao, "73-Confirmação Recebimento Pedido de Negativação"},
};
// Rows only CNAB 240 has, searched before kComuns. No code here recurs there, but one kind does:
// toRetornoRecebimentoInstrucaoSustarProtesto stands in row 46 here and in row 20 there. Because
// this table comes first, that kind is written as "46" under this layout, while a received 20
// still finds the shared row. A new row whose kind is already in kComuns takes over the writing of
// that kind in the same way.
constexpr TOcorrencia kProprios240[] = {
    {"04", toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira/Entrada"},
    {"05", toRetornoTransferenciaCarteiraBaixa, "05-Transferência de Carteira/Baixa"},
    {"07", toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {"08", toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {"15", toRetornoBaixadoFrancoPagamento, "15-Franco de Pagamento"},
    {"24", toRetornoRetiradoDeCartorio, "24-Retirada de Cartório e Manutenção em Carteira"},
    {"25", toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {"26", toRetornoComandoRecusado, "26-Instrução Rejeitada"},
    {"27", toRetornoRecebimentoInstrucaoAlterarDados, "27-Confirmação do Pedido de Alteração de Outros Dados"},
    {"33", toRetornoAcertoDadosRateioCredito, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {"34", toRetornoCancelamentoDadosRateio, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {"36", toRetornoConfirmacaoEmailSMS, "36-Confirmação de Envio de E-mail/SMS"},
    {"37", toRetornoEmailSMSRejeitado, "37-Envio de E-mail/SMS Rejeitado"},
    {"38", toRetornoAlterarPrazoLimiteRecebimento, "38-Confirmação de Alteração do Prazo Limite de Recebimento"},
    {"39", toRetornoDispensarPrazoLimiteRecebimento, "39-Confirmação de Dispensa de Prazo Limite de Recebimento"},
    {"40", toRetornoAlteracaoSeuNumero, "40-Confirmação da Alteração do Número do Título Dado pelo Beneficiario"},
    {"41", toRetornoAcertoControleParticipante, "41-Confirmação da Alteração do Número Controle do Participante"},
    {"42", toRetornoRecebimentoInstrucaoAlterarNomeSacado, "42-Confirmação da Alteração dos Dados do Pagador"},
    {"43", toRetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Beneficiário Final"},
    {"44", toRetornoChequeDevolvido, "44-Título Pago com Cheque Devolvido"},
    {"45", toRetornoChequeCompensado, "45-Título Pago com Cheque Compensado"},
    {"46", toRetornoRecebimentoInstrucaoSustarProtesto, "46-Instrução para Cancelar Protesto Confirmada"},
    {"47", toRetornoProtestoImediatoFalencia, "47-Instrução para Protesto para Fins Falimentares Confirmada"},
    {"48", toRemessaTransferenciaCarteira, "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
    {"49", toRetornoTipoCobrancaAlterado, "49-Alteração de Contrato de Cobrança"},
    {"50", toRetornoChequePendenteCompensacao, "50-Título Pago com Cheque Pendente de Liquidação"},
    {"51", toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Pagador"},
    {"52", toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA não Reconhecido pelo Pagador"},
    {"53", toRetornoTituloDDARecusadoCIP, "53-Título DDA recusado pela CIP"},
    {"54", toRetornoBaixaTituloNegativadoSemProtesto, "54-Confirmação da Instrução de Baixa de Título Negativado sem Protesto"},
};
// Rows only CNAB 400 has. One number can mean different things in the two layouts: 15 is a
// settlement at the registry here and toRetornoBaixadoFrancoPagamento in kProprios240, and 40 is a
// reversed payment here and a changed title number there. A240 must therefore match the layout of
// the file the code came from. No code or kind of this table recurs in kComuns, so here the
// protest cancellation is written as "20".
constexpr TOcorrencia kProprios400[] = {
    {"10", toRetornoBaixadoInstAgencia, "10-Baixado Conforme Instruções da Agência"},
    {"15", toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {"16", toRetornoTituloPagoEmCheque, "16-Titulo Pago em Cheque - Vinculado"},
    {"18", toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {"21", toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {"22", toRetornoTituloPagamentoCancelado, "22-Titulo com Pagamento Cancelado"},
    {"24", toRetornoEntradaRejeitaCEPIrregular, "24-Entrada Rejeitada por CEP Irregular"},
    {"25", toRetornoProtestoImediatoFalencia, "25-Confirmação Recebimento Instrução de Protesto Falimentar"},
    {"27", toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {"32", toRetornoComandoRecusado, "32-Instrução Rejeitada"},
    {"33", toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
    {"34", toRetornoRetiradoDeCartorio, "34-Retirado de Cartório e Manutenção Carteira"},
    {"40", toRetornoEstornoPagamento, "40-Estorno de Pagamento"},
    {"55", toRetornoTituloSustadoJudicialmente, "55-Sustado Judicial"},
    {"68", toRetornoAcertoDadosRateioCredito, "68-Acerto dos Dados do Rateio de Crédito"},
    {"69", toRetornoCancelamentoDadosRateio, "69-Cancelamento dos Dados do Rateio"},
    {"74", toRetornoConfirmacaoPedidoExclNegativacao, "74-Confirmação Pedido de Exclusão de Negatativação"},
};

// Close to kMovimentos400 but not equal to it: 22, 68 and 69 stand only here and 20 only there,
// while the codes both hold stand for the same kinds. toRemessaRegistrar has no row, since
// OcorrenciasRemessa names it as the fallback.
constexpr TOcorrencia kOcorrenciasRemessa[] = {
    {"02", toRemessaBaixar}, {"03", toRemessaProtestoFinsFalimentares}, {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento}, {"06", toRemessaAlterarVencimento},
    {"07", toRemessaAlterarControleParticipante}, {"08", toRemessaAlterarNumeroControle}, {"09", toRemessaProtestar},
    {"18", toRemessaCancelarInstrucaoProtestoBaixa}, {"19", toRemessaCancelarInstrucaoProtesto},
    {"22", toRemessaTransfCessaoCreditoIDProd10}, {"23", toRemessaTransferenciaCarteira},
    {"24", toRemessaDevTransferenciaCarteira}, {"31", toRemessaOutrasOcorrencias},
    {"68", toRemessaAcertarRateioCredito}, {"69", toRemessaCancelarRateioCredito},
};
// Codes for one kind differ between the layouts: toRemessaCancelarInstrucaoProtesto is 11 here and
// 19 in kMovimentos400. One code can also change meaning, as 07 grants a discount here and alters
// the participant's control there. Rows are not sorted, which does no harm because no code and no
// kind repeats.
constexpr TOcorrencia kMovimentos240[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"07", toRemessaConcederDesconto}, {"08", toRemessaCancelarDesconto}, {"06", toRemessaAlterarVencimento},
    {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtestoBaixa},
    {"11", toRemessaCancelarInstrucaoProtesto}, {"13", toRemessaDispensarJuros},
    {"31", toRemessaAlterarNomeEnderecoSacado}, {"15", toRemessaDispensarMulta},
    {"45", toRemessaNegativacaoSemProtesto}, {"46", toRemessaBaixaTituloNegativadoSemProtesto},
};
// Kinds without a row here, such as toRemessaConcederDesconto, are left to the fallback "01" of
// MovimentosRemessa, the code paired with a registration. A kind added to the 240 table needs its
// own row here as well if 400 files are to carry it.
constexpr TOcorrencia kMovimentos400[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"09", toRemessaProtestar}, {"18", toRemessaCancelarInstrucaoProtestoBaixa},
    {"19", toRemessaCancelarInstrucaoProtesto}, {"08", toRemessaAlterarNumeroControle},
    {"31", toRemessaOutrasOcorrencias}, {"07", toRemessaAlterarControleParticipante},
    {"23", toRemessaTransferenciaCarteira}, {"24", toRemessaDevTransferenciaCarteira},
    {"03", toRemessaProtestoFinsFalimentares}, {"20", toRemessaAlterarValorTitulo},
};

// Whose text a row is: both banks', Bradesco's own, or Bocom BBM's own.
enum class TDono : quint8 { Ambos, Bradesco, Bocom };
// One motive text, identified by kind and key together, since a number changes meaning with the
// kind: 15 is a payment by cheque under toRetornoLiquidado and invalid account data under
// toRetornoBaixaRejeitada. A numeric key is compared by value, so "03" answers 3. A row that
// leaves out the last field belongs to both banks.
struct TMotivo {
    TDOZuTipoOcorrencia Tipo;
    const char *Chave;  // a number, or a PIX code P1 to P8
    const char *Texto;
    TDono Dono = TDono::Ambos;
};
// Marks for the last column of kMotivos. Where the banks word one key differently there are two
// rows with one mark each, as for 03 of toRetornoDebitoTarifas; leaving the mark off the first
// would make it answer for both banks and hide the second.
constexpr TDono B = TDono::Bradesco;
constexpr TDono M = TDono::Bocom;
// The texts the banks' manuals give here; the other motives of their lists answer the default.
constexpr TMotivo kMotivos[] = {
    {toRetornoAbatimentoCancelado, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado", B},
    {toRetornoAbatimentoConcedido, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado", B},
    {toRetornoVencimentoAlterado, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado", B},
    {toRetornoRegistroConfirmado, "00", "00-Ocorrencia aceita"},
    {toRetornoRegistroConfirmado, "04", "04-Cod. movimentacao nao permitido p/ a carteira", B},
    {toRetornoRegistroConfirmado, "P1", "P1-Registrado com QR CODE PIX", B},
    {toRetornoRegistroConfirmado, "P2", "P2-Registrado sem QR CODE PIX", B},
    {toRetornoRegistroConfirmado, "P3", "P3-Chave Pix Inválida", B},
    {toRetornoRegistroConfirmado, "P4", "P4-Chave Pix sem Cadastro no DICT", B},
    {toRetornoRegistroConfirmado, "P5", "P5-Chave Pix não Compatível CNPJ/CPF ou Agência/Conta Informada", B},
    {toRetornoRegistroConfirmado, "P6", "P6-Identificador (TXID) em Duplicidade", B},
    {toRetornoRegistroConfirmado, "P7", "P7-Identificador (TXID) Inválido ou Não Encontrado", B},
    {toRetornoRegistroConfirmado, "P8", "P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido "
                                        "pelo usuário recebedor", B},
    {toRetornoRegistroRecusado, "02", "02-Codigo do registro detalhe invalido"},
    {toRetornoRegistroRecusado, "07", "Agencia\\Conta\\Digito invalido"},
    {toRetornoRegistroRecusado, "08", "Nosso numero invalido"},
    {toRetornoRegistroRecusado, "09", "Nosso numero duplicado"},
    {toRetornoComandoRecusado, "28", "28-Código de desconto via Telebradesco inválido", B},
    {toRetornoComandoRecusado, "99", "99-Telefone beneficiário não informado / inconsistente", M},
    {toRetornoBaixadoViaArquivo, "00", "00-Ocorrencia aceita"},
    {toRetornoBaixadoViaArquivo, "10", "10=Baixa comandada pelo cliente", B},
    {toRetornoBaixadoViaArquivo, "10", "10-Baixa comandada pelo cliente", M},
    {toRetornoBaixadoInstAgencia, "14", "14-Titulo protestado"},
    {toRetornoBaixaRejeitada, "07", "07-Agencia\\Conta\\Digito invalidos", B},
    {toRetornoBaixaRejeitada, "15", "15-Carteira\\Agencia\\Conta\\Nosso Numero invalidos", B},
    {toRetornoBaixaRejeitada, "42", "42-Codigo para baixa/devolucao via Telebradesco invalido", B},
    // The bank's manual gives this text to code 77.
    {toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
    {toRetornoDebitoTarifas, "03", "03-Tarifa de sustação", B},
    {toRetornoDebitoTarifas, "03", "03-Tarifa de sustação/Excl Negativação", M},
    {toRetornoDebitoTarifas, "04", "04-Tarifa de protesto", B},
    {toRetornoDebitoTarifas, "13", "13-Tarifa titulo pago no Bradesco", B},
    {toRetornoDebitoTarifas, "55", "55-BIFAX", B},
    {toRetornoDebitoTarifas, "55", "55-Tarifa tentativa cons deb aut", M},
    {toRetornoDebitoTarifas, "110", "110-Tarifa reg/pagto Bradesco Expresso", B},
    {toRetornoDesagendamentoDebitoAutomatico, "81", "81-Tentativas esgotadas, baixado"},
    {toRetornoDesagendamentoDebitoAutomatico, "82", "82-Tentativas esgotadas, pendente"},
    {toRetornoDesagendamentoDebitoAutomatico, "83", "83-Cancelado pelo Pagador e Mantido Pendente, conforme negociação"},
    {toRetornoDesagendamentoDebitoAutomatico, "84", "84-Cancelado pelo Pagador e baixado, conforme negociação"},
    {toRetornoEntradaRejeitaCEPIrregular, "48", "48-CEP invalido"},
    {toRetornoLiquidado, "00", "00-Titulo pago com dinheiro"},
    {toRetornoLiquidado, "15", "15-Titulo pago com cheque"},
    {toRetornoLiquidado, "42", "42-Rateio nao efetuado", B},
    {toRetornoLiquidado, "42", "42-Rateio não efetuado", M},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, "00", "00-Pago com dinheiro"},
    {toRetornoLiquidadoAposBaixaOuNaoRegistro, "15", "15-Pago com cheque"},
    {toRetornoLiquidadoEmCartorio, "00", "00-Pago com dinheiro"},
    {toRetornoLiquidadoEmCartorio, "15", "15-Pago com cheque"},
    {toRetornoOcorrenciasDoSacado, "78", "78-Pagador alega que faturamento e indevido"},
    {toRetornoOcorrenciasDoSacado, "116", "116-Pagador aceita/reconhece o faturamento"},
};
// clang-format on

using TConjunto = TConjuntoCodigosCnab<TDOZuTipoOcorrencia>;

// Null means that no table of the set has the code; the callers turn it into their own defaults.
const TOcorrencia *PorCodigo(TConjunto AConjunto, QStringView ACodigo) { return LinhaDoCodigoCnab(AConjunto, ACodigo); }
const TOcorrencia *PorTipo(TConjunto AConjunto, TDOZuTipoOcorrencia ATipo) { return LinhaDoMembroCnab(AConjunto, ATipo); }
// One branch has to be made a span by hand: the arrays differ in length, so they are different
// types and the conditional would find no common type. The other branch then converts by itself.
std::span<const TOcorrencia> Proprios(bool A240) { return A240 ? std::span<const TOcorrencia>(kProprios240) : kProprios400; }

// Case and position count: "p1" or " P1" is no PIX code here, goes on to be read as a number, and
// ends as an unlisted motive.
bool ChavePix(const QString &ACodigo) { return ACodigo.startsWith(u'P'); }

// The row of a motive read as a number, or of a PIX code; every title of a return asks.
const TMotivo *Linha(TDOZuTipoOcorrencia ATipo, int ANumero, const QString *APix, TDono AOutro)
{
    // The first matching row wins, so two rows with the same kind and key need different owners
    // for the second to be reachable.
    for (const TMotivo &m : kMotivos) {
        // AOutro is the bank to leave out, not the one asked for; shared rows pass either way.
        // With TDono::Bocom, key 10 of toRetornoBaixadoViaArquivo gives "10=Baixa comandada pelo
        // cliente"; with TDono::Bradesco it gives the row spelled with a hyphen.
        if (m.Tipo != ATipo || m.Dono == AOutro)
            continue;
        // Numeric searches must pass over PIX rows, because atoi gives 0 for "P8": without this
        // test code 00 of toRetornoAbatimentoConcedido would answer with the QR code text.
        const bool lPixDaLinha = m.Chave[0] == 'P';
        // A given APix alone decides the search and ANumero is then ignored. The PIX comparison is
        // exact, so a trailing space is enough to miss the row.
        if (APix ? lPixDaLinha && *APix == QLatin1StringView(m.Chave) : !lPixDaLinha && std::atoi(m.Chave) == ANumero)
            return &m;
    }
    return nullptr;
}

// The texts once, as the rows hold them.
const QString &Texto(const TMotivo &AMotivo)
{
    // Built on the first call, and the language makes that initialisation happen once even with
    // several threads. Entries are added in row order, so entry n is the text of row n of
    // kMotivos. The source texts are UTF-8, as accented letters occur in them.
    static const std::vector<QString> lTextos = [] {
        std::vector<QString> l;
        for (const TMotivo &m : kMotivos)
            l.push_back(QString::fromUtf8(m.Texto));
        return l;
    }();
    // The index is the distance of the row from the start of kMotivos, so AMotivo must be a
    // reference into that array, as Linha returns it, and not a copy of a row. The string returned
    // lives as long as the program.
    return lTextos[std::size_t(&AMotivo - kMotivos)];
}

// Common path for both banks' text codes; AOutro is handed on to Linha as the owner to skip.
QString Motivo(TDOZuTipoOcorrencia ATipo, const QString &ACodigo, TDono AOutro)
{
    const bool lPix = ChavePix(ACodigo);
    bool lNumero = false;
    // Spaces are dropped for the reading only and the base is ten, so "08" and " 8 " both give 8.
    // lNumero stays false for a PIX code.
    const int lValor = lPix ? 0 : ACodigo.trimmed().toInt(&lNumero);
    // A failed toInt yields 0, and 0 is a real key ("00-Titulo pago com dinheiro"), so text that
    // is no number must be moved to a value no row has. A key 999 added to kMotivos would answer
    // for empty and unreadable codes.
    const TMotivo *m = Linha(ATipo, lNumero ? lValor : 999, lPix ? &ACodigo : nullptr, AOutro);
    // The default uses the code untrimmed: "04" without a row gives "04 - Outros Motivos", and an
    // empty code gives just " - Outros Motivos".
    return m ? Texto(*m) : ACodigo + QStringLiteral(" - Outros Motivos");
}

}  // namespace

namespace TabelasBancoBradesco {

// Reads a return's code. The rows hold codes as two-digit text, so the number is turned into that
// form before the search: 6 has to meet "06". Under CNAB 240 the code 10 has no row in either
// table and gives toRetornoOutrasOcorrencias.
TDOZuTipoOcorrencia CodOcorrenciaToTipo(int ACodigo, bool A240)
{
    return UtilBancos::ComDoisDigitos(ACodigo, [&](QStringView c) {
        const TOcorrencia *o = PorCodigo({Proprios(A240), kComuns}, c);
        return o ? o->Membro : toRetornoOutrasOcorrencias;
    });
}

// Not a strict inverse of CodOcorrenciaToTipo: codes 06 and 66 both read as toRetornoLiquidado,
// and a kind can be written with one code only.
QString TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipo, bool A240)
{
    const TOcorrencia *o = PorTipo({Proprios(A240), kComuns}, ATipo);
    return o ? QString::fromLatin1(o->Codigo) : QStringLiteral("02");
}

// Goes from kind to code and from code to row, so the text always belongs to the code that would
// be written. toRetornoComandoRecusado gives "26-Instrução Rejeitada" under CNAB 240 and
// "32-Instrução Rejeitada" under CNAB 400. A kind without a code takes the "02" default and with
// it the text of row 02.
QString DescricaoOcorrencia(TDOZuTipoOcorrencia ATipo, bool A240)
{
    const TOcorrencia *o = PorCodigo({Proprios(A240), kComuns}, TipoOcorrenciaToCod(ATipo, A240));
    // A row may have no text, as 66 in kComuns, so the pointer is tested before the conversion.
    return o && o->Texto ? QString::fromUtf8(o->Texto) : QString();
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &OcorrenciasRemessa()
{
    // No fallback code is given here, unlike the "01" of MovimentosRemessa. Static storage keeps
    // the returned reference valid after the call.
    static constexpr TTabela lTabela{kOcorrenciasRemessa, nullptr, toRemessaRegistrar};
    return lTabela;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &MovimentosRemessa(bool A240)
{
    // toRemessaRegistrar and its code "01" stand in no row; they are the fallback pair of both
    // tables.
    static constexpr TTabela l240{kMovimentos240, "01", toRemessaRegistrar};
    static constexpr TTabela l400{kMovimentos400, "01", toRemessaRegistrar};
    return A240 ? l240 : l400;
}

// Naming TDono::Bocom skips that bank's rows and leaves the shared ones and those marked B.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, const QString &ACodigo) { return Motivo(ATipo, ACodigo, TDono::Bocom); }

// Passing no PIX text limits the search to numeric rows, so the P1 to P8 texts cannot be reached
// through this overload.
QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int ACodigo)
{
    if (const TMotivo *m = Linha(ATipo, ACodigo, nullptr, TDono::Bocom))
        return Texto(*m);
    // The received spelling is lost in a number, so the leading zero is put back: 5 gives "05 -
    // Outros Motivos".
    return UtilBancos::PadLeft(QString::number(ACodigo), 2, u'0') + QStringLiteral(" - Outros Motivos");
}

// Rows marked B do not answer here: 04 of toRetornoDebitoTarifas gives "04 - Outros Motivos",
// while 03 finds the row marked M. The PIX test comes first, so this holds even if a PIX row
// shared by both banks were added to kMotivos.
QString DescricaoMotivoBocomBBM(TDOZuTipoOcorrencia ATipo, const QString &ACodigo)
{
    // Bocom answers no PIX code: its lists have none.
    if (ChavePix(ACodigo))
        return ACodigo + QStringLiteral(" - Outros Motivos");
    return Motivo(ATipo, ACodigo, TDono::Bradesco);
}

}  // namespace TabelasBancoBradesco
