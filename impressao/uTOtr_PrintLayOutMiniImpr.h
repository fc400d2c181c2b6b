#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "Variant.h"
#include "impressao/TItemLayout.h"
#include "impressao/uTOtr_PrintLayOut.h"

class TAbsTransaction;
class TOtr_PedidoRecalculoFiscalBase;

// A sales order as a receipt on a roll printer, by a stored layout of kind
// mini printer: no page length (the roll is cut after the last line), a fixed
// set of sections in an order the layout may change, the totals block placed
// by two items of section 8, the costly header columns computed only when the
// layout prints them. Copies follow each other on one roll, each raising the
// order's copy counter in the run's transaction.
class TOtr_PrintLayOutMiniImpr : public TOtr_PrintLayOut {
public:
    // pTransacao: the caller's transaction; none: one of the layout's own on the default database.
    TOtr_PrintLayOutMiniImpr(TComponent *AOwner, bool pOutType, TAbsTransaction *pTransacao = nullptr);
    ~TOtr_PrintLayOutMiniImpr() override;

    qint32 Pedido() const { return FPedido; }
    void SetPedido(qint32 p) { FPedido = p; }
    void SetNroCopias(qint32 p) { FNroCopias = p; }
    void SetNroVias(qint32 p) { FNroVias = p; }
    void SetRecalcular(bool p) { FRecalcular = p; }
    Variant RDPrintImpressora() const { return fRDPrintImpressora; }
    void SetRDPrintImpressora(const Variant &p) { fRDPrintImpressora = p; }

    void DefinirImpressora(const QString &pNome) override;
    void Configure() override;
    void Imprimir() override;
    void Imprimir(const QList<qint32> &pPedidosId);
    void ImprimirPDF(const QString &pPath);
    void ImprimirPDF(const QString &pPath, const QList<qint32> &pPedidosId);
    // The receipt of order Pedido as text, rendered once; no copy is counted.
    QString ImprimirTexto();
    void LimpaFiltro();
    virtual void FinalizarImpressao();

    // One copy of an order on the workstation's receipt printer (its TERMINAL row's queue and type);
    // with no queue named there, the preview asks for one.
    static void ImprimirNoTerminal(qint32 pLayout, qint32 pPedido);

    // The field names the queries give the layouts, and the header statement as the last run left it.
    QStringList CamposDisponiveis() const;
    QString SQLPedido() const;
    // The printer type the model was last given.
    TPrinterModeloTipo TipoImpressora() const { return FTipoImpressora; }

    // The printer type of a stored RDPrintImpressora: null or above 6 a roll printer, else the value.
    static TPrinterModeloTipo TipoDaImpressora(const Variant &pRDPrintImpressora);
    // A Bematech MP-4200 takes its code page and mode as raw codes before the text.
    static bool PedeCodigosMP4200(const QString &pImpressora);
    // Printers that render pages rather than take text (a PDF printer, or none named).
    static bool ImpressoraGrafica(const QString &pImpressora);
    static QString CodigosMP4200() { return QStringLiteral("29 249 32 0 27 116 8"); }

protected:
    TAbsDataBase *BaseDados() const override;

private:
    enum TConsulta { qPedido, qItens, qPagamentos, qFatura, qCheques, qConvenio, qPreBaixa, qValePresente, kConsultas };

    void Executar(const QList<qint32> &pPedidos, bool pLista);
    // The fiscal recalculation of an order: false when no such order exists.
    bool Recalcular(qint32 pPedido, bool pForcar);
    void VerificarLayout();
    void AbrirConsultas(bool pTexto);
    void PrepararImpressora(bool pAbrir, bool pNovaPagina, TPrinterModeloTipo pTipo, int pCopias);
    void Corpo();
    void Encerrar(bool pContarVia);
    // A failed run: its queries closed, its transaction rolled back, the filter cleared.
    void Desfazer();
    void AplicarTipo(TPrinterModeloTipo pTipo);

    const TAbsField *LocalizarCampo(const QString &pNome) const;
    void ImprimirItens(const QList<TItemLayout> &pItens, bool pSecaoUnica);
    void ImprimirSecao(int pSecao);
    void ImprimirSecaoRegistros(int pSecao);
    void ImprimirPar(int pCabecalho, int pSecao);
    void ImprimirTotaisPagamentos();
    bool Vazio(TConsulta c) const { return FConj[c].Dados.Vazio(); }

    TAbsTransaction *FTransaction = nullptr;
    std::unique_ptr<TAbsTransaction> FTransacaoPropria;
    QString FSQL[kConsultas];
    QString FSQLCabecalho;  // the header statement with the optional columns of the last print
    TConjuntoLayout FConj[kConsultas];
    std::unique_ptr<TOtr_PedidoRecalculoFiscalBase> FRecalculo;
    qint32 FPedido = 0;
    int FLinhaAtual = 0;
    qint32 FNroCopias = 1;
    qint32 FNroVias = 1;
    bool FCancelUser = false;
    bool FRecalcular = true;
    Variant fRDPrintImpressora;
    TPrinterModeloTipo FTipoImpressora = TPrinterModeloTipo::Bobina;
    bool FDocumentoAberto = false;
    int FBuildBD = 0;
    QList<int> FOrdem;  // LAYOUT_ORDEM sections, in their order
};
