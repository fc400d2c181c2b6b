/*
 * Runs the background definition loader against a temporary database and checks what it publishes.
 * The fixture builds a parts table and a small vehicle catalogue, connects the default database to
 * the same file and creates the loader. A test then calls Carregar, pumps events in AguardarCarga
 * until the run ends, and reads results through Pesquisar and ConfigOS. Further tests cover a run
 * that fails, the thread that reports the failure, a second instance and destruction in mid-load.
 * The pause and the error reporter are static settings, so TearDown puts them back for the next
 * test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include "BaseTemporaria.h"
#include "TBaseDadosPadrao.h"
#include "T_DBLoaderDef.h"
#include "uT_TipoComumException.h"

namespace {

class T_DBLoaderDefTeste : public BaseTemporaria {
protected:
    void SetUp() override
    {
        // A fatal assertion in the base SetUp returns only from that function, so the check below
        // stops this one from working on a database that was never created.
        BaseTemporaria::SetUp();
        if (HasFatalFailure())
            return;
        // The columns cover the cases the loader must tell apart: a key, a yes/no domain, a
        // quantity domain, a plain numeric with its own scale, and text.
        Executar(QStringLiteral("create table PECA (ID integer not null primary key, ATIVO D_SIM_NAO, "
                                "QTDE D_QUANTIDADE, PESO numeric(18,3), NOME varchar(30))"));
        Executar(QStringLiteral("insert into OS_AUTO_MONTADORA values (1, 'Fiat')"));
        Executar(QStringLiteral("insert into OS_AUTO_MONTADORA values (2, 'Ford')"));  // no model
        Executar(QStringLiteral("insert into OS_AUTO_MONTADORA values (3, 'VW')"));
        Executar(QStringLiteral("insert into OS_AUTO_MODELO values (10, 'Uno', 1)"));
        Executar(QStringLiteral("insert into OS_AUTO_MODELO values (11, 'Gol', 3)"));
        Executar(QStringLiteral("insert into OS_AUTO_MODELO values (12, 'Palio', 1)"));
        ASSERT_TRUE(TBaseDadosPadrao::BD()->Conectar(Conexao()));
        T_DBLoaderDef::SetPausa(0);
        FLoader = std::make_unique<T_DBLoaderDef>();
    }
    void TearDown() override
    {
        // The loader goes first: its destructor waits for the thread, which may still be using the
        // default connection closed further down.
        FLoader.reset();
        T_DBLoaderDef::SetPausa(100);
        T_DBLoaderDef::SetReportarErro({});
        TBaseDadosPadrao::BD()->Desconectar(false);
        BaseTemporaria::TearDown();
    }
    // The loader hands its results to this (the GUI) thread: keep its events running.
    void AguardarCarga()
    {
        // The 30-second limit turns a stuck load into a failed assertion instead of a hung test
        // run.
        QElapsedTimer lTempo;
        lTempo.start();
        while (FLoader->EmExecucao() && lTempo.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // One more pass delivers whatever was queued between the last round of events and the end
        // of the thread.
        QCoreApplication::processEvents();
        ASSERT_FALSE(FLoader->EmExecucao());
    }
    std::unique_ptr<T_DBLoaderDef> FLoader;
};

}  // namespace

TEST_F(T_DBLoaderDefTeste, DescreveCadaTabelaEAchaPorNomeEmQualquerCaixa)
{
    TAbsDataBase *lPadrao = TBaseDadosPadrao::BD();
    EXPECT_EQ(FLoader->Pesquisar(QStringLiteral("PECA"), lPadrao), nullptr);  // nothing before Carregar
    FLoader->Carregar();
    AguardarCarga();

    T_TabelaDefinicoes *lPeca = FLoader->Pesquisar(QStringLiteral("peca"), lPadrao);
    ASSERT_NE(lPeca, nullptr);
    EXPECT_EQ(lPeca->TableName, QStringLiteral("PECA"));
    EXPECT_EQ(lPeca->Keys, QStringList({"ID"}));
    EXPECT_EQ(lPeca->DSimNao, QStringList({"ATIVO"}));
    EXPECT_EQ(lPeca->DDecimal, QStringList({"QTDE"}));
    EXPECT_TRUE(lPeca->SQL_Insert.contains(QLatin1String(":NOME")));
    EXPECT_TRUE(lPeca->SQL_Update.contains(QLatin1String("%s")));
    EXPECT_TRUE(lPeca->SQL_Delete.contains(QLatin1String("%s")));
    // Looked up by column name so that the order of the entries does not matter.
    QMap<QString, int> lCasas;
    for (const TRecordPadrao &r : lPeca->CasasDescimais)
        lCasas.insert(r.DESCRICAO, r.CODIGO);
    // The default of -1 tells a missing column from one with zero decimals, which is what NOME
    // must have.
    EXPECT_EQ(lCasas.value(QStringLiteral("QTDE"), -1), 4);
    EXPECT_EQ(lCasas.value(QStringLiteral("PESO"), -1), 3);
    EXPECT_EQ(lCasas.value(QStringLiteral("NOME"), -1), 0);
    EXPECT_EQ(lCasas.size(), 5);

    EXPECT_NE(FLoader->Pesquisar(QStringLiteral("FERIADO"), lPadrao), nullptr);
    // The search ignores case but does not trim: a leading blank makes it another name.
    EXPECT_EQ(FLoader->Pesquisar(QStringLiteral(" PECA"), lPadrao), nullptr);
    EXPECT_EQ(FLoader->Pesquisar(QStringLiteral("PECA"), FBase.get()), nullptr);  // only the default database
}

TEST_F(T_DBLoaderDefTeste, CatalogoDeVeiculosPelosModelos)
{
    // Before the first load the catalogue is an empty object, not null, so callers can read it
    // straight away.
    TDBDef_Os *lVazio = FLoader->ConfigOS();
    ASSERT_NE(lVazio, nullptr);
    EXPECT_TRUE(lVazio->Modelos.isEmpty());
    FLoader->Carregar();
    AguardarCarga();
    TDBDef_Os *lOS = FLoader->ConfigOS();
    ASSERT_NE(lOS, lVazio);
    ASSERT_EQ(lOS->Modelos.size(), 3);
    ASSERT_EQ(lOS->Montadoras.size(), 2);  // Ford has no model
    // Each entry ends in CR LF, the last one included.
    EXPECT_EQ(lOS->MontadorasDescStr.Text(), QStringLiteral("Fiat\r\nVW\r\n"));
    EXPECT_EQ(lOS->MontadorasIDStr.Text(), QStringLiteral("1\r\n3\r\n"));
    EXPECT_EQ(lOS->ModelosIDStr.Count(), 3);
    QMap<int, TDBDef_OsModelo *> lModelos;
    for (TDBDef_OsModelo *m : lOS->Modelos)
        lModelos.insert(m->ID, m);
    EXPECT_EQ(lModelos[10]->Montadora, lModelos[12]->Montadora);  // one maker object for both
    EXPECT_EQ(lModelos[10]->Montadora->Descricao, QStringLiteral("Fiat"));
    EXPECT_EQ(lModelos[11]->Montadora->ID, 3);
    EXPECT_EQ(lVazio->Modelos.size(), 0);  // the replaced catalogue is still there for whoever holds it
}

TEST_F(T_DBLoaderDefTeste, FalhaReportaEMantemAsTabelasJaEntregues)
{
    QStringList lErros;
    T_DBLoaderDef::SetReportarErro([&](const QString &, const QString &pClasse) { lErros << pClasse; });
    // Without this table the vehicle step fails, after the table definitions have already been
    // handed over.
    Executar(QStringLiteral("drop table OS_AUTO_MODELO"));
    TDBDef_Os *lAntes = FLoader->ConfigOS();
    FLoader->Carregar();
    AguardarCarga();
    EXPECT_EQ(lErros, QStringList({"T_DBLoaderThead"}));
    EXPECT_EQ(FLoader->ConfigOS(), lAntes);  // the failed run's catalogue is not published
    EXPECT_NE(FLoader->Pesquisar(QStringLiteral("PECA"), TBaseDadosPadrao::BD()), nullptr);
}

// The reporter is the interface's error service: it runs on the GUI thread.
TEST_F(T_DBLoaderDefTeste, FalhaEReportadaNaThreadDaInterface)
{
    // Starts as null, so a reporter that never ran fails the comparison too.
    QThread *lThreadDoRelato = nullptr;
    T_DBLoaderDef::SetReportarErro(
        [&](const QString &, const QString &) { lThreadDoRelato = QThread::currentThread(); });
    Executar(QStringLiteral("drop table OS_AUTO_MODELO"));
    FLoader->Carregar();
    AguardarCarga();
    EXPECT_EQ(lThreadDoRelato, QCoreApplication::instance()->thread());
}

TEST_F(T_DBLoaderDefTeste, SegundaInstanciaViolaOSingleton)
{
    try {
        T_DBLoaderDef lOutro;
        FAIL();
    } catch (const TExceptionErroInterno &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Violação de Padrão Singleton"));
    }
    // The refused constructor must leave the first instance registered.
    EXPECT_EQ(T_DBLoaderDef::getInstance(), FLoader.get());
}

TEST_F(T_DBLoaderDefTeste, DestruirDuranteACargaPara)
{
    // A longer pause makes it likely that the thread is still at work when the loader is
    // destroyed.
    T_DBLoaderDef::SetPausa(200);
    FLoader->Carregar();
    FLoader.reset();  // waits for the thread without deadlocking on the hand-over
    EXPECT_EQ(T_DBLoaderDef::getInstance(), nullptr);
}
