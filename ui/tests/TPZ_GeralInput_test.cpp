/*
 * Opens the TPZ_GeralInput boxes for real and answers them from code, since a call returns only
 * when its box has closed. A RespostasDialogos is built before the calls with one callback per
 * box, in the order the boxes open; the callback gets the box's widget, notes or edits what it
 * needs and sends the key or click that ends it. The tests then compare the returned value, the
 * QString passed by reference and what the callback noted. The helpers for width, rounding and
 * numeric filtering are also called directly, without a box.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>

#include "RespostasDialogos.h"
#include "TDadosGerais.h"
#include "TPZ_GeralInput.h"

// The input boxes: sizes from the font, captions, filters, and how each closes.

namespace {

class Entrada : public testing::Test {
protected:
    void TearDown() override
    {
        // DadosGerais outlives the test, so a touch switch left on would change which box later
        // tests get.
        DadosGerais->SetSistemaTouch(false);
        DadosGerais->SetTecladoTouch(false);
    }
};

QLineEdit *EditDe(QWidget *w)
{
    return w->findChild<QLineEdit *>(QStringLiteral("Edt_Valor"));
}

// Recomputes the width a box should have from its own font, so the tests hold whatever font the
// machine uses. With an average letter of 8 pixels, d = 4 gives 180 * 8 / 4 = 360 and d = 2 gives
// 720.
int LarguraEsperada(QWidget *w, int d)
{
    // The average is the width of the 52 letters divided by 52 in whole pixels; the fraction is
    // dropped before the multiplication.
    const int lMedia = QFontMetrics(w->font()).horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")) /
                       52;
    return TPZ_GeralInput::MulDiv(180, lMedia, d);
}

}  // namespace

TEST(EntradaLargura, DivisorPeloPrompt)
{
    // A longer prompt gets a smaller divisor and so a wider box. 50 characters is the last length
    // that still gives 4, and 51 already gives 3.
    EXPECT_EQ(TPZ_GeralInput::DivisorLargura(40), 4);
    EXPECT_EQ(TPZ_GeralInput::DivisorLargura(50), 4);
    EXPECT_EQ(TPZ_GeralInput::DivisorLargura(51), 3);
    EXPECT_EQ(TPZ_GeralInput::DivisorLargura(300), 2);
    EXPECT_EQ(TPZ_GeralInput::DivisorLargura(501), 1);
    EXPECT_EQ(TPZ_GeralInput::MulDiv(180, 7, 4), 315);
    // 3 * 1 / 2 is 1.5 and must round up to 2, where plain integer division would give 1.
    EXPECT_EQ(TPZ_GeralInput::MulDiv(3, 1, 2), 2);
}

TEST_F(Entrada, ClassicaLarguraLegendasPadraoELimite)
{
    QStringList lLegendas;
    int lLargura = 0, lEsperada = 0, lLimite = 0;
    // Everything read from the box is copied to locals here, because the widget can't be relied on
    // once the call below returns.
    RespostasDialogos r({[&](QWidget *w) {
        lLegendas << w->findChild<QPushButton *>(QStringLiteral("Btn_OK"))->text()
                  << w->findChild<QPushButton *>(QStringLiteral("Btn_Cancelar"))->text();
        lLargura = w->width();
        lEsperada = LarguraEsperada(w, 4);
        lLimite = EditDe(w)->maxLength();
        EditDe(w)->setText(QStringLiteral("Novo"));
        Tecla(w, Qt::Key_Return);
    }});
    QString lValor = QStringLiteral("Antigo");
    // The 40-character prompt falls under divisor 4. No captions are passed, so Gravar and
    // Cancelar come from the box itself, and a limit of 0 ends up as 255.
    EXPECT_TRUE(TPZ_GeralInput::InputQueryStayOnTop(QStringLiteral("Grupo"), QString(40, QLatin1Char('p')), lValor,
                                                    false, false, QString(), QString(), 0));
    EXPECT_EQ(lValor, QStringLiteral("Novo"));
    EXPECT_EQ(lLegendas, (QStringList{QStringLiteral("Gravar"), QStringLiteral("Cancelar")}));
    EXPECT_EQ(lLargura, lEsperada);
    EXPECT_EQ(lLimite, 255);
}

TEST_F(Entrada, PromptLongoDobraALargura)
{
    int lLargura = 0, lEsperada = 0;
    RespostasDialogos r({[&](QWidget *w) {
        lLargura = w->width();
        lEsperada = LarguraEsperada(w, 2);
        Tecla(w, Qt::Key_Escape);
    }});
    QString lValor;
    // 300 characters select divisor 2, which makes the box twice as wide as the classic one, give
    // or take rounding.
    TPZ_GeralInput::InputQueryStayOnTop(QStringLiteral("x"), QString(300, QLatin1Char('p')), lValor, false, false,
                                        QString(), QString(), -5);
    EXPECT_EQ(lLargura, lEsperada);
}

TEST_F(Entrada, EscapeDeixaOValorComoEstava)
{
    // The first two callbacks change the text before Escape, so the checks prove that an edit is
    // dropped on cancel and not merely that nothing was typed.
    RespostasDialogos r({[](QWidget *w) {
                             EditDe(w)->setText(QStringLiteral("mudou"));
                             Tecla(w, Qt::Key_Escape);
                         },
                         [](QWidget *w) {
                             w->findChild<QLineEdit *>(QStringLiteral("EDT_DATA"))->setText(QStringLiteral("01022024"));
                             Tecla(w, Qt::Key_Escape);
                         },
                         [](QWidget *w) { Tecla(w, Qt::Key_Escape); }});
    QString lValor = QStringLiteral("igual");
    EXPECT_FALSE(TPZ_GeralInput::InputQueryStayOnTop(QStringLiteral("x"), QStringLiteral("y"), lValor));
    EXPECT_EQ(lValor, QStringLiteral("igual"));
    QString lData = QStringLiteral("05/03/2024");
    EXPECT_FALSE(TPZ_GeralInput::InputQueryDataStayOnTop(QStringLiteral("Data"), QStringLiteral("Informe"), lData));
    EXPECT_EQ(lData, QStringLiteral("05/03/2024"));
    // This variant returns the text instead of a bool, so a cancel shows up as the default coming
    // back.
    EXPECT_EQ(TPZ_GeralInput::InputBoxStayOnTop(QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("padrao")),
              QStringLiteral("padrao"));
}

TEST_F(Entrada, DataConfirmadaComLiterais)
{
    RespostasDialogos r({[](QWidget *w) {
        auto *e = w->findChild<QLineEdit *>(QStringLiteral("EDT_DATA"));
        e->selectAll();
        // Only the eight digits are typed; the slashes in the expected 31/12/2024 are supplied by
        // the date box.
        QTest::keyClicks(e, QStringLiteral("31122024"));
        Tecla(w, Qt::Key_Return);
    }});
    QString lData;
    EXPECT_TRUE(TPZ_GeralInput::InputQueryDataStayOnTop(QStringLiteral("Data"), QStringLiteral("Informe"), lData));
    EXPECT_EQ(lData, QStringLiteral("31/12/2024"));
}

TEST_F(Entrada, NumericoFiltraTeclasESaidaLimpa)
{
    RespostasDialogos r({[](QWidget *w) {
        // The letter goes through real key events and is filtered out on the way, leaving 12.
        QTest::keyClicks(EditDe(w), QStringLiteral("1a2"));
        Tecla(w, Qt::Key_Return);
    }});
    QString lValor;
    EXPECT_TRUE(TPZ_GeralInput::InputQueryStayOnTop(QStringLiteral("x"), QStringLiteral("Quantidade"), lValor, false,
                                                    true));
    EXPECT_EQ(lValor, QStringLiteral("12"));
    QLineEdit e;
    e.setText(QStringLiteral("12a"));
    // On exit the filter doesn't pick out the digits: 12a empties the whole field, while 123 stays
    // as it is.
    TPZ_GeralInput::OnExitNumeric(&e);
    EXPECT_TRUE(e.text().isEmpty());
    e.setText(QStringLiteral("123"));
    TPZ_GeralInput::OnExitNumeric(&e);
    EXPECT_EQ(e.text(), QStringLiteral("123"));
    QChar c = QLatin1Char('a');
    // A refused key is reported by setting the character to null through the reference; the
    // backspace below, code 8, must pass unchanged.
    TPZ_GeralInput::OnKeyPressNumeric(nullptr, c);
    EXPECT_TRUE(c.isNull());
    c = QChar(8);
    TPZ_GeralInput::OnKeyPressNumeric(nullptr, c);
    EXPECT_EQ(c, QChar(8));
}

TEST_F(Entrada, TouchTextoSoFechaPelosBotoes)
{
    bool lFechouComEscape = false;
    RespostasDialogos r({[&](QWidget *w) {
        Tecla(w, Qt::Key_Escape);
        // Visibility is sampled between the key and the click, because after the click the box is
        // closed either way.
        lFechouComEscape = !w->isVisible();
        EditDe(w)->setText(QStringLiteral("abc"));
        qobject_cast<QAbstractButton *>(w->findChild<QWidget *>(QStringLiteral("Btn_Confirmar")))->click();
    }});
    QString lValor;
    EXPECT_TRUE(TPZ_GeralInput::InputQueryStayOnTopTouch(QStringLiteral("x"), QStringLiteral("Nome"), lValor));
    EXPECT_FALSE(lFechouComEscape);
    EXPECT_EQ(lValor, QStringLiteral("abc"));
}

TEST_F(Entrada, TecladoTouchAbreEm800Por600MenosAData)
{
    DadosGerais->SetSistemaTouch(true);
    DadosGerais->SetTecladoTouch(true);
    QList<QSize> lTamanhos;
    // The frame size is taken before Escape, while the box is still open. The same callback serves
    // the three calls, so the list follows their order.
    const auto lAnotar = [&](QWidget *w) {
        lTamanhos << w->frameGeometry().size();
        Tecla(w, Qt::Key_Escape);
    };
    RespostasDialogos r({lAnotar, lAnotar, lAnotar});
    QString v;
    TPZ_GeralInput::InputQueryStayOnTop(QStringLiteral("x"), QStringLiteral("y"), v);
    TPZ_GeralInput::InputQueryNumericStayOnTopTouch(QStringLiteral("x"), QStringLiteral("y"), v);
    TPZ_GeralInput::InputQueryDataStayOnTop(QStringLiteral("x"), QStringLiteral("y"), v);
    // Stops here if a box did not open, since the lines below index the list directly.
    ASSERT_EQ(lTamanhos.size(), 3);
    EXPECT_EQ(lTamanhos[0], QSize(800, 600));
    EXPECT_EQ(lTamanhos[1], QSize(800, 600));
    // The date box keeps its own size even with both touch switches on.
    EXPECT_NE(lTamanhos[2], QSize(800, 600));
}
