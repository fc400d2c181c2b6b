// Banrisul's returns as field tables: CNAB 400 details, and the CNAB 240 segments T, U and
// Y (PIX) with the assignor taken from the batch header.
#include "boleto/bancos/DOZuBanrisul.h"

#include "Exception.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

// Needs an open title; the pointer is not checked.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// Tells a filled date from an empty one: "000000" and blanks both read as 0. The CNAB 400 due and
// credit dates use it to leave the title's date alone when the file has none.
bool NaoZero(V &l) { return LerInteiroCnab(l.Texto, 0) != 0; }

// clang-format off
constexpr TCampoRetornoBoleto kHeader400[] = {
    { 27,  30, L::Aparado,    "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 31,  39, L::Aparado,    "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {386, 394, L::Inteiro,    "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
constexpr TCampoRetornoBoleto kDetalhe400[] = {
    CNAB_TEXTO_RETORNO(63, 72, NossoNumero),
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    CNAB_VALOR_RETORNO(189, 201, ValorOutrasDespesas),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    {267, 279, L::Valor,      "ValorMoraJuros",  [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    {147, 152, L::DataDDMMYY, "Vencimento",      [](C &c, V &l) { if (NaoZero(l)) T(c).SetVencimento(l.Data); }},
    {296, 301, L::DataDDMMYY, "DataCredito",     [](C &c, V &l) { if (NaoZero(l)) T(c).SetDataCredito(l.Data); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, V &l) {
        // The file's own number is kept in the context because LerDetalheRetorno400 chooses by it,
        // while the title stores only the converted type.
        c.CodigoOcorrencia = int(l.Inteiro);
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(c.CodigoOcorrencia)); }},
};

// Has no document, agency or account: these come from the batch header in kLote240, and
// LerHeaderRetorno240 needs the values of both tables.
constexpr TCampoRetornoBoleto kHeader240[] = {
    { 73, 102, L::Aparado,      "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 18,  18, L::Inteiro,      "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    {144, 151, L::DataDDMMYYYY, "DataArquivo",   [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {158, 163, L::Inteiro,      "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// The batch header, the line after the file header.
constexpr TCampoRetornoBoleto kLote240[] = {
    { 20,  33, L::ComoLido,     "CNPJCPF",       [](C &c, V &l) { c.Documento = LetrasEDigitos(l.Texto.toString()); }},
    { 34,  46, L::Aparado,      "Convenio",      [](C &c, V &l) { c.Convenio = l.Texto.toString(); }},
    { 54,  58, L::Aparado,      "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 59,  59, L::Aparado,      "AgenciaDigito", [](C &c, V &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 60,  71, L::Aparado,      "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 72,  72, L::Aparado,      "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
    {200, 207, L::DataDDMMYYYY, "DataCreditoLanc", [](C &c, V &l) { c.Boleto.SetDataCreditoLanc(l.Data); }},
};
// The order of the entries matters: SeuNumero falls back on NumeroDocumento, and the payer's
// document is cut by the person kind, so each must come after the entry it uses.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    { 16,  17, L::ComoLido,     "OcorrenciaOriginal", [](C &c, V &l) {
        // "AB" (in transit) is the table's 999.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(l.Texto == u"AB" ? 999 : Inteiro(l.Texto))); }},
    CNAB_TEXTO_RETORNO(58, 58, Carteira),
    { 59,  73, L::Aparado,      "NumeroDocumento", [](C &c, V &l) { T(c).SetNumeroDocumento(l.Texto.toString()); }},
    CNAB_DATA_RETORNO(74, 81, DataDDMMYYYY, Vencimento),
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    {106, 130, L::ComoLido,     "SeuNumero",       [](C &c, V &l) {
        // A blank field takes the document number read just before; a filled one is kept with its
        // padding blanks.
        T(c).SetSeuNumero(l.Texto.trimmed().isEmpty() ? T(c).NumeroDocumento() : l.Texto.toString()); }},
    {133, 133, L::ComoLido,     "Sacado.Pessoa",   [](C &c, V &l) {
        T(c).Sacado().SetPessoa(l.Texto == u"1" ? pFisica : l.Texto == u"2" ? pJuridica : pOutras); }},
    {134, 148, L::ComoLido,     "Sacado.CNPJCPF",  [](C &c, V &l) {
        const TDOZuPessoa p = T(c).Sacado().Pessoa();
        // The field has 15 characters with the document at its right: skipping 4 leaves the 11 of
        // a CPF, skipping 1 the 14 of a CNPJ, and any other kind keeps all 15.
        T(c).Sacado().SetCNPJCPF(l.Texto.mid(p == pFisica ? 4 : p == pJuridica ? 1 : 0).toString()); }},
    {149, 188, L::Aparado,      "Sacado.NomeSacado", [](C &c, V &l) { T(c).Sacado().SetNomeSacado(l.Texto.toString()); }},
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
};
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    CNAB240_RETORNO_VALORES_U,
    CNAB_DATA_RETORNO(138, 145, DataDDMMYYYY, DataOcorrencia),
    CNAB_DATA_RETORNO(146, 153, DataDDMMYYYY, DataCredito),
};
// Both values wait in the context, since the QR code needs them together; LerSegmentoYRetorno240
// builds it from them.
constexpr TCampoRetornoBoleto kSegmentoY[] = {
    { 82, 158, L::Aparado, "LocalPix", [](C &c, V &l) { c.LocalPix = l.Texto.toString(); }},
    {159, 193, L::Aparado, "TxIdPix",  [](C &c, V &l) { c.TxIdPix = l.Texto.toString(); }},
};
// clang-format on

// Each motive that is not two blanks, with its text for the title's occurrence.
void LerMotivos(TContextoRetornoBoleto &c, const QString &ALinha, int ADe, int AAte)
{
    TDOZuTitulo &t = T(c);
    // ADe and AAte are the first and last column of the list, read in pairs: 214 to 223 gives five
    // motives, starting at 214, 216, 218, 220 and 222.
    for (int p = ADe; p < AAte; p += 2) {
        const QString lMotivo = Trecho(ALinha, p, p + 1);
        if (lMotivo.trimmed().isEmpty())
            continue;
        // The code is stored as cut from the line but looked up trimmed. Both lists grow together,
        // so an index means the same motive in each.
        t.MotivoRejeicaoComando().Add(lMotivo);
        t.DescricaoMotivoRejeicaoComando().Add(
            c.Banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), lMotivo.trimmed()));
    }
}

}  // namespace

void TDOZuBanrisul::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno)
{
    // The column comes from the layout's description, so one check serves both: 77 to 79 for CNAB
    // 400 and 1 to 3 for CNAB 240. A header without a number there yields -1 and is refused.
    if (LerInteiroCnab(TrechoCnab(AHeader, ARetorno.PosicaoBanco, ARetorno.PosicaoBanco + 2), -1) != fpNumero)
        throw Exception(u'"' + Boleto().NomeArqRetorno() + QStringLiteral("\" não é um arquivo de retorno do(a) ") +
                        fpNome.toUpper());
}

void TDOZuBanrisul::LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader)
{
    // This is a static function without an object of its own. The cast holds because only this
    // class's RetornoCnab400 names it, so the bank in the context is a TDOZuBanrisul.
    TDOZuBanrisul &b = static_cast<TDOZuBanrisul &>(c.Banco);
    // Ten digits from here on: the file carries the two check digits with the number.
    b.fpTamanhoMaximoNossoNum = 10;
    // Twelve digits instead of thirteen mean a three-digit agency, so the table's split is one
    // column off. With "123456789012" from column 27 it gave "1234" and "56789012"; cutting again
    // gives agency "0123" and account "456789012".
    if (SoDigitos(c.Agencia + c.Conta).size() == 12) {
        c.Agencia = PadLeft(Trecho(AHeader, 27, 29).trimmed(), 4, u'0');
        c.Conta = Trecho(AHeader, 30, 38).trimmed();
    }
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    if (!c.Boleto.LeCedenteRetorno()) {
        // Compared as numbers, so "0123" equals "123". The file's account is checked against the
        // beneficiary's CodigoCedente, not against its Conta.
        if (Inteiro(c.Agencia) != Inteiro(SoDigitos(lCedente.Agencia())) ||
            Inteiro(c.Conta) != Inteiro(SoDigitos(lCedente.CodigoCedente())))
            throw Exception(QStringLiteral("Agência\\Conta do arquivo inválido"));
        return;
    }
    lCedente.SetNome(c.NomeCedente);
    // The table for this header has no document, agreement or check digits, so they are emptied
    // here and below; otherwise those of the former beneficiary would stay beside the new name and
    // account.
    lCedente.SetCNPJCPF(QString());
    lCedente.SetConvenio(QString());
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetAgenciaDigito(QString());
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(QString());
}

void TDOZuBanrisul::LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Only these three occurrences have their motives read; for the others columns 383 to 392 are
    // ignored. The numbers are those of the file, not the converted types.
    if (Um(c.CodigoOcorrencia, {3, 16, 18}))
        LerMotivos(c, ALinha, 383, 392);
}

void TDOZuBanrisul::LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    // Comes before the beneficiary is overwritten, so if it throws, the configured data is still
    // intact.
    c.Banco.ValidarDadosRetorno(c.Agencia, c.Conta, c.Documento, false);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    lCedente.SetNome(c.NomeCedente);
    // The kind is set ahead of the document that belongs to it.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    lCedente.SetCNPJCPF(c.Documento);
    lCedente.SetConvenio(c.Convenio);
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetAgenciaDigito(c.AgenciaDigito);
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
}

void TDOZuBanrisul::LerSegmentoTRetorno240(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // A segment T starts a new title, so the PIX data left in the context by the title before is
    // dropped.
    c.LocalPix.clear();
    c.TxIdPix.clear();
    // The width follows the bank's current maximum: with 10 the number is cut from columns 38 to
    // 47. This is why it is not an entry of kSegmentoT.
    T(c).SetNossoNumero(Trecho(ALinha, 38, 37 + c.Banco.TamanhoMaximoNossoNum()).trimmed());
    // The descriptions depend on the occurrence type that kSegmentoT has stored.
    LerMotivos(c, ALinha, 214, 223);
}

void TDOZuBanrisul::LerSegmentoYRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    // Without a location there is no QR code to build, and this does not count as a failure.
    if (c.LocalPix.isEmpty())
        return;
    // Caught per title, so one bad PIX record does not stop the titles after it from being read.
    try {
        T(c).QrCode().PIXQRCodeDinamico(c.LocalPix, c.TxIdPix, T(c));
    } catch (const Exception &) {
        // The title stays as far as it was read; the reading fails once every title is read.
        ++static_cast<TDOZuBanrisul &>(c.Banco).FFalhasRetorno;
    }
}

// One text for both ways LerRetorno240 can fail: an exception during the reading, and failures
// counted along the way.
QString TDOZuBanrisul::MensagemLeitura() const
{
    return QStringLiteral("Não foi possível realizar a leitura do arquivo de retorno \"") + Boleto().NomeArqRetorno() +
           QStringLiteral("\" do(a) ") + fpNome.toUpper();
}

void TDOZuBanrisul::LerRetorno240(TStringList &ARetorno)
{
    ExigirLayoutCnab(QStringLiteral("Retorno CNAB 240"));
    // Done outside the try block, so a file of another bank is reported with its own message and
    // not with the general one.
    ConferirBancoRetorno(ARetorno.Strings(0), RetornoCnab240());
    // The counter is a member and outlives a reading, so failures of an earlier file would
    // otherwise make this one fail.
    FFalhasRetorno = 0;
    try {
        LerRetornoCnab(RetornoCnab240(), ARetorno);
    } catch (const Exception &) {
        // The caller gets the general message; the text of the original exception is not passed
        // on.
        throw Exception(MensagemLeitura());
    }
    // Checked only after the whole file is read, so the caller gets an exception although the
    // titles have already been loaded.
    if (FFalhasRetorno > 0)
        throw Exception(MensagemLeitura());
}

const TRetornoCnabBoleto &TDOZuBanrisul::RetornoCnab400() const
{
    // The table sits inside the member function because it names a static function of the class.
    // Type 1 is the only detail record with an entry.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'1', TTituloRetornoCnab::Novo, kDetalhe400, &LerDetalheRetorno400},
    };
    static constexpr TRetornoCnabBoleto lRetorno{"Banrisul retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeader400, kRegistros, {}, &LerHeaderRetorno400};
    return lRetorno;
}

const TRetornoCnabBoleto &TDOZuBanrisul::RetornoCnab240() const
{
    // U and Y work on the title opened by the last T. The functions for T and Y share the PIX
    // fields of the context: T empties them, and Y uses what its table has just put there.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'T', TTituloRetornoCnab::Novo, kSegmentoT, &LerSegmentoTRetorno240},
        {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
        {u'Y', TTituloRetornoCnab::Ultimo, kSegmentoY, &LerSegmentoYRetorno240},
    };
    // Static like the record table it points to, so the returned reference remains valid after the
    // call.
    static constexpr TRetornoCnabBoleto lRetorno{"Banrisul retorno CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                                 kHeader240, kRegistros, kLote240, &LerHeaderRetorno240};
    return lRetorno;
}
