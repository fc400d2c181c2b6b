/*
 * Drives the dashboard screen by keyboard over seeded sales or customers and checks the labels,
 * charts and reports that come out. The usual path is to seed the rows, set the current user, show
 * the screen, wait for the tile threads, choose a period, reload and wait again before reading a
 * label. TelaDashboardClientes replaces only the rows, while TelaDashboardOperador sets up a user
 * without the sales permission and leaves the screen to its tests. Printing is watched through
 * static viewer hooks, which each test replaces and then restores.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QGraphicsBlurEffect>
#include <QTest>

#include "BaseLogin.h"
#include "PeloTeclado.h"
#include "../../tests/ClientesDashboard.h"
#include "../../tests/VendasDashboard.h"
#include "dashboard/forms/uFrm_DashClientes.h"
#include <QMenu>
#include <QTimer>
#include <QBarSet>
#include <QPieSeries>
#include <QScrollArea>
#include "dashboard/forms/uFrm_DashVendasFiguras.h"
#include "dashboard/forms/uFrm_DashVendasGeralFMX.h"
#include "dashboard/forms/uFrm_DashboardFiltros.h"
#include "dashboard/forms/ufOtr_Dashboard.h"
#include "dashboard/forms/RegistrarFormulariosDashboard.h"
#include "dashboard/forms/ufOtr_DashboardFMX.h"
#include "principal/forms/uTOtr_MainController.h"
#include "TRegistroFormularios.h"
#include "login/bPZ_ControleUsuario.h"
#include "uT_ModulosSistema.h"
#include "dashboard/uTOtr_DashboardItemControllerFMX.h"
#include "relatorio/uTRel_Visualisador.h"
#include "reports/TRelItem.h"
#include "reports/TRelatorio.h"
#include "uT_TipoComumException.h"

namespace {

class TelaDashboard : public BaseLogin {
protected:
    // The rows, the user and the settings must be in place before Show, because showing the screen
    // starts the first load. Dados is virtual and is called from here rather than from a
    // constructor, so a derived fixture's rows are the ones used.
    void SetUp() override
    {
        BaseLogin::SetUp();
        Dados([this](const QString &pSQL) { Executar(pSQL); });
        DadosGerais->UsuarioAtual()->ID = NovoUsuario(QStringLiteral("CHEFE"), QStringLiteral("CHEFE1"), 1);
        GSysCfgLoader()->Load(GSysCfg());
        FTela = TComponent::Create<TfOtr_Dashboard>(nullptr);
        FTela->resize(1366, 900);
        FTela->Show();
        Esperar();
    }
    // Waits first, because a running load still reports to the tiles and Esperar itself goes
    // through FTela. The screen is then deleted before the base fixture takes down what it reads
    // from.
    void TearDown() override
    {
        Esperar();
        delete FTela;
        BaseLogin::TearDown();
    }
    // Tiles finish through the event loop, so sleeping would not help: events are handled in
    // slices of up to 10 ms until no thread is active and the controller is not loading. The last
    // call delivers what the final thread left queued.
    void Esperar()
    {
        TOtr_DashboardItemControllerFMX *c = FTela->FForm->DashController();
        while (c->ThreadsAtivas() > 0 || c->isLoading())
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        QApplication::processEvents();
    }
    // The combo box reached by Tab order stand-in: focused, then its item chosen by keys.
    void Escolher(QComboBox *pCombo, const QString &pTexto)
    {
        // Home goes to the first entry and Down moves one at a time until the text matches, with
        // at most count() presses. A text that is not in the list fails the assertion, which
        // leaves only this helper and not the test.
        pCombo->setFocus();
        QApplication::processEvents();
        QTest::keyClick(pCombo, Qt::Key_Home);
        for (int i = 0; i < pCombo->count() && pCombo->currentText() != pTexto; ++i)
            QTest::keyClick(pCombo, Qt::Key_Down);
        ASSERT_EQ(pCombo->currentText(), pTexto);
    }
    // The rows the screen shows.
    virtual void Dados(const std::function<void(const QString &)> &pExecutar) { VendasDoDashboard(pExecutar); }
    // Created without a parent, so TearDown has to delete it.
    TfOtr_Dashboard *FTela = nullptr;
};

TEST_F(TelaDashboard, MesEscolhidoPeloTecladoRecarregaOsCardsELembraOFiltro)
{
    TFrm_DashboardFiltros *f = FTela->Frm_DashboardFiltros1;
    TfOtr_DashboardFMX *p = FTela->FForm;
    EXPECT_EQ(FTela->Lbl_TituloTela->text(), QStringLiteral("Gráficos de Venda"));
    EXPECT_TRUE(p->DashController()->FullLoaded());
    EXPECT_EQ(f->Memoria().Procurar(TDshbdFltr_FiltroVendas)->FPeriodoTipo, TDshbdPrdTp_Mensal);
    EXPECT_EQ(f->CmbBox_Empresas->currentText(), QStringLiteral("Todas"));

    struct Passo {
        const char *tipo, *mes, *ano;
        const char *periodo, *total, *faturado, *anterior;
        bool mesHabilitado;
    };
    // The year holds March's sales and 110,00 more (840,50 against 730,50), and 60,00 more billed,
    // so a tile that ignored the change of period would show the wrong row's value. In the yearly
    // step the month box is disabled and its text is not used.
    const Passo kPassos[] = {
        {"Mensal", "Março", "2024", "03/2024", "R$730,50", "R$400,00", "vs mês anterior", true},
        {"Anual", "Março", "2024", "2024", "R$840,50", "R$460,00", "vs ano anterior", false},
    };
    for (const Passo &s : kPassos) {
        SCOPED_TRACE(s.periodo);
        // The period type is chosen first because it decides whether the month box is enabled and
        // can take keys.
        Escolher(f->CmbBox_Tipo, QString::fromUtf8(s.tipo));
        EXPECT_EQ(f->CmbBox_Meses->isEnabled(), s.mesHabilitado);
        if (s.mesHabilitado)
            Escolher(f->CmbBox_Meses, QString::fromUtf8(s.mes));
        Escolher(f->CmbBox_Anos, QString::fromUtf8(s.ano));
        f->Btn_Recarregar->setFocus();
        QTest::keyClick(f->Btn_Recarregar, Qt::Key_Space);
        Esperar();
        EXPECT_EQ(f->Periodo(), QString::fromUtf8(s.periodo));
        // The sold and the billed tile both name their label Lbl_TotalVendido; the tile tells them
        // apart.
        EXPECT_EQ(p->Frm_DashVendasTotalFMX->Lbl_TotalVendido->text(), QString::fromUtf8(s.total));
        EXPECT_EQ(p->Frm_DashTotalFaturadoFMX->Lbl_TotalVendido->text(), QString::fromUtf8(s.faturado));
        EXPECT_EQ(p->Frm_DashVendasTotalFMX->Lbl_Anterior->text(), QString::fromUtf8(s.anterior));
        EXPECT_TRUE(p->Frm_DashVendasTotalFMX->Lbl_Atualizado->text().startsWith(QStringLiteral("Atualizado em ")));
        EXPECT_TRUE(p->Frm_DashVendasTotalFMX->Lbl_Erro->text().isEmpty());
    }
    // Both companies sold in 2024: two series.
    EXPECT_EQ(p->Frm_DashVendasGeralFMX->Grafico()->series().size(), 2);
    EXPECT_TRUE(p->Frm_DashVendasGeralFMX->Lbl_SemInformacoes->isHidden());
    const QString lPasta = QStringLiteral(ZELNAR_BUILD_DIR);
    FTela->grab().save(QDir(lPasta).filePath(QStringLiteral("dashboard_vendas.png")));

    // Back to March: the memory keeps the month's index and the year.
    Escolher(f->CmbBox_Tipo, QStringLiteral("Mensal"));
    Escolher(f->CmbBox_Meses, QStringLiteral("Março"));
    QTest::keyClick(f->Btn_Recarregar, Qt::Key_Space);
    Esperar();
    // The month is kept as its index counted from zero, so March is 02 here although Periodo()
    // shows 03/2024.
    EXPECT_EQ(f->Memoria().Procurar(TDshbdFltr_FiltroVendas)->FMesAno, QStringLiteral("02/2024"));
    // July is chosen but not reloaded, so the memory still holds March and CheckFiltroCache puts
    // March back. Only a reload makes a choice remembered.
    Escolher(f->CmbBox_Meses, QStringLiteral("Julho"));
    f->CheckFiltroCache(TDshbdFltr_FiltroVendas);
    EXPECT_EQ(f->CmbBox_Meses->currentText(), QStringLiteral("Março"));

    // Printing while a load runs is refused with the waiting message.
    f->Btn_RecarregarClick();
    // No events are handled between the click and this check, so the load cannot be finished yet
    // and the refusal does not depend on timing. TearDown waits for it to end.
    ASSERT_TRUE(p->DashController()->isLoading());
    try {
        f->Btn_PrintClick();
        ADD_FAILURE() << "printed while loading";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Aguarde o termino do carregamento para imprimir o dashboard!"));
    }
}

TEST_F(TelaDashboard, PaginaImpressaNaoDeixaAImagemTemporaria)
{
    // A folder of its own starts empty, so a picture left behind by the print is the only thing
    // the last check could find.
    QTemporaryDir d;
    TfOtr_DashboardFMX::PastaTemporaria() = d.path();
    const TRel_Visualisador::TJanelas lAntes = TRel_Visualisador::Janelas();
    QString lCaption;
    double lAltura = 0;
    // Starts as a copy of the current hooks, so only Abrir is replaced.
    TRel_Visualisador::TJanelas j = lAntes;
    j.Abrir = [&](const TVisualizacao &v) {
        lCaption = v.Caption;
        lAltura = v.Relatorio->ItemPorNome(QStringLiteral("ppPrintDashboard"))->Altura();
        // No window opens here to release the data module when it closes, so the handler does it,
        // after reading what it needs from the report.
        TRel_Visualisador::LiberarDataModule(v.DataModule);
    };
    TRel_Visualisador::SetJanelas(j);
    FTela->FForm->Print(QStringLiteral("LOJA A"));
    // The lambda refers to locals of this test, so the saved hooks return before they go out of
    // scope.
    TRel_Visualisador::SetJanelas(lAntes);
    TfOtr_DashboardFMX::PastaTemporaria().clear();
    EXPECT_TRUE(lCaption.contains(QStringLiteral("Impressão de Dashboard"))) << lCaption.toStdString();
    // Both rows are in the picture, not only what the window shows: taller than one row.
    EXPECT_GT(lAltura, 100);
    EXPECT_TRUE(QDir(d.path()).entryList(QDir::Files).isEmpty());
}

}  // namespace

namespace {

// Built on BaseLogin and not on TelaDashboard, because one test opens a blocked screen by itself
// and the other prints without any dashboard screen.
class TelaDashboardOperador : public BaseLogin {
protected:
    void SetUp() override
    {
        BaseLogin::SetUp();
        VendasDoDashboard([this](const QString &pSQL) { Executar(pSQL); });
        // An operator refused the general sales report (1: no).
        ASSERT_TRUE(TPZ_ControleUsuario::VerificaModulos(ModulosSistema(), false));
        const int u = NovoUsuario(QStringLiteral("OPERADOR"), QStringLiteral("OPERA1"));
        PermissaoModulo(u, QStringLiteral("TfRel_VendasGeral"), 1);
        DadosGerais->UsuarioAtual()->ID = u;
        GSysCfgLoader()->Load(GSysCfg());
    }
};

TEST_F(TelaDashboardOperador, SemPermissaoVeOAvisoENadaCarrega)
{
    auto *f = TComponent::Create<TfOtr_Dashboard>(nullptr);
    f->resize(1200, 800);
    f->Show();
    // One pass over the events is enough here: a blocked screen starts no load to wait for.
    QApplication::processEvents();
    TfOtr_DashboardFMX *p = f->FForm;
    EXPECT_TRUE(p->Bloqueada());
    EXPECT_TRUE(p->EfeitoBlur->isEnabled());
    EXPECT_TRUE(p->Lbl_Permissao->text().startsWith(QStringLiteral("Permissão:RELATÓRIO - GERAL DE VENDAS (")));
    EXPECT_EQ(p->DashController()->ThreadsAtivas(), 0);
    // The sales button hides the filter bar and still loads nothing.
    QTest::keyClick(f->Btn_DashboardVendas, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_TRUE(f->Pnl_Filtros->isHidden());
    EXPECT_EQ(p->DashController()->ThreadsAtivas(), 0);
    // Each tile is checked on its own, since a thread count of zero could also mean that a load
    // had already ended.
    for (TFrm_ItemDashboardFMX *t : p->Tiles()) {
        EXPECT_FALSE(t->Habilitado());
        EXPECT_FALSE(t->Loaded);
    }
    // The print button does nothing for him.
    EXPECT_NO_THROW(f->Frm_DashboardFiltros1->Btn_PrintClick());
    f->grab().save(QDir(QStringLiteral(ZELNAR_BUILD_DIR)).filePath(QStringLiteral("dashboard_sem_permissao.png")));
    delete f;
}

TEST_F(TelaDashboardOperador, ImpressaoDaAbaTituladaTelaComACaption)
{
    RegistrarFormulariosDashboard();
    // Calling an empty std::function throws, so the test stops here if the registration did not
    // set the hook.
    ASSERT_TRUE(TOtr_MainControllerGenerica::ImprimirAba());
    QTemporaryDir d;
    // A real JPEG is written so that the report has a picture to load.
    QImage i(640, 480, QImage::Format_RGB32);
    i.fill(Qt::gray);
    const QString lArquivo = d.filePath(QStringLiteral("aba.jpg"));
    ASSERT_TRUE(i.save(lArquivo, "JPG"));
    const TRel_Visualisador::TJanelas lAntes = TRel_Visualisador::Janelas();
    QString lCaption;
    TRel_Visualisador::TJanelas j = lAntes;
    j.Abrir = [&](const TVisualizacao &v) {
        lCaption = v.Caption;
        TRel_Visualisador::LiberarDataModule(v.DataModule);
    };
    TRel_Visualisador::SetJanelas(j);
    TOtr_MainControllerGenerica::ImprimirAba()(QStringLiteral("Cadastro de Produtos"), lArquivo);
    TRel_Visualisador::SetJanelas(lAntes);
    // Both hooks are static and were set by the registration; they are emptied so that later tests
    // start without them.
    TOtr_MainControllerGenerica::ImprimirAba() = nullptr;
    TOtr_DashboardItemControllerFMX::SendException() = nullptr;
    EXPECT_TRUE(lCaption.contains(QStringLiteral("Tela :Cadastro de Produtos"))) << lCaption.toStdString();
}

}  // namespace

namespace {

// The customer tiles on the screen, over the customers of ClientesDashboard.h: March
// 2024 is a past month for the server, so the windows run to the 31st.
class TelaDashboardClientes : public TelaDashboard {
protected:
    // Only the rows differ; the user, the screen and the waiting are inherited.
    void Dados(const std::function<void(const QString &)> &pExecutar) override { ClientesDoDashboard(pExecutar); }
};

TEST_F(TelaDashboardClientes, MarcoDe2024PeloTecladoEOsGraficosDeClientesImpressos)
{
    TFrm_DashboardFiltros *f = FTela->Frm_DashboardFiltros1;
    TfOtr_DashboardFMX *p = FTela->FForm;
    // The count covers the sales tiles as well as the customer ones, so adding a tile to the
    // screen changes it.
    EXPECT_EQ(p->Tiles().size(), 11);
    Escolher(f->CmbBox_Tipo, QStringLiteral("Mensal"));
    Escolher(f->CmbBox_Meses, QStringLiteral("Março"));
    Escolher(f->CmbBox_Anos, QStringLiteral("2024"));
    f->Btn_Recarregar->setFocus();
    QTest::keyClick(f->Btn_Recarregar, Qt::Key_Space);
    Esperar();
    for (TFrm_ItemDashboardFMX *t : p->Tiles())
        EXPECT_TRUE(t->Erro().isEmpty()) << t->Lbl_Titulo->text().toStdString() << ": " << t->Erro().toStdString();

    // The map: Sudeste leads with 900 of 1300 (69 %), then Nordeste and Sul; the two
    // regions without sales close the list.
    TFrm_DashVendaClienteRegiaoFMX *m = p->Frm_DashVendaClienteRegiaoFMX;
    EXPECT_EQ(m->OrdemLista(), (QStringList{"Sudeste", "Nordeste", "Sul", "CentroOeste", "Norte"}));
    EXPECT_EQ(m->findChild<QLabel *>(QStringLiteral("Lbl_VendasSudeste"))->text(), QStringLiteral("3 vendas"));
    EXPECT_EQ(m->findChild<QLabel *>(QStringLiteral("Lbl_VendasSudesteValor"))->text(), QStringLiteral("R$900,00"));
    // A region without sales has its own text, with a capital V, unlike the counted "3 vendas".
    EXPECT_EQ(m->findChild<QLabel *>(QStringLiteral("Lbl_VendasNorte"))->text(), QStringLiteral("0 Vendas"));
    // Index 3 is Sudeste: 900 / 1300 = 69.23, shown without decimals, while the colour below is
    // worked out from the unrounded share.
    EXPECT_EQ(m->Mapa->Nome(3), QStringLiteral("69%"));
    EXPECT_EQ(m->Mapa->Cor(3), TFrm_DashVendaClienteRegiaoFMX::CorRegiao(69.23));
    // 3.8 % darkens by the minimum, 5.
    EXPECT_EQ(m->Mapa->Cor(4), QColor(169, 208, 250));
    EXPECT_EQ(m->Mapa->Nome(0), QStringLiteral("0%"));

    TFrm_DashVendaTopClientesFMX *t = p->Frm_DashVendaTopClientesFMX;
    EXPECT_EQ(t->findChild<QLabel *>(QStringLiteral("Lbl_Cliente1"))->text(), QStringLiteral("101 - SP"));
    EXPECT_EQ(t->findChild<QLabel *>(QStringLiteral("Lbl_ValorCliente1"))->text(), QStringLiteral("R$700,00"));
    // 700 is 53,44 % of 1310 and would be 53,85 % of the map's 1300, so the two tiles do not share
    // the same base.
    EXPECT_EQ(t->findChild<QLabel *>(QStringLiteral("Lbl_PercentualCliente1"))->text(), QStringLiteral("53,44%"));
    // Six customers fill six panels, and the first unused one must be hidden rather than left
    // blank.
    EXPECT_FALSE(t->findChild<QWidget *>(QStringLiteral("Pnl_Cliente6"))->isHidden());
    EXPECT_TRUE(t->findChild<QWidget *>(QStringLiteral("Pnl_Cliente7"))->isHidden());
    EXPECT_TRUE(t->Lbl_SemInformacoes->isHidden());

    EXPECT_EQ(p->Frm_DashNovosClientesFMX->Lbl_TotalVendido->text(), QStringLiteral("2"));
    EXPECT_EQ(p->Frm_DashNovosClientesFMX->Lbl_TotalVendidoAnt->text(), QStringLiteral("1"));
    // Growth over the previous month: (2 - 1) / 1 = 100 %.
    EXPECT_EQ(p->Frm_DashNovosClientesFMX->Lbl_Percentual->text(), QStringLiteral("100,0%"));
    // Six buyers at 60 % correspond to a base of ten customers.
    EXPECT_EQ(p->Frm_DashVendasClienteAtivacaoFMX->Lbl_Percentual->text(), QStringLiteral("60%"));
    EXPECT_EQ(p->Frm_DashVendasClienteAtivacaoFMX->Pgrs_Cliente->Valor(), 60);
    EXPECT_EQ(p->Frm_DashVendasClienteAtivacaoFMX->Lbl_Cliente->text(),
              QStringLiteral("6 clientes compraram no mes selecionado"));
    // Six orders to existing customers, one to a new one (14 %): two slices.
    QPieSeries *s = p->Frm_DashVendaClientesNovosAntigosFMX->SeriePie;
    // Must hold before the slices are read by index.
    ASSERT_EQ(s->count(), 2);
    EXPECT_DOUBLE_EQ(s->slices()[0]->value(), 6);
    EXPECT_DOUBLE_EQ(s->slices()[1]->value(), 1);
    // Today's portfolio: the seven buyers' last sale is more than a year old.
    TFrm_DashCarteiraClientesFMX *c = p->Frm_DashCarteiraClientesFMX;
    // The shares fit nine customers split 7, 1 and 1: 77.8, 11.1 and 11.1 %, rounded to 78, 11 and
    // 11. This tile counts from today and not from the chosen month.
    EXPECT_DOUBLE_EQ(c->ValorSerie(2), 78);
    EXPECT_DOUBLE_EQ(c->ValorSerie(3), 11);
    EXPECT_DOUBLE_EQ(c->ValorSerie(4), 11);
    EXPECT_DOUBLE_EQ(c->ValorSerie(0), 0);
    // Grabs the widget inside the scroll area, so tiles scrolled out of view are in the picture
    // too.
    p->Scrl_Venda->widget()->grab().save(QDir(QStringLiteral(ZELNAR_BUILD_DIR)).filePath(QStringLiteral("dashboard_clientes.png")));

    // The print menu by keys: its third row prints the customers' set.
    const TRel_Visualisador::TJanelas lAntes = TRel_Visualisador::Janelas();
    QString lRelatorio, lEmpresa;
    TRel_Visualisador::TJanelas j = lAntes;
    j.Abrir = [&](const TVisualizacao &v) {
        lRelatorio = v.Relatorio->Nome();
        TRel_Visualisador::LiberarDataModule(v.DataModule);
    };
    TRel_Visualisador::SetJanelas(j);
    // Set before the key press because the open menu runs its own event loop and holds the test
    // inside keyClick; the timer fires in that loop and sends the keys that close the menu.
    QTimer::singleShot(50, [] {
        QWidget *lMenu = QApplication::activePopupWidget();
        ASSERT_NE(lMenu, nullptr);
        // Nothing is highlighted when the menu opens, so the first Down reaches row one and the
        // third reaches row three; Return triggers it.
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
            QTest::keyClick(lMenu, k);
    });
    f->Btn_Print->setFocus();
    QTest::keyClick(f->Btn_Print, Qt::Key_Space);
    QApplication::processEvents();
    TRel_Visualisador::SetJanelas(lAntes);
    // The report's name shows which set was printed; a wrong row would give another name, and a
    // menu that never opened an empty one.
    EXPECT_EQ(lRelatorio, QStringLiteral("ppReportCliente"));
}

}  // namespace
