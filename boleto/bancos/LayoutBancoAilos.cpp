// Ailos' remittance layouts as tables: CNAB 240 with segments P and Q, R with a fine and S with
// a message, and CNAB 400 with detail 7 and fine record 5.
#include "boleto/bancos/DOZuBancoAilos.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast is unchecked, so the context's Banco must really be a TDOZuBancoAilos. That holds
// because the tables using it are private to this unit and are handed out by that class's own
// LayoutCnab240 and LayoutCnab400.
const TDOZuBancoAilos &Ailos(const TContextoBoleto &c) { return static_cast<const TDOZuBancoAilos &>(c.Banco); }
const TDOZuBancoAilos::TValores &V(const TContextoBoleto &c) { return Ailos(c).Valores(); }

// Part 0 is characters 1 to 40 of the message and part 4 is 161 to 200. A part that starts past
// the end of the text comes back empty, since mid never reads beyond it, so a short message needs
// no length test here.
QString Mensagem(const TContextoBoleto &c, int AParte) { return V(c).Mensagem.mid(40 * AParte, 40); }

// AOutra is the answer for a person who is neither physical nor legal. The detail passes "01" for
// the assignor and "00" for the payer, so the two fields treat the unknown kind differently.
QString Pessoa400(TDOZuPessoa APessoa, const char *AOutra)
{
    return APessoa == pFisica ? QStringLiteral("01") : APessoa == pJuridica ? QStringLiteral("02") : QString::fromLatin1(AOutra);
}

// Street, number and complement joined by blanks, in one allocation: read for every title.
QString Endereco(const TDOZuSacado &ASacado)
{
    // The three parts are fetched once into locals because their sizes are needed before anything
    // is appended. The 2 in the reserve is for the two blanks: "RUA A", "10" and no complement
    // reserve 5 + 2 + 0 + 2 = 9 and give "RUA A 10 " with its trailing blank. Both blanks are
    // appended even when a part is empty.
    const QString lLogradouro = ASacado.Logradouro(), lNumero = ASacado.Numero(), lComplemento = ASacado.Complemento();
    QString r;
    r.reserve(lLogradouro.size() + lNumero.size() + lComplemento.size() + 2);
    r += lLogradouro;
    r += u' ';
    r += lNumero;
    r += u' ';
    r += lComplemento;
    return r;
}

QString PrimeiraLinha(const TDOZuTitulo &t) { return t.Mensagem().Count() > 0 ? t.Mensagem().Strings(0) : QString(); }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// Sources needed at more than one position are named once from here on, so that a change of rule
// reaches each field that shares them. Those needed in a single place, or with a different
// treatment, stay inline in the tables. Each expression reads the context c of the record being
// written.
constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
// Anything but pJuridica becomes "1", an undefined kind included. This agrees with the CNAB 400
// detail, where Pessoa400 falls back to "01" for the assignor.
constexpr TFonteBoleto kInscricao = FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pJuridica
                                                                      ? QStringLiteral("2") : QStringLiteral("1"));
// Letters are kept along with digits because a CNPJ may contain letters; reducing it to digits as
// is done for the agency and account would drop part of the number.
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
// Passed on as held, because the two CNAB 240 headers place it in alphanumeric columns. The CNAB
// 400 tables need a number and strip it inline with SoDigitos.
constexpr TFonteBoleto kConvenio = FONTE("Cedente.Convenio", c.Cedente().Convenio());
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()));
constexpr TFonteBoleto kAgenciaDigito = FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito());
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", SoDigitos(c.Cedente().Conta()));
constexpr TFonteBoleto kContaDigito = FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito());
constexpr TFonteBoleto kDigitoAgenciaConta =
    FONTE("Cedente.DigitoVerificadorAgenciaConta", c.Cedente().DigitoVerificadorAgenciaConta());
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
// Date and time fields take this same instant and differ just in their picture, "ddmmyyyy" or
// "hhnnss". Reading the clock separately for each could split them across midnight.
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
// Any acceptance other than atSim is written as "N".
constexpr TFonteBoleto kAceite = FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"));
// Interest is held as a floating point number, so it is wrapped by TValorCnab::Real, while the
// document value and the rebate go in as they are. A new amount has to follow its own type in the
// same way.
constexpr TFonteBoleto kValorMoraJuros = FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()));
constexpr TFonteBoleto kValorAbatimento = FONTE("ValorAbatimento", c.T().ValorAbatimento());
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));
constexpr TFonteBoleto kNomeSacado = FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado());

// clang-format off
constexpr TCampoBoleto kHeaderArquivo240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   8, Fixo,    "00000"},
    {  9,  17, Brancos},
    { 18,  18, Num,     kInscricao},
    { 19,  32, Num,     kDocumentoCedente},
    { 33,  52, Alfa,    kConvenio},
    { 53,  57, Num,     kAgencia},
    { 58,  58, AlfaZeros, kAgenciaDigito},
    { 59,  70, Num,     kConta},
    { 71,  71, AlfaZeros, kContaDigito},
    { 72,  72, Alfa,    kDigitoAgenciaConta},
    { 73, 102, Alfa,    FONTE("Cedente.Nome", RemoverAcentosCnab(c.Cedente().Nome().left(30)).toUpper())},
    {103, 132, Alfa,    FONTE("Banco.Nome", c.Banco.Nome())},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     kNumeroRemessa},
    {164, 166, Num,     FONTE("Banco.LayoutVersaoArquivo", c.Banco.LayoutVersaoArquivo())},
    {167, 171, Fixo,    "00000"},
    {172, 240, Brancos},
};
// The document number takes 15 columns here, 19 to 33, against 14 in the file header, so the
// fields after it sit one column further right: the agreement starts at 34 instead of 33, the
// agency at 54 instead of 53 and the account at 60 instead of 59. Copying positions from one
// header to the other would shift them. The two blanks closing "00011R01  " belong to the literal,
// which has to fill its ten columns.
constexpr TCampoBoleto kHeaderLote240[] = {
    {  1,   3, Num,     kBanco},
    {  4,  13, Fixo,    "00011R01  "},
    { 14,  16, Num,     FONTE("Banco.LayoutVersaoLote", c.Banco.LayoutVersaoLote())},
    { 17,  17, Brancos},
    { 18,  18, Num,     kInscricao},
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  53, Alfa,    kConvenio},
    { 54,  58, Num,     kAgencia},
    { 59,  59, AlfaZeros, kAgenciaDigito},
    { 60,  71, Num,     kConta},
    { 72,  72, AlfaZeros, kContaDigito},
    { 73,  73, Alfa,    kDigitoAgenciaConta},
    { 74, 103, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    {104, 183, Brancos},
    {184, 191, Num,     kNumeroRemessa},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 207, Fixo,    "00000000"},
    {208, 240, Brancos},
};
// The shared opening macro covers columns 1 to 17, so the segment's own fields start at 18. The
// discount code follows CodigoDesconto, while date and amount follow ValorDesconto: the date is
// passed as 0 unless both amount and date are positive, and a negative amount becomes zero. Code,
// date and amount must therefore be kept consistent on the title. Valor(2) fields carry two
// implied decimals: 1234.56 fills columns 86 to 100 as 000000000123456.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO_LOTE_240("P"),
    { 18,  22, Num,     FONTE("Cedente.Agencia", c.Cedente().Agencia())},
    { 23,  23, AlfaZeros, kAgenciaDigito},
    { 24,  35, Num,     FONTE("Cedente.Conta", c.Cedente().Conta())},
    { 36,  36, AlfaZeros, kContaDigito},
    { 37,  37, Brancos},
    { 38,  57, Alfa,    VALOR(NossoNumero)},
    { 58,  58, Num,     VALOR(Carteira)},
    { 59,  60, Fixo,    "11"},
    { 61,  62, Num,     VALOR(Emissao)},
    { 63,  77, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 106, Fixo,    "00000 "},
    {107, 108, Num,     VALOR(Especie)},
    {109, 109, Alfa,    kAceite},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Num,     VALOR(CodigoMora)},
    {119, 126, Num,     VALOR(DataMora)},
    {127, 141, Valor(2), kValorMoraJuros},
    {142, 142, Num,     FONTE("CodigoDesconto", c.T().CodigoDesconto() == cdSemDesconto ? QStringLiteral("0")
                                                                                      : QStringLiteral("1"))},
    {143, 150, Data("ddmmyyyy"), FONTE("DataDesconto", TValorCnab::Data(
        c.T().ValorDesconto() > 0 && c.T().DataDesconto() > 0 ? c.T().DataDesconto() : 0))},
    {151, 165, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto() > 0 ? c.T().ValorDesconto() : Currency())},
    {166, 180, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    {221, 221, Num,     VALOR(Protesto)},
    {222, 223, Num,     VALOR(DiasProtesto)},
    {224, 224, Fixo,    "2"},
    {225, 227, Brancos},
    {228, 239, Fixo,    "090000000000"},
    {240, 240, Brancos},
};
// A payer who is not pJuridica is written as "1", whereas the CNAB 400 detail gives "00" to an
// undefined kind. The address here includes the complement through Endereco; the 400 detail writes
// just street and number, separated by a comma.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO_LOTE_240("Q"),
    { 18,  18, Num,     FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("2") : QStringLiteral("1"))},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    kNomeSacado},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", Endereco(c.T().Sacado()))},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {129, 136, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {152, 153, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {154, 169, Zeros},
    {170, 209, Brancos},
    {210, 212, Fixo,    "000"},
    {213, 240, Brancos},
};
// The fine is dated by DataMoraJuros, the date that also serves interest. ValorMulta goes through
// Num and not through Valor(2) like the amounts of segment P, so any scaling to implied decimals
// belongs where Valores is filled, not in this table.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO_LOTE_240("R"),
    { 18,  65, Zeros},
    { 66,  66, Num,     VALOR(CodigoMulta)},
    { 67,  74, Data("ddmmyyyy"), FONTE("DataMoraJuros", TValorCnab::Data(c.T().DataMoraJuros()))},
    { 75,  89, Num,     VALOR(ValorMulta)},
    { 90, 199, Brancos},
    {200, 215, Zeros},
    {216, 216, Brancos},
    {217, 228, Zeros},
    {229, 230, Brancos},
    {231, 231, Fixo,    "0"},
    {232, 240, Brancos},
};
// Each text field starts at 19 + 40 * part: part 0 at 19, part 2 at 99, part 4 at 179, ending at
// 218. The five together hold 200 characters, and text beyond that is not written. The ranges in
// the source names count from 1, the argument of Mensagem from 0.
constexpr TCampoBoleto kSegmentoS[] = {
    INICIO_SEGMENTO_LOTE_240("S"),
    { 18,  18, Fixo,    "3"},
    { 19,  58, Alfa,    FONTE("Mensagem[1-40]", Mensagem(c, 0))},
    { 59,  98, Alfa,    FONTE("Mensagem[41-80]", Mensagem(c, 1))},
    { 99, 138, Alfa,    FONTE("Mensagem[81-120]", Mensagem(c, 2))},
    {139, 178, Alfa,    FONTE("Mensagem[121-160]", Mensagem(c, 3))},
    {179, 218, Alfa,    FONTE("Mensagem[161-200]", Mensagem(c, 4))},
    {219, 240, Brancos},
};
// The lot holds its header, P and Q a title, the R and S written and its trailer; the file
// two more. The bank refuses a file whose counts are not the records it holds.
constexpr TCampoBoleto kTrailerLote240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   8, Fixo,    "00015"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do lote", 2 * Ailos(c).TitulosLote() + Ailos(c).CountRegR() +
                                                   Ailos(c).CountRegS() + 2)},
    { 24,  29, Num,     FONTE("Títulos do lote", Ailos(c).TitulosLote())},
    { 30,  46, Valor(2), FONTE("Total do lote", TValorCnab::Real(Ailos(c).ValorTotalDocs()))},
    { 47, 115, Zeros},
    {116, 240, Brancos},
};
// The 4 stands for both headers and both trailers. Three titles with three R and one S give 6 + 3
// + 1 + 2 = 12 in the lot trailer and 14 here. The sums depend on P and Q being written for each
// title, and on the bank object's counters being final when the trailers are produced. The fixed
// "000001" is the number of lots, matching the single lot 0001 in the tables above.
constexpr TCampoBoleto kTrailerArquivo240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   8, Fixo,    "99999"},
    {  9,  17, Brancos},
    { 18,  23, Fixo,    "000001"},
    { 24,  29, Num,     FONTE("Registros do arquivo", 2 * Ailos(c).TitulosLote() + Ailos(c).CountRegR() +
                                                      Ailos(c).CountRegS() + 4)},
    { 30,  35, Zeros},
    { 36, 240, Brancos},
};
// Ties each record type to its table and its width. Segments P, Q, R and S draw on the same lot
// counter for their sequence, so an optional R or S moves the numbers of the segments after it;
// headers and trailers take none. A new segment needs its entry here and its count in both
// trailers.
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

// The sequence is the constant 000001 because the header is the first line. Agency, account and
// agreement pass through Inteiro after SoDigitos, which drops leading zeros that would not fit: an
// agency held as "00101" becomes 101 and fills columns 27 to 30 as 0101.
constexpr TCampoBoleto kHeader400[] = {
    {  1,  19, Fixo,    "01REMESSA01COBRANCA"},
    { 20,  26, Brancos},
    { 27,  30, Num,     FONTE("Cedente.Agencia", Inteiro(SoDigitos(c.Cedente().Agencia())))},
    { 31,  31, Alfa,    kAgenciaDigito},
    { 32,  39, Num,     FONTE("Cedente.Conta", Inteiro(SoDigitos(c.Cedente().Conta())))},
    { 40,  40, Alfa,    kContaDigito},
    { 41,  46, Fixo,    "000000"},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", c.Cedente().Nome())},
    { 77,  94, Alfa,    FONTE("Banco", PadLeft(QString::number(c.Banco.Numero()), 3, u'0') + c.Banco.Nome())},
    { 95, 100, Data("ddmmyy"), kAgora},
    {101, 107, Num,     kNumeroRemessa},
    {108, 129, Brancos},
    {130, 136, Num,     FONTE("Cedente.Convenio", Inteiro(SoDigitos(c.Cedente().Convenio())))},
    {137, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// Several values are taken differently from segment P: the wallet comes straight from the title,
// the bank's number for the title is numeric in 17 columns instead of text in 20, and the discount
// amount is passed without a test for a positive value. Just the first message line is carried, in
// 40 columns. A rule changed in one layout is therefore not automatically changed in the other.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "7"},
    {  2,   3, Num,     FONTE("Cedente.TipoInscricao", Pessoa400(c.Cedente().TipoInscricao(), "01"))},
    {  4,  17, Num,     kDocumentoCedente},
    { 18,  21, Num,     FONTE("Cedente.Agencia", Inteiro(SoDigitos(c.Cedente().Agencia())))},
    { 22,  22, Alfa,    kAgenciaDigito},
    { 23,  30, Num,     FONTE("Cedente.Conta", Inteiro(SoDigitos(c.Cedente().Conta())))},
    { 31,  31, Alfa,    kContaDigito},
    { 32,  38, Num,     FONTE("Cedente.Convenio", SoDigitos(c.Cedente().Convenio()))},
    { 39,  63, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 64,  80, Num,     VALOR(NossoNumero)},
    { 81,  84, Fixo,    "0000"},
    { 85,  91, Brancos},
    { 92,  94, Num,     FONTE("Cedente.Modalidade", Inteiro(c.Cedente().Modalidade().trimmed()))},
    { 95, 101, Zeros},
    {102, 106, Alfa,    VALOR(Cobranca)},
    {107, 108, Num,     FONTE("Carteira", c.T().Carteira())},
    {109, 110, Num,     kMovimento},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 146, Fixo,    "0850000"},
    {147, 147, Brancos},
    {148, 149, Num,     VALOR(Especie)},
    {150, 150, Alfa,    kAceite},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 158, Num,     VALOR(Instrucao)},
    {159, 160, Fixo,    "00"},
    {161, 173, Valor(2), kValorMoraJuros},
    {174, 179, Fixo,    "000000"},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Zeros},
    {206, 218, Valor(2), kValorAbatimento},
    {219, 220, Num,     FONTE("Sacado.Pessoa", Pessoa400(c.T().Sacado().Pessoa(), "00"))},
    {221, 234, Num,     kDocumentoSacado},
    {235, 271, Alfa,    kNomeSacado},
    {272, 274, Brancos},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro().trimmed() + QStringLiteral(", ") +
                                                 c.T().Sacado().Numero().trimmed())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro().trimmed())},
    {327, 334, AlfaDireita, FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade().trimmed())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 391, Alfa,    FONTE("Mensagem[1]", PrimeiraLinha(c.T()))},
    {392, 393, Alfa,    VALOR(DiasProtesto)},
    {394, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// This record carries the percentage itself, with two implied decimals: a fine of 2% fills columns
// 11 to 22 as 000000000200. It is a line of its own and takes its own sequence number, so after
// the header a title with a fine uses 2 and 3 and the next title starts at 4.
constexpr TCampoBoleto kMulta400[] = {
    {  1,   4, Fixo,    "5992"},
    {  5,  10, Data("ddmmyy"), FONTE("DataMoraJuros", TValorCnab::Data(c.T().DataMoraJuros()))},
    { 11,  22, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta()))},
    { 23, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The last sequence number equals the number of lines in the file: a header, two details, two fine
// records and this trailer end at 000006.
constexpr TCampoBoleto kTrailer400[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The header needs no running sequence since its number is fixed in its table; the other records
// take the line position plus one through kSequencia.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe7, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe5, 400, kMulta400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

// The layout is built on the first call and kept for the rest of the program, so the returned
// reference stays valid. It holds nothing of a particular bank object, which lets all instances
// share it; what varies reaches the tables through the context.
const TLayoutCnabBoleto &TDOZuBancoAilos::LayoutCnab240() const
{
    static const TLayoutCnabBoleto lLayout("Ailos CNAB 240", LayoutPadrao240(), {}, kRegistros240);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoAilos::LayoutCnab400() const
{
    // The same arrangement as LayoutCnab240, with the standard CNAB 400 layout as its base and a
    // static of its own.
    static const TLayoutCnabBoleto lLayout("Ailos CNAB 400", LayoutPadrao400(), {}, kRegistros400);
    return lLayout;
}
