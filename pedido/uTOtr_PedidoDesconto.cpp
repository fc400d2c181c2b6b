/*
 * Applies the automatic discount rules of table PEDIDO_DESCONTO to an order item or, through the
 * order's price table, to the whole order. Rules are read into TRecordPedidoDesconto records and
 * kept in lists on the shared sales settings: ReloadDesconto fills the general lists and empties
 * the per-product ones, which SetDesconto then fills on demand through SetRecordDesconto.
 * SetDesconto tries the general quantity rules first and turns to the product's own rule only if
 * none applied. SetDescontoVariedades works on the order's item count, total quantity and total
 * value, and calls the installed recalculation callback after a table change. Applied rules are
 * stamped on the item by GravarRegra.
 */
#include "pedido/uTOtr_PedidoDesconto.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Auxiliares.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/TMov_Pedido.h"
#include "pedido/TMov_PedidoItem.h"
#include "pedido/uT_LimiteDesconto.h"
#include "pedido/uT_Pedido.h"
#include "uT_TipoComumException.h"
#include "enums/TPedidoDesconto.h"
#include "enums/TVendaDescontoTipo.h"

// Zeroed by SetRecordDesconto before its query, then holds the price table of the last per-table
// rule it read; 0 means that the lookup met none.
qint32 TOtr_PedidoDesconto::UltimaTabelaPrecoDesconto = 0;

namespace {

// Null while the settings, or their general part, do not exist, so callers test it first.
// PermiteDesconto then allows the discount; the other methods do nothing or answer false.
TSysCfgGeralVenda *Venda()
{
    return GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->Venda() : nullptr;
}

TAbsDataBase *BD()
{
    return TBaseDadosPadrao::BD();
}

double Numero(const Variant &v)
{
    return Vazio(v) ? 0.0 : v.AsDouble();
}

// The separator keeps pairs apart that would otherwise join to the same text: company 1 with
// product 23 gives "1|23", company 12 with product 3 gives "12|3".
QString Chave(qint32 pEmpresa, qint32 pProduto)
{
    return QString::number(pEmpresa) + QLatin1Char('|') + QString::number(pProduto);
}

// Returned by reference so that the setter can assign into it. The local static is built on first
// use, so a callback may be installed during static initialisation too.
TOtr_PedidoDesconto::TEscolherBrindes &EscolherBrindes()
{
    static TOtr_PedidoDesconto::TEscolherBrindes lEscolher;
    return lEscolher;
}

TOtr_PedidoDesconto::TRecalcular &Recalcular()
{
    static TOtr_PedidoDesconto::TRecalcular lRecalcular;
    return lRecalcular;
}

// Today at the time of pHora, or 0 for a rule without that end of its window.
TDateTime NoDia(TDateTime pHoje, const TAbsField &pHora)
{
    // A time of exactly midnight gives the same 0 as a null field, and ValeAgora reads 0 as no
    // limit at that end. 08:00 becomes today's date plus a third of a day.
    if (pHora.IsNull())
        return 0;
    const TDateTime h = TimeOf(pHora.AsDateTime());
    return h == 0 ? 0 : pHoje + h;
}

// The fields of a rule row, as the engine reads them.
TRecordPedidoDesconto Regra(TAbsQuery &q, TDateTime pHoje)
{
    // These helpers turn a null column into 0 or false, so for the rule's product and tables 0
    // stands for "not restricted" in the tests further down.
    const auto F = [&q](const char *c) { return q.FieldByName(QLatin1String(c)); };
    const auto D = [&F](const char *c) { return F(c).IsNull() ? 0.0 : F(c).AsFloat(); };
    const auto I = [&F](const char *c) { return F(c).IsNull() ? 0 : F(c).AsInteger(); };
    const auto B = [&F](const char *c) { return F(c).AsString() == QLatin1String("S"); };
    TRecordPedidoDesconto r;
    r.EMPRESA = I("FK_EMPRESA");
    r.ID = I("ID");
    r.TIPO = TPedidoDesconto(I("TIPO"));
    // Not a column of the table but an alias, which each query whose rows come here has to supply.
    r.PRODUTO = I("FK_PRODUTO_REGRA");
    r.QTD_LEVE = D("LEVEX_QUANT_LEVE");
    r.QTD_PAGUE = D("LEVEX_QUANT_PAGUE");
    r.QTD_ACIMA = D("ACIMAX_QUANTIDADE");
    r.QTD_DESCONTO = D("ACIMAX_DESCONTO");
    r.QTD_TRTB = D("TRTB_QUANTIDADE");
    r.TB_ORIGEM = I("TRTB_FK_TABELA_ORIGEM");
    r.TB_DESTINO = I("TRTB_FK_TABELA_DESTINO");
    r.PC_DESCONTO = D("PRODUTO_DESCONTO");
    r.HORA_INICIAL = NoDia(pHoje, F("HORA_INICIAL"));
    r.HORA_FINAL = NoDia(pHoje, F("HORA_FINAL"));
    r.TB_DESC_GERAL = I("FK_TABELA_PRECO_DESCONTO");
    r.TB_ORGM_VARIEDADE = I("FK_TABELA_ORIGEM_VARIEDADE");
    r.TB_VARIEDADE = I("FK_TABELA_PRECO_VARIEDADE");
    r.QTD_VARIEDADE = I("QUANTIDADE_VARIEDADE");
    r.SEMANAL = B("UTILIZA_SEMANAL");
    r.CHK_DOMINGO = B("CHK_DOMINGO");
    r.CHK_SEGUNDA = B("CHK_SEGUNDA");
    r.CHK_TERCA = B("CHK_TERCA");
    r.CHK_QUARTA = B("CHK_QUARTA");
    r.CHK_QUINTA = B("CHK_QUINTA");
    r.CHK_SEXTA = B("CHK_SEXTA");
    r.CHK_SABADO = B("CHK_SABADO");
    r.XVALOR_VALOR = D("VALOR_XVALOR");
    r.XVALOR_ORIGEM = I("FK_TABELA_ORGM_XVALOR");
    r.XVALOR_DESTINO = I("FK_TABELA_DSTN_XVALOR");
    r.MULTI_QUANTIDADE = D("MULTI_QUANTIDADE");
    r.MULTI_QUANTIDADE_PAGAR = D("MULTI_QUANTIDADE_PAGAR");
    r.MULTI_VALOR_FIXO = D("MULTI_VALOR_FIXO");
    r.MULTI_DESCONTO_FIXO = D("MULTI_DESCONTO_FIXO");
    r.MULTI_DESCONTO_VARIAVEL = D("MULTI_DESCONTO_VARIAVEL");
    return r;
}

// Both end dates are included. A rule with just one of the two dates filled never passes, as
// neither half of the condition is then true. The outer parentheses keep the "or" together when
// more conditions are joined with "and".
const QString kJanela = S("((current_date between PD.DATA_INICIO and PD.DATA_FINAL) or "
                          "(PD.DATA_INICIO is null and PD.DATA_FINAL is null))");

// Runs pSQL in a transaction of its own and hands each row to pLinha.
template <class F>
void Ler(const QString &pSQL, const std::vector<Variant> &pValores, F pLinha)
{
    TAbsTransaction t(BD(), S("TOtr_PedidoDesconto"));
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        q.SQL().SetText(pSQL);
        // Values are bound by position, so pValores must follow the order of the question marks in
        // pSQL.
        for (int i = 0; i < int(pValores.size()); ++i)
            q.Params(i).SetValue(pValores[i]);
        q.Open();
        // pLinha returns false to stop reading early; the query is still closed and the
        // transaction committed.
        for (; !q.Eof(); q.Next())
            if (!pLinha(q))
                break;
        q.Close();
        t.Commit();
    } catch (...) {
        // Covers exceptions from pLinha as well as from the query; the caller gets the original
        // exception after the rollback.
        t.Rollback();
        throw;
    }
}

// A weekly rule off today, or a rule outside its hours, gives nothing now.
bool ValeAgora(const TRecordPedidoDesconto &r)
{
    // Without a weekday restriction and a complete pair of hours there is nothing to compare,
    // which saves asking for the time.
    if (!r.SEMANAL && (r.HORA_INICIAL == 0 || r.HORA_FINAL == 0))
        return true;
    const TDateTime lAgora = BD()->GetDateTime();
    if (r.SEMANAL && !LimiteDesconto::NoDiaDaRegra(r, lAgora))
        return false;
    // Hours count only as a pair: a weekly rule with just HORA_INICIAL filled is valid all through
    // its day. Both ends are included.
    if (r.HORA_INICIAL != 0 && r.HORA_FINAL != 0)
        return r.HORA_INICIAL <= lAgora && lAgora <= r.HORA_FINAL;
    return true;
}

struct TItem {
    TMov_PedidoItem *e;
    TField *F(const char *c) const { return e->Campo(QLatin1String(c)); }
    double D(const char *c) const { return F(c)->IsNull() ? 0.0 : F(c)->AsFloat(); }
    qint32 I(const char *c) const { return F(c)->IsNull() ? 0 : F(c)->AsInteger(); }
};

// Callers raise this flag right before they write the discount or table field, and after
// PermiteDesconto where that is asked.
void Conceder()
{
    ConcedendoDesconto().Concedendo = true;
}

// True only when the discount was written, which makes SetDesconto stop at this rule. When the
// quantity or product does not match, the percentage is set to 0; when the limit refuses it, the
// field stays as it was.
bool AcimaPercentual(const TRecordPedidoDesconto &r, TItem it, qint32 pEmpresa)
{
    if (pEmpresa != r.EMPRESA)
        return false;
    const bool lProduto = r.PRODUTO == 0 || it.I("FK_PRODUTO") == r.PRODUTO;
    if (lProduto && it.D("QUANTIDADE") >= r.QTD_ACIMA) {
        if (!TOtr_PedidoDesconto::PermiteDesconto(it.I("FK_PRODUTO"), r.QTD_DESCONTO))
            return false;
        Conceder();
        it.F("PERCENTUAL_DESCONTO")->SetAsFloat(r.QTD_DESCONTO);
        return true;
    }
    it.F("PERCENTUAL_DESCONTO")->SetAsFloat(0);
    return false;
}

Variant PrecoNaTabela(qint32 pProduto, qint32 pTabela)
{
    return BD()->GetLookup(Variant(pTabela), S("FK_TABELA_PRECO"), S("PRODUTO_PRECO"), S("VALOR"),
                           S("FK_PRODUTO = %1").arg(pProduto));
}

// Moves the item to the rule's target table and takes the unit price from there. True tells
// SetDesconto to record the rule and look no further.
bool AcimaTrocaTabela(const TRecordPedidoDesconto &r, TItem it, qint32 pEmpresa)
{
    if (pEmpresa != r.EMPRESA)
        return false;
    TField *lTabela = it.F("FK_TABELA_PRECO");
    // The item's own repricing stays out: the rule sets the price itself.
    TCampoDesligado lDesligado(lTabela);
    const qint32 lAtual = it.I("FK_TABELA_PRECO");
    // 0 in TB_ORIGEM or PRODUTO matches any table or product.
    if (it.D("QUANTIDADE") < r.QTD_TRTB || (lAtual != r.TB_ORIGEM && r.TB_ORIGEM != 0) ||
        (r.PRODUTO != 0 && it.I("FK_PRODUTO") != r.PRODUTO))
        return false;
    // With no source table required, an item already on the target table counts as applied, and
    // its unit price is left alone.
    if (lAtual == r.TB_DESTINO)
        return true;
    lTabela->SetAsInteger(r.TB_DESTINO);
    const Variant lPreco = PrecoNaTabela(it.I("FK_PRODUTO"), r.TB_DESTINO);
    if (Vazio(lPreco))
        return false;
    it.F("VALOR_UNITARIO")->SetAsFloat(lPreco.AsDouble());
    return true;
}

void LeveXPagueY(const TRecordPedidoDesconto &r, TItem it)
{
    const double q = it.D("QUANTIDADE");
    // A rule without a take quantity, or an item without units, divides by zero.
    if (r.QTD_LEVE <= 0 || q <= 0)
        return;
    // Fewer units than one full group: a percentage given earlier for a larger quantity must go.
    if (q < r.QTD_LEVE) {
        it.F("PERCENTUAL_DESCONTO")->SetAsFloat(0);
        return;
    }
    // Only full groups earn the offer; the remaining units are paid in full. Take 3, pay 2 with 7
    // units: g is 2, lPago is 7 - 6 + 4 = 5, so p is 100 - 500 / 7, about 28.57 percent over the
    // whole item.
    const double g = std::trunc(q / r.QTD_LEVE);
    const double lPago = q - g * r.QTD_LEVE + g * r.QTD_PAGUE;
    const double p = 100 - lPago * 100 / q;
    if (!TOtr_PedidoDesconto::PermiteDesconto(it.I("FK_PRODUTO"), p))
        return;
    Conceder();
    it.F("PERCENTUAL_DESCONTO")->SetAsFloat(p);
    TOtr_PedidoDesconto::GravarRegra(it.e, r.ID, int(r.TIPO));
}

bool DentroDoMaximoDoProduto(qint32 pProduto, double p)
{
    // Compared with the general number of decimal places. Above the maximum, the permission check
    // can still let it through; failing that, the user is told and the discount is not given.
    if (!LimiteDesconto::Excede(LimiteDesconto::MaximoDoProduto(pProduto), p, CasasDecimaisGerais()))
        return true;
    if (TPermissaoDescontoAcima().Tem())
        return true;
    TPortaMensagem::Avisar(S("Desconto automático não efetuado devido ao limite de desconto!"));
    return false;
}

}  // namespace

void TOtr_PedidoDesconto::SetEscolherBrindes(TEscolherBrindes pEscolher)
{
    EscolherBrindes() = std::move(pEscolher);
}

// Read-only access to the callback set by SetEscolherBrindes; it is empty until one has been
// installed.
const TOtr_PedidoDesconto::TEscolherBrindes &TOtr_PedidoDesconto::Escolhedor()
{
    return EscolherBrindes();
}

void TOtr_PedidoDesconto::SetRecalcular(TRecalcular pRecalcular)
{
    Recalcular() = std::move(pRecalcular);
}

// Decides by the configured control mode whether an automatic percentage may be given. Modes other
// than 1 and 2 set no limit, and any exception while checking counts as a refusal.
bool TOtr_PedidoDesconto::PermiteDesconto(qint32 pProduto, double pPercentual)
{
    TSysCfgGeralVenda *v = Venda();
    if (!v)
        return true;
    try {
        switch (v->ControlaDescontoMaximo) {
        case 1:
            return DentroDoMaximoDoProduto(pProduto, pPercentual);
        case 2: {
            const double lOperador = LimiteDesconto::DoOperador();
            // An operator limit of 0 means no limit. An operator at 15 with a product maximum of
            // 10 passes without a look at pPercentual; an operator at 5 goes on to the product's
            // own test.
            if (lOperador == 0 || lOperador >= LimiteDesconto::MaximoDoProduto(pProduto))
                return true;
            return DentroDoMaximoDoProduto(pProduto, pPercentual);
        }
        default:
            return true;
        }
    } catch (...) {
        return false;
    }
}

void TOtr_PedidoDesconto::GravarRegra(TMov_PedidoItem *pPedidoItem, qint32 pRegra, int pTipo)
{
    if (pRegra == 0)
        return;
    // An item already being edited or inserted is left open, since posting it is up to whoever
    // opened it. Otherwise the edit is opened and saved here.
    const bool lEditando = pPedidoItem->DtSet()->State() == dsEdit || pPedidoItem->DtSet()->State() == dsInsert;
    if (!lEditando)
        pPedidoItem->Editar();
    pPedidoItem->Campo(S("FK_DESC_AUTO"))->SetAsInteger(pRegra);
    pPedidoItem->Campo(S("DESC_AUTO_TIPO"))->SetAsInteger(pTipo);
    if (!lEditando)
        pPedidoItem->Gravar();
}

// Reads the product's current rules into ListaDesconto, or notes in ListaSemDesconto that it has
// none. A product named on the rule itself takes precedence over products listed in
// PEDIDO_DESCONTO_ITEM.
void TOtr_PedidoDesconto::SetRecordDesconto(qint32 pProduto, qint32 pEmpresa)
{
    TSysCfgGeralVenda *v = Venda();
    if (!v)
        return;
    UltimaTabelaPrecoDesconto = 0;
    const QString lChave = Chave(pEmpresa, pProduto);
    const TDateTime lHoje = DateOf(BD()->GetDateTime());
    bool lAchou = false;
    Ler(S("select PD.*, coalesce(PD.FK_PRODUTO, PDI.FK_PRODUTO) FK_PRODUTO_REGRA\r"
          "from PEDIDO_DESCONTO PD\r"
          "left join PEDIDO_DESCONTO_ITEM PDI on (PDI.FK_PEDIDO_DESCONTO = PD.ID)\r"
          "where (PD.FK_PRODUTO = ? or (PD.FK_PRODUTO is null and PDI.FK_PRODUTO = ?))\r"
          "  and PD.FK_EMPRESA = ? and PD.STATUS = 0 and ") + kJanela,
        {Variant(pProduto), Variant(pProduto), Variant(pEmpresa)}, [&](TAbsQuery &q) {
            // Set before the type is looked at, so a skipped e-commerce rule also keeps the
            // product out of ListaSemDesconto.
            lAchou = true;
            if (q.FieldByName(S("TIPO")).AsInteger() == TPdDs_PercentualDescontoEcommerce)
                return true;
            const TRecordPedidoDesconto r = Regra(q, lHoje);
            if (r.TIPO == TPdDs_PercentualDescontoPorTabela) {
                // A product can have one such rule per price table, hence the longer key: company
                // 1, product 20, table 3 gives "1|20|3". Reading goes on to collect the others.
                v->ListaDesconto.insert(lChave + QLatin1Char('|') + QString::number(r.TB_DESC_GERAL), r);
                UltimaTabelaPrecoDesconto = r.TB_DESC_GERAL;
                return true;
            }
            // One rule of another kind per product: the first the database gives.
            v->ListaDesconto.insert(lChave, r);
            return false;
        });
    // Only a query without a single row marks the product as having no rule; SetDesconto then
    // skips the database for it until ReloadDesconto clears the list.
    if (!lAchou && !v->ListaSemDesconto.contains(lChave))
        v->ListaSemDesconto.insert(lChave, pProduto);
}

// Gives the item the first general rule that applies, otherwise the product's own rule if it is
// valid now. A null item raises an exception, while missing settings, order, company or product
// just leave the item unchanged.
void TOtr_PedidoDesconto::SetDesconto(TMov_PedidoItem *pPedidoItem)
{
    if (!pPedidoItem)
        throw TExceptionValidacao(S("Instancia de PedidoItem não compativel"));
    TMov_Pedido *p = pPedidoItem->Pedido();
    TSysCfgGeralVenda *v = Venda();
    if (!p || !v || p->Campo(S("FK_EMPRESA"))->IsNull() || pPedidoItem->Campo(S("FK_PRODUTO"))->IsNull())
        return;
    const TItem it{pPedidoItem};
    const qint32 lEmpresa = p->Campo(S("FK_EMPRESA"))->AsInteger();
    const qint32 lProduto = it.I("FK_PRODUTO");
    // The list comes sorted with the larger ACIMAX_QUANTIDADE first within a type, so for
    // percentage rules at 10 and 5 units a quantity of 12 gets the rule for 10.
    for (const TRecordPedidoDesconto &r : std::as_const(v->DescontoAcumulativoAcimaX)) {
        const bool lAplicou = r.TIPO == TPdDs_AcimaXdescontoY    ? AcimaPercentual(r, it, lEmpresa)
                              : r.TIPO == TPdDs_AcimaXtrocaTabela ? AcimaTrocaTabela(r, it, lEmpresa)
                                                                  : false;
        if (lAplicou) {
            GravarRegra(pPedidoItem, r.ID, int(r.TIPO));
            return;
        }
    }
    QString lChave = Chave(lEmpresa, lProduto);
    if (!v->ListaSemDesconto.contains(lChave) && !v->ListaDesconto.contains(lChave))
        SetRecordDesconto(lProduto, lEmpresa);
    if (v->ListaSemDesconto.contains(lChave))
        return;
    // The plain key wins; only without it is the rule for the item's current price table looked
    // up.
    if (!v->ListaDesconto.contains(lChave)) {
        lChave += QLatin1Char('|') + QString::number(it.I("FK_TABELA_PRECO"));
        if (!v->ListaDesconto.contains(lChave))
            return;
    }
    // Taken as a copy, so the rule stays valid even if the field writes below lead to a change of
    // the list.
    const TRecordPedidoDesconto r = v->ListaDesconto.value(lChave);
    if (!ValeAgora(r))
        return;
    switch (r.TIPO) {
    case TPdDs_LeveXpagueY:
        LeveXPagueY(r, it);
        break;
    case TPdDs_PercentualDesconto:
        if (r.PC_DESCONTO > 0) {
            Conceder();
            it.F("PERCENTUAL_DESCONTO")->SetAsFloat(r.PC_DESCONTO);
            GravarRegra(pPedidoItem, r.ID, int(r.TIPO));
        } else {
            it.F("PERCENTUAL_DESCONTO")->SetAsFloat(0);
        }
        break;
    case TPdDs_PercentualDescontoPorTabela:
        // This kind only ever raises the percentage: with a rule of 5, an item at 3 goes to 5 and
        // one at 8 stays at 8. The item must also be on the rule's table.
        if (r.PC_DESCONTO > 0 && r.TB_DESC_GERAL >= 1 && it.I("FK_TABELA_PRECO") == r.TB_DESC_GERAL &&
            it.D("PERCENTUAL_DESCONTO") < r.PC_DESCONTO) {
            Conceder();
            it.F("PERCENTUAL_DESCONTO")->SetAsFloat(r.PC_DESCONTO);
            GravarRegra(pPedidoItem, r.ID, int(r.TIPO));
        }
        break;
    case TPdDs_ValorDesconto:
        try {
            if (r.PC_DESCONTO > 0 && it.D("VALOR_UNITARIO") > 0) {
                Conceder();
                // For this type PC_DESCONTO is an amount per unit, not a percentage: 3 units at
                // 2.50 give a discount of 7.50.
                it.F("VALOR_DESCONTO")->SetAsFloat(it.D("QUANTIDADE") * r.PC_DESCONTO);
                GravarRegra(pPedidoItem, r.ID, int(r.TIPO));
            } else {
                it.F("VALOR_DESCONTO")->SetAsFloat(0);
            }
        } catch (...) {
            // A failure while writing the discount or the rule ends in no discount instead of
            // reaching the caller.
            it.F("VALOR_DESCONTO")->SetAsFloat(0);
        }
        break;
    case TPdDs_LeveXpagueYPorGrade:
    case TPdDs_MultiProduto_DescontoXAcimaDeYProdutosECommerce:
        throw TExceptionValidacao(S("Tipo de Desconto não suportado! Unit: uTOtr_PedidoDesconto"));
    // The quantity rules can also sit in ListaDesconto, where CheckDescontoTabela reads them, but
    // applying them belongs to the loop at the top.
    default:
        break;
    }
}

// Rebuilds the general lists and drops what was remembered per product, so that changed rules take
// effect; each product is read again at its next SetDesconto.
void TOtr_PedidoDesconto::ReloadDesconto()
{
    TSysCfgGeralVenda *v = Venda();
    if (!v)
        return;
    v->ListaSemDesconto.clear();
    v->ListaDesconto.clear();
    v->DescontoAcumulativoAcimaX.clear();
    const TDateTime lHoje = DateOf(BD()->GetDateTime());
    // The date window is tested by the query, at load time; rules already in a list are not
    // checked against it again.
    const auto lLista = [lHoje](const QString &pFiltro, QList<TRecordPedidoDesconto> &pLista) {
        pLista.clear();
        Ler(S("select PD.*, PD.FK_PRODUTO FK_PRODUTO_REGRA from PEDIDO_DESCONTO PD\rwhere ") + kJanela +
                S(" and PD.STATUS = 0 and ") + pFiltro,
            {}, [&](TAbsQuery &q) {
                pLista.append(Regra(q, lHoje));
                return true;
            });
    };
    // Larger thresholds come first in these lists because their readers stop at the first rule
    // that fits.
    lLista(S("PD.FK_PRODUTO is null and PD.TIPO in (5, 6)\rorder by PD.TIPO, PD.QUANTIDADE_VARIEDADE desc"),
           v->DescontoGlobalQuantidade);
    lLista(S("PD.TIPO in (8)\rorder by PD.VALOR_XVALOR desc"), v->DescontoGlobalAcimaXValor);
    lLista(S("PD.TIPO in (1, 2)\rorder by PD.TIPO, PD.ACIMAX_QUANTIDADE desc"), v->DescontoAcumulativoAcimaX);
}

// Tells whether a rule allows this change of price table, and changes nothing itself. It applies
// only with automatic discounts and item grouping switched on.
bool TOtr_PedidoDesconto::CheckDescontoTabela(qint32 pProduto, qint32 pEmpresa, qint32 pTabelaOrigem,
                                              qint32 pTabelaDestino)
{
    TSysCfgGeralVenda *v = Venda();
    if (!v || v->VendaDesconto != TVendaDescTP_DescontoAutomatico || !v->AgrupamentoItens)
        return false;
    for (const TRecordPedidoDesconto &r : std::as_const(v->DescontoAcumulativoAcimaX))
        if (r.EMPRESA == pEmpresa && r.TIPO == TPdDs_AcimaXtrocaTabela &&
            (r.TB_ORIGEM == pTabelaOrigem || r.TB_ORIGEM == 0) && (r.PRODUTO == pProduto || r.PRODUTO == 0) &&
            r.TB_DESTINO == pTabelaDestino)
            return true;
    // Looks only at rules already loaded and does not query, so a product SetRecordDesconto has
    // not read yet gives false here.
    const auto i = v->ListaDesconto.constFind(Chave(pEmpresa, pProduto));
    if (i == v->ListaDesconto.constEnd() || i->TIPO != TPdDs_AcimaXtrocaTabela)
        return false;
    if (i->TB_ORIGEM != 0 && i->TB_ORIGEM != pTabelaOrigem)
        return false;
    return i->TB_DESTINO == pTabelaDestino;
}

// Changes the price table of the whole order once it reaches a number of items, a total quantity
// or a total value. At most one rule is applied per call, and the quantity rules are tried before
// the value rules.
void TOtr_PedidoDesconto::SetDescontoVariedades(TMov_PedidoItem *pPedidoItem)
{
    TSysCfgGeralVenda *v = Venda();
    if (!v || !v->DescontoGlobalQuantidadeAtivo || !pPedidoItem)
        return;
    TMov_Pedido *p = pPedidoItem->Pedido();
    const TItem it{pPedidoItem};
    // Both helpers cope with an item that has no order: P gives null and PI gives 0, as PI also
    // does for a null field.
    const auto P = [p](const char *c) { return p ? p->Campo(QLatin1String(c)) : nullptr; };
    const auto PI = [&P](const char *c) { return P(c) && !P(c)->IsNull() ? P(c)->AsInteger() : 0; };
    const auto Trocar = [&](const TRecordPedidoDesconto &r, qint32 pTabela) {
        if (p) {
            // The order must be in edit or insert state before its table field is written.
            if (p->DtSet()->State() != dsEdit && p->DtSet()->State() != dsInsert)
                p->Editar();
            Conceder();
            if (r.TIPO == TPdDs_VariedadeProdutosXTrocaTabela) {
                GravarRegra(pPedidoItem, r.ID, int(r.TIPO));
                P("FK_TABELA_PRECO")->SetAsInteger(pTabela);
            } else {
                P("FK_TABELA_PRECO")->SetAsInteger(pTabela);
                GravarRegra(pPedidoItem, r.ID, int(r.TIPO));
            }
        }
        pPedidoItem->Gravar();
        // The other items are left to the callback, which runs only while the order is in one of
        // these two states and only if it has been installed. The item is saved before that.
        if (p && (PI("STATUS") == PedSt_Digitacao || PI("STATUS") == PedSt_Aberto) && Recalcular())
            Recalcular()(p, pPedidoItem, PI("FK_TABELA_PRECO"));
    };
    const qint32 lEmpresa = PI("FK_EMPRESA");
    for (const TRecordPedidoDesconto &r : std::as_const(v->DescontoGlobalQuantidade)) {
        // Counts the rows of the item dataset, not their units: three rows of 10 units are 3 here.
        if (r.TIPO == TPdDs_VariedadeProdutosXTrocaTabela && pPedidoItem->DtSet()->RecordCount() >= r.QTD_VARIEDADE &&
            it.D("QUANTIDADE") > 0 && lEmpresa == r.EMPRESA) {
            // Ends the whole search, value rules included, when the item is already on the target
            // table or the order is not on the required source table.
            if (it.I("FK_TABELA_PRECO") == r.TB_VARIEDADE ||
                (r.TB_ORGM_VARIEDADE != 0 && PI("FK_TABELA_PRECO") != r.TB_ORGM_VARIEDADE))
                return;
            Trocar(r, r.TB_VARIEDADE);
            return;
        }
        // The fraction is cut off, so a total of 9.9 counts as 9 and does not reach a rule for 10.
        const qint64 lQuantidade = P("TOTAL_QUANTIDADE") ? qint64(Numero(P("TOTAL_QUANTIDADE")->AsVariant())) : 0;
        if (r.TIPO == TPdDs_XQtdProdutosTrocaTabela && lQuantidade >= r.QTD_VARIEDADE) {
            // Keeps a rule with a threshold of 0 from acting on an order without units.
            if (lQuantidade < 1 || lEmpresa != r.EMPRESA)
                continue;
            if (it.I("FK_TABELA_PRECO") == r.TB_VARIEDADE ||
                (r.TB_ORGM_VARIEDADE != 0 && PI("FK_TABELA_PRECO") != r.TB_ORGM_VARIEDADE))
                return;
            Trocar(r, r.TB_VARIEDADE);
            return;
        }
    }
    const double lTotal = P("TOTAL_PEDIDO") ? Numero(P("TOTAL_PEDIDO")->AsVariant()) : 0;
    for (const TRecordPedidoDesconto &r : std::as_const(v->DescontoGlobalAcimaXValor)) {
        // Unlike in the quantity rules, a rule that does not fit gives way to the next, lower one:
        // with thresholds 500 and 200, a total of 350 skips the first and can take the second.
        if (r.TIPO != TPdDs_XValorTrocaTabela || lTotal < r.XVALOR_VALOR ||
            (r.XVALOR_ORIGEM != 0 && r.XVALOR_ORIGEM != PI("FK_TABELA_PRECO")) ||
            PI("FK_TABELA_PRECO") == r.XVALOR_DESTINO || lEmpresa != r.EMPRESA)
            continue;
        Trocar(r, r.XVALOR_DESTINO);
        return;
    }
}
