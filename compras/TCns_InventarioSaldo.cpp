/*
 * Reads the balances one product at a time through a single reused query, sorting a missing
 * inventory, which becomes a line of the returned text, from other failures, which end the run.
 */
#include "compras/TCns_InventarioSaldo.h"

#include <memory>

#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "uT_TipoComumException.h"

QString LerSaldosInventario(qint32 pEmpresa, TDateTime pData, const QList<QPair<qint32, QString>> &pProdutos,
                            const std::function<void(qint32, const QString &, double)> &pAoLer)
{
    QString lFaltas;
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    TAbsQuery q(t.get());
    q.SQL().SetText(QStringLiteral("select SALDO from SP_GET_INVENTARIO_SALDO(:EMPRESA,:PRODUTO,:DATA)"));
    for (const auto &p : pProdutos) {
        // With a transaction per product, a failed read is rolled back alone and the loop goes on.
        t->StartTransaction();
        try {
            q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(pEmpresa);
            q.ParamByName(QStringLiteral("PRODUTO")).SetAsInteger(p.first);
            q.ParamByName(QStringLiteral("DATA")).SetAsDate(pData);
            q.Open();
            const double lSaldo = q.Field(0).AsFloat();
            q.Close();
            t->Commit();
            pAoLer(p.first, p.second, lSaldo);
        } catch (const Exception &E) {
            q.Close();
            // The commit precedes pAoLer, so an exception raised by the callback arrives here with
            // nothing left to roll back.
            if (t->InTransaction())
                t->Rollback();
            // Only this unaccented wording marks a missing inventory; if the wording that arrives
            // changes, the first such product stops the run.
            if (!E.Message().contains(QStringLiteral("Nao ha inventario para este produto no periodo informado")))
                throw TExceptionValidacao(E.Message());
            lFaltas += QStringLiteral("Não há inventário para o Produto: ") + p.second + QStringLiteral("\r\n");
        }
    }
    return lFaltas;
}
