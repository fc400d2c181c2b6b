#pragma once
#include <QHash>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <functional>
#include <memory>

#include "TAbsDataBase.h"

class TAbsQuery;
class TAbsTransaction;
class TRelDocumento;
class TRelGerador;
class TRelatorio;

// Runs a report off the GUI thread on connections of its own: opens its data
// (pre-statement blocks and views in a read-only transaction, parameters bound)
// and lays its pages out, publishing each page as it is ready. The GUI
// thread's connection and transactions stay free meanwhile. The callbacks run
// on the GUI thread, through the context object: once it is gone they are dropped.
//
// The report, and the queries handed in, belong to the run until it ends; the
// owner keeps them (and this object) alive, and its destructor cancels and waits.
class TTrd_GerarRelatorio : public QThread {
public:
    TTrd_GerarRelatorio(TRelatorio &pRelatorio, QObject *pContexto);
    ~TTrd_GerarRelatorio() override;

    // The settings of each connection the report reads, by name ("" the default one).
    QHash<QString, TConexao> FConexoes;
    // Queries handed in by the caller: on this thread's connection while the run lasts.
    QList<TAbsQuery *> FQueries;
    // The user whose context the connections take (SP_SET_USUARIO_ID); 0 none.
    qint32 FUsuarioID = 0;
    // The caller's writes, on this thread, in a write transaction of the default connection
    // committed before the data open: rows that live with the connection are read by the report.
    std::function<void(TAbsTransaction *pTransaction)> FAntes;

    // The document exists: its pages follow one by one.
    std::function<void(std::shared_ptr<TRelDocumento>)> FIniciar;
    std::function<void(int pPagina)> FPagina;
    // pVazio: the main pipeline found no rows, and no page was laid out.
    std::function<void(bool pVazio)> FFinish;
    std::function<void(const QString &pErro)> FFinishError;

    void Cancelar();
    bool Concluido() const { return FConcluido; }
    // Waits for every run of the process (program end, before the connections go).
    static void AguardarTodos();

protected:
    void run() override;

private:
    void Trabalhar(bool &pVazio);
    void Postar(std::function<void()> pAcao);

    TRelatorio &FRelatorio;
    QPointer<QObject> FContexto;
    QMutex FTrava;
    TRelGerador *FGerador = nullptr;
    bool FCancelar = false;
    bool FConcluido = false;
};
