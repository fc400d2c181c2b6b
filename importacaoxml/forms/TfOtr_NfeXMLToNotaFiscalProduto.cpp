/*
 * Asks the operator which registered product corresponds to an item of a supplier's invoice and
 * returns its id, or 0. GetProduto writes the item's data into labels, shows the window and
 * returns FProduto. Confirming runs FormCloseQuery, which validates the typed text and stores it
 * in FProduto, while the cancel button sets FProduto to 0. The caller receives only that number,
 * never the modal result.
 */
#include "importacaoxml/forms/TfOtr_NfeXMLToNotaFiscalProduto.h"

#include <QLabel>
#include <QLineEdit>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TControl.h"
#include "TPZ_Interface.h"
#include "TPortaMensagem.h"
#include "consulta/bPZ_Consulta.h"
#include "importacaoxml/TCns_ImportacaoXmlEntrada.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "TPesquisasNomeadas.h"

namespace {

using T = TTipoControle;
const char *const kProduto = "ImportacaoXmlProduto";

constexpr TControleTela kControles[] = {
    {.Nome = "Lbl_1", .Caption = "Produto da Nota do Fornecedor :", .Tipo = T::Rotulo, .Tamanho = 20},
    {.Nome = "Lbl_Codigo", .Caption = "Produto da Nota :", .Tipo = T::Rotulo, .Tamanho = 14, .MesmaLinha = true},
    {.Nome = "Lbl_CodigoBarra", .Caption = "Produto da Nota :", .Tipo = T::Rotulo, .Tamanho = 20, .MesmaLinha = true},
    {.Nome = "Lbl_Descricao", .Caption = "Produto da Nota :", .Tipo = T::Rotulo, .Tamanho = 45, .MesmaLinha = true},
    {.Nome = "BtnEd_Produto", .Caption = "Produto Correspondente:", .Tipo = T::BotaoEdit, .Tamanho = 12,
     .Pesquisa = kProduto, .NomeTexto = "Lbl_Produto"},
    {.Nome = "Btn_Confirma", .Caption = "Confirmar", .Tipo = T::Botao},
    {.Nome = "Btn_1", .Caption = "Cancelar Importacao", .Tipo = T::Botao},
};

}  // namespace

TfOtr_NfeXMLToNotaFiscalProduto::TfOtr_NfeXMLToNotaFiscalProduto(TComponent *AOwner)
    : TModal(AOwner), FConstrutor(std::make_unique<TConstrutorTela>(this, kControles))
{
    SetName(S("fOtr_NfeXMLToNotaFiscalProduto"));
    SetCaption(S("Importação de Nota Fiscal Eletrônica - Selecione o  Produto Correspondente"));
    SetKeyPreview(true);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    // Declared before Montar because the BtnEd_Produto row names this lookup. The second lambda
    // turns a product id into the description to display.
    TPesquisasNomeadas::Catalogo().Declarar(
        S(kProduto), [] { return Variant(TPZ_Consulta::Produto()); },
        [](const Variant &v) { return ImportacaoXmlEntrada::DescricaoProduto(v.AsString().trimmed().toInt()); });
    FConstrutor->LinhasSobreBotoes(this, S("Pn_Produto"), false, TPapelConteiner::Consulta, TPapelConteiner::Consulta);
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    Lbl_Codigo = qobject_cast<QLabel *>(Controle(S("Lbl_Codigo")));
    Lbl_CodigoBarra = qobject_cast<QLabel *>(Controle(S("Lbl_CodigoBarra")));
    Lbl_Descricao = qobject_cast<QLabel *>(Controle(S("Lbl_Descricao")));
    BtnEd_Produto = qobject_cast<QLineEdit *>(Controle(S("BtnEd_Produto")));
    Lbl_Produto = qobject_cast<QLabel *>(Controle(S("Lbl_Produto")));
    // editingFinished comes with Return or with loss of focus, so a typed id is checked as the
    // operator leaves the field.
    if (BtnEd_Produto)
        QObject::connect(BtnEd_Produto, &QLineEdit::editingFinished, this, [this] { BtnEd_ProdutoExit(); });
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_Confirma"))))
        b->OnClick = [this](QObject *) { Btn_ConfirmaClick(); };
    if (auto *b = qobject_cast<TButton *>(Controle(S("Btn_1"))))
        b->OnClick = [this](QObject *) { Btn_1Click(); };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
        if (FConstrutor->Tecla(Key, Shift)) {
            Key = 0;
            return;
        }
        // The close key closes as confirming does: the close check decides.
        if (Key == Qt::Key_Escape) {
            Key = 0;
            Btn_ConfirmaClick();
            return;
        }
        TPZ_Interface::KeyDown(Sender, Key, Shift, true);
    };
    OnShow = [this](QObject *) { FormShow(); };
    // The same check serves a close request to the window and Btn_ConfirmaClick, so neither way
    // out accepts a blank or non-numeric product.
    OnCloseQuery = [this](QObject *, bool &CanClose) { FormCloseQuery(CanClose); };
    setMinimumSize(867, 101);
}

TfOtr_NfeXMLToNotaFiscalProduto::~TfOtr_NfeXMLToNotaFiscalProduto()
{
    // The catalogue outlives the window, so the entry is taken out with it.
    TPesquisasNomeadas::Catalogo().Remover(S(kProduto));
}

QWidget *TfOtr_NfeXMLToNotaFiscalProduto::Controle(const QString &pNome) const
{
    return FConstrutor->Controle(pNome);
}

void TfOtr_NfeXMLToNotaFiscalProduto::FormShow()
{
    if (BtnEd_Produto)
        BtnEd_Produto->setFocus();
}

void TfOtr_NfeXMLToNotaFiscalProduto::BtnEd_ProdutoExit()
{
    if (!BtnEd_Produto)
        return;
    // An empty description means the product was not found. Clearing the field then makes
    // FormCloseQuery refuse the close, so an unknown id is not returned.
    const QString lDescricao = ImportacaoXmlEntrada::DescricaoProduto(BtnEd_Produto->text().trimmed().toInt());
    if (lDescricao.isEmpty())
        BtnEd_Produto->clear();
    if (Lbl_Produto)
        Lbl_Produto->setText(lDescricao);
}

void TfOtr_NfeXMLToNotaFiscalProduto::FormCloseQuery(bool &CanClose)
{
    const QString t = BtnEd_Produto ? BtnEd_Produto->text().trimmed() : QString();
    if (t.isEmpty()) {
        CanClose = false;
        TPortaMensagem::Avisar(S("Por Favor preencha o produto!"));
        if (BtnEd_Produto)
            BtnEd_Produto->setFocus();
        return;
    }
    bool ok = false;
    // Text such as "12x" or a number beyond 32 bits fails the conversion. CanClose is set before
    // the throw so that the refusal already stands when the exception leaves. "0" converts and is
    // accepted.
    const qint32 v = t.toInt(&ok);
    if (!ok) {
        CanClose = false;
        throw EConvertError(S("'%1' não é um valor inteiro válido").arg(t));
    }
    FProduto = v;
}

void TfOtr_NfeXMLToNotaFiscalProduto::Btn_ConfirmaClick()
{
    // With Escape the focus can still be in the field, so editingFinished has not fired and the id
    // typed last has not been looked up. Checking it here clears an unknown one before the close
    // check reads it.
    if (BtnEd_Produto && BtnEd_Produto->hasFocus())
        BtnEd_ProdutoExit();
    // The close check runs here too: a modal result alone does not ask the window.
    bool lPode = true;
    // On success this call is also what stores the id in FProduto, so it must come before the
    // modal result is set.
    FormCloseQuery(lPode);
    if (lPode)
        SetModalResult(mrOk);
}

void TfOtr_NfeXMLToNotaFiscalProduto::Btn_1Click()
{
    // The "0" keeps the field from being blank, so that FormCloseQuery, if it runs during the
    // close, lets the window go and stores 0 again instead of asking for a product.
    if (BtnEd_Produto)
        BtnEd_Produto->setText(S("0"));
    FProduto = 0;
    SetModalResult(mrCancel);
}

qint32 TOtr_NfeXMLToNotaFiscalProduto::GetProduto(const QString &pDescricao, const QString &pCodigo,
                                                  const QString &pCodigoBarra)
{
    TfOtr_NfeXMLToNotaFiscalProduto f;
    if (f.Lbl_Codigo)
        f.Lbl_Codigo->setText(pCodigo);
    if (f.Lbl_CodigoBarra)
        f.Lbl_CodigoBarra->setText(pCodigoBarra);
    if (f.Lbl_Descricao)
        f.Lbl_Descricao->setText(pDescricao);
    // The modal result can be ignored: FProduto starts at 0 and changes only when the close check
    // accepts a number, so 0 reaches the caller on a cancel.
    f.ShowModal();
    return f.FProduto;
}
