#include "TPortaMensagem.h"

#include <QMutex>

namespace {

QMutex gTrava;
TPortaMensagem::TPerguntar gPerguntar;
TPortaMensagem::TAvisar gAvisar;

}  // namespace

void TPortaMensagem::SetPerguntar(TPerguntar pPerguntar)
{
    QMutexLocker l(&gTrava);
    gPerguntar = std::move(pPerguntar);
}

void TPortaMensagem::SetAvisar(TAvisar pAvisar)
{
    QMutexLocker l(&gTrava);
    gAvisar = std::move(pAvisar);
}

bool TPortaMensagem::Perguntar(const QString &pTexto, bool pPadrao)
{
    TPerguntar lPerguntar;
    {
        QMutexLocker l(&gTrava);
        lPerguntar = gPerguntar;
    }
    return lPerguntar ? lPerguntar(pTexto, pPadrao) : pPadrao;
}

void TPortaMensagem::Avisar(const QString &pTexto)
{
    TAvisar lAvisar;
    {
        QMutexLocker l(&gTrava);
        lAvisar = gAvisar;
    }
    if (lAvisar)
        lAvisar(pTexto);
}
