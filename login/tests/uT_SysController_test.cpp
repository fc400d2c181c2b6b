/*
 * Tests the order in which T_SysController runs registered services for an event, and how it
 * treats a service without one. Services register themselves when constructed and leave when
 * destroyed, so the local objects of a test are its whole setup. Each one adds its name to gOrdem
 * when executed, and that list is the evidence.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "login/uT_SysController.h"
#include "uT_TipoComumException.h"

namespace {

// Shared by all services, so a test clears it before raising an event whose order it checks.
QStringList gOrdem;

class TServico : public T_SysControlled {
public:
    // The base class is constructed before Event and Priority are set here, so the controller must
    // look at them when an event starts.
    TServico(const char *pNome, quint8 pEvento, T_SysControlledPriority pPrioridade, std::function<void()> pExtra = {})
        : FNome(QString::fromLatin1(pNome)), FExtra(std::move(pExtra))
    {
        Event = pEvento;
        Priority = pPrioridade;
    }
    void Execute() override
    {
        gOrdem << FNome;
        if (FExtra)
            FExtra();
    }
    QString FNome;
    std::function<void()> FExtra;
};

// A type of its own, because the error message names the class of the faulty service.
class TServicoSemEvento : public TServico {
public:
    using TServico::TServico;
};

} // namespace

TEST(SysController, PrioridadeMaiorPrimeiroEOrdemDeRegistroNaMesma)
{
    gOrdem.clear();
    // Declared before b, whose function refers to it, so it is destroyed after b.
    std::unique_ptr<TServico> lNovo;
    TServico a("a", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low);
    TServico b("b", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Medium, [&] {
        // Registered during the pass: visited by a later pass of lower priority only.
        if (!lNovo)
            lNovo = std::make_unique<TServico>("novo", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_VeryLow);
    });
    TServico c("c", SysCntrlldEv_LoginBefore, SysCntrlldPrrt_VeryHigh);
    TServico d("d", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_VeryHigh);
    TServico e("e", SysCntrlldEv_LoginAfter, SysCntrlldPrrt_Low);
    T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoginAfter);
    // d is very high, b medium, then a and e, both low, in the order of registration; novo,
    // created by b, still gets its turn as very low. c waits for another event and does not run.
    EXPECT_EQ(gOrdem, (QStringList{QStringLiteral("d"), QStringLiteral("b"), QStringLiteral("a"), QStringLiteral("e"),
                                   QStringLiteral("novo")}));
    // Several services fit the class, and the first registered is returned.
    EXPECT_EQ(T_SysController::GetInstance()->GetByClass<TServico>(), &a);
    // A console program runs nothing.
    gOrdem.clear();
    T_SysController::SetConsole(true);
    // c is registered for this event and would run if console mode did not prevent it.
    T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoginBefore);
    T_SysController::SetConsole(false);
    EXPECT_TRUE(gOrdem.isEmpty());
}

TEST(SysController, ServicoSemEventoFalhaQualquerEvento)
{
    TServicoSemEvento x("x", SysCntrlldEv_Nenhum, SysCntrlldPrrt_Medium);
    try {
        // x is not set for this event, yet its undefined one makes the call fail.
        T_SysController::GetInstance()->EventStart(SysCntrlldEv_LoadIni);
        FAIL();
    } catch (const TExceptionErroInterno &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Falha na implementação: TServicoSemEvento.Event não definida"));
    }
    const int lQuantos = T_SysController::GetInstance()->Count();
    // Remove returns a position, or -1 when the service is no longer registered, so a repeated
    // removal does no harm.
    EXPECT_GE(T_SysController::GetInstance()->Remove(&x), 0);
    EXPECT_EQ(T_SysController::GetInstance()->Count(), lQuantos - 1);
    EXPECT_EQ(T_SysController::GetInstance()->Remove(&x), -1);
    T_SysController::GetInstance()->Add(&x);  // its destructor removes it again
}
