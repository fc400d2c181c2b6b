#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "PedidoPeloOperador.h"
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
#include "TAreaTelas.h"
#include "testkit/tela/RoteiroTela.h"

// zelnar started on a new database, ADMIN logged in, the company set to the fixed quote model 1:
// "Pedido de Vendas" opened from the menu, a quote keyed with the new database's quote order
// type and saved, "Imprimir" pressed by keys: the preview opens as a tab "Orçamento de Vendas".
// With the model set to 0 the screen says so and nothing prints.

namespace {

TEST(ImpressaoOrcamentoPeloOperador, OrcamentoDigitadoVisualizadoNoModelo1)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    QList<RespostasDialogos::TAcao> lAcoes;
    QString lAba, lAbaSemModelo;
    int lTipo = -1;
    const int lSaida = lOperador.Executar(lAcoes, {1280, 860}, [&](TfMain *lMain) {
        PrepararPedidoPeloOperador();
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        TSysCfgEmpresaImpressao *i = GSysCfg()->Empresa(21)->Impressao();
        i->Orcamento.TipoImpressao = TImpOrcmntTp_Fixo;
        i->Orcamento.Modelo = 1;
        TOtr_Consulta::SetIniBool(QStringLiteral("PEDIDO"), QStringLiteral("VISUALIZA"), true);
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_VendaPedido"}));
        auto *t = dynamic_cast<TfMov_VendaPedido *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        // The new database's quote order type is 2 ("ORÇAMENTO"), keyed on "Outras Informacoes".
        TocarPassos(t, {{.tecla = Qt::Key_F2},
                        {.texto = "31", .tecla = Qt::Key_Tab},
                        {.foco = "DBEd_TipoPedido"},
                        {.tecla = Qt::Key_A, .modificadores = Qt::ControlModifier},
                        {.texto = "2", .tecla = Qt::Key_Tab},
                        {.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
                        {.texto = "789101", .tecla = Qt::Key_Tab},
                        {.texto = "3", .tecla = Qt::Key_Tab},
                        {.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier},
                        {.tecla = Qt::Key_F10}});
        QApplication::processEvents();
        const int lId = t->FPedido->Campo(QStringLiteral("ID"))->AsInteger();
        lTipo = b->GetLookup(Variant(lId), QStringLiteral("ID"), QStringLiteral("PEDIDO"), QStringLiteral("FK_TIPO_PEDIDO"),
                             QString(), nullptr, false)
                    .AsInteger();
        TocarPassos(t, {{.foco = "Btn_Imprimir", .tecla = Qt::Key_Space}});
        lAba = AbaDaVisualizacao(lMain, t);
        lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_orcamento_modelo1_visualizacao.png")));
        // Model 0: the screen's message, no preview.
        i->Orcamento.Modelo = 0;
        if (TAreaTelas *a = lMain->ClientWindow())
            a->Ativar(t);
        QApplication::processEvents();
        TocarPassos(t, {{.foco = "Btn_Imprimir", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        if (TForm *f = lMain->TelaAtiva())
            lAbaSemModelo = f->windowTitle();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lTipo, 2);
    EXPECT_TRUE(lAba.contains(QStringLiteral("Orçamento de Vendas"))) << lAba.toStdString();
    EXPECT_EQ(lOperador.Erros,
              QStringLiteral("Não há um modelo de Orçamento de vendas selecionado nas configurações da empresa!|"));
    EXPECT_FALSE(lAbaSemModelo.contains(QStringLiteral("Orçamento de Vendas #"))) << lAbaSemModelo.toStdString();
}

}  // namespace
