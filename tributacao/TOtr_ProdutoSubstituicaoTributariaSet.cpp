/*
 * Stores a product's ST base and value for one fiscal group, using a single update whose text is
 * set once and whose parameters are filled on each call.
 */
#include "tributacao/TOtr_ProdutoSubstituicaoTributariaSet.h"

#include "TAbsQuery.h"
#include "TAbsTransaction.h"

TOtr_ProdutoSubstituicaoTributariaSet::TOtr_ProdutoSubstituicaoTributariaSet(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase), FSQLProdutoUpd(std::make_unique<TAbsSQL>(Transaction()))
{
    FSQLProdutoUpd->SQL().SetText(QStringLiteral(
        "update PRODUTO_FISCAL set BC_SUBS_TRIBUTARIA = :SubstTribBase, VALOR_SUBS_TRIBUTARIA = :SubstTribValor "
        "where FK_PRODUTO = :ProdutoId and FK_PRODUTO_FISCAL_GRUPO = :FiscalGrupoID"));
}

TOtr_ProdutoSubstituicaoTributariaSet::~TOtr_ProdutoSubstituicaoTributariaSet() = default;

// Commits in its own transaction. The update inserts nothing, so a product and group pair without
// a row changes nothing and raises no error here.
void TOtr_ProdutoSubstituicaoTributariaSet::Execute(qint32 pProdutoId, qint32 pGrupoFiscalID, double pBase, double pValor)
{
    Transaction()->StartTransaction();
    try {
        FSQLProdutoUpd->ParamByName(QStringLiteral("SubstTribBase")).SetAsFloat(pBase);
        FSQLProdutoUpd->ParamByName(QStringLiteral("SubstTribValor")).SetAsFloat(pValor);
        FSQLProdutoUpd->ParamByName(QStringLiteral("ProdutoId")).SetAsInteger(pProdutoId);
        FSQLProdutoUpd->ParamByName(QStringLiteral("FiscalGrupoID")).SetAsInteger(pGrupoFiscalID);
        FSQLProdutoUpd->ExecSQL();
        FSQLProdutoUpd->Close();
        Transaction()->Commit();
    } catch (...) {
        // The statement is closed before the rollback, leaving it ready for another call, and the
        // caller receives the original exception.
        FSQLProdutoUpd->Close();
        Transaction()->Rollback();
        throw;
    }
}
