#include "fixture_language.h"

#include "temp_dir.h"

#include <array>

namespace {

constexpr std::array<int, 6> CategorySizeTable = {6, 21, 7, 16, 2, 3};
constexpr int PlainItems = 30;

// Strings per record of blocks 80 to 96 (tables), in block order.
constexpr std::array<int, 17> TableStrings = {1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 2};
constexpr std::array<int, 17> TableFirstList = {249, 250, 253, 254, 257, 258, 261, 262, 265,
                                                266, 269, 270, 273, 274, 277, 278, 281};
// Records per block of the tables, as many as the real files hold: the windows built at start-up
// read every row.
constexpr std::array<int, 17> TableRecords = {3, 17, 9, 8, 8, 47, 8, 7, 8, 7, 8, 13, 8, 7, 9, 16, 53};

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

bool HasKinds(int quantity) {
    return quantity == 28 || quantity == 29 || quantity == 32;
}

LangBytes Build(char letter, int menuItems) {
    LangBytes bytes;
    for (int block = 0; block < 24; ++block) {
        int count = PlainItems;
        if (block >= 9 && block <= 14) {
            count = CategorySizeTable[static_cast<std::size_t>(block - 9)];
        }
        if (block <= 6) {
            count = menuItems;
        }
        bytes.Block(Records(letter, block, 1, count));
    }
    bytes.Block(Records(letter, 24, 2, 6));
    for (int q = 0; q < 55; ++q) {
        std::vector<std::vector<std::string>> units;
        for (int u = 0; u < 2; ++u) {
            std::vector<std::string> unit = {std::string(1, letter) + "u" + std::to_string(u),
                                             u == 0 ? "1" : "10", "1", FixtureText(letter, 1000 + q, u)};
            if (HasKinds(q)) {
                unit.push_back("1");
            }
            units.push_back(unit);
        }
        bytes.Block(units);
    }
    for (std::size_t t = 0; t < TableStrings.size(); ++t) {
        bytes.Block(Records(letter, TableFirstList[t], TableStrings[t], TableRecords[t]));
    }
    for (int list = 283; list <= 297; ++list) {
        bytes.Block(Records(letter, list, 1, 12));
    }
    return bytes;
}

} // namespace

std::string FixtureText(char letter, int list, int item) {
    if (list == 1 && item == 3) {
        return "-"; // the file menu's separator text
    }
    return std::string(1, letter) + " " + std::to_string(list) + "/" + std::to_string(item);
}

std::vector<std::uint8_t> FixtureLanguage(char letter) {
    return Build(letter, PlainItems).Bytes();
}

std::vector<std::uint8_t> FixtureLanguageWithShortMenus(char letter) {
    return Build(letter, 2).Bytes();
}
