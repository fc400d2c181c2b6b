#include "TPZ_Interface.h"
#include "TBaseDadosPadrao.h"
#include "TAbsDataBase.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include "TAreaTelas.h"
#include <QScreen>

#include "SysUtils.h"
#include "uT_TipoComumException.h"
#include "uT_TipoComumInterface.h"
#include "enums/TFormShow.h"

namespace {

QList<TMessageEvent> &Listeners()
{
    static QList<TMessageEvent> lLista;
    return lLista;
}

// The application's message handler: only window-system input (spontaneous
// events), which is what the message loop of the original program saw.
class TApplicationMessageFilter : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *AObjeto, QEvent *AEvento) override
    {
        if (!AEvento->spontaneous())
            return false;
        bool lHandled = false;
        TPZ_Interface::DefaultOnMessageListening(AObjeto, AEvento, lHandled);
        return lHandled;
    }
};

bool TeclaMdiBloqueada(const QKeyEvent *ATecla)
{
    const int lKey = ATecla->key();
    return (ATecla->modifiers() & Qt::ControlModifier)
           && (lKey == Qt::Key_Tab || lKey == Qt::Key_Backtab || lKey == Qt::Key_F4 || lKey == Qt::Key_F6);
}

// A shortcut is offered before the key press: accepting the override keeps the
// MDI area's own shortcuts from firing, then the key press itself is dropped.
bool DescartarTecla(QEvent *AEvento, bool pComAlt)
{
    if (AEvento->type() != QEvent::KeyPress && AEvento->type() != QEvent::ShortcutOverride)
        return false;
    auto *lTecla = static_cast<QKeyEvent *>(AEvento);
    bool lBloquear = TeclaMdiBloqueada(lTecla);
    if (pComAlt && (lTecla->modifiers() & Qt::AltModifier) && lTecla->key() == Qt::Key_F4)
        lBloquear = true;
    if (lBloquear && AEvento->type() == QEvent::ShortcutOverride)
        AEvento->accept();
    return lBloquear;
}

}  // namespace

TPZ_Interface::TEtapasCreateForm &TPZ_Interface::EtapasCreateForm()
{
    static TEtapasCreateForm lEtapas;
    return lEtapas;
}

void TPZ_Interface::CreateForm(const TFormClass &InstanceClass, TForm *&Reference, TWindowState pWindowsState,
                               TFormShow pFormShow, QWidget *pParent)
{
    TEtapasCreateForm &lEtapas = EtapasCreateForm();
    TForm *lMain = Application().MainForm();
    // Only the MDI client freezes: the rest of the main window (its dimming
    // overlay among it) must still paint while a modal form is open.
    QWidget *lCliente = lMain ? lMain->ClientWindow() : nullptr;
    QPointer<QWidget> lClienteGuarda(lCliente);
    if (lCliente)
        lCliente->setUpdatesEnabled(false);
    FFormEmCriacao = true;

    QPointer<TForm> lForm;
    auto lFinalizar = [&]() {
        if (lForm && !lForm->updatesEnabled())
            lForm->setUpdatesEnabled(true);
        if (lClienteGuarda) {
            lClienteGuarda->setUpdatesEnabled(true);
            lClienteGuarda->update();
        }
        FFormEmCriacao = false;
    };

    try {
        bool lCriadoAqui = false;
        if (!Reference) {
            try {
                // The constructor's reads (field definitions, lookups, defaults of a dozen
                // entities) share one server transaction instead of starting one each.
                TLeituraAgrupada lLeitura(TBaseDadosPadrao::BD());
                Reference = InstanceClass.Criar(&Application());
            } catch (...) {
                Reference = nullptr;
                throw;
            }
            lCriadoAqui = true;
        }
        lForm = Reference;
        if (lForm) {
            lForm->setUpdatesEnabled(false);
            // A screen of the main window is its MDI child while it is set up, so
            // the set-up gives it what child windows get (the options link).
            if (!pParent && pFormShow == FSw_MdiChild)
                lForm->SetFormStyle(fsMDIChild);
            if (lEtapas.FinalizarLinksPendentes)
                lEtapas.FinalizarLinksPendentes(lForm);
            if (lEtapas.SetupInterface)
                lEtapas.SetupInterface(lForm, lCriadoAqui);
            lForm->SetKeyPreview(true);
            if (lEtapas.AnexarComponentes)
                lEtapas.AnexarComponentes(lForm);
            if (pParent) {
                lForm->SetParentControl(pParent);
                lForm->SetPosition(poDesigned);
            } else if (pFormShow == FSw_MdiChild) {
                lForm->SetFormStyle(fsMDIChild);
            }
            if (lForm->WindowState() != pWindowsState)
                lForm->SetWindowState(pWindowsState);
            // Painting comes back before the form appears: a frozen modal
            // form would stay blank for as long as it is open.
            lForm->setUpdatesEnabled(true);

            const QString lClasse = lForm->ClassName();
            if (pFormShow == FSw_Modal) {
                lForm->ShowModal();
            } else {
                lForm->Show();
            }
            if (lEtapas.SendTela)
                lEtapas.SendTela(lClasse, lForm ? lForm->Caption() : QString());
        }
    } catch (...) {
        lFinalizar();
        throw;
    }
    lFinalizar();
}

namespace {

[[noreturn]] void RecusarMainForm()
{
    throw TExceptionRecursoNaoDisponivel(
        QStringLiteral("O Main Form não implementa a Interface necessaria! (IMainForm/IMainCrateForm)"));
}

}  // namespace

void TPZ_Interface::ShowForm(void *pFormVariavel, const QMetaObject *pFormClass)
{
    TForm *lMain = Application().MainForm();
    if (auto *lCriar = qobject_cast<IMainCrateForm *>(lMain)) {
        lCriar->CreateForm(pFormVariavel, pFormClass);
        return;
    }
    if (auto *lInterface = qobject_cast<IMainForm *>(lMain)) {
        lInterface->ShowForm(pFormVariavel, pFormClass);
        return;
    }
    RecusarMainForm();
}

void TPZ_Interface::ShowForm(void *pFormVariavel, const QMetaObject *pFormClass, QWidget *pParent,
                             TFormShow pFormShow)
{
    auto *lCriar = qobject_cast<IMainCrateFormParent *>(Application().MainForm());
    if (!lCriar)
        RecusarMainForm();
    lCriar->CreateForm(pFormVariavel, pFormClass, pParent, pFormShow);
}

void TPZ_Interface::AddOnMessageListening(const TMessageEvent &pMessageEvent)
{
    if (!Listeners().contains(pMessageEvent))
        Listeners().append(pMessageEvent);
}

void TPZ_Interface::rmvOnMessageListening(const TMessageEvent &pMessageEvent)
{
    Listeners().removeOne(pMessageEvent);
}

const QList<TMessageEvent> &TPZ_Interface::ListenersMensagem()
{
    return Listeners();
}

void TPZ_Interface::InicializarListenersMensagem()
{
    static TApplicationMessageFilter *lFiltro = nullptr;
    if (!lFiltro && qApp) {
        lFiltro = new TApplicationMessageFilter(qApp);
        qApp->installEventFilter(lFiltro);
    }
    Listeners().clear();
    AddOnMessageListening(TMessageEvent::Funcao(&TPZ_Interface::ApplicationEventsMessage));
}

void TPZ_Interface::DefaultOnMessageListening(QObject *Receiver, QEvent *Msg, bool &Handled)
{
    // A copy: a listener may add or remove listeners while it runs.
    const QList<TMessageEvent> lLista = Listeners();
    for (const TMessageEvent &lListener : lLista) {
        if (!lListener.Handler)
            continue;
        try {
            lListener.Handler(Receiver, Msg, Handled);
        } catch (...) {
            // One failing listener must not starve the others.
        }
    }
}

void TPZ_Interface::ApplicationEventsMessage(QObject *, QEvent *Msg, bool &Handled)
{
    // Ctrl+Tab, Ctrl+F4 and Ctrl+F6 would switch or close MDI children behind the screens' backs.
    if (DescartarTecla(Msg, false))
        Handled = true;
}

void TPZ_Interface::ApplicationEventsMessageWithAlt(QObject *, QEvent *Msg, bool &Handled)
{
    if (DescartarTecla(Msg, true))
        Handled = true;
}

void TPZ_Interface::AjustarTamanho(double pPercentual, QWidget *pForm)
{
    if (!pForm)
        return;
    QScreen *lTela = pForm->screen() ? pForm->screen() : QGuiApplication::primaryScreen();
    if (lTela)
        AjustarTamanho(pPercentual, pForm, lTela->geometry().size());
}

void TPZ_Interface::AjustarTamanho(double pPercentual, QWidget *pForm, const QSize &pTela)
{
    if (!pForm)
        return;
    const int lLargura = int(Round(pTela.width() * pPercentual / 100));
    const int lAltura = int(Round(pTela.height() * pPercentual / 100));
    pForm->resize(lLargura, lAltura);
    pForm->move((pTela.width() - lLargura) / 2, (pTela.height() - lAltura) / 2);
}

double TPZ_Interface::GetSizeRatio()
{
    return CoresSistemaAtual().KeyboardSize / 100.0;
}

void TPZ_Interface::FormSemBorda(QWidget *Sender)
{
    if (!Sender || !Sender->isWindow())
        return;
    const bool lVisivel = Sender->isVisible();
    Sender->setWindowFlags(Sender->windowFlags() | Qt::FramelessWindowHint);
    if (lVisivel)
        Sender->show();
}

bool TPZ_Interface::IsFormNameInMenuRec(const QString &pFormName)
{
    auto *lMenus = qobject_cast<IMainFormMenus *>(Application().MainForm());
    if (!lMenus)
        throw EIntfCastError(QStringLiteral("Interface not supported"));
    const TMenuRecDictionary *lMapa = lMenus->getRecMenu();
    if (!lMapa)
        return false;
    const QString lProcurado = pFormName.trimmed().toUpper();
    for (const TMenuRec &lRec : *lMapa)
        if (lRec.FormClass
            && QString::fromLatin1(lRec.FormClass->className()).trimmed().compare(lProcurado, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TPZ_Interface::HelpActive(quint16, qintptr, bool &CallHelp)
{
    CallHelp = false;
    return false;
}


