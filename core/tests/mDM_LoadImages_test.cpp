/*
 * Checks that the shared image holder keeps one instance and that its pictures come with the
 * expected formats, sizes and proportions. The fixture calls INICIALIZAR before and FINALIZAR
 * after each test, so Instancia() points at a live object whenever DM() dereferences it.
 */
#include <gtest/gtest.h>

#include "Exception.h"
#include "mDM_LoadImages.h"

namespace {

class LoadImages : public testing::Test {
protected:
    void SetUp() override { TDM_LoadImages::INICIALIZAR(); }
    void TearDown() override { TDM_LoadImages::FINALIZAR(); }
    const TDM_LoadImages &DM() { return *TDM_LoadImages::Instancia(); }
};

TEST_F(LoadImages, UmaInstanciaComOsFormatosEsperados)
{
    TDM_LoadImages *lPrimeira = TDM_LoadImages::Instancia();
    ASSERT_NE(lPrimeira, nullptr);
    // A repeated INICIALIZAR must keep the first object, or pointers taken before it would dangle.
    TDM_LoadImages::INICIALIZAR();
    EXPECT_EQ(TDM_LoadImages::Instancia(), lPrimeira);

    EXPECT_EQ(DM().getImagemAdd().Formato, "PNG");
    EXPECT_EQ(DM().getImagemAdd().Imagem.size(), QSize(15, 15));
    EXPECT_EQ(DM().getNoImageGuest().Formato, "JPG");
    EXPECT_FALSE(DM().getNoImageGuest().Imagem.isNull());
    EXPECT_EQ(DM().getImagemLupaDashboard2().Formato, "BMP");
    EXPECT_LT(DM().getImagemLupaDashboard2().Imagem.width(), DM().getImagemLupaGrandeDashboard2().Imagem.width());
}

TEST_F(LoadImages, PropagandasNasProporcoesDeCadaColecao)
{
    for (int i = 0; i < TDM_LoadImages::kPropagandas; ++i) {
        const QSize v = DM().getPropagandaVertical(i).Imagem.size();
        const QSize q = DM().getPropaganda4por3(i).Imagem.size();
        const QSize w = DM().getPropaganda16por9(i).Imagem.size();
        EXPECT_GT(v.height(), v.width());
        // Cross-multiplying keeps the ratio test exact in integers: 400x300 passes because 400 * 3
        // and 300 * 4 are both 1200.
        EXPECT_EQ(q.width() * 3, q.height() * 4);
        EXPECT_EQ(w.width() * 9, w.height() * 16);
        EXPECT_EQ(DM().getPropaganda16por9(i).Formato, "JPG");
    }
    EXPECT_NE(DM().getPropaganda4por3(0).Imagem, DM().getPropaganda4por3(1).Imagem);
}

TEST_F(LoadImages, IndiceForaDaColecaoLevantaErro)
{
    // Indexes start at 0: -1 and 4 are refused, 3 is still accepted.
    EXPECT_THROW(DM().getPropagandaVertical(4), EListError);
    EXPECT_THROW(DM().getPropaganda4por3(-1), EListError);
    EXPECT_NO_THROW(DM().getPropaganda16por9(3));
}

}  // namespace
