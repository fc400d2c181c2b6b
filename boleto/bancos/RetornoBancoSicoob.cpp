// Sicoob's returns as field tables: CNAB 400 details with the assignor in the first of them,
// and CNAB 240 segments T, U and W (motives) against the assignor of the headers.
#include "boleto/bancos/DOZuBancoSicoob.h"

#include "Exception.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

// Reads Sicoob returns, where the two layouts differ in how they treat the assignor. CNAB 400
// copies it from the header and first detail when asked and otherwise leaves it alone; CNAB 240
// takes it from the file and batch headers and compares it with the configured one when not
// copying. Titles open on a type 1 line or T segment, with U and W segments completing the latter.
// Both layouts read the nosso número through LerNossoNumero, which switches the bank's layout
// version for the length of the call.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// Checks the date's own digits: "000000" or unreadable text counts as no date.
bool NaoZero(V &l) { return LerInteiroCnab(l.Texto, 0) != 0; }

// clang-format off
constexpr TCampoRetornoBoleto kHeader400[] = {
    { 32,  39, L::Aparado,    "CodigoCedente", [](C &c, V &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {101, 107, L::Inteiro,    "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// The first detail's date is the file's credit date, and its account the assignor's.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe400[] = {
    {111, 116, L::DataDDMMYY, "DataCreditoLanc", [](C &c, V &l) { c.Boleto.SetDataCreditoLanc(l.Data); }},
    {  2,   3, L::Inteiro,    "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::Aparado,    "CNPJCPF",       [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
    { 18,  21, L::Aparado,    "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 22,  22, L::Aparado,    "AgenciaDigito", [](C &c, V &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 23,  30, L::Aparado,    "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 31,  31, L::Aparado,    "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
};
// The nosso número is missing here because its width depends on the bank's layout version, which
// LerNossoNumero handles. The fee has seven columns, 182-188, since the credit date takes 176-181
// before it.
constexpr TCampoRetornoBoleto kDetalhe400[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    {267, 279, L::Valor,      "ValorMoraJuros",  [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    CNAB_TEXTO_RETORNO(107, 108, Carteira),
    CNAB_VALOR_RETORNO(182, 188, ValorDespesaCobranca),
    CNAB_VALOR_RETORNO(189, 201, ValorOutrasDespesas),
    {176, 181, L::DataDDMMYY, "DataCredito",     [](C &c, V &l) { if (NaoZero(l)) T(c).SetDataCredito(l.Data); }},
};

// The assignor's document is not in these fields; it comes from the batch header through kLote240,
// and LerHeaderRetorno240 needs both tables read.
constexpr TCampoRetornoBoleto kHeader240[] = {
    { 73, 102, L::Aparado,      "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 53,  57, L::Aparado,      "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 59,  70, L::Aparado,      "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 71,  71, L::ComoLido,     "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
    {158, 163, L::Inteiro,      "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    {144, 151, L::DataDDMMYYYY, "DataArquivo",   [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// The batch header, the line after the file header.
constexpr TCampoRetornoBoleto kLote240[] = {
    { 18,  18, L::Inteiro,      "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    { 19,  33, L::ComoLido,     "CNPJCPF",       [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
    {200, 207, L::DataDDMMYYYY, "DataCreditoLanc", [](C &c, V &l) {
        // The first six characters are enough to tell an empty date: "00000000" gives 0 and is
        // skipped, while "15032024" gives 150320 and is stored.
        if (LerInteiroCnab(l.Texto.left(6), 0) != 0) c.Boleto.SetDataCreditoLanc(l.Data); }},
};
// Two entries depend on earlier ones: CodigoLiquidacao needs the occurrence code, and
// Sacado.CNPJCPF needs Sacado.Pessoa. Keep those pairs in order.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    {106, 130, L::Aparado,      "SeuNumero",       [](C &c, V &l) { T(c).SetSeuNumero(l.Texto.toString()); }},
    CNAB_TEXTO_RETORNO(59, 73, NumeroDocumento),
    { 16,  17, L::Inteiro,      "OcorrenciaOriginal", [](C &c, V &l) {
        // The raw number is kept beside the mapped kind because the settlement entry below tests
        // the number.
        c.CodigoOcorrencia = int(l.Inteiro);
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(c.CodigoOcorrencia)); }},
    CNAB_DATA_RETORNO(74, 81, DataDDMMYYYY, Vencimento),
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
    CNAB_TEXTO_RETORNO(58, 58, Carteira),
    {214, 215, L::ComoLido,     "CodigoLiquidacao", [](C &c, V &l) {
        // Columns 214-215 are a settlement code just for occurrences 6, 9 and 17.
        // LerSegmentoTRetorno240 also reads them as the first motive slot, whatever the
        // occurrence.
        if (Um(c.CodigoOcorrencia, {6, 9, 17})) T(c).SetCodigoLiquidacao(l.Texto.toString()); }},
    {133, 133, L::ComoLido,     "Sacado.Pessoa",   [](C &c, V &l) {
        // Anything but "1" or "2", a blank included, becomes pOutras, and the next entry then
        // leaves the document alone.
        T(c).Sacado().SetPessoa(l.Texto == u"1" ? pFisica : l.Texto == u"2" ? pJuridica : pOutras); }},
    {134, 148, L::ComoLido,     "Sacado.CNPJCPF",  [](C &c, V &l) {
        // Of fifteen columns, a person's document starts at index 4, leaving eleven, and a
        // company's at index 1, leaving fourteen.
        if (T(c).Sacado().Pessoa() != pOutras)
            T(c).Sacado().SetCNPJCPF(l.Texto.mid(T(c).Sacado().Pessoa() == pFisica ? 4 : 1).toString()); }},
    {149, 188, L::Aparado,      "Sacado.NomeSacado", [](C &c, V &l) { T(c).Sacado().SetNomeSacado(l.Texto.toString()); }},
};
// Completes the title of the T segment before it, with no handler. Zero dates are skipped, so they
// don't overwrite what the title holds.
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    {138, 145, L::DataDDMMYYYY, "DataOcorrencia", [](C &c, V &l) {
        if (LerInteiroCnab(l.Texto.left(6), 0) != 0) T(c).SetDataOcorrencia(l.Data); }},
    {146, 153, L::DataDDMMYYYY, "DataCredito",    [](C &c, V &l) {
        if (LerInteiroCnab(l.Texto.left(6), 0) != 0) T(c).SetDataCredito(l.Data); }},
    CNAB_VALOR_RETORNO(78, 92, ValorPago),
    { 18,  32, L::Valor,        "ValorMoraJuros",      [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(33, 47, ValorDesconto),
    CNAB_VALOR_RETORNO(48, 62, ValorAbatimento),
    CNAB_VALOR_RETORNO(63, 77, ValorIOF),
    CNAB_VALOR_RETORNO(93, 107, ValorRecebido),
    CNAB_VALOR_RETORNO(108, 122, ValorOutrasDespesas),
    CNAB_VALOR_RETORNO(123, 137, ValorOutrosCreditos),
};
// clang-format on

}  // namespace

// ADe is the first column of the number, 67 in CNAB 400 and 40 in segment T. The bank object is
// shared by the whole reading, so its version is changed here just for one title and then put
// back.
void TDOZuBancoSicoob::LerNossoNumero(TContextoRetornoBoleto &c, const QString &ALinha, int ADe)
{
    TDOZuBancoSicoob &b = static_cast<TDOZuBancoSicoob &>(c.Banco);
    // A guard that keeps a reference to the version and a copy of its value. Its destructor
    // restores the copy on leaving the method, also when SetNossoNumero throws.
    struct TVersao {
        int &Versao;
        const int Anterior;
        ~TVersao() { Versao = Anterior; }
    } lVersao{b.fpLayoutVersaoArquivo, b.fpLayoutVersaoArquivo};
    // Decided before the next line overwrites the version; afterwards the test for 810 would see
    // the new value.
    const bool lCompleto = c.Boleto.LerNossoNumeroCompleto() || b.fpLayoutVersaoArquivo == 810;
    // Holds while SetNossoNumero runs, so the title receives its number under the version that
    // matches its width.
    b.fpLayoutVersaoArquivo = lCompleto ? 810 : 81;
    // A complete number has eight characters and a short one seven: from column 67 that is 67-74
    // or 67-73, and from column 40 it is 40-47 or 40-46.
    T(c).SetNossoNumero(Trecho(ALinha, ADe, ADe + (lCompleto ? 7 : 6)));
}

void TDOZuBancoSicoob::LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    // In this layout the assignor isn't compared with the configured one: without the option, the
    // values gathered in the context go unused.
    if (!c.Boleto.LeCedenteRetorno())
        return;
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    lCedente.SetCodigoCedente(c.CodigoCedente);
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetTipoInscricao(c.TipoInscricao == 11 ? pFisica : pJuridica);
    lCedente.SetCNPJCPF(c.Documento);
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetAgenciaDigito(c.AgenciaDigito);
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
}

void TDOZuBancoSicoob::LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha) { LerNossoNumero(c, ALinha, 67); }

void TDOZuBancoSicoob::LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // Must come before the document is cut, because the cut follows Cedente's type: the file's
    // when copying, the configured one when comparing.
    if (c.Boleto.LeCedenteRetorno())
        lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    // The batch header gives fifteen columns. A company keeps the last fourteen after trimming;
    // otherwise the first four are dropped and up to eleven remain.
    const QString lDocumento = lCedente.TipoInscricao() == pJuridica ? c.Documento.trimmed().right(14)
                                                                      : c.Documento.mid(4).trimmed().right(11);
    if (!c.Boleto.LeCedenteRetorno()) {
        // The configured document is reduced to letters and digits first, so punctuation in it
        // doesn't cause a mismatch.
        if (lDocumento != LetrasEDigitos(lCedente.CNPJCPF()))
            throw Exception(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
        // Agencies are compared as numbers, so "01234" in the file equals a configured "1234". The
        // differing fallbacks, -1 and -2, keep two unreadable values from matching.
        const qint64 lAgencia = LerInteiroCnab(c.Agencia, -1);
        if (lAgencia < 0 || lAgencia != LerInteiroCnab(SoDigitos(lCedente.Agencia()), -2))
            throw Exception(QStringLiteral("Agencia do arquivo %1 inválida, config %2").arg(c.Agencia, SoDigitos(lCedente.Agencia())));
        const QString lConfigurada = SoDigitos(lCedente.Conta()) + lCedente.ContaDigito();
        // Account and digit are joined and compared as text, so leading zeros count here, unlike
        // in the agency test.
        if (c.Conta + c.ContaDigito != lConfigurada)
            throw Exception(QStringLiteral("Conta do arquivo %1 inválida, config %2").arg(c.Conta, lConfigurada));
    } else {
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetCNPJCPF(lDocumento);
        lCedente.SetAgencia(c.Agencia);
        // The headers' tables read no agency digit, so "0" is stored.
        lCedente.SetAgenciaDigito(QStringLiteral("0"));
        lCedente.SetConta(c.Conta);
        lCedente.SetContaDigito(c.ContaDigito);
    }
    qsizetype i = 0;
    const QString lConta = lCedente.Conta();
    // Runs in both modes, after the comparison, so Cedente ends up without leading zeros:
    // "000000012345" becomes "12345". The last character is kept, so "000" becomes "0".
    while (i + 1 < lConta.size() && lConta.at(i) == u'0')
        ++i;
    lCedente.SetConta(lConta.mid(i));
}

void TDOZuBancoSicoob::LerSegmentoTRetorno240(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // The number starts at column 40 in this segment.
    LerNossoNumero(c, ALinha, 40);
    TDOZuTitulo &t = T(c);
    // Five slots of two columns, from 214-215 to 222-223; a zero slot is skipped and the next
    // still read.
    for (int p = 214; p <= 222; p += 2) {
        const int lMotivo = Inteiro(TrechoCnab(ALinha, p, p + 1));
        if (lMotivo == 0)
            continue;
        // The code is rebuilt from its number with at least two digits, so 3 is stored as "03".
        // The description added next keeps the same index.
        t.MotivoRejeicaoComando().Add(QString::number(lMotivo).rightJustified(2, u'0'));
        t.DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), lMotivo));
    }
}

// A motive segment of the title before it: its own occurrence code chooses the motive's text.
void TDOZuBancoSicoob::LerSegmentoWRetorno240(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuTitulo &t = T(c);
    const QString lMotivo = Trecho(ALinha, 29, 30);
    const TDOZuTipoOcorrencia lTipo = c.Banco.CodOcorrenciaToTipo(Inteiro(TrechoCnab(ALinha, 16, 17)));
    // Read strictly, with the field's name and line number passed along, before either list is
    // changed: if it throws, codes and descriptions stay paired. There is no zero test, so a W
    // segment that gets past this adds one motive.
    const int lCodigo = int(LerCampoRetornoCnab(ALinha, c.Linha, "MotivoRejeicao", 29, 30, TLeituraCnab::InteiroEstrito).Inteiro);
    t.MotivoRejeicaoComando().Add(lMotivo);
    t.DescricaoMotivoRejeicaoComando().Add(c.Banco.CodMotivoRejeicaoToDescricao(lTipo, lCodigo));
}

const TRetornoCnabBoleto &TDOZuBancoSicoob::RetornoCnab400() const
{
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'1', TTituloRetornoCnab::Novo, kDetalhe400, &LerDetalheRetorno400},
    };
    static constexpr TRetornoCnabBoleto lRetorno{"Sicoob retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeader400, kRegistros, kPrimeiroDetalhe400, &LerHeaderRetorno400};
    return lRetorno;
}

const TRetornoCnabBoleto &TDOZuBancoSicoob::RetornoCnab240() const
{
    // W has no field table because its handler takes the columns itself. Like U, it works on the
    // last title, so it must come after a T segment.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'T', TTituloRetornoCnab::Novo, kSegmentoT, &LerSegmentoTRetorno240},
        {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
        {u'W', TTituloRetornoCnab::Ultimo, {}, &LerSegmentoWRetorno240},
    };
    // The batch header table takes the place that the CNAB 400 layout gives to its first detail,
    // so the line after the file header is read before LerHeaderRetorno240 uses the document.
    static constexpr TRetornoCnabBoleto lRetorno{"Sicoob retorno CNAB 240", 240, 1,
                                                 TSeletorDetalheCnab::Segmento, kHeader240, kRegistros, kLote240,
                                                 &LerHeaderRetorno240};
    return lRetorno;
}
