#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include "Variant.h"
#include "enums/TExportarRel.h"
#include "enums/TFormShow.h"
#include "uT_TipoComumRecord.h"

class QWidget;
class TCustomIniFile;

// Interfaces through which the application shell drives its main window, its
// screens, the global screen search and the print modules. Implementers are
// QObjects that list them in Q_INTERFACES, so callers ask with qobject_cast,
// as Delphi code asks Supports; lifetimes follow the QObject owner, not a
// reference count. Form variables are passed by address: FormVariavel points
// at the pointer that holds the screen's instance.

using TMenuRecDictionary = QHash<QObject *, TMenuRec>;  // keyed by menu entry

class IDashboard {
public:
    virtual ~IDashboard() = default;
    virtual void Atualizar() = 0;
};

class IMainForm {
public:
    virtual ~IMainForm() = default;
    virtual void ShowModuloChines(QObject *Sender) = 0;
    virtual void ShowForm(void *pFormVariavel, const QMetaObject *pFormClass) = 0;
    virtual void AddFormLista(void *pFormVariavel) = 0;
    virtual void SetActiveClose(void *pFormVariavel) = 0;
    // Leaves the active screen: tabs back to the first page, open records cancelled.
    virtual void FecharTelaAtiva(QObject *Sender) = 0;
    // Brings forward the open screen whose caption equals pCaption exactly.
    virtual void ShowTelaCaption(const QString &pCaption) = 0;
    // Rebuilds the menu of dynamic reports.
    virtual void CriarMenuRelatorioDinamico() = 0;
};

// The main window's own way of making and showing a screen: asked before
// IMainForm's ShowForm when a screen is opened by class.
class IMainCrateForm {
public:
    virtual ~IMainCrateForm() = default;
    virtual void CreateForm(void *pFormVariavel, const QMetaObject *pFormClass) = 0;
};

// The same inside a given parent widget, in a given show mode.
class IMainCrateFormParent {
public:
    virtual ~IMainCrateFormParent() = default;
    virtual void CreateForm(void *pFormVariavel, const QMetaObject *pFormClass, QWidget *pParent,
                            TFormShow pFormShow) = 0;
};

class IMainFormMenus {
public:
    virtual ~IMainFormMenus() = default;
    virtual void CriarDivisoria(const QStringList &pCaminho) = 0;
    virtual void CriarMenu(const QStringList &pCaminho, const QString &pMenu, bool pEnabled) = 0;
    virtual void CriarMenu(const QStringList &pCaminho, void *pFormVariavel, const QMetaObject *pFormClass,
                           const QString &pMenu, bool pEnabled) = 0;
    virtual void SetMenuItens() = 0;
    virtual QWidget *getFaturaVencida() = 0;
    virtual QWidget *getFaturaAberta() = 0;
    virtual IDashboard *getDashboard() = 0;
    virtual QWidget *getEdPesquisa() = 0;  // null when the window has no search box
    virtual TMenuRecDictionary *getRecMenu() = 0;
    virtual void PreencheTelasMaisAcessadas() = 0;
    virtual void ShowPedido(int pPedidoID) = 0;
};

class IMainFormEscurecer {
public:
    virtual ~IMainFormEscurecer() = default;
    // False when asked to dim a window that is dimmed already.
    virtual bool EscurecerTela(bool pBoolean, bool pOverlayClicavel) = 0;
};

class IRegisterForm {
public:
    virtual ~IRegisterForm() = default;
    // Loads and shows record pID; pTipo is passed through unchanged.
    virtual void getRegistro(int pID, const Variant &pTipo) = 0;
};

class ICadForm {
public:
    virtual ~ICadForm() = default;
    virtual void LoadDados(int pID) = 0;
};

class IGlobalSearch {
public:
    virtual ~IGlobalSearch() = default;
    virtual void AddListaSetEvento(QObject *pMenu, TCustomIniFile *pIniFile) = 0;
    virtual void MostrarTelasMaisAcessadas() = 0;
    virtual void MostrarTelasPesquisadas() = 0;
    virtual void setEdPesquisaText(const QString &pTexto) = 0;
    virtual QString getPesquisaText() = 0;
};

// Report modules that may be released once their output is done.
class IDataModuloRelatorio {
public:
    virtual ~IDataModuloRelatorio() = default;
    virtual bool GetonCloseDestroy() = 0;
    virtual void SetOnCloseDestroy(bool pValue) = 0;
};

// Each sales-order print model; callers reach a model only through it.
class IVendaPedidoModulo {
public:
    virtual ~IVendaPedidoModulo() = default;
    virtual void Execute(const TArrayOfInteger &pPedidos, const QString &pImpressora) = 0;
    // Returns the name of the file written.
    virtual QString ExecuteArquivo(const TArrayOfInteger &pPedidos, const QString &pImpressora,
                                   const QString &pPasta, TExportarRel pFormato) = 0;
    virtual void ExecutePDV(const TArrayOfInteger &pPedidos, const QString &pImpressora) = 0;
};

// Each quotation print model.
class IOrcamentoPedidoModulo {
public:
    virtual ~IOrcamentoPedidoModulo() = default;
    virtual void Execute(const TArrayOfInteger &pPedidos, const QString &pImpressora) = 0;
    virtual QString ExecuteArquivo(const TArrayOfInteger &pPedidos, const QString &pImpressora,
                                   const QString &pPasta, TExportarRel pFormato) = 0;
    virtual void ExecutePDV(const TArrayOfInteger &pPedidos, const QString &pImpressora) = 0;
};

// Controls of the point-of-sale screens.
class IPDVControl {
public:
    virtual ~IPDVControl() = default;
    virtual void SetEnabled(bool pEnabled) = 0;
    virtual void SetVisible(bool pVisible) = 0;
    virtual void SetFocus() = 0;
    virtual void Refresh() = 0;
};

class IPDVImageControl : public IPDVControl {
public:
    virtual void ClearImage() = 0;
    virtual void ShowImageFile(const QString &pArquivo) = 0;
    virtual bool HasImage() = 0;
};

#define IMainForm_iid "{E18417D7-3876-4AC9-8436-1293958F9CC9}"
#define IMainCrateForm_iid "{5C1D0E8A-7F3B-4C52-9A61-2B7E4D9C0F13}"
#define IMainCrateFormParent_iid "{8A2E6F14-3D9B-4E07-B5C8-61F0A7D2C934}"
#define IMainFormMenus_iid "{2F800C62-5569-44A7-A9B3-28C13886A59B}"
#define IMainFormEscurecer_iid "{CB8778F5-B2B6-4D82-8283-76E1A2EA2A31}"
#define IGlobalSearch_iid "{DF9C742B-408E-4DC4-8FDC-7E1A48545727}"
#define IVendaPedidoModulo_iid "{D4B5BB49-0C0B-492B-BC8F-B35E6258C6A1}"
#define IOrcamentoPedidoModulo_iid "{4277B961-31A2-4137-85B7-B86A9A41F86B}"
#define IDashboard_iid "{A34E36B1-7570-47CC-A155-8F5730CE9728}"
#define IRegisterForm_iid "{6B9E04DE-877D-4852-B422-966AFD0CF7A8}"
#define ICadForm_iid "{257C18D3-A811-49D1-96F9-901AC6D8D903}"
#define IDataModuloRelatorio_iid "{4D05E382-95FA-4283-81E7-A25A44EAFC51}"
#define IPDVControl_iid "{9FD1B880-2537-4CAF-8ABA-BF020850CAF0}"
#define IPDVImageControl_iid "{FD06500F-2A1B-4E7B-8971-D69768E8BF57}"

Q_DECLARE_INTERFACE(IMainForm, IMainForm_iid)
Q_DECLARE_INTERFACE(IMainCrateForm, IMainCrateForm_iid)
Q_DECLARE_INTERFACE(IMainCrateFormParent, IMainCrateFormParent_iid)
Q_DECLARE_INTERFACE(IMainFormMenus, IMainFormMenus_iid)
Q_DECLARE_INTERFACE(IMainFormEscurecer, IMainFormEscurecer_iid)
Q_DECLARE_INTERFACE(IGlobalSearch, IGlobalSearch_iid)
Q_DECLARE_INTERFACE(IVendaPedidoModulo, IVendaPedidoModulo_iid)
Q_DECLARE_INTERFACE(IOrcamentoPedidoModulo, IOrcamentoPedidoModulo_iid)
Q_DECLARE_INTERFACE(IDashboard, IDashboard_iid)
Q_DECLARE_INTERFACE(IRegisterForm, IRegisterForm_iid)
Q_DECLARE_INTERFACE(ICadForm, ICadForm_iid)
Q_DECLARE_INTERFACE(IDataModuloRelatorio, IDataModuloRelatorio_iid)
Q_DECLARE_INTERFACE(IPDVControl, IPDVControl_iid)
Q_DECLARE_INTERFACE(IPDVImageControl, IPDVImageControl_iid)
