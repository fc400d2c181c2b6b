// BRB's files as tables: the remittance's short "DCB001" header and 400-character details over
// the standard trailer, and the return's details.
#include "boleto/bancos/DOZuBancoBRB.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The context's bank must be a TDOZuBancoBRB; the cast does not verify it.
const TDOZuBancoBRB::TValores &V(const TContextoBoleto &c) { return static_cast<const TDOZuBancoBRB &>(c.Banco).Valores(); }

// Case is ignored but blanks are not, so "dm" gives 21 while " DM" falls through. An empty or
// unlisted kind becomes 39 and raises no error.
QString Especie(const QString &AEspecie)
{
    const QString e = AEspecie.toUpper();
    if (e == QLatin1StringView("DM"))
        return QStringLiteral("21");
    if (e == QLatin1StringView("NP"))
        return QStringLiteral("22");
    if (e == QLatin1StringView("RC"))
        return QStringLiteral("25");
    if (e == QLatin1StringView("DP"))
        return QStringLiteral("31");
    return QStringLiteral("39");
}

// The first four characters, or the bank's 0050 for none; a shorter one is refused by the field.
QString Convenio(const TDOZuCedente &ACedente)
{
    // Blanks alone count as no agreement. "123456" gives "1234", while "12" stays two characters
    // long, because left does not pad.
    return ACedente.Convenio().trimmed().isEmpty() ? QStringLiteral("0050") : ACedente.Convenio().left(4);
}

// One test drives both the discount code and the presence of its date, so 53 never goes out
// without the date field being filled, nor a date with code 00.
bool ComDesconto(const TContextoBoleto &c) { return c.T().ValorDesconto() > Currency(); }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,   6, Fixo,    "DCB001"},
    {  7,   9, Num,     FONTE("Banco.LayoutVersaoArquivo", c.Banco.LayoutVersaoArquivo())},
    { 10,  12, Num,     FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()))},
    { 13,  18, Num,     FONTE("Cedente.Conta", SoDigitos(c.Cedente().Conta()))},
    { 19,  19, Num,     FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    { 20,  27, Data("yyyymmdd"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    { 28,  33, Data("hhnnss"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    { 34,  39, Num,     FONTE("Títulos + 1", c.Boleto.ListadeBoletos().Count() + 1)},
};
// The detail has no sequence field; its tail is blank. A postal code is completed with zeros on
// the right, so "70040" becomes "70040000", but leftJustified does not cut a longer one. The
// payer's kind is 1, 2 or, for neither, 9. The discount date is written just when ComDesconto
// holds. The fine is a percentage in five columns, so 2% is 00200.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   2, Fixo,    "01"},
    {  3,   5, Num,     FONTE("Cedente.Agencia", c.Cedente().Agencia())},
    {  6,  11, Num,     FONTE("Cedente.Conta", c.Cedente().Conta())},
    { 12,  12, Num,     FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    { 13,  26, Alfa,    FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    { 27,  61, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado().toUpper())},
    { 62,  96, Alfa,    FONTE("Sacado.Endereco", (c.T().Sacado().Logradouro() + QStringLiteral(", ") + c.T().Sacado().Numero() +
                                                      u' ' + c.T().Sacado().Complemento()).toUpper())},
    { 97, 111, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade().toUpper())},
    {112, 113, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF().toUpper())},
    {114, 121, Alfa,    FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()).leftJustified(8, u'0')), ComoGuardado},
    {122, 122, Num,     FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? 1 : c.T().Sacado().Pessoa() == pJuridica ? 2 : 9)},
    {123, 135, Alfa,    FONTE("SeuNumero", c.T().SeuNumero().toUpper())},
    {136, 136, Alfa,    FONTE("Cedente.Modalidade", c.Cedente().Modalidade().left(1))},
    {137, 144, Data("ddmmyyyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {145, 146, Num,     FONTE("EspecieDoc", Especie(c.T().EspecieDoc()))},
    {147, 150, Fixo,    "0002"},
    {151, 153, Fixo,    "070"},
    {154, 157, Alfa,    FONTE("Cedente.Convenio", Convenio(c.Cedente())), ComoGuardado},
    {158, 187, Brancos},
    {188, 195, Data("ddmmyyyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {196, 209, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {210, 221, Num,     VALOR(NossoNumero)},
    {222, 223, Num,     FONTE("Código dos juros", c.T().ValorMoraJuros() > 0 ? QStringLiteral("50") : QStringLiteral("00"))},
    {224, 237, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {238, 251, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {252, 253, Num,     FONTE("Código do desconto", ComDesconto(c) ? QStringLiteral("53") : QStringLiteral("00"))},
    {254, 261, Data("ddmmyyyy"), FONTE("DataDesconto", TValorCnab::Data(c.T().DataDesconto())), {}, ComDesconto},
    {262, 275, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {276, 277, Num,     VALOR(Instrucao1)},
    {278, 279, Num,     VALOR(Dias1)},
    {280, 281, Num,     VALOR(Instrucao2)},
    {282, 283, Num,     VALOR(Dias2)},
    {284, 288, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta()))},
    {289, 328, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome().toUpper())},
    {329, 400, Brancos},
};
// Neither record takes a sequence. One detail per title is assumed by the header, whose columns 34
// to 39 hold the number of titles plus one: three titles give 000004. A second record per title
// would make that count wrong.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, kHeaderCurtoCnab400, kHeader, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::Nenhuma, true},
};
// clang-format on

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using LV = const TLidoCnab;

// Titulo must already point to a title. The detail is registered as Novo for that reason, while
// the header's field writes to c.Boleto instead, having no title to fill.
TDOZuTitulo &T(C &c) { return *c.Titulo; }
// Tests the raw characters, not the parsed date: "00000000" reads as 0, and so does text that is
// no number.
bool NaoZero(LV &l) { return LerInteiroCnab(l.Texto, 0) != 0; }

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 95, 102, L::DataDDMMYYYY, "DataArquivo", [](C &c, LV &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// Each entry carries its own columns, so the list need not follow the order of the line. Due date
// and settlement date are set just when not all zeros, leaving the title's date untouched
// otherwise. Interest has its own lambda because its setter takes a double, so the parsed amount
// is converted.
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    CNAB_TEXTO_RETORNO(93, 105, SeuNumero),
    CNAB_TEXTO_RETORNO(129, 140, NumeroDocumento),
    {109, 110, L::Inteiro,      "OcorrenciaOriginal", [](C &c, LV &l) {
        // The bank translates its own occurrence code into the library's type; the parsed integer
        // is narrowed to int, which two digits always fit.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 118, DataDDMMYYYY, DataOcorrencia),
    {149, 156, L::DataDDMMYYYY, "Vencimento",      [](C &c, LV &l) { if (NaoZero(l)) T(c).SetVencimento(l.Data); }},
    CNAB_VALOR_RETORNO(157, 169, ValorDocumento),
    CNAB_VALOR_RETORNO(219, 231, ValorIOF),
    CNAB_VALOR_RETORNO(232, 244, ValorAbatimento),
    CNAB_VALOR_RETORNO(245, 257, ValorDesconto),
    {206, 218, L::Valor,        "ValorMoraJuros",  [](C &c, LV &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(284, 296, ValorOutrosCreditos),
    CNAB_VALOR_RETORNO(258, 270, ValorRecebido),
    CNAB_TEXTO_RETORNO(71, 82, NossoNumero),
    CNAB_VALOR_RETORNO(180, 192, ValorDespesaCobranca),
    {300, 307, L::DataDDMMYYYY, "DataBaixa",       [](C &c, LV &l) { if (NaoZero(l)) T(c).SetDataBaixa(l.Data); }},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoBRB::LayoutCnab400() const
{
    // Created on the first call and then shared, so the reference outlives the bank object that
    // was asked for it.
    static const TLayoutCnabBoleto lLayout("BRB CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}

// The bank checks nothing of the assignor and sends no motives.
const TRetornoCnabBoleto &TDOZuBancoBRB::RetornoCnab400() const
{
    // This array is static because lRetorno refers to it and is returned by reference; a local
    // array would be gone after the call. Lines of type 1 are the ones mapped to a title.
    static constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
        {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno},
    };
    static constexpr TRetornoCnabBoleto lRetorno{"BRB retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeaderRetorno, kRegistrosRetorno};
    return lRetorno;
}
