#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include "AbrirPeloMenu.h"
#include "LojaDoPedido.h"
#include "EntrarNoLogin.h"
#include "FixtureImpostos.h"
#include "JanelaPrincipal.h"
#include "NovaPasta.h"
#include "PeloTeclado.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "ZelnarPrograma.h"
#include "pedido/forms/TfMov_VendaPedido.h"
#include "principal/forms/if_Main.h"
#include "testkit/tela/RoteiroTela.h"
#include "TextoDialogo.h"
#include "ImpressaoListas.h"

// zelnar started on a new database, ADMIN logged in: "Pedido de Vendas" opened
// from the menu beside another screen and worked by keys only: a new order of
// customer C1 with two products, quantities and a discount, saved, settled and
// billed. The invoice has its items and taxes, the order is invoiced and the
// stock moved.

namespace {

std::vector<Passo> Item(const char *pBarras, const char *pQuantidade, const char *pDesconto)
{
    std::vector<Passo> r{{.tecla = Qt::Key_N, .modificadores = Qt::ControlModifier},
                         {.texto = pBarras, .tecla = Qt::Key_Tab},
                         {.texto = pQuantidade, .tecla = Qt::Key_Tab}};
    if (pDesconto)
        r.insert(r.end(), {{.tecla = Qt::Key_Tab}, {.tecla = Qt::Key_Tab}, {.texto = pDesconto, .tecla = Qt::Key_Tab}});
    r.push_back({.tecla = Qt::Key_G, .modificadores = Qt::ControlModifier});
    return r;
}

TEST(PedidoVendaPeloMenu, PedidoDigitadoBaixadoEFaturadoPeloTeclado)
{
    const QDir lBuild(QStringLiteral(ZELNAR_BUILD_DIR));
    TPeloOperador lOperador;
    // The login, then every question or notice kept: the settling question answered
    // yes, anything else closed with Esc, so nothing unexpected waits for the operator.
    QStringList lDialogos;
    QList<RespostasDialogos::TAcao> lAcoes;
    for (int i = 0; i < 12; ++i)
        lAcoes << [&lDialogos](QWidget *w) {
            lDialogos << TextoDialogo(w);
            Tecla(w, lDialogos.last().contains(QStringLiteral("baixar este Pedido")) ? Qt::Key_Return : Qt::Key_Escape);
        };
    QString lCaption;
    const QString &lBase = lOperador.Base;
    const int lSaida = lOperador.Executar(lAcoes, {1280, 860}, [&](TfMain *lMain) {
        TAbsDataBase *b = TBaseDadosPadrao::BD();
        PrepararLojaDoPedido(b);
        ASSERT_TRUE(AbrirPeloMenu(lMain, {"Mn_CadUnidade", "Mn_VendaPedido"}));
        auto *t = dynamic_cast<TfMov_VendaPedido *>(lMain->TelaAtiva());
        ASSERT_NE(t, nullptr);
        lCaption = t->Caption();
        std::vector<Passo> lPassos{{.tecla = Qt::Key_F2}, {.texto = "31", .tecla = Qt::Key_Tab}};
        for (const auto &i : {Item("789101", "2", "10"), Item("789102", "1", nullptr)})
            lPassos.insert(lPassos.end(), i.begin(), i.end());
        TocarPassos(t, lPassos);
        lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_pedido_venda_dados.png")));
        TocarPassos(t, {{.tecla = Qt::Key_F10},
                        {.foco = "MnBtn_Baixar", .tecla = Qt::Key_Space},
                        {.foco = "Btn_Faturar", .tecla = Qt::Key_Space}});
        QApplication::processEvents();
        lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_pedido_venda_faturado.png")));
        TocarPassos(t, {{.foco = "Ed_Nro_Pedido", .tecla = Qt::Key_F4}, {.foco = "BtBtn_Pesquisar", .tecla = Qt::Key_Space}});
        lMain->grab().save(lBuild.absoluteFilePath(QStringLiteral("operador_pedido_venda_consulta.png")));
        // A run that went wrong still lets the window close.
        if (t->EmEdicao())
            t->FPedido->Cancelar();
    });
    EXPECT_EQ(lSaida, 0);
    EXPECT_EQ(lOperador.Erros, QString()) << lOperador.Erros.toStdString();
    EXPECT_EQ(lDialogos, QStringList{QStringLiteral("Deseja realmente baixar este Pedido ?")});
    EXPECT_EQ(lCaption, QStringLiteral("Pedido de Venda"));
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from PEDIDO where STATUS = 4 and TOTAL_PRODUTO = 250 and "
                                           "TOTAL_DESCONTO = 20")), 1);
    EXPECT_EQ(Contar(lBase, QStringLiteral("select count(*) from NOTA_FISCAL_ITEM I join NOTA_FISCAL N on "
                                           "N.ID = I.FK_NOTA_FISCAL join PEDIDO P on P.ID = N.FK_PEDIDO "
                                           "where I.ICMS_VALOR > 0")), 2);
    EXPECT_EQ(Contar(lBase, QStringLiteral("select cast(SALDO as integer) from SP_GET_PRODUTO_SALDO(21, 101, 0, 0)")), -2);
    EXPECT_EQ(Contar(lBase, QStringLiteral("select cast(SALDO as integer) from SP_GET_PRODUTO_SALDO(21, 102, 0, 0)")), -1);
}

}  // namespace
