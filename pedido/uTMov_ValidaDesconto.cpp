/*
 * Holds discounts against the configured limits and either cuts them back or refuses them. The
 * three entry points at the end return at once without settings and choose between two paths by
 * TIPO_DESCONTO. A normal discount is checked only on sales and sale quotes, by its typed
 * percentage; on an item, a flex discount is first recomputed as the distance between the net
 * value and the reference table's price. A refused value is set to zero before a
 * TExceptionValidacao reaches the caller, so callers must expect changed fields as well as the
 * exception.
 */
#include "pedido/uTMov_ValidaDesconto.h"

#include <optional>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPZ_Numeric.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/TMov_Pedido.h"
#include "pedido/TMov_PedidoItem.h"
#include "pedido/uTMov_ContaFlex.h"
#include "pedido/uT_LimiteDesconto.h"
#include "pedido/uT_Pedido.h"
#include "uT_TipoComumException.h"
#include "enums/TDescFlexTipo.h"
#include "enums/TLimiteDescontoFlex.h"
#include "enums/TPedDescontoTipo.h"

namespace {

// Null while no settings are loaded. The flex helpers below use the result untested and rely on
// the entry points having checked it.
TSysCfgGeral *Geral()
{
    return GSysCfg() ? GSysCfg()->Geral() : nullptr;
}

TAbsDataBase *BD()
{
    return TBaseDadosPadrao::BD();
}

// A missing value counts as 0, which the code combining flex maximums reads as "no maximum set".
double Num(const Variant &v)
{
    return v.IsNull() || v.IsEmpty() ? 0.0 : v.AsDouble();
}

double D(TField *f)
{
    return f->IsNull() ? 0.0 : f->AsFloat();
}

qint32 I(TField *f)
{
    return f->IsNull() ? 0 : f->AsInteger();
}

// An order without a type, or of any type but these two, has its normal discounts left unchecked.
bool DeVenda(TMov_Pedido *p)
{
    if (!p)
        return false;
    TField *t = p->Campo(S("LKP_TIPO_PEDIDO_TIPO"));
    return !t->IsNull() && (t->AsInteger() == TpPedTp_Venda || t->AsInteger() == TpPedTp_OrcamentoVenda);
}

// Checks the current row's percentage against the limit chosen by ControlaDescontoMaximo. Here an
// excess is zeroed, whereas ValidaDescontoPedido lowers item rows to the limit.
void ValidaDescontoItem(TMov_PedidoItem *it)
{
    TMov_Pedido *p = it->Pedido();
    if (!DeVenda(p) || !Geral())
        return;
    TField *lPerc = it->Campo(S("PERCENTUAL_DESCONTO"));
    const double pc = D(lPerc);
    const qint32 lProduto = I(it->Campo(S("FK_PRODUTO")));
    TPermissaoDescontoAcima lPermissao;
    // True when the customer's own PEDIDO_DESCONTO is above the item limit: with a limit of 5 and
    // a customer discount of 8 it holds, with none registered it does not. Both sides are rounded
    // alike so that stray decimals do not decide.
    const auto ClienteAcimaDe = [&](double L) {
        const double C = Num(BD()->GetLookup(p->Campo(S("FK_CADASTRO"))->AsVariant(), S("ID"), S("CADASTRO"),
                                             S("PEDIDO_DESCONTO")));
        return C != 0 && TPZ_Numeric::Arredondar(L, CasasDecimaisGerais()) < TPZ_Numeric::Arredondar(C, CasasDecimaisGerais());
    };
    // The percentage is zeroed in either case. If the customer's registered discount itself
    // conflicts with the item limit, the user is only warned and the item can go on; otherwise the
    // exception stops it.
    const auto RecusaDoItem = [&](double L) {
        lPerc->SetAsFloat(0);
        if (ClienteAcimaDe(L)) {
            TPortaMensagem::Avisar(S("O Cliente possui um desconto em Vendas, maior do que o desconto máximo do "
                                     "item!\rVerifique as configurações!"));
            return;
        }
        throw TExceptionValidacao(S("Desconto do item acima do Permitido"));
    };
    // Mode 0 uses the operator's limit, 1 the product's maximum, 2 both; any other value checks
    // nothing. In each mode Tem() comes after the excess test, so the permission is asked for only
    // when it is needed.
    switch (Geral()->Venda()->ControlaDescontoMaximo) {
    case 0: {
        const double L = LimiteDesconto::DoOperador();
        if (LimiteDesconto::Excede(L, pc, CasasDecimaisGerais()) && !lPermissao.Tem()) {
            lPerc->SetAsFloat(0);
            throw TExceptionValidacao(S("Desconto Acima do Permitido"));
        }
        break;
    }
    case 1: {
        const double L = LimiteDesconto::MaximoDoProduto(lProduto);
        if (LimiteDesconto::Excede(L, pc, CasasDecimaisGerais()) && !lPermissao.Tem())
            RecusaDoItem(L);
        break;
    }
    case 2: {
        const double U = LimiteDesconto::DoOperador();
        const double P = LimiteDesconto::MaximoDoProduto(lProduto);
        // The operator's limit counts only if set and below the product's: 5 against 10 gives 5, 0
        // against 10 gives 10.
        const double L = U != 0 && U < P ? U : P;
        if (LimiteDesconto::Excede(L, pc, CasasDecimaisGerais()) && !lPermissao.Tem())
            RecusaDoItem(L);
        break;
    }
    default:
        break;
    }
}

// Every row of every item entity of the order.
template <class F>
void CadaLinha(TMov_Pedido *p, F pLinha)
{
    // Controls are enabled again on both ways out, since pLinha may throw and each disable needs
    // its matching enable. The cursor of every entity visited ends past its last row.
    for (TMov_PedidoItem *it : p->ComponentsOf<TMov_PedidoItem>()) {
        TAbsDtSet *d = it->DtSet();
        d->DisableControls();
        try {
            for (d->First(); !d->Eof(); d->Next())
                pLinha(it);
        } catch (...) {
            d->EnableControls();
            throw;
        }
        d->EnableControls();
    }
}

// Item rows over the limit are corrected and reported together at the end; only the header
// percentage of mode 0 is refused with an exception.
void ValidaDescontoPedido(TMov_Pedido *p)
{
    if (!DeVenda(p) || !Geral())
        return;
    QStringList lLinhas;
    TPermissaoDescontoAcima lPermissao;
    // Lowers the row to the limit and notes the line for the final message: a row at 12 with a
    // limit of 10 is saved with 10.
    const auto Corrigir = [&](TMov_PedidoItem *it, double L, const QString &pLinha) {
        it->Editar();
        it->Campo(S("PERCENTUAL_DESCONTO"))->SetAsFloat(L);
        it->Gravar();
        lLinhas << pLinha;
    };
    const auto PeloProduto = [&](TMov_PedidoItem *it) {
        const double L = LimiteDesconto::MaximoDoProduto(I(it->Campo(S("FK_PRODUTO"))));
        if (LimiteDesconto::Excede(L, D(it->Campo(S("PERCENTUAL_DESCONTO"))), CasasDecimaisGerais()) && !lPermissao.Tem())
            Corrigir(it, L,
                     S("\rO Máximo de Desconto do item de Referência: ") + it->Campo(S("LKP_REFERENCIA"))->AsString() +
                         S("\r") + S("é: ") + PedidoTextos::Numero(L) + S("%, o valor foi atualizado automaticamente!"));
    };
    switch (Geral()->Venda()->ControlaDescontoMaximo) {
    case 0: {
        const double L = LimiteDesconto::DoOperador();
        // The operator's limit is measured on the order's total percentage, so no item row is
        // visited and there is nothing to report below.
        TField *lPerc = p->Campo(S("PERCENTUAL_DESCONTO_TOTAL"));
        if (LimiteDesconto::Excede(L, D(lPerc), CasasDecimaisGerais()) && !lPermissao.Tem()) {
            lPerc->SetAsFloat(0);
            throw TExceptionValidacao(S("Desconto Acima do Permitido"));
        }
        return;
    }
    case 1:
        CadaLinha(p, PeloProduto);
        break;
    case 2: {
        const double U = LimiteDesconto::DoOperador();
        CadaLinha(p, [&](TMov_PedidoItem *it) {
            const double P = LimiteDesconto::MaximoDoProduto(I(it->Campo(S("FK_PRODUTO"))));
            // The product's maximum rules when the operator has no limit or the product's is no
            // higher. With an operator limit of 5, a row at 8 drops to 3 if its product allows 3,
            // and to 5 if its product allows 10.
            if (U == 0 || P <= U) {
                PeloProduto(it);
                return;
            }
            if (LimiteDesconto::Excede(U, D(it->Campo(S("PERCENTUAL_DESCONTO"))), CasasDecimaisGerais()) && !lPermissao.Tem())
                Corrigir(it, U,
                         S("\rO Máximo de Desconto do vendedor\ré: ") + PedidoTextos::Numero(U) +
                             S("%, o valor foi atualizado automaticamente!"));
        });
        break;
    }
    default:
        return;
    }
    if (!lLinhas.join(QString()).trimmed().isEmpty())
        TPortaMensagem::Avisar(S("Ocorreram os seguintes erros: \r") + lLinhas.join(S("\r")));
}

// ---- flex

struct TVendedores {
    // The seller whose flex balance is charged; S2 is filled only when both sellers share the
    // discount. 0 stands for no seller.
    qint32 S1 = 0;
    qint32 S2 = 0;
    // The flex maximum that applies to the chosen seller or sellers, 0 when none is registered.
    double M = 0;
};

double MaximoFlexDoVendedor(qint32 pVendedor)
{
    return pVendedor == 0
               ? 0
               : Num(BD()->GetLookup(Variant(pVendedor), S("ID"), S("CADASTRO"), S("DESCONTO_FLEX_MAXIMO")));
}

double MaximoFlexDoProduto(qint32 pProduto)
{
    return Num(BD()->GetLookup(Variant(pProduto), S("ID"), S("PRODUTO"), S("DESCONTO_FLEX_MAXIMO")));
}

// Picks the seller by TipoDescontoFlex and reads the maximum that goes with it. It throws when the
// setting leads to no seller, which is also the outcome for a null order, so callers can count on
// at least one.
TVendedores BuscaVendedorFlex(TMov_Pedido *p)
{
    const TSysCfgSistemaFlex *f = Geral()->SistemaFlex();
    const qint32 lInterno = p ? I(p->Campo(S("FK_VENDEDOR"))) : 0;
    const qint32 lExterno = p ? I(p->Campo(S("FK_VENDEDOR_EXTERNO"))) : 0;
    TVendedores r;
    switch (f->TipoDescontoFlex) {
    case TDscFlxTp_VendInterno: r.S1 = lInterno; break;
    case TDscFlxTp_VendExterno: r.S1 = lExterno; break;
    // The two mixed modes fall back on the other seller: with no internal seller and external
    // seller 12, S1 becomes 12.
    case TDscFlxTp_VendInternoExterno: r.S1 = lInterno != 0 ? lInterno : lExterno; break;
    case TDscFlxTp_VendExternoInterno: r.S1 = lExterno != 0 ? lExterno : lInterno; break;
    // One of the two sellers is enough here; the missing one stays 0 and AvisaSaldoFlex takes it
    // into account.
    case TDscFlxTp_Ambos: {
        if (lInterno == 0 && lExterno == 0)
            throw TExceptionValidacao(S("Insira um vendedor para inserir desconto flex"));
        r.S1 = lInterno;
        r.S2 = lExterno;
        // The smaller maximum of the two that have one.
        const double a = MaximoFlexDoVendedor(lInterno);
        const double b = MaximoFlexDoVendedor(lExterno);
        r.M = a == 0 ? b : (b == 0 ? a : std::min(a, b));
        return r;
    }
    }
    if (r.S1 == 0)
        throw TExceptionValidacao(S("Insira um vendedor para inserir desconto flex"));
    r.M = MaximoFlexDoVendedor(r.S1);
    return r;
}

// With the limit setting at none, nothing exceeds, so the 0 that LimiteFlex returns in that case
// is never taken for a limit. The comparison passes 0 decimals where normal discounts pass
// CasasDecimaisGerais().
bool ExcedeFlex(double L, double p)
{
    return Geral()->SistemaFlex()->LimiteDesconto != TLmtDscFlx_Nenhum && LimiteDesconto::Excede(L, p, 0);
}

double LimiteFlex(TMov_Pedido *p, qint32 pProduto, const TVendedores &v)
{
    switch (Geral()->SistemaFlex()->LimiteDesconto) {
    case TLmtDscFlx_Vendedor: return v.M;
    case TLmtDscFlx_Produto: return MaximoFlexDoProduto(pProduto);
    case TLmtDscFlx_Menor: {
        const double W = BuscaVendedorFlex(p).M;
        const double V = MaximoFlexDoProduto(pProduto);
        // A side at 0 has no maximum and leaves the decision to the other: 0 and 7 give 7, 5 and 7
        // give 5.
        return W == 0 ? V : (V == 0 ? W : std::min(V, W));
    }
    default: return 0;
    }
}

// The reference total of the row: its quantity at the reference table's price.
double Referencia(TMov_PedidoItem *it)
{
    const qint32 lProduto = I(it->Campo(S("FK_PRODUTO")));
    const Variant lPreco =
        BD()->GetLookup(Variant(Geral()->SistemaFlex()->TabelaPrecoReferencia), S("FK_TABELA_PRECO"), S("PRODUTO_PRECO"),
                        S("VALOR"), S("FK_PRODUTO=%1").arg(lProduto));
    // Without a reference price the total would be 0 and no percentage could be measured against
    // it, so the check stops here.
    if (lPreco.IsNull() || lPreco.IsEmpty())
        throw TExceptionValidacao(
            S("Produto %1 sem preço na tabela de referência do flex: o desconto flex não pode ser calculado!").arg(lProduto));
    return lPreco.AsDouble() * D(it->Campo(S("QUANTIDADE")));
}

// Only warns; the discount stays. F is the discount's value in money.
void AvisaSaldoFlex(double F, const TVendedores &v)
{
    bool lFalta;
    // When both sellers take part, each must cover half: for a discount of 100, balances of 80 and
    // 40 warn because 40 is below 50. With only one of them present, that one must cover it all.
    if (Geral()->SistemaFlex()->TipoDescontoFlex != TDscFlxTp_Ambos)
        lFalta = F > SaldoFlex(v.S1);
    else if (v.S1 == 0)
        lFalta = F > SaldoFlex(v.S2);
    else if (v.S2 != 0)
        lFalta = SaldoFlex(v.S1) < F / 2 || SaldoFlex(v.S2) < F / 2;
    else
        lFalta = F > SaldoFlex(v.S1);
    if (lFalta)
        TPortaMensagem::Avisar(S("O vendedor atual não tem saldo suficiente para inserir este desconto, possivelmente o "
                                 "pedido\rnão será baixado!"));
}

// Gets the text out of either exception family, so that the callers can raise it again as a
// validation error.
QString Mensagem(const std::exception &e)
{
    const auto *x = dynamic_cast<const Exception *>(&e);
    return x ? x->Message() : QString::fromUtf8(e.what());
}

// Measures what the row really grants against the reference table, not the percentage typed. A
// reference total of 200 and a net of 170 make a discount of 30, or 15%, even if part of it comes
// from a lower unit price.
void ValidaDescontoFlexItem(TMov_PedidoItem *it)
{
    const double q = D(it->Campo(S("QUANTIDADE")));
    if (q == 0)
        throw TExceptionValidacao(S("Insira a quantidade!"));
    try {
        // The discount is worked out from the percentage here; VALOR_DESCONTO is not read.
        const double lDesc = TPZ_Numeric::Arredondar(TPZ_Numeric::GetValor(D(it->Campo(S("VALOR_TOTAL"))),
                                                         D(it->Campo(S("PERCENTUAL_DESCONTO")))), CasasDecimaisGerais());
        const double lLiquido = q * D(it->Campo(S("VALOR_UNITARIO"))) - lDesc + D(it->Campo(S("VALOR_ACRESCIMO")));
        const double R = Referencia(it);
        const double pc = TPZ_Numeric::GetPerc(R, R - lLiquido);
        const TVendedores v = BuscaVendedorFlex(it->Pedido());
        if (ExcedeFlex(LimiteFlex(it->Pedido(), I(it->Campo(S("FK_PRODUTO"))), v), pc))
            throw TExceptionValidacao(S("Desconto maior do que o permitido!"));
        // Reached only once the limit has been passed; the balance is compared with the recomputed
        // percentage of the row's total.
        AvisaSaldoFlex(TPZ_Numeric::Arredondar(TPZ_Numeric::GetValor(D(it->Campo(S("VALOR_TOTAL"))), pc), CasasDecimaisGerais()), v);
    } catch (const std::exception &e) {
        // Every failure inside the block ends here, a missing seller or reference price included.
        // Value and percentage are cleared together so that they cannot disagree.
        const QString m = Mensagem(e);
        it->Campo(S("VALOR_DESCONTO"))->SetAsFloat(0);
        it->Campo(S("PERCENTUAL_DESCONTO"))->SetAsFloat(0);
        throw TExceptionValidacao(m);
    }
}

// Holds the header percentage as it stands against the flex maximum, without going through the
// reference table.
void ValidaDescontoFlexPedido(TMov_Pedido *p)
{
    TField *lTotal = p->Campo(S("TOTAL_DESCONTO"));
    TField *lPerc = p->Campo(S("PERCENTUAL_DESCONTO_TOTAL"));
    if (D(lTotal) == 0 || D(lPerc) == 0)
        return;
    const double pc = D(lPerc);
    try {
        const TVendedores v = BuscaVendedorFlex(p);
        switch (Geral()->SistemaFlex()->LimiteDesconto) {
        case TLmtDscFlx_Vendedor:
            if (ExcedeFlex(v.M, pc))
                throw TExceptionValidacao(S("Desconto maior do que o permitido!"));
            break;
        case TLmtDscFlx_Produto:
            // One product with a lower maximum is enough to refuse the whole header discount.
            CadaLinha(p, [&](TMov_PedidoItem *it) {
                const qint32 lProduto = I(it->Campo(S("FK_PRODUTO")));
                if (ExcedeFlex(MaximoFlexDoProduto(lProduto), pc))
                    throw TExceptionValidacao(S("Desconto maior do que o permitido para o produto id :") +
                                              QString::number(lProduto));
            });
            break;
        case TLmtDscFlx_Menor:
            for (TMov_PedidoItem *lEntidade : p->ComponentsOf<TMov_PedidoItem>()) {
                const double W = BuscaVendedorFlex(p).M;
                TAbsDtSet *d = lEntidade->DtSet();
                for (d->First(); !d->Eof(); d->Next()) {
                    const double V = MaximoFlexDoProduto(I(lEntidade->Campo(S("FK_PRODUTO"))));
                    // The lower of the two maximums, ignoring a side at 0: seller 5 and product 3
                    // give 3, seller 5 and product 0 give 5.
                    const double L = W != 0 && (V == 0 || V > W) ? W : V;
                    if (ExcedeFlex(L, pc))
                        throw TExceptionValidacao(S("Desconto maior do que o permitido!"));
                }
            }
            break;
        default:
            break;
        }
        AvisaSaldoFlex(TPZ_Numeric::Arredondar(TPZ_Numeric::GetValor(D(p->Campo(S("TOTAL_PRODUTO"))), pc), CasasDecimaisGerais()), v);
    } catch (const std::exception &e) {
        // The header's discount is cleared whatever the cause, then the original text is raised
        // again.
        const QString m = Mensagem(e);
        lTotal->SetAsFloat(0);
        lPerc->SetAsFloat(0);
        throw TExceptionValidacao(m);
    }
}

}  // namespace

void TMov_ValidaDesconto::ConcedeDesconto(TMov_Pedido *pPedido)
{
    if (!pPedido || !Geral())
        return;
    if (Geral()->SistemaFlex()->UtilizaSistemaFlex) {
        bool lFlex = false;
        for (TMov_PedidoItem *it : pPedido->ComponentsOf<TMov_PedidoItem>()) {
            TAbsDtSet *d = it->DtSet();
            // The search stops at the first flex row, and the flag also keeps later entities from
            // overwriting it. A single flex row sends the whole order to the flex check.
            for (d->First(); !d->Eof() && !lFlex; d->Next())
                lFlex = I(it->Campo(S("TIPO_DESCONTO"))) == TPdDscTp_Flex;
        }
        if (lFlex) {
            ValidaDescontoFlexPedido(pPedido);
            return;
        }
    }
    ValidaDescontoPedido(pPedido);
}

void TMov_ValidaDesconto::ConcedeDescontoItem(TMov_PedidoItem *pPedidoItem)
{
    if (!pPedidoItem || !Geral())
        return;
    const auto V = [pPedidoItem](const char *c) { return D(pPedidoItem->Campo(QLatin1String(c))); };
    if (V("PERCENTUAL_DESCONTO") == 0 && V("VALOR_DESCONTO") == 0)
        return;
    // Without quantity or price there is no total yet to measure a discount on.
    if (V("QUANTIDADE") == 0 || V("VALOR_UNITARIO") == 0)
        return;
    // Anything but the normal type goes to the flex check.
    if (I(pPedidoItem->Campo(S("TIPO_DESCONTO"))) == TPdDscTp_Normal)
        ValidaDescontoItem(pPedidoItem);
    else
        ValidaDescontoFlexItem(pPedidoItem);
}

void TMov_ValidaDesconto::ValidaDescontoFlex(TMov_PedidoItem *pPedidoItem, const QString &pFieldName)
{
    if (!pPedidoItem || !Geral())
        return;
    TMov_PedidoItem *it = pPedidoItem;
    if (D(it->Campo(S("VALOR_UNITARIO"))) == 0 || I(it->Campo(S("TIPO_DESCONTO"))) != TPdDscTp_Flex)
        return;
    try {
        // Unlike the item check above, this one takes the discount from VALOR_DESCONTO: 2 × 80
        // with a surcharge of 10 and no discount gives 170.
        const double lLiquido = D(it->Campo(S("QUANTIDADE"))) * D(it->Campo(S("VALOR_UNITARIO"))) -
                                D(it->Campo(S("VALOR_DESCONTO"))) + D(it->Campo(S("VALOR_ACRESCIMO")));
        const double R = Referencia(it);
        // A net equal to the reference grants nothing, so it passes before a seller is demanded.
        if (lLiquido == R)
            return;
        const double pc = TPZ_Numeric::GetPerc(R, R - lLiquido);
        const TVendedores v = BuscaVendedorFlex(it->Pedido());
        if (ExcedeFlex(LimiteFlex(it->Pedido(), I(it->Campo(S("FK_PRODUTO"))), v), pc))
            throw TExceptionValidacao(S("Desconto maior do que o permitido!"));
    } catch (const std::exception &e) {
        const QString m = Mensagem(e);
        // The field whose change caused the refusal is cleared; any name other than VALOR_UNITARIO
        // counts as the surcharge.
        if (pFieldName.compare(S("VALOR_UNITARIO"), Qt::CaseInsensitive) == 0)
            it->Campo(S("VALOR_UNITARIO"))->SetAsFloat(0);
        else
            it->Campo(S("VALOR_ACRESCIMO"))->SetAsFloat(0);
        throw TExceptionValidacao(m);
    }
}
