// The multi-product promotions of the discount engine: several products of an
// order counted together trigger a promotion once or several times.
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "Auxiliares.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Numeric.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "pedido/TMov_Pedido.h"
#include "pedido/TMov_PedidoItem.h"
#include "pedido/uTOtr_PedidoDesconto.h"
#include "pedido/uT_Pedido.h"
#include "enums/TPedidoDesconto.h"

namespace {

// The price a gift line gets, and what is left to pay on an item given away whole.
constexpr double kCentavo = 0.01;

// Amounts and quantities are doubles that went through arithmetic, so they are compared with zero
// within a tolerance.
bool Zero(double v)
{
    return std::abs(v) < 1e-9;
}

// The item entity of one promotion run: its rows by number, reads and writes
// of the current row.
struct TItens {
    // Borrowed, not owned. The methods are const although they change rows, because they change
    // the entity and not this handle. They all share the entity's one cursor, so a walk such as
    // Linhas leaves it elsewhere.
    TMov_PedidoItem *e;
    TAbsDtSet *d() const { return e->DtSet(); }
    TField *F(const char *c) const { return e->Campo(QLatin1String(c)); }
    double D(const char *c) const { return F(c)->IsNull() ? 0.0 : F(c)->AsFloat(); }
    qint32 I(const char *c) const { return F(c)->IsNull() ? 0 : F(c)->AsInteger(); }
    bool Brinde() const { return F("BRINDE")->AsString().trimmed() == QLatin1String("1"); }
    // Row numbers (1-based) of the items of a product, first to last.
    std::vector<int> Linhas(qint32 pProduto) const
    {
        // The numbers are collected before any row is written, since writing while walking would
        // disturb the cursor. They hold until a row is inserted, so callers stop using the list
        // after Novo.
        std::vector<int> r;
        for (d()->First(); !d()->Eof(); d()->Next())
            if (I("FK_PRODUTO") == pProduto)
                r.push_back(d()->RecNo());
        return r;
    }
    // On success the cursor stands on the product's first row, ready for reading and editing. On
    // false it is past the last row and must not be used.
    bool Primeira(qint32 pProduto) const
    {
        const std::vector<int> l = Linhas(pProduto);
        if (l.empty())
            return false;
        d()->SetRecNo(l.front());
        return true;
    }
    void Editar() const
    {
        // Several steps may write to one row before it is posted, so an edit already open is kept.
        if (d()->State() != dsEdit && d()->State() != dsInsert)
            e->Editar();
    }
    // A discount or price written by the engine keeps the promotion's reference.
    void Escrever(const char *c, double v) const
    {
        // Raised before the assignment, so that whatever reacts to the change of the field already
        // sees it.
        ConcedendoDesconto().Concedendo = true;
        F(c)->SetAsFloat(v);
    }
    // This mark lets ClearDescultoMulti find the row again, and makes LeveXPagueY pass over it.
    void Marcar(qint32 pRegra) const { F("FK_DESC_AUTO")->SetAsInteger(pRegra); }
    // A new item of the product at the gift's or the kept price.
    void Novo(qint32 pProduto, const Variant &pBarra, double pQuantidade, double pUnitario, qint32 pTabela,
              bool pBrinde, qint32 pRegra) const
    {
        // The unit price comes after product, table and quantity, so a price those assignments
        // might bring in does not survive. A zero table or rule, or a null barcode, leaves that
        // field untouched.
        e->Incluir();
        F("FK_PRODUTO")->SetAsInteger(pProduto);
        if (!pBarra.IsNull() && !pBarra.IsEmpty())
            F("FK_CODIGO_BARRA")->SetAsVariant(pBarra);
        if (pTabela != 0)
            F("FK_TABELA_PRECO")->SetAsInteger(pTabela);
        F("QUANTIDADE")->SetAsFloat(pQuantidade);
        Escrever("VALOR_UNITARIO", pUnitario);
        if (pBrinde)
            F("BRINDE")->SetAsString(S("1"));
        if (pRegra != 0)
            Marcar(pRegra);
        e->Gravar();
    }
};

// Keeps the controls off for a whole scope and turns them on again on each way out, early returns
// and exceptions included. The data set must outlive it.
class TControlesDesligados {
public:
    explicit TControlesDesligados(TAbsDtSet *d) : FD(d) { d->DisableControls(); }
    ~TControlesDesligados() { FD->EnableControls(); }

private:
    TAbsDtSet *FD;
};

// Each round gives units from the cheapest first row among the consumed products, until none are
// left to give or no row qualifies. With 2 free units, a row of 1 at 5.00 gets 4.99 off and is
// paid with a cent; then one unit of a row of 3 at 8.00 gets the full 8.00 off.
void LeveXPagueY(const TPedidoDesconto_MultiProd_Main &m, const TItens &it, const QList<qint32> &pConsumidos)
{
    double lLivres = m.QUANTIDADE - m.QUANTIDADE_PAGAR;
    while (!Zero(lLivres) && lLivres > 0) {
        int lEscolhida = 0;
        double lPreco = 0;
        for (qint32 p : pConsumidos) {
            // The mark set at the end of a round rules the row out of the next one, which is what
            // moves the loop on.
            if (!it.Primeira(p) || !Zero(it.D("VALOR_DESCONTO")) || it.I("FK_DESC_AUTO") != 0)
                continue;
            const double lUnitario = it.D("VALOR_UNITARIO");
            if (lEscolhida == 0 || Zero(lPreco) || lUnitario < lPreco) {
                lEscolhida = it.d()->RecNo();
                lPreco = lUnitario;
            }
        }
        if (lEscolhida == 0)
            return;
        it.d()->SetRecNo(lEscolhida);
        const double q = it.D("QUANTIDADE");
        double lUnidades;
        if (q < lLivres) {
            lUnidades = q;
            lLivres -= q;
        } else {
            lUnidades = lLivres;
            lLivres = 0;
        }
        it.Editar();
        // A whole item given away still costs a cent.
        it.Escrever("VALOR_DESCONTO", it.D("VALOR_UNITARIO") * lUnidades - (Zero(lUnidades - q) ? kCentavo : 0));
        it.Marcar(m.ID);
        it.e->Gravar();
    }
}

void PrecoFixo(const TPedidoDesconto_MultiProd_Main &m, const TItens &it, const QList<qint32> &pConsumidos,
               double n, qint32 pTabelaPedido)
{
    // Three for 10.00 met twice covers 6 units at u = 3.33. Three times 3.33 is 9.99, so each
    // round loses a cent and r is 0.02.
    double lCoberto = n * m.QUANTIDADE;
    const double u = TPZ_Numeric::Arredondar(m.VALOR_FIXO / m.QUANTIDADE, 2);
    // The cents the division loses, given once.
    double r = TPZ_Numeric::Arredondar((TPZ_Numeric::Arredondar(m.VALOR_FIXO, 2) - TPZ_Numeric::Arredondar(u * m.QUANTIDADE, 2)) * n, 2);
    // The split below adds another line of a product already on the order, so both settings are
    // changed for the run. They are put back on the normal way out and on an exception.
    const bool lRepetido = it.e->TravaVendaItemRepetido();
    const bool lAgrupamento = it.e->IgnoraAgrupamento();
    it.e->SetTravaVendaItemRepetido(false);
    it.e->SetIgnoraAgrupamento(true);
    // Called with the row in edit. A positive r makes the row dearer, through a smaller discount
    // or a larger surcharge; a negative one raises the discount. It is zeroed afterwards, so the
    // first adjusted row takes it all. With r at 0.02, a discount of 3.34 becomes 3.32.
    const auto lResiduo = [&] {
        if (r > 0) {
            if (it.D("VALOR_DESCONTO") > r)
                it.Escrever("VALOR_DESCONTO", it.D("VALOR_DESCONTO") - r);
            else
                it.Escrever("VALOR_ACRESCIMO", it.D("VALOR_ACRESCIMO") + r);
        } else if (r < 0) {
            it.Escrever("VALOR_DESCONTO", it.D("VALOR_DESCONTO") - r);
        }
        r = 0;
    };
    // At most one of pAcima and pAbaixo is above zero, because a row is either below or above the
    // price u.
    const auto lAjustar = [&](double pQuantidade, double pAcima, double pAbaixo) {
        if (pAcima > 0)
            it.Escrever("VALOR_ACRESCIMO", pAcima * pQuantidade);
        if (pAbaixo > 0)
            it.Escrever("VALOR_DESCONTO", pAbaixo * pQuantidade);
        lResiduo();
    };
    try {
        for (qint32 p : pConsumidos) {
            for (int lLinha : it.Linhas(p)) {
                if (lCoberto <= 0)
                    break;
                it.d()->SetRecNo(lLinha);
                const double lUnitario = it.D("VALOR_UNITARIO");
                const double lAcima = lUnitario < u ? TPZ_Numeric::Arredondar(u - lUnitario, 2) : 0;
                const double lAbaixo = lUnitario > u ? TPZ_Numeric::Arredondar(lUnitario - u, 2) : 0;
                if (Zero(lAcima) && Zero(lAbaixo))
                    continue;
                const double q = it.D("QUANTIDADE");
                it.Editar();
                // The row fits whole into the units still covered, so it is adjusted in place.
                if (q <= lCoberto) {
                    lAjustar(q, lAcima, lAbaixo);
                    lCoberto -= q;
                    it.Marcar(m.ID);
                    it.e->Gravar();
                    continue;
                }
                // More units than the promotion covers: the rest goes on a line of its own.
                const Variant lBarra = it.F("FK_CODIGO_BARRA")->AsVariant();
                // With 4 units still covered and a row of 10, the row keeps 4 at the promotion's
                // price and 6 go to a new line at the old unit price. Barcode and price are read
                // beforehand because Novo moves to another row.
                const double lResto = q - lCoberto;
                it.F("QUANTIDADE")->SetAsFloat(lCoberto);
                lAjustar(lCoberto, lAcima, lAbaixo);
                it.Marcar(m.ID);
                it.e->Gravar();
                it.Novo(p, lBarra, lResto, lUnitario, pTabelaPedido, false, m.ID);
                // Ends both loops, so the row numbers collected before the insertion are not used
                // again.
                lCoberto = 0;
            }
            if (lCoberto <= 0)
                break;
        }
    } catch (...) {
        it.e->SetTravaVendaItemRepetido(lRepetido);
        it.e->SetIgnoraAgrupamento(lAgrupamento);
        throw;
    }
    it.e->SetTravaVendaItemRepetido(lRepetido);
    it.e->SetIgnoraAgrupamento(lAgrupamento);
}

// The gift list the operator answers: one row per gift product.
std::unique_ptr<TAbsMemDataSet> ListaDeBrindes(const TPedidoDesconto_MultiProd_Main &m)
{
    // Each call gives a fresh list with all quantities at zero, which is how a rejected answer of
    // the operator is discarded.
    auto l = std::make_unique<TAbsMemDataSet>();
    // The barcode is what the operator reads on the package.
    l->FieldDefs().Add(S("CODIGO_BARRA"), ftString, 60, false);
    l->FieldDefs().Add(S("PRODUTO"), ftString, 120, false);
    l->FieldDefs().Add(S("QUANTIDADE"), ftFloat, 0, false);
    l->FieldDefs().Add(S("FK_PRODUTO"), ftInteger, 0, false);
    l->CreateDataSet();
    for (const TPedidoDesconto_MultiProd_Produto &b : m.BRINDES) {
        const Variant lBarra = TBaseDadosPadrao::BD()->GetLookup(Variant(b.PRODUTO_ID), S("FK_PRODUTO"),
                                                                 S("PRODUTO_CODIGO_BARRA"), S("CODIGO_BARRA"));
        l->AppendRecord({lBarra, Variant(b.PRODUTO), Variant(0.0), Variant(b.PRODUTO_ID)});
    }
    return l;
}

double Soma(TAbsMemDataSet *l)
{
    double s = 0;
    for (l->First(); !l->Eof(); l->Next())
        s += l->FieldByName(S("QUANTIDADE"))->AsFloat();
    return s;
}

// Works in three steps: settle how many units of each gift product are given, put those units on
// gift lines at a cent each, then take the cents off the product pUltimo. The quantities come from
// the order when it already has a gift product, otherwise from the operator.
void PresenteAdicional(const TPedidoDesconto_MultiProd_Main &m, const TItens &it, const QList<qint32> &pConsumidos,
                       qint32 pUltimo, double n, const TOtr_PedidoDesconto::TEscolherBrindes &pEscolher)
{
    // One gift unit per round and n = 2 give a limit of 2. g counts down what is still to be
    // placed, while lLimite keeps the full figure for checking the operator's answer.
    double g = m.QUANTIDADE_BRINDE * n;
    const double lLimite = g;
    std::unique_ptr<TAbsMemDataSet> l = ListaDeBrindes(m);
    // The gift products already on the order take the gift units first, cheapest first.
    std::vector<std::pair<double, int>> lPorPreco;
    // Prices are noted with their row numbers first, because the loop below jumps between rows in
    // price order.
    for (it.d()->First(); !it.d()->Eof(); it.d()->Next())
        lPorPreco.emplace_back(it.D("VALOR_UNITARIO"), it.d()->RecNo());
    std::stable_sort(lPorPreco.begin(), lPorPreco.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    bool lAchou = false;
    for (const auto &[lPreco, lLinha] : lPorPreco) {
        if (g <= 0)
            break;
        it.d()->SetRecNo(lLinha);
        for (l->First(); !l->Eof() && g > 0; l->Next()) {
            if (l->FieldByName(S("FK_PRODUTO"))->AsInteger() != it.I("FK_PRODUTO"))
                continue;
            // One match is enough: the operator is then not asked, even if the order holds fewer
            // gift units than the limit.
            lAchou = true;
            const double q = it.D("QUANTIDADE");
            const double lParte = q < g ? q : g;
            l->Edit();
            l->FieldByName(S("QUANTIDADE"))->SetAsFloat(l->FieldByName(S("QUANTIDADE"))->AsFloat() + lParte);
            l->Post();
            g -= lParte;
        }
    }
    if (!lAchou) {
        l = ListaDeBrindes(m);
        if (pEscolher)
            pEscolher(l.get(), lLimite);
        // Without an installed chooser the quantities stay zero and this loop is not entered, so
        // the call inside it has a function to call. The small margin lets a sum through that
        // passes the limit by rounding alone.
        while (Soma(l.get()) > lLimite + 1e-9) {
            TPortaMensagem::Avisar(S("A quantidade informada excede o limite de brindes da promoção!"));
            l = ListaDeBrindes(m);
            pEscolher(l.get(), lLimite);
        }
    }
    double lCentavos = 0;
    for (l->First(); !l->Eof(); l->Next()) {
        double q = l->FieldByName(S("QUANTIDADE"))->AsFloat();
        // A gift product with no units given leaves the order unchanged.
        if (q <= 0)
            continue;
        const qint32 lProduto = l->FieldByName(S("FK_PRODUTO"))->AsInteger();
        bool lCasou = false;
        for (int lLinha : it.Linhas(lProduto)) {
            if (q <= 0)
                break;
            lCasou = true;
            it.d()->SetRecNo(lLinha);
            it.Editar();
            if (it.D("QUANTIDADE") <= q) {
                it.Escrever("VALOR_UNITARIO", kCentavo);
                it.F("BRINDE")->SetAsString(S("1"));
                it.Marcar(m.ID);
                it.F("QUANTIDADE")->SetAsFloat(q);
                it.e->Gravar();
                lCentavos += q * kCentavo;
            } else {
                // A row of 5 with 2 units given keeps 3 at its price, and the 2 become a gift line
                // of their own. The barcode is read before the row is posted and the cursor moves
                // on.
                const Variant lBarra = it.F("FK_CODIGO_BARRA")->AsVariant();
                it.F("QUANTIDADE")->SetAsFloat(it.D("QUANTIDADE") - q);
                it.e->Gravar();
                it.Novo(lProduto, lBarra, q, kCentavo, 0, true, m.ID);
                lCentavos += q * kCentavo;
            }
            q = 0;
        }
        // The product is not on the order yet, so the gift becomes a new line; there is no row to
        // take a barcode from.
        if (!lCasou) {
            it.Novo(lProduto, Variant::Null(), q, kCentavo, 0, true, m.ID);
            lCentavos += q * kCentavo;
        }
    }
    // The gifts' cents come off the product that earned them.
    if (lCentavos > 0 && it.Primeira(pUltimo)) {
        // Two gift units cost 0.02 and this row gets 0.02 off, so the gifts leave the order's
        // total where it was.
        it.Editar();
        it.Escrever("VALOR_DESCONTO", TPZ_Numeric::Arredondar(lCentavos, 2));
        it.e->Gravar();
    }
    // The first row of each consumed product carries the rule too, even where no amount of its own
    // changed.
    for (qint32 p : pConsumidos)
        if (it.Primeira(p)) {
            it.Editar();
            it.Marcar(m.ID);
            it.e->Gravar();
        }
}

void DescontoAdicional(const TPedidoDesconto_MultiProd_Main &m, const TItens &it, double n)
{
    // Each time the promotion is met earns one discounted unit. With n = 2 and 10 percent, a row
    // of 5 at 20.00 gets 20.00 * 2 * 10 / 100 = 4.00 off, while a row of 2 is covered whole and
    // gets the percentage itself.
    double c = n;
    for (const TPedidoDesconto_MultiProd_Produto &b : m.BRINDES) {
        for (it.d()->First(); !it.d()->Eof(); it.d()->Next()) {
            if (it.I("FK_PRODUTO") == b.PRODUTO_ID) {
                it.Editar();
                if (it.D("QUANTIDADE") > c) {
                    it.Escrever("VALOR_DESCONTO", it.D("VALOR_UNITARIO") * n * m.DESCONTO_VARIAVEL / 100);
                    c = 0;
                } else {
                    it.Escrever("PERCENTUAL_DESCONTO", m.DESCONTO_VARIAVEL);
                    c -= std::trunc(it.D("QUANTIDADE"));
                }
                it.Marcar(m.ID);
                it.e->Gravar();
            }
            if (c <= 0)
                break;
        }
    }
}

// The first item of each consumed product gets pCampo := pValor(quantity).
template <class F>
void NoPrimeiroDeCada(const TPedidoDesconto_MultiProd_Main &m, const TItens &it, const QList<qint32> &pConsumidos,
                      const char *pCampo, F pValor)
{
    // Both promotions that use this write one percentage for all products, so their pValor ignores
    // the quantity.
    for (qint32 p : pConsumidos)
        if (it.Primeira(p)) {
            it.Editar();
            it.Escrever(pCampo, pValor(it.D("QUANTIDADE")));
            it.Marcar(m.ID);
            it.e->Gravar();
        }
}

void DescontoFixo(const TPedidoDesconto_MultiProd_Main &m, const TItens &it, const QList<qint32> &pConsumidos,
                  double n, double pTotal)
{
    // The amount is spread by quantity. pTotal is above zero because the caller has checked it
    // against a positive QUANTIDADE.
    const double D = m.DESCONTO_FIXO * n;
    const double d = D / pTotal;
    double lSoma = 0;
    int lUltima = 0;
    for (qint32 p : pConsumidos)
        if (it.Primeira(p)) {
            it.Editar();
            it.Escrever("VALOR_DESCONTO", TPZ_Numeric::Arredondar(d * it.D("QUANTIDADE"), 2));
            it.Marcar(m.ID);
            it.e->Gravar();
            // Read back from the field, so the sum holds what the row really kept.
            lSoma += it.D("VALOR_DESCONTO");
            lUltima = it.d()->RecNo();
        }
    // 10.00 over three single units gives 3.33 each, 9.99 in all, and the last row is raised to
    // 3.34. pTotal also counts units on a product's further rows, which the loop does not visit;
    // their share lands here as well.
    if (lUltima != 0 && !Zero(TPZ_Numeric::Arredondar(lSoma, 2) - TPZ_Numeric::Arredondar(D, 2))) {
        it.d()->SetRecNo(lUltima);
        it.Editar();
        it.Escrever("VALOR_DESCONTO", TPZ_Numeric::Arredondar(it.D("VALOR_DESCONTO") + D - lSoma, 2));
        it.Marcar(m.ID);
        it.e->Gravar();
    }
}

}  // namespace

// Goes through the promotions in the order of the settings. A promotion that is met uses up its
// products, so the first one wins and later ones see what remains. Without settings or an item
// entity nothing happens.
void TOtr_PedidoDesconto::SetDescontoMultiProd(qint32 pEmpresa, TMov_PedidoItem *pPedidoItem)
{
    if (!GSysCfg() || !pPedidoItem)
        return;
    // A copy of its own, so the list stays the same while items are written.
    const QList<TPedidoDesconto_MultiProd_Main> lPromocoes = GSysCfg()->Empresa(pEmpresa)->Venda()->Descontos;
    if (lPromocoes.isEmpty())
        return;
    const TItens it{pPedidoItem};
    TControlesDesligados lDesligados(it.d());
    TMov_Pedido *lPedido = pPedidoItem->Pedido();
    // Zero stands for an order without a table, and Novo then leaves the table of a new line
    // alone.
    const qint32 lTabelaPedido =
        lPedido && !lPedido->Campo(S("FK_TABELA_PRECO"))->IsNull() ? lPedido->Campo(S("FK_TABELA_PRECO"))->AsInteger() : 0;
    QList<qint32> lDisponiveis;
    // If all rows are gifts, no product is consumed: lConsumidos stays empty and lUltimo is 0.
    bool lTemNaoBrinde = false;
    for (it.d()->First(); !it.d()->Eof(); it.d()->Next()) {
        if (!it.Brinde())
            lTemNaoBrinde = true;
        if (!lDisponiveis.contains(it.I("FK_PRODUTO")) && Zero(it.D("VALOR_DESCONTO")))
            lDisponiveis.append(it.I("FK_PRODUTO"));
    }
    // The database's date without the time, so a promotion still holds through the whole of its
    // final day. A period is tested only when both ends are set.
    const TDateTime lHoje = DateOf(TBaseDadosPadrao::BD()->GetDateTime());
    for (const TPedidoDesconto_MultiProd_Main &m : lPromocoes) {
        if (lDisponiveis.isEmpty())
            break;
        if (m.DATA_INICIAL > 0 && m.DATA_FINAL > 0 && (lHoje < DateOf(m.DATA_INICIAL) || lHoje > DateOf(m.DATA_FINAL)))
            continue;
        // A promotion without a quantity would divide by zero.
        if (m.QUANTIDADE <= 0)
            continue;
        int lCasados = 0;
        double lTotal = 0;
        QList<qint32> lConsumidos;
        for (const TPedidoDesconto_MultiProd_Produto &p : m.PRODUTOS) {
            if (!lDisponiveis.contains(p.PRODUTO_ID))
                continue;
            ++lCasados;
            // Adds up all rows of the product, since the same product may stand on several lines.
            for (it.d()->First(); !it.d()->Eof(); it.d()->Next())
                if (it.I("FK_PRODUTO") == p.PRODUTO_ID)
                    lTotal += it.D("QUANTIDADE");
            if (lTemNaoBrinde && !lConsumidos.contains(p.PRODUTO_ID))
                lConsumidos.append(p.PRODUTO_ID);
        }
        if (lCasados == 0 || lTotal < m.QUANTIDADE)
            continue;
        // Seven units with a quantity of 3 meet the promotion twice; a limit of 1 per order brings
        // that down to 1. A limit of 0 means none.
        double n = std::trunc(lTotal / m.QUANTIDADE);
        if (m.LIMITE_POR_PEDIDO != 0 && n > m.LIMITE_POR_PEDIDO)
            n = m.LIMITE_POR_PEDIDO;
        if (n < 1)
            continue;
        // Done before the discount is written and whatever the type, so no later promotion counts
        // these products again.
        for (qint32 p : lConsumidos)
            lDisponiveis.removeAll(p);
        const qint32 lUltimo = lConsumidos.isEmpty() ? 0 : lConsumidos.last();
        switch (m.TIPO) {
        case TPdDs_MultiProduto_LeveXPagueY:
            LeveXPagueY(m, it, lConsumidos);
            break;
        case TPdDs_MultiProduto_PrecoFixo:
            PrecoFixo(m, it, lConsumidos, n, lTabelaPedido);
            break;
        case TPdDs_MultiProduto_PresenteAdicional:
            PresenteAdicional(m, it, lConsumidos, lUltimo, n, Escolhedor());
            break;
        case TPdDs_MultiProduto_DescontoAdicional:
            DescontoAdicional(m, it, n);
            break;
        case TPdDs_MultiProduto_DescontoVariavel: {
            // The percentage is thinned over all units counted: 10 percent on 3 units, met once
            // among 4, becomes 7.5 percent on the rows.
            const double p = m.DESCONTO_VARIAVEL * (m.QUANTIDADE / lTotal) * n;
            NoPrimeiroDeCada(m, it, lConsumidos, "PERCENTUAL_DESCONTO", [p](double) { return p; });
            break;
        }
        case TPdDs_MultiProduto_DescontoFixo:
            DescontoFixo(m, it, lConsumidos, n, lTotal);
            break;
        // Here the percentage goes on undiluted, however many times the quantity is met.
        case TPdDs_MultiProduto_DescontoXAcimaDeYProdutos:
            NoPrimeiroDeCada(m, it, lConsumidos, "PERCENTUAL_DESCONTO",
                             [&m](double) { return m.DESCONTO_VARIAVEL; });
            break;
        default:
            break;
        }
    }
}

// Finds the rows by the rule id in FK_DESC_AUTO, clears the mark and the discount, and gives gift
// lines a table price again.
void TOtr_PedidoDesconto::ClearDescultoMulti(TMov_Pedido *pPedido, TMov_PedidoItem *pPedidoItem)
{
    if (!pPedidoItem)
        return;
    const TItens it{pPedidoItem};
    TControlesDesligados lDesligados(it.d());
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    const qint32 lTabelaPedido = pPedido && !pPedido->Campo(S("FK_TABELA_PRECO"))->IsNull()
                                     ? pPedido->Campo(S("FK_TABELA_PRECO"))->AsInteger()
                                     : 0;
    for (it.d()->First(); !it.d()->Eof(); it.d()->Next()) {
        const qint32 lRegra = it.I("FK_DESC_AUTO");
        if (lRegra == 0)
            continue;
        // The item stores the rule's id but not its type, so the type is looked up. Rows of other
        // rules, or of a rule no longer found, are left alone. The range test relies on the
        // multi-product types lying between these two enum values.
        const Variant lTipo = b->GetLookup(Variant(lRegra), S("ID"), S("PEDIDO_DESCONTO"), S("TIPO"));
        if (lTipo.IsNull() || lTipo.AsInteger() < TPdDs_MultiProduto_LeveXPagueY ||
            lTipo.AsInteger() > TPdDs_MultiProduto_DescontoXAcimaDeYProdutos)
            continue;
        it.Editar();
        it.F("FK_DESC_AUTO")->Clear();
        it.F("VALOR_DESCONTO")->SetAsFloat(0);
        if (it.Brinde()) {
            const auto Preco = [&](qint32 pTabela) {
                const Variant v = b->GetLookup(it.F("FK_PRODUTO")->AsVariant(), S("FK_PRODUTO"), S("PRODUTO_PRECO"),
                                               S("VALOR"), S("FK_TABELA_PRECO = %1").arg(pTabela));
                return v.IsNull() || v.IsEmpty() ? 0.0 : v.AsDouble();
            };
            // The row's own price table comes first and the order's second. If neither has a price
            // above zero, the line stays a gift at its present price.
            double lPreco = Preco(it.I("FK_TABELA_PRECO"));
            if (lPreco == 0)
                lPreco = Preco(lTabelaPedido);
            if (lPreco > 0) {
                it.F("BRINDE")->SetAsString(S("0"));
                it.F("VALOR_UNITARIO")->SetAsFloat(lPreco);
            }
        }
        it.e->Gravar();
    }
}
