#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A small language file with every block the program reads: list N item i reads
// "<letter> N/i" (list 1 item 3 is the separator "-"), each quantity has two units, and the lists of quantity
// names hold exactly one name per quantity of their category. Nothing of the real language files.
std::vector<std::uint8_t> FixtureLanguage(char letter);

// The text the fixture gives list N, item i in the language of letter.
std::string FixtureText(char letter, int list, int item);

// The fixture cut so that the lists the main window's menus read come out too short.
std::vector<std::uint8_t> FixtureLanguageWithShortMenus(char letter);

// The fixture with list (one that fills a block of its own, or the first of its block) holding
// items items.
std::vector<std::uint8_t> FixtureLanguageWithListSize(char letter, int list, int items);
