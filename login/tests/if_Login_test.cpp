/*
 * Runs the login form, its first-password page, the secondary login and the button guard against a
 * test database. The dialogs are modal, so a test queues its actions first and then shows the form
 * or clicks a button; the actions run while that call is still blocked, and the texts they collect
 * are compared afterwards. The settings file, the credential folder, the current user in
 * DadosGerais and the guard's module table belong to the whole process, so the tests set them up
 * and put back what would disturb the next one.
 */
#include <gtest/gtest.h>

#include <QTest>

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>

#include "BaseLogin.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/forms/if_Login.h"
#include "login/forms/if_LoginSecundario.h"
#include "login/forms/uT_PermissaoPadrao.h"
#include "login/forms/RegistrarFormulariosLogin.h"
#include "login/uT_PesquisaIni.h"
#include "login/uT_LoginCredencialAutomatica.h"
#include "login/uT_Usuario.h"
#include "login/forms/uT_Login.h"
#include "login/uT_SenhaUsuario.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"

namespace {

// Google Test builds a new fixture for each test, so FIni is a fresh folder every time: a login
// mode or credential remembered by one test is not found by the next.
class TelaLogin : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // Both paths are set before a test constructs its form, so that whatever the form reads or
        // remembers stays inside FIni.
        TOtr_Consulta::SetArquivo(FIni.filePath(QStringLiteral("PESQUISA.INI")));
        TLoginCredencialAutomatica::SetPasta(FIni.filePath(QStringLiteral("cfg")));
    }
    void TearDown() override
    {
        // The two paths are static and outlive the fixture, while the folder is deleted with FIni.
        // They are replaced here so that they do not keep pointing into a folder that is gone.
        TOtr_Consulta::SetArquivo({});
        TLoginCredencialAutomatica::SetPasta({});
        BaseLogin::TearDown();
    }
    // Shows the screen modally and runs pAcoes on it and on the dialogs that follow.
    TModalResult Mostrar(Tf_Login &f, QList<RespostasDialogos::TAcao> pAcoes)
    {
        // The queue has to exist before ShowModal, which does not return until the form closes.
        // The first action receives the form itself, the following ones the dialogs in the order
        // they open.
        RespostasDialogos r(pAcoes);
        return f.ShowModal();
    }
    QTemporaryDir FIni;
};

// Tells the pages of the form apart by object name, for instance TbSht_Login or
// TbSht_RecuperaSenha. The stack must have a current page, as the pointer is used unchecked.
QString Pagina(Tf_Login &f)
{
    return f.PgCtrl_Principal->currentWidget()->objectName();
}

} // namespace

TEST_F(TelaLogin, SenhaErradaAvisaEFicaAbertaComOsCamposVazios)
{
    NovoUsuario(QStringLiteral("JOAO"), QStringLiteral("SEGREDO1"));
    Tf_Login f(nullptr);
    QString lAviso;
    const TModalResult r = Mostrar(f, {[&](QWidget *) {
                                           f.Ed_Nome->SetText(QStringLiteral("JOAO"));
                                           // Differs from the stored password only in case. The
                                           // refusal expected below shows that case counts for a
                                           // text set by the program.
                                           f.Ed_Senha->SetText(QStringLiteral("segredo1"));
                                           // The click opens the notice and returns only after the
                                           // second action has closed it with Escape, so the next
                                           // lines see the form as the refusal left it.
                                           f.Btn_Confirmar->click();
                                           EXPECT_TRUE(f.isVisible());
                                           EXPECT_EQ(f.Ed_Nome->Text(), QString());
                                           EXPECT_EQ(f.Ed_Senha->Text(), QString());
                                           // The refusal emptied both fields, so the name has to
                                           // be entered again as well as the password.
                                           f.Ed_Nome->SetText(QStringLiteral("JOAO"));
                                           f.Ed_Senha->SetText(QStringLiteral("SEGREDO1"));
                                           f.Btn_Confirmar->click();
                                       },
                                       [&](QWidget *w) {
                                           lAviso = TextoDialogo(w);
                                           Tecla(w, Qt::Key_Escape);
                                       }});
    EXPECT_EQ(lAviso, QStringLiteral("Usuário e senha inválido, ou usuário inativo !"));
    EXPECT_EQ(r, mrOk);
    EXPECT_EQ(DadosGerais->UsuarioAtual()->Nome, QStringLiteral("JOAO"));
    // The session keeps the hash, not the typed password.
    EXPECT_NE(DadosGerais->UsuarioAtual()->Senha, QStringLiteral("SEGREDO1"));
    // A successful login remembers its mode and the chosen database by index. Here "0" is the
    // login by user name; the next test stores "1" to open in code mode.
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QString()),
              QStringLiteral("0"));
    EXPECT_EQ(TOtr_Consulta::GetIniStr(QStringLiteral("BANCO_DADOS"), QStringLiteral("INDEX"), QString()),
              QStringLiteral("0"));
}

TEST_F(TelaLogin, ModoCodigoLembradoEAvisoDoCodigo)
{
    // Written before the form is constructed, so that it finds code mode as the one last used.
    TOtr_Consulta::SetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QStringLiteral("1"));
    Tf_Login f(nullptr);
    QString lAviso;
    Mostrar(f, {[&](QWidget *) {
                    EXPECT_TRUE(f.ModoCodigo());
                    // The caption names the mode a click would switch to, not the present one: in
                    // code mode it offers the login by user, and after the switch the login by
                    // code.
                    EXPECT_EQ(f.Btn_LoginChange->Caption(), QStringLiteral("Login por Usuário"));
                    f.Ed_Codigo->SetText(QStringLiteral("9999"));
                    // The test creates no user with this code, so the click ends in a notice. The
                    // form stays open behind it, which is why the mode can still be changed on the
                    // next line.
                    f.Btn_Confirmar->click();
                    f.Btn_LoginChangeClick();
                    EXPECT_FALSE(f.ModoCodigo());
                    EXPECT_EQ(f.Btn_LoginChange->Caption(), QStringLiteral("Login por Código"));
                    f.Btn_Cancelar->click();
                },
                [&](QWidget *w) {
                    lAviso = TextoDialogo(w);
                    Tecla(w, Qt::Key_Escape);
                }});
    EXPECT_EQ(lAviso, QStringLiteral("Código inválido, ou usuário inativo !"));
    // Cancelling closes with mrNo, which callers can tell from the mrOk of a login and from the
    // mrNone of a form still open.
    EXPECT_EQ(f.ModalResult(), mrNo);
}

TEST_F(TelaLogin, LembrarSenhaAlternaEGuardaSoNoSucesso)
{
    NovoUsuario(QStringLiteral("JOAO"), QStringLiteral("SEGREDO1"));
    Tf_Login f(nullptr);
    QString lAviso;
    Mostrar(f, {[&](QWidget *) {
                    // Calls the handler directly instead of clicking. The state can be read from
                    // the tool tip, "1" for on and "0" for off, and the text is one private-use
                    // character per state, which needs a font that has the glyph.
                    f.Chk_LembrarSenhaClick();
                    EXPECT_EQ(f.Chk_LembrarSenha->toolTip(), QStringLiteral("1"));
                    EXPECT_EQ(f.Chk_LembrarSenha->text(), QString(QChar(0xF205)));
                    f.Ed_Nome->SetText(QStringLiteral("JOAO"));
                    f.Ed_Senha->SetText(QStringLiteral("ERRADA"));
                    f.Btn_Confirmar->click();
                    // The option is on, but this attempt was refused: a wrong password must leave
                    // no stored credential. Checked here because the successful login below does
                    // create one.
                    EXPECT_FALSE(TLoginCredencialAutomatica::CredencialExiste());
                    f.Ed_Nome->SetText(QStringLiteral("JOAO"));
                    f.Ed_Senha->SetText(QStringLiteral("SEGREDO1"));
                    f.Btn_Confirmar->click();
                },
                [&](QWidget *w) {
                    lAviso = TextoDialogo(w);
                    Tecla(w, Qt::Key_Escape);
                }});
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_TRUE(TLoginCredencialAutomatica::CredencialExiste());
    // The form has closed but is still a live local object, so its handler can be called again to
    // check the way back to "0".
    f.Chk_LembrarSenhaClick();
    EXPECT_EQ(f.Chk_LembrarSenha->toolTip(), QStringLiteral("0"));
    EXPECT_EQ(f.Chk_LembrarSenha->text(), QString(QChar(0xF204)));
}

TEST_F(TelaLogin, RecuperacaoEmBrancoENovaSenhaComRegras)
{
    // What a handler raises reaches the operator as the program shows it.
    Application().OnException = [](const std::exception &E) { TPZ_Interface::ExceptionShow(nullptr, E); };
    Tf_Login f(nullptr);
    QStringList lAvisos;
    // One reader serves all three notices. It appends the text before Escape closes the dialog, so
    // lAvisos keeps the order in which they appeared.
    const auto lLer = [&](QWidget *w) {
        lAvisos << TextoDialogo(w);
        Tecla(w, Qt::Key_Escape);
    };
    Mostrar(f, {[&](QWidget *) {
                    f.Btn_EsqueciSenha->click();
                    EXPECT_EQ(Pagina(f), QStringLiteral("TbSht_RecuperaSenha"));
                    // Three spaces count as nothing entered: the first notice asks for data,
                    // whereas "ninguem" below is searched for and not found.
                    f.Ed_DadoCadastro->SetText(QStringLiteral("   "));
                    f.Btn_ConfirmarRecuperacao->click();
                    EXPECT_EQ(Pagina(f), QStringLiteral("TbSht_RecuperaSenha"));
                    f.Ed_DadoCadastro->SetText(QStringLiteral("ninguem"));
                    f.Btn_ConfirmarRecuperacao->click();
                    // The first password of ADMIN follows the same rules.
                    f.Btn_VoltarRecuperacao->click();
                    // ADMIN has no password yet, so confirming with the password field untouched
                    // leads to the page for a first password instead of a refusal.
                    f.Ed_Nome->SetText(QStringLiteral("ADMIN"));
                    f.Btn_Confirmar->click();
                    EXPECT_EQ(Pagina(f), QStringLiteral("TbSht_RecuperaSenhaRedefinir"));
                    // Both fields hold the same six letters, so the refusal cannot come from a
                    // wrong confirmation; it comes from the rule against a password of one
                    // repeated character.
                    f.Ed_SenhaNova->SetText(QStringLiteral("AAAAAA"));
                    f.Ed_confirmacao->SetText(QStringLiteral("AAAAAA"));
                    f.Btn_ConfirmaNovaSenha->click();
                    EXPECT_EQ(Pagina(f), QStringLiteral("TbSht_RecuperaSenhaRedefinir"));
                    // Leaves the password page first; the second cancel then closes the form,
                    // which ends ShowModal.
                    f.Btn_CancelaRecuperaNovaSenha->click();
                    f.Btn_Cancelar->click();
                },
                lLer, lLer, lLer});
    EXPECT_EQ(lAvisos, (QStringList{QStringLiteral("É necessário informar um email, cpf, cnpj ou usuário para continuar."),
                                    QStringLiteral("Usuário não localizado."),
                                    QStringLiteral("Os caracteres da senha não podem ser todos iguais !")}));
    // Neither the refused password nor the cancelled page wrote anything: ADMIN can still be
    // offered a first password.
    EXPECT_TRUE(TOtr_Usuario::SemSenha(QStringLiteral("ADMIN")));
    // The handler was installed for the whole process, so it is removed before another test runs.
    Application().OnException = {};
}

// Only a user with neither a password nor an access code is offered a first
// password; for a user who enters by code (an administrator among them) an empty
// password is an ordinary refused login, and nothing is written to his row.
TEST_F(TelaLogin, PrimeiraSenhaSoParaQuemNaoTemSenhaNemCodigo)
{
    // A null code leaves its column null in the database. codigoNovo is stored as a hash,
    // codigoLegado as clear text, so the two schemes can be tried side by side.
    struct Caso {
        const char *nome;
        int tipo;
        const char *codigoNovo, *codigoLegado;
    };
    const Caso kCasos[] = {
        {"CAIXA", 0, "1234", nullptr},
        {"GERENTE", 1, "5678", nullptr},
        {"ANTIGO", 1, nullptr, "9012"},
    };
    // The quotes are part of the argument, so that a missing code becomes the SQL word null and
    // not a text. CAIXA, for example, gets 1 for %3, its quoted hash for %4 and null for %5;
    // ANTIGO gets null, null and '9012'. The password columns are left out and stay null, which
    // the count further down relies on.
    for (const Caso &c : kCasos)
        Executar(QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, NEW_TIPO_SENHA, NEW_CODIGO_VALIDACAO, "
                                "CODIGO_VALIDACAO) values (gen_id(GEN_SYS_USUARIO, 1), '%1', %2, 0, %3, %4, %5)")
                     .arg(QString::fromLatin1(c.nome))
                     .arg(c.tipo)
                     .arg(c.codigoNovo ? QStringLiteral("1") : QStringLiteral("null"))
                     .arg(c.codigoNovo ? QLatin1Char('\'') + TSenhaUsuario::HashCodigo(QString::fromLatin1(c.codigoNovo))
                                             + QLatin1Char('\'')
                                       : QStringLiteral("null"))
                     .arg(c.codigoLegado ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.codigoLegado))
                                         : QStringLiteral("null")));
    Tf_Login f(nullptr);
    QStringList lAvisos, lPaginas;
    const auto lLer = [&](QWidget *w) {
        lAvisos << TextoDialogo(w);
        Tecla(w, Qt::Key_Escape);
    };
    Mostrar(f, {[&](QWidget *) {
                    for (const Caso &c : kCasos) {
                        f.Ed_Nome->SetText(QString::fromLatin1(c.nome));
                        f.Ed_Senha->clear();
                        // Each of the three users causes one notice, and the click waits until it
                        // is read. That uses up the three readers; ADMIN, who comes after the
                        // loop, must open the password page without a notice.
                        f.Btn_Confirmar->click();
                        lPaginas << Pagina(f);
                    }
                    // The administrator of a new database has no credential at all.
                    f.Ed_Nome->SetText(QStringLiteral("ADMIN"));
                    f.Btn_Confirmar->click();
                    lPaginas << Pagina(f);
                    f.Btn_CancelaRecuperaNovaSenha->click();
                    f.Btn_Cancelar->click();
                },
                lLer, lLer, lLer});
    EXPECT_EQ(lPaginas, (QStringList{QStringLiteral("TbSht_Login"), QStringLiteral("TbSht_Login"),
                                     QStringLiteral("TbSht_Login"), QStringLiteral("TbSht_RecuperaSenhaRedefinir")}));
    EXPECT_EQ(lAvisos, QStringList(3, QStringLiteral("Usuário e senha inválido, ou usuário inativo !")));
    EXPECT_EQ(f.ModalResult(), mrNo);
    // Looks at the new and the legacy password column together, so a password written by either
    // scheme would be counted.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_USUARIO where NOME in ('CAIXA', 'GERENTE', 'ANTIGO') "
                                   "and (NEW_SENHA is not null or SENHA is not null)"))
                  .AsInteger(),
              0);
    // These users have no password, yet SemSenha is false for them: an access code, hashed or
    // legacy, is enough to count as a credential.
    for (const Caso &c : kCasos)
        EXPECT_FALSE(TOtr_Usuario::SemSenha(QString::fromLatin1(c.nome))) << c.nome;
}

// The name and password of the command line are read as the screen's fields read
// typing: "novasenha1" is the password "NOVASENHA1" there too.
TEST_F(TelaLogin, CredencialDaLinhaDeComandoComoDigitada)
{
    NovoUsuario(QStringLiteral("JOAO"), QStringLiteral("NOVASENHA1"));
    // Handed over through a static call before the form is constructed. Both values are in lower
    // case, while the user was created in upper case.
    T_Login::SetCredencialLinhaComando(QStringLiteral("joao"), QStringLiteral("novasenha1"));
    Tf_Login f(nullptr);
    QString lAviso;
    // The first action does nothing, because the form is expected to log in by itself. The second
    // runs only if a notice appears, that is, when the login was refused.
    Mostrar(f, {[](QWidget *) {},
                [&](QWidget *w) {
                    lAviso = TextoDialogo(w);
                    Tecla(w, Qt::Key_Escape);
                    // Queued instead of called, so that the notice can close first. Cancelling
                    // then ends ShowModal and lets a refused login fail the expectations below
                    // instead of leaving the form waiting. With f as context, the call is dropped
                    // if the form no longer exists.
                    QTimer::singleShot(0, &f, [&f] { f.Btn_Cancelar->click(); });
                }});
    EXPECT_EQ(lAviso, QString());
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(DadosGerais->UsuarioAtual()->Nome, QStringLiteral("JOAO"));
}

// Enter on a focused button presses it, as the operators of such systems expect.
TEST_F(TelaLogin, EnterNoBotaoConfirmarEntraENoDaPrimeiraSenhaDefine)
{
    NovoUsuario(QStringLiteral("JOAO"), QStringLiteral("SEGREDO1"));
    Tf_Login f(nullptr);
    Mostrar(f, {[&](QWidget *) {
                    f.Ed_Nome->SetText(QStringLiteral("JOAO"));
                    f.Ed_Senha->SetText(QStringLiteral("SEGREDO1"));
                    f.Btn_Confirmar->setFocus();
                    // The key goes straight to the button, without a mouse click or a call to
                    // click(). Qt leaves Return on a push button to settings such as autoDefault,
                    // so this checks how the program has set it up.
                    QTest::keyClick(f.Btn_Confirmar, Qt::Key_Return);
                }});
    EXPECT_EQ(f.ModalResult(), mrOk);
    // The administrator of a new database: Enter on the first password's button sets it.
    Tf_Login g(nullptr);
    // A second form is needed because the first has closed with its result. This run also has no
    // reader for notices, as none is expected on the way to the first password.
    Mostrar(g, {[&](QWidget *) {
                    g.Ed_Nome->SetText(QStringLiteral("ADMIN"));
                    g.Btn_Confirmar->setFocus();
                    QTest::keyClick(g.Btn_Confirmar, Qt::Key_Return);
                    // A failed ASSERT here leaves only the lambda, not the test; the expectations
                    // after Mostrar are still evaluated.
                    ASSERT_EQ(Pagina(g), QStringLiteral("TbSht_RecuperaSenhaRedefinir"));
                    g.Ed_SenhaNova->setText(QStringLiteral("PRIMEIRA1"));
                    g.Ed_confirmacao->setText(QStringLiteral("PRIMEIRA1"));
                    g.Btn_ConfirmaNovaSenha->setFocus();
                    QTest::keyClick(g.Btn_ConfirmaNovaSenha, Qt::Key_Return);
                }});
    // Setting the first password completes the login as well: the form closes with mrOk without
    // asking for the name and password again.
    EXPECT_EQ(g.ModalResult(), mrOk);
    EXPECT_FALSE(TOtr_Usuario::SemSenha(QStringLiteral("ADMIN")));
}

TEST_F(TelaLogin, EnterComBrancosNaSenhaNaoConfirma)
{
    NovoUsuario(QStringLiteral("JOAO"), QStringLiteral("SEGREDO1"));
    Tf_Login f(nullptr);
    Mostrar(f, {[&](QWidget *) {
                    f.Ed_Nome->SetText(QStringLiteral("JOAO"));
                    // A password of blanks is treated as not filled in, so Enter must not start a
                    // login. No reader is queued, since not even a notice is expected.
                    f.Ed_Senha->SetText(QStringLiteral("   "));
                    f.Ed_Senha->setFocus();
                    // Sent to the form and not to the field, to reach the form's own key handling.
                    // sendEvent returns after delivery, so the event can live on the stack.
                    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                    QApplication::sendEvent(&f, &e);
                    EXPECT_TRUE(f.isVisible());
                    EXPECT_EQ(f.ModalResult(), mrNone);
                    f.Btn_Cancelar->click();
                }});
    EXPECT_EQ(f.ModalResult(), mrNo);
}

namespace {

// A toolbar screen as the families will build it: the guard takes the buttons over.
class TfCad_Produto : public TForm {
public:
    // The class name is the one the tests look up in SYS_MODULO when they insert rights, so
    // renaming the class means changing those statements too.
    explicit TfCad_Produto(TComponent *AOwner) : TForm(AOwner)
    {
        for (TButton **b : {&Btn_Novo, &Btn_Editar, &Btn_Excluir}) {
            *b = new TButton(this, this);
        }
        // The handlers are in place before a test asks for the guard. They record what was really
        // carried out, so Feitos tells a click that was let through from one that was refused.
        Btn_Novo->OnClick = [this](QObject *) { Feitos << QStringLiteral("novo"); };
        Btn_Excluir->OnClick = [this](QObject *) { Feitos << QStringLiteral("excluir"); };
    }
    TButton *Btn_Novo = nullptr;
    TButton *Btn_Editar = nullptr;
    TButton *Btn_Excluir = nullptr;
    QStringList Feitos;
};

} // namespace

TEST_F(TelaLogin, GuardaDosBotoesComLoginSecundario)
{
    // The modules go in first because the rights below are inserted by a select on SYS_MODULO.
    // Without the row for TfCad_Produto that select would insert nothing, and raise no error.
    ASSERT_TRUE(TPZ_ControleUsuario::RegistrarModulos(nullptr, ModulosSistema()));
    const int u = NovoUsuario(QStringLiteral("CAIXA"), QStringLiteral("CAIXA1"));
    NovoUsuario(QStringLiteral("DONO"), QStringLiteral("DONO12"), 1);
    // The rights are coded as 0 allowed, 1 refused and 2 allowed after a secondary login. The
    // values 0, 1, 0, 2 therefore let CAIXA open the screen and edit, refuse New and make Delete
    // ask for another user.
    Executar(QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                            "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) select 1, %1, ID, 0, 1, 0, 2 from SYS_MODULO "
                            "where MODULO = 'TfCad_Produto'")
                 .arg(u));
    // No login takes place here; putting the id into the current user is what makes the guard
    // apply CAIXA's rights.
    DadosGerais->UsuarioAtual()->ID = u;
    Tf_LoginSecundario::Registrar();
    TfCad_Produto f(nullptr);
    // Before the start hands the module table over, no guard is made.
    EXPECT_EQ(TPermissaoPadrao::Garantir(&f, f.Btn_Novo, f.Btn_Editar, f.Btn_Excluir), nullptr);
    // From this call on Garantir can make a guard; the same call just above, before the table was
    // handed over, returned null.
    TPermissaoPadrao::CopiarModulos(&ModulosSistema(), &TPermissaoPadrao::ExcecoesDoGuarda());
    TPermissaoPadrao *g = TPermissaoPadrao::Garantir(&f, f.Btn_Novo, f.Btn_Editar, f.Btn_Excluir);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->Protegido());
    // Asking again for the same form gives back the existing guard, so callers may call Garantir
    // repeatedly without stacking guards on the buttons.
    EXPECT_EQ(TPermissaoPadrao::Garantir(&f, f.Btn_Novo, f.Btn_Editar, f.Btn_Excluir), g);

    QStringList lAvisos;
    QString lPermissao;
    const auto lLer = [&](QWidget *w) {
        lAvisos << TextoDialogo(w);
        Tecla(w, Qt::Key_Escape);
    };
    {
        // New is refused; Delete asks the secondary login: cancelled, then the owner's login.
        RespostasDialogos r({lLer,
                             [&](QWidget *w) {
                                 // The cast proves that Delete opened the secondary login and not
                                 // a notice. The label is copied now, because the dialog is only
                                 // at hand during this action.
                                 auto *s = qobject_cast<Tf_LoginSecundario *>(w);
                                 ASSERT_NE(s, nullptr);
                                 lPermissao = s->Lbl_Permissao->text();
                                 s->Btn_Cancelar->click();
                             },
                             lLer,
                             [&](QWidget *w) {
                                 auto *s = qobject_cast<Tf_LoginSecundario *>(w);
                                 ASSERT_NE(s, nullptr);
                                 // The test gives DONO no rights for this module; what sets him
                                 // apart from CAIXA is type 1.
                                 s->Ed_Nome->SetText(QStringLiteral("DONO"));
                                 s->Ed_Senha->SetText(QStringLiteral("DONO12"));
                                 s->Btn_Confirmar->click();
                             }});
        // Three clicks use four answers: New takes one notice, the first Delete takes the login
        // that is cancelled and the notice after it, and the second Delete takes the login that
        // succeeds.
        f.Btn_Novo->click();
        f.Btn_Excluir->click();
        f.Btn_Excluir->click();
    }
    EXPECT_EQ(lAvisos, (QStringList{QStringLiteral("ACESSO RESTRITO!"), QStringLiteral("ACESSO RESTRITO!")}));
    EXPECT_EQ(lPermissao, QStringLiteral("Permissão: CADASTRO DE PRODUTOS - D636C1D7"));
    // Only the second Delete reached its handler. Neither the refused New nor the cancelled login
    // left an entry.
    EXPECT_EQ(f.Feitos, QStringList{QStringLiteral("excluir")});
    // The module table would otherwise outlast this test, while the key test below starts by
    // expecting that no guard can be made yet.
    TPermissaoPadrao::INICIALIZAR();
}

TEST(GuardaExcecoes, DesignerDeRelatoriosEConsoleSQLSaemDaLista)
{
    // The list is matched by whole name: TfRel_Visualizador is on it, and the longer
    // TfRel_VisualizadorDinamico, which begins the same way, is not. No fixture is needed, as the
    // list is there without a database.
    EXPECT_TRUE(TPermissaoPadrao::ExcecoesDoGuarda().contains(QStringLiteral("TfRel_Visualizador")));
    EXPECT_FALSE(TPermissaoPadrao::ExcecoesDoGuarda().contains(QStringLiteral("TfRel_VisualizadorDinamico")));
    EXPECT_FALSE(TPermissaoPadrao::ExcecoesDoGuarda().contains(QStringLiteral("TfOtr_SQLDML")));
}

TEST_F(TelaLogin, TeclaDoFormularioAnexaAGuardaUmaVez)
{
    ASSERT_TRUE(TPZ_ControleUsuario::RegistrarModulos(nullptr, ModulosSistema()));
    const int u = NovoUsuario(QStringLiteral("CAIXA"), QStringLiteral("CAIXA1"));
    // This time Delete has 0 instead of 2, so it must go through without a secondary login; New is
    // still refused.
    Executar(QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                            "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) select 1, %1, ID, 0, 1, 0, 0 from SYS_MODULO "
                            "where MODULO = 'TfCad_Produto'")
                 .arg(u));
    DadosGerais->UsuarioAtual()->ID = u;
    // Lets the general key handling attach a guard without the form asking for one. The hook it
    // uses is cleared on the last line of the test.
    RegistrarFormulariosLogin();
    TfCad_Produto f(nullptr);
    int k = Qt::Key_A;
    // During the login the module table is not handed over yet: no guard.
    TPZ_Interface::KeyDown(&f, k, Qt::NoModifier, f.Btn_Novo, f.Btn_Editar, f.Btn_Excluir, nullptr, nullptr);
    EXPECT_EQ(f.FindComponent(QStringLiteral("PermissaoPadrao")), nullptr);
    TPermissaoPadrao::CopiarModulos(&ModulosSistema(), &TPermissaoPadrao::ExcecoesDoGuarda());
    // Three presses stand for an operator typing: the first attaches the guard and the others must
    // find it. The key is set again on each round, so a call that changed k could not affect the
    // next.
    for (int i = 0; i < 3; ++i) {
        k = Qt::Key_A;
        TPZ_Interface::KeyDown(&f, k, Qt::NoModifier, f.Btn_Novo, f.Btn_Editar, f.Btn_Excluir, nullptr, nullptr);
    }
    // Counts the guards among the form's components; the comparison adds 1 for a guard and 0 for
    // anything else.
    int lGuardas = 0;
    for (TComponent *c : f.ComponentList())
        lGuardas += dynamic_cast<TPermissaoPadrao *>(c) != nullptr;
    EXPECT_EQ(lGuardas, 1);
    // F2 clicks New through the guard, which refuses it.
    Dialogos d;
    // The collector d is declared before the key is sent, because the notice opens and must be
    // answered inside KeyDown.
    k = Qt::Key_F2;
    TPZ_Interface::KeyDown(&f, k, Qt::NoModifier, f.Btn_Novo, f.Btn_Editar, f.Btn_Excluir, nullptr, nullptr);
    EXPECT_EQ(d.Textos, QStringList{QStringLiteral("ACESSO RESTRITO!")});
    EXPECT_EQ(f.Feitos, QStringList());
    f.Btn_Excluir->click();
    EXPECT_EQ(f.Feitos, QStringList{QStringLiteral("excluir")});
    // The module table and the hook below are shared by the process. Clearing both keeps later
    // forms from getting a guard they did not ask for.
    TPermissaoPadrao::INICIALIZAR();
    TPZ_Interface::EtapasSetup().AnexarPermissaoPadrao = {};
}
