#include "TBaseDadosPadrao.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QThread>
#include <mutex>
#include "DateUtils.h"
#include "TPZ_Geral.h"
#include "Windows1252.h"
#include "uT_Constante.h"
#include "uT_TipoComumException.h"

namespace {

TBaseDadosPadrao *gPadrao = nullptr;
std::recursive_mutex gRegistroLock;
QHash<QString, TAbsDataBase *> gRegistro;
TGetEspecificoID gGetEspecificoID;
QString gPastaLog;
TBaseDadosPadrao *gLogAtivo = nullptr;

}  // namespace

TBaseDadosPadrao::TBaseDadosPadrao() : FStr(std::make_unique<TStringList>()) {}

TBaseDadosPadrao::~TBaseDadosPadrao()
{
    if (FLogGerar) {
        try {
            SetLogGerar(false);
        } catch (...) {
        }
    }
    if (gPadrao == this)
        gPadrao = nullptr;
}

QString TBaseDadosPadrao::ChaveThreadAtual()
{
    return QString::number(reinterpret_cast<quintptr>(QThread::currentThreadId()));
}

TAbsDataBase *TBaseDadosPadrao::BD()
{
    if (TPZ_Geral::IsMainThread()) {
        if (!gPadrao)
            gPadrao = new TBaseDadosPadrao();
        return gPadrao;
    }
    QString lChave;
    {
        std::lock_guard<std::recursive_mutex> lLock(gRegistroLock);
        lChave = gGetEspecificoID ? gGetEspecificoID() : ChaveThreadAtual();
    }
    if (TAbsDataBase *lBase = GetRegisterTThread(lChave))
        return lBase;
    // The crash report service is not part of this layer yet: the refusal itself is the report.
    throw TExceptionRecursoNaoDisponivel(
        QStringLiteral("TBaseDadosPadrao dentro de TThread - Use a função register, e unregister por favor!!!"));
}

TAbsDataBase *TBaseDadosPadrao::RegisterTThread(const QString &pThreadID, TAbsDataBase *pDb)
{
    std::lock_guard<std::recursive_mutex> lLock(gRegistroLock);
    auto lIt = gRegistro.find(pThreadID);
    if (lIt != gRegistro.end()) {
        if (lIt.value() == pDb)
            return pDb;
        TAbsDataBase *lOutra = lIt.value();
        gRegistro.erase(lIt);
        delete lOutra;
    }
    gRegistro.insert(pThreadID, pDb);
    return pDb;
}

TAbsDataBase *TBaseDadosPadrao::RegisterTThread(qint64 pThreadID, TAbsDataBase *pDb)
{
    return RegisterTThread(QString::number(pThreadID), pDb);
}

TAbsDataBase *TBaseDadosPadrao::UnRegisterTThread(const QString &pThreadID)
{
    std::lock_guard<std::recursive_mutex> lLock(gRegistroLock);
    return gRegistro.take(pThreadID);
}

TAbsDataBase *TBaseDadosPadrao::UnRegisterTThread(qint64 pThreadID)
{
    return UnRegisterTThread(QString::number(pThreadID));
}

TAbsDataBase *TBaseDadosPadrao::GetRegisterTThread(const QString &pThreadID)
{
    std::lock_guard<std::recursive_mutex> lLock(gRegistroLock);
    return gRegistro.value(pThreadID, nullptr);
}

TAbsDataBase *TBaseDadosPadrao::GetRegisterTThread(qint64 pThreadID)
{
    return GetRegisterTThread(QString::number(pThreadID));
}

void TBaseDadosPadrao::AddonGetEspecificoID(TGetEspecificoID pEventSession)
{
    std::lock_guard<std::recursive_mutex> lLock(gRegistroLock);
    gGetEspecificoID = std::move(pEventSession);
}

void TBaseDadosPadrao::INICIALIZAR()
{
    std::lock_guard<std::recursive_mutex> lLock(gRegistroLock);
    gPadrao = nullptr;
    gGetEspecificoID = nullptr;
    gRegistro.clear();
}

void TBaseDadosPadrao::FINALIZAR()
{
    {
        std::lock_guard<std::recursive_mutex> lLock(gRegistroLock);
        // Connections still registered belong to their threads.
        gRegistro.clear();
        gGetEspecificoID = nullptr;
    }
    delete gPadrao;
    gPadrao = nullptr;
}

void TBaseDadosPadrao::SetPastaLog(const QString &pPasta)
{
    std::lock_guard<std::recursive_mutex> lLock(gRegistroLock);
    gPastaLog = pPasta;
}

void TBaseDadosPadrao::SetLogGerar(bool pValue)
{
    if (pValue) {
        if (!FLogGerar) {
            gLogAtivo = this;
            TStringList *lStr = FStr.get();
            TAbsDataBase::SetMonitorSQL([lStr](const QString &pClasse, const QString &pObjeto, const QString &pMensagem) {
                // One lock for the whole group keeps entries of two threads apart.
                std::lock_guard<std::recursive_mutex> lLock(gRegistroLock);
                lStr->Add(QStringLiteral("Data Hora: ") + DateToStr(Now()) + QLatin1Char(' ') + TimeToStr(Now()));
                lStr->Add(pClasse + QLatin1Char('.') + pObjeto + QStringLiteral(": ") + pMensagem);
                lStr->Add(QString());
            });
        }
    } else if (FLogGerar) {
        if (gLogAtivo == this) {
            TAbsDataBase::SetMonitorSQL({});
            gLogAtivo = nullptr;
        }
        EscreverArquivoLog();
    }
    FLogGerar = pValue;
}

QString TBaseDadosPadrao::ArquivoLogAtual() const
{
    QString lPasta;
    {
        std::lock_guard<std::recursive_mutex> lLock(gRegistroLock);
        lPasta = gPastaLog;
    }
    if (lPasta.isEmpty())
        lPasta = TConstanteInitialization::PastaBase();
    if (!lPasta.endsWith(QLatin1Char('/')))
        lPasta += QLatin1Char('/');
    return lPasta + QStringLiteral("SQLZelnar_") + FormatDateTime(QStringLiteral("yyyy-mm-dd_hh-nn"), Now())
           + QStringLiteral(".log");
}

void TBaseDadosPadrao::EscreverArquivoLog()
{
    const QString lArquivo = ArquivoLogAtual();
    // Only into an existing base folder; a missing one writes nothing and says nothing.
    if (!QFileInfo(lArquivo).absoluteDir().exists())
        return;
    QByteArray lConteudo;
    {
        std::lock_guard<std::recursive_mutex> lLock(gRegistroLock);
        for (int i = 0; i < FStr->Count(); ++i)
            lConteudo += ToWindows1252(FStr->Strings(i)) + "\r\n";
    }
    QFile lSaida(lArquivo);
    if (lSaida.open(QIODevice::WriteOnly | QIODevice::Truncate))
        lSaida.write(lConteudo);
}
