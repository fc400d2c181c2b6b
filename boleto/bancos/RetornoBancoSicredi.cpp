// Sicredi's returns as field tables: the CNAB 400 detail with its PIX record of type 8, and the
// CNAB 240 segments T, U and Y.
#include "boleto/bancos/DOZuBancoSicredi.h"

#include "Exception.h"
#include "TDOZuValidador.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/bancos/TabelasBancoSicredi.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

// Dereferences the current title without a check, so it may be called only where a title exists;
// LerPix400, which can run before there is one, tests c.Titulo first.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

// Decides how much of a CNAB 400 detail is read. It looks at the Carteira of column 14, which the
// field table stores, so the table's entries have to be applied before LerDetalhe400 asks.
bool CarteiraSimples(const TDOZuTitulo &t)
{
    return t.Carteira() == QLatin1StringView("1") || t.Carteira() == QLatin1StringView("A");
}

// Code and description go into two parallel lists, so both must always be added together to keep
// their indexes matched.
void AcrescentarMotivo(TContextoRetornoBoleto &c, const QString &ACodigo, const QString &ADescricao)
{
    T(c).MotivoRejeicaoComando().Add(ACodigo);
    T(c).DescricaoMotivoRejeicaoComando().Add(ADescricao);
}

// Looks the description up by the title's occurrence type as well as by the code, so
// OcorrenciaOriginal must be set before a motive is added.
void AcrescentarMotivo(TContextoRetornoBoleto &c, const QString &ACodigo)
{
    AcrescentarMotivo(c, ACodigo, c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), ACodigo));
}

bool Vazio(QStringView ATexto) { return ATexto.trimmed().isEmpty(); }

// Completes a type 1 record after kDetalhe400, reading what depends on the portfolio or on the
// occurrence and so does not fit a fixed column entry.
void LerDetalhe400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuTitulo &t = T(c);
    const bool lSimples = CarteiraSimples(t);
    // A simple portfolio takes the number from the position and length the bank defines; the
    // others have it in the nine columns 48 to 56.
    t.SetNossoNumero(lSimples ? c.Banco.DefineNossoNumeroRetorno(ALinha) : Trecho(ALinha, 48, 56));
    if (lSimples) {
        t.SetVencimento(LerData(ALinha, 147, 2, c.Janela));
        // A letter the table does not know gives an empty text, and the title then keeps the
        // EspecieDoc it had.
        const QString lEspecie = TabelasBancoSicredi::EspecieDaLetra400(Trecho(ALinha, 175, 175).trimmed());
        if (!lEspecie.isEmpty())
            t.SetEspecieDoc(lEspecie);
        t.SetValorDespesaCobranca(LerValor(ALinha, 176, 188));
        t.SetValorOutrasDespesas(LerValor(ALinha, 189, 201));
    }
    // The occurrence is read from the line again because the title holds the converted type, not
    // the number. For 19, column 295 carries a one-letter answer in place of the two-digit
    // motives, and its description is given here rather than looked up.
    if (Inteiro(TrechoCnab(ALinha, 109, 110)) == 19) {
        const QString lResposta = Trecho(ALinha, 295, 295);
        AcrescentarMotivo(c, lResposta, lResposta == u"A" ? QStringLiteral("A - Aceito") : QStringLiteral("D - Desprezado"));
    } else {
        // Motives are pairs of columns: i = 0 reads 319 to 320 and i = 4 reads 327 to 328.
        // Portfolios other than the simple one have just the first pair.
        for (int i = 0; i < (lSimples ? 5 : 1); ++i) {
            const QString lCodigo = Trecho(ALinha, 319 + 2 * i, 320 + 2 * i);
            // The first pair is added even when it is "00" or blank, so a title that comes this
            // way has at least one motive; later pairs count only when filled.
            if (i == 0 || (lCodigo != u"00" && !Vazio(lCodigo)))
                AcrescentarMotivo(c, lCodigo);
        }
    }
    // This date is written year first, unlike the others of the record: "20240315" is cut into day
    // "15", month "03" and year "2024". A field that reads as 0 leaves the credit date untouched.
    const QStringView lCredito = TrechoCnab(ALinha, 329, 336);
    if (LerInteiroCnab(lCredito, 0) != 0)
        t.SetDataCredito(LerDataCnab(lCredito.mid(6, 2), lCredito.mid(4, 2), lCredito.left(4), c.Janela));
}

// Adds the PIX data to the title read last. The record table allows type 8 with no title before
// it, and such a record is skipped.
void LerPix400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    if (!c.Titulo)
        return;
    TDOZuBoletoPIXQRCode &q = T(c).QrCode();
    q.Setemv(Trecho(ALinha, 135, 390));
    q.SettxId(Trecho(ALinha, 21, 55));
    q.Seturl(Trecho(ALinha, 57, 133));
}

void LerSegmentoT(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuTitulo &t = T(c);
    // While a return is read the bank's maximum is 9, so the full number is cut from columns 38 to
    // 46 and the short one from 38 to 45.
    const int lTamanho = c.Boleto.LerNossoNumeroCompleto() ? c.Banco.TamanhoMaximoNossoNum() : 8;
    t.SetNossoNumero(Trecho(ALinha, 38, 37 + lTamanho).trimmed());
    const QStringView lPessoa = TrechoCnab(ALinha, 133, 133);
    // The person kind is set before the document because the next statement chooses its columns by
    // it.
    t.Sacado().SetPessoa(lPessoa == u"1" ? pFisica : lPessoa == u"2" ? pJuridica : pOutras);
    // The document is right-aligned in columns 134 to 148: a CPF is the last 11 characters, a CNPJ
    // the last 14, and any other kind takes all 15.
    t.Sacado().SetCNPJCPF(t.Sacado().Pessoa() == pFisica     ? Trecho(ALinha, 138, 148)
                          : t.Sacado().Pessoa() == pJuridica ? Trecho(ALinha, 135, 148)
                                                             : Trecho(ALinha, 134, 148));
    // Five pairs from 214 to 223. Only blank pairs are skipped, so "00" is kept as a motive here,
    // unlike in the later pairs of the CNAB 400 detail.
    for (int i = 0; i < 5; ++i) {
        const QString lCodigo = Trecho(ALinha, 214 + 2 * i, 215 + 2 * i);
        if (!Vazio(lCodigo))
            AcrescentarMotivo(c, lCodigo);
    }
}

// With a blank credit day the occurrence date stands in for the credit date. That works because
// kSegmentoU has already stored DataOcorrencia from columns 138 to 145.
void LerSegmentoU(TContextoRetornoBoleto &c, const QString &ALinha)
{
    if (Vazio(TrechoCnab(ALinha, 146, 147)))
        T(c).SetDataCredito(T(c).DataOcorrencia());
    else
        T(c).SetDataCredito(LerData(ALinha, 146, 4, c.Janela));
}

// The QR code is built only when both the address and the transaction id are filled; with either
// one blank the title's PIX data stays as it was.
void LerSegmentoY(TContextoRetornoBoleto &c, const QString &ALinha)
{
    const QString lUrl = Trecho(ALinha, 82, 158).trimmed();
    const QString lTxId = Trecho(ALinha, 159, 193).trimmed();
    if (!lUrl.isEmpty() && !lTxId.isEmpty())
        T(c).QrCode().PIXQRCodeDinamico(lUrl, lTxId, T(c));
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeader400[] = {
    { 27,  31, L::Aparado,  "CodigoCedente", [](C &c, V &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 32,  45, L::Aparado,  "CNPJCPF",       [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
    {111, 117, L::Inteiro,  "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
};
// Holds the columns that are read alike for every portfolio. Carteira and OcorrenciaOriginal must
// stay in it, since LerDetalhe400 branches on the first and describes motives by the second.
constexpr TCampoRetornoBoleto kDetalhe400[] = {
    {  2,   2, L::ComoLido, "CaracTitulo",     [](C &c, V &l) {
        // A letter other than A to D leaves the title's CaracTitulo unchanged.
        if (l.Texto == u"A") T(c).SetCaracTitulo(tcSimples);
        else if (l.Texto == u"B") T(c).SetCaracTitulo(tcCaucionada);
        else if (l.Texto == u"C") T(c).SetCaracTitulo(tcDescontada);
        else if (l.Texto == u"D") T(c).SetCaracTitulo(tcVinculada); }},
    CNAB_TEXTO_RETORNO(14, 14, Carteira),
    {109, 110, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    {117, 126, L::ComoLido, "SeuNumero",       [](C &c, V &l) {
        // The same ten columns fill both numbers of the title.
        T(c).SetSeuNumero(l.Texto.toString());
        T(c).SetNumeroDocumento(l.Texto.toString()); }},
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    {267, 279, L::Valor,    "ValorMoraJuros",  [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
};
// Type 1 opens a new title. Type 8 has no field table and works on the last title, or on none.
constexpr TRegistroRetornoBoleto kRegistros400[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalhe400, LerDetalhe400},
    {u'8', TTituloRetornoCnab::UltimoOuNenhum, {}, LerPix400},
};

// The beneficiary's data is only parked in the context here; LerHeaderRetorno240 decides whether
// it reaches the Cedente. File number and date go to the Boleto directly.
constexpr TCampoRetornoBoleto kHeader240[] = {
    { 73, 102, L::Aparado,  "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 18,  18, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    { 19,  32, L::ComoLido, "CNPJCPF",       [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
    { 33,  37, L::ComoLido, "CodigoCedente", [](C &c, V &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 54,  57, L::ComoLido, "Agencia",       [](C &c, V &l) { c.Agencia = l.Texto.toString(); }},
    { 58,  58, L::ComoLido, "AgenciaDigito", [](C &c, V &l) { c.AgenciaDigito = l.Texto.toString(); }},
    { 59,  70, L::ComoLido, "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 71,  71, L::ComoLido, "ContaDigito",   [](C &c, V &l) { c.ContaDigito = l.Texto.toString(); }},
    {158, 163, L::Inteiro,  "NumeroArquivo", [](C &c, V &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    {144, 151, L::DataDDMMYYYY, "DataArquivo", [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
constexpr TCampoRetornoBoleto kLote240[] = {
    {200, 207, L::DataDDMMYYYY, "DataCreditoLanc", [](C &c, V &l) {
        // Tests the two day characters: "15032024" sets the date, while "00000000" or blanks leave
        // the earlier value in place.
        if (l.Texto.left(2) != u"00" && !Vazio(l.Texto.left(2))) c.Boleto.SetDataCreditoLanc(l.Data); }},
};
// The title's number, the payer's document and the motives are missing from this table because
// their length, columns or count vary; LerSegmentoT reads them.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    { 16,  17, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_TEXTO_RETORNO(58, 58, Carteira),
    { 59,  73, L::Aparado,  "NumeroDocumento", [](C &c, V &l) { T(c).SetNumeroDocumento(l.Texto.toString()); }},
    CNAB_DATA_RETORNO(74, 81, DataDDMMYYYY, Vencimento),
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    {106, 130, L::Aparado,  "SeuNumero",       [](C &c, V &l) { T(c).SetSeuNumero(l.Texto.toString()); }},
    {149, 188, L::Aparado,  "Sacado.NomeSacado", [](C &c, V &l) { T(c).Sacado().SetNomeSacado(l.Texto.toString()); }},
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
};
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    CNAB240_RETORNO_VALORES_U,
    CNAB_DATA_RETORNO(138, 145, DataDDMMYYYY, DataOcorrencia),
};
// T opens a title, and U and Y complete that same title, so they have to follow their T in the
// file.
constexpr TRegistroRetornoBoleto kRegistros240[] = {
    {u'T', TTituloRetornoCnab::Novo, kSegmentoT, LerSegmentoT},
    {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU, LerSegmentoU},
    {u'Y', TTituloRetornoCnab::Ultimo, {}, LerSegmentoY},
};
// clang-format on

// The number the titles of a return hold is nine digits long while it is read.
struct TNossoNumeroDoRetorno {
    // Works as a scope guard: the length changes on construction and is set back by the
    // destructor, also when the reading ends in an exception.
    explicit TNossoNumeroDoRetorno(TDOZuBanco &ABanco) : Banco(ABanco) { Banco.SetTamanhoMaximoNossoNum(9); }
    // Sets the fixed length 5; the length found at construction is not remembered.
    ~TNossoNumeroDoRetorno() { Banco.SetTamanhoMaximoNossoNum(5); }
    // Not owned; the bank must outlive the guard.
    TDOZuBanco &Banco;
};

}  // namespace

// Cuts the number from a CNAB 400 line. With the maximum of 9 set during a return, the full number
// has 9 characters and the short one 8. The position counts from 1 and mid() from 0, hence the
// subtraction.
QString TDOZuBancoSicredi::DefineNossoNumeroRetorno(const QString &ARetorno)
{
    const int lTamanho = fpTamanhoMaximoNossoNum - (Boleto().LerNossoNumeroCompleto() ? 0 : 1);
    return ARetorno.mid(DefinePosicaoNossoNumeroRetorno() - 1, lTamanho);
}

void TDOZuBancoSicredi::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno)
{
    if (ARetorno.Tamanho == 400) {
        TDOZuBancoClass::ConferirBancoRetorno(AHeader, ARetorno);
        return;
    }
    // The default of -1 stands for a header whose first three columns are no number, so that it
    // fails the comparison instead of passing as some bank.
    if (LerInteiroCnab(TrechoCnab(AHeader, 1, 3), -1) != fpNumero)
        throw Exception(u'"' + Boleto().NomeArqRetorno() + QStringLiteral("\" não é um arquivo de retorno do(a) ") +
                        fpNome.toUpper());
}

// Runs once the fields of kHeader400 are in the context. It either checks the configured
// beneficiary against the file or replaces it by the file's data.
void TDOZuBancoSicredi::LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &AHeader)
{
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    // The header's date is year first, in columns 95 to 102, so it is put together from its parts
    // here and not by a date entry in the table.
    c.Boleto.SetDataArquivo(LerDataCnab(TrechoCnab(AHeader, 101, 102), TrechoCnab(AHeader, 99, 100),
                                        TrechoCnab(AHeader, 95, 98), c.Janela));
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    if (!c.Boleto.LeCedenteRetorno()) {
        // Only the configured code is reduced to digits, so punctuation in the setting does not
        // cause a mismatch.
        if (c.CodigoCedente != SoDigitos(lCedente.CodigoCedente()))
            throw Exception(QStringLiteral("Agencia\\Conta do arquivo inválido"));
        return;
    }
    // The header holds the beneficiary's code and document only.
    lCedente.SetNome(QString());
    lCedente.SetTipoInscricao(pJuridica);
    QString lDocumento = c.Documento;
    // Ten leading zeros count as no document, and the beneficiary then keeps the one it had.
    if (!lDocumento.startsWith(QStringLiteral("0000000000"))) {
        // A non-empty answer from ValidarCNPJ means the text is not a valid CNPJ. It is then taken
        // as a CPF padded to 14: "00012345678901" becomes "12345678901".
        if (!ValidarCNPJ(lDocumento).isEmpty()) {
            lDocumento = lDocumento.mid(3, 11);
            lCedente.SetTipoInscricao(pFisica);
        }
        lCedente.SetCNPJCPF(lDocumento);
    }
    lCedente.SetCodigoCedente(c.CodigoCedente);
    lCedente.SetAgencia(QString());
    lCedente.SetConta(QString());
    lCedente.SetAgenciaDigito(QString());
    lCedente.SetContaDigito(QString());
}

void TDOZuBancoSicredi::LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 240);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    const bool lLeCedente = c.Boleto.LeCedenteRetorno();
    // Comes before the document is cut, because the next statement asks the beneficiary for its
    // kind. When the beneficiary is not read from the file, the configured kind decides.
    if (lLeCedente)
        lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    // For a person the three padding characters in front of the 11 digits are dropped.
    const QString lDocumento = lCedente.TipoInscricao() == pJuridica ? c.Documento : c.Documento.mid(3);
    // Runs whether or not the beneficiary is read, and before any of its remaining data is
    // replaced.
    c.Banco.ValidarDadosRetorno(c.Agencia, c.CodigoCedente, QString(), true);
    if (!lLeCedente)
        return;
    lCedente.SetNome(c.NomeCedente);
    if (!lDocumento.startsWith(QStringLiteral("0000000000")))
        lCedente.SetCNPJCPF(lDocumento);
    lCedente.SetCodigoCedente(c.CodigoCedente);
    lCedente.SetAgencia(c.Agencia);
    lCedente.SetAgenciaDigito(SoDigitos(c.AgenciaDigito));
    lCedente.SetConta(c.Conta);
    lCedente.SetContaDigito(c.ContaDigito);
    lCedente.SetTipoInscricao(pJuridica);
}

void TDOZuBancoSicredi::LerRetorno400(TStringList &ARetorno)
{
    ExigirLayoutCnab(QStringLiteral("Retorno CNAB 400"));
    // The guard needs a name: an unnamed temporary would be destroyed at the end of this
    // statement, and the length would be back at 5 before the first line is read.
    TNossoNumeroDoRetorno lNumero(*fpAOwner);
    LerRetornoCnab(RetornoCnab400(), ARetorno);
}

void TDOZuBancoSicredi::LerRetorno240(TStringList &ARetorno)
{
    ExigirLayoutCnab(QStringLiteral("Retorno CNAB 240"));
    TNossoNumeroDoRetorno lNumero(*fpAOwner);
    LerRetornoCnab(RetornoCnab240(), ARetorno);
}

const TRetornoCnabBoleto &TDOZuBancoSicredi::RetornoCnab400() const
{
    // Static, so the returned reference stays valid. The bank's number starts at column 77 of a
    // CNAB 400 header, and the empty braces mean there is no batch header table.
    static constexpr TRetornoCnabBoleto lRetorno{"Sicredi retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                                 kHeader400, kRegistros400, {}, LerHeaderRetorno400};
    return lRetorno;
}

const TRetornoCnabBoleto &TDOZuBancoSicredi::RetornoCnab240() const
{
    // Differs from the CNAB 400 description in that details are told apart by segment letter, the
    // bank's number starts at column 1, and a batch header table is given.
    static constexpr TRetornoCnabBoleto lRetorno{"Sicredi retorno CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                                 kHeader240, kRegistros240, kLote240, LerHeaderRetorno240};
    return lRetorno;
}
