// Caixa SICOB's remittance layouts as overlays of the standard ones: CNAB 400 (detail of type
// 1, or 7 for an agreement of more than six characters) and CNAB 240 (P, Q and R a title).
#include "boleto/bancos/DOZuCaixaEconomicaSICOB.h"

#include "SysUtils.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The caller must supply a context of this bank, since the cast is not tested at run time.
const TDOZuCaixaEconomicaSICOB &Caixa(const TContextoBoleto &c)
{
    return static_cast<const TDOZuCaixaEconomicaSICOB &>(c.Banco);
}
const TDOZuCaixaEconomicaSICOB::TValores &V(const TContextoBoleto &c) { return Caixa(c).Valores(); }
// The beneficiary's codes and check digits are read from here by headers and segments alike, so
// they must be ready before the file header is written.
const TDOZuCaixaEconomicaSICOB::TArquivo &A(const TContextoBoleto &c) { return Caixa(c).Arquivo(); }

// One-character code for segment Q. An unknown kind gives a blank, not 0, which is why its fields
// there are Alfa and not Num.
QString PessoaSacado(TDOZuPessoa APessoa)
{
    switch (APessoa) {
    case pFisica: return QStringLiteral("1");
    case pJuridica: return QStringLiteral("2");
    case pOutras: return QStringLiteral("9");
    default: return QStringLiteral(" ");
    }
}

// One two-digit text fills both positions 61 and 62 of segment P, so a new case must also give two
// digits.
QString Emissao240(TDOZuResponEmissao AEmissao)
{
    switch (AEmissao) {
    case tbCliEmite: return QStringLiteral("22");
    case tbBancoEmite: return QStringLiteral("11");
    case tbBancoReemite: return QStringLiteral("41");
    case tbBancoNaoReemite: return QStringLiteral("52");
    default: return QStringLiteral("31");  // pre-issued by the bank, FEBRABAN's 3
    }
}

// The day after the due date stands for a date the title does not give.
TDateTime OuDiaSeguinte(TDateTime AData, TDateTime AVencimento) { return AData > 0 ? AData : AVencimento + 1; }

// Gives six characters in three cases. The value is tested first, so a date left on a title
// without a discount is not written.
QString DataDesconto400(const TDOZuTitulo &t)
{
    if (t.ValorDesconto() <= Currency())
        return QStringLiteral("000000");
    // A discount without a usable date is written as 777777. The comparison is strict: midnight on
    // the first of January 2000 still counts as no date.
    return t.DataDesconto() > EncodeDate(2000, 1, 1) ? DataOuZeros(t.DataDesconto(), "ddmmyy") : QStringLiteral("777777");
}

// The fine in whole reais, halves to the even one.
qint64 Multa400(const TDOZuTitulo &t) { return Round(t.ValorDocumento().ToDouble() * t.PercentualMulta() / 100); }

// The date must be later than the due date. A protest on the due date itself counts as none, so
// segment P never writes a term of zero days with the protest code.
bool Protesto(const TContextoBoleto &c) { return c.T().DataProtesto() > 0 && c.T().DataProtesto() > c.T().Vencimento(); }
// Same rule for the write-off: code 1 with its days when the date falls after the due date,
// otherwise code 2 and no days.
bool Baixa(const TContextoBoleto &c) { return c.T().DataBaixa() > 0 && c.T().DataBaixa() > c.T().Vencimento(); }
bool ComJuros(const TContextoBoleto &c) { return c.T().ValorMoraJuros() > 0; }
bool ComDesconto(const TContextoBoleto &c) { return c.T().ValorDesconto() > Currency(); }
// Stricter than ComDesconto: segment P may write discount code 1 and a value while the date is
// left out, since a discount can lack one.
bool ComDescontoEData(const TContextoBoleto &c) { return ComDesconto(c) && c.T().DataDesconto() > 0; }
bool ComMulta(const TContextoBoleto &c) { return c.T().PercentualMulta() > 0; }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
// Fills the 16 positions of the beneficiary in both the CNAB 400 header (27 to 42) and detail (18
// to 33).
constexpr TFonteBoleto kCodigoCedente = FONTE("Cedente.CodigoCedente (campo impresso)", A(c).CodigoCedente);
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
// The branch's digits for the five-position fields; kAgencia4 serves the four-position ones in
// front of the beneficiary code.
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()));
constexpr TFonteBoleto kAgencia4 = FONTE("Cedente.Agencia (4)", A(c).Agencia4);
// Goes into the 12-position account fields, while kCodigo11 carries the code into the 11-position
// ones.
constexpr TFonteBoleto kCodigo8 = FONTE("Cedente.CodigoCedente (8)", A(c).Codigo8);
constexpr TFonteBoleto kCodigo11 = FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente());
// Two check digits exist side by side: this one closes the branch and code group of the headers,
// and kDVSemAgencia follows the code standing alone. They are not interchangeable.
constexpr TFonteBoleto kDVComAgencia = FONTE("CalcularDVCedente com agência", A(c).DVComAgencia);
constexpr TFonteBoleto kDVSemAgencia = FONTE("CalcularDVCedente sem agência", A(c).DVSemAgencia);
constexpr TFonteBoleto kDVAgenciaCurto = FONTE("CalcularDVAgenciaCedente", A(c).DVAgenciaCurto);
constexpr TFonteBoleto kSeuNumero = FONTE("SeuNumero", c.T().SeuNumero());
constexpr TFonteBoleto kNumeroDocumento = FONTE("NumeroDocumento", c.T().NumeroDocumento());
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
constexpr TFonteBoleto kValorIOF = FONTE("ValorIOF", c.T().ValorIOF());
constexpr TFonteBoleto kValorAbatimento = FONTE("ValorAbatimento", c.T().ValorAbatimento());
// Interest is wrapped in Real, while the Currency amounts around it are passed bare.
constexpr TFonteBoleto kJuros = FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()));
constexpr TFonteBoleto kAceite = FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"));
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));
constexpr TFonteBoleto kNomeSacado = FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado());
constexpr TFonteBoleto kUF = FONTE("Sacado.UF", c.T().Sacado().UF());

// clang-format off
constexpr TCampoBoleto kCedenteHeader400[] = {
    { 27,  42, Num,     kCodigoCedente},
    { 43,  46, Brancos},
};
// The text has 14 characters for 15 positions. Going through an Alfa source lets the field pad it,
// where the Fixo entries hold texts of the exact width.
constexpr TCampoBoleto kBancoHeader400[] = {{ 80,  94, Alfa, FONTE("C ECON FEDERAL", QStringLiteral("C ECON FEDERAL"))}};
// The remittance number takes the last five positions before the record's sequence, which the
// standard layout still writes in 395 to 400.
constexpr TCampoBoleto kFimHeader400[] = {
    { 95, 100, Data("ddmmyy"), kAgora},
    {101, 389, Brancos},
    {390, 394, Num,     kNumeroRemessa},
};
// Positions 47 to 79, between the first two runs, stay as the standard header has them.
constexpr TTrocaBoleto kTrocas400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 27, kCedenteHeader400},
    {TTipoRegistroCnab::HeaderArquivo, 80, kBancoHeader400},
    {TTipoRegistroCnab::HeaderArquivo, 95, kFimHeader400},
};
// The record type turns to 7 from the seventh character of the trimmed agreement: 123456 gives 1,
// 1234567 gives 7. The fine in 358 to 367 is an amount in whole reais: 125.00 at 2% is 2.5 and
// goes out as 2, 175.00 at 2% is 3.5 and goes out as 4. The interest date depends on there being
// interest. CEP is cut to its digits and right-aligned.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Alfa,    FONTE("Cedente.Convenio (tipo do registro)",
                              c.Cedente().Convenio().trimmed().size() > 6 ? QStringLiteral("7") : QStringLiteral("1"))},
    {  2,   3, Num,     FONTE("Cedente.TipoInscricao",
                              c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02"))},
    {  4,  17, Num,     kDocumentoCedente},
    { 18,  33, Num,     kCodigoCedente},
    { 34,  35, Brancos},
    { 36,  37, Fixo,    "00"},
    { 38,  62, Alfa,    kSeuNumero},
    { 63,  72, AlfaDireita, VALOR(NossoNumero)},
    { 73,  73, Alfa,    VALOR(Digito)},
    { 74,  76, Brancos},
    { 77, 106, Alfa,    FONTE("Mensagem[1]", c.T().Mensagem().Count() > 0 ? c.T().Mensagem().Strings(0) : QString())},
    {107, 108, Num,     FONTE("Carteira", TDOZuCaixaEconomicaSICOB::CarteiraToCodigo(c.T().Carteira()))},
    {109, 110, Num,     kMovimento},
    {111, 120, Alfa,    kNumeroDocumento},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 142, Fixo,    "104"},
    {143, 147, Fixo,    "00000"},
    {148, 149, Num,     VALOR(Especie)},
    {150, 150, Alfa,    kAceite},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 158, Num,     VALOR(Instrucao1)},
    {159, 160, Num,     FONTE("Instrucao2", c.T().Instrucao2().trimmed())},
    {161, 173, Valor(2), kJuros},
    {174, 179, Num,     FONTE("DataDesconto", DataDesconto400(c.T()))},
    {180, 192, Valor(2), kValorDesconto},
    {193, 205, Valor(2), kValorIOF},
    {206, 218, Valor(2), kValorAbatimento},
    {219, 220, Num,     FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? QStringLiteral("01") : QStringLiteral("02"))},
    {221, 234, Num,     kDocumentoSacado},
    {235, 274, Alfa,    kNomeSacado},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro().trimmed() + QStringLiteral(", ") +
                                                     c.T().Sacado().Numero().trimmed() + u' ' +
                                                     c.T().Sacado().Complemento().trimmed())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {327, 334, AlfaDireita, FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade().trimmed())},
    {350, 351, Alfa,    kUF},
    {352, 357, Data("ddmmyy"), FONTE("DataMoraJuros", TValorCnab::Data(c.T().DataMoraJuros())), {}, ComJuros},
    {358, 367, Num,     FONTE("Multa", Multa400(c.T()))},
    {368, 389, Alfa,    kNomeSacado},
    {390, 391, Fixo,    "00"},
    {392, 393, Num,     VALOR(DiasProtesto)},
    {394, 394, Fixo,    "1"},
    {395, 400, Num,     kSequencia},
};
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};

// --- CNAB 240

constexpr TCampoBoleto kCedenteArquivo240[] = {
    { 19,  32, AlfaZeros, kDocumentoCedente},
    { 33,  36, Num,     kAgencia4},
    { 37,  47, AlfaZeros, kCodigo11},
    { 48,  48, Num,     kDVComAgencia},
    { 49,  52, Brancos},
};
constexpr TCampoBoleto kContaArquivo240[] = {
    { 59,  70, Num,     kCodigo8},
    { 71,  71, Num,     kDVSemAgencia},
    { 72,  72, Num,     kDVAgenciaCurto},
};
// The text is shorter than its 40 positions, so it too is an Alfa source and not a Fixo text.
constexpr TCampoBoleto kBancoArquivo240[] = {{103, 142, Alfa, FONTE("CAIXA ECONOMICA FEDERAL", QStringLiteral("CAIXA ECONOMICA FEDERAL"))}};
// The Homologacao flag chooses the word that marks the file as test or production, so it must be
// set on the boleto before the file header is written.
constexpr TCampoBoleto kFimArquivo240[] = {
    {164, 166, Fixo,    "030"},
    {167, 171, Fixo,    "00000"},
    {172, 191, Brancos},
    {192, 211, Alfa,    FONTE("Homologacao", c.Boleto.Homologacao() ? QStringLiteral("REMESSA-TESTE")
                                                                    : QStringLiteral("REMESSA-PRODUCAO"))},
    {212, 240, Brancos},
};
constexpr TCampoBoleto kServicoLote240[] = {
    { 12,  13, Fixo,    "00"},
    { 14,  16, Fixo,    "020"},
};
// Branch, code and digit sit one position later than in the file header (34 to 49 against 33 to
// 48). The document also differs: 15 Num positions here, 14 AlfaZeros there. The five-position
// branch is replaced in this header only.
constexpr TCampoBoleto kCedenteLote240[] = {
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  37, Num,     kAgencia4},
    { 38,  48, AlfaZeros, kCodigo11},
    { 49,  49, Num,     kDVComAgencia},
    { 50,  53, Brancos},
    { 54,  58, Num,     kAgencia},
};
constexpr TCampoBoleto kContaLote240[] = {
    { 60,  71, Num,     kCodigo8},
    { 72,  72, Num,     kDVSemAgencia},
    { 73,  73, Num,     kDVAgenciaCurto},
};
// Counts three segments a title plus two headers and two trailers, with c.Linhas one more than the
// number of titles. Five titles: Linhas is 6, so 3 * 6 + 1 = 19, which is 15 + 4.
constexpr TCampoBoleto kRegistrosArquivo240[] = {
    { 24,  29, Num,     FONTE("Registros do arquivo", 3 * c.Linhas + 1)},
    { 30,  35, Brancos},
};
// The same count without the file's header and trailer: for five titles 3 * 6 - 1 = 17. Both
// formulas rely on every title producing P, Q and R; leaving out R for a title would make both
// totals too high.
constexpr TCampoBoleto kTrailerLote240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "5"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do lote", 3 * c.Linhas - 1)},
    { 24,  46, Zeros},
    { 47,  69, Brancos},
    { 70,  92, Zeros},
    { 93, 240, Brancos},
};
// The batch trailer is not replaced here but supplied whole by kRegistros240. The starting
// positions must match the first field of their runs.
constexpr TTrocaBoleto kTrocas240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 19, kCedenteArquivo240},
    {TTipoRegistroCnab::HeaderArquivo, 59, kContaArquivo240},
    {TTipoRegistroCnab::HeaderArquivo, 103, kBancoArquivo240},
    {TTipoRegistroCnab::HeaderArquivo, 164, kFimArquivo240},
    {TTipoRegistroCnab::HeaderLote, 12, kServicoLote240},
    {TTipoRegistroCnab::HeaderLote, 19, kCedenteLote240},
    {TTipoRegistroCnab::HeaderLote, 60, kContaLote240},
    {TTipoRegistroCnab::TrailerArquivo, 24, kRegistrosArquivo240},
};

// Codes and the fields that depend on them share one condition, so they agree. Protest five days
// after the due date gives code 1 and 05; without a valid date the code is 3. Interest with no
// date of its own starts the day after the due date. SeuNumero is trimmed before the empty test,
// so one made of spaces also falls back to NumeroDocumento.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO_LOTE_240("P"),
    { 18,  22, Num,     kAgencia},
    { 23,  23, Num,     FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito())},
    { 24,  35, Num,     kCodigo8},
    { 36,  36, Num,     kDVSemAgencia},
    { 37,  37, Num,     FONTE("CalcularDVAgenciaCedente (longo)", A(c).DVAgenciaLongo)},
    { 38,  46, Brancos},
    { 47,  57, Num,     VALOR(NossoNumero)},
    { 58,  60, Fixo,    "112"},
    { 61,  62, Num,     FONTE("Cedente.ResponEmissao", Emissao240(c.Cedente().ResponEmissao()))},
    { 63,  73, Alfa,    kNumeroDocumento},
    { 74,  77, Brancos},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 105, Fixo,    "00000"},
    {106, 106, Fixo,    "0"},
    {107, 108, Num,     VALOR(Especie)},
    {109, 109, Alfa,    kAceite},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Num,     FONTE("Código dos juros", ComJuros(c) ? 1 : 0)},
    {119, 126, Data("ddmmyyyy"), FONTE("DataMoraJuros", TValorCnab::Data(OuDiaSeguinte(c.T().DataMoraJuros(),
                                                                                      c.T().Vencimento()))), {}, ComJuros},
    {127, 141, Valor(2), kJuros},
    {142, 142, Num,     FONTE("Código do desconto", ComDesconto(c) ? 1 : 0)},
    {143, 150, Data("ddmmyyyy"), FONTE("DataDesconto", TValorCnab::Data(c.T().DataDesconto())), {}, ComDescontoEData},
    {151, 165, Valor(2), kValorDesconto},
    {166, 180, Valor(2), kValorIOF},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, Alfa,    FONTE("SeuNumero", c.T().SeuNumero().trimmed().isEmpty() ? c.T().NumeroDocumento()
                                                                                 : c.T().SeuNumero())},
    {221, 221, Num,     FONTE("Código do protesto", Protesto(c) ? 1 : 3)},
    {222, 223, Num,     FONTE("Dias de protesto", DaysBetween(c.T().Vencimento(), c.T().DataProtesto())), {}, Protesto},
    {224, 224, Num,     FONTE("Código da baixa", Baixa(c) ? 1 : 2)},
    {225, 227, Num,     FONTE("Dias da baixa", DaysBetween(c.T().Vencimento(), c.T().DataBaixa())), {}, Baixa},
    {228, 229, Fixo,    "09"},
    {230, 240, Brancos},
};
// Address parts are used as stored, joined by spaces; the CNAB 400 detail trims them and puts a
// comma after the street, so the same title reads differently in the two formats.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO_LOTE_240("Q"),
    { 18,  18, Alfa,    FONTE("Sacado.Pessoa", PessoaSacado(c.T().Sacado().Pessoa()))},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    kNomeSacado},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' +
                                                     c.T().Sacado().Complemento())},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {129, 136, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {152, 153, Alfa,    kUF},
    {154, 154, Alfa,    FONTE("Sacado.Pessoa", PessoaSacado(c.T().Sacado().Pessoa()))},
    {155, 169, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {170, 209, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {210, 240, Brancos},
};
// The fine goes out as a percentage, not as the amount in reais of CNAB 400: 2% is written as 200
// with two implied decimals, zero-filled to 15 positions. Without a fine the code is 0 and no date
// is written; with one but no date, the day after the due date is used.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO_LOTE_240("R"),
    { 18,  65, Brancos},
    { 66,  66, Num,     FONTE("Código da multa", ComMulta(c) ? 2 : 0)},
    { 67,  74, Data("ddmmyyyy"), FONTE("DataMulta", TValorCnab::Data(OuDiaSeguinte(c.T().DataMulta(), c.T().Vencimento()))),
                        {}, ComMulta},
    { 75,  89, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta()))},
    { 90, 240, Brancos},
};
// No condition in this table makes R optional, which the two record counts above depend on.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote240},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuCaixaEconomicaSICOB::LayoutCnab400() const
{
    // Built on the first call and kept for the whole program. The choice between record types 1
    // and 7 is made by the detail's first field, so one layout covers both kinds of agreement.
    static const TLayoutCnabBoleto lLayout("Caixa SICOB CNAB 400", LayoutPadrao400(), kTrocas400, kRegistros400);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuCaixaEconomicaSICOB::LayoutCnab240() const
{
    // Also built once and shared: whatever varies between accounts or titles has to come from the
    // context when a record is written, not from this object.
    static const TLayoutCnabBoleto lLayout("Caixa SICOB CNAB 240", LayoutPadrao240(), kTrocas240, kRegistros240);
    return lLayout;
}
