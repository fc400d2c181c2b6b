#include <gtest/gtest.h>

#include "SysCfgBase.h"

namespace {

using TSysCfgLoaderTeste = SysCfgBase;

TEST_F(TSysCfgLoaderTeste, BaseNovaCarregaEmpresaUmSemErros)
{
    Carregar();
    EXPECT_TRUE(FArvore->Carregado);
    EXPECT_EQ(FArvore->Geral()->CfgDefault()->EmpresaId, 1);
    ASSERT_EQ(FArvore->EmpresasList().size(), 1u);
    EXPECT_EQ(FArvore->EmpresasList().front()->RazaoSocial, QStringLiteral("EMPRESA"));
    EXPECT_TRUE(FErros.isEmpty()) << FErros.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(FAvisos.isEmpty());
}

}  // namespace
