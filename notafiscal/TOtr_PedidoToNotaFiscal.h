#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <map>
#include <memory>
#include <vector>

#include "TBase.h"
#include "Variant.h"
#include "tributacao/T_ProdutoFiscal.h"

class TAbsQuery;
class TOtr_NotaFiscalRecalculo;
class TOtr_NotaFiscalObservacaoSet;
class TOtr_NotaFiscalRedf;
struct TDadosPendente;

// The table an insert of every column writes: its numeric columns (written as 0
// unless set) and its 'S'/'N' columns (written as 'N').
struct TDadosImportacao {
    QString FTabela;
    QStringList FNumeric;
    QStringList FSimNao;
};

// Bills sales orders: one invoice for the orders set, or several when the
// company splits invoices by item count, with items and their shares of the
// order's discount, surcharge, freight and insurance, item details and
// batches, the delivery address, references to the order's printed documents,
// payments, the order's status 4, the tax recalculation and the REDF register,
// all in one transaction: any failure leaves nothing. Created with a TBase
// owner it works in the owner's transaction.
class TOtr_PedidoToNotaFiscalDevolucaoDescontar;

class TOtr_PedidoToNotaFiscal : public TBase {
public:
    explicit TOtr_PedidoToNotaFiscal(TBaseOwner AOwner, TAbsDataBase *pBase = nullptr);
    ~TOtr_PedidoToNotaFiscal() override;

    // Appends an order to the list.
    void SetPedidoID(qint32 pPedidoID) { FPedido.append(pPedidoID); }
    virtual QList<qint32> Execute();
    // Hands this converter to the order screens' billing (TOtr_PedidoFaturamento), which sit below.
    static void InstalarFaturamentoPedido();
    const QList<qint32> &NotaIds() const { return FNotaIds; }
    // The orders the converted ones are deducted from (their order links).
    TOtr_PedidoToNotaFiscalDevolucaoDescontar *DevolucaoDescontar() const { return FDevolucaoDescontar; }
    qint32 NotaItemSeq() const { return FNotaItemSeq; }

    qint32 TipoPedidoID = 0;
    int CalculoTipo = 255;  // 255: the order type's
    bool OrdemProducao = false;
    bool UtilizaFretePorContaPedido = false;
    int EmitDest = 2;
    bool IncluiServico = false;
    bool VerificarCupom = true;
    // The operator already agreed to bill an order that carries a fiscal receipt.
    bool CupomConfirmado = false;
    bool SetReferenciaMult = false;
    double LoteTotalProdutos = 0;
    double LoteDescontoValor = 0;
    double LoteAcrescimoValor = 0;
    double FreteTotal = 0;
    double SeguroTotal = 0;
    qint32 TranportadoraID = 0;
    QString Placa;
    qint32 QuantVolumes = 0;
    QString Especie;
    QString Marca;
    QString Observacao;
    QString Observacao2;
    QString SerieNota;
    qint32 NroNota = 0;

protected:
    virtual void RetornaSQL();

private:
    bool Multi() const { return FPedido.size() > 1; }
    void LimpaVariavel();
    void CarregarDadosImportacao(const QString &pTabela, TDadosImportacao &pDados);
    void AbrirQuery(TAbsQuery *pQuery);
    // The "in (...)" of the order list, one integer parameter per order.
    QString ListaPedidos() const;
    QString GetCCF();
    void ZerarParametros(TAbsQuery *pQuery, const TDadosImportacao &pDados);
    void GerarNota(const Variant &pPedido);
    void SetCFOPOrdemProducao();
    double GetPeso(bool pBruto);
    void GerarItem(qint32 pNotaId, bool pUltimo);
    double Parte(const char *pCampo, double pLote, Currency &pDiferenca);
    void GerarUnidadeTributaria();
    void SetSituacaoTributariaPadrao();
    void GerarItemLotes(qint32 pPedidoItem);
    void GerarItemMedicamento(qint32 pPedidoItem);
    void GerarItemVeiculo(qint32 pPedidoItem);
    // The earlier vehicle record of the serial sold under the order item's warranty, empty when none.
    std::vector<std::pair<QString, Variant>> CarregarVeiculoGarantia(qint32 pPedidoItem);
    void GerarItemArmamento();
    void GerarItemCombustivel();
    void GerarItemPapelImune();
    void GerarNotaReferenciada(qint32 pNotaId, qint32 pPedido);
    void GerarPagamentos();
    void GerarPagamentoOutro(qint32 pNotaId, int pTipo);
    void GerarPagamento(qint32 pNotaId);
    void GerarPagamentoEcommerce();
    std::unique_ptr<TDadosPendente> GetDadosTefConta(qint32 pPedido, double pValor);
    // The collection type of one instalment of the receivables whose pColuna is pValor.
    Variant Cobranca(const QString &pColuna, const Variant &pValor);
    void Inserir(const QString &pTabela, const std::vector<std::pair<QString, Variant>> &pValores);
    TAbsDataBase *Base() const;
    Variant Pedido(const char *pCampo);
    Variant PedidoItem(const char *pCampo);

    QVector<qint32> FPedido;
    QList<qint32> FNotaIds;
    qint32 FEmpresa = 0;
    qint32 FCFOPID = 0;
    // The order type's CFOP for the operation's direction, when no other was chosen.
    qint32 FCfopOperacao = 0;
    qint32 CfopDaNota() const { return FCFOPID != 0 ? FCFOPID : FCfopOperacao; }
    // What of the order's amount the items have not taken yet: money, so that the last
    // item's share makes the invoice add up to the order to the cent.
    Currency FSeguroDiferenca;
    Currency FFreteDiferenca;
    Currency FDescDiferenca;
    Currency FAcresDiferenca;
    bool FDiferencasLidas = false;
    qint32 FNotaItemID = 0;
    qint32 FNotaItemSeq = 0;
    QStringList FUUIDTef;
    QStringList FNsuTef;
    TDadosImportacao FNotaFiscal;
    TDadosImportacao FNotaFiscalItem;
    std::unique_ptr<TAbsQuery> FQr_SelPedido, FQr_SelPedidoItem, FQr_SelNota, FQr_SelNotaCupom, FQr_InsNota,
        FQr_InsNotaItem, FQr_SelProdutoDetalhamento, FQr_SelPagamento, FQr_Aux, FQr_UnTrib, FQr_Lotes;
    TOtr_NotaFiscalRecalculo *FNotaFiscalRecalculo = nullptr;
    TOtr_NotaFiscalRedf *FNotaFiscalRedf = nullptr;
    TOtr_NotaFiscalObservacaoSet *FNotaFiscalObservacao = nullptr;
    TOtr_PedidoToNotaFiscalDevolucaoDescontar *FDevolucaoDescontar = nullptr;
    bool FTemDetalhe = false;
    qint32 FNotaCalculando = 0;
    void Calculando(const Variant &pNotaId);
    // The next value of a generator the code names.
    qint32 Proximo(const QString &pGerador);
    std::map<QString, std::unique_ptr<TAbsQuery>> FGeradores;
    std::map<qint32, TProdutoFiscalDetalhe> FFiscais;
    // The last row of the order selection and the order item being written.
    QHash<QString, Variant> FSel;
    const QHash<QString, Variant> *FItem = nullptr;
};
