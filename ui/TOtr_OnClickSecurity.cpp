/*
 * Puts a guard between a control and its click handlers: the constructor moves the handlers into
 * the guard and leaves forwarding ones in their place. Both kinds of click then pass through
 * Executar, which drops them while the form's name is blocked or an earlier run has not ended. The
 * blocked names are shared by all guards, while Flag belongs to one guard and covers its click and
 * double-click together.
 */
#include "TOtr_OnClickSecurity.h"

#include <QPointer>
#include <QThread>

#include "DBCtrls.h"
#include "StdCtrls.h"

namespace {

QStringList &Bloqueados()
{
    // Holds names, not pointers, so an entry applies to each form of that name and stays after a
    // form is freed, until it is removed or INICIALIZAR clears the list.
    static QStringList lLista;
    return lLista;
}

template <class T>
bool TomarClique(TComponent *pControle, TOtr_OnClickSecurity *pGuarda, bool pDuplo)
{
    auto *c = dynamic_cast<T *>(pControle);
    if (!c)
        return false;
    // Handlers must be on the control before its guard is created; one assigned to the control
    // later replaces the forwarding and bypasses the guard.
    pGuarda->OnClick = c->OnClick;
    c->OnClick = [pGuarda](QObject *s) { pGuarda->OnClickSecurity(s); };
    // Lets the template accept control types that have no OnDblClick.
    if constexpr (requires { c->OnDblClick; }) {
        if (pDuplo) {
            pGuarda->OnDblClick = c->OnDblClick;
            c->OnDblClick = [pGuarda](QObject *s) { pGuarda->OnDblClickSecurity(s); };
        }
    }
    return true;
}

// The form of Sender: the first component up the owner chain that is a form
// or whose owner is the application object.
TComponent *FormDe(TComponent *pComponente)
{
    for (TComponent *c = pComponente; c; c = c->Owner())
        if (dynamic_cast<TForm *>(c) || c->Owner() == &Application())
            return c;
    return nullptr;
}

}  // namespace

TOtr_OnClickSecurity::TOtr_OnClickSecurity(TComponent *AOwner) : TObjectComponent(AOwner)
{
    SetName(QStringLiteral("ClickSecurty"));
    // First matching row decides: a plain button keeps its own double-click.
    TomarClique<TButton>(AOwner, this, false) || TomarClique<TSpeedButton>(AOwner, this, true)
        || TomarClique<TDBCtrlGrid>(AOwner, this, true) || TomarClique<TDBText>(AOwner, this, true)
        || TomarClique<TPanel>(AOwner, this, true) || TomarClique<TLabel>(AOwner, this, true);
}

void TOtr_OnClickSecurity::OnClickSecurity(QObject *Sender)
{
    Executar(Sender, OnClick);
}

void TOtr_OnClickSecurity::OnDblClickSecurity(QObject *Sender)
{
    Executar(Sender, OnDblClick);
}

void TOtr_OnClickSecurity::Executar(QObject *Sender, const TNotifyEvent &pHandler)
{
    if (!Bloqueados().isEmpty()) {
        auto *lComp = dynamic_cast<TComponent *>(Sender);
        if (TComponent *lForm = lComp ? FormDe(lComp) : nullptr;
            dynamic_cast<TForm *>(lForm) && Bloqueados().contains(lForm->Name(), Qt::CaseInsensitive))
            return;
    }
    if (Flag)
        return;
    Flag = true;
    // Copies: the handler may replace the control's events, or free the control
    // (and this guard with it), while it runs.
    const TNotifyEvent lHandler = pHandler;
    QPointer<TOtr_OnClickSecurity> lEu(this);
    // Releases the guard in a destructor, so Flag is also cleared when the handler throws. Flag
    // stays set during the pause, and lEu, declared earlier, is still alive here to tell whether
    // the guard was freed.
    struct TLiberar {
        QPointer<TOtr_OnClickSecurity> &Guarda;
        ~TLiberar()
        {
            QThread::msleep(kPausa);
            if (Guarda)
                Guarda->Flag = false;
        }
    } lLiberar{lEu};
    if (lHandler)
        lHandler(Sender);
}

void TOtr_OnClickSecurity::AddFormBloqueado(TForm *pForm)
{
    // Names are kept once, ignoring case, and calls are not counted: one RmvFormBloqueado unblocks
    // a form added several times.
    if (pForm && !Bloqueados().contains(pForm->Name(), Qt::CaseInsensitive))
        Bloqueados() << pForm->Name();
}

void TOtr_OnClickSecurity::RmvFormBloqueado(TForm *pForm)
{
    if (!pForm)
        return;
    for (int i = 0; i < Bloqueados().size(); ++i)
        if (Bloqueados().at(i).compare(pForm->Name(), Qt::CaseInsensitive) == 0) {
            Bloqueados().removeAt(i);
            return;
        }
}

void TOtr_OnClickSecurity::INICIALIZAR()
{
    Bloqueados().clear();
}

const QStringList &TOtr_OnClickSecurity::FormsBloqueados()
{
    return Bloqueados();
}
