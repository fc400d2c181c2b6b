/*
 * Keeps wedding lists, which are product lists of type 8, and ties order items to them. The list
 * entity reads its totals from its price table, and its item entity recalculates values as fields
 * change and passes them up to the list. The link class works on an in-memory table with one row
 * per order item that some open list wants. EncontrarListas must come before SetPedido, which
 * keeps only the products it found; the caller then fills LISTA_ID and runs ValidarDtSet and
 * Vincular. RemoveCalc undoes the links of an order.
 */
#include "pedido/uTOtr_ListaCasamento.h"

#include "Auxiliares.h"
#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TCacheTBase.h"
#include "TField.h"
#include "TPZ_Numeric.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "uT_TipoComumException.h"

namespace {

// The field's rule off while the rule itself writes, back on afterwards.
struct TSemRegra {
    TField *f;
    TFieldNotifyEvent r;
    // The constructor remembers the handler and the destructor puts it back, even when the guarded
    // code throws. Guards on one field may nest: the inner one saves and restores an empty
    // handler, and the outer one brings back the real one.
    explicit TSemRegra(TField *pCampo) : f(pCampo), r(pCampo->OnChange) { f->OnChange = nullptr; }
    ~TSemRegra() { f->OnChange = r; }
};

}  // namespace

// ---- the list ----

QString TOtr_ListaCasamento::Selecao() const
{
    // Totals are worked out on reading from the prices of the list's own price table. Two units at
    // 50.00 with 10 percent off give a product total of 100, a net total of 90, a discount of 10
    // and a percentage of 10. A product without a price in that table adds nothing, and the iif
    // avoids a division by zero when the product total is 0 or null.
    return S("select LST.*, TP.DESCRICAO LKP_TABELA_PRECO, EMP.FANTASIA LKP_EMPRESA,\r"
             "  TOT.TOTAL_QUANTIDADE, TOT.TOTAL_PRODUTO, TOT.TOTAL_PRODUTO - TOT.TOTAL_LIQUIDO TOTAL_DESCONTO,\r"
             "  TOT.TOTAL_LIQUIDO,\r"
             "  iif(coalesce(TOT.TOTAL_PRODUTO, 0) = 0, 0, (TOT.TOTAL_PRODUTO - TOT.TOTAL_LIQUIDO) * 100 / TOT.TOTAL_PRODUTO)"
             " PERCENTUAL_DESCONTO,\r"
             "  ESC.DESCRICAO LKP_CADASTRO_ESCOLA\r"
             "from PRODUTO_LISTA LST\r"
             "left join TABELA_PRECO TP on (TP.ID = LST.FK_TABELA_PRECO)\r"
             "left join CADASTRO EMP on (EMP.ID = LST.FK_EMPRESA)\r"
             "left join (select LIT.FK_PRODUTO_LISTA, PP.FK_TABELA_PRECO, sum(LIT.QUANTIDADE) TOTAL_QUANTIDADE,\r"
             "    sum(cast(LIT.QUANTIDADE * PP.VALOR as double precision)) TOTAL_PRODUTO,\r"
             "    sum(cast(LIT.QUANTIDADE * PP.VALOR - LIT.QUANTIDADE * PP.VALOR * coalesce(LIT.PERCENTUAL_DESCONTO, 0)"
             " / 100 as double precision)) TOTAL_LIQUIDO\r"
             "  from PRODUTO_LISTA_ITEM LIT inner join PRODUTO_PRECO PP on (PP.FK_PRODUTO = LIT.FK_PRODUTO)\r"
             "  group by 1, 2) TOT on (TOT.FK_PRODUTO_LISTA = LST.ID and TOT.FK_TABELA_PRECO = LST.FK_TABELA_PRECO)\r"
             "left join CADASTRO_ESCOLA ESC on (ESC.ID = LST.FK_CADASTRO_ESCOLA)\r"
             "where (LST.TIPO = 8) and (LST.ID = :ID)");
}

void TOtr_ListaCasamento::CreateBefore()
{
    // Set before the base runs, so that the base already sees the type when it prepares the
    // entity.
    FTipo = 8;
    TOtr_ListaVenda::CreateBefore();
}

void TOtr_ListaCasamento::CreateAfter()
{
    // The base goes first because the handlers below are attached to fields that must already
    // exist.
    TOtr_ListaVenda::CreateAfter();
    for (const char *c : {"TOTAL_PRODUTO", "TOTAL_DESCONTO"})
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
    Campo(S("DATA_EVENTO"))->SetEditMask(S("99/99/9999 99:99:99;1; "));
}

void TOtr_ListaCasamento::DataSetNewRecord(TDataSet *DataSet)
{
    TOtr_ListaVenda::DataSetNewRecord(DataSet);
    // Filled only under the normal status, not while the record set is being handled silently.
    // Selecao filters on type 8, so a list saved without it would not be found again.
    if (DtSet()->Status() == DtSetSt_Browsing)
        Campo(S("TIPO"))->SetAsInteger(8);
}

void TOtr_ListaCasamento::DataSetBeforePost(TDataSet *)
{
    // The checks apply to a post under the normal status; a silent post passes without them.
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    if (Campo(S("DESCRICAO"))->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(S("Informe a Descrição!"));
    if (Campo(S("FK_TABELA_PRECO"))->IsNull())
        throw TExceptionValidacao(S("Informe a Tabela de Preço!"));
}

// Derives PERCENTUAL_DESCONTO whenever one of the two totals changes, by the user or by the items
// adding up: a discount of 25 on 200 gives 12.5. While either total is null it does nothing.
void TOtr_ListaCasamento::FieldOnChange(TField *Sender)
{
    const QString n = Sender->FieldName().toUpper();
    if (n != QLatin1String("TOTAL_DESCONTO") && n != QLatin1String("TOTAL_PRODUTO"))
        return;
    TField *d = Campo(S("TOTAL_DESCONTO")), *p = Campo(S("TOTAL_PRODUTO"));
    if (d->IsNull() || p->IsNull())
        return;
    // The comparison is skipped while the product total is 0, as the two totals are written one
    // after the other and the percentage is then simply 0.
    if (d->AsFloat() > p->AsFloat() && d->AsFloat() != 0 && p->AsFloat() != 0)
        throw TExceptionValidacao(S("Desconto não pode ser maior que total de produtos!"));
    if (d->AsFloat() < 0)
        throw TExceptionValidacao(S("Desconto não pode ser negativo!"));
    TField *lPerc = Campo(S("PERCENTUAL_DESCONTO"));
    TSemRegra lSem(lPerc);
    const double v = p->AsFloat() == 0 || d->AsFloat() == 0 ? 0.0 : d->AsFloat() * 100 / p->AsFloat();
    // Rounded to two places: a discount of 10 on 30 is stored as 33.33.
    lPerc->SetAsFloat(TPZ_Numeric::Arredondar(v, 2, true));
}

// ---- its items ----

void TOtr_ListaCasamentoItem::CreateDtSet()
{
    TOtr_ListaVendaItem::CreateDtSet();
    // The earlier hook is kept and called first, so what the base adds to the field definitions
    // isn't lost.
    const auto lAnterior = DtSet()->OnBeforeCreateFields;
    DtSet()->OnBeforeCreateFields = [lAnterior](TAbsDtSet *s) {
        if (lAnterior)
            lAnterior(s);
        // Both are values this class calculates, so they are added only when the definitions lack
        // them. CreateAfter needs VALOR_DESCONTO to exist to attach its handler.
        for (const char *c : {"VALOR_LIQUIDO", "VALOR_DESCONTO"})
            if (!s->FieldDefs().Find(S(c)))
                s->FieldDefs().Add(S(c), ftFloat, 0, false);
    };
}

void TOtr_ListaCasamentoItem::CreateAfter()
{
    TOtr_ListaVendaItem::CreateAfter();
    for (const char *c : {"PERCENTUAL_DESCONTO", "VALOR_DESCONTO"})
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
}

// Works in two directions: product, quantity or percentage leads to the values, and a typed
// discount value leads back to the percentage. The base rule runs first in either case.
void TOtr_ListaCasamentoItem::FieldOnChange(TField *Sender)
{
    TOtr_ListaVendaItem::FieldOnChange(Sender);
    const QString n = Sender->FieldName().toUpper();
    const auto V = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    if (n == QLatin1String("FK_PRODUTO") || n == QLatin1String("QUANTIDADE") || n == QLatin1String("PERCENTUAL_DESCONTO")) {
        DtSet()->FieldOnChangeDefault(Sender);
        // Stops the changed field from calling this method again if it is written during the
        // calculation.
        TSemRegra lSem(Sender);
        const Variant lPreco = PrecoDaTabela();
        // Without a price in the table, the unit price already in the row stays and is used below.
        if (!Vazio(lPreco))
            Campo(S("VALOR_UNITARIO"))->SetAsVariant(lPreco);
        const double q = V("QUANTIDADE"), u = V("VALOR_UNITARIO"), p = V("PERCENTUAL_DESCONTO");
        if (q > 0 && u > 0) {
            // Three units at 50.00 with 10 percent off give a total of 150 and a net value of 135.
            Campo(S("VALOR_TOTAL"))->SetAsFloat(q * u);
            Campo(S("VALOR_LIQUIDO"))->SetAsFloat(q * u - q * u * p / 100);
        }
        if (u > 0 && V("VALOR_LIQUIDO") > 0 && p > 0) {
            // The discount's own rule must be off here, or writing the value would start the other
            // branch and recalculate the percentage that led to it.
            TSemRegra lSemDesconto(Campo(S("VALOR_DESCONTO")));
            Campo(S("VALOR_DESCONTO"))->SetAsFloat(V("VALOR_TOTAL") - V("VALOR_LIQUIDO"));
        }
    } else if (n == QLatin1String("VALOR_DESCONTO")) {
        DtSet()->FieldOnChangeDefault(Sender);
        TSemRegra lSem(Sender);
        // Only the sender's rule is off, so writing the percentage starts the first branch, which
        // refreshes the net value. A discount of 30 on 150 gives 20 percent, a net value of 120
        // and again a discount of 30.
        if (V("VALOR_DESCONTO") > 0 && V("VALOR_TOTAL") > 0)
            Campo(S("PERCENTUAL_DESCONTO"))->SetAsFloat(V("VALOR_DESCONTO") * 100 / V("VALOR_TOTAL"));
    }
}

void TOtr_ListaCasamentoItem::DataSetBeforePost(TDataSet *DataSet)
{
    TOtr_ListaVendaItem::DataSetBeforePost(DataSet);
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    int n = 2;
    // The number of decimals follows the setting for the order's product total; if it can't be
    // read, two are used and the post goes on.
    try {
        n = TCacheTBase::DaBase(Transaction()->AbsDataBase())->GetCasaDecimais(S("PEDIDO"), S("TOTAL_PRODUTO"));
    } catch (...) {
    }
    const double D = TPZ_Numeric::Arredondar(Campo(S("VALOR_DESCONTO"))->AsFloat(), n, true);
    // The total is recalculated from price and quantity instead of being taken from VALOR_TOTAL,
    // and both sides are rounded alike before they are compared.
    const double T = TPZ_Numeric::Arredondar(Campo(S("VALOR_UNITARIO"))->AsFloat() * Campo(S("QUANTIDADE"))->AsFloat(),
                                             n, true);
    // Compared as whole ten-thousandths so that floating-point noise doesn't hide an equality: a
    // discount of 150.00 on a total of 150.00 is refused.
    if (qRound64(D * 10000) == qRound64(T * 10000))
        throw TExceptionValidacao(S("Desconto não pode ser igual ao total do produto!"));
    if (D > T)
        throw TExceptionValidacao(S("Desconto não pode ser maior que total do produto!"));
    // Tests the unrounded value, so even -0.001, which rounds to zero, is refused.
    if (Campo(S("VALOR_DESCONTO"))->AsFloat() < 0)
        throw TExceptionValidacao(S("Desconto não pode negativo!"));
}

// Carries the row's values into the owning list's totals in the direction pOperador gives. Writing
// TOTAL_PRODUTO and TOTAL_DESCONTO in turn starts the list's FieldOnChange, which updates its
// percentage. Silent work is left out because a loaded list already has its totals from Selecao.
void TOtr_ListaCasamentoItem::DtSetCalcReg(TOperadorMatematico pOperador)
{
    if (DtSet()->Status() != DtSetSt_Browsing || !dynamic_cast<TOtr_ListaCasamento *>(Owner()))
        return;
    Acumular(pOperador, {{"QUANTIDADE", "TOTAL_QUANTIDADE"},
                         {"VALOR_TOTAL", "TOTAL_PRODUTO"},
                         {"VALOR_LIQUIDO", "TOTAL_LIQUIDO"},
                         {"VALOR_DESCONTO", "TOTAL_DESCONTO"}});
}

// ---- the link ----

TOtr_ListaCasamentoVinculo::TOtr_ListaCasamentoVinculo(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase), FDtSet(std::make_unique<TAbsMemDataSet>())
{
    // Each detail entity is created with its master as owner, so loading the order or the list
    // with its children fills the items too.
    FPedido.reset(TBase::Create<TMov_VendaPedido>(this));
    FPedidoItem = TBase::Create<TMov_VendaPedidoItem>(FPedido.get());
    FLista.reset(TBase::Create<TOtr_ListaCasamento>(this));
    FListaItem = TBase::Create<TOtr_ListaCasamentoItem>(FLista.get());
    auto &f = FDtSet->FieldDefs();
    // One row stands for one order item; LISTA_ID is the choice the caller makes, and 0 means no
    // list.
    f.Add(S("PEDIDO_ITEM_ID"), ftInteger, 0, false);
    f.Add(S("PRODUTO_ID"), ftInteger, 0, false);
    f.Add(S("LISTA_ID"), ftInteger, 0, false);
    f.Add(S("PRODUTO"), ftString, 80, false);
    f.Add(S("LISTA"), ftString, 80, false);
    f.Add(S("QUANTIDADE"), ftFloat, 0, false);
    FDtSet->CreateDataSet();
}

TOtr_ListaCasamentoVinculo::~TOtr_ListaCasamentoVinculo()
{
    FPedido.reset();
    FLista.reset();
}

TField *TOtr_ListaCasamentoVinculo::Campo(const QString &pFieldName)
{
    return FDtSet->FieldByName(pFieldName);
}

// Returns the IDs of the open lists that still want a product of this order, separated by commas,
// or an empty string. It also adds the products found to FProdutos, which SetPedido depends on.
QString TOtr_ListaCasamentoVinculo::EncontrarListas(qint32 pPedidoID)
{
    FPedido->LoadFromDBChildrens({Variant(pPedidoID)});
    if (FPedido->DtSet()->IsEmpty() || FPedidoItem->DtSet()->IsEmpty())
        return QString();
    TAbsTransaction *t = Transaction();
    t->StartTransaction();
    try {
        TAbsQuery q(t);
        // The list aggregates bring a single row even when nothing matches, with nulls in it,
        // hence the null tests below as well as Eof.
        q.SQL().SetText(S("select list(distinct L.ID), list(distinct LI.FK_PRODUTO)\r"
                          "from PRODUTO_LISTA L inner join PRODUTO_LISTA_ITEM LI on (LI.FK_PRODUTO_LISTA = L.ID)\r"
                          "where L.TIPO = 8 and L.STATUS = 0\r"
                          "  and LI.FK_PRODUTO in (select distinct PI.FK_PRODUTO from PEDIDO_ITEM PI where PI.FK_PEDIDO = :PEDIDO)\r"
                          "  and LI.QUANTIDADE - LI.QUANTIDADE_VENDIDA > 0"));
        q.ParamByName(S("PEDIDO")).SetAsInteger(pPedidoID);
        q.Open();
        const QString lListas = q.Eof() || q.Field(0).AsVariant().IsNull() ? QString() : q.Field(0).AsVariant().AsString();
        const QString lProdutos = q.Eof() || q.Field(1).AsVariant().IsNull() ? QString() : q.Field(1).AsVariant().AsString();
        q.Close();
        t->Commit();
        // The text "12,7,30" becomes three entries, trimmed so that they equal the product codes
        // SetPedido compares as text.
        for (const QString &p : lProdutos.split(QLatin1Char(','), Qt::SkipEmptyParts))
            FProdutos << p.trimmed();
        return lListas;
    } catch (...) {
        t->Rollback();
        throw;
    }
}

void TOtr_ListaCasamentoVinculo::SetPedido(qint32 pPedidoID)
{
    FPedido->LoadFromDBChildrens({Variant(pPedidoID)});
    if (FPedido->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Pedido não encontrado!"));
    TAbsDtSet *d = FPedidoItem->DtSet();
    for (d->First(); !d->Eof(); d->Next()) {
        // Items that no open list wants get no row, so if EncontrarListas found nothing the table
        // receives none.
        if (!FProdutos.contains(FPedidoItem->Campo(S("FK_PRODUTO"))->AsString()))
            continue;
        FDtSet->Append();
        FDtSet->FieldByName(S("PEDIDO_ITEM_ID"))->SetAsVariant(FPedidoItem->Campo(S("ID"))->AsVariant());
        FDtSet->FieldByName(S("PRODUTO_ID"))->SetAsVariant(FPedidoItem->Campo(S("FK_PRODUTO"))->AsVariant());
        // Starts unlinked; ValidarDtSet and Vincular pass over rows that still have 0.
        FDtSet->FieldByName(S("LISTA_ID"))->SetAsInteger(0);
        FDtSet->FieldByName(S("PRODUTO"))->SetAsString(FPedidoItem->Campo(S("LKP_PRODUTO"))->AsString());
        FDtSet->FieldByName(S("LISTA"))->SetAsString(QString());
        FDtSet->FieldByName(S("QUANTIDADE"))->SetAsFloat(FPedidoItem->Campo(S("QUANTIDADE"))->AsFloat());
        FDtSet->Post();
    }
}

// Loads the list and its items into the shared FLista and FListaItem, replacing what the previous
// call left there.
void TOtr_ListaCasamentoVinculo::CarregarLista(qint32 pLista)
{
    FLista->LoadFromDBChildrens({Variant(pLista)});
    if (FLista->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Lista de Casamento não Encontrada!"));
}

// Throws when a row asks for more than the list still wants. With 5 wanted and 3 sold, 2 remain: a
// quantity of 2 passes and 3 is refused.
void TOtr_ListaCasamentoVinculo::ValidarLista(qint32 pLista)
{
    CarregarLista(pLista);
    TAbsDtSet *li = FListaItem->DtSet();
    for (int r = 0; r < FDtSet->RecordCount(); ++r) {
        // Values are read by row number, which leaves the table's current record where it is.
        const qint32 lProduto = FDtSet->ValueAt(r, FDtSet->FieldByName(S("PRODUTO_ID"))->Index()).AsInteger();
        for (li->First(); !li->Eof(); li->Next()) {
            if (FListaItem->Campo(S("FK_PRODUTO"))->AsInteger() != lProduto)
                continue;
            const double R = FListaItem->Campo(S("QUANTIDADE"))->AsFloat() - FListaItem->Campo(S("QUANTIDADE_VENDIDA"))->AsFloat();
            const double q = FDtSet->ValueAt(r, FDtSet->FieldByName(S("QUANTIDADE"))->Index()).AsDouble();
            // The small tolerance keeps rounding noise in fractional quantities from refusing an
            // exact fit.
            if (R - q < -1e-9)
                throw TExceptionValidacao(S("O Produto ") +
                                          FDtSet->ValueAt(r, FDtSet->FieldByName(S("PRODUTO"))->Index()).AsString() +
                                          S("\rda lista ") + FLista->Campo(S("DESCRICAO"))->AsString() +
                                          S("\rjá foi totalmente (ou parcialmente) adquirido!\rQuantidade restante: ") +
                                          FormatFloat(S(",0.00"), R));
        }
    }
}

// To be run before Vincular, which adds to the sold quantities without checking what remains.
void TOtr_ListaCasamentoVinculo::ValidarDtSet()
{
    for (int r = 0; r < FDtSet->RecordCount(); ++r) {
        const qint32 lLista = FDtSet->ValueAt(r, FDtSet->FieldByName(S("LISTA_ID"))->Index()).AsInteger();
        if (lLista != 0)
            ValidarLista(lLista);
    }
}

// Links the table's current row to the given list and saves both sides. The order is not loaded
// here, so the one SetPedido loaded must still be in place.
void TOtr_ListaCasamentoVinculo::VincularLista(qint32 pLista)
{
    // Loaded afresh for each row, so when two rows choose the same list the second starts from the
    // sold quantity the first one saved.
    CarregarLista(pLista);
    FPedido->Editar();
    FLista->Editar();
    const qint32 lItemPedido = FDtSet->FieldByName(S("PEDIDO_ITEM_ID"))->AsInteger();
    TAbsDtSet *pi = FPedidoItem->DtSet();
    TAbsDtSet *li = FListaItem->DtSet();
    bool lAchou = false;
    // Moves on only when the item doesn't match, so the order's cursor rests on the found item for
    // the steps below.
    for (pi->First(); !pi->Eof() && !lAchou; )
        if (FPedidoItem->Campo(S("ID"))->AsInteger() == lItemPedido)
            lAchou = true;
        else
            pi->Next();
    if (lAchou)
        for (li->First(); !li->Eof(); li->Next())
            if (FListaItem->Campo(S("FK_PRODUTO"))->AsInteger() == FPedidoItem->Campo(S("FK_PRODUTO"))->AsInteger()) {
                FPedidoItem->Editar();
                // This key is what RemoveCalc later follows to find the list item again.
                FPedidoItem->Campo(S("FK_PRODUTO_LISTA_ITEM"))->SetAsVariant(FListaItem->Campo(S("ID"))->AsVariant());
                FPedidoItem->Gravar();
                FListaItem->Editar();
                // The whole quantity of the order item counts as sold: 3 sold before and 2 ordered
                // leave 5.
                FListaItem->Campo(S("QUANTIDADE_VENDIDA"))
                    ->SetAsFloat(FListaItem->Campo(S("QUANTIDADE_VENDIDA"))->AsFloat() +
                                 FPedidoItem->Campo(S("QUANTIDADE"))->AsFloat());
                FListaItem->Gravar();
                // Stops at the first list item with the product, so the quantity is counted only
                // once.
                break;
            }
    // The order itself is posted silently, as only the item's link has changed. The normal status
    // returns on both paths, or later edits of the order would miss their rules.
    FPedido->DtSet()->SetStatus(DtSetSt_Handling);
    try {
        FPedido->Gravar();
        FPedido->SendToDB();
    } catch (...) {
        FPedido->DtSet()->SetStatus(DtSetSt_Browsing);
        throw;
    }
    FPedido->DtSet()->SetStatus(DtSetSt_Browsing);
    // The list is saved after the order, so an error in saving the order leaves the sold quantity
    // in the database unchanged.
    FLista->Gravar();
    FLista->SendToDB();
}

void TOtr_ListaCasamentoVinculo::Vincular()
{
    // Moves the table's cursor row by row, because VincularLista takes the order item from the
    // current record.
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next()) {
        const qint32 lLista = FDtSet->FieldByName(S("LISTA_ID"))->AsInteger();
        if (lLista != 0)
            VincularLista(lLista);
    }
}

// Frees the order's items from their lists and gives the quantities back, using direct updates in
// one transaction. A second call changes nothing, since the items no longer point to a list item.
void TOtr_ListaCasamentoVinculo::RemoveCalc(qint32 pPedidoID)
{
    // Loaded only to make sure the order exists; the rows to undo come from the query.
    FPedido->LoadFromDBChildrens({Variant(pPedidoID)});
    if (FPedido->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Pedido não encontrado!"));
    TAbsTransaction *t = Transaction();
    TAbsDataBase *b = t->AbsDataBase();
    t->StartTransaction();
    try {
        TAbsQuery q(t);
        q.SQL().SetText(S("select PI.ID PEDIDO_ITEM_ID, LI.ID PRODUTO_LISTA_ITEM_ID, PI.QUANTIDADE\r"
                          "from PEDIDO_ITEM PI inner join PRODUTO_LISTA_ITEM LI on (LI.ID = PI.FK_PRODUTO_LISTA_ITEM)\r"
                          "where PI.FK_PEDIDO = :PEDIDO"));
        q.ParamByName(S("PEDIDO")).SetAsInteger(pPedidoID);
        QList<std::tuple<Variant, Variant, Variant>> lLinhas;
        // All rows are read before the first update, because the updates clear the very column the
        // query joins on.
        for (q.Open(); !q.Eof(); q.Next())
            lLinhas << std::tuple{q.Field(0).AsVariant(), q.Field(1).AsVariant(), q.Field(2).AsVariant()};
        q.Close();
        for (const auto &[lItem, lListaItem, lQuantidade] : lLinhas) {
            b->ExecuteSQL(t, S("update PEDIDO_ITEM set FK_PRODUTO_LISTA_ITEM = null where ID = ?"), {lItem});
            // Takes back what VincularLista added: 5 sold and an item of 2 leave 3. A null sold
            // quantity counts as 0.
            b->ExecuteSQL(t, S("update PRODUTO_LISTA_ITEM set QUANTIDADE_VENDIDA = coalesce(QUANTIDADE_VENDIDA, 0) - ? "
                               "where ID = ?"),
                          {lQuantidade, lListaItem});
        }
        t->Commit();
    } catch (...) {
        // An error on one item takes back the earlier ones too, so links and sold quantities stay
        // in step.
        t->Rollback();
        throw;
    }
}
