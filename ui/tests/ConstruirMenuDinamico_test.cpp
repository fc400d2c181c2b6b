#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "ExtCtrls.h"
#include "TForm.h"
#include "ui/layout/menu/uT_ConstruirMenuDinamico.h"
#include "ui/layout/menu/uT_MenuDinamico.h"
#include "ui/layout/menu/uT_Monitor.h"

// The folding bars: whether they fold by setting and monitor, the 700 ms
// before unfolding, and what keeps the dashboard's bar from folding.

namespace {

class BarrasDobraveis : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = std::make_unique<TForm>(nullptr);
        auto *l = new QVBoxLayout(FForm.get());
        FSuperior = new TPanel(FForm.get());
        FSuperior->setFixedHeight(15);
        FPesquisa = new TPanel(FForm.get());
        FPesquisa->setFixedHeight(57);
        FMenus = new TPanel(FForm.get());
        FMenus->setFixedHeight(32);
        l->addWidget(FSuperior);
        l->addWidget(FPesquisa);
        l->addWidget(FMenus);
        l->addStretch();
        FForm->resize(1300, 700);
        FForm->show();
    }
    void TearDown() override
    {
        FConstrutor.reset();
        FForm.reset();
        uT_Monitor::FixarTamanho(QSize());
        T_MenuDinamicoGenerico::SetLeitorMenuDinamico({});
    }
    void Dashboard(int pSetting, QSize pMonitor)
    {
        uT_Monitor::FixarTamanho(pMonitor);
        T_MenuDinamicoGenerico::SetLeitorMenuDinamico([pSetting] { return pSetting; });
        FPrincipal = new T_MenuDinamico(FForm.get(), FMenus);
        FPrincipal->SetName(QStringLiteral("Mn_Principal"));
        auto *lInfo = new T_MenuDinamico(FForm.get(), FPesquisa);
        lInfo->SetName(QStringLiteral("Mn_InfoUsuario"));
        auto *lMais = new T_MenuDinamico(FForm.get(), FPesquisa);
        lMais->SetName(QStringLiteral("Mn_MaisInfo"));
        FPrincipal->AdicionarCaminho(FForm.get(), {QStringLiteral("Cadastro"), QStringLiteral("Clientes")},
                                     [](QObject *) {}, true);
        auto *d = new T_ConstruirMenuDinamicoDashboard;
        FConstrutor.reset(d);
        d->ConstruirMenuDinamicoDashboard(FForm.get(), FSuperior, FPesquisa, FMenus, nullptr, FPrincipal, nullptr,
                                          lInfo, lMais);
    }
    std::unique_ptr<TForm> FForm;
    TPanel *FSuperior, *FPesquisa, *FMenus;
    T_MenuDinamico *FPrincipal = nullptr;
    std::unique_ptr<T_MenuDinamicoGenerico> FConstrutor;
};

struct CasoDobra {
    const char *nome;
    int setting, largura, altura;
    bool dobra;
};
const CasoDobra kDobras[] = {
    {"automatico_full_hd_fixo", 0, 1920, 1080, false},
    {"automatico_hd_dobra", 0, 1366, 768, true},
    {"sim_full_hd_dobra", 1, 1920, 1080, true},
    {"nao_hd_fixo", 2, 1366, 768, false},
};

class Dobra : public BarrasDobraveis, public testing::WithParamInterface<CasoDobra> {};

TEST_P(Dobra, PeloSettingEPeloMonitor)
{
    const CasoDobra &c = GetParam();
    Dashboard(c.setting, QSize(c.largura, c.altura));
    EXPECT_EQ(FConstrutor->Dobravel(), c.dobra);
    EXPECT_EQ(FPesquisa->isVisible(), !c.dobra);
    EXPECT_EQ(FSuperior->isVisible(), c.dobra);
}

INSTANTIATE_TEST_SUITE_P(MenuDinamico, Dobra, testing::ValuesIn(kDobras),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(BarrasDobraveis, DesdobraSetecentosMsDepoisDeChegarAoTopo)
{
    Dashboard(1, QSize(1366, 768));
    ASSERT_TRUE(FPesquisa->isHidden());
    EXPECT_EQ(FConstrutor->AlturaAbrir(), 16);
    FConstrutor->MonitorarMouse(5);
    QTest::qWait(500);
    EXPECT_TRUE(FPesquisa->isHidden());
    QTest::qWait(300);
    EXPECT_TRUE(FPesquisa->isVisible());
    EXPECT_TRUE(FSuperior->isHidden());
    // Down into the work area and staying there folds it again.
    FConstrutor->MonitorarMouse(400);
    QTest::qWait(800);
    EXPECT_TRUE(FPesquisa->isHidden());
}

TEST_F(BarrasDobraveis, SaindoDoTopoAntesDoTempoCancela)
{
    Dashboard(1, QSize(1366, 768));
    FConstrutor->MonitorarMouse(5);
    QTest::qWait(200);
    FConstrutor->MonitorarMouse(60);  // left the opening zone
    QTest::qWait(700);
    EXPECT_TRUE(FPesquisa->isHidden());
}

TEST_F(BarrasDobraveis, NaoDobraComMenuAbertoEMostraOAviso)
{
    Dashboard(1, QSize(1366, 768));
    FConstrutor->ShowAlertNotify(3);
    EXPECT_TRUE(FConstrutor->Notify()->isVisible());
    FConstrutor->MonitorarMouse(5);
    QTest::qWait(800);
    ASSERT_TRUE(FPesquisa->isVisible());
    EXPECT_FALSE(FConstrutor->Notify()->isVisible());
    T_MenuDinamicoItem *lCadastro = FPrincipal->Items()->Find(QStringLiteral("Cadastro"));
    lCadastro->OnMouseEnter(lCadastro->PanelPrincipal());
    QTest::qWait(300);
    ASSERT_TRUE(FPrincipal->Items()->MenuAberto());
    FConstrutor->MonitorarMouse(400);
    QTest::qWait(800);
    EXPECT_TRUE(FPesquisa->isVisible());
}

}  // namespace
