#pragma once
#include <QJsonDocument>
#include <QString>
#include <functional>
#include <optional>

#include "DateUtils.h"
#include "enums/TDashboardItem.h"
#include "enums/TDashboardPeriodoTipo.h"

class TAbsTransaction;
class TAbsQuery;

enum TThreadGroup { ThrdGrp_1, ThrdGrp_2, ThrdGrp_Pesada };
enum TTamanhoMonitor { TTmMntr_Pequeno, TTmMntr_Medio, TTmMntr_Grande };

// Up to 1280 pixels small, up to 1600 medium, above that large.
TTamanhoMonitor TamanhoMonitor(int pLarguraAreaTrabalho);

// What the tile loader sees of a dashboard tile: its kind and thread group, its load
// states, its data as a JSON document and the tile cache in CACHE_DASHBOARD. The
// tile's widget derives from it and shows the states; onLoading runs on a loader
// thread and touches no control, everything else runs on the GUI thread.
class TDashboardItemDados {
public:
    using TOnReload = std::function<void(TDashboardItemDados *pFrame, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                                         const QString &pPeriodo, qint32 pEmpresa)>;

    TDashboardItemDados();
    virtual ~TDashboardItemDados() = default;

    TThreadGroup ThreadGroup() const { return FThreadGroup; }
    TDashboardItem Tipo() const { return FTipo; }
    bool Habilitado() const { return FHabilitado; }
    virtual void SetHabilitado(bool pValue) { FHabilitado = pValue; }
    bool Loading() const { return FLoading; }
    const QJsonDocument &MetaData() const { return FMetaData; }
    QString Erro() const { return FErro; }
    QString Info() const { return FInfo; }
    // The server time of the data the last load brought (a cache row's, or the write's).
    std::optional<TDateTime> DataDados() const { return FDataDados; }

    // The contract of a tile.
    virtual void onLoading(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce,
                           TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa) = 0;
    virtual void onLoadComplete(TAbsTransaction *pTransaction, TAbsQuery *pQuery,
                                TDashboardPeriodoTipo pPeriodoTipo) = 0;
    virtual void onLoadError(const QString &pError) { FErro = pError; }
    // Accepts a load unless one runs or the tile is disabled; keeps the parameters
    // for the tile's own reload button.
    virtual bool Reload(bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa);

    // The loader's steps on the GUI thread: the data arrived (content shown), the
    // group ended (reload possible again), an individual load could not start.
    virtual void MostrarConteudo() {}
    virtual void SetDataAtualizacao(TDateTime) {}
    virtual void FimCarga() { FLoading = false; }
    void ChegouDados();
    void RestaurarAposFalha();

    TOnReload onReload;
    bool Loaded = false;

protected:
    // Looks a fresh row (25 minutes) up; true fills FMetaData and keeps the row's time.
    bool CheckCache(TAbsTransaction *pTransaction, TAbsQuery *pQuery, const QString &pPeriodo, qint32 pEmpresa,
                    qint32 pUsuario);
    // Writes FMetaData (nothing when it is empty), stamped with the server's time.
    void SaveCache(TAbsTransaction *pTransaction, TAbsQuery *pQuery, const QString &pPeriodo, qint32 pEmpresa,
                   qint32 pUsuario);
    // The figure, or chart, contract of onLoading: cache, compute, cache.
    void CarregarComCache(TAbsTransaction *pTransaction, TAbsQuery *pQuery, bool pForce, const QString &pPeriodo,
                          qint32 pEmpresa, const std::function<QJsonDocument()> &pCalcular);

    TThreadGroup FThreadGroup = ThrdGrp_1;
    TDashboardItem FTipo = TDshbdIt_VendasGeral;
    QJsonDocument FMetaData;
    QString FInfo;
    QString FErro;
    bool FHabilitado = true;
    TDashboardPeriodoTipo FCurrentPeriodoTipo = TDshbdPrdTp_Mensal;
    QString FCurrentPeriodo;
    qint32 FCurrentEmpresa = 0;
    std::optional<TDateTime> FDataDados;

private:
    bool FLoading = false;
};
