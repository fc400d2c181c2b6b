// Sicoob's remittance layouts as overlays of the standard ones: CNAB 400 (the header of the
// bank's own shape, a detail a title) and CNAB 240 (P, Q, R and S for every title).
#include "boleto/bancos/DOZuBancoSicoob.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast is unchecked, so the tables below may be used only with a context whose Banco really is
// a TDOZuBancoSicoob; any other bank would be undefined behaviour. The two layout methods at the
// end belong to that class, which is what ties the tables to the right bank.
const TDOZuBancoSicoob &Sicoob(const TContextoBoleto &c) { return static_cast<const TDOZuBancoSicoob &>(c.Banco); }
// Used below for the message lines: the CNAB 400 detail takes the first one and segment S takes
// five.
const TDOZuBancoSicoob::TValores &V(const TContextoBoleto &c) { return Sicoob(c).Valores(); }
// Only the CNAB 240 tables read these values. The CNAB 400 ones take agency, account, document and
// modality straight from the Cedente, so a change to how the bank fills Arquivo() shows in one
// layout and not in the other.
const TDOZuBancoSicoob::TArquivo &A(const TContextoBoleto &c) { return Sicoob(c).Arquivo(); }

// Only the leading run of zeros goes: "0120" becomes "120". A text of nothing but zeros, or an
// empty one, comes back empty, since the index then stops at the end of the text.
QString SemZeros(const QString &ATexto)
{
    qsizetype i = 0;
    while (i < ATexto.size() && ATexto.at(i) == u'0')
        ++i;
    return ATexto.mid(i);
}

// The parameter A hides the accessor A(c) inside this function.
QString TipoAvalista(const TDOZuSacadoAvalista &A)
{
    // The document decides before the kind of person does: a guarantor without one is reported as
    // "0", whatever Pessoa() holds.
    if (A.CNPJCPF().isEmpty())
        return QStringLiteral("0");
    switch (A.Pessoa()) {
    case pFisica: return QStringLiteral("1");
    case pJuridica: return QStringLiteral("2");
    case pOutras: return QStringLiteral("9");
    // A kind outside the three cases gives an empty text, not "0", which stays reserved for having
    // no guarantor.
    default: return QString();
    }
}

// Segment P tells four cases apart, while the CNAB 400 detail has its own test with two:
// tbBancoReemite is "3" here and "1" there. A new emission kind falls to "1" in both unless it is
// added to each.
QString Emissao240(TDOZuResponEmissao AEmissao)
{
    switch (AEmissao) {
    case tbCliEmite: return QStringLiteral("2");
    case tbBancoReemite: return QStringLiteral("3");
    case tbBancoNaoReemite: return QStringLiteral("4");
    default: return QStringLiteral("1");
    }
}

// These conditions are attached to single fields in segments P and R. A date counts as present
// when it is above zero, and an interest date is accepted only along with a positive interest
// value.
bool ComJurosEData(const TContextoBoleto &c) { return c.T().ValorMoraJuros() > 0 && c.T().DataMoraJuros() > 0; }
bool ComDesconto(const TContextoBoleto &c) { return c.T().ValorDesconto() > Currency(); }
// Amount and date are tested apart, so a discount with no date still has its amount field enabled
// in segment P while its date field is not. The second discount and the fine follow the same
// pattern in segment R.
bool ComDescontoEData(const TContextoBoleto &c) { return ComDesconto(c) && c.T().DataDesconto() > 0; }
bool ComDesconto2(const TContextoBoleto &c) { return c.T().ValorDesconto2() > Currency(); }
bool ComDesconto2EData(const TContextoBoleto &c) { return ComDesconto2(c) && c.T().DataDesconto2() > 0; }
bool ComMulta(const TContextoBoleto &c) { return c.T().PercentualMulta() > 0; }
bool ComMultaEData(const TContextoBoleto &c) { return ComMulta(c) && c.T().DataMulta() > 0; }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// The sources from here on are shared by several fields, in places by both layouts. Changing an
// expression changes each field that names it, so a rule for one record needs a source of its own.
constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()));
constexpr TFonteBoleto kAgenciaDigito = FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito());
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", SoDigitos(c.Cedente().Conta()));
constexpr TFonteBoleto kContaDigito = FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito());
// Unlike the agency and the account, the document is not cut down to digits alone, because a CNPJ
// may contain letters.
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
constexpr TFonteBoleto kModalidade = FONTE("Cedente.Modalidade", c.Cedente().Modalidade().trimmed());
constexpr TFonteBoleto kSeuNumero = FONTE("SeuNumero", c.T().SeuNumero());
constexpr TFonteBoleto kNumeroDocumento = FONTE("NumeroDocumento", c.T().NumeroDocumento());
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
constexpr TFonteBoleto kDataDesconto = FONTE("DataDesconto", TValorCnab::Data(c.T().DataDesconto()));
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));
constexpr TFonteBoleto kNomeSacado = FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado());
constexpr TFonteBoleto kBairro = FONTE("Sacado.Bairro", c.T().Sacado().Bairro());
constexpr TFonteBoleto kCidade = FONTE("Sacado.Cidade", c.T().Sacado().Cidade());
constexpr TFonteBoleto kUF = FONTE("Sacado.UF", c.T().Sacado().UF());
// Anything below 1 becomes instalment 1, negative numbers included. Segment P does not use this
// source: it replaces only zero.
constexpr TFonteBoleto kParcela = FONTE("Parcela", c.T().Parcela() < 1 ? 1 : c.T().Parcela());
// Both layouts share this code: position 173 of the CNAB 400 detail and position 62 of segment P.
constexpr TFonteBoleto kDistribuicao =
    FONTE("CarteiraEnvio", c.T().CarteiraEnvio() == tceCedente ? QStringLiteral("2") : QStringLiteral("1"));

// clang-format off
constexpr TCampoBoleto kServicoHeader400[] = {
    { 12,  19, Alfa,    FONTE("COBRANÇA", QStringLiteral("COBRANÇA"))},
    { 20,  26, Brancos},
};
// The agency loses its zeros before it is right-aligned, since zeros left in the text would fill
// the places meant to be blank. Its check digit has a field of its own at 31, and the beneficiary
// code is numeric, nine positions wide.
constexpr TCampoBoleto kCedenteHeader400[] = {
    // Blank-filled, not zero-filled: agency 0123 is " 123".
    { 27,  30, AlfaDireita, FONTE("Cedente.Agencia", SemZeros(SoDigitos(c.Cedente().Agencia())))},
    { 31,  31, AlfaDireita, kAgenciaDigito},
    { 32,  40, Num,     FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente().trimmed())},
    { 41,  46, Brancos},
};
// The name is right-aligned too: "ANA" takes positions 74 to 76, with 27 blanks before it.
constexpr TCampoBoleto kNomeHeader400[] = {{ 47,  76, AlfaDireita, FONTE("Cedente.Nome", c.Cedente().Nome())}};
// The literal has to fill all 18 positions from 77 to 94: 13 characters of text and five blanks.
// The trailing blanks are part of the field.
constexpr TCampoBoleto kBancoHeader400[] = {{ 77,  94, Fixo, "756BANCOOBCED     "}};
constexpr TCampoBoleto kDataHeader400[] = {{ 95, 100, Data("ddmmyy"), kAgora}};
// The blanks stop at 394, which leaves positions 395 to 400 to the standard header.
constexpr TCampoBoleto kRemessaHeader400[] = {
    {101, 107, Num,     kNumeroRemessa},
    {108, 394, Brancos},
};
// The number in each row is the position where the replacement starts and equals the first
// position of its table; move both together. The six tables run from 12 to 394 without a gap, so
// only the two ends of the standard header remain.
constexpr TTrocaBoleto kTrocas400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 12, kServicoHeader400},
    {TTipoRegistroCnab::HeaderArquivo, 27, kCedenteHeader400},
    {TTipoRegistroCnab::HeaderArquivo, 47, kNomeHeader400},
    {TTipoRegistroCnab::HeaderArquivo, 77, kBancoHeader400},
    {TTipoRegistroCnab::HeaderArquivo, 95, kDataHeader400},
    {TTipoRegistroCnab::HeaderArquivo, 101, kRemessaHeader400},
};
// The fields cover 1 to 400 without gap or overlap, so widening one means moving its neighbours.
// Amounts carry implied decimals: with two, 1234.56 is 0000000123456 at 127; with four, an
// interest of 1.5 is 015000 at 161, which leaves room for only two whole digits. A Cedente that is
// not pFisica is "02", whereas the Sacado has "99" for the remaining kinds. Discount, interest and
// fine have no condition here, unlike in CNAB 240.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Num,     FONTE("Cedente.TipoInscricao",
                              c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02"))},
    {  4,  17, AlfaDireita, kDocumentoCedente},
    { 18,  21, Num,     kAgencia},
    { 22,  22, Num,     kAgenciaDigito},
    { 23,  30, Num,     kConta, ManterDireita},
    { 31,  31, Alfa,    kContaDigito},
    { 32,  37, Fixo,    "000000"},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero().trimmed())},
    { 63,  74, Num,     VALOR(NossoNumero)},
    { 75,  76, Num,     kParcela},
    { 77,  78, Fixo,    "00"},
    { 79,  85, Brancos},
    { 86,  88, Fixo,    "000"},
    { 89,  89, Fixo,    "0"},
    { 90,  94, Fixo,    "00000"},
    { 95,  95, Fixo,    "0"},
    { 96, 101, Fixo,    "000000"},
    {102, 105, Brancos},
    {106, 106, Num,     FONTE("Cedente.ResponEmissao",
                              c.Cedente().ResponEmissao() == tbCliEmite ? QStringLiteral("2") : QStringLiteral("1"))},
    {107, 108, Num,     kModalidade},
    {109, 110, Num,     kMovimento},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento().trimmed())},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 142, Num,     kBanco},
    {143, 146, Num,     kAgencia},
    {147, 147, AlfaDireita, kAgenciaDigito},
    {148, 149, Alfa,    VALOR(Especie)},
    {150, 150, Num,     FONTE("Aceite", c.T().Aceite() == atSim ? 1 : 0)},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 158, Num,     FONTE("Instrucao1", c.T().Instrucao1().trimmed())},
    {159, 160, Num,     FONTE("Instrucao2", c.T().Instrucao2().trimmed())},
    {161, 166, Valor(4), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {167, 172, Valor(4), FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta()))},
    {173, 173, Num,     kDistribuicao},
    {174, 179, Data("ddmmyy"), kDataDesconto},
    {180, 192, Valor(2), kValorDesconto},
    {193, 193, Fixo,    "9"},
    {194, 205, Zeros},
    {206, 218, Zeros},
    {219, 220, Num,     FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? QStringLiteral("01")
                                               : c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("02")
                                                                                      : QStringLiteral("99"))},
    {221, 234, Num,     kDocumentoSacado},
    {235, 274, Alfa,    kNomeSacado},
    {275, 311, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero())},
    {312, 326, Alfa,    kBairro},
    // The CEP's digits, as in CNAB 240: one written with its hyphen would lose its last digit.
    {327, 334, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    kCidade},
    {350, 351, Alfa,    kUF},
    {352, 391, Alfa,    FONTE("Mensagem", V(c).Mensagens.value(0))},
    {392, 393, Num,     FONTE("DiasDeProtesto", c.T().DiasDeProtesto())},
    {394, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The title's number is its line plus one, which leaves number 1 to the header.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};

// --- CNAB 240

constexpr TCampoBoleto kConvenioArquivo240[] = {{ 33,  52, Alfa, FONTE("Cedente.Convenio", c.Cedente().Convenio())}};
// The CNAB 240 agency, account and document come from the bank's Arquivo() values, not from the
// Cedente as in the CNAB 400 sources of similar name.
constexpr TFonteBoleto kAgencia240 = FONTE("Cedente.Agencia", A(c).Agencia);
constexpr TFonteBoleto kConta240 = FONTE("Cedente.Conta", A(c).Conta);
constexpr TFonteBoleto kDocumentoCedente240 = FONTE("Cedente.CNPJCPF", A(c).Documento);
// The fixed zero widens a four-digit agency to five positions: 0123 is written as 00123. Position
// 58, just after it, is left to the standard header.
constexpr TCampoBoleto kAgenciaArquivo240[] = {
    { 53,  53, Fixo,    "0"},
    { 54,  57, Num,     kAgencia240},
};
// Two digits follow the account: its own at 71 and the one for agency and account together at 72.
// The lot header leaves the second one blank.
constexpr TCampoBoleto kContaArquivo240[] = {
    { 59,  70, Num,     kConta240},
    { 71,  71, Num,     kContaDigito},
    { 72,  72, Num,     FONTE("Cedente.DigitoVerificadorAgenciaConta", c.Cedente().DigitoVerificadorAgenciaConta())},
};
// The version is asked of the bank object when the field is evaluated, so it is not tied to this
// table.
constexpr TCampoBoleto kVersaoArquivo240[] = {{164, 166, Num, FONTE("Versão do arquivo", Sicoob(c).VersaoArquivo240())}};
constexpr TCampoBoleto kFimArquivo240[] = {{172, 240, Brancos}};
// Everything here sits one position further right than in the file header: the agency is at 55 to
// 58 instead of 54 to 57. The agreement, which the file header carries at 33 to 52, is blank in
// the lot header.
constexpr TCampoBoleto kCedenteLote240[] = {
    { 19,  33, Num,     kDocumentoCedente240},
    { 34,  53, Brancos},
    { 54,  54, Fixo,    "0"},
    { 55,  58, Num,     kAgencia240},
};
// The 73 blank stands where the file header, one position earlier, has the digit for agency and
// account.
constexpr TCampoBoleto kContaLote240[] = {
    { 60,  71, Num,     kConta240},
    { 72,  72, Num,     kContaDigito},
    { 73,  73, Brancos},
};
// Linhas minus one is the number of titles. Each gives four segments, and the final 4 stands for
// the headers and trailers of file and lot: three titles make Linhas 4 and the count 4 * 3 + 4 =
// 16.
constexpr TCampoBoleto kRegistrosArquivo240[] = {{ 24,  29, Num, FONTE("Registros do arquivo", 4 * (c.Linhas - 1) + 4)}};
// A whole record, not a patch on the standard one. Its count adds only the lot's own header and
// trailer, so three titles give 4 * 3 + 2 = 14 records at 18 and 3 titles at 24. Both trailers
// assume exactly four segments a title: adding, dropping or making one conditional means changing
// both formulas. The total is read from the bank object, so it must already cover all titles when
// this record is written.
constexpr TCampoBoleto kTrailerLote240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "5"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do lote", 4 * (c.Linhas - 1) + 2)},
    { 24,  29, Num,     FONTE("Títulos do lote", c.Linhas - 1)},
    { 30,  46, Valor(2), FONTE("Total do lote", Sicoob(c).ValorTotalDocs())},
    { 47, 115, Zeros},
    {116, 240, Brancos},
};
// The lot trailer is not here because it is replaced as a whole among the records below. Positions
// between the tables, such as 73 to 163 of the file header, keep their standard fields.
constexpr TTrocaBoleto kTrocas240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 33, kConvenioArquivo240},
    {TTipoRegistroCnab::HeaderArquivo, 53, kAgenciaArquivo240},
    {TTipoRegistroCnab::HeaderArquivo, 59, kContaArquivo240},
    {TTipoRegistroCnab::HeaderArquivo, 164, kVersaoArquivo240},
    {TTipoRegistroCnab::HeaderArquivo, 172, kFimArquivo240},
    {TTipoRegistroCnab::HeaderLote, 19, kCedenteLote240},
    {TTipoRegistroCnab::HeaderLote, 60, kContaLote240},
    {TTipoRegistroCnab::TrailerArquivo, 24, kRegistrosArquivo240},
};

// Positions 38 to 57 form one block: ten digits of NossoNumero, two of instalment, two of
// modality, a fixed 4 and five blanks. Instalment 0 becomes 1, and Carteira "9" is sent as "1"
// while others pass unchanged. Juros is a plain number field, not a Valor, so its decimals must
// already be worked into the value. The interest date and the discount's date and amount have
// conditions, but their codes at 118 and 142 do not, so code and amount have to agree at the
// source.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO_LOTE_240("P"),
    { 18,  18, Fixo,    "0"},
    { 19,  22, Num,     kAgencia240},
    { 23,  23, Num,     kAgenciaDigito},
    { 24,  35, Num,     kConta240},
    { 36,  36, Num,     kContaDigito},
    { 37,  37, Brancos},
    { 38,  47, Num,     VALOR(NossoNumero)},
    { 48,  49, Num,     FONTE("Parcela", c.T().Parcela() == 0 ? 1 : c.T().Parcela())},
    { 50,  51, Num,     FONTE("Cedente.Modalidade", A(c).Modalidade)},
    { 52,  52, Fixo,    "4"},
    { 53,  57, Brancos},
    { 58,  58, Alfa,    FONTE("Carteira", c.T().Carteira() == QLatin1StringView("9") ? QStringLiteral("1") : c.T().Carteira())},
    { 59,  59, Fixo,    "0"},
    { 60,  60, Brancos},
    { 61,  61, Num,     FONTE("Cedente.ResponEmissao", Emissao240(c.Cedente().ResponEmissao()))},
    { 62,  62, Num,     kDistribuicao},
    { 63,  77, Alfa,    kNumeroDocumento},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 105, Fixo,    "00000"},
    {106, 106, Brancos},
    {107, 108, Alfa,    VALOR(Especie)},
    {109, 109, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Num,     VALOR(CodigoMora)},
    {119, 126, Data("ddmmyyyy"), FONTE("DataMoraJuros", TValorCnab::Data(c.T().DataMoraJuros())), {}, ComJurosEData},
    {127, 141, Num,     VALOR(Juros)},
    {142, 142, Num,     FONTE("TipoDesconto", c.Banco.TipoDescontoToString(c.T().TipoDesconto()))},
    {143, 150, Data("ddmmyyyy"), kDataDesconto, {}, ComDescontoEData},
    {151, 165, Valor(2), kValorDesconto, {}, ComDesconto},
    {166, 180, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {181, 195, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {196, 220, Alfa,    kSeuNumero},
    {221, 221, Num,     VALOR(ProtestoCodigo)},
    {222, 223, Num,     VALOR(ProtestoDias)},
    {224, 224, Fixo,    "0"},
    {225, 227, Brancos},
    {228, 229, Fixo,    "09"},
    {230, 239, Num,     FONTE("Cedente.Operacao", A(c).Operacao)},
    {240, 240, Brancos},
};
// The address joins street, number and complement with single blanks, which stay even when a part
// is empty; the CNAB 400 detail leaves the complement out. The guarantor's kind at 154 depends on
// the document written at 155, so without a document the kind is "0".
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO_LOTE_240("Q"),
    { 18,  18, Num,     VALOR(Pessoa)},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    kNomeSacado},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' +
                                                     c.T().Sacado().Complemento())},
    {114, 128, Alfa,    kBairro},
    // The CEP's digits: one written with its hyphen would otherwise lose its last digit.
    {129, 136, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {137, 151, Alfa,    kCidade},
    {152, 153, Alfa,    kUF},
    {154, 154, Alfa,    FONTE("SacadoAvalista.Pessoa", TipoAvalista(c.T().Sacado().SacadoAvalista()))},
    {155, 169, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {170, 199, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {200, 209, Brancos},
    {210, 212, Fixo,    "000"},
    {213, 240, Brancos},
};
// The fine's code is 0 without a fine, 1 for a fixed value and 2 for a percentage. The same
// PercentualMulta feeds the amount in both cases: 2.5 is 000000000000250 at 75, and only the code
// tells whether that is money or a rate. The payment limit date at 200 has no condition, unlike
// the discount and fine dates.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO_LOTE_240("R"),
    { 18,  18, Num,     FONTE("TipoDesconto2", c.Banco.TipoDescontoToString(c.T().TipoDesconto2()))},
    { 19,  26, Data("ddmmyyyy"), FONTE("DataDesconto2", TValorCnab::Data(c.T().DataDesconto2())), {}, ComDesconto2EData},
    { 27,  41, Valor(2), FONTE("ValorDesconto2", c.T().ValorDesconto2()), {}, ComDesconto2},
    { 42,  42, Fixo,    "0"},
    { 43,  50, Fixo,    "00000000"},
    { 51,  65, Zeros},
    { 66,  66, Num,     FONTE("Código da multa", !ComMulta(c) ? 0 : c.T().MultaValorFixo() ? 1 : 2)},
    { 67,  74, Data("ddmmyyyy"), FONTE("DataMulta", TValorCnab::Data(c.T().DataMulta())), {}, ComMultaEData},
    { 75,  89, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta())), {}, ComMulta},
    { 90, 199, Brancos},
    {200, 207, Data("ddmmyyyy"), FONTE("DataLimitePagto", TValorCnab::Data(c.T().DataLimitePagto()))},
    {208, 210, Fixo,    "000"},
    {211, 215, Fixo,    "00000"},
    {216, 216, Brancos},
    {217, 228, Zeros},
    {229, 230, Brancos},
    {231, 231, Fixo,    "0"},
    {232, 240, Brancos},
};
// Five messages of 40 positions fill 19 to 218. Qt's value() gives an empty text for an index past
// the end, so a title with two messages needs no check for the other three. Each entry has its own
// field, so a long text must be split before it gets here.
constexpr TCampoBoleto kSegmentoS[] = {
    INICIO_SEGMENTO_LOTE_240("S"),
    { 18,  18, Fixo,    "3"},
    { 19,  58, Alfa,    FONTE("Mensagem[1..40]", V(c).Mensagens.value(0))},
    { 59,  98, Alfa,    FONTE("Mensagem[41..80]", V(c).Mensagens.value(1))},
    { 99, 138, Alfa,    FONTE("Mensagem[81..120]", V(c).Mensagens.value(2))},
    {139, 178, Alfa,    FONTE("Mensagem[121..160]", V(c).Mensagens.value(3))},
    {179, 218, Alfa,    FONTE("Mensagem[161..200]", V(c).Mensagens.value(4))},
    {219, 240, Brancos},
};
// The order of the rows matters: P, Q, R and S belong together for a title. Their number comes
// from the lot's counter and not from the line, since one title makes four records. The trailer
// asks for no such number and uses the counts in its own table.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoS, 240, kSegmentoS, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote240},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoSicoob::LayoutCnab400() const
{
    // Built on the first call and then shared by all bank objects for the rest of the program, so
    // nothing about one bank or title may be stored in it; such data reaches the fields through
    // the context. The tables have static storage too, so they outlive any use of the layout.
    static const TLayoutCnabBoleto lLayout("Sicoob CNAB 400", LayoutPadrao400(), kTrocas400, kRegistros400);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoSicoob::LayoutCnab240() const
{
    // Also built once and shared, over the 240 standard. Initialisation of a local static is
    // thread-safe in C++, so concurrent first calls still build a single layout.
    static const TLayoutCnabBoleto lLayout("Sicoob CNAB 240", LayoutPadrao240(), kTrocas240, kRegistros240);
    return lLayout;
}
