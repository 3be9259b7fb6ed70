/*
 * Exercises the quantities whose conversions are not a plain factor rule. Temperature scales use
 * fixed formulas. Liquid flow and viscosity use densities. Gas flow takes its formula from the gas
 * case that a calculator has selected. The base fixture loads a language with empty quantity
 * blocks in its constructor, which runs before any member is built. Tear-down unlinks the
 * calculator, sets GasConditionMap back to -1 and frees the texts. GasFlowTest links a
 * FakeCalculator whose row and pressure box each test sets. Across these tests, a missing scale,
 * kind, case or formula leaves Result as it was, and a zero divisor throws without changing it.
 */
#include "base/errors.h"
#include "fixture_language.h"
#include "quantities/gas_conditions.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"

#include <cmath>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

class SpecialConversionTest : public ::testing::Test {
protected:
    // In the constructor, so that fixture members may be quantities.
    SpecialConversionTest() { LoadQuantities({}); }
    void TearDown() override {
        SetGasConditionSource(nullptr);
        GasConditionMap.fill(-1);
        FreeTextLists();
    }
};

// Scale indices as the temperature conversions number them: kelvin 0, Celsius 1, Fahrenheit 2,
// Rankine 3, Réaumur 4.
enum { K, C, F, R, Re };

TEST_F(SpecialConversionTest, TemperatureScales) {
    struct Case {
        const char* shows;
        int from;
        int to;
        long double value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {"boiling water in Fahrenheit", C, F, 100, 6, "212"},
        {"0 C in kelvin, 4 digits: 273.15 rounds up", C, K, 0, 4, "273.2"},
        {"0 C in kelvin, 5 digits", C, K, 0, 5, "273.15"},
        {"32 F in Rankine", F, R, 32, 6, "491.67"},
        {"32 F in Celsius", F, C, 32, 6, "0"},
        {"491.67 R in Fahrenheit", R, F, 491.67L, 5, "32"},
        {"491.67 R in Reaumur", R, Re, 491.67L, 6, "0"},
        {"273.15 K in Celsius", K, C, 273.15L, 6, "0"},
        {"absolute zero in Celsius", K, C, 0, 6, "-273.15"},
        {"absolute zero in Celsius, 4 digits", K, C, 0, 4, "-273.2"},
        {"absolute zero in Rankine", K, R, 0, 6, "0"},
        {"same scale keeps the value", F, F, 98.6L, 6, "98.6"},
        {"100 C is 80 Reaumur", C, Re, 100, 6, "80"},
        {"80 Reaumur is 100 C", Re, C, 80, 6, "100"},
        {"kelvin to Reaumur", K, Re, 373.15L, 5, "80"},
        {"Reaumur to kelvin", Re, K, 80, 5, "373.15"},
        {"Fahrenheit to Reaumur", F, Re, 212, 6, "80"},
        {"Reaumur to Fahrenheit", Re, F, 80, 6, "212"},
        {"Rankine to Reaumur", R, Re, 671.67L, 5, "80"},
        {"Reaumur to Rankine", Re, R, 80, 5, "671.67"},
        {"minus 273.15 C is absolute zero", C, K, -273.15L, 6, "0"},
    };
    for (const auto& c : cases) {
        TUnitTemp temperature;
        // The expected texts hold only if the scale formulas ignore the unit factors 7 and 0.
        // Digits counts significant digits, so 273.15 shows as 273.2 with 4 digits and as 273.15
        // with 5.
        EXPECT_EQ(temperature.Convert(c.from, c.to, c.digits, c.value, 7, 0), c.text) << c.shows;
    }
}

TEST_F(SpecialConversionTest, EveryTemperaturePairAgreesWithGoingThroughKelvin) {
    for (int from = 0; from < 5; ++from) {
        for (int to = 0; to < 5; ++to) {
            TUnitTemp direct;
            TUnitTemp viaKelvin;
            // Each of the 25 ordered pairs, same-scale pairs included, must match a two-step trip
            // through kelvin to within 1e-12.
            direct.Convert(from, to, 6, 57.5L, 1, 1);
            viaKelvin.Convert(from, K, 6, 57.5L, 1, 1);
            viaKelvin.Convert(K, to, 6, viaKelvin.Result, 1, 1);
            EXPECT_NEAR(static_cast<double>(direct.Result), static_cast<double>(viaKelvin.Result), 1e-12)
                << from << " -> " << to;
        }
    }
}

TEST_F(SpecialConversionTest, TemperatureWithoutAScaleRepeatsThePreviousResult) {
    TUnitTemp temperature;
    // A fresh object's Result is 0. A scale index of -1 or 5 leaves Result untouched, so the third
    // and fourth calls repeat the 212 of the second call.
    EXPECT_EQ(temperature.Convert(-1, C, 4, 50, 1, 1), "0");
    EXPECT_EQ(temperature.Convert(C, F, 4, 100, 1, 1), "212");
    EXPECT_EQ(temperature.Convert(C, -1, 4, 50, 1, 1), "212");
    EXPECT_EQ(temperature.Convert(5, C, 4, 50, 1, 1), "212");
}

TEST_F(SpecialConversionTest, LiquidFlowKinds) {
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
        // Worked: for 2 to 3, 6 × Density2 2 = 12 in kind 1, then 12 / Density1 3 = 4.
        EXPECT_EQ(flow.Convert(c.from, c.to, 6, c.value, 1, 1), c.text) << c.shows;
    }
    TUnitDebL flow;
    // These setters store the value of the text divided by 1000: 1000 gives 1, and 1.5 E 7 gives
    // 15000.
    flow.SetDensity1("1000");
    flow.SetDensity2("1.5 E 7");
    EXPECT_EQ(flow.Density1, 1);
    EXPECT_EQ(flow.Density2, 15000);
    // 30000 / 15000 = 2. The next two calls use kinds 0 and 4, which have no formula and keep that
    // 2.
    EXPECT_EQ(flow.Convert(1, 2, 4, 30000, 1, 1), "2");
    EXPECT_EQ(flow.Convert(0, 2, 4, 1, 1, 1), "2") << "kind 0";
    EXPECT_EQ(flow.Convert(1, 4, 4, 1, 1, 1), "2") << "kind 4";
    // With Density1 at 0 the 1-to-3 division throws, and Result keeps the 2 from before.
    flow.Density1 = 0;
    EXPECT_THROW(flow.Convert(1, 3, 4, 1, 1, 1), DivisionByZeroError);
    EXPECT_EQ(flow.Result, 2);
}

TEST_F(SpecialConversionTest, ViscosityKinds) {
    TUnitVisc viscosity;
    // Unlike the liquid-flow setters, SetDensity keeps the value of the text as it stands.
    viscosity.SetDensity("1000");
    EXPECT_EQ(viscosity.Density, 1000);
    // Kind 1 to 2 multiplies by the density (3 × 1000 = 3000), and 2 to 1 divides by it (3 / 1000
    // = 0.003). A from-kind of 3 gives back the previous 0.003.
    EXPECT_EQ(viscosity.Convert(1, 2, 4, 3, 1, 1), "3000");
    EXPECT_EQ(viscosity.Convert(2, 1, 4, 3, 1, 1), "0.003");
    EXPECT_EQ(viscosity.Convert(3, 1, 4, 3, 1, 1), "0.003") << "kind 3";
    viscosity.SetDensity("2.5 E-7");
    EXPECT_EQ(viscosity.Density, 2.5e-7L);
    viscosity.SetDensity("0");
    // A same-kind conversion applies only the factors, 3 × 2 / 1 = 6, so a zero density matters
    // only at the 2-to-1 division below. That division throws and leaves 6.
    EXPECT_EQ(viscosity.Convert(1, 1, 4, 3, 2, 1), "6") << "same kind ignores the density";
    EXPECT_THROW(viscosity.Convert(2, 1, 4, 3, 1, 1), DivisionByZeroError);
    EXPECT_EQ(viscosity.Result, 6);
}

// Implements GasConditionSource from plain fields. Row is the selected gas-case row, with -1
// meaning none. Ticked answers whether the pressure is absolute.
class FakeCalculator : public GasConditionSource {
public:
    int row = -1;
    bool ticked = false;
    // Counts how often the pressure box is read; it is mutable because the reading method is
    // const.
    mutable int boxReads = 0;
    int SelectedGasCase() const override { return row; }
    bool PressureBoxChecked() const override {
        ++boxReads;
        return ticked;
    }
};

class GasFlowTest : public SpecialConversionTest {
protected:
    // Row r maps to gas case r, so Select(n) picks case n directly; the base tear-down undoes both
    // the map and the link.
    void SetUp() override {
        GasConditionMap = {0, 1, 2, 3, 4, 5};
        SetGasConditionSource(&calculator);
    }
    void Select(int gasCase) { calculator.row = gasCase; }
    FakeCalculator calculator;
    TUnitDebG gas;
};

TEST_F(GasFlowTest, NormalToStandardNeedsNoGasCase) {
    SetGasConditionSource(nullptr);
    // Normal to standard volume needs no gas data: 288.71 / 273.15 ≈ 1.05697, shown as 1.057 with
    // 4 digits. Same kind 3 applies only the factors, 7 × 2 = 14.
    EXPECT_EQ(gas.Convert(2, 4, 4, 1, 1, 1), "1.057");
    EXPECT_EQ(gas.Convert(4, 2, 4, 1.057L, 1, 1), "1");
    EXPECT_EQ(gas.Convert(3, 3, 4, 7, 2, 1), "14");
}

TEST_F(GasFlowTest, ActualToNormalStateThroughTheActualState) {
    // Case 4 converts through temperature, gas factor and pressure. At 273.15 K, factor 1 and an
    // absolute 101325 Pa, the actual state equals the normal state, so 42 stays 42.
    Select(4);
    gas.SetTemperature("273.15");
    gas.SetGasFactor("1");
    calculator.ticked = true;
    gas.SetPressure("101325");
    EXPECT_EQ(gas.Convert(3, 2, 6, 42, 1, 1), "42") << "absolute pressure";
    // With the box unticked, pressure counts as relative to 1.01325 bar, so 0 gives the normal
    // state again.
    calculator.ticked = false;
    gas.SetPressure("0");
    EXPECT_EQ(gas.Convert(3, 2, 6, 43, 1, 1), "43") << "pressure relative to 1.01325 bar";
    // The exponent-form text gives 10132500 Pa, 100 times the normal pressure, so 1 actual volume
    // is 100 normal volumes.
    gas.SetPressure("1.01325 E 7");
    calculator.ticked = true;
    EXPECT_EQ(gas.Pressure, 10132500);
    EXPECT_EQ(gas.Convert(3, 2, 6, 1, 1, 1), "100") << "exponent-form pressure";
}

TEST_F(GasFlowTest, MassToActualVolumeFromTheActualDensity) {
    Select(2);
    gas.SetActualDensity("2");
    // Case 2 divides mass by the actual density, 10 / 2 = 5, and never reads the pressure box.
    EXPECT_EQ(gas.Convert(1, 3, 4, 10, 1, 1), "5");
    EXPECT_EQ(calculator.boxReads, 0);
}

TEST_F(GasFlowTest, MolarMassAndRelativeDensityAgree) {
    Select(3);
    gas.SetMolarMass("28.96");
    // Case 3 derives the normal density from the molar mass: 28.96 × 1.01325 / (0.08314462618 ×
    // 273.15) ≈ 1.292051. Then 1 / 1.292051 ≈ 0.773963, which shows as 0.774 with 4 digits.
    EXPECT_EQ(gas.Convert(1, 2, 4, 1, 1, 1), "0.774");
    Select(5);
    gas.SetRelativeDensity("1");
    // Case 5 uses the relative density instead, and 1 stands for a molar mass of 1 × 28.96, so the
    // result is the same.
    EXPECT_EQ(gas.Convert(1, 2, 4, 1, 1, 1), "0.774");
}

// The worked examples of the gas-flow conversion, with the gas data handed over as texts.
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
        TUnitDebG fresh;
        // Each case starts from a fresh object, so no gas data from an earlier case carries over.
        // Case -1 selects no row, which the normal-to-standard case does not need.
        Select(c.gasCase);
        calculator.ticked = c.ticked;
        for (const auto& [input, text] : c.data) {
            // The texts go in through SetAuxValue instead of the named setters, and the expected
            // results match those of the setter tests above.
            fresh.SetAuxValue(input, text);
        }
        EXPECT_EQ(fresh.Convert(c.from, c.to, c.digits, c.value, 1, 1), c.text) << c.shows;
    }
}

TEST_F(GasFlowTest, EveryFormulaRoundTripsForAConsistentGas) {
    // An ideal gas whose data agree with each other: every case must then give the same
    // conversion, and each pair must undo its reverse.
    const long double T = 300, P = 200000, Z = 1, M = 16.04L;
    // Pb is the pressure in bar. dN and dS are ideal-gas densities M·1.01325/(R·T) at 273.15 K and
    // 288.71 K, and dA is the density at the actual state. Because all the data agree, every route
    // between the same two kinds must give one number.
    const long double Pb = P / 100000;
    const long double R = 0.08314462618L;
    const long double dN = M * 1.01325L / (R * 273.15L);
    const long double dS = M * 1.01325L / (R * 288.71L);
    const long double dA = M * Pb / (R * T);
    gas.Temperature = T;
    gas.Pressure = P;
    gas.GasFactor = Z;
    gas.MolarMass = M;
    gas.RelativeDensity = M / 28.96L;
    gas.NormalDensity = dN;
    gas.StandardDensity = dS;
    gas.ActualDensity = dA;
    // With the box ticked, the 200000 Pa count as absolute pressure.
    calculator.ticked = true;
    // Every ordered pair of kinds 1 to 4, except the two between kinds 2 and 4, which use no gas
    // case.
    const int pairs[][2] = {{1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 3}, {3, 1}, {3, 2}, {3, 4}, {4, 1}, {4, 3}};
    int formulas = 0;
    for (const auto& pair : pairs) {
        long double expected = 0;
        for (int gasCase = 0; gasCase < 6; ++gasCase) {
            Select(gasCase);
            // -1 serves as a marker: with these positive data a conversion of 10 never yields it.
            // An unchanged Result therefore means the case has no formula for the pair.
            gas.Result = -1;
            gas.Convert(pair[0], pair[1], 6, 10, 1, 1);
            if (gas.Result == -1) {
                continue; // no formula for this case
            }
            ++formulas;
            // The first case that has a formula sets the value the later cases must match, to a
            // ratio within 1e-15.
            if (expected == 0) {
                expected = gas.Result;
            }
            EXPECT_NEAR(static_cast<double>(gas.Result / expected), 1.0, 1e-15)
                << pair[0] << "->" << pair[1] << " case " << gasCase;
            const long double there = gas.Result;
            // Converting the result back must return the 10 that went in.
            gas.Convert(pair[1], pair[0], 6, there, 1, 1);
            EXPECT_NEAR(static_cast<double>(gas.Result), 10.0, 1e-14)
                << pair[1] << "->" << pair[0] << " case " << gasCase;
        }
    }
    // Across 6 cases and 10 pairs, 46 of the 60 combinations have a formula.
    EXPECT_EQ(formulas, 46);
}

TEST_F(GasFlowTest, WithoutACaseThePreviousResultStays) {
    gas.SetActualDensity("2");
    Select(2);
    ASSERT_EQ(gas.Convert(1, 3, 4, 10, 1, 1), "5");
    // Each call below converts 99 and must still show 5. The conditions are: no selected row, a
    // row mapped to no case, case 4 with no mass-to-actual formula, kind 0, and no calculator at
    // all.
    Select(-1);
    EXPECT_EQ(gas.Convert(1, 3, 4, 99, 1, 1), "5") << "no row";
    GasConditionMap[2] = -1;
    Select(2);
    EXPECT_EQ(gas.Convert(1, 3, 4, 99, 1, 1), "5") << "row without a case";
    Select(4);
    GasConditionMap[4] = 4;
    EXPECT_EQ(gas.Convert(1, 3, 4, 99, 1, 1), "5") << "pair without a formula";
    EXPECT_EQ(gas.Convert(0, 3, 4, 99, 1, 1), "5") << "kind 0";
    SetGasConditionSource(nullptr);
    EXPECT_EQ(gas.Convert(1, 3, 4, 99, 1, 1), "5") << "no calculator";
}

TEST_F(GasFlowTest, ZeroDivisorsRaiseTheDivisionError) {
    Select(2);
    gas.SetActualDensity("2");
    ASSERT_EQ(gas.Convert(1, 3, 4, 10, 1, 1), "5");
    // A zero actual density throws instead of keeping a stale result.
    gas.SetActualDensity("0");
    EXPECT_THROW(gas.Convert(1, 3, 4, 10, 1, 1), DivisionByZeroError);
    Select(0);
    // Case 0 with an absolute pressure of zero also hits a zero divisor and throws. Result still
    // holds the 5 from the first conversion.
    calculator.ticked = true;
    gas.SetNormalDensity("1");
    gas.SetTemperature("273.15");
    gas.SetGasFactor("1");
    gas.SetPressure("0");
    EXPECT_THROW(gas.Convert(1, 3, 4, 10, 1, 1), DivisionByZeroError) << "ticked box, zero pressure";
    EXPECT_EQ(gas.Result, 5);
}

} // namespace
