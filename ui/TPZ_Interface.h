#pragma once
#include <QByteArray>
#include <QFont>
#include <QSize>
#include <QJsonDocument>
#include <exception>
#include <QList>
#include <functional>

#include "DBGrids.h"
#include "TForm.h"
#include "TPZ_Versao.h"
#include "bPZ_Interface.h"
#include "enums/TFormShow.h"
#include "enums/TTipoLookup.h"
#include "uT_ExceptionCorrecaoAut.h"

class QEvent;
class QMouseEvent;
class TMainMenu;
class TMenuItem;
class TPopupMenu;
class TDBGrid;
class TComboBox;
struct TColumn;
class TDataSource;
class TDataSet;
class TField;
class Variant;
class TCustomEdit;
struct TCoresSistema;
struct TFieldMasterDetail;

// Static services of the interface framework: how screens are created and
// shown, and the application-wide message listeners.


// The class of a form to create: constructs one with the given owner.
struct TFormClass {
    QString ClassName;
    std::function<TForm *(TComponent *AOwner)> Criar;
    const QMetaObject *MetaObject = nullptr;  // the class's, for screens opened through the main window

    // The name is the C++ class's own: a class that forgot Q_OBJECT keeps its
    // base's meta-object, and the registry refuses the pair instead of filing it
    // under the base's name.
    template <class T>
    static TFormClass Of()
    {
        return {NomeDaClasse(typeid(T)), [](TComponent *AOwner) -> TForm * { return TComponent::Create<T>(AOwner); },
                &T::staticMetaObject};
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

// The binding handlers of SetField, in table order (the value is the bit number).
enum TSetFieldHandler {
    sfRzDBComboBox, sfCxDBLabel, sfRzDBEdit, sfRzDBButtonEdit, sfRzDBNumericEdit, sfRzDBMemo, sfDBMemo,
    sfRzDBCheckBox, sfRzDBLabel, sfRzDBDateTimeEdit, sfRzDBRadioGroup, sfRzDBListBox, sfRzDBSpinner,
    sfRzDBDateTimePicker, sfDBGrid, sfCxGridTable, sfCxGridCard, sfCxGridBanded, sfDBText, sfDBImage,
    sfDBEdit, sfDBComboBox, sfDBCheckBox,
};
using TSetFieldHandlers = quint32;
struct TSetFieldDispatchInfo {
    TSetFieldHandlers Handlers = 0;
};

// What LocalizarLookup found for one field of an entity's record set.
struct TLookupCacheInfo {
    bool Encontrado = false;
    QString FieldKey;
    QString LookupName;
    QString TableLookup;
    int LookupType = 0;  // TTipoLookup
};

using T_AbrirAnaliseCliente = std::function<void(qint32 pClienteId)>;
using T_AbrirRastreio = std::function<void()>;

// A link label made by the links units beside a bound control, and the key
// handler the control takes from it when it has none (phone links).
struct TLinkCriado {
    TComponent *Link = nullptr;
    TKeyEvent ShowPesquisa;
};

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

    // Opens a screen through the main window (pFormVariavel is the address of the form
    // pointer): its IMainCrateForm first, else its
    // IMainForm; the overload with a parent needs IMainCrateFormParent. A main window
    // with neither is refused (TExceptionRecursoNaoDisponivel).
    static void ShowForm(void *pFormVariavel, const QMetaObject *pFormClass);
    static void ShowForm(void *pFormVariavel, const QMetaObject *pFormClass, QWidget *pParent, TFormShow pFormShow);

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
    // Hides the link labels of a form while it runs modal (those of its frames
    // too), shows the form's own again when it runs normally.
    static void MultLinksInModal(TComponent *pComponente);
    // Re-places every link icon of the form beside the control it serves.
    static void FixAllIconPosition(TForm *pForm);
    // One link icon beside (or on) the control it decorates, where that control is now.
    static void PosicionarIcone(TLinkIcone *pLink, QWidget *pIcone);
    // Opens, through the main window's menus, the registration screen of that
    // class name (any case) and loads record pValue into it.
    static void OpenFormSetLink(const QString &pFormName, int pValue, const Variant &pTipo);
    // The size a text takes in a font: one line when pMaxWidth < 1, else wrapped at it.
    static QSize MeasureText(const TFont &pFont, const QString &pText, int pMaxWidth);
    static QSize MeasureText(const QFont &pFont, const QString &pText, int pMaxWidth);
    // Dragging a control with the left button drags the form that owns it.
    static void MovimentarFormMouseDown(QObject *Sender, QMouseEvent *Event);
    // Whether a form of that class (or a descendant) exists in the application.
    static bool FormCreated(const QMetaObject *pFormClass);

    // ---- Interface set-up of forms and components ----
    // A form or frame (a TForm, or a component that owns others): the full set-up,
    // once per form; anything else: the second overload with CoresSistemaAtual.
    static void SetupInterface(TComponent *pComponent);
    // One component tree with an explicit theme, without the per-form extras.
    static void SetupInterface(TComponent *pComponent, const TCoresSistema &pCores);

    // Phase 0, phase 1 and phase 2 of one component.
    static void SetarInterfaceIndividual(TComponent *pComp, const TCoresSistema &pCores);
    static void SetarIndividualDadosAdicionais(TComponent *pCompItem);
    static void SetarInterfaceIndividualDashboard2(TComponent *pComp, const TCoresSistema &pCores);
    // The standard theme by class and Tag.
    static void SetarTControl(TComponent *pComp, const TCoresSistema &pCores);
    static void SetarTWinControl(TComponent *pComp, const TCoresSistema &pCores);
    static void SetarTMenu(TComponent *pComp, const TCoresSistema &pCores);
    static void SetarTMenuItem(TMenuItem *pComp, const TCoresSistema &pCores);

    static TSetupContext *ContextoAtual();
    static TSetupContext *LocalizarContexto(TComponent *pComponent);
    static bool FaseExecutada(TComponent *pComponent, TSetupContext *pContexto, quint8 pFase);
    static void RegistrarFase(TComponent *pComponent, TSetupContext *pContexto, quint8 pFase);
    static void RegistrarAuxiliar(TComponent *pComponent, TSetupContext *pContexto);
    // A link label created after its form was set up.
    static void ConfigurarComponenteAuxiliar(TComponent *pComponent);
    static TSetupDispatchInfo ObterSetupDispatch(TComponent *pComponent);

    // Context-aware reads: the walk's context when one runs, else computed afresh.
    static bool SistemaTouchVigente();
    static bool SistemaTouchFontePadraoVigente();
    static bool PermiteConfigurarGridVigente();
    static bool LayoutPDVTouchVigente();
    static qint32 SistemaAtualVigente();

    // The edition id (digits of the internal name) and legal notice, read once.
    static qint32 ObterSistemaAtual();
    static QString ObterTextoLegalAtual();
    static void CarregarVersaoAtual();
    // Forgets the cached version (INICIALIZAR does this; so do tests that change the source).
    static void RecarregarVersaoAtual();
    // Where the version information comes from (the executable's, unless a test says otherwise).
    static std::function<TVersaoExtendido()> &FonteVersao();

    // A burst of bindings on one data source: its data set's controls stay
    // disabled until 100 ms after the last call.
    static void IniciarLoteDataSource(class TDataSource *pDataSource);
    static int QuantidadeLotesDataSource();
    // Closes every pending batch now, giving the controls back.
    static void FinalizarLotesDataSource();

    // ---- Field binding, lookups written back, field groups ----
    // Binds one data-aware control (one field) or one grid (a field per column or card row).
    static void SetField(TDataSource *pDtSrc, const QStringList &pFields, TComponent *pComponent,
                         bool pExibeLookup = false, const T_AbrirAnaliseCliente &pAbrirAnaliseCliente = {},
                         const T_AbrirRastreio &pAbrirRastreio = {});
    // A DevExpress table or card view bound with a master/detail key pair.
    static void SetField(TDataSource *pDtSrc, const QStringList &pFields, TComponent *pComponent,
                         const TFieldMasterDetail &pFieldMasterDetail);
    static TSetFieldDispatchInfo ObterSetFieldDispatch(TComponent *pComponent);
    // Any other data-aware control, through its DataSource and DataField.
    static bool VincularPorPropriedades(TDataSource *pDtSrc, const QStringList &pFields, TComponent *pComponent);
    // Whether the user's saved column configuration was applied to the grid (looked up once per grid).
    static bool GridConfigCarregada(TDBGrid *pGrid);
    // The lookup of the entity owning pDataSet that returns pFieldName (cached per entity class).
    static TLookupCacheInfo LocalizarLookup(TDataSet *pDataSet, const QString &pFieldName);
    static bool EdicaoGenerica();
    // Writes a value picked in a lookup into whatever asked for it.
    static void SetValue(QObject *Sender, Variant &pValue);
    static void SetValue(TField *Sender, Variant &pValue);
    static void HabilitaCampos(QWidget *pForm, bool pEnabled);
    static void VisibleCampos(QWidget *pForm, bool pVisible);
    static void ValidaCampos(TComponent *pComponent);
    static void LimpaFiltros(QWidget *pForm);
    // Cell-drawing handlers of data grids: the theme's colours on the selected cell,
    // and rows striped by the parity of their record number.
    static void DrawColumnCellDefault(QObject *Sender, const QRect &Rect, int DataCol, TColumn &Column,
                                      TGridDrawState State);
    static void GradePautada(QObject *Sender, const QRect &Rect, int DataCol, TColumn &Column, TGridDrawState State);
    // After a grid changed its width: the columns keep their share of it. The grid's
    // Hint holds the width they were last computed for (the theming writes it).
    static void RedimensionamentoDBGrid(TDBGrid *pDBGrid);
    // Makes a grid lay out its scroll bars again (it is un-docked, shortened and docked
    // to fill its parent again), without painting in between.
    static void RedesenhaScroolbarDBGrid(TDBGrid *pDBGrid);
    // Ctrl+Delete never deletes a grid's record.
    static void OnDBGridKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift);
    // Where the links of 4.104 sit beside their control.
    static QRect GeometriaLinkCalendario(QWidget *pEdit, int pTamanhoFonte);
    static QRect GeometriaLinkLookup(QWidget *pLabel);
    static QRect GeometriaLinkAnalise(QWidget *pLabel);
    static QRect GeometriaLinkRastreio(QWidget *pLabel);
    // Clears the caches of SetField (INICIALIZAR does it).
    static void LimparCachesCampos();

    // ---- Keys, input filters, validators and focus ----
    // Enter to the next field or grid row, Esc and Alt+F4 close (pages reset, entities reloaded).
    static void KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, bool pInactiveReturn);
    // Forms with a toolbar: F2 New, F3 Edit, F10 Save, F9 Cancel click their buttons (any may be null).
    static void KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar);
    // Search forms: F4 clicks the clear-search button too.
    static void KeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift, QObject *pBtn_Novo,
                        QObject *pBtn_Editar, QObject *pBtn_Excluir, QObject *pBtn_Gravar, QObject *pBtn_Cancelar,
                        QObject *pBtn_LimparPesquisa);
    // The Qt key of a Windows virtual-key code of TeclasAtalho.
    static int TeclaQt(quint16 pVirtualKey);
    // Key-press filters: Key := 0 (a null character) rejects the character.
    static void KeyPressNumeric(QObject *Sender, QChar &Key);
    static void KeyPressNumericAndLetters(QObject *Sender, QChar &Key);
    static void KeyPressNumericWithDots(QObject *Sender, QChar &Key);
    static void KeyPressNumericWithPlus(QObject *Sender, QChar &Key);
    static void KeyPressDecimal(QObject *Sender, QChar &Key);
    static void KeyPressFloat(QObject *Sender, QChar &Key);
    // Routes an edit's typed characters through a filter (the edit's key-press event).
    static void SetKeyPress(QWidget *pEdit, const std::function<void(QObject *, QChar &)> &pFiltro);
    // The nearest form among pFilho's parents (its host form for an embedded one).
    static TForm *RetornaFormParent(QWidget *pFilho);
    // Exit validators of date and time edits.
    static void ExitDateValid(QObject *Sender);
    static void ExitDateValidSemBloquear(QObject *Sender);
    static void ExitTimeValid(QObject *Sender);
    static void ExitDateTimeValid(QObject *Sender);
    static void ExitValidarPeriodo(QObject *pEditDataIni, QObject *Sender);
    // Focus changes that survive a form still being shown.
    static void SetFocus(QWidget *pWinControl);
    static void SetFocusAlternativo(QWidget *pWinControl);
    static void SetFocusIfThen(bool pCondition, QWidget *pControlTrue, QWidget *pControlFalse);
    static void SetFocusOnFirstTabOrder(QWidget *pPainelFiltro);
    // The control after pControle in its form's tab order that can take the focus, as Enter moves.
    static void FocarProximoControle(QWidget *pControle);
    static void SetForcarFocus(QWidget *pWinControl);
    // Every form made by CreateForm gets the focus colour and, when it has no key
    // handler of its own, the shared keys (its toolbar buttons found by name:
    // Btn_Novo, Btn_Editar, Btn_Excluir, Btn_Gravar, Btn_Cancelar, Btn_LimparPesquisa);
    // paged searches get their "Carregando..." notice.
    static void InstalarTecladoECores();
    static void AnexarTecladoECor(TForm *pForm);

    // ---- Grid ordering by a title click ----
    // Orders the grid's rows by the clicked column: a paged search re-opens with its
    // statement's ordering clause rewritten; an in-memory record set gets an index.
    static void GridTitleClick(TDBGrid *pGrid, int pColuna);
    // The statement ordered by column n: only its ordering clause is replaced (or
    // added before ROWS/OFFSET/FETCH/FOR UPDATE); literals and later clauses stay as written.
    static QString ReescreverOrdenacao(const QString &pSQL, int pColuna);

    // ---- Errors that reach the event loop ----
    // The application's exception handler: reports E, shows it in the form of the
    // style in effect and logs it (validation messages are only shown). An error
    // raised while another is being shown is dropped.
    static void ExceptionShow(QObject *Sender, const std::exception &E);
    // Appends E's record to zelnar.log; never raises.
    static void ExceptionSave(QObject *Sender, const std::exception &E);
    // Reports E to the error-report service; from any thread (the caller waits).
    static void SendException(const std::exception &E, const QString &pClassName);
    // The exception forms' correction button: runs the cure, says so and offers a
    // restart; a failing cure is shown. True once the cure ran.
    static bool CorrecaoAutomatica(TTpException pTipoExcept, const QJsonDocument &pMetaData);
    // ExceptionShow becomes the application's handler; the log learns the active
    // window; downloads, and the logic layers through the message port, ask and
    // show through the dialogs here.
    static void InstalarMensagens();
    // The question and message port of the logic layers answered by this framework's dialogs.
    static void InstalarPortaMensagem();

    // Start-up: unit state, message hook, icon fonts, the system theme from "Tema.ini".
    static void INICIALIZAR();
    static QString PastaFontes();
    static int NumeroTema();

    // What other units of the framework attach during the set-up; each step is
    // skipped while unset.
    struct TEtapasSetup {
        // Configuration tree reads (company layout, grid configuration).
        std::function<bool(qint32 pEmpresaID)> LayoutPDVTouch;
        std::function<bool()> PermiteConfigurarGrid;
        std::function<void(TForm *)> CriarScrollMouse;                 // wheel scrolling, named "FScrollMouse"
        std::function<void(TComponent *)> SetTecladoTouch;             // touch keyboard
        std::function<void(TForm *, bool pHabilitarManipulaLayout)> CriarOpcoesLink;
        std::function<void(TForm *)> CriarLinksGrid;                   // grid button links (background)
        std::function<void(TForm *)> AgendarLegendas;                  // colour-legend links
        // Link labels beside a control, owned by the control's owner; null when not made.
        std::function<TComponent *(TComponent *pEdit)> CriarLinkCalendario;
        std::function<TComponent *(TComponent *pEdit)> CriarIconListEdit;
        std::function<void(TComponent *pOwner)> CriarMemoLinks;
        std::function<void(TComponent *pControl)> CriarClickSecurity;  // owned by the control, named "ClickSecurty"
        // Grid services of the grid units.
        std::function<void(TDBGrid *)> GridConfigCarregada;
        // T_DBGridConfig.CarregaConfigGrid: true when a saved configuration was applied.
        std::function<bool(TDBGrid *)> CarregaConfigGrid;
        TKeyEvent OnDBGridKeyDown;
        TNotifyEvent LocalizarDBGridClick;
        TNotifyEvent MenuItemConfiguraDBGridClick;
        TNotifyEvent MenuItemExportaDBGridClick;
        TNotifyEvent MenuItemExportaCxGridClick;
        TNotifyEvent GridCopy;
        TDrawColumnCellEvent DrawColumnCellDefault;
        std::function<void(QObject *Sender, int Index, const QRect &Rect)> DrawComboBoxItemDefault;
        std::function<void(QObject *Sender, QMouseEvent *Event)> MovimentarFormMouseDown;
        // Link labels of bound controls (links units); placed by SetField.
        std::function<TLinkCriado(TComponent *pEdit)> CriarLinkCalendarioDB;
        std::function<TLinkCriado(TComponent *pEdit)> CriarLinkTelefoneDB;
        std::function<TComponent *(TComponent *pLabel, TDataSet *pDataSet, const TLookupCacheInfo &pLookup)>
            CriarLinkLookupDB;
        std::function<TComponent *(TComponent *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
                                   const T_AbrirAnaliseCliente &pAbrir)>
            CriarLinkAnaliseDB;
        std::function<TComponent *(TComponent *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
                                   const T_AbrirRastreio &pAbrir)>
            CriarLinkRastreioDB;
        // The permission guard of a form's toolbar buttons (users units), attached once per form.
        std::function<void(QObject *Sender, QObject *pBtn_Novo, QObject *pBtn_Editar, QObject *pBtn_Excluir)>
            AnexarPermissaoPadrao;
        // The title-click ordering of data grids (installed by SetField).
        std::function<void(TDBGrid *pGrid, int pColuna)> GridTitleClick;
        // ShowMessage of the message units; the default writes a warning.
        std::function<void(const QString &)> ShowMessage;
        // Field layouts: applied to a screen as it opens, and the editing mode
        // that the options link's "Editar" starts (field-layout units).
        std::function<void(TForm *)> AplicarLayoutCampos;
        std::function<void(TForm *)> EditarLayoutCampos;
    };
    static TEtapasSetup &EtapasSetup();

private:
    static void AplicarSetupFormulario(TComponent *pComponent, TSetupContext *pContexto);
    static void PercorrerComponentes(TComponent *pComponent, TSetupContext *pContexto);
    static void ConfigurarComponente(TComponent *pComponent, TSetupContext *pContexto, bool pRaiz);
    static void CentralizarNoPrincipal(TComponent *pComponent);
    static void TituloDialogoDashboard2(TForm *pForm, const TCoresSistema &pCores);
    static void INICIALIZAR_EstadoSetup();
    static void CriarLinkIconList(class TRzEdit *pEdit);

    static inline bool FFormEmCriacao = false;
};
