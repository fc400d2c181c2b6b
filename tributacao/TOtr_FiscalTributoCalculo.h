#pragma once
#include <QString>
#include <QtGlobal>
#include <memory>

#include "DateUtils.h"
#include "TComponent.h"
#include "uT_ConfiguracaoTipos.h"
#include "enums/TModalidadeICMSST.h"
#include "enums/TNotaFiscalOperacaoFinalidade.h"
#include "uT_TipoComumEvento.h"

class TAbsQuery;
class TAbsTransaction;

// One item of an order or invoice: what goes to the database's tax procedure
// and what comes back. Amounts and rates as the procedure gives them, to four
// places; percentages in percent.
struct TFiscalItemRec {
    qint32 ProdutoId = 0;
    double Qtde = 0;
    double ValorUnitario = 0;
    double AcrescimoPerc = 0;  // the caller's own; not sent
    double AcrescimoValor = 0;
    double DescontoPerc = 0;   // the caller's own; not sent
    double DescontoValor = 0;
    double FreteValor = 0;
    double SeguroValor = 0;
    double IPIAliquota = 0;
    qint32 UnidadeID = 0;      // the caller's own; not sent
    double IPIValor = 0;
    double PISValor = 0;
    double PISAliquota = 0;
    double COFINSValor = 0;
    double COFINSAliquota = 0;
    double IVAAliquota = 0;
    double SubstTribBase = 0;
    double SubstTribValor = 0;
    TModalidadeICMSST SubstTribTipo = TModICMS_IVA;
    double SubstTribPautaValor = 0;
    double ICMSAliquota = 0;
    double ICMSReducao = 0;
    double ICMSBase = 0;
    double ICMSValor = 0;
    double ICMSAliquotaInterna = 0;
    double FCPBase = 0;
    double FCPAliquota = 0;
    double FCPValor = 0;
    double FCPSTBase = 0;
    double FCPSTAliquota = 0;
    double FCPSTValor = 0;
    double RTC_Base = 0;
    double RTC_CBS = 0;
    double RTC_CBSPercentual = 0;
    double RTC_IBSUF = 0;
    double RTC_IBSUFPercentual = 0;
    double RTC_IBSMun = 0;
    double RTC_IBSMUnPercentual = 0;
    double RTC_ISEL = 0;
    double RTC_ISELPercentual = 0;
};

// The taxes of one item through GET_IMPOSTOS, under the context the caller sets
// (company, customer, order type, purpose). The context stays between calls;
// a failed call clears it. One instance serves one thread.
class TOtr_FiscalTributoCalculo : public TComponent {
public:
    // Its own transaction and query on the calling thread's default database.
    explicit TOtr_FiscalTributoCalculo(TComponent *AOwner = nullptr);
    ~TOtr_FiscalTributoCalculo() override;

    // The order kinds whose items are calculated: sale, complementary,
    // transfer, shipment and import (quotes are not).
    static constexpr TTipoPedidoTipos TiposCalculados =
        TipoPedidoTipos({TpPedTp_Venda, TpPedTp_Complementar, TpPedTp_Transferencia, TpPedTp_Remessa,
                         TpPedTp_Importacao});

    qint32 ClienteId() const { return FClienteId; }
    void SetClienteId(qint32 pValue) { FClienteId = pValue; }
    qint32 EmpresaId() const { return FEmpresaId; }
    void SetEmpresaId(qint32 pValue) { FEmpresaId = pValue; }
    TNotaFiscalOperacaoFinalidade Finalidade() const { return FFinalidade; }
    void SetFinalidade(TNotaFiscalOperacaoFinalidade pValue) { FFinalidade = pValue; }
    // The date of the operation; no procedure parameter takes it yet.
    TDateTime DataCompetencia() const { return FDataCompetencia; }
    void SetDataCompetencia(TDateTime pValue) { FDataCompetencia = pValue; }
    // The order type's ID; 0 looks up the first type of the kind, which is kept.
    qint32 TipoPedido() const { return FTipoPedido; }
    void SetTipoPedido(qint32 pValue) { FTipoPedido = pValue; }

    // Receives "Erro ao calcular os impostos do Produto: ..." when the
    // procedure flags an error and OnErroEnabled is set.
    TAbsStringEvent OnErroEvent;
    bool OnErroEnabled = true;

    // Company, customer, competence date and order type back to 0.
    void Clear();
    // Computes the item's taxes in place; true exactly when the kind is one of
    // TiposCalculados (whether or not the procedure ran). A database error
    // rolls back, clears the context and is raised again.
    bool GetFiscalItemTributo(TFiscalItemRec &pItem, TTipoPedidoTipo pTipoPedido);

    TAbsTransaction *Transaction() const { return FTransaction.get(); }

private:
    void Calcular(TFiscalItemRec &pItem, TTipoPedidoTipo pTipoPedido);

    qint32 FClienteId = 0;
    qint32 FEmpresaId = 0;
    TNotaFiscalOperacaoFinalidade FFinalidade = NtFsOp_OperacaoNormalSt;
    TDateTime FDataCompetencia = 0;
    qint32 FTipoPedido = 0;
    std::unique_ptr<TAbsTransaction> FTransaction;
    std::unique_ptr<TAbsQuery> FQuery;
};

// The calculator callers obtain: on the GUI thread one shared instance, made on
// first use with the given owner; on any other thread a new one per call, which
// the caller owns and frees.
class TFiscalTributoCalculo {
public:
    TFiscalTributoCalculo() = delete;
    static TOtr_FiscalTributoCalculo *getIntance(TComponent *AOwner = nullptr);
};
