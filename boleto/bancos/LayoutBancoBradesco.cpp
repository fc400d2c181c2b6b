// Bradesco's remittance layouts as overlays of the base ones: the base CNAB 400 header and
// trailer with records 1, 2 (messages and further discounts) and 7 (guarantor), and the
// base CNAB 240 headers and trailers with segments P, Q and R.
#include "boleto/bancos/DOZuBancoBradesco.h"

#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast is unchecked, so a context given to these tables must hold a TDOZuBancoBradesco; with
// any other bank the reads would be undefined behaviour. V and A both go through it.
const TDOZuBancoBradesco &Bradesco(const TContextoBoleto &c) { return static_cast<const TDOZuBancoBradesco &>(c.Banco); }
const TDOZuBancoBradesco::TValores &V(const TContextoBoleto &c) { return Bradesco(c).Valores(); }
const TDOZuBancoBradesco::TArquivo &A(const TContextoBoleto &c) { return Bradesco(c).Arquivo(); }

// Puts a blank before a part once the result has text, even if that part is empty. Empty parts at
// the start vanish, but a later one leaves its blank: {"Rua A", "10", "", "Centro"} gives "Rua A
// 10  Centro", with two blanks.
QString Juntar(std::initializer_list<QString> APartes)
{
    QString r;
    for (const QString &p : APartes) {
        if (!r.isEmpty())
            r += u' ';
        r += p;
    }
    return r;
}

// The district is joined in because record 1 has no column of its own for it. Segment Q sends this
// same text and then the district again in 114-128.
QString EnderecoSacado(const TDOZuSacado &s) { return Juntar({s.Logradouro(), s.Numero(), s.Complemento(), s.Bairro()}); }

// Desconto2 and Desconto3 are the conditions on segment R's discount dates and amounts. They test
// the discount type alone, so an amount entered under tdNaoConcederDesconto does not satisfy them.
bool Desconto2(const TContextoBoleto &c) { return c.T().TipoDesconto2() != tdNaoConcederDesconto; }
bool Desconto3(const TContextoBoleto &c) { return c.T().TipoDesconto3() != tdNaoConcederDesconto; }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// Each source pairs a label with an expression over the context c, which is evaluated when a
// record is filled and not here. Tables that name the same constant change together.
constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
constexpr TFonteBoleto kMovimento = VALOR(Movimento);
// Trimmed and converted to a number, so "09" fills the three columns as 009 in records 1 and 2.
// Record 7 and segment P read the Carteira text directly and do not follow a change made here.
constexpr TFonteBoleto kCarteiraNumero = FONTE("Carteira", Inteiro(c.T().Carteira().trimmed()));
constexpr TFonteBoleto kAgenciaNumero = FONTE("Cedente.Agencia", A(c).Agencia);
constexpr TFonteBoleto kContaNumero = FONTE("Cedente.Conta", A(c).Conta);
constexpr TFonteBoleto kNossoNumero = VALOR(NossoNumero);
constexpr TFonteBoleto kDigito = VALOR(Digito);
constexpr TFonteBoleto kSeuNumero = FONTE("SeuNumero", c.T().SeuNumero());
constexpr TFonteBoleto kNumeroDocumento = FONTE("NumeroDocumento", c.T().NumeroDocumento());
constexpr TFonteBoleto kVencimento = FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()));
constexpr TFonteBoleto kDataDocumento = FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()));
constexpr TFonteBoleto kValorDocumento = FONTE("ValorDocumento", c.T().ValorDocumento());
constexpr TFonteBoleto kValorDesconto = FONTE("ValorDesconto", c.T().ValorDesconto());
constexpr TFonteBoleto kValorIOF = FONTE("ValorIOF", c.T().ValorIOF());
constexpr TFonteBoleto kValorAbatimento = FONTE("ValorAbatimento", c.T().ValorAbatimento());
constexpr TFonteBoleto kDocumentoSacado = FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()));
constexpr TFonteBoleto kNomeSacado = FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado());
constexpr TFonteBoleto kEnderecoSacado = FONTE("Sacado.Endereco", EnderecoSacado(c.T().Sacado()));
// The punctuation has to go because the field is eight columns wide: "01001-000" becomes
// "01001000". Record 1 writes it as text, segment Q as a number.
constexpr TFonteBoleto kCEP = FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()));
constexpr TFonteBoleto kNomeAvalista = FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista());

// clang-format off
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,  20, Zeros},
    { 21,  21, Fixo,    "0"},
    { 22,  24, Num,     kCarteiraNumero},
    { 25,  29, Num,     kAgenciaNumero},
    { 30,  36, Num,     kContaNumero},
    { 37,  37, Num,     FONTE("Cedente.ContaDigito", A(c).ContaDigito)},
    { 38,  62, Alfa,    kSeuNumero},
    { 63,  65, Fixo,    "000"},
    { 66,  66, Alfa,    FONTE("PercentualMulta", c.T().PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("0")),
                        ComoGuardado},
    { 67,  70, Num,     FONTE("PercentualMulta", V(c).Multa)},
    { 71,  81, Alfa,    kNossoNumero, ComoGuardado},
    { 82,  82, Alfa,    kDigito, ComoGuardado},
    { 83,  92, Valor(2), FONTE("ValorDescontoAntDia", c.T().ValorDescontoAntDia())},
    { 93,  93, Alfa,    FONTE("DefineCarteiraEnvio", c.Banco.DefineCarteiraEnvio(c.T())), ComoGuardado},
    { 94, 105, Brancos},
    {106, 106, Fixo,    "2"},
    {107, 108, Brancos},
    {109, 110, Alfa,    kMovimento, ComoGuardado},
    {111, 120, Alfa,    kNumeroDocumento},
    {121, 126, Data("ddmmyy"), kVencimento},
    {127, 139, Valor(2), kValorDocumento},
    {140, 147, Zeros},
    {148, 149, Alfa,    VALOR(Especie)},
    {150, 150, Fixo,    "N"},
    {151, 156, Data("ddmmyy"), kDataDocumento},
    {157, 160, Alfa,    VALOR(Instrucoes), ComoGuardado},
    {161, 173, Num,     FONTE("ValorMoraJuros (dia)", V(c).MoraDia)},
    {174, 179, Num,     VALOR(DataDesconto)},
    {180, 192, Valor(2), kValorDesconto},
    {193, 205, Valor(2), kValorIOF},
    {206, 218, Valor(2), kValorAbatimento},
    {219, 220, Alfa,    FONTE("DefineTipoSacado", c.Banco.DefineTipoSacado(c.T())), ComoGuardado},
    {221, 234, Num,     kDocumentoSacado},
    {235, 274, Alfa,    kNomeSacado},
    {275, 314, Alfa,    kEnderecoSacado},
    {315, 326, Alfa,    FONTE("Sacado.Mensagem", c.T().Sacado().Mensagem())},
    {327, 334, Alfa,    kCEP},
    {335, 394, Alfa,    FONTE("Avalista ou mensagem", V(c).Campo335)},
    {395, 400, Num,     kSequencia},
};
// The labels count from 2 because the list leaves the first message line out of this record, while
// the indexes start at 0. Four messages of 80 columns fill 2-321; value() gives an empty text past
// the end of the list, so a shorter list needs no check. The discount columns 322-359 carry no
// condition of their own, so they depend on this record being sent at all.
constexpr TCampoBoleto kMensagem400[] = {
    {  1,   1, Fixo,    "2"},
    {  2,  81, Alfa,    FONTE("Mensagem[2]", V(c).Mensagens.value(0))},
    { 82, 161, Alfa,    FONTE("Mensagem[3]", V(c).Mensagens.value(1))},
    {162, 241, Alfa,    FONTE("Mensagem[4]", V(c).Mensagens.value(2))},
    {242, 321, Alfa,    FONTE("Mensagem[5]", V(c).Mensagens.value(3))},
    {322, 327, Num,     FONTE("DataDesconto2", DataOuZeros(c.T().DataDesconto2(), "ddmmyy"))},
    {328, 340, Valor(2), FONTE("ValorDesconto2", c.T().ValorDesconto2())},
    {341, 346, Num,     FONTE("DataDesconto3", DataOuZeros(c.T().DataDesconto3(), "ddmmyy"))},
    {347, 359, Valor(2), FONTE("ValorDesconto3", c.T().ValorDesconto3())},
    {360, 366, Brancos},
    {367, 369, Num,     kCarteiraNumero},
    {370, 374, Num,     kAgenciaNumero},
    {375, 381, Num,     kContaNumero},
    {382, 382, Alfa,    FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito()), ComoGuardado},
    {383, 393, Alfa,    kNossoNumero, ComoGuardado},
    {394, 394, Alfa,    kDigito, ComoGuardado},
    {395, 400, Num,     kSequencia},
};
// Columns 367-400 line up with those of record 2, but several are read from other sources and with
// other field kinds, so a change to one tail does not reach the other. The address is trimmed
// after joining, since an empty district would otherwise leave a blank at the end; a blank left by
// an empty number in the middle stays.
constexpr TCampoBoleto kAvalista400[] = {
    {  1,   1, Fixo,    "7"},
    {  2,  46, Alfa,    FONTE("SacadoAvalista.Endereco",
                              Juntar({c.T().Sacado().SacadoAvalista().Logradouro(), c.T().Sacado().SacadoAvalista().Numero(),
                                      c.T().Sacado().SacadoAvalista().Bairro()}).trimmed())},
    { 47,  54, AlfaZeros, FONTE("SacadoAvalista.CEP", SoDigitos(c.T().Sacado().SacadoAvalista().CEP()))},
    { 55,  74, Alfa,    FONTE("SacadoAvalista.Cidade", c.T().Sacado().SacadoAvalista().Cidade())},
    { 75,  76, Alfa,    FONTE("SacadoAvalista.UF", c.T().Sacado().SacadoAvalista().UF())},
    { 77, 366, Brancos},
    {367, 369, Num,     FONTE("Carteira", c.T().Carteira())},
    {370, 374, Num,     FONTE("Cedente.Agencia", A(c).AgenciaDigitos)},
    {375, 381, Num,     FONTE("Cedente.Conta", c.Cedente().Conta())},
    {382, 382, AlfaDireita, FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    {383, 393, Num,     kNossoNumero},
    {394, 394, AlfaDireita, kDigito},
    {395, 400, Num,     kSequencia},
};
// Record 2 goes out when the title has a second message line.
bool ComMensagens(const TContextoBoleto &c) { return c.T().Mensagem().Count() > 1; }
// ComMensagens is the one condition here: a title with one message line gets no record 2, one with
// two lines does. That also decides whether the second and third discounts go out, as only record
// 2 carries them in this layout. Record 2 takes its sequence number by a different rule from
// records 1 and 7, though all three write it in 395-400.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem400, ComMensagens, TSequenciaCnab::Informada, true},
    {TTipoRegistroCnab::Detalhe7, 400, kAvalista400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};

// Binds the shared segment opening to this file's bank, sequence and movement sources, leaving
// just the letter to give. The opening covers columns 1-17, so each segment table has to continue
// at 18.
#define INICIO_SEGMENTO(Letra) INICIO_SEGMENTO_CNAB240(Letra, kBanco, kSequencia, kMovimento)
// Interest reaches 127-141 already in cents, hence Num and not Valor(2): 1.25 arrives as 125. The
// field applies just when the amount is above zero. Protesto and Baixa are each a single value
// spread over a code and its days, three columns in 221-223 and four in 224-227, so both must come
// at full width. When SeuNumero is empty, 196-220 carry the document number, which keeps the title
// identifiable there.
constexpr TCampoBoleto kSegmentoP[] = {
    INICIO_SEGMENTO("P"),
    { 18,  22, Num,     FONTE("Cedente.Agencia", A(c).AgenciaDigitos)},
    { 23,  23, Alfa,    FONTE("Cedente.AgenciaDigito", A(c).AgenciaDigito), ComoGuardado},
    { 24,  35, Num,     FONTE("Cedente.Conta", c.Cedente().Conta())},
    { 36,  36, Num,     FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    { 37,  37, Brancos},
    { 38,  40, Num,     FONTE("Carteira", c.T().Carteira())},
    { 41,  45, Zeros},
    { 46,  56, Num,     FONTE("NossoNumero", c.T().NossoNumero())},
    { 57,  57, Alfa,    kDigito, ComoGuardado},
    { 58,  58, Alfa,    FONTE("DefineCaracTitulo", c.Banco.DefineCaracTitulo(c.T())), ComoGuardado},
    { 59,  60, Fixo,    "11"},
    { 61,  61, Alfa,    FONTE("DefineResponsavelEmissao", c.Banco.DefineResponsavelEmissao()), ComoGuardado},
    { 62,  62, Alfa,    FONTE("DefineResponsavelEmissao", c.Banco.DefineResponsavelEmissao()), ComoGuardado},
    { 63,  77, Alfa,    kNumeroDocumento},
    { 78,  85, Data("ddmmyyyy"), kVencimento},
    { 86, 100, Valor(2), kValorDocumento},
    {101, 105, Zeros},
    {106, 106, Fixo,    "0"},
    {107, 108, Alfa,    VALOR(Especie)},
    {109, 109, Alfa,    VALOR(Aceite), ComoGuardado},
    {110, 117, Data("ddmmyyyy"), kDataDocumento},
    {118, 118, Alfa,    VALOR(CodigoJuros), ComoGuardado},
    {119, 126, Num,     VALOR(DataJuros)},
    {127, 141, Num,     FONTE("ValorMoraJuros", Centavos(c.T().ValorMoraJuros())), {},
                        [](const TContextoBoleto &c) { return c.T().ValorMoraJuros() > 0; }},
    {142, 142, Alfa,    VALOR(CodigoDesconto), ComoGuardado},
    {143, 150, Num,     VALOR(DataDesconto)},
    {151, 165, Valor(2), kValorDesconto},
    {166, 180, Valor(2), kValorIOF},
    {181, 195, Valor(2), kValorAbatimento},
    {196, 220, Alfa,    FONTE("SeuNumero", c.T().SeuNumero().isEmpty() ? c.T().NumeroDocumento() : c.T().SeuNumero())},
    {221, 223, Alfa,    VALOR(Protesto), ComoGuardado},
    {224, 227, Alfa,    VALOR(Baixa), ComoGuardado},
    {228, 229, Fixo,    "09"},
    {230, 239, Zeros},
    {240, 240, Brancos},
};
// A payer that is not pJuridica is sent as "1", whatever its kind. The document has 15 columns
// here against 14 in record 1, from the same source.
constexpr TCampoBoleto kSegmentoQ[] = {
    INICIO_SEGMENTO("Q"),
    { 18,  18, Alfa,    FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pJuridica ? QStringLiteral("2")
                                                                                    : QStringLiteral("1")), ComoGuardado},
    { 19,  33, Num,     kDocumentoSacado},
    { 34,  73, Alfa,    kNomeSacado},
    { 74, 113, Alfa,    kEnderecoSacado},
    {114, 128, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {129, 136, Num,     kCEP},
    {137, 151, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {152, 153, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {154, 154, Fixo,    "0"},
    {155, 169, AlfaZeros, FONTE("SacadoAvalista.CNPJCPF", c.T().Sacado().SacadoAvalista().CNPJCPF())},
    {170, 209, Alfa,    kNomeAvalista},
    {210, 212, Fixo,    "000"},
    {213, 240, Brancos},
};
// The two discount types in 18 and 42 are written without a condition, while their dates and
// amounts depend on Desconto2 and Desconto3. The fine is a percentage in hundredths: 2.00 becomes
// 200 and fills 75-89 as 000000000000200, provided it is above zero.
constexpr TCampoBoleto kSegmentoR[] = {
    INICIO_SEGMENTO("R"),
    { 18,  18, Alfa,    FONTE("TipoDesconto2", c.Banco.TipoDescontoToString(c.T().TipoDesconto2())), ComoGuardado},
    { 19,  26, Num,     FONTE("DataDesconto2", DataOuZeros(c.T().DataDesconto2(), "ddmmyyyy")), {}, Desconto2},
    { 27,  41, Valor(2), FONTE("ValorDesconto2", c.T().ValorDesconto2()), {}, Desconto2},
    { 42,  42, Alfa,    FONTE("TipoDesconto3", c.Banco.TipoDescontoToString(c.T().TipoDesconto3())), ComoGuardado},
    { 43,  50, Num,     FONTE("DataDesconto3", DataOuZeros(c.T().DataDesconto3(), "ddmmyyyy")), {}, Desconto3},
    { 51,  65, Valor(2), FONTE("ValorDesconto3", c.T().ValorDesconto3()), {}, Desconto3},
    { 66,  66, Alfa,    FONTE("DefineCodigoMulta", c.Banco.DefineCodigoMulta(c.T())), ComoGuardado},
    { 67,  74, Num,     FONTE("DefineDataMulta", c.Banco.DefineDataMulta(c.T()))},
    { 75,  89, Num,     FONTE("PercentualMulta", Centavos(c.T().PercentualMulta())), {},
                        [](const TContextoBoleto &c) { return c.T().PercentualMulta() > 0; }},
    { 90, 127, Brancos},
    {128, 135, Zeros},
    {136, 199, Brancos},
    {200, 215, Zeros},
    {216, 216, Brancos},
    {217, 228, Zeros},
    {229, 230, Brancos},
    {231, 231, Fixo,    "3"},
    {232, 240, Brancos},
};
#undef INICIO_SEGMENTO
// None of the segments has a condition, so this table drops none of them. All three number
// themselves from the batch counter, which the segment opening writes through kSequencia.
constexpr TRegistroBoleto kRegistros240[] = {
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoR, 240, kSegmentoR, nullptr, TSequenciaCnab::ContadorLote},
};
// clang-format on

}  // namespace

// The layout is built on the first call and then shared by all objects of this bank, so nothing
// belonging to one bank object or title may be stored in it. Such differences must come through
// the context.
const TLayoutCnabBoleto &TDOZuBancoBradesco::LayoutCnab400() const
{
    static const TLayoutCnabBoleto lLayout("Bradesco CNAB 400", LayoutPadrao400(), {}, kRegistros400);
    return lLayout;
}

// Also built once and shared; the returned reference stays valid until the program's static
// objects are destroyed.
const TLayoutCnabBoleto &TDOZuBancoBradesco::LayoutCnab240() const
{
    static const TLayoutCnabBoleto lLayout("Bradesco CNAB 240", LayoutPadrao240(), {}, kRegistros240);
    return lLayout;
}
