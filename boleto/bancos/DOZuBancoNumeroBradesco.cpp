/*
 * Computes a title's check digit, printed number and barcode free field, translates occurrence
 * codes according to the layout in use, and writes the CNAB 400 remittance line by line. The digit
 * feeds both the printed number and the detail record. For a detail, the title is first worked out
 * into FValores, partly through hooks that a derived bank answers, and MontarRegistro then builds
 * the line from the layout table. FValores is overwritten for each title, so one object handles
 * one title at a time. Every line is built with the count already in the list, so header, details
 * and trailer must be generated in that order.
 */
#include "boleto/bancos/DOZuBancoNumeroBradesco.h"

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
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
    {"73", toRetornoConfirmacaoRecebPedidoNegativacao, "73-Confirmação Recebimento Pedido de Negativação"},
};
// Read when the layout is anything but c240. A code here may also stand in kProprias240 with
// another meaning, so a row moves to kComuns only if both layouts agree on it: 15 is a settlement
// at the notary here and "Franco de Pagamento" there.
constexpr TOcorrencia kProprias400[] = {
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
// Read only under c240. Some types sit in both layouts under different numbers, such as
// toRetornoRetiradoDeCartorio, which is 24 here and 34 in CNAB 400, so a code means nothing
// without its layout.
constexpr TOcorrencia kProprias240[] = {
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
    {"43", toRetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Sacador/Avalista"},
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
// clang-format on

// The layout's own rows before the common ones.
const TOcorrencia *LinhaDoCodigo(bool A240, QStringView ACodigo)
{
    // Codes do not repeat between a layout's own list and kComuns, so a code finds at most one
    // row. Callers must expect null for a code in neither list.
    return A240 ? LinhaDoCodigoCnab<TDOZuTipoOcorrencia>({kProprias240, kComuns}, ACodigo)
                : LinhaDoCodigoCnab<TDOZuTipoOcorrencia>({kProprias400, kComuns}, ACodigo);
}

// Here the order of the lists decides the answer: under CNAB 240
// toRetornoRecebimentoInstrucaoSustarProtesto stands in the own list as 46 and in kComuns as 20,
// and the own row, 46, must win.
const TOcorrencia *LinhaDoMembro(bool A240, TDOZuTipoOcorrencia ATipo)
{
    return A240 ? LinhaDoMembroCnab<TDOZuTipoOcorrencia>({kProprias240, kComuns}, ATipo)
                : LinhaDoMembroCnab<TDOZuTipoOcorrencia>({kProprias400, kComuns}, ATipo);
}

}  // namespace

TDOZuBancoNumeroBradesco::TDOZuBancoNumeroBradesco(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    // These widths fit the free field built below: 4 for the agency, 2 for the portfolio, 11 for
    // the number, 7 for the account and a final "0" make 25 digits.
    fpTamanhoMaximoNossoNum = 11;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

// --- numbers

// Módulo 11 of portfolio and number with weights 2 to 7: remainder 1 is "P", 0 is "0".
QString TDOZuBancoNumeroBradesco::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The modulus object is shared, so the standard settings are restored first and the last
    // weight is lowered to 7 after them; the other order would let the defaults replace the 7.
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorFinal(7);
    fpModulo.SetDocumento(ATitulo.Carteira() + ATitulo.NossoNumero());
    fpModulo.Calcular();
    const int r = fpModulo.ModuloFinal();
    // Remainders 2 to 10 give 9 down to 1, so the result is one character in every case. Portfolio
    // "09" with number "00000000001" sums 9*7 + 1*2 = 65, remainder 10, digit "1"; number
    // "00000000002" sums 67, remainder 1, digit "P"; number "00000000007" sums 77, remainder 0,
    // digit "0".
    return r == 1 ? QStringLiteral("P") : r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

QString TDOZuBancoNumeroBradesco::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // Portfolio "09" and number "00000000001" print as "09/00000000001-1".
    return ATitulo.Carteira() + u'/' + ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoNumeroBradesco::AgenciaCodigoBarras() const
{
    // Punctuation is dropped before the padding, so that it does not count towards the four
    // places: agency "12-3" becomes "0123".
    return PadLeft(SoDigitos(Boleto().Cedente().Agencia()), 4, u'0');
}

// Agency, portfolio, number, the account's last seven and "0"; another portfolio or number
// length is refused by the base as a free field of other than 25 digits.
QString TDOZuBancoNumeroBradesco::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const QString lConta = Boleto().Cedente().Conta();
    // A long account loses its leading digits and a short one gains zeros: "12345678" gives
    // "2345678" and "123" gives "0000123". Portfolio and number are not padded, so they must
    // already hold 2 and 11 digits.
    return AgenciaCodigoBarras() + ATitulo.Carteira() + ATitulo.NossoNumero() +
           PadLeft(lConta.right(7), 7, u'0') + u'0';
}

QString TDOZuBancoNumeroBradesco::EspecieUniprime(const QString &AEspecie)
{
    // "DM" is written as "01", while a kind outside this list goes on unchanged.
    static constexpr TCodigoTexto<const char *> kEspecies[] = {
        {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"04", "CS"}, {"05", "REC"}, {"10", "LC"}, {"11", "ND"}, {"12", "DS"},
        {"99", "Outros"},
    };
    return ComumCnab400::CodigoEspecie(kEspecies, AEspecie);
}

// --- occurrences: the layout of the file being read chooses the list

TDOZuTipoOcorrencia TDOZuBancoNumeroBradesco::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The integer has lost its leading zero, so it is put back in two digits before the search: 6
    // is looked up as "06". The layout matters even for a known number: 15 is
    // toRetornoLiquidadoEmCartorio in CNAB 400 and toRetornoBaixadoFrancoPagamento in CNAB 240.
    const bool l240 = Boleto().LayoutRemessa() == c240;
    return ComDoisDigitos(ACodOcorrencia, [l240](QStringView c) {
        const TOcorrencia *l = LinhaDoCodigo(l240, c);
        return l ? l->Membro : toRetornoOutrasOcorrencias;
    });
}

QString TDOZuBancoNumeroBradesco::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    const TOcorrencia *l = LinhaDoMembro(Boleto().LayoutRemessa() == c240, ATipoOcorrencia);
    // A type found in neither list answers "02", so a caller can't tell it from
    // toRetornoRegistroConfirmado by the code alone.
    return l ? QString::fromLatin1(l->Codigo) : QStringLiteral("02");
}

QString TDOZuBancoNumeroBradesco::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The description is reached through the code, so both come from the same layout and the same
    // row. A type without a row therefore takes the text of "02", the fallback of
    // TipoOcorrenciaToCod.
    const QString lCodigo = TipoOcorrenciaToCod(ATipoOcorrencia);
    const TOcorrencia *l = LinhaDoCodigo(Boleto().LayoutRemessa() == c240, QStringView(lCodigo));
    return l && l->Texto ? QString::fromUtf8(l->Texto) : QString();
}

// --- CNAB 400

double TDOZuBancoNumeroBradesco::PercentualMultaRemessa(const TDOZuTitulo &ATitulo) const { return ATitulo.PercentualMulta(); }

void TDOZuBancoNumeroBradesco::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    // The count is taken before the line is added, so it is the number of lines that stand ahead
    // of this one.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::HeaderArquivo), c));
}

void TDOZuBancoNumeroBradesco::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Every member of FValores is assigned below on each path, so nothing of the previous title
    // stays behind. A member added to TValores must be set here for every title too.
    TValores &v = FValores;
    const QString lNumero = ATitulo.NossoNumero();
    // An empty number becomes eleven zeros here, so with the bank issuing it is treated like a
    // number typed as zeros. Longer numbers are not cut and can't match the comparison below.
    const QString lZeros = SoDigitos(lNumero).rightJustified(11, u'0');
    if (Boleto().Cedente().ResponEmissao() == tbBancoEmite && lZeros == QString(11, u'0')) {
        // The bank numbers the title.
        v.NossoNumero = lZeros;
        // The digit is fixed, not computed: portfolio "09" with eleven zeros would otherwise give
        // remainder 8 and digit "3".
        v.Digito = QStringLiteral("0");
    } else {
        v.NossoNumero = lNumero;
        v.Digito = lNumero.isEmpty() ? QStringLiteral("0") : CalcularDigitoVerificador(ATitulo);
    }
    // The movement must be known before the instructions are chosen, since one of their cases
    // depends on it.
    v.Movimento = MovimentoRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = EspecieRemessa(ATitulo.EspecieDoc());
    // The title's own percentage decides whether there is a fine, and the hook decides which
    // percentage is written, in hundredths: 2% becomes 200.
    v.Multa = ATitulo.PercentualMulta() > 0 ? Centavos(PercentualMultaRemessa(ATitulo)) : 0;
    // The first case that applies wins, so a protest date after the due date outranks movement 31.
    // The day count is cut to two characters to keep the pair of instructions within four. Without
    // either case the title's own instructions are used: "6" and an empty one give "0600".
    if (ATitulo.DataProtesto() > 0 && ATitulo.DataProtesto() > ATitulo.Vencimento())
        v.Instrucoes = QStringLiteral("06") + ComumCnab400::DiasAte(ATitulo.Vencimento(), ATitulo.DataProtesto()).left(2);
    else if (v.Movimento == u"31")
        v.Instrucoes = QStringLiteral("9999");
    else
        v.Instrucoes = PadLeft(ATitulo.Instrucao1().trimmed(), 2, u'0') + PadLeft(ATitulo.Instrucao2().trimmed(), 2, u'0');
    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe1), c));
    if (ComRegistroMensagem400(ATitulo)) {
        // The detail has just been added, so the count is taken again; with only a header before
        // it, the detail is built with 1 and the message record with 2.
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe2), c));
    }
}

bool TDOZuBancoNumeroBradesco::ComRegistroMensagem400(const TDOZuTitulo &ATitulo) const { return ATitulo.Mensagem().Count() >= 2; }

void TDOZuBancoNumeroBradesco::GerarRegistroTrailler400(TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // No title is given to this context, so the sources of the trailer's fields must not ask for
    // one.
    TContextoBoleto c(*this);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::TrailerArquivo), c));
}

QString TDOZuBancoNumeroBradesco::GerarRegistroHeader240(int)
{
    // The throw is unconditional, so the remittance number is ignored and no text is ever
    // returned.
    throw Exception(QStringLiteral("CNAB 240 não implementado para esse Banco!"));
}
// Hands over to the header method for its exception; the 0 only fills the parameter.
QString TDOZuBancoNumeroBradesco::GerarRegistroTransacao240(const TDOZuTitulo &) { return GerarRegistroHeader240(0); }
QString TDOZuBancoNumeroBradesco::GerarRegistroTrailler240(TStringList &) { return GerarRegistroHeader240(0); }
