#pragma once

#include "base/language_layout.h"

#include <cstddef>
#include <cstdint>
#include <functional>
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
// file is refused by its size before any of it is read or loaded, so that a forged one cannot
// take the machine's memory.
inline constexpr std::size_t MaxLanguageFileBytes = 16 * 1024 * 1024;

// What became of a language file: the start-up and the language switch read it through one
// function and tell the same file the same way.
enum class LanguageFileOutcome {
    Loaded,     // its strings were appended; an empty file appends none
    Missing,    // nothing of that name, or a link to nothing
    NotRegular, // a FIFO, device or directory of that name, or a file that cannot be opened
    TooLarge,   // more than MaxLanguageFileBytes
    Unreadable, // a read failed
    Malformed,  // its bytes end short or do not add up; the strings before the fault are kept
};

// Reads the language file at path and appends its strings to the lists. beforeLoad runs once
// the bytes have been read whole, before the first string is appended (the switch empties the
// store there); it does not run for a file that is not read.
LanguageFileOutcome LoadLanguageFileAt(const std::string& path, const std::function<void()>& beforeLoad = {});

// The start-up's load of the file at LanguageFilePath. A missing or empty file loads nothing and
// gives true; a file that cannot be opened throws FileOpenError; malformed or unreadable
// contents, or more than MaxLanguageFileBytes, give false, keeping every string appended before
// the fault.
bool LoadLanguageFile();
// The same reading rules, from bytes in memory.
bool LoadLanguageBytes(std::span<const std::uint8_t> bytes);

// Item `item` of list `list`; throws ListIndexError when either does not exist.
const std::string& TextItem(int list, int item);
// The number of items of a list; throws ListIndexError for a list that does not exist.
int TextCount(int list);
const std::vector<std::string>& TextListItems(int list);
