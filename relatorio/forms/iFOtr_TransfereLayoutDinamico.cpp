/*
 * A modal form that copies a layout or a dynamic report from the model database into this one.
 * Model, company and genre narrow the choice; the search or a typed number fills the layout box,
 * ExitShowPesquisa turns that number into a description, and the button starts the transfer.
 * TTransfereLayoutDinamico does the database work and is built by Preparar on the model and local
 * connections. FModelo, with the tables found in the model, decides between the layout path and
 * the report path. A derived form fixes the model to dynamic reports and gives its caller the
 * chosen number.
 */
#include "relatorio/forms/iFOtr_TransfereLayoutDinamico.h"

#include <QKeyEvent>
#include <QVBoxLayout>

#include "RzCtrls.h"
#include "StdCtrls.h"
#include "TBaseDadosPadrao.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "TPZ_Interface.h"
#include "TPesquisasNomeadas.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/settings/TSysCfgGeral.h"
#include "config/TSysCfgGlobals.h"
#include "relatorio/consultas/bPZ_ConsultaRelatorioDinamico.h"
#include "uT_TipoComumException.h"
#include "enums/TRelatorioDinamicoModelo.h"
#include "enums/TStringFiltro.h"

namespace {

// The form whose layout box the search serves (one modal transfer at a time).
TfOtr_TransfereLayoutDinamico *gAtual = nullptr;

// The catalogue entry and the layout box must carry this same name, or the box's button finds no
// search.
const char *const kPesquisa = "TransfereLayout.Layout";

// Sorts a copy for display, so a position in the combo is not the model's number;
// CmbBox_ModeloExit goes back through the text.
TItensTela ItensModelos(TBaseSistema *)
{
    QStringList l = TfOtr_TransfereLayoutDinamico::NomesModelos();
    l.sort();
    return ItensDeTextos(l);
}

// Declares the search once for all forms. The entry stays in the catalogue after a form closes, so
// it reaches the open form through gAtual instead of capturing one. It returns an empty value
// because ShowPesquisa writes the box itself.
void DeclararPesquisa()
{
    if (!TPesquisasNomeadas::Catalogo().Contem(QLatin1String(kPesquisa)))
        TPesquisasNomeadas::Catalogo().Declarar(QLatin1String(kPesquisa), [] {
            if (gAtual)
                gAtual->ShowPesquisa();
            return Variant();
        });
}

// The constructor looks the controls up by these names and uses several without a null check, so a
// rename has to be made in both places. Company and genre have no items here: they come from the
// model database when the form is shown.
constexpr TControleTela kControles[] = {
    {.Nome = "CmbBox_Modelo", .Caption = "Modelo", .Tipo = TTipoControle::Combo, .Itens = ItensModelos},
    {.Nome = "CmbBox_Empresa", .Caption = "Empresa", .Tipo = TTipoControle::Combo},
    {.Nome = "CmbBox_Genero", .Caption = "Gênero", .Tipo = TTipoControle::Combo},
    {.Nome = "BtnEd_Layout", .Caption = "Layout", .Tipo = TTipoControle::BotaoEdit, .Tamanho = 9,
     .Pesquisa = kPesquisa},
    {.Nome = "Lbl_Layout", .Tipo = TTipoControle::Rotulo, .MesmaLinha = true},
    {.Nome = "Btn_Transfere", .Caption = "Transferir Layout", .Tipo = TTipoControle::Botao, .Tecla = Qt::Key_F10},
};

}  // namespace

const QStringList &TfOtr_TransfereLayoutDinamico::NomesModelos()
{
    static const QStringList l = {
        "Todos", "Minuta de Despacho", "Pedido de Venda", "Duplicata", "Entrega", "Conferência de Pedido", "Orçamento",
        "Pedido de Compra", "Representação de Fornecedor", "Vale Troca", "Ordem de Produção", "Gôndola",
        "Volume - NFE", "Volume - Pedido", "Código de Barras", "NFE", "Mala Direta", "Relatório Dinamico", "Encomenda",
        "Documento Auxiliar", "Pedido de Ajuste / Movimentação", "Cobrança Eletrônica", "Catálogo", "Ordem de Serviço",
        "Separação de Produtos", "Devolução de Conferência", "Remessa/Transferencia", "Carnê", "Recibo",
        "Romaneio de Cargas", "Lista Escolar", "Impressão de Cozinha", "Impressão de Cancelamento de Cozinha",
        "Lista de Casamento", "Consignação Movimento", "Etiqueta de Frete", "Devolução de Compra", "Comodato Movimento",
        "Etiqueta de Frete (Sem Contrato)", "Etiqueta de Danfe Simplificada", "Fatura Mensalidade", "Boleto",
        "Devolução de Venda"};
    return l;
}

// Takes ownership of the model connection. It may be null, in which case Preparar connects when
// the transfer is first needed.
TfOtr_TransfereLayoutDinamico::TfOtr_TransfereLayoutDinamico(TComponent *AOwner, std::unique_ptr<TAbsDataBase> pModelo)
    : TModal(AOwner), FZelnar_DB(std::move(pModelo))
{
    SetName(QStringLiteral("fOtr_TransfereLayoutDinamico"));
    SetCaption(QStringLiteral("Transfere Layout Dinâmico"));
    SetKeyPreview(true);
    SetPosition(poScreenCenter);
    if (FZelnar_DB)
        Preparar();
    DeclararPesquisa();
    FConstrutor = new TConstrutorTela(this, kControles);
    auto *lLayout = new QVBoxLayout(this);
    FConstrutor->Conteiner(QStringLiteral("Dados"), this, lLayout, 0, TPapelConteiner::Consulta, true);
    FConstrutor->Montar();
    CmbBox_Modelo = dynamic_cast<TComboBox *>(FConstrutor->Controle(QStringLiteral("CmbBox_Modelo")));
    CmbBox_Empresa = dynamic_cast<TComboBox *>(FConstrutor->Controle(QStringLiteral("CmbBox_Empresa")));
    CmbBox_Genero = dynamic_cast<TComboBox *>(FConstrutor->Controle(QStringLiteral("CmbBox_Genero")));
    BtnEd_Layout = dynamic_cast<TCustomLineEdit *>(FConstrutor->Controle(QStringLiteral("BtnEd_Layout")));
    Lbl_Layout = dynamic_cast<TLabel *>(FConstrutor->Controle(QStringLiteral("Lbl_Layout")));
    Lbl_Layout->setMinimumWidth(260);
    TPZ_Interface::SetKeyPress(BtnEd_Layout, &TPZ_Interface::KeyPressNumeric);
    CmbBox_Modelo->OnExit = [this](QObject *) { CmbBox_ModeloExit(); };
    CmbBox_Empresa->OnExit = [this](QObject *) { CmbBox_EmpresaExit(); };
    BtnEd_Layout->OnExit = [this](QObject *) { ExitShowPesquisa(); };
    if (auto *b = dynamic_cast<TButton *>(FConstrutor->Controle(QStringLiteral("Btn_Transfere"))))
        b->OnClick = [this](QObject *) { Btn_TransfereClick(); };
    // From here on the named search serves this form.
    gAtual = this;
    resize(480, 167);
}

TfOtr_TransfereLayoutDinamico::~TfOtr_TransfereLayoutDinamico()
{
    // Cleared just when it still points here, so destroying an older form doesn't unhook a newer
    // one.
    if (gAtual == this)
        gAtual = nullptr;
    // The transfer holds a plain pointer to the model connection, so it is released while
    // FZelnar_DB is still alive.
    FTransfere.reset();
    delete FConstrutor;
}

// Builds the transfer once; later calls return at once, which lets DoShow and Transferencia both
// call it freely.
void TfOtr_TransfereLayoutDinamico::Preparar()
{
    if (FTransfere)
        return;
    if (!FZelnar_DB)
        FZelnar_DB = TTransfereLayoutDinamico::ConectarModelo();
    FTransfere = std::make_unique<TTransfereLayoutDinamico>(FZelnar_DB.get(), TBaseDadosPadrao::BD());
    FTransfere->EmpresaInstalacao = GSysCfg()->Geral()->CIEmpresaID;
    // The question is handed in as a callback, which keeps the dialog in the form. It warns about
    // the SQL because the copied layout will run those queries on this database.
    FTransfere->Confirmar = [](const QString &d) {
        return TPortaMensagem::Perguntar(
            QStringLiteral("\"%1\" será copiado da base modelo para esta base, com as consultas SQL que executa. "
                           "Confirma a transferência?")
                .arg(d),
            false);
    };
}

TTransfereLayoutDinamico &TfOtr_TransfereLayoutDinamico::Transferencia()
{
    Preparar();
    return *FTransfere;
}

void TfOtr_TransfereLayoutDinamico::DoShow()
{
    TModal::DoShow();
    Preparar();
    CmbBox_Modelo->SetItemIndex(0);
    CmbBox_Empresa->clear();
    CmbBox_Empresa->addItems(Transferencia().Empresas());
    if (CmbBox_Empresa->count() > 0) {
        CmbBox_Empresa->SetItemIndex(0);
        // Called by hand, as selecting from code is not leaving the box; without it the genres
        // would stay empty until the user passed through the company.
        CmbBox_EmpresaExit();
    }
    if (CmbBox_Modelo->isEnabled())
        CmbBox_Modelo->setFocus();
}

void TfOtr_TransfereLayoutDinamico::keyPressEvent(QKeyEvent *AEvento)
{
    // The screen's shortcuts, such as F10 on the transfer button, come first; a key they use goes
    // no further.
    if (FConstrutor->Tecla(AEvento->key(), AEvento->modifiers())) {
        AEvento->accept();
        return;
    }
    TModal::keyPressEvent(AEvento);
}

void TfOtr_TransfereLayoutDinamico::CmbBox_ModeloExit()
{
    // Turns the displayed text back into its number, since the combo is sorted. A text not in the
    // list gives -1 and leaves the model as it was.
    const int i = NomesModelos().lastIndexOf(CmbBox_Modelo->currentText());
    if (i >= 0)
        FModelo = TRelatorioDinamicoModelo(i);
}

void TfOtr_TransfereLayoutDinamico::CmbBox_EmpresaExit()
{
    if (CmbBox_Empresa->count() == 0)
        return;
    // Emptied first so genres of the previous company don't mix with those of the new one.
    CmbBox_Genero->clear();
    CmbBox_Genero->addItems(Transferencia().Generos(CmbBox_Empresa->currentText()));
    if (CmbBox_Genero->count() > 0)
        CmbBox_Genero->SetItemIndex(0);
}

// True when the model is the dynamic report and the model database has the report tables. The
// database is asked just for that model, as the first test cuts the second short. Search,
// description and transfer all branch on this answer and must agree.
bool TfOtr_TransfereLayoutDinamico::FluxoRelatorio()
{
    return FModelo == TRDinTp_RelatorioDinamico && Transferencia().ExisteTabelasRelatorio();
}

QString TfOtr_TransfereLayoutDinamico::FiltroPesquisa(qint32 pGenero)
{
    if (FluxoRelatorio())
        return QStringLiteral("(not FK_RELATORIO_ITEM is null) and DESENVOLVIMENTO <> 0");
    // Folder 12 and model 2 give "FK_SYS_RELATORIO_PASTA = 12 and MODELO IN (2)". The report
    // filter above ignores the folder.
    return QStringLiteral("FK_SYS_RELATORIO_PASTA = %1 and MODELO IN (%2)").arg(pGenero).arg(int(FModelo));
}

// Wider than the base form's report filter: it drops the condition on DESENVOLVIMENTO as well as
// the folder.
QString TfOtr_TransfereRelatorioDinamico::FiltroPesquisa(qint32)
{
    return QStringLiteral("(not FK_RELATORIO_ITEM is null)");
}

QString TfOtr_TransfereLayoutDinamico::Descricao(qint32 pID, qint32 pGenero)
{
    // Tested first, because the derived form can also satisfy FluxoRelatorio. Its false goes with
    // a filter that leaves DESENVOLVIMENTO out, while the true below goes with the filter that
    // requires it.
    if (dynamic_cast<TfOtr_TransfereRelatorioDinamico *>(this))
        return Transferencia().DescricaoRelatorio(pID, false);
    if (FluxoRelatorio())
        return Transferencia().DescricaoRelatorio(pID, true);
    return Transferencia().DescricaoLayout(pID, pGenero, int(FModelo));
}

void TfOtr_TransfereLayoutDinamico::ShowPesquisa()
{
    const qint32 lGenero = Transferencia().PastaGenero(CmbBox_Empresa->currentText(), CmbBox_Genero->currentText());
    // The model's own lookups, on the model's connection.
    const qint32 lID = FluxoRelatorio()
                           ? RelatorioDinamico::TPZ_Consulta::RelatorioDinamico(FiltroPesquisa(lGenero),
                                                                               Transferencia().Transacao())
                           : RelatorioDinamico::TPZ_Consulta::LayoutDinamico(FiltroPesquisa(lGenero),
                                                                            Transferencia().Transacao());
    // Zero means nothing was chosen, and the box keeps its content. A chosen number goes through
    // the same check as a typed one.
    if (lID != 0) {
        BtnEd_Layout->SetText(QString::number(lID));
        ExitShowPesquisa();
    }
}

void TfOtr_TransfereLayoutDinamico::ExitShowPesquisa()
{
    if (BtnEd_Layout->Text().trimmed().isEmpty()) {
        Lbl_Layout->SetCaption(QString());
        return;
    }
    const qint32 lGenero = Transferencia().PastaGenero(CmbBox_Empresa->currentText(), CmbBox_Genero->currentText());
    const QString d = Descricao(BtnEd_Layout->Text().trimmed().toInt(), lGenero);
    Lbl_Layout->SetCaption(d);
    // A number with no description under the current choices is removed, so the button doesn't
    // receive it. Text that isn't a number is looked up as 0.
    if (d.isEmpty())
        BtnEd_Layout->SetText(QString());
}

void TfOtr_TransfereLayoutDinamico::Btn_TransfereClick()
{
    const QString t = BtnEd_Layout->Text().trimmed();
    if (t.isEmpty())
        throw TExceptionValidacao(QStringLiteral("É necessário ter um Layout Selecionado!"));
    // Takes the same path as the search, since the number belongs to a report in one case and to a
    // layout in the other. An empty result means no success message.
    const QString d = FluxoRelatorio() ? Transferencia().TransferirRelatorio(t.toInt()) : Transferencia().TransferirLayout(t.toInt());
    if (!d.isEmpty())
        TPortaMensagem::Avisar(QStringLiteral("Layout Importado com Sucesso!"));
}

// The base runs first because it selects the first model and fills the companies; the fixed choice
// would otherwise be overwritten. The model is selected by text, as the combo is sorted, and
// FModelo is set directly since OnExit doesn't run here. With the model box disabled, focus moves
// to the company.
void TfOtr_TransfereRelatorioDinamico::DoShow()
{
    TfOtr_TransfereLayoutDinamico::DoShow();
    SetName(QStringLiteral("fOtr_TransfereRelatorioDinamico"));
    CmbBox_Modelo->setCurrentText(NomesModelos().at(int(TRDinTp_RelatorioDinamico)));
    FModelo = TRDinTp_RelatorioDinamico;
    CmbBox_Modelo->setEnabled(false);
    CmbBox_Empresa->setFocus();
}

void TfOtr_TransfereRelatorioDinamico::Btn_TransfereClick()
{
    // Throws when the layout box is empty, so in that case no number is recorded and the modal
    // result isn't set.
    TfOtr_TransfereLayoutDinamico::Btn_TransfereClick();
    const QString t = BtnEd_Layout->Text().trimmed();
    if (!t.isEmpty()) {
        FModeloID = t.toInt();
        SetModalResult(mrOk);
    }
}

// The model is connected before the form exists: a connection that fails opens nothing.
void TOtr_TransfereLayoutDinamico::TransfereLayoutDinamico()
{
    TfOtr_TransfereLayoutDinamico f(nullptr, TTransfereLayoutDinamico::ConectarModelo());
    f.ShowModal();
}

// Returns 0 when the form closes without mrOk. Otherwise it is the number from the layout box,
// which identifies the report in the model database.
qint32 TOtr_TransfereLayoutDinamico::TransfereRelatorioDinamico()
{
    TfOtr_TransfereRelatorioDinamico f(nullptr, TTransfereLayoutDinamico::ConectarModelo());
    return f.ShowModal() == mrOk ? f.ModeloID() : 0;
}
