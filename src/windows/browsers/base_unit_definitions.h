#pragma once

#include <array>

// The seven SI base units with a definition of their own, in the rows of the SI base table:
// its definition button N opens unit N - 1. Each is named by a (category, quantity) pair: the six
// base quantities of the converter, whose unit 0 is the base unit, and (6, 0) for the base unit
// that has no quantity here. The title is an item of the SI base table's unit column, the text
// one item of the list of definitions, or two read as one (the ampere's).
struct BaseUnitDefinition {
    int category;
    int quantity;
    int titleItem;
    int textItem;
    int secondTextItem;
};

inline constexpr int NoTextItem = -1;

inline constexpr std::array<BaseUnitDefinition, 7> BaseUnitDefinitions = {{
    {0, 0, 1, 0, NoTextItem},
    {1, 0, 2, 1, NoTextItem},
    {1, 2, 3, 2, NoTextItem},
    {3, 10, 4, 3, 4},
    {1, 1, 5, 5, NoTextItem},
    {4, 0, 6, 6, NoTextItem},
    {6, 0, 7, 7, NoTextItem},
}};

// The definition of the pair, nullptr for a pair without one.
constexpr const BaseUnitDefinition* DefinitionOf(int category, int quantity) {
    for (const BaseUnitDefinition& d : BaseUnitDefinitions) {
        if (d.category == category && d.quantity == quantity) {
            return &d;
        }
    }
    return nullptr;
}
