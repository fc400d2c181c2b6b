/*
 * Exercises the database layer against a real Firebird server shared by the tests, covering what
 * needs several attachments, a second process or a server restart. The fixture makes sure the
 * server runs, creates a database named after the running test and opens the first connection; a
 * test asks for more connections to play other workstations. Small helpers run statements, read
 * one number, insert a range of rows and pump the Qt event loop, which the event tests need for
 * their notifications to arrive. One disabled test is the body of the child process, started from
 * this same executable.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <memory>

#include "FirebirdServer.h"
#include "TAbsDataBase.h"
#include "TAbsEvent.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TExceptionBancoDados.h"
#include "TPZ_DataBase.h"
#include "uT_TipoComumException.h"

// What only a Firebird server shows: several processes and attachments on one
// database, lock conflicts between them, events from another attachment, and a
// server that goes away and comes back.

namespace {

// Environment variable that hands the child process its four fields joined by '|': port, database
// path, password and first ID. The parent builds it and the child splits it, so both must change
// together.
const char *const kVarFilho = "ZELNAR_FB_FILHO";

// Waits by running the event loop rather than sleeping, so queued notifications are delivered
// meanwhile. The condition is tested once more after the time runs out, so a result that came with
// the last round still counts. With a condition that is always false it becomes a fixed pause,
// used to show that nothing arrives.
template <typename F>
bool Aguardar(F pCondicao, int pMilissegundos = 8000)
{
    QElapsedTimer t;
    t.start();
    while (!pCondicao() && t.elapsed() < pMilissegundos)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return pCondicao();
}

void Executar(TAbsDataBase &pBase, const QString &pSQL)
{
    pBase.ExecuteSQL(nullptr, pSQL);
}

// Returns the first column of the first row, so it serves for a single value as well as for a
// count. Each call reads in a new transaction of its own and therefore sees what other connections
// committed before it.
qint64 Contar(TAbsDataBase &pBase, const QString &pSQL)
{
    TAbsTransactionReadOnly t(&pBase);
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(pSQL);
    q.Open();
    const qint64 n = q.Field(0).AsInt64();
    q.Close();
    t.Commit();
    return n;
}

// Inserts IDs pPrimeiro to pPrimeiro + pQuantos - 1 in a single transaction: 1 and 300 give 1 to
// 300. A failure on any row undoes them all and is rethrown, so the calling test fails instead of
// going on with part of the rows.
void InserirLinhas(TAbsDataBase &pBase, int pPrimeiro, int pQuantos, const QString &pOrigem)
{
    TAbsTransaction t(&pBase);
    t.StartTransaction();
    try {
        TAbsSQL s(&t);
        s.SQL().SetText(QStringLiteral("insert into LINHA (ID, ORIGEM) values (:ID, :ORIGEM)"));
        for (int i = pPrimeiro; i < pPrimeiro + pQuantos; ++i) {
            s.ParamByName(QStringLiteral("ID")).SetAsInteger(i);
            s.ParamByName(QStringLiteral("ORIGEM")).SetAsString(pOrigem);
            s.ExecSQL();
        }
        t.Commit();
    } catch (...) {
        t.Rollback();
        throw;
    }
}

}  // namespace

class ServidorFirebird : public testing::Test {
protected:
    void SetUp() override
    {
        QString motivo;
        FServidor = TFirebirdServer::Compartilhado(&motivo);
        // Without a server the test is skipped with the reason given, not failed.
        if (!FServidor)
            GTEST_SKIP() << motivo.toStdString();
        // One test stops the shared server, so every set-up asks for it to be started before using
        // it.
        ASSERT_TRUE(FServidor->Iniciar());
        // The test's own name keeps each database apart, as in EventoDeOutraConexao.fdb, so rows
        // left by one test do not reach another.
        const QString nome = QStringLiteral("%1.fdb").arg(
            QString::fromUtf8(testing::UnitTest::GetInstance()->current_test_info()->name()));
        QString erro;
        FCaminho = FServidor->CriarBase(nome, QStringLiteral("WIN1252"), &erro);
        ASSERT_FALSE(FCaminho.isEmpty()) << erro.toStdString();
        FBase = Conectada();
        Executar(*FBase, QStringLiteral("create table LINHA (ID integer not null primary key, ORIGEM varchar(20), "
                                        "VALOR integer default 0)"));
    }
    // Every call opens another attachment to the same database, owned by the caller. The check is
    // an EXPECT because an ASSERT cannot be used in a function that returns a value; a failed
    // connection is reported but the object is still returned.
    std::unique_ptr<TAbsDataBase> Conectada()
    {
        auto base = std::make_unique<TAbsDataBase>();
        EXPECT_TRUE(base->Conectar(FServidor->Porta(), FServidor->Host(), FCaminho, FServidor->Usuario(),
                                   FServidor->Senha(), QStringLiteral("WIN1252"), QStringLiteral("N")));
        return base;
    }

    // Borrowed from the shared instance; the fixture never deletes it.
    TFirebirdServer *FServidor = nullptr;
    QString FCaminho;
    std::unique_ptr<TAbsDataBase> FBase;
};

// Runs only as the second process of DoisProcessosNaMesmaBase.
TEST(ServidorFirebirdFilho, DISABLED_InsereLinhas)
{
    const QStringList partes = qEnvironmentVariable(kVarFilho).split(QLatin1Char('|'));
    // With the variable unset the split yields a single empty piece, so running the disabled tests
    // by hand skips here.
    if (partes.size() != 4)
        GTEST_SKIP() << "runs only when started by ServidorFirebird.DoisProcessosNaMesmaBase";
    TAbsDataBase base;
    ASSERT_TRUE(base.Conectar(partes[0].toInt(), QStringLiteral("127.0.0.1"), partes[1], QStringLiteral("SYSDBA"),
                              partes[2], QStringLiteral("WIN1252"), QStringLiteral("N")));
    InserirLinhas(base, partes[3].toInt(), 300, QStringLiteral("filho"));
}

TEST_F(ServidorFirebird, DoisProcessosNaMesmaBase)
{
    QProcess filho;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The path and the password go in through one arg call, so a percent sign inside the path is
    // not taken for the next placeholder. The last field, 1000, makes the child insert 1000 to
    // 1299, clear of the parent's 1 to 300.
    env.insert(QString::fromLatin1(kVarFilho),
               QStringLiteral("%1|%2|%3|1000").arg(FServidor->Porta()).arg(FCaminho, FServidor->Senha()));
    filho.setProcessEnvironment(env);
    filho.setProcessChannelMode(QProcess::MergedChannels);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=ServidorFirebirdFilho.DISABLED_InsereLinhas")});
    ASSERT_TRUE(filho.waitForStarted());
    // Runs while the child is already started, so both processes may be writing to the table at
    // once.
    InserirLinhas(*FBase, 1, 300, QStringLiteral("pai"));
    ASSERT_TRUE(filho.waitForFinished(60000));
    const QString saida = QString::fromLocal8Bit(filho.readAll());
    ASSERT_EQ(filho.exitCode(), 0) << saida.toStdString();
    // A skipped test also exits with 0, so the exit code alone would not prove that the child
    // inserted anything.
    ASSERT_TRUE(saida.contains(QLatin1String("[  PASSED  ] 1 test"))) << saida.toStdString();

    EXPECT_EQ(Contar(*FBase, QStringLiteral("select count(*) from LINHA")), 600);
    EXPECT_EQ(Contar(*FBase, QStringLiteral("select count(*) from LINHA where ORIGEM = 'filho' and ID >= 1000")), 300);
}

TEST_F(ServidorFirebird, ConflitoSemEsperaEntreDuasConexoes)
{
    Executar(*FBase, QStringLiteral("insert into LINHA (ID, ORIGEM) values (1, 'a')"));
    auto outra = Conectada();

    TAbsTransaction ta(FBase.get());
    ta.StartTransaction();
    TAbsSQL sa(&ta);
    sa.SQL().SetText(QStringLiteral("update LINHA set VALOR = 1 where ID = 1"));
    // The transaction stays open after this, holding the row for the second connection to run
    // into.
    sa.ExecSQL();

    TAbsTransaction tb(outra.get());
    tb.StartTransaction();
    TAbsSQL sb(&tb);
    sb.SQL().SetText(QStringLiteral("update LINHA set VALOR = 2 where ID = 1"));
    try {
        // Must fail without waiting: the first transaction is committed further down on this same
        // thread, so a waiting update would never be released.
        sb.ExecSQL();
        FAIL() << "the second update must fail at once";
    } catch (const TExceptionBancoDados &e) {
        EXPECT_EQ(e.GdsCode(), 335544336);
        EXPECT_EQ(e.Tipo(), TTipoErroBanco::ConflitoAtualizacao);
        EXPECT_TRUE(e.Message().contains(QLatin1String("update conflicts with concurrent update")))
            << e.Message().toStdString();
    }
    // The refused statement does not end its transaction; the rollback does, and both state flags
    // must then be off.
    tb.Rollback();
    EXPECT_FALSE(tb.InTransaction());
    EXPECT_FALSE(tb.Active());
    ta.Commit();

    // With the first one gone, the same update goes through.
    Executar(*outra, QStringLiteral("update LINHA set VALOR = 2 where ID = 1"));
    EXPECT_EQ(Contar(*FBase, QStringLiteral("select VALOR from LINHA where ID = 1")), 2);
}

TEST_F(ServidorFirebird, EventoDeOutraConexao)
{
    TAbsEvent *ev = TAbsEvent::DaBase(FBase.get());
    QStringList recebidos;
    ev->SetOnEvent([&](const QString &n) { recebidos << n; });
    ev->SetEvents({QStringLiteral("PEDIDO_NOVO"), QStringLiteral("ESTOQUE")});
    ev->SetMonitoring(true);
    ASSERT_TRUE(ev->Ativo());
    // Registering interest must not itself be reported as an event, so the list has to stay empty
    // through this pause.
    Aguardar([] { return false; }, 300);
    EXPECT_TRUE(recebidos.isEmpty());

    auto outra = Conectada();
    // Firebird delivers a posted event only when the posting transaction commits.
    Executar(*outra, QStringLiteral("execute block as begin post_event 'ESTOQUE'; end"));
    ASSERT_TRUE(Aguardar([&] { return !recebidos.isEmpty(); }));
    EXPECT_EQ(recebidos, QStringList{QStringLiteral("ESTOQUE")});
    // An event posted in a transaction that rolls back never arrives.
    TAbsTransaction t(outra.get());
    t.StartTransaction();
    TAbsSQL s(&t);
    s.SQL().SetText(QStringLiteral("execute block as begin post_event 'PEDIDO_NOVO'; end"));
    s.ExecSQL();
    t.Rollback();
    Aguardar([] { return false; }, 500);
    // The one entry is still ESTOQUE from before.
    EXPECT_EQ(recebidos.size(), 1);
}

// A search text of tens of thousands of pieces once became a filter the server's parser
// could not survive, ending every workstation's connection. It is refused before any
// statement exists, and the server goes on serving.
TEST_F(ServidorFirebird, PesquisaDeMilharesDePedacosRecusadaEServidorContinua)
{
    Executar(*FBase, QStringLiteral("insert into LINHA (ID, ORIGEM) values (1, 'a')"));
    QString lTexto;
    for (int i = 0; i < 24000; ++i)
        lTexto += QStringLiteral("a;");
    // Attached before the huge search, so the final count through it shows that existing
    // connections survived.
    auto outra = Conectada();
    try {
        QString lFiltro;
        TPZ_DataBase::FiltraStrParam(lFiltro, QStringLiteral("ORIGEM"), lTexto, QStringLiteral(";"), true);
        Contar(*FBase, QStringLiteral("select count(*) from LINHA where ") + lFiltro);
        // Records the failure without leaving the test, so the check on the other connection still
        // runs.
        ADD_FAILURE() << "the search was not refused";
    } catch (const TExceptionValidacao &) {
    } catch (const std::exception &e) {
        ADD_FAILURE() << e.what();
    }
    EXPECT_EQ(Contar(*outra, QStringLiteral("select count(*) from LINHA")), 1);
}

TEST_F(ServidorFirebird, ServidorCaiNoMeioEVoltaComReconexao)
{
    InserirLinhas(*FBase, 1, 10, QStringLiteral("antes"));
    TAbsEvent *ev = TAbsEvent::DaBase(FBase.get());
    QStringList recebidos;
    ev->SetOnEvent([&](const QString &n) { recebidos << n; });
    ev->SetEvents({QStringLiteral("VOLTOU")});
    ev->SetMonitoring(true);

    // The server goes away in the middle of a transaction with an open cursor.
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    TAbsQuery q(&t);
    q.SQL().SetText(QStringLiteral("select ID from LINHA order by ID"));
    q.Open();
    FServidor->Parar();
    try {
        TAbsSQL s(&t);
        s.SQL().SetText(QStringLiteral("update LINHA set VALOR = 5 where ID = 1"));
        s.ExecSQL();
        FAIL() << "a statement on a dead connection must fail";
    } catch (const TExceptionBancoDados &e) {
        EXPECT_TRUE(e.ConexaoPerdida()) << e.GdsCode() << " " << e.Message().toStdString();
        EXPECT_FALSE(e.Message().isEmpty());
    }
    // Either call may throw, and a throw from Close skips the Rollback. The check that follows
    // requires the transaction to be closed on both paths.
    try {
        q.Close();
        t.Rollback();
    } catch (const Exception &) {
        // The server cannot hear a rollback; what matters is that nothing stays open here.
    }
    EXPECT_FALSE(t.InTransaction());

    ASSERT_TRUE(FServidor->Iniciar());
    // The next start finds the connection broken, reconnects once and goes on.
    t.StartTransaction();
    EXPECT_TRUE(t.Active());
    TAbsQuery q2(&t);
    q2.SQL().SetText(QStringLiteral("select count(*), sum(VALOR) from LINHA"));
    q2.Open();
    EXPECT_EQ(q2.Field(0).AsInteger(), 10);
    // VALOR defaults to 0, so the ten rows add up to 0 unless the failed update had reached the
    // database.
    EXPECT_EQ(q2.Field(1).AsInteger(), 0) << "the update of the dead connection was never written";
    q2.Close();
    t.Commit();

    // Listening came back with the new attachment.
    EXPECT_TRUE(ev->Ativo());
    Aguardar([] { return false; }, 300);
    auto outra = Conectada();
    Executar(*outra, QStringLiteral("execute block as begin post_event 'VOLTOU'; end"));
    ASSERT_TRUE(Aguardar([&] { return !recebidos.isEmpty(); }));
    // Exactly one entry also shows that neither the stop nor the restart produced a false
    // notification.
    EXPECT_EQ(recebidos, QStringList{QStringLiteral("VOLTOU")});
}

TEST_F(ServidorFirebird, SenhaErradaEBaseInexistente)
{
    TAbsDataBase base;
    try {
        base.Conectar(FServidor->Porta(), FServidor->Host(), FCaminho, FServidor->Usuario(),
                      FServidor->Senha() + QStringLiteral("x"), QString(), QStringLiteral("N"));
        FAIL() << "a wrong password must not connect";
    } catch (const TExceptionBancoDados &e) {
        EXPECT_EQ(e.Tipo(), TTipoErroBanco::UsuarioSenhaInvalido);
        EXPECT_EQ(e.Message(), QStringLiteral("Não foi possivel se conectar!\rUsuario ou senha do banco de dados invalida!"));
    }
    EXPECT_FALSE(base.Connected());
    // The same object is used again, so a refused login must leave it fit for another attempt.
    try {
        base.Conectar(FServidor->Porta(), FServidor->Host(), FServidor->CaminhoBase(QStringLiteral("nao-existe.fdb")),
                      FServidor->Usuario(), FServidor->Senha(), QString(), QStringLiteral("N"));
        FAIL() << "a missing database on the server must not connect";
    } catch (const TExceptionBancoDados &e) {
        EXPECT_NE(e.GdsCode(), 0);
        // The message has to name the database that could not be opened.
        EXPECT_TRUE(e.Message().contains(QLatin1String("nao-existe.fdb"))) << e.Message().toStdString();
    }
    EXPECT_FALSE(base.Connected());
}
