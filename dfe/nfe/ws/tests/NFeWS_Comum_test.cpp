/*
 * Checks three shared helpers by plain input and output, with no environment: the integrator's
 * method name, the text for a service that is down, and the authority that serves a form of
 * emission.
 */
#include <gtest/gtest.h>

#include "NFeWS_Comum.h"

// The pieces every NF-e call shares for the integrator and for failure texts.

TEST(NFeWSComum, MetodoDoIntegradorComHSoEmHomologacao)
{
    EXPECT_EQ(NFeWS::MetodoIntegrador(taHomologacao, QStringLiteral("NfeConsulta2Soap12")),
              QStringLiteral("HNfeConsulta2Soap12"));
    EXPECT_EQ(NFeWS::MetodoIntegrador(taProducao, QStringLiteral("NfeConsulta2Soap12")),
              QStringLiteral("NfeConsulta2Soap12"));
}

TEST(NFeWSComum, InoperanteNaLinhaSeguinteAoServico)
{
    EXPECT_EQ(NFeWS::Inoperante(QStringLiteral("WebService Distribuição de DFe:")),
              QStringLiteral("WebService Distribuição de DFe:\r\n- Inativo ou Inoperante tente novamente."));
}

TEST(NFeWSComum, AutoridadeDaFormaDeEmissao)
{
    const QString sp = QStringLiteral("SP");
    EXPECT_EQ(NFeWS::AutoridadeDaEmissao(teNormal, sp), sp);
    // teContingencia stays with the state's own authority; only the two SVC forms replace it.
    EXPECT_EQ(NFeWS::AutoridadeDaEmissao(teContingencia, sp), sp);
    EXPECT_EQ(NFeWS::AutoridadeDaEmissao(teSVCAN, sp), QStringLiteral("SVC-AN"));
    EXPECT_EQ(NFeWS::AutoridadeDaEmissao(teSVCRS, sp), QStringLiteral("SVC-RS"));
}
