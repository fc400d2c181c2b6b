/*
 * Builds a form with one memo and checks what T_ButtonMemoLink puts beside it: the links chosen by
 * Tag, the search, the delayed pass and the text viewer. The fixture owns the form and swaps the
 * static search hook for one that records its arguments, so a search leaves a trace in two lists.
 * Most tests show the form, run FinalizarComponentes and then look the links up by suffix. The
 * closing test leaves the fixture aside and takes an edit with Tag 13 through the interface setup.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>

#include "RespostasDialogos.h"
#include "StdCtrls.h"
#include "TForm.h"
#include "links/forms/uT_ButtonMemoLink.h"

// The links a memo gets by its Tag, F5 for the search, and the viewer that
// writes its text back.

namespace {

struct CasoTag {
    const char *nome;
    int tag;
    const char *links;  // suffixes made, right to left
};
// The Tag decides the set: 0 gives the viewer and the search, 77 drops the search, 13 adds the
// help list to both, and -1 gives no link.
const CasoTag kCasosTag[] = {
    {"menos_um_nada", -1, ""},
    {"zero_expandir_e_pesquisar", 0, "_SHOW,_SEARCH"},
    {"setenta_e_sete_so_expandir", 77, "_SHOW"},
    {"treze_expandir_pesquisar_e_ajuda", 13, "_SHOW,_SEARCH,_LIST"},
};

class TelaMemo : public testing::Test {
protected:
    void SetUp() override
    {
        FForm = new TForm(nullptr);
        FForm->SetName(QStringLiteral("fTelaMemo"));
        auto *l = new QVBoxLayout(FForm);
        FMemo = TComponent::Create<TMemo>(FForm, FForm);
        FMemo->SetName(QStringLiteral("Memo_Obs"));
        l->addWidget(FMemo);
        FForm->resize(400, 300);
        // The hook is static and outlives the fixture, so the former one is kept for TearDown. The
        // replacement captures this and must not stay installed once the fixture is gone.
        FAnterior = T_ButtonMemoLink::SearchIconClickHook();
        T_ButtonMemoLink::SearchIconClickHook() = [this](QObject *s, TComponent *c) {
            FPesquisas << qobject_cast<QWidget *>(s);
            FComponentes << c;
        };
    }
    void TearDown() override
    {
        T_ButtonMemoLink::SearchIconClickHook() = FAnterior;
        // Deleting a null pointer does nothing, which lets a test delete the form itself as long
        // as it sets FForm to null afterwards.
        delete FForm;
    }
    // The order of the result comes from this loop, not from the screen. Where the links stand is
    // checked apart, through x().
    QStringList Links()
    {
        QStringList l;
        for (const char *s : {"_SHOW", "_SEARCH", "_LIST"})
            if (T_ButtonMemoLink::getInstanceNativo(FMemo, QLatin1String(s)))
                l << QLatin1String(s);
        return l;
    }
    TForm *FForm = nullptr;
    TMemo *FMemo = nullptr;
    QList<QWidget *> FPesquisas;
    QList<TComponent *> FComponentes;
    std::function<void(QObject *, TComponent *)> FAnterior;
};

class TagDoMemo : public TelaMemo, public testing::WithParamInterface<CasoTag> {};

}  // namespace

TEST_P(TagDoMemo, LinksDaDireitaParaAEsquerda)
{
    FMemo->SetTag(GetParam().tag);
    FForm->show();
    T_ButtonMemoLink::FinalizarComponentes(FForm);
    // A second pass makes nothing more.
    T_ButtonMemoLink::FinalizarComponentes(FForm);
    // The layout has to settle before positions and visibility can be read.
    QApplication::processEvents();
    // Skipping empty parts turns "" into an empty list. Without it the split would give one empty
    // suffix and the -1 case would expect a link.
    const QStringList lEsperados = QString::fromLatin1(GetParam().links).split(QLatin1Char(','), Qt::SkipEmptyParts);
    EXPECT_EQ(Links(), lEsperados);
    // A lookup by suffix returns one link even if there were two, so the children are counted to
    // show that the second pass added none.
    EXPECT_EQ(FForm->findChildren<T_ButtonMemoLink *>().size(), lEsperados.size());
    // Starting at INT_MAX lets the first link pass. Each later one must then stand strictly to the
    // left of the one before, with _SHOW rightmost.
    int lAnterior = INT_MAX;
    for (const QString &s : lEsperados) {
        T_ButtonMemoLink *l = T_ButtonMemoLink::getInstanceNativo(FMemo, s);
        EXPECT_EQ(l->Tag(), -703);
        EXPECT_TRUE(l->isVisible()) << s.toStdString();
        EXPECT_LT(l->x(), lAnterior) << s.toStdString();
        lAnterior = l->x();
    }
    if (!lEsperados.isEmpty())
        EXPECT_EQ(FMemo->parentWidget()->objectName(), QStringLiteral("Memo_Obs_MEMOLINK_PANEL"));
}
INSTANTIATE_TEST_SUITE_P(Tags, TagDoMemo, testing::ValuesIn(kCasosTag),
                         [](const auto &info) { return std::string(info.param.nome); });

TEST_F(TelaMemo, F5PesquisaEOManipuladorDoMemoRecebeZero)
{
    QList<int> lTeclas;
    // The key arrives by reference, so the handler records the value as it stands once the link
    // has dealt with F5: one call, with 0.
    FMemo->OnKeyDown = [&lTeclas](QObject *, int &k, Qt::KeyboardModifiers) { lTeclas << k; };
    FForm->show();
    T_ButtonMemoLink::FinalizarComponentes(FForm);
    FMemo->setFocus();
    QTest::keyClick(FMemo, Qt::Key_F5);
    ASSERT_EQ(FPesquisas.size(), 1);
    EXPECT_EQ(FPesquisas.first(), FMemo);
    EXPECT_EQ(FComponentes.first(), FMemo);  // a plain memo is its own component
    EXPECT_EQ(lTeclas, QList<int>{0});
    // Read-only: nothing is looked up.
    FMemo->SetReadOnly(true);
    QTest::keyClick(FMemo, Qt::Key_F5);
    // The icon is the second way to the search. The count stays at 1 after both the key and the
    // click.
    T_LinkSearchMemoDB::getInstance(FMemo)->OnClick(nullptr);
    EXPECT_EQ(FPesquisas.size(), 1);
}

TEST_F(TelaMemo, PassoAdiadoNaoTocaTelaJaFechada)
{
    T_ButtonMemoLink::CreateComponentsTask(FForm);
    EXPECT_TRUE(TMemoLinkFormState::De(FForm, false)->Pendente);
    // The form goes while its pass is still pending. FForm is cleared so that TearDown does not
    // delete it twice.
    delete FForm;
    FForm = nullptr;
    QTest::qWait(200);  // the queued pass died with its form
    SUCCEED();
}

TEST_F(TelaMemo, PassoAdiadoFazOsLinksDepoisDeCemMs)
{
    FForm->show();
    T_ButtonMemoLink::CreateComponentsTask(FForm);
    // Nothing exists right after the call: the pass is queued, not run inside it.
    EXPECT_TRUE(Links().isEmpty());
    // Two links is what the table expects for Tag 0. The 2000 is a ceiling for the wait, not a
    // fixed pause.
    EXPECT_TRUE(Aguardar([this] { return Links().size() == 2; }, 2000));
    EXPECT_FALSE(TMemoLinkFormState::De(FForm, false)->Pendente);
    EXPECT_TRUE(TMemoLinkFormState::De(FForm, false)->Concluido);
}

TEST_F(TelaMemo, ExpandirEditaNoVisualizadorEDevolveOTexto)
{
    FMemo->SetText(QStringLiteral("linha um"));
    FForm->show();
    T_ButtonMemoLink::FinalizarComponentes(FForm);
    QString lTitulo;
    // The answer is prepared before Expandir because the viewer opens and closes within that call;
    // the checks right after it already see one dialog answered.
    RespostasDialogos r({[&lTitulo](QWidget *w) {
        auto *m = w->findChild<TMemo *>(QStringLiteral("memo_main"));
        ASSERT_NE(m, nullptr);
        lTitulo = w->findChild<QLabel *>(QStringLiteral("RzLabel1"))->text();
        m->setFocus();
        QTest::keyClicks(m, QStringLiteral(" e dois"));
        // Escape closes the viewer and keeps the edit: "linha um" plus the typed " e dois" comes
        // back to the memo as one text.
        QTest::keyClick(m, Qt::Key_Escape);
    }});
    static_cast<T_LinkShowMemoDB *>(T_LinkShowMemoDB::getInstance(FMemo))->Expandir();
    EXPECT_EQ(r.Atendidos(), 1);
    EXPECT_EQ(lTitulo, QStringLiteral("Pressione [ESC] para fechar"));
    EXPECT_EQ(FMemo->Text(), QStringLiteral("linha um e dois"));
}

#include "RzCtrls.h"
#include "TPZ_Interface.h"
#include "links/forms/RegistrarLinks.h"
#include "links/forms/uT_LinkDynamicLabel.h"

TEST(AjudaDeVariosValores, EditComTag13GanhaOIconeQueMostraAAjudaSobOMouse)
{
    RegistrarLinks();
    TForm f(nullptr);
    f.SetName(QStringLiteral("fTelaBusca"));
    auto *l = new QVBoxLayout(&f);
    auto *e = TComponent::Create<TRzEdit>(&f, &f);
    e->SetName(QStringLiteral("Ed_Busca"));
    e->SetTag(13);
    l->addWidget(e);
    f.show();
    TPZ_Interface::SetupInterface(&f);
    auto *i = f.findChild<T_IconListEdit *>();
    // Removed before the assertion, which would otherwise leave the test with the links still
    // registered.
    RemoverLinks();
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->Tag(), -703);
    // Two rounds show that the popup opens again after it has been hidden. The events are sent
    // straight to the icon, so the real pointer plays no part.
    for (int n = 0; n < 2; ++n) {
        QEnterEvent lEntra(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QApplication::sendEvent(i, &lEntra);
        EXPECT_TRUE(i->PopUp()->isVisible());
        QEvent lSai(QEvent::Leave);
        QApplication::sendEvent(i, &lSai);
        EXPECT_FALSE(i->PopUp()->isVisible());
    }
    EXPECT_TRUE(i->PopUp()->findChild<QLabel *>(QStringLiteral("lbl_txt1"))->text().startsWith(QStringLiteral("Este campo aceita mais")));
}
