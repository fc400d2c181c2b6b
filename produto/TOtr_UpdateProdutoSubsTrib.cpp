/*
 * Writes selected tax fields of one product and fiscal group straight into PRODUTO_FISCAL, one
 * class for tax substitution values and one for the origin of the goods. Each Atualizar runs in
 * its own transaction on the object's Transaction(), and passes a failure on after rolling back.
 */
#include "produto/TOtr_UpdateProdutoSubsTrib.h"

#include "TAbsDataBase.h"
#include "TAbsTransaction.h"
#include "TPZ_Numeric.h"
#include "uT_TipoComumException.h"
#include "enums/TMercadoriaOrigem.h"

namespace {

// Marked noreturn so that the Campo methods can end with this call without returning a value.
[[noreturn]] void Indisponivel()
{
    throw TExceptionRecursoNaoDisponivel(QStringLiteral("Recurso indisponivel para esta Unit"));
}

}  // namespace

// These classes work without a dataset, so asking for a field is always an error.
TField *TOtr_UpdateProdutoSubsTrib::Campo(const QString &)
{
    Indisponivel();
}

TField *TOtr_UpdateProdutoOrigem::Campo(const QString &)
{
    Indisponivel();
}

void TOtr_UpdateProdutoSubsTrib::Atualizar()
{
    // Both amounts must be positive after rounding to two decimals, otherwise the stored values
    // stay as they are. Rounding serves this test only; the unrounded values are written.
    if (TPZ_Numeric::Arredondar(FValorSubTrib, 2, true) <= 0 || TPZ_Numeric::Arredondar(FBaseCalcSubTrib, 2, true) <= 0)
        return;
    Transaction()->StartTransaction();
    try {
        Transaction()->AbsDataBase()->ExecuteSQL(
            Transaction(),
            QStringLiteral("update PRODUTO_FISCAL set BC_SUBS_TRIBUTARIA = ?, ALIQ_ICMS_FCP = ?, VALOR_ICMS = ?, "
                           "PERC_RED_ICMS_ST = ?, VALOR_SUBS_TRIBUTARIA = ?, FCP_ST_BASE = ?, FCP_ST = ? "
                           "where FK_PRODUTO = ? and FK_PRODUTO_FISCAL_GRUPO = ?"),
            {Variant(FBaseCalcSubTrib), Variant(FALIQ_ICMS_FCP), Variant(FVALOR_ICMS), Variant(FPERC_RED_ICMS_ST),
             Variant(FValorSubTrib), Variant(FBaseCalcFCPSubTrib), Variant(FValorFCPSubTrib), Variant(FProdutoID),
             Variant(FFiscalGrupoID)});
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
}

void TOtr_UpdateProdutoOrigem::Atualizar()
{
    Transaction()->StartTransaction();
    try {
        TAbsDataBase *lBase = Transaction()->AbsDataBase();
        lBase->ExecuteSQL(Transaction(),
                          QStringLiteral("update PRODUTO_FISCAL set ORIGEM_MERCADORIA = ? "
                                         "where FK_PRODUTO = ? and FK_PRODUTO_FISCAL_GRUPO = ?"),
                          {Variant(int(FOrigem)), Variant(FProdutoID), Variant(FFiscalGrupoID)});
        // For direct imports, internal code 60 becomes 10, but only where FK_BL_DESC_INTERNO is
        // filled; other codes are kept. It shares the transaction with the update above, so origin
        // and code change together or not at all.
        if (FOrigem == MercOr_ImportacaoDireta)
            lBase->ExecuteSQL(Transaction(),
                              QStringLiteral("update PRODUTO_FISCAL set ICMS_CST_INTERNO = '10' where FK_PRODUTO = ? "
                                             "and FK_PRODUTO_FISCAL_GRUPO = ? and ICMS_CST_INTERNO = '60' "
                                             "and FK_BL_DESC_INTERNO is not null"),
                              {Variant(FProdutoID), Variant(FFiscalGrupoID)});
        Transaction()->Commit();
    } catch (...) {
        Transaction()->Rollback();
        throw;
    }
}
