/*
 * Drives the folding group box with mouse clicks at chosen points and with direct calls, then
 * examines its size, title, events and children. Each test builds its own Caixa, which holds a
 * shown form, an open box 180 high and three controls, and logs the box's events in order. The
 * closed size is not set there, so the expected 17 is the box's own default.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "RzCtrls.h"
#include "StdCtrls.h"
#include "TGroupBoxDinamico.h"

// The folding box of the screens' sections: a click near its top edge folds it
// to TamanhoFechado with CaptionFechado, and back.

namespace {

// Member order matters: the form is constructed first because the others receive its address. The
// handlers capture this, so a Caixa must stay where it was built and not be copied.
struct Caixa {
    TForm Form{nullptr};
    TGroupBoxDinamico *G = new TGroupBoxDinamico(&Form);
    TRzButton *Botao = new TRzButton(&Form, G);
    TEdit *Edit = new TEdit(&Form, G);
    TCheckBox *Check = new TCheckBox(&Form, G);
    QStringList Eventos;
    Caixa()
    {
        G->SetCaptionAberto(QStringLiteral("- Pesquisa Avançada"));
        G->SetCaptionFechado(QStringLiteral("+ Pesquisa Avançada"));
        G->SetTamanhoAberto(180);
        G->setGeometry(0, 0, 350, 180);
        Botao->move(10, 40);
        Edit->move(10, 80);
        G->OnOpen = [this](QObject *) { Eventos << QStringLiteral("open"); };
        G->OnClose = [this](QObject *) { Eventos << QStringLiteral("close"); };
        G->OnClick = [this](QObject *) { Eventos << QStringLiteral("click"); };
        Form.resize(400, 300);
        Form.show();
        // Lets the show and resize events settle before a test sends clicks by coordinates.
        QApplication::processEvents();
    }
};

}  // namespace

TEST(GroupBoxDinamico, CliqueNoTopoDobraEAbaixoNao)
{
    Caixa c;
    // At y = 20 the click is below the folding strip and raises only OnClick; y = 10 in the next
    // click is inside it and folds as well.
    QTest::mouseClick(c.G, Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(c.G->height(), 180);
    EXPECT_TRUE(c.G->Aberto());
    EXPECT_EQ(c.Eventos, QStringList{"click"});
    QTest::mouseClick(c.G, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_EQ(c.G->height(), 17);
    EXPECT_FALSE(c.G->Aberto());
    EXPECT_EQ(c.G->title(), QStringLiteral("+ Pesquisa Avançada"));
    // The first "click" is from the miss. The folding click raises OnClick before OnClose.
    EXPECT_EQ(c.Eventos, (QStringList{"click", "click", "close"}));
    // Closed, only the buttons hide; opening gives them back.
    EXPECT_TRUE(c.Botao->isHidden());
    EXPECT_FALSE(c.Edit->isHidden());
    QTest::mouseClick(c.G, Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_EQ(c.G->height(), 180);
    EXPECT_EQ(c.G->title(), QStringLiteral("- Pesquisa Avançada"));
    EXPECT_FALSE(c.Botao->isHidden());
}

TEST(GroupBoxDinamico, BotaoOcultoAoFecharContinuaOcultoAoAbrir)
{
    Caixa c;
    // Hidden by the caller, not by the box. Reopening must give back just the buttons that folding
    // itself hid.
    c.Botao->hide();
    c.G->SetAberto(false);
    c.G->SetAberto(true);
    EXPECT_TRUE(c.Botao->isHidden());
    // The same state again raises its event and leaves the children alone.
    c.Eventos.clear();
    c.G->SetAberto(true);
    EXPECT_EQ(c.Eventos, QStringList{"open"});
}

TEST(GroupBoxDinamico, TamanhoQueNaoEhNenhumAbreAoAlternar)
{
    Caixa c;
    c.G->SetAberto(false);
    // 60 is neither the closed 17 nor the open 180. Toggling from such a size opens the box, even
    // though the height was fixed by the caller.
    c.G->setFixedHeight(60);
    c.G->ExibirDadosGroupBox();
    EXPECT_TRUE(c.G->Aberto());
    EXPECT_EQ(c.G->height(), 180);
}

TEST(GroupBoxDinamico, HorizontalDobraPelaEsquerda)
{
    Caixa c;
    c.G->SetAberturaOrientacao(orHorizontal);
    c.G->SetAbertoAuto(clkEsquerda);
    // For a horizontal box the open size is a width, so it is set to the 350 the box already has.
    c.G->SetTamanhoAberto(350);
    QTest::mouseClick(c.G, Qt::LeftButton, {}, QPoint(50, 5));
    EXPECT_TRUE(c.G->Aberto()) << "the top edge does not fold a horizontal box";
    // x = 5 is within the left strip, while y = 60 is far from the top edge, so only the left side
    // can explain the fold.
    QTest::mouseClick(c.G, Qt::LeftButton, {}, QPoint(5, 60));
    EXPECT_FALSE(c.G->Aberto());
    EXPECT_EQ(c.G->width(), 17);
}

TEST(GroupBoxDinamico, TabStopDasEditsEBotoesSoh)
{
    Caixa c;
    c.G->HabilitarAllTabStop(false);
    EXPECT_EQ(c.Edit->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(c.Botao->focusPolicy(), Qt::NoFocus);
    // The check box keeps its focus policy, as the switch covers edits and buttons only.
    EXPECT_NE(c.Check->focusPolicy(), Qt::NoFocus);
    c.G->HabilitarAllTabStop(true);
    EXPECT_EQ(c.Edit->focusPolicy(), Qt::StrongFocus);
}

// A caption that carries its own marker shows one, the box's.
TEST(GroupBoxDinamico, CaptionComMarcadorProprioMostraUmSo)
{
    Caixa c;
    // The caption's own " + " is dropped along with its leading space. Closed, the title is "+
    // Outros Filtros"; opening changes the marker to "-" instead of adding a second one.
    c.G->SetRecolhivel(QStringLiteral(" + Outros Filtros"), false);
    EXPECT_EQ(c.G->title(), QStringLiteral("+ Outros Filtros"));
    c.G->SetAberto(true);
    EXPECT_EQ(c.G->title(), QStringLiteral("- Outros Filtros"));
}
