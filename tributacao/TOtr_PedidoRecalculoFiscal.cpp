/*
 * Recalculates an order's taxes in three ways: Execute lets a database procedure store them,
 * ExecuteRetorno reads the stored items into a new list, and Calcular works out a list in memory
 * through the calculator FTributo. The two database paths share FQuery and follow the same course:
 * start the transaction, close and refill the query, run it, close it and commit, or roll back and
 * rethrow. A fiscal divergence is a warning sent to onError, not a failure. ExecutePedido does the
 * same work as Execute.
 */
#include "tributacao/TOtr_PedidoRecalculoFiscal.h"

#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TCacheTBase.h"
#include "TPZ_Geral.h"
#include "tributacao/TOtr_FiscalTributoCalculo.h"
#include "enums/TModalidadeICMSST.h"
#include "enums/TNotaFiscalOperacaoFinalidade.h"

TOtr_PedidoRecalculoFiscal::TOtr_PedidoRecalculoFiscal(TBaseOwner AOwner, TAbsDataBase *pBase)
    : TOtr_PedidoRecalculoFiscalBase(AOwner, pBase), FQuery(std::make_unique<TAbsQuery>(Transaction()))
{
    FBuildBD = TCacheTBase::DaBase(Transaction()->AbsDataBase())->GetBuildBD();
    FTributo = TFiscalTributoCalculo::getIntance(nullptr);
    // Off the GUI thread the calculator is this object's own.
    FTributoProprio = !TPZ_Geral::IsMainThread();
}

// The choice was stored at construction, so it holds even if the object is destroyed on another
// thread. On the GUI thread the calculator is not this object's and must survive it.
TOtr_PedidoRecalculoFiscal::~TOtr_PedidoRecalculoFiscal()
{
    if (FTributoProprio)
        delete FTributo;
}

const QString &TOtr_PedidoRecalculoFiscal::MensagemDivergencia()
{
    static const QString l = QStringLiteral(
        "Atenção: verifique as informações fiscais dos produtos. Divergências podem causar rejeições, tributação "
        "incorreta e inconsistências nos documentos fiscais.");
    return l;
}

bool TOtr_PedidoRecalculoFiscal::Execute(qint32 pPedido, TTipoPedidoTipo pTipoPedido)
{
    TOtr_PedidoRecalculoFiscalBase::Execute(pPedido, pTipoPedido);
    // Outside the try, so a transaction that failed to start is not rolled back.
    Transaction()->StartTransaction();
    try {
        FQuery->Close();
        FQuery->SQL().SetText(QStringLiteral("select R_ERRO from SP_PEDIDO_RECALCULO_FISCAL(:PEDIDO)"));
        FQuery->ParamByName(QStringLiteral("PEDIDO")).SetAsInteger(pPedido);
        FQuery->Open();
        // Exactly S means divergence; an empty result or another value counts as none.
        const bool lDivergencia = !FQuery->Eof() && FQuery->FieldByName(QStringLiteral("R_ERRO")).AsString() == QLatin1String("S");
        FQuery->Close();
        // The handler is optional and runs before the commit, inside the try: if it throws, the
        // recalculation is rolled back. Otherwise the values are committed and the result is true,
        // divergence or not.
        if (lDivergencia && onError)
            onError(MensagemDivergencia());
        Transaction()->Commit();
    } catch (...) {
        FQuery->Close();
        Transaction()->Rollback();
        throw;
    }
    return true;
}

bool TOtr_PedidoRecalculoFiscal::ExecutePedido(qint32 pPedido, TTipoPedidoTipo pTipoPedido)
{
    TOtr_PedidoRecalculoFiscalBase::ExecutePedido(pPedido, pTipoPedido);
    return Execute(pPedido, pTipoPedido);
}

// An order without items gives an empty list, not null. The caller takes over both the list and
// its items and must free the two, as deleting the list alone leaves the items allocated.
TFiscalItemLista *TOtr_PedidoRecalculoFiscal::ExecuteRetorno(qint32 pPedido)
{
    TOtr_PedidoRecalculoFiscalBase::ExecuteRetorno(pPedido);
    auto lLista = std::make_unique<TFiscalItemLista>();
    Transaction()->StartTransaction();
    try {
        FQuery->Close();
        FQuery->SQL().SetText(QStringLiteral("select * from SP_PEDIDO_REC_FISCAL_RETURN(:PEDIDO)"));
        FQuery->ParamByName(QStringLiteral("PEDIDO")).SetAsInteger(pPedido);
        FQuery->Open();
        auto f = [&](const char *c) { return FQuery->FieldByName(QLatin1String(c)).AsFloat(); };
        auto i = [&](const char *c) { return FQuery->FieldByName(QLatin1String(c)).AsInteger(); };
        for (; !FQuery->Eof(); FQuery->Next()) {
            auto *t = new TFiscalItem;
            // Appended before its fields are read, so that an exception in a column below still
            // finds the item in the list to be freed.
            lLista->append(t);
            t->Identificacao = i("ITEM_ID");
            t->ProdutoId = i("FK_PRODUTO");
            t->Qtde = f("QUANTIDADE");
            t->ValorUnitario = f("VALOR_UNITARIO");
            t->AcrescimoPerc = f("ACRESCIMO_PERCENTUAL");
            t->AcrescimoValor = f("ACRESCIMO_VALOR");
            t->DescontoPerc = f("DESCONTO_PERCENTUAL");
            t->DescontoValor = f("DESCONTO_VALOR");
            t->FreteValor = f("FRETE_VALOR");
            t->SeguroValor = f("SEGURO_VALOR");
            t->IPIAliquota = f("PERCENTUAL_IPI");
            t->IPIValor = f("VALOR_IPI");
            t->IVAAliquota = f("IVA_PERCENTUAL");
            t->SubstTribBase = f("SUBS_TRIB_BASE");
            t->SubstTribValor = f("SUBS_TRIB_VALOR");
            t->SubstTribTipo = static_cast<TModalidadeICMSST>(i("SUBS_TRIB_TIPO"));
            t->SubstTribPautaValor = f("SUBS_TRIB_PAUTA");
            t->FcpBase = f("FCP_BASE");
            t->FcpAliquota = f("FCP_ALIQUOTA");
            t->FcpValor = f("FCP_VALOR");
            t->FcpSubstTribBase = f("FCP_ST_BASE");
            t->FcpSubstTribAliquota = f("FCP_ST_ALIQUOTA");
            t->FcpSubstTribValor = f("FCP_ST_VALOR");
            t->ICMSAliquota = f("ICMS_ALIQUOTA");
            t->ICMSAliquotaInterna = f("ICMS_PERCENTUAL_ALIQ_INTERNA");
            t->ICMSReducao = f("ICMS_REDUCAO");
            t->ICMSBase = f("ICMS_BASE");
            t->ICMSValor = f("ICMS_VALOR");
            t->Rtc_Base = f("RTC_BASE");
            t->Rtc_CBS = f("CBS_VALOR");
            t->Rtc_IBSUF = f("IBS_UF_VALOR");
            t->Rtc_IBSMUN = f("IBS_MUN_VALOR");
            t->Rtc_ISEL = f("ISEL_VALOR");
        }
        FQuery->Close();
        Transaction()->Commit();
    } catch (...) {
        FQuery->Close();
        Transaction()->Rollback();
        // The unique_ptr frees the list alone, so the items gathered so far are deleted here
        // before the exception goes on.
        qDeleteAll(*lLista);
        throw;
    }
    return lLista.release();
}

void TOtr_PedidoRecalculoFiscal::Calcular(qint32 pEmpresa, qint32 pCadastro, qint32 pTipoPedido,
                                          TFiscalItemLista &pProdutos)
{
    TOtr_PedidoRecalculoFiscalBase::Calcular(pEmpresa, pCadastro, pTipoPedido, pProdutos);
    // TipoDoTipoPedido writes to this only when it finds a kind, so the sale set here stays for an
    // unknown type. If type 7 does not exist, the calculator receives type 0 and TpPedTp_Venda.
    TTipoPedidoTipo lTipo = TpPedTp_Venda;
    // A type that does not exist calculates as a sale, with the first sales type.
    const qint32 lTipoPedido = TipoDoTipoPedido(pTipoPedido, lTipo) ? pTipoPedido : 0;
    for (TFiscalItem *p : pProdutos) {
        // The calculator holds these as its own state and can be shared on the GUI thread, so they
        // are set ahead of the call that uses them.
        FTributo->SetEmpresaId(pEmpresa);
        FTributo->SetClienteId(pCadastro);
        FTributo->SetFinalidade(NtFsOp_OperacaoNormalSt);
        FTributo->SetTipoPedido(lTipoPedido);
        TFiscalItemRec r;
        r.ProdutoId = p->ProdutoId;
        r.Qtde = p->Qtde;
        r.ValorUnitario = p->ValorUnitario;
        r.AcrescimoPerc = p->AcrescimoPerc;
        r.AcrescimoValor = p->AcrescimoValor;
        r.DescontoPerc = p->DescontoPerc;
        r.DescontoValor = p->DescontoValor;
        r.FreteValor = p->FreteValor;
        r.SeguroValor = p->SeguroValor;
        r.IPIAliquota = p->IPIAliquota;
        r.IPIValor = p->IPIValor;
        // r carries the inputs in and the taxes out. IPI goes both ways and the item takes the
        // value that comes back, while quantity, price, surcharge, discount, freight and insurance
        // stay as the caller gave them. If this throws, the items before it already hold new
        // values.
        FTributo->GetFiscalItemTributo(r, lTipo);
        p->IPIValor = r.IPIValor;
        p->IPIAliquota = r.IPIAliquota;
        p->IVAAliquota = r.IVAAliquota;
        p->SubstTribBase = r.SubstTribBase;
        p->SubstTribValor = r.SubstTribValor;
        p->SubstTribTipo = r.SubstTribTipo;
        p->SubstTribPautaValor = r.SubstTribPautaValor;
        p->FcpBase = r.FCPBase;
        p->FcpAliquota = r.FCPAliquota;
        p->FcpValor = r.FCPValor;
        p->FcpSubstTribBase = r.FCPSTBase;
        p->FcpSubstTribAliquota = r.FCPSTAliquota;
        p->FcpSubstTribValor = r.FCPSTValor;
        p->ICMSAliquota = r.ICMSAliquota;
        p->ICMSReducao = r.ICMSReducao;
        p->ICMSBase = r.ICMSBase;
        p->ICMSValor = r.ICMSValor;
        p->ICMSAliquotaInterna = r.ICMSAliquotaInterna;
        p->Rtc_Base = r.RTC_Base;
        p->Rtc_CBS = r.RTC_CBS;
        p->Rtc_IBSUF = r.RTC_IBSUF;
        p->Rtc_IBSMUN = r.RTC_IBSMun;
        p->Rtc_ISEL = r.RTC_ISEL;
    }
}
