/*
 * Builds an in-memory grid of a grade's variants whose columns depend on the database: a pair of
 * fields per active price table and, when stock is shown, a pair per company or stock group. The
 * constructor builds the columns, LoadFromDB fills the rows through a query carrying the same
 * generated columns, and Gravar walks the rows and writes them back in one transaction. The SQL
 * fragment and the dataset fields must come from the same RecriarCampos run, because loading
 * matches them by name. Two flags, one for loading and one for inserts, tell the dataset's events
 * whether a change comes from the code or from the user.
 */
#include "produto/TOtr_ProdutoGradeItemOutrasInfo.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPZ_Validacao.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "produto/TCad_ProdutoCodigoBarra.h"
#include "uT_TipoComumException.h"
#include "enums/TProdutoGradeExibirEstoque.h"

namespace {

// One stock correction callback shared by all instances. It is returned by reference so that
// SetAcertoEstoque can replace it; it stays empty until then.
TOtr_ProdutoGradeItemOutrasInfo::TAcertoEstoque &Acerto()
{
    static TOtr_ProdutoGradeItemOutrasInfo::TAcertoEstoque a;
    return a;
}

// Number of fixed names that start FArrayNomeCampos. Generated columns are numbered from here, so
// the suffix of a column is also its index in that list.
constexpr int kColunasFixas = 8;

// Starts, commits or rolls back a transaction around pTrabalho.
template <class F>
void NaTransacao(TAbsTransaction *t, F &&pTrabalho)
{
    // The work must not start a transaction of its own on t; this one covers everything it does.
    t->StartTransaction();
    try {
        pTrabalho();
        t->Commit();
    } catch (...) {
        // Rolls back only while the transaction is still open, then passes the original exception
        // on to the caller.
        if (t->InTransaction())
            t->Rollback();
        throw;
    }
}

}  // namespace

void TOtr_ProdutoGradeItemOutrasInfo::SetAcertoEstoque(TAcertoEstoque pAcerto)
{
    Acerto() = std::move(pAcerto);
}

TOtr_ProdutoGradeItemOutrasInfo::TOtr_ProdutoGradeItemOutrasInfo(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase)
{
    // Without a loaded configuration the default of the field stays, which shows stock. This has
    // to come before RecriarCampos, which reads the mode to decide on the stock columns.
    if (TSysCfg *c = GSysCfg(); c && c->Geral())
        FExibeEstoque = c->Geral()->GradeExibirEstoque;
    RecriarCampos();
}

// Defined here because the header only forward-declares TAbsMemDataSet, and unique_ptr needs the
// complete type to delete it.
TOtr_ProdutoGradeItemOutrasInfo::~TOtr_ProdutoGradeItemOutrasInfo() = default;

TField *TOtr_ProdutoGradeItemOutrasInfo::Campo(const QString &pFieldName)
{
    return FDtSet->FieldByName(pFieldName);
}

// Replaces the dataset, so rows are lost and pointers from DtSet() or Campo() taken earlier become
// invalid; LoadFromDB has to run again. It is also the way to make a changed ExibeEstoque or a new
// price table show up as columns.
void TOtr_ProdutoGradeItemOutrasInfo::RecriarCampos()
{
    FDtSet = std::make_unique<TAbsMemDataSet>();
    FArrayNomeCampos = {S("ID"),       S("REFERENCIA"),    S("TAMANHO_DESC"), S("COR_DESC"), S("ESPECIFICACAO_DESC"),
                        S("CODIGO_BARRA"), S("GRADE_PRINCIPAL"), S("CUSTO")};
    FArrayNomeEmpresas.clear();
    FArrayTbPreco.clear();
    FSql.clear();
    auto &d = FDtSet->FieldDefs();
    d.Add(S("ID"), ftInteger);
    d.Add(S("REFERENCIA"), ftString, 60);
    d.Add(S("COR_DESC"), ftString, 100);
    d.Add(S("TAMANHO_DESC"), ftString, 20);
    d.Add(S("ESPECIFICACAO_DESC"), ftString, 100);
    d.Add(S("CODIGO_BARRA"), ftString, 60);
    d.Add(S("GRADE_PRINCIPAL"), ftString, 1);
    d.Add(S("CUSTO"), ftFloat);
    FNumCampos = kColunasFixas;
    // Only reads: the transaction is rolled back at the end.
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        // Reads pairs of ID and caption; a null caption becomes an empty string so that the
        // caption lists keep one entry per column.
        const auto Ler = [t](const QString &pSQL) {
            std::vector<std::pair<qint32, QString>> r;
            TAbsQuery q(t);
            q.SQL().SetText(pSQL);
            q.Open();
            for (; !q.Eof(); q.Next())
                r.emplace_back(q.Field(0).AsVariant().AsInteger(), q.Field(1).AsVariant().IsNull() ? QString()
                                                                                                    : q.Field(1).AsVariant().AsString());
            q.Close();
            return r;
        };
        std::vector<std::pair<qint32, QString>> lEmpresas;
        // With any other mode lEmpresas stays empty, and neither stock fields nor stock SQL are
        // generated.
        if (FExibeEstoque == TPrgEE_Sim) {
            // A company of a stock group shares one column, the group's, shown at the group's first active
            // company and captioned with the group's description; the group's other companies get none.
            TAbsQuery q(t);
            q.SQL().SetText(S("select C.ID, C.FANTASIA, G.DESCRICAO,\r"
                              "  (select first 1 GI2.FK_EMPRESA from CADASTRO_GRUPO_ESTOQUE_ITEM GI2\r"
                              "   inner join CADASTRO C2 on (C2.ID = GI2.FK_EMPRESA and C2.STATUS = 1)\r"
                              "   where GI2.FK_CADASTRO_GRUPO_ESTOQUE = GI.FK_CADASTRO_GRUPO_ESTOQUE order by GI2.ID)\r"
                              "from CADASTRO C\r"
                              "left join CADASTRO_GRUPO_ESTOQUE_ITEM GI on (GI.ID = (select first 1 X.ID from "
                              "CADASTRO_GRUPO_ESTOQUE_ITEM X where X.FK_EMPRESA = C.ID order by X.ID))\r"
                              "left join CADASTRO_GRUPO_ESTOQUE G on (G.ID = GI.FK_CADASTRO_GRUPO_ESTOQUE)\r"
                              "where C.CHK_EMPRESA = 'S' and C.STATUS = 1 order by C.ID"));
            q.Open();
            for (; !q.Eof(); q.Next()) {
                const qint32 lId = q.Field(0).AsVariant().AsInteger();
                const Variant lPrimeira = q.Field(3).AsVariant();
                // With companies 3 and 5 in one group and 3 listed first, the row of 3 passes and
                // the row of 5 is skipped because 3 differs from 5. A company outside any group
                // has null here and keeps its own column under its own name.
                if (!lPrimeira.IsNull() && lPrimeira.AsInteger() != lId)
                    continue;
                const Variant lNome = lPrimeira.IsNull() ? q.Field(1).AsVariant() : q.Field(2).AsVariant();
                lEmpresas.emplace_back(lId, lNome.IsNull() ? QString() : lNome.AsString());
            }
            q.Close();
        }
        for (const auto &[id, nome] : Ler(S("select ID, DESCRICAO from TABELA_PRECO where STATUS = 0 order by ID"))) {
            // With two price tables the fields are PRECO_TAB_8, PRECO_VALOR_8, PRECO_TAB_9 and
            // PRECO_VALOR_9, and the first stock pair gets number 10.
            const int n = FNumCampos;
            // The ID field must be added directly before its value field: GravarLinha takes the
            // field after PRECO_TAB_ as the price. The stock pair below follows the same rule.
            d.Add(S("PRECO_TAB_%1").arg(n), ftInteger);
            d.Add(S("PRECO_VALOR_%1").arg(n), ftFloat);
            FArrayTbPreco << nome;
            // The table's ID is selected as a constant, so each row carries the key needed to save
            // its price. A variant without a price in that table reads as 0.
            FSql += S(", %1 PRECO_TAB_%2, coalesce((select PP.VALOR from PRODUTO_PRECO PP where PP.FK_TABELA_PRECO = %1 "
                      "and PP.FK_PRODUTO = PR.ID), 0) PRECO_VALOR_%2")
                        .arg(id)
                        .arg(n);
            // Only the value field is listed; the ID field beside it is a key for saving.
            FArrayNomeCampos << S("PRECO_VALOR_%1").arg(n);
            ++FNumCampos;
        }
        for (const auto &[id, nome] : lEmpresas) {
            const int n = FNumCampos;
            d.Add(S("ESTOQUE_EMP_%1").arg(n), ftInteger);
            d.Add(S("ESTOQUE_SALDO_%1").arg(n), ftFloat);
            FArrayNomeEmpresas << nome;
            FSql += S(", %1 ESTOQUE_EMP_%2, coalesce((select first 1 SALDO from SP_GET_PRODUTO_SALDO(%1, PR.ID)), 0) "
                      "ESTOQUE_SALDO_%2")
                        .arg(id)
                        .arg(n);
            FArrayNomeCampos << S("ESTOQUE_SALDO_%1").arg(n);
            ++FNumCampos;
        }
        t->Rollback();
    } catch (...) {
        if (t->InTransaction())
            t->Rollback();
        throw;
    }
    // Added after the generated pairs, and before CreateDataSet, which needs the complete set of
    // definitions.
    d.Add(S("CODIGO_BARRA_STATUS"), ftInteger);
    d.Add(S("CODIGO_BARRA_VALIDADO"), ftInteger);
    FDtSet->CreateDataSet();
    // Rows stand for existing products, so the user cannot add any. EAbort cancels the insert, and
    // LoadFromDB lifts the block while it appends.
    FDtSet->BeforeInsert = [this](TDataSet *) {
        if (FBloqueiaInsert)
            throw EAbort(QString());
    };
    TField *p = FDtSet->FieldByName(S("GRADE_PRINCIPAL"));
    // The field stores S or N while the grid shows Sim or Não; any other stored value is shown
    // blank.
    p->OnGetText = [](TField *f, QString &Text, bool) {
        const QString v = f->AsString();
        Text = v == S("S") ? S("Sim") : v == S("N") ? S("Não") : QString();
    };
    // Text other than the two captions leaves the stored value as it was.
    p->OnSetText = [](TField *f, const QString &Text) {
        if (Text == S("Sim"))
            f->SetAsString(S("S"));
        else if (Text == S("Não"))
            f->SetAsString(S("N"));
    };
    FDtSet->FieldByName(S("CODIGO_BARRA"))->OnChange = [this](TField *f) { CodigoBarraChange(f); };
}

// Tidies a typed barcode and recomputes its status. During loading it does nothing, so the status
// and validation read from the database are kept.
void TOtr_ProdutoGradeItemOutrasInfo::CodigoBarraChange(TField *Sender)
{
    if (FLoading)
        return;
    // Setting the field below fires this event again; the flag makes that nested call return at
    // once.
    FLoading = true;
    try {
        QString c = Sender->AsString();
        // A line break inside the text becomes a space, and one at either end disappears with the
        // trim.
        c.replace(S("\r\n"), S(" "));
        Sender->SetAsString(c.trimmed());
        // Status is 1 when the code passes the EAN check and 0 otherwise. A code that fails is
        // still accepted, and any change resets the validation mark.
        FDtSet->FieldByName(S("CODIGO_BARRA_STATUS"))->SetAsInteger(TPZ_Validacao::Ean(c.trimmed()) ? 1 : 0);
        FDtSet->FieldByName(S("CODIGO_BARRA_VALIDADO"))->SetAsInteger(0);
    } catch (...) {
        FLoading = false;
        throw;
    }
    FLoading = false;
}

void TOtr_ProdutoGradeItemOutrasInfo::LoadFromDB(qint32 pGradeID)
{
    // Both flags must be set before the first Append: one silences CodigoBarraChange, the other
    // lets rows in. Both are restored on success and on failure.
    FLoading = true;
    FBloqueiaInsert = false;
    FDtSet->DisableControls();
    try {
        FDtSet->EmptyDataSet();
        NaTransacao(Transaction(), [&] {
            TAbsQuery q(Transaction());
            // FSql goes in after PR.CUSTO with its leading comma, and is empty when there are no
            // generated columns. The three barcode subqueries use the same order by CB.ID, so
            // code, status and validation come from one row, the same one GravarLinha updates.
            q.SQL().SetText(
                S("select PR.ID, PR.REFERENCIA, PR.GRADE_PRINCIPAL, TAM.TAMANHO TAMANHO_DESC, COR.DESCRICAO COR_DESC,\r"
                  "  ESP.DESCRICAO ESPECIFICACAO_DESC, PR.CUSTO%1,\r"
                  "  (select first 1 CB.CODIGO_BARRA from PRODUTO_CODIGO_BARRA CB where CB.FK_PRODUTO = PR.ID order by CB.ID) CODIGO_BARRA,\r"
                  "  (select first 1 CB.STATUS from PRODUTO_CODIGO_BARRA CB where CB.FK_PRODUTO = PR.ID order by CB.ID) CODIGO_BARRA_STATUS,\r"
                  "  (select first 1 CB.VALIDADO from PRODUTO_CODIGO_BARRA CB where CB.FK_PRODUTO = PR.ID order by CB.ID) CODIGO_BARRA_VALIDADO\r"
                  "from PRODUTO PR\r"
                  "inner join PRODUTO_GRADE_ITEM PGI on (PR.ID = PGI.FK_PRODUTO and PGI.FK_PRODUTO_GRADE = :G)\r"
                  "left join PRODUTO_TAMANHO TAM on (TAM.ID = PR.FK_PRODUTO_TAMANHO)\r"
                  "left join PRODUTO_COR COR on (COR.ID = PR.FK_PRODUTO_COR)\r"
                  "left join PRODUTO_ESPECIFICACAO ESP on (ESP.ID = PR.FK_PRODUTO_ESPECIFICACAO)\r"
                  "where PR.STATUS = 0\r"
                  "order by PR.REFERENCIA, PR.ID")
                    .arg(FSql));
            q.ParamByName(S("G")).SetValue(Variant(pGradeID));
            q.Open();
            for (; !q.Eof(); q.Next()) {
                FDtSet->Append();
                // Fields are matched by name, so the order of the select need not follow the order
                // of the dataset.
                for (int i = 0; i < q.FieldCount(); ++i)
                    if (TField *f = FDtSet->FindField(q.Field(i).FieldName()))
                        f->SetAsVariant(q.Field(i).AsVariant());
                FDtSet->Post();
            }
            q.Close();
        });
    } catch (...) {
        // The same restoring steps as after a successful load; without them the grid would stay
        // frozen and open to inserts.
        FDtSet->First();
        FDtSet->EnableControls();
        FBloqueiaInsert = true;
        FLoading = false;
        throw;
    }
    FDtSet->First();
    FDtSet->EnableControls();
    FBloqueiaInsert = true;
    FLoading = false;
}

void TOtr_ProdutoGradeItemOutrasInfo::Editar()
{
    FDtSet->Edit();
}

void TOtr_ProdutoGradeItemOutrasInfo::Gravar()
{
    // A row still being edited is posted first, so that its values take part in the check and the
    // save.
    if (FDtSet->State() == dsEdit || FDtSet->State() == dsInsert)
        FDtSet->Post();
    // Checked over the whole grid before anything is written.
    int lPrincipais = 0;
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
        lPrincipais += FDtSet->FieldByName(S("GRADE_PRINCIPAL"))->AsString() == S("S") ? 1 : 0;
    // Two rows marked S give 2 and stop the save before a transaction starts. None or one is
    // accepted, so a grade may have no main variant.
    if (lPrincipais > 1)
        throw TExceptionValidacao(S("Não foi possível gravar!\nOutro produto já foi marcado como principal!"));
    FDtSet->DisableControls();
    try {
        NaTransacao(Transaction(), [&] {
            for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next())
                GravarLinha();
        });
    } catch (...) {
        FDtSet->First();
        FDtSet->EnableControls();
        throw;
    }
    FDtSet->First();
    FDtSet->EnableControls();
}

// Writes the current row inside the transaction Gravar opened. An exception here undoes the rows
// already written as well.
void TOtr_ProdutoGradeItemOutrasInfo::GravarLinha()
{
    TAbsDataBase *b = Transaction()->AbsDataBase();
    TAbsTransaction *t = Transaction();
    const Variant lID(FDtSet->FieldByName(S("ID"))->AsInteger());
    const auto F = [this](const QString &n) { return FDtSet->FieldByName(n); };
    // The values are bound by position: each one must be pushed in the order its placeholder
    // appears, with the ID last because it stands in the where clause.
    QString lSet = S("CUSTO = :C, GRADE_PRINCIPAL = :P");
    std::vector<Variant> v{Variant(F(S("CUSTO"))->AsFloat()),
                           Variant(F(S("GRADE_PRINCIPAL"))->AsString() == S("S") ? S("S") : S("N"))};
    if (TSysCfg *c = GSysCfg(); c && c->Geral() && c->Geral()->ProdutoReferenciaUtiliza) {
        lSet += S(", REFERENCIA = :R");
        v.push_back(Variant(F(S("REFERENCIA"))->AsString()));
    }
    v.push_back(lID);
    b->ExecuteSQL(t, S("update PRODUTO set %1 where ID = :ID").arg(lSet), v);

    const QString lCodigo = F(S("CODIGO_BARRA"))->AsString().trimmed();
    // Thrown after the product update above, which the rollback in NaTransacao then undoes
    // together with the rest.
    if (lCodigo.isEmpty())
        throw TExceptionValidacao(S("É necessário informar o código de barras!"));
    const Variant lStatus(F(S("CODIGO_BARRA_STATUS"))->IsNull() ? 0 : F(S("CODIGO_BARRA_STATUS"))->AsInteger());
    const Variant lValidado(F(S("CODIGO_BARRA_VALIDADO"))->IsNull() ? 0 : F(S("CODIGO_BARRA_VALIDADO"))->AsInteger());
    // Returns the first column of the first row, or null when the query finds nothing.
    const auto Primeiro = [t](const QString &pSQL, const std::vector<Variant> &pValores) {
        TAbsQuery q(t);
        q.SQL().SetText(pSQL);
        for (size_t i = 0; i < pValores.size(); ++i)
            q.Params(int(i)).SetValue(pValores[i]);
        q.Open();
        const Variant r = q.Eof() ? Variant::Null() : q.Field(0).AsVariant();
        q.Close();
        return r;
    };
    // min() returns a row even when the product has no barcodes, with a null in it, hence the null
    // test that follows.
    const Variant lPrimeiro = Primeiro(S("select min(ID) from PRODUTO_CODIGO_BARRA where FK_PRODUTO = :P"), {lID});
    if (lPrimeiro.IsNull() || lPrimeiro.IsEmpty()) {
        // A variant without any barcode row gets one.
        b->ExecuteSQL(t, S("insert into PRODUTO_CODIGO_BARRA (ID, FK_PRODUTO, CODIGO_BARRA, STATUS, VALIDADO) "
                           "values (:ID, :P, :C, :S, :V)"),
                      {Variant(b->GetAutoIncrement(S("GEN_PRODUTO_CODIGO_BARRA"), t)), lID, Variant(lCodigo), lStatus, lValidado});
    } else {
        // An unchanged code leaves the row alone, including its status and validation. "is
        // distinct from" also counts a stored null as different, which a plain <> would not.
        b->ExecuteSQL(t, S("update PRODUTO_CODIGO_BARRA set CODIGO_BARRA = :C, STATUS = :S, VALIDADO = :V "
                           "where ID = :ID and CODIGO_BARRA is distinct from :C2"),
                      {Variant(lCodigo), lStatus, lValidado, lPrimeiro, Variant(lCodigo)});
    }

    // Stops one short of the end because each step also looks at the following field.
    for (int i = 0; i + 1 < FDtSet->Fields().Count(); ++i) {
        TField *f = FDtSet->Fields()[i];
        const QString n = f->FieldName().toUpper();
        TField *lValor = FDtSet->Fields()[i + 1];
        if (n.startsWith(S("PRECO_TAB_"))) {
            const Variant lTabela(f->AsInteger());
            const Variant lPreco(lValor->AsFloat());
            // A price that was shown as 0 for want of a row gets a row here, even if the user did
            // not touch it.
            const Variant lExiste = Primeiro(
                S("select first 1 ID from PRODUTO_PRECO where FK_PRODUTO = :P and FK_TABELA_PRECO = :T"), {lID, lTabela});
            if (lExiste.IsNull() || lExiste.IsEmpty())
                b->ExecuteSQL(t, S("insert into PRODUTO_PRECO (ID, FK_PRODUTO, FK_TABELA_PRECO, VALOR) values (:ID, :P, :T, :V)"),
                              {Variant(b->GetAutoIncrement(S("GEN_PRODUTO_PRECO"), t)), lID, lTabela, lPreco});
            else
                b->ExecuteSQL(t, S("update PRODUTO_PRECO set VALOR = :V where ID = :ID"), {lPreco, lExiste});
        } else if (n.startsWith(S("ESTOQUE_EMP_")) && FExibeEstoque == TPrgEE_Sim) {
            // The mode is tested again at save time: if it was switched off after the columns were
            // built, no stock is corrected. A missing callback stops the whole save.
            if (!Acerto())
                throw TExceptionErroInterno(S("Acerto de estoque não instalado"));
            // The value is the balance to reach, not a difference. Passing this object lets the
            // correction run in the transaction already open.
            Acerto()(this, f->AsInteger(), lID.AsInteger(), lValor->AsFloat());
        }
    }
}
