#pragma once
#include <QHash>
#include <QPointer>

#include "RzCtrls.h"

enum TpOriantacao { orVertical, orHorizontal };
enum TpAbertoAuto { clkTopo, clkEsquerda, clkNone };

// The group box of the dynamic layouts: a Raize group box whose caption has a
// font of its own, so a layout can set off its groups without enlarging the
// controls inside. It draws its frame and caption itself for that reason.
//
// It folds in two ways. A collapsible search box (SetRecolhivel, the search
// boxes of the registration screens) reads "- caption" while open and
// "+ caption" while closed; a click on its caption, or Space while it has the
// focus, opens or closes it, and closed only the caption shows. A folding box
// (the other screens' sections) switches between TamanhoAberto and
// TamanhoFechado in height (or width), with CaptionAberto or CaptionFechado,
// on a click near its top (or left) edge.
class TGroupBoxDinamico : public TRzGroupBox {
    Q_OBJECT
public:
    explicit TGroupBoxDinamico(TComponent *AOwner, QWidget *AParent = nullptr);
    TFont &CaptionFont()
    {
        FAparenciaPendente = true;
        return FCaptionFont;
    }
    const TFont &CaptionFont() const { return FCaptionFont; }

    void SetRecolhivel(const QString &ACaption, bool AAberto);
    bool Recolhivel() const { return !FCaptionRecolhivel.isEmpty(); }
    bool Aberto() const { return FAberto; }
    // Fires OnOpen or OnClose (and AberturaMudou). A collapsible box ignores its
    // current state; a folding box raises the event again but leaves its children.
    void SetAberto(bool AValue);
    TNotifyEvent OnOpen;
    TNotifyEvent OnClose;

    QString CaptionAberto() const { return FCaptionGroupAberto; }
    void SetCaptionAberto(const QString &AValue);
    QString CaptionFechado() const { return FCaptionGroupFechado; }
    void SetCaptionFechado(const QString &AValue);
    int TamanhoAberto() const { return FTamanhoAberto; }
    void SetTamanhoAberto(int AValue);
    int TamanhoFechado() const { return FTamanhoFechado; }
    void SetTamanhoFechado(int AValue);
    TpOriantacao AberturaOrientacao() const { return FOrientacao; }
    void SetAberturaOrientacao(TpOriantacao AValue);
    TpAbertoAuto AbertoAuto() const { return FAbertoAuto; }
    void SetAbertoAuto(TpAbertoAuto AValue) { FAbertoAuto = AValue; }
    TNotifyEvent OnClick;

    // Toggles a folding box: from its open size to the closed one, else open.
    void ExibirDadosGroupBox();
    // The tab stop of the box's own edits, combo boxes and buttons.
    void HabilitarAllTabStop(bool pEnabled);

signals:
    void AberturaMudou(bool AAberto);

protected:
    void paintEvent(QPaintEvent *AEvent) override;
    void mousePressEvent(QMouseEvent *AEvent) override;
    bool event(QEvent *AEvent) override;
    void focusInEvent(QFocusEvent *AEvent) override;
    void AplicarAparenciaExtra() override;

private:
    void MostrarConteudo();
    int AlturaTitulo() const;
    void AplicarTamanho();
    void AplicarCaption();
    int TamanhoAtual() const;
    void ExibirFilhos(bool pVisivel);

    TFont FCaptionFont;
    QString FCaptionRecolhivel;
    bool FAberto = true;
    QString FCaptionGroupAberto;
    QString FCaptionGroupFechado;
    int FTamanhoAberto = 180;
    int FTamanhoFechado = 17;
    TpOriantacao FOrientacao = orVertical;
    TpAbertoAuto FAbertoAuto = clkTopo;
    bool FVisivel = true;
    QHash<QWidget *, bool> FComponentList;  // the buttons' visibility when the box last closed
};
