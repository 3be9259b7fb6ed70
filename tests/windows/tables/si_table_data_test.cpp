/*
 * Checks the static data behind the six SI table windows without building any window: navigation
 * targets, the order of AllSITables and its lookups, the items of the close and navigation texts,
 * row counts, row tops and the base units pairs the definition buttons ask for.
 */
#include "windows/browsers/base_unit_definitions.h"
#include "windows/tables/si_table_data.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace {

// One-letter aliases for the six tables keep the case table short.
constexpr SITable B = SITable::Base, D = SITable::Derive, S = SITable::Suppl, U = SITable::Usage,
                  A = SITable::Associe, N = SITable::NonSI;

struct NavigationCase {
    const char* name;
    SITable table;
    std::array<SITable, 5> targets;
};

void PrintTo(const NavigationCase& c, std::ostream* out) {
    *out << c.name;
}

// Each table's five targets are the other five in table order, so button j leads to the jth table
// once the table itself is skipped.
const NavigationCase NavigationCases[] = {
    {"BaseLeadsToTheOtherFive", B, {D, S, U, A, N}},  {"DerivedSkipsItself", D, {B, S, U, A, N}},
    {"SupplementarySkipsItself", S, {B, D, U, A, N}}, {"InUseSkipsItself", U, {B, D, S, A, N}},
    {"AssociatedSkipsItself", A, {B, D, S, U, N}},    {"NonSILeadsToTheFirstFive", N, {B, D, S, U, A}},
};

class Navigation : public testing::TestWithParam<NavigationCase> {};

TEST_P(Navigation, ButtonJLeadsToTheJthOtherTable) {
    EXPECT_EQ(NavigationTargets(GetParam().table), GetParam().targets);
}

INSTANTIATE_TEST_SUITE_P(SITables, Navigation, testing::ValuesIn(NavigationCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SITableData, TablesStandInTableOrderAndEachFindsItsOwn) {
    int i = 0;
    for (const SITableInfo& info : AllSITables()) {
        EXPECT_EQ(info.table, static_cast<SITable>(i));
        EXPECT_EQ(&InfoOf(info.table), &info);
        ++i;
    }
    EXPECT_EQ(i, SITableCount);
}

TEST(SITableData, TheDefinitionButtonsShiftTheCloseAndNavigationTexts) {
    // The base table's close and navigation texts sit one item later, at 3 and from 4, because its
    // item 2 is the definition buttons' text.
    EXPECT_EQ(CloseItem(InfoOf(B)), 3);
    EXPECT_EQ(NavigationItem(InfoOf(B)), 4);
    for (SITable t : {D, S, U, A, N}) {
        EXPECT_EQ(CloseItem(InfoOf(t)), 2);
        EXPECT_EQ(NavigationItem(InfoOf(t)), 3);
    }
}

TEST(SITableData, OnlyTheDerivedTableHasMoreRowsThanItShows) {
    // The derived table shows 17 of its 46 rows, which leaves scroll positions 0 to 29.
    EXPECT_EQ(InfoOf(D).shownRows, 17);
    EXPECT_EQ(InfoOf(D).totalRows, 46);
    for (SITable t : {B, S, U, A, N}) {
        EXPECT_EQ(InfoOf(t).totalRows, InfoOf(t).shownRows);
    }
}

TEST(SITableData, RowTops) {
    // A row's top is the first top plus the step times the row: base 50 + 70·6 = 470, derived 20 +
    // 30·16 = 500, associated 40 + 40·11 = 480, non-SI 50 + 80·5 = 450.
    EXPECT_EQ(RowTop(InfoOf(B), 6), 470);
    EXPECT_EQ(RowTop(InfoOf(D), 16), 500);
    EXPECT_EQ(RowTop(InfoOf(A), 11), 480);
    EXPECT_EQ(RowTop(InfoOf(N), 5), 450);
}

TEST(SITableData, DefinitionButtonsAskForTheBaseUnitsPairsInRowOrder) {
    const std::array<std::pair<int, int>, 7> expected{
        {{0, 0}, {1, 0}, {1, 2}, {3, 10}, {1, 1}, {4, 0}, {6, 0}}};
    // There is one definition button for each shown base row, so the array must have seven entries
    // before they are read.
    ASSERT_EQ(BaseUnitDefinitions.size(), static_cast<std::size_t>(InfoOf(B).shownRows));
    for (std::size_t n = 0; n < expected.size(); ++n) {
        EXPECT_EQ(BaseUnitDefinitions[n].category, expected[n].first) << "button " << n + 1;
        EXPECT_EQ(BaseUnitDefinitions[n].quantity, expected[n].second) << "button " << n + 1;
    }
}

} // namespace
