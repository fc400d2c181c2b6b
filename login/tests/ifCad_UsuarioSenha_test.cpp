/*
 * Drives the two password-change screens for one user and checks the messages, the focus, the
 * editing state and which password logs in afterwards. Both go through the same table of refusals.
 * The classic screen saves the new password itself, while the dashboard dialog only puts it in the
 * caller's entity, which the caller then has to save. Refusals arrive as exceptions through
 * Application().OnException and end up in FErros, whereas message dialogs must have an answer
 * prepared before the action that opens them. The last test checks which module name the screen's
 * permission is judged by.
 */
#include <gtest/gtest.h>

#include "BaseLogin.h"
#include "TAbsDtSet.h"
#include "TPZ_Criptografia.h"
#include "TRegistroFormularios.h"
#include "Windows1252.h"
#include "login/TCad_Usuario.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/forms/RegistrarFormulariosLogin.h"
#include "login/forms/ifCad_UsuarioSenha.h"
#include "login/forms/ifCad_UsuarioSenhaDashboard2.h"
#include "login/uT_Usuario.h"
#include "enums/TLoginTipo.h"

namespace {

// The operator JOAO logged in; what the handlers raise is collected instead of shown.
class TrocaSenha : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // A fatal failure inside the base SetUp returns only from that function, so it has to be
        // tested before its data is used.
        if (HasFatalFailure())
            return;
        FId = NovoUsuario(QStringLiteral("JOAO"), QStringLiteral("SEGREDO1"));
        DadosGerais->UsuarioAtual()->ID = FId;
        DadosGerais->UsuarioAtual()->OldID = FId;
        // Exception carries its message as a QString; any other standard exception is read through
        // what() as UTF-8.
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            FErros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        // The handler holds a pointer to this fixture and must be gone before the fixture is
        // destroyed.
        Application().OnException = {};
        // Empties the registry that RegistrarFormulariosLogin fills, so the next test starts
        // without these forms.
        TRegistroFormularios::Limpar();
        BaseLogin::TearDown();
    }
    // Checks a password through the login's own validation, so the tests need not know how it is
    // stored. The id it returns is not used.
    bool Entra(const QString &pSenha)
    {
        qint32 id = 0;
        return TOtr_Usuario::ValidaUsuario(QStringLiteral("JOAO"), pSenha, id, LgnTabela);
    }
    int FId = 0;
    QStringList FErros;
};

// Reads and closes the next message dialogs; the screen under test is a window
// of its own, so the dialog is closed directly rather than by a key.
struct Avisos {
    QStringList Textos;
    std::unique_ptr<RespostasDialogos> R;
    // Must exist before the action that opens the dialog, because a modal dialog blocks that
    // action until it is answered. The answers write through this, so the object must stay where
    // it was built.
    explicit Avisos(int pQuantidade = 1)
    {
        QList<RespostasDialogos::TAcao> l;
        // One answer for each dialog expected; each one handles a single dialog.
        for (int i = 0; i < pQuantidade; ++i)
            l << [this](QWidget *w) {
                Textos << TextoDialogo(w);
                // A TForm ends its modal loop through its modal result; other widgets are simply
                // closed.
                if (auto *t = dynamic_cast<TForm *>(w))
                    t->SetModalResult(mrOk);
                else
                    w->close();
            };
        R = std::make_unique<RespostasDialogos>(l);
    }
};

void Preencher(TEdit *a, TEdit *n, TEdit *c, const char *pAntiga, const char *pNova, const char *pConfirmacao)
{
    a->SetText(QString::fromUtf8(pAntiga));
    n->SetText(QString::fromUtf8(pNova));
    c->SetText(QString::fromUtf8(pConfirmacao));
}

// One refused attempt: the three typed values, the message expected and the object name of the
// field that must receive the focus. The length cases lie just outside the limits of 6 and 30:
// "ABCDE" has 5 characters, and the alphabet plus "12345" has 31.
struct CasoRecusa {
    const char *nome, *antiga, *nova, *confirmacao, *mensagem, *foco;
};
// The current password is checked before any rule of the new one.
const CasoRecusa kRecusas[] = {
    {"antiga_errada_antes_das_regras", "ERRADA", "AAA", "BBB", "Senha Antiga não corresponde com a cadastrada !", "Ed_SenhaAntiga"},
    {"antiga_vazia", "", "NOVA123", "NOVA123", "Senha Antiga não corresponde com a cadastrada !", "Ed_SenhaAntiga"},
    {"antiga_em_minusculas", "segredo1", "NOVA123", "NOVA123", "Senha Antiga não corresponde com a cadastrada !", "Ed_SenhaAntiga"},
    {"confirmacao_diferente", "SEGREDO1", "NOVA123", "NOVA124", "Senha nova diferente da Confirmação !", "Ed_SenhaNova"},
    {"curta", "SEGREDO1", "ABCDE", "ABCDE", "Senha deve possuir entre 6 a 30 caracteres !", "Ed_SenhaNova"},
    {"longa", "SEGREDO1", "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345", "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345",
     "Senha deve possuir entre 6 a 30 caracteres !", "Ed_SenhaNova"},
    {"todos_iguais", "SEGREDO1", "AAAAAA", "AAAAAA", "Os caracteres da senha não podem ser todos iguais !", "Ed_SenhaNova"},
};

} // namespace

TEST_F(TrocaSenha, TelaClassicaPeloRegistroRecusaEGravaComAsRegras)
{
    RegistrarFormulariosLogin();
    // The form is found by its class name and created through the registry, not by its
    // constructor.
    const TFormClass *lClasse = TRegistroFormularios::Procurar(QStringLiteral("TfCad_UsuarioSenha"));
    ASSERT_NE(lClasse, nullptr);
    std::unique_ptr<TForm> lForm(lClasse->Criar(nullptr));
    auto *f = qobject_cast<TfCad_UsuarioSenha *>(lForm.get());
    ASSERT_NE(f, nullptr);
    // Creating the form sets this global pointer; the end of the test checks that destroying it
    // sets it back to null.
    EXPECT_EQ(fCad_UsuarioSenha, f);
    EXPECT_EQ(f->Caption(), QStringLiteral("Alteração de Senha -  [ESC] para Sair"));
    f->Show();
    // Bound controls show their fields once the burst of bindings is over.
    Aguardar([&] { return !f->DBEd_Nome->Text().isEmpty(); });
    EXPECT_EQ(f->DBEd_Codigo->Text(), QString::number(FId));
    EXPECT_EQ(f->DBEd_Nome->Text(), QStringLiteral("JOAO"));
    EXPECT_TRUE(f->Btn_Editar->isEnabled());
    EXPECT_FALSE(f->Btn_Gravar->isEnabled());
    EXPECT_FALSE(f->Ed_SenhaAntiga->isEnabled());
    EXPECT_FALSE(f->lbl_MsgPdvPAFNFce->isVisible());
    EXPECT_EQ(f->Ed_SenhaNova->echoMode(), QLineEdit::Password);

    // F3 edits; Esc while editing does not close.
    int k = Qt::Key_F3;
    f->OnKeyDown(f, k, Qt::NoModifier);
    // The key handler is called directly, so the result does not depend on which window has the
    // keyboard.
    EXPECT_EQ(f->FCad_Usuario->DtSet()->State(), dsEdit);
    EXPECT_TRUE(f->Ed_SenhaAntiga->isEnabled());
    EXPECT_FALSE(f->Btn_Editar->isEnabled());
    k = Qt::Key_Escape;
    f->OnKeyDown(f, k, Qt::NoModifier);
    EXPECT_TRUE(f->isVisible());

    // All cases run in the same edit session, so a refusal that left editing would also break the
    // cases after it.
    for (const CasoRecusa &c : kRecusas) {
        SCOPED_TRACE(c.nome);
        // Errors accumulate in the fixture, and each case expects exactly one.
        FErros.clear();
        Preencher(f->Ed_SenhaAntiga, f->Ed_SenhaNova, f->Ed_confirmacao, c.antiga, c.nova, c.confirmacao);
        f->Btn_Gravar->click();
        EXPECT_EQ(FErros, QStringList{QString::fromUtf8(c.mensagem)});
        // Asks the form, not the application: a Qt window remembers its focused child even while
        // it is not the active window.
        EXPECT_EQ(f->focusWidget() ? f->focusWidget()->objectName() : QString(), QString::fromLatin1(c.foco));
        // Still editing, with the typed values.
        EXPECT_EQ(f->FCad_Usuario->DtSet()->State(), dsEdit);
        EXPECT_EQ(f->Ed_SenhaNova->Text(), QString::fromUtf8(c.nova));
    }
    // After all the refusals the old password still logs in, so none of them wrote anything.
    EXPECT_TRUE(Entra(QStringLiteral("SEGREDO1")));

    FErros.clear();
    // Prepared before F10, which saves and then shows the success message.
    Avisos d;
    Preencher(f->Ed_SenhaAntiga, f->Ed_SenhaNova, f->Ed_confirmacao, "SEGREDO1", "NOVA123", "NOVA123");
    k = Qt::Key_F10;
    f->OnKeyDown(f, k, Qt::NoModifier);
    EXPECT_EQ(FErros, QStringList());
    EXPECT_EQ(d.Textos, QStringList{QStringLiteral("Senha alterada com sucesso!")});
    EXPECT_TRUE(Entra(QStringLiteral("NOVA123")));
    EXPECT_FALSE(Entra(QStringLiteral("SEGREDO1")));
    // Back to viewing: empty disabled fields and the stored row.
    EXPECT_EQ(f->FCad_Usuario->DtSet()->State(), dsBrowse);
    EXPECT_EQ(f->Ed_SenhaAntiga->Text(), QString());
    EXPECT_EQ(f->Ed_SenhaNova->Text(), QString());
    EXPECT_FALSE(f->Ed_SenhaNova->isEnabled());
    EXPECT_TRUE(f->Btn_Editar->isEnabled());
    EXPECT_EQ(f->DBEd_Nome->Text(), QStringLiteral("JOAO"));
    // The screen's dataset must hold the newly stored value; keeping the old one would leave it
    // out of step with the table.
    EXPECT_EQ(f->FCad_Usuario->Campo(QStringLiteral("NEW_SENHA"))->AsString(),
              Valor(QStringLiteral("select NEW_SENHA from SYS_USUARIO where ID = %1").arg(FId)).AsString());

    // F9 cancels an edit; then Esc closes.
    f->Btn_EditarClick(nullptr);
    // Gives F9 something to discard, so the empty field checked below shows that cancelling clears
    // it.
    f->Ed_SenhaAntiga->SetText(QStringLiteral("X"));
    k = Qt::Key_F9;
    f->OnKeyDown(f, k, Qt::NoModifier);
    EXPECT_EQ(f->FCad_Usuario->DtSet()->State(), dsBrowse);
    EXPECT_EQ(f->Ed_SenhaAntiga->Text(), QString());
    k = Qt::Key_Escape;
    f->OnKeyDown(f, k, Qt::NoModifier);
    // The same key was ignored during the edit; it closes the form only when nothing is being
    // edited.
    EXPECT_FALSE(f->isVisible());
    lForm.reset();
    EXPECT_EQ(fCad_UsuarioSenha, nullptr);
}

TEST_F(TrocaSenha, TelaClassicaConfereUmaSenhaLegada)
{
    // A row never converted: the current password is checked by the legacy transform.
    FBase->ExecuteSQL(nullptr,
                      QStringLiteral("update SYS_USUARIO set NEW_TIPO_SENHA = null, NEW_SENHA = null, NEW_SALT = null, "
                                     "SENHA = :S where ID = :ID"),
                      {Variant(FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(QStringLiteral("VELHA12"))))),
                       Variant(FId)});
    // Created directly, as this test needs neither the registry nor the special permission.
    std::unique_ptr<TfCad_UsuarioSenha> f(TComponent::Create<TfCad_UsuarioSenha>(nullptr));
    f->Show();
    f->Btn_EditarClick(nullptr);
    Avisos d;
    Preencher(f->Ed_SenhaAntiga, f->Ed_SenhaNova, f->Ed_confirmacao, "VELHA12", "NOVA123", "NOVA123");
    f->Btn_Gravar->click();
    EXPECT_EQ(FErros, QStringList());
    EXPECT_EQ(d.Textos, QStringList{QStringLiteral("Senha alterada com sucesso!")});
    EXPECT_TRUE(Entra(QStringLiteral("NOVA123")));
    // Saving also converts the row: the new columns are filled and the legacy one is emptied, so
    // the old form of the password does not remain.
    EXPECT_TRUE(Valor(QStringLiteral("select SENHA from SYS_USUARIO where ID = %1").arg(FId)).IsNull());
}

TEST_F(TrocaSenha, DialogoDashboardPoeASenhaNaEntidadeDoChamador)
{
    std::unique_ptr<TCad_Usuario> u(TBase::Create<TCad_Usuario>(nullptr));
    u->LoadFromDB({Variant(FId)});
    // The entity must already be in edit, because the dialog places the new password in it.
    u->Editar();
    for (const CasoRecusa &c : kRecusas) {
        SCOPED_TRACE(c.nome);
        FErros.clear();
        // A new dialog for each case, since the Cancel click closes the previous one; the entity
        // is shared by all of them.
        TfCad_UsuarioSenhaDashboard2 f(nullptr, u.get());
        // ShowModal does not return until the dialog closes, so typing and clicking have to happen
        // in this callback, inside the modal loop.
        RespostasDialogos r({[&](QWidget *) {
            Preencher(f.Ed_SenhaAntiga, f.Ed_SenhaNova, f.Ed_confirmacao, c.antiga, c.nova, c.confirmacao);
            f.RzButton1->click();
            // A refusal keeps the dialog open, so the mrCancel below comes from the Cancel click
            // and not from the failed save.
            EXPECT_TRUE(f.isVisible());
            f.Btn_Cancelar->click();
        }});
        EXPECT_EQ(f.ShowModal(), mrCancel);
        EXPECT_EQ(FErros, QStringList{QString::fromUtf8(c.mensagem)});
    }
    TfCad_UsuarioSenhaDashboard2 f(nullptr, u.get());
    EXPECT_EQ(f.Caption(), QStringLiteral("Configurações"));
    RespostasDialogos r({[&](QWidget *) {
        EXPECT_EQ(f.focusWidget(), f.Ed_SenhaAntiga);
        Preencher(f.Ed_SenhaAntiga, f.Ed_SenhaNova, f.Ed_confirmacao, "SEGREDO1", "OUTRA12", "OUTRA12");
        f.RzButton1->click();
    }});
    // Fatal on purpose: without mrOk the entity has no accepted password, and the saving steps
    // below would prove nothing.
    ASSERT_EQ(f.ShowModal(), mrOk);
    // Nothing is written until the caller saves.
    EXPECT_TRUE(Entra(QStringLiteral("SEGREDO1")));
    // Gravar closes the edit and SendToDB sends it to the database; only after both does the new
    // password log in.
    u->Gravar();
    u->SendToDB();
    EXPECT_TRUE(Entra(QStringLiteral("OUTRA12")));
}

TEST_F(TrocaSenha, NoPDVATelaEJulgadaPeloModuloDaFuncao)
{
    TPermissaoEspecial::Limpar();
    const QString lTitulo = QGuiApplication::applicationDisplayName();
    // The registration looks at the application title when it is called, so the title must be set
    // before it and can be restored right after.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("pdv"));
    RegistrarFormulariosLogin();
    QGuiApplication::setApplicationDisplayName(lTitulo);
    EXPECT_EQ(TPermissaoEspecial::GetPermissaoEspecial(QStringLiteral("TfCad_UsuarioSenha")),
              QStringLiteral("FuncUsuarioAlterarSenhaPDV"));
    // The mapping made under "pdv" would otherwise still be there and hide the result of the
    // second registration.
    TPermissaoEspecial::Limpar();
    RegistrarFormulariosLogin();
    // With no mapping, the lookup returns the name it was given, so the screen is judged by its
    // own module.
    EXPECT_EQ(TPermissaoEspecial::GetPermissaoEspecial(QStringLiteral("TfCad_UsuarioSenha")),
              QStringLiteral("TfCad_UsuarioSenha"));
}
