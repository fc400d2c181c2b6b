/*
 * Composes the number, barcode and beneficiary fields of bank 097, translates its occurrence and
 * reason codes, and writes and reads its CNAB files. The constant tables serve the translations,
 * with the owner's LayoutRemessa choosing between the 240 and 400 rows. In a remittance the header
 * call comes first because it resets the per-file state; each title call then fills FValores
 * before its records are built from the layout. A return is read by a table chosen from the
 * agreement's length, with the nosso-número width changed only while it is read.
 */
#include "boleto/bancos/DOZuBancoCredisis.h"

#include <span>

#include "SysUtils.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
// Kind to code, per layout, then the rows both layouts share.
constexpr TOcorrencia kCodigos240[] = {
    {"30", toRetornoAlteracaoDadosRejeitados}, {"27", toRetornoAlteracaoUsoCedente}, {"09", toRetornoBaixaAutomatica},
    {"15", toRetornoBaixadoFrancoPagamento}, {"25", toRetornoBaixaPorProtesto},
    {"50", toRetornoChequePendenteCompensacao}, {"28", toRetornoDebitoTarifas}, {"26", toRetornoInstrucaoRejeitada},
    {"17", toRetornoLiquidadoSemRegistro}, {"29", toRetornoOcorrenciasDoSacado},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto}, {"24", toRetornoRetiradoDeCartorio},
    {"05", toRetornoTransferenciaCarteiraBaixa}, {"04", toRetornoTransferenciaCarteiraEntrada},
};
// Two kinds share "08" here, so going from kind to code loses which one it was: reading "08" back
// through kTipos400 gives toRetornoLiquidadoSaldoRestante.
constexpr TOcorrencia kCodigos400[] = {
    {"34", toRetornoAlterarDataDesconto}, {"39", toRetornoAlterarPrazoLimiteRecebimento}, {"10", toRetornoBaixaSolicitada},
    {"46", toRetornoChequePendenteCompensacao}, {"16", toRetornoConfirmacaoAlteracaoJurosMora},
    {"98", toRetornoDebitoCustasAntecipadas}, {"20", toRetornoDebitoEmConta}, {"32", toRetornoDescontoCancelado},
    {"31", toRetornoDescontoConcedido}, {"33", toRetornoDescontoRetificado}, {"96", toRetornoDespesasProtesto},
    {"97", toRetornoDespesasSustacaoProtesto}, {"37", toRetornoDispensarIndexador},
    {"38", toRetornoDispensarPrazoLimiteRecebimento}, {"22", toRetornoEnderecoSacadoAlterado},
    {"25", toRetornoJurosDispensados}, {"15", toRetornoLiquidadoEmCartorio}, {"08", toRetornoLiquidadoPorConta},
    {"08", toRetornoLiquidadoSaldoRestante}, {"05", toRetornoLiquidadoSemRegistro},
    {"28", toRetornoManutencaoTituloVencido}, {"21", toRetornoNomeSacadoAlterado}, {"24", toRetornoProtestoSustado},
    {"35", toRetornoRecebimentoInstrucaoAlterarJuros}, {"36", toRetornoRecebimentoInstrucaoDispensarJuros},
    {"72", toRetornoTipoCobrancaAlterado},
};
// None of these kinds has a row in kCodigos240 or kCodigos400, so the order in which the tables
// are searched does not matter. A kind whose code differs between layouts belongs in the two
// layout tables instead.
constexpr TOcorrencia kCodigosComuns[] = {
    {"13", toRetornoAbatimentoCancelado}, {"12", toRetornoAbatimentoConcedido}, {"44", toRetornoChequeDevolvido},
    {"23", toRetornoEntradaEmCartorio}, {"06", toRetornoLiquidado}, {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado}, {"11", toRetornoTituloEmSer},
    {"14", toRetornoVencimentoAlterado},
};
// Code to kind: the file's codes do not all come back as the kinds above give them (97, 07).
constexpr TOcorrencia kTipos240[] = {
    {"03", toRetornoRegistroRecusado}, {"04", toRetornoTransferenciaCarteiraEntrada},
    {"05", toRetornoTransferenciaCarteiraBaixa}, {"15", toRetornoBaixadoFrancoPagamento},
    {"17", toRetornoLiquidadoSemRegistro}, {"20", toRetornoRecebimentoInstrucaoSustarProtesto},
    {"24", toRetornoRetiradoDeCartorio}, {"25", toRetornoBaixaPorProtesto}, {"26", toRetornoInstrucaoRejeitada},
    {"27", toRetornoAlteracaoUsoCedente}, {"28", toRetornoDebitoTarifas}, {"29", toRetornoOcorrenciasDoSacado},
    {"30", toRetornoAlteracaoDadosRejeitados}, {"50", toRetornoChequePendenteCompensacao},
};
// The same number can mean different things in the two layouts, which is why these rows stay apart
// from kTipos240: 20 is a debit to the account here and an order to stop a protest there.
constexpr TOcorrencia kTipos400[] = {
    {"03", toRetornoComandoRecusado}, {"05", toRetornoLiquidadoSemRegistro}, {"07", toRetornoLiquidadoPorConta},
    {"08", toRetornoLiquidadoSaldoRestante}, {"10", toRetornoBaixaSolicitada}, {"15", toRetornoLiquidadoEmCartorio},
    {"16", toRetornoConfirmacaoAlteracaoJurosMora}, {"20", toRetornoDebitoEmConta}, {"21", toRetornoNomeSacadoAlterado},
    {"22", toRetornoEnderecoSacadoAlterado}, {"24", toRetornoProtestoSustado}, {"25", toRetornoJurosDispensados},
    {"28", toRetornoManutencaoTituloVencido}, {"31", toRetornoDescontoConcedido}, {"32", toRetornoDescontoCancelado},
    {"33", toRetornoDescontoRetificado}, {"34", toRetornoAlterarDataDesconto},
    {"35", toRetornoRecebimentoInstrucaoAlterarJuros}, {"36", toRetornoRecebimentoInstrucaoDispensarJuros},
    {"37", toRetornoDispensarIndexador}, {"38", toRetornoDispensarPrazoLimiteRecebimento},
    {"39", toRetornoAlterarPrazoLimiteRecebimento}, {"46", toRetornoChequePendenteCompensacao},
    {"72", toRetornoTipoCobrancaAlterado}, {"96", toRetornoDespesasProtesto}, {"97", toRetornoProtestoSustado},
    {"98", toRetornoDebitoCustasAntecipadas},
};
// These codes appear in neither kTipos240 nor kTipos400. A code added here must stay out of both,
// or its meaning would depend on the search order.
constexpr TOcorrencia kTiposComuns[] = {
    {"02", toRetornoRegistroConfirmado}, {"06", toRetornoLiquidado}, {"09", toRetornoBaixaAutomatica},
    {"11", toRetornoTituloEmSer}, {"12", toRetornoAbatimentoConcedido}, {"13", toRetornoAbatimentoCancelado},
    {"14", toRetornoVencimentoAlterado}, {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"23", toRetornoEntradaEmCartorio}, {"44", toRetornoChequeDevolvido},
};
// TipoOcorrenciaToDescricao matches on the number in the middle, not on the code text, so the two
// must agree in each row. The texts hold accented letters and are read as UTF-8. Each code that
// TipoOcorrenciaToCod can give for CNAB 240 has a row here.
constexpr TCodigoTexto<int> kDescricoes240[] = {
    {"02", 2, "02 \u2013 Entrada confirmada"}, {"03", 3, "03 \u2013 Entrada Rejeitada"},
    {"04", 4, "04 \u2013 Transferência de Carteira/Entrada"}, {"05", 5, "05 \u2013 Transferência de Carteira/Baixa"},
    {"06", 6, "06 \u2013 Liquidação"}, {"09", 9, "09 \u2013 Baixa"}, {"11", 11, "11 \u2013 Títulos em Carteira (em ser)"},
    {"12", 12, "12 \u2013 Confirmação Recebimento Instrução de Abatimento"},
    {"13", 13, "13 \u2013 Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {"14", 14, "14 \u2013 Confirmação Recebimento Instrução Alteração de Vencimento"},
    {"15", 15, "15 \u2013 Franco de Pagamento"},
    {"17", 17, "17 \u2013 Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {"19", 19, "19 \u2013 Confirmação Recebimento Instrução de Protesto"},
    {"20", 20, "20 \u2013 Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {"23", 23, "23 \u2013 Remessa a Cartório"}, {"24", 24, "24 \u2013 Retirada de Cartório e Manutenção em Carteira"},
    {"25", 25, "25 \u2013 Protestado e Baixado"}, {"26", 26, "26 \u2013 Instrução Rejeitada"},
    {"27", 27, "27 \u2013 Confirmação do Pedido de Alteração de Outros Dados"},
    {"28", 28, "28 \u2013 Débito de Tarifas/Custas"}, {"29", 29, "29 \u2013 Ocorrências do Sacado"},
    {"30", 30, "30 \u2013 Alteração de Dados Rejeitada"}, {"44", 44, "44 \u2013 Título pago com cheque devolvido"},
    {"50", 50, "50 \u2013 Título pago com cheque pendente de compensação"},
};
// There is no row for 7 because no kind is translated to that code: both partial-settlement kinds
// go out as "08" and share its text. A new code in kCodigos400 needs a row here too, otherwise its
// description is empty.
constexpr TCodigoTexto<int> kDescricoes400[] = {
    {"02", 2, "02-Confirmação de Entrada de Título"}, {"03", 3, "03-Comando recusado"},
    {"05", 5, "05-Liquidado sem registro"}, {"06", 6, "06-Liquidação Normal"}, {"08", 8, "08-Liquidação por Saldo"},
    {"10", 10, "10-Baixa Solicitada"}, {"11", 11, "11-Titulos em Ser"}, {"12", 12, "12-Abatimento Concedido"},
    {"13", 13, "13-Abatimento Cancelado"}, {"14", 14, "14-Alteração de Vencimento do Titulo"},
    {"15", 15, "15-Liquidação em Cartório"}, {"16", 16, "16-Confirmação de alteração de juros de mora"},
    {"19", 19, "19-Confirmação de recebimento de instruções para protesto"}, {"20", 20, "20-Débito em Conta"},
    {"21", 21, "21-Alteração do Nome do Sacado"}, {"22", 22, "22-Alteração do Endereço do Sacado"},
    {"23", 23, "23-Indicação de encaminhamento a cartório"}, {"24", 24, "24-Sustar Protesto"},
    {"25", 25, "25-Dispensar Juros"}, {"28", 28, "28-Manutenção de titulo vencido"}, {"31", 31, "31-Conceder desconto"},
    {"32", 32, "32-Não conceder desconto"}, {"33", 33, "33-Retificar desconto"},
    {"34", 34, "34-Alterar data para desconto"}, {"35", 35, "35-Cobrar multa"}, {"36", 36, "36-Dispensar multa"},
    {"37", 37, "37-Dispensar indexador"}, {"38", 38, "38-Dispensar prazo limite para recebimento"},
    {"39", 39, "39-Alterar prazo limite para recebimento"}, {"44", 44, "44-Título pago com cheque devolvido"},
    {"46", 46, "46-Título pago com cheque, aguardando compensação"}, {"72", 72, "72-Alteração de tipo de cobrança"},
    {"96", 96, "96-Despesas de Protesto"}, {"97", 97, "97-Despesas de Sustação de Protesto"},
    {"98", 98, "98-Débito de Custas Antecipadas"},
};

// Reason texts: a sub-table serves the kinds it names. The long rejection lists are known only by
// the rows below; their other codes have no text, as any code without a row.
struct TMotivos {
    // Both members are views that own nothing, so they must point at arrays that live as long as
    // the program, as the constants below do. One kind may be named by several entries.
    std::span<const TDOZuTipoOcorrencia> Tipos;
    std::span<const TCodigoTexto<int>> Linhas;
};
// CNAB 400 reads code 03 as toRetornoComandoRecusado, whereas CNAB 240 reads it as
// toRetornoRegistroRecusado; each refusal table therefore names its own kind.
constexpr TDOZuTipoOcorrencia kRecusado400[] = {toRetornoComandoRecusado};
constexpr TCodigoTexto<int> kMotivosRecusado400[] = {
    {"01", 1, "01-Identificação inválida"}, {"02", 2, "02-Variação da carteira inválida"},
    {"09", 9, "09-Data de vencimento inválida"}, {"63", 63, "63-DV do nosso número inválido"},
    {"80", 80, "80-Nosso número inválido"}, {"99", 99, "99-Outros motivos"},
};
// The five settlement kinds share one list of reasons, so reason 1 reads "01-Liquidação normal"
// whichever of them the return gave.
constexpr TDOZuTipoOcorrencia kLiquidados400[] = {toRetornoLiquidado, toRetornoLiquidadoEmCartorio,
                                                  toRetornoLiquidadoPorConta, toRetornoLiquidadoSaldoRestante,
                                                  toRetornoLiquidadoSemRegistro};
constexpr TCodigoTexto<int> kMotivosLiquidados400[] = {
    {"01", 1, "01-Liquidação normal"}, {"02", 2, "02-Liquidação parcial"}, {"03", 3, "03-Liquidação por saldo"},
    {"04", 4, "04-Liquidação com cheque a compensar"},
    {"05", 5, "05-Liquidação de título sem registro (carteira 7 tipo 4)"}, {"07", 7, "07-Liquidação na apresentação"},
    {"09", 9, "09-Liquidação em cartório"},
};
constexpr TDOZuTipoOcorrencia kTipoCobranca400[] = {toRetornoTipoCobrancaAlterado, toRetornoTituloPagoEmCheque};
constexpr TCodigoTexto<int> kMotivosTipoCobranca400[] = {
    {"00", 0, "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {"52", 52, "52-Reembolso de título vendor ou descontado"},
};
constexpr TDOZuTipoOcorrencia kRecusado240[] = {toRetornoRegistroRecusado};
constexpr TCodigoTexto<int> kMotivosRecusado240[] = {
    {"01", 1, "Codigo do banco invalido"}, {"08", 8, "Nosso numero invalido"}, {"09", 9, "Nosso numero duplicado"},
    {"16", 16, "Data de vencimento invalida"}, {"88", 88, "Arquivo em duplicidade"}, {"99", 99, "Contrato inexistente"},
};
// toRetornoBaixaAutomatica is also in kBaixas, so a CNAB 240 write-off draws its texts from both
// lists. Reason 10 is found here as "Comandada cliente arquivo", while 14 comes from the shared
// rows as "14-Protestado".
constexpr TDOZuTipoOcorrencia kLiquidados240[] = {toRetornoBaixaAutomatica, toRetornoLiquidado,
                                                  toRetornoLiquidadoSemRegistro};
constexpr TCodigoTexto<int> kMotivosLiquidados240[] = {
    {"01", 1, "Por saldo"}, {"02", 2, "Parcial"}, {"03", 3, "No proprio banco"}, {"04", 4, "Compensacao eletronica"},
    {"05", 5, "Compensacao convencional"}, {"06", 6, "Por meio eletronico"}, {"07", 7, "Apos feriado local"},
    {"08", 8, "Em cartorio"}, {"09", 9, "Comandada banco"}, {"10", 10, "Comandada cliente arquivo"},
    {"11", 11, "Comandada cliente on-line"}, {"12", 12, "Decurso prazo - cliente"}, {"13", 13, "Decurso prazo - banco"},
    {"30", 30, "Liquidação no Guichê de Caixa em cheque"},
};
constexpr TDOZuTipoOcorrencia kTarifas240[] = {toRetornoDebitoTarifas};
constexpr TCodigoTexto<int> kMotivosTarifas240[] = {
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
// Named by the shared reasons and by both layout lists, so a kind added here gains the common
// texts and also the layout's reading of code 15.
constexpr TDOZuTipoOcorrencia kBaixas[] = {toRetornoBaixaAutomatica, toRetornoBaixaSolicitada, toRetornoDebitoEmConta};
// Code 15 must stay out of these rows: they are searched before the layout's own, and a row here
// would hide both layout texts.
constexpr TCodigoTexto<int> kMotivosBaixas[] = {
    {"00", 0, "00-Solicitada pelo cliente"}, {"14", 14, "14-Protestado"}, {"18", 18, "18-Por alteração de carteira"},
    {"19", 19, "19-Débito automático"}, {"31", 31, "31-Liquidado anteriormente"}, {"32", 32, "32-Habilitado em processo"},
    {"33", 33, "33-Incobrável por nosso intermédio"}, {"34", 34, "34-Transferido para créditos em liquidação"},
    {"46", 46, "46-Por alteração da variação"}, {"47", 47, "47-Por alteração da variação"}, {"51", 51, "51-Acerto"},
    {"90", 90, "90-Baixa automática"},
};
// Code 15 of a write-off reads by layout.
constexpr TCodigoTexto<int> kMotivoBaixa15_400[] = {{"15", 15, "15-Protestado"}};
// For toRetornoBaixaSolicitada, reason 15 gives this text under CNAB 240 and "15-Protestado" under
// CNAB 400.
constexpr TCodigoTexto<int> kMotivoBaixa15_240[] = {{"15", 15, "15-Título Excluído"}};
constexpr TDOZuTipoOcorrencia kConfirmado[] = {toRetornoRegistroConfirmado};
constexpr TCodigoTexto<int> kMotivosConfirmado[] = {
    {"00", 0, "00-Por meio magnético"}, {"11", 11, "11-Por via convencional"},
    {"16", 16, "16-Por alteração do código do cedente"}, {"17", 17, "17-Por alteração da variação"},
    {"18", 18, "18-Por alteração de carteira"},
};
constexpr TMotivos kMotivos400[] = {
    {kRecusado400, kMotivosRecusado400}, {kLiquidados400, kMotivosLiquidados400},
    {kTipoCobranca400, kMotivosTipoCobranca400}, {kBaixas, kMotivoBaixa15_400},
};
// toRetornoBaixaAutomatica matches two of these entries, kLiquidados240 and kBaixas. That works
// because TextoMotivo goes on to later entries when the first match has no row for the code.
constexpr TMotivos kMotivos240[] = {
    {kRecusado240, kMotivosRecusado240}, {kLiquidados240, kMotivosLiquidados240}, {kTarifas240, kMotivosTarifas240},
    {kBaixas, kMotivoBaixa15_240},
};
constexpr TMotivos kMotivosComuns[] = {{kBaixas, kMotivosBaixas}, {kConfirmado, kMotivosConfirmado}};
// clang-format on

const char *TextoMotivo(std::span<const TMotivos> AMotivos, TDOZuTipoOcorrencia ATipo, int ACodigo)
{
    // An entry that names the kind but lacks the code does not end the search, so a kind may be
    // spread over several entries. When two rows fit, the first in table order wins.
    for (const TMotivos &m : AMotivos)
        if (std::find(m.Tipos.begin(), m.Tipos.end(), ATipo) != m.Tipos.end())
            for (const TCodigoTexto<int> &l : m.Linhas)
                if (l.Membro == ACodigo)
                    return l.Texto;
    // Null means that no row fits, which the caller uses to try its second table before settling
    // on an empty text.
    return nullptr;
}

}  // namespace

TDOZuBancoCredisis::TDOZuBancoCredisis(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    // The digit and the number are kept as integers, so leading zeros are lost;
    // MontarCampoNossoNumero pads the bank number back to "097".
    fpDigito = 3;
    fpNome = QStringLiteral("CrediSIS");
    fpNumero = 97;
    // This is the bank's own width, which LerRetorno400Convenio replaces while it reads a return
    // and then puts back.
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoConta = 12;
    fpTamanhoAgencia = 4;
    fpTamanhoCarteira = 2;
    fpCodigosMoraAceitos = QStringLiteral("123");
}

// --- numbers

// Módulo 11, weights 2 to 9; a remainder of 0 gives "1", of 1 "0".
QString TDOZuBancoCredisis::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // fpModulo is a member reused from call to call, so its parameters and document are set again
    // before each calculation, and the results may be read only after Calcular.
    fpModulo.CalculoPadrao();
    fpModulo.SetDocumento(ATitulo.NossoNumero());
    fpModulo.Calcular();
    // Only a remainder of 0 is handled here; the others take the calculator's digit. For number
    // 000031 the sum is 1 x 2 + 3 x 3 = 11, the remainder is 0 and the digit is "1".
    return fpModulo.ModuloFinal() == 0 ? QStringLiteral("1") : QString::number(fpModulo.DigitoFinal());
}

// Bank, digit, agency (4), agreement (6) and number (6); a longer agency or agreement keeps its
// first digits, as the bank's field does.
QString TDOZuBancoCredisis::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // The number goes through an int, which drops its leading zeros before it is padded to six
    // again, so "0000031" and "31" give the same field. It must therefore fit an int.
    const TDOZuCedente &c = Boleto().Cedente();
    const int lNumero = StrToInt(SoDigitos(ATitulo.NossoNumero()));
    // The check digit covers the title's number alone, not the agency or agreement beside it. With
    // agency 0101, agreement 123456 and number 31 the field is 097, 1, 0101, 123456, 000031,
    // joined as "09710101123456000031".
    return PadLeft(QString::number(fpNumero), 3, u'0') + CalcularDigitoVerificador(ATitulo) +
           PadLeft(SoDigitos(c.Agencia()), 4, u'0') + PadLeft(SoDigitos(c.Convenio()), 6, u'0') +
           PadLeft(QString::number(lNumero), 6, u'0');
}

QString TDOZuBancoCredisis::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // Five zeros and the 20-character field make the 25 positions a boleto's barcode reserves for
    // the free field. A change to the width of MontarCampoNossoNumero would break that total.
    return QStringLiteral("00000") + MontarCampoNossoNumero(ATitulo);
}

QString TDOZuBancoCredisis::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    // The title plays no part, since the values come from the beneficiary. The account is
    // converted to a number, so its leading zeros are not shown: agency 0101, digit 1, account
    // 00012345 and digit 6 give "0101-1/12345-6".
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia() + u'-' + c.AgenciaDigito() + u'/' + QString::number(Inteiro(c.Conta())) + u'-' + c.ContaDigito();
}

QString TDOZuBancoCredisis::MontarCampoCarteira(const TDOZuTitulo &ATitulo)
{
    const QString &lModalidade = Boleto().Cedente().Modalidade();
    // The slash appears only with a modality: portfolio 17 and modality 019 give "17/019", and an
    // empty modality gives "17".
    return lModalidade.isEmpty() ? ATitulo.Carteira() : ATitulo.Carteira() + u'/' + lModalidade;
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoCredisis::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The owner's layout setting picks the table, not anything in the code itself. Code 25 is a
    // write-off by protest in CNAB 240 but waived interest in CNAB 400, so the setting must match
    // the file the code came from.
    const bool l240 = Boleto().LayoutRemessa() == c240;
    return MembroDoCodigo<TDOZuTipoOcorrencia>(
        ACodOcorrencia, {l240 ? std::span<const TOcorrencia>(kTipos240) : std::span<const TOcorrencia>(kTipos400), kTiposComuns},
        toRetornoOutrasOcorrencias);
}

QString TDOZuBancoCredisis::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    const bool l240 = Boleto().LayoutRemessa() == c240;
    // A kind with a row in neither table comes out as "02", so the result cannot show that the
    // kind was unknown.
    return CodigoDoMembro<TDOZuTipoOcorrencia>(
        ATipoOcorrencia,
        {l240 ? std::span<const TOcorrencia>(kCodigos240) : std::span<const TOcorrencia>(kCodigos400), kCodigosComuns},
        QStringLiteral("02"));
}

QString TDOZuBancoCredisis::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The description is reached through the kind's code, so kinds that share a code share a text,
    // and a kind that falls back to "02" is described as "02" is.
    const int lCodigo = Inteiro(TipoOcorrenciaToCod(ATipoOcorrencia));
    const std::span<const TCodigoTexto<int>> lLinhas =
        Boleto().LayoutRemessa() == c240 ? std::span<const TCodigoTexto<int>>(kDescricoes240) : kDescricoes400;
    for (const TCodigoTexto<int> &l : lLinhas)
        if (l.Membro == lCodigo)
            return QString::fromUtf8(l.Texto);
    return QString();
}

// The rows both layouts share are read after the layout's own and win over them.
QString TDOZuBancoCredisis::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // Searching the shared rows first is what gives them precedence; the layout's rows are
    // consulted only when this finds nothing. Reason 15 of a write-off always passes to the second
    // search, as no shared write-off row has it.
    const char *lTexto = TextoMotivo(kMotivosComuns, ATipoOcorrencia, ACodMotivo);
    if (!lTexto)
        lTexto = TextoMotivo(Boleto().LayoutRemessa() == c240 ? std::span<const TMotivos>(kMotivos240) : kMotivos400,
                             ATipoOcorrencia, ACodMotivo);
    return lTexto ? QString::fromUtf8(lTexto) : QString();
}

// --- remittances

bool TDOZuBancoCredisis::ConvenioLongo() const { return Boleto().Cedente().Convenio().trimmed().size() >= 7; }

QString TDOZuBancoCredisis::FormatarNossoNumeroConvenio(const TDOZuTitulo &ATitulo) const
{
    const QString &lConvenio = Boleto().Cedente().Convenio();
    const QString lNumero = ATitulo.NossoNumero();
    // Each test gives only an upper limit, so the tests must run from the shortest agreement to
    // the longest. The first two forms are 11 characters wide, 4 + 7 and 6 + 5: agreement "123"
    // with number "000056" gives "01230000056".
    if (lConvenio.size() <= 4)
        return PadLeft(lConvenio, 4, u'0') + PadLeft(lNumero, 7, u'0');
    if (lConvenio.size() <= 6)
        return PadLeft(lConvenio, 6, u'0') + PadLeft(lNumero, 5, u'0');
    // Here the number is cut to its last ten characters but not padded, so a shorter one gives a
    // shorter result: "1234567" with "000031" gives "1234567000031".
    if (lConvenio.size() == 7)
        return lConvenio + lNumero.right(10);
    // An agreement of eight characters or more adds no prefix, and the title's number is returned
    // as it is.
    return lNumero;
}

namespace {

// The protest code: the negativation or protest asked for, or what the title's dates say.
QString CodigoProtesto(const TDOZuTitulo &t)
{
    // The day type chooses between 4 for calendar days and 5 for business days. It serves both an
    // explicit cnNegativar and a title that carries only a negativation date.
    const QString lNegativar = t.TipoDiasNegativacao() == diUteis ? QStringLiteral("5") : QStringLiteral("4");
    switch (t.CodigoNegativacao()) {
    case cnProtestarCorrido: return QStringLiteral("1");
    case cnProtestarUteis: return QStringLiteral("2");
    case cnNaoProtestar: return QStringLiteral("3");
    case cnNegativar: return lNegativar;
    case cnNaoNegativar: return QStringLiteral("6");
    default:
        // Dates matter only when the title has none of the codes above. A negativation date is
        // tested first, so a title with both dates is sent for negativation and its protest date
        // has no effect on the code.
        if (t.DataNegativacao() > 0)
            return lNegativar;
        if (t.DataProtesto() > 0)
            return t.TipoDiasProtesto() == diUteis ? QStringLiteral("2") : QStringLiteral("1");
        return QStringLiteral("3");
    }
}

QString Especie(const QString &AEspecie, const char *ANe)
{
    struct TEspecie {
        const char *Sigla, *Codigo;
    };
    // The table is built on each call because one abbreviation comes from the caller: code "21"
    // answers to "NE" in CNAB 240 and to "ME" in CNAB 400.
    const TEspecie kEspecies[] = {{"DMI", "03"}, {"DSI", "05"}, {"NP", "12"}, {"RC", "17"}, {ANe, "21"}, {"NF", "23"}};
    for (const TEspecie &e : kEspecies)
        if (AEspecie == QLatin1StringView(e.Sigla))
            return QString::fromLatin1(e.Codigo);
    // An abbreviation without a row is returned unchanged, so a title that already holds the
    // numeric code keeps it. The comparison is exact, so "dmi" is not recognised as "DMI".
    return AEspecie;
}

}  // namespace

void TDOZuBancoCredisis::PrepararTitulo240(const TDOZuTitulo &t)
{
    // FValores outlives the title, so a value for the records must be set on every path here; one
    // left out would carry over from the title before.
    TValores &v = FValores;
    switch (t.OcorrenciaOriginal().Tipo()) {
    case toRemessaBaixar: v.Movimento = QStringLiteral("50"); break;
    case toRemessaCancelarInstrucao: v.Movimento = QStringLiteral("51"); break;
    case toRemessaAlterarDadosEmissaoBloqueto: v.Movimento = QStringLiteral("31"); break;
    default: v.Movimento = QStringLiteral("01"); break;
    }
    v.NossoNumero = MontarCampoNossoNumero(t);
    v.Especie = Especie(t.EspecieDoc(), "NE");
    // The emission code follows the beneficiary's setting, so it is the same for titles written
    // under the same setting. An unlisted setting leaves two blanks, keeping the width.
    switch (Boleto().Cedente().ResponEmissao()) {
    case tbCliEmite: v.Emissao = QStringLiteral("22"); break;
    case tbBancoEmite: v.Emissao = QStringLiteral("11"); break;
    case tbBancoReemite: v.Emissao = QStringLiteral("41"); break;
    case tbBancoNaoReemite: v.Emissao = QStringLiteral("52"); break;
    default: v.Emissao = QStringLiteral("  "); break;
    }
    v.Protesto = CodigoProtesto(t);
    // The days run from the due date: due on the 10th with protest on the 15th of the same month
    // gives "05". A protest date that is unset or not after the due date gives "00".
    v.DiasProtesto = t.DataProtesto() > t.Vencimento() ? PadLeft(QString::number(DaysBetween(t.Vencimento(), t.DataProtesto())), 2, u'0')
                                                       : QStringLiteral("00");
}

// The file's titles are numbered from its header: each title's segments are 3i + 1 to 3i + 3.
QString TDOZuBancoCredisis::GerarRegistroHeader240(int ANumeroRemessa)
{
    // Without this reset, a second file from the same object would go on with the first file's
    // segment numbers.
    fTitulosLote = 0;
    return TDOZuBancoClass::GerarRegistroHeader240(ANumeroRemessa);
}

QString TDOZuBancoCredisis::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    PrepararTitulo240(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    // This is the count of segments already written, not the next number: the third title has two
    // before it, so it passes 6 and its P, Q and R segments are 7, 8 and 9. The factor 3 must
    // match the number of segments listed below.
    c.SegmentosLote = 3 * fTitulosLote;
    const QString lTexto = MontarRegistros(
        LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ, TTipoRegistroCnab::SegmentoR}, c);
    // The count moves only after the three segments are built, so a title that fails with an
    // exception uses up no numbers.
    ++fTitulosLote;
    return lTexto;
}

// The writer leaves the title as it is: the instruction "07" of a title without a protest goes
// to the record only.
void TDOZuBancoCredisis::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    // Makes the first title of the new file read the beneficiary again; otherwise the document,
    // agreement and account of the previous file would be reused.
    fArquivoPreparado = false;
    TDOZuBancoClass::GerarRegistroHeader400(ANumeroRemessa, ARemessa);
}

void TDOZuBancoCredisis::PrepararTitulo400(const TDOZuTitulo &t)
{
    TValores &v = FValores;
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // These four values are taken once per file, with its first title. A change to the beneficiary
    // between two titles is not seen until the next header clears the flag, which keeps the record
    // type the same throughout a file.
    if (!fArquivoPreparado) {
        v.Documento = LetrasEDigitos(lCedente.CNPJCPF());
        v.Convenio = lCedente.Convenio().trimmed();
        // Only the last eight characters are kept, so "000012345678" becomes "12345678".
        v.Conta8 = lCedente.Conta().right(8);
        v.Longo = ConvenioLongo();
        fArquivoPreparado = true;
    }
    const int lCarteira = StrToInt(t.Carteira());
    // Portfolios 11, 31 and 51 go out without a number whoever issues the boleto; 12, 15 and 17 do
    // so unless the client issues it. Portfolio 17 under tbCliEmite thus carries its number and
    // digit, while under tbBancoEmite it carries an empty number and a blank digit.
    const bool lSemNumero = lCarteira == 11 || lCarteira == 31 || lCarteira == 51 ||
                            (UtilBancos::Um(lCarteira, {12, 15, 17}) && lCedente.ResponEmissao() != tbCliEmite);
    v.NossoNumero400 = lSemNumero ? QString() : FormatarNossoNumeroConvenio(t);
    v.Digito400 = lSemNumero ? QStringLiteral(" ") : CalcularDigitoVerificador(t);
    // The movement codes are those of CNAB 400 and differ from the 240 ones: a write-off is "02"
    // here and "50" there. A kind not listed, a plain registration included, goes out as "01".
    switch (t.OcorrenciaOriginal().Tipo()) {
    case toRemessaBaixar: v.Movimento = QStringLiteral("02"); break;
    case toRemessaConcederAbatimento: v.Movimento = QStringLiteral("04"); break;
    case toRemessaCancelarAbatimento: v.Movimento = QStringLiteral("05"); break;
    case toRemessaCancelarDesconto: v.Movimento = QStringLiteral("32"); break;
    case toRemessaAlterarVencimento: v.Movimento = QStringLiteral("06"); break;
    case toRemessaProtestar: v.Movimento = QStringLiteral("09"); break;
    case toRemessaCancelarInstrucaoProtestoBaixa:
    case toRemessaCancelarInstrucaoProtesto: v.Movimento = QStringLiteral("10"); break;
    case toRemessaDispensarJuros: v.Movimento = QStringLiteral("11"); break;
    case toRemessaAlterarNomeEnderecoSacado: v.Movimento = QStringLiteral("12"); break;
    case toRemessaAlterarNumeroControle: v.Movimento = QStringLiteral("08"); break;
    case toRemessaOutrasOcorrencias: v.Movimento = QStringLiteral("31"); break;
    case toRemessaAlterarControleParticipante: v.Movimento = QStringLiteral("07"); break;
    case toRemessaAlterarModalidade: v.Movimento = QStringLiteral("40"); break;
    default: v.Movimento = QStringLiteral("01"); break;
    }
    v.Especie = PadLeft(Especie(t.EspecieDoc(), "ME"), 2, u'0');
    // The field is set to five blanks first, so a portfolio or title type without a code does not
    // inherit the previous title's. Each code below is also five characters, two digits and three
    // letters.
    v.Caracteristica = QStringLiteral("     ");
    if (lCarteira == 11 || lCarteira == 17) {
        switch (lCedente.CaracTitulo()) {
        case tcVinculada: v.Caracteristica = QStringLiteral("02VIN"); break;
        case tcDescontada: v.Caracteristica = QStringLiteral("04DSC"); break;
        case tcVendor: v.Caracteristica = QStringLiteral("08VDR"); break;
        default: break;
        }
    }
    // An empty second instruction becomes "00", so the pair built below is still four characters
    // wide.
    const QString lInstrucao2 = PadLeft(t.Instrucao2().trimmed(), 2, u'0');
    v.DiasProtesto = QStringLiteral("  ");
    // The protest must fall after the due date, which keeps the day count from being negative. A
    // title with no protest date, or with one on or before the due date, takes the other branch.
    if (t.DataProtesto() > 0 && t.DataProtesto() > t.Vencimento()) {
        const int d = DaysBetween(t.Vencimento(), t.DataProtesto());
        // Three to five days have an instruction of their own, and other counts use "06" with the
        // days written apart. Without other instructions, 4 days give "0400" and blank days, and
        // 10 days give "0600" and "10".
        const QString p = d >= 3 && d <= 5 ? QStringLiteral("0") + QString::number(d) : QStringLiteral("06");
        const QString lInstrucao1 = t.Instrucao1().trimmed();
        // An instruction of its own beside a protest date: both instructions as the title holds them.
        v.Instrucoes = lInstrucao1.isEmpty() || lInstrucao1 == p ? p + lInstrucao2 : PadLeft(lInstrucao1, 2, u'0') + lInstrucao2;
        // The test looks at the instruction derived from the dates, not the one sent, so the days
        // are also filled in when the title's own first instruction takes its place.
        if (p == u"06")
            v.DiasProtesto = PadLeft(QString::number(d), 2, u'0');
    } else {
        // The title's first instruction is not read on this branch; only the second one is kept,
        // after the fixed "07".
        v.Instrucoes = QStringLiteral("07") + lInstrucao2;
    }
    // There are three outcomes: no discount gives zeros, a discount dated after 1 January 2000
    // gives its date, so 15 March 2024 becomes "150324", and a discount without such a date gives
    // "777777".
    v.DataDesconto = t.ValorDesconto() <= Currency() ? QStringLiteral("000000")
                     : t.DataDesconto() > EncodeDate(2000, 1, 1) ? DataOuZeros(t.DataDesconto(), "ddmmyy")
                                                                  : QStringLiteral("777777");
}

// The detail (type 1 or 7 by the agreement) and its fine record, always written.
void TDOZuBancoCredisis::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // This must come before the records are built, because it also sets Longo, which chooses the
    // detail type below.
    PrepararTitulo400(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    // The count of lines already in the file goes in before each record and must be taken again
    // after the first Add. With only the header written, the detail is built with 1 and the fine
    // record with 2.
    c.Linhas = ARemessa.Count();
    const TLayoutCnabBoleto &lLayout = LayoutCnab400();
    ARemessa.Add(MontarRegistro(lLayout.Registro(FValores.Longo ? TTipoRegistroCnab::Detalhe7 : TTipoRegistroCnab::Detalhe1), c));
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(lLayout.Registro(TTipoRegistroCnab::Detalhe5), c));
}

// --- returns

void TDOZuBancoCredisis::LerRetorno400(TStringList &ARetorno)
{
    // The agreement set in the beneficiary decides the reading table, not the content of the file,
    // so it must be set before a return is read. It is tested afresh here instead of using the
    // Longo kept from a remittance.
    if (ConvenioLongo())
        LerRetorno400Convenio7(ARetorno);
    else
        LerRetorno400Convenio6(ARetorno);
}

// The file's longer numbers are taken while it is read; the bank's own width comes back on every
// path, so a remittance after a return builds its fields at their widths.
void TDOZuBancoCredisis::LerRetorno400Convenio(TStringList &ARetorno, const TRetornoCnabBoleto &ATabela,
                                               int ATamanhoNossoNumero)
{
    ExigirLayoutCnab(QStringLiteral("Retorno CNAB 400"));
    // The old width must be captured before the next line overwrites it. The restorer acts when
    // the function is left, so the width also comes back when the reading ends in an exception.
    TRestaurar lRestaurar{fpTamanhoMaximoNossoNum, fpTamanhoMaximoNossoNum};
    fpTamanhoMaximoNossoNum = ATamanhoNossoNumero;
    LerRetornoCnab(ATabela, ARetorno);
}
