// The members of the component's parts that reach back to the component: a title's checks
// against the bank of its component, an occurrence's bank texts, the assignor's bank widths,
// the notice of a bank change. Apart from the parts themselves, so that the title, the
// assignor, the occurrence and the bank facade are declared below the component that owns them.
#include <QScopeGuard>
#include <QIODevice>

#include <algorithm>

#include "boleto/EDOZuBoleto.h"
#include "boleto/TDOZuBRCode.h"
#include "boleto/TDOZuBanco.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/TDOZuBoletoFCClass.h"
#include "boleto/TDOZuCedente.h"
#include "boleto/TDOZuOcorrencia.h"
#include "boleto/TDOZuTitulo.h"

namespace {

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

// --- TDOZuOcorrencia

QString TDOZuOcorrencia::Descricao() const
{
    return fpAOwner->DOZuBoleto()->Banco().TipoOcorrenciaToDescricao(fTipo);
}

QString TDOZuOcorrencia::CodigoBanco() const
{
    return fpAOwner->DOZuBoleto()->Banco().TipoOcorrenciaToCod(fTipo);
}

// --- TDOZuCedente

void TDOZuCedente::SetAgencia(const QString &AValue)
{
    if (AValue == FAgencia)
        return;
    FAgencia = Normalizar(AValue, FDOZuBoleto->Banco().TamanhoAgencia());
}

void TDOZuCedente::SetConta(const QString &AValue)
{
    if (AValue == FConta)
        return;
    FConta = Normalizar(AValue, FDOZuBoleto->Banco().TamanhoConta());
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

void TDOZuTitulo::EnviarEmail(const QString &sPara, const QString &sAssunto, const QStringList *sMensagem,
                              bool EnviaPDF, const QStringList *sCC, const QStringList *Anexos,
                              const QStringList *AReplyTo, const QStringList *sBCC)
{
    if (!FDOZuBoleto->DOZuBoletoFC())
        throw EDOZuBoleto(QStringLiteral("Nenhum componente \"DOZuBoletoFC\" associado"));
    if (FDOZuBoleto->ListadeBoletos().IsEmpty())
        throw EDOZuBoleto(QStringLiteral("Nenhum Título encontrado na Lista de Boletos"));
    if (!FDOZuBoleto->MAIL())
        throw EDOZuBoleto(QStringLiteral("Nenhum componente \"DOZuMail\" associado"));
    TDOZuBoletoFCClass &lFC = *FDOZuBoleto->DOZuBoletoFC();
    lFC.SetIndiceImprimirIndividual(FDOZuBoleto->ListadeBoletos().IndexOf(this));
    const auto lVolta = qScopeGuard([&lFC] { lFC.SetIndiceImprimirIndividual(-1); });
    FDOZuBoleto->EnviarEmail(sPara, sAssunto, sMensagem, EnviaPDF, sCC, Anexos, AReplyTo, sBCC);
}

// --- TDOZuBanco

void TDOZuBanco::SetTipoCobranca(TDOZuTipoCobranca AValue)
{
    if (AValue == fTipoCobranca)
        return;
    auto lNovo = CriarBancoClass(AValue);
    if (fLocalPagamento == fBancoClass->GetLocalPagamento())
        fLocalPagamento.clear();
    fBancoClass = std::move(lNovo);
    fTipoCobranca = AValue;
    if (fDOZuBoleto->OnQuandoAlterarBanco)
        fDOZuBoleto->OnQuandoAlterarBanco(this);
}
