#include "windows/list_units_items.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"

#include <algorithm>

namespace {

unsigned char FoldAsciiLetter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - ('a' - 'A')) : byte;
}

template <class T>
int ThreeWay(T x, T y) {
    return static_cast<int>(x > y) - static_cast<int>(x < y);
}

} // namespace

int CompareUnitTexts(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = FoldAsciiLetter(a[i]);
        const unsigned char y = FoldAsciiLetter(b[i]);
        if (x != y) {
            return ThreeWay(x, y);
        }
    }
    return ThreeWay(a.size(), b.size());
}

int CompareUnitItems(const TUnitList& a, const TUnitList& b, const UnitSortFlags& flags) {
    if (flags.SortByName) {
        return CompareUnitTexts(a.UnitName, b.UnitName);
    }
    if (flags.SortBySymbol) {
        return CompareUnitTexts(a.UnitSymbol, b.UnitSymbol);
    }
    if (flags.SortByCategory) {
        if (const int c = CompareUnitTexts(a.CategoryName, b.CategoryName); c != 0) {
            return c;
        }
    }
    if (flags.SortByCategory || flags.SortByQuantity) {
        if (const int c = CompareUnitTexts(a.QuantityName, b.QuantityName); c != 0) {
            return c;
        }
        return CompareUnitTexts(a.UnitName, b.UnitName);
    }
    return ThreeWay(a.SequenceNo, b.SequenceNo);
}

std::vector<TUnitList> BuildUnitList() {
    std::vector<TUnitList> items;
    std::int32_t counter = 0;
    for (const QuantityLayout& q : QuantityTable) {
        const int names = q.firstList + 3;
        const int count = TextCount(names);
        for (int i = 0; i < count; ++i) {
            items.push_back({TextItem(names, i), TextItem(q.firstList, i),
                             TextItem(CategoryNamesList, q.category),
                             TextItem(QuantityNamesFirstList + q.category, q.position), i, q.category,
                             q.position, ++counter});
        }
    }
    return items;
}

void SortUnitItems(std::vector<TUnitList>& items, const UnitSortFlags& flags) {
    std::sort(items.begin(), items.end(),
              [&flags](const TUnitList& a, const TUnitList& b) { return CompareUnitItems(a, b, flags) < 0; });
}

std::vector<std::string> UnitNamesInNameOrder(const std::vector<TUnitList>& items) {
    std::vector<const TUnitList*> byName;
    byName.reserve(items.size());
    for (const TUnitList& item : items) {
        byName.push_back(&item);
    }
    const UnitSortFlags nameRule{.SortByName = true};
    std::sort(byName.begin(), byName.end(), [&nameRule](const TUnitList* a, const TUnitList* b) {
        return CompareUnitItems(*a, *b, nameRule) < 0;
    });
    std::vector<std::string> names;
    names.reserve(byName.size());
    for (const TUnitList* item : byName) {
        names.push_back(item->UnitName);
    }
    return names;
}
