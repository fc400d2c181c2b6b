/*
 * Checks the conversions between the GNRE enumerations and their texts or numbers, with the
 * success flag that the text conversions set.
 */
#include <gtest/gtest.h>

#include "dfe/gnre/DOZuGNREConversao.h"

TEST(GNREConversao, ServicosEmQualquerCaixa)
{
    bool ok = false;
    EXPECT_EQ(ServicoParaLayoutGNRE(ok, QStringLiteral("gnreretrecepcao")), LayGNRERetRecepcao);
    EXPECT_TRUE(ok);
    // An unknown name clears the flag yet still returns LayGNRERecepcao, a real layout, so a
    // caller has to test the flag and not the value.
    EXPECT_EQ(ServicoParaLayoutGNRE(ok, QStringLiteral("NFeAutorizacao")), LayGNRERecepcao);
    EXPECT_FALSE(ok);
    for (int i = LayGNRERecepcao; i <= LayGNREConsultaConfigUF; ++i) {
        ServicoParaLayoutGNRE(ok, LayoutGNREParaServico(TLayOutGNRE(i)));
        EXPECT_TRUE(ok) << i;
    }
}

TEST(GNREConversao, SchemasVersoesETipos)
{
    EXPECT_EQ(SchemaGNREParaTexto(schErro), QStringLiteral("Erro"));
    EXPECT_EQ(SchemaGNREParaTexto(schconsReciGNRE), QStringLiteral("consReciGNRE"));
    EXPECT_EQ(SchemaGNREParaTexto(LayoutGNREParaSchema(LayGNRERetRecepcao)), QStringLiteral("retGNRE"));
    EXPECT_DOUBLE_EQ(VersaoGNREParaNumero(ve100), 1.00);
    EXPECT_DOUBLE_EQ(VersaoGNREParaNumero(ve200), 2.00);
    bool ok = true;
    // The flag starts as true, so the false expected next shows that the call itself cleared it;
    // an unknown digit falls back to tgSimples.
    EXPECT_EQ(TextoParaTipoGNRE(ok, QStringLiteral("3")), tgSimples);
    EXPECT_FALSE(ok);
    EXPECT_EQ(TextoParaTipoGNRE(ok, QStringLiteral("2")), tgMultiplasReceitas);
    EXPECT_TRUE(ok);
    EXPECT_EQ(TipoGNREParaTexto(tgMultiplosDoc), QStringLiteral("1"));
}
