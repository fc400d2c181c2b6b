#pragma once
#include <QList>
#include <QStringList>
#include <memory>

#include "impressao/TDOZuPosPrinter.h"
#include "impressao/uPrinter.h"

// A font attribute or picture placed on the page: Inicio and Tamanho count visible columns.
struct TTags {
    int Linha = 0;  // zero-based line of the page buffer
    int Inicio = 0;
    int Tamanho = 0;
    QString TagInicio;
    QString TagFinal;
};

// Receipt printers speaking ESC/POS or a vendor dialect: the page is kept as a
// grid of lines, the attributes as tags, and at Fechar the tagged page goes to
// the queue as one raw job (or to the preview first). The dialect and the code
// page come from the terminal's TERMINAL row.
class T_DoZuPosPrinterModelPrinter : public TPrinter {
public:
    T_DoZuPosPrinterModelPrinter(TComponent *AOwner, TChave pChave, bool pShowDialog);
    ~T_DoZuPosPrinterModelPrinter() override;

    static T_DoZuPosPrinterModelPrinter *Create(bool pShowDialog) { return Criar<T_DoZuPosPrinterModelPrinter>(pShowDialog); }
    static TPrinter *getInstance(bool pShowDialog) { return Instancia<T_DoZuPosPrinterModelPrinter>(pShowDialog); }

    void SetTamanhoQteLinhas(int pValor) override { FQtdLinhas = pValor; }
    void SetTamanhoQteColunas(int pValor) override { FQtdColunas = pValor; }
    void SetNumerodeCopias(int pValor) override { FNroCopias = pValor; }
    void SetImpressora(TPrinterModeloTipo) override {}
    void SetTamanhoQteLPP(TTamanhoQteLPP) override {}
    void SetFonteTamanhoPadrao(TTamanhoFonte) override {}
    void SetTitulodoRelatorio(const QString &) override {}
    void SetAcentuacao(TAcentuacaoTipo) override {}
    void SetRemalina(bool) override {}
    void SetMargemEsquerda(int) override {}
    void SetMargemDireita(int) override {}
    void SetMargemTopo(int) override {}
    void SetMargemFundo(int) override {}
    int TamanhoQteLinhas() const override { return FQtdLinhas; }
    int TamanhoQteColunas() const override { return FQtdColunas; }
    int NumerodeCopias() const override { return FNroCopias; }
    bool setup() const override { return true; }
    TTamanhoFonte FonteTamanhoPadrao() const override { return TTamanhoFonte::S10cpp; }
    TPrinterModeloTipo Impressora() const override { return TPrinterModeloTipo::Grafico; }
    bool EstaAberto() const override { return false; }

    void SetPrinterbyName(const QString &pString) override { FImpressora = pString; }
    void Imp(int pLinha, int pColuna, const QString &pText) override;
    void ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int pTamanho) override;
    void ImpImg(int pLinha, int pColuna, const QByteArray &pImagem, TGenericofonte pFonte) override;
    void ImpDir(int, int, int, const QString &, TGenericofonte) override {}
    void ImpASCII(int, int, const QString &) override {}
    void Abrir() override {}
    void Fechar() override;
    void Abortar() override;
    void Novapagina() override {}
    void Testar() override;
    void gerarTXT(const QString &pPathName) override;
    void gerarPDF(const QString &pPathName) override;
    void SetPreview(bool pPreview) override { FPreview = pPreview; }

    // For the tests and the benchmark: the page and its tags as they stand, and
    // the tagged text Fechar hands the component.
    const QStringList &Pagina() const { return FStringList; }
    const QList<TTags> &ListaTag() const { return FListTag; }
    QString TextoComTags() const;
    QString Impressora_() const { return FImpressora; }
    bool Preview() const { return FPreview; }
    TDOZuPosPrinter *Componente() const { return FPrinter.get(); }

    // The tags of one buffer line inserted at their visible columns.
    static QString InserirTags(const QString &pLinha, const QList<TTags> &pTags);
    // The component's model for a stored printer type; false when it has none.
    static bool ModeloDoTipo(int pTipo, TDOZuPosPrinterModelo &pModelo);

protected:
    void FinalizarPagina() override;

private:
    void Colocar(int pLinha, int pColuna, const QString &pText);
    void ImprimirBuffer();
    void Limpar();

    std::unique_ptr<TDOZuPosPrinter> FPrinter;
    QString FImpressora;
    int FQtdColunas = 0;
    int FQtdLinhas = 0;
    int FNroCopias = 1;
    bool FPreview = false;
    QStringList FStringList;
    QList<TTags> FListTag;
};
