/*
 * Keeps a product's per-company stock rows in one data set that mixes stored rows, rows appended
 * for companies that have none, and display rows under reserved keys. LoadFromDB reads the stored
 * rows, adds prompts or totals as the flags ask, and ends by filling in the missing companies and
 * sorting on the company. The data set's status and FBloqueiaInsert are shared by these steps: the
 * before-post, before-insert and before-edit handlers act only while browsing, so code that adds
 * or removes rows switches one or both first. FEmpresaID narrows the select, the missing companies
 * and the balance refresh alike, so it must be set before a load.
 */
#include "produto/TCad_ProdutoEstoqueLocal.h"

#include <memory>

#include "Auxiliares.h"
#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsLoader.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "uT_TipoComumException.h"
#include "enums/TTipoLookup.h"

namespace {

// The display rows' reserved keys sort them after every company: the rows are
// indexed on the company after every load.
bool Exibicao(int pEmpresa)
{
    // The test is one inclusive range, so the four reserved keys must stay contiguous with
    // kPromptTotais lowest and kTotalGeral highest: 999997 is a display row, company 12 is not.
    return pEmpresa >= TCad_ProdutoEstoqueLocal::kPromptTotais && pEmpresa <= TCad_ProdutoEstoqueLocal::kTotalGeral;
}

// The status runs as pStatus while the scope lives, then goes back to browsing.
class TComStatus {
public:
    TComStatus(TAbsDtSet *d, TDtSetStatus pStatus) : FDtSet(d) { d->SetStatus(pStatus); }
    // The earlier status is not remembered, so two of these must not nest on one data set: the end
    // of the inner scope would put the outer one back to browsing too early.
    ~TComStatus() { FDtSet->SetStatus(DtSetSt_Browsing); }

private:
    TAbsDtSet *FDtSet;
};

}  // namespace

// Gives a condition on the alias C, so any query using it must name CADASTRO that way. Key 7 gives
// "C.ID = 7" with no test of STATUS, so a company chosen by key is kept whatever its status; 0
// gives those with STATUS 1.
QString TCad_ProdutoEstoqueLocal::FiltroEmpresa(qint32 pEmpresa) const
{
    // Keys come from code and the catalogue, never from typing.
    return pEmpresa != 0 ? S("C.ID = %1").arg(pEmpresa) : S("C.STATUS = 1");
}

QString TCad_ProdutoEstoqueLocal::MontarSelect(qint32 pEmpresa, const QList<qint32> &pFora) const
{
    QString lFiltro = FiltroEmpresa(pEmpresa);
    // An empty list adds nothing, since "in ()" is not valid SQL. With companies 3 and 5 the
    // filter gains " and not (C.ID in (3,5))".
    if (!pFora.isEmpty()) {
        QStringList l;
        for (qint32 e : pFora)
            l << QString::number(e);
        lFiltro += S(" and not (C.ID in (%1))").arg(l.join(QLatin1Char(',')));
    }
    // The inner join on CADASTRO carries the filter, so a stored row of a company outside it does
    // not come back. A product with no open average cost reads 0, while a balance the procedure
    // does not return stays null. The caller supplies :ProdutoId.
    return S("select PE.*, C.RAZAO_SOCIAL LKP_EMPRESA_RAZAO_SOCIAL, P.DESCRICAO LKP_PRODUTO_DESCRICAO,\r"
             "  coalesce((select first 1 CM.CM_SEM_IMPOSTO from CUSTO_MEDIO CM where CM.FK_PRODUTO = P.ID\r"
             "            and CM.DATA_FIN is null and CM.FK_EMPRESA = C.ID), 0) CUSTO_MEDIO,\r"
             "  (select first 1 S.SALDO from SP_GET_PRODUTO_SALDO(C.ID, P.ID) S) SALDO\r"
             "from PRODUTO_ESTOQUE PE\r"
             "inner join CADASTRO C on (C.ID = PE.FK_EMPRESA and C.CHK_EMPRESA = 'S' and %1)\r"
             "inner join PRODUTO P on (P.ID = PE.FK_PRODUTO)\r"
             "where PE.FK_PRODUTO = :ProdutoId\r"
             "order by PE.FK_EMPRESA")
        .arg(lFiltro);
}

void TCad_ProdutoEstoqueLocal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PRODUTO_ESTOQUE");
    DefTabela().Generator = S("GEN_PRODUTO_ESTOQUE");
    DefTabela().GeneratorField = S("ID");
    // The owner's ID feeds FK_PRODUTO, which is how the rows follow their product. The first
    // select covers the companies with STATUS 1; SetEmpresaID replaces it.
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO");
    DefTabela().SQL_Select = MontarSelect(0, {});
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_EMPRESA"), S("LKP_EMPRESA_RAZAO_SOCIAL"), ftString, 50, {},
              true, TpLk_Empresa);
    AddLookup(S("PRODUTO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO"), S("LKP_PRODUTO_DESCRICAO"), ftString, 50, {}, true);
}

void TCad_ProdutoEstoqueLocal::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // SALDO and CUSTO_MEDIO are computed by the select and are not columns of the table, so their
    // definitions are added by hand. The Find test keeps a definition that is already there from
    // being added twice.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        for (const char *c : {"SALDO", "CUSTO_MEDIO"})
            if (!d->FieldDefs().Find(S(c)))
                d->FieldDefs().Add(S(c), ftFloat, 0, false);
    };
}

void TCad_ProdutoEstoqueLocal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // The handlers are virtual and are reached through this, so a subclass changes a rule by
    // overriding the method and need not attach its own handler.
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->BeforeInsert = [this](TDataSet *d) { DataSetBeforeInsert(d); };
    DtSet()->BeforeEdit = [this](TDataSet *d) { DataSetBeforeEdit(d); };
    // The minimum is a whole number of units.
    if (TField *f = DtSet()->FindField(S("ESTOQUE_MINIMO")))
        f->SetDisplayFormat(S(",0"));
    FEmpresaID = 0;
    FTotalizadores = false;
    FRemoveTodasEmpresas = false;
}

void TCad_ProdutoEstoqueLocal::SetEmpresaID(qint32 pValue)
{
    FEmpresaID = pValue;
    // The table definition and the data set must hold the same select text, so both are given it
    // here. FEmpresaID is stored first because later steps build their own filters from it.
    DefTabela().SQL_Select = MontarSelect(FEmpresaID, {});
    DtSet()->ReloadSQLSelect(DefTabela().SQL_Select);
}

// The key of the owner's current record, or 0 when the owner is not a TBaseSistema or its data set
// is closed. AdicionarEmpresasFaltantes takes 0 as a product with no balance to ask for.
qint32 TCad_ProdutoEstoqueLocal::Produto() const
{
    auto *lDono = dynamic_cast<TBaseSistema *>(Owner());
    return lDono && lDono->DtSet()->Active() ? lDono->Campo(S("ID"))->AsInteger() : 0;
}

// Runs a count in a read-only transaction of its own and returns the first column of the first
// row, or 0 when no row comes. No parameters are bound, so pSQL must be complete.
qint32 TCad_ProdutoEstoqueLocal::Contar(const QString &pSQL)
{
    TAbsTransactionReadOnly t(DefTabela().DataBase);
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(pSQL);
    q.Open();
    const qint32 n = q.Eof() ? 0 : q.Field(0).AsInteger();
    q.Close();
    t.Commit();
    return n;
}

bool TCad_ProdutoEstoqueLocal::TemGrupoEstoque()
{
    // One registered stock group is enough to turn the totals off: LoadFromDB then offers no
    // prompt for them and CarregarTotalizadores adds no total.
    return Contar(S("select count(*) from CADASTRO_GRUPO_ESTOQUE")) > 0;
}

bool TCad_ProdutoEstoqueLocal::VerificarEmpresas()
{
    // The second count runs only when the first fails, and catches a lone company with STATUS 2: 1
    // > 1 is false, then 1 > 0 is true.
    return Contar(S("select count(*) from CADASTRO where CHK_EMPRESA = 'S'")) > 1
           || Contar(S("select count(*) from CADASTRO where CHK_EMPRESA = 'S' and STATUS = 2")) > 0;
}

bool TCad_ProdutoEstoqueLocal::TemLinha(int pEmpresa)
{
    // Reads by row index, so the current row does not move. Callers may test for a row in the
    // middle of other work on the data set.
    TAbsDtSet *d = DtSet();
    for (int i = 0; i < d->RecordCount(); ++i)
        if (d->ValueAt(i, d->FieldByName(S("FK_EMPRESA"))->Index()).AsInteger() == pEmpresa)
            return true;
    return false;
}

void TCad_ProdutoEstoqueLocal::IncluirExibicao(int pEmpresa, const QString &pTexto, const Variant &pSaldo, qint64 pMinimo)
{
    // Inserted while loading: the row's RegSt says browsing, so it is never sent.
    TComStatus lStatus(DtSet(), DtSetSt_Loading);
    const bool lBloqueia = FBloqueiaInsert;
    FBloqueiaInsert = false;
    try {
        DtSet()->Append();
        DtSet()->FieldByName(S("FK_EMPRESA"))->SetAsInteger(pEmpresa);
        DtSet()->FieldByName(S("LKP_EMPRESA_RAZAO_SOCIAL"))->SetAsString(pTexto);
        DtSet()->FieldByName(S("SALDO"))->SetAsVariant(pSaldo);
        DtSet()->FieldByName(S("ESTOQUE_MINIMO"))->SetAsFloat(double(pMinimo));
        DtSet()->FieldByName(S("LOCAL_ESTOQUE"))->SetAsString(QString());
        DtSet()->FieldByName(S("CUSTO_MEDIO"))->SetAsFloat(0);
        // The post happens while the status is still loading, so DataSetBeforePost returns early
        // and its checks do not apply to display rows.
        DtSet()->Post();
    } catch (...) {
        FBloqueiaInsert = lBloqueia;
        // A failure between Append and Post leaves the data set inserting. The half-filled row is
        // cancelled before the exception goes on, or the next operation would meet it.
        if (DtSet()->State() == dsInsert)
            DtSet()->Cancel();
        throw;
    }
    FBloqueiaInsert = lBloqueia;
}

void TCad_ProdutoEstoqueLocal::RemoverLinha(int pEmpresa)
{
    TAbsDtSet *d = DtSet();
    // Moves the current row: on a match the first such row is deleted and the walk stops, and with
    // no match the cursor is left at the end. Callers that need a given row must position again.
    for (d->First(); !d->Eof(); d->Next())
        if (d->FieldByName(S("FK_EMPRESA"))->AsInteger() == pEmpresa) {
            TComStatus lStatus(d, DtSetSt_Loading);
            d->Delete();
            return;
        }
}

void TCad_ProdutoEstoqueLocal::LoadFromDB(const std::vector<Variant> &pKeyValue)
{
    TBaseSistema::LoadFromDB(pKeyValue);
    // The prompt to show the other companies makes sense only when the load was narrowed to one.
    // TemLinha keeps a second load from adding it again.
    if (FEmpresaID != 0 && !TemLinha(kPromptEmpresas))
        IncluirExibicao(kPromptEmpresas, S("Duplo clique para exibir empresas"), Variant(0.0), 0);
    const bool lGrupos = TemGrupoEstoque();
    const bool lVarias = VerificarEmpresas();
    if (!FTotalizadores && lVarias && !lGrupos && !TemLinha(kPromptTotais))
        IncluirExibicao(kPromptTotais, S("Duplo clique para exibir totalizadores"), Variant(0.0), 0);
    if (FTotalizadores && lVarias)
        CarregarTotalizadores();
    // Must come last: it closes the data set to inserts, sorts the rows by company, prompts
    // included, and goes to the first row.
    AdicionarEmpresasFaltantes();
}

void TCad_ProdutoEstoqueLocal::AdicionarEmpresasFaltantes()
{
    // Lets the appends below pass DataSetBeforeInsert. Unlike the methods that save and restore
    // the flag, this one ends with it true on success and on failure, whatever it was on entry.
    FBloqueiaInsert = false;
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    std::unique_ptr<TAbsTransaction> t(b->GetNewAbsTransactionReadOnly());
    try {
        t->StartTransaction();
        TAbsQuery q(t.get());
        q.SQL().SetText(S("select C.ID from CADASTRO C where C.CHK_EMPRESA = 'S' and %1 order by C.ID")
                            .arg(FiltroEmpresa(FEmpresaID)));
        q.Open();
        // The keys are collected and the query closed before the loop, so the balance queries that
        // share the transaction do not run while this cursor is open.
        QList<qint32> lEmpresas;
        for (; !q.Eof(); q.Next())
            lEmpresas << q.Field(0).AsInteger();
        q.Close();
        const qint32 lProduto = Produto();
        for (qint32 e : lEmpresas) {
            if (TemLinha(e))
                continue;
            // A product without a key yet keeps a null balance. A saved one gets a number: 0 when
            // the procedure returns no row or null.
            Variant lSaldo = Variant::Null();
            if (lProduto > 0) {
                TAbsQuery s(t.get());
                s.SQL().SetText(S("select first 1 SALDO from SP_GET_PRODUTO_SALDO(:EMPRESA, :PRODUTO)"));
                s.ParamByName(S("EMPRESA")).SetAsInteger(e);
                s.ParamByName(S("PRODUTO")).SetAsInteger(lProduto);
                s.Open();
                lSaldo = s.Eof() || s.Field(0).IsNull() ? Variant(0.0) : Variant(s.Field(0).AsFloat());
                s.Close();
            }
            DtSet()->Append();
            DtSet()->FieldByName(S("FK_EMPRESA"))->SetAsInteger(e);
            // The table's minimum defaults to 0: a row added here must pass the save.
            DtSet()->FieldByName(S("ESTOQUE_MINIMO"))->SetAsInteger(0);
            DtSet()->FieldByName(S("SALDO"))->SetAsVariant(lSaldo);
            DtSet()->Post();
        }
        t->Commit();
    } catch (...) {
        if (t->InTransaction())
            t->Rollback();
        DtSet()->SetStatus(DtSetSt_Browsing);
        FBloqueiaInsert = true;
        throw;
    }
    DtSet()->SetStatus(DtSetSt_Browsing);
    FBloqueiaInsert = true;
    // Sorting on the company puts real companies first and the reserved keys after them: 1, 2,
    // 999997.
    DtSet()->SetIndexFieldNames(S("FK_EMPRESA"));
    DtSet()->First();
}

void TCad_ProdutoEstoqueLocal::CarregarTotalizadores()
{
    if (FTotalizadores) {
        const bool lBloqueia = FBloqueiaInsert;
        FBloqueiaInsert = false;
        // The prompt has served its purpose once the totals are on, so it goes before they are
        // added.
        RemoverLinha(kPromptTotais);
        FBloqueiaInsert = lBloqueia;
    }
    const bool lGrupos = TemGrupoEstoque();
    // While a product is being copied the totals are skipped for one call; the flag is cleared at
    // the end of the method.
    if (!FCopiarProduto && !lGrupos && FTotalizadores) {
        const qint32 lProduto = Produto();
        struct TTotal {
            int Empresa;
            const char *Texto, *Filtro;
            int Minimo;  // companies needed
        };
        // Each total needs enough companies to be worth a row. Two active companies give only the
        // general total; one active and one inactive give both, as the counts are 1 of 1 and 2 of
        // 2; a single inactive company gives only the first.
        const TTotal kTotais[] = {{kTotalInativo, "Estoque Total Inativo", "C.STATUS = 2", 1},
                                  {kTotalGeral, "Estoque Total Geral", "1 = 1", 2}};
        for (const TTotal &x : kTotais) {
            if (Contar(S("select count(*) from CADASTRO C where C.CHK_EMPRESA = 'S' and %1").arg(S(x.Filtro))) < x.Minimo)
                continue;
            // A total already on show ends the loop, so calling this again adds no second copy.
            if (TemLinha(x.Empresa))
                break;
            // A total that fails is left out without a message; the other is still tried.
            try {
                TAbsTransactionReadOnly t(TBaseDadosPadrao::BD());
                t.StartTransaction();
                TAbsQuery q(&t);
                q.SQL().SetText(S("select coalesce(sum((select first 1 S.SALDO from SP_GET_PRODUTO_SALDO(C.ID, :PRODUTO) S)), 0),\r"
                                  "  coalesce(sum((select first 1 PE.ESTOQUE_MINIMO from PRODUTO_ESTOQUE PE\r"
                                  "                where PE.FK_PRODUTO = :PRODUTO and PE.FK_EMPRESA = C.ID)), 0)\r"
                                  "from CADASTRO C where C.CHK_EMPRESA = 'S' and %1")
                                    .arg(S(x.Filtro)));
                q.ParamByName(S("PRODUTO")).SetAsInteger(lProduto);
                q.Open();
                const double lSaldo = q.Field(0).AsFloat();
                const qint64 lMinimo = qint64(q.Field(1).AsFloat());
                q.Close();
                t.Commit();
                IncluirExibicao(x.Empresa, S(x.Texto), Variant(lSaldo), lMinimo);
            } catch (const std::exception &) {
            }
        }
    }
    DtSet()->SetStatus(DtSetSt_Browsing);
    DtSet()->SetIndexFieldNames(S("FK_EMPRESA"));
    FCopiarProduto = false;
}

void TCad_ProdutoEstoqueLocal::CarregarTodasEmpresas()
{
    if (TemLinha(kPromptEmpresas)) {
        // While this flag is up DataSetBeforeEdit lets display rows through. It is lowered on both
        // ways out, or the prompts and totals would stay editable.
        FRemoveTodasEmpresas = true;
        const bool lBloqueia = FBloqueiaInsert;
        FBloqueiaInsert = false;
        try {
            RemoverLinha(kPromptEmpresas);
        } catch (...) {
            FRemoveTodasEmpresas = false;
            FBloqueiaInsert = lBloqueia;
            throw;
        }
        FRemoveTodasEmpresas = false;
        FBloqueiaInsert = lBloqueia;
    }
    // Companies already in the data set are left out of the next select, so their rows, with any
    // edits, stay as they are and none is loaded twice.
    QList<qint32> lFora;
    TAbsDtSet *d = DtSet();
    for (int i = 0; i < d->RecordCount(); ++i) {
        const Variant v = d->ValueAt(i, d->FieldByName(S("FK_EMPRESA"))->Index());
        if (!v.IsNull())
            lFora << v.AsInteger();
    }
    {
        TComStatus lStatus(d, DtSetSt_Loading);
        // The filter still follows FEmpresaID, which must be 0 for the others to appear. With 7
        // set and its row loaded, the filter becomes "C.ID = 7 and not (C.ID in (7))" and finds
        // nothing.
        TAbsLoader::LoadToDtSet(MontarSelect(FEmpresaID, lFora), d, {Variant(Produto())});
    }
    AdicionarEmpresasFaltantes();
}

void TCad_ProdutoEstoqueLocal::AtualizarSaldo()
{
    TAbsDtSet *d = DtSet();
    // A copied product has no stock of its own yet, so its rows go to 0 without asking the
    // database. The flag is left set here.
    if (FCopiarProduto) {
        for (d->First(); !d->Eof(); d->Next()) {
            Editar();
            Campo(S("SALDO"))->SetAsInteger(0);
            Gravar();
        }
        return;
    }
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransactionReadOnly());
    try {
        t->StartTransaction();
        TAbsQuery q(t.get());
        q.SQL().SetText(S("select C.ID, (select first 1 S.SALDO from SP_GET_PRODUTO_SALDO(C.ID, :PRODUTO) S)\r"
                          "from CADASTRO C where C.CHK_EMPRESA = 'S' and %1")
                            .arg(FiltroEmpresa(FEmpresaID)));
        q.ParamByName(S("PRODUTO")).SetAsInteger(Produto());
        q.Open();
        for (; !q.Eof(); q.Next()) {
            const qint32 e = q.Field(0).AsInteger();
            // One query brings the balance of every company in the filter and each result is
            // matched to its row by a walk from the top. Rows whose company is not in the result
            // keep their balance, and the current row is not restored afterwards.
            for (d->First(); !d->Eof(); d->Next())
                if (d->FieldByName(S("FK_EMPRESA"))->AsInteger() == e) {
                    Editar();
                    Campo(S("SALDO"))->SetAsVariant(q.Field(1).IsNull() ? Variant(0.0) : Variant(q.Field(1).AsFloat()));
                    Gravar();
                    break;
                }
        }
        q.Close();
        t->Commit();
    } catch (...) {
        if (t->InTransaction())
            t->Rollback();
        throw;
    }
}

void TCad_ProdutoEstoqueLocal::DataSetBeforePost(TDataSet *d)
{
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    // A row with no company is dropped quietly: it is cancelled, and the abort with an empty
    // message stops the post.
    if (d->FieldByName(S("FK_EMPRESA"))->IsNull()) {
        d->Cancel();
        throw EAbort(QString());
    }
    // Only null is refused; a minimum of 0 is valid.
    if (d->FieldByName(S("ESTOQUE_MINIMO"))->IsNull())
        throw TExceptionValidacao(S("Campo Estoque Mínimo não pode ser nulo !"));
}

void TCad_ProdutoEstoqueLocal::DataSetBeforeInsert(TDataSet *)
{
    // Both conditions are needed: loads pass because of their status, and
    // AdicionarEmpresasFaltantes passes because it lowers the flag first.
    if (DtSet()->Status() == DtSetSt_Browsing && FBloqueiaInsert)
        throw EAbort(QString());
}

void TCad_ProdutoEstoqueLocal::DataSetBeforeEdit(TDataSet *d)
{
    if (DtSet()->Status() != DtSetSt_Browsing || FRemoveTodasEmpresas)
        return;
    // Prompts and totals stand for no stored row, so an edit to one while browsing is refused with
    // a message.
    if (Exibicao(d->FieldByName(S("FK_EMPRESA"))->AsInteger()))
        throw TExceptionValidacao(S("Esse campo não pode ser alterado"));
}
