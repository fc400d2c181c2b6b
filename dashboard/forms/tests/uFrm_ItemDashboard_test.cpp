/*
 * Exercises desktop dashboard tiles with and without the controller that loads them. TileMesa
 * stands in for a real tile: it reads or throws in onLoading and records in onLoadComplete what
 * state it found. The first test runs two thread groups through a controller, with one tile
 * failing, and checks the warning, the report, the tiles' final state and the number of open
 * connections. The second drives one tile directly through disabled and enabled. Loading is
 * asynchronous, so results are read after Esperar has pumped events until the controller is idle.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLayout>

#include "BaseLogin.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "dashboard/forms/uFrm_ItemDashboard.h"
#include "dashboard/forms/uFrm_ItemDashboardFMX.h"
#include "dashboard/uTOtr_DashboardItemController.h"
#include "uT_TipoComumException.h"

namespace {

// A desktop tile of the test: one statement on its group's connection, or a failure.
class TileMesa : public TFrm_ItemDashboard {
public:
    TileMesa(bool pFalha, TThreadGroup pGrupo = ThrdGrp_1) : TFrm_ItemDashboard(nullptr), FFalha(pFalha)
    {
        ConfigurarItem(QStringLiteral("Teste"), TDshbdIt_VendasTotal, QColor(0x34BA54));
        // Assigned after ConfigurarItem, so pGrupo is the value that stands.
        FThreadGroup = pGrupo;
    }
    void onLoading(TAbsTransaction *t, TAbsQuery *q, bool, TDashboardPeriodoTipo, const QString &, qint32) override
    {
        if (FFalha)
            throw TExceptionErroInterno(QStringLiteral("consulta quebrada"));
        Linhas = LerPelaConexao(t, q);
    }
    void onLoadComplete(TAbsTransaction *, TAbsQuery *, TDashboardPeriodoTipo) override
    {
        ++Completos;
        // isHidden tells whether the panel itself was hidden; isVisible would be false for any
        // tile whose window was never shown, as in the group test.
        ConteudoAParecerNaChegada = !Pnl_Conteudo->isHidden();
    }
    int Linhas = 0;
    int Completos = 0;
    // Starts true, so a false value proves both that onLoadComplete ran and that the content was
    // hidden then.
    bool ConteudoAParecerNaChegada = true;

private:
    bool FFalha;
};

class TileDesktop : public BaseLogin {
protected:
    // Keeps this thread's event loop turning, in slices of at most 10 ms, until no thread is
    // active and no load is pending. Blocking here instead would hold back anything queued for
    // this thread.
    void Esperar(TOtr_DashboardItemController &c)
    {
        while (c.ThreadsAtivas() > 0 || c.isLoading())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    int Conexoes() { return ConexoesAbertas(); }
};

// The first failure of a group says so at once and stops the group; the content of
// every tile of the group stays hidden until the group ends.
TEST_F(TileDesktop, FalhaAvisaNaHoraEParaOGrupo)
{
    TOtr_DashboardItemController c;
    // The failing tile sits between two good ones of the same group: a loads before the failure
    // and d is never reached. x is in another group, so it must load regardless.
    TileMesa a(false), b(true), d(false), x(false, ThrdGrp_2);
    std::vector<QString> lReportados;
    // The hook is static and captures a local vector by reference, so it is cleared below, before
    // the vector goes out of scope.
    TOtr_DashboardItemController::SendException() = [&](const std::exception &E, const QString &pClasse) {
        lReportados.push_back(pClasse + QStringLiteral(": ") + QString::fromUtf8(E.what()));
    };
    for (TileMesa *t : {&a, &b, &d, &x})
        c.Add(t);
    // Baseline for the last check: after the failed group and the single reload, as many
    // connections must be open as before.
    const int lAntes = Conexoes();
    Dialogos lAviso;
    c.Reload(false, TDshbdPrdTp_Mensal, QStringLiteral("03/2024"), 0);
    // Every group is marked before any thread starts.
    EXPECT_TRUE(c.isLoading());
    EXPECT_TRUE(a.Loading());
    EXPECT_FALSE(a.Btn_Recarregar->isEnabled());
    Esperar(c);
    TOtr_DashboardItemController::SendException() = nullptr;

    // Asserts the count first because the next lines index the first text.
    ASSERT_EQ(lAviso.Textos.size(), 1);
    EXPECT_TRUE(lAviso.Textos[0].contains(QStringLiteral("Ocorreu um erro ao realizar a consulta:")));
    EXPECT_TRUE(lAviso.Textos[0].contains(QStringLiteral("TileMesa")));
    EXPECT_TRUE(lAviso.Textos[0].contains(QStringLiteral("consulta quebrada")));
    ASSERT_EQ(lReportados.size(), 1u);
    EXPECT_TRUE(lReportados[0].startsWith(QStringLiteral("TOtr_DashboardItemController: ")));

    EXPECT_TRUE(a.Loaded);
    EXPECT_EQ(a.Completos, 1);
    EXPECT_EQ(a.Linhas, 1);
    EXPECT_FALSE(a.ConteudoAParecerNaChegada);
    EXPECT_FALSE(b.Loaded);
    EXPECT_FALSE(d.Loaded);
    EXPECT_EQ(d.Completos, 0);
    EXPECT_TRUE(x.Loaded);
    EXPECT_FALSE(c.FullLoaded());
    // The end of the group gave every tile back its content and reload button.
    for (TileMesa *t : {&a, &b, &d, &x}) {
        EXPECT_FALSE(t->Pnl_Conteudo->isHidden());
        EXPECT_TRUE(t->Progress->isHidden());
        EXPECT_TRUE(t->Btn_Recarregar->isEnabled());
        EXPECT_FALSE(t->Loading());
    }
    // The tile left unloaded loads alone, by its reload button.
    d.Btn_Recarregar->click();
    Esperar(c);
    EXPECT_TRUE(d.Loaded);
    EXPECT_EQ(Conexoes(), lAntes);
}

TEST_F(TileDesktop, DesabilitadoMostraAImagemERecusaCarga)
{
    TileMesa t(false);
    QPixmap lImagem(64, 64);
    lImagem.fill(Qt::red);
    t.Img_SemPermissao << lImagem;
    t.resize(400, 250);
    // Shown and resized, so that the layout gives real heights for the comparison with Pnl_Geral
    // below.
    t.show();
    t.SetHabilitado(false);
    QApplication::processEvents();
    ASSERT_NE(t.ImagemDesabilitado(), nullptr);
    EXPECT_FALSE(t.ImagemDesabilitado()->isHidden());
    EXPECT_TRUE(t.Pnl_Titulo->isHidden());
    EXPECT_TRUE(t.Pnl_Conteudo->isHidden());
    EXPECT_EQ(t.Pnl_Geral->layout()->contentsMargins(), QMargins(10, 10, 10, 10));
    // Over the whole content area.
    EXPECT_GT(t.ImagemDesabilitado()->height(), t.Pnl_Geral->height() / 2);
    // A disabled tile refuses the load by returning false, even when asked directly and not
    // through a controller.
    EXPECT_FALSE(t.Reload(false, TDshbdPrdTp_Mensal, QStringLiteral("03/2024"), 0));
    t.SetHabilitado(true);
    EXPECT_TRUE(t.ImagemDesabilitado()->isHidden());
    EXPECT_FALSE(t.Pnl_Titulo->isHidden());
    EXPECT_TRUE(t.Btn_Recarregar->isEnabled());
    // Enabling brings back the uneven margins that the 10 pixel frame of the disabled picture had
    // replaced.
    EXPECT_EQ(t.Pnl_Geral->layout()->contentsMargins(), QMargins(0, 0, 6, 6));
}

}  // namespace
