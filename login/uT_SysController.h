#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

#include "TComponent.h"

// The start-up event hub: controlled services register themselves for one of the
// three start-up events with a priority; EventStart runs those of an event,
// highest priority first, in registration order within one priority.
enum T_SysControlledEvents : quint8 { SysCntrlldEv_LoadIni, SysCntrlldEv_LoginBefore, SysCntrlldEv_LoginAfter };
enum T_SysControlledPriority : quint8 {
    SysCntrlldPrrt_VeryLow,
    SysCntrlldPrrt_Low,
    SysCntrlldPrrt_Medium,
    SysCntrlldPrrt_High,
    SysCntrlldPrrt_VeryHigh
};
inline constexpr quint8 SysCntrlldEv_Nenhum = 255;

class T_SysControlled {
public:
    // Registers itself with the controller: Event unset (255), Priority medium.
    T_SysControlled();
    virtual ~T_SysControlled();
    T_SysControlled(const T_SysControlled &) = delete;
    T_SysControlled &operator=(const T_SysControlled &) = delete;

    virtual void Execute() = 0;
    // The dynamic type's own name, as every class of the program answers it.
    QString ClassName() const { return NomeDaClasse(typeid(*this)); }

    T_SysControlledPriority Priority = SysCntrlldPrrt_Medium;
    quint8 Event = SysCntrlldEv_Nenhum;
};

class T_SysController {
public:
    static T_SysController *GetInstance();

    void Add(T_SysControlled *pControlled);
    int Remove(T_SysControlled *pControlled);
    int Count() const { return int(FControlleds.size()); }
    template <class T>
    T *GetByClass() const
    {
        for (T_SysControlled *c : FControlleds)
            if (auto *t = dynamic_cast<T *>(c))
                return t;
        return nullptr;
    }
    // Raises EExceptionInternalError "Falha na implementação: <class>.Event não
    // definida" when a registered service has no event.
    void EventStart(T_SysControlledEvents pEvent);

    // A console program runs no service (the program is never one; tools may be).
    static void SetConsole(bool pValor);

private:
    T_SysController() = default;
    std::vector<T_SysControlled *> FControlleds;
};
