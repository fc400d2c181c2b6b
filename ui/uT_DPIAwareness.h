#pragma once
#include <QtGlobal>

// DPI awareness of the process and of single threads. The program runs as an
// unaware, GDI-scaled process on Windows; Qt does the scaling everywhere else,
// where the Windows entry points do not exist and every switch reports false.

// The Windows entry points, as looked up by name; either may be missing.
using TSetProcessDpiAwarenessContext = int (*)(qintptr pContexto);
using TSetThreadDpiAwarenessContext = qintptr (*)(qintptr pContexto);

class TDPIAwarenessManager {
public:
    TDPIAwarenessManager() = delete;

    static constexpr qintptr DPI_AWARENESS_CONTEXT_UNAWARE = -1;
    static constexpr qintptr DPI_AWARENESS_CONTEXT_SYSTEM_AWARE = -2;
    static constexpr qintptr DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE = -3;
    static constexpr qintptr DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 = -4;
    static constexpr qintptr DPI_AWARENESS_CONTEXT_UNAWARE_GDISCALED = -5;

    static bool SetProcessDpiAwarenessUnaware();
    static bool SetProcessDpiAwarenessAware();
    static bool SetProcessDpiAwarenessAwarePerMonitor();
    static bool SetProcessDpiAwarenessAwarePerMonitorV2();
    static bool SetProcessDpiAwarenessUnawareGDI();
    static bool SetThreadDpiAwarenessUnaware();
    static bool SetThreadDpiAwarenessAware();
    static bool SetThreadDpiAwarenessAwarePerMonitor();
    static bool SetThreadDpiAwarenessAwarePerMonitorV2();
    static bool SetThreadDpiAwarenessUnawareGDI();

    // Written once at start-up (and by tests that stand in for the platform).
    static void SetEntryPoints(TSetProcessDpiAwarenessContext pProcesso, TSetThreadDpiAwarenessContext pThread);
    static bool EntryPointsResolvidos();

private:
    static bool SetProcesso(qintptr pContexto);
    static bool SetThread(qintptr pContexto);
};

class TDPIAwarenessInitialization {
public:
    TDPIAwarenessInitialization() = delete;
    // Before the application object exists: resolves the entry points and sets
    // the process mode; the result is ignored, the program starts in any case.
    static void INICIALIZAR();
};
