/*
 * Judges whether an item may be sold: below its minimum value or quantity, above its maximum, or
 * without enough stock. InstalarRegrasTravasVenda puts these checks into RegrasVenda, where the
 * order entities find them. A minimum check goes from an Execute method, which tests the settings,
 * to Julgar, which compares and may open a window through TPortaJanelasVenda. The stock check has
 * its fields filled, runs once and clears itself; TOtr_TravaOrcamentoToVenda runs it row by row
 * over an order and gathers the refusals in a list. LerTravas does the SQL reading, and the
 * functions at the end prepare what the windows show.
 */
#include "pedido/uTravasVenda.h"

#include <memory>

#include "Auxiliares.h"
#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TPZ_Numeric.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "login/bPZ_ControleUsuario.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TMov_VendaPedidoItem.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "DateUtils.h"
#include "SysUtils.h"
#include "pedido/TPortaJanelasVenda.h"
#include "pedido/uTOtr_RecalculoPedido.h"
#include "pedido/uTOtr_PedidoDesconto.h"
#include "pedido/uT_Pedido.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"
#include "enums/TSysPermicao.h"
#include "enums/TTravaQtdeMinVenda.h"
#include "enums/TTravaValorMinVenda.h"
#include "enums/TTravaVendaEstoque.h"

namespace {

// Null while the settings are not loaded, which the tests below read as "lock off". ValorAtual and
// Julgar use the result without testing it, so they must run after SemTravaMinimo has answered
// false.
TSysCfgGeralVenda *Venda()
{
    return GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->Venda() : nullptr;
}

bool UsaReferencia()
{
    return GSysCfg() && GSysCfg()->Geral() && GSysCfg()->Geral()->ProdutoReferenciaUtiliza;
}

double Num(TMov_PedidoItem *i, const char *pCampo)
{
    return i->Campo(S(pCampo))->AsFloat();
}

bool TravaValor()
{
    TSysCfgGeralVenda *v = Venda();
    return v && (v->TravaValorMinVenda == TTrvVlrMnVnd_ValorTotal || v->TravaValorMinVenda == TTrvVlrMnVnd_ValorUnitario);
}

bool TravaQtde()
{
    TSysCfgGeralVenda *v = Venda();
    return v && v->TravaQtdeMinVenda == TTrvQtdMnVnd_Sim;
}

// Off, or a user who may always sell below the minimum: nothing is judged.
bool SemTravaMinimo()
{
    TSysCfgGeralVenda *v = Venda();
    // Just an outright SysPerc_Sim skips the lock. Other answers let the item be judged, and go to
    // the window in the record's Permissao.
    return !v || !v->TravaMinimoVenda || TPZ_ControleUsuario::PermissaoTipo(Modulo_FuncVendeAbaixoMinimo) == SysPerc_Sim;
}

// The first stored row of the same product at the same unit value, which a
// new row of it will be merged into; -1 when none or when items are not merged.
int LinhaAgrupada(TMov_PedidoItem *i)
{
    TSysCfgGeralVenda *v = Venda();
    TAbsDtSet *d = i->DtSet();
    // A row being edited is already among the stored ones and would find itself, so the search is
    // limited to an insert.
    if (!v || !v->AgrupamentoItens || d->State() != dsInsert)
        return -1;
    const int lProduto = i->Campo(S("FK_PRODUTO"))->Index();
    const int lValor = i->Campo(S("VALOR_UNITARIO"))->Index();
    const Variant lEsteProduto = i->Campo(S("FK_PRODUTO"))->AsVariant();
    const double lEsteValor = Num(i, "VALOR_UNITARIO");
    // Rows are read by number, with no First or Next, so the loop does not navigate away from the
    // row being inserted.
    for (int r = 0; r < d->RecordCount(); ++r) {
        const Variant p = d->ValueAt(r, lProduto);
        const Variant u = d->ValueAt(r, lValor);
        // Unit values are doubles, so they count as equal within 1e-9. Surcharges and discounts
        // are not compared: rows differing just in those still match.
        if (!p.IsNull() && !p.IsEmpty() && !lEsteProduto.IsNull() && p.AsInteger() == lEsteProduto.AsInteger() &&
            !u.IsNull() && !u.IsEmpty() && qAbs(u.AsDouble() - lEsteValor) < 1e-9)
            return r;
    }
    return -1;
}

// The net total of a stored row, with null amounts as 0: 3 units at 10 with a surcharge of 2 and a
// discount of 5 give 27.
double ValorDaLinha(TAbsDtSet *d, int r, TMov_PedidoItem *i)
{
    const auto v = [&](const char *c) {
        const Variant x = d->ValueAt(r, i->Campo(S(c))->Index());
        return x.IsNull() || x.IsEmpty() ? 0.0 : x.AsDouble();
    };
    return v("VALOR_UNITARIO") * v("QUANTIDADE") + v("VALOR_ACRESCIMO") - v("VALOR_DESCONTO");
}

// What is compared depends on the setting. Take 4 units at 10 with a surcharge of 2 and a discount
// of 6: per unit that is 10 + 0.5 - 1.5 = 9, and as a total 40 + 2 - 6 = 36. The total also takes
// in the row this one will be merged into; the unit value does not.
double ValorAtual(TMov_PedidoItem *i)
{
    const double lQtde = Num(i, "QUANTIDADE");
    if (Venda()->TravaValorMinVenda == TTrvVlrMnVnd_ValorUnitario) {
        // Without a quantity there is no share per unit: the plain unit value.
        if (lQtde == 0)
            return Num(i, "VALOR_UNITARIO");
        const double lAcrescimo = Num(i, "VALOR_ACRESCIMO"), lDesconto = Num(i, "VALOR_DESCONTO");
        return Num(i, "VALOR_UNITARIO") + (lAcrescimo > 0 ? lAcrescimo / lQtde : 0) -
               (lDesconto > 0 ? lDesconto / lQtde : 0);
    }
    double r = Num(i, "VALOR_UNITARIO") * lQtde + Num(i, "VALOR_ACRESCIMO") - Num(i, "VALOR_DESCONTO");
    const int lLinha = LinhaAgrupada(i);
    if (lLinha >= 0)
        r += ValorDaLinha(i->DtSet(), lLinha, i);
    return r;
}

// Counts the row the new one will join, so with a minimum of 10, adding 4 to a stored row of 6
// passes.
double QuantidadeAtual(TMov_PedidoItem *i)
{
    double r = Num(i, "QUANTIDADE");
    const int lLinha = LinhaAgrupada(i);
    if (lLinha >= 0) {
        const Variant x = i->DtSet()->ValueAt(lLinha, i->Campo(S("QUANTIDADE"))->Index());
        r += x.IsNull() || x.IsEmpty() ? 0.0 : x.AsDouble();
    }
    return r;
}

// Gathers the texts and figures of one lock and settles the verdict: Result_OK at or above the
// minimum, Result_Permitido when the window releases the item, Result_Bloqueado otherwise. The
// record comes back filled in all three cases, so a caller can list the item even when no window
// was opened.
TRecordMinimoVenda Julgar(TTipoTrava pTipo, TMov_PedidoItem *i, bool pMostraBloqueio)
{
    TRecordMinimoVenda r;
    r.ID = i->Campo(S("FK_PRODUTO"))->AsInteger();
    r.Descricao = i->Campo(S("LKP_PRODUTO"))->AsString();
    r.Referencia = UsaReferencia() ? i->Campo(S("LKP_REFERENCIA"))->AsString() : S("Sem Referencia");
    r.CodBarra = i->Campo(S("LKP_CODIGO_BARRA"))->AsString();
    r.Permissao = TPZ_ControleUsuario::PermissaoTipo(Modulo_FuncVendeAbaixoMinimo);
    r.TipoTrava = pTipo;
    if (pTipo == ValorMinimo) {
        r.FormCaption = S("Item abaixo do valor mínimo");
        r.Titulo = Venda()->TravaValorMinVenda == TTrvVlrMnVnd_ValorTotal ? S("VALOR DO ITEM ABAIXO DO MÍNIMO")
                                                                          : S("VALOR UNITÁRIO DO ITEM ABAIXO DO MÍNIMO");
        r.PLbl_Minimo = S("Valor Mínimo");
        r.PLbl_Atual = S("Valor Atual");
        r.Minimo = Num(i, "LKP_VALOR_MINIMO_VENDA");
        r.Atual = ValorAtual(i);
    } else {
        r.FormCaption = S("Item abaixo da quantidade mínima");
        r.Titulo = S("QUANTIDADE DO ITEM ABAIXO DO MÍNIMO");
        r.PLbl_Minimo = S("Quantidade Mínima");
        r.PLbl_Atual = S("Quantidade Atual");
        r.Minimo = Num(i, "LKP_QTDE_MINIMA_VENDA");
        r.Atual = QuantidadeAtual(i);
    }
    // Compared in cents, as the window shows them: equal passes.
    if (TPZ_Numeric::Centavos(r.Minimo) <= TPZ_Numeric::Centavos(r.Atual)) {
        r.Result = Result_OK;
        return r;
    }
    // Blocked is the starting verdict and a release from the window is what changes it. With
    // pMostraBloqueio false nobody is asked, and an item below the minimum stays blocked.
    r.Result = Result_Bloqueado;
    if (pMostraBloqueio && TPortaJanelasVenda::MinimoVenda(r))
        r.Result = Result_Permitido;
    return r;
}

}  // namespace

// ---- minimum ----

TRecordMinimoVenda TfOtr_TravaMinimoVendaUtils::BloqueiaMinimoVendaList(TTipoTrava pTipoTrava,
                                                                        TMov_PedidoItem *pMov_VendaPedidoItem,
                                                                        bool pMostraBloqueio)
{
    return Julgar(pTipoTrava, pMov_VendaPedidoItem, pMostraBloqueio);
}

TResultBloqueio TfOtr_TravaMinimoVendaUtils::BloqueiaMinimoVenda(TTipoTrava pTipoTrava,
                                                                 TMov_PedidoItem *pMov_VendaPedidoItem,
                                                                 bool pMostraBloqueio)
{
    return Julgar(pTipoTrava, pMov_VendaPedidoItem, pMostraBloqueio).Result;
}

// True also means that the lock does not apply: it is off, it is set to another kind, or the
// product's minimum is zero or less.
bool TfOtr_TravaMinimoVendaUtils::ExecuteValor(TMov_PedidoItem *i, bool pMostraBloqueio)
{
    if (SemTravaMinimo() || !TravaValor() || Num(i, "LKP_VALOR_MINIMO_VENDA") <= 0)
        return true;
    return BloqueiaMinimoVenda(ValorMinimo, i, pMostraBloqueio) != Result_Bloqueado;
}

bool TfOtr_TravaMinimoVendaUtils::ExecuteQtde(TMov_PedidoItem *i, bool pMostraBloqueio)
{
    if (SemTravaMinimo() || !TravaQtde() || Num(i, "LKP_QTDE_MINIMA_VENDA") <= 0)
        return true;
    return BloqueiaMinimoVenda(QtdeMinima, i, pMostraBloqueio) != Result_Bloqueado;
}

// The value is judged before the quantity. A blocked value ends the check, but a released one
// still goes on to the quantity, so the operator can be asked twice for one item, and the
// quantity's verdict is then the one that counts.
bool TfOtr_TravaMinimoVendaUtils::Execute(TMov_PedidoItem *i, bool pMostraBloqueio)
{
    if (SemTravaMinimo())
        return true;
    TResultBloqueio r = Result_OK;
    if (TravaValor() && Num(i, "LKP_VALOR_MINIMO_VENDA") > 0)
        r = BloqueiaMinimoVenda(ValorMinimo, i, pMostraBloqueio);
    if (TravaQtde() && Num(i, "LKP_QTDE_MINIMA_VENDA") > 0 && r != Result_Bloqueado)
        r = BloqueiaMinimoVenda(QtdeMinima, i, pMostraBloqueio);
    return r != Result_Bloqueado;
}

// Unlike Execute, this goes on to the quantity just when the value was Result_OK, so the record of
// a released or blocked value is not overwritten. When no lock applies, the caller gets the record
// as its constructor left it.
TRecordMinimoVenda TfOtr_TravaMinimoVendaUtils::ExecuteList(TMov_PedidoItem *i, bool pMostraBloqueio)
{
    TRecordMinimoVenda r;
    if (SemTravaMinimo())
        return r;
    if (TravaValor() && Num(i, "LKP_VALOR_MINIMO_VENDA") > 0)
        r = BloqueiaMinimoVendaList(ValorMinimo, i, pMostraBloqueio);
    if (TravaQtde() && Num(i, "LKP_QTDE_MINIMA_VENDA") > 0 && r.Result == Result_OK)
        r = BloqueiaMinimoVendaList(QtdeMinima, i, pMostraBloqueio);
    return r;
}

// The first item found under a minimum decides for the order: a refusal returns false, and a
// release returns true without judging the rows after it. The walk moves the dataset's cursor and
// does not bring it back.
bool TfOtr_TravaMinimoVendaUtils::ExecuteGeral(TMov_PedidoItem *i)
{
    if (SemTravaMinimo())
        return true;
    TResultBloqueio r = Result_OK;
    TAbsDtSet *d = i->DtSet();
    for (d->First(); !d->Eof(); d->Next()) {
        if (TravaValor() && Num(i, "LKP_VALOR_MINIMO_VENDA") > 0 && r == Result_OK)
            r = BloqueiaMinimoVenda(ValorMinimo, i, true);
        if (TravaQtde() && Num(i, "LKP_QTDE_MINIMA_VENDA") > 0 && r == Result_OK)
            r = BloqueiaMinimoVenda(QtdeMinima, i, true);
        if (r == Result_Bloqueado)
            return false;
        if (r == Result_Permitido)
            return true;
    }
    return r != Result_Bloqueado;
}

// ---- maximum ----

bool TfOtr_TravaMaximoVendaUtils::Execute(TMov_PedidoItem *i, bool)
{
    // The maximum comes from the product table on each call, not from a lookup field of the item.
    // Null or 0 means the product has none.
    const Variant lMaximo = TBaseDadosPadrao::BD()->GetLookup(i->Campo(S("FK_PRODUTO"))->AsVariant(), S("ID"),
                                                              S("PRODUTO"), S("QTDE_MAXIMA_VENDA"));
    const double lMax = lMaximo.IsNull() || lMaximo.IsEmpty() ? 0 : lMaximo.AsDouble();
    const double lQtde = Num(i, "QUANTIDADE");
    // Strictly above: with a maximum of 10, a quantity of 10 passes and 10.5 opens the window,
    // whose answer becomes the result.
    if (!(lMax > 0 && lQtde > lMax))
        return true;
    return TPortaJanelasVenda::MaximoVenda(S("QUANTIDADE DO ITEM ACIMA DO MÁXIMO"), i->Campo(S("LKP_PRODUTO"))->AsString(),
                                           UsaReferencia() ? i->Campo(S("LKP_REFERENCIA"))->AsString()
                                                           : S("Sem Referência"),
                                           i->Campo(S("LKP_CODIGO_BARRA"))->AsString(), lMax, lQtde);
}

// ---- without stock ----

bool T_ValidaPermissaoSemEstoque::Validar(const QString &pMSG)
{
    return TPortaJanelasVenda::PermissaoSemEstoque(pMSG.isEmpty() ? S("Produto sem estoque!") : pMSG);
}

// Checks the user's permission directly, without the window that Validar opens.
bool T_ValidaPermissaoSemEstoque::ValidarSemMensagem()
{
    return TPZ_ControleUsuario::Permissao(Modulo_FuncLiberaVendaSemEstoqueComPermissao);
}

TOtr_TravaVendaSemEstoque::TOtr_TravaVendaSemEstoque()
{
    LimpaVariavel();
}

void TOtr_TravaVendaSemEstoque::LimpaVariavel()
{
    ProdutoID = EmpresaID = PedidoItemIgnorar = OSItemIgnorar = 0;
    Quantidade = 0;
    // 255 stands for "not set", and Execute refuses it, so a caller that forgets the lock mode
    // gets an error and not an unlocked sale. TpPedido, ClienteID, ShowRaise and BtnDesejo are not
    // reset here.
    Permicao = 255;
}

// Returns normally when the sale may go on and throws when it may not. The inputs are the object's
// fields, filled by the caller beforehand.
void TOtr_TravaVendaSemEstoque::Execute()
{
    // The destructor clears the inputs on each way out, exceptions included, so they must be
    // filled again before another Execute. FProdutoEstoque is not cleared: the balance can still
    // be read after a refusal.
    struct TLimpar {
        TOtr_TravaVendaSemEstoque *t;
        ~TLimpar() { t->LimpaVariavel(); }
    } lLimpar{this};
    FProdutoEstoque = 0;
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    const Variant lTipo = b->GetLookup(Variant(ProdutoID), S("ID"), S("PRODUTO"), S("TIPO"));
    // Goods for resale and finished goods, with their medicine, meal and grade
    // kinds; services, materials and the other kinds are never locked.
    static const QList<int> kTravados = {0, 6, 12, 13, 14, 16};
    // Comes before the parameter checks, so a product kind that is never locked passes even with a
    // zero quantity.
    if (lTipo.IsNull() || lTipo.IsEmpty() || !kTravados.contains(lTipo.AsInteger()))
        return;
    const auto lTipoPedido = [&](const char *c) {
        const Variant v = b->GetLookup(Variant(TpPedido), S("ID"), S("TIPO_PEDIDO"), S(c));
        return v.IsNull() || v.IsEmpty() ? QString() : v.AsString();
    };
    // Both flags of the order type must be "S" for the stock to matter; a null flag or an unknown
    // type reads as empty and leaves the sale unlocked.
    if (lTipoPedido("GERA_ESTOQUE") != QLatin1String("S") || lTipoPedido("ESTOQUE_ENTRADA_SAIDA") != QLatin1String("S"))
        return;
    if (ProdutoID == 0)
        throw TExceptionValidacao(S("Produto Invalido!"));
    if (EmpresaID == 0)
        throw TExceptionValidacao(S("Empresa Invalida!"));
    if (Quantidade <= 0)
        throw TExceptionValidacao(S("Quantidade Invalida!"));
    if (Permicao == 255)
        throw TExceptionValidacao(S("Parametro da \"Trava da venda sem estoque\" invalido!"));
    const auto lSaldo = LerTravas(S("select S.SALDO from SP_GET_PRODUTO_SALDO(:EMPRESA, :PRODUTO, :PEDIDO_ITEM, :OS_ITEM) S"),
                                  {{S("EMPRESA"), Variant(EmpresaID)},
                                   {S("PRODUTO"), Variant(ProdutoID)},
                                   {S("PEDIDO_ITEM"), Variant(PedidoItemIgnorar)},
                                   {S("OS_ITEM"), Variant(OSItemIgnorar)}});
    // No row or a null balance counts as 0, which makes a quantity of 0.01 or more short.
    FProdutoEstoque = lSaldo.isEmpty() || lSaldo.first()[0].IsNull() ? 0.0 : lSaldo.first()[0].AsDouble();
    // Both sides are rounded to two decimals so that tiny fractions do not refuse a sale: 5.001
    // wanted against 5 in stock passes, 5.01 does not.
    const bool lFalta = TPZ_Numeric::Arredondar(Quantidade, 2, true) > TPZ_Numeric::Arredondar(FProdutoEstoque, 2, true);
    if (!lFalta || Permicao == TravaVendaEst_Nao)
        return;
    // For callers that want the verdict without a window; the mode no longer matters from here on.
    if (ShowRaise)
        throw TExceptionTravaVendaSemEstoque(S("Produto sem Estoque"));
    TProdutoSemEstoque f;
    f.ProdutoID = ProdutoID;
    f.EmpresaID = EmpresaID;
    f.ClienteID = ClienteID;
    f.Permissao = static_cast<TTravaVendaEstoque>(Permicao);
    f.BtnDesejo = BtnDesejo;
    f.QuantidadeDesejada = Quantidade;
    f.EstoqueAtual = FProdutoEstoque;
    switch (Permicao) {
    case TravaVendaEst_Avisa:
        // In warning mode the operator decides: cancelling the window refuses the sale, and
        // another answer lets it go on.
        if (TPortaJanelasVenda::ProdutoSemEstoque(f) == mrCancel)
            throw TExceptionTravaVendaSemEstoque(S("Produto sem estoque!"));
        break;
    case TravaVendaEst_Sim:
        // In blocking mode the window just informs. Its answer is ignored and the sale is refused
        // either way.
        TPortaJanelasVenda::ProdutoSemEstoque(f);
        throw TExceptionTravaVendaSemEstoque(S("Produto sem estoque!"));
    case TravaVendaEst_ComSenha:
        // The permission comes first, and failing it raises TExceptionValidacao, not the stock
        // exception, so a handler for the latter will not see it.
        if (!T_ValidaPermissaoSemEstoque::Validar(QString()))
            throw TExceptionValidacao(S("Produto sem estoque!"));
        // Tells the next window that the permission was already given. The operator can still
        // cancel there.
        f.JaValidado = true;
        if (TPortaJanelasVenda::ProdutoSemEstoque(f) == mrCancel)
            throw TExceptionTravaVendaSemEstoque(S("Produto sem estoque!"));
        break;
    default:
        break;
    }
}

// Checks the whole order first and asks once, with all the short items in one list. Depending on
// the answer, the order stays as it is, loses the short items, or gets its previous type back.
void TOtr_TravaOrcamentoToVenda::Execute()
{
    const qint32 lEmpresa = FPedido->Campo(S("FK_EMPRESA"))->AsInteger();
    TSysCfgEmpresa *e = GSysCfg() ? GSysCfg()->Empresa(lEmpresa) : nullptr;
    // Without settings for the company the lock counts as off.
    const TTravaVendaEstoque lModo = e ? e->Venda()->VendaSemEstoque : TravaVendaEst_Nao;
    if (lModo == TravaVendaEst_Nao)
        return;
    const std::unique_ptr<TAbsMemDataSet> lLista = NovaListaSemEstoque();
    TAbsMemDataSet *l = lLista.get();
    TAbsDtSet *d = FPedidoItem->DtSet();
    const auto v = [&](int r, const char *c) { return d->ValueAt(r, FPedidoItem->Campo(S(c))->Index()); };
    const auto Texto = [](const Variant &x) { return x.IsNull() || x.IsEmpty() ? QString() : x.AsString(); };
    // Taken before rows are deleted, and it includes the rows without a quantity that the loop
    // skips; the comparison after the window depends on it.
    const int lItens = d->RecordCount();
    for (int r = 0; r < lItens; ++r) {
        const Variant lQtde = v(r, "QUANTIDADE");
        if (lQtde.IsNull() || lQtde.IsEmpty() || lQtde.AsDouble() <= 0)
            continue;
        // A new object for each row, because Execute clears its inputs. ShowRaise turns a shortage
        // into an exception, so no window opens per item.
        TOtr_TravaVendaSemEstoque t;
        t.ShowRaise = true;
        t.Permicao = lModo;
        t.EmpresaID = lEmpresa;
        t.ProdutoID = v(r, "FK_PRODUTO").AsInteger();
        t.Quantidade = lQtde.AsDouble();
        t.TpPedido = FPedido->Campo(S("FK_TIPO_PEDIDO"))->AsInteger();
        try {
            t.Execute();
        } catch (const TExceptionTravaVendaSemEstoque &) {
            // The exception is the signal to list the item, and the balance is still available
            // from t. Other exceptions, such as a failed validation, end the whole check.
            l->Append();
            l->FieldByName(S("PRODUTO_ID"))->SetAsInteger(v(r, "FK_PRODUTO").AsInteger());
            l->FieldByName(S("ID"))->SetAsVariant(v(r, "ID"));
            l->FieldByName(S("QTD_DESEJADA"))->SetAsFloat(lQtde.AsDouble());
            l->FieldByName(S("SALDO"))->SetAsFloat(t.ProdutoEstoque());
            l->FieldByName(S("EMPRESA_ID"))->SetAsInteger(lEmpresa);
            l->FieldByName(S("CLIENTE_ID"))->SetAsInteger(FPedido->Campo(S("FK_CADASTRO"))->AsInteger());
            l->FieldByName(S("DESCRICAO"))->SetAsString(Texto(v(r, "LKP_PRODUTO")));
            l->FieldByName(S("RAZAO_SOCIAL"))->SetAsString(FPedido->Campo(S("LKP_CADASTRO"))->AsString());
            l->FieldByName(S("CODIGO_BARRA"))->SetAsString(Texto(v(r, "LKP_CODIGO_BARRA")));
            l->FieldByName(S("REFERENCIA"))->SetAsString(Texto(v(r, "LKP_REFERENCIA")));
            const Variant lSubst = TBaseDadosPadrao::BD()->GetLookup(v(r, "FK_PRODUTO"), S("FK_PRODUTO_ORIGEM"),
                                                                     S("PRODUTO_SUBSTITUTO"), S("ID"));
            if (!lSubst.IsNull() && !lSubst.IsEmpty())
                l->FieldByName(S("PRODUTO_SUBSTITUTO"))->SetAsString(S("Possui Produto Substituto"));
            l->Post();
        }
    }
    // Nothing short, or the operator chose to go on: the order is left untouched, short items
    // included.
    if (l->IsEmpty() || TPortaJanelasVenda::ListaSemEstoque(l) != mrCancel)
        return;
    // Removing the items would leave nothing to sell when all of them are short. With 3 items and
    // 3 short, the type goes back and the operation fails; with 2 short, those 2 are removed and
    // the third stays.
    if (l->RecordCount() == lItens) {
        TField *lTipo = FPedido->Campo(S("FK_TIPO_PEDIDO"));
        // The field can be written just while the order is being edited or inserted.
        if (FPedido->DtSet()->State() != dsEdit && FPedido->DtSet()->State() != dsInsert)
            FPedido->Editar();
        lTipo->FocusControl();
        // OldValue is what the field held before the current edit, which undoes the change of
        // type.
        lTipo->SetAsVariant(lTipo->OldValue());
        throw TExceptionValidacao(S("Produto(s) sem saldo para venda!"));
    }
    // The short items go; the rest of the order stays.
    for (l->First(); !l->Eof(); l->Next()) {
        const qint32 lProduto = l->FieldByName(S("PRODUTO_ID"))->AsInteger();
        // Each deletion shifts the row numbers, so the inner loop stops after one and the next
        // list entry searches again from row 0.
        for (int r = 0; r < d->RecordCount(); ++r)
            if (!v(r, "FK_PRODUTO").IsNull() && v(r, "FK_PRODUTO").AsInteger() == lProduto) {
                // ValueAt counts rows from 0 and SetRecNo from 1.
                d->SetRecNo(r + 1);
                FPedidoItem->Excluir();
                break;
            }
    }
}

// Must run before orders are edited: until then these hooks are empty. Running it again assigns
// the same functions.
void InstalarRegrasTravasVenda()
{
    TRegrasVenda &r = RegrasVenda();
    r.TravaMinimoVenda = [](TMov_VendaPedidoItem *i) { return TfOtr_TravaMinimoVendaUtils::Execute(i, true); };
    r.TravaMaximoVenda = [](TMov_VendaPedidoItem *i) { return TfOtr_TravaMaximoVendaUtils::Execute(i, true); };
    r.TravaVendaSemEstoque = [](TMov_VendaPedidoItem *i) {
        TMov_VendaPedido *p = i->VendaPedido();
        // A new object per call, so nothing is carried over from one item to the next. When the
        // item has no order, the order's ids go in as 0.
        TOtr_TravaVendaSemEstoque t;
        t.Permicao = i->TravaVendaEstoque();
        t.EmpresaID = p ? p->Campo(S("FK_EMPRESA"))->AsInteger() : 0;
        t.ProdutoID = i->Campo(S("FK_PRODUTO"))->AsInteger();
        t.Quantidade = i->Campo(S("QUANTIDADE"))->AsFloat();
        // The item's own id goes to the balance procedure as PEDIDO_ITEM, next to the quantity now
        // wanted.
        t.PedidoItemIgnorar = i->Campo(S("ID"))->AsInteger();
        t.ShowRaise = i->ShowRaise();
        t.TpPedido = p ? p->Campo(S("FK_TIPO_PEDIDO"))->AsInteger() : 0;
        t.ClienteID = p ? p->Campo(S("FK_CADASTRO"))->AsInteger() : 0;
        t.Execute();
    };
    r.TravaOrcamentoToVenda = [](TMov_VendaPedido *p, TMov_VendaPedidoItem *i) {
        TOtr_TravaOrcamentoToVenda(p, i).Execute();
    };
    // A price-table switch of the discount rules reprices the order in memory.
    TOtr_PedidoDesconto::SetRecalcular([](TMov_Pedido *p, TMov_PedidoItem *i, qint32 pTabela) {
        // The first false keeps the result out of the database, and the second keeps the
        // minimum-sale check from holding back an item's new price.
        TOtr_RecalculoPedido::GetIntance(p)->Recalcular(p, i, pTabela, false, false);
    });
}

// Runs a query in a transaction of its own and copies the rows out, so the result outlives both.
// Columns are reached by position, so changing the order of a select list means changing the
// indexes its caller uses. An empty result is an empty list.
QList<QList<Variant>> LerTravas(const QString &pSQL, const QList<QPair<QString, Variant>> &pParametros)
{
    TAbsTransaction t(TBaseDadosPadrao::BD(), S("TravasVenda"));
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        for (const auto &p : pParametros)
            q.ParamByName(p.first).SetValue(p.second);
        q.Open();
        QList<QList<Variant>> r;
        for (; !q.Eof(); q.Next()) {
            QList<Variant> l;
            for (int i = 0; i < q.FieldCount(); ++i)
                l << q.Field(i).AsVariant();
            r << l;
        }
        q.Close();
        t.Commit();
        return r;
    } catch (...) {
        // Closes the transaction before the error goes on to the caller, who gets the original
        // exception.
        t.Rollback();
        throw;
    }
}

// An empty in-memory list for items under a minimum; the caller owns it. AdicionarMinimoVenda
// writes the same fields by name, so the two must change together.
std::unique_ptr<TAbsMemDataSet> NovaListaMinimoVenda()
{
    auto l = std::make_unique<TAbsMemDataSet>();
    l->FieldDefs().Add(S("ID"), ftInteger, 0, false);
    l->FieldDefs().Add(S("PRODUTO_ID"), ftInteger, 0, false);
    l->FieldDefs().Add(S("DESCRICAO"), ftString, 80, false);
    l->FieldDefs().Add(S("REFERENCIA"), ftString, 50, false);
    l->FieldDefs().Add(S("CODIGO_BARRA"), ftString, 50, false);
    l->FieldDefs().Add(S("LABEL_ATUAL"), ftString, 50, false);
    l->FieldDefs().Add(S("LABEL_MINIMO"), ftString, 50, false);
    l->FieldDefs().Add(S("ATUAL"), ftFloat, 0, false);
    l->FieldDefs().Add(S("MINIMO"), ftFloat, 0, false);
    l->FieldDefs().Add(S("QUANTIDADE"), ftFloat, 0, false);
    l->CreateDataSet();
    // The fields can be formatted just after CreateDataSet has made them from the definitions.
    for (const char *c : {"ATUAL", "MINIMO"}) {
        l->FieldByName(S(c))->SetAlignment(taLeftJustify);
        l->FieldByName(S(c))->SetDisplayFormat(S(",0.00"));
    }
    return l;
}

// pItemID identifies the order item, while r.ID is the product. The product id also leads the
// description, as in "12 - " followed by the name.
void AdicionarMinimoVenda(TAbsMemDataSet *d, qint32 pItemID, const TRecordMinimoVenda &r, double pQuantidade)
{
    d->Append();
    d->FieldByName(S("ID"))->SetAsInteger(pItemID);
    d->FieldByName(S("PRODUTO_ID"))->SetAsInteger(r.ID);
    d->FieldByName(S("DESCRICAO"))->SetAsString(QString::number(r.ID) + S(" - ") + r.Descricao);
    d->FieldByName(S("REFERENCIA"))->SetAsString(r.Referencia);
    d->FieldByName(S("CODIGO_BARRA"))->SetAsString(r.CodBarra);
    d->FieldByName(S("ATUAL"))->SetAsFloat(r.Atual);
    d->FieldByName(S("MINIMO"))->SetAsFloat(r.Minimo);
    d->FieldByName(S("LABEL_ATUAL"))->SetAsString(r.PLbl_Atual);
    d->FieldByName(S("LABEL_MINIMO"))->SetAsString(r.PLbl_Minimo);
    d->FieldByName(S("QUANTIDADE"))->SetAsFloat(pQuantidade);
    d->Post();
}

// The list that TOtr_TravaOrcamentoToVenda fills and the window shows; the caller owns it.
std::unique_ptr<TAbsMemDataSet> NovaListaSemEstoque()
{
    auto l = std::make_unique<TAbsMemDataSet>();
    l->FieldDefs().Add(S("EMPRESA_ID"), ftInteger, 0, false);
    l->FieldDefs().Add(S("PRODUTO_ID"), ftInteger, 0, false);
    l->FieldDefs().Add(S("ID"), ftInteger, 0, false);
    l->FieldDefs().Add(S("QTD_DESEJADA"), ftFloat, 0, false);
    l->FieldDefs().Add(S("SALDO"), ftFloat, 0, false);
    l->FieldDefs().Add(S("CLIENTE_ID"), ftInteger, 0, false);
    l->FieldDefs().Add(S("RAZAO_SOCIAL"), ftString, 80, false);
    l->FieldDefs().Add(S("DESCRICAO"), ftString, 80, false);
    l->FieldDefs().Add(S("REFERENCIA"), ftString, 50, false);
    l->FieldDefs().Add(S("CODIGO_BARRA"), ftString, 50, false);
    l->FieldDefs().Add(S("PRODUTO_SUBSTITUTO"), ftString, 80, false);
    l->FieldDefs().Add(S("ADD_LISTA_DESEJO"), ftBoolean, 0, false);
    l->CreateDataSet();
    // A new row starts with the wish-list mark at false and not null, since the code that appends
    // the rows does not set it.
    l->OnNewRecord = [](TDataSet *d) { d->FieldByName(S("ADD_LISTA_DESEJO"))->SetAsBoolean(false); };
    return l;
}

bool UtilizaProdutoSubstituto()
{
    return GSysCfg() && GSysCfg()->Geral() && GSysCfg()->Geral()->CfgDefault() &&
           GSysCfg()->Geral()->CfgDefault()->UtilizaProdutoSubstituto;
}

// The list is filled without looking at the substitutes setting, so with the setting off the marks
// are blanked here. The cursor ends on the first row in both cases.
void PrepararListaSemEstoque(TAbsMemDataSet *d)
{
    if (!UtilizaProdutoSubstituto())
        for (d->First(); !d->Eof(); d->Next())
            if (!d->FieldByName(S("PRODUTO_SUBSTITUTO"))->AsString().isEmpty()) {
                d->Edit();
                d->FieldByName(S("PRODUTO_SUBSTITUTO"))->SetAsString(QString());
                d->Post();
            }
    d->First();
}

// Collects what the out-of-stock window shows for one product. A product that is not found leaves
// the texts at their defaults, and the other parts are still read.
TDadosProdutoSemEstoque CarregarProdutoSemEstoque(qint32 pProdutoID, qint32 pEmpresaID)
{
    const auto Texto = [](const Variant &v) { return v.IsNull() || v.IsEmpty() ? QString() : v.AsString(); };
    const auto Numero = [](const Variant &v) { return v.IsNull() || v.IsEmpty() ? 0.0 : v.AsDouble(); };
    TDadosProdutoSemEstoque r;
    // A product may have several bar codes, and max() keeps one so that the query gives a single
    // row. The left join keeps products without a unit.
    const auto lProduto =
        LerTravas(S("select P.DESCRICAO, coalesce(P.REFERENCIA, '') REFERENCIA,\r"
                    "  (select max(PC.CODIGO_BARRA) from PRODUTO_CODIGO_BARRA PC where PC.FK_PRODUTO = P.ID) CODIGO_BARRA,\r"
                    "  UN.SIGLA\r"
                    "from PRODUTO P left join PRODUTO_UNIDADE UN on (UN.ID = P.FK_PRODUTO_UNIDADE)\r"
                    "where P.ID = :PRODUTO"),
                  {{S("PRODUTO"), Variant(pProdutoID)}});
    if (!lProduto.isEmpty()) {
        r.Descricao = Texto(lProduto.first()[0]);
        r.Referencia = Texto(lProduto.first()[1]);
        r.CodigoBarra = Texto(lProduto.first()[2]);
        r.Sigla = Texto(lProduto.first()[3]);
    }
    // What open purchase orders bring, and from when.
    const auto lPrevisao = LerTravas(S("select sum(PI.QUANTIDADE), min(P.DATA_PREVISAO)\r"
                                       "from PEDIDO_ITEM PI\r"
                                       "inner join PEDIDO P on (P.ID = PI.FK_PEDIDO)\r"
                                       "inner join TIPO_PEDIDO TP on (TP.ID = P.FK_TIPO_PEDIDO)\r"
                                       "where PI.FK_PRODUTO = :PRODUTO and P.STATUS = 1 and TP.TIPO = 1"),
                                     {{S("PRODUTO"), Variant(pProdutoID)}});
    // A sum without grouping gives one row even when nothing matches, with nulls in it: the
    // forecast is then 0 and the date stays null. In the filter, status 1 is PedSt_Aberto and type
    // 1 is "Compra" in PedidoTextos::TipoPedidoTipo.
    if (!lPrevisao.isEmpty()) {
        r.Previsao = Numero(lPrevisao.first()[0]);
        r.PrevisaoData = lPrevisao.first()[1];
    }
    r.ComSubstitutos = UtilizaProdutoSubstituto();
    if (r.ComSubstitutos) {
        // Grouping folds a substitute's bar codes into one row. The join on the bar codes is an
        // inner one, so a substitute without a code is not listed.
        const auto lLinhas =
            LerTravas(S("select P.ID, P.REFERENCIA, P.DESCRICAO, max(CB.CODIGO_BARRA) CODIGO_BARRA,\r"
                        "  (select S.SALDO from SP_GET_PRODUTO_SALDO(:EMPRESA, P.ID, 0, 0) S) SALDO\r"
                        "from PRODUTO_SUBSTITUTO PS\r"
                        "inner join PRODUTO P on (P.ID = PS.FK_PRODUTO_DESTINO)\r"
                        "inner join PRODUTO_CODIGO_BARRA CB on (CB.FK_PRODUTO = P.ID)\r"
                        "where PS.FK_PRODUTO_ORIGEM = :PRODUTO\r"
                        "group by 1, 2, 3"),
                      {{S("EMPRESA"), Variant(pEmpresaID)}, {S("PRODUTO"), Variant(pProdutoID)}});
        // Positions follow the select list: 3 is the bar code, 2 the description and 4 the
        // balance, which goes on a second, indented line.
        for (const auto &l : lLinhas)
            r.Substitutos << Texto(l[3]) + S(" - ") + Texto(l[2]) + S("\n          Saldo: ") +
                                 FormatFloat(S(",0.00"), Numero(l[4]));
    }
    return r;
}
