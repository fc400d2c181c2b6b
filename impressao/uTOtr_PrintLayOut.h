#pragma once
#include <QString>
#include <functional>

#include "DateUtils.h"
#include "TComponent.h"
#include "impressao/TItemLayout.h"
#include "impressao/uPrinter.h"

class TAbsDataBase;
class TAbsField;
class TAbsTransaction;

// Kinds of stored layouts (LAYOUT.TIPO).
enum TLayOutTipo {
    LyTp_NotaFiscal, LyTp_Pedido, LyTp_MiniImpressora, LyTp_Autenticacao, LyTP_Duplicata, LyTP_PacoteEntregaRecibo,
    LyTP_PedidoEntrega, LyTp_PedidoConferencia, LyTp_Etiqueta, LyTp_EtiquetaNFE, LyTp_MovimentacaoCaixa,
    LyTp_SangriaSuprimento, LyTp_ProcessoVendaSeparacao, LyTp_ProcessoVendaConfDevolucao, LyTp_OrdemServico,
    LyTp_ZelnarMobile, LyTp_ListaEscolar, LyTp_ListaCasamento, LyTp_MiniImpressoraOS, LyTp_Frete,
    LyTp_DevolucaoCompra, LyTp_MovimentacaoCaixaMobile, LyTp_Kiosk
};

// Fonts of a layout and of its items (LAYOUT.FONTE, LAYOUT_ITEM.FONTE).
enum TLayOutFonteSize {
    LyFtSz_S05cpp, LyFtSz_S10cpp, LyFtSz_S12cpp, LyFtSz_S17cpp, LyFtSz_S20cpp, LyFtSz_DoZu_Pequeno,
    LyFtSz_DoZu_Normal, LyFtSz_DoZu_NormalNegrito, LyFtSz_DoZu_Grande, LyFtSz_DoZu_Extragrande
};

// The base of the text layouts: loads a LAYOUT header into a printer model and
// turns typed values into text placed at a line and a column. Derived layouts
// read their sections' LAYOUT_ITEM rows, fetch the data and call these.
class TOtr_PrintLayOut : public TComponent {
public:
    // pOutType: the ESC/POS receipt model; otherwise the dot-matrix one.
    TOtr_PrintLayOut(TComponent *AOwner, bool pOutType);
    ~TOtr_PrintLayOut() override;

    qint32 LayOut() const { return FLayOut; }
    void SetLayOut(qint32 p) { FLayOut = p; }
    bool Preview() const { return FPreview; }
    void SetPreview(bool p) { FPreview = p; }
    bool Setup() const { return FSetup; }
    void SetSetup(bool p) { FSetup = p; }
    void SetImpressora(const QString &p) { DefinirImpressora(p); }
    int TempLinha() const { return FTempLinha; }
    TLayOutFonteSize FontePadrao() const { return FFontePadrao; }
    TPrinter *RDPrint() const { return FRDPrint; }

    void SetOutType(bool pEnabled);
    void AbrirRDPrint(TPrinter *pRdPrt);
    virtual void DefinirImpressora(const QString &pNome);
    virtual void Configure();
    void PrintModelo();
    virtual void Imprimir() = 0;

    virtual bool CampoPreenchido(const TAbsField *pCampo);
    virtual bool ImprimirDescricaoCampo(const QString &pDescricao, const TAbsField *pCampo, int pLinha, int pColuna,
                                        int pTamanho, quint8 pFonte, bool pMultiLinha, quint8 pOpcao);
    virtual bool ImprimirCampoPreenchido(const TAbsField *pCampo, int pLinha, int pColuna, int pTamanho,
                                         quint8 pFonte, bool pMultiLinha, quint8 pOpcao);
    virtual void ImprimirCampo(const TAbsField *pCampo, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                               bool pMultiLinha, quint8 pOpcao);
    virtual void ImprimirString(const QString &pTexto, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                                bool pMultiLinha, quint8 pOpcao);
    virtual void ImprimirImagem(const TAbsField *pCampo, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                                bool pMultiLinha, quint8 pOpcao);
    virtual void ImprimirInteiro(const TAbsField *pCampo, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                                 quint8 pOpcao);
    virtual void ImprimirNumero(double pValor, int pLinha, int pColuna, int pTamanho, quint8 pFonte, quint8 pOpcao);
    virtual void ImprimirData(TDateTime pValor, int pLinha, int pColuna, int pTamanho, quint8 pFonte, quint8 pOpcao);
    virtual void ImprimirDataHora(TDateTime pValor, int pLinha, int pColuna, int pTamanho, quint8 pFonte,
                                  quint8 pOpcao);
    virtual void ImprimirHora(TDateTime pValor, int pLinha, int pColuna, int pTamanho, quint8 pFonte, quint8 pOpcao);
    virtual void ImprimirTracejado(int pLinha, int pColunaInicial, int pColunaFinal, quint8 pOpcao);
    virtual void ImprimirASCII(const QString &pTexto, int pLinha, int pColuna);
    // One layout row at pLinha by its kind (0 text, 1 field, 2 dashes, 3 time, 4 date, 5 filled field,
    // 6 caption and field); pCampo is the field its CAMPO names. Other kinds print nothing.
    void ImprimirItemLayout(const TItemLayout &pItem, int pLinha, const TAbsField *pCampo, bool pMultiLinha);

    // What a layout font means: its pitch in characters per inch (0 above 9), the printer's
    // pitch class and the attribute ImpF gets.
    static int Pitch(quint8 pFonte);
    TTamanhoFonte Classe(quint8 pFonte) const;
    TGenericofonte Atributo(quint8 pFonte) const;
    // The vehicle colour of a colour code, empty outside the table.
    static QString CorAutomovel(int pCodigo);
    // The text of a number for an option (the words of an amount for 7 and 8 excluded); a text
    // that does not fit pTamanho is never cut: the width is filled with "*".
    static QString TextoNumero(double pValor, int pTamanho, quint8 pOpcao);

protected:
    // The database Configure reads; the default database unless the layout works on another.
    virtual TAbsDataBase *BaseDados() const;
    // The totals, payments and change of an order placed by the section-8 items PAGAMENTO_DESCRICAO
    // (labels) and PAGAMENTO_VALOR (values); nothing without both. pLinha is the current line,
    // pAvancar moves it on, pLinhaCartao adds each card payment's description, brand and term.
    // False when the layout places no block.
    bool ImprimirTotaisPedido(TAbsTransaction *pTransacao, int &pLinha, const TDadosLayout &pCabecalho,
                              TDadosLayout &pPagamentos, const QString &pSQLTroco,
                              const std::function<void()> &pAvancar, bool pLinhaCartao);
    // pImprimir as a run that ends in the PDF file pPath instead of a printer (FPDFGerar, FPDFPathArquivo
    // set for its length, also when it fails).
    void ComPDF(const QString &pPath, const std::function<void()> &pImprimir);
    // The page-length test: true when the line is on the page.
    bool NaPagina(int pLinha) const;
    // The piece through Imp, or through ImpF when its font differs from the page's.
    void ImprimirPeca(int pLinha, int pColuna, const QString &pTexto, quint8 pFonte, int pTamanho);

    TPrinter *FRDPrint = nullptr;
    qint32 FLayOut = 0;
    bool FPreview = false;
    bool FSetup = true;
    TLayOutFonteSize FFontePadrao = LyFtSz_S10cpp;
    QString FImpressora;
    int FTempLinha = 0;
    bool FPDFGerar = false;
    QString FPDFPathArquivo;
};
