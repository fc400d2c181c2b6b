#pragma once
#include <QList>
#include <QStringList>
#include <memory>

#include "impressao/uPrinter.h"

// Our line-printer component: character lines collected into pages, then one
// raw job for a dot-matrix printer (reset, pitch and line spacing commands,
// the lines in Windows-1252 with their style, a form feed per page), sent
// whole when the document ends, or shown in the preview first.
class TVDOCaPrinter {
public:
    enum TEstilo : quint8 { Normal = 0, Negrito = 1, Italico = 2, Sublinhado = 4 };
    struct TLinha {
        QString Texto;
        quint8 Estilo = Normal;
    };

    QString Impressora;
    QString Titulo;
    int Linhas = 66;
    int Colunas = 80;
    int Copias = 1;
    int MargemEsquerda = 0;
    int MargemDireita = 0;
    bool Preview = true;
    bool Dialogo = false;
    TTamanhoFonte Pitch = TTamanhoFonte::S10cpp;
    TTamanhoQteLPP Lpp = TTamanhoQteLPP::seis;
    quint8 Estilo = Normal;
    std::function<void()> AoNovaPagina;
    // Raw printer codes the document asked for, sent after the job's set-up and before its text.
    QByteArray Comandos;

    bool Aberto() const { return FAberto; }
    void Iniciar();
    // One line at pColuna (0: the line as given) and a line feed; a full page breaks first.
    void Escrever(int pColuna, const QString &pTexto);
    void NovaPagina();
    // Ends the document: the job to the queue, or through the preview. False when nothing was sent.
    bool Terminar();
    void Cancelar();
    // The document's pages, as the preview and the files show them.
    QList<QStringList> Paginas() const;
    // The job's bytes.
    QByteArray Trabalho() const;

private:
    void AbrirPagina();
    QList<QList<TLinha>> FPaginas;
    bool FAberto = false;
};

// Dot-matrix and other line printers: the current line is collected and handed
// to the component when another line is addressed.
class T_VDOPrinterModelPrinter : public TPrinter {
public:
    T_VDOPrinterModelPrinter(TComponent *AOwner, TChave pChave, bool pShowDialog);
    ~T_VDOPrinterModelPrinter() override;

    static T_VDOPrinterModelPrinter *Create(bool pShowDialog) { return Criar<T_VDOPrinterModelPrinter>(pShowDialog); }
    static TPrinter *getInstance(bool pShowDialog) { return Instancia<T_VDOPrinterModelPrinter>(pShowDialog); }

    void SetTamanhoQteLinhas(int pValor) override { FPrinter->Linhas = pValor; }
    void SetTamanhoQteColunas(int pValor) override { FPrinter->Colunas = pValor; }
    void SetNumerodeCopias(int pValor) override { FPrinter->Copias = pValor; }
    void SetImpressora(TPrinterModeloTipo) override {}
    // Kept for the job's pitch and spacing commands.
    void SetTamanhoQteLPP(TTamanhoQteLPP pValor) override { FPrinter->Lpp = pValor; }
    void SetFonteTamanhoPadrao(TTamanhoFonte pValor) override { FPrinter->Pitch = pValor; }
    void SetTitulodoRelatorio(const QString &pValor) override { FPrinter->Titulo = pValor; }
    void SetAcentuacao(TAcentuacaoTipo) override {}
    void SetRemalina(bool) override {}
    void SetMargemEsquerda(int pValor) override { FPrinter->MargemEsquerda = pValor; }
    void SetMargemDireita(int pValor) override { FPrinter->MargemDireita = pValor; }
    void SetMargemTopo(int) override {}
    void SetMargemFundo(int) override {}
    int TamanhoQteLinhas() const override { return FPrinter->Linhas; }
    int TamanhoQteColunas() const override { return FPrinter->Colunas; }
    int NumerodeCopias() const override { return FPrinter->Copias; }
    bool setup() const override { return true; }
    TTamanhoFonte FonteTamanhoPadrao() const override { return TTamanhoFonte::S10cpp; }
    TPrinterModeloTipo Impressora() const override { return TPrinterModeloTipo::Grafico; }
    bool EstaAberto() const override { return FPrinter->Aberto(); }

    void SetPrinterbyName(const QString &pString) override;
    void Imp(int pLinha, int pColuna, const QString &pText) override;
    void ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int pTamanho) override;
    void ImpImg(int, int, const QByteArray &, TGenericofonte) override {}
    void ImpDir(int pLinha, int pColuna, int pTamanho, const QString &pText, TGenericofonte pFonte) override;
    // pText: decimal byte codes separated by blanks ("27 116 8"); a line printer takes them ahead of the text.
    void ImpASCII(int pLinha, int pColuna, const QString &pText) override;
    void Abrir() override;
    void Fechar() override;
    void Abortar() override;
    void Novapagina() override;
    void Testar() override {}
    void gerarTXT(const QString &pPathName) override;
    void gerarPDF(const QString &pPathName) override;
    void SetPreview(bool pPreview) override;

    TVDOCaPrinter *Componente() const { return FPrinter.get(); }
    QString TextoAtual() const { return FText; }

protected:
    void FinalizarPagina() override {}

private:
    void Colocar(int pColuna, const QString &pText);
    void EntregarLinha();
    void IrParaLinha(int pLinha, bool pRecuoEmBranco);
    // Hands over the collected line, ends the document without a job and gives its pages (for the files).
    QList<QStringList> Encerrar();

    std::unique_ptr<TVDOCaPrinter> FPrinter;
    QString FText;
    int FLinha = 0;
};
