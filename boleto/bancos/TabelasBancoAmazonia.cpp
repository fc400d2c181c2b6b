/*
 * Answers four questions about Banco da Amazônia billing from fixed arrays: which occurrence a
 * return code means, which movement code an instruction takes, which CNAB 240 code a document kind
 * has, and what a reason number says. The first two hand out references to static tables that wrap
 * the arrays; the others scan an array and return a new string. A return is read in two steps: the
 * code gives an occurrence kind, and DescricaoMotivo uses that kind to choose the reason list,
 * because one number has different meanings in different lists. Nothing here changes at run time.
 */
#include "boleto/bancos/TabelasBancoAmazonia.h"

#include <span>

#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias240[] = {
    {"02", toRetornoRegistroConfirmado, "02 – Entrada confirmada"},
    {"03", toRetornoRegistroRecusado, "03 – Entrada Rejeitada"},
    {"04", toRetornoTransferenciaCarteiraEntrada, "04 – Transferência de Carteira/Entrada"},
    {"05", toRetornoTransferenciaCarteiraBaixa, "05 – Transferência de Carteira/Baixa"},
    {"06", toRetornoLiquidado, "06 – Liquidação"},
    {"09", toRetornoBaixaAutomatica, "09 – Baixa"},
    {"11", toRetornoTituloEmSer, "11 – Títulos em Carteira (em ser)"},
    {"12", toRetornoAbatimentoConcedido, "12 – Confirmação Recebimento Instrução de Abatimento"},
    {"13", toRetornoAbatimentoCancelado, "13 – Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {"14", toRetornoVencimentoAlterado, "14 – Confirmação Recebimento Instrução Alteração de Vencimento"},
    {"15", toRetornoBaixadoFrancoPagamento, "15 – Franco de Pagamento"},
    {"17", toRetornoLiquidadoSemRegistro, "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19 – Confirmação Recebimento Instrução de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20 – Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {"23", toRetornoEntradaEmCartorio, "23 – Remessa a Cartório"},
    {"24", toRetornoRetiradoDeCartorio, "24 – Retirada de Cartório e Manutenção em Carteira"},
    {"25", toRetornoBaixaPorProtesto, "25 – Protestado e Baixado"},
    {"26", toRetornoInstrucaoRejeitada, "26 – Instrução Rejeitada"},
    {"27", toRetornoAlteracaoUsoCedente, "27 – Confirmação do Pedido de Alteração de Outros Dados"},
    {"28", toRetornoDebitoTarifas, "28 – Débito de Tarifas/Custas"},
    {"29", toRetornoOcorrenciasDoSacado, "29 – Ocorrências do Sacado"},
    {"30", toRetornoAlteracaoDadosRejeitados, "30 – Alteração de Dados Rejeitada"},
    {"44", toRetornoChequeDevolvido, "44 – Título pago com cheque devolvido"},
    {"50", toRetornoChequePendenteCompensacao, "50 – Título pago com cheque pendente de compensação"},
};
// CNAB 400 codes are not interchangeable with the CNAB 240 ones above, even where the number is
// the same: "05" is a settlement without registration here but a portfolio transfer there, and
// "28" is upkeep of an overdue title here but a charge debit there. No code or kind repeats inside
// either array, so a new row should keep the mapping unambiguous in both directions.
constexpr TOcorrencia kOcorrencias400[] = {
    {"02", toRetornoRegistroConfirmado, "02-Confirmação de Entrada de Título"},
    {"03", toRetornoRegistroRecusado, "03-Comando recusado"},
    {"05", toRetornoLiquidadoSemRegistro, "05-Liquidado sem registro"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"},
    {"07", toRetornoLiquidadoPorConta, "07-Liquidação por Conta"},
    {"08", toRetornoLiquidadoSaldoRestante, "08-Liquidação por Saldo"},
    {"10", toRetornoBaixaSolicitada, "10-Baixa Solicitada"},
    {"11", toRetornoTituloEmSer, "11-Titulos em Ser"},
    {"12", toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Alteração de Vencimento do Titulo"},
    {"15", toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {"16", toRetornoConfirmacaoAlteracaoJurosMora, "16-Confirmação de alteração de juros de mora"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de recebimento de instruções para protesto"},
    {"20", toRetornoDebitoEmConta, "20-Débito em Conta"},
    {"21", toRetornoNomeSacadoAlterado, "21-Alteração do Nome do Sacado"},
    {"22", toRetornoEnderecoSacadoAlterado, "22-Alteração do Endereço do Sacado"},
    {"23", toRetornoEntradaEmCartorio, "23-Indicação de encaminhamento a cartório"},
    {"24", toRetornoProtestoSustado, "24-Sustar Protesto"},
    {"25", toRetornoJurosDispensados, "25-Dispensar Juros"},
    {"28", toRetornoManutencaoTituloVencido, "28-Manutenção de titulo vencido"},
    {"31", toRetornoDescontoConcedido, "31-Conceder desconto"},
    {"32", toRetornoDescontoCancelado, "32-Não conceder desconto"},
    {"33", toRetornoDescontoRetificado, "33-Retificar desconto"},
    {"34", toRetornoAlterarDataDesconto, "34-Alterar data para desconto"},
    {"35", toRetornoRecebimentoInstrucaoAlterarJuros, "35-Cobrar multa"},
    {"36", toRetornoRecebimentoInstrucaoDispensarJuros, "36-Dispensar multa"},
    {"37", toRetornoDispensarIndexador, "37-Dispensar indexador"},
    {"38", toRetornoDispensarPrazoLimiteRecebimento, "38-Dispensar prazo limite para recebimento"},
    {"39", toRetornoAlterarPrazoLimiteRecebimento, "39-Alterar prazo limite para recebimento"},
    {"44", toRetornoChequeDevolvido, "44-Título pago com cheque devolvido"},
    {"46", toRetornoChequePendenteCompensacao, "46-Título pago com cheque, aguardando compensação"},
    {"72", toRetornoTipoCobrancaAlterado, "72-Alteração de tipo de cobrança"},
    {"96", toRetornoDespesasProtesto, "96-Despesas de Protesto"},
    {"97", toRetornoDespesasSustacaoProtesto, "97-Despesas de Sustação de Protesto"},
    {"98", toRetornoDebitoCustasAntecipadas, "98-Débito de Custas Antecipadas"},
};
// These rows leave out the text, since they only pair a movement code with a remittance kind.
// Registration has no row: its "01" is supplied together with toRemessaRegistrar when
// Movimentos240 builds the table.
constexpr TOcorrencia kMovimentos240[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaConcederDesconto}, {"08", toRemessaCancelarDesconto},
    {"09", toRemessaProtestar}, {"10", toRemessaCancelarInstrucaoProtesto}, {"12", toRemessaAlterarNomeEnderecoSacado},
    {"31", toRemessaDispensarJuros},
};
// The member here is the abbreviation and the code is what goes in the file, so Especie240
// searches by the second column and returns the first. Row order carries no meaning.
constexpr TCodigoTexto<const char *> kEspecies240[] = {
    {"02", "DM"}, {"17", "RC"}, {"12", "NP"}, {"16", "NS"}, {"19", "ND"}, {"04", "DS"},
};
// Write-off reasons. The texts already start with their number, so a caller that adds the code
// would show it twice. Code 0 is a real entry here, as it is in kEntrada and kTipoCobranca: a
// reason passed as 0 gets "00-Solicitada pelo cliente" and not an empty text.
constexpr TCodigoTexto<int> kBaixa[] = {
    {"00", 0, "00-Solicitada pelo cliente"}, {"14", 14, "14-Protestado"}, {"15", 15, "15-Protestado"},
    {"18", 18, "18-Por alteração de carteira"}, {"19", 19, "19-Débito automático"},
    {"31", 31, "31-Liquidado anteriormente"}, {"32", 32, "32-Habilitado em processo"},
    {"33", 33, "33-Incobrável por nosso intermédio"}, {"34", 34, "34-Transferido para créditos em liquidação"},
    {"46", 46, "46-Por alteração da variação"}, {"47", 47, "47-Por alteração da variação"}, {"51", 51, "51-Acerto"},
    {"90", 90, "90-Baixa automática"},
};
// Charge reasons, read for toRetornoDebitoTarifas. The numbers run from 1 to 20 without a gap, so
// 0 or 21 finds no row and gives an empty text.
constexpr TCodigoTexto<int> kTarifas[] = {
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
// Settlement reasons, shared by the settlement kinds listed in DescricaoMotivo. Numbers 6 and 8
// have no row, so the position in the array is not the code and the list has to be searched by
// member.
constexpr TCodigoTexto<int> kLiquidacao[] = {
    {"01", 1, "01-Liquidação normal"}, {"02", 2, "02-Liquidação parcial"}, {"03", 3, "03-Liquidação por saldo"},
    {"04", 4, "04-Liquidação com cheque a compensar"},
    {"05", 5, "05-Liquidação de título sem registro (carteira 7 tipo 4)"}, {"07", 7, "07-Liquidação na apresentação"},
    {"09", 9, "09-Liquidação em cartório"},
};
// How a confirmed title came in. Numbers 16 to 18 also exist in the charge and refusal lists with
// other meanings, which is why the occurrence kind must be known before the number is looked up.
constexpr TCodigoTexto<int> kEntrada[] = {
    {"00", 0, "00-Por meio magnético"}, {"11", 11, "11-Por via convencional"},
    {"16", 16, "16-Por alteração do código do cedente"}, {"17", 17, "17-Por alteração da variação"},
    {"18", 18, "18-Por alteração de carteira"},
};
// Reasons for a change of collection type. With just 0 and 52 listed, another number leaves the
// occurrence without a reason text.
constexpr TCodigoTexto<int> kTipoCobranca[] = {
    {"00", 0, "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    {"52", 52, "52-Reembolso de título vendor ou descontado"},
};
// Refusal reasons, read for toRetornoComandoRecusado. The numbers jump from 77 to 80 and from 84
// to 99; "99-Outros motivos" is an ordinary row and not a fallback, so 78 yields an empty text and
// not the text of 99.
constexpr TCodigoTexto<int> kRecusa[] = {
    {"01", 1, "01-Identificação inválida"},
    {"02", 2, "02-Variação da carteira inválida"},
    {"03", 3, "03-Valor dos juros por um dia inválido"},
    {"04", 4, "04-Valor do desconto inválido"},
    {"05", 5, "05-Espécie de título inválida para carteira"},
    {"06", 6, "06-Espécie de valor variável inválido"},
    {"07", 7, "07-Prefixo da agência usuária inválido"},
    {"08", 8, "08-Valor do título/apólice inválido"},
    {"09", 9, "09-Data de vencimento inválida"},
    {"10", 10, "10-Fora do prazo"},
    {"11", 11, "11-Inexistência de margem para desconto"},
    {"12", 12, "12-O banco não tem agência na praça do sacado"},
    {"13", 13, "13-Razões cadastrais"},
    {"14", 14, "14-Sacado interligado com o sacador"},
    {"15", 15, "15-Título sacado contra órgão do poder público"},
    {"16", 16, "16-Título preenchido de forma irregular"},
    {"17", 17, "17-Título rasurado"},
    {"18", 18, "18-Endereço do sacado não localizado ou incompleto"},
    {"19", 19, "19-Código do cedente inválido"},
    {"20", 20, "20-Nome do sacado ou do sacador avalista inválido"},
    {"21", 21, "21-Ocorrência não permitida"},
    {"22", 22, "22-Título já baixado"},
    {"23", 23, "23-Faixa nosso número excedida"},
    {"24", 24, "24-Valor do abatimento inválido"},
    {"25", 25, "25-Número do CPF/CNPJ do sacado inválido"},
    {"26", 26, "26-Título sem borderô"},
    {"27", 27, "27-Valor a descontar inválido"},
    {"28", 28, "28-Agência inválida"},
    {"29", 29, "29-Conta inválida"},
    {"30", 30, "30-Data de emissão inválida"},
    {"31", 31, "31-Prazo de protesto inválido"},
    {"32", 32, "32-CEP do sacado inválido"},
    {"33", 33, "33-Nosso número já existente"},
    {"34", 34, "34-Carteira inválida"},
    {"35", 35, "35-Código de movimento inválido"},
    {"36", 36, "36-Abatimento maior ou igual ao valor do título"},
    {"37", 37, "37-Desconto maior ou igual ao valor do título"},
    {"38", 38, "38-Título não cadastrado"},
    {"39", 39, "39-Título já protestado"},
    {"40", 40, "40-Título com instrução de protesto"},
    {"41", 41, "41-Pedido de sustação sem instrução de protesto"},
    {"42", 42, "42-Valor da multa inválido"},
    {"43", 43, "43-Data da multa inválida"},
    {"44", 44, "44-Código de juros inválido"},
    {"45", 45, "45-Data de juros inválida"},
    {"46", 46, "46-Nome do sacado não informado"},
    {"47", 47, "47-Endereço do sacado não informado"},
    {"48", 48, "48-Cidade do sacado não informada"},
    {"49", 49, "49-UF do sacado inválida"},
    {"50", 50, "50-Tipo de inscrição do sacado inválido"},
    {"51", 51, "51-Tipo de inscrição do cedente inválido"},
    {"52", 52, "52-Número de inscrição do cedente inválido"},
    {"53", 53, "53-Código da moeda inválido"},
    {"54", 54, "54-Aceite inválido"},
    {"55", 55, "55-Seu número não informado"},
    {"56", 56, "56-Data de desconto inválida"},
    {"57", 57, "57-Código de desconto inválido"},
    {"58", 58, "58-Valor do IOF inválido"},
    {"59", 59, "59-Quantidade de dias para baixa inválida"},
    {"60", 60, "60-Título com prazo superior a 179 dias em transferencia para carteira 51"},
    {"61", 61, "61-Título já liquidado"},
    {"62", 62, "62-Data de vencimento anterior à data de emissão"},
    {"63", 63, "63-DV do nosso número inválido"},
    {"64", 64, "64-Agência cobradora inválida"},
    {"65", 65, "65-Código de protesto inválido"},
    {"66", 66, "66-Código de baixa inválido"},
    {"67", 67, "67-Valor do título maior que o permitido"},
    {"68", 68, "68-Tipo de documento inválido"},
    {"69", 69, "69-Forma de cadastramento inválida"},
    {"70", 70, "70-Identificação da emissão do bloqueto inválida"},
    {"71", 71, "71-Identificação da distribuição do bloqueto inválida"},
    {"72", 72, "72-Convênio inválido"},
    {"73", 73, "73-Convênio encerrado"},
    {"74", 74, "74-Sacador avalista não informado"},
    {"75", 75, "75-Número de inscrição do sacador avalista inválido"},
    {"76", 76, "76-Instrução não permitida para a carteira"},
    {"77", 77, "77-Alteração de dados não permitida"},
    {"80", 80, "80-Nosso número inválido"},
    {"81", 81, "81-Registro duplicado no arquivo"},
    {"82", 82, "82-Número sequencial do registro inválido"},
    {"83", 83, "83-Código do segmento inválido"},
    {"84", 84, "84-Número do lote inválido"},
    {"99", 99, "99-Outros motivos"},
};
// clang-format on

QString Texto(std::span<const TCodigoTexto<int>> ATabela, int ACodigo)
{
    // The search compares the integer member and never the code string, so the two must agree in a
    // row: {"07", 7, ...} is found by 7. The first match wins, which means a duplicated number
    // would hide the later row. The texts hold accented characters, so they are decoded as UTF-8;
    // reading them as Latin-1 would split each accented letter into two wrong ones.
    for (const TCodigoTexto<int> &l : ATabela)
        if (l.Membro == ACodigo)
            return QString::fromUtf8(l.Texto);
    // A number without a row gives a null string, which also tests as empty, so the caller can
    // tell that there is no text.
    return QString();
}

}  // namespace

namespace TabelasBancoAmazonia {

// Code "06" gives toRetornoLiquidado in both layouts, but "20" is a protest suspension in CNAB 240
// and an account debit in CNAB 400, so A240 must match the layout of the file being read.
const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias(bool A240)
{
    // Beside the rows, the table receives "02" and toRetornoOutrasOcorrencias. They are not a row
    // of the array, where "02" belongs to toRetornoRegistroConfirmado.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l240{kOcorrencias240, "02", toRetornoOutrasOcorrencias};
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l400{kOcorrencias400, "02", toRetornoOutrasOcorrencias};
    // Both operands are static objects of the same type, so the conditional yields one of them and
    // not a temporary copy, and the returned reference stays valid for the rest of the program.
    return A240 ? l240 : l400;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Movimentos240()
{
    // Built at compile time over kMovimentos240, so the array must keep static storage. Adding a
    // row for "01" would duplicate the registration pair given here.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kMovimentos240, "01", toRemessaRegistrar};
    return l;
}

QString Especie240(const QString &AEspecie)
{
    // The match is exact and case-sensitive: "DM" returns "02", while "dm" or " DM" matches
    // nothing and falls through to the return below.
    for (const TCodigoTexto<const char *> &l : kEspecies240)
        if (AEspecie == QLatin1StringView(l.Membro))
            return QString::fromLatin1(l.Codigo);
    // Because the input comes back unchanged, a value that is already a code, such as "02", passes
    // through intact, and an empty kind stays empty. The result is therefore not guaranteed to be
    // a two-digit number.
    return AEspecie;
}

QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int ACodigo, bool A240)
{
    // The kind picks the list before the number is looked up. Reason 1 reads "01-Liquidação
    // normal" for toRetornoLiquidado, "01-Tarifa de Extrato de Posição" for toRetornoDebitoTarifas
    // and "01-Identificação inválida" for toRetornoComandoRecusado.
    switch (ATipo) {
    case toRetornoBaixado:
    case toRetornoBaixaSolicitada:
    case toRetornoDebitoEmConta:
        // This is the one place where the layout changes a reason. Number 15 is "15-Título
        // Excluído" in CNAB 240 and the table's "15-Protestado" in CNAB 400; number 14 reads
        // "14-Protestado" in both. The test has to come before the lookup, since the table has a
        // row for 15 that would otherwise answer for both layouts.
        return A240 && ACodigo == 15 ? QStringLiteral("15-Título Excluído") : Texto(kBaixa, ACodigo);
    case toRetornoComandoRecusado: return Texto(kRecusa, ACodigo);
    case toRetornoDebitoTarifas: return Texto(kTarifas, ACodigo);
    // These kinds tell apart how a title was paid, yet they share one reason list, so number 9
    // reads "09-Liquidação em cartório" whichever of them is passed.
    case toRetornoLiquidado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro:
    case toRetornoLiquidadoEmCartorio:
    case toRetornoLiquidadoPorConta:
    case toRetornoLiquidadoSemRegistro:
    case toRetornoTituloPagoEmCheque: return Texto(kLiquidacao, ACodigo);
    case toRetornoRegistroConfirmado: return Texto(kEntrada, ACodigo);
    case toRetornoTipoCobrancaAlterado: return Texto(kTipoCobranca, ACodigo);
    // A kind that has no list gives the same empty string as an unknown number, so the caller
    // cannot tell the two cases apart from the result.
    default: return QString();
    }
}

}  // namespace TabelasBancoAmazonia
