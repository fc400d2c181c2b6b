/*
 * Changes the tax and detail data of many products at once. Each operation turns its filters into
 * a TCondicao, which pairs SQL conditions with the values for their ? marks, and runs its
 * statements through NumaTransacao, so a failure undoes the whole batch. Most statements are one
 * text run twice, for products and for variants; the copy of a fiscal tab and the product details
 * touch product tables alone. Values are bound by position, so each list must follow the order of
 * the ? marks. Validacao and Validar are not called by their Execute methods; the caller runs them
 * first.
 */
#include "produto/TOtr_AtualizacaoLote.h"

#include <memory>
#include <vector>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Fiscal.h"
#include "TStringList.h"
#include "uT_TipoComumException.h"

namespace {

using TValores = std::vector<Variant>;

// Ler gives null both when no row is found and when the column itself is null, so a caller testing
// with this cannot tell the two apart.
bool Nada(const Variant &v)
{
    return v.IsNull() || v.IsEmpty();
}

// The constructors pass through here, so a null database falls back to the default one once, when
// the object is made.
TAbsDataBase *Base(TAbsDataBase *pBD)
{
    return pBD ? pBD : TBaseDadosPadrao::BD();
}

// The first column of the first row of a read, its values bound by position.
Variant Ler(TAbsDataBase *pBD, const QString &pSQL, const TValores &pValores, TAbsTransaction *pTrans = nullptr)
{
    // Without a transaction from the caller the read opens a read-only one of its own. A caller
    // that needs to see its own uncommitted changes must pass pTrans.
    std::unique_ptr<TAbsTransactionReadOnly> lPropria;
    TAbsTransaction *t = pTrans;
    if (!t) {
        lPropria.reset(pBD->GetNewAbsTransactionReadOnly());
        lPropria->StartTransaction();
        t = lPropria.get();
    }
    // Declared after lPropria, so the query is destroyed before the transaction it runs in.
    TAbsQuery q(t);
    q.SetBindMode(TAbsStatement::TBindMode::PorPosicao);
    q.SQL().SetText(pSQL);
    // Value 0 goes to the first ? in the text, value 1 to the second, and so on.
    for (int i = 0; i < int(pValores.size()); ++i)
        q.Params(i).SetValue(pValores[size_t(i)]);
    q.Open();
    // The value is taken while the cursor is still open; no row at all gives null.
    const Variant r = q.Eof() ? Variant::Null() : q.Field(0).AsVariant();
    q.Close();
    // Only the transaction opened here is ended here; one passed in stays open for its owner to
    // commit or roll back.
    if (lPropria)
        lPropria->Commit();
    return r;
}

// Finds the ID of the row whose column equals the trimmed code. A blank code gives null without a
// query, and an unknown one gives null too. The table and column names go straight into the SQL
// text, so they must be constants of the code, while the code itself is bound. The read runs in a
// transaction of its own, even when called from inside a batch.
Variant IdPorCodigo(TAbsDataBase *pBD, const char *pTabela, const char *pColuna, const QString &pCodigo)
{
    if (pCodigo.trimmed().isEmpty())
        return Variant::Null();
    return Ler(pBD, S("select first 1 ID from %1 where %2 = ?").arg(S(pTabela), S(pColuna)),
               {Variant(pCodigo.trimmed())});
}

// Conditions on a product (or variant) row named pAlias, with their values.
struct TCondicao {
    // Each ? in Partes has its value in Valores, in the same order; whatever adds a part with a ?
    // must add the value as well.
    QStringList Partes;
    TValores Valores;
    bool Vazia() const { return Partes.isEmpty(); }
    // With no conditions this gives a text that is true for any row, so it can follow a where or
    // an and without a special case.
    QString Texto() const { return Partes.isEmpty() ? S("1 = 1") : Partes.join(S(" and ")); }
};

// A code that names no row reaches no row.
void PorId(TCondicao &c, const QString &pColuna, const Variant &pId)
{
    // The impossible condition has no ? and adds no value, which keeps marks and values in step.
    if (Nada(pId)) {
        c.Partes << S("1 = 0");
        return;
    }
    c.Partes << pColuna + S(" = ?");
    c.Valores.push_back(pId);
}

// Builds the conditions for the filters that are filled in, looking up the codes in the database
// on the way. With alias P, a known Ncm whose ID is 12 and Grupo 5 give "P.FK_CLASSIFICACAO_FISCAL
// = ? and exists (...)" with the values 12 and 5. No filter filled in gives an empty condition,
// which reaches every row.
TCondicao Condicao(TAbsDataBase *pBD, const TFiltroLote &f, const QString &a, bool pComDescricao)
{
    TCondicao c;
    if (!f.Ncm.trimmed().isEmpty())
        PorId(c, a + S(".FK_CLASSIFICACAO_FISCAL"), IdPorCodigo(pBD, "CLASSIFICACAO_FISCAL", "CLASSIFICACAO", f.Ncm));
    if (!f.Cest.trimmed().isEmpty())
        PorId(c, a + S(".FK_CEST"), IdPorCodigo(pBD, "CEST", "CODIGO", f.Cest));
    // The product row is tied to its subgroup, so the group is reached through PRODUTO_SUBGRUPO.
    if (f.Grupo != 0) {
        c.Partes << S("exists (select 1 from PRODUTO_SUBGRUPO SG where SG.ID = %1.FK_PRODUTO_SUBGRUPO "
                      "and SG.FK_PRODUTO_GRUPO = ?)")
                        .arg(a);
        c.Valores.push_back(Variant(f.Grupo));
    }
    if (f.SubGrupo != 0) {
        c.Partes << a + S(".FK_PRODUTO_SUBGRUPO = ?");
        c.Valores.push_back(Variant(f.SubGrupo));
    }
    // The description is used only if the caller asks for it. Unlike the codes it is not trimmed,
    // so its spaces are part of the text searched for.
    if (pComDescricao && !f.Descricao.isEmpty()) {
        c.Partes << a + S(".DESCRICAO like ?");
        c.Valores.push_back(Variant(S("%") + f.Descricao + S("%")));
    }
    return c;
}

// Takes the first list by value, so the caller's own list stays as it was and can be used again
// for the next statement.
TValores Juntar(TValores a, const TValores &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One table of fiscal rows and the table of what they belong to.
struct TLado {
    const char *Fiscal;      // PRODUTO_FISCAL
    const char *Dono;        // PRODUTO
    const char *ChaveDono;   // FK_PRODUTO
    const char *Gerador;     // GEN_PRODUTO_FISCAL
    const char *Beneficio;   // PRODUTO_CODIGO_BENEFICO
    const char *ChaveBenef;  // FK_PRODUTO_FISCAL
    const char *GeradorBenef;
};
// The two sides go through the same statement texts. A name added to TLado must be filled in for
// both, or the SQL would be built from a null pointer.
constexpr TLado kProduto{"PRODUTO_FISCAL", "PRODUTO", "FK_PRODUTO", "GEN_PRODUTO_FISCAL",
                         "PRODUTO_CODIGO_BENEFICO", "FK_PRODUTO_FISCAL", "GEN_PRODUTO_CODIGO_BENEFICO"};
constexpr TLado kGrade{"PRODUTO_GRADE_FISCAL", "PRODUTO_GRADE", "FK_PRODUTO_GRADE", "GEN_PRODUTO_GRADE_FISCAL",
                       "PRODUTO_COD_BEN_GRADE", "FK_PRODUTO_GRADE_FISCAL", "GEN_PRODUTO_COD_BEN_GRADE"};

// The fiscal rows of group ? whose owner is in scope, as a condition on alias F.
QString EscopoFiscal(const TLado &l, const TCondicao &c)
{
    // The group mark comes first, so callers bind the fiscal group before the values of the
    // condition. The condition has to be written for alias P, which is the owner row here.
    QString s = S("F.FK_PRODUTO_FISCAL_GRUPO = ?");
    if (!c.Vazia())
        s += S(" and exists (select 1 from %1 P where P.ID = F.%2 and %3)").arg(S(l.Dono), S(l.ChaveDono), c.Texto());
    return s;
}

// Every product and every variant gets a fiscal row of the group, whatever the filters.
void GarantirLinhasFiscais(TAbsDataBase *bd, TAbsTransaction *t, qint32 pGrupo)
{
    // The later updates can only change rows that exist, so this has to run before them. The group
    // is bound twice, once as the new column value and once in the test for an existing row.
    // Owners that already have a row of the group are skipped, so a second run inserts nothing.
    for (const TLado &l : {kProduto, kGrade})
        bd->ExecuteSQL(t,
                       S("insert into %1 (ID, %2, FK_PRODUTO_FISCAL_GRUPO) select next value for %3, P.ID, ? "
                         "from %4 P where not exists (select 1 from %1 F where F.%2 = P.ID "
                         "and F.FK_PRODUTO_FISCAL_GRUPO = ?)")
                           .arg(S(l.Fiscal), S(l.ChaveDono), S(l.Gerador), S(l.Dono)),
                       {Variant(pGrupo), Variant(pGrupo)});
}

// Runs pTrabalho in one transaction of its own: all of it or nothing.
template <class F>
void NumaTransacao(TAbsDataBase *bd, F pTrabalho)
{
    std::unique_ptr<TAbsTransaction> t(bd->GetNewAbsTransaction());
    t->StartTransaction();
    try {
        // The work gets the transaction to run its statements in, but must not end it; the commit
        // comes after it returns.
        pTrabalho(t.get());
        t->Commit();
    } catch (...) {
        // The transaction may no longer be active, for instance if the work ended it, and then
        // there is nothing to roll back.
        if (t->InTransaction())
            t->Rollback();
        // Passed on unchanged, so the caller still sees the type and the message the work raised.
        throw;
    }
}

// Called from catch blocks inside the work of NumaTransacao, so the exception thrown here still
// passes through its rollback.
[[noreturn]] void ErroDoBanco(const QString &pInicio, const Exception &e)
{
    throw TExceptionErroInterno(pInicio + e.Message());
}

}  // namespace

// Turns the display text of an ICMS situation back into its code by comparing it with the text
// TPZ_Fiscal builds for each ICMS entry. The match is exact, outer spaces included. Blank or
// unmatched text gives null, and the caller then writes null to the column.
Variant CodigoCstIcms(const QString &pTexto)
{
    if (pTexto.trimmed().isEmpty())
        return Variant::Null();
    for (const TSituacaoTributariaRec &r : TPZ_Fiscal::SituacoesTributarias())
        if (r.Tributo == Trbt_ICMS && TPZ_Fiscal::SituacaoTributariaStrGet(Trbt_ICMS, r.Codigo) == pTexto)
            return Variant(r.Codigo);
    return Variant::Null();
}

namespace {

qint32 Grupo(const QString &pTexto)
{
    // Text that is not a whole number gives 0.
    return pTexto.trimmed().toInt();
}

}  // namespace

// ExecutarTributos does nothing when this is false, so a new field of the batch must be added here
// too or marking it alone would have no effect.
bool TLoteTributos::AlgoMarcado() const
{
    for (const TTroca *t : {&IpiPercentual, &IpiCst, &PisPercentual, &PisCst, &CofinsPercentual, &CofinsCst})
        if (t->Atualizar)
            return true;
    for (const TValor *v : {&Icms, &Fcp, &ReducaoST, &BeneficioCodigo, &DiferimentoPercentual})
        if (v->Atualizar)
            return true;
    // The benefit item counts on its own: it replaces rows of the benefit tables rather than a
    // column of the fiscal row.
    return BeneficioItem;
}

bool TLoteBaseLegal::AlgoMarcado() const
{
    for (const TLoteTributos::TValor *v : {&Origem, &CstInterno, &BaseLegalInterno, &CstInterestadual,
                                           &BaseLegalInterestadual, &PautaInterno, &PautaInterestadual})
        if (v->Atualizar)
            return true;
    // The CEST counts on its own, since it is stored on the product and the variant, not on the
    // fiscal row.
    return AtualizarCest;
}

TOtr_AtualizacaoLoteInfoFiscal::TOtr_AtualizacaoLoteInfoFiscal(TAbsDataBase *pBD) : FBD(Base(pBD)) {}

// Returns false when nothing is marked and true once the batch is committed, even if no row
// matched. Invalid input is raised as TExceptionValidacao before the transaction starts.
bool TOtr_AtualizacaoLoteInfoFiscal::ExecutarTributos(const TLoteTributos &p)
{
    if (p.GrupoFiscal == 0)
        throw TExceptionValidacao(S("É necessario digitar o Grupo fiscal para executar!"));
    // The classification and the CEST choose the products; the fiscal group is no product filter,
    // it chooses which fiscal row of those products is changed.
    TFiltroLote lFiltro;
    lFiltro.Ncm = p.Ncm;
    lFiltro.Cest = p.Cest;
    const TCondicao c = Condicao(FBD, lFiltro, S("P"), false);
    // A filter code gone from its table stops the run before anything is written.
    if (c.Partes.contains(S("1 = 0")))
        throw TExceptionValidacao(S("A Classificação Fiscal ou o Cest do filtro não está cadastrado!"));
    if (!p.AlgoMarcado())
        return false;
    NumaTransacao(FBD, [&](TAbsTransaction *t) {
        // Stands outside the try, so an error here goes up with its own type and message, though
        // still rolled back.
        GarantirLinhasFiscais(FBD, t, p.GrupoFiscal);
        try {
            // Changes that don't depend on the current value of their column are gathered here and
            // written by one update per side at the end.
            QStringList lTodas;
            TValores lValoresTodas;
            const std::pair<const char *, const TLoteTributos::TTroca *> kTrocas[] = {
                {"IPI_PERCENTUAL", &p.IpiPercentual}, {"IPI_CST", &p.IpiCst},
                {"PIS_PERCENTUAL", &p.PisPercentual}, {"PIS_CST", &p.PisCst},
                {"COFINS_PERCENTUAL", &p.CofinsPercentual}, {"COFINS_CST", &p.CofinsCst}};
            for (auto [lColuna, lTroca] : kTrocas) {
                if (!lTroca->Atualizar)
                    continue;
                if (lTroca->Todos) {
                    lTodas << S(lColuna) + S(" = ?");
                    lValoresTodas.push_back(lTroca->Novo);
                    continue;
                }
                // Otherwise only rows holding the current value change. With Atual 5 and Novo 10
                // for IPI_PERCENTUAL, a row at 5 goes to 10 and a row at 8 stays. The values
                // follow the text: new, current, group, then those of the condition. A null Atual
                // matches no row, because = is never true for null in SQL.
                for (const TLado &l : {kProduto, kGrade})
                    FBD->ExecuteSQL(t,
                                    S("update %1 F set %2 = ? where %2 = ? and %3")
                                        .arg(S(l.Fiscal), S(lColuna), EscopoFiscal(l, c)),
                                    Juntar({lTroca->Novo, lTroca->Atual, Variant(p.GrupoFiscal)}, c.Valores));
            }
            const std::pair<const char *, const TLoteTributos::TValor *> kValores[] = {
                {"FK_ICMS", &p.Icms}, {"FK_FCP", &p.Fcp}, {"FK_ICMS_RED_ST", &p.ReducaoST},
                {"BENEFICIO_CODIGO", &p.BeneficioCodigo}, {"ICMS_DIF_PERCENTUAL", &p.DiferimentoPercentual}};
            // These fields have no current value to compare with; a marked one overwrites the rows
            // in scope.
            for (auto [lColuna, lValor] : kValores)
                if (lValor->Atualizar) {
                    lTodas << S(lColuna) + S(" = ?");
                    lValoresTodas.push_back(lValor->Valor);
                }
            // An update with an empty set list would not be valid SQL, and the list is empty when
            // only swaps or the benefit item are marked.
            if (!lTodas.isEmpty())
                for (const TLado &l : {kProduto, kGrade})
                    FBD->ExecuteSQL(
                        t, S("update %1 F set %2 where %3").arg(S(l.Fiscal), lTodas.join(S(", ")), EscopoFiscal(l, c)),
                        Juntar(Juntar(lValoresTodas, {Variant(p.GrupoFiscal)}), c.Valores));
            // The benefit item is replaced: rows of this type are deleted for the fiscal rows in
            // scope, then the new one is inserted. The delete must come first, or it would remove
            // the new rows as well. Benefit rows of other types stay.
            if (p.BeneficioItem) {
                const TValores lEscopo = Juntar({Variant(p.BeneficioTipo), Variant(p.GrupoFiscal)}, c.Valores);
                for (const TLado &l : {kProduto, kGrade})
                    FBD->ExecuteSQL(t,
                                    S("delete from %1 B where B.TIPO = ? and exists (select 1 from %2 F "
                                      "where F.ID = B.%3 and %4)")
                                        .arg(S(l.Beneficio), S(l.Fiscal), S(l.ChaveBenef), EscopoFiscal(l, c)),
                                    lEscopo);
                const QString lCodigo = p.BeneficioItemCodigo.trimmed();
                // A blank code stops after the delete and so just clears the benefit. Otherwise
                // each fiscal row in scope gets one row marked as principal, with the code cut to
                // its first 10 characters.
                if (!lCodigo.isEmpty())
                    for (const TLado &l : {kProduto, kGrade})
                        FBD->ExecuteSQL(t,
                                        S("insert into %1 (ID, %2, TIPO, PRINCIPAL, CBENEF, UUID) "
                                          "select next value for %3, F.ID, ?, 1, ?, "
                                          "'{' || uuid_to_char(gen_uuid()) || '}' from %4 F where %5")
                                            .arg(S(l.Beneficio), S(l.ChaveBenef), S(l.GeradorBenef), S(l.Fiscal),
                                                 EscopoFiscal(l, c)),
                                        Juntar({Variant(p.BeneficioTipo), Variant(lCodigo.left(10)),
                                                Variant(p.GrupoFiscal)},
                                               c.Valores));
            }
        } catch (const TExceptionValidacao &) {
            // A validation error goes up as it is, without the database prefix and without
            // becoming an internal error.
            throw;
        } catch (const Exception &e) {
            ErroDoBanco(S("Ocorreu o seguinte erro:\r"), e);
        }
    });
    return true;
}

// Unlike ExecutarTributos, this needs a classification. With nothing marked it returns false
// before looking up any code, so an unknown classification is reported only when there is
// something to write.
bool TOtr_AtualizacaoLoteInfoFiscal::ExecutarBaseLegal(const TLoteBaseLegal &p)
{
    if (p.Ncm.trimmed().isEmpty())
        throw TExceptionValidacao(S("É necessario digitar a Classificação Fiscal para executar!"));
    if (p.GrupoFiscal == 0)
        throw TExceptionValidacao(S("É necessario digitar o Grupo Fiscal para executar!"));
    if (!p.AlgoMarcado())
        return false;
    const Variant lNcm = IdPorCodigo(FBD, "CLASSIFICACAO_FISCAL", "CLASSIFICACAO", p.Ncm);
    if (Nada(lNcm))
        throw TExceptionValidacao(S("A Classificação Fiscal informada não está cadastrada!"));
    // A CEST filter that names no row is no filter.
    const Variant lCest = IdPorCodigo(FBD, "CEST", "CODIGO", p.FiltroCest);
    // Built by hand instead of with Condicao, which would turn an unknown CEST into a condition
    // that matches nothing.
    TCondicao c;
    PorId(c, S("P.FK_CLASSIFICACAO_FISCAL"), lNcm);
    if (!Nada(lCest))
        PorId(c, S("P.FK_CEST"), lCest);
    NumaTransacao(FBD, [&](TAbsTransaction *t) {
        GarantirLinhasFiscais(FBD, t, p.GrupoFiscal);
        try {
            QStringList lColunas;
            TValores lValores;
            const std::pair<const char *, const TLoteTributos::TValor *> kValores[] = {
                {"ORIGEM_MERCADORIA", &p.Origem},
                {"ICMS_CST_INTERNO", &p.CstInterno},
                {"FK_BL_DESC_INTERNO", &p.BaseLegalInterno},
                {"ICMS_CST_INTERESTADUAL", &p.CstInterestadual},
                {"FK_BL_DESC_INTERESTADUAL", &p.BaseLegalInterestadual},
                {"FK_BL_PT_DESC_INTERNO", &p.PautaInterno},
                {"FK_BL_PT_DESC_INTERESTADUAL", &p.PautaInterestadual}};
            // The origin is told apart by its address in p. For the other fields a marked null is
            // written and clears the column.
            for (auto [lColuna, lValor] : kValores)
                // No origin chosen writes no origin.
                if (lValor->Atualizar && !(lValor == &p.Origem && Nada(lValor->Valor))) {
                    lColunas << S(lColuna) + S(" = ?");
                    lValores.push_back(lValor->Valor);
                }
            // The list is empty when only the CEST is marked, or when the only marked field is an
            // origin with no value.
            if (!lColunas.isEmpty())
                for (const TLado &l : {kProduto, kGrade})
                    FBD->ExecuteSQL(
                        t, S("update %1 F set %2 where %3").arg(S(l.Fiscal), lColunas.join(S(", ")), EscopoFiscal(l, c)),
                        Juntar(Juntar(lValores, {Variant(p.GrupoFiscal)}), c.Valores));
            // Must come after the fiscal rows: the condition may filter by the old CEST, and once
            // that is changed the products would no longer be found by it.
            if (p.AtualizarCest) {
                // A blank or unknown CEST gives null here, which clears the CEST of the products
                // in scope.
                const Variant lNovo = IdPorCodigo(FBD, "CEST", "CODIGO", p.Cest);
                // Both updates use alias P, so the same condition text fits either table, each
                // tested on its own columns.
                for (const char *lTabela : {"PRODUTO", "PRODUTO_GRADE"})
                    FBD->ExecuteSQL(t, S("update %1 P set FK_CEST = ? where %2").arg(S(lTabela), c.Texto()),
                                    Juntar({lNovo}, c.Valores));
            }
        } catch (const Exception &e) {
            ErroDoBanco(S("Ocorreu o seguinte erro:\r"), e);
        }
    });
    return true;
}

// Copies the fiscal rows of one group to another, for products and not for variants. Returns the
// number of source rows read, so a product with two source rows counts twice although it ends with
// one result.
int TOtr_AtualizacaoLoteInfoFiscal::CopiarAbaFiscal(const QString &pOrigem, const QString &pDestino)
{
    if (pOrigem.trimmed().isEmpty())
        throw TExceptionValidacao(S("Selecione a Aba Fiscal de Origem!"));
    if (pDestino.trimmed().isEmpty())
        throw TExceptionValidacao(S("Selecione a Aba Fiscal de Destino!"));
    // The block below reads one group while it writes the other; with the same group it would be
    // changing the rows it is looping over.
    if (pOrigem.trimmed() == pDestino.trimmed())
        throw TExceptionValidacao(S("A aba fiscal de origem deve ser diferente da aba fiscal de destino!"));
    const qint32 lOrigem = Grupo(pOrigem), lDestino = Grupo(pDestino);
    // Every stored column of the table, so a column added later is copied too.
    TStringList lLista;
    FBD->GetFields(S("PRODUTO_FISCAL"), lLista, true);
    // The three columns left out are the key of the row: the block gives a new ID and sets the
    // product and the destination group itself.
    QStringList lCopiadas;
    for (const QString &c : lLista.ToStringList())
        if (c != QLatin1String("ID") && c != QLatin1String("FK_PRODUTO") && c != QLatin1String("FK_PRODUTO_FISCAL_GRUPO"))
            lCopiadas << c;
    // Row by row on the server: each source row updates the product's row of the
    // destination through its index, or makes it; a later row of the same product
    // overwrites an earlier one. The groups are whole numbers, written as such.
    QStringList lDeclaracoes, lVariaveis, lSet, lValores;
    // The lists stay in step with lCopiadas by index. If the copied columns are IPI_CST and
    // PIS_CST, V0 and V1 are declared with the types of those columns, the select reads into :V0,
    // :V1 and the update sets IPI_CST = :V0, PIS_CST = :V1.
    for (int i = 0; i < lCopiadas.size(); ++i) {
        lDeclaracoes << S("declare variable V%1 type of column PRODUTO_FISCAL.%2;").arg(i).arg(lCopiadas[i]);
        lVariaveis << S(":V%1").arg(i);
        lSet << S("%1 = :V%2").arg(lCopiadas[i]).arg(i);
    }
    // The calls to arg fill the lowest marker still open, so their order must follow the numbers:
    // declarations, columns read, source group, variables, set list, destination group, columns
    // inserted. %4 and %6 appear twice in the text and are filled in both places at once. A
    // row_count of 0 means the update found no row for the product, so one is inserted.
    const QString lBloco =
        S("execute block as\n"
          "declare variable P integer;\n%1\n"
          "begin\n"
          "  for select S.FK_PRODUTO, %2 from PRODUTO_FISCAL S where S.FK_PRODUTO_FISCAL_GRUPO = %3 "
          "and exists (select 1 from PRODUTO X where X.ID = S.FK_PRODUTO) order by S.ID into :P, %4 do\n"
          "  begin\n"
          "    update PRODUTO_FISCAL set %5 where FK_PRODUTO = :P and FK_PRODUTO_FISCAL_GRUPO = %6;\n"
          "    if (row_count = 0) then\n"
          "      insert into PRODUTO_FISCAL (ID, FK_PRODUTO, FK_PRODUTO_FISCAL_GRUPO, %7) "
          "values (next value for GEN_PRODUTO_FISCAL, :P, %6, %4);\n"
          "  end\n"
          "end")
            .arg(lDeclaracoes.join(S("\n")), lCopiadas.join(S(", ")))
            .arg(lOrigem)
            .arg(lVariaveis.join(S(", ")), lSet.join(S(", ")))
            .arg(lDestino)
            .arg(lCopiadas.join(S(", ")));
    int lLinhas = 0;
    NumaTransacao(FBD, [&](TAbsTransaction *t) {
        // Counts with the same conditions as the loop of the block, and in the same transaction,
        // so the result is the number of rows the block goes through.
        lLinhas = Ler(FBD,
                      S("select count(*) from PRODUTO_FISCAL S where S.FK_PRODUTO_FISCAL_GRUPO = ? "
                        "and exists (select 1 from PRODUTO P where P.ID = S.FK_PRODUTO)"),
                      {Variant(lOrigem)}, t)
                      .AsInteger();
        FBD->ExecuteSQL(t, lBloco);
    });
    return lLinhas;
}

TOtr_AtualizacaoLoteReformaTributaria::TOtr_AtualizacaoLoteReformaTributaria(TAbsDataBase *pBD) : FBD(Base(pBD)) {}

// Gives the products and variants in scope one CST and cClassTrib pair: existing rows are updated
// first, then rows are inserted for owners that have none.
void TOtr_AtualizacaoLoteReformaTributaria::Execute()
{
    if (CST.trimmed().isEmpty())
        throw TExceptionValidacao(S("Preencha o CST!"));
    if (cClassTrib.trimmed().isEmpty())
        throw TExceptionValidacao(S("Preencha o cClassTrib!"));
    // The two codes have to exist together in one row of RTC_CLASSTRIB; each being valid on its
    // own is not enough.
    if (Nada(Ler(FBD, S("select first 1 ID from RTC_CLASSTRIB where CST = ? and CCLASSTRIB = ?"),
            {Variant(CST.trimmed()), Variant(cClassTrib.trimmed())})
            ))
        throw TExceptionValidacao(S("Combinação de CST e cClassTrib de IBS e CBS Inválida!"));
    const Variant lCst(CST.trimmed()), lClass(cClassTrib.trimmed());
    // A filter code that is not registered raises no error here; its condition matches nothing and
    // the batch ends without changing a row.
    const TCondicao c = Condicao(FBD, Filtro, S("P"), false);
    struct TTabela {
        const char *Rtc, *Dono, *Chave, *Gerador;
    };
    const TTabela kTabelas[] = {{"PRODUTO_RTC", "PRODUTO", "FK_PRODUTO", "GEN_PRODUTO_RTC"},
                                {"PRODUTO_GRADE_RTC", "PRODUTO_GRADE", "FK_PRODUTO_GRADE", "GEN_PRODUTO_GRADE_RTC"}};
    NumaTransacao(FBD, [&](TAbsTransaction *t) {
        try {
            // The pair is bound twice, first for the set and then for the comparison, so rows that
            // already hold both codes are left alone. "is distinct from" also counts null as
            // different, so rows with an empty code are updated, which a plain <> would miss.
            for (const TTabela &l : kTabelas)
                FBD->ExecuteSQL(t,
                                S("update %1 R set CST = ?, CCLASSTRIB = ? where (CST is distinct from ? or "
                                  "CCLASSTRIB is distinct from ?) and exists (select 1 from %2 P "
                                  "where P.ID = R.%3 and %4)")
                                    .arg(S(l.Rtc), S(l.Dono), S(l.Chave), c.Texto()),
                                Juntar({lCst, lClass, lCst, lClass}, c.Valores));
        } catch (const Exception &) {
            // The fixed text replaces the database message and tells only which of the two steps
            // failed.
            throw TExceptionErroInterno(S("Erro ao atualizar em lote!"));
        }
        try {
            // Covers the owners the update could not reach because they had no row yet. Running
            // the batch again finds those rows and inserts nothing.
            for (const TTabela &l : kTabelas)
                FBD->ExecuteSQL(t,
                                S("insert into %1 (ID, %3, CST, CCLASSTRIB) select next value for %4, P.ID, ?, ? "
                                  "from %2 P where %5 and not exists (select 1 from %1 R where R.%3 = P.ID)")
                                    .arg(S(l.Rtc), S(l.Dono), S(l.Chave), S(l.Gerador), c.Texto()),
                                Juntar({lCst, lClass}, c.Valores));
        } catch (const Exception &) {
            throw TExceptionErroInterno(S("Erro ao inserir em lote!"));
        }
    });
}

TOtr_AtualizacaoLoteDetalhamento::TOtr_AtualizacaoLoteDetalhamento(TAbsDataBase *pBD) : FBD(Base(pBD)) {}

// Returns true when there is a problem, with its text in Mensagem, and false when the batch may
// run.
bool TOtr_AtualizacaoLoteDetalhamento::Validacao()
{
    // A message left from an earlier call would otherwise make this one report a problem.
    Mensagem.clear();
    const QString kNada = S("Nenhum campo está marcado para atualizar!");
    // Only the marks of the chosen type count; a field marked for another type does not help, and
    // Execute ignores it too.
    switch (TipoEspecificacao) {
    case TpEsp_Medicamentos:
        if (!Att_CodANVISA && !Att_MotivoIsencao && !Att_PMC)
            Mensagem = kNada;
        break;
    case TpEsp_Armamentos:
        if (!Att_TipoArma && !Att_DescricaoArma)
            Mensagem = kNada;
        break;
    // The ANP code is checked only when it is marked, so the other fuel fields can be updated
    // without choosing one.
    case TpEsp_Combustiveis:
        if (!Att_CodigoANP && !Att_AutCODIF && !Att_AliqCID && !Att_ANPDescricao && !Att_GLPPercentual &&
            !Att_GNNPercentual && !Att_GNIPercentual && !Att_PartidaValor)
            Mensagem = kNada;
        else if (Att_CodigoANP && CodigoANP == 0)
            Mensagem = S("Selecione o Código ANP!");
        break;
    case TpEsp_PapelImune:
        if (!Att_NroRECOPI)
            Mensagem = kNada;
        break;
    // A type with no case here is accepted without a message.
    default:
        break;
    }
    return !Mensagem.isEmpty();
}

// Updates the details of the products in scope and, in the update-and-insert mode, creates them
// for products that have none.
void TOtr_AtualizacaoLoteDetalhamento::Execute()
{
    struct TColuna {
        int Tipo;
        bool Marcado;
        const char *Coluna;
        Variant Valor;
    };
    // Ties each mark to its type, column and value. A new detail field needs a row here and its
    // mark in the check of Validacao.
    const TColuna kColunas[] = {
        {TpEsp_Medicamentos, Att_CodANVISA, "MED_AVISA_CODIGO", Variant(CodANVISA)},
        {TpEsp_Medicamentos, Att_MotivoIsencao, "MED_MOTIVO_INSENTO", Variant(MotivoIsencao)},
        {TpEsp_Medicamentos, Att_PMC, "MED_PMC", Variant(PMC)},
        {TpEsp_Armamentos, Att_TipoArma, "ARM_TIPO_ARMA", Variant(TipoArma)},
        {TpEsp_Armamentos, Att_DescricaoArma, "ARM_DESCRICAO", Variant(DescricaoArma)},
        {TpEsp_Combustiveis, Att_CodigoANP, "COMB_FK_TABELA_ANP", Variant(CodigoANP)},
        {TpEsp_Combustiveis, Att_AutCODIF, "COMB_AUTORIZACAO_CODIF", Variant(AutCODIF)},
        {TpEsp_Combustiveis, Att_AliqCID, "COMB_ALIQ_CIDE", Variant(AliqCID)},
        {TpEsp_Combustiveis, Att_ANPDescricao, "ANP_DESCRICAO", Variant(ANPDescricao)},
        {TpEsp_Combustiveis, Att_GLPPercentual, "GLP_PERCENTUAL", Variant(GLPPercentual)},
        {TpEsp_Combustiveis, Att_GNNPercentual, "GNN_PERCENTUAL", Variant(GNNPercentual)},
        {TpEsp_Combustiveis, Att_GNIPercentual, "GNI_PERCENTUAL", Variant(GNIPercentual)},
        {TpEsp_Combustiveis, Att_PartidaValor, "PARTIDA_VALOR", Variant(PartidaValor)},
        {TpEsp_PapelImune, Att_NroRECOPI, "PAP_NRO_RECOPI", Variant(NroRECOPI)},
    };
    // The update uses lSet, the insert uses lNomes and lMarcas, and both share lValores. With
    // medicines chosen and only PMC marked at 12.5, they hold "MED_PMC = ?", "MED_PMC", "?" and
    // 12.5.
    QStringList lSet, lNomes, lMarcas;
    TValores lValores;
    for (const TColuna &c : kColunas)
        if (c.Tipo == TipoEspecificacao && c.Marcado) {
            lSet << S(c.Coluna) + S(" = ?");
            lNomes << S(c.Coluna);
            lMarcas << S("?");
            lValores.push_back(c.Valor);
        }
    const bool lInserir = TipoAtualizacao == TpAtlzcDet_UpdateAndInsert;
    // In this mode the update also takes rows that have no type yet, so it has to give them one.
    // The mark is added last, and its value must follow the column values.
    if (lInserir)
        lSet << S("TIPO_ESPECIFICACAO = ?");
    // The one batch that also filters by description.
    const TCondicao c = Condicao(FBD, Filtro, S("P"), true);
    NumaTransacao(FBD, [&](TAbsTransaction *t) {
        try {
            // Empty only when nothing is marked in the mode that just updates; there is then
            // nothing to write.
            if (!lSet.isEmpty()) {
                // Works on a copy, because the insert below needs the column values without the
                // types added here.
                TValores v = lValores;
                if (lInserir)
                    v.push_back(Variant(TipoEspecificacao));
                // In the insert mode the type is now in the list twice, once for the set and once
                // for the where. In that mode rows with a null or zero type are taken too; rows of
                // another type are left as they are.
                v.push_back(Variant(TipoEspecificacao));
                FBD->ExecuteSQL(t,
                                S("update PRODUTO_DETALHAMENTO D set %1 where (D.TIPO_ESPECIFICACAO = ?%2) "
                                  "and exists (select 1 from PRODUTO P where P.ID = D.FK_PRODUTO and %3)")
                                    .arg(lSet.join(S(", ")),
                                         lInserir ? S(" or coalesce(D.TIPO_ESPECIFICACAO, 0) = 0") : QString(),
                                         c.Texto()),
                                Juntar(v, c.Valores));
            }
        } catch (const Exception &) {
            throw TExceptionErroInterno(S("Erro ao atualizar em lote!"));
        }
        // Leaves only the work passed to NumaTransacao, which then commits the update.
        if (!lInserir)
            return;
        try {
            // The test looks for a detail row of any type, so a product that has one of another
            // type gets no second row. With no field marked, the new row holds just the product
            // and the type. The type is bound first, then the column values, then the condition.
            FBD->ExecuteSQL(t,
                            S("insert into PRODUTO_DETALHAMENTO (ID, FK_PRODUTO, TIPO_ESPECIFICACAO%1) "
                              "select next value for GEN_PRODUTO_DETALHAMENTO, P.ID, ?%2 from PRODUTO P where %3 "
                              "and not exists (select 1 from PRODUTO_DETALHAMENTO D where D.FK_PRODUTO = P.ID)")
                                .arg(lNomes.isEmpty() ? QString() : S(", ") + lNomes.join(S(", ")),
                                     lMarcas.isEmpty() ? QString() : S(", ") + lMarcas.join(S(", ")), c.Texto()),
                            Juntar(Juntar({Variant(TipoEspecificacao)}, lValores), c.Valores));
        } catch (const Exception &) {
            throw TExceptionErroInterno(S("Erro ao inserir em lote!"));
        }
    });
}

TOtr_AtualizacaoLoteClassificacaoFiscal::TOtr_AtualizacaoLoteClassificacaoFiscal(TAbsDataBase *pBD) : FBD(Base(pBD))
{
}

// Checks the fields one after another and throws at the first that fails, so later checks can rely
// on the earlier ones. Nothing is written here.
void TOtr_AtualizacaoLoteClassificacaoFiscal::Validar()
{
    const auto Recusar = [](const char *m) { throw TExceptionValidacao(S(m)); };
    if (FiltroGrupoFiscal.trimmed().isEmpty())
        Recusar("É necessario digitar o Grupo Fiscal para executar!");
    if (FiltroClassificacaoFiscal.trimmed().isEmpty())
        Recusar("É necessario digitar a Classificação Fiscal em Filtros para executar!");
    if (ClassificacaoFiscal.trimmed().isEmpty())
        Recusar("É necessario digitar a Classificação Fiscal em Atualizações para executar!");
    if (OrigemMercadoria < 0)
        Recusar("O campo Origem Mercadoria não pode estar em branco!");
    // The company whose fiscal group this is: its lines of business as its fiscal row flags them.
    const Variant lEmpresa = Ler(FBD, S("select first 1 FK_CADASTRO from CADASTRO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = ?"),
                                 {Variant(Grupo(FiltroGrupoFiscal))});
    // A branch counts only if its column holds exactly "S". If no company has this fiscal group,
    // all three branches are false and the stricter rules apply.
    const auto Ramo = [&](const char *pColuna) {
        return !Nada(lEmpresa) &&
               VarToStr(Ler(FBD, S("select first 1 %1 from CADASTRO_FISCAL where FK_CADASTRO = ? and FK_PRODUTO_FISCAL_GRUPO = ?")
                            .arg(S(pColuna)),
                   {lEmpresa, Variant(Grupo(FiltroGrupoFiscal))})) == QLatin1String("S");
    };
    const bool lVarejo = Ramo("CHK_VAREJO"), lIndustria = Ramo("CHK_INDUSTRIAL"), lImportador = Ramo("CHK_IMPORTADOR");
    if (!ClassSemSimilarDescricao.trimmed().isEmpty() && OrigemMercadoria != 6 && OrigemMercadoria != 7)
        Recusar("Quando o produto se encontrar na Lista de Sem Similar Nacional (CAMEX), a Origem Mercadoria deve ser 6 "
                "ou 7!");
    // Together with the check above, a product with no national similar can have origin 6 or 7 at
    // an importer, but only 7 at any other company.
    if ((OrigemMercadoria == 1 || OrigemMercadoria == 6) && !lImportador)
        Recusar("Para Origem Mercadoria 1 ou 6 o ramo de atividade da empresa deve ser importador!");
    if (CSTICMSInternoText.trimmed().isEmpty())
        Recusar("O campo CST ICMS, Vendas no Estado não pode estar em branco!");
    // The rules use the first two characters of the text, so it has to begin with the two-digit
    // code.
    const QString lInterno = CSTICMSInternoText.left(2);
    const bool lBaseInterna = !BaseLegalVendasEstado.trimmed().isEmpty();
    const QStringList kST = {S("10"), S("30"), S("70")};
    // An importer or industry may use 10, 30 or 70 with or without a legal basis here, and a basis
    // also allows 60. Any other company may not use 10, 30 or 70 at all, and with a basis it must
    // use 60.
    if (lImportador || lIndustria) {
        if (lBaseInterna && !(kST.contains(lInterno) || lInterno == QLatin1String("60")))
            Recusar("Produtos que possuem Base Legal Interno, o CST ICMS deve ser 10, 30, 60 ou 70!");
    } else {
        if (kST.contains(lInterno))
            Recusar("Para sua empresa, não é permitido os CST ICMS interno igual a 10, 30, 70!");
        if (lBaseInterna && lInterno != QLatin1String("60"))
            Recusar("Para estes produtos, não é permitido os CST ICMS interno diferente de 60!");
    }
    // Applies to both kinds of company: 60 without a legal basis passes only if the retail branch
    // is flagged.
    if (lInterno == QLatin1String("60") && !lBaseInterna && !lVarejo)
        Recusar("Base Legal não pode estar em branco!");
    if (CSTICMSInterestadualText.trimmed().isEmpty())
        Recusar("O campo CST ICMS, Venda Interestadual não pode estar em branco!");
    const QString lInterestadual = CSTICMSInterestadualText.left(2);
    const bool lBaseInterestadual = !BaseLegalVendasInterestadual.trimmed().isEmpty();
    // This check and the next make the interstate basis and the codes 10, 30 and 70 go together:
    // "10" without a basis is refused, and so is "00" with one. Here 60 does not go with a basis,
    // unlike in sales within the state.
    if (lBaseInterestadual && !kST.contains(lInterestadual))
        Recusar("Para sua empresa, não é permitido os CST ICMS Interestadual diferente de 10, 30, 70!");
    if (!lBaseInterestadual && kST.contains(lInterestadual))
        Recusar("CST Interestadual igual a 10, 30 ou 70 é obrigatório selecionar a base legal!");
}

// Writes the new fiscal data to the rows of the group, then moves the products and variants to the
// new classification.
void TOtr_AtualizacaoLoteClassificacaoFiscal::Execute()
{
    const qint32 lGrupo = Grupo(FiltroGrupoFiscal);
    const Variant lNcmFiltro = IdPorCodigo(FBD, "CLASSIFICACAO_FISCAL", "CLASSIFICACAO", FiltroClassificacaoFiscal);
    if (Nada(lNcmFiltro))
        throw TExceptionValidacao(S("A Classificação Fiscal informada não está cadastrada!"));
    // An unknown CEST in the filter is ignored, as in ExecutarBaseLegal, and the batch then covers
    // the whole classification.
    const Variant lCestFiltro = IdPorCodigo(FBD, "CEST", "CODIGO", FiltroCest);
    TCondicao c;
    PorId(c, S("P.FK_CLASSIFICACAO_FISCAL"), lNcmFiltro);
    if (!Nada(lCestFiltro))
        PorId(c, S("P.FK_CEST"), lCestFiltro);
    QStringList lSet;
    TValores lValores;
    // With -1 the stored origins are kept. Validar refuses negative origins, so this matters only
    // for a caller that skips it.
    if (OrigemMercadoria != -1) {
        lSet << S("ORIGEM_MERCADORIA = ?");
        lValores.push_back(Variant(OrigemMercadoria));
    }
    // The legal bases arrive as their IDs in text form; blank gives null.
    const auto Id = [](const QString &s) { return s.trimmed().isEmpty() ? Variant::Null() : Variant(s.trimmed().toInt()); };
    // These four columns are written in each run, so a blank field clears what was stored. The
    // values below must be added in the same order.
    lSet << S("ICMS_CST_INTERNO = ?") << S("FK_BL_DESC_INTERNO = ?") << S("ICMS_CST_INTERESTADUAL = ?")
         << S("FK_BL_DESC_INTERESTADUAL = ?");
    lValores.push_back(CodigoCstIcms(CSTICMSInternoText));
    lValores.push_back(Id(BaseLegalVendasEstado));
    lValores.push_back(CodigoCstIcms(CSTICMSInterestadualText));
    lValores.push_back(Id(BaseLegalVendasInterestadual));
    // In the order of the set list of the last update. The lookups are made before the transaction
    // starts, and a blank or unknown text gives null, which is what gets written.
    const TValores lClassificacao = {
        IdPorCodigo(FBD, "CLASSIFICACAO_FISCAL", "CLASSIFICACAO", ClassificacaoFiscal),
        IdPorCodigo(FBD, "CLASSIFICACAO_SEM_SIMILAR", "DESCRICAO", ClassSemSimilarDescricao),
        IdPorCodigo(FBD, "CLASSIFICACAO_FISCAL_IPI", "DESCRICAO", TIPIDescricao),
        IdPorCodigo(FBD, "CEST", "CODIGO", CestCodigo)};
    NumaTransacao(FBD, [&](TAbsTransaction *t) {
        try {
            // Inside the try here, so an error while creating the rows is also reported with the
            // prefix.
            GarantirLinhasFiscais(FBD, t, lGrupo);
            for (const TLado &l : {kProduto, kGrade})
                FBD->ExecuteSQL(
                    t, S("update %1 F set %2 where %3").arg(S(l.Fiscal), lSet.join(S(", ")), EscopoFiscal(l, c)),
                    Juntar(Juntar(lValores, {Variant(lGrupo)}), c.Valores));
            // After the fiscal rows, which still find the products under their old classification.
            for (const char *lTabela : {"PRODUTO", "PRODUTO_GRADE"})
                FBD->ExecuteSQL(t,
                                S("update %1 P set FK_CLASSIFICACAO_FISCAL = ?, FK_CLASSIFICACAO_SEM_SIMILAR = ?, "
                                  "FK_CLASSIFICACAO_IPI = ?, FK_CEST = ? where %2")
                                    .arg(S(lTabela), c.Texto()),
                                Juntar(lClassificacao, c.Valores));
        } catch (const Exception &e) {
            ErroDoBanco(S("Ocorreu o seguinte erro:\r"), e);
        }
    });
}
