/*
 * Exercises the console at two levels: TOtr_SQLDML called directly, and the TfOtr_SQLDML window
 * driven by clicks and key presses. ConsoleSQL prepares a one-row table and two users, then logs
 * in as the administrator; TelaConsoleSQL adds the capture of exceptions raised in event handlers.
 * The tests read TESTE_CONSOLE and SYS_SCRIPT after a transaction ends, since the data and its log
 * row must appear or vanish together. The logged-in user is global state, so a test may switch it
 * and TearDown resets it.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "BaseLogin.h"
#include "RespostasDialogos.h"
#include "TAbsMemDataSet.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "TextoDialogo.h"
#include "suporte/forms/ifOtr_SQLDML.h"
#include "suporte/uTOtr_SQLDML.h"
#include "testkit/tela/RoteiroTela.h"
#include "enums/TUsuarioTipo.h"

// The SQL console on a real database: what reaches the table and SYS_SCRIPT
// after each way a transaction ends, and who may run anything at all.

namespace {

// Fixture whose starting point is one row (1, 'UM') and an empty script log, which the expected
// counts in the tests rely on.
class ConsoleSQL : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        // An ASSERT that fails inside BaseLogin::SetUp returns only from that function, so without
        // this check the tables would be created on a base that is not connected.
        if (HasFatalFailure())
            return;
        Executar(QStringLiteral("create table TESTE_CONSOLE (ID integer, NOME varchar(20))"));
        Executar(QStringLiteral("insert into TESTE_CONSOLE values (1, 'UM')"));
        // The last argument is the TIPO stored in SYS_USUARIO: 1 is what UsuarioAdministrador
        // accepts, 0 is refused. STATUS keeps its default of 0.
        FAdmin = NovoUsuario(QStringLiteral("SUPORTE"), QStringLiteral("SENHA123"), 1);
        FComum = NovoUsuario(QStringLiteral("CAIXA"), QStringLiteral("SENHA123"), 0);
        Entrar(FAdmin, UsTp_Administrador);
    }
    void TearDown() override
    {
        // Done before the base fixture disconnects, so no test user stays logged in for the next
        // test.
        Entrar(0, UsTp_Usuario);
        BaseLogin::TearDown();
    }
    // Changes the session alone and leaves SYS_USUARIO untouched, so a test can make the session
    // and the database disagree about the user's rights.
    static void Entrar(int pId, TUsuarioTipo pTipo)
    {
        DadosGerais->UsuarioAtual()->ID = pId;
        DadosGerais->UsuarioAtual()->Tipo = pTipo;
    }
    int Linhas(const char *pCondicao = "1 = 1")
    {
        // The condition is pasted into the SQL as it stands; the default "1 = 1" counts the whole
        // table.
        return Valor(QStringLiteral("select count(*) from TESTE_CONSOLE where ") + QLatin1String(pCondicao)).AsInteger();
    }
    int Scripts() { return Valor(QStringLiteral("select count(*) from SYS_SCRIPT")).AsInteger(); }
    // Created without an owner, so the unique_ptr is what destroys it, at the end of the test and
    // before TearDown disconnects the base.
    std::unique_ptr<TOtr_SQLDML> Console() { return std::unique_ptr<TOtr_SQLDML>(TBase::Create<TOtr_SQLDML>(nullptr)); }
    int FAdmin = 0;
    int FComum = 0;
};

// The update starts the transaction and the rollback must undo both effects: the row is still 'UM'
// and no script row exists.
TEST_F(ConsoleSQL, ExecuteERollbackNaoDeixamNadaNaTabelaNemEmSysScript)
{
    auto c = Console();
    c->SQLTexto = QStringLiteral("update TESTE_CONSOLE set NOME = 'ALTERADO'");
    c->Executar();
    EXPECT_TRUE(c->TransacaoAtiva());
    c->Rollback();
    EXPECT_FALSE(c->TransacaoAtiva());
    EXPECT_EQ(Linhas("NOME = 'UM'"), 1);
    EXPECT_EQ(Scripts(), 0);
    // The log went with the rollback: a commit now writes nothing.
    c->Commit();
    EXPECT_EQ(Scripts(), 0);
}

// Two statements in one transaction give one log row, not two. The table goes from 1 row to 2 with
// the insert and back to 1 with the delete, leaving ID 2.
TEST_F(ConsoleSQL, CommitGravaUmaLinhaComCadaTextoEOOperador)
{
    auto c = Console();
    c->SQLTexto = QStringLiteral("insert into TESTE_CONSOLE values (2, 'DOIS')");
    c->Executar();
    c->SQLTexto = QStringLiteral("delete from TESTE_CONSOLE where ID = 1");
    c->Executar();
    c->Commit();
    EXPECT_EQ(Linhas(), 1);
    EXPECT_EQ(Linhas("ID = 2"), 1);
    ASSERT_EQ(Scripts(), 1);
    // Anotar puts a carriage return before each mark and each text, hence the leading "\r". The
    // commit mark has no text after it, so the log ends there.
    EXPECT_EQ(Valor(QStringLiteral("select SCRIPT from SYS_SCRIPT")).AsString(),
              QStringLiteral("\r-- Execute---\rinsert into TESTE_CONSOLE values (2, 'DOIS')"
                             "\r-- Execute---\rdelete from TESTE_CONSOLE where ID = 1\r-- Commit----"));
    EXPECT_EQ(Valor(QStringLiteral("select FK_USUARIO from SYS_SCRIPT")).AsInteger(), FAdmin);
    EXPECT_FALSE(Valor(QStringLiteral("select DATA_HORA from SYS_SCRIPT")).IsNull());
}

// The select runs in the same transaction as the uncommitted update and therefore already sees
// 'NOVO'. The later failure must cost neither the transaction nor that update, which the commit
// then saves.
TEST_F(ConsoleSQL, AbrirMostraAsLinhasEUmErroDeixaATransacaoAberta)
{
    auto c = Console();
    c->SQLTexto = QStringLiteral("update TESTE_CONSOLE set NOME = 'NOVO'");
    c->Executar();
    c->SQLTexto = QStringLiteral("select ID, NOME from TESTE_CONSOLE");
    c->Abrir();
    ASSERT_EQ(c->Resultado()->RecordCount(), 1);
    EXPECT_EQ(c->Resultado()->FieldByName(QStringLiteral("NOME"))->AsString(), QStringLiteral("NOVO"));
    c->SQLTexto = QStringLiteral("update TABELA_QUE_NAO_EXISTE set X = 1");
    // The missing table makes the statement fail inside ExecSQL, after the transaction was already
    // open from the first update.
    EXPECT_ANY_THROW(c->Executar());
    EXPECT_TRUE(c->TransacaoAtiva());
    c->Commit();
    EXPECT_EQ(Linhas("NOME = 'NOVO'"), 1);
    EXPECT_TRUE(Valor(QStringLiteral("select SCRIPT from SYS_SCRIPT")).AsString().contains(QLatin1String("-- Abrir-----")));
}

TEST_F(ConsoleSQL, UsuarioComumNaoExecutaNada)
{
    Entrar(FComum, UsTp_Usuario);
    auto c = Console();
    c->SQLTexto = QStringLiteral("delete from TESTE_CONSOLE");
    // The refusal comes before the transaction is started, which is why TransacaoAtiva is still
    // false after both attempts.
    EXPECT_EQ(Mensagem([&] { c->Executar(); }), QStringLiteral("ACESSO RESTRITO!"));
    EXPECT_EQ(Mensagem([&] { c->Abrir(); }), QStringLiteral("ACESSO RESTRITO!"));
    EXPECT_FALSE(c->TransacaoAtiva());
    EXPECT_EQ(Linhas(), 1);
}

// The session says administrator, the database no longer does (demoted or
// inactivated from another workstation): the next statement is refused.
TEST_F(ConsoleSQL, AdministradorRebaixadoDepoisDeAbrirERecusado)
{
    auto c = Console();
    // Only the database row changes; the session still says administrator. The first test in
    // UsuarioAdministrador passes and the query on SYS_USUARIO has to do the refusing.
    Executar(QStringLiteral("update SYS_USUARIO set TIPO = 0 where ID = %1").arg(FAdmin));
    c->SQLTexto = QStringLiteral("delete from TESTE_CONSOLE");
    EXPECT_EQ(Mensagem([&] { c->Executar(); }), QStringLiteral("ACESSO RESTRITO!"));
    EXPECT_EQ(Linhas(), 1);
}

// Collects in Erros what reaches the application's exception handler, so a test that only clicks
// can still assert that nothing failed.
class TelaConsoleSQL : public ConsoleSQL {
protected:
    void SetUp() override
    {
        ConsoleSQL::SetUp();
        Application().OnException = [this](const std::exception &E) {
            const auto *e = dynamic_cast<const Exception *>(&E);
            Erros << (e ? e->Message() : QString::fromUtf8(E.what()));
        };
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it must be removed before the fixture is
        // destroyed.
        Application().OnException = {};
        ConsoleSQL::TearDown();
    }
    QStringList Erros;
};

TEST_F(TelaConsoleSQL, RecusadaAQuemNaoEhAdministrador)
{
    Entrar(FComum, UsTp_Usuario);
    TfOtr_SQLDML *t = nullptr;
    // The constructor throws before the assignment happens, so t keeps its nullptr; the global is
    // also still null because it is set on the constructor's last line.
    EXPECT_EQ(Mensagem([&] { t = new TfOtr_SQLDML(nullptr); }), QStringLiteral("ACESSO RESTRITO!"));
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(fOtr_SQLDML, nullptr);
}

// One way of answering the closing question and the state it must leave. The name becomes part of
// the test's name, so it may hold only letters, digits and underscores and must be unique.
struct CasoFechar {
    const char *nome;
    int resposta;   // the key answering "Transação Ativa!..."
    int linhasUm;   // rows still 'UM' afterwards
    int scripts;
};
class FecharConsole : public TelaConsoleSQL, public testing::WithParamInterface<CasoFechar> {};

TEST_P(FecharConsole, TransacaoAtivaTerminaComoOOperadorResponde)
{
    QStringList lPerguntas;
    // Prepared before Close, because the dialog holds the flow inside that call until it is
    // answered.
    RespostasDialogos lRespostas({[&](QWidget *w) {
        lPerguntas << TextoDialogo(w);
        QTest::keyClick(w, Qt::Key(GetParam().resposta));
    }});
    auto *t = new TfOtr_SQLDML(nullptr);
    t->show();
    t->Mm_SQLText->SetText(QStringLiteral("update TESTE_CONSOLE set NOME = 'OUTRO'"));
    t->Btn_Execute->click();
    t->Close();
    QApplication::processEvents();
    // Comparing the whole list also proves that the question was asked exactly once.
    EXPECT_EQ(lPerguntas, QStringList{QStringLiteral("Transação Ativa! Deseja realizar \"Commit\"?")});
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(Linhas("NOME = 'UM'"), GetParam().linhasUm);
    EXPECT_EQ(Scripts(), GetParam().scripts);
    // The form, and with it the console's transaction, must go before TearDown disconnects the
    // base.
    delete t;
}

// Key S commits: no row is left as 'UM' and one script row exists. Escape rolls back: the row is
// 'UM' again and the log is empty.
const CasoFechar kFechar[] = {
    {"sim_grava_o_script_com_o_log", Qt::Key_S, 0, 1},
    {"nao_desfaz_e_nao_deixa_log", Qt::Key_Escape, 1, 0},
};
INSTANTIATE_TEST_SUITE_P(Console, FecharConsole, testing::ValuesIn(kFechar),
                         [](const auto &info) { return std::string(info.param.nome); });

// Walks through open, execute, save, cancel and roll back on a single window, checking the label
// where the wording depends on the count.
TEST_F(TelaConsoleSQL, BotoesAbremNaGradeESalvamOCsv)
{
    auto *t = new TfOtr_SQLDML(nullptr);
    t->show();
    t->Mm_SQLText->SetText(QStringLiteral("select ID, NOME from TESTE_CONSOLE"));
    // The buttons speak the operator's language, and each says what it did.
    EXPECT_EQ(t->Btn_Abrir->text(), QStringLiteral("Abrir"));
    EXPECT_EQ(t->Btn_Execute->text(), QStringLiteral("Executar"));
    EXPECT_EQ(t->Btn_commit->text(), QStringLiteral("Confirmar (Commit)"));
    EXPECT_EQ(t->Btn_Rollback->text(), QStringLiteral("Desfazer (Rollback)"));
    t->Btn_Abrir->click();
    ASSERT_NE(t->DBGrid->model(), nullptr);
    EXPECT_EQ(t->DBGrid->model()->rowCount(), 1);
    EXPECT_EQ(t->Lbl_Registros->text(), QStringLiteral("1 registro"));
    // Setting NOME to itself changes no data but still counts as one affected row, enough to check
    // the singular caption.
    t->Mm_SQLText->SetText(QStringLiteral("update TESTE_CONSOLE set NOME = NOME where ID > 0"));
    t->Btn_Execute->click();
    EXPECT_EQ(t->Lbl_Registros->text(), QStringLiteral("1 linha afetada"));
    t->Mm_SQLText->SetText(QStringLiteral("select ID, NOME from TESTE_CONSOLE"));
    t->Btn_Abrir->click();
    QTemporaryDir lPasta;
    // The name has no extension on purpose: the file is looked for below as "saida.csv", so the
    // button must have added it.
    t->EscolherArquivo = [&] { return lPasta.filePath(QStringLiteral("saida")); };
    t->Btn_Salvar->click();
    QFile f(lPasta.filePath(QStringLiteral("saida.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(QLatin1String("UM")));
    // Cancelling the save dialog does nothing.
    t->EscolherArquivo = [] { return QString(); };
    t->Btn_Salvar->click();
    // Ends the transaction the earlier clicks opened, so the form is destroyed with nothing
    // pending.
    t->Btn_Rollback->click();
    EXPECT_EQ(t->Lbl_Registros->text(), QStringLiteral("Transação desfeita"));
    SalvarTela(t, QStringLiteral("sql_dml"));
    EXPECT_TRUE(Erros.isEmpty()) << Erros.join(QLatin1Char('\n')).toStdString();
    delete t;
}

}  // namespace
