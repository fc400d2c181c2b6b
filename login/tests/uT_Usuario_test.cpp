/*
 * Checks password hashing, the rules for a new password and the logins built on them, against a
 * database that the BaseLogin fixture provides. The SenhaUsuario tests call static functions
 * alone; the Validacao tests put rows in with NovoUsuario or plain SQL, call TOtr_Usuario, then
 * read the columns back to see what the call stored. Rows in the old format are followed through
 * their first login, which moves password and access code to the NEW_ columns. Some tests also
 * touch state shared by the process, the session in DadosGerais and the SQL monitor, and put it
 * back before they end.
 */
#include <gtest/gtest.h>

#include "BaseLogin.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "login/uT_LoginSecundario.h"
#include "login/uT_SenhaUsuario.h"
#include "uT_TipoComumException.h"
#include "login/uT_Usuario.h"
#include "TAbsDataBase.h"
#include "TDadosGerais.h"
#include "enums/TLoginTipo.h"
#include "enums/TUsuarioTipo.h"

TEST(SenhaUsuario, HashECodigoDoModuloConferemComOsValoresConhecidos)
{
    // The digest is written out rather than computed, because the other tests compare Hash with
    // itself and would still pass if its result changed, while hashes already stored in a database
    // would stop matching.
    EXPECT_EQ(TSenhaUsuario::Hash(QStringLiteral("ABC123"), QStringLiteral("1a2b3c4d5")),
              QStringLiteral("6727a1e71225e22bbdc2b9b7de6b393445b9dc60"));
    EXPECT_EQ(T_LoginSecundario::CodigoModulo(QStringLiteral("TFCAD_PRODUTO")), QStringLiteral("D636C1D7"));
    // The module's own spelling gives the same code: only a to z are upper-cased.
    EXPECT_EQ(T_LoginSecundario::CodigoModulo(QStringLiteral("TfCad_Produto")), QStringLiteral("D636C1D7"));
}

TEST(SenhaUsuario, SaltTemNoveDigitosHexadecimaisEVariam)
{
    // Nine hexadecimal digits allow 16^9 values, about 68.7 billion, so two evenly drawn salts
    // practically never coincide and an equal pair points to a generator that repeats itself.
    const QString a = TSenhaUsuario::NovoSalt(), b = TSenhaUsuario::NovoSalt();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{9}$")).match(a).hasMatch()) << a.toStdString();
    EXPECT_NE(a, b);
}

TEST(SenhaUsuario, RegrasDaNovaSenha)
{
    // A null erro means the password must be accepted.
    struct Caso {
        const char *senha, *confirmacao, *erro;
    };
    // Each refused pair breaks a single rule, so the message shows which check fired: AAAAAA has a
    // valid length and a matching confirmation. The length limits are tested from both sides: five
    // characters fail and six pass, 26 letters plus four digits make 30 and pass, one digit more
    // makes 31 and fails.
    const Caso casos[] = {
        {"ABCDEF", "ABCDEG", "Nova Senha diferente da Confirmação!"},
        {"AAAAAA", "AAAAAA", "Os caracteres da senha não podem ser todos iguais !"},
        {"ABCDE", "ABCDE", "Senha deve possuir entre 6 a 30 caracteres !"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ12345", "ABCDEFGHIJKLMNOPQRSTUVWXYZ12345", "Senha deve possuir entre 6 a 30 caracteres !"},
        // Blanks around do not count towards the six.
        {"  ABCD  ", "  ABCD  ", "Senha deve possuir entre 6 a 30 caracteres !"},
        {"ABCDEF", "ABCDEF", nullptr},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", nullptr},
    };
    for (const Caso &c : casos) {
        // Declared inside the loop so that a message from one case cannot leak into the next; it
        // stays empty when nothing is thrown.
        QString lErro;
        try {
            TSenhaUsuario::ValidarNova(QString::fromUtf8(c.senha), QString::fromUtf8(c.confirmacao));
        } catch (const TExceptionValidacao &E) {
            // Only the validation exception counts as a refusal. Another exception type leaves the
            // loop and fails the test.
            lErro = E.Message();
        }
        EXPECT_EQ(lErro, c.erro ? QString::fromUtf8(c.erro) : QString()) << c.senha;
    }
}

// Adds nothing to BaseLogin; it gives these tests their own suite name while they keep the base
// fixture's set-up.
class Validacao : public BaseLogin {};

TEST_F(Validacao, BaseNovaTemOAdministradorSemSenhaQueDefineAPrimeira)
{
    qint32 lId = 0;
    // ASSERT rather than EXPECT, since the rest of the test works on the ID returned here.
    ASSERT_TRUE(TOtr_Usuario::SemSenha(QStringLiteral("ADMIN"), &lId));
    EXPECT_EQ(TOtr_Usuario::TipoUsuario(lId, LgnTabela), UsTp_Administrador);
    // Without a password nothing logs in: not even an empty one.
    qint32 lValidado = -1;
    EXPECT_FALSE(TOtr_Usuario::ValidaUsuario(QStringLiteral("ADMIN"), QString(), lValidado, LgnTabela));
    EXPECT_FALSE(TOtr_Usuario::ValidaUsuario(QStringLiteral("ADMIN"), QStringLiteral("X"), lValidado, LgnTabela));
    // The same name that was refused twice above must log in once a password is set, which shows
    // that the missing password was the reason for the refusal.
    TOtr_Usuario::DefinirSenha(lId, QStringLiteral("SENHA1"));
    EXPECT_FALSE(TOtr_Usuario::SemSenha(QStringLiteral("ADMIN")));
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), lValidado, LgnTabela));
    EXPECT_EQ(lValidado, lId);
    // The expected value is recomputed from the user's name, so a change to what goes into
    // ValorVerificacao has to be matched by the code that fills MODULO.
    EXPECT_EQ(Valor(QStringLiteral("select MODULO from SYS_USUARIO where ID = %1").arg(lId)).AsString(),
              TSenhaUsuario::ValorVerificacao(QStringLiteral("ADMIN"), QString(), 1));
}

TEST_F(Validacao, SenhaAtualSoComAMesmaCaixa)
{
    const int lId = NovoUsuario(QStringLiteral("JOAO"), QStringLiteral("SEGREDO1"));
    // These are variables and not literals because the five-argument overload writes its results
    // back into them.
    QString lNome = QStringLiteral("JOAO"), lSenha = QStringLiteral("SEGREDO1"), lCodigo;
    qint32 lValidado = 0;
    ASSERT_TRUE(TOtr_Usuario::ValidaUsuario(lNome, lSenha, lCodigo, lValidado, LgnTabela));
    EXPECT_EQ(lValidado, lId);
    // What comes back is the stored hash, never the clear password.
    EXPECT_EQ(lSenha, Valor(QStringLiteral("select NEW_SENHA from SYS_USUARIO where ID = %1").arg(lId)).AsString());
    struct Caso {
        const char *nome, *senha;
    };
    // The cases differ from the valid pair in one respect each: the password's case, the name's
    // case, an unknown name, an empty password and one of blanks only.
    for (const Caso c : {Caso{"JOAO", "segredo1"}, Caso{"joao", "SEGREDO1"}, Caso{"MARIA", "SEGREDO1"},
                         Caso{"JOAO", ""}, Caso{"JOAO", "   "}}) {
        // Set to -1 before each call so that the 0 expected below proves that a refused login
        // writes the ID, rather than leaving the caller's old value there.
        lValidado = -1;
        EXPECT_FALSE(TOtr_Usuario::ValidaUsuario(QString::fromUtf8(c.nome), QString::fromUtf8(c.senha), lValidado,
                                                 LgnTabela))
            << c.nome << "/" << c.senha;
        EXPECT_EQ(lValidado, 0);
    }
}

TEST_F(Validacao, UsuarioLegadoConvertidoNoPrimeiroLogin)
{
    // The transform works on Windows-1252 bytes, so the text is converted before it and the result
    // is converted back to be stored as a string.
    const QString lLegado = FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(QStringLiteral("VELHA1"))));
    // The transformed password is bound as a parameter, since its characters could otherwise break
    // the SQL text. The NEW_ columns are left out, which is what makes this a row in the old
    // format.
    FBase->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_USUARIO (ID, NOME, SENHA, CODIGO_VALIDACAO, TIPO, STATUS) "
                                              "values (50, 'ANTIGO', :S, '4321', 0, 0)"),
                      {Variant(lLegado)});
    qint32 lId = 0;
    QString lNome = QStringLiteral("ANTIGO"), lSenha = QStringLiteral("VELHA1"), lCodigo;
    ASSERT_TRUE(TOtr_Usuario::ValidaUsuario(lNome, lSenha, lCodigo, lId, LgnTabela));
    EXPECT_EQ(lId, 50);
    // NEW_TIPO_SENHA 1 marks the row as converted. The old SENHA must be null as well, or the
    // password would remain stored in its former shape beside the hash.
    EXPECT_EQ(Valor(QStringLiteral("select NEW_TIPO_SENHA from SYS_USUARIO where ID = 50")).AsInteger(), 1);
    EXPECT_TRUE(Valor(QStringLiteral("select SENHA from SYS_USUARIO where ID = 50")).IsNull());
    // The salt is created during the conversion, so the test has to read it from the row before it
    // can work out the expected hash.
    const QString lSalt = Valor(QStringLiteral("select NEW_SALT from SYS_USUARIO where ID = 50")).AsString();
    EXPECT_EQ(Valor(QStringLiteral("select NEW_SENHA from SYS_USUARIO where ID = 50")).AsString(),
              TSenhaUsuario::Hash(QStringLiteral("VELHA1"), lSalt));
    EXPECT_EQ(lSenha, TSenhaUsuario::Hash(QStringLiteral("VELHA1"), lSalt));
    // The access code went in empty and comes back as the hash of the row's own 4321, so a login
    // by password also hands the caller the code's hash.
    EXPECT_EQ(lCodigo, TSenhaUsuario::HashCodigo(QStringLiteral("4321")));
    // The next login uses the current scheme.
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario(QStringLiteral("ANTIGO"), QStringLiteral("VELHA1"), lId, LgnTabela));
    // After the conversion the letter case counts: VELHA1 enters and velha1 does not.
    EXPECT_FALSE(TOtr_Usuario::ValidaUsuario(QStringLiteral("ANTIGO"), QStringLiteral("velha1"), lId, LgnTabela));
}

TEST_F(Validacao, CodigoLegadoAdmiteUmaVezDepoisPeloHash)
{
    FBase->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_USUARIO (ID, NOME, CODIGO_VALIDACAO, TIPO, STATUS) "
                                              "values (60, 'CRACHA', '777', 0, 0)"));
    // Name and password stay empty, so the user can be found by the access code alone.
    QString lNome, lSenha, lCodigo = QStringLiteral("777");
    qint32 lId = 0;
    ASSERT_TRUE(TOtr_Usuario::ValidaUsuario(lNome, lSenha, lCodigo, lId, LgnTabela));
    EXPECT_EQ(lId, 60);
    // The login by code fills in the name, which the caller did not know.
    EXPECT_EQ(lNome, QStringLiteral("CRACHA"));
    // The first use moves the code: its hash goes to NEW_CODIGO_VALIDACAO and the clear text in
    // CODIGO_VALIDACAO becomes null.
    EXPECT_EQ(Valor(QStringLiteral("select NEW_CODIGO_VALIDACAO from SYS_USUARIO where ID = 60")).AsString(),
              TSenhaUsuario::HashCodigo(QStringLiteral("777")));
    EXPECT_TRUE(Valor(QStringLiteral("select CODIGO_VALIDACAO from SYS_USUARIO where ID = 60")).IsNull());
    // Found through its hash now.
    lNome.clear();
    // The first call wrote to these variables. They are emptied and the clear code is set again,
    // so that the second login too rests on the code alone.
    lSenha.clear();
    lCodigo = QStringLiteral("777");
    ASSERT_TRUE(TOtr_Usuario::ValidaUsuario(lNome, lSenha, lCodigo, lId, LgnTabela));
    EXPECT_EQ(lId, 60);
    // A code only in CODIGO_VALIDACAO of a converted row is refused.
    FBase->ExecuteSQL(nullptr, QStringLiteral("update SYS_USUARIO set CODIGO_VALIDACAO = '888' where ID = 60"));
    lCodigo = QStringLiteral("888");
    EXPECT_FALSE(TOtr_Usuario::ValidaUsuario(lNome, lSenha, lCodigo, lId, LgnTabela));
    // The ID held 60 from the login before, so 0 shows that the refusal overwrote it.
    EXPECT_EQ(lId, 0);
}

// The secondary login's authoriser: the current scheme's password, exactly, or the access
// code's hash; a legacy row answers neither and stays as it is.
TEST_F(Validacao, AutorizadorPorSenhaOuCodigo)
{
    const int lId = NovoUsuario(QStringLiteral("CHEFE"), QStringLiteral("SEGREDO1"));
    // The hash is written straight to the row, so the lookup by code is tested without depending
    // on the login that would convert one.
    FBase->ExecuteSQL(nullptr, QStringLiteral("update SYS_USUARIO set NEW_CODIGO_VALIDACAO = :C where ID = :ID"),
                      {Variant(TSenhaUsuario::HashCodigo(QStringLiteral("9911"))), Variant(lId)});
    const QString lLegado = FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(QStringLiteral("VELHA1"))));
    FBase->ExecuteSQL(nullptr, QStringLiteral("insert into SYS_USUARIO (ID, NOME, SENHA, CODIGO_VALIDACAO, TIPO, STATUS) "
                                              "values (70, 'ANTIGO', :S, '4321', 0, 0)"),
                      {Variant(lLegado)});
    // The value esperado is the authoriser's ID, or 0 when nobody matches.
    struct Caso {
        const char *nome, *senha;
        int esperado;
    };
    // The last case gives the right password of a legacy row and still expects 0: this lookup does
    // not try the old transform, as ValidaUsuario does.
    for (const Caso c : {Caso{"CHEFE", "SEGREDO1", lId}, Caso{"CHEFE", "segredo1", 0}, Caso{"CHEFE", "", 0},
                         Caso{"", "SEGREDO1", 0}, Caso{"OUTRO", "SEGREDO1", 0}, Caso{"ANTIGO", "VELHA1", 0}})
        EXPECT_EQ(TOtr_Usuario::AutorizadorPorSenha(QString::fromUtf8(c.nome), QString::fromUtf8(c.senha)), c.esperado)
            << c.nome << "/" << c.senha;
    // Here the field senha carries the access code and nome is unused. The code 4321 is the legacy
    // row's own, held only in CODIGO_VALIDACAO, and so finds nobody.
    for (const Caso c : {Caso{"", "9911", lId}, Caso{"", "9912", 0}, Caso{"", "  ", 0}, Caso{"", "4321", 0}})
        EXPECT_EQ(TOtr_Usuario::AutorizadorPorCodigo(QString::fromUtf8(c.senha)), c.esperado) << c.senha;
    // SENHA still being there shows that asking for an authorisation converts nothing.
    EXPECT_FALSE(Valor(QStringLiteral("select SENHA from SYS_USUARIO where ID = 70")).IsNull());
}

TEST_F(Validacao, StatusETipo)
{
    // Both trailing arguments are 1, which gives the user status 1 and the administrator type.
    const int a = NovoUsuario(QStringLiteral("INATIVO"), QStringLiteral("X12345"), 1, 1);
    EXPECT_EQ(TOtr_Usuario::StatusUsuario(a, LgnTabela), 1);
    EXPECT_EQ(TOtr_Usuario::TipoUsuario(a, LgnTabela), UsTp_Administrador);
    // For the same ID, LgnTabelaVoder answers status 0 although SYS_USUARIO holds 1, so the result
    // depends on the table asked for and not on the ID alone.
    EXPECT_EQ(TOtr_Usuario::StatusUsuario(a, LgnTabelaVoder), 0);
    EXPECT_EQ(TOtr_Usuario::TipoUsuario(a, LgnTabelaVoder), UsTp_Administrador);
}

// After the login the session knows the user's company, employee and seller kind;
// a user with no company works in the session's.
TEST_F(Validacao, DadosDoUsuarioAposOLogin)
{
    const int lComVendedor = NovoUsuario(QStringLiteral("VENDEDOR"), QStringLiteral("X12345"), 0, 0);
    const int lSemNada = NovoUsuario(QStringLiteral("SOZINHO"), QStringLiteral("X12345"), 0, 0);
    // Company and seller data sit in CADASTRO, and the user reaches them only through
    // FK_FUNCIONARIO, set by the update below.
    Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, STATUS, CHK_VENDEDOR, TIPO_VENDEDOR, FK_EMPRESA) "
                            "values (80, 'VENDEDOR', 1, 'S', 1, 5)"));
    Executar(QStringLiteral("update SYS_USUARIO set FK_FUNCIONARIO = 80 where ID = %1").arg(lComVendedor));
    // A copy by value: the session's user is a shared object that the loop overwrites, and a kept
    // pointer would show the changed data.
    const TUsuarioVO lAntes = *DadosGerais->UsuarioAtual();
    const qint32 lEmpresaAntes = DadosGerais->EmpresaID();
    // The session's company is 3 and the employee's is 5, so the result tells which of the two was
    // used.
    DadosGerais->SetEmpresaID(3);
    // The seller comes first on purpose for the check: if CarregarDadosUsuario left fields
    // untouched for a user without an employee, the second case would still show 5, 80 and the
    // seller flag.
    const struct {
        int usuario;
        int empresa, funcionario;
        bool vendedor;
        TVendedorTipo tipo;
    } kCasos[] = {{lComVendedor, 5, 80, true, VendTp_Externo}, {lSemNada, 3, 0, false, VendTp_Interno}};
    for (const auto &c : kCasos) {
        // Only the ID is set; CarregarDadosUsuario takes it from the session and fills in the rest
        // there.
        DadosGerais->UsuarioAtual()->ID = c.usuario;
        TOtr_Usuario::CarregarDadosUsuario();
        const TUsuarioVO *u = DadosGerais->UsuarioAtual();
        EXPECT_EQ(u->Empresa.AsInteger(), c.empresa) << c.usuario;
        EXPECT_EQ(u->FuncionarioInt, c.funcionario) << c.usuario;
        EXPECT_EQ(u->Vendedor, c.vendedor) << c.usuario;
        EXPECT_EQ(u->TipoVendedor, c.tipo) << c.usuario;
    }
    // The EXPECT checks above do not stop the test, so this restoring is reached even when one of
    // them fails.
    DadosGerais->SetEmpresaID(lEmpresaAntes);
    *DadosGerais->UsuarioAtual() = lAntes;
    EXPECT_FALSE(TOtr_Usuario::BaseSomenteHomologacao());
}

TEST_F(Validacao, RastroDoSQLNaoGuardaSenhaSaltNemCodigo)
{
    const int lId = NovoUsuario(QStringLiteral("RASTRO"), QStringLiteral("SEGRED1"), 0, 0, QStringLiteral("5555"));
    // Read before the monitor is installed, which keeps the test's own query out of the trace.
    const QString lSalt = Valor(QStringLiteral("select NEW_SALT from SYS_USUARIO where ID = %1").arg(lId)).AsString();
    QStringList lRastro;
    // The lambda holds lRastro by reference, so the monitor has to be removed before this test
    // returns; a later statement would otherwise write to a destroyed list.
    TAbsDataBase::SetMonitorSQL([&](const QString &, const QString &, const QString &m) { lRastro << m; });
    qint32 lValidado = 0;
    QString lNome, lSenha, lCodigo = QStringLiteral("5555");
    // Three operations are traced: login by access code, login by password and a change of
    // password.
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario(lNome, lSenha, lCodigo, lValidado, LgnTabela));
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario(QStringLiteral("RASTRO"), QStringLiteral("SEGRED1"), lValidado, LgnTabela));
    TOtr_Usuario::DefinirSenha(lId, QStringLiteral("OUTRA12"));
    TAbsDataBase::SetMonitorSQL({});
    // An empty trace would contain no secret either, and the checks below would pass without
    // proving anything.
    ASSERT_FALSE(lRastro.isEmpty());
    // The line break keeps the end of one message and the start of the next from forming a false
    // match.
    const QString lTudo = lRastro.join(QLatin1Char('\n'));
    for (const QString &s : {lSalt, TSenhaUsuario::HashCodigo(QStringLiteral("5555")),
                             TSenhaUsuario::Hash(QStringLiteral("SEGRED1"), lSalt),
                             TSenhaUsuario::Hash(QStringLiteral("OUTRA12"), lSalt)})
        EXPECT_FALSE(lTudo.contains(s)) << s.toStdString();
}

TEST_F(Validacao, TabelasDeUsuariosAntigas)
{
    // USUARIO keeps the transform and maps to SYS_USUARIO; USUARIOS the lower-cased password.
    FBase->ExecuteSQL(nullptr, QStringLiteral("insert into USUARIO (ID, NOME, SENHA) values (7, 'PEDRO', :S)"),
                      {Variant(FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(QStringLiteral("PEDRO12")))))});
    Executar(QStringLiteral("insert into USUARIOS (ID, NOME, SENHA) values (8, 'LUIZ', 'luiz12')"));
    // This user's own name and password play no part in the legacy login; the row is only the
    // target that PEDRO will be mapped to.
    const int lNovo = NovoUsuario(QStringLiteral("PEDRO_NOVO"), QStringLiteral("QUALQUER1"));
    qint32 id = -1;
    // Not mapped yet: the legacy user is refused with the message of the server's registry.
    QString lErro;
    // A correct legacy password without a mapping raises an exception instead of returning false,
    // so the caller can tell it from a wrong password.
    try {
        TOtr_Usuario::ValidaUsuario(QStringLiteral("PEDRO"), QStringLiteral("PEDRO12"), id, LgnTabelaAntiga);
    } catch (const TExceptionValidacao &E) {
        lErro = E.Message();
    }
    EXPECT_EQ(lErro, QStringLiteral("Usuário legado não encontrado! favor informar no cadastro de usuários do zelnar server!"));
    // FK_OLD_USER 7 points back to PEDRO's ID in USUARIO. From here on his login yields lNovo as
    // the ID, while 7 survives only as OldID in the session.
    Executar(QStringLiteral("update SYS_USUARIO set FK_OLD_USER = 7 where ID = %1").arg(lNovo));
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario(QStringLiteral("PEDRO"), QStringLiteral("PEDRO12"), id, LgnTabelaAntiga));
    EXPECT_EQ(id, lNovo);
    EXPECT_EQ(DadosGerais->UsuarioAtual()->OldID, 7);
    EXPECT_FALSE(TOtr_Usuario::ValidaUsuario(QStringLiteral("PEDRO"), QStringLiteral("pedro12"), id, LgnTabelaAntiga));
    // The stored luiz12 matches the typed LUIZ12 because this table is compared in lower case.
    // There is no mapping here: the ID returned is the table's own 8.
    EXPECT_TRUE(TOtr_Usuario::ValidaUsuario(QStringLiteral("LUIZ"), QStringLiteral("LUIZ12"), id, LgnTabelaVoder));
    EXPECT_EQ(id, 8);
    EXPECT_FALSE(TOtr_Usuario::ValidaUsuario(QStringLiteral("LUIZ"), QStringLiteral("OUTRA1"), id, LgnTabelaVoder));
    EXPECT_EQ(id, 0);
}
