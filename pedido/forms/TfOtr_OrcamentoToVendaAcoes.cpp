/*
 * Offers the ways of dealing with quote items that lack stock and runs the chosen one on an
 * actions object. The window keeps no item data of its own: the grid shows the list of that
 * object, and the result usually comes from it too. The object is either lent by the caller or
 * created and owned here. InstanciarPedido loads an order into it, after which Btn_OKClick maps
 * the radio index to one call.
 */
#include "pedido/forms/TfOtr_OrcamentoToVendaAcoes.h"

#include "Auxiliares.h"
#include "RzDiversos.h"
#include "TAbsMemDataSet.h"
#include "TForm.h"
#include "login/bPZ_ControleUsuario.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"

namespace {

// Indexes 0 to 5 are also the case labels in Btn_OKClick. Adding or reordering an action means
// changing both, and OrcamentoToVendaAcoes() must hold at least this many texts.
constexpr int kAcoesOferecidas = 6;

TItensTela ItensAcoes(TBaseSistema *)
{
    TItensTela r;
    for (int i = 0; i < kAcoesOferecidas; ++i)
        r << qMakePair(QString::number(i), OrcamentoToVendaAcoes().at(i));
    return r;
}

constexpr TColunaTela kColunas[] = {
    {.Campo = "CODIGO_BARRAS", .Titulo = "Código Barras", .Largura = 120, .SomenteLeitura = true},
    {.Campo = "REFERENCIA", .Titulo = "Referência", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "PRODUTO", .Titulo = "Produto", .Largura = 260, .SomenteLeitura = true},
    {.Campo = "SALDO", .Titulo = "Estoque", .Largura = 100, .SomenteLeitura = true},
    {.Campo = "QUANTIDADE", .Titulo = "Quantidade Venda", .Largura = 120, .SomenteLeitura = true},
};

constexpr TControleTela kLinhas[] = {
    {.Nome = "Lbl_Cabecalho", .Caption = "Os seguintes produtos não possuem estoque:", .Tipo = TTipoControle::Rotulo,
     .Pagina = "Pn_Dados"},
    {.Nome = "DBGrd_Consulta", .Tipo = TTipoControle::GradeDetalhe, .Pagina = "Pn_Dados", .Colunas = kColunas,
     .SomenteLeitura = true},
    {.Nome = "RdgGrp_Acoes", .Caption = "Ações", .Tipo = TTipoControle::Radio, .Pagina = "Pn_Dados",
     .Itens = &ItensAcoes},
    {.Nome = "Btn_OK", .Caption = "OK", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes",
     .MesmaLinha = true},
};

}  // namespace

TfOtr_OrcamentoToVendaAcoes::TfOtr_OrcamentoToVendaAcoes(TComponent *AOwner)
    : TfOtr_OrcamentoToVendaAcoes(AOwner, TBase::Create<TOtr_OrcamentoToVendaAcoes>(nullptr))
{
    // The constructor delegated to only borrows the object. Ownership is taken here, so this path
    // deletes it with the window and the lent one does not.
    FAcoesProprias.reset(FAcoes);
}

// pAcoes must not be null, since its list is read while the base window is still being built.
TfOtr_OrcamentoToVendaAcoes::TfOtr_OrcamentoToVendaAcoes(TComponent *AOwner, TOtr_OrcamentoToVendaAcoes *pAcoes)
    : TfOtr_AvisoVenda(AOwner, S("fOtr_OrcamentoToVendaAcoes"), S("Produtos sem Estoque"), kLinhas, {},
                       pAcoes->DtSet()),
      FAcoes(pAcoes)
{
    setMinimumSize(744, 533);
    if (auto *r = qobject_cast<TRzRadioGroup *>(Controle(S("RdgGrp_Acoes"))))
        r->SetItemIndex(0);
    AoClicar("Btn_OK", [this] { Btn_OKClick(); });
    AoClicar("Btn_Cancelar", [this] { SetModalResult(mrCancel); });
}

TfOtr_OrcamentoToVendaAcoes::~TfOtr_OrcamentoToVendaAcoes()
{
    // The grid lets go of the list before its owner goes.
    FFonte.reset();
}

void TfOtr_OrcamentoToVendaAcoes::InstanciarPedido(TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem,
                                                   TAbsMemDataSet *pDtSetOtrEmp)
{
    // Both checks come before FAcoes is touched, so a refused call leaves the loaded data as it
    // was.
    if (!pPedido)
        throw TExceptionErroInterno(S("TMov_VendaPedido não instanciado em: TfOtr_OrcamentoToVendaAcoes"));
    if (!pItem)
        throw TExceptionErroInterno(S("TMov_VendaPedidoItem não instanciado em: TfOtr_OrcamentoToVendaAcoes"));
    FAcoes->DtSetOtrEmp = pDtSetOtrEmp;
    FAcoes->LoadPedido(pPedido, pItem);
    DtSet()->First();
}

void TfOtr_OrcamentoToVendaAcoes::Btn_OKClick()
{
    auto *r = qobject_cast<TRzRadioGroup *>(Controle(S("RdgGrp_Acoes")));
    // A missing radio group counts as action 0. An index outside 0 to 5, such as -1 for no
    // selection, reaches the default and leaves the window open.
    switch (r ? r->ItemIndex() : 0) {
    case 0:
        FAcoes->GenerateNewOrcamento();
        break;
    case 1:
        FAcoes->AdicionarListaDesejo(false);
        break;
    case 2:
        FAcoes->AdicionarListaDesejo(true);
        break;
    case 3:
        FAcoes->DeleteItens();
        break;
    case 4:
        // Going on despite the shortage calls no action. It needs the permission, and the
        // exception leaves before a modal result is set.
        if (!TPZ_ControleUsuario::Permissao(Modulo_FuncOrcamentoToVendaAcaoIgnorarContinuar))
            throw TExceptionValidacao(S("Você não tem permissão para executar essa ação!"));
        break;
    case 5:
        FAcoes->ProcurarEmOutraEmpresa();
        // The message is copied before closing because the caller reads it from the window
        // afterwards. Result 3 is set directly, past FAcoes->ModalResult.
        Msg = FAcoes->Msg;
        SetModalResult(3);
        return;
    default:
        return;
    }
    SetModalResult(FAcoes->ModalResult);
}
