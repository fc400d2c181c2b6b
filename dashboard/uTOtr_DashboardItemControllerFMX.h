#pragma once
#include "dashboard/uT_DashboardCarregador.h"

// Loads the tiles of one dashboard page: group by group a connection, the tiles'
// Reload, and a thread registered with the connection as its default database. Each
// tile's result (or error) is shown as soon as it arrives; a failing tile does not
// stop its group.
class TOtr_DashboardItemControllerFMX : public TDashboardCarregador {
    Q_OBJECT
public:
    using TDashboardCarregador::TDashboardCarregador;
    ~TOtr_DashboardItemControllerFMX() override { AguardarThreads(); }

    // A connection that cannot be opened raises; groups started before it go on.
    void Reload(bool pForce, TDashboardPeriodoTipo pPeriodoTipo, const QString &pPeriodo, qint32 pEmpresa) override;
    void ReloadIndividual(TDashboardItemDados *pFrame, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                          const QString &pPeriodo, qint32 pEmpresa) override;

protected:
    QString NomeClasse() const override { return QStringLiteral("TOtr_DashboardItemControllerFMX"); }

private:
    void Carregar(TDashboardItemDados *pFrame, const TConexaoGrupo &c, bool pForce, TDashboardPeriodoTipo pPeriodoTipo,
                  const QString &pPeriodo, qint32 pEmpresa);
};
