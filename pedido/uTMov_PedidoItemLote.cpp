/*
 * Splits an order item over product batches and keeps the batch registry in step while the rows
 * are saved. Typing a batch number fills in its dates from PRODUTO_LOTE, posting a row checks
 * number and dates, and sending it finds or creates the registry entry before the row goes out
 * with that key. All of this hangs on LKP_PRODUTO_ID, which a new record copies from the owning
 * item. The item entity at the end works the other way round and pushes its own quantity into a
 * batch when it is sent.
 */
#include "pedido/uTMov_PedidoItemLote.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TField.h"
#include "TPZ_Date.h"
#include "uT_TipoComumException.h"

void TMov_PedidoItemLote::CreateBefore()
{
    TBaseSistemaTerceiroNivel::CreateBefore();
    DefTabela().TableName = S("PEDIDO_ITEM_LOTE");
    DefTabela().Generator = S("GEN_PEDIDO_ITEM_LOTE");
    DefTabela().GeneratorField = S("ID");
    SetPrimaryKeys({S("FK_PEDIDO_ITEM"), S("ID")});
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_PEDIDO_ITEM");
    // Rows are read for the whole order, not for one item, so whoever needs a single item's
    // batches has to narrow them by FK_PEDIDO_ITEM. The registry and product columns come through
    // left joins: a row without a registered batch still loads, with those columns null.
    DefTabela().SQL_Select = S("select PdItLt.*, PdIt.SEQUENCIA LKP_SEQUENCIA, Pr.ID LKP_PRODUTO_ID,\r"
                               "  Pr.DESCRICAO LKP_PRODUTO_DESCRICAO, PrLt.ID LOTE_ID, PrLt.NRO_LOTE LOTE_NRO_LOTE,\r"
                               "  PrLt.DATA_FABRICACAO LOTE_DATA_FABRICACAO, PrLt.DATA_VALIDADE LOTE_DATA_VALIDADE\r"
                               "from PEDIDO_ITEM_LOTE PdItLt\r"
                               "inner join PEDIDO_ITEM PdIt on (PdIt.ID = PdItLt.FK_PEDIDO_ITEM)\r"
                               "left join PRODUTO_LOTE PrLt on (PrLt.ID = PdItLt.FK_PRODUTO_LOTE)\r"
                               "left join PRODUTO Pr on (Pr.ID = PrLt.FK_PRODUTO)\r"
                               "where PdIt.FK_PEDIDO = :FK_PEDIDO");
}

void TMov_PedidoItemLote::CreateDtSet()
{
    TBaseSistemaTerceiroNivel::CreateDtSet();
    // The handler already in place is kept and run first; plain assignment would drop whatever it
    // defines.
    const auto lAnterior = DtSet()->OnBeforeCreateFields;
    DtSet()->OnBeforeCreateFields = [lAnterior](TAbsDtSet *d) {
        if (lAnterior)
            lAnterior(d);
        const struct {
            const char *Nome;
            TFieldType Tipo;
            int Tamanho;
        } kCampos[] = {{"LKP_SEQUENCIA", ftInteger, 0},       {"LKP_PRODUTO_ID", ftInteger, 0},
                       {"LKP_PRODUTO_DESCRICAO", ftString, 100}, {"LOTE_ID", ftInteger, 0},
                       {"LOTE_NRO_LOTE", ftString, 50},        {"LOTE_DATA_FABRICACAO", ftDate, 0},
                       {"LOTE_DATA_VALIDADE", ftDate, 0}};
        // A name that already has a definition is skipped, so no column is defined twice.
        for (const auto &c : kCampos)
            if (!d->FieldDefs().Find(S(c.Nome)))
                d->FieldDefs().Add(S(c.Nome), c.Tipo, c.Tamanho, false);
    };
}

void TMov_PedidoItemLote::CreateAfter()
{
    TBaseSistemaTerceiroNivel::CreateAfter();
    DtSet()->OnBeforeSendReg = [this](TAbsDtSet *s, TRegStatus r) { BeforeSendReg(s, r); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    Campo(S("LOTE_NRO_LOTE"))->OnChange = [this](TField *f) { NroLoteChange(f); };
}

void TMov_PedidoItemLote::DtSetNewRecord(TDataSet *DataSet)
{
    TBaseSistemaTerceiroNivel::DtSetNewRecord(DataSet);
    // Under any other owner the product stays null, and NroLoteChange then looks nothing up.
    if (auto *lItem = dynamic_cast<TMov_PedidoItem *>(Owner()))
        Campo(S("LKP_PRODUTO_ID"))->SetAsVariant(lItem->Campo(S("FK_PRODUTO"))->AsVariant());
}

void TMov_PedidoItemLote::NroLoteChange(TField *Sender)
{
    // Outside browsing status, as while sending, a changed number must not pull dates over the
    // row's own.
    if (DtSet()->Status() != DtSetSt_Browsing || Campo(S("LKP_PRODUTO_ID"))->IsNull())
        return;
    // The same number may exist for several products, so the search is narrowed to this row's
    // product.
    const std::vector<Variant> lDatas = Transaction()->AbsDataBase()->GetLookup(
        Variant(Sender->AsString()), S("NRO_LOTE"), S("PRODUTO_LOTE"),
        QStringList{S("DATA_FABRICACAO"), S("DATA_VALIDADE")},
        S("FK_PRODUTO = %1").arg(Campo(S("LKP_PRODUTO_ID"))->AsInteger()), nullptr, false);
    // An unknown number leaves the dates as typed; the test also guards the two indexes below.
    if (lDatas.size() < 2)
        return;
    // An empty date in the registry does not erase one already on the row.
    if (!Vazio(lDatas[0]))
        Campo(S("LOTE_DATA_FABRICACAO"))->SetAsVariant(lDatas[0]);
    if (!Vazio(lDatas[1]))
        Campo(S("LOTE_DATA_VALIDADE"))->SetAsVariant(lDatas[1]);
}

void TMov_PedidoItemLote::DataSetBeforePost(TDataSet *)
{
    // BeforeSendReg posts the row again while sending; that post and deletions skip these checks.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *lNro = Campo(S("LOTE_NRO_LOTE"));
    if (lNro->IsNull() || lNro->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(S("O Nro de lote não pode ser vazio!"));
    TField *lFab = Campo(S("LOTE_DATA_FABRICACAO"));
    TField *lVal = Campo(S("LOTE_DATA_VALIDADE"));
    // The period is tested only when both dates are filled; a single date is accepted.
    if (!lFab->IsNull() && !lVal->IsNull() && !TPZ_Date::PeriodoValido(lFab->AsDateTime(), lVal->AsDateTime()))
        throw TExceptionValidacao(S("Periodo de Fabricação e validade invalido!"));
}

// Ties the row to its PRODUTO_LOTE entry within the same transaction. If number A1 of product 7 is
// registered as ID 40, the row gets 40 and entry 40 is updated; if it is not found, a new key is
// drawn and inserted. Deleting a row leaves the registry as it is.
void TMov_PedidoItemLote::BeforeSendReg(TAbsDtSet *Sender, TRegStatus pRegStatus)
{
    if (pRegStatus == RegSt_Deleting)
        return;
    TAbsTransaction *t = Transaction();
    const auto F = [Sender](const char *c) { return Sender->FieldByName(S(c)); };
    TAbsQuery q(t);
    q.SQL().SetText(S("select ID from PRODUTO_LOTE where NRO_LOTE = :NRO and FK_PRODUTO = :PRODUTO"));
    q.ParamByName(S("NRO")).SetAsString(F("LOTE_NRO_LOTE")->AsString());
    q.ParamByName(S("PRODUTO")).SetValue(F("LKP_PRODUTO_ID")->AsVariant());
    q.Open();
    const Variant lAchado = q.Eof() ? Variant::Null() : q.Field(0).AsVariant();
    q.Close();
    const bool lNovo = Vazio(lAchado);
    // The key is drawn before anything is written because both the batch row and the insert need
    // the same value.
    const Variant lId = lNovo ? Variant(t->AbsDataBase()->GetAutoIncrement(S("GEN_PRODUTO_LOTE"), t)) : lAchado;
    // The row carries the registry's key it is written with (while sending, the row rules stay out).
    Sender->Edit();
    F("LOTE_ID")->SetAsVariant(lId);
    F("FK_PRODUTO_LOTE")->SetAsVariant(lId);
    Sender->Post();
    TAbsSQL s(t);
    s.SQL().SetText(lNovo ? S("insert into PRODUTO_LOTE (\"ID\", \"FK_PRODUTO\", \"NRO_LOTE\", \"DATA_FABRICACAO\", "
                              "\"DATA_VALIDADE\") values (:ID, :FK_PRODUTO, :NRO_LOTE, :DATA_FABRICACAO, :DATA_VALIDADE)")
                          : S("update PRODUTO_LOTE set FK_PRODUTO = :FK_PRODUTO, NRO_LOTE = :NRO_LOTE, "
                              "DATA_FABRICACAO = :DATA_FABRICACAO, DATA_VALIDADE = :DATA_VALIDADE where ID = :ID"));
    s.ParamByName(S("ID")).SetValue(lId);
    s.ParamByName(S("FK_PRODUTO")).SetValue(F("LKP_PRODUTO_ID")->AsVariant());
    s.ParamByName(S("NRO_LOTE")).SetAsString(F("LOTE_NRO_LOTE")->AsString());
    s.ParamByName(S("DATA_FABRICACAO")).SetValue(F("LOTE_DATA_FABRICACAO")->AsVariant());
    s.ParamByName(S("DATA_VALIDADE")).SetValue(F("LOTE_DATA_VALIDADE")->AsVariant());
    s.ExecQuery();
}

// Walks the batch rows and leaves the cursor past the last one. The batches may add up to less
// than the item: for an item of 10, 6 + 3 passes and 6 + 5 is refused.
void TMov_PedidoItemLote::ValidarItemAtual()
{
    double lSoma = 0;
    TAbsDtSet *d = DtSet();
    for (d->First(); !d->Eof(); d->Next()) {
        const double q = Campo(S("QUANTIDADE"))->AsFloat();
        if (q == 0)
            throw TExceptionValidacao(S("Não é possível continuar, pois há lotes sem quantidade"));
        lSoma += q;
    }
    auto *lItem = dynamic_cast<TMov_PedidoItem *>(Owner());
    // The small margin absorbs binary rounding: 0.1 + 0.2 sums to slightly more than 0.3 and would
    // otherwise be refused.
    if (lItem && lSoma > lItem->Campo(S("QUANTIDADE"))->AsFloat() + 1e-9)
        throw TExceptionValidacao(S("Quantidade digitada no saldo inicial é menor que a quantidade digitada no lote, "
                                    "por favor informe a quantidade correta!"));
}

void TMov_PedidoItemLote::ValidarTotal()
{
    auto *lItem = dynamic_cast<TMov_PedidoItem *>(Owner());
    if (!lItem)
        return;
    TAbsDtSet *d = lItem->DtSet();
    // ValidarItemAtual compares with the item row under the cursor, so the loop has to move the
    // item's own data set, which ends past its last row.
    for (d->First(); !d->Eof(); d->Next())
        ValidarItemAtual();
}

void TMov_LotePedidoItem::CreateAfter()
{
    TMov_PedidoItem::CreateAfter();
    DtSet()->OnBeforeSendReg = [this](TAbsDtSet *s, TRegStatus r) { BeforeSendReg(s, r); };
}

void TMov_LotePedidoItem::BeforeSendReg(TAbsDtSet *, TRegStatus)
{
    const QString lId = Campo(S("ID"))->AsString();
    for (TMov_PedidoItemLote *l : ComponentsOf<TMov_PedidoItemLote>()) {
        TAbsDtSet *d = l->DtSet();
        d->SetFiltered(false);
        // The filter is switched off while its text changes. An item without ID searches for 0,
        // since an empty value would leave the expression incomplete.
        d->SetFilter(S("(RegSt <> 3) and (FK_PEDIDO_ITEM = %1)").arg(lId.isEmpty() ? S("0") : lId));
        d->SetFiltered(true);
        if (d->IsEmpty())
            continue;
        d->First();
        // A row already being edited or inserted is used as it is; only otherwise is editing
        // opened.
        if (d->State() != dsEdit && d->State() != dsInsert)
            l->Editar();
        l->Campo(S("QUANTIDADE"))->SetAsFloat(Campo(S("QUANTIDADE"))->AsFloat());
        l->Gravar();
    }
}
