#pragma once

#include "quantities/text_store.h"
#include "temp_dir.h"

#include <map>
#include <string>
#include <vector>

// Fills the text store with a language file holding only the given quantity blocks.
using UnitRecords = std::vector<std::vector<std::string>>;

inline void LoadQuantities(const std::map<int, UnitRecords>& quantities) {
    LangBytes bytes;
    for (int block = 0; block < LanguageBlockCount; ++block) {
        const auto found = quantities.find(block - QuantityBlockBase);
        if (found == quantities.end()) {
            bytes.EmptyBlocks(1);
        } else {
            bytes.Block(found->second);
        }
    }
    FreeTextLists();
    CreateTextLists();
    LoadLanguageBytes(bytes.Bytes());
}
