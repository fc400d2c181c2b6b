#include "login/forms/ifCad_UsuarioSenha.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>

#include "TAbsDtSet.h"
#include "TAbsDtSrc.h"
#include "TBase.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "login/TCad_Usuario.h"
#include "login/uT_SenhaUsuario.h"
#include "uT_TipoComumException.h"

TfCad_UsuarioSenha *fCad_UsuarioSenha = nullptr;

void PrepararEditSenha(TEdit *pEdit)
{
    pEdit->SetCharCase(ecUpperCase);
    pEdit->setEchoMode(QLineEdit::Password);
    QObject::connect(pEdit, &QLineEdit::textEdited, pEdit, [pEdit](const QString &t) {
        const QString u = t.toUpper();
        if (u != t) {
            const int c = pEdit->cursorPosition();
            pEdit->setText(u);
            pEdit->setCursorPosition(c);
        }
    });
}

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

TfCad_UsuarioSenha::TfCad_UsuarioSenha(TComponent *AOwner) : TModal(AOwner)
{
    setObjectName(QStringLiteral("fCad_UsuarioSenha"));
    SetCaption(QStringLiteral("Alteração de Senha -  [ESC] para Sair"));
    SetPosition(poScreenCenter);
    SetKeyPreview(true);
    auto *lLayout = new QVBoxLayout(this);
    auto *lGrade = new QGridLayout;
    lLayout->addLayout(lGrade);
    int lLinha = 0;
    const auto lRotulo = [&](const QString &t) {
        auto *r = new TLabel(this, this);
        r->SetCaption(t);
        lGrade->addWidget(r, lLinha, 0);
    };
    const auto lDB = [&](const char *n, const QString &t) {
        lRotulo(t);
        auto *e = new TDBEdit(this, this);
        e->SetName(QString::fromLatin1(n));
        e->setEnabled(false);
        lGrade->addWidget(e, lLinha++, 1);
        return e;
    };
    const auto lSenha = [&](const char *n, const QString &t) {
        lRotulo(t);
        auto *e = new TEdit(this, this);
        e->SetName(QString::fromLatin1(n));
        PrepararEditSenha(e);
        lGrade->addWidget(e, lLinha++, 1);
        return e;
    };
    DBEd_Codigo = lDB("DBEd_Codigo", QStringLiteral("Código "));
    DBEd_Nome = lDB("DBEd_Nome", QStringLiteral("Usuário "));
    DBEd_Nome->SetCharCase(ecUpperCase);
    Ed_SenhaAntiga = lSenha("Ed_SenhaAntiga", QStringLiteral("Antiga Senha "));
    Ed_SenhaNova = lSenha("Ed_SenhaNova", QStringLiteral("Nova Senha "));
    Ed_confirmacao = lSenha("Ed_confirmacao", QStringLiteral("Confirmação "));
    auto *lBotoes = new QHBoxLayout;
    lLayout->addLayout(lBotoes);
    const auto lBotao = [&](const char *n, const QString &t, void (TfCad_UsuarioSenha::*h)(QObject *)) {
        auto *b = new TButton(this, this);
        b->SetName(QString::fromLatin1(n));
        b->SetCaption(t);
        b->OnClick = [this, h](QObject *Sender) { (this->*h)(Sender); };
        lBotoes->addWidget(b);
        return b;
    };
    Btn_Editar = lBotao("Btn_Editar", QStringLiteral("Editar [F3]"), &TfCad_UsuarioSenha::Btn_EditarClick);
    Btn_Gravar = lBotao("Btn_Gravar", QStringLiteral("Gravar [F10]"), &TfCad_UsuarioSenha::Btn_GravarClick);
    Btn_Cancelar = lBotao("Btn_Cancelar", QStringLiteral("Cancelar [F9]"), &TfCad_UsuarioSenha::Btn_CancelarClick);
    lbl_MsgPdvPAFNFce = new TLabel(this, this);
    lbl_MsgPdvPAFNFce->SetName(QStringLiteral("lbl_MsgPdvPAFNFce"));
    lbl_MsgPdvPAFNFce->SetCaption(QStringLiteral("[MENU FISCAL INACESSÍVEL NESTA TELA]"));
    lbl_MsgPdvPAFNFce->SetTag(-999);
    lbl_MsgPdvPAFNFce->setVisible(false);
    lLayout->addWidget(lbl_MsgPdvPAFNFce);

    OnCreate = [this](QObject *Sender) { FormCreate(Sender); };
    OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) { FormKeyDown(Sender, Key, Shift); };
    OnCloseQuery = [this](QObject *Sender, bool &CanClose) { FormCloseQuery(Sender, CanClose); };
    fCad_UsuarioSenha = this;
}

TfCad_UsuarioSenha::~TfCad_UsuarioSenha()
{
    // A row left in edit would stay locked for every other screen of the process.
    try {
        const TDataSetState s = FCad_Usuario ? FCad_Usuario->DtSet()->State() : dsBrowse;
        if (s == dsEdit || s == dsInsert)
            FCad_Usuario->Cancelar();
    } catch (...) {
    }
    if (fCad_UsuarioSenha == this)
        fCad_UsuarioSenha = nullptr;
}

void TfCad_UsuarioSenha::FormCreate(QObject *)
{
    FCad_Usuario = TBase::Create<TCad_Usuario>(static_cast<TComponent *>(this));
    TPZ_Interface::SetField(FCad_Usuario->DataSource(), {QStringLiteral("ID")}, DBEd_Codigo);
    TPZ_Interface::SetField(FCad_Usuario->DataSource(), {QStringLiteral("NOME")}, DBEd_Nome);
    HabilitaForm(false);
    Recarregar();
    TPZ_Interface::SetupInterface(this);
}

void TfCad_UsuarioSenha::Recarregar()
{
    FCad_Usuario->LoadFromDB({Variant(DadosGerais->UsuarioAtual()->OldID)});
}

void TfCad_UsuarioSenha::DoShow()
{
    TModal::DoShow();
    SetWindowState(wsNormal);
}

void TfCad_UsuarioSenha::HabilitaForm(bool pEnabled)
{
    Btn_Editar->setEnabled(!pEnabled);
    for (QWidget *w : std::initializer_list<QWidget *>{Btn_Gravar, Btn_Cancelar, Ed_SenhaAntiga, Ed_SenhaNova, Ed_confirmacao})
        w->setEnabled(pEnabled);
    DBEd_Nome->setEnabled(false);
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
    HabilitaForm(true);
    FCad_Usuario->Editar();
    Ed_SenhaAntiga->setFocus();
}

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
    FCad_Usuario->Cancelar();
    Recarregar();
    HabilitaForm(false);
}

void TfCad_UsuarioSenha::FormKeyDown(QObject *Sender, int &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Escape) {
        Key = 0;
        if (CloseQuery())
            Close();
        return;
    }
    TPZ_Interface::KeyDown(Sender, Key, Shift, nullptr, Btn_Editar, nullptr, Btn_Gravar, Btn_Cancelar);
}

void TfCad_UsuarioSenha::FormCloseQuery(QObject *, bool &CanClose)
{
    const TDataSetState s = FCad_Usuario ? FCad_Usuario->DtSet()->State() : dsBrowse;
    CanClose = s != dsEdit && s != dsInsert;
}

void TfCad_UsuarioSenha::closeEvent(QCloseEvent *AEvent)
{
    // The window's own close obeys the same rule as Esc.
    if (!CloseQuery()) {
        AEvent->ignore();
        return;
    }
    TModal::closeEvent(AEvent);
}
