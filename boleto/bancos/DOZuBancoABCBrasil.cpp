/*
 * Turns titles into ABC Brasil (246) boleto numbers, CNAB 240 and CNAB 400 remittance records, and
 * return codes into kinds and texts. The code tables come in a set per layout plus a common one,
 * and the layout set on the boleto chooses between them. For a remittance, a preparation step
 * first derives the title's values into the shared FValores, and the records are then built from
 * the layout with that state in place, so preparing and writing must follow each other title by
 * title. In CNAB 240 the segment sequence and the portfolio totals also build up in the object
 * from the header onwards, so one object writes one such file at a time.
 */
#include "boleto/bancos/DOZuBancoABCBrasil.h"

#include <span>

#include "SysUtils.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kTipos240[] = {
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro}, {"24", toRetornoRetiradoDeCartorio},
    {"25", toRetornoBaixaPorProtesto}, {"26", toRetornoInstrucaoRejeitada}, {"35", toRetornoTituloDDAReconhecidoPagador},
    {"36", toRetornoTituloDDANaoReconhecidoPagador}, {"37", toRetornoTituloDDARecusadoCIP},
};
// Codes 17, 24, 25 and 26 mean something else here than in kTipos240: 24 is
// toRetornoCustasCartorio here and toRetornoRetiradoDeCartorio there. That is why they are kept
// out of kTiposComuns.
constexpr TOcorrencia kTipos400[] = {
    {"17", toRetornoLiquidadoEmCartorio}, {"24", toRetornoCustasCartorio}, {"25", toRetornoRecebimentoInstrucaoProtestar},
    {"26", toRetornoRecebimentoInstrucaoSustarProtesto}, {"51", toRetornoTituloDDAReconhecidoPagador},
    {"52", toRetornoTituloDDANaoReconhecidoPagador}, {"53", toRetornoTituloDDARecusadoCIP},
};
// Rows valid in both layouts. A code that differs between layouts belongs in the two tables above,
// not here; 53 stands both here and in kTipos400, with the same kind.
constexpr TOcorrencia kTiposComuns[] = {
    {"01", toRetornoTituloNaoExiste}, {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado},
    {"04", toRetornoTransferenciaCarteiraEntrada}, {"05", toRetornoTransferenciaCarteiraBaixa},
    {"06", toRetornoLiquidado}, {"07", toRetornoRecebimentoInstrucaoConcederDesconto},
    {"08", toRetornoRecebimentoInstrucaoCancelarDesconto}, {"09", toRetornoBaixaAutomatica},
    {"10", toRetornoBaixadoInstAgencia}, {"11", toRetornoTituloEmSer}, {"12", toRetornoAbatimentoConcedido},
    {"13", toRetornoAbatimentoCancelado}, {"14", toRetornoVencimentoAlterado}, {"15", toRetornoProtestado},
    {"16", toRetornoTituloJaBaixado}, {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto}, {"21", toRetornoEncaminhadoACartorio},
    {"22", toRetornoRetiradoDeCartorio}, {"23", toRetornoEntradaEmCartorio}, {"27", toRetornoAlteracaoUsoCedente},
    {"28", toRetornoDebitoTarifas}, {"29", toRetornoOcorrenciasDoSacado}, {"30", toRetornoAlteracaoDadosRejeitados},
    {"53", toRetornoTituloDDARecusadoCIP}, {"94", toRemessaAlterarVencSustarProtesto},
    {"96", toRemessaAlterarSeuNumero}, {"98", toRetornoConfirmacaoAlteracaoJurosMora},
};
// Kind to code: the layout's own rows first, then the common ones (19, 20 and 22 are reached only
// in the layout that does not name their kinds).
constexpr TOcorrencia kCodigos240[] = {
    {"25", toRetornoBaixaPorProtesto}, {"26", toRetornoInstrucaoRejeitada},
    {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro}, {"24", toRetornoRetiradoDeCartorio},
};
// 25 and 26 share their kinds with 19 and 20 of the common rows, so these rows must be searched
// first: toRetornoRecebimentoInstrucaoProtestar gives 25 in CNAB 400 and 19 in CNAB 240.
constexpr TOcorrencia kCodigos400[] = {
    {"24", toRetornoCustasCartorio}, {"17", toRetornoLiquidadoEmCartorio}, {"25", toRetornoRecebimentoInstrucaoProtestar},
    {"26", toRetornoRecebimentoInstrucaoSustarProtesto},
};
// Not the mirror of kTiposComuns: 10, 15, 16, 21 and 22 are read into a kind but have no row here.
// A code may also come back changed: in CNAB 240, 37 is read as toRetornoTituloDDARecusadoCIP, and
// that kind gives 53.
constexpr TOcorrencia kCodigosComuns[] = {
    {"01", toRetornoTituloNaoExiste}, {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado},
    {"04", toRetornoTransferenciaCarteiraEntrada}, {"05", toRetornoTransferenciaCarteiraBaixa},
    {"06", toRetornoLiquidado}, {"07", toRetornoRecebimentoInstrucaoConcederDesconto},
    {"08", toRetornoRecebimentoInstrucaoCancelarDesconto}, {"09", toRetornoBaixaAutomatica},
    {"11", toRetornoTituloEmSer}, {"12", toRetornoAbatimentoConcedido}, {"13", toRetornoAbatimentoCancelado},
    {"14", toRetornoVencimentoAlterado}, {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto}, {"23", toRetornoEntradaEmCartorio},
    {"27", toRetornoAlteracaoUsoCedente}, {"28", toRetornoDebitoTarifas}, {"29", toRetornoOcorrenciasDoSacado},
    {"30", toRetornoAlteracaoDadosRejeitados}, {"53", toRetornoTituloDDARecusadoCIP},
    {"94", toRemessaAlterarVencSustarProtesto}, {"96", toRemessaAlterarSeuNumero},
    {"98", toRetornoConfirmacaoAlteracaoJurosMora},
};
// Searched by the two-character code, not by the number beside it. The codes in the three kCodigos
// tables all have a row here; a code added there without a text here would give an empty
// description.
constexpr TCodigoTexto<int> kDescricoes[] = {
    {"01", 1, "01-Título Não Existe"}, {"02", 2, "02-Entrada Confirmada"}, {"03", 3, "03-Entrada Rejeitada"},
    {"04", 4, "04-Transferência de Carteira/Entrada"}, {"05", 5, "05-Transferência de Carteira/Baixa"},
    {"06", 6, "06-Liquidação"}, {"07", 7, "07-Confirmação do Recebimento da Instrução de Desconto"},
    {"08", 8, "08-Confirmação do Recebimento do Cancelamento do Desconto"}, {"09", 9, "09-Baixa"},
    {"11", 11, "11-Títulos em Carteira (Em Ser)"}, {"12", 12, "12-Confirmação Recebimento Instrução de Abatimento"},
    {"13", 13, "13-Confirmação Recebimento Instrução de Cancelamento Abatimento"},
    {"14", 14, "14-Confirmação Recebimento Instrução Alteração de Vencimento"},
    {"17", 17, "17-Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    {"19", 19, "19-Confirmação Recebimento Instrução de Protesto"},
    {"20", 20, "20-Confirmação Recebimento Instrução de Sustação/Cancelamento de Protesto"},
    {"23", 23, "23-Remessa a Cartório (Aponte em Cartório)"}, {"24", 24, "24-Retirada de Cartório e Manutenção em Carteira"},
    {"25", 25, "25-Protestado e Baixado (Baixa por Ter Sido Protestado)"}, {"26", 26, "26-Instrução Rejeitada"},
    {"27", 27, "27-Confirmação do Pedido de Alteração de Outros Dados"}, {"28", 28, "28-Débito de Tarifas/Custas"},
    {"29", 29, "29-Ocorrências do Sacado"}, {"30", 30, "30-Alteração de Dados Rejeitada"},
    {"53", 53, "53-Título DDA recusado pela CIP"},
    {"94", 94, "94-Confirma Recebimento de Instrução de Sustar e Alterar Vencimento"},
    {"95", 95, "95-Confirma Recebimento de Instrução de Alteração do \u2018Campo Livre\u2019"},
    {"96", 96, "96-Confirma Recebimento de Instrução de Alteração do \u2018Seu Número\u2019"},
    {"97", 97, "97-Confirma Recebimento de Instrução de Agendamento de Devolução"},
    {"98", 98, "98-Confirma Recebimento de Instrução de Alteração de Mora"},
    {"99", 99, "99-Confirma Recebimento de Instrução de Alteração de Multa"},
};
// The CNAB 240 rejection list runs to 157 codes; it is known by these rows, and its other codes
// have no text, as any code a list does not hold.
constexpr TCodigoTexto<int> kRejeicoes[] = {
    {"01", 0, "BANCO INVÁLIDO"}, {"03", 0, "CÓDIGO DO SEGMENTO INVÁLIDO"}, {"08", 0, "NOSSO NÚMERO INVÁLIDO/DV INVÁLIDO"},
    {"09", 0, "NOSSO NÚMERO DUPLICADO"}, {"10", 0, "CARTEIRA INVÁLIDA"}, {"21", 0, "ESPÉCIE DO TÍTULO INVÁLIDA"},
    {"26", 0, "CÓDIGO DE JUROS DE MORA INVÁLIDO"}, {"45", 0, "NOME DO SACADO NÃO INFORMADO"}, {"48", 0, "CEP INVÁLIDO"},
    {"63", 0, "ENTRADA PARA TÍTULO JÁ CADASTRADO"}, {"AZ", 0, "SEU NÚMERO DUPLICADO"}, {"CT", 0, "TÍTULO JÁ BAIXADO"},
    {"G1", 0, "ENDEREÇO DO SACADOR INCOMPLETO ( LEI 12.039)"}, {"HD", 0, "TÍTULO COM ACEITE"},
};
// Reasons of occurrence 28. The same reason code means something else under another occurrence: 08
// is "Custas de Protesto" here and "Em Cartório" in kCanais.
constexpr TCodigoTexto<int> kTarifas[] = {
    {"01", 0, "Tarifa de Extrato de Posição"}, {"02", 0, "Tarifa de Manutenção de Título Vencido"},
    {"03", 0, "Tarifa de Sustação"}, {"04", 0, "Tarifa de Protesto"}, {"05", 0, "Tarifa de Outras Instruções"},
    {"06", 0, "Tarifa de Outras Ocorrências"}, {"07", 0, "Tarifa de Envio de Duplicata ao Sacado"},
    {"08", 0, "Custas de Protesto"}, {"09", 0, "Custas de Sustação de Protesto"}, {"10", 0, "Custas de Cartório Distribuidor"},
    {"11", 0, "Custas de Edital"}, {"12", 0, "Tarifa Sobre Devolução de Título Vencido"},
    {"13", 0, "Tarifa Sobre Registro Cobrada na Baixa/Liquidação"}, {"16", 0, "Tarifa Sobre Informações Via Fax"},
    {"17", 0, "Tarifa Sobre Prorrogação de Vencimento"}, {"18", 0, "Tarifa Sobre Alteração de Abatimento/Desconto"},
    {"19", 0, "Tarifa Sobre Arquivo mensal (Em Ser)"}, {"20", 0, "Tarifa Sobre Emissão de Bloqueto Pré-Emitido pelo Banco"},
    {"96", 0, "Tarifa Sobre Instruções \u2013 Mês anterior"}, {"97", 0, "Tarifa Sobre Baixas \u2013 Mês anterior"},
    {"98", 0, "Tarifa Sobre Entradas \u2013 Mês anterior"},
    {"99", 0, "Tarifa Sobre Instruções de Protesto/Sustação \u2013 Mês anterior"},
};
// Reasons of occurrences 06, 09 and 17: how the title was paid or written off.
constexpr TCodigoTexto<int> kCanais[] = {
    {"01", 0, "Por Saldo"}, {"02", 0, "Por Conta"}, {"03", 0, "No Próprio Banco"}, {"04", 0, "Compensação Eletrônica"},
    {"05", 0, "Compensação Convencional"}, {"06", 0, "Por Meio Eletrônico"}, {"07", 0, "Após Feriado Local"},
    {"08", 0, "Em Cartório"}, {"09", 0, "Comandada Banco"}, {"10", 0, "Comandada Cliente Arquivo"},
    {"11", 0, "Comandada Cliente On-line"}, {"12", 0, "Decurso Prazo - Cliente"}, {"13", 0, "Decurso Prazo - Banco"},
    {"14", 0, "Protestado"}, {"15", 0, "Título Excluído"},
};
// clang-format on

QString TextoDe(std::span<const TCodigoTexto<int>> ALinhas, const QString &ACodigo)
{
    // The match is on the exact text, so "1" does not find the row "01", and the first matching
    // row wins. The texts hold accented letters in UTF-8, hence fromUtf8, while the codes are
    // plain ASCII.
    for (const TCodigoTexto<int> &l : ALinhas)
        if (ACodigo == QLatin1StringView(l.Codigo))
            return QString::fromUtf8(l.Texto);
    // An unlisted code gives an empty string, not an error, so a return with a new code can still
    // be read.
    return QString();
}

}  // namespace

// Sets the bank's identity and field widths that the base class and the methods below work with.
TDOZuBancoABCBrasil::TDOZuBancoABCBrasil(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    // Check digit of the bank's own number, printed as 246-2.
    fpDigito = 2;
    fpNome = QStringLiteral("ABC Brasil");
    // ConferirBancoRetorno compares the return's header with the same number as a literal, so the
    // two must stay equal.
    fpNumero = 246;
    // Pads the number for the check digit. The free field and the printed number write 10 as a
    // literal, so a change of width has to be made in all three places.
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 8;
    fpTamanhoCarteira = 3;
}

// --- numbers

// Módulo 10, weights 2, 1, ... from the right, over agency and portfolio as held and the number
// in ten digits.
QString TDOZuBancoABCBrasil::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The calculator is a member that keeps its settings between calls, so the formula and the
    // weights are set again before each calculation.
    fpModulo.SetFormulaDigito(frModulo10);
    fpModulo.SetMultiplicadorInicial(2);
    fpModulo.SetMultiplicadorFinal(1);
    fpModulo.SetMultiplicadorAtual(0);
    fpModulo.SetDocumento(Boleto().Cedente().Agencia() + ATitulo.Carteira() +
                          PadLeft(ATitulo.NossoNumero(), fpTamanhoMaximoNossoNum, u'0'));
    // For agency 0001, portfolio 110 and number 1 the document is 00011100000000001. From the
    // right the products are 2, 1, 2 and 1, their sum is 6 and the digit is 4. Leading zeros of
    // the agency change nothing, but the portfolio's length does: it shifts the weights that fall
    // on the agency.
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal());
}

// Agency (4), portfolio (3), operation (7), number (10) and digit; a longer part is left whole so
// the base refuses the free field instead of printing a shifted code.
QString TDOZuBancoABCBrasil::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // 4 + 3 + 7 + 10 + 1 makes the 25 digits of the free field. rightJustified pads but does not
    // cut, unlike a fixed-width field, so an eight-digit operation gives 26 and is noticed.
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia().rightJustified(4, u'0') + ATitulo.Carteira().rightJustified(3, u'0') +
           c.Operacao().rightJustified(7, u'0') + ATitulo.NossoNumero().rightJustified(10, u'0') +
           CalcularDigitoVerificador(ATitulo);
}

// The number as printed on the boleto. Agency 0001 with digit 9, portfolio 110 and number 1 give
// 00019/110/0000000001-4; the agency's digit is shown but takes no part in the check digit.
QString TDOZuBancoABCBrasil::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia() + c.AgenciaDigito() + u'/' + ATitulo.Carteira() + u'/' +
           PadLeft(ATitulo.NossoNumero(), 10, u'0') + u'-' + CalcularDigitoVerificador(ATitulo);
}

// Depends on the beneficiary alone, so the title is left unnamed. Agency 0001, digit 9 and code
// 1234567 give 00019/1234567.
QString TDOZuBancoABCBrasil::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    return c.Agencia() + c.AgenciaDigito() + u'/' + c.CodigoCedente();
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoABCBrasil::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The remittance layout also decides how return codes are read, so it must match the file
    // before its occurrences are converted. A layout other than c240 uses the CNAB 400 rows.
    const bool l240 = Boleto().LayoutRemessa() == c240;
    // A code in neither table becomes toRetornoOutrasOcorrencias, so an unlisted occurrence does
    // not stop the reading.
    return MembroDoCodigo<TDOZuTipoOcorrencia>(
        ACodOcorrencia, {l240 ? std::span<const TOcorrencia>(kTipos240) : std::span<const TOcorrencia>(kTipos400), kTiposComuns},
        toRetornoOutrasOcorrencias);
}

// Gives the code under the layout now set on the boleto; the same kind may give another code after
// the layout changes. A kind without a row gives an empty string, which TipoOcorrenciaToDescricao
// tests for.
QString TDOZuBancoABCBrasil::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    const bool l240 = Boleto().LayoutRemessa() == c240;
    return CodigoDoMembro<TDOZuTipoOcorrencia>(
        ATipoOcorrencia,
        {l240 ? std::span<const TOcorrencia>(kCodigos240) : std::span<const TOcorrencia>(kCodigos400), kCodigosComuns},
        QString());
}

// A kind the bank gives no code answers its text instead of stopping whoever asks (a return
// being read, a screen listing the titles).
QString TDOZuBancoABCBrasil::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The text is found through the code, so it follows the layout too:
    // toRetornoLiquidadoEmCartorio has code 17 in CNAB 400 and none in CNAB 240.
    const QString lCodigo = TipoOcorrenciaToCod(ATipoOcorrencia);
    if (lCodigo.isEmpty())
        return QStringLiteral("Tipo de Ocorrência de Retorno não suportada!");
    return TextoDe(kDescricoes, lCodigo);
}

// A reason code has no meaning by itself: the occurrence's code first picks the list to search.
// For toRetornoLiquidado, code 06, reason 08 is looked up in kCanais and gives "Em Cartório".
QString TDOZuBancoABCBrasil::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo)
{
    const QString lCodigo = TipoOcorrenciaToCod(ATipoOcorrencia);
    // Entry confirmed is here beside the three rejections, so its reasons are read from the same
    // list.
    if (Um(Inteiro(lCodigo), {2, 3, 26, 30}))
        return TextoDe(kRejeicoes, ACodMotivo);
    if (lCodigo == u"28")
        return TextoDe(kTarifas, ACodMotivo);
    if (Um(Inteiro(lCodigo), {6, 9, 17}))
        return TextoDe(kCanais, ACodMotivo);
    // Other occurrences have no list, so the raw code is kept in the text for the user to look up.
    return ACodMotivo + QStringLiteral(" - Outros Motivos");
}

// --- remittances

// The writer leaves the title and the beneficiary as they are: the instruction codes it derives
// (protest "1" or "3", write-off "2") go to the record only.
void TDOZuBancoABCBrasil::PrepararTitulo240(const TDOZuTitulo &t)
{
    // FValores carries the derived values to the segments, so this has to run for the title just
    // before they are built; the next title overwrites them.
    TValores &v = FValores;
    switch (t.OcorrenciaOriginal().Tipo()) {
    case toRemessaBaixar: v.Movimento = QStringLiteral("02"); break;
    case toRemessaConcederAbatimento: v.Movimento = QStringLiteral("04"); break;
    case toRemessaCancelarAbatimento: v.Movimento = QStringLiteral("05"); break;
    case toRemessaAlterarVencimento: v.Movimento = QStringLiteral("06"); break;
    case toRemessaConcederDesconto: v.Movimento = QStringLiteral("07"); break;
    case toRemessaCancelarDesconto: v.Movimento = QStringLiteral("08"); break;
    case toRemessaProtestar: v.Movimento = QStringLiteral("09"); break;
    case toRemessaSustarProtestoBaixarTitulo: v.Movimento = QStringLiteral("10"); break;
    case toRemessaSustarProtestoManterCarteira: v.Movimento = QStringLiteral("11"); break;
    case toRemessaRecusaAlegacaoSacado: v.Movimento = QStringLiteral("30"); break;
    // Entry of the title, and also the answer for an occurrence not listed above: it is sent as 01
    // without an error.
    default: v.Movimento = QStringLiteral("01"); break;
    }
    v.Digito = CalcularDigitoVerificador(t);
    // Each call adds the title to one of the four group totals, so it must run once per title.
    // GerarRegistroHeader240 sets them back to zero.
    const Currency lValor = t.ValorDocumento();
    // A characteristic without a code of its own goes, and counts, as simple collection.
    switch (t.CaracTitulo()) {
    case tcVinculada: v.Carteira240 = QStringLiteral("5"); ++FGrupos.Vinculada; FGrupos.TotalVinculada += lValor; break;
    case tcCaucionada: v.Carteira240 = QStringLiteral("3"); ++FGrupos.Caucionada; FGrupos.TotalCaucionada += lValor; break;
    case tcDescontada: v.Carteira240 = QStringLiteral("4"); ++FGrupos.Descontada; FGrupos.TotalDescontada += lValor; break;
    default: v.Carteira240 = QStringLiteral("1"); ++FGrupos.Simples; FGrupos.TotalSimples += lValor; break;
    }
    // Trimmed so that an instruction made of blanks counts as not given and takes the default.
    const QString lInstrucao1 = t.Instrucao1().trimmed();
    const QString lInstrucao2 = t.Instrucao2().trimmed();
    // A zero date means no protest date. A date on or before the due date asks for no protest, and
    // Instrucao1 is then ignored.
    if (t.DataProtesto() > 0 && t.DataProtesto() > t.Vencimento()) {
        v.Protesto = lInstrucao1.isEmpty() ? QStringLiteral("1") : lInstrucao1;
        // The size is checked besides the value because the code takes one character: "01" has the
        // accepted value 1 but is refused.
        if (!Um(Inteiro(v.Protesto), {0, 1, 2, 3, 9}) || v.Protesto.size() != 1)
            throw EDOZuBoleto(QStringLiteral("Título %1: Código de protesto informado incorretamente!").arg(t.NumeroDocumento()));
        // Whole days after the due date: due on the 10th with protest on the 15th gives "05".
        v.DiasProtesto = PadLeft(QString::number(int(t.DataProtesto()) - int(t.Vencimento())), 2, u'0');
    } else {
        v.Protesto = QStringLiteral("3");
        v.DiasProtesto = QStringLiteral("00");
    }
    // Compared as text, so "02" is refused where "2" passes.
    v.Baixa = lInstrucao2.isEmpty() ? QStringLiteral("2") : lInstrucao2;
    if (v.Baixa != u"1" && v.Baixa != u"2" && v.Baixa != u"3")
        throw EDOZuBoleto(QStringLiteral("Título %1: Código de Baixa/Devolução informado incorretamente!").arg(t.NumeroDocumento()));
    // The distance between the two dates without its sign, in three digits: 40 days give "040",
    // and a title without a write-off date gives "000".
    v.DiasBaixa = t.DataBaixa() > 0 ? PadLeft(QString::number(qAbs(DaysBetween(t.Vencimento(), t.DataBaixa()))), 3, u'0')
                                    : QStringLiteral("000");
    // Cleared first, or a title without invoices would keep those of the title before it.
    v.NFe.clear();
    // Takes the first group, if there is one, for the title's single segment Y.
    for (const QStringList &g : ComumCnab400::GruposNFe400(t)) {
        v.NFe = g;
        break;
    }
}

// Starts a new file: the numbering and totals kept in the object are cleared before the base
// builds the header. Without this a second file would go on from the first one's numbers.
QString TDOZuBancoABCBrasil::GerarRegistroHeader240(int ANumeroRemessa)
{
    ISequencia = 0;
    FGrupos = {};
    return TDOZuBancoClass::GerarRegistroHeader240(ANumeroRemessa);
}

// P, Q, R and S, and Y for a title with invoices, numbered as written.
QString TDOZuBancoABCBrasil::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    // Checked before the title is prepared, so a wrong layout is refused before the totals change.
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    PrepararTitulo240(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    // The sequence goes into the context here, advances with the segments and is stored back
    // below. If the first title has invoices and the second has none, they take 1 to 5 and 6 to 9.
    c.SegmentosLote = ISequencia;
    const QString lTexto =
        ATitulo.ListaDadosNFe().Count() > 0
            ? MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ,
                                                TTipoRegistroCnab::SegmentoR, TTipoRegistroCnab::SegmentoS,
                                                TTipoRegistroCnab::SegmentoY}, c)
            : MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ,
                                                TTipoRegistroCnab::SegmentoR, TTipoRegistroCnab::SegmentoS}, c);
    // Without this the next title would repeat this one's segment numbers.
    ISequencia = c.SegmentosLote;
    return lTexto;
}

// The CNAB 400 counterpart of PrepararTitulo240: it fills FValores for the detail and message
// records, but keeps no totals.
void TDOZuBancoABCBrasil::PrepararTitulo400(const TDOZuTitulo &t)
{
    TValores &v = FValores;
    // Not the same list as in CNAB 240: 10 is toRemessaNaoProtestar here and
    // toRemessaSustarProtestoBaixarTitulo there, so the two switches cannot be merged.
    switch (t.OcorrenciaOriginal().Tipo()) {
    case toRemessaBaixar: v.Movimento = QStringLiteral("02"); break;
    case toRemessaConcederAbatimento: v.Movimento = QStringLiteral("04"); break;
    case toRemessaCancelarAbatimento: v.Movimento = QStringLiteral("05"); break;
    case toRemessaAlterarVencimento: v.Movimento = QStringLiteral("06"); break;
    case toRemessaProtestar: v.Movimento = QStringLiteral("09"); break;
    case toRemessaNaoProtestar: v.Movimento = QStringLiteral("10"); break;
    case toRemessaSustarProtesto: v.Movimento = QStringLiteral("18"); break;
    case toRemessaAlterarValorTitulo: v.Movimento = QStringLiteral("47"); break;
    default: v.Movimento = QStringLiteral("01"); break;
    }
    v.Digito = CalcularDigitoVerificador(t);
    // A whole number with implied decimals. With the fixed-value flag, 250.00 at 2 gives 500,
    // which is 2% of the value in cents; without it, 2 gives 20000, the percentage with four
    // decimals. No percentage gives 0.
    v.Multa400 = t.MultaValorFixo()        ? qint64(Round(t.ValorDocumento().ToDouble() * t.PercentualMulta()))
                 : t.PercentualMulta() > 0 ? qint64(Round(t.PercentualMulta() * 10000))
                                           : 0;
    struct TEspecie {
        const char *Sigla, *Codigo;
    };
    static constexpr TEspecie kEspecies[] = {{"DM", "01"}, {"NP", "02"}, {"CHQ", "03"}, {"LC", "04"}, {"RC", "05"},
                                             {"AS", "08"}, {"DS", "12"}, {"CC", "31"}, {"OUT", "99"}};
    // The title's own text is the fallback: "DM" becomes "01", while a text that is not in the
    // table goes on unchanged, so a code already given as such is kept. The comparison is
    // case-sensitive.
    v.Especie400 = t.EspecieDoc();
    for (const TEspecie &e : kEspecies)
        if (t.EspecieDoc() == QLatin1StringView(e.Sigla))
            v.Especie400 = QString::fromLatin1(e.Codigo);
    // A day count held by the title takes precedence; the dates are used when it is zero and a
    // protest date is set.
    const int lDias = t.DiasDeProtesto() == 0 && t.DataProtesto() > 0 ? DaysBetween(t.DataProtesto(), t.Vencimento())
                                                                       : t.DiasDeProtesto();
    v.DiasProtesto400 = QString::number(lDias);
    // Informativo takes precedence, and Mensagem is used when it has no text. The two are not
    // combined.
    const TStringList &lLista = t.Informativo().Text().isEmpty() ? t.Mensagem() : t.Informativo();
    // An empty list is the sign for MontarRegistroMensagem400 to write no record, so the previous
    // title's lines must go.
    v.Mensagens.clear();
    // Five entries whatever the title holds: three lines are followed by two empty ones, and lines
    // after the fifth are left out.
    if (!lLista.Text().isEmpty())
        for (int i = 0; i < 5; ++i)
            v.Mensagens << (i < lLista.Count() ? lLista.Strings(i) : QString());
}

// Writes the title's main record and then its optional ones: final beneficiary, messages and
// invoices. They belong to the detail before them, so they must stay together in this order.
void TDOZuBancoABCBrasil::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Must come before the records below, since the detail and the messages rely on the values it
    // leaves in FValores.
    PrepararTitulo400(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    // Lines already in the file, taken just before the record is added: 1 when the list holds the
    // header alone. The optional records take the count again because the list has grown by then.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
    MontarRegistroBeneficiarioFinal400(ATitulo, ARemessa);
    MontarRegistroMensagem400(ATitulo, ARemessa);
    if (ATitulo.ListaDadosNFe().Count() > 0)
        GerarRegistrosNFe(ATitulo, ARemessa);
}

// Writes nothing for a title whose guarantor has no CNPJ or CPF.
void TDOZuBancoABCBrasil::MontarRegistroBeneficiarioFinal400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    if (ATitulo.Sacado().SacadoAvalista().CNPJCPF().isEmpty())
        return;
    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe5), c));
}

// Relies on PrepararTitulo400 having run for this same title, as the lines come from FValores and
// not from ATitulo.
void TDOZuBancoABCBrasil::MontarRegistroMensagem400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    if (FValores.Mensagens.isEmpty())
        return;
    TContextoBoleto c(*this, &ATitulo);
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe2), c));
}

// Writes one record for each group of invoices, where CNAB 240 puts a single group in its segment
// Y.
void TDOZuBancoABCBrasil::GerarRegistrosNFe(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    TContextoBoleto c(*this, &ATitulo);
    for (const QStringList &lGrupo : ComumCnab400::GruposNFe400(ATitulo)) {
        // The group reaches the record through FValores, so it must be set before the record is
        // built; the line count is renewed for the same reason.
        FValores.NFe = lGrupo;
        c.Linhas = ARemessa.Count();
        ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe4), c));
    }
}

// The CNAB 240 return names the bank in two lines, as the bank's own reader shows it.
void TDOZuBancoABCBrasil::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno)
{
    // Positions 1 to 3 of a CNAB 240 header hold the bank's number. A CNAB 400 return skips this
    // test and goes straight to the base's check.
    if (ARetorno.Tamanho == 240 && TrechoCnab(AHeader, 1, 3) != u"246")
        throw EDOZuBoleto(Boleto().NomeArqRetorno() + QStringLiteral(" não é um arquivo de retorno do banco\r\nBanco ABC Brasil"));
    // The base's check still runs for a CNAB 240 file that has passed the test above.
    TDOZuBancoClass::ConferirBancoRetorno(AHeader, ARetorno);
}
