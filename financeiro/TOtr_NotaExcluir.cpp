/*
 * Deletes an invoice in a fixed sequence: take and check the instalments, delete the invoice's own
 * accounts, the invoice, then what belongs to its order and finally the order.
 * TOtr_ExcluiCaixaItem receives the same transaction, so its start and commit are nested in the
 * one opened here and a later failure undoes its work too. The two flags decide which of these
 * steps run.
 */
#include "financeiro/TOtr_NotaExcluir.h"

#include "Auxiliares.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TField.h"
#include "TTravaRegistro.h"
#include "financeiro/TOtr_ExcluiCaixaItem.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

// The statement must name its only parameter PEDIDO.
void Executar(TAbsTransaction *t, const char *pSQL, qint32 pPedido)
{
    TAbsQuery q(t);
    q.SQL().SetText(S(pSQL));
    q.ParamByName(S("PEDIDO")).SetAsInteger(pPedido);
    q.ExecSQL();
}

}  // namespace

// Static, so a new value applies to all instances; 10000 is ten seconds.
int TOtr_NotaExcluir::EsperaPelasParcelas = 10000;

TOtr_NotaExcluir::TOtr_NotaExcluir(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

// With both flags false only the invoice goes. pDeletaPedido alone deletes the order but keeps its
// accounts, unlinked from it; pDeletaConta alone deletes the accounts and keeps the order.
void TOtr_NotaExcluir::Execute(bool pDeletaPedido, bool pDeletaConta, TMov_NotaFiscal *pDtStNota)
{
    TAbsTransaction *t = pDtStNota->Transaction();
    const TField *lPedidoCampo = pDtStNota->Campo(S("FK_PEDIDO"));
    const qint32 lPedido = lPedidoCampo->IsNull() ? 0 : lPedidoCampo->AsInteger();
    const qint32 lNota = pDtStNota->Campo(S("ID"))->AsInteger();
    t->StartTransaction();
    try {
        if (pDeletaPedido || pDeletaConta) {
            // The instalments that go are taken first: one another workstation is
            // settling now is waited for, and what it stored is what is checked.
            // The invoice's own accounts count when they are to be deleted too.
            const int lNotaConta = pDeletaConta ? lNota : -1;
            // A negative result means the rows could not be taken within the wait. This condition
            // and the one in the check below must stay alike, or an instalment could be checked
            // without being held.
            if (TravarLinhas(t, S("select ID from CONTA_PARCELA where FK_CONTA in (select C.ID from CONTA C where "
                                  "C.FK_PEDIDO = ? or C.FK_NOTA_FISCAL = ?) with lock"),
                             {Variant(lPedido), Variant(lNotaConta)}, EsperaPelasParcelas) < 0)
                throw TExceptionValidacao(S("Não é possível excluir!\rUma duplicata desta nota está sendo baixada em "
                                            "outra estação: tente novamente."));
            TAbsQuery q(t);
            q.SQL().SetText(S("select first 1 CP.ID from CONTA_PARCELA CP\r"
                              "inner join CONTA C on (C.ID = CP.FK_CONTA)\r"
                              "where (C.FK_PEDIDO = :PEDIDO or C.FK_NOTA_FISCAL = :NOTA) and CP.STATUS <> :ABERTA"));
            q.ParamByName(S("PEDIDO")).SetAsInteger(lPedido);
            q.ParamByName(S("NOTA")).SetAsInteger(lNotaConta);
            q.ParamByName(S("ABERTA")).SetAsInteger(0);
            q.Open();
            const bool lPaga = !q.Eof();
            q.Close();
            if (lPaga)
                throw TExceptionValidacao(
                    S("Não é possível excluir!\rPois possui duplicatas(contas) pagas ou parcialmente pagas."));
        }
        TOtr_ExcluiCaixaItem lCaixa;
        // The invoice's accounts point to it through FK_NOTA_FISCAL, so they go before it.
        if (pDeletaConta)
            lCaixa.ExecuteNF(lNota, t);
        // The invoice carries FK_PEDIDO, so its deletion is sent before the order is deleted.
        pDtStNota->Excluir();
        pDtStNota->SendToDB();
        // This can still refuse, for a cheque or a settled account, after the invoice's deletion
        // was sent; the exception then brings the invoice back through the rollback.
        if (pDeletaConta)
            lCaixa.Execute(lPedido, t);
        // The accounts survive here, so their link is cleared before the order they point to
        // disappears.
        if (pDeletaPedido && !pDeletaConta)
            Executar(t, "update CONTA set FK_PEDIDO = null where FK_PEDIDO = :PEDIDO", lPedido);
        if (pDeletaConta)
            Executar(t, "delete from CONTA where FK_PEDIDO = :PEDIDO", lPedido);
        if (pDeletaPedido)
            Executar(t, "delete from PEDIDO where ID = :PEDIDO", lPedido);
        t->Commit();
    } catch (...) {
        t->Rollback();
        throw;
    }
}
