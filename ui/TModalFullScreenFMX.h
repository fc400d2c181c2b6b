#pragma once
#include <QPointer>

#include "StdCtrls.h"

class QVariantAnimation;
class QGraphicsOpacityEffect;
class QVBoxLayout;

// The full-screen dialogs of the new touch screens: the screen dims behind a
// white card that fades in; answering fades both out, and only then does the
// modal loop end with the kept result. A close request while fading out, or a
// second answer, changes nothing.
class TModalFullScreenFMX : public TForm {
    Q_OBJECT
public:
    // The card's width range, maximum height and corner radius.
    TModalFullScreenFMX(TComponent *AOwner, int pLarguraMinima, int pLarguraMaxima, int pAlturaMaxima, int pRaio);

    // Starts the fade-out that ends the modal loop with pResultado.
    void Fechar(TModalResult pResultado);
    bool Fechando() const { return FClosing; }
    // The kept result (what the dialog answers when the fade-out ends).
    TModalResult Resultado() const { return FResult; }
    double OpacidadeFundo() const { return FOpacidadeFundo; }
    double OpacidadeCartao() const;

    // The card and the layout of its content.
    QFrame *Ll_Content = nullptr;
    QVBoxLayout *FConteudo = nullptr;

protected:
    // The result of a close request by the window system.
    virtual TModalResult ResultadoPadrao() const { return mrCancel; }
    void DoShow() override;
    void paintEvent(QPaintEvent *AEvent) override;
    void closeEvent(QCloseEvent *AEvent) override;
    // Covers the primary screen, or its work area.
    void CobrirTela(bool pAreaDeTrabalho);
    // Starts both fade-ins from 0.
    void IniciarEntrada();

    bool FClosing = false;
    TModalResult FResult = mrCancel;

private:
    void Animar(QPointer<QVariantAnimation> &pAnimacao, double pDe, double pPara, int pMs, bool pFundo);

    double FOpacidadeFundo = 0;
    int FRaio = 0;
    QGraphicsOpacityEffect *FOpacidadeCartao = nullptr;
    QPointer<QVariantAnimation> FAnimacaoFundo;
    QPointer<QVariantAnimation> FAnimacaoCartao;
};
