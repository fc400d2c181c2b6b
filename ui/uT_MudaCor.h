#pragma once
#include <QPointer>
#include <QMap>
#include <memory>

#include "TBasePesquisaPaginada.h"
#include "TForm.h"

class TPanel;
class TLabel;

// The focused edit field of a form painted in the highlight colour, without
// taking the field's own enter and exit handlers away.

// What TMudaCor replaced on one field.
class TEventContainer {
public:
    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TColor CorOriginal = clWindow;
};

class TMudaCor : public TObjectComponent {
    Q_OBJECT
public:
    // Named "TMudarCor" (spelt so): form creation recognises a form that has one.
    TMudaCor(TForm *frm, bool pInicializarEventos);
    ~TMudaCor() override;

    TColor CorEntra() const { return FCorEntra; }
    void RegistrarControle(TComponent *pComponent);
    void FinalizarRegistro() {}
    void DoEnter(QObject *sender);
    void DoExit(QObject *sender);
    // Whether a component is of a class this serves.
    static bool Registravel(TComponent *pComponent);
    int Registrados() const { return FlistaEvt.size(); }

private:
    void Registrar(TComponent *pComponent);
    QPointer<TForm> FForm;
    TColor FCorEntra;
    // Field name (ignoring case) -> what was replaced; a name is registered once.
    QMap<QString, TEventContainer *> FlistaEvt;
};

// The "Carregando..." notice a paged search shows at the bottom of its form
// while it fetches a further page.
class TBasePesquisaPaginadaToast : public TObjectComponent, public IBasePesquisaPaginadaAviso {
    Q_OBJECT
public:
    TBasePesquisaPaginadaToast(TForm *AOwner, TBasePesquisaPaginada *pPesquisa);
    ~TBasePesquisaPaginadaToast() override;
    void Show();
    void Hide();
    void BeforeCarregarProximaPagina(TBasePesquisaPaginada *Sender);
    void AfterCarregarProximaPagina(TBasePesquisaPaginada *Sender);
    TPanel *Panel() const { return FPanel; }
    // Installs the notice as the maker of every paged search's notice.
    static void Instalar();

private:
    void Posicionar();
    QPointer<TForm> FForm;
    QPointer<TPanel> FPanel;
    TLabel *FLabel = nullptr;
    TBasePesquisaPaginada *FPesquisa = nullptr;
};
