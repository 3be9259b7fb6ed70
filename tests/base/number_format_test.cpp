#include "base/errors.h"
#include "base/number_format.h"

#include <cfloat>
#include <gtest/gtest.h>
#include <string>

namespace {

struct FormatCase {
    const char* shows;
    long double x;
    int digits;
    bool forced;
    const char* text;
};

const FormatCase FormatCases[] = {
    {"plain below ten million", 1234567, 4, false, "1235000"},
    {"exponent from ten million", 12345678, 4, false, "1.235 E 7"},
    {"rounding carries the exponent", 9999999, 4, false, "1 E 7"},
    {"one million stays plain", 1000000, 4, false, "1000000"},
    {"rounding up to a power of ten", 99999.5L, 4, false, "100000"},
    {"two thirds of a thousand", 2000.0L / 3, 5, false, "666.67"},
    {"no trailing zeros", 25.4L, 6, false, "25.4"},
    {"one", 1, 4, false, "1"},
    {"below one rounds to one", 0.99996L, 4, false, "1"},
    {"forced, below one rounds to one", 0.99996L, 4, true, "1 E-0"},
    {"a third", 1.0L / 3, 3, false, "0.333"},
    {"small plain", 0.000123456L, 4, false, "0.0001235"},
    {"smallest plain", 0.000001L, 4, false, "0.000001"},
    {"exponent below a millionth", 0.0000001234L, 3, false, "1.23 E-7"},
    {"negative", -2.5L, 3, false, "-2.5"},
    {"zero never in exponent form", 0, 4, true, "0"},
    {"forced exponent zero", 3, 6, true, "3 E 0"},
    {"forced negative exponent", 0.5L, 6, true, "5 E-1"},
    {"forced, six digits", 1234.5678L, 6, true, "1.23457 E 3"},
    {"negative exponent form", -12345678, 4, false, "-1.235 E 7"},
    {"digits below one act as one", 2.6L, 0, false, "3"},
    {"negative digits act as one", 0.26L, -3, false, "0.3"},
    {"zero unforced", 0, 3, false, "0"},
    {"single-precision 273.15 with 4 digits", static_cast<float>(273.15L), 4, false, "273.1"},
    {"single-precision 273.15 with 5 digits", static_cast<float>(273.15L), 5, false, "273.15"},
    {"largest single", FLT_MAX, 6, false, "3.40282 E 38"},
    {"smallest single", FLT_TRUE_MIN, 3, false, "1.4 E-45"},
    {"a tie rounds up", 1234.5L, 4, false, "1235"},
    {"a tie below ten rounds up", 1.125L, 3, false, "1.13"},
    {"a tie rounds away from zero", -1.125L, 3, false, "-1.13"},
    {"a tie below one", 0.000125L, 2, false, "0.00013"},
    {"a tie in the exponent form", 12345000, 4, false, "1.235 E 7"},
    {"273.15 as the nearest binary number, 4 digits", 273.15L, 4, false, "273.2"},
    {"binary leftovers of a sum", 0.1L + 0.2L, 15, false, "0.3"},
    {"binary leftovers below the fifteenth digit", 2.675L, 3, false, "2.68"},
    {"fifteen digits", 1.23456789012345L, 15, false, "1.23456789012345"},
    {"fifteen digits, exponent form", 101325.123456789L * 1000, 15, false, "1.01325123456789 E 8"},
    {"the sixteenth digit decides no tie", 1.0000000000000004L, 15, false, "1"},
};

TEST(FormatNumber, WorkedExamples) {
    for (const auto& c : FormatCases) {
        EXPECT_EQ(FormatNumber(c.digits, c.forced, c.x), c.text) << c.shows;
    }
}

TEST(FormatFixed, WorkedExamples) {
    struct Case {
        const char* shows;
        int digits;
        int decimals;
        long double x;
        const char* text;
    };
    const Case cases[] = {
        {"one leading zero adds a decimal", 4, 3, 0.5L, "0.5"},
        {"three leading zeros", 4, 3, 0.004L, "0.004"},
        {"negative small", 4, 3, -0.004L, "-0.004"},
        {"rounded to the decimals", 6, 2, 123.456L, "123.46"},
        {"no point for an integer", 3, 0, 7, "7"},
        {"trailing zeros then the point go", 4, 3, 12.5L, "12.5"},
        {"zeros before the point stay", 4, 3, 1000, "1000"},
        {"a tie rounds up", 4, 0, 2.5L, "3"},
        {"a tie of a decimal text that binary misses", 4, 2, 1.005L, "1.01"},
        {"a tie below one", 4, 1, 0.25L, "0.25"},
        {"a negative tie", 4, 1, -0.125L, "-0.13"},
        {"zero", 4, 3, 0, "0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFixed(c.digits, c.decimals, c.x), c.text) << c.shows;
    }
}

TEST(ParseNumber, AcceptsDecimalTextsOnly) {
    struct Case {
        const char* shows;
        const char* text;
        long double value;
    };
    const Case cases[] = {
        {"leading point", ".5", 0.5L},
        {"minus and leading point", "-.25", -0.25L},
        {"exponent", "1.5e3", 1500},
        {"capital exponent with sign", "25E-1", 2.5L},
        {"leading blanks", "  2", 2},
        {"leading tab", "\t3", 3},
        {"plus sign", "+4", 4},
        {"trailing point", "5.", 5},
        {"trailing blank", "2 ", 0},
        {"comma", "1,5", 0},
        {"letters", "abc", 0},
        {"exponent without digits", "1e", 0},
        {"blanks around the E", "1 E 5", 0},
        {"empty", "", 0},
        {"point alone", ".", 0},
        {"sign alone", "-", 0},
        {"beyond the extended range", "1e99999", 0},
        {"below the extended range", "1e-99999", 0},
        {"long double precision", "0.1", 0.1L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseNumber(c.text), c.value) << c.shows;
    }
    EXPECT_EQ(ParseNumber(std::string(256, '1')), 0) << "longer than 255 characters";
    EXPECT_EQ(ParseNumber(std::string(253, '0') + "42"), 42) << "255 characters";
    // The "0" put before a leading point counts.
    EXPECT_EQ(ParseNumber("." + std::string(252, '0') + "25"), 0) << "255 characters and the 0";
    EXPECT_EQ(ParseNumber("." + std::string(251, '0') + "25"), 25e-253L) << "254 characters and the 0";
}

TEST(ParseShownNumber, ReadsWhatFormatNumberWrites) {
    struct Case {
        const char* text;
        long double value;
    };
    const Case cases[] = {
        {"1.235 E 7", 12350000},
        {"5 E-1", 0.5L},
        {"1.23 E-7", 1.23L / 10000000},
        {"-2.5 E 3", -2500},
        {"1 E-0", 1},
        {"750.5", 750.5L},
        {"1 E x", 0},
        {"1 E ", 0},
        {"1,5 E 3", 0},
        {"1.01325123456789 E 8", 101325123.456789L},
        {"2.5 E-7", 2.5e-7L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseShownNumber(c.text), c.value) << c.text;
    }
    for (long double x : {1.0e7L, 3.3e9L, 1.0e-7L, 4.5678e-12L, 101320.0L}) {
        const long double back = ParseShownNumber(FormatNumber(5, false, x));
        EXPECT_NEAR(static_cast<double>(back / x), 1.0, 1e-15) << FormatNumber(5, false, x);
    }
}

TEST(StrToFloatStrict, ThrowsNamingTheText) {
    EXPECT_EQ(StrToFloatStrict("0.3048"), 0.3048L);
    EXPECT_EQ(StrToFloatStrict(" 1.5e-3 "), 0.0015L);
    EXPECT_EQ(StrToFloatStrict("-7"), -7);
    for (const char* bad : {"", "1,5", "abc", "1e", "1 E 5", "1e99999"}) {
        try {
            StrToFloatStrict(bad);
            ADD_FAILURE() << bad;
        } catch (const InvalidFloatError& e) {
            EXPECT_EQ(std::string(e.what()), "\"" + std::string(bad) + "\" is an invalid float");
        }
    }
}

// A language file's factor may spell a magnitude out in digits: whether it is beyond the range
// or below it is decided by where its first significant digit stands, not by its exponent alone.
TEST(StrToFloatStrict, TextsOutsideTheRangeByTheirDigits) {
    const std::string zeros(5000, '0');
    struct Case {
        const char* shows;
        std::string text;
        bool beyond;
    };
    const Case cases[] = {
        {"a one and five thousand zeros", "1" + zeros, true},
        {"nines on both sides of the point", std::string(4940, '9') + "." + std::string(100, '9'), true},
        {"digits that a negative exponent does not bring into range", "1" + zeros + "e-10", true},
        {"exponent alone", "1e5000", true},
        {"leading zeros before a tiny value", zeros + "1e-4960", false},
        {"fraction zeros", "0." + zeros + "1", false},
        {"digits that the exponent takes below the range", "1" + zeros + "e-9990", false},
    };
    for (const Case& c : cases) {
        if (c.beyond) {
            EXPECT_THROW(StrToFloatStrict(c.text), InvalidFloatError) << c.shows;
        } else {
            EXPECT_EQ(StrToFloatStrict(c.text), 0) << c.shows;
        }
    }
    EXPECT_EQ(StrToFloatStrict("1" + zeros + "e-4990"), 1e10L) << "in range once the exponent is applied";
}

TEST(StrToIntStrict, TakesDigitsOnlyAndThrowsNamingTheText) {
    EXPECT_EQ(StrToIntStrict("6"), 6);
    EXPECT_EQ(StrToIntStrict("-12"), -12);
    EXPECT_EQ(StrToIntStrict("2147483647"), 2147483647);
    for (const char* bad : {"", " 1", "1 ", "+1", "1.0", "x", "2147483648"}) {
        try {
            StrToIntStrict(bad);
            ADD_FAILURE() << bad;
        } catch (const InvalidIntegerError& e) {
            EXPECT_EQ(std::string(e.what()), "\"" + std::string(bad) + "\" is an invalid integer");
        }
    }
}

TEST(NumberHelpers, RoundingAndPowers) {
    EXPECT_EQ(RepeatedProduct(10, 1), 1);
    EXPECT_EQ(RepeatedProduct(10, 4), 1000);
    EXPECT_EQ(RepeatedProduct(3, 0), 0);
    EXPECT_EQ(RepeatedProduct(2, -3), -3);
    EXPECT_EQ(Pow10(6), 100000);
    EXPECT_EQ(RoundDigits(4, 9.9996L), 10);
    EXPECT_EQ(RoundDigits(3, 1.234L), 1.23L);
    EXPECT_EQ(RoundDigits(3, 1.235L), 1.24L);
    EXPECT_TRUE(IsDigitOrDot('.'));
    EXPECT_TRUE(IsDigitOrDot('9'));
    EXPECT_FALSE(IsDigitOrDot(','));
    EXPECT_FALSE(IsDigitOrDot('-'));
    std::string text = "12";
    DeleteLastChar(text);
    EXPECT_EQ(text, "1");
    DeleteLastChar(text);
    DeleteLastChar(text);
    EXPECT_EQ(text, "");
}

} // namespace
