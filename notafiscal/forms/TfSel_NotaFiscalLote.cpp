/*
 * Lets the operator search invoices by issue date and tick several of them. The two dates live in
 * a one-row memory dataset, so the same control table binds both them and the grid. The caller
 * sets the company, party, direction and order-type filters between construction and showing,
 * because the first showing already runs a search. Each search copies the filters and dates into
 * FSelecao and opens it; the ticks are kept there too, and closing looks at their count.
 */
#include "notafiscal/forms/TfSel_NotaFiscalLote.h"

#include <QVBoxLayout>

#include "Auxiliares.h"
#include "DBGrids.h"
#include "DateUtils.h"
#include "ExtCtrls.h"
#include "StdCtrls.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TDataSource.h"
#include "TDtSetTemp.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "notafiscal/TSel_NotaFiscal.h"

namespace {

// Every column is read-only, Selecionado included: a tick changes through MarcaDesmarca, not by
// typing in the cell.
constexpr TColunaTela kColunas[] = {
    {.Campo = "Selecionado", .Titulo = "Sel.", .Largura = 40, .SomenteLeitura = true},
    {.Campo = "ID", .Titulo = "ID", .Largura = 60, .SomenteLeitura = true},
    {.Campo = "NRO_NOTA", .Titulo = "Nro. Nota", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "LKP_RAZAO_SOCIAL", .Titulo = "Cliente/Fornecedor", .Largura = 200, .SomenteLeitura = true},
    {.Campo = "DATA_EMISSAO", .Titulo = "Emissao", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "DATA_SAIDA_ENTRADA", .Titulo = "Entrada/Saida", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "LKP_TIPO_PEDIDO", .Titulo = "Tipo ", .Largura = 120, .SomenteLeitura = true},
    {.Campo = "TOTAL_NOTA", .Titulo = "Total Nota", .Largura = 90, .SomenteLeitura = true},
};

// The names in Fonte and Pagina must match those the constructor registers: "Periodo", "Notas" and
// "Pn_Dados". MesmaLinha puts a control beside the one before it, so both dates and the button
// share a row above the grid.
constexpr TControleTela kControles[] = {
    {.Nome = "MskEd_DataIni", .Caption = "Emissão:", .Campo = "DATA_INI", .Tipo = TTipoControle::Data,
     .Fonte = "Periodo", .Pagina = "Pn_Dados"},
    {.Nome = "MskEd_DataFim", .Caption = "a", .Campo = "DATA_FIM", .Tipo = TTipoControle::Data, .Fonte = "Periodo",
     .Pagina = "Pn_Dados", .MesmaLinha = true},
    {.Nome = "Btn_Consultar", .Caption = "Consultar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Dados",
     .MesmaLinha = true},
    {.Nome = "DBGrid_Notas", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "Notas", .Pagina = "Pn_Dados",
     .Colunas = kColunas, .SomenteLeitura = true},
};

}  // namespace

// Without pSelecao the dialog creates a selection owned by itself, whose ticks must be read before
// the dialog is freed. A selection passed in is used as it is, and the ticks land in the caller's
// object.
TfSel_NotaFiscalLote::TfSel_NotaFiscalLote(TComponent *AOwner, TSel_NotaFiscal *pSelecao)
    : TModal(AOwner), FSelecao(pSelecao ? pSelecao : TBase::Create<TSel_NotaFiscal>(this)),
      FPeriodo(std::make_unique<TAbsMemDataSet>()), FFontePeriodo(std::make_unique<TDataSource>()),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(S("fSel_NotaFiscalLote"));
    SetCaption(S("Selecione as Notas Fiscais para gerar um Lote.          Tecle [ESC] Para Sair"));
    SetKeyPreview(true);
    setMinimumSize(820, 440);
    FPeriodo->FieldDefs().Add(S("DATA_INI"), ftDate, 0, false);
    FPeriodo->FieldDefs().Add(S("DATA_FIM"), ftDate, 0, false);
    FPeriodo->CreateDataSet();
    // The only row of the dataset; the date edits change it in place.
    FPeriodo->Append();
    const TDateTime lHoje = Date();
    // Opened on 15 May, the search covers 15 April to 15 May.
    FPeriodo->FieldByName(S("DATA_INI"))->SetAsDateTime(IncMonth(lHoje, -1));
    FPeriodo->FieldByName(S("DATA_FIM"))->SetAsDateTime(lHoje);
    FPeriodo->Post();
    FFontePeriodo->SetDataSet(FPeriodo.get());

    auto *lLayout = new QVBoxLayout(this);
    auto *lDados = new TPanel(this);
    lDados->SetName(S("Pn_Dados"));
    lDados->SetBevelOuter(bvNone);
    auto *lColuna = new QVBoxLayout(lDados);
    lColuna->setContentsMargins(0, 0, 0, 0);
    lLayout->addWidget(lDados, 1);
    // The panel and the two sources must be registered before Montar, which resolves the table's
    // names against them.
    FConstrutor->Conteiner(S("Pn_Dados"), lDados, lColuna, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Fonte(S("Periodo"), FFontePeriodo.get());
    // The grid binds to the list's columns: an empty load makes them before the first search.
    if (!FSelecao->DtSet()->FindField(S("ID")))
        FSelecao->CriarColunas();
    FConstrutor->Fonte(S("Notas"), FSelecao->DataSource());
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_Consultar"))))
        b->OnClick = [this](QObject *) { Btn_ConsultarClick(); };
    // The order matters: Space is taken only while the grid has the focus, then Esc, then the
    // builder's own keys, and what is left goes to the shared handling. Setting Key to 0 marks the
    // key as used.
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        QWidget *lGrade = Controle(S("DBGrid_Notas"));
        if (Key == Qt::Key_Space && lGrade && lGrade->hasFocus()) {
            Key = 0;
            MarcaDesmarca();
            return;
        }
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
            return;
        }
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    // The question comes only when nothing is ticked, as the count is tested first. Answering no
    // sets caNone, which keeps the window open.
    OnClose = [this](QObject *, TCloseAction &Action) {
        if (FSelecao->SelecionadoCount() == 0 &&
            !TPortaMensagem::Perguntar(S("Tem certeza que deseja sair sem selecionar as Notas para o Lote ?"), false))
            Action = caNone;
    };
}

TfSel_NotaFiscalLote::~TfSel_NotaFiscalLote()
{
    delete FConstrutor;
}

QWidget *TfSel_NotaFiscalLote::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

// The first search waits for the first showing because the caller fills the public filters after
// the constructor has returned.
void TfSel_NotaFiscalLote::showEvent(QShowEvent *e)
{
    TModal::showEvent(e);
    if (FConsultado)
        return;
    // Set before the search, so showing the window again does not repeat it, even if this search
    // raises.
    FConsultado = true;
    Btn_ConsultarClick();
    TPZ_Interface::SetFocus(Controle(S("Btn_Consultar")));
}

// Runs for the button and for the first showing. The filters are copied again each time, so a
// change to the public fields takes effect at the next search.
void TfSel_NotaFiscalLote::Btn_ConsultarClick()
{
    // A date just typed may still be in the row's edit buffer; posting stores it before it is read
    // below.
    if (FPeriodo->State() == dsEdit || FPeriodo->State() == dsInsert)
        FPeriodo->Post();
    // Zero, or an empty EntradaSaida below, means not given: the value already in the selection
    // stays.
    if (EmpresaID != 0)
        FSelecao->EmpresaID = EmpresaID;
    if (CadastroID != 0)
        FSelecao->CadastroID = CadastroID;
    if (!EntradaSaida.isEmpty())
        FSelecao->EntradaSaida = EntradaSaida;
    for (const int t : FTipoPedidoTipo)
        FSelecao->SetTipoPedidoTipo(t);
    TField *lIni = FPeriodo->FieldByName(S("DATA_INI"));
    TField *lFim = FPeriodo->FieldByName(S("DATA_FIM"));
    // The period is applied only with both ends filled, and compares the issue date.
    if (!lIni->IsNull() && !lFim->IsNull()) {
        FSelecao->PeriodoTipo = TSel_NotaFiscal::NtDtTp_Emissao;
        FSelecao->DataIni = lIni->AsDateTime();
        FSelecao->DataFim = lFim->AsDateTime();
    }
    FSelecao->Abrir();
}

void TfSel_NotaFiscalLote::MarcaDesmarca()
{
    // With no invoice listed there is no current row to tick.
    if (!FSelecao->DtSet()->IsEmpty())
        FSelecao->MarcaDesmarca();
}
