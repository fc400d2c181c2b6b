/*
 * Deals with the items of a sales order that the stock does not cover. LoadPedido measures the
 * items against their balance and keeps the short ones as rows of FDtSet, the working list of the
 * later steps. Three actions start from that list: moving the missing quantities to a new quote,
 * putting the products on the wish list, or just cutting the order down. They share
 * ReduzirAoSaldo, and the first two hand it a callback that sees the item before it is changed.
 * LoadPedido has to run first, and its balances are not read again afterwards.
 */
#include "pedido/forms/uTOtr_OrcamentoToVendaAcoes.h"

#include <QSet>

#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TField.h"
#include "TForm.h"
#include "TPortaMensagem.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "pedido/forms/TfOtr_TravasVenda.h"
#include "pedido/forms/uTOtr_RecalculoPedido.h"
#include "uT_TipoComumException.h"

namespace {

QString S(const char *p)
{
    return QString::fromUtf8(p);
}

bool Vazio(const Variant &v)
{
    return v.IsNull() || v.IsEmpty();
}

// What a new quote of the missing items does not take from the order.
const QStringList kCabecalhoNaoCopiado = {
    S("ID"), S("DATA_EMISSAO"), S("DATA_PREVISAO"), S("DATA_SAIDA_ENTRADA"), S("NRO_PEDIDO"), S("STATUS"), S("REGST"),
    S("ECF_CCF"), S("FK_ECF_EQUIPAMENTO"), S("TOTAL_ACRESCIMO"), S("TOTAL_COMISSAO"), S("TOTAL_CUSTO"),
    S("TOTAL_DESCONTO"), S("TOTAL_FRETE"), S("TOTAL_ICMS"), S("TOTAL_IPI"), S("TOTAL_PEDIDO"), S("TOTAL_PRODUTO"),
    S("TOTAL_QUANTIDADE"), S("TOTAL_SEGURO"), S("TOTAL_SUBS_TRIB_BASE"), S("TOTAL_SUBS_TRIB_VALOR"),
    S("TOTAL_FCP_BASE"), S("TOTAL_FCP_VALOR"), S("TOTAL_FCP_ST_BASE"), S("TOTAL_FCP_ST_VALOR"),
    S("CODIGO_INTEGRACAO"), S("PEDIDO_SITUACAO"), S("ID_ECOMMERCE"), S("SITUACAO"), S("MOTIVO_CANCELAMENTO"),
    S("DATA_CANCELAMENTO"), S("FK_USUARIO_PED"), S("FK_USUARIO_PED_CANCELAMENTO"), S("NRO_FICHA"),
    S("NRO_FICHA_COMANDA"), S("PESSOAS_NA_MESA"), S("GOURMET_TIPO"), S("FK_MESA"), S("LKP_NRO_MESA"),
    S("FK_PEDIDO_SITUACAO"), S("LKP_PEDIDO_SITUACAO"), S("ENTREGA_STATUS"), S("STATUS_LIBFINAN"), S("FK_TERMINAL")};

// The new quote's items carry no discount, surcharge, freight, insurance or IPI of their own.
const QStringList kItemNaoCopiado = {
    S("ID"), S("FK_PEDIDO"), S("SEQUENCIA"), S("REGST"), S("CODIGO_INTEGRACAO"), S("PERCENTUAL_DESCONTO"),
    S("QUANTIDADE_CONF"), S("ID_ECOMMERCE"), S("FRETE_VALOR"), S("SEGURO_VALOR"), S("PERCENTUAL_ACRESCIMO"),
    S("VALOR_DESCONTO"), S("VALOR_ACRESCIMO"), S("VALOR_IPI"), S("PERCENTUAL_IPI")};

// A missing dataset or field is passed over in silence, so a misspelt name raises no error here.
void Definir(TBaseSistema *e, const char *pCampo, const Variant &v)
{
    if (TField *f = e->DtSet() ? e->DtSet()->FindField(S(pCampo)) : nullptr)
        f->SetAsVariant(v);
}

// Moves the item entity to the row of item pID; false when it has none.
bool IrParaItem(TMov_VendaPedidoItem *i, qint32 pID)
{
    // A plain walk by ID. On success the cursor stays on the item, so the caller's Campo, Editar
    // and Excluir act on it; on failure it has run to the end.
    TAbsDtSet *d = i->DtSet();
    for (d->First(); !d->Eof(); d->Next())
        if (i->Campo(S("ID"))->AsInteger() == pID)
            return true;
    return false;
}

}  // namespace

TOtr_OrcamentoToVendaAcoes::TOtr_OrcamentoToVendaAcoes(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TBase(AOwner, pBase), FDtSet(std::make_unique<TAbsMemDataSet>()),
      FLista(TComponent::Create<TFOtr_cadProdListaDesejoList>(nullptr))
{
    auto &f = FDtSet->FieldDefs();
    // ID holds the order item's own ID, the key by which ReduzirAoSaldo finds the item again.
    f.Add(S("ID"), ftInteger, 0, false);
    f.Add(S("FK_PRODUTO"), ftInteger, 0, false);
    f.Add(S("PRODUTO"), ftString, 120, false);
    f.Add(S("CODIGO_BARRAS"), ftString, 40, false);
    f.Add(S("REFERENCIA"), ftString, 40, false);
    f.Add(S("QUANTIDADE"), ftFloat, 0, false);
    f.Add(S("SALDO"), ftFloat, 0, false);
    f.Add(S("VALOR_UNITARIO"), ftFloat, 0, false);
    FDtSet->CreateDataSet();
}

// Defined here, where TAbsMemDataSet is a complete type, because a unique_ptr cannot delete an
// incomplete one.
TOtr_OrcamentoToVendaAcoes::~TOtr_OrcamentoToVendaAcoes() = default;

// Copies by field name, so the two datasets may differ: a field the target lacks is skipped. The
// names are upper-cased before the test, so pExcluidos must be written in capitals.
void TOtr_OrcamentoToVendaAcoes::CopiarCampos(TDataSet *pOrigem, TDataSet *pDestino, const QStringList &pExcluidos)
{
    for (int k = 1; k <= pOrigem->FieldCount(); ++k) {
        TField *o = pOrigem->FieldByNumber(k);
        if (pExcluidos.contains(o->FieldName().toUpper()))
            continue;
        TField *d = pDestino->FindField(o->FieldName());
        if (!d)
            continue;
        // The field's change rule is taken off while the value goes in, so a copied value does not
        // set off calculations that overwrite others. It is put back on the error path too, or the
        // field would stay without its rule.
        const TFieldNotifyEvent lRegra = d->OnChange;
        d->OnChange = nullptr;
        try {
            d->SetAsVariant(o->AsVariant());
        } catch (...) {
            d->OnChange = lRegra;
            throw;
        }
        d->OnChange = lRegra;
    }
}

// Both pointers are kept for the later actions, so the entities must outlive them; pPedidoItem
// must not be null. Loading again starts from an empty list.
void TOtr_OrcamentoToVendaAcoes::LoadPedido(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pPedidoItem)
{
    FPedido = pPedido;
    FItem = pPedidoItem;
    FDtSet->EmptyDataSet();
    if (!FPedido || FPedido->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Pedido não encontrado!"));
    TAbsDtSet *d = FItem->DtSet();
    const qint32 lEmpresa = FPedido->Campo(S("FK_EMPRESA"))->AsInteger();
    d->DisableControls();
    try {
        for (d->First(); !d->Eof(); d->Next()) {
            // The stored procedure stands in the place of the table, and the key pair 0 = 0
            // filters nothing out.
            const Variant v = TBaseDadosPadrao::BD()->GetLookup(
                Variant(0), S("0"),
                S("SP_GET_PRODUTO_SALDO(%1, %2, 0, 0)").arg(lEmpresa).arg(FItem->Campo(S("FK_PRODUTO"))->AsInteger()),
                S("COALESCE(SALDO, 0)"), QString(), nullptr, false);
            // No balance counts as zero. The small tolerance below absorbs rounding: quantity 3
            // against 2.9999999999 is covered, while 5 against 2 gives -3 and becomes a row.
            const double lSaldo = Vazio(v) ? 0.0 : v.AsDouble();
            // Each item against the whole balance: two of one product are not added up.
            if (lSaldo - FItem->Campo(S("QUANTIDADE"))->AsFloat() >= -1e-9)
                continue;
            FDtSet->Append();
            try {
                FDtSet->FieldByName(S("ID"))->SetAsVariant(FItem->Campo(S("ID"))->AsVariant());
                FDtSet->FieldByName(S("FK_PRODUTO"))->SetAsVariant(FItem->Campo(S("FK_PRODUTO"))->AsVariant());
                FDtSet->FieldByName(S("QUANTIDADE"))->SetAsFloat(FItem->Campo(S("QUANTIDADE"))->AsFloat());
                FDtSet->FieldByName(S("VALOR_UNITARIO"))->SetAsFloat(FItem->Campo(S("VALOR_UNITARIO"))->AsFloat());
                FDtSet->FieldByName(S("PRODUTO"))->SetAsString(FItem->Campo(S("LKP_PRODUTO"))->AsString());
                FDtSet->FieldByName(S("REFERENCIA"))->SetAsString(FItem->Campo(S("LKP_REFERENCIA"))->AsString());
                FDtSet->FieldByName(S("CODIGO_BARRAS"))->SetAsString(FItem->Campo(S("LKP_CODIGO_BARRA"))->AsString());
                FDtSet->FieldByName(S("SALDO"))->SetAsFloat(lSaldo);
                FDtSet->Post();
            } catch (...) {
                // Drops the half-filled row, so the list is not left in the middle of an insert.
                FDtSet->Cancel();
                throw;
            }
        }
    } catch (...) {
        d->EnableControls();
        throw;
    }
    d->EnableControls();
}

void TOtr_OrcamentoToVendaAcoes::ValidarCarregado()
{
    if (!FPedido || FPedido->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Pedido não carregado!"));
}

// Brings the order down to what the stock holds. With a balance of 2, an item of 5 stays with 2;
// with a balance of zero or less it is removed. Rows whose item is no longer in the order are
// skipped. The balance is the one stored by LoadPedido.
void TOtr_OrcamentoToVendaAcoes::ReduzirAoSaldo(const std::function<void()> &pPorItem)
{
    QList<qint32> lRemover;
    for (FDtSet->First(); !FDtSet->Eof(); FDtSet->Next()) {
        const qint32 lId = FDtSet->FieldByName(S("ID"))->AsInteger();
        if (!IrParaItem(FItem, lId))
            continue;
        // The callback must come before the change, since it reads the item's full quantity. It
        // may also move the item cursor, which is why the item is looked up again before editing.
        if (pPorItem)
            pPorItem();
        const double lSaldo = FDtSet->FieldByName(S("SALDO"))->AsFloat();
        if (lSaldo > 0) {
            IrParaItem(FItem, lId);
            FItem->Editar();
            FItem->Campo(S("QUANTIDADE"))->SetAsFloat(lSaldo);
            FItem->Gravar();
        } else {
            lRemover << lId;
        }
    }
    for (qint32 lId : lRemover)
        if (IrParaItem(FItem, lId))
            FItem->Excluir();
}

// Splits the order in two: the covered quantities stay, the rest goes to a new quote. The order
// type is looked up before anything is touched, so a missing type leaves the order as it was.
// SendToDB is called here for the quote alone, not for the reduced order.
void TOtr_OrcamentoToVendaAcoes::GenerateNewOrcamento()
{
    ValidarCarregado();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    const Variant lTipo = b->GetLookup(Variant(8), S("TIPO"), S("TIPO_PEDIDO"), S("ID"), QString(), nullptr, false);
    if (Vazio(lTipo))
        throw TExceptionValidacao(S("Tipo de pedido de orçamento de venda não encontrado!"));
    std::unique_ptr<TMov_VendaPedido> lNovo(TBase::Create<TMov_VendaPedido>(this));
    auto *lNovoItem = TBase::Create<TMov_VendaPedidoItem>(lNovo.get());
    // The quote's items are by definition quantities the stock does not cover, so the stock lock
    // has to be off for them.
    lNovoItem->SetTravaVendaEstoqueAtivada(false);
    try {
        lNovo->Incluir();
        CopiarCampos(FPedido->DtSet(), lNovo->DtSet(), kCabecalhoNaoCopiado);
        lNovo->Campo(S("FK_TIPO_PEDIDO"))->SetAsVariant(lTipo);
        lNovo->Campo(S("DATA_EMISSAO"))->SetAsDateTime(b->GetDateTime());
        if (DadosGerais)
            Definir(lNovo.get(), "FK_USUARIO_PED", Variant(DadosGerais->UsuarioAtual()->ID));
        Definir(lNovo.get(), "PROCESSO_ATUAL", Variant(0));
        Definir(lNovo.get(), "PROCESSO_STATUS", Variant(1));
        Definir(lNovo.get(), "QUANTIDADE_VOLUME", Variant(0));
        // The copy brings the full quantity along. With 5 ordered and a balance of 2, the quote
        // gets 5 - 2 = 3; with a balance of zero or below, the copied 5 stands, so a negative
        // balance does not inflate it.
        ReduzirAoSaldo([&] {
            lNovoItem->Incluir();
            CopiarCampos(FItem->DtSet(), lNovoItem->DtSet(), kItemNaoCopiado);
            const double lSaldo = FDtSet->FieldByName(S("SALDO"))->AsFloat();
            if (lSaldo > 0)
                lNovoItem->Campo(S("QUANTIDADE"))->SetAsFloat(FDtSet->FieldByName(S("QUANTIDADE"))->AsFloat() - lSaldo);
            lNovoItem->Gravar();
        });
        // True when no item had a positive balance. The quote is cancelled before it is ever
        // posted, and mrCancel in ModalResult tells the caller that none was made.
        if (FItem->DtSet()->IsEmpty()) {
            // Nothing would be left to sell: the order is read again as it was stored.
            const qint32 lId = FPedido->Campo(S("ID"))->AsInteger();
            FPedido->Cancelar();
            FPedido->LoadFromDBChildrens({Variant(lId)});
            lNovo->Cancelar();
            TPortaMensagem::Avisar(S("O Pedido não foi gerado pois não há itens disponíveis!"));
            ModalResult = mrCancel;
            return;
        }
        lNovo->Gravar();
        lNovo->SendToDB();
    } catch (...) {
        // Gravar may already have closed the insert when SendToDB fails, so the state decides
        // whether there is still something to cancel.
        if (lNovo->DtSet()->State() == dsInsert || lNovo->DtSet()->State() == dsEdit)
            lNovo->Cancelar();
        throw;
    }
    // The recalculation receives only the ID, so it comes after the quote has been sent to the
    // database.
    const qint32 lNovoId = lNovo->Campo(S("ID"))->AsInteger();
    RecalcularPedido(lNovoId);
    TPortaMensagem::Avisar(S("O orçamento com o(s) item(s) sem estoque foi gerado com sucesso!\rCódigo do orçamento: ") +
                           QString::number(lNovoId));
}

// Fills the window's rows while the order is being reduced. With pManual the operator picks from
// the window, which is not shown for an empty list; otherwise each row is added without asking.
void TOtr_OrcamentoToVendaAcoes::AdicionarListaDesejo(bool pManual)
{
    TAbsMemDataSet *l = FLista->DtSet();
    l->EmptyDataSet();
    ValidarCarregado();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    ReduzirAoSaldo([&] {
        const Variant lProduto = FItem->Campo(S("FK_PRODUTO"))->AsVariant();
        l->Append();
        l->FieldByName(S("PRODUTO_ID"))->SetAsVariant(lProduto);
        // The whole ordered quantity goes in, not the missing part: 5 ordered with a balance of 2
        // gives 5 here and 2 in SALDO.
        l->FieldByName(S("QTD_DESEJADA"))->SetAsFloat(FDtSet->FieldByName(S("QUANTIDADE"))->AsFloat());
        l->FieldByName(S("SALDO"))->SetAsFloat(FDtSet->FieldByName(S("SALDO"))->AsFloat());
        l->FieldByName(S("EMPRESA_ID"))->SetAsVariant(FPedido->Campo(S("FK_EMPRESA"))->AsVariant());
        l->FieldByName(S("CLIENTE_ID"))->SetAsVariant(FPedido->Campo(S("FK_CADASTRO"))->AsVariant());
        l->FieldByName(S("DESCRICAO"))->SetAsString(FItem->Campo(S("LKP_PRODUTO"))->AsString());
        l->FieldByName(S("RAZAO_SOCIAL"))->SetAsString(FPedido->Campo(S("LKP_CADASTRO"))->AsString());
        l->FieldByName(S("CODIGO_BARRA"))->SetAsString(FItem->Campo(S("LKP_CODIGO_BARRA"))->AsString());
        l->FieldByName(S("REFERENCIA"))->SetAsString(FItem->Campo(S("LKP_REFERENCIA"))->AsString());
        if (!Vazio(b->GetLookup(lProduto, S("FK_PRODUTO_ORIGEM"), S("PRODUTO_SUBSTITUTO"), S("ID"))))
            l->FieldByName(S("PRODUTO_SUBSTITUTO"))->SetAsString(S("Possui Produto Substituto"));
        l->Post();
    });
    // An order that lost its last item is deleted and the deletion saved at once, before the wish
    // list is shown or filled.
    if (FItem->DtSet()->IsEmpty()) {
        FPedido->Excluir();
        FPedido->SendToDB();
    }
    if (pManual) {
        if (!l->IsEmpty())
            FLista->Mostrar();
        return;
    }
    // AddLista works on the current row, so the loop moves the cursor and passes no argument.
    for (l->First(); !l->Eof(); l->Next())
        FLista->AddLista();
    TPortaMensagem::Avisar(S("Produtos adicionados na lista!"));
}

// Reduces without a callback, so the quantities cut are recorded nowhere. The order itself stays,
// even if no item is left.
void TOtr_OrcamentoToVendaAcoes::DeleteItens()
{
    ValidarCarregado();
    ReduzirAoSaldo();
}

void TOtr_OrcamentoToVendaAcoes::RecalcularPedido(qint32 pID)
{
    TOtr_RecalculoPedido::GetIntance(this)->Recalcular(pID);
}
