/*
 * Holds the windows that interrupt a sale over a minimum, a maximum or missing stock, and connects
 * them to the sales rules. Constant tables describe the controls, and each window class fills them
 * and turns its buttons into a modal result, where mrOk lets the sale go on and mrCancel stops it.
 * InstalarTravasVenda wraps the windows in functions and hands the set to TPortaJanelasVenda, so
 * the rules can open them without knowing the classes. The single-record windows need Carregar
 * before they are shown. The two list windows work on the caller's list or, without one, on a new
 * list of their own.
 */
#include "pedido/forms/TfOtr_TravasVenda.h"

#include <QLabel>
#include <QPlainTextEdit>

#include "Auxiliares.h"
#include "DateUtils.h"
#include "SysUtils.h"
#include "TAbsMemDataSet.h"
#include "TDataSource.h"
#include "TField.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "login/bPZ_ControleUsuario.h"
#include "pedido/forms/TfMov_OrcamentoToPedido.h"
#include "pedido/forms/TfOtr_OrcamentoToVendaAcoes.h"
#include "pedido/forms/TfOtr_OrcamentoToVendaSelEmpresa.h"
#include "pedido/uTOtr_CadastroProdutoListaDesejo.h"
#include "pessoas/forms/ifOtr_ClientePreCadastroValida.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"
#include "enums/TSysPermicao.h"
#include "enums/TTravaVendaEstoque.h"

namespace {

// Groups thousands and fixes two decimals: 1234.5 becomes "1.234,50" with Brazilian separators,
// and 0 becomes "0,00".
QString Valor(double v)
{
    return FormatFloat(S(",0.00"), v);
}

}  // namespace

namespace {

// Names are the link to the code: Carregar fills the rows by these strings, and a misspelt one is
// skipped silently. Lbl_Titulo is a group box that contains the other data rows, so setting its
// text changes the box title. The captions of Lbl_VlrMinimo and Lbl_VlrAtual are placeholders that
// Carregar replaces.
constexpr TControleTela kMinimo[] = {
    {.Nome = "Lbl_Titulo", .Caption = "TITULO", .Tipo = TTipoControle::Grupo, .Pagina = "Pn_Dados"},
    {.Nome = "RzLabel1", .Caption = "Produto", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_Produto", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "RzLabel2", .Caption = "Referência", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_Referencia", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "RzLabel3", .Caption = "Cód. Barras", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_CodigoBarra", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "Lbl_VlrMinimo", .Caption = "Valor Mínimo", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_Minimo", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "Lbl_VlrAtual", .Caption = "Valor Atual", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_Atual", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "Btn_OK", .Caption = "Ok", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
    {.Nome = "Btn_LiberaVenda", .Caption = "Liberar Venda (com login de administrador)", .Tipo = TTipoControle::Botao,
     .Pagina = "Pn_Botoes", .MesmaLinha = true},
};

// Campo must match a field of the list shown, whether it comes from NovaListaMinimoVenda or from
// the caller. The two LABEL_ columns have a blank title because their text comes from each row.
constexpr TColunaTela kColunasMinimo[] = {
    {.Campo = "REFERENCIA", .Titulo = "Referencia", .Largura = 90, .SomenteLeitura = true},
    {.Campo = "CODIGO_BARRA", .Titulo = "Código de Barras", .Largura = 110, .SomenteLeitura = true},
    {.Campo = "DESCRICAO", .Titulo = "Produto", .Largura = 240, .SomenteLeitura = true},
    {.Campo = "LABEL_MINIMO", .Titulo = " ", .Largura = 110, .SomenteLeitura = true},
    {.Campo = "MINIMO", .Titulo = "Mínimo", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "LABEL_ATUAL", .Titulo = " ", .Largura = 110, .SomenteLeitura = true},
    {.Campo = "ATUAL", .Titulo = "Atual", .Largura = 80, .SomenteLeitura = true},
};

// Three buttons give three different answers: cancel, release, or continue without a release.
// Mostrar decides which of the first two are visible.
constexpr TControleTela kMinimoLista[] = {
    {.Nome = "Lbl_Cabecalho", .Caption = "Atenção: Produto(s) que não atingiram o mínimo para venda!",
     .Tipo = TTipoControle::Rotulo, .Pagina = "Pn_Dados"},
    {.Nome = "DbCtrl_Lista", .Tipo = TTipoControle::GradeDetalhe, .Pagina = "Pn_Dados", .Colunas = kColunasMinimo,
     .SomenteLeitura = true},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
    {.Nome = "Btn_Liberar", .Caption = "Liberar Itens (com login de administrador)", .Tipo = TTipoControle::Botao,
     .Pagina = "Pn_Botoes", .MesmaLinha = true},
    {.Nome = "Btn_Continuar", .Caption = "Ok / Continuar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes",
     .MesmaLinha = true},
};

// There is a single button here, unlike the minimum window, because this table offers no way to
// release the item.
constexpr TControleTela kMaximo[] = {
    {.Nome = "Lbl_Titulo", .Caption = "TITULO", .Tipo = TTipoControle::Grupo, .Pagina = "Pn_Dados"},
    {.Nome = "RzLabel1", .Caption = "Quantidade Máxima", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_Maximo", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "RzLabel2", .Caption = "Quantidade Atual", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_Atual", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "RzLabel3", .Caption = "Produto", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_Produto", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "RzLabel4", .Caption = "Referência", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_Referencia", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "RzLabel5", .Caption = "Cód. Barras", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_CodigoBarra", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "Btn_OK", .Caption = "Ok", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
};

constexpr TControleTela kPermissao[] = {
    {.Nome = "Mm_Msg", .Tipo = TTipoControle::Memo, .Tamanho = 50, .Pagina = "Pn_Dados", .SomenteLeitura = true},
    {.Nome = "Btn_Continuar", .Caption = "Continuar com Permissão", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes"},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes",
     .MesmaLinha = true},
};

// Both button sets are built at once and Mostrar hides the ones that do not apply. The forecast
// and substitute rows are hidden in the same way when there is nothing to tell.
constexpr TControleTela kDesejo[] = {
    {.Nome = "Lbl_Titulo", .Caption = "ATENÇÃO! PRODUTO SEM ESTOQUE!", .Tipo = TTipoControle::Grupo, .Pagina = "Pn_Dados"},
    {.Nome = "RzLabel1", .Caption = "Produto", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_Produto", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "RzLabel2", .Caption = "Referência", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_Referencia", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "RzLabel3", .Caption = "Código de Barras", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_CodigoBarra", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "RzLabel4", .Caption = "Estoque atual", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_EstoqueAtual", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "RzLabel5", .Caption = "Quantidade desejada", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_QtdDesejada", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "Lbl_Previsao", .Caption = "Previsão", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_PrevisaoQtde", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "Lbl_PrevisaoData", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo", .MesmaLinha = true},
    {.Nome = "Lbl_SubstitutosTitulo", .Caption = "Produtos que podem substitui-lo", .Tipo = TTipoControle::Rotulo,
     .Pagina = "Lbl_Titulo"},
    {.Nome = "Lbl_Substitutos", .Tipo = TTipoControle::Rotulo, .Pagina = "Lbl_Titulo"},
    // The warn-only buttons, then the blocking ones; one set is shown.
    {.Nome = "Btn_AdcListaCancelar", .Caption = "Adc. Lista Desejo / Cancelar", .Tipo = TTipoControle::Botao,
     .Pagina = "Pn_Botoes"},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes",
     .MesmaLinha = true},
    {.Nome = "Btn_OK", .Caption = "OK", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes", .MesmaLinha = true},
    {.Nome = "Btn_OkBloqueio", .Caption = "Ok", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes", .MesmaLinha = true},
    {.Nome = "Btn_AdcLista", .Caption = "Adc. Lista Desejo", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes",
     .MesmaLinha = true},
};

// ADD_LISTA_DESEJO is the flag the window sets itself once a row has been sent to the wish list.
// The other columns are just shown.
constexpr TColunaTela kColunasDesejo[] = {
    {.Campo = "RAZAO_SOCIAL", .Titulo = "Cliente:", .Largura = 140, .SomenteLeitura = true},
    {.Campo = "REFERENCIA", .Titulo = "Referencia:", .Largura = 80, .SomenteLeitura = true},
    {.Campo = "CODIGO_BARRA", .Titulo = "Código de Barras:", .Largura = 110, .SomenteLeitura = true},
    {.Campo = "DESCRICAO", .Titulo = "Produto:", .Largura = 180, .SomenteLeitura = true},
    {.Campo = "QTD_DESEJADA", .Titulo = "Qtd Desejada:", .Largura = 90, .SomenteLeitura = true},
    {.Campo = "SALDO", .Titulo = "Qtd Atual:", .Largura = 70, .SomenteLeitura = true},
    {.Campo = "PRODUTO_SUBSTITUTO", .Titulo = "Substituto", .Largura = 140, .SomenteLeitura = true},
    {.Campo = "ADD_LISTA_DESEJO", .Titulo = "Na lista", .Largura = 60, .SomenteLeitura = true},
};

// F6 and F7 reach these buttons through the key handler of the base window, which passes keys to
// FConstrutor->Tecla.
constexpr TControleTela kDesejoLista[] = {
    {.Nome = "Lbl_Cabecalho", .Caption = "Atenção: Produto(s) sem estoque!", .Tipo = TTipoControle::Rotulo,
     .Pagina = "Pn_Dados"},
    {.Nome = "DbCtrl_Lista", .Tipo = TTipoControle::GradeDetalhe, .Pagina = "Pn_Dados", .Colunas = kColunasDesejo,
     .SomenteLeitura = true},
    {.Nome = "Btn_AdcLista", .Caption = "Adc. Lista desejo", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes",
     .Tecla = Qt::Key_F6},
    {.Nome = "Btn_AdcTodos", .Caption = "Adicionar TODOS na Lista de desejo", .Tipo = TTipoControle::Botao,
     .Pagina = "Pn_Botoes", .MesmaLinha = true, .Tecla = Qt::Key_F7},
    {.Nome = "Btn_Continuar", .Caption = "Ok / Continuar", .Tipo = TTipoControle::Botao, .Pagina = "Pn_Botoes",
     .MesmaLinha = true},
};

// Shared by the single and the list window for the minimum. On refusal it tells the operator and
// returns false, which both callers turn into mrCancel, so a failed release closes the window and
// stops the sale.
bool LiberarComLogin()
{
    if (TPZ_ControleUsuario::Permissao(Modulo_FuncVendeAbaixoMinimo))
        return true;
    TPortaMensagem::Avisar(S("Usuário sem permissão!"));
    return false;
}

}  // namespace

// ---- minimum ----

TfOtr_TravaMinimoVenda::TfOtr_TravaMinimoVenda(TComponent *AOwner)
    : TfOtr_AvisoVenda(AOwner, S("fOtr_TravaMinimoVenda"), S("Trava Minimo Venda"), kMinimo)
{
    // OK merely acknowledges the warning and therefore answers mrCancel. The release button is the
    // one that can give mrOk.
    AoClicar("Btn_OK", [this] { SetModalResult(mrCancel); });
    AoClicar("Btn_LiberaVenda", [this] { SetModalResult(LiberarComLogin() ? mrOk : mrCancel); });
}

void TfOtr_TravaMinimoVenda::Carregar(const TRecordMinimoVenda &r)
{
    // The caption given at construction is a default, replaced here by the one in the record.
    SetCaption(r.FormCaption);
    Texto("Lbl_Titulo", r.Titulo);
    Texto("Lbl_Referencia", r.Referencia);
    Texto("Lbl_CodigoBarra", r.CodBarra);
    // Number and description are joined: ID 15 with "Camisa" reads "15 - Camisa".
    Texto("Lbl_Produto", QString::number(r.ID) + S(" - ") + r.Descricao);
    Texto("Lbl_Minimo", Valor(r.Minimo));
    Texto("Lbl_Atual", Valor(r.Atual));
    // These two are the captions beside the values, not the values, so one window can serve
    // different kinds of minimum.
    Texto("Lbl_VlrMinimo", r.PLbl_Minimo);
    Texto("Lbl_VlrAtual", r.PLbl_Atual);
    // The release button appears only when the record's permission is SysPerc_Login. For other
    // values the operator can just acknowledge.
    Mostrar("Btn_LiberaVenda", r.Permissao == SysPerc_Login);
}

// A null pLista makes the window create and own an empty list. A list passed in stays the
// caller's, and DtSet() returns whichever applies.
TFOtr_TravaMinimoVendaList::TFOtr_TravaMinimoVendaList(TComponent *AOwner, TAbsMemDataSet *pLista)
    : TfOtr_AvisoVenda(AOwner, S("FOtr_TravaMinimoVendaList"), S("Lista de produtos sem o mínimo para venda!"),
                       kMinimoLista, pLista ? nullptr : NovaListaMinimoVenda(), pLista)
{
    setMinimumSize(760, 360);
    // mrClose keeps "continue" apart from both mrOk (released) and mrCancel, so the caller can
    // tell the three answers apart.
    AoClicar("Btn_Continuar", [this] { SetModalResult(mrClose); });
    AoClicar("Btn_Cancelar", [this] { SetModalResult(mrCancel); });
    AoClicar("Btn_Liberar", [this] { SetModalResult(LiberarComLogin() ? mrOk : mrCancel); });
}

void TFOtr_TravaMinimoVendaList::Adicionar(qint32 pItemID, const TRecordMinimoVenda &r, double pQuantidade)
{
    // Writes into the list in use, so with a lent list the row also appears in the caller's data.
    AdicionarMinimoVenda(DtSet(), pItemID, r, pQuantidade);
}

TModalResult TFOtr_TravaMinimoVendaList::Mostrar()
{
    // The class name is needed because this Mostrar, without parameters, hides the base one that
    // takes a control name. Here the permission type comes from the user control, whereas the
    // single window takes it from the record.
    TfOtr_AvisoVenda::Mostrar("Btn_Liberar",
                              TPZ_ControleUsuario::PermissaoTipo(Modulo_FuncVendeAbaixoMinimo) == SysPerc_Login);
    // BotaoCancelar has to be set before this call, as it is read just once per showing.
    TfOtr_AvisoVenda::Mostrar("Btn_Cancelar", BotaoCancelar);
    // Adding rows leaves the cursor at another record, so the grid is brought back to the top
    // before it is shown.
    DtSet()->First();
    // The grid only shows; the operator answers from the buttons.
    if (QWidget *w = Controle(S("Btn_Continuar")))
        w->setFocus();
    return ShowModal();
}

// ---- maximum ----

TfOtr_TravaMaximoVenda::TfOtr_TravaMaximoVenda(TComponent *AOwner)
    : TfOtr_AvisoVenda(AOwner, S("fOtr_TravaMaximoVenda"), S(" Item acima da quantidade máxima"), kMaximo)
{
    // Neither this button nor Esc gives mrOk, so acknowledging the warning never releases the
    // quantity.
    AoClicar("Btn_OK", [this] { SetModalResult(mrCancel); });
}

void TfOtr_TravaMaximoVenda::Carregar(const QString &pTitulo, const QString &pProduto, const QString &pReferencia,
                                      const QString &pCodBarra, double pMaximo, double pAtual)
{
    // The four texts arrive in the order title, product, reference, barcode. They share one type,
    // so swapped arguments would compile and merely show in the wrong place.
    Texto("Lbl_Titulo", pTitulo);
    Texto("Lbl_Referencia", pReferencia);
    Texto("Lbl_CodigoBarra", pCodBarra);
    Texto("Lbl_Produto", pProduto);
    // Quantities use the money format as well: a limit of 10 is shown as "10,00".
    Texto("Lbl_Maximo", Valor(pMaximo));
    Texto("Lbl_Atual", Valor(pAtual));
}

// ---- permission to sell without stock ----

TfOtr_ValidaPermissaoSemEstoque::TfOtr_ValidaPermissaoSemEstoque(TComponent *AOwner)
    : TfOtr_AvisoVenda(AOwner, S("fOtr_ValidaPermissaoSemEstoque"), S("Produto sem estoque!"), kPermissao)
{
    setMinimumSize(380, 160);
    if (auto *m = qobject_cast<QPlainTextEdit *>(Controle(S("Mm_Msg"))))
        m->setReadOnly(true);
    AoClicar("Btn_Continuar", [this] {
        // Checked at the click, not when the window opens. The exception skips SetModalResult, so
        // a user without permission stays in the window and can still cancel.
        if (!TPZ_ControleUsuario::Permissao(Modulo_FuncLiberaVendaSemEstoqueComPermissao))
            throw TExceptionValidacao(S("Você não tem permissão para continuar!"));
        SetModalResult(mrOk);
    });
    AoClicar("Btn_Cancelar", [this] { SetModalResult(mrCancel); });
}

void TfOtr_ValidaPermissaoSemEstoque::SetMensagem(const QString &pTexto)
{
    // Replaces the whole text, so a second call does not append to the first.
    if (auto *m = qobject_cast<QPlainTextEdit *>(Controle(S("Mm_Msg"))))
        m->setPlainText(pTexto);
}

// ---- one product without stock ----

TfOtr_CadastroProdutoListaDesejo::TfOtr_CadastroProdutoListaDesejo(TComponent *AOwner)
    : TfOtr_AvisoVenda(AOwner, S("fOtr_CadastroProdutoListaDesejo"), S("Produto sem estoque!"), kDesejo)
{
    // Saves the wish and then gives up the item: mrCancel follows even though something was
    // stored. If AddLista raises, the window does not close.
    AoClicar("Btn_AdcListaCancelar", [this] {
        AddLista();
        SetModalResult(mrCancel);
    });
    AoClicar("Btn_Cancelar", [this] { SetModalResult(mrCancel); });
    AoClicar("Btn_OK", [this] { SetModalResult(mrOk); });
    // This OK belongs to the blocking set and answers mrCancel, while Btn_OK of the warning set
    // answers mrOk. The two captions differ by one letter's case, so go by the names.
    AoClicar("Btn_OkBloqueio", [this] { SetModalResult(mrCancel); });
    AoClicar("Btn_AdcLista", [this] {
        AddLista();
        SetModalResult(mrCancel);
    });
}

void TfOtr_CadastroProdutoListaDesejo::AddLista()
{
    // Works from the fields filled by Carregar. Called earlier, it would send whatever defaults
    // they hold.
    TOtr_CadastroProdutoListaDesejo::AddLista(this, EmpresaID, ProdutoID, QuantidadeDesejada, ClienteID);
}

void TfOtr_CadastroProdutoListaDesejo::Carregar(const TProdutoSemEstoque &p)
{
    // The record is copied field by field because Mostrar and the button actions need the values
    // after the caller's record is out of reach. A new member of TProdutoSemEstoque needs a line
    // here too.
    ProdutoID = p.ProdutoID;
    EmpresaID = p.EmpresaID;
    ClienteID = p.ClienteID;
    Permissao = p.Permissao;
    BtnDesejo = p.BtnDesejo;
    QuantidadeDesejada = p.QuantidadeDesejada;
    EstoqueAtual = p.EstoqueAtual;
    JaValidado = p.JaValidado;
}

TModalResult TfOtr_CadastroProdutoListaDesejo::Mostrar()
{
    // Description, unit, forecast and substitutes are read at showing time from the product and
    // company IDs. The stock and wanted quantity shown come from the caller's record instead.
    const TDadosProdutoSemEstoque p = CarregarProdutoSemEstoque(ProdutoID, EmpresaID);
    Texto("Lbl_Produto", QString::number(ProdutoID) + S(" - ") + p.Descricao);
    Texto("Lbl_Referencia", p.Referencia);
    Texto("Lbl_CodigoBarra", p.CodigoBarra);
    Texto("Lbl_EstoqueAtual", QString::number(EstoqueAtual) + S(" ") + p.Sigla);
    Texto("Lbl_QtdDesejada", QString::number(QuantidadeDesejada) + S(" ") + p.Sigla);
    // Zero means no forecast, and the three forecast labels disappear together.
    const bool lComPrevisao = p.Previsao != 0;
    for (const char *c : {"Lbl_Previsao", "Lbl_PrevisaoQtde", "Lbl_PrevisaoData"})
        TfOtr_AvisoVenda::Mostrar(c, lComPrevisao);
    if (lComPrevisao) {
        Texto("Lbl_PrevisaoQtde", QString::number(p.Previsao) + S(" ") + p.Sigla);
        // A forecast without a date still shows its quantity; the date label is then left empty.
        // With a date it reads, for example, "A partir de 05/03/2030".
        Texto("Lbl_PrevisaoData", p.PrevisaoData.IsNull() || p.PrevisaoData.IsEmpty()
                                      ? QString()
                                      : S("A partir de ") + FormatDateTime(S("DD/MM/YYYY"), p.PrevisaoData.AsDateTime()));
    }
    // Both the flag and at least one name are needed, so the title never stands over an empty
    // list.
    const bool lSubstitutos = p.ComSubstitutos && !p.Substitutos.isEmpty();
    TfOtr_AvisoVenda::Mostrar("Lbl_SubstitutosTitulo", lSubstitutos);
    TfOtr_AvisoVenda::Mostrar("Lbl_Substitutos", lSubstitutos);
    Texto("Lbl_Substitutos", p.Substitutos.join(S("\n")));
    // Warn-only applies when the rule just warns, or when it asks for a password and that was
    // settled before or is settled now. JaValidado is tested first, so an item already validated
    // does not trigger the check a second time.
    const bool lAvisa = Permissao == TravaVendaEst_Avisa ||
                        (Permissao == TravaVendaEst_ComSenha &&
                         (JaValidado || T_ValidaPermissaoSemEstoque::ValidarSemMensagem()));
    // Requires lAvisa to be false, so the two button sets never appear together. With the password
    // rule, JaValidado false and a failed check, lAvisa is false and this becomes true: the
    // operator gets the blocking buttons.
    const bool lBloqueia = !lAvisa && (Permissao == TravaVendaEst_Sim || Permissao == TravaVendaEst_ComSenha);
    TfOtr_AvisoVenda::Mostrar("Btn_AdcListaCancelar", lAvisa && BtnDesejo);
    TfOtr_AvisoVenda::Mostrar("Btn_Cancelar", lAvisa);
    TfOtr_AvisoVenda::Mostrar("Btn_OK", lAvisa);
    TfOtr_AvisoVenda::Mostrar("Btn_OkBloqueio", lBloqueia);
    TfOtr_AvisoVenda::Mostrar("Btn_AdcLista", lBloqueia && BtnDesejo);
    // Focus goes to a button of the visible set and prefers the wish list when it is offered.
    // Warning with BtnDesejo selects Btn_AdcListaCancelar; warning without it selects Btn_OK. The
    // order of the tests must follow the visibility lines above, or focus would land on a hidden
    // button.
    const char *lFoco = lAvisa && BtnDesejo ? "Btn_AdcListaCancelar"
                        : lAvisa            ? "Btn_OK"
                        : lBloqueia && BtnDesejo ? "Btn_AdcLista"
                                                 : "Btn_OkBloqueio";
    if (QWidget *w = Controle(S(lFoco)))
        w->setFocus();
    return ShowModal();
}

// ---- the products of an order without stock ----

TFOtr_cadProdListaDesejoList::TFOtr_cadProdListaDesejoList(TComponent *AOwner, TAbsMemDataSet *pLista)
    : TfOtr_AvisoVenda(AOwner, S("FOtr_cadProdListaDesejoList"), S("Lista de produtos sem estoque!"), kDesejoLista,
                       pLista ? nullptr : NovaListaSemEstoque(), pLista)
{
    setMinimumSize(930, 380);
    AoClicar("Btn_AdcLista", [this] {
        // An empty list has no current record to read or edit.
        if (DtSet()->IsEmpty())
            return;
        // The wish is saved before the row is flagged, so a failure leaves the row unmarked. No
        // modal result is set, which lets the operator go on with other rows.
        AddLista();
        DtSet()->Edit();
        DtSet()->FieldByName(S("ADD_LISTA_DESEJO"))->SetAsBoolean(true);
        DtSet()->Post();
    });
    AoClicar("Btn_AdcTodos", [this] {
        // AddLista reads the current record, so walking the cursor is what selects the product.
        // Each flag is posted before Next moves on. The loop ends with the cursor past the last
        // row.
        for (DtSet()->First(); !DtSet()->Eof(); DtSet()->Next()) {
            AddLista();
            DtSet()->Edit();
            DtSet()->FieldByName(S("ADD_LISTA_DESEJO"))->SetAsBoolean(true);
            DtSet()->Post();
        }
        TPortaMensagem::Avisar(S("Produtos adicionados na lista!"));
        // Sending everything to the wish list ends the sale attempt, unlike the single-row button,
        // which keeps the window open.
        SetModalResult(mrCancel);
    });
    AoClicar("Btn_Continuar", [this] { Continuar(); });
}

void TFOtr_cadProdListaDesejoList::AddLista()
{
    // All four values come from the row under the cursor, so the caller must have placed it. The
    // fields must exist under these names in a list passed in from outside as well.
    TAbsMemDataSet *d = DtSet();
    TOtr_CadastroProdutoListaDesejo::AddLista(this, d->FieldByName(S("EMPRESA_ID"))->AsInteger(),
                                              d->FieldByName(S("PRODUTO_ID"))->AsInteger(),
                                              d->FieldByName(S("QTD_DESEJADA"))->AsFloat(),
                                              d->FieldByName(S("CLIENTE_ID"))->AsInteger());
}

void TFOtr_cadProdListaDesejoList::Continuar()
{
    // The rule is chosen by the company of the current row and applied to the whole list, so the
    // rows are expected to share one company.
    const qint32 lEmpresa = DtSet()->FieldByName(S("EMPRESA_ID"))->AsInteger();
    TSysCfgEmpresa *e = GSysCfg() ? GSysCfg()->Empresa(lEmpresa) : nullptr;
    // Without a configuration, or without an entry for the company, the rule counts as
    // TravaVendaEst_Nao and falls to the default, which sets no result.
    switch (e ? e->Venda()->VendaSemEstoque : TravaVendaEst_Nao) {
    case TravaVendaEst_Avisa:
        SetModalResult(mrOk);
        break;
    case TravaVendaEst_Sim:
        SetModalResult(mrCancel);
        break;
    case TravaVendaEst_ComSenha:
        // The password rule is settled at this moment and not when the list opens: passing gives
        // mrOk, failing gives the same answer as a full block.
        SetModalResult(T_ValidaPermissaoSemEstoque::ValidarSemMensagem() ? mrOk : mrCancel);
        break;
    default:
        break;  // no lock: nobody shows this list then
    }
}

TModalResult TFOtr_cadProdListaDesejoList::Mostrar()
{
    // Runs before the window appears, since the grid displays the fields of this same list.
    PrepararListaSemEstoque(DtSet());
    if (QWidget *w = Controle(S("Btn_Continuar")))
        w->setFocus();
    return ShowModal();
}

// ---- the windows behind the sales operations ----

void InstalarTravasVenda()
{
    // The rules are installed first, then the windows they open.
    InstalarRegrasTravasVenda();
    TJanelasVenda j;
    j.MinimoVenda = [](const TRecordMinimoVenda &r) {
        // The window has no owner, so the unique_ptr is what destroys it when the function returns
        // or an exception passes. The other functions below hold their windows in the same way.
        std::unique_ptr<TfOtr_TravaMinimoVenda> f(TComponent::Create<TfOtr_TravaMinimoVenda>(nullptr));
        f->Carregar(r);
        // Any answer but mrOk counts as refused, including Esc.
        return f->ShowModal() == mrOk;
    };
    j.MaximoVenda = [](const QString &pTitulo, const QString &pProduto, const QString &pReferencia,
                       const QString &pCodBarra, double pMaximo, double pAtual) {
        std::unique_ptr<TfOtr_TravaMaximoVenda> f(TComponent::Create<TfOtr_TravaMaximoVenda>(nullptr));
        f->Carregar(pTitulo, pProduto, pReferencia, pCodBarra, pMaximo, pAtual);
        // In practice false, because the maximum window has no button that answers mrOk. The
        // comparison keeps the same form as the other yes-or-no windows.
        return f->ShowModal() == mrOk;
    };
    j.PermissaoSemEstoque = [](const QString &pMensagem) {
        std::unique_ptr<TfOtr_ValidaPermissaoSemEstoque> f(TComponent::Create<TfOtr_ValidaPermissaoSemEstoque>(nullptr));
        f->SetMensagem(pMensagem);
        return f->ShowModal() == mrOk;
    };
    j.ProdutoSemEstoque = [](const TProdutoSemEstoque &p) {
        std::unique_ptr<TfOtr_CadastroProdutoListaDesejo> f(TComponent::Create<TfOtr_CadastroProdutoListaDesejo>(nullptr));
        f->Carregar(p);
        // Returns the modal result itself instead of a yes or no, so the caller sees the answer as
        // given.
        return f->Mostrar();
    };
    j.ListaMinimoVenda = [](TAbsMemDataSet *pLista, bool pBotaoCancelar) {
        std::unique_ptr<TFOtr_TravaMinimoVendaList> f(TComponent::Create<TFOtr_TravaMinimoVendaList>(nullptr, pLista));
        // Set between creation and Mostrar, which reads it to show or hide the cancel button.
        f->BotaoCancelar = pBotaoCancelar;
        return f->Mostrar();
    };
    j.ListaSemEstoque = [](TAbsMemDataSet *pLista) {
        // pLista is lent: the flags set in the window are still in the caller's list after the
        // window is gone.
        std::unique_ptr<TFOtr_cadProdListaDesejoList> f(TComponent::Create<TFOtr_cadProdListaDesejoList>(nullptr, pLista));
        return f->Mostrar();
    };
    j.AcoesSemEstoque = [](TOtr_OrcamentoToVendaAcoes *pAcoes, QString &pMsg) {
        // This constructor borrows pAcoes, so destroying the window leaves the object and its
        // results with the caller.
        std::unique_ptr<TfOtr_OrcamentoToVendaAcoes> f(new TfOtr_OrcamentoToVendaAcoes(nullptr, pAcoes));
        pAcoes->DtSet()->First();
        const TModalResult r = f->ShowModal();
        // Read while the window still exists. It stays empty unless the search in other companies
        // was the action run.
        pMsg = f->Msg;
        return r;
    };
    j.OutrasEmpresas = [](TAbsMemDataSet *pFaltas, TAbsMemDataSet *pOutras, qint32 pEmpresa, qint32 pPedido,
                          QString &pMsg) {
        std::unique_ptr<TfOtr_OrcamentoToVendaSelEmpresa> f(new TfOtr_OrcamentoToVendaSelEmpresa(nullptr, pFaltas, pOutras));
        // Both are needed before showing, because the search copies them into its query and the
        // company lookup leaves Empresa out.
        f->Empresa = pEmpresa;
        f->Pedido = pPedido;
        // Copies the message when the scope ends, thus after ShowModal has returned and also if it
        // throws. It is declared after f and so destroyed before it, while the window it reads
        // from is still alive.
        struct TMsg {
            QString &m;
            TfOtr_OrcamentoToVendaSelEmpresa *f;
            ~TMsg() { m = f->Msg; }
        } lMsg{pMsg, f.get()};
        return f->ShowModal();
    };
    j.OrcamentoParcial = [](TMov_VendaPedido *pPedido, TMov_VendaPedidoItem *pItem) {
        std::unique_ptr<TfMov_OrcamentoToPedido> f(new TfMov_OrcamentoToPedido(nullptr, pPedido, pItem));
        f->ShowModal();
        // The modal result is ignored here; the answer is the one the window keeps in FResult.
        return f->FResult;
    };
    j.ClientePreCadastro = [](qint32 pCliente) {
        // Translates the registration check into the verdict type of the sales rules. Just cancel
        // and back are told apart, and any other result lets the sale continue.
        switch (T_ClientePreCadastroValida::ExecutePedido(pCliente, 0)) {
        case TTpRs_Cancelar: return TVeredictoCliente::Cancelar;
        case TTpRs_Voltar: return TVeredictoCliente::Voltar;
        default: return TVeredictoCliente::Continuar;
        }
    };
    // Handed over once all the functions are filled in. The move leaves j without usable content,
    // so additions belong above this line.
    TPortaJanelasVenda::Instalar(std::move(j));
}
