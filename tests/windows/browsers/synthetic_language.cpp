/*
 * Builds the bytes of a whole language file for the browser tests and loads them into the text
 * store. Exactly 112 blocks are written in order. Blocks 25 to 79 are the unit blocks of
 * quantities 0 to 54, filled from the caller's map or, where the map has no entry, with two
 * numbered units. Every other block holds numbered "N/i" records sized by ItemsOf. LoadSynthetic
 * empties the store before loading, so nothing from a previous language remains.
 */
#include "synthetic_language.h"

#include "quantities/text_store.h"
#include "temp_dir.h"

#include <gtest/gtest.h>

namespace {

using Records = std::vector<std::vector<std::string>>;

// count records of `lists` strings: "N/i" for list first + k, item i.
Records Numbered(int first, int lists, int count) {
    // For example, (8, 1, 2) gives the records {"8/0"} and {"8/1"}, and (20, 2, 1) gives {"20/0",
    // "21/0"}.
    Records records;
    for (int i = 0; i < count; ++i) {
        std::vector<std::string> record;
        for (int k = 0; k < lists; ++k) {
            record.push_back(std::to_string(first + k) + "/" + std::to_string(i));
        }
        records.push_back(record);
    }
    return records;
}

// Items per list of the one-list blocks 0 to 23 and of the blocks from 80 on: enough for every
// fixed index the windows read.
int ItemsOf(int list) {
    switch (list) {
    case 8:
        return 6;
    case 9:
        return 6;
    case 10:
        return 21;
    case 11:
        return 7;
    case 12:
        return 16;
    case 13:
        return 2;
    case 14:
        return 3;
    default:
        return 30;
    }
}

// Only these three quantities carry a fifth field, the kind, in each unit record.
bool HasKinds(int q) {
    return q == 28 || q == 29 || q == 32;
}

} // namespace

std::vector<SyntheticUnit> NumberedUnits(int count) {
    std::vector<SyntheticUnit> units;
    for (int i = 0; i < count; ++i) {
        units.push_back({"u" + std::to_string(i), "1", "1", "unit " + std::to_string(i)});
    }
    return units;
}

std::vector<std::uint8_t> SyntheticLanguage(const std::map<int, std::vector<SyntheticUnit>>& units) {
    LangBytes bytes;
    for (int block = 0; block < 112; ++block) {
        const BlockLists lists = LanguageBlock(block);
        // The quantity index is the block number minus 25, and it is looked up directly as a key
        // of the map.
        if (block >= 25 && block < 80) {
            const int q = block - 25;
            Records records;
            const auto found = units.find(q);
            // A quantity missing from the map still gets two units, so no unit block is empty.
            for (const SyntheticUnit& u : found == units.end() ? NumberedUnits(2) : found->second) {
                // The field order of a unit record is symbol, factor, status code, name, and then
                // the kind if there is one.
                std::vector<std::string> record{u.symbol, u.factor, u.status, u.name};
                if (HasKinds(q)) {
                    record.push_back(u.kind);
                }
                records.push_back(record);
            }
            bytes.Block(records);
        } else {
            // The item count follows the block's first list, and every list of a block gets that
            // same count.
            bytes.Block(Numbered(lists.first, lists.count, ItemsOf(lists.first)));
        }
    }
    return bytes.Bytes();
}

void LoadSynthetic(const std::map<int, std::vector<SyntheticUnit>>& units) {
    ClearTextLists();
    // An ASSERT inside a void function ends only this function, and the caller's test is still
    // marked failed.
    ASSERT_TRUE(LoadLanguageBytes(SyntheticLanguage(units)));
}
