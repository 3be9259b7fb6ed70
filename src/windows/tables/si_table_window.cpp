/*
 * One window class, TF_SITable, shows any of the six SI tables from its InfoOf row. It builds
 * three header labels, shownRows rows of three labels, definition buttons for a table that has
 * them, a scroll bar when totalRows exceeds shownRows, and five navigation buttons coloured like
 * their targets. LoadTexts sets every text and refills the rows from the scroll bar's position. A
 * navigation button closes this window and shows the target's window from the six globals.
 */
#include "windows/tables/si_table_window.h"

#include "quantities/text_store.h"
#include "toolkit/palette.h"
#include "toolkit/widgets.h"
#include "windows/browsers/base_unit_definitions.h"
#include "windows/browsers/definition_window.h"
#include "windows/frames/frame_widgets.h"
#include "windows/tables/table_widgets.h"

#include <string>

// The windows SITableWindow hands out, one per table.
TF_SIBase* F_SIBase = nullptr;
TF_SIDerive* F_SIDerive = nullptr;
TF_SISuppl* F_SISuppl = nullptr;
TF_SIUsage* F_SIUsage = nullptr;
TF_SIAssocie* F_SIAssocie = nullptr;
TF_NonSI* F_NonSI = nullptr;

namespace {

// Geometry, in pixels relative to the parent.
constexpr Bounds WideHeaderBevelBounds{50, 100, 924, 70};
constexpr Bounds WideRowsBevelBounds{50, 180, 924, 530};
constexpr Bounds NarrowHeaderBevelBounds{20, 100, 750, 70};
constexpr Bounds NarrowRowsBevelBounds{20, 180, 750, 530};
constexpr int HeaderLabelTop = 30;
constexpr std::array<TableColumn, 3> WideColumns{{{20, 330}, {380, 320}, {750, 150}}};
constexpr std::array<TableColumn, 3> NarrowHeaderColumns{{{50, 150}, {250, 250}, {550, 150}}};
constexpr std::array<TableColumn, 3> NarrowRowColumns{{{40, 160}, {250, 250}, {550, 150}}};
// Definition button N - 1 stands beside row N - 1, five pixels above its labels.
constexpr Bounds FirstDefinitionButtonBounds{850, 225, 100, DefaultHeight};
// The step equals the base table's row step of 70, so each button follows its row.
constexpr int DefinitionButtonStep = 70;
// Button j is at x 20 + 160j and 150 wide, so the fifth ends at 810.
constexpr Bounds FirstNavigationButtonBounds{20, 9, 150, DefaultHeight};
constexpr int NavigationButtonStep = 160;

std::string Numbered(const char* name, int n) {
    return name + std::to_string(n);
}

} // namespace

// info_ refers to a row of the constant table, which outlives every window.
TF_SITable::TF_SITable(SITable table) : FullScreenForm(InfoOf(table).componentName), info_(InfoOf(table)) {
    SetTitle(Fixed(SubtitleItem));
    AddSubtitlePanel(info_.colour);

    // Only the base table is narrow, which leaves room at x 850 for its definition buttons.
    const Bounds& headerBevel = info_.narrow ? NarrowHeaderBevelBounds : WideHeaderBevelBounds;
    const auto& headerColumns = info_.narrow ? NarrowHeaderColumns : WideColumns;
    HeaderBevel = MakeBoxBevel(this, "HeaderBevel", headerBevel, BevelStyle::Lowered, Palette::Linen);
    for (int c = 0; c < 3; ++c) {
        const TableColumn& column = headerColumns[static_cast<std::size_t>(c)];
        TableLabel* header = MakeTableLabel(HeaderBevel, Numbered("HeaderLabel", c + 1), column.left,
                                            HeaderLabelTop, column.width);
        // The header texts are item 0 of the three column lists that follow fixedList.
        SetTableText(header, TextItem(info_.fixedList + 1 + c, 0));
        HeaderLabels[static_cast<std::size_t>(c)] = header;
    }

    const Bounds& rowsBevel = info_.narrow ? NarrowRowsBevelBounds : WideRowsBevelBounds;
    const auto& rowColumns = info_.narrow ? NarrowRowColumns : WideColumns;
    RowsBevel = MakeBoxBevel(this, "RowsBevel", rowsBevel, BevelStyle::Lowered, Palette::Linen);
    // Only shownRows labels are made, and scrolling rewrites them; their texts come from
    // LoadTexts.
    for (int r = 0; r < info_.shownRows; ++r) {
        for (int c = 0; c < 3; ++c) {
            const TableColumn& column = rowColumns[static_cast<std::size_t>(c)];
            RowLabels[static_cast<std::size_t>(c)].push_back(MakeTableLabel(
                RowsBevel, RowLabelName(r, c + 1), column.left, RowTop(info_, r), column.width));
        }
    }

    if (info_.definitionButtons) {
        // One button is made per BaseUnitDefinitions entry, numbered from 1, and each captures its
        // unit by value.
        int n = 0;
        for (const BaseUnitDefinition& unit : BaseUnitDefinitions) {
            auto* button = new Button(this, Numbered("DefinitionButton", n + 1));
            Bounds b = FirstDefinitionButtonBounds;
            b.y += DefinitionButtonStep * n++;
            button->SetBounds(b);
            button->SetBackgroundColour(info_.colour);
            button->OnClick([unit] { ShowDefinitionModal(unit.category, unit.quantity); });
            DefinitionButtons.push_back(button);
        }
    }

    // Per the data only Derive gets a bar (46 over 17); without one, RowsPosition counts as 0.
    if (info_.totalRows > info_.shownRows) {
        RowsScrollBar = MakeRowsScrollBar(RowsBevel, "RowsScrollBar", info_.shownRows, info_.totalRows);
        RowsScrollBar->OnScroll([this](int position) { ScrollRows(position); });
    }

    AddBottomBar();
    const std::array<SITable, 5> targets = NavigationTargets(info_.table);
    for (int j = 0; j < 5; ++j) {
        const SITable target = targets[static_cast<std::size_t>(j)];
        // The navigation buttons sit on the bottom bar, each coloured like the table it leads to.
        auto* button = new Button(BottomBevel, Numbered("NavigationButton", j));
        Bounds b = FirstNavigationButtonBounds;
        b.x += NavigationButtonStep * j;
        button->SetBounds(b);
        button->SetBackgroundColour(InfoOf(target).colour);
        button->OnClick([this, target] { GoTo(target); });
        NavigationButtons[static_cast<std::size_t>(j)] = button;
    }
    AddCloseButton(info_.closeImage, [this] { Close(); });

    // LoadTexts needs CloseButton and the navigation buttons, so it comes after both exist.
    LoadTexts();
}

TF_SITable::~TF_SITable() = default;

const std::string& TF_SITable::Fixed(int item) const {
    return TextItem(info_.fixedList, item);
}

// The rows are filled only here, so the constructor's call to LoadTexts is what first fills them.
void TF_SITable::LoadTexts() {
    SubtitlePanel->SetText(Fixed(SubtitleItem));
    TitlePanel->SetText(Fixed(TitleItem));
    for (Button* button : DefinitionButtons) {
        button->SetText(Fixed(DefinitionItem));
    }
    CloseButton->SetText(Fixed(CloseItem(info_)));
    for (int j = 0; j < 5; ++j) {
        NavigationButtons[static_cast<std::size_t>(j)]->SetText(Fixed(NavigationItem(info_) + j));
    }
    // From the position the scroll bar stands at, so that rows and bar agree after a switch.
    ScrollRows(RowsPosition());
}

int TF_SITable::RowsPosition() const {
    return RowsScrollBar != nullptr ? RowsScrollBar->Position() : 0;
}

void TF_SITable::ScrollRows(int position) {
    for (int c = 0; c < 3; ++c) {
        const std::vector<TableLabel*>& column = RowLabels[static_cast<std::size_t>(c)];
        for (int r = 0; r < info_.shownRows; ++r) {
            // For example, Derive at position 29 shows items 30 to 46 in its 17 rows.
            SetTableText(column[static_cast<std::size_t>(r)],
                         TextItem(info_.fixedList + 1 + c, position + r + 1));
        }
    }
}

void TF_SITable::GoTo(SITable target) {
    // This window is closed before the target's window is shown with Show.
    close();
    SITableWindow(target)->Show();
}

TF_SITable* SITableWindow(SITable table) {
    switch (table) {
    case SITable::Base:
        return F_SIBase;
    case SITable::Derive:
        return F_SIDerive;
    case SITable::Suppl:
        return F_SISuppl;
    case SITable::Usage:
        return F_SIUsage;
    case SITable::Associe:
        return F_SIAssocie;
    case SITable::NonSI:
        // NonSI leaves the switch for the final return, which any other value also reaches.
        break;
    }
    return F_NonSI;
}

void ShowSITable(SITable table) {
    // Shows the table's global window with Show.
    SITableWindow(table)->Show();
}
