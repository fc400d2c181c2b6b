/*
 * Finds invoices and generates the return of a sale from the one selected. The filter boxes edit a
 * single in-memory row, FFiltro; Btn_PesquisarClick copies it into the query object FConsulta,
 * whose dataset feeds the grid. Btn_ExecutarClick takes the grid's current row, runs the copy
 * worker on it and shows the new invoice. LimpaFiltros restores the defaults and closes the query,
 * so after it a new search is needed before anything can be generated.
 */
#include "notafiscal/forms/TfMov_DevolucaoVendaPropria.h"

#include <QApplication>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "ComCtrls.h"
#include "DateUtils.h"
#include "StdCtrls.h"
#include "TAbsDataBase.h"
#include "TAbsDataSetPaginado.h"
#include "TAbsMemDataSet.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TDataSource.h"
#include "TPZ_Date.h"
#include "TPZ_Interface.h"
#include "Variant.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_Consulta.h"
#include "notafiscal/TCns_NotaFiscal.h"
#include "notafiscal/uTOtr_CopiaNotaFiscal.h"
#include "uT_TipoComumException.h"
#include "consulta/TTextosChave.h"
#include "notafiscal/TCns_NotaFiscalLeituras.h"

namespace {

constexpr TColunaTela kColunas[] = {
    {.Campo = "ID", .Titulo = "ID", .Largura = 60, .SomenteLeitura = true},
    {.Campo = "FK_EMPRESA", .Titulo = "Empresa", .Largura = 60, .SomenteLeitura = true},
    {.Campo = "NRO_NOTA", .Titulo = "Nº Nota", .Largura = 70, .SomenteLeitura = true},
    {.Campo = "SERIE", .Titulo = "Série", .Largura = 45, .SomenteLeitura = true},
    {.Campo = "NRO_PEDIDO", .Titulo = "Nº Ped.", .Largura = 70, .SomenteLeitura = true},
    {.Campo = "LKP_CFOP", .Titulo = "CFOP", .Largura = 50, .SomenteLeitura = true},
    {.Campo = "LKP_TP_DESCRICAO", .Titulo = "Tipo de Pedido", .Largura = 150, .SomenteLeitura = true},
    {.Campo = "LKP_CADASTRO_NOME", .Titulo = "Fornecedor/Cliente", .Largura = 200, .SomenteLeitura = true},
    {.Campo = "DATA_SAIDA_ENTRADA", .Titulo = "Entrada/Saída", .Largura = 90, .SomenteLeitura = true},
    {.Campo = "DATA_EMISSAO", .Titulo = "Emissão", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "TOTAL_NOTA", .Titulo = "Total Nota", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "STATUS", .Titulo = "Status", .Largura = 80, .SomenteLeitura = true},
};

// The position of the two pages matters: the constructor hides index 1, and F4 acts only on index
// 0. The names in Fonte are the ones given to the builder before Montar.
constexpr TControleTela kControles[] = {
    {.Nome = "TabSht_Consulta", .Caption = "Consulta", .Tipo = TTipoControle::Pagina},
    {.Nome = "TabSht_Dados", .Caption = "Informações Adicionais", .Tipo = TTipoControle::Pagina},
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Campo = "EMPRESA", .Tipo = TTipoControle::Numero, .Tamanho = 6,
     .Fonte = "Filtro", .Pagina = "TabSht_Consulta"},
    {.Nome = "Lbl_Empresa", .Tipo = TTipoControle::Rotulo, .Tamanho = 24, .Pagina = "TabSht_Consulta",
     .MesmaLinha = true},
    {.Nome = "BtnEd_Cliente", .Caption = "Cliente", .Campo = "CLIENTE", .Tipo = TTipoControle::Numero, .Tamanho = 6,
     .Fonte = "Filtro", .Pagina = "TabSht_Consulta", .MesmaLinha = true},
    {.Nome = "Lbl_Cliente", .Tipo = TTipoControle::Rotulo, .Tamanho = 30, .Pagina = "TabSht_Consulta",
     .MesmaLinha = true},
    {.Nome = "Ed_DataInicial", .Caption = "Emissão", .Campo = "DATA_INICIAL", .Tipo = TTipoControle::Data,
     .Fonte = "Filtro", .Pagina = "TabSht_Consulta"},
    {.Nome = "Ed_DataFinal", .Caption = "até", .Campo = "DATA_FINAL", .Tipo = TTipoControle::Data, .Fonte = "Filtro",
     .Pagina = "TabSht_Consulta", .MesmaLinha = true},
    {.Nome = "Ed_NroNota", .Caption = "Nº Nota", .Campo = "NRO_NOTA", .Tipo = TTipoControle::Numero, .Tamanho = 9,
     .Caixa = ecUpperCase, .Fonte = "Filtro", .Pagina = "TabSht_Consulta", .MesmaLinha = true},
    {.Nome = "Btn_Pesquisar", .Caption = "Pesquisar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Consulta",
     .MesmaLinha = true},
    {.Nome = "Btn_LimparPesquisa", .Caption = "Limpar Pesquisa [F4]", .Tipo = TTipoControle::Botao,
     .Pagina = "TabSht_Consulta", .MesmaLinha = true},
    {.Nome = "DBGrd_Consulta", .Tipo = TTipoControle::GradeDetalhe, .Fonte = "Consulta", .Pagina = "TabSht_Consulta",
     .Colunas = kColunas, .SomenteLeitura = true},
    {.Nome = "Btn_Executar", .Caption = "Gerar", .Tipo = TTipoControle::Botao, .Pagina = "TabSht_Consulta"},
};

}  // namespace

// Shared by all instances of this form and assignable before one exists; while it is empty,
// Btn_ExecutarClick opens the invoice screen by name.
std::function<void(qint32)> &TfMov_DevolucaoVendaPropria::AbrirNota()
{
    static std::function<void(qint32)> f;
    return f;
}

TfMov_DevolucaoVendaPropria::TfMov_DevolucaoVendaPropria(TComponent *AOwner)
    : TModal(AOwner), FFiltro(std::make_unique<TAbsMemDataSet>()), FFonteFiltro(std::make_unique<TDataSource>()),
      FFonteConsulta(std::make_unique<TDataSource>()), FConstrutor(new TConstrutorTela(this, kControles))
{
    SetName(S("fMov_DevolucaoVendaPropria"));
    SetCaption(S("Devolução de Venda Própria"));
    SetKeyPreview(true);
    setMinimumSize(900, 520);
    for (const char *c : {"EMPRESA", "CLIENTE", "NRO_NOTA"})
        FFiltro->FieldDefs().Add(S(c), ftInteger, 0, false);
    for (const char *c : {"DATA_INICIAL", "DATA_FINAL"})
        FFiltro->FieldDefs().Add(S(c), ftDate, 0, false);
    FFiltro->CreateDataSet();
    // The one row the filter boxes work on. It starts with nulls and gets its real defaults from
    // LimpaFiltros at the end of this constructor.
    FFiltro->Append();
    FFiltro->Post();
    FFonteFiltro->SetDataSet(FFiltro.get());
    FConsulta = TBase::Create<TCns_NotaFiscal>(this);
    auto *lLayout = new QVBoxLayout(this);
    auto *lPaginas = new TPageControl(this);
    lPaginas->SetName(S("PgCtrl_Principal"));
    FPaginas = lPaginas;
    lLayout->addWidget(FPaginas, 1);
    FConstrutor->Paginas(FPaginas, TPapelConteiner::Consulta);
    FConstrutor->Fonte(S("Filtro"), FFonteFiltro.get());
    // The grid takes its columns from a first, empty result.
    FConsulta->FEmpresaId = -1;
    FConsulta->Abrir();
    // The query has to be open by now: the source is bound to its dataset and Montar then builds
    // the grid on it.
    FFonteConsulta->SetDataSet(FConsulta->DtSet());
    FConstrutor->Fonte(S("Consulta"), FFonteConsulta.get());
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
    // "Informações Adicionais" is kept hidden and empty.
    FPaginas->setTabVisible(1, false);
    FPaginas->setCurrentIndex(0);
    // Links a button to a method of this form; a name not found, or not a TButton, is skipped
    // without an error.
    const auto Botao = [this](const char *pNome, void (TfMov_DevolucaoVendaPropria::*pAcao)()) {
        if (auto *b = qobject_cast<TButton *>(Controle(S(pNome))))
            b->OnClick = [this, pAcao](QObject *) { (this->*pAcao)(); };
    };
    Botao("Btn_Pesquisar", &TfMov_DevolucaoVendaPropria::Btn_PesquisarClick);
    Botao("Btn_LimparPesquisa", &TfMov_DevolucaoVendaPropria::Btn_LimparPesquisaClick);
    Botao("Btn_Executar", &TfMov_DevolucaoVendaPropria::Btn_ExecutarClick);
    for (const char *c : {"EMPRESA", "CLIENTE"})
        if (auto *e = dynamic_cast<TCustomLineEdit *>(Controle(S(c) == QLatin1String("EMPRESA") ? S("BtnEd_Empresa")
                                                                                                : S("BtnEd_Cliente"))))
            e->OnExit = [this, c](QObject *) { CodigoSaiu(c); };
    // One company alone is the only one searched.
    if (QWidget *w = Controle(S("BtnEd_Empresa")))
        w->setEnabled(GSysCfg() && GSysCfg()->Geral()->MultiEmpresa);
    // The first match wins, and a used key is set to 0. Esc, F4 and F5 are tested before the
    // builder's shortcuts, and the common handling gets only what is left.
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
        // F5 searches for the code of the box that has the focus. Anywhere else lCampo is null and
        // the key goes on to the handlers below.
        if (Key == Qt::Key_F5) {
            const QWidget *f = QApplication::focusWidget();
            const char *lCampo = f == Controle(S("BtnEd_Empresa")) ? "EMPRESA"
                                 : f == Controle(S("BtnEd_Cliente")) ? "CLIENTE"
                                                                     : nullptr;
            if (lCampo) {
                Key = 0;
                Pesquisa(lCampo);
                return;
            }
        }
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    // Last, because it needs the controls, their sources and the query object. It also closes the
    // empty result opened above.
    LimpaFiltros();
}

// The builder, which was given both sources, is deleted first; then the source bound to the
// query's dataset is let go, ahead of the remaining members.
TfMov_DevolucaoVendaPropria::~TfMov_DevolucaoVendaPropria()
{
    delete FConstrutor;
    FFonteConsulta.reset();
}

QWidget *TfMov_DevolucaoVendaPropria::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

// Posts a pending edit so that the value just typed counts, then reads the code with null as 0,
// the value the callers take for "not filled in".
qint32 TfMov_DevolucaoVendaPropria::Inteiro(const char *pCampo) const
{
    if (FFiltro->State() == dsEdit || FFiltro->State() == dsInsert)
        FFiltro->Post();
    const TField *f = FFiltro->FieldByName(S(pCampo));
    return f->IsNull() ? 0 : f->AsInteger();
}

// The counterpart of Inteiro: 0 is stored as null, so the box looks empty instead of showing a
// zero. The name beside the box is not touched; CodigoSaiu has to follow for that.
void TfMov_DevolucaoVendaPropria::SetCodigo(const char *pCampo, qint32 pValor)
{
    FFiltro->Edit();
    if (pValor == 0)
        FFiltro->FieldByName(S(pCampo))->Clear();
    else
        FFiltro->FieldByName(S(pCampo))->SetAsInteger(pValor);
    FFiltro->Post();
}

// Brings the name label in line with the code in its box. It runs when a box is left, and also
// from Pesquisa and LimpaFiltros, which change the code from the program without the user leaving
// the box.
void TfMov_DevolucaoVendaPropria::CodigoSaiu(const char *pCampo)
{
    const bool lEmpresa = QLatin1String(pCampo) == QLatin1String("EMPRESA");
    auto *l = qobject_cast<QLabel *>(Controle(lEmpresa ? S("Lbl_Empresa") : S("Lbl_Cliente")));
    const qint32 lCodigo = Inteiro(pCampo);
    const QString v = lCodigo == 0 ? QString()
                      : lEmpresa   ? TextosChave::EmpresaNome(Variant(lCodigo))
                                   : TextosChave::Cliente(Variant(lCodigo));
    // A code that is not a company (or not a customer) does not stay.
    if (v.isEmpty()) {
        // For an unknown code such as 999 the lookup is empty, so the field goes back to null and
        // the label is cleared. With no code the field is already null and only the label needs
        // clearing.
        if (lCodigo != 0)
            SetCodigo(pCampo, 0);
        if (l)
            l->clear();
        return;
    }
    if (l)
        l->setText(v);
}

// Opens the lookup for companies or customers. A result of 0 means nothing was chosen and keeps
// the present code; otherwise the code is stored, its name shown and the focus moved on, from
// company to customer and from customer to the first date.
void TfMov_DevolucaoVendaPropria::Pesquisa(const char *pCampo)
{
    const bool lEmpresa = QLatin1String(pCampo) == QLatin1String("EMPRESA");
    const qint32 v = lEmpresa ? TPZ_Consulta::Empresa() : TPZ_Consulta::Cliente();
    if (v == 0)
        return;
    SetCodigo(pCampo, v);
    CodigoSaiu(pCampo);
    TPZ_Interface::SetFocus(Controle(lEmpresa ? S("BtnEd_Cliente") : S("Ed_DataInicial")));
}

// Puts the screen into its starting state, both at opening and on F4 or the button. The company is
// filled in again instead of being left empty, since Btn_PesquisarClick refuses to search without
// one.
void TfMov_DevolucaoVendaPropria::LimpaFiltros()
{
    qint32 lEmpresa = GSysCfg() ? GSysCfg()->Geral()->CfgDefault()->EmpresaId : 0;
    // Without a default company the one signed in is the company searched.
    if (lEmpresa == 0 && DadosGerais)
        lEmpresa = DadosGerais->EmpresaID();
    FFiltro->Edit();
    for (const char *c : {"CLIENTE", "NRO_NOTA", "DATA_INICIAL", "DATA_FINAL"})
        FFiltro->FieldByName(S(c))->Clear();
    // The default period comes as two texts, which are read back as day/month/year, so
    // "05/03/2024" is the 5th of March. A text that is no valid date leaves its field null, as
    // cleared above.
    const auto [lInicial, lFinal] =
        TPZ_Date::PeriodoPesquisaPadrao(SysCfgGeralPadrao().PesquisaDataPadrao, QDate::currentDate());
    const QDate di = QDate::fromString(lInicial, QStringLiteral("dd/MM/yyyy"));
    const QDate df = QDate::fromString(lFinal, QStringLiteral("dd/MM/yyyy"));
    if (di.isValid())
        FFiltro->FieldByName(S("DATA_INICIAL"))->SetAsDateTime(QDateToDateTime(di));
    if (df.isValid())
        FFiltro->FieldByName(S("DATA_FINAL"))->SetAsDateTime(QDateToDateTime(df));
    FFiltro->Post();
    // After the Post, because SetCodigo opens and posts an edit of its own. The two calls that
    // follow refresh the labels: the company's gets its name, the customer's is emptied.
    SetCodigo("EMPRESA", lEmpresa);
    CodigoSaiu("EMPRESA");
    CodigoSaiu("CLIENTE");
    FConsulta->LimpaFiltro();
    // With the query closed, the old rows can no longer be used: Btn_ExecutarClick demands an
    // active dataset.
    FConsulta->Fechar();
    TPZ_Interface::SetFocus(Controle(S("BtnEd_Cliente")));
}

void TfMov_DevolucaoVendaPropria::Btn_LimparPesquisaClick()
{
    LimpaFiltros();
}

void TfMov_DevolucaoVendaPropria::Btn_PesquisarClick()
{
    const qint32 lEmpresa = Inteiro("EMPRESA");
    if (lEmpresa == 0)
        throw TExceptionValidacao(S("Selecione uma Empresa!"));
    // The query is closed, given its new filters and opened again, so the grid shows rows of one
    // search only.
    FConsulta->Fechar();
    FConsulta->FEmpresaId = lEmpresa;
    // Every filter as it stands now: a filter emptied searches without it.
    FConsulta->FCadastroId = Inteiro("CLIENTE");
    FConsulta->FNroNota = Inteiro("NRO_NOTA");
    const TField *di = FFiltro->FieldByName(S("DATA_INICIAL"));
    const TField *df = FFiltro->FieldByName(S("DATA_FINAL"));
    // The period counts only when both dates are filled. With just one of them, both limits are
    // passed as 0 and the search runs without the typed date.
    FConsulta->FPeriodoInicial = di->IsNull() || df->IsNull() ? 0 : di->AsDateTime();
    FConsulta->FPeriodoFinal = di->IsNull() || df->IsNull() ? 0 : df->AsDateTime();
    // Conditions fixed by this screen and not offered to the user; they are set on every search,
    // next to the filters that come from the boxes.
    FConsulta->FPorEntradaSaida = false;
    FConsulta->FTipoPedidoTipo = 0;
    FConsulta->FModeloNota = ModNt_NF;
    FConsulta->FComNFE = true;
    FConsulta->Abrir();
    TPZ_Interface::SetFocus(Controle(S("DBGrd_Consulta")));
}

// Generates the return for the row the grid is on. The checks come first: an open, non-empty
// result and an order type registered for own returns, without which the worker is not even
// created.
void TfMov_DevolucaoVendaPropria::Btn_ExecutarClick()
{
    TAbsDataSetPaginado *d = FConsulta->DtSet();
    if (!d || !d->Active() || d->IsEmpty())
        throw TExceptionValidacao(S("Selecione uma Nota Fiscal!"));
    // Read before the copy starts, so the source is fixed whatever happens to the grid's position
    // later.
    const qint32 lNota = d->FieldByName(S("ID"))->AsInteger();
    const qint32 lTipo = TipoPedidoDevolucaoPropria();
    if (lTipo == 0)
        throw TExceptionValidacao(
            S("Não há um Tipo de Pedido de Devolução de venda de emissão própria cadastrado!"));
    try {
        // A worker for this one run, freed on every way out, exceptions included.
        std::unique_ptr<TOtr_CopiaNotaFiscal> c(TBase::Create<TOtr_CopiaNotaFiscal>(nullptr));
        c->NotaID = lNota;
        c->Tipo = lTipo;
        c->GerarPedido = false;
        // Kind 4 is not among the choices of the copy screen, which offers 0 to 2. Customer and
        // company are not set here, unlike on that screen; only the note, the order type and the
        // refusal of a generated order are passed.
        c->Executar(4);
        FNotaGerada = c->IDGerado;
        // No invoice and no exception: the method ends quietly, with the form open and the search
        // result still there.
        if (FNotaGerada == 0)
            return;
        if (AbrirNota())
            AbrirNota()(FNotaGerada);
        else
            TPZ_Interface::OpenFormSetLink(S("TfMov_NotaFiscal"), FNotaGerada, Variant());
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const Exception &e) {
        throw TExceptionValidacao(e.Message());
    } catch (const std::exception &e) {
        throw TExceptionValidacao(QString::fromUtf8(e.what()));
    }
}
