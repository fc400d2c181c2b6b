// Money Plus's records as tables: the CNAB 400 detail 1 (and with the first invoice's key),
// the protest-message record 3 and the guarantor's address record 7 over the base header,
// message record and trailer; CNAB 240 segments P, Q and R between the base headers and trailers.
#include "boleto/bancos/DOZuBancoBradescoMoneyPlus.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The context's bank must really be a TDOZuBancoBradescoMoneyPlus, as the cast does not check it.
const TDOZuBancoBradescoMoneyPlus::TValores &V(const TContextoBoleto &c)
{
    return static_cast<const TDOZuBancoBradescoMoneyPlus &>(c.Banco).Valores();
}

// Only the value 2 counts; a higher version number is handled like the others.
bool Versao2(const TContextoBoleto &c) { return c.Banco.LayoutVersaoArquivo() == 2; }
// ATamanho sets the number of blanks for version 2 and nothing else. ATexto is returned as it is,
// so it must already have that width: ("N", 1) gives one blank or "N".
QString SeNaoVersao2(const TContextoBoleto &c, const char *ATexto, int ATamanho)
{
    return Versao2(c) ? QString(ATamanho, u' ') : QString::fromLatin1(ATexto);
}

// An index past the last line gives an empty text, so the tables can ask for four lines of a title
// that has fewer. Negative indexes are not checked.
QString LinhaMensagem(const TDOZuTitulo &ATitulo, int AIndice)
{
    const TStringList &m = ATitulo.Mensagem();
    return AIndice < m.Count() ? m.Strings(AIndice) : QString();
}

// Both blanks are added even when a part is empty, so a street alone ends in two blanks. The
// district is left out, as record 3 and segment Q have their own columns for it.
QString Endereco(const TDOZuSacado &s) { return s.Logradouro() + u' ' + s.Numero() + u' ' + s.Complemento(); }

// Version 2: the first message line; the others: the guarantor's kind, document and name.
QString SacadorOuMensagem(const TContextoBoleto &c)
{
    // The same 60 columns, 335-394, serve two purposes, so under version 2 the guarantor's
    // document and name do not appear in record 1.
    if (Versao2(c))
        return LinhaMensagem(c.T(), 0);
    const TDOZuSacadoAvalista &a = c.T().Sacado().SacadoAvalista();
    // The fixed widths keep each piece in its place: 14 for the document and 40 for the name leave
    // six of the 60 columns for the kind. "111.222.333-44" becomes "00011122233344", and an empty
    // document becomes 14 zeros. left(40) is needed because leftJustified pads a short name but
    // does not cut a long one, which would run past the field.
    return c.Banco.DefineTipoSacadoAvalista(c.T()) + PadLeft(LetrasEDigitos(a.CNPJCPF()), 14, u'0') +
           a.NomeAvalista().left(40).leftJustified(40);
}

// Checks the count first, since a title without invoices has no object 0. Any invoices after the
// first are ignored.
QString PrimeiraChaveNFe(const TDOZuTitulo &ATitulo)
{
    return ATitulo.ListaDadosNFe().Count() > 0 ? ATitulo.ListaDadosNFe().GetObject(0)->ChaveNFe() : QString();
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
// Used by record 1 alone; record 7 and segment P read the Carteira text without this conversion.
constexpr TFonteBoleto kCarteira3 = FONTE("Carteira", Inteiro(c.T().Carteira().trimmed()));

// clang-format off
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   1, Fixo,    "1"},
    {  2,  21, Zeros},
    { 22,  24, Num,     kCarteira3},
    { 25,  29, Num,     FONTE("Cedente.Agencia", Inteiro(SoDigitos(c.Cedente().Agencia())))},
    { 30,  36, Num,     FONTE("Cedente.Conta", Inteiro(SoDigitos(c.Cedente().Conta())))},
    { 37,  37, Num,     FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito().trimmed())},
    { 38,  52, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 53,  62, Brancos},
    { 63,  65, Alfa,    FONTE("Banco", Versao2(c) ? QStringLiteral("274") : QStringLiteral("000")), ComoGuardado},
    { 66,  66, Alfa,    FONTE("CodigoMulta", c.T().PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("0"))},
    { 67,  70, Num,     VALOR(Multa)},
    { 71,  81, Alfa,    VALOR(NossoNumero), ComoGuardado},
    { 82,  82, Alfa,    VALOR(Digito)},
    { 83,  92, Valor(2), FONTE("ValorDescontoAntDia", c.T().ValorDescontoAntDia())},
    { 93,  93, Alfa,    FONTE("CarteiraEnvio", Versao2(c) ? QStringLiteral(" ") : c.Banco.DefineCarteiraEnvio(c.T()))},
    { 94,  94, Alfa,    FONTE("Rateio", SeNaoVersao2(c, "N", 1))},
    { 95, 105, Brancos},
    {106, 106, Alfa,    FONTE("Aviso", SeNaoVersao2(c, "2", 1))},
    {107, 108, Alfa,    FONTE("Operacao", Versao2(c) ? QStringLiteral("01") : QStringLiteral("  ")), ComoGuardado},
    {109, 110, Alfa,    kMovimento, ComoGuardado},
    {111, 120, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 147, Zeros},
    {148, 149, Alfa,    VALOR(Especie)},
    {150, 150, Fixo,    "N"},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 160, Alfa,    VALOR(Instrucoes), ComoGuardado},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Num,     FONTE("DataDesconto", ComumCnab400::DataDesde2000(c.T().DataDesconto()))},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 205, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", ComumCnab400::TipoSacado(c.T(), "99")), ComoGuardado},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", Endereco(c.T().Sacado()))},
    {315, 326, Alfa,    FONTE("Sacado.Mensagem", c.T().Sacado().Mensagem())},
    {327, 334, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 394, Alfa,    FONTE("SacadoAvalista", SacadorOuMensagem(c))},
    {395, 400, Num,     kSequencia},
};
// Starts right after column 400 and has 44 columns, the length of an NF-e access key.
constexpr TCampoBoleto kChaveNFe[] = {
    {401, 444, Alfa,    FONTE("ListaDadosNFe[0].ChaveNFe", PrimeiraChaveNFe(c.T()))},
};
// Joined at compile time from the plain detail and the key field, so an edit to kDetalhe changes
// both forms of record 1. The columns of kDetalhe must keep ending at 400 or the key would no
// longer follow on.
constexpr auto kDetalheNFe = JuntarCamposCnab(kDetalhe, kChaveNFe);
// Column 1 holds "2", although kRegistros400 lists this table under Detalhe3. Messages start at
// the first line, so under version 2 that line goes out twice: here in 2-81 and in 335-394 of
// record 1. Columns 322-379 add the payer's number, district, state and city, of which record 1
// carries just the number, inside its address.
constexpr TCampoBoleto kMensagemProtesto[] = {
    {  1,   1, Fixo,    "2"},
    {  2,  81, Alfa,    FONTE("Mensagem[1]", LinhaMensagem(c.T(), 0))},
    { 82, 161, Alfa,    FONTE("Mensagem[2]", LinhaMensagem(c.T(), 1))},
    {162, 241, Alfa,    FONTE("Mensagem[3]", LinhaMensagem(c.T(), 2))},
    {242, 321, Alfa,    FONTE("Mensagem[4]", LinhaMensagem(c.T(), 3))},
    {322, 327, Alfa,    FONTE("Sacado.Numero", c.T().Sacado().Numero())},
    {328, 347, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {348, 349, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {350, 379, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {380, 394, Brancos},
    {395, 400, Num,     kSequencia},
};
// The guarantor's city in 20 and state in 2 share 55-76.
constexpr TCampoBoleto kAvalista[] = {
    {  1,   1, Fixo,    "7"},
    {  2,  46, Alfa,    FONTE("SacadoAvalista.Logradouro", c.T().Sacado().SacadoAvalista().Logradouro())},
    { 47,  54, Alfa,    FONTE("SacadoAvalista.CEP", SoDigitos(c.T().Sacado().SacadoAvalista().CEP()))},
    { 55,  74, Alfa,    FONTE("SacadoAvalista.Cidade", c.T().Sacado().SacadoAvalista().Cidade())},
    { 75,  76, Alfa,    FONTE("SacadoAvalista.UF", c.T().Sacado().SacadoAvalista().UF())},
    { 77, 366, Brancos},
    {367, 369, Num,     FONTE("Carteira", c.T().Carteira())},
    {370, 374, Num,     FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()))},
    {375, 381, Num,     FONTE("Cedente.Conta", c.Cedente().Conta())},
    {382, 382, Num,     FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    {383, 393, Num,     FONTE("NossoNumero", c.T().NossoNumero())},
    {394, 394, Alfa,    VALOR(Digito)},
    {395, 400, Num,     kSequencia},
};
// No record has a condition here, and all three follow the same sequence rule. Unlike Bradesco's
// record 2, the message record is not held back by this table when the title has few or no
// messages.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe3, 400, kMensagemProtesto, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe7, 400, kAvalista, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// The length must match the last column of kDetalheNFe: 400 plus the 44 of the key. Only record 1
// is replaced in this layout; the message and guarantor tables above are not part of it.
constexpr TRegistroBoleto kRegistrosNFe[] = {
    {TTipoRegistroCnab::Detalhe1, 444, kDetalheNFe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};

// Several fields come in pairs that repeat one test and must be changed together. Protest needs
// both a date and a number of days above zero, otherwise it is "3" with 0 days. Write-off needs a
// date later than the due date: due on 10 March and written off on 9 April gives "1" and 030,
// while the due date itself gives "2" and 000. Negative interest and discount amounts are sent as
// zero. An empty branch digit becomes "0", and a longer one keeps its first character.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO_LOTE_240("P"),
    { 18,  22, Num,     FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()))},
    { 23,  23, Alfa,    FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito().isEmpty() ? QStringLiteral("0") : c.Cedente().AgenciaDigito().left(1))},
    { 24,  35, Num,     FONTE("Cedente.Conta", c.Cedente().Conta())},
    { 36,  36, Num,     FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    { 37,  37, Brancos},
    { 38,  40, Num,     FONTE("Carteira", c.T().Carteira())},
    { 41,  45, Zeros},
    { 46,  56, Num,     FONTE("NossoNumero", c.T().NossoNumero())},
    { 57,  57, Alfa,    VALOR(Digito)},
    { 58,  58, Alfa,    FONTE("CaracTitulo", c.Banco.DefineCaracTitulo(c.T()))},
    { 59,  60, Fixo,    "11"},
    { 61,  61, Alfa,    FONTE("Cedente.ResponEmissao", c.Banco.DefineResponsavelEmissao())},
    { 62,  62, Alfa,    FONTE("Cedente.ResponEmissao", c.Banco.DefineResponsavelEmissao())},
    { 63,  77, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    { 78,  85, Data("ddmmyyyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    { 86, 100, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {101, 106, Zeros},
    {107, 108, Alfa,    VALOR(Especie), ComoGuardado},
    {109, 109, Alfa,    FONTE("Aceite", c.Banco.DefineAceite(c.T()))},
    {110, 117, Data("ddmmyyyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {118, 118, Alfa,    FONTE("CodigoMora", c.Banco.DefineCodigoMoraJuros(c.T()))},
    {119, 126, Num,     FONTE("DataMoraJuros", c.Banco.DefineDataMoraJuros(c.T()))},
    {127, 141, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros() > 0 ? c.T().ValorMoraJuros() : 0))},
    {142, 142, Alfa,    FONTE("CodigoDesconto", c.Banco.DefineCodigoDesconto(c.T()))},
    {143, 150, Num,     FONTE("DataDesconto", c.Banco.DefineDataDesconto(c.T()))},
    {151, 165, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto() > Currency() ? c.T().ValorDesconto() : Currency())},
    {166, 180, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {181, 195, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {196, 220, Alfa,    FONTE("SeuNumero", c.T().SeuNumero().isEmpty() ? c.T().NumeroDocumento() : c.T().SeuNumero())},
    {221, 221, Alfa,    FONTE("CodigoProtesto", c.T().DataProtesto() > 0 && c.T().DiasDeProtesto() > 0
                                                   ? c.Banco.DefineTipoDiasProtesto(c.T()) : QStringLiteral("3"))},
    {222, 223, Num,     FONTE("DiasDeProtesto", c.T().DataProtesto() > 0 && c.T().DiasDeProtesto() > 0 ? c.T().DiasDeProtesto() : 0)},
    {224, 224, Alfa,    FONTE("CodigoBaixa", c.T().DataBaixa() > 0 && c.T().DataBaixa() > c.T().Vencimento() ? QStringLiteral("1") : QStringLiteral("2"))},
    {225, 227, Num,     FONTE("DiasBaixa", c.T().DataBaixa() > 0 && c.T().DataBaixa() > c.T().Vencimento()
                                               ? DaysBetween(c.T().Vencimento(), c.T().DataBaixa()) : 0)},
    {228, 229, Fixo,    "09"},
    {230, 239, Zeros},
    {240, 240, Brancos},
};
// The guarantor columns 154-209 hold just zeros and blanks, so in this layout no segment carries
// the guarantor. The payer's kind is "2" for pJuridica and "1" for anything else.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO_LOTE_240("Q"),
    { 18,  18, Alfa,    FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("2") : QStringLiteral("1"))},
    { 19,  33, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    { 34,  73, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    { 74, 113, Alfa,    FONTE("Sacado.Endereco", Endereco(c.T().Sacado()))},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {129, 136, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {152, 153, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {154, 169, Zeros},
    {170, 209, Brancos},
    {210, 212, Zeros},
    {213, 240, Brancos},
};
// Columns 18-65, where Bradesco's segment R has the second and third discounts, are zeros here, so
// those discounts are not sent. A fine of 2.00 fills 75-89 as 000000000000200; a negative one is
// sent as zero.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO_LOTE_240("R"),
    { 18,  65, Zeros},
    { 66,  66, Alfa,    FONTE("CodigoMulta", c.Banco.DefineCodigoMulta(c.T()))},
    { 67,  74, Num,     FONTE("DataMulta", c.Banco.DefineDataMulta(c.T()))},
    { 75,  89, Valor(2), FONTE("PercentualMulta", TValorCnab::Real(c.T().PercentualMulta() > 0 ? c.T().PercentualMulta() : 0))},
    { 90, 199, Brancos},
    {200, 215, Zeros},
    {216, 216, Brancos},
    {217, 228, Zeros},
    {229, 230, Brancos},
    {231, 231, Fixo,    "3"},
    {232, 240, Brancos},
};
// The three segments share the batch counter and have no condition of their own.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
};
// clang-format on

}  // namespace

// Built on the first call and shared from then on; the version differences are settled by Versao2
// while fields are filled, so one layout serves every version.
const TLayoutCnabBoleto &TDOZuBancoBradescoMoneyPlus::LayoutCnab400() const
{
    static const TLayoutCnabBoleto lLayout("Money Plus CNAB 400", LayoutPadrao400(), {}, kRegistros400);
    return lLayout;
}

// A static member, as LayoutsDoBanco is const and calls it although it is not. It therefore cannot
// consult a bank object to choose a layout; whoever wants the 444-column form has to ask for it.
const TLayoutCnabBoleto &TDOZuBancoBradescoMoneyPlus::LayoutNFe400()
{
    static const TLayoutCnabBoleto lLayout("Money Plus CNAB 400 com NF-e", LayoutPadrao400(), {}, kRegistrosNFe);
    return lLayout;
}

// The version test used in the CNAB 400 detail plays no part in these segment tables.
const TLayoutCnabBoleto &TDOZuBancoBradescoMoneyPlus::LayoutCnab240() const
{
    static const TLayoutCnabBoleto lLayout("Money Plus CNAB 240", LayoutPadrao240(), {}, kRegistros240);
    return lLayout;
}

// The pointers refer to the static layouts inside the three methods, so a caller must not delete
// them, and a call here builds those that do not exist yet. A new layout has to be added to this
// list to be included.
QList<const TLayoutCnabBoleto *> TDOZuBancoBradescoMoneyPlus::LayoutsDoBanco() const
{
    return {&LayoutCnab400(), &LayoutNFe400(), &LayoutCnab240()};
}
