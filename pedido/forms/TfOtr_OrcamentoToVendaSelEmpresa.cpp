/*
 * Lets the operator choose companies, look up their stock of the missing products and split the
 * quantities among them. Company tags feed Btn_PesquisarClick, which hands the keys to FDados,
 * runs the query and rebuilds the grid columns to match. Btn_OKClick then has FDados write the
 * result and closes if it agrees. Empresa and Pedido must be set by the caller before the first
 * search, as they are read at that moment.
 */
#include "pedido/forms/TfOtr_OrcamentoToVendaSelEmpresa.h"

#include "Auxiliares.h"
#include "pedido/TCns_PedidoLeituras.h"
#include "DBGrids.h"
#include "TAbsDataBase.h"
#include "TAbsMemDataSet.h"
#include "TBaseDadosPadrao.h"
#include "TDataSource.h"
#include "TForm.h"
#include "TMultiSelect.h"
#include "TPZ_Interface.h"
#include "consulta/bPZ_Consulta.h"
#include "uT_TipoComumException.h"

namespace {

// Each pair is a colour and the legend text shown for it.
TItensTela Cores(TBaseSistema *)
{
    return {{S("#FFFFB9"), S("Preenchimento Incompleto")}, {S("#FF9595"), S("Sem Estoque")}};
}

constexpr TControleTela kLinhas[] = {
    {.Nome = "Btn_Pesquisar", .Caption = "Pesquisar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Dados",
     .Ordem = 1},
    {.Nome = "Lgd_Cores", .Caption = "", .Tipo = TTipoControle::Legenda, .Pagina = "Pn_Botoes", .Itens = Cores},
    {.Nome = "Btn_OK", .Caption = "OK", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes", .MesmaLinha = true},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes",
     .MesmaLinha = true},
};

}  // namespace

TfOtr_OrcamentoToVendaSelEmpresa::TfOtr_OrcamentoToVendaSelEmpresa(TComponent *AOwner, TAbsMemDataSet *pDtSetOrigem,
                                                                   TAbsMemDataSet *pDtSetOtrEmp)
    : TfOtr_AvisoVenda(AOwner, S("fOtr_OrcamentoToVendaSelEmpresa"), S("Pesquisar Estoque nas Outras Empresas"), kLinhas,
                       {}, nullptr,
                       [this](TConstrutorTela *c) {
                           // The company tags and the distribution grid, whose columns follow the companies.
                           auto *m = new TMultiSelect(this);
                           m->SetName(S("Mult_Empresa"));
                           m->SetInsereValorRepetido(false);
                           m->SetEditWidth(55);
                           m->setMinimumWidth(444);
                           // Position 0 puts the tags before the search button, which has order 1,
                           // and the grid follows at 2.
                           c->Colocar(m, S("Pn_Dados"), 0, S("Empresas"));
                           auto *g = new TDBGrid(this);
                           g->SetName(S("DBGrd_Consulta"));
                           g->setMinimumSize(900, 320);
                           c->Colocar(g, S("Pn_Dados"), 2);
                       }),
      FDados(TBase::Create<TOtr_OrcamentoToVendaSelEmpresa>(nullptr, pDtSetOrigem)),
      FFonteGrade(std::make_unique<TDataSource>())
{
    // The callback above runs inside the base constructor, before FMulti and FGrade are
    // initialised. Values stored there would be overwritten by their null initialisers, so the
    // widgets are found by name here.
    FMulti = findChild<TMultiSelect *>(S("Mult_Empresa"));
    FGrade = findChild<TDBGrid *>(S("DBGrd_Consulta"));
    FDados->DtSetOtrEmp = pDtSetOtrEmp;
    setMinimumSize(989, 555);
    FGrade->SetDataSource(FFonteGrade.get());
    FMulti->OnClickButton = [this](QObject *) {
        // Empresa is read at the click, not at construction, so a value set later still keeps the
        // quote's own company out of the lookup. Zero means nothing was picked.
        const qint32 e = TPZ_Consulta::Empresa(S("Cad.ID <> %1").arg(Empresa));
        if (e != 0)
            AdicionarEmpresa(e);
    };
    FMulti->edtOnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_F5) {
            Key = 0;
            FMulti->OnClickButton(FMulti);
        } else if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
            const QString lTexto = FMulti->EditText().trimmed();
            // Enter on an empty edit keeps its Key and is left to the normal handling.
            if (lTexto.isEmpty())
                return;
            Key = 0;
            AdicionarEmpresa(lTexto.toInt());
            FMulti->SetEditText(QString());
        }
    };
    // Digits only in the search edit.
    FMulti->edtOnKeyPress = [](QObject *, QChar &Key) {
        // Codes below 32 pass so that control keys such as Backspace (8) keep working. "7" is kept
        // and "a" is dropped.
        if (!Key.isDigit() && Key.unicode() >= 32)
            Key = QChar();
    };
    AoClicar("Btn_Pesquisar", [this] { Btn_PesquisarClick(); });
    AoClicar("Btn_OK", [this] { Btn_OKClick(); });
    AoClicar("Btn_Cancelar", [this] { SetModalResult(mrCancel); });
    // OK stays disabled until a search has returned rows.
    if (QWidget *b = Controle(S("Btn_OK")))
        b->setEnabled(false);
}

TfOtr_OrcamentoToVendaSelEmpresa::~TfOtr_OrcamentoToVendaSelEmpresa()
{
    // The grid is a child widget and outlives the member FFonteGrade, so it must let go of the
    // source first. The source likewise lets go of the list held by FDados.
    FGrade->SetDataSource(nullptr);
    FFonteGrade->SetDataSet(nullptr);
}

void TfOtr_OrcamentoToVendaSelEmpresa::AdicionarEmpresa(qint32 pEmpresa)
{
    // An empty name means the company is not accepted as a destination, and no tag is added.
    const QString lNome = EmpresaDestinoDoOrcamento(pEmpresa, Empresa);
    if (lNome.isEmpty())
        return;
    FMulti->Add(lNome, Variant(pEmpresa));
}

void TfOtr_OrcamentoToVendaSelEmpresa::MontarColunas()
{
    while (FGrade->ColumnCount() > 0)
        FGrade->DeleteColumn(0);
    FGrade->AddColumn(S("CODIGO_BARRAS"), S("Cod. de Barras"), 120).ReadOnly = true;
    FGrade->AddColumn(S("PRODUTO"), S("Produto"), 300).ReadOnly = true;
    FGrade->AddColumn(S("QUANTIDADE"), S("Qtd. Restante"), 100).ReadOnly = true;
    // Company 3 gets EST_3, read-only, and QTD_3, which the operator may edit. Two companies
    // therefore give 3 + 4 = 7 columns.
    for (qint32 e : FDados->Empresas()) {
        FGrade->AddColumn(S("EST_%1").arg(e), S("Est. ") + FDados->Fantasia(e).left(10), 100).ReadOnly = true;
        FGrade->AddColumn(S("QTD_%1").arg(e), S("Quantidade"), 100);
    }
    FGrade->ColunasAlteradas();
}

void TfOtr_OrcamentoToVendaSelEmpresa::Btn_PesquisarClick()
{
    // Grid and source are detached before the data is cleared and queried again, so the grid never
    // paints old columns over a changing list. They are joined again once the new columns exist.
    FGrade->SetDataSource(nullptr);
    FFonteGrade->SetDataSet(nullptr);
    FDados->Clear();
    for (const Variant &k : FMulti->RetornarListaKey())
        FDados->AddEmpresa(k.AsInteger());
    FDados->Empresa = Empresa;
    FDados->Pedido = Pedido;
    FDados->Consultar();
    FFonteGrade->SetDataSet(FDados->DtSet());
    // Must follow Consultar, because the columns come from the companies FDados holds after the
    // query.
    MontarColunas();
    FGrade->SetDataSource(FFonteGrade.get());
    if (QWidget *b = Controle(S("Btn_OK")))
        b->setEnabled(!FDados->DtSet()->IsEmpty());
}

void TfOtr_OrcamentoToVendaSelEmpresa::Btn_OKClick()
{
    FDados->Execute();
    // When FDados does not ask to close, the window stays open with the split as typed, and Msg is
    // left unchanged.
    if (!FDados->FechaTela)
        return;
    Msg = FDados->Msg;
    SetModalResult(mrOk);
}
