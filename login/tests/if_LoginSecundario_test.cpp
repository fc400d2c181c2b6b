/*
 * Drives the secondary login dialog in its classic, dashboard and touch variants and checks what
 * each call returns: the user's ID, or 0 or false when it is cancelled. The Execute calls return
 * only once the dialog is closed, so each test first hands RespostasDialogos the functions that
 * will act on the dialogs, in the order they open. Those functions do the typing and checking, and
 * the returned value is compared afterwards. Theme, INI path, touch keyboard flag and the login's
 * clock and wait hooks are shared state, put back by TearDown or by the test that changed them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "BaseLogin.h"
#include "TPZ_Interface.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/forms/if_LoginSecundario.h"
#include "login/uT_LoginSecundario.h"
#include "login/uT_PesquisaIni.h"
#include "login/uT_TentativasAcesso.h"
#include "enums/TSysTheme.h"

namespace {

// The three variants of the secondary login, chosen by the style in effect.
class Secundario : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        if (HasFatalFailure())
            return;
        // Points the INI settings at this test's temporary folder, so the remembered login mode
        // neither comes from nor reaches another file.
        TOtr_Consulta::SetArquivo(FIni.filePath(QStringLiteral("PESQUISA.INI")));
        FCoresAntes = CoresSistemaAtual();
        Tf_LoginSecundario::Registrar();
        // The one user the dialogs can identify: name DONO, password DONO12, access code 9090. The
        // tests compare the returned ID with FDono.
        FDono = NovoUsuario(QStringLiteral("DONO"), QStringLiteral("DONO12"), 1, 0, QStringLiteral("9090"));
    }
    void TearDown() override
    {
        CoresSistemaAtual() = FCoresAntes;
        TOtr_Consulta::SetArquivo({});
        BaseLogin::TearDown();
    }
    // The framework builds a new fixture for each test, so each starts with an empty folder, and
    // the folder is removed along with the fixture.
    QTemporaryDir FIni;
    TCoresSistema FCoresAntes;
    int FDono = 0;
};

// Sends Return to the window instead of the field, so the form's own key handling has to act on
// whichever field has the focus. That is why the focus is set first. sendEvent delivers before it
// returns, so the event can live on the stack.
void Enter(QWidget *pFoco)
{
    pFoco->setFocus();
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(pFoco->window(), &e);
}

// The texts and behaviour expected of one variant. The texts are narrow UTF-8 literals and go
// through fromUtf8 before they are compared.
struct CasoVariante {
    const char *nome;
    Tf_LoginSecundario::TVariante variante;
    const char *classe, *rotuloNome, *rotuloCodigo, *cancelar, *trocaParaCodigo, *trocaParaUsuario, *proposito,
        *permissaoObjeto;
    // maiusculas says whether typed letters turn into capitals, codigoOculto whether the code
    // field hides its input like a password.
    bool maiusculas, codigoOculto;
};
// The touch row differs in more than its texts: typed letters keep their case, the code stays
// readable and the permission label has another object name.
const CasoVariante kVariantes[] = {
    {"classico", Tf_LoginSecundario::Classico, "Tf_LoginSecundario", "Nome do Usuário:", "Código de Acesso:",
     "Cancelar", "Login por Código", "Login por Usuário", "Permissão: CADASTRO DE PRODUTOS - D636C1D7",
     "Lbl_Permissao", true, true},
    {"dashboard", Tf_LoginSecundario::Dashboard2, "Tf_LoginSecundarioDashboard2", "Usuário", "Codigo", "X",
     "Login por código", "Login por usuário", "Permissão:\nCADASTRO DE PRODUTOS - D636C1D7", "Lbl_Permissao", true,
     true},
    {"toque", Tf_LoginSecundario::Touch, "Tf_LoginSecundarioFMX", "Usuário", "Código do usuário", "Cancelar",
     "Login por código", "Login por usuário", "Permissão:\nCADASTRO DE PRODUTOS - D636C1D7", "TxtVw_Permissao",
     false, false},
};

// Looks through the labels at any depth below w for one whose text is exactly t, so a caption can
// be checked without knowing which member holds it.
bool TemRotulo(QWidget *w, const QString &t)
{
    for (QLabel *l : w->findChildren<QLabel *>())
        if (l->text() == t)
            return true;
    return false;
}

} // namespace

class SecundarioVariantes : public Secundario, public testing::WithParamInterface<CasoVariante> {};

TEST_P(SecundarioVariantes, TextosTrocaEIdentificacaoPorModulo)
{
    const CasoVariante &c = GetParam();
    const auto v = c.variante;
    QString lAviso;
    // The lambda is called on the spot; it limits the life of the dialog answers to this one call,
    // so they are gone before the results are checked.
    const qint32 lId = [&] {
        // Two answers for two nested dialogs: the first works the login form, and the second
        // closes the warning that opens while the first is still inside its click on
        // Btn_Confirmar.
        RespostasDialogos r({[&](QWidget *w) {
                                 auto *f = qobject_cast<Tf_LoginSecundario *>(w);
                                 ASSERT_NE(f, nullptr);
                                 // The cast above accepts every variant, as they share a base
                                 // class; only the class name proves that the requested one was
                                 // built.
                                 EXPECT_EQ(QString::fromLatin1(f->metaObject()->className()), QLatin1String(c.classe));
                                 EXPECT_EQ(f->Caption(), QStringLiteral("Login: ADMINISTRADOR"));
                                 EXPECT_EQ(f->Lbl_Permissao->text(), QString::fromUtf8(c.proposito));
                                 EXPECT_EQ(f->Lbl_Permissao->objectName(), QLatin1String(c.permissaoObjeto));
                                 EXPECT_TRUE(TemRotulo(f, QString::fromUtf8(c.rotuloNome)));
                                 EXPECT_TRUE(TemRotulo(f, QString::fromUtf8(c.rotuloCodigo)));
                                 EXPECT_EQ(f->Btn_Cancelar->Caption(), QString::fromUtf8(c.cancelar));
                                 EXPECT_EQ(f->Btn_LoginChange->Caption(), QString::fromUtf8(c.trocaParaCodigo));
                                 EXPECT_EQ(f->Ed_Codigo->echoMode() == QLineEdit::Password, c.codigoOculto);
                                 // Switch to the code and back: the fields start empty again.
                                 f->Ed_Nome->SetText(QStringLiteral("x"));
                                 f->Btn_LoginChange->click();
                                 EXPECT_TRUE(f->ModoCodigo());
                                 EXPECT_EQ(f->Btn_LoginChange->Caption(), QString::fromUtf8(c.trocaParaUsuario));
                                 f->Ed_Codigo->SetText(QStringLiteral("1"));
                                 f->Btn_LoginChange->click();
                                 EXPECT_FALSE(f->ModoCodigo());
                                 EXPECT_EQ(f->Ed_Nome->Text(), QString());
                                 // Switching back empties the code in the dashboard and touch
                                 // forms, while the classic form still holds the "1" typed before
                                 // the switch.
                                 EXPECT_EQ(f->Ed_Codigo->Text(), c.variante == Tf_LoginSecundario::Classico
                                                                     ? QStringLiteral("1")
                                                                     : QString());
                                 // Typed in lower case: capitals where the variant turns them.
                                 QTest::keyClicks(f->Ed_Nome, QStringLiteral("dono"));
                                 EXPECT_EQ(f->Ed_Nome->Text(), c.maiusculas ? QStringLiteral("DONO") : QStringLiteral("dono"));
                                 // Set outright in capitals, because the touch variant still holds
                                 // "dono" from the typing above.
                                 f->Ed_Nome->SetText(QStringLiteral("DONO"));
                                 f->Ed_Senha->SetText(QStringLiteral("ERRADA"));
                                 // The wrong password opens the warning, which the second answer
                                 // dismisses before click returns. The form must then still be
                                 // open, with the password emptied for another try.
                                 f->Btn_Confirmar->click();
                                 EXPECT_TRUE(f->isVisible());
                                 EXPECT_EQ(f->Ed_Senha->Text(), QString());
                                 f->Ed_Nome->SetText(QStringLiteral("DONO"));
                                 f->Ed_Senha->SetText(QStringLiteral("DONO12"));
                                 // The right password closes the form, which lets ExecuteModulo
                                 // return the ID of DONO.
                                 f->Btn_Confirmar->click();
                             },
                             [&](QWidget *w) {
                                 lAviso = TextoDialogo(w);
                                 Tecla(w, Qt::Key_Escape);
                             }});
        return Tf_LoginSecundario::ExecuteModulo(v, Modulo_TfCad_Produto, QStringLiteral("Login: ADMINISTRADOR"), QString());
    }();
    EXPECT_EQ(lAviso, QStringLiteral("Usuário e senha inválido, ou usuário inativo !"));
    EXPECT_EQ(lId, FDono);
}

TEST_P(SecundarioVariantes, CredenciaisRequeridasSemTrocaECancelamento)
{
    const CasoVariante &c = GetParam();
    const auto v = c.variante;
    const QString lSalt = TSenhaUsuario::NovoSalt();
    // The hash is made from the capitals "MESTRE1", while "mestre1 " is typed below. They match
    // only if the form trims the blank and raises the letters before hashing.
    const QString lHash = TSenhaUsuario::Hash(QStringLiteral("MESTRE1"), lSalt);
    bool lOk = false;
    {
        RespostasDialogos r({[&](QWidget *w) {
            auto *f = qobject_cast<Tf_LoginSecundario *>(w);
            ASSERT_NE(f, nullptr);
            // With one required name and password there is no access code to offer, so the switch
            // button is hidden and the form stays in name mode.
            EXPECT_FALSE(f->Btn_LoginChange->isVisible());
            EXPECT_FALSE(f->ModoCodigo());
            if (c.variante == Tf_LoginSecundario::Classico) {
                EXPECT_FALSE(f->Lbl_Permissao->isVisible());
            } else {
                // The title given to ExecuteRequerido decides this text: "Login: Super
                // Administrador" is shown on two lines without the colon, and the shield picture
                // takes the padlock's place.
                EXPECT_EQ(f->Lbl_Permissao->text(), QStringLiteral("Login\nSuper Administrador"));
                EXPECT_TRUE(f->Img_SuperAdm->isVisible());
                EXPECT_FALSE(f->Img_Cadeado->isVisible());
            }
            // Blanks and letter case do not matter for the required name and password.
            f->Ed_Nome->SetText(QStringLiteral(" master "));
            f->Ed_Senha->SetText(QStringLiteral("mestre1 "));
            f->Btn_Confirmar->click();
        }});
        lOk = Tf_LoginSecundario::ExecuteRequerido(v, QStringLiteral("Login: Super Administrador"), QStringLiteral("MASTER"),
                                                  lSalt, lHash);
    }
    EXPECT_TRUE(lOk);
    {
        RespostasDialogos r({[&](QWidget *w) {
            auto *f = qobject_cast<Tf_LoginSecundario *>(w);
            ASSERT_NE(f, nullptr);
            if (c.variante != Tf_LoginSecundario::Classico)
                EXPECT_EQ(f->Lbl_Permissao->text(), QStringLiteral("Login\nAdministrador de Conflitos"));
            // Escape counts as a refusal: lOk, still true from the first call, has to come back
            // false.
            Tecla(w, Qt::Key_Escape);
        }});
        lOk = Tf_LoginSecundario::ExecuteRequerido(v, QStringLiteral("Login: Administrador de Conflitos"),
                                                  QStringLiteral("MASTER"), lSalt, lHash);
    }
    EXPECT_FALSE(lOk);
    // Identifying a pre-filled user: the name stays and the password takes the focus.
    qint32 lId = -1;
    {
        RespostasDialogos r({[&](QWidget *w) {
            auto *f = qobject_cast<Tf_LoginSecundario *>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->Ed_Nome->Text(), QStringLiteral("DONO"));
            EXPECT_EQ(f->focusWidget(), f->Ed_Senha);
            if (c.variante != Tf_LoginSecundario::Classico)
                EXPECT_EQ(f->Lbl_Permissao->text(), QStringLiteral("Login\nAdministrador"));
            f->Btn_Cancelar->click();
        }});
        lId = Tf_LoginSecundario::ExecuteIdentificar(v, QStringLiteral("Validação do Vendedor : DONO"), QStringLiteral("DONO"));
    }
    EXPECT_EQ(lId, 0);
}

// The row's nome ends the test name, as in
// Estilos/SecundarioVariantes.TextosTrocaEIdentificacaoPorModulo/classico. It must therefore be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Estilos, SecundarioVariantes, testing::ValuesIn(kVariantes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Secundario, ToqueLembraOModoEConfirmaPeloEnter)
{
    const auto v = Tf_LoginSecundario::Touch;
    // INDEX holds the remembered mode: with "1" the touch form opens asking for the code, with
    // "0", set further down, it asks for name and password.
    TOtr_Consulta::SetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QStringLiteral("1"));
    qint32 lId = 0;
    {
        RespostasDialogos r({[&](QWidget *w) {
            // Cast to the touch class itself, because FLoginPorUsuarioSelecionado is read from it
            // below.
            auto *f = qobject_cast<Tf_LoginSecundarioFMX *>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->ModoCodigo());
            EXPECT_FALSE(f->FLoginPorUsuarioSelecionado);
            f->Ed_Codigo->SetText(QStringLiteral("9090"));
            // Return in the code field confirms at once, so 9090 alone is enough to identify DONO.
            Enter(f->Ed_Codigo);
        }});
        lId = Tf_LoginSecundario::ExecuteModulo(v, Modulo_TfCad_Produto, QStringLiteral("Login: ADMINISTRADOR"), QString());
    }
    EXPECT_EQ(lId, FDono);
    TOtr_Consulta::SetIniStr(QStringLiteral("TIPO_LOGIN"), QStringLiteral("INDEX"), QStringLiteral("0"));
    {
        RespostasDialogos r({[&](QWidget *w) {
            auto *f = qobject_cast<Tf_LoginSecundarioFMX *>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_FALSE(f->ModoCodigo());
            f->Ed_Nome->SetText(QStringLiteral("DONO"));
            Enter(f->Ed_Nome);  // the name moves on to the password
            EXPECT_TRUE(f->isVisible());
            EXPECT_EQ(f->focusWidget(), f->Ed_Senha);
            f->Ed_Senha->SetText(QStringLiteral("DONO12"));
            // From the password, Return confirms instead of moving on, and the dialog closes.
            Enter(f->Ed_Senha);
        }});
        lId = Tf_LoginSecundario::ExecuteModulo(v, Modulo_TfCad_Produto, QStringLiteral("Login: ADMINISTRADOR"), QString());
    }
    EXPECT_EQ(lId, FDono);
    // Cancelled, the touch dialog answers "no".
    {
        RespostasDialogos r({[&](QWidget *w) {
            auto *f = qobject_cast<Tf_LoginSecundarioFMX *>(w);
            ASSERT_NE(f, nullptr);
            f->Btn_Cancelar->click();
            // Read right after the click, while the form is still within its handler; the caller
            // only sees the 0 checked below.
            EXPECT_EQ(f->ModalResult(), mrNo);
        }});
        lId = Tf_LoginSecundario::ExecuteModulo(v, Modulo_TfCad_Produto, QStringLiteral("Login: ADMINISTRADOR"), QString());
    }
    EXPECT_EQ(lId, 0);
}

TEST_F(Secundario, DashboardRecusaUmSegundoPedidoEnquantoOPrimeiroEstaAberto)
{
    const auto v = Tf_LoginSecundario::Dashboard2;
    // Both start at -1, a value neither call is expected to return, so a 0 shows that the call
    // really answered.
    qint32 lSegundo = -1, lPrimeiro = -1;
    {
        // Only one answer is supplied. The second request is made from inside it, while the first
        // form is open, and must come back with 0 without needing an answer of its own.
        RespostasDialogos r({[&](QWidget *w) {
            // Asked again while on screen: answered at once, nothing shown.
            lSegundo = Tf_LoginSecundario::ExecuteModulo(v, Modulo_TfCad_Produto, QStringLiteral("Login: ADMINISTRADOR"), QString());
            static_cast<Tf_LoginSecundario *>(w)->Btn_Cancelar->click();
        }});
        lPrimeiro = Tf_LoginSecundario::ExecuteModulo(v, Modulo_TfCad_Produto, QStringLiteral("Login: ADMINISTRADOR"), QString());
    }
    EXPECT_EQ(lSegundo, 0);
    EXPECT_EQ(lPrimeiro, 0);
}

TEST_F(Secundario, OEstiloEscolheAVariante)
{
    // Changes the shared theme in place; TearDown restores the copy taken in SetUp.
    CoresSistemaAtual().Tipo = TSysTheme_Dashboard2;
    EXPECT_EQ(Tf_LoginSecundario::VarianteAtual(), Tf_LoginSecundario::Dashboard2);
    QString lClasse;
    {
        RespostasDialogos r({[&](QWidget *w) {
            lClasse = QString::fromLatin1(w->metaObject()->className());
            static_cast<Tf_LoginSecundario *>(w)->Btn_Cancelar->click();
        }});
        // This entry point is given no variant, so the class name caught in the answer shows that
        // the style alone picked the form.
        EXPECT_EQ(T_LoginSecundario::Execute(Modulo_TfCad_Produto, QStringLiteral("Login: ADMINISTRADOR")), 0);
    }
    EXPECT_EQ(lClasse, QStringLiteral("Tf_LoginSecundarioDashboard2"));
    CoresSistemaAtual().Tipo = TSysTheme_Padrao;
    EXPECT_EQ(Tf_LoginSecundario::VarianteAtual(), Tf_LoginSecundario::Classico);
}

TEST_F(Secundario, TecladoDeToqueConfirmaAoFocarOBotao)
{
    // Secundario::TearDown does not touch this flag, so the test turns it off itself once the
    // dialog has closed.
    DadosGerais->SetTecladoTouch(true);
    qint32 lId = 0;
    {
        RespostasDialogos r({[&](QWidget *w) {
            auto *f = static_cast<Tf_LoginSecundario *>(w);
            EXPECT_GE(f->minimumHeight(), 650);
            f->Ed_Nome->SetText(QStringLiteral("DONO"));
            f->Ed_Senha->SetText(QStringLiteral("DONO12"));
            // No click follows: with the touch keyboard on, moving the focus to the button is
            // enough to confirm, and the call returns DONO's ID.
            f->Btn_Confirmar->setFocus();
        }});
        lId = Tf_LoginSecundario::ExecuteModulo(Tf_LoginSecundario::Classico, Modulo_TfCad_Produto,
                                                QStringLiteral("Login: ADMINISTRADOR"), QString());
    }
    DadosGerais->SetTecladoTouch(false);
    EXPECT_EQ(lId, FDono);
}

// Guessing a supervisor's access code costs the login's pauses too.
TEST_F(Secundario, CodigosErradosEsperamComoNoLogin)
{
    QList<int> lPausas;
    const QDateTime lAgora = QDateTime::currentDateTimeUtc();
    // A fixed clock keeps the time between attempts at zero, so the count of pauses does not
    // depend on how fast the test runs.
    TOtr_TentativasAcesso::SetAgora([lAgora] { return lAgora; });
    // Notes the length of each pause in milliseconds instead of really waiting.
    TOtr_TentativasAcesso::SetEspera([&](int ms) { lPausas << ms; });
    QStringList lAvisos;
    const auto lLer = [&](QWidget *w) {
        lAvisos << TextoDialogo(w);
        Tecla(w, Qt::Key_Escape);
    };
    // One answer for the form and four for the warnings, one per wrong code. Each warning opens
    // inside a click of the loop and is closed before the next code is entered.
    RespostasDialogos r({[&](QWidget *w) {
                             auto *f = qobject_cast<Tf_LoginSecundario *>(w);
                             ASSERT_NE(f, nullptr);
                             f->Btn_LoginChange->click();
                             // Tries 1000, 1001, 1002 and 1003, none of which is DONO's 9090. The
                             // form stays open in code mode after each refusal, so the switch is
                             // needed only once.
                             for (int i = 0; i < 4; ++i) {
                                 f->Ed_Codigo->SetText(QString::number(1000 + i));
                                 f->Btn_Confirmar->click();
                             }
                             f->Btn_Cancelar->click();
                         },
                         lLer, lLer, lLer, lLer});
    Tf_LoginSecundario::ExecuteModulo(Tf_LoginSecundario::Classico, Modulo_TfCad_Produto,
                                      QStringLiteral("Login: ADMINISTRADOR"), QString());
    // Both hooks outlast the test body unless cleared, and the wait hook refers to the local
    // lPausas, so they are reset before it goes out of scope.
    TOtr_TentativasAcesso::SetEspera({});
    TOtr_TentativasAcesso::SetAgora({});
    EXPECT_EQ(lAvisos.size(), 4);
    // The braces make a list with the single element 1000: four wrong codes lead to exactly one
    // pause, of one second.
    EXPECT_EQ(lPausas, QList<int>{1000});
}
