#pragma once
#include <QHash>
#include <QList>
#include <QPointer>

#include "bPZ_Interface.h"
#include "cxControles.h"

class TDBGrid;
class TForm;

// The icon links in a data grid's bottom-right corner: share (export), column
// configuration and search, placed right to left 3 pixels apart.
class T_ButtonGridLink : public TcxLabel, public TComponenteAuxiliar {
    Q_OBJECT
public:
    T_ButtonGridLink(TDBGrid *pGrid, const QString &pSufixo, char16_t pGlifo, const QString &pDica);
    void AfterConstruction() override;
    TDBGrid *Grid() const { return FGrid; }
    // Back in the corner after the grid was resized.
    void Posicionar();

    // Deferred creation of the links of every grid of a form (1000 ms later, 4 grids a turn).
    static void CreateComponentsTask(TForm *pForm);
    // The links still missing, at once (CreateForm, before showing the form).
    static void FinalizarComponentes(TForm *pForm);
    // The share, configuration and search links of one grid, as its Tag and the settings allow.
    static void CriarLinks(TDBGrid *pGrid);

protected:
    bool eventFilter(QObject *pObjeto, QEvent *pEvento) override;

private:
    QPointer<TDBGrid> FGrid;
    int FLeftInicial = 0;
    int FLeftAdicional = 0;
};

class T_LinkShowExportGrid : public T_ButtonGridLink {
    Q_OBJECT
public:
    explicit T_LinkShowExportGrid(TDBGrid *pGrid);
};

class T_LinkGridConfig : public T_ButtonGridLink {
    Q_OBJECT
public:
    explicit T_LinkGridConfig(TDBGrid *pGrid);
};

class T_LinkSearchGridDB : public T_ButtonGridLink {
    Q_OBJECT
public:
    explicit T_LinkSearchGridDB(TDBGrid *pGrid);
};

// The link bookkeeping of one form: "PZGridLinkState" among its components.
class TGridLinkFormState : public TObjectComponent {
    Q_OBJECT
public:
    explicit TGridLinkFormState(TComponent *AOwner);
    static TGridLinkFormState *De(TComponent *pDono);
    bool Pendente = false;
    bool Concluido = false;
    QList<QPointer<TDBGrid>> GridsPendentes;
};
