/*
 * Computes a Sicredi boleto's nosso número, free field, barcode and typed line, and describes how
 * its CNAB 240 files are written and read. The nosso número depends on a year, taken from the
 * title's processing date or, without one, from the clock. Public methods read that clock once and
 * pass it down to the static methods, so the year and the digits of one result agree. For the
 * remessa, sources read the title, field tables give positions and kTrocas240 joins them to the
 * layout. Both 400-byte entry points refuse by exception.
 */
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Sicredi.h"

#include "boleto/cnab/AuxiliaresCnab.h"

#include "DateUtils.h"
#include "Exception.h"
#include "TPZ_Numeric.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Caixa.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"

using namespace Cnab;

namespace {

using namespace PreenchimentoCnab;

// The movement codes of the instruction kinds.
constexpr TCodigoTexto<TCobBanc_TipoOcorrencia> kMovimentoSicredi[] = {
    {"01", kCobBancOcorrenciaRegistro}, {"02", 2}, {"04", 3}, {"05", 4}, {"06", 5}, {"09", 6}, {"10", 8}, {"11", 9}, {"07", 10}, {"08", 11}, {"31", 12},
};
// The kinds and the bank's codes are numbered differently (kind 8 is sent as 10, kind 10 as 07),
// so a kind must go through the table and cannot simply be printed.
QString MovimentoSicredi(const TContextoProprio &c) { return MovimentoRemessa(kMovimentoSicredi, c.T(), c.NossoNumeroCompleto); }

// A discount that rounds to zero at two decimals counts as none, and the discount's code, date and
// amount all follow this test.
bool ComDesconto(const TOtr_CobBanc_TiTulo &t) { return TPZ_Numeric::Arredondar(t.fValorDesconto.ToDouble(), 2, true) > 0; }
bool ComProtesto(const TOtr_CobBanc_TiTulo &t) { return !t.fDiasParaProtesto.isEmpty() && t.fDiasParaProtesto != u"0"; }
// Stricter than ComProtesto: the protest date must also fall after the due date. This keeps the
// day count from being taken between dates in the wrong order.
bool ProtestoDepois(const TOtr_CobBanc_TiTulo &t) { return ComProtesto(t) && t.fDataProtesto > t.fDataVencimento; }

// Gives 3 without protest, 8 for TpDiaProt_CorridoNegativar with a date after the due date, and 1
// otherwise. A protest dated on the due date itself therefore gives 1, with 00 days.
QString CodigoProtesto(const TOtr_CobBanc_TiTulo &t)
{
    if (!ComProtesto(t))
        return QStringLiteral("3");
    if (ProtestoDepois(t) && t.fTipoDiasProtesto == TpDiaProt_CorridoNegativar)
        return QStringLiteral("8");
    return QStringLiteral("1");
}

using TContextoFontes = TContextoProprio;

DEFINIR_FONTE(kMovimento, "TipoOcorrencia", MovimentoSicredi(c))
DEFINIR_FONTE(kNumeroDocumento, "NumeroDocumento", B(c.T().fNumeroDocumento, 15))
DEFINIR_FONTE(kCodigoDesconto, "ValorDesconto", ComDesconto(c.T()) ? QStringLiteral("1") : QStringLiteral("0"))
DEFINIR_FONTE(kDataDesconto, "DataDesconto",
      !ComDesconto(c.T())          ? QString(8, u'0')
      : c.T().fDataDesconto != 0   ? DataDDMMAAAAProprio(c.T().fDataDesconto)
                                   : DataDDMMAAAAProprio(c.T().fDataVencimento))
DEFINIR_FONTE(kValorDesconto, "ValorDesconto", ComDesconto(c.T()) ? c.T().fValorDesconto : Currency())
DEFINIR_FONTE(kCodigoProtesto, "TipoDiasProtesto", CodigoProtesto(c.T()))
DEFINIR_FONTE(kDiasProtesto, "DataProtesto - DataVencimento",
      ProtestoDepois(c.T()) ? Z(QString::number(DaysBetween(c.T().fDataProtesto, c.T().fDataVencimento)), 2)
                            : QStringLiteral("00"))
DEFINIR_FONTE(kPercentualMulta, "PercentualMulta", c.T().fPercentualMulta)

// clang-format off
constexpr TCampoProprio kA33[]  = {{33, 52, Brancos}};
constexpr TCampoProprio kA58[]  = {{58, 58, Brancos}};
constexpr TCampoProprio kA164[] = {{164, 166, Fixo, "081"}};
constexpr TCampoProprio kA167[] = {{167, 171, Fixo, "01600"}};
constexpr TCampoProprio kA223[] = {{223, 225, Brancos}};
constexpr TCampoProprio kA226[] = {{226, 228, Brancos}};
constexpr TCampoProprio kL12[]  = {{12, 13, Brancos}};
constexpr TCampoProprio kL14[]  = {{14, 16, Fixo, "040"}};
constexpr TCampoProprio kL34[]  = {{34, 53, Brancos}};
constexpr TCampoProprio kL59[]  = {{59, 59, Brancos}};
constexpr TCampoProprio kL200[] = {{200, 207, Zeros}};
// Segments P, Q and R share this table, so the records of one title carry the same movement code.
constexpr TCampoProprio kMov16[] = {{16, 17, Alfa, kMovimento, G}};
constexpr TCampoProprio kP23[]  = {{23, 23, Brancos}};
constexpr TCampoProprio kP63[]  = {{63, 77, Alfa, kNumeroDocumento, G}};
constexpr TCampoProprio kP142[] = {{142, 142, Alfa, kCodigoDesconto, G}};
// A discount without a date of its own runs to the due date. Without a discount the field is eight
// zeros, whatever date the title holds.
constexpr TCampoProprio kP143[] = {{143, 150, Alfa, kDataDesconto, G}};
constexpr TCampoProprio kP151[] = {{151, 165, Valor(2), kValorDesconto}};
constexpr TCampoProprio kP166[] = {{166, 180, Zeros}};
constexpr TCampoProprio kP221[] = {{221, 221, Alfa, kCodigoProtesto, G}};
// Due on the 10th and protest on the 15th of one month gives 05. It is 00 when there is no protest
// or its date is not after the due date.
constexpr TCampoProprio kP222[] = {{222, 223, Alfa, kDiasProtesto, G}};
constexpr TCampoProprio kP224[] = {{224, 224, Fixo, "1"}};
constexpr TCampoProprio kP225[] = {{225, 227, Fixo, "060"}};
constexpr TCampoProprio kP230[] = {{230, 239, Zeros}};
constexpr TCampoProprio kR42[]  = {{42, 65, Zeros}};
// The kind of fine is fixed, so the amount at 75 to 89 is read from the title's percentage and not
// from a sum of money.
constexpr TCampoProprio kR66[]  = {{66, 66, Fixo, "2"}};
constexpr TCampoProprio kR75[]  = {{75, 89, Valor(2), kPercentualMulta}};
// Covers 180 to 240 without a gap, up to the end of the record; a change to one range needs its
// neighbours adjusted.
constexpr TCampoProprio kR180[] = {
    {180, 199, Brancos},
    {200, 207, Zeros},
    {208, 210, Fixo, "000"},
    {211, 215, Zeros},
    {216, 216, Brancos},
    {217, 228, Zeros},
    {229, 229, Brancos},
    {230, 230, Brancos},
    {231, 231, Fixo, "0"},
    {232, 240, Brancos},
};
constexpr TCampoProprio kTA30[] = {{30, 35, Zeros}};

using enum TTipoRegistroCnab;
// Each entry pairs a record type and a starting position with a field table whose first field
// starts there. A field that moves needs both numbers changed.
constexpr TTrocaProprio kTrocas240[] = {
    {HeaderArquivo, 33, kA33}, {HeaderArquivo, 58, kA58}, {HeaderArquivo, 164, kA164}, {HeaderArquivo, 167, kA167},
    {HeaderArquivo, 223, kA223}, {HeaderArquivo, 226, kA226},
    {HeaderLote, 12, kL12}, {HeaderLote, 14, kL14}, {HeaderLote, 34, kL34}, {HeaderLote, 59, kL59},
    {HeaderLote, 200, kL200},
    {SegmentoP, 16, kMov16}, {SegmentoP, 23, kP23}, {SegmentoP, 63, kP63}, {SegmentoP, 142, kP142},
    {SegmentoP, 143, kP143}, {SegmentoP, 151, kP151}, {SegmentoP, 166, kP166}, {SegmentoP, 221, kP221},
    {SegmentoP, 222, kP222}, {SegmentoP, 224, kP224}, {SegmentoP, 225, kP225}, {SegmentoP, 230, kP230},
    {SegmentoQ, 16, kMov16},
    {SegmentoR, 16, kMov16}, {SegmentoR, 42, kR42}, {SegmentoR, 66, kR66}, {SegmentoR, 75, kR75},
    {SegmentoR, 180, kR180},
    {TrailerArquivo, 30, kTA30},
};
// clang-format on

[[noreturn]] void Recusar400()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Modelo de 400 Bytes não disponivel para o banco Sicredi!"));
}

// Five places hold sequences up to 99999; number 3 becomes 00003.
QString Sequencia(const TOtr_CobBanc_TiTulo &t) { return Z(t.fNossoNumero, 5); }

// The clock, read only for a title without a processing date.
TDateTime AgoraSeSemProcessamento(const TOtr_CobBanc_TiTulo &t) { return t.fDataProcessamento != 0 ? 0 : Now(); }

// Joins bank 748 and currency 9, the due-date factor, the amount and the free field into 43
// positions, leaving out the general check digit. The clock is read once here, so the year inside
// the free field matches the digit worked out from it.
QString CodigoBarraSemDigitoSicredi(const TOtr_CobBanc_TiTulo &t)
{
    return QStringLiteral("7489") + Z(T_CBUtil::CalcularFatorVencimento(t.fDataVencimento), 4) +
           TOtr_CobBanc_InterfaceArquivoZelnar::ValorCodigoBarra(t.fValorDocumento) +
           TOtr_CobBanc_IntArq_Sicredi::CampoLivre(t, AgoraSeSemProcessamento(t));
}

}  // namespace

TOtr_CobBanc_IntArq_Sicredi::TOtr_CobBanc_IntArq_Sicredi()
{
    // The barcode carries 748 in its own literal, so a change to the code here does not reach it.
    FNomeBanco = QStringLiteral("SICREDI");
    FCodigoBanco = QStringLiteral("748");
}

// The table is static, so the span outlives the object; a layout other than CNAB 240 has no fields
// to exchange.
std::span<const TTrocaProprio> TOtr_CobBanc_IntArq_Sicredi::AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const
{
    if (ALayout == CobBancLA_CNAB240)
        return kTrocas240;
    return {};
}

// Answers with the 240 layout whatever is asked. The static object is built on the first call and
// lives until the program ends, so the reference may be kept.
const TLayoutProprio &TOtr_CobBanc_IntArq_Sicredi::Layout(TCobBanc_LayoutArquivo) const
{
    static const TLayoutProprio lLayout("Sicredi CNAB 240", LayoutProprio240(), AdicionarCampo(CobBancLA_CNAB240));
    return lLayout;
}

QString TOtr_CobBanc_IntArq_Sicredi::AnoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo, TDateTime AAgora)
{
    const TDateTime lData = ATitulo.fDataProcessamento != 0 ? ATitulo.fDataProcessamento : AAgora;
    // The padding matters for years such as 2009, where the remainder 9 must be written as 09.
    return QString::number(YearOf(lData) % 100).rightJustified(2, u'0');
}

// The digit covers more than the printed number: agency, post and beneficiary code come before
// year, generation byte and sequence. The same sequence at another agency can thus have another
// digit. Those three are not padded here, so a post stored as 1 enters as one character, while the
// free field writes it as 01.
QString TOtr_CobBanc_IntArq_Sicredi::DigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo, TDateTime AAgora)
{
    const TOtr_CobBanc_ContaBancaria &c = ATitulo.fCedente.fContaBancaria;
    // Agency, post and code as stored: a stray character is refused by the digit's conversion.
    return T_CBUtil::Modulo11(c.fCodigoAgencia + c.fPostoBeneficiario + ATitulo.fCedente.fCodigoCedente +
                                  AnoNossoNumero(ATitulo, AAgora) + ATitulo.ByteGeracao() + Sequencia(ATitulo),
                              9, false);
}

// Processed in 2024 with generation byte 2 and number 3, the result is 24, 2, 00003 and then the
// digit: nine positions. AAgora goes to both calls so that the year shown is the year the digit
// was worked out from.
QString TOtr_CobBanc_IntArq_Sicredi::NossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo, TDateTime AAgora)
{
    return AnoNossoNumero(ATitulo, AAgora) + ATitulo.ByteGeracao() + Sequencia(ATitulo) + DigitoNossoNumero(ATitulo, AAgora);
}

// Builds 25 positions: 2 + 9 + 4 + 2 + 5 + 2, then a digit over those 24. This digit belongs to
// the free field alone; the barcode's general digit is worked out later and also covers it.
QString TOtr_CobBanc_IntArq_Sicredi::CampoLivre(const TOtr_CobBanc_TiTulo &ATitulo, TDateTime AAgora)
{
    const TOtr_CobBanc_ContaBancaria &c = ATitulo.fCedente.fContaBancaria;
    const QString lCampo = QStringLiteral("11") + Z(NossoNumeroCompleto(ATitulo, AAgora), 9) + ZD(c.fCodigoAgencia, 4) +
                           ZD(c.fPostoBeneficiario, 2) + ZD(ATitulo.fCedente.fCodigoCedente, 5) + QStringLiteral("10");
    return lCampo + T_CBUtil::Modulo11(lCampo, 9, false);
}

QString TOtr_CobBanc_IntArq_Sicredi::CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return DigitoNossoNumero(ATitulo, AgoraSeSemProcessamento(ATitulo));
}

// For a title without a processing date the result follows the current year, so calls made before
// and after New Year differ.
QString TOtr_CobBanc_IntArq_Sicredi::CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return NossoNumeroCompleto(ATitulo, AgoraSeSemProcessamento(ATitulo));
}

QString TOtr_CobBanc_IntArq_Sicredi::GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // One reading serves both the year and the digit. Two readings on either side of midnight at
    // New Year could pair one year with the other's digit.
    const TDateTime lAgora = AgoraSeSemProcessamento(ATitulo);
    return AnoNossoNumero(ATitulo, lAgora) + u'/' + ATitulo.ByteGeracao() + Sequencia(ATitulo) + u'-' +
           DigitoNossoNumero(ATitulo, lAgora);
}

QString TOtr_CobBanc_IntArq_Sicredi::GetLocalPagamentoPadrao()
{
    return QStringLiteral("PREFERENCIALMENTE EM CANAIS ELETRÔNICOS DA SUA INSTITUIÇÃO FINANCEIRA");
}

QString TOtr_CobBanc_IntArq_Sicredi::CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return DigitoCodigoBarra(CodigoBarraSemDigitoSicredi(ATitulo));
}

QString TOtr_CobBanc_IntArq_Sicredi::GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    QString lCodigo = CodigoBarraSemDigitoSicredi(ATitulo);
    // The digit is taken from this same string before the insertion, so both rest on a single
    // reading of the clock.
    lCodigo.insert(4, DigitoCodigoBarra(lCodigo));
    return lCodigo;
}

QString TOtr_CobBanc_IntArq_Sicredi::GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // Starting from the finished barcode keeps the two in step, check digit and year included.
    return LinhaDigitavel(GetCodigoBarra(ATitulo));
}

bool TOtr_CobBanc_IntArq_Sicredi::GerarRemessa400(TOtr_CobBanc_Controle &, QStringList &) { Recusar400(); }
bool TOtr_CobBanc_IntArq_Sicredi::LerRetorno400(TOtr_CobBanc_Controle &, const QStringList &) { Recusar400(); }

// Letter codes are matched first, since the numeric conversion below would refuse them. The match
// is exact and case-sensitive, and a letter code outside these four throws. Surrounding blanks are
// dropped, but an entirely blank code throws too.
QString TOtr_CobBanc_IntArq_Sicredi::GetDescricaoMotivoRejeicao(const QString &ACodigo)
{
    const QString lCodigo = ACodigo.trimmed();
    if (lCodigo == u"A4")
        return QStringLiteral("Pagador DDA");
    // This code is recognised but has no text, so the answer is empty and not the unknown-error
    // message.
    if (lCodigo == u"H5")
        return QString();
    if (lCodigo == u"CZ")
        return QStringLiteral("Instrução Inválida");
    if (lCodigo == u"L6")
        return QStringLiteral("Tipo de comando de instrução inválida para beneficiário pessoa física.");
    bool lOk = false;
    // The 64-bit read lets a long number such as 9999999999 reach the range test and come back as
    // unknown; a 32-bit read would fail and throw.
    const qlonglong lNumero = lCodigo.toLongLong(&lOk);
    if (!lOk)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(ACodigo));
    // The numbered reasons and their texts are Caixa's.
    if (lNumero < 0 || lNumero > 99)
        return QStringLiteral("Erro desconhecido.");
    // Passing the number back as text drops leading zeros, so "07" is looked up as "7".
    return TOtr_CobBanc_IntArq_Caixa::GetDescricaoMotivoRejeicao(QString::number(lNumero));
}

const TRetornoBanco240 *TOtr_CobBanc_IntArq_Sicredi::RetornoBanco240() const
{
    // The lambda lets MotivoTamanho be set by name before the shared static object is built from
    // the positions.
    static const TRetornoBanco240 lRetorno("Sicredi retorno CNAB 240", [] {
        TPosicoesRetorno240 p{53, 5, 59, 12, 71, 10, 38, 20, 40, false, false};
        p.MotivoTamanho = 10;
        return p;
    }(), &GetDescricaoMotivoRejeicao);
    return &lRetorno;
}
