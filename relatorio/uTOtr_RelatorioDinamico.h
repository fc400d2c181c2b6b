#pragma once
#include <vector>

#include "TBase.h"
#include "TRelDinamicoLookup.h"
#include "TSysRelatorio.h"
#include "uT_ModulosSistema.h"

class TConfig;

// The catalogue of dynamic reports (SYS_RELATORIO): which entries the menus
// show, the permission modules that guard them, and the filters of an entry.
// One instance per process; the menus themselves are built by the screens'
// library (TOtr_RelatorioDinamicoMenu), which asks this object what to add.
class TOtr_RelatorioDinamico : public TBase {
public:
    TOtr_RelatorioDinamico(TBaseOwner AOwner, TAbsDataBase *pBase);
    ~TOtr_RelatorioDinamico() override;
    void AfterConstruction() override;

    // Created on first use, with no owner and the default database.
    static TOtr_RelatorioDinamico *getInstance();
    // Start of a run: forget the instance of an earlier one.
    static void INICIALIZAR();
    // End of a run, before the connections go: the instance is freed.
    static void FINALIZAR();

    // The lookup-type dictionary the filters read (the process-wide one, filled once).
    TFieldLookupDef &FFieldLookupDef();

    static bool ExisteTabelaSysRelatorio();
    // The active entry with that key, or an empty record (ID 0) unless exactly one row answers.
    TSysRelatorio GetSysRelatorio(qint32 pID);
    // Active entries (all of them with pID 0), in the database's order.
    std::vector<TSysRelatorio> CarregarSysRelatorio(qint32 pID);
    // One module per catalogue row, whatever its status (the permission service's reader).
    std::vector<TSysModulo> GetModulosRelatorioDinamico();
    // A supplied entry is released when the column DESENVOLVIMENTO is absent or holds 1.
    bool RelatorioLiberado(qint32 pID);
    // The entry's system is the running program's, or both are of the family of ordinals 0, 7 and 14.
    static bool SistemaCompativel(const TSysRelatorio &pEntrada);
    static bool SistemaCompativel(const TSysRelatorio &pEntrada, const QString &pNomeInterno);
    // The entries a menu shows: supplied ones (pZelnar) or the customer's own, released and compatible.
    std::vector<TSysRelatorio> EntradasMenu(bool pZelnar);
    static std::vector<TSysRelatorio> EntradasMenu(const std::vector<TSysRelatorio> &pEntradas, bool pZelnar,
                                                   const QString &pNomeInterno);

    // The entry's filters, in POSICAO order, as components of pConfig.
    static void CarregarFiltros(TConfig *pConfig, const TSysRelatorio &pSysRelatorio);
};
