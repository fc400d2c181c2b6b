// Itaú's CNAB 400 return as field tables: the header and first detail with the assignor, the
// detail of type 1 with its motives and settlement channel, and the PIX record of type 3.
// CNAB 240 returns are the base reader's, steered by the class's positions.
#include "boleto/bancos/DOZuBancoItau.h"

#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/TabelasBancoItau.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

// Turns the columns of an Itaú CNAB 400 file into assignor and title data. The header and
// first-detail tables collect the assignor in the context, and LerHeaderRetorno400 validates it
// and writes it to Cedente. For a type 1 line, kDetalhe400 fills a new title and
// LerDetalheRetorno400 adds motives and nosso número; a type 3 line then adds its PIX text to the
// last title. The occurrence must be set before the motives are read, since their descriptions
// depend on it.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// Tests the field's text, not the parsed date: "000000" gives 0 and means no date, while "150324"
// gives 150324. Text that is no number falls back to 0 too.
bool NumeroNaoZero(V &l) { return LerInteiroCnab(l.Texto, 0) != 0; }

// clang-format off
constexpr TCampoRetornoBoleto kHeader400[] = {
    { 47,  76, L::Aparado,    "NomeCedente",     [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 27,  30, L::Aparado,    "Agencia",         [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 33,  37, L::Aparado,    "Conta",           [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 38,  38, L::ComoLido,   "ContaDigito",     [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
    {109, 113, L::Inteiro,    "NumeroArquivo",   [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",     [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {114, 119, L::DataDDMMYY, "DataCreditoLanc", [](C &c, V &l) { c.Boleto.SetDataCreditoLanc(l.Data); }},
};
// The document is kept at its full fourteen columns here; LerHeaderRetorno400 shortens it once the
// type is known.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe400[] = {
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::ComoLido, "CNPJCPF",       [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
};
constexpr TCampoRetornoBoleto kDetalhe400[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    CNAB_TEXTO_RETORNO(83, 85, Carteira),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, V &l) {
        // LerMotivos later reads this kind to choose both the columns and the texts of the
        // motives.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    {325, 354, L::ComoLido,   "Sacado.NomeSacado", [](C &c, V &l) { T(c).Sacado().SetNomeSacado(l.Texto.toString()); }},
    {111, 116, L::DataDDMMYY, "DataOcorrencia",    [](C &c, V &l) {
        T(c).SetDataOcorrencia(l.Data);
        // A zero date leaves DataBaixa untouched, though DataOcorrencia above is set in either
        // case.
        if (NumeroNaoZero(l)) T(c).SetDataBaixa(l.Data); }},
    {174, 175, L::Inteiro,    "EspecieDoc",        [](C &c, V &l) {
        T(c).SetEspecieDoc(TabelasBancoItau::EspecieDoCodigo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    {267, 279, L::Valor,      "ValorMoraJuros",    [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    {393, 394, L::ComoLido,   "CodigoLiquidacao",  [](C &c, V &l) {
        T(c).SetCodigoLiquidacao(l.Texto.toString());
        // The description is looked up from the code just stored in the title, so the two setters
        // can't be swapped.
        T(c).SetCodigoLiquidacaoDescricao(TabelasBancoItau::DescricaoLiquidacao(T(c).CodigoLiquidacao())); }},
    {166, 168, L::Inteiro,    "Liquidacao.Banco",  [](C &c, V &l) { T(c).Liquidacao().SetBanco(int(l.Inteiro)); }, -1},
    {169, 172, L::ComoLido,   "Liquidacao.Agencia", [](C &c, V &l) { T(c).Liquidacao().SetAgencia(l.Texto.toString()); }},
    {296, 301, L::DataDDMMYY, "DataCredito",       [](C &c, V &l) { if (NumeroNaoZero(l)) T(c).SetDataCredito(l.Data); }},
};
// These columns go straight to the title, so the record needs no handler, but it must follow the
// type 1 line it belongs to.
constexpr TCampoRetornoBoleto kPix400[] = {
    {  2, 391, L::Aparado, "QrCode.emv", [](C &c, V &l) { T(c).QrCode().Setemv(l.Texto.toString()); }},
};
// clang-format on

// Motives of one detail: a four-digit code for the payer's allegations and the cancelled or
// rejected protest instructions, else up to four two-digit codes.
void LerMotivos(TDOZuBancoClass &ABanco, TDOZuTitulo &ATitulo, const QString &ALinha)
{
    const TDOZuTipoOcorrencia lTipo = ATitulo.OcorrenciaOriginal().Tipo();
    const auto lAcrescentar = [&](int ADe, int AAte) {
        const QString lMotivo = Trecho(ALinha, ADe, AAte);
        // A slot reading as zero, such as "00", is unused and adds nothing to either list.
        if (Inteiro(lMotivo) == 0)
            return;
        // Code and description are added together, so equal indexes in the two lists belong to the
        // same motive.
        ATitulo.MotivoRejeicaoComando().Add(lMotivo);
        ATitulo.DescricaoMotivoRejeicaoComando().Add(ABanco.CodMotivoRejeicaoToDescricao(lTipo, Inteiro(lMotivo)));
    };
    if (Um(lTipo, {toRetornoAlegacaoDoSacado, toRetornoInstrucaoCancelada,
                   toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente})) {
        // For these kinds the four columns are one code; the return keeps columns 378 to 385 from
        // being read as further motives.
        lAcrescentar(302, 305);
        return;
    }
    // Four slots of two columns: 378-379, 380-381, 382-383 and 384-385.
    for (int lDe = 378; lDe <= 384; lDe += 2)
        lAcrescentar(lDe, lDe + 1);
}

}  // namespace

void TDOZuBancoItau::LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // For a person, mid(3) leaves the last eleven of the fourteen columns.
    const QString lDocumento = c.TipoInscricao == 1 ? c.Documento.mid(3) : c.Documento;
    // Validation comes before the setters below, which replace the configured assignor's data.
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta, lDocumento, false);
    // The bank's file names the assignor whatever the component was told.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetCNPJCPF(lDocumento);
    lCedente.SetAgencia(c.Agencia);
    // The tables read no agency digit, so a fixed "0" replaces the configured one.
    lCedente.SetAgenciaDigito(QStringLiteral("0"));
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
}

void TDOZuBancoItau::LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    LerMotivos(c.Banco, T(c), ALinha);
    T(c).SetNossoNumero(c.Banco.DefineNossoNumeroRetorno(ALinha));
}

const TRetornoCnabBoleto &TDOZuBancoItau::RetornoCnab400() const
{
    // Novo gives the type 1 line its own title, and Ultimo points the PIX line at the title before
    // it.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'1', TTituloRetornoCnab::Novo, kDetalhe400, &LerDetalheRetorno400},
        {u'3', TTituloRetornoCnab::Ultimo, kPix400},
    };
    // A static constant outlives the call, so the returned reference stays valid.
    static constexpr TRetornoCnabBoleto lRetorno{"Itaú retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeader400, kRegistros, kPrimeiroDetalhe400, &LerHeaderRetorno400};
    return lRetorno;
}
