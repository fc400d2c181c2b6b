/*
 * Runs lists of queries through TOpenCnsThreading against the test database and checks what
 * reaches the datasets paired with them by position. Rodar hands over both lists, starts the
 * thread and waits until a callback has written a text, which the tests then compare. The tests
 * cover a query with no text, empty lists, a statement that fails and a callback that throws.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "BaseConsulta.h"
#include "RespostasDialogos.h"
#include "TAbsQuery.h"
#include "TAbsRelDataset.h"
#include "consulta/uTOtr_OpenCnsThreading.h"

// A report's queries opened on a worker thread with a connection of its own.

namespace {

class OpenCnsThreading : public BaseConsulta {
protected:
    void SetUp() override
    {
        BaseConsulta::SetUp();
        Parte(21, QStringLiteral("PRIMEIRA"));
        Parte(22, QStringLiteral("SEGUNDA"));
    }
    // Starts the thread and waits for its callback on this (the GUI) thread.
    QString Rodar(const QList<TAbsQuery *> &pQueries, const QList<TAbsRelDataset *> &pDados)
    {
        // Empty means that no callback has run yet, so each one must write some text. The "erro: "
        // prefix ends the wait even if ErrorMsg is empty.
        QString lFim;
        auto *t = new TOpenCnsThreading;
        t->FConexao = Conexao();
        t->FListaOpen = pQueries;
        t->FListaDataSet = pDados;
        t->FFinish = [&lFim] { lFim = QStringLiteral("ok"); };
        t->FFinishError = [&lFim, t] { lFim = QStringLiteral("erro: ") + t->ErrorMsg(); };
        t->start();
        // A fatal ASSERT can't be used in a function that returns a value. On a timeout this
        // records the failure and the caller gets an empty text.
        EXPECT_TRUE(Aguardar([&] { return !lFim.isEmpty(); }, 20000));
        return lFim;
    }
};

}  // namespace

TEST_F(OpenCnsThreading, CopiaCadaResultadoEPulaOTextoVazio)
{
    // The rows vanish at commit, so reading the 7 back below shows that the insert and the select
    // shared one transaction.
    Executar(QStringLiteral("create global temporary table TEMP_REL (N integer) on commit delete rows"));
    // q2 gets no text. Its d2 must stay closed while q3 still fills d3, so a skipped query doesn't
    // shift the pairs.
    TAbsQuery q1, q2, q3;
    q1.SQL().SetText(QStringLiteral("select ID, RAZAO_SOCIAL from CADASTRO where ID in (21, 22) order by ID"));
    q3.SQL().SetText(QStringLiteral(
        "/*<executar_antes>insert into TEMP_REL (N) values (7)</executar_antes>*/ select N from TEMP_REL"));
    TAbsRelDataset d1, d2, d3;
    EXPECT_EQ(Rodar({&q1, &q2, &q3}, {&d1, &d2, &d3}), QStringLiteral("ok"));
    ASSERT_TRUE(d1.Active());
    EXPECT_EQ(d1.RecordCount(), 2);
    d1.First();
    EXPECT_EQ(d1.FieldByName(QStringLiteral("RAZAO_SOCIAL"))->AsString(), QStringLiteral("PRIMEIRA"));
    EXPECT_TRUE(d1.ReadOnly());
    EXPECT_FALSE(d2.Active());
    // The block ran first, in the thread's transaction.
    ASSERT_EQ(d3.RecordCount(), 1);
    EXPECT_EQ(d3.FieldByName(QStringLiteral("N"))->AsInteger(), 7);
    EXPECT_EQ(q1.AbsDataBase(), nullptr);
    EXPECT_EQ(q1.AbsTransaction(), nullptr);
}

TEST_F(OpenCnsThreading, ListaVaziaTerminaComSucesso)
{
    EXPECT_EQ(Rodar({}, {}), QStringLiteral("ok"));
}

TEST_F(OpenCnsThreading, ConsultaQueFalhaDesfazEChamaOErro)
{
    // The valid query goes first, so that one dataset is already filled when the unknown column
    // stops the second.
    TAbsQuery q1, q2;
    q1.SQL().SetText(QStringLiteral("select ID from CADASTRO"));
    q2.SQL().SetText(QStringLiteral("select NAO_EXISTE from CADASTRO"));
    TAbsRelDataset d1, d2;
    const QString r = Rodar({&q1, &q2}, {&d1, &d2});
    EXPECT_TRUE(r.startsWith(QStringLiteral("erro: "))) << r.toStdString();
    EXPECT_TRUE(r.contains(QStringLiteral("NAO_EXISTE"))) << r.toStdString();
    // The first one was filled before the failure; the queries never keep the thread's connection.
    EXPECT_TRUE(d1.Active());
    EXPECT_EQ(q2.AbsDataBase(), nullptr);
}

TEST_F(OpenCnsThreading, CallbackQueLevantaNaoImpedeOFim)
{
    bool lChamado = false;
    auto *t = new TOpenCnsThreading;
    t->FConexao = Conexao();
    t->FFinish = [&lChamado] {
        // Set before the throw, or the wait below would run to its timeout.
        lChamado = true;
        throw std::runtime_error("falhou");
    };
    t->start();
    EXPECT_TRUE(Aguardar([&] { return lChamado; }, 20000));
    QApplication::processEvents();
}
