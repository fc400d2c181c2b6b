/*
 * Runs TPZ_ControleUsuario against a database: it registers modules in SYS_MODULO, asks whether a
 * user may do an operation, looks modules up by name, and checks an edit control and a
 * screen-opening test that depend on those rights. The fixture registers the module list first,
 * because a rights row in SYS_USUARIO_MODULO needs the id of an existing module. A stub of the
 * secondary login plays the second person who authorises an operation. Several tests change
 * process-wide state such as the stub, the special permissions, the current user and an
 * environment variable.
 */
#include <gtest/gtest.h>

#include "BaseLogin.h"
#include "login/bPZ_ControleUsuario.h"
#include "config/TSysCfgGlobals.h"
#include "uT_TipoComumException.h"
#include "DBCtrls.h"
#include "TDataSet.h"
#include "login/uT_Usuario.h"
#include "enums/TPermissaoTipo.h"
#include "enums/TSysPermicao.h"
#include "enums/TUsuarioTipo.h"

namespace {

// Grants no rights itself: a test inserts the ones it needs through Direitos and chooses the
// authorising user through Autorizador.
class Permissoes : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // A fatal failure here makes GoogleTest skip the test body, so no test runs on an
        // incomplete SYS_MODULO.
        ASSERT_TRUE(TPZ_ControleUsuario::RegistrarModulos(nullptr, ModulosSistema()));
    }
    int ModuloId(const char *pModulo)
    {
        // The comparison is exact, so the name must be given in the letter case it was registered
        // with.
        return Valor(QStringLiteral("select ID from SYS_MODULO where MODULO = '%1'").arg(QLatin1String(pModulo)))
            .AsInteger();
    }
    // Codes used in the four columns: 0 allows, 1 refuses, 2 asks for another user's login, 3 does
    // not apply. The defaults allow new, edit and delete, so a call with only pAcesso restricts
    // nothing but access.
    void Direitos(int pUsuario, const char *pModulo, int pAcesso, int pNovo = 0, int pEditar = 0, int pExcluir = 0)
    {
        FBase->ExecuteSQL(nullptr,
                          QStringLiteral("insert into SYS_USUARIO_MODULO (ID, FK_USUARIO, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                                         "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) values (gen_id(GEN_SYS_USUARIO_MUDULO, 1), "
                                         ":U, :M, :A, :N, :E, :X)"),
                          {Variant(pUsuario), Variant(ModuloId(pModulo)), Variant(pAcesso), Variant(pNovo),
                           Variant(pEditar), Variant(pExcluir)});
    }
    // The secondary login answers with this user, counting how often it was asked.
    void Autorizador(qint32 pId)
    {
        // Only the first of the three functions is replaced with a stub. pId is copied into the
        // lambda because it runs after this helper has returned; returning 0 stands for a
        // cancelled login.
        T_LoginSecundario::SetImplementacao(
            [this, pId](const TSysModulo &, const QString &, const QString &) {
                ++FPedidos;
                return pId;
            },
            {}, {});
    }
    // Not reset by Autorizador, so it adds up all requests made within a test.
    int FPedidos = 0;
};

} // namespace

// SetUp has already made the first registration, so the test checks its result, damages one row
// and registers again.
TEST_F(Permissoes, RegistroDosModulosNaBaseNovaEDepoisSoLe)
{
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_MODULO")).AsInteger(), int(ModulosSistema().size()));
    EXPECT_EQ(Valor(QStringLiteral("select SISTEMA from SYS_MODULO where MODULO = 'TfCad_Produto'")).AsString(),
              QStringLiteral("[4]"));
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from SYS_MODULO where MODULO = 'TfCfg_CoresSistema'")).AsString(),
              QStringLiteral("ALTERAÇÃO DE CORES DO SISTEMA"));
    EXPECT_TRUE(Valor(QStringLiteral("select PERMISSOES_REFERENCIADAS from SYS_MODULO where MODULO = 'TfCad_Produto'")).IsNull());
    // A row of another edition gets this one's tag appended; the other rows are left alone.
    Executar(QStringLiteral("update SYS_MODULO set SISTEMA = '[0]', DESCRICAO = 'X' where MODULO = 'TfCad_Produto'"));
    // A step of 0 reads the generator without advancing it. The same value after the second
    // registration shows that no new id was drawn for rows that already existed.
    const int lGerador = Valor(QStringLiteral("select gen_id(GEN_SYS_MODULO, 0) from rdb$database")).AsInteger();
    ASSERT_TRUE(TPZ_ControleUsuario::RegistrarModulos(nullptr, ModulosSistema()));
    EXPECT_EQ(Valor(QStringLiteral("select SISTEMA from SYS_MODULO where MODULO = 'TfCad_Produto'")).AsString(),
              QStringLiteral("[0][4]"));
    // The description 'X' written above is replaced by the registered one, while the tag is
    // appended rather than replaced.
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO from SYS_MODULO where MODULO = 'TfCad_Produto'")).AsString(),
              QStringLiteral("CADASTRO DE PRODUTOS"));
    EXPECT_EQ(Valor(QStringLiteral("select gen_id(GEN_SYS_MODULO, 0) from rdb$database")).AsInteger(), lGerador);
}

// Nine valid modules come before the bad one, so an empty table at the end shows that their rows
// were undone together with it.
TEST_F(Permissoes, FalhaNoMeioDoRegistroDesfazOPasso)
{
    // Emptied first, because SetUp has filled the table and existing rows would hide the undo.
    Executar(QStringLiteral("delete from SYS_MODULO"));
    std::vector<TSysModulo> l(ModulosSistema().begin(), ModulosSistema().begin() + 9);
    // The tenth module cannot be written (name longer than the column).
    static const QByteArray lLongo(60, 'X');
    TSysModulo lRuim = ModulosSistema()[9];
    lRuim.MODULO = lLongo.constData();
    l.push_back(lRuim);
    try {
        TPZ_ControleUsuario::RegistrarModulos(nullptr, l);
        // Reached only when no exception came; FAIL leaves the test at once.
        FAIL() << "sem erro";
    } catch (const Exception &E) {
        // Only the end of the message is compared. The text before it comes from the error itself,
        // and the name appended after it tells which module of the list failed.
        EXPECT_TRUE(E.Message().endsWith(QStringLiteral("\rModulo: ") + QString::fromLatin1(lLongo)))
            << E.Message().toStdString();
    }
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_MODULO")).AsInteger(), 0);
}

TEST_F(Permissoes, RegistroEmSegundoPlanoNaConexaoPropria)
{
    // With the table empty, the rows counted at the end can only come from the background pass.
    Executar(QStringLiteral("delete from SYS_MODULO"));
    ASSERT_TRUE(TPZ_ControleUsuario::VerificaModulos(ModulosSistema(), true));
    // The count has to wait for the pass to end; read earlier, the table could still be empty or
    // partly filled.
    TPZ_ControleUsuario::AguardarSegundoPlano();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_MODULO")).AsInteger(), int(ModulosSistema().size()));
}

TEST_F(Permissoes, AdministradorPassaTudoSemPerguntar)
{
    const int lAdmin = NovoUsuario(QStringLiteral("CHEFE"), QStringLiteral("CHEFE1"), 1);
    // If the secondary login were asked it would refuse and be counted, so a wrong path shows up
    // in both the result and FPedidos.
    Autorizador(0);
    TSysModulo lInexistente = Modulo_TfCad_Produto;
    // A copy of a real module under a name that SYS_MODULO lacks. The administrator still passes,
    // so the answer does not depend on finding the module row.
    lInexistente.MODULO = "TfNaoExiste";
    EXPECT_TRUE(TPZ_ControleUsuario::Permissao(lAdmin, lInexistente, true, false, TPrmssTp_Excluir));
    EXPECT_TRUE(TPZ_ControleUsuario::Permissao(lAdmin, Modulo_ZELNARNFE_EXE));
    EXPECT_EQ(FPedidos, 0);
}

TEST_F(Permissoes, DireitosDoUsuarioPorOperacao)
{
    const int u = NovoUsuario(QStringLiteral("OPERADOR"), QStringLiteral("OPERA1"));
    // Access allowed, new refused, edit not applicable, delete after a login.
    Direitos(u, "TfCad_Produto", 0, 1, 3, 2);
    // With 0 as the answer, a right that needs a login ends in a refusal.
    Autorizador(0);
    EXPECT_TRUE(TPZ_ControleUsuario::Permissao(u, Modulo_TfCad_Produto, true, false, TPrmssTp_Acesso));
    EXPECT_FALSE(TPZ_ControleUsuario::Permissao(u, Modulo_TfCad_Produto, true, false, TPrmssTp_Novo));
    // Code 3, not applicable, counts as permission, just as code 0 does.
    EXPECT_TRUE(TPZ_ControleUsuario::Permissao(u, Modulo_TfCad_Produto, true, false, TPrmssTp_Editar));
    // The raw right asks nobody.
    EXPECT_EQ(TPZ_ControleUsuario::PermissaoTipo(u, Modulo_TfCad_Produto, TPrmssTp_Excluir), SysPerc_Login);
    // Still zero after the three Permissao calls too: codes 0, 1 and 3 are settled without a
    // second login.
    EXPECT_EQ(FPedidos, 0);
    // A cancelled authorising login refuses without a message; the super-administrator shortcut passes.
    EXPECT_FALSE(TPZ_ControleUsuario::Permissao(u, Modulo_TfCad_Produto, true, false, TPrmssTp_Excluir));
    EXPECT_EQ(FPedidos, 1);
    // With the third argument false the code 2 right is refused without opening the login. The
    // count is still 1 after this call and the next, which passes because its fourth argument is
    // true.
    EXPECT_FALSE(TPZ_ControleUsuario::Permissao(u, Modulo_TfCad_Produto, false, false, TPrmssTp_Excluir));
    EXPECT_TRUE(TPZ_ControleUsuario::Permissao(u, Modulo_TfCad_Produto, false, true, TPrmssTp_Excluir));
    EXPECT_EQ(FPedidos, 1);
    // FResult reads "login" although the last call returned true, so it must not be taken for that
    // call's yes or no.
    EXPECT_EQ(TPermissaoUltima::getInstance().FResult, SysPerc_Login);
}

TEST_F(Permissoes, LinhaAusenteRecusaEModuloForaDaBaseAvisa)
{
    const int u = NovoUsuario(QStringLiteral("SEMDIREITO"), QStringLiteral("SEMDI1"));
    // The module is registered but the user has no row for it, and a missing row means refusal.
    EXPECT_FALSE(TPZ_ControleUsuario::Permissao(u, Modulo_ZELNARNFE_EXE));
    TSysModulo lInexistente = Modulo_TfCad_Produto;
    lInexistente.MODULO = "TfNaoExiste";
    // Created before the call that shows the message, since it has to be in place to answer the
    // dialog and keep its text.
    Dialogos d;
    EXPECT_FALSE(TPZ_ControleUsuario::Permissao(u, lInexistente));
    ASSERT_EQ(d.Textos.size(), 1);
    EXPECT_EQ(d.Textos[0], QStringLiteral("Modulo não encontrado na Base de Dados, contate a ZELNAR SISTEMAS"));
    // A module missing from the database leaves the same recorded result as a refused right.
    EXPECT_EQ(TPermissaoUltima::getInstance().FResult, SysPerc_Nao);
}

TEST_F(Permissoes, AutorizacaoPorOutroUsuario)
{
    const int u = NovoUsuario(QStringLiteral("CAIXA"), QStringLiteral("CAIXA1"));
    // Code 2 on delete is what makes each call below ask for an authorising user.
    Direitos(u, "TfCad_Produto", 0, 0, 0, 2);
    const int lGerente = NovoUsuario(QStringLiteral("GERENTE"), QStringLiteral("GEREN1"));
    const int lFiscal = NovoUsuario(QStringLiteral("FISCAL"), QStringLiteral("FISCA1"));
    const int lAdmin = NovoUsuario(QStringLiteral("DONO"), QStringLiteral("DONO12"), 1);
    // The last two arguments make this user an administrator and inactive; being inactive
    // outweighs being an administrator.
    const int lAdminInativo = NovoUsuario(QStringLiteral("EXDONO"), QStringLiteral("EXDON1"), 1, 1);
    Direitos(lGerente, "TfCad_Produto", 0, 0, 0, 0);
    // A right that itself needs a login does not authorise.
    Direitos(lFiscal, "TfCad_Produto", 0, 0, 0, 2);
    struct Caso {
        int autorizador;
        bool resultado;
        const char *aviso;
    };
    // The two refusals come after the two successes on purpose: FUserAdmin then holds an id that a
    // refusal has to clear.
    for (const Caso c : {Caso{lAdmin, true, nullptr}, Caso{lGerente, true, nullptr}, Caso{lFiscal, false, nullptr},
                         Caso{lAdminInativo, false, "Usuário inativo!"}}) {
        Autorizador(c.autorizador);
        // A fresh collector for each case, so a message from one case cannot be counted in the
        // next.
        Dialogos d;
        // For the manager: the cashier's delete right is 2, the stub returns the manager's id, the
        // manager's own delete right is 0, and the result is true. For FISCAL the same path ends
        // at another 2 and is refused without a message.
        EXPECT_EQ(TPZ_ControleUsuario::Permissao(u, Modulo_TfCad_Produto, true, false, TPrmssTp_Excluir), c.resultado)
            << c.autorizador;
        EXPECT_EQ(d.Textos, c.aviso ? QStringList{QString::fromUtf8(c.aviso)} : QStringList{}) << c.autorizador;
        // Holds the id of whoever authorised the operation, or 0 after a refusal.
        EXPECT_EQ(TPermissaoUltima::getInstance().FUserAdmin, c.resultado ? c.autorizador : 0);
    }
}

TEST_F(Permissoes, NomesSemDiferencaDeCaixaEPermissaoEspecial)
{
    const std::vector<TSysModulo> &l = ModulosSistema();
    // Searching the list ignores letter case and returns the module with its registered spelling.
    EXPECT_EQ(QString::fromUtf8(TPZ_ControleUsuario::ProcuraModulo(QStringLiteral("tfcad_produto"), l).MODULO),
              QStringLiteral("TfCad_Produto"));
    EXPECT_TRUE(TPZ_ControleUsuario::ModuloExiste(QStringLiteral("TFCAD_PRODUTO"), l));
    EXPECT_FALSE(TPZ_ControleUsuario::ModuloExiste(QStringLiteral("TfNada"), l));
    EXPECT_THROW(TPZ_ControleUsuario::ProcuraModulo(QStringLiteral("TfNada"), l), TExceptionRecursoNaoDisponivel);
    // The name that throws with a filled list gives a module with an empty name when {} is passed,
    // so callers must be ready for both outcomes.
    EXPECT_EQ(QString::fromUtf8(TPZ_ControleUsuario::ProcuraModulo(QStringLiteral("TfNada"), {}).MODULO), QString());
    // Maps a screen name that is not in the list to one that is; the lookup then returns the
    // mapped module.
    TPermissaoEspecial::SetInstance(QStringLiteral("TfTelaMapeada"), QStringLiteral("TfCad_Unidade"));
    EXPECT_EQ(QString::fromUtf8(TPZ_ControleUsuario::ProcuraModulo(QStringLiteral("TfTelaMapeada"), l).MODULO),
              QStringLiteral("TfCad_Unidade"));
    // The mapping is process-wide and would redirect lookups in later tests.
    TPermissaoEspecial::Limpar();
    // The lower-case name finds the user's right too.
    const int u = NovoUsuario(QStringLiteral("MINUSCULO"), QStringLiteral("MINUS1"));
    Direitos(u, "TfCad_Produto", 0);
    EXPECT_TRUE(TPZ_ControleUsuario::Permissao(u, QStringLiteral("tfcad_produto"), l));
}

TEST_F(Permissoes, AdministradoresDeInstalacaoComparamOHash)
{
    QString lUsuario, lSalt, lHash;
    // The stub accepts whatever it gets and keeps the arguments, so the test covers how the
    // setting is split and handed over, not how a password is verified.
    T_LoginSecundario::SetImplementacao({}, {}, [&](const QString &, const QString &u, const QString &s, const QString &h) {
        lUsuario = u;
        lSalt = s;
        lHash = h;
        return true;
    });
    // The variable may already be set in the environment the tests run in.
    qunsetenv("ZELNAR_CHAVE_SUPER_ADMIN");
    // Not configured: nobody is the super administrator.
    EXPECT_FALSE(TPZ_ControleUsuario::PermissaoAdministrador());
    // The setting holds user, salt and hash in that order, separated by colons. The hash is made
    // with the same salt that stands in the middle part.
    qputenv("ZELNAR_CHAVE_SUPER_ADMIN", "SUPORTE:0a1b2c3d4:" + TSenhaUsuario::Hash(QStringLiteral("X"), QStringLiteral("0a1b2c3d4")).toLatin1());
    EXPECT_TRUE(TPZ_ControleUsuario::PermissaoAdministrador());
    EXPECT_EQ(lUsuario, QStringLiteral("SUPORTE"));
    EXPECT_EQ(lSalt, QStringLiteral("0a1b2c3d4"));
    EXPECT_EQ(lHash, TSenhaUsuario::Hash(QStringLiteral("X"), QStringLiteral("0a1b2c3d4")));
    // Environment variables belong to the process, so a value left here would be seen by the tests
    // that follow.
    qunsetenv("ZELNAR_CHAVE_SUPER_ADMIN");
}

TEST_F(Permissoes, ModuloLidoDaBasePeloNome)
{
    // Without a list the module is rebuilt from its SYS_MODULO row, and the fields below must
    // match the constant it was registered from.
    const TSysModulo m = TPZ_ControleUsuario::ProcuraModulo(QStringLiteral("FuncVendedorPedido"));
    EXPECT_EQ(m.Modulo(), QStringLiteral("FuncVendedorPedido"));
    EXPECT_EQ(m.Descricao(), QStringLiteral("FUNÇÕES - PESQUISAR PEDIDOS/CLIENTES DE TODOS VENDEDORES"));
    EXPECT_EQ(m.TIPO, Modulo_FuncVendedorPedido.TIPO);
    EXPECT_EQ(m.PERMISSAO, Modulo_FuncVendedorPedido.PERMISSAO);
    EXPECT_EQ(QString::fromUtf8(m.REFERENTE), QString::fromUtf8(Modulo_FuncVendedorPedido.REFERENTE));
    // The database form compares exactly: another letter case finds nothing.
    EXPECT_EQ(TPZ_ControleUsuario::ProcuraModulo(QStringLiteral("funcvendedorpedido")).Modulo(), QString());
    // An unknown name gives an empty module here, while the search in a filled list throws.
    EXPECT_EQ(TPZ_ControleUsuario::ProcuraModulo(QStringLiteral("TfNaoExiste")).Modulo(), QString());
    // A special permission names the module looked up.
    TPermissaoEspecial::SetInstance(QStringLiteral("TfCad_UsuarioSenha"), QStringLiteral("TfCad_Produto"));
    EXPECT_EQ(TPZ_ControleUsuario::ProcuraModulo(QStringLiteral("TfCad_UsuarioSenha")).Modulo(), QStringLiteral("TfCad_Produto"));
    TPermissaoEspecial::Limpar();
}

TEST_F(Permissoes, ModulosDosRelatoriosDinamicos)
{
    // Without reports there is nothing to register.
    EXPECT_TRUE(TPZ_ControleUsuario::ModulosRelatorioDinamico(nullptr).empty());
    const QString lInsert = QStringLiteral("insert into SYS_RELATORIO (ID, NAVEGACAO_MENU, PERMICAO_MODULO, PERMICAO_DESCRICAO, "
                                           "PERMICAO_TIPO, PERMICAO_GRUPO, PERMICAO_SUBGRUPO, PERMICAO_SISTEMA) values ");
    // The spaces around the name must be trimmed and the null system must become [0], as the check
    // further down expects.
    Executar(lInsert + QStringLiteral("(1, 'A', '  RelVendasMes  ', 'VENDAS DO MES', 1, 4, 4, null)"));
    // Has no module name, so it must not produce a row in SYS_MODULO.
    Executar(lInsert + QStringLiteral("(2, 'B', null, 'SEM MODULO', 1, 4, 4, 4)"));
    // Name and description are longer than their columns, 60 and 90 characters, and must be cut to
    // 50 and 80 rather than fail the registration.
    Executar(QStringLiteral("insert into SYS_RELATORIO (ID, PERMICAO_MODULO, PERMICAO_DESCRICAO, PERMICAO_TIPO, PERMICAO_GRUPO, "
                            "PERMICAO_SUBGRUPO, PERMICAO_SISTEMA) values (3, '%1', '%2', 1, 4, 7, 4)")
                 .arg(QString(60, QLatin1Char('M')), QString(90, QLatin1Char('D'))));
    // Only the fixed list is passed; VerificaModulos adds the report modules by itself.
    ASSERT_TRUE(TPZ_ControleUsuario::VerificaModulos(ModulosSistema(), false));
    // Joining the columns checks four values at once. In SQL a null in any of them makes the whole
    // text null, so a missing value fails too.
    EXPECT_EQ(Valor(QStringLiteral("select DESCRICAO || '|' || SISTEMA || '|' || PERMISSAO_MODULO || '|' || GRUPO "
                                   "from SYS_MODULO where MODULO = 'RelVendasMes'")).AsString(),
              QStringLiteral("VENDAS DO MES|[0]|0|4"));
    EXPECT_EQ(Valor(QStringLiteral("select char_length(MODULO) || '|' || char_length(DESCRICAO) from SYS_MODULO "
                                   "where MODULO starting with 'MMM'")).AsString(),
              QStringLiteral("50|80"));
    // Two more than the fixed list: reports 1 and 3, as report 2 names no module.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_MODULO")).AsInteger(), int(ModulosSistema().size()) + 2);
    // The background registration does the same on its own connection.
    Executar(QStringLiteral("delete from SYS_MODULO"));
    ASSERT_TRUE(TPZ_ControleUsuario::VerificaModulos(ModulosSistema(), true));
    TPZ_ControleUsuario::AguardarSegundoPlano();
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_MODULO")).AsInteger(), int(ModulosSistema().size()) + 2);
}

TEST_F(Permissoes, EditComBotaoSegueODireitoDeAcesso)
{
    const int u = NovoUsuario(QStringLiteral("OPERADOR"), QStringLiteral("OPERA1"));
    // One module for each right code from 0 to 3, so each case below meets a different answer.
    Direitos(u, "TfCad_Produto", 0);
    Direitos(u, "TfCad_Unidade", 1);
    Direitos(u, "TfCad_ICMS", 2);
    Direitos(u, "TfCad_CFOP", 3);
    // HabilitaButtonEditPermissao takes no user; the rights are those of the current user.
    DadosGerais->UsuarioAtual()->ID = u;
    TDataSet d;
    d.FieldDefs().Add(QStringLiteral("X"), ftInteger);
    d.CreateDataSet();
    TRzDBButtonEdit e(nullptr);
    struct Caso {
        const char *nome;
        TSysModulo modulo;
        bool habilitado, somenteLeitura;
    };
    // The last case expects the state left by "login", enabled and read-only, so it has to stay
    // right after it.
    const Caso lCasos[] = {{"sim", Modulo_TfCad_Produto, true, false},
                           {"nao", Modulo_TfCad_Unidade, false, false},
                           {"login", Modulo_TfCad_ICMS, true, true},
                           {"nao_se_aplica_nao_mexe", Modulo_TfCad_CFOP, true, true}};
    // Puts the dataset into insert, one of the two states in which the control is changed.
    d.Append();
    for (const Caso &c : lCasos) {
        SCOPED_TRACE(c.nome);
        // Starts as the previous row left it, so "does not apply" shows it is untouched.
        if (QLatin1String(c.nome) != QLatin1String("nao_se_aplica_nao_mexe")) {
            // Set to the opposite of what is expected, so the check passes only if the call really
            // wrote both properties.
            e.setEnabled(!c.habilitado);
            e.SetReadOnly(!c.somenteLeitura);
        }
        TPZ_ControleUsuario::HabilitaButtonEditPermissao(&e, &d, c.modulo, true);
        EXPECT_EQ(e.isEnabled(), c.habilitado);
        EXPECT_EQ(e.ReadOnly(), c.somenteLeitura);
    }
    // Outside edit and insert nothing changes.
    d.Cancel();
    // This user is refused TfCad_Unidade, which would disable the control during an insert; after
    // Cancel it must stay enabled.
    e.setEnabled(true);
    TPZ_ControleUsuario::HabilitaButtonEditPermissao(&e, &d, Modulo_TfCad_Unidade, true);
    EXPECT_TRUE(e.isEnabled());
}

TEST_F(Permissoes, AcessoPeloCodigoDoModulo)
{
    const int u = NovoUsuario(QStringLiteral("OPERADOR"), QStringLiteral("OPERA1"));
    // AcessoUsuario receives a code rather than a name, so the two modules are given one here.
    Executar(QStringLiteral("update SYS_MODULO set CODIGO = 'P1' where MODULO = 'TfCad_Produto'"));
    Executar(QStringLiteral("update SYS_MODULO set CODIGO = 'U1' where MODULO = 'TfCad_Unidade'"));
    Direitos(u, "TfCad_Produto", 1);  // a row, whatever its rights, opens the screen
    DadosGerais->UsuarioAtual()->ID = u;
    // The type must be the ordinary one, since an administrator passes without a rights row.
    DadosGerais->UsuarioAtual()->Tipo = UsTp_Usuario;
    EXPECT_TRUE(TOtr_Usuario::AcessoUsuario(QStringLiteral("P1")));
    Dialogos d;
    EXPECT_FALSE(TOtr_Usuario::AcessoUsuario(QStringLiteral("U1")));
    EXPECT_EQ(d.Textos, QStringList{QStringLiteral("Acesso Negado!\nUsuário sem permissão para acessar o Formulário!")});
    // An administrator is never asked about the tables.
    DadosGerais->UsuarioAtual()->Tipo = UsTp_Administrador;
    // With no rights rows left, the code refused a moment ago now passes on the user type alone.
    Executar(QStringLiteral("delete from SYS_USUARIO_MODULO"));
    EXPECT_TRUE(TOtr_Usuario::AcessoUsuario(QStringLiteral("U1")));
    DadosGerais->UsuarioAtual()->Tipo = UsTp_Usuario;
}
