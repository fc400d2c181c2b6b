#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <exception>

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"

// A test that recreates a table of the schema in its own copy of the database
// first drops what Firebird would not leave without the table: the views,
// procedures, functions and triggers that read it and those that call them in
// turn (the tax procedures read the products, parties, order types and
// parameters; the party search rows are kept by triggers of both party tables),
// and the foreign keys of other tables that point at it (orders at parties and
// products).
inline void SoltarDependencias(TAbsDataBase *pBase, const QStringList &pTabelas)
{
    for (const QString &lTabela : pTabelas) {
        QList<QPair<QString, QString>> lChaves;
        {
            TAbsTransactionReadOnly t(pBase);
            t.StartTransaction();
            TAbsQuery q(&t);
            q.SQL().SetText(QStringLiteral(
                "select trim(fk.RDB$CONSTRAINT_NAME), trim(fk.RDB$RELATION_NAME) from RDB$REF_CONSTRAINTS r "
                "join RDB$RELATION_CONSTRAINTS fk on fk.RDB$CONSTRAINT_NAME = r.RDB$CONSTRAINT_NAME "
                "join RDB$RELATION_CONSTRAINTS pk on pk.RDB$CONSTRAINT_NAME = r.RDB$CONST_NAME_UQ "
                "where pk.RDB$RELATION_NAME = :NOME"));
            q.ParamByName(QStringLiteral("NOME")).SetAsString(lTabela.toUpper());
            for (q.Open(); !q.Eof(); q.Next())
                lChaves << qMakePair(q.Field(0).AsString(), q.Field(1).AsString());
            q.Close();
            t.Commit();
        }
        for (const auto &[lChave, lDe] : lChaves)
            pBase->ExecuteSQL(nullptr, QStringLiteral("alter table \"%1\" drop constraint \"%2\"").arg(lDe, lChave));
    }
    // Object type codes of the catalogue: 1 view, 2 trigger, 5 procedure, 15 function.
    QList<QPair<QString, int>> lObjetos;
    QStringList lPendentes = pTabelas;
    while (!lPendentes.isEmpty()) {
        const QString lNome = lPendentes.takeFirst().toUpper();
        TAbsTransactionReadOnly t(pBase);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select distinct trim(RDB$DEPENDENT_NAME), RDB$DEPENDENT_TYPE from RDB$DEPENDENCIES "
                                       "where RDB$DEPENDED_ON_NAME = :NOME and RDB$DEPENDENT_TYPE in (1, 2, 5, 15)"));
        q.ParamByName(QStringLiteral("NOME")).SetAsString(lNome);
        for (q.Open(); !q.Eof(); q.Next()) {
            const QPair<QString, int> lObjeto{q.Field(0).AsString(), q.Field(1).AsInteger()};
            if (!lObjetos.contains(lObjeto) && lObjeto.first != lNome) {
                lObjetos << lObjeto;
                lPendentes << lObjeto.first;
            }
        }
        q.Close();
        t.Commit();
    }
    // Callers before callees: a pass drops what nothing else needs any more.
    while (!lObjetos.isEmpty()) {
        QList<QPair<QString, int>> lRestantes;
        std::exception_ptr lErro;
        for (const auto &[lNome, lTipo] : lObjetos) {
            const QString lComando = lTipo == 1   ? QStringLiteral("drop view ")
                                     : lTipo == 2 ? QStringLiteral("drop trigger ")
                                     : lTipo == 5 ? QStringLiteral("drop procedure ")
                                                  : QStringLiteral("drop function ");
            try {
                pBase->ExecuteSQL(nullptr, lComando + QLatin1Char('"') + lNome + QLatin1Char('"'));
            } catch (...) {
                lErro = std::current_exception();
                lRestantes << qMakePair(lNome, lTipo);
            }
        }
        if (lRestantes.size() == lObjetos.size())
            std::rethrow_exception(lErro);
        lObjetos = lRestantes;
    }
}
