/*
 * Shows the SI prefix list as two tables side by side. Each table has a header bevel and a rows
 * bevel of 8 rows and 3 columns. Column c of both tables reads the same list, MultiplesTextsList +
 * 1 + c: item 0 is the header of both, and rows alternate between the tables. All texts are set
 * once in the constructor.
 */
#include "windows/tables/multiples_window.h"

#include "base/language_layout.h"
#include "quantities/text_store.h"
#include "toolkit/modal_once.h"
#include "toolkit/palette.h"
#include "toolkit/widgets.h"
#include "windows/frames/frame_widgets.h"
#include "windows/tables/table_widgets.h"

#include <string>

TF_Multiples* F_Multiples = nullptr;

namespace {

// Geometry, in pixels relative to the parent.
constexpr std::array<Bounds, 2> HeaderBevelBounds{{{20, 100, 480, 70}, {524, 100, 480, 70}}};
// Rows are at 50 + 60r, so row 7 is at 470, inside the 530-high rows bevel.
constexpr std::array<Bounds, 2> RowsBevelBounds{{{20, 180, 480, 530}, {524, 180, 480, 530}}};
// With width 140 the columns end at 150, 290 and 440, inside the 480-wide bevels.
constexpr std::array<int, 3> ColumnLefts{10, 150, 300};
constexpr int ColumnWidth = 140;
constexpr int HeaderLabelTop = 30;
constexpr int RowCount = 8;
constexpr int FirstRowTop = 50;
constexpr int RowStep = 60;

constexpr int FixedList = MultiplesTextsList;
constexpr int FirstColumnList = MultiplesTextsList + 1;
// Prefixes the bevel names of each table; the labels inside carry the same names in both tables
// and differ only by their parent.
constexpr std::array<const char*, 2> Sides{"Left", "Right"};

const char* const CloseImage = "wdrimg.Fermer";

} // namespace

TF_Multiples::TF_Multiples() : FullScreenForm("F_Multiples") {
    SetTitle(TextItem(FixedList, 0));
    TitlePanel->SetText(TextItem(FixedList, 2));
    AddSubtitlePanel(Palette::Wheat);
    SubtitlePanel->SetText(TextItem(FixedList, 0));

    for (std::size_t t = 0; t < 2; ++t) {
        HeaderBevels[t] = MakeBoxBevel(this, std::string(Sides[t]) + "HeaderBevel", HeaderBevelBounds[t],
                                       BevelStyle::Lowered, Palette::Linen);
        for (std::size_t c = 0; c < 3; ++c) {
            TableLabel* header = MakeTableLabel(HeaderBevels[t], "HeaderLabel" + std::to_string(c + 1),
                                                ColumnLefts[c], HeaderLabelTop, ColumnWidth);
            // Both tables show item 0 of each column list as their header.
            SetTableText(header, TextItem(FirstColumnList + static_cast<int>(c), 0));
            HeaderLabels[t][c] = header;
        }
    }

    // Items 1 to 16 alternate: item 2r + 1 on the left, 2r + 2 on the right.
    for (std::size_t t = 0; t < 2; ++t) {
        RowsBevels[t] = MakeBoxBevel(this, std::string(Sides[t]) + "RowsBevel", RowsBevelBounds[t],
                                     BevelStyle::Lowered, Palette::Linen);
        for (int r = 0; r < RowCount; ++r) {
            for (std::size_t c = 0; c < 3; ++c) {
                TableLabel* label = MakeTableLabel(RowsBevels[t], RowLabelName(r, static_cast<int>(c) + 1),
                                                   ColumnLefts[c], FirstRowTop + RowStep * r, ColumnWidth);
                // For example, row 3 of the right table (t 1) takes item 2 × 3 + 1 + 1 = 8.
                SetTableText(
                    label, TextItem(FirstColumnList + static_cast<int>(c), 2 * r + 1 + static_cast<int>(t)));
                RowLabels[t][c].push_back(label);
            }
        }
    }

    AddBottomBar();
    AddCloseButton(CloseImage, [this] { Close(); });
    CloseButton->SetText(TextItem(FixedList, 1));
}

TF_Multiples::~TF_Multiples() {
    // The global is cleared only while it still points at this window.
    if (F_Multiples == this) {
        F_Multiples = nullptr;
    }
}

void ShowMultiples() {
    ShowModalOnce(F_Multiples);
}
