#include "base/language_layout.h"

#include "base/errors.h"

namespace {

constexpr bool QuantitiesInMenuOrder() {
    int category = 0;
    int position = -1;
    for (const QuantityLayout& q : QuantityTable) {
        if (q.category == category + 1 && q.position == 0) {
            ++category;
        } else if (q.category != category || q.position != position + 1) {
            return false;
        }
        position = q.position;
    }
    return category == CategoryCount - 1;
}
static_assert(QuantitiesInMenuOrder(), "category by category, each from position 0");

// The quantities' lists follow each other from list 26, the kinds right after the names.
constexpr bool QuantityListsFollowEachOther() {
    int next = QuantityTable[0].firstList;
    for (const QuantityLayout& q : QuantityTable) {
        const bool kindsInPlace = q.kindsList == NoKindsList
                                      ? q.kinds.count == 0
                                      : q.kindsList == q.firstList + 4 && q.kinds.count > 0;
        if (q.firstList != next || !kindsInPlace) {
            return false;
        }
        next += QuantityListCount(q);
    }
    return next == MultiplesTextsList;
}
static_assert(QuantityListsFollowEachOther(), "the quantities fill lists 26 to 248 without a gap");

constexpr std::array<BlockLists, LanguageBlockCount> MakeBlockTable() {
    std::array<BlockLists, LanguageBlockCount> table{};
    for (int b = 0; b <= 23; ++b) {
        table[static_cast<std::size_t>(b)] = {b, 1};
    }
    table[24] = {GasConditionsList, 2};
    for (int q = 0; q < QuantityTotal; ++q) {
        const QuantityLayout& row = QuantityTable[static_cast<std::size_t>(q)];
        table[static_cast<std::size_t>(QuantityBlockBase + q)] = {row.firstList, QuantityListCount(row)};
    }
    // The SI, multiples and constants tables alternate one list of fixed texts with three columns.
    int list = MultiplesTextsList;
    for (int b = 80; b <= 95; ++b) {
        const int count = (b % 2 == 0) ? 1 : 3;
        table[static_cast<std::size_t>(b)] = {list, count};
        list += count;
    }
    table[96] = {ConstantsSideFirstList, 2};
    for (int b = 97; b < LanguageBlockCount; ++b) {
        table[static_cast<std::size_t>(b)] = {b + DefinitionTextsList - 97, 1};
    }
    return table;
}

constexpr std::array<BlockLists, LanguageBlockCount> BlockTable = MakeBlockTable();

constexpr bool BlocksTileTheLists() {
    int next = 0;
    for (const auto& block : BlockTable) {
        if (block.first != next || block.count < 1 || block.count > 5) {
            return false;
        }
        next += block.count;
    }
    return next == TextListCount;
}
static_assert(BlocksTileTheLists(), "every list is filled by exactly one block, in list order");
static_assert(BlockTable[80].first == MultiplesTextsList && BlockTable[82].first == SIBaseTextsList &&
                  BlockTable[84].first == SIDerivedTextsList &&
                  BlockTable[86].first == SISupplementaryTextsList &&
                  BlockTable[88].first == SIInUseTextsList && BlockTable[90].first == SIAssociatedTextsList &&
                  BlockTable[92].first == NonSITextsList && BlockTable[94].first == ConstantsTextsList &&
                  BlockTable[98].first == HelpIndexList,
              "the named lists start their blocks");

} // namespace

const QuantityLayout& QuantityAt(int q) {
    if (q < 0 || q >= QuantityTotal) {
        throw ListIndexError(q);
    }
    return QuantityTable[static_cast<std::size_t>(q)];
}

int QuantityFirstList(int q) {
    return QuantityAt(q).firstList;
}

BlockLists LanguageBlock(int block) {
    if (block < 0 || block >= LanguageBlockCount) {
        throw ListIndexError(block);
    }
    return BlockTable[static_cast<std::size_t>(block)];
}
