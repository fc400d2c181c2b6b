/*
 * Asks SEFAZ for the status of its service and keeps the verdict and its message for later
 * reading. SetEmpresaID and then SetModelo must configure the component before a check means
 * anything. A check comes from the timer, from GetServicoEmOperacao or from a direct call, and all
 * three go through ConsultarStatus. That method turns exceptions of the request into "not in
 * operation" and, when a listener is set, sends it a text report.
 */
#include "emission/TOtr_NotaFiscalEletronicaConsultaServico.h"

#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TDOZuNFe.h"
#include "TNFeWebServices.h"
#include "emission/TOtr_NotaFiscalEletronicaSetCfgDOZuNFe.h"
#include "enums/TProgressOperacao.h"

TOtr_NotaFiscalEletronicaConsultaServico::TOtr_NotaFiscalEletronicaConsultaServico(TBaseOwner AOwner, bool pTimer,
                                                                                   TAbsDataBase *pBase)
    : TBase(AOwner, pBase), FDoZuNFE(TDOZuDFe::Create<TDOZuNFe>())
{
    // The interval is set even when the timer is not started, so a caller can start it later
    // through Timer().
    FTimer.setInterval(kIntervaloMs);
    // The timer is also the connection's context object, so the lambda holding this is
    // disconnected when that member is destroyed.
    QObject::connect(&FTimer, &QTimer::timeout, &FTimer, [this] { ConsultarStatus(); });
    if (pTimer)
        FTimer.start();
}

TOtr_NotaFiscalEletronicaConsultaServico::~TOtr_NotaFiscalEletronicaConsultaServico()
{
    FTimer.stop();
}

TOtr_NotaFiscalEletronicaSetCfgDOZuNFe *TOtr_NotaFiscalEletronicaConsultaServico::GetCfgDOZu()
{
    return TOtr_NotaFiscalEletronicaSetCfgDOZuNFe::Instancia();
}

void TOtr_NotaFiscalEletronicaConsultaServico::SetEmpresaID(qint32 pValue)
{
    FEmpresaID = pValue;
    qint32 lEmpresa = pValue;
    GetCfgDOZu()->SetCfg(FDoZuNFE.get(), lEmpresa);
}

void TOtr_NotaFiscalEletronicaConsultaServico::SetModelo(int pValue)
{
    // SetTipo reads fields of the shared applier, not FEmpresaID, so this must directly follow
    // SetEmpresaID with no other company set up in between.
    FModelo = pValue;
    if (pValue == kModeloNFe)
        GetCfgDOZu()->SetTipo(FDoZuNFE.get(), moNFe);
    else if (pValue == kModeloNFCe)
        GetCfgDOZu()->SetTipo(FDoZuNFE.get(), moNFCe);
}

// Makes a new request on each call; ServicoEmOperacao() only repeats the last verdict.
bool TOtr_NotaFiscalEletronicaConsultaServico::GetServicoEmOperacao()
{
    ConsultarStatus();
    return FServicoEmOperacao;
}

void TOtr_NotaFiscalEletronicaConsultaServico::ConsultarStatus()
{
    // With no company there is nothing to ask: the old verdict is cleared and no report is sent,
    // so timer ticks stay silent.
    if (FEmpresaID == 0) {
        FServicoEmOperacao = false;
        FServicoEmOperacaoMgs.clear();
        return;
    }
    QString lMensagem;
    try {
        DOZuNFe::TWebServices &ws = FDoZuNFE->WebServices();
        ws.StatusServico().Executar();
        // Only status 107, service in operation, counts as up. An answer of 108, for example,
        // gives false and keeps SEFAZ's own reason as the message.
        FServicoEmOperacao = ws.StatusServico().cStat() == 107;
        lMensagem = ws.StatusServico().xMotivo();
    } catch (const Exception &e) {
        FServicoEmOperacao = false;
        lMensagem = QString::fromUtf8(kForaDoAr) + e.Message();
    } catch (const std::exception &e) {
        FServicoEmOperacao = false;
        lMensagem = QString::fromUtf8(kForaDoAr) + QString::fromUtf8(e.what());
    }
    // Stored before the listener is tested, so the message can be read even when nobody listens.
    FServicoEmOperacaoMgs = lMensagem;
    if (!FStatusAutomatico)
        return;
    // The server's clock, as every fiscal time of the program.
    QString lData;
    try {
        lData = DateTimeToQDateTime(Transaction()->AbsDataBase()->GetDateTime())
                    .toString(QStringLiteral("dd/MM/yyyy - hh:mm:ss"));
    } catch (const std::exception &) {
        // The workstation's clock stands in when the database's time fails, so the report still
        // goes out.
        lData = QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy - hh:mm:ss"));
    }
    const QString lQuebra = QStringLiteral("\r\n");
    QString lRelatorio = QString::fromLatin1(kTracos) + lQuebra + QStringLiteral("Status do Serviço em :") + lData
        + lQuebra + lMensagem + lQuebra;
    if (!FServicoEmOperacao)
        lRelatorio += QString::fromUtf8(kDicaContingencia) + lQuebra;
    lRelatorio += QString::fromLatin1(kTracos);
    FStatusAutomatico(nullptr, lRelatorio, 0, 0, ProgressOp_Atualizar);
}
