#include "TPZ_Threads.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>

namespace {

void Executar(const TAbsRunnable &pRun) noexcept
{
    if (!pRun)
        return;
    try {
        pRun();
    } catch (...) {
        // Nobody waits for a background task: an error has nowhere to go.
    }
}

void Dormir(int pDelayMiliseconds)
{
    if (pDelayMiliseconds > 0)
        QThread::msleep(static_cast<unsigned long>(pDelayMiliseconds));
}

} // namespace

void TPZ_Threads::Run(const TAbsRunnable &pRun)
{
    QThreadPool::globalInstance()->start([pRun] { Executar(pRun); });
}

void TPZ_Threads::RunfterDelay(const TAbsRunnable &pRun, int pDelayMiliseconds)
{
    QThreadPool::globalInstance()->start([pRun, pDelayMiliseconds] {
        Dormir(pDelayMiliseconds);
        Executar(pRun);
    });
}

void TPZ_Threads::RunAfterDelayInUIThread(const TAbsRunnable &pRun, int pDelayMiliseconds)
{
    QThreadPool::globalInstance()->start([pRun, pDelayMiliseconds] {
        Dormir(pDelayMiliseconds);
        // The application object lives on the main thread: a queued call to it
        // runs there, in the order the calls were queued.
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, [pRun] { Executar(pRun); }, Qt::QueuedConnection);
    });
}
