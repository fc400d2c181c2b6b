#include "parametros/forms/uTOtr_ParametroPesquisa.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "TPZ_Interface.h"
#include "TPZ_String.h"
#include "bPZ_Mensagem.h"
#include "enums/TAbaTipo.h"

namespace {

const char *const kAbertos = "zelnarDestaques";
const char *const kEstilo = "zelnarEstiloAntesDoDestaque";

// A page of a page control that holds pControle, from the innermost outwards.
QList<QPair<QTabWidget *, QWidget *>> PaginasDe(QWidget *pControle, QWidget *pForm)
{
    QList<QPair<QTabWidget *, QWidget *>> l;
    for (QWidget *w = pControle; w && w != pForm; w = w->parentWidget()) {
        auto *lPilha = qobject_cast<QStackedWidget *>(w->parentWidget());
        auto *lPaginas = lPilha ? qobject_cast<QTabWidget *>(lPilha->parentWidget()) : nullptr;
        if (lPaginas && lPaginas->indexOf(w) >= 0)
            l.append({lPaginas, w});
    }
    return l;
}

}  // namespace

int &TOtr_ParametroPesquisa::DuracaoDestaque()
{
    static int lMs = 5000;
    return lMs;
}

void TOtr_ParametroPesquisa::AddParametro(const QString &pLblCaption, QWidget *pComponent,
                                          const QString &pSpeedButtonName, const QString &pSpeedButtonTitle,
                                          const QString &pSpeedButtonText, const QString &pCaminho, TAbaTipo pAbaTipo)
{
    FRecParametros.append({TPZ_String::SemAcento(pLblCaption), pComponent, pSpeedButtonName, pSpeedButtonTitle,
                           pSpeedButtonText, pCaminho, pAbaTipo});
}

void TOtr_ParametroPesquisa::ShowParametroHelp(QObject *pObject)
{
    auto *b = qobject_cast<QToolButton *>(pObject);
    if (!b || TPZ_String::GetNumber(b->toolTip()).isEmpty())
        return;
    for (const TParamPesq &p : FRecParametros)
        if (p.SpeedButtonName == b->objectName())
            TPZ_Mensagem::AvisoForm(p.SpeedButtonTitle, p.SpeedButtonText, 26);
}

void TOtr_ParametroPesquisa::EncontraComponent(QWidget *pComponent, QWidget *pForm)
{
    if (!pComponent)
        return;
    // Outer pages first: selecting a page fires its control's change handler as a click would.
    const auto lPaginas = PaginasDe(pComponent, pForm);
    for (auto i = lPaginas.crbegin(); i != lPaginas.crend(); ++i)
        i->first->setCurrentWidget(i->second);
    TThreadTrocaCor::CriaThread(pComponent);
}

TThreadTrocaCor *TThreadTrocaCor::CriaThread(QWidget *pComponent)
{
    return new TThreadTrocaCor(pComponent);
}

TThreadTrocaCor::TThreadTrocaCor(QWidget *pComponent) : QObject(pComponent), FComponent(pComponent)
{
    // Owned by the control: closing the screen ends the highlight with it.
    Destacar();
    QTimer::singleShot(TOtr_ParametroPesquisa::DuracaoDestaque(), this, [this] {
        Restaurar();
        deleteLater();
    });
}

void TThreadTrocaCor::Destacar()
{
    QWidget *w = FComponent;
    if (!w)
        return;
    const bool lRotulo = qobject_cast<QLabel *>(w) != nullptr;
    if (!lRotulo && w->focusPolicy() != Qt::NoFocus && w->isEnabled() && w->isVisible()) {
        TPZ_Interface::SetFocus(w);
        QApplication::processEvents();
    }
    // Two highlights of one control overlap: the style from before the first comes back with the last.
    const int lAbertos = w->property(kAbertos).toInt();
    if (lAbertos == 0)
        w->setProperty(kEstilo, w->styleSheet());
    w->setProperty(kAbertos, lAbertos + 1);
    const QString lAntigo = w->property(kEstilo).toString();
    const QString lClasse = QString::fromLatin1(w->metaObject()->className());
    // Captions and check boxes turn their text red, edits and lists their background.
    if (lRotulo || qobject_cast<QAbstractButton *>(w))
        w->setStyleSheet(lAntigo + QStringLiteral("\n%1 { color: #FF0000; }").arg(lClasse));
    else
        w->setStyleSheet(lAntigo + QStringLiteral("\n%1 { background-color: #FF0000; }").arg(lClasse));
}

void TThreadTrocaCor::Restaurar()
{
    // The control's own style comes back, so the theme's focus and disabled colours apply again.
    QWidget *w = FComponent;
    if (!w)
        return;
    const int lAbertos = w->property(kAbertos).toInt() - 1;
    w->setProperty(kAbertos, lAbertos > 0 ? QVariant(lAbertos) : QVariant());
    if (lAbertos <= 0) {
        w->setStyleSheet(w->property(kEstilo).toString());
        w->setProperty(kEstilo, QVariant());
    }
}
