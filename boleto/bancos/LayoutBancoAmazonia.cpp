// Banco da Amazônia's CNAB 240 remittance as tables: headers, segments P, Q and R, trailers.
#include "boleto/bancos/DOZuBancoAmazonia.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// An unchecked cast: the context must carry a TDOZuBancoAmazonia, as it does when the layout comes
// from that class's LayoutCnab240.
const TDOZuBancoAmazonia &Amazonia(const TContextoBoleto &c) { return static_cast<const TDOZuBancoAmazonia &>(c.Banco); }
const TDOZuBancoAmazonia::TValores &V(const TContextoBoleto &c) { return Amazonia(c).Valores(); }

// The check digits go into numeric columns, so a missing one is given as "0". Just a truly empty
// text is replaced; a blank character passes through unchanged.
QString OuZero(const QString &ATexto) { return ATexto.isEmpty() ? QStringLiteral("0") : ATexto; }

// Each result is two one-digit CNAB 240 codes side by side, who issues the slip and who
// distributes it. Segment P writes them together in columns 61 and 62, so every case must return
// exactly two characters.
QString Emissao(TDOZuResponEmissao AEmissao)
{
    switch (AEmissao) {
    case tbBancoEmite: return QStringLiteral("11");
    case tbBancoReemite: return QStringLiteral("41");
    case tbBancoNaoReemite: return QStringLiteral("52");
    // The bank prints the form and the beneficiary completes and sends it.
    case tbBancoPreEmite: return QStringLiteral("32");
    // Any other value ends up here, including one added to the enumeration later, and the default
    // label keeps the compiler from warning about the missing case.
    default: return QStringLiteral("22");
    }
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
// The bank class decides this code, and both headers write it as it comes (ComoGuardado), so it
// has to be exactly one character.
constexpr TFonteBoleto kTipoInscricao = FONTE("Cedente.TipoInscricao", c.Banco.DefineTipoInscricao());
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
// Reduced to digits although its header fields are alphanumeric: punctuation in the registered
// agreement does not reach the file.
constexpr TFonteBoleto kConvenio = FONTE("Cedente.Convenio", SoDigitos(c.Cedente().Convenio()));
constexpr TFonteBoleto kAgenciaDigitos = FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()));
// Segment P takes the agency as registered, while the two headers use the digits-only source
// above. Both carry the same source name, so a message that cites "Cedente.Agencia" does not tell
// which of them was read.
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", c.Cedente().Agencia());
constexpr TFonteBoleto kAgenciaDigito = FONTE("Cedente.AgenciaDigito", OuZero(c.Cedente().AgenciaDigito()));
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", c.Cedente().Conta());
constexpr TFonteBoleto kContaDigito = FONTE("Cedente.ContaDigito", OuZero(c.Cedente().ContaDigito()));
constexpr TFonteBoleto kNomeCedente = FONTE("Cedente.Nome", RemoverAcentosCnab(c.Cedente().Nome()));
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));

// clang-format off
constexpr TCampoBoleto kHeaderArquivo240[] = {
    {  1,   8, Fixo,    "00300000"},
    {  9,  17, Brancos},
    { 18,  18, Alfa,    kTipoInscricao, ComoGuardado},
    { 19,  32, Num,     kDocumentoCedente},
    { 33,  52, Alfa,    kConvenio},
    { 53,  57, Num,     kAgenciaDigitos},
    { 58,  58, Num,     kAgenciaDigito},
    { 59,  70, Num,     kConta},
    { 71,  71, Num,     kContaDigito},
    { 72,  72, Brancos},
    { 73, 102, Alfa,    kNomeCedente},
    {103, 132, Alfa,    "BANCO DA AMAZONIA"},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     kNumeroRemessa},
    {164, 171, Fixo,    "09000000"},
    {172, 191, Brancos},
    {192, 211, Alfa,    FONTE("Homologacao", c.Boleto.Homologacao() ? QStringLiteral("REMESSA-TESTE")
                                                                    : QStringLiteral("REMESSA-PRODUCAO"))},
    {212, 240, Brancos},
};
// Bank and lot are written as literals here, not read from the bank object. The document number is
// 15 columns wide against 14 in the file header, which moves the later account fields one column
// right: agency 54 to 58 here, 53 to 57 there.
constexpr TCampoBoleto kHeaderLote240[] = {
    {  1,  13, Fixo,    "00300011R01  "},
    { 14,  16, Fixo,    "047"},
    { 17,  17, Brancos},
    { 18,  18, Alfa,    kTipoInscricao, ComoGuardado},
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  53, Alfa,    kConvenio},
    { 54,  58, Num,     kAgenciaDigitos},
    { 59,  59, Num,     kAgenciaDigito},
    { 60,  71, Num,     kConta},
    { 72,  72, Num,     kContaDigito},
    { 73,  73, Brancos},
    { 74, 103, Alfa,    kNomeCedente},
    {104, 183, Brancos},
    {184, 191, Num,     kNumeroRemessa},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 207, Fixo,    "00000000"},
    {208, 240, Brancos},
};
// Fills columns 1 to 17 of a segment, so each table using it continues at 18. The last entry has
// no trailing comma because the place of use supplies it. The sequence has five columns, which
// limits the lot to 99999 segment records. The name is undefined after segment R, where its last
// use is.
#define INICIO_SEGMENTO(Letra)                                   \
    {  1,   8, Fixo,    "00300013"},                             \
    {  9,  13, Num,     kSequencia},                             \
    { 14,  14, Fixo,    Letra},                                  \
    { 15,  15, Brancos},                                         \
    { 16,  17, Alfa,    kMovimento}
// Interest above zero gives code 1 with its date; otherwise code 3, a zero date and a zero amount.
// The discount has three cases: no positive amount gives 0, an amount with a date gives 1, an
// amount without one gives 3. The code, date and amount expressions repeat the same tests and must
// change together. The wallet is read as a number and cut to its first digit, so "01" gives 1 and
// "17" also gives 1. A TipoDocumento of 0 is written as 1.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO("P"),
    { 18,  22, Num,     kAgencia},
    { 23,  23, Num,     kAgenciaDigito},
    { 24,  35, Num,     kConta},
    { 36,  36, Num,     kContaDigito},
    { 37,  37, Brancos},
    { 38,  57, Alfa,    VALOR(NossoNumero)},
    { 58,  58, Num,     FONTE("Carteira", QString::number(LerInteiroCnab(c.T().Carteira(), 0)).left(1))},
    { 59,  59, Fixo,    "1"},
    { 60,  60, Num,     FONTE("Cedente.TipoDocumento", c.Cedente().TipoDocumento() == 0 ? 1 : int(c.Cedente().TipoDocumento()))},
    { 61,  62, Alfa,    FONTE("Cedente.ResponEmissao", Emissao(c.Cedente().ResponEmissao()))},
    { 63,  77, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    { 78,  85, Data("ddmmyyyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    { 86, 100, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {101, 105, Num,     kAgencia},
    {106, 106, Num,     kAgenciaDigito},
    {107, 108, Alfa,    VALOR(Especie)},
    {109, 109, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {110, 117, Data("ddmmyyyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {118, 118, Alfa,    FONTE("CodigoMora", c.T().ValorMoraJuros() > 0 ? QStringLiteral("1") : QStringLiteral("3"))},
    {119, 126, Alfa,    FONTE("DataMoraJuros", c.T().ValorMoraJuros() > 0 ? DataOuZeros(c.T().DataMoraJuros(), "ddmmyyyy")
                                                                          : QStringLiteral("00000000"))},
    {127, 141, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(qMax(c.T().ValorMoraJuros(), 0.0)))},
    {142, 142, Alfa,    FONTE("CodigoDesconto", c.T().ValorDesconto() <= Currency() ? QStringLiteral("0")
                                                : c.T().DataDesconto() > 0           ? QStringLiteral("1")
                                                                                     : QStringLiteral("3"))},
    {143, 150, Alfa,    FONTE("DataDesconto", c.T().ValorDesconto() > Currency() ? DataOuZeros(c.T().DataDesconto(), "ddmmyyyy")
                                                                               : QStringLiteral("00000000"))},
    {151, 165, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto() > Currency() ? c.T().ValorDesconto() : Currency())},
    {166, 180, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {181, 195, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {196, 220, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    {221, 223, Alfa,    VALOR(Protesto)},
    {224, 224, Alfa,    VALOR(CodigoBaixa)},
    {225, 227, Num,     VALOR(DiasBaixa)},
    {228, 239, Fixo,    "090000000000"},
    {240, 240, Brancos},
};
// Street, number and complement are joined first and lose their accents in one pass. The two
// blanks are added even if number or complement is empty. A payer of any kind but pJuridica is
// written as "1".
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO("Q"),
    { 18,  18, Alfa,    FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("2") : QStringLiteral("1"))},
    { 19,  33, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    { 34,  73, AlfaDireita, FONTE("Sacado.NomeSacado", RemoverAcentosCnab(c.T().Sacado().NomeSacado()))},
    { 74, 113, AlfaDireita, FONTE("Sacado.Endereco", RemoverAcentosCnab(c.T().Sacado().Logradouro() + u' ' +
                                                     c.T().Sacado().Numero() + u' ' + c.T().Sacado().Complemento()))},
    {114, 128, AlfaDireita, FONTE("Sacado.Bairro", RemoverAcentosCnab(c.T().Sacado().Bairro()))},
    {129, 136, AlfaDireita, FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {137, 151, AlfaDireita, FONTE("Sacado.Cidade", RemoverAcentosCnab(c.T().Sacado().Cidade()))},
    {152, 153, AlfaDireita, FONTE("Sacado.UF", RemoverAcentosCnab(c.T().Sacado().UF()))},
    {154, 169, Zeros},
    {170, 209, Brancos},
    {210, 212, Fixo,    "000"},
    {213, 240, Brancos},
};
// Code, date and amount all hang on PercentualMulta being above zero, so they have to be edited as
// a set. A 2% fine gives code 2, the DataMoraJuros date and 000000000000200 in columns 75 to 89;
// zero or a negative percentage gives code 0, a zero date and a zero amount.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO("R"),
    { 18,  65, Zeros},
    { 66,  66, Alfa,    FONTE("CodigoMulta", c.T().PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("0"))},
    { 67,  74, Alfa,    FONTE("DataMulta", c.T().PercentualMulta() > 0 ? DataOuZeros(c.T().DataMoraJuros(), "ddmmyyyy")
                                                                       : QStringLiteral("00000000"))},
    { 75,  89, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(qMax(c.T().PercentualMulta(), 0.0)))},
    { 90, 199, Brancos},
    {200, 231, Zeros},
    {232, 240, Brancos},
};
#undef INICIO_SEGMENTO
// QtdRegsLote has to count the segment records alone, because the 2 adds the lot's header and this
// trailer. Three titles with P, Q and R make 9 + 2 = 11.
constexpr TCampoBoleto kTrailerLote240[] = {
    {  1,   8, Fixo,    "00300015"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do lote", c.Banco.QtdRegsLote() + 2)},
    { 24, 115, Zeros},
    {116, 240, Brancos},
};
// The 4 adds both headers and both trailers to the same counter, so the nine segments of three
// titles give 13. The counter is read from the bank object when the trailer is written, and must
// still hold the lot's total then. Columns 30 to 35 get "000003" if the bank's title numbers may
// be 20 long, and an empty text otherwise.
constexpr TCampoBoleto kTrailerArquivo240[] = {
    {  1,   8, Fixo,    "00399999"},
    {  9,  17, Brancos},
    { 18,  23, Fixo,    "000001"},
    { 24,  29, Num,     FONTE("Registros do arquivo", c.Banco.QtdRegsLote() + 4)},
    { 30,  35, Alfa,    FONTE("Contas a conciliar", c.Banco.TamanhoMaximoNossoNum() == 20 ? QStringLiteral("000003") : QString())},
    { 36, 240, Brancos},
};
// Segments P, Q and R share the lot counter as their sequence: with all three written, the first
// title takes 1 to 3 and the second starts at 4. Headers and trailers have no sequence. A segment
// added here must also be included in QtdRegsLote, or both trailer totals go wrong.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo240},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote240},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote240},
    {TTipoRegistroCnab::TrailerArquivo, 240, kTrailerArquivo240},
};
// clang-format on

}  // namespace

// Built once on the first call and shared by all instances. LayoutsDoBanco returns the address of
// this object, which stays valid because the static lives until the program ends.
const TLayoutCnabBoleto &TDOZuBancoAmazonia::LayoutCnab240() const
{
    static const TLayoutCnabBoleto lLayout("Banco da Amazônia CNAB 240", LayoutPadrao240(), {}, kRegistros240);
    return lLayout;
}

// CNAB 400 is refused: the walk of all layouts has only the CNAB 240 one.
QList<const TLayoutCnabBoleto *> TDOZuBancoAmazonia::LayoutsDoBanco() const { return {&LayoutCnab240()}; }
