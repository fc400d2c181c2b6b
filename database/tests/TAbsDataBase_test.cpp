/*
 * Runs TAbsDataBase against a real Firebird database that the BaseTemporaria fixture hands over in
 * FBase. Conexao() gives the settings for further attachments, while Executar and Valor prepare
 * tables and read results back. The tests cover connecting and its callbacks, the server clock,
 * sequences, catalogue queries, statements run in place or in the background, and reconnection.
 * Several also check that a failure leaves no transaction open. The last fixture installs a
 * SIGTERM handler before the base set-up, to check that attaching leaves that handler in place.
 */
#include <gtest/gtest.h>
#include <QThread>
#include <atomic>
#include <csignal>
#include <future>
#include "BaseTemporaria.h"
#include "TDadosGerais.h"
#include "TExceptionBancoDados.h"
#include "TPZ_Criptografia.h"
#include "uT_TipoComumException.h"

namespace {

class TAbsDataBaseTeste : public BaseTemporaria {};

TEST_F(TAbsDataBaseTeste, PathVazioGuardaAConexaoChamaOAntesEFalha)
{
    TAbsDataBase b;
    int lAntes = 0;
    b.ConnectBefore = [&](TAbsDataBase *) { ++lAntes; };
    try {
        // The path is only blanks, which must count as empty. The refusal comes after
        // ConnectBefore has run and after the settings were stored, so both are checked below even
        // though nothing was opened.
        b.Conectar(3050, "servidor", "  ", "SYSDBA", "x", "", "N");
        FAIL() << "conectou sem path";
    } catch (const TExceptionValidacao &e) {
        EXPECT_EQ(e.Message().toStdString(), "Não foi informado o path de conexão a base de dados!");
    }
    EXPECT_EQ(lAntes, 1);
    EXPECT_EQ(b.UltimaConexao().IP.toStdString(), "servidor");
    EXPECT_EQ(b.UltimaConexao().Porta, 3050);
    EXPECT_FALSE(b.Connected());
}

TEST_F(TAbsDataBaseTeste, CallbacksDepoisDeConectarNaOrdem)
{
    TAbsDataBase b;
    QStringList lOrdem;
    // Each callback appends its own name, so the joined list proves the order and also that none
    // ran twice. The two AddOnConectAfter callbacks run in the order they were added, and both
    // come before ConnectAfter.
    b.ConnectBefore = [&](TAbsDataBase *) { lOrdem << "antes"; };
    b.AddOnConectAfter([&](TAbsDataBase *) { lOrdem << "after1"; });
    b.AddOnConectAfter([&](TAbsDataBase *) { lOrdem << "after2"; });
    b.ConnectAfter = [&](TAbsDataBase *) { lOrdem << "connectAfter"; };
    b.AddOnConectAfterConfig([&](TAbsDataBase *) { lOrdem << "config"; });
    FBase.reset();  // one embedded attachment at a time keeps the test simple
    ASSERT_TRUE(b.Conectar(Conexao()));
    EXPECT_EQ(lOrdem.join(',').toStdString(), "antes,after1,after2,connectAfter,config");
    EXPECT_EQ(b.DataBase(), Conexao().Alias);
    EXPECT_FALSE(b.Utf8());  // no character set given: WIN1252
}

TEST_F(TAbsDataBaseTeste, SenhaPadraoEmQualquerCaixaESenhaCifrada)
{
    // The first variable holds a default password that is matched without regard to case and then
    // stored in lower case. The second holds the key that opens a ciphered password.
    qputenv("ZELNAR_CHAVE_BASE_DADOS", "MasterKey");
    qputenv("ZELNAR_CHAVE_CREDENCIAIS", "chave-de-teste-com-32-bytes-0123");
    TAbsDataBase b;
    b.Conectar(0, "", Conexao().Alias, "SYSDBA", "MASTERKEY", "", "N");
    EXPECT_EQ(b.UltimaConexao().Senha.toStdString(), "masterkey");
    b.Conectar(0, "", Conexao().Alias, "SYSDBA", "Outra", "", "N");
    EXPECT_EQ(b.UltimaConexao().Senha.toStdString(), "Outra");
    const QString lCifrada = TPZ_Criptografia::CriptografarAES256("segredo", "chave-de-teste-com-32-bytes-0123");
    // The last argument marks the password as ciphered, and the spaces around it must be ignored.
    // UltimaConexao then holds the plain text.
    b.Conectar(0, "", Conexao().Alias, "SYSDBA", " " + lCifrada + " ", "", "S");
    EXPECT_EQ(b.UltimaConexao().Senha.toStdString(), "segredo");
    qunsetenv("ZELNAR_CHAVE_BASE_DADOS");
    qunsetenv("ZELNAR_CHAVE_CREDENCIAIS");
}

TEST_F(TAbsDataBaseTeste, ArquivoInacessivelDaErroClaroSemConectar)
{
    TAbsDataBase b;
    TConexao c = Conexao();
    c.Alias = FPasta.filePath("nao/existe/base.fdb");  // folder missing: cannot be created either
    try {
        b.Conectar(c);
        FAIL() << "conectou";
    } catch (const TExceptionBancoDados &e) {
        EXPECT_NE(e.GdsCode(), 0);
        EXPECT_TRUE(e.Message().contains("base.fdb")) << e.what();
    }
    EXPECT_FALSE(b.Connected());
    EXPECT_FALSE(b.FullTestConnected());
}

TEST_F(TAbsDataBaseTeste, HoraDoServidorEContextoDoUsuario)
{
    // Both values count days, so 1.0 / 24 allows the server and local clocks to differ by up to
    // one hour.
    EXPECT_NEAR(FBase->GetDateTime(), Now(), 1.0 / 24);
    EXPECT_TRUE(FBase->FullTestConnected());
    DadosGerais->UsuarioAtual()->ID = 7;
    FBase->SetUserContexto();
    EXPECT_EQ(Valor("select rdb$get_context('USER_SESSION', 'USUARIO_ID') from RDB$DATABASE").AsString().toStdString(), "7");
    DadosGerais->UsuarioAtual()->ID = 0;
}

TEST_F(TAbsDataBaseTeste, GeradoresEmTodasAsFormas)
{
    // The sequence is new and each call takes one number, whatever its form: the four calls return
    // 1, 2, 3 and 4.
    Executar("create sequence GEN_TESTE");
    EXPECT_EQ(FBase->GetAutoIncrement("GEN_TESTE"), 1);
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    // The lower-case name reaches the same sequence. A transaction that was idle when passed in is
    // idle again afterwards.
    EXPECT_EQ(FBase->GetAutoIncrement("gen_teste", t.get()), 2);
    EXPECT_FALSE(t->InTransaction());
    EXPECT_EQ(FBase->GetAutoIncrementNbr("GEN_TESTE"), 3);
    EXPECT_EQ(FBase->GetAutoIncrementStr("GEN_TESTE").toStdString(), "4");
    // The next number is one above the restart value, 5000000001, which does not fit in 32 bits.
    Executar("alter sequence GEN_TESTE restart with 5000000000");
    EXPECT_EQ(FBase->GetAutoIncrementInt64("GEN_TESTE"), Q_INT64_C(5000000001));
    // Names are identifiers, never text pasted into SQL.
    EXPECT_THROW(FBase->GetAutoIncrementNbr("GEN_TESTE, 1) from RDB$DATABASE; --"), TExceptionErroInterno);
    // This name is a valid identifier, so it gets past the name check and fails in the engine,
    // with the other exception type.
    EXPECT_THROW(FBase->GetAutoIncrement("NAO_EXISTE"), TExceptionBancoDados);
    EXPECT_FALSE(FBase->Transaction()->InTransaction());
}

TEST_F(TAbsDataBaseTeste, CamposDoCatalogo)
{
    Executar("create table CAT (ID D_ID64 not null, PRECO numeric(18,2), QTDE numeric(18,4), "
             "TOTAL computed by (PRECO * QTDE))");
    TStringList l;
    // GetFields empties the list first, so this entry must be gone after the call.
    l.Add("lixo");
    FBase->GetFields("cat", l, false);
    EXPECT_EQ(l.ToStringList().join(',').toStdString(), "ID,PRECO,QTDE,TOTAL");
    FBase->GetFields("CAT", l, true);
    EXPECT_EQ(l.ToStringList().join(',').toStdString(), "ID,PRECO,QTDE");
    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    FBase->GetFields("CAT", l, true, t.get());
    EXPECT_EQ(l.Count(), 3);
    // A name with a quote is a value, not SQL.
    FBase->GetFields("CAT' or 1=1 --", l);
    EXPECT_EQ(l.Count(), 0);

    TStringList s;
    // GetFieldsFromSQL, unlike GetFields, adds to what the list holds, and it reports the alias
    // VALOR instead of PRECO.
    s.Add("JA");
    FBase->GetFieldsFromSQL("select ID, PRECO as VALOR from CAT", s);
    EXPECT_EQ(s.ToStringList().join(',').toStdString(), "JA,ID,VALOR");

    EXPECT_TRUE(FBase->FieldCalculated(" cat ", "total"));
    EXPECT_FALSE(FBase->FieldCalculated("CAT", "PRECO"));

    TStringList d;
    FBase->GetFieldsDID64(d);
    // Each entry is a column and a table joined by a bar. CAT appears because its ID uses the
    // domain D_ID64.
    EXPECT_EQ(d.ToStringList().mid(0, 2).join(',').toStdString(), "ID|BASE_LEGAL_CONTROLE,ID|CADASTRO_NFE");
    EXPECT_TRUE(d.ToStringList().contains("ID|CAT"));
}

TEST_F(TAbsDataBaseTeste, ExecuteSQLCommitaSoForaDeUmaTransacaoDoChamador)
{
    Executar("create table E (ID integer, NOME varchar(20))");
    // Without a transaction from the caller the insert is committed at once, so the count sees the
    // row.
    EXPECT_TRUE(FBase->ExecuteSQL(nullptr, "insert into E values (:ID, :NOME)", {Variant(1), Variant("um")}));
    EXPECT_EQ(Valor("select count(*) from E").AsInteger(), 1);

    std::unique_ptr<TAbsTransaction> t(FBase->GetNewAbsTransaction());
    t->StartTransaction();
    // Inside the caller's transaction nothing is committed: the count stays at 1 while row 2 is
    // pending, and the rollback discards it.
    FBase->ExecuteSQL(t.get(), "insert into E values (?, ?)", {Variant(2), Variant::Null()});
    EXPECT_TRUE(t->InTransaction());
    EXPECT_EQ(Valor("select count(*) from E").AsInteger(), 1);
    t->Rollback();
    EXPECT_EQ(Valor("select count(*) from E").AsInteger(), 1);

    // Two parameters and one value: refused with the internal error type, while the unknown table
    // below gives the database one.
    EXPECT_THROW(FBase->ExecuteSQL(nullptr, "insert into E values (:ID, :NOME)", {Variant(3)}), TExceptionErroInterno);
    EXPECT_THROW(FBase->ExecuteSQL(nullptr, "insert into NAO_EXISTE values (1)"), TExceptionBancoDados);
    EXPECT_FALSE(FBase->Transaction()->InTransaction());
    EXPECT_FALSE(FBase->Transaction()->Active());
}

TEST_F(TAbsDataBaseTeste, SegundoPlanoRodaEmConexaoPropriaEInformaOResultado)
{
    Executar("create table SP (ID integer)");
    // The promises carry the results out of the callbacks; get() blocks until the matching
    // callback has run. A second call of the same callback would throw from set_value.
    std::promise<std::pair<bool, QString>> lOk, lFalha;
    EXPECT_TRUE(FBase->ExecuteSQLSegundoPlano(nullptr, "insert into SP values (?)", {Variant(5)},
                                              [&](bool s, const QString &e) { lOk.set_value({s, e}); }));
    // True means only that the work was accepted. The missing table shows up later, as false and
    // an error text in the callback.
    EXPECT_TRUE(FBase->ExecuteSQLSegundoPlano(nullptr, "insert into NAO_EXISTE values (?)", {Variant(5)},
                                              [&](bool s, const QString &e) { lFalha.set_value({s, e}); }));
    const auto lResOk = lOk.get_future().get();
    const auto lResFalha = lFalha.get_future().get();
    TAbsDataBase::AguardarSegundoPlano();
    EXPECT_TRUE(lResOk.first) << lResOk.second.toStdString();
    EXPECT_EQ(Valor("select ID from SP").AsInteger(), 5);
    EXPECT_FALSE(lResFalha.first);
    EXPECT_TRUE(lResFalha.second.contains("NAO_EXISTE")) << lResFalha.second.toStdString();
}

TEST_F(TAbsDataBaseTeste, DesconectarNaoForcadoESemConexao)
{
    FBase->GetDateTime();  // leaves the shared query prepared on this attachment
    FBase->Desconectar(false);
    EXPECT_FALSE(FBase->Connected());
    EXPECT_FALSE(FBase->TestConnected());
    EXPECT_NO_THROW(FBase->Desconectar(false));
    EXPECT_NO_THROW(FBase->Desconectar(true));
    // Services reconnect through the transaction start; the shared query prepares again.
    EXPECT_TRUE(FBase->FullTestConnected());
    EXPECT_TRUE(FBase->Connected());
}

// The program's own SIGTERM handler, in place before the first attachment of the process.
std::atomic<int> gSigterms{0};
// A signal handler may do very little, so this one only adds to an atomic counter. The C linkage
// is what sigaction expects.
extern "C" void ContarSigterm(int) { ++gSigterms; }

class SigtermDoPrograma : public BaseTemporaria {
protected:
    void SetUp() override
    {
        struct sigaction a {};
        a.sa_handler = ContarSigterm;
        sigemptyset(&a.sa_mask);
        ::sigaction(SIGTERM, &a, &FAnterior);
        // The handler has to be installed first, since the base set-up opens the attachment.
        BaseTemporaria::SetUp();
    }
    void TearDown() override
    {
        BaseTemporaria::TearDown();
        ::sigaction(SIGTERM, &FAnterior, nullptr);
    }
    struct sigaction FAnterior {};
};

TEST_F(SigtermDoPrograma, FicaSoDoProgramaEOMotorSegueServindo)
{
    struct sigaction a {};
    ::sigaction(SIGTERM, nullptr, &a);
    EXPECT_EQ(a.sa_handler, &ContarSigterm);
    ::raise(SIGTERM);
    // raise returns after the handler has run in this thread, so the counter needs no wait.
    EXPECT_EQ(gSigterms.load(), 1);
    // An engine that had taken the signal would be shutting down: no new attachment.
    TAbsDataBase lOutra;
    EXPECT_TRUE(lOutra.Conectar(OutraBase(QStringLiteral("outra.fdb"))));
    EXPECT_EQ(Valor("select 1 from RDB$DATABASE").AsInteger(), 1);
}

}  // namespace
