#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "TControlBase.h"
#include "TCoresSistema.h"

// The bookkeeping that makes a form's set-up idempotent: a context that
// fingerprints the theme and the system flags in one key, and a marker on each
// form that records, per component, which phases ran under which key.

enum TFaseSetup : quint8 {
    FasePadrao = 0,
    FaseAdicionais = 1,
    FaseDashboard2 = 2,
    FaseSetupCompleto = 3,
};

// One-time resources (phase numbers 10 to 41): recorded whatever the key.
enum TRecursoSetup : quint8 {
    RecursoLinkCalendario = 10,
    RecursoIconList = 11,
    RecursoEmptyCombo = 12,
    RecursoMemoLink = 13,
    RecursoLinkCalendarioDB = 20,
    RecursoLinkTelefoneDB = 21,
    RecursoLinkLookupDB = 22,
    RecursoLinkRastreioDB = 23,
};

class TPZInterfaceSetupMarker;

class TSetupContext {
public:
    explicit TSetupContext(const TCoresSistema &pCores);

    const TCoresSistema &Cores() const { return FCores; }
    qint32 SistemaAtual() const { return FSistemaAtual; }
    QString CopyrightAtual() const { return FCopyrightAtual; }
    bool SistemaTouch() const { return FSistemaTouch; }
    bool SistemaTouchNew() const { return FSistemaTouchNew; }
    bool SistemaTouchFontePadrao() const { return FSistemaTouchFontePadrao; }
    qint32 EmpresaID() const { return FEmpresaID; }
    bool LayoutPDVTouch() const { return FLayoutPDVTouch; }
    bool PermiteConfigurarGrid() const { return FPermiteConfigurarGrid; }
    bool Dashboard2() const { return FDashboard2; }
    const QString &Chave() const { return FChave; }
    const QList<TComponent *> &ComponentesPercorridos() const { return FComponentesPercorridos; }
    TPZInterfaceSetupMarker *Marcador() const { return FMarcador; }

    void RegistrarComponente(TComponent *pComponent) { FComponentesPercorridos.append(pComponent); }
    void AssociarMarcador(TPZInterfaceSetupMarker *pMarcador) { FMarcador = pMarcador; }
    void RemoverComponente(TComponent *pComponent) { FComponentesPercorridos.removeAll(pComponent); }

    // The 50 values joined by "|", in the fixed order.
    static QString MontarChave(const TCoresSistema &pCores, qint32 pSistemaAtual, const QString &pCopyright,
                               bool pTouch, bool pTouchNew, bool pTouchFontePadrao, qint32 pEmpresaID,
                               bool pLayoutPDVTouch, bool pPermiteConfigurarGrid);

private:
    TCoresSistema FCores;
    qint32 FSistemaAtual = 0;
    QString FCopyrightAtual;
    bool FSistemaTouch = false;
    bool FSistemaTouchNew = false;
    bool FSistemaTouchFontePadrao = false;
    qint32 FEmpresaID = 0;
    bool FLayoutPDVTouch = false;
    bool FPermiteConfigurarGrid = true;
    bool FDashboard2 = false;
    QString FChave;
    QList<TComponent *> FComponentesPercorridos;
    TPZInterfaceSetupMarker *FMarcador = nullptr;
};

class TPZInterfaceSetupState {
public:
    bool FaseJaExecutada(const QString &pChave, quint8 pFase) const;
    void MarcarFase(const QString &pChave, quint8 pFase);

private:
    QString FChavePadrao;
    QString FChaveDashboard2;
    QString FChaveSetupCompleto;
    quint32 FRecursosCriados = 0;
};

class TPZInterfaceSetupMarker : public TObjectComponent {
    Q_OBJECT
public:
    TPZInterfaceSetupMarker(TComponent *AOwner, TSetupContext *pContexto);
    ~TPZInterfaceSetupMarker() override;

    TSetupContext *Contexto() const { return FContexto.get(); }
    const QList<TComponent *> &ComponentesAuxiliares() const { return FComponentesAuxiliares; }

    bool FaseJaExecutada(TComponent *pComponent, const QString &pChave, quint8 pFase) const;
    void MarcarFase(TComponent *pComponent, const QString &pChave, quint8 pFase);
    // Takes the context over: it is freed with the marker.
    void AssumirContexto(TSetupContext *pContexto);
    void LimparEstados();
    // Gives the context back to the caller without freeing it (a failed set-up frees it itself).
    TSetupContext *LiberarContexto() { return FContexto.release(); }
    void RegistrarComponenteAuxiliar(TComponent *pComponent);
    void MapearComponentesAuxiliares(const QList<TComponent *> &pComponentes);
    int QuantidadeEstados() const { return FEstados.size(); }

private:
    void Observar(TComponent *pComponent);
    void ComponenteDestruido(QObject *pObjeto);

    std::unique_ptr<TSetupContext> FContexto;
    QHash<const QObject *, TPZInterfaceSetupState> FEstados;
    QHash<const QObject *, TComponent *> FObservados;
    QList<TComponent *> FComponentesAuxiliares;
};

// The link labels that count as auxiliary components: their classes mark
// themselves by deriving from this.
class TComponenteAuxiliar {
public:
    virtual ~TComponenteAuxiliar() = default;
};
bool EhComponenteAuxiliar(TComponent *pComponent);

// Where a link icon sits beside the control it decorates, by the kind of link:
// calendar icons inside their edit's right edge, the lookup and dynamic links
// (the "link labels" a modal dialog hides) and the analysis and tracking links
// at their caption label's right end.
// plDepoisDoRotulo: in the gap after a caption as wide as its text (the screens' layouts).
enum TPosicaoLinkIcone { plCalendario, plRotulo, plAnalise, plAnaliseDB, plRastreio, plDepoisDoRotulo };

// The link icon classes of the links units derive from this, so the framework
// can re-place them and hide them in modal dialogs without knowing each class.
class TLinkIcone : public TComponenteAuxiliar {
public:
    virtual TPosicaoLinkIcone PosicaoLinkIcone() const = 0;
    // The edit (calendar links) or the caption label (the others) the icon serves.
    virtual QWidget *ControleDecorado() const = 0;
};

// Forms that never get the options link of child windows.
class IFormSemOpcoesLink {
public:
    virtual ~IFormSemOpcoesLink() = default;
};

struct TSetupDispatchInfo {
    bool ExecutarPadrao = false;
    bool ExecutarAdicionais = false;
    bool ExecutarDashboard2 = false;
};
