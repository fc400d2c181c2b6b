#pragma once
#include <QString>
#include <exception>
#include <memory>

// Error reports to the vendor's service. The service itself is a later
// subsystem's: it implements IErrorReporter and registers it here. Until one is
// registered, errors reach the system log only. A reporter receives the class
// and the message already masked (no password, token or certificate in it).

class IErrorReporter {
public:
    virtual ~IErrorReporter() = default;
    // Queues the report and returns at once; pErrorClass names where the error
    // happened (empty for the application's handler).
    virtual void SendErrorReport(const QString &pClasse, const QString &pMensagem, const QString &pErrorClass) = 0;
};

class TErrorReport {
public:
    TErrorReport() = delete;

    static void SetReporter(std::shared_ptr<IErrorReporter> pReporter);
    static std::shared_ptr<IErrorReporter> Reporter();

    // Operator messages (validation, point of sale, stock blocks), a terminating
    // application and the in-house version 2099 are never reported.
    static bool DeveEnviar(const std::exception &E);

    // From any thread: the calling thread waits while the GUI thread checks and
    // hands the report over. pRegistradoPeloChamador: the caller logs E itself,
    // so without a reporter nothing is written here.
    static void Enviar(const std::exception &E, const QString &pClassName, bool pRegistradoPeloChamador);
};
