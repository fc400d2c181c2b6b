/*
 * Drives TSlidePageControl through whole gestures, either by calling BeginGesture,
 * HandlePointerMove and HandlePointerUp or by sending mouse events to the widgets. Time comes from
 * a replaced clock that the tests advance by hand, so speed, animation and timeout give exact
 * results without waiting. A gesture has to begin on the active page, is recognised as a drag once
 * it has moved far enough, and on release either changes the page or slides back. The later tests
 * cover controls on the pages, whose events the page control also watches.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <cmath>

#include "TSlidePageControl.h"

// Swipes on the sliding page control: how far and how fast a drag must go to
// change the page, the resistance at the ends, the pages skipped, and a button
// under the finger that keeps working.

namespace {

// The fake time in milliseconds. It keeps growing from test to test, which does no harm because
// only differences are used.
quint32 gAgora = 100000;

class Deslizar : public testing::Test {
protected:
    void SetUp() override
    {
        FRelogioOriginal = TSlidePageControl::Relogio();
        // Relogio() returns a reference to a shared function, so the original is kept and put back
        // in TearDown.
        TSlidePageControl::Relogio() = [] { return gAgora; };
        FForm = TComponent::Create<TForm>(nullptr);
        FForm->resize(400, 300);
        FPaginas = new TSlidePageControl(FForm, FForm);
        FPaginas->setGeometry(0, 0, 400, 300);
        for (const char *c : {"Dados", "Itens", "Totais"})
            FPaginas->AddPage(QString::fromLatin1(c));
        FBotao = new QPushButton(QStringLiteral("Gravar"), FPaginas->Pages(0));
        FBotao->setGeometry(50, 50, 120, 40);
        QObject::connect(FBotao, &QPushButton::clicked, [this]() { ++FCliques; });
        // Counts the releases that reach the button. Qt runs the filter installed last first, so a
        // filter added to the button later sees an event before this counter does.
        FBotao->installEventFilter(&FContaSoltar);
        // Called after the pages and the button exist, so that the button is among the controls
        // the page control watches.
        FPaginas->Loaded();
        FForm->show();
    }
    void TearDown() override
    {
        // Frees the page control, its pages and the button with the form, while the fake clock is
        // still in place.
        delete FForm;
        TSlidePageControl::Relogio() = FRelogioOriginal;
    }
    // A gesture on the background of the active page, in its own coordinates.
    QPointF Tela(int x, int y) { return FPaginas->ActivePageContainer()->mapToGlobal(QPointF(x, y)); }
    // The default point matches the Tela(200, 100) that tests store in FInicio; the two must
    // agree, or the distances passed to Mover would be off.
    bool Iniciar(int x = 200, int y = 100) { return FPaginas->BeginGesture(FPaginas->ActivePageContainer(), Tela(x, y), nullptr); }
    // Offsets count from the press, not from the previous move. FInicio is stored once in screen
    // coordinates because the page itself moves during a drag.
    void Mover(int x, int y) { FPaginas->HandlePointerMove(FInicio + QPointF(x, y), Qt::LeftButton); }

    struct TContaSoltar : QObject {
        int Soltar = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            Soltar += e->type() == QEvent::MouseButtonRelease;
            // Returning false lets the event go on to the button, so counting does not change its
            // behaviour.
            return false;
        }
    } FContaSoltar;
    std::function<quint32()> FRelogioOriginal;
    TForm *FForm = nullptr;
    TSlidePageControl *FPaginas = nullptr;
    QPushButton *FBotao = nullptr;
    int FCliques = 0;
    QPointF FInicio;
};

// One drag with the state expected just before the release and the page expected after it.
// Negative dx moves the finger left, towards the next page.
struct CasoArrasto {
    const char *nome;
    int pagina;          // active page at the start
    QList<int> ocultas;  // pages whose tab is hidden
    int dx, dy;
    int ms;              // from the press to the release
    bool arrastando;     // recognised as a drag before the release
    double deslocamento; // offset of the active page before the release
    int adjacente;       // page sliding in beside it (-1 none)
    int paginaFinal;
};

const CasoArrasto kArrastos[] = {
    {"sete_unidades_nada", 0, {}, -7, 0, 1000, false, 0, -1, 0},
    {"oito_unidades_desliza_e_volta", 0, {}, -8, 0, 1000, true, -8, 1, 0},
    {"vertical_demais_cancela", 0, {}, -10, 9, 1000, false, 0, -1, 0},
    {"quase_horizontal_desliza", 0, {}, -10, 8, 1000, true, -10, 1, 0},
    {"trinta_por_cento_troca", 0, {}, -120, 0, 1000, true, -120, 1, 1},
    {"dez_por_cento_devagar_volta", 0, {}, -40, 0, 1000, true, -40, 1, 0},
    {"dez_por_cento_rapido_troca", 0, {}, -40, 0, 50, true, -40, 1, 1},
    {"para_a_direita_volta_uma", 1, {}, 150, 0, 1000, true, 150, 0, 0},
    {"ultima_pagina_resiste", 2, {}, -100, 0, 1000, true, -18, -1, 2},
    {"resistencia_ate_um_quarto", 2, {}, -1000, 0, 1000, true, -100, -1, 2},
    {"primeira_pagina_para_a_direita", 0, {}, 300, 0, 100, true, 54, -1, 0},
    {"aba_oculta_pulada", 0, {1}, -200, 0, 1000, true, -200, 2, 2},
};

class Arrastos : public Deslizar, public testing::WithParamInterface<CasoArrasto> {};

}  // namespace

TEST_P(Arrastos, DecideAPaginaPelaDistanciaEVelocidade)
{
    const CasoArrasto &c = GetParam();
    // With no duration the release settles within HandlePointerUp, so the final page can be
    // checked right after it.
    FPaginas->SetAnimationDuration(0);
    FPaginas->SetActivePageIndex(c.pagina);
    for (int i : c.ocultas)
        FPaginas->SetTabVisible(i, false);
    FInicio = Tela(200, 100);
    ASSERT_TRUE(Iniciar());
    // Kept now, because ActivePageContainer() may return another page after the release.
    TTMSFNCPageControlContainer *lAtiva = FPaginas->ActivePageContainer();
    // The clock moves before the pointer does, so the whole distance counts as covered in c.ms.
    gAgora += c.ms;
    Mover(c.dx, c.dy);
    EXPECT_EQ(FPaginas->Dragging(), c.arrastando);
    EXPECT_DOUBLE_EQ(FPaginas->DragOffset(), c.deslocamento);
    if (c.arrastando) {
        EXPECT_DOUBLE_EQ(lAtiva->PositionX(), c.deslocamento);
        EXPECT_EQ(FPaginas->PageIndex(FPaginas->AdjacentContainer()), c.adjacente);
        if (FPaginas->AdjacentContainer()) {
            EXPECT_TRUE(FPaginas->AdjacentContainer()->isVisible());
            // The neighbour sits one page width away on the side given by Direction(). Dragged by
            // -120 towards the next page it is at -120 + 400 = 280; dragged by 150 towards the
            // previous one it is at 150 - 400 = -250.
            EXPECT_DOUBLE_EQ(FPaginas->AdjacentContainer()->PositionX(), c.deslocamento + FPaginas->Direction() * 400);
        }
    }
    FPaginas->HandlePointerUp();
    EXPECT_EQ(FPaginas->ActivePageIndex(), c.paginaFinal);
    EXPECT_FALSE(FPaginas->PointerDown());
    EXPECT_FALSE(FPaginas->Animating());
    // Laid out again: only the active page shows, filling the page area.
    for (int i = 0; i < FPaginas->PageCount(); ++i) {
        EXPECT_EQ(FPaginas->Pages(i)->isVisible(), i == c.paginaFinal) << i;
        EXPECT_TRUE(FPaginas->Pages(i)->AlignClient());
        // The height is 252 because the tab bar takes 48 of the 300.
        EXPECT_EQ(FPaginas->Pages(i)->geometry(), QRect(0, 0, 400, 252)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Arrastos, testing::ValuesIn(kArrastos),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(Deslizar, AnimacaoSuavizadaChegaAoAlvoETrocaAPagina)
{
    FInicio = Tela(200, 100);
    ASSERT_TRUE(Iniciar());
    TTMSFNCPageControlContainer *lAtiva = FPaginas->ActivePageContainer();
    gAgora += 1000;
    Mover(-200, 0);
    FPaginas->HandlePointerUp();
    ASSERT_TRUE(FPaginas->Animating());
    // The timer runs at 16 ms while animating and at 50 ms while it only watches a gesture. The
    // test calls its handler directly after moving the clock, so no real time has to pass.
    EXPECT_EQ(FPaginas->AnimationTimer()->interval(), 16);
    // Half the 0.2 s: e = 1 - 0.5³ of the way from -200 to -400.
    gAgora += 100;
    FPaginas->AnimationTimerTimer();
    // 0.875 of the remaining 200 is 175, which puts the active page at -375 and the neighbour at
    // 25.
    EXPECT_NEAR(lAtiva->PositionX(), -200 - 200 * 0.875, 0.5);
    EXPECT_NEAR(FPaginas->AdjacentContainer()->PositionX(), 200 - 200 * 0.875, 0.5);
    // The page changes only when the animation is complete, not at the release.
    EXPECT_EQ(FPaginas->ActivePageIndex(), 0);
    gAgora += 100;
    FPaginas->AnimationTimerTimer();
    EXPECT_FALSE(FPaginas->Animating());
    EXPECT_EQ(FPaginas->ActivePageIndex(), 1);
    EXPECT_FALSE(FPaginas->AnimationTimer()->isActive());
}

TEST_F(Deslizar, GestoParadoCancelaERedimensionarRestauraAsPaginas)
{
    FInicio = Tela(200, 100);
    ASSERT_TRUE(Iniciar());
    EXPECT_EQ(FPaginas->AnimationTimer()->interval(), 50);
    // The limit for a gesture without movement is 2500 ms: at 2499 it is still alive, and one more
    // millisecond cancels it.
    gAgora += 2499;
    FPaginas->AnimationTimerTimer();
    EXPECT_TRUE(FPaginas->PointerDown());
    gAgora += 1;
    FPaginas->AnimationTimerTimer();
    EXPECT_FALSE(FPaginas->PointerDown());

    FInicio = Tela(200, 100);
    ASSERT_TRUE(Iniciar());
    Mover(-100, 0);
    ASSERT_TRUE(FPaginas->Dragging());
    // A resize during a drag makes the offsets meaningless, so the gesture is dropped and the
    // pages are laid out for the new size.
    FPaginas->resize(500, 300);
    EXPECT_FALSE(FPaginas->Dragging());
    EXPECT_EQ(FPaginas->ActivePageIndex(), 0);
    EXPECT_EQ(FPaginas->Pages(0)->geometry(), QRect(0, 0, 500, 252));
    EXPECT_FALSE(FPaginas->Pages(1)->isVisible());
}

TEST_F(Deslizar, SemDeslizeNenhumGestoComeca)
{
    FPaginas->SetSlideActive(false);
    EXPECT_FALSE(Iniciar());
    FPaginas->SetSlideActive(true);
    ASSERT_TRUE(Iniciar());
    EXPECT_FALSE(Iniciar());  // one gesture at a time
    // Switching swiping off in the middle cancels.
    FPaginas->SetSwipeEnabled(false);
    EXPECT_FALSE(FPaginas->PointerDown());
    // Only the active page starts a gesture.
    FPaginas->SetSlideActive(true);
    // Page 1 is not the active one, so the call is refused because of the page passed in.
    EXPECT_FALSE(FPaginas->BeginGesture(FPaginas->Pages(1), Tela(1, 1), nullptr));
}

namespace {

// A pair of values to set and the values that should be stored after clamping.
struct CasoPropriedade {
    const char *nome;
    float limiar, duracao;
    float limiarGuardado, duracaoGuardada;
};

// The threshold is kept within 0 to 1 and the duration within 0 to 5. NaN fails every comparison,
// so a plain clamp would not reliably catch it; it must give the defaults 0.22 and 0.2.
const CasoPropriedade kPropriedades[] = {
    {"dentro_dos_limites", 0.3f, 1.0f, 0.3f, 1.0f},
    {"acima_do_maximo", 1.5f, 9.0f, 1.0f, 5.0f},
    {"abaixo_de_zero", -1.0f, -2.0f, 0.0f, 0.0f},
    {"nan_volta_ao_padrao", NAN, NAN, 0.22f, 0.2f},
};

class Propriedades : public Deslizar, public testing::WithParamInterface<CasoPropriedade> {};

}  // namespace

TEST_P(Propriedades, LimitesDoLimiarEDaDuracao)
{
    const CasoPropriedade &c = GetParam();
    // Starts from 0.5, which is no expected result, so a setter that ignored a bad value would be
    // noticed. In the NaN case it tells a return to the default from keeping the old value.
    FPaginas->SetSwipeThreshold(0.5f);
    FPaginas->SetAnimationDuration(0.5f);
    FPaginas->SetSwipeThreshold(c.limiar);
    FPaginas->SetAnimationDuration(c.duracao);
    EXPECT_FLOAT_EQ(FPaginas->SwipeThreshold(), c.limiarGuardado);
    EXPECT_FLOAT_EQ(FPaginas->AnimationDuration(), c.duracaoGuardada);
}

INSTANTIATE_TEST_SUITE_P(Casos, Propriedades, testing::ValuesIn(kPropriedades),
                         [](const auto &info) { return std::string(info.param.nome); });

namespace {

// pLocal in the control's coordinates when the gesture started: the control
// moves with its page while the finger stays where it is on the screen.
void Enviar(QWidget *w, QEvent::Type pTipo, QPoint pLocal, Qt::MouseButtons pBotoes)
{
    // Filled at the press and reused by the later moves and the release, so a sequence has to
    // start with a press. Taking the origin anew for each event would add the page's own shift to
    // the finger's movement.
    static QPointF lOrigem;
    if (pTipo == QEvent::MouseButtonPress)
        lOrigem = w->mapToGlobal(QPointF(0, 0));
    const QPointF lTela = lOrigem + QPointF(pLocal);
    // Follows Qt's convention that a move event names no button of its own and reports the held
    // ones in the button state.
    QMouseEvent e(pTipo, w->mapFromGlobal(lTela), lTela, pTipo == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                  pBotoes, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

}  // namespace

TEST_F(Deslizar, BotaoTocadoContinuaBotao)
{
    FPaginas->SetAnimationDuration(0);
    // Press and release at the same point: the button gets its one release and clicks, and the
    // pending gesture ends without a page change.
    Enviar(FBotao, QEvent::MouseButtonPress, {60, 20}, Qt::LeftButton);
    Enviar(FBotao, QEvent::MouseButtonRelease, {60, 20}, Qt::NoButton);
    EXPECT_EQ(FCliques, 1);
    EXPECT_EQ(FContaSoltar.Soltar, 1);
    EXPECT_FALSE(FPaginas->PointerDown());
    EXPECT_EQ(FPaginas->ActivePageIndex(), 0);
}

TEST_F(Deslizar, ArrastoQueComecaNoBotaoSoltaOBotaoUmaVezEDesliza)
{
    FPaginas->SetAnimationDuration(0);
    EXPECT_TRUE(FPaginas->Wrapped(FBotao));
    Enviar(FBotao, QEvent::MouseButtonPress, {100, 20}, Qt::LeftButton);
    ASSERT_TRUE(FPaginas->PointerDown());
    gAgora += 500;
    // Three units are below the recognition distance of 8, so the button is still pressed and has
    // seen no release.
    Enviar(FBotao, QEvent::MouseMove, {97, 20}, Qt::LeftButton);
    EXPECT_EQ(FContaSoltar.Soltar, 0);
    // Now 60 to the left and 2 down, which counts as a drag. The button is released at this point
    // so that it does not stay pressed while the page slides.
    Enviar(FBotao, QEvent::MouseMove, {40, 22}, Qt::LeftButton);
    ASSERT_TRUE(FPaginas->PointerDown());
    EXPECT_TRUE(FPaginas->Dragging());
    EXPECT_EQ(FContaSoltar.Soltar, 1);   // exactly one, when the drag was recognised
    EXPECT_FALSE(FBotao->isDown());
    Enviar(FBotao, QEvent::MouseMove, {-60, 22}, Qt::LeftButton);
    // From 100 at the press to -60 is -160, although the button has moved with its page in the
    // meantime.
    EXPECT_DOUBLE_EQ(FPaginas->DragOffset(), -160);
    Enviar(FBotao, QEvent::MouseButtonRelease, {-60, 22}, Qt::NoButton);
    // The real release ends the gesture but is not passed on to the button, which already had its
    // own.
    EXPECT_EQ(FContaSoltar.Soltar, 1);
    EXPECT_EQ(FCliques, 0);               // a swipe never clicks
    EXPECT_EQ(FPaginas->ActivePageIndex(), 1);
}

TEST_F(Deslizar, ArrastoNoFundoDaPaginaTrocaAPagina)
{
    FPaginas->SetAnimationDuration(0);
    QWidget *p = FPaginas->ActivePageContainer();
    Enviar(p, QEvent::MouseButtonPress, {300, 150}, Qt::LeftButton);
    gAgora += 300;
    // 150 of 400 is 37.5 percent, beyond the distance that changes the page at any speed.
    Enviar(p, QEvent::MouseMove, {150, 150}, Qt::LeftButton);
    Enviar(p, QEvent::MouseButtonRelease, {150, 150}, Qt::NoButton);
    EXPECT_EQ(FPaginas->ActivePageIndex(), 1);
}

TEST_F(Deslizar, SublinhadoAcompanhaOArrasto)
{
    FInicio = Tela(200, 100);
    ASSERT_TRUE(Iniciar());
    Mover(-200, 0);
    QImage lImagem(FPaginas->TabBar()->size(), QImage::Format_ARGB32);
    lImagem.fill(Qt::white);
    // Drawn into an image so that the position of the line can be read from its pixels.
    FPaginas->TabBar()->render(&lImagem);
    const QRect r0 = FPaginas->TabBar()->tabRect(0);
    // Half the page dragged: the line has moved half a tab towards the next one.
    const int y = r0.y() + r0.height() - 2;
    // Just right of the tab's centre is inside the shifted line, while near the left edge, where
    // it would start at rest, its colour must be gone.
    EXPECT_EQ(lImagem.pixel(r0.left() + r0.width() / 2 + 2, y), FPaginas->IndicatorColor());
    EXPECT_NE(lImagem.pixel(r0.left() + 2, y), FPaginas->IndicatorColor());
    // Ends the gesture explicitly, as the test never releases the pointer.
    FPaginas->CancelGesture();
}

TEST_F(Deslizar, ControleLiberadoNoMeioDoGestoSaiDaListaEOGestoSegue)
{
    FPaginas->SetAnimationDuration(0);
    Enviar(FBotao, QEvent::MouseButtonPress, {100, 20}, Qt::LeftButton);
    // Worked out before the delete, since the mapping needs the button.
    QPointF lInicio = FBotao->mapToGlobal(QPointF(100, 20));
    // Keeps only the address for the lookup below; after the delete it must not be dereferenced.
    QPushButton *lBotao = FBotao;
    delete FBotao;
    FBotao = nullptr;
    EXPECT_FALSE(FPaginas->Wrapped(lBotao));
    gAgora += 200;
    // The moves now go straight to the page control, because the widget that received the press no
    // longer exists. The gesture still knows its starting point, and 150 of 400 is enough to
    // change the page.
    FPaginas->HandlePointerMove(lInicio - QPointF(150, 0), Qt::LeftButton);
    EXPECT_TRUE(FPaginas->Dragging());
    FPaginas->HandlePointerUp();
    EXPECT_EQ(FPaginas->ActivePageIndex(), 1);
}

TEST(DeslizarAninhado, ControlesDeUmControleDeslizanteInternoFicamComEle)
{
    TForm *lForm = TComponent::Create<TForm>(nullptr);
    auto *lExterno = new TSlidePageControl(lForm, lForm);
    TTMSFNCPageControlContainer *lPagina = lExterno->AddPage(QStringLiteral("A"));
    auto *lPainel = new QWidget(lPagina);
    // The inner control sits in a panel on the outer page, so a search through all descendants
    // would reach it and its button too.
    auto *lInterno = new TSlidePageControl(lForm, lPainel);
    auto *lBotaoInterno = new QPushButton(lInterno->AddPage(QStringLiteral("B")));
    auto *lBotaoExterno = new QPushButton(lPainel);
    lExterno->Loaded();
    EXPECT_TRUE(lExterno->Wrapped(lPainel));
    EXPECT_TRUE(lExterno->Wrapped(lBotaoExterno));
    // The outer control takes the panel and the button beside the inner control, but stops at the
    // inner control and everything inside it. Otherwise both would react to the same drag.
    EXPECT_FALSE(lExterno->Wrapped(lInterno));
    EXPECT_FALSE(lExterno->Wrapped(lBotaoInterno));
    // Each control registers its own children in its own Loaded, so the inner button is claimed
    // only now.
    lInterno->Loaded();
    EXPECT_TRUE(lInterno->Wrapped(lBotaoInterno));
    delete lForm;
}
