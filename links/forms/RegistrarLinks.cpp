/*
 * Plugs the link components into the form set-up by filling the function slots that TPZ_Interface
 * holds, so the set-up can create them through those slots alone. Each slot receives a control or
 * form and builds the matching component, and some also hand back a key handler. RegistrarLinks
 * assigns the slots and wraps AnexarComponentes once per process; RemoverLinks clears the set-up
 * slots but leaves that wrapper in place.
 */
#include "links/forms/RegistrarLinks.h"

#include "DBCtrls.h"
#include "RzCtrls.h"
#include "TPZ_Interface.h"
#include "TRegistroFormularios.h"
#include "uT_ButtonGridLink.h"
#include "consulta/forms/ifOtr_ConsultaTipo.h"
#include "links/forms/uT_ButtonMemoLink.h"
#include "links/forms/uT_ControlOptionsFormLink.h"
#include "links/forms/uT_LinkCalendarLabel.h"
#include "links/forms/uT_LinkDynamicLabel.h"
#include "links/forms/uTOtr_ScrollBar.h"
#include "links/forms/uTResizeHook.h"
#include "links/uT_FormularioLink.h"
#include "enums/TTipoLookup.h"

namespace {

// An edit that is not a TCustomLineEdit gets an empty result. The second member stays empty
// because the calendar supplies no key handler.
TLinkCriado Calendario(TComponent *pEdit)
{
    auto *e = dynamic_cast<TCustomLineEdit *>(pEdit);
    if (!e)
        return {};
    auto *l = TComponent::Create<T_LinkCalendarLabel>(e->Owner());
    l->SetParentEdit(e);
    return {l, {}};
}

}  // namespace

void RegistrarLinks()
{
    auto &lEtapas = TPZ_Interface::EtapasSetup();
    lEtapas.CriarOpcoesLink = [](TForm *pForm, bool pHabilitarManipulaLayout) {
        // Looked up by name so that a second set-up of the same form adds no second component; the
        // guard holds only while the component carries this name.
        if (!pForm->FindComponent(QStringLiteral("ControlOptionsFormLink")))
            new T_ControlOptionsFormLink(pForm, pHabilitarManipulaLayout);
    };
    lEtapas.CriarScrollMouse = [](TForm *pForm) { new TOtr_ScrollBar(pForm); };
    lEtapas.CriarMemoLinks = [](TComponent *pOwner) { T_ButtonMemoLink::CreateComponentsTask(pOwner); };
    // This slot returns just the component, while the DB one passes on the whole TLinkCriado.
    lEtapas.CriarLinkCalendario = [](TComponent *pEdit) -> TComponent * { return Calendario(pEdit).Link; };
    lEtapas.CriarLinkCalendarioDB = &Calendario;
    lEtapas.CriarIconListEdit = [](TComponent *pEdit) -> TComponent * {
        auto *e = dynamic_cast<QWidget *>(pEdit);
        auto *l = TComponent::Create<T_IconListEdit>(pEdit->Owner());
        // The icon joins the edit's own parent, so both share one coordinate system. pEdit itself
        // must not be null, since its owner is read above without a test.
        if (e)
            l->setParent(e->parentWidget());
        return l;
    };
    // Contacts come from the messaging services: without them no phone icon is made.
    lEtapas.CriarLinkTelefoneDB = [](TComponent *pEdit) -> TLinkCriado {
        auto *e = dynamic_cast<TCustomLineEdit *>(pEdit);
        if (!e || !T_LinkPhoneLabel::Contatos())
            return {};
        auto *l = TComponent::Create<T_LinkPhoneLabel>(e->Owner());
        l->SetParentEdit(e);
        // The handler returned below can outlive the label. QPointer turns null when the label is
        // destroyed, and the key press is then ignored.
        QPointer<T_LinkPhoneLabel> g(l);
        return {l, [g](QObject *s, int &k, Qt::KeyboardModifiers m) {
                    if (g)
                        g->ShowPesquisa(s, k, m);
                }};
    };
    lEtapas.CriarLinkLookupDB = [](TComponent *pLabel, TDataSet *pDataSet, const TLookupCacheInfo &pLookup) -> TComponent * {
        auto *w = dynamic_cast<QWidget *>(pLabel);
        auto *l = TComponent::Create<T_LinkDynamicLabel>(pLabel->Owner());
        l->SetDataSet(pDataSet);
        l->FieldName = pLookup.FieldKey;
        l->LookupName = pLookup.LookupName;
        l->TableLookup = pLookup.TableLookup;
        l->TipoLookup = TTipoLookup(pLookup.LookupType);
        l->SetDecorado(w);
        // Must follow the TipoLookup assignment, because the candidate forms are chosen by table
        // and lookup type together.
        l->SetFormsPossiveis(uT_FormularioLink::FormsPossiveisPorTabela(pLookup.TableLookup, l->TipoLookup));
        return l;
    };
    lEtapas.CriarLinkAnaliseDB = [](TComponent *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
                                    const T_AbrirAnaliseCliente &pAbrir) -> TComponent * {
        auto *l = TComponent::Create<T_LinkAnalyticsLabelDB>(pLabel->Owner());
        l->DataSet = pDataSet;
        l->FieldName = pFieldKey;
        l->LLabel = dynamic_cast<QWidget *>(pLabel);
        // The label only stores the callback; how the analysis is opened stays with whoever calls
        // the slot.
        l->AbrirAnaliseCliente = pAbrir;
        return l;
    };
    lEtapas.CriarLinkRastreioDB = [](TComponent *pLabel, TDataSet *pDataSet, const QString &pFieldKey,
                                     const T_AbrirRastreio &pAbrir) -> TComponent * {
        auto *l = TComponent::Create<T_LinkRastreioLabelDB>(pLabel->Owner());
        l->DataSet = pDataSet;
        l->FieldName = pFieldKey;
        l->LLabel = dynamic_cast<QWidget *>(pLabel);
        l->AbrirRastreio = pAbrir;
        return l;
    };
    // Forms made by CreateForm get their grid and memo links at once, before the set-up.
    auto &lCriacao = TPZ_Interface::EtapasCreateForm();
    // Replaces the whole slot, so the grid step has to be repeated here beside the memo step.
    lCriacao.FinalizarLinksPendentes = [](TForm *pForm) {
        T_ButtonGridLink::FinalizarComponentes(pForm);
        T_ButtonMemoLink::FinalizarComponentes(pForm);
    };
    static bool lEncadeado = false;
    // A second pass would wrap the wrapper and inject the hook twice per form. The flag is not
    // reset by RemoverLinks, so registering again after a removal does not stack either.
    if (!lEncadeado) {
        lEncadeado = true;
        // A copy, because the slot is overwritten next; calling through the slot itself would
        // recurse.
        auto lAnexar = lCriacao.AnexarComponentes;
        // The resize hook: every link icon of the form keeps its place.
        lCriacao.AnexarComponentes = [lAnexar](TForm *pForm) {
            if (lAnexar)
                lAnexar(pForm);
            TResizeHook::Inject(pForm);
        };
    }
    TSearchHandler::Instalar();
    TTipoCadastroSimplificadoInitialization::INICIALIZAR();
    // The value is given as a function, so OperacaoFinanceira is asked when that function runs and
    // not during registration. The payment type below works the same way.
    TTipoCadastroSimplificadoInitialization::SetValor(TpLkp_Operacao,
                                                      [] { return Variant(int(TfOtr_ConsultaTipo::OperacaoFinanceira())); });
    TTipoCadastroSimplificadoInitialization::SetValor(TpLkp_TipoPagamento,
                                                      [] { return Variant(int(TfOtr_ConsultaTipo::TipoPagamento())); });
}

void RemoverLinks()
{
    auto &lEtapas = TPZ_Interface::EtapasSetup();
    lEtapas.CriarOpcoesLink = nullptr;
    lEtapas.CriarScrollMouse = nullptr;
    lEtapas.CriarMemoLinks = nullptr;
    lEtapas.CriarLinkCalendario = nullptr;
    lEtapas.CriarLinkCalendarioDB = nullptr;
    lEtapas.CriarIconListEdit = nullptr;
    lEtapas.CriarLinkTelefoneDB = nullptr;
    lEtapas.CriarLinkLookupDB = nullptr;
    lEtapas.CriarLinkAnaliseDB = nullptr;
    lEtapas.CriarLinkRastreioDB = nullptr;
    TSearchHandler::Desinstalar();
    // Goes back to the grid step alone rather than to null, so forms made by CreateForm still have
    // their grid links finished.
    TPZ_Interface::EtapasCreateForm().FinalizarLinksPendentes = &T_ButtonGridLink::FinalizarComponentes;
}
