// BTG Pactual's CNAB 240 as tables: file and lot headers, segments P, Q, R (fine or message)
// and S (message lines 3 to 7), lot trailer with its count and total, file trailer.
#include "boleto/bancos/DOZuBancoBTGPactual.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

const TDOZuBancoBTGPactual &BTG(const TContextoBoleto &c) { return static_cast<const TDOZuBancoBTGPactual &>(c.Banco); }
const TDOZuBancoBTGPactual::TValores &V(const TContextoBoleto &c) { return BTG(c).Valores(); }

// Segment R carries both the fine and the first messages, so either one calls for it. A title with
// neither goes out with P and Q alone.
bool ComR(const TContextoBoleto &c) { return c.T().PercentualMulta() > 0 || c.T().Mensagem().Count() > 0; }
// R already takes two messages, so two give R alone and three give R and S. A title that passes
// here also passes ComR.
bool ComS(const TContextoBoleto &c) { return c.T().Mensagem().Count() > 2; }

QString CodigoMulta(const TDOZuTitulo &t)
{
    // The negated test sends zero, negative and NaN alike to "0". ComR and the date row of segment
    // R also ask for a percentage above zero; the three have to change together, or the code would
    // contradict the date beside it.
    if (!(t.PercentualMulta() > 0))
        return QStringLiteral("0");
    return t.MultaValorFixo() ? QStringLiteral("1") : QStringLiteral("2");
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// These constants hold expressions over c that run only when a record is written, and several
// tables share them: a change to kConta moves the account in both headers and in segment P.
constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
constexpr TFonteBoleto kInscricao = FONTE("Cedente.TipoInscricao", V(c).TipoInscricao);
constexpr TFonteBoleto kDocumentoCedente = FONTE("Cedente.CNPJCPF", V(c).CNPJCPF);
constexpr TFonteBoleto kConvenio = FONTE("Cedente.Convenio", c.Cedente().Convenio());
constexpr TFonteBoleto kAgencia = FONTE("Cedente.Agencia", c.Cedente().Agencia());
constexpr TFonteBoleto kAgenciaDigito = FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito());
constexpr TFonteBoleto kConta = FONTE("Cedente.Conta", V(c).Conta);
constexpr TFonteBoleto kContaDigito = FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito());
constexpr TFonteBoleto kNomeCedente = FONTE("Cedente.Nome", c.Cedente().Nome());
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));

// clang-format off
constexpr TCampoBoleto kHeaderArquivo[] = {
    {  1,   3, Num,     kBanco},
    {  4,   8, Fixo,    "00000"},
    {  9,  17, Brancos},
    { 18,  18, Alfa,    kInscricao},
    { 19,  32, Num,     kDocumentoCedente},
    { 33,  52, Alfa,    kConvenio},
    { 53,  57, Num,     kAgencia},
    { 58,  58, Alfa,    kAgenciaDigito},
    { 59,  70, Num,     kConta},
    { 71,  71, Alfa,    kContaDigito},
    { 72,  72, Brancos},
    { 73, 102, Alfa,    kNomeCedente},
    {103, 132, Alfa,    "BANCO BTG PACTUAL S.A."},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
    {164, 166, Num,     FONTE("LayoutVersaoArquivo", c.Banco.LayoutVersaoArquivo())},
    {167, 171, Num,     FONTE("DensidadeGravacao", c.Banco.DensidadeGravacao())},
    {172, 240, Brancos},
};
// The document takes 15 columns here against 14 in the file header, so what follows sits one place
// to the right: kConvenio starts at 34, not 33.
constexpr TCampoBoleto kHeaderLote[] = {
    {  1,   3, Num,     kBanco},
    {  4,  13, Fixo,    "00011R01  "},
    { 14,  16, Num,     FONTE("LayoutVersaoLote", c.Banco.LayoutVersaoLote())},
    { 17,  17, Brancos},
    { 18,  18, Alfa,    kInscricao},
    { 19,  33, Num,     kDocumentoCedente},
    { 34,  53, Alfa,    kConvenio},
    { 54,  58, Num,     kAgencia},
    { 59,  59, Alfa,    kAgenciaDigito},
    { 60,  71, Num,     kConta},
    { 72,  72, Alfa,    kContaDigito},
    { 73,  73, Alfa,    FONTE("Cedente.DigitoVerificadorAgenciaConta", c.Cedente().DigitoVerificadorAgenciaConta())},
    { 74, 103, Alfa,    kNomeCedente},
    {104, 183, Brancos},
    {184, 191, Zeros},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 207, Zeros},
    {208, 240, Brancos},
};
// Fills columns 1 to 17, so a table using it goes on at 18. The last row has no comma because the
// place of use supplies it.
#define INICIO_SEGMENTO(Letra)                  \
    {  1,   3, Num,     kBanco},                \
    {  4,   8, Fixo,    "00013"},               \
    {  9,  13, Num,     kSequencia},            \
    { 14,  14, Fixo,    Letra},                 \
    { 15,  15, Brancos},                        \
    { 16,  17, Alfa,    kMovimento, ComoGuardado}
// An empty SeuNumero gives way to the document number, so columns 196 to 220 still identify the
// title. Valor(2) amounts have two implied decimals: 1234.56 in 15 columns is 000000000123456.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO("P"),
    { 18,  22, Num,     kAgencia},
    { 23,  23, Brancos},
    { 24,  35, Num,     kConta},
    { 36,  36, Alfa,    kContaDigito},
    { 37,  37, Brancos},
    { 38,  57, Alfa,    FONTE("NossoNumero", c.T().NossoNumero())},
    { 58,  58, Alfa,    VALOR(Caracteristica)},
    { 59,  59, Alfa,    VALOR(FormaCadastro)},
    { 60,  60, Alfa,    VALOR(TipoDocumento)},
    { 61,  61, Alfa,    VALOR(Emissao)},
    { 62,  62, Alfa,    VALOR(Distribuicao)},
    { 63,  77, Alfa,    FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    { 78,  85, Data("ddmmyyyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    { 86, 100, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {101, 105, Zeros},
    {106, 106, Brancos},
    {107, 108, Alfa,    VALOR(Especie)},
    {109, 109, Alfa,    VALOR(Aceite)},
    {110, 117, Data("ddmmyyyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {118, 118, Alfa,    VALOR(JurosCodigo)},
    {119, 126, Num,     VALOR(JurosData)},
    {127, 141, Num,     VALOR(Juros)},
    {142, 142, Alfa,    VALOR(DescontoCodigo)},
    {143, 150, Num,     VALOR(DescontoData)},
    {151, 165, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {166, 180, Valor(2), FONTE("ValorIOF", c.T().ValorIOF())},
    {181, 195, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {196, 220, Alfa,    FONTE("SeuNumero", c.T().SeuNumero().isEmpty() ? c.T().NumeroDocumento() : c.T().SeuNumero())},
    {221, 221, Alfa,    VALOR(ProtestoCodigo)},
    {222, 223, Num,     VALOR(ProtestoDias)},
    {224, 224, Alfa,    VALOR(BaixaCodigo)},
    {225, 227, Num,     VALOR(BaixaDias)},
    {228, 229, Fixo,    "09"},
    {230, 239, Zeros},
    {240, 240, Brancos},
};
// The payer's document loses its punctuation but keeps letters: 12.345.678/0001-95 shrinks from 18
// characters to 14 and fits the 15 columns.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO("Q"),
    { 18,  18, Alfa,    VALOR(TipoSacado)},
    { 19,  33, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    { 34,  73, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    { 74, 113, Alfa,    VALOR(Endereco)},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {129, 136, Num,     VALOR(CEP)},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {152, 153, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {154, 154, Alfa,    VALOR(AvalistaTipo)},
    {155, 169, Alfa,    VALOR(AvalistaDocumento), ComoGuardado},
    {170, 209, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {210, 232, Zeros},
    {233, 240, Brancos},
};
// R may be sent for its messages alone; the code is then "0" and the lambda keeps the fine's date
// out of columns 67 to 74.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO("R"),
    { 18,  65, Zeros},
    { 66,  66, Alfa,    FONTE("CodigoMulta", CodigoMulta(c.T()))},
    { 67,  74, Data("ddmmyyyy"), FONTE("DataMulta", TValorCnab::Data(c.T().DataMulta())), {},
      [](const TContextoBoleto &c) { return c.T().PercentualMulta() > 0; }},
    { 75,  89, Num,     VALOR(Multa)},
    { 90,  99, Brancos},
    {100, 179, Alfa,    FONTE("Mensagem[1..2]", TDOZuBancoBTGPactual::MontarMensagens(c.T(), 1))},
    {180, 199, Brancos},
    {200, 215, Zeros},
    {216, 216, Brancos},
    {217, 228, Zeros},
    {229, 230, Brancos},
    {231, 231, Fixo,    "0"},
    {232, 240, Brancos},
};
constexpr TCampoBoleto kSegmentoS[] = {
    INICIO_SEGMENTO("S"),
    { 18,  18, Fixo,    "2"},
    { 19, 218, Alfa,    FONTE("Mensagem[3..7]", TDOZuBancoBTGPactual::MontarMensagens(c.T(), 2))},
    {219, 240, Brancos},
};
#undef INICIO_SEGMENTO
// Two is added for the lot's own header and trailer: two segments give 4. R and S are optional, so
// the count can't be worked out from the number of titles.
constexpr TCampoBoleto kTrailerLote[] = {
    {  1,   3, Num,     kBanco},
    {  4,   8, Fixo,    "00015"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do lote", BTG(c).RegistrosLote() + 2)},
    { 24,  29, Zeros},
    { 30,  46, Valor(2), FONTE("Total do lote", BTG(c).TotalLote())},
    { 47, 115, Zeros},
    {116, 240, Brancos},
};
// Four covers the lot's header and trailer and the file's: two segments give 6. The fixed 000001
// says one lot, in step with the 0001 in the lot's records.
constexpr TCampoBoleto kTrailerArquivo[] = {
    {  1,   3, Num,     kBanco},
    {  4,   8, Fixo,    "99999"},
    {  9,  17, Brancos},
    { 18,  23, Fixo,    "000001"},
    { 24,  29, Num,     FONTE("Registros do arquivo", BTG(c).RegistrosLote() + 4)},
    { 30,  35, Zeros},
    { 36, 240, Brancos},
};
// A null condition leaves a record unconditional, while ComR and ComS are asked about the current
// title. Only the segments take ContadorLote, whose number kSequencia writes in columns 9 to 13.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, ComR, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoS, 240, kSegmentoS, ComS, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerLote, 240, kTrailerLote},
    {TTipoRegistroCnab::TrailerArquivo, 240, kTrailerArquivo},
};
// clang-format on

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoBTGPactual::LayoutCnab240() const
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const TLayoutCnabBoleto lLayout("BTG Pactual CNAB 240", LayoutPadrao240(), {}, kRegistros);
    return lLayout;
}
