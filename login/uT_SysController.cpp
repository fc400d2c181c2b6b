/*
 * Runs the registered start-up services by event and priority. Each service adds its pointer on
 * construction and removes it on destruction, so the list owns nothing. Event and Priority are
 * read only when EventStart walks the list, so a derived constructor can still set them after the
 * base has registered.
 */
#include "login/uT_SysController.h"

#include "uT_TipoComumException.h"

namespace {
bool &Console()
{
    static bool l = false;
    return l;
}
} // namespace

T_SysControlled::T_SysControlled()
{
    T_SysController::GetInstance()->Add(this);
}

T_SysControlled::~T_SysControlled()
{
    T_SysController::GetInstance()->Remove(this);
}

T_SysController *T_SysController::GetInstance()
{
    // Built at the latest inside the first service's constructor, so it outlives static services
    // that call Remove as they die.
    static T_SysController l;
    return &l;
}

void T_SysController::SetConsole(bool pValor)
{
    Console() = pValor;
}

void T_SysController::Add(T_SysControlled *pControlled)
{
    FControlleds.push_back(pControlled);
}

int T_SysController::Remove(T_SysControlled *pControlled)
{
    for (size_t i = 0; i < FControlleds.size(); ++i)
        if (FControlleds[i] == pControlled) {
            FControlleds.erase(FControlleds.begin() + qsizetype(i));
            return int(i);
        }
    return -1;
}

void T_SysController::EventStart(T_SysControlledEvents pEvent)
{
    if (Console())
        return;
    // The counter is an int because VeryLow is 0: an unsigned one would wrap and never end.
    for (int lPrioridade = SysCntrlldPrrt_VeryHigh; lPrioridade >= SysCntrlldPrrt_VeryLow; --lPrioridade) {
        // Services registered during the pass wait for the next one.
        const size_t lQuantidade = FControlleds.size();
        for (size_t i = 0; i < lQuantidade && i < FControlleds.size(); ++i) {
            T_SysControlled *c = FControlleds[i];
            if (c->Event == SysCntrlldEv_Nenhum)
                throw TExceptionErroInterno(QStringLiteral("Falha na implementação: ") + c->ClassName()
                                            + QStringLiteral(".Event não definida"));
            if (c->Priority == lPrioridade && c->Event == pEvent)
                c->Execute();
        }
    }
}
