// Link icons re-placed and hidden in modal dialogs, registration screens opened
// from a link, and small services of the forms.
#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QWindow>

#include "StdCtrls.h"
#include "TControl.h"
#include "TPZ_Interface.h"
#include "uT_TipoComumInterface.h"

namespace {

// Yields null for a null component or one that is no link icon, so callers test the result and
// nothing else.
TLinkIcone *LinkDe(TComponent *c)
{
    return dynamic_cast<TLinkIcone *>(c);
}

bool EhRotuloDeLink(TComponent *c)
{
    TLinkIcone *l = LinkDe(c);
    return l && l->PosicaoLinkIcone() == plRotulo;
}

// A component that is not a widget is passed over.
void Mostrar(TComponent *c, bool pVisivel)
{
    if (auto *w = dynamic_cast<QWidget *>(c))
        w->setVisible(pVisivel);
}

// The auxiliary components the form's set-up registered, or nothing.
QList<TComponent *> Auxiliares(TComponent *pForm)
{
    TSetupContext *c = TPZ_Interface::LocalizarContexto(pForm);
    return c && c->Marcador() ? c->Marcador()->ComponentesAuxiliares() : QList<TComponent *>();
}

void Posicionar(TLinkIcone *pLink, QWidget *pIcone)
{
    // geometry() is relative to the parent, so the result fits only when the icon and its control
    // share one.
    QWidget *c = pLink->ControleDecorado();
    if (!c || !pIcone)
        return;
    const QRect r = c->geometry();
    // A new position needs its own case: without one this stays empty and the icon shrinks to
    // nothing.
    QRect g;
    switch (pLink->PosicaoLinkIcone()) {
    case plCalendario: {
        auto *t = dynamic_cast<TControl *>(pIcone);
        const int s = t ? static_cast<const TControl *>(t)->Font().Size() : 8;
        // The icon's own font sets its width above size 8. For a control at 0,0 of 100 by 24, size
        // 12 gives width 22 at x 76, y 4; size 8 gives the fixed 14 at x 84, y 2.
        if (s > 8) {
            const int w = s + 10;
            g = QRect(r.left() + r.width() - w - 2, r.top() + 4, w, r.height() - 4);
        } else {
            g = QRect(r.left() + r.width() - 16, r.top() + 2, 14, r.height() - 4);
        }
        break;
    }
    case plRotulo: {
        // At the caption's right end, on its middle: a caption as tall as its row (a memo's
        // beside it) put the icon far from its text.
        const int h = qMin(r.height(), pIcone->height() + 2);
        // A caption at 10,0 of 80 by 40 with a 16 by 16 icon gives h 18, so x 73 and y 12.
        g = QRect(r.left() + r.width() - h + 1, r.top() + (r.height() - h) / 2 + 1, pIcone->width(), pIcone->height());
        break;
    }
    case plAnalise:
        // Two row heights in from the right edge, leaving the last one free for a plRastreio icon.
        // On a control 100 wide and 20 high at x 0, this gives 63, plAnaliseDB 62 and plRastreio
        // 80.
        g = QRect(r.left() + r.width() - 2 * r.height() + 3, r.top() + 1, pIcone->width(), pIcone->height());
        break;
    case plAnaliseDB:
        g = QRect(r.left() + r.width() - 2 * r.height() + 2, r.top() + 1, pIcone->width(), pIcone->height());
        break;
    case plRastreio:
        g = QRect(r.left() + r.width() - r.height(), r.top() + 1, pIcone->width(), pIcone->height());
        break;
    case plDepoisDoRotulo:
        g = QRect(r.left() + r.width() + 2, r.top() + 1, pIcone->width(), pIcone->height());
        break;
    }
    pIcone->setGeometry(g);
    // isHidden, unlike isVisible, is false for a control whose form has not been shown yet, so
    // icons placed early are not lost. This also shows again what MultLinksInModal hid, so that
    // must run after any repositioning of a modal form.
    pIcone->setVisible(!c->isHidden());
}

}  // namespace

void TPZ_Interface::PosicionarIcone(TLinkIcone *pLink, QWidget *pIcone)
{
    Posicionar(pLink, pIcone);
}

void TPZ_Interface::FixAllIconPosition(TForm *pForm)
{
    if (!pForm)
        return;
    QList<TComponent *> lVisitar = Auxiliares(pForm);
    if (lVisitar.isEmpty())
        lVisitar = pForm->ComponentList();
    // Icons owned by a frame inside the form are left alone.
    for (TComponent *c : lVisitar)
        if (c->Owner() == pForm)
            if (TLinkIcone *l = LinkDe(c))
                Posicionar(l, dynamic_cast<QWidget *>(c));
}

// Hides caption links while a form runs modal and shows them again when it does not. Only links at
// plRotulo are touched; icons inside edit controls stay.
void TPZ_Interface::MultLinksInModal(TComponent *pComponente)
{
    if (!pComponente)
        return;
    auto *lForm = dynamic_cast<TForm *>(pComponente);
    const bool lModal = lForm && lForm->IsModal();
    const bool lFrame = dynamic_cast<TFrame *>(pComponente) != nullptr;
    const QList<TComponent *> lAuxiliares = lForm ? Auxiliares(lForm) : QList<TComponent *>();
    // Short route: the registered components give the form's own links, and the full list is
    // walked only in a modal form, to find its frames.
    if (lForm && !lAuxiliares.isEmpty()) {
        for (TComponent *c : lAuxiliares)
            if (c->Owner() == lForm && EhRotuloDeLink(c))
                Mostrar(c, !lModal);
        if (lModal)
            for (TComponent *c : lForm->ComponentList())
                if (dynamic_cast<TFrame *>(c))
                    MultLinksInModal(c);
        return;
    }
    // Serves forms with nothing registered, and every frame, since lAuxiliares is filled for forms
    // only. Nested frames are followed to any depth.
    for (TComponent *c : pComponente->ComponentList()) {
        if (EhRotuloDeLink(c)) {
            if (lForm)
                Mostrar(c, !lModal);
            else if (lFrame)
                Mostrar(c, false);
        } else if (dynamic_cast<TFrame *>(c) && ((lForm && lModal) || lFrame)) {
            // Frames are reached only from a form that runs modal.
            MultLinksInModal(c);
        }
    }
}

// Opens each menu screen whose class name matches, ignoring case, and asks it for record pValue.
// Does nothing if the main form lacks either menu interface.
void TPZ_Interface::OpenFormSetLink(const QString &pFormName, int pValue, const Variant &pTipo)
{
    QObject *lPrincipal = Application().MainForm();
    auto *lMenus = qobject_cast<IMainFormMenus *>(lPrincipal);
    auto *lMain = qobject_cast<IMainForm *>(lPrincipal);
    if (!lMenus || !lMain)
        return;
    const TMenuRecDictionary *lMapa = lMenus->getRecMenu();
    if (!lMapa)
        return;
    // Every entry, not only the first: a screen may sit under several menus.
    const QList<TMenuRec> lRecs = lMapa->values();
    for (const TMenuRec &r : lRecs) {
        if (!r.FormClass || QString::fromLatin1(r.FormClass->className()).compare(pFormName, Qt::CaseInsensitive) != 0)
            continue;
        lMain->ShowForm(r.FormVariavel, r.FormClass);
        // Read after ShowForm, which receives the variable's address and may fill it.
        auto *lVariavel = static_cast<TForm **>(r.FormVariavel);
        TForm *lForm = lVariavel ? *lVariavel : nullptr;
        // A screen that did not become visible, or that has no IRegisterForm, is not asked for the
        // record.
        if (auto *lRegistro = qobject_cast<IRegisterForm *>(lForm); lRegistro && lForm->isVisible())
            lRegistro->getRegistro(pValue, pTipo);
    }
}

QSize TPZ_Interface::MeasureText(const QFont &pFont, const QString &pText, int pMaxWidth)
{
    if (pText.isEmpty())
        return QSize(0, 0);
    const QFontMetrics m(pFont);
    // A limit below 1 means no wrapping, and 32767 then stands for unlimited width.
    const int w = pMaxWidth >= 1 ? pMaxWidth : 32767;
    // No mnemonic prefix: "&" is measured as written.
    const QRect r = m.boundingRect(QRect(0, 0, w, 0), pMaxWidth >= 1 ? int(Qt::TextWordWrap) : 0, pText);
    return QSize(r.width(), r.height() > 0 ? r.height() : m.height());
}

QSize TPZ_Interface::MeasureText(const TFont &pFont, const QString &pText, int pMaxWidth)
{
    return MeasureText(pFont.ParaQFont(), pText, pMaxWidth);
}

// Moves the window owning the clicked component, or the window around a plain widget when no such
// owner is found.
void TPZ_Interface::MovimentarFormMouseDown(QObject *Sender, QMouseEvent *Event)
{
    if (!Event || Event->button() != Qt::LeftButton)
        return;
    auto *c = dynamic_cast<TComponent *>(Sender);
    auto *lForm = dynamic_cast<QWidget *>(c ? c->Owner() : nullptr);
    if (!lForm)
        if (auto *w = qobject_cast<QWidget *>(Sender))
            lForm = w->window();
    // A widget without a native window has no handle, and the click is then ignored.
    if (lForm && lForm->windowHandle())
        lForm->windowHandle()->startSystemMove();
}

bool TPZ_Interface::FormCreated(const QMetaObject *pFormClass)
{
    if (!pFormClass)
        return false;
    // Hidden forms count too, and so do forms of classes derived from pFormClass.
    for (QWidget *w : QApplication::allWidgets())
        if (qobject_cast<TForm *>(w) && w->metaObject()->inherits(pFormClass))
            return true;
    return false;
}
