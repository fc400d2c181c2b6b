// Banco ABC Brasil's returns as field tables: the CNAB 240 segments T and U, and the CNAB 400
// detail with the beneficiary of its first detail line.
#include "boleto/bancos/DOZuBancoABCBrasil.h"

#include "Exception.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

// Turns the lines of an ABC Brasil return into titles and beneficiary data by means of constant
// tables, each entry giving a position range, a reading mode and a function that stores the value.
// Header entries fill the shared context, and a header method then checks or fills the beneficiary
// from it. In CNAB 240 a segment T opens a title and the segment U after it completes that same
// title. Methods named in the record tables read what a plain entry can't express, and they rely
// on the occurrence type the tables have already stored.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

// The code and its description go into two parallel lists, so both must grow together for an index
// to match. The description depends on the title's occurrence type, which must be set before this
// is called.
void AcrescentarMotivo(TContextoRetornoBoleto &c, const QString &ACodigo)
{
    T(c).MotivoRejeicaoComando().Add(ACodigo);
    T(c).DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), ACodigo));
}

// A CIP refusal carries one 8-character reason, its own description.
void LerSegmentoT(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuSacado &s = T(c).Sacado();
    // Only "1" gives pFisica; any other character, a blank included, gives pJuridica.
    s.SetPessoa(TrechoCnab(ALinha, 133, 133) == u"1" ? pFisica : pJuridica);
    s.SetCNPJCPF(Trecho(ALinha, 134, 148).trimmed());
    // Both lists are emptied together, so the title ends up with the reasons of this line alone.
    T(c).MotivoRejeicaoComando().Clear();
    T(c).DescricaoMotivoRejeicaoComando().Clear();
    if (T(c).OcorrenciaOriginal().Tipo() == toRetornoTituloDDARecusadoCIP) {
        const QString lMotivo = Trecho(ALinha, 214, 221);
        T(c).MotivoRejeicaoComando().Add(lMotivo);
        T(c).DescricaoMotivoRejeicaoComando().Add(lMotivo);
        // Without this return the eight characters of the CIP reason would also be cut into
        // two-character codes by the loop below.
        return;
    }
    // Five codes of two characters lie side by side: 214-215, 216-217, 218-219, 220-221 and
    // 222-223.
    for (int lDe = 214; lDe <= 222; lDe += 2) {
        const QString lCodigo = Trecho(ALinha, lDe, lDe + 1);
        // An unused slot is passed over rather than ending the loop, so a code after a gap is
        // still read.
        if (lCodigo.trimmed().isEmpty() || lCodigo == u"00")
            continue;
        AcrescentarMotivo(c, lCodigo);
    }
}

// Adds to a CNAB 400 title what depends on other values of the line: reasons for refused
// occurrences only, codes turned into kinds, and dates that may be zero.
void LerDetalhe400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // The type was stored by the entry for positions 109-110, so that table has to run before this
    // method.
    const TDOZuTipoOcorrencia lTipo = T(c).OcorrenciaOriginal().Tipo();
    if (lTipo == toRetornoBaixaRejeitada || lTipo == toRetornoInstrucaoRejeitada || lTipo == toRetornoRegistroRecusado)
        for (int lDe = 378; lDe <= 382; lDe += 2) {
            // Three codes are read, at 378-379, 380-381 and 382-383; "00" marks an empty slot.
            const QString lCodigo = Trecho(ALinha, lDe, lDe + 1);
            if (lCodigo != u"00")
                AcrescentarMotivo(c, lCodigo);
        }
    // A number becomes the short name of the document kind, so 12 gives "DS". A number with no
    // case leaves the title's kind as it was.
    switch (Inteiro(TrechoCnab(ALinha, 174, 175))) {
    case 1: T(c).SetEspecieDoc(QStringLiteral("DM")); break;
    case 2: T(c).SetEspecieDoc(QStringLiteral("NP")); break;
    case 3: T(c).SetEspecieDoc(QStringLiteral("CH")); break;
    case 4: T(c).SetEspecieDoc(QStringLiteral("LC")); break;
    case 5: T(c).SetEspecieDoc(QStringLiteral("RC")); break;
    case 8: T(c).SetEspecieDoc(QStringLiteral("AS")); break;
    case 12: T(c).SetEspecieDoc(QStringLiteral("DS")); break;
    case 31: T(c).SetEspecieDoc(QStringLiteral("CC")); break;
    case 99: T(c).SetEspecieDoc(QStringLiteral("OUT")); break;
    default: break;
    }
    // The collection kind must be a digit: another character stops the file.
    switch (LerInteiroEstritoCnab(TrechoCnab(ALinha, 108, 108))) {
    // A digit outside 1 to 4 passes the strict reading but changes nothing in the title.
    case 1: T(c).SetCaracTitulo(tcSimples); break;
    case 2: T(c).SetCaracTitulo(tcVinculada); break;
    case 3: T(c).SetCaracTitulo(tcCaucionada); break;
    case 4: T(c).SetCaracTitulo(tcDescontada); break;
    default: break;
    }
    // Six zeros mean no date, and the title's due date is then left alone. That is why the date is
    // read here and not by a table entry.
    if (Inteiro(TrechoCnab(ALinha, 147, 152)) != 0)
        T(c).SetVencimento(LerData(ALinha, 147, 2, c.Janela));
    if (Inteiro(TrechoCnab(ALinha, 386, 391)) != 0)
        T(c).SetDataCredito(LerData(ALinha, 386, 2, c.Janela));
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeader240[] = {
    { 18,  18, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    { 19,  32, L::ComoLido, "CNPJCPF",       [](C &c, V &l) { c.Documento = LetrasEDigitos(l.Texto.toString()).right(14); }},
    { 33,  52, L::ComoLido, "CodigoCedente", [](C &c, V &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 73, 102, L::ComoLido, "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    {144, 151, L::DataDDMMYYYY, "DataArquivo", [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {158, 163, L::Inteiro,  "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// The ranges include both ends. Entries needn't follow the order of the line: the occurrence at
// 16-17 comes last, yet still before LerSegmentoT, which needs it.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    CNAB_TEXTO_RETORNO(47, 56, NossoNumero),
    { 59,  73, L::ComoLido, "SeuNumero", [](C &c, V &l) {
        // The segment gives one number for both properties, so they hold the same text after a
        // read.
        T(c).SetSeuNumero(l.Texto.toString()); T(c).SetNumeroDocumento(l.Texto.toString()); }},
    CNAB_TEXTO_RETORNO(58, 58, Carteira),
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
    CNAB_DATA_RETORNO(74, 81, DataDDMMYYYY, Vencimento),
    {149, 188, L::Aparado,  "Sacado.NomeSacado", [](C &c, V &l) { T(c).Sacado().SetNomeSacado(l.Texto.toString()); }},
    { 16,  17, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        // The bank object translates the number into a type; the title keeps the type, on which
        // the choice of reasons and their descriptions depends.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
};
// Positions 78-92 are read twice on purpose of the table's form: each entry stores one value, and
// both ValorPago and ValorRecebido take this amount.
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    { 18,  32, L::Valor,    "ValorMoraJuros", [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(33, 47, ValorDesconto), CNAB_VALOR_RETORNO(48, 62, ValorAbatimento),
    CNAB_VALOR_RETORNO(63, 77, ValorIOF), CNAB_VALOR_RETORNO(78, 92, ValorPago), CNAB_VALOR_RETORNO(78, 92, ValorRecebido),
    CNAB_VALOR_RETORNO(108, 122, ValorOutrasDespesas), CNAB_VALOR_RETORNO(123, 137, ValorOutrosCreditos),
    CNAB_DATA_RETORNO(138, 145, DataDDMMYYYY, DataOcorrencia), CNAB_DATA_RETORNO(146, 153, DataDDMMYYYY, DataCredito),
};
// A segment U before any T completes no title: it is skipped.
constexpr TRegistroRetornoBoleto kRegistros240[] = {
    {u'T', TTituloRetornoCnab::Novo, kSegmentoT, LerSegmentoT},
    {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
};

constexpr TCampoRetornoBoleto kHeader400[] = {
    { 47,  76, L::Aparado,  "NomeCedente", [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// These entries write to the context and not to a title, since LerHeaderRetorno400 needs the
// beneficiary's data to do its check.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe400[] = {
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::Aparado,  "CNPJCPF",       [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
    { 18,  37, L::ComoLido, "CodigoCedente", [](C &c, V &l) { c.CodigoCedente = l.Texto.toString(); }},
};
constexpr TCampoRetornoBoleto kDetalhe400[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(63, 72, NossoNumero),
    CNAB_TEXTO_RETORNO(83, 85, Carteira),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento), CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF), CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto), CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    {267, 279, L::Valor,    "ValorMoraJuros", [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
};
// Type 1 is the only record with an entry, and each such line opens a new title.
constexpr TRegistroRetornoBoleto kRegistros400[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalhe400, LerDetalhe400},
};
// clang-format on

void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 240);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // When the beneficiary isn't to be read from the file, the file must belong to the one already
    // set. Both sides are reduced to letters and digits, so dots, slash and dash in the stored
    // document don't matter.
    if (!c.Boleto.LeCedenteRetorno() && c.Documento != LetrasEDigitos(lCedente.CNPJCPF()))
        throw Exception(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
    // From here on the beneficiary takes the file's data in both modes; a file that failed the
    // check has thrown before changing it.
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetCodigoCedente(c.CodigoCedente);
    lCedente.SetCNPJCPF(c.Documento);
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
}

void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    // The beneficiary's data sit in the first detail line, so a file with a header alone can't be
    // checked and is refused first.
    if (c.Linhas->Count() < 2)
        throw EDOZuBoleto(c.Boleto.NomeArqRetorno() + QStringLiteral(": o retorno não tem registro de detalhe."));
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    if (c.Boleto.LeCedenteRetorno()) {
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetCNPJCPF(c.Documento);
        lCedente.SetCodigoCedente(c.CodigoCedente);
    }
    // Runs in both modes. The file's code fills a field of 20 positions, 18 to 37, so padding is
    // trimmed from both sides before they are compared.
    if (lCedente.CodigoCedente().trimmed() != c.CodigoCedente.trimmed())
        throw Exception(QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2.")
                            .arg(c.CodigoCedente, lCedente.CodigoCedente()));
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
}

constexpr TRetornoCnabBoleto kRetorno240{"ABC Brasil retorno CNAB 240", 240, 1, TSeletorDetalheCnab::SoSegmento,
                                         kHeader240, kRegistros240, {}, LerHeaderRetorno240};
// Unlike the CNAB 240 layout, this one passes a table for the first detail line, because its
// header gives no document or beneficiary code.
constexpr TRetornoCnabBoleto kRetorno400{"ABC Brasil retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                         kHeader400, kRegistros400, kPrimeiroDetalhe400, LerHeaderRetorno400};

}  // namespace

// The layouts are constants with static storage, so the returned reference stays valid after the
// bank object is gone.
const TRetornoCnabBoleto &TDOZuBancoABCBrasil::RetornoCnab240() const { return kRetorno240; }
const TRetornoCnabBoleto &TDOZuBancoABCBrasil::RetornoCnab400() const { return kRetorno400; }
