// Caixa's remittance layouts as overlays of the standard records: CNAB 240 with segments P,
// Q, R and S, CNAB 400 with its detail, message and e-mail records.
#include "boleto/bancos/DOZuBancoCaixa.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// An unchecked downcast: the sources below need a context whose Banco is a TDOZuCaixaEconomica. V
// and A both go through it, V for the values used by the title records and A for the beneficiary's
// data used across the file.
const TDOZuCaixaEconomica &Caixa(const TContextoBoleto &c) { return static_cast<const TDOZuCaixaEconomica &>(c.Banco); }
const TDOZuCaixaEconomica::TValores &V(const TContextoBoleto &c) { return Caixa(c).Valores(); }
const TDOZuCaixaEconomica::TArquivo &A(const TContextoBoleto &c) { return Caixa(c).Arquivo(); }

QString DataMoraJuros400(const TDOZuTitulo &t)
{
    // A date is written only when there is also a positive interest amount. A TDateTime counts
    // days, so 0.00125 is 108 seconds: an unset date of zero, or one that close to it, gives
    // 000000.
    return t.ValorMoraJuros() > 0 && t.DataMoraJuros() >= 0.00125 ? DataOuZeros(t.DataMoraJuros(), "ddmmyy")
                                                                  : QStringLiteral("000000");
}

QString DataDesconto400(const TDOZuTitulo &t)
{
    // Without a positive discount the date is dropped, even if the title holds one.
    if (t.ValorDesconto() <= Currency())
        return QStringLiteral("000000");
    // A discount with no usable date gets 777777 in place of a date. The comparison is strict, so
    // 1 January 2000 itself also gives 777777, and the following day gives 020100.
    return t.DataDesconto() > EncodeDate(2000, 1, 1) ? DataOuZeros(t.DataDesconto(), "ddmmyy") : QStringLiteral("777777");
}

QString DataMulta400(const TDOZuTitulo &t)
{
    if (t.PercentualMulta() <= 0)
        return QStringLiteral("000000");
    // The fine's own date comes first. Without it the interest date is used, and that can still be
    // 000000 when the title has no interest amount or no interest date.
    return t.DataMulta() > 0 ? DataOuZeros(t.DataMulta(), "ddmmyy") : DataMoraJuros400(t);
}

QString TipoAvalista(const TDOZuTitulo &t)
{
    const TDOZuSacadoAvalista &a = t.Sacado().SacadoAvalista();
    // The guarantor's name decides whether there is one: with an empty name the type is 0, even
    // when a document number is filled in.
    if (a.NomeAvalista().isEmpty())
        return QStringLiteral("0");
    // Any kind of person other than pJuridica is reported as 1.
    return a.Pessoa() == pJuridica ? QStringLiteral("2") : QStringLiteral("1");
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// These sources are constants shared by several tables. Being constexpr, they hold an expression
// on the context and not a value, so nothing is read from the title or the bank until a line is
// written. Changing one changes each record that uses it, in both the 240 and the 400 layouts.
constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
constexpr TFonteBoleto kModalidade = VALOR(Modalidade);
constexpr TFonteBoleto kNossoNumero = VALOR(NossoNumero);
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", A(c).Agencia);
// The 400-column message and e-mail records give the branch four columns, while the 240-column
// records give kAgencia five.
constexpr TFonteBoleto kAgencia4 = FONTE("Cedente.Agencia", A(c).Agencia4);
constexpr TFonteBoleto kAgenciaDigito = FONTE("Cedente.AgenciaDigito", A(c).AgenciaDigito);
// The code can have six or seven characters, and several fields below choose their content by
// testing its size. A new length would need each of those tests looked at again.
constexpr TFonteBoleto kCodigo = FONTE("FormatarCodigoCedente", A(c).Codigo);
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", A(c).Documento);
constexpr TFonteBoleto kEmissao = FONTE("Cedente.ResponEmissao", A(c).Emissao);
// The leading zero turns the type into the two characters that columns 2 to 3 expect, so 2 is
// written as 02.
constexpr TFonteBoleto kInscricao400 = FONTE("Cedente.TipoInscricao", QStringLiteral("0") + A(c).Inscricao);
constexpr TFonteBoleto kNomeCedente = FONTE("Cedente.Nome", c.Cedente().Nome());
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
constexpr TFonteBoleto kNumeroDocumento = FONTE("NumeroDocumento", c.T().NumeroDocumento());
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
constexpr TFonteBoleto kValorIOF = FONTE("ValorIOF", c.T().ValorIOF());
constexpr TFonteBoleto kValorAbatimento = FONTE("ValorAbatimento", c.T().ValorAbatimento());
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
// Any value other than atSim is written as N.
constexpr TFonteBoleto kAceite = FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"));
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));
constexpr TFonteBoleto kNomeSacado = FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado());
constexpr TFonteBoleto kBairro = FONTE("Sacado.Bairro", c.T().Sacado().Bairro());
// Punctuation is removed before the numeric field is filled: 12345-678 becomes 12345678, which
// fits the eight columns exactly.
constexpr TFonteBoleto kCEP = FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()));
constexpr TFonteBoleto kUF = FONTE("Sacado.UF", c.T().Sacado().UF());
constexpr TFonteBoleto kEmail = FONTE("Sacado.Email", c.T().Sacado().Email());
// The lines are joined with no separator. They start at regular positions in the record only if
// each one already has its full width in V(c).Mensagens.
constexpr TFonteBoleto kMensagem = FONTE("Mensagem", V(c).Mensagens.join(QString()));

bool Homologacao(const TContextoBoleto &c) { return c.Boleto.Homologacao(); }

// clang-format off
constexpr TCampoBoleto kTrocaConvenioArquivo[] = {{33, 52, Zeros}};
// Like the other kTroca tables, this replaces a stretch of a standard record and leaves the
// columns around it alone. It takes effect through its row in kTrocas240.
constexpr TCampoBoleto kTrocaDigitoArquivo[] = {{58, 58, AlfaZeros, kAgenciaDigito}};
// The beneficiary code takes seven columns where the standard record has the account, and zeros
// fill the rest up to column 72.
constexpr TCampoBoleto kTrocaContaArquivo[] = {
    { 59,  65, AlfaZeros, kCodigo},
    { 66,  71, Zeros},
    { 72,  72, Fixo,    "0"},
};
constexpr TCampoBoleto kTrocaNomeBanco[] = {{103, 132, Alfa, "CAIXA ECONOMICA FEDERAL"}};
constexpr TCampoBoleto kTrocaDensidade[] = {{167, 171, Fixo, "00000"}};
// Columns 192 to 211 tell a test file from a production one, following the Homologacao setting of
// the boleto component. Leaving that setting on marks a real remittance as a test.
constexpr TCampoBoleto kTrocaReservado[] = {
    {172, 191, Brancos},
    {192, 211, Alfa,    FONTE("Homologacao", Homologacao(c) ? QStringLiteral("REMESSA-TESTE")
                                                            : QStringLiteral("REMESSA-PRODUCAO"))},
    {212, 240, Brancos},
};
constexpr TCampoBoleto kTrocaZerosLote[] = {{12, 13, Fixo, "00"}};
// The document has 15 columns in the batch header, one more than in the 400-column records.
constexpr TCampoBoleto kTrocaDocumentoLote[] = {{19, 33, Num, kDocumentoCedente}};
// The code appears here at its full seven columns, which matters because kTrocaContaLote has no
// room for the longer form.
constexpr TCampoBoleto kTrocaConvenioLote[] = {
    { 34,  40, AlfaZeros, kCodigo},
    { 41,  53, Zeros},
};
constexpr TCampoBoleto kTrocaAgenciaLote[] = {{54, 58, Num, kAgencia}};
constexpr TCampoBoleto kTrocaDigitoLote[] = {{59, 59, AlfaZeros, kAgenciaDigito}};
// Only six columns are available, so a seven-character code is replaced by zeros rather than cut:
// 123456 is written as it is, 1234567 becomes 000000. The longer code is still present in columns
// 34 to 40.
constexpr TCampoBoleto kTrocaContaLote[] = {
    { 60,  65, Alfa,    FONTE("FormatarCodigoCedente", A(c).Codigo.size() == 6 ? A(c).Codigo : QStringLiteral("000000"))},
    { 66,  72, Zeros},
    { 73,  73, Fixo,    "0"},
};
constexpr TCampoBoleto kTrocaTrailerLote[] = {{93, 240, Brancos}};
constexpr TCampoBoleto kTrocaTrailerArquivo[] = {{30, 35, Brancos}};
// The number in each row is the first column of the table beside it, and the two must be changed
// together. Columns that no row covers keep the content of the standard layout.
constexpr TTrocaBoleto kTrocas240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 33, kTrocaConvenioArquivo},
    {TTipoRegistroCnab::HeaderArquivo, 58, kTrocaDigitoArquivo},
    {TTipoRegistroCnab::HeaderArquivo, 59, kTrocaContaArquivo},
    {TTipoRegistroCnab::HeaderArquivo, 103, kTrocaNomeBanco},
    {TTipoRegistroCnab::HeaderArquivo, 167, kTrocaDensidade},
    {TTipoRegistroCnab::HeaderArquivo, 172, kTrocaReservado},
    {TTipoRegistroCnab::HeaderLote, 12, kTrocaZerosLote},
    {TTipoRegistroCnab::HeaderLote, 19, kTrocaDocumentoLote},
    {TTipoRegistroCnab::HeaderLote, 34, kTrocaConvenioLote},
    {TTipoRegistroCnab::HeaderLote, 54, kTrocaAgenciaLote},
    {TTipoRegistroCnab::HeaderLote, 59, kTrocaDigitoLote},
    {TTipoRegistroCnab::HeaderLote, 60, kTrocaContaLote},
    {TTipoRegistroCnab::TrailerLote, 93, kTrocaTrailerLote},
    {TTipoRegistroCnab::TrailerArquivo, 30, kTrocaTrailerArquivo},
};

// Writes the 17 columns with which all four segments begin; only the letter in column 14 differs.
// The batch number is fixed at 0001, so the layout describes files with a single batch. The macro
// is removed after segment S.
#define INICIO_SEGMENTO(Letra)                                   \
    {  1,   3, Num,     kBanco},                                 \
    {  4,   7, Fixo,    "0001"},                                 \
    {  8,   8, Fixo,    "3"},                                    \
    {  9,  13, Num,     kSequencia},                             \
    { 14,  14, Fixo,    Letra},                                  \
    { 15,  15, Brancos},                                         \
    { 16,  17, Alfa,    kMovimento}
// Interest and discount are written as pairs: without a positive amount, the date is zeros and a
// negative amount is raised to zero. An interest date also has to be non-zero. A discount without
// a date gives zeros here, while DataDesconto400 gives 777777. When SeuNumero is empty, columns
// 196 to 220 fall back to the document number, so a return file can still be matched to its title.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO("P"),
    { 18,  22, Num,     kAgencia},
    { 23,  23, AlfaZeros, kAgenciaDigito},
    { 24,  30, AlfaZeros, kCodigo},
    { 31,  40, Zeros},
    { 41,  42, AlfaZeros, kModalidade},
    { 43,  57, Num,     kNossoNumero},
    { 58,  58, Fixo,    "1"},
    { 59,  59, Fixo,    "1"},
    { 60,  60, Fixo,    "2"},
    { 61,  62, Alfa,    kEmissao},
    { 63,  73, Alfa,    kNumeroDocumento},
    { 74,  77, Brancos},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 105, Fixo,    "00000"},
    {106, 106, Fixo,    "0"},
    {107, 108, Alfa,    VALOR(Especie)},
    {109, 109, Alfa,    kAceite},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Alfa,    VALOR(CodigoJuros)},
    {119, 126, Alfa,    FONTE("DataMoraJuros", c.T().ValorMoraJuros() > 0 && c.T().DataMoraJuros() != 0
                                                   ? DataOuZeros(c.T().DataMoraJuros(), "ddmmyyyy")
                                                   : QStringLiteral("00000000"))},
    {127, 141, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(qMax(c.T().ValorMoraJuros(), 0.0)))},
    {142, 142, Alfa,    VALOR(CodigoDesconto)},
    {143, 150, Alfa,    FONTE("DataDesconto", c.T().ValorDesconto() > Currency() && c.T().DataDesconto() > 0
                                                  ? DataOuZeros(c.T().DataDesconto(), "ddmmyyyy")
                                                  : QStringLiteral("00000000"))},
    {151, 165, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto() > Currency() ? c.T().ValorDesconto() : Currency())},
    {166, 180, Valor(2), kValorIOF},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, Alfa,    FONTE("SeuNumero", c.T().SeuNumero().isEmpty() ? c.T().NumeroDocumento() : c.T().SeuNumero())},
    {221, 221, Alfa,    VALOR(Protesto)},
    {222, 223, Num,     VALOR(DiasProtesto)},
    {224, 224, Alfa,    VALOR(CodigoBaixa)},
    {225, 227, Num,     VALOR(DiasBaixa)},
    {228, 229, Fixo,    "09"},
    {230, 239, Zeros},
    {240, 240, Brancos},
};
// The guarantor's type comes from TipoAvalista, so it is 0 without a name, although the document
// and name columns are still filled from the title. Columns 210 to 212 depend on the file layout
// version: blanks for 50, zeros for any other. A payer that is not pJuridica is written as 1.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO("Q"),
    { 18,  18, Alfa,    FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("2")
                                                                                   : QStringLiteral("1"))},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    kNomeSacado},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' +
                                                     c.T().Sacado().Complemento())},
    {114, 128, Alfa,    kBairro},
    {129, 136, Num,     kCEP},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {152, 153, Alfa,    kUF},
    {154, 154, Alfa,    FONTE("SacadoAvalista.Pessoa", TipoAvalista(c.T()))},
    {155, 169, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {170, 209, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {210, 212, Alfa,    FONTE("Banco.LayoutVersaoArquivo", c.Banco.LayoutVersaoArquivo() == 50 ? QStringLiteral("   ")
                                                                                               : QStringLiteral("000"))},
    {213, 232, Brancos},
    {233, 240, Brancos},
};
// The fine's code is 0 without a fine, 1 for a fixed value and 2 for a percentage. Its date falls
// back to the day after the due date, so a title due on 10 May gets 11 May; DataMulta400 falls
// back to the interest date instead. The first two message lines go in columns 100 to 179, and
// QStringList::value returns an empty string when the second is absent.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO("R"),
    { 18,  18, Fixo,    "0"},
    { 19,  26, Zeros},
    { 27,  41, Zeros},
    { 42,  42, Fixo,    "0"},
    { 43,  50, Zeros},
    { 51,  65, Zeros},
    { 66,  66, Alfa,    FONTE("CodigoMulta", c.T().PercentualMulta() <= 0 ? QStringLiteral("0")
                                             : c.T().MultaValorFixo()    ? QStringLiteral("1")
                                                                         : QStringLiteral("2"))},
    { 67,  74, Alfa,    FONTE("DataMulta", c.T().PercentualMulta() <= 0 ? QStringLiteral("00000000")
                                           : DataOuZeros(c.T().DataMulta() > 0 ? c.T().DataMulta()
                                                                               : c.T().Vencimento() + 1, "ddmmyyyy"))},
    { 75,  89, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(qMax(c.T().PercentualMulta(), 0.0)))},
    { 90,  99, Brancos},
    {100, 179, Alfa,    FONTE("Mensagem[1..2]", V(c).Mensagens.isEmpty() ? QString()
                                                                     : V(c).Mensagens.value(0) + V(c).Mensagens.value(1))},
    {180, 229, Alfa,    kEmail},
    {230, 240, Brancos},
};
// Carries on from segment R: mid(2) skips the two lines already written there, and the rest share
// 200 columns, enough for five lines of 40. With two lines or fewer the message field is empty.
// Column 18 is 2 when the title asks for Verso and 3 otherwise.
constexpr TCampoBoleto kSegmentoS[] = {
    INICIO_SEGMENTO("S"),
    { 18,  18, Alfa,    FONTE("Verso", c.T().Verso() ? QStringLiteral("2") : QStringLiteral("3"))},
    { 19, 218, Alfa,    FONTE("Mensagem[3..7]", V(c).Mensagens.mid(2).join(QString()))},
    {219, 240, Brancos},
};
#undef INICIO_SEGMENTO
// All four segments take their number from ContadorLote, so columns 9 to 13 count across the
// segments of the batch and not within one kind. The headers and trailers are not listed: they
// come from the standard layout with kTrocas240 applied.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoS, 240, kSegmentoS, nullptr, TSequenciaCnab::ContadorLote},
};

// Only the last four characters of the branch are used, so a branch stored as 01234 is written as
// 1234 and the code always starts in column 31.
constexpr TCampoBoleto kTrocaCedente400[] = {
    { 27,  30, Alfa,    FONTE("Cedente.Agencia", c.Cedente().Agencia().right(4))},
    { 31,  37, Alfa,    kCodigo},
    { 38,  46, Brancos},
};
constexpr TCampoBoleto kTrocaNomeBanco400[] = {{80, 94, Alfa, "C ECON FEDERAL"}};
// The marker 007 is written only for seven-character codes; for shorter ones the three columns get
// an empty text. The remittance number has five columns, 390 to 394, just before the sequence
// number.
constexpr TCampoBoleto kTrocaRemessa400[] = {
    {101, 103, Alfa,    FONTE("FormatarCodigoCedente", A(c).Codigo.size() == 7 ? QStringLiteral("007") : QString())},
    {104, 389, Brancos},
    {390, 394, Num,     kNumeroRemessa},
};
// Only the header is changed. Columns 1 to 26, 47 to 79, 95 to 100 and 395 to 400 keep the
// standard content, so a change there belongs to LayoutPadrao400 and would reach the other banks
// that build on it.
constexpr TTrocaBoleto kTrocas400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 27, kTrocaCedente400},
    {TTipoRegistroCnab::HeaderArquivo, 80, kTrocaNomeBanco400},
    {TTipoRegistroCnab::HeaderArquivo, 101, kTrocaRemessa400},
};
// Columns 18 to 27 need exactly ten characters. A seven-character code gets 000 in front, so
// 1234567 becomes 0001234567; a six-character one gets the four-character branch, so branch 1234
// and code 567890 give 1234567890. The fine is written as an amount worked out from the title: 2
// percent of 1000.00 gives 20.00. A payer that is not pFisica is written as 02, the reverse of the
// default in segment Q.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    kInscricao400},
    {  4,  17, Num,     kDocumentoCedente},
    { 18,  27, Alfa,    FONTE("Identificação do beneficiário", A(c).Codigo.size() == 7 ? QStringLiteral("000") + A(c).Codigo
                                                                                   : A(c).Agencia4 + A(c).Codigo)},
    { 28,  29, Alfa,    kEmissao},
    { 30,  31, Fixo,    "00"},
    { 32,  56, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 57,  58, AlfaZeros, kModalidade},
    { 59,  73, Num,     kNossoNumero},
    { 74,  75, Brancos},
    { 76,  76, Brancos},
    { 77,  77, Alfa,    VALOR(CodigoJuros)},
    { 78,  83, Alfa,    FONTE("DataMoraJuros", DataMoraJuros400(c.T()))},
    { 84,  84, Alfa,    VALOR(CodigoDesconto)},
    { 85, 106, Brancos},
    {107, 108, Fixo,    "01"},
    {109, 110, Alfa,    kMovimento},
    {111, 120, Alfa,    kNumeroDocumento},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 142, Fixo,    "104"},
    {143, 147, Fixo,    "00000"},
    {148, 149, Num,     VALOR(Especie)},
    {150, 150, Alfa,    kAceite},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 158, Num,     VALOR(Protesto)},
    {159, 160, Fixo,    "00"},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Alfa,    FONTE("DataDesconto", DataDesconto400(c.T()))},
    {180, 192, Valor(2), kValorDesconto},
    {193, 205, Valor(2), kValorIOF},
    {206, 218, Valor(2), kValorAbatimento},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? QStringLiteral("01")
                                                                                 : QStringLiteral("02"))},
    {221, 234, Num,     kDocumentoSacado},
    {235, 274, Alfa,    kNomeSacado},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro().trimmed() + QStringLiteral(", ") +
                                                     c.T().Sacado().Numero().trimmed() + u' ' +
                                                     c.T().Sacado().Complemento().trimmed())},
    {315, 326, Alfa,    kBairro},
    {327, 334, Num,     kCEP},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade().trimmed())},
    {350, 351, Alfa,    kUF},
    {352, 357, Alfa,    FONTE("DataMulta", DataMulta400(c.T()))},
    {358, 367, Valor(2), FONTE("Multa", TValorCnab::Real(c.T().ValorDocumento().ToDouble() * c.T().PercentualMulta() / 100))},
    {368, 389, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {390, 391, Num,     FONTE("Instrucao3", c.T().Instrucao3())},
    {392, 393, Num,     VALOR(DiasProtesto)},
    {394, 394, Fixo,    "1"},
    {395, 400, Num,     kSequencia},
};
// Repeats the beneficiary, modality, bank number and movement of the detail from the same sources,
// which ties the message to its title. The message has 240 columns, against 280 in segments R and
// S together, so the same text has less room here.
constexpr TCampoBoleto kMensagem400[] = {
    {  1,   1, Fixo,    "2"},
    {  2,   3, Alfa,    kInscricao400},
    {  4,  17, Num,     kDocumentoCedente},
    { 18,  21, Alfa,    kAgencia4},
    { 22,  28, Alfa,    kCodigo},
    { 29,  31, Brancos},
    { 32,  56, Brancos},
    { 57,  58, AlfaZeros, kModalidade},
    { 59,  73, Num,     kNossoNumero},
    { 74, 106, Brancos},
    {107, 108, Fixo,    "01"},
    {109, 110, Alfa,    kMovimento},
    {111, 139, Brancos},
    {140, 142, Fixo,    "104"},
    {143, 382, Alfa,    kMensagem},
    {383, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The document in columns 4 to 17 is the payer's, while the detail and message records have the
// beneficiary's in that place. The first three columns are one fixed text, so kInscricao400 plays
// no part here. The e-mail has 50 columns, as in segment R.
constexpr TCampoBoleto kEmail400[] = {
    {  1,   3, Fixo,    "302"},
    {  4,  17, Num,     kDocumentoSacado},
    { 18,  21, Alfa,    kAgencia4},
    { 22,  28, AlfaZeros, kCodigo},
    { 29,  53, Brancos},
    { 54, 103, Alfa,    kEmail},
    {104, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The three records share the LinhaMaisUm mode, so each takes its number from its line in the
// file. A title that adds a message or an e-mail record therefore moves the numbers of the titles
// after it.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe3, 400, kEmail400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuCaixaEconomica::LayoutCnab240() const
{
    // Made once, on the first call, and shared by all instances. The swaps are tied to the column
    // boundaries of LayoutPadrao240, so a change to that standard layout has to be checked against
    // kTrocas240. Values of a particular file are not stored here but read through the context as
    // lines are written.
    static const TLayoutCnabBoleto lLayout("Caixa CNAB 240", LayoutPadrao240(), kTrocas240, kRegistros240);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuCaixaEconomica::LayoutCnab400() const
{
    // Follows the same pattern as LayoutCnab240, with the swaps applied to the standard header and
    // the three detail records supplied whole.
    static const TLayoutCnabBoleto lLayout("Caixa CNAB 400", LayoutPadrao400(), kTrocas400, kRegistros400);
    // The layout is a static local, so callers may keep the reference beyond the life of the bank
    // object that returned it.
    return lLayout;
}
