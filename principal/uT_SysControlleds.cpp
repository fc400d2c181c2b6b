/*
 * Registers the program's controlled services and owns the threads that two of them start.
 * INICIALIZAR fills the service list, Execute of the monitor and of the holiday import starts a
 * thread and moves it into the shared thread list, and FINALIZAR stops the threads before it drops
 * the services.
 */
#include "principal/uT_SysControlleds.h"

#include <QList>
#include <QPointer>
#include <memory>
#include <vector>

#include "TBaseDadosPadrao.h"
#include "principal/uTTrd_ImportarFeriados.h"
#include "principal/uTTrd_InternetStatus.h"
#include "principal/uT_TerminalBroadcast.h"
#include "uT_TipoComumChaveOculta.h"

namespace {
// A static inside a function is built on first use, so the list does not depend on the
// initialisation order of other files.
std::vector<std::unique_ptr<T_SysControlled>> &Servicos()
{
    static std::vector<std::unique_ptr<T_SysControlled>> l;
    return l;
}
std::vector<std::unique_ptr<QThread>> &Threads()
{
    static std::vector<std::unique_ptr<QThread>> l;
    return l;
}
} // namespace

void T_SysControlleds::INICIALIZAR()
{
    // A second call would register each service twice; after FINALIZAR the list is empty and can
    // be filled again.
    if (!Servicos().empty())
        return;
    Servicos().push_back(std::make_unique<T_SysControlledInicializationInternetStatus>());
    Servicos().push_back(std::make_unique<T_SysControlledInicializationFeriados>());
    Servicos().push_back(std::make_unique<T_SysControlledTerminalBroadcast>());
}

void T_SysControlleds::FINALIZAR()
{
    // Every thread is asked to stop before the first wait, so they wind down side by side and not
    // one after another.
    for (auto &t : Threads())
        t->requestInterruption();
    Threads().clear();  // each waits for its thread
    Servicos().clear();
}

bool T_SysControlleds::ServidorZelnar()
{
    const QString lDominio = GetConfiguracaoOculta("DOMINIO_SERVIDOR_ZELNAR").trimmed();
    // The empty test must come first: contains() with an empty text is true for any address.
    return !lDominio.isEmpty()
           && TBaseDadosPadrao::BD()->UltimaConexao().IP.contains(lDominio, Qt::CaseInsensitive);
}

T_SysControlledInicializationInternetStatus::T_SysControlledInicializationInternetStatus()
{
    Event = SysCntrlldEv_LoginBefore;
    Priority = SysCntrlldPrrt_VeryHigh;
}

void T_SysControlledInicializationInternetStatus::Execute()
{
    if (TTrd_InternetStatus::UrlSonda().isEmpty())
        return;
    auto t = std::make_unique<TTrd_InternetStatus>();
    t->start();
    // The move hands over ownership only; the running thread object stays at its address.
    Threads().push_back(std::move(t));
}

T_SysControlledInicializationFeriados::T_SysControlledInicializationFeriados()
{
    Event = SysCntrlldEv_LoginAfter;
    Priority = SysCntrlldPrrt_Low;
}

void T_SysControlledInicializationFeriados::Execute()
{
    // Nothing to import without the vendor's address, nor on its hosted server.
    if (T_SysControlleds::ServidorZelnar() || GetConfiguracaoOculta("API_UTIL_URL").trimmed().isEmpty())
        return;
    auto t = std::make_unique<TTrd_ImportarFeriados>(TBaseDadosPadrao::BD()->UltimaConexao());
    t->start();
    Threads().push_back(std::move(t));
}
