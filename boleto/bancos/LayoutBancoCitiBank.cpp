// Citibank's remittance layouts as tables: FEBRABAN's CNAB 240 with segments P and Q, and CNAB 400
// with its detail, the base message record (2) carrying the second and third discounts, and the
// guarantor record (7).
#include "boleto/bancos/DOZuBancoCitiBank.h"

#include "TPZ_String.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast is unchecked, so these tables work only with a context whose Banco is a
// TDOZuBancoCitiBank. LayoutCnab240 and LayoutCnab400 below, members of that class, are what hands
// them out; with another bank's context the behaviour would be undefined.
const TDOZuBancoCitiBank &Citi(const TContextoBoleto &c) { return static_cast<const TDOZuBancoCitiBank &>(c.Banco); }
// Shortcut to the values the bank object keeps ready for the title being written. They must be
// filled in before a line is built, since nothing here computes them.
const TDOZuBancoCitiBank::TValores &V(const TContextoBoleto &c) { return Citi(c).Valores(); }

// Any value other than the two known kinds becomes "9", so the field is never blank. kInscricao,
// for the assignor, has no third code and falls to "2" instead.
QString TipoPessoa(TDOZuPessoa APessoa)
{
    return APessoa == pFisica ? QStringLiteral("1") : APessoa == pJuridica ? QStringLiteral("2") : QStringLiteral("9");
}

// The default covers every issuing mode without a case of its own, so a new enum value would go
// out as "2" without a compile error. Segment P writes this same code in both position 61 and
// position 62.
QString Emissao(TDOZuResponEmissao AEmissao)
{
    switch (AEmissao) {
    case tbBancoEmite: return QStringLiteral("1");
    case tbBancoReemite: return QStringLiteral("4");
    case tbBancoNaoReemite: return QStringLiteral("5");
    default: return QStringLiteral("2");
    }
}

// The comma appears only with a number: "Rua A" and "10" give "Rua A, 10", while an empty number
// leaves just "Rua A".
QString Endereco240(const TDOZuSacado &s)
{
    return (s.Numero().isEmpty() ? s.Logradouro() : s.Logradouro() + QStringLiteral(", ") + s.Numero()).trimmed();
}

// Padding to eight digits is what lets segment Q cut the result at fixed offsets: "01310-100"
// becomes "01310100", split into "01310" and "100". A CEP that lost its leading zero, "1310100",
// ends up the same, and an empty one turns into eight zeros.
QString CEP8(const QString &ACEP) { return PadLeft(SoDigitos(ACEP), 8, u'0'); }

// Tells whether there is a guarantor from the document alone; the name is not looked at.
QString TipoAvalista240(const TDOZuSacadoAvalista &a)
{
    const QString lDocumento = LetrasEDigitos(a.CNPJCPF());
    // A document made of zeros counts as none: "000.000.000-00" is reduced to zeros, removing them
    // leaves nothing, and the type is "0". The temporary copy is needed because remove() changes
    // the string it is called on and lDocumento is const.
    return lDocumento.isEmpty() || QString(lDocumento).remove(u'0').isEmpty() ? QStringLiteral("0") : TipoPessoa(a.Pessoa());
}

// A date of 0 means not set. The comparison is strict, so a protest dated on the due date itself
// does not count as one. Segment P and Instrucoes400 both ask here, which keeps the two layouts
// agreeing on when a title has a protest.
bool ProtestoDepois(const TDOZuTitulo &t) { return t.DataProtesto() > 0 && t.DataProtesto() > t.Vencimento(); }
// The same rule for the write-off date: it must be set and fall after the due date. It picks the
// code in position 224 of segment P and the second branch of Instrucoes400.
bool BaixaDepois(const TDOZuTitulo &t) { return t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento(); }

// A blank instruction becomes "00", the value Instrucoes400 compares with to see that none was
// given; "6" becomes "06".
QString Dois(const QString &AValor) { return PadLeft(AValor.trimmed(), 2, u'0'); }

// Builds the four positions 157 to 160, either as one instruction followed by a number of days or
// as two instructions. The order of the tests matters: a title with both a protest and a write-off
// date sends the protest.
QString Instrucoes400(const TDOZuTitulo &t)
{
    if (ProtestoDepois(t)) {
        const QString lInstrucao = Dois(t.Instrucao1());
        // With no first instruction the protest still needs a code, so "06" stands in for "00". An
        // instruction given on the title is kept: "9" goes out as "09" ahead of the days.
        return (lInstrucao == u"00" ? QStringLiteral("06") : lInstrucao) +
               ComumCnab400::DiasAte(t.Vencimento(), t.DataProtesto());
    }
    // Reached only without a valid protest date. This branch takes its code from the second
    // instruction, not the first, and has no default code.
    if (BaixaDepois(t))
        return Dois(t.Instrucao2()) + ComumCnab400::DiasAte(t.Vencimento(), t.DataBaixa());
    // Without either date both instructions go side by side: "6" and an empty one give "0600".
    return Dois(t.Instrucao1()) + Dois(t.Instrucao2());
}

// The guarantor's document and name, or the first message line.
QString Informacao400(const TDOZuTitulo &t)
{
    const TDOZuSacadoAvalista &a = t.Sacado().SacadoAvalista();
    // The document takes 15 positions and the gap two, so of the 42 positions from 352 to 393 the
    // name is left with 25. An 11-digit CPF gets four zeros in front. With a document present, the
    // first message line is not sent in this field.
    if (!a.CNPJCPF().isEmpty())
        return PadLeft(LetrasEDigitos(a.CNPJCPF()), 15, u'0') + QStringLiteral("  ") + a.NomeAvalista();
    // The count is tested first because the title may have no message lines; the field then
    // receives an empty text.
    return t.Mensagem().Count() > 0 ? t.Mensagem().Strings(0) : QString();
}

// Lines 2 to 5 go to the bank upper-cased and without accents; the title keeps its own text.
QString MensagemBanco(const TContextoBoleto &c, int AIndice)
{
    // AIndice counts from zero while the source names count from one, so index 1 feeds
    // "Mensagem[2]". With two lines on the title, indexes 2 to 4 are past the end and return an
    // empty text instead of reading outside the list.
    const TStringList &m = c.T().Mensagem();
    return AIndice < m.Count() ? TPZ_String::SemAcento(m.Strings(AIndice)).toUpper() : QString();
}

// Condition on the discount date in segment P. That field takes the due date as its source, so
// without this test a title with no discount would still carry a discount date.
bool ComDesconto(const TContextoBoleto &c) { return c.T().ValorDesconto() != Currency(); }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// From here on are the sources shared by several tables. Being constexpr, they hold no title data,
// just a name and the expression that reads the context when a field is written. What this number
// counts depends on the TSequenciaCnab given to each record: the lot's counter in CNAB 240, the
// line in CNAB 400.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
// Anything that is not a natural person is sent as a company.
constexpr TFonteBoleto kInscricao = FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pFisica
                                                                      ? QStringLiteral("1") : QStringLiteral("2"));
// Letters are kept along with digits, so only the punctuation of the document is dropped.
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
constexpr TFonteBoleto kCodigoCedente = FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente());
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", SoDigitos(c.Cedente().Conta()));
constexpr TFonteBoleto kNomeCedente = FONTE("Cedente.Nome", c.Cedente().Nome());
// Used by the CNAB 400 header and detail, 20 positions in each. The CNAB 240 headers identify the
// assignor by kCodigoCedente instead.
constexpr TFonteBoleto kConvenio = FONTE("Cedente.Convenio", c.Cedente().Convenio());
// Date and time fields are both formatted from this one instant, so a file created around midnight
// cannot pair one day's date with another day's time.
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
// Segment P writes this as text, in 10 and in 25 positions, but the CNAB 400 detail writes it as a
// number in 10. A change here reaches both layouts.
constexpr TFonteBoleto kNumeroDocumento = FONTE("NumeroDocumento", c.T().NumeroDocumento());
// Also the source of the discount date in segment P, so there the discount runs to the due date.
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
constexpr TFonteBoleto kValorIOF = FONTE("ValorIOF", c.T().ValorIOF());
constexpr TFonteBoleto kValorAbatimento = FONTE("ValorAbatimento", c.T().ValorAbatimento());
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));
// The CNAB 400 detail writes it twice as a number, in 25 positions and again in the 12 from 65 to
// 76. The narrower field sets the limit: 12 digits.
constexpr TFonteBoleto kSeuNumero = FONTE("SeuNumero", c.T().SeuNumero());
// When the bank issues the slip, eleven zeros fill the eleven positions 383 to 393 of the
// guarantor record. Segment P does not use this source: it joins the title's number and digit
// itself.
constexpr TFonteBoleto kNossoNumero = FONTE("NossoNumero", c.Cedente().ResponEmissao() == tbBancoEmite
                                                               ? QString(11, u'0') : c.T().NossoNumero());
// The condition must stay the same as in kNossoNumero; otherwise a real check digit could follow a
// number made of zeros.
constexpr TFonteBoleto kDigitoNossoNumero = FONTE("NossoNumero.Digito", c.Cedente().ResponEmissao() == tbBancoEmite
                                                                            ? QStringLiteral("0") : V(c).Digito);

// clang-format off
constexpr TCampoBoleto kHeaderArquivo240[] = {
    {  1,   8, Fixo,    "74500000"},
    {  9,  17, Brancos},
    { 18,  18, Alfa,    kInscricao},
    { 19,  32, Num,     kDocumentoCedente},
    { 33,  52, Alfa,    kCodigoCedente},
    { 53,  57, Fixo,    "00000"},
    { 58,  58, Brancos},
    { 59,  70, Num,     kConta},
    { 71,  72, Brancos},
    { 73, 102, Alfa,    kNomeCedente},
    {103, 132, Alfa,    "CITIBANK"},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
    {164, 171, Fixo,    "04001600"},
    {172, 240, Brancos},
};
// Here the assignor's document has 15 positions, against 14 in the file header, so the fields
// after it sit one position further right: the account moves from 59 to 60. The two blanks inside
// the opening text count towards its 16 characters and must not be closed up.
constexpr TCampoBoleto kHeaderLote240[] = {
    {  1,  16, Fixo,    "74500011R01  041"},
    { 17,  17, Brancos},
    { 18,  18, Alfa,    kInscricao},
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  53, Alfa,    kCodigoCedente},
    { 54,  58, Fixo,    "00000"},
    { 59,  59, Brancos},
    { 60,  71, Num,     kConta},
    { 72,  73, Brancos},
    { 74, 103, Alfa,    kNomeCedente},
    {104, 183, Brancos},
    {184, 191, Fixo,    "00000000"},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 207, Fixo,    "00000000"},
    {208, 240, Brancos},
};
// Segments P and Q share their first 17 positions apart from the letter. A macro is used because
// one array cannot be spliced into another's initialiser. It ends without a comma, as each table
// adds its own, and is undefined after segment Q.
#define INICIO_SEGMENTO(Letra)                                   \
    {  1,   8, Fixo,    "74500013"},                             \
    {  9,  13, Num,     kSequencia},                             \
    { 14,  14, Fixo,    Letra},                                  \
    { 15,  15, Brancos},                                         \
    { 16,  17, Num,     kMovimento}
// The protest code and its days depend on the same test. Due on the 10th with protest on the 15th
// of that month, position 221 gets "1" and 222 to 223 get 5; without a valid protest they get "3"
// and 0. Positions 38 to 49 hold the bank's number with its check digit joined at the end. DM and
// DMI, in upper or lower case, both become "03", any other kind "99".
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO("P"),
    { 18,  22, Fixo,    "00000"},
    { 23,  23, Brancos},
    { 24,  35, Num,     kConta},
    { 36,  37, Brancos},
    { 38,  49, Alfa,    FONTE("NossoNumero", c.T().NossoNumero() + V(c).Digito), ComoGuardado},
    { 50,  57, Brancos},
    { 58,  58, Alfa,    FONTE("Cedente.Modalidade", c.Cedente().Modalidade().left(1))},
    { 59,  59, Fixo,    "1"},
    { 60,  60, Brancos},
    { 61,  61, Alfa,    FONTE("Cedente.ResponEmissao", Emissao(c.Cedente().ResponEmissao()))},
    { 62,  62, Alfa,    FONTE("Cedente.ResponEmissao", Emissao(c.Cedente().ResponEmissao()))},
    { 63,  72, Alfa,    kNumeroDocumento},
    { 73,  77, Brancos},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 105, Fixo,    "00000"},
    {106, 106, Brancos},
    {107, 108, Alfa,    FONTE("EspecieDoc", c.T().EspecieDoc().compare(QLatin1StringView("DM"), Qt::CaseInsensitive) == 0 ||
                                            c.T().EspecieDoc().compare(QLatin1StringView("DMI"), Qt::CaseInsensitive) == 0
                                                ? QStringLiteral("03") : QStringLiteral("99"))},
    {109, 109, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 126, Fixo,    "100000000"},
    {127, 141, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {142, 142, Fixo,    "1"},
    {143, 150, Data("ddmmyyyy"), kVencimento, {}, ComDesconto},
    {151, 165, Valor(2), kValorDesconto},
    {166, 180, Valor(2), kValorIOF},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, Alfa,    kNumeroDocumento},
    {221, 221, Alfa,    FONTE("Protesto", ProtestoDepois(c.T()) ? QStringLiteral("1") : QStringLiteral("3"))},
    {222, 223, Num,     FONTE("DiasDeProtesto", ProtestoDepois(c.T()) ? int(c.T().DataProtesto()) - int(c.T().Vencimento()) : 0)},
    {224, 224, Alfa,    FONTE("Baixa", BaixaDepois(c.T()) ? QStringLiteral("1") : QStringLiteral("2"))},
    {225, 227, Brancos},
    {228, 239, Fixo,    "090000000000"},
    {240, 240, Brancos},
};
// Follows segment P for the same title. The CEP is split over two fields from the same eight
// digits. The guarantor's type in 154 is derived from the document written in 155 to 169, so the
// two must keep reading the same person.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO("Q"),
    { 18,  18, Alfa,    FONTE("Sacado.Pessoa", TipoPessoa(c.T().Sacado().Pessoa()))},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", Endereco240(c.T().Sacado()))},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {129, 133, Num,     FONTE("Sacado.CEP", CEP8(c.T().Sacado().CEP()).left(5))},
    {134, 136, Num,     FONTE("Sacado.CEP", CEP8(c.T().Sacado().CEP()).mid(5, 3))},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {152, 153, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {154, 154, Alfa,    FONTE("SacadoAvalista.Pessoa", TipoAvalista240(c.T().Sacado().SacadoAvalista()))},
    {155, 169, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {170, 209, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {210, 218, Fixo,    "000000000"},
    {219, 240, Brancos},
};
#undef INICIO_SEGMENTO
// The list holds the header's text and one text a title.
constexpr TCampoBoleto kTrailerLote240[] = {
    {  1,   8, Fixo,    "74500015"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do lote", 2 * (c.Linhas - 1) + 2)},
    { 24,  29, Num,     FONTE("Quantidade de títulos", c.Linhas - 1)},
    { 30,  46, Valor(2), FONTE("Total dos títulos", Citi(c).ValorTotalDocs())},
    { 47, 115, Zeros},
    {116, 240, Brancos},
};
// With three titles c.Linhas is 4: the lot trailer declares 2 * 3 + 2 = 8 records and 3 titles,
// and this one 2 * 3 + 4 = 10, which adds the file's own header and trailer. Both formulas assume
// two segments a title, so a third segment would change both. They also need c.Linhas to have the
// same value when each trailer is written.
constexpr TCampoBoleto kTrailerArquivo240[] = {
    {  1,   8, Fixo,    "74599999"},
    {  9,  17, Brancos},
    { 18,  23, Fixo,    "000001"},
    { 24,  29, Num,     FONTE("Registros do arquivo", 2 * (c.Linhas - 1) + 4)},
    { 30,  35, Zeros},
    { 36, 240, Brancos},
};
// The segments are the records that use kSequencia in this layout, so they alone ask for the lot's
// counter.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo240},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote240},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote240},
    {TTipoRegistroCnab::TrailerArquivo, 240, kTrailerArquivo240},
};

// The header is the first line and has its number fixed as "000001", which is why its entry in
// kRegistros400 asks for no sequence.
constexpr TCampoBoleto kHeader400[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  46, Num,     kConvenio},
    { 47,  76, Alfa,    kNomeCedente},
    { 77,  79, Fixo,    "745"},
    { 80,  94, Alfa,    "CITIBANK"},
    { 95, 100, Data("ddmmyy"), kAgora},
    {101, 108, Fixo,    "01600BPI"},
    {109, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// A portfolio of more than one digit does not fit position 108: refused, as any number too long.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   2, Fixo,    "10"},
    {  3,   3, Alfa,    kInscricao},
    {  4,  17, Num,     kDocumentoCedente},
    { 18,  37, Num,     kConvenio},
    { 38,  62, Num,     kSeuNumero},
    { 63,  64, Alfa,    FONTE("EspecieDoc", c.T().EspecieDoc().compare(QLatin1StringView("DM"), Qt::CaseInsensitive) == 0
                                                ? QStringLiteral("02")
                                            : c.T().EspecieDoc().compare(QLatin1StringView("DMI"), Qt::CaseInsensitive) == 0
                                                ? QStringLiteral("00") : QStringLiteral("99"))},
    { 65,  76, Num,     kSeuNumero},
    { 77,  81, Brancos},
    { 82,  82, Fixo,    "0"},
    { 83,  88, Data("ddmmyy"), FONTE("DataDesconto2", TValorCnab::Data(c.T().DataDesconto2()))},
    { 89, 101, Valor(2), FONTE("ValorDesconto2", c.T().ValorDesconto2())},
    {102, 107, Brancos},
    {108, 108, Num,     FONTE("Carteira", Inteiro(c.T().Carteira().trimmed()))},
    {109, 110, Fixo,    "01"},
    {111, 120, Num,     kNumeroDocumento},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 150, Fixo,    "7450000001N"},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 160, Num,     FONTE("Instrucoes", Instrucoes400(c.T())), ComoGuardado},
    {161, 173, Valor(2), FONTE("JurosDiario", TValorCnab::Real(TDOZuBancoCitiBank::CalcularJurosDiario(c.T())))},
    {174, 179, Num,     FONTE("DataDesconto", ComumCnab400::DataDesde2000(c.T().DataDesconto()))},
    {180, 192, Valor(2), kValorDesconto},
    {193, 196, Brancos},
    {197, 205, Valor(2), kValorIOF},
    {206, 218, Valor(2), kValorAbatimento},
    {219, 220, Num,     FONTE("Sacado.Pessoa", ComumCnab400::TipoSacado(c.T(), "99"))},
    {221, 234, Num,     kDocumentoSacado},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' +
                                                    c.T().Sacado().Complemento() + u' ')},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    // The CEP as typed ("01310-100") would lose its last digit in eight positions.
    {327, 334, Num,     FONTE("Sacado.CEP", CEP8(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 393, Alfa,    FONTE("Informacao", Informacao400(c.T()))},
    {394, 394, Fixo,    "9"},
    {395, 400, Num,     kSequencia},
};
// Four lines of 80 positions, filling 2 to 321 without a gap. The title's first line is not among
// them: the detail sends it in 352 to 393 when there is no guarantor document.
constexpr TCampoBoleto kMensagens400[] = {
    {  2,  81, Alfa,    FONTE("Mensagem[2]", MensagemBanco(c, 1))},
    { 82, 161, Alfa,    FONTE("Mensagem[3]", MensagemBanco(c, 2))},
    {162, 241, Alfa,    FONTE("Mensagem[4]", MensagemBanco(c, 3))},
    {242, 321, Alfa,    FONTE("Mensagem[5]", MensagemBanco(c, 4))},
};
// Starts right after the messages: six positions of date and 13 of value for each discount, 322 to
// 340 and 341 to 359. The second discount also goes in the detail, positions 83 to 101, so a
// change to its source must be made in both tables.
constexpr TCampoBoleto kDescontos400[] = {
    {322, 327, Data("ddmmyy"), FONTE("DataDesconto2", TValorCnab::Data(c.T().DataDesconto2()))},
    {328, 340, Valor(2), FONTE("ValorDesconto2", c.T().ValorDesconto2())},
    {341, 346, Data("ddmmyy"), FONTE("DataDesconto3", TValorCnab::Data(c.T().DataDesconto3()))},
    {347, 359, Valor(2), FONTE("ValorDesconto3", c.T().ValorDesconto3())},
};
// The account as a number, as the message record writes it: the stored twelve digits would not fit.
constexpr TCampoBoleto kAvalista400[] = {
    {  1,   1, Fixo,    "7"},
    {  2,  46, Alfa,    FONTE("SacadoAvalista.Endereco", (c.T().Sacado().SacadoAvalista().Logradouro() + u' ' +
                                                          c.T().Sacado().SacadoAvalista().Numero() + u' ' +
                                                          c.T().Sacado().SacadoAvalista().Bairro()).trimmed())},
    { 47,  54, AlfaZeros, FONTE("SacadoAvalista.CEP", SoDigitos(c.T().Sacado().SacadoAvalista().CEP()))},
    { 55,  74, Alfa,    FONTE("SacadoAvalista.Cidade", c.T().Sacado().SacadoAvalista().Cidade())},
    { 75,  76, Alfa,    FONTE("SacadoAvalista.UF", c.T().Sacado().SacadoAvalista().UF())},
    { 77, 366, Brancos},
    {367, 369, Num,     FONTE("Carteira", c.T().Carteira())},
    {370, 374, Num,     FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()))},
    {375, 381, Num,     FONTE("Cedente.Conta", Inteiro(SoDigitos(c.Cedente().Conta())))},
    {382, 382, Alfa,    FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito()), ComoGuardado},
    {383, 393, Num,     kNossoNumero},
    {394, 394, Alfa,    kDigitoNossoNumero, ComoGuardado},
    {395, 400, Num,     kSequencia},
};
// The message record, type 2, is not listed because it comes from the base layout and is altered
// through kTrocas400. The detail and guarantor records take the next line number, following the
// header's fixed one.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe7, 400, kAvalista400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// The number in each entry is the position where the replacement starts and matches the first
// field of its table, 2 and 322. Moving a table's first field means changing it here too.
constexpr TTrocaBoleto kTrocas400[] = {
    {TTipoRegistroCnab::Detalhe2, 2, kMensagens400},
    {TTipoRegistroCnab::Detalhe2, 322, kDescontos400},
};
// clang-format on

}  // namespace

// The layout is built on the first call and shared by all instances of the bank for the rest of
// the program. Nothing from a particular bank object or title may therefore be stored in it; such
// data reaches the tables through the context.
const TLayoutCnabBoleto &TDOZuBancoCitiBank::LayoutCnab240() const
{
    // The empty list means that no base record is altered in part: the CNAB 240 records are given
    // whole.
    static const TLayoutCnabBoleto lLayout("Citibank CNAB 240", LayoutPadrao240(), {}, kRegistros240);
    return lLayout;
}

// Also built once and shared. Unlike CNAB 240 it passes replacements as well as whole records,
// since the message record keeps part of its base definition.
const TLayoutCnabBoleto &TDOZuBancoCitiBank::LayoutCnab400() const
{
    static const TLayoutCnabBoleto lLayout("Citibank CNAB 400", LayoutPadrao400(), kTrocas400, kRegistros400);
    return lLayout;
}
