#pragma once
#include "dashboard/uT_DashboardCarregador.h"

// The loader of tiles placed on ordinary desktop screens. Unlike the dashboard page's
// loader it marks every group loading before it opens any connection, its threads
// are not registered as default databases, the tiles' content stays hidden until the
// end of their group, and the first failure of a group stops it: the failing tile
// reports its error and is not counted as loaded, the tiles after it are not loaded.
class TOtr_DashboardItemController : public TDashboardCarregador {
    Q_OBJECT
public:
    using TDashboardCarregador::TDashboardCarregador;
    ~TOtr_DashboardItemController() override { AguardarThreads(); }

    // A connection that cannot be opened raises; the groups not started are not left
    // loading and their tiles leave the loading state.
    void Reload(bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa) override;
    void ReloadIndividual(TDashboardItemDados *pFrame, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                          const QString &pPeriodo, qint32 pEmpresa) override;

protected:
    QString NomeClasse() const override { return QStringLiteral("TOtr_DashboardItemController"); }

private:
    // False when the tile failed: its group stops there.
    bool Carregar(TDashboardItemDados *pFrame, const TConexaoGrupo &c, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                  const QString &pPeriodo, qint32 pEmpresa);
};
