// Caixa SICOB's returns as field tables: CNAB 400 details of types 1 and 7, and CNAB 240
// segments T and U, each title's nosso-número width asked of its portfolio.
#include "boleto/bancos/DOZuCaixaEconomicaSICOB.h"

#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

// The title the record being read belongs to. Only detail and segment rows call this; the header
// and batch tables write to the context or the boleto alone, since no title is open for them.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// Zero-filled date fields count as absent: "00000000" reads as 0, so the caller's setter is
// skipped and the date already held stays.
bool NaoZero(V &l) { return LerInteiroCnab(l.Texto, 0) != 0; }

// The width the portfolio just read allows, set on the bank for the title's setter.
void LarguraDaCarteira(C &c)
{
    TDOZuBanco &f = *c.Banco.DOZuBanco();
    // The width is kept on the bank, not on the title, so it holds for whatever title is read next
    // until a row asks for it again. The portfolio must therefore be on the title before this
    // call, and the nosso-número set after it.
    f.SetTamanhoMaximoNossoNum(f.CalcularTamMaximoNossoNumero(T(c).Carteira(), QString(), c.Boleto.Cedente().Convenio()));
}

// clang-format off
constexpr TCampoRetornoBoleto kHeader400[] = {
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 27,  30, L::Aparado,    "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 31,  31, L::ComoLido,   "AgenciaDigito", [](C &c, V &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 32,  39, L::Aparado,    "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 40,  40, L::ComoLido,   "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
    {150, 156, L::ComoLido,   "CodigoCedente", [](C &c, V &l) { c.CodigoCedente = l.Texto.toString(); }},
    {101, 107, L::Inteiro,    "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// Rows stand in order of need, not of position. The portfolio comes first because it sets the
// width that NossoNumero depends on, and the occurrence comes before the motive, which reads both
// its number and its kind. Ranges include both ends: 111 to 116 is the six digits of a DDMMYY
// date.
constexpr TCampoRetornoBoleto kDetalhe400[] = {
    {107, 108, L::ComoLido,   "Carteira",        [](C &c, V &l) { T(c).SetCarteira(l.Texto.toString()); LarguraDaCarteira(c); }},
    CNAB_TEXTO_RETORNO(39, 63, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, V &l) {
        // The bare number is kept in the context besides the kind, because the motive row tests it
        // as a range.
        c.CodigoOcorrencia = int(l.Inteiro);
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(c.CodigoOcorrencia)); }},
    // The motive of the codes 2 to 10, a number.
    { 87,  88, L::ComoLido,   "MotivoRejeicao",  [](C &c, V &l) {
        // Both ends belong to the range: codes 2 and 10 record a motive, while code 21 leaves both
        // motive lists as they were.
        if (c.CodigoOcorrencia < 2 || c.CodigoOcorrencia > 10) return;
        const int lMotivo = LerInteiroEstritoCnab(l.Texto);
        // Code and description are added as a pair, so the same index in the two lists speaks of
        // the same motive. Adding to one alone would shift every later pair.
        T(c).MotivoRejeicaoComando().Add(l.Texto.toString());
        T(c).DescricaoMotivoRejeicaoComando().Add(
            c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), lMotivo)); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    {267, 279, L::Valor,      "ValorMoraJuros",  [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    // The number without the check digit that follows it at 73: the eleven characters would
    // never fit the ten digits the portfolio allows.
    CNAB_TEXTO_RETORNO(63, 72, NossoNumero),
    CNAB_TEXTO_RETORNO(107, 108, Carteira),
    CNAB_VALOR_RETORNO(182, 188, ValorDespesaCobranca),
    CNAB_VALOR_RETORNO(189, 201, ValorOutrasDespesas),
};

// Same targets as the 400 header at other positions, with an eight-digit date (144 to 151). No row
// reads an agency digit, a holder code or a document; the document comes from the batch header
// below.
constexpr TCampoRetornoBoleto kHeader240[] = {
    { 53,  57, L::Aparado,      "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 63,  70, L::Aparado,      "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 72,  72, L::ComoLido,     "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
    { 73, 102, L::Aparado,      "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    {144, 151, L::DataDDMMYYYY, "DataArquivo",   [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {158, 163, L::Inteiro,      "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// The batch header, the line after the file header.
constexpr TCampoRetornoBoleto kLote240[] = {
    {200, 207, L::DataDDMMYYYY, "DataCreditoLanc", [](C &c, V &l) { if (NaoZero(l)) c.Boleto.SetDataCreditoLanc(l.Data); }},
    { 18,  18, L::ComoLido,     "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = l.Texto == u"1" ? 1 : 2; }},
    { 19,  33, L::ComoLido,     "CNPJCPF",       [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
};
// The width is refreshed in the SeuNumero row, which has to stay ahead of NossoNumero, since that
// row cuts its text by it. Likewise the occurrence must stay ahead of the motive, whose
// description depends on the kind.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    { 59,  69, L::ComoLido,     "SeuNumero",       [](C &c, V &l) { LarguraDaCarteira(c); T(c).SetSeuNumero(l.Texto.toString()); }},
    CNAB_TEXTO_RETORNO(106, 130, NumeroDocumento),
    { 47,  56, L::ComoLido,     "NossoNumero",     [](C &c, V &l) {
        // Keeps the rightmost digits of the ten read: at width 8, "0012345678" becomes "12345678".
        // A negative width counts as 0 and gives an empty number.
        T(c).SetNossoNumero(l.Texto.right(qMax(c.Banco.TamanhoMaximoNossoNum(), 0)).toString()); }},
    { 16,  17, L::Inteiro,      "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    // Blank positions are a motive too: an empty one, of no text.
    {214, 215, L::ComoLido,     "MotivoRejeicao",  [](C &c, V &l) {
        // "00" means no motive and adds nothing to either list.
        if (l.Texto.trimmed() == u"00") return;
        T(c).MotivoRejeicaoComando().Add(l.Texto.toString());
        T(c).DescricaoMotivoRejeicaoComando().Add(
            c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), Inteiro(l.Texto))); }},
    CNAB_DATA_RETORNO(74, 81, DataDDMMYYYY, Vencimento),
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
};
// Completes the title that segment T opened, with its amounts and dates. A zeroed occurrence or
// credit date leaves the title's own value alone, while the amounts are set whatever they read.
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    {138, 145, L::DataDDMMYYYY, "DataOcorrencia",      [](C &c, V &l) { if (NaoZero(l)) T(c).SetDataOcorrencia(l.Data); }},
    {146, 153, L::DataDDMMYYYY, "DataCredito",         [](C &c, V &l) { if (NaoZero(l)) T(c).SetDataCredito(l.Data); }},
    { 18,  32, L::Valor,        "ValorMoraJuros",      [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(33, 47, ValorDesconto),
    CNAB_VALOR_RETORNO(48, 62, ValorAbatimento),
    CNAB_VALOR_RETORNO(63, 77, ValorIOF),
    CNAB_VALOR_RETORNO(108, 122, ValorOutrasDespesas),
    CNAB_VALOR_RETORNO(123, 137, ValorOutrosCreditos),
    CNAB_VALOR_RETORNO(78, 92, ValorRecebido),
};
// clang-format on

}  // namespace

// Works on what kHeader400 has already put in the context, not on the line itself. The third
// argument, the holder's document in the 240 reader, is empty because this header table reads
// none.
void TDOZuCaixaEconomicaSICOB::LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta, QString(), false);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetAgenciaDigito(c.AgenciaDigito);
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
    lCedente.SetCodigoCedente(c.CodigoCedente);
}

// Both detail kinds name this hook in RetornoCnab400; it handles the credit date, a field
// kDetalhe400 has no row for.
void TDOZuCaixaEconomicaSICOB::LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    if (LerInteiroCnab(TrechoCnab(ALinha, 176, 181), 0) != 0)
        T(c).SetDataCredito(LerData(ALinha, 294, 2, c.Janela));
}

void TDOZuCaixaEconomicaSICOB::LerRetorno400(TStringList &ARetorno)
{
    TDOZuBancoClass::LerRetorno400(ARetorno);
    // The detail rows change the width title by title, so after the file it would still be that of
    // the last portfolio read. This puts it back to 10 for whatever uses the bank next.
    fpTamanhoMaximoNossoNum = 10;
}

void TDOZuCaixaEconomicaSICOB::LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // Set ahead of the LeCedenteRetorno() test, so the holder's person type follows the file even
    // when the other holder fields are left alone.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    // The field has 15 characters, 19 to 33. A CPF drops the first four and keeps the remaining
    // 11; a CNPJ keeps the last 14, dropping the single padding character in front.
    const QString lDocumento = c.TipoInscricao == 1 ? c.Documento.mid(4).trimmed().right(11) : c.Documento.trimmed().right(14);
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta, lDocumento, false);
    // Validation has already run by now; this only decides whether the file's name, document and
    // account replace those of the holder.
    if (!c.Boleto.LeCedenteRetorno())
        return;
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetCNPJCPF(lDocumento);
    lCedente.SetAgencia(c.Agencia);
    // The 240 header table reads no agency digit, so a fixed one is stored.
    lCedente.SetAgenciaDigito(QStringLiteral("0"));
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
}

const TRetornoCnabBoleto &TDOZuCaixaEconomicaSICOB::RetornoCnab400() const
{
    // Types 1 and 7 share one layout and one hook, and each such record opens a title of its own.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'1', TTituloRetornoCnab::Novo, kDetalhe400, &LerDetalheRetorno400},
        {u'7', TTituloRetornoCnab::Novo, kDetalhe400, &LerDetalheRetorno400},
    };
    static constexpr TRetornoCnabBoleto lRetorno{"Caixa SICOB retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeader400, kRegistros, {}, &LerHeaderRetorno400};
    return lRetorno;
}

const TRetornoCnabBoleto &TDOZuCaixaEconomicaSICOB::RetornoCnab240() const
{
    // T opens a title and U fills the last one opened, so a U record has to come after the T it
    // completes.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'T', TTituloRetornoCnab::Novo, kSegmentoT},
        {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
    };
    // Unlike the 400 layout, which passes an empty table there, this one also names batch header
    // rows: LerHeaderRetorno240 needs the document and person type they read.
    static constexpr TRetornoCnabBoleto lRetorno{"Caixa SICOB retorno CNAB 240", 240, 1, TSeletorDetalheCnab::SoSegmento,
                                                 kHeader240, kRegistros, kLote240, &LerHeaderRetorno240};
    return lRetorno;
}
