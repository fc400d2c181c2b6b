#include "login/forms/ifCad_UsuarioSenhaDashboard2.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "TAbsDtSet.h"
#include "TPZ_Interface.h"
#include "login/TCad_Usuario.h"
#include "login/forms/ifCad_UsuarioSenha.h"

TfCad_UsuarioSenhaDashboard2 *fCad_UsuarioSenhaDashboard2 = nullptr;

TfCad_UsuarioSenhaDashboard2::TfCad_UsuarioSenhaDashboard2(TComponent *AOwner, TCad_Usuario *pUsuario)
    : TModal(AOwner), FCad_Usuario(pUsuario)
{
    setObjectName(QStringLiteral("fCad_UsuarioSenhaDashboard2"));
    SetCaption(QStringLiteral("Configurações"));
    SetBorderStyle(bsNone);
    SetPosition(poMainFormCenter);
    auto *lLayout = new QVBoxLayout(this);
    auto *lGrade = new QGridLayout;
    lLayout->addLayout(lGrade);
    int lLinha = 0;
    const auto lSenha = [&](const char *n, const QString &t) {
        auto *r = new TLabel(this, this);
        r->SetCaption(t);
        lGrade->addWidget(r, lLinha++, 0);
        auto *e = new TEdit(this, this);
        e->SetName(QString::fromLatin1(n));
        PrepararEditSenha(e);
        lGrade->addWidget(e, lLinha++, 0);
        return e;
    };
    Ed_SenhaAntiga = lSenha("Ed_SenhaAntiga", QStringLiteral("Senha atual"));
    Ed_SenhaNova = lSenha("Ed_SenhaNova", QStringLiteral("Nova senha"));
    Ed_confirmacao = lSenha("Ed_confirmacao", QStringLiteral("Confirme a senha"));
    auto *lBotoes = new QHBoxLayout;
    lLayout->addLayout(lBotoes);
    Btn_Cancelar = new TButton(this, this);
    Btn_Cancelar->SetName(QStringLiteral("Btn_Cancelar"));
    Btn_Cancelar->SetCaption(QStringLiteral("Cancelar"));
    Btn_Cancelar->OnClick = [this](QObject *Sender) { Btn_CancelarClick(Sender); };
    lBotoes->addWidget(Btn_Cancelar);
    RzButton1 = new TButton(this, this);
    RzButton1->SetName(QStringLiteral("RzButton1"));
    RzButton1->SetCaption(QStringLiteral("Confirmar"));
    RzButton1->OnClick = [this](QObject *Sender) { RzButton1Click(Sender); };
    lBotoes->addWidget(RzButton1);
    OnCreate = [this](QObject *) { TPZ_Interface::SetupInterface(this); };
    fCad_UsuarioSenhaDashboard2 = this;
}

TfCad_UsuarioSenhaDashboard2::~TfCad_UsuarioSenhaDashboard2()
{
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
    ConferirTrocaDeSenha(FCad_Usuario, Ed_SenhaAntiga, Ed_SenhaNova, Ed_confirmacao);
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
