/*
 * Filters an exception and hands it to the registered reporter or, without one, to the system log
 * unless the caller logs it. Enviar moves the work to the main thread, where DeveEnviar decides
 * first and the message is masked before it leaves. The reporter sits in one slot guarded by
 * Trava.
 */
#include "uT_ErrorReporter.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThread>

#include "TPZ_Versao.h"
#include "uT_LogSistema.h"
#include "uT_TipoComumException.h"

namespace {

QMutex &Trava()
{
    static QMutex lTrava;
    return lTrava;
}

std::shared_ptr<IErrorReporter> &Registrado()
{
    static std::shared_ptr<IErrorReporter> lReporter;
    return lReporter;
}

void EnviarNaThreadPrincipal(const std::exception &E, const QString &pClassName, bool pRegistradoPeloChamador)
{
    if (!TErrorReport::DeveEnviar(E))
        return;
    if (const std::shared_ptr<IErrorReporter> lReporter = TErrorReport::Reporter()) {
        lReporter->SendErrorReport(TLogSistema::ClasseDe(E),
                                   TLogSistema::MascararSegredos(TLogSistema::MensagemDe(E)), pClassName);
    } else if (!pRegistradoPeloChamador) {
        TLogSistema::Registrar(E);
    }
}

}  // namespace

void TErrorReport::SetReporter(std::shared_ptr<IErrorReporter> pReporter)
{
    QMutexLocker l(&Trava());
    Registrado() = std::move(pReporter);
}

std::shared_ptr<IErrorReporter> TErrorReport::Reporter()
{
    // The copy keeps the reporter alive during SendErrorReport even if SetReporter replaces it
    // meanwhile, and the lock is already released by then.
    QMutexLocker l(&Trava());
    return Registrado();
}

bool TErrorReport::DeveEnviar(const std::exception &E)
{
    if (QCoreApplication::closingDown())
        return false;
    if (dynamic_cast<const TExceptionValidacao *>(&E) || dynamic_cast<const TExceptionPDVMsg *>(&E)
        || dynamic_cast<const TExceptionTravaVendaSemEstoque *>(&E))
        return false;
    return TPZ_Versao::GetCurrentVersion().MajorVersion != 2099;
}

void TErrorReport::Enviar(const std::exception &E, const QString &pClassName, bool pRegistradoPeloChamador)
{
    QCoreApplication *lApp = QCoreApplication::instance();
    // A blocking queued call from the main thread to itself would deadlock, so it runs directly
    // there.
    if (!lApp || QThread::currentThread() == lApp->thread()) {
        EnviarNaThreadPrincipal(E, pClassName, pRegistradoPeloChamador);
        return;
    }
    // E lives on this thread's stack while it waits, so the GUI thread may read it.
    QMetaObject::invokeMethod(
        lApp, [&]() { EnviarNaThreadPrincipal(E, pClassName, pRegistradoPeloChamador); },
        Qt::BlockingQueuedConnection);
}
