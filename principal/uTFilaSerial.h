#pragma once
#include <QMutex>
#include <QWaitCondition>
#include <deque>
#include <functional>
#include <memory>

class TAbsDataBase;
class TAbsTransaction;
class TOtr_AtualizacaoItem;

// A parameterless method bound to its object.
using TMeuMetodoBackground = std::function<void()>;

// Runs queued methods one at a time, in the order they came, on a thread of the
// global pool. Every item queued shares the queue's one connection and one
// transaction; running one method at a time is what keeps them single-threaded.
class TFilaSerial {
public:
    TFilaSerial();
    // Pending methods are dropped; a running one is waited for, since it uses
    // the connection that goes with the queue.
    ~TFilaSerial();
    TFilaSerial(const TFilaSerial &) = delete;
    TFilaSerial &operator=(const TFilaSerial &) = delete;

    // Binds the item to the queue's connection and queues its load. Returns at once.
    void Enfileirar(TOtr_AtualizacaoItem *pAtuItem);
    // Starts the next method unless one is running.
    void ExecutarProxima();

    TAbsDataBase *BaseDados() const { return FBaseDados.get(); }
    TAbsTransaction *Transaction() const { return FTransaction; }
    bool Executando();
    // Blocks until nothing runs and nothing waits its turn.
    void AguardarOcioso();

private:
    void Enfileirar(TMeuMetodoBackground pMetodo);
    // Under FLock.
    void IniciarSeOcioso();

    std::unique_ptr<TAbsDataBase> FBaseDados;
    TAbsTransaction *FTransaction = nullptr; // owned by FBaseDados
    std::deque<TMeuMetodoBackground> FQueue;
    bool FExecutando = false;
    bool FEncerrando = false;
    QMutex FLock;
    QWaitCondition FOcioso;
};

// The process's one serial queue, created at start and freed at the end.
class TOtr_AtualizacaoMeuSistemaBackground {
public:
    TOtr_AtualizacaoMeuSistemaBackground();
    ~TOtr_AtualizacaoMeuSistemaBackground();

    TFilaSerial *FilaSerial() const { return FFilaSerial.get(); }

    // Null outside INICIALIZAR..FINALIZAR.
    static TOtr_AtualizacaoMeuSistemaBackground *getInstance();
    static void INICIALIZAR();
    // Waits for the load under way before the queue's connection goes.
    static void FINALIZAR();

private:
    std::unique_ptr<TFilaSerial> FFilaSerial;
};
