/*
 * Checks who may reach the configuration tree and its loader from which thread. The main thread
 * shares one tree, which stays unloaded until Load is called on it; a worker has none until it
 * registers under its own thread key with an open connection, and loses it again when it
 * unregisters. The workers leave their results in locals captured by reference, which the main
 * thread compares after join.
 */
#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "SysCfgBase.h"
#include "TBaseDadosPadrao.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "uT_SysCfgPadrao.h"
#include "uT_TipoComumException.h"
#include "enums/TDataPadrao.h"

namespace {

// Wraps each test between INICIALIZAR and FINALIZAR. The globals come up after the base fixture
// and go down before it, so they exist only while the base fixture's set-up is in force.
class GlobaisTeste : public SysCfgBase {
protected:
    void SetUp() override
    {
        SysCfgBase::SetUp();
        TSysCfgGlobals::INICIALIZAR();
    }
    void TearDown() override
    {
        TSysCfgGlobals::FINALIZAR();
        // Tests that connect the main database leave it connected, so it is closed here, before
        // the base fixture tears down. This also runs for tests that never call Conectar on it.
        TBaseDadosPadrao::BD()->Desconectar(true);
        SysCfgBase::TearDown();
    }
    // Runs pTrabalho on a worker thread with a connection of its own to the test database.
    template <class F>
    void NoTrabalhador(F pTrabalho)
    {
        // The join comes before the return, so capturing pTrabalho by reference is sound and the
        // caller can read whatever the worker wrote without further locking.
        std::thread([&] {
            TAbsDataBase lBase;
            lBase.Conectar(Conexao());
            pTrabalho(lBase);
            lBase.Desconectar(true);
        }).join();
    }
};

TEST_F(GlobaisTeste, ThreadPrincipalUsaAArvoreGlobal)
{
    EXPECT_EQ(GSysCfg(), GSysCfg());
    EXPECT_EQ(GSysCfg(), TSysCfgGlobals::ArvorePrincipal());
    // Asking for the tree does not load it. Until the explicit Load below, the company id read
    // through it is 0; afterwards it is 1.
    EXPECT_FALSE(GSysCfg()->Carregado);
    // The layers below read their defaults from it once it is loaded.
    EXPECT_EQ(SysCfgGeralPadrao().EmpresaId, 0);
    // The connection and the update must both come before Load, which copies the values into the
    // tree: 31 becomes ClienteId and 2 becomes TTrintaDias.
    TBaseDadosPadrao::BD()->Conectar(Conexao());
    Executar("update PARAMETROS set FK_CLIENTE = 31, PESQUISA_DATA_PADRAO = 2");
    GSysCfgLoader()->Load(GSysCfg());
    EXPECT_EQ(SysCfgGeralPadrao().EmpresaId, 1);
    EXPECT_EQ(SysCfgGeralPadrao().ClienteId, 31);
    EXPECT_EQ(SysCfgGeralPadrao().PesquisaDataPadrao, TTrintaDias);
    // The consumer customer follows the main connection across reconnections.
    TBaseDadosPadrao::BD()->Conectar(Conexao());
    // Asked through the main connection on purpose: USER_SESSION variables belong to a single
    // Firebird connection, so a value set on another one would not show here.
    EXPECT_EQ(Valor(QStringLiteral("select rdb$get_context('USER_SESSION', 'CLIENTE_CONSUMIDOR') from rdb$database"),
                    TBaseDadosPadrao::BD())
                  .AsInteger(),
              31);
}

TEST_F(GlobaisTeste, TrabalhadorSemRegistroERecusado)
{
    std::string lArvore, lLoader;
    QStringList lRelatos;
    // Each report is flattened to client|context|message, so one list comparison checks content,
    // order and count. The handler holds a reference to lRelatos and is therefore replaced by an
    // empty one before the test ends.
    TSysCfgGlobals::SetRelatorioErro([&](const std::exception &E, qint32 pCliente, const QString &pTexto) {
        lRelatos << QStringLiteral("%1|%2|%3").arg(pCliente).arg(pTexto, QString::fromUtf8(E.what()));
    });
    // Two separate try blocks, because the first refusal would otherwise skip the second call. A
    // call that did not raise leaves its string empty and fails the comparison.
    std::thread([&] {
        try {
            GSysCfg();
        } catch (const TExceptionRecursoNaoDisponivel &E) {
            lArvore = E.what();
        }
        try {
            GSysCfgLoader();
        } catch (const TExceptionRecursoNaoDisponivel &E) {
            lLoader = E.what();
        }
    }).join();
    EXPECT_EQ(lArvore, "GSysCfg dentro de TTheard - Use a função register, e unregister por favor!!!");
    EXPECT_EQ(lLoader, "GSysCfgLoader dentro de TTheard - Use a função register, e unregister por favor!!!");
    // Reported before it is raised, once per refusal.
    TSysCfgGlobals::SetRelatorioErro({});
    EXPECT_EQ(lRelatos,
              QStringList({QStringLiteral("9999|GSysCfg em TTheard|GSysCfg dentro de TTheard - Use a função register, "
                                          "e unregister por favor!!!"),
                           QStringLiteral("9999|GSysCfgLoader em TTheard|GSysCfgLoader dentro de TTheard - Use a "
                                          "função register, e unregister por favor!!!")}));
}

TEST_F(GlobaisTeste, TrabalhadoresTemArvoresProprias)
{
    // These two promises make the registrations overlap: the first worker signals once its tree is
    // changed, then waits until the second has finished. As both trees are alive at the same time,
    // different addresses really mean different trees.
    std::promise<void> lPrimeiroPronto, lSegundoTerminou;
    TSysCfg *lArvore1 = nullptr;
    TSysCfg *lArvore2 = nullptr;
    bool lRegistros[3] = {};
    qint32 lClienteVistoPeloSegundo = -1;
    bool lRecusadoDepois = false;
    std::thread lPrimeiro([&] {
        TAbsDataBase lBase;
        lBase.Conectar(Conexao());
        const QString lChave = TSysCfgGlobals::ChaveThreadAtual();
        lRegistros[0] = RegisterSysCfgTThread(lChave, &lBase);
        lArvore1 = GSysCfg();
        lRegistros[1] = RegisterSysCfgTThread(lChave, &lBase);  // kept, not reloaded
        // Changed in memory only. The second worker still reads 0 from the database, and the main
        // tree also keeps 0, so a 999 in either would reveal sharing.
        lArvore1->Geral()->CfgDefault()->ClienteId = 999;
        lPrimeiroPronto.set_value();
        lSegundoTerminou.get_future().wait();
        // The second worker has unregistered by now, which must not remove the tree of this
        // thread.
        EXPECT_EQ(GSysCfg(), lArvore1);
        EXPECT_TRUE(UnRegisterSysCfgTThread(lChave));
        try {
            GSysCfg();
        } catch (const TExceptionRecursoNaoDisponivel &) {
            lRecusadoDepois = true;
        }
        lBase.Desconectar(true);
    });
    lPrimeiroPronto.get_future().wait();
    NoTrabalhador([&](TAbsDataBase &pBase) {
        lRegistros[2] = RegisterSysCfgTThread(TSysCfgGlobals::ChaveThreadAtual(), &pBase);
        lArvore2 = GSysCfg();
        // Copied while the worker is still registered; after that lArvore2 is compared only as an
        // address.
        lClienteVistoPeloSegundo = lArvore2->Geral()->CfgDefault()->ClienteId;
        EXPECT_EQ(lArvore2->Geral()->CfgDefault()->EmpresaId, 1);
        EXPECT_TRUE(lArvore2->Carregado);
        UnRegisterSysCfgTThread(TSysCfgGlobals::ChaveThreadAtual());
    });
    lSegundoTerminou.set_value();
    lPrimeiro.join();
    EXPECT_TRUE(lRegistros[0] && lRegistros[1] && lRegistros[2]);
    EXPECT_NE(lArvore1, lArvore2);
    EXPECT_NE(lArvore1, GSysCfg());
    EXPECT_EQ(lClienteVistoPeloSegundo, 0);
    EXPECT_EQ(GSysCfg()->Geral()->CfgDefault()->ClienteId, 0);
    EXPECT_TRUE(lRecusadoDepois);
    // Unregistering an unknown id counts as success, so callers may clean up without knowing
    // whether registration worked.
    EXPECT_TRUE(UnRegisterSysCfgTThreadId(123456789)) << "never registered";
}

TEST_F(GlobaisTeste, RegistroQueFalhaNaoFicaRegistrado)
{
    // Starts at the opposite of the expected result, so a worker that never assigned it would fail
    // the test.
    bool lRegistrado = true;
    bool lRecusado = false;
    bool lDepois = false;
    std::thread([&] {
        TAbsDataBase lSemConexao;
        const QString lChave = TSysCfgGlobals::ChaveThreadAtual();
        lRegistrado = RegisterSysCfgTThread(lChave, &lSemConexao);
        // A failed registration must leave no entry behind; otherwise this call would return a
        // tree that was never loaded instead of refusing.
        try {
            GSysCfg();
        } catch (const TExceptionRecursoNaoDisponivel &) {
            lRecusado = true;
        }
        // Once the connection is there, the same thread registers.
        TAbsDataBase lBase;
        lBase.Conectar(Conexao());
        // The && matters: GSysCfg() raises on an unregistered thread, and nothing here would catch
        // it, so it is asked only when registration returned true.
        lDepois = RegisterSysCfgTThread(lChave, &lBase) && GSysCfg()->Carregado;
        UnRegisterSysCfgTThread(lChave);
        lBase.Desconectar(true);
    }).join();
    EXPECT_FALSE(lRegistrado);
    EXPECT_TRUE(lRecusado);
    EXPECT_TRUE(lDepois);
}

}  // namespace
