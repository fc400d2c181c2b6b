/*
 * Produces what is particular to this bank's boletos: the nosso número digit and printed form, the
 * barcode free field, the code tables and the title records of CNAB 240 and 400. A 240 remittance
 * runs the header first, which zeroes the segment counter, then one transaction per title. Each
 * transaction fills FValores through a prepare step and then has a layout turned into text, with
 * the prepared values readable through Valores(). For returns, a numeric code becomes an
 * occurrence type, and that type with a reason number becomes a text.
 */
#include "boleto/bancos/DOZuBancoUnicredRS.h"

#include <span>

#include "Exception.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/TabelasBancoBradesco.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"},
    {"09", toRetornoBaixadoViaArquivo, "09-Baixado Automaticamente via Arquivo"},
    {"10", toRetornoBaixadoInstAgencia, "10-Baixado conforme instruções da Agência"},
    {"12", toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {"15", toRetornoLiquidadoEmCartorio, "15-Liquidação em Cartório"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação Recebimento Instrução de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação Recebimento Instrução Sustação de Protesto"},
    {"21", toRetornoAcertoControleParticipante, "21-Confirma Recebimento de Instrução de Não Protestar"},
    {"24", toRetornoEntradaRejeitaCEPIrregular, "24-Entrada rejeitada por CEP Irregular"},
    {"27", toRetornoBaixaRejeitada, "27-Baixa Rejeitada"},
    {"30", toRetornoAlteracaoOutrosDadosRejeitada, "30-Alteração de Outros Dados Rejeitados"},
    {"32", toRetornoInstrucaoRejeitada, "32-Instrução Rejeitada"},
    {"33", toRetornoRecebimentoInstrucaoAlterarDados, "33-Confirmação Pedido Alteração Outros Dados"},
};
// Reading a code, writing it back and describing it all go through these rows, so a row added or
// changed here affects the three directions together.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaOcorrencias{kOcorrencias, "02", toRetornoOutrasOcorrencias,
                                                                     "02-Entrada Confirmada"};
// One occurrence type with its movement code in each layout. The codes are pointers to string
// literals, so nothing here owns or frees memory.
struct TMovimento {
    TDOZuTipoOcorrencia Tipo;
    const char *C240, *C400;
};
// The two columns are independent: toRemessaNaoProtestar is 01 in CNAB 240 and 10 in CNAB 400,
// while toRemessaAlterarControleParticipante is 22 and 01. Several types share a code within a
// column, so this table can answer from type to code but not the other way round.
constexpr TMovimento kMovimentos[] = {
    {toRemessaBaixar, "02", "02"}, {toRemessaConcederAbatimento, "04", "04"}, {toRemessaCancelarAbatimento, "05", "05"},
    {toRemessaAlterarVencimento, "06", "06"}, {toRemessaProtestar, "09", "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "25", "18"}, {toRemessaCancelarInstrucaoProtesto, "11", "19"},
    {toRemessaAlterarControleParticipante, "22", "01"}, {toRemessaAlterarDadosPagador, "23", "01"},
    {toRemessaAlterarNumeroControle, "01", "08"}, {toRemessaOutrasOcorrencias, "01", "31"},
    {toRemessaNaoProtestar, "01", "10"}, {toRemessaPedidoNegativacao, "01", "45"},
    {toRemessaExcluirNegativacaoBaixar, "01", "46"}, {toRemessaExcluirNegativacaoManterEmCarteira, "01", "47"},
};
// The rows the bank's lists are known by; other codes of a group answer "NN - Outros Motivos".
constexpr ComumCnab400::TMotivo kMotivos240[] = {
    {toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
    {toRetornoRegistroRecusado, 1, "01 - Código do Banco Inválido"},
    {toRetornoRegistroRecusado, 4, "04-Código de Movimento não permitido para a carteira"},
    {toRetornoRegistroRecusado, 15, "15-Data de Vencimento inferior a 5 dias uteis para remessa gráfica"},
    {toRetornoRegistroRecusado, 27, "27\u2013Valor de juros inválido"},
    {toRetornoRegistroRecusado, 45, "45-Nome Sacado nao informado"},
    {toRetornoRegistroRecusado, 86, "86-Seu Número Inválido"},
};
// The key is the type together with the number, because a number changes meaning between types: 0
// is a cash payment under toRetornoLiquidado and an invalid CEP under
// toRetornoEntradaRejeitaCEPIrregular.
constexpr ComumCnab400::TMotivo kMotivos400[] = {
    {toRetornoAlteracaoOutrosDadosRejeitada, 1, "01-Código do Banco inválido"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 31, "31-Concessão de desconto já existente ( Desconto anterior )"},
    {toRetornoAlteracaoOutrosDadosRejeitada, 85, "85-Título com Pagamento Vinculado."},
    {toRetornoBaixadoInstAgencia, 0, "00-Baixado comandada"},
    {toRetornoBaixadoViaArquivo, 0, "00-Ocorrencia aceita"},
    {toRetornoBaixadoViaArquivo, 10, "10=Baixa comandada pelo cliente"},
    {toRetornoBaixaRejeitada, 7, "07-Agencia\\Conta\\Digito invalidos"},
    {toRetornoBaixaRejeitada, 8, "08-Nosso numero invalido"},
    {toRetornoBaixaRejeitada, 77, "70-Transferencia para desconto nao permitido para a carteira"},
    {toRetornoEntradaRejeitaCEPIrregular, 0, "00-CEP invalido"},
    {toRetornoInstrucaoRejeitada, 31, "31-Concessão de desconto - Já existe desconto anterior"},
    {toRetornoInstrucaoRejeitada, 36, "36-Concessão abatimento - Já existe abatimento anterior"},
    {toRetornoLiquidado, 0, "00-Titulo pago com dinheiro"},
    {toRetornoLiquidado, 15, "15-Titulo pago com cheque"},
    {toRetornoLiquidado, 42, "42-Rateio nao efetuado"},
    {toRetornoLiquidadoEmCartorio, 0, "00-Pago com dinheiro"},
    {toRetornoLiquidadoEmCartorio, 15, "15-Pago com cheque"},
    {toRetornoRegistroConfirmado, 0, "00-Ocorrencia aceita"},
    {toRetornoRegistroRecusado, 2, "02-Codigo do registro detalhe invalido"},
    {toRetornoRegistroRecusado, 8, "08-Nosso numero invalido"},
    {toRetornoRegistroRecusado, 44, "44-Agencia cedente nao prevista"},
};
// clang-format on

}  // namespace

// A derived bank runs this body before its own, so whatever it does not set again is inherited.
// Unicred SC, for instance, keeps the initial multiplier given here.
TDOZuBancoUnicredRS::TDOZuBancoUnicredRS(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 4;
    fpNome = QStringLiteral("UNICRED");
    fpNumero = 91;
    // The free field depends on this width: agency 4, account with digit 10, number 10 and check
    // digit 1 make the 25 positions a boleto barcode reserves for it.
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
    fpCodParametroMovimento = QStringLiteral("113");
    fpModuloMultiplicadorInicial = 0;
    fpModuloMultiplicadorFinal = 7;
}

// --- numbers

QString TDOZuBancoUnicredRS::CarteiraDigito(const TDOZuTitulo &ATitulo) const
{
    // Padding to three before cutting makes short and full portfolios agree: "021" and "21" both
    // give "21", and "9" becomes "009" and then "09".
    return PadLeft(ATitulo.Carteira().trimmed(), 3, u'0').mid(1, 2);
}

// The text the check digit is worked out over. Portfolio "021" with number "0000012345" gives
// "210000012345"; the number is taken as the title holds it, without padding.
QString TDOZuBancoUnicredRS::MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    return CarteiraDigito(ATitulo) + ATitulo.NossoNumero();
}

// Printed as portfolio, number and digit, for example "21/0000012345-" followed by the digit. The
// portfolio characters are the same two the digit covers, so the printed parts can be checked
// against each other.
QString TDOZuBancoUnicredRS::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    return CarteiraDigito(ATitulo) + u'/' + ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

// Agency, account with its digit (the last ten), number and digit; an agency past four digits
// is left whole, so the base refuses the free field instead of printing a shifted code.
QString TDOZuBancoUnicredRS::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Account "1234567" with digit "8" becomes "0012345678". The number is not padded here, so the
    // title must already carry its ten digits for the field to reach 25.
    return SoDigitos(c.Agencia()).rightJustified(fpTamanhoAgencia, u'0') +
           (c.Conta() + c.ContaDigito()).right(10).rightJustified(10, u'0') + ATitulo.NossoNumero() +
           CalcularDigitoVerificador(ATitulo);
}

// Any kind of interest without a case of its own, including none at all, answers "5", so the
// record never goes out without a code.
QString TDOZuBancoUnicredRS::DefineCodigoMoraJuros(const TDOZuTitulo &ATitulo)
{
    switch (ATitulo.CodigoMoraJuros()) {
    case cjValorDia: return QStringLiteral("1");
    case cjTaxaMensal: return QStringLiteral("2");
    case cjTaxaDiaria: return QStringLiteral("4");
    default: return QStringLiteral("5");
    }
}

// The kinds of discount are not told apart: whatever differs from cdSemDesconto is sent as "1".
QString TDOZuBancoUnicredRS::DefineCodigoDesconto(const TDOZuTitulo &ATitulo)
{
    return ATitulo.CodigoDesconto() == cdSemDesconto ? QStringLiteral("0") : QStringLiteral("1");
}

// The result is more than a field value: PrepararTitulo240 converts it to a number and picks the
// fine's calculation by it. A new code here needs its branch there.
QString TDOZuBancoUnicredRS::DefineCodigoMulta(const TDOZuTitulo &ATitulo)
{
    switch (ATitulo.CodigoMulta()) {
    case cmValorFixo: return QStringLiteral("1");
    case cmPercentual: return QStringLiteral("2");
    default: return QStringLiteral("3");
    }
}

QString TDOZuBancoUnicredRS::DefineCodigoCedenteHeader240() { return Boleto().Cedente().CodigoCedente(); }

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoUnicredRS::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The tables are keyed by two-character text, so the number 6 has to be looked up as "06".
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaOcorrencias.Membro(c); });
}

QString TDOZuBancoUnicredRS::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabelaOcorrencias.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoUnicredRS::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The text is found through the code instead of the type, so the description stays that of the
    // code the type is written with.
    return kTabelaOcorrencias.Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoUnicredRS::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // The reason lists differ by layout, and the boleto's remittance layout decides which one
    // applies, also when the reason comes from a return file.
    if (Boleto().LayoutRemessa() == c240) {
        // Outside its two groups a CNAB 240 reason has no text.
        if (ATipoOcorrencia != toRetornoRegistroConfirmado && ATipoOcorrencia != toRetornoRegistroRecusado)
            return QString();
        return ComumCnab400::TextoMotivo(kMotivos240, ATipoOcorrencia, ACodMotivo, 2);
    }
    return ComumCnab400::TextoMotivo(kMotivos400, ATipoOcorrencia, ACodMotivo, 2);
}

// The remittance codes read back are Bradesco's.
TDOZuTipoOcorrencia TDOZuBancoUnicredRS::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // Writing uses kMovimentos instead, so the two directions come from separate tables and a
    // change to one does not reach the other.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return TabelasBancoBradesco::OcorrenciasRemessa().Membro(c); });
}

// A type without a row, such as plain registration, answers "01". A toRemessaPedidoNegativacao
// gives "01" in CNAB 240 and "45" in CNAB 400.
QString TDOZuBancoUnicredRS::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    const bool l240 = Boleto().LayoutRemessa() == c240;
    for (const TMovimento &m : kMovimentos)
        if (m.Tipo == ATipoOcorrencia)
            return QString::fromLatin1(l240 ? m.C240 : m.C400);
    return QStringLiteral("01");
}

// --- remittances

void TDOZuBancoUnicredRS::PrepararTitulo240(const TDOZuTitulo &ATitulo)
{
    // FValores is one object reused for title after title. A value the segments read has to be
    // assigned on each pass, even when it is zero, or the previous title's would be written.
    TValores &v = FValores;
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    DefineNossoNumeroEDigito(ATitulo, v.NossoNumero, v.Digito);
    v.Documento = ATitulo.NumeroDocumento();
    v.Caucionada = QStringLiteral(" ");
    v.CodigoMora = DefineCodigoMoraJuros(ATitulo);
    v.ValorMora = ATitulo.ValorMoraJuros() > 0 ? Centavos(ATitulo.ValorMoraJuros()) : 0;
    const QString lTipoDias = DefineTipoDiasProtesto(ATitulo);
    // A protest needs both a date and a positive number of days; if either is absent, "3" is sent
    // whatever the kind of days.
    v.Protesto = ATitulo.DataProtesto() > 0 && ATitulo.DiasDeProtesto() > 0 ? lTipoDias : QStringLiteral("3");
    v.DiasProtesto = lTipoDias == u"3" ? QStringLiteral("00") : QString::number(ATitulo.DiasDeProtesto());
    v.CodigoMulta = DefineCodigoMulta(ATitulo);
    // The branch follows the code DefineCodigoMulta returned, so an override of that method also
    // changes how the amount is worked out.
    switch (Inteiro(v.CodigoMulta)) {
    case 1:
        // With MultaValorFixo the percentage property already holds money. Otherwise it is applied
        // to the document: 2 percent of 200.00 is 4.00, sent as 400.
        v.ValorMulta = ATitulo.MultaValorFixo() ? Centavos(ATitulo.PercentualMulta())
                                                : Centavos(ATitulo.ValorDocumento().ToDouble() * ATitulo.PercentualMulta() / 100);
        break;
    // A percentage is scaled like money, two implied decimals, so 2.00 goes as 200.
    case 2: v.ValorMulta = Centavos(ATitulo.PercentualMulta()); break;
    default: v.ValorMulta = 0; break;
    }
}

void TDOZuBancoUnicredRS::PrepararTitulo400(const TDOZuTitulo &ATitulo)
{
    // Three values are set here. The others keep what an earlier step left, so a layout that reads
    // them needs an override that fills them first, through ValoresPreparados().
    TValores &v = FValores;
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    DefineNossoNumeroEDigito(ATitulo, v.NossoNumero, v.Digito);
}

QString TDOZuBancoUnicredRS::GerarRegistroHeader240(int ANumeroRemessa)
{
    // A run that failed part-way must not number the next file's segments on.
    fpQtdRegsLote = 0;
    return TDOZuBancoClass::GerarRegistroHeader240(ANumeroRemessa);
}

// P, Q and, with a fine, R, numbered as written; the base trailers count what was written.
QString TDOZuBancoUnicredRS::GerarRegistroTransacao240(const TDOZuTitulo &ATitulo)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    PrepararTitulo240(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    // The running segment number is lent to the context and taken back after the text is built. A
    // first title with a fine takes it from 0 to 3, and a second without one from 3 to 5.
    c.SegmentosLote = fpQtdRegsLote;
    const QString lTexto =
        ATitulo.PercentualMulta() > 0
            ? MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ, TTipoRegistroCnab::SegmentoR}, c)
            : MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::SegmentoP, TTipoRegistroCnab::SegmentoQ}, c);
    // Stored after the segments are built, so a title that throws leaves the counter as it was.
    fpQtdRegsLote = c.SegmentosLote;
    return lTexto;
}

void TDOZuBancoUnicredRS::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    PrepararTitulo400(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    // The lines already in the file, counted before the detail is added, are what its sequence
    // number is derived from.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
    // Counted again because the detail is now in the list, which lets the message record follow
    // it. An empty text means the title has no message record.
    const QString lMensagem = MontaInstrucoesCNAB400(ATitulo, ARemessa.Count());
    if (!lMensagem.isEmpty())
        ARemessa.Add(lMensagem);
}
