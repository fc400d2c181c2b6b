#include <gtest/gtest.h>

TEST(DashboardTela, Placeholder) {}
