// CrediSIS' returns as field tables: the CNAB 240 segments T and U, and the CNAB 400 details of
// the short-agreement and long-agreement files.
#include "boleto/bancos/DOZuBancoCredisis.h"

#include "Exception.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

void LerSegmentoT(TContextoRetornoBoleto &c, const QString &ALinha)
{
    ComumCnab400::LerMotivosSegmentoT(c.Banco, ALinha, T(c));
    if (T(c).NumeroDocumento().trimmed().isEmpty())
        T(c).SetNumeroDocumento(T(c).NossoNumero());
}

// The settlement code and text, and the reason of codes 2 to 10: how the two files write them.
void LerDetalhe400(TContextoRetornoBoleto &c, const QString &ALinha, bool ALongo)
{
    const int lCodigo = Inteiro(TrechoCnab(ALinha, 109, 110));
    if (UtilBancos::Um(lCodigo, {5, 6, 7, 8, 15, 46})) {
        T(c).SetCodigoLiquidacao(ALongo ? Trecho(ALinha, 109, 110) : QString::number(lCodigo));
        T(c).SetCodigoLiquidacaoDescricao(c.Banco.TipoOcorrenciaToDescricao(T(c).OcorrenciaOriginal().Tipo()));
    }
    if (lCodigo >= 2 && lCodigo <= 10) {
        const int lDe = ALongo ? 87 : 81;
        const QStringView lMotivo = TrechoCnab(ALinha, lDe, lDe + 1);
        // The short file's reason must be a number: a blank one stops the reading.
        const int lNumero = ALongo ? Inteiro(lMotivo) : LerInteiroEstritoCnab(lMotivo);
        T(c).MotivoRejeicaoComando().Add(lMotivo.toString());
        T(c).DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), lNumero));
    }
    if (Inteiro(TrechoCnab(ALinha, 176, 181)) != 0)
        T(c).SetDataCredito(LerData(ALinha, 176, 2, c.Janela));
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeader240[] = {
    {144, 151, L::DataDDMMYYYY, "DataArquivo", [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {158, 163, L::Inteiro,  "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 73, 102, L::Aparado,  "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 19,  32, L::ComoLido, "CNPJCPF",       [](C &c, V &l) { c.Documento = LetrasEDigitos(l.Texto.toString()); }},
    { 33,  41, L::Aparado,  "Convenio",      [](C &c, V &l) {
        QString lConvenio = l.Texto.toString();
        while (lConvenio.size() > 1 && lConvenio.startsWith(u'0'))
            lConvenio.remove(0, 1);
        c.Convenio = lConvenio.trimmed(); }},
    { 18,  18, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    { 53,  57, L::Aparado,  "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 58,  58, L::Aparado,  "AgenciaDigito", [](C &c, V &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 59,  70, L::Aparado,  "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 71,  71, L::Aparado,  "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
};
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    { 16,  17, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_TEXTO_RETORNO(52, 57, NossoNumero),
    CNAB_TEXTO_RETORNO(58, 58, Carteira),
    CNAB_TEXTO_RETORNO(59, 73, NumeroDocumento),
    CNAB_DATA_RETORNO(74, 81, DataDDMMYYYY, Vencimento),
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_TEXTO_RETORNO(106, 130, SeuNumero),
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
};
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    { 18,  32, L::Valor,    "ValorMoraJuros", [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(33, 47, ValorDesconto), CNAB_VALOR_RETORNO(48, 62, ValorAbatimento),
    CNAB_VALOR_RETORNO(63, 77, ValorIOF), CNAB_VALOR_RETORNO(78, 92, ValorRecebido),
    CNAB_VALOR_RETORNO(108, 122, ValorOutrasDespesas), CNAB_VALOR_RETORNO(123, 137, ValorOutrosCreditos),
    CNAB_DATA_RETORNO(138, 145, DataDDMMYYYY, DataOcorrencia),
    CNAB_DATA_RETORNO(146, 153, DataDDMMYYYY, DataCredito),
};
constexpr TRegistroRetornoBoleto kRegistros240[] = {
    {u'T', TTituloRetornoCnab::Novo, kSegmentoT, LerSegmentoT},
    {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
};

#define HEADER_400(ConvenioDe, ConvenioAte)                                                                     \
    { 47,  76, L::Aparado,  "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},            \
    { 27,  30, L::Aparado,  "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},                \
    { 31,  31, L::ComoLido, "AgenciaDigito", [](C &c, V &l) { c.AgenciaDigito = l.Texto.toString(); }},          \
    { 32,  39, L::Aparado,  "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},                  \
    { 40,  40, L::ComoLido, "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},            \
    {ConvenioDe, ConvenioAte, L::ComoLido, "Convenio", [](C &c, V &l) { c.Convenio = l.Texto.toString(); }},     \
    {101, 107, L::Inteiro,  "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},     \
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }}
#define DETALHE_400                                                                                             \
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),                                                              \
    {109, 110, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {                                              \
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},                     \
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),                                                    \
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),                                                        \
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),                                                               \
    CNAB_VALOR_RETORNO(215, 227, ValorIOF), CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),                      \
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto), CNAB_VALOR_RETORNO(254, 266, ValorRecebido),                   \
    {267, 279, L::Valor,    "ValorMoraJuros", [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},   \
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),                                                          \
    CNAB_TEXTO_RETORNO(107, 108, Carteira),                                                                     \
    CNAB_VALOR_RETORNO(182, 188, ValorDespesaCobranca), CNAB_VALOR_RETORNO(189, 201, ValorOutrasDespesas)
constexpr TCampoRetornoBoleto kHeader400Curto[] = {HEADER_400(41, 46)};
constexpr TCampoRetornoBoleto kHeader400Longo[] = {HEADER_400(150, 156)};
constexpr TCampoRetornoBoleto kDetalhe400Curto[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero), DETALHE_400, CNAB_TEXTO_RETORNO(63, 73, NossoNumero),
};
constexpr TCampoRetornoBoleto kDetalhe400Longo[] = {
    CNAB_TEXTO_RETORNO(39, 63, SeuNumero), DETALHE_400, CNAB_TEXTO_RETORNO(71, 80, NossoNumero),
};
#undef HEADER_400
#undef DETALHE_400
constexpr TRegistroRetornoBoleto kRegistros400Curto[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalhe400Curto, [](C &c, const QString &l) { LerDetalhe400(c, l, false); }},
};
constexpr TRegistroRetornoBoleto kRegistros400Longo[] = {
    {u'7', TTituloRetornoCnab::Novo, kDetalhe400Longo, [](C &c, const QString &l) { LerDetalhe400(c, l, true); }},
    {u'1', TTituloRetornoCnab::Novo, kDetalhe400Longo, [](C &c, const QString &l) { LerDetalhe400(c, l, true); }},
};
// clang-format on

void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 240);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    if (!c.Boleto.LeCedenteRetorno()) {
        if (LetrasEDigitos(lCedente.CNPJCPF()) != c.Documento)
            throw Exception(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    } else {
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetCNPJCPF(c.Documento);
        lCedente.SetConvenio(c.Convenio);
        lCedente.SetAgencia(c.Agencia);
        lCedente.SetAgenciaDigito(c.AgenciaDigito);
        lCedente.SetConta(c.Conta);
        lCedente.SetContaDigito(c.ContaDigito);
    }
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
}

void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &) { ComumCnab400::ConferirCedenteRetorno400(c); }

constexpr TRetornoCnabBoleto kRetorno240{"CrediSIS retorno CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                         kHeader240, kRegistros240, {}, LerHeaderRetorno240};
constexpr TRetornoCnabBoleto kRetorno400Curto{"CrediSIS retorno CNAB 400 (convênio de 6)", 400, 77,
                                              TSeletorDetalheCnab::Tipo, kHeader400Curto, kRegistros400Curto, {},
                                              LerHeaderRetorno400};
constexpr TRetornoCnabBoleto kRetorno400Longo{"CrediSIS retorno CNAB 400 (convênio de 7)", 400, 77,
                                              TSeletorDetalheCnab::Tipo, kHeader400Longo, kRegistros400Longo, {},
                                              LerHeaderRetorno400};

}  // namespace

const TRetornoCnabBoleto &TDOZuBancoCredisis::RetornoCnab240() const { return kRetorno240; }
const TRetornoCnabBoleto &TDOZuBancoCredisis::RetornoCnab400() const
{
    return ConvenioLongo() ? kRetorno400Longo : kRetorno400Curto;
}
QList<const TRetornoCnabBoleto *> TDOZuBancoCredisis::RetornosDoBanco() const
{
    return {&kRetorno400Curto, &kRetorno400Longo, &kRetorno240};
}

void TDOZuBancoCredisis::LerRetorno400Convenio6(TStringList &ARetorno) { LerRetorno400Convenio(ARetorno, kRetorno400Curto, 11); }
void TDOZuBancoCredisis::LerRetorno400Convenio7(TStringList &ARetorno) { LerRetorno400Convenio(ARetorno, kRetorno400Longo, 20); }
