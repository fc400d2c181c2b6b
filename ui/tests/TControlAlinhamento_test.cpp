/*
 * Checks that panels docked with SetAlign are laid out again when their parent is resized. The
 * fixture docks a top, a right and a client panel inside a bevel-less panel and shows the form;
 * each test then resizes the parent and compares the children's geometry with its contents
 * rectangle.
 */
#include <gtest/gtest.h>

#include "StdCtrls.h"

namespace {

// A panel docked on every side of a parent that is resized after the docking.
struct AlinhamentoAposRedimensionar {
    TForm Form{nullptr};
    TPanel *Pai = new TPanel(&Form);
    TPanel *Topo = new TPanel(&Form, Pai);
    TPanel *Direita = new TPanel(&Form, Pai);
    TPanel *Cliente = new TPanel(&Form, Pai);

    AlinhamentoAposRedimensionar()
    {
        for (TPanel *p : {Pai, Topo, Direita, Cliente})
            p->SetBevelOuter(bvNone);
        Pai->SetBounds(0, 0, 200, 100);
        Topo->SetHeight(30);
        Direita->SetWidth(40);
        Topo->SetAlign(alTop);
        Direita->SetAlign(alRight);
        Cliente->SetAlign(alClient);
        Form.resize(600, 400);
        Form.show();
    }
};

}  // namespace

TEST(TControlAlinhamento, DockedControlsFollowEachResizeOfTheirParent)
{
    AlinhamentoAposRedimensionar f;
    const QPoint lOrigem = f.Pai->contentsRect().topLeft();
    struct Caso {
        int Largura, Altura;
    };
    // The first size is the one used for docking; the next two make the parent grow and then
    // shrink.
    for (const Caso c : {Caso{200, 100}, Caso{500, 300}, Caso{120, 60}}) {
        f.Pai->resize(c.Largura, c.Altura);
        const QRect lInterno = f.Pai->contentsRect();
        SCOPED_TRACE(testing::Message() << c.Largura << "x" << c.Altura);
        EXPECT_EQ(f.Topo->geometry(), QRect(lOrigem, QSize(lInterno.width(), 30)));
        // QRect::right() is left + width - 1, so a panel 40 wide starts at right() - 39: with
        // contents from 0 to 199 that is x = 160, ending at 199.
        EXPECT_EQ(f.Direita->geometry(),
                  QRect(lInterno.right() - 39, lOrigem.y() + 30, 40, lInterno.height() - 30));
        EXPECT_EQ(f.Cliente->geometry(),
                  QRect(lOrigem.x(), lOrigem.y() + 30, lInterno.width() - 40, lInterno.height() - 30))
            << "the client control keeps its first size when no aligner watches the parent";
    }
}

TEST(TControlAlinhamento, AnAlignedChildOnAParentWithOtherChildrenStillGetsItsAligner)
{
    TForm lForm(nullptr);
    auto *lPai = new TPanel(&lForm);
    lPai->SetBevelOuter(bvNone);
    new TLabel(&lForm, lPai);  // a plain child the aligner search must not take for one
    auto *lCliente = new TPanel(&lForm, lPai);
    lCliente->SetAlign(alClient);
    lForm.show();

    lPai->resize(321, 123);
    EXPECT_EQ(lCliente->geometry(), lPai->contentsRect());
}
