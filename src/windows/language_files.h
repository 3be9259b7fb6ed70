#pragma once

#include "base/byte_codec.h"

#include <string>

// "TolvTextE" for 'E', "TolvTextF" otherwise.
std::string LanguageFileName(char letter);
// Whether the language file of letter is in ProgramDir.
bool LanguageFileExists(char letter);

// A switch of the text store to the language file of letter in ProgramDir that can be undone
// until the program has taken the new texts: what the store held, and LanguageFilePath, are
// kept aside.
class LanguageStoreSwitch {
public:
    // Gives up the current texts only once the new file has loaded whole with every menu item:
    // on failure the store holds the language it held before and Problem says why. On success
    // LanguageFilePath names the new file.
    explicit LanguageStoreSwitch(char letter);

    // Empty when the store holds the new language.
    const std::string& Problem() const { return problem_; }
    // Puts back the texts and the path the store held before the switch.
    void Undo();

private:
    ByteWriter previous_;
    std::string previousPath_;
    std::string problem_;
};
