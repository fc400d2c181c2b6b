// Santander's returns as field tables: the CNAB 400 detail with its PIX record of type 2, and
// the CNAB 240 segments T, U and Y-03.
#include "boleto/bancos/DOZuBancoSantander.h"

#include "Exception.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

// Reads Santander returns in two layouts that share the context and its helpers. In both, a header
// handler validates the account and document and, if asked, copies the assignor to Cedente. Type 1
// lines or T segments then open a title, and later records complete it. PIX data takes a detour:
// the tables put location and transaction in the context, and LerPix hands them to the title.
// Occurrence kinds must be known before motives are described, which in CNAB 240 makes
// LerSegmentoTRetorno240 resolve the kind itself.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

QString SemZeros(const QString &ATexto)
{
    qsizetype i = 0;
    // Stopping one short of the end keeps the last character: "00012340" becomes "12340", "0000"
    // becomes "0", and an empty text stays empty.
    while (i + 1 < ATexto.size() && ATexto.at(i) == u'0')
        ++i;
    return ATexto.mid(i);
}

// The account as the file gives it, zero-filled to the bank's width.
QString ContaDoArquivo(TContextoRetornoBoleto &c) { return PadLeft(SoDigitos(c.Conta), c.Banco.TamanhoConta(), u'0'); }

// A dynamic PIX code the file announces, once it has both its location and its transaction.
void LerPix(TContextoRetornoBoleto &c)
{
    // With either part missing, the title's QR code is left untouched.
    if (!c.LocalPix.isEmpty() && !c.TxIdPix.isEmpty())
        T(c).QrCode().PIXQRCodeDinamico(c.LocalPix, c.TxIdPix, T(c));
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeader400[] = {
    { 47,  76, L::Aparado,    "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo",   [](C &c, V &l) {
        // The header's one date serves as both the credit date and the file date.
        c.Boleto.SetDataCreditoLanc(l.Data);
        c.Boleto.SetDataArquivo(l.Data); }},
    {392, 394, L::Inteiro,    "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    {109, 117, L::ComoLido,   "CodigoCedente", [](C &c, V &l) { c.CodigoCedente = l.Texto.toString(); }},
};
// The assignor's account is in the first detail.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe400[] = {
    { 18,  21, L::Aparado,  "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 22,  29, L::Aparado,  "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    {384, 384, L::ComoLido, "Conta (último dígito)", [](C &c, V &l) { c.Conta += l.Texto; }},
    {385, 385, L::ComoLido, "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::ComoLido, "CNPJCPF",       [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
};
// The order of entries matters where one setter leaves a value for another: the interest in
// columns 202-214 must be read before the late charge in 267-279. Nosso número and motives are
// absent because LerDetalheRetorno400 takes them from the whole line.
constexpr TCampoRetornoBoleto kDetalhe400[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(108, 108, Carteira),
    {109, 110, L::Inteiro,    "OcorrenciaOriginal", [](C &c, V &l) {
        // The handler uses this kind to find the motives' descriptions.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    {174, 175, L::ComoLido,   "EspecieDoc",      [](C &c, V &l) {
        // The species code is looked up as text, so leading zeros are part of it.
        T(c).SetEspecieDoc(TDOZuBancoSantander::CodEspecieDocToTipo(l.Texto.toString())); }},
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    CNAB_VALOR_RETORNO(189, 201, ValorOutrasDespesas),
    // Interest and late charge are one amount for the title.
    {202, 214, L::Valor,      "ValorMoraJuros (juros)", [](C &c, V &l) { c.Parcela = l.Valor; }},
    {267, 279, L::Valor,      "ValorMoraJuros (mora)",  [](C &c, V &l) {
        // Adds the interest held in c.Parcela by the entry above, then converts once: 1.50 and
        // 2.25 store 3.75. Setting each amount on its own would leave just the second.
        T(c).SetValorMoraJuros((c.Parcela + l.Valor).ToDouble()); }},
    CNAB_VALOR_RETORNO(215, 227, ValorIOF),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    {294, 294, L::ComoLido,   "Aceite",          [](C &c, V &l) { T(c).SetAceite(l.Texto == u"N" ? atNao : atSim); }},
    {296, 301, L::DataDDMMYY, "DataCredito",     [](C &c, V &l) {
        // A zero date means no credit, and the title's DataCredito keeps its value.
        if (LerInteiroCnab(l.Texto, 0) != 0) T(c).SetDataCredito(l.Data); }},
    {302, 337, L::ComoLido,   "Sacado.NomeSacado", [](C &c, V &l) { T(c).Sacado().SetNomeSacado(l.Texto.toString()); }},
};
// Both parts wait in the context because the QR code is built from the pair; the record's handler
// calls LerPix after they are read.
constexpr TCampoRetornoBoleto kPix400[] = {
    {  3,  79, L::Aparado, "LocalPix", [](C &c, V &l) { c.LocalPix = l.Texto.toString(); }},
    { 80, 114, L::Aparado, "TxIdPix",  [](C &c, V &l) { c.TxIdPix = l.Texto.toString(); }},
};

// This layout has the whole assignor in the file header, so RetornoCnab240 passes an empty table
// for the first detail. The type is reduced to 1 for "1" and 2 for anything else, which the header
// handler relies on.
constexpr TCampoRetornoBoleto kHeader240[] = {
    { 17,  17, L::ComoLido,     "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = l.Texto == u"1" ? 1 : 2; }},
    { 19,  32, L::ComoLido,     "CNPJCPF",       [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
    { 33,  36, L::ComoLido,     "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 37,  37, L::ComoLido,     "AgenciaDigito", [](C &c, V &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 38,  46, L::ComoLido,     "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 47,  47, L::ComoLido,     "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
    { 53,  61, L::ComoLido,     "CodigoCedente", [](C &c, V &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 73, 102, L::ComoLido,     "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    {144, 151, L::DataDDMMYYYY, "DataArquivo",   [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
    {158, 163, L::Inteiro,      "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// The occurrence in columns 16-17 is left out on purpose of this table: LerSegmentoTRetorno240
// resolves it through kOcorrencias240 along with the motives.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    CNAB_TEXTO_RETORNO(54, 54, Carteira),
    CNAB_TEXTO_RETORNO(55, 69, NumeroDocumento),
    CNAB_DATA_RETORNO(70, 77, DataDDMMYYYY, Vencimento),
    CNAB_VALOR_RETORNO(78, 92, ValorDocumento),
    CNAB_TEXTO_RETORNO(101, 125, SeuNumero),
    {128, 128, L::ComoLido,     "Sacado.Pessoa",   [](C &c, V &l) {
        // Must come before the document entry, which reads Pessoa to choose its columns. A value
        // other than "1" counts as a company.
        T(c).Sacado().SetPessoa(l.Texto == u"1" ? pFisica : pJuridica); }},
    // A CPF is the last eleven of the fifteen positions.
    {129, 143, L::ComoLido,     "Sacado.CNPJCPF",  [](C &c, V &l) {
        // Index 4 of fifteen columns leaves eleven for a person; a company keeps the full width,
        // less outer blanks.
        T(c).Sacado().SetCNPJCPF((T(c).Sacado().Pessoa() == pFisica ? l.Texto.mid(4) : l.Texto).trimmed().toString()); }},
    {144, 183, L::Aparado,      "Sacado.NomeSacado", [](C &c, V &l) { T(c).Sacado().SetNomeSacado(l.Texto.toString()); }},
    CNAB_VALOR_RETORNO(194, 208, ValorDespesaCobranca),
};
// Segment U has no handler: its amounts and dates complete the title opened by the preceding T
// segment.
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    CNAB240_RETORNO_VALORES_U,
    CNAB_DATA_RETORNO(138, 145, DataDDMMYYYY, DataOcorrencia),
    CNAB_DATA_RETORNO(146, 153, DataDDMMYYYY, DataCredito),
};
// Stored in the context and not in the title, since the columns are read before the handler has
// checked that the segment is an 03.
constexpr TCampoRetornoBoleto kSegmentoY[] = {
    { 82, 158, L::Aparado, "LocalPix", [](C &c, V &l) { c.LocalPix = l.Texto.toString(); }},
    {159, 193, L::Aparado, "TxIdPix",  [](C &c, V &l) { c.TxIdPix = l.Texto.toString(); }},
};

// CNAB 240 occurrences the bank's table does not decide: the codes with motives, and those
// read as fixed kinds. Codes of neither list leave the kind as it is.
struct TOcorrencia240 {
    // Compared as text with columns 16-17, so the leading zero is needed: "6" would not match
    // "06".
    const char *Codigo;
    // Whether LerSegmentoTRetorno240 goes on to read the motive columns 209 to 218.
    bool Motivos;
    bool DaTabela;  // the bank's table gives the kind
    // Used when DaTabela is false; for the other rows the default is a filler that is never read.
    TDOZuTipoOcorrencia Tipo = toRemessaRegistrar;
};
// The codes are distinct, so the order of rows doesn't affect the search. For example, "06" asks
// the bank's table for its kind and has motives, "17" has a fixed kind and motives, and "28" has a
// fixed kind and none. A new row with DaTabela false must give its Tipo, or the filler becomes the
// title's kind.
constexpr TOcorrencia240 kOcorrencias240[] = {
    {"03", true, false, toRetornoRegistroRecusado},
    {"26", true, false, toRetornoInstrucaoRejeitada},
    {"30", true, false, toRetornoAlteracaoDadosRejeitados},
    {"06", true, true},
    {"09", true, true},
    {"17", true, false, toRetornoLiquidadoAposBaixaOuNaoRegistro},
    {"02", false, true},
    {"11", false, true},
    {"12", false, true},
    {"13", false, true},
    {"14", false, true},
    {"04", false, false, toRetornoTransferenciaCarteiraEntrada},
    {"05", false, false, toRetornoTransferenciaCarteiraBaixa},
    {"19", false, false, toRetornoRecebimentoInstrucaoProtestar},
    {"20", false, false, toRetornoRecebimentoInstrucaoSustarProtesto},
    {"23", false, false, toRetornoEntradaEmCartorio},
    {"24", false, false, toRetornoRetiradoDeCartorio},
    {"25", false, false, toRetornoBaixaPorProtesto},
    {"27", false, false, toRetornoAlteracaoUsoCedente},
    {"28", false, false, toRetornoDebitoTarifas},
    {"29", false, false, toRetornoOcorrenciasDoSacado},
    {"32", false, false, toRetornoIOFInvalido},
    {"51", false, false, toRetornoTituloDDAReconhecidoPagador},
    {"52", false, false, toRetornoTituloDDANaoReconhecidoPagador},
    {"53", false, false, toRetornoTituloDDARecusadoCIP},
};
// clang-format on

}  // namespace

void TDOZuBancoSantander::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno)
{
    // The position comes from the layout: 77 gives columns 77-79 in CNAB 400, and 1 gives columns
    // 1-3 in CNAB 240. Unreadable columns give -1.
    const qint64 lBanco = LerInteiroCnab(TrechoCnab(AHeader, ARetorno.PosicaoBanco, ARetorno.PosicaoBanco + 2), -1);
    // CNAB 400 files may carry 353 as well as the bank's own number; the 240 test below accepts
    // the latter alone.
    if (ARetorno.Tamanho == 400 && lBanco != fpNumero && lBanco != 353)
        throw Exception(Boleto().NomeArqRetorno() + QStringLiteral("não é um arquivo de retorno do ") + fpNome);
    if (ARetorno.Tamanho == 240 && lBanco != fpNumero)
        throw Exception(Boleto().NomeArqRetorno() + QStringLiteral("não é um arquivo de retorno do banco") +
                        QStringLiteral("\r\n") + fpNome);
}

void TDOZuBancoSantander::LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // By now c.Conta holds columns 22-29 with the digit of column 384 appended, which is why the
    // table reads them in that order.
    const QString lConta = ContaDoArquivo(c);
    // Type 1 keeps the last eleven of the fourteen columns as the CPF.
    const QString lDocumento = c.TipoInscricao == 1 ? c.Documento.mid(3) : c.Documento;
    // The account is compared by its number: the file zero-fills it to eleven digits.
    c.Banco.ValidarDadosRetorno(c.Agencia, SemZeros(lConta), lDocumento, false);
    // Without this option the file is validated but the configured assignor stays as it was. When
    // copied, the account keeps its zero-filled form, unlike the one compared above.
    if (c.Boleto.LeCedenteRetorno()) {
        lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetCNPJCPF(lDocumento);
        lCedente.SetAgencia(c.Agencia);
        // The CNAB 400 tables read no agency digit, so "0" is stored.
        lCedente.SetAgenciaDigito(QStringLiteral("0"));
        lCedente.SetConta(lConta);
        lCedente.SetContaDigito(c.ContaDigito);
        lCedente.SetCodigoCedente(c.CodigoCedente);
    }
}

void TDOZuBancoSantander::LerDetalheRetorno400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuTitulo &t = T(c);
    // A complete nosso número has eight characters, columns 63-70; otherwise the eighth is left
    // out.
    t.SetNossoNumero(c.Boleto.LerNossoNumeroCompleto() ? Trecho(ALinha, 63, 70) : Trecho(ALinha, 63, 69));
    // Columns 135-136 decide whether there are motives at all: unless they hold a number above
    // zero, the slots that follow are ignored.
    if (Inteiro(TrechoCnab(ALinha, 135, 136)) <= 0)
        return;
    // Three slots of three columns: 137-139, 140-142 and 143-145.
    for (int lPosicao = 137; lPosicao <= 143; lPosicao += 3) {
        const QString lMotivo = Trecho(ALinha, lPosicao, lPosicao + 2);
        // An unused slot may show up as three blanks or, on a short line, as empty text.
        if (lMotivo == QLatin1StringView("   ") || lMotivo.isEmpty())
            continue;
        // The code's text and its description are added as a pair to keep the two lists parallel.
        t.MotivoRejeicaoComando().Add(lMotivo);
        t.DescricaoMotivoRejeicaoComando().Add(
            c.Banco.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), Inteiro(lMotivo)));
    }
}

void TDOZuBancoSantander::LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    // The cast gives this static handler access to the class's own fpTamanhoMaximoNossoNum; it is
    // valid because the table comes from this class.
    TDOZuBancoSantander &b = static_cast<TDOZuBancoSantander &>(c.Banco);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    const bool lPessoaFisica = c.TipoInscricao == 1;
    const QString lDocumento = lPessoaFisica ? c.Documento.mid(3) : c.Documento;
    const QString lConta = ContaDoArquivo(c);
    // Validates the account without its leading zeros, while lConta keeps them for Cedente below.
    b.ValidarDadosRetorno(c.Agencia, SemZeros(lConta), lDocumento, false);
    if (c.Boleto.LeCedenteRetorno()) {
        lCedente.SetTipoInscricao(lPessoaFisica ? pFisica : pJuridica);
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetCodigoCedente(c.CodigoCedente);
        lCedente.SetCNPJCPF(lDocumento);
        lCedente.SetAgencia(c.Agencia);
        lCedente.SetAgenciaDigito(c.AgenciaDigito);
        lCedente.SetConta(lConta);
        lCedente.SetContaDigito(c.ContaDigito);
    }
    // The nosso número's width the segments leave behind is the bank's twelve.
    if (c.Linhas->Count() > 2)
        b.fpTamanhoMaximoNossoNum = 12;
}

void TDOZuBancoSantander::LerSegmentoTRetorno240(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuBancoSantander &b = static_cast<TDOZuBancoSantander &>(c.Banco);
    TDOZuTitulo &t = T(c);
    bool lMotivos = false;
    // Looks for the line's code and stops at the first match. If none matches, the kind is left as
    // it is and lMotivos stays false, so no motives are read.
    for (const TOcorrencia240 &o : kOcorrencias240) {
        if (TrechoCnab(ALinha, 16, 17) != QLatin1StringView(o.Codigo))
            continue;
        // With "06", DaTabela is true and the bank maps the number 6; with "28", the row's own
        // kind is used.
        t.OcorrenciaOriginal().SetTipo(o.DaTabela ? b.CodOcorrenciaToTipo(LerInteiroCnab(QString::fromLatin1(o.Codigo), 0))
                                                  : o.Tipo);
        lMotivos = o.Motivos;
        break;
    }
    if (lMotivos) {
        // Five slots of two columns, from 209-210 to 217-218. This must follow the search above,
        // because the description depends on the kind set there.
        for (int lPosicao = 209; lPosicao <= 217; lPosicao += 2) {
            const QString lMotivo = Trecho(ALinha, lPosicao, lPosicao + 1);
            // Blank or "00" slots are skipped without ending the loop, so a later slot can still
            // count.
            if (Inteiro(lMotivo) <= 0)
                continue;
            t.MotivoRejeicaoComando().Add(lMotivo);
            t.DescricaoMotivoRejeicaoComando().Add(b.CodMotivoRejeicaoToDescricao(t.OcorrenciaOriginal().Tipo(), Inteiro(lMotivo)));
        }
    }
    t.SetNossoNumero(b.DefineNossoNumeroRetorno(ALinha));
    // Set after the nosso número is read, so whatever width that step used, the next segment
    // starts from twelve.
    b.fpTamanhoMaximoNossoNum = 12;
}

const TRetornoCnabBoleto &TDOZuBancoSantander::RetornoCnab400() const
{
    // The type 2 record writes to the title of the type 1 line before it, and its lambda ignores
    // the line because the table has already put both PIX parts in the context.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'1', TTituloRetornoCnab::Novo, kDetalhe400, &LerDetalheRetorno400},
        {u'2', TTituloRetornoCnab::Ultimo, kPix400, [](TContextoRetornoBoleto &c, const QString &) { LerPix(c); }},
    };
    static constexpr TRetornoCnabBoleto lRetorno{"Santander retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeader400, kRegistros, kPrimeiroDetalhe400, &LerHeaderRetorno400};
    return lRetorno;
}

const TRetornoCnabBoleto &TDOZuBancoSantander::RetornoCnab240() const
{
    // T opens the title that U and Y then complete, so a T segment has to come before them.
    static constexpr TRegistroRetornoBoleto kRegistros[] = {
        {u'T', TTituloRetornoCnab::Novo, kSegmentoT, &LerSegmentoTRetorno240},
        {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
        {u'Y', TTituloRetornoCnab::Ultimo, kSegmentoY, [](TContextoRetornoBoleto &c, const QString &ALinha) {
             // Only the PIX record (03) of the optional segments.
             if (TrechoCnab(ALinha, 18, 19) == u"03")
                 LerPix(c);
         }},
    };
    // The segment alone tells a detail: the bank's files are read as it writes them.
    static constexpr TRetornoCnabBoleto lRetorno{"Santander retorno CNAB 240", 240, 1, TSeletorDetalheCnab::SoSegmento,
                                                 kHeader240, kRegistros, {}, &LerHeaderRetorno240};
    return lRetorno;
}
