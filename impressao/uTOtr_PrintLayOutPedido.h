#pragma once
#include <QList>
#include <functional>
#include <QStringList>
#include <memory>
#include <vector>

#include "TAbsQuery.h"
#include "impressao/TItemLayout.h"
#include "impressao/uTOtr_PrintLayOut.h"

class TAbsTransaction;
class TStringList;


// A sales order on a stored text layout of kind order: its copies, or one copy
// of each order of a list, in one document of the printer model; the header
// and footer sections through the model's page callbacks; each printed copy
// counted on the order in the run's transaction.
class TOtr_PrintLayOutPedido : public TOtr_PrintLayOut {
public:
    // pTransacao: the caller's transaction; none: one of the layout's own on the default database.
    TOtr_PrintLayOutPedido(TComponent *AOwner, bool pOutType, TAbsTransaction *pTransacao = nullptr);
    ~TOtr_PrintLayOutPedido() override;

    void SetPedido(qint32 p) { FPedido = p; }
    void SetNroCopias(qint32 p) { FNroCopias = p; }
    void SetNroVias(qint32 p) { FNroVias = p; }
    void SetRecalcular(bool p) { FRecalcular = p; }
    qint32 Pedido() const { return FPedido; }
    int Pagina() const { return FPag; }

    void Imprimir() override;
    void Imprimir(const QList<qint32> &pPedidosId);
    void ImprimirPDF(const QString &pPath);
    void ImprimirPDF(const QString &pPath, const QList<qint32> &pPedidosId);
    void LimpaFiltro();

    void ImprimirString(const QString &pTexto, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                        bool pMultiLinha, quint8 pOpcao) override;

    // The field names each query gives the layouts, in the order fields are looked up.
    QStringList CamposDisponiveis() const;

protected:
    TAbsDataBase *BaseDados() const override;

private:
    enum TConsulta { qPedido, qItens, qPagamentos, qFatura, qCheques, qConvenio, qPreBaixa, qDevolucao, qDevolucaoItens, kConsultas };

    void Executar(const QList<qint32> &pPedidos, bool pLista);
    void Soltar();
    void Recalcular(qint32 pPedido);
    void ImprimirCopia(bool pPrimeira, bool pRecalcularAntes);
    void AbrirConsultas(qint32 pCadastro);
    void FecharConsultas();
    void Corpo();

    const TAbsField *LocalizarCampo(const QString &pNome) const;
    QList<TItemLayout> ItensSecao(int pSecao);
    void ImprimirItem(const TItemLayout &pItem, bool pSecaoUnica);
    void ImprimirItens(const QList<TItemLayout> &pItens, bool pSecaoUnica, int pCabecalho);
    void FecharSecao(int pSecao);
    void ImprimirSecao(int pSecao);
    void ImprimirSecaoRegistros(int pSecao);
    void ImprimirTotaisPagamentos();
    void AvancarLinha();
    void QuebrarPagina();
    void CabecalhoPagina();
    void RodapePagina();

    TAbsTransaction *FTransaction = nullptr;
    std::unique_ptr<TAbsTransaction> FTransacaoPropria;
    QString FSQL[kConsultas];
    TConjuntoLayout FConj[kConsultas];
    qint32 FPedido = 0;
    int FLinhaMax = 0;
    int FLinhaAtual = 0;
    int FPag = 0;
    bool FRodape = false;
    // Inside the header or footer callback: a page break asked for there is ignored, so neither recurses.
    bool FEmCallback = false;
    bool FRecalcular = true;
    qint32 FNroCopias = 1;
    qint32 FNroVias = 1;
    int FBuildBD = 0;
    bool FDocumentoAberto = false;
    QList<int> FOrdem;  // LAYOUT_ORDEM sections, in their order
};

// Hands the sales-order printout job its way to the text layouts (order and mini printer)
// as PDF files, through the order folder's print port.
void RegistrarLayoutPDFPedido();
