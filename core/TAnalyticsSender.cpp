#include "TAnalyticsSender.h"

#include <QMutex>

namespace {

QMutex gTrava;
TAnalyticsSender::TEnviar gEnviar;

} // namespace

void TAnalyticsSender::SetEnviar(TEnviar pEnviar)
{
    QMutexLocker l(&gTrava);
    gEnviar = std::move(pEnviar);
}

void TAnalyticsSender::SendEvento(const QString &pEvento)
{
    TEnviar lEnviar;
    {
        QMutexLocker l(&gTrava);
        lEnviar = gEnviar;
    }
    if (!lEnviar)
        return;
    // Telemetry is never the operator's problem: a failing transport is ignored.
    try {
        lEnviar(pEvento);
    } catch (...) {
    }
}
