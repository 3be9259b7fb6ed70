#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// A language file made by the test, with every list the browsers read: list N item i reads
// "N/i" in the lists of fixed texts, the category and quantity names have the real counts, and
// each quantity has the units given for its menu index (a symbol, factor, status code, name and,
// for liquid flow, gas flow and viscosity, kind).
struct SyntheticUnit {
    std::string symbol;
    std::string factor = "1";
    std::string status = "1";
    std::string name = {};
    std::string kind = "1";
};

std::vector<std::uint8_t> SyntheticLanguage(const std::map<int, std::vector<SyntheticUnit>>& units);

// count units "u0".."u<count-1>" named "unit 0".., factor 1, status 1, kind 1.
std::vector<SyntheticUnit> NumberedUnits(int count);

// Empties the store and loads the language.
void LoadSynthetic(const std::map<int, std::vector<SyntheticUnit>>& units);
