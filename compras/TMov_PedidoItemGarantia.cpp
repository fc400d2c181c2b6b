/*
 * Keeps the warranty rows of an order and ties each one to the registry row of its serial number.
 * CreateBefore sets the select and the lookups and CreateAfter hooks the dataset's events, so the
 * rest runs from those events. A new row gets its ID at once, DataSetBeforePost refuses a repeated
 * serial, and DtSetAfterSendReg, once the row is written, picks, corrects or creates the registry
 * row and stores its ID in the link. The owner's class decides which duplicate checks apply.
 */
#include "compras/TMov_PedidoItemGarantia.h"

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TDtSetTemp.h"
#include "TExceptionBancoDados.h"
#include "compras/TMov_CompraPedido.h"
#include "pedido/TMov_PedidoItem.h"
#include "uT_TipoComumException.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

// A lookup result counts as not found when it is either null or empty.
bool Vazio(const Variant &v)
{
    return v.IsNull() || v.IsEmpty();
}

}  // namespace

void TMov_PedidoItemGarantia::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PEDIDO_ITEM_GARANTIA");
    DefTabela().Generator = S("GEN_PEDIDO_ITEM_GARANTIA");
    DefTabela().GeneratorField = S("ID");
    // The parameter is the order's ID, not the row's own key, so one load brings the rows of all
    // its items. The left joins keep rows that have no serial number yet.
    DefTabela().SQL_Select =
        S("select Gar.*, PedIt.FK_PRODUTO LKP_PRODUTO_ID, Pr.DESCRICAO LKP_PRODUTO_DESCRICAO, PedIt.SEQUENCIA "
          "LKP_SEQUENCIA,\r  NRO.ID PR_NRO_LOTE_ID, NRO.NRO_LOTE PR_NRO_LOTE, NRO.NRO_SERIE PR_NRO_SERIE,\r"
          "  Pr.VALIDADE_TIPO LKP_VALIDADE_TIPO, Pr.VALIDADE_DIAS LKP_VALIDADE_DIAS\r"
          "from PEDIDO_ITEM_GARANTIA Gar\r"
          "inner join PEDIDO_ITEM PedIt on (PedIt.ID = Gar.FK_PEDIDO_ITEM)\r"
          "inner join PEDIDO Ped on (Ped.ID = PedIt.FK_PEDIDO)\r"
          "left join PRODUTO Pr on (Pr.ID = PedIt.FK_PRODUTO)\r"
          "left join PRODUTO_NRO_SERIE Nro on (Nro.ID = Gar.FK_PRODUTO_NRO_SERIE)\r"
          "where Ped.ID = :Ped_ID");
    // LKP_PRODUTO_ID, filled here from the order item, is in turn the key field of the PRODUTO
    // lookups below.
    AddLookup(S("PEDIDO_ITEM"), S("ID"), S("FK_PRODUTO"), S("FK_PEDIDO_ITEM"), S("LKP_PRODUTO_ID"), ftInteger, 0);
    AddLookup(S("PEDIDO_ITEM"), S("ID"), S("SEQUENCIA"), S("FK_PEDIDO_ITEM"), S("LKP_SEQUENCIA"), ftInteger, 0);
    AddLookup(S("PRODUTO"), S("ID"), S("DESCRICAO"), S("LKP_PRODUTO_ID"), S("LKP_PRODUTO_DESCRICAO"), ftString, 80);
    AddLookup(S("PRODUTO_NRO_SERIE"), S("ID"), S("ID"), S("FK_PRODUTO_NRO_SERIE"), S("PR_NRO_LOTE_ID"), ftInteger, 0, {},
              true);
    AddLookup(S("PRODUTO_NRO_SERIE"), S("ID"), S("NRO_SERIE"), S("FK_PRODUTO_NRO_SERIE"), S("PR_NRO_SERIE"), ftString, 50,
              {}, true);
    AddLookup(S("PRODUTO_NRO_SERIE"), S("ID"), S("NRO_LOTE"), S("FK_PRODUTO_NRO_SERIE"), S("PR_NRO_LOTE"), ftString, 50);
    AddLookup(S("PRODUTO"), S("ID"), S("Coalesce(VALIDADE_TIPO,0)"), S("LKP_PRODUTO_ID"), S("LKP_VALIDADE_TIPO"),
              ftInteger, 0, {}, true);
    AddLookup(S("PRODUTO"), S("ID"), S("Coalesce(VALIDADE_DIAS,0)"), S("LKP_PRODUTO_ID"), S("LKP_VALIDADE_DIAS"),
              ftInteger, 0, {}, true);
}

void TMov_PedidoItemGarantia::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // The handlers go through lambdas that call virtual methods, so an override in a derived class
    // takes effect without hooking the event again.
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->OnAfterSendReg = [this](TAbsDtSet *d, TRegStatus s) { DtSetAfterSendReg(d, int(s)); };
    // A serial of blanks only, such as "  ", becomes null while the user edits. The IsNull test
    // also ends the matter if Clear raises a change of its own.
    Campo(S("PR_NRO_SERIE"))->OnChange = [this](TField *f) {
        if (DtSet()->Status() == DtSetSt_Browsing && !f->IsNull() && f->AsString().trimmed().isEmpty())
            f->Clear();
    };
}

void TMov_PedidoItemGarantia::LoadFromDB(const std::vector<Variant> &pKeyValue)
{
    TBaseSistema::LoadFromDB(pKeyValue);
}

void TMov_PedidoItemGarantia::DataSetNewRecord(TDataSet *)
{
    for (const char *c : {"FK_PRODUTO_NRO_SERIE", "PR_NRO_SERIE", "PR_NRO_LOTE", "DATA_FABRICACAO"})
        Campo(S(c))->Clear();
    // The ID is drawn on creation, not on saving, because DataSetBeforePost tells the posted row
    // from the others by ID.
    Campo(S("ID"))->SetAsInteger(DefTabela().DataBase->GetAutoIncrement(S("GEN_PEDIDO_ITEM_GARANTIA")));
}

// Decided by the owner's runtime class; without an owner the cast gives null and the answer is
// false.
bool TMov_PedidoItemGarantia::DonoCompra() const
{
    return dynamic_cast<TMov_CompraPedido *>(Owner()) != nullptr;
}

bool TMov_PedidoItemGarantia::DonoPedidoOuItem() const
{
    return DonoCompra() || dynamic_cast<TMov_PedidoItem *>(Owner()) != nullptr;
}

// The inner join makes a number count only when some warranty row links to it; one that merely
// stands in the registry is still free. The transaction passed decides which uncommitted rows the
// lookup can see.
bool TMov_PedidoItemGarantia::SerieVinculada(const QString &pSerie, TAbsTransaction *pTransaction) const
{
    const Variant v = DefTabela().DataBase->GetLookup(
        Variant(pSerie), S("S.NRO_SERIE"),
        S("PRODUTO_NRO_SERIE S inner join PEDIDO_ITEM_GARANTIA G on (G.FK_PRODUTO_NRO_SERIE = S.ID)"), S("S.ID"), {},
        pTransaction, false);
    return !Vazio(v);
}

void TMov_PedidoItemGarantia::DataSetBeforePost(TDataSet *)
{
    // Posts made in any other status are not checked.
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    if (Campo(S("FK_PEDIDO_ITEM"))->IsNull())
        throw TExceptionValidacao(S("Produto não pode ficar em Branco !"));
    TField *lSerie = Campo(S("PR_NRO_SERIE"));
    const QString lNumero = lSerie->AsString().trimmed();
    // The serial number is optional: a row without one passes with only its order item required.
    if (lNumero.isEmpty())
        return;
    const QString lJaExiste = S("Já Existe Pedido Com Esse Mesmo Número de Série e Produto: ");
    TAbsDtSet &d = *DtSet();
    const int lId = Campo(S("ID"))->AsInteger();
    const int fId = Campo(S("ID"))->Index(), fProduto = Campo(S("LKP_PRODUTO_ID"))->Index(),
              fSerie = lSerie->Index(), fFabricacao = Campo(S("DATA_FABRICACAO"))->Index();
    const int lProduto = Campo(S("LKP_PRODUTO_ID"))->AsInteger();
    // Runs the test on the loaded rows and stops at the first match, skipping the row with the
    // posted ID, which would otherwise match itself.
    const auto Outras = [&](auto pIgual) {
        for (int i = 0; i < d.RecordCount(); ++i) {
            if (d.ValueAt(i, fId).AsInteger() == lId)
                continue;
            if (pIgual(i))
                return true;
        }
        return false;
    };
    if (DonoCompra() && d.State() == dsInsert) {
        if (SerieVinculada(lNumero, nullptr))
            throw TExceptionValidacao(lJaExiste + lNumero);
        // Within the order, the same number is refused here only for the same product: "A1" twice
        // for product 7 stops, while "A1" for products 7 and 8 goes on to the next check.
        if (Outras([&](int i) {
                return d.ValueAt(i, fProduto).AsInteger() == lProduto &&
                       VarToStr(d.ValueAt(i, fSerie)).trimmed() == lNumero;
            }))
            throw TExceptionValidacao(S("Esse Nro de Serie ja foi cadastrado: ") + lNumero);
    }
    // Runs only when the trimmed number differs from the old one. Without this, posting a saved
    // row again after editing just a date would find the row's own link and be refused.
    if (DonoPedidoOuItem() && VarToStr(lSerie->OldValue()).trimmed() != lNumero) {
        if (SerieVinculada(lNumero, Transaction()))
            throw TExceptionValidacao(lJaExiste + lNumero);
        const QString lFabricacao = VarToStr(Campo(S("DATA_FABRICACAO"))->AsVariant()).trimmed();
        // Here the product does not matter, but the manufacture date does. Dates are compared as
        // text, so two blank dates count as equal.
        if (Outras([&](int i) {
                return VarToStr(d.ValueAt(i, fSerie)).trimmed() == lNumero &&
                       VarToStr(d.ValueAt(i, fFabricacao)).trimmed() == lFabricacao;
            }))
            throw TExceptionValidacao(lJaExiste + lNumero);
    }
}

void TMov_PedidoItemGarantia::DtSetAfterSendReg(TAbsDtSet *, int pRegStatus)
{
    // Deleting a warranty row leaves its serial number in the registry.
    if (pRegStatus == RegSt_Deleting)
        return;
    TAbsDataBase *b = DefTabela().DataBase;
    TAbsTransaction *t = Transaction();
    TField *lLink = Campo(S("FK_PRODUTO_NRO_SERIE"));
    const QString lSerie = Campo(S("PR_NRO_SERIE"))->AsString().trimmed();
    Variant lNovo;
    try {
        if (lSerie.isEmpty()) {
            // An emptied serial only removes the link; the registry row it pointed to stays.
            lNovo = Variant::Null();
        } else {
            const Variant lProduto = Campo(S("LKP_PRODUTO_ID"))->AsVariant();
            const QString lCondicao = S("FK_PRODUTO = %1").arg(lProduto.AsInteger());
            const Variant lPorSerie =
                b->GetLookup(Variant(lSerie), S("NRO_SERIE"), S("PRODUTO_NRO_SERIE"), S("ID"), lCondicao, t, false);
            const QString lLote = Campo(S("PR_NRO_LOTE"))->AsString().trimmed();
            // Asks whether the product has this batch on any registry row, not necessarily on the
            // one found by serial.
            const Variant lPorLote = lLote.isEmpty() ? Variant()
                                                     : b->GetLookup(Variant(lLote), S("NRO_LOTE"), S("PRODUTO_NRO_SERIE"),
                                                                    S("ID"), lCondicao, t, false);
            // The linked row is looked up again, since an update by ID would change nothing if it
            // no longer existed.
            const bool lLigado = !lLink->IsNull() &&
                                 !Vazio(b->GetLookup(lLink->AsVariant(), S("ID"), S("PRODUTO_NRO_SERIE"), S("ID"), {}, t,
                                                     false));
            // A known serial is reused when the batch is blank or also known for the product. With
            // "A1" known and batch "L9" unknown, control falls to the branches below, which write
            // the batch.
            if (!Vazio(lPorSerie) && (!Vazio(lPorLote) || lLote.isEmpty())) {
                lNovo = lPorSerie;
            } else if (lLigado) {
                // The registry row already linked is corrected in place, so a retyped serial does
                // not leave a second entry behind.
                lNovo = lLink->AsVariant();
                b->ExecuteSQL(t, S("update \"PRODUTO_NRO_SERIE\" set \"FK_PRODUTO\" = ?, \"NRO_SERIE\" = ?, "
                                   "\"NRO_LOTE\" = ? where \"ID\" = ?"),
                              {lProduto, Variant(lSerie), Variant(lLote), lNovo});
            } else {
                lNovo = Variant(b->GetAutoIncrement(S("GEN_PRODUTO_NRO_SERIE"), t));
                b->ExecuteSQL(t, S("insert into \"PRODUTO_NRO_SERIE\" (\"ID\", \"FK_PRODUTO\", \"NRO_SERIE\", "
                                   "\"NRO_LOTE\") values (?, ?, ?, ?)"),
                              {lNovo, lProduto, Variant(lSerie), Variant(lLote)});
            }
        }
    } catch (const TExceptionBancoDados &E) {
        // The failure is recognised by the constraint's name in the database message, so renaming
        // it there means changing it here. Other database errors pass on unchanged.
        if (E.Message().contains(S("IND_PRODUTO_NRO_SERIE_1")))
            throw TExceptionValidacao(S("Número de série já cadastrado!"));
        if (E.Message().contains(S("FK_PEDIDO_ITEM_GARANTIA_2")))
            throw TExceptionValidacao(S("Erro ao tentar inserir a garantia!"));
        throw;
    }
    // The row itself was written already: its link goes in by its own statement.
    b->ExecuteSQL(t, S("Update PEDIDO_ITEM_GARANTIA set FK_PRODUTO_NRO_SERIE = ? Where ID = ?"),
                  {lNovo, Campo(S("ID"))->AsVariant()});
}
