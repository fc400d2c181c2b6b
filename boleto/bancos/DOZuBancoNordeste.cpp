/*
 * Calculates the bank's check digit and barcode field, writes its CNAB 400 remittance detail and
 * reads its CNAB 400 return. For a remittance, GerarRegistroTransacao400 first settles the values
 * that need a decision into FValores, and MontarRegistro then fills the columns of kDetalhe400,
 * some from the title and some from FValores. That member is replaced for each title, so it must
 * be set before the record is built. For a return, the base reader follows the description given
 * by RetornoCnab400: field tables put the columns into the context or title, and the two static
 * handlers finish the header and the error flags.
 */
#include "boleto/bancos/DOZuBancoNordeste.h"

#include <cmath>

#include "Exception.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/cnab/TTabelaCodigosCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The account digit as one character: its first, or "0" when there is none.
QString DigitoConta(const TDOZuCedente &ACedente)
{
    // One character is all that fits: the header, the detail and the barcode's free field each
    // give this digit a single position, so "12" is used as "1".
    return ACedente.ContaDigito().isEmpty() ? QStringLiteral("0") : ACedente.ContaDigito().left(1);
}

// clang-format off
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {"04", toRetornoAlteracaoUsoCedente, "04-Alteraçao"},
    {"06", toRetornoLiquidado, "06-Liquidação normal"},
    {"07", toRetornoLiquidadoPorConta, "07-Pagamento por Conta"},
    {"08", toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {"09", toRetornoBaixaSimples, "09-Baixa Simples"},
    {"10", toRetornoBaixaPorProtesto, "10-Devolvido/Protestado"},
    {"11", toRetornoTituloEmSer, "11-Titulo em Ser"},
    {"12", toRetornoAbatimentoConcedido, "12-Abatimento Concedido"},
    {"13", toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {"14", toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {"15", toRetornoBaixaAutomatica, "15-Baixa Automática"},
    {"18", toRetornoAcertoDepositaria, "18-Acerto de Depositária"},
    {"19", toRetornoRecebimentoInstrucaoProtestar, "19-Confirmação de Protesto"},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto, "20-Confirmação de Sustar Protesto"},
    {"21", toRetornoAcertoControleParticipante, "21-Acerto do Controle do Participante"},
    {"22", toRetornoAlteracaoSeuNumero, "22-Alteração de Seu Número"},
    {"51", toRetornoRegistroRecusado, "51-Entrada Rejeitada"},
};
// clang-format on
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaOcorrencias{kOcorrencias, "02", toRetornoOutrasOcorrencias};

// The error texts the bank's manual gives, by column; the other columns answer the generic text.
struct TColuna {
    // Counted from 1 within the return line. The error's number is the column less 279, so column
    // 280 is error 01 and column 356 is error 77.
    int Coluna;
    const char *Texto;
};
// Each text carries its own number, which has to agree with the column: 296 - 279 = 17, for
// instance. A column added here stops answering the generic text in MotivoRejeicaoColuna.
constexpr TColuna kColunas[] = {
    {280, "01-Falta valor do IOC."},
    {282, "03-Código do serviço inválido"},
    {296, "17-Falta Valor do Título."},
    {297, "18-Vencimento Inválido."},
    {298, "19-Data Vencimento Anterior a Emissão."},
    {299, "20-Falta Vencimento Desconto."},
    {300, "21-Data Desconto Inválida."},
    {301, "22-Data Desconto Posterior ao Vencimento."},
    {325, "46-Proibido Taxa – Multa p/ Correspondente."},
    {356, "77-Dias vencidos superior ao prazo de devolução."},
};

// The code written in the file comes first and the title's species second; the remittance searches
// from the species, so "DM" is written as "01".
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "NS"}, {"04", "CS"}, {"11", "ND"}, {"12", "DS"},
};

}  // namespace

// The seven-digit number, four-digit agency and seven-digit account are the widths the barcode's
// free field and the detail columns are laid out for.
TDOZuBancoNordeste::TDOZuBancoNordeste(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpNumero = 4;
    fpDigito = 3;
    fpNome = QStringLiteral("Banco do Nordeste");
    fpTamanhoMaximoNossoNum = 7;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 2;
}

// --- numbers

QString TDOZuBancoNordeste::CarteiraToTipoOperacao(const QString &ACarteira)
{
    // The comparison is exact, so a portfolio "1" without its zero is not taken as "01" and passes
    // through unchanged.
    if (ACarteira == QLatin1StringView("01") || ACarteira == QLatin1StringView("04"))
        return QStringLiteral("21");
    if (ACarteira == QLatin1StringView("02") || ACarteira == QLatin1StringView("05"))
        return QStringLiteral("41");
    if (ACarteira == QLatin1StringView("06"))
        return QStringLiteral("31");
    if (ACarteira == QLatin1StringView("I"))
        return QStringLiteral("51");
    // A portfolio already given as an operation type, such as "21", comes through as it is. The
    // barcode takes this result without filling it, so it has to be two characters long.
    return ACarteira;
}

// The calculator fpModulo is a member and keeps its settings between calls, so each calculation
// sets it up again. Weights from 2 to 8 give each of the seven digits its own, counting from the
// right: "0000012" sums 2 × 2 + 1 × 3 = 7.
QString TDOZuBancoNordeste::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The standard settings come first, so that the last weight of 8 set next is the one in force.
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorFinal(8);
    fpModulo.SetDocumento(ATitulo.NossoNumero());
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal());
}

// Joins 4 + 7 + 1 + 7 + 1 + 2 + 3 = 25 positions. Agency "123" and account "4567" enter as "0123"
// and "0004567", after any punctuation is dropped. The number is joined as the title holds it, so
// it must already have its seven digits.
QString TDOZuBancoNordeste::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    return PadLeft(SoDigitos(lCedente.Agencia()), 4, u'0') + PadLeft(SoDigitos(lCedente.Conta()), 7, u'0') +
           DigitoConta(lCedente) + ATitulo.NossoNumero() + CalcularDigitoVerificador(ATitulo) +
           CarteiraToTipoOperacao(ATitulo.Carteira()) + QStringLiteral("000");
}

QString TDOZuBancoNordeste::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    return ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoNordeste::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    // Taken from the title's own boleto. The account digit is printed as stored here, not cut to
    // one character by DigitoConta.
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    return lCedente.Agencia() + QStringLiteral(" / ") + lCedente.Conta() + u'-' + lCedente.ContaDigito();
}

QString TDOZuBancoNordeste::MontarCampoCarteira(const TDOZuTitulo &ATitulo)
{
    return CarteiraToTipoOperacao(ATitulo.Carteira());
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoNordeste::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The integer 6 is looked up as "06", the form of the table's keys; a code that is not listed
    // becomes toRetornoOutrasOcorrencias.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView ACodigo) { return kTabelaOcorrencias.Membro(ACodigo); });
}

QString TDOZuBancoNordeste::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // A type outside the table gives "02", the default code the table was made with.
    return kTabelaOcorrencias.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoNordeste::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The texts in the table already start with their code, so nothing is put before them.
    return kTabelaOcorrencias.Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoNordeste::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return ComumCnab400::MotivoRejeicao(ATipoOcorrencia, ACodMotivo);
}

QString TDOZuBancoNordeste::MotivoRejeicaoColuna(int AColuna)
{
    // Columns outside the flag area have no error and give an empty string.
    if (AColuna < 280 || AColuna > 356)
        return QString();
    for (const TColuna &c : kColunas)
        if (c.Coluna == AColuna)
            return QString::fromUtf8(c.Texto);
    // Inside the area, a column without a text of its own is told by its error number in two
    // digits: column 283 is number 4.
    return ComumCnab400::OutrosMotivos(AColuna - 279, 2);
}

TDOZuTipoOcorrencia TDOZuBancoNordeste::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComumCnab400::TipoRemessa(ACodOcorrencia);
}

QString TDOZuBancoNordeste::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return ComumCnab400::CodigoRemessa(ATipoOcorrencia);
}

// --- CNAB 400 remittance

void TDOZuBancoNordeste::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    // Comes first, so a refusal leaves both FValores and the remittance untouched.
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    const TDOZuCedente &lCedente = Boleto().Cedente();
    TValores v;
    v.Digito = CalcularDigitoVerificador(ATitulo);
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    // Who issues the boleto chooses between the two codes of a portfolio: a simple title is "1"
    // when the bank issues it and "4" when it does not, a linked one "2" or "5". Any other kind is
    // "I", whoever issues it.
    const bool lBancoEmite = lCedente.ResponEmissao() == tbBancoEmite;
    switch (lCedente.CaracTitulo()) {
    case tcSimples: v.Carteira = lBancoEmite ? QStringLiteral("1") : QStringLiteral("4"); break;
    case tcVinculada: v.Carteira = lBancoEmite ? QStringLiteral("2") : QStringLiteral("5"); break;
    default: v.Carteira = QStringLiteral("I"); break;
    }
    v.Especie = ComumCnab400::CodigoEspecie(kEspecies, ATitulo.EspecieDoc());
    const QString I1 = ATitulo.Instrucao1().trimmed();
    const QString I2 = ATitulo.Instrucao2().trimmed();
    // The two instructions share one four-column field, so each is filled to two digits before
    // joining: "5" with an empty second one gives "0500". Trimming first makes blanks count as
    // empty.
    v.Instrucoes = I1.isEmpty() && I2.isEmpty() ? QStringLiteral("0000") : PadLeft(I1, 2, u'0') + PadLeft(I2, 2, u'0');
    // A fixed fine is told as its percentage of the title.
    double lPercentual = ATitulo.PercentualMulta();
    // A fixed fine of 5.00 on a title of 200.00 is 5 / 200 * 100 = 2.5 percent. The test on the
    // title's value avoids a division by zero and gives no fine in that case.
    if (ATitulo.MultaValorFixo())
        lPercentual = ATitulo.ValorDocumento() > Currency() ? lPercentual / ATitulo.ValorDocumento().ToDouble() * 100 : 0;
    // The field has two columns and no decimals, so the fraction is dropped, not rounded: 2.5
    // becomes 2.
    v.Multa = qint64(std::trunc(lPercentual));
    // Five days are written as "05"; zero or a negative count gives "99".
    v.Protesto = ATitulo.DiasDeProtesto() > 0 ? PadLeft(QString::number(ATitulo.DiasDeProtesto()), 2, u'0') : QStringLiteral("99");
    // Must happen before MontarRegistro, because the detail's sources read these values back
    // through the bank in the context, not from this local. They stay in the bank until the next
    // title replaces them.
    FValores = std::move(v);
    TContextoBoleto c(*this, &ATitulo);
    // Counts the lines before this one is added; the detail's sequence is worked out from it.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}

namespace {

using TContextoFontes = TContextoBoleto;

// Gives the field sources the values settled for the current title. The cast is unchecked, so the
// context's bank must be a TDOZuBancoNordeste.
const TDOZuBancoNordeste::TValores &V(const TContextoBoleto &c)
{
    return static_cast<const TDOZuBancoNordeste &>(c.Banco).Valores();
}

// Named once because the detail writes the discount twice, at 87 and at 180; the account digit
// below is likewise shared by the header and the detail.
DEFINIR_FONTE(kValorDesconto, "ValorDesconto", c.T().ValorDesconto())
DEFINIR_FONTE(kDigitoConta, "Cedente.ContaDigito", DigitoConta(c.Cedente()))

QString LinhaMensagem(const TDOZuTitulo &ATitulo)
{
    // Only the first message line is sent, as the detail has a single forty-column field for it.
    // The count is tested first because a title may have no message.
    return ATitulo.Mensagem().Count() > 0 ? ATitulo.Mensagem().Strings(0) : QString();
}

// clang-format off
constexpr TCampoBoleto kContaHeader[] = {
    { 27,  30, Num,     FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()))},
    { 31,  32, Fixo,    "00"},
    { 33,  39, Num,     FONTE("Cedente.Conta", SoDigitos(c.Cedente().Conta()))},
    { 40,  40, Num,     kDigitoConta},
    { 41,  46, Brancos},
};
constexpr TCampoBoleto kBancoHeader[] = {{80, 94, Alfa, "B. DO NORDESTE"}};
constexpr TCampoBoleto kDataHeader[] = {{95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))}};
constexpr TCampoBoleto kFimHeader[] = {{101, 394, Brancos}};
// Each number is the column where a piece replaces the standard header, and it must equal the
// first column of the table named beside it.
constexpr TTrocaBoleto kTrocas400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 27, kContaHeader},
    {TTipoRegistroCnab::HeaderArquivo, 80, kBancoHeader},
    {TTipoRegistroCnab::HeaderArquivo, 95, kDataHeader},
    {TTipoRegistroCnab::HeaderArquivo, 101, kFimHeader},
};
// The ranges cover 1 to 400 in order without a gap, so a change of width moves the fields after
// it. Fields marked VALOR come from FValores and are right only after GerarRegistroTransacao400
// has set it for this title; the others read the context directly.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,  17, Brancos},
    { 18,  21, Num,     FONTE("Cedente.Agencia", Inteiro(SoDigitos(c.Cedente().Agencia())))},
    { 22,  23, Fixo,    "00"},
    { 24,  30, Num,     FONTE("Cedente.Conta", Inteiro(SoDigitos(c.Cedente().Conta())))},
    { 31,  31, Num,     kDigitoConta},
    { 32,  33, Num,     VALOR(Multa)},
    { 34,  37, Brancos},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    // The seven digits the title holds: a title without a number is refused.
    { 63,  69, Num,     FONTE("NossoNumero", c.T().NossoNumero()), ComoGuardado},
    { 70,  70, Num,     VALOR(Digito)},
    { 71,  80, Fixo,    "0000000000"},
    { 81,  86, Fixo,    "000000"},
    { 87,  99, Valor(2), kValorDesconto},
    {100, 107, Brancos},
    {108, 108, Alfa,    VALOR(Carteira)},
    {109, 110, Num,     VALOR(Movimento)},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 146, Fixo,    "0000000"},
    {147, 147, Brancos},
    {148, 149, Alfa,    VALOR(Especie)},
    {150, 150, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("S") : QStringLiteral("N"))},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 160, Num,     VALOR(Instrucoes)},
    {161, 173, Num,     FONTE("ValorMoraJuros", Centavos(c.T().ValorMoraJuros()))},
    {174, 179, Num,     FONTE("DataDesconto", ComumCnab400::DataDesde2000(c.T().DataDesconto()))},
    {180, 192, Valor(2), kValorDesconto},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", ComumCnab400::TipoSacado(c.T(), "99"))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero())},
    {315, 326, Alfa,    FONTE("Sacado.Complemento", c.T().Sacado().Complemento())},
    {327, 334, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 391, Alfa,    FONTE("Mensagem", LinhaMensagem(c.T()))},
    {392, 393, Num,     VALOR(Protesto)},
    {394, 394, Fixo,    "0"},
    {395, 400, Num,     FONTE("Sequencial", c.Sequencia)},
};
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoNordeste::LayoutCnab400() const
{
    // Built once, on the first call, from the standard layout with this bank's header pieces and
    // detail; later calls return the same object.
    static const TLayoutCnabBoleto lLayout("Banco do Nordeste CNAB 400", LayoutPadrao400(), kTrocas400, kRegistros400);
    return lLayout;
}

// --- CNAB 400 return

namespace {

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using W = const TLidoCnab;

// The pointer is not tested, so this is for detail fields, which have a title; the header's
// setters write to the context or its boleto instead.
TDOZuTitulo &T(C &c) { return *c.Titulo; }
// A date field whose day is "00" holds no date. Setters that test this leave the old value alone,
// so "000000" does not overwrite it.
bool SemZeros(W &l) { return l.Texto.left(2) != u"00"; }

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno400[] = {
    { 27,  30, L::Aparado,    "Agencia",       [](C &c, W &l) { c.Agencia = l.Texto.toString(); }},
    { 33,  39, L::Aparado,    "Conta",         [](C &c, W &l) { c.Conta = l.Texto.toString(); }},
    { 40,  40, L::ComoLido,   "ContaDigito",   [](C &c, W &l) { c.ContaDigito = l.Texto.toString(); }},
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, W &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, W &l) { if (SemZeros(l)) c.Boleto.SetDataArquivo(l.Data); }},
    {109, 113, L::Inteiro,    "NumeroArquivo", [](C &c, W &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    {120, 125, L::DataDDMMYY, "DataCreditoLanc", [](C &c, W &l) { if (SemZeros(l)) c.Boleto.SetDataCreditoLanc(l.Data); }},
};
// Read from the first detail because the header table has no column for the assignor's
// registration; LerHeaderRetorno400 needs its kind and document.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe400[] = {
    CNAB400_RETORNO_INSCRICAO,
};
// The order is not that of the columns, and it matters: the occurrence has to be set before
// DataCredito, whose setter tests it.
constexpr TCampoRetornoBoleto kDetalheRetorno400[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, W &l) {
        // The code becomes a type through the bank's own table; later decisions on this line, the
        // credit date and the error flags, depend on it.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    {111, 116, L::DataDDMMYY, "DataOcorrencia",  [](C &c, W &l) { if (SemZeros(l)) T(c).SetDataOcorrencia(l.Data); }},
    {147, 152, L::DataDDMMYY, "Vencimento",      [](C &c, W &l) { if (SemZeros(l)) T(c).SetVencimento(l.Data); }},
    CNAB_TEXTO_RETORNO(63, 69, NossoNumero),
    CNAB_TEXTO_RETORNO(108, 108, Carteira),
    {296, 301, L::DataDDMMYY, "DataCredito",     [](C &c, W &l) {
        // Columns 296 to 301 hold a credit date only for a liquidation; for other occurrences they
        // are error flags and must not be read as a date. Zeros mean no credit date was given.
        if (T(c).OcorrenciaOriginal().Tipo() == toRetornoLiquidado && LerInteiroCnab(l.Texto, 0) != 0)
            T(c).SetDataCredito(l.Data); }},
    CNAB400_RETORNO_VALORES,
    CNAB400_RETORNO_DESPESAS_IOF,
};
// clang-format on

}  // namespace

void TDOZuBancoNordeste::LerRetorno400(TStringList &ARetorno)
{
    // The lines are checked against the 400-column format before the base reader starts taking
    // fields out of them.
    ComumCnab400::ConferirLinhasRetorno(ARetorno, 400);
    TDOZuBancoClass::LerRetorno400(ARetorno);
}

void TDOZuBancoNordeste::LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    // The document comes in fourteen positions. Kind 11 drops the first three, leaving the eleven
    // digits of a CPF; the other kinds keep them all.
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // A file of header and trailer alone has no document: blanks are none.
    const QString lDocumento = (c.TipoInscricao == 11 ? c.Documento.mid(3) : c.Documento).trimmed();
    // Runs while the assignor still holds its own data. The setters below overwrite it with the
    // file's, so the call cannot move after them.
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta, lDocumento, false);
    // The kind first: a CPF's fourteen zero-filled positions validate as a CPF only then.
    if (c.TipoInscricao == 1 || c.TipoInscricao == 11)
        lCedente.SetTipoInscricao(pFisica);
    else if (c.TipoInscricao == 2 || c.TipoInscricao == 14)
        lCedente.SetTipoInscricao(pJuridica);
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetCNPJCPF(lDocumento);
    lCedente.SetAgencia(c.Agencia);
    // The header fields read from the file include no agency digit, so a fixed "0" is stored.
    lCedente.SetAgenciaDigito(QStringLiteral("0"));
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
}

// The error flags: a "1" in a column is its error; a liquidation keeps its credit date there.
void TDOZuBancoNordeste::LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Relies on the detail's fields having been read already: the occurrence type decides whether
    // part of the flag area is a date.
    TDOZuTitulo &t = T(c);
    const bool lLiquidado = t.OcorrenciaOriginal().Tipo() == toRetornoLiquidado;
    // The second limit ends the loop early on a line shorter than 356 columns, so no position past
    // its end is read.
    for (int lColuna = 280; lColuna <= 356 && lColuna <= ALinha.size(); ++lColuna) {
        // Without this skip, a credit date such as "010625" would have its "1" in column 297 taken
        // as the flag of an invalid due date.
        if (lLiquidado && lColuna >= 296 && lColuna <= 301)
            continue;
        // Columns count from 1 and at() from 0, so column 280 is position 279. Several flags may
        // be set, and each adds its own text, in column order.
        if (ALinha.at(lColuna - 1) == u'1')
            t.DescricaoMotivoRejeicaoComando().Add(MotivoRejeicaoColuna(lColuna));
    }
}

const TRetornoCnabBoleto &TDOZuBancoNordeste::RetornoCnab400() const
{
    // A line starting with "1" is a detail and opens a new title, filled by kDetalheRetorno400 and
    // then finished by LerDetalheRetorno400. The array is static because the description below,
    // returned by reference, refers to it after this call ends.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {{u'1', TTituloRetornoCnab::Novo, kDetalheRetorno400, &LerDetalheRetorno400}};
    static constexpr TRetornoCnabBoleto lRetorno{"Banco do Nordeste retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeaderRetorno400, kRegistros, kPrimeiroDetalhe400, &LerHeaderRetorno400};
    return lRetorno;
}
