#include "windows/browsers/quantity_facts.h"

#include "quantities/text_store.h"
#include "quantities/unite.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The quantities whose units are stored grouped by kind, each with a kind list of its own.
constexpr std::array<std::pair<int, int>, 3> KindQuantities = {{{2, 1}, {2, 2}, {2, 5}}};
constexpr int KindListOffset = 4;

constexpr std::array<std::pair<int, int>, 11> ScrollingQuantities = {
    {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 8}, {1, 11}, {1, 12}, {2, 0}, {2, 1}, {2, 2}, {2, 4}}};

bool Contains(const auto& pairs, int category, int quantity) {
    return std::find(pairs.begin(), pairs.end(), std::pair{category, quantity}) != pairs.end();
}

} // namespace

int FirstListOf(int category, int quantity) {
    const int index = QuantityMenuIndex(category, quantity);
    return index < 0 ? -1 : QuantityFirstList(index);
}

int ReferenceUnitOf(int category, int quantity, int unit) {
    if (!Contains(KindQuantities, category, quantity)) {
        return 0;
    }
    const int kinds = FirstListOf(category, quantity) + KindListOffset;
    const std::string& kind = TextItem(kinds, unit);
    int first = unit;
    while (first > 0 && TextItem(kinds, first - 1) == kind) {
        --first;
    }
    return first;
}

bool UnitListScrolls(int category, int quantity) {
    return Contains(ScrollingQuantities, category, quantity);
}
