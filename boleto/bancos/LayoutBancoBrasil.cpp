// Banco do Brasil's remittance layouts as tables: CNAB 240 segments P, Q, R and S and the CNAB
// 400 details of types 1 and 7 with the records that may follow them (599, 508, 501).
#include "boleto/bancos/DOZuBancoBrasil.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;

namespace {

using namespace UtilBancos;

// The cast is unchecked: every source that goes through Brasil or V needs a context whose Banco
// really is a TDOZuBancoBrasil. The tables meet this by being handed out only through that class's
// own layout methods. V reaches the values the bank object holds for the record, such as ValorMora
// in segment P, so those must be filled before the record is written.
const TDOZuBancoBrasil &Brasil(const TContextoBoleto &c) { return static_cast<const TDOZuBancoBrasil &>(c.Banco); }
const TDOZuBancoBrasil::TValores &V(const TContextoBoleto &c) { return Brasil(c).Valores(); }

// Trimmed because the CNAB 400 sources choose a form by the length of the agreement: a stray blank
// would turn a 6-character agreement into a 7-character one and move it to another field.
QString ConvenioAparado(const TContextoBoleto &c) { return c.Cedente().Convenio().trimmed(); }

// The file and lot headers belong to no title, so their wallet is taken from the first title of
// the list. In a file that mixes wallets the headers show only that first one.
QString CarteiraPrimeiroTitulo(const TContextoBoleto &c)
{
    // The count is tested before index 0 is touched; a list without titles gives an empty wallet.
    const auto &lLista = c.Boleto.ListadeBoletos();
    return lLista.Count() > 0 ? lLista.GetObject(0)->Carteira() : QString();
}

// Only a truly empty string becomes "0"; a blank one passes through unchanged. The CNAB 240 check
// digits use it, the CNAB 400 ones do not.
QString ZeroSeVazio(const QString &AValor) { return AValor.isEmpty() ? QStringLiteral("0") : AValor; }

// "street, number, complement", each part trimmed, built in one buffer.
QString Endereco400(const TDOZuSacado &ASacado)
{
    // The views own no text, so the getters have to return references to strings kept by ASacado:
    // a view of a temporary would dangle by the next statement.
    const QStringView lPartes[] = {QStringView(ASacado.Logradouro()).trimmed(), QStringView(ASacado.Numero()).trimmed(),
                                   QStringView(ASacado.Complemento()).trimmed()};
    QString lEndereco;
    // The 4 is the room for two separators of two characters. "RUA A", "10" and an empty
    // complement reserve 5 + 2 + 0 + 4 = 11.
    lEndereco.reserve(lPartes[0].size() + lPartes[1].size() + lPartes[2].size() + 4);
    // Both separators are written even when a part is empty, so "RUA A", "10" and no complement
    // give "RUA A, 10, " with the comma left at the end.
    lEndereco.append(lPartes[0]).append(u", ").append(lPartes[1]).append(u", ").append(lPartes[2]);
    return lEndereco;
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// A source pairs a label with an expression over the context c. The expression depends on run-time
// data, so the constant holds the way to get the value and not the value itself. Sources used by
// several tables are named here, and a change to one reaches every record that lists it.
constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
// Any kind other than pJuridica is written as "1". The CNAB 400 counterpart, kTipoCedente400, has
// the opposite default: whatever is not pFisica becomes "02".
constexpr TFonteBoleto kTipoInscricao =
    FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pJuridica ? QStringLiteral("2") : QStringLiteral("1"));
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
constexpr TFonteBoleto kConvenio = FONTE("Cedente.Convenio", c.Cedente().Convenio());
constexpr TFonteBoleto kCarteiraPrimeiro = FONTE("Carteira do primeiro título", CarteiraPrimeiroTitulo(c));
constexpr TFonteBoleto kModalidade = FONTE("Cedente.Modalidade", c.Cedente().Modalidade().trimmed());
// The CNAB 240 headers use this digits-only form, while segment P and the CNAB 400 records use
// kAgencia, the text as registered. The label is the same for both, so it does not tell which one
// a field reads.
constexpr TFonteBoleto kAgenciaDigitos = FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()));
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", c.Cedente().Agencia());
constexpr TFonteBoleto kDigitoAgencia = FONTE("Cedente.AgenciaDigito", ZeroSeVazio(c.Cedente().AgenciaDigito()));
constexpr TFonteBoleto kContaDigitos = FONTE("Cedente.Conta", SoDigitos(c.Cedente().Conta()));
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", c.Cedente().Conta());
constexpr TFonteBoleto kDigitoConta = FONTE("Cedente.ContaDigito", ZeroSeVazio(c.Cedente().ContaDigito()));
// Unlike kDigitoAgencia, an empty digit stays empty here and is not turned into "0".
constexpr TFonteBoleto kAgenciaDigito400 = FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito());
constexpr TFonteBoleto kContaDigito400 = FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito());
constexpr TFonteBoleto kNomeCedente = FONTE("Cedente.Nome", c.Cedente().Nome());
constexpr TFonteBoleto kNomeCedenteMaiusculo =
    FONTE("Cedente.Nome", RemoverAcentosCnab(c.Cedente().Nome()).toUpper());
constexpr TFonteBoleto kNomeBanco = FONTE("Banco.Nome", c.Banco.Nome().toUpper());
// The name is copied into a new QString because remove works in place. "Banco do Brasil" would
// become "BancodoBrasil", 13 characters for the 15 columns 80 to 94.
constexpr TFonteBoleto kNomeBancoSemBrancos = FONTE("Banco.Nome", QString(c.Banco.Nome()).remove(u' '));
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
constexpr TFonteBoleto kVersaoArquivo = FONTE("Versão do arquivo", c.Banco.LayoutVersaoArquivo());
constexpr TFonteBoleto kVersaoLote = FONTE("Versão do lote", c.Banco.LayoutVersaoLote());
// This and kZerosCSP depend on the same version test and fill neighbouring columns, 223 to 225 and
// 226 to 228. Version 30 gives "CSP000" across them; any other version supplies empty text to
// both.
constexpr TFonteBoleto kCSP = FONTE("CSP (versão 30)", c.Banco.LayoutVersaoArquivo() == 30 ? QStringLiteral("CSP") : QString());
constexpr TFonteBoleto kZerosCSP =
    FONTE("000 (versão 30)", c.Banco.LayoutVersaoArquivo() == 30 ? QStringLiteral("000") : QString());
// Only the CNAB 240 lot header carries this mark, in columns 52 and 53; outside homologation the
// source is empty.
constexpr TFonteBoleto kHomologacao =
    FONTE("Homologacao", c.Boleto.Homologacao() ? QStringLiteral("TS") : QString());
// Works as a pair with kConvenioLongo400, split at seven characters. "123456" goes to columns 41
// to 46 and leaves 130 to 136 empty; "1234567" puts "000000" in the first field and itself in the
// second. The two tests must stay complementary, or an agreement would appear twice or not at all.
constexpr TFonteBoleto kConvenioCurto400 = FONTE(
    "Cedente.Convenio (até 6)", ConvenioAparado(c).size() < 7 ? ConvenioAparado(c) : QStringLiteral("000000"));
// At this length the justification adds nothing, since the text already has seven characters or
// more; rightJustified does not shorten a longer one either.
constexpr TFonteBoleto kConvenioLongo400 = FONTE(
    "Cedente.Convenio (7 ou mais)",
    ConvenioAparado(c).size() >= 7 ? ConvenioAparado(c).rightJustified(7, u'0') : QString());
// Only a four-character agreement is padded: "1234" becomes "001234" for the six columns 32 to 37.
// Any other length, five included, is passed on as typed.
constexpr TFonteBoleto kConvenioDetalhe1 = FONTE(
    "Cedente.Convenio", ConvenioAparado(c).size() == 4 ? ConvenioAparado(c).rightJustified(6, u'0') : ConvenioAparado(c));
constexpr TFonteBoleto kConvenioDetalhe7 = FONTE("Cedente.Convenio", ConvenioAparado(c));
// The test is on pFisica, so a kind that is neither person nor company is written as "02".
constexpr TFonteBoleto kTipoCedente400 =
    FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02"));

// --- title fields
constexpr TFonteBoleto kSeuNumero = FONTE("SeuNumero", c.T().SeuNumero());
constexpr TFonteBoleto kNumeroDocumento = FONTE("NumeroDocumento", c.T().NumeroDocumento());
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
constexpr TFonteBoleto kValorDesconto2 = FONTE("ValorDesconto2", c.T().ValorDesconto2());
constexpr TFonteBoleto kValorDesconto3 = FONTE("ValorDesconto3", c.T().ValorDesconto3());
constexpr TFonteBoleto kValorIOF = FONTE("ValorIOF", c.T().ValorIOF());
constexpr TFonteBoleto kValorAbatimento = FONTE("ValorAbatimento", c.T().ValorAbatimento());
constexpr TFonteBoleto kCarteira = FONTE("Carteira", c.T().Carteira());
constexpr TFonteBoleto kTipoDocumento = FONTE("DefineTipoDocumento", c.Banco.DefineTipoDocumento());
constexpr TFonteBoleto kTipoSacado240 =
    FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("2") : QStringLiteral("1"));
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));
constexpr TFonteBoleto kNomeSacado = FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado());
// The parts are joined by single blanks and not trimmed, so an empty complement leaves a blank at
// the end. The CNAB 400 address comes from Endereco400 instead, with commas; a change to one form
// does not reach the other.
constexpr TFonteBoleto kEndereco240 =
    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' +
                                 c.T().Sacado().Complemento());
constexpr TFonteBoleto kEndereco400 = FONTE("Sacado.Endereco", Endereco400(c.T().Sacado()));
constexpr TFonteBoleto kBairro = FONTE("Sacado.Bairro", c.T().Sacado().Bairro().trimmed());
// The postal code fields have eight columns, so the hyphen must go: "01310-100" becomes
// "01310100".
constexpr TFonteBoleto kCEP = FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()));
constexpr TFonteBoleto kCidade = FONTE("Sacado.Cidade", c.T().Sacado().Cidade().trimmed());
constexpr TFonteBoleto kUF = FONTE("Sacado.UF", c.T().Sacado().UF());
constexpr TFonteBoleto kEmail = FONTE("Sacado.Email", c.T().Sacado().Email());
// The order of the tests matters. A company is "2" even without a document; only then does an
// empty document mean "0", no guarantor, and whatever remains is "1". Testing the document first
// would change the result for a company without one.
constexpr TFonteBoleto kTipoAvalista = FONTE(
    "SacadoAvalista.Pessoa", c.T().Sacado().SacadoAvalista().Pessoa() == pJuridica ? QStringLiteral("2")
                             : c.T().Sacado().SacadoAvalista().CNPJCPF().isEmpty() ? QStringLiteral("0")
                                                                                    : QStringLiteral("1"));
constexpr TFonteBoleto kDocumentoAvalista =
    FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()));
constexpr TFonteBoleto kNomeAvalista = FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista());
// Presence is judged by the document alone: a guarantor with a name but no document gets no "A".
// The mark lands in column 82 of detail 1 and column 88 of detail 7.
constexpr TFonteBoleto kIndicadorAvalista =
    FONTE("SacadoAvalista", c.T().Sacado().SacadoAvalista().CNPJCPF().isEmpty() ? QString() : QStringLiteral("A"));
// Here a kind that is neither person nor company has its own code, "00", whereas kTipoSacado240
// folds it into "1".
constexpr TFonteBoleto kTipoSacado400 = FONTE(
    "Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? QStringLiteral("01")
                     : c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("02")
                                                            : QStringLiteral("00"));
constexpr TFonteBoleto kOrgaoNegativador = FONTE("OrgaoNegativador", c.T().OrgaoNegativador());
// The 599 record takes the percentage straight from the title. Segment R uses the same label but
// reads V(c).ValorMulta, so a change made here does not reach the CNAB 240 file.
constexpr TFonteBoleto kPercentualMulta = FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta()));

// clang-format off
constexpr TCampoBoleto kHeaderArquivo240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0000"},
    {  8,   8, Fixo,    "0"},
    {  9,  17, Brancos},
    { 18,  18, Alfa,    kTipoInscricao},
    { 19,  32, Num,     kDocumentoCedente},
    { 33,  41, Num,     kConvenio},
    { 42,  45, Fixo,    "0014"},
    { 46,  47, Alfa,    kCarteiraPrimeiro, ComoGuardado},
    { 48,  50, Num,     kModalidade},
    { 51,  52, Brancos},
    { 53,  57, Num,     kAgenciaDigitos},
    { 58,  58, Alfa,    kDigitoAgencia},
    { 59,  70, Num,     kContaDigitos},
    { 71,  71, Alfa,    kDigitoConta},
    { 72,  72, Brancos},
    { 73, 102, Alfa,    kNomeCedenteMaiusculo},
    {103, 132, Alfa,    kNomeBanco},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     kNumeroRemessa},
    {164, 166, Num,     kVersaoArquivo},
    {167, 171, Fixo,    "00000"},
    {172, 191, Brancos},
    {192, 211, Zeros},
    {212, 222, Brancos},
    {223, 225, Alfa,    kCSP},
    {226, 228, Alfa,    kZerosCSP},
    {229, 240, Brancos},
};
// From the document on, the assignor's fields sit one column further right than in the file
// header, because the document has 15 columns here (19 to 33) against 14 there. The agreement thus
// starts at 34 and not 33, the agency at 54 and not 53. The name is also written as registered,
// without the accent removal and capitals of the file header. The lot number is fixed at "0001",
// and the segments repeat it, so a file holds one lot.
constexpr TCampoBoleto kHeaderLote240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "1"},
    {  9,   9, Fixo,    "R"},
    { 10,  11, Fixo,    "01"},
    { 12,  13, Brancos},
    { 14,  16, Num,     kVersaoLote},
    { 17,  17, Brancos},
    { 18,  18, Alfa,    kTipoInscricao},
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  42, Num,     kConvenio},
    { 43,  46, Fixo,    "0014"},
    { 47,  48, Alfa,    kCarteiraPrimeiro, ComoGuardado},
    { 49,  51, Num,     kModalidade},
    { 52,  53, Alfa,    kHomologacao},
    { 54,  58, Num,     kAgenciaDigitos},
    { 59,  59, Alfa,    kDigitoAgencia},
    { 60,  71, Num,     kContaDigitos},
    { 72,  72, Alfa,    kDigitoConta},
    { 73,  73, Brancos},
    { 74, 103, Alfa,    kNomeCedente},
    {104, 183, Brancos},
    {184, 191, Num,     kNumeroRemessa},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 207, Zeros},
    {208, 240, Brancos},
};
// Columns are counted from 1 and both ends are included, and the fields run without a gap up to
// 240. The dates of interest and discount are text fields here: the bank object has to supply them
// already formatted for eight columns. The interest comes from V(c).ValorMora, while the CNAB 400
// detail reads ValorMoraJuros from the title. Columns 101 to 106 hold five zeros and one blank.
constexpr TCampoBoleto kSegmentoP[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "3"},
    {  9,  13, Num,     kSequencia},
    { 14,  14, Fixo,    "P"},
    { 15,  15, Brancos},
    { 16,  17, Alfa,    VALOR(Movimento)},
    { 18,  22, Num,     kAgencia},
    { 23,  23, Alfa,    kDigitoAgencia},
    { 24,  35, Num,     kConta},
    { 36,  36, Alfa,    kDigitoConta},
    { 37,  37, Brancos},
    { 38,  57, Alfa,    VALOR(NossoNumero)},
    { 58,  58, Alfa,    VALOR(CodigoCarteira)},
    { 59,  59, Fixo,    "1"},
    { 60,  60, Alfa,    kTipoDocumento},
    { 61,  62, Alfa,    VALOR(EmissaoDistribuicao)},
    { 63,  77, Alfa,    kNumeroDocumento},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 106, Fixo,    "00000 "},
    {107, 108, Alfa,    VALOR(Especie)},
    {109, 109, Alfa,    VALOR(Aceite)},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Alfa,    VALOR(CodigoMora)},
    {119, 126, Alfa,    VALOR(DataMora)},
    {127, 141, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(V(c).ValorMora))},
    {142, 142, Alfa,    VALOR(CodigoDesconto)},
    {143, 150, Alfa,    VALOR(DataDesconto)},
    {151, 165, Valor(2), kValorDesconto},
    {166, 180, Valor(2), kValorIOF},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, Alfa,    kSeuNumero},
    {221, 221, Alfa,    VALOR(ProtestoCodigo)},
    {222, 223, Alfa,    VALOR(ProtestoDias)},
    {224, 224, Fixo,    "0"},
    {225, 227, Alfa,    VALOR(DiasBaixa)},
    {228, 229, Fixo,    "09"},
    {230, 239, Zeros},
    {240, 240, Brancos},
};
// Payer and guarantor of the title whose terms are in segment P. Movimento is read from the same
// source in P, Q, R and S, so the segments of one title agree on the instruction as long as it
// does not change between them.
constexpr TCampoBoleto kSegmentoQ[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "3"},
    {  9,  13, Num,     kSequencia},
    { 14,  14, Fixo,    "Q"},
    { 15,  15, Brancos},
    { 16,  17, Alfa,    VALOR(Movimento)},
    { 18,  18, Alfa,    kTipoSacado240},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    kNomeSacado},
    { 74, 113, Alfa,    kEndereco240},
    {114, 128, Alfa,    kBairro},
    {129, 136, Num,     kCEP},
    {137, 151, Alfa,    kCidade},
    {152, 153, Alfa,    kUF},
    {154, 154, Alfa,    kTipoAvalista},
    {155, 169, Num,     kDocumentoAvalista},
    {170, 209, Alfa,    kNomeAvalista},
    {210, 212, Fixo,    "000"},
    {213, 232, Brancos},
    {233, 240, Brancos},
};
constexpr TCampoBoleto kSegmentoR[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "3"},
    {  9,  13, Num,     kSequencia},
    { 14,  14, Fixo,    "R"},
    { 15,  15, Brancos},
    { 16,  17, Alfa,    VALOR(Movimento)},
    { 18,  18, Alfa,    VALOR(CodigoDesconto)},
    { 19,  26, Alfa,    VALOR(DataDesconto2)},
    { 27,  41, Valor(2), kValorDesconto2},
    { 42,  42, Alfa,    VALOR(CodigoDesconto)},
    { 43,  50, Alfa,    VALOR(DataDesconto3)},
    { 51,  65, Valor(2), kValorDesconto3},
    { 66,  66, Alfa,    VALOR(CodigoMulta)},
    { 67,  74, Alfa,    VALOR(DataMulta)},
    { 75,  89, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(V(c).ValorMulta))},
    { 90,  99, Brancos},
    {100, 139, Alfa,    VALOR(Mensagem)},
    {140, 199, Brancos},
    {200, 207, Zeros},
    {208, 231, Zeros},
    {232, 240, Brancos},
};
// The e-mail has 140 columns here, but only 136 in the CNAB 400 record 501, which uses the same
// source. An address of 138 characters fits this one and not the other.
constexpr TCampoBoleto kSegmentoS[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "3"},
    {  9,  13, Num,     kSequencia},
    { 14,  14, Fixo,    "S"},
    { 15,  15, Brancos},
    { 16,  17, Alfa,    VALOR(Movimento)},
    { 18,  18, Fixo,    "8"},
    { 19,  20, Fixo,    "00"},
    { 21, 160, Alfa,    kEmail},
    {161, 162, Fixo,    "00"},
    {163, 240, Brancos},
};
// The file trailer keeps blanks where the base writes zeros.
constexpr TCampoBoleto kTrocaTrailerArquivo240[] = {{30, 35, Brancos}};
// The 30 matches the first column of the replacement field, 30 to 35, so the two have to be
// changed together. The remaining trailer fields come from LayoutPadrao240().
constexpr TTrocaBoleto kTrocas240[] = {{TTipoRegistroCnab::TrailerArquivo, 30, kTrocaTrailerArquivo240}};
// Only the records that differ from the standard are listed; the trailers have no table here and
// rest on LayoutPadrao240(). The four segments print kSequencia in columns 9 to 13 and therefore
// name a sequence mode, which the two headers, having no such field, leave at its default.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo240},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote240},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::Informada},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::Informada},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::Informada},
    {TTipoRegistroCnab::SegmentoS, 240, kSegmentoS, nullptr, TSequenciaCnab::Informada},
};

// The header is the first line of the file, so its number is the fixed "000001" and not
// kSequencia. The agreement has two places, 41 to 46 and 130 to 136, and its length decides which
// one carries it.
constexpr TCampoBoleto kHeader400[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  30, Num,     kAgencia, ManterDireita},
    { 31,  31, Alfa,    kAgenciaDigito400},
    { 32,  39, Num,     kConta, ManterDireita},
    { 40,  40, Alfa,    kContaDigito400},
    { 41,  46, Num,     kConvenioCurto400},
    { 47,  76, Alfa,    kNomeCedente},
    { 77,  79, Num,     kBanco},
    { 80,  94, Alfa,    kNomeBancoSemBrancos},
    { 95, 100, Data("ddmmyy"), kAgora},
    {101, 107, Num,     kNumeroRemessa},
    {108, 129, Brancos},
    {130, 136, Alfa,    kConvenioLongo400},
    {137, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};

// Positions 102 to 400 of both detail forms.
constexpr TCampoBoleto kDetalheComum400[] = {
    {102, 106, Alfa,    VALOR(Caracteristica)},
    {107, 108, Alfa,    kCarteira, ComoGuardado},
    {109, 110, Alfa,    VALOR(Movimento)},
    {111, 120, Alfa,    kNumeroDocumento},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 142, Fixo,    "001"},
    {143, 146, Fixo,    "0000"},
    {147, 147, Brancos},
    {148, 149, Num,     VALOR(Especie)},
    {150, 150, Alfa,    VALOR(Aceite)},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 160, Alfa,    VALOR(Instrucoes)},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Alfa,    VALOR(DataDesconto)},
    {180, 192, Valor(2), kValorDesconto},
    {193, 205, Valor(2), kValorIOF},
    {206, 218, Valor(2), kValorAbatimento},
    {219, 220, Alfa,    kTipoSacado400},
    {221, 234, Num,     kDocumentoSacado},
    {235, 271, Alfa,    kNomeSacado},
    {272, 274, Brancos},
    {275, 314, Alfa,    kEndereco400},
    {315, 326, Alfa,    kBairro},
    {327, 334, AlfaDireita, kCEP},
    {335, 349, Alfa,    kCidade},
    {350, 351, Alfa,    kUF},
    {352, 391, Alfa,    VALOR(AvalistaOuMensagem)},
    {392, 393, Alfa,    VALOR(DiasProtesto400)},
    {394, 394, Alfa,    VALOR(TipoPagamento)},
    {395, 400, Num,     kSequencia},
};
// The assignor, as both detail kinds open after their record type.
constexpr TCampoBoleto kCedenteDetalhe400[] = {
    {  2,   3, Alfa,    kTipoCedente400},
    {  4,  17, Num,     kDocumentoCedente},
    { 18,  21, Num,     kAgencia},
    { 22,  22, Alfa,    kAgenciaDigito400},
    { 23,  30, Num,     kConta, ManterDireita},
    { 31,  31, Alfa,    kContaDigito400},
};
// The record type stands alone in a table so that the assignor's block, columns 2 to 31, can be
// shared by both detail kinds.
constexpr TCampoBoleto kTipoDetalhe1[] = {{1, 1, Fixo, "1"}};
constexpr TCampoBoleto kTipoDetalhe7[] = {{1, 1, Fixo, "7"}};
// Fills columns 32 to 101, between the assignor's block and the common part. This form has a
// six-column agreement, and an 11-column number followed by its check digit in column 74. A field
// that grows must take its columns from another one, since the common part starts at 102.
constexpr TCampoBoleto kDetalhe1Meio[] = {
    { 32,  37, AlfaDireita, kConvenioDetalhe1},
    { 38,  62, Alfa,    kSeuNumero},
    { 63,  73, AlfaDireita, VALOR(NossoNumero)},
    { 74,  74, Alfa,    VALOR(Digito)},
    { 75,  78, Fixo,    "0000"},
    { 79,  81, Brancos},
    { 82,  82, Alfa,    kIndicadorAvalista},
    { 83,  85, Brancos},
    { 86,  88, Num,     kModalidade},
    { 89, 101, Zeros},
};
// The same stretch as kDetalhe1Meio, for a seven-column agreement and a 17-column number without a
// separate check digit. That takes six more columns, which moves the guarantor's mark from 82 to
// 88; the closing zeros shrink from 13 to 7 to make up for it.
constexpr TCampoBoleto kDetalhe7Meio[] = {
    { 32,  38, AlfaDireita, kConvenioDetalhe7},
    { 39,  63, Alfa,    kSeuNumero},
    { 64,  80, Num,     VALOR(NossoNumero)},
    { 81,  84, Fixo,    "0000"},
    { 85,  87, Brancos},
    { 88,  88, Alfa,    kIndicadorAvalista},
    { 89,  91, Brancos},
    { 92,  94, Num,     kModalidade},
    { 95, 101, Zeros},
};
// clang-format on

template <std::size_t... N>
constexpr std::array<TCampoBoleto, (N + ...)> Juntar(const TCampoBoleto (&...APartes)[N])
{
    // The size is the sum of the lengths of the tables, worked out at compile time. The braces
    // initialise every element before the copy writes over it.
    std::array<TCampoBoleto, (N + ...)> r{};
    // The next free position. The comma fold runs from left to right, and each step copies before
    // it advances i, so the parts land one after another in the order of the arguments.
    std::size_t i = 0;
    ((std::copy(std::begin(APartes), std::end(APartes), r.begin() + i), i += N), ...);
    return r;
}
// The parts must be given in column order, 1, 2 to 31, 32 to 101 and 102 to 400, as Juntar joins
// them without checking positions. The result has 1 + 6 + 10 + 31 = 48 fields.
constexpr auto kDetalhe1 = Juntar(kTipoDetalhe1, kCedenteDetalhe400, kDetalhe1Meio, kDetalheComum400);
// One field fewer than detail 1, 1 + 6 + 9 + 31 = 47, because the middle part has no check digit
// of its own.
constexpr auto kDetalhe7 = Juntar(kTipoDetalhe7, kCedenteDetalhe400, kDetalhe7Meio, kDetalheComum400);

// clang-format off
constexpr TCampoBoleto kMulta400[] = {
    {  1,   3, Fixo,    "599"},
    {  4,   4, Alfa,    VALOR(CodigoMulta)},
    {  5,  10, Alfa,    VALOR(DataMulta)},
    { 11,  22, Valor(2), kPercentualMulta},
    { 23,  25, Alfa,    VALOR(DiasBaixa)},
    { 26, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The blanks run to column 400, so this record prints no line number, unlike 599 and 501, which
// keep 395 to 400 for it.
constexpr TCampoBoleto kNegativacao400[] = {
    {  1,   3, Fixo,    "508"},
    {  4,   5, Num,     kOrgaoNegativador},
    {  6, 400, Brancos},
};
constexpr TCampoBoleto kEmail400[] = {
    {  1,   3, Fixo,    "501"},
    {  4, 139, Alfa,    kEmail},
    {140, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The trailer is not listed and so comes from LayoutPadrao400(). Both detail forms are registered
// under their own type, which leaves the choice between them to the code that writes the title.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe1, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe7, 400, kDetalhe7, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// The fine, the credit bureau record and the e-mail are all registered as Detalhe5. Each therefore
// has a table and a layout of its own: in a single table the type could not tell them apart.
constexpr TRegistroBoleto kRegistroMulta[] = {
    {TTipoRegistroCnab::Detalhe5, 400, kMulta400, nullptr, TSequenciaCnab::LinhaMaisUm, true}};
// Nenhuma goes with the absence of kSequencia in kNegativacao400; the other two optional records
// use LinhaMaisUm because they print it.
constexpr TRegistroBoleto kRegistroNegativacao[] = {
    {TTipoRegistroCnab::Detalhe5, 400, kNegativacao400, nullptr, TSequenciaCnab::Nenhuma, true}};
constexpr TRegistroBoleto kRegistroEmail[] = {
    {TTipoRegistroCnab::Detalhe5, 400, kEmail400, nullptr, TSequenciaCnab::LinhaMaisUm, true}};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoBrasil::LayoutCnab240() const
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid and later calls cost nothing more. The standard layout comes first, then the swap in
    // its trailer, then the bank's own records.
    static const TLayoutCnabBoleto lLayout("Banco do Brasil CNAB 240", LayoutPadrao240(), kTrocas240, kRegistros240);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoBrasil::LayoutCnab400() const
{
    // The empty braces mean that no field of the standard layout is swapped; the bank's tables are
    // the only difference.
    static const TLayoutCnabBoleto lLayout("Banco do Brasil CNAB 400", LayoutPadrao400(), {}, kRegistros400);
    return lLayout;
}

// Extends the base class's list with the optional CNAB 400 records, which LayoutCnab400 does not
// contain. A new separate layout has to be added here too, or whoever walks this list will not see
// it.
QList<const TLayoutCnabBoleto *> TDOZuBancoBrasil::LayoutsDoBanco() const
{
    // The addresses can be kept by the caller, since each method returns a static object.
    return TDOZuBancoClass::LayoutsDoBanco() << &LayoutMulta400() << &LayoutNegativacao400() << &LayoutEmail400();
}

const TLayoutCnabBoleto &TDOZuBancoBrasil::LayoutMulta400()
{
    // Built without a standard layout: the width of 400 is given directly and the 599 record is
    // all it holds. Headers, details and trailer stay with LayoutCnab400.
    static const TLayoutCnabBoleto lLayout("Banco do Brasil CNAB 400, multa (599)", 400, kRegistroMulta);
    return lLayout;
}

// Separate from the fine's layout so that a title can have the 508 record with or without the 599
// one.
const TLayoutCnabBoleto &TDOZuBancoBrasil::LayoutNegativacao400()
{
    static const TLayoutCnabBoleto lLayout("Banco do Brasil CNAB 400, negativação (508)", 400, kRegistroNegativacao);
    return lLayout;
}

// The CNAB 400 counterpart of segment S, kept apart from the detail in the same way as the fine.
const TLayoutCnabBoleto &TDOZuBancoBrasil::LayoutEmail400()
{
    static const TLayoutCnabBoleto lLayout("Banco do Brasil CNAB 400, e-mail (501)", 400, kRegistroEmail);
    return lLayout;
}
