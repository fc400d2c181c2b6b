#include "mensagens/forms/TfOtr_GoogleContactsLogin.h"

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TDadosGerais.h"
#include "consulta/uT_ConsultaContatosGoogle.h"
#include "mensagens/uTOtr_GoogleAPI.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

using T = TTipoControle;
constexpr TControleTela kControles[] = {
    {.Nome = "Pnl_Topo", .Tipo = T::Grupo, .Pagina = "Pnl_Janela"},
    {.Nome = "RzLabel2", .Caption = "Google Contacts", .Tipo = T::Rotulo, .Pagina = "Pnl_Topo"},
    {.Nome = "Btn_Fechar", .Caption = "X", .Tipo = T::Botao, .Pagina = "Pnl_Topo", .MesmaLinha = true},
    {.Nome = "RzPanel1", .Tipo = T::Grupo, .Pagina = "Pnl_Janela"},
    {.Nome = "RzLabel3", .Caption = "Não foi possível acessar os\ncontatos do seu celular!", .Tipo = T::Rotulo,
     .Pagina = "RzPanel1"},
    {.Nome = "RzLabel1",
     .Caption = "Vincule sua conta Google para sincronizar números\ndiretamente da sua lista de contatos!",
     .Tipo = T::Rotulo, .Pagina = "RzPanel1"},
    {.Nome = "Btn_Logar", .Caption = "Vincular conta Google", .Tipo = T::Botao},
};

qint32 UsuarioAtual()
{
    return DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->ID : 0;
}

}  // namespace

TfOtr_GoogleContactsLogin::TfOtr_GoogleContactsLogin(TComponent *AOwner) : TModal(AOwner)
{
    SetName(S("fOtr_GoogleContactsLogin"));
    SetCaption(S("Google Drive"));
    SetKeyPreview(true);
    FConstrutor = std::make_unique<TConstrutorTela>(this, kControles);
    FConstrutor->LinhasSobreBotoes(this, S("Pnl_Janela"), true);
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    Btn_Logar = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_Logar")));
    Btn_Fechar = qobject_cast<TButton *>(FConstrutor->Controle(S("Btn_Fechar")));
    FConstrutor->Controle(S("Pnl_Topo"))->setStyleSheet(S("background-color: #FBFBFB;"));
    for (TButton *b : {Btn_Logar, Btn_Fechar})
        b->setEnabled(true);
    Btn_Logar->OnClick = [this](QObject *) { Btn_LogarClick(); };
    Btn_Fechar->OnClick = [this](QObject *) { SetModalResult(mrCancel); };
    OnShow = [this](QObject *) { Btn_Logar->setFocus(); };
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers) {
        if (Key == Qt::Key_Escape) {
            Key = 0;
            SetModalResult(mrCancel);
        }
    };
}

TfOtr_GoogleContactsLogin::~TfOtr_GoogleContactsLogin() = default;

void TfOtr_GoogleContactsLogin::Btn_LogarClick()
{
    TOtr_GoogleAPI *g = TOtr_GoogleAPI::getInstance();
    g->ExibirProgress = true;
    if (g->Autenticar(UsuarioAtual()))
        SetModalResult(mrOk);
}

void AtualizarContatosDoUsuario()
{
    TOtr_GoogleAPI *g = TOtr_GoogleAPI::getInstance();
    const qint32 u = UsuarioAtual();
    if (!g->UsuarioVinculado(u))
        return;
    g->Autenticar(u);
    g->ExibirProgress = true;
    g->SincronizarContatos();
}

QString EscolherTelefoneGoogle()
{
    TOtr_GoogleAPI *g = TOtr_GoogleAPI::getInstance();
    const qint32 u = UsuarioAtual();
    if (g->UsuarioVinculado(u)) {
        g->Autenticar(u);
    } else {
        TfOtr_GoogleContactsLogin d(nullptr);
        if (d.ShowModal() != mrOk)
            return QString();
    }
    g->ExibirProgress = true;
    g->SincronizarContatos();
    return TConsultaContatosGoogle::TelefoneGoogle();
}
