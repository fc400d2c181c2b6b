/*
 * Builds barcodes, printed numbers and CNAB 400 remittance lines for HSBC titles, and reads the
 * bank's CNAB 400 and CNAB 240 returns back into titles. The portfolio decides how the number, its
 * check digits and the free field are put together. Writing runs through field tables:
 * GerarRegistroTransacao400 stores the worked-out values in FValores, and the table's sources
 * fetch them through V while the record is built. Reading pairs each table with a handler for what
 * plain columns cannot settle. In the 400 return the header handler must run before the details,
 * because it sets FRetornoCNR, which chooses their columns.
 */
#include "boleto/bancos/DOZuBancoHSBC.h"

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/EDOZuBoleto.h"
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

// Used by MontarCodigoBarras to refuse unknown portfolios. The other methods test for CSB alone
// and handle whatever is left by the CNR rules.
bool CarteiraCNR(const QString &ACarteira)
{
    return ACarteira == QLatin1StringView("CNR") || ACarteira == QLatin1StringView("2");
}

// clang-format off
// Return codes to kinds, and the code each kind is told by: a code's first row gives its kind,
// a kind's first row its code (16 is read as a liquidation but told for a cheque payment).
constexpr TCodigoTexto<TDOZuTipoOcorrencia> kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado}, {"99", toRetornoRegistroRecusado},
    {"06", toRetornoLiquidado}, {"16", toRetornoLiquidado}, {"16", toRetornoTituloPagoEmCheque},
    {"09", toRetornoBaixadoViaArquivo}, {"10", toRetornoBaixadoInstAgencia}, {"11", toRetornoTituloEmSer},
    {"12", toRetornoAbatimentoConcedido}, {"13", toRetornoAbatimentoCancelado}, {"14", toRetornoVencimentoAlterado},
    {"15", toRetornoLiquidadoEmCartorio}, {"17", toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {"18", toRetornoAcertoDepositaria}, {"19", toRetornoRecebimentoInstrucaoProtestar},
    {"20", toRetornoRecebimentoInstrucaoSustarProtesto}, {"21", toRetornoAcertoControleParticipante},
    {"22", toRetornoRecebimentoInstrucaoAlterarDados}, {"33", toRetornoRecebimentoInstrucaoAlterarDados},
    {"23", toRetornoEncaminhadoACartorio}, {"24", toRetornoEntradaRejeitaCEPIrregular},
    {"27", toRetornoBaixaRejeitada}, {"28", toRetornoDebitoTarifas}, {"29", toRetornoOcorrenciasDoSacado},
    {"30", toRetornoAlteracaoOutrosDadosRejeitada}, {"31", toRetornoLiquidadoPorConta},
    {"32", toRetornoComandoRecusado}, {"34", toRetornoRetiradoDeCartorio},
    {"35", toRetornoDesagendamentoDebitoAutomatico}, {"38", toRetornoLiquidadoSemRegistro},
};
// clang-format on
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaOcorrencias{kOcorrencias, "02", toRetornoOutrasOcorrencias};

// Pairs the two-digit code sent in columns 148 to 149 with the text held in the title's
// EspecieDoc, through ComumCnab400::CodigoEspecie.
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "DP"}, {"02", "NP"}, {"03", "NS"}, {"05", "RC"}, {"10", "DS"}, {"08", "SD"}, {"09", "CE"}, {"98", "PD"},
};

}  // namespace

TDOZuBancoHSBC::TDOZuBancoHSBC(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpNumero = 399;
    fpDigito = 9;
    fpNome = QStringLiteral("HSBC");
    // Thirteen is the CNR width. The CSB width of five comes from CalcularTamMaximoNossoNumero and
    // is not stored here, so one title's portfolio cannot change the limit for the next.
    fpTamanhoMaximoNossoNum = 13;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 5;
    fpTamanhoCarteira = 3;
}

bool TDOZuBancoHSBC::CarteiraCSB(const QString &ACarteira)
{
    // Exact, case-sensitive match with no trimming: "csb" or "1 " is not CSB.
    // CalcularTamMaximoNossoNumero trims before asking.
    return ACarteira == QLatin1StringView("CSB") || ACarteira == QLatin1StringView("1");
}

// --- numbers

QString TDOZuBancoHSBC::Modulo11(const QString &ADocumento, int AMultiplicadorFinal)
{
    // fpModulo is a member reused by each calculation, so the whole setup is repeated here. The
    // standard setup goes first and the final weight after it, so that the weight asked for is the
    // one in force: a CSB call with 7 must not affect a later call with 9.
    fpModulo.CalculoPadrao();
    fpModulo.SetMultiplicadorFinal(AMultiplicadorFinal);
    fpModulo.SetDocumento(ADocumento);
    fpModulo.Calcular();
    return QString::number(fpModulo.DigitoFinal());
}

int TDOZuBancoHSBC::CalcularTamMaximoNossoNumero(const QString &ACarteira, const QString &, const QString &)
{
    const QString lCarteira = ACarteira.trimmed();
    // The width depends on the portfolio, so a blank one is refused instead of falling through to
    // the CNR width.
    if (lCarteira.isEmpty())
        throw Exception(QStringLiteral("Banco HSBC requer que a carteira seja informada antes do Nosso Número."));
    // Each title by its own portfolio: a CSB title must not leave its five digits to the
    // CNR titles handled after it.
    return CarteiraCSB(lCarteira) ? 5 : fpTamanhoMaximoNossoNum;
}

// Returns the three CNR check characters: a módulo 11 digit of the number, the fixed "4", and a
// second módulo 11 digit taken over a sum that ties the number to the assignor code and the due
// date. Changing the due date or the code can therefore change the printed number of an existing
// title.
QString TDOZuBancoHSBC::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // Both digits are worked over exactly thirteen positions, so a short number gets leading zeros
    // and a longer one keeps its last thirteen digits.
    const QString lNumero = PadLeft(ATitulo.NossoNumero().right(13), 13, u'0');
    const QString lDigito1 = Modulo11(lNumero);
    const QString lCodigo = Boleto().Cedente().CodigoCedente().trimmed();
    bool lNumerico = false;
    // The assignor code enters the sum as a number. An empty code or one with letters fails the
    // conversion and raises EConvertError before a digit is produced.
    const qint64 lCedente = lCodigo.toLongLong(&lNumerico);
    if (!lNumerico)
        throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(lCodigo));
    // Exact integers: fifteen digits plus the code and the date stay far inside 64 bits.
    const qint64 lSoma = (lNumero + lDigito1 + u'4').toLongLong() + lCedente +
                         FormatDateTime(QStringLiteral("ddmmyy"), ATitulo.Vencimento()).toLongLong();
    // If number 25 had first digit 1, the text "000000000002514" would count as 2514. With code
    // 1234567 and a due date of 5 March 2030 (050330, so 50330) the sum is 1287411, and the second
    // digit is taken over that.
    return lDigito1 + u'4' + Modulo11(QString::number(lSoma));
}

// Gives the number as printed. For CSB that is ten digits and a módulo 11 digit with no separator,
// which DefineCampoLivreCodigoBarras and the remittance reuse. For CNR it is the number, a hyphen
// and three check characters.
QString TDOZuBancoHSBC::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    const QString lNumero = ATitulo.NossoNumero();
    if (!CarteiraCSB(ATitulo.Carteira()))
        return lNumero + u'-' + CalcularDigitoVerificador(ATitulo);
    // A number of more than five digits is taken to carry the agreement already, so its last ten
    // are used. Otherwise the agreement goes in front: agreement 45678 and number 00123 give
    // 4567800123. The title's number should come padded to five digits, as nothing here fills the
    // gap between the two parts.
    const QString lBase = lNumero.size() > 5
                              ? lNumero.right(10)
                              : PadLeft(Boleto().Cedente().Convenio().trimmed(), 5, u'0') + lNumero.right(5);
    // Weights stop at 7 here, unlike the CNR digits, which use the default of 9.
    return lBase.right(10) + Modulo11(lBase, 7);
}

// Dates the CNR barcode with four digits. 1 March 2024 is day 61 of a leap year and gives "0614";
// 1 March 2023 is day 60 and gives "0603".
QString TDOZuBancoHSBC::FormatarDataJuliana(TDateTime AData)
{
    // Zero is the unset date and must be caught before DecodeDate, which would turn it into a real
    // calendar day.
    if (AData == 0)
        return QStringLiteral("0000");
    int a = 0, m = 0, d = 0;
    DecodeDate(AData, a, m, d);
    return PadLeft(QString::number(DayOfTheYear(AData)), 3, u'0') + QString::number(a % 10);
}

QString TDOZuBancoHSBC::MontarCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // The portfolio is checked before the base class assembles the code, since
    // DefineCampoLivreCodigoBarras treats whatever is not CSB as CNR and would build a free field
    // for an unknown portfolio too.
    if (!CarteiraCSB(ATitulo.Carteira()) && !CarteiraCNR(ATitulo.Carteira()))
        throw Exception(QStringLiteral("Carteira Inválida.\r\nUtilize \"CSB\", \"CNR\", \"1\" ou \"2\""));
    return TDOZuBancoClass::MontarCodigoBarras(ATitulo);
}

// Both branches fill the 25 positions of the free field when the parts fit their widths: 11 + 4 +
// 5 + 2 + 3 for CSB and 7 + 13 + 4 + 1 for CNR. A change to one width has to be made up elsewhere
// in the same branch.
QString TDOZuBancoHSBC::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    // The eleven digits are the ten of the CSB base and its check digit, exactly as
    // MontarCampoNossoNumero prints them.
    if (CarteiraCSB(ATitulo.Carteira()))
        return PadLeft(MontarCampoNossoNumero(ATitulo), 13, u'0').right(11) + PadLeft(SoDigitos(lCedente.Agencia()), 4, u'0') +
               PadLeft(SoDigitos(lCedente.Conta()), 5, u'0') + PadLeft(SoDigitos(lCedente.ContaDigito()), 2, u'0') +
               QStringLiteral("001");
    // The CNR field takes the bare number without its check characters; the due date goes in the
    // day-of-year form instead.
    return PadLeft(lCedente.CodigoCedente().trimmed(), 7, u'0') + PadLeft(ATitulo.NossoNumero().right(13), 13, u'0') +
           FormatarDataJuliana(ATitulo.Vencimento()) + u'2';
}

QString TDOZuBancoHSBC::MontarCampoCodigoCedente(const TDOZuTitulo &ATitulo)
{
    // Reads the assignor through the title's own boleto, so the title must already belong to one.
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    if (!CarteiraCSB(ATitulo.Carteira()))
        return lCedente.CodigoCedente();
    return lCedente.Agencia() + u'-' + lCedente.CodigoCedente();
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoHSBC::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The table is keyed by two-character text, so the integer 6 has to be looked up as "06".
    return ComDoisDigitos(ACodOcorrencia, [](QStringView ACodigo) { return kTabelaOcorrencias.Membro(ACodigo); });
}

QString TDOZuBancoHSBC::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabelaOcorrencias.Codigo(ATipoOcorrencia);
}

QString TDOZuBancoHSBC::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Goes from the kind to its code and from the code to the text. Kinds read from several codes
    // thus share one description: a return code 16 is read as toRetornoLiquidado, whose own code
    // is 06, and is described as 06.
    return ComumCnab400::DescricaoOcorrencia(Inteiro(TipoOcorrenciaToCod(ATipoOcorrencia)));
}

QString TDOZuBancoHSBC::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, int ACodMotivo)
{
    return ComumCnab400::MotivoRejeicao(ATipoOcorrencia, ACodMotivo);
}

TDOZuTipoOcorrencia TDOZuBancoHSBC::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComumCnab400::TipoRemessa(ACodOcorrencia);
}

QString TDOZuBancoHSBC::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return ComumCnab400::CodigoRemessa(ATipoOcorrencia);
}

// --- CNAB 400 remittance

QString TDOZuBancoHSBC::BlocoMulta(const TDOZuTitulo &ATitulo, const QString &AMovimento)
{
    // Works out columns 206 to 218, whose meaning depends on the movement and on the first
    // instruction. Each branch must give thirteen characters, because the parts are placed by
    // position inside the block.
    const QString I1 = ATitulo.Instrucao1().trimmed();
    const double M = ATitulo.PercentualMulta();
    // The fine in cents: the amount times the rate, without dividing by 100 and multiplying back.
    const auto lMulta = [&] { return PadLeft(QString::number(qint64(Round(ATitulo.ValorDocumento().ToDouble() * M))), 10, u'0'); };
    // Days from the due date to DataMoraJuros, in three digits; this is the tail of the blocks for
    // instructions 22, 73 and 74.
    const auto lDias = [&] { return PadLeft(QString::number(DaysBetween(ATitulo.Vencimento(), ATitulo.DataMoraJuros())), 3, u'0'); };
    const auto lPercentual = [&] { return PadLeft(QString::number(Centavos(M)), 4, u'0'); };
    // A rebate takes the block before a fine does: on movements 04 and 05 with an amount above
    // zero the thirteen digits are the rebate in cents, so 12.50 goes as 0000000001250.
    if ((AMovimento == QLatin1StringView("04") || AMovimento == QLatin1StringView("05")) &&
        ATitulo.ValorAbatimento() > Currency())
        return PadLeft(QString::number(Centavos(ATitulo.ValorAbatimento())), 13, u'0');
    if (M > 0) {
        // Six digits of date, four of rate and three blanks. A rate of 2 percent is written as
        // 0200.
        if (I1 == QLatin1StringView("15") || I1 == QLatin1StringView("16"))
            return DataOuZeros(ATitulo.DataMoraJuros(), "ddmmyy") + lPercentual() + QStringLiteral("   ");
        // Ten digits of amount and three of days. A fine of 2 percent on 250.00 is 250 x 2 = 500
        // cents, so with five days the block is 0000000500005.
        if (I1 == QLatin1StringView("22"))
            return lMulta() + lDias();
        if (I1 == QLatin1StringView("24"))
            return lMulta() + QStringLiteral("000");
        // The six leading blanks hold the rate in its place, so this value must reach the record
        // untrimmed.
        if (I1 == QLatin1StringView("73") || I1 == QLatin1StringView("74"))
            return QStringLiteral("      ") + lPercentual() + lDias();
    }
    // Reached with no fine, or with an instruction that has no block of its own.
    return QString(13, u'0');
}

// Works out the values that need a calculation, stores them, then renders one detail line from the
// table and appends it.
void TDOZuBancoHSBC::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TValores v;
    // For CSB this leaves the eleven digits that fill columns 63 to 73.
    v.NossoNumero = SoDigitos(MontarCampoNossoNumero(ATitulo));
    v.Movimento = TipoOcorrenciaToCodRemessa(ATitulo.OcorrenciaOriginal().Tipo());
    v.Especie = ComumCnab400::CodigoEspecie(kEspecies, ATitulo.EspecieDoc());
    v.Instrucao1 = ATitulo.Instrucao1().trimmed();
    v.Instrucao2 = ATitulo.Instrucao2().trimmed();
    v.BlocoMulta = BlocoMulta(ATitulo, v.Movimento);
    // Two blanks stand for no protest date; otherwise the days are counted from the due date.
    v.Protesto = ATitulo.DataProtesto() == 0 ? QStringLiteral("  ")
                                             : ComumCnab400::DiasAte(ATitulo.Vencimento(), ATitulo.DataProtesto());
    // Must come before MontarRegistro, whose VALOR fields read FValores through the bank. The
    // values are gathered in a local first, so an exception on the way leaves the earlier ones
    // whole.
    FValores = std::move(v);
    TContextoBoleto c(*this, &ATitulo);
    // The count is taken before the line is added, and the record's number is one more: with the
    // header alone in the list this detail is number 2.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}

// --- CNAB 400 layout

namespace {

using TContextoFontes = TContextoBoleto;

// Lets the table sources reach the stored values. The cast is unchecked, so these tables may be
// rendered only with a context built on a TDOZuBancoHSBC, as GerarRegistroTransacao400 does.
const TDOZuBancoHSBC::TValores &V(const TContextoBoleto &c)
{
    return static_cast<const TDOZuBancoHSBC &>(c.Banco).Valores();
}

// Sources used by several fields are named once, so that repeated columns cannot drift apart: the
// agency appears twice in the header and twice in the detail, and the discount date and value
// three times in the detail.
DEFINIR_FONTE(kAgencia, "Cedente.Agencia", SoDigitos(c.Cedente().Agencia()))
DEFINIR_FONTE(kConta, "Cedente.Conta", SoDigitos(c.Cedente().Conta()) + c.Cedente().ContaDigito())
DEFINIR_FONTE(kSequencia, "Sequencial", c.Sequencia)
DEFINIR_FONTE(kDataDesconto, "DataDesconto", ComumCnab400::DataDesde2000(c.T().DataDesconto()))
DEFINIR_FONTE(kValorDesconto, "ValorDesconto", c.T().ValorDesconto())

// clang-format off
constexpr TCampoBoleto kContaHeader[] = {
    { 27,  27, Fixo,    "0"},
    { 28,  31, Num,     kAgencia},
    { 32,  33, Fixo,    "55"},
    { 34,  37, Num,     kAgencia},
    { 38,  44, Num,     kConta},
    { 45,  46, Brancos},
};
constexpr TCampoBoleto kDataHeader[] = {{95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))}};
constexpr TCampoBoleto kSistemaHeader[] = {
    {101, 105, Fixo,    "01600"},
    {106, 108, Fixo,    "BPI"},
    {109, 110, Brancos},
    {111, 117, Fixo,    "LANCV08"},
};
// Each entry replaces a stretch of the standard header, named by the column it starts at. That
// column has to match the first one of its field list: 27, 95 and 101.
constexpr TTrocaBoleto kTrocas400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 27, kContaHeader},
    {TTipoRegistroCnab::HeaderArquivo, 95, kDataHeader},
    {TTipoRegistroCnab::HeaderArquivo, 101, kSistemaHeader},
};
// The ranges run from 1 to 400 without gap or overlap, so resizing a field means moving its
// neighbours. The postal code is cut by position, 12345678 into 12345 and 678, and so is expected
// as eight digits without a hyphen.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   3, Fixo,    "102"},
    {  4,  17, Num,     FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 18,  18, Fixo,    "0"},
    { 19,  22, Num,     kAgencia},
    { 23,  24, Fixo,    "55"},
    { 25,  28, Num,     kAgencia},
    { 29,  35, Num,     kConta},
    { 36,  37, Brancos},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    // A CNR number with its check characters is 16 digits: the record refuses it.
    { 63,  73, Num,     VALOR(NossoNumero), ComoGuardado},
    { 74,  79, Num,     kDataDesconto},
    { 80,  90, Valor(2), kValorDesconto},
    { 91,  96, Num,     kDataDesconto},
    { 97, 107, Valor(2), kValorDesconto},
    {108, 108, Fixo,    "1"},
    {109, 110, Num,     VALOR(Movimento)},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 142, Fixo,    "399"},
    {143, 147, Fixo,    "00000"},
    {148, 149, Alfa,    VALOR(Especie)},
    {150, 150, Fixo,    "N"},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 158, Num,     VALOR(Instrucao1)},
    {159, 160, Num,     VALOR(Instrucao2)},
    {161, 173, Num,     FONTE("ValorMoraJuros", Centavos(c.T().ValorMoraJuros()))},
    {174, 179, Num,     kDataDesconto},
    {180, 192, Valor(2), kValorDesconto},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Alfa,    VALOR(BlocoMulta), ComoGuardado},
    {219, 220, Num,     FONTE("Sacado.Pessoa", ComumCnab400::TipoSacado(c.T(), "99"))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 312, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + c.T().Sacado().Numero() +
                                                 c.T().Sacado().Complemento())},
    {313, 314, Brancos},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {327, 331, Num,     FONTE("Sacado.CEP", c.T().Sacado().CEP().left(5))},
    {332, 334, Num,     FONTE("Sacado.CEP", c.T().Sacado().CEP().mid(5, 3))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 390, Alfa,    FONTE("Sacado.Avalista", c.T().Sacado().Avalista())},
    {391, 391, Alfa,    FONTE("Cedente.ResponEmissao",
                              c.Cedente().ResponEmissao() == tbCliEmite ? QStringLiteral(" ") : QStringLiteral("S"))},
    {392, 393, Alfa,    VALOR(Protesto), ComoGuardado},
    {394, 394, Fixo,    "9"},
    {395, 400, Num,     kSequencia},
};
// The detail is the one record replaced whole; the header is adjusted by kTrocas400 and the rest
// comes from LayoutPadrao400.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoHSBC::LayoutCnab400() const
{
    // Built on the first call and shared by all instances. That works because the layout holds no
    // title data: its sources read the context given for each record.
    static const TLayoutCnabBoleto lLayout("HSBC CNAB 400", LayoutPadrao400(), kTrocas400, kRegistros400);
    return lLayout;
}

// --- returns

namespace {

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using W = const TLidoCnab;

// For use while a detail is being read, when the context points to a title; the header fields must
// not call it.
TDOZuTitulo &T(C &c) { return *c.Titulo; }

constexpr int kPrimeiroMotivoSempre[] = {2, 6, 9, 10, 15, 17};

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno400[] = {
    { 28,  31, L::Aparado,    "Agencia",       [](C &c, W &l) { c.Agencia = l.Texto.toString(); }},
    { 38,  42, L::Aparado,    "Conta",         [](C &c, W &l) { c.Conta = l.Texto.toString(); }},
    { 43,  44, L::ComoLido,   "ContaDigito",   [](C &c, W &l) { c.ContaDigito = l.Texto.toString(); }},
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, W &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, W &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {109, 119, L::ComoLido,   "CodigoCedente", [](C &c, W &l) { c.CodigoCedente = l.Texto.toString(); }},
    {389, 393, L::Inteiro,    "NumeroArquivo", [](C &c, W &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
constexpr TCampoRetornoBoleto kPrimeiroDetalhe400[] = {
    CNAB400_RETORNO_INSCRICAO,
};
constexpr TCampoRetornoBoleto kDetalheRetorno400[] = {
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", ComumCnab400::LerOcorrencia},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_TEXTO_RETORNO(108, 108, Carteira),
    CNAB400_RETORNO_VALORES,
};

// These fields fill the context and the boleto. LerHeaderRetorno240 then takes the assignor's
// document and the credit date from the second line.
constexpr TCampoRetornoBoleto kHeader240[] = {
    { 53,  57, L::Aparado,      "Agencia",       [](C &c, W &l) { c.Agencia = l.Texto.toString(); }},
    { 59,  70, L::Aparado,      "Conta",         [](C &c, W &l) { c.Conta = l.Texto.toString(); }},
    { 71,  71, L::ComoLido,     "ContaDigito",   [](C &c, W &l) { c.ContaDigito = l.Texto.toString(); }},
    { 73, 102, L::Aparado,      "NomeCedente",   [](C &c, W &l) { c.NomeCedente = l.Texto.toString(); }},
    {144, 151, L::DataDDMMYYYY, "DataArquivo",   [](C &c, W &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {158, 163, L::Inteiro,      "NumeroArquivo", [](C &c, W &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    { 59,  73, L::ComoLido,     "SeuNumero e NumeroDocumento", [](C &c, W &l) {
        // One column range feeds two properties: the first is trimmed, the second keeps the text
        // as read.
        T(c).SetSeuNumero(l.Texto.trimmed().toString());
        T(c).SetNumeroDocumento(l.Texto.toString()); }},
    { 16,  17, L::Inteiro,      "OcorrenciaOriginal", ComumCnab400::LerOcorrencia},
    CNAB_DATA_RETORNO(74, 81, DataDDMMYYYY, Vencimento),
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
    CNAB_TEXTO_RETORNO(58, 58, Carteira),
    CNAB_TEXTO_RETORNO(38, 50, NossoNumero),
    CNAB_TEXTO_RETORNO(214, 223, CodigoLiquidacao),
    { 97,  99, L::Inteiro,      "Liquidacao.Banco", [](C &c, W &l) {
        // A zero bank code is recorded as HSBC itself, so a settlement does not end up with bank
        // 0.
        T(c).Liquidacao().SetBanco(l.Inteiro == 0 ? 399 : int(l.Inteiro)); }, -1},
    {100, 104, L::ComoLido,     "Liquidacao.Agencia", [](C &c, W &l) {
        T(c).Liquidacao().SetAgencia(l.Texto.toString());
        T(c).Liquidacao().SetOrigem(QString());
        T(c).Liquidacao().SetFormaPagto(QString()); }},
};
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    {138, 145, L::DataDDMMYYYY, "DataOcorrencia", [](C &c, W &l) {
        // Zeros in the first six digits mean the date was not given, and the title keeps what it
        // had. The credit date below follows the same rule.
        if (LerInteiroCnab(l.Texto.left(6), 0) != 0) T(c).SetDataOcorrencia(l.Data); }},
    {146, 153, L::DataDDMMYYYY, "DataCredito",    [](C &c, W &l) {
        if (LerInteiroCnab(l.Texto.left(6), 0) != 0) T(c).SetDataCredito(l.Data); }},
    CNAB240_RETORNO_VALORES_U,
};
// clang-format on

QString Conferencia(const char *ACampo, const QString &AInformado, const QString &AEsperado)
{
    return QString::fromUtf8(ACampo) + QStringLiteral(" do arquivo inválido\r\rInformado = ") + AInformado +
           QStringLiteral("\rEsperado = ") + AEsperado;
}

}  // namespace

void TDOZuBancoHSBC::LerRetorno400(TStringList &ARetorno)
{
    // The lines are checked against the 400-column format before the base class reads them, as the
    // tables take their values purely by column.
    ComumCnab400::ConferirLinhasRetorno(ARetorno, 400);
    TDOZuBancoClass::LerRetorno400(ARetorno);
}

void TDOZuBancoHSBC::LerRetorno240(TStringList &ARetorno)
{
    ComumCnab400::ConferirLinhasRetorno(ARetorno, 240);
    TDOZuBancoClass::LerRetorno240(ARetorno);
}

// Runs once the header and first-detail fields are in the context. It settles the product, checks
// the file against the registered assignor unless the assignor is to be read from it, and then
// writes the file's data to the assignor in both cases.
void TDOZuBancoHSBC::LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader)
{
    TDOZuBancoHSBC &b = static_cast<TDOZuBancoHSBC &>(c.Banco);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // Must be settled first, as the lines below and LerDetalheRetorno400 depend on it. It is
    // assigned on each return, so a CNR file does not affect a CSB file read afterwards.
    b.FRetornoCNR = Trecho(AHeader, 12, 26).trimmed() == QLatin1StringView("COBRANCA CNR");
    // A CSB file gives one credit date in its header; a CNR file gives one per title, read in
    // LerDetalheRetorno400.
    if (!b.FRetornoCNR)
        c.Boleto.SetDataCreditoLanc(LerData(AHeader, 120, 2, c.Janela));
    // The document column is fourteen wide, so the eleven digits of a CPF start after three filler
    // characters. With another kind the document stays empty and is not compared.
    const QString lDocumento = c.TipoInscricao == 11 ? c.Documento.mid(3) : c.TipoInscricao == 14 ? c.Documento : QString();
    if (!c.Boleto.LeCedenteRetorno()) {
        if (!lDocumento.isEmpty() && lDocumento != LetrasEDigitos(lCedente.CNPJCPF()))
            throw Exception(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
        const QString lCodigo = SoDigitos(lCedente.CodigoCedente());
        // Compared as numbers, so 0012345 equals 12345. The two fallbacks differ, -1 and 0, so
        // that a code unreadable in the file does not match an empty registered one.
        if (LerInteiroCnab(c.CodigoCedente, -1) != LerInteiroCnab(lCodigo, 0))
            throw Exception(Conferencia("Cedente", lCodigo, c.CodigoCedente));
        if (c.Agencia != SoDigitos(lCedente.Agencia()))
            throw Exception(Conferencia("Agencia", SoDigitos(lCedente.Agencia()), c.Agencia));
        const qint64 lConta = LerInteiroCnab(lCedente.Conta(), 0);
        if (LerInteiroCnab(c.Conta, -1) != lConta)
            throw Exception(Conferencia("Conta", QString::number(lConta), QString::number(LerInteiroCnab(c.Conta, -1))));
    }
    // The kind first: the document is validated as the kind the file gives.
    lCedente.SetTipoInscricao(c.TipoInscricao == 11 ? pFisica : pJuridica);
    lCedente.SetNome(c.NomeCedente);
    // In a CNR return the assignor keeps the document already registered.
    if (!b.FRetornoCNR)
        lCedente.SetCNPJCPF(lDocumento);
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetAgenciaDigito(QString());
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
}

void TDOZuBancoHSBC::LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    const bool lCnr = static_cast<TDOZuBancoHSBC &>(c.Banco).FRetornoCNR;
    TDOZuTitulo &t = T(c);
    // The products place their data in different columns. The title's number has thirteen digits
    // for CNR and eleven for CSB, the latter the same width the remittance sends.
    t.SetSeuNumero(lCnr ? Trecho(ALinha, 117, 122) : Trecho(ALinha, 38, 62));
    ComumCnab400::LerMotivos(c.Banco, ALinha, c.CodigoOcorrencia, t, kPrimeiroMotivoSempre);
    t.SetNossoNumero(lCnr ? Trecho(ALinha, 63, 75) : Trecho(ALinha, 127, 137));
    // These three amounts are set to zero for both products, whatever the title held before.
    t.SetValorIOF(Currency());
    t.SetValorOutrosCreditos(Currency());
    t.SetValorOutrasDespesas(Currency());
    // Zeros in the date columns leave the credit date unset.
    if (lCnr && Inteiro(TrechoCnab(ALinha, 83, 88)) != 0)
        t.SetDataCredito(LerData(ALinha, 83, 2, c.Janela));
}

void TDOZuBancoHSBC::LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // The batch header is the second line. A file with one line gives an empty text here instead
    // of an index error.
    const QString lLote = c.Linhas->Count() > 1 ? c.Linhas->Strings(1) : QString();
    if (Inteiro(TrechoCnab(lLote, 200, 205)) != 0)
        c.Boleto.SetDataCreditoLanc(LerData(lLote, 200, 4, c.Janela));
    // The registered kind of assignor, not the file's, picks the width: fourteen digits for a
    // company, eleven for a person.
    const bool lJuridica = lCedente.TipoInscricao() == pJuridica;
    const QString lDocumento = lJuridica ? Trecho(lLote, 19, 33).trimmed().right(14) : Trecho(lLote, 23, 33).trimmed().right(11);
    // Validation comes before the first write to the assignor, so a mismatch that raises leaves it
    // as it was.
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta + c.ContaDigito, lDocumento, true);
    // Unlike the 400 return, the assignor is left untouched unless it is to be read from the file.
    if (!c.Boleto.LeCedenteRetorno())
        return;
    lCedente.SetTipoInscricao(Trecho(lLote, 18, 18) == QLatin1StringView("1") ? pFisica : pJuridica);
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetCNPJCPF(lDocumento);
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetAgenciaDigito(QStringLiteral("0"));
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
    // The assignor code is taken as the account followed by its check digit.
    lCedente.SetCodigoCedente(c.Conta + c.ContaDigito);
}

void TDOZuBancoHSBC::LerSegmentoTRetorno240(TContextoRetornoBoleto &c, const QString &ALinha)
{
    ComumCnab400::LerMotivosSegmentoT(c.Banco, ALinha, T(c));
}

const TRetornoCnabBoleto &TDOZuBancoHSBC::RetornoCnab400() const
{
    static constexpr TRegistroRetornoBoleto kRegistros[] = {{u'1', TTituloRetornoCnab::Novo, kDetalheRetorno400, &LerDetalheRetorno400}};
    static constexpr TRetornoCnabBoleto lRetorno{"HSBC retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeaderRetorno400, kRegistros, kPrimeiroDetalhe400, &LerHeaderRetorno400};
    return lRetorno;
}

const TRetornoCnabBoleto &TDOZuBancoHSBC::RetornoCnab240() const
{
    // Segment T opens a title and segment U completes the last one opened, so each U has to follow
    // its T.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'T', TTituloRetornoCnab::Novo, kSegmentoT, &LerSegmentoTRetorno240},
        {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
    };
    static constexpr TRetornoCnabBoleto lRetorno{"HSBC retorno CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                                 kHeader240, kRegistros, {}, &LerHeaderRetorno240};
    return lRetorno;
}
