#include "TAreaTelas.h"

#include <QChildEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTabBar>

#include "TForm.h"

namespace {

// The first control of the screen's tab order that takes the focus (a page's tab is not an input).
QWidget *PrimeiroFoco(QWidget *pTela)
{
    QWidget *lAba = nullptr;
    for (QWidget *w = pTela->nextInFocusChain(); w && w != pTela && pTela->isAncestorOf(w); w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisibleTo(pTela))
            continue;
        if (!qobject_cast<QTabBar *>(w))
            return w;
        if (!lAba)
            lAba = w;
    }
    return lAba;
}

} // namespace

TAreaTelas::TAreaTelas(QWidget *AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("ClientWindow"));
    // The empty area is painted dark by hand: a dark background role would pass to every screen
    // inside, with its light foreground, and draw page-tab captions white on white.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // The work area takes all the height the bars leave.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TAreaTelas::paintEvent(QPaintEvent *)
{
    QPainter(this).fillRect(rect(), palette().color(QPalette::Dark));
}

void TAreaTelas::Adicionar(TForm *pTela)
{
    if (!pTela || FTelas.contains(pTela))
        return;
    pTela->setParent(this, Qt::Widget);
    pTela->setGeometry(rect());
    pTela->setVisible(false);
    FTelas << pTela;
}

void TAreaTelas::Ativar(TForm *pTela)
{
    if (!pTela)
        return;
    Adicionar(pTela);
    pTela->setGeometry(rect());
    const QPointer<TForm> lAnterior = FAtiva;
    FAtiva = pTela;
    if (!pTela->isVisible())
        pTela->setVisible(true);
    pTela->raise();
    // The one before goes out of sight at once: hidden, never left under a frame or behind.
    for (const QPointer<TForm> &t : FTelas)
        if (t && t != pTela && t->isVisible()) {
            t->setProperty("zelnarCoberta", true);
            t->setVisible(false);
            t->setProperty("zelnarCoberta", false);
        }
    // Its keys work at once (F3, Esc): the focus goes to the control it last had, or to the screen.
    QWidget *lFoco = pTela->focusWidget();
    if (!lFoco || !pTela->isAncestorOf(lFoco) || !lFoco->isVisibleTo(pTela) || !lFoco->isEnabled())
        lFoco = PrimeiroFoco(pTela);
    (lFoco ? lFoco : pTela)->setFocus(Qt::OtherFocusReason);
    if (lAnterior != pTela)
        emit TelaAtivada(pTela);
}

void TAreaTelas::Retirar(TForm *pTela)
{
    if (!pTela)
        return;
    pTela->setVisible(false);
    if (FAtiva == pTela) {
        FAtiva = nullptr;
        emit SemTelaAtiva(pTela);
    }
}

QList<TForm *> TAreaTelas::Telas() const
{
    QList<TForm *> l;
    for (const QPointer<TForm> &t : FTelas)
        if (t && t->parentWidget() == this)
            l << t.data();
    return l;
}

void TAreaTelas::resizeEvent(QResizeEvent *AEvent)
{
    QWidget::resizeEvent(AEvent);
    for (const QPointer<TForm> &t : FTelas)
        if (t && t->parentWidget() == this)
            t->setGeometry(rect());
}

void TAreaTelas::childEvent(QChildEvent *AEvent)
{
    // A screen destroyed or moved elsewhere leaves the list.
    if (AEvent->removed())
        FTelas.removeIf([](const QPointer<TForm> &t) { return !t; });
    QWidget::childEvent(AEvent);
}
