// Banestes' returns as field tables: the CNAB 240 segments T and U and the CNAB 400 type-1
// detail, with the beneficiary of the file checked or read.
#include "boleto/bancos/DOZuBancoBanestes.h"

#include "Exception.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/bancos/TabelasBancoBanestes.h"
#include "boleto/cnab/AuxiliaresCnab.h"

namespace {

using namespace UtilBancos;

// The title the current record works on; it must be set before a field reader or handler touches
// it. The handlers also count on the occurrence type already stored in it, because the reason
// descriptions are looked up under that type.
TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

void AcrescentarMotivo(TContextoRetornoBoleto &c, const QString &ACodigo, bool ADescrever)
{
    // The code is always stored and the description only on request, so the two lists may differ
    // in length. The occurrence type must be on the title before a description is asked for.
    T(c).MotivoRejeicaoComando().Add(ACodigo);
    if (ADescrever)
        T(c).DescricaoMotivoRejeicaoComando().Add(
            c.Banco.CodMotivoRejeicaoToDescricao(T(c).OcorrenciaOriginal().Tipo(), Inteiro(ACodigo)));
}

// A date of day, month and four-digit year, or the file's date when it is none.
TDateTime DataOuDoArquivo(const TContextoRetornoBoleto &c, const TLidoCnab &l)
{
    // The header reader puts the current time in DataArquivo when the file's own date is none. A
    // segment without a date therefore falls back first to the file's date and, through it, to the
    // moment of reading.
    return l.Data > 0 ? l.Data : c.Boleto.DataArquivo();
}

void LerSegmentoT(TContextoRetornoBoleto &c, const QString &ALinha)
{
    TDOZuSacado &s = T(c).Sacado();
    // Position 133 gives the payer's kind, and the kind decides how much of the document field
    // counts: the last eleven positions for a person, the last fourteen for a company. Other kinds
    // keep all fifteen, trimmed, as their length is not known.
    const QStringView lPessoa = TrechoCnab(ALinha, 133, 133);
    s.SetPessoa(lPessoa == u"1" ? pFisica : lPessoa == u"2" ? pJuridica : pOutras);
    s.SetCNPJCPF(s.Pessoa() == pFisica     ? Trecho(ALinha, 138, 148)
                 : s.Pessoa() == pJuridica ? Trecho(ALinha, 135, 148)
                                           : Trecho(ALinha, 134, 148).trimmed());
    // Four groups of two positions, from 214 to 215 up to 220 to 221. The loop has to stop there
    // because 222 to 223 hold the title's kind, read below.
    for (int i = 0; i < 4; ++i) {
        const QString lCodigo = Trecho(ALinha, 214 + 2 * i, 215 + 2 * i);
        // Blank groups are skipped, but 00 is not blank and is stored with a description. The 400
        // detail does the reverse: it stores blanks as 00 and describes none of them.
        if (!lCodigo.trimmed().isEmpty())
            AcrescentarMotivo(c, lCodigo, true);
    }
    // An unreadable kind is passed as -1, which keeps it apart from a kind written as 00.
    T(c).SetEspecieDoc(TabelasBancoBanestes::EspecieRetorno240(int(LerInteiroCnab(TrechoCnab(ALinha, 222, 223), -1))));
}

void LerDetalhe400(TContextoRetornoBoleto &c, const QString &ALinha)
{
    // Five groups of two positions, 319 to 320 up to 327 to 328. Each one adds a code, so the
    // title gets five per detail, whatever the number of real reasons.
    for (int i = 0; i < 5; ++i) {
        QString lCodigo = Trecho(ALinha, 319 + 2 * i, 320 + 2 * i);
        if (lCodigo == u"  " || lCodigo.isEmpty())
            lCodigo = QStringLiteral("00");
        // Only codes other than 00 are described. With 07 and four blanks, the title receives 07
        // and four times 00, but a single description.
        AcrescentarMotivo(c, lCodigo, lCodigo != u"00");
    }
    T(c).SetEspecieDoc(TabelasBancoBanestes::EspecieRetorno400(TrechoCnab(ALinha, 174, 175)));
    // What the payer paid less the bank's fee.
    T(c).SetValorRecebido(LerValor(ALinha, 254, 266) - LerValor(ALinha, 176, 188));
    // Positions 111 to 116 also fill DataOcorrencia, so one date serves for occurrence, credit and
    // write-off. Zeros or an unreadable field leave the credit and write-off dates unset here.
    if (LerInteiroCnab(TrechoCnab(ALinha, 111, 116), 0) != 0) {
        const TDateTime lData = LerData(ALinha, 111, 2, c.Janela);
        T(c).SetDataCredito(lData);
        T(c).SetDataBaixa(lData);
    }
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using V = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeader240[] = {
    { 59,  70, L::ComoLido, "Conta",         [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 73, 102, L::ComoLido, "NomeCedente",   [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 18,  18, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    { 19,  32, L::ComoLido, "CNPJCPF",       [](C &c, V &l) { c.Documento = l.Texto.toString(); }},
    {144, 151, L::DataDDMMYYYY, "DataArquivo", [](C &c, V &l) {
        // The file date must end up usable, because DataOuDoArquivo hands it to titles that lack a
        // due or occurrence date.
        c.Boleto.SetDataArquivo(l.Data > 0 ? l.Data : c.Boleto.Agora()); }},
};
// OcorrenciaOriginal must be in place before LerSegmentoT describes the reasons. The payer's
// document and the title's kind are missing from this table because their reading depends on
// another field or on a conversion table.
constexpr TCampoRetornoBoleto kSegmentoT[] = {
    { 16,  17, L::Inteiro,  "OcorrenciaOriginal", [](C &c, V &l) {
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_TEXTO_RETORNO(38, 45, NossoNumero),
    CNAB_TEXTO_RETORNO(58, 58, Carteira),
    CNAB_TEXTO_RETORNO(59, 73, NumeroDocumento),
    { 74,  81, L::DataDDMMYYYY, "Vencimento",  [](C &c, V &l) { T(c).SetVencimento(DataOuDoArquivo(c, l)); }},
    CNAB_VALOR_RETORNO(82, 96, ValorDocumento),
    CNAB_TEXTO_RETORNO(106, 130, SeuNumero),
    {149, 188, L::ComoLido, "Sacado.NomeSacado", [](C &c, V &l) { T(c).Sacado().SetNomeSacado(l.Texto.toString()); }},
    CNAB_VALOR_RETORNO(199, 213, ValorDespesaCobranca),
};
constexpr TCampoRetornoBoleto kSegmentoU[] = {
    CNAB240_RETORNO_VALORES_U,
    {138, 145, L::DataDDMMYYYY, "DataOcorrencia", [](C &c, V &l) { T(c).SetDataOcorrencia(DataOuDoArquivo(c, l)); }},
};
// T opens a title and U completes the one opened last, so a U line belongs to the T line before
// it. U needs no handler, since its fields stand alone.
constexpr TRegistroRetornoBoleto kRegistros240[] = {
    {u'T', TTituloRetornoCnab::Novo, kSegmentoT, LerSegmentoT},
    {u'U', TTituloRetornoCnab::Ultimo, kSegmentoU},
};

constexpr TCampoRetornoBoleto kHeader400[] = {
    { 47,  76, L::Aparado,  "NomeCedente", [](C &c, V &l) { c.NomeCedente = l.Texto.toString(); }},
    { 27,  37, L::Aparado,  "Conta",       [](C &c, V &l) { c.Conta = l.Texto.toString(); }},
    { 95, 100, L::DataDDMMYY, "DataArquivo", [](C &c, V &l) { c.Boleto.SetDataArquivo(l.Data); }},
};
// TipoInscricao has to be read before CNPJCPF, whose reader depends on it.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe400[] = {
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, V &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::ComoLido, "CNPJCPF",       [](C &c, V &l) {
        // For kind 1, three of the fourteen positions are dropped, leaving the eleven digits of a
        // CPF.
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
    CNAB_VALOR_RETORNO(254, 266, ValorPago),
    {267, 279, L::Valor,    "ValorMoraJuros",  [](C &c, V &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    CNAB_TEXTO_RETORNO(108, 108, Carteira),
    CNAB_TEXTO_RETORNO(63, 70, NossoNumero),
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    CNAB_TEXTO_RETORNO(83, 84, CodigoLiquidacao),
};
constexpr TRegistroRetornoBoleto kRegistros400[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalhe400, LerDetalhe400},
};
// clang-format on

// A document or account as a number, 64 bits wide (a CNPJ passes 32).
qint64 Numero(const QString &ATexto, qint64 APadrao)
{
    // Text that is empty, holds a letter or overflows gives APadrao. Leading zeros vanish:
    // 000001234567 becomes 1234567. Callers that compare two numbers pass different defaults, so
    // that two unreadable texts do not match.
    bool lOk = false;
    const qint64 n = ATexto.trimmed().toLongLong(&lOk);
    return lOk ? n : APadrao;
}

void LerHeaderRetorno240(TContextoRetornoBoleto &c, const QString &)
{
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 240);
    const QString lLote = c.Linhas->Count() > 1 ? c.Linhas->Strings(1) : QString();
    // The test applies only when the second line is a lot header, marked by 1 in position 8; its
    // position 9 must then be T. A file with no second line passes on.
    if (TrechoCnab(lLote, 8, 8) == u"1" && TrechoCnab(lLote, 9, 9) != u"T")
        throw Exception(c.Boleto.NomeArqRetorno() + QStringLiteral(" não é um arquivo de retorno."));
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    if (c.Boleto.LeCedenteRetorno()) {
        // The account is stored without its leading zeros, and text that is no number is stored as
        // 0.
        lCedente.SetConta(QString::number(Numero(c.Conta, 0)));
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
        // The header table keeps all fourteen positions, so the cut to a CPF's eleven happens
        // here.
        lCedente.SetCNPJCPF(c.TipoInscricao == 1 ? c.Documento.mid(3) : c.Documento);
        return;
    }
    // Numbers are compared: leading zeros and the document's punctuation do not count.
    if (Numero(c.Documento, 0) != Numero(LetrasEDigitos(lCedente.CNPJCPF()), -1))
        throw Exception(QStringLiteral("CNPJ\\CPF do arquivo inválido."));
    if (Numero(c.Conta, 0) != Numero(SoDigitos(lCedente.Conta()), -1))
        throw Exception(QStringLiteral("Conta do arquivo inválida."));
}

void LerHeaderRetorno400(TContextoRetornoBoleto &c, const QString &)
{
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    if (!c.Boleto.LeCedenteRetorno()) {
        // Here the document is compared as text, after kPrimeiroDetalhe400 has cut it to the
        // length of its kind.
        if (c.Documento != LetrasEDigitos(lCedente.CNPJCPF()))
            throw Exception(QStringLiteral("CNPJ\\CPF do arquivo inválido"));
        // The remittance writes the account without its first digit and with its check digit:
        // the bank's header may hold either form.
        const QString lConta = SoDigitos(lCedente.Conta());
        const QString lComDigito = SoDigitos(lCedente.Conta() + lCedente.ContaDigito());
        // Only as many final digits as the file holds are compared. With account 1234567 and check
        // digit 8, the file's 234567 matches the end of the account, and 2345678 matches the end
        // of the account with its digit.
        if (c.Conta != lConta.right(c.Conta.size()) && c.Conta != lComDigito.right(c.Conta.size()))
            throw Exception(QStringLiteral("Agencia\\Conta do arquivo inválido"));
        // When the beneficiary is only checked, it leaves here unchanged; the lines below are for
        // the mode that takes it from the file.
        return;
    }
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
    lCedente.SetNome(c.NomeCedente);
    lCedente.SetCNPJCPF(c.Documento);
    lCedente.SetConta(c.Conta);
}

constexpr TRetornoCnabBoleto kRetorno240{"Banestes retorno CNAB 240", 240, 1, TSeletorDetalheCnab::Segmento,
                                         kHeader240, kRegistros240, {}, LerHeaderRetorno240};
constexpr TRetornoCnabBoleto kRetorno400{"Banestes retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                         kHeader400, kRegistros400, kPrimeiroDetalhe400, LerHeaderRetorno400};

}  // namespace

void TDOZuBancoBanestes::ConferirBancoRetorno(const QString &AHeader, const TRetornoCnabBoleto &ARetorno)
{
    // Only the 240 layout is tested here, by the bank number in its first three positions. An
    // unreadable number becomes -1, so it is refused as another bank's file. The inherited check
    // still runs afterwards for both layouts.
    if (ARetorno.Tamanho == 240 && LerInteiroCnab(TrechoCnab(AHeader, 1, 3), -1) != fpNumero)
        throw Exception(Boleto().NomeArqRetorno() + QStringLiteral(" não é um arquivo do ") + fpNome);
    TDOZuBancoClass::ConferirBancoRetorno(AHeader, ARetorno);
}

const TRetornoCnabBoleto &TDOZuBancoBanestes::RetornoCnab240() const { return kRetorno240; }
const TRetornoCnabBoleto &TDOZuBancoBanestes::RetornoCnab400() const { return kRetorno400; }
