/*
 * The physical-constants window has two tables. The main table has 16 rows of 3 columns and is
 * filled once at construction from three consecutive lists, where item r is row r. The side table
 * has 22 rows of 2 columns and scrolls through 52 items of its own two lists. The scroll bar calls
 * ScrollSideTable, which rewrites the same 44 labels for each new position. The destructor clears
 * F_Constantes only while it still points at this window.
 */
#include "windows/tables/constantes_window.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "toolkit/modal_once.h"
#include "toolkit/palette.h"
#include "toolkit/widgets.h"
#include "windows/frames/frame_widgets.h"
#include "windows/tables/table_widgets.h"

#include <string>

TF_Constantes* F_Constantes = nullptr;

namespace {

// Geometry, in pixels relative to the parent.
// Taller than the other full-screen windows' title panels.
constexpr int TitlePanelHeight = 45;
// The header bevel is 750 wide from x 20, so it ends at 770, and the side bevels start at x 800,
// to its right.
constexpr Bounds HeaderBevelBounds{20, 60, 750, 70};
constexpr int HeaderLabelTop = 30;
constexpr std::array<TableColumn, 3> HeaderColumns{{{20, 300}, {350, 180}, {550, 180}}};
constexpr Bounds SideHeaderBevelBounds{800, 60, 204, 70};
constexpr Bounds SideTitleBounds{20, 15, 164, 0};
constexpr int SideHeaderLabelTop = 45;
constexpr Bounds RowsBevelBounds{20, 140, 750, 570};
// The names' labels end where the symbols' begin, so that no label covers another.
constexpr std::array<TableColumn, 3> RowColumns{{{20, 330}, {350, 180}, {550, 180}}};
// Row r is at 20 + 34r, so the last row, r 15, is at 530, inside the 570-high rows bevel.
constexpr int RowCount = 16;
constexpr int FirstRowTop = 20;
constexpr int RowStep = 34;
constexpr Bounds SideRowsBevelBounds{800, 140, 204, 570};
constexpr std::array<TableColumn, 2> SideColumns{{{20, 70}, {110, 70}}};
// Side row r is at 15 + 25r, so the last row, r 21, is at 540, inside the 570-high side bevel.
constexpr int SideRowCount = 22;
constexpr int FirstSideRowTop = 15;
constexpr int SideRowStep = 25;
// Items 1 to 52: at the last position the last row shows item 52.
constexpr int SideItems = 52;

// Fixed-text items: 0 is the window title, 1 the title panel, 2 the close button, 3 to 5 the main
// headers, 6 the side title and 7 to 8 the side headers.
constexpr int FixedList = ConstantsTextsList;
// The three main-column lists follow FixedList, and the two side lists start at
// ConstantsSideFirstList.
constexpr int FirstColumnList = ConstantsTextsList + 1;
constexpr int FirstSideList = ConstantsSideFirstList;

const char* const CloseImage = "wdrimg.Fermer";

} // namespace

TF_Constantes::TF_Constantes() : FullScreenForm("F_Constantes", TitlePanelHeight) {
    SetTitle(TextItem(FixedList, 0));
    TitlePanel->SetText(TextItem(FixedList, 1));

    HeaderBevel = MakeBoxBevel(this, "HeaderBevel", HeaderBevelBounds, BevelStyle::Lowered, Palette::Linen);
    for (int c = 0; c < 3; ++c) {
        const TableColumn& column = HeaderColumns[static_cast<std::size_t>(c)];
        TableLabel* header = MakeTableLabel(HeaderBevel, "HeaderLabel" + std::to_string(c + 1), column.left,
                                            HeaderLabelTop, column.width);
        SetTableText(header, TextItem(FixedList, 3 + c));
        HeaderLabels[static_cast<std::size_t>(c)] = header;
    }

    SideHeaderBevel =
        MakeBoxBevel(this, "SideHeaderBevel", SideHeaderBevelBounds, BevelStyle::Lowered, Palette::Linen);
    SideTitleLabel = MakeTableLabel(SideHeaderBevel, "SideTitleLabel", SideTitleBounds.x, SideTitleBounds.y,
                                    SideTitleBounds.w);
    SetTableText(SideTitleLabel, TextItem(FixedList, 6));
    for (int c = 0; c < 2; ++c) {
        const TableColumn& column = SideColumns[static_cast<std::size_t>(c)];
        TableLabel* header = MakeTableLabel(SideHeaderBevel, "SideHeaderLabel" + std::to_string(c + 1),
                                            column.left, SideHeaderLabelTop, column.width, false);
        SetTableText(header, TextItem(FixedList, 7 + c));
        SideHeaderLabels[static_cast<std::size_t>(c)] = header;
    }

    // The main lists have no header item: their headers are fixed texts 3 to 5.
    RowsBevel = MakeBoxBevel(this, "RowsBevel", RowsBevelBounds, BevelStyle::Lowered, Palette::Linen);
    for (int r = 0; r < RowCount; ++r) {
        for (int c = 0; c < 3; ++c) {
            const TableColumn& column = RowColumns[static_cast<std::size_t>(c)];
            TableLabel* label = MakeTableLabel(RowsBevel, RowLabelName(r, c + 1), column.left,
                                               FirstRowTop + RowStep * r, column.width);
            // Main row r takes item r of its column's list, starting at 0, unlike the side lists,
            // whose item 0 is never shown.
            SetTableText(label, TextItem(FirstColumnList + c, r));
            RowLabels[static_cast<std::size_t>(c)].push_back(label);
        }
    }

    SideRowsBevel =
        MakeBoxBevel(this, "SideRowsBevel", SideRowsBevelBounds, BevelStyle::Lowered, Palette::Linen);
    for (int r = 0; r < SideRowCount; ++r) {
        for (int c = 0; c < 2; ++c) {
            const TableColumn& column = SideColumns[static_cast<std::size_t>(c)];
            SideRowLabels[static_cast<std::size_t>(c)].push_back(
                MakeTableLabel(SideRowsBevel, RowLabelName(r, c + 1, "SideRow"), column.left,
                               FirstSideRowTop + SideRowStep * r, column.width));
        }
    }
    // The side rows are filled before the scroll bar exists, so items 1 to 22 show at the start.
    ScrollSideTable(0);
    // The bar is given the 22 visible rows and the 52 items to scroll through.
    SideScrollBar = MakeRowsScrollBar(SideRowsBevel, "SideScrollBar", SideRowCount, SideItems);
    SideScrollBar->OnScroll([this](int position) { ScrollSideTable(position); });

    AddBottomBar();
    AddCloseButton(CloseImage, [this] { Close(); });
    // The close text can be set only after AddCloseButton has created CloseButton.
    CloseButton->SetText(TextItem(FixedList, 2));
}

TF_Constantes::~TF_Constantes() {
    // The check leaves the global alone when it already points at another window.
    if (F_Constantes == this) {
        F_Constantes = nullptr;
    }
}

void TF_Constantes::ScrollSideTable(int position) {
    for (int c = 0; c < 2; ++c) {
        const std::vector<TableLabel*>& column = SideRowLabels[static_cast<std::size_t>(c)];
        for (int r = 0; r < SideRowCount; ++r) {
            // For example, position 5 puts item 6 on row 0 and item 27 on row 21.
            SetTableText(column[static_cast<std::size_t>(r)], TextItem(FirstSideList + c, position + r + 1));
        }
    }
}

void ShowConstantes() {
    // ShowModalOnce is given the global, which this window's destructor clears.
    ShowModalOnce(F_Constantes);
}
