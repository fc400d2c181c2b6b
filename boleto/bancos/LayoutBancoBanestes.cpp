// Banestes' remittance layouts as tables: CNAB 240 with segments P, Q, R and S and the totals
// per collection group, and CNAB 400 with its type-1 detail.
#include "boleto/bancos/DOZuBancoBanestes.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// Banestes' two remittance formats are laid out as column tables and wrapped in layout objects by
// the two functions at the end. CNAB 240 sends four segments for a title, with no conditions, and
// CNAB 400 one detail. Helpers turn enumerations, dates and message lines into the short codes the
// columns take, and shared sources feed both formats. While titles are written the bank object has
// to keep its record count and the totals of each collection group, because the 240 trailers read
// them last. The downcasts are unchecked, so the context's bank has to be a TDOZuBancoBanestes.
const TDOZuBancoBanestes &Banestes(const TContextoBoleto &c) { return static_cast<const TDOZuBancoBanestes &>(c.Banco); }
const TDOZuBancoBanestes::TValores &V(const TContextoBoleto &c) { return Banestes(c).Valores(); }
const TDOZuBancoBanestes::TGrupos &G(const TContextoBoleto &c) { return Banestes(c).Grupos(); }

QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TStringList &m = ATitulo.Mensagem();
    // An index past the end gives an empty text, so the tables can ask for five lines whatever the
    // title holds. AIndice counts from zero and must not be negative, since only the upper end is
    // tested.
    return AIndice < m.Count() ? m.Strings(AIndice) : QString();
}

QString CodigoCarteira(const QString &ACarteira)
{
    // Text that isn't a number yields -1 and so reaches the default. Comparing numbers also lets
    // leading zeros through: "011" is read as 11 and gives "1", where its first character would
    // give "0".
    switch (LerInteiroCnab(ACarteira, -1)) {
    case 1:
    case 11: return QStringLiteral("1");
    case 13: return QStringLiteral("3");
    // Other portfolios send their first character: "21" gives "2". An empty one gives an empty
    // text.
    default: return ACarteira.left(1);
    }
}

QString Emissao(TDOZuResponEmissao AEmissao)
{
    // tbBancoNaoReemite ends up in the last group, "4", although AgenciaDoCliente puts it with the
    // client for CNAB 400. The two groupings are separate and a new value has to be placed in
    // both.
    return AEmissao == tbCliEmite ? QStringLiteral("2") : AEmissao == tbBancoEmite ? QStringLiteral("1") : QStringLiteral("4");
}

QString Protesto(TDOZuCodigoNegativacao ACodigo)
{
    // Running days and working days have separate codes, and the number of days is written beside
    // them in segment P from DiasDeProtesto. A value without a case here is sent as "0".
    switch (ACodigo) {
    case cnProtestarCorrido: return QStringLiteral("1");
    case cnProtestarUteis: return QStringLiteral("2");
    case cnNaoProtestar: return QStringLiteral("3");
    case cnCancelamento: return QStringLiteral("9");
    default: return QStringLiteral("0");
    }
}

QString Pessoa(TDOZuPessoa APessoa, const char *AOutra)
{
    // Each caller names its own code for a kind that is neither person nor company: "0" in segment
    // Q, "9" in the CNAB 400 detail.
    return APessoa == pFisica ? QStringLiteral("1") : APessoa == pJuridica ? QStringLiteral("2") : QString::fromLatin1(AOutra);
}

QString Pessoa400(TDOZuPessoa APessoa)
{
    // The two-digit form used in CNAB 400 for both beneficiary and payer; an unknown kind is "99",
    // not one of the two known codes.
    return APessoa == pFisica ? QStringLiteral("01") : APessoa == pJuridica ? QStringLiteral("02") : QStringLiteral("99");
}

// For these two types segments P and R replace the discount date by 0, so a date left in the title
// is not sent with a discount that doesn't exist.
bool SemDesconto(TDOZuTipoDesconto ATipo) { return ATipo == tdNaoConcederDesconto || ATipo == tdCancelamentoDesconto; }

// Segment P asks this twice, for the code and for the days, so the two columns can't disagree. Due
// on 10 March and written off on 25 March gives "1" and 015; a date on or before the due date
// gives "2" and 000.
bool BaixaDepoisDoVencimento(const TDOZuTitulo &t) { return t.DataBaixa() > 0 && t.DataBaixa() > t.Vencimento(); }

// The account of the CNAB 400 records: without its first character, with its digit.
QString Conta400(const TDOZuCedente &c) { return SoDigitos(c.Conta().trimmed().mid(1) + c.ContaDigito().trimmed()); }

QString Instrucoes400(const TDOZuTitulo &t)
{
    // The protest takes the whole field, pushing out both instructions. Due on 10 March with
    // protest on 15 March is five days, so the result is "P605". A protest on the due date itself
    // doesn't count. The day count has two columns, which is room for 99.
    if (t.DataProtesto() > 0 && t.DataProtesto() > t.Vencimento())
        return QStringLiteral("P6") + PadLeft(QString::number(DaysBetween(t.Vencimento(), t.DataProtesto())), 2, u'0');
    // Each instruction is padded to two characters so that it stays in its own half: an empty
    // first one and "7" give "0007".
    return PadLeft(t.Instrucao1().trimmed(), 2, u'0') + PadLeft(t.Instrucao2().trimmed(), 2, u'0');
}

// A beneficiary who issues (or has the bank not reissue) hands in agency 501.
bool AgenciaDoCliente(TDOZuResponEmissao AEmissao) { return AEmissao == tbCliEmite || AEmissao == tbBancoNaoReemite; }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
// One movement code serves both formats here: the segments' columns 16 and 17 and the detail's 109
// and 110.
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
// Tests for pJuridica, so an unknown kind is sent as "1" in the 240 headers, while Pessoa400 sends
// it as "99" in the detail.
constexpr TFonteBoleto kInscricao = FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pJuridica
                                                                      ? QStringLiteral("2") : QStringLiteral("1"));
// The account without its check digit, for the 240 records. Conta400 drops the first character and
// adds the digit: account "0012345678" with digit "9" is 000012345678 in the 12 columns here and
// 00123456789 in the 11 of CNAB 400.
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", SoDigitos(c.Cedente().Conta()));
constexpr TFonteBoleto kNomeCedente = FONTE("Cedente.Nome", c.Cedente().Nome());
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
constexpr TFonteBoleto kNumeroDocumento = FONTE("NumeroDocumento", c.T().NumeroDocumento());
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
constexpr TFonteBoleto kAceite = FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"));
// Interest goes in through TValorCnab::Real, as do the fine and the group totals, while discount,
// IOF and rebate are passed as they come. Keep each amount's form when adding a source.
constexpr TFonteBoleto kValorMoraJuros = FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()));
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
constexpr TFonteBoleto kValorIOF = FONTE("ValorIOF", c.T().ValorIOF());
constexpr TFonteBoleto kValorAbatimento = FONTE("ValorAbatimento", c.T().ValorAbatimento());
constexpr TFonteBoleto kSeuNumero = FONTE("SeuNumero", c.T().SeuNumero());
// Letters survive the stripping, only punctuation goes. That keeps a typed company document at 14
// characters, the width of the CNAB 400 column.
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));
constexpr TFonteBoleto kNomeSacado = FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado());
constexpr TFonteBoleto kBairro = FONTE("Sacado.Bairro", c.T().Sacado().Bairro());
constexpr TFonteBoleto kCidade = FONTE("Sacado.Cidade", c.T().Sacado().Cidade());
constexpr TFonteBoleto kUF = FONTE("Sacado.UF", c.T().Sacado().UF());
constexpr TFonteBoleto kPercentualMulta = FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta()));
constexpr TFonteBoleto kDocumentoAvalista =
    FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()));

// clang-format off
constexpr TCampoBoleto kHeaderArquivo240[] = {
    {  1,   8, Fixo,    "02100000"},
    {  9,  17, Brancos},
    { 18,  18, Alfa,    kInscricao},
    { 19,  32, Num,     kDocumentoCedente},
    { 33,  52, Brancos},
    { 53,  57, Fixo,    "00000"},
    { 58,  58, Brancos},
    { 59,  70, Num,     kConta},
    { 71,  72, Fixo,    "00"},
    { 73, 102, Alfa,    kNomeCedente},
    {103, 132, Alfa,    "BANESTES"},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     kNumeroRemessa},
    {164, 166, Num,     FONTE("Banco.LayoutVersaoArquivo", c.Banco.LayoutVersaoArquivo())},
    {167, 171, Fixo,    "00000"},
    {172, 178, Fixo,    "REMESSA"},
    {179, 240, Brancos},
};
// Agency and agreement are not sent: their columns hold zeros and blanks, and the account alone
// identifies the beneficiary, as in the file header. The fixed text ends in two blanks for columns
// 12 and 13, which keep the layout version at 14. That version is asked of the bank and not fixed
// in the table.
constexpr TCampoBoleto kHeaderLote240[] = {
    {  1,  13, Fixo,    "02100011R01  "},
    { 14,  16, Num,     FONTE("Banco.LayoutVersaoLote", c.Banco.LayoutVersaoLote())},
    { 17,  17, Brancos},
    { 18,  18, Alfa,    kInscricao},
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  53, Brancos},
    { 54,  58, Fixo,    "00000"},
    { 59,  59, Brancos},
    { 60,  71, Num,     kConta},
    { 72,  72, Fixo,    "0"},
    { 73,  73, Brancos},
    { 74, 103, Alfa,    kNomeCedente},
    {104, 183, Brancos},
    {184, 191, Num,     kNumeroRemessa},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 207, Fixo,    "00000000"},
    {208, 240, Brancos},
};
// Common start of the four segments, columns 1 to 17. The rows end without a comma, which the
// place of use supplies, and the next row there has to begin at 18.
#define INICIO_SEGMENTO(Letra)                                   \
    {  1,   8, Fixo,    "02100013"},                             \
    {  9,  13, Num,     kSequencia},                             \
    { 14,  14, Fixo,    Letra},                                  \
    { 15,  15, Brancos},                                         \
    { 16,  17, Alfa,    kMovimento}
// Dates are zeroed by their codes: interest code "3" sends 0 for the interest date, and a type
// accepted by SemDesconto sends 0 for the discount date. The interest column takes the first
// character of the code but the date test compares the whole text, so a longer code starting with
// 3 would keep its date. The title's number fills only the first ten of the twenty columns up to
// 57; the rest are blank.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO("P"),
    { 18,  22, Fixo,    "00000"},
    { 23,  23, Brancos},
    { 24,  35, Num,     kConta},
    { 36,  36, Fixo,    "0"},
    { 37,  37, Brancos},
    { 38,  47, Num,     VALOR(NossoNumero)},
    { 48,  57, Brancos},
    { 58,  58, Alfa,    FONTE("Carteira", CodigoCarteira(c.T().Carteira()))},
    { 59,  59, Fixo,    "1"},
    { 60,  60, Brancos},
    { 61,  61, Alfa,    FONTE("Cedente.ResponEmissao", Emissao(c.Cedente().ResponEmissao()))},
    { 62,  62, Alfa,    FONTE("CarteiraEnvio", c.T().CarteiraEnvio() == tceCedente ? QStringLiteral("2") : QStringLiteral("1"))},
    { 63,  77, Alfa,    kNumeroDocumento},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 106, Fixo,    "000000"},
    {107, 108, Num,     VALOR(Especie)},
    {109, 109, Alfa,    kAceite},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Alfa,    FONTE("CodigoMora", c.T().CodigoMora().left(1))},
    {119, 126, Data("ddmmyyyy"), FONTE("DataMoraJuros", TValorCnab::Data(c.T().CodigoMora() == QLatin1StringView("3")
                                                                             ? 0 : c.T().DataMoraJuros()))},
    {127, 141, Valor(2), kValorMoraJuros},
    {142, 142, Alfa,    FONTE("TipoDesconto", c.Banco.TipoDescontoToString(c.T().TipoDesconto()))},
    {143, 150, Data("ddmmyyyy"), FONTE("DataDesconto", TValorCnab::Data(SemDesconto(c.T().TipoDesconto())
                                                                            ? 0 : c.T().DataDesconto()))},
    {151, 165, Valor(2), kValorDesconto},
    {166, 180, Valor(2), kValorIOF},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, Alfa,    kSeuNumero},
    {221, 221, Alfa,    FONTE("CodigoNegativacao", Protesto(c.T().CodigoNegativacao()))},
    {222, 223, Num,     FONTE("DiasDeProtesto", c.T().DiasDeProtesto())},
    {224, 224, Alfa,    FONTE("DataBaixa", BaixaDepoisDoVencimento(c.T()) ? QStringLiteral("1") : QStringLiteral("2"))},
    {225, 227, Num,     FONTE("DataBaixa", BaixaDepoisDoVencimento(c.T()) ? DaysBetween(c.T().Vencimento(), c.T().DataBaixa()) : 0)},
    {228, 239, Fixo,    "090000000000"},
    {240, 240, Brancos},
};
// The guarantor's type comes from the kind of person alone, whereas the CNAB 400 detail looks at
// the document first. A guarantor marked pJuridica without a document is thus "2" here and "0"
// there. The address is the street only; CNAB 400 appends the number, with no blank between them.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO("Q"),
    { 18,  18, Alfa,    FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("2") : QStringLiteral("1"))},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    kNomeSacado},
    { 74, 113, Alfa,    FONTE("Sacado.Logradouro", c.T().Sacado().Logradouro())},
    {114, 128, Alfa,    kBairro},
    {129, 136, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {137, 151, Alfa,    kCidade},
    {152, 153, Alfa,    kUF},
    {154, 154, Alfa,    FONTE("SacadoAvalista.Pessoa", Pessoa(c.T().Sacado().SacadoAvalista().Pessoa(), "0"))},
    {155, 169, Num,     kDocumentoAvalista},
    {170, 209, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {210, 212, Fixo,    "000"},
    {213, 218, Brancos},
    {219, 222, Fixo,    "0000"},
    {223, 240, Brancos},
};
// The second discount follows the first one's rule: its date is 0 when SemDesconto accepts its
// type. The two messages have 40 columns each in separate rows, so a short first line can't draw
// the second one to the left, and a missing one leaves its own columns empty.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO("R"),
    { 18,  18, Alfa,    FONTE("TipoDesconto2", c.Banco.TipoDescontoToString(c.T().TipoDesconto2()))},
    { 19,  26, Data("ddmmyyyy"), FONTE("DataDesconto2", TValorCnab::Data(SemDesconto(c.T().TipoDesconto2())
                                                                             ? 0 : c.T().DataDesconto2()))},
    { 27,  41, Valor(2), FONTE("ValorDesconto2", c.T().ValorDesconto2())},
    { 42,  65, Zeros},
    { 66,  66, Alfa,    FONTE("CodigoMulta", c.T().CodigoMulta() == cmValorFixo ? QStringLiteral("1") : QStringLiteral("2"))},
    { 67,  74, Data("ddmmyyyy"), FONTE("DataMulta", TValorCnab::Data(c.T().DataMulta()))},
    { 75,  89, Valor(2), kPercentualMulta},
    { 90,  99, Brancos},
    {100, 139, Alfa,    FONTE("Mensagem[1]", LinhaMensagem(c.T(), 0))},
    {140, 179, Alfa,    FONTE("Mensagem[2]", LinhaMensagem(c.T(), 1))},
    {180, 199, Brancos},
    {200, 215, Zeros},
    {216, 216, Brancos},
    {217, 231, Zeros},
    {232, 240, Brancos},
};
constexpr TCampoBoleto kSegmentoS[] = {
    INICIO_SEGMENTO("S"),
    { 18,  18, Fixo,    "3"},
    { 19,  58, Alfa,    FONTE("Mensagem[1]", LinhaMensagem(c.T(), 0))},
    { 59,  98, Alfa,    FONTE("Mensagem[2]", LinhaMensagem(c.T(), 1))},
    { 99, 138, Alfa,    FONTE("Mensagem[3]", LinhaMensagem(c.T(), 2))},
    {139, 178, Alfa,    FONTE("Mensagem[4]", LinhaMensagem(c.T(), 3))},
    {179, 218, Alfa,    FONTE("Mensagem[5]", LinhaMensagem(c.T(), 4))},
    {219, 240, Brancos},
};
#undef INICIO_SEGMENTO
// The record count adds the lot's header and trailer to the segments: two titles make eight, so 10
// is written. The collection groups each have a quantity and a 17-column total, kept apart by the
// bank: a total of 1500.00 is 00000000000150000. Since both are read when this record is written,
// they have to cover the whole lot by then.
constexpr TCampoBoleto kTrailerLote240[] = {
    {  1,   8, Fixo,    "02100015"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do lote", Banestes(c).SequencialRegistro() + 2)},
    { 24,  29, Num,     FONTE("Quantidade simples", G(c).Simples)},
    { 30,  46, Valor(2), FONTE("Total simples", TValorCnab::Real(G(c).TotalSimples))},
    { 47,  75, Zeros},
    { 76,  81, Num,     FONTE("Quantidade caucionada", G(c).Caucionada)},
    { 82,  98, Valor(2), FONTE("Total caucionada", TValorCnab::Real(G(c).TotalCaucionada))},
    { 99, 101, Zeros},
    {102, 107, Num,     FONTE("Quantidade descontada", G(c).Desconto)},
    {108, 124, Valor(2), FONTE("Total descontada", TValorCnab::Real(G(c).TotalDesconto))},
    {125, 127, Zeros},
    {128, 240, Brancos},
};
// FEBRABAN's file trailer counts the lots and every record of the file (its header and
// trailer too); the bank refuses a file whose counts are zeros.
constexpr TCampoBoleto kTrailerArquivo240[] = {
    {  1,   8, Fixo,    "02199999"},
    {  9,  17, Brancos},
    { 18,  23, Fixo,    "000001"},
    { 24,  29, Num,     FONTE("Registros do arquivo", Banestes(c).SequencialRegistro() + 4)},
    { 30,  35, Zeros},
    { 36, 240, Brancos},
};
// With no conditions, a title always makes four records, even without messages or a fine. Making
// one of them optional is safe for the trailers only if SequencialRegistro counts the records
// really written. The four share ContadorLote, so P, Q, R and S of the first title come before the
// P of the second.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo240},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote240},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoS, 240, kSegmentoS, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote240},
    {TTipoRegistroCnab::TrailerArquivo, 240, kTrailerArquivo240},
};

// The bank's code and name are a single fixed text of eleven characters, exactly columns 77 to 87.
// The closing 000001 is fixed as well, so this record needs no counter.
constexpr TCampoBoleto kHeader400[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  37, Num,     FONTE("Cedente.Conta", Conta400(c.Cedente()))},
    { 38,  46, Brancos},
    { 47,  76, Alfa,    kNomeCedente},
    { 77,  87, Fixo,    "021BANESTES"},
    { 88,  94, Brancos},
    { 95, 100, Data("ddmmyy"), kAgora},
    {101, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// A discount date before 2000 is sent as 000000. That covers an unset date, which is 0, and keeps
// two-digit years from being ambiguous. The fine's flag at 73 follows the percentage, while the
// interest code at 161 follows CodigoMoraJuros and not the amount: cjValorDia is "0", the rest
// "1". The title's number is the same value that segment P writes, here in ten columns. A
// portfolio that can't be read as a number becomes 0.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    FONTE("Cedente.TipoInscricao", Pessoa400(c.Cedente().TipoInscricao()))},
    {  4,  17, Num,     kDocumentoCedente},
    { 18,  28, Num,     FONTE("Cedente.Conta", Conta400(c.Cedente()))},
    { 29,  37, Brancos},
    { 38,  62, Alfa,    kSeuNumero},
    { 63,  72, AlfaZeros, VALOR(NossoNumero)},
    { 73,  73, Alfa,    FONTE("PercentualMulta", c.T().PercentualMulta() > 0 ? QStringLiteral("1") : QStringLiteral("0"))},
    { 74,  82, Valor(2), kPercentualMulta},
    { 83,  88, Brancos},
    { 89,  92, Fixo,    "0000"},
    { 93,  93, Alfa,    FONTE("SacadoAvalista.Pessoa", c.T().Sacado().SacadoAvalista().CNPJCPF().isEmpty()
                                                         ? QStringLiteral("0")
                                                         : Pessoa(c.T().Sacado().SacadoAvalista().Pessoa(), "9"))},
    { 94, 107, Num,     kDocumentoAvalista},
    {108, 108, Num,     FONTE("Carteira", QString::number(LerInteiroCnab(c.T().Carteira().trimmed(), 0)))},
    {109, 110, Alfa,    kMovimento},
    {111, 120, Alfa,    kNumeroDocumento},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 129, Fixo,    "000"},
    {130, 139, Valor(2), kValorDocumento},
    {140, 142, Fixo,    "021"},
    {143, 149, Alfa,    FONTE("Cedente.ResponEmissao", AgenciaDoCliente(c.Cedente().ResponEmissao())
                                                           ? QStringLiteral("0050101") : QStringLiteral("0000021"))},
    {150, 150, Alfa,    kAceite},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 160, Alfa,    FONTE("Instrucoes", Instrucoes400(c.T()))},
    {161, 161, Alfa,    FONTE("CodigoMoraJuros", c.T().CodigoMoraJuros() == cjValorDia ? QStringLiteral("0") : QStringLiteral("1"))},
    {162, 173, Valor(2), kValorMoraJuros},
    {174, 179, Alfa,    FONTE("DataDesconto", c.T().DataDesconto() < EncodeDate(2000, 1, 1)
                                                  ? QStringLiteral("000000") : DataOuZeros(c.T().DataDesconto(), "ddmmyy"))},
    {180, 192, Valor(2), kValorDesconto},
    {193, 205, Valor(2), kValorIOF},
    {206, 218, Valor(2), kValorAbatimento},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", Pessoa400(c.T().Sacado().Pessoa()))},
    {221, 234, Num,     kDocumentoSacado},
    {235, 274, Alfa,    kNomeSacado},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + c.T().Sacado().Numero())},
    {315, 326, Alfa,    kBairro},
    {327, 334, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 349, Alfa,    kCidade},
    {350, 351, Alfa,    kUF},
    {352, 391, Alfa,    FONTE("Mensagem[1]", LinhaMensagem(c.T(), 0))},
    {392, 394, Fixo,    "000"},
    {395, 400, Num,     kSequencia},
};
// Nothing is totalled in this format. The trailer's number closes the count of the file's records:
// with two titles, numbered 2 and 3, it is 000004.
constexpr TCampoBoleto kTrailer400[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Only the detail depends on a title; header and trailer appear once around the details. The
// header has no counter because its number is fixed text, and LinhaMaisUm gives the following
// records theirs.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoBanestes::LayoutCnab240() const
{
    // Made on the first call and reused afterwards. It holds no title data: the sources read that
    // from the context at writing time, so one object can serve many remittances.
    static const TLayoutCnabBoleto lLayout("Banestes CNAB 240", LayoutPadrao240(), {}, kRegistros240);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoBanestes::LayoutCnab400() const
{
    // Has its own static, independent of the 240 one, with the same lifetime: until the program
    // ends.
    static const TLayoutCnabBoleto lLayout("Banestes CNAB 400", LayoutPadrao400(), {}, kRegistros400);
    return lLayout;
}
