/*
 * Dresses a form, frame or single component with the system's colours and keeps track of what is
 * already dressed. SetupInterface gathers the settings into a TSetupContext, whose key identifies
 * that combination; the walk then configures the components and records finished phases in a
 * TPZInterfaceSetupMarker. While a walk runs, Estado().ContextoAtual points at its context, and
 * the Vigente readers answer from it instead of from the live configuration. After a form's walk
 * the marker takes over the context, so that components created later can be dressed the same way.
 */
#include "bPZ_Interface.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <typeindex>
#include <unordered_map>

#include "Menus.h"
#include "RzGroupBar.h"
#include "StdCtrls.h"
#include "SysUtils.h"
#include "TDadosGerais.h"
#include "TPZInterfaceGridListener.h"
#include "TPZ_Interface.h"
#include "TOtr_OnClickSecurity.h"
#include "TPZ_String.h"
#include "TPZ_Versao.h"
#include "uT_SysCfgPadrao.h"
#include "uT_TipoComumException.h"
#include "enums/TConfiguraGrid.h"
#include "enums/TSysTheme.h"
#include "enums/TTipoModuloSistemaTipo.h"

// ---- Unit state ----

namespace {

// ContextoAtual is borrowed, never owned, and is null outside a walk. SistemaAtual and TextoLegal
// mean something only once VersaoCarregada is true.
struct TEstadoUnidade {
    TSetupContext *ContextoAtual = nullptr;
    bool VersaoCarregada = false;
    qint32 SistemaAtual = 0;
    QString TextoLegal;
    std::unordered_map<std::type_index, TSetupDispatchInfo> Dispatch;
};

// Built on first use, so the state exists however early a caller needs it.
TEstadoUnidade &Estado()
{
    static TEstadoUnidade lEstado;
    return lEstado;
}

// Restores the walk's context on every way out, failures included.
class TGuardaContexto {
public:
    // Remembers the outer context instead of assuming null, because walks nest: the fallback of
    // the advanced theme starts a second one inside the first.
    explicit TGuardaContexto(TSetupContext *pNovo) : FAnterior(Estado().ContextoAtual) { Estado().ContextoAtual = pNovo; }
    ~TGuardaContexto() { Estado().ContextoAtual = FAnterior; }
    TGuardaContexto(const TGuardaContexto &) = delete;
    TGuardaContexto &operator=(const TGuardaContexto &) = delete;

private:
    TSetupContext *FAnterior;
};

QString B(bool pValor)
{
    return pValor ? QStringLiteral("1") : QStringLiteral("0");
}

bool LerLayoutPDVTouch(qint32 pEmpresaID)
{
    const auto &lLer = TPZ_Interface::EtapasSetup().LayoutPDVTouch;
    // Without a configured reader the answer is false. A reader that throws is not caught here;
    // the TSetupContext constructor does that for itself.
    return lLer ? lLer(pEmpresaID) : false;
}

bool LerPermiteConfigurarGrid()
{
    const auto &lLer = TPZ_Interface::EtapasSetup().PermiteConfigurarGrid;
    // Before start-up wires the tree: the general defaults the configuration exposes.
    return lLer ? lLer() : SysCfgGeralPadrao().ParametroConfiguraGrid != TNaoConfiguraGrid;
}

TPZInterfaceSetupMarker *MarcadorEntreComponentes(TComponent *pDono)
{
    // Looks at directly owned components only and returns the first marker, with or without a
    // context.
    for (TComponent *c : pDono->ComponentList())
        if (auto *m = dynamic_cast<TPZInterfaceSetupMarker *>(c))
            return m;
    return nullptr;
}

// The first marker found walking the component and its owners.
TPZInterfaceSetupMarker *ProcurarMarcador(TComponent *pComponent)
{
    for (TComponent *c = pComponent; c; c = c->Owner())
        if (TPZInterfaceSetupMarker *m = MarcadorEntreComponentes(c))
            return m;
    return nullptr;
}

bool EhFormOuFrame(TComponent *pComponent)
{
    return dynamic_cast<TForm *>(pComponent) || dynamic_cast<TFrame *>(pComponent);
}

QWidget *WidgetDe(TComponent *pComponent)
{
    return qobject_cast<QWidget *>(pComponent->ComponentObject());
}

// Freezes painting of a form or frame while it is dressed (Qt has no
// alignment lock: the redraw lock covers both).
class TTravaRedesenho {
public:
    explicit TTravaRedesenho(TComponent *pComponent)
    {
        // The flag says that a lock is already held for the form being created, so this object
        // stays inactive.
        if (TPZ_Interface::FormEmCriacao())
            return;  // CreateForm holds a lock of its own
        QWidget *w = WidgetDe(pComponent);
        // Takes the lock only if painting is still on. A frame inside a frozen form therefore
        // leaves the form's lock in place, and only the object that froze the widget thaws it.
        if (w && w->updatesEnabled()) {
            FWidget = w;
            w->setUpdatesEnabled(false);
        }
    }
    ~TTravaRedesenho()
    {
        if (FWidget) {
            FWidget->setUpdatesEnabled(true);
            FWidget->update();
        }
    }
    TTravaRedesenho(const TTravaRedesenho &) = delete;
    TTravaRedesenho &operator=(const TTravaRedesenho &) = delete;

private:
    // A guarded pointer, because the widget may be destroyed while the lock is held.
    QPointer<QWidget> FWidget;
};

}  // namespace

// ---- TSetupContext ----

TSetupContext::TSetupContext(const TCoresSistema &pCores) : FCores(pCores)
{
    // The settings are copied once, so that every component of a walk sees the same values even if
    // the configuration changes meanwhile.
    FSistemaAtual = TPZ_Interface::ObterSistemaAtual();
    FCopyrightAtual = TPZ_Interface::ObterTextoLegalAtual();
    // Without DadosGerais the touch flags and the company keep their initial values.
    if (DadosGerais) {
        FSistemaTouch = DadosGerais->SistemaTouch();
        FSistemaTouchNew = DadosGerais->SistemaTouchNew();
        FSistemaTouchFontePadrao = DadosGerais->SistemaTouchFontePadrao();
        FEmpresaID = DadosGerais->EmpresaID();
    }
    // A configuration that cannot be read never fails the set-up.
    try {
        FLayoutPDVTouch = LerLayoutPDVTouch(FEmpresaID);
    } catch (...) {
        FLayoutPDVTouch = false;
    }
    try {
        FPermiteConfigurarGrid = LerPermiteConfigurarGrid();
    } catch (...) {
        FPermiteConfigurarGrid = true;
    }
    FDashboard2 = FCores.Tipo == TSysTheme_Dashboard2;
    // Has to follow the reads above, since the key is made from their results.
    FChave = MontarChave(FCores, FSistemaAtual, FCopyrightAtual, FSistemaTouch, FSistemaTouchNew,
                         FSistemaTouchFontePadrao, FEmpresaID, FLayoutPDVTouch, FPermiteConfigurarGrid);
}

// Joins the colours and settings into one text that identifies the appearance. A phase recorded
// under another key counts as not done, so a changed value makes it run again. A new field that
// affects the appearance must be added here, or two contexts differing only in that field would
// share a key. With company 3, no touch layout and grid configuration allowed, the key ends in
// "|3|0|1".
QString TSetupContext::MontarChave(const TCoresSistema &c, qint32 pSistemaAtual, const QString &pCopyright,
                                   bool pTouch, bool pTouchNew, bool pTouchFontePadrao, qint32 pEmpresaID,
                                   bool pLayoutPDVTouch, bool pPermiteConfigurarGrid)
{
    const auto N = [](qint64 v) { return QString::number(v); };
    const QStringList lValores = {
        N(int(c.Tipo)), c.ThemaAvancado, N(c.ThemaAvancadoOpcao), c.Descricao, N(c.CorTitulo), N(c.CorFundo),
        N(c.CorBotaoPrincipal), N(c.CorBotaoSecundario), N(c.CorBotaoOutros), N(c.CorBotaoPadrao), N(c.CorFont),
        N(c.CorFontTitulo), N(c.CorFontSecundaria), N(c.CorNotificacao), c.FontName,
        N(qint64(reinterpret_cast<quintptr>(c.ImagemInicial))), N(int(c.ModeloNavegacao)), N(c.KeyboardSize),
        B(c.Flat), N(c.CorFonteBotaoPrincipal), N(c.CorFonteBotaoSecundario), N(c.CorFonteBotaoOutros),
        N(c.CorFonteBotaoPadrao), N(c.CorCard), N(c.CorFonteBotaoPrincipalDesabilitado),
        N(c.CorFonteBotaoSecundarioDesabilitado), N(c.CorFonteBotaoOutrosDesabilitado),
        N(c.CorFonteBotaoPadraoDesabilitado), N(c.CorReadOnly), N(c.CorFontInvertida), N(c.CorDestaque),
        N(c.CorFundoEdit), N(c.CorFonteTituloDesabilitado), N(c.CorFontMenuPrincipal), N(c.CorFontLabelDestaque),
        N(c.CorFocoEdit), B(c.ThemeActive), c.ThemeGourmetSkinName, N(c.ThemeGourmetChangeColor),
        N(c.ThemeGourmetSaturation), N(c.ThemeGourmetOption), B(c.ThemeGourmetAnimation),
        N(pSistemaAtual), pCopyright, B(pTouch), B(pTouchNew), B(pTouchFontePadrao), N(pEmpresaID),
        B(pLayoutPDVTouch), B(pPermiteConfigurarGrid),
    };
    return lValores.join(QLatin1Char('|'));
}

// ---- TPZInterfaceSetupState ----

bool TPZInterfaceSetupState::FaseJaExecutada(const QString &pChave, quint8 pFase) const
{
    // Phases from 10 to 41 are one-time resources kept as bits, independent of the key: phase 10
    // is bit 0, phase 12 is bit 2 (mask 4) and phase 41 is bit 31. Higher numbers would not fit in
    // the 32 bits and read as not done.
    if (pFase >= 10)
        return pFase <= 41 && (FRecursosCriados & (1u << (pFase - 10)));
    // The lower phases remember one key apiece, the last one applied. Going from theme A to B and
    // back to A therefore runs the phase three times.
    switch (pFase) {
    case FasePadrao: return FChavePadrao == pChave;
    case FaseDashboard2: return FChaveDashboard2 == pChave;
    case FaseSetupCompleto: return FChaveSetupCompleto == pChave;
    default: return false;
    }
}

void TPZInterfaceSetupState::MarcarFase(const QString &pChave, quint8 pFase)
{
    // A phase above 41 is dropped silently, matching FaseJaExecutada, which reports it as not
    // done.
    if (pFase >= 10) {
        if (pFase <= 41)
            FRecursosCriados |= 1u << (pFase - 10);
        return;
    }
    switch (pFase) {
    case FasePadrao: FChavePadrao = pChave; break;
    case FaseDashboard2: FChaveDashboard2 = pChave; break;
    case FaseSetupCompleto: FChaveSetupCompleto = pChave; break;
    default: break;
    }
}

// ---- TPZInterfaceSetupMarker ----

TPZInterfaceSetupMarker::TPZInterfaceSetupMarker(TComponent *AOwner, TSetupContext *pContexto)
    : TObjectComponent(AOwner), FContexto(pContexto)
{
}

TPZInterfaceSetupMarker::~TPZInterfaceSetupMarker() = default;

bool TPZInterfaceSetupMarker::FaseJaExecutada(TComponent *pComponent, const QString &pChave, quint8 pFase) const
{
    // Null is never stored as a key, so a missing component or one without a QObject is reported
    // as not done.
    auto it = FEstados.constFind(pComponent ? pComponent->ComponentObject() : nullptr);
    return it != FEstados.constEnd() && it->FaseJaExecutada(pChave, pFase);
}

void TPZInterfaceSetupMarker::MarcarFase(TComponent *pComponent, const QString &pChave, quint8 pFase)
{
    const QObject *lObjeto = pComponent ? pComponent->ComponentObject() : nullptr;
    if (!lObjeto)
        return;  // a non-visual component (an entity, a data set) has no set-up phases
    auto it = FEstados.find(lObjeto);
    if (it == FEstados.end()) {
        // Watching starts with the first entry. Without it the state would outlive the object, and
        // a new object at the same address would pass for already dressed.
        Observar(pComponent);
        it = FEstados.insert(lObjeto, TPZInterfaceSetupState());
    }
    it->MarcarFase(pChave, pFase);
}

// Takes ownership of the context; a previous one is released, and null just lets go of it. The
// walked components are then watched, so that the context does not keep pointers to destroyed
// ones.
void TPZInterfaceSetupMarker::AssumirContexto(TSetupContext *pContexto)
{
    // Resetting the smart pointer to the object it already holds would delete that object.
    if (FContexto.get() != pContexto)
        FContexto.reset(pContexto);
    if (!pContexto)
        return;
    pContexto->AssociarMarcador(this);
    for (TComponent *c : pContexto->ComponentesPercorridos())
        Observar(c);
}

void TPZInterfaceSetupMarker::LimparEstados()
{
    // Forgets the phases but keeps watching the objects, so that a walk after a failed one starts
    // over.
    FEstados.clear();
}

void TPZInterfaceSetupMarker::RegistrarComponenteAuxiliar(TComponent *pComponent)
{
    // Duplicates are refused, so a component that is configured again appears once.
    if (!pComponent || FComponentesAuxiliares.contains(pComponent))
        return;
    FComponentesAuxiliares.append(pComponent);
    Observar(pComponent);
}

void TPZInterfaceSetupMarker::MapearComponentesAuxiliares(const QList<TComponent *> &pComponentes)
{
    for (TComponent *c : pComponentes)
        if (EhComponenteAuxiliar(c))
            RegistrarComponenteAuxiliar(c);
}

void TPZInterfaceSetupMarker::Observar(TComponent *pComponent)
{
    QObject *lObjeto = pComponent->ComponentObject();
    // The marker does not watch itself, and an object already in the map is not connected a second
    // time.
    if (!lObjeto || lObjeto == this || FObservados.contains(lObjeto))
        return;
    // The component pointer is stored now because it cannot be recovered from the QObject once
    // destroyed is emitted.
    FObservados.insert(lObjeto, pComponent);
    QObject::connect(lObjeto, &QObject::destroyed, this, [this](QObject *o) { ComponenteDestruido(o); });
}

void TPZInterfaceSetupMarker::ComponenteDestruido(QObject *pObjeto)
{
    // Only the pointer is used: the component is already gone.
    TComponent *lComponente = FObservados.take(pObjeto);
    FEstados.remove(pObjeto);
    // The auxiliary list and the context hold component pointers, while the states are keyed by
    // QObject; hence the two different arguments.
    FComponentesAuxiliares.removeAll(lComponente);
    if (FContexto)
        FContexto->RemoverComponente(lComponente);
}

bool EhComponenteAuxiliar(TComponent *pComponent)
{
    return dynamic_cast<TComponenteAuxiliar *>(pComponent) != nullptr;
}

// ---- TPZ_Interface: bookkeeping ----

TSetupContext *TPZ_Interface::ContextoAtual()
{
    return Estado().ContextoAtual;
}

TSetupContext *TPZ_Interface::LocalizarContexto(TComponent *pComponent)
{
    // A running walk wins, whatever component is asked about. Otherwise the search climbs the
    // owners and passes over markers without a context, which ProcurarMarcador would return.
    if (Estado().ContextoAtual)
        return Estado().ContextoAtual;
    for (TComponent *c = pComponent; c; c = c->Owner())
        for (TComponent *lFilho : c->ComponentList())
            if (auto *m = dynamic_cast<TPZInterfaceSetupMarker *>(lFilho); m && m->Contexto())
                return m->Contexto();
    return nullptr;
}

bool TPZ_Interface::FaseExecutada(TComponent *pComponent, TSetupContext *pContexto, quint8 pFase)
{
    // The additional step is never recorded, so it runs on each pass.
    if (pFase == FaseAdicionais || !pComponent)
        return false;
    QString lChave;
    // Phases below 10 depend on the appearance and need a context for their key. The resource
    // phases go on with an empty key, which their bit test ignores.
    if (pFase < 10) {
        if (!pContexto)
            return false;
        lChave = pContexto->Chave();
    }
    // The marker linked to the context spares the search through the owners. A context made for a
    // single call has no marker and takes the search.
    if (pContexto && pContexto->Marcador())
        return pContexto->Marcador()->FaseJaExecutada(pComponent, lChave, pFase);
    TPZInterfaceSetupMarker *m = ProcurarMarcador(pComponent);
    return m && m->FaseJaExecutada(pComponent, lChave, pFase);
}

// Counterpart of FaseExecutada: it picks the marker in the same order, so that a recorded phase is
// found again.
void TPZ_Interface::RegistrarFase(TComponent *pComponent, TSetupContext *pContexto, quint8 pFase)
{
    if (pFase == FaseAdicionais || !pComponent || (pFase < 10 && !pContexto))
        return;
    const QString lChave = pFase < 10 ? pContexto->Chave() : QString();
    TPZInterfaceSetupMarker *m = pContexto ? pContexto->Marcador() : nullptr;
    if (!m)
        m = ProcurarMarcador(pComponent);
    if (!m) {
        // The new marker goes to the topmost owner, where a search from a component below will
        // reach it. Having no context, it does not make a form look already set up.
        TComponent *lTopo = pComponent;
        while (lTopo->Owner())
            lTopo = lTopo->Owner();
        m = new TPZInterfaceSetupMarker(lTopo, nullptr);
    }
    m->MarcarFase(pComponent, lChave, pFase);
}

void TPZ_Interface::RegistrarAuxiliar(TComponent *pComponent, TSetupContext *pContexto)
{
    if (!EhComponenteAuxiliar(pComponent))
        return;
    // Without a context that has a marker nothing is registered; during a form's first walk the
    // marker is already linked, so registration works there too.
    TSetupContext *lContexto = pContexto ? pContexto : LocalizarContexto(pComponent);
    if (lContexto && lContexto->Marcador())
        lContexto->Marcador()->RegistrarComponenteAuxiliar(pComponent);
}

// Dresses a component created after its form was set up, using the context the form's marker kept,
// so that it matches its neighbours. Without such a context it takes the ordinary set-up.
// Components it owns are not visited in the first case.
void TPZ_Interface::ConfigurarComponenteAuxiliar(TComponent *pComponent)
{
    if (!pComponent)
        return;
    TSetupContext *lContexto = LocalizarContexto(pComponent);
    if (!lContexto) {
        SetupInterface(pComponent);
        return;
    }
    // Makes the Vigente readers answer from the form's stored settings while the component is
    // configured.
    TGuardaContexto lGuarda(lContexto);
    ConfigurarComponente(pComponent, lContexto, true);
    RegistrarFase(pComponent, lContexto, FaseSetupCompleto);
    RegistrarAuxiliar(pComponent, lContexto);
}

TSetupDispatchInfo TPZ_Interface::ObterSetupDispatch(TComponent *pComponent)
{
    auto &lCache = Estado().Dispatch;
    // The cache is keyed by the object's real class, which is sound because the answer depends on
    // the class alone. The component must not be null, since typeid dereferences it.
    const std::type_index lClasse(typeid(*pComponent));
    auto it = lCache.find(lClasse);
    if (it != lCache.end())
        return it->second;
    TSetupDispatchInfo lInfo;
    // Controls, forms and menus get the standard phase; for other classes it is skipped. The two
    // flags below are true for every class.
    lInfo.ExecutarPadrao = dynamic_cast<TControl *>(pComponent) || dynamic_cast<TForm *>(pComponent)
                           || dynamic_cast<TMainMenu *>(pComponent) || dynamic_cast<TPopupMenu *>(pComponent)
                           || dynamic_cast<TMenuItem *>(pComponent);
    lInfo.ExecutarAdicionais = true;
    lInfo.ExecutarDashboard2 = true;
    lCache.emplace(lClasse, lInfo);
    return lInfo;
}

bool TPZ_Interface::SistemaTouchVigente()
{
    // During a walk the answer comes from its snapshot; outside one, from DadosGerais, with false
    // while that does not exist. The other Vigente readers make the same choice with their own
    // sources.
    if (TSetupContext *c = Estado().ContextoAtual)
        return c->SistemaTouch();
    return DadosGerais && DadosGerais->SistemaTouch();
}

bool TPZ_Interface::SistemaTouchFontePadraoVigente()
{
    if (TSetupContext *c = Estado().ContextoAtual)
        return c->SistemaTouchFontePadrao();
    return DadosGerais && DadosGerais->SistemaTouchFontePadrao();
}

bool TPZ_Interface::PermiteConfigurarGridVigente()
{
    if (TSetupContext *c = Estado().ContextoAtual)
        return c->PermiteConfigurarGrid();
    // Outside a walk the reader's exceptions reach the caller, unlike in the TSetupContext
    // constructor, which falls back to true.
    return LerPermiteConfigurarGrid();
}

bool TPZ_Interface::LayoutPDVTouchVigente()
{
    if (TSetupContext *c = Estado().ContextoAtual)
        return c->LayoutPDVTouch();
    // Company 0 is passed while DadosGerais does not exist.
    return LerLayoutPDVTouch(DadosGerais ? DadosGerais->EmpresaID() : 0);
}

qint32 TPZ_Interface::SistemaAtualVigente()
{
    if (TSetupContext *c = Estado().ContextoAtual)
        return c->SistemaAtual();
    return ObterSistemaAtual();
}

// Returns a reference, so the source can be replaced. A replacement made after the version was
// loaded takes effect only after RecarregarVersaoAtual.
std::function<TVersaoExtendido()> &TPZ_Interface::FonteVersao()
{
    static std::function<TVersaoExtendido()> lFonte = [] { return TPZ_Versao::GetCurrentVersionInformation(); };
    return lFonte;
}

void TPZ_Interface::CarregarVersaoAtual()
{
    TEstadoUnidade &e = Estado();
    if (e.VersaoCarregada)
        return;
    try {
        const TVersaoExtendido lVersao = FonteVersao()();
        e.SistemaAtual = StrToInt(TPZ_String::GetNumber(lVersao.InternalName));
        e.TextoLegal = lVersao.LegalCopyright;
    } catch (...) {
        // A failure, whether in the source or in the conversion to a number, yields the largest
        // qint32 and an empty text. Both fields are set, so no half-read version remains.
        e.SistemaAtual = 2147483647;
        e.TextoLegal.clear();
    }
    // Set after a failure too: the source is not asked again for each component, only after a
    // reset.
    e.VersaoCarregada = true;
}

void TPZ_Interface::RecarregarVersaoAtual()
{
    // Only drops the flag; the next reader loads the version. Contexts that already exist keep the
    // values they copied.
    Estado().VersaoCarregada = false;
}

qint32 TPZ_Interface::ObterSistemaAtual()
{
    CarregarVersaoAtual();
    return Estado().SistemaAtual;
}

QString TPZ_Interface::ObterTextoLegalAtual()
{
    CarregarVersaoAtual();
    return Estado().TextoLegal;
}

TPZ_Interface::TEtapasSetup &TPZ_Interface::EtapasSetup()
{
    // The steps that other units plug in. The click guard has its default here; the callers in
    // this unit test a step before calling it, so a step left empty is skipped.
    static TEtapasSetup lEtapas = [] {
        TEtapasSetup e;
        e.CriarClickSecurity = [](TComponent *pControl) { new TOtr_OnClickSecurity(pControl); };
        return e;
    }();
    return lEtapas;
}

// ---- TPZ_Interface: the walk ----

void TPZ_Interface::SetupInterface(TComponent *pComponent)
{
    if (!pComponent)
        return;
    // Only forms and frames get a marker and a lasting context; other components take the overload
    // below with the current colours.
    if (!EhFormOuFrame(pComponent)) {
        SetupInterface(pComponent, CoresSistemaAtual());
        return;
    }
    TPZInterfaceSetupMarker *lMarcador = MarcadorEntreComponentes(pComponent);
    // A marker with a context means a completed walk. One without a context may stem from a
    // component dressed on its own and does not stop the set-up.
    if (lMarcador && lMarcador->Contexto())
        return;  // already set up
    const bool lMarcadorNovo = !lMarcador;
    if (lMarcadorNovo)
        lMarcador = new TPZInterfaceSetupMarker(pComponent, nullptr);
    TSetupContext *lContexto = nullptr;
    try {
        lContexto = new TSetupContext(CoresSistemaAtual());
        // Linked before the walk, so that phases and auxiliary components are recorded directly in
        // this marker.
        lContexto->AssociarMarcador(lMarcador);
        {
            // The inner block ends the lock before the later steps run, and on a failure before
            // the catch below.
            TTravaRedesenho lTrava(pComponent);
            AplicarSetupFormulario(pComponent, lContexto);
            RegistrarFase(pComponent, lContexto, FaseSetupCompleto);
        }
    } catch (...) {
        // Undoes the bookkeeping so that a later call can try again: a marker made here is
        // deleted, while an earlier one stays with its states cleared. The context still belongs
        // to this method at this point.
        lMarcador->LimparEstados();
        if (lMarcadorNovo)
            delete lMarcador;
        delete lContexto;
        throw;
    }
    lMarcador->MapearComponentesAuxiliares(lContexto->ComponentesPercorridos());
    // From here on the marker owns the context, which must no longer be deleted here.
    lMarcador->AssumirContexto(lContexto);

    // Posted rather than sent, so it arrives once control is back in the event loop. Qt takes over
    // the event and deletes it, hence the new.
    if (QWidget *w = WidgetDe(pComponent))
        QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, 252, Qt::NoModifier, 252, 252, 0));

    auto *lForm = dynamic_cast<TForm *>(pComponent);
    // A frame is finished here; the remaining steps concern whole forms.
    if (!lForm)
        return;
    TEtapasSetup &lEtapas = EtapasSetup();
    if (lForm->FormStyle() == fsMDIChild && !dynamic_cast<IFormSemOpcoesLink *>(lForm) && lEtapas.CriarOpcoesLink) {
        const QString lClasse = lForm->ClassName().toUpper();
        // Compared by containment with the upper-cased class name, so entries must be in upper
        // case and also match longer names that include them.
        static const char *const kSemOpcoes[] = {"TFREL_VISUALIZADOR", "TF_NAVEGADOR", "TFOTR_DASHBOARDFMX",
                                                 "TFOTR_DASHBOARD", "TFOTR_FATURAMENSALBACKGROUND"};
        bool lExcluida = false;
        for (const char *n : kSemOpcoes)
            lExcluida = lExcluida || lClasse.contains(QLatin1String(n));
        TSetupContext *c = LocalizarContexto(lForm);
        if (!lExcluida && c) {
            const auto S = [](int pPosicao) { return TPZ_Versao::CodigoSistema(TTipoModuloSistemaTipo(pPosicao)); };
            const QList<qint32> lEdicoesSemOpcoes = {9999, S(10), S(32), S(1), S(6), S(59), S(31)};
            // The second argument is false for the edition S(30) alone.
            if (!lEdicoesSemOpcoes.contains(c->SistemaAtual()))
                lEtapas.CriarOpcoesLink(lForm, c->SistemaAtual() != S(30));
        }
    }
    if (lEtapas.CriarLinksGrid)
        lEtapas.CriarLinksGrid(lForm);
    if (lEtapas.AgendarLegendas)
        lEtapas.AgendarLegendas(lForm);
    // The stored field layout applies once the screen is shown.
    if (lEtapas.AplicarLayoutCampos)
        lEtapas.AplicarLayoutCampos(lForm);
}

void TPZ_Interface::SetupInterface(TComponent *pComponent, const TCoresSistema &pCores)
{
    if (!pComponent)
        return;
    std::unique_ptr<TSetupContext> lProprio;
    // Inside a running walk its context is used and pCores has no effect. Outside one a temporary
    // context lives until the end of this call; what remains of it is the key stored with the
    // recorded phases.
    TSetupContext *lContexto = Estado().ContextoAtual;
    if (!lContexto) {
        lProprio = std::make_unique<TSetupContext>(pCores);
        lContexto = lProprio.get();
    }
    // The same component with the same settings is left untouched, while changed colours give
    // another key and dress it again.
    if (FaseExecutada(pComponent, lContexto, FaseSetupCompleto))
        return;
    std::unique_ptr<TTravaRedesenho> lTrava;
    if (EhFormOuFrame(pComponent))
        lTrava = std::make_unique<TTravaRedesenho>(pComponent);
    AplicarSetupFormulario(pComponent, lContexto);
    RegistrarFase(pComponent, lContexto, FaseSetupCompleto);
}

void TPZ_Interface::CentralizarNoPrincipal(TComponent *pComponent)
{
    auto *lForm = dynamic_cast<TForm *>(pComponent);
    // A form already on screen is not moved. Of the other positions, only the three centring ones
    // are changed to the main form's centre.
    if (!lForm || lForm->isVisible())
        return;
    const TPosition p = lForm->Position();
    if (p == poScreenCenter || p == poDesktopCenter || p == poOwnerFormCenter)
        lForm->SetPosition(poMainFormCenter);
}

// Applies the theme to a component and, on a touch system, the keyboard and window buttons. The
// context becomes current first, because the steps called from here read their settings through
// it.
void TPZ_Interface::AplicarSetupFormulario(TComponent *pComponent, TSetupContext *pContexto)
{
    TGuardaContexto lGuarda(pContexto);
    try {
        CentralizarNoPrincipal(pComponent);
    } catch (...) {
        // re-positioning is a nicety
    }
    auto *lForm = dynamic_cast<TForm *>(pComponent);
    // The lookup by name keeps a repeated set-up from adding a second scroll helper.
    if (lForm && !lForm->FindComponent(QStringLiteral("FScrollMouse")) && EtapasSetup().CriarScrollMouse)
        EtapasSetup().CriarScrollMouse(lForm);

    switch (pContexto->Cores().Tipo) {
    case TSysTheme_Padrao:
    case TSysTheme_Dashboard2:
        // Qt has one widget style for the process: nothing to switch.
        PercorrerComponentes(pComponent, pContexto);
        break;
    case TSysTheme_Avancado: {
        // Named visual styles do not exist here; the advanced theme only
        // re-applies the grid and menu behaviour, as it does on Windows.
        try {
            // A copy of the list, since the step may add components to the owner while the loop
            // runs.
            const QList<TComponent *> lSnapshot = pComponent->ComponentList();
            for (TComponent *c : lSnapshot)
                if (dynamic_cast<TMainMenu *>(c) || dynamic_cast<TCustomGrid *>(c))
                    SetarIndividualDadosAdicionais(c);
        } catch (...) {
            // If that fails, the component is dressed with the standard theme instead. The copy
            // carries TSysTheme_Padrao, so the nested call takes the first branch and cannot come
            // back here.
            TCoresSistema lCopia = pContexto->Cores();
            lCopia.Tipo = TSysTheme_Padrao;
            TSetupContext lContexto(lCopia);
            AplicarSetupFormulario(pComponent, &lContexto);
        }
        break;
    }
    default:
        // Leaves through the callers, so SetupInterface undoes its bookkeeping and passes the
        // exception on.
        throw TExceptionRecursoNaoDisponivel(QStringLiteral("Tema não disponivel!"));
    }

    if (pContexto->SistemaTouch() && (lForm || pComponent->Owner()) && EtapasSetup().SetTecladoTouch)
        EtapasSetup().SetTecladoTouch(pComponent);

    // Concerns touch forms with Tag 1, apart from the two main forms. If no close button is found
    // among the components the form owns, the caption has to offer the way out.
    if (pContexto->SistemaTouch() && lForm && lForm->Tag() == 1) {
        const QString lNome = lForm->Name();
        if (lNome != QLatin1String("ifMain") && lNome != QLatin1String("fMain")) {
            bool lTemFechar = false;
            for (TComponent *c : lForm->ComponentList()) {
                // Compared in upper case, so "Btn_Fechar" and "btn_fechar" both count.
                const QString n = c->Name().toUpper();
                lTemFechar = lTemFechar || n == QLatin1String("BTN_FECHAR") || n == QLatin1String("BTN_FECHARSISTEMA")
                             || n == QLatin1String("BTNFECHAR") || n == QLatin1String("BTNFECHARSISTEMA");
            }
            if (!lTemFechar) {
                // The caption's close box becomes the way out: system menu only.
                Qt::WindowFlags f = lForm->windowFlags();
                f &= ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
                f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
                // Qt hides a visible window when its flags change, so this step belongs before the
                // form is shown.
                lForm->setWindowFlags(f);
            }
        }
    }
}

// Configures the root first and then what it owns. Controls nested in panels need no recursion,
// because they stand in the list of the form that owns them; frames and group bars own their parts
// and are walked as roots of their own.
void TPZ_Interface::PercorrerComponentes(TComponent *pComponent, TSetupContext *pContexto)
{
    pContexto->RegistrarComponente(pComponent);
    ConfigurarComponente(pComponent, pContexto, true);
    // Configuring may create components, so the loop runs over a copy; those added meanwhile are
    // not visited by it.
    const QList<TComponent *> lSnapshot = pComponent->ComponentList();
    for (TComponent *c : lSnapshot) {
        // Entities and searches a form owns have nothing to dress.
        if (!c->ComponentObject())
            continue;
        if (dynamic_cast<TPZInterfaceSetupMarker *>(c) || dynamic_cast<TPZInterfaceGridListener *>(c))
            continue;
        // A group bar owns its groups, as a frame owns its controls.
        if (dynamic_cast<TFrame *>(c) || dynamic_cast<TRzGroupBar *>(c)) {
            PercorrerComponentes(c, pContexto);
            continue;
        }
        pContexto->RegistrarComponente(c);
        // False marks the component as not being the root, which lets the additional step run for
        // it.
        ConfigurarComponente(c, pContexto, false);
    }
}

void TPZ_Interface::ConfigurarComponente(TComponent *pComponent, TSetupContext *pContexto, bool pRaiz)
{
    if (dynamic_cast<TPZInterfaceSetupMarker *>(pComponent) || dynamic_cast<TPZInterfaceGridListener *>(pComponent))
        return;
    const TSetupDispatchInfo lInfo = ObterSetupDispatch(pComponent);
    RegistrarAuxiliar(pComponent, pContexto);
    // A phase is recorded only after its step has returned, so one that throws counts as not done.
    if (lInfo.ExecutarPadrao && !FaseExecutada(pComponent, pContexto, FasePadrao)) {
        SetarInterfaceIndividual(pComponent, pContexto->Cores());
        RegistrarFase(pComponent, pContexto, FasePadrao);
    }
    // The root is left out: for a frame or group bar walked by itself this step does not run.
    if (!pRaiz && lInfo.ExecutarAdicionais)
        SetarIndividualDadosAdicionais(pComponent);
    // Follows the standard phase, so where both set the same value the dashboard's remains.
    if (pContexto->Dashboard2() && lInfo.ExecutarDashboard2 && !FaseExecutada(pComponent, pContexto, FaseDashboard2)) {
        SetarInterfaceIndividualDashboard2(pComponent, pContexto->Cores());
        RegistrarFase(pComponent, pContexto, FaseDashboard2);
    }
    // The values are in place: apply them to the widget once.
    if (auto *c = dynamic_cast<TControl *>(pComponent); c && c->AparenciaPendente())
        c->Atualizar();
}

void TPZ_Interface::INICIALIZAR_EstadoSetup()
{
    // Returns the unit to its state before first use. The plugged-in steps and the version source
    // are kept. Meant for a moment without a running walk, which would lose its context here.
    TEstadoUnidade &e = Estado();
    e.VersaoCarregada = false;
    e.ContextoAtual = nullptr;
    FFormEmCriacao = false;
    e.Dispatch.clear();
}
