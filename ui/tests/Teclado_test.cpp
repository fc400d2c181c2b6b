/*
 * Drives the shared key handling of TPZ_Interface in three ways. The Teclado fixture builds a form
 * whose OnKeyDown forwards to KeyDown, so keys typed in a child control take the same route as on
 * a real screen; some tests also call KeyDown directly to see what it does to the key. Two tables
 * then run the key-press filters and the exit validators on a lone edit, one row per case. The
 * remaining tests need a visible, active form, because they look at where the focus goes.
 */
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <QVBoxLayout>

#include "ComCtrls.h"
#include "DBGrids.h"
#include "RzCtrls.h"
#include "TDataSource.h"
#include "TPZ_Interface.h"
#include "uT_TipoComumException.h"

// The keyboard every screen shares, the key-press filters of edits and the exit
// validators of date and time edits.

namespace {

// Each test gets a new form with two edits, a memo and a button, and deleting the form in TearDown
// removes them all. FNovos counts the clicks on the button.
class Teclado : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = TComponent::Create<TForm>(nullptr);
        FForm->resize(400, 300);
        FEdit1 = new TEdit(FForm);
        FEdit2 = new TEdit(FForm);
        FMemo = new TMemo(FForm);
        FEdit1->setGeometry(10, 10, 100, 20);
        FEdit2->setGeometry(10, 40, 100, 20);
        FMemo->setGeometry(10, 70, 100, 60);
        FNovo = new TButton(FForm);
        FNovo->setGeometry(200, 10, 60, 20);
        FNovo->OnClick = [this](QObject *) { ++FNovos; };
        // The form has to see the key before the focused control does, otherwise the handler below
        // would not run for keys typed in the edits.
        FForm->SetKeyPreview(true);
        FForm->OnKeyDown = [this](QObject *s, int &k, Qt::KeyboardModifiers m) {
            TPZ_Interface::KeyDown(s, k, m, FNovo, nullptr, nullptr, nullptr, nullptr);
        };
        FForm->Show();
        // Qt gives the keyboard focus only inside the active window, and the hasFocus checks
        // depend on it.
        QApplication::setActiveWindow(FForm);
    }
    void TearDown() override { delete FForm; }

    TForm *FForm = nullptr;
    TEdit *FEdit1 = nullptr;
    TEdit *FEdit2 = nullptr;
    TMemo *FMemo = nullptr;
    TButton *FNovo = nullptr;
    int FNovos = 0;
};

TEST_F(Teclado, EnterMovesFromAnEditToTheNextAndAddsALineInAMemo)
{
    FEdit1->setFocus();
    QTest::keyClick(FEdit1, Qt::Key_Return);
    EXPECT_TRUE(FEdit2->hasFocus());
    FMemo->setFocus();
    FMemo->SetText(QStringLiteral("a"));
    // Enter has to land after the "a" to give "a\n"; with the cursor at the start the text would
    // become "\na".
    FMemo->moveCursor(QTextCursor::End);
    QTest::keyClick(FMemo, Qt::Key_Return);
    EXPECT_TRUE(FMemo->hasFocus());
    EXPECT_EQ(FMemo->Text(), QStringLiteral("a\n"));
}

TEST_F(Teclado, EnterOnAFocusedButtonPressesItInsteadOfMovingOn)
{
    FNovo->setFocus();
    QTest::keyClick(FNovo, Qt::Key_Return);
    EXPECT_EQ(FNovos, 1);
    EXPECT_TRUE(FNovo->hasFocus());
    QTest::keyClick(FNovo, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(FNovos, 2);
    // A disabled one is not pressed.
    FNovo->setEnabled(false);
    int k = Qt::Key_Return;
    // No button is passed here, so a click could only come from the control that has the focus.
    TPZ_Interface::KeyDown(FForm, k, Qt::NoModifier, nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(FNovos, 2);
}

TEST_F(Teclado, F2ClicksTheNewButtonOnlyWhenItIsShownAndEnabled)
{
    FEdit1->setFocus();
    QTest::keyClick(FEdit1, Qt::Key_F2);
    EXPECT_EQ(FNovos, 1);
    FNovo->hide();
    int k = Qt::Key_F2;
    TPZ_Interface::KeyDown(FForm, k, Qt::NoModifier, FNovo, nullptr, nullptr, nullptr, nullptr);
    // The key comes back unchanged, which tells the caller that it was not used. The next call
    // reuses k and so depends on this.
    EXPECT_EQ(k, int(Qt::Key_F2));
    FNovo->show();
    FNovo->setEnabled(false);
    TPZ_Interface::KeyDown(FForm, k, Qt::NoModifier, FNovo, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(k, int(Qt::Key_F2));
    EXPECT_EQ(FNovos, 1);
}

TEST_F(Teclado, EnterOnAGridMovesToTheNextRowAndLeavesItFromTheLast)
{
    TDataSet d;
    d.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    d.CreateDataSet();
    d.AppendRecord({1});
    d.AppendRecord({2});
    // Back to row 1, so that the first Enter goes from row 1 to row 2 and the second one finds no
    // next row and hands the focus on.
    d.First();
    TDataSource s(&d);
    auto *g = new TDBGrid(FForm);
    g->setGeometry(10, 140, 200, 100);
    g->SetDataSource(&s);
    g->show();
    g->setFocus();
    ASSERT_TRUE(g->hasFocus());
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(d.RecNo(), 2);
    EXPECT_TRUE(g->hasFocus());
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(d.RecNo(), 2);
    EXPECT_FALSE(g->hasFocus());
}

TEST_F(Teclado, EscAndAltF4ResetPagesHandTheFormF4AndClose)
{
    for (const auto &[lTecla, lModificador] : {std::pair{Qt::Key_Escape, Qt::NoModifier}, std::pair{Qt::Key_F4, Qt::AltModifier}}) {
        auto *p = new TRzPageControl(FForm);
        (new TRzTabSheet(FForm))->SetPageControl(p);
        (new TRzTabSheet(FForm))->SetPageControl(p);
        p->setCurrentIndex(1);
        int lF4 = 0;
        // KeyDown is called directly below, so this handler sees only what KeyDown itself sends to
        // the form. A count of 1 means that a plain F4 arrived once, even when the key pressed was
        // Alt+F4.
        FForm->OnKeyDown = [&](QObject *s, int &k, Qt::KeyboardModifiers m) {
            if (k == Qt::Key_F4 && m == Qt::NoModifier)
                ++lF4;
            TPZ_Interface::KeyDown(s, k, m, true);
        };
        // The previous round closed the form, so it has to be shown again before the next key.
        FForm->Show();
        int k = lTecla;
        TPZ_Interface::KeyDown(FForm, k, lModificador, true);
        EXPECT_EQ(p->currentIndex(), 0);
        EXPECT_EQ(lF4, 1);
        EXPECT_FALSE(FForm->isVisible());
        // Without this the form would still hold the old page control in the next round.
        delete p;
    }
}

TEST_F(Teclado, AFormThatRefusesToCloseStaysOpen)
{
    // Clearing the flag vetoes the close, and Esc has to respect that.
    FForm->OnCloseQuery = [](QObject *, bool &c) { c = false; };
    int k = Qt::Key_Escape;
    TPZ_Interface::KeyDown(FForm, k, Qt::NoModifier, true);
    EXPECT_TRUE(FForm->isVisible());
}

// A filter receives the typed character by reference: it leaves an accepted one alone and rejects
// one by setting it to the null character.
struct CasoFiltro {
    const char *nome;
    void (*filtro)(QObject *, QChar &);
    const char *texto;      // what the edit holds
    const char *aceitos;
    const char *recusados;
};

// Backspace counts as accepted in the first two rows, while Enter is rejected there. The two Float
// rows show that the decision depends on the text in the edit: with "12" a comma is still allowed,
// with "1,2" a second one is not.
const CasoFiltro kFiltros[] = {
    {"Numeric", &TPZ_Interface::KeyPressNumeric, "", "09\b", "a.,+\r\x1b\t"},
    {"NumericAndLetters", &TPZ_Interface::KeyPressNumericAndLetters, "", "0aZ\b", ".\r"},
    {"NumericWithDots", &TPZ_Interface::KeyPressNumericWithDots, "", "1.", ",+"},
    {"NumericWithPlus", &TPZ_Interface::KeyPressNumericWithPlus, "", "1+", ".-"},
    {"FloatFirstComma", &TPZ_Interface::KeyPressFloat, "12", "1,", ".a"},
    {"FloatSecondComma", &TPZ_Interface::KeyPressFloat, "1,2", "3", ",."},
};

class FiltroTecla : public testing::TestWithParam<CasoFiltro> {};

TEST_P(FiltroTecla, KeepsAndRejects)
{
    TEdit e(nullptr);
    e.SetText(QString::fromLatin1(GetParam().texto));
    for (const char c : std::string(GetParam().aceitos)) {
        QChar k = QLatin1Char(c);
        // The filter only judges the character and nothing is typed, so each character is checked
        // against the same text.
        GetParam().filtro(&e, k);
        EXPECT_EQ(k, QLatin1Char(c)) << int(c);
    }
    for (const char c : std::string(GetParam().recusados)) {
        QChar k = QLatin1Char(c);
        GetParam().filtro(&e, k);
        EXPECT_TRUE(k.isNull()) << int(c);
    }
    // An accented letter outside ASCII must be refused by every filter in the table, including the
    // one that lets letters through.
    QChar lAcento(0xE1);
    GetParam().filtro(&e, lAcento);
    EXPECT_TRUE(lAcento.isNull());
}
INSTANTIATE_TEST_SUITE_P(Filtros, FiltroTecla, testing::ValuesIn(kFiltros),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(FiltroDecimal, TurnsBothSeparatorsIntoTheLocaleOneAndLetsLettersThrough)
{
    for (const QChar c : {QChar(u'.'), QChar(u',')}) {
        QChar k = c;
        TPZ_Interface::KeyPressDecimal(nullptr, k);
        EXPECT_EQ(k, QChar(u','));
    }
    QChar a(u'a');
    TPZ_Interface::KeyPressDecimal(nullptr, a);
    EXPECT_EQ(a, QChar(u'a'));
}

TEST(FiltroTecla, AnEditWithAFilterRefusesWhatItRejects)
{
    TEdit e(nullptr);
    TPZ_Interface::SetKeyPress(&e, &TPZ_Interface::KeyPressNumeric);
    // The "a" is dropped between two digits, so the filter stops one key without disturbing the
    // ones around it.
    QTest::keyClicks(&e, QStringLiteral("1a2"));
    EXPECT_EQ(e.Text(), QStringLiteral("12"));
}

TEST(FiltroTecla, TabLeavesAnEditWithADigitsFilter)
{
    QWidget w;
    auto *e = new TEdit(nullptr);
    e->setParent(&w);
    auto *o = new TEdit(nullptr);
    o->setParent(&w);
    auto *l = new QVBoxLayout(&w);
    l->addWidget(e);
    l->addWidget(o);
    // The digits filter rejects a tab character, as its table row shows. Focus must move on all
    // the same, and no tab may end up in the text.
    TPZ_Interface::SetKeyPress(e, &TPZ_Interface::KeyPressNumeric);
    w.show();
    QApplication::setActiveWindow(&w);
    e->setFocus();
    QTest::keyClick(e, Qt::Key_Tab);
    EXPECT_TRUE(o->hasFocus());
    EXPECT_EQ(e->Text(), QString());
}

// A validator either rewrites the text of the edit or throws. The text is compared in both cases,
// so a row also states what a rejected entry looks like afterwards.
struct CasoValidacao {
    const char *nome;
    void (*validar)(QObject *);
    const char *entrada;
    const char *escrito;    // the text afterwards
    const char *mensagem;   // "" when accepted
};

// The years 1900 and 2100 are the accepted limits, with 1899 and 2101 just outside. Short entries
// are padded: "1/2/2023" becomes "01/02/2023" and "8:5" becomes "08:05". A blank mask passes as
// "not filled in", but a truly empty text is an invalid date.
const CasoValidacao kValidacoes[] = {
    {"DataInexistente", &TPZ_Interface::ExitDateValid, "31/02/2023", "31/02/2023", "Data invalida!"},
    {"DataCurtaNormalizada", &TPZ_Interface::ExitDateValid, "1/2/2023", "01/02/2023", ""},
    {"Ano1899", &TPZ_Interface::ExitDateValid, "01/01/1899", "01/01/1899", "Data invalida!"},
    {"Ano2101", &TPZ_Interface::ExitDateValid, "01/01/2101", "01/01/2101", "Data invalida!"},
    {"Ano1900", &TPZ_Interface::ExitDateValid, "01/01/1900", "01/01/1900", ""},
    {"Ano2100", &TPZ_Interface::ExitDateValid, "31/12/2100", "31/12/2100", ""},
    {"MascaraVazia", &TPZ_Interface::ExitDateValid, "  /  /    ", "  /  /    ", ""},
    {"TextoVazioNaoEMascara", &TPZ_Interface::ExitDateValid, "", "", "Data invalida!"},
    {"SemBloquearForaDaTelaNaoLimpa", &TPZ_Interface::ExitDateValidSemBloquear, "99/99/9999", "99/99/9999", "Data invalida!"},
    {"Hora25", &TPZ_Interface::ExitTimeValid, "25:00", "25:00", "Hora invalida!"},
    {"HoraCurta", &TPZ_Interface::ExitTimeValid, "8:5", "08:05", ""},
    {"HoraVazia", &TPZ_Interface::ExitTimeValid, "  :  ", "  :  ", ""},
    {"DataHoraInvalida", &TPZ_Interface::ExitDateTimeValid, "32/01/2024 10:00", "32/01/2024 10:00", "Data/Hora invalida!"},
};

class Validador : public testing::TestWithParam<CasoValidacao> {};

TEST_P(Validador, WritesBackOrRaises)
{
    TEdit e(nullptr);
    e.SetText(QString::fromLatin1(GetParam().entrada));
    // Stays empty when nothing is thrown, which matches the "" of the accepted rows.
    QString lMensagem;
    try {
        GetParam().validar(&e);
    } catch (const TExceptionValidacao &E) {
        lMensagem = E.Message();
    }
    EXPECT_EQ(lMensagem, QString::fromLatin1(GetParam().mensagem));
    EXPECT_EQ(e.Text(), QString::fromLatin1(GetParam().escrito));
}
INSTANTIATE_TEST_SUITE_P(Casos, Validador, testing::ValuesIn(kValidacoes),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST(Validadores, NonBlockingDateOnScreenIsClearedAndFocusedAndPassesWhenLeftAgain)
{
    TForm *f = TComponent::Create<TForm>(nullptr);
    auto *lOutro = new TEdit(f);
    auto *e = new TRzMaskEdit(f);
    e->SetEditMask(QStringLiteral("99/99/9999;1; "));
    f->Show();
    QApplication::setActiveWindow(f);
    // The focus starts elsewhere, so finding it on e later proves that the validator moved it.
    lOutro->setFocus();
    e->SetText(QStringLiteral("99/99/9999"));
    EXPECT_THROW(TPZ_Interface::ExitDateValidSemBloquear(e), TExceptionValidacao);
    // Blanks are removed because the cleared edit keeps its mask, and only the two separators are
    // of interest.
    EXPECT_EQ(e->Text().remove(QLatin1Char(' ')), QStringLiteral("//"));
    EXPECT_TRUE(e->hasFocus());
    // The text is now the blank mask, which counts as not filled in, so the operator can leave the
    // field at the second attempt.
    EXPECT_NO_THROW(TPZ_Interface::ExitDateValidSemBloquear(e));
    delete f;
}

TEST(Periodo, AStartAfterTheEndClearsTheEndAndEqualDatesPass)
{
    TEdit lIni(nullptr), lFim(nullptr);
    lIni.SetText(QStringLiteral("10/05/2024"));
    lFim.SetText(QStringLiteral("09/05/2024"));
    try {
        TPZ_Interface::ExitValidarPeriodo(&lIni, &lFim);
        // Reached only if the call above does not throw; it ends the test there.
        FAIL() << "no error";
    } catch (const TExceptionValidacao &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Data de início deve ser menor ou igual a data final!"));
    }
    lFim.SetText(QStringLiteral("10/05/2024"));
    EXPECT_NO_THROW(TPZ_Interface::ExitValidarPeriodo(&lIni, &lFim));
    // A control that is not an edit is a programming mistake, so it raises a different exception
    // type than a wrong date does.
    TLabel lNaoEdit(nullptr);
    EXPECT_THROW(TPZ_Interface::ExitValidarPeriodo(&lNaoEdit, &lFim), TExceptionErroInterno);
}

TEST(Foco, FirstTabOrderSkipsNestedPanelsAndEditsWithoutTabStop)
{
    TForm *f = TComponent::Create<TForm>(nullptr);
    auto *lPainel = new TPanel(f);
    auto *lInterno = new TPanel(f, lPainel);
    auto *lAninhado = new TEdit(f, lInterno);
    auto *lSemTab = new TEdit(f, lPainel);
    lSemTab->setFocusPolicy(Qt::ClickFocus);
    auto *lFora = new TEdit(f);
    f->Show();
    QApplication::setActiveWindow(f);
    // At this point the panel holds one edit inside a nested panel and one that takes focus by
    // click only. Neither qualifies, so the focus must stay here.
    lFora->setFocus();
    TPZ_Interface::SetFocusOnFirstTabOrder(lPainel);
    EXPECT_TRUE(lFora->hasFocus());
    EXPECT_FALSE(lAninhado->hasFocus());
    EXPECT_FALSE(lSemTab->hasFocus());
    auto *lCheck = new TCheckBox(f, lPainel);
    auto *lEdit = new TEdit(f, lPainel);
    QWidget::setTabOrder(lCheck, lEdit);
    // Qt keeps a child hidden when it is added to a parent that is already visible, and a hidden
    // control cannot take the focus.
    lCheck->show();
    lEdit->show();
    TPZ_Interface::SetFocusOnFirstTabOrder(lPainel);
    EXPECT_TRUE(lCheck->hasFocus() || QApplication::focusWidget() == lCheck);
    TPZ_Interface::SetFocus(nullptr);
    // A false condition picks the last argument, which is null, so the focus must not go to lEdit.
    // The line before checks that null is accepted there as well.
    TPZ_Interface::SetFocusIfThen(false, lEdit, nullptr);
    EXPECT_FALSE(lEdit->hasFocus());
    delete f;
}

}  // namespace
