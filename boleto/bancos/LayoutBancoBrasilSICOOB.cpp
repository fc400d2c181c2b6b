// The correspondent's CNAB 240 of Banco do Brasil titles through Sicoob as tables: one header,
// segments P and Q a title and one trailer (no lot records); and its return, segments T and U.
#include "boleto/bancos/DOZuBancoBrasilSICOOB.h"

#include "Exception.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast is unchecked, so the context must carry a TDOZuBancoBrasilSICOOB. The trailer uses it
// to reach the running totals, and V to reach the values prepared for the title.
const TDOZuBancoBrasilSICOOB &Banco(const TContextoBoleto &c) { return static_cast<const TDOZuBancoBrasilSICOOB &>(c.Banco); }
const TDOZuBancoBrasilSICOOB::TValores &V(const TContextoBoleto &c) { return Banco(c).Valores(); }

// The complement and its comma are left out when it is empty: "RUA A" and "10" give "RUA A, 10",
// and with "SALA 2" the result is "RUA A, 10, SALA 2". Nothing is trimmed, so a complement made of
// blanks still counts as one.
QString Endereco(const TDOZuSacado &s)
{
    QString e = s.Logradouro() + QStringLiteral(", ") + s.Numero();
    if (!s.Complemento().isEmpty())
        e += QStringLiteral(", ") + s.Complemento();
    return e;
}

// A guarantor that is neither person nor company gets "09". The payer in segment Q has no such
// third case: whatever is not pFisica is written there as "02".
QString PessoaAvalista(TDOZuPessoa APessoa)
{
    return APessoa == pFisica ? QStringLiteral("01") : APessoa == pJuridica ? QStringLiteral("02") : QStringLiteral("09");
}

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);
// Shared by segments P and Q, so both records of a title carry the same instruction.
constexpr TFonteBoleto kMovimento = VALOR(Movimento);

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,   3, Num,     FONTE("Banco.NumeroCorrespondente", c.Banco.NumeroCorrespondente())},
    {  4,   9, Fixo,    "00001R"},
    { 10,  16, Zeros},
    { 17,  18, Brancos},
    { 19,  22, Num,     FONTE("Cedente.Agencia", SoDigitos(c.Cedente().Agencia()))},
    { 23,  29, Num,     FONTE("Cedente.CodigoTransmissao", c.Cedente().CodigoTransmissao())},
    { 30,  40, Num,     FONTE("Cedente.Conta", SoDigitos(c.Cedente().Conta()) + c.Cedente().ContaDigito())},
    { 41,  70, Brancos},
    { 71, 100, Alfa,    FONTE("Cedente.Nome", RemoverAcentosCnab(c.Cedente().Nome()).toUpper())},
    {101, 180, Brancos},
    {181, 188, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
    {189, 196, Data("ddmmyyyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {197, 207, Zeros},
    {208, 240, Brancos},
};
// Some fields depend on others and must change together. The discount date is taken only when the
// discount is above zero, otherwise 0 is passed as the date. The protest code follows the days:
// exactly "00" gives "0", while any other text, such as "05", gives "1"; the bank object must
// therefore write "00" when there is no protest. Acceptance is "A" only for atSim and "N" for
// everything else.
constexpr TCampoBoleto kSegmentoP[] = {
    {  1,   8, Fixo,    "00000003"},
    {  9,  13, Num,     kSequencia},
    { 14,  15, Fixo,    "P "},
    { 16,  17, Num,     kMovimento},
    { 18,  40, Brancos},
    // The agreement and the number apart: an agreement past ten digits is refused here.
    { 41,  50, Num,     FONTE("Cedente.Convenio", c.Cedente().Convenio())},
    { 51,  57, Num,     FONTE("NossoNumero", c.T().NossoNumero())},
    { 58,  58, Fixo,    "9"},
    { 59,  60, Alfa,    VALOR(Especie)},
    { 61,  62, Fixo,    "2 "},
    { 63,  77, AlfaDireita, FONTE("SeuNumero", c.T().SeuNumero())},
    { 78,  85, Data("ddmmyyyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    { 86, 100, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {101, 106, Fixo,    "000000"},
    {107, 107, Alfa,    FONTE("Aceite", c.T().Aceite() == atSim ? QStringLiteral("A") : QStringLiteral("N"))},
    {108, 109, Brancos},
    {110, 117, Data("ddmmyyyy"), FONTE("DataProcessamento", TValorCnab::Data(c.T().DataProcessamento()))},
    {118, 118, Num,     VALOR(CodigoCobranca)},
    {119, 133, Num,     VALOR(ValorCobranca)},
    {134, 142, Fixo,    "000000000"},
    {143, 150, Data("ddmmyyyy"), FONTE("DataDesconto", TValorCnab::Data(c.T().ValorDesconto() > 0 ? c.T().DataDesconto() : 0))},
    {151, 165, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {166, 180, Brancos},
    {181, 195, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {196, 220, AlfaDireita, FONTE("NumeroDocumento", c.T().NumeroDocumento())},
    {221, 221, Num,     FONTE("CodigoProtesto", V(c).DiasProtesto == u"00" ? QStringLiteral("0") : QStringLiteral("1"))},
    {222, 223, Num,     VALOR(DiasProtesto)},
    {224, 229, Fixo,    "000009"},
    {230, 240, Zeros},
};
// The payer's kind takes two columns, 18 and 19, which leaves 14 for the document, the length of a
// CNPJ. The guarantor's kind and document are laid out the same way, at 154 and 156.
constexpr TCampoBoleto kSegmentoQ[] = {
    {  1,   8, Fixo,    "00000003"},
    {  9,  13, Num,     kSequencia},
    { 14,  15, Fixo,    "Q "},
    { 16,  17, Num,     kMovimento},
    { 18,  19, Num,     FONTE("Sacado.Pessoa", c.T().Sacado().Pessoa() == pFisica ? QStringLiteral("01") : QStringLiteral("02"))},
    { 20,  33, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    { 34,  73, AlfaDireita, FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    { 74, 113, AlfaDireita, FONTE("Sacado.Endereco", Endereco(c.T().Sacado()))},
    {114, 128, AlfaDireita, FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {129, 136, Num,     FONTE("Sacado.CEP", SoDigitos(c.T().Sacado().CEP()))},
    {137, 151, AlfaDireita, FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {152, 153, AlfaDireita, FONTE("Sacado.UF", c.T().Sacado().UF())},
    {154, 155, Num,     FONTE("SacadoAvalista.Pessoa", PessoaAvalista(c.T().Sacado().SacadoAvalista().Pessoa()))},
    {156, 169, AlfaZeros, FONTE("SacadoAvalista.CNPJCPF", c.T().Sacado().SacadoAvalista().CNPJCPF())},
    {170, 209, Alfa,    FONTE("SacadoAvalista.NomeAvalista", c.T().Sacado().SacadoAvalista().NomeAvalista())},
    {210, 240, Brancos},
};
// Every record of the file, this one included; the titles' total in cents.
constexpr TCampoBoleto kTrailer[] = {
    {  1,   8, Fixo,    "00000005"},
    {  9,  17, Brancos},
    { 18,  23, Num,     FONTE("Registros do arquivo", Banco(c).Registros())},
    { 24,  40, Valor(2), FONTE("Total dos títulos", Banco(c).TotalDocumentos())},
    { 41,  46, Zeros},
    { 47, 240, Brancos},
};
// No lot header or lot trailer is listed. Both segments use ContadorLote for the number they print
// in columns 9 to 13. The trailer reads the record count and the titles' total from the bank
// object, so it can only be written once every title has been counted.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 240, kHeader},
    {TTipoRegistroCnab::SegmentoP, 240, kSegmentoP, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::SegmentoQ, 240, kSegmentoQ, nullptr, TSequenciaCnab::ContadorLote},
    {TTipoRegistroCnab::TrailerArquivo, 240, kTrailer},
};
// clang-format on

// --- return

TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

// Collects the rejection reasons of a segment T. The description of a reason depends on the
// occurrence type, so the field at columns 16 and 17 of kSegmentoT must already have set
// OcorrenciaOriginal on this title.
void LerSegmentoT(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Five codes of two characters each, starting at 215, 217, 219, 221 and 223; the last one ends
    // at column 224.
    for (int lDe = 215; lDe <= 223; lDe += 2) {
        const QString lCodigo = Trecho(ALinha, lDe, lDe + 1);
        // A blank slot is skipped and does not end the loop, so a code that comes after a gap is
        // still read. "00" is not blank and is kept as a code.
        if (lCodigo.trimmed().isEmpty())
            continue;
        // The code and its description are added in the same pass, which keeps both lists the same
        // length and lets one index serve the two.
        T(c).MotivoRejeicaoComando().Add(lCodigo);
        T(c).DescricaoMotivoRejeicaoComando().Add(
            c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), Inteiro(lCodigo)));
    }
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using Lido = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    {189, 196, L::DataDDMMYYYY, "DataArquivo", [](C &c, Lido &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {158, 163, L::Inteiro,  "NumeroArquivo", [](C &c, Lido &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 71, 100, L::Aparado,  "NomeCedente",   [](C &c, Lido &l) { c.NomeCedente = l.Texto.toString(); }},
};
// The assignor's document and kind are taken from the second line of the file and only stored in
// the context. LerHeaderRetorno checks them and then passes them to the assignor.
constexpr TCampoRetornoBoleto kSegundaLinha[] = {
    {136, 149, L::ComoLido, "CNPJCPF",       [](C &c, Lido &l) { c.Documento = LetrasEDigitos(l.Texto.toString()); }},
    {134, 135, L::Inteiro,  "TipoInscricao", [](C &c, Lido &l) { c.TipoInscricao = int(l.Inteiro); }},
};
// The occurrence is translated by the bank into a type before it is stored, and LerSegmentoT
// relies on that type for the reasons. The remaining fields go straight to the title's properties
// named in the macros.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    { 16,  17, L::Inteiro,  "OcorrenciaOriginal", [](C &c, Lido &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_TEXTO_RETORNO(38, 57, NossoNumero),
    CNAB_TEXTO_RETORNO(58, 59, Carteira),
    CNAB_TEXTO_RETORNO(60, 74, NumeroDocumento),
    CNAB_DATA_RETORNO(75, 82, DataDDMMYYYY, Vencimento),
    CNAB_VALOR_RETORNO(83, 97, ValorDocumento),
    CNAB_TEXTO_RETORNO(106, 130, SeuNumero),
    CNAB_VALOR_RETORNO(200, 214, ValorDespesaCobranca),
};
// IOF and the amount received at FEBRABAN's positions of segment U.
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    { 18,  32, L::Valor,    "ValorMoraJuros", [](C &c, Lido &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(33, 47, ValorDesconto),
    CNAB_VALOR_RETORNO(48, 62, ValorAbatimento),
    CNAB_VALOR_RETORNO(63, 77, ValorIOF),
    CNAB_VALOR_RETORNO(78, 92, ValorRecebido),
    CNAB_VALOR_RETORNO(123, 137, ValorOutrosCreditos),
    CNAB_DATA_RETORNO(138, 145, DataDDMMYYYY, DataOcorrencia),
    CNAB_DATA_RETORNO(146, 153, DataDDMMYYYY, DataCredito),
};
// A segment T opens a new title and a U completes the last one, so a U has to come after the T it
// belongs to. Only T needs a function besides its table, for the repeated reason codes.
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'T', TTituloRetornoCnab::Novo, kSegmentoT, LerSegmentoT},
    {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    // The assignor's document is on the second line, so a file with the header alone cannot be
    // matched to anyone and is refused before anything else is done.
    if (c.Linhas->Count() < 2)
        throw EDOZuBoleto(c.Boleto.NomeArqRetorno() +
                          QStringLiteral(": o retorno tem só o header; falta a linha com o CNPJ/CPF do beneficiário."));
    // The tables read by fixed columns, so the line width is checked against 240 before the values
    // are put to use.
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 240);
    // Placed before the setters: if the check throws, the assignor keeps the data it had.
    c.Banco.ValidarDadosRetorno(QString(), QString(), c.Documento, false);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    lCedente.SetNome(c.NomeCedente);
    // The document is checked by its kind: the kind comes first.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    // The field has 14 columns and a CPF has 11 digits, so a person's document loses its padding
    // on the left: "00012345678901" becomes "12345678901". For any other kind all 14 are kept.
    lCedente.SetCNPJCPF(c.TipoInscricao == 1 ? c.Documento.right(11) : c.Documento);
}

// Ties the return tables together. LerHeaderRetorno uses the name read by kHeaderRetorno and the
// document and kind read by kSegundaLinha, so it has to run after both.
constexpr TRetornoCnabBoleto kRetorno{"Banco do Brasil via Sicoob retorno CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                      kHeaderRetorno, kRegistrosRetorno, kSegundaLinha, LerHeaderRetorno};

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoBrasilSICOOB::LayoutCnab240() const
{
    // Created once, on the first call. The records of kRegistros are laid over LayoutPadrao240()
    // with no field swaps.
    static const TLayoutCnabBoleto lLayout("Banco do Brasil via Sicoob CNAB 240", LayoutPadrao240(), {}, kRegistros);
    return lLayout;
}

// kRetorno is a constant of this file, so the reference is valid for the whole run and nothing is
// built per call.
const TRetornoCnabBoleto &TDOZuBancoBrasilSICOOB::RetornoCnab240() const { return kRetorno; }

// The correspondent's files carry its number, not the bank's.
void TDOZuBancoBrasilSICOOB::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &)
{
    // The first three columns of the header must hold the correspondent's number. The -1 stands in
    // when they cannot be read as a number, and as no bank has it, such a header is refused as
    // well.
    if (LerInteiroCnab(TrechoCnab(AHeader, 1, 3), -1) != fpNumeroCorrespondente)
        throw Exception(Boleto().NomeArqRetorno() + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
}
