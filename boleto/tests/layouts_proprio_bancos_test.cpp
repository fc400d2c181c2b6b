// The own layer's layouts of Safra, BTG Pactual and Banco da China: fields contiguous from
// position 1 to the record's length, widths that fit their kinds.
#include <gtest/gtest.h>

#include "boleto/LayoutsCnab.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_BTGPactual.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_BancoChina.h"
#include "boleto/proprio/bancos/uTOtr_CobBanc_IntArq_Safra.h"

namespace {

TEST(LayoutsProprios, SafraBTGPactualBancoChina)
{
    const TOtr_CobBanc_IntArq_Safra lSafra;
    const TOtr_CobBanc_IntArq_BTGPactual lBTG;
    const TOtr_CobBanc_IntArq_BancoChina lChina;
    const TLayoutProprio *kLayouts[] = {
        &lSafra.Layout(CobBancLA_CNAB400),
        &lBTG.Layout(CobBancLA_CNAB240),
        &lChina.Layout(CobBancLA_CNAB400),
    };
    for (const TLayoutProprio *l : kLayouts) {
        EXPECT_EQ(ConferirLayoutCnab(l->Descricao()), QStringList()) << l->Nome().toStdString();
        EXPECT_TRUE(l->TemRegistro(TTipoRegistroCnab::HeaderArquivo));
        EXPECT_TRUE(l->TemRegistro(TTipoRegistroCnab::TrailerArquivo));
    }
}

}  // namespace
