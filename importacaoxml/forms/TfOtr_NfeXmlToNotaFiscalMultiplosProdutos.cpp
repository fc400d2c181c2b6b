/*
 * Shows the items of an invoice import in a modal grid and returns whether the operator confirmed
 * them. Executar is the way in: it builds the form on the stack, shows it, writes the combo's
 * answer back to the list and returns FConfirmacao. Two constant tables describe the columns and
 * controls; TConstrutorTela turns them into widgets, which the constructor then fetches by name
 * and wires to the handlers. Matching, unit checks and row colours are asked of the list, so a
 * handler that may change them ends by repainting the grid.
 */
#include "importacaoxml/forms/TfOtr_NfeXmlToNotaFiscalMultiplosProdutos.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "Auxiliares.h"
#include "DBGrids.h"
#include "StdCtrls.h"
#include "TAbsDtSrc.h"
#include "TAbsMemDataSet.h"
#include "TAplicacaoGuardada.h"
#include "TField.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "TRegistroFormularios.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/forms/ifOtr_ConsultaTipo.h"
#include "importacaoxml/TOtr_NotaFiscalVerificaListaProdutos.h"
#include "produto/forms/TfCad_ProdutoConversao.h"
#include "produto/forms/TfCad_UnidadeSemelhante.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "uT_TipoComumException.h"

namespace {

using T = TTipoControle;

// The order matters: index 0 is "Sim", the index Executar compares with, and index 1 is the "Não"
// that the constructor preselects.
TItensTela SimNao(TBaseSistema *)
{
    return ItensDeTextos({S("Sim"), S("Não")});
}

// The grid paints with these colours, so legend and rows agree; their order is the
// list's colour index.
TItensTela Legenda(TBaseSistema *)
{
    return {{S("#FFFFFF"), S("  Produto Novo")},
            {S("#A6CAF0"), S("  Produto Cadastrado no Sistema")},
            {S("#FF9F9F"), S("  Produto Inativo")},
            {S("#E7EA7B"), S("  Class. Fiscal divergente no Sistema e XML")},
            {S("#FBAA75"), S(" Sem unidade de conversão / semelhante (Duplo clique no item pra inserir)")}};
}

// Campo is also the key handed to CorDaCelula when a cell is painted. Barcode, product unit and
// the two quantities are not marked SomenteLeitura; the other columns are.
constexpr TColunaTela kColunas[] = {
    {.Campo = "CODIGO_PRODUTO_BASE", .Titulo = "Cód. de Barras", .Largura = 123},
    {.Campo = "UNIDADE_PRODUTO", .Titulo = "Un. Produto", .Largura = 65},
    {.Campo = "QTDE_PRODUTO", .Titulo = "Qtde. Produto", .Largura = 76},
    {.Campo = "DESCRICAO_PRODUTO_BASE", .Titulo = "Produto Sistema", .Largura = 351, .SomenteLeitura = true},
    {.Campo = "CLASSIFICACAO_PRODUTO", .Titulo = "Class. Fiscal Sistema", .Largura = 119, .SomenteLeitura = true},
    {.Campo = "CODIGO_PRODUTO_XML", .Titulo = "Cód. XML", .Largura = 126, .SomenteLeitura = true},
    {.Campo = "UNIDADE_XML", .Titulo = "Un. XML", .Largura = 58, .SomenteLeitura = true},
    {.Campo = "QTDE_XML", .Titulo = "Qtde. XML"},
    {.Campo = "DESCRICAO_PRODUTO_XML", .Titulo = "Produto XML", .Largura = 475, .SomenteLeitura = true},
    {.Campo = "CLASSIFICACAO_FISCAL_XML", .Titulo = "Class. Fiscal XML", .Largura = 110, .SomenteLeitura = true},
};

// The constructor looks these controls up by Nome, and a Pagina must match a container it sets up,
// so a renaming has to be made in both places.
constexpr TControleTela kControles[] = {
    {.Nome = "CmbBox_ProdutosNovos", .Caption = "Validar inserção das informações da Base Legal:", .Tipo = T::Combo,
     .Pagina = "Pn_Topo", .Itens = SimNao},
    {.Nome = "Lgd_Produtos", .Tipo = T::Legenda, .Pagina = "Pn_Topo", .Itens = Legenda},
    {.Nome = "DbGrd_Produtos", .Tipo = T::GradeDetalhe, .Pagina = "Pn_Grade", .Colunas = kColunas},
    {.Nome = "Btn_Confirmar", .Caption = "Confirmar [F10]", .Tipo = T::Botao, .Tecla = Qt::Key_F10},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar [F9]", .Tipo = T::Botao, .Tecla = Qt::Key_F9},
};

}  // namespace

// When pLista is null and the owner is not a list, the cast leaves FLista null; the form is then
// built without a data source and without the grid handlers.
TfOtr_NfeXmlToNotaFiscalMultiplosProdutos::TfOtr_NfeXmlToNotaFiscalMultiplosProdutos(
    TComponent *AOwner, TOtr_NotaFiscalVerificaListaProdutos *pLista)
    : TModal(AOwner), FLista(pLista ? pLista : dynamic_cast<TOtr_NotaFiscalVerificaListaProdutos *>(AOwner)),
      FConstrutor(std::make_unique<TConstrutorTela>(this, kControles))
{
    SetName(S("fOtr_NfeXmlToNotaFiscalMultiplosProdutos"));
    SetCaption(S("Importação de Nota Fiscal Eletrônica - selecionar produto correspondente"));
    SetKeyPreview(true);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    auto *lLayout =
        FConstrutor->LinhasSobreBotoes(this, S("Pn_Grade"), true, TPapelConteiner::Consulta, TPapelConteiner::Consulta);
    auto *lTopo = new QWidget(this);
    lTopo->setObjectName(S("Pn_Topo"));
    auto *lTopoLayout = new QVBoxLayout(lTopo);
    lTopoLayout->setContentsMargins(0, 0, 0, 0);
    lLayout->insertWidget(0, lTopo);
    // The combo and the legend name Pn_Topo as their Pagina, so the container is handed over
    // before Montar creates the controls.
    FConstrutor->Conteiner(S("Pn_Topo"), lTopo, lTopoLayout, 0, TPapelConteiner::Consulta);
    if (FLista) {
        FDtSrc = FLista->FDtSrcItem;
        FConstrutor->Fonte(QString(), FDtSrc);
    }
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    TPZ_Interface::FinalizarLotesDataSource();
    // These lookups come after Montar, which creates the widgets. A control of another class gives
    // null from qobject_cast, hence the tests before each use.
    DbGrd_Produtos = qobject_cast<TDBGrid *>(Controle(S("DbGrd_Produtos")));
    CmbBox_ProdutosNovos = qobject_cast<QComboBox *>(Controle(S("CmbBox_ProdutosNovos")));
    if (CmbBox_ProdutosNovos)
        CmbBox_ProdutosNovos->setCurrentIndex(1);
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_Confirmar"))))
        b->OnClick = [this](QObject *) { Btn_ConfirmarClick(); };
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_Cancelar"))))
        b->OnClick = [this](QObject *) { Btn_CancelarClick(); };
    if (DbGrd_Produtos && FLista) {
        DbGrd_Produtos->OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
            if (Key == Qt::Key_F5) {
                // Zeroing the key marks it as handled, so F5 opens the lookup and does nothing
                // else.
                Key = 0;
                DispararEvento([this] { DbGrd_ProdutosEditButtonClick(); });
            }
        };
        QObject::connect(DbGrd_Produtos, &QAbstractItemView::doubleClicked, this,
                         [this] { DispararEvento([this] { DbGrd_ProdutosDblClick(); }); });
        DbGrd_Produtos->OnDrawColumnCell = [this](QObject *, const QRect &r, int c, TColumn &k, TGridDrawState s) {
            // RecNoDesenho counts records from 1 and the list counts rows from 0: the first record
            // drawn is row 0.
            const int lLinha = DbGrd_Produtos->RecNoDesenho() - 1;
            const int lCor = FLista->CorDaCelula(lLinha, k.FieldName);
            // A negative colour leaves the brush as the grid set it. Otherwise the number is a
            // position in the legend, so 2 paints the "Produto Inativo" colour.
            if (lCor >= 0) {
                const QColor q = FConstrutor->CorLegenda(S("Lgd_Produtos"), lCor);
                if (q.isValid())
                    DbGrd_Produtos->Canvas().Brush.Color = QColorToColor(q);
            }
            DbGrd_Produtos->Canvas().Font.SetColor(clBlack);
            DbGrd_Produtos->Canvas().Font.SetBold(FLista->NegritoDaLinha(lLinha));
            // Brush and font are set before this call because it paints the cell with the canvas
            // as it stands.
            DbGrd_Produtos->DefaultDrawColumnCell(r, c, k, s);
        };
    }
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // The constructor gets the key first so that the shortcuts declared in kControles win;
        // Escape acts as Cancel, and what is left goes to the common key handling.
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Btn_CancelarClick();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    // 90 % of the work area of the screen the program runs on.
    if (const QScreen *t = QGuiApplication::primaryScreen()) {
        const QRect a = t->availableGeometry();
        // A work area of 1920 x 1040 gives 1728 x 936. One 1366 wide gives 1229, which the minimum
        // width set below raises to 1300.
        resize(int(std::lround(a.width() * 0.9)), int(std::lround(a.height() * 0.9)));
    }
    // Wide enough for the whole legend.
    setMinimumSize(1300, 400);
}

TfOtr_NfeXmlToNotaFiscalMultiplosProdutos::~TfOtr_NfeXmlToNotaFiscalMultiplosProdutos() = default;

QWidget *TfOtr_NfeXmlToNotaFiscalMultiplosProdutos::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

// The rows' colours follow the list's state, which a lookup or a registration just changed.
void TfOtr_NfeXmlToNotaFiscalMultiplosProdutos::RepintarProdutos()
{
    if (DbGrd_Produtos)
        DbGrd_Produtos->viewport()->update();
}

void TfOtr_NfeXmlToNotaFiscalMultiplosProdutos::DbGrd_ProdutosEditButtonClick()
{
    // The product ID is passed on as the lookup returned it, so EscolherProduto also receives the
    // result of a lookup left without a choice.
    const qint32 lProduto = TPZ_Consulta::Produto();
    FLista->EscolherProduto(lProduto);
    RepintarProdutos();
}

void TfOtr_NfeXmlToNotaFiscalMultiplosProdutos::DbGrd_ProdutosDblClick()
{
    // IsEmpty is tested first so that the unit checks run with a current row. If either check is
    // true there is nothing to register and the operator is not asked.
    if (FLista->TmpDtSetItem->IsEmpty() || FLista->VerificaUnidadeConversao() || FLista->VerificaUnidadeSemelhante())
        return;
    const quint8 r = TfOtr_ConsultaTipo::TipoCadastroUnidade();
    // 0 opens the conversion registration and 1 the similar unit one; another value closes the
    // question without doing anything.
    if (r == 0)
        CadastrarUnidadeConversao();
    else if (r == 1)
        CadastrarUnidadeSemelhante();
}

void TfOtr_NfeXmlToNotaFiscalMultiplosProdutos::CadastrarUnidadeConversao()
{
    // Tested here too because the method is public and can be called without going through the
    // double click.
    if (FLista->VerificaUnidadeConversao())
        return;
    const TFormClass *c = TRegistroFormularios::Procurar(S("TfCad_ProdutoConversao"));
    if (!c)
        throw TExceptionRecursoNaoDisponivel(S("O cadastro de unidades de conversão não está disponível."));
    // Created without an owner, so the unique_ptr destroys the form, also when an exception leaves
    // the method. If the cast below fails, the form still opens, just without the product and unit
    // filled in.
    std::unique_ptr<TForm> f(c->Criar(nullptr));
    if (auto *t = dynamic_cast<TfCad_ProdutoConversao *>(f.get()))
        t->IncluirUnidadeconversao(FLista->TmpDtSetItem->FieldByName(S("ID_PRODUTO"))->AsInteger(),
                                   FLista->TmpDtSetItem->FieldByName(S("UNIDADE_XML"))->AsString());
    f->ShowModal();
    RepintarProdutos();
}

void TfOtr_NfeXmlToNotaFiscalMultiplosProdutos::CadastrarUnidadeSemelhante()
{
    // The similar unit is attached to the product's main unit, which is found from the current
    // row's ID_PRODUTO, not to the product itself.
    const qint32 lUnidade =
        TOtr_NotaFiscalVerificaListaProdutos::UnidadePrincipal(FLista->TmpDtSetItem->FieldByName(S("ID_PRODUTO"))->AsInteger());
    if (FLista->VerificaUnidadeSemelhante())
        return;
    const TFormClass *c = TRegistroFormularios::Procurar(S("TfCad_UnidadeSemelhante"));
    if (!c)
        throw TExceptionRecursoNaoDisponivel(S("O cadastro de unidades semelhantes não está disponível."));
    std::unique_ptr<TForm> f(c->Criar(nullptr));
    if (auto *t = dynamic_cast<TfCad_UnidadeSemelhante *>(f.get()))
        t->IncluirUnidadeSemelhante(lUnidade, FLista->TmpDtSetItem->FieldByName(S("UNIDADE_XML"))->AsString());
    f->ShowModal();
    RepintarProdutos();
}

void TfOtr_NfeXmlToNotaFiscalMultiplosProdutos::Btn_ConfirmarClick()
{
    // Cleared first so that an exception from ConferirUnidades leaves the screen open and
    // unconfirmed. The modal result is set last, after the notice about new products has been
    // shown.
    FConfirmacao = false;
    const bool lNovos = FLista->ConferirUnidades();
    FConfirmacao = true;
    if (lNovos)
        TPortaMensagem::Avisar(S("Os novos produtos serão pré-cadastrados automaticamente,") +
                               S("\rporem é necessario editar e concluir os cadastros para movimentos futuros!"));
    SetModalResult(mrOk);
}

void TfOtr_NfeXmlToNotaFiscalMultiplosProdutos::Btn_CancelarClick()
{
    FConfirmacao = false;
    SetModalResult(mrCancel);
}

bool TfOtr_NfeXmlToNotaFiscalMultiplosProdutos::Executar(TOtr_NotaFiscalVerificaListaProdutos *pLista)
{
    TfOtr_NfeXmlToNotaFiscalMultiplosProdutos f(nullptr, pLista);
    f.ShowModal();
    // Read while the form still exists, and stored on cancel as well as on confirm. Index 0 is
    // "Sim"; a missing combo counts as "Não". pLista must not be null.
    pLista->SetAdicionaInfo(f.CmbBox_ProdutosNovos && f.CmbBox_ProdutosNovos->currentIndex() == 0);
    return f.FConfirmacao;
}
