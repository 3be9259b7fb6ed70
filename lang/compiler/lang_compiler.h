#pragma once

#include "base/language_layout.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// One language's file content: for each of the 112 blocks its records, each record holding one
// string per list of the block's group.
struct LanguageData {
    std::array<std::vector<std::vector<std::string>>, LanguageBlockCount> blocks;
};

struct CompiledLanguages {
    LanguageData english;
    LanguageData french;
};

// Reads lang/units, lang/texts/{en,fr} and lang/checks.txt under langDir and checks them.
// Each problem found is appended to errors as "lang/FILE:LINE: message"; the result is only
// meaningful when errors stays empty.
CompiledLanguages CompileLanguageSources(const std::filesystem::path& langDir,
                                         std::vector<std::string>& errors);

// The bytes of a language file in the block format the program's loader reads.
std::vector<std::uint8_t> EncodeLanguage(const LanguageData& data);
