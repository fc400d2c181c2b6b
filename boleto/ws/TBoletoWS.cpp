#include "boleto/ws/TBoletoWS.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

#include "TDOZuHTTP.h"
#include "boleto/TDOZuBoleto.h"
#include "boleto/ws/UtilBoletoWS.h"
#include "boleto/ws/bancos/TBoletoW_BancoBrasil.h"
#include "boleto/ws/bancos/TBoletoW_BancoBrasil_API.h"
#include "boleto/ws/bancos/TBoletoW_Caixa.h"
#include "boleto/ws/bancos/TBoletoW_Inter_API.h"
#include "boleto/ws/bancos/TBoletoW_Santander.h"
#include "boleto/ws/bancos/TBoletoW_Santander_API.h"

namespace {

// "V<n>" in any letter case, or the number n itself; "1.2" is neither.
bool Versao(const QString &AVersao, int ANumero)
{
    if (AVersao.toUpper() == QStringLiteral("V%1").arg(ANumero))
        return true;
    bool lOk = false;
    const int n = AVersao.toInt(&lOk);
    return lOk && n == ANumero;
}

bool NaThreadDaInterface()
{
    const QCoreApplication *lApp = QCoreApplication::instance();
    return lApp && lApp->inherits("QGuiApplication") && QThread::currentThread() == lApp->thread();
}

}  // namespace

TBoletoWS::TBoletoWS(TDOZuBoleto *AOwner, TDormir ADormir)
    : FBoleto(AOwner), FLog(AOwner, true), FDormir(std::move(ADormir))
{
    if (!FDormir)
        FDormir = [](quint32 AMilissegundos) { QThread::msleep(AMilissegundos); };
    FBoletoWSClass = std::make_unique<TBoletoWSClass>(this);
}

TBoletoWS::~TBoletoWS() = default;

TFabricaBoletoWS TBoletoWS::Fabrica(TDormir ADormir)
{
    return [ADormir](TDOZuBoleto &ABoleto) -> std::unique_ptr<TBoletoWSInterface> {
        return std::make_unique<TBoletoWS>(&ABoleto, ADormir);
    };
}

void TBoletoWS::DoLog(const QString &AString, TDOZuNivelLog ANivelSeveridadeLog) const
{
    FLog.DoLog(AString, ANivelSeveridadeLog, FBoletoWSClass ? FBoletoWSClass->Segredos() : QStringList());
}

TBoletoWS::TPar TBoletoWS::CriarPar(TDOZuTipoCobranca ABanco)
{
    TPar p;
    const QString lVersao = FBoleto->Configuracoes().WebService().VersaoDF();
    if (FBoleto->Cedente().IntegradoraBoleto() == tibNenhum) {
        switch (ABanco) {
        case cobItau:
            if (!Versao(lVersao, 2))
                throw EDOZuBoletoWSException(
                    QStringLiteral("Versão não implementada ou descontinuada pelo banco, verifique qual utilizar."));
            break;
        case cobBancoDoBrasilAPI:
            p.Writer = std::make_unique<TBoletoW_BancoBrasil_API>(this);
            p.Reader = std::make_unique<TRetornoEnvio_BancoBrasil_API>(FBoleto);
            break;
        case cobBancoDoBrasilWS:
            p.Writer = std::make_unique<TBoletoW_BancoBrasil>(this);
            p.Reader = std::make_unique<TRetornoEnvio_BancoBrasil>(FBoleto);
            break;
        case cobSantander:
            if (Versao(lVersao, 1)) {
                p.Writer = std::make_unique<TBoletoW_Santander_API>(this);
                p.Reader = std::make_unique<TRetornoEnvio_Santander_API>(FBoleto);
            } else {
                p.Writer = std::make_unique<TBoletoW_Santander>(this);
                p.Reader = std::make_unique<TRetornoEnvio_Santander>(FBoleto);
            }
            break;
        case cobCaixaEconomica:
            p.Writer = std::make_unique<TBoletoW_Caixa>(this);
            p.Reader = std::make_unique<TRetornoEnvio_Caixa>(FBoleto);
            break;
        case cobBancoInter:
            p.Writer = std::make_unique<TBoletoW_Inter_API>(this);
            p.Reader = std::make_unique<TRetornoEnvio_Inter_API>(FBoleto);
            break;
        default:
            break;
        }
    }
    // Banks whose web service is not written yet get the plain pair, which refuses to send.
    if (!p.Writer) {
        p.Writer = std::make_unique<TBoletoWSClass>(this);
        p.Reader = std::make_unique<TRetornoEnvioClass>(FBoleto);
    }
    return p;
}

void TBoletoWS::SetBanco(TDOZuTipoCobranca AValue)
{
    if (AValue == FBanco)
        return;
    FBanco = AValue;
    FBoletoWSClass.reset();
    FRetornoBanco.reset();
    TPar p = CriarPar(AValue);
    FBoletoWSClass = std::move(p.Writer);
    FRetornoBanco = std::move(p.Reader);
}

bool TBoletoWS::NovoTokenAutenticacao(QString &AToken, TDateTime &AValidadeToken)
{
    AToken.clear();
    SetBanco(FBoleto->Banco().TipoCobranca());
    return FBoletoWSClass->NovoTokenAutenticacao(AToken, AValidadeToken);
}

bool TBoletoWS::Enviar()
{
    if (!FSempreEmSegundoPlano && !NaThreadDaInterface())
        return EnviarNestaThread();
    // The interface keeps answering while the bank does.
    std::atomic<bool> lFeito{false};
    std::exception_ptr lErro;
    bool lResultado = false;
    std::thread lTrabalho([&] {
        try {
            lResultado = EnviarNestaThread();
        } catch (...) {
            lErro = std::current_exception();
        }
        lFeito = true;
    });
    const bool lProcessarEventos = NaThreadDaInterface();
    while (!lFeito) {
        if (lProcessarEventos)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    lTrabalho.join();
    if (lErro)
        std::rethrow_exception(lErro);
    return lResultado;
}

bool TBoletoWS::EnviarNestaThread()
{
    SetBanco(FBoleto->Banco().TipoCobranca());
    FBoletoWSClass->SetTimeOut(FBoleto->Configuracoes().WebService().TimeOut());
    bool lResultado = false;
    TListadeBoletos &lTitulos = FBoleto->ListadeBoletos();
    try {
        if (lTitulos.IsEmpty()) {
            if (FBoleto->Configuracoes().WebService().Operacao() != tpConsulta)
                return false;
            FBoletoWSClass->SetTitulo(nullptr);
            FBoletoWSClass->GerarRemessa();
            lResultado = FBoletoWSClass->Enviar();
            FRetornoWS = FBoletoWSClass->RetornoWS().trimmed();
            FRetornoBanco->SetRetWS(FRetornoWS);
            FRetornoBanco->RetornoEnvio(0);
            return lResultado;
        }
        lResultado = true;
        for (int i = 0; i < lTitulos.Count(); ++i) {
            FBoletoWSClass->SetTitulo(lTitulos.GetObject(i));
            const QString lEnvio = FBoletoWSClass->GerarRemessa();
            // Every title is sent; one refusal makes the whole send a failure.
            const bool lAceito = FBoletoWSClass->Enviar();
            lResultado = lResultado && lAceito;
            FRetornoWS = FBoletoWSClass->RetornoWS().trimmed();
            FRetornoBanco->SetRetWS(FRetornoWS);
            FRetornoBanco->SetEnvWS(lEnvio);
            FRetornoBanco->RetornoEnvio(i);
            const quint32 lPorPausa = FBoletoWSClass->QuantidadeMaximoEnvioIntervalo();
            const quint32 lPausa = FBoletoWSClass->IntervaloEnvio();
            if (lPorPausa > 0 && i > 0 && quint32(i) % lPorPausa == 0 && lPausa > 0)
                FDormir(lPausa);
        }
    } catch (const Exception &E) {
        LogarFalha(E.Message());
        throw;
    }
    return lResultado;
}

void TBoletoWS::LogarFalha(const QString &AMensagem)
{
    DoLog(QStringLiteral("Falha Envio: TBoletoWS"), logSimples);
    QString lSocket;
    if (FBoletoWSClass) {
        TDOZuHTTP &lHTTP = FBoletoWSClass->HTTPSend();
        QString lHeaders;
        for (const auto &h : lHTTP.Headers())
            lHeaders += h.first + QStringLiteral(": ") + h.second + QStringLiteral("\r\n");
        DoLog(QStringLiteral("Header:"), logParanoico);
        DoLog(lHeaders, logParanoico);
        DoLog(QStringLiteral("Cookies:"), logParanoico);
        const TDOZuWebService &lWS = FBoleto->Configuracoes().WebService();
        DoLog(lWS.ArquivoCRT(), logParanoico);
        DoLog(lWS.ArquivoKEY(), logParanoico);
        DoLog(QStringLiteral("Body:"), logParanoico);
        DoLog(QString::fromUtf8(lHTTP.Corpo()), logParanoico);
        lSocket = FBoletoWSClass->FDescricaoErroSocket;
    }
    if (FRetornoBanco && (FRetornoBanco->CodRetorno() != 0 || !FRetornoBanco->Msg().trimmed().isEmpty()))
        DoLog(QStringLiteral("Mensagem Falha Envio: ") + QString::number(FRetornoBanco->CodRetorno()) +
                  QStringLiteral("\r\n") + FRetornoBanco->Msg() + QStringLiteral("\r\n") + AMensagem + u' ' + lSocket,
              logSimples);
    else
        DoLog(QStringLiteral("Mensagem Falha Envio: ") + AMensagem + u' ' + lSocket, logSimples);
}
