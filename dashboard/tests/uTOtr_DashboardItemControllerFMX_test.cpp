/*
 * Drives TOtr_DashboardItemControllerFMX with tiles whose computation is only a counter, so a test
 * can tell a computed document from a cached one. Reload hands the tiles to loader threads, each
 * tile goes through CarregarComCache, and its completion comes back to the application's thread,
 * which the tests keep running while they wait. The tests then read the tile's counters and flags,
 * its error text and the rows of CACHE_DASHBOARD. The last test writes a cache row through one
 * connection and reads it through another.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QJsonObject>
#include <QThread>
#include <atomic>

#include "BaseNoServidor.h"
#include "BaseVendasDashboard.h"
#include "TAbsDataBase.h"
#include "dashboard/uTOtr_DashboardItemControllerFMX.h"
#include "uT_TipoComumException.h"

namespace {

// A tile of the test: counts its computations, can fail, and notes where its
// completion ran.
class TileTeste : public TDashboardItemDados {
public:
    TileTeste(TDashboardItem pTipo, TThreadGroup pGrupo, bool pFalha = false) : FFalha(pFalha)
    {
        FTipo = pTipo;
        FThreadGroup = pGrupo;
    }
    void onLoading(TAbsTransaction *t, TAbsQuery *q, bool pForce, TDashboardPeriodoTipo, const QString &pPeriodo,
                   qint32 pEmpresa) override
    {
        // The lambda runs only when CarregarComCache finds no usable row or pForce is set, so
        // Calculos counts real computations and not loads.
        CarregarComCache(t, q, pForce, pPeriodo, pEmpresa, [&] {
            ++Calculos;
            // Thrown after the increment and before any document exists, so a failing tile still
            // counts its attempt but has nothing to show.
            if (FFalha)
                throw TExceptionErroInterno(QStringLiteral("consulta quebrada"));
            QJsonObject o;
            o.insert(QStringLiteral("FK_EMPRESA"), pEmpresa);
            // N carries the number of the computation that made the document, so a stored row
            // tells which computation wrote it.
            o.insert(QStringLiteral("N"), Calculos.load());
            return QJsonDocument(o);
        });
    }
    void onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo) override
    {
        NaThreadDaTela = QThread::currentThread() == QCoreApplication::instance()->thread();
        ++Completos;
    }
    // Atomic because the loader's thread increments it while the test's thread may read it. The
    // two fields below are written by the completion, which the tests expect on the application's
    // thread, so they are plain.
    std::atomic<int> Calculos{0};
    int Completos = 0;
    bool NaThreadDaTela = false;

private:
    bool FFalha;
};

class ControladorDashboard : public BaseVendasDashboard {
protected:
    void Esperar(TOtr_DashboardItemControllerFMX &c)
    {
        // Completions have to run on the application's thread, the very one waiting here, so the
        // loop processes events instead of blocking. Both conditions are needed: the threads may
        // have ended while a load still counts as running.
        while (c.ThreadsAtivas() > 0 || c.isLoading())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    int Conexoes() { return ConexoesAbertas(); }
};

TEST_F(ControladorDashboard, ErroFicaNoCardEOGrupoCarregaNaThreadDaTela)
{
    TOtr_DashboardItemControllerFMX c;
    // The failing tile sits between a and d in the same group, so d shows that the group goes on
    // after an error. The other two tiles put a second group in play and a disabled tile in a
    // third.
    TileTeste a(TDshbdIt_VendasTotal, ThrdGrp_1), b(TDshbdIt_VendasTotalFaturado, ThrdGrp_1, true),
        d(TDshbdIt_VendasTicketMedio, ThrdGrp_1), p(TDshbdIt_VendasNroVendas, ThrdGrp_Pesada),
        x(TDshbdIt_VendasGeral, ThrdGrp_2);
    x.SetHabilitado(false);
    std::vector<std::pair<QString, QString>> lReportados;
    // The handler is shared by all controllers and captures a local list by reference, so it has
    // to be cleared before this test returns.
    TOtr_DashboardItemControllerFMX::SendException() = [&](const std::exception &E, const QString &pClasse) {
        lReportados.emplace_back(QString::fromUtf8(E.what()), pClasse);
    };
    for (TileTeste *t : {&a, &b, &d, &p, &x})
        c.Add(t);
    // Counted before the first load, so the comparison at the end shows whether the loader threads
    // left a connection open.
    const int lAntes = Conexoes();
    c.Reload(false, TDshbdPrdTp_Mensal, QStringLiteral("03/2024"), 0);
    EXPECT_TRUE(c.isLoading());
    // A tile's own reload during any group's load does nothing.
    a.onReload(&a, true, TDshbdPrdTp_Mensal, QStringLiteral("03/2024"), 0);
    Esperar(c);
    TOtr_DashboardItemControllerFMX::SendException() = nullptr;
    // One computation and one completion for a also prove that its forced reload was dropped; had
    // it run, both counts would be 2.
    for (TileTeste *t : {&a, &d, &p}) {
        EXPECT_TRUE(t->Loaded);
        EXPECT_EQ(t->Completos, 1);
        EXPECT_TRUE(t->NaThreadDaTela);
        EXPECT_EQ(t->Calculos, 1);
        EXPECT_FALSE(t->Loading());
    }
    // A failed tile still ends as Loaded, with the error text kept and no call to onLoadComplete.
    // This is why FullLoaded can become true further down although b never produced data.
    EXPECT_TRUE(b.Loaded);
    EXPECT_EQ(b.Completos, 0);
    EXPECT_TRUE(b.Erro().contains(QStringLiteral("consulta quebrada")));
    ASSERT_EQ(lReportados.size(), 1u);
    // The report names the controller's class, not the tile's.
    EXPECT_EQ(lReportados[0].second, QStringLiteral("TOtr_DashboardItemControllerFMX"));
    // The disabled tile was skipped and keeps FullLoaded false.
    EXPECT_FALSE(x.Loaded);
    EXPECT_EQ(x.Calculos, 0);
    EXPECT_FALSE(c.FullLoaded());
    x.SetHabilitado(true);
    // An individual reload loads x although the group load skipped it. It was the last tile not
    // Loaded, so FullLoaded turns true.
    c.ReloadIndividual(&x, false, TDshbdPrdTp_Mensal, QStringLiteral("03/2024"), 0);
    Esperar(c);
    EXPECT_TRUE(x.Loaded);
    EXPECT_TRUE(c.FullLoaded());
    // Every connection the loads opened is gone.
    EXPECT_EQ(Conexoes(), lAntes);
}

TEST_F(ControladorDashboard, CacheUsadoPor25MinutosForcadoERecalculado)
{
    TOtr_DashboardItemControllerFMX c;
    TileTeste t(TDshbdIt_VendasTotal, ThrdGrp_1);
    c.Add(&t);
    const auto Carregar = [&](bool pForce, qint32 pEmpresa) {
        c.Reload(pForce, TDshbdPrdTp_Mensal, QStringLiteral("03/2024"), pEmpresa);
        Esperar(c);
    };
    Carregar(false, 0);
    EXPECT_EQ(t.Calculos, 1);
    // Company 0 means all companies and is stored as null, so the row has to be looked up with "is
    // null" and not with "= 0".
    const QString lLinha = QStringLiteral(
        "select count(*) from CACHE_DASHBOARD where TIPO = 1 and MES_ANO = '03/2024' and FK_EMPRESA is null and "
        "FK_USUARIO is null and DATA_ATUALIZACAO is not null");
    EXPECT_EQ(Valor(lLinha).AsInteger(), 1);
    const TDateTime lGravado = Valor(QStringLiteral("select DATA_ATUALIZACAO from CACHE_DASHBOARD")).AsDateTime();
    ASSERT_TRUE(t.DataDados().has_value());
    // Within 25 minutes: no computation, the row's time shown.
    Carregar(false, 0);
    EXPECT_EQ(t.Calculos, 1);
    ASSERT_TRUE(t.DataDados().has_value());
    // TDateTime counts in days, so 1/86400000 is one millisecond and the tolerance is two. The
    // tile has to show the time the row was written, not the time of this load.
    EXPECT_NEAR(*t.DataDados(), lGravado, 1.0 / 86400000 * 2);
    // The reload button forces and overwrites the same row.
    Carregar(true, 0);
    EXPECT_EQ(t.Calculos, 2);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CACHE_DASHBOARD")).AsInteger(), 1);
    // The second document replaced the first: N went from 1 to 2 while the row count stayed at 1.
    EXPECT_TRUE(Valor(QStringLiteral("select METADATA from CACHE_DASHBOARD")).AsString().contains(QStringLiteral("\"N\": 2")));
    // A row 26 minutes old is computed again.
    Executar(QStringLiteral("update CACHE_DASHBOARD set DATA_ATUALIZACAO = dateadd(-26 minute to current_timestamp)"));
    Carregar(false, 0);
    // The update needs no filter because the table still holds a single row.
    EXPECT_EQ(t.Calculos, 3);
    // Another company is another row, with its id.
    Carregar(false, 9001);
    // The row for all companies was written a moment ago, yet company 9001 computes its own: the
    // company is part of the key.
    EXPECT_EQ(t.Calculos, 4);
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from CACHE_DASHBOARD where FK_EMPRESA = 9001")).AsInteger(), 1);
}

}  // namespace

namespace {

// Two workstations on the kit's private server: what one computed, the other reads.
TEST(CacheDashboardServidor, LinhaGravadaPorUmaEstacaoServeAOutra)
{
    TBaseNoServidor s(QStringLiteral("cache-dashboard"));
    // Without a server the test is skipped with the reason; a server whose database cannot be
    // prepared is a failure instead.
    if (!s.Servidor)
        GTEST_SKIP() << s.Motivo.toStdString();
    ASSERT_TRUE(s.Pronta()) << s.Erro.toStdString();
    // The first workstation: its default database on the server, its tiles loaded by the loader.
    ASSERT_TRUE(s.Conectar(*TBaseDadosPadrao::BD()));
    {
        // The inner block destroys the tile and the controller before the default database is
        // disconnected.
        TOtr_DashboardItemControllerFMX c;
        TileTeste t(TDshbdIt_VendasTotal, ThrdGrp_2);
        c.Add(&t);
        c.Reload(false, TDshbdPrdTp_Anual, QStringLiteral("2024"), 0);
        // The same wait as Esperar, repeated because this test has no fixture.
        while (c.ThreadsAtivas() > 0 || c.isLoading())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        ASSERT_TRUE(t.Erro().isEmpty()) << t.Erro().toStdString();
        EXPECT_EQ(t.Calculos, 1);
    }
    TBaseDadosPadrao::BD()->Desconectar(true);
    // The second: a connection of its own, the same tile kind, company and period.
    TAbsDataBase lOutra;
    ASSERT_TRUE(s.Conectar(lOutra));
    std::unique_ptr<TAbsTransaction> tr(lOutra.GetNewAbsTransaction());
    tr->AddReadOnly();
    std::unique_ptr<TAbsQuery> q(tr->GetNewAbsQuery());
    // A different thread group from the first tile's: the group plays no part in finding the row.
    TileTeste t2(TDshbdIt_VendasTotal, ThrdGrp_1);
    // Called directly on this thread, without a controller, so the result depends only on lOutra
    // and the stored row.
    t2.onLoading(tr.get(), q.get(), false, TDshbdPrdTp_Anual, QStringLiteral("2024"), 0);
    // This check is what proves the cache was used. N alone would not, since a first computation
    // by t2 would also give 1.
    EXPECT_EQ(t2.Calculos, 0);
    EXPECT_TRUE(t2.DataDados().has_value());
    EXPECT_EQ(t2.MetaData().object().value(QStringLiteral("N")).toInt(), 1);
    lOutra.Desconectar(true);
}

}  // namespace
