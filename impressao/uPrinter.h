#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <typeinfo>

#include "TComponent.h"
#include "uT_TipoComumException.h"

// The printer model interface every text layout prints through: strings placed
// at a line and a column in a small set of fonts, and a document opened,
// broken into pages, closed or aborted.

enum class TPrinterModelo { TPrMd_RDPrint, TPrMd_VdoPrinter, TPrMd_DoZuPosPrinter };

// Its ordinal is what TERMINAL.NAO_FISCAL_TIPO_IMP_RDPRINT stores.
enum class TPrinterModeloTipo {
    Epson, Rima, HP, Grafico, Personalizado, Bobina, Daruma, Dozu_Texto, Dozu_EscPosEpson, Dozu_EscBematech,
    Dozu_EscDaruma, Dozu_EscVox, Dozu_EscDiebold, Dozu_EscEpsonP2, Dozu_CustomPos, Dozu_EscPosStar, Dozu_EscZJiang,
    Dozu_EscGPrinter, Dozu_EscDatecs, Dozu_EscSunmi
};
constexpr int kPrinterModeloTipoQuantidade = 20;
// "Bobina (Padrão)", "Pos Epson"...: the names the test print heads its pages with.
QString NomePrinterModeloTipo(TPrinterModeloTipo pTipo);

enum class TGenericoTipoFonte {
    negrito, italico, sublinhado, expandido, normal, comp12, comp17, comp20, comp15, dozu_pequeno, dozu_normal,
    dozu_normalnegrito, dozu_grande, dozu_extragrande
};
// A set of TGenericoTipoFonte: bit n for the attribute of ordinal n.
using TGenericofonte = quint16;
constexpr TGenericofonte Fonte(TGenericoTipoFonte pTipo) { return TGenericofonte(1u << int(pTipo)); }
constexpr bool Contem(TGenericofonte pFonte, TGenericoTipoFonte pTipo) { return (pFonte & Fonte(pTipo)) != 0; }

enum class TTamanhoFonte { S05cpp, S10cpp, S12cpp, S17cpp, S20cpp, S15cpp };
enum class TTamanhoQteLPP { seis, oito };
enum class TAcentuacaoTipo { Transliterate, SemAcento };

class TPrinter : public TComponent {
public:
    using TNewPage = std::function<void()>;
    using TBeforeNewPage = std::function<void()>;

    TNewPage NewPage() const { return FNewPage; }
    void SetNewPage(TNewPage p) { FNewPage = std::move(p); }
    TBeforeNewPage BeforeNewPage() const { return FBeforeNewPage; }
    void SetBeforeNewPage(TBeforeNewPage p) { FBeforeNewPage = std::move(p); }
    bool ShowDialog() const { return FShowDialog; }

    virtual void SetTamanhoQteLinhas(int pValor) = 0;
    virtual void SetTamanhoQteColunas(int pValor) = 0;
    virtual void SetNumerodeCopias(int pValor) = 0;
    virtual void SetImpressora(TPrinterModeloTipo pValor) = 0;
    virtual void SetTamanhoQteLPP(TTamanhoQteLPP pValor) = 0;
    virtual void SetFonteTamanhoPadrao(TTamanhoFonte pValor) = 0;
    virtual void SetTitulodoRelatorio(const QString &pValor) = 0;
    virtual void SetAcentuacao(TAcentuacaoTipo pValor) = 0;
    virtual void SetRemalina(bool pValor) = 0;
    virtual void SetMargemEsquerda(int pValor) = 0;
    virtual void SetMargemDireita(int pValor) = 0;
    virtual void SetMargemTopo(int pValor) = 0;
    virtual void SetMargemFundo(int pValor) = 0;

    virtual int TamanhoQteLinhas() const = 0;
    virtual int TamanhoQteColunas() const = 0;
    virtual int NumerodeCopias() const = 0;
    virtual bool setup() const = 0;
    virtual TTamanhoFonte FonteTamanhoPadrao() const = 0;
    virtual TPrinterModeloTipo Impressora() const = 0;
    virtual bool EstaAberto() const = 0;

    // A printer queue name; empty leaves the choice to the operator (ESC/POS) or keeps the last (dot matrix).
    virtual void SetPrinterbyName(const QString &pString) = 0;
    virtual void Imp(int pLinha, int pColuna, const QString &pText) = 0;
    virtual void ImpF(int pLinha, int pColuna, const QString &pText, TGenericofonte pFonte, int pTamanho) = 0;
    // pImagem: the bytes of an image blob.
    virtual void ImpImg(int pLinha, int pColuna, const QByteArray &pImagem, TGenericofonte pFonte) = 0;
    virtual void ImpDir(int pLinha, int pColuna, int pTamanho, const QString &pText, TGenericofonte pFonte) = 0;
    virtual void ImpASCII(int pLinha, int pColuna, const QString &pText) = 0;
    virtual void Abrir() = 0;
    // Ends the document: the job goes to the queue whole, or to the preview first.
    virtual void Fechar() = 0;
    virtual void Abortar() = 0;
    virtual void Novapagina() = 0;
    virtual void Testar() = 0;
    // The document as Windows-1252 text, or as a PDF in a fixed-pitch font; either ends the
    // document without sending a job.
    virtual void gerarTXT(const QString &pPathName) = 0;
    virtual void gerarPDF(const QString &pPathName) = 0;
    virtual void SetPreview(bool pPreview) = 0;

    // The component the live printer models belong to (one per class, found by class name).
    static TComponent *Dono();

protected:
    // Only Criar builds a model: the key keeps constructors out of other hands.
    class TChave {
        friend class TPrinter;
        TChave() = default;
    };
    TPrinter(TComponent *AOwner, TChave, bool pShowDialog);
    virtual void FinalizarPagina() = 0;

    // The one-instance rule: a second live instance of a class is refused.
    template <class T>
    static T *Criar(bool pShowDialog)
    {
        const QString lNome = NomeDaClasse(typeid(T));
        if (Dono()->FindComponent(lNome))
            throw TExceptionErroInterno(QStringLiteral("Violação de singleton"));
        T *lObjeto = TComponent::Create<T>(Dono(), TChave(), pShowDialog);
        lObjeto->SetName(lNome);
        return lObjeto;
    }
    template <class T>
    static T *Instancia(bool pShowDialog)
    {
        if (auto *t = dynamic_cast<T *>(Dono()->FindComponent(NomeDaClasse(typeid(T)))))
            return t;
        return Criar<T>(pShowDialog);
    }

private:
    TNewPage FNewPage;
    TBeforeNewPage FBeforeNewPage;
    bool FShowDialog = false;
};

class T_PrinterFactory {
public:
    T_PrinterFactory() = delete;
    static TPrinter *getPrinter(TPrinterModelo pPrinterModelo, bool pShowDialog);
};
