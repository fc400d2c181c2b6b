// Banese's remittance layouts as tables: CNAB 240 with segments P, Q and R under the title's
// ordinal and the lot's total, and CNAB 400 with its one detail a title.
#include "boleto/bancos/DOZuBancoBanese.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// Two remittance formats are described here as column tables, and the functions at the end wrap
// each set of tables in a layout object. CNAB 240 writes segments P, Q and R for a title between
// lot and file records; CNAB 400 writes one detail between a header and a trailer. Many sources
// serve both formats, so a change to one of them can move both files. Small helpers turn the
// title's data into codes, and the Com... tests decide whether optional columns are filled. The
// trailers of the 240 format read running counts and a total from the bank object, which therefore
// has to be a TDOZuBancoBanese with its tallies complete.
const TDOZuBancoBanese &Banese(const TContextoBoleto &c) { return static_cast<const TDOZuBancoBanese &>(c.Banco); }
const TDOZuBancoBanese::TValores &V(const TContextoBoleto &c) { return Banese(c).Valores(); }

// Whatever is not pFisica counts as a company. Segment Q leans the other way for the payer: it
// tests for pJuridica and sends the rest as "1".
QString Inscricao(TDOZuPessoa APessoa) { return APessoa == pFisica ? QStringLiteral("1") : QStringLiteral("2"); }

// Both blanks are added even when a part is empty: "Rua A", "10" and no complement give "Rua A 10
// ", with a blank at the end. The CNAB 400 detail joins street and number with no blank at all.
QString Endereco240(const TDOZuSacado &s) { return s.Logradouro() + u' ' + s.Numero() + u' ' + s.Complemento(); }

QString TipoAvalista240(const TDOZuSacadoAvalista &a)
{
    // The name decides whether there is a guarantor; one who is named and is not pJuridica goes
    // out as "1".
    return a.NomeAvalista().isEmpty() ? QStringLiteral("0") : a.Pessoa() == pJuridica ? QStringLiteral("2") : QStringLiteral("1");
}

QString TipoAvalista400(const TDOZuSacadoAvalista &a)
{
    // Here the document decides, not the name: a guarantor with a name and no document is "0" in
    // CNAB 400 but "1" or "2" in CNAB 240.
    if (a.CNPJCPF().isEmpty())
        return QStringLiteral("0");
    // Unlike the 240 version, a kind that is neither person nor company has its own code, "9".
    return a.Pessoa() == pFisica ? QStringLiteral("1") : a.Pessoa() == pJuridica ? QStringLiteral("2") : QStringLiteral("9");
}

QString CodigoMulta(const TDOZuTitulo &t)
{
    // The first test is the reverse of ComMulta, which lets the date and percentage into segment
    // R. Code "0" therefore comes with neither, and "1" or "2" with both. Keep the two conditions
    // in step.
    return t.PercentualMulta() <= 0 ? QStringLiteral("0") : t.MultaValorFixo() ? QStringLiteral("1") : QStringLiteral("2");
}

// The account of the CNAB 400 records: trimmed, its first eleven characters, digits only.
QString Conta400(const TDOZuCedente &c) { return SoDigitos(c.Conta().trimmed().left(11)); }

// tbBancoNaoReemite is grouped with the client, so both values select "0050101" in the CNAB 400
// detail and the rest select "0000021".
bool EmiteCliente(TDOZuResponEmissao AEmissao) { return AEmissao == tbCliEmite || AEmissao == tbBancoNaoReemite; }

QString Instrucoes400(const TDOZuTitulo &t)
{
    // A protest date later than the due date takes over the whole field: "P6" and the days between
    // the two dates replace both instructions. A date equal to the due date, or earlier, falls
    // through to the instructions.
    if (t.DataProtesto() > 0 && t.DataProtesto() > t.Vencimento())
        return QStringLiteral("P6") + ComumCnab400::DiasAte(t.Vencimento(), t.DataProtesto());
    // Padding keeps each instruction in its own pair of columns: "5" with an empty second one
    // gives "0500". Unpadded, the second would slide into the first one's place.
    return PadLeft(t.Instrucao1().trimmed(), 2, u'0') + PadLeft(t.Instrucao2().trimmed(), 2, u'0');
}

// The count is checked before index 0 is read, so a title without messages yields an empty text.
QString PrimeiraMensagem(const TDOZuTitulo &t) { return t.Mensagem().Count() > 0 ? t.Mensagem().Strings(0) : QString(); }

bool ComMora(const TContextoBoleto &c) { return c.T().ValorMoraJuros() > 0; }
// A date alone is not enough: without an interest amount the date column stays unfilled, so it
// can't announce interest that the record doesn't charge.
bool ComDataMora(const TContextoBoleto &c) { return c.T().ValorMoraJuros() > 0 && c.T().DataMoraJuros() > 0; }
bool ComDesconto(const TContextoBoleto &c) { return c.T().ValorDesconto() > Currency(); }
// Built on ComDesconto so that the discount's code, amount and date follow one rule. With an
// amount of 10.00 and no date, the code is "1", the amount is written and only the date is held
// back.
bool ComDataDesconto(const TContextoBoleto &c) { return ComDesconto(c) && c.T().DataDesconto() > 0; }
bool ComMulta(const TContextoBoleto &c) { return c.T().PercentualMulta() > 0; }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
// The bank translates the title's occurrence into its own code. Only the 240 segments use this
// source; the 400 detail takes Movimento400.
constexpr TFonteBoleto kMovimento =
    FONTE("Movimento", c.Banco.TipoOcorrenciaToCodRemessa(c.T().OcorrenciaOriginal().Tipo()));
constexpr TFonteBoleto kInscricao = FONTE("Cedente.TipoInscricao", Inscricao(c.Cedente().TipoInscricao()));
// Punctuation has to go because the narrowest columns are 14 wide: 12.345.678/0001-95 has 18
// characters as typed and 14 once stripped. Letters are kept.
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
constexpr TFonteBoleto kConvenio = FONTE("Cedente.Convenio", c.Cedente().Convenio());
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()));
constexpr TFonteBoleto kAgenciaDigito = FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito());
// The 240 records take the account as it is stored, with the digit in a column of its own. The 400
// records go through Conta400 instead, so a change here doesn't reach them.
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", c.Cedente().Conta());
constexpr TFonteBoleto kContaDigito = FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito());
constexpr TFonteBoleto kNomeCedente = FONTE("Cedente.Nome", c.Cedente().Nome());
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
constexpr TFonteBoleto kNumeroDocumento = FONTE("NumeroDocumento", c.T().NumeroDocumento());
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
// Only atSim gives "A"; an unset or unknown value is sent as "N".
constexpr TFonteBoleto kAceite = FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"));
constexpr TFonteBoleto kValorMoraJuros = FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()));
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
constexpr TFonteBoleto kValorIOF = FONTE("ValorIOF", c.T().ValorIOF());
constexpr TFonteBoleto kValorAbatimento = FONTE("ValorAbatimento", c.T().ValorAbatimento());
constexpr TFonteBoleto kPercentualMulta = FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta()));
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));
constexpr TFonteBoleto kNomeSacado = FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado());
constexpr TFonteBoleto kBairro = FONTE("Sacado.Bairro", c.T().Sacado().Bairro());
constexpr TFonteBoleto kCidade = FONTE("Sacado.Cidade", c.T().Sacado().Cidade());
constexpr TFonteBoleto kUF = FONTE("Sacado.UF", c.T().Sacado().UF());
constexpr TFonteBoleto kDocumentoAvalista =
    FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()));

// clang-format off
constexpr TCampoBoleto kHeaderArquivo240[] = {
    {  1,   8, Fixo,    "04700000"},
    {  9,  17, Brancos},
    { 18,  18, Num,     kInscricao},
    { 19,  32, Num,     kDocumentoCedente},
    { 33,  52, Num,     kConvenio},
    { 53,  57, Num,     kAgencia},
    { 58,  58, Num,     kAgenciaDigito},
    { 59,  70, Num,     kConta},
    { 71,  71, Num,     kContaDigito},
    { 72,  72, Brancos},
    { 73, 102, Alfa,    kNomeCedente},
    {103, 132, Alfa,    "BANESE"},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     kNumeroRemessa},
    {164, 166, Fixo,    "101"},
    {167, 171, Zeros},
    {172, 191, Brancos},
    {192, 211, AlfaDireita, FONTE("Homologacao", c.Boleto.Homologacao() ? QStringLiteral("REMESSA-TESTE")
                                                                        : QStringLiteral("REMESSA-PRODUCAO"))},
    {212, 240, Brancos},
};
// The two blanks inside the fixed text hold columns 12 and 13; without them "060" would start at
// 12 instead of 14. The remittance number has eight columns here and six in the file header, so 12
// is 00000012 here and 000012 there.
constexpr TCampoBoleto kHeaderLote240[] = {
    {  1,  16, Fixo,    "04700011R01  060"},
    { 17,  17, Brancos},
    { 18,  18, Num,     kInscricao},
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  53, Num,     kConvenio},
    { 54,  58, Num,     kAgencia},
    { 59,  59, Num,     kAgenciaDigito},
    { 60,  71, Num,     kConta},
    { 72,  72, Num,     kContaDigito},
    { 73,  73, Brancos},
    { 74, 103, AlfaDireita, kNomeCedente},
    {104, 183, Brancos},
    {184, 191, Num,     kNumeroRemessa},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 207, Zeros},
    {208, 240, Brancos},
};
// Gives the three segments the same columns 1 to 17, ending without a comma so that the place of
// use can add it. A row added here would have to keep the next free column at 18.
#define INICIO_SEGMENTO(Letra)                                   \
    {  1,   8, Fixo,    "04700013"},                             \
    {  9,  13, Num,     kSequencia},                             \
    { 14,  14, Fixo,    Letra},                                  \
    { 15,  15, Brancos},                                         \
    { 16,  17, Num,     kMovimento}
// Interest and discount columns are filled under the same tests that concern their amounts, so a
// leftover date in the title is not sent by itself. SeuNumero falls back to the document number
// and is padded with zeros to the full 25 columns: "123" becomes 22 zeros and 123. IOF and rebate
// have no condition and are written even when zero.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO("P"),
    { 18,  22, Num,     kAgencia},
    { 23,  23, Num,     kAgenciaDigito},
    { 24,  35, Num,     kConta},
    { 36,  36, Num,     kContaDigito},
    { 37,  37, Brancos},
    { 38,  57, Num,     VALOR(NossoNumero240)},
    { 58,  62, Fixo,    "11122"},
    { 63,  77, Alfa,    kNumeroDocumento},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 105, Zeros},
    {106, 106, Brancos},
    {107, 108, Alfa,    VALOR(Especie)},
    {109, 109, Alfa,    kAceite},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Num,     VALOR(CodigoMora)},
    {119, 126, Data("ddmmyyyy"), FONTE("DataMoraJuros", TValorCnab::Data(c.T().DataMoraJuros())), {}, ComDataMora},
    {127, 141, Valor(2), kValorMoraJuros, {}, ComMora},
    {142, 142, Num,     FONTE("ValorDesconto", ComDesconto(c) ? QStringLiteral("1") : QStringLiteral("0"))},
    {143, 150, Data("ddmmyyyy"), FONTE("DataDesconto", TValorCnab::Data(c.T().DataDesconto())), {}, ComDataDesconto},
    {151, 165, Valor(2), kValorDesconto, {}, ComDesconto},
    {166, 180, Valor(2), kValorIOF},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, Alfa,    FONTE("SeuNumero", PadLeft(c.T().SeuNumero().isEmpty() ? c.T().NumeroDocumento()
                                                                               : c.T().SeuNumero(), 25, u'0'))},
    {221, 221, Num,     VALOR(Protesto)},
    {222, 223, Num,     VALOR(DiasProtesto)},
    {224, 224, Num,     VALOR(CodigoBaixa)},
    {225, 227, Num,     VALOR(DiasBaixa)},
    {228, 229, Fixo,    "09"},
    {230, 239, Zeros},
    {240, 240, Fixo,    "1"},
};
// The guarantor's type follows the name, through TipoAvalista240, while the document column is
// filled independently of it. The CEP is reduced to digits, so "01310-100" fits its eight columns
// as 01310100.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO("Q"),
    { 18,  18, Num,     FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("2") : QStringLiteral("1"))},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, AlfaDireita, kNomeSacado},
    { 74, 113, AlfaDireita, FONTE("Sacado.Endereco", Endereco240(c.T().Sacado()))},
    {114, 128, AlfaDireita, kBairro},
    {129, 136, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {137, 151, AlfaDireita, kCidade},
    {152, 153, AlfaDireita, kUF},
    {154, 154, Num,     FONTE("SacadoAvalista.Pessoa", TipoAvalista240(c.T().Sacado().SacadoAvalista()))},
    {155, 169, Num,     kDocumentoAvalista},
    {170, 209, AlfaDireita, FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {210, 232, Zeros},
    {233, 240, Brancos},
};
// R goes out for a title without a fine too, with code "0" and the two conditional rows held back.
// The percentage has two implied decimals, so 2% ends in 200. The fine's date comes from the
// bank's values, not straight from the title.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO("R"),
    { 18,  65, Zeros},
    { 66,  66, Num,     FONTE("CodigoMulta", CodigoMulta(c.T()))},
    { 67,  74, Data("ddmmyyyy"), FONTE("DataMulta", TValorCnab::Data(V(c).DataMulta)), {}, ComMulta},
    { 75,  89, Valor(2), kPercentualMulta, {}, ComMulta},
    { 90, 199, Brancos},
    {200, 228, Zeros},
    {229, 230, Brancos},
    {231, 231, Zeros},
    {232, 240, Brancos},
};
#undef INICIO_SEGMENTO
// Two stands for the lot's header and trailer. Two titles make six segments, so the record count
// is 8, while c.Linhas is 3 and the title count 2. That second figure holds only while a title's
// P, Q and R form a single text in the list.
constexpr TCampoBoleto kTrailerLote240[] = {
    {  1,   8, Fixo,    "04700015"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do lote", Banese(c).QtRegLote() + 2)},
    // The list holds the header's text and one text a title.
    { 24,  29, Num,     FONTE("Quantidade de títulos", c.Linhas - 1)},
    { 30,  46, Valor(2), FONTE("Total dos títulos", Banese(c).ValorTotalDocs())},
    { 47, 115, Zeros},
    {116, 240, Brancos},
};
// Four adds the lot's and the file's headers and trailers: six segments give 10. The lot count is
// fixed at one.
constexpr TCampoBoleto kTrailerArquivo240[] = {
    {  1,   8, Fixo,    "04799999"},
    {  9,  17, Brancos},
    { 18,  23, Fixo,    "000001"},
    { 24,  29, Num,     FONTE("Registros do arquivo", Banese(c).QtRegLote() + 4)},
    { 30,  35, Zeros},
    { 36, 240, Brancos},
};
// None of the segments has a condition, so a title always makes three records, in the order P, Q,
// R. ContadorLote is set only on these, and their INICIO_SEGMENTO rows write it.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo240},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote240},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote240},
    {TTipoRegistroCnab::TrailerArquivo, 240, kTrailerArquivo240},
};

// The sequence number is written as fixed text, which is why kRegistros400 gives this record no
// counter. Conta400 cuts to eleven characters before it drops punctuation, so "12345-678901" gives
// 1234567890: the hyphen uses up one place.
constexpr TCampoBoleto kHeader400[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  37, Num,     FONTE("Cedente.Conta", Conta400(c.Cedente()))},
    { 38,  46, Brancos},
    { 47,  76, Alfa,    kNomeCedente},
    { 77,  79, Fixo,    "047"},
    { 80,  87, Alfa,    "BANESE"},
    { 88,  94, Brancos},
    { 95, 100, Data("ddmmyy"), kAgora},
    {101, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// The account goes through Conta400 as in the header, so the two records agree. Interest and fine
// amounts are written without a condition here; the codes at 161 and 73 tell whether they apply. A
// fine of 2.5% is "1" at 73 and 000000250 in the nine columns after it. Years have two digits in
// this format, four in the other.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Num,     FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("01")
                                                                                         : QStringLiteral("02"))},
    {  4,  17, AlfaZeros, kDocumentoCedente},
    { 18,  28, Num,     FONTE("Cedente.Conta", Conta400(c.Cedente()))},
    { 29,  37, Brancos},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  72, AlfaZeros, VALOR(NossoNumero400)},
    { 73,  73, Num,     FONTE("Multa", ComMulta(c) ? QStringLiteral("1") : QStringLiteral("0"))},
    { 74,  82, Valor(2), kPercentualMulta},
    { 83,  88, Brancos},
    { 89,  92, Fixo,    "0000"},
    { 93,  93, Num,     FONTE("SacadoAvalista.Pessoa", TipoAvalista400(c.T().Sacado().SacadoAvalista()))},
    { 94, 107, Num,     kDocumentoAvalista},
    {108, 108, Num,     FONTE("Carteira", Inteiro(c.T().Carteira().trimmed()))},
    {109, 110, Num,     VALOR(Movimento400)},
    {111, 120, Alfa,    kNumeroDocumento},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 129, Fixo,    "000"},
    {130, 139, Valor(2), kValorDocumento},
    {140, 142, Fixo,    "047"},
    // A bank that pre-prints issues as the bank does.
    {143, 149, Num,     FONTE("Cedente.ResponEmissao", EmiteCliente(c.Cedente().ResponEmissao()) ? QStringLiteral("0050101")
                                                                                               : QStringLiteral("0000021"))},
    {150, 150, Alfa,    kAceite},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 160, Alfa,    FONTE("Instrucoes", Instrucoes400(c.T())), ComoGuardado},
    {161, 161, Num,     FONTE("CodigoMora", ComMora(c) ? QStringLiteral("0") : QStringLiteral("9"))},
    {162, 173, Valor(2), kValorMoraJuros},
    {174, 179, Num,     FONTE("DataDesconto", ComumCnab400::DataDesde2000(c.T().DataDesconto()))},
    {180, 192, Valor(2), kValorDesconto},
    {193, 205, Valor(2), kValorIOF},
    {206, 218, Valor(2), kValorAbatimento},
    {219, 220, Num,     FONTE("Sacado.Pessoa", ComumCnab400::TipoSacado(c.T(), "99"))},
    {221, 234, Num,     kDocumentoSacado},
    {235, 274, Alfa,    kNomeSacado},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + c.T().Sacado().Numero())},
    {315, 326, Alfa,    kBairro},
    // The CEP as typed ("01310-100") would lose its last digit in eight positions.
    {327, 334, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    kCidade},
    {350, 351, Alfa,    kUF},
    {352, 391, Alfa,    FONTE("Mensagem[1]", PrimeiraMensagem(c.T()))},
    {392, 394, Fixo,    "000"},
    {395, 400, Num,     kSequencia},
};
// Holds no totals, only its own place in the file: after a header numbered 1 and three details
// numbered 2 to 4, it is 000005.
constexpr TCampoBoleto kTrailer400[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// LinhaMaisUm carries on from the header's fixed 000001, so details and trailer are numbered
// across the file and not within a lot.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoBanese::LayoutCnab240() const
{
    // A function-local static: made once, on the first call, with thread-safe initialisation, and
    // alive until the program ends. Callers may hold on to the reference.
    static const TLayoutCnabBoleto lLayout("Banese CNAB 240", LayoutPadrao240(), {}, kRegistros240);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoBanese::LayoutCnab400() const
{
    // Separate from the 240 layout, so asking for one format doesn't build the other.
    static const TLayoutCnabBoleto lLayout("Banese CNAB 400", LayoutPadrao400(), {}, kRegistros400);
    return lLayout;
}
