#include "base/errors.h"
#include "quantities/unite.h"
#include "quantity_store.h"

#include <cfloat>
#include <gtest/gtest.h>
#include <typeinfo>

namespace {

class QuantityTest : public ::testing::Test {
protected:
    void TearDown() override { FreeTextLists(); }
};

TEST_F(QuantityTest, ConstructorsCopyTheirFourListsFromTheStore) {
    LoadQuantities({{0, {{"m", "1", "1", "metre"}, {"km", "1000", "3", "kilometre"}}},
                    {28, {{"m3/s", "1", "1", "cubic metre per second", "1"}}}});
    auto length = CreateQuantity(0);
    EXPECT_EQ(length->Symbols, (std::vector<std::string>{"m", "km"}));
    EXPECT_EQ(length->Factors, (std::vector<std::string>{"1", "1000"}));
    EXPECT_EQ(length->StatusCodes, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(length->Names, (std::vector<std::string>{"metre", "kilometre"}));
    auto flow = CreateQuantity(2, 1);
    EXPECT_EQ(flow->Names, std::vector<std::string>{"cubic metre per second"});
    EXPECT_EQ(flow->Factors, std::vector<std::string>{"1"});

    // A copy does not follow a later reload.
    LoadQuantities({{0, {{"pied", "0.3048", "0", "pied"}}}});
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
        const std::string typeName = typeid(object).name();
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
        float value;
        float factorFrom;
        float factorTo;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {"to a thousandth", 5, 1, 0.001f, 4, "5000"},
        {"zero", 0, 1000, 1, 4, "0"},
        {"unit to itself", 3.3f, 0.3048f, 0.3048f, 6, "3.3"},
        {"inch to metre", 1, 0.0254f, 1, 3, "0.0254"},
        {"product before quotient", 1e20f, 1e20f, 1e20f, 3, "1 E 20"},
    };
    for (const auto& c : cases) {
        TUnitLong length;
        EXPECT_EQ(length.Convert(0, 1, c.digits, c.value, c.factorFrom, c.factorTo), c.text) << c.shows;
        EXPECT_EQ(length.FormatResult(c.digits), c.text) << c.shows;
    }
}

TEST_F(QuantityTest, ArithmeticFailuresKeepThePreviousResult) {
    LoadQuantities({});
    TUnitMass mass;
    ASSERT_EQ(mass.Convert(0, 1, 4, 2, 1, 1), "2");
    try {
        mass.Convert(0, 1, 4, 5, 1, 0);
        ADD_FAILURE() << "no division error";
    } catch (const DivisionByZeroError& e) {
        EXPECT_STREQ(e.what(), "Division by zero");
    }
    EXPECT_EQ(mass.Result, 2);
    try {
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
    LoadQuantities({{7, {{"K", "1", "1", "kelvin (fr)"}}}});
    TUnitTemp french;
    EXPECT_EQ(english.Names, std::vector<std::string>{"kelvin"});
    EXPECT_EQ(french.Names, std::vector<std::string>{"kelvin (fr)"});
}

} // namespace
