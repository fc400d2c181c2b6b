/*
 * Checks two kinds of toast. Tf_Toast places itself from the monitor and a count of active toasts
 * shared by all its instances, so tests that depend on the count reset it first. Tf_ToastFMX
 * instead looks for a free top among those already taken, and GetInstance hands out a closed toast
 * again. Both fall back to 6000 ms when no time is given. What depends on a timer is awaited with
 * Aguardar, under a limit of 2000 ms.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include "RespostasDialogos.h"
#include "TPZ_Interface.h"
#include "bPZ_Mensagem.h"
#include "if_Toast.h"
#include "if_ToastFMX.h"

// Toasts: where they sit, how long they stay, and that several stack.

namespace {

struct CasoGeometria {
    const char *nome;
    QRect monitor;
    // Includes the toast being placed, so 1 gives the lowest position.
    int ativos;
    QRect esperado;
};

// The width is 70% of the monitor with 15% left free at each side: 1920 gives 1344 at x 288, and
// the monitor on the right gives 1920 + 192 = 2112. The top lies 15% of the height above the
// bottom, with the fraction cut: 1080 - 162 = 918 and 1024 - 153 = 871. Each further toast goes 50
// higher.
const CasoGeometria kGeometrias[] = {
    {"primeiro_em_1920", QRect(0, 0, 1920, 1080), 1, QRect(288, 918, 1344, 40)},
    {"segundo_50_acima", QRect(0, 0, 1920, 1080), 2, QRect(288, 868, 1344, 40)},
    {"terceiro", QRect(0, 0, 1920, 1080), 3, QRect(288, 818, 1344, 40)},
    {"monitor_a_direita", QRect(1920, 0, 1280, 1024), 1, QRect(2112, 871, 896, 40)},
};

class GeometriaToast : public testing::TestWithParam<CasoGeometria> {};

}  // namespace

TEST_P(GeometriaToast, PosicaoNoMonitor)
{
    const CasoGeometria &c = GetParam();
    EXPECT_EQ(Tf_Toast::Geometria(c.monitor, c.ativos), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(Monitores, GeometriaToast, testing::ValuesIn(kGeometrias),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Toast, TamanhoDoTextoPelaLarguraDoMonitor)
{
    EXPECT_EQ(Tf_Toast::PontosTexto(1280), 8);
    EXPECT_EQ(Tf_Toast::PontosTexto(1440), 10);
    EXPECT_EQ(Tf_Toast::PontosTexto(1600), 10);
    EXPECT_EQ(Tf_Toast::PontosTexto(1920), 0);
}

TEST(Toast, TempoPadraoOuPedidoUmaLinhaEEmpilhados)
{
    Tf_Toast::ZerarAtivos();
    TPZ_Mensagem::Toast(QStringLiteral("Gravado\rcom sucesso"));
    TPZ_Mensagem::Toast(QStringLiteral("Outro"), 150);
    QList<Tf_Toast *> lToasts;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<Tf_Toast *>(w); t && t->isVisible())
            lToasts << t;
    ASSERT_EQ(lToasts.size(), 2);
    // topLevelWidgets promises no order, so the two are told apart by caption.
    Tf_Toast *lPrimeiro = lToasts[0]->Lbl_Mensagem->Caption() == QLatin1String("Outro") ? lToasts[1] : lToasts[0];
    Tf_Toast *lSegundo = lPrimeiro == lToasts[0] ? lToasts[1] : lToasts[0];
    EXPECT_EQ(lPrimeiro->Timer()->interval(), 6000);
    EXPECT_EQ(lSegundo->Timer()->interval(), 150);
    // The carriage return becomes a space, which keeps the notice on one line.
    EXPECT_EQ(lPrimeiro->Lbl_Mensagem->Caption(), QStringLiteral("Gravado com sucesso"));
    EXPECT_EQ(lSegundo->y(), lPrimeiro->y() - 50);
    EXPECT_EQ(Tf_Toast::Ativos(), 2);
    // No focus taken, no modal loop: the caller goes on at once.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ASSERT_TRUE(Aguardar([&] { return !lSegundo->isVisible(); }, 2000));
    EXPECT_TRUE(lPrimeiro->isVisible());
    // The expired toast gives its place back while the first one, with its 6000 ms, is still
    // showing.
    EXPECT_EQ(Tf_Toast::Ativos(), 1);
    lPrimeiro->Lbl_IconeFechar->OnClick(nullptr);
    EXPECT_FALSE(lPrimeiro->isVisible());
    Tf_Toast::ZerarAtivos();
}

TEST(ToastFMX, TopoLivreEmpilha60Acima)
{
    const QRect R(0, 0, 1920, 1040);
    // With nothing shown the top is 834: 1040 less 15% (156) less the toast's own height of 50.
    EXPECT_EQ(Tf_ToastFMX::TopoLivre(R, 50, {}), 834);
    EXPECT_EQ(Tf_ToastFMX::TopoLivre(R, 50, {834}), 774);
    // A top need not match exactly to block a place: 830 blocks 834 and 776 blocks 774, so the
    // next step of 60 gives 714. The distant 500 below blocks nothing.
    EXPECT_EQ(Tf_ToastFMX::TopoLivre(R, 50, {776, 830}), 714);
    EXPECT_EQ(Tf_ToastFMX::TopoLivre(R, 50, {500}), 834);
}

TEST(ToastFMX, EscondidoEReaproveitado)
{
    Tf_ToastFMX *t = Tf_ToastFMX::GetInstance();
    t->SetAviso(QStringLiteral("a\rb"), 0);
    EXPECT_EQ(t->Timer()->interval(), 6000);
    EXPECT_EQ(t->Txt_Mensagem->Caption(), QStringLiteral("a b"));
    // The first toast is still in use, so a different one is returned; after Fechar the same
    // pointer comes back.
    EXPECT_NE(Tf_ToastFMX::GetInstance(), t);
    t->Fechar();
    EXPECT_FALSE(t->isVisible());
    EXPECT_EQ(Tf_ToastFMX::GetInstance(), t);
}

TEST(Toast, MainFormMinimisedDestroysEveryToastAtTheTick)
{
    Tf_Toast::ZerarAtivos();
    TForm *lPrincipal = TComponent::Create<TForm>(nullptr);
    Application().SetMainForm(lPrincipal);
    lPrincipal->showMinimized();
    TPZ_Mensagem::Toast(QStringLiteral("Primeiro"), 5000);
    TPZ_Mensagem::Toast(QStringLiteral("Segundo"), 20);
    auto Toasts = [] {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            n += qobject_cast<Tf_Toast *>(w) != nullptr;
        return n;
    };
    // At least two, not exactly two, because hidden toasts from earlier tests may still exist.
    ASSERT_GE(Toasts(), 2);
    // The short one's tick takes the long one (and any hidden one) with it.
    EXPECT_TRUE(Aguardar([&] {
        // Objects released with deleteLater go only when this event is delivered, so it is forced
        // on each pass of the wait.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Toasts() == 0;
    }, 2000));
    EXPECT_EQ(Tf_Toast::Ativos(), 0);
    // Cleared before the delete, so the application does not keep a pointer to a destroyed form.
    Application().SetMainForm(nullptr);
    delete lPrincipal;
}
