#pragma once
#include <QString>
#include <QtGlobal>
#include <exception>
#include <functional>

class TAbsDataBase;
class TSysCfg;
class TSysCfgLoader;

// The configuration of the calling thread. The main thread uses one global tree
// and loader without locking; a worker thread that reads settings registers a
// pair of its own, bound to its own connection, and unregisters when it ends:
//     TBaseDadosPadrao::RegisterTThread(id, base);  RegisterSysCfgTThread(id, base);
//     ... work ...
//     TBaseDadosPadrao::UnRegisterTThread(id);      UnRegisterSysCfgTThreadId(id);
// A worker that reads before registering gets TExceptionRecursoNaoDisponivel.
TSysCfg *GSysCfg();
TSysCfgLoader *GSysCfgLoader();

// Builds and loads the worker's pair under the decimal text of its id. True when
// registered and loaded, or already registered; false when building or loading
// failed, and then nothing stays registered.
bool RegisterSysCfgTThread(qint64 ThreadId, TAbsDataBase *Base);
bool RegisterSysCfgTThread(const QString &Key, TAbsDataBase *Base);
// Frees the pair; true unless freeing failed (a key never registered is true).
bool UnRegisterSysCfgTThread(const QString &Key);
bool UnRegisterSysCfgTThreadId(qint64 ThreadId);

class TSysCfgGlobals {
public:
    TSysCfgGlobals() = delete;
    // Creates the empty main tree and loader (after the database layer's set-up)
    // and makes the tree the reader behind SysCfgGeralPadrao(); FINALIZAR frees
    // them, loading nothing.
    static void INICIALIZAR();
    static void FINALIZAR();
    // The main thread's tree, or null outside INICIALIZAR..FINALIZAR; any thread may ask.
    static TSysCfg *ArvorePrincipal();
    // The decimal text of the calling thread's id, as the registrations key it.
    static QString ChaveThreadAtual();

    // Where the refusal of an unregistered worker is reported before it is raised,
    // with the customer number 9999 (the worker has no tree to read the real one
    // from) and the text naming the accessor; nowhere until the program sets it.
    // Runs on the worker: it must only queue the report.
    using TRelatorioErro = std::function<void(const std::exception &E, qint32 pCliente, const QString &pTexto)>;
    static void SetRelatorioErro(TRelatorioErro pRelatorio);
};
