#include <gtest/gtest.h>

#include <QApplication>

#include "ComCtrls.h"
#include "StdCtrls.h"
#include "TAreaTelas.h"
#include "TForm.h"

// A themed control that does nothing must look so: the theme's colours are those
// of a control in use, and a disabled one keeps the style's greyed text and
// background (buttons that do nothing, fields that ignore typing).

namespace {

struct CasoAparencia {
    const char *nome;
    bool botao;
};
const CasoAparencia kCasos[] = {{"botao", true}, {"edit", false}};
class AparenciaDesabilitada : public testing::TestWithParam<CasoAparencia> {};

} // namespace

TEST_P(AparenciaDesabilitada, TextoEFundoDiferentesDosDeUmControleEmUso)
{
    TForm f(nullptr);
    TControl *c = nullptr;
    QWidget *w = nullptr;
    if (GetParam().botao) {
        auto *b = new TButton(&f, &f);
        c = b;
        w = b;
    } else {
        auto *e = new TEdit(&f, &f);
        c = e;
        w = e;
    }
    // As the theme dresses them: dark text on white.
    c->Font().SetColor(clBlack);
    c->SetColor(clWhite);
    c->Atualizar();
    const QPalette::ColorRole lTexto = GetParam().botao ? QPalette::ButtonText : QPalette::Text;
    const QPalette::ColorRole lFundo = GetParam().botao ? QPalette::Button : QPalette::Base;
    const QPalette p = w->palette();
    EXPECT_EQ(p.color(QPalette::Active, lTexto), QColor(Qt::black));
    EXPECT_EQ(p.color(QPalette::Active, lFundo), QColor(Qt::white));
    EXPECT_NE(p.color(QPalette::Disabled, lTexto), QColor(Qt::black));
    if (!GetParam().botao)
        EXPECT_NE(p.color(QPalette::Disabled, lFundo), QColor(Qt::white));
    w->setEnabled(false);
    EXPECT_NE(w->palette().color(lTexto), QColor(Qt::black));
}
INSTANTIATE_TEST_SUITE_P(Controles, AparenciaDesabilitada, testing::ValuesIn(kCasos),
                         [](const auto &info) { return std::string(info.param.nome); });

// The chosen page's tab is drawn on the page control's brush: its caption shows on it.
TEST(AbasLegiveis, LegendaDaAbaEscolhidaContrastaComOFundo)
{
    TForm f(nullptr);
    auto *p = new TPageControl(&f, &f);
    p->addTab(new QWidget, QStringLiteral("Consulta"));
    p->addTab(new QWidget, QStringLiteral("Principal"));
    // A theme with white captions on a white brush.
    p->Font().SetColor(clWhite);
    p->SetBrushColor(clWhite);
    p->Atualizar();
    EXPECT_EQ(p->tabBar()->palette().color(QPalette::Active, QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(p->tabBar()->palette().color(QPalette::Active, QPalette::ButtonText), QColor(Qt::black));
}

// Inside the main window's work area the captions keep the page control's own colours: the area's
// dark background once passed its light foreground to every screen, and the chosen tab's caption
// was drawn white on white.
TEST(AbasLegiveis, NaAreaDeTelasALegendaEscolhidaTemTextoEscuro)
{
    TAreaTelas lArea;
    lArea.resize(400, 200);
    auto *f = new TForm(nullptr);
    auto *p = new TPageControl(f, f);
    p->addTab(new QWidget, QStringLiteral("Consulta"));
    p->addTab(new QWidget, QStringLiteral("Principal"));
    p->setGeometry(0, 0, 300, 150);
    lArea.Ativar(f);
    lArea.show();
    QApplication::processEvents();
    EXPECT_NE(p->tabBar()->foregroundRole(), QPalette::Light);
    const QImage lAbas = p->tabBar()->grab().toImage();
    const QRect lEscolhida = p->tabBar()->tabRect(p->tabBar()->currentIndex());
    int lEscuros = 0;
    for (int y = lEscolhida.top(); y <= lEscolhida.bottom(); ++y)
        for (int x = lEscolhida.left(); x <= lEscolhida.right(); ++x)
            if (QColor(lAbas.pixel(x, y)).lightnessF() < 0.4)
                ++lEscuros;
    EXPECT_GT(lEscuros, 10) << "the chosen tab's caption is not drawn dark";
    delete f;
}
