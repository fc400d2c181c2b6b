// Pefisa: digit, barcode and printed fields, the code tables, the CNAB 400 remittance (header,
// a 710-character detail, message record) and its return, as field tables.
#include "boleto/bancos/DOZuBancoPefisa.h"

#include "Exception.h"
#include "TPZ_Numeric.h"
#include "TPZ_String.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"03", toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {"04", toRetornoAlteracaoDadosNovaEntrada, "04-Alteração de Dados (Entrada)"},
    {"05", toRetornoAlteracaoDadosBaixa, "05-Alteração de Dados (Baixa)"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"},
    {"07", toRetornoLiquidadoAposBaixaOuNaoRegistro, "07-Liquidação após Baixa"},
    {"08", toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {"09", toRetornoBaixaSimples, "09-Baixa Simples"},
    {"10", toRetornoBaixadoViaArquivo, "10-Baixa comandada do cliente arquivo"},
    {"12", toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {"15", toRetornoBaixaRejeitada, "15-Baixa rejeitada"},
    {"16", toRetornoInstrucaoRejeitada, "16-Instrução rejeitada"},
    {"17", toRetornoAlteracaoDadosRejeitados, "17-Alterações de dados rejeitados"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirma instrução de protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirma instruão de sustação de protesto"},
    {"21", toRetornoConfInstrucaoNaoProtestar, "21-Confirma instrução de não protestar"},
    {"23", toRetornoEncaminhadoACartorio, "23-Protesto enviado a cartório"},
    {"32", toRetornoBaixaPorProtesto, "32-Baixa por ter sido protestado"},
    {"35", toRetornoAlegacaoDoSacado, "35-Alegações do sacado"},
    {"36", toRetornoCustasEdital, "36-Custas de Edital"},
    {"37", toRetornoCustasSustacaoJudicial, "37-Custas de sustação judicial"},
    {"38", toRetornoSustadoJudicial, "38-Título sustado judicialmente"},
    {"65", toRetornoChequePendenteCompensacao, "65-Pagamento com Cheque - Aguardando compensação"},
    {"69", toRetornoChequeDevolvido, "69-Cancelamento de Liquidação por Cheque Devolvido"},
    {"71", toRetornoEstornoProtesto, "71-Protesto cancelado pelo Cartório"},
    {"72", toRetornoBaixaAutomatica, ""},
    {"74", toRetornoConfirmacaoCancelamentoBaixaAutomatica, ""},
    {"75", toRetornoLiquidadoParcialmente, "75-Pagamento Parcial"},
    {"90", toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "90-Instrução de Protesto Rejeitada"},
    {"95", toRetornoAlteracaoUsoCedente, "95-Troca Uso Empresa"},
    {"96", toRetornoTarifaExtratoPosicao, "96-Emissão Extrato Mov. Carteira"},
    {"97", toRetornoCustasSustacao, "97-Tarifa de sustação de protesto"},
    {"98", toRetornoTarifaInstrucao, "98-Tarifa de protesto"},
    {"99", toRetornoCustasProtesto, "99-Custas de protesto"},
};
// One set of rows serves three lookups: Membro goes from code to type, Codigo from type to code
// and Texto from code to description. A new occurrence therefore needs a single row, and a changed
// code moves all three answers together.
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaOcorrencias{kOcorrencias, "02", toRetornoOutrasOcorrencias};
// These rows carry no text because the table is read just for Codigo and Membro. The codes overlap
// the return's but mean other things: "02" asks for a write-off here, while in kOcorrencias it
// confirms an entry, so the two tables can't be merged.
constexpr TOcorrencia kRemessa[] = {
    {"01", toRemessaRegistrar}, {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento},
    {"05", toRemessaCancelarAbatimento}, {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarUsoEmpresa},
    {"09", toRemessaProtestar}, {"18", toRemessaCancelarInstrucaoProtestoBaixa},
    {"19", toRemessaCancelarInstrucaoProtesto}, {"31", toRemessaOutrasAlteracoes},
};
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaRemessa{kRemessa, "01", toRemessaRegistrar};
// Bank code first, then the abbreviation a title carries in EspecieDoc. DefineEspecieDoc searches
// by the abbreviation and returns the code, so "DM" on the title leaves as "01" in positions
// 148-149.
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "DM"}, {"02", "DS"}, {"03", "NP"}, {"04", "NS"}, {"05", "REC"}, {"06", "LC"}, {"07", "FC"}, {"08", "CN"},
    {"09", "CT"}, {"10", "CQ"}, {"11", "CS"}, {"12", "MS"}, {"13", "ND"}, {"15", "DD"}, {"17", "CPS"}, {"31", "FT"},
    {"99", "OUT"},
};

// The reasons the bank's manual words here, by occurrence kind (toTipoOcorrenciaNenhum: the list
// every kind falls back on); the other codes of its lists answer the default, an empty text.
struct TMotivo {
    // The same code may appear under several kinds with different wording, so the kind is part of
    // the key.
    TDOZuTipoOcorrencia Tipo;
    // Held as a number, so the zeros in a text such as "0000-" play no part in the match: that row
    // is found with 0.
    int Codigo;
    // UTF-8 with accents, which is why the lookup converts it with fromUtf8.
    const char *Texto;
};
// Code 9052 shows how the kinds work: for a refused entry it reads "Data de desconto 2 inválida",
// while a kind without its own 9052 row gets the general "Data de desconto inválida" from the
// toTipoOcorrenciaNenhum rows.
constexpr TMotivo kMotivos[] = {
    {toRetornoAlegacaoDoSacado, 9238, "9238-Pagador Rejeita Boleto"},
    {toRetornoAlegacaoDoSacado, 9239, "9239-Pagador Aceita Boleto"},
    {toRetornoAlteracaoDadosRejeitados, 9052, "9052-Data de desconto 2 inválida"},
    {toRetornoBaixadoViaArquivo, 0, "0000-Baixa comandada cliente arquivo"},
    {toRetornoBaixaPorProtesto, 9203, "9203-Baixa protestado"},
    {toRetornoRegistroRecusado, 9000, "9000-Data vencimento menor que o prazo de aceitação do título"},
    {toRetornoRegistroRecusado, 9021, "9021-Digito do nosso numero inválido"},
    {toRetornoRegistroRecusado, 9052, "9052-Data de desconto 2 inválida"},
    {toRetornoRegistroRecusado, 9999, "9999-Cep do sacado inválido"},
    {toRetornoTituloSustadoJudicialmente, 0, "0000-Título sustado judicialmente"},
    {toTipoOcorrenciaNenhum, 9052, "9052-Data de desconto inválida"},
    {toTipoOcorrenciaNenhum, 9224, "9224-Carteira do Tipo G não pode inserir titulos"},
};
// clang-format on

const TDOZuBancoPefisa &Pefisa(const TContextoBoleto &c) { return static_cast<const TDOZuBancoPefisa &>(c.Banco); }
// An index past the end gives an empty text instead of reaching outside the list, so a title with
// two message lines can still fill the four message fields of kMensagem.
QString Linha(const TStringList &ALista, int AIndice) { return AIndice < ALista.Count() ? ALista.Strings(AIndice) : QString(); }
// Documento and SeuNumero mirror each other: each prefers its own number and falls back on the
// other, so a title that has just one of them sends it in both fields.
QString Documento(const TDOZuTitulo &t) { return t.NumeroDocumento().isEmpty() ? t.SeuNumero() : t.NumeroDocumento(); }
QString SeuNumero(const TDOZuTitulo &t) { return t.SeuNumero().isEmpty() ? t.NumeroDocumento() : t.SeuNumero(); }
// Any type other than pFisica goes out as "02".
QString Inscricao(const TDOZuCedente &c) { return c.TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02"); }
// For the second and third discounts, whose missing date is sent as six blanks. The shared helper
// answers "000000" for such a date, so that answer is turned into blanks here; the first discount,
// the fine and the interest dates keep the zeros.
QString DataOuBrancos(TDateTime AData)
{
    const QString d = ComumCnab400::DataDesde2000(AData);
    return d == u"000000" ? QString(6, u' ') : d;
}
// Thirteen positions in cents: 12.34 becomes "0000000001234". Zero and negative values give
// thirteen blanks, so an unused discount isn't sent as a value of zero.
QString ValorOuBrancos(const Currency &AValor)
{
    return AValor > Currency() ? PadLeft(QString::number(Centavos(AValor)), 13, u'0') : QString(13, u' ');
}
// Text for a minimum or maximum payment field, already thirteen characters wide in each branch,
// because the fields that use it are written as stored.
QString Limite(const Currency &AValor, const Currency &APercentual)
{
    // Zero means no limit was given and leaves the field blank, whatever the percentage holds.
    if (AValor == Currency())
        return QString(13, u' ');
    // Cents, zero-filled on the left: 50.00 becomes "0000000005000".
    if (AValor > Currency())
        return PadLeft(QString::number(Centavos(AValor)), 13, u'0');
    // The percentage is written in hundredths: 12.5 becomes 1250 and then "0000000001250".
    return PadLeft(QString::number(qint64(Round(APercentual.ToDouble() * 100))), 13, u'0');
}

}  // namespace

// These values steer the base class and the shared checks. fpNumero is also what
// ConferirBancoRetorno compares with the return header, and it has to agree with the fixed "174"
// in kHeader, which is written separately.
TDOZuBancoPefisa::TDOZuBancoPefisa(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 0;
    fpNome = QStringLiteral("PEFISA");
    fpNumero = 174;
    // The free field of the barcode pads the number to this same ten, and the detail record sends
    // it between a zero and its digit in twelve positions; the three must change together.
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 12;
    fpTamanhoCarteira = 2;
    fpLayoutVersaoArquivo = 22;
    fpLayoutVersaoLote = 0;
    fpDensidadeGravacao = QString();
    // Together with the 7 below, this bounds the weights of the modulo whose remainder
    // FormatarDigitoVerificador turns into the digit.
    fpModuloMultiplicadorInicial = 2;
    fpModuloMultiplicadorFinal = 7;
    fpCodParametroMovimento = QString();
}

QString TDOZuBancoPefisa::GetLocalPagamento() { return QStringLiteral("Pagavel em toda rede bancaria"); }

// --- numbers

QString TDOZuBancoPefisa::FormatarDigitoVerificador()
{
    // Uses the remainder left in fpModulo, so the modulo must have been calculated for this title
    // first. The digit is 11 minus the remainder: 4 gives "7". Remainders 1 and 0 would give 10
    // and 11, which don't fit one character, so they become "P" and "0".
    const int r = fpModulo.ModuloFinal();
    return r == 1 ? QStringLiteral("P") : r == 0 ? QStringLiteral("0") : QString::number(11 - r);
}

// The 25 positions of the free field: beneficiary code in 12, title number in 10, portfolio in 2
// and one issuer digit, "4" when the client issues the boleto and "3" otherwise. The padding fills
// short values; longer ones would upset the total, so the widths set in the constructor matter
// here.
QString TDOZuBancoPefisa::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuResponEmissao lEmissao = Boleto().Cedente().ResponEmissao();
    return PadLeft(SoDigitos(Boleto().Cedente().CodigoCedente()), 12, u'0') + PadLeft(ATitulo.NossoNumero(), 10, u'0') +
           PadLeft(ATitulo.Carteira(), 2, u'0') + (lEmissao == tbCliEmite ? u'4' : u'3');
}

QString TDOZuBancoPefisa::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // The printed form puts a zero before the portfolio and a blank before the digit. Portfolio
    // "01" and number "0000000123" print as "0010000000123", a blank and the digit.
    return u'0' + ATitulo.Carteira() + ATitulo.NossoNumero() + u' ' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoPefisa::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    return Boleto().Cedente().Agencia() + u'/' + Boleto().Cedente().CodigoCedente();
}

QString TDOZuBancoPefisa::DefineEspecieDoc(const TDOZuTitulo &ATitulo)
{
    // Letter case is ignored, so "dm" and "DM" both find "01".
    return ComumCnab400::CodigoEspecie(kEspecies, ATitulo.EspecieDoc(), Qt::CaseInsensitive);
}

// With MultaValorFixo, PercentualMulta holds an amount of money and must be turned into a
// percentage of the document: a fine of 20.00 on 1000.00 gives 2. Otherwise it is a percentage
// already and is returned unchanged.
double TDOZuBancoPefisa::DefinePercentualMulta(const TDOZuTitulo &ATitulo)
{
    if (!ATitulo.MultaValorFixo())
        return ATitulo.PercentualMulta();
    const double lValor = ATitulo.ValorDocumento().ToDouble();
    // A document value of zero answers 0 and avoids the division. The detail record rounds the
    // result to a whole number for its two positions.
    return lValor > 0 ? ATitulo.PercentualMulta() / lValor * 100 : 0;
}

QString TDOZuBancoPefisa::DefineTipoPagamento(TTipo_Pagamento ATipo)
{
    switch (ATipo) {
    case tpAceita_Qualquer_Valor: return QStringLiteral("1");
    case tpAceita_Valores_entre_Minimo_Maximo: return QStringLiteral("2");
    case tpNao_Aceita_Valor_Divergente: return QStringLiteral("3");
    case tpSomente_Valor_Minimo: return QStringLiteral("4");
    }
    // Reached just by a value outside the four cases; it answers the same "3" as a title that
    // refuses a different amount.
    return QStringLiteral("3");
}

// The detail record carries interest as money per day, so each way of stating it is converted
// here. It needs no bank object, since the field table calls it on the class.
double TDOZuBancoPefisa::JurosDiarios(const TDOZuTitulo &t)
{
    // Without interest, or with a negative figure, the field is sent as zero whatever the interest
    // code says.
    if (t.ValorMoraJuros() <= 0)
        return 0;
    const double lValor = t.ValorDocumento().ToDouble();
    switch (t.CodigoMoraJuros()) {
    // A month counts as 30 days: 3% a month on 1000.00 gives 1000 * 3 / 30 / 100, or 1.00 a day.
    case cjTaxaMensal: return TPZ_Numeric::ArredondarABNT(lValor * t.ValorMoraJuros() / 30 / 100, 2);
    // A monthly amount ignores the document value: 15.00 a month gives 0.50 a day.
    case cjValorMensal: return TPZ_Numeric::ArredondarABNT(t.ValorMoraJuros() / 30, 2);
    // A daily rate needs no division by 30: 0.1% on 1000.00 gives 1.00 a day.
    case cjTaxaDiaria: return TPZ_Numeric::ArredondarABNT(lValor * t.ValorMoraJuros() / 100, 2);
    // The remaining codes take the figure as an amount per day and pass it on without rounding.
    default: return t.ValorMoraJuros();
    }
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoPefisa::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The tables are keyed by two-character text, so the number is written with two digits first:
    // 6 looks for "06".
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaOcorrencias.Membro(c); });
}

QString TDOZuBancoPefisa::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabelaOcorrencias.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoPefisa::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Goes from type to code and from code to text, so the description always comes from the row
    // whose code TipoOcorrenciaToCod answers.
    return kTabelaOcorrencias.Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoPefisa::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    // Two passes, and their order matters: the rows of the occurrence's own kind come first, then
    // the general ones. Swapped, the general wording of 9052 would hide the specific one. A code
    // found in neither pass gives an empty text.
    for (const TDOZuTipoOcorrencia lLista : {ATipoOcorrencia, toTipoOcorrenciaNenhum})
        for (const TMotivo &m : kMotivos)
            if (m.Tipo == lLista && m.Codigo == ACodMotivo)
                return QString::fromUtf8(m.Texto);
    return QString();
}

TDOZuTipoOcorrencia TDOZuBancoPefisa::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaRemessa.Membro(c); });
}

QString TDOZuBancoPefisa::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabelaRemessa.Codigo(ATipoOcorrencia);
}

// --- remittance

using TContextoFontes = TContextoBoleto;

namespace {

// The sources below are shared by several records, which keeps a title's detail and message
// records in agreement on document number, due date and value. Inside FONTE the context is reached
// as c.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kInscricao = FONTE("Cedente.TipoInscricao", Inscricao(c.Cedente()));
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
constexpr TFonteBoleto kDocumento = FONTE("NumeroDocumento", Documento(c.T()));
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  19, Alfa,    "COBRANCA"},
    { 20,  26, Brancos},
    { 27,  38, Num,     FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente())},
    { 39,  46, Brancos},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  79, Fixo,    "174"},
    { 80,  94, Brancos},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 386, Brancos},
    {387, 394, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
    {395, 400, Fixo,    "000001"},
};
// Positions run from 1 to 710 without gap or overlap, both ends included, so widening a field
// means moving those after it. The first 400 end with the sequence number, as in the other
// records; beneficiary address, payer e-mail, further discounts and payment limits follow. The
// optional values marked ComoGuardado come from helpers that already fill the field with digits or
// blanks.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Num,     kInscricao},
    {  4,  17, Num,     kDocumentoCedente},
    { 18,  29, Alfa,    FONTE("Cedente.CodigoTransmissao", c.Cedente().CodigoTransmissao())},
    { 30,  37, Brancos},
    { 38,  62, Alfa,    FONTE("SeuNumero", SeuNumero(c.T()))},
    { 63,  74, Alfa,    FONTE("NossoNumero", u'0' + c.T().NossoNumero() +
                                             const_cast<TDOZuBancoPefisa &>(Pefisa(c)).DigitoNossoNumero(c.T()))},
    { 75, 106, Brancos},
    {107, 108, Num,     FONTE("Carteira", c.T().Carteira())},
    {109, 110, Alfa,    FONTE("Movimento", c.Banco.TipoOcorrenciaToCodRemessa(c.T().OcorrenciaOriginal().Tipo()))},
    {111, 120, Alfa,    kDocumento},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 147, Brancos},
    {148, 149, Alfa,    FONTE("EspecieDoc", c.Banco.DefineEspecieDoc(c.T()))},
    {150, 150, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 160, Alfa,    FONTE("Instrucoes", c.Banco.DefineInstrucoesProtestoBaixa(c.T())), ComoGuardado},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(TDOZuBancoPefisa::JurosDiarios(c.T())))},
    {174, 179, Num,     FONTE("DataDesconto", ComumCnab400::DataDesde2000(c.T().DataDesconto()))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 198, Num,     FONTE("DataMulta", ComumCnab400::DataDesde2000(c.T().DataMulta()))},
    {199, 205, Brancos},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", c.Banco.DefineTipoSacado(c.T()))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' +
                                                 c.T().Sacado().Complemento())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {327, 334, Alfa,    FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 381, Brancos},
    {382, 382, Alfa,    FONTE("Multa", c.T().PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("0"))},
    {383, 384, Num,     FONTE("PercentualMulta", qint64(Round(TDOZuBancoPefisa::DefinePercentualMulta(c.T()))))},
    {385, 385, Brancos},
    {386, 391, Num,     FONTE("DataMoraJuros", ComumCnab400::DataDesde2000(c.T().DataMoraJuros()))},
    {392, 393, Num,     FONTE("DiasDeProtesto", c.T().DiasDeProtesto())},
    {394, 394, Brancos},
    {395, 400, Num,     kSequencia},
    {401, 402, Num,     kInscricao},
    {403, 416, Num,     kDocumentoCedente},
    {417, 456, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    {457, 496, Alfa,    FONTE("Cedente.Endereco", c.Cedente().Logradouro() + u' ' + c.Cedente().NumeroRes() + u' ' +
                                                  c.Cedente().Complemento())},
    {497, 511, Alfa,    FONTE("Cedente.Cidade", c.Cedente().Cidade())},
    {512, 513, Alfa,    FONTE("Cedente.UF", c.Cedente().UF())},
    {514, 521, Alfa,    FONTE("Cedente.CEP", SoDigitos(c.Cedente().CEP()))},
    {522, 641, Alfa,    FONTE("Sacado.Email", c.T().Sacado().Email())},
    {642, 647, Alfa,    FONTE("DataDesconto2", DataOuBrancos(c.T().DataDesconto2()))},
    {648, 660, Alfa,    FONTE("ValorDesconto2", ValorOuBrancos(c.T().ValorDesconto2())), ComoGuardado},
    {661, 666, Alfa,    FONTE("DataDesconto3", DataOuBrancos(c.T().DataDesconto3()))},
    {667, 679, Alfa,    FONTE("ValorDesconto3", ValorOuBrancos(c.T().ValorDesconto3())), ComoGuardado},
    {680, 680, Alfa,    FONTE("TipoPagamento", TDOZuBancoPefisa::DefineTipoPagamento(c.T().TipoPagamento()))},
    {681, 681, Alfa,    FONTE("TipoValorMinMax", c.T().ValorMinPagamento() != Currency() && c.T().ValorMaxPagamento() != Currency()
                                                     ? (c.T().PercentualMinPagamento() > Currency() ? QStringLiteral("P")
                                                                                                    : QStringLiteral("V"))
                                                     : QStringLiteral(" "))},
    {682, 694, Alfa,    FONTE("ValorMinPagamento", Limite(c.T().ValorMinPagamento(), c.T().PercentualMinPagamento())), ComoGuardado},
    {695, 707, Alfa,    FONTE("ValorMaxPagamento", Limite(c.T().ValorMaxPagamento(), c.T().PercentualMaxPagamento())), ComoGuardado},
    {708, 708, Brancos},
    {709, 710, Alfa,    FONTE("QtdePagamentoParcial", c.T().QtdePagamentoParcial() != 0
                                                          ? PadLeft(QString::number(c.T().QtdePagamentoParcial()), 2, u'0')
                                                          : QStringLiteral("  ")), ComoGuardado},
};
// Starts at the second message line, since Linha counts from 0 and the first call passes 1.
// Document number, due date and value are repeated from the detail record and tie these lines to
// their title.
constexpr TCampoBoleto kMensagem[] = {
    {  1,   1, Fixo,    "2"},
    {  2,  81, Alfa,    FONTE("Mensagem[2]", Linha(c.T().Mensagem(), 1))},
    { 82, 161, Alfa,    FONTE("Mensagem[3]", Linha(c.T().Mensagem(), 2))},
    {162, 241, Alfa,    FONTE("Mensagem[4]", Linha(c.T().Mensagem(), 3))},
    {242, 321, Alfa,    FONTE("Mensagem[5]", Linha(c.T().Mensagem(), 4))},
    {322, 365, Brancos},
    {366, 375, Alfa,    kDocumento},
    {376, 381, Data("ddmmyy"), kVencimento},
    {382, 394, Valor(2), kValorDocumento},
    {395, 400, Num,     kSequencia},
};
// Besides the type and the sequence number, the trailer is blank: it carries no totals.
constexpr TCampoBoleto kTrailer[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The sequence mode says who supplies positions 395-400. The detail and trailer derive it from the
// number of lines already in the remittance, plus one. The message record takes it from the
// caller, because MontaInstrucoesCNAB400 isn't given the list. The header needs none, as its table
// fixes "000001". The record lengths differ too: the detail has 710 characters and the others 400.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 710, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem, nullptr, TSequenciaCnab::Informada, true},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoPefisa::LayoutCnab400() const
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // for callers that store its address.
    static const TLayoutCnabBoleto lLayout("Pefisa CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}

// Upper-cased (a to z) and then freed of accents, in that order, as the bank reads them.
QString TDOZuBancoPefisa::Registro(TTipoRegistroCnab ATipo, TContextoBoleto &AContexto)
{
    // Accents are removed from the finished line, after the fields have been placed. The
    // replacement therefore has to keep one character for each character, or the later positions
    // would shift.
    return TPZ_String::SemAcento(MontarRegistro(LayoutCnab400().Registro(ATipo), AContexto));
}

// Adds the header to whatever ARemessa already holds, and expects to run before the titles: their
// sequence numbers come from the line count, and the header is fixed as number 1.
void TDOZuBancoPefisa::GerarRegistroHeader400(int ANumeroRemessa, TStringList &ARemessa)
{
    // Comes before the list is touched, so an exception here leaves ARemessa as it was.
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    c.Linhas = ARemessa.Count();
    ARemessa.Add(Registro(TTipoRegistroCnab::HeaderArquivo, c));
}

// This bank has no CNAB 240 remittance here; asking for one ends in an exception and not in an
// empty file.
QString TDOZuBancoPefisa::GerarRegistroHeader240(int) { throw Exception(QStringLiteral("Não implementado CNAB240")); }

// Returns the message record as text and leaves adding it to the caller. nRegistro is the count of
// lines already in the remittance, including the title's own detail.
QString TDOZuBancoPefisa::MontaInstrucoesCNAB400(const TDOZuTitulo &ATitulo, int nRegistro)
{
    // The record begins with the second message line, so a title with none or just one has nothing
    // to put in it and gets an empty text.
    if (ATitulo.Mensagem().Count() < 2)
        return QString();
    TContextoBoleto c(*this, &ATitulo);
    // Set by hand because this record's sequence mode is Informada. With header and detail in the
    // list, nRegistro is 2 and this record becomes number 3.
    c.Sequencia = nRegistro + 1;
    return Registro(TTipoRegistroCnab::Detalhe2, c);
}

void TDOZuBancoPefisa::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this, &ATitulo);
    // Taken before the detail is added. With just the header in the list this is 1, and the detail
    // gets sequence number 2.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(Registro(TTipoRegistroCnab::Detalhe1, c));
    // Must follow the Add above: the count now includes the detail, which gives the message record
    // the next number. Called earlier, both records would carry the same one.
    const QString lMensagem = MontaInstrucoesCNAB400(ATitulo, ARemessa.Count());
    // An empty text means no message record; adding it would put a blank line in the file and push
    // the following sequence numbers up by one.
    if (!lMensagem.isEmpty())
        ARemessa.Add(lMensagem);
}

// --- return

namespace {

// Needs a current title in the context, so it suits the detail rows; the header rows have none and
// write to c.Boleto or to the context's own fields.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using LV = const TLidoCnab;

// Finishes a title after the rows of kDetalheRetorno have filled it: it relies on ValorRecebido
// and the occurrence type being set already. It then works out the reasons, adding a code and its
// description to two lists that must grow together, since the same index links them.
void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuTitulo &t = T(c);
    // The layout has one amount for the payment, in positions 254-266, so the paid value is copied
    // from the received one.
    t.SetValorPago(t.ValorRecebido());
    t.Liquidacao().SetOrigem(QString());
    t.SetNossoNumero(c.Banco.DefineNossoNumeroRetorno(ALinha));
    t.SetCarteira(Trecho(ALinha, c.Banco.DefinePosicaoCarteiraRetorno(), c.Banco.DefinePosicaoCarteiraRetorno() + 2));
    QString lOcorrencia = Trecho(ALinha, 109, 110);
    // A blank occurrence is treated as "00", which is neither "19" nor in kSempre, so it follows
    // the general path for reasons.
    if (lOcorrencia.trimmed().isEmpty())
        lOcorrencia = QStringLiteral("00");
    const TDOZuTipoOcorrencia lTipo = t.OcorrenciaOriginal().Tipo();
    // A protest confirmation carries one character in position 295 in place of the reason codes.
    // "A" is accepted and anything else, a blank included, counts as "D - Desprezado". Returning
    // here keeps positions 319-328 from being read as reasons.
    if (lOcorrencia == u"19") {
        const QString lAceite = Trecho(ALinha, 295, 295);
        t.MotivoRejeicaoComando().Add(lAceite);
        t.DescricaoMotivoRejeicaoComando().Add(lAceite == u"A" ? QStringLiteral("A - Aceito") : QStringLiteral("D - Desprezado"));
        return;
    }
    // For these occurrences the first reason is looked up even when it is zero, because zero can
    // have a text of its own: "10" with "00" finds "0000-Baixa comandada cliente arquivo".
    static constexpr const char *kSempre[] = {"02", "06", "09", "10", "15", "17"};
    const bool lSempre = std::any_of(std::begin(kSempre), std::end(kSempre),
                                     [&](const char *k) { return lOcorrencia == QLatin1StringView(k); });
    // Five reasons of two characters each, starting at 319, 321, 323, 325 and 327. The first has
    // rules of its own below.
    for (int lDe = 319; lDe <= 327; lDe += 2) {
        QString lTexto = Trecho(ALinha, lDe, lDe + 1);
        // Blanks count as zero, so an unfilled pair doesn't end in the exception below.
        if (lTexto.trimmed().isEmpty())
            lTexto = QStringLiteral("00");
        bool lOk = false;
        const int lCodigo = lTexto.trimmed().toInt(&lOk);
        // A pair such as "X1" stops the reading with its line and positions, since turning it into
        // zero would hide a reason the bank sent.
        if (!lOk)
            throw EDOZuBoleto(QStringLiteral("Linha %1 do retorno: motivo \"%2\" nas posições %3 a %4 não é um número.")
                                  .arg(c.Linha)
                                  .arg(lTexto)
                                  .arg(lDe)
                                  .arg(lDe + 1));
        // Just the first pair can record the absence of a reason. Occurrence "14" with "00" gives
        // "Sem Motivo", while "06" with "00" takes the branch below and looks the code up. Zeros
        // in the other four pairs add nothing, so unused places leave no entries.
        if (lDe == 319 && !lSempre && lCodigo == 0) {
            t.MotivoRejeicaoComando().Add(QStringLiteral("00"));
            t.DescricaoMotivoRejeicaoComando().Add(QStringLiteral("Sem Motivo"));
        } else if (lCodigo != 0 || (lDe == 319 && lSempre)) {
            t.MotivoRejeicaoComando().Add(lTexto);
            t.DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(lTipo, lCodigo));
        }
    }
}

// Text that is zero, blank or not a number answers the empty date 0. Otherwise the six characters
// are split into three pairs for LerDataCnab, so "150324" is passed as "15", "03" and "24".
TDateTime DataSeNumero(TContextoRetornoBoleto &c, QStringView ATexto)
{
    if (LerInteiroCnab(ATexto, 0) <= 0)
        return 0;
    return LerDataCnab(ATexto.mid(0, 2), ATexto.mid(2, 2), ATexto.mid(4, 2), c.Janela);
}

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 27,  37, L::Aparado,  "Conta",         [](C &c, LV &l) { c.Conta = l.Texto.toString(); }},
    { 38,  38, L::ComoLido, "ContaDigito",   [](C &c, LV &l) { c.ContaDigito = l.Texto.toString(); }},
    { 39,  50, L::Aparado,  "CodigoCedente", [](C &c, LV &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 95, 100, L::ComoLido, "DataArquivo",   [](C &c, LV &l) { c.Boleto.SetDataArquivo(DataSeNumero(c, l.Texto)); }},
    {109, 113, L::Inteiro,  "NumeroArquivo", [](C &c, LV &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    {380, 385, L::ComoLido, "DataCreditoLanc", [](C &c, LV &l) {
        // Tested before the call although DataSeNumero tests it too: without this, a header with
        // no credit date would overwrite the stored date with 0. The file date above has no such
        // test and does become 0.
        if (LerInteiroCnab(l.Texto, 0) > 0) c.Boleto.SetDataCreditoLanc(DataSeNumero(c, l.Texto)); }},
};
// Read from the first detail because the header rows take no document number. LerHeaderRetorno
// uses both values, so they must be in the context before it runs.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe[] = {
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, LV &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::ComoLido, "CNPJCPF",       [](C &c, LV &l) {
        // Depends on the row above having set c.TipoInscricao, so the two rows can't change
        // places. The field has fourteen characters; dropping the first three leaves the eleven of
        // a CPF.
        c.Documento = (c.TipoInscricao == 11 ? l.Texto.mid(3) : l.Texto).toString(); }},
};
// Each row copies one range into the title. The occurrence is stored as a type, which LerDetalhe
// later uses to word the reasons.
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, LV &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    {111, 116, L::ComoLido,   "DataOcorrencia", [](C &c, LV &l) {
        // A zero or blank date leaves the title's date as it was; the due date and the credit date
        // below follow the same rule.
        if (LerInteiroCnab(l.Texto, 0) > 0) T(c).SetDataOcorrencia(DataSeNumero(c, l.Texto)); }},
    {147, 152, L::ComoLido,   "Vencimento", [](C &c, LV &l) {
        if (LerInteiroCnab(l.Texto, 0) > 0) T(c).SetVencimento(DataSeNumero(c, l.Texto)); }},
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    CNAB_VALOR_RETORNO(189, 201, ValorOutrasDespesas),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    {267, 279, L::Valor,      "ValorMoraJuros", [](C &c, LV &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    {166, 168, L::Inteiro,    "Liquidacao.Banco", [](C &c, LV &l) { T(c).Liquidacao().SetBanco(int(l.Inteiro)); }, -1},
    {169, 172, L::ComoLido,   "Liquidacao.Agencia", [](C &c, LV &l) { T(c).Liquidacao().SetAgencia(l.Texto.toString()); }},
    {296, 301, L::ComoLido,   "DataCredito", [](C &c, LV &l) {
        if (LerInteiroCnab(l.Texto, 0) > 0) T(c).SetDataCredito(DataSeNumero(c, l.Texto)); }},
};
// Each type "1" line opens a new title, has its fields read by the table and is then completed by
// LerDetalhe. Lines of other types have no row here.
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    // The beneficiary is changed in place, so in reading mode what the file says replaces the data
    // held by the boleto.
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    const QString lEmpresa = c.Conta + c.ContaDigito;
    // The account against the beneficiary's as numbers: the file holds eleven digits, the
    // beneficiary twelve.
    const bool lMesmaConta = LerInteiroCnab(lEmpresa, -1) == LerInteiroCnab(lCedente.Conta() + lCedente.ContaDigito(), -2);
    // Unless the beneficiary is to be read from the file, both tests must pass: the account with
    // its digit equals CodigoTransmissao as text, leading zeros included, and equals the
    // beneficiary's account as a number. The exception comes before any change to the beneficiary.
    if (!c.Boleto.LeCedenteRetorno() && (lEmpresa != lCedente.CodigoTransmissao() || !lMesmaConta))
        throw Exception(QStringLiteral("Código da Empresa do arquivo inválido"));
    lCedente.SetTipoInscricao(c.TipoInscricao == 11 ? pFisica : pJuridica);
    if (c.Boleto.LeCedenteRetorno()) {
        try {
            lCedente.SetCNPJCPF(c.Documento);
        } catch (const Exception &) {
            // The file's number is kept out, the rest of the beneficiary is still read.
        }
        lCedente.SetCodigoCedente(c.CodigoCedente);
        // The return's tables read neither a name nor an agency, so these are emptied; otherwise
        // the previous beneficiary's would stay beside the new account.
        lCedente.SetNome(QString());
        lCedente.SetAgencia(QString());
        lCedente.SetAgenciaDigito(QString());
        lCedente.SetConta(c.Conta);
        lCedente.SetContaDigito(c.ContaDigito);
        // Stores the same text the check above compares with, so a later return for this account
        // passes that part of it.
        lCedente.SetCodigoTransmissao(lEmpresa);
    }
}

// Return lines have 400 characters, unlike the 710 of the remittance detail, and 77 is where the
// header holds the bank number. Details are picked by record type, and the last member is the
// function that checks or fills the beneficiary.
constexpr TRetornoCnabBoleto kRetorno{"Pefisa retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                      kHeaderRetorno, kRegistrosRetorno, kPrimeiroDetalhe, LerHeaderRetorno};

}  // namespace

const TRetornoCnabBoleto &TDOZuBancoPefisa::RetornoCnab400() const { return kRetorno; }

// Compares the bank number from position 77 of the header with fpNumero, the same place where the
// remittance header writes "174". The 77 is repeated in kRetorno, and both must stay equal.
void TDOZuBancoPefisa::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &)
{
    ConferenciaRetorno::ConferirNumeroBanco(AHeader, 77, fpNumero, Boleto().NomeArqRetorno(), fpNome);
}
