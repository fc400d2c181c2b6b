#pragma once
#include <QString>

#include "tributacao/TOtr_PedidoRecalculoFiscalBase.h"

class TAbsDataBase;
class TComponent;

// Hands out the order recalculation that serves a database build: the four
// older-build classes up to 116000, the current one above (the program's own
// builds count from 116001, see TAbsSchema::BuildBD).
class TOtr_PedidoRecalculoFiscalBaseFactory {
public:
    TOtr_PedidoRecalculoFiscalBaseFactory() = delete;

    // BUILD_BD of PARAMETROS, through the database's cache (0 when unreadable);
    // no database: the default one.
    static int getBuildBD(TAbsDataBase *pBase = nullptr);
    // The class name for a build (unsigned comparison: a negative build is the newest).
    static QString NomeDaClasse(int pBuildBD);
    // A new object of the build's class; the caller frees it.
    static TOtr_PedidoRecalculoFiscalBase *getVersion(int pBuildBD, TComponent *pOwner);
    // The build's object for one call, freed also on failure; true, errors propagate.
    static bool Recalculo(int pBuildBD, qint32 pPedido, TTipoPedidoTipo pTipoPedido);
    static bool RecalculoPedido(int pBuildBD, qint32 pPedido, TTipoPedidoTipo pTipoPedido);
};
