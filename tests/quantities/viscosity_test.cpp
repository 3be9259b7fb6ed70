/*
 * Checks TUnitVisc. SetDensity parses a text into Density. Convert turns a value between viscosity
 * kinds, and the density counts only when the kinds differ, so a zero density makes a conversion
 * across kinds throw DivisionByZeroError.
 */
#include "base/errors.h"
#include "fixture_language.h"
#include "quantities/text_store.h"
#include "quantities/viscosity.h"

#include <gtest/gtest.h>

namespace {

class ViscosityTest : public ::testing::Test {
protected:
    // Quantities are loaded before each test and the text lists are freed after it, so no test
    // sees another test's lists.
    ViscosityTest() { LoadQuantities({}); }
    void TearDown() override { FreeTextLists(); }
};

TEST_F(ViscosityTest, Kinds) {
    TUnitVisc viscosity;
    viscosity.SetDensity("1000");
    EXPECT_EQ(viscosity.Density, 1000);
    EXPECT_EQ(viscosity.Convert(1, 2, 4, 3, 1, 1), "3000");
    EXPECT_EQ(viscosity.Convert(2, 1, 4, 3, 1, 1), "0.003");
    EXPECT_EQ(viscosity.Convert(3, 1, 4, 3, 1, 1), "0.003") << "kind 3";
    viscosity.SetDensity("2.5 E-7");
    EXPECT_EQ(viscosity.Density, 2.5e-7L);
    viscosity.SetDensity("0");
    EXPECT_EQ(viscosity.Convert(1, 1, 4, 3, 2, 1), "6") << "same kind ignores the density";
    EXPECT_THROW(viscosity.Convert(2, 1, 4, 3, 1, 1), DivisionByZeroError);
    // Result still holds the 6 of the same-kind conversion, so the conversion that threw left it
    // unchanged.
    EXPECT_EQ(viscosity.Result, 6);
}

} // namespace
