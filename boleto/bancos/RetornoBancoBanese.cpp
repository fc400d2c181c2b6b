// Banese's returns as field tables: the CNAB 240 segments T, U and W with the beneficiary of
// the file and lot headers, and the CNAB 400 detail.
#include "boleto/bancos/DOZuBancoBanese.h"

#include "Exception.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/bancos/TabelasBancoBanestes.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

// The title the current record works on, which must be set before a segment or detail handler
// runs. The handlers also read back from it what the field tables stored, such as the occurrence
// type, NossoNumero and DataOcorrencia, so they depend on the fields of their record being read
// first.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

// Day and month at ADe and ADe + 2, the year's two digits at AAno; "00/00/00" is no date.
TDateTime DataCurta(const TContextoRetornoBoleto &c, const QString &ALinha, int ADe, int AAno)
{
    // Both ends of a slice are included. Called with 74 and 80 on a due date written 15032024 at
    // 74 to 81, this takes 15, 03 and 24, skipping the century digits at 78 and 79. The century
    // then has to come from c.Janela.
    return LerDataCnab(TrechoCnab(ALinha, ADe, ADe + 1), TrechoCnab(ALinha, ADe + 2, ADe + 3),
                       TrechoCnab(ALinha, AAno, AAno + 1), c.Janela);
}

void AcrescentarMotivo(TContextoRetornoBoleto &c, TDOZuTipoOcorrencia ATipo, const QString &ACodigo, int ANumero)
{
    // Code and description are added together, so records that add their reasons only through here
    // keep both lists in step. The code is stored as text while ANumero serves the lookup, which
    // lets callers choose how the text is written.
    T(c).MotivoRejeicaoComando().Add(ACodigo);
    T(c).DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(ATipo, ANumero));
}

void LerSegmentoT(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // The movement code decides how positions 214 to 215 are read below: a settlement code for 06,
    // 09 and 17, a rejection reason for 02, 03, 26 and 30. The two sets must stay disjoint, or one
    // value would be stored as both.
    const QStringView lCodigo = TrechoCnab(ALinha, 16, 17);
    T(c).SetVencimento(DataCurta(c, ALinha, 74, 80));
    if (lCodigo == u"06" || lCodigo == u"09" || lCodigo == u"17") {
        T(c).SetCodigoLiquidacao(Trecho(ALinha, 214, 215));
        T(c).SetCodigoLiquidacaoDescricao(TDOZuBancoBanese::CodigoLiquidacao_Descricao(Inteiro(TrechoCnab(ALinha, 214, 215))));
        const int lForma = Inteiro(TrechoCnab(ALinha, 216, 217));
        // Only 1 and 2 have a name here; another value stores an empty payment form.
        T(c).Liquidacao().SetFormaPagto(lForma == 1 ? QStringLiteral("Dinheiro") : lForma == 2 ? QStringLiteral("Cheque") : QString());
    }
    // An empty number and one made only of zeros both end up empty here, while 00120 leaves 12 and
    // is kept. NossoNumero then stands in for both numbers, so it must already have been read from
    // kSegmentoT.
    if (QString(T(c).SeuNumero()).remove(u'0').isEmpty()) {
        T(c).SetSeuNumero(T(c).NossoNumero());
        T(c).SetNumeroDocumento(T(c).NossoNumero());
    }
    if (lCodigo == u"02" || lCodigo == u"03" || lCodigo == u"26" || lCodigo == u"30") {
        // The reason is stored as a number turned back into text, so 05 is added as 5. Zero means
        // no reason and adds nothing to either list.
        const int lMotivo = Inteiro(TrechoCnab(ALinha, 214, 215));
        if (lMotivo != 0)
            AcrescentarMotivo(c, T(c).OcorrenciaOriginal().Tipo(), QString::number(lMotivo), lMotivo);
    }
    // The fallback of -1 keeps an unreadable bank apart from a bank of zeros, since only 0 is
    // replaced by 104 on the next line.
    const int lBanco = int(LerInteiroCnab(TrechoCnab(ALinha, 97, 99), -1));
    T(c).Liquidacao().SetBanco(lBanco == 0 ? 104 : lBanco);
    T(c).Liquidacao().SetAgencia(Trecho(ALinha, 100, 104));
    T(c).Liquidacao().SetOrigem(QString());
}

void LerSegmentoU(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Six positions are enough to spot a date of zeros: day, month and the first half of the year.
    // When they are zero the title keeps the date it had, instead of receiving an empty one.
    if (Inteiro(TrechoCnab(ALinha, 138, 143)) != 0)
        T(c).SetDataOcorrencia(LerData(ALinha, 138, 4, c.Janela));
    if (Inteiro(TrechoCnab(ALinha, 146, 151)) != 0)
        T(c).SetDataCredito(LerData(ALinha, 146, 4, c.Janela));
}

// A reason under the occurrence of the W record itself; a code that is no number stops the file.
void LerSegmentoW(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // This type serves only to find the description. The occurrence that segment T gave the title
    // is left as it was.
    const TDOZuTipoOcorrencia lTipo = c.Banco.CodOcorrenciaToTipo(Inteiro(TrechoCnab(ALinha, 16, 17)));
    AcrescentarMotivo(c, lTipo, Trecho(ALinha, 29, 30), LerInteiroEstritoCnab(TrechoCnab(ALinha, 29, 30)));
}

void LerDetalhe400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Four codes of two positions each: 378 to 379 for the first, 384 to 385 for the last.
    for (int i = 0; i < 4; ++i) {
        QString lCodigo = Trecho(ALinha, 378 + 2 * i, 379 + 2 * i);
        if (lCodigo == u"  ")
            lCodigo = QStringLiteral("00");
        // All four codes are stored, blanks as 00, but only those other than 00 get a description.
        // With 03, blank, blank, blank the codes are 03, 00, 00, 00 and there is one description,
        // so the two lists can't be paired by index in this layout.
        T(c).MotivoRejeicaoComando().Add(lCodigo);
        if (lCodigo != u"00")
            T(c).DescricaoMotivoRejeicaoComando().Add(
                c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), Inteiro(lCodigo)));
    }
    // The kinds are Banestes' codes.
    T(c).SetEspecieDoc(TabelasBancoBanestes::EspecieRetorno400(TrechoCnab(ALinha, 174, 175)));
    // These are the positions kDetalhe400 reads as DataOcorrencia, so that field must be filled
    // before this runs. One date then serves as occurrence, credit and write-off; with zeros, the
    // last two stay untouched.
    if (Inteiro(TrechoCnab(ALinha, 111, 116)) != 0) {
        T(c).SetDataCredito(T(c).DataOcorrencia());
        T(c).SetDataBaixa(T(c).DataOcorrencia());
    }
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeader240[] = {
    { 19,  32, L::Aparado,  "CNPJCPF",      [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
    { 53,  57, L::Aparado,  "Agencia",      [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 59,  63, L::Aparado,  "Conta",        [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 64,  64, L::ComoLido, "ContaDigito",  [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
    { 73, 102, L::Aparado,  "NomeCedente",  [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    {158, 163, L::Inteiro,  "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// LerSegmentoT relies on these values: it tests SeuNumero, copies NossoNumero and describes the
// rejection reason by the occurrence type. Trimming SeuNumero turns a blank field into an empty
// one, which the test for a missing number needs.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    { 106, 130, L::Aparado, "SeuNumero",    [](C &c, V &l) { T(c).SetSeuNumero(l.Texto.toString()); }},
    CNAB_TEXTO_RETORNO(59, 69, NumeroDocumento),
    { 16,  17, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    {149, 188, L::ComoLido, "Sacado.NomeSacado", [](C &c, V &l) { T(c).Sacado().SetNomeSacado(l.Texto.toString()); }},
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
    CNAB_TEXTO_RETORNO(42, 56, NossoNumero),
    CNAB_TEXTO_RETORNO(40, 41, Carteira),
};
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    CNAB240_RETORNO_VALORES_U,
};
// T opens a title, and the U and W lines after it complete that same title, so the order of lines
// in the file matters. W has no field table because its handler takes both the occurrence and the
// reason straight from the line.
constexpr TRegistroRetornoBoleto kRegistros240[] = {
    {u'T', TTituloRetornoCnab::Novo, kSegmentoT, LerSegmentoT},
    {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU, LerSegmentoU},
    {u'W', TTituloRetornoCnab::Ultimo, {}, LerSegmentoW},
};

constexpr TCampoRetornoBoleto kHeader400[] = {
    { 27,  37, L::Aparado,  "Conta",       [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 47,  76, L::Aparado,  "NomeCedente", [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// TipoInscricao has to stay ahead of CNPJCPF, whose reader looks at it to choose the length of the
// document.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe400[] = {
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::ComoLido, "CNPJCPF",       [](C &c, V &l) {
        // Fourteen positions hold either document. For kind 1 the first three are dropped, leaving
        // the eleven of a CPF; other kinds keep all fourteen.
        c.Documento = (c.TipoInscricao == 1 ? l.Texto.mid(3) : l.Texto).toString(); }},
};
constexpr TCampoRetornoBoleto kDetalhe400[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_VALOR_RETORNO(156, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    {267, 279, L::Valor,    "ValorMoraJuros", [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    CNAB_TEXTO_RETORNO(63, 70, NossoNumero),
    CNAB_TEXTO_RETORNO(108, 108, Carteira),
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    CNAB_TEXTO_RETORNO(83, 84, CodigoLiquidacao),
};
constexpr TRegistroRetornoBoleto kRegistros400[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalhe400, LerDetalhe400},
};
// clang-format on

void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    // The lengths are checked before any slice of the lot header is taken by position. The lot
    // header is the second line, index 1, and is left empty when the file has only one line.
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 240);
    const QString lLote = c.Linhas->Count() > 1 ? c.Linhas->Strings(1) : QString();
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // Which positions hold the document depends on the kind the beneficiary has before reading.
    c.Documento = lCedente.TipoInscricao() == pJuridica ? Trecho(lLote, 19, 33).trimmed().right(14)
                                                        : Trecho(lLote, 23, 33).trimmed().right(11);
    // An empty lot header also differs from eight zeros, hence the second test: without it a
    // missing line would be read as a date.
    if (Trecho(lLote, 192, 199) != u"00000000" && !lLote.isEmpty()) {
        const TDateTime lData = DataCurta(c, lLote, 192, 198);
        c.Boleto.SetDataArquivo(lData);
    }
    if (Trecho(lLote, 200, 207) != u"00000000" && !lLote.isEmpty())
        c.Boleto.SetDataCreditoLanc(DataCurta(c, lLote, 200, 206));
    // This runs before the beneficiary is overwritten, so the check still has the configured data
    // to work with. The account goes with its digit attached, the same form stored below as
    // CodigoCedente.
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta + c.ContaDigito, c.Documento, true);
    if (c.Boleto.LeCedenteRetorno()) {
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetCNPJCPF(c.Documento);
        lCedente.SetAgencia(c.Agencia);
        // kHeader240 reads no branch digit, so a fixed 0 is stored.
        lCedente.SetAgenciaDigito(QStringLiteral("0"));
        lCedente.SetConta(c.Conta);
        lCedente.SetContaDigito(c.ContaDigito);
        lCedente.SetCodigoCedente(c.Conta + c.ContaDigito);
        // The kind is set last and comes from the lot header. Setting it earlier in this method
        // would change which positions the document is taken from.
        lCedente.SetTipoInscricao(TrechoCnab(lLote, 18, 18) == u"1" ? pFisica : pJuridica);
    }
}

void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // The document and its kind come from kPrimeiroDetalhe400, not from the header line, so that
    // table must be read before this handler runs.
    if (!c.Boleto.LeCedenteRetorno()) {
        if (c.Documento != LetrasEDigitos(lCedente.CNPJCPF()))
            throw Exception(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
        // Compared as numbers: the file writes the account in eleven digits, the beneficiary holds nine.
        if (LerInteiroCnab(c.Conta, 0) != LerInteiroCnab(SoDigitos(lCedente.Conta()), -1))
            throw Exception(QStringLiteral("Agencia\\Conta do arquivo inválido"));
    }
    // These run in both modes, after the checks when there are any. The beneficiary therefore ends
    // with the account as the file writes it, leading zeros included.
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetCNPJCPF(c.Documento);
    lCedente.SetConta(c.Conta);
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
}

// The empty braces take the place where the 400 layout passes its first-detail table: here the
// document is found in the headers.
constexpr TRetornoCnabBoleto kRetorno240{"Banese retorno CNAB 240", 240, 1, TSeletorDetalheCnab::SoSegmento,
                                         kHeader240, kRegistros240, {}, LerHeaderRetorno240};
constexpr TRetornoCnabBoleto kRetorno400{"Banese retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                         kHeader400, kRegistros400, kPrimeiroDetalhe400, LerHeaderRetorno400};

}  // namespace

// The layouts have static storage, so the reference stays valid after the call.
const TRetornoCnabBoleto &TDOZuBancoBanese::RetornoCnab240() const { return kRetorno240; }
const TRetornoCnabBoleto &TDOZuBancoBanese::RetornoCnab400() const { return kRetorno400; }
