#include "TAreaTelas.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QChildEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTabBar>
#include <QTabWidget>

#include "TForm.h"

namespace {

// A page's tabs and the page control itself are no inputs.
bool TomaFoco(QWidget *w, QWidget *pDentro)
{
    return pDentro->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(pDentro)
        && !qobject_cast<QTabBar *>(w) && !qobject_cast<QTabWidget *>(w);
}

// A screen's first field to type in, else its first control. Its tab order is its window's focus ring,
// walked once round; the rows a description builds into a page are not always on that ring,
// so the page in front is searched next, its controls in the order they were made; a screen of
// pages only gets its tabs.
QWidget *PrimeiroFoco(QWidget *pTela)
{
    const auto Primeiro = [pTela](bool pQualquer) -> QWidget * {
        const auto Serve = [pQualquer](QWidget *w, QWidget *pDentro) {
            return TomaFoco(w, pDentro) && (pQualquer || qobject_cast<QLineEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w)
                                            || qobject_cast<QComboBox *>(w) || qobject_cast<QTextEdit *>(w)
                                            || qobject_cast<QPlainTextEdit *>(w));
        };
        for (QWidget *w = pTela->nextInFocusChain(); w && w != pTela; w = w->nextInFocusChain())
            if (Serve(w, pTela))
                return w;
        for (QTabWidget *p : pTela->findChildren<QTabWidget *>())
            if (p->isVisibleTo(pTela) && p->currentWidget())
                for (QWidget *w : p->currentWidget()->findChildren<QWidget *>())
                    if (Serve(w, p->currentWidget()))
                        return w;
        return nullptr;
    };
    if (QWidget *w = Primeiro(false))
        return w;
    if (QWidget *w = Primeiro(true))
        return w;
    for (QTabBar *b : pTela->findChildren<QTabBar *>())
        if (b->isVisibleTo(pTela) && b->isEnabled() && (b->focusPolicy() & Qt::TabFocus))
            return b;
    return nullptr;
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
    Focar(pTela);
    if (lAnterior != pTela)
        emit TelaAtivada(pTela);
}

// Its keys work at once (F3, Esc): the focus goes to the control it last had, or to its first
// one (a page's tabs count as none).
void TAreaTelas::Focar(TForm *pTela)
{
    // A screen shown for the first time starts on its first field, whatever Qt or its own
    // construction left focused; one shown again resumes where the operator left it.
    const bool lPrimeiraVez = !pTela->property("zelnarAtivada").toBool();
    pTela->setProperty("zelnarAtivada", true);
    QWidget *lFoco = lPrimeiraVez ? nullptr : pTela->focusWidget();
    if (!lFoco || !TomaFoco(lFoco, pTela))
        lFoco = PrimeiroFoco(pTela);
    (lFoco ? lFoco : pTela)->setFocus(Qt::OtherFocusReason);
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
