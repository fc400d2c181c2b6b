// Unicred RS's records as tables: CNAB 240 segments P, Q and R between the base headers and
// trailers, and the CNAB 400 detail between the base header and trailer.
#include "boleto/bancos/DOZuBancoUnicredRS.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast checks nothing at run time, so the tables below need a context whose Banco really is a
// TDOZuBancoUnicredRS.
const TDOZuBancoUnicredRS &Unicred(const TContextoBoleto &c) { return static_cast<const TDOZuBancoUnicredRS &>(c.Banco); }
// NossoNumero and Digito are joined in segment P (38 to 48) and in the CNAB 400 detail (68 to 82).
// The detail also writes them apart, in 193 to 202 and 203.
const TDOZuBancoUnicredRS::TValores &V(const TContextoBoleto &c) { return Unicred(c).Valores(); }

// A company gives 2 whatever its document. For anyone else the document decides: 1 when filled in,
// 0 when empty. With the company test first, a company without a document is still 2.
QString PessoaAvalista(const TDOZuSacadoAvalista &a)
{
    return a.Pessoa() == pJuridica ? QStringLiteral("2") : !a.CNPJCPF().isEmpty() ? QStringLiteral("1") : QStringLiteral("0");
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// FONTE pairs a label with an expression over the context c. The tables are constexpr, so the
// expression is evaluated when a record is written, with the title c carries at that moment.
constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);

// clang-format off
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO_LOTE_240("P"),
    { 18,  22, Num,     FONTE("Cedente.Agencia", c.Cedente().Agencia())},
    { 23,  23, Alfa,    FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito())},
    { 24,  35, Num,     FONTE("Cedente.Conta", c.Cedente().Conta())},
    { 36,  36, Num,     FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    { 37,  37, Fixo,    "0"},
    { 38,  48, AlfaZeros, FONTE("NossoNumero", V(c).NossoNumero + V(c).Digito)},
    { 49,  56, Brancos},
    { 57,  58, Num,     FONTE("Carteira", c.T().Carteira())},
    { 59,  62, Brancos},
    { 63,  77, Alfa,    VALOR(Documento)},
    { 78,  85, Data("ddmmyyyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    { 86, 100, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {101, 106, Brancos},
    {107, 107, Fixo,    "N"},
    {108, 108, Alfa,    VALOR(Caucionada)},
    {109, 109, Alfa,    FONTE("Aceite", c.Banco.DefineAceite(c.T()))},
    {110, 117, Data("ddmmyyyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {118, 118, Num,     VALOR(CodigoMora)},
    {119, 126, Brancos},
    {127, 141, Num,     VALOR(ValorMora)},
    {142, 142, Num,     FONTE("CodigoDesconto", c.Banco.DefineCodigoDesconto(c.T()))},
    {143, 150, Data("ddmmyyyy"), FONTE("DataDesconto", TValorCnab::Data(
        c.T().ValorDesconto() > 0 && c.T().DataDesconto() > 0 ? c.T().DataDesconto() : 0))},
    {151, 165, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto() > 0 ? c.T().ValorDesconto() : Currency())},
    {166, 180, Brancos},
    {181, 195, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {196, 220, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    {221, 221, Num,     VALOR(Protesto)},
    {222, 223, Num,     VALOR(DiasProtesto)},
    {224, 227, Brancos},
    {228, 239, Fixo,    "090000000000"},
    {240, 240, Brancos},
};
// Fields run on without gap or overlap up to 240, so widening one means moving its neighbours. A
// payer that is not pJuridica gets 1, with no code for other kinds. The address parts are joined
// by single spaces even when one is empty.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO_LOTE_240("Q"),
    { 18,  18, Num,     FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("2") : QStringLiteral("1"))},
    { 19,  33, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    { 34,  73, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' +
                                                 c.T().Sacado().Complemento())},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {129, 136, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {152, 153, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {154, 154, Num,     FONTE("SacadoAvalista.Pessoa", PessoaAvalista(c.T().Sacado().SacadoAvalista()))},
    {155, 169, Num,     FONTE("SacadoAvalista.CNPJCPF", LetrasEDigitos(c.T().Sacado().SacadoAvalista().CNPJCPF()))},
    {170, 209, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {210, 240, Brancos},
};
// ValorMulta goes through Num, not Valor(2): the table does no two-decimal scaling, so the value
// must arrive in the form the field holds.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO_LOTE_240("R"),
    { 18,  65, Brancos},
    { 66,  66, Num,     VALOR(CodigoMulta)},
    { 67,  74, Brancos},
    { 75,  89, Num,     VALOR(ValorMulta)},
    { 90, 240, Brancos},
};
// The segments of a title are numbered one by one from the batch counter. Segment P writes the
// discount date only when value and date are both above zero, so a leftover date does not go out
// without its discount.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
};

// Inteiro drops leading zeros and the Num field puts back what its width needs: 0123 becomes 123
// and is written 00123.
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", Inteiro(SoDigitos(c.Cedente().Agencia())));
// Used at two widths, 12 positions (8 to 19) and 7 (30 to 36). Dropping leading zeros lets a
// padded account fit the narrow one: 000012345 becomes 12345, written 000000012345 and then
// 0012345.
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", Inteiro(SoDigitos(c.Cedente().Conta())));
constexpr TFonteBoleto kContaDigito = FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito());
// Branch, account and digit are written twice from the same sources, so the copies cannot drift
// apart. Unlike segment P, this record passes on the discount date without looking at the
// discount's value.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   6, Num,     kAgencia},
    {  7,   7, Alfa,    FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito())},
    {  8,  19, Num,     kConta},
    { 20,  20, Alfa,    kContaDigito},
    { 21,  21, Fixo,    "0"},
    { 22,  24, Num,     FONTE("Carteira", Inteiro(c.T().Carteira().trimmed()))},
    { 25,  29, Num,     kAgencia},
    { 30,  36, Num,     kConta},
    { 37,  37, Alfa,    kContaDigito},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  65, Num,     kBanco},
    { 66,  67, Fixo,    "00"},
    { 68,  82, Num,     FONTE("NossoNumero", V(c).NossoNumero + V(c).Digito)},
    { 83,  92, Valor(2), FONTE("ValorDescontoAntDia", c.T().ValorDescontoAntDia())},
    { 93,  93, Fixo,    "0"},
    { 94, 105, Brancos},
    {106, 106, Fixo,    "0"},
    {107, 108, Brancos},
    {109, 110, Num,     kMovimento},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 150, Zeros},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 160, Num,     FONTE("Instrucoes", c.Banco.DefineInstrucoesProtestoBaixa(c.T()))},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Data("ddmmyy"), FONTE("DataDesconto", TValorCnab::Data(c.T().DataDesconto()))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 202, Num,     VALOR(NossoNumero)},
    {203, 203, Num,     VALOR(Digito)},
    {204, 205, Fixo,    "00"},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Num,     FONTE("Sacado.Pessoa", c.Banco.DefineTipoSacado(c.T()))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {327, 334, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 354, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {355, 356, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {357, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoUnicredRS::LayoutCnab240() const
{
    // Built on the first call and kept to the end of the program, so the returned reference stays
    // valid. All objects of the class share it: title data must come through the context. The
    // empty {} replaces no part of the base records.
    static const TLayoutCnabBoleto lLayout("Unicred RS CNAB 240", LayoutPadrao240(), {}, kRegistros240);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoUnicredRS::LayoutCnab400() const
{
    // Built once like the CNAB 240 layout, over the 400-position base.
    static const TLayoutCnabBoleto lLayout("Unicred RS CNAB 400", LayoutPadrao400(), {}, kRegistros400);
    return lLayout;
}
