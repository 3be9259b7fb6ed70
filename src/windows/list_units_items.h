#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The records of the list of all units, kept apart from the window so that building and
// ordering them can be checked on their own. No Qt here.

// One unit of one quantity, as a row of the list shows it.
struct TUnitList {
    std::string UnitName;
    std::string UnitSymbol;
    std::string CategoryName;
    std::string QuantityName;
    std::int32_t UnitIndex = 0;
    std::int32_t Category = 0;
    // The quantity's place within its category.
    std::int32_t Quantity = 0;
    // 1-based place in build order; unique, the order when no column is chosen.
    std::int32_t SequenceNo = 0;
};

// The column the list is sorted by: at most one flag is set; none is build order.
struct UnitSortFlags {
    bool SortByName = false;
    bool SortBySymbol = false;
    bool SortByCategory = false;
    bool SortByQuantity = false;
};

// -1, 0 or +1: a before, equal to or after b, the letters a to z taken as capitals and every
// other byte (those of accented letters too) as it stands, unsigned; a prefix comes first.
int CompareUnitTexts(std::string_view a, std::string_view b);

// -1, 0 or +1 by the rule the flags choose: name; symbol; category, quantity and unit names;
// quantity and unit names; with no flag the build order.
int CompareUnitItems(const TUnitList& a, const TUnitList& b, const UnitSortFlags& flags);

// Every unit of the 55 quantities from the text store, quantity by quantity in menu order.
// Throws ListIndexError when a symbol list is shorter than its name list, or a category or
// quantity name is missing.
std::vector<TUnitList> BuildUnitList();

// Sorts in place; records that compare equal keep no defined order.
void SortUnitItems(std::vector<TUnitList>& items, const UnitSortFlags& flags);

// The unit names of the records, one per record, in name order.
std::vector<std::string> UnitNamesInNameOrder(const std::vector<TUnitList>& items);
