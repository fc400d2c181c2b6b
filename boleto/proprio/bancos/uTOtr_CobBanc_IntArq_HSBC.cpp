/*
 * Computes HSBC's nosso número digit, barcode and typed line from a title, and adapts the generic
 * CNAB 240 layout to the bank. The adaptation is a table of replacement fields whose values come
 * from sources that read the current title in the context; Layout merges it once with the generic
 * layout. Both barcode and typed line are built from the same factor, value and free-field
 * helpers, and the check digit is computed before it takes its place. Returns are described by a
 * table of positions, while both CNAB 400 operations raise.
 */
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_HSBC.h"

#include "boleto/cnab/AuxiliaresCnab.h"

#include "Exception.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"

using namespace Cnab;

namespace {

using namespace PreenchimentoCnab;

// The digit covers transmission code and sequence, five positions each. Only the traditional
// document type uses them; the file's nosso número field makes the same distinction, so the two
// conditions must change together.
QString DigitoHSBC(const TOtr_CobBanc_TiTulo &t)
{
    // A book-entry title carries no nosso número: its digit is that of ten zeros.
    const QString lBase =
        t.fTipoDocumento == CobBancTD_Tradicional ? Z(t.CodigoTransmicao(), 5) + Z(t.fNossoNumero, 5) : QString(10, u'0');
    return T_CBUtil::Modulo11(lBase, 7, false);
}

// Account number and digit in seven positions, by the digit's length.
QString ContaEDigito(const TOtr_CobBanc_TiTulo &t, QString (*AFormatar)(const QString &, int))
{
    const TOtr_CobBanc_ContaBancaria &c = t.fCedente.fContaBancaria;
    // Both accepted lengths total seven positions, 6 + 1 or 5 + 2, which keeps the free field's
    // length constant. An empty digit reaches the default and raises, so no barcode is made from
    // an incomplete account.
    switch (c.fDigitoConta.size()) {
    case 1: return AFormatar(c.fNumeroConta, 6) + AFormatar(c.fDigitoConta, 1);
    case 2: return AFormatar(c.fNumeroConta, 5) + AFormatar(c.fDigitoConta, 2);
    default: throw TExceptionValidacao(QStringLiteral("Digito da conta corrente inválido!"));
    }
}

// The parts add up to 5 + 5 + 1 + 4 + 7 + 3 = 25 positions. The formatter is a parameter because
// the barcode and the typed line fill the same parts in the same order but with different
// functions.
QString CampoLivreHSBC(const TOtr_CobBanc_TiTulo &t, QString (*AFormatar)(const QString &, int))
{
    return AFormatar(t.CodigoTransmicao(), 5) + AFormatar(t.fNossoNumero, 5) + AFormatar(t.DigitoNossoNumero(), 1) +
           AFormatar(t.fCedente.fContaBancaria.fCodigoAgencia, 4) + ContaEDigito(t, AFormatar) + QStringLiteral("001");
}

// Due-date factor and amount sit side by side in the barcode, so both the barcode and the typed
// line take them from here.
QString FatorEValor(const TOtr_CobBanc_TiTulo &t)
{
    return Z(T_CBUtil::CalcularFatorVencimento(t.fDataVencimento), 4) +
           TOtr_CobBanc_InterfaceArquivoZelnar::ValorCodigoBarra(t.fValorDocumento);
}

// Bank (3), currency 9 (1), factor (4), amount (10) and free field (25) make 43 digits. The check
// digit is computed over these and later goes in at index 4, right after the currency.
QString CodigoBarraSemDigitoHSBC(const TOtr_CobBanc_TiTulo &t)
{
    return ZD(t.fCedente.fContaBancaria.fBanco.fCodigo, 3) + u'9' + FatorEValor(t) + CampoLivreHSBC(t, &ZD);
}

// The movement codes of the instruction kinds.
constexpr TCodigoTexto<TCobBanc_TipoOcorrencia> kMovimentoHSBC[] = {
    {"01", kCobBancOcorrenciaRegistro}, {"02", 2}, {"04", 3}, {"05", 4}, {"06", 5}, {"09", 6}, {"07", 10}, {"08", 11}, {"31", 12}, {"10", 13},
};
// The codes do not follow the numeric order of the kinds: kind 6 gives "09" but kind 10 gives
// "07". A new kind therefore needs its own table entry.
QString MovimentoHSBC(const TContextoProprio &c) { return MovimentoRemessa(kMovimentoHSBC, c.T(), c.NossoNumeroCompleto); }

// Agency, account and digit are joined first and sized to 13 as one text, not part by part, so the
// length of one part shifts the others.
QString DigitosConta(const TOtr_CobBanc_TiTulo &t)
{
    const TOtr_CobBanc_ContaBancaria &c = t.fCedente.fContaBancaria;
    return Z(c.fCodigoAgencia + c.fNumeroConta + c.fDigitoConta, 13);
}

// Any amount other than zero counts as a fine. Code and date of segment R both ask here, so they
// cannot disagree.
bool ComMulta(const TOtr_CobBanc_TiTulo &t) { return t.fValorMoraMulta != Currency(); }

using TContextoFontes = TContextoProprio;

// Seven characters of prefix and 13 of account fill the 20 positions 33 to 52. The batch header's
// prefix is padded with four blanks to seven for the same reason.
DEFINIR_FONTE(kCodigoArquivo, "ContaBancaria", QStringLiteral("COBCNAB") + DigitosConta(c.T()))
DEFINIR_FONTE(kCodigoLote, "ContaBancaria", QStringLiteral("COB    ") + DigitosConta(c.T()))
DEFINIR_FONTE(kMovimento, "TipoOcorrencia", MovimentoHSBC(c))
DEFINIR_FONTE(kNossoNumero, "NossoNumero",
      (c.T().fTipoDocumento == CobBancTD_Tradicional
           ? Z(c.T().CodigoTransmicao(), 5) + Z(c.T().fNossoNumero, 5) + DigitoHSBC(c.T())
           : QString(11, u'0')) +
          QString(9, u' '))
DEFINIR_FONTE(kEmissao, "EmissaoBoleto", [&] {
    const TOtr_CobBanc_TiTulo &t = c.T();
    if (t.fEmissaoBoleto == CobBancEB_BancoEmite)
        return QStringLiteral("91");
    if (t.fEmissaoBoleto == CobBancEB_ClienteEmite)
        return QStringLiteral("22");
    // A mode with no code here raises instead of writing a default, since these two digits tell
    // the bank who issues the slip.
    throw TExceptionValidacao(QStringLiteral("Identificação inválida de emissão de boleto em remessa!\r"
                                             "Para o HSBC é apenas aceito: Cliente Emite, e Banco emite."));
}())
DEFINIR_FONTE(kNumeroDocumento, "NumeroDocumento", B(c.T().fNumeroDocumento, 15))
DEFINIR_FONTE(kCodigoBaixa, "DiasParaBaixa", c.T().fDiasParaBaixa.isEmpty() ? QStringLiteral("2") : QStringLiteral("1"))
DEFINIR_FONTE(kDiasBaixa, "DiasParaBaixa", Z(c.T().fDiasParaBaixa, 3))
DEFINIR_FONTE(kEndereco, "Sacado.Endereco", [&] {
    // Street, number and complement are joined by blanks even when one is empty. The 38 characters
    // and two fixed blanks fill the 40 positions 74 to 113.
    const TOtr_CobBanc_Endereco &e = c.Sacado().fEndereco;
    return B(e.fRua + u' ' + e.fNumero + u' ' + e.fComplemento, 38) + QStringLiteral("  ");
}())
DEFINIR_FONTE(kCodigoMulta, "ValorMoraMulta", ComMulta(c.T()) ? QStringLiteral("1") : QStringLiteral("0"))
DEFINIR_FONTE(kDataMulta, "ValorMoraMulta", ComMulta(c.T()) ? DataDDMMAAAAProprio(c.T().fDataVencimento) : QString(8, u'0'))

// clang-format off
constexpr TCampoProprio kA33[]  = {{33, 52, Alfa, kCodigoArquivo, G}};
constexpr TCampoProprio kA71[]  = {{71, 71, Fixo, "0"}};
constexpr TCampoProprio kA72[]  = {{72, 72, Fixo, "0"}};
constexpr TCampoProprio kA164[] = {{164, 166, Fixo, "010"}};
// The blanks inside the constant are part of its value: they fill positions 172 to 191 and keep
// the S in its column.
constexpr TCampoProprio kA172[] = {{172, 191, Fixo, "N           S       "}};
constexpr TCampoProprio kA223[] = {{223, 225, Brancos}};
constexpr TCampoProprio kA226[] = {{226, 228, Brancos}};
constexpr TCampoProprio kL14[]  = {{14, 16, Fixo, "010"}};
constexpr TCampoProprio kL34[]  = {{34, 53, Alfa, kCodigoLote, G}};
constexpr TCampoProprio kL72[]  = {{72, 72, Fixo, "0"}};
constexpr TCampoProprio kL73[]  = {{73, 73, Fixo, "0"}};
// Shared by segments P, Q and R, so the records of one title carry the same movement code.
constexpr TCampoProprio kMov16[] = {{16, 17, Alfa, kMovimento, G}};
// A traditional title fills the 20 positions with ten of number, one digit and nine blanks;
// another type has eleven zeros and the same nine blanks.
constexpr TCampoProprio kP38[]  = {{38, 57, Alfa, kNossoNumero, G}};
constexpr TCampoProprio kP61[]  = {{61, 62, Alfa, kEmissao, G}};
constexpr TCampoProprio kP63[]  = {{63, 77, Alfa, kNumeroDocumento, G}};
// Code 1 announces a number of days in the next field and 2 says there is none; both fields read
// the same text of the title.
constexpr TCampoProprio kP224[] = {{224, 224, Alfa, kCodigoBaixa, G}};
constexpr TCampoProprio kP225[] = {{225, 227, Alfa, kDiasBaixa, G}};
constexpr TCampoProprio kP230[] = {{230, 239, Zeros}};
constexpr TCampoProprio kQ74[]  = {{74, 113, Alfa, kEndereco, G}};
constexpr TCampoProprio kQ210[] = {{210, 212, Brancos}};
constexpr TCampoProprio kR42[]  = {{42, 65, Zeros}};
// With a fine the pair is 1 and the due date itself; without one it is 0 and eight zeros.
constexpr TCampoProprio kR66[]  = {{66, 66, Alfa, kCodigoMulta, G}};
constexpr TCampoProprio kR67[]  = {{67, 74, Alfa, kDataMulta, G}};
constexpr TCampoProprio kTA30[] = {{30, 35, Zeros}};

using enum TTipoRegistroCnab;
// The number in an entry equals the first position of the fields it brings in, so moving a field
// means changing both.
constexpr TTrocaProprio kTrocas240[] = {
    {HeaderArquivo, 33, kA33}, {HeaderArquivo, 71, kA71}, {HeaderArquivo, 72, kA72}, {HeaderArquivo, 164, kA164},
    {HeaderArquivo, 172, kA172}, {HeaderArquivo, 223, kA223}, {HeaderArquivo, 226, kA226},
    {HeaderLote, 14, kL14}, {HeaderLote, 34, kL34}, {HeaderLote, 72, kL72}, {HeaderLote, 73, kL73},
    {SegmentoP, 16, kMov16}, {SegmentoP, 38, kP38}, {SegmentoP, 61, kP61}, {SegmentoP, 63, kP63},
    {SegmentoP, 224, kP224}, {SegmentoP, 225, kP225}, {SegmentoP, 230, kP230},
    {SegmentoQ, 16, kMov16}, {SegmentoQ, 74, kQ74}, {SegmentoQ, 210, kQ210},
    {SegmentoR, 16, kMov16}, {SegmentoR, 42, kR42}, {SegmentoR, 66, kR66}, {SegmentoR, 67, kR67},
    {TrailerArquivo, 30, kTA30},
};
// clang-format on

[[noreturn]] void Recusar400()
{
    // Being declared as not returning lets the two bool methods below consist of this call alone.
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Modelo de 400 Bytes não disponivel para o banco HSBC!"));
}

}  // namespace

TOtr_CobBanc_IntArq_HSBC::TOtr_CobBanc_IntArq_HSBC()
{
    FNomeBanco = QStringLiteral("HSBC Bank Brasil S.A");
    FCodigoBanco = QStringLiteral("399");
}

std::span<const TTrocaProprio> TOtr_CobBanc_IntArq_HSBC::AdicionarCampo(TCobBanc_LayoutArquivo ALayout) const
{
    if (ALayout == CobBancLA_CNAB240)
        return kTrocas240;
    return {};
}

// The argument is ignored: the 240 layout is the answer for any format, and the 400 operations
// refuse by themselves. It is built on the first call and then shared by all objects of the class.
const TLayoutProprio &TOtr_CobBanc_IntArq_HSBC::Layout(TCobBanc_LayoutArquivo) const
{
    static const TLayoutProprio lLayout("HSBC CNAB 240", LayoutProprio240(), AdicionarCampo(CobBancLA_CNAB240));
    return lLayout;
}

QString TOtr_CobBanc_IntArq_HSBC::CalcularDigitoNossoNumero(const TOtr_CobBanc_TiTulo &ATitulo) { return DigitoHSBC(ATitulo); }

// Ten positions without the digit, whatever the document type; the zeros of a book-entry title are
// not applied here.
QString TOtr_CobBanc_IntArq_HSBC::CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return Z(ATitulo.CodigoTransmicao(), 5) + Z(ATitulo.fNossoNumero, 5);
}

// Uses the stored texts without filling them: portfolio "1", number "123" and digit "4" give
// "1/123-4".
QString TOtr_CobBanc_IntArq_HSBC::GetNossoNumeroFormatado(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return ATitulo.fCarteira + u'/' + ATitulo.fNossoNumero + u'-' + ATitulo.DigitoNossoNumero();
}

QString TOtr_CobBanc_IntArq_HSBC::GetLocalPagamentoPadrao()
{
    return QStringLiteral("ATE O VENCIMENTO PAGUE PREFERENCIALMENTE NO HSBC\r\nAPOS O VENCIMENTO PAGUE SOMENTE NO HSBC");
}

QString TOtr_CobBanc_IntArq_HSBC::CampoLivre(const TOtr_CobBanc_TiTulo &ATitulo) { return CampoLivreHSBC(ATitulo, &ZD); }

QString TOtr_CobBanc_IntArq_HSBC::CalcularDigitoCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return DigitoCodigoBarra(CodigoBarraSemDigitoHSBC(ATitulo));
}

QString TOtr_CobBanc_IntArq_HSBC::GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    QString lCodigo = CodigoBarraSemDigitoHSBC(ATitulo);
    // The digit is computed from the 43 characters before the insertion changes them; the result
    // has 44, with the digit as the fifth.
    lCodigo.insert(4, DigitoCodigoBarra(lCodigo));
    return lCodigo;
}

// Assembles the 44 characters itself instead of reusing GetCodigoBarra, but takes the check digit
// from the barcode's own calculation.
QString TOtr_CobBanc_IntArq_HSBC::GetRepresentacaoNumerica(const TOtr_CobBanc_TiTulo &ATitulo)
{
    // "399" whatever the account says; the fields filled as stored.
    return LinhaDigitavel(QStringLiteral("3999") + CalcularDigitoCodigoBarra(ATitulo) + FatorEValor(ATitulo) +
                          CampoLivreHSBC(ATitulo, &Z));
}

bool TOtr_CobBanc_IntArq_HSBC::GerarRemessa400(TOtr_CobBanc_Controle &, QStringList &) { Recusar400(); }
bool TOtr_CobBanc_IntArq_HSBC::LerRetorno400(TOtr_CobBanc_Controle &, const QStringList &) { Recusar400(); }

// Returns an empty text for every code, and is still handed to the return description below as its
// translator.
QString TOtr_CobBanc_IntArq_HSBC::GetDescricaoMotivoRejeicao(const QString &) { return QString(); }

const TRetornoBanco240 *TOtr_CobBanc_IntArq_HSBC::RetornoBanco240() const
{
    // A function-local static, so the returned pointer stays valid and the caller must not delete
    // it. The lambda lets two members be set by name after the positional values, before the
    // description is built.
    static const TRetornoBanco240 lRetorno("HSBC retorno CNAB 240", [] {
        TPosicoesRetorno240 p{53, 5, 59, 12, 71, 10, 38, 11, 40, true, true};
        p.SeuNumeroTamanho = 15;
        p.DataOcorrenciaOuVazia = true;
        return p;
    }(), &GetDescricaoMotivoRejeicao);
    return &lRetorno;
}
