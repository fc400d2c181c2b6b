/*
 * Builds Caixa's boleto texts and describes its CNAB 240 files for the shared base class. For
 * remittances, small source expressions turn a title into column text, the field arrays place that
 * text, and kTrocas240 ties the arrays to record types; Layout() merges them into the generic
 * layout. For the printed boleto, GetCampoLivre feeds a barcode without its digit, which then
 * gives the check digit, the full barcode and the typed line. The 400 layout is refused with an
 * exception in both directions.
 */
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Caixa.h"

#include "boleto/cnab/AuxiliaresCnab.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Itau.h"

#include "DateUtils.h"
#include "Exception.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"

using namespace Cnab;

namespace {

using namespace PreenchimentoCnab;

// Hands back a reference into the title, so the result may not outlive it.
const QString &Codigo(const TOtr_CobBanc_TiTulo &t) { return t.fCedente.fCodigoCedente; }

// The movement codes of the instruction kinds.
constexpr TCodigoTexto<TCobBanc_TipoOcorrencia> kMovimentoCaixa[] = {
    {"01", kCobBancOcorrenciaRegistro}, {"02", 2}, {"04", 3}, {"05", 4}, {"06", 5}, {"09", 6}, {"10", 8}, {"11", 9}, {"07", 10}, {"31", 12},
};
// Kinds 7 and 11 have no row in the table above. The rows need not follow code order: "07" belongs
// to kind 10.
QString MovimentoCaixa(const TContextoProprio &c) { return MovimentoRemessa(kMovimentoCaixa, c.T(), c.NossoNumeroCompleto); }

// Being [[noreturn]] lets the lambdas below end on this call without a return value, so no title
// goes out with an empty modality or issue code.
[[noreturn]] void RecusarEmissao(const TOtr_CobBanc_TiTulo &t)
{
    throw Exception(QStringLiteral("Identificação inválida de emissão de boleto em remessa - Nosso número: %1 / Seu número: %2")
                        .arg(t.fNossoNumero, t.fSeuNumero));
}

// Empty and "0" both mean no protest. The protest code and the day count share this test, so the
// two columns cannot contradict each other.
bool ComProtesto(const TOtr_CobBanc_TiTulo &t) { return !t.fDiasParaProtesto.isEmpty() && t.fDiasParaProtesto != u"0"; }

using TContextoFontes = TContextoProprio;

// The text must fill its columns exactly: 7 digits plus 5 zeros make the 12 of 59-70 and 24-35, so
// code "123456" gives "012345600000". The next source does the same for 20 columns with 13 zeros.
DEFINIR_FONTE(kCodigo7Cinco, "Cedente.CodigoCedente", Z(Codigo(c.T()), 7) + QStringLiteral("00000"))
DEFINIR_FONTE(kCodigo7Treze, "Cedente.CodigoCedente", Z(Codigo(c.T()), 7) + QString(13, u'0'))
DEFINIR_FONTE(kContaLote, "Cedente.CodigoCedente",
      (Codigo(c.T()).size() < 7 ? Z(Codigo(c.T()), 6) : QStringLiteral("000000")) + QStringLiteral("000000"))
DEFINIR_FONTE(kArquivoLote, "NumeroArquivo", QStringLiteral("00") + Z(QString::number(c.Controle.fNumeroArquivo), 6))
DEFINIR_FONTE(kMovimento, "TipoOcorrencia", MovimentoCaixa(c))
DEFINIR_FONTE(kNossoNumero, "NossoNumero", [&] {
    const TOtr_CobBanc_TiTulo &t = c.T();
    QString lModalidade;
    if (t.fEmissaoBoleto == CobBancEB_BancoEmite)
        lModalidade = QStringLiteral("11");
    else if (t.fEmissaoBoleto == CobBancEB_ClienteEmite)
        lModalidade = QStringLiteral("14");
    else
        RecusarEmissao(t);
    // 3 + 2 + 15 characters fill columns 38-57. Number "123" issued by the bank gives
    // "00011000000000000123"; issued by the client, the "11" becomes "14".
    return QStringLiteral("000") + lModalidade + Z(t.fNossoNumero, 15);
}())
DEFINIR_FONTE(kEmissao, "EmissaoBoleto", [&] {
    // Accepts the same two ways of issuing as kNossoNumero, so both fields of segment P refuse the
    // same titles.
    const TOtr_CobBanc_TiTulo &t = c.T();
    if (t.fEmissaoBoleto == CobBancEB_BancoEmite)
        return QStringLiteral("10");
    if (t.fEmissaoBoleto == CobBancEB_ClienteEmite)
        return QStringLiteral("20");
    RecusarEmissao(t);
}())
DEFINIR_FONTE(kSeuNumero, "SeuNumero", Z(c.T().fSeuNumero, 11) + QString(4, u' '))
DEFINIR_FONTE(kCodigoProtesto, "DiasParaProtesto", ComProtesto(c.T()) ? QStringLiteral("1") : QStringLiteral("3"))
DEFINIR_FONTE(kDiasProtesto, "DataProtesto - DataVencimento",
      ComProtesto(c.T()) ? Z(QString::number(DaysBetween(c.T().fDataProtesto, c.T().fDataVencimento)), 2)
                         : QStringLiteral("00"))
DEFINIR_FONTE(kCodigoBaixa, "DiasParaBaixa", c.T().fDiasParaBaixa.isEmpty() ? QStringLiteral("2") : QStringLiteral("1"))
DEFINIR_FONTE(kDiasBaixa, "DiasParaBaixa", Z(c.T().fDiasParaBaixa, 3))
DEFINIR_FONTE(kCodigoMulta, "ValorMoraMulta", c.T().fValorMoraMulta > Currency(0) ? QStringLiteral("1") : QStringLiteral("0"))
DEFINIR_FONTE(kDataMulta, "ValorMoraMulta",
      c.T().fValorMoraMulta > Currency(0) ? DataDDMMAAAAProprio(c.T().fDataVencimento) : QString(8, u'0'))
DEFINIR_FONTE(kReferente, "NumeroDocumento", B(QStringLiteral("REFERENTE A DOC: ") + c.T().fNumeroDocumento, 40))

// clang-format off
constexpr TCampoProprio kA33[]  = {{33, 52, Zeros}};
constexpr TCampoProprio kA59[]  = {{59, 70, Alfa, kCodigo7Cinco, G}};
constexpr TCampoProprio kA71[]  = {{71, 71, Fixo, "0"}};
constexpr TCampoProprio kA72[]  = {{72, 72, Fixo, "0"}};
constexpr TCampoProprio kA164[] = {{164, 166, Fixo, "107"}};
// The four trailing blanks are part of the value: they bring the 16 letters up to the 20 columns
// of 192-211.
constexpr TCampoProprio kA192[] = {{192, 211, Fixo, "REMESSA-PRODUCAO    "}};
constexpr TCampoProprio kA223[] = {{223, 225, Brancos}};
constexpr TCampoProprio kA226[] = {{226, 228, Brancos}};
constexpr TCampoProprio kL14[]  = {{14, 16, Fixo, "067"}};
constexpr TCampoProprio kL34[]  = {{34, 53, Alfa, kCodigo7Treze, G}};
// A code shorter than 7 characters goes here as 6 digits and 6 zeros, "12345" as "012345000000". A
// code of 7 or more leaves twelve zeros.
constexpr TCampoProprio kL60[]  = {{60, 71, Alfa, kContaLote, G}};
constexpr TCampoProprio kL72[]  = {{72, 72, Fixo, "0"}};
constexpr TCampoProprio kL73[]  = {{73, 73, Fixo, "0"}};
constexpr TCampoProprio kL184[] = {{184, 191, Alfa, kArquivoLote, G}};
constexpr TCampoProprio kL200[] = {{200, 207, Zeros}};
// Segments P, Q and R share this field, so the records of one title carry the same movement.
constexpr TCampoProprio kMov16[] = {{16, 17, Alfa, kMovimento, G}};
constexpr TCampoProprio kP24[]  = {{24, 35, Alfa, kCodigo7Cinco, G}};
constexpr TCampoProprio kP36[]  = {{36, 36, Fixo, "0"}};
constexpr TCampoProprio kP37[]  = {{37, 37, Fixo, "0"}};
constexpr TCampoProprio kP38[]  = {{38, 57, Alfa, kNossoNumero, G}};
constexpr TCampoProprio kP60[]  = {{60, 60, Fixo, "2"}};
constexpr TCampoProprio kP61[]  = {{61, 62, Alfa, kEmissao, G}};
// 11 digits and 4 blanks fill the 15 columns. The return positions in RetornoBanco240 also take 11
// characters for this number, so change both widths together.
constexpr TCampoProprio kP63[]  = {{63, 77, Alfa, kSeuNumero, G}};
constexpr TCampoProprio kP106[] = {{106, 106, Fixo, "0"}};
constexpr TCampoProprio kP221[] = {{221, 221, Alfa, kCodigoProtesto, G}};
constexpr TCampoProprio kP222[] = {{222, 223, Alfa, kDiasProtesto, G}};
constexpr TCampoProprio kP224[] = {{224, 224, Alfa, kCodigoBaixa, G}};
constexpr TCampoProprio kP225[] = {{225, 227, Alfa, kDiasBaixa, G}};
constexpr TCampoProprio kP230[] = {{230, 239, Zeros}};
constexpr TCampoProprio kQ210[] = {{210, 212, Brancos}};
constexpr TCampoProprio kR42[]  = {{42, 65, Zeros}};
constexpr TCampoProprio kR66[]  = {{66, 66, Alfa, kCodigoMulta, G}};
// Depends on the same amount as kCodigoMulta: with a fine the date is the due date, without one it
// is eight zeros beside code "0".
constexpr TCampoProprio kR67[]  = {{67, 74, Alfa, kDataMulta, G}};
// The fixed words take 17 of the 40 columns, which leaves 23 for the document number.
constexpr TCampoProprio kR100[] = {{100, 139, Alfa, kReferente, G}};
constexpr TCampoProprio kTL93[] = {{93, 115, Brancos}};

using enum TTipoRegistroCnab;
// Each row names a record type, a start column and the fields that go there. The column repeats
// the first column of the array it points to, so moving a field means changing both.
constexpr TTrocaProprio kTrocas240[] = {
    {HeaderArquivo, 33, kA33}, {HeaderArquivo, 59, kA59}, {HeaderArquivo, 71, kA71}, {HeaderArquivo, 72, kA72},
    {HeaderArquivo, 164, kA164}, {HeaderArquivo, 192, kA192}, {HeaderArquivo, 223, kA223}, {HeaderArquivo, 226, kA226},
    {HeaderLote, 14, kL14}, {HeaderLote, 34, kL34}, {HeaderLote, 60, kL60}, {HeaderLote, 72, kL72},
    {HeaderLote, 73, kL73}, {HeaderLote, 184, kL184}, {HeaderLote, 200, kL200},
    {SegmentoP, 16, kMov16}, {SegmentoP, 24, kP24}, {SegmentoP, 36, kP36}, {SegmentoP, 37, kP37},
    {SegmentoP, 38, kP38}, {SegmentoP, 60, kP60}, {SegmentoP, 61, kP61}, {SegmentoP, 63, kP63},
    {SegmentoP, 106, kP106}, {SegmentoP, 221, kP221}, {SegmentoP, 222, kP222}, {SegmentoP, 224, kP224},
    {SegmentoP, 225, kP225}, {SegmentoP, 230, kP230},
    {SegmentoQ, 16, kMov16}, {SegmentoQ, 210, kQ210},
    {SegmentoR, 16, kMov16}, {SegmentoR, 42, kR42}, {SegmentoR, 66, kR66}, {SegmentoR, 67, kR67},
    {SegmentoR, 100, kR100},
    {TrailerLote, 93, kTL93},
};
// clang-format on

[[noreturn]] void Recusar400()
{
    // Always throws, which is why GerarRemessa400 and LerRetorno400 can be declared bool and still
    // return nothing.
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Modelo de 400 Bytes não disponivel para a Caixa Federal!"));
}

}  // namespace

TOtr_CobBanc_IntArq_Caixa::TOtr_CobBanc_IntArq_Caixa()
{
    FNomeBanco = QStringLiteral("CAIXA ECONÔMICA FEDERAL");
    FCodigoBanco = QStringLiteral("104");
}

std::span<const TTrocaProprio> TOtr_CobBanc_IntArq_Caixa::AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const
{
    // The span points at a constant table and stays valid for the whole run. Another layout gets
    // an empty span, meaning no replacements.
    if (ALayout == CobBancLA_CNAB240)
        return kTrocas240;
    return {};
}

const TLayoutProprio &TOtr_CobBanc_IntArq_Caixa::Layout(TCobBanc_LayoutArquivo) const
{
    // Built on the first call and then shared by all objects of the class, so nothing in it may
    // depend on one object's state. The layout argument is ignored because 240 is the sole layout
    // offered.
    static const TLayoutProprio lLayout("Caixa CNAB 240", LayoutProprio240(), AdicionarCampo(CobBancLA_CNAB240));
    return lLayout;
}

QString TOtr_CobBanc_IntArq_Caixa::CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &) { return QString(); }
QString TOtr_CobBanc_IntArq_Caixa::CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &) { return QString(); }

QString TOtr_CobBanc_IntArq_Caixa::GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return ATitulo.fCarteira + u'/' + ATitulo.fNossoNumero + u'-' + CalcularDigitoNossoNumero(ATitulo);
}

QString TOtr_CobBanc_IntArq_Caixa::GetLocalPagamentoPadrao()
{
    return QStringLiteral("ATE O VENCIMENTO PAGUE PREFERENCIALMENTE NA CAIXA FEDERAL\r\nAPOS O VENCIMENTO PAGUE SOMENTE NA CAIXA FEDERAL");
}

QString TOtr_CobBanc_IntArq_Caixa::GetCampoLivre(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // Fifteen digits are cut 3 + 3 + 9 around the two constants. With the 7 of the code that makes
    // 24, and the check digit is the 25th. Code "12345" with digit "6" and number "123" give
    // "0123456" "000" "1" "000" "4" "000000123" before the digit.
    const QString n = ZD(ATitulo.fNossoNumero, 15);
    // The length counts the code as stored, before it is reduced to digits.
    const QString lCodigo = Codigo(ATitulo).size() < 7
                                ? ZD(Codigo(ATitulo), 6) + ZD(ATitulo.fCedente.fDigitoCodigoCedente, 1)
                                : ZD(Codigo(ATitulo), 7);
    // The modality constants "1" and "4" stay whoever issues the boleto.
    const QString lCampo = lCodigo + n.mid(0, 3) + u'1' + n.mid(3, 3) + u'4' + n.mid(6, 9);
    return lCampo + T_CBUtil::Modulo11(lCampo, 9, false);
}

namespace {

QString CodigoBarraSemDigitoCaixa(const TOtr_CobBanc_TiTulo &t)
{
    // The check digit is left out here because it is computed from this very text.
    return ZD(t.fCedente.fContaBancaria.fBanco.fCodigo, 3) + u'9' + Z(T_CBUtil::CalcularFatorVencimento(t.fDataVencimento), 4) +
           TOtr_CobBanc_InterfaceArquivoZelnar::ValorCodigoBarra(t.fValorDocumento) + TOtr_CobBanc_IntArq_Caixa::GetCampoLivre(t);
}

}  // namespace

QString TOtr_CobBanc_IntArq_Caixa::CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // Works on the same digitless text as GetCodigoBarra, so the digit returned here is the one
    // found inside the barcode.
    return DigitoCodigoBarra(CodigoBarraSemDigitoCaixa(ATitulo));
}

QString TOtr_CobBanc_IntArq_Caixa::GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    QString lCodigo = CodigoBarraSemDigitoCaixa(ATitulo);
    // The digit is worked out before the insertion changes lCodigo. Index 4 puts it right after
    // the three bank digits and the "9".
    lCodigo.insert(4, DigitoCodigoBarra(lCodigo));
    return lCodigo;
}

QString TOtr_CobBanc_IntArq_Caixa::GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // Derived from the finished barcode, so the typed line and the bars cannot disagree.
    return LinhaDigitavel(GetCodigoBarra(ATitulo));
}

bool TOtr_CobBanc_IntArq_Caixa::GerarRemessa400(TOtr_CobBanc_Controle &, QStringList &) { Recusar400(); }
bool TOtr_CobBanc_IntArq_Caixa::LerRetorno400(TOtr_CobBanc_Controle &, const QStringList &) { Recusar400(); }

QString TOtr_CobBanc_IntArq_Caixa::GetDescricaoMotivoRejeicao(const QString &ACodigo)
{
    bool lOk = false;
    const int lCodigo = ACodigo.trimmed().toInt(&lOk);
    // Empty, non-numeric and zero codes have no description. Passing the number on drops leading
    // zeros, so "07" is looked up as "7".
    if (!lOk || lCodigo == 0)
        return QString();
    // Caixa's rejection reasons are Itaú's table, code for code.
    return TOtr_CobBanc_IntArq_Itau::GetDescricaoMotivoRejeicao(QString::number(lCodigo));
}

const TRetornoBanco240 *TOtr_CobBanc_IntArq_Caixa::RetornoBanco240() const
{
    static const TRetornoBanco240 lRetorno("Caixa retorno CNAB 240", [] {
        // The first values are positional and follow the member order of TPosicoesRetorno240, so
        // reordering that struct would silently shift them. The seu número is set by name
        // afterwards.
        TPosicoesRetorno240 p{53, 5, 59, 12, 71, 10, 47, 10, 40, true, true};
        p.SeuNumeroDe = 59;
        p.SeuNumeroTamanho = 11;
        p.RetornoNossoNumero = true;
        return p;
    }(), &GetDescricaoMotivoRejeicao);
    // Points to a static built once; the caller must not delete it.
    return &lRetorno;
}
