#pragma once
#include <QPointer>

#include "StdCtrls.h"
#include "TPZ_Cores.h"

class TImage;
class TOtr_AtualizacaoConfig;

enum TTamanho { Tm_P, Tm_M, Tm_G, Tm_Custom, Tm_GG };

// An item of the "Meu Sistema" panel: a box of one piece of information in its own
// container, which remembers for each user where the container was, whether it was
// shown and its colour (written when the item goes). An item supplies its size
// class, identifier, caption and content; the base the layout memory, the close and
// colour pictures, dragging and the no-records picture. Items call Inicializar once
// constructed, as their virtual operations are needed.
class TFrm_AtualizacaoItem : public TFrame {
    Q_OBJECT
public:
    explicit TFrm_AtualizacaoItem(TComponent *AOwner);
    ~TFrm_AtualizacaoItem() override;

    virtual TTamanho GetTamanho() const = 0;
    virtual bool GetVisiblePadrao() const { return false; }
    virtual void Atualizar() { AtualizarInterface(); }
    virtual int TamanhoAltura() const { return height(); }
    virtual int TamanhoComprimento() const { return width(); }
    virtual int GetDefaultTop() const { return 0; }
    virtual int GetDefaultLeft() const { return 0; }
    virtual QWidget *GetContainer() const = 0;
    // The stored colour, -1 when none.
    virtual TColor Cor() const;
    virtual bool TemRegistro() const { return true; }
    virtual QString GetDescricao() const { return QString(); }
    virtual QString GetUUID() const { return QString(); }
    virtual bool GetPermicao() const { return true; }
    virtual void AtualizarInterface();
    virtual void SetCorPadrao();

    // The stored position, or the default one (also for a stored text that is no number).
    int GetLeft() const;
    int GetTop() const;
    bool GetVisible() const;
    TColor CorAtual() const { return FCor; }
    void SetCor(TColor pCor);
    void Img_FecharClick();
    void Img_CoresClick();
    // The colour as the settings keep it: a standard name, else "$" and eight hex digits.
    static QString ColorToString(TColor pCor);
    // Names and "$" hexadecimal in any case; -1 for anything else.
    static TColor StringToColor(const QString &pTexto);
    // The container the panel placed the item in.
    QWidget *Container() const { return parentWidget(); }

    TImage *Img_SemRegistro = nullptr;
    TImage *Img_Fechar = nullptr;
    TImage *Image1 = nullptr;
    TImage *Img_Cores = nullptr;

protected:
    void Inicializar();
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

    TColor FCorPadrao = 0;
    TOtr_AtualizacaoConfig *FOtr_AtualizacaoConfig = nullptr;

private:
    TColor FCor = -1;
    QPoint FArrasto;
    bool FArrastando = false;
    TImage *FNaImagem = nullptr;
};

// Drags an item container with the mouse, as a caption bar would.
class TArrastoContainer : public QObject {
public:
    explicit TArrastoContainer(QWidget *pContainer);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QPoint FInicio;
    bool FArrastando = false;
};
