/*
 * Holds Banestes' billing codes and translates them in both directions: return codes to occurrence
 * kinds, remittance kinds to movement codes, document kinds to and from their codes, and reason
 * numbers to text. The return codes form a single table, while the remittance codes live in one
 * array with a column for each layout, which Remessa splits into two tables on its first call.
 * Reason texts go through Motivo, whose flag decides whether an unknown number gets a generic text
 * or an empty one. DescricaoMotivo picks the list from the occurrence kind; TextoDaLista lets the
 * caller name it.
 */
#include "boleto/bancos/TabelasBancoBanestes.h"

#include <span>

#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"04", toRetornoTransferenciaCarteiraEntrada, "04-Transferência de Carteira - Entrada"},
    {"05", toRetornoTransferenciaCarteiraBaixa, "05-Transferencia Carteira - Baixa"},
    {"06", toRetornoLiquidado, "06-Liquidação"},
    {"07", toRetornoRecebimentoInstrucaoConcederDesconto, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {"08", toRetornoRecebimentoInstrucaoCancelarDesconto, "08-Confirmação do Recebimento do Cancelamento do Desconto"},
    {"09", toRetornoBaixado, "09-Baixa"},
    {"11", toRetornoTituloEmSer, "11-Título em Carteira(Em Ser)"},
    {"12", toRetornoAbatimentoConcedido, "12-Confirmação do Recebimento de Instruções de Abatimento"},
    {"13", toRetornoAbatimentoCancelado, "13-Confirmação do Recebimento de Instrução de Cancelamento de Abatimento"},
    {"14", toRetornoVencimentoAlterado, "14-Confirmação do Recebimento de Instrução de Alteração de Vencimento"},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro, "17-Liquidação após Baixa ou Liquidação de Título não Registrado"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de Recebimento de Instrução de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação de Recebimento de Instrução de Sustação/Cancelamento de Protesto"},
    {"21", toRetornoSegundaViaInstrumentoProtesto, "21-Solicitação de Segunda Via de Instrumento de Protesto"},
    {"22", toRetornoSegundaViaInstrumentoProtestoCartorio, "22-Segunda Via de Instrumento de Protesto Emitida pelo Cartório"},
    {"23", toRetornoEncaminhadoACartorio, "23-Remessa a Cartório"},
    {"24", toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "24-Retirada de Cartório e Manutenção em Carteira"},
    {"25", toRetornoBaixaPorProtesto, "25-Protestado e Baixado"},
    {"26", toRetornoInstrucaoRejeitada, "26-Instrução Rejeitada"},
    {"27", toRetornoDadosAlterados, "27-Confirmação do Pedido de Alteração Outros Dados"},
    {"28", toRetornoDebitoTarifas, "28-Débito de Tarifas/Custas"},
    {"29", toRetornoOcorrenciasDoSacado, "29-Ocorrência do Sacado"},
    {"30", toRetornoAlteracaoDadosRejeitados, "30-Alteração de Outros Dados Rejeitada"},
    {"33", toRetornoAcertoDadosRateioCredito, "33-Confirmação da Alteração dos Dados do Rateio de Crédito"},
    {"34", toRetornoCancelamentoDadosRateio, "34-Confirmação do Cancelamento dos Dados do Rateio de Crédito"},
    {"35", toRetornoDesagendamentoDebitoAutomatico, "35-Confirmação do Cancelamento do Débito Automático Agendado"},
    {"40", toRetornoAlteracaoSeuNumero, "40-Confirmação da Alteração do Número do Título Dado pelo Cedente"},
    {"42", toRetornoRecebimentoInstrucaoAlterarDados, "42-Confirmação da Alteração dos Dados do Sacado"},
    {"43", toRetornoAlterarSacadorAvalista, "43-Confirmação da Alteração dos Dados do Sacador Avalista"},
    {"51", toRetornoTituloDDAReconhecidoPagador, "51-Título DDA Reconhecido pelo Sacado"},
    {"52", toRetornoTituloDDANaoReconhecidoPagador, "52-Título DDA Não Reconhecido pelo Sacado"},
    {"53", toRetornoTituloDDARecusadoCIP, "53-Título DDA Recusado pela CIP"},
    {"98", toRetornoProtestado, "98-Instrução de Protesto Processada"},
    {"99", toRetornoRemessaRejeitada, "99-Remessa Rejeitada"},
};
// Remittance codes: CNAB 240 and CNAB 400.
struct TCodigoRemessa {
    // The kind comes first here, the reverse of TCodigoTexto, where the code leads; Remessa swaps
    // the order when it builds its rows.
    TDOZuTipoOcorrencia Membro;
    // String literals, so the rows that Remessa builds can keep the bare pointers without owning
    // any memory.
    const char *C240, *C400;
};
// Each kind has one row, but the codes are not unique. "01" stands for three kinds in the CNAB 240
// column and six in the CNAB 400 one, and it is also the registration code that Remessa passes to
// the table. A kind therefore leads to one code, while "01" alone does not identify a kind. The
// columns often differ: granting a discount is "07" in CNAB 240 and "12" in CNAB 400.
constexpr TCodigoRemessa kRemessa[] = {
    {toRemessaBaixar, "02", "02"}, {toRemessaConcederAbatimento, "04", "04"}, {toRemessaCancelarAbatimento, "05", "05"},
    {toRemessaConcederDesconto, "07", "12"}, {toRemessaCancelarDesconto, "08", "13"},
    {toRemessaAlterarVencimento, "06", "06"}, {toRemessaProtestar, "09", "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "10", "20"}, {toRemessaCancelarInstrucaoProtesto, "11", "18"},
    {toRemessaAlterarSeuNumero, "01", "08"}, {toRemessaAlterarUsoEmpresa, "01", "07"},
    {toRemessaNaoProtestar, "01", "10"}, {toRemessaNaoCobrarJurosMora, "13", "11"},
    {toRemessaAlterarOutrosDados, "31", "01"}, {toRemessaAlterarJurosMora, "12", "17"},
    {toRemessaAlterarMulta, "14", "15"}, {toRemessaDispensarMulta, "15", "16"}, {toRemessaAlterarDesconto, "16", "14"},
    {toRemessaAlterarValorAbatimento, "18", "19"}, {toRemessaAlterarNumeroTituloBeneficiario, "21", "01"},
    {toRemessaAlterarDadosPagador, "23", "23"}, {toRemessaAlterarDadosSacadorAvalista, "24", "24"},
    {toRemessaRecusaAlegacaoPagador, "30", "01"}, {toRemessaAlterarDadosRateioCredito, "33", "01"},
    {toRemessaPedidoCancelamentoDadosRateioCredito, "34", "01"}, {toRemessaPedidoDesagendamentoDebietoAutom, "35", "01"},
};
// The position is the code: the entry at index i has code i + 1, so "CH" is 01, "DM" is 02 and
// "DD", the last of 24, is 24. Especie240 and EspecieRetorno240 both rely on this, so an entry
// inserted or removed in the middle would shift the codes of those after it when writing and when
// reading.
constexpr const char *kEspecies240[] = {
    "CH", "DM", "DMI", "DS", "DSI", "DR", "LC", "NCC", "NCE", "NCI", "NCR", "NP",
    "NPR", "TM", "TS", "NS", "RC", "FAT", "ND", "AP", "ME", "PC", "NF", "DD",
};
// Settlements and write-offs share this list, so it mixes ways of paying (8, "EM CARTÓRIO") with
// grounds for closing a title (14, "PROTESTADO"). Unlike the occurrence texts above, reason texts
// carry no leading number.
constexpr TCodigoTexto<int> kLiquidacao[] = {
    {"01", 1, "POR SALDO"}, {"02", 2, "POR CONTA"}, {"03", 3, "NO PROPRIO BANCO"}, {"04", 4, "COMPENSAÇÃO ELETRONICA"},
    {"05", 5, "COMPENSAÇÃO CONVENCIONAL"}, {"06", 6, "POR MEIO ELETRÔNICO"}, {"07", 7, "DEPOIS DE FERIADO LOCAL"},
    {"08", 8, "EM CARTÓRIO"}, {"09", 9, "COMANDADA BANCO"}, {"10", 10, "COMANDADA CLIENTE ARQUIVO"},
    {"11", 11, "COMANDADA CLIENTE ONLINE"}, {"12", 12, "DECURSO PRAZO CLIENTE"}, {"13", 13, "DECURSO PRAZO BANCO"},
    {"14", 14, "PROTESTADO"}, {"15", 15, "TITULO EXCLUIDO"},
};
// Charge reasons, numbered 1 to 20 without gaps. Motivo finds them by the integer member, so the
// code string and the number of a row must be kept equal.
constexpr TCodigoTexto<int> kTarifas[] = {
    {"01", 1, "TARIFAS DE EXTRATO DE POSIÇÃO"}, {"02", 2, "TAFIFA DE MANUTENÇÃO DE TITULO VENCIDA"},
    {"03", 3, "TARIFA DE SUSTAÇÃO"}, {"04", 4, "TARIFA DE PROTESTO"}, {"05", 5, "TARIFA DE OUTRAS INSTRUÇOES"},
    {"06", 6, "TARIFA DE OUTRAS OCORRENCIAS"}, {"07", 7, "TARIFA DE ENVIO DE DUPLICATA AO SACADO"},
    {"08", 8, "CUSTAS DE PROTESTO"}, {"09", 9, "CUSTAS DE SUSTAÇÃO DE PROTESTO"}, {"10", 10, "CUSTAS DE CARTÓRIO DISTRIBUIDOR"},
    {"11", 11, "CUSTAS DE EDITAL"}, {"12", 12, "TARIFA SOBRE DEVOLUCAO E TITULO VENCIDO"},
    {"13", 13, "TARIFA SOBRE REGISTRO COBRADO NA BAIXA"}, {"14", 14, "TARIFA SOBRE REAPRESENTAÇÃO AUTOMATICA"},
    {"15", 15, "TARIFA SOBRE RATEIO DE CRÉDITO"}, {"16", 16, "TARIFA SOBRE INFORMAÇÃO VIA FAX"},
    {"17", 17, "TARIFA SOBRE PRORROGAÇÃO DE VENCIMENTO"}, {"18", 18, "TARIFA SOBRE ALTERAÇÃO DE ABATIMENTO/DESCONTO"},
    {"19", 19, "TARIFA SOBRE ARQUIVO MENSAL"}, {"20", 20, "TARIFA EMISSÃO BOLETO EMITIDO PELO BANCO"},
};
// File and batch structure errors, read for toRetornoOutrasOcorrencias. Number 99 has its own row,
// so it gives "OUTROS MOTIVOS" even though this list is searched without the generic text.
constexpr TCodigoTexto<int> kOutras[] = {
    {"01", 1, "REMESSA EM DUPLICIDADE"}, {"02", 2, "ERRO NA SEQUÊNCIA DO REGISTRO"}, {"03", 3, "CÓDIGO DO BANCO INVÁLIDO"},
    {"04", 4, "CEDENTE NÃO CADASTRADO"}, {"05", 5, "REGISTRO NÃO É HEADER"}, {"06", 6, "ARQUIVO NAO É REMESSA"},
    {"07", 7, "SERVIÇO NÃO É COBRANCA"}, {"08", 8, "CONTA CORRENTE DIFERENTE DO REGISTRO HEADER"},
    {"09", 9, "CÓDIGO DE OCORRÊNCIA INVÁLIDO"}, {"10", 10, "ERRO NA SEQUÊNCIA DO LOTE"},
    {"11", 11, "NÚMERO DO LOTE DO REGISTRO DETALHES DIFERE DO REGISTRO DE HEADER"},
    {"12", 12, "FALTA REGISTRO DE TRAILLER DO ARQUIVO"},
    {"13", 13, "NÚMERO DO LOTE DO REGISTRO TRAILLER DIFERE DO REGISTRO DE HEADER"},
    {"14", 14, "ERRO NA QUANTIDADE DE REGISTRO DO LOTE"}, {"15", 15, "NÚMERO DO LOTE DO REGISTRO TRAILLER INVÁLIDO"},
    {"16", 16, "ERRO NA QUANTIDADE DE LOTES DO ARQUIVO"}, {"17", 17, "CÓDIGO DO SEGMENTO FORA DE ORDEM"},
    {"18", 18, "CÓDIGO DO REGISTRO FORA DE ORDEM"}, {"19", 19, "CÓDIGO DO REGISTRO INVÁLIDO"}, {"99", 99, "OUTROS MOTIVOS"},
};
// Rejection reasons, also read for confirmed entries, so a row such as 92, "SACADO ELETRÔNICO -
// DDA", can accompany a title that was accepted. Numbers 87 to 91, 93 to 97 and 99 have no row and
// depend on what the caller asks Motivo to do with an unknown number.
constexpr TCodigoTexto<int> kRejeicao[] = {
    {"01", 1, "CODIGO DO BANCO INVALIDO"},
    {"02", 2, "CODIGO DO REGISTRO DETALHE INVALIDO"},
    {"03", 3, "CODIGO DO SEGMENTO INVALIDO"},
    {"04", 4, "CODIGO DE MOVIMENTO NAO PERMITIDO PARA CARTEIRA"},
    {"05", 5, "CODIGO DE MOVIMENTO INVALIDO"},
    {"06", 6, "TIPO/NUMERO DE INCRIÇÃO DO CEDENTE INVALIDO"},
    {"07", 7, "AGENCIA/CONTA/DV INVALIDO"},
    {"08", 8, "NOSSO NUMERO INVALIDO"},
    {"09", 9, "NOSSO NUMERO DUPLICADO"},
    {"10", 10, "CARTEIRA INVALIDA"},
    {"11", 11, "FORMA DE CADASTRAMENTO DO TITULO INVALIDO"},
    {"12", 12, "TIPO DE DOCUMENTO INVALIDO"},
    {"13", 13, "IDENTIFICACAO DA EMISSAO DO BLOQUETO INVALIDA"},
    {"14", 14, "IDENTIFICACAO DA DISTRIBUICAO DO BLOQUETO INVALIDA"},
    {"15", 15, "CARACTERISTICAS DA COBRANCA INCOMPATIVEIS"},
    {"16", 16, "DATA DE VENCIMENTO INVALIDA"},
    {"17", 17, "DATA DE VENCIMENTO ANTERIOR A DATA DE EMISSAO"},
    {"18", 18, "VENCIMENTO FORA DO PRAZO DE OPERACAO"},
    {"19", 19, "TITULOS A CARGO DE BANCOS CORRESPODENTES COM VENCIMENTO INFERIOR A XX DIAS"},
    {"20", 20, "VALOR DO TITULO INVALIDO"},
    {"21", 21, "ESPECIE DO TITULO INVALIDA"},
    {"22", 22, "ESPECIE DO TITULO NAO PERMITIDA PARA A CARTEIRA"},
    {"23", 23, "ACEITE INVALIDO"},
    {"24", 24, "DATA DA EMISSAO INVALIDA"},
    {"25", 25, "DATA DA EMISSAO POSTERIOR A DATA DE ENTRADA"},
    {"26", 26, "CODIGO DE JUROS DE MORA INVALIDO"},
    {"27", 27, "VALOR/TAXA DE JUROS DE MORA INVALIDO"},
    {"28", 28, "CODIGO DO DESCONTO INVALIDO"},
    {"29", 29, "VALOR DO DESCONTO MAIOR OU IGUAL AO VALOR DO TITULO"},
    {"30", 30, "DESCONTO A CONCEDER NAO CONFERE"},
    {"31", 31, "CONCESSAO DE DESCONTO - JA EXISTE DESCONTO ANTERIOR"},
    {"32", 32, "VALOR DO IOF INVALIDO"},
    {"33", 33, "VALOR DO ABATIMENTO INVALIDO"},
    {"34", 34, "VALOR DO ABATIMENTO MAIOR OU IGUAL AO VALOR DO TITULO"},
    {"35", 35, "VALOR A CONCEDER NAO CONFERE"},
    {"36", 36, "CONCESSAO DE ABATIMENTO - JA EXISTE ABATIMENTO ANTERIOR"},
    {"37", 37, "CODIGO PARA PROTESTO INVALIDO"},
    {"38", 38, "PRAZO PARA PROTESTO INVALIDO"},
    {"39", 39, "PEDIDO DE PROTESTO NAO PERMITIDO PARA O TITULO"},
    {"40", 40, "TITULO COM ORDEM DE PROTESTO EMITIDA"},
    {"41", 41, "PEDIDO DE CANCELAMENTO/SUSTACAO PARA TITULOS SEM INSTRUCAO DE PROTESTO"},
    {"42", 42, "CODIGO PARA BAIXA/DEVOLUCAO INVALIDO"},
    {"43", 43, "PRAZO PARA BAIXA/DEVOLUCAO INVALIDO"},
    {"44", 44, "CODIGO DA MOEDA INVALIDO"},
    {"45", 45, "NOME DO SACADO NAO INFORMADO"},
    {"46", 46, "TIPO/NUMERO DE INSCRICAO DO SACADO INVALIDOS"},
    {"47", 47, "ENDERECO DO SACADO NAO INFORMADO"},
    {"48", 48, "CEP INVALIDO"},
    {"49", 49, "CEP SEM PRACA DE COBRANCA (NAO LOCALIZADO)"},
    {"50", 50, "CEP REFERENTE A UM BANCO CORRESPONDENTE"},
    {"51", 51, "CEP INCOMPATIVEL COM A UNIDADE DA FEDERACAO"},
    {"52", 52, "UNIDADE DA FEDERACAO INVALIDA"},
    {"53", 53, "TIPO/NUMERO DE INSCRICAO DO SACADOR/AVALISTA INVALIDOS"},
    {"54", 54, "SACADOR/AVALISTA NAO INFORMADO"},
    {"55", 55, "NOSSO NUMERO NO BANCO CORRESPONDENTE NAO INFORMADO"},
    {"56", 56, "CODIGO DO BANCO CORRESPONDENTE NAO INFORMADO"},
    {"57", 57, "CODIGO DA MULTA INVALIDO"},
    {"58", 58, "DATA DA MULTA INVALIDA"},
    {"59", 59, "VALOR/PERCENTUAL DA MULTA INVALIDO"},
    {"60", 60, "MOVIMENTO PARA TITULO NAO CADASTRADO"},
    {"61", 61, "ALTERACAO DA AGENCIA COBRADORA/DV INVALIDA"},
    {"62", 62, "TIPO DE IMPRESSAO INVALIDO"},
    {"63", 63, "ENTRADA TITULO JA CADASTRADO"},
    {"64", 64, "NUMERO DA LINHA INVALIDO"},
    {"65", 65, "CODIGO DO BANCO PARA DEBITO INVALIDO"},
    {"66", 66, "AGENCIA/CONTA/DV PARA DEBITO INVALIDO"},
    {"67", 67, "DADOS PARA DEBITO INCOMPATIVEL COM A IDENTIFICACAO DA EMISSAO DO BLOQUETO"},
    {"68", 68, "DEBITO AUTOMATICO AGENDADO"},
    {"69", 69, "DEBITO NAO AGENDADO - ERRO NOS DADOS DA REMESSA"},
    {"70", 70, "DEBITO NAO AGENDADO - SACADO NAO CONSTA DO CADASTRO DE AUTORIZANTE"},
    {"71", 71, "DEBITO NAO AGENDADO - CEDENTE NAO AUTORIZADO PELO SACADO"},
    {"72", 72, "DEBITO NAO AGENDADO - CEDENTE NAO PARTICIPA DA MODALIDADE DEBITO AUTOMATICO"},
    {"73", 73, "DÉBITO NÃO AGENDADO - CÓDIGO DE MOEDA DIFERENTE DE REAL (R$)"},
    {"74", 74, "DEBITO NAO AGENDADO - DATA VENCIMENTO INVALIDA"},
    {"75", 75, "DEBITO NAO AGENDADO, CONFORME SEU PEDIDO, TITULO NAO REGISTRADO"},
    {"76", 76, "DEBITO NAO AGENDADO, TIPO/NUM. INSCRICAO DO DEBITADO, INVALIDO"},
    {"77", 77, "TRANSFERENCIA PARA DESCONTO NAO PERMITIDA PARA A CARTEIRA DO TITULO"},
    {"78", 78, "DATA INFERIOR OU IGUAL AO VENCIMENTO PARA DEBITO AUTOMATICO"},
    {"79", 79, "DATA DE JUROS DE MORA INVALIDA"},
    {"80", 80, "DATA DO DESCONTO INVALIDA"},
    {"81", 81, "CODIGOS DE OCORRENCIA DO SACADO INVALIDO"},
    {"82", 82, "DATA DA OCORRENCIA INVALIDA"},
    {"83", 83, "IDENTIFICACAO DA EMISSAO DO AVISO INVALIDA"},
    {"84", 84, "VALOR DO TITULO COM OUTRA ALTERACAO SIMULTANEA"},
    {"85", 85, "CODIGO DE MOEDA VARIAVEL INVALIDO"},
    {"86", 86, "SEU NÚMERO INVÁLIDO"},
    {"92", 92, "SACADO ELETRÔNICO - DDA"},
    {"98", 98, "ERRO NA FORMAÇÃO DO CARNÊ"},
};
// clang-format on

QString Motivo(std::span<const TCodigoTexto<int>> ATabela, int ACodigo, bool APadrao)
{
    // A listed number returns its text whatever APadrao says; the flag matters only after the
    // whole list has been searched without a match.
    for (const TCodigoTexto<int> &l : ATabela)
        if (l.Membro == ACodigo)
            return QString::fromUtf8(l.Texto);
    // The generic text carries the number, padded to two digits, so that an unlisted reason can
    // still be identified: 87 in the rejection list becomes "87 - Outros Motivos" and 0 becomes
    // "00 - Outros Motivos". Listed texts have no such prefix. Without the flag the result is a
    // null string, which lets the caller detect that the number is unknown.
    return APadrao ? UtilBancos::PadLeft(QString::number(ACodigo), 2, u'0') + QStringLiteral(" - Outros Motivos") : QString();
}

}  // namespace

namespace TabelasBancoBanestes {

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Ocorrencias()
{
    // One table serves without a layout argument. The pair "02" and toRetornoOutrasOcorrencias is
    // handed over beside the rows and does not replace the row that gives "02" to
    // toRetornoRegistroConfirmado.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> l{kOcorrencias, "02", toRetornoOutrasOcorrencias};
    return l;
}

const TTabelaCodigosCnab<TDOZuTipoOcorrencia> &Remessa(bool A240)
{
    // The two columns as code rows, built once.
    static const auto lColuna = [](bool A240) {
        // This A240 is the lambda's own parameter and hides the function's. It has to be, because
        // the statics below build both columns once, whichever layout the first call asks for.
        std::vector<TOcorrencia> l;
        // Each row turns from kind and two codes into code and kind, with no text. The array's
        // order is kept: {toRemessaConcederDesconto, "07", "12"} becomes "07" in one vector and
        // "12" in the other.
        for (const TCodigoRemessa &r : kRemessa)
            l.push_back({A240 ? r.C240 : r.C400, r.Membro});
        return l;
    };
    // The vectors must be static and declared before the tables. The table type can also be built
    // at compile time over a plain array, as Ocorrencias does, so it refers to rows stored
    // elsewhere; local vectors would leave it pointing at freed memory after the first call. Being
    // const, they cannot grow and move their rows either.
    static const std::vector<TOcorrencia> l240 = lColuna(true), l400 = lColuna(false);
    // Registration has no row in kRemessa, so "01" and toRemessaRegistrar are given here for both
    // layouts. These tables are const and not constexpr because their rows exist only at run time.
    static const TTabelaCodigosCnab<TDOZuTipoOcorrencia> t240{l240, "01", toRemessaRegistrar};
    static const TTabelaCodigosCnab<TDOZuTipoOcorrencia> t400{l400, "01", toRemessaRegistrar};
    return A240 ? t240 : t400;
}

QString Especie240(const QString &AEspecie)
{
    // The code is computed from the position: "DM" sits at index 1, so 1 + 1 is padded to "02".
    // The comparison is exact and case-sensitive.
    for (std::size_t i = 0; i < std::size(kEspecies240); ++i)
        if (AEspecie == QLatin1StringView(kEspecies240[i]))
            return UtilBancos::PadLeft(QString::number(i + 1), 2, u'0');
    // An unlisted or empty kind is written as "99" and not passed through, so the field receives a
    // numeric code whatever the caller supplies.
    return QStringLiteral("99");
}

QString EspecieRetorno240(int ACodigo)
{
    // The range is checked before the index is computed: 1 reads the first entry and 24 the last,
    // while 0 would index -1 and 25 would read past the end. The size is cast to int so that both
    // sides of the comparison are signed.
    if (ACodigo >= 1 && ACodigo <= int(std::size(kEspecies240)))
        return QString::fromLatin1(kEspecies240[ACodigo - 1]);
    // Code 32 lies beyond the array, so it is handled apart instead of filling positions 25 to 31
    // with dummies. Other codes outside the array, including the 99 that Especie240 writes, come
    // back as a null string.
    return ACodigo == 32 ? QStringLiteral("BDP") : QString();
}

QString EspecieRetorno400(QStringView ACodigo)
{
    // A blank field is settled before any number is read. It returns the code "99" and not an
    // abbreviation, which keeps it distinct from the "DV" given to an unlisted number.
    if (ACodigo.trimmed().isEmpty())
        return QStringLiteral("99");
    // Every kind answers to two codes that lie 20 apart, such as 1 and 21 for "DM" or 11 and 31
    // for "DS". This numbering is separate from the CNAB 240 one: 2 is "NP" here, but "DM" in
    // EspecieRetorno240.
    switch (LerInteiroCnab(ACodigo, 0)) {
    case 1: case 21: return QStringLiteral("DM");
    case 2: case 22: return QStringLiteral("NP");
    case 3: case 23: return QStringLiteral("NS");
    case 4: case 24: return QStringLiteral("CS");
    case 5: case 25: return QStringLiteral("RC");
    case 10: case 30: return QStringLiteral("LC");
    case 11: case 31: return QStringLiteral("DS");
    default: return QStringLiteral("DV");
    }
}

QString DescricaoMotivo(TDOZuTipoOcorrencia ATipo, int ACodigo)
{
    // Reason numbers repeat between lists, so the kind must choose first: number 3 is "NO PROPRIO
    // BANCO" for a settlement, "TARIFA DE SUSTAÇÃO" for a charge and "CODIGO DO SEGMENTO INVALIDO"
    // for a rejection. In these three groups an unlisted number still gets the generic text.
    switch (ATipo) {
    case toRetornoRegistroConfirmado:
    case toRetornoRegistroRecusado:
    case toRetornoInstrucaoRejeitada:
    case toRetornoAlteracaoDadosRejeitados: return Motivo(kRejeicao, ACodigo, true);
    case toRetornoLiquidado:
    case toRetornoBaixado:
    case toRetornoLiquidadoAposBaixaOuNaoRegistro: return Motivo(kLiquidacao, ACodigo, true);
    case toRetornoDebitoTarifas:
    case toRetornoTarifaOcorrencias: return Motivo(kTarifas, ACodigo, true);
    // The generic text is switched off here, so number 20, which has no row, gives an empty string
    // where the groups above would give "20 - Outros Motivos".
    case toRetornoOutrasOcorrencias: return Motivo(kOutras, ACodigo, false);
    default: return QString();
    }
}

QString TextoDaLista(TListaMotivos ALista, int ACodigo)
{
    // Looks a number up in a list named by the caller, without an occurrence kind and without the
    // generic text: number 87 in the rejection list is empty here, but "87 - Outros Motivos"
    // through DescricaoMotivo. A caller can therefore test the result to see whether the number is
    // listed.
    switch (ALista) {
    case TListaMotivos::Rejeicao: return Motivo(kRejeicao, ACodigo, false);
    case TListaMotivos::Liquidacao: return Motivo(kLiquidacao, ACodigo, false);
    // Any enumerator other than the two above reads the charge list, so a list added to
    // TListaMotivos needs its own case before this line.
    default: return Motivo(kTarifas, ACodigo, false);
    }
}

}  // namespace TabelasBancoBanestes
