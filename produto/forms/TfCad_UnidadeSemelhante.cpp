#include "produto/forms/TfCad_UnidadeSemelhante.h"

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TAbsDataBase.h"
#include "TPZ_Interface.h"
#include "produto/TCad_Unidade.h"
#include "ui/cadastro/TDescricaoTela.h"
#include "produto/TCns_ProdutoLeituras.h"

namespace {

using T = TTipoControle;
constexpr TControleTela kControles[] = {
    {.Nome = "Ed_UnidadeProduto", .Caption = "Unidade do Produto", .Tipo = T::Edit, .Tamanho = 6, .SomenteLeitura = true},
    {.Nome = "Lbl_Igual", .Caption = "=", .Tipo = T::Rotulo, .MesmaLinha = true},
    {.Nome = "Ed_UnidadeSemelhante", .Caption = "Unidade Semelhante", .Tipo = T::Edit, .Tamanho = 6, .MesmaLinha = true,
     .SomenteLeitura = true},
    {.Nome = "Btn_GravarConversao", .Caption = "Gravar", .Tipo = T::Botao, .Tecla = Qt::Key_F10},
    {.Nome = "Btn_CancelarConversao", .Caption = "Cancelar", .Tipo = T::Botao, .Tecla = Qt::Key_Escape},
};

}  // namespace

TfCad_UnidadeSemelhante::TfCad_UnidadeSemelhante(TComponent *AOwner)
    : TModal(AOwner), FProdutoUnidade(TBase::Create<TCad_Unidade>(this)),
      FConstrutor(std::make_unique<TConstrutorTela>(this, kControles))
{
    SetName(S("fCad_UnidadeSemelhante"));
    SetCaption(S("Cadastro de Unidade Semelhante"));
    SetKeyPreview(true);
    setWindowFlags(windowFlags() & ~(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint));
    FConstrutor->LinhasSobreBotoes(this, S("Pn_Unidades"));
    FConstrutor->Fonte(QString(), FProdutoUnidade);
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    Ed_UnidadeProduto = qobject_cast<TCustomLineEdit *>(FConstrutor->Controle(S("Ed_UnidadeProduto")));
    Ed_UnidadeSemelhante = qobject_cast<TCustomLineEdit *>(FConstrutor->Controle(S("Ed_UnidadeSemelhante")));
    Btn_GravarConversao = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_GravarConversao")));
    Btn_CancelarConversao = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_CancelarConversao")));
    // Both units are shown, never typed: the import brings them.
    Ed_UnidadeProduto->setEnabled(false);
    Ed_UnidadeSemelhante->setEnabled(false);
    Btn_GravarConversao->setEnabled(true);
    Btn_CancelarConversao->setEnabled(true);
    Btn_GravarConversao->OnClick = [this](QObject *) { Btn_GravarConversaoClick(); };
    Btn_CancelarConversao->OnClick = [this](QObject *) { Btn_CancelarConversaoClick(); };
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (FConstrutor->Tecla(Key, Shift))
            Key = 0;
    };
    OnShow = [this](QObject *) { Btn_GravarConversao->setFocus(); };
    setMinimumSize(449, 77);
}

TfCad_UnidadeSemelhante::~TfCad_UnidadeSemelhante() = default;

void TfCad_UnidadeSemelhante::IncluirUnidadeSemelhante(qint32 pUnidadeID, const QString &pUnidadeSemelhante)
{
    FProdutoUnidade->LoadFromDB({Variant(pUnidadeID)});
    FProdutoUnidade->Editar();
    Ed_UnidadeSemelhante->SetText(pUnidadeSemelhante);
    Ed_UnidadeProduto->SetText(SiglaDaUnidade(FProdutoUnidade->DefTabela().DataBase, pUnidadeID));
}

void TfCad_UnidadeSemelhante::Btn_GravarConversaoClick()
{
    DispararEvento([this] {
        TField *f = FProdutoUnidade->Campo(S("UNIDADE_SEMELHANTE"));
        // Every entry is followed by ";" and the list starts with one.
        const QString lAtual = f->AsString();
        f->SetAsString((lAtual.isEmpty() ? S(";") : QString()) + lAtual + Ed_UnidadeSemelhante->Text() + S(";"));
        FProdutoUnidade->Gravar();
        FProdutoUnidade->SendToDB();
        SetModalResult(mrOk);
    });
}

void TfCad_UnidadeSemelhante::Btn_CancelarConversaoClick()
{
    FProdutoUnidade->Cancelar();
    SetModalResult(mrCancel);
}
