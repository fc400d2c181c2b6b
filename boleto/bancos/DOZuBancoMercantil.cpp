/*
 * Composes the bank's nosso número and builds its barcode field, printed fields and CNAB 400
 * remittance detail. ComporNossoNumero is the shared root: the printed number, the barcode's free
 * field and detail columns 63 to 77 are cut from or built on its result. For a remittance,
 * GerarRegistroTransacao400 wraps the title in a context and MontarRegistro fills the columns of
 * kDetalhe, whose sources call back into the bank through that context. Occurrence codes use three
 * separate tables: one for returns, one to read remittance codes and one to write them.
 */
#include "boleto/bancos/DOZuBancoMercantil.h"

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

using TOcorrencia = TCodigoTexto<TDOZuTipoOcorrencia>;

// clang-format off
constexpr TOcorrencia kOcorrencias[] = {
    {"02", toRetornoRegistroConfirmado, "Entrada confirmada"},
    {"03", toRetornoRegistroRecusado, "Entrada rejeitada"},
    {"04", toRetornoBaixaTransferenciaParaDesconto, "Transferência de contrato"},
    {"06", toRetornoLiquidado, "Liquidado"},
    {"09", toRetornoBaixaAutomatica, "Baixa Automática"},
    {"10", toRetornoBaixadoViaArquivo, "Baixa pedido do cedente"},
    {"12", toRetornoAbatimentoConcedido, "Abatimento/Desconto concedido"},
    {"13", toRetornoAbatimentoCancelado, "Abatimento/Desconto cancelado"},
    {"14", toRetornoVencimentoAlterado, "Alteração de vencimento"},
    {"15", toRetornoLiquidadoEmCartorio, "Liquidado em cartório"},
    {"16", toRetornoChequePendenteCompensacao, "Liquidado com cheque a compensar"},
    {"19", toRetornoProtestado, "Alteração de instrução protesto"},
    {"22", toRetornoAlteracaoSeuNumero, "Alteração de seu número"},
    {"23", toRetornoDebitoEmConta, "Liquidado por débito em conta"},
    {"24", toRetornoLiquidadoPorConta, "Liquidado pelo Banco Correspondente"},
    {"31", toRetornoBaixadoFrancoPagamento, "Baixa franco de pagamento"},
    {"55", toRetornoAlteracaoInstrucao, "Instrução codificada"},
    {"56", toRetornoSustacaoSolicitada, "Sustar protesto e manter em carteira"},
    {"65", toRetornoSegundaViaInstrumentoProtesto, "Emissão de Segunda via de aviso"},
    {"83", toRetornoTarifaInstrucao, "Cobrança automática de tarifas"},
    {"85", toRetornoBaixaPorProtesto, "Baixa de título protestado"},
};
// Used to read a remittance code back into a type. It is kept apart from kMovimentos, the writing
// table, because the sets differ: "07", "10", "34" and "90" are known here but not written, while
// "08" is in the writing table alone.
constexpr TOcorrencia kOcorrenciasRemessa[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"07", toRemessaAlterarUsoEmpresa}, {"09", toRemessaProtestar},
    {"10", toRemessaNaoProtestar}, {"18", toRemessaCancelarInstrucaoProtestoBaixa},
    {"19", toRemessaCancelarInstrucaoProtesto}, {"31", toRemessaOutrasOcorrencias},
    {"34", toRemessaBaixaporPagtoDiretoCedente}, {"90", toRemessaOutrasAlteracoes},
};
// The movement codes written in detail columns 109 and 110. Registration is not listed: it is the
// default "01" that TipoOcorrenciaToCodRemessa gives its table.
constexpr TOcorrencia kMovimentos[] = {
    {"02", toRemessaBaixar}, {"04", toRemessaConcederAbatimento}, {"05", toRemessaCancelarAbatimento},
    {"06", toRemessaAlterarVencimento}, {"08", toRemessaAlterarNumeroControle}, {"09", toRemessaProtestar},
    {"18", toRemessaCancelarInstrucaoProtestoBaixa}, {"19", toRemessaCancelarInstrucaoProtesto},
    {"31", toRemessaOutrasOcorrencias},
};
// clang-format on
constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> kTabela{kOcorrencias, "", toTipoOcorrenciaNenhum};

// The cast is unchecked, so a source that goes through here needs a context whose Banco is a
// TDOZuBancoMercantil. GerarRegistroTransacao400 meets this by building the context on *this.
const TDOZuBancoMercantil &Mercantil(const TContextoBoleto &c) { return static_cast<const TDOZuBancoMercantil &>(c.Banco); }
// The composed number is the bank's own rule over the title; the writer's context is const.
QString Composto(const TContextoBoleto &c)
{
    // ComporNossoNumero is not a const method, hence the cast. It is valid as long as the bank
    // object itself was not created const; the remittance passes *this from a non-const method.
    return const_cast<TDOZuBancoMercantil &>(Mercantil(c)).ComporNossoNumero(c.T());
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// clang-format off
constexpr TCampoBoleto kCedenteHeader[] = {
    { 27,  30, Alfa,    FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()))},
    { 31,  45, Num,     FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 46,  46, Brancos},
};
// Columns are counted from 1 and both ends are included, so 382 to 389 is eight wide and the
// literal carries three trailing blanks to fill it.
constexpr TCampoBoleto kFimHeader[] = {
    {101, 381, Brancos},
    {382, 389, Fixo,    "01600   "},
    {390, 394, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
};
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   4, Alfa,    FONTE("PercentualMulta", c.T().PercentualMulta() > 0 ? QStringLiteral("092") : QStringLiteral("000"))},
    {  5,  17, Num,     FONTE("PercentualMulta", qint64(Round(c.T().PercentualMulta() * 100)))},
    { 18,  23, Data("ddmmyy"), FONTE("Vencimento + 1", TValorCnab::Data(IncDay(c.T().Vencimento())))},
    { 24,  28, Brancos},
    { 29,  37, Num,     FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente())},
    { 38,  62, Alfa,    FONTE("SeuNumero", PadLeft(c.T().SeuNumero(), 25, u'0')), ComoGuardado},
    { 63,  77, Alfa,    FONTE("NossoNumero composto", Composto(c)), ComoGuardado},
    { 78,  82, Brancos},
    { 83,  97, Num,     FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 98, 107, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {108, 108, Fixo,    "1"},
    {109, 110, Alfa,    FONTE("Movimento", c.Banco.TipoOcorrenciaToCodRemessa(c.T().OcorrenciaOriginal().Tipo())),
                        ComoGuardado},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 142, Fixo,    "389"},
    {143, 147, Fixo,    "00000"},
    {148, 149, Fixo,    "01"},
    {150, 150, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("S") : QStringLiteral("N"))},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 158, AlfaZeros, FONTE("Instrucao1", c.T().Instrucao1())},
    {159, 160, AlfaZeros, FONTE("Instrucao2", c.T().Instrucao2())},
    {161, 173, Num,     FONTE("ValorMoraJuros", qint64(Round(c.T().ValorMoraJuros() * 100)))},
    {174, 179, Num,     FONTE("DataDesconto", DataOuZeros(c.T().DataDesconto(), "ddmmyy"))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 218, Zeros},
    {219, 220, Alfa,    FONTE("DefineTipoSacado", c.Banco.DefineTipoSacado(c.T())), ComoGuardado},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + c.T().Sacado().Numero())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {327, 334, AlfaZeros, FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 381, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {382, 393, Brancos},
    {394, 394, Fixo,    "1"},
    {395, 400, Num,     FONTE("Sequencial", c.Sequencia)},
};
// The number in each entry is the column where the replacement starts in the standard header, and
// it equals the first column of the table beside it. Moving a table's first field means changing
// it here too.
constexpr TTrocaBoleto kTrocas[] = {
    {TTipoRegistroCnab::HeaderArquivo, 27, kCedenteHeader},
    {TTipoRegistroCnab::HeaderArquivo, 101, kFimHeader},
};
// The detail replaces the standard one whole, at 400 columns. Its sequence follows from the count
// of lines already in the remittance, which GerarRegistroTransacao400 puts in c.Linhas.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

// The six-digit number and two-character portfolio set here are the widths ComporNossoNumero
// counts on: 4 + 2 + 2 + 6 + 1 = 15 characters.
TDOZuBancoMercantil::TDOZuBancoMercantil(TDOZuBanco *AOwner) : TDOZuBancoClass(AOwner)
{
    fpDigito = 1;
    fpNome = QStringLiteral("Banco Mercantil");
    fpNumero = 389;
    fpTamanhoMaximoNossoNum = 6;
    fpTamanhoCarteira = 2;
    fpModuloMultiplicadorAtual = 2;
}

QString TDOZuBancoMercantil::Variacao() const
{
    const QString lModalidade = Boleto().Cedente().Modalidade();
    // Only a trimmed length of two is accepted, so an empty Modalidade or a single character such
    // as "5" falls back to "22". The composed number needs exactly two characters in this place to
    // keep its length.
    return lModalidade.trimmed().size() == 2 ? lModalidade : QStringLiteral("22");
}

// Gives the digits over which the check digit is calculated: the same parts in the same order as
// ComporNossoNumero puts before the digit, so the two must change together. Agency "0123",
// variation "22", portfolio "06" and number "000045" give "01232206000045".
QString TDOZuBancoMercantil::MontarDocumentoDigitoVerificador(const TDOZuTitulo &ATitulo)
{
    return Boleto().Cedente().Agencia() + Variacao() + ATitulo.Carteira() + PadRight(ATitulo.NossoNumero(), 6, u'0');
}

QString TDOZuBancoMercantil::ComporNossoNumero(const TDOZuTitulo &ATitulo)
{
    // Zeros go on the right, so a number "45" takes part as "450000". The portfolio is joined as
    // stored, with no filling: one that is not two characters long changes the total length and
    // shifts what follows it.
    return PadRight(Boleto().Cedente().Agencia(), 4, u'0') + Variacao() + ATitulo.Carteira() +
           PadRight(ATitulo.NossoNumero(), 6, u'0') + CalcularDigitoVerificador(ATitulo);
}

// The first four characters are the agency, which is not printed in this field; what stays is
// variation, portfolio, number and digit, eleven characters with a two-character portfolio.
QString TDOZuBancoMercantil::MontarCampoNossoNumero(const TDOZuTitulo &ATitulo) { return ComporNossoNumero(ATitulo).mid(4); }

QString TDOZuBancoMercantil::MontarCampoCodigoCedente(const TDOZuTitulo &)
{
    const TDOZuCedente &lCedente = Boleto().Cedente();
    return lCedente.Agencia() + u'-' + lCedente.AgenciaDigito() + u'/' + lCedente.CodigoCedente();
}

// Fills the 25 positions a barcode leaves to the bank: fifteen of the composed number, nine of the
// assignor's code and one for the discount, "0" when the title has one above zero and "2"
// otherwise.
QString TDOZuBancoMercantil::DefineCampoLivreCodigoBarras(const TDOZuTitulo &ATitulo)
{
    return ComporNossoNumero(ATitulo) + PadRight(Boleto().Cedente().CodigoCedente(), 9, u'0') +
           (ATitulo.ValorDesconto() > Currency() ? u'0' : u'2');
}

TDOZuTipoOcorrencia TDOZuBancoMercantil::CodOcorrenciaToTipo(int ACodOcorrencia)
{
    // The tables are keyed by two-character text, so the integer 6 has to be looked up as "06". A
    // code outside the table gives toTipoOcorrenciaNenhum.
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return kTabela.Membro(c); });
}

// A type outside the table gives an empty string, which TipoOcorrenciaToDescricao relies on to
// detect it.
QString TDOZuBancoMercantil::TipoOcorrenciaToCod(TDOZuTipoOcorrencia ATipoOcorrencia) { return kTabela.Codigo(ATipoOcorrencia); }

QString TDOZuBancoMercantil::TipoOcorrenciaToDescricao(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    const QString lCodigo = kTabela.Codigo(ATipoOcorrencia);
    // A listed type reads as "06-Liquidado"; one without a code starts with "00-", so the text
    // keeps its two-digit prefix.
    return (lCodigo.isEmpty() ? QStringLiteral("00") : lCodigo) + u'-' + kTabela.TextoDoMembro(ATipoOcorrencia);
}

TDOZuTipoOcorrencia TDOZuBancoMercantil::CodOcorrenciaToTipoRemessa(int ACodOcorrencia)
{
    // This table is only searched from code to type, so it needs no default code. An unlisted
    // code, "01" among them, means registration.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> lTabela{kOcorrenciasRemessa, nullptr, toRemessaRegistrar};
    return ComDoisDigitos(ACodOcorrencia, [](QStringView c) { return lTabela.Membro(c); });
}

QString TDOZuBancoMercantil::TipoOcorrenciaToCodRemessa(TDOZuTipoOcorrencia ATipoOcorrencia)
{
    // The reverse default: a type without a movement of its own is sent as "01", a registration.
    static constexpr TTabelaCodigosCnab<TDOZuTipoOcorrencia> lTabela{kMovimentos, "01", toRemessaRegistrar};
    return lTabela.Codigo(ATipoOcorrencia);
}

void TDOZuBancoMercantil::GerarRegistroTransacao400(const TDOZuTitulo &ATitulo, TStringList &ARemessa)
{
    // Checked before the list is touched, so a refusal leaves ARemessa as it was.
    ExigirLayoutCnab(QStringLiteral("Remessa CNAB 400"));
    TContextoBoleto c(*this, &ATitulo);
    // Taken before the new line is added, since the record's sequence is worked out from the lines
    // that precede it.
    c.Linhas = ARemessa.Count();
    ARemessa.Add(MontarRegistro(LayoutCnab400().Registro(TTipoRegistroCnab::Detalhe1), c));
}

QString TDOZuBancoMercantil::GerarRegistroHeader240(int)
{
    // Throws for any remittance number, so a caller asking for CNAB 240 stops at the header.
    throw Exception(QStringLiteral("Não permitido para o layout deste banco."));
}

const TLayoutCnabBoleto &TDOZuBancoMercantil::LayoutCnab400() const
{
    // Built on the first call from the standard layout, with this bank's header pieces and detail
    // laid over it, then kept; the returned reference stays valid while the program runs.
    static const TLayoutCnabBoleto lLayout("Mercantil CNAB 400", LayoutPadrao400(), kTrocas, kRegistros);
    return lLayout;
}
