/*
 * Turns purchase invoices into a return invoice in two tabs: the first searches and marks
 * invoices, the second takes the quantities, order type and reason. The controls come from the
 * table kControles, and the inputs of both tabs live in the single row of FFiltro. Pesquisar fills
 * FSelecao, Gerar loads the lines of the marked invoices into FItens, and GerarNota hands those to
 * TOtr_GerarNotaFiscal and returns to the search. ExibePaginaPesquisa keeps one tab enabled at a
 * time, so the steps run in that order. Both lists refuse new rows except while a TCarregando is
 * alive.
 */
#include "compras/forms/TfImp_NotaFiscalCompraDevolucao.h"

#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "ComCtrls.h"
#include "DBGrids.h"
#include "StdCtrls.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TDadosGerais.h"
#include "TDataSource.h"
#include "TDtSetTemp.h"
#include "TPZ_Interface.h"
#include "compras/uTOtr_CompraDevolucaoItens.h"
#include "compras/uTOtr_GerarNotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

// The mark is read-only in the grid as well; it changes through Btn_Marcar, which calls
// MarcaDesmarca.
constexpr TColunaTela kColunasNotas[] = {
    {.Campo = "Selecionado", .Titulo = "Sel.", .Largura = 40, .SomenteLeitura = true},
    {.Campo = "ID", .Titulo = "ID", .Largura = 60, .SomenteLeitura = true},
    {.Campo = "NRO_NOTA", .Titulo = "Nr. Nota", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "SERIE", .Titulo = " Série ", .Largura = 50, .SomenteLeitura = true},
    {.Campo = "TOTAL_NOTA", .Titulo = "Total Nota", .Largura = 90, .SomenteLeitura = true},
    {.Campo = "LKP_RAZAO_SOCIAL", .Titulo = "Fornecedor", .Largura = 220, .SomenteLeitura = true},
    {.Campo = "DATA_SAIDA_ENTRADA", .Titulo = "Entrada", .Largura = 90, .SomenteLeitura = true},
};

// QTD_DEVOLUCAO is the one column without SomenteLeitura: the operator types the quantity to
// return there.
constexpr TColunaTela kColunasItens[] = {
    {.Campo = "FK_NOTA_FISCAL", .Titulo = "Nota", .Largura = 50, .SomenteLeitura = true},
    {.Campo = "CODIGO_BARRA", .Titulo = "Cód. Barras", .Largura = 100, .SomenteLeitura = true},
    {.Campo = "REFERENCIA", .Titulo = "Referência", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 220, .SomenteLeitura = true},
    {.Campo = "NRO_LOTE", .Titulo = "Nro Lote", .Largura = 90, .SomenteLeitura = true},
    {.Campo = "SIGLA", .Titulo = "Unid.", .Largura = 40, .SomenteLeitura = true},
    {.Campo = "QUANTIDADE", .Titulo = "Qtd. Nota", .Largura = 70, .SomenteLeitura = true},
    {.Campo = "QTD_DEVOLVIDA", .Titulo = "Qtd. Devolvida", .Largura = 90, .SomenteLeitura = true},
    {.Campo = "QTD_DISPONIVEL", .Titulo = "Qtd. Disponível", .Largura = 90, .SomenteLeitura = true},
    {.Campo = "QTD_DEVOLUCAO", .Titulo = "Qtd. a Devolver", .Largura = 90},
};

// The names tie the screen together: Fonte must match a source registered in the constructor,
// Pagina a page of this table, and Nome is what Controle and Botao look up. F6 is bound here
// through Tecla, while the F4 in the other caption is handled in OnKeyDown.
constexpr TControleTela kControles[] = {
    {.Nome = "TabSht_Principal", .Caption = "Principal", .Tipo = TTipoControle::Pagina},
    {.Nome = "TabSht_Dados", .Caption = "Dados Importação", .Tipo = TTipoControle::Pagina},
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Campo = "EMPRESA", .Tipo = TTipoControle::Numero, .Tamanho = 6,
     .Fonte = "Filtro", .Pagina = "TabSht_Principal"},
    {.Nome = "BtnEd_Fornecedor", .Caption = "Fornecedor", .Campo = "FORNECEDOR", .Tipo = TTipoControle::Numero,
     .Tamanho = 6, .Fonte = "Filtro", .Pagina = "TabSht_Principal", .MesmaLinha = true},
    {.Nome = "Ed_NroNota", .Caption = "Nº Nota", .Campo = "NRO_NOTA", .Tipo = TTipoControle::Numero, .Tamanho = 9,
     .Fonte = "Filtro", .Pagina = "TabSht_Principal", .MesmaLinha = true},
    {.Nome = "Btn_Pesquisar", .Caption = "Pesquisar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Principal",
     .MesmaLinha = true},
    {.Nome = "Btn_LimparPesquisa", .Caption = "Limpar Pesquisa [F4]", .Tipo = TTipoControle::Botao,
     .Pagina = "TabSht_Principal", .MesmaLinha = true},
    {.Nome = "DbGrd_Notas", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "Notas", .Pagina = "TabSht_Principal",
     .Colunas = kColunasNotas, .SomenteLeitura = true},
    {.Nome = "Btn_Marcar", .Caption = "Marcar / Desmarcar [F6]", .Tipo = TTipoControle::Botao,
     .Pagina = "TabSht_Principal", .Tecla = Qt::Key_F6},
    {.Nome = "Btn_Gerar", .Caption = "Gerar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Principal",
     .MesmaLinha = true},
    {.Nome = "BtnEd_TipoPedido", .Caption = "Tipo de Pedido", .Campo = "TIPO_PEDIDO", .Tipo = TTipoControle::Numero,
     .Tamanho = 6, .Fonte = "Filtro", .Pagina = "TabSht_Dados"},
    {.Nome = "Ed_MotivoDevol", .Caption = "Motivo Devol.", .Campo = "MOTIVO", .Tipo = TTipoControle::Edit,
     .Tamanho = 60, .Caixa = ecUpperCase, .Fonte = "Filtro", .Pagina = "TabSht_Dados", .MesmaLinha = true},
    {.Nome = "ChkBox_GerarPedido", .Caption = "Gerar Pedido para movimentar estoque", .Campo = "GERAR_PEDIDO",
     .Tipo = TTipoControle::Check, .Fonte = "Filtro", .Pagina = "TabSht_Dados"},
    {.Nome = "Btn_DevolucaoTotal", .Caption = " Preencher Devolução Total ", .Tipo = TTipoControle::Botao,
     .Pagina = "TabSht_Dados", .MesmaLinha = true},
    {.Nome = "DBGrd_NF_Level2", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "Itens", .Pagina = "TabSht_Dados",
     .Colunas = kColunasItens},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Dados"},
    {.Nome = "Btn_GerarNota", .Caption = "Executar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Dados",
     .MesmaLinha = true},
};

// The lists take rows only while the screen loads them.
struct TCarregando {
    // Lifts the lock for the length of a block. The destructor sets it again even when the load
    // throws, so a failed load cannot leave the lists open to typed rows. It sets true instead of
    // the former value, so it is not meant to be nested.
    explicit TCarregando(bool &pBloquear) : FBloquear(pBloquear) { FBloquear = false; }
    ~TCarregando() { FBloquear = true; }
    bool &FBloquear;
};

}  // namespace

// Returns a reference so that the program can assign how a generated invoice is opened. While
// nothing is assigned, Btn_GerarNotaClick skips the opening.
std::function<void(qint32)> &TfImp_NotaFiscalCompraDevolucao::AbrirNota()
{
    static std::function<void(qint32)> f;
    return f;
}

// The order matters here: the filter row and the three sources must exist before Montar builds the
// controls on them, and the buttons can be wired only after it.
TfImp_NotaFiscalCompraDevolucao::TfImp_NotaFiscalCompraDevolucao(TComponent *AOwner)
    : TModal(AOwner), FFiltro(std::make_unique<TAbsMemDataSet>()), FFonteFiltro(std::make_unique<TDataSource>()),
      FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(S("fImp_NotaFiscalCompraDevolucao"));
    SetCaption(S("Devolução de compras"));
    // Lets the form see a key before the focused control, so that Esc, F4 and F6 also work from
    // inside a grid or an edit.
    SetKeyPreview(true);
    setMinimumSize(900, 560);
    for (const char *c : {"EMPRESA", "FORNECEDOR", "NRO_NOTA", "TIPO_PEDIDO"})
        FFiltro->FieldDefs().Add(S(c), ftInteger, 0, false);
    FFiltro->FieldDefs().Add(S("MOTIVO"), ftString, 60, false);
    FFiltro->FieldDefs().Add(S("GERAR_PEDIDO"), ftString, 1, false);
    FFiltro->CreateDataSet();
    // This row stays for the life of the screen. The handlers edit it and never append another.
    FFiltro->Append();
    if (DadosGerais && DadosGerais->EmpresaID() != 0)
        FFiltro->FieldByName(S("EMPRESA"))->SetAsInteger(DadosGerais->EmpresaID());
    FFiltro->FieldByName(S("GERAR_PEDIDO"))->SetAsString(S("N"));
    FFiltro->Post();
    FFonteFiltro->SetDataSet(FFiltro.get());
    FSelecao = TBase::Create<TSel_NotaFiscalCompraDevolucao>(this);
    FItens = new TOtr_CompraDevolucaoItens(this);
    // The lines are the loaded ones: the operator types quantities, never rows.
    FItens->DtSetItem()->BeforeInsert = [this](TDataSet *) {
        // By the VCL's convention EAbort cancels the insert without an error message. The flag is
        // read at each insert, so the same handler lets the loading rows through.
        if (FBloquearLinhas)
            throw EAbort(QString());
    };
    FSelecao->DtSet()->BeforeInsert = [this](TDataSet *) {
        if (FBloquearLinhas)
            throw EAbort(QString());
    };

    auto *lLayout = new QVBoxLayout(this);
    auto *lPaginas = new TPageControl(this);
    lPaginas->SetName(S("PgCtrl_Principal"));
    FPaginas = lPaginas;
    lLayout->addWidget(FPaginas, 1);
    FConstrutor->Paginas(FPaginas, TPapelConteiner::Consulta);
    FConstrutor->Fonte(S("Filtro"), FFonteFiltro.get());
    // The list takes its columns from its first load: an empty one before the rows bind to it.
    FSelecao->EmpresaID = -1;
    FSelecao->Abrir();
    // From here on, rows get into the two lists only under a TCarregando.
    FBloquearLinhas = true;
    FSelecao->EmpresaID = 0;
    // Registered before Montar, since the grids in kControles refer to these two sources by name.
    FConstrutor->Fonte(S("Notas"), FSelecao->DataSource());
    FConstrutor->Fonte(S("Itens"), FItens->DtSrcItem());
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    // The batch column only where items are controlled by batch number.
    if (auto *g = qobject_cast<TDBGrid *>(Controle(S("DBGrd_NF_Level2")))) {
        // Found by field name and not by position, so the columns of kColunasItens can be
        // reordered freely.
        for (int c = 0; c < g->ColumnCount(); ++c)
            if (g->Columns(c).FieldName.compare(S("NRO_LOTE"), Qt::CaseInsensitive) == 0)
                g->Columns(c).Visible = TOtr_CompraDevolucaoItens::ModoLote();
        g->ColunasAlteradas();
    }
    // Wires a button by its name in kControles. A name that is not found is skipped without an
    // error, so a rename on one side only leaves a button that does nothing.
    const auto Botao = [this](const char *pNome, void (TfImp_NotaFiscalCompraDevolucao::*pAcao)()) {
        if (auto *b = qobject_cast<TButton *>(Controle(S(pNome))))
            b->OnClick = [this, pAcao](QObject *) { (this->*pAcao)(); };
    };
    Botao("Btn_Pesquisar", &TfImp_NotaFiscalCompraDevolucao::Btn_PesquisarClick);
    Botao("Btn_Marcar", &TfImp_NotaFiscalCompraDevolucao::Btn_MarcarClick);
    Botao("Btn_LimparPesquisa", &TfImp_NotaFiscalCompraDevolucao::Btn_LimparPesquisaClick);
    Botao("Btn_Gerar", &TfImp_NotaFiscalCompraDevolucao::Btn_GerarClick);
    Botao("Btn_GerarNota", &TfImp_NotaFiscalCompraDevolucao::Btn_GerarNotaClick);
    Botao("Btn_Cancelar", &TfImp_NotaFiscalCompraDevolucao::Btn_CancelarClick);
    Botao("Btn_DevolucaoTotal", &TfImp_NotaFiscalCompraDevolucao::Btn_DevolucaoTotalClick);
    // Setting Key to 0 marks it as used. F4 is taken on the search tab alone, because clearing
    // closes the invoice list; on the other tab it goes on to the handlers below. The builder's
    // own keys come next, and the general key handling gets what is left.
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
            return;
        }
        if (Key == Qt::Key_F4 && FPaginas->currentIndex() == 0) {
            Key = 0;
            Btn_LimparPesquisaClick();
            return;
        }
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    ExibePaginaPesquisa(true);
}

TfImp_NotaFiscalCompraDevolucao::~TfImp_NotaFiscalCompraDevolucao()
{
    // The handlers capture this and must not be called once the screen is being taken down, so
    // they are removed before anything else.
    FItens->DtSetItem()->BeforeInsert = nullptr;
    FSelecao->DtSet()->BeforeInsert = nullptr;
    delete FConstrutor;
}

QWidget *TfImp_NotaFiscalCompraDevolucao::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

QString TfImp_NotaFiscalCompraDevolucao::Filtro(const char *pCampo) const
{
    // Posts a pending edit first, so that the value read is the row's current one. The result is
    // trimmed, so a field of blanks counts as empty for the callers' checks.
    if (FFiltro->State() == dsEdit || FFiltro->State() == dsInsert)
        FFiltro->Post();
    return FFiltro->FieldByName(S(pCampo))->AsString().trimmed();
}

void TfImp_NotaFiscalCompraDevolucao::ExibePaginaPesquisa(bool pPesquisa)
{
    // Enables one tab and disables the other, so the operator cannot change the search while lines
    // are loaded, nor reach the lines without Gerar.
    FPaginas->setTabEnabled(0, pPesquisa);
    FPaginas->setTabEnabled(1, !pPesquisa);
    FPaginas->setCurrentIndex(pPesquisa ? 0 : 1);
    if (pPesquisa) {
        if (QWidget *w = Controle(S("BtnEd_Empresa")))
            w->setFocus();
        return;
    }
    // Each return must state its own order type and reason, so those of the previous one are
    // cleared. The GERAR_PEDIDO choice is kept.
    FFiltro->Edit();
    FFiltro->FieldByName(S("TIPO_PEDIDO"))->Clear();
    FFiltro->FieldByName(S("MOTIVO"))->Clear();
    FFiltro->Post();
    if (QWidget *w = Controle(S("BtnEd_TipoPedido")))
        w->setFocus();
}

void TfImp_NotaFiscalCompraDevolucao::Btn_PesquisarClick()
{
    if (Filtro("EMPRESA").isEmpty())
        throw TExceptionValidacao(S("Selecione a Empresa!"));
    FSelecao->Fechar();
    FSelecao->EmpresaID = Filtro("EMPRESA").toInt();
    // An empty supplier or number converts to 0. The company cannot be empty here, as it was
    // checked above.
    FSelecao->CadastroID = Filtro("FORNECEDOR").toInt();
    FSelecao->NumeroNota = Filtro("NRO_NOTA").toInt();
    {
        // The inner block ends before the focus moves to the grid, so the list is locked again by
        // the time the operator can type in it.
        TCarregando c(FBloquearLinhas);
        FSelecao->Abrir();
    }
    if (QWidget *w = Controle(S("DbGrd_Notas")))
        w->setFocus();
}

void TfImp_NotaFiscalCompraDevolucao::Btn_MarcarClick()
{
    if (!FSelecao->DtSet()->IsEmpty())
        FSelecao->MarcaDesmarca();
}

void TfImp_NotaFiscalCompraDevolucao::Btn_LimparPesquisaClick()
{
    // Order type, reason and the GERAR_PEDIDO choice belong to the other tab and stay. The company
    // goes back to the default one; when there is none, the typed one remains.
    FFiltro->Edit();
    for (const char *c : {"FORNECEDOR", "NRO_NOTA"})
        FFiltro->FieldByName(S(c))->Clear();
    if (DadosGerais && DadosGerais->EmpresaID() != 0)
        FFiltro->FieldByName(S("EMPRESA"))->SetAsInteger(DadosGerais->EmpresaID());
    FFiltro->Post();
    // Closes the list too, or it would go on showing invoices found by the old criteria.
    FSelecao->Fechar();
}

void TfImp_NotaFiscalCompraDevolucao::Btn_GerarClick()
{
    if (FSelecao->DtSet()->IsEmpty() || FSelecao->SelecionadoCount() == 0)
        throw TExceptionValidacao(S("Selecione uma Nota Fiscal!"));
    // Drops the lines of an earlier round, so that they do not mix with the invoices marked now.
    FItens->EmptyDtSet();
    TDtSetTemp *d = FSelecao->DtSet();
    // The loop moves the cursor of the data set that the grid shows, so the controls are disabled
    // meanwhile and the list goes back to its first row afterwards.
    d->DisableControls();
    for (d->First(); !d->Eof(); d->Next())
        if (d->FieldByName(S("Selecionado"))->AsBoolean())
            FItens->AddNota(d->FieldByName(S("ID"))->AsInteger());
    d->First();
    d->EnableControls();
    {
        // The lines are inserted within this block; with the lock on, BeforeInsert would abort the
        // first of them.
        TCarregando c(FBloquearLinhas);
        FItens->LoadItensNota();
    }
    ExibePaginaPesquisa(false);
}

void TfImp_NotaFiscalCompraDevolucao::Btn_DevolucaoTotalClick()
{
    FItens->DevolucaoTotal();
}

void TfImp_NotaFiscalCompraDevolucao::Btn_CancelarClick()
{
    // Drops the search result and the lines. The criteria stay in the filter row, so the same
    // search can be run again.
    FSelecao->Fechar();
    FItens->EmptyDtSet();
    ExibePaginaPesquisa(true);
}

void TfImp_NotaFiscalCompraDevolucao::Btn_GerarNotaClick()
{
    // A quantity still being typed is posted first, or the generator would read the line without
    // it.
    if (FItens->DtSetItem()->State() == dsEdit)
        FItens->DtSetItem()->Post();
    // The checks come before anything is generated, and a failed one leaves the tab and the lines
    // as they are, so the operator can fill in the missing field and try again.
    if (Filtro("TIPO_PEDIDO").isEmpty())
        throw TExceptionValidacao(S("Tipo de pedido deve ser informado para gerar a nota!"));
    // Read directly and untrimmed; the call to Filtro just above has already posted a pending
    // edit, so this is the current text.
    const QString lMotivo = FFiltro->FieldByName(S("MOTIVO"))->AsString();
    if (lMotivo.trimmed().isEmpty())
        throw TExceptionValidacao(S("O motivo de devolução não pode estar em branco!"));
    std::unique_ptr<TOtr_GerarNotaFiscal> g(new TOtr_GerarNotaFiscal(this));
    // The generator works on the data sets of FItens itself, so they must not be emptied before
    // Gerar returns.
    g->DtSetNota = FItens->DtSetNota();
    g->DtSetItem = FItens->DtSetItem();
    g->GeraPedido = Filtro("GERAR_PEDIDO") == QLatin1String("S");
    g->TipoPedido = Filtro("TIPO_PEDIDO").toInt();
    g->Motivo = lMotivo;
    // The first argument is the ID of the row on which the invoice data set stands at this moment,
    // so moving its cursor beforehand changes what is passed.
    const qint32 n = g->Gerar(FItens->DtSetNota()->FieldByName(S("ID"))->AsInteger(), g->TipoPedido,
                              lMotivo.trimmed(), true);
    FNotaGerada = n;
    // With 0 the invoice list stays open, with nothing to show in its place. In both cases the
    // lines are dropped and the search tab comes back.
    if (n != 0) {
        FSelecao->Fechar();
        // Calling an empty std::function throws, hence the test before the call.
        if (AbrirNota())
            AbrirNota()(n);
    }
    FItens->EmptyDtSet();
    ExibePaginaPesquisa(true);
}
