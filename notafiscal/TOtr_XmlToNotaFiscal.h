#pragma once
#include <QString>
#include <QtGlobal>
#include <functional>

#include "TBase.h"
#include "enums/TTipoImportacaoProdXML.h"
#include "uT_ConfiguracaoTipos.h"
#include "uT_TipoComumEvento.h"

class TMov_NotaFiscal;
class TMov_NotaFiscalItem;
class TMov_NotaFiscalItemVeiculosNovos;
class TMov_NotaFiscalItemCombustiveis;
class TMov_NotaFiscalItemArmamentos;
class TMov_NotaFiscalItemMedicamento;
class TMov_NotaFiscalItemExportacao;
class TMov_NotaFiscalCamposLivres;
class TMov_NotaFiscalOutroImposto;
class TMov_NotaFiscalPagamento;
class TMov_NotaFiscalAvulsa;
class TOtr_NotaFiscalNFEXML;
class TMov_Pedido;
class TMov_PedidoItem;
class TMov_PedidoItemGarantia;
class TMov_PedidoItemLote;

// Called with the ID of a purchase order just generated from an invoice.
using TAbsPedidoItemLoteEvent = std::function<void(qint32 pPedidoItem)>;

// The base of the XML importers: it owns the invoice and order entities an import
// fills. Created with an owner and no database it works in a transaction of its
// own, which every entity it owns shares. One importer may run several files in turn.
class TOtr_XmlToNotaFiscal : public TBase {
public:
    explicit TOtr_XmlToNotaFiscal(TBaseOwner aOwner, TAbsDataBase *pBase = nullptr);

    QString FileName() const { return FFileName; }
    void SetFileName(const QString &p) { FFileName = p; }
    qint32 TipoPedidoID() const { return FTipoPedidoID; }
    void SetTipoPedidoID(qint32 p) { FTipoPedidoID = p; }
    qint32 PedidoID() const { return FPedidoID; }
    void SetPedidoID(qint32 p) { FPedidoID = p; }
    TTipoImportacaoProdXML TipoImportacaoProduto() const { return FTipoImportacaoProduto; }
    void SetTipoImportacaoProduto(TTipoImportacaoProdXML p) { FTipoImportacaoProduto = p; }
    TTipoImportacaoSatProdXML TipoImportacaoSatProduto() const { return FTipoImportacaoSatProduto; }
    void SetTipoImportacaoSatProduto(TTipoImportacaoSatProdXML p) { FTipoImportacaoSatProduto = p; }
    bool GerarPedido() const { return FGerarPedido; }
    void SetGerarPedido(bool p) { FGerarPedido = p; }
    bool ImportaXMLVenda() const { return FImportaXMLVenda; }
    void SetImportaXMLVenda(bool p) { FImportaXMLVenda = p; }
    bool EmissaoPropriaOuSat() const { return FEmissaoPropriaOuSat; }
    void SetEmissaoPropriaOuSat(bool p) { FEmissaoPropriaOuSat = p; }
    bool VinculaProdutoManual() const { return FVinculaProdutoManual; }
    void SetVinculaProdutoManual(bool p) { FVinculaProdutoManual = p; }
    bool MoverXmlImportado() const { return FMoverXmlImportado; }
    void SetMoverXmlImportado(bool p) { FMoverXmlImportado = p; }
    bool ExibeManifestacao() const { return FExibeManifestacao; }
    void SetExibeManifestacao(bool p) { FExibeManifestacao = p; }

    TAbsProgressEvent OnProgress;
    // When assigned, a failure that ends one file's import (a document already
    // imported) comes here instead of being raised.
    TAbsErrorEvent OnError;
    TAbsPedidoItemLoteEvent OnPedidoItemComplete;

    TMov_NotaFiscal *FMov_NotaFiscal = nullptr;
    TMov_NotaFiscalItem *FMov_NotaFiscalItem = nullptr;
    TMov_NotaFiscalItemVeiculosNovos *FMov_NotaFiscalItemVeiculosNovos = nullptr;
    TMov_NotaFiscalItemCombustiveis *FMov_NotaFiscalItemCombustivel = nullptr;
    TMov_NotaFiscalItemArmamentos *FMov_NotaFiscalItemArmamentos = nullptr;
    TMov_NotaFiscalItemMedicamento *FMov_NotaFiscalItemMedicamento = nullptr;
    TMov_NotaFiscalItemExportacao *FMov_NotaFiscalItemExportacao = nullptr;
    TMov_NotaFiscalCamposLivres *FMov_NotaFiscalCampoLivre = nullptr;
    TMov_NotaFiscalOutroImposto *FMov_NotaFiscalOutroImp = nullptr;
    TMov_NotaFiscalPagamento *FMov_NotaFiscalPagamento = nullptr;
    TMov_NotaFiscalAvulsa *FMov_NotaFiscalAvulsa = nullptr;
    TOtr_NotaFiscalNFEXML *FNFToNFEXML = nullptr;
    TMov_Pedido *FMov_Pedido = nullptr;
    TMov_PedidoItem *FMov_PedidoItem = nullptr;
    TMov_PedidoItemGarantia *FMov_PedidoItemGarantia = nullptr;
    TMov_PedidoItemLote *FMov_PedidoItemLote = nullptr;

    // The whole import of FileName; the ID of the invoice created, 0 for none. Each
    // concrete importer provides it; the base imports nothing.
    virtual qint32 Execute();

    // An order (PEDIDO pPedidoID, status invoiced) that mirrors the invoice: its
    // header, one item per invoice item, a warranty row per vehicle or weapon and a
    // batch row per medicine batch. Written when pSendToDb, else left in the
    // entities for the caller to send. An inactive customer or product refuses it
    // and leaves nothing pending.
    virtual void ExecuteGerarPedido(qint32 pPedidoID, bool pSendToDb, TMov_NotaFiscal *pMov_NotaFiscal,
                                    TMov_NotaFiscalItem *pMov_NotaFiscalItem,
                                    TMov_NotaFiscalItemVeiculosNovos *pMov_NotaFiscalItemVeiculosNovos,
                                    TMov_NotaFiscalItemArmamentos *pMov_NotaFiscalItemArmamento,
                                    TMov_NotaFiscalItemMedicamento *pMov_NotaFiscalItemMedicamento);

    // Moves the file into the folder "Importados" beside it (made when missing), over
    // a file of the same name there. False when pFileName names no file; a failed
    // move raises.
    bool MoverXML(const QString &pFileName);

protected:
    void AfterConstruction() override;
    void Progresso(const QString &pMensagem, int pPos, int pMax);

    QString FFileName;
    qint32 FTipoPedidoID = 0;
    qint32 FPedidoID = 0;
    TTipoImportacaoProdXML FTipoImportacaoProduto = TpImp_cProd;
    TTipoImportacaoSatProdXML FTipoImportacaoSatProduto = TpImpSat_cProdId;
    bool FGerarPedido = false;
    bool FImportaXMLVenda = false;
    bool FEmissaoPropriaOuSat = false;
    bool FVinculaProdutoManual = false;
    bool FMoverXmlImportado = false;
    bool FExibeManifestacao = true;
    TTipoPedidoTipo FTipoPedido = TTipoPedidoTipo(0);
    // The customs expenses of the document being imported; zero at each import's start.
    double FTotalSisComex = 0;

private:
    void IncluirGarantia(TMov_NotaFiscal *pMov_NotaFiscal, const QString &pSerie);
};
