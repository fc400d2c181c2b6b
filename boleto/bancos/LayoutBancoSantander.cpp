// Santander's remittance layouts as tables: CNAB 400 with its PIX and message records, and
// CNAB 240 segments P, Q, R, Y-03 and S.
#include "boleto/bancos/DOZuBancoSantander.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast is not checked, so these tables need a context whose bank is a TDOZuBancoSantander. It
// is kept apart from V because the trailer also asks the bank for its running total.
const TDOZuBancoSantander &Santander(const TContextoBoleto &c)
{
    return static_cast<const TDOZuBancoSantander &>(c.Banco);
}
const TDOZuBancoSantander::TValores &V(const TContextoBoleto &c) { return Santander(c).Valores(); }

QString DataDesde2000(TDateTime AData)
{
    // Dates before 2000 count as not filled in and go out as six zeros, which covers a date left
    // at zero, as that lies in 1899 in the Delphi convention. 1 January 2000 itself passes and
    // gives "010100"; 5 March 2024 gives "050324".
    return AData < EncodeDate(2000, 1, 1) ? QStringLiteral("000000") : FormatDateTime(QStringLiteral("ddmmyy"), AData);
}

// The code of the key type, shared by the PIX record of the 400 layout and segment Y of the 240. A
// type outside these five gives empty text, and the field's own kind decides how that is filled.
QString CodigoChavePix(TDOZuPIXTipoChave ATipo)
{
    switch (ATipo) {
    case tchCPF: return QStringLiteral("1");
    case tchCNPJ: return QStringLiteral("2");
    case tchCelular: return QStringLiteral("3");
    case tchEmail: return QStringLiteral("4");
    case tchAleatoria: return QStringLiteral("5");
    default: return QString();
    }
}

// The holder is made on first use, so it is reached through the title the writer was given.
QString TxId(const TDOZuTitulo &ATitulo) { return const_cast<TDOZuTitulo &>(ATitulo).QrCode().txId(); }

// The index counts from 0. A line the title does not have gives empty text, so segment R can
// always ask for its two lines.
QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TStringList &m = ATitulo.Mensagem();
    return AIndice < m.Count() ? m.Strings(AIndice) : QString();
}

QString BlocoAgencia(const TContextoBoleto &c)
{
    // Agency and digit are joined first and padded afterwards: "123" and "4" give "01234". Padding
    // the agency alone would put the digit in the wrong column. Used only for the collecting
    // agency of the 400 detail.
    return PadLeft(SoDigitos(c.Cedente().Agencia()) + c.Cedente().AgenciaDigito(), 5, u'0');
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// The sources from here on are shared by the two layouts. A change to one of them reaches every
// table that names it, in 400 as well as in 240 columns, so look for its uses before altering it.
constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
// Its meaning follows the sequence mode of the record: the line in the file for the 400 layout,
// the counter within the lot for the 240 segments.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
constexpr TFonteBoleto kTransmissao = FONTE("Cedente.CodigoTransmissao", c.Cedente().CodigoTransmissao());
// The same code without blanks at its ends, for the AlfaZeros field of the 400 detail. There,
// blanks inside the text would stand where the filling zeros belong.
constexpr TFonteBoleto kTransmissaoAparado =
    FONTE("Cedente.CodigoTransmissao", c.Cedente().CodigoTransmissao().trimmed());
constexpr TFonteBoleto kNomeCedente = FONTE("Cedente.Nome", c.Cedente().Nome());
constexpr TFonteBoleto kNomeBanco = FONTE("Banco.Nome", c.Banco.Nome());
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
// Keeps letters as well as digits, so a document number that has letters is not shortened.
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()).trimmed());
constexpr TFonteBoleto kTipoInscricao = FONTE("DefineTipoInscricao", c.Banco.DefineTipoInscricao());
constexpr TFonteBoleto kSeuNumero = FONTE("SeuNumero", c.T().SeuNumero());
constexpr TFonteBoleto kNumeroDocumento = FONTE("NumeroDocumento", c.T().NumeroDocumento());
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
constexpr TFonteBoleto kValorIOF = FONTE("ValorIOF", c.T().ValorIOF());
constexpr TFonteBoleto kValorAbatimento = FONTE("ValorAbatimento", c.T().ValorAbatimento());
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()).trimmed());
constexpr TFonteBoleto kUF = FONTE("Sacado.UF", c.T().Sacado().UF());
// The percentage goes out as a whole number with two implied decimals: 2.5 becomes 250. The field
// widths differ, 4 columns in the 400 detail and 15 in segment R, but the scale is the same.
constexpr TFonteBoleto kMulta100 = FONTE("PercentualMulta", Centavos(c.T().PercentualMulta()));
// The 400 detail has room for seven digits only, so the last seven are taken: "000001234567" gives
// "1234567". A number of seven characters or fewer is used whole.
constexpr TFonteBoleto kNossoNumero7 = FONTE("NossoNumero", c.T().NossoNumero().right(7));
// Number and check digit as one text, for the 13 columns 45 to 57 of segment P. The digit comes
// from the bank's prepared values, so those must belong to the same title as c.T().
constexpr TFonteBoleto kNossoNumero12 = FONTE("NossoNumero", c.T().NossoNumero() + V(c).Digito);
// The last character of the account, which the 400 detail and message record place right before
// the account digit. An empty account gives empty text.
constexpr TFonteBoleto kUltimoDaConta = FONTE("Cedente.Conta", c.Cedente().Conta().right(1));
// Key and key type both come from the beneficiary, while the transaction id below comes from the
// title. The type must be written together with its key, as the two tables that use them do.
constexpr TFonteBoleto kChavePix = FONTE("Cedente.Chave", c.Cedente().PIX().Chave());
constexpr TFonteBoleto kTipoChavePix = FONTE("Cedente.TipoChavePIX", CodigoChavePix(c.Cedente().PIX().TipoChavePIX()));
constexpr TFonteBoleto kTxId = FONTE("QrCode.txId", TxId(c.T()));

// clang-format off
constexpr TCampoBoleto kHeader400[] = {
    {  1,  11, Fixo,    "01REMESSA01"},
    { 12,  26, Alfa,    "COBRANCA"},
    { 27,  46, Num,     kTransmissao},
    { 47,  76, Alfa,    kNomeCedente},
    { 77,  79, Num,     kBanco},
    { 80,  94, Alfa,    "SANTANDER"},
    { 95, 100, Data("ddmmyy"), kAgora},
    {101, 116, Zeros},
    {117, 391, Brancos},
    {392, 394, Fixo,    "000"},
    {395, 400, Fixo,    "000001"},
};
// The fine takes two fields that must agree: column 78 is "4" when the percentage is above zero
// and "0" otherwise, and 79 to 82 hold the percentage. The collecting agency in 143 to 147 is
// filled only for portfolio code "5"; other codes get "00000". Columns 382 to 385 hold a blank,
// "I", the last character of the account and its digit, and the message record repeats the "I" and
// both digits in 383 to 385.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    FONTE("Cedente.TipoInscricao",
                              c.Cedente().TipoInscricao() == pJuridica ? QStringLiteral("02") : QStringLiteral("01"))},
    {  4,  17, Num,     kDocumentoCedente},
    { 18,  37, AlfaZeros, kTransmissaoAparado},
    { 38,  62, Alfa,    kSeuNumero},
    { 63,  69, Num,     kNossoNumero7},
    { 70,  70, Num,     VALOR(Digito)},
    { 71,  76, Alfa,    FONTE("DataAbatimento", DataDesde2000(c.T().DataAbatimento()))},
    { 77,  77, Brancos},
    { 78,  78, Alfa,    FONTE("Multa", c.T().PercentualMulta() > 0 ? QStringLiteral("4") : QStringLiteral("0"))},
    { 79,  82, Num,     kMulta100},
    { 83,  84, Fixo,    "00"},
    { 85,  97, Zeros},
    { 98, 101, Brancos},
    {102, 107, Alfa,    FONTE("DataMulta", DataOuZeros(c.T().DataMulta(), "ddmmyy"))},
    {108, 108, Num,     VALOR(CodigoCarteira)},
    {109, 110, Num,     kMovimento},
    {111, 120, Alfa,    kNumeroDocumento},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 142, Fixo,    "033"},
    {143, 147, Num,     FONTE("Agência cobradora",
                              V(c).CodigoCarteira == QLatin1StringView("5") ? BlocoAgencia(c) : QStringLiteral("00000"))},
    {148, 149, AlfaDireita, VALOR(Especie)},
    {150, 150, Fixo,    "N"},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 158, Num,     VALOR(Instrucao1)},
    {159, 160, Num,     VALOR(Instrucao2)},
    {161, 173, Num,     FONTE("ValorMoraJuros", Centavos(c.T().ValorMoraJuros()))},
    {174, 179, Alfa,    FONTE("DataDesconto", DataDesde2000(c.T().DataDesconto()))},
    {180, 192, Valor(2), kValorDesconto},
    {193, 205, Valor(2), kValorIOF},
    {206, 218, Valor(2), kValorAbatimento},
    {219, 220, Num,     FONTE("DefineTipoSacado", c.Banco.DefineTipoSacado(c.T()))},
    {221, 234, Num,     kDocumentoSacado},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {327, 334, Alfa,    FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    kUF},
    {352, 381, Brancos},
    {382, 383, Fixo,    " I"},
    {384, 384, Alfa,    kUltimoDaConta},
    {385, 385, AlfaDireita, FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    {386, 391, Brancos},
    {392, 393, Num,     VALOR(Protesto)},
    {394, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Columns 2 and 3 depend on the payment type: any amount gives "01", no differing amount gives
// "03", and every other type falls to "02". The document value appears twice, in 7 to 19 and in 25
// to 37, from one source, so both always agree.
constexpr TCampoBoleto kPix400[] = {
    {  1,   1, Fixo,    "8"},
    {  2,   3, Alfa,    FONTE("TipoPagamento",
                              c.T().TipoPagamento() == tpAceita_Qualquer_Valor ? QStringLiteral("01")
                              : c.T().TipoPagamento() == tpNao_Aceita_Valor_Divergente ? QStringLiteral("03")
                                                                                       : QStringLiteral("02"))},
    {  4,   5, Num,     FONTE("QtdeParcelas", c.T().QtdeParcelas())},
    {  6,   6, Fixo,    "2"},
    {  7,  19, Valor(2), kValorDocumento},
    { 20,  24, Fixo,    "00000"},
    { 25,  37, Valor(2), kValorDocumento},
    { 38,  42, Fixo,    "00000"},
    { 43,  43, Num,     kTipoChavePix},
    { 44, 120, Alfa,    kChavePix},
    {121, 155, Alfa,    kTxId},
    {156, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Three pieces of 50 columns, each after its own two-digit mark. value() gives empty text for a
// piece that is not there, where at() would need the list to be long enough. The list is the one
// segment S also reads, so its pieces have to be cut for the layout being written.
constexpr TCampoBoleto kMensagem400[] = {
    {  1,   1, Fixo,    "2"},
    {  2,  17, Brancos},
    { 18,  37, Num,     kTransmissao},
    { 38,  47, Brancos},
    { 48,  49, Fixo,    "01"},
    { 50,  99, Alfa,    FONTE("Mensagem", V(c).Mensagens.value(0))},
    {100, 101, Fixo,    "02"},
    {102, 151, Alfa,    FONTE("Mensagem", V(c).Mensagens.value(1))},
    {152, 153, Fixo,    "02"},
    {154, 203, Alfa,    FONTE("Mensagem", V(c).Mensagens.value(2))},
    {204, 382, Brancos},
    {383, 383, Fixo,    "I"},
    {384, 384, Num,     kUltimoDaConta},
    {385, 385, Num,     FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    {386, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The count and the total are read at the moment this line is built, so every title must have been
// written and added up by then. The total is kept by the bank object, the count by the context.
constexpr TCampoBoleto kTrailer400[] = {
    {  1,   1, Fixo,    "9"},
    {  2,   7, Num,     FONTE("Registros", c.SegmentosLote)},
    {  8,  20, Valor(2), FONTE("Total", Santander(c).TotalTitulos())},
    { 21, 394, Zeros},
    {395, 400, Num,     kSequencia},
};
// The header carries "000001" as fixed text and so needs no sequence mode; the others take theirs
// from the line. The PIX record is registered under Detalhe7 although its first column is "8": the
// kind is only the key by which it is found, not what is written.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader400, nullptr, TSequenciaCnab::Nenhuma, true},
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe7, 400, kPix400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::TrailerArquivo, 400, kTrailer400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};

// Lot "0000" and record type "0" mark the file itself. No field here uses kSequencia, which is why
// kRegistros240 gives this record no sequence mode.
constexpr TCampoBoleto kHeaderArquivo240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0000"},
    {  8,   8, Fixo,    "0"},
    {  9,  16, Brancos},
    { 17,  17, Num,     kTipoInscricao},
    { 18,  32, Num,     kDocumentoCedente},
    { 33,  47, AlfaDireita, kTransmissao},
    { 48,  72, Brancos},
    { 73, 102, Alfa,    kNomeCedente},
    {103, 132, Alfa,    kNomeBanco},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Brancos},
    {158, 163, Num,     kNumeroRemessa},
    {164, 166, Num,     FONTE("Banco.LayoutVersaoArquivo", c.Banco.LayoutVersaoArquivo())},
    {167, 240, Brancos},
};
// The lot number is the literal "0001", repeated in the segments and the lot trailer. The layout
// therefore holds a single lot, and a second one would need this number to vary in all of them.
constexpr TCampoBoleto kHeaderLote240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "1"},
    {  9,   9, Fixo,    "R"},
    { 10,  11, Fixo,    "01"},
    { 12,  13, Brancos},
    { 14,  16, Num,     FONTE("Banco.LayoutVersaoLote", c.Banco.LayoutVersaoLote())},
    { 17,  17, Brancos},
    { 18,  18, Num,     kTipoInscricao},
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  53, Brancos},
    { 54,  68, AlfaDireita, kTransmissao},
    { 69,  73, Brancos},
    { 74, 103, Alfa,    kNomeCedente},
    {104, 183, Brancos},
    {184, 191, Num,     kNumeroRemessa},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 240, Brancos},
};
// The first 17 columns shared by all the segments, so each table begins its own fields at 18.
// Letra must be a string literal, as it becomes fixed text in column 14. The last entry has no
// comma; the place of use adds it. The macro is undefined after the last segment to keep it out of
// other code.
#define INICIO_SEGMENTO(Letra)                                   \
    {  1,   3, Num,     kBanco},                                 \
    {  4,   7, Fixo,    "0001"},                                 \
    {  8,   8, Fixo,    "3"},                                    \
    {  9,  13, Num,     kSequencia},                             \
    { 14,  14, Fixo,    Letra},                                  \
    { 15,  15, Brancos},                                         \
    { 16,  17, Num,     kMovimento}
// Account and digit are written twice, in 23 to 32 and again in 33 to 42, from the same values.
// The due date goes as eight zeros when the document kind is "31", whatever date the title has.
// Columns 226 and 227 hold days, not a date: a due date of 10 March and a write-off on 25 March
// give 15, and a title without a write-off date gives 0.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO("P"),
    { 18,  21, Num,     VALOR(Agencia)},
    { 22,  22, Num,     VALOR(AgenciaDigito)},
    { 23,  31, Num,     VALOR(Conta)},
    { 32,  32, Num,     VALOR(ContaDigito)},
    { 33,  41, Num,     VALOR(Conta)},
    { 42,  42, Num,     VALOR(ContaDigito)},
    { 43,  44, Brancos},
    { 45,  57, Num,     kNossoNumero12},
    { 58,  58, Num,     FONTE("DefineCaracTitulo", c.Banco.DefineCaracTitulo(c.T()))},
    { 59,  59, Num,     FONTE("Cedente.TipoCarteira",
                              c.Cedente().TipoCarteira() == tctRegistrada ? QStringLiteral("1") : QStringLiteral("2"))},
    { 60,  60, Num,     FONTE("DefineTipoDocumento", c.Banco.DefineTipoDocumento())},
    { 61,  62, Brancos},
    { 63,  77, Alfa,    kNumeroDocumento},
    { 78,  85, Alfa,    FONTE("Vencimento", V(c).Especie == QLatin1StringView("31")
                                                ? QStringLiteral("00000000")
                                                : DataOuZeros(c.T().Vencimento(), "ddmmyyyy"))},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 104, Fixo,    "0000"},
    {105, 105, Fixo,    "0"},
    {106, 106, Brancos},
    {107, 108, Alfa,    VALOR(Especie)},
    {109, 109, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Num,     VALOR(CodigoJuros)},
    {119, 126, Num,     VALOR(DataJuros)},
    {127, 141, Num,     VALOR(ValorJuros)},
    {142, 142, Num,     FONTE("DefineCodigoDesconto", c.Banco.DefineCodigoDesconto(c.T()))},
    {143, 150, Num,     FONTE("DefineDataDesconto", c.Banco.DefineDataDesconto(c.T()))},
    {151, 165, Valor(2), kValorDesconto},
    {166, 180, Valor(2), kValorIOF},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, Alfa,    kSeuNumero},
    {221, 224, Alfa,    VALOR(Protesto)},
    {225, 225, Fixo,    "0"},
    {226, 227, Num,     FONTE("DataBaixa", c.T().DataBaixa() > 0
                                                 ? DaysBetween(c.T().Vencimento(), c.T().DataBaixa()) : 0)},
    {228, 229, Fixo,    "00"},
    {230, 240, Brancos},
};
// The payer type has one column here, so the second character of the two-character code is used:
// "01" gives "1". The postal code is split over two fields after SoDigitos has reduced it:
// "01310-100" gives "01310" and "100". A code that is too short leaves the second part short or
// empty rather than failing.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO("Q"),
    { 18,  18, Num,     FONTE("DefineTipoSacado", c.Banco.DefineTipoSacado(c.T()).mid(1, 1))},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado().trimmed())},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' +
                                                     c.T().Sacado().Complemento())},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro().trimmed())},
    {129, 133, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()).left(5))},
    {134, 136, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()).mid(5, 3))},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade().trimmed())},
    {152, 153, Alfa,    kUF},
    {154, 154, Num,     FONTE("DefineTipoSacadoAvalista", c.Banco.DefineTipoSacadoAvalista(c.T()))},
    {155, 169, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {170, 209, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {210, 221, Fixo,    "000000000000"},
    {222, 240, Brancos},
};
// The second and third discounts follow one pattern: with tdNaoConcederDesconto the date becomes
// zeros and the amount zero, even if the title still holds old values, and an amount not above
// zero is also sent as zero. Keep both blocks alike when changing one. Column 66 is "1" for a fine
// of fixed value and "2" otherwise. The first two message lines go here, 40 columns each.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO("R"),
    { 18,  18, Num,     FONTE("TipoDesconto2", c.Banco.TipoDescontoToString(c.T().TipoDesconto2()))},
    { 19,  26, Alfa,    FONTE("DataDesconto2", c.T().TipoDesconto2() != tdNaoConcederDesconto
                                                   ? DataOuZeros(c.T().DataDesconto2(), "ddmmyyyy")
                                                   : QStringLiteral("00000000"))},
    { 27,  41, Valor(2), FONTE("ValorDesconto2", c.T().TipoDesconto2() != tdNaoConcederDesconto &&
                                                         c.T().ValorDesconto2() > Currency()
                                                     ? c.T().ValorDesconto2() : Currency())},
    { 42,  42, Num,     FONTE("TipoDesconto3", c.Banco.TipoDescontoToString(c.T().TipoDesconto3()))},
    { 43,  50, Alfa,    FONTE("DataDesconto3", c.T().TipoDesconto3() != tdNaoConcederDesconto
                                                   ? DataOuZeros(c.T().DataDesconto3(), "ddmmyyyy")
                                                   : QStringLiteral("00000000"))},
    { 51,  65, Valor(2), FONTE("ValorDesconto3", c.T().TipoDesconto3() != tdNaoConcederDesconto &&
                                                         c.T().ValorDesconto3() > Currency()
                                                     ? c.T().ValorDesconto3() : Currency())},
    { 66,  66, Alfa,    FONTE("MultaValorFixo", c.T().MultaValorFixo() ? QStringLiteral("1") : QStringLiteral("2"))},
    { 67,  74, Data("ddmmyyyy"), FONTE("DataMulta", TValorCnab::Data(c.T().DataMulta()))},
    { 75,  89, Num,     kMulta100},
    { 90,  99, Brancos},
    {100, 139, Alfa,    FONTE("Mensagem[1]", LinhaMensagem(c.T(), 0))},
    {140, 179, Alfa,    FONTE("Mensagem[2]", LinhaMensagem(c.T(), 1))},
    {180, 240, Brancos},
};
// The "03" in 18 and 19 is what makes this segment Y-03. It takes key type, key and transaction id
// from the same sources as the PIX record of the 400 layout, so both layouts send the same data.
constexpr TCampoBoleto kSegmentoY[] = {
    INICIO_SEGMENTO("Y"),
    { 18,  19, Fixo,    "03"},
    { 20,  80, Brancos},
    { 81,  81, Num,     kTipoChavePix},
    { 82, 158, Alfa,    kChavePix},
    {159, 193, Alfa,    kTxId},
    {194, 240, Brancos},
};
// The pieces are joined with nothing between them into the 200 columns from 19 to 218. Each one
// must therefore arrive already filled to its full width: at 40 columns a piece, five fit and the
// second starts at 59, but a shorter first piece would pull all the following ones to the left.
constexpr TCampoBoleto kSegmentoS[] = {
    INICIO_SEGMENTO("S"),
    { 18,  18, Fixo,    "2"},
    { 19, 218, Alfa,    FONTE("Mensagem[3..7]", V(c).Mensagens.join(QString()))},
    {219, 240, Brancos},
};
#undef INICIO_SEGMENTO
// The lot counts its own header and trailer besides the segments, hence the plus 2: 10 titles with
// segments P, Q and R make 30, and 32 is written.
constexpr TCampoBoleto kTrailerLote240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "0001"},
    {  8,   8, Fixo,    "5"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do lote", c.SegmentosLote + 2)},
    { 24, 240, Brancos},
};
// Adds the header and trailer of the file to those of the lot, so the same 30 segments give 34.
// The fixed "000001" in 18 to 23 and the plus 4 both hold only while there is one lot.
constexpr TCampoBoleto kTrailerArquivo240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   7, Fixo,    "9999"},
    {  8,   8, Fixo,    "9"},
    {  9,  17, Brancos},
    { 18,  23, Fixo,    "000001"},
    { 24,  29, Num,     FONTE("Registros do arquivo", c.SegmentosLote + 4)},
    { 30, 240, Brancos},
};
// The segments use ContadorLote, which supplies the kSequencia of their common opening. Headers
// and trailers have no such field and leave the mode at its default. A new segment needs a table,
// an entry here and its place in the count used by both trailers.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo240},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote240},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoY, 240, kSegmentoY, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoS, 240, kSegmentoS, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote240},
    {TTipoRegistroCnab::TrailerArquivo, 240, kTrailerArquivo240},
};
// clang-format on

}  // namespace

// Made on the first call and shared from then on. It is given its width and records directly, so
// every record the 400 file may need has to be listed in kRegistros400.
const TLayoutCnabBoleto &TDOZuBancoSantander::LayoutCnab400() const
{
    static const TLayoutCnabBoleto lLayout("Santander CNAB 400", 400, kRegistros400);
    return lLayout;
}

// Works like the 400 one but with lines of 240 columns; the width given here has to match the one
// in each entry of kRegistros240.
const TLayoutCnabBoleto &TDOZuBancoSantander::LayoutCnab240() const
{
    static const TLayoutCnabBoleto lLayout("Santander CNAB 240", 240, kRegistros240);
    return lLayout;
}
