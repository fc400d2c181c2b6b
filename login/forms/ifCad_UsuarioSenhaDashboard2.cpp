/*
 * Dialog that takes the current password, a new one and its confirmation for a user entity that
 * belongs to the caller. A table describes the controls, the builder creates them from it, and the
 * constructor then fetches them by name to keep pointers and attach handlers. Confirming runs the
 * check shared with the other password form, writes the new password into the entity's NEW_SENHA
 * field and closes with mrOk.
 */
#include "login/forms/ifCad_UsuarioSenhaDashboard2.h"

#include <QVBoxLayout>

#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "login/TCad_Usuario.h"
#include "login/forms/ifCad_UsuarioSenha.h"

TfCad_UsuarioSenhaDashboard2 *fCad_UsuarioSenhaDashboard2 = nullptr;

namespace {

// Each caption above its edit.
constexpr TControleTela kControles[] = {
    {.Nome = "Ed_SenhaAntiga", .Caption = "Senha atual", .Tipo = TTipoControle::Senha, .Caixa = ecUpperCase},
    {.Nome = "Ed_SenhaNova", .Caption = "Nova senha", .Tipo = TTipoControle::Senha, .Caixa = ecUpperCase},
    {.Nome = "Ed_confirmacao", .Caption = "Confirme a senha", .Tipo = TTipoControle::Senha, .Caixa = ecUpperCase},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar", .Tipo = TTipoControle::Botao},
    {.Nome = "RzButton1", .Caption = "Confirmar", .Tipo = TTipoControle::Botao},
};

}  // namespace

TfCad_UsuarioSenhaDashboard2::TfCad_UsuarioSenhaDashboard2(TComponent *AOwner, TCad_Usuario *pUsuario)
    : TModal(AOwner), FCad_Usuario(pUsuario), FConstrutor(this, kControles)
{
    setObjectName(QStringLiteral("fCad_UsuarioSenhaDashboard2"));
    SetCaption(QStringLiteral("Configurações"));
    SetBorderStyle(bsNone);
    SetPosition(poMainFormCenter);
    auto *lLayout = new QVBoxLayout(this);
    lLayout->addStretch(1);
    FConstrutor.Conteiner(objectName(), this, lLayout, 0, TPapelConteiner::Edicao, true, true);
    FConstrutor.Montar();
    // The names must match the Nome entries of kControles exactly: the pointers fetched here are
    // used directly afterwards, so an entry is renamed in both places.
    Ed_SenhaAntiga = dynamic_cast<TEdit *>(FConstrutor.Controle(QStringLiteral("Ed_SenhaAntiga")));
    Ed_SenhaNova = dynamic_cast<TEdit *>(FConstrutor.Controle(QStringLiteral("Ed_SenhaNova")));
    Ed_confirmacao = dynamic_cast<TEdit *>(FConstrutor.Controle(QStringLiteral("Ed_confirmacao")));
    Btn_Cancelar = dynamic_cast<TButton *>(FConstrutor.Controle(QStringLiteral("Btn_Cancelar")));
    Btn_Cancelar->OnClick = [this](QObject *Sender) { Btn_CancelarClick(Sender); };
    RzButton1 = dynamic_cast<TButton *>(FConstrutor.Controle(QStringLiteral("RzButton1")));
    RzButton1->OnClick = [this](QObject *Sender) { RzButton1Click(Sender); };
    OnCreate = [this](QObject *) { TPZ_Interface::SetupInterface(this); };
    fCad_UsuarioSenhaDashboard2 = this;
}

TfCad_UsuarioSenhaDashboard2::~TfCad_UsuarioSenhaDashboard2()
{
    // A dialog created later has already taken over the global, so an older one may clear it only
    // while it still points to itself.
    if (fCad_UsuarioSenhaDashboard2 == this)
        fCad_UsuarioSenhaDashboard2 = nullptr;
}

void TfCad_UsuarioSenhaDashboard2::DoShow()
{
    TModal::DoShow();
    Ed_SenhaAntiga->setFocus();
}

void TfCad_UsuarioSenhaDashboard2::RzButton1Click(QObject *)
{
    // The check returns nothing and reports a failure as an error, so the lines below run only
    // with an accepted password.
    ConferirTrocaDeSenha(FCad_Usuario, Ed_SenhaAntiga, Ed_SenhaNova, Ed_confirmacao);
    // The caller may already be editing or inserting this user; Editar is called only from the
    // other states, so that pending work carries on.
    const TDataSetState s = FCad_Usuario->DtSet()->State();
    if (s != dsEdit && s != dsInsert)
        FCad_Usuario->Editar();
    FCad_Usuario->Campo(QStringLiteral("NEW_SENHA"))->SetText(Ed_SenhaNova->Text());
    SetModalResult(mrOk);
}

void TfCad_UsuarioSenhaDashboard2::Btn_CancelarClick(QObject *)
{
    SetModalResult(mrCancel);
}
