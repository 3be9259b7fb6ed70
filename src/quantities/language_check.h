#pragma once

#include <string>

// What the start-up and the language switch ask of a language file before any window reads the
// store: that it loaded whole and holds every item the main window's menus read.

// Empty when the text store holds every item the menus read; otherwise which list falls short,
// for the message that names the file.
std::string MissingMenuItem();

// Why the store cannot be used after a load that returned loadedWhole: empty when it can.
std::string LanguageProblem(bool loadedWhole);
