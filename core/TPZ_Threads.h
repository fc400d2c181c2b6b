#pragma once
#include "uT_TipoComumEvento.h"

// Background work on Qt's global thread pool, and work handed back to the
// user-interface thread through its event loop. Every call returns at once;
// each task keeps its own copy of pRun until it has run.
class TPZ_Threads {
public:
    TPZ_Threads() = delete;

    // Runs pRun on a pool thread; an exception stays inside the task.
    static void Run(const TAbsRunnable &pRun);
    // Sleeps on a pool thread, then runs pRun there.
    static void RunfterDelay(const TAbsRunnable &pRun, int pDelayMiliseconds);
    // Sleeps on a pool thread, then queues pRun to the main thread's event
    // loop without waiting; queued calls run in arrival order and an exception
    // they raise is swallowed.
    static void RunAfterDelayInUIThread(const TAbsRunnable &pRun, int pDelayMiliseconds);
};
