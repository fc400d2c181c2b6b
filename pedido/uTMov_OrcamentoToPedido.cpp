/*
 * Turns a sales quote into a sales order, either whole or by chosen quantities. The whole
 * conversion changes the order type on the quote's own record, while the partial one fills a new
 * order from the rows whose QUANTIDADE_GERAR is not zero. Both first check the credit limit, the
 * customer's approval and inactive products, and then, when the company's configuration and the
 * order type call for it, let the operator decide about items without stock. FDtSet holds the
 * working copy of the quote's items and FDtSetOtrEmp the quantities placed in other companies.
 * TOrcamentoToPedido is the entry point: it refuses inactive customers and, after a whole
 * conversion, runs the customer and product rules again under the new type.
 */
#include "pedido/uTMov_OrcamentoToPedido.h"

#include <cmath>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "pedido/TPortaJanelasVenda.h"
#include "pedido/uTOtr_OrcamentoToVendaAcoes.h"
#include "pedido/uTOtr_LimiteDeVenda.h"
#include "pedido/uT_Pedido.h"
#include "uT_TipoComumException.h"
#include "enums/TControlaCreditoLocal.h"
#include "enums/TTravaVendaEstoque.h"
#include "enums/TUtilizaAprovacaoCliente.h"

namespace {

TAbsDataBase *BD()
{
    return TBaseDadosPadrao::BD();
}

// Finds the TIPO_PEDIDO row by its TIPO and gives its ID. Callers test the result with Vazio,
// since a kind without a row has no ID to assign.
Variant TipoPadrao(int pTipo)
{
    return BD()->GetLookup(Variant(pTipo), S("TIPO"), S("TIPO_PEDIDO"), S("ID"), QString(), nullptr, false);
}

// Takes the IDs before any item is edited, so that the caller's loop does not depend on the
// cursor. The cursor is left at the end.
QList<qint32> IdsDosItens(TMov_VendaPedidoItem *i)
{
    QList<qint32> r;
    TAbsDtSet *d = i->DtSet();
    for (d->First(); !d->Eof(); d->Next())
        r << i->Campo(S("ID"))->AsInteger();
    return r;
}

// Leaves the cursor on the item found, which the caller then edits; on false it is at the end.
bool IrPara(TMov_VendaPedidoItem *i, qint32 pID)
{
    TAbsDtSet *d = i->DtSet();
    for (d->First(); !d->Eof(); d->Next())
        if (i->Campo(S("ID"))->AsInteger() == pID)
            return true;
    return false;
}

// Back to browsing however the conversion ends.
struct TManuseio {
    TAbsDtSet *d;
    explicit TManuseio(TAbsDtSet *pDtSet) : d(pDtSet) { d->SetStatus(DtSetSt_Handling); }
    ~TManuseio() { d->SetStatus(DtSetSt_Browsing); }
};

}  // namespace

// The order and its items stay the caller's and must outlive this object, which keeps only the
// pointers; the two memory datasets are its own.
TMov_OrcamentoToPedido::TMov_OrcamentoToPedido(TComponent *AOwner, bool pParcial, TMov_VendaPedido *pPedido,
                                               TMov_VendaPedidoItem *pItem)
    : TComponent(AOwner), FOrigem_Ped(pPedido), FOrigem_Item(pItem), FDtSet(std::make_unique<TAbsMemDataSet>()),
      FDtSetOtrEmp(std::make_unique<TAbsMemDataSet>())
{
    // Both pointers are checked here because CarregarItens, called further down, reads through
    // them.
    if (!pPedido)
        throw TExceptionErroInterno(S("Erro na classe TMov_OrcamentoToPedido:\rTMov_VendaPedido não instanciada!"));
    if (!pItem)
        throw TExceptionErroInterno(S("Erro na classe TMov_OrcamentoToPedido:\rTMov_VendaPedidoItem não instanciada!"));
    auto &f = FDtSet->FieldDefs();
    f.Add(S("ID"), ftInteger, 0, false);
    f.Add(S("SEQUENCIA"), ftInteger, 0, false);
    f.Add(S("FK_EMPRESA"), ftInteger, 0, false);
    f.Add(S("FK_PRODUTO"), ftInteger, 0, false);
    f.Add(S("COD_BARRA"), ftString, 50, false);
    f.Add(S("DESCRICAO"), ftString, 80, false);
    f.Add(S("ESTOQUE"), ftFloat, 0, false);
    f.Add(S("QUANTIDADE"), ftFloat, 0, false);
    f.Add(S("QUANTIDADE_GERAR"), ftFloat, 0, false);
    f.Add(S("VALOR_UNITARIO"), ftFloat, 0, false);
    FDtSet->CreateDataSet();
    // Handed to the stock actions as DtSetOtrEmp and read back by AjustarItensOutraEmpresa: one
    // product and the quantity already inserted elsewhere.
    FDtSetOtrEmp->FieldDefs().Add(S("FK_PRODUTO"), ftInteger, 0, false);
    FDtSetOtrEmp->FieldDefs().Add(S("QUANTIDADE_INSERIDA"), ftFloat, 0, false);
    FDtSetOtrEmp->CreateDataSet();
    CarregarItens(pParcial);
    // Attached only after the rows are loaded, so the quantities filled in by CarregarItens do not
    // go through the validation and its lookup.
    FDtSet->FieldByName(S("QUANTIDADE_GERAR"))->OnChange = [this](TField *f) { QuantidadeGerarChange(f); };
}

// Validates a typed quantity. A refused value is first set to zero, which leaves the item out of
// the order, and then the reason is thrown.
void TMov_OrcamentoToPedido::QuantidadeGerarChange(TField *Sender)
{
    // The resets to zero below would call this handler again, so it is detached meanwhile.
    // TReligar puts it back on every exit, the throws included.
    const TFieldNotifyEvent lRegra = Sender->OnChange;
    Sender->OnChange = nullptr;
    struct TReligar {
        TField *f;
        TFieldNotifyEvent r;
        ~TReligar() { f->OnChange = r; }
    } lReligar{Sender, lRegra};
    const QString lProduto =
        FDtSet->FieldByName(S("FK_PRODUTO"))->AsString() + S(" - ") + FDtSet->FieldByName(S("DESCRICAO"))->AsString();
    const double v = Sender->AsFloat();
    // The 1e-9 absorbs floating-point noise. For a quoted quantity of 3, typing 3 passes and 3.5
    // is refused.
    if (v > FDtSet->FieldByName(S("QUANTIDADE"))->AsFloat() + 1e-9 && v != 0) {
        Sender->SetAsFloat(0);
        throw TExceptionValidacao(S("Quantidade do pedido não pode ser maior que a quantidade do orçamento!"));
    }
    // Zero is valid and means the item is not converted; only null and negative values are
    // refused.
    if (Sender->IsNull() || v < 0) {
        Sender->SetAsFloat(0);
        throw TExceptionValidacao(S("Informe a quantidade! Produto: ") + lProduto);
    }
    const Variant lDecimal = BD()->GetLookup(FDtSet->FieldByName(S("FK_PRODUTO"))->AsVariant(), S("PR.ID"),
                                             S("PRODUTO_UNIDADE UN INNER JOIN PRODUTO PR ON (PR.FK_PRODUTO_UNIDADE = UN.ID)"),
                                             S("UN.UTILIZA_CASADECIMAL"), QString(), nullptr, false);
    // For a unit flagged "N", 2.5 leaves 0.5 after truncation and is refused, while 2 passes. A
    // unit without the flag filled in accepts decimals.
    if (!Vazio(lDecimal) && lDecimal.AsString() == QLatin1String("N") && v - std::trunc(v) > 0) {
        Sender->SetAsFloat(0);
        throw TExceptionValidacao(S("Produto: ") + lProduto + S("\r\nEsta unidade não suporta casas decimais!"));
    }
}

TMov_OrcamentoToPedido::~TMov_OrcamentoToPedido() = default;

// Copies each quote item into the working dataset with its current stock in the order's company. A
// partial conversion starts every quantity at zero for the operator to fill in; a whole one starts
// with the full quantity.
void TMov_OrcamentoToPedido::CarregarItens(bool pParcial)
{
    const qint32 lEmpresa = FOrigem_Ped->Campo(S("FK_EMPRESA"))->AsInteger();
    TAbsDtSet *d = FOrigem_Item->DtSet();
    for (d->First(); !d->Eof(); d->Next()) {
        const auto I = [this](const char *c) { return FOrigem_Item->Campo(S(c)); };
        const Variant lSaldo = BD()->GetLookup(
            Variant(0), S("0"), S("SP_GET_PRODUTO_SALDO(%1, %2, 0, 0)").arg(lEmpresa).arg(I("FK_PRODUTO")->AsInteger()),
            S("SALDO"), QString(), nullptr, false);
        FDtSet->Append();
        FDtSet->FieldByName(S("ID"))->SetAsVariant(I("ID")->AsVariant());
        FDtSet->FieldByName(S("SEQUENCIA"))->SetAsVariant(I("SEQUENCIA")->AsVariant());
        FDtSet->FieldByName(S("FK_PRODUTO"))->SetAsVariant(I("FK_PRODUTO")->AsVariant());
        FDtSet->FieldByName(S("QUANTIDADE"))->SetAsFloat(I("QUANTIDADE")->AsFloat());
        FDtSet->FieldByName(S("VALOR_UNITARIO"))->SetAsFloat(I("VALOR_UNITARIO")->AsFloat());
        FDtSet->FieldByName(S("COD_BARRA"))->SetAsString(I("LKP_CODIGO_BARRA")->AsString());
        FDtSet->FieldByName(S("DESCRICAO"))->SetAsString(I("LKP_PRODUTO")->AsString());
        FDtSet->FieldByName(S("FK_EMPRESA"))->SetAsInteger(lEmpresa);
        // A product for which the procedure returns no balance is shown with zero stock.
        FDtSet->FieldByName(S("ESTOQUE"))->SetAsFloat(Vazio(lSaldo) ? 0.0 : lSaldo.AsDouble());
        FDtSet->FieldByName(S("QUANTIDADE_GERAR"))->SetAsFloat(pParcial ? 0.0 : I("QUANTIDADE")->AsFloat());
        FDtSet->Post();
    }
}

// Takes out of the order what other companies have already received. With 10 quoted and 6 inserted
// elsewhere, 4 remain: they stay if the stock here is at least 4, otherwise the item is deleted.
// It is also deleted when nothing remains.
void TMov_OrcamentoToPedido::AjustarItensOutraEmpresa()
{
    // The items are read again from the database, so the remainders are computed from the saved
    // quantities.
    FOrigem_Item->LoadFromDB({FOrigem_Ped->Campo(S("ID"))->AsVariant()});
    const qint32 lEmpresa = FOrigem_Ped->Campo(S("FK_EMPRESA"))->AsInteger();
    TAbsDtSet *d = FOrigem_Item->DtSet();
    for (FDtSetOtrEmp->First(); !FDtSetOtrEmp->Eof(); FDtSetOtrEmp->Next()) {
        const qint32 lProduto = FDtSetOtrEmp->FieldByName(S("FK_PRODUTO"))->AsInteger();
        bool lAchou = false;
        // The search stops on the matching item, and the lines after it read and change that
        // current row.
        for (d->First(); !d->Eof(); d->Next())
            if (FOrigem_Item->Campo(S("FK_PRODUTO"))->AsInteger() == lProduto) {
                lAchou = true;
                break;
            }
        if (!lAchou)
            continue;
        const Variant v = BD()->GetLookup(Variant(0), S("0"), S("SP_GET_PRODUTO_SALDO(%1, %2, 0, 0)").arg(lEmpresa).arg(lProduto),
                                          S("SALDO"), QString(), nullptr, false);
        const double lSaldo = Vazio(v) ? 0.0 : v.AsDouble();
        const double lResto =
            FOrigem_Item->Campo(S("QUANTIDADE"))->AsFloat() - FDtSetOtrEmp->FieldByName(S("QUANTIDADE_INSERIDA"))->AsFloat();
        if (lSaldo >= lResto && lResto > 0) {
            FOrigem_Item->Editar();
            FOrigem_Item->Campo(S("QUANTIDADE"))->SetAsFloat(lResto);
            FOrigem_Item->Gravar();
        } else {
            FOrigem_Item->Excluir();
        }
    }
    // Changed and deleted items are sent together, once every product has been handled.
    FOrigem_Item->SendToDB();
}

// Throws when the sale is not allowed; the text names the group of companies or the customer,
// according to how the limit is kept.
void TMov_OrcamentoToPedido::ValidarLimite(TMov_VendaPedido *p)
{
    if (TOtr_LimiteDeVenda::PermiteVenda(p->Campo(S("FK_CADASTRO"))->AsInteger(),
                                         int(p->Campo(S("TOTAL_PEDIDO"))->AsFloat()), TCtCrLcl_OrcamentoParaVenda))
        return;
    throw TExceptionValidacao(TOtr_LimiteDeVenda::LimitePorGrupo()
                                  ? S("Aviso: Esse pedido excede o limite de vendas do Grupo de Empresas !")
                                  : S("Aviso: Esse pedido excede o limite de vendas do Cliente !"));
}

// True lets the conversion go on, false ends it without an error. STATUS_APROVACAO 1 throws, 2
// leaves the decision to the operator, and any other value or none passes. An order whose STATUS
// is already 3 is not checked.
bool TMov_OrcamentoToPedido::ValidarAprovacaoCliente(TMov_VendaPedido *p)
{
    const bool lUsa = GSysCfg() && GSysCfg()->Geral() &&
                      GSysCfg()->Geral()->UtilizaAprovacaoCliente != TUtlAprCl_Nao;
    if (!lUsa || p->Campo(S("STATUS"))->AsInteger() == 3)
        return true;
    const Variant lAprovacao = BD()->GetLookup(p->Campo(S("FK_CADASTRO"))->AsVariant(), S("ID"), S("CADASTRO"),
                                               S("STATUS_APROVACAO"), QString(), nullptr, false);
    const int a = Vazio(lAprovacao) ? 0 : lAprovacao.AsInteger();
    if (a == 1)
        throw TExceptionValidacao(S("Cliente não aprovado!"));
    if (a != 2)
        return true;
    switch (TPortaJanelasVenda::ClientePreCadastro(p->Campo(S("FK_CADASTRO"))->AsInteger())) {
    case TVeredictoCliente::Cancelar:
        // The record may already be open for editing, so Editar is called only when it is not.
        if (p->DtSet()->State() != dsEdit && p->DtSet()->State() != dsInsert)
            p->Editar();
        p->Campo(S("STATUS"))->SetAsInteger(3);
        p->Gravar();
        p->SendToDB();
        TPortaMensagem::Avisar(S("Pedido cancelado!"));
        return false;
    // Going back leaves the order as it was; only the cancel choice above writes to it.
    case TVeredictoCliente::Voltar:
        return false;
    default:
        return true;
    }
}

// The first product with STATUS 1 stops the conversion and is named in the message. The codes
// differ by table: a customer is inactive at 2.
void TMov_OrcamentoToPedido::ValidarProdutosInativos(TMov_VendaPedidoItem *i)
{
    TAbsDtSet *d = i->DtSet();
    for (d->First(); !d->Eof(); d->Next()) {
        const Variant s = BD()->GetLookup(i->Campo(S("FK_PRODUTO"))->AsVariant(), S("ID"), S("PRODUTO"), S("STATUS"),
                                          QString(), nullptr, false);
        if (!Vazio(s) && s.AsInteger() == 1)
            throw TExceptionValidacao(S("O Produto ") + i->Campo(S("LKP_PRODUTO"))->AsString() +
                                      S(" está inativo!\rGeração do pedido cancelada!"));
    }
}

// Tells whether the items must go through the out-of-stock actions. It depends on the type the
// order has at the time of the call, so callers ask before changing to the sale type.
bool TMov_OrcamentoToPedido::VerificaEstoque(TMov_VendaPedido *p)
{
    TSysCfgEmpresa *e = GSysCfg() ? GSysCfg()->Empresa(p->Campo(S("FK_EMPRESA"))->AsInteger()) : nullptr;
    if (!e || e->Venda()->VendaSemEstoque == TravaVendaEst_Nao)
        return false;
    const std::vector<Variant> t =
        BD()->GetLookup(p->Campo(S("FK_TIPO_PEDIDO"))->AsVariant(), S("ID"), S("TIPO_PEDIDO"),
                        QStringList{S("STATUS_TP_PEDIDO"), S("GERA_ESTOQUE")}, QString(), nullptr, false);
    // A type that is not found becomes -1 and gives false. Status 0 gives true by itself, status 1
    // only together with GERA_ESTOQUE "N".
    const int lStatus = t.empty() || Vazio(t[0]) ? -1 : t[0].AsInteger();
    const QString lGera = t.size() < 2 || Vazio(t[1]) ? QString() : t[1].AsString();
    return lStatus == 0 || (lStatus == 1 && lGera == QLatin1String("N"));
}

// Converts the quote in place: the same record gets the sale type. Returns false when the operator
// gives up or when no item is left in this company.
bool TMov_OrcamentoToPedido::ExecuteTotal()
{
    const Variant lVenda = TipoPadrao(TpPedTp_Venda);
    if (Vazio(lVenda))
        throw TExceptionValidacao(S("Tipo de Pedido de Venda não configurado!"));
    // Both types are required before anything changes, because the cancel path has to put the
    // quote type back.
    const Variant lOrcamento = TipoPadrao(TpPedTp_OrcamentoVenda);
    if (Vazio(lOrcamento))
        throw TExceptionValidacao(S("Tipo de Pedido de Orçamento não configurado!"));
    ValidarLimite(FOrigem_Ped);
    if (!ValidarAprovacaoCliente(FOrigem_Ped))
        return false;
    ValidarProdutosInativos(FOrigem_Item);
    try {
        // Declared inside the try, so on an exception the dataset is already back to browsing when
        // the catch calls Cancelar.
        TManuseio lManuseio(FOrigem_Ped->DtSet());
        FOrigem_Ped->Editar();
        // Must come before the next line, which replaces the type that VerificaEstoque reads.
        const bool lEstoque = VerificaEstoque(FOrigem_Ped);
        FOrigem_Ped->Campo(S("FK_TIPO_PEDIDO"))->SetAsVariant(lVenda);
        if (lEstoque) {
            std::unique_ptr<TOtr_OrcamentoToVendaAcoes> a(TBase::Create<TOtr_OrcamentoToVendaAcoes>(nullptr));
            a->DtSetOtrEmp = FDtSetOtrEmp.get();
            a->LoadPedido(FOrigem_Ped, FOrigem_Item);
            QString lMsg;
            // The window opens only if LoadPedido listed something; an empty list counts as
            // accepted.
            const int lResultado = a->DtSet()->IsEmpty() ? mrOk : TPortaJanelasVenda::AcoesSemEstoque(a.get(), lMsg);
            if (lResultado == mrCancel) {
                if (FOrigem_Ped->DtSet()->State() != dsEdit && FOrigem_Ped->DtSet()->State() != dsInsert)
                    FOrigem_Ped->Editar();
                // The type was changed above, so cancelling restores the quote type and saves,
                // leaving the record a quote again.
                FOrigem_Ped->Campo(S("FK_TIPO_PEDIDO"))->SetAsVariant(lOrcamento);
                FOrigem_Ped->Gravar();
                FOrigem_Ped->SendToDB();
                TPortaMensagem::Avisar(S("Operação cancelada!"));
                return false;
            }
            // Result 3 goes with quantities placed in other companies: they are taken off this
            // order, and the text about the orders generated there is kept in Msg for the final
            // message.
            if (lResultado == 3) {
                AjustarItensOutraEmpresa();
                Msg = lMsg;
                // Everything went elsewhere, so this order has no reason to exist. The pending
                // edit is dropped before the record is deleted.
                if (FOrigem_Item->DtSet()->IsEmpty()) {
                    FOrigem_Ped->Cancelar();
                    FOrigem_Ped->Excluir();
                    FOrigem_Ped->SendToDB();
                    TPortaMensagem::Avisar(S("A venda não foi gerado na empresa atual pois não há itens disponíveis!\r\r"
                                             "Pedidos gerados com sucesso:\r") +
                                           Msg);
                    return false;
                }
            }
        }
        FOrigem_Ped->Gravar();
        FOrigem_Ped->SendToDB();
    } catch (...) {
        FOrigem_Ped->Cancelar();
        throw;
    }
    // Success is read from the record itself: it must hold the sale type after the save.
    return FOrigem_Ped->Campo(S("FK_TIPO_PEDIDO"))->AsInteger() == lVenda.AsInteger();
}

// Generates a separate order from the chosen quantities.
bool TMov_OrcamentoToPedido::Execute()
{
    std::unique_ptr<TMov_VendaPedido> lDestino(TBase::Create<TMov_VendaPedido>(nullptr, BD()));
    // Created with the new order as owner, which the unique_ptr releases on every exit.
    auto *lItemDestino = TBase::Create<TMov_VendaPedidoItem>(lDestino.get());
    // Filtering and walking the rows would otherwise move the screen bound to this dataset.
    // TRestaurar removes the filter and enables the controls even when a check throws, so the
    // operator sees all the rows again.
    FDtSet->DisableControls();
    struct TRestaurar {
        TAbsMemDataSet *d;
        ~TRestaurar()
        {
            d->SetFiltered(false);
            d->SetFilter(QString());
            d->EnableControls();
        }
    } lRestaurar{FDtSet.get()};
    // Of rows with 0, 2 and 0 to generate, only the second is converted; with none left the
    // conversion is refused.
    FDtSet->SetFilter(S("QUANTIDADE_GERAR <> 0"));
    FDtSet->SetFiltered(true);
    if (FDtSet->IsEmpty())
        throw TExceptionValidacao(S("Não é possível gerar o pedido, pois não há itens!"));
    ValidarLimite(FOrigem_Ped);
    if (!ValidarAprovacaoCliente(FOrigem_Ped))
        return false;
    const Variant lVenda = TipoPadrao(TpPedTp_Venda);
    if (Vazio(lVenda))
        throw TExceptionValidacao(S("Tipo de Pedido de Venda não configurado!"));
    ValidarProdutosInativos(FOrigem_Item);
    const Variant lGera = BD()->GetLookup(FOrigem_Ped->Campo(S("FK_TIPO_PEDIDO"))->AsVariant(), S("ID"), S("TIPO_PEDIDO"),
                                          S("GERA_ESTOQUE"), QString(), nullptr, false);
    // Set before LoadPedido receives the new items, so the stock lock is already off for them when
    // the quote's type has GERA_ESTOQUE "S".
    if (!Vazio(lGera) && lGera.AsString() == QLatin1String("S"))
        lItemDestino->SetTravaVendaEstoqueAtivada(false);
    // Asked of the quote while the new order does not yet have a type.
    const bool lEstoque = VerificaEstoque(FOrigem_Ped);
    std::unique_ptr<TOtr_OrcamentoToVendaAcoes> a(TBase::Create<TOtr_OrcamentoToVendaAcoes>(nullptr));
    a->LoadPedido(FOrigem_Ped, FOrigem_Item, FDtSet.get(), lDestino.get(), lItemDestino);
    const bool lTem = !lDestino->DtSet()->IsEmpty();
    {
        // The block limits the handling status to the new order's edit and save; it is back to
        // browsing before the recalculation.
        TManuseio lManuseio(lDestino->DtSet());
        lDestino->Editar();
        lDestino->Campo(S("FK_TIPO_PEDIDO"))->SetAsVariant(lVenda);
        if (lEstoque) {
            a->DtSetOtrEmp = FDtSetOtrEmp.get();
            a->LoadPedido(lDestino.get(), lItemDestino);
            QString lMsg;
            // Cancelling here does not undo the split: the new order is saved as a quote with the
            // chosen quantities, and the exception tells the operator so.
            if (!a->DtSet()->IsEmpty() && TPortaJanelasVenda::AcoesSemEstoque(a.get(), lMsg) == mrCancel) {
                if (!lDestino->DtSet()->IsEmpty() &&
                    (lDestino->DtSet()->State() == dsEdit || lDestino->DtSet()->State() == dsInsert)) {
                    lDestino->Campo(S("FK_TIPO_PEDIDO"))->SetAsVariant(TipoPadrao(TpPedTp_OrcamentoVenda));
                    lDestino->Gravar();
                    lDestino->SendToDB();
                }
                throw TExceptionValidacao(
                    S("Operação cancelada! porem o orçamento foi separado conforme valores especificados!"));
            }
        }
        // Saves only a record that is still being edited, as the steps above may have left it in
        // another state.
        if (lTem && (lDestino->DtSet()->State() == dsEdit || lDestino->DtSet()->State() == dsInsert)) {
            lDestino->Gravar();
            lDestino->SendToDB();
        }
    }
    if (lTem) {
        // Runs after SendToDB because it is given only the order's ID. Without a new order there
        // is no recalculation or message, and the result is still true.
        a->RecalcularPedido(lDestino->Campo(S("ID"))->AsInteger());
        TPortaMensagem::Avisar(S("Pedido de Venda Número: ") + lDestino->Campo(S("NRO_PEDIDO"))->AsString() +
                               S("\rGerado com Sucesso!"));
    }
    return true;
}

// Entry point of the whole conversion. A null item pointer is refused by the constructor of
// TMov_OrcamentoToPedido, a customer with STATUS 2 before that object is built.
bool TOrcamentoToPedido::ExecuteTotal(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem)
{
    if (!pPedido)
        throw TExceptionErroInterno(S("Erro na classe TMov_OrcamentoToPedido:\rTMov_VendaPedido não instanciada!"));
    const Variant lStatus = BD()->GetLookup(pPedido->Campo(S("FK_CADASTRO"))->AsVariant(), S("ID"), S("CADASTRO"),
                                            S("STATUS"), QString(), nullptr, false);
    if (!Vazio(lStatus) && lStatus.AsInteger() == 2)
        throw TExceptionValidacao(S("Cliente Inativo!"));
    TMov_OrcamentoToPedido m(nullptr, false, pPedido, pItem);
    const bool r = m.ExecuteTotal();
    // Rules run again only on an order that was converted and still has a record.
    if (r && !pPedido->DtSet()->IsEmpty())
        AtualizarPedidoVenda(pPedido, pItem);
    pPedido->FValidaLimite = true;
    // Msg is empty unless part of the quote went to other companies; then its text completes the
    // list of orders.
    if (r)
        TPortaMensagem::Avisar(S("Vendas geradas com sucesso!\r\rEmpresa: ") + pPedido->Campo(S("FK_EMPRESA"))->AsString() +
                               S(" | Nro do Pedido: ") + pPedido->Campo(S("NRO_PEDIDO"))->AsString() + m.Msg);
    return r;
}

// Makes the same checks and hands over to the window where the quantities are typed. Both pointers
// are tested here so that the window never opens without them.
bool TOrcamentoToPedido::ExecuteParcial(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem)
{
    if (!pPedido)
        throw TExceptionErroInterno(S("Erro na classe TMov_OrcamentoToPedido:\rTMov_VendaPedido não instanciada!"));
    if (!pItem)
        throw TExceptionErroInterno(S("Erro na classe TMov_OrcamentoToPedido:\rTMov_VendaPedidoItem não instanciada!"));
    const Variant lStatus = BD()->GetLookup(pPedido->Campo(S("FK_CADASTRO"))->AsVariant(), S("ID"), S("CADASTRO"),
                                            S("STATUS"), QString(), nullptr, false);
    if (!Vazio(lStatus) && lStatus.AsInteger() == 2)
        throw TExceptionValidacao(S("Cliente Inativo!"));
    return TPortaJanelasVenda::OrcamentoParcial(pPedido, pItem);
}

// Reloads the converted order and makes its rules run by assigning fields their own values. The
// items' stock lock is off meanwhile and returns to its earlier state on any exit.
void TOrcamentoToPedido::AtualizarPedidoVenda(TMov_VendaPedido *p, TMov_VendaPedidoItem *i)
{
    const qint32 lId = p->Campo(S("ID"))->AsInteger();
    p->LoadFromDBChildrens({Variant(lId)});
    const bool lTrava = i->TravaVendaEstoqueAtivada();
    i->SetTravaVendaEstoqueAtivada(false);
    struct TRestaurar {
        TMov_VendaPedidoItem *i;
        bool v;
        ~TRestaurar() { i->SetTravaVendaEstoqueAtivada(v); }
    } lRestaurar{i, lTrava};
    // The customer's and each product's rules run again under the sale type; the
    // quote's prices and item texts stay.
    p->Editar();
    // The value does not change; the assignment is what sets off the rules tied to the customer.
    p->Campo(S("FK_CADASTRO"))->SetAsVariant(p->Campo(S("FK_CADASTRO"))->AsVariant());
    p->Gravar();
    // The item is located again by ID on each turn, since saving one may move the cursor. An item
    // that no longer exists is skipped.
    for (qint32 lItem : IdsDosItens(i)) {
        if (!IrPara(i, lItem))
            continue;
        i->Editar();
        // Read before the product is assigned again, because its rules may replace these three
        // values.
        const Variant lUnitario = i->Campo(S("VALOR_UNITARIO"))->AsVariant();
        const Variant lUnitarioIpi = i->Campo(S("VALOR_UNITARIO_IPI"))->AsVariant();
        const Variant lDescricao = i->Campo(S("FK_ITEM_DESCRICAO"))->AsVariant();
        // A shared flag, not one of this item, so it must be cleared on both the normal and the
        // error path; the maximum discount lock goes with it. Together they let the quoted price
        // back in.
        ConcedendoDesconto().Concedendo = true;
        i->SetTravaDescontoMaximo(false);
        try {
            // The order matters: the product first, then what its rules may have overwritten, with
            // the prices last.
            i->Campo(S("FK_PRODUTO"))->SetAsVariant(i->Campo(S("FK_PRODUTO"))->AsVariant());
            if (!Vazio(lDescricao))
                i->Campo(S("FK_ITEM_DESCRICAO"))->SetAsVariant(lDescricao);
            i->Campo(S("VALOR_UNITARIO"))->SetAsVariant(lUnitario);
            i->Campo(S("VALOR_UNITARIO_IPI"))->SetAsVariant(lUnitarioIpi);
            i->Gravar();
        } catch (...) {
            ConcedendoDesconto().Concedendo = false;
            i->SetTravaDescontoMaximo(true);
            throw;
        }
        ConcedendoDesconto().Concedendo = false;
        i->SetTravaDescontoMaximo(true);
    }
    // The order and its items are sent once, after every item has been posted.
    p->SendToDB();
}
