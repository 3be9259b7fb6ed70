/*
 * Checks liquid-flow kinds 1 to 3. Kind 1 to 2 divides by Density2, kind 1 to 3 divides by
 * Density1, and 2 to 3 goes through kind 1. Kinds outside 1 to 3 keep the last result, and a zero
 * density raises the division error while Result is left as it was.
 */
#include "base/errors.h"
#include "fixture_language.h"
#include "quantities/liquid_flow.h"
#include "quantities/text_store.h"

#include <gtest/gtest.h>

namespace {

class LiquidFlowTest : public ::testing::Test {
protected:
    LiquidFlowTest() { LoadQuantities({}); }
    void TearDown() override { FreeTextLists(); }
};

TEST_F(LiquidFlowTest, Kinds) {
    struct Case {
        const char* shows;
        int from;
        int to;
        long double value;
        long double rho1;
        long double rho2;
        const char* text;
    };
    const Case cases[] = {
        {"1 to 2 divides by rho2", 1, 2, 5, 0, 2, "2.5"}, {"2 to 1 multiplies by rho2", 2, 1, 5, 0, 2, "10"},
        {"1 to 3 divides by rho1", 1, 3, 6, 3, 0, "2"},   {"3 to 1 multiplies by rho1", 3, 1, 6, 3, 0, "18"},
        {"2 to 3 through kind 1", 2, 3, 6, 3, 2, "4"},    {"3 to 2 through kind 1", 3, 2, 6, 3, 2, "9"},
        {"same kind, densities 0", 2, 2, 6, 0, 0, "6"},
    };
    for (const auto& c : cases) {
        TUnitDebL flow;
        flow.Density1 = c.rho1;
        flow.Density2 = c.rho2;
        EXPECT_EQ(flow.Convert(c.from, c.to, 6, c.value, 1, 1), c.text) << c.shows;
    }
    TUnitDebL flow;
    // The density setters store the value of the text divided by 1000, so 1000 gives 1 and 1.5 E 7
    // gives 15000.
    flow.SetDensity1("1000");
    flow.SetDensity2("1.5 E 7");
    EXPECT_EQ(flow.Density1, 1);
    EXPECT_EQ(flow.Density2, 15000);
    // 30000 / 15000 = 2, and kinds 0 and 4 have no formula, so they keep that 2.
    EXPECT_EQ(flow.Convert(1, 2, 4, 30000, 1, 1), "2");
    EXPECT_EQ(flow.Convert(0, 2, 4, 1, 1, 1), "2") << "kind 0";
    EXPECT_EQ(flow.Convert(1, 4, 4, 1, 1, 1), "2") << "kind 4";
    // With Density1 at 0 the 1-to-3 division throws, and Result still holds the earlier 2.
    flow.Density1 = 0;
    EXPECT_THROW(flow.Convert(1, 3, 4, 1, 1, 1), DivisionByZeroError);
    EXPECT_EQ(flow.Result, 2);
}

} // namespace
