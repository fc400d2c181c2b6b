// Banco do Brasil's reason texts by occurrence, in their CNAB 240 and CNAB 400 forms.
#include "boleto/bancos/TabelasBancoBrasil.h"

#include <span>

namespace {

// Turns a bank's numeric reason code into its Portuguese text, given the file layout and the kind
// of occurrence. DescricaoMotivo picks a table from those two, Procurar matches the code against
// the rows, and Texto converts the UTF-8 text found to a QString. What a code without a row
// answers depends on the kind: some kinds give an empty string, others the text from Generico,
// which keeps the code's digits and adds " - Outros Motivos". The tables are constant and nothing
// is kept between calls, so calls may come in any order.
struct TMotivo {
    // Compared as text, so a one-digit code must be stored with its leading zero: Procurar turns 7
    // into "07", and a row written "7" would not be found.
    const char *Codigo;
    const char *Texto;
};

// clang-format off
constexpr TMotivo kLiquidacao240[] = {
    {"01", "01-Por saldo"},
    {"02", "02-Parcial"},
    {"03", "03-No proprio banco"},
    {"04", "04-Compensacao eletronica"},
    {"05", "05-Compensacao convencional"},
    {"06", "06-Por meio eletronico"},
    {"07", "07-Apos feriado local"},
    {"08", "08-Em cartorio"},
    {"09", "09-Comandada banco"},
    {"10", "10-Comandada cliente arquivo"},
    {"11", "11-Comandada cliente on-line"},
    {"12", "12-Decurso prazo - cliente"},
    {"13", "13-Decurso prazo - banco"},
    {"30", "30-Liquidação no Guichê de Caixa em cheque"},
    {"99", "99-Liquidado por agendamento"},
};
// Shares no code with kLiquidacao240, so for toRetornoBaixaAutomatica it makes no difference at
// present which table is tried first. A code added to both would answer with the settlement text
// there.
constexpr TMotivo kBaixa[] = {
    {"00", "00-Solicitada pelo cliente"},
    {"14", "14-Protestado"},
    {"15", "15-Título Excluído"},
    {"18", "18-Por alteração de carteira"},
    {"19", "19-Débito automático"},
    {"31", "31-Liquidado anteriormente"},
    {"32", "32-Habilitado em processo"},
    {"33", "33-Incobrável por nosso intermédio"},
    {"34", "34-Transferido para créditos em liquidação"},
    {"46", "46-Por alteração da variação"},
    {"47", "47-Por alteração da variação"},
    {"51", "51-Acerto"},
    {"90", "90-Baixa automática"},
};
// A reason number means nothing without its kind: 11 is "Por via convencional" here but "Comandada
// cliente on-line" in kLiquidacao240.
constexpr TMotivo kEntrada[] = {
    {"00", "00-Por meio magnético"},
    {"11", "11-Por via convencional"},
    {"16", "16-Por alteração do código do cedente"},
    {"17", "17-Por alteração da variação"},
    {"18", "18-Por alteração de carteira"},
};
// Serves both layouts, so a text changed here changes in CNAB 240 and CNAB 400 results alike.
constexpr TMotivo kExclusaoNegativacao[] = {
    {"01", "01-Exclusão cancelada"},
    {"02", "02-Negativação excluída no agente negativador"},
    {"03", "03-Negativação excluída - devolução pelos correios"},
    {"04", "04-Negativação excluída - data de ocorrência decursada"},
    {"05", "05-Negativação excluída - determinação judicial"},
    {"06", "06-Negativação excluída - contestação do interessado"},
    {"07", "07-Negativação excluída - carta não retornou do correio"},
    {"08", "08-Exclusão negativação recusada - registro inexistente"},
    {"15", "09-Exclusão negativação recusada - motivos diversos"},
};
// Also serves both layouts. The rows run from 01 to 15 without a gap; 0 or 16 finds nothing and
// yields an empty string.
constexpr TMotivo kInclusaoNegativacao[] = {
    {"01", "01-Negativação aceita no BB"},
    {"02", "02-Negativação aceita no agente negativador"},
    {"03", "03-Inclusão cancelada"},
    {"04", "04-Negativação recusada - pagador menor de idade"},
    {"05", "05-Negativação recusada - espécie do boleto não permitida"},
    {"06", "06-Negativação recusada - beneficiário não é PJ"},
    {"07", "07-Negativação recusada - moeda do boleto não é Real"},
    {"08", "08-Negativação recusada - endereço do pagador inválido"},
    {"09", "09-Negativação recusada pelo agente negativado"},
    {"10", "10-Negativação recusada - situação do boleto não permite NGTV"},
    {"11", "11-Negativação recusada - cadastro do benef. desatualizado"},
    {"12", "12-Negativação recusada - boleto inexistente"},
    {"13", "13-Negativação recusada - pagador não identificado"},
    {"14", "14-Recusa de tarifação de negativação"},
    {"15", "15-Negativação recusada - motivos diversos"},
};
// Read for toRetornoDebitoTarifas in CNAB 240 only. In CNAB 400 that kind falls to the default
// branch, so 4 gives "04-Tarifa de Protesto" in one layout and "04 - Outros Motivos" in the other.
constexpr TMotivo kTarifas[] = {
    {"01", "01-Tarifa de Extrato de Posição"},
    {"02", "02-Tarifa de Manutenção de Título Vencido"},
    {"03", "03-Tarifa de Sustação"},
    {"04", "04-Tarifa de Protesto"},
    {"05", "05-Tarifa de Outras Instruções"},
    {"06", "06-Tarifa de Outras Ocorrências"},
    {"07", "07-Tarifa de Envio de Duplicata ao Sacado"},
    {"08", "08-Custas de Protesto"},
    {"09", "09-Custas de Sustação de Protesto"},
    {"10", "10-Custas de Cartório Distribuidor"},
    {"11", "11-Custas de Edital"},
    {"12", "12-Tarifa Sobre Devolução de Título Vencido"},
    {"13", "13-Tarifa Sobre Registro Cobrada na Baixa/Liquidação"},
    {"14", "14-Tarifa Sobre Reapresentação Automática"},
    {"15", "15-Tarifa Sobre Rateio de Crédito"},
    {"16", "16-Tarifa Sobre Informações Via Fax"},
    {"17", "17-Tarifa Sobre Prorrogação de Vencimento"},
    {"18", "18-Tarifa Sobre Alteração de Abatimento/Desconto"},
    {"19", "19-Tarifa Sobre Arquivo mensal (Em Ser)"},
    {"20", "20-Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
};
// Numbered differently from kLiquidacao240: settlement by balance is 03 here and 01 there, so the
// two tables can't stand in for each other. 06 and 08 have no row and give an empty string.
constexpr TMotivo kLiquidacao400[] = {
    {"01", "01-Liquidação normal"},
    {"02", "02-Liquidação parcial"},
    {"03", "03-Liquidação por saldo"},
    {"04", "04-Liquidação com cheque a compensar"},
    {"05", "05-Liquidação de título sem registro (carteira 7 tipo 4)"},
    {"07", "07-Liquidação na apresentação"},
    {"09", "09-Liquidação em cartório"},
};
// The 00 row is a real reason, found for the number 0. A caller that turns an unreadable code into
// 0 would therefore get this transfer text.
constexpr TMotivo kTransferencia[] = {
    {"00", "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {"52", "52-Reembolso de título vendor ou descontado"},
};
// Codes arrive as integers, so the letter codes are held as 101 to 109. Those rows carry no code
// in their text: 104 gives just "Pagador DDA", while 8 gives "08-Nosso numero invalido".
constexpr TMotivo kRejeicao240[] = {
    {"01", "01-Codigo do banco invalido"},
    {"02", "02-Codigo do registro detalhe invalido"},
    {"03", "03-Codigo do segmento invalido"},
    {"04", "04-Codigo de movimento nao permitido para carteira"},
    {"05", "05-Codigo de movimento invalido"},
    {"06", "06-Tipo/numero de inscricao do cedente invalidos"},
    {"07", "07-Agencia/conta/DV invalido"},
    {"08", "08-Nosso numero invalido"},
    {"09", "09-Nosso numero duplicado"},
    {"10", "10-Carteira invalida"},
    {"11", "11-Forma de cadastramento do titulo invalido"},
    {"12", "12-Tipo de documento invalido"},
    {"13", "13-Identificacao da emissao do bloqueto invalida"},
    {"14", "14-Identificacao da distribuicao do bloqueto invalida"},
    {"15", "15-Caracteristicas da cobranca incompativeis"},
    {"16", "16-Data de vencimento invalida"},
    {"17", "17-Data de vencimento anterior a data de emissao"},
    {"18", "18-Vencimento fora do prazo de operacao"},
    {"19", "19-Titulo a cargo de Bancos Correspondentes com vencimento inferior XX dias"},
    {"20", "20-Valor do titulo invalido"},
    {"21", "21-Especie do titulo invalida"},
    {"22", "22-Especie nao permitida para a carteira"},
    {"23", "23-Aceite invalido"},
    {"24", "24-Data da emissao invalida"},
    {"25", "25-Data da emissao posterior a data"},
    {"26", "26-Codigo de juros de mora invalido"},
    {"27", "27-Valor/taxa de juros de mora invalido"},
    {"28", "28-Codigo do desconto invalido"},
    {"29", "29-Valor do desconto maior ou igual ao valor do titulo "},
    {"30", "30-Desconto a conceder nao confere"},
    {"31", "31-Concessao de desconto - ja existe desconto anterior"},
    {"32", "32-Valor do IOF invalido"},
    {"33", "33-Valor do abatimento invalido"},
    {"34", "34-Valor do abatimento maior ou igual ao valor do titulo"},
    {"35", "35-Abatimento a conceder nao confere"},
    {"36", "36-Concessao de abatimento - ja existe abatimento anterior"},
    {"37", "37-Codigo para protesto invalido"},
    {"38", "38-Prazo para protesto invalido"},
    {"39", "39-Pedido de protesto nao permitido para o titulo"},
    {"40", "40-Titulo com ordem de protesto emitida"},
    {"41", "41-Pedido de cancelamento/sustacao para titulos sem instrucao de protesto"},
    {"42", "42-Codigo para baixa/devolucao invalido"},
    {"43", "43-Prazo para baixa/devolucao invalido"},
    {"44", "44-Codigo da moeda invalido"},
    {"45", "45-Nome do sacado nao informado"},
    {"46", "46-Tipo/numero de inscricao do sacado invalidos"},
    {"47", "47-Endereco do sacado nao informado"},
    {"48", "48-CEP invalido"},
    {"49", "49-CEP sem praca de cobranca (nao localizado)"},
    {"50", "50-CEP referente a um Banco Correspondente"},
    {"51", "51-CEP incompativel com a unidade da federacao"},
    {"52", "52-Unidade da federacao invalida"},
    {"53", "53-Tipo/numero de inscricao do sacador/avalista invalidos"},
    {"54", "54-Sacador/Avalista nao informado"},
    {"55", "55-Nosso numero no Banco Correspondente nao informado"},
    {"56", "56-Codigo do Banco Correspondente nao informado"},
    {"57", "57-Codigo da multa invalido"},
    {"58", "58-Data da multa invalida"},
    {"59", "59-Valor/percentual da multa invalido"},
    {"60", "60-Movimento para titulo nao cadastrado"},
    {"61", "61-Alteracao da agencia cobradora/dv invalida"},
    {"62", "62-Tipo de impressao invalido"},
    {"63", "63-Entrada para titulo ja cadastrado"},
    {"64", "64-Numero da linha invalido"},
    {"65", "65-Codigo do banco para debito invalido"},
    {"66", "66-Agencia/conta/DV para debito invalido"},
    {"67", "67-Dados para debito incompativel com a identificacao da emissao do bloqueto"},
    {"88", "88-Arquivo em duplicidade"},
    {"99", "99-Contrato inexistente"},
    {"101", "Rejeição da alteração do número controle do participante"},
    {"102", "Rejeição da alteração dos dados do Pagador"},
    {"103", "Rejeição da alteração dos dados do Sacador/avalista"},
    {"104", "Pagador DDA"},
    {"105", "Registro Rejeitado – Título já Liquidado"},
    {"106", "Código do Convenente Inválido ou Encerrado"},
    {"107", "Título já se encontra na situação Pretendida"},
    {"108", "Valor do Abatimento inválido para cancelamento"},
    {"109", "Não autoriza pagamento parcial"},
};
// A sparse list: 19 has a text, 20 has none and gives an empty string. Some texts use a long dash,
// which needs the UTF-8 conversion in Texto just as the accents do.
constexpr TMotivo kRejeicao400[] = {
    {"01", "01-Identificação inválida"},
    {"19", "19-Código do cedente inválido"},
    {"33", "33-Nosso número já existente"},
    {"45", "45-Carteira"},
    {"63", "63-DV do nosso número inválido"},
    {"73", "73–Numero do controle do participante inválido"},
    {"77", "77–Titulo vencido transferido para a conta 1 – Carteira vinculada"},
    {"80", "80-Nosso número inválido"},
    {"84", "84-Título não localizado na existencia"},
    {"99", "99-Outros motivos"},
};
// clang-format on

const char *Procurar(std::span<const TMotivo> ATabela, int ACodigo)
{
    // rightJustified pads but does not cut by default: 7 becomes "07", 45 stays as it is, and 104
    // stays "104" and so can't match a row "10".
    const QString lCodigo = QString::number(ACodigo).rightJustified(2, u'0');
    // The first match wins, so a second row with the same code in one table would not be reached.
    // The pointer returned refers to a string literal and stays valid after the call.
    for (const TMotivo &m : ATabela)
        if (lCodigo == QLatin1StringView(m.Codigo))
            return m.Texto;
    // Null tells the caller that no row exists, which lets it try a second table or Generico
    // instead.
    return nullptr;
}

// Builds an answer that still shows the code, with spaces around the dash unlike the table texts:
// 5 gives "05 - Outros Motivos".
QString Generico(int ACodigo)
{
    const QString lCodigo = QString::number(ACodigo);
    // A single digit gets a leading zero; anything longer keeps its first two characters, so 123
    // would show as "12".
    return (lCodigo.size() >= 2 ? lCodigo.left(2) : lCodigo.rightJustified(2, u'0')) +
           QStringLiteral(" - Outros Motivos");
}

// Accepts the null that Procurar returns for a missing row and turns it into a null QString, so
// the result can be passed on unchecked.
QString Texto(const char *ATexto) { return ATexto ? QString::fromUtf8(ATexto) : QString(); }

}  // namespace

namespace TabelasBancoBrasil {

QString DescricaoMotivo(bool A240, TDOZuTipoOcorrencia ATipo, int ACodMotivo)
{
    if (A240) {
        switch (ATipo) {
        case toRetornoLiquidado:
        case toRetornoLiquidadoSemRegistro: return Texto(Procurar(kLiquidacao240, ACodMotivo));
        // Two tables in turn: 1 gives "01-Por saldo" from the first, 14 gives "14-Protestado" from
        // the second, and 16, found in neither, gives an empty string.
        case toRetornoBaixaAutomatica: {
            const char *t = Procurar(kLiquidacao240, ACodMotivo);
            return Texto(t ? t : Procurar(kBaixa, ACodMotivo));
        }
        // Looks in kBaixa alone, so 1 answers "01 - Outros Motivos" here, although
        // toRetornoBaixaAutomatica would answer "01-Por saldo".
        case toRetornoBaixaSolicitada:
        case toRetornoDebitoEmConta: {
            const char *t = Procurar(kBaixa, ACodMotivo);
            return t ? Texto(t) : Generico(ACodMotivo);
        }
        case toRetornoRegistroConfirmado: {
            const char *t = Procurar(kEntrada, ACodMotivo);
            return t ? Texto(t) : Generico(ACodMotivo);
        }
        case toRetornoConfirmacaoPedidoExclNegativacao:
        case toRetornoExclusaoNegativacao: return Texto(Procurar(kExclusaoNegativacao, ACodMotivo));
        case toRetornoConfirmacaoRecebPedidoNegativacao:
        case toRetornoInclusaoNegativacao: return Texto(Procurar(kInclusaoNegativacao, ACodMotivo));
        case toRetornoDebitoTarifas: return Texto(Procurar(kTarifas, ACodMotivo));
        // Pads and compares as Procurar does, so 7 finds row 07. A code without a row, such as 68,
        // ends in an empty string and not in Generico's text.
        case toRetornoRegistroRecusado: {
            // Codes above 99 (A1 to A9) are matched whole.
            for (const TMotivo &m : kRejeicao240)
                if (QString::number(ACodMotivo).rightJustified(2, u'0') == QLatin1StringView(m.Codigo))
                    return Texto(m.Texto);
            return QString();
        }
        // Kinds handled only by the CNAB 400 switch end here too: toRetornoComandoRecusado with 19
        // gives "19 - Outros Motivos".
        default: return Generico(ACodMotivo);
        }
    }
    // Reached only when A240 is false, because each branch of the switch above returns, its
    // default included.
    switch (ATipo) {
    case toRetornoChequePendenteCompensacao:
    case toRetornoLiquidado:
    case toRetornoLiquidadoEmCartorio:
    case toRetornoLiquidadoPorConta:
    case toRetornoLiquidadoSaldoRestante:
    case toRetornoLiquidadoSemRegistro: return Texto(Procurar(kLiquidacao400, ACodMotivo));
    case toRetornoComandoRecusado: return Texto(Procurar(kRejeicao400, ACodMotivo));
    case toRetornoConfirmacaoPedidoExclNegativacao:
    case toRetornoExclusaoNegativacao: return Texto(Procurar(kExclusaoNegativacao, ACodMotivo));
    case toRetornoConfirmacaoRecebPedidoNegativacao:
    case toRetornoInclusaoNegativacao: return Texto(Procurar(kInclusaoNegativacao, ACodMotivo));
    case toRetornoTipoCobrancaAlterado:
    case toRetornoTituloPagoEmCheque: return Texto(Procurar(kTransferencia, ACodMotivo));
    // toRetornoBaixaSolicitada and toRetornoRegistroConfirmado have tables in CNAB 240 only. Here
    // 14 for the first comes back as "14 - Outros Motivos", not "14-Protestado".
    default: return Generico(ACodMotivo);
    }
}

}  // namespace TabelasBancoBrasil
