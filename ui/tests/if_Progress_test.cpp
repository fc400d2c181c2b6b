/*
 * Covers two progress dialogs, the facade that picks one of them and a bar embedded in a form.
 * Progress carries a message, a position, a total and an operation to the controls, and Percentual
 * turns the position and total into a value from 0 to 100. The tests call the facade and look at
 * the inner window that Janela returns. A cancel travels the other way, from the inner window out
 * through the facade's OnCancel.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QProgressBar>
#include <QTest>

#include "RespostasDialogos.h"
#include "if_Progress.h"
#include "if_ProgressFMX.h"
#include "if_ProgressVCL.h"
#include "iFrm_ProgressBar.h"
#include "enums/TProgressOperacao.h"

// The progress dialogs: percentages, what shows and hides, and Cancel.

TEST(Progresso, PercentualLimitadoDe0A100)
{
    // A total of zero or less gives 0 and is never divided by. Otherwise the result is clamped, so
    // 11 of 10 is 100 and -1 of 10 is 0, but not rounded: 1 of 8 stays 12.5.
    EXPECT_DOUBLE_EQ(IJanelaProgresso::Percentual(5, 0), 0);
    EXPECT_DOUBLE_EQ(IJanelaProgresso::Percentual(5, -3), 0);
    EXPECT_DOUBLE_EQ(IJanelaProgresso::Percentual(11, 10), 100);
    EXPECT_DOUBLE_EQ(IJanelaProgresso::Percentual(-1, 10), 0);
    EXPECT_DOUBLE_EQ(IJanelaProgresso::Percentual(1, 8), 12.5);
}

TEST(Progresso, FMXArredondaAoParETextoComPorcento)
{
    std::unique_ptr<Tf_ProgressFMX> f(TComponent::Create<Tf_ProgressFMX>(nullptr));
    f->Progress(nullptr, QStringLiteral("Lendo"), 2, 3, ProgressOp_Atualizar);
    EXPECT_EQ(f->Txt_Percentual->Caption(), QStringLiteral("67%"));
    EXPECT_DOUBLE_EQ(f->Prg_Determinado->Value, 67);
    // 12.5 is a tie and goes to the even 12; rounding halves up would show 13%. The earlier 2 of 3
    // is 66.67 and becomes 67.
    f->Progress(nullptr, QStringLiteral("Lendo"), 1, 8, ProgressOp_Atualizar);
    EXPECT_EQ(f->Txt_Percentual->Caption(), QStringLiteral("12%"));
    EXPECT_EQ(f->Mensagem(), QStringLiteral("Lendo"));
}

TEST(Progresso, FMXAlturaDaMensagem)
{
    std::unique_ptr<Tf_ProgressFMX> f(TComponent::Create<Tf_ProgressFMX>(nullptr));
    f->SetMensagem(QString(200, QLatin1Char('x')));
    // Both minimum heights are multiples of 27: ten lines give 270, and 200 characters without a
    // break give 135, the height of five lines.
    EXPECT_EQ(f->Txt_Mensagem->minimumHeight(), 135);
    EXPECT_EQ(f->Vsv_Mensagem->height(), 135);
    QStringList l;
    for (int i = 0; i < 10; ++i)
        l << QStringLiteral("linha");
    f->SetMensagem(l.join(QLatin1Char('\n')));
    EXPECT_EQ(f->Txt_Mensagem->minimumHeight(), 270);
    // The area around the message stops growing at 156 while the text inside needs 270.
    EXPECT_EQ(f->Vsv_Mensagem->height(), 156);
    f->SetProgressBarVisivel(false);
    EXPECT_TRUE(f->Prg_Determinado->isHidden());
    EXPECT_FALSE(f->Ani_Indeterminado->isHidden());
}

TEST(Progresso, FachadaUsaODesktopSemTouchNovoEMostraEEsconde)
{
    Tf_Progress p(nullptr);
    EXPECT_FALSE(p.UsaFMX());
    // The cast gives null for another window class, so the assertion also proves which dialog the
    // facade chose.
    auto *j = dynamic_cast<Tf_ProgressVCL *>(p.Janela());
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(p.Titulo(), QStringLiteral("Aguarde"));
    EXPECT_TRUE(p.Mensagem().isEmpty());
    // The status label stays hidden while there is no message, and the first Progress call with a
    // text brings it out.
    EXPECT_TRUE(j->Lbl_Status->isHidden());
    EXPECT_FALSE(p.ButtonCancelar());
    EXPECT_TRUE(p.ProgressBarVisivel());
    p.SetTitulo(QString());
    EXPECT_TRUE(j->Lbl_Titulo->isHidden());
    p.Show();
    EXPECT_TRUE(p.Showing());
    // Show opens the window without making it modal, so the caller's work can go on and report its
    // steps.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    p.Progress(nullptr, QStringLiteral("Passo 1"), 1, 4, ProgressOp_Atualizar);
    EXPECT_DOUBLE_EQ(j->ProgressDinamico->Value, 25);
    EXPECT_FALSE(j->Lbl_Status->isHidden());
    p.Hide();
    EXPECT_FALSE(p.Showing());
}

TEST(Progresso, CancelarSoComBotaoEEscapeSempreConsumido)
{
    Tf_Progress p(nullptr);
    QObject *lRemetente = nullptr;
    int lCancelamentos = 0;
    p.OnCancel = [&](QObject *s) {
        lRemetente = s;
        ++lCancelamentos;
    };
    auto *j = dynamic_cast<Tf_ProgressVCL *>(p.Janela());
    const int lAlturaSem = j->height();
    p.Show();
    // With no Cancel button Escape is swallowed: it neither cancels nor closes the window.
    QTest::keyClick(j, Qt::Key_Escape);
    EXPECT_EQ(lCancelamentos, 0);
    EXPECT_TRUE(p.Showing());
    p.SetButtonCancelar(true);
    EXPECT_EQ(j->height(), lAlturaSem + 33);
    QTest::keyClick(j, Qt::Key_Escape);
    j->Btn_Cancelar->click();
    // One from Escape and one from the click; the earlier Escape added nothing.
    EXPECT_EQ(lCancelamentos, 2);
    // The handler receives the facade as sender, not the inner window where the key was pressed.
    EXPECT_EQ(lRemetente, &p);
    p.Close();
}

TEST(Progresso, BarraEmbutidaAvisaInicioEFim)
{
    TForm f(nullptr);
    // The form is its parent and deletes it.
    auto *b = new TFrm_ProgressBar(&f, &f);
    QList<TProgressOperacao> lInicios;
    b->OnProgressStartEvent = [&](QObject *, TProgressOperacao o) { lInicios << o; };
    b->Progress(nullptr, QStringLiteral("Importando"), 0, 10, ProgressOp_Show);
    EXPECT_FALSE(b->isHidden());
    b->Progress(nullptr, QStringLiteral("3 de 10"), 3, 10, ProgressOp_Atualizar);
    // This bar holds the raw position, 3 of 10, and not a percentage.
    EXPECT_EQ(b->ProgressBar->value(), 3);
    EXPECT_EQ(b->Lbl_Status->Caption(), QStringLiteral("3 de 10"));
    b->Progress(nullptr, QString(), 0, 0, ProgressOp_Hide);
    EXPECT_TRUE(b->isHidden());
    // The event fires for Show and Hide, and the update in between adds no entry.
    EXPECT_EQ(lInicios, (QList<TProgressOperacao>{ProgressOp_Show, ProgressOp_Hide}));
}
