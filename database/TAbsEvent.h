#pragma once
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>
#include "TAbsDataBase.h"

class QObject;
class TRetornoEvento;
namespace Firebird {
class IEvents;
}

using TAbsEventAlert = std::function<void(const QString &EventName)>;

// Firebird events (POST_EVENT) for one database. It remembers the names and
// whether listening was asked for, and listens again after every reconnection:
// the database hands it its new attachment. Events arrive on a Firebird thread
// and are delivered to OnEvent on the thread that created this object, through
// its event loop, like any other queued signal.
class TAbsEvent : public TAbsDataBaseAnexo {
public:
    // pOwner, when given, becomes DB.
    explicit TAbsEvent(TAbsDataBase *pOwner = nullptr);
    ~TAbsEvent() override;
    TAbsEvent(const TAbsEvent &) = delete;
    TAbsEvent &operator=(const TAbsEvent &) = delete;

    // The alerter every database owns (its FEvent), created on first use.
    static TAbsEvent *DaBase(TAbsDataBase *pDataBase);

    TAbsDataBase *DB() const { return FDB; }
    void SetDB(TAbsDataBase *pDataBase);
    QStringList Events() const { return FEvents; }
    void SetEvents(const QStringList &pEvents);
    // The request, not whether the alerter is running.
    bool Monitoring() const { return FMonitoringRequested; }
    void SetMonitoring(bool pValue);
    TAbsEventAlert OnEvent() const { return FOnEvent; }
    void SetOnEvent(TAbsEventAlert pOnEvent) { FOnEvent = std::move(pOnEvent); }
    // The alerter is registered with the server.
    bool Ativo() const { return FAtivo; }

    void AoConectar(TAbsDataBase *pDataBase) override;
    void AoDesconectar(TAbsDataBase *pDataBase) override;

    struct TPonte;  // shared with Firebird's callback thread
    friend class TRetornoEvento;

private:
    void Iniciar();
    void Parar(bool pIgnorarErros);
    void Armar(const std::vector<unsigned char> &pBuffer);
    void Recebido(quint64 pGeracao, const std::vector<unsigned char> &pBuffer);

    TAbsDataBase *FDB = nullptr;
    TAbsEventAlert FOnEvent;
    bool FMonitoringRequested = false;
    QStringList FEvents;
    bool FAtivo = false;
    bool FAnexoRegistrado = false;  // listens for reconnections as an extra listener

    std::unique_ptr<QObject> FContexto;  // lives on the owner's thread; receives the deliveries
    std::shared_ptr<TPonte> FPonte;
    Firebird::IEvents *FFbEvents = nullptr;
    // Spent registrations: released only when listening stops, never from the callback.
    std::vector<Firebird::IEvents *> FFbEventsUsados;
    std::vector<unsigned char> FBase;  // counts the server reported last
    bool FPrimeira = true;             // the first answer carries the initial counts, not an event
    quint64 FGeracao = 0;
};
