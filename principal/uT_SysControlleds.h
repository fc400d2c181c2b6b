#pragma once
#include "login/uT_SysController.h"

// The controlled services of the program, registered in this order when the
// holder is initialised: the internet monitor at the login-before event, the
// holiday import and the terminal discovery responder after the login. The services of later subsystems (log upload,
// vendor notices, PIX withdrawals, error reports, telemetry, agenda) register
// here as they arrive.
class T_SysControlleds {
public:
    static void INICIALIZAR();
    // Stops the background threads the services started and forgets the services (program end, tests).
    static void FINALIZAR();
    // Whether the default database sits on the vendor's hosted server (setting DOMINIO_SERVIDOR_ZELNAR).
    static bool ServidorZelnar();
};

class T_SysControlledInicializationInternetStatus : public T_SysControlled {
public:
    T_SysControlledInicializationInternetStatus();
    void Execute() override;
};

class T_SysControlledInicializationFeriados : public T_SysControlled {
public:
    T_SysControlledInicializationFeriados();
    void Execute() override;
};
