/*
 * Tests the instruction dialog alone and then from the list that opens it, driven by keyboard as a
 * user would. The first test fixes the clock and follows a due date from empty, to too early, to
 * accepted. The second registers boletos with the fake bank, changes one due date, and follows it
 * through the request, the database and the list. Both set static hooks that they clear at the
 * end, since these would otherwise carry over into later tests.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include "BaseBoletoWS.h"
#include "RespostasDialogos.h"
#include "TDtSetTemp.h"
#include "cobranca/forms/TfSel_ContaBoletoInstrucao.h"
#include "cobranca/forms/ifOtr_ContaBoletoInstrucao.h"
#include "cobranca/uTSel_ContaBoletoInstrucao.h"
#include "testkit/tela/RoteiroTela.h"

namespace {

QString S2(const char *p) { return QString::fromUtf8(p); }

// The dialog's kind chosen by keyboard: Down from the first until the text is the one.
void Escolher(QComboBox *c, const QString &pTexto)
{
    c->setFocus(Qt::TabFocusReason);
    // Moves only downwards from the current item, so the wanted text must be at or below it. The
    // count bounds the loop: a text that is not there ends at the last item without an error here.
    for (int i = 0; i < c->count() && c->currentText() != pTexto; ++i)
        QTest::keyClick(c, Qt::Key_Down);
}

void Digitar(QLineEdit *e, const QString &pTexto)
{
    e->setFocus(Qt::TabFocusReason);
    // Typing starts at the first position. In a field with an input mask Qt overwrites, so a
    // second date replaces the first without clearing it.
    QTest::keyClick(e, Qt::Key_Home);
    QTest::keyClicks(e, pTexto);
}

}  // namespace

TEST(DialogoInstrucao, VencimentoDeHojeRecusadoDeAmanhaAceito)
{
    // Noon of 29 December: a typed date is midnight, so the 29th is already behind the clock while
    // the 30th is half a day ahead.
    const TDateTime lAgora = EncodeDate(2026, 12, 29) + 0.5;
    TfOtr_ContaBoletoInstrucao::Agora() = [lAgora] { return lAgora; };
    TfOtr_ContaBoletoInstrucao f(nullptr);
    // Three bits set, so exactly three kinds are offered.
    f.FInstrucoes = InstrucaoBit(2) | InstrucaoBit(5) | InstrucaoBit(10);
    f.show();
    QApplication::processEvents();
    QComboBox *c = f.CmbBox_Tipo();
    ASSERT_EQ(c->count(), 3);
    EXPECT_EQ(c->itemText(0), S2("Pedido de Baixa"));
    Escolher(c, S2("Alteração de Vencimento"));
    auto *v = f.findChild<QLineEdit *>(S2("MskEd_DtIni"));
    ASSERT_TRUE(v && v->isVisibleTo(&f));
    EXPECT_FALSE(f.findChild<QWidget *>(S2("Pnl_Desconto"))->isVisibleTo(&f));
    EXPECT_EQ(ErroDe([&] { f.Btn_ExecutarClick(); }), S2("Preencha a data de Vencimento!"));
    Digitar(v, S2("29122026"));
    EXPECT_EQ(ErroDe([&] { f.Btn_ExecutarClick(); }), S2("A data de vencimento deve ser maior que a data atual!"));
    // A refused value must leave the dialog open.
    EXPECT_NE(f.ModalResult(), mrOk);
    Digitar(v, S2("30122026"));
    EXPECT_TRUE(ErroDe([&] { f.Btn_ExecutarClick(); }).isEmpty());
    EXPECT_EQ(f.ModalResult(), mrOk);
    EXPECT_EQ(f.FValue.AsDateTime(), EncodeDate(2026, 12, 30));
    // The discount wants a value above zero.
    f.SetModalResult(mrNone);
    // The due date accepted above left mrOk, which is why the result is reset before this second
    // attempt.
    Escolher(c, S2("Conceder Desconto"));
    EXPECT_EQ(ErroDe([&] { f.Btn_ExecutarClick(); }), S2("O valor do Desconto deve ser maior que zero!"));
    TfOtr_ContaBoletoInstrucao::Agora() = nullptr;
}

// The list opened on its own: the three registered boletos; F9 opens "Instrução", a new due
// date typed by keys, "Executar": the bank confirms and the list shows the new date.
TEST_F(BoletoWS, TelaDeInstrucoesMudaOVencimentoPeloTeclado)
{
    // Registers the three boletos first; there is nothing to instruct until the bank holds them.
    SelecaoWs()->Execute(false);
    TSel_ContaBoletoInstrucao::Dialogo() = [](TInstrucaoType t) { return TInstrucaoExecute::Execute(t); };
    const TDateTime lNova = Date() + 45;
    const QString lTexto = QDate::currentDate().addDays(45).toString(S2("ddMMyyyy"));
    auto t = std::make_unique<TfSel_ContaBoletoInstrucao>(nullptr);
    // The station's clock is set two hours later than the registration just made.
    t->Selecao()->RelogioEstacao = [] { return QDateTime::currentDateTime().addSecs(2 * 3600); };
    t->resize(1200, 600);
    t->show();
    QApplication::setActiveWindow(t.get());
    QApplication::processEvents();
    ASSERT_EQ(t->Selecao()->DtSet()->RecordCount(), 3);
    SalvarTela(t.get(), S2("TfSel_ContaBoletoInstrucao"));
    // The middle row is used, so a change applied to the first or last one by mistake would show.
    ASSERT_TRUE(t->Selecao()->DtSet()->Locate(S2("ID"), Variant(2002)));
    QStringList lVistos;
    // Must be in place before F9, as the dialog is modal and the key press does not return until
    // it closes. The cast relies on the window being the instruction dialog; the title kept in
    // lVistos confirms it afterwards.
    RespostasDialogos r({[&](QWidget *w) {
        lVistos << w->windowTitle();
        QApplication::setActiveWindow(w);
        auto *f = static_cast<TfOtr_ContaBoletoInstrucao *>(w);
        Escolher(f->CmbBox_Tipo(), S2("Alteração de Vencimento"));
        Digitar(w->findChild<QLineEdit *>(S2("MskEd_DtIni")), lTexto);
        SalvarTela(w, S2("TfOtr_ContaBoletoInstrucao"));
        QWidget *b = w->findChild<QWidget *>(S2("Btn_Executar"));
        b->setFocus(Qt::TabFocusReason);
        QTest::keyClick(b, Qt::Key_Return);
    }});
    TocarPassos(t.get(), {{.foco = "DBGrid_Parcelas", .tecla = Qt::Key_F9}});
    EXPECT_EQ(lVistos, QStringList{S2("Instrução")});
    // One instruction, one request: a repeated or additional change would show here.
    ASSERT_EQ(Alteracoes.size(), 1);
    EXPECT_TRUE(Alteracoes.first().startsWith(S2("PATCH /cobrancas/v2/boletos/"))) << Alteracoes.first().toStdString();
    EXPECT_EQ(DateOf(Valor(S2("select DATA_VENCIMENTO from CONTA_PARCELA where ID = 2002")).AsDateTime()), lNova);
    // The list must stay on the instalment that was changed, so the next line reads the date of
    // that same row.
    EXPECT_EQ(t->Selecao()->DtSet()->FieldByName(S2("ID"))->AsInteger(), 2002);
    EXPECT_EQ(DateOf(t->Selecao()->DtSet()->FieldByName(S2("DATA_VENCIMENTO"))->AsDateTime()), lNova);
    TSel_ContaBoletoInstrucao::Dialogo() = nullptr;
}
