/*
 * Runs the parameterised reads of the invoice code. Linha and Valor are both built on Linhas,
 * which alone handles the query and transaction, so commit, rollback and closing sit in one place.
 */
#include "notafiscal/LeituraNota.h"

#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"

namespace LeituraNota {

void Linhas(TAbsDataBase *pBase, TAbsTransaction *pTransacao, const QString &pSQL,
            const std::vector<Variant> &pParametros, const std::function<void(TAbsQuery &)> &pLinha)
{
    TAbsTransaction *t = pBase->TransacaoDeLeitura(pTransacao);
    // Owns the query made when the database hands out none; it must outlive q, so it is declared
    // outside the if.
    std::unique_ptr<TAbsQuery> lPropria;
    TAbsQuery *q = pBase->SentencaLeitura(pSQL, t);
    if (!q) {
        lPropria = std::make_unique<TAbsQuery>(t);
        lPropria->SQL().SetText(pSQL);
        q = lPropria.get();
    }
    t->StartTransaction();
    try {
        // The query may still be open from an earlier read, so it is closed before its parameters
        // change.
        q->Close();
        for (size_t i = 0; i < pParametros.size(); ++i)
            q->Params(int(i)).SetValue(pParametros[i]);
        q->Open();
        for (; !q->Eof(); q->Next())
            pLinha(*q);
        q->Close();
        t->Commit();
    } catch (...) {
        // Exceptions from pLinha also land here; the caller still gets them.
        q->Close();
        t->Rollback();
        throw;
    }
}

std::vector<Variant> Linha(TAbsDataBase *pBase, TAbsTransaction *pTransacao, const QString &pSQL,
                           const std::vector<Variant> &pParametros)
{
    std::vector<Variant> lLinha;
    Linhas(pBase, pTransacao, pSQL, pParametros, [&](TAbsQuery &q) {
        // Later rows are skipped but still fetched, so long selects should carry "first 1".
        if (!lLinha.empty())
            return;
        for (int i = 0; i < q.FieldCount(); ++i)
            lLinha.push_back(q.Field(i).AsVariant());
    });
    return lLinha;
}

Variant Valor(TAbsDataBase *pBase, TAbsTransaction *pTransacao, const QString &pSQL,
              const std::vector<Variant> &pParametros)
{
    const std::vector<Variant> l = Linha(pBase, pTransacao, pSQL, pParametros);
    return l.empty() ? Variant::Null() : l.front();
}

double Real(const Variant &pValor)
{
    return pValor.IsNull() || pValor.IsEmpty() ? 0 : pValor.AsDouble();
}

}  // namespace LeituraNota
