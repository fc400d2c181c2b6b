/*
 * Calculates the taxes of one item by sending its amounts to the database procedure GET_IMPOSTOS
 * and copying the answer into the same record. The caller sets company, customer, purpose and
 * order type first, then calls GetFiscalItemTributo, which clears old results, decides whether the
 * item is to be calculated and runs Calcular in a transaction. The settings serve item after item
 * until a failure clears most of them. getIntance hands out the calculator, and callers on the GUI
 * thread share one instance, its settings included.
 */
#include "tributacao/TOtr_FiscalTributoCalculo.h"

#include "SysUtils.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_Geral.h"
#include "TPZ_Numeric.h"
#include "uT_TipoComumException.h"
#include "enums/TModalidadeICMSST.h"

// 0x1C41 has bits 0, 6, 10, 11 and 12 set, one for each of the five kinds listed in the header.
// Reordering the enum or changing the list stops the build here.
static_assert(TOtr_FiscalTributoCalculo::TiposCalculados == 0x1C41);

namespace {

// The procedure takes its arguments by position, while Calcular fills them by name. A new argument
// needs its place in this text and a matching ParamByName.
const QString kSQLImpostos = QStringLiteral(
    "select * from GET_IMPOSTOS(:ID_EMPRESA, :ID_CLIENTE, :ID_TIPO_PEDIDO, :FINALIDADE, :ID_PRODUTO, "
    ":VALOR_UNITARIO, :QUANTIDADE, :VALOR_ACRESCIMO, :VALOR_DESCONTO, :VALOR_FRETE, :VALOR_SEGURO, "
    ":IPI_PERCENTUAL, :IPI_VALOR)");

// The PRODUTO.TIPO value that marks a service, which GetFiscalItemTributo leaves uncalculated.
constexpr qint32 kProdutoServico = 1;

// A result read as a fixed-point value of four places, as money is kept.
double Valor4(TAbsQuery &pQuery, const QString &pCampo)
{
    return pQuery.FieldByName(pCampo).AsCurrency().ToDouble();
}

void LimparResultados(TFiscalItemRec &pItem)
{
    // Zeroes the amounts so that a reused item does not show old taxes when the procedure is
    // skipped or returns no row. IPIAliquota is left alone because it is also an input, sent as
    // IPI_PERCENTUAL.
    pItem.IPIValor = 0;
    pItem.IVAAliquota = 0;
    pItem.SubstTribBase = 0;
    pItem.SubstTribValor = 0;
    pItem.ICMSAliquota = 0;
    pItem.ICMSReducao = 0;
    pItem.ICMSBase = 0;
    pItem.ICMSValor = 0;
    pItem.FCPBase = 0;
    pItem.FCPAliquota = 0;
    pItem.FCPValor = 0;
    pItem.FCPSTBase = 0;
    pItem.FCPSTAliquota = 0;
    pItem.FCPSTValor = 0;
    pItem.ICMSAliquotaInterna = 0;
    pItem.RTC_Base = 0;
    pItem.RTC_CBS = 0;
    pItem.RTC_CBSPercentual = 0;
    pItem.RTC_IBSUF = 0;
    pItem.RTC_IBSUFPercentual = 0;
    pItem.RTC_IBSMun = 0;
    pItem.RTC_IBSMUnPercentual = 0;
    pItem.RTC_ISEL = 0;
    pItem.RTC_ISELPercentual = 0;
    pItem.PISValor = 0;
    pItem.PISAliquota = 0;
    pItem.COFINSValor = 0;
    pItem.COFINSAliquota = 0;
}

// The shared instance of the GUI thread; it clears the reference itself when an
// owner frees it.
TOtr_FiscalTributoCalculo *gCompartilhado = nullptr;

}  // namespace

// FQuery is built on the raw pointer held by FTransaction, so FTransaction must stay declared
// before it in the class.
TOtr_FiscalTributoCalculo::TOtr_FiscalTributoCalculo(TComponent *AOwner)
    : TComponent(AOwner),
      FTransaction(std::make_unique<TAbsTransaction>(TBaseDadosPadrao::BD(), QStringLiteral("TOtr_FiscalTributoCalculo"))),
      FQuery(std::make_unique<TAbsQuery>(FTransaction.get()))
{
}

TOtr_FiscalTributoCalculo::~TOtr_FiscalTributoCalculo()
{
    // An owner that frees the shared instance must not leave getIntance a dangling one.
    if (gCompartilhado == this)
        gCompartilhado = nullptr;
    // The query goes first because it still refers to the transaction.
    FQuery.reset();
    FTransaction.reset();
}

void TOtr_FiscalTributoCalculo::Clear()
{
    // FFinalidade and the error event keep their values. A caller that goes on after a failure
    // must set company and customer again.
    FClienteId = 0;
    FEmpresaId = 0;
    FDataCompetencia = 0;
    FTipoPedido = 0;
}

bool TOtr_FiscalTributoCalculo::GetFiscalItemTributo(TFiscalItemRec &pItem, TTipoPedidoTipo pTipoPedido)
{
    // Comes before the early return, so a service or an uncalculated kind leaves with zeroed
    // amounts.
    LimparResultados(pItem);
    // Tests the kind's bit in the set. For a kind numbered 6, 0x1C41 shifted right by 6 is 0x71,
    // whose lowest bit is 1, so it is calculated; for one numbered 1 the shift gives 0xE20 and the
    // answer is false.
    const bool lCalculado = (TiposCalculados >> quint32(pTipoPedido)) & 1u;
    TAbsDataBase *lBase = FTransaction->AbsDataBase();
    const Variant lTipoProduto = lBase->GetLookup(Variant(pItem.ProdutoId), QStringLiteral("ID"),
                                                  QStringLiteral("PRODUTO"), QStringLiteral("TIPO"));
    // Services pay ISS, not these taxes.
    if (!lCalculado || TPZ_Numeric::VariantToInt(lTipoProduto, 0) == kProdutoServico)
        return lCalculado;

    // Reached only for a calculated kind whose product is not a service. A service has already
    // returned true with its amounts at zero.
    FTransaction->StartTransaction();
    try {
        Calcular(pItem, pTipoPedido);
        FTransaction->Commit();
    } catch (...) {
        FTransaction->Rollback();
        Clear();
        throw;
    }
    return lCalculado;
}

void TOtr_FiscalTributoCalculo::Calcular(TFiscalItemRec &pItem, TTipoPedidoTipo pTipoPedido)
{
    TAbsDataBase *lBase = FTransaction->AbsDataBase();
    // The ID found here stays for later calls, even when they pass another pTipoPedido. To have it
    // looked up again for a different kind, set TipoPedido to 0 first.
    if (FTipoPedido == 0) {
        const Variant lTipo = lBase->GetLookup(Variant(int(pTipoPedido)), QStringLiteral("TIPO"),
                                               QStringLiteral("TIPO_PEDIDO"), QStringLiteral("ID"));
        if (lTipo.IsNull() || lTipo.IsEmpty())
            throw TExceptionValidacao(QStringLiteral("Não existe tipo de pedido cadastrado do tipo %1!")
                                          .arg(int(pTipoPedido)));
        FTipoPedido = TPZ_Numeric::VariantToInt(lTipo, 0);
    }

    // The same text keeps the statement prepared from one item to the next (the
    // text of the lines ends with its line break).
    TAbsQuery &q = *FQuery;
    if (q.SQL().Text() != kSQLImpostos + QStringLiteral("\r\n"))
        q.SQL().SetText(kSQLImpostos);
    q.Prepare();
    q.ParamByName(QStringLiteral("ID_EMPRESA")).SetAsInteger(FEmpresaId);
    q.ParamByName(QStringLiteral("ID_CLIENTE")).SetAsInteger(FClienteId);
    q.ParamByName(QStringLiteral("ID_TIPO_PEDIDO")).SetAsInteger(FTipoPedido);
    // The purpose travels as the enum's number, so the order of that enum is part of the agreement
    // with the procedure.
    q.ParamByName(QStringLiteral("FINALIDADE")).SetAsInteger(int(FFinalidade));
    q.ParamByName(QStringLiteral("ID_PRODUTO")).SetAsInteger(pItem.ProdutoId);
    q.ParamByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(pItem.ValorUnitario);
    q.ParamByName(QStringLiteral("QUANTIDADE")).SetAsFloat(pItem.Qtde);
    q.ParamByName(QStringLiteral("VALOR_ACRESCIMO")).SetAsFloat(pItem.AcrescimoValor);
    q.ParamByName(QStringLiteral("VALOR_DESCONTO")).SetAsFloat(pItem.DescontoValor);
    q.ParamByName(QStringLiteral("VALOR_FRETE")).SetAsFloat(pItem.FreteValor);
    q.ParamByName(QStringLiteral("VALOR_SEGURO")).SetAsFloat(pItem.SeguroValor);
    q.ParamByName(QStringLiteral("IPI_PERCENTUAL")).SetAsFloat(pItem.IPIAliquota);
    // Cleared above: the procedure computes the IPI amount itself.
    q.ParamByName(QStringLiteral("IPI_VALOR")).SetAsFloat(pItem.IPIValor);
    q.Open();
    // No row is not an error: the amounts stay at zero, the transaction is committed and
    // GetFiscalItemTributo still returns true.
    if (q.Eof()) {
        q.Close();
        return;
    }

    // A flagged error is only announced, and the values returned are copied all the same. The
    // handler runs before that copy and inside the transaction, so an exception it throws rolls
    // back and clears the settings.
    if (q.FieldByName(QStringLiteral("R_ERRO")).AsString() == QLatin1String("S") && OnErroEvent && OnErroEnabled)
        OnErroEvent(QStringLiteral("Erro ao calcular os impostos do Produto: %1 de valor R$:%2")
                        .arg(pItem.ProdutoId)
                        .arg(FormatFloat(QStringLiteral("0.00"), pItem.ValorUnitario)));

    pItem.IPIValor = Valor4(q, QStringLiteral("R_VALOR_IPI"));
    // The rate sent is replaced by the rate returned, so calculating the same item again sends the
    // procedure's own figure.
    pItem.IPIAliquota = Valor4(q, QStringLiteral("R_PERCENTUAL_IPI"));
    // The invoice side has no guard of its own against a negative ST.
    if (Valor4(q, QStringLiteral("R_SUBS_TRIB_VALOR")) < 0) {
        // Base and amount are dropped together: an ST of -3.20 leaves both at 0, not a base
        // without its tax. An amount of exactly 0 takes the other branch and keeps the base
        // returned.
        pItem.SubstTribBase = 0;
        pItem.SubstTribValor = 0;
    } else {
        pItem.SubstTribBase = Valor4(q, QStringLiteral("R_SUBS_TRIB_BASE"));
        pItem.SubstTribValor = Valor4(q, QStringLiteral("R_SUBS_TRIB_VALOR"));
    }
    pItem.IVAAliquota = Valor4(q, QStringLiteral("R_IVA_PERCENTUAL"));
    pItem.ICMSAliquota = Valor4(q, QStringLiteral("R_ICMS_PERCENTUAL"));
    pItem.ICMSValor = Valor4(q, QStringLiteral("R_ICMS_VALOR"));
    pItem.ICMSReducao = Valor4(q, QStringLiteral("R_ICMS_REDUCAO"));
    pItem.ICMSBase = Valor4(q, QStringLiteral("R_ICMS_BASE"));
    pItem.ICMSAliquotaInterna = Valor4(q, QStringLiteral("R_ICMS_ALIQ_INT"));
    // The cast checks nothing, so the procedure must return a number that TModalidadeICMSST
    // defines.
    pItem.SubstTribTipo = static_cast<TModalidadeICMSST>(q.FieldByName(QStringLiteral("R_SUBS_TRIB_TIPO")).AsInteger());
    pItem.SubstTribPautaValor = Valor4(q, QStringLiteral("R_SUBS_TRIB_PAUTA_VALOR"));
    pItem.FCPAliquota = Valor4(q, QStringLiteral("R_FCP_PERCENTUAL"));
    pItem.FCPValor = Valor4(q, QStringLiteral("R_FCP_VALOR"));
    pItem.FCPBase = Valor4(q, QStringLiteral("R_FCP_BASE"));
    pItem.FCPSTBase = Valor4(q, QStringLiteral("R_FCP_ST_BASE"));
    pItem.FCPSTAliquota = Valor4(q, QStringLiteral("R_FCP_ST_ALIQUOTA"));
    pItem.FCPSTValor = Valor4(q, QStringLiteral("R_FCP_ST_VALOR"));
    pItem.PISAliquota = Valor4(q, QStringLiteral("R_PIS_PERCENTUAL"));
    pItem.PISValor = Valor4(q, QStringLiteral("R_PIS_VALOR"));
    pItem.COFINSAliquota = Valor4(q, QStringLiteral("R_COFINS_PERCENTUAL"));
    pItem.COFINSValor = Valor4(q, QStringLiteral("R_COFINS_VALOR"));
    pItem.RTC_Base = Valor4(q, QStringLiteral("R_RTC_BASE"));
    pItem.RTC_CBS = Valor4(q, QStringLiteral("R_CBS_VALOR"));
    pItem.RTC_CBSPercentual = Valor4(q, QStringLiteral("R_CBS_PERCENTUAL"));
    pItem.RTC_IBSUF = Valor4(q, QStringLiteral("R_IBS_UF_VALOR"));
    pItem.RTC_IBSUFPercentual = Valor4(q, QStringLiteral("R_IBS_UF_PERCENTUAL"));
    pItem.RTC_IBSMun = Valor4(q, QStringLiteral("R_IBS_MUN_VALOR"));
    pItem.RTC_IBSMUnPercentual = Valor4(q, QStringLiteral("R_IBS_MUN_PERCENTUAL"));
    pItem.RTC_ISEL = Valor4(q, QStringLiteral("R_ISEL_VALOR"));
    pItem.RTC_ISELPercentual = Valor4(q, QStringLiteral("R_ISEL_PERCENTUAL"));
    // Closes the result before GetFiscalItemTributo commits.
    q.Close();
}

TOtr_FiscalTributoCalculo *TFiscalTributoCalculo::getIntance(TComponent *AOwner)
{
    // Away from the GUI thread this returns before gCompartilhado is read, so the unguarded
    // pointer is not touched here by other threads.
    if (!TPZ_Geral::IsMainThread())
        return TComponent::Create<TOtr_FiscalTributoCalculo>(AOwner);
    // Only the call that creates the instance decides its owner; AOwner is ignored in later ones.
    // When that owner frees it, the destructor resets the pointer and the next call makes a new
    // instance with empty settings.
    if (!gCompartilhado)
        gCompartilhado = TComponent::Create<TOtr_FiscalTributoCalculo>(AOwner);
    return gCompartilhado;
}
