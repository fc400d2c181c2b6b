/*
 * Deletes the finance rows hanging from an order or an invoice as one unit. NaTransacao supplies
 * the transaction and runs the step passed to it, and the deletes inside that step all use the
 * transaction it hands over. For an order, the cheques are checked and removed first, then the
 * accounts, then the batch links and cash items. A refusal is an exception thrown in the middle of
 * the step, so the deletes already made are undone by the rollback.
 */
#include "financeiro/TOtr_ExcluiCaixaItem.h"

#include <functional>
#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "financeiro/TOtr_ChequeValidar.h"
#include "uT_TipoComumException.h"

namespace {

// The state handed to ValidaCheque for each cheque; the cheque is deleted only if the validator
// accepts it with this value.
constexpr int kChequeCarteira = 0;

// pPasso inside pTrans (nested) or inside a transaction of its own.
void NaTransacao(TAbsTransaction *pTrans, const std::function<void(TAbsTransaction *)> &pPasso)
{
    // Filled only when the caller gave no transaction. It is declared outside the if so that it
    // outlives the step and the commit or rollback.
    std::unique_ptr<TAbsTransaction> lPropria;
    if (!pTrans) {
        lPropria.reset(TBaseDadosPadrao::BD()->GetNewAbsTransaction());
        pTrans = lPropria.get();
    }
    pTrans->StartTransaction();
    try {
        pPasso(pTrans);
        pTrans->Commit();
    } catch (...) {
        // The exception is passed on after the rollback, so a caller that has its own level open
        // can roll that back too.
        pTrans->Rollback();
        throw;
    }
}

// Binds a single integer; pParametro must match the name in pSQL, written without the colon.
void Executar(TAbsTransaction *t, const char *pSQL, const char *pParametro, qint32 pValor)
{
    TAbsQuery q(t);
    q.SQL().SetText(S(pSQL));
    q.ParamByName(S(pParametro)).SetAsInteger(pValor);
    q.ExecSQL();
}

}  // namespace

void TOtr_ExcluiCaixaItem::Execute(qint32 pPedidoID, TAbsTransaction *pTrans)
{
    NaTransacao(pTrans, [pPedidoID](TAbsTransaction *t) {
        // The validator reads committed states through a transaction of its own.
        TOtr_ChequeValidar lValidar(TBaseOwner(nullptr), TBaseDadosPadrao::BD());
        TAbsQuery q(t);
        // The order by keeps the links of one finance movement together, which the loop below
        // needs to recognise the last one. Movements without a cheque are not returned by the
        // inner joins.
        q.SQL().SetText(S("select FC.ID, FC.FK_FINANCEIRO, FC.FK_CHEQUE, FC.STATUS\r"
                          "from FINANCEIRO F\r"
                          "inner join FINANCEIRO_CHEQUE FC on (FC.FK_FINANCEIRO = F.ID)\r"
                          "where F.FK_PEDIDO = :FK_PEDIDO\r"
                          "order by FC.FK_FINANCEIRO, FC.ID"));
        q.ParamByName(S("FK_PEDIDO")).SetAsInteger(pPedidoID);
        q.Open();
        struct TLinha {
            qint32 Id, Financeiro, Cheque;
            int Status;
        };
        // The rows are copied and the cursor closed before anything is deleted, so the loop does
        // not read from a table it is changing and can look one row ahead.
        std::vector<TLinha> lLinhas;
        for (; !q.Eof(); q.Next())
            lLinhas.push_back({q.Field(0).AsInteger(), q.Field(1).AsInteger(), q.Field(2).AsInteger(),
                               q.Field(3).IsNull() ? 0 : q.Field(3).AsInteger()});
        q.Close();
        for (size_t i = 0; i < lLinhas.size(); ++i) {
            const TLinha &l = lLinhas[i];
            if (l.Status != 0 || !lValidar.ValidaCheque(l.Cheque, kChequeCarteira))
                throw TExceptionValidacao(S("Impossível Cancelar pois o cheque para este pagamento não está mais na "
                                            "empresa,\rou não pertence somente a este pagamento"));
            Executar(t, "delete from FINANCEIRO_CHEQUE where ID = :FK_FIN_CHEQUE", "FK_FIN_CHEQUE", l.Id);
            Executar(t, "delete from CHEQUE where ID = :FK_CHEQUE", "FK_CHEQUE", l.Cheque);
            // A movement may have several cheques, so it goes only after its last link. With links
            // 10 and 11 on movement 5 and link 12 on movement 6, movement 5 is deleted after link
            // 11 and movement 6 after link 12.
            if (i + 1 == lLinhas.size() || lLinhas[i + 1].Financeiro != l.Financeiro)
                Executar(t, "delete from FINANCEIRO where ID = :FINANCEIRO_ID", "FINANCEIRO_ID", l.Financeiro);
        }
        q.SQL().SetText(S("select first 1 CPF.FK_CONTA_PARCELA from CONTA C\r"
                          "inner join CONTA_PARCELA CP on (CP.FK_CONTA = C.ID)\r"
                          "inner join CONTA_PARCELA_FINANCEIRO CPF on (CPF.FK_CONTA_PARCELA = CP.ID)\r"
                          "where C.FK_PEDIDO = :FK_PEDIDO"));
        q.ParamByName(S("FK_PEDIDO")).SetAsInteger(pPedidoID);
        q.Open();
        const bool lBaixada = !q.Eof();
        q.Close();
        if (lBaixada)
            throw TExceptionValidacao(
                S("O Pagamento não pode ser alterado, pois a conta referente ao pagamento ja foi baixada."));
        // The instalments go before the accounts because the subselect finds them through the
        // CONTA rows.
        Executar(t, "delete from CONTA_PARCELA where FK_CONTA in (select C.ID from CONTA C where C.FK_PEDIDO = :FK_PEDIDO)",
                 "FK_PEDIDO", pPedidoID);
        Executar(t, "delete from CONTA where FK_PEDIDO = :FK_PEDIDO", "FK_PEDIDO", pPedidoID);
        {
            // Executar binds one parameter and this statement has two, hence the separate query.
            TAbsQuery d(t);
            d.SQL().SetText(S("delete from PEDIDO_LOTE where TIPO = :TIPO and FK_PEDIDO_DESTINO = :FK_PEDIDO"));
            d.ParamByName(S("TIPO")).SetAsInteger(1);
            d.ParamByName(S("FK_PEDIDO")).SetAsInteger(pPedidoID);
            d.ExecSQL();
        }
        Executar(t, "delete from CAIXA_ITEM where FK_PEDIDO = :FK_PEDIDO", "FK_PEDIDO", pPedidoID);
        Executar(t, "delete from PRE_CAIXA_ITEM where FK_PEDIDO = :FK_PEDIDO", "FK_PEDIDO", pPedidoID);
    });
}

void TOtr_ExcluiCaixaItem::ExecuteNF(qint32 pNotaID, TAbsTransaction *pTrans)
{
    // The instalments go with their accounts (the foreign key cascades).
    NaTransacao(pTrans, [pNotaID](TAbsTransaction *t) {
        // Nothing here looks at whether an instalment was settled; TOtr_NotaExcluir::Execute takes
        // and checks them before it calls this.
        Executar(t, "delete from CONTA where FK_NOTA_FISCAL = :FK_NOTA_FISCAL", "FK_NOTA_FISCAL", pNotaID);
    });
}
