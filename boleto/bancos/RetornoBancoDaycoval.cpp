// Daycoval's CNAB 400 return as a field table: the beneficiary of the header and the first
// detail checked or read, detail 1 with the nosso número where the layout version puts it.
#include "boleto/bancos/DOZuBancoDaycoval.h"

#include "Exception.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

// Reads a Daycoval return by mapping fixed columns to small setters. The header and first-detail
// tables store the beneficiary's data in the shared context, and LerHeaderRetorno then checks it
// against the configured Cedente or copies it there. A type 1 line fills a title through kDetalhe,
// and LerDetalhe adds what needs the whole line. T dereferences the context's title without a null
// test, so a title must be set before the detail setters run.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // The cast is unchecked; it holds because TDOZuBancoDaycoval itself hands out this table.
    auto &lBanco = static_cast<TDOZuBancoDaycoval &>(c.Banco);
    // Column 108 counts from one, so it is index 107. The emptiness test comes first because
    // at(107) needs a line that long; a missing or other code leaves the title's kind unchanged.
    switch (TrechoCnab(ALinha, 108, 108).isEmpty() ? u' ' : ALinha.at(107).unicode()) {
    case u'1': T(c).SetCaracTitulo(tcSimples); break;
    case u'2': T(c).SetCaracTitulo(tcVinculada); break;
    case u'3': T(c).SetCaracTitulo(tcCaucionada); break;
    case u'4': T(c).SetCaracTitulo(tcDescontada); break;
    case u'5': T(c).SetCaracTitulo(tcDiretaEspecial); break;
    default: break;
    }
    T(c).Liquidacao().SetOrigem(QString());
    T(c).Liquidacao().SetFormaPagto(QString());
    lBanco.LerNossoNumeroRetorno(ALinha, T(c));
    lBanco.DefineRejeicaoComplementoRetorno(ALinha, T(c));
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeader[] = {
    { 27,  46, L::Aparado,  "CodigoCedente", [](C &c, V &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 47,  76, L::Aparado,  "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {109, 113, L::Inteiro,  "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// TipoInscricao must stay ahead of CNPJCPF, whose setter uses it: with type 1, mid(3) drops three
// of the fourteen columns and leaves the eleven of a CPF.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe[] = {
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::ComoLido, "CNPJCPF",       [](C &c, V &l) {
        c.Documento = (c.TipoInscricao == 1 ? l.Texto.mid(3) : l.Texto).toString(); }},
};
constexpr TCampoRetornoBoleto kDetalhe[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    {267, 279, L::Valor,    "ValorMoraJuros", [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    CNAB_TEXTO_RETORNO(83, 85, Carteira),
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    CNAB_TEXTO_RETORNO(95, 107, NossoNumeroCorrespondente),
    {166, 168, L::Inteiro,  "Liquidacao.Banco", [](C &c, V &l) { T(c).Liquidacao().SetBanco(int(l.Inteiro)); }, -1},
    {169, 172, L::ComoLido, "Liquidacao.Agencia", [](C &c, V &l) { T(c).Liquidacao().SetAgencia(l.Texto.toString()); }},
};
constexpr TRegistroRetornoBoleto kRegistros[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalhe, LerDetalhe},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    // The beneficiary's document is in the first detail, so a lone header can't identify it.
    if (c.Linhas->Count() < 2)
        throw EDOZuBoleto(c.Boleto.NomeArqRetorno() +
                          QStringLiteral(": o retorno tem só o header; falta a linha com o CNPJ/CPF do beneficiário."));
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // Both codes are zero-filled to twenty before comparing, so a configured "123" matches a file
    // value with seventeen leading zeros. The test is skipped when the beneficiary is to be read
    // from the file.
    if (!c.Boleto.LeCedenteRetorno() &&
        PadLeft(c.CodigoCedente, 20, u'0') != PadLeft(lCedente.CodigoCedente(), 20, u'0'))
        throw Exception(QStringLiteral("Código da Empresa do arquivo inválido."));
    // Set in both modes; a type other than 1 counts as a company.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    if (c.Boleto.LeCedenteRetorno()) {
        lCedente.SetCNPJCPF(c.Documento);
        lCedente.SetCodigoCedente(c.CodigoCedente);
        lCedente.SetNome(c.NomeCedente);
    }
}

constexpr TRetornoCnabBoleto kRetorno{"Daycoval retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                      kHeader, kRegistros, kPrimeiroDetalhe, LerHeaderRetorno};

}  // namespace

const TRetornoCnabBoleto &TDOZuBancoDaycoval::RetornoCnab400() const { return kRetorno; }

void TDOZuBancoDaycoval::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &)
{
    // The fallback -1 makes unreadable bank columns fail the comparison instead of passing as a
    // number.
    if (LerInteiroCnab(TrechoCnab(AHeader, 77, 79), -1) != fpNumero)
        throw Exception(Boleto().NomeArqRetorno() + QStringLiteral(" não é um arquivo de retorno do ") + fpNome);
}
