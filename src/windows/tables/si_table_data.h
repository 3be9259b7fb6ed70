#pragma once

#include <array>
#include <cstdint>
#include <span>

// The six SI reference tables, as data: one window class shows any of them from its row here.
// Each table's texts are one list of fixed texts (fixedList) and three column lists after it,
// whose item 0 is the column's header and items 1 onward its rows.

// In the order the start-up creates them and the navigation buttons lead to them.
enum class SITable { Base, Derive, Suppl, Usage, Associe, NonSI };

inline constexpr int SITableCount = 6;

struct SITableInfo {
    SITable table;
    const char* componentName;
    int fixedList;
    std::uint32_t colour; // the subtitle's background and that of every button leading here
    int shownRows;
    int totalRows; // more than shownRows: the rows scroll
    int firstRowTop;
    int rowStep;
    bool narrow;            // the base table's columns, with room for its definition buttons
    bool definitionButtons; // one per row, which shifts every fixed text after the title by one
    const char* closeImage;
};

const SITableInfo& InfoOf(SITable table);
std::span<const SITableInfo, SITableCount> AllSITables();

// The five other tables in the fixed order, the table's own left out: navigation button j leads
// to the j-th.
std::array<SITable, 5> NavigationTargets(SITable table);

// Items of the fixed-text list. The navigation buttons take items NavigationItem(info) + 0..4.
inline constexpr int TitleItem = 1;
// Also the window title.
inline constexpr int SubtitleItem = 0;
inline constexpr int DefinitionItem = 2;
int CloseItem(const SITableInfo& info);
int NavigationItem(const SITableInfo& info);

// Top of row r inside the rows bevel.
int RowTop(const SITableInfo& info, int row);
