/*
 * Paints a framed box with a caption and opens or closes it in one of two modes, chosen by whether
 * FCaptionRecolhivel is empty. Caption clicks, Space and ExibirDadosGroupBox all go through
 * SetAberto, which stores the state, updates title and size, and then notifies. In the collapsible
 * mode MostrarConteudo shows or hides the child widgets and caps the height. In the folding mode
 * AplicarTamanho fixes one dimension and ExibirFilhos hides the buttons, remembering what was
 * visible.
 */
#include "TGroupBoxDinamico.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>

TGroupBoxDinamico::TGroupBoxDinamico(TComponent *AOwner, QWidget *AParent) : TRzGroupBox(AOwner, AParent)
{
    resize(185, 105);
}

// Measured in the font paintEvent draws with, so the top margin, the closed height and the
// clickable strip match the visible caption.
int TGroupBoxDinamico::AlturaTitulo() const
{
    return QFontMetrics(FCaptionFont.ParaQFont()).height();
}

void TGroupBoxDinamico::AplicarAparenciaExtra()
{
    // Children sit below the caption drawn in its own font.
    setContentsMargins(2, AlturaTitulo() + 2, 2, 2);
    update();
}

void TGroupBoxDinamico::SetRecolhivel(const QString &ACaption, bool AAberto)
{
    // A caption written with its own "+" marker keeps only the one that turns to "-" when open.
    static const QRegularExpression kMarcador(QStringLiteral("^\\s*[+-]\\s+"));
    // "+ Busca" becomes "Busca"; a sign with no blank after it, as in "-5", stays. An empty result
    // leaves the box in folding mode.
    FCaptionRecolhivel = QString(ACaption).remove(kMarcador);
    // Keys open and close it too, not only the mouse.
    setFocusPolicy(Qt::StrongFocus);
    // Set directly rather than through SetAberto, so the initial state raises no event.
    FAberto = AAberto;
    MostrarConteudo();
}

void TGroupBoxDinamico::SetAberto(bool AValue)
{
    if (Recolhivel()) {
        if (FAberto == AValue)
            return;
        FAberto = AValue;
        MostrarConteudo();
    } else {
        FAberto = AValue;
        AplicarTamanho();
        AplicarCaption();
    }
    // Runs before ExibirFilhos: on closing, a child's visibility changed by the handler is what
    // gets remembered.
    DispararEvento(AValue ? OnOpen : OnClose, this);
    if (!Recolhivel())
        ExibirFilhos(AValue);
    emit AberturaMudou(AValue);
}

void TGroupBoxDinamico::SetCaptionAberto(const QString &AValue)
{
    FCaptionGroupAberto = AValue;
    AplicarCaption();
}

void TGroupBoxDinamico::SetCaptionFechado(const QString &AValue)
{
    FCaptionGroupFechado = AValue;
    AplicarCaption();
}

void TGroupBoxDinamico::SetTamanhoAberto(int AValue)
{
    FTamanhoAberto = AValue;
    AplicarTamanho();
}

void TGroupBoxDinamico::SetTamanhoFechado(int AValue)
{
    FTamanhoFechado = AValue;
    AplicarTamanho();
}

void TGroupBoxDinamico::SetAberturaOrientacao(TpOriantacao AValue)
{
    FOrientacao = AValue;
    AplicarTamanho();
}

void TGroupBoxDinamico::AplicarTamanho()
{
    // The collapsible mode limits only the maximum height, in MostrarConteudo; a fixed size here
    // would override that.
    if (Recolhivel())
        return;
    const int lTamanho = FAberto ? FTamanhoAberto : FTamanhoFechado;
    // Fixed, so that a Qt layout holding the box keeps the size too.
    if (FOrientacao == orVertical)
        setFixedHeight(lTamanho);
    else
        setFixedWidth(lTamanho);
}

void TGroupBoxDinamico::AplicarCaption()
{
    if (!Recolhivel())
        setTitle(FAberto ? FCaptionGroupAberto : FCaptionGroupFechado);
}

int TGroupBoxDinamico::TamanhoAtual() const
{
    return FOrientacao == orVertical ? height() : width();
}

void TGroupBoxDinamico::ExibirDadosGroupBox()
{
    if (Recolhivel()) {
        SetAberto(!FAberto);
        return;
    }
    // Decided by the real size, not FAberto: a box still 105 high with an open size of 180 opens
    // first.
    SetAberto(TamanhoAtual() != FTamanhoAberto);
}

void TGroupBoxDinamico::ExibirFilhos(bool pVisivel)
{
    // A second closing would record the already hidden buttons as hidden, and reopening would then
    // leave them so.
    if (pVisivel == FVisivel)
        return;
    if (!pVisivel)
        FComponentList.clear();
    // Closed, only the buttons hide: the rest is cut off by the small box.
    for (QObject *o : children()) {
        auto *w = qobject_cast<QWidget *>(o);
        if (!w || w->isWindow() || !dynamic_cast<TComponent *>(w) || qobject_cast<QLabel *>(w))
            continue;
        if (!pVisivel) {
            // isHidden reads the child's own flag; isVisible would also be false whenever a parent
            // is not shown.
            FComponentList.insert(w, !w->isHidden());
            if (dynamic_cast<TRzButton *>(w))
                w->hide();
        } else {
            // A child added while the box was closed has no entry and is shown.
            w->setVisible(FComponentList.value(w, true));
        }
    }
    FVisivel = pVisivel;
}

void TGroupBoxDinamico::HabilitarAllTabStop(bool pEnabled)
{
    for (QObject *o : children()) {
        auto *w = qobject_cast<QWidget *>(o);
        // Only direct children are reached; an edit inside a nested panel keeps its policy.
        if (!w || !(dynamic_cast<TCustomLineEdit *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QPushButton *>(w)))
            continue;
        w->setFocusPolicy(pEnabled ? Qt::StrongFocus : Qt::NoFocus);
    }
}

// With a caption 16 pixels high the closed box is capped at 22; opening lifts the cap so a layout
// can stretch it again.
void TGroupBoxDinamico::MostrarConteudo()
{
    if (!Recolhivel())
        return;
    setTitle((FAberto ? QStringLiteral("- ") : QStringLiteral("+ ")) + FCaptionRecolhivel);
    for (QObject *o : children())
        if (auto *w = qobject_cast<QWidget *>(o); w && !w->isWindow())
            w->setVisible(FAberto);
    // Closed, the box keeps only its caption's height.
    setMaximumHeight(FAberto ? QWIDGETSIZE_MAX : AlturaTitulo() + 6);
    update();
}

void TGroupBoxDinamico::mousePressEvent(QMouseEvent *AEvent)
{
    if (Recolhivel() && AEvent->button() == Qt::LeftButton && AEvent->position().y() <= AlturaTitulo()) {
        // Taking the focus lets Space work right after a click.
        setFocus(Qt::MouseFocusReason);
        SetAberto(!FAberto);
        return;
    }
    if (!Recolhivel() && AEvent->button() == Qt::LeftButton) {
        // Raised for a left press anywhere in a folding box, before the edge test below may toggle
        // it.
        DispararEvento(OnClick, this);
        const QPointF p = AEvent->position();
        if ((FOrientacao == orVertical && FAbertoAuto == clkTopo && p.y() < 15)
            || (FOrientacao == orHorizontal && FAbertoAuto == clkEsquerda && p.x() < 15)) {
            ExibirDadosGroupBox();
            return;
        }
    }
    TRzGroupBox::mousePressEvent(AEvent);
}

bool TGroupBoxDinamico::event(QEvent *AEvent)
{
    // QGroupBox takes Space itself (for its check box), before keyPressEvent.
    if (Recolhivel() && (AEvent->type() == QEvent::KeyPress || AEvent->type() == QEvent::KeyRelease)) {
        const auto *k = static_cast<QKeyEvent *>(AEvent);
        if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
            // A held Space toggles once: its repeats, like the release, are consumed without
            // effect.
            if (AEvent->type() == QEvent::KeyPress && !k->isAutoRepeat())
                SetAberto(!FAberto);
            return true;
        }
    }
    return TRzGroupBox::event(AEvent);
}

void TGroupBoxDinamico::focusInEvent(QFocusEvent *AEvent)
{
    // A group box hands its focus to its first child; a collapsible one keeps it for Space.
    if (Recolhivel()) {
        QWidget::focusInEvent(AEvent);
        update();
        return;
    }
    TRzGroupBox::focusInEvent(AEvent);
}

void TGroupBoxDinamico::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QFont lFonte = FCaptionFont.ParaQFont();
    const QFontMetrics lMetricas(lFonte);
    const int lMeio = lMetricas.height() / 2;
    p.setPen(ColorToQColor(FlatColor()));
    // The top edge runs through the middle of the caption, at y 8 for a height of 16. The -1 keeps
    // the right and bottom lines inside the widget.
    p.drawRect(rect().adjusted(0, lMeio, -1, -1));
    if (title().isEmpty())
        return;
    const QRect lTexto(8, 0, lMetricas.horizontalAdvance(title()) + 8, lMetricas.height());
    // Erases the frame line behind the caption, with 4 pixels spare on each side of the text.
    p.fillRect(lTexto, palette().window());
    p.setFont(lFonte);
    const TColor lCor = FCaptionFont.Color();
    // clWindowText stands for the palette's own text colour, so the caption follows the theme
    // until given another.
    p.setPen(lCor == clWindowText ? palette().color(QPalette::WindowText) : ColorToQColor(lCor));
    p.drawText(lTexto, Qt::AlignCenter, title());
    // The focus shows on the caption, where Space opens or closes the box.
    if (hasFocus() && Recolhivel())
        p.drawLine(lTexto.left() + 4, lTexto.bottom(), lTexto.right() - 4, lTexto.bottom());
}
