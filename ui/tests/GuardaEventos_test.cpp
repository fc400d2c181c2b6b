#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "DBGrids.h"
#include "ExtCtrls.h"
#include "SemContarVazamentos.h"
#include "StdCtrls.h"
#include "TDataSource.h"

// What a handler throws reaches the application's exception handler and the
// program goes on: no exception crosses Qt's event loop.

namespace {

// A widget of no control of ours: only the application's notify stands between
// its handler and the event loop.
class WidgetQueFalha : public QWidget {
protected:
    void mousePressEvent(QMouseEvent *) override { throw Exception(QStringLiteral("falhou no clique")); }
};

class GuardaEventos : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = TComponent::Create<TForm>(nullptr);
        FForm->resize(300, 200);
        FForm->show();
        Application().OnException = [this](const std::exception &E) { FErros << QString::fromUtf8(E.what()); };
    }
    void TearDown() override
    {
        Application().OnException = nullptr;
        delete FForm;
    }
    TForm *FForm = nullptr;
    QStringList FErros;
};

struct Origem {
    const char *nome;
    // Builds the control on the form, with a handler that throws, and fires it as the operator would.
    std::function<void(TForm *, const std::function<void()> &pFalhar)> disparar;
};

const Origem kOrigens[] = {
    {"clique_no_rotulo",
     [](TForm *f, const std::function<void()> &falhar) {
         auto *c = new TLabel(f);
         c->setText(QStringLiteral("Rótulo"));
         c->show();
         c->OnClick = [falhar](QObject *) { falhar(); };
         QTest::mouseClick(c, Qt::LeftButton);
     }},
    {"clique_no_painel",
     [](TForm *f, const std::function<void()> &falhar) {
         auto *c = new TPanel(f);
         c->show();
         c->OnClick = [falhar](QObject *) { falhar(); };
         QTest::mouseClick(c, Qt::LeftButton);
     }},
    {"tecla_na_grade",
     [](TForm *f, const std::function<void()> &falhar) {
         auto *c = new TDBGrid(f);
         c->show();
         c->OnKeyDown = [falhar](QObject *, int &, Qt::KeyboardModifiers) { falhar(); };
         QTest::keyClick(c, Qt::Key_F2);
     }},
    {"timer",
     [](TForm *f, const std::function<void()> &falhar) {
         auto *t = new TTimer(f);
         t->SetInterval(1);
         int lVezes = 0;
         t->OnTimer = [falhar, &lVezes, t](QObject *) {
             if (++lVezes == 2)
                 t->SetEnabled(false);
             falhar();
         };
         EXPECT_TRUE(QTest::qWaitFor([&] { return !t->Enabled(); }, 2000));
     }},
    {"widget_qualquer_pelo_notify",
     [](TForm *f, const std::function<void()> &) {
         // Qt's own frames between notify and the handler are built without unwinding,
         // so what they hold while the exception passes is lost; not ours to free.
         SemContarVazamentos lSemContar;
         auto *w = new WidgetQueFalha;
         w->setParent(f);
         w->resize(20, 20);
         w->show();
         QTest::mouseClick(w, Qt::LeftButton);
     }},
};

class HandlerQueFalha : public GuardaEventos, public testing::WithParamInterface<Origem> {};

TEST_P(HandlerQueFalha, ChegaAoTratadorDaAplicacaoEOProgramaSegue)
{
    GetParam().disparar(FForm, [] { throw Exception(QStringLiteral("falhou no clique")); });
    ASSERT_FALSE(FErros.isEmpty());
    EXPECT_EQ(FErros.first(), QStringLiteral("falhou no clique"));
    // The event loop still runs: a queued call is served afterwards.
    bool lServido = false;
    QTimer::singleShot(0, FForm, [&] { lServido = true; });
    EXPECT_TRUE(QTest::qWaitFor([&] { return lServido; }, 1000));
}

INSTANTIATE_TEST_SUITE_P(Origens, HandlerQueFalha, testing::ValuesIn(kOrigens),
                         [](const auto &info) { return std::string(info.param.nome); });

// A handler that fails stops only itself: a timer keeps ticking.
TEST_F(GuardaEventos, TimerContinuaDepoisDeUmHandlerQueFalha)
{
    auto *t = new TTimer(FForm);
    t->SetInterval(1);
    int lVezes = 0;
    t->OnTimer = [&](QObject *) {
        ++lVezes;
        throw Exception(QStringLiteral("tique"));
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return lVezes >= 3; }, 2000));
    t->SetEnabled(false);
    EXPECT_GE(FErros.size(), 3);
}

// A grid key whose handler fails does nothing more with the key.
TEST_F(GuardaEventos, TeclaDaGradeComHandlerQueFalhaNaoEditaOsDados)
{
    TDataSet lDados;
    lDados.FieldDefs().Add(QStringLiteral("ID"), ftInteger);
    lDados.CreateDataSet();
    TDataSource lFonte(&lDados);
    auto *g = new TDBGrid(FForm);
    g->SetDataSource(&lFonte);
    g->SetOptions(g->Options() & ~dgConfirmDelete);
    g->OnKeyDown = [](QObject *, int &, Qt::KeyboardModifiers) { throw Exception(QStringLiteral("recusada")); };
    QTest::keyClick(g, Qt::Key_Insert);
    EXPECT_EQ(lDados.State(), dsBrowse);
    EXPECT_EQ(FErros, QStringList{QStringLiteral("recusada")});
}

}  // namespace

// EAbort is the silent refusal: a handler that aborts reaches nobody, the next
// failure still does.
TEST_F(GuardaEventos, AbortNaoChegaAoTratador)
{
    auto *c = new TLabel(FForm);
    c->setText(QStringLiteral("Rótulo"));
    c->show();
    c->OnClick = [](QObject *) { throw EAbort(QString()); };
    QTest::mouseClick(c, Qt::LeftButton);
    EXPECT_TRUE(FErros.isEmpty()) << FErros.join(QLatin1Char('|')).toStdString();
    c->OnClick = [](QObject *) { throw Exception(QStringLiteral("falhou")); };
    QTest::mouseClick(c, Qt::LeftButton);
    EXPECT_EQ(FErros, QStringList{QStringLiteral("falhou")});
}

// A form's key handler that fails runs once for the key, even when the focus
// went away on the way (as a question closed by the handler leaves it).
TEST_F(GuardaEventos, TeclaDoFormularioQueFalhaNaoVoltaPeloPai)
{
    auto *e = new TEdit(FForm);
    e->show();
    FForm->activateWindow();
    QApplication::setActiveWindow(FForm);
    e->setFocus();
    FForm->SetKeyPreview(true);
    int lVezes = 0;
    FForm->OnKeyDown = [&](QObject *, int &, Qt::KeyboardModifiers) {
        ++lVezes;
        if (QWidget *f = QApplication::focusWidget())
            f->clearFocus();
        throw Exception(QStringLiteral("recusado"));
    };
    QTest::keyClick(e, Qt::Key_F10);
    EXPECT_EQ(lVezes, 1);
    EXPECT_EQ(FErros, QStringList{QStringLiteral("recusado")});
}
