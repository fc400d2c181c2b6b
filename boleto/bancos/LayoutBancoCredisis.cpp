// CrediSIS' remittance layouts as tables: CNAB 240 with segments P, Q and R, and CNAB 400 with
// the short-agreement detail (type 1), the long-agreement one (type 7) and the fine record.
#include "boleto/bancos/DOZuBancoCredisis.h"

#include "TPZ_String.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast is unchecked: c.Banco must be a TDOZuBancoCredisis, as it is when the layouts come from
// the two methods at the end and are used with that same bank.
const TDOZuBancoCredisis &Credisis(const TContextoBoleto &c) { return static_cast<const TDOZuBancoCredisis &>(c.Banco); }
// Values the bank object has prepared for the current title, such as NossoNumero400. They must be
// up to date before a line is written, since the tables just read them.
const TDOZuBancoCredisis::TValores &V(const TContextoBoleto &c) { return Credisis(c).Valores(); }

// A one-character field that is never blank: the value's first character, or "0".
QString PrimeiroOuZero(const QString &AValor) { return AValor.isEmpty() ? QStringLiteral("0") : AValor.left(1); }

// Parts are joined by single blanks and not trimmed, so an empty number leaves two blanks between
// street and complement. The result goes into the 40 positions 74 to 113 of segment Q.
QString Endereco240(const TDOZuSacado &s) { return s.Logradouro() + u' ' + s.Numero() + u' ' + s.Complemento(); }
// The CNAB 400 form trims each part and separates them with commas: "Rua A ", "10" and " Sala 2"
// give "Rua A, 10, Sala 2".
QString Endereco400(const TDOZuSacado &s)
{
    return s.Logradouro().trimmed() + QStringLiteral(", ") + s.Numero().trimmed() + QStringLiteral(", ") +
           s.Complemento().trimmed();
}

// Writes the value with four implied decimals, the last two being zeros: interest of 1.25 is 125
// cents and becomes "12500", a fine of 2% becomes "20000". The fields that use it are Num and not
// Valor(2), as the scaling is already done here.
QString MoraOuMulta(double AValor) { return QString::number(Centavos(AValor) * 100); }

// Decides both the interest code and whether the amount is written in segment P, so the two cannot
// disagree. Zero or a negative amount means no interest.
bool ComMora(const TContextoBoleto &c) { return c.T().ValorMoraJuros() > 0; }
// The date needs the interest as well as a date that is set. Interest without a date still sends
// its code and amount, and a date left on a title without interest is not sent.
bool ComDataMora(const TContextoBoleto &c) { return ComMora(c) && c.T().DataMoraJuros() > 0; }
// Strictly above zero, so a negative discount is treated as none.
bool ComDesconto(const TContextoBoleto &c) { return c.T().ValorDesconto() > Currency(); }
// Goes together with CodigoDesconto in segment P, which tests the same two things: code "1" is
// sent exactly when this is true. Change one and the other must follow.
bool ComDataDesconto(const TContextoBoleto &c) { return ComDesconto(c) && c.T().DataDesconto() > 0; }
// Shared by both layouts: it picks the fine's code in segment R and in the CNAB 400 fine record,
// and decides whether a date goes with it.
bool ComMulta(const TContextoBoleto &c) { return c.T().PercentualMulta() > 0; }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// These shared sources are constexpr and store no values of their own; each reads the context when
// its field is written. This one gives the lot's counter or the line number, according to the
// TSequenciaCnab of the record.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
// Only a company gives "2"; any other kind, including one not set, gives "1". The CNAB 400 details
// have their own two-digit source.
constexpr TFonteBoleto kInscricao = FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pJuridica
                                                                      ? QStringLiteral("2") : QStringLiteral("1"));
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
// For the two CNAB 240 headers, which give it 20 positions. The CNAB 400 records are narrower here
// and use sources of their own, by length of agreement.
constexpr TFonteBoleto kConvenio = FONTE("Cedente.Convenio", c.Cedente().Convenio());
// Goes into five positions in CNAB 240 and four in the CNAB 400 details, with the same filling in
// both. The CNAB 400 header does not use it: it cuts the last four characters itself.
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", c.Cedente().Agencia());
// Digits only, for the number fields of the two CNAB 240 headers. Segment P takes the account as
// it is stored.
constexpr TFonteBoleto kContaDigitos = FONTE("Cedente.Conta", SoDigitos(c.Cedente().Conta()));
// An empty digit becomes "0" and a longer one keeps its first character. The CNAB 400 records read
// the digit directly, without this default.
constexpr TFonteBoleto kContaDigito = FONTE("Cedente.ContaDigito", PrimeiroOuZero(c.Cedente().ContaDigito()));
// The name as registered. The CNAB 240 file header does not use it, since there the name goes in
// upper case without accents.
constexpr TFonteBoleto kNomeCedente = FONTE("Cedente.Nome", c.Cedente().Nome());
// Written in 6, 7 and 8 positions depending on the record. In CNAB 240 the file header is the
// narrowest, so 999999 is the highest number that fits there; CNAB 400 has room for 9999999.
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
// The date and time of the file header and the date of the lot header come from this single
// instant, so they cannot fall on different days.
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
// Segments P and Q both write this in 20 positions, just as it is stored, so the two segments of a
// title carry the same number. CNAB 400 uses NossoNumero400 instead.
constexpr TFonteBoleto kNossoNumero = VALOR(NossoNumero);
constexpr TFonteBoleto kNumeroDocumento = FONTE("NumeroDocumento", c.T().NumeroDocumento());
// Has 25 positions in segment P and in both CNAB 400 details, so one length limit serves both
// layouts.
constexpr TFonteBoleto kSeuNumero = FONTE("SeuNumero", c.T().SeuNumero());
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
// Any value other than atSim is sent as not accepted.
constexpr TFonteBoleto kAceite = FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"));
// For the CNAB 400 details, with two decimals. Segment P scales the discount to four decimals in
// its own field and does not use this source.
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));

// clang-format off
constexpr TCampoBoleto kHeaderArquivo240[] = {
    {  1,   8, Fixo,    "09700000"},
    {  9,  17, Brancos},
    { 18,  18, Alfa,    kInscricao},
    { 19,  32, Num,     kDocumentoCedente},
    { 33,  52, PreenchimentoCnab::R, kConvenio},
    { 53,  57, PreenchimentoCnab::R, kAgencia},
    { 58,  58, Brancos},
    { 59,  70, Num,     kContaDigitos},
    { 71,  71, Alfa,    kContaDigito},
    { 72,  72, Brancos},
    { 73, 102, Alfa,    FONTE("Cedente.Nome", TPZ_String::SemAcento(c.Cedente().Nome()).toUpper())},
    {103, 132, Alfa,    "097CENTRALCREDI"},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     kNumeroRemessa},
    {164, 166, Fixo,    "101"},
    {167, 222, Brancos},
    {223, 225, Fixo,    "CSP"},
    {226, 240, Brancos},
};
// The document has one position more than in the file header, so agreement, agency and account all
// sit one to the right. The opening text must keep its two inner blanks to fill its 16 positions.
constexpr TCampoBoleto kHeaderLote240[] = {
    {  1,  16, Fixo,    "09700011R01  060"},
    { 17,  17, Brancos},
    { 18,  18, Alfa,    kInscricao},
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  53, PreenchimentoCnab::R, kConvenio},
    { 54,  58, PreenchimentoCnab::R, kAgencia},
    { 59,  59, Brancos},
    { 60,  71, Num,     kContaDigitos},
    { 72,  72, Alfa,    kContaDigito},
    { 73,  73, Brancos},
    { 74, 103, Alfa,    kNomeCedente},
    {104, 183, Brancos},
    {184, 191, Num,     kNumeroRemessa},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 240, Brancos},
};
// The 17 positions that open segments P, Q and R, which differ only in the letter. The last entry
// has no comma because each table adds one after the macro. It stays defined until the end of
// segment R.
#define INICIO_SEGMENTO(Letra)                                   \
    {  1,   8, Fixo,    "09700013"},                             \
    {  9,  13, Num,     kSequencia},                             \
    { 14,  14, Fixo,    Letra},                                  \
    { 15,  15, Brancos},                                         \
    { 16,  17, Num,     kMovimento}
// Codes, dates and amounts go in groups that must agree. Interest of 1.25 with a date sends code
// "1", the date and 12500; without interest the code is "3" and the conditions hold back date and
// amount. A discount of 10.00 with no date sends code "3", no date and 1000 * 100 = 100000; with a
// date the code is "1", and without a discount "0".
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO("P"),
    { 18,  22, PreenchimentoCnab::R, kAgencia},
    { 23,  23, Brancos},
    { 24,  35, PreenchimentoCnab::R, FONTE("Cedente.Conta", c.Cedente().Conta())},
    { 36,  36, Alfa,    kContaDigito},
    { 37,  37, Brancos},
    { 38,  57, Alfa,    kNossoNumero, ComoGuardado},
    { 58,  59, Fixo,    "11"},
    { 60,  60, Brancos},
    { 61,  62, Alfa,    VALOR(Emissao), ComoGuardado},
    { 63,  77, Alfa,    kNumeroDocumento},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 105, PreenchimentoCnab::R, kAgencia},
    {106, 106, Brancos},
    {107, 108, Alfa,    VALOR(Especie)},
    {109, 109, Alfa,    kAceite},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Num,     FONTE("CodigoMora", ComMora(c) ? QStringLiteral("1") : QStringLiteral("3"))},
    {119, 126, Data("ddmmyyyy"), FONTE("DataMoraJuros", TValorCnab::Data(c.T().DataMoraJuros())), {}, ComDataMora},
    {127, 141, Num,     FONTE("ValorMoraJuros", MoraOuMulta(c.T().ValorMoraJuros())), {}, ComMora},
    {142, 142, Num,     FONTE("CodigoDesconto", !ComDesconto(c) ? QStringLiteral("0") : c.T().DataDesconto() > 0
                                                  ? QStringLiteral("1") : QStringLiteral("3"))},
    {143, 150, Data("ddmmyyyy"), FONTE("DataDesconto", TValorCnab::Data(c.T().DataDesconto())), {}, ComDataDesconto},
    {151, 165, Num,     FONTE("ValorDesconto", QString::number(Centavos(c.T().ValorDesconto()) * 100)), {}, ComDesconto},
    {166, 195, Brancos},
    {196, 220, Alfa,    kSeuNumero},
    {221, 221, Num,     VALOR(Protesto)},
    {222, 223, Num,     VALOR(DiasProtesto)},
    {224, 227, Brancos},
    {228, 229, Fixo,    "09"},
    {230, 240, Brancos},
};
// ParteCEP is asked for five characters from offset 0 and three from offset 5, so both fields come
// from the same CEP. Positions 154 to 209 are left blank, and the number at 213 repeats the one in
// segment P.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO("Q"),
    { 18,  18, Num,     FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("2") : QStringLiteral("1"))},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", Endereco240(c.T().Sacado()))},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {129, 133, Num,     FONTE("Sacado.CEP", ParteCEP(c.T().Sacado().CEP(), 0, 5))},
    {134, 136, Num,     FONTE("Sacado.CEP", ParteCEP(c.T().Sacado().CEP(), 5, 3))},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {152, 153, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {154, 209, Brancos},
    {210, 212, Fixo,    "097"},
    {213, 232, Alfa,    kNossoNumero, ComoGuardado},
    {233, 240, Brancos},
};
// The second discount's date depends on the same type code that position 18 sends, and is written
// only when that code is not "0". Its value and the fine's date are Alfa fields that do their own
// zero filling: a number field could not tell an absent value, meant to be blank, from a zero one.
// A fine of 2% sends code "2" and 20000.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO("R"),
    { 18,  18, Num,     FONTE("TipoDesconto2", c.Banco.TipoDescontoToString(c.T().TipoDesconto2()))},
    { 19,  26, Data("ddmmyyyy"), FONTE("DataDesconto2", TValorCnab::Data(c.T().DataDesconto2())), {},
      [](const TContextoBoleto &c) { return c.Banco.TipoDescontoToString(c.T().TipoDesconto2()) != u"0"; }},
    { 27,  41, Alfa,    FONTE("ValorDesconto2", c.T().ValorDesconto2() > Currency()
                                                    ? PadLeft(QString::number(Centavos(c.T().ValorDesconto2())), 15, u'0')
                                                    : QString())},
    { 42,  42, Fixo,    "0"},
    { 43,  65, Brancos},
    { 66,  66, Num,     FONTE("CodigoMulta", ComMulta(c) ? QStringLiteral("2") : QStringLiteral("1"))},
    { 67,  74, Alfa,    FONTE("DataMulta", ComMulta(c) ? DataOuZeros(c.T().DataMulta(), "ddmmyyyy") : QString())},
    { 75,  89, Num,     FONTE("PercentualMulta", MoraOuMulta(c.T().PercentualMulta())), {}, ComMulta},
    { 90,  99, Brancos},
    {100, 139, Alfa,    FONTE("Instrucao1", c.T().Instrucao1())},
    {140, 179, Alfa,    FONTE("Instrucao2", c.T().Instrucao2())},
    {180, 240, Brancos},
};
#undef INICIO_SEGMENTO
// The list holds the header's text and one text a title: 3C - 1 records in the lot, 3C + 1 in all.
constexpr TCampoBoleto kTrailerLote240[] = {
    {  1,   8, Fixo,    "09700015"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do lote", 3 * c.Linhas - 1)},
    { 24,  46, Zeros},
    { 47, 240, Brancos},
};
// With two titles c.Linhas is 3: the lot has 3 * 3 - 1 = 8 records, six segments plus its header
// and trailer, and the file 3 * 3 + 1 = 10. Both formulas count three segments for each title, so
// a segment that was added or could be skipped would make both totals wrong.
constexpr TCampoBoleto kTrailerArquivo240[] = {
    {  1,   8, Fixo,    "09799999"},
    {  9,  17, Brancos},
    { 18,  23, Fixo,    "000001"},
    { 24,  29, Num,     FONTE("Registros do arquivo", 3 * c.Linhas + 1)},
    { 30, 240, Brancos},
};
// The three segments are numbered by the lot's counter, which fills their positions 9 to 13. The
// headers and trailers have no such field and ask for no counter.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo240},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote240},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote240},
    {TTipoRegistroCnab::TrailerArquivo, 240, kTrailerArquivo240},
};

// Chooses where the CNAB 400 header puts the agreement: positions 41 to 46 when short, 130 to 136
// when long. The two conditions are opposites, so exactly one of the fields receives it.
bool Longo(const TContextoBoleto &c) { return Credisis(c).ConvenioLongo(); }

// The agency and account the records take from the right, never filled: a shorter one would
// shorten the line, so it is refused.
constexpr TCampoBoleto kHeader400[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  30, Alfa,    FONTE("Cedente.Agencia", c.Cedente().Agencia().right(4)), ComoGuardado},
    { 31,  31, Alfa,    FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito())},
    { 32,  39, Alfa,    FONTE("Cedente.Conta", c.Cedente().Conta().right(8)), ComoGuardado},
    { 40,  40, Alfa,    FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    { 41,  46, Num,     FONTE("Cedente.Convenio", c.Cedente().Convenio().trimmed()), {},
      [](const TContextoBoleto &c) { return !Longo(c); }},
    { 47,  76, Alfa,    kNomeCedente},
    { 77,  94, Alfa,    "097097CENTRALCRED"},
    { 95, 100, Data("ddmmyy"), kAgora},
    {101, 107, Num,     kNumeroRemessa},
    {108, 129, Brancos},
    {130, 136, Alfa,    FONTE("Cedente.Convenio", c.Cedente().Convenio().trimmed()), ComoGuardado, Longo},
    {137, 394, Brancos},
    {395, 400, Fixo,    "000001"},
};
// Positions 102 to 400, the same for both details, kept in one place so that the two cannot drift
// apart. Each table must therefore fill exactly up to 101 before using it. The payer's name has 37
// positions followed by three fixed blanks, and the days of protest sit right after the 40 of the
// first message line, which is empty when the title has no messages.
#define FINAL_DETALHE_400                                                                                        \
    {102, 106, Alfa,    VALOR(Caracteristica), ComoGuardado},                                                    \
    {107, 108, Alfa,    FONTE("Carteira", c.T().Carteira()), ComoGuardado},                                      \
    {109, 110, Num,     kMovimento},                                                                             \
    {111, 120, Alfa,    kNumeroDocumento},                                                                       \
    {121, 126, Data("ddmmyy"), kVencimento},                                                                     \
    {127, 139, Valor(2), kValorDocumento},                                                                       \
    {140, 146, Fixo,    "0010000"},                                                                              \
    {147, 147, Brancos},                                                                                         \
    {148, 149, Alfa,    VALOR(Especie)},                                                                         \
    {150, 150, Alfa,    kAceite},                                                                                \
    {151, 156, Data("ddmmyy"), kDataDocumento},                                                                  \
    {157, 160, Num,     VALOR(Instrucoes), ComoGuardado},                                                        \
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},                     \
    {174, 179, Num,     VALOR(DataDesconto)},                                                                    \
    {180, 192, Valor(2), kValorDesconto},                                                                        \
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},                                                   \
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},                                     \
    {219, 220, Num,     FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? QStringLiteral("01")         \
                                               : c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("02")     \
                                                                                      : QStringLiteral("00"))}, \
    {221, 234, Num,     kDocumentoSacado},                                                                       \
    {235, 271, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},                                \
    {272, 274, Brancos},                                                                                         \
    {275, 314, Alfa,    FONTE("Sacado.Endereco", Endereco400(c.T().Sacado()))},                                  \
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro().trimmed())},                              \
    {327, 334, AlfaDireita, FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},                               \
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade().trimmed())},                              \
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},                                                \
    {352, 391, Alfa,    FONTE("Mensagem[1]", c.T().Mensagem().Count() > 0 ? c.T().Mensagem().Strings(0) : QString())}, \
    {392, 393, Alfa,    VALOR(DiasProtesto), ComoGuardado},                                                      \
    {394, 394, Brancos},                                                                                         \
    {395, 400, Num,     kSequencia}
// Positions 1 to 31, equal in both details except for the record type passed in. The layouts part
// at 32, where the agreement starts. The document and the eight-character account come ready from
// the bank's values.
#define INICIO_DETALHE_400(Tipo)                                                                                 \
    {  1,   1, Fixo,    Tipo},                                                                                   \
    {  2,   3, Num,     FONTE("Cedente.TipoInscricao", c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("01") \
                                                                                            : QStringLiteral("02"))}, \
    {  4,  17, Num,     VALOR(Documento)},                                                                       \
    { 18,  21, PreenchimentoCnab::R, kAgencia},                                                              \
    { 22,  22, Alfa,    FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito())},                            \
    { 23,  30, Alfa,    VALOR(Conta8), ComoGuardado},                                                            \
    { 31,  31, Alfa,    FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())}
// For a six-position agreement. The number takes the eleven positions 63 to 73 and its check digit
// stands apart in 74. An empty number is replaced with eleven zeros, as this field is text and
// would not otherwise be certain to show zeros.
constexpr TCampoBoleto kDetalheCurto400[] = {
    INICIO_DETALHE_400("1"),
    { 32,  37, AlfaDireita, VALOR(Convenio)},
    { 38,  62, Alfa,    kSeuNumero},
    { 63,  73, AlfaDireita, FONTE("NossoNumero", V(c).NossoNumero400.isEmpty() ? QString(11, u'0') : V(c).NossoNumero400)},
    { 74,  74, Alfa,    VALOR(Digito400)},
    { 75,  78, Fixo,    "0000"},
    { 79,  85, Brancos},
    { 86,  88, Num,     FONTE("Cedente.Modalidade", c.Cedente().Modalidade().trimmed())},
    { 89, 101, Zeros},
    FINAL_DETALHE_400,
};
// The agreement has seven positions here, which pushes what follows one to the right, and the
// number takes 17, with no separate digit, against 11 plus 1 in the short form. Those six extra
// positions are taken from the zeros before 102: seven here, thirteen there. Any change of width
// must be balanced in the same way.
constexpr TCampoBoleto kDetalheLongo400[] = {
    INICIO_DETALHE_400("7"),
    { 32,  38, AlfaDireita, VALOR(Convenio)},
    { 39,  63, Alfa,    kSeuNumero},
    { 64,  80, Num,     VALOR(NossoNumero400)},
    { 81,  84, Fixo,    "0000"},
    { 85,  91, Brancos},
    { 92,  94, Num,     FONTE("Cedente.Modalidade", c.Cedente().Modalidade().trimmed())},
    { 95, 101, Zeros},
    FINAL_DETALHE_400,
};
#undef INICIO_DETALHE_400
#undef FINAL_DETALHE_400
// The fine's date is the interest's, as the bank takes it.
constexpr TCampoBoleto kMulta400[] = {
    {  1,   3, Fixo,    "599"},
    {  4,   4, Num,     FONTE("CodigoMulta", ComMulta(c) ? QStringLiteral("2") : QStringLiteral("9"))},
    {  5,  10, Data("ddmmyy"), FONTE("DataMoraJuros", TValorCnab::Data(c.T().DataMoraJuros())), {}, ComMulta},
    { 11,  22, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta()))},
    { 23, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Holds no totals, just the record type and its line number, so it has to be numbered after the
// last detail or fine record.
constexpr TCampoBoleto kTrailer400[] = {
    {  1,   1, Fixo,    "9"},
    {  2, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Both details are registered side by side, under types 1 and 7, and the fine record under type 5.
// The header asks for no sequence because its "000001" is fixed in the table; the other records
// take the next line number.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalheCurto400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe7, 400, kDetalheLongo400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe5, 400, kMulta400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

// Built on the first call and shared by all instances from then on, so the tables must read bank
// and title data from the context and never keep it. The reference stays valid until the program
// ends.
const TLayoutCnabBoleto &TDOZuBancoCredisis::LayoutCnab240() const
{
    // No replacements are passed: the records of kRegistros240 are complete, from position 1 to
    // 240.
    static const TLayoutCnabBoleto lLayout("CrediSIS CNAB 240", LayoutPadrao240(), {}, kRegistros240);
    return lLayout;
}

// One layout serves both lengths of agreement, since it holds both details and the header tests
// the length for each file. A bank object whose agreement changes therefore needs no new layout.
const TLayoutCnabBoleto &TDOZuBancoCredisis::LayoutCnab400() const
{
    // As in CNAB 240, the replacement list is empty and the records are given whole, each covering
    // its 400 positions.
    static const TLayoutCnabBoleto lLayout("CrediSIS CNAB 400", LayoutPadrao400(), {}, kRegistros400);
    return lLayout;
}
