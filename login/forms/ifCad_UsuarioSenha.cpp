/*
 * Lets the current user change their own password in a modal dialog. The constructor only wires
 * events; FormCreate builds the controls, loads the user and leaves the form locked. Editing
 * unlocks it, saving checks the old and new passwords before writing, and both saving and
 * cancelling reload the row and lock the form again. The record's dataset state decides whether
 * the window may close, so Esc and the window's own close button both depend on it.
 */
#include "login/forms/ifCad_UsuarioSenha.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TBase.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "login/TCad_Usuario.h"
#include "login/uT_SenhaUsuario.h"
#include "uT_TipoComumException.h"

// Points to the dialog created last, and is null once that one is destroyed. The destructor clears
// it only if it still points to itself, so destroying an older dialog does not lose a newer one.
TfCad_UsuarioSenha *fCad_UsuarioSenha = nullptr;

namespace {

// FormCreate finds these controls by name, and the button helper uses the result without a null
// test, so names must change in both places together.
constexpr TControleTela kControles[] = {
    {.Nome = "DBEd_Codigo", .Caption = "Código ", .Campo = "ID", .SomenteLeitura = true},
    {.Nome = "DBEd_Nome", .Caption = "Usuário ", .Campo = "NOME", .Caixa = ecUpperCase, .SomenteLeitura = true},
    {.Nome = "Ed_SenhaAntiga", .Caption = "Antiga Senha ", .Tipo = TTipoControle::Senha, .Caixa = ecUpperCase},
    {.Nome = "Ed_SenhaNova", .Caption = "Nova Senha ", .Tipo = TTipoControle::Senha, .Caixa = ecUpperCase},
    {.Nome = "Ed_confirmacao", .Caption = "Confirmação ", .Tipo = TTipoControle::Senha, .Caixa = ecUpperCase},
    {.Nome = "Btn_Editar", .Caption = "Editar [F3]", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_Gravar", .Caption = "Gravar [F10]", .Tipo = TTipoControle::Botao},
    {.Nome = "Btn_Cancelar", .Caption = "Cancelar [F9]", .Tipo = TTipoControle::Botao},
    {.Nome = "lbl_MsgPdvPAFNFce", .Caption = "[MENU FISCAL INACESSÍVEL NESTA TELA]", .Tipo = TTipoControle::Rotulo,
     .Tag = -999, .Oculto = true},
};

}  // namespace

// Returning normally means that every check passed; a failure throws, with the focus on the box to
// correct. The old password is tested first, so the new one is not judged until the user has
// proved the old. Nothing is written here.
void ConferirTrocaDeSenha(TCad_Usuario *pUsuario, TEdit *pAntiga, TEdit *pNova, TEdit *pConfirmacao)
{
    if (!pUsuario->ConfereSenha(pAntiga->Text())) {
        pAntiga->setFocus();
        throw TExceptionValidacao(QStringLiteral("Senha Antiga não corresponde com a cadastrada !"));
    }
    try {
        TSenhaUsuario::ValidarNova(pNova->Text(), pConfirmacao->Text(),
                                   QStringLiteral("Senha nova diferente da Confirmação !"));
    } catch (...) {
        pNova->setFocus();
        throw;
    }
}

// The control pointers are not usable yet: they are filled when OnCreate runs FormCreate.
TfCad_UsuarioSenha::TfCad_UsuarioSenha(TComponent *AOwner) : TModal(AOwner), FConstrutor(this, kControles)
{
    setObjectName(QStringLiteral("fCad_UsuarioSenha"));
    SetCaption(QStringLiteral("Alteração de Senha -  [ESC] para Sair"));
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    OnCreate = [this](QObject *Sender) { FormCreate(Sender); };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) { FormKeyDown(Sender, Key, Shift); };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    fCad_UsuarioSenha = this;
}

TfCad_UsuarioSenha::~TfCad_UsuarioSenha()
{
    // A row left in edit would stay locked for every other screen of the process.
    try {
        // The record is null if FormCreate never ran, which counts as browsing. The empty handler
        // matters because an exception leaving a destructor would end the program.
        const TDataSetState s = FCad_Usuario ? FCad_Usuario->DtSet()->State() : dsBrowse;
        if (s == dsEdit || s == dsInsert)
            FCad_Usuario->Cancelar();
    } catch (...) {
    }
    if (fCad_UsuarioSenha == this)
        fCad_UsuarioSenha = nullptr;
}

// The container and the data source are given to the builder before Montar, and controls are
// looked up only after it.
void TfCad_UsuarioSenha::FormCreate(QObject *)
{
    FCad_Usuario = TBase::Create<TCad_Usuario>(static_cast<TComponent *>(this));
    auto *lLayout = new QVBoxLayout(this);
    lLayout->addStretch(1);  // the rows and buttons at the top, whatever the window's height
    FConstrutor.Conteiner(objectName(), this, lLayout, 0, TPapelConteiner::Edicao, true);
    FConstrutor.Fonte(QString(), FCad_Usuario);
    FConstrutor.Montar();
    const auto lBotao = [this](const QString &n, void (TfCad_UsuarioSenha::*h)(QObject *)) {
        auto *b = dynamic_cast<TButton *>(FConstrutor.Controle(n));
        b->OnClick = [this, h](QObject *Sender) { (this->*h)(Sender); };
        return b;
    };
    DBEd_Codigo = dynamic_cast<TRzDBEdit *>(FConstrutor.Controle(QStringLiteral("DBEd_Codigo")));
    DBEd_Nome = dynamic_cast<TRzDBEdit *>(FConstrutor.Controle(QStringLiteral("DBEd_Nome")));
    Ed_SenhaAntiga = dynamic_cast<TEdit *>(FConstrutor.Controle(QStringLiteral("Ed_SenhaAntiga")));
    Ed_SenhaNova = dynamic_cast<TEdit *>(FConstrutor.Controle(QStringLiteral("Ed_SenhaNova")));
    Ed_confirmacao = dynamic_cast<TEdit *>(FConstrutor.Controle(QStringLiteral("Ed_confirmacao")));
    Btn_Editar = lBotao(QStringLiteral("Btn_Editar"), &TfCad_UsuarioSenha::Btn_EditarClick);
    Btn_Gravar = lBotao(QStringLiteral("Btn_Gravar"), &TfCad_UsuarioSenha::Btn_GravarClick);
    Btn_Cancelar = lBotao(QStringLiteral("Btn_Cancelar"), &TfCad_UsuarioSenha::Btn_CancelarClick);
    lbl_MsgPdvPAFNFce = dynamic_cast<TLabel *>(FConstrutor.Controle(QStringLiteral("lbl_MsgPdvPAFNFce")));
    // Needs the edit button and the three password boxes, so it cannot move above their
    // assignments.
    HabilitaForm(false);

    Recarregar();
    TPZ_Interface::SetupInterface(this);
}

// Replaces what the record holds with the stored row of the logged-in user. It runs at the start,
// after a save and after a cancel.
void TfCad_UsuarioSenha::Recarregar()
{
    FCad_Usuario->LoadFromDB({Variant(DadosGerais->UsuarioAtual()->OldID)});
}

void TfCad_UsuarioSenha::DoShow()
{
    TModal::DoShow();
    SetWindowState(wsNormal);
}

// "Editar" is the opposite of the rest: available only while the form is locked. The password
// boxes are emptied at every switch, so the save handler must call this after it has used their
// text.
void TfCad_UsuarioSenha::HabilitaForm(bool pEnabled)
{
    FConstrutor.Habilitar(pEnabled);
    Btn_Editar->setEnabled(!pEnabled);
    LimpaEdits();
}

void TfCad_UsuarioSenha::LimpaEdits()
{
    Ed_SenhaAntiga->clear();
    Ed_SenhaNova->clear();
    Ed_confirmacao->clear();
}

void TfCad_UsuarioSenha::Btn_EditarClick(QObject *)
{
    if (FCad_Usuario->DtSet()->IsEmpty())
        return;
    // The form is unlocked before the focus moves, since a disabled box cannot take the focus.
    HabilitaForm(true);
    FCad_Usuario->Editar();
    Ed_SenhaAntiga->setFocus();
}

// The form is locked and success announced only after the row has reached the database and been
// read back. If an earlier step throws, the form stays unlocked and the typed passwords remain for
// another try.
void TfCad_UsuarioSenha::Btn_GravarClick(QObject *)
{
    try {
        ConferirTrocaDeSenha(FCad_Usuario, Ed_SenhaAntiga, Ed_SenhaNova, Ed_confirmacao);
        FCad_Usuario->Editar();
        FCad_Usuario->Campo(QStringLiteral("NEW_SENHA"))->SetText(Ed_SenhaNova->Text());
        FCad_Usuario->Gravar();
        FCad_Usuario->SendToDB();
        Recarregar();
        HabilitaForm(false);
        TPZ_Mensagem::Aviso(QStringLiteral("Senha alterada com sucesso!"));
    } catch (const Exception &E) {
        // The database's words for a second user of the same name.
        if (E.Message().contains(QLatin1String("IND_SYS_USUARIO_2"))
            && E.Message().contains(QLatin1String("unique index"), Qt::CaseInsensitive)) {
            DBEd_Nome->setFocus();
            throw TExceptionValidacao(QStringLiteral("Usuário com este nome ja cadastrado, por favor tente outro !"));
        }
        throw;
    }
}

void TfCad_UsuarioSenha::Btn_CancelarClick(QObject *)
{
    // Leaves the edit state first; the reload then starts from a record with no pending change.
    FCad_Usuario->Cancelar();
    Recarregar();
    HabilitaForm(false);
}

void TfCad_UsuarioSenha::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        // Zeroing the key marks it as handled. While the record is in edit, CloseQuery refuses and
        // Esc has no further effect; the user must save or cancel first.
        Key = 0;
        if (CloseQuery())
            Close();
        return;
    }
    TPZ_Interface::KeyDown(Sender, Key, Shift, nullptr, Btn_Editar, nullptr, Btn_Gravar, Btn_Cancelar);
}

// Closing is allowed in every state except edit and insert, and also when no record was created.
void TfCad_UsuarioSenha::FormCloseQuery(QObject *, bool &CanClose)
{
    const TDataSetState s = FCad_Usuario ? FCad_Usuario->DtSet()->State() : dsBrowse;
    CanClose = s != dsEdit && s != dsInsert;
}

void TfCad_UsuarioSenha::closeEvent(QCloseEvent *AEvent)
{
    // The window's own close obeys the same rule as Esc.
    if (!CloseQuery()) {
        // An ignored close event makes Qt keep the window open.
        AEvent->ignore();
        return;
    }
    TModal::closeEvent(AEvent);
}
