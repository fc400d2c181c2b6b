#include "TAplicacaoGuardada.h"

#include <QtGlobal>

namespace {

std::function<void(const std::exception &)> &Tratador()
{
    static std::function<void(const std::exception &)> lTratador;
    return lTratador;
}

}  // namespace

void SetTratadorExcecaoDeEvento(std::function<void(const std::exception &E)> pTratador)
{
    Tratador() = std::move(pTratador);
}

void TratarExcecaoDeEvento(const std::exception &E)
{
    // The handler itself must not throw into Qt either.
    try {
        if (Tratador()) {
            Tratador()(E);
            return;
        }
    } catch (const std::exception &lOutra) {
        qWarning("%s", lOutra.what());
    } catch (...) {
    }
    qWarning("%s", E.what());
}
