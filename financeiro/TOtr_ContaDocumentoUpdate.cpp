/*
 * Rewrites the DOCUMENTO text of accounts and their instalments from a base text, and makes two
 * small updates to order links and order status. The three text methods decide whether the call
 * applies and which accounts it covers, then hand a select and a base text to Reescrever, which
 * does the numbering. Every write goes through TTransacao, which must be ended with Commit or
 * Rollback by whoever created it.
 */
#include "financeiro/TOtr_ContaDocumentoUpdate.h"

#include <memory>
#include <vector>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"

namespace {

// Without a loaded configuration the type is 0, which favours the order number.
int TipoNumeroDocumento()
{
    return GSysCfg() && GSysCfg()->Geral() ? int(GSysCfg()->Geral()->Financeiro()->CtaReceber()->TipoNumeroDocumento)
                                           : 0;
}

// The caller's transaction, or one of the default database's for this call.
class TTransacao {
public:
    // The destructor ends nothing, so each user commits on success and rolls back in its catch
    // block.
    explicit TTransacao(TAbsTransaction *pTrans)
    {
        if (!pTrans) {
            FPropria = std::make_unique<TAbsTransaction>(TBaseDadosPadrao::BD());
            pTrans = FPropria.get();
        }
        T = pTrans;
        T->StartTransaction();
    }
    void Commit() { T->Commit(); }
    void Rollback() { T->Rollback(); }
    TAbsTransaction *T;

private:
    std::unique_ptr<TAbsTransaction> FPropria;
};

// A and B hold the second and third columns of the select, or 0 where it has fewer.
struct TLinha {
    qint32 Id;
    int A, B;
};

// Values are bound by position, in the order of the parameters in the text. The rows are copied
// out and the query closed, so callers can update the same table while looping over them.
std::vector<TLinha> Ler(TAbsTransaction *t, const QString &pSQL, const std::vector<Variant> &pValores)
{
    std::vector<TLinha> r;
    TAbsQuery q(t);
    q.SQL().SetText(pSQL);
    for (int i = 0; i < int(pValores.size()); ++i)
        q.Params(i).SetValue(pValores[i]);
    q.Open();
    for (; !q.Eof(); q.Next())
        r.push_back({q.Field(0).AsInteger(), q.FieldCount() > 1 ? q.Field(1).AsInteger() : 0,
                     q.FieldCount() > 2 ? q.Field(2).AsInteger() : 0});
    q.Close();
    return r;
}

// The texts of every account the selection names, with the base text B.
void Reescrever(TAbsTransaction *pTrans, const QString &pContas, const Variant &pChave, const QString &B)
{
    TAbsDataBase *lPadrao = TBaseDadosPadrao::BD();
    TTransacao t(pTrans);
    try {
        TAbsDataBase *b = t.T->AbsDataBase();
        const std::vector<TLinha> lContas = Ler(t.T, pContas, {pChave});
        const int n = int(lContas.size());
        QChar L = QLatin1Char('A');
        for (const TLinha &c : lContas) {
            // A single account keeps the base text; two of them become A-NT:1234 and B-NT:1234.
            const QString H = n < 2 ? B : QString(L) + S("-") + B;
            b->ExecuteSQL(t.T, S("update CONTA set DOCUMENTO = :DOCUMENTO where ID = :ID"), {Variant(H), Variant(c.Id)});
            // Instalments marked ST are left out, so they do not count in the k/m numbering. The
            // coalesce keeps those without a document, which a plain not like would drop.
            const std::vector<TLinha> lParcelas =
                Ler(t.T,
                    S("select ID, coalesce(COBRANCA_TIPO, 0), coalesce(FK_CONTA_CORRENTE, 0) from CONTA_PARCELA "
                      "where FK_CONTA = :CONTA and coalesce(DOCUMENTO, '') not like '%ST%' order by DATA_VENCIMENTO, ID"),
                    {Variant(c.Id)});
            const int m = int(lParcelas.size());
            for (int k = 1; k <= m; ++k) {
                const TLinha &p = lParcelas[k - 1];
                bool l748 = false;
                if (c.A == 0 && p.A == 1) {
                    // The bank matters only for accounts with ORIGEM 0 and instalments with
                    // COBRANCA_TIPO 1.
                    const Variant v = lPadrao->GetLookup(Variant(p.B), S("ID"), S("CONTA_CORRENTE"), S("FK_BANCO"));
                    l748 = !v.IsNull() && !v.IsEmpty() && v.AsInteger() == 748;
                }
                // With three instalments the second is NT:1234/2 for bank 748 and NT:1234 2/3
                // otherwise. A single one is NT:1234 or NT:1234 1/1.
                const QString D = l748 ? (m < 2 ? H : H + S("/") + QString::number(k))
                                       : H + S(" ") + QString::number(k) + S("/") + QString::number(m);
                b->ExecuteSQL(t.T, S("update CONTA_PARCELA set DOCUMENTO = :DOCUMENTO where ID = :ID"),
                              {Variant(D), Variant(p.Id)});
            }
            // The new text still contains ST, so the next rewrite recognises these instalments
            // again.
            for (const TLinha &p : Ler(t.T, S("select ID from CONTA_PARCELA where FK_CONTA = :CONTA and "
                                              "DOCUMENTO like '%ST%' order by DATA_VENCIMENTO, ID"),
                                       {Variant(c.Id)}))
                b->ExecuteSQL(t.T, S("update CONTA_PARCELA set DOCUMENTO = :DOCUMENTO where ID = :ID"),
                              {Variant(H + S(" / ST")), Variant(p.Id)});
            L = QChar(L.unicode() + 1);
        }
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
}

// Reescrever reads the columns by position, ID and then ORIGEM, and the order by ID gives each
// account the same letter on every run.
const char *kContasDaNota = "select ID, ORIGEM from CONTA where FK_NOTA_FISCAL = :NOTA order by ID";

}  // namespace

// An invoice without an order always takes its own number. One with an order does so only for
// types 2 and 3; under type 0 or 1 its texts are left alone.
void TOtr_ContaDocumentoUpdate::UpdateDocumentoNroNota(qint32 pNotaID, qint32 pNotaNro, TAbsTransaction *pTrans)
{
    const Variant lPedido =
        TBaseDadosPadrao::BD()->GetLookup(Variant(pNotaID), S("ID"), S("NOTA_FISCAL"), S("FK_PEDIDO"), {}, pTrans, false);
    const bool lSemPedido = lPedido.IsNull() || lPedido.IsEmpty() || lPedido.AsInteger() == 0;
    const int lTipo = TipoNumeroDocumento();
    if (!lSemPedido && lTipo != 2 && lTipo != 3)
        return;
    Reescrever(pTrans, S(kContasDaNota), Variant(pNotaID), S("NT:") + QString::number(pNotaNro));
}

// The counterpart for types 0 and 1; under other types nothing is written.
void TOtr_ContaDocumentoUpdate::UpdateDocumentoNroPedido(qint32 pNotaID, const QString &pPedidoNro, TAbsTransaction *pTrans)
{
    const int lTipo = TipoNumeroDocumento();
    if (lTipo != 0 && lTipo != 1)
        return;
    Reescrever(pTrans, S(kContasDaNota), Variant(pNotaID), S("PED:") + pPedidoNro);
}

// Finds accounts by their order instead of their invoice and ignores the configured type. An
// unknown order number changes nothing.
void TOtr_ContaDocumentoUpdate::UpdateDocumentoPedido(const QString &pPedidoNro, TAbsTransaction *pTrans)
{
    const Variant lId = TBaseDadosPadrao::BD()->GetLookup(Variant(pPedidoNro), S("NRO_PEDIDO"), S("PEDIDO"), S("ID"), {},
                                                          pTrans, false);
    if (lId.IsNull() || lId.IsEmpty())
        return;
    Reescrever(pTrans, S("select ID, ORIGEM from CONTA where FK_PEDIDO = :PEDIDO order by ID"), lId, S("PED:") + pPedidoNro);
}

// Accounts already linked to an order keep that link, so repeating the call is harmless.
void TOtr_ContaDocumentoUpdate::UpdateContaPedidoByNota(qint32 pNotaID, qint32 pPedidoID, TAbsTransaction *pTrans)
{
    TTransacao t(pTrans);
    try {
        t.T->AbsDataBase()->ExecuteSQL(t.T, S("update CONTA set FK_PEDIDO = :FK_PEDIDO where FK_NOTA_FISCAL = :NOTA and "
                                              "FK_PEDIDO is null"),
                                       {Variant(pPedidoID), Variant(pNotaID)});
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
}

// An ID that matches no order updates no row, and the call still commits.
void TOtr_ContaDocumentoUpdate::UpdatePedidoParaFaturado(qint32 pPedidoID, TAbsTransaction *pTrans)
{
    TTransacao t(pTrans);
    try {
        t.T->AbsDataBase()->ExecuteSQL(t.T, S("update PEDIDO set STATUS = 4 where ID = :ID"), {Variant(pPedidoID)});
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
}
