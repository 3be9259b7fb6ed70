/*
 * Tests the quantity objects. The factory builds each class either by menu index or by category
 * and position. Each object copies four text lists when it is built. The factor rule value ×
 * factorFrom / factorTo is formatted to significant digits, with ties rounding away from zero.
 * Auxiliary values are turned into unit 0. Errors leave Result unchanged. Each test loads its own
 * quantity blocks through LoadQuantities, keyed by quantity index, and the fixture frees the texts
 * afterwards.
 */
#include "base/errors.h"
#include "fixture_language.h"
#include "quantities/text_store.h"
#include "quantities/unite.h"

#include <algorithm>
#include <cfloat>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

class QuantityTest : public ::testing::Test {
protected:
    void TearDown() override { FreeTextLists(); }
};

TEST_F(QuantityTest, ConstructorsCopyTheirFourListsFromTheStore) {
    // Block 0 holds length records of symbol, factor, status code and name. Block 28, liquid flow,
    // takes a fifth string per record.
    LoadQuantities({{0, {{"m", "1", "1", "metre"}, {"km", "1000", "3", "kilometre"}}},
                    {28, {{"m3/s", "1", "1", "cubic metre per second", "1"}}}});
    auto length = CreateQuantity(0);
    EXPECT_EQ(length->Symbols, (std::vector<std::string>{"m", "km"}));
    EXPECT_EQ(length->Factors, (std::vector<std::string>{"1", "1000"}));
    EXPECT_EQ(length->StatusCodes, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(length->Names, (std::vector<std::string>{"metre", "kilometre"}));
    // Category 2, position 1 is the same liquid-flow quantity as index 28.
    auto flow = CreateQuantity(2, 1);
    EXPECT_EQ(flow->Names, std::vector<std::string>{"cubic metre per second"});
    EXPECT_EQ(flow->Factors, std::vector<std::string>{"1"});

    // A copy does not follow a later reload.
    LoadQuantities({{0, {{"pied", "0.3048", "0", "pied"}}}});
    // length copied its lists when it was built, so the reload leaves its two names, while a new
    // object sees only pied.
    EXPECT_EQ(length->Names.size(), 2u);
    EXPECT_EQ(CreateQuantity(0)->Names, std::vector<std::string>{"pied"});
}

TEST_F(QuantityTest, FactoryFollowsTheMenuOrder) {
    LoadQuantities({});
    struct Case {
        int menuIndex;
        int category;
        int quantity;
        const std::type_info& type;
    };
    const Case cases[] = {
        {0, 0, 0, typeid(TUnitLong)},   {5, 0, 5, typeid(TUnitAngS)},   {6, 1, 0, typeid(TUnitMass)},
        {7, 1, 1, typeid(TUnitTemp)},   {26, 1, 20, typeid(TUnitPerm)}, {27, 2, 0, typeid(TUnitPres)},
        {28, 2, 1, typeid(TUnitDebL)},  {29, 2, 2, typeid(TUnitDebG)},  {31, 2, 4, typeid(TUnitMVol)},
        {32, 2, 5, typeid(TUnitVisc)},  {33, 2, 6, typeid(TUnitConc)},  {34, 3, 0, typeid(TUnitFreq)},
        {49, 3, 15, typeid(TUnitCapa)}, {50, 4, 0, typeid(TUnitLumi)},  {54, 5, 2, typeid(TUnitRAct)},
    };
    for (const auto& c : cases) {
        // Both factory forms must build the same class and record the same category and position.
        auto byMenu = CreateQuantity(c.menuIndex);
        auto byCategory = CreateQuantity(c.category, c.quantity);
        EXPECT_EQ(typeid(*byMenu), c.type) << c.menuIndex;
        EXPECT_EQ(typeid(*byCategory), c.type) << c.menuIndex;
        EXPECT_EQ(byMenu->Category, c.category) << c.menuIndex;
        EXPECT_EQ(byMenu->Quantity, c.quantity) << c.menuIndex;
    }
    int total = 0;
    for (int category = 0; category < CategoryCount; ++category) {
        for (int q = 0; q < QuantityCount(category); ++q) {
            EXPECT_EQ(CreateQuantity(category, q)->Quantity, q);
            ++total;
        }
    }
    // The categories hold 55 quantities in all. Index 55, position 6 of category 0 and category 6
    // are therefore out of range and raise ListIndexError.
    EXPECT_EQ(total, 55);
    EXPECT_THROW(CreateQuantity(55), ListIndexError);
    EXPECT_THROW(CreateQuantity(0, 6), ListIndexError);
    EXPECT_THROW(CreateQuantity(6, 0), ListIndexError);
}

// The class is found by its name in the quantity table; the name the compiler gave it must be
// the one the table has at that row.
TEST_F(QuantityTest, EveryRowOfTheQuantityTableMakesTheClassItNames) {
    LoadQuantities({});
    for (int q = 0; q < QuantityTotal; ++q) {
        const QuantityLayout& row = QuantityAt(q);
        auto made = CreateQuantity(q);
        const TUnite& object = *made;
        // The dynamic type is taken through a reference, so typeid names the built class, not
        // TUnite.
        const std::string typeName = typeid(object).name();
        // typeid names here end in the class name prefixed by its length, for example 9TUnitLong
        // for TUnitLong.
        const std::string expected = std::to_string(row.className.size()) + std::string(row.className);
        EXPECT_TRUE(typeName.ends_with(expected)) << q << " made " << typeName;
        EXPECT_EQ(made->Category, row.category) << row.className;
        EXPECT_EQ(made->Quantity, row.position) << row.className;
    }
}

TEST_F(QuantityTest, FactorRule) {
    LoadQuantities({});
    struct Case {
        const char* shows;
        long double value;
        long double factorFrom;
        long double factorTo;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {"to a thousandth", 5, 1, 0.001L, 4, "5000"},
        {"zero", 0, 1000, 1, 4, "0"},
        {"unit to itself", 3.3L, 0.3048L, 0.3048L, 6, "3.3"},
        {"inch to metre", 1, 0.0254L, 1, 3, "0.0254"},
        {"product before quotient", 1e20L, 1e20L, 1e20L, 3, "1 E 20"},
    };
    for (const auto& c : cases) {
        TUnitLong length;
        // Worked examples: 5 × 1 / 0.001 = 5000. In the last case the product forms 1e40 before
        // dividing, which long double holds, and the result shows as 1 E 20. FormatResult must
        // repeat the text from the stored Result.
        EXPECT_EQ(length.Convert(0, 1, c.digits, c.value, c.factorFrom, c.factorTo), c.text) << c.shows;
        EXPECT_EQ(length.FormatResult(c.digits), c.text) << c.shows;
    }
}

// Values, factors and results keep the digits of their decimal texts, and a tie rounds away from
// zero: what a user checks by hand is what the calculator shows.
TEST_F(QuantityTest, ConversionsKeepTheDigitsOfTheirTexts) {
    LoadQuantities({{0,
                     {{"m", "1", "1", "metre"},
                      {"in", "0.0254", "0", "inch"},
                      {"mm", "0.001", "1", "millimetre"},
                      {"mi", "1609.344", "0", "mile"},
                      {"km", "1000", "1", "kilometre"}}},
                    {TemperatureQuantity,
                     {{"K", "1", "1", "kelvin"},
                      {"°C", "1", "2", "degree Celsius"},
                      {"°F", "1", "0", "degree Fahrenheit"},
                      {"°R", "1", "0", "degree Rankine"},
                      {"°Ré", "1", "0", "degree Réaumur"}}}});
    struct Case {
        const char* shows;
        int quantity;
        long double value;
        std::string from;
        std::string to;
        int digits;
        const char* text;
    };
    const int length = 0, temperature = TemperatureQuantity;
    const Case cases[] = {
        {"0 °C in kelvin, 4 digits", temperature, 0, "°C", "K", 4, "273.2"},
        {"0 °C in kelvin, 5 digits", temperature, 0, "°C", "K", 5, "273.15"},
        {"273.15 K in degrees Celsius", temperature, 273.15L, "K", "°C", 4, "0"},
        {"491.67 °R in degrees Réaumur", temperature, 491.67L, "°R", "°Ré", 4, "0"},
        {"100 °C in degrees Fahrenheit", temperature, 100, "°C", "°F", 6, "212"},
        {"100 °C in degrees Réaumur", temperature, 100, "°C", "°Ré", 6, "80"},
        {"a tie at 4 digits rounds up", length, 1234.5L, "m", "m", 4, "1235"},
        {"a tie at 3 digits rounds up", length, 1.125L, "m", "m", 3, "1.13"},
        {"a negative tie rounds away from zero", temperature, -1.125L, "°C", "°C", 3, "-1.13"},
        {"1 in in millimetres", length, 1, "in", "mm", 6, "25.4"},
        {"1 mi in kilometres, 4 digits", length, 1, "mi", "km", 4, "1.609"},
        {"1 mi in kilometres, 5 digits", length, 1, "mi", "km", 5, "1.6093"},
        {"1 mi in kilometres, 6 digits", length, 1, "mi", "km", 6, "1.60934"},
        {"0.1 mm in metres", length, 0.1L, "mm", "m", 6, "0.0001"},
    };
    for (const Case& c : cases) {
        auto quantity = CreateQuantity(c.quantity);
        const auto& symbols = quantity->Symbols;
        // Unit indices come from each symbol's position in the loaded list, so the factors used
        // are the texts above.
        const int from =
            static_cast<int>(std::find(symbols.begin(), symbols.end(), c.from) - symbols.begin());
        const int to = static_cast<int>(std::find(symbols.begin(), symbols.end(), c.to) - symbols.begin());
        // Worked: 1 mi in km is 1609.344 / 1000 = 1.609344, which cuts to 1.609, 1.6093 and
        // 1.60934. Ties such as 1234.5 and 1.125 round away from zero.
        EXPECT_EQ(quantity->ConvertUnits(from, to, c.digits, c.value), c.text) << c.shows;
    }
}

// An auxiliary value reaches the quantity that needs it in unit 0 of its own quantity, with the
// 15 significant digits of its decimal text: the number that text shows, not one digit more.
TEST_F(QuantityTest, AuxiliaryValuesInUnit0KeepFifteenDigits) {
    LoadQuantities({{DensityQuantity,
                     {{"kg/m3", "1", "1", "kilogram per cubic metre"},
                      {"g/cm3", "1000", "2", "gram per cubic centimetre"}}},
                    {PressureQuantity, {{"Pa", "1", "1", "pascal"}, {"bar", "100000", "3", "bar"}}},
                    {TemperatureQuantity, {{"K", "1", "1", "kelvin"}, {"°C", "1", "2", "degree Celsius"}}}});
    struct Case {
        const char* shows;
        int quantity;
        int unit;
        long double value;
        long double inUnit0;
    };
    // g/cm3 has factor 1000, so 0.8 becomes 800, and one third becomes 333.333333333333, fifteen
    // significant digits. Also, 25 °C becomes 298.15 K.
    const Case cases[] = {
        {"a density in unit 0 as it stands", DensityQuantity, 0, 998.2L, 998.2L},
        {"grams per cubic centimetre", DensityQuantity, 1, 0.8L, 800},
        {"a third, cut at 15 digits", DensityQuantity, 1, 1.0L / 3, 333.333333333333L},
        {"100 bar, whose text has the exponent form", PressureQuantity, 1, 100, 1e7L},
        {"degrees Celsius on the kelvin scale", TemperatureQuantity, 1, 25, 298.15L},
    };
    for (const Case& c : cases) {
        auto quantity = CreateQuantity(c.quantity);
        EXPECT_EQ(quantity->AuxValueInUnit0(c.unit, c.value), c.inUnit0) << c.shows;
    }
}

TEST_F(QuantityTest, ArithmeticFailuresKeepThePreviousResult) {
    LoadQuantities({});
    TUnitMass mass;
    // 2 × 1 / 1 = 2 sets the Result that both failures below must keep.
    ASSERT_EQ(mass.Convert(0, 1, 4, 2, 1, 1), "2");
    try {
        // A factorTo of 0 makes the division throw.
        mass.Convert(0, 1, 4, 5, 1, 0);
        ADD_FAILURE() << "no division error";
    } catch (const DivisionByZeroError& e) {
        EXPECT_STREQ(e.what(), "Division by zero");
    }
    EXPECT_EQ(mass.Result, 2);
    try {
        // FLT_MAX × 10 fits in a long double, yet the conversion raises the overflow error.
        // FLT_MAX itself still converts and shows as 3.403 E 38.
        mass.Convert(0, 1, 4, FLT_MAX, 10, 1);
        ADD_FAILURE() << "no overflow";
    } catch (const FloatOverflowError& e) {
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
    EXPECT_EQ(mass.Result, 2);
    EXPECT_EQ(mass.Convert(0, 1, 4, FLT_MAX, 1, 1), "3.403 E 38");
}

TEST_F(QuantityTest, ObjectsMadeBeforeAndAfterALanguageSwitchKeepTheirOwnTexts) {
    LoadQuantities({{7, {{"K", "1", "1", "kelvin"}}}});
    TUnitTemp english;
    // Each object copies the texts present when it is built, so english keeps the first language
    // after the reload.
    LoadQuantities({{7, {{"K", "1", "1", "kelvin (fr)"}}}});
    TUnitTemp french;
    EXPECT_EQ(english.Names, std::vector<std::string>{"kelvin"});
    EXPECT_EQ(french.Names, std::vector<std::string>{"kelvin (fr)"});
}

} // namespace
