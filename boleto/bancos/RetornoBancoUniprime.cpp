// Uniprime's CNAB 240 return as a field table: segments T and U, the beneficiary of the file
// header checked by its document or read.
#include "boleto/bancos/DOZuBancoUniprime.h"

#include "Exception.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ComumCnab400.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

// Needs an open title; the pointer is not checked.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

// The shared helper receives the bank and the title to fill in the motives. It runs on a title
// whose occurrence kSegmentoT has already set.
void LerSegmentoT(TContextoRetornoBoleto &c, const QString &ALinha) { ComumCnab400::LerMotivosSegmentoT(c.Banco, ALinha, T(c)); }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeader[] = {
    { 18,  18, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    { 19,  32, L::ComoLido, "CNPJCPF",       [](C &c, V &l) { c.Documento = LetrasEDigitos(l.Texto.toString()); }},
    { 33,  52, L::Aparado,  "Convenio",      [](C &c, V &l) { c.Convenio = l.Texto.toString(); }},
    { 73, 102, L::Aparado,  "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    {144, 151, L::DataDDMMYYYY, "DataArquivo", [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {158, 163, L::Inteiro,  "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// The number has a fixed width here, columns 38 to 48, so a plain table entry is enough and
// LerSegmentoT is left with the motives only.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    { 16,  17, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        // The file's number is turned into an occurrence type by the bank before it is stored, so
        // the title does not keep the number itself.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_TEXTO_RETORNO(38, 48, NossoNumero),
    CNAB_TEXTO_RETORNO(58, 58, Carteira),
    CNAB_TEXTO_RETORNO(59, 73, NumeroDocumento),
    CNAB_DATA_RETORNO(74, 81, DataDDMMYYYY, Vencimento),
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_TEXTO_RETORNO(106, 130, SeuNumero),
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
};
// The credit date comes straight from columns 146 to 153, with no other date standing in for it.
// Columns 93 to 107 have no entry and are passed over.
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    { 18,  32, L::Valor,    "ValorMoraJuros", [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(33, 47, ValorDesconto),
    CNAB_VALOR_RETORNO(48, 62, ValorAbatimento),
    CNAB_VALOR_RETORNO(63, 77, ValorIOF),
    CNAB_VALOR_RETORNO(78, 92, ValorRecebido),
    CNAB_VALOR_RETORNO(108, 122, ValorOutrasDespesas),
    CNAB_VALOR_RETORNO(123, 137, ValorOutrosCreditos),
    CNAB_DATA_RETORNO(138, 145, DataDDMMYYYY, DataOcorrencia),
    CNAB_DATA_RETORNO(146, 153, DataDDMMYYYY, DataCredito),
};
// T opens the title and U completes the last one, so a U must follow its T. U needs nothing beyond
// its table and therefore names no function.
constexpr TRegistroRetornoBoleto kRegistros[] = {
    {u'T', TTituloRetornoCnab::Novo, kSegmentoT, LerSegmentoT},
    {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    // Line lengths are checked before the beneficiary is touched, so a failure here leaves it
    // unchanged.
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 240);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // Both sides are reduced to letters and digits, so a configured "12.345.678/0001-95" matches
    // "12345678000195" in the file.
    if (!c.Boleto.LeCedenteRetorno() && c.Documento != LetrasEDigitos(lCedente.CNPJCPF()))
        throw Exception(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    // The document is checked by its kind: the kind comes first.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    if (c.Boleto.LeCedenteRetorno()) {
        lCedente.SetNome(c.NomeCedente);
        // The header's field is 14 characters wide, so a CPF is its last 11: "00012345678901"
        // gives "12345678901".
        lCedente.SetCNPJCPF(c.TipoInscricao == 1 ? c.Documento.right(11) : c.Documento);
        lCedente.SetConvenio(c.Convenio);
    }
}

// The empty braces stand for the batch header table: nothing is read from that line. The constant
// lives as long as the program, which lets RetornoCnab240 hand out a reference to it.
constexpr TRetornoCnabBoleto kRetorno{"Uniprime retorno CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                      kHeader, kRegistros, {}, LerHeaderRetorno};

}  // namespace

const TRetornoCnabBoleto &TDOZuBancoUniprime::RetornoCnab240() const { return kRetorno; }
