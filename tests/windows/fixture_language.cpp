/*
 * Builds the bytes of a synthetic language file for tests. Build writes the blocks in file order:
 * the plain lists, the gas-conditions block with two strings per record, one block of two units
 * for each quantity, and the remaining table blocks up to LanguageBlockCount. Every text comes
 * from FixtureText, so a test can predict any item from the letter, the list and the index. The
 * three public entry points differ only in the menu item count and the optional ListSize they pass
 * to Build, and then serialise the result with LangBytes::Bytes.
 */
#include "fixture_language.h"

#include "base/language_layout.h"
#include "temp_dir.h"

namespace {

// Item count of each plain list, unless a quantity-name, menu or resize rule replaces it.
constexpr int PlainItems = 30;

// Records of a table block: as many as the real files hold, since the windows built at start-up
// read every row. Every other block after the quantities holds 12.
struct TableRecords {
    int firstList;
    int records;
};
constexpr TableRecords TableBlocks[] = {
    {MultiplesTextsList, 3},       {MultiplesTextsList + 1, 17},      {SIBaseTextsList, 9},
    {SIBaseTextsList + 1, 8},      {SIDerivedTextsList, 8},           {SIDerivedTextsList + 1, 47},
    {SISupplementaryTextsList, 8}, {SISupplementaryTextsList + 1, 7}, {SIInUseTextsList, 8},
    {SIInUseTextsList + 1, 7},     {SIAssociatedTextsList, 8},        {SIAssociatedTextsList + 1, 13},
    {NonSITextsList, 8},           {NonSITextsList + 1, 7},           {ConstantsTextsList, 9},
    {ConstantsTextsList + 1, 16},  {ConstantsSideFirstList, 53},
};

// Finds a table block's record count by its first list. For example, ConstantsSideFirstList gives
// 53, and a list missing from TableBlocks gives 12.
int RecordCount(int firstList) {
    for (const TableRecords& table : TableBlocks) {
        if (table.firstList == firstList) {
            return table.records;
        }
    }
    return 12;
}

// Makes count records of strings texts each. String s of a record is the text of list firstList +
// s, so a two-string block covers two consecutive lists.
std::vector<std::vector<std::string>> Records(char letter, int firstList, int strings, int count) {
    std::vector<std::vector<std::string>> records;
    for (int item = 0; item < count; ++item) {
        std::vector<std::string> record;
        for (int s = 0; s < strings; ++s) {
            record.push_back(FixtureText(letter, firstList + s, item));
        }
        records.push_back(record);
    }
    return records;
}

// The number of items of one list, in place of the fixture's own; list -1 for none.
struct ListSize {
    int list = -1;
    int items = 0;
};

LangBytes Build(char letter, int menuItems, ListSize resized = {}) {
    LangBytes bytes;
    // The rules run in order and the later one wins: quantity-name lists get one name per quantity
    // of their category, lists up to HelpMenuList take menuItems, and the resized list takes its
    // own count over both.
    for (int block = 0; block < GasConditionsList; ++block) {
        int count = PlainItems;
        if (block >= QuantityNamesFirstList && block < QuantityNamesFirstList + CategoryCount) {
            count = QuantityCount(block - QuantityNamesFirstList);
        }
        if (block <= HelpMenuList) {
            count = menuItems;
        }
        if (block == resized.list) {
            count = resized.items;
        }
        bytes.Block(Records(letter, block, 1, count));
    }
    // The gas-conditions block holds six records, each reading list GasConditionsList and the list
    // after it.
    bytes.Block(Records(letter, GasConditionsList, 2, 6));
    for (int q = 0; q < QuantityTotal; ++q) {
        std::vector<std::vector<std::string>> units;
        for (int u = 0; u < 2; ++u) {
            // Unit u's first field is the letter followed by "u" and u, its second is 1 for the
            // first unit and 10 for the second, and its name is item u of list 1000 + q.
            std::vector<std::string> unit = {std::string(1, letter) + "u" + std::to_string(u),
                                             u == 0 ? "1" : "10", "1", FixtureText(letter, 1000 + q, u)};
            // A quantity with a kinds list carries one more field, 1.
            if (QuantityTable[static_cast<std::size_t>(q)].kindsList != NoKindsList) {
                unit.push_back("1");
            }
            units.push_back(unit);
        }
        bytes.Block(units);
    }
    // Each remaining block fills the lists LanguageBlock gives it, and takes the resized count
    // when its first list is the one asked for.
    for (int block = QuantityBlockBase + QuantityTotal; block < LanguageBlockCount; ++block) {
        const BlockLists lists = LanguageBlock(block);
        const int count = lists.first == resized.list ? resized.items : RecordCount(lists.first);
        bytes.Block(Records(letter, lists.first, lists.count, count));
    }
    return bytes;
}

} // namespace

std::string FixtureText(char letter, int list, int item) {
    // Fixed so that list 1 item 3 reads "-" in every fixture language.
    if (list == 1 && item == 3) {
        return "-"; // the file menu's separator text
    }
    // For example, letter 'E', list 12, item 4 gives "E 12/4".
    return std::string(1, letter) + " " + std::to_string(list) + "/" + std::to_string(item);
}

std::vector<std::uint8_t> FixtureLanguage(char letter) {
    return Build(letter, PlainItems).Bytes();
}

// Two items per menu list, fewer than the main window's menus read.
std::vector<std::uint8_t> FixtureLanguageWithShortMenus(char letter) {
    return Build(letter, 2).Bytes();
}

std::vector<std::uint8_t> FixtureLanguageWithListSize(char letter, int list, int items) {
    return Build(letter, PlainItems, {list, items}).Bytes();
}
