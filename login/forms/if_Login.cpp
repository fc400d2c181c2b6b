/*
 * Runs the login window as a stack of four pages: the sign-in page, then three recovery pages that
 * identify the user, check the code and take a new password. Montar builds the widgets once, and
 * DoShow picks the sign-in mode and may start a login by itself. Confirming fills
 * DadosGerais->UsuarioAtual(), calls T_Login::Login and closes with mrOk on success. The recovery
 * handlers share FRecuperaSenha and must run in page order. FPrimeiraSenhaId decides what the last
 * page does: zero means recovery, any other value is the user setting a first password.
 */
#include "login/forms/if_Login.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "uT_ConfiguracaoInicial.h"
#include "login/forms/uT_Login.h"
#include "login/uT_LoginCredencialAutomatica.h"
#include "login/uT_PesquisaIni.h"
#include "login/uT_RecuperaSenha.h"
#include "login/uT_SenhaUsuario.h"
#include "uT_TipoComumException.h"
#include "login/uT_Usuario.h"
#include "enums/TLoginTipoPass.h"
#include "enums/TMensageTipo.h"

namespace {

const QString cDica = QStringLiteral("Digite sua Senha de Acesso e Clique em OK");

// What typing pTexto into e gives: the login's fields turn letters into capitals.
QString TextoDigitado(const TEdit *e, const QString &pTexto)
{
    // Only letter case changes here. With ecUpperCase "abc1" gives "ABC1"; with another CharCase
    // the text comes back as it was. DoShow uses this too, because text set by code does not pass
    // through the handler in Maiusculas.
    return e->CharCase() == ecUpperCase ? pTexto.toUpper() : pTexto;
}

// What is typed turns into capitals where the Part asks for it.
void Maiusculas(TEdit *e)
{
    // textEdited fires for the user's edits and not for setText, so the setText below cannot call
    // this handler again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        const QString u = TextoDigitado(e, t);
        if (u != t) {
            // setText moves the cursor to the end, so the position is kept and put back. Typing
            // "b" between "A" and "C" leaves the cursor at 2; without the restore it would jump to
            // 3 and the next letter would land after the "C".
            const int c = e->cursorPosition();
            e->setText(u);
            e->setCursorPosition(c);
        }
    });
}

} // namespace

Tf_Login::Tf_Login(TComponent *AOwner) : Tf_Login(AOwner, false) {}

// FDashboard is set before Montar runs, and Montar reads it for captions, object names, visibility
// and minimum size. The flag makes two screens out of one class, so a change in Montar affects
// both.
Tf_Login::Tf_Login(TComponent *AOwner, bool pDashboard) : TForm(AOwner), FDashboard(pDashboard)
{
    setObjectName(pDashboard ? QStringLiteral("f_LoginDashboard2") : QStringLiteral("f_Login"));
    SetCaption(QStringLiteral("Login"));
    SetPosition(poScreenCenter);
    Montar();
    // Created after Montar, although the Reenviar lambda built there uses it: the lambda reads the
    // member when clicked, not when it is made.
    FRecuperaSenha = new T_RecuperaSenha(this);
    // bounded(5) gives a value from 0 to 4.
    FPropagandaAtual = int(QRandomGenerator::global()->bounded(5));
    // The classic screen gets its interface setup once, here; the dashboard one gets it in DoShow,
    // on each run of that method.
    if (!FDashboard)
        TPZ_Interface::SetupInterface(this);
}

Tf_Login::~Tf_Login() = default;

void Tf_Login::Montar()
{
    // p is the page or panel that holds the button, while this form is passed as the owner. The
    // handler is copied into OnClick, so the lambda given by the caller may be a temporary.
    auto lBotao = [this](QWidget *p, const char *nome, const QString &texto, std::function<void()> f) {
        auto *b = new TButton(this, p);
        b->SetName(QString::fromLatin1(nome));
        b->SetCaption(texto);
        b->OnClick = [f](QObject *) { f(); };
        return b;
    };
    // Fields are upper case unless the caller says otherwise, and that includes the password
    // fields: a password is set and later typed through the same conversion, so both texts agree.
    // Turning it off for just one of these fields would make passwords with letters stop matching.
    auto lEdit = [this](QWidget *p, const char *nome, bool pSenha, bool pMaiusculas = true) {
        auto *e = new TEdit(this, p);
        e->SetName(QString::fromLatin1(nome));
        e->setToolTip(cDica);
        if (pSenha)
            e->setEchoMode(QLineEdit::Password);
        if (pMaiusculas) {
            e->SetCharCase(ecUpperCase);
            Maiusculas(e);
        }
        return e;
    };
    auto lRotulo = [this](QWidget *p, const char *nome, const QString &texto) {
        auto *l = new TLabel(this, p);
        // Fixed captions pass nullptr and stay unnamed; fromLatin1 runs only for labels that have
        // a name.
        if (nome)
            l->SetName(QString::fromLatin1(nome));
        l->SetCaption(texto);
        return l;
    };
    // The pages are a narrow column in the middle of the window, as a login card.
    auto *lRaiz = new QVBoxLayout(this);
    PgCtrl_Principal = new QStackedWidget(this);
    PgCtrl_Principal->setObjectName(QStringLiteral("PgCtrl_Principal"));
    PgCtrl_Principal->setMinimumWidth(360);
    PgCtrl_Principal->setMaximumWidth(420);
    lRaiz->addWidget(PgCtrl_Principal, 0, Qt::AlignCenter);

    // Login page.
    TbSht_Login = new QWidget;
    TbSht_Login->setObjectName(QStringLiteral("TbSht_Login"));
    auto *l = new QVBoxLayout(TbSht_Login);
    CmbBox_BaseDados = new TComboBox(this, TbSht_Login);
    CmbBox_BaseDados->SetName(QStringLiteral("CmbBox_BaseDados"));
    l->addWidget(CmbBox_BaseDados);
    Lbl_BaseDados = lRotulo(TbSht_Login, "Lbl_BaseDados", QString());
    Lbl_BaseDados->setVisible(FDashboard);
    l->addWidget(Lbl_BaseDados);
    Pnl_Usuario = new TPanel(this, TbSht_Login);
    Pnl_Usuario->SetName(QStringLiteral("Pnl_Usuario"));
    auto *lu = new QVBoxLayout(Pnl_Usuario);
    lu->addWidget(lRotulo(Pnl_Usuario, nullptr, QStringLiteral("Usuário")));
    Ed_Nome = lEdit(Pnl_Usuario, "Ed_Nome", false);
    lu->addWidget(Ed_Nome);
    lu->addWidget(lRotulo(Pnl_Usuario, nullptr, QStringLiteral("Senha")));
    Ed_Senha = lEdit(Pnl_Usuario, "Ed_Senha", true);
    lu->addWidget(Ed_Senha);
    l->addWidget(Pnl_Usuario);
    Pnl_Codigo = new TPanel(this, TbSht_Login);
    Pnl_Codigo->SetName(QStringLiteral("Pnl_Codigo"));
    auto *lc = new QVBoxLayout(Pnl_Codigo);
    lc->addWidget(lRotulo(Pnl_Codigo, nullptr, FDashboard ? QStringLiteral("Codigo") : QStringLiteral("Código de Acesso")));
    Ed_Codigo = lEdit(Pnl_Codigo, "Ed_Codigo", true);
    lc->addWidget(Ed_Codigo);
    l->addWidget(Pnl_Codigo);
    // Hidden from the start, which leaves the form in user mode: ModoCodigo looks at whether
    // Pnl_Usuario is shown, so exactly one of the two panels should be visible.
    Pnl_Codigo->setVisible(false);
    auto *lLembrar = new QHBoxLayout;
    Chk_LembrarSenha = lRotulo(TbSht_Login, "Chk_LembrarSenha", QString(QChar(0xF204)));
    // The tooltip is the actual state of this check mark, "0" for off and "1" for on.
    // Chk_LembrarSenhaClick flips it and Btn_ConfirmarClick reads it, so changing the tooltip for
    // display would change what gets remembered.
    Chk_LembrarSenha->setToolTip(QStringLiteral("0"));
    Chk_LembrarSenha->OnClick = [this](QObject *) { Chk_LembrarSenhaClick(); };
    lLembrar->addWidget(Chk_LembrarSenha);
    lLembrar->addWidget(lRotulo(TbSht_Login, nullptr, QStringLiteral("Lembrar Senha")));
    lLembrar->addStretch();
    l->addLayout(lLembrar);
    Btn_Confirmar = lBotao(TbSht_Login, "Btn_Confirmar", QStringLiteral("Confirmar"), [this] { Btn_ConfirmarClick(); });
    l->addWidget(Btn_Confirmar);
    // The same member carries a different object name on each screen, so a lookup by name has to
    // take FDashboard into account.
    Btn_LoginChange = lBotao(TbSht_Login, FDashboard ? "Lbl_LoginChange" : "Btn_LoginChange",
                             FDashboard ? QStringLiteral("Login por código") : QStringLiteral("Login por Código"),
                             [this] { Btn_LoginChangeClick(); });
    Btn_EsqueciSenha = lBotao(TbSht_Login, FDashboard ? "Lbl_EsqueciSenha" : "Btn_EsqueciSenha",
                              QStringLiteral("Esqueci minha senha"), [this] { Btn_EsqueciSenhaClick(); });
    auto *lAlternativas = new QHBoxLayout;
    lAlternativas->addWidget(Btn_LoginChange);
    lAlternativas->addWidget(Btn_EsqueciSenha);
    l->addLayout(lAlternativas);
    // The close "X" sits in the top corner, away from the confirmation.
    Btn_Cancelar = lBotao(TbSht_Login, "Btn_Cancelar", QStringLiteral("X"), [this] { Btn_CancelarClick(); });
    Btn_Cancelar->setFixedWidth(32);
    // Inserted at index 0 to appear on top, yet created after the fields and the other buttons.
    // Qt's default tab order follows creation, so the focus does not reach the "X" before them.
    l->insertWidget(0, Btn_Cancelar, 0, Qt::AlignRight);
    Pnl_Logando = new TPanel(this, TbSht_Login);
    Pnl_Logando->SetName(QStringLiteral("Pnl_Logando"));
    (new QVBoxLayout(Pnl_Logando))->addWidget(lRotulo(Pnl_Logando, nullptr, QStringLiteral("Realizando login automático...")));
    Pnl_Logando->setVisible(false);
    l->addWidget(Pnl_Logando);
    // The pages are created without a parent; addWidget makes the stack their parent, and so their
    // owner.
    PgCtrl_Principal->addWidget(TbSht_Login);

    // Recovery, page 1: who.
    TbSht_RecuperaSenha = new QWidget;
    TbSht_RecuperaSenha->setObjectName(QStringLiteral("TbSht_RecuperaSenha"));
    auto *r1 = new QVBoxLayout(TbSht_RecuperaSenha);
    r1->addWidget(lRotulo(TbSht_RecuperaSenha, nullptr, QStringLiteral("Recuperação de senha")));
    r1->addWidget(lRotulo(TbSht_RecuperaSenha, nullptr, QStringLiteral("Digite seu email, cpf, cnpj ou usuário")));
    // Neither this field nor the recovery code field converts to capitals: an email or a code is
    // passed on as it was typed.
    Ed_DadoCadastro = lEdit(TbSht_RecuperaSenha, "Ed_DadoCadastro", false, false);
    r1->addWidget(Ed_DadoCadastro);
    Btn_ConfirmarRecuperacao = lBotao(TbSht_RecuperaSenha, "Btn_ConfirmarRecuperacao", QStringLiteral("Confirmar"),
                                      [this] { Btn_ConfirmarRecuperacaoClick(); });
    r1->addWidget(Btn_ConfirmarRecuperacao);
    Btn_VoltarRecuperacao = lBotao(TbSht_RecuperaSenha, "Btn_VoltarRecuperacao", QStringLiteral("Voltar"),
                                   [this] { Btn_VoltarRecuperacaoClick(); });
    r1->addWidget(Btn_VoltarRecuperacao);
    Lbl_EnviandoEmail = lRotulo(TbSht_RecuperaSenha, "Lbl_EnviandoEmail", QStringLiteral("Enviando email"));
    Lbl_EnviandoEmail->setVisible(false);
    r1->addWidget(Lbl_EnviandoEmail);
    PgCtrl_Principal->addWidget(TbSht_RecuperaSenha);

    // Page 2: the code.
    TbSht_RecuperaSenhaCodigo = new QWidget;
    TbSht_RecuperaSenhaCodigo->setObjectName(QStringLiteral("TbSht_RecuperaSenhaCodigo"));
    auto *r2 = new QVBoxLayout(TbSht_RecuperaSenhaCodigo);
    r2->addWidget(lRotulo(TbSht_RecuperaSenhaCodigo, nullptr, QStringLiteral("Recuperação de senha")));
    r2->addWidget(lRotulo(TbSht_RecuperaSenhaCodigo, nullptr, QStringLiteral("Digite o código enviado ao email")));
    Ed_RecuperacaoCodigo = lEdit(TbSht_RecuperaSenhaCodigo, "Ed_RecuperacaoCodigo", false, false);
    r2->addWidget(Ed_RecuperacaoCodigo);
    Btn_ConfirmarCodigoRecuperacao = lBotao(TbSht_RecuperaSenhaCodigo, "Btn_ConfirmarCodigoRecuperacao",
                                            QStringLiteral("Confirmar"), [this] { Btn_ConfirmarCodigoRecuperacaoClick(); });
    r2->addWidget(Btn_ConfirmarCodigoRecuperacao);
    Btn_CancelarRecuperacao = lBotao(TbSht_RecuperaSenhaCodigo, "Btn_CancelarRecuperacao", QStringLiteral("Cancelar"),
                                     [this] { Btn_VoltarRecuperacaoClick(); });
    r2->addWidget(Btn_CancelarRecuperacao);
    // The classic screen resends like the dashboard one: a code lost in the mail needs no restart.
    Lbl_Reenviar = lBotao(TbSht_RecuperaSenhaCodigo, "Lbl_Reenviar", QStringLiteral("Reenviar"), [this] {
        // The lookup is repeated with the text left in the first recovery page's field. That works
        // because Ed_DadoCadastro is cleared only when a new recovery starts, in
        // Btn_EsqueciSenhaClick.
        FRecuperaSenha->LocalizarCadastro(Ed_DadoCadastro->Text());
        Enviar(Lbl_EnviandoEmail2);
    });
    r2->addWidget(Lbl_Reenviar);
    Lbl_EnviandoEmail2 = lRotulo(TbSht_RecuperaSenhaCodigo, "Lbl_EnviandoEmail2", QStringLiteral("Enviando email"));
    Lbl_EnviandoEmail2->setVisible(false);
    r2->addWidget(Lbl_EnviandoEmail2);
    PgCtrl_Principal->addWidget(TbSht_RecuperaSenhaCodigo);

    // Page 3: the new password (also the first password of a user without one).
    TbSht_RecuperaSenhaRedefinir = new QWidget;
    TbSht_RecuperaSenhaRedefinir->setObjectName(QStringLiteral("TbSht_RecuperaSenhaRedefinir"));
    auto *r3 = new QVBoxLayout(TbSht_RecuperaSenhaRedefinir);
    Lbl_TituloRedefinir = lRotulo(TbSht_RecuperaSenhaRedefinir, "Lbl_TituloRedefinir", QStringLiteral("Recuperação de senha"));
    r3->addWidget(Lbl_TituloRedefinir);
    r3->addWidget(lRotulo(TbSht_RecuperaSenhaRedefinir, nullptr, QStringLiteral("Nova Senha")));
    Ed_SenhaNova = lEdit(TbSht_RecuperaSenhaRedefinir, "Ed_SenhaNova", true);
    r3->addWidget(Ed_SenhaNova);
    r3->addWidget(lRotulo(TbSht_RecuperaSenhaRedefinir, nullptr, QStringLiteral("Confirmar Senha")));
    Ed_confirmacao = lEdit(TbSht_RecuperaSenhaRedefinir, "Ed_confirmacao", true);
    r3->addWidget(Ed_confirmacao);
    Btn_ConfirmaNovaSenha = lBotao(TbSht_RecuperaSenhaRedefinir, "Btn_ConfirmaNovaSenha", QStringLiteral("Confirmar"),
                                   [this] { Btn_ConfirmaNovaSenhaClick(); });
    r3->addWidget(Btn_ConfirmaNovaSenha);
    Btn_CancelaRecuperaNovaSenha = lBotao(TbSht_RecuperaSenhaRedefinir, "Btn_CancelaRecuperaNovaSenha",
                                          QStringLiteral("Cancelar"), [this] { Btn_VoltarRecuperacaoClick(); });
    r3->addWidget(Btn_CancelaRecuperaNovaSenha);
    PgCtrl_Principal->addWidget(TbSht_RecuperaSenhaRedefinir);

    // The configured databases, the remembered one selected; the list opens with Ctrl+Alt+F or F12.
    for (const TCfcDatabase &b : BasesDados)
        CmbBox_BaseDados->addItem(b.Alias);
    // Items were added in the order of BasesDados, and the index of the combo is later used to
    // read that list and to connect. Sorting or filtering the combo would pair an alias with the
    // wrong database.
    T_Login::GetBaseDadosDefault(CmbBox_BaseDados);
    CmbBox_BaseDados->setEnabled(false);
    CmbBox_BaseDados->setVisible(!FDashboard);
    // Must come after the default database is selected, since the caption copies the current text.
    // The dashboard shows this label in place of the combo.
    Lbl_BaseDados->SetCaption(QStringLiteral("Alias: ") + CmbBox_BaseDados->currentText());
    PgCtrl_Principal->setCurrentWidget(TbSht_Login);
    setMinimumSize(FDashboard ? QSize(792, 524) : QSize(660, 468));
}

bool Tf_Login::ModoCodigo() const
{
    // isVisibleTo answers for the form as if it were shown, so the mode is right even while the
    // window is hidden. A page of the stack that is not current counts as hidden, so on the
    // recovery pages this returns true in either mode; ask it only while TbSht_Login is the
    // current page.
    return !Pnl_Usuario->isVisibleTo(const_cast<Tf_Login *>(this));
}

void Tf_Login::setLoginChangeCaption(const QString &pCaption)
{
    Btn_LoginChange->SetCaption(pCaption);
}

void Tf_Login::ModoInicial(bool pCodigo)
{
    // Sets the mode outright, where Btn_LoginChangeClick toggles it, so calling this twice with
    // the same value is harmless. It moves no focus.
    Pnl_Usuario->setVisible(!pCodigo);
    Pnl_Codigo->setVisible(pCodigo);
    Ed_Nome->clear();
    if (pCodigo) {
        Ed_Senha->clear();
        setLoginChangeCaption(FDashboard ? QStringLiteral("Login por usuário") : QStringLiteral("Login por Usuário"));
    } else {
        setLoginChangeCaption(FDashboard ? QStringLiteral("Login por código") : QStringLiteral("Login por Código"));
    }
}

void Tf_Login::DoShow()
{
    TForm::DoShow();
    if (FDashboard) {
        TPZ_Interface::SetupInterface(this);
        PgCtrl_Principal->setCurrentWidget(TbSht_Login);
    }
    (ModoCodigo() ? Ed_Codigo : Ed_Nome)->setFocus();
    // Btn_ConfirmarClick stores "1" here after an attempt by code and "0" after one by user name.
    // An absent entry reads as "0", which keeps user mode. The ModoCodigo test is needed because
    // the click handler toggles: without it, a form already in code mode would be switched back.
    if (TOtr_Consulta::GetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QStringLiteral("0"))
            != QLatin1String("0")
        && !ModoCodigo())
        Btn_LoginChangeClick();
    QString lUsuario, lSenha;
    if (T_Login::TomarCredencialLinhaComando(lUsuario, lSenha)) {
        // The command line brings a user name and a password, so code mode, perhaps just restored
        // above, is left first. This also has to precede filling the fields, because the toggle
        // clears them.
        if (ModoCodigo())
            Btn_LoginChangeClick();
        // The same text as typing it would give: the fields turn letters into capitals.
        Ed_Nome->SetText(TextoDigitado(Ed_Nome, lUsuario));
        Ed_Senha->SetText(TextoDigitado(Ed_Senha, lSenha));
        lSenha.fill(QLatin1Char('\0'));
        // A zero timer runs once control is back in the event loop, so the click comes after
        // DoShow has finished.
        QTimer::singleShot(0, this, [this] { Btn_Confirmar->click(); });
        // A command-line credential takes precedence: the stored automatic one is not tried in
        // this showing.
        return;
    }
    if (TLoginCredencialAutomatica::CredencialExiste()) {
        if (FDashboard) {
            Pnl_Logando->setVisible(true);
        }
        // The screen's own message 1324: the automatic login once the screen is up.
        QTimer::singleShot(0, this, [this] { LoginAutomatico(); });
    }
}

void Tf_Login::LoginAutomatico()
{
    hide();
    bool lOk = false;
    // Any exception counts as a failed automatic login, and the user gets the normal screen back
    // instead of an error.
    try {
        lOk = TLoginCredencialAutomatica::LoginAuto(CmbBox_BaseDados->currentText(), CmbBox_BaseDados->currentIndex());
    } catch (...) {
        lOk = false;
    }
    if (lOk) {
        DadosGerais->SetIndexBase(CmbBox_BaseDados->currentIndex());
        SetModalResult(mrOk);
        return;
    }
    // Reached only on failure. The form was hidden during the attempt, so it has to be shown again
    // for a manual login.
    Pnl_Logando->setVisible(false);
    show();
}

void Tf_Login::Btn_LoginChangeClick()
{
    // The target mode is worked out before the panels change; ModoCodigo would give the opposite
    // answer afterwards.
    const bool lParaCodigo = !ModoCodigo();
    Pnl_Usuario->setVisible(!lParaCodigo);
    Pnl_Codigo->setVisible(lParaCodigo);
    if (lParaCodigo) {
        setLoginChangeCaption(FDashboard ? QStringLiteral("Login por usuário") : QStringLiteral("Login por Usuário"));
        Ed_Nome->clear();
        Ed_Senha->clear();
        // The classic screen keeps a code typed earlier when the user switches away and back,
        // while the dashboard clears it in both directions.
        if (FDashboard)
            Ed_Codigo->clear();
        Ed_Codigo->setFocus();
    } else {
        setLoginChangeCaption(FDashboard ? QStringLiteral("Login por código") : QStringLiteral("Login por Código"));
        Ed_Nome->clear();
        if (FDashboard) {
            Ed_Senha->clear();
            Ed_Codigo->clear();
        }
        Ed_Nome->setFocus();
    }
}

void Tf_Login::Chk_LembrarSenhaClick()
{
    const bool lLigado = Chk_LembrarSenha->toolTip() != QLatin1String("1");
    Chk_LembrarSenha->setToolTip(lLigado ? QStringLiteral("1") : QStringLiteral("0"));
    Chk_LembrarSenha->SetCaption(QString(QChar(lLigado ? 0xF205 : 0xF204)));
}

void Tf_Login::Btn_ConfirmarClick()
{
    const bool lCodigo = ModoCodigo();
    if (!lCodigo) {
        if (Ed_Nome->Text().isEmpty()) {
            Ed_Nome->setFocus();
            return;
        }
        if (Ed_Senha->Text().isEmpty()) {
            // A user without any credential (the administrator of a new database) sets
            // a password first; for anyone else an empty password is a refused login.
            const int lIndice = CmbBox_BaseDados->currentIndex();
            // The connection comes first because SemSenha looks the user up in the database. If
            // either call returns false, execution falls through to an ordinary login with an
            // empty password. SemSenha also writes the user's id to FPrimeiraSenhaId, which
            // selects the first-password branch of Btn_ConfirmaNovaSenhaClick.
            if (T_Login::ConexaoBD(lIndice, QStringLiteral("SYSDBA"), T_Login::SenhaBase(lIndice))
                && TOtr_Usuario::SemSenha(Ed_Nome->Text(), &FPrimeiraSenhaId)) {
                FPrimeiraSenhaNome = Ed_Nome->Text();
                Lbl_TituloRedefinir->SetCaption(QStringLiteral("Defina a senha do usuário ") + Ed_Nome->Text());
                Ed_SenhaNova->clear();
                Ed_confirmacao->clear();
                PgCtrl_Principal->setCurrentWidget(TbSht_RecuperaSenhaRedefinir);
                Ed_SenhaNova->setFocus();
                return;
            }
            // Drops an id that may remain from the lookup, so that the last page is not taken for
            // a first-password page later.
            FPrimeiraSenhaId = 0;
        }
    } else if (Ed_Codigo->Text().isEmpty()) {
        Ed_Codigo->setFocus();
        return;
    }
    // The current user object is filled before Login is called, with the id reset to 0 and all
    // three texts copied, whichever mode is active.
    TUsuarioVO *u = DadosGerais->UsuarioAtual();
    u->ID = 0;
    u->Nome = Ed_Nome->Text();
    u->Senha = Ed_Senha->Text();
    u->Codigo = Ed_Codigo->Text();
    const TLoginTipoPass lTipoPass = lCodigo ? TpPassCodigo : TpPass_User;
    const int lIndice = CmbBox_BaseDados->currentIndex();
    const QString lNome = Ed_Nome->Text(), lSenha = Ed_Senha->Text(), lCodigoTexto = Ed_Codigo->Text();
    const bool lOk = T_Login::Login(lTipoPass, vLoginTipo, lNome, lSenha, lIndice);
    if (lOk) {
        DadosGerais->SetIndexBase(lIndice);
        // Saved only after a successful login. In code mode the access code is stored in both
        // places, as user and as password, together with lTipoPass, which tells the two kinds
        // apart.
        if (Chk_LembrarSenha->toolTip() == QLatin1String("1"))
            TLoginCredencialAutomatica::Salvar(BasesDados.value(lIndice).Alias, lCodigo ? lCodigoTexto : lNome,
                                               lCodigo ? lCodigoTexto : lSenha, lTipoPass);
        Ed_Senha->clear();
        SetModalResult(mrOk);
    } else {
        Ed_Nome->clear();
        Ed_Senha->clear();
        Ed_Codigo->clear();
        if (lCodigo) {
            Ed_Codigo->setFocus();
            TPZ_Mensagem::Aviso(QStringLiteral("Código inválido, ou usuário inativo !"));
        } else {
            Ed_Nome->setFocus();
            TPZ_Mensagem::Aviso(QStringLiteral("Usuário e senha inválido, ou usuário inativo !"));
        }
    }
    // Written after a failed attempt as well as a good one, so the next showing opens in the mode
    // last tried. The early returns for empty fields skip it.
    TOtr_Consulta::SetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"),
                             lCodigo ? QStringLiteral("1") : QStringLiteral("0"));
}

void Tf_Login::Btn_EsqueciSenhaClick()
{
    const int lIndice = CmbBox_BaseDados->currentIndex();
    if (!T_Login::ConexaoBD(lIndice, QStringLiteral("SYSDBA"), T_Login::SenhaBase(lIndice)))
        return;
    // The last page is shared with the first-password flow; a zero id makes it change the password
    // through FRecuperaSenha.
    FPrimeiraSenhaId = 0;
    PgCtrl_Principal->setCurrentWidget(TbSht_RecuperaSenha);
    Ed_DadoCadastro->clear();
    Ed_DadoCadastro->setFocus();
}

void Tf_Login::Enviar(TLabel *pIndicador)
{
    // The callbacks can arrive after this form is gone. They hold a QPointer, which becomes null
    // when the form is destroyed, and must test it before touching a widget; capturing this would
    // leave a dangling pointer.
    QPointer<Tf_Login> lTela(this);
    const auto lEsconder = [lTela] {
        if (!lTela)
            return;
        // Both indicators are hidden because the callbacks do not know which page started the
        // sending.
        lTela->Lbl_EnviandoEmail->setVisible(false);
        lTela->Lbl_EnviandoEmail2->setVisible(false);
    };
    TEventosEmailsSegundoPlano lEventos;
    lEventos.FOnFinalizado = [lTela, lEsconder](QObject *, const QString &, TMensageTipo) {
        lEsconder();
        if (!lTela)
            return;
        TPZ_Mensagem::Aviso(
            QStringLiteral("Um email com codigo de recuperacao foi enviado. Verifique sua caixa de entrada."));
        // The move to the code page happens here, on success. After an error the page stays as it
        // is, so the user can try again from there.
        lTela->PgCtrl_Principal->setCurrentWidget(lTela->TbSht_RecuperaSenhaCodigo);
        lTela->Ed_RecuperacaoCodigo->clear();
        lTela->Ed_RecuperacaoCodigo->setFocus();
    };
    lEventos.FOnError = [lEsconder](QObject *, const QString &pErro, TMensageTipo) {
        lEsconder();
        TPZ_Mensagem::Aviso(QStringLiteral("Ocorreu um erro ao enviar o email:\r") + pErro);
    };
    FRecuperaSenha->EnviarEmail(lEventos);
    // Shown after the call, so an exception from EnviarEmail does not leave the indicator on.
    pIndicador->setVisible(true);
}

void Tf_Login::Btn_ConfirmarRecuperacaoClick()
{
    if (Ed_DadoCadastro->Text().trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("É necessário informar um email, cpf, cnpj ou usuário para continuar."));
    // The lookup comes before sending, and an exception from it means no email goes out. Trimming
    // serves only the emptiness test above; the text is passed on with its spaces.
    FRecuperaSenha->LocalizarCadastro(Ed_DadoCadastro->Text());
    Enviar(Lbl_EnviandoEmail);
}

void Tf_Login::MostrarLogin()
{
    // Leaving the last page by any route that ends here cancels the first-password state, so code
    // that still needs the id must use it before calling this.
    FPrimeiraSenhaId = 0;
    PgCtrl_Principal->setCurrentWidget(TbSht_Login);
    // In code mode the name field is hidden and the focus is left alone. The page is switched
    // first, since the field counts as hidden while another page is current.
    if (Ed_Nome->isVisibleTo(this))
        Ed_Nome->setFocus();
}

void Tf_Login::Btn_VoltarRecuperacaoClick()
{
    MostrarLogin();
}

void Tf_Login::Btn_ConfirmarCodigoRecuperacaoClick()
{
    if (!FRecuperaSenha->ValidaCodigo(Ed_RecuperacaoCodigo->Text())) {
        Ed_RecuperacaoCodigo->setFocus();
        throw TExceptionValidacao(QStringLiteral("Código inválido!"));
    }
    // The title is set again because the first-password flow may have left "Defina a senha do
    // usuário" and a name in it.
    Lbl_TituloRedefinir->SetCaption(QStringLiteral("Recuperação de senha"));
    PgCtrl_Principal->setCurrentWidget(TbSht_RecuperaSenhaRedefinir);
    Ed_SenhaNova->clear();
    Ed_confirmacao->clear();
    Ed_SenhaNova->setFocus();
}

void Tf_Login::Btn_ConfirmaNovaSenhaClick()
{
    // Focus moves before the validation, so if ValidarNova throws, the user is already in the
    // field to correct.
    Ed_SenhaNova->setFocus();
    TSenhaUsuario::ValidarNova(Ed_SenhaNova->Text(), Ed_confirmacao->Text());
    if (FPrimeiraSenhaId != 0) {
        // The user may have been given a credential since the page opened.
        qint32 lId = 0;
        // Both the name and the id must still match. If SemSenha now returns false, or finds
        // another id, no password is written and the user goes back to the login page.
        if (!TOtr_Usuario::SemSenha(FPrimeiraSenhaNome, &lId) || lId != FPrimeiraSenhaId) {
            MostrarLogin();
            throw TExceptionValidacao(QStringLiteral("Usuário e senha inválido, ou usuário inativo !"));
        }
        // Has to run before MostrarLogin, which sets FPrimeiraSenhaId to 0.
        TOtr_Usuario::DefinirSenha(FPrimeiraSenhaId, Ed_SenhaNova->Text());
        // Copied before the fields are cleared, because the login below needs it.
        const QString lSenha = Ed_SenhaNova->Text();
        Ed_SenhaNova->clear();
        Ed_confirmacao->clear();
        MostrarLogin();
        // Straight on into the login with the password just set.
        Ed_Senha->SetText(lSenha);
        // Depends on MostrarLogin having run: ModoCodigo reports user mode only with the login
        // page current. The name is still in Ed_Nome, since nothing in this flow clears it.
        Btn_ConfirmarClick();
        return;
    }
    // The recovery object carries the user found on the first recovery page, so no name or id is
    // passed here.
    FRecuperaSenha->AlteraSenha(Ed_SenhaNova->Text());
    Ed_SenhaNova->clear();
    Ed_confirmacao->clear();
    TPZ_Mensagem::Aviso(QStringLiteral("Senha alterada com sucesso!"));
    MostrarLogin();
}

void Tf_Login::Btn_CancelarClick()
{
    // The remote-deployment rename of the executable has no counterpart here.
    SetModalResult(mrNo);
}

void Tf_Login::DoClose(TCloseAction &Action)
{
    // The database index is remembered only after a successful login; closing with "X" keeps the
    // earlier entry. An empty combo has index -1, which is not stored.
    if (ModalResult() == mrOk && CmbBox_BaseDados->currentIndex() >= 0)
        TOtr_Consulta::SetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"),
                                 QString::number(CmbBox_BaseDados->currentIndex()));
    TForm::DoClose(Action);
}

void Tf_Login::keyPressEvent(QKeyEvent *AEvent)
{
    const int k = AEvent->key();
    const Qt::KeyboardModifiers m = AEvent->modifiers();
    if ((k == Qt::Key_F && (m & Qt::ControlModifier) && (m & Qt::AltModifier)) || k == Qt::Key_F12) {
        // The combo starts disabled on both screens and also hidden on the dashboard, so both
        // properties are set before it can take the focus.
        CmbBox_BaseDados->setEnabled(true);
        CmbBox_BaseDados->setVisible(true);
        CmbBox_BaseDados->setFocus();
        return;
    }
    // Return is the main key and Enter the keypad one. A QLineEdit passes the key on to its
    // parents after handling it, which is how it gets here.
    if (k == Qt::Key_Return || k == Qt::Key_Enter) {
        QWidget *f = QApplication::focusWidget();
        if ((f == Ed_Senha && !Ed_Senha->Text().trimmed().isEmpty())
            || (f == Ed_Codigo && !Ed_Codigo->Text().trimmed().isEmpty())) {
            Btn_Confirmar->click();
            return;
        }
        // Enter acts like Tab when there is nothing to confirm: from the name it goes on to the
        // password, and from an empty password it moves on without a login. The first-password
        // flow therefore starts from Btn_Confirmar, not from Enter in the empty field.
        focusNextChild();
        return;
    }
    if (k == Qt::Key_Escape)
        return;  // only "X" closes the login
    TForm::keyPressEvent(AEvent);
}

// The dashboard variant differs only in the flag it passes; its behaviour is in the FDashboard
// branches of the base class.
Tf_LoginDashboard2::Tf_LoginDashboard2(TComponent *AOwner) : Tf_Login(AOwner, true) {}
