/*
 * Tests the language check: MissingMenuItem names the first text list holding fewer items than the
 * menus read, and LanguageProblem(true) reports the same text, while LanguageProblem(false)
 * refuses the load whatever the store holds. Each case loads the fixture language with some lists
 * resized, and TearDown frees the lists.
 */
#include "base/language_layout.h"
#include "fixture_language.h"
#include "quantities/language_check.h"
#include "quantities/text_store.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// The fixture store, which holds every item the menus read, with lists resized: list -> items.
void LoadMenuStore(const std::map<int, int>& counts) {
    // Lists named in counts are resized; the others keep the fixture's sizes.
    LoadFixtureLanguage({.listSizes = counts});
}

class LanguageCheckTest : public ::testing::Test {
protected:
    void TearDown() override { FreeTextLists(); }
};

TEST_F(LanguageCheckTest, EveryMenuItemPresentPasses) {
    struct Case {
        const char* shows;
        std::map<int, int> counts;
    };
    // The menus need 9, 9, 2, 3, 6 and 3 items; more is allowed, and lists no menu reads may be
    // empty.
    const Case cases[] = {
        {"every menu with exactly its entries",
         {{MenuBarList, 9},
          {FileMenuList, 9},
          {LanguageMenuList, 2},
          {TablesMenuList, 3},
          {SIMenuList, 6},
          {HelpMenuList, 3}}},
        {"more items than the menus read", {{MenuBarList, 12}, {QuantityNamesFirstList + 1, 30}}},
        {"lists no menu reads left empty", {{3, 0}, {AboutTextsList, 0}, {CalculatorTextsList, 0}}},
    };
    for (const Case& c : cases) {
        LoadMenuStore(c.counts);
        EXPECT_EQ(MissingMenuItem(), "") << c.shows;
        EXPECT_EQ(LanguageProblem(true), "") << c.shows;
    }
}

TEST_F(LanguageCheckTest, TheFirstListThatFallsShortIsNamed) {
    struct Case {
        const char* shows;
        std::map<int, int> counts;
        const char* message;
    };
    // QuantityNamesFirstList + 1 is list 10, so the quantity names start at list 9; category 1
    // needs 21 names and category 5 needs 3.
    const Case cases[] = {
        {"menu bar one short", {{MenuBarList, 8}}, "text list 0 has 8 items instead of 9"},
        {"file menu empty", {{FileMenuList, 0}}, "text list 1 has 0 items instead of 9"},
        {"one language", {{LanguageMenuList, 1}}, "text list 2 has 1 items instead of 2"},
        {"tables menu", {{TablesMenuList, 2}}, "text list 4 has 2 items instead of 3"},
        {"SI submenu", {{SIMenuList, 5}}, "text list 5 has 5 items instead of 6"},
        {"help menu", {{HelpMenuList, 2}}, "text list 6 has 2 items instead of 3"},
        {"a quantity of category 1 missing",
         {{QuantityNamesFirstList + 1, 20}},
         "text list 10 has 20 items instead of 21"},
        {"last category", {{QuantityNamesFirstList + 5, 2}}, "text list 14 has 2 items instead of 3"},
        {"the lower list first",
         {{HelpMenuList, 0}, {FileMenuList, 1}},
         "text list 1 has 1 items instead of 9"},
    };
    for (const Case& c : cases) {
        LoadMenuStore(c.counts);
        EXPECT_EQ(MissingMenuItem(), c.message) << c.shows;
        EXPECT_EQ(LanguageProblem(true), c.message) << c.shows;
    }
}

TEST_F(LanguageCheckTest, AnEmptyStoreLacksTheMenuBar) {
    FreeTextLists();
    // Empty lists, so the first list checked, the menu bar, is the one named.
    CreateTextLists();
    EXPECT_EQ(MissingMenuItem(), "text list 0 has 0 items instead of 9");
}

TEST_F(LanguageCheckTest, ALoadCutShortIsRefusedWhateverTheStoreHolds) {
    LoadMenuStore({});
    // False means the load did not complete, so the store's contents are not checked.
    EXPECT_EQ(LanguageProblem(false), "it is cut short or malformed");
}

} // namespace
