/*
 * Completes the fiscal data of one product in a modal form, working on the caller's entities or on
 * an empty product of its own. The product's rows sit above the fiscal frame, which edits the
 * fiscal and RTC entities. Showing the form puts the product in edit, and the close query refuses
 * to close while it stays so; both buttons therefore settle the product first and set the modal
 * result last. Saving posts the fiscal and RTC entities before the product is sent.
 */
#include "produto/forms/TfCad_ProdutoFiscalSimples.h"

#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoFiscal.h"
#include "produto/TCad_ProdutoRTC.h"
#include "produto/forms/TFrm_CadastroFiscal.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

using T = TTipoControle;
// The cancel button has no key here, as the form swallows Escape; F10 saves.
constexpr TControleTela kLinhas[] = {
    {.Nome = "DBLbl_Produto", .Caption = "PRODUTO:", .Campo = "DESCRICAO", .Tipo = T::Rotulo, .Tamanho = 60},
    {.Nome = "DBBtnEd_ClassificacaoFiscal", .Caption = "Classificacao Fiscal", .Campo = "LKP_CF",
     .Tipo = T::BotaoEdit, .Tamanho = 10, .Pesquisa = "ProdutoNCM"},
    {.Nome = "Btn_SemSimilarNascional", .Caption = "Sem Similar Nacional  :", .Tipo = T::Botao,
     .Pagina = "Pn_Dados", .MesmaLinha = true},
    {.Nome = "DBMm_SemSimilar", .Campo = "LKP_CLASSIFICACAO_SEM_SIMILAR", .Tipo = T::Memo, .SomenteLeitura = true},
    {.Nome = "DBBtnEd_Cest", .Caption = "CEST", .Campo = "LKP_CEST_COD", .Tipo = T::BotaoEdit, .Tamanho = 9,
     .Pesquisa = "ProdutoCEST", .NomeTexto = "DBLbl_Cest", .CampoTexto = "LKP_CEST"},
    {.Nome = "Btn_Gravar", .Caption = "F10 Gravar", .Tipo = T::Botao, .Tecla = Qt::Key_F10},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = T::Botao},
};

// Null gives false, so the result of a failed cast may be passed straight in.
bool EmEdicao(TBaseSistema *e)
{
    return e && (e->DtSet()->State() == dsEdit || e->DtSet()->State() == dsInsert);
}

// Leaves an entity already in edit or insert as it is, so Editar does not run on a product the
// caller is still creating.
void EditarSeParado(TBaseSistema *e)
{
    if (e && !EmEdicao(e))
        e->Editar();
}

}  // namespace

// Without a fiscal entity, both entities are created under a new product owned by the form, even
// if an RTC entity was passed. With a fiscal entity alone, the RTC one is created under the same
// owner, so both belong to one product. With both given, nothing is created.
TfCad_ProdutoFiscalSimples::TfCad_ProdutoFiscalSimples(TComponent *aOwner, TCad_ProdutoFiscal *pProdFiscal,
                                                       TCad_ProdutoRTC *pProdutoRTC, bool pExibeCancelar)
    : TModal(aOwner), FProdutoFiscal(pProdFiscal), FProdutoRTC(pProdutoRTC),
      FConstrutor(std::make_unique<TConstrutorTela>(this, kLinhas))
{
    SetName(S("fCad_ProdutoFiscalSimples"));
    if (!FProdutoFiscal) {
        auto *lProduto = TBase::Create<TCad_Produto>(this);
        FProdutoFiscal = TBase::Create<TCad_ProdutoFiscal>(lProduto);
        FProdutoRTC = TBase::Create<TCad_ProdutoRTC>(lProduto);
    } else if (!FProdutoRTC) {
        FProdutoRTC = TBase::Create<TCad_ProdutoRTC>(FProdutoFiscal->Owner());
    }
    SetCaption(S("Cadastro de informações fiscais do produto"));
    SetKeyPreview(true);
    setWindowFlags((windowFlags() | Qt::WindowStaysOnTopHint) &
                   ~(Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint | Qt::WindowSystemMenuHint));

    auto *lLayout = FConstrutor->LinhasSobreBotoes(this, S("Pn_Dados"));

    if (Produto())
        FConstrutor->Fonte(QString(), Produto());
    else
        FConstrutor->Fonte(QString(), static_cast<TBaseSistema *>(FProdutoFiscal->Owner()));
    FConstrutor->Montar();
    // The fiscal frame fills the middle, the whole width below the product's rows.
    Frm_CadastroFiscal = TComponent::Create<TFrm_CadastroFiscal>(this, this);
    // Index 1 lies between the rows and the buttons, and stretch 1 lets the frame grow with the
    // window.
    lLayout->insertWidget(1, Frm_CadastroFiscal, 1);

    // No benefit codes here: the frame hides its button.
    Frm_CadastroFiscal->SetFields(FProdutoFiscal, FProdutoRTC, nullptr);
    Frm_CadastroFiscal->CarregarRegistroConformeTabCtrl();

    auto *lMemo = FConstrutor->Controle(S("DBMm_SemSimilar"));
    QPalette lCores = lMemo->palette();
    lCores.setColor(QPalette::Base, lCores.color(QPalette::ToolTipBase));
    lMemo->setPalette(lCores);
    // Three text lines plus 12 pixels: with a line spacing of 16 the memo stops at 60.
    lMemo->setMaximumHeight(lMemo->fontMetrics().lineSpacing() * 3 + 12);

    Btn_Gravar = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_Gravar")));
    Btn_Cancelar = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_Cancelar")));
    auto *lSemSimilar = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_SemSimilarNascional")));
    Btn_Gravar->OnClick = [this](QObject *) { Btn_GravarClick(); };
    Btn_Cancelar->OnClick = [this](QObject *) { Btn_CancelarClick(); };
    lSemSimilar->OnClick = [this](QObject *) { Btn_SemSimilarNascionalClick(); };
    // Hidden, the save button is the last one on the right, where the cancel button sits.
    Btn_Cancelar->setVisible(pExibeCancelar);

    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        // Only saving or a confirmed cancel leave the form.
        if (Key == Qt::Key_Escape) {
            Key = 0;
            return;
        }
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, false);
    };
    // Edit starts on showing, not in the constructor, so a form built but not shown leaves the
    // product's state alone. The RTC entity may hang from another product, which is then put in
    // edit too.
    OnShow = [this](QObject *) {
        DispararEvento([this] {
            EditarSeParado(Produto());
            if (auto *lDono = dynamic_cast<TCad_Produto *>(FProdutoRTC->Owner()); lDono && lDono != Produto())
                EditarSeParado(lDono);
            FConstrutor->Habilitar(true);
            for (const char *c : {"Btn_Gravar", "Btn_Cancelar", "Btn_SemSimilarNascional"})
                FConstrutor->Controle(S(c))->setEnabled(true);
            Frm_CadastroFiscal->HabilitaForm(true);
            if (QWidget *w = FConstrutor->Controle(S("DBBtnEd_ClassificacaoFiscal")))
                w->setFocus();
        });
    };
    OnCloseQuery = [this](QObject *, bool &CanClose) { CanClose = !ProdutoEmEdicao(); };
    setMinimumSize(900, 720);
}

TfCad_ProdutoFiscalSimples::~TfCad_ProdutoFiscalSimples() = default;

TCad_Produto *TfCad_ProdutoFiscalSimples::Produto() const
{
    return dynamic_cast<TCad_Produto *>(FProdutoFiscal->Owner());
}

// Looks at the owner as a plain TBaseSistema, so an owner that is not a product also holds the
// form open while in edit.
bool TfCad_ProdutoFiscalSimples::ProdutoEmEdicao() const
{
    return EmEdicao(dynamic_cast<TBaseSistema *>(FProdutoFiscal->Owner()));
}

void TfCad_ProdutoFiscalSimples::Btn_GravarClick()
{
    // A refusal shows and keeps the form open, with what was typed.
    DispararEvento([this] {
        FProdutoFiscal->Gravar();
        FProdutoRTC->Gravar();
        // With the product out of edit, the entities above are posted but SendToDB is not called
        // from here.
        if (TCad_Produto *p = Produto(); EmEdicao(p)) {
            p->Gravar();
            p->SendToDB();
        }
        FProdutoFiscal->Gravar();
        SetModalResult(mrOk);
    });
}

void TfCad_ProdutoFiscalSimples::Btn_CancelarClick()
{
    // Answering no returns with the form and its data untouched.
    if (!TPZ_Mensagem::Confirmacao(S("Se você cancelar essa opção, a importação não será efetuada!\r"
                                     "Deseja realmente cancelar?")))
        return;
    if (TCad_Produto *p = Produto(); EmEdicao(p))
        p->Cancelar();
    FProdutoFiscal->Cancelar();
    SetModalResult(mrCancel);
}

void TfCad_ProdutoFiscalSimples::Btn_SemSimilarNascionalClick()
{
    // The product is put in edit before SetClassificacaoSemSimilar works on it; when the owner is
    // not a product the click does nothing.
    DispararEvento([this] {
        if (TCad_Produto *p = Produto()) {
            EditarSeParado(p);
            p->SetClassificacaoSemSimilar();
        }
    });
}
