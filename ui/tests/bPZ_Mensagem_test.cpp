/*
 * Calls the message routines under the classic, Dashboard2 and touch styles and checks which
 * dialog appears, what it shows and what the routine returns. The style depends on two globals,
 * the theme and the touch flag, which the Mensagens fixture resets around each of its tests. The
 * routines block until answered, so the RespostasDialogos callbacks are registered first and
 * consumed in the order the dialogs open. Some tests open a question from inside a callback to
 * check that nested dialogs do not share a window.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "RespostasDialogos.h"
#include "TDadosGerais.h"
#include "TPZ_Interface.h"
#include "TabelaTemas.h"
#include "Tf_ConfirmacaoDashboard2.h"
#include "Tf_MessageBoxFMX.h"
#include "Tf_MessageBoxTouch.h"
#include "Tf_TriConfirmacaoDashboard2.h"
#include "bPZ_Mensagem.h"
#include "bPZ_MensagemDashboard2.h"
#include "uT_ExceptionForm.h"
#include "enums/TConfirmacaoMsg.h"

// The message routines pick the dialog of the style in effect at each call;
// each dialog kind is answered here as an operator would.

namespace {

// Tests start with touch off and whatever theme was in effect, which the classic cases rely on; a
// test wanting another style switches after SetUp.
class Mensagens : public testing::Test {
protected:
    void SetUp() override
    {
        // A copy, not a reference, since the tests assign over the global theme.
        FTema = CoresSistemaAtual();
        DadosGerais->SetSistemaTouch(false);
    }
    void TearDown() override
    {
        CoresSistemaAtual() = FTema;
        DadosGerais->SetSistemaTouch(false);
    }
    // Has to be called before the message routine, because the style is read when the dialog is
    // opened.
    void Dashboard2() { CoresSistemaAtual() = TabelaTemas()[TemaPadraoDashboard2]; }
    TCoresSistema FTema;
};

// The text sits in different places: a QMessageBox has it as a property, the application's own
// forms in a label named Lbl_Mensagem. Any other window gives an empty string.
QString TextoDe(QWidget *w)
{
    if (auto *m = qobject_cast<QMessageBox *>(w))
        return m->text();
    if (auto *l = w->findChild<QLabel *>(QStringLiteral("Lbl_Mensagem")))
        return l->text();
    return {};
}

// One key press and the answer it must produce. padraoSim is the default answer passed to the
// routine; tecla holds a Qt::Key as an int and is cast back when used.
struct CasoTecla {
    const char *nome;
    bool padraoSim;
    int tecla;
    bool esperado;
};

// Return follows the default button, while Escape means no even when the default is yes.
const CasoTecla kClassica[] = {
    {"padrao_nao_enter_responde_nao", false, Qt::Key_Return, false},
    {"padrao_sim_enter_responde_sim", true, Qt::Key_Return, true},
    {"escape_responde_nao", true, Qt::Key_Escape, false},
};

// The fixture already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in that base a second time.
class ConfirmacaoClassica : public Mensagens, public testing::WithParamInterface<CasoTecla> {};

}  // namespace

TEST_P(ConfirmacaoClassica, PlataformaRespondePeloBotaoPadrao)
{
    const CasoTecla &c = GetParam();
    QString lTitulo;
    RespostasDialogos r({[&](QWidget *w) {
        lTitulo = w->windowTitle();
        Tecla(w, Qt::Key(c.tecla));
    }});
    EXPECT_EQ(TPZ_Mensagem::Confirmacao(QStringLiteral("Excluir o registro?"), c.padraoSim), c.esperado);
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_EQ(lTitulo, QStringLiteral("Confirmação"));
}

// nome ends up in the test name, where only letters, digits and underscores are allowed.
INSTANTIATE_TEST_SUITE_P(Teclas, ConfirmacaoClassica, testing::ValuesIn(kClassica),
                         [](const auto &info) { return std::string(info.param.nome); });

namespace {

// In the last row the focus starts on cancel because the default is no; Down moves it to the other
// button, and Return then answers yes.
const CasoTecla kDashboard[] = {
    {"padrao_sim_foco_em_confirmar", true, Qt::Key_Return, true},
    {"padrao_nao_foco_em_cancelar", false, Qt::Key_Return, false},
    {"escape_cancela", true, Qt::Key_Escape, false},
    {"seta_passa_ao_outro_botao", false, Qt::Key_Down, true},
};

class ConfirmacaoDashboard2 : public Mensagens, public testing::WithParamInterface<CasoTecla> {};

}  // namespace

TEST_P(ConfirmacaoDashboard2, FocoInicialEOBotaoDoPadrao)
{
    Dashboard2();
    const CasoTecla &c = GetParam();
    QString lFoco;
    RespostasDialogos r({[&](QWidget *w) {
        ASSERT_NE(qobject_cast<Tf_ConfirmacaoDashboard2 *>(w), nullptr);
        // Read before any key is sent, since the arrow key changes the focus.
        lFoco = FocoDe(w);
        Tecla(w, Qt::Key(c.tecla));
        // Down only moves the focus and leaves the dialog open, so a Return must follow or the
        // question would never be answered.
        if (c.tecla == Qt::Key_Down)
            Tecla(w, Qt::Key_Return);
    }});
    EXPECT_EQ(TPZ_Mensagem::Confirmacao(QStringLiteral("Gravar o pedido?"), c.padraoSim), c.esperado);
    // Btn_Fechar is the confirming button here, despite its name: with the focus on it, Return
    // answers true.
    EXPECT_EQ(lFoco, c.padraoSim ? QStringLiteral("Btn_Fechar") : QStringLiteral("Btn_Cancelar"));
}

INSTANTIATE_TEST_SUITE_P(Teclas, ConfirmacaoDashboard2, testing::ValuesIn(kDashboard),
                         [](const auto &info) { return std::string(info.param.nome); });

// Two questions in a row, 20 and 71 characters long, give heights of 200 and 300. Closing the
// window without choosing a button counts as no.
TEST_F(Mensagens, ConfirmacaoDashboard2CresceComTextoLongo)
{
    Dashboard2();
    int lAltura20 = 0, lAltura71 = 0;
    RespostasDialogos r({[&](QWidget *w) {
                             lAltura20 = w->height();
                             w->close();
                         },
                         [&](QWidget *w) {
                             lAltura71 = w->height();
                             w->close();
                         }});
    EXPECT_FALSE(TPZ_Mensagem::Confirmacao(QString(20, QLatin1Char('a'))));
    EXPECT_FALSE(TPZ_Mensagem::Confirmacao(QString(71, QLatin1Char('a'))));
    EXPECT_EQ(lAltura20, 200);
    EXPECT_EQ(lAltura71, 300);
}

TEST_F(Mensagens, TriConfirmacaoDashboard2Respostas)
{
    Dashboard2();
    // The callbacks pair up with the four calls below in order: Escape gives 2, closing the window
    // 0, "Repetir" 4 and "Ignorar" 5. Escape and closing are therefore different answers.
    RespostasDialogos r({[](QWidget *w) { Tecla(w, Qt::Key_Escape); },
                         [](QWidget *w) { w->close(); },
                         [](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("Btn_Repetir"))->click(); },
                         [](QWidget *w) {
                             // The default "yes" leaves the focus on "Ignorar".
                             Tecla(w, Qt::Key_Return);
                         }});
    EXPECT_EQ(TPZ_MensagemDashboard2::TriConfirmacao(QStringLiteral("Falhou."), false), 2);
    EXPECT_EQ(TPZ_MensagemDashboard2::TriConfirmacao(QStringLiteral("Falhou."), false), 0);
    EXPECT_EQ(TPZ_MensagemDashboard2::TriConfirmacao(QStringLiteral("Falhou."), false), 4);
    EXPECT_EQ(TPZ_MensagemDashboard2::TriConfirmacao(QStringLiteral("Falhou."), true), 5);
}

// The enum value selects a sentence and the list fills its gap: "o produto" yields "Deseja
// realmente excluir o produto?".
TEST_F(Mensagens, ConfirmacaoPorTemplateFormataAntesDePerguntar)
{
    QString lTexto;
    RespostasDialogos r({[&](QWidget *w) {
        lTexto = TextoDe(w);
        // Btn_6 is the button that answers yes in this dialog, as the true result shows.
        w->findChild<QPushButton *>(QStringLiteral("Btn_6"))->click();
    }});
    EXPECT_TRUE(TPZ_Mensagem::Confirmacao(CnfrmcMsgExcluir, {QStringLiteral("o produto")}));
    EXPECT_EQ(lTexto, QStringLiteral("Deseja realmente excluir o produto?"));
    // A missing argument fails in the format routine, before any dialog.
    EXPECT_THROW(TPZ_Mensagem::Confirmacao(CnfrmcMsgExcluir, {}), EConvertError);
    EXPECT_EQ(r.Atendidos(), 1);
}

// The accents of the message are removed before it is displayed: "Configuração não" arrives as
// "Configuracao nao".
TEST_F(Mensagens, ErroInternoClassicoSemAcentosComOk)
{
    QString lTexto, lTitulo;
    QMessageBox::Icon lIcone = QMessageBox::NoIcon;
    RespostasDialogos r({[&](QWidget *w) {
        auto *m = qobject_cast<QMessageBox *>(w);
        lTexto = m->text();
        lTitulo = m->windowTitle();
        // Copied out during the callback together with the texts, because the box may be gone once
        // ErroInterno returns.
        lIcone = m->icon();
        Tecla(w, Qt::Key_Return);
    }});
    EXPECT_EQ(TPZ_Mensagem::ErroInterno(QStringLiteral("Configuração não encontrada"), QStringLiteral("Erro")), IDOK);
    EXPECT_EQ(lTexto, QStringLiteral("Configuracao nao encontrada"));
    EXPECT_EQ(lTitulo, QStringLiteral("Erro"));
    EXPECT_EQ(lIcone, QMessageBox::Critical);
}

// The first call passes false as the default and is still answered yes, by clicking Btn_Sim.
TEST_F(Mensagens, TouchIgnoraOPadraoEResponde6Ou7)
{
    DadosGerais->SetSistemaTouch(true);
    QString lClasse;
    RespostasDialogos r({[&](QWidget *w) {
                             lClasse = QString::fromLatin1(w->metaObject()->className());
                             w->findChild<QWidget *>(QStringLiteral("Btn_Sim"))->setFocus();
                             qobject_cast<QAbstractButton *>(w->findChild<QWidget *>(QStringLiteral("Btn_Sim")))->click();
                         },
                         [](QWidget *w) {
                             qobject_cast<QAbstractButton *>(w->findChild<QWidget *>(QStringLiteral("Btn_Nao")))->click();
                         }});
    EXPECT_TRUE(TPZ_Mensagem::Confirmacao(QStringLiteral("Continuar?"), false));
    EXPECT_EQ(lClasse, QStringLiteral("Tf_MessageBoxTouch"));
    // In touch style even a plain error box is answered through the yes and no buttons, so a
    // caller can receive IDNO where the classic box returned IDOK.
    EXPECT_EQ(TPZ_Mensagem::MessageBox(QStringLiteral("Erro"), QStringLiteral("X"), MB_ICONERROR), IDNO);
}

// The same instance is used for both texts. 168 characters bring it to 228, and the 50 characters
// that follow do not shrink it. Closing without a choice returns 7.
TEST_F(Mensagens, MessageBoxTouchGuardaAAlturaMaior)
{
    Tf_MessageBoxTouch *t = Tf_MessageBoxTouch::GetInstance();
    QList<int> lAlturas;
    RespostasDialogos r({[&](QWidget *w) {
                             lAlturas << w->height();
                             w->close();
                         },
                         [&](QWidget *w) {
                             lAlturas << w->height();
                             w->close();
                         }});
    EXPECT_EQ(t->SetMessageBox(QString(168, QLatin1Char('x')), QStringLiteral("M")), 7);
    EXPECT_EQ(t->SetMessageBox(QString(50, QLatin1Char('x')), QStringLiteral("M")), 7);
    // The extra parentheses keep the comma inside the braces from being read as a separator of
    // macro arguments.
    EXPECT_EQ(lAlturas, (QList<int>{228, 228}));
    EXPECT_EQ(Tf_MessageBoxTouch::GetInstance(), t);
}

TEST_F(Mensagens, PerguntaTouchDentroDePerguntaTouchTemCaixaPropria)
{
    DadosGerais->SetSistemaTouch(true);
    // Starts as true so that the expected false can only come from the inner question.
    bool lInterna = true;
    // A QPointer turns null when its widget is destroyed, which lets the check after the inner
    // question notice a box deleted too early.
    QPointer<QWidget> lExterna;
    RespostasDialogos r({[&](QWidget *w) {
                             lExterna = w;
                             // Blocks inside the outer callback until the second callback has
                             // answered, so two boxes are open at this point.
                             lInterna = TPZ_Mensagem::Confirmacao(QStringLiteral("Interna?"));
                             ASSERT_TRUE(lExterna);
                             EXPECT_TRUE(lExterna->isVisible());
                             qobject_cast<QAbstractButton *>(w->findChild<QWidget *>(QStringLiteral("Btn_Sim")))->click();
                         },
                         [&](QWidget *w) {
                             EXPECT_NE(w, lExterna.data());
                             qobject_cast<QAbstractButton *>(w->findChild<QWidget *>(QStringLiteral("Btn_Nao")))->click();
                         }});
    EXPECT_TRUE(TPZ_Mensagem::Confirmacao(QStringLiteral("Externa?")));
    EXPECT_FALSE(lInterna);
    EXPECT_EQ(r.Atendidos(), 2);
    // The run's own box is the one answered first, and it stays for the next question.
    EXPECT_EQ(Tf_MessageBoxTouch::GetInstance(), lExterna.data());
}

// The height grows with the number of characters: 100, 300 and 1000 give 86, 196 and 548. This is
// the content alone, not the visible area.
TEST(MessageBoxFMX, AlturaDoConteudoPeloTamanhoDoTexto)
{
    EXPECT_EQ(Tf_MessageBoxFMX::AlturaConteudo(100), 86);
    EXPECT_EQ(Tf_MessageBoxFMX::AlturaConteudo(300), 196);
    EXPECT_EQ(Tf_MessageBoxFMX::AlturaConteudo(1000), 548);
}

TEST(MessageBoxFMX, EscapeRespondeNaoSoDepoisDoEsmaecimentoESimNaoMudaNada)
{
    Tf_MessageBoxFMX *f = Tf_MessageBoxFMX::GetInstance();
    bool lAindaAberto = false;
    int lAlturaRolagem = 0;
    RespostasDialogos r({[&](QWidget *w) {
        auto *m = static_cast<Tf_MessageBoxFMX *>(w);
        lAlturaRolagem = m->VertScrollView1->height();
        Tecla(w, Qt::Key_Escape);
        // Right after Escape the box is still on screen and already marked as closing; the answer
        // is returned only when the fade has ended.
        lAindaAberto = m->isVisible() && m->Fechando();
        // Clicked during the fade, when the answer is already fixed: the result must stay 7.
        m->Btn_Sim->click();
    }});
    EXPECT_EQ(f->SetMessageBox(QString(1000, QLatin1Char('x')), QStringLiteral("Pergunta")), 7);
    EXPECT_TRUE(lAindaAberto);
    // The content for 1000 characters is 548 high, so the visible part stops at 430 and the rest
    // scrolls.
    EXPECT_EQ(lAlturaRolagem, 430);
}

// The \r used as line break by callers reads back from the memo as \n.
TEST_F(Mensagens, AvisoClassicoMostraOTextoSobAviso)
{
    QString lTitulo, lTexto;
    RespostasDialogos r({[&](QWidget *w) {
        lTitulo = w->windowTitle();
        lTexto = w->findChild<QPlainTextEdit *>(QStringLiteral("Mm_Mensagem"))->toPlainText();
        Tecla(w, Qt::Key_Escape);
    }});
    TPZ_Mensagem::Aviso(QStringLiteral("Linha 1\rLinha 2"));
    EXPECT_EQ(lTitulo, QStringLiteral("Aviso"));
    EXPECT_EQ(lTexto, QStringLiteral("Linha 1\nLinha 2"));
}

// With touch on, a notice placed inside a control throws instead of falling back to a dialog. No
// callback is registered, so a dialog opening here would have nobody to answer it.
TEST_F(Mensagens, AvisoDentroDeUmControleRecusaTouch)
{
    TPanel lPainel(nullptr);
    DadosGerais->SetSistemaTouch(true);
    EXPECT_THROW(TPZ_Mensagem::Aviso(QStringLiteral("x"), static_cast<TWinControl *>(&lPainel)), Exception);
}

// The last argument is the height per line: 30 lines joined by \r at 20 each need a label of at
// least 600.
TEST_F(Mensagens, AvisoFormDaAoTextoAlturaPorLinha)
{
    QStringList lLinhas;
    for (int i = 0; i < 30; ++i)
        lLinhas << QStringLiteral("linha %1").arg(i);
    int lAltura = 0;
    RespostasDialogos r({[&](QWidget *w) {
        lAltura = w->findChild<QLabel *>(QStringLiteral("Label"))->minimumHeight();
        Tecla(w, Qt::Key_Escape);
    }});
    TPZ_Mensagem::AvisoForm(QStringLiteral("Detalhes"), lLinhas.join(QLatin1Char('\r')), 20);
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_GE(lAltura, 600);
}

// The call must return at once, even with null arguments, and leave no modal window behind.
TEST_F(Mensagens, DebugNaoFazNada)
{
    TPZ_Mensagem::Debug(nullptr, QStringLiteral("x"), true, nullptr, true);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// Pictures of both confirmations for a look after the run.
TEST_F(Mensagens, CapturasDasConfirmacoes)
{
    // ZELNAR_BUILD_DIR comes from the build and must expand to a string literal, as QStringLiteral
    // accepts nothing else.
    const QString lPasta = QStringLiteral(ZELNAR_BUILD_DIR);
    QSize lClassica, lDashboard;
    RespostasDialogos r({[&](QWidget *w) {
                             // Lets pending layout and paint events run first, so that the size
                             // and the picture show the finished dialog.
                             QApplication::processEvents();
                             lClassica = w->size();
                             EXPECT_TRUE(w->grab().save(lPasta + QStringLiteral("/confirmacao_classica.png")));
                             Tecla(w, Qt::Key_Escape);
                         },
                         [&](QWidget *w) {
                             QApplication::processEvents();
                             lDashboard = w->size();
                             EXPECT_TRUE(w->grab().save(lPasta + QStringLiteral("/confirmacao_dashboard2.png")));
                             Tecla(w, Qt::Key_Escape);
                         }});
    const QString lPergunta = QStringLiteral("Deseja realmente excluir o cliente JOSÉ DA SILVA?");
    TPZ_Mensagem::Confirmacao(lPergunta, false);
    // Switched between the two calls: the first callback pictures the classic dialog, the second
    // the Dashboard2 one.
    Dashboard2();
    TPZ_Mensagem::Confirmacao(lPergunta, false);
    EXPECT_EQ(r.Atendidos(), 2);
    // Only the width is fixed at 630 here; the height depends on the length of the question.
    EXPECT_EQ(lDashboard.width(), 630);
}

// A question asked while another is open (a timer, a nested handler) gets a
// dialog of its own; the one still showing is not destroyed under it.
TEST_F(Mensagens, PerguntaDentroDePerguntaTemDialogoProprio)
{
    Dashboard2();
    // Starts as false, so the final true proves that the inner question returned its own yes.
    bool lInterna = false;
    QPointer<QWidget> lExterna;
    RespostasDialogos r({[&](QWidget *w) {
                             lExterna = w;
                             lInterna = TPZ_Mensagem::Confirmacao(QStringLiteral("Interna?"), true);
                             // Checked after the inner dialog has closed, the moment at which a
                             // shared instance would have taken the outer one with it.
                             ASSERT_TRUE(lExterna);
                             EXPECT_TRUE(lExterna->isVisible());
                             Tecla(w, Qt::Key_Return);
                         },
                         [&](QWidget *w) {
                             // The second callback must receive a different window; the same
                             // pointer would mean the open dialog had been reused.
                             EXPECT_NE(w, lExterna.data());
                             Tecla(w, Qt::Key_Return);
                         }});
    EXPECT_TRUE(TPZ_Mensagem::Confirmacao(QStringLiteral("Externa?"), true));
    EXPECT_TRUE(lInterna);
    EXPECT_EQ(r.Atendidos(), 2);
}
