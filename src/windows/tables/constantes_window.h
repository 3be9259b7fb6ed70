#pragma once

#include "windows/frames/full_screen_form.h"

#include <array>
#include <vector>

class Bevel;
class Label;
class TableLabel;
class ScrollBar;

// The table of physical constants, with a scrolling side table of atomic weights. Made for one
// showing by the Tables menu and freed after it, so it always shows the current language.
class TF_Constantes : public FullScreenForm {
public:
    TF_Constantes();
    ~TF_Constantes() override;

    // Shows items position + 1 onward of the side lists in the side rows: item 0 is the side
    // table's heading row, never a row. Throws ListIndexError when the lists are too short.
    void ScrollSideTable(int position);

    Bevel* HeaderBevel = nullptr;
    std::array<Label*, 3> HeaderLabels{};
    Bevel* SideHeaderBevel = nullptr;
    TableLabel* SideTitleLabel = nullptr;
    std::array<Label*, 2> SideHeaderLabels{};
    Bevel* RowsBevel = nullptr;
    // One array per column, indexed by row.
    std::array<std::vector<TableLabel*>, 3> RowLabels;
    Bevel* SideRowsBevel = nullptr;
    std::array<std::vector<TableLabel*>, 2> SideRowLabels;
    ScrollBar* SideScrollBar = nullptr;
};

extern TF_Constantes* F_Constantes;

// The Tables menu item: makes the window, shows it modally and frees it.
void ShowConstantes();
