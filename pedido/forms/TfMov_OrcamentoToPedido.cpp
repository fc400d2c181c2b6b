/*
 * Shows a quote's items in a grid whose one editable column is the quantity to generate, and runs
 * the movement on them when "Gerar" is pressed. The grid works directly on the dataset of the
 * TMov_OrcamentoToPedido that the dialog owns, so typed quantities reach Execute without copying.
 * The outcome is left in FResult next to the modal result, and FExecutando refuses to close the
 * dialog while the movement runs.
 */
#include "pedido/forms/TfMov_OrcamentoToPedido.h"

#include "Auxiliares.h"
#include "TAbsMemDataSet.h"
#include "TDataSource.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TForm.h"
#include "TPortaMensagem.h"
#include "TAbsDataBase.h"
#include "pedido/TMov_VendaPedido.h"
#include "uT_TipoComumException.h"

namespace {

constexpr TColunaTela kColunas[] = {
    {.Campo = "SEQUENCIA", .Titulo = "Seq.", .Largura = 67, .SomenteLeitura = true},
    {.Campo = "COD_BARRA", .Titulo = "Cod. Barra", .Largura = 141, .SomenteLeitura = true},
    {.Campo = "DESCRICAO", .Titulo = "Descrição", .Largura = 420, .SomenteLeitura = true},
    {.Campo = "ESTOQUE", .Titulo = "Estoque", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "VALOR_UNITARIO", .Titulo = "Valor Un.", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "QUANTIDADE", .Titulo = "Quantidade", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "QUANTIDADE_GERAR", .Titulo = "Quant. à Gerar", .Largura = 100},
};

constexpr TControleTela kLinhas[] = {
    {.Nome = "DBGrid_Principal", .Tipo = TTipoControle::GradeDetalhe, .Pagina = "Pn_Dados", .Colunas = kColunas},
    {.Nome = "Btn_Gerar", .Caption = "Gerar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes",
     .MesmaLinha = true},
};

}  // namespace

// The movement is created before the base is built, because the base constructor takes its
// dataset; the private constructor then keeps the pointer in FMovimento, which owns it.
TfMov_OrcamentoToPedido::TfMov_OrcamentoToPedido(TComponent *AOwner, TMov_VendaPedido *pPedido,
                                                 TMov_VendaPedidoItem *pItem)
    : TfMov_OrcamentoToPedido(AOwner, new TMov_OrcamentoToPedido(nullptr, true, pPedido, pItem))
{
}

TfMov_OrcamentoToPedido::TfMov_OrcamentoToPedido(TComponent *AOwner, TMov_OrcamentoToPedido *pMovimento)
    : TfOtr_AvisoVenda(AOwner, S("fMov_OrcamentoToPedido"), S("Geração de Venda por Orçamento"), kLinhas, {},
                       pMovimento->DtSet()),
      FMovimento(pMovimento)
{
    setMinimumSize(1106, 420);
    // The grid edits quantities only: it never takes a row.
    DtSet()->BeforeInsert = [](TDataSet *) { throw EAbort(QString()); };
    DtSet()->First();
    AoClicar("Btn_Gerar", [this] { Btn_GerarClick(); });
    AoClicar("Btn_Cancelar", [this] { Btn_CancelarClick(); });
    // The handler already installed is kept and still gets the other keys; Escape is consumed here
    // so that it goes through the cancel question.
    const auto lTeclas = OnKeyDown;
    OnKeyDown = [this, lTeclas](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Btn_CancelarClick();
            return;
        }
        if (lTeclas)
            lTeclas(Sender, Key, Shift);
    };
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !FExecutando; };
}

TfMov_OrcamentoToPedido::~TfMov_OrcamentoToPedido()
{
    // FMovimento belongs to this class and dies before the inherited members, so the data source
    // must let go of its dataset first.
    DtSet()->BeforeInsert = nullptr;
    FFonte.reset();
}

void TfMov_OrcamentoToPedido::Btn_GerarClick()
{
    // A quantity still being typed is posted first, otherwise Execute would work with the old
    // value.
    if (DtSet()->State() == dsEdit)
        DtSet()->Post();
    FExecutando = true;
    // Clears the flag when Execute throws as well; the dialog then stays open with no modal result
    // set.
    struct TFim {
        bool &f;
        ~TFim() { f = false; }
    } lFim{FExecutando};
    FResult = FMovimento->Execute();
    // Cleared before SetModalResult, since OnCloseQuery refuses a close while it is true.
    FExecutando = false;
    SetModalResult(mrOk);
}

void TfMov_OrcamentoToPedido::Btn_CancelarClick()
{
    if (!TPortaMensagem::Perguntar(S("Deseja realmente cancelar a geração do pedido?"), false))
        return;
    FResult = false;
    SetModalResult(mrCancel);
}
