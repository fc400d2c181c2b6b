// Itaú's remittance layouts as overlays of the base ones: the CNAB 400 header, records 1, 2
// (fine), 3 (PIX), 5 (e-mail and guarantor), 61 and 62 (direct-mail portfolios), and the
// CNAB 240 headers' account fields with segments P, Q and R.
#include "boleto/bancos/DOZuBancoItau.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast is unchecked, so the context must carry an Itaú bank object. The layouts below are
// returned by TDOZuBancoItau itself, which is what keeps this true.
const TDOZuBancoItau &Itau(const TContextoBoleto &c) { return static_cast<const TDOZuBancoItau &>(c.Banco); }
// Source of values prepared for the title, such as Empresa and Campo352. They must be set before
// the writer evaluates the fields of that title.
const TDOZuBancoItau::TValores &V(const TContextoBoleto &c) { return Itau(c).Valores(); }
// Source of the branch, account and check digit used in the title records. The header account
// fields read the account and its digit from the Cedente instead.
const TDOZuBancoItau::TArquivo &A(const TContextoBoleto &c) { return Itau(c).Arquivo(); }

// The index counts from 0, and one past the end gives an empty string, so record 62 can ask for
// all five lines whatever the title holds.
QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TStringList &m = ATitulo.Mensagem();
    return AIndice < m.Count() ? m.Strings(AIndice) : QString();
}

// The two separators are added even when a part is empty: "Rua A", "10" and no complement give
// "Rua A 10 " with a trailing space.
QString Endereco(const TDOZuSacado &ASacado)
{
    return ASacado.Logradouro() + u' ' + ASacado.Numero() + u' ' + ASacado.Complemento();
}
// Joins the parts as Endereco does, but for the guarantor, whose type is a different class.
QString EnderecoAvalista(const TDOZuSacadoAvalista &AAvalista)
{
    return AAvalista.Logradouro() + u' ' + AAvalista.Numero() + u' ' + AAvalista.Complemento();
}

// The holder is made on first use, so it is reached through the title the writer was given.
QString TxId(const TDOZuTitulo &ATitulo) { return const_cast<TDOZuTitulo &>(ATitulo).QrCode().txId(); }

// A date of 0 counts as not given. The comparison is strict, so a date equal to the due date gives
// false.
bool DepoisDoVencimento(TDateTime AData, const TDOZuTitulo &ATitulo) { return AData > 0 && AData > ATitulo.Vencimento(); }

// An amount in cents (halves to even) as digits, for a field that is blank when it is not given.
QString CentavosTexto(Currency AValor, int ATamanho)
{
    // The raw value counts ten-thousandths, so dividing by 100 gives cents and the remainder is
    // the part to round.
    const qint64 lRaw = AValor.Raw();
    qint64 lCentavos = lRaw / 100;
    const qint64 lResto = lRaw % 100;
    // An exact half moves only an odd cent count. 12.3450 has raw 123450, giving 1234 cents and
    // remainder 50, and stays 1234; 12.3550 gives 1235 and 50, and becomes 1236.
    if (lResto > 50 || (lResto == 50 && (lCentavos & 1)))
        ++lCentavos;
    // With a size of 13, 1236 cents become 0000000001236. The text has to be complete here because
    // the fields that use it are Alfa, not Num.
    return PadLeft(QString::number(lCentavos), ATamanho, u'0');
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
// Used by the CNAB 400 records and, through the segment macro, by the CNAB 240 segments; the
// record tables decide how the number advances.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", A(c).Agencia);
// Account for the title records. It comes from the bank's Arquivo values and may not be swapped
// for kContaGuardada, which reads another source.
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", A(c).Conta);
// Account as the Cedente holds it, used only in the file and batch headers of both formats.
constexpr TFonteBoleto kContaGuardada = FONTE("Cedente.Conta", c.Cedente().Conta());
constexpr TFonteBoleto kContaDigito = FONTE("Cedente.ContaDigito", A(c).ContaDigito);
// Header counterpart of kContaDigito, paired with kContaGuardada so that number and digit come
// from the same object.
constexpr TFonteBoleto kContaDigitoCabecalho = FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito());
constexpr TFonteBoleto kCarteira = FONTE("Carteira", c.T().Carteira());
constexpr TFonteBoleto kNossoNumero = FONTE("NossoNumero", c.T().NossoNumero());
constexpr TFonteBoleto kSeuNumero = FONTE("SeuNumero", c.T().SeuNumero());
constexpr TFonteBoleto kNumeroDocumento = FONTE("NumeroDocumento", c.T().NumeroDocumento());
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
constexpr TFonteBoleto kValorIOF = FONTE("ValorIOF", c.T().ValorIOF());
constexpr TFonteBoleto kValorAbatimento = FONTE("ValorAbatimento", c.T().ValorAbatimento());
// Passed through Centavos before the writer sees it, so it goes into Num fields. The amounts that
// are handed over as they are, such as kValorDocumento, go into Valor(2) fields instead.
constexpr TFonteBoleto kJuros = FONTE("ValorMoraJuros", Centavos(c.T().ValorMoraJuros()));
// Converted like kJuros and therefore also placed in Num fields. It reads the percentage whatever
// kMultaValorFixo says.
constexpr TFonteBoleto kMulta = FONTE("PercentualMulta", Centavos(c.T().PercentualMulta()));
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));
constexpr TFonteBoleto kNomeSacado = FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado());
constexpr TFonteBoleto kEnderecoSacado = FONTE("Sacado.Endereco", Endereco(c.T().Sacado()));
constexpr TFonteBoleto kBairro = FONTE("Sacado.Bairro", c.T().Sacado().Bairro());
constexpr TFonteBoleto kCEP = FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()));
constexpr TFonteBoleto kCidade = FONTE("Sacado.Cidade", c.T().Sacado().Cidade());
constexpr TFonteBoleto kUF = FONTE("Sacado.UF", c.T().Sacado().UF());
constexpr TFonteBoleto kDocumentoAvalista =
    FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()));
constexpr TFonteBoleto kNomeAvalista = FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista());
// "1" marks a fixed amount and "2" everything else, in both record 2 and segment R.
constexpr TFonteBoleto kMultaValorFixo =
    FONTE("MultaValorFixo", c.T().MultaValorFixo() ? QStringLiteral("1") : QStringLiteral("2"));

// Used as a field condition in segment R only; record 2 writes its fine fields without it.
bool ComMulta(const TContextoBoleto &c) { return c.T().PercentualMulta() > 0; }
// The amount alone decides whether the second discount counts as given, so a date with a zero
// amount is treated as no discount.
bool ComDesconto2(const TContextoBoleto &c) { return c.T().ValorDesconto2() > Currency(); }
// Same rule for the third discount, tested independently of the second.
bool ComDesconto3(const TContextoBoleto &c) { return c.T().ValorDesconto3() > Currency(); }

// clang-format off
constexpr TCampoBoleto kContaHeader400[] = {
    { 27,  30, Num,     kAgencia},
    { 31,  32, Fixo,    "00"},
    { 33,  37, Num,     kContaGuardada},
    { 38,  38, Num,     kContaDigitoCabecalho},
    { 39,  46, Brancos},
};
// Blanks the whole stretch between the creation date area and the sequence number, leaving columns
// 395 to 400 to the base header.
constexpr TCampoBoleto kFimHeader400[] = {{101, 394, Brancos}};
// Each row names a record kind, a starting column and the fields that take over from there. The
// column equals the first column of its table, so the two must be changed together.
constexpr TTrocaBoleto kTrocas400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 27, kContaHeader400},
    {TTipoRegistroCnab::HeaderArquivo, 101, kFimHeader400},
};

// Replaces the whole of record 1, so its ranges must run from 1 to 400 without a gap. Columns 4 to
// 17 depend on Empresa: with "3" or "4" the document is the guarantor's, otherwise the
// beneficiary's. Columns 352 to 391 hold either the guarantor or a message, already chosen in
// Campo352. The discount amount is conditional on being above zero, while the discount date comes
// from the prepared values, so both have to agree.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Num,     VALOR(Empresa)},
    {  4,  17, Num,     FONTE("CNPJCPF", V(c).Empresa == QLatin1StringView("3") || V(c).Empresa == QLatin1StringView("4")
                                             ? LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF())
                                             : LetrasEDigitos(c.Cedente().CNPJCPF()))},
    { 18,  21, Num,     kAgencia},
    { 22,  23, Fixo,    "00"},
    { 24,  28, Num,     kConta},
    { 29,  29, Alfa,    kContaDigito},
    { 30,  33, Brancos},
    { 34,  37, Fixo,    "0000"},
    { 38,  62, Alfa,    kSeuNumero},
    { 63,  70, Num,     kNossoNumero},
    { 71,  83, Zeros},
    { 84,  86, AlfaDireita, kCarteira},
    { 87, 107, Brancos},
    {108, 108, Fixo,    "I"},
    {109, 110, Alfa,    kMovimento, ComoGuardado},
    {111, 120, Alfa,    kNumeroDocumento},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 142, Num,     kBanco},
    {143, 147, Fixo,    "00000"},
    {148, 149, Num,     VALOR(Especie)},
    {150, 150, Alfa,    VALOR(Aceite), ComoGuardado},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 158, Num,     VALOR(Instrucao1)},
    {159, 160, Num,     VALOR(Instrucao2)},
    {161, 173, Num,     kJuros},
    {174, 179, Num,     VALOR(DataDesconto)},
    {180, 192, Valor(2), kValorDesconto, {}, [](const TContextoBoleto &c) { return c.T().ValorDesconto() > Currency(); }},
    {193, 205, Valor(2), kValorIOF},
    {206, 218, Valor(2), kValorAbatimento},
    {219, 220, Num,     VALOR(TipoSacado)},
    {221, 234, Num,     kDocumentoSacado},
    {235, 264, Alfa,    kNomeSacado},
    {265, 274, Brancos},
    {275, 314, Alfa,    kEnderecoSacado},
    {315, 326, Alfa,    kBairro},
    {327, 334, Num,     kCEP},
    {335, 349, Alfa,    kCidade},
    {350, 351, Alfa,    kUF},
    {352, 391, Alfa,    FONTE("Avalista ou mensagem", V(c).Campo352), ComoGuardado},
    {392, 393, Num,     VALOR(DiasProtesto)},
    {394, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The date takes eight digits here, unlike the six-digit dates of record 1. The fine fills columns
// 11 to 23 as a number already converted by kMulta.
constexpr TCampoBoleto kMulta400[] = {
    {  1,   1, Fixo,    "2"},
    {  2,   2, Alfa,    kMultaValorFixo, ComoGuardado},
    {  3,  10, Num,     FONTE("DataMulta", DataOuZeros(c.T().DataMulta(), "ddmmyyyy"))},
    { 11,  23, Num,     kMulta},
    { 24, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Key and txId exclude each other: with an empty txId the key goes in columns 2 to 78, and with a
// txId the key field gets an empty string and columns 79 to 142 carry the identifier. Evaluating
// either field calls TxId, which may create the title's QR code holder.
constexpr TCampoBoleto kPix400[] = {
    {  1,   1, Fixo,    "3"},
    {  2,  78, Alfa,    FONTE("Cedente.PIX.Chave", TxId(c.T()).isEmpty() ? c.Cedente().PIX().Chave() : QString())},
    { 79, 142, Alfa,    FONTE("QrCode.txId", TxId(c.T()))},
    {143, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Date and amount of each extra discount share one condition, so they appear or stay blank
// together. A second discount of 10.00 is written as 0000000001000 in columns 360 to 372. The
// e-mail has 120 columns, and the guarantor's address is built by EnderecoAvalista.
constexpr TCampoBoleto kAvalista400[] = {
    {  1,   1, Fixo,    "5"},
    {  2, 121, Alfa,    FONTE("Sacado.Email", c.T().Sacado().Email())},
    {122, 123, Num,     VALOR(TipoAvalista)},
    {124, 137, Num,     kDocumentoAvalista},
    {138, 177, Alfa,    FONTE("SacadoAvalista.Endereco", EnderecoAvalista(c.T().Sacado().SacadoAvalista()))},
    {178, 189, Alfa,    FONTE("SacadoAvalista.Bairro", c.T().Sacado().SacadoAvalista().Bairro())},
    {190, 197, Num,     FONTE("SacadoAvalista.CEP", SoDigitos(c.T().Sacado().SacadoAvalista().CEP()))},
    {198, 212, Alfa,    FONTE("SacadoAvalista.Cidade", c.T().Sacado().SacadoAvalista().Cidade())},
    {213, 214, Alfa,    FONTE("SacadoAvalista.UF", c.T().Sacado().SacadoAvalista().UF())},
    {215, 353, Brancos},
    // Blanks, not zeros, for a discount that is not given.
    {354, 359, Alfa,    FONTE("DataDesconto2", DataOuZeros(c.T().DataDesconto2(), "ddmmyy")), {}, ComDesconto2},
    {360, 372, Alfa,    FONTE("ValorDesconto2", CentavosTexto(c.T().ValorDesconto2(), 13)), {}, ComDesconto2},
    {373, 378, Alfa,    FONTE("DataDesconto3", DataOuZeros(c.T().DataDesconto3(), "ddmmyy")), {}, ComDesconto3},
    {379, 391, Alfa,    FONTE("ValorDesconto3", CentavosTexto(c.T().ValorDesconto3(), 13)), {}, ComDesconto3},
    {392, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Repeats much of record 1 at other positions, so a change to a shared source reaches both while a
// change of columns does not. Document numbers have 15 columns here against 14 in record 1. The
// place of payment has its accents removed in the source expression itself.
constexpr TCampoBoleto kDireta61[] = {
    {  1,   2, Fixo,    "61"},
    {  3,   6, Num,     kAgencia},
    {  7,   8, Fixo,    "00"},
    {  9,  13, Num,     kConta},
    { 14,  14, Alfa,    kContaDigito},
    { 15,  17, AlfaDireita, kCarteira},
    { 18,  25, Num,     kNossoNumero},
    { 26,  26, Num,     VALOR(Digito)},
    { 27,  27, Fixo,    "0"},
    { 28,  31, Fixo,    "R$  "},
    { 32,  44, Valor(2), kValorDocumento},
    { 45,  54, Alfa,    kSeuNumero},
    { 55,  60, Data("ddmmyy"), kVencimento},
    { 61,  62, Num,     VALOR(Especie)},
    { 63,  63, Alfa,    VALOR(Aceite), ComoGuardado},
    { 64,  69, Data("ddmmyy"), kDataDocumento},
    { 70,  71, Num,     VALOR(TipoSacado)},
    { 72,  86, Num,     kDocumentoSacado},
    { 87, 116, Alfa,    kNomeSacado},
    {117, 125, Brancos},
    {126, 165, Alfa,    kEnderecoSacado},
    {166, 177, Alfa,    kBairro},
    {178, 185, Num,     kCEP},
    {186, 200, Alfa,    kCidade},
    {201, 202, Alfa,    kUF},
    {203, 232, Alfa,    kNomeAvalista},
    {233, 236, Brancos},
    {237, 291, Alfa,    FONTE("LocalPagamento", RemoverAcentosCnab(c.T().LocalPagamento()))},
    {292, 346, Brancos},
    {347, 348, Fixo,    "01"},
    {349, 363, Num,     kDocumentoAvalista},
    {364, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
constexpr TCampoBoleto kMensagens62[] = {
    {  1,   2, Fixo,    "62"},
    {  3,  71, Alfa,    FONTE("Mensagem[1]", LinhaMensagem(c.T(), 0))},
    { 72, 140, Alfa,    FONTE("Mensagem[2]", LinhaMensagem(c.T(), 1))},
    {141, 209, Alfa,    FONTE("Mensagem[3]", LinhaMensagem(c.T(), 2))},
    {210, 278, Alfa,    FONTE("Mensagem[4]", LinhaMensagem(c.T(), 3))},
    {279, 347, Alfa,    FONTE("Mensagem[5]", LinhaMensagem(c.T(), 4))},
    {348, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// Records 61 and 62 of the direct-mail portfolios are held as kinds 4 and 7.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMulta400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe3, 400, kPix400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe5, 400, kAvalista400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe4, 400, kDireta61, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe7, 400, kMensagens62, nullptr, TSequenciaCnab::Informada, true},
};

// Blanks the 20 agreement columns of the file header, whatever the base layout would put there.
constexpr TCampoBoleto kSemConvenioArquivo[] = {{33, 52, Brancos}};
constexpr TCampoBoleto kSemDigitoAgenciaArquivo[] = {{58, 58, Brancos}};
// Number, blank and check digit are swapped as one block, so columns 59 to 72 stay consistent with
// each other.
constexpr TCampoBoleto kContaArquivo[] = {
    { 59,  70, Num,     kContaGuardada},
    { 71,  71, Brancos},
    { 72,  72, Num,     kContaDigitoCabecalho},
};
// The three zeros in columns 226 to 228 are needed inside an otherwise blank stretch, which is why
// it is split in three.
constexpr TCampoBoleto kReservadoArquivo[] = {
    {172, 225, Brancos},
    {226, 228, Fixo,    "000"},
    {229, 240, Brancos},
};
// The batch header fields sit one column to the right of the file header ones: 34 to 53 here
// against 33 to 52 there.
constexpr TCampoBoleto kSemConvenioLote[] = {{34, 53, Brancos}};
constexpr TCampoBoleto kSemDigitoAgenciaLote[] = {{59, 59, Brancos}};
// Same block as kContaArquivo, shifted by one column. A change to the account format has to be
// made in both.
constexpr TCampoBoleto kContaLote[] = {
    { 60,  71, Num,     kContaGuardada},
    { 72,  72, Brancos},
    { 73,  73, Num,     kContaDigitoCabecalho},
};
// The kind matters as much as the column: 59 appears twice, as the start of the account in the
// file header and as the branch digit in the batch header. Columns not named here keep the base
// layout's fields.
constexpr TTrocaBoleto kTrocas240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 33, kSemConvenioArquivo},
    {TTipoRegistroCnab::HeaderArquivo, 58, kSemDigitoAgenciaArquivo},
    {TTipoRegistroCnab::HeaderArquivo, 59, kContaArquivo},
    {TTipoRegistroCnab::HeaderArquivo, 172, kReservadoArquivo},
    {TTipoRegistroCnab::HeaderLote, 34, kSemConvenioLote},
    {TTipoRegistroCnab::HeaderLote, 59, kSemDigitoAgenciaLote},
    {TTipoRegistroCnab::HeaderLote, 60, kContaLote},
};

// Fixes the three sources common to the segments, so each table gives only its letter and carries
// on at column 18. It is undefined after segment R to keep the name local.
#define INICIO_SEGMENTO(Letra) INICIO_SEGMENTO_CNAB240(Letra, kBanco, kSequencia, kMovimento)
// Columns 224 to 226 work as a pair on the write-off date. If it falls 40 days after the due date,
// the code is "1" and the count 40; if it is missing, equal or earlier, they are "0" and 0. Both
// use DepoisDoVencimento, so the test must stay the same in the two fields. The count has two
// columns, which leaves room for at most 99 days. Interest and first discount amounts are
// conditional on being above zero.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO("P"),
    { 18,  18, Fixo,    "0"},
    { 19,  22, Num,     kAgencia},
    { 23,  23, Brancos},
    { 24,  30, Zeros},
    { 31,  35, Num,     kConta},
    { 36,  36, Brancos},
    { 37,  37, Alfa,    kContaDigito, ComoGuardado},
    { 38,  40, AlfaDireita, kCarteira},
    { 41,  48, Num,     kNossoNumero},
    { 49,  49, Num,     VALOR(Digito)},
    { 50,  57, Brancos},
    { 58,  62, Zeros},
    { 63,  72, Alfa,    kNumeroDocumento},
    { 73,  77, Brancos},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 105, Zeros},
    {106, 106, Fixo,    "0"},
    {107, 108, Alfa,    VALOR(Especie)},
    {109, 109, Alfa,    VALOR(Aceite), ComoGuardado},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Fixo,    "0"},
    {119, 126, Num,     VALOR(DataJuros)},
    {127, 141, Num,     kJuros, {}, [](const TContextoBoleto &c) { return c.T().ValorMoraJuros() > 0; }},
    {142, 142, Fixo,    "0"},
    {143, 150, Num,     VALOR(DataDesconto)},
    {151, 165, Valor(2), kValorDesconto, {}, [](const TContextoBoleto &c) { return c.T().ValorDesconto() > Currency(); }},
    {166, 180, Valor(2), kValorIOF},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, Alfa,    kSeuNumero},
    {221, 221, Num,     VALOR(CodigoProtesto)},
    {222, 223, Num,     VALOR(DiasProtesto)},
    {224, 224, Alfa,    FONTE("DataBaixa", DepoisDoVencimento(c.T().DataBaixa(), c.T()) ? QStringLiteral("1")
                                                                                       : QStringLiteral("0")), ComoGuardado},
    {225, 226, Num,     FONTE("DataBaixa", DepoisDoVencimento(c.T().DataBaixa(), c.T())
                                               ? DaysBetween(c.T().Vencimento(), c.T().DataBaixa()) : 0)},
    {227, 239, Zeros},
    {240, 240, Brancos},
};
// Uses the same payer sources as record 1, but with other widths: the document has 15 columns
// instead of 14, and the district 15 instead of 12. The guarantor's type, document and name follow
// in columns 154 to 199.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO("Q"),
    { 18,  18, Num,     VALOR(TipoSacado)},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  63, Alfa,    kNomeSacado},
    { 64,  73, Brancos},
    { 74, 113, Alfa,    kEnderecoSacado},
    {114, 128, Alfa,    kBairro},
    {129, 136, Num,     kCEP},
    {137, 151, Alfa,    kCidade},
    {152, 153, Alfa,    kUF},
    {154, 154, Num,     VALOR(TipoAvalista)},
    {155, 169, Num,     kDocumentoAvalista},
    {170, 199, Alfa,    kNomeAvalista},
    {200, 209, Brancos},
    {210, 212, Fixo,    "000"},
    {213, 240, Brancos},
};
// The dates of the extra discounts are conditional on their amounts, while the amounts themselves
// are written without a condition. The three fine fields share ComMulta, so code, date and value
// are given or left out together. Unlike record 5, the amounts go in as Valor(2) and need no
// CentavosTexto.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO("R"),
    { 18,  18, Fixo,    "0"},
    { 19,  26, Num,     FONTE("DataDesconto2", DataOuZeros(c.T().DataDesconto2(), "ddmmyyyy")), {}, ComDesconto2},
    { 27,  41, Valor(2), FONTE("ValorDesconto2", c.T().ValorDesconto2())},
    { 42,  42, Fixo,    "0"},
    { 43,  50, Num,     FONTE("DataDesconto3", DataOuZeros(c.T().DataDesconto3(), "ddmmyyyy")), {}, ComDesconto3},
    { 51,  65, Valor(2), FONTE("ValorDesconto3", c.T().ValorDesconto3())},
    { 66,  66, Num,     kMultaValorFixo, {}, ComMulta},
    { 67,  74, Num,     FONTE("DataMulta", DataOuZeros(c.T().DataMulta(), "ddmmyyyy")), {}, ComMulta},
    { 75,  89, Num,     kMulta, {}, ComMulta},
    { 90,  99, Brancos},
    {100, 139, Brancos},
    {140, 199, Brancos},
    {200, 207, Zeros},
    {208, 215, Zeros},
    {216, 216, Brancos},
    {217, 228, Zeros},
    {229, 230, Brancos},
    {231, 231, Fixo,    "0"},
    {232, 240, Brancos},
};
#undef INICIO_SEGMENTO
// The segments take their number from the batch counter, not from the line as the CNAB 400 records
// do. Only P, Q and R are defined here; the headers are the base ones with kTrocas240 applied.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoItau::LayoutCnab400() const
{
    // Created once, on the first call, and shared by later calls. The base header is kept and
    // patched with kTrocas400, while the detail records are given whole by kRegistros400. Nothing
    // about a particular title is stored: the sources read the context when a field is evaluated.
    static const TLayoutCnabBoleto lLayout("Itaú CNAB 400", LayoutPadrao400(), kTrocas400, kRegistros400);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoItau::LayoutCnab240() const
{
    // Also a single shared object, built on the first call and separate from the CNAB 400 one, so
    // the swaps of one format do not touch the other.
    static const TLayoutCnabBoleto lLayout("Itaú CNAB 240", LayoutPadrao240(), kTrocas240, kRegistros240);
    return lLayout;
}
