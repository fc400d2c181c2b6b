// The invoice screen's "Mais Opções" menu and its "Novo Pedido": an issued invoice
// turned back into the order that moves its stock.
#include <QMenu>
#include <memory>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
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
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "uT_TipoComumException.h"
#include "pedido/TCns_PedidoLeituras.h"

namespace {

// The item detail the screen owns under its item entity or, until it owns one, a
// copy loaded for this invoice that goes with the call.
template <class T>
T *DetalheDoItem(TMov_NotaFiscalItem *pItem, qint32 pNotaID, std::unique_ptr<T> &pProprio)
{
    const QList<T *> l = pItem->ComponentsOf<T>();
    if (!l.isEmpty())
        return l.first();
    pProprio.reset(TBase::Create<T>(pItem));
    pProprio->LoadFromDB({Variant(pNotaID)});
    return pProprio.get();
}

// Rows whose screens come with later work (the DANFE label, contact scheduling, fiscal
// events, recipient manifestation, linking an existing order).
const char *const kOcultas[] = {"ImprimirDANFESimplificadaEtiqueta1", "AgendarContato1", "VerAgendamentos1",
                                "CartadeCorreo1", "EventodeEntrega1", "InsucessonaEntrega1",
                                "ManifestaodoDestinatrio1", "Informarumexistente1"};

}  // namespace

TItensTela TfMov_NotaFiscal::MaisOpcoes(TBaseSistema *)
{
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

void TfMov_NotaFiscal::LigarMaisOpcoes()
{
    for (const char *n : kOcultas)
        FConstrutor.ItemMenu(S(n))->SetVisible(false);
    FConstrutor.ItemMenu(S("MnItm_DividirNota"))->OnClick = [this](QObject *) { DividirNota(); };
    FConstrutor.ItemMenu(S("GerarPedido1"))->OnClick = [this](QObject *) { Btn_GerarPedidoClick(); };
    // The cancellation rows while the emission folder has installed its screens.
    const TPortaEmissaoNotaFiscal &lEmissao = TPortaEmissaoNotaFiscal::Instancia();
    TMenuItem *lCancelar = FConstrutor.ItemMenu(S("Cancelamento1"));
    lCancelar->SetVisible(bool(lEmissao.AbrirCancelamento));
    lCancelar->OnClick = [this](QObject *) {
        if (TPortaEmissaoNotaFiscal::Instancia().AbrirCancelamento && !FMov_NtFiscal->DtSet()->IsEmpty())
            TPortaEmissaoNotaFiscal::Instancia().AbrirCancelamento(FMov_NtFiscal->Campo(S("ID"))->AsInteger(),
                                                                  FMov_NtFiscal->Campo(S("MODELO_DOC_FISCAL"))->AsInteger());
    };
    TMenuItem *lSubstituicao = FConstrutor.ItemMenu(S("CancelamentoporSubstituio1"));
    lSubstituicao->SetVisible(bool(lEmissao.AbrirCancelamentoSubstituicao));
    lSubstituicao->OnClick = [this](QObject *) {
        if (TPortaEmissaoNotaFiscal::Instancia().AbrirCancelamentoSubstituicao && !FMov_NtFiscal->DtSet()->IsEmpty())
            TPortaEmissaoNotaFiscal::Instancia().AbrirCancelamentoSubstituicao(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
    };
    TMenuItem *lInventario = FConstrutor.ItemMenu(S("InventrioOnline1"));
    lInventario->SetVisible(bool(TPortaNotaFiscal::Instancia().InventarioOnline));
    lInventario->OnClick = [this](QObject *) { Btn_InventarioOnlineClick(); };
    if (auto *m = dynamic_cast<TPopupMenu *>(FindComponent(S("MnBtn_Opcoes_Menu"))))
        QObject::connect(m->Menu(), &QMenu::aboutToShow, m->Menu(), [this, v = std::weak_ptr<int>(FVida)] {
            if (!v.expired())
                MnBtn_OpcoesDropDown();
        });
}

void TfMov_NotaFiscal::MnBtn_OpcoesDropDown()
{
    // From the list no invoice is open for an order; the typing page follows the invoice shown.
    FConstrutor.ItemMenu(S("InventrioOnline1"))->SetEnabled(PrincipalVisivel());
    const qint32 lNota = PrincipalVisivel() && !FMov_NtFiscal->DtSet()->IsEmpty() ? FMov_NtFiscal->Campo(S("ID"))->AsInteger() : 0;
    FConstrutor.ItemMenu(S("Cancelamento1"))->SetEnabled(lNota != 0 && TOtr_NotaFiscalEmissaoRegras::PodeCancelar(lNota));
    FConstrutor.ItemMenu(S("CancelamentoporSubstituio1"))
        ->SetEnabled(lNota != 0 && TOtr_NotaFiscalEmissaoRegras::PodeCancelarSubstituicao(lNota));
    if (!PrincipalVisivel())
        FConstrutor.ItemMenu(S("GerarPedido1"))->SetEnabled(false);
    else
        HabilitaGerarPedido();
}

void TfMov_NotaFiscal::Btn_InventarioOnlineClick()
{
    if (TPortaNotaFiscal::Instancia().InventarioOnline)
        TPortaNotaFiscal::Instancia().InventarioOnline(FMov_NtFiscal, FMov_NtFiscalItem);
}

void TfMov_NotaFiscal::Btn_GerarPedidoClick()
{
    if (FMov_NtFiscal->DtSet()->IsEmpty())
        throw TExceptionValidacao(S("Não existe registro pra gerar pedido!"));
    if (FMov_NtFiscal->Campo(S("STATUS"))->AsInteger() != 1)
        throw TExceptionValidacao(S("Somente Notas com o status impresso podem gerar pedido!"));
    const qint32 lNotaID = FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    const qint32 lPedidoID = b->GetAutoIncrement(S("GEN_PEDIDO_ID"));
    try {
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
        v.reset();
        a.reset();
        m.reset();
        FMov_NtFiscal->Editar();
        FMov_NtFiscal->Campo(S("FK_PEDIDO"))->SetAsInteger(lPedidoID);
        FMov_NtFiscal->Gravar();
        FMov_NtFiscal->SendToDB();
        if (TPortaNotaFiscal::Instancia().VincularContasPedido)
            TPortaNotaFiscal::Instancia().VincularContasPedido(lNotaID, NumeroDoPedido(lPedidoID), lPedidoID);
    } catch (...) {
        // The invoice as the database holds it, whatever the converter had written.
        const TDataSetState s = FMov_NtFiscal->DtSet()->State();
        if (s == dsEdit || s == dsInsert)
            FMov_NtFiscal->Cancelar();
        LoadDados(lNotaID);
        throw;
    }
    LoadDados(lNotaID);
}

void TfMov_NotaFiscal::HabilitaGerarPedido()
{
    const TAbsDtSet *d = FMov_NtFiscal->DtSet();
    const bool lEditando = d->State() == dsEdit || d->State() == dsInsert;
    FConstrutor.ItemMenu(S("GerarPedido1"))
        ->SetEnabled(!lEditando && (d->IsEmpty() || FMov_NtFiscal->Campo(S("FK_PEDIDO"))->IsNull()));
}
