/*
 * Runs modal dialogs to their end without a user: RespostasDialogos receives callbacks, and each
 * acts on a dialog opened by Execute or ShowModal. Those calls return only once the dialog closes,
 * so a callback has to press, click or schedule something that ends it. One notice opens locked
 * even at zero seconds and is freed by its first tick, while the other opens enabled at zero. The
 * confirmation is shown twice on one object, to see both of its answers.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTimer>

#include "RespostasDialogos.h"
#include "ifOtr_CadastroAviso.h"
#include "ifOtr_CadastroAvisoFMX.h"
#include "ifOtr_Confirmacao.h"

// The party notice counts down before it lets the operator go; the invoice
// question always opens with nothing ticked.

namespace {

// Runs the notice with a fast clock, noting the button at each tick.
QStringList ContagemDoAviso(int pSegundos, bool &pFechouTravado)
{
    QStringList lLegendas;
    RespostasDialogos r({[&](QWidget *w) {
        auto *f = static_cast<TfOtr_CadastroAviso *>(w);
        lLegendas << f->Btn_Confirmar->Caption();
        // Tries to close while the button is still locked. The dialog must refuse and stay
        // visible, which leaves pFechouTravado false.
        f->close();
        pFechouTravado = !f->isVisible();
        // Shortens the wait between ticks; the count depends on the number of ticks, not on real
        // seconds.
        f->Timer()->setInterval(10);
        // Qt runs slots in connection order, so a dialog slot connected earlier has already
        // changed the caption when this one reads it. A "+" marks an enabled button.
        QObject::connect(f->Timer(), &QTimer::timeout, f, [f, &lLegendas] {
            lLegendas << f->Btn_Confirmar->Caption() + (f->Btn_Confirmar->isEnabled() ? QStringLiteral("+") : QString());
            // The click waits for the next pass of the event loop, so the dialog does not close
            // while its timeout signal is still being delivered.
            if (f->Btn_Confirmar->isEnabled())
                QTimer::singleShot(0, f->Btn_Confirmar, &QPushButton::click);
        });
    }});
    T_CadastroAviso::Execute(QStringLiteral("Cliente com restrição de crédito."), pSegundos);
    return lLegendas;
}

}  // namespace

TEST(CadastroAviso, ContaDe5A1EEntaoConfirma)
{
    bool lFechouTravado = true;
    // Six entries for five seconds: the caption at opening, four ticks from 4 down to 1, and a
    // fifth tick that unlocks.
    EXPECT_EQ(ContagemDoAviso(5, lFechouTravado),
              (QStringList{"Aguarde... (5)", "Aguarde... (4)", "Aguarde... (3)", "Aguarde... (2)", "Aguarde... (1)",
                           "Confirmar+"}));
    EXPECT_FALSE(lFechouTravado);
}

TEST(CadastroAviso, ZeroSegundosDestravaNoPrimeiroTique)
{
    bool lFechouTravado = true;
    EXPECT_EQ(ContagemDoAviso(0, lFechouTravado), (QStringList{"Aguarde... (0)", "Confirmar+"}));
}

TEST(CadastroAviso, AvisoVazioNaoMostraNada)
{
    // This callback would close a dialog if one appeared. A count of 0 shows that none did, so
    // text made only of spaces counts as empty.
    RespostasDialogos r({[](QWidget *w) { w->close(); }});
    T_CadastroAviso::Execute(QStringLiteral("   "), 5);
    EXPECT_EQ(r.Atendidos(), 0);
}

TEST(CadastroAvisoFMX, ZeroSegundosJaHabilitadoEEscapeSoDepois)
{
    bool lHabilitado = false;
    RespostasDialogos r({[&](QWidget *w) {
        auto *f = static_cast<TfOtr_CadastroAvisoFMX *>(w);
        lHabilitado = f->Btn_Confirmar->isEnabled();
        Tecla(w, Qt::Key_Escape);
    }});
    T_CadastroAvisoFMX::Execute(QStringLiteral("Aviso"), 0);
    EXPECT_TRUE(lHabilitado);
    EXPECT_EQ(r.Atendidos(), 1);
}

TEST(CadastroAvisoFMX, EscapeAntesDeDestravarNaoFazNada)
{
    // Created here instead of through Execute, so the test can set the seconds and read the
    // object's state itself.
    std::unique_ptr<TfOtr_CadastroAvisoFMX> f(TComponent::Create<TfOtr_CadastroAvisoFMX>(nullptr));
    f->SetSegundos(3);
    bool lAindaAberto = false;
    RespostasDialogos r({[&](QWidget *w) {
        // Sent with the count still at 3 and the button locked, so the dialog must not start to
        // close.
        Tecla(w, Qt::Key_Escape);
        lAindaAberto = !f->Fechando();
        f->Timer()->setInterval(5);
        QObject::connect(f->Timer(), &QTimer::timeout, f.get(), [&f] {
            if (f->Btn_Confirmar->isEnabled())
                f->Btn_Confirmar->click();
        });
    }});
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_TRUE(lAindaAberto);
}

TEST(ConfirmacaoNota, AbreSemNadaMarcadoEF10ConfirmaOuEscapeNao)
{
    std::unique_ptr<TfOtr_Confirmacao> f(TComponent::Create<TfOtr_Confirmacao>(nullptr));
    // Ticked before opening, so finding both clear inside the dialog proves that showing it resets
    // them.
    f->chk_Pedido->SetChecked(true);
    f->chk_Conta->SetChecked(true);
    bool lMarcados = true;
    // One callback for each ShowModal, in order: F10 answers the first and Escape the second.
    RespostasDialogos r({[&](QWidget *w) {
                             lMarcados = f->chk_Pedido->Checked() || f->chk_Conta->Checked();
                             Tecla(w, Qt::Key_F10);
                         },
                         [&](QWidget *w) { Tecla(w, Qt::Key_Escape); }});
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_FALSE(lMarcados);
    EXPECT_EQ(f->ShowModal(), mrCancel);
}
