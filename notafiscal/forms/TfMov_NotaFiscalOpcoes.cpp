// The invoice screen's "Mais Opções" menu and its "Novo Pedido": an issued invoice
// turned back into the order that moves its stock.
#include <QMenu>
#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TBaseDadosPadrao.h"
#include "Menus.h"
#include "StdCtrls.h"
#include "TField.h"
#include "ComCtrls.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "notafiscal/TOtr_NfeXmlToNotaFiscal.h"
#include "notafiscal/TPortaEmissaoNotaFiscal.h"
#include "notafiscal/TPortaNotaFiscal.h"
#include "notafiscal/TOtr_NotaFiscalEventos.h"
#include "notafiscal/TPortaEventosNotaFiscal.h"
#include "fiscal/TCns_NotaFiscalCartaCorrecao.h"
#include "TForm.h"
#include "DBGrids.h"
#include "uT_TipoComumInterface.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "uT_TipoComumException.h"
#include "pedido/TCns_PedidoLeituras.h"

namespace {

// The item detail the screen owns under its item entity or, until it owns one, a
// copy loaded for this invoice that goes with the call.
template <class T>
T *DetalheDoItem(TMov_NotaFiscalItem *pItem, qint32 pNotaID, std::unique_ptr<T> &pProprio)
{
    // A detail entity already under the item is preferred, as it holds what the screen is showing.
    // Otherwise the copy belongs to the caller's pProprio, and the returned pointer is good for as
    // long as that holds it.
    const QList<T *> l = pItem->ComponentsOf<T>();
    if (!l.isEmpty())
        return l.first();
    pProprio.reset(TBase::Create<T>(pItem));
    pProprio->LoadFromDB({Variant(pNotaID)});
    return pProprio.get();
}

// Rows whose screens come with later work (the DANFE label, contact scheduling and the
// agenda, linking an existing order).
const char *const kOcultas[] = {"ImprimirDANFESimplificadaEtiqueta1", "AgendarContato1", "VerAgendamentos1",
                                "Informarumexistente1"};

// The fiscal-event rows, shown while the emission folder offers their screen.
bool Oferece(const char *pNome)
{
    // Each hook is tested for being set, which is what decides whether its row shows. Both
    // cancellations come from the emission port, the others from the event port. The last return
    // answers for every name not matched above, so a new event row needs its own branch or it will
    // follow the recipient's manifestation.
    const TPortaEventosNotaFiscal &p = TPortaEventosNotaFiscal::Instancia();
    const QString n = QString::fromLatin1(pNome);
    if (n == QLatin1String("CartadeCorreo1"))
        return bool(p.CartaCorrecao);
    if (n == QLatin1String("Cancelamento1"))
        return bool(TPortaEmissaoNotaFiscal::Instancia().AbrirCancelamento);
    if (n == QLatin1String("CancelamentoporSubstituio1"))
        return bool(TPortaEmissaoNotaFiscal::Instancia().AbrirCancelamentoSubstituicao);
    if (n == QLatin1String("EventodeEntrega1"))
        return bool(p.ComprovanteEntrega);
    if (n == QLatin1String("InsucessonaEntrega1"))
        return bool(p.InsucessoEntrega);
    return bool(p.ManifestacaoDestinatario);
}

// Shared by the wiring and the menu's opening, which show, hide and disable these rows as a group.
// The names must match those in MaisOpcoes.
const char *const kEventos[] = {"CartadeCorreo1", "Cancelamento1", "CancelamentoporSubstituio1",
                                "EventodeEntrega1", "InsucessonaEntrega1", "ManifestaodoDestinatrio1"};

// The event screens open in the main window; another main form leaves their rows off.
bool JanelaPrincipalAbreTelas()
{
    // The cast gives null both when there is no main form and when it does not implement
    // IMainForm.
    return dynamic_cast<IMainForm *>(Application().MainForm()) != nullptr;
}

}  // namespace

TItensTela TfMov_NotaFiscal::MaisOpcoes(TBaseSistema *)
{
    // Each pair is a component name and its caption; a caption of "-" makes a separator. The names
    // are the keys that the wiring passes to ItemMenu.
    return {{S("MnItm_DividirNota"), S("Dividir Nota")},
            {S("ImprimirDANFESimplificadaEtiqueta1"), S("Imprimir DANFE Simplificada (Etiqueta)")},
            {S("N8"), S("-")},
            {S("AgendarContato1"), S("Agendar Contato")},
            {S("VerAgendamentos1"), S("Ver Agendamentos")},
            {S("N7"), S("-")},
            {S("InventrioOnline1"), S("Inventário Online")},
            {S("N5"), S("-")},
            {S("CartadeCorreo1"), S("Carta de Correção")},
            {S("Cancelamento1"), S("Cancelamento")},
            {S("CancelamentoporSubstituio1"), S("Cancelamento por Substituição")},
            {S("EventodeEntrega1"), S("Comprovante de Entrega")},
            {S("InsucessonaEntrega1"), S("Insucesso na Entrega")},
            {S("ManifestaodoDestinatrio1"), S("Manifestação do Destinatário")},
            {S("N6"), S("-")},
            {S("GerarPedido1"), S("Novo Pedido")},
            {S("Informarumexistente1"), S("Informar um existente")}};
}

// Runs once the menu is built, since it looks its items up by name. Visibility set here is a first
// state; MnBtn_OpcoesDropDown works out what is enabled each time the menu opens.
void TfMov_NotaFiscal::LigarMaisOpcoes()
{
    for (const char *n : kOcultas)
        FConstrutor.ItemMenu(S(n))->SetVisible(false);
    FConstrutor.ItemMenu(S("MnItm_DividirNota"))->OnClick = [this](QObject *) { DividirNota(); };
    FConstrutor.ItemMenu(S("GerarPedido1"))->OnClick = [this](QObject *) { Btn_GerarPedidoClick(); };
    FConstrutor.ItemMenu(S("CartadeCorreo1"))->OnClick = [this](QObject *) { CartadeCorreo1Click(); };
    FConstrutor.ItemMenu(S("Cancelamento1"))->OnClick = [this](QObject *) { Cancelamento1Click(); };
    FConstrutor.ItemMenu(S("CancelamentoporSubstituio1"))->OnClick = [this](QObject *) {
        CancelamentoporSubstituio1Click();
    };
    FConstrutor.ItemMenu(S("EventodeEntrega1"))->OnClick = [this](QObject *) { EventodeEntrega1Click(); };
    FConstrutor.ItemMenu(S("InsucessonaEntrega1"))->OnClick = [this](QObject *) { InsucessonaEntrega1Click(); };
    FConstrutor.ItemMenu(S("ManifestaodoDestinatrio1"))->OnClick = [this](QObject *) {
        ManifestaodoDestinatrio1Click();
    };
    for (const char *n : kEventos)
        FConstrutor.ItemMenu(S(n))->SetVisible(Oferece(n));
    // The grid is the connection's context object, not the form, so Qt would not cut the
    // connection when the form goes first. The weak pointer to FVida tells the handler whether the
    // form is still alive before it touches a member.
    if (auto *g = Controle<TDBGrid>(S("DBGrd_CCe")))
        QObject::connect(g, &QAbstractItemView::doubleClicked, g, [this, v = std::weak_ptr<int>(FVida)] {
            if (!v.expired())
                DBGrd_CCeDblClick();
        });
    TMenuItem *lInventario = FConstrutor.ItemMenu(S("InventrioOnline1"));
    lInventario->SetVisible(bool(TPortaNotaFiscal::Instancia().InventarioOnline));
    lInventario->OnClick = [this](QObject *) { Btn_InventarioOnlineClick(); };
    // aboutToShow comes before the menu is drawn, so the user sees the items already updated. The
    // FVida check is needed for the same reason as on the grid.
    if (auto *m = dynamic_cast<TPopupMenu *>(FindComponent(S("MnBtn_Opcoes_Menu"))))
        QObject::connect(m->Menu(), &QMenu::aboutToShow, m->Menu(), [this, v = std::weak_ptr<int>(FVida)] {
            if (!v.expired())
                MnBtn_OpcoesDropDown();
        });
}

// Starts from every event row disabled and enables rows as conditions are met, so each early
// return leaves the remaining events off.
void TfMov_NotaFiscal::MnBtn_OpcoesDropDown()
{
    // From the list no invoice is open for an order or an event; the typing page follows
    // the invoice shown.
    for (const char *n : kEventos) {
        // Asked again at each opening, so a hook set after the screen was wired still brings its
        // row up.
        FConstrutor.ItemMenu(S(n))->SetVisible(Oferece(n));
        FConstrutor.ItemMenu(S(n))->SetEnabled(false);
    }
    FConstrutor.ItemMenu(S("InventrioOnline1"))->SetEnabled(PrincipalVisivel());
    if (!PrincipalVisivel()) {
        FConstrutor.ItemMenu(S("GerarPedido1"))->SetEnabled(false);
        FConstrutor.ItemMenu(S("Informarumexistente1"))->SetEnabled(false);
        return;
    }
    // The order row has its own rule and must be settled before the next test, which can return
    // early.
    HabilitaGerarPedido();
    if (FMov_NtFiscal->DtSet()->IsEmpty() || !JanelaPrincipalAbreTelas())
        return;
    // Permissions are worked out from the invoice's ID and emission type. One flag, Entrega,
    // governs both the proof of delivery and the failed delivery.
    const TOtr_NotaFiscalEventos e = TOtr_NotaFiscalEventos::Permitidos(
        FMov_NtFiscal->Campo(S("ID"))->AsInteger(), FMov_NtFiscal->Campo(S("EMISSAO_TIPO"))->AsInteger());
    FConstrutor.ItemMenu(S("CartadeCorreo1"))->SetEnabled(e.CartaCorrecao);
    FConstrutor.ItemMenu(S("Cancelamento1"))->SetEnabled(e.Cancelamento);
    FConstrutor.ItemMenu(S("CancelamentoporSubstituio1"))->SetEnabled(e.CancelamentoSubstituicao);
    FConstrutor.ItemMenu(S("EventodeEntrega1"))->SetEnabled(e.Entrega);
    FConstrutor.ItemMenu(S("InsucessonaEntrega1"))->SetEnabled(e.Entrega);
    FConstrutor.ItemMenu(S("ManifestaodoDestinatrio1"))->SetEnabled(e.Manifestacao);
}

void TfMov_NotaFiscal::CartadeCorreo1Click()
{
    // The click checks hook and invoice itself and does nothing when either is absent, rather than
    // rely on the row being disabled. The other event handlers do the same.
    if (TPortaEventosNotaFiscal::Instancia().CartaCorrecao && !FMov_NtFiscal->DtSet()->IsEmpty())
        TPortaEventosNotaFiscal::Instancia().CartaCorrecao(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
}

void TfMov_NotaFiscal::Cancelamento1Click()
{
    const TPortaEmissaoNotaFiscal &p = TPortaEmissaoNotaFiscal::Instancia();
    // Cancellation also needs the fiscal document model, unlike cancellation by substitution,
    // which goes by the ID alone.
    if (p.AbrirCancelamento && !FMov_NtFiscal->DtSet()->IsEmpty())
        p.AbrirCancelamento(FMov_NtFiscal->Campo(S("ID"))->AsInteger(),
                            FMov_NtFiscal->Campo(S("MODELO_DOC_FISCAL"))->AsInteger());
}

void TfMov_NotaFiscal::CancelamentoporSubstituio1Click()
{
    const TPortaEmissaoNotaFiscal &p = TPortaEmissaoNotaFiscal::Instancia();
    if (p.AbrirCancelamentoSubstituicao && !FMov_NtFiscal->DtSet()->IsEmpty())
        p.AbrirCancelamentoSubstituicao(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
}

void TfMov_NotaFiscal::EventodeEntrega1Click()
{
    if (TPortaEventosNotaFiscal::Instancia().ComprovanteEntrega && !FMov_NtFiscal->DtSet()->IsEmpty())
        TPortaEventosNotaFiscal::Instancia().ComprovanteEntrega(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
}

void TfMov_NotaFiscal::InsucessonaEntrega1Click()
{
    if (TPortaEventosNotaFiscal::Instancia().InsucessoEntrega && !FMov_NtFiscal->DtSet()->IsEmpty())
        TPortaEventosNotaFiscal::Instancia().InsucessoEntrega(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
}

void TfMov_NotaFiscal::ManifestaodoDestinatrio1Click()
{
    if (!TPortaEventosNotaFiscal::Instancia().ManifestacaoDestinatario || FMov_NtFiscal->DtSet()->IsEmpty())
        return;
    // The manifestation works on the received document, not on the invoice, so the invoice's ID is
    // first turned into that document's number. Zero means none was found and no screen opens.
    const qint32 lNsu = TOtr_NotaFiscalEventos::DocumentoRecebido(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
    if (lNsu != 0)
        TPortaEventosNotaFiscal::Instancia().ManifestacaoDestinatario(FMov_NtFiscal->Campo(S("FK_EMPRESA"))->AsInteger(),
                                                                      lNsu);
}

void TfMov_NotaFiscal::CarregarCartasCorrecao(qint32 pNotaID)
{
    // Never every letter: without an invoice the list looks for one that cannot exist.
    FCns_NtFiscalCCe->Fechar();
    // The filter is set while the query is closed and takes effect on opening: 0 becomes -1, while
    // 57 stays 57.
    FCns_NtFiscalCCe->FNotaID = pNotaID == 0 ? -1 : pNotaID;
    FCns_NtFiscalCCe->Abrir();
}

void TfMov_NotaFiscal::DBGrd_CCeDblClick()
{
    TAbsMemDataSet *d = FCns_NtFiscalCCe->DtSet();
    // Active is tested first, so a list not yet loaded is left alone; the letter's screen also
    // needs a main window able to hold it.
    if (!d->Active() || d->IsEmpty() || !JanelaPrincipalAbreTelas() || !TPortaEventosNotaFiscal::Instancia().AbrirCartaCorrecao)
        return;
    const qint32 lId = FCns_NtFiscalCCe->Campo(S("ID"))->AsInteger();
    if (lId != 0)
        TPortaEventosNotaFiscal::Instancia().AbrirCartaCorrecao(lId);
}

void TfMov_NotaFiscal::Btn_InventarioOnlineClick()
{
    if (TPortaNotaFiscal::Instancia().InventarioOnline)
        TPortaNotaFiscal::Instancia().InventarioOnline(FMov_NtFiscal, FMov_NtFiscalItem);
}

// Converts the invoice into an order, stores the order's ID on the invoice and links the accounts
// if that hook is set. Success and failure both end by reloading the invoice, so the screen shows
// what the database holds. Errors go on to the caller.
void TfMov_NotaFiscal::Btn_GerarPedidoClick()
{
    // HabilitaGerarPedido leaves the row enabled with no invoice, so this message can be reached
    // from the menu.
    if (FMov_NtFiscal->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Não existe registro pra gerar pedido!"));
    if (FMov_NtFiscal->Campo(S("STATUS"))->AsInteger() != 1)
        throw TExceptionValidacao(S("Somente Notas com o status impresso podem gerar pedido!"));
    const qint32 lNotaID = FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    // The ID is drawn before converting because the converter, the invoice's FK_PEDIDO and the
    // account link must all use the same one. A failure here is outside the try and leaves the
    // invoice as it was.
    const qint32 lPedidoID = b->GetAutoIncrement(S("GEN_PEDIDO_ID"));
    try {
        // Declared outside the inner block so that any detail copies outlive the converter that
        // receives pointers to them. Each stays null when the item already owns that detail.
        std::unique_ptr<TMov_NotaFiscalItemVeiculosNovos> v;
        std::unique_ptr<TMov_NotaFiscalItemArmamentos> a;
        std::unique_ptr<TMov_NotaFiscalItemMedicamento> m;
        {
            std::unique_ptr<TOtr_NfeXmlToNotaFiscal> c(TBase::Create<TOtr_NfeXmlToNotaFiscal>(nullptr));
            c->ExecuteGerarPedido(lPedidoID, true, FMov_NtFiscal, FMov_NtFiscalItem,
                                  DetalheDoItem(FMov_NtFiscalItem, lNotaID, v),
                                  DetalheDoItem(FMov_NtFiscalItem, lNotaID, a),
                                  DetalheDoItem(FMov_NtFiscalItem, lNotaID, m));
        }
        // The copies are released once the converter is gone, before the invoice is edited and
        // reloaded.
        v.reset();
        a.reset();
        m.reset();
        // Gravar posts the edit to the dataset and SendToDB carries it to the database, so the
        // order matters.
        FMov_NtFiscal->Editar();
        FMov_NtFiscal->Campo(S("FK_PEDIDO"))->SetAsInteger(lPedidoID);
        FMov_NtFiscal->Gravar();
        FMov_NtFiscal->SendToDB();
        // Comes after the invoice is sent, and is skipped when no hook is set.
        if (TPortaNotaFiscal::Instancia().VincularContasPedido)
            TPortaNotaFiscal::Instancia().VincularContasPedido(lNotaID, NumeroDoPedido(lPedidoID), lPedidoID);
    } catch (...) {
        // The invoice as the database holds it, whatever the converter had written.
        const TDataSetState s = FMov_NtFiscal->DtSet()->State();
        // An open edit is cancelled before reloading. If the failure came before Editar or after
        // Gravar there may be none, hence the state test.
        if (s == dsEdit || s == dsInsert)
            FMov_NtFiscal->Cancelar();
        LoadDados(lNotaID);
        throw;
    }
    LoadDados(lNotaID);
}

// Enabled when the invoice is not being edited and has no order yet: an invoice with FK_PEDIDO 10
// keeps the row off, one with it null turns it on. An empty dataset passes before FK_PEDIDO is
// read.
void TfMov_NotaFiscal::HabilitaGerarPedido()
{
    const TAbsDtSet *d = FMov_NtFiscal->DtSet();
    const bool lEditando = d->State() == dsEdit || d->State() == dsInsert;
    FConstrutor.ItemMenu(S("GerarPedido1"))
        ->SetEnabled(!lEditando && (d->IsEmpty() || FMov_NtFiscal->Campo(S("FK_PEDIDO"))->IsNull()));
}
