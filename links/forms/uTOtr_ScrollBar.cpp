/*
 * Two independent parts share this code. One is an application-wide event filter that turns wheel
 * events aimed at a form or its descendants into scrolling of the scroll box under the pointer,
 * using a list of boxes gathered once at construction. The other answers the search link of a
 * memo: it looks up a stored observation and puts the text into the bound field or the control.
 * That second part runs only through the memo links' hook, so Instalar has to come before a search
 * click.
 */
#include "links/forms/uTOtr_ScrollBar.h"

#include <QApplication>
#include <QScrollBar>
#include <QTabWidget>
#include <QWheelEvent>

#include "ComCtrls.h"
#include "DBCtrls.h"
#include "TBaseSistema.h"
#include "TDataSet.h"
#include "TDataSource.h"
#include "TField.h"
#include "StdCtrls.h"
#include "TPZ_Interface.h"
#include "consulta/bPZ_Consulta.h"
#include "links/forms/uT_ButtonMemoLink.h"

TOtr_ScrollBar::TOtr_ScrollBar(TForm *AOwner) : TObjectComponent(AOwner), FForm(AOwner)
{
    SetName(QStringLiteral("FScrollMouse"));
    for (TComponent *c : AOwner->ComponentList())
        if (auto *b = dynamic_cast<TScrollBox *>(c); b && !FScrools.contains(b))
            FScrools << b;
    // The wheel event goes first to the child widget under the pointer, so a filter on the form
    // alone would miss it.
    qApp->installEventFilter(this);
}

TOtr_ScrollBar::~TOtr_ScrollBar()
{
    if (qApp)
        qApp->removeEventFilter(this);
}

bool TOtr_ScrollBar::OnMouseWheel(QObject *Sender, Qt::KeyboardModifiers, int WheelDelta, const QPoint &MousePos)
{
    bool lRolou = false;
    for (const QPointer<TScrollBox> &b : FScrools) {
        if (!b || !b->isVisible())
            continue;
        // A box on a page not shown does not react.
        if (auto *lPagina = b->parentWidget(); lPagina && (dynamic_cast<TTabSheet *>(lPagina) || dynamic_cast<TRzTabSheet *>(lPagina))) {
            // QTabWidget keeps its pages in an inner stack, so the tab widget is the page's
            // grandparent.
            QWidget *lPilha = lPagina->parentWidget();
            auto *lAbas = lPilha ? qobject_cast<QTabWidget *>(lPilha->parentWidget()) : nullptr;
            if (lAbas && lAbas->currentWidget() != lPagina)
                continue;
        }
        if (QRect(b->mapToGlobal(QPoint(0, 0)), b->size()).contains(MousePos)) {
            QScrollBar *s = b->verticalScrollBar();
            // One usual wheel notch is 120, which moves the bar by 15; setValue keeps the result
            // within the bar's range.
            s->setValue(s->value() - WheelDelta / 8);
            lRolou = true;
            break;
        }
    }
    // Runs whether or not a box scrolled, and passes a null event, so a handler must not read it.
    if (FEvent)
        FEvent(Sender, nullptr);
    return lRolou;
}

bool TOtr_ScrollBar::eventFilter(QObject *pObjeto, QEvent *pEvento)
{
    if (pEvento->type() != QEvent::Wheel || !FForm || !pObjeto->isWidgetType())
        return false;
    auto *w = static_cast<QWidget *>(pObjeto);
    if (w != FForm && !FForm->isAncestorOf(w))
        return false;
    auto *e = static_cast<QWheelEvent *>(pEvento);
    // Handled here: the box under the pointer must not scroll a second time.
    return OnMouseWheel(FForm, e->modifiers(), e->angleDelta().y(), e->globalPosition().toPoint());
}

void TSearchHandler::OnSearchIconClick(QObject *Sender, TComponent *pComponent)
{
    const int lTipo = int(T_LinkSearchMemoDB::GetType(pComponent));
    const QString lTexto = TPZ_Consulta::Observacao(QStringLiteral("TIPO = ") + QString::number(lTipo));
    if (lTexto.trimmed().isEmpty())
        return;
    // A bound memo's text goes into its field, the record put into edit first.
    if (auto *m = dynamic_cast<TDBMemo *>(Sender); m && m->DataSource() && m->DataSource()->DataSet()) {
        TDataSet *d = m->DataSource()->DataSet();
        if (d->State() != dsEdit && d->State() != dsInsert) {
            if (auto *e = dynamic_cast<TBaseSistema *>(pComponent))
                e->Editar();
            else
                d->Edit();
        }
        if (TField *f = d->FindField(m->DataField()))
            f->SetAsString(lTexto);
        return;
    }
    Variant v(lTexto);
    // An unbound control has no record to put into edit and takes the text directly.
    TPZ_Interface::SetValue(Sender, v);
}

void TSearchHandler::Instalar()
{
    // A handler set earlier stays in place.
    if (!T_ButtonMemoLink::SearchIconClickHook())
        T_ButtonMemoLink::SearchIconClickHook() = &TSearchHandler::OnSearchIconClick;
}

void TSearchHandler::Desinstalar()
{
    T_ButtonMemoLink::SearchIconClickHook() = nullptr;
}
