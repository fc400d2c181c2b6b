// Banco Original: digit, barcode and printed fields, the code tables, the CNAB 400 remittance
// (header, detail, informative record, trailer) and its return, as field tables.
#include "boleto/bancos/DOZuBancoOriginal.h"

#include "Exception.h"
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
constexpr TOcorrencia kCodigos[] = {
    {"01", toRetornoEntradaConfirmadaNaCip}, {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado},
    {"05", toRetornoDadosAlterados}, {"06", toRetornoLiquidado}, {"08", toRetornoLiquidadoEmCartorio},
    {"09", toRetornoBaixaAutomatica}, {"10", toRetornoBaixaPorTerSidoLiquidado}, {"12", toRetornoAbatimentoConcedido},
    {"13", toRetornoAbatimentoCancelado}, {"14", toRetornoVencimentoAlterado}, {"15", toRetornoBaixaRejeitada},
    {"16", toRetornoInstrucaoRejeitada}, {"19", toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente},
    {"20", toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente}, {"22", toRetornoAlteracaoSeuNumero},
    {"23", toRetornoEncaminhadoACartorio}, {"24", toRetornoRecebimentoInstrucaoNaoProtestar},
    {"40", toRetornoDebitoTarifas}, {"43", toRetornoBaixaPorProtesto},
    {"96", toRetornoDebitoMensalTarifasOutrasInstrucoes}, {"97", toRetornoDebitoMensalTarifasOutrasInstrucoes},
    {"98", toRetornoDebitoMensalTarifasOutrasInstrucoes}, {"99", toRetornoDebitoMensalTarifasSustacaoProtestos},
};
// Keyed by type, not by code, because some codes share a type: 19 and 20 both lead to the row that
// begins with 19, and 96, 97 and 98 to a single row that names all three. A second row for a type
// would never be reached, since the search stops at the first.
constexpr std::pair<TDOZuTipoOcorrencia, const char *> kDescricoes[] = {
    {toRetornoEntradaConfirmadaNaCip, "01-Confirma Entrada Título na CIP"},
    {toRetornoRegistroConfirmado, "02\u2013Entrada Confirmada"},
    {toRetornoRegistroRecusado, "03\u2013Entrada Rejeitada"},
    {toRetornoDadosAlterados, "05-Campo Livre Alterado"},
    {toRetornoLiquidado, "06-Liquidação Normal"},
    {toRetornoLiquidadoEmCartorio, "08-Liquidação em Cartório"},
    {toRetornoBaixaAutomatica, "09-Baixa Automática"},
    {toRetornoBaixaPorTerSidoLiquidado, "10-Baixa por ter sido liquidado"},
    {toRetornoAbatimentoConcedido, "12-Confirma Abatimento"},
    {toRetornoAbatimentoCancelado, "13-Abatimento Cancelado"},
    {toRetornoVencimentoAlterado, "14-Vencimento Alterado"},
    {toRetornoBaixaRejeitada, "15-Baixa Rejeitada"},
    {toRetornoInstrucaoRejeitada, "16-Instrução Rejeitadas"},
    {toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "19-Confirma Recebimento de Ordem de Protesto"},
    {toRetornoAlteracaoSeuNumero, "22-Seu número alterado"},
    {toRetornoEncaminhadoACartorio, "23-Título enviado para cartório"},
    {toRetornoRecebimentoInstrucaoNaoProtestar, "24-Confirma recebimento de ordem de não protestar"},
    {toRetornoDebitoTarifas, "40-Tarifa de Entrada (debitada na Liquidação)"},
    {toRetornoBaixaPorProtesto, "43-Baixado por ter sido protestado"},
    {toRetornoDebitoMensalTarifasOutrasInstrucoes, "96, 97 e 98-Tarifas - Mês Anterior"},
    {toRetornoDebitoMensalTarifasSustacaoProtestos, "99-Tarifa Sobre Instruções de Protesto/Sustação \u2013 Mês Anterior"},
};

// The reasons the bank's manual words here; the other codes of its lists answer the default.
struct TMotivo {
    // Part of the key, because a reason code has a meaning only within its occurrence: "08" is a
    // title in float for a refused write-off and a missing payer name for a refused entry.
    TDOZuTipoOcorrencia Tipo;
    // Held in the form the search compares: numbers in two digits, letters in capitals. A row
    // written as "8" would never match.
    const char *Codigo;
    // Shown to the user as it stands; nothing is put before it, so the text carries its own code.
    const char *Texto;
};
constexpr TMotivo kMotivos[] = {
    {toRetornoBaixaRejeitada, "05", "05 - Solicitação de baixa para título já baixado ou liquidado"},
    {toRetornoBaixaRejeitada, "06", "06 - Solicitação de baixa para título não registrado no sistema"},
    {toRetornoBaixaRejeitada, "08", "08 - Solicitação de baixa para título em float"},
    {toRetornoInstrucaoRejeitada, "14", "14 - Registro em duplicidade"},
    {toRetornoInstrucaoRejeitada, "21", "21 - Título não registrado no sistema"},
    {toRetornoInstrucaoRejeitada, "22", "22 - Título baixado ou liquidado"},
    {toRetornoInstrucaoRejeitada, "AE", "AE - Título não possui abatimento"},
    {toRetornoInstrucaoRejeitada, "CT", "CT - Título já baixado"},
    {toRetornoRegistroRecusado, "08", "08 - Nome do sacado não informado"},
    {toRetornoRegistroRecusado, "14", "14 - Registro em duplicidade"},
    {toRetornoRegistroRecusado, "23", "25 - CNPJ ou CPF do sacado inválido (aceito com restrições)"},
    {toRetornoRegistroRecusado, "43", "43 - Título enviado em duplicidade nesse movimento"},
    {toRetornoRegistroRecusado, "60", "60 - CNPJ/CPF do sacado inválido \u2013 título recusado"},
    {toRetornoRegistroRecusado, "G2", "G2 - Sacador impedido de movimentar"},
    {toRetornoRegistroRecusado, "HD", "HD - Título com Aceite"},
};
// Used for the remittance only, where a kind missing from this list is written as "99".
constexpr TCodigoTexto<const char *> kEspecies[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "CH"}, {"04", "LC"}, {"05", "RC"}, {"08", "AP"}, {"12", "DS"},
};
// Kept apart from the remittance list because the answers differ: "08" reads as AS here and is
// written for AP there, and 31 and 99 are known only on the return. Merging the two would change a
// result.
constexpr TCodigoTexto<const char *> kEspeciesRetorno[] = {
    {"01", "DM"}, {"02", "NP"}, {"03", "CH"}, {"04", "LC"}, {"05", "RC"}, {"08", "AS"}, {"12", "DS"}, {"31", "CC"},
    {"99", "Outros"},
};
constexpr TEspeciesDocCnab kTabelaEspeciesRetorno{kEspeciesRetorno};
// clang-format on

// A numeric code in two digits ("8" and "08" are one code); letters as written.
QString CodigoMotivo(const QString &ACodigo)
{
    // " 8 ", "08" and "008" all give "08". An empty text is not a number either, so it comes back
    // empty and not as "00".
    const QString lCodigo = ACodigo.trimmed();
    bool lOk = false;
    const int n = lCodigo.toInt(&lOk);
    return lOk ? PadLeft(QString::number(n), 2, u'0') : lCodigo;
}

// The cast is unchecked, so the sources that use it may serve only in layouts built with a
// TDOZuBancoOriginal as c.Banco.
const TDOZuBancoOriginal &Original(const TContextoBoleto &c) { return static_cast<const TDOZuBancoOriginal &>(c.Banco); }
const TDOZuBancoOriginal::TValores &V(const TContextoBoleto &c) { return Original(c).Valores(); }

QString SemAcento(const QString &ATexto) { return TPZ_String::SemAcento(ATexto); }
// Counts from 0 and answers an empty text past the end, so a title with two informative lines
// leaves the other three fields of that record empty. A negative index is not expected.
QString Linha(const TStringList &ALista, int AIndice) { return AIndice < ALista.Count() ? ALista.Strings(AIndice) : QString(); }

}  // namespace

TDOZuBancoOriginal::TDOZuBancoOriginal(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    // Also goes into the error text of MontarCodigoBarras and into the bank check of the return.
    fpNome = QStringLiteral("ORIGINAL");
    // The header and detail tables write the same number as a fixed "212", so the two must agree.
    fpNumero = 212;
    fpDigito = 7;
    fpTamanhoMaximoNossoNum = 10;
    // With the 7 digits of Operacao and one check digit, the widths of agency, portfolio and
    // number complete the free field: 4 + 3 + 7 + 10 + 1 = 25.
    fpTamanhoAgencia = 4;
    fpTamanhoConta = 7;
    fpTamanhoCarteira = 3;
}

QString TDOZuBancoOriginal::GetLocalPagamento() { return QStringLiteral("Pagavel em qualquer banco até o vencimento."); }

// --- numbers

// Módulo 10, weights 2 and 1 from the right.
QString TDOZuBancoOriginal::CalcularDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    // The number is padded to ten places here just as in the barcode and in the printed number, so
    // the digit matches what is shown. Agency "0001", portfolio "112" and number 2 give 4 + 4 + 1
    // + 2 + 1 = 12, and so digit "8".
    return ComumCnab400::DigitoModulo10(fpModulo, Boleto().Cedente().Agencia() + ATitulo.Carteira() +
                                                      PadLeft(ATitulo.NossoNumero(), 10, u'0'));
}

QString TDOZuBancoOriginal::MontarCodigoBarras(const TDOZuTitulo &ATitulo)
{
    // Padding would turn an empty number into ten zeros and still give a free field of the right
    // length, so a number that reads as zero is stopped here, before the base class builds
    // anything.
    if (LerInteiroCnab(ATitulo.NossoNumero().trimmed(), 0) == 0)
        throw Exception(QStringLiteral("Banco ") + fpNome + QStringLiteral(":: Nosso Número não Informado"));
    return TDOZuBancoClass::MontarCodigoBarras(ATitulo);
}

QString TDOZuBancoOriginal::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Agency, portfolio and Operacao go in as held, so they must already have 4, 3 and 7 digits;
    // only the number is padded. A shorter value would shift all that follows it.
    return c.Agencia() + ATitulo.Carteira() + c.Operacao() + PadLeft(ATitulo.NossoNumero(), 10, u'0') +
           CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoOriginal::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Agency "0001" with digit "9", portfolio "112" and number 2 print as
    // "00019/112/0000000002-8".
    return c.Agencia() + c.AgenciaDigito() + u'/' + ATitulo.Carteira() + u'/' + PadLeft(ATitulo.NossoNumero(), 10, u'0') +
           u'-' + CalcularDigitoVerificador(ATitulo);
}

QString TDOZuBancoOriginal::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &c = Boleto().Cedente();
    // The printed field uses CodigoCedente, whereas the barcode and the company code of the
    // records use Operacao.
    return c.Agencia() + c.AgenciaDigito() + u'/' + c.CodigoCedente();
}

QString TDOZuBancoOriginal::MontarCodigoEmpresa() const
{
    const TDOZuCedente &c = Boleto().Cedente();
    // Gives 15 characters: agency "1", digit "9" and Operacao "1234567" make "090000191234567". In
    // the detail this text starts at column 18, which puts Operacao at column 26, where the return
    // looks for it. A missing agency digit becomes "0".
    return QStringLiteral("090") + PadLeft(c.Agencia(), 4, u'0') + PadLeft(c.AgenciaDigito(), 1, u'0') +
           PadLeft(c.Operacao(), 7, u'0');
}

// --- code tables

TDOZuTipoOcorrencia TDOZuBancoOriginal::TipoDoCodigo(int ACodOcorrencia)
{
    // Number 6 is searched as "06". A code without a row gives toTipoOcorrenciaNenhum, for which
    // no reasons are looked up later.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabela{kCodigos, nullptr, toTipoOcorrenciaNenhum};
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabela.Membro(c); });
}

QString TDOZuBancoOriginal::DescricaoDoTipo(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    for (const auto &[t, d] : kDescricoes)
        if (t == ATipoOcorrencia)
            return QString::fromUtf8(d);
    // Reached by types without a row, toTipoOcorrenciaNenhum among them.
    return QStringLiteral("Outras ocorrências");
}

TDOZuTipoOcorrencia TDOZuBancoOriginal::CodOcorrenciaToTipo(int ACodOcorrencia) { return TipoDoCodigo(ACodOcorrencia); }

QString TDOZuBancoOriginal::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    return DescricaoDoTipo(ATipoOcorrencia);
}

QString TDOZuBancoOriginal::CodMotivoRejeicaoToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia, const QString &ACodMotivo)
{
    // Only these three types have reasons in kMotivos; the rest answer an empty text, not the
    // default wording. LerDetalhe tests the same three before it reads reasons, so a new type has
    // to be added in both places.
    if (ATipoOcorrencia != toRetornoBaixaRejeitada && ATipoOcorrencia != toRetornoInstrucaoRejeitada &&
        ATipoOcorrencia != toRetornoRegistroRecusado)
        return QString();
    // Write-off refusals read the code as a number only.
    const QString lCodigo = ATipoOcorrencia == toRetornoBaixaRejeitada
                                ? PadLeft(QString::number(Inteiro(ACodMotivo.trimmed())), 2, u'0')
                                : CodigoMotivo(ACodMotivo);
    // Type and code must both match: "8" under toRetornoBaixaRejeitada becomes "08" and finds the
    // float text, while the same code under toRetornoRegistroRecusado finds the missing name.
    for (const TMotivo &m : kMotivos)
        if (m.Tipo == ATipoOcorrencia && lCodigo == QLatin1StringView(m.Codigo))
            return QString::fromUtf8(m.Texto);
    // The code is kept in the text so that an unlisted reason can still be identified: "77" gives
    // "77 - Outros motivos".
    return lCodigo + QStringLiteral(" - Outros motivos");
}

// --- remittance

using TContextoFontes = TContextoBoleto;

namespace {

// The sources shared by several records are named once, so a change reaches each use. Their
// expressions work on the context of the line being built.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kCodigoEmpresa = FONTE("Cedente.CodigoEmpresa", Original(c).MontarCodigoEmpresa());
// Written twice in the detail, to a field of 25 columns and to one of 10, so the shorter field
// can't hold every value the longer one can.
constexpr TFonteBoleto kSeuNumero = FONTE("SeuNumero", c.T().SeuNumero());

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  46, Alfa,    kCodigoEmpresa},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  79, Fixo,    "212"},
    { 80,  94, Alfa,    "BANCO ORIGINAL"},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// Columns count from 1, include both ends and must run to 400 without a gap or overlap. The VALOR
// fields and those that call V(c) read FValores, so GerarRegistroTransacao400 has to fill it
// before this table is used. Protest takes two places that must agree: with fewer than one day,
// columns 157-158 get "10" and 392-393 get zero; with 5 days they get "00" and 5.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Num,     FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("01")
                                                                                         : QStringLiteral("02"))},
    {  4,  17, Num,     FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 18,  37, Alfa,    kCodigoEmpresa},
    { 38,  62, Alfa,    kSeuNumero},
    { 63,  72, Num,     FONTE("NossoNumero", c.T().NossoNumero())},
    { 73,  73, Num,     FONTE("NossoNumero.Digito", c.Banco.CalcularDigitoVerificador(c.T()))},
    { 74,  89, Brancos},
    { 90,  90, Alfa,    VALOR(CodigoMulta)},
    { 91, 103, Num,     VALOR(Multa)},
    {104, 105, Num,     FONTE("Multa", V(c).Multa > 0 ? 1 : 0)},
    {106, 107, Brancos},
    {108, 108, Alfa,    VALOR(Emissao)},
    {109, 110, Fixo,    "01"},
    {111, 120, Alfa,    kSeuNumero},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 142, Fixo,    "212"},
    {143, 147, Zeros},
    {148, 149, Alfa,    VALOR(Especie)},
    {150, 150, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 158, Num,     FONTE("Instrucao1", V(c).DiasProtesto < 1 ? QStringLiteral("10") : QStringLiteral("00"))},
    {159, 160, Fixo,    "00"},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Num,     FONTE("DataDesconto", DataOuZeros(c.T().DataDesconto(), "ddmmyy"))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Zeros},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Num,     FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? QStringLiteral("01") : QStringLiteral("02"))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 264, Alfa,    FONTE("Sacado.NomeSacado", SemAcento(c.T().Sacado().NomeSacado()))},
    {265, 274, Brancos},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", SemAcento(c.T().Sacado().Logradouro()) + u' ' + c.T().Sacado().Numero() +
                                                 u' ' + c.T().Sacado().Complemento())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", SemAcento(c.T().Sacado().Bairro()))},
    {327, 334, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", SemAcento(c.T().Sacado().Cidade()))},
    {350, 351, Alfa,    FONTE("Sacado.UF", SemAcento(c.T().Sacado().UF()))},
    {352, 391, Brancos},
    {392, 393, Num,     FONTE("DiasDeProtesto", V(c).DiasProtesto >= 1 ? V(c).DiasProtesto : 0)},
    {394, 394, Fixo,    "0"},
    {395, 400, Num,     kSequencia},
};
// Five fields of 69 columns fill 3 to 347. The texts are numbered from 1 in the field names and
// from 0 in the list, and a sixth line of the title is not written.
constexpr TCampoBoleto kInformativo[] = {
    {  1,   2, Fixo,    "20"},
    {  3,  71, Alfa,    FONTE("Informativo[1]", SemAcento(Linha(c.T().Informativo(), 0)))},
    { 72, 140, Alfa,    FONTE("Informativo[2]", SemAcento(Linha(c.T().Informativo(), 1)))},
    {141, 209, Alfa,    FONTE("Informativo[3]", SemAcento(Linha(c.T().Informativo(), 2)))},
    {210, 278, Alfa,    FONTE("Informativo[4]", SemAcento(Linha(c.T().Informativo(), 3)))},
    {279, 347, Alfa,    FONTE("Informativo[5]", SemAcento(Linha(c.T().Informativo(), 4)))},
    {348, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Carries no totals or title count, only the record type and its own position.
constexpr TCampoBoleto kTrailer[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The header needs no computed sequence because its last field is a fixed "000001". The others
// take the lines already in the list plus one, so the first detail after the header, built with
// c.Linhas at 1, is numbered 2.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kInformativo, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoOriginal::LayoutCnab400() const
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid for every caller.
    static const TLayoutCnabBoleto lLayout("Banco Original CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}

void TDOZuBancoOriginal::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    // FValores is the way these results reach the field table. It outlives the call, so each
    // member has to be set again for every title.
    TValores &v = FValores;
    const double lMulta = ATitulo.PercentualMulta();
    // A percentage above zero takes precedence over MultaValorFixo and gives "2".
    v.CodigoMulta = lMulta > 0 ? QStringLiteral("2") : ATitulo.MultaValorFixo() ? QStringLiteral("1") : QStringLiteral("0");
    // A percentage goes in hundredths, so 2.5 becomes 250. Rounding is needed before the
    // conversion: 2.3 * 100 falls just under 230 in a double, and a plain cast would give 229.
    v.Multa = lMulta > 0 ? qint64(Round(lMulta * 100))
              : ATitulo.MultaValorFixo() ? qint64(Round(ATitulo.ValorDocumento().ToDouble() * lMulta))
                                         : 0;
    const TDOZuResponEmissao lEmissao = Boleto().Cedente().ResponEmissao();
    // Issue and reissue by the bank are written alike; every other choice is "D".
    v.Emissao = lEmissao == tbBancoEmite || lEmissao == tbBancoReemite ? QStringLiteral("1") : QStringLiteral("D");
    // Set before the search, as otherwise a kind that is not found would keep the code of the
    // previous title.
    v.Especie = QStringLiteral("99");
    // The comparison is exact, with no trimming or change of case: "DM" gives "01", while "dm"
    // stays "99".
    for (const auto &e : kEspecies)
        if (ATitulo.EspecieDoc() == QLatin1StringView(e.Membro))
            v.Especie = QString::fromLatin1(e.Codigo);
    // A number of days given on the title wins. Only when it is zero is it derived from the dates:
    // due on the 10th with protest on the 15th gives 5. Without a protest date it stays 0.
    v.DiasProtesto = ATitulo.DiasDeProtesto();
    if (v.DiasProtesto == 0 && ATitulo.DataProtesto() > 0)
        v.DiasProtesto = int(DaysBetween(ATitulo.Vencimento(), ATitulo.DataProtesto()));

    TContextoBoleto c(*this, &ATitulo);
    // Taken before the line is added, since the sequence is this count plus one.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
    // Must follow the detail directly, because the informative record carries no title number and
    // belongs to the detail before it.
    MontarRegistroInformativo(ATitulo, ARemessa);
}

void TDOZuBancoOriginal::MontarRegistroInformativo(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    // Lines that hold only spaces count as none, so no record is added and no sequence number is
    // used.
    if (ATitulo.Informativo().Text().trimmed().isEmpty())
        return;
    TContextoBoleto c(*this, &ATitulo);
    // This context is new and its count already includes the detail: with a header and one detail
    // in the list, the record is numbered 3.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe2), c));
}

// --- return

namespace {

// Dereferences without a check, so it may be used only while a detail is being read, when the
// context holds a title; the header steps must not call it.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using LV = const TLidoCnab;

// Depends on the detail's fields having been read, since the occurrence type set from columns
// 109-110 decides whether reasons are looked for.
void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuTitulo &t = T(c);
    // Any digit other than 1 to 4 leaves the title's value as it was.
    switch (Inteiro(TrechoCnab(ALinha, 108, 108))) {
    case 1: t.SetCaracTitulo(tcSimples); break;
    case 2: t.SetCaracTitulo(tcVinculada); break;
    case 3: t.SetCaracTitulo(tcCaucionada); break;
    case 4: t.SetCaracTitulo(tcDescontada); break;
    default: break;
    }
    const TDOZuTipoOcorrencia lTipo = t.OcorrenciaOriginal().Tipo();
    // For other occurrences the reason columns are not read, as CodMotivoRejeicaoToDescricao would
    // have no text for them.
    if (lTipo != toRetornoBaixaRejeitada && lTipo != toRetornoInstrucaoRejeitada && lTipo != toRetornoRegistroRecusado)
        return;
    // Three codes of two characters start at 378, 380 and 382, so columns 378 to 383 are covered.
    for (int lDe = 378; lDe <= 382; lDe += 2) {
        const QString lCodigo = Trecho(ALinha, lDe, lDe + 1);
        // An unused place is skipped without ending the loop, so a code in a later place is still
        // found.
        if (lCodigo == u"00")
            continue;
        // Code and description are added together, which keeps the same index in both lists for
        // one reason.
        t.MotivoRejeicaoComando().Add(lCodigo);
        t.DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(lTipo, lCodigo));
    }
}

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 47,  76, L::Aparado,    "NomeCedente", [](C &c, LV &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, LV &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// These fields identify the beneficiary and go into the context, not into a title;
// LerHeaderRetorno copies them on. Column 26 is where Operacao begins in the company code that the
// remittance writes from column 18.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe[] = {
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, LV &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::Aparado,  "CNPJCPF",       [](C &c, LV &l) { c.Documento = l.Texto.toString(); }},
    { 26,  37, L::Aparado,  "Operacao",      [](C &c, LV &l) { c.CodigoCedente = l.Texto.toString(); }},
};
// The columns differ from those of the remittance detail, so neither table can stand in for the
// other: SeuNumero is written at 111-120 and read back at 117-126.
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    CNAB_TEXTO_RETORNO(117, 126, SeuNumero),
    CNAB_TEXTO_RETORNO(38, 62, NumeroDocumento),
    CNAB_TEXTO_RETORNO(83, 85, Carteira),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, LV &l) {
        // The type is stored here for LerDetalhe, which relies on it to choose whether to read
        // reasons.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    {174, 175, L::Inteiro,    "EspecieDoc", [](C &c, LV &l) {
        // The integer is put back in two digits to match the table: 1 is searched as "01" and
        // gives DM.
        ComDoisDigitos(int(l.Inteiro), [&](QStringView ACodigo) {
            // A code without a row leaves the title's kind untouched.
            if (const auto *e = kTabelaEspeciesRetorno.LinhaDoCodigo(ACodigo))
                T(c).SetEspecieDoc(QString::fromUtf8(e->Membro));
            // The callback has to return something, and the value is not used.
            return 0;
        }); }},
    {147, 152, L::DataDDMMYY, "Vencimento", [](C &c, LV &l) {
        // Zeros stand for no date, so the title keeps the due date it has instead of receiving one
        // made from zeros.
        if (LerInteiroCnab(l.Texto, 0) != 0) T(c).SetVencimento(l.Data); }},
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    {267, 279, L::Valor,      "ValorMoraJuros", [](C &c, LV &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    CNAB_TEXTO_RETORNO(63, 72, NossoNumero),
    {386, 391, L::DataDDMMYY, "DataCredito", [](C &c, LV &l) {
        // The same rule as for the due date: a title not yet credited has zeros here and keeps its
        // credit date unchanged.
        if (LerInteiroCnab(l.Texto, 0) != 0) T(c).SetDataCredito(l.Data); }},
};
// Only lines that begin with 1 are described, and each opens a new title, which the fields and
// then LerDetalhe fill.
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
};
// clang-format on

// The beneficiary comes from the first detail whatever LeCedenteRetorno says.
void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    // The document and Operacao stand in the second line, so a file with the header alone can't
    // name its beneficiary. The check comes before the setters, so such a file leaves the present
    // beneficiary as it was.
    if (c.Linhas->Count() < 2)
        throw EDOZuBoleto(c.Boleto.NomeArqRetorno() +
                          QStringLiteral(": o retorno tem só o header; falta a linha com o CNPJ/CPF do beneficiário."));
    // All the reading goes by fixed columns, so a line of another length would give values from
    // the wrong places.
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // The name comes from the header line, while the document, Operacao and kind of person come
    // from the first detail.
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetCNPJCPF(c.Documento);
    lCedente.SetOperacao(c.CodigoCedente);
    // Only 1 means a natural person; any other value, zero included, is taken as a company. The
    // remittance writes the same pair as "01" and "02".
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
}

// Ties the tables together: lines of 400 columns, the bank number at column 77, and the line's
// type to choose the detail record.
constexpr TRetornoCnabBoleto kRetorno{"Banco Original retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                      kHeaderRetorno, kRegistrosRetorno, kPrimeiroDetalhe, LerHeaderRetorno};

}  // namespace

const TRetornoCnabBoleto &TDOZuBancoOriginal::RetornoCnab400() const { return kRetorno; }

void TDOZuBancoOriginal::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &)
{
    // Column 77 is where the remittance header also puts the number, and it must agree with the
    // column given in kRetorno. The file name and bank name are passed along for the message.
    ConferenciaRetorno::ConferirNumeroBanco(AHeader, 77, fpNumero, Boleto().NomeArqRetorno(), fpNome);
}
