#include "windows/browsers/quantity_facts.h"

#include "base/language_layout.h"

#include <algorithm>

namespace {

const QuantityLayout* RowOf(int category, int quantity) {
    const int index = QuantityMenuIndex(category, quantity);
    return index < 0 ? nullptr : &QuantityAt(index);
}

} // namespace

int FirstListOf(int category, int quantity) {
    const QuantityLayout* row = RowOf(category, quantity);
    return row == nullptr ? -1 : row->firstList;
}

int ReferenceUnitOf(int category, int quantity, int unit) {
    const QuantityLayout* row = RowOf(category, quantity);
    int reference = 0;
    if (row != nullptr) {
        const auto starts = row->kinds.starts.begin();
        for (auto start = starts; start != starts + row->kinds.count; ++start) {
            if (*start <= unit) {
                reference = std::max(reference, *start);
            }
        }
    }
    return reference;
}

bool UnitListScrolls(int category, int quantity) {
    const QuantityLayout* row = RowOf(category, quantity);
    return row != nullptr && row->scrolls;
}
