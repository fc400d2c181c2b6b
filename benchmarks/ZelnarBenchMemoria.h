// Memory figures of the benchmarks: what an operation adds to the process's peak
// resident memory, read from /proc (Linux only; 0 where it cannot be read).
#pragma once
#include <QByteArray>
#include <QFile>
#include <functional>
#include <malloc.h>

namespace ZelnarBench {

inline qint64 LerStatus(const char *AChave)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith(AChave))
            return l.mid(qstrlen(AChave)).trimmed().split(' ').value(0).toLongLong() * 1024;
    return 0;
}

// The peak resident memory an operation adds, from a reset high-water mark.
inline double MiBDe(const std::function<void()> &AOperacao)
{
    // Free heap pages go back to the system first: memory an earlier run left
    // resident would otherwise be reused unseen and the operation read as 0.
    malloc_trim(0);
    QFile lLimpar(QStringLiteral("/proc/self/clear_refs"));
    if (lLimpar.open(QIODevice::WriteOnly))
        lLimpar.write("5");
    lLimpar.close();
    const qint64 lAntes = LerStatus("VmRSS:");
    AOperacao();
    return double(LerStatus("VmHWM:") - lAntes) / 1048576.0;
}

}  // namespace ZelnarBench
