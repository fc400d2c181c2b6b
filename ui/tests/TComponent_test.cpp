/*
 * Checks how the component owner tree and Qt's parent tree work side by side: which owner lists a
 * component, who frees it and which names it may take. The tests construct controls with a form as
 * owner, some with another widget as parent, then read the owner's list or delete one side and see
 * what goes with it. The last test drives TComponent::Create through its phases, using a
 * destructor counter shared at file level that it resets before the failing case.
 */
#include <gtest/gtest.h>

#include <QPointer>

#include "StdCtrls.h"

namespace {

struct TfDono : TForm {
    using TForm::TForm;
};

QStringList NomesDosComponentes(const TComponent &ADono)
{
    QStringList lNomes;
    for (TComponent *c : ADono.ComponentList())
        lNomes << c->Name();
    return lNomes;
}

}  // namespace

TEST(TComponent, OwnerListsComponentsInCreationOrderWhateverTheirParent)
{
    auto *lForm = TComponent::Create<TForm>(nullptr);
    auto *lPainel = new TPanel(lForm);
    lPainel->SetName(QStringLiteral("Pnl_Dados"));
    auto *lRotulo = new TLabel(lForm, lPainel);  // owned by the form, sits on the panel
    lRotulo->SetName(QStringLiteral("Lbl_Codigo"));
    auto *lBotao = new TButton(lForm);
    lBotao->SetName(QStringLiteral("Btn_Gravar"));
    lBotao->SetTag(-666);

    EXPECT_EQ(NomesDosComponentes(*lForm), (QStringList{"Pnl_Dados", "Lbl_Codigo", "Btn_Gravar"}));
    EXPECT_EQ(lRotulo->Owner(), lForm);
    EXPECT_EQ(lRotulo->parentWidget(), lPainel);
    EXPECT_EQ(lPainel->parentWidget(), lForm) << "without a parent a control sits on its owner";
    EXPECT_EQ(lRotulo->ComponentIndex(), 1);
    EXPECT_EQ(lBotao->Tag(), -666);
    EXPECT_EQ(lForm->findChild<QLabel *>(QStringLiteral("Lbl_Codigo")), lRotulo);
    // The lookup by name ignores case: btn_gravar finds Btn_Gravar.
    EXPECT_EQ(lForm->FindComponent(QStringLiteral("btn_gravar")), lBotao);
    EXPECT_EQ(lForm->FindComponent(QStringLiteral("Inexistente")), nullptr);
    EXPECT_EQ(lPainel->ComponentCount(), 0) << "the parent is not the owner";
    EXPECT_EQ(lBotao->ClassName(), QStringLiteral("TButton"));
    delete lForm;
}

TEST(TComponent, DeletedComponentLeavesItsOwnersList)
{
    TForm lForm(nullptr);
    auto *lPainel = new TPanel(&lForm);
    auto *lBotao = new TButton(&lForm, lPainel);
    auto *lRotulo = new TLabel(&lForm);
    delete lPainel;  // takes its Qt child, the button, along

    // Of three components, deleting the panel removes two, itself and the button, so the label
    // moves from index 2 to index 0.
    ASSERT_EQ(lForm.ComponentCount(), 1);
    EXPECT_EQ(lForm.Components(0), lRotulo);
    // The pointer dangles by now; it is named here to silence the unused warning and must not be
    // dereferenced.
    Q_UNUSED(lBotao);
}

TEST(TComponent, OwnerFreesComponentsSittingOutsideIt)
{
    QWidget lOutraJanela;
    auto *lDono = new TForm(nullptr);
    // QPointer turns null when its object dies, so the checks can run after the owner is gone.
    QPointer<TLabel> lRotulo = new TLabel(lDono, &lOutraJanela);
    QPointer<TObjectComponent> lAuxiliar = new TObjectComponent(lDono);
    delete lDono;

    EXPECT_TRUE(lRotulo.isNull());
    EXPECT_TRUE(lAuxiliar.isNull());
    EXPECT_TRUE(lOutraJanela.children().isEmpty());
}

TEST(TComponent, NamesAreUniqueAmongTheOwnersComponents)
{
    TForm lForm(nullptr);
    auto *lPrimeiro = new TButton(&lForm);
    lPrimeiro->SetName(QStringLiteral("Btn_Ok"));
    auto *lSegundo = new TButton(&lForm);
    try {
        // Differs from Btn_Ok in case alone, so the clash check ignores case.
        lSegundo->SetName(QStringLiteral("BTN_OK"));
        FAIL() << "a repeated name was accepted";
    } catch (const EComponentError &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("A component named BTN_OK already exists"));
    }
    EXPECT_TRUE(lSegundo->Name().isEmpty());
    EXPECT_TRUE(lSegundo->objectName().isEmpty());
    new TButton(&lForm);  // unnamed components never clash
    // A component may take its own name again without clashing with itself.
    lPrimeiro->SetName(QStringLiteral("Btn_Ok"));
    EXPECT_EQ(lForm.ComponentCount(), 3);
}

namespace {

int GDestruidos = 0;

struct TfFalhaNaCriacao : TForm {
    explicit TfFalhaNaCriacao(TComponent *AOwner) : TForm(AOwner)
    {
        // Set in the constructor but run by Create afterwards, so the object is complete when the
        // handler throws and its destructor can run.
        OnCreate = [](QObject *) { throw Exception(QStringLiteral("falhou no OnCreate")); };
    }
    ~TfFalhaNaCriacao() override { ++GDestruidos; }
};

}  // namespace

TEST(TComponent, CreateRunsThePhasesAndFreesTheObjectWhenOneFails)
{
    TForm lDono(nullptr);
    QStringList lOrdem;
    struct TfComFases : TForm {
        QStringList *FOrdem;
        TfComFases(TComponent *AOwner, QStringList *AOrdem) : TForm(AOwner), FOrdem(AOrdem)
        {
            *FOrdem << "constructor";
            OnCreate = [this](QObject *) { *FOrdem << "OnCreate"; };
        }
    };
    auto *lForm = TComponent::Create<TfComFases>(&lDono, &lOrdem);
    EXPECT_EQ(lOrdem, (QStringList{"constructor", "OnCreate"}));
    EXPECT_EQ(lForm->Owner(), &lDono);

    GDestruidos = 0;
    EXPECT_THROW(TComponent::Create<TfFalhaNaCriacao>(&lDono), Exception);
    EXPECT_EQ(GDestruidos, 1);
    // Still 1: the form from the first half stays, and the failed one has left the owner's list.
    EXPECT_EQ(lDono.ComponentCount(), 1);
}
