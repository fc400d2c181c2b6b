/*
 * Computes working-day dates and counts, and keeps a title's derived values consistent when one of
 * them is written. The public protest and negativation setters pass their own record to three
 * shared helpers, which clear whichever of date or day count should be derived and leave the rest
 * to Atualizar. SetVencimento runs Atualizar on both records, so the due date may be set before or
 * after the instructions. Optional parts (lists, web answer, QR code) are allocated on first use.
 */
#include "boleto/TDOZuTitulo.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cmath>

#include "TPZ_Date.h"
#include "boleto/EDOZuBoleto.h"

namespace {

bool FimDeSemana(qint64 ADia) { return TPZ_Date::FinalDeSemana(double(ADia)); }

}  // namespace

TDateTime DOZuIncDiasUteis(TDateTime AData, int ADias)
{
    // The time of day is set aside so the loops step over whole days, and is added back to the
    // result.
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
    // From a working day, seven calendar days always hold five working ones, so only the remainder
    // is walked. Six days after a Friday: the first step gives Monday, (6 - 1) / 5 = 1 adds a
    // week, the remainder is 0, and the result is the Monday after.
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
    // Whole weeks count five each wherever they start; the loop then tests the zero to six days
    // left. From a Friday to the Monday ten days later: 5 for the week, then Saturday, Sunday and
    // Monday add 1, giving 6.
    qint64 lUteis = (lTotal / 7) * 5;
    for (qint64 lDia = lInicio + (lTotal / 7) * 7 + 1; lDia <= lFim; ++lDia)
        lUteis += FimDeSemana(lDia) ? 0 : 1;
    return int(lUteis);
}

// --- TDOZuTitulo

TDOZuTitulo::~TDOZuTitulo() = default;

TDOZuTitulo::TListas &TDOZuTitulo::Listas()
{
    if (!FListas)
        FListas = std::make_unique<TListas>();
    return *FListas;
}

const TDOZuTitulo::TListas &TDOZuTitulo::ListasOuVazias() const
{
    // One empty set shared by all titles, so reading through a const title allocates nothing.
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
    // Must be stored before the updates, which read it. An instruction that already has a date
    // keeps it and gets a new day count; one with only a count gets its date now.
    FVencimento = AValue;
    Atualizar(FProtesto);
    Atualizar(FNegativacao);
}

void TDOZuTitulo::SetValorDocumento(const Currency &AValue)
{
    // NBR 5891 on the two discarded decimals: above 50 up, below 50 down, 50 to the even
    // cent; a negative amount by its absolute value.
    const qint64 lRaw = AValue.Raw();
    // Rounding works on the magnitude, and the sign returns at the end. Raw 12350 (1.2350) gives
    // 123 cents with 50 left over; 123 is odd, so it becomes 1.24. Raw 12450 stays at 124 cents,
    // also 1.24.
    const qint64 lAbsoluto = lRaw < 0 ? -lRaw : lRaw;
    qint64 lCentavos = lAbsoluto / 100;
    const qint64 lDescartado = lAbsoluto % 100;
    if (lDescartado > 50 || (lDescartado == 50 && (lCentavos % 2) != 0))
        ++lCentavos;
    FValorDocumento = Currency::FromRaw((lRaw < 0 ? -lCentavos : lCentavos) * 100);
}

void TDOZuTitulo::SetParcela(int AValue)
{
    // Both counters start at 1, so for a payment book the total has to be raised before the
    // instalment number.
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
    // The date wins when both are set; the count is used only while the date is empty.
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
    // Without this reset, clearing the date would let Atualizar rebuild it from the old count.
    AInstrucao.Dias = 0;
    Atualizar(AInstrucao);
}

void TDOZuTitulo::SetDiasInstrucao(TInstrucaoDias &AInstrucao, int AValue)
{
    if (AValue == AInstrucao.Dias)
        return;
    AInstrucao.Dias = AValue;
    // Emptying the date makes the new count the source. A count of 0 therefore clears the
    // instruction's date too.
    AInstrucao.Data = 0;
    Atualizar(AInstrucao);
}

void TDOZuTitulo::SetTipoDiasInstrucao(TInstrucaoDias &AInstrucao, TDOZuTipoDiasIntrucao AValue)
{
    if (AValue == AInstrucao.Tipo)
        return;
    AInstrucao.Tipo = AValue;
    // A positive count is kept and its date recalculated under the new kind of days; otherwise the
    // date stays and the count is derived from it.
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
    // Tests the pointer rather than calling RetornoWeb(), which would create an answer. While the
    // payload is empty, each call overwrites url and txId as well; once it is filled, later
    // answers are ignored.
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
    // The previous holder is deleted, so references obtained earlier from QrCode() become invalid.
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
    // With no path or no such file, APicture keeps its content; a file that cannot be decoded
    // leaves it a null image.
    if (!FArquivoLogoEmp.isEmpty() && QFileInfo::exists(FArquivoLogoEmp))
        APicture.load(FArquivoLogoEmp);
}
