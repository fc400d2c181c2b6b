/*
 * Writes and reads the bank's CNAB 240 files and computes its nosso número, barcode and payment
 * line. For a remittance the base class does the writing from the shared layout, with the runs of
 * kTrocas240 put in place of the general fields. For a return, LerRetorno240 first checks the file
 * and then lets field tables drive the reading: each row names a column range, a way to read it
 * and a function that stores the result in the current title. Segment T opens a title and segment
 * U completes it, so their order in the file matters. Barcode and payment line share the due
 * factor, the amount and the check digit but fill the free field differently.
 */
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_BTGPactual.h"

#include "boleto/cnab/AuxiliaresCnab.h"

#include "DOZuCodigoLista.h"
#include "DateUtils.h"
#include "Exception.h"
#include "TPZ_Numeric.h"
#include "uT_TipoComumException.h"
#include "boleto/cnab/TTextoCnab.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"

using namespace Cnab;

namespace {

using namespace PreenchimentoCnab;

// Movement code of segments P, Q and R; the kinds the bank has no code for stop the file.
constexpr TCodigoTexto<TCobBanc_TipoOcorrencia> kMovimentos[] = {
    {"01", kCobBancOcorrenciaRegistro}, {"02", 2}, {"04", 3},  {"05", 4},  {"06", 5}, {"09", 6},
    {"10", 8},                          {"11", 9}, {"07", 10}, {"08", 11}, {"31", 12},
};

QString Movimento(const TOtr_CobBanc_TiTulo &t)
{
    const QString lCodigo = CodigoDoMembro(kMovimentos, t.fTipoOcorrencia);
    // An empty code means that the table has no entry for the title's kind. The refusal gets both
    // of the title's numbers so that the user can find it.
    if (lCodigo.isEmpty())
        RecusarOcorrenciaRemessa(t.NossoNumeroCompleto(), t.fSeuNumero);
    return lCodigo;
}

// Shared by the protest code and the protest days, so the two fields agree on what counts as no
// protest: empty text or exactly "0".
bool SemProtesto(const TOtr_CobBanc_TiTulo &t) { return t.fDiasParaProtesto.isEmpty() || t.fDiasParaProtesto == u"0"; }

QString CodigoProtesto(const TOtr_CobBanc_TiTulo &t)
{
    if (SemProtesto(t))
        return QStringLiteral("3");
    // "8" needs both a protest date after the due date and the CorridoNegativar kind; the rest of
    // the titles with days set get "1".
    if (t.fDataProtesto > t.fDataVencimento && t.fTipoDiasProtesto == TpDiaProt_CorridoNegativar)
        return QStringLiteral("8");
    return QStringLiteral("1");
}

QString DiasProtesto(const TOtr_CobBanc_TiTulo &t)
{
    // Past this test the protest date lies after the due date, so the difference below is a
    // positive span.
    if (SemProtesto(t) || t.fDataProtesto <= t.fDataVencimento)
        return QStringLiteral("00");
    // Counted from the two dates, not taken from fDiasParaProtesto: due on the 10th with protest
    // on the 15th of the same month gives "05".
    return Z(QString::number(DaysBetween(t.fDataProtesto, t.fDataVencimento)), 2);
}

// With a discount, its date; the due date stands in for a discount without one.
QString DataDesconto(const TOtr_CobBanc_TiTulo &t)
{
    // The amount is tested after rounding to cents, because Currency keeps four decimals: a
    // discount of 0.0040 counts as none and its date is written as zeros.
    if (TPZ_Numeric::Arredondar(t.fValorDesconto.ToDouble(), 2, true) <= 0)
        return QStringLiteral("00000000");
    return DataDDMMAAAAProprio(t.fDataDesconto != 0 ? t.fDataDesconto : t.fDataVencimento);
}

using TContextoFontes = TContextoProprio;

// In these definitions c is the context handed to the source, the label comes second and the
// expression for the value third.
DEFINIR_FONTE(kMovimento, "TipoOcorrencia", Movimento(c.T()))
DEFINIR_FONTE(kNumeroDocumento, "NumeroDocumento", c.T().fNumeroDocumento.trimmed())
DEFINIR_FONTE(kDataDesconto, "DataDesconto", DataDesconto(c.T()))
DEFINIR_FONTE(kCodigoProtesto, "TipoDiasProtesto", CodigoProtesto(c.T()))
DEFINIR_FONTE(kDiasProtesto, "DataProtesto - DataVencimento", DiasProtesto(c.T()))

// clang-format off
constexpr TCampoProprio kA33[]  = {{33, 52, Brancos}};
// The name gives the record (A file header, L batch header, P and R segments, TA file trailer) and
// the first position. That position is repeated in kTrocas240, so the two must change together.
constexpr TCampoProprio kA58[]  = {{58, 58, Brancos}};
constexpr TCampoProprio kA164[] = {{164, 166, Fixo, "103"}};
// This run and the three after it blank 223 to 240 without a gap, up to the end of the file
// header.
constexpr TCampoProprio kA223[] = {{223, 225, Brancos}};
constexpr TCampoProprio kA226[] = {{226, 228, Brancos}};
constexpr TCampoProprio kA229[] = {{229, 230, Brancos}};
constexpr TCampoProprio kA231[] = {{231, 240, Brancos}};
constexpr TCampoProprio kL12[]  = {{12, 13, Brancos}};
constexpr TCampoProprio kL14[]  = {{14, 16, Fixo, "060"}};
constexpr TCampoProprio kL34[]  = {{34, 53, Brancos}};
constexpr TCampoProprio kL59[]  = {{59, 59, Brancos}};
constexpr TCampoProprio kL200[] = {{200, 207, Fixo, "00000000"}};
// One run for segments P, Q and R, so the three records of a title carry the same movement code.
constexpr TCampoProprio kMov[]  = {{16, 17, Alfa, kMovimento, G}};
constexpr TCampoProprio kP63[]  = {{63, 77, L, kNumeroDocumento}};
constexpr TCampoProprio kP101[] = {{101, 105, Fixo, "00000"}};
// Eight positions, filled with either a date or eight zeros by DataDesconto.
constexpr TCampoProprio kP143[] = {{143, 150, Alfa, kDataDesconto, G}};
constexpr TCampoProprio kP221[] = {{221, 221, Alfa, kCodigoProtesto, G}};
constexpr TCampoProprio kP222[] = {{222, 223, Alfa, kDiasProtesto, G}};
constexpr TCampoProprio kP230[] = {{230, 239, Fixo, "0000000000"}};
constexpr TCampoProprio kR42[]  = {{42, 65, Zeros}};
// The rows cover 180 to 240 without a gap, 61 positions in all; a wider row has to take its extra
// columns from a neighbour.
constexpr TCampoProprio kR180[] = {
    {180, 199, Brancos},            // payer-occurrence code
    {200, 207, Fixo, "00000000"},   // debit bank, agency
    {208, 210, Fixo, "000"},
    {211, 215, Fixo, "00000"},
    {216, 216, Brancos},
    {217, 228, Zeros},              // account
    {229, 229, Brancos},
    {230, 230, Brancos},
    {231, 231, Fixo, "0"},          // debit notice
    {232, 240, Brancos},
};
constexpr TCampoProprio kTA30[] = {{30, 35, Fixo, "000000"}};

using enum TTipoRegistroCnab;
// Each entry names a record, the position where the replacement starts and the run that goes
// there. Of segment Q only the movement code is replaced.
constexpr TTrocaProprio kTrocas240[] = {
    {HeaderArquivo, 33, kA33}, {HeaderArquivo, 58, kA58}, {HeaderArquivo, 164, kA164},
    {HeaderArquivo, 223, kA223}, {HeaderArquivo, 226, kA226}, {HeaderArquivo, 229, kA229},
    {HeaderArquivo, 231, kA231},
    {HeaderLote, 12, kL12}, {HeaderLote, 14, kL14}, {HeaderLote, 34, kL34}, {HeaderLote, 59, kL59},
    {HeaderLote, 200, kL200},
    {SegmentoP, 16, kMov}, {SegmentoP, 63, kP63}, {SegmentoP, 101, kP101}, {SegmentoP, 143, kP143},
    {SegmentoP, 221, kP221}, {SegmentoP, 222, kP222}, {SegmentoP, 230, kP230},
    {SegmentoQ, 16, kMov},
    {SegmentoR, 16, kMov}, {SegmentoR, 42, kR42}, {SegmentoR, 180, kR180},
    {TrailerArquivo, 30, kTA30},
};
// clang-format on

[[noreturn]] void Recusar400()
{
    // The function never returns, which is what lets GerarRemessa400 and LerRetorno400 consist of
    // this call alone, without a return value.
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Modelo de 400 Bytes não disponivel para o banco BTG Pactual!"));
}

// Kept in one place because barcode and payment line must carry the same due factor and amount.
QString FatorEValor(const TOtr_CobBanc_TiTulo &t)
{
    return Z(T_CBUtil::CalcularFatorVencimento(t.fDataVencimento), 4) +
           TOtr_CobBanc_InterfaceArquivoZelnar::ValorCodigoBarra(t.fValorDocumento);
}

// Agency, carteira, nosso número, account and "0"; the line fills carteira, nosso número
// and account as stored, the barcode only their digits.
QString CampoLivre(const TOtr_CobBanc_TiTulo &t, bool AComoGuardado)
{
    // 4 + 2 + 11 + 7 + the final "0" = 25 characters.
    const TOtr_CobBanc_ContaBancaria &c = t.fCedente.fContaBancaria;
    // The choice covers carteira, nosso número and account; the agency is reduced to its digits in
    // both cases.
    const auto F = AComoGuardado ? &Z : &ZD;
    return ZD(c.fCodigoAgencia, 4) + F(t.fCarteira, 2) + F(t.fNossoNumero, 11) + F(c.fNumeroConta, 7) + u'0';
}

// Leaves no placeholder: the check digit is missing altogether, so the characters from index 4 on
// stand one place early until GetCodigoBarra inserts it.
QString CodigoBarraSemDigito(const TOtr_CobBanc_TiTulo &t)
{
    return ZD(t.fCedente.fContaBancaria.fBanco.fCodigo, 3) + u'9' + FatorEValor(t) + CampoLivre(t, false);
}

// The character is compared as text, so a blank or unknown one becomes CobBancTi_Outro instead of
// an error.
TCobBanc_TipoInscricao Inscricao(QStringView ACodigo)
{
    return ACodigo == u"1" ? CobBancTi_PessoaFisica : ACodigo == u"2" ? CobBancTi_PessoaJuridica : CobBancTi_Outro;
}

}  // namespace

TOtr_CobBanc_IntArq_BTGPactual::TOtr_CobBanc_IntArq_BTGPactual()
{
    FNomeBanco = QStringLiteral("BTG PACTUAL");
    FCodigoBanco = QStringLiteral("208");
}

std::span<const TTrocaProprio> TOtr_CobBanc_IntArq_BTGPactual::AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const
{
    if (ALayout == CobBancLA_CNAB240)
        return kTrocas240;
    return {};
}

const TLayoutProprio &TOtr_CobBanc_IntArq_BTGPactual::Layout(TCobBanc_LayoutArquivo) const
{
    // Built once, on the first call, and shared by all objects of the class; the parameter does
    // not matter, since there is only the 240 layout.
    static const TLayoutProprio lLayout("BTG Pactual CNAB 240", LayoutProprio240(), AdicionarCampo(CobBancLA_CNAB240));
    return lLayout;
}

QString TOtr_CobBanc_IntArq_BTGPactual::CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return Z(ATitulo.fNossoNumero, 20);
}

// Runs over the title's full 20-character number, so the zero fill is part of the calculation and
// changing that width means checking the digit again.
QString TOtr_CobBanc_IntArq_BTGPactual::CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return T_CBUtil::Modulo11(ATitulo.NossoNumeroCompleto(), 7, false);
}

QString TOtr_CobBanc_IntArq_BTGPactual::GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return ATitulo.fCarteira + u'/' + ATitulo.fNossoNumero + u'-' + ATitulo.DigitoNossoNumero();
}

QString TOtr_CobBanc_IntArq_BTGPactual::GetLocalPagamentoPadrao()
{
    return QStringLiteral("PREFERENCIALMENTE EM CANAIS ELETRÔNICOS DA SUA INSTITUIÇÃO FINANCEIRA");
}

QString TOtr_CobBanc_IntArq_BTGPactual::CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    const QString lDigito = T_CBUtil::Modulo11(CodigoBarraSemDigito(ATitulo), 9, false);
    const int n = lDigito.toInt();
    // Only 2 to 9 are kept. Results of 0, 1 or above 9 become "1", and so does text that is not a
    // number, which toInt reads as 0.
    return n < 2 || n > 9 ? QStringLiteral("1") : lDigito;
}

QString TOtr_CobBanc_IntArq_BTGPactual::GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    QString lCodigo = CodigoBarraSemDigito(ATitulo);
    // Inserted after the three bank digits and the "9": "2089" with digit 5 becomes "20895", and
    // the rest moves one place to the right.
    lCodigo.insert(4, CalcularDigitoCodigoBarra(ATitulo));
    return lCodigo;
}

// Puts the code together anew instead of reading the title's barcode, because the free field is
// filled as stored here. The check digit is the one computed for the barcode.
QString TOtr_CobBanc_IntArq_BTGPactual::GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // The line always says "208", whatever bank the account names.
    return LinhaDigitavel(QStringLiteral("2089") + CalcularDigitoCodigoBarra(ATitulo) + FatorEValor(ATitulo) +
                          CampoLivre(ATitulo, true));
}

bool TOtr_CobBanc_IntArq_BTGPactual::GerarRemessa240(TOtr_CobBanc_Controle &ACobranca, QStringList &Remessa)
{
    // All or nothing: a title the bank cannot take leaves no half file behind.
    QStringList lLinhas;
    // The call is qualified to reach the base class's writer; without that the method would call
    // itself.
    TOtr_CobBanc_InterfaceArquivoZelnar::GerarRemessa240(ACobranca, lLinhas);
    // Reached only when nothing was thrown, so after an exception the caller's list still holds
    // what it held before. What the list held is replaced, not added to.
    Remessa = std::move(lLinhas);
    return true;
}

bool TOtr_CobBanc_IntArq_BTGPactual::GerarRemessa400(TOtr_CobBanc_Controle &, QStringList &) { Recusar400(); }
bool TOtr_CobBanc_IntArq_BTGPactual::LerRetorno400(TOtr_CobBanc_Controle &, const QStringList &) { Recusar400(); }

namespace {

using namespace RetornoProprio;

// clang-format off
// The beneficiary as the header gives it; the bank leaves its code and the agency digit blank.
constexpr TCampoRetornoProprio kHeader240[] = {
    { 18,  18, Leitura::ComoLido, "Cedente.TipoInscricao", [](C &c, Lido &l) { T(c).fCedente.fTipoInscricao = Inscricao(l.Texto); }},
    { 19,  32, Leitura::Aparado,  "Cedente.NumeroCPFCGC",  [](C &c, Lido &l) { T(c).fCedente.fNumeroCPFCGC = l.Texto.toString(); }},
    { 73, 102, Leitura::Aparado,  "Cedente.Nome",          [](C &c, Lido &l) { T(c).fCedente.fNome = l.Texto.toString(); }},
    {  1,   3, Leitura::Aparado,  "Banco",                 [](C &c, Lido &l) { Conta(c).fBanco.SetCodigo(l.Texto.toString()); }},
    { 53,  57, Leitura::Aparado,  "CodigoAgencia",         [](C &c, Lido &l) { Conta(c).fCodigoAgencia = l.Texto.toString(); }},
    { 59,  70, Leitura::Aparado,  "NumeroConta",           [](C &c, Lido &l) { Conta(c).fNumeroConta = l.Texto.toString(); }},
    { 71,  71, Leitura::Aparado,  "DigitoConta",           [](C &c, Lido &l) { Conta(c).fDigitoConta = l.Texto.toString(); }},
};
// The functions capture nothing: what they need comes in through the context and the value just
// read, which is what allows the table to be constexpr.
constexpr TCampoRetornoProprio kSegmentoT[] = {
    { 16,  17, Leitura::Aparado,        "CodigoRetorno",    [](C &c, Lido &l) { T(c).fCodigoRetorno = l.Texto.toString(); }},
    {214, 223, Leitura::Aparado,        "CodigoOcorrencia", [](C &c, Lido &l) {
        T(c).fCodigoOcorrencia = l.Texto.toString();
        // The same text goes into both members, so the rejection reason holds the raw occurrence
        // codes and not a description.
        T(c).fMotivoRejeicaoComando = T(c).fCodigoOcorrencia; }},
    { 38,  57, Leitura::Aparado,        "NossoNumero",      [](C &c, Lido &l) { T(c).fNossoNumero = l.Texto.toString(); }},
    {106, 130, Leitura::Aparado,        "SeuNumero",        [](C &c, Lido &l) {
        T(c).fSeuNumero = l.Texto.toString();
        // Set with each segment T, because the title may still carry the value left by the record
        // before.
        T(c).fRetornoNossoNumero = false; }},
    { 82,  96, Leitura::ValorEstrito,   "ValorDocumento",   [](C &c, Lido &l) { T(c).fValorDocumento = l.Valor; }},
    {133, 133, Leitura::InteiroEstrito, "Sacado.TipoInscricao", [](C &c, Lido &l) {
        // Read as an integer here, while the header's type goes through Inscricao as text; both
        // map 1 and 2 alike and everything else to CobBancTi_Outro.
        T(c).fSacado.fTipoInscricao = l.Inteiro == 1   ? CobBancTi_PessoaFisica
                                      : l.Inteiro == 2 ? CobBancTi_PessoaJuridica : CobBancTi_Outro; }},
    {134, 148, Leitura::Aparado,        "Sacado.NumeroCPFCGC", [](C &c, Lido &l) { T(c).fSacado.fNumeroCPFCGC = l.Texto.toString(); }},
    {149, 188, Leitura::Aparado,        "Sacado.Nome",      [](C &c, Lido &l) { T(c).fSacado.fNome = l.Texto.toString(); }},
    {199, 213, Leitura::ValorEstrito,   "ValorDespesaCobranca", [](C &c, Lido &l) { T(c).fValorDespesaCobranca = l.Valor; }},
};
// These amounts go to the title that segment T opened, so they complete it and do not start one of
// their own when a T came before.
constexpr TCampoRetornoProprio kSegmentoU[] = {
    { 18,  32, Leitura::ValorEstrito, "ValorMoraJuros",        [](C &c, Lido &l) { T(c).fValorMoraJuros = l.Valor; }},
    { 33,  47, Leitura::ValorEstrito, "ValorDesconto",         [](C &c, Lido &l) { T(c).fValorDesconto = l.Valor; }},
    { 48,  62, Leitura::ValorEstrito, "ValorAbatimento",       [](C &c, Lido &l) { T(c).fValorAbatimento = l.Valor; }},
    { 63,  77, Leitura::ValorEstrito, "ValorIOF",              [](C &c, Lido &l) { T(c).fValorIOF = l.Valor; }},
    { 78,  92, Leitura::ValorEstrito, "ValorPago",             [](C &c, Lido &l) { T(c).fValorPago = l.Valor; }},
    { 93, 107, Leitura::ValorEstrito, "ValorLiquidoACreditar", [](C &c, Lido &l) { T(c).fValorLiquidoACreditar = l.Valor; }},
    {138, 145, Leitura::DataDDMMYYYYEstrita, "DataOcorrencia", [](C &c, Lido &l) { T(c).fDataOcorrencia = l.Data; }},
    // Blank until the money is credited: the title keeps the date it had.
    {146, 153, Leitura::DataDDMMYYYYOuVazia, "DataCredito",    [](C &c, Lido &l) { if (l.Data != 0) T(c).fDataCredito = l.Data; }},
};
// clang-format on

}  // namespace

// One working title for the file: what a group does not set keeps the previous value.
const TRetornoProprio *TOtr_CobBanc_IntArq_BTGPactual::Retorno(TCobBanc_LayoutArquivo) const
{
    // Static because lRetorno refers to this table and its own address is returned; a local array
    // would be gone by the time the reader used it.
    static constexpr TRegistroRetornoProprio kRegistros[] = {
        {u'T', TTituloRetornoCnab::Novo, kSegmentoT},
        {u'U', TTituloRetornoCnab::UltimoOuNovo, kSegmentoU},
    };
    static constexpr TRetornoProprio lRetorno{"BTG Pactual retorno CNAB 240", 240, 1, TSeletorDetalheCnab::SoSegmento,
                                              kHeader240, kRegistros, {}, nullptr, true};
    return &lRetorno;
}

bool TOtr_CobBanc_IntArq_BTGPactual::LerRetorno240(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno)
{
    // The file's number is in its header: the bank leaves the batch's blank.
    ConferirRetorno240(ACobranca, Retorno, false);
    // Binds this bank and the caller's collection for the whole run, so the field functions of the
    // different records work on the same state.
    TContextoRetornoProprio c{*this, ACobranca};
    // The parameter Retorno hides the method of the same name, hence this->. Reading comes after
    // the check above, so the fields are taken only from a file that has passed it.
    LerRetornoProprio(*this->Retorno(CobBancLA_CNAB240), ACobranca, Retorno, c);
    return true;
}
