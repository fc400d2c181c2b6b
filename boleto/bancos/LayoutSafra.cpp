// Safra's files as tables: the CNAB 400 overlay with its detail record, the CNAB 240 overlay
// with segments P, Q and R and the batch totals by characteristic, and both returns.
#include "boleto/bancos/DEZOzAradeDiduv.h"

#include "Exception.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

using TContextoFontes = TContextoBoleto;

// The cast is unchecked, so these tables may only be used with a context whose Banco is a
// DEZOzAradeDiduv. That holds for the layouts returned at the end by this class's own methods.
// Using one of the tables for a bank of another class would make V and R read memory that isn't
// there.
const DEZOzAradeDiduv &Safra(const TContextoBoleto &c) { return static_cast<const DEZOzAradeDiduv &>(c.Banco); }
// Values already worked out for the title, read here and not computed. The 400 detail and the 240
// segments are the tables that use them, so they must be filled before a title's records are
// built.
const DEZOzAradeDiduv::TValores &V(const TContextoBoleto &c) { return Safra(c).Valores(); }
// Running state of the shipment: its number, the record counter and the accumulated totals. The
// trailers read it at the end, so counts and sums must be complete before a trailer is written.
const DEZOzAradeDiduv::TRemessa &R(const TContextoBoleto &c) { return Safra(c).Remessa(); }

// Takes the text by value because MaiusculasAsciiCnab changes its argument in place; the name held
// by the beneficiary stays as it was.
QString Maiusculas(QString ATexto)
{
    MaiusculasAsciiCnab(ATexto);
    return ATexto;
}
QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TStringList &m = ATitulo.Mensagem();
    return AIndice < m.Count() ? m.Strings(AIndice) : QString();
}
QString Mensagem240(const TDOZuTitulo &ATitulo)
{
    if (ATitulo.Mensagem().Count() == 0)
        return QString();
    return PadRight(LinhaMensagem(ATitulo, 0), 40, u' ') + PadRight(LinhaMensagem(ATitulo, 1), 40, u' ');
}
// One-digit person type, used in segment Q for both payer and guarantor. Values outside the three
// cases give 0. The 400 detail does not use it: there the payer's type comes from
// ComumCnab400::TipoSacado, in two columns.
QString Pessoa240(TDOZuPessoa APessoa)
{
    switch (APessoa) {
    case pFisica: return QStringLiteral("1");
    case pJuridica: return QStringLiteral("2");
    case pOutras: return QStringLiteral("9");
    default: return QStringLiteral("0");
    }
}
// Discount code for column 388 of the 400 detail only; segment P asks the bank's
// TipoDescontoToString instead, so a change here does not reach the 240 file. The codes skip from
// 3 to 5, and a type not listed becomes 0.
QString DescontoSafra(TDOZuTipoDesconto ATipo)
{
    switch (ATipo) {
    case tdValorFixoAteDataInformada: return QStringLiteral("1");
    case tdPercentualAteDataInformada: return QStringLiteral("2");
    case tdValorAntecipacaoDiaCorrido: return QStringLiteral("3");
    case tdPercentualSobreValorNominalDiaCorrido: return QStringLiteral("5");
    default: return QStringLiteral("0");
    }
}
int DiasBaixa(const TDOZuTitulo &t)
{
    // Both dates are reduced to whole days before subtracting, so the time of day does not shorten
    // the count: due on day 100 and written off on day 130 gives 30. A write-off date that is
    // unset, or not after the due date, gives 0. The result goes into three columns, 382 to 384.
    // Segment P does its own calculation for the same term.
    return t.DataBaixa() > t.Vencimento() ? int(qint64(t.DataBaixa()) - qint64(t.Vencimento())) : 0;
}

// Named sources shared by several tables, each an expression evaluated against the context when
// its field is written. Those that call c.T() need a current title, so they belong in detail and
// segment records; the header and trailer tables below avoid them. right(5) keeps the last five
// characters of the agency, 012345 becoming 12345, to fit the five columns of the 400 layout,
// whereas the 240 tables take the agency whole.
DEFINIR_FONTE(kAgencia5, "Cedente.Agencia", c.Cedente().Agencia().right(5))
DEFINIR_FONTE(kAgenciaZerosADireita, "Cedente.Agencia", c.Cedente().Agencia())
DEFINIR_FONTE(kConta, "Cedente.Conta", c.Cedente().Conta())
DEFINIR_FONTE(kContaDigito, "Cedente.ContaDigito", c.Cedente().ContaDigito())
DEFINIR_FONTE(kDocumentoCedente, "Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()).trimmed())
DEFINIR_FONTE(kNomeCedente, "Cedente.Nome", Maiusculas(c.Cedente().Nome()))
DEFINIR_FONTE(kAgora, "Agora", TValorCnab::Data(c.Agora))
DEFINIR_FONTE(kNumeroRemessa, "NumeroRemessa", R(c).NumeroRemessa)
DEFINIR_FONTE(kSequencia, "Sequencial", c.Sequencia)
DEFINIR_FONTE(kBanco, "Banco.Numero", c.Banco.Numero())
DEFINIR_FONTE(kMovimento, "Valores.Movimento", V(c).Movimento)
DEFINIR_FONTE(kNossoNumero, "NossoNumero", c.T().NossoNumero())
DEFINIR_FONTE(kVencimento, "Vencimento", TValorCnab::Data(c.T().Vencimento()))
DEFINIR_FONTE(kDataDocumento, "DataDocumento", TValorCnab::Data(c.T().DataDocumento()))
DEFINIR_FONTE(kValorDocumento, "ValorDocumento", c.T().ValorDocumento())
DEFINIR_FONTE(kAceite, "Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))
DEFINIR_FONTE(kDocumentoSacado, "Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()).trimmed())

// clang-format off
constexpr TCampoBoleto kContaHeader400[] = {
    { 27,  31, Num,     kAgencia5},
    { 32,  39, Num,     kConta},
    { 40,  40, Num,     kContaDigito},
    { 41,  46, Brancos},
};
// Six columns, so the year has two digits: 5 March 2024 is written 050324.
constexpr TCampoBoleto kDataHeader400[] = {{95, 100, Data("ddmmyy"), kAgora}};
// The shipment number takes the last three columns before the record sequence. The trailer and
// each detail repeat it in the same columns from the same source, so the three always agree.
constexpr TCampoBoleto kRemessaHeader400[] = {
    {101, 391, Brancos},
    {392, 394, Num,     kNumeroRemessa},
};
// Count and sum come from the shipment state, not from the titles, so both must have been
// accumulated while the details were written. Columns 395 to 400 are left to the standard layout.
constexpr TCampoBoleto kTotaisTrailer400[] = {
    {  2, 368, Brancos},
    {369, 376, Num,     FONTE("Quantidade de títulos", R(c).Quantidade400)},
    {377, 391, Valor(2), FONTE("Total dos títulos", R(c).Total400)},
    {392, 394, Num,     kNumeroRemessa},
};
// Each entry names a record of the standard layout, the column where the replacement begins and
// the fields that go there. The number must equal the first column of its table: 27 for
// kContaHeader400, which runs from 27 to 46. Moving a table's first field means changing it here
// too.
constexpr TTrocaBoleto kTrocas400[] = {
    {TTipoRegistroCnab::HeaderArquivo, 27, kContaHeader400},
    {TTipoRegistroCnab::HeaderArquivo, 95, kDataHeader400},
    {TTipoRegistroCnab::HeaderArquivo, 101, kRemessaHeader400},
    {TTipoRegistroCnab::TrailerArquivo, 2, kTotaisTrailer400},
};
// The fields cover columns 1 to 400 without gap or overlap; when one changes width, its neighbours
// must move as well. Instrucao3 also decides the second instruction: with 5 days there, 106 to 107
// get 05 and 159 to 160 get 10, whatever Instrucao2 holds; with 0, Instrucao2 is used. A missing
// interest date is written as blanks, while a missing discount date becomes zeros. Only the last
// nine characters of NossoNumero fit here. BlocoMulta arrives already composed for its 13 columns.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   3, Alfa,    FONTE("Cedente.TipoInscricao",
                              c.Cedente().TipoInscricao() == pFisica ? QStringLiteral("01") : QStringLiteral("02"))},
    {  4,  17, Num,     kDocumentoCedente},
    { 18,  22, Num,     kAgencia5},
    { 23,  30, Num,     kConta},
    { 31,  31, Num,     kContaDigito},
    { 32,  37, Brancos},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  71, Num,     FONTE("NossoNumero", c.T().NossoNumero().right(9))},
    { 72,  85, Brancos},
    { 86,  91, Alfa,    FONTE("DataMoraJuros", c.T().DataMoraJuros() > 0 ? DataOuZeros(c.T().DataMoraJuros(), "ddmmyy")
                                                                          : QStringLiteral("      "))},
    { 92, 101, Brancos},
    {102, 102, Fixo,    "0"},
    {103, 104, Fixo,    "00"},
    {105, 105, Brancos},
    {106, 107, Num,     FONTE("Instrucao3", Inteiro(c.T().Instrucao3()))},
    // One character, as the title holds it: another width is refused.
    {108, 108, Alfa,    FONTE("Carteira", c.T().Carteira()), ComoGuardado},
    {109, 110, Num,     kMovimento},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 142, Num,     kBanco},
    {143, 147, Fixo,    "00000"},
    {148, 149, AlfaDireita, FONTE("Valores.Especie", V(c).Especie)},
    {150, 150, Alfa,    kAceite},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 158, Num,     FONTE("Instrucao1", c.T().Instrucao1().trimmed())},
    {159, 160, Num,     FONTE("Instrucao2", Inteiro(c.T().Instrucao3()) >= 1 ? QStringLiteral("10")
                                                                           : c.T().Instrucao2().trimmed())},
    {161, 173, Num,     FONTE("ValorMoraJuros", Centavos(c.T().ValorMoraJuros()))},
    {174, 179, Num,     FONTE("DataDesconto", DataOuZeros(c.T().DataDesconto(), "ddmmyy"))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Num,     FONTE("Valores.BlocoMulta", V(c).BlocoMulta), ComoGuardado},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", ComumCnab400::TipoSacado(c.T(), "03"))},
    {221, 234, Num,     kDocumentoSacado},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero())},
    {315, 324, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {325, 326, Brancos},
    {327, 334, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 381, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().Avalista())},
    {382, 384, Num,     FONTE("DataBaixa", DiasBaixa(c.T()))},
    {385, 387, Brancos},
    {388, 388, Alfa,    FONTE("TipoDesconto", DescontoSafra(c.T().TipoDesconto()))},
    {389, 391, Fixo,    "422"},
    {392, 394, Num,     kNumeroRemessa},
    {395, 400, Num,     kSequencia},
};
// One record per title, numbered by its place in the file, since the header already occupies the
// first line.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, false},
};

// Agency and account block of 20 columns, counted from De. With 53 it gives the agency in 53 to
// 57, a blank in 58, the account in 59 to 70, its digit in 71 and a blank in 72, so the names can
// start at 73. The lot header has the same block one column later, from 54 to 73.
#define CONTA_240(De)                                                                         \
    {De,      De + 4,  AlfaZeros, kAgenciaZerosADireita},                                     \
    {De + 5,  De + 5,  Brancos},                                                               \
    {De + 6,  De + 17, Num,     kConta},                                                       \
    {De + 18, De + 18, AlfaDireita, kContaDigito},                                             \
    {De + 19, De + 19, Brancos}
// Columns 33 to 52 are blanked explicitly; without this entry the content of the standard layout
// would remain there.
constexpr TCampoBoleto kCedenteArquivo240[] = {{33, 52, Brancos}, CONTA_240(53)};
constexpr TCampoBoleto kNomesArquivo240[] = {
    { 73, 102, Alfa,    kNomeCedente},
    {103, 132, Alfa,    "BANCO SAFRA S/A"},
};
constexpr TCampoBoleto kFimArquivo240[] = {
    {167, 171, Fixo,    "01600"},
    {172, 240, Brancos},
};
// The document has 15 columns here, one more than the 14 of a CNPJ. Its source keeps letters as
// well as digits and drops the punctuation.
constexpr TCampoBoleto kCedenteLote240[] = {
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  53, Brancos},
    CONTA_240(54),
    { 74, 103, Alfa,    kNomeCedente},
};
#undef CONTA_240
// The date belongs to the whole boleto set, not to a title, since the lot header is written once
// for all of them.
constexpr TCampoBoleto kCreditoLote240[] = {
    {200, 207, Data("ddmmyyyy"), FONTE("DataCreditoLanc", TValorCnab::Data(c.Boleto.DataCreditoLanc()))},
};
// The counter covers the segment records only, so 2 is added for the lot's header and trailer. Two
// titles of three segments leave it at 6, and the lot reports 8. Each of the four characteristics
// then has six columns for the quantity and 17 for the value, taken from totals that must be
// complete by now.
constexpr TCampoBoleto kTotaisLote240[] = {
    { 18,  23, Num,     FONTE("Registros do lote", R(c).Sequencia + 2)},
    { 24,  29, Num,     FONTE("Simples.Quantidade", R(c).Simples.Quantidade)},
    { 30,  46, Valor(2), FONTE("Simples.Valor", R(c).Simples.Valor)},
    { 47,  52, Num,     FONTE("Vinculada.Quantidade", R(c).Vinculada.Quantidade)},
    { 53,  69, Valor(2), FONTE("Vinculada.Valor", R(c).Vinculada.Valor)},
    { 70,  75, Num,     FONTE("Caucionada.Quantidade", R(c).Caucionada.Quantidade)},
    { 76,  92, Valor(2), FONTE("Caucionada.Valor", R(c).Caucionada.Valor)},
    { 93,  98, Num,     FONTE("Descontada.Quantidade", R(c).Descontada.Quantidade)},
    { 99, 115, Valor(2), FONTE("Descontada.Valor", R(c).Descontada.Valor)},
};
// Lot header and trailer plus file header and trailer: a counter of 6 gives 10. The sum assumes a
// single lot, as does the fixed lot number in the segments.
constexpr TCampoBoleto kRegistrosArquivo240[] = {{24, 29, Num, FONTE("Registros do arquivo", R(c).Sequencia + 4)}};
constexpr TTrocaBoleto kTrocas240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 33, kCedenteArquivo240},
    {TTipoRegistroCnab::HeaderArquivo, 73, kNomesArquivo240},
    {TTipoRegistroCnab::HeaderArquivo, 167, kFimArquivo240},
    {TTipoRegistroCnab::HeaderLote, 19, kCedenteLote240},
    {TTipoRegistroCnab::HeaderLote, 200, kCreditoLote240},
    {TTipoRegistroCnab::TrailerLote, 18, kTotaisLote240},
    {TTipoRegistroCnab::TrailerArquivo, 24, kRegistrosArquivo240},
};

// The 17 columns common to the three segments; each table goes on from column 18. The lot number
// is fixed at 0001, and the record number has five columns.
#define INICIO_SEGMENTO(Letra)                                   \
    {  1,   3, Num,     kBanco},                                 \
    {  4,   7, Fixo,    "0001"},                                 \
    {  8,   8, Fixo,    "3"},                                    \
    {  9,  13, Num,     kSequencia},                             \
    { 14,  14, Fixo,    Letra},                                  \
    { 15,  15, Brancos},                                         \
    { 16,  17, Num,     kMovimento}
// Columns 61 and 62 depend on the lot layout version. With 60 they tell who issues and who
// distributes, 1 for the bank and 2 otherwise; with another version, 61 carries the characteristic
// and 62 is 2. A title without a document number sends its NossoNumero instead. The interest and
// discount dates are written only when their amounts are above zero, and are zeros otherwise, so a
// date never appears without its amount. The write-off term is 0 when no write-off date is set.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO("P"),
    { 18,  22, AlfaZeros, kAgenciaZerosADireita},
    { 23,  23, AlfaDireita, FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito())},
    { 24,  35, Num,     kConta},
    { 36,  36, AlfaDireita, kContaDigito},
    { 37,  37, Brancos},
    { 38,  57, Alfa,    kNossoNumero},
    { 58,  58, AlfaDireita, FONTE("Carteira", c.T().Carteira())},
    { 59,  59, Alfa,    FONTE("Cedente.TipoCarteira",
                              c.Cedente().TipoCarteira() == tctRegistrada ? QStringLiteral("1") : QStringLiteral("2"))},
    { 60,  60, Alfa,    FONTE("DefineTipoDocumento", c.Banco.DefineTipoDocumento())},
    { 61,  61, Alfa,    FONTE("Emissão ou característica", c.Banco.LayoutVersaoLote() != 60 ? V(c).Caracteristica
                                     : c.Cedente().ResponEmissao() == tbBancoEmite ? QStringLiteral("1") : QStringLiteral("2"))},
    { 62,  62, Alfa,    FONTE("Cedente.IdentDistribuicao",
                              c.Banco.LayoutVersaoLote() == 60 && c.Cedente().IdentDistribuicao() == tbBancoDistribui
                                  ? QStringLiteral("1") : QStringLiteral("2"))},
    { 63,  77, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento().isEmpty() ? c.T().NossoNumero()
                                                                                     : c.T().NumeroDocumento())},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 105, AlfaZeros, kAgenciaZerosADireita},
    {106, 106, Brancos},
    {107, 108, Alfa,    FONTE("Valores.Especie", V(c).Especie)},
    {109, 109, Alfa,    kAceite},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Alfa,    FONTE("Valores.CodigoJuros", V(c).CodigoJuros), ComoGuardado},
    {119, 126, Num,     FONTE("DataMoraJuros", c.T().ValorMoraJuros() > 0 ? DataOuZeros(c.T().DataMoraJuros(), "ddmmyyyy")
                                                                         : QStringLiteral("00000000"))},
    {127, 141, Num,     FONTE("Valores.ValorJuros", V(c).ValorJuros)},
    {142, 142, Alfa,    FONTE("TipoDesconto", c.Banco.TipoDescontoToString(c.T().TipoDesconto())), ComoGuardado},
    {143, 150, Num,     FONTE("DataDesconto", c.T().ValorDesconto() > Currency() ? DataOuZeros(c.T().DataDesconto(), "ddmmyyyy")
                                                                                : QStringLiteral("00000000"))},
    {151, 165, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {166, 180, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {181, 195, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {196, 220, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    {221, 221, AlfaDireita, FONTE("Valores.Protesto", V(c).Protesto)},
    {222, 223, Num,     FONTE("Valores.DiasProtesto", V(c).DiasProtesto)},
    {224, 224, AlfaDireita, FONTE("Instrucao2", c.T().Instrucao2().trimmed())},
    {225, 227, Num,     FONTE("DataBaixa", c.T().DataBaixa() > 0 ? DaysBetween(c.T().Vencimento(), c.T().DataBaixa()) : 0)},
    {228, 229, Fixo,    "09"},
    {230, 239, Fixo,    "0000000000"},
    {240, 240, Brancos},
};
// The postal code is split after its punctuation is removed: 12345-678 gives 12345 and 678. The
// address includes the complement, which the 400 detail does not send, within the same 40 columns.
// The guarantor's type is 0 when there is no document, so a guarantor's name alone does not set
// it.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO("Q"),
    { 18,  18, Alfa,    FONTE("Sacado.Pessoa", Pessoa240(c.T().Sacado().Pessoa()))},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado().trimmed())},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' +
                                                 c.T().Sacado().Complemento())},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro().trimmed())},
    {129, 133, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()).left(5))},
    {134, 136, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()).mid(5, 3))},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade().trimmed())},
    {152, 153, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {154, 154, Alfa,    FONTE("SacadoAvalista.Pessoa", c.T().Sacado().SacadoAvalista().CNPJCPF().isEmpty()
                                                           ? QStringLiteral("0")
                                                           : Pessoa240(c.T().Sacado().SacadoAvalista().Pessoa()))},
    // The guarantor's document by its letters and digits: its punctuation would cut the number.
    {155, 169, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {170, 209, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().Avalista())},
    {210, 212, Num,     kBanco},
    {213, 232, Alfa,    kNossoNumero},
    {233, 240, Brancos},
};
// PercentualMulta governs all three fine fields: at zero or below, the code, the date and the
// amount are all zero. Above zero, the code is 1 for a fixed value and 2 for a percentage, and the
// amount comes from PercentualMulta in both cases, in hundredths: 2.00 is written as 200 with
// leading zeros. Columns 18 to 65 are zeros.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO("R"),
    { 18,  18, Fixo,    "0"},
    { 19,  26, Zeros},
    { 27,  41, Zeros},
    { 42,  42, Fixo,    "0"},
    { 43,  50, Zeros},
    { 51,  65, Zeros},
    { 66,  66, Alfa,    FONTE("MultaValorFixo", c.T().PercentualMulta() <= 0 ? QStringLiteral("0")
                                                 : c.T().MultaValorFixo() ? QStringLiteral("1") : QStringLiteral("2"))},
    { 67,  74, Num,     FONTE("DataMulta", c.T().PercentualMulta() > 0 ? DataOuZeros(c.T().DataMulta(), "ddmmyyyy")
                                                                      : QStringLiteral("00000000"))},
    { 75,  89, Num,     FONTE("PercentualMulta", c.T().PercentualMulta() > 0 ? Centavos(c.T().PercentualMulta()) : 0)},
    { 90,  99, Brancos},
    {100, 179, Alfa,    FONTE("Mensagem", Mensagem240(c.T()))},
    {180, 240, Brancos},
};
#undef INICIO_SEGMENTO
// The order of the rows is the order in a title's group: P, then Q, then R. Each segment takes its
// own number from the lot counter, so the first title uses 1 to 3 and the second 4 to 6. The lot
// and file trailers count on this.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &DEZOzAradeDiduv::LayoutCnab400() const
{
    // Built on the first call and then shared by all objects of the class, so nothing specific to
    // one object or shipment may be stored in it; such data reaches the fields through the
    // context. Being static, it also keeps the returned reference valid.
    static const TLayoutCnabBoleto lLayout("Safra CNAB 400", LayoutPadrao400(), kTrocas400, kRegistros400);
    return lLayout;
}

const TLayoutCnabBoleto &DEZOzAradeDiduv::LayoutCnab240() const
{
    // Same single construction as for the 400 layout, here over the standard 240 one, with three
    // records per title instead of one.
    static const TLayoutCnabBoleto lLayout("Safra CNAB 240", LayoutPadrao240(), kTrocas240, kRegistros240);
    return lLayout;
}
