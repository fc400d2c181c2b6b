#pragma once
#include <QString>
#include <functional>

// The usage events the program reports to the vendor's telemetry service
// ("login", "finaliza_pedido_venda", "pv_separacao"...). Rules only name the
// event; the transport is installed by the layer that talks to the service, and
// until one is installed an event goes nowhere. Sending never raises and never
// makes the operator wait.
class TAnalyticsSender {
public:
    using TEnviar = std::function<void(const QString &pEvento)>;

    TAnalyticsSender() = delete;

    static void SetEnviar(TEnviar pEnviar);
    static void SendEvento(const QString &pEvento);
};
