// Caixa's returns as field tables: the CNAB 240 segments T, U and W and the CNAB 400 detail,
// with the beneficiary of the headers checked or read.
#include "boleto/bancos/DOZuBancoCaixa.h"

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

// A day, month and two-digit year read at the three positions; "000000" keeps the old date.
bool LerDataDDMMYY(TContextoRetornoBoleto &c, const QString &ALinha, int ADia, int AMes, int AAno, TDateTime &AData)
{
    const QStringView d = TrechoCnab(ALinha, ADia, ADia + 1), m = TrechoCnab(ALinha, AMes, AMes + 1),
                      a = TrechoCnab(ALinha, AAno, AAno + 1);
    if (d == u"00" && m == u"00" && a == u"00")
        return false;
    AData = LerDataCnab(d, m, a, c.Janela);
    return true;
}

void LerMotivo(TContextoRetornoBoleto &c, int AMotivo)
{
    if (AMotivo == 0)
        return;
    T(c).MotivoRejeicaoComando().Add(QString::number(AMotivo));
    T(c).DescricaoMotivoRejeicaoComando().Add(
        c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), AMotivo));
}

QString Carteira(qint64 AModalidade)
{
    return AModalidade == 0 ? QString() : TDOZuCaixaEconomica::ModalidadeToCarteira(int(AModalidade));
}

void LerSegmentoT(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDateTime lVencimento = 0;
    if (LerDataDDMMYY(c, ALinha, 74, 76, 80, lVencimento))
        T(c).SetVencimento(lVencimento);
    const QStringView lMovimento = TrechoCnab(ALinha, 16, 17);
    if (lMovimento == u"06" || lMovimento == u"09" || lMovimento == u"17") {
        const QString lCanal = Trecho(ALinha, 214, 215);
        T(c).SetCodigoLiquidacao(lCanal);
        T(c).SetCodigoLiquidacaoDescricao(TDOZuCaixaEconomica::CodigoLiquidacao_Descricao(Inteiro(lCanal)));
        const int lForma = Inteiro(TrechoCnab(ALinha, 216, 217));
        T(c).Liquidacao().SetFormaPagto(lForma == 1 ? QStringLiteral("Dinheiro")
                                        : lForma == 2 ? QStringLiteral("Cheque")
                                                      : QString());
    }
    if (lMovimento == u"02" || lMovimento == u"03" || lMovimento == u"26" || lMovimento == u"30")
        LerMotivo(c, Inteiro(TrechoCnab(ALinha, 214, 215)));
    T(c).Liquidacao().SetOrigem(QString());
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeader240[] = {
    { 73, 102, L::Aparado,  "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 53,  57, L::Aparado,  "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    {158, 163, L::Inteiro,  "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 18,  18, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
};
// The batch header: its dates, and the beneficiary's document and kind.
constexpr TCampoRetornoBoleto kLote240[] = {
    { 19,  33, L::ComoLido, "CNPJCPF",       [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
    { 18,  18, L::Inteiro,  "TipoInscricao (lote)", [](C &c, V &l) { c.CodigoOcorrencia = int(l.Inteiro); }},
};
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    {106, 130, L::Aparado,  "SeuNumero",       [](C &c, V &l) { T(c).SetSeuNumero(l.Texto.toString()); }},
    CNAB_TEXTO_RETORNO(59, 69, NumeroDocumento),
    { 16,  17, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    {133, 133, L::Inteiro,  "Sacado.Pessoa",   [](C &c, V &l) {
        if (l.Inteiro == 0) T(c).Sacado().SetPessoa(pOutras);
        else if (l.Inteiro == 1) T(c).Sacado().SetPessoa(pFisica);
        else if (l.Inteiro == 2) T(c).Sacado().SetPessoa(pJuridica); }},
    {134, 148, L::ComoLido, "Sacado.CNPJCPF",  [](C &c, V &l) { T(c).Sacado().SetCNPJCPF(l.Texto.toString()); }},
    {149, 188, L::ComoLido, "Sacado.NomeSacado", [](C &c, V &l) { T(c).Sacado().SetNomeSacado(l.Texto.toString()); }},
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
    CNAB_TEXTO_RETORNO(42, 56, NossoNumero),
    { 40,  41, L::Inteiro,  "Carteira",        [](C &c, V &l) { T(c).SetCarteira(Carteira(l.Inteiro)); }},
    { 97,  99, L::Inteiro,  "Liquidacao.Banco", [](C &c, V &l) {
        T(c).Liquidacao().SetBanco(l.Inteiro == 0 ? 104 : int(l.Inteiro)); }, -1},
    {100, 104, L::ComoLido, "Liquidacao.Agencia", [](C &c, V &l) { T(c).Liquidacao().SetAgencia(l.Texto.toString()); }},
};
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    {138, 145, L::DataDDMMYYYY, "DataOcorrencia", [](C &c, V &l) {
        if (LerInteiroCnab(l.Texto.left(6), 0) != 0) T(c).SetDataOcorrencia(l.Data); }},
    {146, 153, L::DataDDMMYYYY, "DataCredito",    [](C &c, V &l) {
        if (LerInteiroCnab(l.Texto.left(6), 0) != 0) T(c).SetDataCredito(l.Data); }},
    CNAB240_RETORNO_VALORES_U,
};
// A reason of the bank's refusal; the title's occurrence is not changed.
constexpr TCampoRetornoBoleto kSegmentoW[] = {
    { 16,  17, L::Inteiro,        "Ocorrencia", [](C &c, V &l) { c.CodigoOcorrencia = int(l.Inteiro); }},
    { 29,  30, L::InteiroEstrito, "MotivoRejeicaoComando", [](C &c, V &l) {
        T(c).MotivoRejeicaoComando().Add(l.Texto.toString());
        T(c).DescricaoMotivoRejeicaoComando().Add(
            c.Banco.CodMotivoRejeicaoToDescricao(c.Banco.CodOcorrenciaToTipo(c.CodigoOcorrencia), int(l.Inteiro))); }},
};
constexpr TRegistroRetornoBoleto kRegistros240[] = {
    {u'T', TTituloRetornoCnab::Novo, kSegmentoT, LerSegmentoT},
    {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
    {u'W', TTituloRetornoCnab::Ultimo, kSegmentoW},
};

constexpr TCampoRetornoBoleto kHeader400[] = {
    { 47,  76, L::Aparado,  "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 27,  30, L::ComoLido, "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 31,  37, L::Aparado,  "CodigoCedente", [](C &c, V &l) { c.CodigoCedente = l.Texto.toString(); }},
    {390, 394, L::Inteiro,  "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
constexpr TCampoRetornoBoleto kDetalhe400[] = {
    CNAB_TEXTO_RETORNO(32, 56, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    {267, 279, L::Valor,    "ValorMoraJuros",  [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    { 57,  58, L::Inteiro,  "Carteira",        [](C &c, V &l) { T(c).SetCarteira(Carteira(l.Inteiro)); }},
    CNAB_TEXTO_RETORNO(59, 73, NossoNumero),
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    { 80,  81, L::Inteiro,  "MotivoRejeicaoComando", [](C &c, V &l) {
        if (T(c).OcorrenciaOriginal().Tipo() == toRetornoRegistroRecusado) LerMotivo(c, int(l.Inteiro)); }},
};
// clang-format on

void LerDetalhe400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDateTime lData = 0;
    if (LerDataDDMMYY(c, ALinha, 111, 113, 115, lData))
        T(c).SetDataOcorrencia(lData);
    if (LerDataDDMMYY(c, ALinha, 147, 149, 151, lData))
        T(c).SetVencimento(lData);
    if (LerDataDDMMYY(c, ALinha, 294, 296, 298, lData))
        T(c).SetDataCredito(lData);
}

constexpr TRegistroRetornoBoleto kRegistros400[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalhe400, LerDetalhe400},
    {u'7', TTituloRetornoCnab::Novo, kDetalhe400, LerDetalhe400},
};

}  // namespace

void TDOZuCaixaEconomica::LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &AHeader)
{
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 240);
    // Layout 047 keeps a six-digit account.
    const bool l047 = TrechoCnab(AHeader, 164, 166) == u"047";
    const QString lConta = Trecho(AHeader, 59, l047 ? 64 : 63).trimmed();
    const QString lDigito = Trecho(AHeader, l047 ? 65 : 64, l047 ? 65 : 64);
    const QString lLote = c.Linhas->Count() > 1 ? c.Linhas->Strings(1) : QString();
    TDateTime lData = 0;
    if (LerDataDDMMYY(c, lLote, 192, 194, 198, lData))
        c.Boleto.SetDataArquivo(lData);
    if (LerDataDDMMYY(c, lLote, 200, 202, 206, lData))
        c.Boleto.SetDataCreditoLanc(lData);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    const QString lDocumento = lCedente.TipoInscricao() == pJuridica ? c.Documento.right(14).trimmed()
                                                                     : c.Documento.mid(4).right(11).trimmed();
    c.Banco.ValidarDadosRetorno(c.Agencia, lConta + lDigito, lDocumento, true);
    if (c.Boleto.LeCedenteRetorno()) {
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetCNPJCPF(lDocumento);
        lCedente.SetAgencia(c.Agencia);
        lCedente.SetAgenciaDigito(QStringLiteral("0"));
        lCedente.SetConta(lConta);
        lCedente.SetContaDigito(lDigito);
        lCedente.SetCodigoCedente(lConta + lDigito);
        lCedente.SetTipoInscricao(c.CodigoOcorrencia == 1 ? pFisica : pJuridica);
    }
    c.CodigoOcorrencia = 0;
}

void TDOZuCaixaEconomica::LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader)
{
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    TDateTime lData = 0;
    if (LerDataDDMMYY(c, AHeader, 95, 97, 99, lData))
        c.Boleto.SetDataArquivo(lData);
    c.Banco.ValidarDadosRetorno(c.Agencia, c.CodigoCedente, QString(), true);
    if (c.Boleto.LeCedenteRetorno()) {
        TDOZuCedente &lCedente = c.Boleto.Cedente();
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetAgencia(c.Agencia);
        lCedente.SetCodigoCedente(c.CodigoCedente);
    }
}

const TRetornoCnabBoleto &TDOZuCaixaEconomica::RetornoCnab240() const
{
    static constexpr TRetornoCnabBoleto lRetorno{"Caixa retorno CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                                 kHeader240, kRegistros240, kLote240, LerHeaderRetorno240};
    return lRetorno;
}

const TRetornoCnabBoleto &TDOZuCaixaEconomica::RetornoCnab400() const
{
    static constexpr TRetornoCnabBoleto lRetorno{"Caixa retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeader400, kRegistros400, {}, LerHeaderRetorno400};
    return lRetorno;
}
