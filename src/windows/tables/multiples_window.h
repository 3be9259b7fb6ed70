#pragma once

#include "windows/frames/full_screen_form.h"

#include <array>
#include <vector>

class Bevel;
class Label;
class TableLabel;

// The SI prefixes, one list split over two tables side by side: odd items on the left, even
// items on the right. Made for one showing by the Tables menu and freed after it.
class TF_Multiples : public FullScreenForm {
public:
    TF_Multiples();
    ~TF_Multiples() override;

    // [0] the left table, [1] the right one.
    std::array<Bevel*, 2> HeaderBevels{};
    std::array<std::array<Label*, 3>, 2> HeaderLabels{};
    std::array<Bevel*, 2> RowsBevels{};
    // Per table, one array per column, indexed by row.
    std::array<std::array<std::vector<TableLabel*>, 3>, 2> RowLabels;
};

extern TF_Multiples* F_Multiples;

// The Tables menu item: makes the window, shows it modally and frees it.
void ShowMultiples();
