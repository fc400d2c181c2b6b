/*
 * Turns a settled sales order into a billed one and returns the id of its invoice. Execute first
 * refuses on permission, kind, customer and status, then adds up the totals and asks the operator,
 * all before its main transaction starts. Inside that transaction it locks the order, repeats the
 * status and invoice checks, writes the new status and calls the converter. Status and invoice are
 * therefore committed or rolled back together.
 */
#include "pedido/TOtr_PedidoFaturar.h"

#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "login/bPZ_ControleUsuario.h"
#include "pedido/TMov_VendaPedido.h"
#include "pedido/TOtr_PedidoFaturamento.h"
#include "pedido/uT_Pedido.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"
#include "Auxiliares.h"

namespace {

// One row of a read in pTransaction, started and ended here (nested when the caller's runs).
QList<Variant> Ler(TAbsTransaction *pTransaction, const QString &pSQL, qint32 pPedido)
{
    pTransaction->StartTransaction();
    try {
        TAbsQuery q(pTransaction);
        q.SQL().SetText(pSQL);
        // The parameter is looked up rather than demanded because the PARAMETROS query has no
        // :PEDIDO.
        if (TAbsParam *p = q.FindParam(S("PEDIDO")))
            p->SetAsInteger(pPedido);
        q.Open();
        QList<Variant> l;
        // Only the first row is copied; no row gives an empty list, which Inteiro and Numero read
        // as 0.
        if (!q.Eof())
            for (int i = 0; i < q.FieldCount(); ++i)
                l << q.Field(i).AsVariant();
        q.Close();
        pTransaction->Commit();
        return l;
    } catch (...) {
        pTransaction->Rollback();
        throw;
    }
}

qint32 Inteiro(const QList<Variant> &l, int i)
{
    return i < l.size() && !l.at(i).IsNull() && !l.at(i).IsEmpty() ? l.at(i).AsInteger() : 0;
}

double Numero(const QList<Variant> &l, int i)
{
    return i < l.size() && !l.at(i).IsNull() && !l.at(i).IsEmpty() ? l.at(i).AsDouble() : 0;
}

// The valid invoice of model 01 or NF-e of the order, 0 when none.
qint32 NotaDoPedido(TAbsTransaction *t, qint32 pPedido)
{
    return Inteiro(Ler(t, S("select first 1 ID from NOTA_FISCAL where FK_PEDIDO = :PEDIDO and STATUS not in (2, 4) and "
                            "MODELO_DOC_FISCAL in (0, 24)"),
                       pPedido),
                   0);
}

}  // namespace

// pPedido is dereferenced here, so it must not be null. It is kept as a plain pointer and has to
// outlive this object.
TOtr_PedidoFaturar::TOtr_PedidoFaturar(TMov_VendaPedido *pPedido)
    : TBase(TBaseOwner(pPedido->Transaction())), FPedido(pPedido)
{
}

void TOtr_PedidoFaturar::ExigirPermissao()
{
    if (!TPZ_ControleUsuario::Permissao(Modulo_FuncGerarNotaFiscal))
        throw TExceptionValidacao(S("Permissão de acesso negado!"));
}

void TOtr_PedidoFaturar::Passo(int pPasso)
{
    // OnPasso is optional, and calling an empty std::function would throw.
    if (OnPasso)
        OnPasso(pPasso);
}

qint32 TOtr_PedidoFaturar::Execute()
{
    ExigirPermissao();
    if (FPedido->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Erro ao gerar Nota Fiscal!\r\nPedido invalido!"));
    const qint32 lId = FPedido->Campo(S("ID"))->AsInteger();
    TAbsTransaction *t = Transaction();
    if (FPedido->Campo(S("LKP_TIPO_PEDIDO_TIPO"))->AsInteger() != TpPedTp_Venda)
        throw TExceptionValidacao(S("Somente Pedidos de Venda podem gerar Nota Fiscal !"));
    // When PARAMETROS has no customer the right side is 0, so only an order whose FK_CADASTRO
    // reads as 0 is refused.
    if (FPedido->Campo(S("FK_CADASTRO"))->AsInteger() == Inteiro(Ler(t, S("select first 1 FK_CLIENTE from PARAMETROS"), 0), 0))
        throw TExceptionValidacao(S("Não é possivel gerar Nota Fiscal para o Cliente \"Consumidor\"!"));
    const int lStatus = FPedido->Campo(S("STATUS"))->AsInteger();
    if (lStatus != PedSt_Baixado && lStatus != PedSt_Faturado)
        throw TExceptionValidacao(S("Somente pedidos Baixados podem ser Faturados!"));
    qint32 lNota = NotaDoPedido(t, lId);
    // An order already billed gives back its valid invoice and nothing is written. If it is billed
    // but has no valid invoice left, it goes on and can be invoiced again.
    if (lStatus == PedSt_Faturado && lNota != 0)
        return lNota;

    Passo(1);
    // One read for the totals: a service is a product of kind 1.
    const QList<Variant> lTotais =
        Ler(t,
            S("select coalesce(sum(iif(P.TIPO = 1, 0, cast(I.VALOR_UNITARIO as double precision) * I.QUANTIDADE)), 0), "
              "coalesce(sum(iif(P.TIPO = 1, cast(I.VALOR_UNITARIO as double precision) * I.QUANTIDADE "
              "- coalesce(I.VALOR_DESCONTO, 0) + coalesce(I.VALOR_ACRESCIMO, 0), 0)), 0) "
              "from PEDIDO_ITEM I left join PRODUTO P on (P.ID = I.FK_PRODUTO) where I.FK_PEDIDO = :PEDIDO"),
            lId);
    // Products are summed gross, services net of discount and surcharge: 2 products at 10.00 give
    // 20, and one service at 50.00 with 5.00 discount gives 45. An item whose product is not found
    // counts as a product, since its null kind fails the test for 1.
    const double lProdutos = Numero(lTotais, 0), lServicos = Numero(lTotais, 1);
    const bool lServicoNacional = GSysCfg() && GSysCfg()->Geral()->Fiscal()->ServicoUtiliza == NfeSrv_UtilizaNacional;
    if (lProdutos == 0 && !lServicoNacional)
        throw TExceptionValidacao(S("Não há produtos para gerar a nota!"));
    // The questions come before the order is taken: no row is held while the operator reads.
    const bool lIncluiServico = lServicoNacional && lServicos > 0 &&
                                TPortaMensagem::Perguntar(S("Deseja incluir os serviços na nota?"), true);
    // With no products, services of 80 and the answer No, this is false: the order still becomes
    // billed, but no invoice is made and 0 is returned.
    const bool lGerar = lProdutos > 0 || lIncluiServico;
    bool lCupom = false;
    if (lGerar && TOtr_PedidoFaturamento::ContarCupons(t, lId) > 0) {
        TOtr_PedidoFaturamento::ConfirmarCupom();
        lCupom = true;
    }

    t->StartTransaction();
    try {
        TOtr_PedidoFaturamento::TravarPedidos(t, {lId});
        // What another workstation committed before the order was taken.
        const int lStatusAgora = Inteiro(Ler(t, S("select STATUS from PEDIDO where ID = :PEDIDO"), lId), 0);
        if (lStatusAgora != lStatus)
            throw TExceptionValidacao(lStatusAgora == PedSt_Faturado
                                          ? TOtr_PedidoFaturamento::TextoFaturadoEmOutraEstacao()
                                          : TOtr_PedidoFaturamento::TextoAlteradoEmOutraEstacao());
        // lNota tells the two cases apart: non-zero means the invoice was there before the
        // questions, zero that it appeared since.
        if (TOtr_PedidoFaturamento::ContarNotas(t, lId) > 0)
            throw TExceptionValidacao(lNota != 0 ? S("Já existe Nota Fiscal para este pedido!")
                                                 : TOtr_PedidoFaturamento::TextoFaturadoEmOutraEstacao());
        // The status goes to the database before the converter runs, in the same transaction, so
        // an exception from the converter undoes it too.
        FPedido->Editar();
        FPedido->Campo(S("STATUS"))->SetAsInteger(PedSt_Faturado);
        FPedido->Gravar();
        FPedido->SendToDB();
        Passo(2);
        if (lGerar) {
            TOtr_PedidoFaturamento::TPedido p;
            // This object was created on the order entity's transaction, so passing it as owner
            // makes the converter join t.
            p.Dono = this;
            p.PedidoID = lId;
            p.IncluiServico = lIncluiServico;
            p.CupomConfirmado = lCupom;
            const QList<qint32> lNotas = TOtr_PedidoFaturamento::Faturar(p);
            // The converter may return several invoices; only the first id reaches the caller.
            if (!lNotas.isEmpty())
                lNota = lNotas.first();
        }
        Passo(3);
        t->Commit();
    } catch (...) {
        t->Rollback();
        // What the entity holds in memory went with the rollback.
        if (FPedido->DtSet()->State() == dsEdit)
            FPedido->Cancelar();
        throw;
    }
    return lNota;
}
