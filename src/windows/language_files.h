#pragma once

#include <string>

// "TolvTextE" for 'E', "TolvTextF" otherwise.
std::string LanguageFileName(char letter);
// Whether the language file of letter is in ProgramDir.
bool LanguageFileExists(char letter);

// Empty when the text store holds every item the main window's menus read; otherwise which
// list falls short, for the message that names the file.
std::string MissingMenuItem();

// Fills the text store from the language file of letter in ProgramDir, but gives up the
// current texts only once the new file has loaded whole with every menu item: on failure the
// store holds the language it held before, and the reason is returned (empty on success).
// On success LanguageFilePath names the new file.
std::string SwitchLanguageStore(char letter);
