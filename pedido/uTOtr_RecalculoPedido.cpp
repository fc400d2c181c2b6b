#include "pedido/uTOtr_RecalculoPedido.h"

#include <QCoreApplication>
#include <QThread>

#include "Auxiliares.h"
#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "pedido/TMov_Pedido.h"
#include "pedido/TMov_PedidoItem.h"
#include "pedido/TPortaJanelasVenda.h"
#include "pedido/uTravasVenda.h"
#include "tributacao/TOtr_PedidoRecalculoFiscalBase.h"
#include "tributacao/TOtr_PedidoRecalculoFiscalBaseFactory.h"
#include "uT_TipoComumException.h"
#include "enums/TUtlzIPIEmbutidoValUnitario.h"

namespace {

TSysCfgGeralVenda *Venda()
{
    return GSysCfg() && GSysCfg()->Geral() ? GSysCfg()->Geral()->Venda() : nullptr;
}

// The order-wide price-table rules stay off while repricing runs, and come back
// on at its end whatever happened.
struct TSemDescontoGlobal {
    TSemDescontoGlobal()
    {
        if (Venda())
            Venda()->DescontoGlobalQuantidadeAtivo = false;
    }
    ~TSemDescontoGlobal()
    {
        if (Venda())
            Venda()->DescontoGlobalQuantidadeAtivo = true;
    }
};

bool ComIpi()
{
    return Venda() && Venda()->DigitaValorUnitarioComIpi != tpUtlzIPIEmbutidoValUnitarioNao;
}

double Preco(qint32 pProduto, qint32 pTabela)
{
    const Variant v = TBaseDadosPadrao::BD()->GetLookup(Variant(pTabela), S("FK_TABELA_PRECO"), S("PRODUTO_PRECO"),
                                                        S("VALOR"), S("FK_PRODUTO=%1").arg(pProduto), nullptr, false);
    return v.IsNull() || v.IsEmpty() ? 0.0 : v.AsDouble();
}

void Executar(const QString &pSQL, const QList<QPair<QString, qint32>> &pParametros)
{
    TAbsTransaction t(TBaseDadosPadrao::BD(), S("TOtr_RecalculoPedido"));
    t.StartTransaction();
    try {
        TAbsSQL q(&t);
        q.SQL().SetText(pSQL);
        for (const auto &p : pParametros)
            q.ParamByName(p.first).SetAsInteger(p.second);
        q.ExecQuery();
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
}

void ValidarPedido(qint32 pPedidoID)
{
    if (pPedidoID != 0)
        return;
    TPortaMensagem::Avisar(S("Cód. do Pedido Inválido!"));
    throw EAbort(QString());
}

// Controls of a data set off while it is walked, and back on afterwards.
struct TSemControles {
    TAbsDtSet *d;
    explicit TSemControles(TAbsDtSet *pDtSet) : d(pDtSet) { d->DisableControls(); }
    ~TSemControles() { d->EnableControls(); }
};

void Repor(TMov_PedidoItem *i, double pPreco, qint32 pTabela, bool pTodosOsPrecos)
{
    i->Editar();
    if (ComIpi()) {
        if (pTodosOsPrecos)
            i->Campo(S("VALOR_UNITARIO"))->SetAsFloat(pPreco);
        i->Campo(S("VALOR_UNITARIO_IPI"))->SetAsFloat(pPreco);
    } else {
        i->Campo(S("VALOR_UNITARIO"))->SetAsFloat(pPreco);
    }
    i->Campo(S("FK_TABELA_PRECO"))->SetAsInteger(pTabela);
}

}  // namespace

TOtr_RecalculoPedido::TOtr_RecalculoPedido(TComponent *AOwner)
    : TComponent(AOwner),
      FRecalculoFiscal(TOtr_PedidoRecalculoFiscalBaseFactory::getVersion(
          TOtr_PedidoRecalculoFiscalBaseFactory::getBuildBD(TBaseDadosPadrao::BD()), nullptr))
{
}

TOtr_RecalculoPedido::~TOtr_RecalculoPedido() = default;

TOtr_RecalculoPedido *TOtr_RecalculoPedido::GetIntance(TComponent *Owner, TAbsStringEvent pOnError)
{
    TOtr_RecalculoPedido *r = nullptr;
    if (!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread()) {
        static TOtr_RecalculoPedido *lCompartilhada = new TOtr_RecalculoPedido(nullptr);
        r = lCompartilhada;
    } else {
        r = new TOtr_RecalculoPedido(Owner);
    }
    if (pOnError && r->FRecalculoFiscal)
        r->FRecalculoFiscal->onError = std::move(pOnError);
    return r;
}

void TOtr_RecalculoPedido::Recalcular(qint32 pPedidoID, qint32 pTabelaPrecoID)
{
    ValidarPedido(pPedidoID);
    if (pTabelaPrecoID == 0)
        throw TExceptionValidacao(S("Cód. da Tabela de Preço Inválida!"));
    {
        TSemDescontoGlobal lSem;
        const QString lPreco = S("(select coalesce(max(PP.VALOR), 0) from PRODUTO_PRECO PP\r"
                                 "  where PP.FK_PRODUTO = PI.FK_PRODUTO and PP.FK_TABELA_PRECO = :TABELA_PRECO)");
        // The IPI rate of the product's fiscal row in the company's fiscal group.
        const QString lIpi = S("coalesce((select first 1 PF.IPI_PERCENTUAL from PRODUTO_FISCAL PF\r"
                               "  where PF.FK_PRODUTO = PI.FK_PRODUTO and PF.FK_PRODUTO_FISCAL_GRUPO =\r"
                               "    (select first 1 CF.FK_PRODUTO_FISCAL_GRUPO from CADASTRO_FISCAL CF\r"
                               "      where CF.FK_CADASTRO = (select P.FK_EMPRESA from PEDIDO P where P.ID = :PEDIDO))), 0)");
        Executar(S("update PEDIDO_ITEM PI set\r"
                   "  VALOR_IPI = iif(PI.VALOR_IPI > 0, cast(%1 * PI.QUANTIDADE as D_MONETARIO) * %2 / 100, 0),\r"
                   "  VALOR_UNITARIO = %1,\r"
                   "  FK_TABELA_PRECO = :TABELA_PRECO,\r"
                   "  PERCENTUAL_IPI = %2\r"
                   "where PI.FK_PEDIDO = :PEDIDO and %1 > 0")
                     .arg(lPreco, lIpi),
                 {{S("TABELA_PRECO"), pTabelaPrecoID}, {S("PEDIDO"), pPedidoID}});
    }
    Recalcular(pPedidoID);
}

void TOtr_RecalculoPedido::Recalcular(TMov_Pedido *pMov_Pedido, TMov_PedidoItem *pMov_PedidoItem,
                                      qint32 pTabelaPrecoID, bool pSendToDB, bool pTravaMinVenda)
{
    TAbsDtSet *d = pMov_PedidoItem->DtSet();
    {
        TSemControles lPedido(pMov_Pedido->DtSet());
        TSemControles lItens(d);
        TSemDescontoGlobal lSem;
        const std::unique_ptr<TAbsMemDataSet> lLista = pTravaMinVenda ? NovaListaMinimoVenda() : nullptr;
        d->First();
        while (!d->Eof()) {
            const int lLinha = d->RecNo();
            const double lPreco = Preco(pMov_PedidoItem->Campo(S("FK_PRODUTO"))->AsInteger(), pTabelaPrecoID);
            if (lPreco > 0) {
                Repor(pMov_PedidoItem, lPreco, pTabelaPrecoID, true);
                const TRecordMinimoVenda r = pTravaMinVenda ? TfOtr_TravaMinimoVendaUtils::ExecuteList(pMov_PedidoItem, false)
                                                            : TRecordMinimoVenda{};
                if (r.Result == Result_Bloqueado && r.TipoTrava == ValorMinimo) {
                    const qint32 lItem = pMov_PedidoItem->Campo(S("ID"))->AsInteger();
                    const double lQtde = pMov_PedidoItem->Campo(S("QUANTIDADE"))->AsFloat();
                    pMov_PedidoItem->Cancelar();
                    AdicionarMinimoVenda(lLista.get(), lItem, r, lQtde);
                } else {
                    pMov_PedidoItem->Gravar();
                }
            }
            // A post that moved the row starts the walk again.
            if (d->RecNo() == lLinha)
                d->Next();
            else
                d->First();
        }
        if (lLista && !lLista->IsEmpty()) {
            if (TPortaJanelasVenda::ListaMinimoVenda(lLista.get(), false) == mrOk) {
                TAbsMemDataSet *l = lLista.get();
                for (l->First(); !l->Eof(); l->Next()) {
                    const qint32 lItem = l->FieldByName(S("ID"))->AsInteger();
                    for (d->First(); !d->Eof(); d->Next())
                        if (pMov_PedidoItem->Campo(S("ID"))->AsInteger() == lItem) {
                            Repor(pMov_PedidoItem,
                                  Preco(pMov_PedidoItem->Campo(S("FK_PRODUTO"))->AsInteger(), pTabelaPrecoID),
                                  pTabelaPrecoID, false);
                            pMov_PedidoItem->Gravar();
                            break;
                        }
                }
            } else {
                TPortaMensagem::Avisar(S("Produtos que não atingiram o valor mínimo, não trocaram de tabela!"));
            }
        }
    }
    if (!pSendToDB)
        return;
    pMov_Pedido->Gravar();
    pMov_Pedido->SendToDB();
    const qint32 lPedido = pMov_Pedido->Campo(S("ID"))->AsInteger();
    Recalcular(lPedido);
    pMov_Pedido->LoadFromDBChildrens({Variant(lPedido)});
}

void TOtr_RecalculoPedido::Recalcular(qint32 pPedidoID, bool, bool)
{
    ValidarPedido(pPedidoID);
    const std::vector<Variant> lPedido =
        TBaseDadosPadrao::BD()->GetLookup(Variant(pPedidoID), S("ID"), S("PEDIDO"), QStringList{S("ORIGEM"), S("IFOOD_ID")},
                                          QString(), nullptr, false);
    if (lPedido.empty() || lPedido[0].IsNull())
        throw TExceptionValidacao(S("Pedido %1 não encontrado!").arg(pPedidoID));
    const int lOrigem = lPedido[0].AsInteger();
    // The restaurant's own orders; a delivery platform's keep the fee they came with.
    if ((lOrigem == 5 || lOrigem == 7) && (lPedido[1].IsNull() || lPedido[1].AsString().isEmpty())) {
        TSemDescontoGlobal lSem;
        Executar(S("update PEDIDO set\r"
                   "  SERVICO_TAXA_VALOR = cast(coalesce(SERVICO_TAXA_PERCENTUAL, 0) * coalesce(TOTAL_PRODUTO, 0) / 100 "
                   "as D_MONETARIO),\r"
                   "  COVER_VALOR_TOTAL = coalesce(COVER_VALOR_UNIT, 0) * coalesce(COVER_QUANT, 0)\r"
                   "where ID = :PEDIDO"),
                 {{S("PEDIDO"), pPedidoID}});
    }
    if (FRecalculoFiscal)
        FRecalculoFiscal->Execute(pPedidoID);
}
