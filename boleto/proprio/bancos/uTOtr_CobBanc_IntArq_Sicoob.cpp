/*
 * Computes a Sicoob boleto's check digits, barcode and typed line, and describes how its CNAB 240
 * files are written and read. Helpers in the anonymous namespace work from a title alone: the
 * nosso número's digit goes into the free field, which goes into the barcode, which gives the
 * typed line. For the remessa, field sources read the current title, field tables give them
 * positions, and kTrocas240 hands those tables to the layout. The layout and the return
 * description are built once and shared by every instance. Both 400-byte entry points refuse by
 * exception.
 */
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Sicoob.h"

#include "boleto/cnab/AuxiliaresCnab.h"

#include "DateUtils.h"
#include "Exception.h"
#include "SysUtils.h"
#include "TPZ_Numeric.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Caixa.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"

using namespace Cnab;

namespace {

using namespace PreenchimentoCnab;

// Joins code and digit as stored, with no padding, so code 1 with digit 9 gives "19". Callers
// choose the width: ten places for the nosso número's digit, seven in the free field.
QString CodigoComDigito(const TOtr_CobBanc_TiTulo &t) { return t.fCedente.fCodigoCedente + t.fCedente.fDigitoCodigoCedente; }

// Agency 1, code with digit 19 and nosso número 21 give the base 0001 0000000019 0000021. With the
// weights 3, 1, 9, 7 repeated from the left, the sum is 7 + 3 + 9 + 14 + 3 = 36, the remainder by
// 11 is 3, and the digit is 8.
QString DigitoNossoNumeroSicoob(const TOtr_CobBanc_TiTulo &t)
{
    // The widths 4, 10 and 7 decide which weight meets each digit, so changing one shifts the
    // weights of all that follows it.
    const QString lBase = ZD(t.fCedente.fContaBancaria.fCodigoAgencia, 4) + ZD(CodigoComDigito(t), 10) + ZD(t.fNossoNumero, 7);
    static constexpr int kPesos[] = {3, 1, 9, 7};
    int lSoma = 0;
    // Digits-only filling matters here: digitValue gives -1 for a character that is no digit,
    // which would quietly lower the sum.
    for (qsizetype i = 0; i < lBase.size(); ++i)
        lSoma += lBase.at(i).digitValue() * kPesos[i % 4];
    const int lResto = lSoma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become 0.
    return QString::number(lResto <= 1 ? 0 : 11 - lResto);
}

// The digit is appended before any padding: 21 with digit 8 is "218", and callers then fill it to
// eight or ten places.
QString NossoNumeroComDigito(const TOtr_CobBanc_TiTulo &t) { return t.fNossoNumero + DigitoNossoNumeroSicoob(t); }

// The carteira digit of the free field: the last of the carteira's digits.
QString CarteiraDigito(const TOtr_CobBanc_TiTulo &t) { return TPZ_String::GetNumber(t.fCarteira).right(1).rightJustified(1, u'0'); }

// Builds the 25 positions as 1 + 4 + 2 + 7 + 8 + 3. Carteira 1, agency 1, code 19, number 218 with
// its digit and parcel 1 give 1 0001 01 0000019 00000218 001. AComoGuardado changes only how the
// code and the nosso número are filled; the agency is reduced to digits either way.
QString CampoLivreSicoob(const TOtr_CobBanc_TiTulo &t, bool AComoGuardado)
{
    const auto F = AComoGuardado ? &Z : &ZD;
    return CarteiraDigito(t) + ZD(t.fCedente.fContaBancaria.fCodigoAgencia, 4) + QStringLiteral("01") +
           F(CodigoComDigito(t), 7) + F(NossoNumeroComDigito(t), 8) + Z(QString::number(t.fNroParcela), 3);
}

// Returns the 43 positions without the general check digit: bank 756 and currency 9, the due-date
// factor, the amount, then the free field. Callers insert the digit at index 4, making it the
// fifth of 44.
QString CodigoBarraSemDigitoSicoob(const TOtr_CobBanc_TiTulo &t, bool AComoGuardado = false)
{
    return QStringLiteral("7569") + Z(T_CBUtil::CalcularFatorVencimento(t.fDataVencimento), 4) +
           TOtr_CobBanc_InterfaceArquivoZelnar::ValorCodigoBarra(t.fValorDocumento) + CampoLivreSicoob(t, AComoGuardado);
}

// Interest that rounds to zero at two decimals counts as none. The interest code, date and amount
// all use this one test, so they cannot disagree within a segment.
bool ComJuros(const TOtr_CobBanc_TiTulo &t) { return TPZ_Numeric::Arredondar(t.fValorMoraJuros.ToDouble(), 2, true) > 0; }
bool ComProtesto(const TOtr_CobBanc_TiTulo &t) { return !t.fDiasParaProtesto.isEmpty() && t.fDiasParaProtesto != u"0"; }

// Being noreturn lets the sources below end in this call without returning a value.
[[noreturn]] void RecusarEmissao()
{
    throw TExceptionValidacao(QStringLiteral("Tipo de emissão não disponível para esse banco!"));
}

using TContextoFontes = TContextoProprio;

// The layout versions come from the account's settings; the batch's defaults when unset.
DEFINIR_FONTE(kLayoutHeader, "LayoutHeader",
      Z(c.T().LayoutHeader().isEmpty() ? QStringLiteral("087") : c.T().LayoutHeader(), 3))
DEFINIR_FONTE(kLayoutLote, "LayoutLote",
      Z(c.T().LayoutLote().isEmpty() ? QStringLiteral("040") : c.T().LayoutLote(), 3))
DEFINIR_FONTE(kNossoNumero, "NossoNumero", [&] {
    const TOtr_CobBanc_TiTulo &t = c.T();
    // When the bank issues the boleto, the field goes out as ten zeros and the title's own number
    // is not sent.
    if (t.fEmissaoBoleto == CobBancEB_BancoEmite)
        return QString(10, u'0');
    if (t.fEmissaoBoleto == CobBancEB_ClienteEmite)
        return Z(NossoNumeroComDigito(t), 10);
    // Any other kind of issue ends the remessa with an exception instead of writing a guessed
    // number.
    RecusarEmissao();
}())
DEFINIR_FONTE(kParcela, "NroParcela", Z(QString::number(c.T().fNroParcela), 2))
DEFINIR_FONTE(kCarteira, "Carteira", B(c.T().fCarteira.left(1), 1))
DEFINIR_FONTE(kEmissao, "EmissaoBoleto", [&] {
    const TOtr_CobBanc_TiTulo &t = c.T();
    if (t.fEmissaoBoleto == CobBancEB_BancoEmite)
        return QStringLiteral("11");
    if (t.fEmissaoBoleto == CobBancEB_ClienteEmite)
        return QStringLiteral("22");
    RecusarEmissao();
}())
DEFINIR_FONTE(kNumeroDocumento, "NumeroDocumento", B(c.T().fNumeroDocumento, 15))
DEFINIR_FONTE(kCodigoJuros, "ValorMoraJuros", ComJuros(c.T()) ? QStringLiteral("1") : QStringLiteral("0"))
DEFINIR_FONTE(kDataJuros, "DataMoraJuros", ComJuros(c.T()) ? DataDDMMAAAAProprio(c.T().fDataMoraJuros) : QString(8, u'0'))
DEFINIR_FONTE(kValorJuros, "ValorMoraJuros", ComJuros(c.T()) ? c.T().fValorMoraJuros : Currency())
DEFINIR_FONTE(kCodigoProtesto, "TipoDiasProtesto",
      !ComProtesto(c.T())                               ? QStringLiteral("3")
      : c.T().fTipoDiasProtesto == TpDiaProt_Util       ? QStringLiteral("2")
                                                        : QStringLiteral("1"))
DEFINIR_FONTE(kDiasProtesto, "DataProtesto - DataVencimento",
      ComProtesto(c.T()) ? Z(QString::number(DaysBetween(c.T().fDataProtesto, c.T().fDataVencimento)), 2) : QStringLiteral("00"))
DEFINIR_FONTE(kDataMulta, "DataVencimento + 1", DataDDMMAAAAProprio(c.T().fDataVencimento + 1))
DEFINIR_FONTE(kTitulos, "Titulos", Z(QString::number(c.Controle.fTitulos.Count()), 6))

// clang-format off
constexpr TCampoProprio kA33[]  = {{33, 52, Brancos}};
constexpr TCampoProprio kA72[]  = {{72, 72, Fixo, "0"}};
constexpr TCampoProprio kA164[] = {{164, 166, Alfa, kLayoutHeader, G}};
constexpr TCampoProprio kA223[] = {{223, 225, Brancos}};
constexpr TCampoProprio kA226[] = {{226, 228, Brancos}};
constexpr TCampoProprio kL12[]  = {{12, 13, Brancos}};
constexpr TCampoProprio kL14[]  = {{14, 16, Alfa, kLayoutLote, G}};
constexpr TCampoProprio kL34[]  = {{34, 53, Brancos}};
constexpr TCampoProprio kL200[] = {{200, 207, Zeros}};
// These five fields fill 38 to 57 without a gap: 10 + 2 + 2 + 1 + 5 positions. Number 21 with
// digit 8, parcel 1, gives 0000000218, 01, 01, 1 and five blanks. The parcel takes two places here
// but three in the free field.
constexpr TCampoProprio kP38[]  = {
    {38, 47, Alfa, kNossoNumero, G},
    {48, 49, Alfa, kParcela, G},
    {50, 51, Fixo, "01"},
    {52, 52, Fixo, "1"},
    {53, 57, Brancos},
};
constexpr TCampoProprio kP58[]  = {{58, 58, Alfa, kCarteira, G}};
constexpr TCampoProprio kP59[]  = {{59, 59, Fixo, "0"}};
constexpr TCampoProprio kP60[]  = {{60, 60, Brancos}};
constexpr TCampoProprio kP61[]  = {{61, 62, Alfa, kEmissao, G}};
constexpr TCampoProprio kP63[]  = {{63, 77, Alfa, kNumeroDocumento, G}};
constexpr TCampoProprio kP118[] = {{118, 118, Alfa, kCodigoJuros, G}};
constexpr TCampoProprio kP119[] = {{119, 126, Alfa, kDataJuros, G}};
constexpr TCampoProprio kP127[] = {{127, 141, Valor(2), kValorJuros}};
// Writes 3 without protest, 2 when the days are of type TpDiaProt_Util, and 1 for any other type.
constexpr TCampoProprio kP221[] = {{221, 221, Alfa, kCodigoProtesto, G}};
// Holds the days from due date to protest date, so due on the 10th and protest on the 15th of one
// month gives 05; without protest it is 00.
constexpr TCampoProprio kP222[] = {{222, 223, Alfa, kDiasProtesto, G}};
constexpr TCampoProprio kP224[] = {{224, 224, Fixo, "0"}};
constexpr TCampoProprio kP225[] = {{225, 227, Brancos}};
constexpr TCampoProprio kP230[] = {{230, 239, Zeros}};
constexpr TCampoProprio kR42[]  = {{42, 65, Zeros}};
// The fine starts the day after the due date; due on 31 January, it is written as 0102 and the
// year.
constexpr TCampoProprio kR67[]  = {{67, 74, Alfa, kDataMulta, G}};
// Together these cover 180 to 240, the end of the record, so a changed width must be balanced by a
// neighbour.
constexpr TCampoProprio kR180[] = {
    {180, 199, Brancos},
    {200, 215, Zeros},
    {216, 216, Brancos},
    {217, 228, Zeros},
    {229, 230, Brancos},
    {231, 231, Fixo, "0"},
    {232, 240, Brancos},
};
// Counts titles, not the segments written for them: three titles give 000003.
constexpr TCampoProprio kTL24[] = {{24, 29, Alfa, kTitulos, G}};
constexpr TCampoProprio kTA30[] = {{30, 35, Zeros}};

using enum TTipoRegistroCnab;
// Each entry names a record type, the first position of its fields and the fields themselves. The
// position must equal the start of the first field in the table it points to.
constexpr TTrocaProprio kTrocas240[] = {
    {HeaderArquivo, 33, kA33}, {HeaderArquivo, 72, kA72}, {HeaderArquivo, 164, kA164},
    {HeaderArquivo, 223, kA223}, {HeaderArquivo, 226, kA226},
    {HeaderLote, 12, kL12}, {HeaderLote, 14, kL14}, {HeaderLote, 34, kL34}, {HeaderLote, 200, kL200},
    {SegmentoP, 38, kP38}, {SegmentoP, 58, kP58}, {SegmentoP, 59, kP59}, {SegmentoP, 60, kP60},
    {SegmentoP, 61, kP61}, {SegmentoP, 63, kP63}, {SegmentoP, 118, kP118}, {SegmentoP, 119, kP119},
    {SegmentoP, 127, kP127}, {SegmentoP, 221, kP221}, {SegmentoP, 222, kP222}, {SegmentoP, 224, kP224},
    {SegmentoP, 225, kP225}, {SegmentoP, 230, kP230},
    {SegmentoR, 42, kR42}, {SegmentoR, 67, kR67}, {SegmentoR, 180, kR180},
    {TrailerLote, 24, kTL24},
    {TrailerArquivo, 30, kTA30},
};
// clang-format on

[[noreturn]] void Recusar400()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Modelo de 400 Bytes não disponivel para o banco Sicoob!"));
}

}  // namespace

TOtr_CobBanc_IntArq_Sicoob::TOtr_CobBanc_IntArq_Sicoob()
{
    FNomeBanco = QStringLiteral("SICOOB");
    FCodigoBanco = QStringLiteral("756");
}

// The span points at a static table, so it stays valid after the object is gone. Other layouts get
// an empty span.
std::span<const TTrocaProprio> TOtr_CobBanc_IntArq_Sicoob::AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const
{
    if (ALayout == CobBancLA_CNAB240)
        return kTrocas240;
    return {};
}

// The requested layout is ignored and the 240 one is returned for any value. It is built on the
// first call, so later calls cannot alter its fields.
const TLayoutProprio &TOtr_CobBanc_IntArq_Sicoob::Layout(TCobBanc_LayoutArquivo) const
{
    static const TLayoutProprio lLayout("Sicoob CNAB 240", LayoutProprio240(), AdicionarCampo(CobBancLA_CNAB240));
    return lLayout;
}

QString TOtr_CobBanc_IntArq_Sicoob::CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return DigitoNossoNumeroSicoob(ATitulo);
}

// Gives 20 positions, 4 + 5 + 3 + 8. Agency 1, account 12345, carteira 1 and number 218 with its
// digit give 0001 12345 001 00000218.
QString TOtr_CobBanc_IntArq_Sicoob::CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo)
{
    const TOtr_CobBanc_ContaBancaria &c = ATitulo.fCedente.fContaBancaria;
    return Z(c.fCodigoAgencia, 4) + Z(c.fNumeroConta, 5) + Z(ATitulo.fCarteira, 3) + Z(NossoNumeroComDigito(ATitulo), 8);
}

// Nothing is padded here, so carteira 1 and number 21 with digit 8 read 1/21-8.
QString TOtr_CobBanc_IntArq_Sicoob::GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return ATitulo.fCarteira + u'/' + ATitulo.fNossoNumero + u'-' + CalcularDigitoNossoNumero(ATitulo);
}

QString TOtr_CobBanc_IntArq_Sicoob::GetLocalPagamentoPadrao()
{
    return QStringLiteral("ATE O VENCIMENTO PAGUE PREFERENCIALMENTE NO Sicoob\r\nAPOS O VENCIMENTO PAGUE SOMENTE NO Sicoob");
}

QString TOtr_CobBanc_IntArq_Sicoob::CampoLivre(const TOtr_CobBanc_TiTulo &ATitulo) { return CampoLivreSicoob(ATitulo, false); }

QString TOtr_CobBanc_IntArq_Sicoob::CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return DigitoCodigoBarra(CodigoBarraSemDigitoSicoob(ATitulo));
}

QString TOtr_CobBanc_IntArq_Sicoob::GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    QString lCodigo = CodigoBarraSemDigitoSicoob(ATitulo);
    // The digit is worked out from the 43 positions before the insertion changes the string.
    lCodigo.insert(4, DigitoCodigoBarra(lCodigo));
    return lCodigo;
}

QString TOtr_CobBanc_IntArq_Sicoob::GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // The line fills the code and the nosso número as stored; the barcode keeps only digits.
    QString lCodigo = CodigoBarraSemDigitoSicoob(ATitulo, true);
    // The digit comes from the digits-only barcode, not from this body, so the typed line and the
    // barcode share the same general check digit.
    lCodigo.insert(4, CalcularDigitoCodigoBarra(ATitulo));
    return LinhaDigitavel(lCodigo);
}

bool TOtr_CobBanc_IntArq_Sicoob::GerarRemessa400(TOtr_CobBanc_Controle &, QStringList &) { Recusar400(); }
bool TOtr_CobBanc_IntArq_Sicoob::LerRetorno400(TOtr_CobBanc_Controle &, const QStringList &) { Recusar400(); }

QString TOtr_CobBanc_IntArq_Sicoob::GetDescricaoMotivoRejeicao(const QString &ACodigo)
{
    // Going through an integer drops leading zeros: "03" is looked up as "3".
    bool lOk = false;
    const int lCodigo = ACodigo.toInt(&lOk);
    // A code that is no number (a blank one too) stops the read, as any bad number does.
    if (!lOk)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(ACodigo));
    // Sicoob answers with the same reasons and texts as Caixa.
    return TOtr_CobBanc_IntArq_Caixa::GetDescricaoMotivoRejeicao(QString::number(lCodigo));
}

// The description function is passed as a plain pointer, which is why it has to be a static
// member.
const TRetornoBanco240 *TOtr_CobBanc_IntArq_Sicoob::RetornoBanco240() const
{
    static const TRetornoBanco240 lRetorno("Sicoob retorno CNAB 240", TPosicoesRetorno240{53, 5, 59, 12, 71, 2, 38, 9, 30, false, false}, &GetDescricaoMotivoRejeicao);
    return &lRetorno;
}
