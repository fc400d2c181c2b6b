/*
 * Runs TAbsTransaction against a temporary database to pin how nested starts, commits and
 * rollbacks map to one server transaction. It also covers unbalanced calls, update conflicts,
 * refused commits, read-only and snapshot parameters, and lost connections. The tests start from
 * table T with the single row 1. They write through a query bound to the transaction under test
 * and count through the fixture's own read, so a count shows what was committed, not what is
 * pending.
 */
#include <gtest/gtest.h>
#include "BaseTemporaria.h"
#include "TExceptionBancoDados.h"
#include "uT_TipoComumException.h"

namespace {

class TAbsTransactionTeste : public BaseTemporaria {
protected:
    void SetUp() override
    {
        BaseTemporaria::SetUp();
        Executar("create table T (ID integer not null primary key, NOME varchar(40))");
        Executar("insert into T values (1, 'um')");
    }
    // Reads outside the transaction under test, so rows still uncommitted there are not counted.
    int Quantidade() { return Valor("select count(*) from T").AsInteger(); }
    void Inserir(TAbsTransaction &t, int pId)
    {
        // The query runs inside the caller's transaction and neither starts nor ends a level, so
        // the caller decides whether the row stays. NOME is left null.
        TAbsQuery q(&t);
        q.SQL().SetText("insert into T (ID) values (:ID)");
        q.ParamByName("ID").SetAsInteger(pId);
        q.ExecSQL();
    }
};

TEST_F(TAbsTransactionTeste, SoOCommitMaisExternoGrava)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    t.StartTransaction();
    Inserir(t, 2);
    // Two starts need two commits: this one only closes the inner level, and the server
    // transaction goes on.
    t.Commit();
    EXPECT_TRUE(t.Active());
    EXPECT_EQ(Quantidade(), 1);  // read committed: nothing is visible before the outer commit
    t.Commit();
    EXPECT_FALSE(t.Active());
    EXPECT_FALSE(t.InTransaction());
    EXPECT_EQ(Quantidade(), 2);
}

TEST_F(TAbsTransactionTeste, RollbackInternoNaoDesfazNada)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    t.StartTransaction();
    Inserir(t, 2);
    // An inner rollback closes its level without undoing work, so the outer commit still writes
    // row 2 and the count goes from 1 to 2. Nested code cannot rely on it to discard its own
    // changes.
    t.Rollback();
    t.Commit();
    EXPECT_EQ(Quantidade(), 2);
}

TEST_F(TAbsTransactionTeste, RollbackExternoDesfazTudo)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    Inserir(t, 2);
    t.Rollback();
    EXPECT_EQ(Quantidade(), 1);
}

struct CasoDesbalanceado {
    // Becomes the test name's suffix, so it must be unique and hold only letters, digits and
    // underscores, as GoogleTest requires.
    const char *nome;
    void (TAbsTransaction::*acao)();
    const char *mensagem;
};

const CasoDesbalanceado kDesbalanceados[] = {
    {"commit", &TAbsTransaction::Commit, "Erro no Controle de Transação! [Commit]"},
    {"rollback", &TAbsTransaction::Rollback, "Erro no Controle de Transação! [Rollback]"},
    {"commit_retaining", &TAbsTransaction::CommitRetaining, "Erro no Controle de Transação! [CommitRetaining]"},
};

// Uses WithParamInterface rather than TestWithParam because the fixture already brings
// testing::Test; a second copy of that base would be ambiguous.
class TransacaoDesbalanceada : public TAbsTransactionTeste,
                               public testing::WithParamInterface<CasoDesbalanceado> {};

TEST_P(TransacaoDesbalanceada, RecusaComOTextoDoControle)
{
    TAbsTransaction t(FBase.get());
    try {
        (t.*GetParam().acao)();
        // FAIL returns from the test body, so the depth checks below run only after the expected
        // exception.
        FAIL() << "sem erro";
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message().toStdString(), GetParam().mensagem);
    }
    // Commit and Rollback have already lowered the depth from 0 to -1 when they raise.
    // InTransaction is true at -1, so it tells that the depth is not 0, not that the server has a
    // transaction open.
    if (GetParam().acao != &TAbsTransaction::CommitRetaining) {
        EXPECT_EQ(t.NroTransactionAberta(), -1);
        EXPECT_TRUE(t.InTransaction());
        // The next start only brings the depth back to 0, without a server transaction.
        t.StartTransaction();
        EXPECT_FALSE(t.InTransaction());
        EXPECT_FALSE(t.Active());
    }
}

INSTANTIATE_TEST_SUITE_P(Acoes, TransacaoDesbalanceada, testing::ValuesIn(kDesbalanceados),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TAbsTransactionTeste, ConflitoSemEsperaFalhaNaHoraComOCodigo)
{
    TAbsTransaction a(FBase.get());
    TAbsTransaction b(FBase.get());
    a.StartTransaction();
    b.StartTransaction();
    TAbsQuery qa(&a);
    qa.SQL().SetText("update T set NOME = 'a' where ID = 1");
    qa.ExecSQL();
    TAbsQuery qb(&b);
    qb.SQL().SetText("update T set NOME = 'b' where ID = 1");
    try {
        // Transaction a still holds row 1 uncommitted, and nowait makes this update fail at once.
        // A waiting transaction would block the test here, because a commits only further down on
        // the same thread.
        qb.ExecSQL();
        FAIL() << "sem conflito";
    } catch (const TExceptionBancoDados &e) {
        EXPECT_EQ(e.GdsCode(), 335544336);
        EXPECT_EQ(e.Tipo(), TTipoErroBanco::ConflitoAtualizacao);
        EXPECT_TRUE(e.Message().contains("update conflicts with concurrent update")) << e.what();
    }
    b.Rollback();
    a.Commit();
    EXPECT_EQ(Valor("select NOME from T where ID = 1").AsString().toStdString(), "a");
}

// A commit trigger makes the outermost commit fail on demand.
TEST_F(TAbsTransactionTeste, CommitQueFalhaDesfazERelancaOErroDoServidor)
{
    Executar("create exception E_COMMIT 'commit recusado pelo teste'");
    // The trigger fires for other commits in this database too, so it raises only where the
    // transaction's own context holds FALHAR = '1'.
    Executar("create trigger TR_COMMIT on transaction commit as begin "
             "if (rdb$get_context('USER_TRANSACTION', 'FALHAR') = '1') then exception E_COMMIT; end");
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    Inserir(t, 2);
    // USER_TRANSACTION variables end with their transaction, so the flag does not reach the later
    // start, whose commit goes through.
    FBase->ExecuteSQL(&t, "execute block as begin rdb$set_context('USER_TRANSACTION', 'FALHAR', '1'); end");
    try {
        t.Commit();
        FAIL() << "commit aceito";
    } catch (const TExceptionBancoDados &e) {
        EXPECT_TRUE(e.Message().contains("commit recusado pelo teste")) << e.what();
    }
    EXPECT_EQ(t.NroTransactionAberta(), 0);
    EXPECT_FALSE(t.Active());
    // The caller's handler rolls back as usual: it must not hide the server's error.
    EXPECT_NO_THROW(t.Rollback());
    // An unbalanced Rollback would raise and leave -1; after a failed commit it is absorbed and
    // the depth stays 0.
    EXPECT_EQ(t.NroTransactionAberta(), 0);
    EXPECT_EQ(Quantidade(), 1);
    // The object is usable again.
    t.StartTransaction();
    Inserir(t, 3);
    t.Commit();
    EXPECT_EQ(Quantidade(), 2);
}

TEST_F(TAbsTransactionTeste, LiberarAbertaDesfazEAvisaComAClasse)
{
    QString lAviso;
    // The handler is static and captures a local by reference, so it must be removed before this
    // test returns, or a later notice would write to a dead string.
    TAbsTransaction::SetAoTransacaoNaoConcluida([&](const QString &m) { lAviso = m; });
    {
        // Leaving the block with one level open makes the destructor roll back and report the
        // class name given here.
        TAbsTransaction t(FBase.get(), "TCadastroTeste");
        t.StartTransaction();
        Inserir(t, 2);
    }
    EXPECT_EQ(lAviso.toStdString(),
              "Ocorreu o seguinte Erro Interno: Transações não concluídas - RollBack Automático!\rClasse: TCadastroTeste");
    EXPECT_EQ(Quantidade(), 1);
    lAviso.clear();
    {
        TAbsTransactionReadOnly t(FBase.get(), "TConsulta");
        t.StartTransaction();
    }
    EXPECT_TRUE(lAviso.isEmpty());  // read-only: rolled back silently
    TAbsTransaction::SetAoTransacaoNaoConcluida({});
}

TEST_F(TAbsTransactionTeste, SomenteLeituraRecusaEscritaEVolta)
{
    TAbsTransaction t(FBase.get());
    t.AddReadOnly();
    EXPECT_EQ(t.Params().join(',').toStdString(), "read_committed,rec_version,nowait,read");
    t.StartTransaction();
    EXPECT_THROW(Inserir(t, 2), TExceptionBancoDados);
    // The refused insert does not end the transaction; its level is still open and is closed here
    // before the switch back to write.
    t.Rollback();
    t.RemoveReadOnly();
    EXPECT_EQ(t.Params().join(',').toStdString(), "read_committed,rec_version,nowait,write");
    t.StartTransaction();
    Inserir(t, 2);
    t.Commit();
    EXPECT_EQ(Quantidade(), 2);
}

// A snapshot reads what was committed when it started, even after another
// transaction commits more; read committed sees the new row at once.
TEST_F(TAbsTransactionTeste, InstantaneoNaoVeOQueOutraGravouDepois)
{
    TAbsTransactionReadOnly lFoto(FBase.get());
    // Replaces read_committed and rec_version with concurrency; nowait and read stay.
    lFoto.AddSnapshot();
    EXPECT_EQ(lFoto.Params().join(',').toStdString(), "concurrency,nowait,read");
    TAbsTransactionReadOnly lComum(FBase.get());
    lFoto.StartTransaction();
    lComum.StartTransaction();
    // Unlike Quantidade, counts through the given transaction, so the result depends on that
    // transaction's isolation.
    const auto Contar = [](TAbsTransaction &t) {
        TAbsQuery q(&t);
        q.SQL().SetText(QStringLiteral("select count(*) from T"));
        q.Open();
        const int n = q.Field(0).AsInteger();
        q.Close();
        return n;
    };
    const int lAntes = Contar(lFoto);
    TAbsTransaction w(FBase.get());
    w.StartTransaction();
    Inserir(w, 7);
    w.Commit();
    // With one row at the start, the snapshot still counts 1 after w commits row 7, while read
    // committed counts 2.
    EXPECT_EQ(Contar(lFoto), lAntes);
    EXPECT_EQ(Contar(lComum), lAntes + 1);
    lFoto.Commit();
    lComum.Commit();
}

TEST_F(TAbsTransactionTeste, StartReconectaQuandoAConexaoCaiu)
{
    TAbsTransaction t(FBase.get());
    FBase->Desconectar(true);
    ASSERT_FALSE(FBase->Connected());
    // The start finds the connection closed and opens it again itself; t was created before the
    // drop and needs no rebuilding.
    t.StartTransaction();
    EXPECT_TRUE(FBase->Connected());
    Inserir(t, 2);
    t.Commit();
    EXPECT_EQ(Quantidade(), 2);
}

TEST_F(TAbsTransactionTeste, StartNaoReconectaComAAplicacaoTerminando)
{
    TAbsTransaction t(FBase.get());
    FBase->Desconectar(true);
    // The flag is static and outlives this test, so it must be reset below. EXPECT_THROW keeps
    // going after a failure, so the reset is still reached.
    TAbsTransaction::SetAplicacaoTerminando(true);
    EXPECT_THROW(t.StartTransaction(), TExceptionBancoDados);
    TAbsTransaction::SetAplicacaoTerminando(false);
    EXPECT_FALSE(FBase->Connected());
    EXPECT_FALSE(t.InTransaction());
}

TEST_F(TAbsTransactionTeste, DesconectarDesfazTransacoesAbertas)
{
    TAbsTransaction t(FBase.get());
    t.StartTransaction();
    Inserir(t, 2);
    FBase->Desconectar(false);
    EXPECT_FALSE(t.Active());
    // A commit after the connection went must not claim success.
    EXPECT_THROW(t.Commit(), TExceptionBancoDados);
    // Row 2 can only be looked for on a new connection; the count of 1 then proves that
    // disconnecting undid the insert.
    ASSERT_TRUE(FBase->Conectar(FBase->UltimaConexao()));
    EXPECT_EQ(Quantidade(), 1);
}

}  // namespace
