#pragma once
#include <QStringList>
#include <exception>
#include <functional>

#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfgGlobals.h"

// A workstation's thread in a test of several on the kit's server: its own
// attachment (made by pConectar), registered as the thread's default database and
// configuration as the program's workers are, then pTrabalho. What fails lands in
// pErros, never across the thread.
inline void EstacaoNoServidor(const std::function<bool(TAbsDataBase &)> &pConectar, QStringList &pErros,
                              const std::function<void(TAbsDataBase &)> &pTrabalho)
{
    try {
        TAbsDataBase lBase;
        if (!pConectar(lBase)) {
            pErros << QStringLiteral("sem conexão");
            return;
        }
        const QString lChave = TSysCfgGlobals::ChaveThreadAtual();
        TBaseDadosPadrao::RegisterTThread(lChave, &lBase);
        RegisterSysCfgTThread(lChave, &lBase);
        try {
            pTrabalho(lBase);
        } catch (const std::exception &e) {
            pErros << QString::fromUtf8(e.what());
        }
        UnRegisterSysCfgTThread(lChave);
        TBaseDadosPadrao::UnRegisterTThread(lChave);
        lBase.Desconectar(false);
    } catch (const std::exception &e) {
        pErros << QString::fromUtf8(e.what());
    }
}
