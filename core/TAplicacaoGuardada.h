#pragma once
#include <QObject>
#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <utility>

class QEvent;

// What an event handler throws ends at the application's exception handler and
// never crosses Qt's event loop, which cannot carry it. The screens register the
// handler; without one the message goes to the log.
void TratarExcecaoDeEvento(const std::exception &E);
void SetTratadorExcecaoDeEvento(std::function<void(const std::exception &E)> pTratador);

// Runs a handler: what it throws goes to TratarExcecaoDeEvento. False when it threw.
template <class TEvento, class... TArgs>
bool DispararEvento(const TEvento &pEvento, TArgs &&...pArgs)
{
    if constexpr (std::is_constructible_v<bool, const TEvento &>)
        if (!static_cast<bool>(pEvento))
            return true;
    try {
        pEvento(std::forward<TArgs>(pArgs)...);
        return true;
    } catch (const std::exception &E) {
        TratarExcecaoDeEvento(E);
    } catch (...) {
        TratarExcecaoDeEvento(std::runtime_error("Unknown exception"));
    }
    return false;
}

// The Qt application of the program (QApplication) or of a tool (QCoreApplication)
// with the last guard: an exception that still reaches notify is handled there.
template <class TBase>
class TAplicacaoGuardada : public TBase {
public:
    using TBase::TBase;
    bool notify(QObject *pReceptor, QEvent *pEvento) override
    {
        try {
            return TBase::notify(pReceptor, pEvento);
        } catch (const std::exception &E) {
            TratarExcecaoDeEvento(E);
        } catch (...) {
            TratarExcecaoDeEvento(std::runtime_error("Unknown exception"));
        }
        return false;
    }
};
