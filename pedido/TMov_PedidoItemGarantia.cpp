/*
 * Keeps the warranty rows of an order's items, in principle one per unit sold, each with a serial
 * number, a lot and the dates of manufacture and expiry. Rows are added up to the quantity of each
 * item, in bulk or from a known serial number, and the field handler derives one date from the
 * other as they change. A check before the post refuses serial numbers already in use; once a row
 * has been written, its serial text is turned into a PRODUTO_NRO_SERIE record and the link is
 * stored. FDatasSoltas is the shared switch: while it is true the field handler does nothing, so
 * code that sets both dates itself must turn it on and restore it on failure too.
 */
#include "pedido/TMov_PedidoItemGarantia.h"

#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TBaseDadosPadrao.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TDtSetTemp.h"
#include "TExceptionBancoDados.h"
#include "pedido/TMov_Pedido.h"
#include "pedido/TMov_PedidoItem.h"
#include "uT_TipoComumException.h"

void TMov_PedidoItemGarantia::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PEDIDO_ITEM_GARANTIA");
    DefTabela().Generator = S("GEN_PEDIDO_ITEM_GARANTIA");
    DefTabela().GeneratorField = S("ID");
    // The joins to the item and the order are inner, since :Ped_ID filters through them. Product
    // and serial number are left joins, so a row that has no serial number yet is still loaded.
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
    // The lookups form a chain: FK_PEDIDO_ITEM leads to LKP_PRODUTO_ID, which is itself the key
    // for the description and the validity fields further down. Renaming one of these fields
    // breaks the links after it.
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
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->OnAfterSendReg = [this](TAbsDtSet *d, TRegStatus s) { DtSetAfterSendReg(d, int(s)); };
    // One handler serves all four fields and tells them apart by name, so a field added here also
    // needs its branch in CampoDataOnChange.
    for (const char *c : {"PR_NRO_SERIE", "DATA_VENCIMENTO", "DATA_FABRICACAO", "LKP_VALIDADE_DIAS"})
        Campo(S(c))->OnChange = [this](TField *f) { CampoDataOnChange(f); };
    Campo(S("LKP_VALIDADE_TIPO"))->OnGetText = [](TField *f, QString &Text, bool) {
        // The stored number is the position in TextosValidade: 0 shows "Garantia", 1 "Validade", 2
        // "Indeterminada". Null becomes -1 and, like any number outside the list, shows as empty
        // text.
        const int v = f->IsNull() ? -1 : f->AsInteger();
        Text = v >= 0 && v < TextosValidade().size() ? TextosValidade().at(v) : QString();
    };
    Campo(S("LKP_VALIDADE_TIPO"))->SetAlignment(taLeftJustify);
}

const QStringList &TMov_PedidoItemGarantia::TextosValidade()
{
    static const QStringList l{S("Garantia"), S("Validade"), S("Indeterminada")};
    return l;
}

// Writes a field with the date rules switched off, as the write would otherwise call
// CampoDataOnChange again and the two dates would keep setting each other. The earlier state of
// the switch is put back, not simply false, so a caller that already holds it on keeps it on.
void TMov_PedidoItemGarantia::DefinirData(const char *pCampo, const Variant &pValor)
{
    const bool lAntes = FDatasSoltas;
    FDatasSoltas = true;
    try {
        Campo(S(pCampo))->SetAsVariant(pValor);
    } catch (...) {
        FDatasSoltas = lAntes;
        throw;
    }
    FDatasSoltas = lAntes;
}

// Runs on a change of a watched field. Null values leave at once, so clearing one date does not
// clear or recompute the other.
void TMov_PedidoItemGarantia::CampoDataOnChange(TField *f)
{
    if (FDatasSoltas || DtSet()->Status() != DtSetSt_Browsing || f->IsNull())
        return;
    const QString lNome = f->FieldName().toUpper();
    if (lNome == S("PR_NRO_SERIE")) {
        // A serial number of blanks only is stored as null. The Clear calls this handler again,
        // which then stops at the null test.
        if (f->AsString().trimmed().isEmpty())
            f->Clear();
        return;
    }
    // Dates are derived only for validity type 1 with a positive number of days. With 30 days,
    // manufacture on day 45000 gives expiry on day 45030, and typing expiry 45030 gives
    // manufacture 45000. For other products the date just entered is set back to null.
    const bool lValidade = Campo(S("LKP_VALIDADE_TIPO"))->AsInteger() == 1;
    const int lDias = Campo(S("LKP_VALIDADE_DIAS"))->AsInteger();
    const bool lComDias = lValidade && lDias > 0;
    if (lNome == S("DATA_FABRICACAO")) {
        if (lComDias)
            DefinirData("DATA_VENCIMENTO", Variant::FromDate(int(f->AsDateTime()) + lDias));
        else
            DefinirData("DATA_FABRICACAO", Variant::Null());
    } else if (lNome == S("DATA_VENCIMENTO")) {
        if (lComDias)
            DefinirData("DATA_FABRICACAO", Variant::FromDate(int(f->AsDateTime()) - lDias));
        else
            DefinirData("DATA_VENCIMENTO", Variant::Null());
    } else if (lNome == S("LKP_VALIDADE_DIAS") && lComDias) {
        // Another product: its dates start over.
        DefinirData("DATA_FABRICACAO", Variant::Null());
        DefinirData("DATA_VENCIMENTO", Variant::Null());
    }
}

void TMov_PedidoItemGarantia::LoadFromDB(const std::vector<Variant> &pKeyValue)
{
    TBaseSistema::LoadFromDB(pKeyValue);
}

// Counts by row index and leaves the current record where it is, so callers can use it in the
// middle of their own work.
int TMov_PedidoItemGarantia::LinhasDoItem(qint32 pItem) const
{
    TAbsDtSet &d = *DtSet();
    const int fItem = d.FieldByName(S("FK_PEDIDO_ITEM"))->Index();
    int n = 0;
    for (int i = 0; i < d.RecordCount(); ++i)
        if (d.ValueAt(i, fItem).AsInteger() == pItem)
            ++n;
    return n;
}

// Deletes all rows of one item. After each deletion the scan starts again from the first row
// instead of relying on where the cursor was left; it ends when a full pass finds no match.
void TMov_PedidoItemGarantia::DeletaItens(qint32 pProdutoItemID)
{
    TAbsDtSet &d = *DtSet();
    d.DisableControls();
    try {
        bool lAchou = true;
        while (lAchou) {
            lAchou = false;
            for (d.First(); !d.Eof(); d.Next())
                if (Campo(S("FK_PEDIDO_ITEM"))->AsInteger() == pProdutoItemID) {
                    Excluir();
                    lAchou = true;
                    break;
                }
        }
    } catch (...) {
        d.EnableControls();
        throw;
    }
    d.EnableControls();
}

// Fills up the items of one product until each has as many rows as its quantity. The transaction
// here serves only the reading of the items; the new rows go through Incluir and Gravar, so its
// rollback does not take back rows already added.
void TMov_PedidoItemGarantia::BuscarItens(qint32 pPedidoID, qint32 pProdutoID, const QString &pNroLote,
                                          const Variant &pDataValidade)
{
    TAbsDtSet &d = *DtSet();
    d.DisableControls();
    std::unique_ptr<TAbsTransaction> t(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
    t->StartTransaction();
    try {
        TAbsQuery q(t.get());
        q.SQL().SetText(S("Select ID, QUANTIDADE from PEDIDO_ITEM where FK_PEDIDO = :PEDIDO and FK_PRODUTO = :PRODUTO "
                          "order by SEQUENCIA, ID"));
        q.ParamByName(S("PEDIDO")).SetAsInteger(pPedidoID);
        q.ParamByName(S("PRODUTO")).SetAsInteger(pProdutoID);
        q.Open();
        while (!q.Eof()) {
            const qint32 lItem = q.Field(0).AsInteger();
            // The fraction is cut off and null counts as zero: a quantity of 2.7 asks for two
            // rows.
            const int lQuantidade = q.Field(1).IsNull() ? 0 : int(q.Field(1).AsFloat());
            // The count is taken once, as the start of the loop. An item of quantity 5 with 2 rows
            // runs n = 2, 3, 4 and gains three; one that is already full gains none.
            for (int n = LinhasDoItem(lItem); n < lQuantidade; ++n) {
                Incluir();
                Campo(S("FK_PEDIDO_ITEM"))->SetAsInteger(lItem);
                // Null means no lot was given, while an empty but non-null text is still written
                // to the field.
                if (!pNroLote.isNull())
                    Campo(S("PR_NRO_LOTE"))->SetAsString(pNroLote);
                if (!pDataValidade.IsNull() && !pDataValidade.IsEmpty())
                    Campo(S("DATA_FABRICACAO"))->SetAsVariant(pDataValidade);
                Gravar();
            }
            q.Next();
        }
        q.Close();
        t->Commit();
    } catch (...) {
        t->Rollback();
        d.First();
        d.EnableControls();
        throw;
    }
    d.First();
    d.EnableControls();
}

// Passes a null lot and an empty date, so the new rows get neither. Does nothing unless the owner
// is an order.
void TMov_PedidoItemGarantia::BuscaItens(qint32 pProdutoID, const Variant &)
{
    if (auto *p = dynamic_cast<TMov_Pedido *>(Owner()))
        BuscarItens(p->Campo(S("ID"))->AsInteger(), pProdutoID, QString(), Variant());
}

// Numbers the rows of one product that have no serial number yet, in data set order; filled rows
// are kept and use up no number. With letter "A", start 10 and three rows of which the second is
// filled, the result is A10, the old value, A11. Each Gravar runs the checks before post, so a
// refused number stops the run with the earlier rows already changed.
void TMov_PedidoItemGarantia::SetSequenca(qint32 pIDProduto, qint32 pNroInicial, const QString &pLetra)
{
    TAbsDtSet &d = *DtSet();
    qint64 lNumero = pNroInicial;
    for (d.First(); !d.Eof(); d.Next()) {
        if (Campo(S("LKP_PRODUTO_ID"))->AsInteger() != pIDProduto ||
            !Campo(S("PR_NRO_SERIE"))->AsString().trimmed().isEmpty())
            continue;
        Editar();
        Campo(S("PR_NRO_SERIE"))->SetAsString(pLetra + QString::number(lNumero));
        Gravar();
        ++lNumero;
    }
}

// Adds one row for a known serial number to the first item of its product that still has fewer
// rows than its quantity. Returns false when the owner is not an order or no item has room.
bool TMov_PedidoItemGarantia::InserirNroSerie(qint32 pProdutoNroSerieID)
{
    auto *p = dynamic_cast<TMov_Pedido *>(Owner());
    if (!p)
        return false;
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        TAbsQuery q(t);
        // The sub-select picks a single warranty row of the serial number, the one with the lowest
        // ID. Joining all of them would repeat each item once per earlier use.
        q.SQL().SetText(S("Select PedIt.ID, pg.DATA_FABRICACAO, pg.DATA_VENCIMENTO, pr.VALIDADE_TIPO, "
                          "pr.VALIDADE_DIAS, PedIt.QUANTIDADE\r"
                          "from PEDIDO_ITEM PedIt\r"
                          "inner join PRODUTO_NRO_SERIE Nro on (Nro.FK_PRODUTO = PedIt.FK_PRODUTO and Nro.ID = :SERIE)\r"
                          "left join PEDIDO_ITEM_GARANTIA pg on (pg.ID = (select first 1 G.ID from PEDIDO_ITEM_GARANTIA G "
                          "where G.FK_PRODUTO_NRO_SERIE = Nro.ID order by G.ID))\r"
                          "left join PRODUTO pr on (pr.ID = PedIt.FK_PRODUTO)\r"
                          "where PedIt.FK_PEDIDO = :PEDIDO\r"
                          "order by PedIt.SEQUENCIA, PedIt.ID"));
        q.ParamByName(S("SERIE")).SetAsInteger(pProdutoNroSerieID);
        q.ParamByName(S("PEDIDO")).SetAsInteger(p->Campo(S("ID"))->AsInteger());
        q.Open();
        // The set holds every row of the order, those not written yet as well: it counts what each item has.
        qint32 lItem = 0;
        Variant lFabricacao, lTipo, lDias;
        // Zero in lItem stands for "none found" and also ends the loop, so the first item with
        // room wins in SEQUENCIA order.
        while (!q.Eof() && lItem == 0) {
            const int lQuantidade = q.Field(5).IsNull() ? 0 : int(q.Field(5).AsFloat());
            if (LinhasDoItem(q.Field(0).AsInteger()) < lQuantidade) {
                lItem = q.Field(0).AsInteger();
                lFabricacao = q.Field(1).AsVariant();
                lTipo = q.Field(3).AsVariant();
                lDias = q.Field(4).AsVariant();
            }
            q.Next();
        }
        q.Close();
        if (lItem == 0) {
            t->Commit();
            return false;
        }
        // Both dates are decided below, so the handler must not derive or clear them while the
        // fields are filled.
        FDatasSoltas = true;
        Incluir();
        Campo(S("FK_PEDIDO_ITEM"))->SetAsInteger(lItem);
        Campo(S("FK_PRODUTO_NRO_SERIE"))->SetAsInteger(pProdutoNroSerieID);
        const int lKind = lTipo.IsNull() ? 0 : lTipo.AsInteger();
        if (lKind != 0) {
            if (!lFabricacao.IsNull())
                Campo(S("DATA_FABRICACAO"))->SetAsVariant(lFabricacao);
            else {
                Campo(S("DATA_FABRICACAO"))->Clear();
                Campo(S("DATA_VENCIMENTO"))->Clear();
            }
        } else {
            // Type 0, or no type, counts from the order's issue date with the time of day cut off:
            // issued on day 45000 with 90 days, the row gets 45000 and 45090. Null days count as
            // zero.
            const TDateTime lEmissao = p->Campo(S("DATA_EMISSAO"))->AsDateTime();
            Campo(S("DATA_FABRICACAO"))->SetAsDateTime(int(lEmissao));
            Campo(S("DATA_VENCIMENTO"))->SetAsDateTime(int(lEmissao) + (lDias.IsNull() ? 0 : lDias.AsInteger()));
        }
        FDatasSoltas = false;
        Gravar();
        t->Commit();
    } catch (...) {
        FDatasSoltas = false;
        t->Rollback();
        throw;
    }
    return true;
}

// Each ID goes through InserirNroSerie on its own, with its own start and commit. A false result
// is ignored, so a number without room is passed over, while an exception ends the list.
void TMov_PedidoItemGarantia::InserirSequenciaSerie(const QStringList &pProdutoNroSerieIDs)
{
    for (const QString &s : pProdutoNroSerieIDs)
        InserirNroSerie(s.toInt());
}

// Moves the dates of the type 0 rows to the order's DATA_SAIDA_ENTRADA, or to its issue date when
// pSaida is false, and sends the set to the database. Expiry becomes that day plus the product's
// days; when the source date is null both dates are cleared.
void TMov_PedidoItemGarantia::RecalculaDataSaida(bool pSaida)
{
    auto *p = dynamic_cast<TBaseSistema *>(Owner());
    if (!p)
        return;
    TField *lOrigem = p->Campo(pSaida ? S("DATA_SAIDA_ENTRADA") : S("DATA_EMISSAO"));
    TAbsDtSet &d = *DtSet();
    // Held on for the whole loop: with type 0 the handler would set each date written here back to
    // null.
    FDatasSoltas = true;
    try {
        for (d.First(); !d.Eof(); d.Next()) {
            if (Campo(S("LKP_VALIDADE_TIPO"))->AsInteger() != 0)
                continue;
            Editar();
            if (lOrigem->IsNull()) {
                Campo(S("DATA_FABRICACAO"))->Clear();
                Campo(S("DATA_VENCIMENTO"))->Clear();
            } else {
                const int lData = int(lOrigem->AsDateTime());
                Campo(S("DATA_FABRICACAO"))->SetAsDateTime(lData);
                Campo(S("DATA_VENCIMENTO"))->SetAsDateTime(lData + Campo(S("LKP_VALIDADE_DIAS"))->AsInteger());
            }
            Gravar();
        }
    } catch (...) {
        FDatasSoltas = false;
        throw;
    }
    FDatasSoltas = false;
    SendToDB();
}

void TMov_PedidoItemGarantia::DataSetNewRecord(TDataSet *)
{
    for (const char *c : {"FK_PRODUTO_NRO_SERIE", "PR_NRO_SERIE", "PR_NRO_LOTE", "DATA_FABRICACAO"})
        Campo(S(c))->Clear();
    // The key is taken as soon as the row is created, not at the save. DataSetBeforePost depends
    // on it to tell the row being posted from the others.
    Campo(S("ID"))->SetAsInteger(DefTabela().DataBase->GetAutoIncrement(S("GEN_PEDIDO_ITEM_GARANTIA")));
}

bool TMov_PedidoItemGarantia::DonoCompra() const
{
    // The purchase order lives above the orders' folder: known by its class name.
    return Owner() && Owner()->ClassName() == QLatin1String("TMov_CompraPedido");
}

// True for a purchase order or an item entity as owner. With another owner the second group of
// serial checks in DataSetBeforePost is skipped.
bool TMov_PedidoItemGarantia::DonoPedidoOuItem() const
{
    return DonoCompra() || dynamic_cast<TMov_PedidoItem *>(Owner()) != nullptr;
}

// True when some warranty row in the database already uses the serial number, whatever its product
// or order. A number that is registered but linked to no warranty row does not count.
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
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    if (Campo(S("FK_PEDIDO_ITEM"))->IsNull())
        throw TExceptionValidacao(S("Produto não pode ficar em Branco !"));
    TField *lSerie = Campo(S("PR_NRO_SERIE"));
    const QString lNumero = lSerie->AsString().trimmed();
    // Rows may be saved without a serial number; the duplicate checks apply only to filled ones.
    if (lNumero.isEmpty())
        return;
    const QString lJaExiste = S("Já Existe Pedido Com Esse Mesmo Número de Série e Produto: ");
    TAbsDtSet &d = *DtSet();
    const int lId = Campo(S("ID"))->AsInteger();
    const int fId = Campo(S("ID"))->Index(), fProduto = Campo(S("LKP_PRODUTO_ID"))->Index(),
              fSerie = lSerie->Index(), fFabricacao = Campo(S("DATA_FABRICACAO"))->Index();
    const int lProduto = Campo(S("LKP_PRODUTO_ID"))->AsInteger();
    // Tests the other rows of the set, including those the database does not have yet. The row
    // being posted is left out by its ID, or it would match itself.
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
        if (Outras([&](int i) {
                return d.ValueAt(i, fProduto).AsInteger() == lProduto &&
                       VarToStr(d.ValueAt(i, fSerie)).trimmed() == lNumero;
            }))
            throw TExceptionValidacao(S("Esse Nro de Serie ja foi cadastrado: ") + lNumero);
    }
    // Only a changed number is checked. On a saved row where just a date was edited, the database
    // search would find the row's own link and refuse the post.
    if (DonoPedidoOuItem() && VarToStr(lSerie->OldValue()).trimmed() != lNumero) {
        if (SerieVinculada(lNumero, Transaction()))
            throw TExceptionValidacao(lJaExiste + lNumero);
        const QString lFabricacao = VarToStr(Campo(S("DATA_FABRICACAO"))->AsVariant()).trimmed();
        // Here the product is not compared: the same number with the same manufacture date on
        // another row is enough to refuse.
        if (Outras([&](int i) {
                return VarToStr(d.ValueAt(i, fSerie)).trimmed() == lNumero &&
                       VarToStr(d.ValueAt(i, fFabricacao)).trimmed() == lFabricacao;
            }))
            throw TExceptionValidacao(lJaExiste + lNumero);
    }
}

// Called after a row has been sent: settles which PRODUTO_NRO_SERIE record belongs to the typed
// serial and lot, reusing, updating or inserting one, and stores its ID in the row. It works in
// the entity's transaction, so these statements stand or fall with the save. Deleted rows are
// skipped, and their serial records stay.
void TMov_PedidoItemGarantia::DtSetAfterSendReg(TAbsDtSet *, int pRegStatus)
{
    if (pRegStatus == RegSt_Deleting)
        return;
    TAbsDataBase *b = DefTabela().DataBase;
    TAbsTransaction *t = Transaction();
    TField *lLink = Campo(S("FK_PRODUTO_NRO_SERIE"));
    const QString lSerie = Campo(S("PR_NRO_SERIE"))->AsString().trimmed();
    Variant lNovo;
    try {
        if (lSerie.isEmpty()) {
            lNovo = Variant::Null();
        } else {
            const Variant lProduto = Campo(S("LKP_PRODUTO_ID"))->AsVariant();
            const QString lCondicao = S("FK_PRODUTO = %1").arg(lProduto.AsInteger());
            const Variant lPorSerie =
                b->GetLookup(Variant(lSerie), S("NRO_SERIE"), S("PRODUTO_NRO_SERIE"), S("ID"), lCondicao, t, false);
            const QString lLote = Campo(S("PR_NRO_LOTE"))->AsString().trimmed();
            const Variant lPorLote = lLote.isEmpty() ? Variant()
                                                     : b->GetLookup(Variant(lLote), S("NRO_LOTE"), S("PRODUTO_NRO_SERIE"),
                                                                    S("ID"), lCondicao, t, false);
            // The link counts only if its record still exists; otherwise the update below would
            // change nothing and the row would point to a missing record.
            const bool lLigado = !lLink->IsNull() &&
                                 !Vazio(b->GetLookup(lLink->AsVariant(), S("ID"), S("PRODUTO_NRO_SERIE"), S("ID"), {}, t,
                                                     false));
            // An existing serial number of this product is reused when no lot was typed or the lot
            // is known for the product too. The two lookups may hit different records; the one
            // found by serial is kept.
            if (!Vazio(lPorSerie) && (!Vazio(lPorLote) || lLote.isEmpty())) {
                lNovo = lPorSerie;
            } else if (lLigado) {
                // The linked record itself is rewritten. If the row points to record 7 and the
                // number is corrected from "A1" to an unknown "B2", record 7 becomes "B2", for
                // every row that links to it.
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
        // Constraint names in the database message are matched to give the user a readable text,
        // so renaming a constraint loses its message. Other errors pass on unchanged.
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
