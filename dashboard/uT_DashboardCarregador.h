#pragma once
#include <QObject>
#include <QString>
#include <atomic>
#include <exception>
#include <functional>
#include <vector>

#include "dashboard/uT_DashboardItemDados.h"

class TAbsDataBase;
class TAbsTransaction;
class TAbsQuery;

// What the two tile loaders share: the tiles in three thread groups, the groups'
// loading flags, and the means of a load: a connection of its own per thread (made
// with the default database's last connection data), a read-only transaction and
// one query, a thread, and the blocking hand-over to the GUI thread, where every
// control, flag and Loaded changes. The loaders differ in the order of a load's steps.
class TDashboardCarregador : public QObject {
    Q_OBJECT
public:
    struct TFrmList {
        TDashboardItemDados *Frame = nullptr;
        bool Ignore = false;
    };

    explicit TDashboardCarregador(QObject *pParent = nullptr);
    // Waits for the running threads (they hand their results over to this thread).
    ~TDashboardCarregador() override;

    void Add(TDashboardItemDados *pFrame);
    void clearFrames();
    bool isLoading() const { return FLoading1 || FLoading2 || FLoadingPesada; }
    bool FullLoaded() const;
    virtual void Reload(bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa) = 0;
    virtual void ReloadIndividual(TDashboardItemDados *pFrame, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                                  const QString &pPeriodo, qint32 pEmpresa) = 0;
    const std::vector<TFrmList> &Lista(TThreadGroup pGrupo) const;
    // Threads still running (tests wait for 0; the destructor too).
    int ThreadsAtivas() const { return FThreads.load(); }

    // Where a tile's failure is reported (the error reporter of the interface); unset, it is dropped.
    static std::function<void(const std::exception &E, const QString &pClassName)> &SendException();

protected:
    struct TConexaoGrupo {
        TAbsDataBase *Base = nullptr;
        TAbsTransaction *Transacao = nullptr;
        TAbsQuery *Query = nullptr;
    };
    static TConexaoGrupo AbrirConexao();
    static void FecharConexao(TConexaoGrupo &c);
    void NaTelaEspera(const std::function<void()> &pFuncao);
    void Iniciar(std::function<void()> pCorpo);
    // Waits for the running threads. A loader's own destructor calls it first: the threads call
    // its members, which are gone by the time the base's destructor runs.
    void AguardarThreads();
    // Reports E under the loader's class name; on the GUI thread.
    void Reportar(const std::exception &E) const;
    virtual QString NomeClasse() const = 0;
    bool &Flag(TThreadGroup g);
    std::vector<TFrmList> &ListaMut(TThreadGroup g);

private:
    std::vector<TFrmList> FDashItemList1, FDashItemList2, FDashItemListPesada;
    bool FLoading1 = false, FLoading2 = false, FLoadingPesada = false;
    std::atomic<int> FThreads{0};
};
