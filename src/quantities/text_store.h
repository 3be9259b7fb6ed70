#pragma once

#include "base/language_layout.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The 298 text lists that the language file fills: every caption, table and unit datum the
// program shows, addressed as (list, item); their roles are in base/language_layout.h.

// The language file LoadLanguageFile reads; the start-up sets it.
extern std::string LanguageFilePath;

// Creates the 298 empty lists; an item read before this fails with the index error.
void CreateTextLists();
// Empties every list, keeping them in existence and giving their memory back.
void ClearTextLists();
// Releases the lists; the store then behaves as before CreateTextLists.
void FreeTextLists();

// The largest language file the program loads, far above the real ones (about 70 KB): a larger
// file counts as malformed and is refused before anything of it is loaded, so that a forged one
// cannot take the machine's memory.
inline constexpr std::size_t MaxLanguageFileBytes = 16 * 1024 * 1024;

// Appends the strings of the file at LanguageFilePath. A missing or empty file loads nothing and
// gives true; a file that cannot be opened throws FileOpenError; malformed contents, or more than
// MaxLanguageFileBytes, give false, keeping every string appended before the fault.
bool LoadLanguageFile();
// The same reading rules, from bytes in memory.
bool LoadLanguageBytes(std::span<const std::uint8_t> bytes);

// Item `item` of list `list`; throws ListIndexError when either does not exist.
const std::string& TextItem(int list, int item);
// The number of items of a list; throws ListIndexError for a list that does not exist.
int TextCount(int list);
const std::vector<std::string>& TextListItems(int list);
