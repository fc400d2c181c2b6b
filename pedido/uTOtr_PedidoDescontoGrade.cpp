/*
 * Turns the take-and-pay quantities of a company's grade rules into money discounts on the items
 * of an order. The rules are read once per company and cached on the main thread, while another
 * thread reads its own copy for each call. A run first counts the order's units per grade and
 * notes the undiscounted rows, then goes back to the chosen rows by SEQUENCIA and writes them. The
 * counters of a run sit in the same objects as the rules, so they are zeroed before counting. The
 * entry by order id wraps this with loading, a status check and saving.
 */
#include "pedido/uTOtr_PedidoDescontoGrade.h"

#include <QCoreApplication>
#include <QThread>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "Auxiliares.h"
#include "Exception.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/TMov_Pedido.h"
#include "pedido/TMov_PedidoItem.h"
#include "pedido/uT_LimiteDesconto.h"

namespace {

// With no application object there is no thread to compare with, so the caller counts as being on
// the main thread and uses the cache.
bool NaThreadPrincipal()
{
    return !QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread();
}

// No lock guards this map, so it must be touched from the main thread alone; CarregaDescontoGrade
// checks that before coming here.
std::map<int, std::unique_ptr<TDescontoGrade>> &Cache()
{
    static std::map<int, std::unique_ptr<TDescontoGrade>> c;
    return c;
}

// Reads in a transaction of its own, not the order's. An error rolls back and goes on to the
// caller before anything is cached. A company without rules gives an empty object, which is cached
// like any other and saves the next query.
std::unique_ptr<TDescontoGrade> Ler(int pEmpresa)
{
    auto r = std::make_unique<TDescontoGrade>();
    TAbsTransaction t(TBaseDadosPadrao::BD(), S("TOtr_PedidoDescontoGrade"));
    t.StartTransaction();
    try {
        TAbsQuery q(&t);
        // The lowest rule id of a grade gives its quantities.
        q.SQL().SetText(S("select PR.ID, PD.FK_PRODUTO_GRADE, PD.LEVEX_QUANT_LEVE, PD.LEVEX_QUANT_PAGUE\r"
                          "from PEDIDO_DESCONTO PD\r"
                          "inner join PRODUTO_GRADE_ITEM PGI on (PGI.FK_PRODUTO_GRADE = PD.FK_PRODUTO_GRADE)\r"
                          "inner join PRODUTO PR on (PR.ID = PGI.FK_PRODUTO)\r"
                          "where ((current_date between PD.DATA_INICIO and PD.DATA_FINAL) or "
                          "(PD.DATA_INICIO is null and PD.DATA_FINAL is null))\r"
                          "  and PD.STATUS = 0 and PD.TIPO = 10 and PD.FK_EMPRESA = %1\r"
                          "order by PD.ID")
                            .arg(pEmpresa));
        q.Open();
        // The join gives one row per rule and product, so the same grade comes back many times.
        // The dates are tested here, at reading, and not again when a rule is applied.
        for (; !q.Eof(); q.Next()) {
            const int lProduto = q.FieldByName(S("ID")).AsInteger();
            const int lGrade = q.FieldByName(S("FK_PRODUTO_GRADE")).AsInteger();
            // A product met again keeps its first grade.
            if (!r->ListaItensGrade.contains(lProduto))
                r->ListaItensGrade.insert(lProduto, lGrade);
            // With rules 12 (take 3, pay 2) and 15 (take 6, pay 4) on one grade, the row of rule
            // 12 comes first and 3 and 2 stay.
            if (!r->DescontoGrade.count(lGrade)) {
                TClassDescontoGrade g;
                g.QTD_LEVE = q.FieldByName(S("LEVEX_QUANT_LEVE")).AsFloat();
                g.QTD_PAGUE = q.FieldByName(S("LEVEX_QUANT_PAGUE")).AsFloat();
                r->DescontoGrade.emplace(lGrade, g);
            }
        }
        q.Close();
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
    return r;
}

// The rules of the company: kept on the main thread, read afresh elsewhere.
TDescontoGrade *CarregaDescontoGrade(int pEmpresa, std::unique_ptr<TDescontoGrade> &pProprio)
{
    // Off the main thread pProprio owns the rules, so the returned pointer lives as long as the
    // caller's variable. Otherwise pProprio stays empty and the pointer is good until
    // EsquecerRegras.
    if (!NaThreadPrincipal()) {
        pProprio = Ler(pEmpresa);
        return pProprio.get();
    }
    auto &c = Cache();
    auto i = c.find(pEmpresa);
    if (i == c.end())
        i = c.emplace(pEmpresa, Ler(pEmpresa)).first;
    return i->second.get();
}

// The grade's own choice of limit: with both set and the operator's below the
// product's, the product's maximum.
class TPermiteDescontoGrade {
public:
    bool Permite(qint32 pProduto, double p)
    {
        try {
            const TSysCfgGeralVenda *v = GSysCfg() ? GSysCfg()->Geral()->Venda() : nullptr;
            double L;
            switch (v ? v->ControlaDescontoMaximo : 0) {
            case 0: L = LimiteDesconto::DoOperador(); break;
            case 1: L = LimiteDesconto::MaximoDoProduto(pProduto); break;
            case 2: {
                // Operator 5 and product 10 give 10; operator 15 and product 10 give 15; an
                // operator limit of 0 stays 0 whatever the product has.
                const double U = LimiteDesconto::DoOperador();
                const double P = LimiteDesconto::MaximoDoProduto(pProduto);
                L = U != 0 && U < P ? P : U;
                break;
            }
            default: return true;
            }
            // Tem is asked only when the percentage exceeds the limit.
            if (!LimiteDesconto::Excede(L, p, CasasDecimaisGerais()) || FPermissao.Tem())
                return true;
            TPortaMensagem::Avisar(S("Desconto automático não efetuado devido ao limite de desconto!"));
            return false;
        } catch (...) {
            // A limit that cannot be determined counts as a refusal, without a message.
            return false;
        }
    }

private:
    TPermissaoDescontoAcima FPermissao;
};

// A copy of the row as it was counted; Sequencia is the key that finds the row again after the
// cursor has moved.
struct TLinhaGrade {
    int Sequencia;
    qint32 Produto;
    double Unitario, Quantidade;
};

}  // namespace

void TOtr_PedidoDescontoGrade::EsquecerRegras()
{
    Cache().clear();
}

// Tells whether the company has any grade rule, not whether this order's items meet one. No order
// means false.
bool TOtr_PedidoDescontoGrade::ExisteDescontoGrade(TMov_Pedido *pPedido, TMov_PedidoItem *)
{
    std::unique_ptr<TDescontoGrade> lProprio;
    return pPedido &&
           !CarregaDescontoGrade(pPedido->Campo(S("FK_EMPRESA"))->AsInteger(), lProprio)->DescontoGrade.empty();
}

void TOtr_PedidoDescontoGrade::SetDescontoGrade(TMov_Pedido *pPedido, TMov_PedidoItem *pPedidoItem)
{
    std::unique_ptr<TDescontoGrade> lProprio;
    TDescontoGrade *r = CarregaDescontoGrade(pPedido->Campo(S("FK_EMPRESA"))->AsInteger(), lProprio);
    if (r->DescontoGrade.empty())
        return;
    // On the main thread these objects outlive the run, so the sums of the previous order are
    // still in them.
    for (auto &[g, c] : r->DescontoGrade)
        c.QTD_Total = c.Qtd_Desc = c.Qtd_Exec = 0;
    TAbsDtSet *d = pPedidoItem->DtSet();
    const auto F = [pPedidoItem](const char *c) { return pPedidoItem->Campo(QLatin1String(c)); };
    const auto V = [&F](const char *c) { return F(c)->IsNull() ? 0.0 : F(c)->AsFloat(); };
    d->DisableControls();
    try {
        std::vector<TLinhaGrade> lLinhas;
        std::vector<int> lGradeDaLinha;
        for (d->First(); !d->Eof(); d->Next()) {
            const auto i = r->ListaItensGrade.constFind(F("FK_PRODUTO")->AsInteger());
            if (i == r->ListaItensGrade.constEnd())
                continue;
            TClassDescontoGrade &c = r->DescontoGrade[*i];
            if (V("VALOR_DESCONTO") > 0) {
                c.Qtd_Desc += V("QUANTIDADE");
                continue;
            }
            c.QTD_Total += V("QUANTIDADE");
            lLinhas.push_back({F("SEQUENCIA")->AsInteger(), F("FK_PRODUTO")->AsInteger(), V("VALOR_UNITARIO"),
                               V("QUANTIDADE")});
            lGradeDaLinha.push_back(*i);
        }
        TPermiteDescontoGrade lLimite;
        for (auto &[lGrade, c] : r->DescontoGrade) {
            // A grade with an item already discounted is left alone; a rule
            // without a take quantity would divide by zero.
            if (c.Qtd_Desc > 0 || c.QTD_LEVE <= 0 || c.QTD_Total <= 0 || c.QTD_Total < c.QTD_LEVE)
                continue;
            // Take 3, pay 2 with 8 units: n is 2, the remainder 2, and 8 - (2 + 4) leaves 2 free
            // units.
            const double n = std::trunc(c.QTD_Total / c.QTD_LEVE);
            const double lResto = c.QTD_Total - n * c.QTD_LEVE;
            // Whole free units only.
            const double lLivres = std::floor(c.QTD_Total - (lResto + n * c.QTD_PAGUE) + 1e-9);
            std::vector<TLinhaGrade> lFila;
            for (size_t k = 0; k < lLinhas.size(); ++k)
                if (lGradeDaLinha[k] == lGrade)
                    lFila.push_back(lLinhas[k]);
            // The dearest variants first.
            std::stable_sort(lFila.begin(), lFila.end(),
                             [](const TLinhaGrade &a, const TLinhaGrade &b) { return a.Unitario > b.Unitario; });
            // With 3 units to give, a row of 2 at 30.00 gets 59.98 off and the next, 4 at 20.00,
            // gets 19.99 for one unit.
            double lDados = 0;
            while (lDados < lLivres && !lFila.empty()) {
                const TLinhaGrade l = lFila.front();
                const double g = std::min(std::floor(l.Quantidade + 1e-9), lLivres - lDados);
                // A row with less than one whole unit has nothing to give, and a zero price would
                // divide by zero in the percentage below.
                if (g <= 0 || l.Unitario <= 0) {
                    lFila.erase(lFila.begin());
                    continue;
                }
                if (!d->Locate(S("SEQUENCIA"), Variant(l.Sequencia))) {
                    lFila.erase(lFila.begin());
                    continue;
                }
                pPedidoItem->Editar();
                // The percentage serves the limit check alone; what is written is the amount. One
                // free unit of 4 at 10.00 is 9.99 off 40.00, or 24.975 percent.
                const double p = (l.Unitario - 0.01) * g * 100 / (l.Unitario * l.Quantidade);
                const bool lPermitido = lLimite.Permite(l.Produto, p);
                if (lPermitido)
                    F("VALOR_DESCONTO")->SetAsFloat((l.Unitario - 0.01) * g);
                pPedidoItem->Gravar();
                lDados += g;
                // A row discounted leaves the queue; a refused one is tried again
                // with the units still to give, so the walk always ends.
                if (lPermitido)
                    lFila.erase(lFila.begin());
            }
        }
    } catch (...) {
        d->EnableControls();
        throw;
    }
    d->EnableControls();
}

// Works inside the caller's transaction and leaves the commit to it. Orders with a status other
// than 0 or 1 are left as they are.
void TOtr_PedidoDescontoGrade::SetDescontoGrade(qint32 pPedidoId, TAbsTransaction *pTransacao)
{
    try {
        std::unique_ptr<TMov_Pedido> p(TBase::Create<TMov_Pedido>(pTransacao));
        auto *i = TBase::Create<TMov_PedidoItem>(p.get());
        p->LoadFromDBChildrens({Variant(pPedidoId)});
        const int lStatus = p->Campo(S("STATUS"))->AsInteger();
        if (p->DtSet()->IsEmpty() || (lStatus != 0 && lStatus != 1))
            return;
        p->Editar();
        SetDescontoGrade(p.get(), i);
        p->Gravar();
        p->SendToDB();
    } catch (const Exception &e) {
        // Rethrown as a plain Exception, so callers can rely on the message but not on a more
        // specific type.
        throw Exception(e.Message());
    } catch (const std::exception &e) {
        throw Exception(QString::fromUtf8(e.what()));
    }
}
