/*
 * Collects the filters of the product and tax report and hands them to its data module. The
 * constructor declares the subgroup lookup, places the product multi-select among the described
 * rows, builds the screen and only then wires links, keys and signals. Two dependencies tie the
 * fields together: the customer decides whether the purpose may be chosen, and the group limits
 * the subgroup search. GerarClick checks the required fields, then Gerar resolves the customer,
 * fills the module and starts it.
 */
#include "relatoriosgerenciais/forms/ifRel_ProdutoComImpostoVenda.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include "RzCtrls.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TMultiSelect.h"
#include "TPZ_Interface.h"
#include "TPZ_String.h"
#include "TPesquisasNomeadas.h"
#include "TPortaMensagem.h"
#include "consulta/bPZ_Consulta.h"
#include "pedido/uT_Pedido.h"
#include "relatoriosgerenciais/mDMRel_ProdutoComImpostoVenda.h"
#include "relatoriosgerenciais/uT_TextosRelatorios.h"
#include "uT_TipoComumException.h"

namespace {

using T = TTipoControle;

// Reads the literals as UTF-8, which the accented captions and messages need.
QString S(const char *p)
{
    return QString::fromUtf8(p);
}

TItensTela ItensStatus(TBaseSistema *)
{
    return ItensDeTextos({S("Ativo"), S("Inativo"), S("Todos")});
}
TItensTela ItensEstoque(TBaseSistema *)
{
    return ItensDeTextos(TextosRelatorios::ProdutoEstoque());
}
// As with the status, the selected index goes to the module, and AtualizarFinalidade selects a row
// by the module's constant, so the order of these texts must agree with it.
TItensTela ItensFinalidade(TBaseSistema *)
{
    return ItensDeTextos(PedidoTextos::Finalidade());
}

// Carries the shared prefix but is declared in this file, since its search has to read the group
// from an open screen of this class.
const char *const kSubGrupo = "RelatorioGerencial.ProdutoSubgrupoDoGrupo";

// Nome is the key by which the code finds each control, and NomeTexto names the label that shows
// the text found. Ordem 40 is left free for the product multi-select. The array is static, as the
// base class keeps only a view of it.
constexpr TControleTela kLinhas[] = {
    {.Nome = "BtnEd_Empresa", .Caption = "Empresa", .Tipo = T::BotaoEdit, .Tamanho = 9, .Ordem = 10,
     .Pesquisa = "RelatorioGerencial.Empresa", .NomeTexto = "Lbl_Empresa"},
    {.Nome = "BtnEd_Cliente", .Caption = "Cliente", .Tipo = T::BotaoEdit, .Tamanho = 9, .Ordem = 20,
     .Pesquisa = "RelatorioGerencial.Cliente", .NomeTexto = "Lbl_Cliente"},
    {.Nome = "BtnEd_Fornecedor", .Caption = "Fornecedor", .Tipo = T::BotaoEdit, .Tamanho = 9, .Ordem = 30,
     .Pesquisa = "RelatorioGerencial.Fornecedor", .NomeTexto = "Lbl_Fornecedor"},
    {.Nome = "BtnEd_TabelaPreco", .Caption = "Tabela de Preço", .Tipo = T::BotaoEdit, .Tamanho = 9, .Ordem = 50,
     .Pesquisa = "RelatorioGerencial.TabelaPreco", .NomeTexto = "Lbl_TabelaPreco"},
    {.Nome = "BtnEd_Grupo", .Caption = "Grupo", .Tipo = T::BotaoEdit, .Tamanho = 9, .Ordem = 60,
     .Pesquisa = "RelatorioGerencial.ProdutoGrupo", .NomeTexto = "Lbl_Grupo"},
    {.Nome = "BtnEd_SubGrupo", .Caption = "Sub Grupo", .Tipo = T::BotaoEdit, .Tamanho = 9, .Ordem = 70,
     .Pesquisa = kSubGrupo, .NomeTexto = "Lbl_SubGrupo"},
    {.Nome = "BtnEd_Marca", .Caption = "Marca", .Tipo = T::BotaoEdit, .Tamanho = 9, .Ordem = 80,
     .Pesquisa = "RelatorioGerencial.ProdutoMarca", .NomeTexto = "Lbl_Marca"},
    {.Nome = "BtnEd_Tamanho", .Caption = "Tamanho", .Tipo = T::BotaoEdit, .Tamanho = 9, .Ordem = 90,
     .Pesquisa = "RelatorioGerencial.ProdutoTamanho", .NomeTexto = "Lbl_Tamanho"},
    {.Nome = "BtnEd_Cor", .Caption = "Cor", .Tipo = T::BotaoEdit, .Tamanho = 9, .Ordem = 100,
     .Pesquisa = "RelatorioGerencial.ProdutoCor", .NomeTexto = "Lbl_Cor"},
    {.Nome = "CmbBox_Status", .Caption = "Status", .Tipo = T::Combo, .Ordem = 110, .Itens = ItensStatus},
    {.Nome = "CmbBox_Estoque", .Caption = "Estoque", .Tipo = T::Combo, .Ordem = 120, .Itens = ItensEstoque},
    {.Nome = "CmbBox_Finalidade", .Caption = "Finalidade", .Tipo = T::Combo, .Ordem = 130, .Itens = ItensFinalidade},
    {.Nome = "Btn_Gerar", .Caption = "Gerar", .Tipo = T::Botao, .Ordem = 200},
};

// The screen a control belongs to, when it is one of these.
TfRel_ProdutoComImpostoVenda *TelaDe(QWidget *w)
{
    // Starts with the widget itself and climbs through its parents. A null start, or a chain
    // without such a screen, gives null.
    for (; w; w = w->parentWidget())
        if (auto *t = qobject_cast<TfRel_ProdutoComImpostoVenda *>(w))
            return t;
    return nullptr;
}

// The subgroups of the group typed on the screen whose edit has the focus.
void DeclararSubGrupo()
{
    // Runs for each screen constructed. The two functions capture nothing, so the catalogue never
    // holds a pointer to a screen that has been closed.
    TPesquisasNomeadas::Catalogo().Declarar(
        S(kSubGrupo),
        [] {
            // With no screen captured, the focus tells which of several open ones asked; if it is
            // on none of them, the search ends with nothing chosen.
            TfRel_ProdutoComImpostoVenda *t = TelaDe(QApplication::focusWidget());
            if (!t)
                return Variant();
            const qint32 lGrupo = t->Inteiro(S("BtnEd_Grupo"));
            // Without a group there is nothing to limit the search by, so the user is warned and
            // taken to the group edit, and the empty result leaves the subgroup unchosen.
            if (lGrupo == 0) {
                TPortaMensagem::Avisar(S("Primeiro selecione o Grupo!"));
                t->Edit(S("BtnEd_Grupo"))->setFocus();
                return Variant();
            }
            // Group 7 gives the condition "FK_PRODUTO_GRUPO = 7". The value comes from Inteiro, so
            // only a number can enter the text of the condition.
            const qint32 i = TPZ_Consulta::ProdutoSubgrupo(S("FK_PRODUTO_GRUPO = ") + QString::number(lGrupo));
            return i == 0 ? Variant() : Variant(QString::number(i));
        },
        [](const Variant &pChave) {
            // An empty, zero or non-numeric code gives 0 and so an empty text, without a query.
            const qint32 n = pChave.IsNull() || pChave.IsEmpty() ? 0 : pChave.AsString().toInt();
            return n == 0 ? QString()
                          : TPZ_String::VariantToStr(TBaseDadosPadrao::BD()->GetLookup(n, S("ID"), S("PRODUTO_SUBGRUPO"),
                                                                                       S("DESCRICAO")),
                                                     QString());
        });
}

}  // namespace

// The comma operator makes DeclararSubGrupo run while the base arguments are evaluated, so the
// lookup named in kLinhas is in the catalogue before the base constructor receives the rows.
TfRel_ProdutoComImpostoVenda::TfRel_ProdutoComImpostoVenda(TComponent *AOwner)
    : TfRel_FiltroPadrao(AOwner, S("fRel_ProdutoComImpostoVenda"), S("Produto C/ Imposto Para Venda"),
                         (DeclararSubGrupo(), std::span<const TControleTela>(kLinhas)))
{
    Mult_Produto = new TMultiSelect(this, this);
    Mult_Produto->setObjectName(S("Mult_Produto"));
    Mult_Produto->SetName(S("Mult_Produto"));
    Mult_Produto->SetInsereValorRepetido(false);
    Mult_Produto->EdPesquisa()->SetName(S("Ed_MultProduto"));
    Mult_Produto->EdPesquisa()->setObjectName(S("Ed_MultProduto"));
    Mult_Produto->setMinimumWidth(420);
    Mult_Produto->setMinimumHeight(Mult_Produto->EdPesquisa()->sizeHint().height() + 4);
    // Has to come before Montar; 40 puts it between Fornecedor (30) and Tabela de Preço (50).
    Colocar(Mult_Produto, 40, S("Produto"));
    // From here on the controls can be found by name; the links, signals and initial values below
    // rely on it, several without a null check.
    Montar();
    const struct {
        const char *Edit, *Rotulo;
        TRelDinamicoTipoLkp Tipo;
    } kLinks[] = {{"BtnEd_Empresa", "Lbl_Empresa", RelDinTpLkp_Empresa},
                  {"BtnEd_Cliente", "Lbl_Cliente", RelDinTpLkp_Cliente},
                  {"BtnEd_Fornecedor", "Lbl_Fornecedor", RelDinTpLkp_Fornecedor},
                  {"BtnEd_TabelaPreco", "Lbl_TabelaPreco", RelDinTpLkp_TabelaPreco},
                  {"BtnEd_Grupo", "Lbl_Grupo", RelDinTpLkp_ProdutoGrupo},
                  {"BtnEd_SubGrupo", "Lbl_SubGrupo", RelDinTpLkp_ProdutoSubgrupo},
                  {"BtnEd_Marca", "Lbl_Marca", RelDinTpLkp_ProdutoMarca},
                  {"BtnEd_Tamanho", "Lbl_Tamanho", RelDinTpLkp_ProdutoTamanho},
                  {"BtnEd_Cor", "Lbl_Cor", RelDinTpLkp_ProdutoCor}};
    for (const auto &l : kLinks)
        Link(S(l.Edit), S(l.Rotulo), l.Tipo);
    // Montar limits only the lookup edits of the rows to digits; this edit belongs to the
    // multi-select, so it is done here.
    TPZ_Interface::SetKeyPress(Mult_Produto->EdPesquisa(), &TPZ_Interface::KeyPressNumeric);
    Mult_Produto->OnClickButton = [this](QObject *) { Mult_ProdutoClickButton(); };
    Mult_Produto->edtOnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) { Mult_ProdutoedtOnKeyDown(Key); };
    // The form sees the keys first (Enter moves on): those of the product edit are its own.
    OnKeyDown = [this, lForm = OnKeyDown](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // Only these keys, and only with the focus in the product edit, are taken from the form.
        // Without this, Enter would leave the edit before the code typed became an item.
        if (QApplication::focusWidget() == Mult_Produto->EdPesquisa() &&
            (Key == Qt::Key_Return || Key == Qt::Key_Enter || Key == Qt::Key_F5)) {
            Mult_ProdutoedtOnKeyDown(Key);
            return;
        }
        // Holds the handler installed by the base constructor, copied before the assignment
        // replaced it, so the common keys keep working.
        lForm(Sender, Key, Shift);
    };
    // After the customer's name is shown (or cleared), the purpose follows the customer found.
    connect(Edit(S("BtnEd_Cliente")), &QLineEdit::editingFinished, this,
            [this] { AtualizarFinalidade(!Rotulo(S("Lbl_Cliente"))->text().isEmpty()); }, Qt::QueuedConnection);
    // A group that finds nothing takes its subgroup with it.
    connect(Edit(S("BtnEd_Grupo")), &QLineEdit::editingFinished, this, [this] {
        // The queued connection delays this until the direct handlers of the same signal have run,
        // so a group code already cleared for finding nothing is seen here as empty.
        if (Texto(S("BtnEd_Grupo")).isEmpty())
            Esvaziar({"BtnEd_SubGrupo", "Lbl_SubGrupo"});
    }, Qt::QueuedConnection);
    Combo(S("CmbBox_Status"))->setCurrentIndex(0);
    Combo(S("CmbBox_Estoque"))->setCurrentIndex(0);
    // No customer is typed yet, so the purpose starts fixed and disabled.
    AtualizarFinalidade(false);
    PrepararEmpresa(S("BtnEd_Empresa"));
}

// Opens the purpose list only for a customer that was found and that EscolheFinalidade accepts;
// without one, the && stops before the database is asked. Called at start and each time the
// customer edit is finished.
void TfRel_ProdutoComImpostoVenda::AtualizarFinalidade(bool pClienteEncontrado)
{
    QComboBox *f = Combo(S("CmbBox_Finalidade"));
    const bool lEscolhe = pClienteEncontrado &&
                          TDMRel_ProdutoComImpostoVenda::EscolheFinalidade(TBaseDadosPadrao::BD(), Inteiro(S("BtnEd_Cliente")));
    // Gerar reads the index even while the list is disabled, so the fixed value must really be
    // selected, not just locked. When the choice is open, the current selection stays.
    if (!lEscolhe)
        f->setCurrentIndex(TDMRel_ProdutoComImpostoVenda::kFinalidadeUsoConsumo);
    f->setEnabled(lEscolhe);
}

// The description doubles as the check that the product exists: an ID that finds none, 0 included,
// adds nothing. The ID is stored as the item's key, which Gerar later reads back.
void TfRel_ProdutoComImpostoVenda::AdicionarProduto(qint32 pId)
{
    const QString lDescricao = TPZ_String::VariantToStr(
        TBaseDadosPadrao::BD()->GetLookup(pId, S("ID"), S("PRODUTO"), S("DESCRICAO")), QString());
    if (!lDescricao.isEmpty())
        Mult_Produto->Add(lDescricao, Variant(pId));
}

void TfRel_ProdutoComImpostoVenda::Mult_ProdutoClickButton()
{
    const qint32 i = TPZ_Consulta::Produto();
    if (i != 0)
        AdicionarProduto(i);
}

// Sets Key to 0 for each key it handles, so nobody after it acts on the same press; other keys
// pass unchanged.
void TfRel_ProdutoComImpostoVenda::Mult_ProdutoedtOnKeyDown(int &Key)
{
    if (Key == Qt::Key_F5) {
        Key = 0;
        Mult_ProdutoClickButton();
    } else if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
        const QString lTexto = Mult_Produto->EditText().trimmed();
        Key = 0;
        // The form's own Enter handling is bypassed for this edit, so moving on from an empty one
        // has to be done here.
        if (lTexto.isEmpty()) {
            focusNextChild();
            return;
        }
        // "15" adds product 15. Text that is no number becomes 0 and adds nothing; the edit is
        // emptied in either case, ready for the next code.
        AdicionarProduto(lTexto.toInt());
        Mult_Produto->SetEditText(QString());
    }
}

// Checks company, then price table, and stops at the first one empty: the focus goes to that edit
// before the exception leaves.
void TfRel_ProdutoComImpostoVenda::GerarClick()
{
    const auto Exigir = [this](const char *pEdit, const char *pMensagem) {
        if (Texto(S(pEdit)).isEmpty()) {
            Edit(S(pEdit))->setFocus();
            throw TExceptionValidacao(S(pMensagem));
        }
    };
    Exigir("BtnEd_Empresa", "Favor preencher o campo Empresa");
    Exigir("BtnEd_TabelaPreco", "Favor preencher o campo Tabela de Preço");
    try {
        Gerar();
    } catch (const TExceptionValidacao &) {
        // Listed before the general handler so that a validation message reaches the user as
        // written, without the prefix added below.
        throw;
    } catch (const Exception &E) {
        throw TExceptionValidacao(S("Ocorreu um erro ao tentar gerar o relatório.\n") + E.Message());
    }
}

void TfRel_ProdutoComImpostoVenda::Gerar()
{
    qint32 lCliente = Inteiro(S("BtnEd_Cliente"));
    // A blank customer falls back to the module's consumer customer; the customer is demanded only
    // when that gives 0 too.
    if (lCliente == 0)
        lCliente = TDMRel_ProdutoComImpostoVenda::ClienteConsumidor(TBaseDadosPadrao::BD());
    if (lCliente == 0) {
        Edit(S("BtnEd_Cliente"))->setFocus();
        throw TExceptionValidacao(S("Favor preencher o campo Cliente"));
    }
    // Created after the last customer check, so a refusal above leaves nothing to free.
    auto *m = new TDMRel_ProdutoComImpostoVenda();
    m->SetEmpresaID(Inteiro(S("BtnEd_Empresa")));
    m->SetClienteID(lCliente);
    m->SetFornecedorID(Inteiro(S("BtnEd_Fornecedor")));
    m->SetTabelaPrecoID(Inteiro(S("BtnEd_TabelaPreco")));
    // Optional lookups left blank are passed as 0, which is what Inteiro gives for an empty edit.
    m->SetGrupoID(Inteiro(S("BtnEd_Grupo")));
    m->SetSubGrupoID(Inteiro(S("BtnEd_SubGrupo")));
    m->SetMarcaID(Inteiro(S("BtnEd_Marca")));
    m->SetTamanhoID(Inteiro(S("BtnEd_Tamanho")));
    m->SetCorID(Inteiro(S("BtnEd_Cor")));
    m->SetStatus(Indice(S("CmbBox_Status")));
    m->SetEstoque(Indice(S("CmbBox_Estoque")));
    // One ID per item chosen; with no item, nothing is added to the module's list.
    for (int i = 0; i < Mult_Produto->Count(); ++i)
        m->ProdutoIDs() << Mult_Produto->RetornaListaKeyItem(i).AsInteger();
    m->SetFinalidade(Indice(S("CmbBox_Finalidade")));
    try {
        // On success the pointer is not deleted here, because the viewer frees the module.
        m->Gerar();
    } catch (...) {
        // Raised while the statement was built: the module never reached the viewer.
        delete m;
        // Goes on to GerarClick, which decides how the message is worded.
        throw;
    }
}
