// The detail tabs of the invoice screen: import and other taxes, the stored
// NF-e, the incoming ST advance, services, free fields, addresses and payments.
#include <QComboBox>
#include <QTabWidget>

#include "Auxiliares.h"
#include "DBCtrls.h"
#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "fiscal/TCns_NotaFiscalCartaCorrecao.h"
#include "TCns_NotaFiscalNFE.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "TPZ_DataBase.h"
#include "notafiscal/TMov_NotaFiscalAntecipacaoST.h"
#include "notafiscal/TMov_NotaFiscalCamposLivres.h"
#include "notafiscal/TMov_NotaFiscalItemServico.h"
#include "notafiscal/TMov_NotaFiscalOutroImposto.h"
#include "notafiscal/TMov_NotaFiscalPagamento.h"
#include "notafiscal/forms/TfMov_NotaFiscal.h"
#include "notafiscal/forms/TfMov_NotaFiscalAbas.h"
#include "notafiscal/uTMov_NotaFiscalAntiDumping.h"
#include "notafiscal/uTMov_NotaFiscalDocReferenciado.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "pessoas/TCad_CadastroEnderecoFiscal.h"
#include "uT_TipoComumException.h"
#include "enums/TStringFiltro.h"
#include "ListasComuns.h"
#include "notafiscal/TCns_NotaFiscalLeituras.h"

namespace {

// Both states count: a row just inserted and one reopened for change each hold unposted values.
// The editors test this before opening, posting or cancelling, so a second click on the same
// button does nothing.
bool Editando(const TBaseSistema *e)
{
    const TDataSetState s = e->DtSet()->State();
    return s == dsEdit || s == dsInsert;
}

// Import invoices (and their complements) and manual calculation type the import data.
bool TiposComImportacao(int pTipo)
{
    return pTipo == TpPedTp_Complementar || pTipo == TpPedTp_Importacao;
}

}  // namespace

namespace NotaFiscalAbas {

// The list providers ignore the entity they receive, so each returns the same texts whichever row
// is on screen; the parameter only keeps their signatures alike.
TItensTela TiposImportacao(TBaseSistema *)
{
    return ItensDeTextos(TMov_NotaFiscalOutroImposto::TiposImportacao());
}
TItensTela ViasTransporte(TBaseSistema *)
{
    return ItensDeTextos(TMov_NotaFiscalOutroImposto::ViasTransporte());
}
TItensTela Ufs(TBaseSistema *)
{
    return ItensDeTextos(UFsEmOrdemAlfabetica());
}
TItensTela IssTipos(TBaseSistema *)
{
    return ItensDeTextos(NotaFiscalTextos::IssTipo());
}
TItensTela AntecipacaoST(TBaseSistema *)
{
    return ItensDeTextos(NotaFiscalTextos::CodAntecipacaoST());
}
TItensTela TiposPagamento(TBaseSistema *)
{
    return ItensDeTextos(TMov_NotaFiscalPagamento::Tipos());
}
TItensTela Integracoes(TBaseSistema *)
{
    return ItensDeTextos(TMov_NotaFiscalPagamento::Integracoes());
}
TItensTela Bandeiras(TBaseSistema *)
{
    return ItensDeTextos(TMov_NotaFiscalPagamento::Bandeiras());
}

}  // namespace NotaFiscalAbas

// Must run before LigarDetalhes, which wires one set of handlers for each entry of FEditores built
// here. The sources are registered first, the queries are opened for no invoice, and then the
// lookups and the editor table are declared.
void TfMov_NotaFiscal::PrepararDetalhes()
{
    AdicionarFonte(S("OutroImposto"), FMov_NtFiscalOutroImposto);
    AdicionarFonte(S("Servicos"), FMov_NtFiscalItemServ);
    AdicionarFonte(S("AntecipacaoST"), FMov_NtFiscalAntSTEnt);
    AdicionarFonte(S("CampoLivre"), FMov_NtFiscalCampoLivre);
    AdicionarFonte(S("Pagamentos"), FMov_NtFiscalPagamento);
    AdicionarFonte(S("Retirada"), FEnderecoRetirada);
    AdicionarFonte(S("Entrega"), FCobrancaLocalEntreg);
    AdicionarFonte(S("AntiDumping"), FMov_NtFiscalAntiDumping);
    AdicionarFonte(S("DocReferenciado"), FMov_NtFiscalDocReferenc);
    FCns_NtFiscalCCe = TBase::Create<TCns_NotaFiscalCartaCorrecao>(this);
    CarregarDetalhes(0);
    FConstrutor.Fonte(S("NFE"), FCns_NtFiscalNFE->DataSource());
    FConstrutor.Fonte(S("CCe"), FCns_NtFiscalCCe->DataSource());

    // The clearance city among the cities of the clearance state, any city while it has none.
    FMov_NtFiscalOutroImposto->Pesquisas().Declarar(S("CidadeDesembaraco"), [this] {
        QString lFiltro;
        // DESEMBARACO_UF is read only when an import row exists. With "SP" typed there the filter
        // restricts the cities to that state; with no row or a blank state lFiltro stays empty.
        const QString lUf = FMov_NtFiscalOutroImposto->DtSet()->IsEmpty()
                                ? QString()
                                : FMov_NtFiscalOutroImposto->Campo(S("DESEMBARACO_UF"))->AsString().trimmed();
        if (!lUf.isEmpty())
            TPZ_DataBase::FiltraStr(lFiltro, S("UF"), lUf, IgualA);
        const qint32 lCodigo = TPZ_ConsultaComum::Municipios(lFiltro);
        // Zero means that no city was chosen, and it is turned into Unassigned so that the caller
        // can tell it from a real code. The acquirer and referenced invoice lookups follow the
        // same rule.
        return lCodigo == 0 ? Variant::Unassigned() : Variant(lCodigo);
    });
    FMov_NtFiscalOutroImposto->Pesquisas().Declarar(S("Adquirente"), [] {
        const qint32 lId =
            TPZ_ConsultaComum::Cadastro(S("Consulta Adquirente"), TCadastroTipos{CadTp_Cliente, CadTp_Fornecedor});
        return lId == 0 ? Variant::Unassigned() : Variant(lId);
    });
    FMov_NtFiscalItemServ->Pesquisas().Declarar(S("Servico"), [] { return Variant(TPZ_Consulta::Servico()); });
    // Own printed invoices of models 1/1A and 2, and any NF-e, NFC-e or CF-e with a stored document.
    FMov_NtFiscalDocReferenc->Pesquisas().Declarar(S("NotaReferenciada"), [] {
        const qint32 lId = TPZ_ConsultaComum::NotaFiscal(FiltroNotasReferenciaveis(), S("ID"), false, false);
        return lId == 0 ? Variant::Unassigned() : Variant(lId);
    });
    DeclararPesquisasDoTipo();

    // One entry describes a whole detail editor, and the Editor methods below know a tab only
    // through it. Members left out keep their defaults: no Permitido means no restriction, no
    // Importar means no copy button. C++ requires designated initializers to follow the
    // declaration order of TEditorDetalhe, so a new member has to be placed accordingly.
    FEditores = {
        {.Painel = S("Pn_Servico"), .Entidade = FMov_NtFiscalItemServ, .Incluir = S("Btn_ServicoNovo"),
         .Alterar = S("Btn_ServicoEditar"), .Excluir = S("Btn_ServicoExcluir"), .Gravar = S("Btn_ServicoGravar"),
         .Cancelar = S("Btn_ServicoCancelar"), .Pergunta = S("Deseja realmente excluir o serviço selecionado?"),
         .PerguntaSemLinha = true, .Foco = S("DBBtnEd_Servico")},
        {.Painel = S("Pn_CampoLivre"), .Entidade = FMov_NtFiscalCampoLivre, .Incluir = S("Btn_CampoLivreIncluir"),
         .Alterar = S("Btn_CampoLivreEditar"), .Excluir = S("Btn_CampoLivreExcluir"),
         .Gravar = S("Btn_CampoLivreGravar"), .Cancelar = S("Btn_CampoLivreCancelar"),
         .Pergunta = S("Deseja realmente excluir o registro selecionado?"), .Foco = S("Ed_CampoLivreNome")},
        {.Painel = S("Pn_EnderecoEntrega"), .Entidade = FCobrancaLocalEntreg, .Incluir = S("Btn_ItemNovoEntrega"),
         .Alterar = S("Btn_ItemAlterarEntrega"), .Excluir = S("Btn_ItemExcluirEntrega"),
         .Gravar = S("Btn_ItemGravarEntrega"), .Cancelar = S("Btn_ItemCancelarEntrega"),
         .Pergunta = S("Deseja realmente excluir o Endereco de entrega?"), .UmaLinha = true, .Foco = S("DBEd_CEP_ENT"),
         .Importar = S("Btn_CopiaEnderecoEnt")},
        {.Painel = S("Pn_EnderecoRetirada"), .Entidade = FEnderecoRetirada, .Incluir = S("Btn_ItemNovoRetirada"),
         .Alterar = S("Btn_ItemAlterarRetirada"), .Excluir = S("Btn_ItemExcluirRetirada"),
         .Gravar = S("Btn_ItemGravarRetirada"), .Cancelar = S("Btn_ItemCancelarRetirada"),
         .Pergunta = S("Deseja realmente excluir o Endereco de Retirada?"), .UmaLinha = true, .Foco = S("DBEd_CEP"),
         .Importar = S("Btn_CopiaEnderecoFat")},
        {.Painel = S("Pn_AntiDumping"), .Entidade = FMov_NtFiscalAntiDumping, .Incluir = S("Btn_AntiDumpingNovo"),
         .Alterar = S("Btn_AntiDumpingEditar"), .Excluir = S("Btn_AntiDumpingExcluir"),
         .Gravar = S("Btn_AntiDumpingGravar"), .Cancelar = S("Btn_AntiDumpingCancelar"),
         .Pergunta = S("Deseja realmente excluir o registro selecionado?"), .PerguntaSemLinha = true,
         .Foco = S("DBEd_AntiDumping_Adicao"),
         .Permitido = [this] {
             // Narrower than TiposComImportacao: a complementary invoice opens the import fields
             // but not this editor. The test is evaluated on each call, so it follows the type the
             // invoice has at that moment.
             return !FMov_NtFiscal->DtSet()->IsEmpty() && FMov_NtFiscal->Campo(S("LKP_TP_TIPO"))->AsInteger() == TpPedTp_Importacao;
         }},
        {.Painel = S("Pn_DocReferenciado"), .Entidade = FMov_NtFiscalDocReferenc,
         .Incluir = S("Btn_DocReferenciadoIncluir"), .Alterar = S("Btn_DocReferenciadoEditar"),
         .Excluir = S("Btn_DocReferenciadoExcluir"), .Gravar = S("Btn_DocReferenciadoGravar"),
         .Cancelar = S("Btn_DocReferenciadoCancelar"), .Pergunta = S("Deseja realmente excluir o registro selecionado?"),
         .Foco = S("DBEd_DocReferenciadoIdNfDestino"),
         .AntesDeExcluir = [this] {
             // Throwing is how this hook vetoes a deletion: EditorExcluir calls it before asking
             // for confirmation, so the operator never confirms something that is then refused.
             if (FMov_NtFiscal->Campo(S("STATUS"))->AsInteger() != 0)
                 throw TExceptionValidacao(S("Só é possível excluir Doc. Referenciado de notas com status "
                                             "\"Aguardando Impressão\"."));
         }},
    };
}

void TfMov_NotaFiscal::LigarDetalhes()
{
    // The handlers keep the index and look the entry up at click time, instead of holding a
    // reference into the container. Positions in FEditores must therefore not change after this
    // point.
    for (std::size_t i = 0; i < FEditores.size(); ++i) {
        const TEditorDetalhe &e = FEditores[i];
        Botao(e.Incluir)->OnClick = [this, i](QObject *) { EditorIncluir(FEditores[i]); };
        Botao(e.Alterar)->OnClick = [this, i](QObject *) { EditorAlterar(FEditores[i]); };
        Botao(e.Excluir)->OnClick = [this, i](QObject *) { EditorExcluir(FEditores[i]); };
        Botao(e.Gravar)->OnClick = [this, i](QObject *) { EditorGravar(FEditores[i]); };
        Botao(e.Cancelar)->OnClick = [this, i](QObject *) { EditorCancelar(FEditores[i]); };
    }
    Botao(S("Btn_IncluirPagamento"))->OnClick = [this](QObject *) { PagamentoIncluir(); };
    Botao(S("Btn_EditarPagamento"))->OnClick = [this](QObject *) { PagamentoAlterar(); };
    Botao(S("Btn_ExcluirPagamento"))->OnClick = [this](QObject *) { PagamentoExcluir(); };
    Botao(S("Btn_GravarPagamento"))->OnClick = [this](QObject *) { PagamentoGravar(); };
    Botao(S("Btn_CancelarPagamento"))->OnClick = [this](QObject *) { PagamentoCancelar(); };
    auto *lTipo = Controle<QComboBox>(S("DBCmbBox_TipoPagamento"));
    // After the combo wrote the type into the payment (it does so on the text change, which Qt
    // signals after the index change): the card fields follow the type just chosen.
    QObject::connect(lTipo, &QComboBox::currentTextChanged, lTipo, [this] { HabilitaCamposPagamento(); });

    // Services go into the NF-e only where the company uses the national service group.
    const bool lServicos = GSysCfg() && GSysCfg()->Geral()->Fiscal()->ServicoUtiliza == NfeSrv_UtilizaNacional;
    // With no configuration loaded lServicos is false and the tab is hidden. Hiding, unlike
    // removing, leaves the page in the tab widget, so the indexes of the other tabs do not move.
    if (auto *p = Controle<QTabWidget>(S("PgCtrl_TabSht_Principal")))
        p->setTabVisible(p->indexOf(Controle(S("TbSht_Servico"))), lServicos);
    LigarReacoes();
    // The screen starts locked. This also sets the initial state of the editor, payment and import
    // controls from one place.
    HabilitaDetalhes(false);
}

void TfMov_NotaFiscal::CarregarDetalhes(qint32 pID)
{
    // Never the whole store: without an invoice the query looks for a row that cannot exist.
    FCns_NtFiscalNFE->Fechar();
    // For invoice 57 the query gets Id 0 and NotaFiscalId 57, so it selects by invoice; for 0 it
    // gets Id -1, which matches nothing. Both are set between closing and opening so that Abrir
    // runs with the new values.
    FCns_NtFiscalNFE->SetId(pID == 0 ? -1 : 0);
    FCns_NtFiscalNFE->SetNotaFiscalId(pID);
    FCns_NtFiscalNFE->SetDesativaFiltrosTipo(true);
    FCns_NtFiscalNFE->Abrir();
    CarregarCartasCorrecao(pID);
    // PrepararDetalhes calls this while the screen is still being built. The queries are loaded
    // either way, but what follows touches buttons and tabs and waits until Vinculada() holds.
    if (!Vinculada())
        return;
    TipoChange();
    HabilitaBotoesPagamento();
    AtualizarAbasFiscais();
}

// Tells whether a detail row is open in its own editor. The import row is left out on purpose of
// this test: HabilitaDetalhes opens it together with the invoice, so it would answer true during
// the whole edit.
bool TfMov_NotaFiscal::EditandoDetalhe() const
{
    for (const TEditorDetalhe &e : FEditores)
        if (Editando(e.Entidade))
            return true;
    return Editando(FMov_NtFiscalPagamento);
}

// Called on entering and leaving invoice edit. Leaving cancels each detail row still open, so
// whatever should be kept has to be posted first, as GravarDetalhesAbertos does for the editors.
void TfMov_NotaFiscal::HabilitaDetalhes(bool pEdicao)
{
    for (const TEditorDetalhe &e : FEditores) {
        if (!pEdicao && Editando(e.Entidade))
            e.Entidade->Cancelar();
        ModoEditor(e, false);
    }
    if (!pEdicao && Editando(FMov_NtFiscalPagamento))
        FMov_NtFiscalPagamento->Cancelar();
    ModoPagamento(false);

    // The import row is one per invoice: typed in place while the invoice is.
    if (pEdicao && !Editando(FMov_NtFiscalOutroImposto)) {
        // The inserted row exists even if the operator never visits the import tab;
        // GravarDetalhesAbertos drops it again when nothing was typed.
        if (FMov_NtFiscalOutroImposto->DtSet()->IsEmpty())
            FMov_NtFiscalOutroImposto->Incluir();
        else
            FMov_NtFiscalOutroImposto->Editar();
    }
    // Has to follow the opening of the import row, because the acquirer field depends on the
    // TIPO_IMPORTACAO that row holds.
    HabilitaImportacao(pEdicao);
    // Export: the place of shipment, typed on any invoice being edited.
    for (const char *n : {"DBEd_EmbarqueLocal", "DBCmbBox_EmbarqueUF"})
        Controle(S(n))->setEnabled(pEdicao);
}

void TfMov_NotaFiscal::HabilitaImportacao(bool pEdicao)
{
    // -1 stands for no invoice, which lets the comparisons below run without reading a field from
    // an empty dataset.
    const int lTipo = FMov_NtFiscal->DtSet()->IsEmpty() ? -1 : FMov_NtFiscal->Campo(S("LKP_TP_TIPO"))->AsInteger();
    const bool lManual = !FMov_NtFiscal->DtSet()->IsEmpty() && FMov_NtFiscal->Campo(S("CALCULO_TIPO"))->AsInteger() == 1;
    // Three levels of access result. While editing, a complementary invoice with automatic
    // calculation gets the import fields only; an import invoice also gets SISCOMEX; manual
    // calculation (CALCULO_TIPO 1) opens these plus PIS/PASEP and COFINS, whatever the type.
    const bool lImportacao = pEdicao && (TiposComImportacao(lTipo) || lManual);
    for (const char *n : {"DBEd_ImportacaoDoc", "DBCmbBox_TipoImportacao", "DBEd_TaxaDolar", "DBCmbBox_ViaTransporte",
                          "DBEd_DataDI", "DBEd_DataDesembaraco", "DBEd_LocalDesembaraco", "DBEd_ImportacaoImposto",
                          "DBCmbBox_UFDesembaraco", "DbBtnEd_DesembaracoCidade"})
        Controle(S(n))->setEnabled(lImportacao);
    // An intermediary only where the import is not the company's own.
    const bool lPropria = FMov_NtFiscalOutroImposto->DtSet()->IsEmpty() ||
                          FMov_NtFiscalOutroImposto->Campo(S("TIPO_IMPORTACAO"))->AsInteger() == 1;
    // A missing import row counts as the company's own import, so the acquirer stays closed until
    // a row with a TIPO_IMPORTACAO other than 1 is there.
    Controle(S("DbBtnEd_Adquirente"))->setEnabled(lImportacao && !lPropria);
    Controle(S("DBEd_SISCOMEX"))->setEnabled(pEdicao && (lTipo == TpPedTp_Importacao || lManual));
    for (const char *n : {"DBEd_PIS_PASEP", "DBEd_COFINS"})
        Controle(S(n))->setEnabled(pEdicao && lManual);
}

// Switches one editor between typing and browsing: the panel opens exactly when the row buttons
// close. It reads the entity and invoice state on each call, so it must come after the operation
// that changed them.
void TfMov_NotaFiscal::ModoEditor(const TEditorDetalhe &e, bool pEditando)
{
    FConstrutor.HabilitarItens(pEditando, e.Painel);
    const bool lLivre = ModoEdicao() && !pEditando && (!e.Permitido || e.Permitido());
    // For a one-row entity such as the delivery address, a new row is offered only while there is
    // none. Change and delete stay enabled even on an empty list, so their handlers check for a
    // row themselves.
    Botao(e.Incluir)->setEnabled(lLivre && (!e.UmaLinha || e.Entidade->DtSet()->IsEmpty()));
    Botao(e.Alterar)->setEnabled(lLivre);
    Botao(e.Excluir)->setEnabled(lLivre);
    if (!e.Importar.isEmpty())
        Botao(e.Importar)->setEnabled(lLivre);
    // Focus comes last because Qt does not give it to a disabled widget, and the field is enabled
    // only by the panel switch above.
    if (pEditando)
        TPZ_Interface::SetFocus(Controle(e.Foco));
}

void TfMov_NotaFiscal::EditorIncluir(const TEditorDetalhe &e)
{
    // The conditions are tested again at click time: the button shows the state of the last
    // ModoEditor call, and the invoice type behind Permitido may have changed since.
    if (!ModoEdicao() || (e.Permitido && !e.Permitido()) || Editando(e.Entidade) || (e.UmaLinha && !e.Entidade->DtSet()->IsEmpty()))
        return;
    // The row is opened before the panel. If Incluir throws, the controls stay locked and match a
    // dataset that is not in edit.
    e.Entidade->Incluir();
    ModoEditor(e, true);
}

void TfMov_NotaFiscal::EditorAlterar(const TEditorDetalhe &e)
{
    if (!ModoEdicao() || (e.Permitido && !e.Permitido()) || Editando(e.Entidade) || e.Entidade->DtSet()->IsEmpty())
        return;
    e.Entidade->Editar();
    ModoEditor(e, true);
}

void TfMov_NotaFiscal::EditorExcluir(const TEditorDetalhe &e)
{
    if (!ModoEdicao() || (e.Permitido && !e.Permitido()) || Editando(e.Entidade))
        return;
    const bool lVazio = e.Entidade->DtSet()->IsEmpty();
    // Editors with PerguntaSemLinha, such as services, go on to show the question even on an empty
    // list; the others stop silently here.
    if (lVazio && !e.PerguntaSemLinha)
        return;
    if (!lVazio && e.AntesDeExcluir)
        e.AntesDeExcluir();
    // The order of the two tests matters: the question is shown first, and only then does an empty
    // list end the method, whatever the answer was.
    if (!TPZ_Mensagem::Confirmacao(e.Pergunta, true) || lVazio)
        return;
    e.Entidade->Excluir();
    ModoEditor(e, false);
}

void TfMov_NotaFiscal::EditorGravar(const TEditorDetalhe &e)
{
    if (!Editando(e.Entidade))
        return;
    // Must precede Gravar, so that the text of the field still holding the focus is part of the
    // row being posted.
    GravarTextoEmDigitacao();
    // A refused row stays open, as typed, with the focus on the field.
    e.Entidade->Gravar();
    ModoEditor(e, false);
    // After a one-row entity is saved its new button is disabled, so the focus falls to the change
    // button; lists with several rows return to the new button, ready for the next entry.
    TPZ_Interface::SetFocus(Botao(e.Incluir)->isEnabled() ? Botao(e.Incluir) : Botao(e.Alterar));
}

void TfMov_NotaFiscal::EditorCancelar(const TEditorDetalhe &e)
{
    if (Editando(e.Entidade))
        e.Entidade->Cancelar();
    // Runs even when no row was open, which brings panel and buttons back in line with the
    // dataset.
    ModoEditor(e, false);
    TPZ_Interface::SetFocus(Botao(e.Incluir)->isEnabled() ? Botao(e.Incluir) : Botao(e.Alterar));
}

// Posts the rows the operator left open in the editors so that saving the invoice does not lose
// them. An exception from Gravar ends the loop, leaving that row open and the later ones
// untouched. The payment is not handled here, since it has its own save.
void TfMov_NotaFiscal::GravarDetalhesAbertos()
{
    for (const TEditorDetalhe &e : FEditores)
        if (Editando(e.Entidade)) {
            e.Entidade->Gravar();
            ModoEditor(e, false);
        }
    // A new invoice gets no import row unless something of it was typed.
    TAbsDtSet *d = FMov_NtFiscalOutroImposto->DtSet();
    if (d->State() == dsInsert) {
        bool lDigitado = false;
        // Stops at the first field that counts as typed. Keys, REGST, the import type and LKP_
        // fields are skipped, so a row holding only those is cancelled. A row with typed content
        // is left open; this method does not post it.
        for (int i = 0; i < d->FieldCount() && !lDigitado; ++i) {
            const QString n = d->FieldName(i).toUpper();
            bool lNumero = false;
            // The conversion separates untouched totals from content: "0.00" converts to zero and
            // is ignored, "150" converts to another value and counts, and "Santos" does not
            // convert, so it counts as well.
            const double lValor = d->FieldAsString(i).toDouble(&lNumero);
            // The totals the invoice rules keep there start at zero.
            lDigitado = !d->FieldIsNull(i) && !(lNumero && lValor == 0) && n != S("ID") && n != S("FK_NOTA_FISCAL") &&
                        n != S("TIPO_IMPORTACAO") && n != S("REGST") && !n.startsWith(S("LKP_"));
        }
        if (!lDigitado)
            FMov_NtFiscalOutroImposto->Cancelar();
    } else if (d->State() == dsEdit && !d->Modified()) {
        // Opened along with the invoice but never changed, so it is closed without being posted.
        FMov_NtFiscalOutroImposto->Cancelar();
    }
}

// Payments.

void TfMov_NotaFiscal::ModoPagamento(bool pEditando)
{
    // Opens every item of the panel at once, so HabilitaCamposPagamento has to come afterwards to
    // close those the type does not use. It also relies on the type combo being enabled already.
    FConstrutor.HabilitarItens(pEditando, S("Pn_Pagamento"));
    HabilitaBotoesPagamento();
    if (pEditando) {
        HabilitaCamposPagamento();
        TPZ_Interface::SetFocus(Controle(S("DBCmbBox_TipoPagamento")));
    }
}

// The reverse of the other editors: those need the invoice in edit mode, payments need it out of
// it. Each payment change is saved on its own, together with its invoice.
void TfMov_NotaFiscal::HabilitaBotoesPagamento()
{
    // Payments are changed on a saved invoice, out of edit mode; a new one only on an NF-e still open to it.
    const bool lLivre = !ModoEdicao() && !Editando(FMov_NtFiscalPagamento) && !FMov_NtFiscal->DtSet()->IsEmpty();
    const int lStatus = lLivre ? FMov_NtFiscal->Campo(S("STATUS"))->AsInteger() : -1;
    // The model and status limits apply to new payments only. An NF-e with status 2, for example,
    // still offers change and delete but not a new payment.
    Botao(S("Btn_IncluirPagamento"))
        ->setEnabled(lLivre && FMov_NtFiscal->Campo(S("MODELO_DOC_FISCAL"))->AsInteger() == NFMod_Nota_Fiscal_Eletronica &&
                     (lStatus == 0 || lStatus == 1 || lStatus == 5));
    Botao(S("Btn_EditarPagamento"))->setEnabled(lLivre);
    Botao(S("Btn_ExcluirPagamento"))->setEnabled(lLivre);
}

void TfMov_NotaFiscal::HabilitaCamposPagamento()
{
    // The combo's own enabled state tells whether the panel is open. When it is not, the type
    // becomes -1, which matches no case and closes all the fields below.
    const bool lAberto = Controle(S("DBCmbBox_TipoPagamento"))->isEnabled() && Editando(FMov_NtFiscalPagamento);
    const int lTipo = lAberto ? FMov_NtFiscalPagamento->Campo(S("TIPO"))->AsInteger() : -1;
    // Types 2, 3 and 14 open the card fields and the integration combo. Type 17 opens the
    // integration combo alone, type 11 only DBEd_xPag, and any other type none of them.
    const bool lCartao = lTipo == 2 || lTipo == 3 || lTipo == 14;
    Controle(S("DBEd_xPag"))->setEnabled(lAberto && lTipo == 11);
    for (const char *n : {"DBEd_PagCNPJ", "DBEd_CNPJReceb", "DBEd_idTermPag", "DBEd_PagAutenticacao", "DBCmbBox_PagBandeira"})
        Controle(S(n))->setEnabled(lAberto && lCartao);
    Controle(S("DBCmbBox_PagTpIntegra"))->setEnabled(lAberto && (lCartao || lTipo == 17));
}

void TfMov_NotaFiscal::PagamentoIncluir()
{
    if (ModoEdicao() || FMov_NtFiscal->DtSet()->IsEmpty() || Editando(FMov_NtFiscalPagamento))
        return;
    // Reloaded before editing, so the change starts from the stored invoice rather than from what
    // the screen has been showing.
    LoadDados(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
    // The invoice goes into edit along with the payment because PagamentoGravar stores the payment
    // through it. PagamentoCancelar undoes this step.
    if (!EmEdicao())
        FMov_NtFiscal->Editar();
    FMov_NtFiscalPagamento->Incluir();
    ModoPagamento(true);
}

void TfMov_NotaFiscal::PagamentoAlterar()
{
    if (ModoEdicao() || FMov_NtFiscal->DtSet()->IsEmpty() || Editando(FMov_NtFiscalPagamento))
        return;
    // Taken before the reload, which rebuilds the rows and loses the position. The row is then
    // found again by its number, with 1 as the lowest value accepted.
    const int lLinha = FMov_NtFiscalPagamento->DtSet()->RecNo();
    LoadDados(FMov_NtFiscal->Campo(S("ID"))->AsInteger());
    // The reload may bring back no payments at all. Stopping here happens before the invoice is
    // put in edit, so there is nothing to undo.
    if (FMov_NtFiscalPagamento->DtSet()->IsEmpty())
        return;
    FMov_NtFiscalPagamento->DtSet()->SetRecNo(qMax(1, lLinha));
    if (!EmEdicao())
        FMov_NtFiscal->Editar();
    FMov_NtFiscalPagamento->Editar();
    ModoPagamento(true);
}

void TfMov_NotaFiscal::PagamentoExcluir()
{
    if (ModoEdicao() || FMov_NtFiscal->DtSet()->IsEmpty() || FMov_NtFiscalPagamento->DtSet()->IsEmpty() ||
        Editando(FMov_NtFiscalPagamento))
        return;
    if (!TPZ_Mensagem::Confirmacao(S("Deseja realmente excluir o registro selecionado?"), true))
        return;
    // Kept in a variable because the reloads after success and after failure both need it, when
    // the current row may no longer be the same.
    const qint32 lId = FMov_NtFiscal->Campo(S("ID"))->AsInteger();
    const int lLinha = FMov_NtFiscalPagamento->DtSet()->RecNo();
    LoadDados(lId);
    if (FMov_NtFiscalPagamento->DtSet()->IsEmpty())
        return;
    FMov_NtFiscalPagamento->DtSet()->SetRecNo(qMax(1, lLinha));
    // The deletion reaches the database at once: remove the payment from its dataset, post the
    // invoice, then send both. Other detail deletions stay in the dataset until the invoice itself
    // is saved.
    try {
        if (!EmEdicao())
            FMov_NtFiscal->Editar();
        FMov_NtFiscalPagamento->Excluir();
        FMov_NtFiscal->Gravar();
        FMov_NtFiscal->SendToDB();
    } catch (...) {
        // Nothing was written: the invoice as the database still has it.
        if (EmEdicao())
            FMov_NtFiscal->Cancelar();
        // Brings the deleted payment back on screen, since the removal had been made only in
        // memory. The exception then continues to the caller, which keeps the operator informed.
        LoadDados(lId);
        throw;
    }
    LoadDados(lId);
    ModoPagamento(false);
}

void TfMov_NotaFiscal::PagamentoGravar()
{
    if (!Editando(FMov_NtFiscalPagamento))
        return;
    GravarTextoEmDigitacao();
    // A refused payment throws here, before the invoice is touched, and the panel stays open
    // because ModoPagamento is not reached.
    FMov_NtFiscalPagamento->Gravar();
    // Only an invoice opened for change is written now. In any other state the payment is just
    // posted to its own dataset.
    if (FMov_NtFiscal->DtSet()->State() == dsEdit) {
        const qint32 lId = FMov_NtFiscal->Campo(S("ID"))->AsInteger();
        try {
            FMov_NtFiscal->Gravar();
            FMov_NtFiscal->SendToDB();
        } catch (...) {
            // The payment stays open as typed, the invoice in edit, for the operator to correct.
            if (FMov_NtFiscal->DtSet()->State() == dsBrowse)
                FMov_NtFiscal->Editar();
            // The payment was already posted above, so it is back in browse and has to be
            // reopened. The rethrow skips ModoPagamento(false), so the panel is still open and
            // agrees with it.
            if (!Editando(FMov_NtFiscalPagamento))
                FMov_NtFiscalPagamento->Editar();
            throw;
        }
        LoadDados(lId);
    }
    ModoPagamento(false);
}

void TfMov_NotaFiscal::PagamentoCancelar()
{
    if (Editando(FMov_NtFiscalPagamento))
        FMov_NtFiscalPagamento->Cancelar();
    // Reverts the edit that PagamentoIncluir or PagamentoAlterar started. The ModoEdicao test
    // protects an invoice the operator is editing in full, whose changes must not be dropped with
    // the payment.
    if (FMov_NtFiscal->DtSet()->State() == dsEdit && !ModoEdicao())
        FMov_NtFiscal->Cancelar();
    // Comes last because the payment buttons are enabled only once neither the payment nor the
    // invoice is in edit.
    ModoPagamento(false);
}
