// Unicred ES's records as tables over Unicred RS's: its own CNAB 240 file and lot headers (the
// segments are Unicred RS's, fed by this bank's values), the base CNAB 400 header with its
// name, its own CNAB 400 detail, and its CNAB 400 return.
#include "boleto/bancos/DOZuBancoUnicredES.h"

#include "Exception.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// Unchecked cast from the base bank: valid solely when c.Banco is a TDOZuBancoUnicredES. The
// overload further down does the same for the return context.
const TDOZuBancoUnicredES &Unicred(const TContextoBoleto &c) { return static_cast<const TDOZuBancoUnicredES &>(c.Banco); }
// The values have the type declared by Unicred RS, which lets that bank's segment tables read them
// without knowing this class.
const TDOZuBancoUnicredRS::TValores &V(const TContextoBoleto &c) { return Unicred(c).Valores(); }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// These sources read the bank, the beneficiary or the run and never the title, so both headers can
// use them before any title is current.
constexpr TFonteBoleto kBanco = FONTE("Banco.Numero", c.Banco.Numero());
constexpr TFonteBoleto kTipoInscricao = FONTE("Cedente.TipoInscricao", c.Banco.DefineTipoInscricao());
constexpr TFonteBoleto kDocumento = FONTE("Cedente.CNPJCPF", LetrasEDigitos(c.Cedente().CNPJCPF()));
constexpr TFonteBoleto kAgora = FONTE("Agora", TValorCnab::Data(c.Agora));
constexpr TFonteBoleto kNumeroRemessa = FONTE("NumeroRemessa", c.NumeroRemessa);
constexpr TFonteBoleto kNome = FONTE("Cedente.Nome", c.Cedente().Nome());

// clang-format off
constexpr TCampoBoleto kHeaderArquivo240[] = {
    {  1,   3, Num,     kBanco},
    {  4,   8, Fixo,    "00000"},
    {  9,  17, Brancos},
    { 18,  18, Num,     kTipoInscricao},
    { 19,  32, Num,     kDocumento},
    { 33,  52, Brancos},
    { 53,  57, Num,     FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()))},
    { 58,  58, Num,     FONTE("Cedente.AgenciaDigito", c.Banco.DefineDigitoAgencia())},
    { 59,  72, Num,     FONTE("Cedente.CodigoCedente", c.Banco.DefineCodigoCedenteHeader240().trimmed())},
    { 73, 102, Alfa,    kNome},
    {103, 132, Alfa,    FONTE("Banco.Nome", Unicred(c).NomeBancoHeader())},
    {133, 142, Brancos},
    {143, 143, Fixo,    "1"},
    {144, 151, Data("ddmmyyyy"), kAgora},
    {152, 157, Data("hhnnss"), kAgora},
    {158, 163, Num,     kNumeroRemessa},
    {164, 166, Num,     FONTE("Banco.LayoutVersaoArquivo", c.Banco.LayoutVersaoArquivo())},
    {167, 171, Num,     FONTE("Banco.DensidadeGravacao", c.Banco.DensidadeGravacao())},
    {172, 191, Fixo,    "000REMESSA-PRODUCAO "},
    {192, 240, Brancos},
};
// A version of 944 is written as 44, which the three numeric positions show as 044; other versions
// pass unchanged. The fixed text must keep its two final blanks: lot 0001, record type 1,
// operation R and service 01 make eight of the ten positions from 4 to 13.
constexpr TCampoBoleto kHeaderLote240[] = {
    {  1,   3, Num,     kBanco},
    {  4,  13, Fixo,    "00011R01  "},
    { 14,  16, Num,     FONTE("Banco.LayoutVersaoLote", c.Banco.LayoutVersaoLote() == 944 ? 44 : c.Banco.LayoutVersaoLote())},
    { 17,  17, Brancos},
    { 18,  18, Num,     kTipoInscricao},
    { 19,  33, Num,     kDocumento},
    { 34,  53, Brancos},
    { 54,  58, Num,     FONTE("Cedente.Agencia", c.Cedente().Agencia())},
    { 59,  59, Num,     FONTE("Cedente.AgenciaDigito", c.Banco.DefineDigitoAgencia())},
    { 60,  72, Num,     FONTE("Cedente.Conta", c.Cedente().Conta())},
    { 73,  73, Num,     FONTE("Cedente.ContaDigito", c.Banco.DefineDigitoConta())},
    { 74, 103, Alfa,    kNome},
    {104, 183, Brancos},
    {184, 191, Num,     kNumeroRemessa},
    {192, 199, Data("ddmmyyyy"), kAgora},
    {200, 209, Zeros},
    {210, 240, Brancos},
};
// Replaces the two headers and nothing else; segments and trailers remain those of the layout
// passed as base in LayoutCnab240.
constexpr TRegistroBoleto kHeaders240[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeaderArquivo240},
    {TTipoRegistroCnab::HeaderLote, 240, kHeaderLote240},
};

// One field swapped inside the inherited file header, which avoids repeating the whole record. The
// 80 in the next line must match the column where the replacement starts.
constexpr TCampoBoleto kNomeBanco400[] = {{80, 94, Alfa, FONTE("Banco.Nome", Unicred(c).NomeBancoHeader())}};
constexpr TTrocaBoleto kTrocas400[] = {{TTipoRegistroCnab::HeaderArquivo, 80, kNomeBanco400}};
// The rebate goes out solely with movement 04: 15.00 then gives "0000000001500", and with any
// other movement zeros, even if the title has a rebate. SeuNumero appears twice, in 25 positions
// and cut to its first ten. Agency, account and wallet pass through Inteiro, so they enter the
// field as numbers. Positions 193 to 203 hold the title number and its digit joined, so both
// together must fit in eleven.
constexpr TCampoBoleto kDetalhe400[] = {
    {  1,   1, Fixo,    "1"},
    {  2,   6, Num,     FONTE("Cedente.Agencia", Inteiro(SoDigitos(c.Cedente().Agencia())))},
    {  7,   7, Alfa,    FONTE("Cedente.AgenciaDigito", c.Cedente().AgenciaDigito())},
    {  8,  19, Num,     FONTE("Cedente.Conta", Inteiro(SoDigitos(c.Cedente().Conta())))},
    { 20,  20, Alfa,    FONTE("Cedente.ContaDigito", c.Cedente().ContaDigito())},
    { 21,  21, Fixo,    "0"},
    { 22,  24, Num,     FONTE("Carteira", Inteiro(c.T().Carteira().trimmed()))},
    { 25,  37, Zeros},
    { 38,  62, Alfa,    FONTE("SeuNumero", c.T().SeuNumero())},
    { 63,  67, Fixo,    "13600"},
    { 68,  92, Brancos},
    { 93,  93, Fixo,    "0"},
    { 94,  94, Num,     VALOR(CodigoMulta)},
    { 95, 104, Num,     VALOR(ValorMulta)},
    {105, 105, Num,     VALOR(CodigoMora400)},
    {106, 106, Fixo,    "N"},
    {107, 107, Alfa,    VALOR(Caucionada)},
    {108, 108, Brancos},
    {109, 110, Num,     VALOR(Movimento)},
    {111, 120, Alfa,    FONTE("SeuNumero", c.T().SeuNumero().left(10))},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 149, Zeros},
    {150, 150, Num,     VALOR(CodigoDesconto400)},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 157, Fixo,    "0"},
    {158, 158, Num,     VALOR(Protesto)},
    {159, 160, Num,     VALOR(DiasProtesto)},
    {161, 173, Valor(2), FONTE("ValorMoraJuros", TValorCnab::Real(c.T().ValorMoraJuros()))},
    {174, 179, Num,     FONTE("DataDesconto", ComumCnab400::DataDesde2000(c.T().DataDesconto()))},
    {180, 192, Valor(2), FONTE("ValorDescontoAntDia", c.T().ValorDescontoAntDia())},
    {193, 203, Num,     FONTE("NossoNumero", V(c).NossoNumero + V(c).Digito)},
    {204, 205, Fixo,    "00"},
    {206, 218, Valor(2), FONTE("ValorAbatimento", V(c).Movimento == u"04" ? c.T().ValorAbatimento() : Currency())},
    {219, 220, Num,     FONTE("Sacado.Pessoa", c.Banco.DefineTipoSacado(c.T()))},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {327, 334, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 354, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {355, 356, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {357, 394, Brancos},
    {395, 400, Num,     FONTE("Sequencial", c.Sequencia)},
};
// Only the detail is replaced as a whole; the file header is the inherited one with the name
// swapped by kTrocas400.
constexpr TRegistroBoleto kRegistros400[] = {
    {TTipoRegistroCnab::Detalhe1, 400, kDetalhe400, nullptr, TSequenciaCnab::LinhaMaisUm, true},
};
// clang-format on

// --- CNAB 400 return

TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }
const TDOZuBancoUnicredES &Unicred(const TContextoRetornoBoleto &c) { return static_cast<const TDOZuBancoUnicredES &>(c.Banco); }

// A date of six digits, or none (the field then left as it is) when they read as no number above 0.
bool DataPositiva(const TContextoRetornoBoleto &c, const QString &ALinha, int ADe, TDateTime &AData)
{
    // A blank field falls back to the default 0 and is refused just like "000000". AData is not
    // touched in that case.
    if (LerInteiroCnab(TrechoCnab(ALinha, ADe, ADe + 5), 0) <= 0)
        return false;
    AData = LerData(ALinha, ADe, 2, c.Janela);
    return true;
}

// Handles what the field table cannot express: an occurrence that depends on two fields, a
// repeated list of codes, and dates that may be absent.
void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // An instruction other than these answered: the occurrence is the instruction's own.
    const int lOrigem = Inteiro(TrechoCnab(ALinha, 327, 328));
    const int lOcorrencia = Inteiro(TrechoCnab(ALinha, 109, 110));
    // With origin 0 and occurrence 6 the type comes from code 6 of the return table. With origin
    // 4, which is not in the list, 109 and 110 are ignored and 4 is looked up among the remittance
    // codes.
    T(c).OcorrenciaOriginal().SetTipo(Um(lOrigem, {0, 1, 6, 7, 9, 13, 14}) ? c.Banco.CodOcorrenciaToTipo(lOcorrencia)
                                                                           : c.Banco.CodOcorrenciaToTipoRemessa(lOrigem));
    // Four codes of two characters start at 319, 321, 323 and 325, so the last one ends at 326,
    // just before the origin code.
    for (int lDe = 319; lDe <= 325; lDe += 2) {
        QString lCodigo = Trecho(ALinha, lDe, lDe + 1);
        if (lCodigo == u"  ")
            lCodigo = QStringLiteral("00");
        // The code list gets four entries per line, blanks counted as "00", but the description
        // list gets one per real code. From "00", "12", blanks and "00" come four codes and one
        // description, so the two lists cannot be matched by index.
        T(c).MotivoRejeicaoComando().Add(lCodigo);
        if (lCodigo != u"00")
            T(c).DescricaoMotivoRejeicaoComando().Add(Unicred(c).CodComplementoMovimento(lCodigo));
    }
    // One variable serves the three dates. A refused field leaves the previous date in it, so it
    // may be used only inside a successful test.
    TDateTime lData = 0;
    if (DataPositiva(c, ALinha, 111, lData))
        T(c).SetDataOcorrencia(lData);
    if (DataPositiva(c, ALinha, 147, lData))
        T(c).SetVencimento(lData);
    // The option decides whether position 62 is kept as part of the number: 17 characters with it,
    // 16 without.
    T(c).SetNossoNumero(c.Boleto.LerNossoNumeroCompleto() ? Trecho(ALinha, 46, 62) : Trecho(ALinha, 46, 61));
    if (DataPositiva(c, ALinha, 176, lData))
        T(c).SetDataCredito(lData);
    T(c).Liquidacao().SetOrigem(QString());
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using Lido = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    {108, 121, L::Aparado,  "CodigoCedente", [](C &c, Lido &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 47,  76, L::Aparado,  "NomeCedente",   [](C &c, Lido &l) { c.NomeCedente = l.Texto.toString(); }},
    {101, 107, L::Inteiro,  "NumeroArquivo", [](C &c, Lido &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, Lido &l) { if (l.Data > 0) c.Boleto.SetDataArquivo(l.Data); }},
};
// Agency and account are read from the first detail and kept in the context, not yet in the
// beneficiary. LerHeaderRetorno depends on them, so it has to run after both this table and the
// header's.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe[] = {
    { 18,  21, L::Aparado,  "Agencia",       [](C &c, Lido &l) { c.Agencia = l.Texto.toString(); }},
    { 22,  22, L::ComoLido, "AgenciaDigito", [](C &c, Lido &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 23,  30, L::Aparado,  "Conta",         [](C &c, Lido &l) { c.Conta = l.Texto.toString(); }},
    { 31,  31, L::ComoLido, "ContaDigito",   [](C &c, Lido &l) { c.ContaDigito = l.Texto.toString(); }},
    CNAB400_RETORNO_INSCRICAO,
};
// ValorMoraJuros is spelled out because its setter takes a double and the field yields a currency
// value.
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    CNAB_TEXTO_RETORNO(280, 305, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorPago),
    {267, 279, L::Valor,    "ValorMoraJuros", [](C &c, Lido &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(306, 318, ValorRecebido),
    CNAB_VALOR_RETORNO(182, 188, ValorDespesaCobranca),
    {166, 168, L::Inteiro,  "Liquidacao.Banco", [](C &c, Lido &l) { T(c).Liquidacao().SetBanco(int(l.Inteiro)); }, -1},
    {169, 172, L::ComoLido, "Liquidacao.Agencia", [](C &c, Lido &l) { T(c).Liquidacao().SetAgencia(l.Texto.toString()); }},
};
// Lines beginning with 1 each open a new title, to which the field table and LerDetalhe then
// apply.
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    // The checks on line length, account data and company code all come before the first change,
    // so a file refused by an exception leaves the beneficiary as it was.
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta, QString(), false);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // The code is padded to the 14 positions it has in the file, so "12345" is compared as
    // "00000000012345". When the beneficiary is to be read from the file there is nothing to
    // compare and the test is skipped.
    if (!c.Boleto.LeCedenteRetorno() && c.CodigoCedente != PadLeft(lCedente.CodigoCedente(), 14, u'0'))
        throw Exception(QStringLiteral("Código da Empresa do arquivo inválido"));
    // This is set even when the rest of the beneficiary is not read from the file. Any type other
    // than 1 counts as a company.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    if (!c.Boleto.LeCedenteRetorno())
        return;
    try {
        // The field is 14 wide and a CPF has 11 digits, so three leading zeros are dropped:
        // "00012345678901" becomes "12345678901". The setter can throw, and catching it here lets
        // the remaining data still be stored.
        lCedente.SetCNPJCPF(c.TipoInscricao == 1 ? c.Documento.mid(3) : c.Documento);
    } catch (const Exception &) {
        // A document the file holds wrong keeps the one the beneficiary had.
    }
    lCedente.SetCodigoCedente(c.CodigoCedente);
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetConta(c.Conta);
    lCedente.SetAgenciaDigito(c.AgenciaDigito);
    lCedente.SetContaDigito(c.ContaDigito);
}

// Being a constant with static storage, it needs no building on first use and RetornoCnab400 can
// hand out a reference that stays valid.
constexpr TRetornoCnabBoleto kRetorno400{"Unicred ES retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo, kHeaderRetorno,
                                         kRegistrosRetorno, kPrimeiroDetalhe, LerHeaderRetorno};

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoUnicredES::LayoutCnab240() const
{
    // The qualified call matters: without the class name it would call this same method again
    // while its static is still being built.
    static const TLayoutCnabBoleto lLayout("Unicred ES CNAB 240", TDOZuBancoUnicredRS::LayoutCnab240(), {}, kHeaders240);
    return lLayout;
}

const TLayoutCnabBoleto &TDOZuBancoUnicredES::LayoutCnab400() const
{
    // Stacks on Unicred RS's CNAB 400 layout, again by a qualified call, so changes made to the
    // inherited header or trailer there also reach this bank.
    static const TLayoutCnabBoleto lLayout("Unicred ES CNAB 400", TDOZuBancoUnicredRS::LayoutCnab400(), kTrocas400, kRegistros400);
    return lLayout;
}

const TRetornoCnabBoleto &TDOZuBancoUnicredES::RetornoCnab400() const { return kRetorno400; }
