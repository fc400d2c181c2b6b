/*
 * Saves users through TCad_Usuario into a test database and reads the rows back with plain SQL, so
 * the stored columns are checked apart from the entity's own memory. A save has a fixed order:
 * Incluir or Editar, the field values, Gravar, then SendToDB. Gravar refuses a row with bad or
 * repeated values, while the rule about the last active user answers at SendToDB. Passwords and
 * codes are then tried through TOtr_Usuario::ValidaUsuario, to show that what was stored still
 * lets the user in.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BaseLogin.h"
#include "TAbsDtSet.h"
#include "TControlBase.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "login/TCad_Usuario.h"
#include "login/bPZ_ControleUsuario.h"
#include "login/uT_Usuario.h"
#include "uT_TipoComumException.h"
#include "enums/TLoginTipo.h"

namespace {

class CadUsuario : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone; without this check
        // the inserts would still run on a database that is not ready.
        if (HasFatalFailure())
            return;
        // Employees 10 and 11 active, 12 inactive; 20 is a customer, not an employee.
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (10, 'ANA', 'S', 1)"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (11, 'BRUNO', 'S', 1)"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (12, 'CAIO', 'S', 2)"));
        Executar(QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, CHK_FUNCIONARIO, STATUS) values (20, 'CLIENTE', 'N', 1)"));
    }

    // The unique_ptr owns the entity while pOwner is null. With an owner, the caller must give up
    // the pointer with release() at the end, so that one side deletes the entity.
    std::unique_ptr<TCad_Usuario> Entidade(TComponent *pOwner = nullptr)
    {
        if (pOwner)
            return std::unique_ptr<TCad_Usuario>(TBase::Create<TCad_Usuario>(pOwner));
        return std::unique_ptr<TCad_Usuario>(TBase::Create<TCad_Usuario>(nullptr));
    }
    // A new user saved through the entity; returns its ID.
    int Incluir(TCad_Usuario &u, const QString &pNome, int pFuncionario, const QString &pSenha = QString(),
                const QString &pCodigo = QString())
    {
        u.Incluir();
        u.Campo(QStringLiteral("NOME"))->SetAsString(pNome);
        u.Campo(QStringLiteral("FK_FUNCIONARIO"))->SetAsInteger(pFuncionario);
        // An empty argument skips the field, so a user without a code can later be told apart by a
        // null column. SetText matters for the password: text is what gets hashed, while
        // SetAsString keeps the characters as given.
        if (!pSenha.isEmpty())
            u.Campo(QStringLiteral("NEW_SENHA"))->SetText(pSenha);
        if (!pCodigo.isEmpty())
            u.Campo(QStringLiteral("CODIGO_VALIDACAO"))->SetAsString(pCodigo);
        u.Gravar();
        u.SendToDB();
        // The entity still stands on the row it has just saved, so callers can go on to Editar
        // without a LoadFromDB.
        return u.Campo(QStringLiteral("ID"))->AsInteger();
    }
    // Shows what reached the database, not what the entity holds. Null comes back as "<null>",
    // which keeps it distinct from an empty string in a single comparison.
    QString Coluna(int pId, const char *pColuna)
    {
        // A column name cannot be a bound parameter, so it goes into the SQL text; callers pass
        // literals.
        const Variant v = Valor(QStringLiteral("select %1 from SYS_USUARIO where ID = %2").arg(QLatin1String(pColuna)).arg(pId));
        return v.IsNull() ? QStringLiteral("<null>") : v.AsString();
    }
    // There are two ways in: name with password, or the code alone with the other two empty. The
    // local copies give ValidaUsuario variables to work on, so callers can pass temporaries; the
    // ID it fills in is dropped.
    bool Valida(const QString &pNome, const QString &pSenha, const QString &pCodigo = QString())
    {
        QString n = pNome, s = pSenha, c = pCodigo;
        qint32 id = 0;
        return TOtr_Usuario::ValidaUsuario(n, s, c, id, LgnTabela);
    }
};

// Turns a refusal into text that can be compared. An action that ends normally gives "<no error>",
// so a test expecting a message fails when nothing is thrown. Exceptions not derived from
// Exception pass through to GoogleTest.
QString Mensagem(const std::function<void()> &pAcao)
{
    try {
        pAcao();
    } catch (const Exception &e) {
        return e.Message();
    }
    return QStringLiteral("<no error>");
}

// The colour-theme screen, as the owner that changes the missing-employee message.
class TfCfg_CoresSistema : public TObjectComponent {
public:
    using TObjectComponent::TObjectComponent;
};

} // namespace

// TIPO and STATUS store numbers and show words: SetText looks the word up and Text goes the other
// way. An unknown word leaves the earlier number in place, and a null STATUS shows as empty text,
// not as a default word.
TEST_F(CadUsuario, TextosDeTipoEStatus)
{
    auto u = Entidade();
    u->Incluir();
    TField *t = u->Campo(QStringLiteral("TIPO"));
    TField *s = u->Campo(QStringLiteral("STATUS"));
    EXPECT_EQ(t->Text(), QStringLiteral("Usuário"));  // a new row is an ordinary user
    t->SetText(QStringLiteral("Administrador"));
    EXPECT_EQ(t->AsInteger(), 1);
    t->SetText(QStringLiteral("ADMINISTRADOR"));  // case-sensitive: no entry, nothing changes
    EXPECT_EQ(t->AsInteger(), 1);
    EXPECT_EQ(t->Text(), QStringLiteral("Administrador"));
    s->SetText(QStringLiteral("Inativo"));
    EXPECT_EQ(s->AsInteger(), 1);
    EXPECT_EQ(s->Text(), QStringLiteral("Inativo"));
    s->Clear();
    EXPECT_EQ(s->Text(), QString());
    u->Cancelar();
}

// The row keeps derived values: a salt, the password hashed with that salt, and the code hashed
// without one. As HashCodigo takes the code alone, equal codes give equal hashes in whichever row
// they stand.
TEST_F(CadUsuario, NovoUsuarioGuardaSoOsHashesEEntraPelaSenhaEPeloCodigo)
{
    auto u = Entidade();
    const int lId = Incluir(*u, QStringLiteral("ANA"), 10, QStringLiteral("SENHA12"), QStringLiteral("4321"));
    const QString lSalt = Coluna(lId, "NEW_SALT");
    // Nine lower-case hex digits: "0a1b2c3d4" matches, while an upper-case letter or a tenth digit
    // does not.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{9}$")).match(lSalt).hasMatch()) << lSalt.toStdString();
    // Hashing again with the salt read from the row makes the check hold for whatever salt this
    // save produced.
    EXPECT_EQ(Coluna(lId, "NEW_SENHA"), TSenhaUsuario::Hash(QStringLiteral("SENHA12"), lSalt));
    EXPECT_EQ(Coluna(lId, "NEW_TIPO_SENHA"), QStringLiteral("1"));
    EXPECT_EQ(Coluna(lId, "SENHA"), QStringLiteral("<null>"));
    EXPECT_EQ(Coluna(lId, "NEW_CODIGO_VALIDACAO"), TSenhaUsuario::HashCodigo(QStringLiteral("4321")));
    // The clear code does not stay beside its hash.
    EXPECT_EQ(Coluna(lId, "CODIGO_VALIDACAO"), QStringLiteral("<null>"));
    EXPECT_EQ(Coluna(lId, "MODULO"), TSenhaUsuario::ValorVerificacao(QStringLiteral("ANA"), QString(), 0));
    EXPECT_EQ(Coluna(lId, "TIPO"), QStringLiteral("0"));
    // Employee 10 is also called ANA, so this equals NOME by the choice of test data; the look-up
    // follows FK_FUNCIONARIO.
    EXPECT_EQ(u->Campo(QStringLiteral("LKP_FUNCIONARIO"))->AsString(), QStringLiteral("ANA"));
    EXPECT_TRUE(Valida(QStringLiteral("ANA"), QStringLiteral("SENHA12")));
    EXPECT_FALSE(Valida(QStringLiteral("ANA"), QStringLiteral("senha12")));
    EXPECT_TRUE(Valida(QString(), QString(), QStringLiteral("4321")));
}

// The salt belongs to the user and not to the password: the second password is hashed with the
// salt of the first, and the first stops working because the hash is replaced.
TEST_F(CadUsuario, SenhaDefinidaDuasVezesMantemOSalt)
{
    auto u = Entidade();
    const int lId = Incluir(*u, QStringLiteral("ANA"), 10, QStringLiteral("PRIMEIRA1"));
    const QString lSalt = Coluna(lId, "NEW_SALT");
    // Loading again puts the stored row in memory, so the salt that is kept is the one read from
    // the database.
    u->LoadFromDB({Variant(lId)});
    u->Editar();
    u->Campo(QStringLiteral("NEW_SENHA"))->SetText(QStringLiteral("SEGUNDA2"));
    u->Gravar();
    u->SendToDB();
    EXPECT_EQ(Coluna(lId, "NEW_SALT"), lSalt);
    EXPECT_TRUE(Valida(QStringLiteral("ANA"), QStringLiteral("SEGUNDA2")));
    EXPECT_FALSE(Valida(QStringLiteral("ANA"), QStringLiteral("PRIMEIRA1")));
    // A value given directly (not as text) is stored as it is.
    u->Editar();
    u->Campo(QStringLiteral("NEW_SENHA"))->SetAsString(QStringLiteral("abc"));
    EXPECT_EQ(u->Campo(QStringLiteral("NEW_SENHA"))->AsString(), QStringLiteral("abc"));
    // Drops the unhashed "abc" before it can be written.
    u->Cancelar();
}

// The old layout has an encrypted password and a clear code, with the NEW_ columns empty. Saving
// without touching a field is enough to convert both. The second save must recognise the converted
// row, because hashing a hash would shut the user out.
TEST_F(CadUsuario, LinhaLegadaConvertidaAoGravarEDepoisNadaMuda)
{
    // The cipher works on bytes, so the text goes to Windows-1252, is encrypted, and comes back as
    // a string for the column. It is reversible, which lets the save recover VELHA12 and hash it.
    const QString lLegada = FromWindows1252(TPZ_Criptografia::Criptografar(ToWindows1252(QStringLiteral("VELHA12"))));
    // The encrypted text can hold characters that would break a quoted literal, so it is bound as
    // :S.
    FBase->ExecuteSQL(nullptr,
                      QStringLiteral("insert into SYS_USUARIO (ID, NOME, SENHA, CODIGO_VALIDACAO, TIPO, STATUS, FK_FUNCIONARIO) "
                                     "values (50, 'VELHO', :S, '777', 0, 0, 11)"),
                      {Variant(lLegada)});
    auto u = Entidade();
    u->LoadFromDB({Variant(50)});
    u->Editar();
    u->Gravar();
    u->SendToDB();
    const QString lSalt = Coluna(50, "NEW_SALT");
    EXPECT_EQ(Coluna(50, "NEW_SENHA"), TSenhaUsuario::Hash(QStringLiteral("VELHA12"), lSalt));
    EXPECT_EQ(Coluna(50, "NEW_CODIGO_VALIDACAO"), TSenhaUsuario::HashCodigo(QStringLiteral("777")));
    EXPECT_EQ(Coluna(50, "NEW_TIPO_SENHA"), QStringLiteral("1"));
    EXPECT_EQ(Coluna(50, "SENHA"), QStringLiteral("<null>"));
    EXPECT_EQ(Coluna(50, "CODIGO_VALIDACAO"), QStringLiteral("<null>"));
    // The results of the first save are the reference for the second.
    const QString lHash = Coluna(50, "NEW_SENHA"), lCodigo = Coluna(50, "NEW_CODIGO_VALIDACAO");
    u->LoadFromDB({Variant(50)});
    u->Editar();
    u->Gravar();
    u->SendToDB();
    EXPECT_EQ(Coluna(50, "NEW_SALT"), lSalt);
    EXPECT_EQ(Coluna(50, "NEW_SENHA"), lHash);
    EXPECT_EQ(Coluna(50, "NEW_CODIGO_VALIDACAO"), lCodigo);
    EXPECT_TRUE(Valida(QStringLiteral("VELHO"), QStringLiteral("VELHA12")));
    EXPECT_TRUE(Valida(QString(), QString(), QStringLiteral("777")));
}

// A clear code goes in through CODIGO_VALIDACAO; saving replaces the earlier hash, so 1111 no
// longer matches any row.
TEST_F(CadUsuario, CodigoTrocadoSoONovoEntra)
{
    auto u = Entidade();
    const int lId = Incluir(*u, QStringLiteral("ANA"), 10, QStringLiteral("SENHA12"), QStringLiteral("1111"));
    u->LoadFromDB({Variant(lId)});
    u->Editar();
    u->Campo(QStringLiteral("CODIGO_VALIDACAO"))->SetAsString(QStringLiteral("2222"));
    u->Gravar();
    u->SendToDB();
    EXPECT_FALSE(Valida(QString(), QString(), QStringLiteral("1111")));
    EXPECT_TRUE(Valida(QString(), QString(), QStringLiteral("2222")));
    // A clear code put into the hash column is hashed too.
    u->Editar();
    // The save has to tell a clear code from a hash in this same column: 3333 is hashed, while an
    // untouched hash is kept as it is.
    u->Campo(QStringLiteral("NEW_CODIGO_VALIDACAO"))->SetAsString(QStringLiteral("3333"));
    u->Gravar();
    u->SendToDB();
    EXPECT_EQ(Coluna(lId, "NEW_CODIGO_VALIDACAO"), TSenhaUsuario::HashCodigo(QStringLiteral("3333")));
    // A new user without a code keeps none, after the same entity edited another user.
    const int lOutro = Incluir(*u, QStringLiteral("BRUNO"), 11, QStringLiteral("SENHA34"));
    // A code remembered from the previous save would appear here as a hash instead of null.
    EXPECT_EQ(Coluna(lOutro, "NEW_CODIGO_VALIDACAO"), QStringLiteral("<null>"));
}

TEST_F(CadUsuario, RegrasAntesDeGravarRecusamENadaEscrevem)
{
    auto a = Entidade();
    Incluir(*a, QStringLiteral("ANA"), 10, QStringLiteral("SENHA12"), QStringLiteral("5555"));
    struct Caso {
        const char *nome;
        // Receives an entity already in insert state; fields it does not set stay as Incluir left
        // them.
        std::function<void(TCad_Usuario &)> preencher;
        QString mensagem;
    };
    // Sets values directly and not as text. The case lambdas hold f by reference, so they must not
    // outlive this test.
    const auto f = [](TCad_Usuario &u, const char *c, const Variant &v) { u.Campo(QLatin1String(c))->SetAsVariant(v); };
    // Each case breaks one rule, so its message shows which rule answered. Employee 10 is taken by
    // ANA, 11 is free and active, and 12 is inactive; this is why the repeated name comes with
    // employee 11.
    const Caso lCasos[] = {
        {"sem_funcionario", [&](TCad_Usuario &u) { f(u, "NOME", Variant(QStringLiteral("X"))); },
         QStringLiteral("Campo Funcionario não pode estar em branco!")},
        {"funcionario_de_outro", [&](TCad_Usuario &u) { f(u, "NOME", Variant(QStringLiteral("X"))); f(u, "FK_FUNCIONARIO", Variant(10)); },
         QStringLiteral("Este funcionário já possui um usuário.")},
        {"nome_de_outro", [&](TCad_Usuario &u) { f(u, "NOME", Variant(QStringLiteral("ANA"))); f(u, "FK_FUNCIONARIO", Variant(11)); },
         QStringLiteral("Este Nome de usuário já existe.")},
        {"codigo_de_outro", [&](TCad_Usuario &u) {
             // X and 11 are both free, leaving the code as the one thing to refuse. ANA's row
             // holds 5555 as a hash, so the clear code has to be compared in hashed form.
             f(u, "NOME", Variant(QStringLiteral("X"))); f(u, "FK_FUNCIONARIO", Variant(11));
             f(u, "CODIGO_VALIDACAO", Variant(QStringLiteral("5555"))); },
         QStringLiteral("Este Código de usuário já existe.")},
        {"nome_vazio", [&](TCad_Usuario &u) { f(u, "FK_FUNCIONARIO", Variant(11)); },
         QStringLiteral("Campo Nome não pode estar em branco!")},
        {"funcionario_inativo", [&](TCad_Usuario &u) { f(u, "NOME", Variant(QStringLiteral("X"))); f(u, "FK_FUNCIONARIO", Variant(12)); },
         QStringLiteral("O funcionário está inativo!")},
    };
    // The table also holds the administrator of the new database, so the count is compared with
    // itself and not with a fixed number.
    const int lAntes = Valor(QStringLiteral("select count(*) from SYS_USUARIO")).AsInteger();
    for (const Caso &c : lCasos) {
        SCOPED_TRACE(c.nome);
        auto u = Entidade();
        u->Incluir();
        c.preencher(*u);
        EXPECT_EQ(Mensagem([&] { u->Gravar(); }), c.mensagem);
        EXPECT_EQ(u->DtSet()->State(), dsInsert);  // the operator's values stay
        u->Cancelar();
    }
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_USUARIO")).AsInteger(), lAntes);
    // The inactive employee's user may be saved as inactive.
    auto u = Entidade();
    u->Incluir();
    f(*u, "NOME", Variant(QStringLiteral("CAIO")));
    f(*u, "FK_FUNCIONARIO", Variant(12));
    // The two tables use different scales: 1 is inactive in SYS_USUARIO, whereas in CADASTRO 1 is
    // active and 2 is inactive.
    f(*u, "STATUS", Variant(1));
    u->Gravar();
    u->SendToDB();
    // Re-saving a user with unchanged values passes its own uniqueness checks.
    a->Editar();
    a->Gravar();
    a->SendToDB();
    // The colour-theme screen names the logged user in its message.
    TfCfg_CoresSistema lTela;
    auto c = Entidade(&lTela);
    // The employee is left blank as in sem_funcionario; the owner alone changes the wording.
    c->Incluir();
    f(*c, "NOME", Variant(QStringLiteral("Y")));
    EXPECT_EQ(Mensagem([&] { c->Gravar(); }),
              QStringLiteral("O campo Funcionario do usuario logado esta em branco.\rPor favor, verifique o cadastro do usuário!"));
    c->Cancelar();
    c.release();  // owned by the screen
}

// Gravar accepts the change and SendToDB refuses it, so the database stays at 0 while the entity
// holds 1.
TEST_F(CadUsuario, UltimoUsuarioAtivoNaoSeInativa)
{
    // The new database's administrator is the only user.
    const int lAdmin = Valor(QStringLiteral("select ID from SYS_USUARIO where NOME = 'ADMIN'")).AsInteger();
    auto u = Entidade();
    u->LoadFromDB({Variant(lAdmin)});
    u->Editar();
    u->Campo(QStringLiteral("STATUS"))->SetText(QStringLiteral("Inativo"));
    u->Gravar();
    EXPECT_EQ(Mensagem([&] { u->SendToDB(); }),
              QStringLiteral("Não há outro usuário ATIVO cadastrado.\rCaso inative este, não será mais possível acessar o sistema."));
    EXPECT_EQ(Coluna(lAdmin, "STATUS"), QStringLiteral("0"));
    EXPECT_EQ(u->Campo(QStringLiteral("STATUS"))->AsInteger(), 1);  // the in-memory row keeps the operator's value
    // With another active user, the administrator may be inactivated.
    auto o = Entidade();
    Incluir(*o, QStringLiteral("ANA"), 10, QStringLiteral("SENHA12"));
    // The refused change is still pending in u, so sending again is enough; the rule now finds ANA
    // active.
    u->SendToDB();
    EXPECT_EQ(Coluna(lAdmin, "STATUS"), QStringLiteral("1"));
}

TEST_F(CadUsuario, PerfilAplicadoNaGravacaoEDesfeitoComEla)
{
    // The profile item takes its FK_MODULO from SYS_MODULO. Without registered modules that insert
    // would select no row, and there would be no right to copy.
    ASSERT_TRUE(TPZ_ControleUsuario::RegistrarModulos(nullptr, ModulosSistema()));
    Executar(QStringLiteral("insert into SYS_USUARIO_PERFIL (ID, DESCRICAO) values (1, 'CAIXA')"));
    Executar(QStringLiteral("insert into SYS_USUARIO_PERFIL_ITEM (ID, FK_USUARIO_PERFIL, FK_MODULO, PERMISSAO, PERMISSAO_NOVO, "
                            "PERMISSAO_EDITAR, PERMISSAO_EXCLUIR) select 1, 1, ID, 0, 1, 2, 1 from SYS_MODULO where MODULO = 'TfCad_Produto'"));
    auto u = Entidade();
    u->Incluir();
    u->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("ANA"));
    u->Campo(QStringLiteral("FK_FUNCIONARIO"))->SetAsInteger(10);
    u->Campo(QStringLiteral("FK_USUARIO_PERFIL"))->SetAsInteger(1);
    EXPECT_EQ(u->Campo(QStringLiteral("LKP_PERFIL"))->AsString(), QStringLiteral("CAIXA"));
    u->Gravar();
    u->SendToDB();
    const int lId = u->Campo(QStringLiteral("ID"))->AsInteger();
    // Joins the four rights in a fixed order, so the item's values 0, 1, 2 and 1 read as "0121".
    // The query runs anew at each check.
    const QString lDireitos = QStringLiteral("select PERMISSAO || PERMISSAO_NOVO || PERMISSAO_EDITAR || PERMISSAO_EXCLUIR "
                                             "from SYS_USUARIO_MODULO where FK_USUARIO = %1").arg(lId);
    EXPECT_EQ(Valor(lDireitos).AsString(), QStringLiteral("0121"));
    // A change of the name alone applies the profile again.
    Executar(QStringLiteral("update SYS_USUARIO_MODULO set PERMISSAO_NOVO = 0 where FK_USUARIO = %1").arg(lId));
    // The update above makes the rights read "0021"; the save brings back "0121". Rights changed
    // by hand on a user with a profile therefore last until the next save.
    u->Editar();
    u->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("ANA2"));
    u->Gravar();
    u->SendToDB();
    EXPECT_EQ(Valor(lDireitos).AsString(), QStringLiteral("0121"));
    // A save that fails leaves neither the row nor rights of it.
    Executar(QStringLiteral("delete from SYS_USUARIO_MODULO"));
    // Prepares the failure: with ADMIN, ANA2 and the new user all inactive, nobody active would
    // remain. Plain SQL goes past the entity's own rules.
    Executar(QStringLiteral("update SYS_USUARIO set STATUS = 1 where NOME = 'ADMIN'"));
    auto n = Entidade();
    n->Incluir();
    n->Campo(QStringLiteral("NOME"))->SetAsString(QStringLiteral("BRUNO"));
    n->Campo(QStringLiteral("FK_FUNCIONARIO"))->SetAsInteger(11);
    n->Campo(QStringLiteral("FK_USUARIO_PERFIL"))->SetAsInteger(1);
    n->Campo(QStringLiteral("STATUS"))->SetAsInteger(1);
    Executar(QStringLiteral("update SYS_USUARIO set STATUS = 1 where ID = %1").arg(lId));
    n->Gravar();
    EXPECT_NE(Mensagem([&] { n->SendToDB(); }), QStringLiteral("<no error>"));
    // The rights table was emptied before, so a row here could come only from the failed save.
    // User and rights must be undone together.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_USUARIO_MODULO")).AsInteger(), 0);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from SYS_USUARIO where NOME = 'BRUNO'")).AsInteger(), 0);
}
