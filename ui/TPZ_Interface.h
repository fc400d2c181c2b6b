#pragma once
#include <QByteArray>
#include <QList>
#include <functional>

#include "TForm.h"
#include "uT_TipoComumEnumGeral.h"
#include "uT_TipoComumRecord.h"

class QEvent;

// Static services of the interface framework: how screens are created and
// shown, and the application-wide message listeners.


// The class of a form to create: constructs one with the given owner.
struct TFormClass {
    QString ClassName;
    std::function<TForm *(TComponent *AOwner)> Criar;

    template <class T>
    static TFormClass Of()
    {
        return {QString::fromLatin1(T::staticMetaObject.className()),
                [](TComponent *AOwner) -> TForm * { return TComponent::Create<T>(AOwner); }};
    }
};

// A message handler with its identity (code and data), so equal handlers are listed once.
using TMessageHandler = std::function<void(QObject *Receiver, QEvent *Msg, bool &Handled)>;
struct TMessageEvent {
    QByteArray Code;
    const void *Data = nullptr;
    TMessageHandler Handler;

    template <class T>
    static TMessageEvent Metodo(T *AObjeto, void (T::*AMetodo)(QObject *, QEvent *, bool &))
    {
        return {QByteArray(reinterpret_cast<const char *>(&AMetodo), sizeof(AMetodo)), AObjeto,
                [AObjeto, AMetodo](QObject *r, QEvent *m, bool &h) { (AObjeto->*AMetodo)(r, m, h); }};
    }
    static TMessageEvent Funcao(void (*AFuncao)(QObject *, QEvent *, bool &))
    {
        return {QByteArray(reinterpret_cast<const char *>(&AFuncao), sizeof(AFuncao)), nullptr, AFuncao};
    }
    bool operator==(const TMessageEvent &AOutro) const { return Code == AOutro.Code && Data == AOutro.Data; }
};

// The current system theme, read by every set-up and drawing routine.
TCoresSistema &CoresSistemaAtual();

class TPZ_Interface {
public:
    TPZ_Interface() = delete;

    // Steps of form creation that belong to the set-up, link and analytics units;
    // each is skipped while unset.
    struct TEtapasCreateForm {
        std::function<void(TForm *)> FinalizarLinksPendentes;
        // pCriadoAqui: the form was constructed by this CreateForm call.
        std::function<void(TForm *, bool pCriadoAqui)> SetupInterface;
        std::function<void(TForm *)> AnexarComponentes;  // focus colour, resize hook
        std::function<void(const QString &pClassName, const QString &pCaption)> SendTela;
    };
    static TEtapasCreateForm &EtapasCreateForm();

    static bool FormEmCriacao() { return FFormEmCriacao; }

    static void CreateForm(const TFormClass &InstanceClass, TForm *&Reference, TWindowState pWindowsState,
                           TFormShow pFormShow, QWidget *pParent);
    static void CreateForm(const TFormClass &InstanceClass, TForm *&Reference, TWindowState pWindowsState)
    {
        CreateForm(InstanceClass, Reference, pWindowsState, FSw_Normal, nullptr);
    }
    static void CreateForm(const TFormClass &InstanceClass, TForm *&Reference, QWidget *pParent,
                           TFormShow pFormShow)
    {
        CreateForm(InstanceClass, Reference, wsMaximized, pFormShow, pParent);
    }
    template <class T>
    static void CreateForm(T *&Reference, TWindowState pWindowsState, TFormShow pFormShow = FSw_Normal,
                           QWidget *pParent = nullptr)
    {
        TForm *lForm = Reference;
        try {
            CreateForm(TFormClass::Of<T>(), lForm, pWindowsState, pFormShow, pParent);
        } catch (...) {
            Reference = static_cast<T *>(lForm);
            throw;
        }
        Reference = static_cast<T *>(lForm);
    }

    // Opening through the main form: pFormVariavel is the address of the form pointer.
    static void ShowForm(void *pFormVariavel, const QMetaObject *pFormClass);

    static void AddOnMessageListening(const TMessageEvent &pMessageEvent);
    static void rmvOnMessageListening(const TMessageEvent &pMessageEvent);
    static const QList<TMessageEvent> &ListenersMensagem();
    // Makes DefaultOnMessageListening the application's message handler, with
    // ApplicationEventsMessage as the first listener.
    static void InicializarListenersMensagem();
    static void DefaultOnMessageListening(QObject *Receiver, QEvent *Msg, bool &Handled);
    static void ApplicationEventsMessage(QObject *Receiver, QEvent *Msg, bool &Handled);
    static void ApplicationEventsMessageWithAlt(QObject *Receiver, QEvent *Msg, bool &Handled);

    static void AjustarTamanho(double pPercentual, QWidget *pForm);
    static void AjustarTamanho(double pPercentual, QWidget *pForm, const QSize &pTela);
    static double GetSizeRatio();
    static void FormSemBorda(QWidget *Sender);
    static bool IsFormNameInMenuRec(const QString &pFormName);
    static bool HelpActive(quint16 Command, qintptr Data, bool &CallHelp);
    // Hides the dialog's dynamic link labels while it runs modal.
    static void MultLinksInModal(TForm *pForm);

private:
    static inline bool FFormEmCriacao = false;
};
