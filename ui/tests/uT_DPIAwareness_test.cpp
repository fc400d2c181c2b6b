/*
 * Checks the DPI switches without calling the platform. Two fake entry points record the context
 * they are given and then return a preset value or throw; the fixture installs them before each
 * case and takes them out afterwards. Each row sends one switch through the same four outcomes:
 * success, a zero result, an exception and no entry point. The last test goes through the normal
 * start-up instead.
 */
#include <gtest/gtest.h>

#include <QList>

#include "uT_DPIAwareness.h"

namespace {

// The entry points are plain function pointers and cannot carry captured state, so the fakes read
// and write these globals. SetUp resets them, or one case would leak into the next.
QList<qintptr> GPedidos;
int GRetornoProcesso = 1;
qintptr GRetornoThread = 1;
bool GLancar = false;

int FakeProcesso(qintptr pContexto)
{
    GPedidos << pContexto;
    if (GLancar)
        throw std::runtime_error("access violation");
    return GRetornoProcesso;
}

qintptr FakeThread(qintptr pContexto)
{
    GPedidos << pContexto;
    if (GLancar)
        throw std::runtime_error("access violation");
    return GRetornoThread;
}

struct CasoSwitch {
    const char *nome;
    bool (*chave)();
    qintptr contexto;
};

class DPIAwareness : public testing::TestWithParam<CasoSwitch> {
protected:
    void SetUp() override
    {
        GPedidos.clear();
        GRetornoProcesso = 1;
        GRetornoThread = 1;
        GLancar = false;
        TDPIAwarenessManager::SetEntryPoints(&FakeProcesso, &FakeThread);
    }
    // Leaves no pointer to the fakes behind for later tests.
    void TearDown() override { TDPIAwarenessManager::SetEntryPoints(nullptr, nullptr); }
};

}  // namespace

TEST_P(DPIAwareness, PassesItsContextAndReportsTheOutcome)
{
    const CasoSwitch &lCaso = GetParam();
    EXPECT_TRUE(lCaso.chave());
    // Exactly one call with the row's own context. Checked before the calls below add more
    // entries.
    EXPECT_EQ(GPedidos, QList<qintptr>{lCaso.contexto});

    // Zero from the platform (a refused or repeated switch), a thread switch
    // whose previous context has zero low 32 bits, and a raising call: all false.
    GRetornoProcesso = 0;
    // Not zero as a 64-bit value, but its low 32 bits are, so the switch must judge a thread
    // result by that half alone.
    GRetornoThread = qintptr(Q_INT64_C(0x100000000));
    EXPECT_FALSE(lCaso.chave());
    GLancar = true;
    // The exception must end inside the switch and become false, not reach the caller.
    EXPECT_FALSE(lCaso.chave());

    TDPIAwarenessManager::SetEntryPoints(nullptr, nullptr);
    EXPECT_FALSE(lCaso.chave()) << "missing entry point";
}

// Process and thread switches use the same contexts from -1 to -5, and both fakes record into the
// same list.
INSTANTIATE_TEST_SUITE_P(
    TDPIAwarenessManager, DPIAwareness,
    testing::Values(
        CasoSwitch{"process_unaware", &TDPIAwarenessManager::SetProcessDpiAwarenessUnaware, -1},
        CasoSwitch{"process_aware", &TDPIAwarenessManager::SetProcessDpiAwarenessAware, -2},
        CasoSwitch{"process_per_monitor", &TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitor, -3},
        CasoSwitch{"process_per_monitor_v2", &TDPIAwarenessManager::SetProcessDpiAwarenessAwarePerMonitorV2, -4},
        CasoSwitch{"process_unaware_gdi", &TDPIAwarenessManager::SetProcessDpiAwarenessUnawareGDI, -5},
        CasoSwitch{"thread_unaware", &TDPIAwarenessManager::SetThreadDpiAwarenessUnaware, -1},
        CasoSwitch{"thread_aware", &TDPIAwarenessManager::SetThreadDpiAwarenessAware, -2},
        CasoSwitch{"thread_per_monitor", &TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitor, -3},
        CasoSwitch{"thread_per_monitor_v2", &TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitorV2, -4},
        CasoSwitch{"thread_unaware_gdi", &TDPIAwarenessManager::SetThreadDpiAwarenessUnawareGDI, -5}),
    [](const auto &info) { return std::string(info.param.nome); });

TEST(TDPIAwarenessInitialization, StartsWithoutTheWindowsEntryPoints)
{
    TDPIAwarenessInitialization::INICIALIZAR();
    EXPECT_FALSE(TDPIAwarenessManager::EntryPointsResolvidos());
    // With nothing resolved the switch answers false and does not call through a null pointer.
    EXPECT_FALSE(TDPIAwarenessManager::SetThreadDpiAwarenessAwarePerMonitorV2());
}
