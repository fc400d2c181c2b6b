/*
 * Keeps one process-wide connection flag and passes it to keyed listeners on the main thread.
 * gSecao guards the flag alone and is released before listeners run, so they may read the status
 * themselves; the listener map has no lock.
 */
#include "uT_InternetStatus.h"

#include <QCoreApplication>
#include <QMap>
#include <QMetaObject>
#include <QMutex>
#include <QThread>

namespace {
QMutex gSecao;
bool gStatus = true;

QMap<QString, TOnChangeInternet> &Ouvintes()
{
    static QMap<QString, TOnChangeInternet> l;
    return l;
}

void AvisarOuvintes()
{
    const bool lStatus = GetGInternetStatus();
    // Loops over a copy, so a listener may add or remove entries while it is being called.
    const auto lOuvintes = Ouvintes();
    for (const TOnChangeInternet &o : lOuvintes)
        if (o)
            o(nullptr, lStatus);
}
} // namespace

bool GetGInternetStatus()
{
    QMutexLocker l(&gSecao);
    return gStatus;
}

void SetGInternetStatus(bool pValue)
{
    {
        QMutexLocker l(&gSecao);
        gStatus = pValue;
    }
    QCoreApplication *lApp = QCoreApplication::instance();
    if (!lApp)
        return;
    if (QThread::currentThread() == lApp->thread())
        AvisarOuvintes();
    else
        // Queued, not blocking: the GUI thread may be waiting for this thread at exit.
        QMetaObject::invokeMethod(lApp, [] { AvisarOuvintes(); }, Qt::QueuedConnection);
}

void AdicionarOuvinteInternet(const QString &pChave, const TOnChangeInternet &pOuvinte)
{
    Ouvintes().insert(pChave, pOuvinte);
}

void RemoverOuvinteInternet(const QString &pChave)
{
    Ouvintes().remove(pChave);
}
