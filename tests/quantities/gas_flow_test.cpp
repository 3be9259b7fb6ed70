/*
 * Tests the gas-flow conversion through Convert, which takes 1-based kinds, a digit count and a
 * value, returns the shown text and leaves the number in Result. Gas data are set through text
 * setters, SetAuxValue or the fields themselves, and the gas case and pressure mode through
 * Conditions. An empty store is loaded before the quantity member is built and lists are freed
 * after each test. The tests cover worked examples, round trips for a consistent ideal gas,
 * results kept when no formula applies, and division errors.
 */
#include "base/errors.h"
#include "base/number_format.h"
#include "fixture_language.h"
#include "quantities/gas_flow.h"
#include "quantities/text_store.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

struct EmptyStore {
    EmptyStore() { LoadQuantities({}); }
};

// The store first, so that the quantity member copies its lists.
class GasFlowTest : private EmptyStore, public ::testing::Test {
protected:
    void TearDown() override { FreeTextLists(); }
    // The gas case selects which formula a pair uses; -1 or a value beyond 5 chooses none.
    void Select(int gasCase) { gas.Conditions.gasCase = gasCase; }
    // Ticked, the pressure is absolute; unticked, it is relative to one atmosphere.
    void Tick(bool absolute) { gas.Conditions.absolutePressure = absolute; }
    TUnitDebG gas;
};

TEST_F(GasFlowTest, NormalToStandardNeedsNoGasCase) {
    // Needs no case: 1 normal volume is 1.057 standard volume at 4 digits, and back again.
    EXPECT_EQ(gas.Convert(2, 4, 4, 1, 1, 1), "1.057");
    EXPECT_EQ(gas.Convert(4, 2, 4, 1.057L, 1, 1), "1");
    // Same kind: with 2 as the fifth argument the value 7 doubles to 14.
    EXPECT_EQ(gas.Convert(3, 3, 4, 7, 2, 1), "14");
}

TEST_F(GasFlowTest, ActualToNormalStateThroughTheActualState) {
    // At 273.15 and 101325 absolute with factor 1 the actual state is the normal state, so the
    // value passes through unchanged.
    Select(4);
    gas.SetTemperature("273.15");
    gas.SetGasFactor("1");
    Tick(true);
    gas.SetPressure("101325");
    EXPECT_EQ(gas.Convert(3, 2, 6, 42, 1, 1), "42") << "absolute pressure";
    Tick(false);
    gas.SetPressure("0");
    EXPECT_EQ(gas.Convert(3, 2, 6, 43, 1, 1), "43") << "pressure relative to 1.01325 bar";
    // 1.01325 E 7 is 100 times the normal pressure, so 1 actual volume becomes 100 normal volume.
    gas.SetPressure("1.01325 E 7");
    Tick(true);
    EXPECT_EQ(gas.Pressure, 10132500);
    EXPECT_EQ(gas.Convert(3, 2, 6, 1, 1, 1), "100") << "exponent-form pressure";
}

TEST_F(GasFlowTest, MassToActualVolumeFromTheActualDensity) {
    Select(2);
    gas.SetActualDensity("2");
    // 10 mass flow over a density of 2 gives 5.
    EXPECT_EQ(gas.Convert(1, 3, 4, 10, 1, 1), "5");
    Tick(true);
    EXPECT_EQ(gas.Convert(1, 3, 4, 10, 1, 1), "5") << "whatever the pressure mode";
}

TEST_F(GasFlowTest, MassToStandardVolumeFromTheStandardDensity) {
    Select(1);
    gas.SetStandardDensity("2");
    EXPECT_EQ(gas.Convert(1, 4, 4, 10, 1, 1), "5");
    EXPECT_EQ(gas.Convert(4, 1, 4, 5, 1, 1), "10");
}

TEST_F(GasFlowTest, MolarMassAndRelativeDensityAgree) {
    Select(3);
    gas.SetMolarMass("28.96");
    // 28.96 is the molar mass of air, so it and a relative density of 1 give the same 0.774.
    EXPECT_EQ(gas.Convert(1, 2, 4, 1, 1, 1), "0.774");
    Select(5);
    gas.SetRelativeDensity("1");
    EXPECT_EQ(gas.Convert(1, 2, 4, 1, 1, 1), "0.774");
}

// The worked examples of the gas-flow conversion, with the gas data handed over as the numbers
// their texts show.
TEST_F(GasFlowTest, WorkedExamples) {
    struct Case {
        const char* shows;
        int gasCase;
        bool ticked;
        std::vector<std::pair<AuxInput, const char*>> data;
        int from, to;
        long double value;
        int digits;
        const char* text;
    };
    using enum AuxInput;
    const Case cases[] = {
        {"normal to standard volume", -1, false, {}, 2, 4, 1, 4, "1.057"},
        {"actual state, absolute pressure",
         4,
         true,
         {{Aux5, "273.15"}, {GasFactor, "1"}, {Aux4, "101325"}},
         3,
         2,
         42,
         6,
         "42"},
        {"actual state, relative pressure",
         4,
         false,
         {{Aux5, "273.15"}, {GasFactor, "1"}, {Aux4, "0"}},
         3,
         2,
         43,
         6,
         "43"},
        {"actual density", 2, false, {{Aux1, "2"}}, 1, 3, 10, 4, "5"},
        {"molar mass of air", 3, false, {{MolarMass, "28.96"}}, 1, 2, 1, 4, "0.774"},
        {"relative density of air", 5, false, {{RelativeDensity, "1"}}, 1, 2, 1, 4, "0.774"},
        {"molar mass of air, with the gas constant of the 2019 SI",
         3,
         false,
         {{MolarMass, "28.96"}},
         1,
         2,
         1,
         6,
         "0.773963"},
        {"pressure in the exponent form",
         4,
         true,
         {{Aux5, "273.15"}, {GasFactor, "1"}, {Aux4, "1.01325 E 7"}},
         3,
         2,
         1,
         6,
         "100"},
    };
    for (const Case& c : cases) {
        // A fresh quantity per case, so no gas data or result carries over.
        TUnitDebG fresh;
        fresh.Conditions = {c.gasCase, c.ticked};
        for (const auto& [input, text] : c.data) {
            fresh.SetAuxValue(input, ParseShownNumber(text));
        }
        EXPECT_EQ(fresh.Convert(c.from, c.to, c.digits, c.value, 1, 1), c.text) << c.shows;
    }
}

TEST_F(GasFlowTest, EveryFormulaRoundTripsForAConsistentGas) {
    // An ideal gas whose data agree with each other: every case must then give the same
    // conversion, and each pair must undo its reverse.
    const long double T = 300, P = 200000, Z = 1, M = 16.04L;
    // Pressure from pascal to bar, the unit R is given in here.
    const long double Pb = P / 100000;
    const long double R = 0.08314462618L;
    // Ideal-gas densities at 1.01325 bar, at 273.15 K for normal and 288.71 K for standard.
    const long double dN = M * 1.01325L / (R * 273.15L);
    const long double dS = M * 1.01325L / (R * 288.71L);
    const long double dA = M * Pb / (R * T);
    gas.Temperature = T;
    gas.Pressure = P;
    gas.GasFactor = Z;
    gas.MolarMass = M;
    // Relative to 28.96, the molar mass the relative-density formulas take for air.
    gas.RelativeDensity = M / 28.96L;
    gas.NormalDensity = dN;
    gas.StandardDensity = dS;
    gas.ActualDensity = dA;
    Tick(true);
    const int pairs[][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 4}, {4, 1}, {4, 3}};
    int formulas = 0;
    for (const auto& pair : pairs) {
        long double expected = 0;
        for (int gasCase = 0; gasCase < 6; ++gasCase) {
            Select(gasCase);
            // Convert leaves Result alone without a formula, so -1 marks the cases to skip.
            gas.Result = -1;
            gas.Convert(pair[0], pair[1], 6, 10, 1, 1);
            if (gas.Result == -1) {
                continue; // no formula for this case
            }
            ++formulas;
            // The first formula of a pair sets the value every other case must match.
            if (expected == 0) {
                expected = gas.Result;
            }
            EXPECT_NEAR(static_cast<double>(gas.Result / expected), 1.0, 1e-15)
                << pair[0] << "->" << pair[1] << " case " << gasCase;
            const long double there = gas.Result;
            // Converting back must return the 10 started from.
            gas.Convert(pair[1], pair[0], 6, there, 1, 1);
            EXPECT_NEAR(static_cast<double>(gas.Result), 10.0, 1e-14)
                << pair[1] << "->" << pair[0] << " case " << gasCase;
        }
    }
    EXPECT_EQ(formulas, 46);
}

TEST_F(GasFlowTest, WithoutACaseThePreviousResultStays) {
    gas.SetActualDensity("2");
    Select(2);
    ASSERT_EQ(gas.Convert(1, 3, 4, 10, 1, 1), "5");
    Select(-1);
    // Each call below would give 49.5 if it converted; the earlier 5 stays.
    EXPECT_EQ(gas.Convert(1, 3, 4, 99, 1, 1), "5") << "no case";
    Select(6);
    EXPECT_EQ(gas.Convert(1, 3, 4, 99, 1, 1), "5") << "a case beyond the six";
    Select(4);
    EXPECT_EQ(gas.Convert(1, 3, 4, 99, 1, 1), "5") << "pair without a formula";
    EXPECT_EQ(gas.Convert(0, 3, 4, 99, 1, 1), "5") << "kind 0";
    gas.Conditions = {};
    EXPECT_EQ(gas.Convert(1, 3, 4, 99, 1, 1), "5") << "the conditions of a calculator that chose none";
}

TEST_F(GasFlowTest, ZeroDivisorsRaiseTheDivisionError) {
    Select(2);
    gas.SetActualDensity("2");
    ASSERT_EQ(gas.Convert(1, 3, 4, 10, 1, 1), "5");
    gas.SetActualDensity("0");
    // A zero density is a divisor, so the conversion throws instead of returning.
    EXPECT_THROW(gas.Convert(1, 3, 4, 10, 1, 1), DivisionByZeroError);
    Select(0);
    Tick(true);
    gas.SetNormalDensity("1");
    gas.SetTemperature("273.15");
    gas.SetGasFactor("1");
    gas.SetPressure("0");
    EXPECT_THROW(gas.Convert(1, 3, 4, 10, 1, 1), DivisionByZeroError) << "ticked box, zero pressure";
    // The throwing conversion leaves Result at 5 from the last one that worked.
    EXPECT_EQ(gas.Result, 5);
}

} // namespace
