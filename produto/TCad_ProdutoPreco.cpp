/*
 * Keeps the sale price and margin of a product or grade in step, with one row per active price
 * table. A change to LUCRO or VALOR reaches LucroValorOnChange, which takes the owner's cost and
 * has AplicarLucroValor compute the other field. Posting a row then updates the tables configured
 * to follow it, through TOtr_ProdutoPrecoAtualiza. CreateBefore must settle the context values
 * before it builds the select, because their numbers are written into its text. The grade class
 * keeps this flow but replaces the table, the customer and the source of the cost.
 */
#include "produto/TCad_ProdutoPreco.h"

#include <QLocale>
#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TPZ_Geral.h"
#include "TAbsTransaction.h"
#include "TPZ_Numeric.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/settings/TSysCfgListas.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoGrade.h"
#include "uT_TipoComumException.h"
#include "enums/TPercentualTipo.h"

namespace {

// Decimals of the automatic price; outside 1 to 5 the value is kept as computed.
int Casas()
{
    // A gap at any level of the configuration gives 0, which lies outside 1 to 5, so prices then
    // stay unrounded.
    if (!GSysCfg() || !GSysCfg()->Geral() || !GSysCfg()->Geral()->Compra())
        return 0;
    return GSysCfg()->Geral()->Compra()->QtdeCasasDecimaisNoCalculoAutomatico;
}

// Runs pAcao with the OnChange handlers of pCampos taken away, so writing one field of a pair does
// not start the rule of the other. The handlers come back even when pAcao throws. Each field may
// be listed only once: a second entry would save the handler already emptied and restore that.
template <class F>
void SemMudanca(std::initializer_list<TField *> pCampos, F &&pAcao)
{
    std::vector<std::function<void(TField *)>> lHandlers;
    for (TField *c : pCampos) {
        lHandlers.push_back(std::move(c->OnChange));
        c->OnChange = {};
    }
    const auto lReligar = [&] {
        size_t i = 0;
        for (TField *c : pCampos)
            c->OnChange = std::move(lHandlers[i++]);
    };
    try {
        pAcao();
    } catch (...) {
        lReligar();
        throw;
    }
    lReligar();
}

// Stands on the row of pTabela when there is one.
bool Localizar(TAbsDtSet *d, qint32 pTabela)
{
    // The scan moves the cursor and ends past the last row when nothing matches, so a caller that
    // still needs its own row must hold a bookmark.
    for (d->First(); !d->Eof(); d->Next())
        if (d->FieldByName(S("FK_TABELA_PRECO"))->AsInteger() == pTabela)
            return true;
    return false;
}

}  // namespace

void TCad_ProdutoPreco::CreateBefore()
{
    TBaseSistema::CreateBefore();
    TSysCfgGeralDefault *lPadrao = GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->CfgDefault() : nullptr;
    // Missing defaults become 0, which keeps the generated select well formed.
    FCliente = Variant(lPadrao ? lPadrao->ClienteId : 0);
    FEmpresa = Variant(lPadrao ? lPadrao->EmpresaId : 0);
    FFinalidade = Variant(1);
    TAbsDataBase *b = DefTabela().DataBase;
    FTipoPedido = Variant(0);
    if (b) {
        // The attachment's read-only transaction on the main thread: a screen's burst shares it.
        TAbsTransactionReadOnly lPropria(b);
        TAbsTransaction *t = TPZ_Geral::IsMainThread() && b->TransactionReadOnly() ? b->TransactionReadOnly() : &lPropria;
        t->StartTransaction();
        try {
            TAbsQuery q(t);
            q.SQL().SetText(S("select min(ID) from TIPO_PEDIDO where TIPO = 0"));
            q.Open();
            // min over an empty table still returns one row, holding null, so it is the null test
            // that leaves FTipoPedido at 0.
            if (!q.Eof() && !q.Field(0).IsNull())
                FTipoPedido = Variant(q.Field(0).AsInteger());
            q.Close();
        } catch (...) {
            // The transaction may be the shared one, so a failed query must end what was started
            // here before the error goes on.
            t->Rollback();
            throw;
        }
        t->Commit();
    }
    SetPrimaryKeys({S("FK_PRODUTO"), S("ID")});
    DefTabela().TableName = S("PRODUTO_PRECO");
    DefTabela().Generator = S("GEN_PRODUTO_PRECO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO");
    // The context numbers come from the configuration, never from typing.
    DefTabela().SQL_Select =
        S("select PP.*, TP.DESCRICAO LKP_TABELA, TP.ID LKP_TABELAID,\r"
          "  (select R_TOTAL from GET_IMPOSTOS(%1, %2, %3, %4, PP.FK_PRODUTO, PP.VALOR, 1, 0, 0, 0, 0, 0, 0)) TOTAL_IMPOSTO\r"
          "from PRODUTO_PRECO PP\r"
          "inner join TABELA_PRECO TP on (TP.ID = PP.FK_TABELA_PRECO and TP.STATUS = 0)\r"
          "where PP.FK_PRODUTO = :FK_PRODUTO\r"
          "order by TP.ID")
            .arg(FEmpresa.AsInteger())
            .arg(FCliente.AsInteger())
            .arg(FTipoPedido.AsInteger())
            .arg(FFinalidade.AsInteger());
    // Both lookups follow FK_TABELA_PRECO and fill the columns that the select names LKP_TABELA
    // and LKP_TABELAID.
    AddLookup(S("TABELA_PRECO"), S("ID"), S("DESCRICAO"), S("FK_TABELA_PRECO"), S("LKP_TABELA"), ftString, 80);
    AddLookup(S("TABELA_PRECO"), S("ID"), S("ID"), S("FK_TABELA_PRECO"), S("LKP_TABELAID"), ftInteger, 0);
}

void TCad_ProdutoPreco::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // The tax preview is read with the rows and never stored.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        // CreateAfter asks for this field by name, so it has to exist; the search first avoids
        // defining it twice.
        if (!d->FieldDefs().Find(S("TOTAL_IMPOSTO")))
            d->FieldDefs().Add(S("TOTAL_IMPOSTO"), ftFloat, 0, false);
    };
}

void TCad_ProdutoPreco::CreateAfter()
{
    TBaseSistema::CreateAfter();
    FBloqueiaInsert = true;
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforeInsert = [this](TDataSet *d) { DataSetBeforeInsert(d); };
    DtSet()->AfterPost = [this](TDataSet *d) { DataSetAfterPost(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    LigarLucroValor();
    Campo(S("TOTAL_IMPOSTO"))->OnGetText = [this](TField *f, QString &t, bool d) { TotalImpostoGetText(f, t, d); };
}

void TCad_ProdutoPreco::LigarLucroValor()
{
    // One handler serves both fields and tells them apart by Sender. The call is virtual, so in
    // TCad_ProdutoGradeValor it reaches the override.
    for (const char *c : {"LUCRO", "VALOR"})
        Campo(S(c))->OnChange = [this](TField *f) { LucroValorOnChange(f); };
}

Variant TCad_ProdutoPreco::ParametroGeral(const QString &pColuna)
{
    // Reads one column of the PARAMETROS row whose ID is 1, inside this object's own transaction.
    return DefTabela().DataBase->GetLookup(Variant(1), S("ID"), S("PARAMETROS"), pColuna, {}, Transaction(), false);
}

TPercentualTipo TCad_ProdutoPreco::GetPercentualTipo()
{
    const Variant v = ParametroGeral(S("FORMULA_PERCENTUAL"));
    // A stored number is cast without a range check, so it has to be a value of the enum.
    return v.IsNull() ? PerTp_Normal : TPercentualTipo(v.AsInteger());
}

double TCad_ProdutoPreco::Custo() const
{
    auto *lProduto = dynamic_cast<TCad_Produto *>(Owner());
    return lProduto ? lProduto->Campo(S("CUSTO"))->AsFloat() : 0;
}

double TCad_ProdutoPreco::TotalImposto(double pValor)
{
    // Calls the same procedure as the select but with pValor in place of the stored price, so the
    // preview can follow a price that is not posted yet. No row or a null result counts as 0.
    TAbsTransactionReadOnly t(DefTabela().DataBase);
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(S("select R_TOTAL from GET_IMPOSTOS(:EMPRESA, :CLIENTE, :TIPO_PEDIDO, :FINALIDADE, :PRODUTO, :VALOR, "
                      "1, 0, 0, 0, 0, 0, 0)"));
    q.ParamByName(S("EMPRESA")).SetValue(FEmpresa);
    q.ParamByName(S("CLIENTE")).SetValue(FCliente);
    q.ParamByName(S("TIPO_PEDIDO")).SetValue(FTipoPedido);
    q.ParamByName(S("FINALIDADE")).SetValue(FFinalidade);
    q.ParamByName(S("PRODUTO")).SetValue(Variant(Campo(S("FK_PRODUTO"))->AsInteger()));
    q.ParamByName(S("VALOR")).SetValue(Variant(pValor));
    q.Open();
    const double lTotal = q.Eof() || q.Field(0).IsNull() ? 0 : q.Field(0).AsFloat();
    q.Close();
    t.Commit();
    return lTotal;
}

void TCad_ProdutoPreco::LucroValorOnChange(TField *Sender)
{
    // When the owner is not a product nothing happens here; TCad_ProdutoGradeValor relies on this
    // and applies the rule with the grade's cost.
    if (DtSet()->Status() != DtSetSt_Browsing || !dynamic_cast<TCad_Produto *>(Owner()))
        return;
    AplicarLucroValor(Sender, Custo(), true);
}

void TCad_ProdutoPreco::AplicarLucroValor(TField *Sender, double pCusto, bool pProduto)
{
    TField *lLucro = Campo(S("LUCRO"));
    TField *lValor = Campo(S("VALOR"));
    const auto Ajustar = [pProduto](double v) { return pProduto ? TPZ_Numeric::ArredondarPrecoCalculado(v, Casas()) : v; };
    if (Sender == lLucro) {
        // Only VALOR is written, so only its handler is muted. A cost or margin of 0 leaves the
        // price as it stands instead of computing one from nothing.
        SemMudanca({lValor}, [&] {
            if (pCusto != 0 && lLucro->AsFloat() != 0)
                lValor->SetAsFloat(Ajustar(TPZ_Numeric::GetValorVenda(pCusto, lLucro->AsFloat(), GetPercentualTipo())));
        });
        return;
    }
    // Rounding writes VALOR and the margin rule writes LUCRO, so both are muted; otherwise the new
    // margin would recompute the price just entered.
    SemMudanca({lLucro, lValor}, [&] {
        // Rounding comes before the margin, so that LUCRO is computed from the price that is
        // really kept.
        if (pProduto && Casas() >= 1 && Casas() <= 5)
            lValor->SetAsFloat(TPZ_Numeric::ArredondarPrecoCalculado(lValor->AsFloat(), Casas()));
        const double v = lValor->AsFloat();
        // Without a positive cost any price counts as full margin: cost 0 and VALOR 50 give LUCRO
        // 100. A price of 0 or less leaves LUCRO unchanged.
        if (pCusto <= 0 && v > 0)
            lLucro->SetAsFloat(100);
        else if (pCusto > 0 && v > 0)
            lLucro->SetAsFloat(TPZ_Numeric::GetLucro(v, pCusto, GetPercentualTipo()));
        if (pProduto)
            Campo(S("TOTAL_IMPOSTO"))->SetAsFloat(TotalImposto(v));
    });
}

void TCad_ProdutoPreco::TotalImpostoGetText(TField *Sender, QString &Text, bool)
{
    // Null and 0 look the same on screen. Other values take five decimals and the default locale's
    // separator, so 1.5 appears as 1.50000 or 1,50000.
    if (Sender->IsNull() || Sender->AsFloat() == 0)
        Text = S("N/A");
    else
        Text = QLocale().toString(Sender->AsFloat(), 'f', 5);
}

void TCad_ProdutoPreco::DataSetNewRecord(TDataSet *d)
{
    // Table 1 is just a starting value; LoadDefault overwrites it with the ID of the table it is
    // adding.
    d->FieldByName(S("FK_TABELA_PRECO"))->SetAsInteger(1);
    d->FieldByName(S("TOTAL_IMPOSTO"))->Clear();
}

void TCad_ProdutoPreco::DataSetBeforeInsert(TDataSet *)
{
    // Rows come from the active price tables, not from a grid's new line.
    if (FBloqueiaInsert && DtSet()->Status() == DtSetSt_Browsing)
        throw EAbort(S("Operation aborted"));
}

void TCad_ProdutoPreco::DataSetBeforePost(TDataSet *d)
{
    // A row being deleted is not checked, so a null margin cannot hold up its removal.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    // A null price is turned into 0, whereas a null margin is refused; code that inserts rows must
    // therefore set LUCRO itself.
    if (d->FieldByName(S("VALOR"))->IsNull())
        d->FieldByName(S("VALOR"))->SetAsInteger(0);
    if (d->FieldByName(S("LUCRO"))->IsNull())
        throw TExceptionValidacao(S("Campo Lucro não pode ser nulo !"));
}

void TCad_ProdutoPreco::DataSetAfterPost(TDataSet *)
{
    // The handler is taken off while other tables' prices are derived, because those rows are
    // posted too. Derivation thus goes one step deep: with rules 1 to 2 and 2 to 3, posting table
    // 1 updates table 2 but not table 3, and rules that point at each other cannot loop.
    auto lHandler = std::move(DtSet()->AfterPost);
    DtSet()->AfterPost = {};
    try {
        TOtr_ProdutoPrecoAtualiza a(nullptr);
        a.AtualizaProdutoPreco(this);
    } catch (...) {
        DtSet()->AfterPost = std::move(lHandler);
        throw;
    }
    DtSet()->AfterPost = std::move(lHandler);
}

void TCad_ProdutoPreco::LoadDefault()
{
    FBloqueiaInsert = false;
    TAbsDtSet *d = DtSet();
    try {
        TAbsTransactionReadOnly t(DefTabela().DataBase);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(S("select ID from TABELA_PRECO where STATUS = 0 order by ID"));
        q.Open();
        // The IDs are gathered first, so the read transaction is over before any row is inserted.
        QList<qint32> lTabelas;
        for (; !q.Eof(); q.Next())
            lTabelas << q.Field(0).AsInteger();
        q.Close();
        t.Commit();
        for (qint32 lTabela : lTabelas) {
            // Tables that already have a row are skipped, so a repeated call adds just what is
            // missing: active tables 1, 2 and 3 with rows for 1 and 3 gain one row for 2.
            if (Localizar(d, lTabela))
                continue;
            Incluir();
            Campo(S("FK_TABELA_PRECO"))->SetAsInteger(lTabela);
            // A margin of 0 passes the null check in DataSetBeforePost and computes no price.
            Campo(S("LUCRO"))->SetAsInteger(0);
            Gravar();
        }
    } catch (...) {
        d->First();
        // The insert block has to return on the failure path as well, or a grid could add rows
        // afterwards.
        FBloqueiaInsert = true;
        throw;
    }
    d->First();
    FBloqueiaInsert = true;
}

void TCad_ProdutoPreco::AtualizaValores()
{
    if (!dynamic_cast<TCad_Produto *>(Owner()) && !dynamic_cast<TCad_ProdutoGrade *>(Owner()))
        return;
    TAbsDtSet *d = DtSet();
    const Variant lAtualiza = ParametroGeral(S("ATUALIZA_CUSTO"));
    const int lModo = lAtualiza.IsNull() ? 0 : lAtualiza.AsInteger();
    for (d->First(); !d->Eof(); d->Next()) {
        // Posting can send the cursor to other tables' rows through DataSetAfterPost; going back
        // to this bookmark keeps the loop from skipping or repeating rows.
        const TBookmark lMarca = d->GetBookmark();
        if (d->State() != dsEdit && d->State() != dsInsert)
            Editar();
        // The cost changed but no field did, so the rule is called by hand. Passing VALOR keeps
        // the price and recomputes the margin; passing LUCRO does the reverse.
        if (lModo == 0)
            LucroValorOnChange(Campo(S("VALOR")));
        else if (lModo == 1)
            LucroValorOnChange(Campo(S("LUCRO")));
        Gravar();
        d->GotoBookmark(lMarca);
    }
    d->First();
}

void TOtr_ProdutoPrecoAtualiza::AtualizaProdutoPreco(TCad_ProdutoPreco *pProdutoPreco)
{
    TAbsDtSet *d = pProdutoPreco->DtSet();
    if (d->Status() != DtSetSt_Browsing || !GSysCfg())
        return;
    const TBookmark lMarca = d->GetBookmark();
    for (const auto &r : GSysCfg()->ValorVendaList()) {
        // Every rule starts again from the posted row, since Localizar may have moved the cursor
        // for the rule before it.
        d->GotoBookmark(lMarca);
        if (d->FieldByName(S("FK_TABELA_PRECO"))->AsInteger() != r->TabelaOrigemID)
            continue;
        // The origin price must be read before Localizar leaves its row. With VALOR 200 and
        // Percentual -10 the destination gets 200 - 20 = 180, before any rounding by the price
        // rule.
        const double b = d->FieldByName(S("VALOR"))->AsFloat();
        if (!Localizar(d, r->TabelaDestinoID))
            continue;
        pProdutoPreco->Editar();
        // Setting VALOR runs the margin rule, which recomputes LUCRO.
        pProdutoPreco->Campo(S("VALOR"))->SetAsFloat(b + b * r->Percentual / 100);
        pProdutoPreco->Gravar();
    }
    d->GotoBookmark(lMarca);
}

void TCad_ProdutoGradeValor::CreateBefore()
{
    // The base call settles the company, order type and FFinalidade, which are kept. Its select
    // already names the product table and the other customer, so the keys, table and whole select
    // are set again below.
    TCad_ProdutoPreco::CreateBefore();
    // The grade's tax preview is for the parameters' customer, or the first company.
    TAbsDataBase *b = DefTabela().DataBase;
    Variant lCliente = ParametroGeral(S("FK_CLIENTE"));
    if (lCliente.IsNull() && b) {
        TAbsTransactionReadOnly t(b);
        t.StartTransaction();
        TAbsQuery q(&t);
        q.SQL().SetText(S("select first 1 ID from CADASTRO where CHK_EMPRESA = 'S' order by ID"));
        q.Open();
        if (!q.Eof())
            lCliente = Variant(q.Field(0).AsInteger());
        q.Close();
        t.Commit();
    }
    // With neither a parameter nor a company record the customer is 0.
    FCliente = Variant(lCliente.IsNull() ? 0 : lCliente.AsInteger());
    SetPrimaryKeys({S("FK_PRODUTO_GRADE"), S("ID")});
    DefTabela().TableName = S("PRODUTO_GRADE_VALOR");
    DefTabela().Generator = S("GEN_PRODUTO_GRADE_VALOR");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PRODUTO_GRADE");
    DefTabela().SQL_Select =
        S("select GV.*, TP.DESCRICAO LKP_TABELA, TP.ID LKP_TABELAID,\r"
          "  (select R_TOTAL from GET_IMPOSTOS(%1, %2, %3, %4, GV.FK_PRODUTO_GRADE, GV.VALOR, 1, 0, 0, 0, 0, 0, 0)) TOTAL_IMPOSTO\r"
          "from PRODUTO_GRADE_VALOR GV\r"
          "inner join TABELA_PRECO TP on (TP.ID = GV.FK_TABELA_PRECO and TP.STATUS = 0)\r"
          "where GV.FK_PRODUTO_GRADE = :FK_PRODUTO_GRADE\r"
          "order by TP.ID")
            .arg(FEmpresa.AsInteger())
            .arg(FCliente.AsInteger())
            .arg(FTipoPedido.AsInteger())
            .arg(FFinalidade.AsInteger());
}

void TCad_ProdutoGradeValor::CreateAfter()
{
    TCad_ProdutoPreco::CreateAfter();
    DtSet()->BeforeDelete = [this](TDataSet *d) { DataSetBeforeDelete(d); };
}

void TCad_ProdutoGradeValor::DataSetBeforeDelete(TDataSet *)
{
    // Applies only in this status; in any other one the delete goes through.
    if (DtSet()->Status() == DtSetSt_Browsing)
        throw EAbort(S("Operation aborted"));
}

void TCad_ProdutoGradeValor::LucroValorOnChange(TField *Sender)
{
    TCad_ProdutoPreco::LucroValorOnChange(Sender);
    auto *lGrade = dynamic_cast<TCad_ProdutoGrade *>(Owner());
    if (DtSet()->Status() != DtSetSt_Browsing || !lGrade)
        return;
    // Passing false leaves the price unrounded and does not recompute TOTAL_IMPOSTO.
    AplicarLucroValor(Sender, lGrade->Campo(S("CUSTO"))->AsFloat(), false);
}
