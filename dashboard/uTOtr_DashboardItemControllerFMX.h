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

// Loads the tiles of one dashboard page: three thread groups, each a background
// thread with a connection of its own (made with the default database's last
// connection data and registered as the thread's default database), a read-only
// transaction and one query. Each tile's result is handed to the GUI thread by a
// blocking call, so every control, flag and Loaded changes there only.
class TOtr_DashboardItemControllerFMX : public QObject {
    Q_OBJECT
public:
    struct TFrmList {
        TDashboardItemDados *Frame = nullptr;
        bool Ignore = false;
    };

    explicit TOtr_DashboardItemControllerFMX(QObject *pParent = nullptr);
    // Waits for the running threads (they hand their results over to this thread).
    ~TOtr_DashboardItemControllerFMX() override;

    void Add(TDashboardItemDados *pFrame);
    void clearFrames();
    bool isLoading() const { return FLoading1 || FLoading2 || FLoadingPesada; }
    bool FullLoaded() const;
    // A connection that cannot be opened raises; groups started before it go on.
    void Reload(bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa);
    void ReloadIndividual(TDashboardItemDados *pFrame, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                          const QString &pPeriodo, qint32 pEmpresa);
    const std::vector<TFrmList> &Lista(TThreadGroup pGrupo) const;
    // Threads still running (tests wait for 0; the destructor too).
    int ThreadsAtivas() const { return FThreads.load(); }

    // Where a tile's failure is reported (the error reporter of the interface); unset, it is dropped.
    static std::function<void(const std::exception &E, const QString &pClassName)> &SendException();

private:
    struct TConexaoGrupo {
        TAbsDataBase *Base = nullptr;
        TAbsTransaction *Transacao = nullptr;
        TAbsQuery *Query = nullptr;
    };
    static TConexaoGrupo AbrirConexao();
    static void FecharConexao(TConexaoGrupo &c);
    void Carregar(TDashboardItemDados *pFrame, const TConexaoGrupo &c, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                  const QString &pPeriodo, qint32 pEmpresa);
    void NaTelaEspera(const std::function<void()> &pFuncao);
    void Iniciar(std::function<void()> pCorpo);
    bool &Flag(TThreadGroup g);
    std::vector<TFrmList> &ListaMut(TThreadGroup g);

    std::vector<TFrmList> FDashItemList1, FDashItemList2, FDashItemListPesada;
    bool FLoading1 = false, FLoading2 = false, FLoadingPesada = false;
    std::atomic<int> FThreads{0};
};
