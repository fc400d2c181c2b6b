/*
 * Dims the primary screen behind a centred white card, with one animation for the background and
 * one for the card running side by side. DoShow covers the screen and starts the fade-in; Fechar
 * keeps the answer and starts the fade-out. The end of the background's fade-out sets the modal
 * result, so FClosing and FResult must be set before that animation is created. paintEvent draws
 * the dimming and the card's shadow from the current opacities.
 */
#include "TModalFullScreenFMX.h"

#include <QCloseEvent>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {

constexpr double kFundoEscuro = 0.46;

}  // namespace

TModalFullScreenFMX::TModalFullScreenFMX(TComponent *AOwner, int pLarguraMinima, int pLarguraMaxima,
                                         int pAlturaMaxima, int pRaio)
    : TForm(AOwner), FRaio(pRaio)
{
    SetBorderStyle(bsNone);
    SetFormStyle(fsStayOnTop);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *lCentro = new QVBoxLayout(this);
    lCentro->addStretch(1);
    auto *lLinha = new QHBoxLayout;
    lLinha->addStretch(1);
    Ll_Content = new QFrame(this);
    Ll_Content->setObjectName(QStringLiteral("Ll_Content"));
    Ll_Content->setMinimumWidth(pLarguraMinima);
    Ll_Content->setMaximumWidth(pLarguraMaxima);
    Ll_Content->setMaximumHeight(pAlturaMaxima);
    // The card is as tall as its content asks for, up to pAlturaMaxima; the stretches around it
    // share the rest and keep it centred.
    Ll_Content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    Ll_Content->setStyleSheet(QStringLiteral("#Ll_Content { background: white; border-radius: %1px; }").arg(pRaio));
    FOpacidadeCartao = new QGraphicsOpacityEffect(Ll_Content);
    FOpacidadeCartao->setOpacity(0);
    Ll_Content->setGraphicsEffect(FOpacidadeCartao);
    lLinha->addWidget(Ll_Content);
    lLinha->addStretch(1);
    lCentro->addLayout(lLinha);
    lCentro->addStretch(1);
    FConteudo = new QVBoxLayout(Ll_Content);
    FConteudo->setContentsMargins(24, 20, 24, 18);
}

double TModalFullScreenFMX::OpacidadeCartao() const
{
    return FOpacidadeCartao->opacity();
}

void TModalFullScreenFMX::CobrirTela(bool pAreaDeTrabalho)
{
    if (QScreen *s = QGuiApplication::primaryScreen())
        setGeometry(pAreaDeTrabalho ? s->availableGeometry() : s->geometry());
}

void TModalFullScreenFMX::DoShow()
{
    // Cleared before the fade-in starts: with it still set, Animar would tie the end of the
    // fade-in to SetModalResult, and Fechar would ignore the answer of a dialog shown again.
    FClosing = false;
    CobrirTela(false);
    TForm::DoShow();
    IniciarEntrada();
}

void TModalFullScreenFMX::IniciarEntrada()
{
    FOpacidadeFundo = 0;
    FOpacidadeCartao->setOpacity(0);
    Animar(FAnimacaoFundo, 0, kFundoEscuro, 180, true);
    Animar(FAnimacaoCartao, 0, 1, 180, false);
}

void TModalFullScreenFMX::Animar(QPointer<QVariantAnimation> &pAnimacao, double pDe, double pPara, int pMs, bool pFundo)
{
    // A fade stopped early does not emit finished, so an interrupted one cannot end the modal
    // loop. The QPointer is null once an earlier animation has deleted itself.
    if (pAnimacao)
        pAnimacao->stop();
    auto *a = new QVariantAnimation(this);
    a->setStartValue(pDe);
    a->setEndValue(pPara);
    a->setDuration(pMs);
    connect(a, &QVariantAnimation::valueChanged, this, [this, pFundo](const QVariant &v) {
        if (pFundo) {
            FOpacidadeFundo = v.toDouble();
            update();
        } else {
            FOpacidadeCartao->setOpacity(v.toDouble());
        }
    });
    if (pFundo && FClosing)
        // The modal loop ends when the dimming has gone, with the answer kept.
        connect(a, &QVariantAnimation::finished, this, [this]() { SetModalResult(FResult); });
    pAnimacao = a;
    a->start(QAbstractAnimation::DeleteWhenStopped);
}

void TModalFullScreenFMX::Fechar(TModalResult pResultado)
{
    if (FClosing)
        return;
    FClosing = true;
    FResult = pResultado;
    // Starting from the current opacities avoids a jump when the answer comes during the fade-in.
    Animar(FAnimacaoFundo, FOpacidadeFundo, 0, 160, true);
    Animar(FAnimacaoCartao, FOpacidadeCartao->opacity(), 0, 160, false);
}

void TModalFullScreenFMX::closeEvent(QCloseEvent *AEvent)
{
    AEvent->ignore();
    if (!FClosing)
        Fechar(ResultadoPadrao());
}

void TModalFullScreenFMX::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0, 0, 0, int(FOpacidadeFundo * 255)));
    // The card's drop shadow (distance 4, soft), fading with the card.
    const double lCartao = FOpacidadeCartao->opacity();
    const QRectF r = QRectF(Ll_Content->geometry()).translated(2, 3.5);
    // Six outlines, widest first, overlap so that the shadow is densest next to the card. With the
    // card opaque, 0.38 * 255 is 96.9, which gives alpha 5 for i = 6 (96.9 / 18) and 32 for i = 1
    // (96.9 / 3).
    for (int i = 6; i >= 1; --i) {
        QPainterPath lSombra;
        lSombra.addRoundedRect(r.adjusted(-i, -i, i, i), FRaio + i, FRaio + i);
        p.fillPath(lSombra, QColor(0, 0, 0, int(lCartao * 0.38 * 255 / (i * 3))));
    }
}
