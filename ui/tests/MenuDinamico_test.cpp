/*
 * Builds a menu under a bar panel on a shown form and checks the sizes it computes, the tree it
 * keeps and the popups it opens. Entries are added by a path of captions, and the tests walk back
 * down that tree with Items()->Find, one caption at a time. Each menu comes from Novo, which pins
 * the monitor size before the constructor runs, so the numbers do not depend on the machine's
 * screen. The hover test waits in real time on the event loop, since a popup opens some time after
 * the mouse enters.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

#include "TForm.h"
#include "ExtCtrls.h"
#include "ui/layout/menu/uT_MenuDinamico.h"
#include "ui/layout/menu/uT_Monitor.h"

// The hover menu: entry sizes by monitor, fly-outs wrapping into columns,
// separators, duplicate captions, hover timers and clicks.

namespace {

class MenuDinamico : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = std::make_unique<TForm>(nullptr);
        FForm->resize(1200, 700);
        FBarra = new TPanel(FForm.get());
        FBarra->setGeometry(0, 40, 1200, 32);
        // A Qt child widget counts as visible only while its ancestors are shown, and the hover
        // test asks isVisible().
        FForm->show();
    }
    void TearDown() override
    {
        // The form goes first and takes FBarra with it. The pinned size is set without an object
        // and would outlive the fixture, so an invalid QSize() replaces it for the next test.
        FForm.reset();
        uT_Monitor::FixarTamanho(QSize());
    }
    T_MenuDinamico *Novo(QSize pMonitor)
    {
        uT_Monitor::FixarTamanho(pMonitor);
        return new T_MenuDinamico(FForm.get(), FBarra);
    }
    std::unique_ptr<TForm> FForm;
    TPanel *FBarra = nullptr;
};

struct CasoMonitor {
    const char *nome;
    int largura, altura, alturaItem, larguraMenu, fonte;
};
// The last row shares width 200 and font -11 with full HD and differs only in entry height, 31
// against 33, so the height follows a rule of its own.
const CasoMonitor kMonitores[] = {
    {"full_hd", 1920, 1080, 33, 200, -11},
    {"hd", 1366, 768, 28, 180, -10},
    {"largo_baixo", 1600, 900, 31, 200, -11},
};

class MenuMonitor : public MenuDinamico, public testing::WithParamInterface<CasoMonitor> {};

TEST_P(MenuMonitor, EntradasETamanhosDoMonitor)
{
    const CasoMonitor &c = GetParam();
    T_MenuDinamico *m = Novo(QSize(c.largura, c.altura));
    T_MenuDinamicoItem *i = m->AdicionarCaminho(FForm.get(), {QStringLiteral("Cadastro"), QStringLiteral("Clientes")},
                                                [](QObject *) {}, true, QStringLiteral("Mn_Clientes"));
    EXPECT_EQ(uT_MenuDinamico::AlturaItem, c.alturaItem);
    EXPECT_EQ(m->Largura(), c.larguraMenu);
    EXPECT_EQ(m->FontHeigth(), c.fonte);
    EXPECT_EQ(i->PanelPrincipal()->height(), c.alturaItem);
    EXPECT_EQ(i->Parent()->PanelItens()->width(), c.larguraMenu);
    EXPECT_EQ(i->Name(), QStringLiteral("Mn_Clientes"));
    EXPECT_EQ(i->Nivel(), 2);
}

INSTANTIATE_TEST_SUITE_P(Monitores, MenuMonitor, testing::ValuesIn(kMonitores),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(MenuDinamico, VigesimaPrimeiraEntradaDoFlyoutAbreSegundaColuna)
{
    T_MenuDinamico *m = Novo(QSize(1920, 1080));
    const QStringList lRamo = {QStringLiteral("Relatórios"), QStringLiteral("Vendas")};
    // Stops at 20, the most one column holds; R21 below is the entry that forces the second
    // column.
    for (int i = 1; i <= 20; ++i)
        m->AdicionarCaminho(FForm.get(), lRamo + QStringList{QStringLiteral("R%1").arg(i)}, [](QObject *) {}, true);
    T_MenuDinamicoItem *lVendas = m->Items()->Find(lRamo[0])->Find(lRamo[1]);
    ASSERT_NE(lVendas, nullptr);
    EXPECT_EQ(lVendas->QuantidadeColunas(), 1);
    const int lLargura = lVendas->PanelItens()->width();
    m->AdicionarCaminho(FForm.get(), lRamo + QStringList{QStringLiteral("R21")}, [](QObject *) {}, true);
    EXPECT_EQ(lVendas->QuantidadeColunas(), 2);
    EXPECT_FALSE(lVendas->FirstPanel());
    // At this monitor size Largura() is 200, so a second column must widen the panel by at least
    // 190.
    EXPECT_GE(lVendas->PanelItens()->width(), lLargura + m->Largura() - 10);
    // A drop-down under the bar never wraps.
    for (int i = 0; i < 30; ++i)
        m->AdicionarCaminho(FForm.get(), {QStringLiteral("Cadastro"), QStringLiteral("C%1").arg(i)}, [](QObject *) {}, true);
    EXPECT_EQ(m->Items()->Find(QStringLiteral("Cadastro"))->QuantidadeColunas(), 1);
}

TEST_F(MenuDinamico, SeparadorEChavesRepetidas)
{
    T_MenuDinamico *m = Novo(QSize(1920, 1080));
    auto *lSep = m->AdicionarCaminho(FForm.get(), {QStringLiteral("Vendas"), QStringLiteral("-")}, {}, true);
    EXPECT_EQ(lSep->PanelPrincipal()->height(), 10);
    EXPECT_EQ(lSep->Texto()->text(), QString(7, QChar(0x2E3B)));
    T_MenuDinamicoItem *lVendas = m->Items()->Find(QStringLiteral("Vendas"));
    // These go in through Add and not by path. The separator holds index 0, the first "Pedido"
    // keeps its caption as key at 1, and the second is stored at 2 with a "+" in front, which
    // keeps the keys distinct.
    for (int i = 0; i < 2; ++i) {
        auto *lItem = new T_MenuDinamicoItem(FForm.get());
        lItem->SetCaption(QStringLiteral("Pedido"));
        lVendas->Add(lItem);
    }
    ASSERT_EQ(lVendas->Items().size(), 3);
    EXPECT_EQ(lVendas->Items()[1].first, QStringLiteral("Pedido"));
    EXPECT_EQ(lVendas->Items()[2].first, QStringLiteral("+Pedido"));
}

TEST_F(MenuDinamico, PausaAbreOPopupEClicoRodaOComando)
{
    T_MenuDinamico *m = Novo(QSize(1920, 1080));
    int lCliques = 0;
    T_MenuDinamicoItem *lClientes =
        m->AdicionarCaminho(FForm.get(), {QStringLiteral("Cadastro"), QStringLiteral("Clientes")},
                            [&](QObject *) { ++lCliques; }, true);
    T_MenuDinamicoItem *lDesabilitado =
        m->AdicionarCaminho(FForm.get(), {QStringLiteral("Cadastro"), QStringLiteral("Fornecedores")},
                            [&](QObject *) { ++lCliques; }, false);
    T_MenuDinamicoItem *lCadastro = m->Items()->Find(QStringLiteral("Cadastro"));
    EXPECT_FALSE(m->Items()->MenuAberto());
    // The handler is called directly, so no real pointer is needed. The popup must still be closed
    // after 100 ms and open after 300 ms in all, which brackets the opening delay.
    lCadastro->OnMouseEnter(lCadastro->PanelPrincipal());
    QTest::qWait(100);
    EXPECT_FALSE(lCadastro->PanelItens()->isVisible());
    QTest::qWait(200);
    EXPECT_TRUE(lCadastro->PanelItens()->isVisible());
    EXPECT_TRUE(m->Items()->MenuAberto());
    // Into the drop-down: the entry stays selected, the popup stays open.
    lCadastro->OnMouseLeave(lCadastro->PanelPrincipal());
    lClientes->OnMouseEnter(lClientes->PanelPrincipal());
    // Long enough for a closing timer started by the leave to have run out.
    QTest::qWait(250);
    EXPECT_TRUE(lCadastro->PanelItens()->isVisible());
    lDesabilitado->ItemClick();
    EXPECT_EQ(lCliques, 0);
    lClientes->ItemClick();
    EXPECT_EQ(lCliques, 1);
    EXPECT_FALSE(lCadastro->PanelItens()->isVisible());
}

}  // namespace
