/*
 * Works out everything an order drags along when it is deleted, cancelled or has its settlement
 * undone, and applies it as one unit of work. The public entry points gather a justification where
 * they need one and then meet in ExecutaOperacao, which opens the transaction, runs Executar and
 * turns its outcome into commit, rollback or rethrow. Executar locks first, checks next and only
 * then clears dependants, with the order's own row touched near the end because the earlier
 * queries still join through it. The helpers in the anonymous namespace take that same
 * transaction, so their writes share its fate.
 */
#include "notafiscal/uTOtr_PedidoExcluir.h"

#include <memory>
#include <vector>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TExceptionBancoDados.h"
#include "TPortaMensagem.h"
#include "TTravaRegistro.h"
#include "Variant.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "notafiscal/TOtr_NotaFiscalCancelar.h"
#include "notafiscal/TPortaNotaFiscal.h"
#include "pedido/bPZ_PedidoProcesso.h"
#include "pedido/uTOtr_LogPedidoPDV.h"
#include "pedido/uTOtr_PedidoProcessoControle.h"
#include "uT_TipoComumException.h"
#include "enums/TControleProcessoVenda.h"
#include "enums/TJustificativaTipo.h"
#include "enums/TLogPedidoTipo.h"
#include "enums/TStatusControleProcessoVenda.h"
#include "enums/TTipoControleProcessoVenda.h"
#include "enums/TUtilizaProcVenda.h"

namespace {

// One callback shared by the whole process, kept in a function-local static so that it exists on
// first use whatever the initialisation order of the other files. It is empty until
// SetPedirJustificativa runs, so callers test it before calling.
TOtr_PedidoExcluir::TPedirJustificativa &PedirJustificativa()
{
    static TOtr_PedidoExcluir::TPedirJustificativa p;
    return p;
}

// The three operation codes must stay contiguous: ExecutaOperacao accepts a code by testing the
// range from kExcluir to kCancelaBaixa.
constexpr int kExcluir = 0;
constexpr int kCancelar = 1;
constexpr int kCancelaBaixa = 2;
// Compared with TIPO_PEDIDO.TIPO, not with an operation code, although kCancelar has the same
// value 1. Sales carry TIPO 0 in the serial number query below.
constexpr int kTipoCompra = 1;

// One statement with its parameters in the worker's transaction.
class TComando {
public:
    TComando(TAbsTransaction *t, const char *pSQL) : q(t) { q.SQL().SetText(S(pSQL)); }
    // Returns the object itself so that parameters and the final call chain in one expression; the
    // temporary and its query live until that expression ends.
    TComando &P(const char *pNome, const Variant &pValor)
    {
        q.ParamByName(S(pNome)).SetValue(pValor);
        return *this;
    }
    void Executar() { q.ExecSQL(); }
    // Whether it finds a row.
    bool Existe()
    {
        // Closes the query before returning, so the answer holds no cursor open while the caller
        // goes on to change the same tables.
        q.Open();
        const bool r = !q.Eof();
        q.Close();
        return r;
    }
    // Reads the first pColunas values of the first row, or gives an empty vector when there is no
    // row. Calling front() on the result is therefore valid only after an empty() test or with a
    // query such as count(*), which yields a row even when nothing matches.
    std::vector<Variant> Primeira(int pColunas)
    {
        q.Open();
        std::vector<Variant> r;
        if (!q.Eof())
            for (int i = 0; i < pColunas; ++i)
                r.push_back(q.Field(i).AsVariant());
        q.Close();
        return r;
    }
    TAbsQuery q;
};

// Turns "no ID" into a database null, so a foreign key column is left unset instead of pointing at
// a record 0.
Variant NuloSeZero(qint32 v)
{
    return v == 0 ? Variant::Null() : Variant(v);
}

// Reverses the order's active flex movements; false when the operator declined.
bool EstornaFlex(TAbsTransaction *t, qint32 pPedido, const QString &pHistorico)
{
    // Only movements with STATUS 0 count as active here. An order without them skips the question
    // and the first update, but its flex totals are still zeroed below.
    if (TComando(t, "select flex.FK_PEDIDO\rfrom CONTA_FLEX flex\rwhere flex.FK_PEDIDO = :FK_PEDIDO and flex.STATUS=:STATUS")
            .P("FK_PEDIDO", pPedido)
            .P("STATUS", 0)
            .Existe()) {
        // Asked before this function writes anything. The false result does not roll back by
        // itself; the callers raise EAbort, and that undoes the earlier steps of the operation.
        if (!TPortaMensagem::Perguntar(S("Este pedido já possui movimentação de conta flex!\rCaso continue com a "
                                         "operação, a movimentação será inativada.\r\rDeseja realmente continuar?"),
                                       true))
            return false;
        // The movements are kept as history and only switched from STATUS 0 to 1. The old status
        // needs a parameter name of its own because the same column is both set and filtered.
        TComando(t, "Update CONTA_FLEX flex set Status = :STATUS, HISTORICO =:HISTORICO \r"
                    "where flex.FK_PEDIDO = :FK_PEDIDO and flex.STATUS=:STATUS_ANTIGO")
            .P("STATUS", 1)
            .P("HISTORICO", pHistorico)
            .P("FK_PEDIDO", pPedido)
            .P("STATUS_ANTIGO", 0)
            .Executar();
    }
    TComando(t, "Update PEDIDO ped set TOTAL_FLEX = 0 \rwhere ped.ID = :FK_PEDIDO").P("FK_PEDIDO", pPedido).Executar();
    TComando(t, "Update PEDIDO_ITEM pedit set VALOR_FLEX = 0 \rwhere pedit.FK_PEDIDO = :FK_PEDIDO")
        .P("FK_PEDIDO", pPedido)
        .Executar();
    return true;
}

// Unlinks the service order of the order and reopens it when nothing else holds it.
void LiberaOS(TAbsTransaction *t, qint32 pPedido)
{
    struct TLado {
        const char *busca, *solta, *outro;
    };
    // An order can be tied to a service order through either of two columns. Each row holds the
    // search by one column, the statement that clears it, and a count that is 1 when the opposite
    // column is empty as well.
    const TLado kLados[] = {
        {"select first 1 ID from OS where FK_PEDIDO = :PEDIDO", "update OS \rset FK_PEDIDO=null where ID=:ID",
         "select count(*) from OS where ID = :ID and FK_PEDIDO_SERVICO is null"},
        {"select first 1 ID from OS where FK_PEDIDO_SERVICO = :PEDIDO", "update OS \rset FK_PEDIDO_SERVICO=null where ID=:ID",
         "select count(*) from OS where ID = :ID and FK_PEDIDO is null"},
    };
    for (const TLado &l : kLados) {
        const std::vector<Variant> lOS = TComando(t, l.busca).P("PEDIDO", pPedido).Primeira(1);
        if (lOS.empty())
            continue;
        // Example: service order 7 has FK_PEDIDO 50 and FK_PEDIDO_SERVICO 51. Removing order 50
        // clears the first column, the count gives 0 and the status stays. Removing order 51 later
        // clears the second, the count gives 1 and STATUS goes back to 0.
        const Variant lId = lOS.front();
        TComando(t, l.solta).P("ID", lId).Executar();
        if (TComando(t, l.outro).P("ID", lId).Primeira(1).front().AsInteger() > 0)
            TComando(t, "update OS \rset  STATUS=:status where ID=:ID").P("status", 0).P("ID", lId).Executar();
        // The first side that finds a service order ends the search, so one call releases a single
        // link.
        return;
    }
}

// The order's serial numbers: a purchase's go unless a sale uses them (those are
// listed); a cancelled sale frees its own.
void TrataNumerosSerie(TAbsTransaction *t, qint32 pPedido, int pTipo, int pOperacao)
{
    // Taken for a purchase both when it is deleted and when it is cancelled; the operation code
    // matters only in the other branch.
    if (pTipo == kTipoCompra) {
        TAbsQuery q(t);
        q.SQL().SetText(S("Select Nro.ID, Nro.NRO_LOTE, Nro.NRO_SERIE\r"
                          "from PEDIDO_ITEM_GARANTIA      Gar\r"
                          "inner join PEDIDO_ITEM        PedIt   on (PedIt.ID = Gar.FK_PEDIDO_ITEM)\r"
                          "inner join PEDIDO             Ped     on (Ped.ID   = PedIt.FK_PEDIDO)\r"
                          "inner join PRODUTO_NRO_SERIE  Nro     on (Nro.ID   = Gar.FK_PRODUTO_NRO_SERIE)\r"
                          "inner join TIPO_PEDIDO        TpPed   on (TpPed.ID = Ped.FK_TIPO_PEDIDO and tpPed.TIPO = :CompraTipo)\r"
                          "where Ped.ID = :Ped_ID"));
        q.ParamByName(S("CompraTipo")).SetAsInteger(kTipoCompra);
        q.ParamByName(S("Ped_ID")).SetAsInteger(pPedido);
        q.Open();
        struct TNro {
            qint32 id;
            QString lote, serie;
        };
        // The rows are copied out and the query closed before the loop, since the loop deletes
        // from PRODUTO_NRO_SERIE, one of the tables being read.
        std::vector<TNro> l;
        for (; !q.Eof(); q.Next())
            l.push_back({q.Field(0).AsInteger(), q.Field(1).AsString(), q.Field(2).AsString()});
        q.Close();
        QString lMantidos;
        for (const TNro &n : l) {
            // A serial number counts as used when an item of an order whose type has TIPO 0 refers
            // to it.
            const bool lVendido = TComando(t, "select first 1 G.ID from PEDIDO_ITEM_GARANTIA G\r"
                                              "inner join PEDIDO_ITEM I on (I.ID = G.FK_PEDIDO_ITEM)\r"
                                              "inner join PEDIDO P on (P.ID = I.FK_PEDIDO)\r"
                                              "inner join TIPO_PEDIDO TP on (TP.ID = P.FK_TIPO_PEDIDO and TP.TIPO = 0)\r"
                                              "where G.FK_PRODUTO_NRO_SERIE = :ID")
                                      .P("ID", n.id)
                                      .Existe();
            // Kept numbers do not stop the operation. With three serials of which one was sold,
            // two are deleted and the third goes into a single warning at the end, after which the
            // caller continues.
            if (lVendido)
                lMantidos += S("\r\nNro. Lote: ") + n.lote + S(" / Nro. Série: ") + n.serie;
            else
                TComando(t, "DELETE FROM produto_nro_serie WHERE ID = :ID").P("ID", n.id).Executar();
        }
        if (!lMantidos.isEmpty())
            TPortaMensagem::Avisar(S("Não foi possível excluir o(s) seguintes Nro(s). Série(s) pois existe vinculo com "
                                     "pedido de venda!\r\n") +
                                   lMantidos);
    } else if (pOperacao == kCancelar) {
        // Reached for a cancelled order that is not a purchase. The numbers are found through its
        // items, which a cancellation leaves in place. Deleting such an order matches neither
        // branch, so no serial number is handled here.
        TComando(t, "DELETE FROM produto_nro_serie se WHERE se.id IN\r(SELECT\r   s.id\r FROM\r   PEDIDO_ITEM I\r"
                    " INNER JOIN pedido_item_garantia g ON (i.id                   = g.fk_pedido_item)\r"
                    " INNER JOIN produto_nro_serie    s ON (g.fk_produto_nro_serie = s.id)\r"
                    " WHERE i.fk_pedido = :id_pedido)")
            .P("id_pedido", pPedido)
            .Executar();
    }
}

// The walk-back of a cancelled settlement, inside the operation's transaction.
void VoltaProcessoBaixa(TAbsTransaction *t, qint32 pPedido, qint32 pEmpresa)
{
    TOtr_PedidoProcessoControle &c = TOtr_PedidoProcessoControle::Instancia();
    // The delivery release is walked back only where the company uses that step, first from its
    // finished and then from its started state. The settlement release follows in either case.
    // Passing t keeps these changes inside the operation, so a later failure reverts them too.
    if (TPZ_PedidoProcesso::PedidoProcessoAtualInfo(pEmpresa, TTpCtrlPrVn_LiberacaoControleEntrega).Utiliza
        != TUtlProcVenda_Nao) {
        c.VoltarProcessoAnterior(pPedido, TTpCtrlPrVn_LiberacaoControleEntrega, TSitCtrlPrVn_Finalizado, false, t);
        c.VoltarProcessoAnterior(pPedido, TTpCtrlPrVn_LiberacaoControleEntrega, TSitCtrlPrVn_Iniciado, false, t);
    }
    c.VoltarProcessoAnterior(pPedido, TTpCtrlPrVn_LiberacaoBaixa, TSitCtrlPrVn_Finalizado, false, t);
}

bool EmpresaControlaProcesso(qint32 pEmpresa)
{
    // Missing global settings or an unknown company count as "does not control the process", so
    // the callers skip the walk-back instead of failing.
    TSysCfgEmpresa *e = GSysCfg() ? GSysCfg()->Empresa(pEmpresa) : nullptr;
    return e && e->Venda()->ControlaProcessoVenda == TCtrlPrVn_Sim;
}

}  // namespace

TOtr_PedidoExcluir::TOtr_PedidoExcluir(TBaseOwner AOwner, TAbsDataBase *pBase) : TBase(AOwner, pBase) {}

void TOtr_PedidoExcluir::SetPedirJustificativa(TPedirJustificativa pPedir)
{
    // Replaces the callback for all instances, including those already created.
    PedirJustificativa() = std::move(pPedir);
}

void TOtr_PedidoExcluir::Excluir(qint32 pPedidoID, TAbsTransaction *pTrans)
{
    // Terminal 0 means the deletion writes no terminal log entry. The transaction is the caller's
    // when one is given.
    ExecutaOperacao(pPedidoID, kExcluir, 0, pTrans);
}

void TOtr_PedidoExcluir::ValidarJustificativa() const
{
    // Surrounding spaces do not count towards the length: "ERRO NO CAIXA" has 13 characters and is
    // refused however it is padded, while "ERRO DE DIGITACAO" has 17 and passes. The stored text
    // itself is not trimmed.
    const QString j = FJustificativa.trimmed();
    if (j.isEmpty())
        throw TExceptionValidacao(S("Digite a justificativa do Cancelamento!"));
    if (j.length() < 15)
        throw TExceptionValidacao(S("A justificativa do Cancelamento precisa ter no mínimo 15 caracteres!"));
}

void TOtr_PedidoExcluir::Cancelar(qint32 pPedidoID)
{
    QString lTexto;
    // Closing the input dialog raises an exception instead of returning quietly, so the caller can
    // tell that nothing was cancelled. No transaction has been opened at this point.
    if (!TPortaMensagem::Digitar(S("Justificativa do Cancelamento"), S("Justificativa"), lTexto))
        throw TExceptionValidacao(S("Operação Cancelada!"));
    FJustificativa = lTexto.toUpper();
    ValidarJustificativa();
    ExecutaOperacao(pPedidoID, kCancelar, 0, nullptr);
}

void TOtr_PedidoExcluir::CancelarViaPDV(qint32 pPedidoID, qint32 pTerminalID)
{
    if (FJustificativa.trimmed().isEmpty()) {
        qint32 lObs = 0;
        QString lTexto;
        // A dialog that was never installed is treated like one the operator dismissed: the order
        // stays as it is and the caller gets the same message.
        if (!PedirJustificativa() || !PedirJustificativa()(lObs, lTexto, TJstTp_CancelamentoPedido))
            throw TExceptionValidacao(S("Operação Cancelada!"));
        FJustificativa = lTexto;
        // The classification is kept beside the text and later lands in FK_OBSERVACAO_CANC, where
        // 0 is stored as null.
        FIdObservacao = lObs;
        ValidarJustificativa();
    }
    ExecutaOperacao(pPedidoID, kCancelar, pTerminalID, nullptr);
}

bool TOtr_PedidoExcluir::CancelaBaixa(qint32 pPedidoID, qint32 pTerminalID, TAbsTransaction *pTrans)
{
    return ExecutaOperacao(pPedidoID, kCancelaBaixa, pTerminalID, pTrans);
}

bool TOtr_PedidoExcluir::CancelaBaixaSemJustificativa(qint32 pPedidoID)
{
    // With terminal 0 and no transaction from outside, this variant leaves no terminal log and
    // works in the object's own transaction.
    return ExecutaOperacao(pPedidoID, kCancelaBaixa, 0, nullptr);
}

bool TOtr_PedidoExcluir::ExecutaOperacao(qint32 pPedidoID, int pOperacao, qint32 pTerminalID, TAbsTransaction *pTrans)
{
    // An unknown code is refused before anything is read or written.
    if (pOperacao < kExcluir || pOperacao > kCancelaBaixa)
        throw TExceptionValidacao(S("Operação Invalida!"));
    // Start, commit and rollback are called on whichever transaction is chosen here, including one
    // passed in by the caller.
    TAbsTransaction *t = pTrans ? pTrans : Transaction();
    t->StartTransaction();
    bool lResultado = true;
    try {
        Executar(t, pPedidoID, pOperacao, pTerminalID, lResultado);
    } catch (...) {
        // Catches everything, the EAbort of a declined question included, so that no exit by
        // exception leaves the transaction open; the original exception then goes on to the
        // caller.
        t->Rollback();
        throw;
    }
    // Comes from the operator keeping the deliveries. By then the accounts may already have been
    // deleted and a log entry made, so a plain return would not do: the rollback is what restores
    // them.
    if (!lResultado) {
        t->Rollback();
        return false;
    }
    t->Commit();
    return true;
}

void TOtr_PedidoExcluir::Executar(TAbsTransaction *t, qint32 pPedidoID, int pOperacao, qint32 pTerminalID,
                                  bool &pResultado)
{
    TAbsDataBase *lBase = t->AbsDataBase();
    // A user set explicitly wins over the one logged in. If neither exists the value is 0, which
    // AtualizaPedido stores as null.
    const qint32 lUsuario =
        FUsuarioID != 0 ? FUsuarioID : (DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->ID : 0);
    // Reads one column of the order through t, so the value is seen inside the transaction that
    // holds the locks.
    const auto Pedido = [&](const char *pCampo) {
        return lBase->GetLookup(Variant(pPedidoID), S("ID"), S("PEDIDO"), S(pCampo), QString(), t, false);
    };
    // The order and its instalments are taken before anything is read: a billing or
    // a settlement running at another workstation ends first, and what it left is
    // what this one decides on.
    if (TravarLinhas(t, S("select ID from PEDIDO where ID = ? with lock"), {Variant(pPedidoID)}, 10000) < 0)
        throw TExceptionValidacao(S("O pedido está sendo faturado ou alterado em outra estação. Nada foi feito: tente "
                                    "novamente."));
    if (TravarLinhas(t, S("select ID from CONTA_PARCELA where FK_CONTA in (select ID from CONTA where FK_PEDIDO = ?) "
                          "with lock"),
                     {Variant(pPedidoID)}, 10000) < 0)
        throw TExceptionValidacao(S("Uma parcela deste pedido está sendo baixada em outra estação. Nada foi feito: tente "
                                    "novamente."));
    const Variant lStatusV = Pedido("STATUS");
    // An empty status becomes -1, which matches neither refusal below. Status 3 is what a
    // cancellation writes further down, so a second cancellation, or a deletion of a cancelled
    // order, stops here.
    const int lStatus = Vazio(lStatusV) ? -1 : lStatusV.AsInteger();
    if (lStatus == 3)
        throw TExceptionValidacao(S("Este pedido já está cancelado!"));
    if (pOperacao == kCancelaBaixa && lStatus == 4)
        throw TExceptionValidacao(S("O pedido já foi faturado em outra estação."));
    const Variant lEmpresaV = Pedido("FK_EMPRESA");
    const qint32 lEmpresa = Vazio(lEmpresaV) ? 0 : lEmpresaV.AsInteger();
    // Only work coming from a terminal is logged. The authorising user is filled in just when one
    // was given, leaving the log's own default otherwise.
    if (pTerminalID != 0) {
        std::unique_ptr<TOtr_LogPedidoPDV> lLog(TBase::Create<TOtr_LogPedidoPDV>(t));
        lLog->Terminal = pTerminalID;
        lLog->Pedido = pPedidoID;
        lLog->Usuario = lUsuario;
        lLog->Justificativa = FJustificativa;
        lLog->FTipo = pOperacao == kCancelaBaixa ? LogPed_CancelouBaixaPedido : LogPed_CancelouPedido;
        if (FUsuarioPermissaoID != 0)
            lLog->PermissaoUsuario = FUsuarioPermissaoID;
        lLog->Execute();
    }
    // One instalment out of the open status 0 is enough to refuse: of three instalments with
    // statuses 0, 0 and 1, the third blocks all of the operations. The check has to precede the
    // deletion of CONTA, which it joins through.
    if (TComando(t, " Select first 1 CP.ID from CONTA CT\rinner join CONTA_PARCELA CP on (CP.FK_CONTA = CT.ID)\r"
                    "Where CT.FK_PEDIDO = :FK_PEDIDO\rand   CP.STATUS <> :ABERTA")
            .P("FK_PEDIDO", pPedidoID)
            .P("ABERTA", 0)
            .Existe())
        throw TExceptionValidacao(S("Não é possível excluir/cancelar este Pedido !\r"
                                    "Pois possui duplicatas(contas) pagas ou parcialmente pagas."));
    // Looks the type up again on each call, so it works only while the order row still exists. An
    // order without a type raises, and since TIPO is read for all operations, that happens before
    // any account is deleted.
    const auto TipoPedido = [&](const char *pCampo) {
        const Variant lTipo = Pedido("FK_TIPO_PEDIDO");
        if (Vazio(lTipo))
            throw TExceptionValidacao(S("Não foi possivel encontrar o tipo do pedido !"));
        return lBase->GetLookup(lTipo, S("ID"), S("TIPO_PEDIDO"), S(pCampo), QString(), t, false);
    };
    const Variant lTipoV = TipoPedido("TIPO");
    const int lTipo = Vazio(lTipoV) ? 0 : lTipoV.AsInteger();
    // The operator has a choice only when the settlement of a purchase with accounts is cancelled.
    // In the remaining cases the accounts go without a question.
    bool lApagaContas = true;
    if (pOperacao == kCancelaBaixa && lTipo == kTipoCompra
        && TComando(t, "select COUNT(ID) from CONTA where FK_PEDIDO = :FK_PEDIDO")
                   .P("FK_PEDIDO", pPedidoID)
                   .Primeira(1)
                   .front()
                   .AsInteger()
               > 0)
        lApagaContas = TPortaMensagem::Perguntar(
            S("Este pedido possui contas.\rDeseja excluir tambem as contas deste pedido?"), true);
    if (lApagaContas)
        TComando(t, "delete from CONTA where FK_PEDIDO = :FK_PEDIDO").P("FK_PEDIDO", pPedidoID).Executar();
    if (pOperacao == kCancelaBaixa) {
        if (TComando(t, "select it.FK_PEDIDO\rfrom pedido_entrega ent\r"
                        "inner join pedido_item it on (it.ID = ent.FK_PEDIDO_ITEM)\rwhere it.FK_PEDIDO = :FK_PEDIDO")
                .P("FK_PEDIDO", pPedidoID)
                .Existe()) {
            // The question comes before the deliveries are deleted, but after the accounts.
            // Answering no sets the result to false and leaves, and ExecutaOperacao then rolls
            // everything back.
            if (!TPortaMensagem::Perguntar(
                    S("Este pedido já possui entrega.\rAo cancelar a baixa, o controle de entrega também será excluído "
                      "e o pedido voltará para \"aberto\".\r\rDeseja realmente cancelar a baixa?"),
                    true)) {
                pResultado = false;
                return;
            }
            TComando(t, "delete from pedido_entrega et\r"
                        "where et.fk_pedido_item in (select it.id from pedido_item it where it.fk_pedido = :FK_PEDIDO)")
                .P("FK_PEDIDO", pPedidoID)
                .Executar();
            if (EmpresaControlaProcesso(lEmpresa) && TPZ_PedidoProcesso::SistemaControlaProcesso(pPedidoID, lEmpresa, -1))
                VoltaProcessoBaixa(t, pPedidoID, lEmpresa);
        }
        // Looks in Firebird's system catalogue first, because a statement naming CONTA_FLEX would
        // fail in a database without that table; there the flex step is skipped.
        if (TComando(t, "select rdb$relation_name from rdb$relations where rdb$relation_name = :NOME")
                .P("NOME", S("CONTA_FLEX"))
                .Existe()
            && !EstornaFlex(t, pPedidoID, S("CONTA INATIVADA - BAIXA CANCELADA")))
            throw EAbort();
    }
    // The cash entries follow the accounts: when the operator keeps the accounts of a purchase,
    // these stay too. The hook may be unset, and it receives t so that it can work in the same
    // transaction.
    if (lApagaContas && TPortaNotaFiscal::Instancia().ExcluirCaixaPedido)
        TPortaNotaFiscal::Instancia().ExcluirCaixaPedido(pPedidoID, t);
    if (pOperacao == kExcluir || pOperacao == kCancelar) {
        if (pOperacao == kCancelar && !EstornaFlex(t, pPedidoID, S("CONTA INATIVADA - PEDIDO CANCELADO")))
            throw EAbort();
        // Types marked "N" have their invoices deleted outright; with other values the invoices
        // are cancelled one by one and their rows kept.
        if (TipoPedido("NOTA_FISCAL_IMPRIME").AsString() == QLatin1String("N")) {
            try {
                TComando(t, "Delete from Nota_Fiscal where FK_PEDIDO = :PEDIDO").P("PEDIDO", pPedidoID).Executar();
            } catch (const TExceptionBancoDados &e) {
                // Only the violation of this one constraint is turned into a message the operator
                // can act on. The match is on the database's text, so renaming the constraint
                // would let the raw error through, as happens with other failures.
                if (e.Message().contains(S("violation of FOREIGN KEY constraint \"FK_NOTA_FISCAL_ITEM_LOTE_1\" on table "
                                           "\"NOTA_FISCAL_ITEM_LOTE\"")))
                    throw TExceptionValidacao(S("Não é possível excluir a nota, pois existem produtos que possui número "
                                                "de lote já utilizados!"));
                throw;
            }
        } else {
            // The IDs are collected and the query closed first, so that no cursor is open on
            // NOTA_FISCAL while its invoices are being cancelled.
            std::vector<qint32> lNotas;
            {
                TAbsQuery q(t);
                q.SQL().SetText(S("Select ID from NOTA_FISCAL Where FK_PEDIDO =:PEDIDO"));
                q.ParamByName(S("PEDIDO")).SetAsInteger(pPedidoID);
                for (q.Open(); !q.Eof(); q.Next())
                    lNotas.push_back(q.Field(0).AsInteger());
                q.Close();
            }
            if (!lNotas.empty()) {
                // One canceller serves all the invoices: progress and justification are set once,
                // and only the invoice ID changes. An exception on one invoice leaves the loop and
                // undoes those before it with the rest.
                std::unique_ptr<TOtr_NotaFiscalCancelar> c(TBase::Create<TOtr_NotaFiscalCancelar>(t));
                c->OnProgress = OnProgress;
                c->SetJustificativa(FJustificativa);
                for (const qint32 n : lNotas) {
                    c->SetNotaFiscalID(n);
                    c->Execute(true, true);
                }
            }
            // Needed because the order row is deleted at the end while these invoices remain. A
            // cancelled order keeps its row, so its invoices stay linked to it.
            if (pOperacao == kExcluir)
                TComando(t, "Update NOTA_FISCAL Set FK_PEDIDO = Null Where FK_PEDIDO = :PEDIDO")
                    .P("PEDIDO", pPedidoID)
                    .Executar();
        }
    }
    // Shared by the cancellation and the undone settlement, which differ in status and in the
    // references they pass. Both reset ENTREGA_STATUS to 0 and record user, time and reason.
    const auto AtualizaPedido = [&](int pStatus, const Variant &pSaida, const Variant &pObservacao,
                                    const Variant &pPermissao) {
        QString lSQL = S("Update Pedido Set\r STATUS                      = :STATUS,\r"
                         " ENTREGA_STATUS              = :ENTREGA_STATUS,\r"
                         " DATA_SAIDA_ENTRADA          = :DATA_SAIDA_ENTRADA, \r"
                         " FK_USUARIO_PED_CANCELAMENTO = :FK_USUARIO_PED_CANCELAMENTO,\r"
                         " DATA_CANCELAMENTO           = :DATA_CANCELAMENTO,\r"
                         " MOTIVO_CANCELAMENTO         = :MOTIVO_CANCELAMENTO,\r"
                         " FK_OBSERVACAO_CANC          = :FK_OBSERVACAO_CANC,\r"
                         " FK_USUARIO_PERMISSAO_CANC   = :FK_USUARIO_PERMISSAO_CANC");
        // The terminal column joins the statement only when there is a terminal, so a call without
        // one keeps the value already stored. The parameter below must be set under the same
        // condition.
        if (pTerminalID != 0)
            lSQL += S(",\r FK_TERMINAL                 = :FK_TERMINAL");
        lSQL += S("\r Where ID = :FK_PEDIDO");
        TAbsQuery q(t);
        q.SQL().SetText(lSQL);
        // Read once from the database, so both dates of one update carry the same instant and do
        // not depend on the workstation's clock.
        const Variant lAgora = Variant::FromDate(lBase->GetDateTime());
        q.ParamByName(S("STATUS")).SetAsInteger(pStatus);
        q.ParamByName(S("ENTREGA_STATUS")).SetAsInteger(0);
        q.ParamByName(S("DATA_SAIDA_ENTRADA")).SetValue(pSaida.IsEmpty() ? lAgora : pSaida);
        q.ParamByName(S("FK_USUARIO_PED_CANCELAMENTO")).SetValue(NuloSeZero(lUsuario));
        q.ParamByName(S("DATA_CANCELAMENTO")).SetValue(lAgora);
        q.ParamByName(S("MOTIVO_CANCELAMENTO")).SetAsString(FJustificativa);
        q.ParamByName(S("FK_OBSERVACAO_CANC")).SetValue(pObservacao);
        q.ParamByName(S("FK_USUARIO_PERMISSAO_CANC")).SetValue(pPermissao);
        if (pTerminalID != 0)
            q.ParamByName(S("FK_TERMINAL")).SetAsInteger(pTerminalID);
        q.ParamByName(S("FK_PEDIDO")).SetAsInteger(pPedidoID);
        q.ExecSQL();
    };
    if (pOperacao == kCancelar) {
        // The empty Variant() asks for the current time as DATA_SAIDA_ENTRADA.
        AtualizaPedido(3, Variant(), NuloSeZero(FIdObservacao), NuloSeZero(FUsuarioPermissaoID));
        LiberaOS(t, pPedidoID);
        TrataNumerosSerie(t, pPedidoID, lTipo, pOperacao);
        // Goes back a single step, from the finished delivery release, and only if the company
        // controls the process, the order takes part in it and that step is in use.
        if (EmpresaControlaProcesso(lEmpresa) && TPZ_PedidoProcesso::SistemaControlaProcesso(pPedidoID, lEmpresa, -1)
            && TPZ_PedidoProcesso::PedidoProcessoAtualInfo(lEmpresa, TTpCtrlPrVn_LiberacaoControleEntrega).Utiliza
                   != TUtlProcVenda_Nao)
            TOtr_PedidoProcessoControle::Instancia().VoltarProcessoAnterior(
                pPedidoID, TTpCtrlPrVn_LiberacaoControleEntrega, TSitCtrlPrVn_Finalizado, false, t);
    } else if (pOperacao == kCancelaBaixa) {
        // Here the switch is read from PARAMETROS_IMPRESSO through t, not from the loaded settings
        // that EmpresaControlaProcesso consults.
        const Variant lControla = lBase->GetLookup(Variant(lEmpresa), S("FK_EMPRESA"), S("PARAMETROS_IMPRESSO"),
                                                   S("CONTROLA_PROCESSO_VENDA"), QString(), t, false);
        // Status 1 replaces the settled one. The null references clear a classification and an
        // authorising user left by an earlier update.
        AtualizaPedido(1, Variant::Null(), Variant::Null(), Variant::Null());
        if (!Vazio(lControla) && lControla.AsInteger() == 1
            && TPZ_PedidoProcesso::SistemaControlaProcesso(pPedidoID, lEmpresa, -1))
            VoltaProcessoBaixa(t, pPedidoID, lEmpresa);
    } else {
        // For a deletion the links must be undone first: the serial number query joins PEDIDO and
        // PEDIDO_ITEM and would find nothing once the order is gone.
        LiberaOS(t, pPedidoID);
        TrataNumerosSerie(t, pPedidoID, lTipo, pOperacao);
        TComando(t, "Delete from PEDIDO Where ID = :FK_PEDIDO").P("FK_PEDIDO", pPedidoID).Executar();
    }
}
