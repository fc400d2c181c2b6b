/*
 * Runs the whole program twice on one temporary installation and compares what the second run
 * shows with rows written during the first. The first run's callback inserts orders, an invoice
 * and a customer, then opens the theme dialog. The second logs in again, reads the dashboard
 * tiles, changes the month filter, reloads and prints. Each callback works while the program is
 * running and leaves what it saw in local variables, which are checked after the program has
 * ended. The two runs must keep this order and share the same program path, since the second
 * depends on the first one's database.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "EntrarNoLogin.h"
#include "JanelaPrincipal.h"
#include "NovaPasta.h"
#include "TAplicacaoGuardada.h"
#include "TBaseDadosPadrao.h"
#include "TCoresSistema.h"
#include "TextoDialogo.h"
#include "ZelnarPrograma.h"
#include "dashboard/forms/uFrm_DashVendasFiguras.h"
#include "dashboard/forms/uFrm_DashboardFiltros.h"
#include "dashboard/forms/ufOtr_Dashboard.h"
#include "dashboard/forms/uFrm_DashClientes.h"
#include "dashboard/forms/ufOtr_DashboardFMX.h"
#include "dashboard/uTOtr_DashboardItemControllerFMX.h"
#include "principal/forms/uTOtr_MainController.h"
#include "relatorio/uTRel_Visualisador.h"

// zelnar on a new database: ADMIN picks the dashboard theme ("Ocean Blue") by keys and
// sales are on file; at the next login the dashboard window shows "Meu Sistema" with the
// sales tiles with those totals, the previous month chosen by keys reloads them, and
// the print button opens the preview of the page.

namespace {

// Two conditions are needed: the controller is not loading and its thread count is back to zero.
// The wait is limited to 20000, and nothing is returned, so a load that takes longer shows up in
// the values the caller reads next.
void Esperar(TfOtr_Dashboard *d)
{
    Aguardar([d] { return !d->FForm->DashController()->isLoading() && d->FForm->DashController()->ThreadsAtivas() == 0; },
             20000);
    // One more pass of the event loop lets updates queued by the finished threads reach the labels
    // before they are read.
    QApplication::processEvents();
}

}  // namespace

TEST(DashboardPeloOperador, MeuSistemaMostraAsVendasETrocaOMesPeloTeclado)
{
    // The first run changes the colours held by CoresSistemaAtual(), which outlive that run. This
    // object copies them at the start and puts them back in its destructor, so other tests in the
    // process see the colours they had before.
    struct TVoltarTema {
        TCoresSistema Cores = CoresSistemaAtual();
        ~TVoltarTema() { CoresSistemaAtual() = Cores; }
    } lVoltar;
    QTemporaryDir lPasta;
    // Both runs below receive this path. The folder is removed when lPasta goes out of scope at
    // the end of the test.
    const QString lPrograma = NovaPasta(lPasta);
    {
        // The answers follow the order in which the dialogs come up: the login, the theme choice,
        // then the message after saving, closed with Enter.
        RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"), true),
                             [&](QWidget *t) {
                                 auto *c = t->findChild<QComboBox *>(QStringLiteral("RzCmb_Tema"));
                                 if (!c)
                                     return;
                                 // findText gives -1 for a text that is not in the list, and
                                 // setting that index leaves the combo with no choice.
                                 c->setCurrentIndex(c->findText(QStringLiteral("Ocean Blue")));
                                 auto *b = t->findChild<QPushButton *>(QStringLiteral("BtnSalvar"));
                                 b->setFocus();
                                 QTest::keyClick(b, Qt::Key_Space);
                             },
                             [&](QWidget *a) { Tecla(a, Qt::Key_Return); }});
        FecharJanelaPrincipal lFechar([&](QWidget *w) {
            // This month's and last month's sales of the installation's company.
            TAbsDataBase *b = TBaseDadosPadrao::BD();
            // The company's ID belongs to the new installation, so it is looked up by its
            // CHK_EMPRESA mark and put in place of %1 in the rows below.
            const QString lEmpresa =
                QString::number(b->GetLookup(Variant(QStringLiteral("S")), QStringLiteral("CHK_EMPRESA"),
                                             QStringLiteral("CADASTRO"), QStringLiteral("ID"))
                                    .AsInteger());
            b->ExecuteSQL(nullptr, QStringLiteral("insert into TIPO_PEDIDO (ID, DESCRICAO, TIPO) values (9101, 'VENDA', 0)"));
            // A customer of São Paulo registered today buys them.
            b->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO (ID, RAZAO_SOCIAL, FANTASIA, CHK_CLIENTE, "
                                                  "STATUS, DATA_CADASTRO) values (9500, 'CLIENTE OPERADOR LTDA', "
                                                  "'CLIENTE OPERADOR', 'S', 1, current_timestamp)"));
            b->ExecuteSQL(nullptr, QStringLiteral("insert into CADASTRO_ENDERECO (ID, FK_CADASTRO, TIPO_ENDERECO, UF) "
                                                  "values (9500, 9500, 0, 'SP')"));
            // This month gets 100 + 250.50 = 350.50 and last month 80. The dates are relative to
            // today so that the expected totals hold whenever the test runs.
            const char *const kPedidos[] = {"(9001, %1, 9101, 2, 100, current_date, 9500)",
                                            "(9002, %1, 9101, 4, 250.50, current_date, 9500)",
                                            "(9003, %1, 9101, 2, 80, dateadd(-1 month to current_date), 9500)"};
            for (const char *p : kPedidos)
                b->ExecuteSQL(nullptr, QStringLiteral("insert into PEDIDO (ID, FK_EMPRESA, FK_TIPO_PEDIDO, STATUS, "
                                                      "TOTAL_PEDIDO, DATA_SAIDA_ENTRADA, FK_CADASTRO) values ")
                                           + QString::fromLatin1(p).arg(lEmpresa));
            // The invoice covers order 9002 alone, so the invoiced total is 250.50 while the sold
            // total is 350.50. One arg() call fills both %1 places, FK_EMPRESA and FK_CADASTRO.
            b->ExecuteSQL(nullptr, QStringLiteral("insert into NOTA_FISCAL (ID, FK_PEDIDO, FK_EMPRESA, FK_CADASTRO, "
                                                  "FK_TIPO_PEDIDO, STATUS, TOTAL_NOTA, DATA_COMPETENCIA) values "
                                                  "(9001, 9002, %1, %1, 9101, 1, 250.50, current_date)")
                                       .arg(lEmpresa));
            // The click comes after the inserts and brings up the theme dialog that the second and
            // third answers deal with.
            if (auto *t = w->findChild<QToolButton *>(QStringLiteral("JvArwBtn_CorSistema")))
                t->click();
        });
        // The program's standard output is captured and dropped, which keeps it out of the test's
        // own output.
        testing::internal::CaptureStdout();
        EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
        testing::internal::GetCapturedStdout();
    }

    // These are filled by reference from inside the second run, so they are declared outside its
    // block and survive until the checks at the end.
    QString lJanela, lTotal, lFaturado, lTotalAnterior, lCaption, lErros, lCliente, lSudeste, lNovos;
    int lCarregados = 0;
    bool lMeuSistema = false;
    {
        RespostasDialogos r({Entrar(QStringLiteral("ADMIN"), QStringLiteral("SENHA1"))});
        FecharJanelaPrincipal lFechar([&](QWidget *w) {
            lJanela = w->objectName();
            // Exceptions that reach the application's handler are collected, separated by '|', and
            // make the test fail later through lErros instead of stopping the run.
            Application().OnException = [&](const std::exception &E) {
                lErros += QString::fromUtf8(E.what()) + QLatin1Char('|');
            };
            // The main controller must have finished starting before the dashboard is looked up
            // and clicked.
            Aguardar([] { return TOtr_MainController::getInstance()->Iniciado(); }, 10000);
            w->resize(1366, 768);
            QApplication::processEvents();
            // The window shows "Meu Sistema" as it opens; its dashboard label brings it back.
            auto *lRotulo = w->findChild<QWidget *>(QStringLiteral("Lbl_DashBoard"));
            TfOtr_Dashboard *d = TfOtr_Dashboard::Instancia();
            // Without the label or the screen the rest would use a null pointer. The reason goes
            // into lErros and the callback returns, so the program can still close and the check
            // on lErros reports it.
            if (!lRotulo || !d) {
                lErros += QStringLiteral("sem Lbl_DashBoard ou sem a tela|");
                return;
            }
            QTest::mouseClick(lRotulo, Qt::LeftButton);
            QApplication::processEvents();
            lMeuSistema = d->isVisible();
            Esperar(d);
            TfOtr_DashboardFMX *p = d->FForm;
            lTotal = p->Frm_DashVendasTotalFMX->Lbl_TotalVendido->text();
            lFaturado = p->Frm_DashTotalFaturadoFMX->Lbl_TotalVendido->text();
            lCliente = p->Frm_DashVendaTopClientesFMX->findChild<QLabel *>(QStringLiteral("Lbl_Cliente1"))->text();
            lSudeste = p->Frm_DashVendaClienteRegiaoFMX->findChild<QLabel *>(QStringLiteral("Lbl_VendasSudesteValor"))
                           ->text();
            lNovos = p->Frm_DashNovosClientesFMX->Lbl_TotalVendido->text();
            // A tile counts only when it has loaded and its error text is empty, so a tile that
            // failed lowers the total below eleven.
            for (TFrm_ItemDashboardFMX *t : p->Tiles())
                lCarregados += t->Loaded && t->Erro().isEmpty() ? 1 : 0;
            // Grabbing the scroll area's inner widget draws the whole page, including what is
            // scrolled out of sight; the next picture shows the window as the operator sees it.
            p->Scrl_Venda->widget()->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_dashboard_pagina.png"));
            w->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_dashboard_vendas.png"));
            // The previous month, by keys, and the bar's reload.
            TFrm_DashboardFiltros *f = d->Frm_DashboardFiltros1;
            const QDate lAnterior = QDate::currentDate().addMonths(-1);
            f->CmbBox_Meses->setFocus();
            // Up moves to the month before. January has none above it, so End jumps to December at
            // the bottom of the list.
            QTest::keyClick(f->CmbBox_Meses, lAnterior.month() == 12 ? Qt::Key_End : Qt::Key_Up);
            // The year changes only when the month wrapped. In January 2026 the previous month is
            // December 2025: End picks December, and Down moves one entry on to the earlier year.
            if (lAnterior.year() != QDate::currentDate().year()) {
                f->CmbBox_Anos->setFocus();
                QTest::keyClick(f->CmbBox_Anos, Qt::Key_Down);
            }
            f->Btn_Recarregar->setFocus();
            QTest::keyClick(f->Btn_Recarregar, Qt::Key_Space);
            // The new totals arrive through the same threads, so the label is read only after a
            // second wait.
            Esperar(d);
            lTotalAnterior = p->Frm_DashVendasTotalFMX->Lbl_TotalVendido->text();
            // The print: the viewer's preview of the page.
            const TRel_Visualisador::TJanelas lAntes = TRel_Visualisador::Janelas();
            // Only Abrir is replaced in the copy. The replacement notes the caption and passes the
            // call on to the original, so the preview still opens.
            TRel_Visualisador::TJanelas j = lAntes;
            j.Abrir = [&](const TVisualizacao &v) {
                lCaption = v.Caption;
                lAntes.Abrir(v);
            };
            TRel_Visualisador::SetJanelas(j);
            // The print button's menu, by keys: its first row prints the whole page.
            QTimer::singleShot(50, [] {
                // The timer is armed before the key that opens the menu, so its keys arrive even
                // if the menu holds control until it closes. If no popup is active after 50 ms,
                // nothing is pressed.
                if (QWidget *m = QApplication::activePopupWidget())
                    for (Qt::Key k : {Qt::Key_Down, Qt::Key_Return})
                        QTest::keyClick(m, k);
            });
            f->Btn_Print->setFocus();
            QTest::keyClick(f->Btn_Print, Qt::Key_Space);
            QApplication::processEvents();
            // The replacement refers to locals of this callback, so the original set goes back
            // before they disappear.
            TRel_Visualisador::SetJanelas(lAntes);
            w->grab().save(QStringLiteral(ZELNAR_BUILD_DIR "/operador_dashboard_impressao.png"));
        });
        testing::internal::CaptureStdout();
        EXPECT_EQ(ZelnarPrograma::Executar(lPrograma), 0);
        testing::internal::GetCapturedStdout();
    }
    // The handler captured lErros by reference and must be removed before the test returns.
    Application().OnException = {};
    EXPECT_TRUE(lErros.isEmpty()) << lErros.toStdString();
    EXPECT_EQ(lJanela, QStringLiteral("fMainDashboard2"));
    EXPECT_TRUE(lMeuSistema);
    // 100 + 250.50 from this month; last month's 80 stays out until the filter is moved.
    EXPECT_EQ(lTotal, QStringLiteral("R$350,50"));
    EXPECT_EQ(lFaturado, QStringLiteral("R$250,50"));
    EXPECT_EQ(lTotalAnterior, QStringLiteral("R$80,00"));
    // The eleven tiles loaded; the customer tiles show the customer keyed.
    EXPECT_EQ(lCarregados, 11);
    EXPECT_EQ(lCliente, QStringLiteral("9500 - CLIENTE OPERADOR"));
    // The customer's address is in SP, which belongs to the Southeast, so the region's value
    // equals the month's whole total.
    EXPECT_EQ(lSudeste, QStringLiteral("R$350,50"));
    EXPECT_EQ(lNovos, QStringLiteral("1"));
    EXPECT_TRUE(lCaption.contains(QStringLiteral("Impressão de Dashboard"))) << lCaption.toStdString();
}
