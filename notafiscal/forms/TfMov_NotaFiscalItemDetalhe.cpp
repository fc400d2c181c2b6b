/*
 * Runs the modal editors for the detail records of one invoice item, as a one-row and a list
 * variant over a common base. The base constructor settles the entity and creates the row builder;
 * the derived one lays out its panels, registers them with the builder, calls Montar and only then
 * wires the buttons. Two dataset states steer the form afterwards: the item's decides whether
 * changes are allowed, the detail's own whether closing is. Buttons and Esc leave through Close,
 * so FormClose has the last word.
 */
#include "notafiscal/forms/TfMov_NotaFiscalItemDetalhe.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "notafiscal/TMov_NotaFiscal.h"
#include "notafiscal/TMov_NotaFiscalItem.h"
#include "notafiscal/TMov_NotaFiscalItemDetalhes.h"
#include "produto/forms/TfCns_ProdutoNroSeries.h"
#include "uT_TipoComumException.h"

// The invoice is created on the form and the item on that invoice; the constructor then has pCriar
// create the detail on the item.
TMov_NotaFiscalItem *TfMov_NotaFiscalItemDetalhe::ItemProprio(TComponent *pForm)
{
    return TBase::Create<TMov_NotaFiscalItem>(TBase::Create<TMov_NotaFiscal>(pForm));
}

// pCriar runs only when pDetalhe is null. No control exists yet after this constructor: the
// derived one has to register its panels and call Montar.
TfMov_NotaFiscalItemDetalhe::TfMov_NotaFiscalItemDetalhe(TComponent *aOwner, TMov_NotaFiscalItemDetalhe *pDetalhe,
                                                         TCriarDetalhe pCriar, std::span<const TControleTela> pControles)
    : TModal(aOwner), FDetalhe(pDetalhe ? pDetalhe : pCriar(ItemProprio(this))),
      FConstrutor(new TConstrutorTela(this, pControles))
{
    // The form gets keys before the focused control, which the Esc handling and the shortcuts in
    // OnKeyDown depend on.
    SetKeyPreview(true);
}

TfMov_NotaFiscalItemDetalhe::~TfMov_NotaFiscalItemDetalhe()
{
    // The builder is a plain pointer owned by the form; FDetalhe is left alone because it may be
    // the caller's.
    delete FConstrutor;
}

// Some callers use the result without a null test, so the table of a derived form has to contain
// Btn_Concluir and Btn_Cancelar, and a list form Btn_Novo, Btn_Editar and Btn_Excluir too.
QWidget *TfMov_NotaFiscalItemDetalhe::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

TPanel *TfMov_NotaFiscalItemDetalhe::Painel(const char *pNome, QBoxLayout *pLayout)
{
    auto *p = new TPanel(this);
    p->SetName(QLatin1String(pNome));
    p->SetBevelOuter(bvNone);
    p->setLayout(pLayout);
    pLayout->setContentsMargins(0, 0, 0, 0);
    return p;
}

// The lookups are declared and both sources named before the builder makes the rows. The lambda
// keeps the item pointer taken here, not the form.
void TfMov_NotaFiscalItemDetalhe::Montar(TDeclararPesquisas pPesquisas)
{
    TMov_NotaFiscalItem *lItem = FDetalhe->Item();
    // F5 or the button of a serial field: the serials of the item's product still in stock.
    FDetalhe->Pesquisas().Declarar(QStringLiteral("NroSerie"), [lItem] {
        // Without an item or a product the lookup answers an empty Variant and no dialog opens.
        if (!lItem || lItem->Campo(QStringLiteral("FK_PRODUTO"))->IsNull())
            return Variant();
        return Variant(TfCns_ProdutoNroSeries::Execute(lItem->Campo(QStringLiteral("FK_PRODUTO"))->AsInteger()));
    });
    if (pPesquisas)
        pPesquisas(FDetalhe);
    // The empty name is the source of rows that give no Fonte.
    FConstrutor->Fonte(QString(), FDetalhe);
    FConstrutor->Fonte(QStringLiteral("Item"), lItem);
    FConstrutor->Montar();
    TPZ_Interface::FinalizarLotesDataSource();
}

// A name missing from the table, or one that is not a button, is passed over silently, so a form
// may leave a button out.
void TfMov_NotaFiscalItemDetalhe::Ligar(const char *pBotao, std::function<void()> pAcao)
{
    if (auto *b = qobject_cast<TButton *>(Controle(QLatin1String(pBotao))))
        // A key reaches a button the state has disabled: it does nothing then.
        b->OnClick = [b, pAcao = std::move(pAcao)](QObject *) {
            if (b->isEnabled())
                pAcao();
        };
}

// This looks at the detail's dataset, unlike Editavel, which looks at the item's.
bool TfMov_NotaFiscalItemDetalhe::Editando() const
{
    const TDataSetState s = FDetalhe->DtSet()->State();
    return s == dsEdit || s == dsInsert;
}

// With FValida false and the item merely browsing, the answer is false and the form shows
// read-only; with FValida true, or no item at all, it is true whatever the state.
bool TfMov_NotaFiscalItemDetalhe::Editavel() const
{
    TMov_NotaFiscalItem *lItem = FDetalhe->Item();
    if (FValida || !lItem)
        return true;
    const TDataSetState s = lItem->DtSet()->State();
    return s == dsEdit || s == dsInsert;
}

TfMov_NotaFiscalItemDetalheLinha::TfMov_NotaFiscalItemDetalheLinha(TComponent *aOwner,
                                                                   TMov_NotaFiscalItemDetalhe *pDetalhe,
                                                                   TCriarDetalhe pCriar,
                                                                   std::span<const TControleTela> pControles,
                                                                   TJeito pJeito)
    : TfMov_NotaFiscalItemDetalhe(aOwner, pDetalhe, pCriar, pControles), FJeito(pJeito)
{
    auto *lLayout = new QVBoxLayout(this);
    auto *lLinhaProduto = new QHBoxLayout;
    TPanel *lProduto = Painel("Pn_Produto", lLinhaProduto);
    auto *lColuna = new QVBoxLayout;
    TPanel *lDados = Painel("Pn_Dados", lColuna);
    auto *lLinhaBotoes = new QHBoxLayout;
    TPanel *lBotoes = Painel("Pn_Botoes", lLinhaBotoes);
    lLinhaBotoes->addStretch(1);
    lLayout->addWidget(lProduto);
    lLayout->addWidget(lDados, 1);
    lLayout->addWidget(lBotoes);
    Construtor()->Conteiner(QStringLiteral("Pn_Dados"), lDados, lColuna, 0, TPapelConteiner::Edicao, true);
    Construtor()->Conteiner(QStringLiteral("Pn_Produto"), lProduto, lLinhaProduto, 0, TPapelConteiner::Consulta);
    Construtor()->Conteiner(QStringLiteral("Pn_Botoes"), lBotoes, lLinhaBotoes, 1, TPapelConteiner::Consulta);
    Montar(FJeito.Pesquisas);
    // Added after the rows so that the spare height gathers below them.
    lColuna->addStretch(1);
    // Ligar finds its button by name, so it has to follow Montar.
    Ligar("Btn_Concluir", [this] { Btn_ConcluirClick(); });
    Ligar("Btn_Cancelar", [this] { Btn_CancelarClick(); });
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // Esc takes the same path as any close: while the row is in edit, FormClose refuses it and
        // nothing visible happens.
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
            return;
        }
        // The vehicle form moves on with Enter, as the registration screens do.
        TPZ_Interface::KeyDown(Sender, Key, Shift, FJeito.Veiculo);
    };
}

// In the other forms Btn_Cancelar is not touched here, since it is their way out when read-only.
void TfMov_NotaFiscalItemDetalheLinha::HabilitaEdicao(bool pEdicao)
{
    Construtor()->Habilitar(pEdicao);
    if (FJeito.Veiculo)
        Controle(QStringLiteral("Btn_Cancelar"))->setEnabled(pEdicao);
}

// Decides once, on showing, between a read-only view and a row put straight into edit.
void TfMov_NotaFiscalItemDetalheLinha::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    const bool lEditavel = Editavel();
    if (!lEditavel) {
        HabilitaEdicao(false);
        if (FJeito.Veiculo) {
            Controle(QStringLiteral("Btn_Concluir"))->setFocus();
        } else {
            Controle(QStringLiteral("Btn_Concluir"))->hide();
            if (auto *b = qobject_cast<TButton *>(Controle(QStringLiteral("Btn_Cancelar"))))
                b->SetCaption(QStringLiteral("Fechar"));
            Controle(QStringLiteral("Btn_Cancelar"))->setFocus();
        }
        return;
    }
    // The vehicle form validates before the row enters edit, the others after it, hence the two
    // opposite tests around Incluir and Editar.
    if (FJeito.Veiculo && Valida())
        TPZ_Interface::ValidaCampos(this);
    HabilitaEdicao(true);
    // An item without a detail row gets a new one; otherwise the existing row is edited.
    if (Detalhe()->DtSet()->IsEmpty())
        Detalhe()->Incluir();
    else
        Detalhe()->Editar();
    if (!FJeito.Veiculo && Valida())
        TPZ_Interface::ValidaCampos(this);
    if (QWidget *c = Controle(QLatin1String(FJeito.PrimeiroCampo)))
        c->setFocus();
}

// Both buttons take the row out of edit before they call Close, so they pass this test where Esc
// or the window's close button does not.
void TfMov_NotaFiscalItemDetalheLinha::FormClose(QObject *Sender, TCloseAction &Action)
{
    if (Editando()) {
        Action = caNone;
        return;
    }
    TModal::FormClose(Sender, Action);
}

void TfMov_NotaFiscalItemDetalheLinha::Btn_ConcluirClick()
{
    // A row the entity refuses keeps the form open in edit; the message goes to the handler.
    if (Editando())
        Detalhe()->Gravar();
    // Not reached when Gravar raises.
    Close();
}

void TfMov_NotaFiscalItemDetalheLinha::Btn_CancelarClick()
{
    // In a read-only form other than the vehicle one this button is "Fechar", and there is nothing
    // to cancel.
    if (FJeito.Veiculo || Editando())
        Detalhe()->Cancelar();
    Close();
}

TfMov_NotaFiscalItemDetalheLista::TfMov_NotaFiscalItemDetalheLista(TComponent *aOwner,
                                                                   TMov_NotaFiscalItemDetalhe *pDetalhe,
                                                                   TCriarDetalhe pCriar,
                                                                   std::span<const TControleTela> pControles,
                                                                   TJeitoLista pJeito)
    : TfMov_NotaFiscalItemDetalhe(aOwner, pDetalhe, pCriar, pControles), FJeito(pJeito)
{
    auto *lLayout = new QVBoxLayout(this);
    auto *lLinhaComandos = new QHBoxLayout;
    TPanel *lComandos = Painel("Pn_Comandos", lLinhaComandos);
    lLinhaComandos->addStretch(1);
    auto *lColuna = new QVBoxLayout;
    TPanel *lLista = Painel("Pn_Lista", lColuna);
    auto *lColunaEdicao = new QVBoxLayout;
    TPanel *lEdicao = Painel("Pn_Edicao", lColunaEdicao);
    auto *lLinhaFechar = new QHBoxLayout;
    TPanel *lFechar = Painel("Pn_Fechar", lLinhaFechar);
    lLinhaFechar->addStretch(1);
    lLayout->addWidget(lComandos);
    lLayout->addWidget(lEdicao);
    lLayout->addWidget(lLista, 1);
    lLayout->addWidget(lFechar);
    Construtor()->Conteiner(QStringLiteral("Pn_Edicao"), lEdicao, lColunaEdicao, 0, TPapelConteiner::Edicao, true);
    Construtor()->Conteiner(QStringLiteral("Pn_Comandos"), lComandos, lLinhaComandos, 0, TPapelConteiner::Comandos);
    Construtor()->Conteiner(QStringLiteral("Pn_Lista"), lLista, lColuna, 0, TPapelConteiner::Consulta);
    Construtor()->Conteiner(QStringLiteral("Pn_Fechar"), lFechar, lLinhaFechar, 1, TPapelConteiner::Consulta);
    Montar(FJeito.Pesquisas);
    Ligar("Btn_Novo", [this] { Btn_NovoClick(); });
    Ligar("Btn_Editar", [this] { Btn_EditarClick(); });
    Ligar("Btn_Excluir", [this] { Btn_ExcluirClick(); });
    Ligar("Btn_Gravar", [this] { Btn_GravarClick(); });
    Ligar("Btn_Cancelar", [this] { Btn_CancelarClick(); });
    Ligar("Btn_Concluir", [this] { Btn_ConcluirClick(); });
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Close();
            return;
        }
        // The shortcuts of the table's buttons come first; a key they use is zeroed and goes no
        // further.
        if (Construtor()->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    // The form starts in browsing, with no row being edited.
    HabilitaEdicao(false);
}

bool TfMov_NotaFiscalItemDetalheLista::TemLinha() const
{
    return !Detalhe()->DtSet()->IsEmpty();
}

void TfMov_NotaFiscalItemDetalheLista::HabilitaEdicao(bool pEdicao)
{
    Construtor()->Habilitar(pEdicao);
}

// A disabled control is skipped, so callers enable the fields before calling this.
void TfMov_NotaFiscalItemDetalheLista::FocarPrimeiro()
{
    if (QWidget *c = Controle(QLatin1String(FJeito.PrimeiroCampo)); c && c->isEnabled())
        c->setFocus();
}

void TfMov_NotaFiscalItemDetalheLista::FormShow(QObject *Sender)
{
    TModal::FormShow(Sender);
    Detalhe()->DtSet()->First();
    HabilitaEdicao(false);
    // The rows change only while their item does.
    const bool lPermite = Editavel();
    // Set after HabilitaEdicao(false), so that the item's state has the final say over these three
    // buttons.
    for (const char *b : {"Btn_Novo", "Btn_Editar", "Btn_Excluir"})
        Controle(QLatin1String(b))->setEnabled(lPermite);
    if (QWidget *b = Controle(QLatin1String(lPermite ? "Btn_Novo" : "Btn_Concluir")))
        b->setFocus();
}

// A null PerguntaSair refuses at once, without asking. A "yes" cancels the row first, so the form
// closes with the dataset out of edit.
void TfMov_NotaFiscalItemDetalheLista::FormClose(QObject *Sender, TCloseAction &Action)
{
    if (Editando()) {
        if (!FJeito.PerguntaSair || !TPortaMensagem::Perguntar(QString::fromUtf8(FJeito.PerguntaSair), false)) {
            Action = caNone;
            return;
        }
        Detalhe()->Cancelar();
        HabilitaEdicao(false);
    }
    TModal::FormClose(Sender, Action);
}

// The order matters: the row exists before the fields open, and they are open before one takes the
// focus.
void TfMov_NotaFiscalItemDetalheLista::Btn_NovoClick()
{
    Detalhe()->Incluir();
    HabilitaEdicao(true);
    FocarPrimeiro();
}

// On an empty list the click does nothing, with no message.
void TfMov_NotaFiscalItemDetalheLista::Btn_EditarClick()
{
    if (!TemLinha())
        return;
    Detalhe()->Editar();
    HabilitaEdicao(true);
    FocarPrimeiro();
}

// Deletes the current row without asking here. On an empty list MensagemVazia, when the form has
// one, is raised as a validation exception.
void TfMov_NotaFiscalItemDetalheLista::Btn_ExcluirClick()
{
    if (TemLinha())
        Detalhe()->Excluir();
    else if (FJeito.MensagemVazia)
        throw TExceptionValidacao(QString::fromUtf8(FJeito.MensagemVazia));
}

void TfMov_NotaFiscalItemDetalheLista::Btn_GravarClick()
{
    // A refused row keeps the editing state; the entity's message goes to the handler.
    Detalhe()->Gravar();
    HabilitaEdicao(false);
    // Back on Btn_Novo, the operator can go on to the next row from the keyboard.
    if (QWidget *b = Controle(QStringLiteral("Btn_Novo")))
        b->setFocus();
}

void TfMov_NotaFiscalItemDetalheLista::Btn_CancelarClick()
{
    Detalhe()->Cancelar();
    HabilitaEdicao(false);
}

// A row still in edit is dealt with by FormClose, not here.
void TfMov_NotaFiscalItemDetalheLista::Btn_ConcluirClick()
{
    Close();
}
