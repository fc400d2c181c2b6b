#include "boleto/TDOZuTitulo.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cmath>

#include "TPZ_Date.h"
#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBRCode.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuBoletoFCClass.h"

namespace {

bool FimDeSemana(qint64 ADia) { return TPZ_Date::FinalDeSemana(double(ADia)); }

// A whole number written left-filled with zeros to ATamanho, a longer one cut to its first
// digits; any other text, and zero, as given. A bank that sets no size keeps the number.
QString AjustarNumero(const QString &AValue, int ATamanho)
{
    // Plain digits that fit are only zero-filled (a return sets a portfolio a title).
    const qsizetype n = AValue.size();
    if (n > 0 && n <= ATamanho && n < 10 &&
        std::all_of(AValue.begin(), AValue.end(), [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; }) &&
        std::any_of(AValue.begin(), AValue.end(), [](QChar c) { return c != u'0'; }))
        return n == ATamanho ? AValue : AValue.rightJustified(ATamanho, u'0');
    bool lOk = false;
    const int lNumero = AValue.trimmed().toInt(&lOk, 10);
    if (!lOk || lNumero <= 0)
        return AValue;
    const QString lTexto = QString::number(lNumero);
    if (ATamanho <= 0)
        return lTexto;
    return lTexto.size() >= ATamanho ? lTexto.left(ATamanho) : lTexto.rightJustified(ATamanho, u'0');
}

}  // namespace

TDateTime DOZuIncDiasUteis(TDateTime AData, int ADias)
{
    const double lHora = AData - std::floor(AData);
    qint64 lDia = qint64(std::floor(AData));
    if (ADias <= 0) {
        while (FimDeSemana(lDia))
            ++lDia;
        return double(lDia) + lHora;
    }
    // The first step lands on the first working day after the date; each further five
    // working days are one week.
    do
        ++lDia;
    while (FimDeSemana(lDia));
    lDia += qint64((ADias - 1) / 5) * 7;
    for (int i = 0; i < (ADias - 1) % 5; ++i) {
        do
            ++lDia;
        while (FimDeSemana(lDia));
    }
    return double(lDia) + lHora;
}

int DOZuDiasUteisEntre(TDateTime AInicio, TDateTime AFim)
{
    if (AInicio == 0 || AInicio >= AFim)
        return 0;
    const qint64 lInicio = qint64(std::floor(AInicio));
    const qint64 lFim = qint64(std::floor(AFim));
    const qint64 lTotal = lFim - lInicio;
    qint64 lUteis = (lTotal / 7) * 5;
    for (qint64 lDia = lInicio + (lTotal / 7) * 7 + 1; lDia <= lFim; ++lDia)
        lUteis += FimDeSemana(lDia) ? 0 : 1;
    return int(lUteis);
}

// --- TDOZuBoletoPIXQRCode

void TDOZuBoletoPIXQRCode::PIXQRCodeDinamico(const QString &AURL, const QString &ATXID, const TDOZuTitulo &ATitulo)
{
    if (AURL.isEmpty() || ATXID.isEmpty())
        throw EDOZuBoleto(QStringLiteral("URL e TXID é obrigatório!"));
    const TDOZuCedente &lCedente = ATitulo.DOZuBoleto()->Cedente();
    TDOZuPIXQRCodeDinamico lBRCode;
    lBRCode.SetIgnoreErrors(true);
    lBRCode.SetMerchantName(lCedente.Nome());
    lBRCode.SetMerchantCity(lCedente.Cidade());
    // The CEP's digits, eight of them: a typed dash must not cost the last digit.
    QString lCEP;
    for (const QChar c : lCedente.CEP())
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            lCEP += c;
    lBRCode.SetPostalCode(lCEP.size() >= 8 ? lCEP.left(8) : lCEP.rightJustified(8, u'0'));
    lBRCode.SetURL(AURL);
    Femv = lBRCode.AsString();
    Furl = AURL;
    FtxId = ATXID;
}

// --- TDOZuTitulo

TDOZuTitulo::TDOZuTitulo(TDOZuBoleto *ADOZuBoleto)
    : FDOZuBoleto(ADOZuBoleto), FOcorrenciaOriginal(this)
{
    const TDOZuCedente &lCedente = FDOZuBoleto->Cedente();
    FLocalPagamento = FDOZuBoleto->Banco().LocalPagamento();
    FDataProcessamento = FDOZuBoleto->Agora();
    FCarteiraEnvio = lCedente.ResponEmissao() == tbCliEmite ? tceCedente : tceBanco;
    FCaracTitulo = lCedente.CaracTitulo();
}

TDOZuTitulo::~TDOZuTitulo() = default;

TDOZuTitulo::TListas &TDOZuTitulo::Listas()
{
    if (!FListas)
        FListas = std::make_unique<TListas>();
    return *FListas;
}

const TDOZuTitulo::TListas &TDOZuTitulo::ListasOuVazias() const
{
    static const TListas kVazias;
    return FListas ? *FListas : kVazias;
}

TDOZuBoletoRetornoWS &TDOZuTitulo::RetornoWeb()
{
    if (!FRetornoWeb)
        FRetornoWeb = std::make_unique<TDOZuBoletoRetornoWS>();
    return *FRetornoWeb;
}

const TDOZuBoletoRetornoWS &TDOZuTitulo::RetornoWeb() const { return const_cast<TDOZuTitulo *>(this)->RetornoWeb(); }

void TDOZuTitulo::SetVencimento(TDateTime AValue)
{
    if (AValue == FVencimento)
        return;
    FVencimento = AValue;
    Atualizar(FProtesto);
    Atualizar(FNegativacao);
}

QString TDOZuTitulo::NossoNumero() const
{
    // Read for every barcode and record: the bank is asked only for an all-zero number
    // that a web-service answer can fill.
    if (!FRetornoWeb)
        return FNossoNumero;
    const QString &lRetornado = FRetornoWeb->DadosRet.TituloRet.NossoNumero;
    if (FNossoNumero.isEmpty() || lRetornado.isEmpty())
        return FNossoNumero;
    for (const QChar c : FNossoNumero)
        if (c != u'0')
            return FNossoNumero;
    const int lTamanho = FDOZuBoleto->Banco().CalcularTamMaximoNossoNumero(FCarteira, FNossoNumero,
                                                                          FDOZuBoleto->Cedente().Convenio());
    if (FNossoNumero.size() == 1 || FNossoNumero.size() == lTamanho)
        FNossoNumero = lRetornado;
    return FNossoNumero;
}

void TDOZuTitulo::SetNossoNumero(const QString &AValue)
{
    const auto lDigito = [](QChar c) { return c.unicode() >= u'0' && c.unicode() <= u'9'; };
    QString lDigitos;
    if (std::all_of(AValue.begin(), AValue.end(), lDigito)) {
        lDigitos = AValue;
    } else {
        lDigitos.reserve(AValue.size());
        for (const QChar c : AValue)
            if (lDigito(c))
                lDigitos += c;
    }
    const int lTamanho =
        FDOZuBoleto->Banco().CalcularTamMaximoNossoNumero(FCarteira, lDigitos, FDOZuBoleto->Cedente().Convenio());
    if (lDigitos.size() > lTamanho)
        throw EDOZuBoleto(QStringLiteral("Tamanho Máximo do Nosso Número é: %1").arg(lTamanho));
    FNossoNumero = lDigitos.rightJustified(lTamanho, u'0');
}

void TDOZuTitulo::SetCarteira(const QString &AValue)
{
    if (AValue == FCarteira)
        return;
    FCarteira = AjustarNumero(AValue, FDOZuBoleto->Banco().TamanhoCarteira());
}

void TDOZuTitulo::SetValorDocumento(const Currency &AValue)
{
    // NBR 5891 on the two discarded decimals: above 50 up, below 50 down, 50 to the even
    // cent; a negative amount by its absolute value.
    const qint64 lRaw = AValue.Raw();
    const qint64 lAbsoluto = lRaw < 0 ? -lRaw : lRaw;
    qint64 lCentavos = lAbsoluto / 100;
    const qint64 lDescartado = lAbsoluto % 100;
    if (lDescartado > 50 || (lDescartado == 50 && (lCentavos % 2) != 0))
        ++lCentavos;
    FValorDocumento = Currency::FromRaw((lRaw < 0 ? -lCentavos : lCentavos) * 100);
}

void TDOZuTitulo::SetCodigoMora(const QString &AValue)
{
    if (AValue == FCodigoMora)
        return;
    if (AValue.isEmpty() || !FDOZuBoleto->Banco().CodigosMoraAceitos().contains(AValue))
        throw EDOZuBoleto(QStringLiteral("Código de Mora/Juros informado não é permitido para este banco!"));
    FCodigoMora = AValue;
}

void TDOZuTitulo::SetCodigoGeracao(const QString &AValue)
{
    if (AValue == FCodigoGeracao)
        return;
    const bool lCodigoDoBanco = AValue.size() == 3 && FDOZuBoleto->Cedente().ResponEmissao() == tbBancoEmite;
    if (!lCodigoDoBanco && (AValue.isEmpty() || !FDOZuBoleto->Banco().CodigosGeracaoAceitos().contains(AValue)))
        throw EDOZuBoleto(QStringLiteral("Código de Geração Inválido!"));
    FCodigoGeracao = AValue;
}

bool TDOZuTitulo::ImprimeCarne() const
{
    const TDOZuBoletoFCClass *lFC = FDOZuBoleto->DOZuBoletoFC();
    return lFC && lFC->LayOut() == lCarne;
}

void TDOZuTitulo::SetParcela(int AValue)
{
    if (ImprimeCarne() && AValue > FTotalParcelas)
        throw EDOZuBoleto(QStringLiteral("Numero da Parcela Atual deve ser menor que o Total de Parcelas do Carnê"));
    FParcela = AValue;
}

void TDOZuTitulo::SetTotalParcelas(int AValue)
{
    if (ImprimeCarne() && AValue < FParcela)
        throw EDOZuBoleto(
            QStringLiteral("Numero da Parcela Atual deve ser menor ou igual o Total de Parcelas do Carnê"));
    FTotalParcelas = AValue;
}

void TDOZuTitulo::Atualizar(TInstrucaoDias &AInstrucao) const
{
    if (FVencimento <= 0)
        return;
    if (AInstrucao.Data != 0)
        AInstrucao.Dias = AInstrucao.Tipo == diUteis ? DOZuDiasUteisEntre(FVencimento, AInstrucao.Data)
                                                      : DaysBetween(FVencimento, AInstrucao.Data);
    else if (AInstrucao.Dias > 0)
        AInstrucao.Data = AInstrucao.Tipo == diUteis ? DOZuIncDiasUteis(FVencimento, AInstrucao.Dias)
                                                      : FVencimento + AInstrucao.Dias;
}

void TDOZuTitulo::SetDataInstrucao(TInstrucaoDias &AInstrucao, TDateTime AValue)
{
    if (AValue == AInstrucao.Data)
        return;
    // Clearing the date must not move the empty date (a Saturday) to a Monday.
    AInstrucao.Data = (AInstrucao.Tipo == diUteis && AValue != 0) ? DOZuIncDiasUteis(AValue, 0) : AValue;
    AInstrucao.Dias = 0;
    Atualizar(AInstrucao);
}

void TDOZuTitulo::SetDiasInstrucao(TInstrucaoDias &AInstrucao, int AValue)
{
    if (AValue == AInstrucao.Dias)
        return;
    AInstrucao.Dias = AValue;
    AInstrucao.Data = 0;
    Atualizar(AInstrucao);
}

void TDOZuTitulo::SetTipoDiasInstrucao(TInstrucaoDias &AInstrucao, TDOZuTipoDiasIntrucao AValue)
{
    if (AValue == AInstrucao.Tipo)
        return;
    AInstrucao.Tipo = AValue;
    if (AInstrucao.Dias > 0)
        AInstrucao.Data = 0;
    Atualizar(AInstrucao);
}

void TDOZuTitulo::SetDataProtesto(TDateTime AValue) { SetDataInstrucao(FProtesto, AValue); }
void TDOZuTitulo::SetDiasDeProtesto(int AValue) { SetDiasInstrucao(FProtesto, AValue); }
void TDOZuTitulo::SetTipoDiasProtesto(TDOZuTipoDiasIntrucao AValue) { SetTipoDiasInstrucao(FProtesto, AValue); }
void TDOZuTitulo::SetDataNegativacao(TDateTime AValue) { SetDataInstrucao(FNegativacao, AValue); }
void TDOZuTitulo::SetDiasDeNegativacao(int AValue) { SetDiasInstrucao(FNegativacao, AValue); }
void TDOZuTitulo::SetTipoDiasNegativacao(TDOZuTipoDiasIntrucao AValue)
{
    SetTipoDiasInstrucao(FNegativacao, AValue);
}

TDOZuBoletoPIXQRCode &TDOZuTitulo::QrCode()
{
    // Made on first use, as the web-service answer.
    if (!FQrCode)
        FQrCode = std::make_unique<TDOZuBoletoPIXQRCode>();
    if (FQrCode->emv().isEmpty() && FRetornoWeb) {
        const TDOZuBoletoTituloRet &lRetorno = FRetornoWeb->DadosRet.TituloRet;
        FQrCode->Setemv(lRetorno.EMV);
        FQrCode->Seturl(lRetorno.URL);
        FQrCode->SettxId(lRetorno.TxId);
    }
    return *FQrCode;
}

void TDOZuTitulo::SetQrCode(TDOZuBoletoPIXQRCode *AValue)
{
    FQrCode.reset(AValue ? AValue : new TDOZuBoletoPIXQRCode);
}

TDOZuDadosNFe *TDOZuTitulo::CriarNFeNaLista()
{
    auto *lNFe = new TDOZuDadosNFe;
    FListaDadosNFe.Add(lNFe);
    return lNFe;
}

void TDOZuTitulo::CarregaLogoEmp(QImage &APicture) const
{
    if (!FArquivoLogoEmp.isEmpty() && QFileInfo::exists(FArquivoLogoEmp))
        APicture.load(FArquivoLogoEmp);
}

int TDOZuTitulo::IndiceParaImprimir() const
{
    if (!FDOZuBoleto->DOZuBoletoFC())
        throw EDOZuBoleto(QStringLiteral("Nenhum componente \"DOZuBoletoFC\" associado"));
    if (FDOZuBoleto->ListadeBoletos().IsEmpty())
        throw EDOZuBoleto(QStringLiteral("Nenhum Título encontrado na Lista de Boletos"));
    return FDOZuBoleto->ListadeBoletos().IndexOf(this);
}

void TDOZuTitulo::Imprimir() { FDOZuBoleto->Imprimir(IndiceParaImprimir()); }

void TDOZuTitulo::Imprimir(QIODevice *AStream) { FDOZuBoleto->Imprimir(IndiceParaImprimir(), AStream); }

QString TDOZuTitulo::GerarPDF() { return FDOZuBoleto->GerarPDF(IndiceParaImprimir()); }

void TDOZuTitulo::GerarPDF(QIODevice *AStream) { FDOZuBoleto->GerarPDF(IndiceParaImprimir(), AStream); }
