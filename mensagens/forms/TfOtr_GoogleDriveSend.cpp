#include "mensagens/forms/TfOtr_GoogleDriveSend.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "Auxiliares.h"
#include "StdCtrls.h"
#include "TDadosGerais.h"
#include "TPortaMensagem.h"
#include "mensagens/uTOtr_GoogleAPI.h"
#include "ui/TImagemCircular.h"
#include "ui/cadastro/TDescricaoTela.h"

namespace {

using T = TTipoControle;
constexpr TControleTela kControles[] = {
    {.Nome = "Pnl_Topo", .Tipo = T::Grupo, .Pagina = "Pnl_Janela"},
    {.Nome = "Lbl_Titulo", .Caption = "Google Drive", .Tipo = T::Rotulo, .Pagina = "Pnl_Topo"},
    {.Nome = "Btn_Fechar", .Caption = "X", .Tipo = T::Botao, .Pagina = "Pnl_Topo", .MesmaLinha = true},
    {.Nome = "Pnl_Conta", .Tipo = T::Grupo, .Pagina = "Pnl_Janela"},
    {.Nome = "Img_User", .Tipo = T::Rotulo, .Pagina = "Pnl_Conta"},
    {.Nome = "Lbl_Nome", .Tipo = T::Rotulo, .Tamanho = 40, .Pagina = "Pnl_Conta", .MesmaLinha = true},
    {.Nome = "Lbl_Email", .Tipo = T::Rotulo, .Tamanho = 40, .Pagina = "Pnl_Conta"},
    {.Nome = "Mm_Arquivo", .Caption = "Arquivo", .Tamanho = 0, .Pagina = "Pnl_Conta"},
    {.Nome = "Btn_RenomearArquivo", .Caption = "Renomear", .Tipo = T::Botao, .Pagina = "Pnl_Conta",
     .MesmaLinha = true, .Tecla = Qt::Key_F2},
    {.Nome = "Chk_AbrirNavegador", .Caption = "Abrir o navegador ao finalizar", .Tipo = T::Check,
     .Pagina = "Pnl_Conta"},
    {.Nome = "Pnl_Enviando", .Tipo = T::Grupo, .Pagina = "Pnl_Janela"},
    {.Nome = "Lbl_Enviando", .Caption = "Enviando Arquivo...", .Tipo = T::Rotulo, .Pagina = "Pnl_Enviando"},
    {.Nome = "Btn_Enviar", .Caption = "Enviar", .Tipo = T::Botao, .Tecla = Qt::Key_F10},
    {.Nome = "Btn_AlterarConta", .Caption = "Trocar Conta", .Tipo = T::Botao},
};

const QString kFalhaLogin = S("Não foi possível realizar o login no google");

qint32 UsuarioAtual()
{
    return DadosGerais && DadosGerais->UsuarioAtual() ? DadosGerais->UsuarioAtual()->ID : 0;
}

}  // namespace

std::function<void(TfOtr_GoogleDriveSend *)> &TfOtr_GoogleDriveSend::AoAbrir()
{
    static std::function<void(TfOtr_GoogleDriveSend *)> f;
    return f;
}

TfOtr_GoogleDriveSend::TfOtr_GoogleDriveSend(TComponent *AOwner) : TModal(AOwner)
{
    SetName(S("fOtr_GoogleDriveSend"));
    SetCaption(S("Google Drive"));
    SetKeyPreview(true);
    FConstrutor = std::make_unique<TConstrutorTela>(this, kControles);
    FConstrutor->LinhasSobreBotoes(this, S("Pnl_Janela"));
    FConstrutor->Montar();
    FConstrutor->Habilitar(true);
    const auto B = [this](const char *n) { return qobject_cast<TButton *>(FConstrutor->Controle(S(n))); };
    const auto L = [this](const char *n) { return qobject_cast<QLabel *>(FConstrutor->Controle(S(n))); };
    Pnl_Topo = FConstrutor->Controle(S("Pnl_Topo"));
    Pnl_Enviando = FConstrutor->Controle(S("Pnl_Enviando"));
    Img_User = L("Img_User");
    Lbl_Nome = L("Lbl_Nome");
    Lbl_Email = L("Lbl_Email");
    Mm_Arquivo = qobject_cast<QLineEdit *>(FConstrutor->Controle(S("Mm_Arquivo")));
    Chk_AbrirNavegador = qobject_cast<QCheckBox *>(FConstrutor->Controle(S("Chk_AbrirNavegador")));
    Btn_RenomearArquivo = B("Btn_RenomearArquivo");
    Btn_Enviar = B("Btn_Enviar");
    Btn_AlterarConta = B("Btn_AlterarConta");
    Btn_Fechar = B("Btn_Fechar");
    Pnl_Topo->setStyleSheet(S("background-color: #FBFBFB;"));
    Pnl_Topo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    Img_User->setFixedSize(48, 48);
    Mm_Arquivo->setMinimumWidth(Mm_Arquivo->fontMetrics().averageCharWidth() * 48);
    Mm_Arquivo->setEnabled(false);
    Pnl_Enviando->hide();
    Chk_AbrirNavegador->setChecked(true);
    for (TButton *b : {Btn_RenomearArquivo, Btn_Enviar, Btn_AlterarConta, Btn_Fechar})
        b->setEnabled(true);
    Btn_RenomearArquivo->OnClick = [this](QObject *) { Btn_RenomearArquivoClick(); };
    Btn_Enviar->OnClick = [this](QObject *) { Btn_EnviarClick(); };
    Btn_AlterarConta->OnClick = [this](QObject *) { Btn_AlterarContaClick(); };
    Btn_Fechar->OnClick = [this](QObject *) { SetModalResult(mrCancel); };
    // Enter in the name confirms the rename: the name stays on one line.
    connect(Mm_Arquivo, &QLineEdit::returnPressed, this, [this] {
        if (Mm_Arquivo->isEnabled())
            Btn_RenomearArquivoClick();
    });
    OnKeyDown = [this](QObject *, int &Key, Qt::KeyboardModifiers Shift) {
        if (FConstrutor->Tecla(Key, Shift))
            Key = 0;
        else if (Key == Qt::Key_Escape) {
            Key = 0;
            SetModalResult(mrCancel);
        }
    };
}

TfOtr_GoogleDriveSend::~TfOtr_GoogleDriveSend() = default;

bool TfOtr_GoogleDriveSend::AbrirNavegador() const
{
    return Chk_AbrirNavegador->isChecked();
}

bool TfOtr_GoogleDriveSend::Preparar()
{
    Pnl_Enviando->hide();
    Chk_AbrirNavegador->setChecked(true);
    TOtr_GoogleAPI *g = TOtr_GoogleAPI::getInstance();
    g->ExibirProgress = true;
    if (!g->Autenticar(UsuarioAtual()) || !g->LoadPerfil()) {
        TPortaMensagem::Avisar(kFalhaLogin);
        return false;
    }
    MostrarConta();
    return true;
}

void TfOtr_GoogleDriveSend::MostrarConta()
{
    TOtr_GoogleAPI *g = TOtr_GoogleAPI::getInstance();
    activateWindow();
    Lbl_Nome->setText(g->Name());
    Lbl_Email->setText(g->Email());
    Img_User->setPixmap(ImagemCircular(g->Picture(), Img_User->width()));
    Mm_Arquivo->setText(QFileInfo(ArquivoPath).fileName());
    Btn_Enviar->setFocus();
}

void TfOtr_GoogleDriveSend::Btn_RenomearArquivoClick()
{
    if (!Mm_Arquivo->isEnabled()) {
        const QString t = Mm_Arquivo->text();
        const qsizetype p = t.lastIndexOf(QLatin1Char('.'));
        FExtensaoArquivo = p < 0 ? QString() : t.mid(p);
        Mm_Arquivo->setText(p < 0 ? t : t.left(p));
        Mm_Arquivo->setEnabled(true);
        Mm_Arquivo->selectAll();
        Mm_Arquivo->setFocus();
        Btn_RenomearArquivo->SetCaption(S("Gravar"));
    } else {
        Mm_Arquivo->setEnabled(false);
        Mm_Arquivo->setText(Mm_Arquivo->text() + FExtensaoArquivo);
        Btn_RenomearArquivo->SetCaption(S("Renomear"));
        Btn_Enviar->setFocus();
    }
}

void TfOtr_GoogleDriveSend::Btn_EnviarClick()
{
    TOtr_GoogleAPI *g = TOtr_GoogleAPI::getInstance();
    Btn_AlterarConta->hide();
    Btn_Enviar->hide();
    Pnl_Enviando->show();
    Pnl_Enviando->raise();
    g->ExibirProgress = false;
    QCoreApplication::processEvents();
    const auto lRestaurar = [this, g] {
        g->ExibirProgress = true;
        Pnl_Enviando->hide();
        Btn_AlterarConta->show();
        Btn_Enviar->show();
        Btn_Enviar->setFocus();
    };
    try {
        g->SendFile(ArquivoPath, Mm_Arquivo->text(), AbrirNavegador());
    } catch (...) {
        lRestaurar();
        throw;
    }
    lRestaurar();
}

void TfOtr_GoogleDriveSend::Btn_AlterarContaClick()
{
    TOtr_GoogleAPI *g = TOtr_GoogleAPI::getInstance();
    g->ExibirProgress = true;
    if (g->TrocarConta()) {
        if (g->LoadPerfil()) {
            MostrarConta();
            return;
        }
        TPortaMensagem::Avisar(kFalhaLogin);
    }
    SetModalResult(mrCancel);
}

void TfOtr_GoogleDriveSendClass::SendArquivo(const QString &pArquivoPath)
{
    TfOtr_GoogleDriveSend f(nullptr);
    f.ArquivoPath = pArquivoPath;
    // The login runs once the window is on screen; a refused one closes it with Cancel.
    QTimer::singleShot(0, &f, [p = &f] {
        if (!p->Preparar()) {
            p->SetModalResult(mrCancel);
            return;
        }
        if (TfOtr_GoogleDriveSend::AoAbrir())
            TfOtr_GoogleDriveSend::AoAbrir()(p);
    });
    f.ShowModal();
}
