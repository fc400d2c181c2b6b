/*
 * Records what a supplier charged for a product and carries that price into the product's cost,
 * its sale prices or margins and its main-supplier flag. The purchase figures must be set before
 * Execute, which reads the settings, refuses a grade product that has no grade, and then writes
 * link, cost, prices and main supplier in one transaction, so a failure undoes them together. For
 * a grade product it first sets FProdutoGradeID, which the grade helpers rely on. Inside the
 * transaction the statements go through Executar, which keeps one per SQL text.
 */
#include "compras/TOtr_AdicionaProdFornecedor.h"

#include "Auxiliares.h"
#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_Geral.h"
#include "TPZ_Numeric.h"
#include "TExceptionBancoDados.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "uT_TipoComumException.h"
#include "enums/TPedidoCompraAlteraFornecedor.h"

namespace {

// The link columns, in the order every insert and update binds them.
const char *const kLink = "IPI_PERCENTUAL = ?, PRECO_COMPRA = ?, VALOR_BRUTO = ?, DESCONTO_PERCENTUAL_1 = ?, "
                          "DESCONTO_PERCENTUAL_2 = ?, ACRESCIMO_PERCENTUAL = ?, ICMS_ST_UNITARIO = ?, FRETE = ?, "
                          "SEGURO = ?, FCP_ST_VALOR = ?, IPI_VALOR = ?, CBS = ?, IBS_UF = ?, IBS_MUN = ?, ISEL = ?";
// Same columns and order as kLink and ColunasLink. The three must change together, along with the
// markers of the insert: 15 columns plus ID, supplier and product or grade make its 18.
const char *const kLinkColunas = "IPI_PERCENTUAL, PRECO_COMPRA, VALOR_BRUTO, DESCONTO_PERCENTUAL_1, "
                                 "DESCONTO_PERCENTUAL_2, ACRESCIMO_PERCENTUAL, ICMS_ST_UNITARIO, FRETE, SEGURO, "
                                 "FCP_ST_VALOR, IPI_VALOR, CBS, IBS_UF, IBS_MUN, ISEL";

// Takes one parameter, the grade ID, and is embedded as a subquery, so its place in the outer text
// fixes where that ID goes in the value list.
const char *const kItensGrade = "select pgi.FK_PRODUTO from PRODUTO_GRADE_ITEM pgi where pgi.FK_PRODUTO_GRADE = ?";

bool TipoGrade(const Variant &pTipo)
{
    return !pTipo.IsNull() && !pTipo.IsEmpty() && (pTipo.AsInteger() == 14 || pTipo.AsInteger() == 16);
}

// For IDs and links: zero counts as missing, just like null and empty.
bool Preenchido(const Variant &v)
{
    return !v.IsNull() && !v.IsEmpty() && v.AsInteger() != 0;
}

// Gives null if any level of the configuration is absent; Execute then falls back on its own
// defaults.
TSysCfgGeralCompra *Compra()
{
    return GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->Compra() : nullptr;
}

}  // namespace

TOtr_AdicionaProdFornecedor::TOtr_AdicionaProdFornecedor(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
}

void TOtr_AdicionaProdFornecedor::Executar(const QString &pSQL, const std::vector<Variant> &pValores)
{
    // The reference points into the map, so filling q also stores the statement for the next call
    // with the same text. Values therefore belong in parameters: a text that varied with them
    // would add an entry each time.
    std::shared_ptr<TAbsSQL> &q = FSentencas[pSQL];
    if (!q) {
        q = std::make_shared<TAbsSQL>(Transaction());
        q->SetBindMode(TAbsStatement::TBindMode::PorPosicao);
        q->SQL().SetText(pSQL);
    }
    // Binding is by position and stops at the shorter of the two lists, so a missing value raises
    // no error here. The value order must follow the markers exactly.
    for (int i = 0; i < q->ParamCount() && i < int(pValores.size()); ++i)
        q->Params(i).SetValue(pValores[size_t(i)]);
    q->ExecQuery();
    q->TAbsStatement::Close();
}

TAbsDataBase *TOtr_AdicionaProdFornecedor::Base() const
{
    return Transaction()->AbsDataBase();
}

void TOtr_AdicionaProdFornecedor::Contexto(const char *pVariavel, int pValor, bool pPropria)
{
    // The session context is no transaction's: the run's own transaction spares a commit per call.
    const QString lSQL = S("Execute procedure SP_SET_CONTEXT_INTEGER('USER_SESSION', ?, ?)");
    // The separate path serves the cleanup in Execute, which runs after the rollback has ended the
    // run's transaction.
    if (pPropria)
        Base()->ExecuteSQL(nullptr, lSQL, {Variant(S(pVariavel)), Variant(pValor)});
    else
        Executar(lSQL, {Variant(S(pVariavel)), Variant(pValor)});
}

std::vector<Variant> TOtr_AdicionaProdFornecedor::ColunasLink() const
{
    return {Variant(PercentualIPI), Variant(PrecoCompraLiquido), Variant(PrecoCompraBruto), Variant(PercentualDesc_1),
            Variant(PercentualDesc_2), Variant(PercentualAcresc), Variant(ICMSStUnitario), Variant(Frete),
            Variant(Seguro), Variant(FCPStValor), Variant(IPIValor), Variant(CBS), Variant(IBS_UF),
            Variant(IBS_MUN), Variant(ISEL)};
}

// Writes one link row, in the grade's table or the product's; both share the same link columns.
// The ID comes first in the insert but last in the update, where it is the where condition.
void TOtr_AdicionaProdFornecedor::PreencheParametros(bool pGrade, bool pInserir, qint32 pId)
{
    const QString lTabela = pGrade ? S("PRODUTO_GRADE_FORNECEDOR") : S("PRODUTO_FORNECEDOR");
    const QString lChave = pGrade ? S("FK_PRODUTO_GRADE") : S("FK_PRODUTO");
    const Variant lProduto = pGrade ? FProdutoGradeID : Variant(ProdutoID);
    std::vector<Variant> v;
    QString lSQL;
    if (pInserir) {
        lSQL = S("insert into ") + lTabela + S(" (ID, FK_FORNECEDOR, ") + lChave + S(", ") + S(kLinkColunas) +
               S(") values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        v = {Variant(pId), Variant(FornecedorID), lProduto};
        for (const Variant &c : ColunasLink())
            v.push_back(c);
    } else {
        lSQL = S("update ") + lTabela + S(" set FK_FORNECEDOR = ?, ") + lChave + S(" = ?, ") + S(kLink) +
               S(" where ID = ?");
        v = {Variant(FornecedorID), lProduto};
        for (const Variant &c : ColunasLink())
            v.push_back(c);
        v.push_back(Variant(pId));
    }
    Executar(lSQL, v);
}

// Copies the same figures to the links this supplier already has with the grade's products. A
// product without such a link gets none.
void TOtr_AdicionaProdFornecedor::PreencheParametrosItensGrade()
{
    std::vector<Variant> v = ColunasLink();
    v.push_back(Variant(FornecedorID));
    v.push_back(FProdutoGradeID);
    Executar(S("update PRODUTO_FORNECEDOR set ") + S(kLink) + S(" where FK_FORNECEDOR = ? and FK_PRODUTO in (") +
                           S(kItensGrade) + S(")"),
                       v);
}

// Tries the price statement and, on a numeric overflow, runs pZerar to zero the prices above
// 9000000 and tries once more. Any other error, or a second failure, goes up to Execute and rolls
// the whole run back.
void TOtr_AdicionaProdFornecedor::ExecutarPreco(const QString &pSQL, const std::vector<Variant> &pValores,
                                                const QString &pZerar, const Variant &pChaveZerar)
{
    try {
        Executar(pSQL, pValores);
    } catch (const Exception &E) {
        // The overflow is known only by its message text, compared in lower case.
        if (!E.Message().toLower().contains(S("integer overflow")) &&
            !E.Message().toLower().contains(S("numeric value is out of range")))
            throw;
        Executar(pZerar, {pChaveZerar});
        Executar(pSQL, pValores);
    }
}

void TOtr_AdicionaProdFornecedor::AtualizaCustoGrade(double pCusto)
{
    Executar(S("Update PRODUTO_GRADE Set CUSTO = ? Where ID = ?"),
                       {Variant(pCusto), FProdutoGradeID});
    // The grade's own cost is written regardless; the cost of its products follows only when the
    // grade's flag is 'S'.
    const Variant lSegue = Base()->GetLookup(FProdutoGradeID, S("ID"), S("PRODUTO_GRADE"), S("CHK_ATUALIZA_PRECO"), {},
                                             Transaction(), false);
    if (!lSegue.IsNull() && lSegue.AsString() == QLatin1String("S"))
        Executar(S("Update PRODUTO Set CUSTO = ? Where ID in (") + S(kItensGrade) + S(")"),
                           {Variant(pCusto), FProdutoGradeID});
}

void TOtr_AdicionaProdFornecedor::Execute()
{
    TAbsDataBase *b = Base();
    TAbsTransaction *t = Transaction();
    // The key compared is the literal 1 with the value 1, so PARAMETROS is read without naming a
    // row. Mode 0, also used for null, keeps the prices and recomputes the margins; mode 1 keeps
    // the margins and recomputes the prices; other modes leave both alone.
    const Variant lAtualizaCusto = b->GetLookup(Variant(1), S("1"), S("PARAMETROS"), S("ATUALIZA_CUSTO"));
    const int lModoCusto = lAtualizaCusto.IsNull() || lAtualizaCusto.IsEmpty() ? 0 : lAtualizaCusto.AsInteger();
    const Variant lFormula = b->GetLookup(Variant(1), S("1"), S("PARAMETROS"), S("FORMULA_PERCENTUAL"));
    const int lModoFormula = lFormula.IsNull() || lFormula.IsEmpty() ? 0 : lFormula.AsInteger();
    // The taxes go into the member itself before anything uses it, so the link's PRECO_COMPRA, the
    // comparison with the current cost and the new cost all include them.
    if (TPZ_Geral::isEnabledRtc_fase2027())
        PrecoCompraLiquido += CBS + IBS_UF + IBS_MUN + ISEL;
    TSysCfgGeralCompra *lCfg = Compra();
    const int lCasasCfg = lCfg ? lCfg->QtdeCasasDecimaisNoCalculoAutomatico : 0;
    // Decimals for recomputed prices: 1 to 5 are taken as configured, anything else, such as 0 or
    // 6, becomes 2.
    const int n = lCasasCfg >= 1 && lCasasCfg <= 5 ? lCasasCfg : 2;
    // Without a configuration the link and the cost are updated on every purchase, and the
    // supplier becomes the main one.
    const TAtualizaUltCompra lUltCompra = lCfg ? lCfg->AtualizaPrecoUltCompra : TAtUltCompra_Todos;
    const bool lTrocaPrincipal = !lCfg || lCfg->AlterarFornecedorPrincipal == TPedCompAltFrn_AtualizaFornecedor;
    const QString lCondFornecedor = S("(FK_FORNECEDOR = %1)").arg(FornecedorID);

    // A grade-kind product outside every grade has nowhere to keep its link:
    // refused before anything is written.
    const Variant lTipo = b->GetLookup(Variant(ProdutoID), S("ID"), S("PRODUTO"), S("TIPO"));
    const bool lGrade = TipoGrade(lTipo);
    // Cleared first so that a grade left by an earlier run is not applied to a product outside
    // grades.
    FProdutoGradeID = Variant();
    if (lGrade) {
        FProdutoGradeID = b->GetLookup(Variant(ProdutoID), S("FK_PRODUTO"), S("PRODUTO_GRADE_ITEM"),
                                       S("FK_PRODUTO_GRADE"), {}, t, false);
        if (!Preenchido(FProdutoGradeID))
            throw TExceptionValidacao(
                S("O produto ID: %1 é um produto de grade e não está em nenhuma grade!").arg(ProdutoID));
    }
    // Only the cost is rounded, to 6 decimals; the link keeps the price as it is.
    const double lCusto = TPZ_Numeric::Arredondar(PrecoCompraLiquido, 6, true);

    t->StartTransaction();
    try {
        Contexto("ORIGEM_CUSTO", static_cast<int>(OrigemAlteracao));
        // The mark lives in the session, not in the transaction, so both the normal end and the
        // failure path must set it back to 0.
        Contexto("LOG_PRODUTO_PRECO_TIPO", OrigemPedido ? 3 : 0);

        // The supplier link: a first purchase always writes one.
        Variant lLink = lGrade ? b->GetLookup(FProdutoGradeID, S("FK_PRODUTO_GRADE"), S("PRODUTO_GRADE_FORNECEDOR"),
                                              S("ID"), lCondFornecedor, t, false)
                               : b->GetLookup(Variant(ProdutoID), S("FK_PRODUTO"), S("PRODUTO_FORNECEDOR"), S("ID"),
                                              lCondFornecedor, t, false);
        if (!Preenchido(lLink)) {
            const qint32 lNovo =
                b->GetAutoIncrement(lGrade ? S("GEN_PRODUTO_GRADE_FORNECEDOR") : S("GEN_PRODUTO_FORNECEDOR"), t);
            // The insert carries every value the update would write.
            PreencheParametros(lGrade, true, lNovo);
            lLink = Variant(lNovo);
        } else if (lUltCompra != TAtUltCompra_NaoAtualizar) {
            // An existing link is left untouched when the setting says not to update.
            PreencheParametros(lGrade, false, lLink.AsInteger());
        }
        if (lGrade && lUltCompra != TAtUltCompra_NaoAtualizar)
            PreencheParametrosItensGrade();

        // The cost, and the prices or margins that follow it.
        const Variant lAtual = b->GetLookup(Variant(ProdutoID), S("ID"), S("PRODUTO"), S("CUSTO"), {}, t, false);
        // A product without a cost counts as 0, so any positive price is greater and updates it.
        const double lCustoAtual = lAtual.IsNull() || lAtual.IsEmpty() ? 0 : lAtual.AsDouble();
        // In the "greater than" setting, a price of 10 over a cost of 8 updates, while 8 over 8 or
        // over 10 does not. Costs, prices and margins all hang on this; the main supplier further
        // down does not.
        const bool lAtualiza = lUltCompra == TAtUltCompra_Todos ||
                               (lUltCompra == TAtUltCompra_AtualMaiorAntigo && PrecoCompraLiquido > lCustoAtual);
        const Variant lSegue = lGrade ? b->GetLookup(FProdutoGradeID, S("ID"), S("PRODUTO_GRADE"),
                                                     S("CHK_ATUALIZA_PRECO"), {}, t, false)
                                      : Variant();
        // Stays false outside grades, where the flag is never looked up.
        const bool lVariantesSeguem = !lSegue.IsNull() && !lSegue.IsEmpty() && lSegue.AsString() == QLatin1String("S");
        if (lAtualiza) {
            Executar(S("Update PRODUTO Set CUSTO = ? Where ID = ?"), {Variant(lCusto), Variant(ProdutoID)});
            if (lGrade)
                AtualizaCustoGrade(lCusto);
        }
        const Variant vCusto(lCusto);
        // The price must be above zero here because the margin formulas divide by the cost.
        if (lAtualiza && PrecoCompraLiquido > 0 && (lModoCusto == 0 || lModoCusto == 1)) {
            QString lPreco, lPrecoGrade;
            if (lModoCusto == 1) {
                // Markup on cost: a cost of 80 with LUCRO 25 gives (25/100 + 1) * 80 = 100. Rows
                // with LUCRO 0 keep their price, as there is no margin to apply.
                lPreco = S("Update PRODUTO_PRECO pr Set VALOR = Cast((((LUCRO/100)+1) * Cast(? As Double Precision)) "
                           "As Numeric(15,%1)) Where FK_PRODUTO = ? and LUCRO<>0").arg(n);
                lPrecoGrade = S("Update PRODUTO_GRADE_VALOR pr Set VALOR = (((LUCRO/100)+1) * Cast(? As Double "
                                "Precision)) Where FK_PRODUTO_GRADE = ? and LUCRO<>0");
            } else if (lModoFormula == 0) {
                // The reverse of the markup: a price of 100 over a cost of 80 gives 100 * 100 / 80
                // - 100 = 25.
                lPreco = S("Update PRODUTO_PRECO pr Set LUCRO = (((VALOR * 100) / Cast(? As Double Precision))-100) "
                           "Where FK_PRODUTO = ? and VALOR<>0");
                lPrecoGrade = S("Update PRODUTO_GRADE_VALOR pr Set LUCRO = (((VALOR * 100) / Cast(? As Double "
                                "Precision))-100) Where FK_PRODUTO_GRADE = ? and VALOR<>0");
            } else {
                // Margin on the sale price instead: cost 80 and price 100 give (80 * 100 / 100 -
                // 100) * -1 = 20. Rows at zero are left out, which avoids a division by zero, and
                // negative prices get 100.
                lPreco = S("Update PRODUTO_PRECO pr Set LUCRO = (Case When VALOR<=0 then 100 else ((((Cast(? as "
                           "Numeric(15,2)) * 100)/VALOR)-100)*-1) End) Where FK_PRODUTO = ? and VALOR<>0");
                lPrecoGrade = S("Update PRODUTO_GRADE_VALOR pr Set LUCRO = (Case When VALOR<=0 then 100 else ((((Cast(? "
                                "as Numeric(15,2)) * 100)/VALOR)-100)*-1) End) Where FK_PRODUTO_GRADE = ? and VALOR<>0");
            }
            // The value order, cost and then key, is shared by all the variants of lPreco and
            // lPrecoGrade, so one call fits each mode.
            ExecutarPreco(lPreco, {vCusto, Variant(ProdutoID)},
                          S("UPDATE PRODUTO_PRECO pr SET LUCRO = 0, VALOR = 0 WHERE FK_PRODUTO = ? AND VALOR > 9000000"),
                          Variant(ProdutoID));
            if (lModoCusto == 1)
                // Only the rows the cast changes: the others are already at n decimals.
                Executar(S("Update PRODUTO_PRECO set VALOR = cast(VALOR as numeric(15,%1)) where FK_PRODUTO = ? and "
                           "VALOR <> cast(VALOR as numeric(15,%1))").arg(n),
                              {Variant(ProdutoID)});
            if (lGrade) {
                ExecutarPreco(lPrecoGrade, {vCusto, FProdutoGradeID},
                              S("UPDATE PRODUTO_GRADE_VALOR pr SET LUCRO = 0, VALOR = 0 WHERE FK_PRODUTO_GRADE = ? AND "
                                "VALOR > 9000000"),
                              FProdutoGradeID);
                if (lVariantesSeguem) {
                    // The variants' rows take the product statement over the grade's products.
                    QString lVariantes = lPreco;
                    // The replacement needs the exact text "FK_PRODUTO = ?" in lPreco; if that
                    // wording changed, nothing would be replaced and the grade's ID would be taken
                    // for a product's. The marker keeps its position, so the grade ID simply takes
                    // the product's place.
                    lVariantes.replace(S("FK_PRODUTO = ?"), S("FK_PRODUTO in (") + S(kItensGrade) + S(")"));
                    ExecutarPreco(lVariantes, {vCusto, FProdutoGradeID},
                                  S("UPDATE PRODUTO_PRECO pr SET LUCRO = 0, VALOR = 0 WHERE VALOR > 9000000 AND "
                                    "FK_PRODUTO in (") + S(kItensGrade) + S(")"),
                                  FProdutoGradeID);
                }
                if (lModoCusto == 1) {
                    // The grade's price statement has no cast to n decimals, so its result is cut
                    // to them here.
                    Executar(S("Update PRODUTO_GRADE_VALOR set VALOR = cast(VALOR as numeric(15,%1)) where "
                                       "FK_PRODUTO_GRADE = ?").arg(n),
                                  {FProdutoGradeID});
                    Executar(S("Update PRODUTO_PRECO pr set VALOR = cast(VALOR as numeric(15,%1)) where "
                                       "FK_PRODUTO in (").arg(n) + S(kItensGrade) + S(")"),
                                  {FProdutoGradeID});
                }
            }
        } else if (lAtualiza && PrecoCompraLiquido <= 0) {
            // With a price of zero or less no margin can be computed: LUCRO is set to 100 in every
            // cost mode and the sale prices stay as they are.
            Executar(S("Update PRODUTO_PRECO pr Set LUCRO = 100 Where FK_PRODUTO = ?"), {Variant(ProdutoID)});
            if (lGrade) {
                Executar(S("Update PRODUTO_GRADE_VALOR pr Set LUCRO = 100 Where FK_PRODUTO_GRADE = ?"),
                              {FProdutoGradeID});
                if (lVariantesSeguem)
                    Executar(S("Update PRODUTO_PRECO pr Set LUCRO = 100 Where FK_PRODUTO in (") +
                                         S(kItensGrade) + S(")"),
                                  {FProdutoGradeID});
            }
        }

        // The main supplier.
        if (lTrocaPrincipal) {
            // Other suppliers 'S' to 'N', this one 'N' to 'S', in one pass over the product's links.
            Executar(S("UPDATE PRODUTO_FORNECEDOR SET PRINCIPAL = CASE WHEN FK_FORNECEDOR = ? THEN 'S' ELSE 'N' END "
                       "WHERE FK_PRODUTO = ? AND ((PRINCIPAL = 'S' AND FK_FORNECEDOR <> ?) OR "
                       "(PRINCIPAL = 'N' AND FK_FORNECEDOR = ?))"),
                     {Variant(FornecedorID), Variant(ProdutoID), Variant(FornecedorID), Variant(FornecedorID)});
            // The grade's link and those of its products follow the same change. Just the rows
            // whose flag must flip are touched: other suppliers lose 'S', then this one goes from
            // 'N' to 'S'.
            if (Preenchido(FProdutoGradeID)) {
                Executar(S("UPDATE PRODUTO_GRADE_FORNECEDOR SET PRINCIPAL = 'N' WHERE PRINCIPAL = 'S' AND "
                                   "FK_PRODUTO_GRADE = ? AND FK_FORNECEDOR <> ?"),
                              {FProdutoGradeID, Variant(FornecedorID)});
                Executar(S("UPDATE PRODUTO_GRADE_FORNECEDOR SET PRINCIPAL = 'S' WHERE PRINCIPAL = 'N' AND "
                                   "FK_PRODUTO_GRADE = ? AND FK_FORNECEDOR = ?"),
                              {FProdutoGradeID, Variant(FornecedorID)});
                Executar(S("UPDATE PRODUTO_FORNECEDOR SET PRINCIPAL = 'N' WHERE PRINCIPAL = 'S' AND "
                                   "FK_FORNECEDOR <> ? AND FK_PRODUTO in (") + S(kItensGrade) + S(")"),
                              {Variant(FornecedorID), FProdutoGradeID});
                Executar(S("UPDATE PRODUTO_FORNECEDOR SET PRINCIPAL = 'S' WHERE PRINCIPAL = 'N' AND "
                                   "FK_FORNECEDOR = ? AND FK_PRODUTO in (") + S(kItensGrade) + S(")"),
                              {Variant(FornecedorID), FProdutoGradeID});
            }
        }
        // Reset before the commit, so that an error in the reset still rolls the run back.
        Contexto("LOG_PRODUTO_PRECO_TIPO", 0);
        t->Commit();
    } catch (...) {
        // The rollback comes before the reset, which therefore cannot use the run's transaction.
        // An error in the reset is swallowed so that the caller receives the original exception.
        t->Rollback();
        // The connection's context outlives the rollback: a failed run must not
        // leave the next price change marked as an invoiced purchase.
        try {
            Contexto("LOG_PRODUTO_PRECO_TIPO", 0, true);
        } catch (...) {
        }
        throw;
    }
    // Done only after the commit, so that the cache is not refilled with the old cost in between.
    b->CacheInvalidate(S("PRODUTO"));
}
