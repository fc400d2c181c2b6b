/*
 * Sets the DPI awareness of the process or of a thread through two replaceable function pointers.
 * The named setters each pass one context constant to SetProcesso or SetThread, which answer false
 * while the matching pointer is null. SetEntryPoints must therefore run before any setter that is
 * meant to take effect, INICIALIZAR included.
 */
#include "uT_DPIAwareness.h"

#include <QCoreApplication>
#include <QGuiApplication>

namespace {

TSetProcessDpiAwarenessContext GSetProcessDpiAwarenessContext = nullptr;
TSetThreadDpiAwarenessContext GSetThreadDpiAwarenessContext = nullptr;

}  // namespace

// Replaces both pointers at once; passing null for one switches its group of setters off.
void TDPIAwarenessManager::SetEntryPoints(TSetProcessDpiAwarenessContext pProcesso,
                                          TSetThreadDpiAwarenessContext pThread)
{
    GSetProcessDpiAwarenessContext = pProcesso;
    GSetThreadDpiAwarenessContext = pThread;
}

// True with just one of the two present, so it does not promise that both process and thread
// setters can work.
bool TDPIAwarenessManager::EntryPointsResolvidos()
{
    return GSetProcessDpiAwarenessContext || GSetThreadDpiAwarenessContext;
}

// A missing entry point, a zero result and an exception all look the same to the caller: false.
bool TDPIAwarenessManager::SetProcesso(qintptr pContexto)
{
    if (!GSetProcessDpiAwarenessContext)
        return false;
    try {
        return GSetProcessDpiAwarenessContext(pContexto) != 0;
    } catch (...) {
        return false;
    }
}

// Same contract as SetProcesso, but the call returns a context and not a flag, hence the
// conversion before the comparison with zero.
bool TDPIAwarenessManager::SetThread(qintptr pContexto)
{
    if (!GSetThreadDpiAwarenessContext)
        return false;
    try {
        // The previous context comes back; only its low 32 bits tell success.
        return quint32(quint64(GSetThreadDpiAwarenessContext(pContexto))) != 0;
    } catch (...) {
        return false;
    }
}

bool TDPIAwarenessManager::SetProcessDpiAwarenessUnaware() { return SetProcesso(DPI_AWARENESS_CONTEXT_UNAWARE); }
bool TDPIAwarenessManager::SetProcessDpiAwarenessAware() { return SetProcesso(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE); }
bool TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitor()
{
    return SetProcesso(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
}
bool TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitorV2()
{
    return SetProcesso(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}
bool TDPIAwarenessManager::SetProcessDpiAwarenessUnawareGDI()
{
    return SetProcesso(DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED);
}
bool TDPIAwarenessManager::SetThreadDpiAwarenessUnaware() { return SetThread(DPI_AWARENESS_CONTEXT_UNAWARE); }
bool TDPIAwarenessManager::SetThreadDpiAwarenessAware() { return SetThread(DPI_AWARENESS_CONTEXT_SYSTEM_AWARE); }
bool TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitor()
{
    return SetThread(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
}
bool TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitorV2()
{
    return SetThread(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
}
bool TDPIAwarenessManager::SetThreadDpiAwarenessUnawareGDI()
{
    return SetThread(DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED);
}

void TDPIAwarenessInitialization::INICIALIZAR()
{
    // user32 exists only on Windows: here the entry points stay empty and Qt's
    // own high-DPI scaling plays the part of the system's GDI scaling. The
    // policy can only be set before the application object exists.
    if (!QCoreApplication::instance())
        QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // The result is dropped: with no entry point this is a call that returns false, and start-up
    // goes on. PassThrough above keeps a fractional factor such as 1.5 unrounded.
    TDPIAwarenessManager::SetProcessDpiAwarenessUnawareGDI();
}
