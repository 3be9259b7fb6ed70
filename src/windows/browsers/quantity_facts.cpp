#include "windows/browsers/quantity_facts.h"

#include "base/language_layout.h"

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

bool UnitListScrolls(int category, int quantity) {
    const QuantityLayout* row = RowOf(category, quantity);
    return row != nullptr && row->scrolls;
}
