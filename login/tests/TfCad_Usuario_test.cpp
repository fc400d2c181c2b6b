/*
 * Works the user screen by scripted keys and by direct calls, then checks its dialogs, controls
 * and the SYS_USUARIO rows. The key scripts are the entries of kCasos; the later tests open the
 * form on user 40 and call its button handlers. The employee and profile look-ups and the card
 * viewer are replaceable functions, set here so that no search window or printer is needed. They
 * are global, like the operator's type, so TearDown has to put them back.
 */
#include <gtest/gtest.h>

#include <QComboBox>

#include "TDadosGerais.h"
#include "config/TSysCfgGlobals.h"
#include "login/forms/TfCad_Usuario.h"
#include "login/uTDMRel_UsuarioCartaoCodigo.h"
#include "login/uT_PesquisasLogin.h"
#include "login/uT_Usuario.h"
#include "testkit/tela/RoteiroTela.h"
#include "uT_TipoComumException.h"
#include "enums/TLoginTipo.h"
#include "enums/TUsuarioTipo.h"

namespace {

// ADMIN of the new database, an active user with a profile, an inactive one, an
// employee the employee look-up picks and a profile the profile look-up picks;
// the operator is an administrator.
class BaseUsuarios : public BaseTela {
protected:
    void SetUp() override
    {
        // Comes first, so the variable is already in place when the base set-up and the form's
        // code run.
        qputenv("ZELNAR_CHAVE_SENHA_USUARIO", "chave-de-codigo-teste");
        BaseTela::SetUp();
        if (HasFatalFailure())
            return;
        // Needs the base set-up done; TearDown goes in reverse and finalises this before the base.
        TSysCfgGlobals::INICIALIZAR();
        // An employee can have one user. 51 goes to user 40 below, which leaves 50 free for the
        // look-up to give to a new user.
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (50, 'JOAO DA SILVA', 'S')"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO) values (51, 'ANA SOUZA', 'S')"));
        Executar(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (7, 'VENDAS')"));
        Executar(QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS, FK_USUARIO_PERFIL, FK_FUNCIONARIO) "
                                "values (40, 'CAIXA', 0, 0, 7, 51)"));
        // STATUS 1 is inactive. With ADMIN and CAIXA this makes three users, two of them active,
        // and the cases count on both numbers.
        Executar(QStringLiteral("insert into SYS_USUARIO (ID, NOME, TIPO, STATUS) values (41, 'ANTIGO', 0, 1)"));
        // Moves generated IDs well past the fixed 40 and 41.
        Executar(QStringLiteral("alter sequence GEN_SYS_USUARIO restart with 60"));
        // The replacement answers at once with an ID, whatever text it is given, so F5 picks
        // employee 50 without a window.
        TPesquisasLogin::Funcionario() = [](const QString &) { return 50; };
        TPesquisasLogin::PerfilUsuario() = [](const QString &) { return 7; };
        DadosGerais->UsuarioAtual()->Tipo = UsTp_Administrador;
    }
    void TearDown() override
    {
        TPesquisasLogin::Funcionario() = {};
        TPesquisasLogin::PerfilUsuario() = {};
        // Tests install viewers that capture their local variables by reference. Emptying the hook
        // keeps a later test from calling into one that has ended.
        TDMRel_UsuarioCartaoCodigo::Visualizador() = {};
        // The operator object is shared through DadosGerais, so a type left as administrator would
        // carry over to other tests.
        DadosGerais->UsuarioAtual()->Tipo = UsTp_Usuario;
        TSysCfgGlobals::FINALIZAR();
        BaseTela::TearDown();
    }
};

using TelaUsuario = RoteiroTela<TfCad_Usuario, BaseUsuarios>;

// F2, the name, the password twice, the employee picked with F5, then pSenha's steps and F10.
std::vector<Passo> NovoUsuario(const char *pNome, const char *pSenha, const char *pConfirmacao, bool pFuncionario = true)
{
    // The name step has no foco, so it relies on a new record opening with the cursor in the name
    // box.
    std::vector<Passo> r{{.tecla = Qt::Key_F2},
                         {.texto = pNome},
                         {.foco = "Ed_Senha", .texto = pSenha},
                         {.foco = "Ed_Confirmacao", .texto = pConfirmacao}};
    // Leaving this step out keeps FK_FUNCIONARIO empty, which the save must refuse.
    if (pFuncionario)
        r.push_back({.foco = "DBBtnEd_Funcionario", .tecla = Qt::Key_F5});
    r.push_back({.tecla = Qt::Key_F10});
    return r;
}

// Counts active and inactive users alike, so 3 after a refusal or a cancel means the table is as
// SetUp left it.
const char *const kUsuarios = "select count(*) from SYS_USUARIO";

// The passwords probe the limits: "abc12" has five characters and is too short; six blanks have
// the length but get the same refusal; "aaaaaa" passes the length and fails for equal characters;
// "segredo1" passes. A .foco in the expected values means the cursor must be back in Ed_Senha for
// another try. Names are stored in capitals, so "caixa" collides with CAIXA. In the status list,
// End moves to the last entry, which takes the grid from two users to three.
const CasoTela kCasos[] = {
    {.nome = "novo_com_senha_e_funcionario_aparece_na_grade", .roteiro = NovoUsuario("joao", "segredo1", "segredo1"),
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = "select count(*) from SYS_USUARIO where NOME = 'JOAO' and NEW_SENHA is not null and SENHA is null "
                 "and FK_FUNCIONARIO = 50 and TIPO = 0 and STATUS = 0",
     .linhas = 1, .linhasGrade = 1},
    {.nome = "senha_de_cinco_recusada", .roteiro = NovoUsuario("joao", "abc12", "abc12"), .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kUsuarios, .linhas = 3,
     .erros = {"Senha deve possuir entre 6 a 30 caracteres !"}, .foco = "Ed_Senha"},
    {.nome = "senha_de_seis_brancos_recusada", .roteiro = NovoUsuario("joao", "      ", "      "), .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kUsuarios, .linhas = 3,
     .erros = {"Senha deve possuir entre 6 a 30 caracteres !"}},
    {.nome = "senha_de_caracteres_iguais_recusada", .roteiro = NovoUsuario("joao", "aaaaaa", "aaaaaa"), .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kUsuarios, .linhas = 3,
     .erros = {"Os caracteres da senha não podem ser todos iguais !"}, .foco = "Ed_Senha"},
    // Leaving the confirmation warns at once; the save refuses it too.
    {.nome = "confirmacao_diferente_recusada", .roteiro = NovoUsuario("joao", "segredo1", "segredo2"),
     .respostas = {Qt::Key_Return}, .botoes = "GC", .pagina = "TabSht_Principal", .estado = dsInsert,
     .contagem = kUsuarios, .linhas = 3, .perguntas = {"A Senha de Confimação é diferente da Senha"},
     .erros = {"A Senha e a Confimação devem ser iguais!"}},
    {.nome = "nome_repetido_recusado", .roteiro = NovoUsuario("caixa", "segredo1", "segredo1"), .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kUsuarios, .linhas = 3,
     .erros = {"Este Nome de usuário já existe."}},
    {.nome = "sem_funcionario_recusado", .roteiro = NovoUsuario("joao", "segredo1", "segredo1", false), .botoes = "GC",
     .pagina = "TabSht_Principal", .estado = dsInsert, .contagem = kUsuarios, .linhas = 3,
     .erros = {"Campo Funcionario não pode estar em branco!"}},
    // The status list opens on "Ativo": the inactive user is not listed.
    {.nome = "pesquisa_lista_os_ativos", .roteiro = {{.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 2},
    {.nome = "pesquisa_com_todos_lista_tambem_o_inativo",
     .roteiro = {{.foco = "CmbBox_Status", .tecla = Qt::Key_End}, {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}},
     .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse, .linhasGrade = 3},
    {.nome = "f9_sim_cancela_a_inclusao", .roteiro = {{.tecla = Qt::Key_F2}, {.texto = "joao", .tecla = Qt::Key_F9}},
     .respostas = {Qt::Key_Return}, .botoes = "NEX", .pagina = "TabSht_Consulta", .estado = dsBrowse,
     .contagem = kUsuarios, .linhas = 3, .perguntas = {"Deseja cancelar a inclusão ou a edição do Usuario?"}},
};

}  // namespace

// SetUp runs again before each case, so a case that saves a user does not disturb the counts of
// the next.
TEST_P(TelaUsuario, Roteiro)
{
    Executar(GetParam(), "SYS_USUARIO");
}

INSTANTIATE_TEST_SUITE_P(TfCad_Usuario, TelaUsuario, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

namespace {

// Opens the record and returns to the search page. The record stays loaded, so Editar and the
// button handlers act on it. The caller deletes the form.
TfCad_Usuario *AbrirNoUsuario(qint32 pId)
{
    TfCad_Usuario *t = nullptr;
    TPZ_Interface::CreateForm(t, wsNormal);
    t->resize(760, 460);
    t->getRegistro(pId, Variant());
    t->MostrarConsulta();
    return t;
}

}  // namespace

TEST_F(TelaUsuario, ResetarSenhaPorUsuarioComumEhRecusadoEPorAdministradorSorteiaASenha)
{
    TfCad_Usuario *t = AbrirNoUsuario(40);
    // The type is lowered after the form was opened, so the handler has to check it at the click.
    DadosGerais->UsuarioAtual()->Tipo = UsTp_Usuario;
    EXPECT_EQ(Mensagem([&] { t->Btn_ResetarClick(); }), QStringLiteral("Acesso restrito !"));
    // User 40 was inserted without a password, so null shows that the refused reset wrote none.
    EXPECT_TRUE(Valor(QStringLiteral("select NEW_SENHA from SYS_USUARIO where ID = 40")).IsNull());

    DadosGerais->UsuarioAtual()->Tipo = UsTp_Administrador;
    QStringList lAvisos;
    // The answer is queued before the click, because the handler does not return until its dialog
    // closes. The text is noted first, as Return closes the dialog.
    RespostasDialogos lRespostas({[&](QWidget *w) {
        lAvisos << TextoDialogo(w);
        QTest::keyClick(w, Qt::Key_Return);
    }});
    t->Btn_ResetarClick();
    QApplication::processEvents();
    // Must be fatal: first() below needs an entry.
    ASSERT_EQ(lAvisos.size(), 1);
    // The new password is drawn by the form, so the test learns it from the notice; the group
    // captures its six digits.
    const QRegularExpression lAviso(QStringLiteral("^A senha foi resetada para (\\d{6}) !$"));
    const auto m = lAviso.match(lAvisos.first());
    ASSERT_TRUE(m.hasMatch()) << lAvisos.first().toStdString();
    qint32 lId = 0;
    // A login with the captured digits shows that the password announced is the one stored, and
    // lId shows that it was stored for user 40.
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario(QStringLiteral("CAIXA"), m.captured(1), lId, LgnTabela));
    EXPECT_EQ(lId, 40);
    delete t;
}

TEST_F(TelaUsuario, AdministradorPerdeOPerfilEUmCodigoGeradoViraCracha)
{
    TfCad_Usuario *t = AbrirNoUsuario(40);
    std::vector<std::pair<QString, QString>> lVisualizados;
    // Takes the place of the preview and notes the title and the code. The viewer receives the
    // module for good, so it must delete it.
    TDMRel_UsuarioCartaoCodigo::Visualizador() = [&](TRelatorio &, TComponent *pModulo, const QString &pTitulo) {
        auto *m = static_cast<TDMRel_UsuarioCartaoCodigo *>(pModulo);
        lVisualizados.emplace_back(pTitulo, m->CodigoValidacao());
        delete pModulo;
    };
    // No code made on this screen yet: nothing to print.
    EXPECT_EQ(Mensagem([&] { t->Btn_GerarCrachaClick(); }), QStringLiteral("Digite um código de Usuário!"));
    t->Editar();
    auto *lTipo = t->Controle<QComboBox>(QStringLiteral("DBCmbBox_Tipo"));
    lTipo->setCurrentIndex(1);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand to make the form react.
    emit lTipo->activated(1);
    // The profile is cleared and its box disabled as soon as the type changes, before the save.
    EXPECT_TRUE(t->FCadastro->Campo(QStringLiteral("FK_USUARIO_PERFIL"))->IsNull());
    EXPECT_FALSE(t->Controle<QWidget>(QStringLiteral("DBBtnEd_Perfil"))->isEnabled());
    t->Btn_GerarCodigoClick();
    // Read before Gravar, because the save empties this column and keeps a hash. The card and the
    // login below are compared with this copy.
    const QString lCodigo = t->FCadastro->Campo(QStringLiteral("CODIGO_VALIDACAO"))->AsString();
    EXPECT_GE(lCodigo.size(), 10);
    t->Gravar();
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Valor(QStringLiteral("select TIPO from SYS_USUARIO where ID = 40")).AsInteger(), 1);
    EXPECT_TRUE(Valor(QStringLiteral("select FK_USUARIO_PERFIL from SYS_USUARIO where ID = 40")).IsNull());
    EXPECT_TRUE(Valor(QStringLiteral("select CODIGO_VALIDACAO from SYS_USUARIO where ID = 40")).IsNull());
    // The column is already null, yet the form still has the code it generated and can print it.
    t->Btn_GerarCrachaClick();
    ASSERT_EQ(lVisualizados.size(), 1u);
    EXPECT_EQ(lVisualizados[0], (std::pair<QString, QString>{QStringLiteral("Impressão de Crachá"), lCodigo}));
    // Name and password stay empty, so the code alone has to lead to user 40.
    QString lNome, lSenha, lCodigoLido = lCodigo;
    qint32 lId = 0;
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario(lNome, lSenha, lCodigoLido, lId, LgnTabela));
    EXPECT_EQ(lId, 40);
    delete t;
}

// The sheet comes before the new codes are kept: if printing fails, the cards already handed out
// go on working.
TEST_F(TelaUsuario, RegerarTodosSoConfirmaOsCodigosQuandoAFolhaSai)
{
    TfCad_Usuario *t = AbrirNoUsuario(40);
    // The marker is no real hash, so a replaced code shows as a plain difference. The BaseTela::
    // prefix selects the Executar that takes SQL, not the one that runs a case.
    BaseTela::Executar(QStringLiteral("update SYS_USUARIO set NEW_CODIGO_VALIDACAO = 'HASH-ANTIGO' where ID = 40"));
    // One S for each of the two clicks below, as each asks for confirmation once.
    RespostasDialogos lSim({[](QWidget *w) { QTest::keyClick(w, Qt::Key_S); }, [](QWidget *w) { QTest::keyClick(w, Qt::Key_S); }});
    // The sheet fails: no code changed.
    TDMRel_UsuarioCartaoCodigo::Visualizador() = [](TRelatorio &, TComponent *pModulo, const QString &) {
        // The module is deleted before the throw, since the viewer owns it on failure too.
        delete pModulo;
        throw TExceptionValidacao(QStringLiteral("impressora indisponível"));
    };
    EXPECT_EQ(Mensagem([&] { t->Btn_RegerarTodosClick(); }), QStringLiteral("impressora indisponível"));
    EXPECT_EQ(Valor(QStringLiteral("select NEW_CODIGO_VALIDACAO from SYS_USUARIO where ID = 40")).AsString(),
              QStringLiteral("HASH-ANTIGO"));
    int lCrachas = 0;
    TDMRel_UsuarioCartaoCodigo::Visualizador() = [&](TRelatorio &, TComponent *pModulo, const QString &) {
        // Counted before the delete, because the list belongs to the module.
        lCrachas = int(static_cast<TDMRel_UsuarioCartaoCodigo *>(pModulo)->CodigosValidacao().size());
        delete pModulo;
    };
    t->Btn_RegerarTodosClick();
    EXPECT_EQ(lCrachas, 2);  // ADMIN and CAIXA: the inactive user gets none
    // The new code is not known in advance, so the test can only ask that the marker is gone.
    EXPECT_NE(Valor(QStringLiteral("select NEW_CODIGO_VALIDACAO from SYS_USUARIO where ID = 40")).AsString(),
              QStringLiteral("HASH-ANTIGO"));
    EXPECT_EQ(t->PgCtrl_Cadastro->currentWidget(), t->TabSht_Consulta);
    delete t;
}

TEST_F(TelaUsuario, AsDuasPaginas)
{
    TfCad_Usuario *t = AbrirNoUsuario(40);
    t->show();
    t->Pesquisar();
    // Lets the grid finish painting before the picture is taken.
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("usuario_consulta"));
    // Editar brings the main page forward with user 40 loaded, which gives the second picture.
    t->Editar();
    QApplication::processEvents();
    SalvarTela(t, QStringLiteral("usuario_principal"));
    // Leaves edit state without saving, so the row stays as it was.
    t->FCadastro->Cancelar();
    delete t;
}
