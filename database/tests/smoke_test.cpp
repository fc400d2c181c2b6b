/*
 * Checks that parameter extraction finds one name in "select :A".
 */
#include <gtest/gtest.h>
#include "TAbsQuery.h"
TEST(AbsSQLTextoTmp, Compila) { EXPECT_EQ(AbsSQLTexto::ExtrairParametros("select :A").Nomes.size(), 1); }
