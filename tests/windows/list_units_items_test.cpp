/*
 * Tests the ordering rules behind the list of all units. CompareUnitTexts folds only ASCII a to z
 * to capitals and compares the remaining bytes as unsigned. CompareUnitItems picks its key chain
 * from the one UnitSortFlags member that is set, and falls back to SequenceNo when none is.
 * SortUnitItems and UnitNamesInNameOrder apply these rules to whole vectors. The store-backed
 * tests load fixture texts between CreateTextLists and FreeTextLists, then check how BuildUnitList
 * numbers its records and how it fails when a quantity name is missing.
 */
#include "base/errors.h"
#include "base/language_layout.h"
#include "fixture_language.h"
#include "quantities/text_store.h"
#include "windows/list_units_items.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace {

// expected is the sign for (a, b). The test also checks the swapped call against -expected, so a
// comparer must return exactly -1, 0 or 1, and a 0 case must hold both ways.
struct TextCase {
    const char* what;
    std::string a, b;
    int expected;
};

// gtest finds this overload by argument lookup and prints a failing parameter by its label and
// texts instead of raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.what << ": \"" << c.a << "\" and \"" << c.b << "\"";
}

class UnitTextOrder : public testing::TestWithParam<TextCase> {};

TEST_P(UnitTextOrder, FoldsOnlyTheAsciiLettersAndComparesBytesUnsigned) {
    const TextCase& c = GetParam();
    EXPECT_EQ(CompareUnitTexts(c.a, c.b), c.expected) << c.what;
    EXPECT_EQ(CompareUnitTexts(c.b, c.a), -c.expected) << c.what << ", reversed";
}

// The ASCII folding cases: 'z' becomes 'Z' (0x5A) and '_' is 0x5F, so "z" sorts first, and '[' is
// 0x5B. In UTF-8 "é" is C3 A9 and "É" is C3 89, so "é" sorts after "É", and the lead byte C3 of
// "å" sorts after every ASCII byte.
INSTANTIATE_TEST_SUITE_P(
    Rules, UnitTextOrder,
    testing::Values(TextCase{"equal texts", "metre", "metre", 0}, TextCase{"empty texts", "", "", 0},
                    TextCase{"a to z fold to capitals", "Metre", "mETRE", 0},
                    TextCase{"the fold is to capitals: '_' sorts after the letters", "z", "_", -1},
                    TextCase{"and '[' after them too", "a", "[", -1},
                    TextCase{"accented small and capital letters are different bytes", "é", "É", 1},
                    TextCase{"bytes above 127 sort after ASCII", "zz", "ångström", -1},
                    TextCase{"a prefix sorts first", "mile", "mile (US)", -1},
                    TextCase{"the empty text is a prefix of all", "", "a", -1},
                    TextCase{"the first differing byte decides", "abd", "abcz", 1}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// The three numeric fields between the texts and SequenceNo stay zero; the comparison cases vary
// only the texts and the sequence number.
TUnitList Unit(std::string name, std::string symbol, std::string category, std::string quantity, int seq) {
    return {std::move(name), std::move(symbol), std::move(category), std::move(quantity), 0, 0, 0, seq};
}

struct ItemCase {
    const char* what;
    UnitSortFlags flags;
    TUnitList a, b;
    int expected;
};

void PrintTo(const ItemCase& c, std::ostream* out) {
    *out << c.what;
}

class UnitItemOrder : public testing::TestWithParam<ItemCase> {};

TEST_P(UnitItemOrder, FollowsTheRuleTheFlagChooses) {
    const ItemCase& c = GetParam();
    EXPECT_EQ(CompareUnitItems(c.a, c.b, c.flags), c.expected) << c.what;
    EXPECT_EQ(CompareUnitItems(c.b, c.a, c.flags), -c.expected) << c.what << ", reversed";
}

// Each designated initializer sets one flag; the other members keep their defaults.
const UnitSortFlags ByName{.SortByName = true};
const UnitSortFlags BySymbol{.SortBySymbol = true};
const UnitSortFlags ByCategory{.SortByCategory = true};
const UnitSortFlags ByQuantity{.SortByQuantity = true};

// Worked examples: with no flag, seq 1 comes before seq 2 even though its texts are greater. "Bar"
// and "bar" fold equal, giving 0 despite different sequence numbers, so there is no tie-break.
// "Space" against "Fluids" gives 1 ('S' > 'F'). Under quantity, "area" < "density" gives -1 even
// though the categories order the other way.
INSTANTIATE_TEST_SUITE_P(
    Rules, UnitItemOrder,
    testing::Values(
        ItemCase{"no flag: build order, whatever the texts",
                 {},
                 Unit("b", "b", "b", "b", 1),
                 Unit("a", "a", "a", "a", 2),
                 -1},
        ItemCase{"name: the name alone", ByName, Unit("bar", "a", "a", "a", 1), Unit("are", "z", "z", "z", 2),
                 1},
        ItemCase{"name: equal names of two quantities are equal", ByName, Unit("Bar", "b", "x", "p", 1),
                 Unit("bar", "B", "y", "q", 2), 0},
        ItemCase{"symbol: the symbol alone", BySymbol, Unit("a", "psi", "a", "a", 1),
                 Unit("z", "Pa", "z", "z", 2), 1},
        ItemCase{"category: the category name first", ByCategory, Unit("a", "a", "Space", "a", 1),
                 Unit("z", "z", "Fluids", "z", 2), 1},
        ItemCase{"category: then the quantity name", ByCategory, Unit("a", "a", "Fluids", "pressure", 1),
                 Unit("z", "z", "Fluids", "density", 2), 1},
        ItemCase{"category: then the unit name", ByCategory, Unit("psi", "a", "Fluids", "pressure", 1),
                 Unit("bar", "z", "Fluids", "pressure", 2), 1},
        ItemCase{"category: all three equal", ByCategory, Unit("bar", "a", "Fluids", "pressure", 1),
                 Unit("BAR", "z", "fluids", "Pressure", 2), 0},
        ItemCase{"quantity: the quantity name, not the category", ByQuantity,
                 Unit("a", "a", "Space", "area", 1), Unit("z", "z", "Fluids", "density", 2), -1},
        ItemCase{"quantity: then the unit name", ByQuantity, Unit("psi", "a", "A", "pressure", 1),
                 Unit("bar", "z", "B", "pressure", 2), 1}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// "Are" and "are" fold equal, so only their joint place at 0 and 1 is checked. "ångström" comes
// last because its first byte is above ASCII.
TEST(UnitItems, SortAndTheSearchNamesFollowTheRules) {
    std::vector<TUnitList> items = {Unit("metre", "m", "c", "q", 1), Unit("Are", "a", "c", "q", 2),
                                    Unit("ångström", "Å", "c", "q", 3), Unit("are", "a", "c", "q", 4),
                                    Unit("mile", "mi", "c", "q", 5)};
    EXPECT_EQ(UnitNamesInNameOrder(items).size(), items.size()) << "one name per record";
    const std::vector<std::string> names = UnitNamesInNameOrder(items);
    EXPECT_EQ(CompareUnitTexts(names[0], "are"), 0);
    EXPECT_EQ(CompareUnitTexts(names[1], "are"), 0);
    EXPECT_EQ((std::vector<std::string>(names.begin() + 2, names.end())),
              (std::vector<std::string>{"metre", "mile", "ångström"}));
    // The names come back sorted while the vector itself keeps its order.
    EXPECT_EQ(items[0].UnitName, "metre") << "the records keep their order";

    // Symbols m, a, Å, a, mi sort to a, a, m, mi, Å, which puts "m" at index 2 and "Å" at index 4.
    SortUnitItems(items, BySymbol);
    EXPECT_EQ(items[2].UnitSymbol, "m");
    EXPECT_EQ(items[4].UnitSymbol, "Å");
    // With no flag set, the sort falls back to SequenceNo and restores numbers 1 to 5.
    SortUnitItems(items, {});
    for (std::size_t k = 0; k < items.size(); ++k) {
        EXPECT_EQ(items[k].SequenceNo, static_cast<int>(k) + 1);
    }
}

// Each test gets freshly created text lists, which are freed afterwards, so a loaded fixture does
// not leak into the next test.
class UnitItemsFromTheStore : public testing::Test {
protected:
    void SetUp() override { CreateTextLists(); }
    void TearDown() override { FreeTextLists(); }
};

TEST_F(UnitItemsFromTheStore, EveryUnitQuantityByQuantityInMenuOrderNumberedFromOne) {
    LoadFixtureLanguage(LanguageFixture('E'));
    // A fatal assertion inside the loader returns only from the helper; this check stops the test
    // there instead.
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<TUnitList> items = BuildUnitList();
    ASSERT_EQ(items.size(), 2u * QuantityTotal) << "the fixture has two units per quantity";
    // Record k belongs to quantity k / 2 and unit k % 2. For example, k = 5 gives quantity 2, unit
    // 1 and SequenceNo 6. Symbols come from the quantity's firstList and names from firstList + 3.
    for (std::size_t k = 0; k < items.size(); ++k) {
        const TUnitList& item = items[k];
        const QuantityLayout& q = QuantityTable[k / 2];
        const int unit = static_cast<int>(k % 2);
        EXPECT_EQ(item.SequenceNo, static_cast<int>(k) + 1);
        EXPECT_EQ(item.UnitIndex, unit);
        EXPECT_EQ(item.Category, q.category);
        EXPECT_EQ(item.Quantity, q.position);
        EXPECT_EQ(item.UnitName, TextItem(q.firstList + 3, unit));
        EXPECT_EQ(item.UnitSymbol, TextItem(q.firstList, unit));
        EXPECT_EQ(item.CategoryName, FixtureText('E', CategoryNamesList, q.category));
        EXPECT_EQ(item.QuantityName, FixtureText('E', QuantityNamesFirstList + q.category, q.position));
    }
}

TEST_F(UnitItemsFromTheStore, AnEmptyStoreGivesNoRecordAndAMissingQuantityNameTheIndexError) {
    // Before any language is loaded the store is empty, so no record is built.
    EXPECT_TRUE(BuildUnitList().empty());
    // Every quantity has units, but category 0 has only two of its six quantity names.
    LoadFixtureLanguage({.listSizes = {{QuantityNamesFirstList, 2}}});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_THROW(BuildUnitList(), ListIndexError) << "the third quantity has no name";
}

} // namespace
