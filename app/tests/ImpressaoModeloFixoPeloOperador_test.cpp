/*
 * Keys one sales order through the real screen and prints it twice with the same button, changing
 * only the VISUALIZA setting between the two. The lambda run by TPeloOperador prepares the data
 * and settings, plays the keys and stores the print job, the tab title and the copy counts in
 * captured locals. The test checks them once the program has ended. The CUPS server is started
 * before the program and outlives it, so its log is still there for a failure message.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "PedidoPeloOperador.h"
#include "CupsServer.h"
#include "FixtureImpostos.h"
#include "JanelaPrincipal.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "ZelnarPrograma.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "login/uT_PesquisaIni.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in, the company set to the fixed print kind
// with model 1: "Pedido de Vendas" opened from the menu, an order keyed and saved, "Imprimir"
// pressed by keys. With preview off and an order printer of PESQUISA.INI the page reaches the
// CUPS queue; with preview on the report opens as a tab "Pedidos de Vendas". Each print
// counts a copy on the order.

namespace {

// Builds the keys for one order item without playing them: Ctrl+N, the barcode and Tab, the
// quantity and Tab, Ctrl+G. The caller puts them into its own sequence and hands the whole to
// TocarPassos.
std::vector<Passo> Item(const char *pBarras, const char *pQuantidade)
{
    return {{.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
            {.texto = pBarras, .tecla = Qt::Key_Tab},
            {.texto = pQuantidade, .tecla = Qt::Key_Tab},
            {.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier}};
}

TEST(ImpressaoModeloFixoPeloOperador, PedidoDigitadoImpressoNaFilaENaVisualizacao)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TCupsServer lCups;
    QString lErro;
    ASSERT_TRUE(lCups.Iniciar({QStringLiteral("Balcao-Pedidos")}, &lErro)) << lErro.toStdString();
    TPeloOperador lOperador;
    QList<RespostasDialogos::TAcao> lAcoes;
    QByteArray lTrabalho;
    QString lAba;
    // Equal start values make an early exit from the lambda visible: -1 is not -1 + 2, so the last
    // expectation fails.
    int lViasAntes = -1, lViasDepois = -1;
    const int lSaida = lOperador.Executar(lAcoes, {1280, 860}, [&](TfMain *lMain) {
        PrepararPedidoPeloOperador();
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        TSysCfgEmpresaImpressao *i = GSysCfg()->Empresa(21)->Impressao();
        // The print kind, the model and the printer are set before the order screen is opened from
        // the menu.
        i->Venda.TipoImpressao = TImpTpVnd_Fixo;
        i->Venda.Modelo = 1;
        TOtr_Consulta::SetIniBool(QStringLiteral("PEDIDO"), QStringLiteral("VISUALIZA"), false);
        TOtr_Consulta::SetIniStr(QStringLiteral("PEDIDO"), QStringLiteral("IMPRESSORA"), QStringLiteral("Balcao-Pedidos"));
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_VendaPedido"}));
        // The cast gives null when the active screen is of another type; the assertion then leaves
        // the lambda before t is used.
        auto *t = dynamic_cast<TfMov_VendaPedido *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        std::vector<Passo> lPassos{{.tecla = Qt::Key_F2}, {.texto = "31", .tecla = Qt::Key_Tab}};
        // The item goes between the order's header keys and F10, so the order is saved with its
        // item already in it.
        const auto lItem = Item("789101", "3");
        lPassos.insert(lPassos.end(), lItem.begin(), lItem.end());
        lPassos.push_back({.tecla = Qt::Key_F10});
        TocarPassos(t, lPassos);
        QApplication::processEvents();
        const QString lId = QString::number(t->FPedido->Campo(QStringLiteral("ID"))->AsInteger());
        // Queries PEDIDO at each call instead of reading the screen's dataset, so the two calls
        // show what the prints stored.
        auto lVias = [&] {
            return b->GetLookup(Variant(lId.toInt()), QStringLiteral("ID"), QStringLiteral("PEDIDO"),
                                QStringLiteral("PEDIDO_NRO_VIAS"), QString(), nullptr, false)
                .AsInteger();
        };
        // Taken after the order is saved and before the first print. Two prints follow, so a count
        // of 0 here has to be 2 at the end.
        lViasAntes = lVias();
        TocarPassos(t, {{.foco = "Btn_Imprimir", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        // The job is collected before the preview is switched on, which keeps the two ways of
        // printing apart.
        lTrabalho = lCups.AguardarTrabalho(QStringLiteral("Balcao-Pedidos"), 20000);
        TOtr_Consulta::SetIniBool(QStringLiteral("PEDIDO"), QStringLiteral("VISUALIZA"), true);
        TocarPassos(t, {{.foco = "Btn_Imprimir", .tecla = Qt::Key_Space}});
        lAba = AbaDaVisualizacao(lMain, t);
        lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_pedido_modelo1_visualizacao.png")));
        lViasDepois = lVias();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString()) << lOperador.Erros.toStdString();
    // An empty job stops the test here and shows the server's log, which says more than a failed
    // "%PDF" check would.
    ASSERT_FALSE(lTrabalho.isEmpty()) << lCups.Registro().toStdString();
    EXPECT_TRUE(lTrabalho.startsWith("%PDF"));
    EXPECT_TRUE(lAba.contains(QStringLiteral("Pedidos de Vendas"))) << lAba.toStdString();
    EXPECT_EQ(lViasDepois, lViasAntes + 2);
}

}  // namespace
