#include "TGroupBoxDinamico.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TGroupBoxDinamico::TGroupBoxDinamico(TComponent *AOwner, QWidget *AParent) : TRzGroupBox(AOwner, AParent)
{
    resize(185, 105);
}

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
    FCaptionRecolhivel = ACaption;
    // Keys open and close it too, not only the mouse.
    setFocusPolicy(Qt::StrongFocus);
    FAberto = AAberto;
    MostrarConteudo();
}

void TGroupBoxDinamico::SetAberto(bool AValue)
{
    if (FAberto == AValue)
        return;
    FAberto = AValue;
    MostrarConteudo();
    DispararEvento(AValue ? OnAbrir : OnFechar, this);
    emit AberturaMudou(AValue);
}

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
        setFocus(Qt::MouseFocusReason);
        SetAberto(!FAberto);
        return;
    }
    TRzGroupBox::mousePressEvent(AEvent);
}

bool TGroupBoxDinamico::event(QEvent *AEvent)
{
    // QGroupBox takes Space itself (for its check box), before keyPressEvent.
    if (Recolhivel() && (AEvent->type() == QEvent::KeyPress || AEvent->type() == QEvent::KeyRelease)) {
        const auto *k = static_cast<QKeyEvent *>(AEvent);
        if (k->key() == Qt::Key_Space && k->modifiers() == Qt::NoModifier) {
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
    p.drawRect(rect().adjusted(0, lMeio, -1, -1));
    if (title().isEmpty())
        return;
    const QRect lTexto(8, 0, lMetricas.horizontalAdvance(title()) + 8, lMetricas.height());
    p.fillRect(lTexto, palette().window());
    p.setFont(lFonte);
    const TColor lCor = FCaptionFont.Color();
    p.setPen(lCor == clWindowText ? palette().color(QPalette::WindowText) : ColorToQColor(lCor));
    p.drawText(lTexto, Qt::AlignCenter, title());
    // The focus shows on the caption, where Space opens or closes the box.
    if (hasFocus() && Recolhivel())
        p.drawLine(lTexto.left() + 4, lTexto.bottom(), lTexto.right() - 4, lTexto.bottom());
}
