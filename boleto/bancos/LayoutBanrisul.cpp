// Banrisul's remittance layouts as overlays of the standard ones: CNAB 400 (header, detail,
// trailer with the file's total) and CNAB 240 (P, Q, R, Y "04" and the invoices' Y "52").
#include "boleto/bancos/DOZuBanrisul.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// Valid only while c.Banco is a TDOZuBanrisul; static_cast does not test it. The conditions and
// sources below reach the bank's own state through here.
const TDOZuBanrisul &Banrisul(const TContextoBoleto &c) { return static_cast<const TDOZuBanrisul &>(c.Banco); }
// Values such as Multa and JurosValor, read by the detail and the segments; they must belong to
// the title in c when its record is written.
const TDOZuBanrisul::TValores &V(const TContextoBoleto &c) { return Banrisul(c).Valores(); }
// Branch, account and agreement as the file writes them. Headers and segments read the same
// fields, so the file identifies one account throughout.
const TDOZuBanrisul::TArquivo &A(const TContextoBoleto &c) { return Banrisul(c).Arquivo(); }

// A number the record writes zero-filled, or leaves blank when the title has none: the
// text is the digits at their width, so that a longer number is refused, not cut.
QString Digitos(qint64 AValor, int ATamanho) { return QString::number(AValor).rightJustified(ATamanho, u'0'); }

QString LinhaMensagem(const TDOZuTitulo &ATitulo)
{
    const TStringList &m = ATitulo.Mensagem();
    // The count is tested first because Strings(0) needs at least one line. The index starts at 0,
    // although the field's label says Mensagem[1].
    return m.Count() > 0 && !m.Text().trimmed().isEmpty() ? m.Strings(0) : QString();
}

// The two separators are added even when a part is empty: Rua A, 10 and no complement give "Rua A
// 10 " with a trailing space.
QString Endereco(const TDOZuSacado &s) { return s.Logradouro() + u' ' + s.Numero() + u' ' + s.Complemento(); }

// Invoice by index from 0, or null past the end of the list. The pointer is the list's own entry,
// so callers must not delete it.
const TDOZuDadosNFe *Nota(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TDOZuListadeNFes &l = ATitulo.ListaDadosNFe();
    return AIndice < l.Count() ? l.GetObject(AIndice) : nullptr;
}
// Guards the second invoice's fields. Their sources dereference Nota(c.T(), 1) directly, so this
// condition has to be tested before they are evaluated.
bool SegundaNota(const TContextoBoleto &c) { return Nota(c.T(), 1) != nullptr; }

// Removes one hyphen and nothing else: 01310-100 becomes 01310100, while a CEP with a dot or a
// second hyphen keeps it and ends up wider than the eight positions of segment Q. Works on its own
// copy, so the title is unchanged.
QString SemPrimeiroHifen(QString ACep)
{
    const qsizetype i = ACep.indexOf(u'-');
    return i < 0 ? ACep : ACep.remove(i, 1);
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
// The 13-position company code, written in both the header (27 to 39) and the detail (18 to 30) of
// CNAB 400. One source keeps the two equal.
constexpr TFonteBoleto kEmpresa = FONTE("Cedente.Agencia + CodigoCedente", A(c).Empresa);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
constexpr TFonteBoleto kNomeCedente = FONTE("Cedente.Nome", c.Cedente().Nome());
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
constexpr TFonteBoleto kConvenio = FONTE("Cedente.Convenio", A(c).Convenio);
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", A(c).Agencia);
// Written through AlfaDireita, not Num, wherever it appears, as is the account's digit, so neither
// is treated as a number.
constexpr TFonteBoleto kAgenciaDigito = FONTE("Cedente.AgenciaDigito", A(c).AgenciaDigito);
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", A(c).Conta);
constexpr TFonteBoleto kContaDigito = FONTE("Cedente.ContaDigito", A(c).ContaDigito);
constexpr TFonteBoleto kSeuNumero = FONTE("SeuNumero", c.T().SeuNumero());
constexpr TFonteBoleto kNumeroDocumento = FONTE("NumeroDocumento", c.T().NumeroDocumento());
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
// Any value other than atSim is written as N, an unset one included.
constexpr TFonteBoleto kAceite = FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"));
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));
constexpr TFonteBoleto kNomeSacado = FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado());
constexpr TFonteBoleto kEndereco = FONTE("Sacado.Endereco", Endereco(c.T().Sacado()));
constexpr TFonteBoleto kCidade = FONTE("Sacado.Cidade", c.T().Sacado().Cidade());

// These conditions go in the last column of a field. In the CNAB 400 detail they decide between a
// zero-filled number and blanks: without interest, positions 162 to 173 stay blank instead of
// showing twelve zeros.
bool ComJuros(const TContextoBoleto &c) { return c.T().ValorMoraJuros() > 0; }
// Currency() is zero, so a discount of zero or less counts as none. Segment P uses this same test
// for the discount's code, date and value, which keeps the three consistent.
bool ComDesconto(const TContextoBoleto &c) { return c.T().ValorDesconto() > Currency(); }
// A date of 0 stands for no date. The test looks at the date alone, so in CNAB 400 a date can go
// out without a discount value, and the reverse.
bool ComDataDesconto(const TContextoBoleto &c) { return c.T().DataDesconto() > 0; }
bool ComIOF(const TContextoBoleto &c) { return c.T().ValorIOF() > Currency(); }
bool ComAbatimento(const TContextoBoleto &c) { return c.T().ValorAbatimento() > Currency(); }
bool ComMulta(const TContextoBoleto &c) { return c.T().PercentualMulta() > 0; }
bool ComBaixa(const TContextoBoleto &c) { return c.T().DataBaixa() > 0; }
// An empty DiasProtestoBaixa means neither protest nor write-off was asked for, and positions 370
// and 371 are left blank.
bool ComProtestoOuBaixa(const TContextoBoleto &c) { return !V(c).DiasProtestoBaixa.isEmpty(); }

// clang-format off
constexpr TCampoBoleto kInicioHeader400[] = {
    {  1,   9, Fixo,    "01REMESSA"},
    { 10,  26, Brancos},
};
// Stops at 46, so positions 47 to 76 of the header remain those of the standard layout.
constexpr TCampoBoleto kEmpresaHeader400[] = {
    { 27,  39, Num,     kEmpresa},
    { 40,  46, Brancos},
};
constexpr TCampoBoleto kBancoHeader400[] = {
    { 77,  87, Fixo,    "041BANRISUL"},
    { 88,  94, Brancos},
};
constexpr TCampoBoleto kFimHeader400[] = {
    { 95, 100, Data("ddmmyy"), kAgora},
    {101, 394, Brancos},
};
// Two ways of writing money meet here. ValorDocumento uses Valor(2). The optional amounts are
// turned into cents and padded by Digitos, then written with ComoGuardado under a condition: a
// discount of 12.50 becomes 1250 and then 0000000001250, and no discount leaves blanks. Positions
// 325 and 326 hold the days from the due date to the start of interest, or 0 when that date is
// missing or not later than the due date.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,  17, Brancos},
    { 18,  30, Num,     kEmpresa},
    { 31,  37, Brancos},
    { 38,  62, Alfa,    kSeuNumero},
    { 63,  70, Num,     FONTE("NossoNumero", c.T().NossoNumero())},
    { 71,  72, Num,     VALOR(Digitos)},
    { 73, 104, Alfa,    FONTE("Mensagem[1]", LinhaMensagem(c.T()))},
    {105, 107, Brancos},
    {108, 108, Alfa,    VALOR(Carac)},
    {109, 110, Num,     kMovimento},
    {111, 120, Alfa,    kNumeroDocumento},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 142, Fixo,    "041"},
    {143, 147, Brancos},
    {148, 149, Num,     VALOR(Emissao)},
    {150, 150, Alfa,    kAceite},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 158, AlfaDireita, VALOR(Instrucao1)},
    {159, 160, AlfaDireita, VALOR(Instrucao2)},
    {161, 161, Alfa,    VALOR(CodigoMora)},
    {162, 173, AlfaDireita, FONTE("ValorMoraJuros", Digitos(V(c).JurosValor, 12)), ComoGuardado, ComJuros},
    {174, 179, Alfa,    FONTE("DataDesconto", DataOuZeros(c.T().DataDesconto(), "ddmmyy")), ComoGuardado, ComDataDesconto},
    {180, 192, Alfa,    FONTE("ValorDesconto", Digitos(Centavos(c.T().ValorDesconto()), 13)), ComoGuardado, ComDesconto},
    {193, 205, Alfa,    FONTE("ValorIOF", Digitos(Centavos(c.T().ValorIOF()), 13)), ComoGuardado, ComIOF},
    {206, 218, Alfa,    FONTE("ValorAbatimento", Digitos(Centavos(c.T().ValorAbatimento()), 13)), ComoGuardado, ComAbatimento},
    {219, 220, Num,     FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? QStringLiteral("01")
                                               : c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("02")
                                                                                      : QStringLiteral("99"))},
    {221, 234, Num,     kDocumentoSacado},
    {235, 269, Alfa,    kNomeSacado},
    {270, 274, Brancos},
    {275, 314, Alfa,    kEndereco},
    {315, 321, Brancos},
    {322, 324, Alfa,    FONTE("PercentualMulta", Digitos(V(c).Multa, 3)), ComoGuardado, ComMulta},
    {325, 326, Num,     FONTE("DataMoraJuros", c.T().DataMoraJuros() > 0 && c.T().DataMoraJuros() > c.T().Vencimento()
                                                   ? DaysBetween(c.T().Vencimento(), c.T().DataMoraJuros()) : 0)},
    // The CEP's digits zero-filled on the right (01310-10 is 01310100).
    {327, 334, Alfa,    FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()).leftJustified(8, u'0')), ComoGuardado},
    {335, 349, Alfa,    kCidade},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 369, Brancos},
    {370, 371, Alfa,    VALOR(DiasProtestoBaixa), ComoGuardado, ComProtestoOuBaixa},
    {372, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// TotalTitulos is read when the trailer is written, so the bank must have added up all titles by
// then. Positions 1 and 395 to 400 stay with the standard trailer.
constexpr TCampoBoleto kTotalTrailer400[] = {
    {  2,  27, Brancos},
    { 28,  40, Valor(2), FONTE("Total dos títulos", Banrisul(c).TotalTitulos())},
    { 41, 394, Brancos},
};
// The number in a row is the first position of the run it puts over the standard record, and
// equals the start of that run's first field. Move both together.
constexpr TTrocaBoleto kTrocas400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 1, kInicioHeader400},
    {TTipoRegistroCnab::HeaderArquivo, 27, kEmpresaHeader400},
    {TTipoRegistroCnab::HeaderArquivo, 77, kBancoHeader400},
    {TTipoRegistroCnab::HeaderArquivo, 95, kFimHeader400},
    {TTipoRegistroCnab::TrailerArquivo, 2, kTotalTrailer400},
};
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};

// --- CNAB 240

constexpr TFonteBoleto kVersao103 = FONTE("Banco.LayoutVersaoArquivo 103", Banrisul(c).Versao103() ? 1 : 0);
// Gives ANome as label and, up to layout 102, ATamanho zeros; under 103 the text is empty and the
// Alfa field comes out blank. ATamanho must equal the field's width. The macro uses the c that
// FONTE provides and is undefined after the tables.
#define ZEROS_ATE_102(ANome, ATamanho) \
    FONTE(ANome, Banrisul(c).Versao103() ? QString() : QString(ATamanho, u'0'))

constexpr TCampoBoleto kConvenioArquivo240[] = {
    { 33,  45, Num,     kConvenio},
    { 46,  52, Brancos},
};
// The branch has four positions here behind a fixed 0, while the batch header gives it five:
// branch 123 is 0 and 0123 here, 00123 there.
constexpr TCampoBoleto kAgenciaArquivo240[] = {
    { 53,  53, Fixo,    "0"},
    { 54,  57, Num,     kAgencia},
};
constexpr TCampoBoleto kDigitoAgencia240[] = {{ 58,  58, AlfaDireita, kAgenciaDigito}};
constexpr TCampoBoleto kContaArquivo240[] = {
    { 59,  70, Num,     kConta},
    { 71,  71, AlfaDireita, kContaDigito},
    { 72,  72, Brancos},
};
constexpr TCampoBoleto kNomeBanco240[] = {{103, 132, Alfa, FONTE("Banco.Nome", c.Banco.Nome().toUpper())}};
constexpr TCampoBoleto kFimArquivo240[] = {
    {167, 171, Fixo,    "00000"},
    {172, 240, Brancos},
};
constexpr TCampoBoleto kServicoLote240[] = {{ 12,  13, Alfa, ZEROS_ATE_102("00 (até a versão 102)", 2)}};
constexpr TCampoBoleto kDocumentoLote240[] = {{ 19,  33, Num, kDocumentoCedente}};
// From the agreement to the account, the batch header's fields end one position later than the
// file header's: the agreement is in 34 to 46 here and 33 to 45 there. A change to one header
// usually needs its twin.
constexpr TCampoBoleto kConvenioLote240[] = {
    { 34,  46, Num,     kConvenio},
    { 47,  53, Brancos},
};
constexpr TCampoBoleto kAgenciaLote240[] = {{ 54,  58, Num, kAgencia}};
constexpr TCampoBoleto kDigitoAgenciaLote240[] = {{ 59,  59, AlfaDireita, kAgenciaDigito}};
constexpr TCampoBoleto kContaLote240[] = {
    { 60,  71, Num,     kConta},
    { 72,  72, AlfaDireita, kContaDigito},
    { 73,  73, Brancos},
};
// Up to layout 102 the name is right-aligned.
constexpr TCampoBoleto kNomeLote240[] = {
    { 74, 103, Alfa,    FONTE("Cedente.Nome", Banrisul(c).Versao103() ? c.Cedente().Nome()
                                                                     : PadLeft(c.Cedente().Nome().left(30), 30, u' '))},
};
constexpr TCampoBoleto kBrancosLote240[] = {{104, 183, Brancos}};
constexpr TCampoBoleto kDataLote240[] = {{200, 207, Alfa, ZEROS_ATE_102("zeros (até a versão 102)", 8)}};
// c.Linhas is one more than the number of titles by this point. Twice Linhas + 1 counts P and Q of
// each title plus two headers and two trailers; R and Y are added from counters since their number
// is not tied to the titles. Three titles with three R and three Y: Linhas is 4, so 2 * 5 + 3 + 3
// = 16.
constexpr TCampoBoleto kRegistrosArquivo240[] = {
    { 24,  29, Num,     FONTE("Registros do arquivo", 2 * (c.Linhas + 1) + Banrisul(c).QtdSegmentoR() +
                                                          Banrisul(c).QtdSegmentoY())},
};
// Counts the batch's own header and trailer but not the file's, so it is two below the file total:
// for the same three titles, 2 * 4 + 3 + 3 = 14. The title count is Linhas - 1, here 3. Positions
// 116 to 123 hold zeros when the batch layout version is below 60 and blanks from 60 on.
constexpr TCampoBoleto kTrailerLote240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "5"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do lote", 2 * c.Linhas + Banrisul(c).QtdSegmentoR() + Banrisul(c).QtdSegmentoY())},
    { 24,  29, Num,     FONTE("Títulos do lote", c.Linhas - 1)},
    { 30,  46, Valor(2), FONTE("Total do lote", Banrisul(c).TotalTitulos())},
    { 47, 115, Zeros},
    {116, 123, Alfa,    FONTE("zeros (versão do lote abaixo de 60)",
                              c.Banco.LayoutVersaoLote() < 60 ? QString(8, u'0') : QString())},
    {124, 240, Brancos},
};
// Positions not listed here keep the standard content, such as 133 to 166 of the file header. The
// batch trailer is missing because kRegistros240 supplies it whole.
constexpr TTrocaBoleto kTrocas240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 33, kConvenioArquivo240},
    {TTipoRegistroCnab::HeaderArquivo, 53, kAgenciaArquivo240},
    {TTipoRegistroCnab::HeaderArquivo, 58, kDigitoAgencia240},
    {TTipoRegistroCnab::HeaderArquivo, 59, kContaArquivo240},
    {TTipoRegistroCnab::HeaderArquivo, 103, kNomeBanco240},
    {TTipoRegistroCnab::HeaderArquivo, 167, kFimArquivo240},
    {TTipoRegistroCnab::HeaderLote, 12, kServicoLote240},
    {TTipoRegistroCnab::HeaderLote, 19, kDocumentoLote240},
    {TTipoRegistroCnab::HeaderLote, 34, kConvenioLote240},
    {TTipoRegistroCnab::HeaderLote, 54, kAgenciaLote240},
    {TTipoRegistroCnab::HeaderLote, 59, kDigitoAgenciaLote240},
    {TTipoRegistroCnab::HeaderLote, 60, kContaLote240},
    {TTipoRegistroCnab::HeaderLote, 74, kNomeLote240},
    {TTipoRegistroCnab::HeaderLote, 104, kBrancosLote240},
    {TTipoRegistroCnab::HeaderLote, 200, kDataLote240},
    {TTipoRegistroCnab::TrailerArquivo, 24, kRegistrosArquivo240},
};

// The discount code has three cases: 0 without a value, 1 with value and date, 3 with a value but
// no date. The write-off term is the days after the due date in three digits, so 15 days give 015,
// and blanks without a write-off date. SeuNumero falls back to NumeroDocumento when empty. Layout
// 103 changes two positions: 60 becomes 1 instead of 0, and 240 becomes 1 instead of blank.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO_LOTE_240("P"),
    { 18,  22, Num,     kAgencia},
    { 23,  23, AlfaDireita, kAgenciaDigito},
    { 24,  35, Num,     kConta},
    { 36,  36, AlfaDireita, kContaDigito},
    { 37,  37, Brancos},
    { 38,  47, Num,     VALOR(NossoNumero)},
    { 48,  57, Brancos},
    { 58,  58, Num,     VALOR(Carteira)},
    { 59,  59, Fixo,    "1"},
    { 60,  60, Num,     kVersao103},
    { 61,  61, Num,     FONTE("Cedente.ResponEmissao",
                              c.Cedente().ResponEmissao() == tbCliEmite ? QStringLiteral("2") : QStringLiteral("1"))},
    { 62,  62, Alfa,    VALOR(Distribuicao)},
    { 63,  77, Alfa,    kNumeroDocumento},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 105, Fixo,    "00000"},
    {106, 106, Fixo,    "0"},
    {107, 108, Num,     VALOR(Especie)},
    {109, 109, Alfa,    kAceite},
    {110, 117, Data("ddmmyyyy"), FONTE("DataProcessamento", TValorCnab::Data(c.T().DataProcessamento()))},
    {118, 118, Num,     VALOR(JurosCodigo)},
    {119, 126, Num,     VALOR(JurosData)},
    {127, 141, Num,     VALOR(JurosValor)},
    {142, 142, Num,     FONTE("Código do desconto", !ComDesconto(c) ? QStringLiteral("0")
                                                    : c.T().DataDesconto() > 0 ? QStringLiteral("1")
                                                                               : QStringLiteral("3"))},
    {143, 150, Data("ddmmyyyy"), FONTE("DataDesconto", TValorCnab::Data(c.T().DataDesconto())), {}, ComDesconto},
    {151, 165, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto()), {}, ComDesconto},
    {166, 180, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {181, 195, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {196, 220, Alfa,    FONTE("SeuNumero", c.T().SeuNumero().isEmpty() ? c.T().NumeroDocumento() : c.T().SeuNumero())},
    {221, 223, Num,     VALOR(Protesto)},
    {224, 224, Alfa,    VALOR(Instrucao2)},
    {225, 227, Alfa,    FONTE("DataBaixa", Digitos(DaysBetween(c.T().Vencimento(), c.T().DataBaixa()), 3)), ComoGuardado,
                        ComBaixa},
    {228, 229, Fixo,    "09"},
    {230, 239, Num,     VALOR(Contrato)},
    {240, 240, Alfa,    FONTE("1 (versão 103)", Banrisul(c).Versao103() ? QStringLiteral("1") : QString())},
};
// Unlike the CNAB 400 detail, which writes 99 for anyone not a person or a company, this record
// tells pOutras (9) from an unset kind (0).
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO_LOTE_240("Q"),
    { 18,  18, Num,     FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? 1
                                               : c.T().Sacado().Pessoa() == pJuridica ? 2
                                               : c.T().Sacado().Pessoa() == pOutras ? 9 : 0)},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    kNomeSacado},
    { 74, 113, Alfa,    kEndereco},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    // CEP and UF as stored: one of another width is refused, the record keeps its length.
    {129, 136, Alfa,    FONTE("Sacado.CEP", SemPrimeiroHifen(c.T().Sacado().CEP())), ComoGuardado},
    {137, 151, Alfa,    kCidade},
    {152, 153, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF()), ComoGuardado},
    {154, 169, Zeros},
    {170, 209, Brancos},
    {210, 212, Fixo,    "000"},
    {213, 240, Brancos},
};
// Code 1 marks the fine as a fixed amount, 2 as a percentage; V(c).Multa must be worked out on the
// same basis. FimSegmentoR is written with ComoGuardado, so it has to be exactly 61 characters,
// the width of 180 to 240.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO_LOTE_240("R"),
    { 18,  65, Zeros},
    { 66,  66, Num,     FONTE("MultaValorFixo", c.T().MultaValorFixo() ? 1 : 2)},
    { 67,  74, Data("ddmmyyyy"), FONTE("DataMulta", TValorCnab::Data(c.T().DataMulta()))},
    { 75,  89, Num,     VALOR(Multa)},
    { 90, 179, Brancos},
    {180, 240, Alfa,    FONTE("fim do segmento R", A(c).FimSegmentoR), ComoGuardado},
};
// Beyond the shared segment start this record is all constants, so nothing in the table itself
// looks at the title.
constexpr TCampoBoleto kSegmentoYPix[] = {
    INICIO_SEGMENTO_LOTE_240("Y"),
    { 18,  19, Fixo,    "04"},
    { 20,  80, Brancos},
    { 81,  81, Fixo,    "5"},
    { 82, 240, Brancos},
};
// Holds two invoices at most. The first one's sources dereference Nota(c.T(), 0) with no
// condition, so this record may be written only for a title with at least one invoice. The second
// one's fields all carry SegundaNota; a field added for it needs the same condition.
constexpr TCampoBoleto kSegmentoYNotas[] = {
    INICIO_SEGMENTO_LOTE_240("Y"),
    { 18,  19, Fixo,    "52"},
    { 20,  34, Alfa,    FONTE("ListaDadosNFe[0].NumNFe", Nota(c.T(), 0)->NumNFe())},
    { 35,  49, Valor(2), FONTE("ListaDadosNFe[0].ValorNFe", Nota(c.T(), 0)->ValorNFe())},
    { 50,  57, Data("ddmmyyyy"), FONTE("ListaDadosNFe[0].EmissaoNFe", TValorCnab::Data(Nota(c.T(), 0)->EmissaoNFe()))},
    { 58, 101, Alfa,    FONTE("ListaDadosNFe[0].ChaveNFe", Nota(c.T(), 0)->ChaveNFe())},
    {102, 116, Alfa,    FONTE("ListaDadosNFe[1].NumNFe", Nota(c.T(), 1)->NumNFe()), {}, SegundaNota},
    {117, 131, Valor(2), FONTE("ListaDadosNFe[1].ValorNFe", Nota(c.T(), 1)->ValorNFe()), {}, SegundaNota},
    {132, 139, Data("ddmmyyyy"), FONTE("ListaDadosNFe[1].EmissaoNFe", TValorCnab::Data(Nota(c.T(), 1)->EmissaoNFe())),
                        {}, SegundaNota},
    {140, 183, AlfaZeros, FONTE("ListaDadosNFe[1].ChaveNFe", Nota(c.T(), 1)->ChaveNFe()), {}, SegundaNota},
    {184, 240, Brancos},
};
#undef ZEROS_ATE_102
// This Y record and the invoices' one share the type SegmentoY. Keeping them in separate layouts
// leaves each layout with a single record of that type.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoY, 240, kSegmentoYPix, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote240},
};
constexpr TRegistroBoleto kRegistrosNotas240[] = {
    {TTipoRegistroCnab::SegmentoY, 240, kSegmentoYNotas, nullptr, TSequenciaCnab::ContadorLote},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBanrisul::LayoutCnab400() const
{
    // Built once and shared by all Banrisul objects. It holds expressions and not values, so one
    // instance serves any title or account.
    static const TLayoutCnabBoleto lLayout("Banrisul CNAB 400", LayoutPadrao400(), kTrocas400, kRegistros400);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBanrisul::LayoutCnab240() const
{
    // The swaps adjust the standard headers and file trailer, while the segments and the batch
    // trailer come complete from kRegistros240.
    static const TLayoutCnabBoleto lLayout("Banrisul CNAB 240", LayoutPadrao240(), kTrocas240, kRegistros240);
    return lLayout;
}

// Called from the const method below although it is not const itself, which works because it is a
// static member: it needs no bank object.
const TLayoutCnabBoleto &TDOZuBanrisul::LayoutNotas240()
{
    // Made from a width and its records, with no base layout: it has no header or trailer, and its
    // lines belong inside a batch written with LayoutCnab240.
    static const TLayoutCnabBoleto lLayout("Banrisul CNAB 240, notas fiscais", 240, kRegistrosNotas240);
    return lLayout;
}

QList<const TLayoutCnabBoleto *> TDOZuBanrisul::LayoutsDoBanco() const
{
    // The pointers lead to the function-local statics above. They stay valid for the whole program
    // and must not be deleted. A new layout has to be added here to appear in the list.
    return {&LayoutCnab400(), &LayoutCnab240(), &LayoutNotas240()};
}
