#pragma once
#include <QString>
#include <vector>

#include "enums/TDashboardFiltro.h"
#include "enums/TDashboardPeriodoTipo.h"

struct TDashboardEmpresa {
    qint32 ID = 0;
    QString Fantasia;
};

// The last filter values of one kind of dashboard. FMesAno holds the year text for a
// yearly period and, for a monthly one, the month's item index (0 for January) in two
// digits, "/" and the year; in date mode the date text.
struct TRecordFiltros {
    TDashboardFiltro Tipo = TDshbdFltr_FiltroVendas;
    qint32 FEmpresa = 0;
    QString FMesAno;
    TDashboardPeriodoTipo FPeriodoTipo = TDshbdPrdTp_Mensal;
};

// The filter memory of the dashboard screen: at most one entry per kind, kept in
// memory for the life of the screen.
class TDashboardFiltroMemoria {
public:
    const TRecordFiltros *Procurar(TDashboardFiltro pTipo) const;
    void Gravar(const TRecordFiltros &pFiltro);
    void Limpar() { FLista.clear(); }

private:
    std::vector<TRecordFiltros> FLista;
};

// What the sales dashboard reads beyond its tiles.
class TDashboardFiltrosDados {
public:
    TDashboardFiltrosDados() = delete;

    // Active companies and the configured default company, by trade name, on a
    // transaction of the default database of its own.
    static std::vector<TDashboardEmpresa> CarregarEmpresas();
    static qint32 EmpresaPadrao();
    static bool MultiEmpresa();
    // The current user's access to the general sales report, which guards the page.
    static bool PermissaoVendas();
    // "Permissão:" + the module's description + " (" + its code + ")".
    static QString TextoPermissao();
};
