// C6's CNAB 400 as tables: header, the 710-character detail 1, message record 2 and the base
// trailer; and its return, detail 1 with the beneficiary of the header and the first detail.
#include "boleto/bancos/DOZuBancoC6.h"

#include "Exception.h"
#include "SysUtils.h"
#include "boleto/LayoutPadraoBoleto.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuTitulo.h"
#include "boleto/bancos/ConferenciaRetorno.h"
#include "boleto/cnab/AuxiliaresCnab.h"

using namespace Cnab;
using namespace UtilBancos;

namespace {

// The cast has no run-time check: the sources below may be evaluated only with a context whose
// Banco is a TDOZuBancoC6, which holds while these tables are reached through LayoutCnab400 of
// that class.
const TDOZuBancoC6::TValores &V(const TContextoBoleto &c) { return static_cast<const TDOZuBancoC6 &>(c.Banco).Valores(); }

// ddmmyy, or AVazio from 2000 back (an unset date included).
QString DataOu(TDateTime AData, const QString &AVazio)
{
    // The comparison is strict, so 1 January 2000 is still written, as 010100, while 31 December
    // 1999 gives AVazio.
    return AData < EncodeDate(2000, 1, 1) ? AVazio : FormatDateTime(QStringLiteral("ddmmyy"), AData);
}
// Six blanks fill a whole ddmmyy field, so an unset discount date keeps the width of its columns.
// DataOuZeros does the same for the fine and interest dates, whose fields are numeric.
QString DataOuBrancos(TDateTime AData) { return DataOu(AData, QString(6, u' ')); }
QString DataOuZeros(TDateTime AData) { return DataOu(AData, QStringLiteral("000000")); }

// Zero and negative amounts both give 13 blanks. A positive one is written in cents with leading
// zeros, so 12.50 becomes 0000000001250.
QString ValorOuBrancos(const Currency &AValor) { return AValor > Currency() ? PadLeft(QString::number(Centavos(AValor)), 13, u'0') : QString(13, u' '); }

// A partial payment bound: blanks without one, the amount when positive, the percentage in
// hundredths when the amount is negative.
QString Limite(const Currency &AValor, const Currency &APercentual)
{
    // The amount acts as the switch: at zero the field is blank even when APercentual is set, so a
    // percentage bound needs a negative amount to be written.
    if (AValor == Currency())
        return QString(13, u' ');
    // An amount of -1 with a percentage of 10.5 gives 0000000001050, while an amount of 10.50
    // gives the same digits from the other branch. FormaLimite supplies the letter in column 681
    // that goes with these digits.
    return PadLeft(QString::number(AValor > Currency() ? Centavos(AValor) : Centavos(APercentual)), 13, u'0');
}

QString TipoPagamento(TTipo_Pagamento ATipo)
{
    switch (ATipo) {
    case tpAceita_Qualquer_Valor: return QStringLiteral("1");
    case tpAceita_Valores_entre_Minimo_Maximo: return QStringLiteral("2");
    case tpSomente_Valor_Minimo: return QStringLiteral("4");
    // tpNao_Aceita_Valor_Divergente has no case of its own and lands here, as does any value added
    // to the enum later.
    default: return QStringLiteral("3");
    }
}

QString FormaLimite(const TDOZuTitulo &t)
{
    // One bound at zero is enough to leave the letter blank, because a single letter in column 681
    // covers both the minimum and the maximum. Negative amounts count as present here, as they do
    // in Limite.
    if (t.ValorMinPagamento() == Currency() || t.ValorMaxPagamento() == Currency())
        return QStringLiteral(" ");
    return t.PercentualMinPagamento() > Currency() ? QStringLiteral("P") : QStringLiteral("V");
}

QString Parcelas(const TDOZuTitulo &t)
{
    // The count is left blank when it is zero, and also when the title refuses divergent values,
    // even if a count was set. Otherwise 3 is written as 03.
    if (t.QtdePagamentoParcial() == 0 || t.TipoPagamento() == tpNao_Aceita_Valor_Divergente)
        return QStringLiteral("  ");
    return PadLeft(QString::number(t.QtdePagamentoParcial()), 2, u'0');
}

// Cuts the text in V(c).Resto into 80-character pieces: index 2 takes characters 160 to 239.
// QString::mid returns an empty string past the end, so a short text needs no length test.
// kMensagem asks for indexes 0 to 3, so text after character 320 is not written.
QString Parte(const TContextoBoleto &c, int AIndice) { return V(c).Resto.mid(AIndice * 80, 80); }

}  // namespace

using TContextoFontes = TContextoBoleto;

namespace {

// Shared by the header, the detail and the message record, which all carry the number in columns
// 395 to 400. In the long detail that is the middle of the line, not its end.
constexpr TFonteBoleto kSequencia = FONTE("Sequencial", c.Sequencia);

// clang-format off
constexpr TCampoBoleto kHeader[] = {
    {  1,  19, Fixo,    "01REMESSA01COBRANCA"},
    { 20,  26, Brancos},
    { 27,  38, Num,     FONTE("Cedente.CodigoCedente", c.Cedente().CodigoCedente())},
    { 39,  46, Brancos},
    { 47,  76, Alfa,    FONTE("Cedente.Nome", V(c).Nome)},
    { 77,  79, Num,     FONTE("Banco.Numero", c.Banco.Numero())},
    { 80,  94, Brancos},
    { 95, 100, Data("ddmmyy"), FONTE("Agora", TValorCnab::Data(c.Agora))},
    {101, 108, Brancos},
    {109, 120, Num,     FONTE("Cedente.Conta", c.Cedente().Modalidade() == u"2" ? QStringLiteral("0") : V(c).Conta)},
    {121, 386, Brancos},
    {387, 394, Num,     FONTE("NumeroRemessa", c.NumeroRemessa)},
    {395, 400, Num,     kSequencia},
};
// Columns are 1-based and inclusive, and the entries cover 1 to 710 without gap or overlap, so
// widening one means moving its neighbours. The beneficiary's registration type and document are
// written twice, at 3 to 17 and again at 401 to 416. The first discount date is blanked when its
// amount is zero, whatever date the title holds, while the second and third dates depend on the
// date alone.
constexpr TCampoBoleto kDetalhe[] = {
    {  1,   2, Fixo,    "10"},
    {  3,   3, Alfa,    FONTE("Cedente.TipoInscricao", V(c).TipoInscricao)},
    {  4,  17, Num,     FONTE("Cedente.CNPJCPF", V(c).CNPJCPF)},
    { 18,  29, Num,     FONTE("Cedente.Conta", V(c).Conta)},
    { 30,  37, Brancos},
    { 38,  62, Alfa,    VALOR(SeuNumero)},
    { 63,  63, Fixo,    "0"},
    { 64,  73, Alfa,    FONTE("NossoNumero", c.T().NossoNumero()), ComoGuardado},
    { 74,  74, Alfa,    VALOR(Digito)},
    { 75,  82, Brancos},
    { 83,  85, Alfa,    FONTE("Carteira", Inteiro(c.T().Carteira()) == 20 ? QStringLiteral("336") : QStringLiteral("000")), ComoGuardado},
    { 86, 106, Brancos},
    {107, 108, Num,     FONTE("Carteira", c.T().Carteira())},
    {109, 110, Alfa,    VALOR(Movimento), ComoGuardado},
    {111, 120, Alfa,    VALOR(Documento)},
    {121, 126, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {127, 139, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {140, 147, Brancos},
    {148, 149, Alfa,    VALOR(Especie)},
    {150, 150, Fixo,    "N"},
    {151, 156, Data("ddmmyy"), FONTE("DataDocumento", TValorCnab::Data(c.T().DataDocumento()))},
    {157, 160, Alfa,    VALOR(Instrucoes), ComoGuardado},
    {161, 173, Num,     VALOR(Juros)},
    {174, 179, Alfa,    FONTE("DataDesconto", c.T().ValorDesconto() == Currency() ? QString(6, u' ') : DataOuBrancos(c.T().DataDesconto())), ComoGuardado},
    {180, 192, Valor(2), FONTE("ValorDesconto", c.T().ValorDesconto())},
    {193, 198, Num,     FONTE("DataMulta", DataOuZeros(c.T().DataMulta()))},
    {199, 205, Brancos},
    {206, 218, Valor(2), FONTE("ValorAbatimento", c.T().ValorAbatimento())},
    {219, 220, Alfa,    FONTE("Sacado.Pessoa", c.Banco.DefineTipoSacado(c.T())), ComoGuardado},
    {221, 234, Num,     FONTE("Sacado.CNPJCPF", LetrasEDigitos(c.T().Sacado().CNPJCPF()))},
    {235, 274, Alfa,    FONTE("Sacado.NomeSacado", c.T().Sacado().NomeSacado())},
    {275, 314, Alfa,    FONTE("Sacado.Endereco", c.T().Sacado().Logradouro() + u' ' + c.T().Sacado().Numero() + u' ' + c.T().Sacado().Complemento())},
    {315, 326, Alfa,    FONTE("Sacado.Bairro", c.T().Sacado().Bairro())},
    {327, 334, Alfa,    FONTE("Sacado.CEP", c.T().Sacado().CEP())},
    {335, 349, Alfa,    FONTE("Sacado.Cidade", c.T().Sacado().Cidade())},
    {350, 351, Alfa,    FONTE("Sacado.UF", c.T().Sacado().UF())},
    {352, 381, Alfa,    VALOR(Mensagem)},
    {382, 382, Alfa,    FONTE("CodigoMulta", c.T().PercentualMulta() > 0 ? QStringLiteral("2") : QStringLiteral("0"))},
    {383, 384, Num,     VALOR(Multa)},
    {385, 385, Brancos},
    {386, 391, Num,     FONTE("DataMoraJuros", DataOuZeros(c.T().DataMoraJuros()))},
    {392, 393, Num,     FONTE("DiasDeProtesto", c.T().DiasDeProtesto())},
    {394, 394, Brancos},
    {395, 400, Num,     kSequencia},
    {401, 402, Num,     FONTE("Cedente.TipoInscricao", V(c).TipoInscricao)},
    {403, 416, Num,     FONTE("Cedente.CNPJCPF", V(c).CNPJCPF)},
    {417, 456, Alfa,    FONTE("Cedente.Nome", V(c).Nome)},
    {457, 496, Alfa,    FONTE("Cedente.Endereco", V(c).Endereco)},
    {497, 511, Alfa,    FONTE("Cedente.Cidade", V(c).Cidade)},
    {512, 513, Alfa,    FONTE("Cedente.UF", V(c).UF)},
    {514, 521, Alfa,    FONTE("Cedente.CEP", V(c).CEP)},
    {522, 641, Alfa,    FONTE("Sacado.Email", c.T().Sacado().Email())},
    {642, 647, Alfa,    FONTE("DataDesconto2", DataOuBrancos(c.T().DataDesconto2())), ComoGuardado},
    {648, 660, Alfa,    FONTE("ValorDesconto2", ValorOuBrancos(c.T().ValorDesconto2())), ComoGuardado},
    {661, 666, Alfa,    FONTE("DataDesconto3", DataOuBrancos(c.T().DataDesconto3())), ComoGuardado},
    {667, 679, Alfa,    FONTE("ValorDesconto3", ValorOuBrancos(c.T().ValorDesconto3())), ComoGuardado},
    {680, 680, Alfa,    FONTE("TipoPagamento", TipoPagamento(c.T().TipoPagamento()))},
    {681, 681, Alfa,    FONTE("FormaLimite", FormaLimite(c.T()))},
    {682, 694, Alfa,    FONTE("ValorMinPagamento", Limite(c.T().ValorMinPagamento(), c.T().PercentualMinPagamento())), ComoGuardado},
    {695, 707, Alfa,    FONTE("ValorMaxPagamento", Limite(c.T().ValorMaxPagamento(), c.T().PercentualMaxPagamento())), ComoGuardado},
    {708, 708, Brancos},
    {709, 710, Alfa,    FONTE("QtdePagamentoParcial", Parcelas(c.T())), ComoGuardado},
};
// Holds 320 characters of message in four pieces of 80, then repeats the document, due date and
// amount of the title. These must come from the same sources as columns 111 to 139 of kDetalhe, so
// that both records describe the same title.
constexpr TCampoBoleto kMensagem[] = {
    {  1,   1, Fixo,    "2"},
    {  2,  81, Alfa,    FONTE("Mensagem[1]", Parte(c, 0))},
    { 82, 161, Alfa,    FONTE("Mensagem[2]", Parte(c, 1))},
    {162, 241, Alfa,    FONTE("Mensagem[3]", Parte(c, 2))},
    {242, 321, Alfa,    FONTE("Mensagem[4]", Parte(c, 3))},
    {322, 365, Brancos},
    {366, 375, Alfa,    VALOR(Documento)},
    {376, 381, Data("ddmmyy"), FONTE("Vencimento", TValorCnab::Data(c.T().Vencimento()))},
    {382, 394, Valor(2), FONTE("ValorDocumento", c.T().ValorDocumento())},
    {395, 400, Num,     kSequencia},
};
// Each length has to agree with the last column of its table: 400 for kHeader and kMensagem, and
// the long constant for kDetalhe, which ends at 710. The message record is the one that takes its
// number in the Informada mode; the other two use LinhaMaisUm.
constexpr TRegistroBoleto kRegistros[] = {
    {TTipoRegistroCnab::HeaderArquivo, 400, kHeader, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe1, kDetalheLongoCnab400, kDetalhe, nullptr, TSequenciaCnab::LinhaMaisUm, true},
    {TTipoRegistroCnab::Detalhe2, 400, kMensagem, nullptr, TSequenciaCnab::Informada, true},
};
// clang-format on

// --- return

TDOZuTitulo &T(TContextoRetornoBoleto &c) { return *c.Titulo; }

// An unlisted code returns an empty string, which the EspecieDoc entry of kDetalheRetorno takes as
// a signal to leave the title's kind as it was.
QString Especie(int ACodigo)
{
    switch (ACodigo) {
    case 1: return QStringLiteral("DM");
    case 2: return QStringLiteral("NP");
    case 3: return QStringLiteral("CH");
    case 4: return QStringLiteral("LC");
    case 5: return QStringLiteral("RC");
    case 8: return QStringLiteral("AS");
    case 12: return QStringLiteral("DS");
    case 31: return QStringLiteral("CC");
    case 99: return QStringLiteral("OUT");
    default: return QString();
    }
}

// Depends on the occurrence type that the entry for columns 109 to 110 of kDetalheRetorno stores
// in the title, so it has to run after those fields have been read.
void LerDetalhe(TContextoRetornoBoleto &c, const QString &ALinha)
{
    const TDOZuTipoOcorrencia lTipo = T(c).OcorrenciaOriginal().Tipo();
    // The reason columns are read for these three rejection types alone; for other occurrences
    // both reason lists stay untouched.
    if (lTipo == toRetornoRegistroRecusado || lTipo == toRetornoBaixaRejeitada || lTipo == toRetornoInstrucaoRejeitada)
        for (int lDe = 378; lDe <= 390; lDe += 4) {
            // The loop visits four slots of four characters, starting at 378, 382, 386 and 390, so
            // the last one ends at column 393.
            const QString lCodigo = Trecho(ALinha, lDe, lDe + 3);
            // An unused slot is skipped rather than ending the loop, so a code that follows an
            // empty slot is still picked up.
            if (lCodigo == u"0000")
                continue;
            // The code and its description are added together, one to each list, so that the same
            // index in both refers to the same reason.
            T(c).MotivoRejeicaoComando().Add(lCodigo);
            T(c).DescricaoMotivoRejeicaoComando().Add(TDOZuBancoC6::DescricaoMotivo(lTipo, lCodigo));
        }
}

using L = TLeituraCnab;
using C = TContextoRetornoBoleto;
using Lido = const TLidoCnab;

// clang-format off
constexpr TCampoRetornoBoleto kHeaderRetorno[] = {
    { 22,  26, L::Inteiro,  "NumeroArquivo", [](C &c, Lido &l) { c.Boleto.SetNumeroArquivo(int(l.Inteiro)); }},
    { 39,  50, L::Aparado,  "CodigoCedente", [](C &c, Lido &l) { c.CodigoCedente = l.Texto.toString(); }},
    { 47,  76, L::Aparado,  "NomeCedente",   [](C &c, Lido &l) { c.NomeCedente = l.Texto.toString(); }},
    {125, 130, L::DataDDMMYY, "DataArquivo", [](C &c, Lido &l) { if (l.Data > 0) c.Boleto.SetDataArquivo(l.Data); }},
};
// These values are kept in the context and not written to the beneficiary, because
// LerHeaderRetorno first decides whether the file may replace the configured data. The account is
// split into number and check digit here, while the remittance writes columns 18 to 29 as one
// number.
constexpr TCampoRetornoBoleto kPrimeiroDetalhe[] = {
    {  2,   3, L::Inteiro,  "TipoInscricao", [](C &c, Lido &l) { c.TipoInscricao = int(l.Inteiro); }},
    {  4,  17, L::Aparado,  "CNPJCPF",       [](C &c, Lido &l) { c.Documento = l.Texto.toString(); }},
    { 18,  28, L::Aparado,  "Conta",         [](C &c, Lido &l) { c.Conta = l.Texto.toString(); }},
    { 29,  29, L::Aparado,  "ContaDigito",   [](C &c, Lido &l) { c.ContaDigito = l.Texto.toString(); }},
};
// The entries are not in column order, and two of them overlap: column 108 is read as part of
// Carteira and again alone for CaracTitulo.
constexpr TCampoRetornoBoleto kDetalheRetorno[] = {
    CNAB_TEXTO_RETORNO(38, 62, SeuNumero),
    CNAB_TEXTO_RETORNO(63, 72, NossoNumero),
    CNAB_TEXTO_RETORNO(107, 108, Carteira),
    CNAB_TEXTO_RETORNO(117, 126, NumeroDocumento),
    {109, 110, L::Inteiro,  "OcorrenciaOriginal", [](C &c, Lido &l) {
        // The bank object translates the numeric code into an occurrence type, and LerDetalhe
        // later branches on the result.
        T(c).OcorrenciaOriginal().SetTipo(c.Banco.CodOcorrenciaToTipo(int(l.Inteiro))); }},
    CNAB_DATA_RETORNO(111, 116, DataDDMMYY, DataOcorrencia),
    {174, 175, L::Inteiro,  "EspecieDoc", [](C &c, Lido &l) {
        if (const QString e = Especie(int(l.Inteiro)); !e.isEmpty()) T(c).SetEspecieDoc(e); }},
    {108, 108, L::InteiroEstrito, "CaracTitulo", [](C &c, Lido &l) {
        // Takes the second digit of the wallet, so a wallet of 21 gives 1 and tcSimples. Digits
        // outside 1 to 4 leave the title's value unchanged.
        switch (l.Inteiro) {
        case 1: T(c).SetCaracTitulo(tcSimples); break;
        case 2: T(c).SetCaracTitulo(tcVinculada); break;
        case 3: T(c).SetCaracTitulo(tcCaucionada); break;
        case 4: T(c).SetCaracTitulo(tcDescontada); break;
        default: break;
        } }},
    CNAB_DATA_RETORNO(147, 152, DataDDMMYY, Vencimento),
    CNAB_VALOR_RETORNO(153, 165, ValorDocumento),
    CNAB_VALOR_RETORNO(176, 188, ValorDespesaCobranca),
    CNAB_VALOR_RETORNO(228, 240, ValorAbatimento),
    CNAB_VALOR_RETORNO(241, 253, ValorDesconto),
    CNAB_VALOR_RETORNO(254, 266, ValorRecebido),
    {267, 279, L::Valor,    "ValorMoraJuros", [](C &c, Lido &l) { T(c).SetValorMoraJuros(l.Valor.ToDouble()); }},
    CNAB_VALOR_RETORNO(280, 292, ValorOutrosCreditos),
    CNAB_DATA_RETORNO(296, 301, DataDDMMYY, DataCredito),
};
// Lines starting with 1 are the only kind listed. Each opens a new title, whose fields come from
// the table and whose rejection reasons come from LerDetalhe.
constexpr TRegistroRetornoBoleto kRegistrosRetorno[] = {
    {u'1', TTituloRetornoCnab::Novo, kDetalheRetorno, LerDetalhe},
};
// clang-format on

void LerHeaderRetorno(TContextoRetornoBoleto &c, const QString &)
{
    // The line length is tested against 400 before the beneficiary is changed, since the column
    // positions in the tables above are meaningful for that width only.
    ConferenciaRetorno::ConferirTamanhoLinhas(*c.Linhas, 400);
    TDOZuCedente &lCedente = c.Boleto.Cedente();
    // With this option off, the configured beneficiary is kept and the file is only compared with
    // it below. With it on, the file's data replaces it first.
    if (c.Boleto.LeCedenteRetorno()) {
        lCedente.SetNome(c.NomeCedente);
        lCedente.SetCNPJCPF(c.Documento);
        lCedente.SetCodigoCedente(c.CodigoCedente);
        // Neither kHeaderRetorno nor kPrimeiroDetalhe reads a branch, so a fixed one is stored.
        lCedente.SetAgencia(QStringLiteral("0001"));
        lCedente.SetConta(c.Conta);
        lCedente.SetContaDigito(c.ContaDigito);
    }
    // The configured code is padded to the 12 columns it occupies in the file, so 12345 matches
    // 000000012345. The check also runs after the copy above, where a 12-character code matches
    // itself.
    if (PadLeft(lCedente.CodigoCedente().trimmed(), 12, u'0') != c.CodigoCedente)
        throw Exception(QStringLiteral("O Código de cedente do arquivo %1 não é o mesmo do componente %2.")
                            .arg(c.CodigoCedente, lCedente.CodigoCedente()));
    // This is set whether or not the beneficiary was read from the file. Any type other than 1,
    // zero included, becomes pJuridica.
    lCedente.SetTipoInscricao(c.TipoInscricao == 1 ? pFisica : pJuridica);
}

// LerHeaderRetorno works on values gathered by both kHeaderRetorno and kPrimeiroDetalhe, so both
// tables have to stay wired in here beside it.
constexpr TRetornoCnabBoleto kRetorno{"C6 retorno CNAB 400", 400, 77, TSeletorDetalheCnab::Tipo,
                                      kHeaderRetorno, kRegistrosRetorno, kPrimeiroDetalhe, LerHeaderRetorno};

}  // namespace

const TLayoutCnabBoleto &TDOZuBancoC6::LayoutCnab400() const
{
    // Built on the first call and then shared by all instances, so it must hold nothing that
    // belongs to one bank object; such data is reached through V(c) when a line is written. The
    // empty third argument means no column swaps on the standard layout, because the records here
    // are given whole.
    static const TLayoutCnabBoleto lLayout("C6 CNAB 400", LayoutPadrao400(), {}, kRegistros);
    return lLayout;
}

// kRetorno has static storage, so the reference stays valid for the whole run.
const TRetornoCnabBoleto &TDOZuBancoC6::RetornoCnab400() const { return kRetorno; }
