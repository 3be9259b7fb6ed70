/*
 * The six SI tables as one constant array, checked at compile time so that row i holds enumerator
 * i and InfoOf can index by the enumerator. The helpers derive from a row the other tables to
 * navigate to, the items of its fixed texts and its row positions.
 */
#include "windows/tables/si_table_data.h"

#include "base/language_layout.h"
#include "toolkit/palette.h"

namespace {

constexpr const char* ExitImage = "stdimg.exit";

// clang-format off
constexpr std::array<SITableInfo, SITableCount> Tables = {{
    // table            component      fixed texts               colour    shown total top step narrow defs   close image
    {SITable::Base,    "F_SIBase",    SIBaseTextsList,          Palette::LimeGreen,  7,  7,   50, 70,  true,  true,  ExitImage},
    {SITable::Derive,  "F_SIDerive",  SIDerivedTextsList,       Palette::Turquoise, 17, 46,   20, 30,  false, false, ExitImage},
    {SITable::Suppl,   "F_SISuppl",   SISupplementaryTextsList, Palette::SkyBlue,  6,  6,   50, 80,  false, false, ExitImage},
    {SITable::Usage,   "F_SIUsage",   SIInUseTextsList,         Palette::Yellow,  6,  6,   50, 80,  false, false, ExitImage},
    {SITable::Associe, "F_SIAssocie", SIAssociatedTextsList,    Palette::Magenta, 12, 12,   40, 40,  false, false, ExitImage},
    {SITable::NonSI,   "F_NonSI",     NonSITextsList,           Palette::Red,  6,  6,   50, 80,  false, false, "wdrimg.Fermer"},
}};
// clang-format on

constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < Tables.size(); ++i) {
        if (Tables[i].table != static_cast<SITable>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(InEnumOrder(), "InfoOf indexes the table by its enumerator");

} // namespace

const SITableInfo& InfoOf(SITable table) {
    return Tables[static_cast<std::size_t>(table)];
}

std::span<const SITableInfo, SITableCount> AllSITables() {
    return Tables;
}

// The test skips exactly one row, because each enumerator appears once, so j ends at 5. For Suppl,
// for example, the targets are Base, Derive, Usage, Associe and NonSI.
std::array<SITable, 5> NavigationTargets(SITable table) {
    std::array<SITable, 5> targets{};
    std::size_t j = 0;
    for (const SITableInfo& info : Tables) {
        if (info.table != table) {
            targets[j++] = info.table;
        }
    }
    return targets;
}

int CloseItem(const SITableInfo& info) {
    // Item 2 is DefinitionItem only for a table with definition buttons, so close is item 3 there
    // and item 2 elsewhere; navigation follows at items 4 to 8 or 3 to 7.
    return info.definitionButtons ? 3 : 2;
}

int NavigationItem(const SITableInfo& info) {
    return CloseItem(info) + 1;
}

int RowTop(const SITableInfo& info, int row) {
    // For example, Derive row 16 is at 20 + 30 × 16 = 500.
    return info.firstRowTop + info.rowStep * row;
}
