#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// One unit of a fixture quantity: symbol, factor, SI-status code, name and, for the quantities
// whose units carry one, kind.
struct FixtureUnit {
    std::string symbol;
    std::string factor = "1";
    std::string status = "1";
    std::string name = {};
    std::string kind = "1";
};

// count units "u0".."u<count-1>" named "unit 0"..: factor 1, status 1, kind 1.
std::vector<FixtureUnit> NumberedUnits(int count);

// A language file made by the test, with every block the program reads and nothing of the real
// files. Item i of list N reads tag + "N/i", except item 3 of list 1, the file menu's separator
// "-". The category list and the quantity-name lists hold one name per category and quantity,
// the table blocks as many rows as the real files (the windows built at start-up read every
// row), the gas conditions their six, the other lists 30 items before the quantities and 12 after
// them. A quantity has the units given for it, else two: tag + "u0" with factor 1 and tag + "u1"
// with factor 10 (none with onlyGivenUnits).
struct FixtureLanguageFile {
    std::string tag = {};
    std::map<int, std::vector<FixtureUnit>> units = {};
    bool onlyGivenUnits = false;
    // Lists of another size than their own, list -> items. A list that shares its block with
    // others is the block's first, and its whole block takes the size.
    std::map<int, int> listSizes = {};
    // Items that read another text than their numbered one, (list, item) -> text.
    std::map<std::pair<int, int>, std::string> texts = {};

    std::string Text(int list, int item) const;
    std::vector<std::uint8_t> Bytes() const;
};

// Empties the text store and fills it from the file; fails the test when the store refuses it.
void LoadFixtureLanguage(const FixtureLanguageFile& file);
// Loads the fixture in which the quantities given have their units and the others none.
void LoadQuantities(const std::map<int, std::vector<FixtureUnit>>& units);

// The fixture of one language, the main window's two: its texts read "<letter> N/i".
FixtureLanguageFile LanguageFixture(char letter);
std::vector<std::uint8_t> FixtureLanguage(char letter);
std::string FixtureText(char letter, int list, int item);
// The fixture cut so that the lists the main window's menus read come out too short.
std::vector<std::uint8_t> FixtureLanguageWithShortMenus(char letter);
// The fixture padded with zeros to one byte more than the largest language file loaded.
std::vector<std::uint8_t> FixtureLanguagePastTheBound(char letter);
// The fixture with list (one that fills a block of its own, or the first of its block) holding
// items items.
std::vector<std::uint8_t> FixtureLanguageWithListSize(char letter, int list, int items);
