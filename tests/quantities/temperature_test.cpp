/*
 * Checks the five temperature scales in three ways. Fixed conversions are shown with
 * significant-digit rounding. Every direct pair must agree with a trip through kelvin. A scale
 * index outside 0 to 4 keeps the previous result. The fixture loads a language with all quantity
 * blocks empty and frees the texts after each test.
 */
#include "fixture_language.h"
#include "quantities/temperature.h"
#include "quantities/text_store.h"

#include <gtest/gtest.h>

namespace {

class TemperatureTest : public ::testing::Test {
protected:
    TemperatureTest() { LoadQuantities({}); }
    void TearDown() override { FreeTextLists(); }
};

// Scale indices as the conversions number them: kelvin 0, Celsius 1, Fahrenheit 2, Rankine 3,
// Réaumur 4.
enum { K, C, F, R, Re };

TEST_F(TemperatureTest, TemperatureScales) {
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
        // The texts hold only if the scale formulas ignore the factors 7 and 0. With 4 significant
        // digits, 273.15 shows as 273.2, and -273.15 shows as -273.2.
        EXPECT_EQ(temperature.Convert(c.from, c.to, c.digits, c.value, 7, 0), c.text) << c.shows;
    }
}

TEST_F(TemperatureTest, EveryTemperaturePairAgreesWithGoingThroughKelvin) {
    for (int from = 0; from < 5; ++from) {
        for (int to = 0; to < 5; ++to) {
            TUnitTemp direct;
            TUnitTemp viaKelvin;
            direct.Convert(from, to, 6, 57.5L, 1, 1);
            viaKelvin.Convert(from, K, 6, 57.5L, 1, 1);
            // The kelvin value of the first step feeds the second, and all 25 pairs must match the
            // direct result to within 1e-12.
            viaKelvin.Convert(K, to, 6, viaKelvin.Result, 1, 1);
            EXPECT_NEAR(static_cast<double>(direct.Result), static_cast<double>(viaKelvin.Result), 1e-12)
                << from << " -> " << to;
        }
    }
}

TEST_F(TemperatureTest, TemperatureWithoutAScaleRepeatsThePreviousResult) {
    TUnitTemp temperature;
    // A fresh Result is 0. Indices -1 and 5 leave Result untouched, so the last two calls repeat
    // 212.
    EXPECT_EQ(temperature.Convert(-1, C, 4, 50, 1, 1), "0");
    EXPECT_EQ(temperature.Convert(C, F, 4, 100, 1, 1), "212");
    EXPECT_EQ(temperature.Convert(C, -1, 4, 50, 1, 1), "212");
    EXPECT_EQ(temperature.Convert(5, C, 4, 50, 1, 1), "212");
}

} // namespace
