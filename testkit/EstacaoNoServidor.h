#pragma once
#include <QStringList>
#include <exception>
#include <functional>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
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

// The first column of the first row pSQL reads on pBase, Null when none: what a
// test of several workstations checks once they are done.
inline Variant PrimeiroValor(TAbsDataBase &pBase, const QString &pSQL)
{
    TAbsTransactionReadOnly t(&pBase);
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(pSQL);
    q.Open();
    const Variant v = q.Eof() ? Variant::Null() : q.Field(0).AsVariant();
    q.Close();
    t.Commit();
    return v;
}
