/*
 * Opens the user and profile permission screens on a seeded database, works their buttons and
 * reads the saved rights back with SQL. TelasPermissoes supplies two modules, two users and one
 * profile, and gathers in Erros the exceptions that reach the application's handler. Answers to
 * expected dialogs are set up before the click that leads to them, because a dialog can open while
 * that click is still running. The handler, the look-up and the current user's type are shared
 * with the rest of the program, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>

#include "BaseLogin.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TDadosGerais.h"
#include "login/TCad_UsuarioPerfil.h"
#include "login/TCns_Usuario.h"
#include "login/forms/ifCfg_Permissoes.h"
#include "login/uT_PesquisasLogin.h"
#include "testkit/tela/RoteiroTela.h"
#include "enums/TUsuarioTipo.h"

// The two permission screens driven as the operator does: a user's tree edited
// and saved, a linked user refused, a profile allowed everything and its users
// given the profile's rights when it is saved, users added and removed.

namespace {

class TelasPermissoes : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // A fatal assertion inside BaseLogin::SetUp only leaves that method, so this check keeps
        // the seeding from running on a half-prepared fixture.
        if (HasFatalFailure())
            return;
        // Rows holding rights go before the modules they refer to through FK_MODULO. The modules
        // inserted next have the fixed IDs 1 and 2, which the tests pass to Direitos.
        Executar(QStringLiteral("delete from SYS_USUARIO_MODULO"));
        Executar(QStringLiteral("delete from SYS_USUARIO_PERFIL_ITEM"));
        Executar(QStringLiteral("delete from SYS_MODULO"));
        Executar(QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO) "
                                "values (1, 'TfCfg_Parametro', 'Parametros', 1, 5, 0, '[4]', 1)"));
        Executar(QStringLiteral("insert into SYS_MODULO (ID, MODULO, DESCRICAO, TIPO, GRUPO, SUBGRUPO, SISTEMA, PERMISSAO_MODULO) "
                                "values (2, 'TfCfg_TipoPedido', 'Tipo de Pedido', 1, 5, 0, '[4]', 5)"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (50, 'ANA', 'S')"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (51, 'BIA', 'S')"));
        FVendedor = NovoUsuario(QStringLiteral("VENDEDOR"), QStringLiteral("SENHA123"));
        FCaixa = NovoUsuario(QStringLiteral("CAIXA"), QStringLiteral("SENHA123"));
        Executar(QStringLiteral("update SYS_USUARIO set FK_FUNCIONARIO = 50 where ID = %1").arg(FVendedor));
        Executar(QStringLiteral("update SYS_USUARIO set FK_FUNCIONARIO = 51 where ID = %1").arg(FCaixa));
        Executar(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (7, 'VENDAS')"));
        DadosGerais->UsuarioAtual()->Tipo = UsTp_Administrador;
        // The handler captures this, so it must not outlive the fixture; TearDown clears it. An
        // Exception is recorded by its Message(), other types by what() read as UTF-8.
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        Application().OnException = {};
        // Drops the look-up a test may have installed: it refers to that test's local variables,
        // which no longer exist here.
        TPesquisasLogin::Usuario() = {};
        DadosGerais->UsuarioAtual()->Tipo = UsTp_Usuario;
        BaseLogin::TearDown();
    }
    // Joins one row's four rights in the order access, new, edit, delete. "2323" therefore means
    // access 2, new 3, edit 2, delete 3. A null column shows as 9; without the coalesce it would
    // turn the whole string null.
    QString Direitos(const char *pTabela, const char *pDono, int pId, int pModulo)
    {
        // The first arg call fills %1 and %2 together. Each later call fills the lowest marker
        // left, so pId lands in %3 and pModulo in %4.
        return Valor(QStringLiteral("select coalesce(PERMISSAO, 9) || coalesce(PERMISSAO_NOVO, 9) || coalesce(PERMISSAO_EDITAR, 9) "
                                    "|| coalesce(PERMISSAO_EXCLUIR, 9) from %1 where %2 = %3 and FK_MODULO = %4")
                         .arg(QLatin1String(pTabela), QLatin1String(pDono))
                         .arg(pId)
                         .arg(pModulo))
            .AsString();
    }
    // Searches every level of the tree for a text beginning with pInicio and returns the first
    // match, or nullptr when there is none, so the result has to be checked before use.
    static QTreeWidgetItem *Item(QTreeWidget *t, const QString &pInicio)
    {
        const auto l = t->findItems(pInicio, Qt::MatchStartsWith | Qt::MatchRecursive);
        return l.isEmpty() ? nullptr : l.first();
    }
    QStringList Erros;
    int FVendedor = 0;
    int FCaixa = 0;
};

TEST_F(TelasPermissoes, UsuarioEditadoNaArvoreEGravado)
{
    QStringList lAvisos;
    RespostasDialogos lRespostas({[&](QWidget *w) {
        lAvisos << TextoDialogo(w);
        QTest::keyClick(w, Qt::Key_Return);
    }});
    auto *t = new TfCfg_Permissoes(nullptr);
    t->show();
    t->Ed_Nome->setText(QStringLiteral("VENDEDOR"));
    t->BtBtn_PesquisarClick();
    t->Btn_EditarClick();
    EXPECT_TRUE(t->ModoEdicao());
    QTreeWidgetItem *lTipo = Item(t->TrListPermissoes, QStringLiteral("Tipo de Pedido"));
    ASSERT_NE(lTipo, nullptr);
    // Denied, clicked: with the administrator's login; edit follows access, new and delete stay not applicable.
    t->TrListPermissoesMouseDown(lTipo, 1);
    EXPECT_EQ(lTipo->toolTip(1), QStringLiteral("Com Login do Administrador"));
    EXPECT_EQ(lTipo->toolTip(2), QStringLiteral("Não se Aplica"));
    t->TrListPermissoes->expandAll();
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("permissoes_usuario"));
    t->Btn_GravarClick();
    QApplication::processEvents();
    EXPECT_EQ(lAvisos, QStringList{QStringLiteral("Para que todas as configurações sejam aplicadas, é necessário reiniciar o sistema!")});
    // The click put 2, the administrator's login, in access and edit; new and delete hold 3, not
    // applicable.
    EXPECT_EQ(Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", FVendedor, 2), QStringLiteral("2323"));
    // The module that was not clicked reads 1, denied, in all four places, so the edit stayed
    // within its own row.
    EXPECT_EQ(Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", FVendedor, 1), QStringLiteral("1111"));
    EXPECT_FALSE(t->ModoEdicao());
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
    delete t;
}

TEST_F(TelasPermissoes, UsuarioDePerfilSoPeloPerfil)
{
    Executar(QStringLiteral("update SYS_USUARIO set FK_USUARIO_PERFIL = 7 where ID = %1").arg(FCaixa));
    auto *t = new TfCfg_Permissoes(nullptr);
    t->Ed_Nome->setText(QStringLiteral("CAIXA"));
    t->BtBtn_PesquisarClick();
    EXPECT_EQ(Mensagem([&] { t->Btn_EditarClick(); }),
              QStringLiteral("Este usuario esta vinculado a um perfil, por favor altere pelo menu de perfil."));
    EXPECT_FALSE(t->ModoEdicao());
    delete t;
}

TEST_F(TelasPermissoes, PerfilPermitidoEmTudoPassaAosSeusUsuariosAoGravar)
{
    QStringList lDialogos;
    // Answers yes with the S key. Return is sent only if the dialog is still on screen, so a
    // dialog that S already closed gets no second key.
    const auto lSim = [&](QWidget *w) {
        lDialogos << TextoDialogo(w);
        QTest::keyClick(w, Qt::Key_S);
        if (w->isVisible())
            QTest::keyClick(w, Qt::Key_Return);
    };
    RespostasDialogos lRespostas({lSim, lSim});
    auto *t = new TfCfg_PermissoesPerfil(nullptr);
    t->show();
    t->BtBtn_PesquisarClick();
    // The user look-up for "Adicionar Usuário" offers active non-administrators only.
    QString lCondicao;
    // Takes the place of the search window: it keeps the filter the screen asked with and returns
    // VENDEDOR's ID as if the operator had picked that user.
    TPesquisasLogin::Usuario() = [&](const QString &w) {
        lCondicao = w;
        return FVendedor;
    };
    t->PgCtrl_Cadastro->setCurrentWidget(t->TabSht_Usuarios);
    t->Btn_AdicionarUsuarioClick();
    EXPECT_EQ(lCondicao, QStringLiteral("STATUS = 0 and TIPO <> 1"));
    EXPECT_EQ(t->FCns_Usuario->DtSet()->RecordCount(), 1);
    t->Btn_EditarClick();
    t->Btn_Permitido->click();
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("permissoes_perfil"));
    t->Btn_GravarClick();
    QApplication::processEvents();
    // Allowing everything writes 0 to access and edit, but new and delete keep 3 because they do
    // not apply to this module.
    EXPECT_EQ(Direitos("SYS_USUARIO_PERFIL_ITEM", "FK_USUARIO_PERFIL", 7, 2), QStringLiteral("0303"));
    // Read from the user's own table, although only the profile was edited: VENDEDOR was added to
    // it before the save.
    EXPECT_EQ(Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", FVendedor, 1), QStringLiteral("0000"));
    // Removed: the link goes, the rights stay.
    t->PgCtrl_Cadastro->setCurrentWidget(t->TabSht_Usuarios);
    t->Btn_RemoverUsuarioClick();
    QApplication::processEvents();
    EXPECT_TRUE(Valor(QStringLiteral("select FK_USUARIO_PERFIL from SYS_USUARIO where ID = %1").arg(FVendedor)).IsNull());
    EXPECT_EQ(Direitos("SYS_USUARIO_MODULO", "FK_USUARIO", FVendedor, 1), QStringLiteral("0000"));
    // Fatal on purpose, since at(1) below needs a second entry in the list.
    ASSERT_EQ(lDialogos.size(), 2);
    EXPECT_EQ(lDialogos.at(1), QStringLiteral("Confirmar a remoção do usuário: %1 - VENDEDOR").arg(FVendedor));
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
    delete t;
}

}  // namespace
