/*
 * Runs one statement in a short read-only transaction and hands back the first column of its first
 * row.
 */
#include "pessoas/uT_PessoasSQL.h"

#include "TAbsQuery.h"
#include "TAbsTransaction.h"

Variant ValorDaBase(TAbsDataBase *pBase, const QString &pSQL, std::initializer_list<Variant> pParametros)
{
    TAbsTransactionReadOnly lTrans(pBase, QStringLiteral("Pessoas"));
    lTrans.StartTransaction();
    // A row whose column is null also gives Null, so callers can't tell it from no row.
    Variant r = Variant::Null();
    try {
        TAbsQuery q(&lTrans);
        q.SQL().SetText(pSQL);
        int i = 0;
        for (const Variant &v : pParametros)
            q.ParamByName(QStringLiteral("P%1").arg(++i)).SetValue(v);
        q.Open();
        if (!q.Eof())
            r = q.Field(0).AsVariant();
        q.Close();
    } catch (...) {
        lTrans.Rollback();
        throw;
    }
    lTrans.Commit();
    return r;
}
