/*
 * Checks that work handed to TPZ_Threads runs on a pool thread or on the application's main
 * thread, that delays are kept and that exceptions stay inside the task. The tasks report through
 * variables captured by reference, and the test body polls those while it turns the Qt event loop.
 * That pumping is essential: calls meant for the main thread wait in its queue, so a plain
 * blocking wait in the test would hold up the very calls it waits for.
 */
#include "TPZ_Threads.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMutex>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <stdexcept>

namespace {

// Generous: a deadline that only a hung task reaches, never a speed check.
constexpr int kEsperaMaxima = 20000;

// Returns true as soon as the condition holds and false once the deadline passes. The condition is
// tested first, so one that is already true succeeds without handling an event.
template <typename F>
bool EsperarProcessandoEventos(F &&pCondicao)
{
    QDeadlineTimer prazo(kEsperaMaxima);
    while (!pCondicao()) {
        if (prazo.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(1);
    }
    return true;
}

TEST(TPZ_Threads, RunRodaNumaThreadDoPool)
{
    std::atomic<QThread *> onde{nullptr};
    TPZ_Threads::Run([&] { onde = QThread::currentThread(); });
    ASSERT_TRUE(EsperarProcessandoEventos([&] { return onde.load() != nullptr; }));
    EXPECT_NE(onde.load(), QCoreApplication::instance()->thread());
}

TEST(TPZ_Threads, ExcecaoEFuncaoVaziaFicamNaTarefa)
{
    std::atomic<bool> depois{false};
    TPZ_Threads::Run([] { throw std::runtime_error("falha em segundo plano"); });
    TPZ_Threads::Run(TAbsRunnable());
    TPZ_Threads::RunfterDelay(TAbsRunnable(), 1);
    TPZ_Threads::RunAfterDelayInUIThread([] { throw std::runtime_error("falha na interface"); }, 1);
    TPZ_Threads::RunAfterDelayInUIThread(TAbsRunnable(), 1);
    // Runs after the throwing and empty calls, so reaching it shows that they did not break the
    // event loop.
    TPZ_Threads::RunAfterDelayInUIThread([&] { depois = true; }, 5);
    EXPECT_TRUE(EsperarProcessandoEventos([&] { return depois.load(); }));
    // The flag covers only the last call; tasks may still be in the pool.
    EXPECT_TRUE(QThreadPool::globalInstance()->waitForDone(kEsperaMaxima));
}

TEST(TPZ_Threads, RunfterDelayEsperaAntesNoPool)
{
    QElapsedTimer relogio;
    relogio.start();
    std::atomic<qint64> decorrido{-1};
    std::atomic<QThread *> onde{nullptr};
    TPZ_Threads::RunfterDelay([&] {
        // Stored before the time, because the polling loop stops on the time and onde is read
        // right after.
        onde = QThread::currentThread();
        decorrido = relogio.elapsed();
    }, 50);
    ASSERT_TRUE(EsperarProcessandoEventos([&] { return decorrido.load() >= 0; }));
    EXPECT_GE(decorrido.load(), 50);
    EXPECT_NE(onde.load(), QCoreApplication::instance()->thread());
}

TEST(TPZ_Threads, RunAfterDelayInUIThreadRodaNaThreadPrincipalEmOrdem)
{
    // Plain lists suffice, since only the main thread touches them.
    QList<int> ordem;
    QList<QThread *> threads;
    // Each task finishes before the next starts, so their calls reach the
    // queue in this order; none runs until the event loop turns.
    for (int i = 0; i < 5; ++i) {
        TPZ_Threads::RunAfterDelayInUIThread([&ordem, &threads, i] {
            ordem.append(i);
            threads.append(QThread::currentThread());
        }, 0);
        ASSERT_TRUE(QThreadPool::globalInstance()->waitForDone(kEsperaMaxima));
    }
    EXPECT_TRUE(ordem.isEmpty());
    ASSERT_TRUE(EsperarProcessandoEventos([&] { return ordem.size() == 5; }));
    EXPECT_EQ(ordem, (QList<int>{0, 1, 2, 3, 4}));
    for (QThread *t : threads)
        EXPECT_EQ(t, QCoreApplication::instance()->thread());
}

TEST(TPZ_Threads, RunAfterDelayInUIThreadNaoEsperaERespeitaAtraso)
{
    QElapsedTimer relogio;
    relogio.start();
    qint64 decorrido = -1;
    TPZ_Threads::RunAfterDelayInUIThread([&] { decorrido = relogio.elapsed(); }, 60);
    // Returned at once: the call has not run yet, it needs the event loop.
    EXPECT_EQ(decorrido, -1);
    ASSERT_TRUE(EsperarProcessandoEventos([&] { return decorrido >= 0; }));
    EXPECT_GE(decorrido, 60);
}

} // namespace
