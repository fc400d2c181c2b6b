/*
 * Finds issued invoices and cancels the selected one by naming another invoice that replaces it.
 * The screen passes its filters to FConsulta, whose dataset feeds the grid; the button or a double
 * click then asks for confirmation, prevalidates and opens the dialog. The caller must set the
 * dialog's company and source invoice before ShowModal, because DoShow builds the substitute
 * filter from them. On mrOk the dialog hands back the justification and the substitute's ID, which
 * go to Cancelar.
 */
#include "emission/forms/TfOtr_NotaFiscalCancelarSubs.h"

#include <QTimer>

#include "Auxiliares.h"
#include "DBGrids.h"
#include "DateUtils.h"
#include "StdCtrls.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TDataSource.h"
#include "TField.h"
#include "TPZ_Interface.h"
#include "TPesquisasNomeadas.h"
#include "TPortaMensagem.h"
#include "TRegistroFormularios.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_Consulta.h"
#include "emission/TCns_NotaFiscalCancelarSubs.h"
#include "emission/TSel_NotaFiscalCancelar.h"
#include "emission/forms/CancelamentoTelas.h"
#include "notafiscal/TOtr_NotaFiscalCancelar.h"
#include "uT_TipoComumException.h"

// Set at the end of the constructor and cleared by the destructor; Abrir uses it to reach the
// screen that the form registry has shown.
TfOtr_NotaFiscalCancelarSubs *fOtr_NotaFiscalCancelarSubs = nullptr;

namespace {

using namespace CancelamentoTelas;
using T = TTipoControle;

// The dates as the invoices of this system are issued: the day of their date-time columns.
constexpr TColunaTela kColunasSubs[] = {
    kColunas[0], kColunas[1], kColunas[2],
    {.Campo = "LKP_DATA_EMISSAO", .Titulo = "Data Emissão", .Largura = 90, .SomenteLeitura = true},
    {.Campo = "LKP_DATA_SAIDA_ENTRADA", .Titulo = "Saída/Entrada", .Largura = 90, .SomenteLeitura = true},
    kColunas[5],
};

// Only the two dates are bound, to the "Filtros" source. The other filters are plain controls
// whose contents Btn_ConsultaClick reads when searching.
constexpr TControleTela kControles[] = {
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Tipo = T::BotaoEdit, .Tamanho = 9, .Pagina = "Pn_Filtros",
     .Pesquisa = kEmpresa, .NomeTexto = "Lbl_LkpEmpresa"},
    {.Nome = "BtnEd_TipoPedido", .Caption = "Tipo Nota", .Tipo = T::BotaoEdit, .Tamanho = 9, .Pagina = "Pn_Filtros",
     .MesmaLinha = true, .Pesquisa = kTipoPedido, .NomeTexto = "Lbl_Lkp_TipoPedido"},
    {.Nome = "NumEd_NroNota", .Caption = "Nº Nota", .Tipo = T::Numero, .Tamanho = 9, .Pagina = "Pn_Filtros"},
    {.Nome = "Ed_Pedido", .Caption = "Nº Pedido", .Tamanho = 20, .Pagina = "Pn_Filtros", .MesmaLinha = true},
    {.Nome = "CmbBox_TipoData", .Caption = "Período", .Tipo = T::Combo, .Tamanho = 18, .Pagina = "Pn_Filtros",
     .MesmaLinha = true, .Itens = TiposData},
    {.Nome = "Ed_DataInicial", .Campo = "DATA_INI", .Tipo = T::Data, .Fonte = "Filtros", .Pagina = "Pn_Filtros",
     .MesmaLinha = true},
    {.Nome = "Ed_DataFinal", .Caption = "a", .Campo = "DATA_FIM", .Tipo = T::Data, .Fonte = "Filtros",
     .Pagina = "Pn_Filtros", .MesmaLinha = true},
    {.Nome = "Btn_Consulta", .Caption = "Pesquisar", .Tipo = T::Botao, .Pagina = "Pn_Filtros", .MesmaLinha = true},
    {.Nome = "Btn_LimparPesquisa", .Caption = "Limpar Pesquisa [F4]", .Tipo = T::Botao, .Pagina = "Pn_Filtros",
     .MesmaLinha = true, .Tecla = Qt::Key_F4},
    {.Nome = "DBGrid", .Tipo = T::GradeDetalhe, .Fonte = "Notas", .Pagina = "Pn_Filtros", .Colunas = kColunasSubs,
     .SomenteLeitura = true},
    {.Nome = "Btn_CancelarNota", .Caption = "Cancelar Nota", .Tipo = T::Botao, .Pagina = "Pn_Botoes"},
};

// The Pesquisa name of BtnEd_NotaDestino must match the lookup declared in the dialog's
// constructor.
constexpr TControleTela kControlesPopup[] = {
    {.Nome = "Lbl_NotaSelecionada", .Caption = "Nota selecionada", .Tipo = T::Rotulo, .Tamanho = 16},
    {.Nome = "Lbl_NotaOrigem", .Tipo = T::Rotulo, .Tamanho = 70, .MesmaLinha = true},
    {.Nome = "BtnEd_NotaDestino", .Caption = "Nota válida", .Tipo = T::BotaoEdit, .Tamanho = 9,
     .Pesquisa = "NotaSubstitutaCancelar", .NomeTexto = "Lbl_NotaDestino"},
    {.Nome = "Ed_Justificativa", .Caption = "Justificativa", .Tipo = T::Edit, .Tamanho = 80, .Caixa = ecUpperCase},
    {.Nome = "Btn_Confirmar", .Caption = "Confirmar Operação", .Tipo = T::Botao},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar Operação", .Tipo = T::Botao},
};

// The dialog whose substitute lookup runs now (a lookup by name is process-wide).
TfOtr_NotaFiscalCancelarSubsPopup *gPopup = nullptr;

}  // namespace

// ---- the dialog

TfOtr_NotaFiscalCancelarSubsPopup::TfOtr_NotaFiscalCancelarSubsPopup(TComponent *AOwner)
    : TModal(AOwner), FConstrutor(std::make_unique<TConstrutorTela>(this, kControlesPopup))
{
    SetName(S("fOtr_NotaFiscalCancelarSubsPopup"));
    SetCaption(S("Cancelamento de Nota Fiscal por Substituição"));
    SetKeyPreview(true);
    TPesquisasNomeadas &c = TPesquisasNomeadas::Catalogo();
    // The catalogue outlives the dialog, so the lookup is declared once and later dialogs find it
    // there. Its functions therefore capture nothing and go through gPopup; a captured "this"
    // would dangle once the first dialog closed. With no dialog alive they return an empty value.
    if (!c.Contem(S("NotaSubstitutaCancelar")))
        c.Declarar(
            S("NotaSubstitutaCancelar"), [] { return gPopup ? gPopup->PesquisarSubstituta() : Variant(); },
            [](const Variant &pChave) { return gPopup ? gPopup->TextoSubstituta(pChave.AsString()) : QString(); });
    // Rows and buttons both usable: the dialog has no edit mode.
    FConstrutor->LinhasSobreBotoes(this, S("Pn_Substituicao"), false, TPapelConteiner::Consulta);
    FConstrutor->Montar();
    FConstrutor->Habilitar(false);
    TextoAoEscolher(FConstrutor.get(), "BtnEd_NotaDestino");
    Clique(FConstrutor.get(), "Btn_Confirmar", [this] { Btn_ConfirmarClick(); });
    Clique(FConstrutor.get(), "Btn_Cancelar", [this] { Btn_CancelarClick(); });
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            // Leaves here so that a key the builder has used does not also reach the general key
            // handling below.
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, true);
    };
    resize(640, 180);
    gPopup = this;
}

TfOtr_NotaFiscalCancelarSubsPopup::~TfOtr_NotaFiscalCancelarSubsPopup()
{
    // Cleared only by the dialog it points to, so destroying an older one does not cut off a newer
    // one.
    if (gPopup == this)
        gPopup = nullptr;
}

QWidget *TfOtr_NotaFiscalCancelarSubsPopup::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfOtr_NotaFiscalCancelarSubsPopup::DoShow()
{
    TModal::DoShow();
    FJustificativa.clear();
    if (auto *l = qobject_cast<QLabel *>(Controle(S("Lbl_NotaOrigem"))))
        l->setText(TCns_NotaFiscalCancelarSubs::DescricaoNota(FNotaOrigemID));
    // Kept in a field because both ways of choosing, the search window and a typed number, must
    // apply the same restriction.
    FFiltroNota = TCns_NotaFiscalCancelarSubs::FiltroSubstituta(FEmpresaID, FNotaOrigemID);
    // The focus waits for the event loop, after the show has finished. The field is the timer's
    // context, so the call is dropped if the field is destroyed first.
    if (QWidget *e = Controle(S("BtnEd_NotaDestino")))
        QTimer::singleShot(0, e, [e] { e->setFocus(); });
}

// Runs the search window. An ID of 0 means nothing was picked, and then the earlier choice stays
// as it was. Otherwise ID and number are stored together, so that TextoSubstituta, given the same
// number, keeps this exact invoice instead of resolving the number again.
Variant TfOtr_NotaFiscalCancelarSubsPopup::PesquisarSubstituta()
{
    const qint32 lID = TPZ_Consulta::NotaFiscalID(FFiltroNota);
    if (lID == 0)
        return Variant();
    FNotaEscolhida = lID;
    FNotaDestinoNro = TCns_NotaFiscalCancelarSubs::NumeroDaNota(lID);
    return Variant(FNotaDestinoNro);
}

// Turns the number in the field into an invoice ID and returns its description. Example: the
// operator picked 1500 in the search window, so "1500" matches the stored number and the ID stays.
// If 1501 is typed over it, the ID drops to 0 and the number is searched: no match leaves 0, one
// match is taken, and several open the search window narrowed to that number.
QString TfOtr_NotaFiscalCancelarSubsPopup::TextoSubstituta(const QString &pNumero)
{
    const QString lTexto = pNumero.trimmed();
    if (lTexto != FNotaDestinoNro) {
        FNotaDestinoNro = lTexto;
        FNotaEscolhida = 0;
    }
    if (FNotaEscolhida == 0 && !lTexto.isEmpty()) {
        const QList<qint32> l = TCns_NotaFiscalCancelarSubs::SubstitutasDeNumero(FFiltroNota, lTexto);
        // The same number in two series: the operator picks one.
        if (l.size() > 1)
            FNotaEscolhida = TPZ_Consulta::NotaFiscalID(
                FFiltroNota + S(" and\r(NT.NRO_NOTA = %1)").arg(lTexto.toLongLong()), true);
        else
            FNotaEscolhida = l.isEmpty() ? 0 : l.first();
    }
    // Nothing resolved: number and ID are left empty together, and the blank description shows
    // that no invoice is chosen.
    if (FNotaEscolhida == 0) {
        FNotaDestinoNro.clear();
        return QString();
    }
    return TCns_NotaFiscalCancelarSubs::DescricaoNota(FNotaEscolhida);
}

void TfOtr_NotaFiscalCancelarSubsPopup::Btn_ConfirmarClick()
{
    // A number typed and not left yet is resolved first.
    FConstrutor->MostrarTexto(S("BtnEd_NotaDestino"));
    QWidget *e = Controle(S("BtnEd_NotaDestino"));
    QWidget *j = Controle(S("Ed_Justificativa"));
    const QString lJustificativa = Texto(j).trimmed();
    SetTexto(j, lJustificativa);
    // Both are required: text without an ID is a number that matched nothing, and an ID without
    // text belongs to a field since emptied.
    const bool lTemNota = !Texto(e).trimmed().isEmpty() && FNotaEscolhida != 0;
    try {
        TCns_NotaFiscalCancelarSubs::ValidarSubstituicao(lTemNota, lJustificativa);
    } catch (...) {
        // The focus goes to the field at fault: the justification when an invoice is chosen, the
        // invoice field otherwise. The exception is then passed on, so the modal result stays
        // unset.
        if (QWidget *f = lTemNota ? j : e)
            f->setFocus();
        throw;
    }
    // The results are stored only after validation has passed; the caller reads these two fields
    // after mrOk.
    FNotaRefID = FNotaEscolhida;
    FJustificativa = lJustificativa;
    SetModalResult(mrOk);
}

void TfOtr_NotaFiscalCancelarSubsPopup::Btn_CancelarClick()
{
    // Empties both results, so nothing typed in a cancelled dialog remains in them.
    FJustificativa.clear();
    FNotaRefID = 0;
    SetModalResult(mrCancel);
}

// ---- the screen

TfOtr_NotaFiscalCancelarSubs::TfOtr_NotaFiscalCancelarSubs(TComponent *AOwner)
    : TForm(AOwner), FConsulta(TBase::Create<TCns_NotaFiscalCancelarSubs>(this)),
      FNotaFiscalCancelar(TBase::Create<TOtr_NotaFiscalCancelar>(nullptr)),
      FFiltros(std::make_unique<TAbsMemDataSet>()), FFonteFiltros(std::make_unique<TDataSource>()),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(S("fOtr_NotaFiscalCancelarSubs"));
    SetCaption(S("Cancelamento de Nota Fiscal por Substituição"));
    SetKeyPreview(true);
    DeclararPesquisas();
    CriarFiltros(*FFiltros, *FFonteFiltros);

    FConstrutor->LinhasSobreBotoes(this, S("Pn_Filtros"), true, TPapelConteiner::Consulta);
    // Each source is registered before Montar under the name that the controls use in their Fonte.
    FConstrutor->Fonte(S("Filtros"), FFonteFiltros.get());
    FConsulta->CriarColunas();
    FConstrutor->Fonte(S("Notas"), FConsulta->DataSource());
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    // Starts on the first period type, because the search passes this index on as it stands.
    Combo(Controle(S("CmbBox_TipoData")))->setCurrentIndex(0);
    TextoAoEscolher(FConstrutor, "BtnEd_Empresa");
    TextoAoEscolher(FConstrutor, "BtnEd_TipoPedido");
    Clique(FConstrutor, "Btn_Consulta", [this] { Btn_ConsultaClick(); });
    Clique(FConstrutor, "Btn_LimparPesquisa", [this] { Btn_LimparPesquisaClick(); });
    Clique(FConstrutor, "Btn_CancelarNota", [this] { Btn_CancelarNotaClick(); });
    if (auto *g = qobject_cast<TDBGrid *>(Controle(S("DBGrid")))) {
        // Brush and font must be set before the default drawing, which paints with them. The
        // selected row gets a light green background, and the text is black in every row so that
        // it stays readable there.
        g->OnDrawColumnCell = [g](QObject *, const QRect &pRect, int pCol, TColumn &pColuna, TGridDrawState pEstado) {
            if (pEstado & gdSelected)
                g->Canvas().Brush.Color = TColor(0xC0DCC0);
            g->Canvas().Font.SetColor(clBlack);
            g->DefaultDrawColumnCell(pRect, pCol, pColuna, pEstado);
        };
        // A double click takes the same path as the button, confirmation included.
        QObject::connect(g, &QAbstractItemView::doubleClicked, this, [this] { Btn_CancelarNotaClick(); });
    }
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        Teclas(FConstrutor, Sender, Key, Shift);
    };
    fOtr_NotaFiscalCancelarSubs = this;
}

TfOtr_NotaFiscalCancelarSubs::~TfOtr_NotaFiscalCancelarSubs()
{
    // Created without an owner, so it has to be deleted here; the builder is a plain pointer and
    // needs the same.
    delete FNotaFiscalCancelar;
    delete FConstrutor;
    if (fOtr_NotaFiscalCancelarSubs == this)
        fOtr_NotaFiscalCancelarSubs = nullptr;
}

QWidget *TfOtr_NotaFiscalCancelarSubs::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfOtr_NotaFiscalCancelarSubs::FocoInicial()
{
    QWidget *e = Controle(S("BtnEd_Empresa"));
    // The company field gets the focus only when it exists and is enabled; otherwise the focus
    // goes to the invoice type.
    TPZ_Interface::SetFocus(e && e->isEnabled() ? e : Controle(S("BtnEd_TipoPedido")));
}

void TfOtr_NotaFiscalCancelarSubs::DoShow()
{
    TForm::DoShow();
    MostrarEmpresa(FConstrutor);
    // Posted to the event loop so that the focus is set after the show has finished.
    QTimer::singleShot(0, this, [this] { TPZ_Interface::SetFocus(Controle(S("BtnEd_TipoPedido"))); });
}

// Loads the list for one given invoice without reading the filters on the screen.
void TfOtr_NotaFiscalCancelarSubs::getNotaFiscalCancelamentoSubs(qint32 pNotaFiscalID)
{
    FConsulta->AbrirNota(pNotaFiscalID);
}

void TfOtr_NotaFiscalCancelarSubs::Btn_ConsultaClick()
{
    const qint32 lEmpresa = EmpresaInformada(FConstrutor);
    TDateTime lIni = 0, lFim = 0;
    Periodo(*FFiltros, lIni, lFim);
    // Type and number are converted with toInt, so an empty or non-numeric field is passed as 0: "
    // 123 " gives 123 and "" gives 0. The order number goes as text, exactly as typed.
    FConsulta->Pesquisar(lEmpresa, Texto(Controle(S("BtnEd_TipoPedido"))).trimmed().toInt(),
                         Texto(Controle(S("NumEd_NroNota"))).trimmed().toInt(), Texto(Controle(S("Ed_Pedido"))),
                         Combo(Controle(S("CmbBox_TipoData")))->currentIndex(), lIni, lFim);
    if (FConsulta->DtSet()->IsEmpty())
        TPortaMensagem::Avisar(S("Nota fiscal não localizada ou ja cancelada!"));
    else
        TPZ_Interface::SetFocus(Controle(S("DBGrid")));
}

void TfOtr_NotaFiscalCancelarSubs::Btn_LimparPesquisaClick()
{
    LimparFiltros(FConstrutor);
    // The dates live in the filter dataset, so they are cleared there inside an Edit and Post
    // pair.
    FFiltros->Edit();
    FFiltros->FieldByName(S("DATA_INI"))->Clear();
    FFiltros->FieldByName(S("DATA_FIM"))->Clear();
    FFiltros->Post();
    // Closing the query drops the old results, so the list does not outlast the filters that
    // produced it.
    FConsulta->Fechar();
    FocoInicial();
}

// Cancels the current row of the list. The order matters: the empty check comes before any field
// is read, and the prevalidation before the dialog, so a refusal there comes before the operator
// has chosen a substitute or typed a justification.
void TfOtr_NotaFiscalCancelarSubs::Btn_CancelarNotaClick()
{
    TAbsMemDataSet *d = FConsulta->DtSet();
    if (d->IsEmpty())
        throw TExceptionValidacao(S("Selecione algum registro a ser cancelado!"));
    if (!TPortaMensagem::Perguntar(S("Deseja cancelar a nota fiscal selecionada?"), false))
        return;
    TField *lRecebimento = d->FieldByName(S("LKP_DATA_RECEBIMENTO"));
    // A null reception date is passed as an empty Variant, so it cannot be mistaken for a real
    // date of zero.
    TCns_NotaFiscalCancelarSubs::Prevalidar(lRecebimento->IsNull() ? Variant() : Variant(lRecebimento->AsDateTime()));
    // ID and number are copied before the dialog opens, so the cancellation applies to the invoice
    // confirmed above even if the current row changes meanwhile.
    const qint32 lNota = d->FieldByName(S("ID"))->AsInteger();
    const QString lNro = d->FieldByName(S("NRO_NOTA"))->AsString();
    TfOtr_NotaFiscalCancelarSubsPopup p(nullptr);
    p.FEmpresaID = d->FieldByName(S("FK_EMPRESA"))->AsInteger();
    p.FNotaOrigemID = lNota;
    // Any result but mrOk ends here, with nothing cancelled.
    if (p.ShowModal() != mrOk)
        return;
    // The success message below is reached only if this call does not throw.
    TCns_NotaFiscalCancelarSubs::Cancelar(FNotaFiscalCancelar, lNota, lNro, p.FJustificativa, p.FNotaRefID);
    TPortaMensagem::Avisar(S("A nota fiscal foi cancelada com sucesso!"));
}

void TfOtr_NotaFiscalCancelarSubs::Abrir(qint32 pNotaFiscalID)
{
    // The screen has to be shown first, since its constructor is what sets the global pointer. The
    // pointer is tested in case no screen was created, and then nothing is loaded.
    TRegistroFormularios::Mostrar(S("TfOtr_NotaFiscalCancelarSubs"));
    if (fOtr_NotaFiscalCancelarSubs)
        fOtr_NotaFiscalCancelarSubs->getNotaFiscalCancelamentoSubs(pNotaFiscalID);
}
