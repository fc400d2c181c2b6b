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
    if (lCodigo.isEmpty())
        RecusarOcorrenciaRemessa(t.NossoNumeroCompleto(), t.fSeuNumero);
    return lCodigo;
}

bool SemProtesto(const TOtr_CobBanc_TiTulo &t) { return t.fDiasParaProtesto.isEmpty() || t.fDiasParaProtesto == u"0"; }

QString CodigoProtesto(const TOtr_CobBanc_TiTulo &t)
{
    if (SemProtesto(t))
        return QStringLiteral("3");
    if (t.fDataProtesto > t.fDataVencimento && t.fTipoDiasProtesto == TpDiaProt_CorridoNegativar)
        return QStringLiteral("8");
    return QStringLiteral("1");
}

QString DiasProtesto(const TOtr_CobBanc_TiTulo &t)
{
    if (SemProtesto(t) || t.fDataProtesto <= t.fDataVencimento)
        return QStringLiteral("00");
    return Z(QString::number(DaysBetween(t.fDataProtesto, t.fDataVencimento)), 2);
}

// With a discount, its date; the due date stands in for a discount without one.
QString DataDesconto(const TOtr_CobBanc_TiTulo &t)
{
    if (TPZ_Numeric::Arredondar(t.fValorDesconto.ToDouble(), 2, true) <= 0)
        return QStringLiteral("00000000");
    return DataDDMMAAAAProprio(t.fDataDesconto != 0 ? t.fDataDesconto : t.fDataVencimento);
}

using TContextoFontes = TContextoProprio;

DEFINIR_FONTE(kMovimento, "TipoOcorrencia", Movimento(c.T()))
DEFINIR_FONTE(kNumeroDocumento, "NumeroDocumento", c.T().fNumeroDocumento.trimmed())
DEFINIR_FONTE(kDataDesconto, "DataDesconto", DataDesconto(c.T()))
DEFINIR_FONTE(kCodigoProtesto, "TipoDiasProtesto", CodigoProtesto(c.T()))
DEFINIR_FONTE(kDiasProtesto, "DataProtesto - DataVencimento", DiasProtesto(c.T()))


constexpr TTipoCampoCnab L = Formatado(true, ' ');
constexpr TAjusteCampoCnab G = ComoGuardado;

// clang-format off
constexpr TCampoProprio kA33[]  = {{33, 52, Brancos}};
constexpr TCampoProprio kA58[]  = {{58, 58, Brancos}};
constexpr TCampoProprio kA164[] = {{164, 166, Fixo, "103"}};
constexpr TCampoProprio kA223[] = {{223, 225, Brancos}};
constexpr TCampoProprio kA226[] = {{226, 228, Brancos}};
constexpr TCampoProprio kA229[] = {{229, 230, Brancos}};
constexpr TCampoProprio kA231[] = {{231, 240, Brancos}};
constexpr TCampoProprio kL12[]  = {{12, 13, Brancos}};
constexpr TCampoProprio kL14[]  = {{14, 16, Fixo, "060"}};
constexpr TCampoProprio kL34[]  = {{34, 53, Brancos}};
constexpr TCampoProprio kL59[]  = {{59, 59, Brancos}};
constexpr TCampoProprio kL200[] = {{200, 207, Fixo, "00000000"}};
constexpr TCampoProprio kMov[]  = {{16, 17, Alfa, kMovimento, G}};
constexpr TCampoProprio kP63[]  = {{63, 77, L, kNumeroDocumento}};
constexpr TCampoProprio kP101[] = {{101, 105, Fixo, "00000"}};
constexpr TCampoProprio kP143[] = {{143, 150, Alfa, kDataDesconto, G}};
constexpr TCampoProprio kP221[] = {{221, 221, Alfa, kCodigoProtesto, G}};
constexpr TCampoProprio kP222[] = {{222, 223, Alfa, kDiasProtesto, G}};
constexpr TCampoProprio kP230[] = {{230, 239, Fixo, "0000000000"}};
constexpr TCampoProprio kR42[]  = {{42, 65, Zeros}};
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
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Modelo de 400 Bytes não disponivel para o banco BTG Pactual!"));
}

QString FatorEValor(const TOtr_CobBanc_TiTulo &t)
{
    return Z(T_CBUtil::CalcularFatorVencimento(t.fDataVencimento), 4) +
           TOtr_CobBanc_InterfaceArquivoZelnar::ValorCodigoBarra(t.fValorDocumento);
}

// Agency, carteira, nosso número, account and "0"; the line fills carteira, nosso número
// and account as stored, the barcode only their digits.
QString CampoLivre(const TOtr_CobBanc_TiTulo &t, bool AComoGuardado)
{
    const TOtr_CobBanc_ContaBancaria &c = t.fCedente.fContaBancaria;
    const auto F = AComoGuardado ? &Z : &ZD;
    return ZD(c.fCodigoAgencia, 4) + F(t.fCarteira, 2) + F(t.fNossoNumero, 11) + F(c.fNumeroConta, 7) + u'0';
}

QString CodigoBarraSemDigito(const TOtr_CobBanc_TiTulo &t)
{
    return ZD(t.fCedente.fContaBancaria.fBanco.fCodigo, 3) + u'9' + FatorEValor(t) + CampoLivre(t, false);
}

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
    static const TLayoutProprio lLayout("BTG Pactual CNAB 240", LayoutProprio240(), AdicionarCampo(CobBancLA_CNAB240));
    return lLayout;
}

QString TOtr_CobBanc_IntArq_BTGPactual::CalcularNossoNumeroCompleto(const TOtr_CobBanc_TiTulo &ATitulo)
{
    return Z(ATitulo.fNossoNumero, 20);
}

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
    return n < 2 || n > 9 ? QStringLiteral("1") : lDigito;
}

QString TOtr_CobBanc_IntArq_BTGPactual::GetCodigoBarra(const TOtr_CobBanc_TiTulo &ATitulo)
{
    QString lCodigo = CodigoBarraSemDigito(ATitulo);
    lCodigo.insert(4, CalcularDigitoCodigoBarra(ATitulo));
    return lCodigo;
}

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
    TOtr_CobBanc_InterfaceArquivoZelnar::GerarRemessa240(ACobranca, lLinhas);
    Remessa = std::move(lLinhas);
    return true;
}

bool TOtr_CobBanc_IntArq_BTGPactual::GerarRemessa400(TOtr_CobBanc_Controle &, QStringList &) { Recusar400(); }
bool TOtr_CobBanc_IntArq_BTGPactual::LerRetorno400(TOtr_CobBanc_Controle &, const QStringList &) { Recusar400(); }

bool TOtr_CobBanc_IntArq_BTGPactual::LerRetorno240(TOtr_CobBanc_Controle &ACobranca, const QStringList &Retorno)
{
    ConferirRetorno240(ACobranca, Retorno, false);
    const QString &h = Retorno.first();

    // The beneficiary as the header gives it; the bank leaves its code and the agency digit blank.
    TOtr_CobBanc_Cedente lCedente;
    lCedente.fTipoInscricao = Inscricao(TrechoCnab(h, 18, 18));
    lCedente.fNumeroCPFCGC = LerTexto(h, 19, 14);
    lCedente.fNome = LerTexto(h, 73, 30);
    TOtr_CobBanc_ContaBancaria &lConta = lCedente.fContaBancaria;
    lConta.fBanco.SetCodigo(LerTexto(h, 1, 3));
    lConta.fCodigoAgencia = LerTexto(h, 53, 5);
    lConta.fNumeroConta = LerTexto(h, 59, 12);
    lConta.fDigitoConta = LerTexto(h, 71, 1);

    // One working title for the file: what a group does not set keeps the previous value.
    TOtr_CobBanc_TiTulo lTitulo;
    TOtr_CobBanc_TiTuloList &lTitulos = ACobranca.fTitulos;
    lTitulos.Reservar(int(Retorno.size() / 2));
    for (FReg = 2; FReg < Retorno.size() - 2;) {
        const QString &lT = Retorno.at(FReg);
        const bool lSegmentoT = lT.size() >= 14 && lT.at(13) == u'T';
        if (lSegmentoT) {
            lTitulo.fCodigoRetorno = LerTexto(lT, 16, 2);
            lTitulo.fCodigoOcorrencia = LerTexto(lT, 214, 10);
            lTitulo.fNossoNumero = LerTexto(lT, 38, 20);
            lTitulo.fSeuNumero = LerTexto(lT, 106, 25);
            lTitulo.fValorDocumento = LerValor(lT, 82, 15);
            const qint32 lTipoSacado = LerInteiro(lT, 133, 1);
            lTitulo.fSacado.fTipoInscricao = lTipoSacado == 1   ? CobBancTi_PessoaFisica
                                             : lTipoSacado == 2 ? CobBancTi_PessoaJuridica
                                                                : CobBancTi_Outro;
            lTitulo.fSacado.fNumeroCPFCGC = LerTexto(lT, 134, 15);
            lTitulo.fSacado.fNome = LerTexto(lT, 149, 40);
            lTitulo.fValorDespesaCobranca = LerValor(lT, 199, 15);
            lTitulo.fMotivoRejeicaoComando = LerTexto(lT, 214, 10);
            lTitulo.fRetornoNossoNumero = false;
            lTitulo.fCedente = lCedente;
            ++FReg;
        }
        const QString &lU = Retorno.at(FReg);
        const bool lSegmentoU = FReg < Retorno.size() - 2 && lU.size() >= 14 && lU.at(13) == u'U';
        if (lSegmentoU) {
            lTitulo.fValorMoraJuros = LerValor(lU, 18, 15);
            lTitulo.fValorDesconto = LerValor(lU, 33, 15);
            lTitulo.fValorAbatimento = LerValor(lU, 48, 15);
            lTitulo.fValorIOF = LerValor(lU, 63, 15);
            lTitulo.fValorPago = LerValor(lU, 78, 15);
            lTitulo.fValorLiquidoACreditar = LerValor(lU, 93, 15);
            lTitulo.fDataOcorrencia = LerData(lU, 138);
            if (const TDateTime lCredito = LerDataOuVazia(lU, 146); lCredito != 0)
                lTitulo.fDataCredito = lCredito;
            ++FReg;
        }
        if (lSegmentoT || lSegmentoU)
            lTitulos.Add(lTitulo);
        else
            ++FReg;  // another segment or a second lote's records: passed over
    }
    return true;
}
