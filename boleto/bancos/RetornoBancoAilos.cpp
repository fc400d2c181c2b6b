// Ailos' returns as field tables: the CNAB 240 segments T and U and the CNAB 400 detail 7,
// with the beneficiary of the file checked or read.
#include "boleto/bancos/DOZuBancoAilos.h"

#include "Exception.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

// Reads Ailos' returns through constant tables that tie position ranges to the context, the boleto
// or the current title. Header values are gathered in the context first, then a header method
// validates them and copies them to the beneficiary. In CNAB 240 the segment T opens a title and U
// completes it, while in CNAB 400 a single line of type 7 holds the whole title. The methods
// attached to the records run on values left by the tables, namely the occurrence type and, in
// CNAB 400, its number.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

// Takes the reason twice: the text is kept as the file has it, while the number serves to look up
// the description. Both lists grow by one entry per call, so their indexes match.
void AcrescentarMotivo(TContextoRetornoBoleto &c, const QString &ACodigo, int ANumero)
{
    T(c).MotivoRejeicaoComando().Add(ACodigo);
    T(c).DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), ANumero));
}

void LerSegmentoT(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Reads five pairs, from 214-215 to 222-223. A blank pair is skipped without ending the loop,
    // so a later code is still recorded.
    for (int lDe = 214; lDe <= 222; lDe += 2) {
        const QString lCodigo = Trecho(ALinha, lDe, lDe + 1);
        if (!lCodigo.trimmed().isEmpty())
            AcrescentarMotivo(c, lCodigo, Inteiro(lCodigo));
    }
}

void LerDetalhe400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // The table stored this number from positions 109-110. The tests below need the bank's own
    // number, not the type it was translated to.
    const int lCodigo = c.CodigoOcorrencia;
    // This test and the next one overlap: occurrence 6 gets a settlement code and a reason, 15
    // only the settlement code, and 3 only the reason.
    if (Um(lCodigo, {5, 6, 7, 8, 15, 46})) {
        T(c).SetCodigoLiquidacao(Trecho(ALinha, 109, 110));
        T(c).SetCodigoLiquidacaoDescricao(c.Banco.TipoOcorrenciaToDescricao(T(c).OcorrenciaOriginal().Tipo()));
    }
    if (lCodigo >= 2 && lCodigo <= 10) {
        // The bank always fills the reason of these occurrences: one that is no number is a
        // damaged line, said naming the field and the line.
        const TLidoCnab l = LerCampoRetornoCnab(ALinha, c.Linha, "MotivoRejeicao", 87, 88, TLeituraCnab::InteiroEstrito);
        // Text and number come from the same strict read, so the stored code and its description
        // can't drift apart.
        AcrescentarMotivo(c, l.Texto.toString(), int(l.Inteiro));
    }
    // The credit date may be absent. The fallback 0 treats a field that gives no number like one
    // of zeros, and the title's date is then left alone.
    if (LerInteiroCnab(TrechoCnab(ALinha, 176, 181), 0) != 0)
        T(c).SetDataCredito(LerData(ALinha, 176, 2, c.Janela));
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeader240[] = {
    { 18,  18, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    { 19,  32, L::ComoLido, "CNPJCPF",       [](C &c, V &l) { c.Documento = LetrasEDigitos(l.Texto.toString()); }},
    { 33,  52, L::Aparado,  "Convenio",      [](C &c, V &l) { c.Convenio = SoDigitos(l.Texto.toString()); }},
    { 53,  57, L::ComoLido, "Agencia",       [](C &c, V &l) { c.Agencia = SoDigitos(l.Texto.toString()); }},
    { 60,  70, L::ComoLido, "Conta",         [](C &c, V &l) { c.Conta = SoDigitos(l.Texto.toString()); }},
    { 73, 102, L::Aparado,  "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    {144, 151, L::DataDDMMYYYY, "DataArquivo", [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {158, 163, L::Inteiro,  "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// SeuNumero and NumeroDocumento come from separate fields here, 106-130 and 59-73. NossoNumero
// takes all twenty positions from 38 to 57.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    CNAB_TEXTO_RETORNO(106, 130, SeuNumero),
    CNAB_TEXTO_RETORNO(59, 73, NumeroDocumento),
    CNAB_TEXTO_RETORNO(58, 58, Carteira),
    CNAB_DATA_RETORNO(74, 81, DataDDMMYYYY, Vencimento),
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_TEXTO_RETORNO(38, 57, NossoNumero),
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
    { 16,  17, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        // LerSegmentoT looks up the descriptions by this type, so the entry must have run before
        // it.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
};
// Has no field that identifies a title: the values go to the title opened by the latest segment T.
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    CNAB_VALOR_RETORNO(63, 77, ValorIOF),
    CNAB_VALOR_RETORNO(48, 62, ValorAbatimento),
    CNAB_VALOR_RETORNO(33, 47, ValorDesconto),
    { 18,  32, L::Valor,    "ValorMoraJuros", [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(108, 122, ValorOutrasDespesas),
    CNAB_VALOR_RETORNO(123, 137, ValorOutrosCreditos),
    CNAB_VALOR_RETORNO(78, 92, ValorRecebido),
    CNAB_DATA_RETORNO(138, 145, DataDDMMYYYY, DataOcorrencia),
    CNAB_DATA_RETORNO(146, 153, DataDDMMYYYY, DataCredito),
};
// T opens the title and has a method for its reasons; U needs no more than its table.
constexpr TRegistroRetornoBoleto kRegistros240[] = {
    {u'T', TTituloRetornoCnab::Novo, kSegmentoT, LerSegmentoT},
    {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
};

constexpr TCampoRetornoBoleto kHeader400[] = {
    { 27,  30, L::Aparado,  "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 31,  31, L::ComoLido, "AgenciaDigito", [](C &c, V &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 32,  39, L::Aparado,  "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 40,  40, L::ComoLido, "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
    { 41,  46, L::Inteiro,  "CodigoCedente", [](C &c, V &l) {
        // One entry serves two targets: with 001234 in the field, the code is kept as text and the
        // file number becomes 1234.
        c.CodigoCedente = l.Texto.toString();
        c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 47,  76, L::Aparado,  "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// The due date is read by a plain entry, while the credit date is left to LerDetalhe400, which can
// skip a zero one. The amount received comes from 306-318.
constexpr TCampoRetornoBoleto kDetalhe400[] = {
    CNAB_TEXTO_RETORNO(39, 63, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        // Keeps the number in the context for LerDetalhe400, since the title itself stores only
        // the translated type.
        c.CodigoOcorrencia = int(l.Inteiro);
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(306, 318, ValorRecebido),
    {267, 279, L::Valor,    "ValorMoraJuros", [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    CNAB_TEXTO_RETORNO(64, 80, NossoNumero),
    CNAB_TEXTO_RETORNO(107, 108, Carteira),
    CNAB_VALOR_RETORNO(182, 188, ValorDespesaCobranca),
    CNAB_VALOR_RETORNO(189, 201, ValorOutrasDespesas),
};
// Type 7 is the only detail with an entry, and each one is a complete title.
constexpr TRegistroRetornoBoleto kRegistros400[] = {
    {u'7', TTituloRetornoCnab::Novo, kDetalhe400, LerDetalhe400},
};
// clang-format on

void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 240);
    // Only the document is handed over for validation; the CNAB 400 header method does the reverse
    // and gives agency and account, as its table reads no document. The call comes before the
    // beneficiary is changed.
    c.Banco.ValidarDadosRetorno(QString(), QString(), c.Documento, false);
    // Without permission to read the beneficiary from the file, the work ends with the validation
    // and the beneficiary keeps its data.
    if (!c.Boleto.LeCedenteRetorno())
        return;
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    lCedente.SetNome(c.NomeCedente);
    // The document is checked by its kind: the kind comes first.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    // The field has 14 positions but a CPF has 11 digits, so the padding on the left is cut:
    // 00012345678901 becomes 12345678901.
    lCedente.SetCNPJCPF(c.TipoInscricao == 1 ? c.Documento.right(11) : c.Documento);
    lCedente.SetConta(c.Conta);
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetConvenio(c.Convenio);
}

void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    // Must stay ahead of the setters below, so that the validation runs while the beneficiary
    // still holds its earlier data.
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta, QString(), false);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetAgenciaDigito(c.AgenciaDigito);
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
    lCedente.SetCodigoCedente(c.CodigoCedente);
}

// The empty braces stand where a table for the first detail line could go; the header already
// supplies the beneficiary here.
constexpr TRetornoCnabBoleto kRetorno240{"Ailos retorno CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                         kHeader240, kRegistros240, {}, LerHeaderRetorno240};
constexpr TRetornoCnabBoleto kRetorno400{"Ailos retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                         kHeader400, kRegistros400, {}, LerHeaderRetorno400};

}  // namespace

// Returns a reference to a constant that lives as long as the program, so callers needn't copy or
// free it.
const TRetornoCnabBoleto &TDOZuBancoAilos::RetornoCnab240() const { return kRetorno240; }
const TRetornoCnabBoleto &TDOZuBancoAilos::RetornoCnab400() const { return kRetorno400; }
