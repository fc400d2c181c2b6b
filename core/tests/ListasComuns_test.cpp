/*
 * Checks the shared lists that screens and rules use: the state codes in address order and in
 * alphabetical order, the lookup of one code, and the status texts. Order is part of what is
 * checked, not just content.
 */
#include <gtest/gtest.h>

#include "ListasComuns.h"

// The lists screens and rules share: one order for the address lists, one sorted.

TEST(ListasComuns, UFsNasDuasOrdens)
{
    const QStringList &l = UFsDasListas();
    // 27 federative units plus EX. ASSERT stops here on a wrong size, before first and last are
    // taken from a list that might be empty.
    ASSERT_EQ(l.size(), 28);
    EXPECT_EQ(l.first(), QStringLiteral("EX"));
    EXPECT_EQ(l.last(), QStringLiteral("SP"));
    const QStringList &a = UFsEmOrdemAlfabetica();
    EXPECT_EQ(a.join(u','), QStringLiteral("AC,AL,AM,AP,BA,CE,DF,ES,EX,GO,MA,MG,MS,MT,PA,PB,PE,PI,PR,RJ,RN,RO,RR,RS,"
                                           "SC,SE,SP,TO"));
}

TEST(ListasComuns, UFConhecidaExataComOuSemExterior)
{
    // Matching is exact, so lower case, longer text and the empty string are refused.
    const struct {
        const char *uf;
        bool comExterior, semExterior;
    } kCasos[] = {
        {"SP", true, true}, {"TO", true, true}, {"AC", true, true}, {"EX", true, false},
        {"sp", false, false}, {"XX", false, false}, {"", false, false}, {"SPX", false, false},
    };
    for (const auto &c : kCasos) {
        EXPECT_EQ(UFDasListas(QString::fromLatin1(c.uf)), c.comExterior) << c.uf;
        // With false, EX is refused while the other codes still match.
        EXPECT_EQ(UFDasListas(QString::fromLatin1(c.uf), false), c.semExterior) << c.uf;
    }
}

TEST(ListasComuns, StatusDosCadastros)
{
    EXPECT_EQ(TextosAtivoInativo(), (QStringList{QStringLiteral("Ativo"), QStringLiteral("Inativo")}));
    EXPECT_EQ(TextosAtivoInativoTodos(),
              (QStringList{QStringLiteral("Ativo"), QStringLiteral("Inativo"), QStringLiteral("Todos")}));
    EXPECT_EQ(TextosSimNao(), (QStringList{QStringLiteral("Sim"), QStringLiteral("Não")}));
}
