#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <mutex>

#include "tributacao/TOtr_PedidoRecalculoFiscalBase.h"

class TAbsQuery;
class TAbsSQL;
class TAbsTransaction;

// What a database build's recalculation does, as the rows of one table: each
// later build adds columns and rules to the one before.
struct TRecursosBuildPedido {
    bool DescontoGrade = false;        // the grade discounts before the calculation
    bool IPIPessoaFisica = false;      // reads CALCULA_IPI_PESSOA_FISICA; else the product's rate always goes
    bool CabecalhoComCadastro = false; // the header read carries the customer's FISICA_JURIDICA
    bool RemessaCalculaST = false;     // a shipment type with REMESSA_CALCULA_ST 'S' forces ST
    int ColunasNota = 0;               // 0 the first columns; 1 + EMISSAO_TIPO, ENTRADA_SAIDA; 2 + delivery address
    bool UnidadeTributaria = false;    // the items carry the tributary unit
    int ColunasItem = 0;               // written back: 0 IVA, ST, IPI value; 1 + ST kind and list price; 2 + FCP-ST, IPI rate
    bool ExecutePedidoSoCalculados = false;  // ExecutePedido only for the item-calculated kinds
    int CalcularCopia = 0;             // copied back by Calcular: 0 IPI, IVA, ST, ICMS; 1 + ST kind and list price; 2 + FCP
};

// The recalculation of databases of build 116000 or lower: the order is staged
// as a temporary invoice (negative ids) in a transaction that is always rolled
// back, NOTA_FISCAL_EXECUTE computes its items, and the values are copied into
// the order items; then the order is numbered and SP_PEDIDO_RECALCULO_EXECUTE
// runs. The four build classes below only choose their row of recursos.
class TOtr_PedidoRecalculoFiscalNotaTemporaria : public TOtr_PedidoRecalculoFiscalBase {
public:
    TOtr_PedidoRecalculoFiscalNotaTemporaria(TBaseOwner AOwner, TAbsDataBase *pBase,
                                             const TRecursosBuildPedido &pRecursos);
    ~TOtr_PedidoRecalculoFiscalNotaTemporaria() override;

    // The order kinds recalculated: sale, complementary, quote, transfer,
    // shipment and import.
    static constexpr TTipoPedidoTipos TiposRecalculados =
        TipoPedidoTipos({TpPedTp_Venda, TpPedTp_Complementar, TpPedTp_OrcamentoVenda, TpPedTp_Transferencia,
                         TpPedTp_Remessa, TpPedTp_Importacao});

    // The grade discounts of an order, in the given transaction: filled by the
    // sales rules; none registered, the step does nothing.
    using TDescontoGrade = std::function<void(qint32 pPedido, TAbsTransaction *pTransaction)>;
    static void SetDescontoGrade(TDescontoGrade pDesconto);

    using TOtr_PedidoRecalculoFiscalBase::Execute;
    bool Execute(qint32 pPedido, TTipoPedidoTipo pTipoPedido) override;
    bool ExecutePedido(qint32 pPedido, TTipoPedidoTipo pTipoPedido) override;
    void Calcular(qint32 pEmpresa, qint32 pCadastro, qint32 pTipoPedido, TFiscalItemLista &pProdutos) override;

    int BuildBD() const { return FBuildBD; }
    const TRecursosBuildPedido &Recursos() const { return FRecursos; }
    TAbsTransaction *TransactionTemp() const { return FTransactionTemp.get(); }

private:
    qint32 ClientePadrao();
    bool CalculaST(qint32 pTipoPedidoId);
    void InserirNota(qint32 pNtId, qint32 pEmpresa, qint32 pCadastro, qint32 pTipoPedido, const Variant &pSaida,
                     qint32 pFinalidade, const Variant &pEnderecoEntrega);
    struct TItemTemporario {
        qint32 Id = 0;
        qint32 Sequencia = 0;
        qint32 Produto = 0;
        double Qtde = 0, Unitario = 0, DescontoPerc = 0, DescontoValor = 0, AcrescimoPerc = 0, AcrescimoValor = 0,
               Frete = 0, Seguro = 0;
        Variant IPIPercentual;
    };
    void InserirItem(qint32 pNtId, const TItemTemporario &pItem);
    void CalcularNota(qint32 pNtId);
    void RollbackTemporaria();

    TRecursosBuildPedido FRecursos;
    std::unique_ptr<TAbsTransaction> FTransactionTemp;
    std::unique_ptr<TAbsSQL> FSQLTemp;
    std::unique_ptr<TAbsQuery> FQryPrincipal;
    std::unique_ptr<TAbsSQL> FSQLPrincipal;
    int FBuildBD = 0;
    std::mutex FCritical;
    bool FCalculaIPIPessoaFisica = false;
};

class TOtr_PedidoRecalculoFiscal_B2673 : public TOtr_PedidoRecalculoFiscalNotaTemporaria {
public:
    explicit TOtr_PedidoRecalculoFiscal_B2673(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    static const TRecursosBuildPedido &RecursosDaBuild();
};

class TOtr_PedidoRecalculoFiscal_B16000 : public TOtr_PedidoRecalculoFiscalNotaTemporaria {
public:
    explicit TOtr_PedidoRecalculoFiscal_B16000(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    static const TRecursosBuildPedido &RecursosDaBuild();
};

class TOtr_PedidoRecalculoFiscal_B26000 : public TOtr_PedidoRecalculoFiscalNotaTemporaria {
public:
    explicit TOtr_PedidoRecalculoFiscal_B26000(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    static const TRecursosBuildPedido &RecursosDaBuild();
};

class TOtr_PedidoRecalculoFiscal_B116000 : public TOtr_PedidoRecalculoFiscalNotaTemporaria {
public:
    explicit TOtr_PedidoRecalculoFiscal_B116000(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    static const TRecursosBuildPedido &RecursosDaBuild();
};
