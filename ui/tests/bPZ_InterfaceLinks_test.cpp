/*
 * Builds small forms from test classes and runs the interface helpers on them, comparing the
 * resulting geometry, visibility and loaded records. Link icons are found by walking a form's
 * children, so the tests only create them under the form or its frames and then call the helper.
 * For opening a screen by name, TfMainTeste plays the main window: it supplies the menu table
 * searched by class name and the ShowForm that creates the screen. Text measuring is checked
 * against QFontMetrics with the same font.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "RespostasDialogos.h"
#include "StdCtrls.h"
#include "TPZ_Interface.h"
#include "uT_TipoComumInterface.h"

// Link icons re-placed beside their controls and hidden in modal dialogs, a
// registration screen opened from a link, and text measuring.

namespace {

// A link icon as the links units make them: a label that knows its kind and the control it serves.
class TLinkTeste : public TLabel, public TLinkIcone {
public:
    // pControle is only pointed at, not owned, and may be any widget on the same form. The
    // starting size of 16 x 14 is the one label links are expected to keep.
    TLinkTeste(TComponent *AOwner, QWidget *AParent, TPosicaoLinkIcone pPosicao, QWidget *pControle)
        : TLabel(AOwner, AParent), FPosicao(pPosicao), FControle(pControle)
    {
        resize(16, 14);
    }
    TPosicaoLinkIcone PosicaoLinkIcone() const override { return FPosicao; }
    QWidget *ControleDecorado() const override { return FControle; }

private:
    TPosicaoLinkIcone FPosicao;
    QWidget *FControle;
};

// One row of the position table. nome becomes the test's suffix, so it must be unique and made of
// letters, digits or underscores; esperado is in the form's coordinates.
struct CasoPosicao {
    const char *nome;
    TPosicaoLinkIcone posicao;
    int fonte;
    QRect esperado;
};
// Edit at (10, 20) 100 x 21; caption label at (50, 5) 80 x 16; label links keep their 16 x 14.
const CasoPosicao kPosicoes[] = {
    {"CalendarioFonte8", plCalendario, 8, QRect(94, 22, 14, 17)},
    {"CalendarioFonte10", plCalendario, 10, QRect(88, 24, 20, 17)},
    {"Rotulo", plRotulo, 8, QRect(115, 6, 16, 14)},
    {"Analise", plAnalise, 8, QRect(101, 6, 16, 14)},
    {"AnaliseDB", plAnaliseDB, 8, QRect(100, 6, 16, 14)},
    {"Rastreio", plRastreio, 8, QRect(114, 6, 16, 14)},
    {"DepoisDoRotulo", plDepoisDoRotulo, 8, QRect(132, 6, 16, 14)},
};

class PosicaoLinks : public testing::TestWithParam<CasoPosicao> {};

TEST_P(PosicaoLinks, IconsGoBackBesideTheirControlAndFollowItsVisibility)
{
    // The form is the owner of the controls created below, so they are released with it and are
    // not deleted one by one.
    std::unique_ptr<TForm> f(TComponent::Create<TForm>(nullptr));
    auto *lEdit = new TEdit(f.get(), f.get());
    lEdit->setGeometry(10, 20, 100, 21);
    auto *lRotulo = new TLabel(f.get(), f.get());
    lRotulo->setGeometry(50, 5, 80, 16);
    // A calendar icon decorates the edit; the other kinds in the table sit beside the caption
    // label.
    QWidget *lControle = GetParam().posicao == plCalendario ? static_cast<QWidget *>(lEdit) : lRotulo;
    auto *l = new TLinkTeste(f.get(), f.get(), GetParam().posicao, lControle);
    l->Font().SetSize(GetParam().fonte);
    // Starts in the corner, so the expected place can only come from FixAllIconPosition.
    l->setGeometry(0, 0, 16, 14);
    TPZ_Interface::FixAllIconPosition(f.get());
    // The caption's right edge is 50 + 80 = 130: plRotulo lands 15 before it (115),
    // plDepoisDoRotulo 2 after it (132). The edit ends at 110, so the calendar begins at 94 with
    // font 8 and at 88 with font 10, where it is also wider.
    EXPECT_EQ(l->geometry(), GetParam().esperado);
    // The form is never shown, so isVisible() would be false for everything. isHidden() tells
    // whether the icon itself was hidden.
    EXPECT_FALSE(l->isHidden());
    lControle->hide();
    TPZ_Interface::FixAllIconPosition(f.get());
    EXPECT_TRUE(l->isHidden());
}
INSTANTIATE_TEST_SUITE_P(Tipos, PosicaoLinks, testing::ValuesIn(kPosicoes),
                         [](const auto &info) { return std::string(info.param.nome); });

// Covers three depths: the form, a frame in it and a frame inside that frame. The calendar icon is
// the control case that must stay.
TEST(MultLinksInModal, AModalDialogHidesItsLinkLabelsAndThoseOfItsFramesShownNormallyItsOwnComeBack)
{
    std::unique_ptr<TForm> f(TComponent::Create<TForm>(nullptr));
    auto *lRotulo = new TLabel(f.get(), f.get());
    auto *lDoForm = new TLinkTeste(f.get(), f.get(), plRotulo, lRotulo);
    auto *lCalendario = new TLinkTeste(f.get(), f.get(), plCalendario, lRotulo);  // not a link label
    auto *lFrame = new TFrame(f.get(), f.get());
    auto *lDoFrame = new TLinkTeste(lFrame, lFrame, plRotulo, lRotulo);
    auto *lInterno = new TFrame(lFrame, lFrame);
    auto *lDoInterno = new TLinkTeste(lInterno, lInterno, plRotulo, lRotulo);
    bool lEscondidos = false;
    RespostasDialogos r({[&](QWidget *w) {
        TPZ_Interface::MultLinksInModal(f.get());
        // Read while the form is still modal, because ShowModal blocks until the callback closes
        // it.
        lEscondidos = lDoForm->isHidden() && lDoFrame->isHidden() && lDoInterno->isHidden();
        EXPECT_FALSE(lCalendario->isHidden());
        static_cast<TForm *>(w)->Close();
    }});
    f->ShowModal();
    EXPECT_TRUE(lEscondidos);
    // The same form shown normally: its own link returns, but the frame's link keeps the hidden
    // state left by the modal pass.
    f->Show();
    TPZ_Interface::MultLinksInModal(f.get());
    EXPECT_FALSE(lDoForm->isHidden());
    EXPECT_TRUE(lDoFrame->isHidden());  // frames are reached only from a modal form
}

// ---- a registration screen opened through the main window's menus ----

class TfCadTeste : public TForm, public IRegisterForm {
    Q_OBJECT
    Q_INTERFACES(IRegisterForm)
public:
    using TForm::TForm;
    // Records the call as "id/type", for example "42/V", so one string shows that both arguments
    // arrived.
    void getRegistro(int pID, const Variant &pTipo) override
    {
        Carregados << QStringLiteral("%1/%2").arg(pID).arg(pTipo.AsString());
    }
    QStringList Carregados;
};

// A main window reduced to what opening a screen needs; the remaining interface methods are empty
// or return null. Being declared with Q_OBJECT in a .cpp, it needs the .moc include at the end of
// the file.
class TfMainTeste : public TForm, public IMainForm, public IMainFormMenus {
    Q_OBJECT
    Q_INTERFACES(IMainForm IMainFormMenus)
public:
    using TForm::TForm;
    TForm *Cadastro = nullptr;
    TMenuRecDictionary Menus;
    int Aberturas = 0;

    // Receives the address of the variable that holds the form, not the form itself. It creates
    // the screen only when that variable is null, so a second call shows the existing one, and the
    // class argument is ignored.
    void ShowForm(void *pFormVariavel, const QMetaObject *) override
    {
        ++Aberturas;
        auto *v = static_cast<TForm **>(pFormVariavel);
        if (!*v)
            *v = TComponent::Create<TfCadTeste>(this);
        (*v)->Show();
    }
    void ShowModuloChines(QObject *) override {}
    void AddFormLista(void *) override {}
    void SetActiveClose(void *) override {}
    void FecharTelaAtiva(QObject *) override {}
    void ShowTelaCaption(const QString &) override {}
    void CriarMenuRelatorioDinamico() override {}
    void CriarDivisoria(const QStringList &) override {}
    void CriarMenu(const QStringList &, const QString &, bool) override {}
    void CriarMenu(const QStringList &, void *, const QMetaObject *, const QString &, bool) override {}
    void SetMenuItens() override {}
    QWidget *getFaturaVencida() override { return nullptr; }
    QWidget *getFaturaAberta() override { return nullptr; }
    IDashboard *getDashboard() override { return nullptr; }
    QWidget *getEdPesquisa() override { return nullptr; }
    TMenuRecDictionary *getRecMenu() override { return &Menus; }
    void PreencheTelasMaisAcessadas() override {}
    void ShowPedido(int) override {}
};

TEST(OpenFormSetLink, TheScreenNamedInAnyCaseOpensOnTheRecord)
{
    std::unique_ptr<TfMainTeste> m(TComponent::Create<TfMainTeste>(nullptr));
    QObject lMenu;
    // The menu record ties the class to the address of Cadastro, which is how ShowForm can fill
    // that variable.
    m->Menus.insert(&lMenu, TMenuRec{&TfCadTeste::staticMetaObject, &lMenu, &m->Cadastro});
    Application().SetMainForm(m.get());
    TPZ_Interface::OpenFormSetLink(QStringLiteral("tfcadteste"), 42, Variant(QStringLiteral("V")));
    ASSERT_NE(m->Cadastro, nullptr);
    EXPECT_EQ(static_cast<TfCadTeste *>(m->Cadastro)->Carregados, QStringList{QStringLiteral("42/V")});
    EXPECT_TRUE(TPZ_Interface::FormCreated(&TfCadTeste::staticMetaObject));
    // No menu names it: nothing opens.
    TPZ_Interface::OpenFormSetLink(QStringLiteral("TfOutra"), 1, Variant());
    EXPECT_EQ(m->Aberturas, 1);
    // Cleared before the window is destroyed, or the application would keep a pointer to a deleted
    // main form.
    Application().SetMainForm(nullptr);
    // The screen was created with the main window as owner, so it goes too and FormCreated turns
    // false.
    m.reset();
    EXPECT_FALSE(TPZ_Interface::FormCreated(&TfCadTeste::staticMetaObject));
}

TEST(MeasureText, OneLineUnlessAWidthWrapsIt)
{
    TFont lFonte;
    lFonte.SetName(QStringLiteral("DejaVu Sans"));
    lFonte.SetSize(10);
    const QFontMetrics m(lFonte.ParaQFont());
    EXPECT_EQ(TPZ_Interface::MeasureText(lFonte, QString(), 100), QSize(0, 0));
    const QString t = QStringLiteral("Cliente com um nome comprido & outro");
    const QSize lLinha = TPZ_Interface::MeasureText(lFonte, t, 0);
    // Height of a single line, measured in a rectangle too wide to wrap; it is the unit for the
    // checks below.
    const int lUmaLinha = m.boundingRect(QRect(0, 0, 32767, 0), 0, QStringLiteral("Wg")).height();
    EXPECT_EQ(lLinha.height(), lUmaLinha);
    EXPECT_EQ(lLinha.width(), m.boundingRect(QRect(0, 0, 32767, 0), 0, t).width());
    // A width of 0 meant no wrapping; 100 forces this text onto at least three lines, with 2
    // pixels of slack in the height.
    const QSize lQuebrado = TPZ_Interface::MeasureText(lFonte, t, 100);
    EXPECT_LE(lQuebrado.width(), 100);
    EXPECT_GE(lQuebrado.height(), 3 * lUmaLinha - 2);
}

}  // namespace

#include "bPZ_InterfaceLinks_test.moc"
