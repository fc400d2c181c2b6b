#include <gtest/gtest.h>

#include "config/TSysCfg.h"

TEST(TSysCfg, Placeholder) { TSysCfg t; EXPECT_FALSE(t.Carregado); }
