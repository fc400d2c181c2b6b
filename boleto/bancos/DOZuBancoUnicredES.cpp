/*
 * Adapts the base Unicred bank to code 136: its constructor replaces the inherited settings, and
 * its overrides supply code tables, value rules and column positions. On the way out, a title
 * first goes through a prepare step that lets the base fill a shared set of values and then
 * corrects them, and a layout turns those values into a record. On the way back, the base readers
 * walk the lines and call the small hooks at the end for what differs. The layout chosen on the
 * slip object picks between the 240 and 400 variants in both directions.
 */
#include "boleto/bancos/DOZuBancoUnicredES.h"

#include <array>

#include <span>

#include "Exception.h"
#include "TPZ_Numeric.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"01", toRetornoLiquidadoEmCartorio, "01-Título Protestado Pago em Cartório"},
    {"02", toRetornoRegistroConfirmado, "02-Instrução Confirmada"},
    {"03", toRetornoInstrucaoRejeitada, "03-Instrução Rejeitada"},
    {"04", toRetornoSustadoJudicial, "04-Título protestado sustado judicialmente"},
    {"06", toRetornoLiquidado, "06-Liquidação Normal"},
    {"07", toRetornoLiquidadoEmCartorioEmCondicionalComChequeDoDevedor, "07-Título Liquidado em Cartório Com Cheque do Próprio Devedor"},
    {"08", toRetornoProtestoSustadoDefinitivo, "08-Título Protestado Sustado Judicialmente em Definitivo"},
    {"09", toRetornoLiquidadoTituloDescontado, "09-Liquidação de Título Descontado"},
    {"10", toRetornoProtestado, "10-Protesto Solicitado"},
    {"11", toRetornoProtestadoEmCartorio, "11-Protesto em Cartório"},
    {"12", toRetornoSustacaoSolicitada, "12-Sustação Solicitada"},
    {"13", toRetornoTituloDescontado, "13-Título Utilizado Como Garantia em Operação de Desconto"},
    {"14", toRetornoTituloDescontavel, "14-Título Com Desistência de Garantia em Operação de Desconto"},
};
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaOcorrencias{kOcorrencias, "02", toRetornoOutrasOcorrencias};
// There is no "01" row on purpose of the lookup in TipoOcorrenciaToDescricao: that code must give
// an empty text there, or return kinds would be described as a plain registration.
constexpr TOcorrencia kRemessa[] = {
    {"02", toRemessaBaixar, "02-Pedido de Baixa"}, {"04", toRemessaConcederAbatimento, "04-Concessão de Abatimento"},
    {"05", toRemessaCancelarAbatimento, "05-Cancelamento de Abatimento concedido"},
    {"06", toRemessaAlterarVencimento, "06-Alteração de vencimento"}, {"09", toRemessaProtestar, "09-Pedido de protesto"},
    {"11", toRemessaSustarProtestoManterCarteira, "11-Sustar protesto e manter em carteira"},
    {"22", toRemessaAlterarSeuNumero, "22-Alteração do seu número"},
    {"23", toRemessaAlterarDadosPagador, "23-Alteração de dados do pagador"},
    {"25", toRemessaSustarProtestoBaixarTitulo, "25-Sustar protesto e baixar título"},
    {"26", toRemessaProtestoAutomatico, "26-Protesto automático"},
    {"40", toRemessaAlterarStatusDesconto, "40-Alteração de status desconto"},
};
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabelaRemessa{kRemessa, "01", toRemessaRegistrar};
// The code of one remittance kind in each layout, since the two do not agree on all kinds.
struct TMovimento {
    TDOZuTipoOcorrencia Tipo;
    const char *C240, *C400;
};
// "01" fills the column of a layout that has no code of its own for the kind. Code "22" shows why
// two columns are needed: in the 240 it belongs to toRemessaAlterarControleParticipante, in the
// 400 to toRemessaAlterarSeuNumero.
constexpr TMovimento kMovimentos[] = {
    {toRemessaBaixar, "02", "02"}, {toRemessaConcederAbatimento, "04", "04"}, {toRemessaCancelarAbatimento, "05", "05"},
    {toRemessaAlterarVencimento, "06", "06"}, {toRemessaProtestar, "09", "09"},
    {toRemessaCancelarInstrucaoProtestoBaixa, "25", "01"}, {toRemessaCancelarInstrucaoProtesto, "11", "01"},
    {toRemessaAlterarControleParticipante, "22", "01"}, {toRemessaAlterarSeuNumero, "01", "22"},
    {toRemessaAlterarDadosPagador, "23", "23"}, {toRemessaSustarProtestoBaixarTitulo, "01", "25"},
    {toRemessaSustarProtestoManterCarteira, "01", "11"}, {toRemessaProtestoAutomatico, "01", "26"},
    {toRemessaAlterarStatusDesconto, "01", "40"},
};
// Searched by the number in the middle, not by the text code, so both must be kept equal when a
// row is added.
constexpr TCodigoTexto<int> kInstrucoes[] = {
    {"00", 0, "00 \u2013 Sem Tipo de Instrução Origem a informar"}, {"01", 1, "01 - Remessa"},
    {"02", 2, "02 - Pedido de Baixa"}, {"04", 4, "04 - Concessão de Abatimento"},
    {"05", 5, "05 - Cancelamento de Abatimento"}, {"06", 6, "06 - Alteração de vencimento"},
    {"08", 8, "08 - Alteração de Seu Número"}, {"09", 9, "09 \u2013 Protestar"},
    {"10", 10, "10 - Baixa por Decurso de Prazo \u2013 Solicitação CIP"},
    {"11", 11, "11 - Sustar Protesto e Manter em Carteira"}, {"25", 25, "25 - Sustar Protesto e Baixar Título"},
    {"26", 26, "26 \u2013 Protesto automático"}, {"31", 31, "31 - Alteração de outros dados (Alteração de dados do pagador)"},
    {"40", 40, "40 - Alteração de Carteira"},
};
constexpr TCodigoTexto<int> kCanais[] = {
    {"000", 0, "000 Sem informação relevante"}, {"161", 161, "161 Internet Banking"}, {"162", 162, "162 ATM"},
    {"163", 163, "163 Caixa"}, {"164", 164, "164 Retaguarda"}, {"165", 165, "165 Monitor de TED"},
    {"166", 166, "166 Compe"}, {"167", 167, "167 DDA"}, {"168", 168, "168 Banco Correspondente"},
    {"190", 190, "190 Lotérica"}, {"234", 234, "234 Agendamento"}, {"268", 268, "268 Mobile"},
    {"308", 308, "308 Cartório"}, {"333", 333, "333 Pix"},
};
// The rows the bank's list is known by; its other codes answer no text.
constexpr TCodigoTexto<int> kComplementosNumericos[] = {
    {"01", 1, "01 - Código do Banco Inválido"}, {"27", 27, "27 \u2013 Valor de juros inválido"},
    {"37", 37, "37 - Código para Protesto Inválido; (Protesto via SGR, não é CRA)"},
    {"41", 41, "41 - Pedido de Cancelamento/Sustação para Títulos sem Instrução de Protesto ou Instrução de Protesto não confirmada pelo cartório"},
    {"101", 101, "101 - Data da apresentação inferior à data de vencimento"},
    {"144", 144, "144 - Protesto de cheque proibido \u2013 motivo 20/25/28/30 ou 35"},
    {"170", 170, "170 - Dados do Cedente em branco ou inválido"},
};
// Codes with letters have no number to search by, so the middle field stays 0 and the match is on
// the code text itself, exact and case-sensitive.
constexpr TCodigoTexto<int> kComplementosAlfa[] = {
    {"A5", 0, "A5 - Título Liquidado"},
    {"C0", 0, "C0 \u2013 Sistema Intermitente \u2013 Entre em contato com sua Cooperativa"},
    {"C10", 0, "C10 - Protesto: Título precisa estar em Aberto"},
    {"E25", 0, "E25 - Modelo de calculo invalido para titulo com pagamentos parciais"},
};
// clang-format on

// A table's texts decoded once: a return looks one up for nearly every title.
template <std::size_t N>
std::array<QString, N> Decodificar(const TCodigoTexto<int> (&ATabela)[N])
{
    // Position i holds the text of row i of the table; TextoDoNumero depends on that shared index.
    std::array<QString, N> lTextos;
    for (std::size_t i = 0; i < N; ++i)
        lTextos[i] = QString::fromUtf8(ATabela[i].Texto);
    return lTextos;
}

// ATextos must come from the same table through Decodificar. The shared N rejects only arrays of
// another length, not another table of equal length. The first matching row wins, and a number
// without a row gives an empty string, which callers use as "not found".
template <std::size_t N>
QString TextoDoNumero(const TCodigoTexto<int> (&ATabela)[N], const std::array<QString, N> &ATextos, int ACodigo)
{
    for (std::size_t i = 0; i < N; ++i)
        if (ATabela[i].Membro == ACodigo)
            return ATextos[i];
    return QString();
}

}  // namespace

TDOZuBancoUnicredES::TDOZuBancoUnicredES(TDOZuBanco *AOwner) : TDOZuBancoUnicredRS(AOwner)
{
    // The base constructor has already run, so these assignments replace whatever it set. Some are
    // tested later: DefineCaucionada compares the number and the file version, and NomeBancoHeader
    // the lot version.
    fpDigito = 8;
    fpNome = QStringLiteral("UNICRED DO BRASIL");
    fpNumero = 136;
    // The return readers widen this size while they run and put back a literal 10, so a new value
    // here has to be repeated in both of them.
    fpTamanhoMaximoNossoNum = 10;
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 10;
    fpTamanhoCarteira = 2;
    fpCodParametroMovimento = QStringLiteral("000");
    fpCodigosMoraAceitos = QStringLiteral("125");
    fpModuloMultiplicadorFinal = 9;
    fpLayoutVersaoLote = 44;
    fpLayoutVersaoArquivo = 85;
}

// --- numbers

QString TDOZuBancoUnicredES::MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo) { return ATitulo.NossoNumero(); }

QString TDOZuBancoUnicredES::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    // The number is joined as it stands, with no padding, so any leading zeros must already be in
    // the title.
    return ATitulo.NossoNumero() + u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoUnicredES::DefineCodigoProtesto(const TDOZuTitulo &ATitulo)
{
    // PrepararTitulo240 branches on these codes: "1" and "2" demand protest days, "4" and "5"
    // demand negativation days, and the rest send "00". A new code here needs its place there too.
    switch (ATitulo.CodigoNegativacao()) {
    case cnProtestarCorrido: return QStringLiteral("1");
    case cnProtestarUteis: return QStringLiteral("2");
    case cnNaoProtestar: return QStringLiteral("3");
    case cnNegativar: return QStringLiteral("4");
    case cnNegativarUteis: return QStringLiteral("5");
    case cnNaoNegativar: return QStringLiteral("6");
    default: return QStringLiteral("0");
    }
}

QString TDOZuBancoUnicredES::DefineCaucionada(const TDOZuTitulo &ATitulo) const
{
    // Both are fields that can change after construction, so they are tested on each call.
    if (fpNumero != 136 || fpLayoutVersaoArquivo != 85)
        return QStringLiteral(" ");
    // Species "31" and "CC" answer "N" even when the title is marked as pledged.
    const bool lEspecie = ATitulo.EspecieDoc() != u"31" && ATitulo.EspecieDoc() != u"CC";
    return lEspecie && ATitulo.CaracTitulo() == tcCaucionada ? QStringLiteral("S") : QStringLiteral("N");
}

QString TDOZuBancoUnicredES::DefineCodigoMulta400(TDOZuCodigoMulta ACodigo) const
{
    // The last case, "3", is also what PrepararTitulo400 writes for a title without a fine.
    return ACodigo == cmValorFixo ? QStringLiteral("1") : ACodigo == cmPercentual ? QStringLiteral("2") : QStringLiteral("3");
}

QString TDOZuBancoUnicredES::DefineCodigoMoraJuros400(TDOZuCodigoJuros ACodigo, const Currency &AValor) const
{
    // The amount is tested before the kind: a daily value of zero goes out as "5", not as "1".
    if (AValor == Currency())
        return QStringLiteral("5");
    switch (ACodigo) {
    case cjValorDia: return QStringLiteral("1");
    case cjTaxaMensal: return QStringLiteral("2");
    case cjValorMensal: return QStringLiteral("3");
    case cjTaxaDiaria: return QStringLiteral("4");
    default: return QStringLiteral("5");
    }
}

QString TDOZuBancoUnicredES::DefineCodigoDesconto400(TDOZuCodigoDesconto ACodigo) const
{
    // Any discount other than a fixed value is sent as "0", the same as no discount.
    return ACodigo == cdValorFixo ? QStringLiteral("1") : QStringLiteral("0");
}

QString TDOZuBancoUnicredES::CodigoLiquidacaoDescricao(int ACodigo) const
{
    // Built on the first call and kept for the life of the program, so later titles only search.
    static const auto lTextos = Decodificar(kCanais);
    return TextoDoNumero(kCanais, lTextos, ACodigo);
}

QString TDOZuBancoUnicredES::CodComplementoMovimento(const QString &ACodigo) const
{
    // Has to come before the numeric branch, where "00" would parse as 0 and give no text.
    if (ACodigo == u"00")
        return QStringLiteral("00 - Sem Complemento a informar");
    bool lNumero = false;
    const int n = ACodigo.toInt(&lNumero);
    // Parsing drops leading zeros, so "027" finds row 27. A code such as "C10" does not parse and
    // goes on to the letter table; a blank one also fails to parse, matches nothing there and ends
    // as an empty text.
    if (lNumero) {
        static const auto lTextos = Decodificar(kComplementosNumericos);
        return n > 0 ? TextoDoNumero(kComplementosNumericos, lTextos, n) : QString();
    }
    for (const TCodigoTexto<int> &l : kComplementosAlfa)
        if (ACodigo == QLatin1StringView(l.Codigo))
            return QString::fromUtf8(l.Texto);
    return QString();
}

QString TDOZuBancoUnicredES::NomeBancoHeader() const
{
    // With the constructor's version of 44 the full name is used.
    return fpLayoutVersaoLote == 944 ? QStringLiteral("UNICRED") : fpNome;
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoUnicredES::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaOcorrencias.Membro(c); });
}

QString TDOZuBancoUnicredES::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return kTabelaOcorrencias.Codigo(ATipoOcorrencia);
}

// The movement's text first; a return kind (whose movement is "01") then its return code's.
QString TDOZuBancoUnicredES::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // For toRetornoLiquidado the movement is "01", which has no text in this table, so the second
    // lookup goes through "06" and answers "06-Liquidação Normal".
    const QString lMovimento = kTabelaRemessa.Texto(TipoOcorrenciaToCodRemessa(ATipoOcorrencia));
    return !lMovimento.isEmpty() ? lMovimento : kTabelaOcorrencias.Texto(TipoOcorrenciaToCod(ATipoOcorrencia));
}

QString TDOZuBancoUnicredES::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia, int ACodMotivo)
{
    static const auto lTextos = Decodificar(kInstrucoes);
    const QString lTexto = TextoDoNumero(kInstrucoes, lTextos, ACodMotivo);
    // The occurrence kind plays no part, and a number without a row, such as 3, still gets a text,
    // so the answer is not empty.
    return !lTexto.isEmpty() ? lTexto : QStringLiteral("XX \u2013 Evento Não Mapeado");
}

TDOZuTipoOcorrencia TDOZuBancoUnicredES::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabelaRemessa.Membro(c); });
}

QString TDOZuBancoUnicredES::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // Any layout other than c240 takes the 400 column: toRemessaProtestoAutomatico gives "01" in
    // the 240 and "26" otherwise. Kinds without a row, return kinds included, fall to "01".
    const bool l240 = Boleto().LayoutRemessa() == c240;
    for (const TMovimento &m : kMovimentos)
        if (m.Tipo == ATipoOcorrencia)
            return QString::fromLatin1(l240 ? m.C240 : m.C400);
    return QStringLiteral("01");
}

// --- remittances

qint64 TDOZuBancoUnicredES::MultaTruncada(const TDOZuTitulo &ATitulo)
{
    // A title of 333.33 with 2 percent gives 339.9966 - 333.33 = 6.6666, cut to 6.66, so 666
    // cents; rounding would give 667.
    const double lValor = ATitulo.ValorDocumento().ToDouble();
    return Centavos(TPZ_Numeric::Truncar(lValor * (1 + ATitulo.PercentualMulta() / 100) - lValor, 2));
}

void TDOZuBancoUnicredES::PrepararTitulo240(const TDOZuTitulo &ATitulo)
{
    // The base goes first because the steps below read the interest and fine codes it leaves in
    // the shared values, and overwrite other fields.
    TDOZuBancoUnicredRS::PrepararTitulo240(ATitulo);
    TValores &v = ValoresPreparados();
    // For a beneficiary in SC the document number is cut to its first 10 characters and set to the
    // right of 15: "123456789012" becomes five blanks and "1234567890". Elsewhere the base's value
    // stays.
    if (Boleto().Cedente().UF() == u"SC")
        v.Documento = ATitulo.NumeroDocumento().left(10).rightJustified(15, u' ');
    v.Caucionada = DefineCaucionada(ATitulo);
    // Code "5" must go without an amount, whatever the title carries.
    if (v.CodigoMora == u"5")
        v.ValorMora = 0;
    v.Protesto = DefineCodigoProtesto(ATitulo);
    if (v.Protesto == u"1" || v.Protesto == u"2") {
        // A code that calls for days cannot go out without them: the exception stops the title
        // before a record is written.
        if (ATitulo.DiasDeProtesto() < 1)
            throw Exception(QStringLiteral("Informar a propriedade DiasDeProtesto !"));
        v.DiasProtesto = QString::number(ATitulo.DiasDeProtesto());
    } else if (v.Protesto == u"4" || v.Protesto == u"5") {
        if (ATitulo.DiasDeNegativacao() < 1)
            throw Exception(QStringLiteral("Informar a propriedade DiasDeNegativacao !"));
        v.DiasProtesto = QString::number(ATitulo.DiasDeNegativacao());
    } else {
        v.DiasProtesto = QStringLiteral("00");
    }
    switch (Inteiro(v.CodigoMulta)) {
    // PercentualMulta has two meanings: with MultaValorFixo it is already the amount in money,
    // otherwise it is a percentage that must be turned into an amount for code 1.
    case 1: v.ValorMulta = ATitulo.MultaValorFixo() ? Centavos(ATitulo.PercentualMulta()) : MultaTruncada(ATitulo); break;
    // The percentage itself, with two decimals kept as an integer: 2.5 becomes 250.
    case 2: v.ValorMulta = Centavos(ATitulo.PercentualMulta()); break;
    default: v.ValorMulta = 0; break;
    }
}

// The fine given as a value goes with the fixed-value code; the title keeps its own code.
void TDOZuBancoUnicredES::PrepararTitulo400(const TDOZuTitulo &ATitulo)
{
    // As in the 240, the base fills the shared values first; run later, it could undo the choices
    // below.
    TDOZuBancoUnicredRS::PrepararTitulo400(ATitulo);
    TValores &v = ValoresPreparados();
    // Without a positive fine the record carries code "3" and a zero value, whatever fine code the
    // title has.
    const bool lMulta = ATitulo.PercentualMulta() > 0;
    v.CodigoMulta = lMulta ? DefineCodigoMulta400(ATitulo.MultaValorFixo() ? cmValorFixo : ATitulo.CodigoMulta())
                           : QStringLiteral("3");
    v.ValorMulta = 0;
    if (lMulta) {
        switch (Inteiro(v.CodigoMulta)) {
        case 1: v.ValorMulta = ATitulo.MultaValorFixo() ? Centavos(ATitulo.PercentualMulta()) : MultaTruncada(ATitulo); break;
        case 2: v.ValorMulta = Centavos(ATitulo.PercentualMulta()); break;
        default: break;
        }
    }
    v.CodigoMora400 = DefineCodigoMoraJuros400(ATitulo.CodigoMoraJuros(), Currency(ATitulo.ValorMoraJuros()));
    v.CodigoDesconto400 = DefineCodigoDesconto400(ATitulo.CodigoDesconto());
    v.Caucionada = DefineCaucionada(ATitulo);
    // Both the date and a positive number of days are needed; if either is lacking, "3" and "00"
    // are sent. Unlike the 240 path, missing days do not raise an exception here.
    const bool lProtesto = ATitulo.DataProtesto() != 0 && ATitulo.DiasDeProtesto() > 0;
    v.Protesto = lProtesto ? DefineCodigoProtesto(ATitulo) : QStringLiteral("3");
    v.DiasProtesto = lProtesto ? QString::number(ATitulo.DiasDeProtesto()) : QStringLiteral("00");
}

QString TDOZuBancoUnicredES::GerarRegistroHeader240(int ANumeroRemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 240"));
    // The count starts over with each file, so the header must be made before the titles' records;
    // otherwise the previous file's count would carry on.
    fpQtdRegsLote = 0;
    TContextoBoleto c(*this);
    c.NumeroRemessa = ANumeroRemessa;
    return MontarRegistros(LayoutCnab240(), {TTipoRegistroCnab::HeaderArquivo, TTipoRegistroCnab::HeaderLote}, c);
}

void TDOZuBancoUnicredES::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // Must precede the record, which is built from the values prepared for this title.
    PrepararTitulo400(ATitulo);
    TContextoBoleto c(*this, &ATitulo);
    // Taken before the new line is added, so it counts only the lines already there: 1 for the
    // first title after a lone header.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}

// --- return hooks

namespace {
// Writes Valor back into the field when the scope ends, also when the reader throws. It holds a
// reference, so the field must outlive it.
struct TRestaurarTamanho {
    int &Campo;
    int Valor;
    ~TRestaurarTamanho() { Campo = Valor; }
};
}  // namespace

void TDOZuBancoUnicredES::LerRetorno240(TStringList &ARetorno)
{
    // The return carries a number of 19 characters, wider than the 10 used in remittances, so the
    // limit is raised while the base reads.
    fpTamanhoMaximoNossoNum = 19;
    // Puts back the constructor's 10, not the size found on entry.
    TRestaurarTamanho lRestaurar{fpTamanhoMaximoNossoNum, 10};
    TDOZuBancoUnicredRS::LerRetorno240(ARetorno);
}

void TDOZuBancoUnicredES::LerRetorno400(TStringList &ARetorno)
{
    fpTamanhoMaximoNossoNum = 17;
    // Same guard as in the 240 reader: without it, titles handled after a 400 return would keep
    // the limit of 17.
    TRestaurarTamanho lRestaurar{fpTamanhoMaximoNossoNum, 10};
    TDOZuBancoUnicredRS::LerRetorno400(ARetorno);
}

QString TDOZuBancoUnicredES::DefinerCnpjCPFRetorno240(const QString &ARetorno)
{
    // Type 1 is a person's CPF, whose 11 digits sit at the right end of the 14-column field, so
    // the slice starts three columns later, at 22.
    return Inteiro(TrechoCnab(ARetorno, 18, 18)) == 1 ? Trecho(ARetorno, 22, 32) : Trecho(ARetorno, 19, 32);
}

// These hooks decide by the remittance layout, so it has to be set to match the return being read.
int TDOZuBancoUnicredES::DefinePosicaoNossoNumeroRetorno() { return Boleto().LayoutRemessa() == c240 ? 39 : 71; }

int TDOZuBancoUnicredES::DefineTamanhoNossoNumeroRetorno()
{
    // From column 39, 19 characters reach column 57, just short of the document number taken from
    // column 59.
    return Boleto().LayoutRemessa() == c240 ? 19 : TDOZuBancoUnicredRS::DefineTamanhoNossoNumeroRetorno();
}

QString TDOZuBancoUnicredES::DefineSeuNumeroRetorno240(const QString &ARetorno)
{
    // Under the 240 this and DefineNumeroDocumentoRetorno read the same 15 columns, so both fields
    // of the title get the same text.
    return Boleto().LayoutRemessa() == c240 ? Trecho(ARetorno, 59, 73) : TDOZuBancoUnicredRS::DefineSeuNumeroRetorno240(ARetorno);
}

QString TDOZuBancoUnicredES::DefineNumeroDocumentoRetorno(const QString &ARetorno)
{
    return Boleto().LayoutRemessa() == c240 ? Trecho(ARetorno, 59, 73) : TDOZuBancoUnicredRS::DefineNumeroDocumentoRetorno(ARetorno);
}

// One complement code a segment T, blank or not, in place of the base's reason pairs.
void TDOZuBancoUnicredES::DefineRejeicaoComplementoRetorno(const QString &ALinha, TDOZuTitulo &ATitulo)
{
    const QString lCodigo = TrechoCnab(ALinha, 214, 221).trimmed().toString();
    // Code and description are added together, even when blank, so the two lists stay in step and
    // an entry in one explains the entry at the same place in the other.
    ATitulo.MotivoRejeicaoComando().Add(lCodigo);
    ATitulo.DescricaoMotivoRejeicaoComando().Add(CodComplementoMovimento(lCodigo));
}

// The channel sits where the base read other expenses: those are none.
void TDOZuBancoUnicredES::DefineCanalLiquidacaoRetorno240(const QString &ALinha, TDOZuTitulo &ATitulo)
{
    const QString lCanal = Trecho(ALinha, 108, 110);
    // The code is kept as read, so a channel missing from the table still shows its number beside
    // an empty description.
    ATitulo.SetCodigoLiquidacao(lCanal);
    ATitulo.SetCodigoLiquidacaoDescricao(CodigoLiquidacaoDescricao(Inteiro(lCanal)));
    ATitulo.SetValorOutrasDespesas(Currency());
}
